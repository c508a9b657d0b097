#include "nonvisual/queries/TKWQueryObsDokov.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/support/PolozkyFixture.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

// The customer's issued delivery note with three items (a stock product of
// stock card kind "A", a service and a text item), a second note whose
// item must never show, and the list over the first note.
class TKWQueryObsDokovTest : public PolozkyFixture {
protected:
    void SetUp() override
    {
        PolozkyFixture::SetUp();
        Pg(QStringLiteral("INSERT INTO TPRSKA (ID_PRSKA, DRUH_PRSKA) VALUES (%1, 'A')").arg(papir));
        // Ordered by stock card kind ("A" before none), then by sequence.
        polozkaPapir = Polozka(dodaciList, papir, QStringLiteral("papír"), 1, 10, 115);
        polozkaText = Polozka(dodaciList, QString(), QStringLiteral("Doprava"), 2, 1, 500);
        polozkaServis = Polozka(dodaciList, servis, QStringLiteral("servis"), 1, 2, 121);
        Polozka(NovaHlava(QStringLiteral("OBDODLVY"), QStringLiteral("DL 2")), servis, QStringLiteral("cizí"), 1, 1, 1);
    }

    void TearDown() override
    {
        seznam.reset();
        ProduktFixture::TearDown();
    }

    QString Polozka(const QString& hlava, const QString& produkt, const QString& nazev, int poradi, int mnozstvi,
                    int cena)
    {
        return NovaPolozka(QStringLiteral("ID_DOLIS_DOKOV"), hlava, produkt, nazev, poradi, mnozstvi, cena);
    }

    std::unique_ptr<TKWQueryObsDokov> Seznam(const QString& kod = QStringLiteral("OBDODLVY"),
                                             const QString& id = QString())
    {
        auto s = std::make_unique<TKWQueryObsDokov>();
        s->SetConnection(session.get());
        s->SetKodTridy(kod);
        s->SetIdObjektu(id.isEmpty() ? dodaciList : id);
        return s;
    }

    // The items in the order the list shows them.
    static QStringList Radky(TKWQueryObsDokov& s)
    {
        QStringList radky;
        for (s.First(); !s.Eof(); s.Next())
            radky << s.IdRadku();
        return radky;
    }

    QString polozkaPapir;
    QString polozkaText;
    QString polozkaServis;
    std::unique_ptr<TKWQueryObsDokov> seznam;
};

TEST_F(TKWQueryObsDokovTest, HeadKindFollowsTheClassCodeAndOtherCodesAreRefused)
{
    const struct {
        const char* Kod;
        int Druh;
    } pripady[] = {
        {"OBDODLPR", 1}, {"OBDODLVY", 2}, {"OBDMSMBD", 3}, {"OBDMSMBZ", 4}, {"OBDMSMBV", 5}, {"OBPCZA", 6},
    };
    TKWQueryObsDokov s;
    s.SetConnection(session.get());
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Kod);
        s.SetKodTridy(QString::fromLatin1(p.Kod));
        EXPECT_EQ(s.DruhHlavicky(), p.Druh);
        EXPECT_FALSE(s.CommandText().isEmpty());
    }
    const QString prikaz = s.CommandText();
    EXPECT_THROW(s.SetKodTridy(QStringLiteral("OBDODD")), EAbort);
    EXPECT_EQ(s.DruhHlavicky(), 0);
    EXPECT_EQ(s.GetKodTridy(), QStringLiteral("OBDODD"));
    EXPECT_EQ(zpravy->Zaznamy(), QStringList(QStringLiteral("E||0|Druh objektu \"hlavičky\" je nepřípustného druhu "
                                                         "(\"OBDODD\").\r\nŘádek(obsah) proto nelze otevřít")));
    // A refused class builds nothing, also when the target class changes.
    s.SetTridaCilDokl(QStringLiteral("OBDODDPR"));
    EXPECT_EQ(s.CommandText(), prikaz);
    EXPECT_FALSE(s.Stabilizovano);
}

