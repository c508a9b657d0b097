// The accounting journal: the statement of each mode and account length,
// a section and a centre exclusive, the filter the user types composed with
// every value bound and a bad amount refused in Czech with no filtering, a
// day picked by a double click, a reload only after a change; and the
// journal of one object with an entry on its debit and its credit account.
#include "app/accounting/FramUDenikObj.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

using KUcetniDenik::TFiltr;
using KUcetniDenik::TNastaveni;
using KUcetniDenik::TRezim;

QString Parametry(const QVector<KUcetniDenik::TParametr>& parametry)
{
    QStringList t;
    for (const KUcetniDenik::TParametr& p : parametry)
        t << p.Jmeno + u'=' + (p.Hodnota.userType() == qMetaTypeId<Currency>() ? CurrToStr(p.Hodnota.value<Currency>())
                                                                                 : p.Hodnota.toString());
    return t.join(u' ');
}

TEST(UcetniDenik, TheFilterBindsEveryTypedValue)
{
    const auto filtr = [](const std::function<void(TFiltr&)>& zmena) {
        TFiltr f;
        zmena(f);
        return f;
    };
    const struct {
        const char* popis;
        TFiltr filtr;
        const char* text;
        const char* parametry;
    } pripady[] = {
        {"nothing", TFiltr{}, "", ""},
        {"number upper-cased", filtr([](TFiltr& f) { f.Cislo = QStringLiteral("fv26'"); }),
         "CISLO_OBJCT_UDENI .= :FltCislo", "FltCislo=FV26'"},
        {"account on either side", filtr([](TFiltr& f) { f.Ucet = QStringLiteral("311"); }),
         "(UCET_MD_UDENI .= :FltUcet OR UCET_DAL_UDENI .= :FltUcet)", "FltUcet=311"},
        {"text contained", filtr([](TFiltr& f) { f.Text = QStringLiteral("nájem\" or 1=1"); }),
         "Upper(TEXT_UDENI) .=. :FltText", "FltText=NÁJEM\" OR 1=1"},
        {"both amounts in Czech", filtr([](TFiltr& f) { f.CastkaOd = QStringLiteral("1 000,50"), f.CastkaDo = QStringLiteral("2000.5"); }),
         "CASTKA_UDENI BETWEEN :FltCastkaOd AND :FltCastkaDo", "FltCastkaOd=1000,5 FltCastkaDo=2000,5"},
        {"from only", filtr([](TFiltr& f) { f.CastkaOd = QStringLiteral("-12,5"); }), "CASTKA_UDENI >= :FltCastkaOd",
         "FltCastkaOd=-12,5"},
        {"to only", filtr([](TFiltr& f) { f.CastkaDo = QStringLiteral("7"); }), "CASTKA_UDENI <= :FltCastkaDo",
         "FltCastkaDo=7"},
        {"one day", filtr([](TFiltr& f) { f.DatumOd = f.DatumDo = QDate(2026, 3, 31); }),
         "DATUM_UCTO_UDENI >= :FltDatumOd and DATUM_UCTO_UDENI < :FltDatumDo",
         "FltDatumOd=2026-03-31 FltDatumDo=2026-04-01"},
        {"centres", filtr([](TFiltr& f) { f.StredMd = QStringLiteral("S1"), f.StredDal = QStringLiteral("S2"); }),
         "STRED_MD_UDENI = :FltStredMd and STRED_DAL_UDENI = :FltStredDal", "FltStredMd=S1 FltStredDal=S2"},
        {"number and account",
         filtr([](TFiltr& f) { f.Cislo = QStringLiteral("A"), f.Ucet = QStringLiteral("5"); }),
         "CISLO_OBJCT_UDENI .= :FltCislo and (UCET_MD_UDENI .= :FltUcet OR UCET_DAL_UDENI .= :FltUcet)",
         "FltCislo=A FltUcet=5"},
    };
    for (const auto& p : pripady) {
        const KUcetniDenik::TPodminka v = KUcetniDenik::SestavFiltr(p.filtr);
        EXPECT_EQ(v.Text, QLatin1String(p.text)) << p.popis;
        EXPECT_EQ(Parametry(v.Parametry), QString::fromUtf8(p.parametry)) << p.popis;
        EXPECT_TRUE(v.Chyba.isEmpty()) << p.popis;
    }
    for (const char* spatna : {"12,3,4", "abc", "1e5", "10 Kč"}) {
        TFiltr f;
        f.Ucet = QStringLiteral("3");
        f.CastkaDo = QLatin1String(spatna);
        const KUcetniDenik::TPodminka v = KUcetniDenik::SestavFiltr(f);
        EXPECT_EQ(v.Chyba, u'"' + QLatin1String(spatna) + QStringLiteral("\" není platná částka!")) << spatna;
        EXPECT_TRUE(v.Text.isEmpty()) << spatna;
    }
}

