// A contact's products: the order rows in a state range, their colours and
// print titles, the row editor by the cell and Ctrl, a new order for the
// contact, the realised sales by product and by document with two sale
// price lists compared, and the page "Produkty" of the contact viewer.
#include "app/products/FramKontaktProdukty.h"
#include "app/products/FramKontaktProduktyCenyProdej.h"
#include "app/products/model/KKontaktProdukty.h"

#include "app/contacts/FmeViewKontakt.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/lists/FmeManyViewKategKont.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/products/RegistrujProdukty.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

// The functions of this test take plain values and need neither the database nor the frame. The
// fixture tests further down meet the same range rule again through the frame's queries, so a
// change in it shows in both places.
TEST(KKontaktProdukty, TheRangeCodeGivesTheStatesAndTheStateAndDateTheColour)
{
    using namespace KKontaktProdukty;
    // The code is trimmed and put in upper case before it is split: " NV " gives N to V and "op"
    // gives O to P. A lone "N" and an empty code both end as the range N to N, so an empty choice
    // still gives a usable range.
    const std::pair<const char*, const char*> rozsahy[] = {{"NP", "NP"}, {"op", "OP"}, {"N", "NN"}, {"", "NN"}, {" NV ", "NV"}};
    for (const auto& [kod, stavy] : rozsahy) {
        const TRozsahStavu r = DejRozsah(QString::fromLatin1(kod));
        EXPECT_EQ(r.Od + r.Do, QString::fromLatin1(stavy)) << kod;
    }
    // The day is passed in as today, so the colours do not depend on when the test runs. Three
    // days after 30 December is 2 January of the next year, so a comparison that ignored the year
    // would take that future date for a past one.
    const QDate dnes(2026, 12, 30);
    const QDate vcera = dnes.addDays(-1);
    // The same letter means different colours on the two sides: N is green for a customer row and
    // plain for a supplier row, while a supplier's P is green even with yesterday's date. A
    // customer's O turns fuchsia once its date has passed and stays blue without a date. P dated
    // today is still blue, so a row is late only from the following day.
    const struct {
        bool Zakaznicke;
        const char* Stav;
        QDate Datum;
        TBarvaRadku Barva;
    } barvy[] = {
        {true, "N", vcera, brZelena}, {true, "", QDate(), brZelena}, {true, "O", vcera, brFuchsie},
        {true, "O", QDate(), brModra}, {true, "P", dnes, brModra}, {true, "V", vcera, brText}, {true, "X", QDate(), brText},
        {false, "O", vcera, brFuchsie}, {false, "O", dnes.addDays(3), brModra}, {false, "P", vcera, brZelena},
        {false, "N", vcera, brText}, {false, "", QDate(), brText},
    };
    for (const auto& b : barvy)
        EXPECT_EQ(DejBarvuRadku(b.Zakaznicke, QString::fromLatin1(b.Stav), b.Datum, dnes), b.Barva)
            << b.Zakaznicke << " " << b.Stav << " " << b.Datum.toString().toStdString();
    EXPECT_TRUE(JeZruseny(QStringLiteral("X")));
    EXPECT_FALSE(JeZruseny(QStringLiteral("V")));
    // The mode may be a single letter or a whole word; of these four values just "N" and the empty
    // one hide the blocking. Deduction for std::pair turns the literals into const char*, which
    // gives the entries one type although their lengths differ, as the braced list requires.
    for (const auto& [zpusob, zobrazit] : {std::pair{"D", true}, std::pair{"rezervace", true}, std::pair{"N", false},
                                           std::pair{"", false}})
        EXPECT_EQ(ZobrazitBlokace(QString::fromLatin1(zpusob)), zobrazit) << zpusob;
}

