// A customer's selling prices: the product filters (saleability, the
// customer's price lists, its own data, a code prefix), the prices of its
// lists and of the basic one at a date, a customer who buys only by its
// lists, and the filter and width kept in the viewer's settings.
#include "app/products/FramKontaktProduktyCenyProdej.h"
#include "app/products/FramProduktCiziUdaje.h"
#include "app/products/model/KCenyProdejKontaktu.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// Calls DejOmezeni with no database: a filter comes back either as a condition on the product's
// own columns (Vyraz, with a description in Popis) or as a subselect of product ids
// (PrvniPoddotaz). In these cases the two are never filled together. The flag JenCenikem changes
// fpProdejne from the one form to the other, since a customer bound to its lists is restricted by
// what the lists hold and not by the exclusive buyer.
TEST(KCenyProdejKontaktu, EachFilterGivesItsConditionOrItsFirstSubselect)
{
    using namespace KCenyProdejKontaktu;
    const struct {
        int Filtr;
        bool JenCenikem;
        const char* Vyraz;
        const char* Popis;
        const char* Poddotaz; // the beginning of it
    } pripady[] = {
        {fpVse, false, "", "", ""},
        {fpVse, true, "", "", ""},
        {fpProdejne, false, "ID_EXCL_ODBERATEL_PRODU = IdNoNameOrgan or ID_EXCL_ODBERATEL_PRODU = 77",
         "Pouze produkty, které může nakoupit", ""},
        {fpProdejne, true, "", "", "SELECT USER\r\n  ID_PRODU_CNPOB as ID_FIRST_OBJCT\r\nfrom\r\n"
                                   "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TOBJCT, TCNPRO, TCNPOB\r\nwhere\r\n"
                                   "  ID_A_VAZBY = 77 and ID_ROLES_VAZBY = TypVaz_SmluvPartner and\r\n"},
        {fpExkluzivni, false, "ID_EXCL_ODBERATEL_PRODU = 77", "Pouze prodejné exkluzivně tomuto odběrateli", ""},
        {fpSCizimiUdaji, true, "", "", "SELECT ID_PRODU_PROCI as ID_FIRST_OBJCT FROM TPROCI WHERE ID_SUBJC_PROCI=77"},
    };
    // Only the beginning of a subselect is compared, so the rest of its text may change without
    // touching this table.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Filtr);
        const TOmezeniProduktu o = DejOmezeni(p.Filtr, QStringLiteral("77"), p.JenCenikem);
        EXPECT_EQ(o.Vyraz, QString::fromUtf8(p.Vyraz));
        EXPECT_EQ(o.Popis, QString::fromUtf8(p.Popis));
        const QString zacatek = QString::fromUtf8(p.Poddotaz);
        EXPECT_EQ(o.PrvniPoddotaz.left(zacatek.size()), zacatek);
        // An empty expected beginning would match any text, because left(0) is empty too. This
        // check is what proves that no subselect came back in those cases.
        EXPECT_EQ(o.PrvniPoddotaz.isEmpty(), QString::fromUtf8(p.Poddotaz).isEmpty());
    }
    // An id is a number before it goes into a text.
    EXPECT_THROW(DejOmezeni(fpExkluzivni, QStringLiteral("1 or 1=1"), false), std::exception);

    // The prefix is trimmed in the condition, its quotes doubled; the
    // description shows what was typed.
    EXPECT_EQ(DejOmezeniKodu(QStringLiteral(" PAP-A ")).Vyraz, QStringLiteral("KOD_PRODU .= \"PAP-A\""));
    // The description keeps both blanks, although the condition for the same input holds PAP-A
    // without them.
    EXPECT_EQ(DejOmezeniKodu(QStringLiteral(" PAP-A ")).Popis, QStringLiteral("Kód začíná \" PAP-A \""));
    EXPECT_EQ(DejOmezeniKodu(QStringLiteral("A\"B")).Vyraz, QStringLiteral("KOD_PRODU .= \"A\"\"B\""));
    // Blanks alone trim to nothing, which means no restriction and not a search for an empty
    // prefix.
    EXPECT_TRUE(DejOmezeniKodu(QStringLiteral("   ")).Vyraz.isEmpty());
}

