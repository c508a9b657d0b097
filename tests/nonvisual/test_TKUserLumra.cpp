/*
 * Runs the program's user object against real branches on a test server, from its login and
 * administrator bits to limits, advices, sender addresses, preferences and the unattended start.
 * TKUserLumraTest prepares rows in a branch, logs in and calls InitZaklad and Inicializace itself;
 * TKUserLumraDemoTest lets StartujVsechno do the whole start in a demonstration branch. Messages,
 * log lines and exceptions are recorded, and the tests compare them. Rows that the initialisation
 * is to read have to be written before it; the tests of values read at their first use write them
 * afterwards on purpose.
 */
#include "nonvisual/model/TKUserLumra.h"

#include "common/RecordingMainWindow.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/TKBaseDialog.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKEveActChngAviBase.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/support/BranchSessionFixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The user with its messages and log lines recorded instead of shown.
class TZaznamovyUzivatel : public TKUserLumra {
public:
    using TKUserLumra::TKUserLumra;

    // Answers 1 at once, so no test waits for a person. The tests compare both the texts and their
    // number, which shows whether a message came once or again.
    int MsgInfo(const QString& zprava, const QString&, int, int, kve_Vaznost, const QString&) override
    {
        Info << zprava;
        return 1;
    }
    int MsgError(const QString& zprava, const QString&, int, kve_Vaznost, const QString&) override
    {
        Chyby << zprava;
        return 1;
    }
    // The "! " marks an error line, so that a test can tell an error from a plain line by the text
    // alone. The base class's own log output has no such mark.
    void ZapisDoLogu(const QString& text, bool chyba, int) override { Log << (chyba ? QStringLiteral("! ") : QString()) + text; }
    void NastavPokrok(std::function<void(TKUserLumra*)> pokrok) { OnPokrok = std::move(pokrok); }

    QStringList Info;
    QStringList Chyby;
    QStringList Log;
};

// An exception that reaches the main window as "code:message".
QString KodAZprava(const std::exception& e)
{
    // The cast tells the program's own exceptions, which carry a code, from other ones, whose
    // plain text is taken. A test can then check the code alone, as in a message that starts with
    // "8:".
    const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e);
    return lumra ? lumra->ExCode() + u':' + lumra->MsgStd() : QString::fromUtf8(e.what());
}

// One program's login: the session with its global settings (which go
// first) and user.
struct TPrihlaseni {
    // Members are destroyed in the reverse order of their declaration, so the order here lets
    // GlobInfo go while the session it points to still exists. User is a plain pointer to an
    // object constructed with the session; nothing here deletes it, and it must not be used once
    // Session is gone.
    std::unique_ptr<TKSQLConnection> Session;
    std::unique_ptr<TKGlobInfo> GlobInfo;
    TZaznamovyUzivatel* User = nullptr;
};

class TKUserLumraTest : public BranchSessionFixture {
protected:
    void SetUp() override
    {
        BranchSessionFixture::SetUp();
        // The window is set after the base class has done its own set-up and before any login, so
        // that an exception during the login is recorded too.
        context.Context().SetMainWindow(&okno);
    }
    // The window is a member of this fixture and dies with it, so the context must not keep the
    // pointer.
    void TearDown() override { context.Context().SetMainWindow(nullptr); }

    // Logged in without a data branch; the branch is chosen afterwards, as
    // a program does, so that the session's branch checks run.
    // A mail program (klientskyProgram "LUMRAMAILER") changes branches
    // without those checks.
    TPrihlaseni Prihlas(const QString& login, const QString& heslo, const QString& vetev,
        const QString& klientskyProgram = QString())
    {
        // The order matters: the program's name is set before connecting, and the user and the
        // global settings are attached to the session first, so they are in place when the
        // connection and then the branch come. With an empty vetev the session stays on the server
        // without a branch, and the test chooses one itself. The connection is checked with EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        TPrihlaseni p;
        p.Session = std::make_unique<TKSQLConnection>();
        p.Session->SetKlientskyProgram(klientskyProgram);
        p.User = new TZaznamovyUzivatel(p.Session.get());
        p.User->SetConnection(p.Session.get());
        p.GlobInfo = std::make_unique<TKGlobInfo>();
        p.GlobInfo->SetDatabase(p.Session.get());
        p.Session->SetServerName(db.ServerName());
        p.Session->SetUserName(login);
        p.Session->SetPassword(heslo);
        p.Session->SetConnected(true);
        EXPECT_TRUE(p.Session->Connected()) << login.toStdString();
        if (!vetev.isEmpty())
            p.Session->SetApplication(vetev);
        return p;
    }

    TPrihlaseni PrihlasUzivatele(QString* login = nullptr, qint64* id = nullptr)
    {
        // The name to log in with is the one CreateUser returns, not the one passed to it. Tests
        // that need a second session of the same user, or his row, ask for it through login and
        // id; both pointers may be null.
        const QString jmeno = branch->CreateUser(QStringLiteral("uziv"), Password, QString(), id);
        if (login)
            *login = jmeno;
        return Prihlas(jmeno, Password, branch->Application());
    }

    // The firm's own organisation, with its mail domain and web address.
    void VlastniOrganizace()
    {
        // The new object's number is found again as the highest one of that name, and TSUBJC gets
        // the same number, which ties the two rows together. The old ID_USER_ORGAN is deleted
        // first so that one value remains. The tests call this before InitZaklad, from which they
        // expect the organisation.
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                          "(DEJ_CIS_ID(), 'OBSUOR', 'Firma s.r.o.', 'R'); "
                          "INSERT INTO TSUBJC (ID_SUBJC, DOMENA_SUBJC, WWW_ADRESA_SUBJC) SELECT max(ID_OBJCT), "
                          "'firma.example', 'www.firma.example' FROM TOBJCT WHERE NAZEV_OBJCT = 'Firma s.r.o.'; "
                          "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_USER_ORGAN'; "
                          "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) SELECT 'LUMRAVIA', "
                          "'ID_USER_ORGAN', max(ID_OBJCT)::text FROM TOBJCT WHERE NAZEV_OBJCT = 'Firma s.r.o.'"));
    }

    // Initialised as a program does it after login.
    TPrihlaseni Inicializovany(QString* login = nullptr, qint64* id = nullptr)
    {
        // InitZaklad comes before Inicializace, the same order in which StartujVsechno logs the
        // two. A failure prints the recorded exceptions, since the return value alone would not
        // tell the reason.
        TPrihlaseni p = PrihlasUzivatele(login, id);
        EXPECT_TRUE(p.GlobInfo->InitZaklad(0, false));
        EXPECT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
        return p;
    }

    test::TRecordingMainWindow okno{KodAZprava};
};

// ---- administrator bits

TEST_F(TKUserLumraTest, AdminBitsFromTheUsersColumns)
{
    QString login;
    qint64 id = 0;
    TPrihlaseni p = PrihlasUzivatele(&login, &id);
    // The nine columns give nine bits, 0x01FF together. The two values of the top administrator
    // differ by 0x0040, so that is the developer's bit, the one that a top administrator does not
    // get from his own column.
    struct Case {
        const char* Sloupce; // set to true, the others false
        quint16 Bity;
    };
    const Case cases[] = {
        {"", 0},
        {"MAIL_ADMIN_UZIVA", kua_MailAdmin},
        {"GRPUSR_ADMIN_UZIVA, ACCOUNT_ADMIN_UZIVA, ODVYSTAVOVATEL_UZIVA",
         kua_GrpUsrAdmin | kua_AccountAdmin | kua_OdVystavovatel},
        {"PRINT_ADMIN_UZIVA, SABL_ADMIN_UZIVA, TOP_MANAGER_UZIVA", kua_PrintAdmin | kua_SablAdmin | kua_TopManager},
        {"VYVOJAR_UZIVA", kua_Vyvojar},
        // A top administrator has every bit but the developer's, whatever the others hold.
        {"TOP_ADMIN_UZIVA", 0x01BF},
        {"TOP_ADMIN_UZIVA, VYVOJAR_UZIVA", 0x01FF},
    };
    const QString vsechny = QStringLiteral("TOP_ADMIN_UZIVA, VYVOJAR_UZIVA, GRPUSR_ADMIN_UZIVA, MAIL_ADMIN_UZIVA, "
                                           "ACCOUNT_ADMIN_UZIVA, PRINT_ADMIN_UZIVA, SABL_ADMIN_UZIVA, "
                                           "TOP_MANAGER_UZIVA, ODVYSTAVOVATEL_UZIVA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sloupce);
        QStringList prirazeni;
        // Each column is set to true or false in every case, so nothing remains from the case
        // before. The match is by substring, which works because no name in the list is part of
        // another; a column added here has to keep that.
        for (const QString& sloupec : vsechny.split(QStringLiteral(", ")))
            prirazeni << sloupec + QStringLiteral(" = ")
                             + (QString::fromLatin1(c.Sloupce).contains(sloupec) ? QStringLiteral("true")
                                                                                 : QStringLiteral("false"));
        Pg(QStringLiteral("UPDATE TUZIVA SET %1 WHERE ID_UZIVA = %2").arg(prirazeni.join(QStringLiteral(", "))).arg(id));
        // The session was opened before the row changed, so the bits have to be read again for
        // each case.
        p.User->NactiPravaAdmin(branch->Application());
        EXPECT_EQ(p.User->PravaAdmin(), c.Bity);
        EXPECT_EQ(p.User->GetAdminFlags(), c.Bity != 0);
    }
    // These two rely on the last case of the table, which leaves the user both a top administrator
    // and a developer.
    EXPECT_TRUE(p.User->GetTopAdmin());
    EXPECT_TRUE(p.User->GetVyvojarskyRezim());
}

