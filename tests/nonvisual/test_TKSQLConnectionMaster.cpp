/*
 * Exercises the session's work on the server as a whole: importing the master branch, checking
 * whether it has to be imported again, deciding on upgrades, preparing the server and installing
 * the demo. The fixture builds an install folder and the registry entry that points to it, and
 * then connects a session as the superuser without an application. The tests change files,
 * settings or rows and call the session again. They judge the outcome by its return value, by
 * properties and rows on the server, and by the messages the recording user has collected. The
 * demo fixture adds a demo branch file and two users on top of the same setup.
 */
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/KernelUsers.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/KDemoNastaveni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/TRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Key under HKEY_LOCAL_MACHINE that holds InstallDir; the demo's settings are in its Demo subkey.
const QString Produkt = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");

// A missing key is created. A failed ASSERT leaves just this function, so the calling test goes on
// even though its value was not written.
void ZapisNastaveni(const QString& klic, const QString& jmeno, const QString& hodnota)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(klic, true));
    reg.WriteString(jmeno, hodnota);
}

// The target folder is made first, because QFile::copy does not make it. The copy also fails when
// the target file exists already, so a file cannot be replaced this way.
void Kopiruj(const QString& z, const QString& kam)
{
    QDir().mkpath(QFileInfo(kam).path());
    ASSERT_TRUE(QFile::copy(z, kam)) << kam.toStdString();
}

// A fresh database marked initialised, an install folder of its own with
// a copy of the built master, and the superuser's session outside any
// application.
class TKSQLConnectionMaster : public ::testing::Test {
protected:
    // The order matters: the files and InstallDir are in place and the property is set before the
    // session connects, and the session has its user and is the current one by then. No
    // application is set, so the session starts outside any.
    void SetUp() override
    {
        context.Context().SetUserInteraction(std::make_unique<TScriptedUserInteraction>());
        ASSERT_TRUE(instalace.isValid());
        // The table of upgrades is taken from the folder where the built master lies.
        const QString build = QFileInfo(test::MasterBranchFile()).path();
        Kopiruj(test::MasterBranchFile(), Master());
        Kopiruj(build + QStringLiteral("/TUPGRA.TDT"), Upgrady());
        ZapisNastaveni(Produkt, QStringLiteral("InstallDir"), instalace.path());
        admin = db.LoginSuperuser();
        // The cd_ call returns true for an error, hence ASSERT_FALSE; the same goes for the other
        // server calls made through admin.
        ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
            QStringLiteral("1")));
        session = std::make_unique<TKSQLConnection>();
        session->SetServerName(db.ServerName());
        session->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        session->SetPassword(test::RunServer().Password());
        // The session is handed to the constructor, and the fixture keeps a plain pointer that it
        // does not delete. It is used to read the messages.
        user = new TRecordingUser(session.get());
        session->SetUserLumra(user);
        TKSessionContext::Current().SetSession(session.get());
        session->SetConnected(true);
        ASSERT_TRUE(session->Connected());
    }

    QString Master() const { return instalace.filePath(QStringLiteral("ApplLumraMaster/_LUMRA_MASTER.apl")); }
    QString Upgrady() const { return instalace.filePath(QStringLiteral("ApplLumraMaster/TUPGRA.TDT")); }
    // Reads the check stored on the server, as opposed to the one KontrolaMasterAplikace works out
    // and hands back.
    QString Kontrola() const
    {
        return session->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplMasterCheck"), 0);
    }
    // True means that the master should be imported. The caller can also have the computed check
    // text. On every call the reported size is compared with that of TUPGRA.TDT, so the size
    // handed back is that of the upgrade table, not of the master file.
    bool Kontroluj(QString* text = nullptr)
    {
        QString zprava, kontrola;
        TDateTime cas = 0;
        int velikost = 0;
        const bool vysledek = session->KontrolaMasterAplikace(zprava, cas, velikost, kontrola);
        if (text)
            *text = kontrola;
        EXPECT_EQ(velikost, QFileInfo(Upgrady()).size());
        return vysledek;
    }
    // Counts from the time kept in puvodniCas, not from the file's present time, so shifts do not
    // add up: 3600 followed by 7200 ends two hours after the original. A test has to fill
    // puvodniCas first.
    void PosunCasMastera(int sekundy)
    {
        QFile soubor(Master());
        ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
        ASSERT_TRUE(soubor.setFileTime(puvodniCas.addSecs(sekundy), QFileDevice::FileModificationTime));
    }

    // Members are destroyed in reverse order. The session therefore ends before the database, the
    // install folder and the context it works with, and must stay declared after them.
    TScopedAppContext context;
    QTemporaryDir instalace;
    test::TTestDatabase db;
    cdp_t admin = nullptr;
    std::unique_ptr<TKSQLConnection> session;
    TRecordingUser* user = nullptr;
    QDateTime puvodniCas;
};