TEST(UcetniDenik, TheAccountsLengthDecidesAnExactOrAPrefixComparison)
{
    const struct {
        const char* ucet;
        const char* operace;
        const char* titulek;
    } pripady[] = {
        {"", nullptr, "Deník pro všechny účty"},          {"-", nullptr, "Deník pro všechny účty"},
        {"3", ".= :Ucet", "Deník pro třídu 3"},           {"31", ".= :Ucet", "Deník pro skupinu 31"},
        {"311", ".= :Ucet", "Deník pro účet 311"},        {"311-001", "= :Ucet", "Deník pro účet 311-001"},
    };
    for (const auto& p : pripady) {
        TNastaveni n;
        n.Ucet = QLatin1String(p.ucet);
        n.ObdobiOd = 202601;
        n.ObdobiDo = 202612;
        const KUcetniDenik::TDotaz d = KUcetniDenik::SestavDotaz(n);
        if (p.operace) {
            EXPECT_TRUE(d.Sql.contains(QStringLiteral("UCET_MD_UDENI ") + QLatin1String(p.operace))) << p.ucet;
            EXPECT_TRUE(d.Sql.contains(QStringLiteral("UCET_DAL_UDENI ") + QLatin1String(p.operace))) << p.ucet;
        } else {
            EXPECT_FALSE(d.Sql.contains(QStringLiteral("UCET_MD_UDENI"))) << p.ucet;
        }
        EXPECT_FALSE(d.Sql.contains(QLatin1String("311"))) << "the account is bound, not written: " << p.ucet;
        EXPECT_EQ(KUcetniDenik::TitulekZalozky(n, QString()), QString::fromUtf8(p.titulek));
    }
    TNastaveni ucet;
    ucet.Ucet = QStringLiteral("311-001");
    EXPECT_EQ(KUcetniDenik::NadpisTisku(ucet, true, QString(), QStringLiteral("Odběratelé"), QStringLiteral("Leden 2026"),
                                        QStringLiteral("Březen 2026")),
              QStringLiteral("Účetní deník pro účet 311-001 \"Odběratelé\"\r\nv období od Leden 2026 do Březen 2026"));
    ucet.Ucet = QStringLiteral("31");
    EXPECT_EQ(KUcetniDenik::NadpisTisku(ucet, false, QString(), QString(), QStringLiteral("Leden 2026"),
                                        QStringLiteral("Leden 2026")),
              QStringLiteral("Účetní deník 31\r\nv období od Leden 2026 do Leden 2026"));
    TNastaveni usek;
    usek.Ucet = QStringLiteral("5");
    usek.Usek = QStringLiteral("U1");
    EXPECT_TRUE(KUcetniDenik::SestavDotaz(usek).Sql.contains(QStringLiteral("USEK_STRED = :Usek")));
    TNastaveni doklad;
    doklad.Rezim = TRezim::Doklad;
    doklad.Doklad = QStringLiteral("FV\"1");
    EXPECT_EQ(Parametry(KUcetniDenik::SestavDotaz(doklad).Parametry), QStringLiteral("Doklad=FV\"1"));
}

} // namespace

