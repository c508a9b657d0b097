// What the agenda module windows decide without their widgets, over the
// demonstration branch: the roots of their folder trees, the calendar's
// class condition run on the server, the stored reports printed through
// the report query, the two depreciation runs and the drop of a notice on
// another user's tasks.
#include "app/assets/FrmCfgMajetKoefSkupin.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "app/shell/modules/KAgendaModuly.h"
#include "app/shell/modules/KKalendarUkoly.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"

#include <QCheckBox>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString Druhy(const TKFolderTypes& koreny)
{
    QStringList druhy;
    for (int i = 0; i < PocetDruhuUzlu; ++i)
        if (koreny.test(i))
            druhy << QString::number(i);
    return druhy.join(u',');
}

} // namespace

TEST(KAgendaModulyKoreny, EachModuleTakesItsFixedRootsAndTheSwitchedOnes)
{
    struct TPripad {
        const char* modul;
        QHash<QString, bool> nastaveni;
        const char* koreny;
    };
    const TPripad pripady[] = {
        {"DKL", {}, "2,5,20,23,24,25,26,27,28"},
        {"DKL", {{"NODE_SKLADY", false}}, "2,5,20,23,24,26,27,28"},
        {"DKL", {{"NODE_ALL_DOKL", false}, {"NODE_POKLADNY", false}, {"NODE_BAN_UCTY", false}}, "2,5,20,23,25,28"},
        {"PRJ", {}, "2,4,5,6,13,14,17,19,20,22,23,28"},
        {"PRJ",
         {{"NODE_INBOX", false}, {"NODE_KOMUNIKACE", false}, {"NODE_PROJEKTY", false}, {"NODE_KONTAKTY", false},
          {"NODE_KALENDAR", false}, {"NODE_DOKUMENTY", false}, {"NODE_PRODUKTY", false}, {"NODE_DOKLADY", false},
          {"NODE_DENIK", false}},
         "2,4,14"},
        {"PRJ", {{"NODE_OBCH_PRIPADY", true}, {"NODE_UKOLY", true}, {"NODE_ARCHIV", true}},
         "2,4,5,6,13,14,16,17,18,19,20,22,23,28,30"},
        {"KON", {}, "2,5,13,14,15,20,28"},
        {"MAJ", {}, "2,5,16,20,24,28"},
        {"PRO", {}, "2,5,20,22,28"},
        // The calendar has no folder tree; the settings of another
        // module's keys change nothing.
        {"KAL", {{"NODE_SKLADY", true}}, ""},
        {"MAJ", {{"NODE_SKLADY", false}}, "2,5,16,20,24,28"},
    };
    for (const TPripad& p : pripady) {
        QStringList ctene;
        const TKFolderTypes koreny =
            KoreneModulu(QString::fromLatin1(p.modul), [&](const QString& sekce, const QString& klic, bool vychozi) {
                ctene << sekce + u'/' + klic;
                return p.nastaveni.value(klic, vychozi);
            });
        EXPECT_EQ(Druhy(koreny), QString::fromLatin1(p.koreny)) << p.modul;
        EXPECT_EQ(ctene.size(), qsizetype(PrepinaneKoreneModulu(QString::fromLatin1(p.modul)).size())) << p.modul;
        for (const QString& c : ctene)
            EXPECT_TRUE(c.startsWith(QLatin1String("TREE/NODE_"))) << c.toStdString();
    }
}

TEST(KAgendaModulyKoreny, TheAllDocumentsPathGivesWayOnlyWhenItsRootIsGone)
{
    TKFolderTypes sVsemi, bezVsech;
    sVsemi.set(23).set(24).set(25);
    bezVsech.set(23).set(25);
    EXPECT_EQ(CestaUzluVsechDokladu(), "24:418");
    EXPECT_EQ(NahradniCestaDokladu("24:418", bezVsech, "907"), "23:907");
    EXPECT_EQ(NahradniCestaDokladu("24:418", sVsemi, "907"), "");
    // Any other selection stays, also one under the all-documents node.
    EXPECT_EQ(NahradniCestaDokladu("25:*/3:1200", bezVsech, "907"), "");
    EXPECT_EQ(NahradniCestaDokladu("24:418/3:77", bezVsech, "907"), "");
}

TEST(KAgendaModulyTisky, TheLiabilitiesAreForAccountingAdministratorsAlone)
{
    QStringList jenSpravci, vsichni;
    for (const char* modul : {"KON", "MAJ", "PRO"})
        for (const TKTiskModulu& t : TiskyModulu(QString::fromLatin1(modul)))
            (t.JenSpravceUctu ? jenSpravci : vsichni) << QString::fromUtf8(t.Nazev);
    EXPECT_EQ(jenSpravci, (QStringList{"Kniha závazků", "ZP dle pásem splatnosti/Souhrny",
                                       "ZP dle pásem splatnosti/Závazky - rozpis"}));
    EXPECT_TRUE(vsichni.contains("Kniha pohledávek"));
    EXPECT_TRUE(vsichni.contains("ZP dle pásem splatnosti/Pohledávky - rozpis"));
    EXPECT_TRUE(TiskyModulu("DKL").empty());
}