TEST_F(TKSQLConnectionMaster, CheckAsksForImportOnlyForAnotherMaster)
{
    QString kontrola;
    // No master is on the server yet, so an import is asked for and the check text is "Err".
    // Asking shows the user no message.
    EXPECT_TRUE(Kontroluj(&kontrola));
    EXPECT_EQ(kontrola, QStringLiteral("Err"));
    EXPECT_TRUE(user->Zpravy.empty());

    ASSERT_TRUE(session->ImportujMaster(20, true));
    EXPECT_TRUE(session->ExistujeMaster());
    // The import itself stores the check, so the call that follows finds the two in agreement.
    EXPECT_FALSE(Kontrola().isEmpty());
    EXPECT_FALSE(Kontroluj());

    // An empty stored check is written at the first check, no import asked.
    session->SetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ApplMasterCheck"), QString(), 0);
    EXPECT_FALSE(Kontroluj());
    const QString zapsana = Kontrola();
    // The stored check ends with a hash sign and the size of the upgrade table: with a table of
    // 1234 bytes it would end in "#1234".
    EXPECT_TRUE(zapsana.endsWith(QStringLiteral("#%1").arg(QFileInfo(Upgrady()).size())));

    puvodniCas = QFileInfo(Master()).lastModified();
    // A master file one hour newer than the stored check is still taken for the same one, two
    // hours newer asks for an import, and an older file does not. The last shift, 0, puts the
    // original time back for the step after the loop.
    struct {
        int Posun;
        bool Import;
    } const posuny[] = {{3600, false}, {7200, true}, {-7200, false}, {0, false}};
    for (const auto& posun : posuny) {
        PosunCasMastera(posun.Posun);
        EXPECT_EQ(Kontroluj(), posun.Import) << posun.Posun;
        // A stored check that is not empty is left alone, even by a call that asks for an import.
        // Otherwise the next call would no longer ask.
        EXPECT_EQ(Kontrola(), zapsana);
    }
    // The master file has its original time again, so the one byte added to the upgrade table is
    // enough by itself to ask for an import. The file is closed before the check so that its new
    // size can be seen.
    QFile upgrady(Upgrady());
    ASSERT_TRUE(upgrady.open(QIODevice::Append));
    upgrady.write("\n");
    upgrady.close();
    EXPECT_TRUE(Kontroluj());
    EXPECT_TRUE(user->Zpravy.empty());
}

