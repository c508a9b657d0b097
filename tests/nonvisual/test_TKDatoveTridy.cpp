/*
 * Tests a registry of data classes: how a code picks the C++ type, and which tree, rights, folder
 * roots, captions and number series each loaded class reports. The first tests need no database.
 * The fixture tests write rows through Pg, open a session and let Nacti load a registry over it,
 * then compare its answers with fixed values or with the server's own. Order matters: rows written
 * before Nacti shape the loaded classes, while rows written later show only in answers not yet
 * asked for, or after a reload.
 */
#include "nonvisual/model/TKDatoveTridy.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTridaSql.h"
#include "nonvisual/support/BranchSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing but a distinct type, so that dynamic_cast can tell which registered factory built
// the object. The inherited constructors let the factory lambda pass its session straight through.
class TKDatovaTridaTest : public TKDatovaTrida {
public:
    using TKDatovaTrida::TKDatovaTrida;
};

class TKDatovaTridaTest2 : public TKDatovaTrida {
public:
    using TKDatovaTrida::TKDatovaTrida;
};

TEST(TKDatovaTridaTypTest, TypeComesFromTheFirstMatchingPrefix)
{
    // The order of these two registrations is the point of the test: the shorter prefix goes in
    // first and must win. They are not undone here, so they use ZQ codes that cannot match the OB
    // codes of the other tests.
    RegistrujDatovouTridu(QStringLiteral("ZQDM"), [](TKSQLConnection* s) { return new TKDatovaTridaTest(s); });
    RegistrujDatovouTridu(QStringLiteral("ZQDMSM"), [](TKSQLConnection* s) { return new TKDatovaTridaTest2(s); });
    struct Case {
        const char* Kod;
        int Typ; // 0 base, 1 first, 2 second
    };
    // ZQDMSMBE begins with both prefixes yet must give 1. ZQD is shorter than either prefix, zqdm
    // differs in case and the empty code matches nothing, so these fall back to the base type, as
    // does OBDO, which has no test factory.
    const Case cases[] = {
        {"ZQDM", 1}, {"ZQDMSMBE", 1}, // the earlier, shorter prefix wins
        {"ZQD", 0},  {"zqdm", 0}, {"", 0}, {"OBDO", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        // DejTypDatoveTridy returns a factory, which is called at once with a null session; no
        // server is needed to build the object. The unique_ptr owns the result, so each case frees
        // its own.
        std::unique_ptr<TKDatovaTrida> trida(DejTypDatoveTridy(QString::fromLatin1(c.Kod))(nullptr));
        // The two test types are siblings, so at most one cast succeeds and the order of the
        // checks does not matter. An object that is neither counts as 0.
        const int typ = dynamic_cast<TKDatovaTridaTest*>(trida.get()) ? 1
                        : dynamic_cast<TKDatovaTridaTest2*>(trida.get()) ? 2
                                                                            : 0;
        EXPECT_EQ(typ, c.Typ);
    }
}

TEST(TKDatovaTridaTypTest, GroupsAndFolderClasses)
{
    struct Case {
        const char* Kod;
        quint8 Skupina;
    };
    // The group follows the start of the code: OBSUOS begins with OBSU and gives 1, OBSLDS begins
    // with OBSL and gives 8. OB and OBS are too short to reach a group and obsu is in the wrong
    // case, so they give 0.
    const Case cases[] = {{"OBSUOS", 1}, {"OBKO", 2}, {"OBDMSM", 3}, {"OBDO", 4}, {"OBPCZA", 5}, {"OBPR", 6},
                          {"OBPD", 7},   {"OBSLDS", 8}, {"OBSM", 9}, {"OB", 0},   {"obsu", 0},   {"OBS", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DejSkupinuTridy(QString::fromLatin1(c.Kod)), c.Skupina) << c.Kod;
}

TEST(TKDatoveTridyTest, EmptyOrNullRegistryAnswersNull)
{
    TKDatoveTridy tridy;
    // The second argument asks for an exception when the code is unknown, as the server test below
    // shows. A registry that was never loaded answers null even then, so callers still have to
    // check the pointer.
    EXPECT_EQ(tridy.DejTriduPodleKodu(QStringLiteral("OB"), true), nullptr);
    // The static form takes the registry as a pointer and accepts null for it, again without
    // raising.
    EXPECT_EQ(TKDatoveTridy::DejTriduPodleKodu(nullptr, QStringLiteral("OB"), true), nullptr);
}

TEST(TKDatoveTridyTest, LoadingWithoutSessionRaises)
{
    TKDatoveTridy tridy;
    try {
        // No connection was set, so loading has to stop with an exception that carries code 1 and
        // the name of the routine, rather than leave an empty registry behind silently.
        tridy.Inicializace();
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("1"));
        EXPECT_EQ(e.RoutineName(), QStringLiteral("Inicializace"));
    }
}

class TKDatoveTridyServerTest : public BranchSessionFixture {
protected:
    // Sets the connection before loading, because Inicializace raises without one. The registry
    // goes on using the session for later questions, so the tests declare the session first;
    // locals are destroyed in reverse order and the session outlives the registry.
    std::unique_ptr<TKDatoveTridy> Nacti(TKSQLConnection& session)
    {
        auto tridy = std::make_unique<TKDatoveTridy>();
        tridy->SetConnection(&session);
        tridy->Inicializace();
        return tridy;
    }
    // Runs on the admin connection, apart from the session under test, and returns text. That is
    // why counts are turned into strings before they are compared.
    QString Count(const char* sql) { return test::SqlValue(branch->Admin(), sql); }
};

TEST_F(TKDatoveTridyServerTest, LookupIsExactAndCaseSensitive)
{
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    EXPECT_EQ(QString::number(tridy->PocetTrid()), Count("SELECT count(*) FROM TSMTRI"));
    // An ASSERT, because the next line dereferences the same result.
    ASSERT_NE(tridy->DejTriduPodleKodu(QStringLiteral("OBDO")), nullptr);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBDO"))->KodTridy(), QStringLiteral("OBDO"));
    // Near misses of OBDO: wrong case, a trailing or leading space, one letter short, one letter
    // long. None may be trimmed, folded or matched by prefix.
    for (const char* kod : {"obdo", "OBDO ", " OBDO", "OBD", "OBDOX"}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(tridy->DejTriduPodleKodu(QString::fromLatin1(kod), false), nullptr);
        try {
            // The same lookup with true must raise, and the exception has to carry the code
            // exactly as asked, spaces included, so the message can name it.
            tridy->DejTriduPodleKodu(QString::fromLatin1(kod), true);
            ADD_FAILURE() << "no exception";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.ExCode(), QStringLiteral("10"));
            EXPECT_EQ(e.IdObjct(), QString::fromLatin1(kod));
            EXPECT_EQ(e.Vaznost(), kve_Velka);
        }
    }
    EXPECT_EQ(tridy->DejKorenovouTridu()->KodTridy(), QStringLiteral("OB"));
    // The answer for OBSUOS is the text Osoba, not a class code; the code of the parent, OBSU,
    // comes from Otec() in the next test. An unknown code gives an empty string and no exception.
    EXPECT_EQ(tridy->DejKodOtce(QStringLiteral("OBSUOS")), QStringLiteral("Osoba"));
    EXPECT_EQ(tridy->DejKodOtce(QStringLiteral("NIC")), QString());
}

