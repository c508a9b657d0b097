// The main data module: its switches, the registries' look-up rules, the
// module descriptors filled after login and the client log's feed.
#include "app/shell/start/FrmLogAppl.h"
#include "app/shell/start/KDocInfoCache.h"
#include "app/shell/start/KOleDataObject.h"
#include "app/shell/support/ShellFixture.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// Switch names match in either case, values are upper-cased except the password, a repeated switch
// takes its last value, and an unknown argument changes none of the checked fields.
TEST(TPrepinace, SwitchesSetTheirValues)
{
    struct TPripad {
        QStringList Argumenty;
        QString Server, Vetev, Uzivatel, Heslo, Modul;
        bool Upgra, BezPdf;
    };
    // Sixty characters, ten more than the user name keeps: the expected value is fifty capital X,
    // so the name is both cut and upper-cased.
    const QString padesat = QString(60, u'x');
    const std::vector<TPripad> pripady{
        {{"/db=local", "/appl=lumra_demo", "/usr=novak", "/mod=kon"}, "LOCAL", "LUMRA_DEMO", "NOVAK", "", "KON",
         false, false},
        // The password keeps its case: upper-casing it broke mixed-case logins.
        {{"/PWD=Tajne-Heslo"}, "", "", "", "Tajne-Heslo", "", false, false},
        {{"/DB=A", "/DB=B", "/UPGRADE", "/NOPDF", "/IDE", "neznamy"}, "B", "", "", "", "", true, true},
        {{"/USR=" + padesat}, "", "", QString(50, u'X'), "", "", false, false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Argumenty.join(u' ').toStdString());
        const TPrepinace r = TPrepinace::Rozeber(p.Argumenty);
        EXPECT_EQ(r.Server, p.Server);
        EXPECT_EQ(r.Vetev, p.Vetev);
        EXPECT_EQ(r.Uzivatel, p.Uzivatel);
        EXPECT_EQ(r.Heslo, p.Heslo);
        EXPECT_EQ(r.Modul, p.Modul);
        EXPECT_EQ(r.Upgra, p.Upgra);
        EXPECT_EQ(r.BezPdf, p.BezPdf);
    }
}

TEST(TPrepinace, PasswordOnTheCommandLineIsWarnedAbout)
{
    // Compares the whole list, so a second warning or a repeated one would fail too.
    EXPECT_EQ(TPrepinace::Rozeber({QStringLiteral("/PWD=x")}).Varovani, QStringList{VarovaniHeslaNaPrikazoveRadce()});
    EXPECT_TRUE(TPrepinace::Rozeber({QStringLiteral("/DB=x")}).Varovani.isEmpty());
}

// "/PWD=@path" takes the password from a file. The permissions are tested before use, and both a
// file readable by others and a missing one end in ExceptLumravia, not in an empty password.
TEST(TPrepinace, PasswordFileMustBeTheOwnersOnly)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("heslo"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second line must not get into the password, nor may the line break; the accented letters
    // show that the file is read as UTF-8.
    f.write("Smíšené-Heslo\ndruhý řádek\n");
    f.close();
    // Set explicitly, because a new file gets its permissions from the environment's defaults,
    // which often let others read it.
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    const TPrepinace p = TPrepinace::Rozeber({QStringLiteral("/PWD=@") + soubor});
    EXPECT_EQ(p.Heslo, QStringLiteral("Smíšené-Heslo"));
    // A password from a file raises no warning, unlike one written directly after "/PWD=".
    EXPECT_TRUE(p.Varovani.isEmpty());

    // The same file with one more right, reading by others, is enough for a refusal.
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    try {
        TPrepinace::Rozeber({QStringLiteral("/PWD=@") + soubor});
        FAIL() << "a password file others may read was used";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Soubor hesla \"%1\" smí číst jen jeho vlastník (nastavte mu práva 0600).").arg(soubor));
    }
    EXPECT_THROW(TPrepinace::Rozeber({QStringLiteral("/PWD=@") + slozka.filePath(QStringLiteral("neni"))}),
                 ExceptLumravia);
}

// The registries live in the application context, so a context per test keeps one test's
// registrations from reaching another.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages are recorded here instead of opening a box that would wait for a user; the
        // tests then count and read them.
        context.Context().SetUserInteraction(std::make_unique<TScriptedUserInteraction>());
    }
    TScriptedUserInteraction& Interakce()
    {
        // The cast holds because SetUp put exactly this type into the context; a test that
        // replaces the interaction must not call this method.
        return static_cast<TScriptedUserInteraction&>(context.Context().UserInteraction());
    }
    // A minimal window class for registration. The tests compare descriptors, so what the factory
    // would build does not matter.
    static TKTridaOkna Trida()
    {
        return {[](QWidget* vlastnik) { return new TKForm(vlastnik); }, {}};
    }
    TScopedAppContext context;
};