TEST(KKontaktProdukty, PrintTitlesNameTheDayTheContactAndTheFilters)
{
    using namespace KKontaktProdukty;
    const QDate den(2026, 3, 5);
    // The empty list name must not leave a blank first line, while the name in the next case gets
    // a line of its own above the title. The date is written without leading zeros, 5.3.2026, and
    // the first argument chooses between customer and supplier.
    EXPECT_EQ(NadpisObjednavek(true, QString(), den, QStringLiteral("Pekárna")),
              QStringLiteral("Přehled objednaných produktů ke dni 5.3.2026\r\nZákazník: Pekárna"));
    EXPECT_EQ(NadpisObjednavek(false, QStringLiteral("Seznam"), den, QStringLiteral("Velkoobchod")),
              QStringLiteral("Seznam\r\nPřehled objednaných produktů ke dni 5.3.2026\r\nDodavatel: Velkoobchod"));
    // The flags stand for issued, accounted and products only, in this order. The accounted flag
    // adds words only together with the issued one, so on its own it gives no note at all. "Pouze
    // produkty" starts with a capital when it stands alone and with a small letter after the
    // semicolon.
    const struct {
        TFiltrRealizace Filtr;
        const char* Poznamka;
    } pripady[] = {
        {{true, true, false}, "\r\n\r\nPouze z vystavených a zaúčtovaných dokladů"},
        {{true, false, false}, "\r\n\r\nPouze z vystavených dokladů"},
        {{false, true, false}, ""},
        {{false, true, true}, "\r\n\r\nPouze produkty"},
        {{true, false, true}, "\r\n\r\nPouze z vystavených dokladů; pouze produkty"},
    };
    // The notes contain Czech letters, so they are read with fromUtf8; fromLatin1 would split each
    // accented letter into two wrong characters and the comparison would fail.
    for (const auto& p : pripady)
        EXPECT_EQ(NadpisSouhrnu(drNakupy, true, QStringLiteral("01/2026 - 03/2026"), QStringLiteral("Pekárna"), p.Filtr),
                  QStringLiteral("Přehled realizovaných nákupů - souhrn po dokladech\r\n01/2026 - 03/2026\r\nZákazník: Pekárna") +
                      QString::fromUtf8(p.Poznamka));
    EXPECT_EQ(NadpisDetailu(false, QStringLiteral("1 - 2"), QStringLiteral("Pekárna"), QStringLiteral("TON-01")),
              QStringLiteral("Rozpis dokladů z realizovaných prodejů\r\n1 - 2\r\nZákazník: Pekárna\r\nProdukt: TON-01"));
}

TEST(KKontaktProdukty, TheSummaryByProductComparesTwoListsAndKeepsTheItemKindAComment)
{
    using namespace KKontaktProdukty;
    // The first number goes into both price calls, while 22 is the list for CN_PROD_SLED_CENIK and
    // 33 the one for CN_PROD_ZAKL_CENIK. Different values make a swap of the two lists visible in
    // the text.
    const QString sql = SqlSouhrnu(drSklVydeje, false, QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("33"));
    // The whole text is compared, including the line ends and the space after CASTKA_ZAKL_DOKOB.
    // Each CASE yields TRUE when its parameter is not set, so a filter is switched by a parameter
    // value and the text stays the same. The price lists, by contrast, are written into the text,
    // which therefore changes with them.
    EXPECT_EQ(sql, QStringLiteral(
        "SELECT\r\n"
        "  ID_PRODU_DOKOV,\r\n"
        "  ( SELECT KOD_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV ) as KOD_PRODU,\r\n"
        "  ( SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV ) as MER_JED_PRODU,\r\n"
        "  SUM(MNOZ_DOKOB) as MNOZ_DOKOB,\r\n"
        "  SUM(CASTKA_Z_NM_DOKOB) as CASTKA_Z_NM_DOKOB,\r\n"
        "  SUM(CASTKA_ZAKL_DOKOB) as CASTKA_ZAKL_DOKOB, \r\n"
        "  Cen_Dej_Prod_Cenu_Ceniku ( 11, ID_PRODU_DOKOV, null, 22,, :KodMeny) as CN_PROD_SLED_CENIK,\r\n"
        "  Cen_Dej_Prod_Cenu_Ceniku ( 11, ID_PRODU_DOKOV, null, 33,, :KodMeny) as CN_PROD_ZAKL_CENIK\r\n"
        "from\r\n"
        "  TOBJCT index IDX_ACTOR_TRIDA_DUCOB_OBJCT, TDOKLA, TDOKOB, TDOKOV\r\n"
        "where\r\n"
        "  TRIDA_OBJCT = \"OBDOSKVY\" and\r\n"
        "  ID_ACTOR_OBJCT = :IdKontakt and\r\n"
        "  DUCOB_OBJCT between :DucobOd and :DucobDo and\r\n"
        "  ID_DOKLA = ID_OBJCT and\r\n"
        "  CASE (:ParVystav  = TRUE) when TRUE then (VYSTAVEN_DOKLA  = TRUE) else TRUE END and\r\n"
        "  CASE (:ParZauct   = TRUE) when TRUE then (ZAUCTOVAN_DOKLA = TRUE) else TRUE END and\r\n"
        "  CASE (:PouzeProd  = TRUE) when TRUE then (ID_PRODU_DOKOV <> null) else TRUE END and\r\n"
        "  ID_DOKLA_DOKOB = ID_OBJCT and\r\n"
        "  { (TYP_POL_DOKOB = \"B\" or TYP_POL_DOKOB = \"Z\") and }\r\n"
        "  ID_DOKOV_DOKOB = ID_DOKOV\r\n"
        "GROUP BY\r\n"
        "  ID_PRODU_DOKOV"));
    // Without both lists there is nothing to compare.
    EXPECT_FALSE(SqlSouhrnu(drProdeje, false, QStringLiteral("11"), QStringLiteral("22")).contains(u"Cen_Dej_Prod_Cenu_Ceniku"));
    // By document the condition on the item kind is in force, not in braces. The two spaces before
    // the bracket matter in the search: the text by product has "{ (" there and ends the line with
    // a closing brace, so it could not match.
    EXPECT_TRUE(SqlSouhrnu(drProdeje, true).contains(u"  (TYP_POL_DOKOB = \"B\" or TYP_POL_DOKOB = \"Z\") and\r\n"));
    // The numbers become part of the SQL text and are not bound as parameters, so a value with
    // anything more than a number in it has to throw before a query is built from it.
    EXPECT_THROW(SqlSouhrnu(drProdeje, false, QStringLiteral("11 or true"), QStringLiteral("22"), QStringLiteral("33")),
                 std::exception);
    // The comparison needs both conditions: a kind on the selling side, that is sales or stock
    // issues, and a summary by product. The last case is a selling kind refused just because the
    // summary is by document.
    for (const auto& [druh, dokladech, lze] : {std::tuple{drProdeje, false, true}, std::tuple{drSklVydeje, false, true},
                                               std::tuple{drNakupy, false, false}, std::tuple{drSklPrijmy, false, false},
                                               std::tuple{drProdeje, true, false}})
        EXPECT_EQ(LzeSrovnatCeniky(druh, dokladech), lze) << druh << dokladech;
}