TEST_F(TKWQueryObsDokovTest, ListsTheItemsOfItsDocumentByStockCardKindAndSequence)
{
    seznam = Seznam();
    seznam->Open();
    EXPECT_EQ(Radky(*seznam), QStringList({polozkaPapir, polozkaServis, polozkaText}));
    EXPECT_EQ(seznam->PrimaryKey(), QStringLiteral("ID_DOKOV"));
    EXPECT_EQ(seznam->GetIdObjektu(), dodaciList);

    seznam->SetIdRadku(polozkaPapir);
    EXPECT_EQ(seznam->IdDokov(), polozkaPapir);
    EXPECT_EQ(seznam->IdProdu(), papir);
    EXPECT_TRUE(seznam->JeSkladovyProdukt());
    EXPECT_EQ(seznam->DejIdProUsrInfo(), papir);
    seznam->SetIdRadku(polozkaText);
    EXPECT_EQ(seznam->IdProdu(), QString());
    EXPECT_FALSE(seznam->JeSkladovyProdukt());

    // No document: the parameter is 0 and nothing is listed.
    seznam->SetIdObjektu(QStringLiteral("0"));
    EXPECT_TRUE(seznam->Active());
    EXPECT_TRUE(seznam->IsEmpty());
    EXPECT_EQ(seznam->ParamByName(QStringLiteral("IdHlava"))->AsLargeInt(), 0);
    EXPECT_TRUE(TKBaseDatObjekt::JePrazdny(seznam->Hlava()));
    EXPECT_THROW(seznam->SetIdObjektu(QStringLiteral("1 or true")), ExceptLumravia);
    EXPECT_EQ(seznam->GetIdObjektu(), QStringLiteral("0"));
}