namespace {

class FramUcetniDenikTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        denik.reset();
        obraz.reset();
        ProhlizeceTest::TearDown();
    }
    // One entry of the journal; its id.
    static QString Zaznam(const QString& text, const QString& cislo, double castka, const QString& den,
                          const QString& md, const QString& dal, const QString& stredMd = QString(),
                          const QString& stredDal = QString(), int obdobi = 202603)
    {
        return Hodnota("INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                       "STRED_MD_UDENI, UCET_DAL_UDENI, STRED_DAL_UDENI, IDI_DUCOB_UDENI) "
                       "VALUES ($1, $2, $3, $4::date, $5, nullif($6, ''), $7, nullif($8, ''), $9) RETURNING ID_UDENI",
                       {text, cislo, castka, den, md, stredMd, dal, stredDal, obdobi});
    }
    TFrameUcetniDenik& Denik()
    {
        denik = std::make_unique<TFrameUcetniDenik>();
        denik->SetTitulekZalozky(false);
        denik->SetObdobiOd(202601);
        denik->SetObdobiDo(202612);
        return *denik;
    }
    QStringList Texty() const
    {
        QStringList t;
        TKWQuery& q = *denik->QueDenik();
        for (q.First(); !q.Eof(); q.Next())
            t << q.FieldByName(QStringLiteral("TEXT_UDENI"))->AsString();
        t.sort();
        return t;
    }

    std::unique_ptr<TFrameUcetniDenik> denik;
    std::unique_ptr<TFrameUDenikObj> obraz;
};

TEST_F(FramUcetniDenikTest, AnAccountPrefixMatchesEitherSideAndAFullAnalyticAccountExactly)
{
    const QString t = test::UniqueName("DEN");
    Zaznam(t + QStringLiteral(" tržba"), QStringLiteral("FV1"), 1210, QStringLiteral("2026-03-05"),
           QStringLiteral("311-001"), QStringLiteral("602-000"));
    Zaznam(t + QStringLiteral(" úhrada"), QStringLiteral("BV1"), 1210, QStringLiteral("2026-03-20"),
           QStringLiteral("221-000"), QStringLiteral("311-001"));
    Zaznam(t + QStringLiteral(" jiná pohledávka"), QStringLiteral("FV2"), 50, QStringLiteral("2026-03-21"),
           QStringLiteral("311-002"), QStringLiteral("602-000"));
    Zaznam(t + QStringLiteral(" loni"), QStringLiteral("FV0"), 70, QStringLiteral("2025-12-21"),
           QStringLiteral("311-001"), QStringLiteral("602-000"), QString(), QString(), 202512);
    TFrameUcetniDenik& d = Denik();
    d.EdFTextObs()->setText(t);
    const struct {
        const char* ucet;
        int pocet;
    } pripady[] = {{"-", 3}, {"3", 3}, {"31", 3}, {"311", 3}, {"311-001", 2}, {"311-00", 3}, {"6", 2}, {"5", 0}};
    for (const auto& p : pripady) {
        d.SetUcet(QLatin1String(p.ucet));
        d.NactiDenik();
        EXPECT_EQ(d.QueDenik()->RecordCount(), p.pocet) << p.ucet;
    }
    // Nothing changed: no reading.
    const int nacteni = d.PocetNacteni();
    d.Obnov();
    d.Obnov();
    EXPECT_EQ(d.PocetNacteni(), nacteni);
    d.SetUcet(QStringLiteral("311-001"));
    d.Obnov();
    EXPECT_EQ(d.PocetNacteni(), nacteni + 1);
}

TEST_F(FramUcetniDenikTest, ASectionAndACentreNeverApplyTogether)
{
    const QString t = test::UniqueName("USK");
    Pg(QStringLiteral("INSERT INTO TUSEKY (IDS_USEKY, NAZEV_USEKY) VALUES ('U9', 'Výroba') ON CONFLICT DO NOTHING;"
                      "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, USEK_STRED) VALUES ('S91', 'Dílna', 'U9'), "
                      "('S92', 'Kancelář', NULL) ON CONFLICT (IDS_STRED) DO UPDATE SET USEK_STRED = EXCLUDED.USEK_STRED"));
    Zaznam(t + QStringLiteral(" materiál"), QStringLiteral("PR1"), 300, QStringLiteral("2026-03-05"),
           QStringLiteral("501-000"), QStringLiteral("112-000"), QStringLiteral("S91"), QStringLiteral("S92"));
    Zaznam(t + QStringLiteral(" kancelář"), QStringLiteral("PR2"), 100, QStringLiteral("2026-03-05"),
           QStringLiteral("501-000"), QStringLiteral("112-000"), QStringLiteral("S92"), QStringLiteral("S92"));
    TFrameUcetniDenik& d = Denik();
    d.EdFTextObs()->setText(t);
    d.SetUsek(QStringLiteral("U9"));
    d.SetUcet(QStringLiteral("-"));
    d.NactiDenik();
    EXPECT_EQ(Texty(), QStringList{t + QStringLiteral(" materiál")});
    d.SetStredisko(QStringLiteral("S92"));
    EXPECT_TRUE(d.Usek().isEmpty());
    d.NactiDenik();
    EXPECT_EQ(Texty(), (QStringList{t + QStringLiteral(" kancelář"), t + QStringLiteral(" materiál")}));
    d.SetUsek(QStringLiteral("U9"));
    EXPECT_TRUE(d.Stredisko().isEmpty());
}