TEST(KAgendaModulyOdpisy, TheRunsAreTheServerTextsOfTheChoice)
{
    EXPECT_EQ(PrikazUcetnichOdpisu(u'R'), "Call Majet_Odpis_Ucet_Gen_Plan_Vse(IdAkUcObd,\"R\")");
    EXPECT_EQ(PrikazUcetnichOdpisu(u'E'), "Call Majet_Odpis_Ucet_Gen_Plan_Vse(IdAkUcObd,\"E\")");
    EXPECT_EQ(VyrazDanovychOdpisu(u'R'), "SET :RESULT = Majet_Odpis_Danovy_Pocitej_Vse(IdAkUcObd,\"R\")");
    EXPECT_EQ(ZpravaDanovychOdpisu("Účetní období 2026", Currency::FromInteger(1234567), "CZK"),
              "Celková částka daňových odpisů za období Účetní období 2026: 1 234 567,00 CZK");
}

class AgendyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Pg(QStringLiteral("DELETE FROM TMAJOD; DELETE FROM TMAJET; UPDATE TUCOBD SET UZAVRENO_UCOBD = false; "
                          "UPDATE TMAJKS SET SAZBA_PRVNI_MAJKS = 11 WHERE SKUPINA_MAJKS = 2"));
    }

    // The assets below are of the test data's year: the runs work in its
    // accounting period whatever today's is.
    void Prihlas(const QString& login)
    {
        ProhlizeceTest::Prihlas(login);
        Session().ProvedSQL(QStringLiteral("SET IdAkUcObd = 2026"));
    }

    static QString IdUzivatele(const char* login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = $1", {QString::fromLatin1(login)});
    }
    // An asset put to use on the day: price, tax group and method, life in months.
    static QString Majetek(const QString& nazev, const char* zarazeno, int cena, int skupina, char zpusob, int mesicu)
    {
        const QString id = NovyObjekt(QStringLiteral("OBPRMJ"), nazev);
        // The asset's row came with the object; the test fills it.
        Pg(QStringLiteral("UPDATE TMAJET SET INV_CISLO_MAJET = 'INV-%1', DAT_ZARAZENI_MAJET = '%2', "
                          "VSTUPNI_CENA_MAJET = %3, SKUPINA_MAJET = %4, ZPUSOB_DAN_MAJET = '%5', DOBA_UCET_MES_MAJET = %6 "
                          "WHERE ID_MAJET = %1")
               .arg(id, QLatin1String(zarazeno))
               .arg(cena)
               .arg(skupina)
               .arg(QChar::fromLatin1(zpusob))
               .arg(mesicu));
        return id;
    }
    // The plan's rows of the kind as "asset period: amount (left)".
    static QString Plan(char druh)
    {
        return Hodnota("SELECT string_agg(o.NAZEV_OBJCT || ' ' || p.IDI_UCOBD_MAJOD || ': ' || p.ODPIS_MAJOD || ' ('"
                       " || p.ZUSTATEK_MAJOD || ')', '; ' ORDER BY o.NAZEV_OBJCT, p.IDI_UCOBD_MAJOD) FROM TMAJOD p "
                       "JOIN TOBJCT o ON o.ID_OBJCT = p.ID_MAJET_MAJOD WHERE p.DRUH_MAJOD = $1",
                       {QString(QChar::fromLatin1(druh))});
    }
};

TEST_F(AgendyTest, TheCalendarConditionLeavesOutTheUncheckedClassesOnTheServer)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    EXPECT_EQ(PodminkaVyloucenychTrid({}), "");
    const QString podminka = PodminkaVyloucenychTrid({"OBPCTS", "OBDODDPR"});
    EXPECT_EQ(podminka, "TRIDA_OBJCT<>\"OBPCTS\" and TRIDA_OBJCT<>\"OBDODDPR\"");
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TOBJCT WHERE ") + podminka +
                                  QStringLiteral(")")),
              Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT NOT IN ('OBPCTS', 'OBDODDPR')").toInt());
}