// The bits are those of the branch the session works in: changing to a
// branch where the user has none leaves none.
TEST_F(TKUserLumraTest, AdminBitsFollowTheDataBranch)
{
    // A second branch on the same server. The same login is created in both, but each branch gives
    // it a number of its own, which is why id2 is read back and id is not used there.
    test::TLumraBranch druha(db);
    QString login;
    qint64 id = 0;
    // Logged in without a branch, so that both users can be prepared first and the changes of
    // branch below are the first ones the session makes.
    TPrihlaseni p = Prihlas(branch->CreateUser(QStringLiteral("dve"), Password, QString(), &id), Password, QString());
    login = p.Session->UserName();
    Pg(QStringLiteral("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(id));
    kernel::TPgResult r = kernel::Exec(druha.Admin(), "SELECT Create_Uzivatel($1, $1)", {login});
    ASSERT_TRUE(r);
    const QString id2 = kernel::Text(r.get(), 0, 0);
    ASSERT_FALSE(test::Sql(druha.Admin(),
        QStringLiteral("UPDATE TUZIVA SET MAIL_ADMIN_UZIVA = true WHERE ID_UZIVA = %1").arg(id2).toUtf8().constData()));

    // Nothing here calls NactiPravaAdmin: setting the branch alone has to bring the bits. The way
    // back to the first branch shows that they are replaced and not added together, since 0x01BF
    // returns after the second branch had left the mail bit alone.
    p.Session->SetApplication(branch->Application());
    EXPECT_EQ(p.User->PravaAdmin(), 0x01BF);
    p.Session->SetApplication(druha.Application());
    ASSERT_EQ(p.Session->Application(), druha.Application());
    EXPECT_EQ(p.User->PravaAdmin(), kua_MailAdmin);
    EXPECT_FALSE(p.User->GetTopAdmin());
    p.Session->SetApplication(branch->Application());
    EXPECT_EQ(p.User->PravaAdmin(), 0x01BF);
}

// ---- finding the user and what initialisation reads

TEST_F(TKUserLumraTest, InitialisationFindsTheUserWhateverTheCase)
{
    qint64 id = 0;
    QString login;
    TPrihlaseni p = PrihlasUzivatele(&login, &id);
    Pg(QStringLiteral("UPDATE TUZIVA SET LIMIT_EMAIL_SEND_UZIVA = 25, LIMIT_POVOL_PLAT_UZIVA = 2500, "
                      "MAIL_PRIVATE_UZIVA = true, PODPIS_ZAS_TXT_UZIVA = 'S pozdravem', CLIENT_LANG_UZIVA = 'ENU', "
                      "LZE_MENIT_NAZ_DOKOV_UZIVA = true WHERE ID_UZIVA = %1")
           .arg(id));
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Žofie Dvořáková' WHERE ID_OBJCT = %1").arg(id));
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '2048' WHERE SEKCE_GLINF = 'OBKOEM' AND "
                      "PROMENNA_GLINF = 'LIMIT_EMAIL_RCV_KB'"));
    // His home group, and his role in the branch's default group.
    const QString skupina = test::SqlValue(branch->Admin(), "SELECT CAST(min(ID_OBJCT) AS text) FROM TOBJCT");
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_DFLT_GROUP'"));
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                      "('LUMRAVIA', 'ID_DFLT_GROUP', '%1')")
           .arg(skupina));
    Pg(QStringLiteral("UPDATE TUZIVA SET HOME_GRP_UZIVA = %1 WHERE ID_UZIVA = %2").arg(skupina).arg(id));
    Pg(QStringLiteral("INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR, ID_SMROU_UROGR) VALUES "
                      "(987654321, %1, %2, 749211)")
           .arg(id)
           .arg(skupina));
    // Runs after all the changes to TGLINF, so that it sees the new default group.
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    EXPECT_TRUE(p.GlobInfo->LzeMenitNazDokov);
    // The name is changed after the connection was made, so the login itself is not affected.
    // Inicializace then gets a name in lower case and has to find the user's row all the same;
    // LoginJmeno keeps the spelling of the session.
    p.Session->SetUserName(login.toLower());
    ASSERT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
    EXPECT_EQ(p.User->IdUzivatele(), QString::number(id));
    EXPECT_EQ(p.User->LoginJmeno(), login.toLower());
    EXPECT_EQ(p.User->CeleJmeno(), QStringLiteral("Žofie Dvořáková"));
    EXPECT_EQ(p.User->LimitEmailSend(), 25);
    EXPECT_EQ(p.User->LimitPovolPlat(), Currency(2500));
    EXPECT_EQ(p.User->LimitEmailRcvKb(), 2048);
    EXPECT_TRUE(p.User->SoukromaPosta());
    EXPECT_EQ(p.User->Podpis(), QStringLiteral("S pozdravem"));
    EXPECT_EQ(p.User->DejPodpis(), QStringLiteral("S pozdravem"));
    // Without a readable stock folder the list is two blanks and not an empty string.
    EXPECT_EQ(p.User->SeznamSkladovychSloupcu(), QStringLiteral("  "));
    EXPECT_EQ(p.User->IdDomovskeSkupiny(), skupina);
    EXPECT_TRUE(p.User->GetRoleDfltSkupiny());
    // The program's language goes to the user's row.
    EXPECT_EQ(test::SqlValue(branch->Admin(), "SELECT CLIENT_LANG_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {id}),
        QStringLiteral("CSY"));
    EXPECT_NE(p.User->Preference(), nullptr);
    EXPECT_NE(p.User->PreferenceKal(), nullptr);
    EXPECT_GT(p.User->DatoveTridy()->PocetTrid(), 0);
    EXPECT_EQ(p.User->FormatCasu(), QStringLiteral("dd.mm.yy hh:nn"));
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join('|').toStdString();

    // The second initialisation runs on the same object without another InitZaklad, so what
    // changes comes from Inicializace itself. A missing payment limit reads as -1, a missing limit
    // for received mail as 0, and the home group and the role must not stay from the first run.
    Pg(QStringLiteral("UPDATE TUZIVA SET LIMIT_POVOL_PLAT_UZIVA = NULL, HOME_GRP_UZIVA = NULL WHERE ID_UZIVA = %1").arg(id));
    Pg(QStringLiteral("DELETE FROM TUROGR WHERE ID_UROGR = 987654321"));
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'LIMIT_EMAIL_RCV_KB'"));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    EXPECT_EQ(p.User->LimitPovolPlat(), Currency(-1));
    EXPECT_EQ(p.User->IdDomovskeSkupiny(), QString());
    EXPECT_FALSE(p.User->GetRoleDfltSkupiny());
    EXPECT_EQ(p.User->LimitEmailRcvKb(), 0);

    // The row is written only when its language is not the program's, as
    // the row reads at this initialisation; the session's is the program's.
    for (const char* ulozeny : {"CSY", "ENU"}) {
        SCOPED_TRACE(ulozeny);
        Pg(QStringLiteral("UPDATE TUZIVA SET CLIENT_LANG_UZIVA = '%1' WHERE ID_UZIVA = %2").arg(QLatin1String(ulozeny)).arg(id));
        // A row written again is a new version of it.
        const char* verze = "SELECT CAST(xmin AS text) FROM TUZIVA WHERE ID_UZIVA = $1";
        const QString pred = test::SqlValue(branch->Admin(), verze, {id});
        ASSERT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
        EXPECT_EQ(test::SqlValue(branch->Admin(), verze, {id}) != pred, qstrcmp(ulozeny, "CSY") != 0);
        EXPECT_EQ(test::SqlValue(branch->Admin(), "SELECT CLIENT_LANG_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {id}),
            QStringLiteral("CSY"));
        EXPECT_EQ(p.Session->DejSQLStr(QStringLiteral("SET :Result = ClientLang")), QStringLiteral("CSY"));
    }
}

// An ordinary user's roles open the accounting (any of its three roles), its
// sheets and the second role each by itself; without them none is open.
TEST_F(TKUserLumraTest, AccountingRolesOfAnOrdinaryUser)
{
    qint64 id = 0;
    TPrihlaseni p = Inicializovany(nullptr, &id);
    // This role gets its number from DEJ_CIS_ID(), so the statement returns it for use in the
    // table below, and the program has to know the role by its technical name. The WITH part
    // writes the object and hands its number to TSMKOM in one statement. The other two roles are
    // given by fixed numbers.
    const QString senior = test::SqlValue(branch->Admin(),
        "WITH o AS (INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES (DEJ_CIS_ID(), "
        "'OBSMKO', 'Senior účetní', 'R') RETURNING ID_OBJCT) INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) "
        "SELECT ID_OBJCT, 'SENIOR_UCETNI' FROM o RETURNING CAST(ID_SMKOM AS text)");
    ASSERT_FALSE(senior.isEmpty());
    const struct {
        QString Role;
        bool Ucetnictvi;
        bool Zalozky;
        bool DruhaRole;
    } cases[] = {
        {QString(), false, false, false},
        {senior, true, false, false},
        {QStringLiteral("253932"), false, true, false},
        {QStringLiteral("88703"), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Role.toStdString());
        // Removing the roles first leaves the user with one role at most, so each answer can be
        // traced to that role, and it also frees the fixed number 987654322 for the next insert.
        Pg(QStringLiteral("DELETE FROM TUROGR WHERE ID_UZIVA_UROGR = %1").arg(id));
        if (!c.Role.isEmpty())
            Pg(QStringLiteral("INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_SMROU_UROGR) VALUES (987654322, %1, %2)")
                   .arg(id)
                   .arg(c.Role));
        // The roles are read again by a full initialisation; the same session and user serve all
        // four cases.
        ASSERT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
        EXPECT_EQ(p.User->PristupKUcetnictvi(), c.Ucetnictvi);
        EXPECT_EQ(p.User->UcetniZalozkyViditelne(), c.Zalozky);
        EXPECT_EQ(p.User->DruhaRole(), c.DruhaRole);
    }
}

TEST_F(TKUserLumraTest, LoginThatIsNoUserIsRefused)
{
    // The server's superuser can connect but has no user row in the branch. Logging in as the mail
    // program leaves out the checks at the change of branch, so the refusal seen here comes from
    // Inicializace. It is reported once to the main window, and no number and no preferences
    // remain behind.
    TPrihlaseni p = Prihlas(QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password(),
        branch->Application(), QStringLiteral("LUMRAMAILER"));
    EXPECT_FALSE(p.User->Inicializace(p.Session.get()));
    ASSERT_EQ(okno.Vyjimky.size(), 1);
    EXPECT_TRUE(okno.Vyjimky[0].startsWith(QStringLiteral("8:"))) << okno.Vyjimky[0].toStdString();
    EXPECT_TRUE(p.User->IdUzivatele().isEmpty());
    EXPECT_EQ(p.User->Preference(), nullptr);
}

// Data newer than the program: only a user whom the server lets work with
// any data (a top administrator, a developer) goes on.
TEST_F(TKUserLumraTest, NewerDataStopAnOrdinaryUser)
{
    QString login;
    qint64 id = 0;
    TPrihlaseni p = PrihlasUzivatele(&login, &id);
    // The version is raised before InitZaklad, and VersionTest has to follow it, since DataNovejsi
    // is asked only after both. The check with the EXPECT_FALSE below would prove nothing if the
    // data did not count as newer, hence the ASSERT.
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '99999' WHERE SEKCE_GLINF = 'LUMRAVIA' AND "
                      "PROMENNA_GLINF = 'LAST_UPGRA'"));
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    p.GlobInfo->VersionTest(false);
    ASSERT_TRUE(p.GlobInfo->DataNovejsi());
    EXPECT_FALSE(p.User->Inicializace(p.Session.get()));
    ASSERT_EQ(p.User->Chyby.size(), 1);
    EXPECT_TRUE(p.User->Chyby[0].startsWith(QStringLiteral("NAINSTALUJTE SI, PROSÍM, AKTUÁLNÍ VERZI LUMRAVIE.")));
    EXPECT_EQ(p.User->Preference(), nullptr);

    // The same user object is used again after the refusal, so a failed initialisation must leave
    // it able to start. The number of errors stays at one, which shows that the developer gets no
    // message at all.
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = %1").arg(id));
    EXPECT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
    EXPECT_EQ(p.User->Chyby.size(), 1);
}