// The look-up tries the full code and then drops two characters at a time: OBDODLPR, OBDODL, OBDO.
// With an odd length it goes OBDOP, OBD, O, so a one-character registration can still be found.
TEST_F(RegistryTest, ViewerIsFoundByClassCodeShortenedByTwo)
{
    struct TRegistrace {
        const char* Kod;
        const char* Trida;
        bool Vychozi;
        quint8 Varianta;
    };
    struct TPripad {
        const char* Jmeno;
        std::vector<TRegistrace> Registrace;
        const char* Hledany;
        const char* Nalezeny; // class name, "" for none
    };
    // Among registrations of the same code, variant 0 goes before other variants even when one of
    // those is the default. Within variant 0 a default beats an earlier plain one, and otherwise
    // the first registered wins.
    const std::vector<TPripad> pripady{
        {"exact code first", {{"OBDO", "TFMVIEWDOKL", false, 0}, {"OBDODLPR", "TFMVIEWDL", false, 0}}, "OBDODLPR",
         "TFMVIEWDL"},
        {"two characters at a time", {{"OBDO", "TFMVIEWDOKL", false, 0}}, "OBDODLPR", "TFMVIEWDOKL"},
        {"a later default wins", {{"OBDO", "TFMA", false, 0}, {"OBDO", "TFMB", true, 0}}, "OBDO", "TFMB"},
        {"the first of equals", {{"OBDO", "TFMA", false, 0}, {"OBDO", "TFMB", false, 0}}, "OBDO", "TFMA"},
        {"variant 0 before a default variant",
         {{"OBDO", "TFMVAR", true, 1}, {"OBDO", "TFMNULA", false, 0}}, "OBDO", "TFMNULA"},
        {"another variant when no 0 one", {{"OBDO", "TFMVAR", false, 2}}, "OBDOPR", "TFMVAR"},
        {"odd length ends with one character", {{"O", "TFMO", false, 0}}, "OBDOP", "TFMO"},
        {"nothing registered", {{"OBSU", "TFMSU", false, 0}}, "OBDO", ""},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Jmeno);
        // Drops the registrations of the previous case; nearly all cases register OBDO, and
        // leftovers would change which one is first or default.
        context.Context().Remove<TRegistryShellu>();
        for (const TRegistrace& r : p.Registrace)
            RegistrujProhlizec(QLatin1String(r.Kod), QLatin1String(r.Trida), QString(), Trida(), r.Vychozi,
                               r.Varianta);
        const TKPopiskaProhlizece* nalezeny = DejPopiskuProhlizece(QLatin1String(p.Hledany), QString(), false);
        // A null descriptor becomes an empty string, which equals the "" that marks a case with
        // nothing to find.
        EXPECT_EQ(nalezeny ? nalezeny->NazevTridyOkna() : QString(), QLatin1String(p.Nalezeny));
    }
    // Without a requested class name even a failed look-up stays silent.
    EXPECT_TRUE(Interakce().Requests().empty());
}

// A requested class name goes before the code and is matched regardless of case. When it is
// unknown, the user gets one message and the look-up falls back to the code.
TEST_F(RegistryTest, UnknownViewerClassIsToldOnceAndTheCodeTried)
{
    RegistrujProhlizec(QStringLiteral("OBDO"), QStringLiteral("TFmViewDokl"), QStringLiteral("Doklad"), Trida(),
                       false, 0);
    // OBSU has no registration of its own, so the descriptor can have been found by the class name
    // alone.
    const TKPopiskaProhlizece* podleJmena =
        DejPopiskuProhlizece(QStringLiteral("OBSU"), QStringLiteral("tfmviewdokl"), false);
    ASSERT_NE(podleJmena, nullptr);
    EXPECT_EQ(podleJmena->NazevDruhu(), QStringLiteral("Doklad"));
    EXPECT_TRUE(Interakce().Requests().empty());

    const TKPopiskaProhlizece* nahradni =
        DejPopiskuProhlizece(QStringLiteral("OBDOFA"), QStringLiteral("TFmNeni"), false);
    // OBDOFA is shortened to OBDO and gives the very same descriptor, not a copy.
    EXPECT_EQ(nahradni, podleJmena);
    ASSERT_EQ(Interakce().Requests().size(), 1u);
    EXPECT_EQ(Interakce().Requests()[0].Text,
              QStringLiteral("Požadovaný prohlížeč \"TFmNeni\" neexistujeme, zkusíme jiný"));
}