TEST_F(TKSQLConnectionMaster, CheckNamesMissingFiles)
{
    // The damage adds up, as nothing is repaired between the cases. In the second case both files
    // are missing and the message names the master, and in the third the missing folder comes
    // before either file. The order of the cases thus shows the order of the checks.
    struct {
        const char* Popis;
        std::function<void()> Priprava;
        QString Zprava;
    } const pripady[] = {
        {"no upgrade table", [&] { QFile::remove(Upgrady()); },
         QStringLiteral("Nenalezen soubor \\ApplLumraMaster\\TUPGRA.TDT v instalačním adresáři Lumravie")},
        {"no master file", [&] { QFile::remove(Master()); },
         QStringLiteral("Nenalezen soubor \\ApplLumraMaster\\_LUMRA_MASTER.APL v instalačním adresáři Lumravie")},
        {"no install folder", [&] { ZapisNastaveni(Produkt, QStringLiteral("InstallDir"), QString()); },
         QStringLiteral("Není nadefinováno prostředí, v registrech chybí údaj o instalačním adresáři Lumravie")},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.Popis);
        pripad.Priprava();
        // Each case expects exactly one message, so those of the previous case have to go.
        user->Zpravy.clear();
        QString zprava, kontrola;
        TDateTime cas = 0;
        int velikost = 0;
        // A check that cannot be made does not ask for an import. Its reason is handed back in the
        // first argument, and the user gets one message of medium severity.
        EXPECT_FALSE(session->KontrolaMasterAplikace(zprava, cas, velikost, kontrola));
        EXPECT_EQ(zprava, pripad.Zprava);
        ASSERT_EQ(user->Zpravy.size(), 1u);
        EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Stredni);
    }
}

// The branch in place is kept when the new master cannot be read, and its
// authors stay authors of the new one.
TEST_F(TKSQLConnectionMaster, ReimportKeepsAuthorsAndNeverDropsBlindly)
{
    ASSERT_TRUE(session->ImportujMaster(20, false));
    const QString autor = db.CreateUser(QStringLiteral("autor"), QStringLiteral("Heslo.123456"));
    const QString role = QStringLiteral("_LUMRA_MASTER.Author");
    ASSERT_FALSE(Set_membership(admin, autor, CATEG_USER, role, CATEG_ROLE, true));
    // Leaves a mark in the branch in place. If the mark is gone after the second import, the
    // branch was really replaced and not just kept.
    session->ProvedSQL(QStringLiteral("UPDATE _LUMRA_MASTER.TGLINF SET HODNOTA_GLINF = \"znacka\" WHERE "
                                      "SEKCE_GLINF = \"LUMRAVIA\" AND PROMENNA_GLINF = \"LAST_UPGRA\""));
    ASSERT_TRUE(session->ImportujMaster(20, true)) << user->Zpravy.back().Text.toStdString();
    // Starts as false, so that true can come just from the server's answer about the role in the
    // new branch.
    bool clen = false;
    ASSERT_FALSE(Get_membership(admin, autor, CATEG_USER, role, CATEG_ROLE, clen));
    EXPECT_TRUE(clen);
    EXPECT_FALSE(session->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM _LUMRA_MASTER.TGLINF WHERE "
                                                    "HODNOTA_GLINF = \"znacka\")")));

    // Without its file the import has to fail before it touches the branch on the server, which
    // must still exist afterwards.
    QFile::remove(Master());
    EXPECT_FALSE(session->ImportujMaster(20, false));
    EXPECT_TRUE(session->ExistujeMaster());
    // The single message belongs to the failed import, so neither of the two successful ones
    // showed any.
    ASSERT_EQ(user->Zpravy.size(), 1u);
    // The path in the message uses the platform's separators, so the expected one is converted in
    // the same way.
    EXPECT_EQ(user->Zpravy[0].Text, QStringLiteral("Nepodařilo se naimportovat matriční datovou větev _Lumra_Master\r\n"
                                                   "Soubor %1 nebyl nalezen.")
                                        .arg(QDir::toNativeSeparators(Master())));
    EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Velka);
}