TEST_F(TKUserLumraTest, StockColumnsListTheReadableStockFolders)
{
    qint64 id = 0;
    QString login;
    // This login only creates the user; its session ends with the statement. The rows are then
    // written for his number, and he logs in again below to read them. Other tests here do the
    // same.
    PrihlasUzivatele(&login, &id);
    // Of the four folders two may be read, one has empty rights and one is a template, so the list
    // has to hold two columns.
    for (const char* prava : {"R", "R", ""})
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                          "(DEJ_CIS_ID(), 'OBSLDKSK', 'Sklad', '%1')")
               .arg(QLatin1String(prava)));
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT, SABLONA_OBJCT) VALUES "
                      "(DEJ_CIS_ID(), 'OBSLDKSK', 'Šablona', 'R', true)"));
    // Reads the two numbers in ascending order, which is also the order of the columns expected
    // below: the first number goes with MNOZ_SKLADEM_PRODU_1, the second with
    // MNOZ_SKLADEM_PRODU_2. The size is asserted before the list is indexed.
    const QStringList sklady = test::SqlValue(branch->Admin(),
        "SELECT string_agg(ID_OBJCT::text, ',' ORDER BY ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKSK' AND "
        "PRAVA_OTH_OBJCT = 'R' AND NOT SABLONA_OBJCT").split(',');
    ASSERT_EQ(sklady.size(), 2);
    TPrihlaseni p = Prihlas(login, Password, branch->Application());
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    EXPECT_EQ(p.User->SeznamSkladovychSloupcu(),
        QStringLiteral("  Dej_Zust_Produ_Oper_Sldkl ( null, ID_PRODU, %1 ) as MNOZ_SKLADEM_PRODU_1, \r\n"
                       "  Dej_Zust_Produ_Oper_Sldkl ( null, ID_PRODU, %2 ) as MNOZ_SKLADEM_PRODU_2")
            .arg(sklady[0], sklady[1]));
}

// ---- conditions over users

TEST_F(TKUserLumraTest, ConditionsOverUsers)
{
    qint64 id = 0;
    TPrihlaseni p = Inicializovany(nullptr, &id);
    // Both numbers are set straight into the global settings, so that the texts below can name
    // them: together with 1 they give the list (1, 7, 8).
    p.GlobInfo->IdUserSystem = QStringLiteral("7");
    p.GlobInfo->IdUserLumraMailer = 8;
    const QString u = QString::number(id);
    struct Case {
        bool Ja, Interni, Externi, Systemovi;
        QString Podminka;
    };
    // Choosing all four kinds gives an empty text, which means no restriction, and choosing none
    // gives False, which matches no row. Between these the text is put together from the parts
    // chosen: himself and the system users give two parts joined by OR, while leaving both out of
    // internal and external users gives two exclusions joined by AND.
    const Case cases[] = {
        {true, true, true, true, QString()},
        {false, false, false, false, QStringLiteral("False")},
        {false, false, false, true, QStringLiteral("(ID_UZIVA in (1, 7, 8))")},
        {true, false, false, true, QStringLiteral("(ID_UZIVA = %1) or (ID_UZIVA in (1, 7, 8))").arg(u)},
        {false, true, false, false, QStringLiteral("INTERNI_UZIVA and ID_UZIVA <> %1 and (not ID_UZIVA in (1, 7, 8))").arg(u)},
        {true, false, true, true, QStringLiteral("(not INTERNI_UZIVA)")},
        {false, true, true, true, QStringLiteral("(ID_UZIVA <> %1)").arg(u)},
        {true, true, true, false, QStringLiteral("(not (ID_UZIVA in (1, 7, 8)))")},
        {false, true, true, false, QStringLiteral("(ID_UZIVA <> %1) and (not (ID_UZIVA in (1, 7, 8)))").arg(u)},
    };
    for (const Case& c : cases) {
        const QString podminka = p.User->DejPodminkuUzivatelu(c.Ja, c.Interni, c.Externi, c.Systemovi);
        EXPECT_EQ(podminka, c.Podminka) << c.Ja << c.Interni << c.Externi << c.Systemovi;
        if (!podminka.isEmpty()) {
            // Each condition also runs on the server, since a text can be equal to the expected
            // one and still be no valid SQL. A failed query returns the default -1, which the
            // bound of 0 catches; an empty result is fine.
            EXPECT_GE(p.Session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TUZIVA WHERE %1)")
                                                .arg(podminka), -1),
                0) << podminka.toStdString();
        }
    }
    // Only the user itself, internal: exactly one row on the server.
    EXPECT_EQ(p.Session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TUZIVA WHERE %1)")
                                       .arg(p.User->DejPodminkuUzivatelu(true, false, false, false)),
                  -1),
        1);
}

// ---- the client's permission and the unattended start