TEST_F(TKDatoveTridyServerTest, TreeChainsFieldListsAndGender)
{
    // Sets up inheritance and odd values before loading. In a field list $$ stands for the
    // parent's list, so OBSUOS with '$$, C_OSOBY' under OBSU becomes 'A_OBJCT, B_OBJCT, C_OSOBY'.
    // The gender values '7' and NULL must both load as 0.
    Pg(QStringLiteral("UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = 'A_OBJCT, B_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBSU';"
                      "UPDATE TSMTRI SET SEZNAM_FIELDU_SMTRI = '$$, C_OSOBY' WHERE KOD_TRIDY_SMTRI = 'OBSUOS';"
                      "UPDATE TSMTRI SET ROD_SMTRI = '7' WHERE KOD_TRIDY_SMTRI = 'OBKOBP';"
                      "UPDATE TSMTRI SET ROD_SMTRI = NULL WHERE KOD_TRIDY_SMTRI = 'OBPCZA'"));
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    struct Case {
        const char* Kod;
        const char* Otec;
        int Hloubka;
        QStringList Tabulky;
        const char* Fieldy;
        int Rod;
    };
    const QString objct = QStringLiteral("TOBJCT");
    // Depth starts at 1 for the root, and each class adds its own table after those of its parent.
    // OBSUOSUZ and OBSUOR are given no field list here and so show their parent's. Where neither
    // the class nor a parent is given one, the list is a star.
    const Case cases[] = {
        {"OB", "", 1, {objct}, "*", 0},
        {"OBSU", "OB", 2, {objct, QStringLiteral("TSUBJC")}, "A_OBJCT, B_OBJCT", 0},
        {"OBSUOS", "OBSU", 3, {objct, QStringLiteral("TSUBJC"), QStringLiteral("TOSOBY")}, "A_OBJCT, B_OBJCT, C_OSOBY", 1},
        {"OBSUOSUZ", "OBSUOS", 4,
         {objct, QStringLiteral("TSUBJC"), QStringLiteral("TOSOBY"), QStringLiteral("TUZIVA")},
         "A_OBJCT, B_OBJCT, C_OSOBY", 0},
        {"OBSUOR", "OBSU", 3, {objct, QStringLiteral("TSUBJC"), QStringLiteral("TORGAN")}, "A_OBJCT, B_OBJCT", 1},
        // No table of its own: the parent's chain.
        {"OBKODP", "OBKO", 3, {objct, QStringLiteral("TKOMUN")}, "*", 0},
        {"OBKOBP", "OBKO", 3, {objct, QStringLiteral("TKOMUN"), QStringLiteral("TPOSTA")}, "*", 0},
        {"OBPCZA", "OBPC", 3, {objct, QStringLiteral("TPROCS"), QStringLiteral("TZAKAZ")}, "*", 0},
        {"OBSMFL", "OBSM", 3, {objct, QStringLiteral("TSMKOM"), QStringLiteral("TSMFLD")}, "*", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        const TKDatovaTrida* trida = tridy->DejTriduPodleKodu(QString::fromLatin1(c.Kod));
        // The root has no parent, so a null Otec() is compared as an empty code.
        EXPECT_EQ(trida->Otec() ? trida->Otec()->KodTridy() : QString(), QString::fromLatin1(c.Otec));
        EXPECT_EQ(trida->Hloubka(), c.Hloubka);
        EXPECT_EQ(trida->Tabulky(), c.Tabulky);
        // Tables and id columns run in parallel, one column per table. Checking the size and the
        // last entry catches a class that adds a table without its column.
        EXPECT_EQ(trida->IdSloupce().size(), c.Tabulky.size());
        EXPECT_EQ(trida->IdSloupce().last(), IdSloupecTabulky(c.Tabulky.last()));
        EXPECT_EQ(trida->SeznamFieldu(), QString::fromLatin1(c.Fieldy));
        EXPECT_EQ(trida->Rod(), c.Rod);
    }
    EXPECT_TRUE(tridy->DejKorenovouTridu()->MaPodtridy());
    EXPECT_FALSE(tridy->DejTriduPodleKodu(QStringLiteral("OBSUOSUZ"))->MaPodtridy());
}

TEST_F(TKDatoveTridyServerTest, RightsOfAUserComeFromTheServer)
{
    qint64 idAdmin = 0;
    const auto adminSession = AdminSession();
    // Telephone calls only for somebody else; letters visible, not creatable.
    Pg(QStringLiteral("INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI) VALUES (9001, 'OBKOHV', -1);"
                      "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI, PRAVO_INS_PRTRI) "
                      "SELECT 9002, 'OBKODP', ID_UZIVA, false FROM TUZIVA"));
    Q_UNUSED(idAdmin);
    qint64 idUser = 0;
    const auto session = UserSession(QStringLiteral("prava"), &idUser);
    // The row needs the id that UserSession has just filled in, and it has to be there before
    // Nacti reads the rights.
    Pg(QStringLiteral("INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI, PRAVO_INS_PRTRI) "
                      "VALUES (9003, 'OBKODP', %1, false)").arg(idUser));
    const auto tridy = Nacti(*session);
    struct Case {
        const char* Kod;
        bool Dostupna;
        bool PravoIns;
    };
    // OBKOHV has a row for another subject only, which closes the class to this user. OBKODP has
    // the user's own row with inserting switched off, so it stays visible but not creatable.
    // OBKOEM gets no row here and is open both ways.
    const Case cases[] = {{"OBKOHV", false, false}, {"OBKODP", true, false}, {"OBKOEM", true, true}, {"OB", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        const TKDatovaTrida* trida = tridy->DejTriduPodleKodu(QString::fromLatin1(c.Kod));
        EXPECT_EQ(trida->GetDostupna(), c.Dostupna);
        EXPECT_EQ(trida->PravoIns(), c.PravoIns);
    }
    // A change of rights on the server is read again.
    Pg(QStringLiteral("DELETE FROM TPRTRI WHERE KOD_TRIDY_PRTRI = 'OBKOHV'"));
    // Uses the registry already loaded, so the test proves the reload and not a fresh Nacti. With
    // the OBKOHV row gone, the class becomes visible and creatable again.
    tridy->ResetPravaTrid();
    EXPECT_TRUE(tridy->DejTriduPodleKodu(QStringLiteral("OBKOHV"))->GetDostupna());
    EXPECT_TRUE(tridy->DejTriduPodleKodu(QStringLiteral("OBKOHV"))->PravoIns());
}

// The roots of every folder class come in one statement, each to its class.
TEST_F(TKDatoveTridyServerTest, FolderClassesKnowTheirRootsAsTheServerAnswers)
{
    // Shared roots of two classes, so that each answer must reach its own class.
    Pg(QStringLiteral("SET session_replication_role = replica; INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, "
                      "ID_OWNUSR_OBJCT) VALUES (9101, 'OBSLDS', 'Sdílené dokumenty', NULL), (9102, 'OBSLPS', 'Sdílená "
                      "pošta', NULL); INSERT INTO TSLOZK (ID_SLOZK) VALUES (9101), (9102); "
                      "SET session_replication_role = origin"));
    // The folders above were inserted under the replica role, in which PostgreSQL skips ordinary
    // triggers and foreign key checks. The role is set back to origin in the same batch, so later
    // statements on that connection are checked as usual.
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBSLDS"))->IdRootShared(), QStringLiteral("9101"));
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBSLPS"))->IdRootShared(), QStringLiteral("9102"));
    // The id is put into the SQL text below, so an empty one has to become the word NULL to keep
    // the statement valid.
    const QString idUziv = TKBaseUser::DejIdUzivatele(session->UserLumra());
    const QString uzivatel = idUziv.isEmpty() ? QStringLiteral("NULL") : idUziv;
    int slozkovych = 0;
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        const TKDatovaTrida* trida = tridy->Trida(i);
        const QString kod = trida->KodTridy();
        // Keeps the six-letter codes under OBSL, such as OBSLDS; OBSL itself and longer codes are
        // passed over.
        if (!kod.startsWith(QLatin1String("OBSL")) || kod.size() != 6)
            continue;
        SCOPED_TRACE(kod.toStdString());
        ++slozkovych;
        // nullif turns a zero root into NULL, so a class without a root is compared as having no
        // value rather than as "0". The temporary byte array behind constData() lives until the
        // end of the full expression, which covers the call.
        const QString privatni = test::SqlValue(branch->Admin(),
            QStringLiteral("SELECT nullif(Dej_id_root_private($1, %1), 0)").arg(uzivatel).toUtf8().constData(), {kod});
        const QString sdilena =
            test::SqlValue(branch->Admin(), "SELECT nullif(Dej_id_root_shared($1), 0)", {kod});
        EXPECT_EQ(trida->IdRootPrivate(), privatni);
        EXPECT_EQ(trida->IdRootShared(), sdilena);
    }
    // Without this check the loop could skip every class and the test would still pass.
    EXPECT_GT(slozkovych, 2);
}

TEST_F(TKDatoveTridyServerTest, CompletionCountsCreatableClassesAndDropsEmptyBranches)
{
    const auto session = UserSession(QStringLiteral("kompl"));
    // Makes two leaves not creatable before loading; the cases below rest on these two changes.
    Pg(QStringLiteral("UPDATE TSMTRI SET CAN_CREATE_SMTRI = false WHERE KOD_TRIDY_SMTRI IN ('OBSUOJ', 'OBSUOSUZ')"));
    const auto tridy = Nacti(*session);
    // Starts at -1, a value no count can have, so a call that left it untouched would fail the
    // next check.
    int pocet = -1;
    tridy->KompletaceDT(nullptr, pocet, false);
    // The total must equal the number of creatable rows on the server, and the root must report
    // the same number, since its branch covers the whole tree.
    EXPECT_EQ(QString::number(pocet), Count("SELECT count(*) FROM TSMTRI WHERE CAN_CREATE_SMTRI"));
    EXPECT_EQ(tridy->DejKorenovouTridu()->PocetVytvoritelnych(), pocet);
    struct Case {
        const char* Kod;
        bool Dostupna;
        int Pocet;
    };
    // A class counts itself if creatable, plus its branch. OBSUOS gives 1 + 0 = 1, because
    // OBSUOSUZ was switched off above. A count of 0 makes the class unavailable, which is how a
    // useless branch disappears.
    const Case cases[] = {
        {"OBSUOJ", false, 0},   // a leaf that cannot be created is of no use
        {"OBSUOS", true, 1},    // creatable itself; its one child is not
        {"OBSUOSUZ", false, 0},
        {"OBKO", true, 6},      // not creatable, but its children are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        const TKDatovaTrida* trida = tridy->DejTriduPodleKodu(QString::fromLatin1(c.Kod));
        EXPECT_EQ(trida->GetDostupna(), c.Dostupna);
        EXPECT_EQ(trida->PocetVytvoritelnych(), c.Pocet);
    }
}

TEST_F(TKDatoveTridyServerTest, ServicesOfAClass)
{
    // The CASE has no ELSE and the UPDATE no WHERE, so every class not named here gets NULL in
    // this column. The captions below are built from these forms.
    Pg(QStringLiteral("UPDATE TSMTRI SET NAZEV_2P_SMTRI = CASE KOD_TRIDY_SMTRI WHEN 'OB' THEN 'Objektu' "
                      "WHEN 'OBSUOS' THEN 'Osoby' WHEN 'OBDMSMBZ' THEN 'Objednávky od zákazníka' "
                      "WHEN 'OBKOEM' THEN 'E-mailu' WHEN 'OBSMFL' THEN 'Pole' END"));
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    int pocet = 0;
    tridy->KompletaceDT(nullptr, pocet, false);
    struct Case {
        const char* Kod;
        const char* Slozka;
        bool Dokladova;
        const char* PopisNazvu;
        const char* Novy;
        const char* Kopii;
    };
    // The adjective follows the gender seen in the tree test: 0 gives Nový, 1 Nová, 2 Nové. The
    // copy caption adds the second-case name, so OBSUOS gives 'Nová osoba', then 'kopií aktuální',
    // then 'osoby'. Names are put in lower case inside a caption except for OBSMFL, where Pole
    // keeps its capital.
    const Case cases[] = {
        {"OB", "OBSLPS", false, "Název", "Nový objekt", "Nový objekt kopií aktuálního objektu"},
        {"OBSUOS", "OBSLSS", false, "Jméno", "Nová osoba", "Nová osoba kopií aktuální osoby"},
        {"OBDMSMBZ", "OBSLDS", true, "Název objednávky od zákazníka", "Nová objednávka od zákazníka",
         "Nová objednávka od zákazníka kopií aktuální objednávky od zákazníka"},
        {"OBKOEM", "OBSLSK", false, "Věc", "Nový e-mail", "Nový e-mail kopií aktuálního e-mailu"},
        {"OBSMFL", "OBSLPS", false, "Název Pole", "Nové Pole", "Nové Pole kopií aktuálního Pole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        const TKDatovaTrida* trida = tridy->DejTriduPodleKodu(QString::fromLatin1(c.Kod));
        EXPECT_EQ(trida->DejKodTridySlozky(), QString::fromLatin1(c.Slozka));
        EXPECT_EQ(trida->JeDokladova(), c.Dokladova);
        // The Czech texts hold characters outside Latin-1, so they are read as UTF-8; the class
        // codes are plain ASCII.
        EXPECT_EQ(trida->DejPopisNazvu(), QString::fromUtf8(c.PopisNazvu));
        EXPECT_EQ(trida->CaptionNovy(), QString::fromUtf8(c.Novy));
        EXPECT_EQ(trida->CaptionKopii(), QString::fromUtf8(c.Kopii));
    }
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

// A class's name in a grammatical case is asked once per case: the session
// keeps it as it keeps the class's own name; classes read again ask again.
TEST_F(TKDatoveTridyServerTest, ANameInACaseIsAskedOnce)
{
    Pg(QStringLiteral("UPDATE TSMTRI SET NAZEV_2P_SMTRI = 'Osoby', NAZEV_7P_SMTRI = 'Osobou' "
                      "WHERE KOD_TRIDY_SMTRI = 'OBSUOS'"));
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    const TKDatovaTrida* osoba = tridy->DejTriduPodleKodu(QStringLiteral("OBSUOS"));
    ASSERT_TRUE(osoba);
    // This first question fixes the answer for case 2. Case 7 is left unasked on purpose, so that
    // the two can be told apart after the update.
    EXPECT_EQ(osoba->DejNazevVPadu(2), QStringLiteral("Osoby"));
    Pg(QStringLiteral("UPDATE TSMTRI SET NAZEV_2P_SMTRI = 'Lidí', NAZEV_7P_SMTRI = 'Lidmi' "
                      "WHERE KOD_TRIDY_SMTRI = 'OBSUOS'"));
    EXPECT_EQ(osoba->DejNazevVPadu(2), QStringLiteral("Osoby"));
    // Case 7 is asked for the first time after the update and shows the new text, while case 2
    // still shows the old one. So each case is kept separately and fetched when first needed, not
    // together with the others.
    EXPECT_EQ(osoba->DejNazevVPadu(7), QStringLiteral("Lidmi"));
    // A second registry over the same session must not reuse the kept answer. The temporary
    // registry lives until the end of the statement, so the class pointer stays valid for the
    // call.
    EXPECT_EQ(Nacti(*session)->DejTriduPodleKodu(QStringLiteral("OBSUOS"))->DejNazevVPadu(2), QStringLiteral("Lidí"));
}

TEST_F(TKDatoveTridyServerTest, QuestionsAClassAsksTheServer)
{
    // Three imports and three number series. OBKOHV gets two series for 1990 and OBKODP one, which
    // decides whether a default can be named.
    Pg(QStringLiteral(
        "INSERT INTO TDFIMP (ID_DFIMP, KOD_TRIDY_DFIMP, DRUH_DFIMP, NOVY_OBJEKT_DFIMP) VALUES "
        "(1, 'OBKOBP', 'R', true), (2, 'OBKOHV', 'R', false), (3, 'OBKODP', 'X', true);"
        "INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD) VALUES "
        "(1990, '1990', '1990', '1990-01-01', '1990-12-31');"
        "INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY) VALUES ('DOP', 1990, 'OBKODP'), "
        "('HOV1', 1990, 'OBKOHV'), ('HOV2', 1990, 'OBKOHV')"));
    const auto session = AdminSession();
    const auto tridy = Nacti(*session);
    struct Case {
        const char* Kod;
        bool Mailova;
        bool Importovatelna;
        int TypObsahu;
        const char* CisRada;
    };
    // The default series is given only when it is unambiguous: OBKODP has DOP alone and gets it,
    // OBKOHV has HOV1 and HOV2 and gets an empty string. An unknown default is therefore empty and
    // not an error.
    const Case cases[] = {
        {"OBKOEM", true, true, 0, ""},
        // An import of received mail that makes objects of a parent class counts.
        {"OBKOBP", true, true, 0, ""},
        // An import that makes no new objects does not.
        {"OBKOHV", false, false, 0, ""},
        // Any other import that makes new objects allows the import command.
        {"OBKODP", false, true, 0, "DOP"},
        {"OBSLDS", false, false, 101, ""},
        {"OBSLPR", false, false, 0, ""},
        {"OBSU", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kod);
        TKDatovaTrida* trida = tridy->DejTriduPodleKodu(QString::fromLatin1(c.Kod), true);
        EXPECT_EQ(trida->JeMailova(), c.Mailova);
        EXPECT_EQ(trida->LzeImportovat(), c.Importovatelna);
        EXPECT_EQ(trida->DejTypVazbyObsahu(), c.TypObsahu);
        EXPECT_EQ(trida->DejDfltCisRada(1990), QString::fromLatin1(c.CisRada));
    }
    // The content relation type is asked once per run.
    TKDatovaTrida* slozka = tridy->DejTriduPodleKodu(QStringLiteral("OBSLDS"), true);
    // The loop above has already asked for OBSLDS and received 101. The row is changed behind it,
    // so a repeated query could show up as a different answer.
    Pg(QStringLiteral("UPDATE TROLES SET TRIDA_B_ROLES = 'OBSLXX' WHERE ID_ROLES = 101"));
    EXPECT_EQ(slozka->DejTypVazbyObsahu(), 101);
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

TEST_F(TKDatoveTridyServerTest, DefaultNumberSeriesOfTheUsersTemplate)
{
    qint64 id = 0;
    const auto session = UserSession(QStringLiteral("sablony"), &id);
    // Again gives OBKOHV two series, which alone leave no default, and adds a template that names
    // HOV2. The template is one object in two tables, joined by the id 990001.
    Pg(QStringLiteral("INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD) VALUES "
                      "(1990, '1990', '1990', '1990-01-01', '1990-12-31');"
                      "INSERT INTO TCRADY (KOD_CRADY, UCOBD_CRADY, TRIDA_CRADY) VALUES ('HOV1', 1990, 'OBKOHV'), "
                      "('HOV2', 1990, 'OBKOHV');"
                      "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, SABLONA_OBJCT, CIS_RADA_OBJCT, "
                      "PRAVA_OTH_OBJCT) VALUES (990001, 'OBKOHV', 'Šablona', true, 'HOV2', 'R');"
                      "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (990001, 'Šablona')"));
    const auto tridy = Nacti(*session);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBKOHV"), true)->DejDfltCisRada(1990), QStringLiteral("HOV2"));
    // No period 1991 is set up here, yet the template's series still applies, so it is not tied to
    // the period asked for. OBKODP has neither a template nor a series from this test and stays
    // empty.
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBKOHV"), true)->DejDfltCisRada(1991), QStringLiteral("HOV2"));
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBKODP"), true)->DejDfltCisRada(1990), QString());
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

TEST_F(TKDatoveTridyServerTest, OwnersOfANewObject)
{
    qint64 id = 0;
    const auto session = UserSession(QStringLiteral("vlastnik"), &id);
    // The user's identity and the current session have to be in place before ownership is asked,
    // because the owner expected below is this very id.
    Recorder(*session)->SetIdUzivatele(QString::number(id));
    TKSessionContext::Current().SetSession(session.get());
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT) VALUES "
                      "(990010, 'OBSLDS', 'Cizí složka', 1), (990011, 'OBSLDK', 'Sklad', 1)"));
    const auto tridy = Nacti(*session);
    const TKDatovaTrida* dokument = tridy->DejTriduPodleKodu(QStringLiteral("OBDM"), true);
    const QString ja = QString::number(id);

    QString skupina = QStringLiteral("5");
    QString vlastnik;
    // With no folder and an empty owner, the owner comes back through the last argument as the
    // current user.
    dokument->UpresniVlastnictvi(nullptr, false, QString(), skupina, vlastnik);
    EXPECT_EQ(vlastnik, ja);

    // An in-memory copy of row 990010, owned by user 1 and not by the current user. The steps
    // below change its class and search flag one at a time but keep the id, so each outcome
    // depends on what was changed.
    TKBaseDatObjekt slozka;
    slozka.SetId(QStringLiteral("990010"));
    slozka.SetKodTridy(QStringLiteral("OBSLDS"));
    slozka.SetNazev(QStringLiteral("Cizí složka"));
    slozka.SetIdOwnUsr(QStringLiteral("1"));
    // The previous call left the user's id here; it is cleared so that the folder check starts
    // without an owner.
    vlastnik.clear();
    try {
        dokument->UpresniVlastnictvi(&slozka, false, slozka.GetId(), skupina, vlastnik);
        ADD_FAILURE() << "a folder the user may not read was accepted";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.ExCode(), QStringLiteral("4010"));
        // The message must end with the folder's name, so the user can see which folder was
        // refused.
        EXPECT_TRUE(e.MsgStd().endsWith(QStringLiteral("Složka: Cizí složka"))) << e.MsgStd().toStdString();
    }
    // A stock folder, a search folder and a mail beside a subject ask nothing.
    slozka.SetKodTridy(QStringLiteral("OBSLDK"));
    EXPECT_NO_THROW(dokument->UpresniVlastnictvi(&slozka, false, slozka.GetId(), skupina, vlastnik));
    slozka.SetKodTridy(QStringLiteral("OBSLDS"));
    slozka.SetVyhlSlozka(1);
    EXPECT_NO_THROW(dokument->UpresniVlastnictvi(&slozka, false, slozka.GetId(), skupina, vlastnik));
    // The search flag is taken back first; otherwise the last call could pass because of it, and
    // not because the object is a subject and the new one a mail.
    slozka.SetVyhlSlozka(0);
    slozka.SetKodTridy(QStringLiteral("OBSUOR"));
    EXPECT_NO_THROW(tridy->DejTriduPodleKodu(QStringLiteral("OBKOEM"), true)
                        ->UpresniVlastnictvi(&slozka, false, slozka.GetId(), skupina, vlastnik));
}

TEST_F(TKDatoveTridyServerTest, ActorRelationTypeComesFromTheDictionary)
{
    // Two classes name an actor field, and only the entry for ID_OWNUSR_OBJCT is given role 150.
    // OBKOHV must reach that number in two steps, from class to field and from field to role.
    Pg(QStringLiteral("UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'ID_OWNUSR_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBKOHV';"
                      "UPDATE TSMTRI SET FIELD_ACTOR_SMTRI = 'NAZEV_OBJCT' WHERE KOD_TRIDY_SMTRI = 'OBKODP';"
                      "UPDATE TSMFLD SET ID_ROLES_SMFLD = 150 WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM TSMKOM "
                      "WHERE NAZEV_TECH_SMKOM = 'ID_OWNUSR_OBJCT')"));
    const auto session = AdminSession();
    TKGlobInfo gi;
    gi.SetDatabase(session.get());
    TKDatovySlovnik slovnik;
    slovnik.SetConnection(session.get());
    // The dictionary is filled after the update above, so it holds role 150, and it is handed to
    // gi before the classes are asked.
    slovnik.NaplnData(2, 2, false);
    gi.SetDatovySlovnik(&slovnik);
    const auto tridy = Nacti(*session);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBKOHV"), true)->GetIdTypVazActor(), 150);
    // A field without a role, and no actor field.
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBKODP"), true)->GetIdTypVazActor(), 0);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBSU"), true)->GetIdTypVazActor(), 0);
    // Takes the session out of gi before the test ends. The session is declared first, so it is
    // destroyed after the registry, the dictionary and gi.
    gi.SetDatabase(nullptr);
}

TEST_F(TKDatoveTridyServerTest, AUserOfAnotherLanguageGetsTranslatedClassNames)
{
    // The translation is tied to the class through its ID_SMTRI and filed under the column name
    // NAZEV_OBJCT, although the class row itself lives in TSMTRI.
    Pg(QStringLiteral("INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) SELECT ID_SMTRI, "
                      "'NAZEV_OBJCT', 'ENU', 'Document' FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDO'"));
    const auto session = AdminSession();
    // The language is set before Nacti so that it already applies while the classes are loaded.
    Recorder(*session)->SetJazyk(QStringLiteral("ENU"));
    const auto tridy = Nacti(*session);
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBDO"), true)->Nazev(), QStringLiteral("Document"));
    // A class without a translation keeps its name.
    EXPECT_EQ(tridy->DejTriduPodleKodu(QStringLiteral("OBSUOR"), true)->Nazev(), QStringLiteral("Organizace"));
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

} // namespace