TEST_F(TKSQLConnectionMaster, UpgradeNeedComparesTheBranchWithTheMaster)
{
    // With no master on the server there is nothing to compare with, and even an unknown name
    // needs no upgrade.
    EXPECT_FALSE(session->PotrebujeUpgrade(QStringLiteral("kdekoli")));
    ASSERT_TRUE(session->ImportujMaster(20, false));
    test::TLumraBranch vetev(db);
    const QString jmeno = vetev.Application();
    EXPECT_FALSE(session->PotrebujeUpgrade(jmeno));
    // The master is not compared with itself, whatever the letter case of its name, and an empty
    // name is no branch.
    for (const char* master : {"_LUMRA_MASTER", "_lumra_master", ""})
        EXPECT_FALSE(session->PotrebujeUpgrade(QString::fromLatin1(master))) << master;
    // Sets the branch's own LAST_UPGRA to "0" so that it lags behind the master's. The session has
    // no application, so the table has to be named with its branch, quoted as an identifier.
    session->ProvedSQL(QStringLiteral("UPDATE ") + QuotedSQLIdent(jmeno)
                       + QStringLiteral(".TGLINF SET HODNOTA_GLINF = \"0\" WHERE SEKCE_GLINF = \"LUMRAVIA\" AND "
                                        "PROMENNA_GLINF = \"LAST_UPGRA\""));
    EXPECT_TRUE(session->PotrebujeUpgrade(jmeno));
    EXPECT_TRUE(user->Zpravy.empty());
}

// An application is found whatever the letter case of its name, as the
// catalogue's OBJTAB lists it; a schema that is no application, or a name
// of none, is not.
TEST_F(TKSQLConnectionMaster, ApplicationIsFoundAsTheCatalogueListsIt)
{
    test::TLumraBranch vetev(db);
    ASSERT_FALSE(test::Sql(admin, "CREATE SCHEMA IF NOT EXISTS jen_schema"));
    const QString jmeno = vetev.Application();
    // The first three are one name in different letter cases. The two schemas exist or are
    // standard but are no applications, and the name with an x added belongs to nothing.
    const std::pair<QString, bool> pripady[] = {{jmeno, true}, {jmeno.toUpper(), true},
        {jmeno.left(1).toUpper() + jmeno.mid(1).toLower(), true},
        {QStringLiteral("jen_schema"), false}, {QStringLiteral("public"), false}, {jmeno + QLatin1Char('x'), false},
        {QString(), false}};
    for (const auto& [nazev, existuje] : pripady) {
        EXPECT_EQ(session->MaAplikace(nazev), existuje) << nazev.toStdString();
        // Puts the same question to the catalogue directly; both ways have to agree on every name.
        EXPECT_EQ(session->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT OBJ_NAME FROM OBJTAB WHERE "
                                                     "CATEGORY = Chr(CATEG_APPL) AND OBJ_NAME = :<Jmeno)"),
                      false, {SQLArgText(QStringLiteral("Jmeno"), nazev)}),
            existuje)
            << nazev.toStdString();
    }
    EXPECT_TRUE(user->Zpravy.empty());
}

TEST_F(TKSQLConnectionMaster, PreparationKeepsTheApplication)
{
    // Preparation works in _SysExt but has to end with the session as it was: the flag for a
    // running preparation is off and the application is empty again.
    session->PripravServer();
    EXPECT_FALSE(session->PripravaServeru());
    EXPECT_TRUE(session->Application().isEmpty());
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("DefaultSQLOptions")),
        QStringLiteral("85679"));
    EXPECT_TRUE(session->MaAplikace(QStringLiteral("_SysExt")));
    EXPECT_TRUE(user->Zpravy.empty());
    // A second run over a server already prepared has to go through without a message too.
    session->PripravServer();
    EXPECT_TRUE(user->Zpravy.empty());
}