TEST_F(TKUserLumraTest, ClosedBranchRefusesTheClient)
{
    TPrihlaseni p = Inicializovany();
    EXPECT_TRUE(p.User->KlientSmiPracovat(QString()));
    // Any older block and its reason are removed first, so that the branch holds one value of
    // each. The reason becomes the text that the user sees.
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE PROMENNA_GLINF LIKE 'BLOKACE_KLIENTU%'; "
                      "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', "
                      "'BLOKACE_KLIENTU', 'TRUE'), ('LUMRAVIA', 'BLOKACE_KLIENTU_DUVOD', 'Uzávěrka')"));
    EXPECT_FALSE(p.User->KlientSmiPracovat(QStringLiteral("Pošta")));
    // The same refusal has two ways out. With a person present it is a message with a line break
    // between the caption and the reason; unattended it is one error line in the log, with a blank
    // in place of the break.
    EXPECT_EQ(p.User->Chyby, QStringList{QStringLiteral("Pošta\r\nUzávěrka")});
    p.User->SetBezobsluzny(true);
    EXPECT_FALSE(p.User->KlientSmiPracovat(QStringLiteral("Pošta")));
    EXPECT_EQ(p.User->Log, QStringList{QStringLiteral("! Pošta Uzávěrka")});
}

TEST_F(TKUserLumraTest, UnansweredPermissionQuestionRefuses)
{
    // A branch whose question fails (here: it has lost the function).
    TPrihlaseni p = PrihlasUzivatele();
    Pg(QStringLiteral("ALTER FUNCTION Klient_smi_pracovat(boolean, text, text, text) RENAME TO Klient_smi_pracovat_x"));
    // Set to unattended so that the failure can be read from the log. An error while asking counts
    // as a refusal: the client must not go on to work just because the branch could not answer.
    p.User->SetBezobsluzny(true);
    EXPECT_FALSE(p.User->KlientSmiPracovat(QString()));
    ASSERT_EQ(p.User->Log.size(), 1);
    EXPECT_TRUE(p.User->Log[0].startsWith(QStringLiteral("! Nelze ověřit, zda smí tento počítač pracovat")));
}

// ---- advices and the InBox limit

TEST_F(TKUserLumraTest, InboxLimitRestrictsAndReleases)
{
    TPrihlaseni p = Inicializovany();
    // The limit is set directly, after the initialisation, so the test does not depend on what the
    // branch has stored. The root class OB holds the count of all advices, and that is the one
    // compared with the limit.
    p.GlobInfo->InboxMaxRecCount = 100;
    TKDatovaTrida* koren = p.User->DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OB"));
    struct Krok {
        int Pocet;
        int Povoleno;
        int Chyb;
        int Info;
    };
    // The numbers of messages are running totals. At 101 the limit is passed: three new objects
    // are allowed and one error appears. At 102 the error is not repeated. At 100 the count is at
    // the limit and not over it, so the restriction ends with -1 and one note. At 99 nothing more
    // is said.
    const Krok kroky[] = {{101, 3, 1, 0}, {102, 3, 1, 0}, {100, -1, 1, 1}, {99, -1, 1, 1}};
    for (const Krok& k : kroky) {
        koren->SetPocetAviz(k.Pocet);
        p.User->KontrolaLimituAviz();
        EXPECT_EQ(p.User->PovolenoNovychObjektu(), k.Povoleno) << k.Pocet;
        EXPECT_EQ(p.User->Chyby.size(), k.Chyb) << k.Pocet;
        EXPECT_EQ(p.User->Info.size(), k.Info) << k.Pocet;
    }
    EXPECT_EQ(p.User->Chyby[0], QStringLiteral("Počet avíz ve Vašem InBoxu 101 překračuje povolený počet 100.\r\n"
                                                "Program povolí vytvoření nejvýše tří nových objektů, pokud InBox "
                                                "nevyčistíte."));
    EXPECT_EQ(p.User->Info[0], QStringLiteral("Uvolňuje se restrikce vyplývající z\r\npřekročení povoleného počtu avíz"));
    // An allowance counting down is kept while the InBox stays full.
    koren->SetPocetAviz(150);
    p.User->KontrolaLimituAviz();
    // Plays the part of two objects created since the restriction began, three less two. The next
    // check must not put the allowance back to three.
    p.User->SetPovolenoNovychObjektu(1);
    p.User->KontrolaLimituAviz();
    EXPECT_EQ(p.User->PovolenoNovychObjektu(), 1);
    EXPECT_TRUE(p.User->JeOmezeniNovychObjektu());
}

TEST_F(TKUserLumraTest, AdviceCountsFollowTheClassTree)
{
    qint64 id = 0;
    QString login;
    PrihlasUzivatele(&login, &id);
    // Two advices on a person, one on an organisation.
    for (const char* trida : {"OBSUOS", "OBSUOS", "OBSUOR"})
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, PRAVA_OTH_OBJCT) VALUES (DEJ_CIS_ID(), '%1', 'R'); "
                          "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), 171, max(ID_OBJCT), %2, '%1', 'OBSUOSUZ' FROM TOBJCT "
                          "WHERE TRIDA_OBJCT = '%1'")
               .arg(QLatin1String(trida))
               .arg(id));
    TPrihlaseni p = Prihlas(login, Password, branch->Application());
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    TKDatoveTridy* tridy = p.User->DatoveTridy();
    // The result is used without a test for null, so the helper is for classes that exist.
    auto pocet = [&](const char* kod) { return tridy->DejTriduPodleKodu(QLatin1String(kod))->PocetAviz(); };
    // A class counts its own advices and those of the classes below it, whose codes begin with its
    // code. Two of OBSUOS and one of OBSUOR give three for OBSU and for OB.
    EXPECT_EQ(pocet("OB"), 3);
    EXPECT_EQ(pocet("OBSU"), 3);
    EXPECT_EQ(pocet("OBSUOS"), 2);
    EXPECT_EQ(pocet("OBSUOR"), 1);

    // An advice added marks the class and its ancestors; a removed one only counts.
    tridy->ZmenPocetAviz(QStringLiteral("OBSUOR"), 0);
    EXPECT_EQ(pocet("OBSUOR"), 2);
    EXPECT_EQ(pocet("OB"), 4);
    EXPECT_TRUE(tridy->DejTriduPodleKodu(QStringLiteral("OBSU"))->NoveAvizo());
    EXPECT_FALSE(tridy->DejTriduPodleKodu(QStringLiteral("OBSUOS"))->NoveAvizo());
    // Clears the marks, so that the removal after it can show that it sets none. Action 1 takes
    // one away: OBSUOS goes from 2 to 1 and OB from 4 to 3. An action such as 7 changes nothing,
    // while an unknown class throws.
    tridy->ResetPrav();
    tridy->ZmenPocetAviz(QStringLiteral("OBSUOS"), 1);
    EXPECT_EQ(pocet("OBSUOS"), 1);
    EXPECT_EQ(pocet("OB"), 3);
    EXPECT_FALSE(tridy->DejTriduPodleKodu(QStringLiteral("OBSU"))->NoveAvizo());
    tridy->ZmenPocetAviz(QStringLiteral("OBSUOS"), 7);
    EXPECT_EQ(pocet("OB"), 3);
    EXPECT_THROW(tridy->ZmenPocetAviz(QStringLiteral("ZZNEZNAMA"), 0), std::exception);
}

// The advices are counted in one statement that reads each of them once:
// a user with many advices logs in about as fast as one without, and
// advices on objects he may not read are not counted.
TEST_F(TKUserLumraTest, ManyAdvicesAreCountedInOneStatement)
{
    // The inner query counts the advices by class first, so each relation is read once. The outer
    // join then adds such a sum to every class whose code the advice's class begins with: one on
    // OBSUOR counts for OB, OBSU and OBSUOR. The left join with Coalesce keeps classes without
    // advices in the result, with 0.
    EXPECT_EQ(TKUserLumra::PocetAvizSql(QStringLiteral("42")),
              QStringLiteral("SELECT KOD_TRIDY_SMTRI, CAST(Coalesce(Sum(A.POCET), 0) AS INTEGER) as POCET from TSMTRI "
                             "left join (SELECT TRIDA_A_VAZBY, Count(*) as POCET from TVAZBY where ID_ROLES_VAZBY = 171 "
                             "and ID_B_VAZBY = 42 group by TRIDA_A_VAZBY) A on A.TRIDA_A_VAZBY .= KOD_TRIDY_SMTRI "
                             "group by KOD_TRIDY_SMTRI"));
    qint64 id = 0;
    QString login;
    PrihlasUzivatele(&login, &id);
    // Of the 200 objects the first 180 are OBSUOR and the rest OBSUOS. The last five have no right
    // to be read, so 195 are counted: 180 and 15. The fixed range of numbers lets the second
    // INSERT pick just these objects.
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, PRAVA_OTH_OBJCT) "
                      "SELECT 990000000 + g, CASE WHEN g <= 180 THEN 'OBSUOR' ELSE 'OBSUOS' END, "
                      "CASE WHEN g <= 195 THEN 'R' ELSE '' END FROM generate_series(1, 200) g; "
                      "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "SELECT DEJ_CIS_ID(), 171, ID_OBJCT, %1, TRIDA_OBJCT, 'OBSUOSUZ' FROM TOBJCT "
                      "WHERE ID_OBJCT > 990000000")
           .arg(id));
    TPrihlaseni p = Prihlas(login, Password, branch->Application());
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    QElapsedTimer hodiny;
    // The clock starts after the login and InitZaklad, so the time is that of Inicializace alone.
    hodiny.start();
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    // Read through the writing rights of every relation, 195 advices took
    // minutes; the bound leaves room for a loaded machine with sanitizers.
    EXPECT_LT(hodiny.elapsed(), 40000);
    TKDatoveTridy* tridy = p.User->DatoveTridy();
    auto pocet = [&](const char* kod) { return tridy->DejTriduPodleKodu(QLatin1String(kod))->PocetAviz(); };
    EXPECT_EQ(pocet("OB"), 195);
    EXPECT_EQ(pocet("OBSUOR"), 180);
    EXPECT_EQ(pocet("OBSUOS"), 15);
    EXPECT_EQ(pocet("OBKO"), 0);
}