TEST_F(FramUcetniDenikTest, ABadAmountIsRefusedInCzechAndADoubleClickedDayFilters)
{
    const QString t = test::UniqueName("FLT");
    Zaznam(t + QStringLiteral(" a"), QStringLiteral("FV1"), 1210, QStringLiteral("2026-03-05"), QStringLiteral("311-001"),
           QStringLiteral("602-000"));
    Zaznam(t + QStringLiteral(" b"), QStringLiteral("FV2"), 99.5, QStringLiteral("2026-03-06"), QStringLiteral("311-001"),
           QStringLiteral("602-000"));
    TFrameUcetniDenik& d = Denik();
    d.SetUcet(QStringLiteral("311"));
    d.EdFTextObs()->setText(t);
    d.NactiDenik();
    ASSERT_EQ(d.QueDenik()->RecordCount(), 2);

    d.EdFCastkaOd()->setText(QStringLiteral("12,x"));
    EXPECT_FALSE(d.Filtruj());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("\"12,x\" není platná částka!")});
    EXPECT_EQ(d.QueDenik()->RecordCount(), 2);
    VymazZpravy();
    // A single from-amount is looked for exactly.
    d.EdFCastkaOd()->setText(QStringLiteral("99,50"));
    d.EdFCastkaOd()->setModified(true);
    Q_EMIT d.EdFCastkaOd()->editingFinished();
    EXPECT_EQ(d.EdFCastkaDo()->text(), QStringLiteral("99,50"));
    EXPECT_EQ(Texty(), QStringList{t + QStringLiteral(" b")});

    d.VycistiFiltr();
    d.EdFTextObs()->setText(t);
    ASSERT_TRUE(d.Filtruj());
    ASSERT_EQ(d.QueDenik()->RecordCount(), 2);
    d.QueDenik()->First();
    const int sloupec = d.Grid()->ColumnByFieldName(QStringLiteral("DATUM_UCTO_UDENI"));
    ASSERT_GE(sloupec, 0);
    d.Grid()->setCurrentIndex(d.Grid()->model()->index(0, sloupec));
    const QString den = d.QueDenik()->FieldByName(QStringLiteral("TEXT_UDENI"))->AsString();
    d.DblClick();
    EXPECT_EQ(Texty(), QStringList{den});
    EXPECT_EQ(d.DtPickOd()->Date(), d.DtPickDo()->Date());

    // Cleared filters switch filtering off: every entry of the account is back.
    d.VycistiFiltr();
    EXPECT_GE(d.QueDenik()->RecordCount(), 2);
    EXPECT_TRUE(d.DtPickOd()->JeNeurceno());
}

TEST_F(FramUcetniDenikTest, TheDocumentModeHidesWhatTheDocumentShowsAlready)
{
    const QString cislo = test::UniqueName("DOK");
    Zaznam(QStringLiteral("Řádek"), cislo, 10, QStringLiteral("2026-03-05"), QStringLiteral("311-001"),
           QStringLiteral("602-000"));
    TFrameUcetniDenik& d = Denik();
    d.SetDoklad(cislo);
    d.NactiDenik();
    EXPECT_EQ(d.QueDenik()->RecordCount(), 1);
    EXPECT_FALSE(d.Akce(QStringLiteral("KXItemViewDokl"))->isVisible());
    for (const char* pole : {"CISLO_OBJCT_UDENI", "DATUM_UCTO_UDENI", "NAZEV_OBJCT", "NAZEV_ACTOR_UDENI"})
        EXPECT_FALSE(d.QueDenik()->FieldByName(QLatin1String(pole))->Visible()) << pole;
    EXPECT_TRUE(d.QueDenik()->FieldByName(QStringLiteral("TEXT_UDENI"))->Visible());
    EXPECT_EQ(d.NadpisTisku(), QStringLiteral("Účetní deník pro doklad ") + cislo);
}