namespace {

// The bakery's demo orders (customer rows N, O, P, V, X and three rows
// under the installation, the wholesaler's supplier rows O, N, V), an
// issued invoice of the toner and the paper to the bakery in the first
// part period, and two sale price lists of the bakery's prices.
class FramKontaktProduktyTest : public ProhlizeceTest {
protected:
    // gtest runs this once for the class, so the invoice and the price lists are shared by its
    // tests, and a test that changes stored rows has to put them back. The function hides the one
    // of the base class, which is why that one is called by name.
    static void SetUpTestSuite()
    {
        ProhlizeceTest::SetUpTestSuite();
        // The amounts carry the later expectations. The toner has one document row with two parts,
        // 2 + 1 = 3 pieces for 2980 + 1490 = 4470; the paper is 10 pieces for 1290; the transport
        // has no product and costs 150. Products alone thus make 5760. The toner costs 1390 in the
        // compared list and 1490 in the basic one, with prices starting in 2020 so that they
        // already apply. The basic list is also saved in the global settings, from where the frame
        // preselects it.
        test::Pg(Admin, QStringLiteral(R"(
DO $$
DECLARE
    vsichni bigint := Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP'));
    pekarna bigint := (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920');
    toner bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01');
    papir bigint := (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4');
    -- The first month of today's accounting period, which the sales show first.
    obdobi integer := (SELECT min(IDI_DUCOB) FROM TDUCOB WHERE IDI_UCOBD_DUCOB = Dej_IDI_Akt_UcObd(current_date));
    faktura bigint := CREATE_OBJCT('OBDODDPR', 'Faktura za toner', NULL, vsichni);
    sledovany bigint := CREATE_OBJCT('OBDMSMCP', 'Akční ceník pekárny', NULL, vsichni);
    zakladni bigint := CREATE_OBJCT('OBDMSMCP', 'Základní ceník', NULL, vsichni);
    radek bigint;
    vazba bigint;
BEGIN
    UPDATE TOBJCT SET ID_ACTOR_OBJCT = pekarna, DUCOB_OBJCT = obdobi, CISLO_OBJCT = 'FV-TONER' WHERE ID_OBJCT = faktura;
    UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, MENA_DOKLA = 'CZK' WHERE ID_DOKLA = faktura;
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV) VALUES (faktura, toner, 'Toner') RETURNING ID_DOKOV INTO radek;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB)
    VALUES (faktura, radek, 2, 2980, 2980), (faktura, radek, 1, 1490, 1490);
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV) VALUES (faktura, papir, 'Papír') RETURNING ID_DOKOV INTO radek;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB)
    VALUES (faktura, radek, 10, 1290, 1290);
    INSERT INTO TDOKOV (ID_DOKLA_DOKOV, NAZEV_DOKOV) VALUES (faktura, 'Doprava') RETURNING ID_DOKOV INTO radek;
    INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_ZAKL_DOKOB)
    VALUES (faktura, radek, 1, 150, 150);
    INSERT INTO TCNPRO (ID_CNPRO) VALUES (sledovany), (zakladni) ON CONFLICT DO NOTHING;
    UPDATE TSMLOU SET MENA_SMLOU = 'CZK' WHERE ID_SMLOU = sledovany;
    CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', zakladni::text);
    CALL Create_Vazba(pekarna, sledovany, 165, vazba);
    INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (sledovany, toner), (zakladni, toner);
    INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC)
    SELECT ID_CNPOB, timestamp '2020-01-01', CASE ID_CNPRO_CNPOB WHEN sledovany THEN 1390 ELSE 1490 END
    FROM TCNPOB WHERE ID_CNPRO_CNPOB IN (sledovany, zakladni);
END $$)"));
    }
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        // The registrations come before any viewer opens, because the tests look for windows and
        // tabs that the agendas supply, such as the page "Produkty" of the contact viewer.
        RegistrujKontakty();
        RegistrujProdukty();
        RegistrujDoklady();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        pekarna = Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body but still
        // calls TearDown. The frame pointer is null in that case, and resetting it does no harm.
        ASSERT_TRUE(kontakt.Stabilizuj(pekarna));
        // The frame starts without a contact. Each test that uses it calls SetAktObj first, and
        // that call also loads the orders.
        ramec = std::make_unique<TFrameKontaktProdukty>();
        ramec->resize(1000, 600);
    }
    void TearDown() override
    {
        // The frame is destroyed while everything set up by the base class still stands. Left to
        // the destructor of the fixture, it would go only after the base TearDown had run.
        ramec.reset();
        ProhlizeceTest::TearDown();
    }

    static QStringList Sloupec(TKWQuery* q, const char* sloupec)
    {
        // Reading a column moves the query to its end, so a caller that needs a current row
        // afterwards has to call First or look the row up again. A closed query gives one marker
        // text instead of an empty list, which keeps it apart from an open query without rows.
        QStringList hodnoty;
        if (!q->Active())
            return {QStringLiteral("(zavřeno)")};
        for (q->First(); !q->Eof(); q->Next())
            hodnoty << q->FieldByName(QLatin1String(sloupec))->AsString();
        return hodnoty;
    }
    static QString Stavy(TKWQuery* q)
    {
        // Sorting makes the result independent of the order of rows in the grid: "NNNNNOP" says
        // five rows N, one O and one P, wherever they stand.
        QStringList stavy = Sloupec(q, "STAV_OBJED_DOKOV");
        stavy.sort();
        return stavy.join(QString());
    }
    // Moves the customer orders to the row of the state.
    void NaRadek(const char* stav)
    {
        // The search stops on the first row with the state and leaves the query there, which is
        // how the test chooses the row to open. ADD_FAILURE is not fatal, so after a miss the
        // caller carries on with the query at its end.
        TKWQuery* q = ramec->QueObjedZakaz();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("STAV_OBJED_DOKOV"))->AsString() == QLatin1String(stav))
                return;
        ADD_FAILURE() << "no row " << stav;
    }

    QString pekarna;
    // SetAktObj receives the address of this object, so it is a member of the fixture and lives
    // longer than the frame.
    TKDatObjekt kontakt;
    std::unique_ptr<TFrameKontaktProdukty> ramec;
};

} // namespace