// The GUI acknowledges new advices through the user.
class TAkceAviz : public TKEveActChngAviBase {
public:
    using TKEveActChngAviBase::TKEveActChngAviBase;
    // Counts the calls and clears its own flag, as an action that has shown the advices would. The
    // count tells whether PotvrdNovaAviza passed the request on.
    void PotvrdAviza() override
    {
        SetNovaAviza(false);
        ++Potvrzeni;
    }
    int Potvrzeni = 0;
};

TEST_F(TKUserLumraTest, NewAdvicesAreAcknowledged)
{
    TPrihlaseni p = Inicializovany();
    TAkceAviz akce;
    p.User->SetAkceAviz(&akce);
    // The class is marked as having a new advice, but the action has not been told of one, so the
    // first request below does not reach it. Once the action's flag is set, the request goes
    // through and the class loses its mark as well.
    p.User->DatoveTridy()->ZmenPocetAviz(QStringLiteral("OBSUOR"), 0);
    p.User->PotvrdNovaAviza();
    EXPECT_EQ(akce.Potvrzeni, 0); // nothing new according to the action
    akce.SetNovaAviza(true);
    p.User->PotvrdNovaAviza();
    EXPECT_EQ(akce.Potvrzeni, 1);
    EXPECT_FALSE(p.User->DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OBSUOR"))->NoveAvizo());
    // The action is a local object that is destroyed before the login p, so the user has to let go
    // of it first.
    p.User->SetAkceAviz(nullptr);
}

// ---- sender addresses

TEST_F(TKUserLumraTest, UserWithoutAddressSendsFromLoginAtDomain)
{
    QString login;
    // Gives the branch a mail domain before the settings are read. The user has no address of his
    // own, so one is put together from his login and that domain, and it becomes both the default
    // and the current choice.
    VlastniOrganizace();
    TPrihlaseni p = PrihlasUzivatele(&login);
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    const TKSezUzivAdres* adresy = p.User->SezAdres();
    ASSERT_EQ(adresy->Count(), 1);
    EXPECT_EQ(adresy->Adresa(0), login + QStringLiteral("@firma.example"));
    EXPECT_EQ(adresy->VychoziIndex(), 0);
    EXPECT_EQ(adresy->AktualniIndex(), 0);
    EXPECT_EQ(p.User->DejOdesilaciAdresu(), login + QStringLiteral("@firma.example"));
}

TEST_F(TKUserLumraTest, DefaultSenderAddress)
{
    qint64 id = 0;
    QString login;
    PrihlasUzivatele(&login, &id);
    // Three own addresses; the server's default is the one of the lowest order.
    const char* adresy[][2] = {{"b@firma.example", "2"}, {"a@firma.example", "1"}, {"c@firma.example", "3"}};
    for (const auto& a : adresy)
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, "
                          "LOCAL_ELADR) VALUES (DEJ_CIS_ID(), %1, 'E', '%2', %3, true)")
               .arg(id)
               .arg(QLatin1String(a[0]), QLatin1String(a[1])));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'cizi@jinde.example', 4, false)")
           .arg(id));
    struct Case {
        const char* Firemni;   // EMAIL_ADR_SEND_PREF, empty: none
        int Vychozi;
    };
    const Case cases[] = {{"", 0}, {"C@FIRMA.EXAMPLE", 2}, {"nikde@firma.example", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Firemni);
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'EMAIL_ADR_SEND_PREF'; "
                          "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', "
                          "'EMAIL_ADR_SEND_PREF', '%1')")
               .arg(QLatin1String(c.Firemni)));
        // A new login for each case, since the list is read at its first use and would keep the
        // preference of the case before.
        TPrihlaseni p = Prihlas(login, Password, branch->Application());
        ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
        ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
        const TKSezUzivAdres* seznam = p.User->SezAdres();
        ASSERT_EQ(seznam->Adresy(), (QStringList{QStringLiteral("a@firma.example"), QStringLiteral("b@firma.example"),
                                        QStringLiteral("c@firma.example")}));
        EXPECT_EQ(seznam->Druh(0), kda_Vlastni);
        EXPECT_EQ(seznam->Zobrazeni(0), p.User->CeleJmeno() + QStringLiteral("    <a@firma.example>"));
        EXPECT_EQ(seznam->VychoziIndex(), c.Vychozi);
        // The firm's preference changes the default, never the current choice.
        EXPECT_EQ(seznam->AktualniIndex(), 0);
    }
}

// The start leaves the addresses to their first use: one written after the
// initialisation is in the list; a list first asked for after the session
// ended is empty, and asking raises nothing.
TEST_F(TKUserLumraTest, AddressesAreReadAtTheirFirstUse)
{
    qint64 id = 0;
    TPrihlaseni p = Inicializovany(nullptr, &id);
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'pozdni@firma.example', 1, true)")
           .arg(id));
    EXPECT_EQ(p.User->SezAdres()->Adresy(), QStringList{QStringLiteral("pozdni@firma.example")});

    // The session ends before the addresses were asked for, so nothing has been read by then. The
    // call has to return an empty list and not a null pointer, as Count is called on it directly.
    TPrihlaseni konec = Inicializovany();
    konec.Session->SetConnected(false);
    EXPECT_EQ(konec.User->SezAdres()->Count(), 0);
    EXPECT_EQ(konec.User->DejOdesilaciAdresu(), QString());
}

// The start leaves the calendar's preferences to their first use: a value
// the user stored after the initialisation is what they read; first asked
// for after the session ended, there are none, and asking raises nothing.
TEST_F(TKUserLumraTest, CalendarPreferencesAreReadAtTheirFirstUse)
{
    qint64 id = 0;
    // TPREDE defines the preference with its default, and the TPREUS row below holds the user's
    // own value, which takes precedence. Reading "pozdni" therefore shows two things: the user's
    // row was found, and it was read after the initialisation.
    Pg(QStringLiteral("INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, DFLT_HODNOTA_PREDE) VALUES "
                      "('KAL', 'CALV', 'ZKOUSKA', 'puvodni')"));
    TPrihlaseni p = Inicializovany(nullptr, &id);
    Pg(QStringLiteral("INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) "
                      "VALUES (%1, 'KAL', 'CALV', 'ZKOUSKA', 'pozdni')")
           .arg(id));
    ASSERT_NE(p.User->PreferenceKal(), nullptr);
    EXPECT_EQ(p.User->PreferenceKal()->ReadString(QStringLiteral("CALV"), QStringLiteral("ZKOUSKA"), QString()),
        QStringLiteral("pozdni"));

    TPrihlaseni konec = Inicializovany();
    konec.Session->SetConnected(false);
    // Unlike the addresses, which come back as an empty list, the calendar's preferences are a
    // null pointer here, so a caller has to test for it.
    EXPECT_EQ(konec.User->PreferenceKal(), nullptr);
}

TEST_F(TKUserLumraTest, BasePriceListRightIsAskedAtItsFirstUse)
{
    // The price list is made readable only, and its number is stored in the global settings, where
    // the old value is deleted first. The tests below change the rights of this one object.
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                      "(DEJ_CIS_ID(), 'OBSL', 'Základní ceník', 'R'); "
                      "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK'; "
                      "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) SELECT 'LUMRAVIA', "
                      "'ID_ZAKL_PROD_CENIK', max(ID_OBJCT)::text FROM TOBJCT WHERE NAZEV_OBJCT = 'Základní ceník'"));
    const QString prava = QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '%1' WHERE NAZEV_OBJCT = 'Základní ceník'");
    TPrihlaseni p = Inicializovany();
    // The right is changed after the initialisation and still counts, so it was not read earlier.
    // After the first question the answer is kept: with the rights back to R the same user still
    // gets true.
    Pg(prava.arg(QLatin1String("RW")));
    EXPECT_TRUE(p.User->SmiMenitZaklCenik());
    Pg(prava.arg(QLatin1String("R")));
    EXPECT_TRUE(p.User->SmiMenitZaklCenik());
    // A new login asks again and sees the rights as they are now. The login is a temporary object
    // that lives to the end of this statement, so its user is valid during the call.
    EXPECT_FALSE(Inicializovany().User->SmiMenitZaklCenik());
    TPrihlaseni odpojeny = Inicializovany();
    // Disconnected before the question was asked for the first time, so there is no kept answer,
    // and without a server the right is denied.
    odpojeny.Session->SetConnected(false);
    EXPECT_FALSE(odpojeny.User->SmiMenitZaklCenik());
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_ZAKL_PROD_CENIK'"));
}