namespace {

// The bakery buys from its own sale price list (priority 5, the toner at
// 1400 from January and 1350 from June 2026) and from the basic one (the
// toner at 1490, the paper at 129); the paper is for everybody, the book
// only for the bakery.
class FramCenyProdejTest : public ProhlizeceTest {
protected:
    // Runs once for the whole suite, so its tests share these lists and prices. In the SQL the
    // order of the last two updates matters: the first clears the exclusive buyer of everything
    // but the paper, the book included, and the second then gives the book to the bakery.
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // One block: the fixture's Pg would split it at its semicolons.
        test::Pg(Admin, QStringLiteral(R"(
DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    toner bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    vlastni bigint := CREATE_OBJCT('OBDMSMCP', 'Ceník pekárny', NULL, vsichni);
    zakladni bigint := CREATE_OBJCT('OBDMSMCP', 'Základní ceník', NULL, vsichni);
    vazba bigint;
BEGIN
    UPDATE TOBJCT SET CISLO_OBJCT = 'CP-PEK' WHERE ID_OBJCT = vlastni;
    UPDATE TOBJCT SET CISLO_OBJCT = 'CP-ZAKL' WHERE ID_OBJCT = zakladni;
    INSERT INTO TCNPRO (ID_CNPRO) VALUES (vlastni), (zakladni) ON CONFLICT DO NOTHING;
    UPDATE TCNPRO SET PRIORITA_CNPRO = 5 WHERE ID_CNPRO = vlastni;
    CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', zakladni::text);
    CALL Create_Vazba(pekarna, vlastni, 165, vazba);
    INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (vlastni, toner), (zakladni, toner), (zakladni, papir);
    INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC)
    SELECT ID_CNPOB, d, c FROM TCNPOB, (VALUES (vlastni, toner, timestamp '2026-01-01', 1400),
        (vlastni, toner, timestamp '2026-06-01', 1350), (zakladni, toner, timestamp '2026-01-01', 1490),
        (zakladni, papir, timestamp '2026-01-01', 129)) AS x(l, p, d, c)
    WHERE ID_CNPRO_CNPOB = l AND ID_PRODU_CNPOB = p;
    -- Paper for sale to all, the book the bakery's exclusively, the toner
    -- and the service not for sale.
    UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = NULL WHERE ID_PRODU <> papir;
    UPDATE TPRODU SET ID_EXCL_ODBERATEL_PRODU = pekarna WHERE KOD_PRODU = 'KNI-UC';
END $$)"));
    }
    // The base fixture and the login come first, as the id is looked up and the frame built on top
    // of them. The frame gets no contact here: a test may first have to set the customer's flag or
    // the filter and then calls SetAktObj itself.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
        // A failed assertion in SetUp makes the framework skip the test's body but still run
        // TearDown, where resetting an empty ramec does no harm.
        ASSERT_TRUE(kontakt.Stabilizuj(pekarna));
        ramec = std::make_unique<TFrameKontaktProduktyCenyProdej>();
        ramec->resize(900, 500);
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is torn down, so that it does not outlive what
        // that fixture set up.
        ramec.reset();
        // The flag is stored in the database that the suite shares. Left at true it would change
        // the filters and price lists of the next test.
        Pg(QStringLiteral("UPDATE TSUBJC SET PROD_JEN_CENIKEM_SUBJC = false"));
        ProhlizeceTest::TearDown();
    }

    // Collects the codes of the listed products, sorted so that the expected values do not depend
    // on the query's order. A closed dataset gives one entry with the collected messages, so a
    // failed comparison shows the reason. Afterwards the dataset stands at its end and not on a
    // product.
    QStringList Kody() const
    {
        QStringList kody;
        TKWQuerySezDO* q = ramec->QueProdukty();
        if (!q->Active())
            return {QStringLiteral("(zavřeno) ") + Zpravy().join(u'\n')};
        for (q->First(); !q->Eof(); q->Next())
            kody << q->FieldByName(QStringLiteral("KOD_PRODU"))->AsString();
        kody.sort();
        return kody;
    }
    // Besides answering, it leaves the dataset on the product it found. The price and
    // identification tests depend on this, because the details they read belong to the current
    // product. When the code is missing the dataset is left at its end.
    bool Najdi(const char* kod) const
    {
        TKWQuerySezDO* q = ramec->QueProdukty();
        if (!q->Active())
            return false;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("KOD_PRODU"))->AsString() == QLatin1String(kod))
                return true;
        return false;
    }
    // Gives one text for each price list of the current product, the list's number and the price
    // with its currency. The order is that of the query, so the comparisons also check that the
    // customer's own list precedes the basic one. A list without a price leaves just its number
    // and a blank.
    QStringList Ceny() const
    {
        QStringList ceny;
        TKWQuery* q = ramec->QueCeny();
        for (q->First(); !q->Eof(); q->Next())
            ceny << q->FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString() + u' ' +
                        q->FieldByName(QStringLiteral("CENA_STR_CNPOB"))->AsString();
        return ceny;
    }

    QString pekarna;
    TKDatObjekt kontakt;
    std::unique_ptr<TFrameKontaktProduktyCenyProdej> ramec;
};

} // namespace