TEST_F(AgendyTest, TheDepreciationRunsPlanEveryAssetOfThePeriod)
{
    Majetek(QStringLiteral("A Soustruh"), "2026-03-15", 120000, 2, 'R', 60);
    Majetek(QStringLiteral("B Notebook"), "2026-01-10", 90000, 1, 'Z', 36);
    // Put to use in the last month: the accounting plan starts next period.
    Majetek(QStringLiteral("C Regál"), "2026-12-05", 60000, 2, 'R', 120);
    // Put to use after the period: nothing yet.
    Majetek(QStringLiteral("D Vozík"), "2027-02-01", 50000, 1, 'R', 36);
    Prihlas(QStringLiteral("DEMOUCETNI"));
    GenerujUcetniOdpisy(Session(), u'R');
    // From the month after putting to use: 9 and 11 months of 2026.
    EXPECT_EQ(Plan('U'), "A Soustruh 2026: 18000.00 (102000.00); B Notebook 2026: 27500.00 (62500.00)");
    EXPECT_EQ(PocitejDanoveOdpisy(Session(), u'R'), Currency::FromInteger(13200 + 30000 + 6600));
    EXPECT_EQ(Plan('D'), "A Soustruh 2026: 13200.00 (106800.00); B Notebook 2026: 30000.00 (60000.00); "
                         "C Regál 2026: 6600.00 (53400.00)");

    // The next period continues: the second year's rate, the accelerated
    // twice the rest over (coefficient - 1).
    Session().ProvedSQL(QStringLiteral("SET IdAkUcObd = 2027"));
    EXPECT_EQ(PocitejDanoveOdpisy(Session(), u'R'), Currency::FromInteger(26700 + 40000 + 13350 + 10000));
    EXPECT_TRUE(Plan('D').contains("B Notebook 2027: 40000.00 (20000.00)")) << Plan('D').toStdString();

    // E keeps each row's coefficient; R takes the group's present one and
    // drops the later periods' rows.
    Session().ProvedSQL(QStringLiteral("SET IdAkUcObd = 2026"));
    Pg(QStringLiteral("UPDATE TMAJKS SET SAZBA_PRVNI_MAJKS = 20 WHERE SKUPINA_MAJKS = 2"));
    EXPECT_EQ(PocitejDanoveOdpisy(Session(), u'E'), Currency::FromInteger(13200 + 30000 + 6600));
    EXPECT_TRUE(Plan('D').contains("2027")) << Plan('D').toStdString();
    EXPECT_EQ(PocitejDanoveOdpisy(Session(), u'R'), Currency::FromInteger(24000 + 30000 + 12000));
    EXPECT_FALSE(Plan('D').contains("2027")) << Plan('D').toStdString();
    // E fills a row that is missing.
    Pg(QStringLiteral("DELETE FROM TMAJOD WHERE DRUH_MAJOD = 'U' AND ID_MAJET_MAJOD = (SELECT ID_OBJCT FROM TOBJCT "
                      "WHERE NAZEV_OBJCT = 'B Notebook')"));
    GenerujUcetniOdpisy(Session(), u'E');
    EXPECT_EQ(Plan('U'), "A Soustruh 2026: 18000.00 (102000.00); B Notebook 2026: 27500.00 (62500.00)");
}

TEST_F(AgendyTest, TheServerRefusesTheRunsToOthersAndInAClosedPeriod)
{
    Majetek(QStringLiteral("A Soustruh"), "2026-03-15", 120000, 2, 'R', 60);
    struct TPripad {
        const char* login;
        const char* uzavrit;
        const char* zprava;
    };
    const TPripad pripady[] = {
        {"DEMOOBCHODNIK", "false", "Odpisy smí generovat jen administrátor účetnictví."},
        {"DEMOUCETNI", "true", "je uzavřené, odpisy v něm nelze generovat"},
    };
    for (const TPripad& p : pripady) {
        // Closed after the login, which works in the then open 2026.
        Prihlas(QString::fromLatin1(p.login));
        Pg(QStringLiteral("UPDATE TUCOBD SET UZAVRENO_UCOBD = %1 WHERE IDI_UCOBD = 2026").arg(p.uzavrit));
        for (const auto& beh : {std::function<void()>([&] { GenerujUcetniOdpisy(Session(), u'R'); }),
                                std::function<void()>([&] { PocitejDanoveOdpisy(Session(), u'R'); })}) {
            try {
                beh();
                ADD_FAILURE() << p.login << " ran the depreciation";
            } catch (std::exception& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(p.zprava))) << e.what();
            }
        }
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TMAJOD"), "0") << p.login;
        Odhlas();
    }
    EXPECT_THROW(
        {
            Prihlas(QStringLiteral("DEMOUCETNI"));
            GenerujUcetniOdpisy(Session(), u'X');
        },
        std::exception);
}

TEST_F(AgendyTest, EveryReportOfTheWindowsPrintsByItsDefinitionOrIsMissing)
{
    Majetek(QStringLiteral("A Soustruh"), "2026-03-15", 120000, 2, 'R', 60);
    Prihlas(QStringLiteral("DEMOUCETNI"));
    GenerujUcetniOdpisy(Session(), u'R');
    QStringList ids;
    for (const char* modul : {"KON", "MAJ", "PRO"})
        for (const TKTiskModulu& t : TiskyModulu(QString::fromLatin1(modul)))
            ids << QString::fromLatin1(t.IdDefinice);
    EXPECT_EQ(ExistujiciSestavy(Session(), ids), ids);

    const QString vystaveno =
        Hodnota("SELECT min(o.CISLO_OBJCT) FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT JOIN TDOKLA d ON "
                "d.ID_DOKLA = o.ID_OBJCT WHERE d.STRANA_PAROV_DOKLA = 'M' AND NOT p.VYROVNAN_PARDO");
    ASSERT_FALSE(vystaveno.isEmpty());
    struct TPripad {
        const char* modul;
        const char* id;
        const char* text;
    };
    const TPripad pripady[] = {
        {"KON", "377776", "Kniha pohledávek"},
        {"KON", "X_PK_ZAV_POHL_PASMA", "do splatnosti"},
        {"KON", "X_PK_POH_PASMA_ROZP", "Pohledávky dle pásem splatnosti - rozpis"},
        {"MAJ", "S_OBPRMJ_INVENTURA_MAJ", "A Soustruh"},
        {"MAJ", "S_OBPRMJ_INVENTURA_OPR", "102 000,00"},
        {"MAJ", "S_OBPRMJ_INVENTURA_ODPISY", "Účetní období 2026"},
        {"MAJ", "S_OBPRMJ_ROZDILY_ODPISU", "Rozdíl daňových a účetních odpisů"},
        {"MAJ", "S_OBPRMJ_FYZ_INV_PECUJE", "(nikdo)"},
        {"PRO", "X_SKLAD_REGLETA_MES_ALL", "Kód: PAP-A4"},
    };
    QTemporaryDir slozka;
    for (const TPripad& p : pripady) {
        const TKTiskModulu* tisk = nullptr;
        for (const TKTiskModulu& t : TiskyModulu(QString::fromLatin1(p.modul)))
            if (QLatin1String(t.IdDefinice) == QLatin1String(p.id))
                tisk = &t;
        ASSERT_NE(tisk, nullptr) << p.id;
        TKWQueryTisk dotaz;
        dotaz.SetConnection(&Session());
        dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
        dotaz.SetExportPDF(true);
        dotaz.PdfSoubor = slozka.filePath(QString::fromLatin1(p.id) + QStringLiteral(".pdf"));
        EXPECT_EQ(TiskniSestavu(dotaz, nullptr, *tisk), 1) << p.id << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(dotaz.PdfSoubor);
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.text))) << p.id << "\n" << text.toStdString();
        if (QLatin1String(p.id) == QLatin1String("377776") || QLatin1String(p.id) == QLatin1String("X_PK_POH_PASMA_ROZP")) {
            EXPECT_TRUE(text.contains(vystaveno)) << p.id << "\n" << text.toStdString();
        }
    }
}