// A user who may not create the sequence sees why, and stays where he was.
TEST_F(TKSQLConnectionMaster, FailingSequenceLeavesTheApplicationUnchanged)
{
    test::TLumraBranch vetev(db);
    const QString login = vetev.CreateUser(QStringLiteral("bezprav"), QStringLiteral("Heslo.123456"));
    // A session of its own under an ordinary login, as the fixture's session has the superuser's
    // rights. Declared after the branch, it ends before the branch does.
    TKSQLConnection druha;
    auto* druhyUzivatel = new TRecordingUser(&druha);
    druha.SetUserLumra(druhyUzivatel);
    druha.SetServerName(db.ServerName());
    druha.SetUserName(login);
    druha.SetPassword(QStringLiteral("Heslo.123456"));
    druha.SetApplication(vetev.Application());
    druha.SetConnected(true);
    ASSERT_TRUE(druha.Connected());
    // Both outcomes are accepted, a return or an exception. The checks below have to hold after
    // either, so the application and the flag must be restored even when a step throws.
    try {
        druha.PripravServer();
    } catch (const std::exception&) {
        // Later steps need the server's administrator as well.
    }
    // Compared in capitals, because the letter case of the name is not what is tested.
    EXPECT_EQ(druha.Application().toUpper(), vetev.Application().toUpper());
    EXPECT_FALSE(druha.PripravaServeru());
    ASSERT_FALSE(druhyUzivatel->Zpravy.empty());
    // Just the first message is checked, since later steps may add their own. The text after the
    // line break is the reason for the failure and is left open.
    EXPECT_TRUE(druhyUzivatel->Zpravy[0].Text.startsWith(
        QStringLiteral("Nepodařilo se vytvořit sekvenci _SysExt.Generator_Lumra_ID\r\n")));
    EXPECT_EQ(druhyUzivatel->Zpravy[0].Vaznost, kve_Velka);
}

// A demo folder of its own, with users of unique names.
class TKSQLConnectionDemo : public TKSQLConnectionMaster {
protected:
    // The base class goes first, because the install folder and the session come from it. The
    // Users setting is a list separated by commas, and each login in it gets a user file as well.
    // Password is left empty, so a test that does not set one gets a password made by the
    // installation. The password file is removed so that a file found later comes from this test.
    void SetUp() override
    {
        TKSQLConnectionMaster::SetUp();
        const QString demo = QStringLiteral(LUMRA_DEMO_DIR) + QLatin1Char('/');
        Kopiruj(demo + QStringLiteral("LUMRA_DEMO.apl"), instalace.filePath(QStringLiteral("ApplLumraDemo/LUMRA_DEMO.apl")));
        for (int i = 0; i < 2; ++i) {
            loginy << test::UniqueName(QStringLiteral("demo")).toUpper();
            ZapisUzivatele(loginy.back());
        }
        ZapisNastaveni(Produkt + QStringLiteral("\\Demo"), QStringLiteral("Users"), loginy.join(QLatin1Char(',')));
        ZapisNastaveni(Produkt + QStringLiteral("\\Demo"), QStringLiteral("Password"), QString());
        QFile::remove(DejSouborDemoHesla());
    }

    void ZapisUzivatele(const QString& login)
    {
        QDir().mkpath(instalace.filePath(QStringLiteral("ApplLumraDemo/Users")));
        QFile soubor(instalace.filePath(QStringLiteral("ApplLumraDemo/Users/%1.USR").arg(login)));
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        // Each call makes a new identifier: the first 12 bytes of a random UUID written as 24
        // hexadecimal digits.
        soubor.write(QStringLiteral("{\"LogName\": \"%1\", \"FirstName\": \"Jan\", \"Surname\": \"Novák\", "
                                    "\"Initials\": \"JN\", \"Identification\": \"\", \"Uuid\": \"%2\"}")
                         .arg(login, QString::fromLatin1(QUuid::createUuid().toRfc4122().left(12).toHex()))
                         .toUtf8());
    }

    // Logins in the order of the Users setting; the tests address them by position.
    QStringList loginy;
};