// A layout of the grid measures its columns on the rows: a load lays it out
// once, with the columns of the journal only, not once per column hidden.
TEST_F(FramUcetniDenikTest, ALoadLaysTheGridOutOnceWithTheJournalsColumns)
{
    Zaznam(QStringLiteral("Řádek"), test::UniqueName("DOK"), 10, QStringLiteral("2026-03-05"),
           QStringLiteral("311-001"), QStringLiteral("602-000"));
    TFrameUcetniDenik& d = Denik();
    QSignalSpy rozvrzeni(d.Grid()->model(), &QAbstractItemModel::modelReset);
    d.SetUcet(QStringLiteral("311"));
    d.NactiDenik();
    EXPECT_EQ(rozvrzeni.count(), 1);
    const QStringList sloupce = d.Grid()->VsechnySloupce();
    for (const char* pole : {"TEXT_UDENI", "CASTKA_UDENI", "UCET_MD_UDENI", "NAZEV_OBJCT"})
        EXPECT_TRUE(sloupce.contains(QLatin1String(pole))) << pole << " " << sloupce.join(u' ').toStdString();
    // The document's own columns come along in the statement, not in the grid.
    EXPECT_FALSE(sloupce.contains(QStringLiteral("CISLO_OBJCT"))) << sloupce.join(u' ').toStdString();
    // The same statement for another account: new rows under the same
    // columns, from the first entry; an entry without linked objects does
    // not ask for them.
    const QString t = test::UniqueName("PRV");
    for (const char* text : {"A", "B"})
        Zaznam(t + QLatin1String(text), test::UniqueName("DOK"), 20, QStringLiteral("2026-03-06"),
               QStringLiteral("788-913"), QStringLiteral("395-000"));
    d.QueDenik()->Last();
    d.SetUcet(QStringLiteral("788"));
    d.NactiDenik();
    EXPECT_EQ(rozvrzeni.count(), 1);
    EXPECT_EQ(d.Grid()->model()->rowCount(), 2);
    EXPECT_EQ(d.QueDenik()->FieldByName(QStringLiteral("TEXT_UDENI"))->AsString(), t + QStringLiteral("A"));
    EXPECT_EQ(d.Grid()->currentIndex().row(), 0);
    EXPECT_FALSE(d.QueSouvObj()->Active());
    // Another kind of account is another statement: the list opens anew.
    d.SetUcet(QStringLiteral("788-913"));
    d.NactiDenik();
    EXPECT_GT(rozvrzeni.count(), 1);
    EXPECT_EQ(d.QueDenik()->RecordCount(), 2);
}