TEST_F(AgendyTest, AnOrdinaryUserCannotPrintTheLiabilities)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    for (const TKTiskModulu& t : TiskyModulu(QStringLiteral("KON"))) {
        TKWQueryTisk dotaz;
        dotaz.SetConnection(&Session());
        dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
        dotaz.SetExportPDF(true);
        QTemporaryDir slozka;
        dotaz.PdfSoubor = slozka.filePath(QStringLiteral("tisk.pdf"));
        EXPECT_EQ(TiskniSestavu(dotaz, nullptr, t) != 0, !t.JenSpravceUctu) << t.IdDefinice;
    }
}

TEST_F(AgendyTest, ANoticeDroppedOnAnotherUsersTasksAsksTwice)
{
    struct TPripad {
        const char* nazev;
        int odezva;                  // the notice's feedback bits
        std::deque<qint16> odpovedi; // to the questions, in order
        int dotazu;
        bool ukol;
        bool avizoZustane;
    };
    const TPripad pripady[] = {
        {"both yes", 0, {mrYes, mrYes}, 2, true, false},
        {"keep the notice", 0, {mrYes, mrNo}, 2, true, true},
        {"not into foreign tasks", 0, {mrNo}, 1, false, true},
        // Feedback asked (bit 2): the notice waits to be processed.
        {"to be processed", 2, {mrYes}, 1, true, true},
    };
    for (const TPripad& p : pripady) {
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        const QString ja = IdUzivatele("demospravce");
        const QString ucetni = IdUzivatele("demoucetni");
        const QString objekt = NovyObjekt(QStringLiteral("OBDMSM"), QStringLiteral("Smlouva %1").arg(p.nazev));
        const QString avizo = QString::number(Session().DejSQLInt64(
            QStringLiteral("SET :Result = Create_Avizo(:<Komu, :<Objekt, NULL, \"INF\", NULL, NULL, NULL, NULL, CAST(:<Odezva AS INTEGER))"),
            0,
            {SQLArgId(QStringLiteral("Komu"), ja), SQLArgId(QStringLiteral("Objekt"), objekt),
             SQLArgInt(QStringLiteral("Odezva"), p.odezva)}));
        dialog->Odpovedi = p.odpovedi;
        EXPECT_EQ(UpustNaKalendarUzivatele(Session(), TDbZakl::Current().UserLumra(), 18, ucetni, objekt, avizo), p.ukol)
            << p.nazev;
        const QStringList dotazy = dialog->Texty(test::TRecordingDialog::dDotaz);
        ASSERT_EQ(dotazy.size(), p.dotazu) << p.nazev << dotazy.join(u'\n').toStdString();
        EXPECT_EQ(dotazy[0], DotazCiziUkoly(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {ucetni})));
        EXPECT_TRUE(dotazy[0].startsWith("Nejste ve vlastních úkolech, toto jsou úkoly uživatele "));
        if (p.dotazu == 2) {
            EXPECT_EQ(dotazy[1], "Odstranit objekt z InBoxu?");
        }
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                          {ucetni, objekt}),
                  p.ukol ? "1" : "0")
            << p.nazev;
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {avizo}), p.avizoZustane ? "1" : "0")
            << p.nazev;
        Odhlas();
    }
}