TEST_F(TKUserLumraTest, SignatureWithoutStoredText)
{
    VlastniOrganizace();
    TPrihlaseni p = Inicializovany();
    EXPECT_EQ(p.GlobInfo->NazevOrganizace, QStringLiteral("Firma s.r.o."));
    // With no text stored in the user's row the signature is composed of his name, the
    // organisation, his first address and the web address, one to a line, and the last line ends
    // with a break as well. A stored text is returned as it is, as the initialisation test above
    // shows.
    EXPECT_EQ(p.User->DejPodpis(), p.User->CeleJmeno() + QStringLiteral("\r\nFirma s.r.o.\r\n")
                                       + p.User->SezAdres()->Adresa(0) + QStringLiteral("\r\nwww.firma.example\r\n"));
}

// ---- small things without the server

TEST(TKUserLumraBezServeru, CounterAndDefaults)
{
    // The counter has to take a null user: raising it does nothing, and the question answers no.
    TKUserLumra::ZvysCitac(nullptr);
    EXPECT_FALSE(TKUserLumra::JeCitac(nullptr));
    // Without a session the user has to answer from its defaults. The payment limit of -1 is the
    // value that an empty column gives too.
    TKUserLumra user;
    EXPECT_EQ(user.CeleJmeno(), QStringLiteral("???"));
    EXPECT_EQ(user.Jazyk(), QStringLiteral("CSY"));
    EXPECT_TRUE(user.ZobrazitVysvetlivky());
    EXPECT_EQ(user.LimitPovolPlat(), Currency(-1));
    EXPECT_FALSE(user.JeOmezeniNovychObjektu());
    TKUserLumra::ZvysCitac(&user);
    EXPECT_TRUE(TKUserLumra::JeCitac(&user));
    TKUserLumra::SnizCitac(&user);
    EXPECT_FALSE(TKUserLumra::JeCitac(&user));
    EXPECT_EQ(user.DejVychoziAdresu(), QString());
    EXPECT_EQ(user.DejRazeniProduktu(), QStringLiteral("NAZEV_OBJCT"));
    // The silent dialog answers 0.
    EXPECT_EQ(user.MsgConfirm(QStringLiteral("?"), QString(), 0, 0, kve_0, QString()), 0);
}

// The start's developer lines belong in the session's client log, not on
// the terminal of the user who started the program.
TEST(TKUserLumraBezServeru, LogLinesGoToTheSessionsClientLog)
{
    TKSQLConnection session;
    QStringList log;
    session.OnLogWriteLumraKlient = [&log](const QString& text, TDateTime) { log << text; };
    TKUserLumra user;
    // There is no session yet, so this line must not reach the log, and the lack of one must not
    // raise an error. The list compared below starts with the second line.
    user.ZapisDoLogu(QStringLiteral("bez spojení"), false, 0);
    user.SetConnection(&session);
    user.ZapisDoLogu(QStringLiteral("QuovaSQL connected - OK"), false, 0);
    user.ZapisDoLogu(QStringLiteral("Nelze smazat"), true, 0);
    EXPECT_EQ(log, (QStringList{QStringLiteral("QuovaSQL connected - OK"), QStringLiteral("Nelze smazat")}));
}

TEST(TKUserLumraBezServeru, SessionLinksBothWays)
{
    TKSQLConnection prvni;
    TKSQLConnection druhe;
    {
        // The inner block ends the user while both sessions live on, which shows that the user's
        // end clears the link in the session. Before that, moving to the second session has to
        // release the first, and the classes and the dialog have to follow.
        TKUserLumra user;
        user.SetConnection(&prvni);
        EXPECT_EQ(prvni.UserLumra(), &user);
        EXPECT_EQ(user.DatoveTridy()->Connection(), &prvni);
        user.SetConnection(&druhe);
        EXPECT_EQ(prvni.UserLumra(), nullptr);
        EXPECT_EQ(druhe.UserLumra(), &user);
        EXPECT_EQ(user.DejDialog()->Connection(), &druhe);
    }
    EXPECT_EQ(druhe.UserLumra(), nullptr);
    // The opposite order: the session ends first, and the user that remains must not keep a
    // pointer to it.
    auto session = std::make_unique<TKSQLConnection>();
    TKUserLumra user;
    user.SetConnection(session.get());
    session.reset();
    EXPECT_EQ(user.Connection(), nullptr);
}

// ---- the unattended start against the demonstration branch

class TKUserLumraDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The interaction and the window are set before the branch is created, so that they serve
        // whatever happens from then on.
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        context.Context().SetUserInteraction(std::move(scripted));
        context.Context().SetMainWindow(&okno);
        demo = std::make_unique<test::TLumraBranch>(db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
        ASSERT_FALSE(cd_Set_property_value(demo->Admin(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
            QStringLiteral("1")));
        ASSERT_NO_THROW(test::PrepareDemoLogins(demo->Admin(), test::DemoPassword));
    }
    void TearDown() override { context.Context().SetMainWindow(nullptr); }

    // A session with its user and global settings, as a program starts them;
    // the session context forgets it at the end.
    struct TStart {
        // The session is declared first, since the user and the global settings are attached to
        // it; it is therefore also destroyed last.
        TKSQLConnection session;
        TZaznamovyUzivatel* user = new TZaznamovyUzivatel(&session);
        TKGlobInfo gi;
        TStart()
        {
            user->SetConnection(&session);
            gi.SetDatabase(&session);
        }
        ~TStart()
        {
            // Runs before the members are destroyed. A start makes this session the current one of
            // the whole program, so the context would otherwise keep a pointer to a dead object
            // and pass it on to the next test.
            TKSessionContext::Current().SetSession(nullptr);
            gi.SetDatabase(nullptr);
        }
    };

    // Logs the demo login in to the branch as the mail program does.
    void Prihlas(TKSQLConnection& session, const QString& login)
    {
        // The branch is named before the connection is opened, so this login goes straight into
        // it, without the checks that a later change of branch runs. The tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE, because a failed ASSERT in here ends this function and not the
        // test.
        session.SetKlientskyProgram(QStringLiteral("LUMRAMAILER"));
        session.SetServerName(db.ServerName());
        session.SetUserName(login);
        session.SetPassword(test::DemoPassword);
        session.SetApplication(demo->Application());
        session.SetConnected(true);
        ASSERT_TRUE(session.Connected());
    }

    // Connects the demo login as the main client does: to the server first,
    // the branch (whose checks the login runs) chosen after.
    void PripojKlienta(TKSQLConnection& session, const QString& login)
    {
        session.SetKlientskyProgram(QStringLiteral("LUMRAVIA"));
        session.SetServerName(db.ServerName());
        session.SetUserName(login);
        session.SetPassword(test::DemoPassword);
        session.SetConnected(true);
        ASSERT_TRUE(session.Connected());
        // Connecting to the server alone checks no branch. The test chooses the branch itself, so
        // that it can trace what that step sends.
        EXPECT_FALSE(session.VetevOverena());
    }

    // Closes the branch to clients but its top administrators.
    void ZavriVetev()
    {
        // The old value is deleted first, so a single one remains. The first demo login is a top
        // administrator and would still get in, which is why the tests of a closed branch use the
        // second.
        ASSERT_FALSE(test::Sql(demo->Admin(), "DELETE FROM TGLINF WHERE PROMENNA_GLINF = 'BLOKACE_KLIENTU'"));
        ASSERT_FALSE(test::Sql(demo->Admin(), "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                                              "('LUMRAVIA', 'BLOKACE_KLIENTU', 'TRUE')"));
    }

    TScopedAppContext context;
    test::TRecordingMainWindow okno{KodAZprava};
    test::TTestDatabase db;
    std::unique_ptr<test::TLumraBranch> demo;
};

TEST_F(TKUserLumraDemoTest, StartujVsechnoLogsEveryStepInOrder)
{
    TStart start;
    TKSQLConnection& session = start.session;
    TZaznamovyUzivatel* user = start.user;
    int pokroky = 0;
    user->NastavPokrok([&pokroky](TKUserLumra*) { ++pokroky; });
    ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().first()));

    EXPECT_TRUE(user->StartujVsechno()) << okno.Vyjimky.join('|').toStdString();
    // Seven lines are expected: the opening one and six steps. The progress callback comes once
    // for each step, hence the 6 below. A step that is added, left out or moved has to be changed
    // in both places.
    EXPECT_EQ(user->Log, (QStringList{QStringLiteral("TKUserLumra.StartujVsechno ..."),
                             QStringLiteral("QuovaSQL connected - OK"), QStringLiteral("CALL After_login_lumra - OK"),
                             QStringLiteral("GlobInfo.InitZaklad - OK"), QStringLiteral("UserLumra.Inicializace - OK"),
                             QStringLiteral("GlobInfo.InitHlavni done - OK"),
                             QStringLiteral("UserLumra.DatoveTridy.KompletaceDT - OK")}));
    EXPECT_EQ(pokroky, 6);
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join('|').toStdString();
    EXPECT_EQ(DejKSQLConnection(), &session);
    // The demo firm's administrator: a top administrator with the firm's address.
    EXPECT_TRUE(user->GetTopAdmin());
    EXPECT_EQ(user->DejVychoziAdresu(), test::DemoLogins().first().toLower() + QStringLiteral("@modrasek.example"));
    EXPECT_FALSE(user->DatoveTridy()->DejTriduPodleKodu(QStringLiteral("OB"))->SqlList().isEmpty());
}