// The document's partner and the mark of linked objects come with each
// entry: entries of no, one and two linked objects, the mark following the
// links as they are removed or moved to another entry.
TEST_F(FramUcetniDenikTest, AnEntryShowsItsPartnerAndWhetherObjectsAreLinkedToIt)
{
    const QString partner = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Partner zápisu"));
    const QString doklad = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Doklad zápisu"));
    const QString a = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Propojený A"));
    const QString b = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Propojený B"));
    const QString cislo = test::UniqueName("PAR");
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = '%1', ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %3")
           .arg(cislo, partner, doklad));
    const QString t = test::UniqueName("SOU");
    QStringList zaznamy;
    for (const char* n : {"0", "1", "2"})
        zaznamy << Zaznam(t + QLatin1String(n), cislo, 10, QStringLiteral("2026-03-05"), QStringLiteral("311-001"),
                          QStringLiteral("602-000"));
    Zaznam(t + QStringLiteral("bez dokladu"), test::UniqueName("NIC"), 10, QStringLiteral("2026-03-05"),
           QStringLiteral("311-001"), QStringLiteral("602-000"));
    Pg(QStringLiteral("INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) VALUES (%1, %3), (%2, %3), (%2, %4)")
           .arg(zaznamy[1], zaznamy[2], a, b));
    const auto radky = [&] {
        TFrameUcetniDenik& d = Denik();
        d.EdFTextObs()->setText(t);
        d.SetUcet(QStringLiteral("311-001"));
        d.NactiDenik();
        QStringList r;
        TKWQuery& q = *d.QueDenik();
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("TEXT_UDENI"))->AsString().mid(t.size()) + u' '
                     + q.FieldByName(QStringLiteral("NAZEV_ACTOR_UDENI"))->DisplayText() + u' '
                     + (q.FieldByName(QStringLiteral("SOUVISI_UDENI"))->AsBoolean() ? u'+' : u'-') + u' '
                     + QString::number(d.QueSouvObj()->Active() ? d.QueSouvObj()->RecordCount() : 0);
        return r;
    };
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("0 Partner zápisu - 0"), QStringLiteral("1 Partner zápisu + 1"),
                                    QStringLiteral("2 Partner zápisu + 2"), QStringLiteral("bez dokladu  - 0")}));
    Pg(QStringLiteral("DELETE FROM TUDENO WHERE ID_UDENI_UDENO = %1 AND ID_OBJCT_UDENO = %2").arg(zaznamy[2], a));
    Pg(QStringLiteral("DELETE FROM TUDENO WHERE ID_UDENI_UDENO = %1").arg(zaznamy[1]));
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("0 Partner zápisu - 0"), QStringLiteral("1 Partner zápisu - 0"),
                                    QStringLiteral("2 Partner zápisu + 1"), QStringLiteral("bez dokladu  - 0")}));
    Pg(QStringLiteral("UPDATE TUDENO SET ID_UDENI_UDENO = %1 WHERE ID_UDENI_UDENO = %2").arg(zaznamy[0], zaznamy[2]));
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("0 Partner zápisu + 1"), QStringLiteral("1 Partner zápisu - 0"),
                                    QStringLiteral("2 Partner zápisu - 0"), QStringLiteral("bez dokladu  - 0")}));
}