TEST_F(AgendyTest, OnesOwnTasksAndCalendarAreNotAskedAbout)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString ja = IdUzivatele("demospravce");
    const QString dokument = NovyObjekt(QStringLiteral("OBDMSM"), QStringLiteral("Zápis z porady"));
    EXPECT_TRUE(VlozDoUkolu(Session(), TDbZakl::Current().UserLumra(), dokument, ja, QDateTime::currentDateTime()));
    EXPECT_FALSE(VlozDoUkolu(Session(), TDbZakl::Current().UserLumra(), QString(), ja, QDateTime::currentDateTime()));
    const QString schuzka = NovyObjekt(QStringLiteral("OBPCTS"), QStringLiteral("Porada"));
    const QDateTime zacatek(QDate(2026, 12, 21), QTime(9, 30));
    EXPECT_TRUE(VlozDoKalendare(Session(), TDbZakl::Current().UserLumra(), schuzka, ja, zacatek));
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz).isEmpty());
    EXPECT_EQ(Hodnota("SELECT to_char(c.DT_VIEW_START_VCASY, 'YYYY-MM-DD HH24:MI') || ' ' || "
                      "to_char(c.DT_VIEW_END_VCASY, 'HH24:MI') FROM TVAZBY v JOIN TVCASY c ON c.ID_VAZBY_VCASY = "
                      "v.ID_VAZBY WHERE v.ID_ROLES_VAZBY = 182 AND v.ID_B_VAZBY = $1",
                      {schuzka}),
              "2026-12-21 09:30 10:30");
    // Only an activity can be a calendar entry.
    EXPECT_THROW(VlozDoKalendare(Session(), TDbZakl::Current().UserLumra(), dokument, ja, zacatek), std::exception);
}