// The start reads the server's properties in one statement and keeps them
// no longer than itself: a change made after it is seen.
TEST_F(TKUserLumraDemoTest, StartujVsechnoReadsThePropertiesOnce)
{
    TStart start;
    TKSQLConnection& session = start.session;
    TZaznamovyUzivatel* user = start.user;
    ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().first()));
    bool ok = false;
    // Collects what the session sends to the server while the start runs, so the number of queries
    // can be checked and not just their result.
    const QByteArray sent = test::Traced(session.Handle(), [&] { ok = user->StartujVsechno(); });
    EXPECT_TRUE(ok) << okno.Vyjimky.join('|').toStdString();
    EXPECT_EQ(sent.count("_lumra_sys.properties"), 1);
    // Written over the administrator's own connection, so the session under test is not told of
    // the change. It can return the new value just because it asks the server again after the
    // start.
    ASSERT_FALSE(cd_Set_property_value(demo->Admin(), QStringLiteral("@LUMRAVIA"), QStringLiteral("PoStartu"), 0,
                                       QStringLiteral("ano")));
    EXPECT_EQ(session.GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("PoStartu"), 0),
              QStringLiteral("ano"));
}

// A period chosen at the login is the session's from the start's one call
// of the login's settings: the session variables and the global settings
// both name it, not the current one.
TEST_F(TKUserLumraDemoTest, StartujVsechnoTakesTheChosenPeriodInOneCall)
{
    // A period other than the current one is needed, since with the current one the test could not
    // tell the choice from the default. The assertion after it stops the test if the demo data
    // have none.
    const QString zvolene = test::SqlValue(demo->Admin(),
        "SELECT CAST(IDI_UCOBD AS text) FROM TUCOBD WHERE IDI_UCOBD <> Dej_IDI_Akt_UcObd(Curr_Lumra_Date()) "
        "ORDER BY IDI_UCOBD LIMIT 1");
    ASSERT_FALSE(zvolene.isEmpty()) << "the demo firm has a period besides the current one";
    TStart start;
    TKSQLConnection& session = start.session;
    ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().first()));
    bool ok = false;
    const QByteArray sent = test::Traced(session.Handle(), [&] { ok = start.user->StartujVsechno(zvolene.toInt()); });
    ASSERT_TRUE(ok) << okno.Vyjimky.join('|').toStdString();
    // Compared in lower case because the trace keeps the spelling of the statement. A single call
    // means that the period is passed with the login's settings and not set by a second call
    // afterwards.
    EXPECT_EQ(sent.toLower().count("call after_login_lumra"), 1) << sent.constData();
    // Asked through the session's own handle: a session variable belongs to the connection that
    // set it, so the administrator's connection could not show it.
    EXPECT_EQ(test::SqlValue(session.Handle(), "SELECT _lumra_sys.session_variable('idakucobd')"), zvolene);
    ASSERT_NE(start.gi.UcetniObdobi, nullptr);
    EXPECT_EQ(start.gi.UcetniObdobi->Idi, zvolene.toInt());
}

// The content query of a delivery class follows the class's own
// application variables, which the start reads with the rest of the table:
// a class with none set takes the defaults.
TEST_F(TKUserLumraDemoTest, StartujVsechnoBuildsTheDeliveryContentFromTheClassVariables)
{
    // Both variables are removed for both classes, and then set for OBDODL alone. OBPCZA has to
    // take the defaults, and these are the opposite of what is set for OBDODL, so values mixed up
    // between the two classes would show. The blanks around "ano" must not keep it from being read
    // as true.
    ASSERT_FALSE(test::Sql(demo->Admin(), "DELETE FROM TGLINF WHERE SEKCE_GLINF IN ('OBDODL', 'OBPCZA') AND "
                                          "PROMENNA_GLINF IN ('ZOBR_MNOZ_DOOBJED_V_OBSAHU', 'ZOBR_KOD_CIZI_V_OBSAHU')"));
    ASSERT_FALSE(test::Sql(demo->Admin(), "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                                          "('OBDODL', 'ZOBR_MNOZ_DOOBJED_V_OBSAHU', ' ano '), "
                                          "('OBDODL', 'ZOBR_KOD_CIZI_V_OBSAHU', 'FALSE')"));
    TStart start;
    TKSQLConnection& session = start.session;
    TZaznamovyUzivatel* user = start.user;
    ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().first()));
    ASSERT_TRUE(user->StartujVsechno()) << okno.Vyjimky.join('|').toStdString();
    const struct {
        const char* trida;
        bool doobjednat;
        bool kodCizi;
    } pripady[] = {{"OBDODL", true, false}, {"OBPCZA", false, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.trida);
        const TKDatovaTrida* trida = user->DatoveTridy()->DejTriduPodleKodu(QString::fromLatin1(p.trida));
        ASSERT_NE(trida, nullptr);
        EXPECT_EQ(trida->SqlObsahList().contains(QStringLiteral("MNOZ_DOOBJEDNAT_DOKOV")), p.doobjednat);
        EXPECT_EQ(trida->SqlObsahList().contains(QStringLiteral("IDENT_PROCI")), p.kodCizi);
    }
}

// A session told so leaves the object events to the end of the start,
// which subscribes them however it ended (here a branch closed to the
// second demo user); a session not told so subscribes them at the login.
TEST_F(TKUserLumraDemoTest, StartujVsechnoSubscribesTheEventsLeftToItsEnd)
{
    // The case with the closed branch has to stay last, because nothing opens the branch again.
    const struct {
        const char* nazev;
        bool poStartu;
        bool zavrena;
    } pripady[] = {{"at the login", false, false}, {"after the start", true, false},
        {"after a refused start", true, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        if (p.zavrena) {
            ASSERT_NO_FATAL_FAILURE(ZavriVetev());
        }
        TKSQLConnection session;
        auto* user = new TZaznamovyUzivatel(&session);
        user->SetConnection(&session);
        user->SetBezobsluzny(true);
        TKGlobInfo gi;
        gi.SetDatabase(&session);
        // Has to be set before the login, since that is where a session not told so subscribes its
        // events.
        session.SetUdalostiPoStartu(p.poStartu);
        // The second demo user is used for the closed branch, as a top administrator would not be
        // refused there.
        ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().value(p.zavrena ? 1 : 0)));
        // Right after the login the event is tied to the session just when it was not put off. The
        // start then has to tie it in both remaining cases, with and without success.
        EXPECT_EQ(session.EveActUpdObjct()->Connection() == &session, !p.poStartu);
        if (p.poStartu) {
            EXPECT_EQ(user->StartujVsechno(), !p.zavrena) << okno.Vyjimky.join('|').toStdString();
            EXPECT_EQ(session.EveActUpdObjct()->Connection(), &session);
            EXPECT_EQ(session.EveActInsObjct()->Connection(), &session);
        }
        // The session of this round ends with the block, so the global context and the settings
        // let go of it first, also after a refused start.
        TKSessionContext::Current().SetSession(nullptr);
        gi.SetDatabase(nullptr);
    }
}

// The name the trace gives the prepared statement whose text holds the
// fragment (empty when none was prepared there).
QByteArray PripravenyNazev(const QByteArray& trace, const QByteArray& fragment)
{
    // Finds the fragment, goes back to the nearest Parse message before it and takes the first
    // quoted word after that, which is the statement's name. If the fragment is missing, text is
    // -1 and the search backwards starts at the end of the trace, so it may still find some Parse;
    // that is why both positions are tested.
    const qsizetype text = trace.indexOf(fragment);
    const qsizetype parse = trace.lastIndexOf("\tParse\t", text);
    if (text < 0 || parse < 0)
        return {};
    const qsizetype zacatek = trace.indexOf('"', parse) + 1;
    return trace.mid(zacatek, trace.indexOf('"', zacatek) - zacatek);
}