TEST_F(TKSQLConnectionDemo, ExistingDemoUserStaysUntouched)
{
    // The first demo user exists already, with a password of his own.
    const QString vlastni = db.CreateUser(QStringLiteral("vlastni"), QStringLiteral("Vlastni.heslo1"));
    loginy[0] = vlastni;
    // Its user file is there too: only the existence check keeps it out.
    ZapisUzivatele(vlastni);
    // SetUp has stored the old list, so it has to be written again with the existing user in first
    // place.
    ZapisNastaveni(Produkt + QStringLiteral("\\Demo"), QStringLiteral("Users"), loginy.join(QLatin1Char(',')));
    // A minimum of 20 characters forces the installation to make a longer password than it might
    // otherwise; the setting must have the same value afterwards.
    session->SetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), QStringLiteral("20"));
    ASSERT_TRUE(session->InstalujDemo(19, QStringLiteral("DEMO_POKUS"))) << user->Zpravy.back().Text.toStdString();
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen")),
        QStringLiteral("20"));
    EXPECT_TRUE(session->MaAplikace(QStringLiteral("DEMO_POKUS")));
    // Logging in with his own password shows that the installation did not change it.
    EXPECT_NE(db.Login(loginy[0], QStringLiteral("Vlastni.heslo1")), nullptr);
    QFile soubor(DejSouborDemoHesla());
    ASSERT_TRUE(soubor.exists());
    // Masks out the rights of the group and of others to read; none of them may be left on the
    // file with the password.
    EXPECT_EQ(soubor.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const QString heslo = DejDemoHeslo(0);
    EXPECT_GE(heslo.size(), 20);
    EXPECT_NE(db.Login(loginy[1], heslo), nullptr);
    // His password stays, but the existing user still becomes an author of the demo branch.
    bool autor = false;
    ASSERT_FALSE(Get_membership(admin, loginy[0], CATEG_USER, QStringLiteral("DEMO_POKUS.Author"), CATEG_ROLE, autor));
    EXPECT_TRUE(autor);
}

TEST_F(TKSQLConnectionDemo, PasswordShorterThanTheServerMinimumIsRefused)
{
    // The word has 6 characters while the minimum set below is 12, so the installation has to stop
    // with one message.
    ZapisNastaveni(Produkt + QStringLiteral("\\Demo"), QStringLiteral("Password"), QStringLiteral("kratke"));
    session->SetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), QStringLiteral("12"));
    EXPECT_FALSE(session->InstalujDemo(19, QStringLiteral("DEMO_POKUS")));
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_TRUE(user->Zpravy[0].Text.startsWith(QStringLiteral("Chyba při instalaci demonstrační datové větve "
                                                               "DEMO_POKUS:\r\n")));
    EXPECT_TRUE(user->Zpravy[0].Text.contains(QStringLiteral("kratší než nejmenší délka hesla")));
    // The minimum must be as before after a failed installation too, and no branch may be left
    // behind.
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen")),
        QStringLiteral("12"));
    EXPECT_FALSE(session->MaAplikace(QStringLiteral("DEMO_POKUS")));
    // The master's name is refused as the name of a demo branch, in small letters as well.
    EXPECT_FALSE(session->InstalujDemo(19, QStringLiteral("_lumra_master")));
}

// A run ended between making a demo user and giving him his password: the
// next run gives it, so the demo user can log in.
TEST_F(TKSQLConnectionDemo, ADemoUserLeftWithoutPasswordGetsIt)
{
    ASSERT_TRUE(session->InstalujDemo(19, QStringLiteral("DEMO_POKUS"))) << user->Zpravy.back().Text.toStdString();
    const QString heslo = DejDemoHeslo(0);
    // Puts the second user into the state of a run that was cut short: the role exists but has no
    // password. The login is kept in capitals, while the role is addressed in small letters.
    ASSERT_FALSE(test::Sql(admin, QStringLiteral("ALTER ROLE %1 PASSWORD NULL").arg(loginy[1].toLower()).toUtf8().constData()));
    ASSERT_TRUE(session->InstalujDemo(19, QStringLiteral("DEMO_POKUS"))) << user->Zpravy.back().Text.toStdString();
    // The password was read before the second run, so that run has to reuse it and not make a new
    // one. The first user, who had kept his, must still get in with it.
    EXPECT_NE(db.Login(loginy[1], heslo), nullptr);
    EXPECT_NE(db.Login(loginy[0], heslo), nullptr);
}

} // namespace