TEST_F(TKWQueryObsDokovTest, StatementIsTheClassItemListWithTheActorTargetJoinAndFilter)
{
    seznam = Seznam();
    const QString polozky = QStringLiteral(
        "SELECT\r\n"
        "  Je_Vyporadan_Radek_Dokov(ID_DOKOV     ) as VYPORADAN_DOKOV,\r\n"
        "  Je_Vyporadan_Radek_Dokov(ID_DOKOV,True) as VYPOR_UPL_DOKOV,\r\n"
        "  Dej_Mnoz_Blokace ( ID_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, True  ) as MNOZ_BLOKOV_DOKOV,\r\n"
        "  Dej_Dopor_Dokov(ID_DOKOV,:IdHlava) as DOPORUCENI_DOKOV,\r\n"
        "  ( DAT_POTVR_DOD_DOKOV <> null ) as OK_DODAV_DOKOV,\r\n"
        "  Cen_Dej_Prod_Cenu( %1, ID_PRODU_DOKOV) as PROD_CENA_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"S\") as CASTKA_SKLAD_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"F\") as CASTKA_FAKT_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"D\") as CASTKA_DOCEN_DOKOV,\r\n"
        "  Dej_Zust_Produ_Oper_Sum(ID_PRODU_DOKOV) as MNOZ_SKLADEM_PRODU,\r\n"
        "  (SELECT SPEC_PROD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as SPEC_PROD_PRODU,\r\n"
        "  (SELECT DRUH_PRSKA from TPRSKA where ID_PRSKA = ID_PRODU_DOKOV) as DRUH_PRSKA,\r\n"
        "  (SELECT KOD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as KOD_PRODU,\r\n"
        "  (SELECT ZPUS_ZDAN_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as ZPUS_ZDAN_PRODU,\r\n"
        "  (SELECT ID_PRIM_DODAVATEL_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as ID_PRIM_DODAVATEL_PRODU,\r\n"
        "  (SELECT IDENT_PROCI from TPROCI index IDX_ID_SUBJC_ID_PRODU_PROCI where ID_SUBJC_PROCI = %1 and "
        "ID_PRODU_PROCI = ID_PRODU_DOKOV) as IDENT_PROCI,\r\n"
        "  Dej_Dokov_Mer_Jed_Zakl(ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ZAKL_DOKOV,\r\n"
        "  Dej_Dokov_Mer_Jed_Alter(ID_PRODU_DOKOV, MER_JED_DOKOV) as MER_JED_ALTER_DOKOV,\r\n"
        "  Dej_Dokov_Mnoz_Alter(ID_DOKOV) as MNOZ_DL_ALT_DOKOV,\r\n"
        "  CAST(MNOZ_DL_DOKOV * CENA_OBJED_DOKOV  as Numeric(14,2)) as CENA_OBJ_CELK_DOKOV,\r\n"
        "  CAST(MNOZ_DL_DOKOV * KALK_NAKLAD_DOKOV as Numeric(14,2)) as CENA_KALKNAK_CELK_DOKOV,\r\n"
        "  Dej_PV_Budou_DOKOV(ID_DOKOV, MNOZ_DL_DOKOV, \"P\", True) as PRIJMY_BUDOU_DOKOV,\r\n"
        "  TDOKOV.* \r\n"
        "from\r\n"
        "  TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV \r\n"
        "where \r\n"
        "  ID_DOLIS_DOKOV = :IdHlava");
    EXPECT_EQ(seznam->CommandText(), polozky.arg(zakaznik));

    seznam->SetTridaCilDokl(QStringLiteral("OBDODDPR"));
    seznam->SetFilterVybPole(QStringLiteral("ID_PRODU_DOKOV = :PAR_ID_PRODU_DOKOV"));
    EXPECT_EQ(seznam->CommandText(),
              QStringLiteral("SELECT USER * from (") + polozky.arg(zakaznik) +
                  QStringLiteral(") left outer join TDOKXX index IDX_ID_OBJCT_ID_DOKOV on ID_OBJCT_DOKXX = :IdHlava "
                                 "and ID_DOKOV = ID_DOKOV_DOKXX\r\n where (ID_PRODU_DOKOV = :PAR_ID_PRODU_DOKOV)"));
    EXPECT_EQ(seznam->Order(), QStringLiteral("DRUH_PRSKA, PORADI_DOKOV"));
    EXPECT_TRUE(seznam->Ordered());
    // The filter's parameter is empty, typed by the server while the
    // dictionary knows no type of its field, else by the dictionary.
    TParam* filtr = seznam->ParamByName(QStringLiteral("PAR_ID_PRODU_DOKOV"));
    EXPECT_EQ(filtr->DataType(), TFieldType::ftLargeint);
    seznam->Open();
    EXPECT_TRUE(seznam->IsEmpty());
    seznam->Close();
    filtr->SetValue(papir.toLongLong());
    seznam->Open();
    EXPECT_EQ(Radky(*seznam), QStringList({polozkaPapir}));
    slovnik->DejField(QStringLiteral("ID_PRODU_DOKOV"))->TypSloupce = 3;
    seznam->SetFilterVybPole(QStringLiteral("ID_PRODU_DOKOV = :PAR_ID_PRODU_DOKOV "));
    filtr = seznam->ParamByName(QStringLiteral("PAR_ID_PRODU_DOKOV"));
    EXPECT_EQ(filtr->DataType(), TFieldType::ftSmallint);
    EXPECT_EQ(filtr->Value(), QVariant(0));

    // A head without an actor leaves null in the statement, which runs too.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(dodaciList));
    auto bezAktera = Seznam();
    EXPECT_EQ(bezAktera->CommandText(), polozky.arg(QStringLiteral("null")));
    bezAktera->Open();
    EXPECT_EQ(Radky(*bezAktera).size(), 3);
}