TEST_F(FramCenyProdejTest, TheFourFiltersNarrowTheProducts)
{
    // The expected codes follow from the suite's data. The paper is for everybody and the book for
    // the bakery, so both can be bought. Bound to its lists, the bakery gets only the toner, the
    // one product in CP-PEK; the paper is just in the basic list.
    const struct {
        int Filtr;
        bool JenCenikem;
        QStringList Kody;
    } pripady[] = {
        {KCenyProdejKontaktu::fpProdejne, false, {QStringLiteral("KNI-UC"), QStringLiteral("PAP-A4")}},
        {KCenyProdejKontaktu::fpProdejne, true, {QStringLiteral("TON-01")}},
        {KCenyProdejKontaktu::fpExkluzivni, false, {QStringLiteral("KNI-UC")}},
        {KCenyProdejKontaktu::fpSCizimiUdaji, false, {QStringLiteral("PAP-A4")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Filtr);
        // The flag is written before SetAktObj, and the checks after it expect the frame to have
        // taken it up, although the contact is the same object in each round.
        Pg(QStringLiteral("UPDATE TSUBJC SET PROD_JEN_CENIKEM_SUBJC = %1 WHERE ID_SUBJC = %2")
               .arg(p.JenCenikem ? QStringLiteral("true") : QStringLiteral("false"), pekarna));
        ramec->CoBoxFiltr()->setCurrentIndex(p.Filtr);
        ramec->SetAktObj(&kontakt);
        EXPECT_EQ(ramec->ProdejJenCenikem(), p.JenCenikem);
        EXPECT_EQ(Kody().join(u','), p.Kody.join(u','));
    }
    // Without a restriction every product is listed; the prefix narrows it
    // by the trimmed text and tells it as typed.
    Pg(QStringLiteral("UPDATE TSUBJC SET PROD_JEN_CENIKEM_SUBJC = false"));
    ramec->CoBoxFiltr()->setCurrentIndex(KCenyProdejKontaktu::fpVse);
    ramec->SetAktObj(&kontakt);
    // Asks for four codes and not for the whole list, so further products in the data do not
    // matter. Najdi starts from the first row each time, so the order of the calls is free.
    EXPECT_TRUE(Najdi("TON-01") && Najdi("PAP-A4") && Najdi("KNI-UC") && Najdi("SRV-HOD")) << Kody().join(u',').toStdString();
    ramec->EditKodZacina()->setText(QStringLiteral(" PAP-A "));
    // The test calls the handler itself after setting the text. The trimmed prefix PAP-A then
    // leaves PAP-A4 alone.
    ramec->TBXEditKodZacinaAcceptText();
    EXPECT_EQ(Kody().join(u','), QStringLiteral("PAP-A4"));
    EXPECT_EQ(ramec->QueProdukty()->FilterFullTxt->Popis(), QStringLiteral("Kód začíná \" PAP-A \""));
}

// The price in force is the one with the latest start not after the chosen date. On 1 March 2026
// the bakery's toner costs 1400, as 1350 starts only in June; on 1 July it costs 1350.
TEST_F(FramCenyProdejTest, PricesComeFromTheCustomersListsAndTheBasicOneAtTheChosenDate)
{
    ramec->SetAktObj(&kontakt);
    ASSERT_TRUE(Najdi("TON-01"));
    ramec->DtPickCeny()->setDate(QDate(2026, 3, 1));
    // The date is set by code, so the handler of a change made by the user is called directly.
    ramec->DtPickCenyDateChangedByUser();
    EXPECT_EQ(Ceny(), (QStringList{QStringLiteral("CP-PEK 1400,00 CZK"), QStringLiteral("CP-ZAKL 1490,00 CZK")}));
    // Of the two prices listed the label shows that of the customer's own list, not the basic
    // 1490.
    EXPECT_EQ(ramec->LblCena()->text(), QStringLiteral("1400,00 CZK"));
    ramec->DtPickCeny()->setDate(QDate(2026, 7, 1));
    ramec->DtPickCenyDateChangedByUser();
    EXPECT_EQ(ramec->LblCena()->text(), QStringLiteral("1350,00 CZK"));
    // Before any price the lists are there without one, and the label is empty.
    ramec->DtPickCeny()->setDate(QDate(2025, 7, 1));
    ramec->DtPickCenyDateChangedByUser();
    EXPECT_EQ(Ceny(), (QStringList{QStringLiteral("CP-PEK "), QStringLiteral("CP-ZAKL ")}));
    EXPECT_TRUE(ramec->LblCena()->text().isEmpty());

    // Buying only by its lists, the basic one is not offered.
    Pg(QStringLiteral("UPDATE TSUBJC SET PROD_JEN_CENIKEM_SUBJC = true WHERE ID_SUBJC = %1").arg(pekarna));
    ramec->SetAktObj(&kontakt);
    // The id is a text, and -1 stands here for no basic list.
    EXPECT_EQ(ramec->IdZaklCeniku(), QStringLiteral("-1"));
    ASSERT_TRUE(Najdi("TON-01"));
    // The date was last set to 2025, before any price, so it is moved back to a day when 1400
    // applies.
    ramec->DtPickCeny()->setDate(QDate(2026, 3, 1));
    ramec->DtPickCenyDateChangedByUser();
    EXPECT_EQ(Ceny(), QStringList{QStringLiteral("CP-PEK 1400,00 CZK")});
}

TEST_F(FramCenyProdejTest, TheIdentificationShowsTheContactsOwnDataOfTheProduct)
{
    ramec->SetAktObj(&kontakt);
    ASSERT_TRUE(Najdi("PAP-A4"));
    // The page is switched before the inner frame is asked for, and the assertion below stops the
    // test if there is none.
    ramec->PgCtrl()->setCurrentIndex(1);
    TFrameProduktCiziUdaje* ident = ramec->FrameCiziIdent();
    ASSERT_TRUE(ident);
    ASSERT_FALSE(ident->QueProci()->IsEmpty());
    EXPECT_EQ(ident->QueProci()->FieldByName(QStringLiteral("IDENT_PROCI"))->AsString(), QStringLiteral("USP-PAPIR"));
    EXPECT_EQ(ident->QueProci()->FieldByName(QStringLiteral("MER_JED_PROCI"))->AsString(), QStringLiteral("kart"));
    // Moving to another product is enough: the inner frame follows the current row without a
    // further call. The bakery has no data of the toner, so its dataset becomes empty.
    ASSERT_TRUE(Najdi("TON-01"));
    EXPECT_TRUE(ident->QueProci()->IsEmpty());
}

TEST_F(FramCenyProdejTest, TheFilterAndTheWidthAreKeptInTheSettings)
{
    TKIniFile ini;
    EXPECT_EQ(ramec->CoBoxFiltr()->currentIndex(), 0);
    // Nothing has been stored under this frame's name yet, so loading must leave the first filter
    // chosen.
    ramec->NactiFormProperty(&ini);
    EXPECT_EQ(ramec->CoBoxFiltr()->currentIndex(), 0);
    ramec->CoBoxFiltr()->setCurrentIndex(KCenyProdejKontaktu::fpSCizimiUdaji);
    ramec->UlozFormProperty(&ini);
    // The default of -1 cannot be taken for a stored index, so 3 proves that the value was
    // written.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TFrameKontaktProduktyCenyProdej"), QStringLiteral("CoBoxFiltrIdx"), -1), 3);
    auto druhy = std::make_unique<TFrameKontaktProduktyCenyProdej>();
    druhy->SetAktObj(&kontakt);
    // The contact is set before the settings are loaded, so loading has to filter the products
    // again and not merely move the combo box.
    druhy->NactiFormProperty(&ini);
    EXPECT_EQ(druhy->CoBoxFiltr()->currentIndex(), 3);
    // The new frame takes the place of the first one, which is destroyed here, because Kody reads
    // through ramec.
    ramec = std::move(druhy);
    EXPECT_EQ(Kody().join(u','), QStringLiteral("PAP-A4"));
}