TEST_F(RegistryTest, FolderViewsModulesAndWindows)
{
    // The "*" registration is the default for codes that have no view of their own.
    RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmFolderViewDflt"), {});
    RegistrujFolderView(QStringLiteral("SYS_14"), QStringLiteral("TFmVlastni"), {});
    RegistrujFolderView(QStringLiteral("OBSLPR"), QStringLiteral("TFmProjekty"), {});
    struct TPripad {
        const char* Kod;
        const char* Trida;
    };
    // SYS_14 gets the default view in spite of its own registration. OBSLPR matches exactly, while
    // OBSLXX does not borrow the view of its neighbour OBSLPR. The class names come back
    // upper-cased.
    for (const TPripad& p : {TPripad{"SYS_14", "TFMFOLDERVIEWDFLT"}, TPripad{"OBSLPR", "TFMPROJEKTY"},
                             TPripad{"OBSLXX", "TFMFOLDERVIEWDFLT"}, TPripad{"OBSUGR", "TFMFOLDERVIEWDFLT"}}) {
        SCOPED_TRACE(p.Kod);
        ASSERT_NE(DejPopiskuFolderView(QLatin1String(p.Kod)), nullptr);
        EXPECT_EQ(DejPopiskuFolderView(QLatin1String(p.Kod))->NazevTridyOkna(), QLatin1String(p.Trida));
    }

    RegistrujModul(QStringLiteral("PRJ"), Trida());
    RegistrujOkno(QStringLiteral("LOG"), Trida());
    EXPECT_NE(DejPopiskuModulu(QStringLiteral("PRJ")), nullptr);
    // Module codes are case-sensitive.
    EXPECT_EQ(DejPopiskuModulu(QStringLiteral("prj")), nullptr);
    // Opening a module that was not registered is reported by the return value.
    EXPECT_FALSE(OtevriModul(QStringLiteral("KON"), false));
    EXPECT_NE(DejPopiskuOkna(QStringLiteral("LOG")), nullptr);
    EXPECT_EQ(DejPopiskuOkna(QStringLiteral("KON")), nullptr);
    // A registered module's descriptor stays disabled until login.
    EXPECT_FALSE(DejPopiskuModulu(QStringLiteral("PRJ"))->Povolen());
}

// Tests of the data module against a real branch. Those that connect set the application first and
// then switch the connection on.
class DmDbZaklTest : public ShellTest {};

TEST_F(DmDbZaklTest, ModuleRowsFillTheRegisteredDescriptors)
{
    // Registered before PripojilSeServer, which fills descriptors that already exist. The empty
    // window class will do, as no module is opened here.
    RegistrujModul(QStringLiteral("KON"), {});
    RegistrujModul(QStringLiteral("SWM"), {});
    RegistrujModul(QStringLiteral("XYZ"), {});
    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    // Takes the branch's module rows over into the registered descriptors: name, object id and
    // whether the module is enabled.
    dbZakl.PripojilSeServer();
    const TKPopiskaModulu* kontakty = DejPopiskuModulu(QStringLiteral("KON"));
    EXPECT_EQ(kontakty->Nazev(), QStringLiteral("Kontakty"));
    EXPECT_TRUE(kontakty->Povolen());
    EXPECT_FALSE(kontakty->IdObjektu().isEmpty());
    // The system model's module is for developers only; a code the branch
    // does not know stays as registered.
    EXPECT_FALSE(DejPopiskuModulu(QStringLiteral("SWM"))->Povolen());
    EXPECT_FALSE(DejPopiskuModulu(QStringLiteral("XYZ"))->Povolen());
    EXPECT_TRUE(DejPopiskuModulu(QStringLiteral("XYZ"))->Nazev().isEmpty());
}

// The system model's module follows the developer's bit of the user's row,
// as the user's bits were read in his branch.
TEST_F(DmDbZaklTest, TheSystemModelModuleFollowsTheUsersDeveloperBit)
{
    RegistrujModul(QStringLiteral("SWM"), {});
    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    // Going from true to false on one module also proves that the descriptor is switched off
    // again, not merely left disabled as registered.
    for (const bool vyvojar : {true, false}) {
        SCOPED_TRACE(vyvojar);
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET VYVOJAR_UZIVA = $1 WHERE lower(WBLOGNM_UZIVA) = lower($2)",
                               {vyvojar, Login}));
        // The bit was changed through the Admin connection, behind the user object's back, so the
        // rights have to be read again before PripojilSeServer uses them.
        dbZakl.UserLumra().NactiPravaAdmin(Branch->Application());
        dbZakl.PripojilSeServer();
        EXPECT_EQ(DejPopiskuModulu(QStringLiteral("SWM"))->Povolen(), vyvojar);
    }
}