TEST_F(TKWQueryObsDokovTest, StatementIsRebuiltOnlyWhenASettingChanges)
{
    seznam = Seznam();
    seznam->SetTridaCilDokl(QStringLiteral("OBDODDPR"));
    seznam->Open();
    ASSERT_TRUE(seznam->Stabilizovano);
    const struct {
        const char* Nazev;
        std::function<void(TKWQueryObsDokov&)> Nastav;
    } pripady[] = {
        {"třída", [](TKWQueryObsDokov& s) { s.SetKodTridy(QStringLiteral("OBDODLVY")); }},
        {"cílová třída", [](TKWQueryObsDokov& s) { s.SetTridaCilDokl(QStringLiteral("OBDODDPR")); }},
        {"filtr", [](TKWQueryObsDokov& s) { s.SetFilterVybPole(QString()); }},
        {"doklad", [this](TKWQueryObsDokov& s) { s.SetIdObjektu(dodaciList); }},
    };
    // What the user typed survives as long as nothing is rebuilt.
    Pg(QStringLiteral("UPDATE TDOKXX SET MNOZ_USER_DOKXX = 7 WHERE ID_DOKOV_DOKXX = %1").arg(polozkaServis));
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        p.Nastav(*seznam);
        EXPECT_TRUE(seznam->Stabilizovano);
        EXPECT_TRUE(seznam->Active());
    }
    // Reopened, the list shows what the user typed: nothing proposed anew.
    seznam->Close();
    seznam->Open();
    seznam->SetIdRadku(polozkaServis);
    EXPECT_EQ(seznam->IdRadku(), polozkaServis);
    EXPECT_EQ(seznam->DejMnozUser(), Currency(7));
    // Another target class rebuilds and lets the server propose again.
    seznam->SetTridaCilDokl(QStringLiteral("OBDOSKVY"));
    EXPECT_TRUE(seznam->Active());
    seznam->SetIdRadku(polozkaServis);
    EXPECT_EQ(seznam->DejMnozUser(), Currency(2));
}

TEST_F(TKWQueryObsDokovTest, TransferProposalsByModeAndTheRowsChosen)
{
    seznam = Seznam();
    seznam->SetTridaCilDokl(QStringLiteral("OBDODDPR"));
    seznam->Open();
    // Modes: each item's quantity and ordered price; valuation (prices
    // only); an amount of 660 distributed as unit prices by money
    // (1150 : 500 : 242) and by quantity (10 : 1 : 2).
    struct TRadek {
        Currency Mnozstvi;
        Currency Cena;
        bool Vybran;
        bool operator==(const TRadek&) const = default;
    };
    const struct {
        const char* Nazev;
        qint8 Rezim;
        QChar Metoda;
        QChar Znak;
        TRadek Papir;
        TRadek Text;
        TRadek Servis;
    } pripady[] = {
        {"množství", 0, u'C', u' ', {10, 115, true}, {1, 500, true}, {2, 121, true}},
        {"ocenění", 1, u'C', u'D', {0, 115, true}, {0, 500, true}, {0, 121, true}},
        {"rozdělení podle peněz", 2, u'C', u'R', {0, Currency::FromRaw(401163), true},
         {0, Currency::FromRaw(1744186), true}, {0, Currency::FromRaw(422093), true}},
        {"rozdělení podle množství", 2, u'M', u'R', {0, Currency::FromRaw(507692), true},
         {0, Currency::FromRaw(507692), true}, {0, Currency::FromRaw(507692), true}},
    };
    auto radek = [&](const QString& id) {
        seznam->SetIdRadku(id);
        return TRadek{seznam->DejMnozUser(), seznam->FieldByName(QStringLiteral("CENA_USER_DOKXX"))->AsCurrency(),
                      seznam->JeRadekVybran()};
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        seznam->Rezim = p.Rezim;
        seznam->Castka = Currency(660);
        seznam->MetodaRozdel = p.Metoda;
        EXPECT_EQ(seznam->DejRezimZnak(), p.Znak);
        seznam->RefreshDokXX(true, true);
        seznam->Refresh();
        EXPECT_TRUE(radek(polozkaPapir) == p.Papir);
        EXPECT_TRUE(radek(polozkaText) == p.Text);
        EXPECT_TRUE(radek(polozkaServis) == p.Servis);
    }
    // One row: not hard keeps what the user typed, hard proposes again;
    // the other rows stay as they are.
    Pg(QStringLiteral("UPDATE TDOKXX SET MNOZ_USER_DOKXX = 3 WHERE ID_DOKOV_DOKXX IN (%1, %2)")
           .arg(polozkaPapir, polozkaServis));
    auto uzivatelova = [&](const QString& id) {
        return Hodnota("SELECT MNOZ_USER_DOKXX FROM TDOKXX WHERE ID_OBJCT_DOKXX = $1 AND ID_DOKOV_DOKXX = $2",
                       {dodaciList, id});
    };
    seznam->Rezim = 0;
    for (const auto& [natvrdo, papiru] : {std::pair{false, "3.0000"}, std::pair{true, "10.0000"}}) {
        SCOPED_TRACE(natvrdo);
        for (seznam->First(); seznam->IdRadku() != polozkaPapir;)
            seznam->Next();
        seznam->RefreshDokXX(false, natvrdo);
        EXPECT_EQ(uzivatelova(polozkaPapir), QLatin1String(papiru));
        EXPECT_EQ(uzivatelova(polozkaServis), QStringLiteral("3.0000"));
    }
}