TEST_F(AgendyTest, TheGroupCoefficientsAreChangedByAnAccountingAdministrator)
{
    Pg(QStringLiteral("DELETE FROM TMAKOD; INSERT INTO TMAKOD (IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD, "
                      "KOEF_PRVNI_MAKOD, KOEF_DALSI_MAKOD) VALUES (2026, 'R', '02', 11, 22.25), (2026, 'Z', '02', 5, 6), "
                      "(2027, 'R', '02', 11, 22.25)"));
    const auto makod = [&] {
        return Hodnota("SELECT string_agg(IDI_UCOBD_MAKOD || METODA_MAKOD || ODPIS_SKUP_MAKOD || ' ' || KOEF_PRVNI_MAKOD "
                       "|| '/' || KOEF_DALSI_MAKOD, ', ' ORDER BY IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD) FROM TMAKOD");
    };
    const QString puvodni = makod();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    {
        TFormCfgMajetKoefSkupin okno(nullptr, Session());
        EXPECT_EQ(okno.windowTitle(), "Koeficienty odpisových skupin");
        EXPECT_EQ(okno.Mrizka()->rowCount(), 6);
        EXPECT_FALSE(okno.LzeMenit());
        EXPECT_FALSE(okno.BtnUlozit()->isEnabled());
        EXPECT_FALSE(okno.Mrizka()->item(1, 2)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(okno.MrizkaObdobi()->item(0, 3)->flags() & Qt::ItemIsEditable);
        // His changes are refused by the server.
        okno.MrizkaObdobi()->setCurrentCell(0, 0);
        okno.PridejRadek();
        okno.MrizkaObdobi()->item(3, 2)->setText(QStringLiteral("03"));
        okno.MrizkaObdobi()->item(3, 3)->setText(QStringLiteral("7"));
        okno.MrizkaObdobi()->item(3, 4)->setText(QStringLiteral("8"));
        EXPECT_FALSE(okno.Uloz());
        EXPECT_EQ(makod(), puvodni);
    }
    Odhlas();
    Prihlas(QStringLiteral("DEMOUCETNI"));
    TFormCfgMajetKoefSkupin okno(nullptr, Session());
    ASSERT_TRUE(okno.LzeMenit());
    EXPECT_EQ(okno.Mrizka()->item(1, 3)->text(), "22,25");
    const std::size_t pozadavku = interaction->Requests().size();
    EXPECT_FALSE(okno.Mrizka()->item(1, 0)->flags() & Qt::ItemIsEditable);
    okno.Mrizka()->item(1, 2)->setText(QStringLiteral("12,5"));
    EXPECT_TRUE(okno.Uloz());
    EXPECT_EQ(Hodnota("SELECT SAZBA_PRVNI_MAJKS FROM TMAJKS WHERE SKUPINA_MAJKS = 2"), "12.50");
    // A text that is no number, and a value the server's checks refuse:
    // told, nothing written.
    for (const char* spatne : {"dvacet", "150"}) {
        okno.Mrizka()->item(1, 2)->setText(QString::fromLatin1(spatne));
        EXPECT_FALSE(okno.Uloz()) << spatne;
        EXPECT_EQ(Hodnota("SELECT SAZBA_PRVNI_MAJKS FROM TMAJKS WHERE SKUPINA_MAJKS = 2"), "12.50");
    }
    EXPECT_EQ(interaction->Requests().size(), pozadavku + 2);
    okno.Mrizka()->item(1, 2)->setText(QStringLiteral("12,5"));

    // The period coefficients: all at first, then of one period (its choice
    // ticks the filter), of one method; a row added after a row of 2026 by
    // "Z" takes its period and method, another is removed.
    EXPECT_EQ(okno.MrizkaObdobi()->rowCount(), 3);
    okno.CoObdobi()->SetObdobi(2027);
    Q_EMIT okno.CoObdobi()->activated(okno.CoObdobi()->currentIndex());
    EXPECT_TRUE(okno.ChbFiltrObdobi()->isChecked());
    ASSERT_EQ(okno.MrizkaObdobi()->rowCount(), 1);
    EXPECT_EQ(okno.MrizkaObdobi()->item(0, 0)->text(), "2027");
    okno.ChbFiltrObdobi()->setChecked(false);
    okno.CoMetoda()->SetHodnota(QStringLiteral("Z"));
    Q_EMIT okno.CoMetoda()->activated(okno.CoMetoda()->currentIndex());
    ASSERT_EQ(okno.MrizkaObdobi()->rowCount(), 1);
    okno.MrizkaObdobi()->setCurrentCell(0, 3);
    okno.PridejRadek();
    EXPECT_EQ(okno.MrizkaObdobi()->item(1, 0)->text() + okno.MrizkaObdobi()->item(1, 1)->text() +
                  okno.MrizkaObdobi()->item(1, 2)->text(),
              "2026Z");
    okno.MrizkaObdobi()->item(1, 2)->setText(QStringLiteral("03"));
    okno.MrizkaObdobi()->item(1, 3)->setText(QStringLiteral("nic"));
    okno.MrizkaObdobi()->item(1, 4)->setText(QStringLiteral("9"));
    EXPECT_FALSE(okno.Uloz());
    EXPECT_EQ(makod(), puvodni);
    okno.MrizkaObdobi()->item(1, 3)->setText(QStringLiteral("8,5"));
    okno.MrizkaObdobi()->item(0, 4)->setText(QStringLiteral("6,5"));
    EXPECT_TRUE(okno.Uloz());
    EXPECT_EQ(makod(), "2026R02 11.00/22.25, 2026Z02 5.00/6.50, 2026Z03 8.50/9.00, 2027R02 11.00/22.25");
    okno.CoMetoda()->SetHodnota(QStringLiteral("X"));
    Q_EMIT okno.CoMetoda()->activated(okno.CoMetoda()->currentIndex());
    okno.MrizkaObdobi()->setCurrentCell(3, 0);
    okno.SmazRadek();
    EXPECT_TRUE(okno.Uloz());
    EXPECT_EQ(makod(), "2026R02 11.00/22.25, 2026Z02 5.00/6.50, 2026Z03 8.50/9.00");
}

// One asset's card: a price of 12,000 in use since 15 March 2026, straight
// line over ten partial periods, in group 02 of the tax evidence; the
// accounting user owns it, the others of the firm only read it.
class KartaMajetkuTest : public AgendyTest {
protected:
    QString id;

    void SetUp() override
    {
        AgendyTest::SetUp();
        id = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Lis"));
        Pg(QStringLiteral("DELETE FROM TMAKOD; "
                          "UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', ID_OWNUSR_OBJCT = (SELECT ID_UZIVA FROM TUZIVA "
                          "WHERE upper(WBLOGNM_UZIVA) = 'DEMOUCETNI') WHERE ID_OBJCT = %1; "
                          "UPDATE TPREDM SET CENA_NM_PREDM = 12000 WHERE ID_PREDM = %1; "
                          "UPDATE TMAJET SET FORMA_EVID_MAJET = 'D', START_UZIVANI_MAJET = true, DAT_UZIVANI_MAJET = "
                          "'2026-03-15', MET_ODP_UCET_MAJET = 'C', KOEF_ODP_UCET_MAJET = 10, MET_ODP_DANE_MAJET = 'R', "
                          "ODPIS_SKUP_MAJET = '02', UCET_EVID_MAJET = '022100', UCET_OPRAV_MAJET = '082100' "
                          "WHERE ID_MAJET = %1; "
                          "INSERT INTO TMAKOD (IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD, KOEF_PRVNI_MAKOD, "
                          "KOEF_DALSI_MAKOD) VALUES (2026, 'R', '02', 11, 22.25), (2026, 'Z', '02', 5, 6), "
                          "(2027, 'R', '02', 11, 22.25), (2027, 'Z', '02', 5, 6)")
               .arg(id));
    }
    // The records of a type as "period amount/accounting residual", planned
    // ones marked with an asterisk.
    QString Karta(const char* typ) const
    {
        return Hodnota("SELECT string_agg(IDI_DUCOB_KARMA || CASE WHEN ID_DOKOB_KARMA IS NULL THEN '*' ELSE '' END || ' '"
                       " || CASTKA_NM_KARMA || '/' || CASE WHEN TYP_REC_KARMA = 'OD' THEN ZUST_DAN_NM_KARMA "
                       "ELSE ZUST_UCET_NM_KARMA END, ', ' ORDER BY DAT_USKUT_KARMA, PORADI_KARMA) FROM TKARMA "
                       "WHERE ID_MAJET_KARMA = $1 AND TYP_REC_KARMA = $2",
                       {id, QString::fromLatin1(typ)});
    }
    void Generuj(const char* rezim, int zmena = 0, const char* metoda = "", int koef = 0)
    {
        Session().ProvedSQL(QStringLiteral("Call Majet_Odpis_Ucet_Gen_Plan(%1, %2, \"%3\", \"%4\", %5)")
                                .arg(id)
                                .arg(zmena)
                                .arg(QLatin1String(rezim), QLatin1String(metoda))
                                .arg(koef));
    }
    Currency Danovy(int obdobi)
    {
        return Session().DejSQLCurrency(
            QStringLiteral("SET :Result = Majet_Odpis_Danovy_Pocitej(%1, %2)").arg(id).arg(obdobi));
    }
};

TEST_F(KartaMajetkuTest, ThePlanIsGeneratedRecomputedChangedAndRemovedForTheOwner)
{
    Prihlas(QStringLiteral("DEMOUCETNI"));
    // The first plan: from the month after the start of use, 1,200 a month
    // until nothing is left.
    Generuj("R");
    EXPECT_EQ(Karta("OU"), "202604* 1200.00/10800.00, 202605* 1200.00/9600.00, 202606* 1200.00/8400.00, "
                           "202607* 1200.00/7200.00, 202608* 1200.00/6000.00, 202609* 1200.00/4800.00, "
                           "202610* 1200.00/3600.00, 202611* 1200.00/2400.00, 202612* 1200.00/1200.00, "
                           "202701* 1200.00/0.00");
    // April posted; a planned amount edited and the card recalculated in
    // one batch, as the protocol does it.
    Pg(QStringLiteral("UPDATE TKARMA SET ID_DOKOB_KARMA = (SELECT min(ID_DOKOB) FROM TDOKOB) WHERE ID_MAJET_KARMA = %1 "
                      "AND IDI_DUCOB_KARMA = 202604")
           .arg(id));
    Session().ProvedSQL(QStringLiteral("UPDATE TKARMA SET CASTKA_NM_KARMA = :Castka WHERE IDI_KARMA = (SELECT IDI_KARMA "
                                       "FROM TKARMA WHERE ID_MAJET_KARMA = %1 AND IDI_DUCOB_KARMA = 202605); "
                                       "Call Majet_Prepocet_Karma(%1);")
                            .arg(id),
                        {TKSQLArg{QStringLiteral("Castka"), 3000.0, KT_FLOAT}});
    EXPECT_TRUE(Karta("OU").startsWith("202604 1200.00/10800.00, 202605* 3000.00/7800.00, 202606* 1200.00/6600.00"))
        << Karta("OU").toStdString();
    EXPECT_EQ(Hodnota("SELECT CENA_ZUST_UCET_MAJET FROM TMAJET WHERE ID_MAJET = $1", {id}), "10800.00");

    // E recomputes the planned amounts by their methods; Z from July on
    // takes a constant 2,000, which the asset keeps.
    Generuj("E");
    EXPECT_TRUE(Karta("OU").startsWith("202604 1200.00/10800.00, 202605* 1200.00/9600.00")) << Karta("OU").toStdString();
    Generuj("Z", 202607, "K", 2000);
    EXPECT_EQ(Karta("OU"), "202604 1200.00/10800.00, 202605* 1200.00/9600.00, 202606* 1200.00/8400.00, "
                           "202607* 2000.00/6400.00, 202608* 2000.00/4400.00, 202609* 2000.00/2400.00, "
                           "202610* 2000.00/400.00, 202611* 400.00/0.00");
    EXPECT_EQ(Hodnota("SELECT MET_ODP_UCET_MAJET || KOEF_ODP_UCET_MAJET FROM TMAJET WHERE ID_MAJET = $1", {id}),
              "K2000.00");
    // E keeps the new method of the changed periods.
    Generuj("E");
    EXPECT_TRUE(Karta("OU").endsWith("202610* 2000.00/400.00, 202611* 400.00/0.00")) << Karta("OU").toStdString();
    // R continues by the method of the posted April.
    Generuj("R");
    EXPECT_TRUE(Karta("OU").endsWith("202612* 1200.00/1200.00, 202701* 1200.00/0.00")) << Karta("OU").toStdString();

    Session().ProvedSQL(QStringLiteral("Call Majet_Odpis_Ucetni_Smazat(%1)").arg(id));
    EXPECT_EQ(Karta("OU"), "202604 1200.00/10800.00");
    EXPECT_THROW(Generuj("X"), std::exception);
    // A posted record keeps the amount of its document.
    const QString posledni =
        Hodnota("SELECT IDI_KARMA FROM TKARMA WHERE ID_MAJET_KARMA = $1 AND TYP_REC_KARMA = 'OU'", {id});
    const QString zmenaCastky = QStringLiteral("Call Majet_Karma_Zmen_Castku(%1, 5)").arg(posledni);
    try {
        Session().ProvedSQL(zmenaCastky);
        ADD_FAILURE() << zmenaCastky.toStdString();
    } catch (std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("není plánovaný odpis"))) << e.what();
    }
    Odhlas();

    // Who only reads the asset changes nothing on its card.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    for (const QString& prikaz :
         {QStringLiteral("Call Majet_Odpis_Ucet_Gen_Plan(%1, 0, \"R\", \"\", 0)").arg(id),
          QStringLiteral("Call Majet_Odpis_Ucetni_Smazat(%1)").arg(id), QStringLiteral("Call Majet_Prepocet_Karma(%1)").arg(id),
          QStringLiteral("SET :Result = Majet_Odpis_Danovy_Pocitej(%1, 2026)").arg(id),
          QStringLiteral("Call PAN_START_PORIZENI_MAJET(%1, true, true)").arg(id), zmenaCastky}) {
        try {
            if (prikaz.startsWith(QStringLiteral("SET")))
                Session().DejSQLStr(prikaz);
            else
                Session().ProvedSQL(prikaz);
            ADD_FAILURE() << prikaz.toStdString();
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Nemáte právo měnit majetek"))) << e.what();
        }
    }
    EXPECT_EQ(Karta("OU"), "202604 1200.00/10800.00");
}