// A run that ends with a query of the login still open (a start refused
// after the login): the query closes while the user it tells of its
// cursors still lives.
TEST_F(DmDbZaklTest, ARunEndingWithAnOpenQueryClosesItBeforeTheUserGoes)
{
    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    // Left open on purpose: the test neither closes nor deletes it, so the closing has to come
    // from the end of the data module.
    auto* dotaz = new TKWQuery(&dbZakl.WDbLumravia());
    dotaz->SetConnection(&dbZakl.WDbLumravia());
    dotaz->SetCommandText(QStringLiteral("SELECT ID_UZIVA FROM TUZIVA"));
    dotaz->Open();
    int zavreni = 0;
    // Set after Open, so the opening is not counted. The counter is captured by reference and must
    // outlive the removal of the module below.
    dbZakl.UserLumra().OnVypisPocKursoru = [&zavreni](TObject*) { ++zavreni; };
    // Destroys the data module; the dbZakl reference must not be used from here on.
    context.Context().Remove<TDbZakl>();
    EXPECT_EQ(zavreni, 1);
}

// A line logged while the log is off does not even create the window. Switching the log off later
// hides the existing window and keeps it.
TEST_F(DmDbZaklTest, ClientLogLinesReachTheWindowOnlyWhileSwitchedOn)
{
    TDbZakl& dbZakl = VytvorDbZakl({});
    dbZakl.WDbLumravia().LogWriteLumraKlient(QStringLiteral("vypnuto"), 0);
    EXPECT_EQ(dbZakl.LogOkno(), nullptr);
    dbZakl.UserLumra().SetLogKliEnab(true);
    dbZakl.WDbLumravia().LogWriteLumraKlient(QStringLiteral("první"), 0);
    ASSERT_NE(dbZakl.LogOkno(), nullptr);
    EXPECT_TRUE(dbZakl.LogOkno()->isVisible());
    // Compares just the end, because the line starts with the current time.
    EXPECT_TRUE(dbZakl.LogOkno()->MemoLog()->toPlainText().endsWith(QStringLiteral(": první")));
    dbZakl.UserLumra().SetLogKliEnab(false);
    EXPECT_FALSE(dbZakl.LogOkno()->isVisible());
}

TEST_F(DmDbZaklTest, ClipboardObjectAndDocumentCacheOfTheRun)
{
    TDbZakl& dbZakl = VytvorDbZakl(PrepinaceUzivatele());
    // The data module offers its own cache to the object model through the context, under the base
    // type.
    ASSERT_EQ(TAppContext::Current().Find<TDocCacheBase>(), &dbZakl.DocInfoCache());
    // Until the login ends the object model hears "unknown".
    EXPECT_EQ(TAppContext::Current().Get<TDocCacheBase>().DejIndexIkony(QStringLiteral("pdf")), -1);
    dbZakl.WDbLumravia().SetApplication(Branch->Application());
    dbZakl.WDbLumravia().SetConnected(true);
    // Taken before InitKomplet, which appends to the shared image list; the indexes below are
    // relative to this count.
    const int ikon = ImageListGlobal()->Count();
    dbZakl.InitKomplet();
    EXPECT_EQ(dbZakl.DocInfoCache().PrvniIkonaDokumentu(), ikon);
    // Two icons are appended and pdf is the second. With 40 icons before, the first document icon
    // is 40, pdf gives 41 and the list ends with 42.
    EXPECT_EQ(TAppContext::Current().Get<TDocCacheBase>().DejIndexIkony(QStringLiteral("pdf")), ikon + 1);
    EXPECT_EQ(ImageListGlobal()->Count(), ikon + 2);

    // Text put on the clipboard stays there when the module ends.
    dbZakl.OleDataObject().SetText(QStringLiteral("Modrásek s.r.o."));
    dbZakl.OleDataObject().DoSchranky();
    context.Context().Remove<TDbZakl>();
    // The cache must leave the context together with its module, or the object model would be left
    // with a dangling pointer.
    EXPECT_EQ(TAppContext::Current().Find<TDocCacheBase>(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Modrásek s.r.o."));
    // The clipboard is shared by the whole process, so the text is cleared for the tests that
    // follow.
    QGuiApplication::clipboard()->clear();
}

} // namespace