TEST_F(TKWQueryObsDokovTest, FailingProposalsStopTheBuildAndReachTheCaller)
{
    seznam = Seznam();
    seznam->Open();
    // A user who may only read the note cannot have proposals made for it.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(dodaciList));
    EXPECT_THROW(seznam->SetTridaCilDokl(QStringLiteral("OBDODDPR")), std::exception);
    EXPECT_FALSE(seznam->Stabilizovano);
    EXPECT_THROW(seznam->RefreshDokXX(true, true), std::exception);
}

TEST_F(TKWQueryObsDokovTest, OrderedAndTransferPricesWithAndWithoutVat)
{
    TKDphObdobi obdobi;
    obdobi.ZaklSazba = Currency(21);
    obdobi.SnizSazba = Currency(15);
    globInfo->DphObdobiAktualni = &obdobi;
    Pg(QStringLiteral("UPDATE TPRODU SET ZPUS_ZDAN_PRODU = 'S' WHERE ID_PRODU = %1;"
                      "UPDATE TPRODU SET ZPUS_ZDAN_PRODU = 'X' WHERE ID_PRODU = %2")
           .arg(papir, servis));
    const struct {
        const char* Nazev;
        bool VcetneDph;
        const char* Kod;
        const char* Polozka; // 'P' papír (S, 115), 'T' text (no product: Z, 500), 'S' servis (X, 121)
        Currency ObjedBez, ObjedDph, UserBez, UserDph;
    } pripady[] = {
        {"ceníky s DPH, snížená sazba", true, "OBDODLVY", "P", Currency(100), Currency(15), Currency(100), Currency(15)},
        {"ceníky bez DPH, snížená sazba", false, "OBDODLVY", "P", Currency(115), Currency::FromRaw(172500),
         Currency(115), Currency::FromRaw(172500)},
        {"bez produktu je sazba základní", true, "OBDODLVY", "T", Currency::FromRaw(4132231),
         Currency::FromRaw(867769), Currency::FromRaw(4132231), Currency::FromRaw(867769)},
        {"jiná sazba je nulová", true, "OBDODLVY", "S", Currency(121), Currency(), Currency(121), Currency()},
        // Only delivery notes take transfer prices as including VAT.
        {"objednávka", true, "OBDMSMBZ", "P", Currency(100), Currency(15), Currency(115),
         Currency::FromRaw(172500)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        globInfo->CenikCenyVcetneDph = p.VcetneDph;
        const bool objednavka = QLatin1String(p.Kod) == QLatin1String("OBDMSMBZ");
        if (objednavka)
            Pg(QStringLiteral("UPDATE TDOKOV SET ID_OBJED_DOKOV = %1 WHERE ID_DOLIS_DOKOV = %1").arg(dodaciList));
        auto s = Seznam(QString::fromLatin1(p.Kod));
        s->SetTridaCilDokl(QStringLiteral("OBDODDPR"));
        s->Open();
        const char id = p.Polozka[0];
        s->SetIdRadku(id == 'P' ? polozkaPapir : id == 'T' ? polozkaText : polozkaServis);
        EXPECT_EQ(s->DejCenuObjedBezDph(), p.ObjedBez);
        EXPECT_EQ(s->DejDphCenyObjed(), p.ObjedDph);
        EXPECT_EQ(s->DejCenuUserBezDph(), p.UserBez);
        EXPECT_EQ(s->DejDphCenyUser(), p.UserDph);
    }
    // Closed, the list answers 0.
    seznam = Seznam();
    EXPECT_EQ(seznam->DejCenuObjedBezDph(), Currency());
    EXPECT_EQ(seznam->DejCenuUserBezDph(), Currency());
    globInfo->DphObdobiAktualni = nullptr;
}

TEST_F(TKWQueryObsDokovTest, ItemNameIsTheProductsWhenTheUserMayNotRenameItems)
{
    seznam = Seznam();
    seznam->Open();
    const struct {
        bool LzeMenit;
        const char* Polozka;
        const char* Nazev;
    } pripady[] = {
        {true, "P", "papír"},
        {false, "P", "Papír A4"},
        {false, "T", "Doprava"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        globInfo->LzeMenitNazDokov = p.LzeMenit;
        seznam->SetIdRadku(p.Polozka[0] == 'P' ? polozkaPapir : polozkaText);
        EXPECT_EQ(seznam->GetNazevRadku(), QString::fromUtf8(p.Nazev));
    }
    seznam->Close();
    EXPECT_EQ(seznam->GetNazevRadku(), QString());
}

TEST_F(TKWQueryObsDokovTest, StepsThroughTheProductsOfTheItems)
{
    seznam = Seznam();
    seznam->Open();
    ASSERT_EQ(seznam->IdRadku(), polozkaPapir);
    // Each step: forward or back, the item reached and its product (none
    // for the text item and past either end, where the list stays).
    const struct {
        bool Dalsi;
        QString Radek;
        QString Produkt;
    } kroky[] = {
        {true, polozkaServis, servis}, {true, polozkaText, QString()}, {true, polozkaText, QString()},
        {false, polozkaServis, servis}, {false, polozkaPapir, papir}, {false, polozkaPapir, QString()},
    };
    int i = 0;
    for (const auto& k : kroky) {
        SCOPED_TRACE(++i);
        TKDatObjekt* produkt = k.Dalsi ? seznam->DejDalsiObjekt(QStringLiteral("ignorováno"))
                                       : seznam->DejPredchoziObjekt(QString());
        EXPECT_EQ(seznam->IdRadku(), k.Radek);
        EXPECT_EQ(produkt ? produkt->GetIdObjektu() : QString(), k.Produkt);
        // The head stays the document.
        EXPECT_EQ(seznam->Hlava()->GetIdObjektu(), dodaciList);
    }
    EXPECT_TRUE(seznam->Bof());
    EXPECT_EQ(seznam->DejDalsiObjekt(QString())->KodTridy(), QStringLiteral("OBPD"));
    EXPECT_EQ(seznam->DejIdActor(), zakaznik);
    EXPECT_TRUE(seznam->GetTiskSestNadpis().endsWith(QStringLiteral("DL-0001\r\nAktér: Odběratel s.r.o.")));
}

TEST_F(TKWQueryObsDokovTest, PrintTitleNamesTheDocumentAndItsActor)
{
    seznam = Seznam();
    seznam->Open();
    EXPECT_EQ(seznam->GetTiskSestNadpis(), QStringLiteral("Obsah dodacího listu vydaného DL-0001\r\nAktér: Odběratel s.r.o."));
    seznam->OnGetTiskSestNadpis = [](TKWQuery*, QString& text) { text += QStringLiteral(" (výběr)"); };
    EXPECT_TRUE(seznam->GetTiskSestNadpis().endsWith(QStringLiteral(" (výběr)")));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(dodaciList));
    seznam->OnGetTiskSestNadpis = nullptr;
    EXPECT_EQ(seznam->GetTiskSestNadpis(), QStringLiteral("Obsah dodacího listu vydaného DL-0001"));
    // Without a document the base's title (here the event's) stands.
    seznam->SetIdObjektu(QString());
    EXPECT_EQ(seznam->GetTiskSestNadpis(), QString());
}

TEST_F(TKWQueryObsDokovTest, ItemsAreNeverDeletedThroughTheList)
{
    seznam = Seznam();
    seznam->Open();
    seznam->SetIdRadku(polozkaPapir);
    try {
        seznam->Delete();
        FAIL() << "smazáno";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), QStringLiteral("DoJoinedDelete"));
        EXPECT_EQ(e.ExCode(), QStringLiteral("????"));
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Sem se nesmí dostat"))) << e.MsgStd().toStdString();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_DOKOV = $1", {polozkaPapir}), QStringLiteral("1"));
}

} // namespace