// The start does not ask again what the login has just checked in the
// branch (whether this computer may work there, the user's administrator
// bits); after a login that checked nothing (a mail program's) it asks
// both. The bits are the branch's either way.
TEST_F(TKUserLumraDemoTest, StartujVsechnoAsksTheBranchChecksTheLoginDidNotAsk)
{
    // A piece of the text of the query for the administrator bits, used to find that statement in
    // the trace.
    const QByteArray bity = "top_admin_uziva, grpusr_admin_uziva";
    const struct {
        const char* nazev;
        bool klient;
        int dotazu;
    } pripady[] = {{"the main client", true, 0}, {"a mail program", false, 1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TStart start;
        TKSQLConnection& session = start.session;
        QByteArray prihlaseni;
        // The main client connects first and chooses the branch as a separate, traced step, in
        // which both checks run. The mail program goes straight into the branch, so its trace of
        // the login stays empty and the session is not marked as checked.
        if (p.klient) {
            ASSERT_NO_FATAL_FAILURE(PripojKlienta(session, test::DemoLogins().first()));
            prihlaseni = test::Traced(session.Handle(), [&] { session.SetApplication(demo->Application()); });
            ASSERT_TRUE(session.VetevOverena());
        } else {
            ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().first()));
            EXPECT_FALSE(session.VetevOverena());
        }
        bool ok = false;
        const QByteArray sent = test::Traced(session.Handle(), [&] { ok = start.user->StartujVsechno(); });
        ASSERT_TRUE(ok) << okno.Vyjimky.join('|').toStdString();
        EXPECT_EQ(sent.toLower().count("klient_smi_pracovat("), p.dotazu);
        // The statement may have been prepared at the login or during the start, so its name is
        // looked for in both traces together.
        const QByteArray nazev = PripravenyNazev(prihlaseni + sent, bity);
        ASSERT_FALSE(nazev.isEmpty());
        // A prepared statement can run again without its text being sent, so the runs are counted
        // by the Bind messages that name it. Only the start's own trace is counted: none for the
        // main client, one for the mail program.
        EXPECT_EQ(sent.count("\tBind\t \"\" \"" + nazev + '"'), p.dotazu) << nazev.constData();
        EXPECT_TRUE(start.user->GetTopAdmin());
    }
}

// A closed branch stops the unattended start before anything is loaded.
TEST_F(TKUserLumraDemoTest, StartujVsechnoStopsInAClosedBranch)
{
    ASSERT_NO_FATAL_FAILURE(ZavriVetev());
    TKSQLConnection session;
    auto* user = new TZaznamovyUzivatel(&session);
    user->SetConnection(&session);
    // Unattended, so the refusal is written to the log, where the test can read it, and no message
    // is shown.
    user->SetBezobsluzny(true);
    TKGlobInfo gi;
    gi.SetDatabase(&session);
    ASSERT_NO_FATAL_FAILURE(Prihlas(session, test::DemoLogins().value(1)));
    EXPECT_FALSE(user->StartujVsechno());
    // The log stops at its third line, the error, where a full start writes seven. The missing
    // preferences confirm that the user was not initialised.
    ASSERT_EQ(user->Log.size(), 3);
    EXPECT_TRUE(user->Log[2].startsWith(QStringLiteral("! "))) << user->Log[2].toStdString();
    EXPECT_EQ(user->Preference(), nullptr);
    TKSessionContext::Current().SetSession(nullptr);
    gi.SetDatabase(nullptr);
}

} // namespace

namespace {

// The system's date is the server's; a filter's start value takes it
// from the user of the global session.
TEST_F(TKUserLumraTest, SystemDateComesFromTheServer)
{
    TPrihlaseni p = Inicializovany();
    // The filter parameter is given no session or user, so it can reach the server's date only
    // through the global one. It is taken back at the end, before p and its session are destroyed.
    TKSessionContext::Current().SetSession(p.Session.get());
    const TDateTime server = p.Session->DejSQLDateTime(QStringLiteral("SET :Result = Curr_Lumra_TimeStamp"), 0);
    EXPECT_EQ(p.User->CurrLumraDate(), DateOf(server));
    // A TDateTime counts in days, so 60 seconds are 60/86400 of one. The two times are read one
    // after the other and cannot be exactly equal; the dates above are compared without a
    // tolerance.
    EXPECT_NEAR(p.User->CurrLumraTimeStamp(), server, 60.0 / 86400);
    TKFilterParam param;
    param.SetInitValueStart(TInitValue::fivCurrLumraDate);
    param.PripravStart();
    EXPECT_EQ(param.ValueStart().toDouble(), DateOf(server));
    TKSessionContext::Current().SetSession(nullptr);
}

} // namespace

namespace {

// Distribution lists give their addresses to the members who may send from
// them: by address type descending (e-mail before data boxes), the lists by
// name, none of a list that has expired.
TEST_F(TKUserLumraTest, AddressesOfDistributionLists)
{
    qint64 id = 0;
    QString login;
    PrihlasUzivatele(&login, &id);
    struct Seznam {
        const char* Nazev;
        const char* OdesilatSmi; // the list's own permission
        bool ClenSmi;            // the member's permission
        const char* Zanik;       // expiry, NULL: none
    };
    // Either permission is enough: Obchod has only the member's, Archiv only the list's own. The
    // third list has neither, and the fourth has both but expired yesterday, so two of the four
    // remain.
    const Seznam seznamy[] = {
        {"Obchod", "N", true, "NULL"},
        {"Archiv", "V", false, "NULL"},
        {"Zakázaný", "N", false, "NULL"},
        {"Zaniklý", "V", true, "current_date - 1"},
    };
    for (const Seznam& s : seznamy) {
        const QString nazev = QString::fromUtf8(s.Nazev);
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT, DAT_ZANIK_OBJCT) "
                          "VALUES (DEJ_CIS_ID(), 'OBSUDL', '%1', 'R', %2)")
               .arg(nazev, QLatin1String(s.Zanik)));
        const QString seznam = test::SqlValue(branch->Admin(),
            "SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUDL' AND NAZEV_OBJCT = $1", {nazev});
        Pg(QStringLiteral("INSERT INTO TDLIST (ID_DLIST, ODESILAT_SMI_DLIST) VALUES (%1, '%2'); "
                          "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                          "(DEJ_CIS_ID(), %1, 'E', lower(translate('%3', 'áýíě', 'ayie')) || '@firma.example'), "
                          "(DEJ_CIS_ID(), %1, 'D', 'ds' || %1); "
                          "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 181, %1, %4, 'OBSUDL', 'OBSUOSUZ'); "
                          "INSERT INTO TVADLU (ID_VADLU, SMI_ODESILAT_VADLU) SELECT ID_VAZBY, %5 FROM TVAZBY "
                          "WHERE ID_A_VAZBY = %1 AND ID_ROLES_VAZBY = 181")
               .arg(seznam, QLatin1String(s.OdesilatSmi), nazev)
               .arg(id)
               .arg(s.ClenSmi ? QStringLiteral("true") : QStringLiteral("false")));
    }
    const QString archiv = test::SqlValue(branch->Admin(), "SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'Archiv'");
    const QString obchod = test::SqlValue(branch->Admin(), "SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'Obchod'");
    TPrihlaseni p = Prihlas(login, Password, branch->Application());
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get())) << okno.Vyjimky.join('|').toStdString();
    const TKSezUzivAdres* adresy = p.User->SezAdres();
    // Obchod was written first but comes second, so the order is by name within a type. Two lists
    // with two addresses each give four entries; the data boxes follow at indexes 2 and 3.
    EXPECT_EQ(adresy->Adresy(), (QStringList{QStringLiteral("archiv@firma.example"),
                                    QStringLiteral("obchod@firma.example"), QStringLiteral("ds") + archiv,
                                    QStringLiteral("ds") + obchod}));
    ASSERT_EQ(adresy->Count(), 4);
    EXPECT_EQ(adresy->Druh(1), kda_DistList);
    EXPECT_EQ(adresy->Druh(3), kda_DatovaSchranka);
    EXPECT_EQ(adresy->Zobrazeni(1), QStringLiteral("Obchod    <obchod@firma.example>"));
    EXPECT_EQ(adresy->VychoziIndex(), 0);
}

} // namespace

namespace {

// The per-class preferences live in the user's row and go back there at the end.
TEST_F(TKUserLumraTest, ClassPreferencesAreWrittenBack)
{
    qint64 id = 0;
    QString login;
    PrihlasUzivatele(&login, &id);
    // The E string turns \n into real line breaks, so the column holds the text of an INI file
    // with one section. It is written before the login, because the preferences are loaded during
    // the initialisation.
    Pg(QStringLiteral("UPDATE TUZIVA SET CLASS_PREF_UZIVA = E'[OBDO]\\nSIRKA=10\\n' WHERE ID_UZIVA = %1").arg(id));
    TPrihlaseni p = Prihlas(login, Password, branch->Application());
    ASSERT_TRUE(p.GlobInfo->InitZaklad(0, false));
    ASSERT_TRUE(p.User->Inicializace(p.Session.get()));
    ASSERT_NE(p.User->ClassPref(), nullptr);
    EXPECT_EQ(p.User->ClassPref()->ReadString(QStringLiteral("OBDO"), QStringLiteral("SIRKA"), QString()),
        QStringLiteral("10"));
    // Goes into a section that the stored text does not have yet. After Finalizace the row has to
    // hold both the old value and the new one, so the write-back must keep what was loaded and not
    // just store the change.
    p.User->ClassPref()->WriteString(QStringLiteral("OBPD"), QStringLiteral("RAZENI"), QStringLiteral("KOD"));
    p.User->Finalizace();
    EXPECT_TRUE(okno.Vyjimky.isEmpty()) << okno.Vyjimky.join('|').toStdString();
    const QString ulozeno =
        test::SqlValue(branch->Admin(), "SELECT CLASS_PREF_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {id});
    EXPECT_TRUE(ulozeno.contains(QStringLiteral("SIRKA=10"))) << ulozeno.toStdString();
    EXPECT_TRUE(ulozeno.contains(QStringLiteral("RAZENI=KOD"))) << ulozeno.toStdString();
}

} // namespace