TEST_F(KartaMajetkuTest, TheTaxDepreciationFollowsTheGroupsCoefficientsOfEachYear)
{
    // Hand-computed: straight-line 11 % then 22.25 % of 12,000, rounded up;
    // accelerated 12,000 / 5, then 2 × 9,600 / (6 − 1); by months: 12,000
    // over 36 months, 9 months of 2026 (April to December).
    struct TPripad {
        const char* metoda;
        int koef;
        int prvni;
        int druhy;
    };
    const TPripad pripady[] = {{"R", 0, 1320, 2670}, {"Z", 0, 2400, 3840}, {"C", 36, 3000, 4000}};
    Prihlas(QStringLiteral("DEMOUCETNI"));
    for (const TPripad& p : pripady) {
        Pg(QStringLiteral("DELETE FROM TKARMA WHERE ID_MAJET_KARMA = %1; UPDATE TMAJET SET MET_ODP_DANE_MAJET = '%2', "
                          "KOEF_ODP_DAN_MAJET = %3 WHERE ID_MAJET = %1")
               .arg(id, QLatin1String(p.metoda))
               .arg(p.koef));
        EXPECT_EQ(Danovy(2026), Currency::FromInteger(p.prvni)) << p.metoda;
        // Computed again, the year's plan is replaced, not added to.
        EXPECT_EQ(Danovy(2026), Currency::FromInteger(p.prvni)) << p.metoda;
        EXPECT_EQ(Danovy(2027), Currency::FromInteger(p.druhy)) << p.metoda;
        EXPECT_EQ(Karta("OD"), QStringLiteral("202612* %1.00/%2.00, 202712* %3.00/%4.00")
                                   .arg(p.prvni)
                                   .arg(12000 - p.prvni)
                                   .arg(p.druhy)
                                   .arg(12000 - p.prvni - p.druhy))
            << p.metoda;
    }
    // A year without its coefficients takes the group's of the law (here
    // lower than the year's own); a group without either is refused.
    Pg(QStringLiteral("DELETE FROM TKARMA WHERE ID_MAJET_KARMA = %1; UPDATE TMAJET SET MET_ODP_DANE_MAJET = 'R' "
                      "WHERE ID_MAJET = %1; DELETE FROM TMAKOD WHERE IDI_UCOBD_MAKOD = 2027; "
                      "UPDATE TMAKOD SET KOEF_PRVNI_MAKOD = 20 WHERE METODA_MAKOD = 'R'")
           .arg(id));
    EXPECT_EQ(Danovy(2026), Currency::FromInteger(2400));
    EXPECT_EQ(Danovy(2027), Currency::FromInteger(2670));
    Pg(QStringLiteral("UPDATE TMAJET SET ODPIS_SKUP_MAJET = 'XX' WHERE ID_MAJET = %1").arg(id));
    EXPECT_THROW(Danovy(2027), std::exception);
    Pg(QStringLiteral("UPDATE TMAJET SET FORMA_EVID_MAJET = 'U' WHERE ID_MAJET = %1").arg(id));
    EXPECT_THROW(Danovy(2026), std::exception);
}