TEST_F(FramKontaktProduktyTest, TheOrderRowsAreThoseOfTheStateRange)
{
    // Setting the contact runs the query by itself, with the default range. The states are
    // compared as letters, both ends included, so N to P takes N, O and P, and the cancelled X
    // lies beyond even the widest range used here, N to V.
    ramec->SetAktObj(&kontakt);
    // The default range "NP": the open rows, the covered and cancelled left out.
    EXPECT_EQ(Stavy(ramec->QueObjedZakaz()), QStringLiteral("NNNNNOP")) << Zpravy().join(u'\n').toStdString();
    ramec->KCoCisRozsahPolObjZakaz()->SetHodnota(QStringLiteral("NN"));
    ramec->NastavParamsZakaz();
    EXPECT_EQ(Stavy(ramec->QueObjedZakaz()), QStringLiteral("NNNNN"));
    ramec->KCoCisRozsahPolObjZakaz()->SetHodnota(QStringLiteral("NV"));
    ramec->NastavParamsZakaz();
    EXPECT_EQ(Stavy(ramec->QueObjedZakaz()), QStringLiteral("NNNNNOPV"));
    // A row on a delivery note shows only with the dispatched ones.
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = (SELECT min(ID_DOLIS) FROM TDOLIS) WHERE STAV_OBJED_DOKOV = 'P' "
                      "AND ID_OBJED_DOKOV = (SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101')"));
    ramec->NastavParamsZakaz();
    const QString bezExpedovanych = Stavy(ramec->QueObjedZakaz());
    // Ticking the box refreshes the rows through its own handler, so no NastavParamsZakaz follows,
    // unlike after the changes of the range. Both results are kept as text and compared only after
    // the order row has been restored for the other tests.
    ramec->KXItemVcetExpedObjZak()->setChecked(true);
    const QString sExpedovanymi = Stavy(ramec->QueObjedZakaz());
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = null WHERE STAV_OBJED_DOKOV = 'P' AND ID_DOLIS_DOKOV IS NOT NULL "
                      "AND ID_OBJED_DOKOV = (SELECT ID_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = 'OBZ-2026-101')"));
    // With no delivery note in the table, min gives null and the update marks nothing, so the two
    // results would say nothing about the filter. Otherwise P is missing from the first result,
    // NNNNNOV, and back in the second, NNNNNOPV.
    if (Hodnota("SELECT count(*) FROM TDOLIS").toInt() > 0) {
        EXPECT_EQ(bezExpedovanych, QStringLiteral("NNNNNOV"));
        EXPECT_EQ(sExpedovanymi, QStringLiteral("NNNNNOPV"));
    }
    // The bakery orders nothing from anybody.
    ramec->PgCtrProdukty()->setCurrentWidget(ramec->KTabShObjedDodav());
    // Active is checked as well, so that the empty result is known to come from a query that was
    // really opened by the change of page.
    EXPECT_TRUE(ramec->QueObjedDodav()->Active());
    EXPECT_TRUE(ramec->QueObjedDodav()->IsEmpty());
    EXPECT_EQ(ramec->QueObjedZakazGetTiskSestNadpis(),
              QStringLiteral("Přehled objednaných produktů ke dni ") + QDate::currentDate().toString(QStringLiteral("d.M.yyyy")) +
                  QStringLiteral("\r\nZákazník: Pekárna U Splavu s.r.o."));

    // The wholesaler's supplier orders.
    TKDatObjekt velkoobchod;
    ASSERT_TRUE(velkoobchod.Stabilizuj(Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '14142139'")));
    // The supplier page is still current, so the new contact must refresh that query without a
    // change of page. Suppliers have a range of their own: the customer range is still N to V
    // here, yet the wholesaler's row V is not among the results.
    ramec->SetAktObj(&velkoobchod);
    EXPECT_EQ(Stavy(ramec->QueObjedDodav()), QStringLiteral("NO"));
    EXPECT_TRUE(ramec->QueObjedDodavGetTiskSestNadpis().endsWith(QStringLiteral("\r\nDodavatel: ") + velkoobchod.Nazev()));
}

TEST_F(FramKontaktProduktyTest, ADoubleClickOpensTheRowEditorByTheCellAndCtrl)
{
    // Blocking by rows shows the editor's blocked quantity.
    TKGlobInfo* glob = DejUzivateleLumry()->GetGlobInfo();
    // The setting belongs to the user's global info and not to the frame, so the old value is kept
    // and put back at the end.
    const QChar blokace = glob->ZpusobBlokaci;
    glob->ZpusobBlokaci = QLatin1Char('R');
    ramec->SetAktObj(&kontakt);
    NaRadek("O");
    const QString radek = ramec->QueObjedZakaz()->FieldByName(QStringLiteral("ID_DOKOV"))->AsString();
    QStringList otevreno;
    // The handler sees each dialog shown and passes over those that are not the row editor. It
    // holds references to local variables, so it has to be removed before they go out of scope.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* editor = dynamic_cast<TFormRadekDokladuDokov*>(&okno);
        if (!editor)
            return;
        // What the shown window's event loop would run first.
        QCoreApplication::sendPostedEvents(&okno, QEvent::MetaCall);
        // focusWidget gives the child chosen for the focus even if the window itself is not
        // active, so the check does not depend on the window system giving the test window the
        // focus.
        const QWidget* fokus = okno.focusWidget();
        // Each opened editor is noted as three numbers: its mode, whether it shows the expected
        // row, and whether the focus is on the blocked quantity. "3 1 1" thus means an edit of the
        // right row with the focus on that field, while mode 1 is browsing.
        otevreno << QStringLiteral("%1 %2 %3")
                        .arg(editor->Rezim())
                        .arg(editor->QueRadek()->FieldByName(QStringLiteral("ID_DOKOV"))->AsString() == radek)
                        .arg(fokus && fokus->objectName() == QLatin1String("KDBEdBlokMnoz"));
    };
    // An empty last column means that no window may open. Ctrl turns browsing into editing only in
    // a cell that opens the editor at all, so NAZEV_OBJCT opens nothing even with it, while the
    // blocked quantity goes straight to the edit without Ctrl.
    const struct {
        const char* Sloupec;
        Qt::KeyboardModifiers Klavesy;
        const char* Otevreno;
    } pripady[] = {
        {"MNOZ_DL_DOKOV", Qt::NoModifier, "1 1 0"},
        {"MNOZ_DL_DOKOV", Qt::ControlModifier, "3 1 0"},
        {"TS_DODAT_DO_DOKOV", Qt::NoModifier, "1 1 0"},
        // The blocked quantity opens the edit on it.
        {"MNOZ_BLOKOV_DOKOV", Qt::NoModifier, "3 1 1"},
        {"NAZEV_OBJCT", Qt::ControlModifier, ""},
        {"KOD_PRODU", Qt::NoModifier, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Sloupec);
        otevreno.clear();
        // An answer is prepared only for a case that should show a window. Cancel closes the
        // editor, so the row stays as it was for the following cases.
        if (*p.Otevreno)
            runner->Odpovez(mrCancel);
        ramec->KDBGridObjedDblClick(true, QLatin1String(p.Sloupec), p.Klavesy);
        EXPECT_EQ(otevreno.join(u','), QString::fromLatin1(p.Otevreno)) << Zpravy().join(u'\n').toStdString();
    }
    // "Prohlížeč řádku" opens the current row as its current cell would,
    // any cell browsing it.
    ASSERT_TRUE(ramec->ActViewRadekDokov());
    EXPECT_EQ(ramec->ActViewRadekDokov()->toolTip(), QStringLiteral("Prohlížeč řádku objednávky/dodacího listu"));
    // NAZEV_OBJCT shows the difference from the double click: there it opens nothing, here it
    // browses the row, or edits it with Ctrl.
    const struct {
        const char* Sloupec;
        Qt::KeyboardModifiers Klavesy;
        const char* Otevreno;
    } prohlizec[] = {
        {"NAZEV_OBJCT", Qt::NoModifier, "1 1 0"},
        {"NAZEV_OBJCT", Qt::ControlModifier, "3 1 0"},
        {"MNOZ_BLOKOV_DOKOV", Qt::NoModifier, "3 1 1"},
    };
    TKDBGrid* grid = ramec->KDBGridObjedZakaz();
    for (const auto& p : prohlizec) {
        SCOPED_TRACE(p.Sloupec);
        otevreno.clear();
        runner->Odpovez(mrCancel);
        // Only the column changes. siblingAtColumn stays on the current grid row, so the query
        // remains on the row whose number was noted above. The keys are then passed as an
        // argument, and none has to be pressed.
        grid->setCurrentIndex(grid->currentIndex().siblingAtColumn(grid->ColumnByFieldName(QLatin1String(p.Sloupec))));
        ramec->ActViewRadekDokovExecute(p.Klavesy);
        EXPECT_EQ(otevreno.join(u','), QString::fromLatin1(p.Otevreno)) << Zpravy().join(u'\n').toStdString();
    }
    runner->OnZobrazeno = nullptr;
    glob->ZpusobBlokaci = blokace;
    // Without a row there is nothing to show.
    ramec->KDBGridObjedDblClick(false, QStringLiteral("MNOZ_DL_DOKOV"), Qt::NoModifier);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není co zobrazit"))) << Zpravy().join(u'\n').toStdString();
    ramec->PgCtrProdukty()->setCurrentWidget(ramec->KTabShObjedDodav());
    // Both ways of opening give the same message, so the earlier one is cleared; otherwise the
    // last expectation would be met by the old text.
    VymazZpravy();
    ramec->ActViewRadekDokov()->trigger();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není co zobrazit"))) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramKontaktProduktyTest, ANewOrderIsMadeForTheContact)
{
    ramec->SetAktObj(&kontakt);
    QStringList otevreno;
    // The note holds the class of the requested object, the mode of the request and whether the
    // viewer's master object is the bakery. The final 1 is the point of the test: the new order
    // already belongs to the contact it was started from.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* v = dynamic_cast<TFmView*>(&okno))
            if (TKZadostOprohlizec* z = v->Zadost())
                otevreno << z->KodTridy() + QStringLiteral(" %1 %2").arg(z->GetRezim()).arg(
                                                 v->GetMasterObj() && v->GetMasterObj()->Id() == pekarna);
    };
    // The answer has to be ready before the trigger, because the window is opened and closed
    // within it.
    runner->Odpovez(mrCancel);
    ramec->KActQueInsObjZak()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(ramec->KActQueInsObjZak()->text(), QStringLiteral("Vytvořit Objednávku od zákazníka"));
    EXPECT_EQ(ramec->KActQueInsObjDod()->toolTip(), QStringLiteral("Vytvořit Objednávku k dodavateli"));
    EXPECT_EQ(otevreno.join(u','), QStringLiteral("OBDMSMBZ 4 1")) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramKontaktProduktyTest, TheRealisedSalesAreSummedByProductAndByDocument)
{
    ramec->SetAktObj(&kontakt);
    // The page shows the first month of the current accounting period at the start, and the
    // invoice was placed in that month, so the rows appear without any choice of period.
    ramec->PgCtrProdukty()->setCurrentWidget(ramec->KTabShProdej());
    TKWQuery* souhrn = ramec->QueProdaneProdukty();
    ASSERT_TRUE(souhrn->Active()) << Zpravy().join(u'\n').toStdString();
    // By the amount, the transport without a product left out.
    EXPECT_EQ(Sloupec(souhrn, "KOD_PRODU"), (QStringList{QStringLiteral("TON-01"), QStringLiteral("PAP-A4")}));
    // The toner comes first with 4470 against 1290, although fewer pieces of it were sold, so the
    // order cannot come from the quantity.
    EXPECT_EQ(Sloupec(souhrn, "MNOZ_DOKOB"), (QStringList{QStringLiteral("3"), QStringLiteral("10")}));
    ramec->ChBoxPouzeProdukty()->setChecked(false);
    // Rows without a product form one more group under null, here the transport, which makes
    // three.
    EXPECT_EQ(Sloupec(souhrn, "CASTKA_Z_NM_DOKOB").size(), 3);
    ramec->ChBoxPouzeProdukty()->setChecked(true);

    // The rows behind the toner.
    ramec->ChBoxDetRozpis()->setChecked(true);
    // Reading the columns left the summary at its end. The detail follows the current summary row,
    // so it has to return to the toner, whose single document row has two parts.
    souhrn->First();
    EXPECT_EQ(Sloupec(ramec->QueRadkyDokov(), "MNOZ_DOKOB").size(), 2);
    EXPECT_TRUE(ramec->QueRadkyDokovGetTiskSestNadpis().endsWith(QStringLiteral("\r\nProdukt: TON-01")));

    // Two lists compared: the toner's price in each.
    ASSERT_TRUE(ramec->ChBoxPorovnatCeniky()->isVisibleTo(ramec.get()));
    ramec->ChBoxPorovnatCeniky()->setChecked(true);
    ASSERT_TRUE(ramec->PnlVyberCeniku()->isVisibleTo(ramec.get())) << Zpravy().join(u'\n').toStdString();
    // The basic list needs no choice, as it comes from the global settings saved for the suite.
    // Only the list to compare with it is set by hand, and the change handler is then called to
    // run the query with both.
    EXPECT_EQ(ramec->KCoObjZaklCenik()->IDObjektu(), TDbZakl::Current().GlobInfo().IdZaklProdCenik);
    ramec->KCoObjSledCenik()->SetIDObjektu(IdObjektu(QStringLiteral("OBDMSMCP"), QStringLiteral("Akční ceník pekárny")));
    ramec->ChBoxPorovnatCenikyChange();
    ASSERT_TRUE(souhrn->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec->ChBoxPorovnatCeniky()->text(), QStringLiteral("Porovnat ceníky [CZK]"));
    souhrn->First();
    // Whole numbers of this size are exact in a double, so equality without a tolerance is fine.
    EXPECT_EQ(souhrn->FieldByName(QStringLiteral("CN_PROD_SLED_CENIK"))->AsFloat(), 1390);
    EXPECT_EQ(souhrn->FieldByName(QStringLiteral("CN_PROD_ZAKL_CENIK"))->AsFloat(), 1490);

    // By document: one invoice, its rows of products; no comparison there,
    // nor for purchases.
    ramec->RBtnDleDokladu()->click();
    EXPECT_EQ(Sloupec(souhrn, "CISLO_OBJCT"), QStringList{QStringLiteral("FV-TONER")});
    // 4470 for the toner and 1290 for the paper make 5760; the transport stays out because the box
    // for products only was ticked again.
    EXPECT_EQ(Sloupec(souhrn, "CASTKA_Z_NM_DOKOB"), QStringList{QStringLiteral("5760")});
    EXPECT_FALSE(ramec->ChBoxPorovnatCeniky()->isVisibleTo(ramec.get()));
    // Four rows come back: two for the toner, one for the paper and one for the transport, so the
    // detail of a document also lists what the sum above leaves out.
    EXPECT_EQ(Sloupec(ramec->QueRadkyDokov(), "NAZEV_DOKOV").size(), 4);
    // The summary by product is restored first, so that the comparison is hidden below because of
    // the purchases alone and not because of the summary by document.
    ramec->RBtnDleProduktu()->click();
    ramec->RBtnDruh(KKontaktProdukty::drNakupy)->click();
    EXPECT_TRUE(souhrn->IsEmpty());
    EXPECT_FALSE(ramec->ChBoxPorovnatCeniky()->isVisibleTo(ramec.get()));
}