TEST_F(FramUcetniDenikTest, ALinkOfTheCurrentEntryIsRemovedAfterTheQuestion)
{
    const QString cislo = test::UniqueName("PRP");
    const QString zaznam = Zaznam(QStringLiteral("Propojený"), cislo, 10, QStringLiteral("2026-03-05"),
                                  QStringLiteral("311-001"), QStringLiteral("602-000"));
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Propojený partner"));
    Pg(QStringLiteral("INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) VALUES (%1, %2)").arg(zaznam, objekt));
    TFrameUcetniDenik& d = Denik();
    d.SetDoklad(cislo);
    d.NactiDenik();
    ASSERT_EQ(d.QueSouvObj()->RecordCount(), 1);
    EXPECT_EQ(d.QueSouvObj()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Propojený partner"));
    EXPECT_TRUE(d.Akce(QStringLiteral("ActDelPropoj"))->isEnabled());
    EXPECT_FALSE(d.Akce(QStringLiteral("ActVyhledavac"))->isEnabled());
    dialog->Odpovedi = {mrNo};
    d.SmazPropojeni();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENO WHERE ID_UDENI_UDENO = $1", {zaznam.toLongLong()}), QStringLiteral("1"));
    dialog->Odpovedi = {mrYes};
    d.SmazPropojeni();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUDENO WHERE ID_UDENI_UDENO = $1", {zaznam.toLongLong()}), QStringLiteral("0"));
    EXPECT_TRUE(d.QueSouvObj()->IsEmpty());
    EXPECT_FALSE(d.Akce(QStringLiteral("ActDelPropoj"))->isEnabled());
}

TEST_F(FramUcetniDenikTest, AnObjectsJournalShowsAnEntryOnItsDebitAndItsCreditAccount)
{
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Partner deníku"));
    const QString z1 = Zaznam(QStringLiteral("Tržba"), QStringLiteral("FV1"), 1210, QStringLiteral("2026-03-05"),
                              QStringLiteral("311-001"), QStringLiteral("602-000"));
    const QString z2 = Zaznam(QStringLiteral("Úhrada"), QStringLiteral("BV1"), 1000, QStringLiteral("2026-03-20"),
                              QStringLiteral("221-000"), QStringLiteral("311-001"));
    Pg(QStringLiteral("INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) VALUES (%1, %3), (%2, %3)").arg(z1, z2, objekt));
    obraz = std::make_unique<TFrameUDenikObj>();
    TKDatObjekt bez;
    obraz->SetObjekt(&bez);
    EXPECT_FALSE(obraz->QueMaster()->Active());
    EXPECT_EQ(obraz->LblDetail()->text(), QStringLiteral("Detailní výpis pro účet <není účet>"));

    TKDatObjekt o;
    o.SetIdObjektu(objekt);
    obraz->SetObjekt(&o);
    TKWQuery& m = *obraz->QueMaster();
    QStringList ucty;
    for (m.First(); !m.Eof(); m.Next())
        ucty << m.FieldByName(QStringLiteral("UCET"))->AsString() + u' '
                    + CurrToStr(m.FieldByName(QStringLiteral("CASTKA_MD"))->AsCurrency()) + u' '
                    + CurrToStr(m.FieldByName(QStringLiteral("CASTKA_DAL"))->AsCurrency());
    EXPECT_EQ(ucty, (QStringList{QStringLiteral("221-000 1000 0"), QStringLiteral("311-001 1210 1000"),
                                 QStringLiteral("602-000 0 1210")}));
    m.First();
    m.Next();
    EXPECT_EQ(obraz->LblDetail()->text(), QStringLiteral("Detailní výpis pro účet 311-001"));
    EXPECT_EQ(obraz->QueDetail()->RecordCount(), 2);

    // A stored choice of "Od" comes back with its periods, the combos enabled
    // (the entries' period, whatever the working date's is).
    obraz->ComboOd()->SetRok(2026);
    obraz->ComboDo()->SetRok(2026);
    TKIniFile ini;
    ini.WriteInteger(QStringLiteral("TFrameUDenikObj"), QStringLiteral("IdiDucobOd"), 202603);
    ini.WriteInteger(QStringLiteral("TFrameUDenikObj"), QStringLiteral("IdiDucobDo"), 202603);
    ini.WriteInteger(QStringLiteral("TFrameUDenikObj"), QStringLiteral("RBFiltrIndex"), 4);
    obraz->NactiFormProperty(&ini);
    EXPECT_EQ(obraz->Rozsah(), 4);
    EXPECT_TRUE(obraz->ComboOd()->isEnabled());
    EXPECT_EQ(obraz->IdiDucobOd(), 202603);
    EXPECT_EQ(obraz->IdiDucobDo(), 202603);
    EXPECT_EQ(obraz->QueMaster()->RecordCount(), 3);
    TKIniFile ulozene;
    obraz->UlozFormProperty(&ulozene);
    EXPECT_EQ(ulozene.ReadInteger(QStringLiteral("TFrameUDenikObj"), QStringLiteral("RBFiltrIndex"), 0), 4);

    // A month without entries gives none.
    obraz->ComboOd()->SetObdobi(202601);
    obraz->ComboDo()->SetObdobi(202601);
    obraz->ZvolRozsah(4);
    EXPECT_TRUE(obraz->QueMaster()->IsEmpty());
    EXPECT_EQ(obraz->LblDetail()->text(), QStringLiteral("Detailní výpis pro účet <není účet>"));
}

TEST_F(FramUcetniDenikTest, TheViewersAccountingImageIsTheObjectsJournalInAModalWindow)
{
    RegistrujUcetnictvi();
    ASSERT_TRUE(TRegistryShellu::Current().ZobrazUcetniObraz);
    TKDatObjekt o;
    o.Stabilizuj(NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Obraz partnera")), QString(), true);
    runner->Odpovez(mrCancel);
    TRegistryShellu::Current().ZobrazUcetniObraz(nullptr, o);
    ASSERT_EQ(runner->Spustena().size(), 1);
    EXPECT_TRUE(runner->Spustena().first().startsWith(QStringLiteral("Účetní obraz ")));
    EXPECT_TRUE(runner->Spustena().first().endsWith(QStringLiteral(" \"Obraz partnera\"")))
        << runner->Spustena().first().toStdString();
}

} // namespace