TEST_F(KartaMajetkuTest, TheLifeFlagsAreSetByTheirProceduresWithTheirDays)
{
    Pg(QStringLiteral("UPDATE TMAJET SET START_UZIVANI_MAJET = false, DAT_UZIVANI_MAJET = NULL WHERE ID_MAJET = %1")
           .arg(id));
    Prihlas(QStringLiteral("DEMOUCETNI"));
    const QString stav = QStringLiteral("SELECT START_PORIZENI_MAJET || ' ' || START_UZIVANI_MAJET || ' ' || "
                                        "VYRAZEN_Z_EVID_MAJET || ' ' || coalesce(DAT_PORIZENI_MAJET = current_date, false) "
                                        "|| ' ' || coalesce(DAT_UZIVANI_MAJET = current_date, false) FROM TMAJET WHERE ID_MAJET = %1")
                             .arg(id);
    struct TPripad {
        const char* prikaz;
        const char* stav;
    };
    const TPripad pripady[] = {
        {"Call PAN_START_PORIZENI_MAJET(%1, true, false)", nullptr},
        {"Call PAN_START_PORIZENI_MAJET(%1, true, true)", "true false false true false"},
        {"Call PAN_START_UZIVANI_MAJET(%1, true, true)", "true true false true true"},
        {"Call PAN_VYRAZEN_Z_EVID_MAJET(%1, true, true)", "true true true true true"},
        {"Call PAN_VYRAZEN_Z_EVID_MAJET(%1, false, true)", "true true false true true"},
    };
    for (const TPripad& p : pripady) {
        const QString pred = Hodnota(stav.toUtf8().constData());
        Session().ProvedSQL(QString::fromLatin1(p.prikaz).arg(id));
        EXPECT_EQ(Hodnota(stav.toUtf8().constData()), p.stav ? QString::fromLatin1(p.stav) : pred) << p.prikaz;
    }
}