TEST_F(FramKontaktProduktyTest, TheContactViewerShowsTheProductsOnItsPage)
{
    GlobAkce().OtevriProhlizecId(pekarna, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewKontakt*>(Prohlizec(pekarna));
    ASSERT_TRUE(prohlizec);
    // Other agendas register their tabs of the viewer too.
    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    const auto& zalozky = prohlizec->ZalozkyAgend();
    // The tab is found by its caption, since its position depends on which agendas registered
    // theirs and in what order.
    const auto produktova = std::find_if(zalozky.begin(), zalozky.end(), [stranky](const auto& z) {
        return stranky->tabText(stranky->indexOf(z->Stranka())) == QLatin1String("Produkty");
    });
    ASSERT_NE(produktova, zalozky.end());
    TKZalozkaProhlizece* zalozka = produktova->get();
    // The frame of a tab is made only when its page is first shown: it is null here and exists
    // after the page becomes current.
    EXPECT_FALSE(zalozka->Ramec());
    stranky->setCurrentWidget(zalozka->Stranka());
    auto* produkty = dynamic_cast<TFrameKontaktProdukty*>(zalozka->Ramec());
    ASSERT_TRUE(produkty);
    EXPECT_EQ(produkty->Kontakt().Id(), pekarna);
    EXPECT_EQ(Stavy(produkty->QueObjedZakaz()), QStringLiteral("NNNNNOP"));
    // The sale prices' page and the identification under it.
    produkty->PgCtrProdukty()->setCurrentWidget(produkty->KTabShProdukty());
    ASSERT_TRUE(produkty->FrameCeny());
    EXPECT_EQ(produkty->FrameCeny()->Kontakt().Id(), pekarna);

    // The recapitulation's order items come back to the customer orders
    // over the current states.
    stranky->setCurrentWidget(prohlizec->Rekapitulace()->Stranka());
    auto* kategorie = dynamic_cast<TFmManyViewKategKont*>(prohlizec->Rekapitulace()->Ramec());
    ASSERT_TRUE(kategorie);
    ASSERT_TRUE(kategorie->Rekapitulace()->OnZobrazPolozkyObjednavek);
    // The range is widened to V beforehand. With the default still set, the final check of NNNNNOP
    // would pass even if the call reset nothing.
    produkty->KCoCisRozsahPolObjZakaz()->SetHodnota(QStringLiteral("NV"));
    produkty->NastavParamsZakaz();
    ASSERT_EQ(Stavy(produkty->QueObjedZakaz()), QStringLiteral("NNNNNOPV"));
    // One call has to undo three things: the viewer stands on the recapitulation, the products
    // frame on its page of prices, and the range reaches V. The three checks below cover them in
    // this order.
    kategorie->Rekapitulace()->OnZobrazPolozkyObjednavek();
    EXPECT_EQ(stranky->currentWidget(), zalozka->Stranka());
    EXPECT_EQ(produkty->PgCtrProdukty()->currentWidget(), produkty->KTabShObjedZakaz());
    EXPECT_EQ(Stavy(produkty->QueObjedZakaz()), QStringLiteral("NNNNNOP"));
}
