/*
 * Messages for a running client travel as text lines over a local socket whose address is derived
 * from server, branch and user. TKPrijemceZprav listens there after a successful Spust and hands
 * parsed messages to its handler, while PosliZpravu connects to the same address and sends one
 * message. Receiving happens in the event loop, so tests post first and then wait. For a real
 * second process the test program starts itself again with only the disabled KMessageChild test,
 * which learns its target from an environment variable.
 */
#include "common/WaitUntil.h"
#include "platform/AppContext.h"
#include "platform/KMessage.h"
#include "platform/ScriptedUserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Carries the branch from SpustOdesilatele to the child test, which stops at once if it is empty,
// as it would be when somebody runs that test by hand.
const char* const SenderTargetVariable = "LUMRA_KMESSAGE_CHILD_TARGET";

// Keeps messages as their written lines in order of arrival, so one comparison covers kind, id and
// order. Tests declare it before the receivers that refer to it, so it is destroyed after them.
class TZapisovacZprav : public IKZpracovatelZprav {
public:
    void ZpracujZpravu(const TKZpravaOkna& zprava) override { Prijate.push_back(zprava.Radek()); }
    std::vector<QByteArray> Prijate;
};

// A client name of its own for each test: tests of several programs run
// side by side under one user.
struct TJmenoKlienta {
    QString Server = QStringLiteral("local");
    // The branch alone makes the address unique; Id128 gives 32 hexadecimal digits without braces
    // or hyphens.
    QString Vetev = QStringLiteral("LUMRA_") + QUuid::createUuid().toString(QUuid::Id128);
    // The accented letter makes the comparison in any case go beyond ASCII: the child asks for the
    // same user in capitals.
    QString Uzivatel = QStringLiteral("Správce");
};

// Runs the sending half below in a second process and waits for its end.
int SpustOdesilatele(const TJmenoKlienta& klient)
{
    QProcess odesilatel;
    // The child keeps the whole environment, because the socket folder is derived from variables
    // such as XDG_RUNTIME_DIR and both processes must arrive at the same one.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QString::fromLatin1(SenderTargetVariable), klient.Vetev);
    odesilatel.setProcessEnvironment(prostredi);
    // The filter selects the one sending test, and the second switch is needed because its
    // DISABLED_ prefix keeps it out of ordinary runs.
    odesilatel.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=KMessageChild.DISABLED_PostsMessages"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
    // The receiver runs in this process's loop while the sender works.
    if (!test::WaitUntil([&] { return odesilatel.state() == QProcess::NotRunning; }, 30000))
        return -1;
    // The code is 0 when the child's assertions held and 1 when one failed. A crash gives -1, as
    // does running past 30 seconds, after which the destructor of QProcess kills the child.
    return odesilatel.exitStatus() == QProcess::NormalExit ? odesilatel.exitCode() : -1;
}

// A socket file as a client that crashed leaves it: bound, nobody listening.
void ZanechSocket(const QString& adresa)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // ASSERT_ macros return without a value, so this helper has to stay void. A failure here
    // leaves only the helper, not the calling test, which therefore checks for the file itself.
    ASSERT_GE(fd, 0);
    sockaddr_un misto{};
    misto.sun_family = AF_UNIX;
    const QByteArray cesta = QFile::encodeName(adresa);
    // Strictly less, so that at least one zero byte of the cleared structure remains behind the
    // path as its terminator.
    ASSERT_LT(size_t(cesta.size()), sizeof misto.sun_path);
    std::copy(cesta.begin(), cesta.end(), misto.sun_path);
    // Binding creates the socket file and closing the descriptor does not remove it. As listen was
    // never called, a later connection finds the file but is refused.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&misto), sizeof misto), 0);
    ::close(fd);
}

// Environment variables set for the object's life, then as they were.
class TProstrediZprav {
public:
    // A null string removes the variable, while an empty one that is not null sets it to empty.
    // List each name once: restoring goes in the same order, so a repeated name would end with its
    // first new value instead of the original.
    TProstrediZprav(std::initializer_list<std::pair<const char*, QString>> hodnoty)
    {
        for (const auto& [nazev, hodnota] : hodnoty) {
            FPuvodni.emplace_back(nazev, qgetenv(nazev));
            if (hodnota.isNull())
                qunsetenv(nazev);
            else
                qputenv(nazev, QFile::encodeName(hodnota));
        }
    }
    ~TProstrediZprav()
    {
        for (const auto& [nazev, hodnota] : FPuvodni) {
            // qgetenv returns a null array for a variable that was not set, which keeps it apart
            // from one set to an empty value.
            if (hodnota.isNull())
                qunsetenv(nazev);
            else
                qputenv(nazev, hodnota);
        }
    }
    // A copy would restore the variables a second time, possibly after somebody else had changed
    // them.
    TProstrediZprav(const TProstrediZprav&) = delete;
    TProstrediZprav& operator=(const TProstrediZprav&) = delete;

private:
    // Only the pointers to the names are kept, so the names must outlive the object, as string
    // literals do.
    std::vector<std::pair<const char*, QByteArray>> FPuvodni;
};

} // namespace

TEST(KMessage, IdsTravelAsTheirLowAndHighHalves)
{
    struct TPripad {
        int64_t Id;
        TKParametryZpravy Parametry;
    };
    // WParam is the low 32 bits and LParam the high ones: 4294967297 is 0x100000001 and splits
    // into 1 and 1. Both halves have to be joined as unsigned; a sign-extended low half of
    // 0xFFFFFFFF would turn the third row into -1.
    const TPripad pripady[] = {
        {0, {0, 0}},
        {1, {1, 0}},
        {0xFFFFFFFFLL, {0xFFFFFFFFu, 0}},
        {0x100000000LL, {0, 1}},           // the low half 0 is no plain opening
        {0x100000001LL, {1, 1}},
        {0x1FFFFFFFFLL, {0xFFFFFFFFu, 1}},
        {INT64_MAX, {0xFFFFFFFFu, 0x7FFFFFFFu}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Id);
        EXPECT_EQ(ZabalId(p.Id), p.Parametry);
        EXPECT_EQ(RozbalId(p.Parametry.WParam, p.Parametry.LParam), p.Id);
        const TKZpravaOkna zprava(TKDruhZpravyOkna::OpenAvizo, p.Id);
        EXPECT_EQ(zprava.Parametry(), p.Parametry);
        EXPECT_EQ(zprava.Id(), p.Id);
    }
    // The new mail carries nothing.
    EXPECT_EQ(TKZpravaOkna(TKDruhZpravyOkna::NewMail, 5).Parametry(), TKParametryZpravy{});
}

TEST(KMessage, LinesThatAreNotMessagesAreDropped)
{
    struct TPripad {
        const char* Radek;
        const char* Zprava; // null: dropped
    };
    // A line with an id is the exact word, one space and 1 to 20 digits that fit a signed 64-bit
    // number. The length limit counts leading zeros: 42 padded to 20 digits passes and is written
    // back as 42, while 1 padded to 21 is dropped. The new mail message takes no number at all.
    const TPripad pripady[] = {
        {"LUMRA_OPEN_AVIZO 4294967297", "LUMRA_OPEN_AVIZO 4294967297\n"},
        {"LUMRA_OPEN_VIEWER 0", "LUMRA_OPEN_VIEWER 0\n"},
        {"LUMRA_OPEN_VIEWER 00000000000000000042", "LUMRA_OPEN_VIEWER 42\n"},
        {"LUMRA_NEW_MAIL", "LUMRA_NEW_MAIL\n"},
        {"LUMRA_OPEN_VIEWER 12a", nullptr},
        {"LUMRA_OPEN_VIEWER -1", nullptr},
        {"LUMRA_OPEN_VIEWER +1", nullptr},
        {"LUMRA_OPEN_VIEWER  1", nullptr},
        {"LUMRA_OPEN_VIEWER 1 ", nullptr},
        {"LUMRA_OPEN_VIEWER", nullptr},
        {"LUMRA_OPEN_VIEWER ", nullptr},
        {"LUMRA_OPEN_VIEWER 000000000000000000001", nullptr}, // 21 characters
        {"LUMRA_OPEN_VIEWER 9223372036854775808", nullptr},   // beyond 64 bits
        {"LUMRA_OPEN_VIEWER 1; DROP", nullptr},
        {"LUMRA_NEW_MAIL 0", nullptr},
        {"lumra_open_viewer 1", nullptr},
        {"LUMRA_OPEN_OTHER 1", nullptr},
        {"", nullptr},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Radek);
        const std::optional<TKZpravaOkna> zprava = TKZpravaOkna::ZRadku(QByteArray(p.Radek));
        // Fatal, because a null Zprava must not reach the comparison below.
        ASSERT_EQ(zprava.has_value(), p.Zprava != nullptr);
        if (zprava) {
            EXPECT_EQ(zprava->Radek(), QByteArray(p.Zprava));
        }
    }
    EXPECT_FALSE(TKZpravaOkna::SIdem(TKDruhZpravyOkna::OpenAvizo, u"12x"));
    // 4294967296 is 2 to the 32nd, so the low half is 0 and the high half 1.
    EXPECT_EQ(TKZpravaOkna::SIdem(TKDruhZpravyOkna::OpenAvizo, u"4294967296")->Parametry(), (TKParametryZpravy{0, 1}));
}

TEST(KMessage, TheClientIsFoundByServerBranchAndUserInAnyCase)
{
    const QString adresa = AdresaKlienta(QStringLiteral("local"), QStringLiteral("LUMRA_DEMO"), QStringLiteral("Správce"));
    ASSERT_FALSE(adresa.isEmpty());
    EXPECT_EQ(AdresaKlienta(QStringLiteral("LOCAL"), QStringLiteral("lumra_demo"), QStringLiteral("SPRÁVCE")), adresa);
    EXPECT_NE(AdresaKlienta(QStringLiteral("local"), QStringLiteral("LUMRA_DEMO"), QStringLiteral("jiny")), adresa);
    // Parts are not run together: "ab" + "c" is not "a" + "bc".
    EXPECT_NE(AdresaKlienta(QStringLiteral("ab"), QStringLiteral("c"), QString()),
              AdresaKlienta(QStringLiteral("a"), QStringLiteral("bc"), QString()));
    // The folder is the user's alone.
    const QFileInfo slozka(QFileInfo(adresa).path());
    // No receiver is started in this test, yet the folder must already exist with the right owner
    // for these checks to hold.
    EXPECT_EQ(slozka.ownerId(), ::geteuid());
    EXPECT_EQ(slozka.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST(KMessage, MessagesOfAnotherProcessArriveInOrder)
{
    const TJmenoKlienta klient;
    TZapisovacZprav zapisovac;
    TKPrijemceZprav prijemce(zapisovac);
    // The receiver must be listening before the child starts, since the child posts each message
    // once and does not try again.
    ASSERT_TRUE(prijemce.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    const QFileInfo socket(prijemce.Adresa());
    EXPECT_EQ(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());

    ASSERT_EQ(SpustOdesilatele(klient), 0);
    // The child may end before its last lines are read here, so its exit alone does not prove that
    // they arrived.
    ASSERT_TRUE(test::WaitUntil([&] { return zapisovac.Prijate.size() >= 4; }));
    // A little longer, so that a wrongly accepted fifth line would show up in the comparison.
    test::Idle(50);
    // The child sends five lines over separate connections; the one with "1;2" is missing here and
    // the other four keep their order.
    EXPECT_EQ(zapisovac.Prijate, (std::vector<QByteArray>{"LUMRA_OPEN_AVIZO 4294967297\n", "LUMRA_OPEN_VIEWER 4294967296\n",
                                                          "LUMRA_OPEN_VIEWER 0\n", "LUMRA_NEW_MAIL\n"}));
}

TEST(KMessage, AnotherUsersProcessIsRefused)
{
    const TJmenoKlienta klient;
    TZapisovacZprav zapisovac;
    TKPrijemceZprav prijemce(zapisovac);
    ASSERT_TRUE(prijemce.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    // Our own processes count as another user's here.
    prijemce.SetPovolenyUzivatel(unsigned(::geteuid()) + 1);
    // The exit code is ignored on purpose: what the sender notices of the refusal is left open,
    // and only the empty record counts.
    SpustOdesilatele(klient);
    test::Idle(100);
    EXPECT_TRUE(zapisovac.Prijate.empty());
}

TEST(KMessage, WithoutAListeningClientNothingIsPosted)
{
    const TJmenoKlienta klient;
    EXPECT_FALSE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail)));

    // A second client of the same name cannot receive; its user is told
    // once per message. When the first one ends, its name is free again.
    TScopedAppContext kontext;
    auto skript = std::make_unique<TScriptedUserInteraction>();
    // The reference is taken before the move, as the context owns the script afterwards; it may be
    // used only while the context holds it.
    TScriptedUserInteraction& interakce = *skript;
    kontext.Context().SetUserInteraction(std::move(skript));
    TZapisovacZprav zapisovac;
    // Held by pointer so that the first client can end in the middle of the test while the second
    // lives on.
    auto prvni = std::make_unique<TKPrijemceZprav>(zapisovac);
    ASSERT_TRUE(prvni->Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    TKPrijemceZprav druhy(zapisovac);
    EXPECT_FALSE(druhy.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    // One request for each of the three kinds of message; the texts of the first and the last are
    // compared.
    ASSERT_EQ(interakce.Requests().size(), 3u);
    EXPECT_EQ(interakce.Requests()[0].Text, QStringLiteral("Nemohu zaregistrovat žádanou zprávu!\r\nLUMRA_OPEN_VIEWER"));
    EXPECT_EQ(interakce.Requests()[2].Text, QStringLiteral("Nemohu zaregistrovat žádanou zprávu!\r\nLUMRA_NEW_MAIL"));
    // The first client still receives.
    EXPECT_TRUE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail)));
    EXPECT_TRUE(test::WaitUntil([&] { return zapisovac.Prijate.size() == 1; }));
    prvni.reset();
    // The same object may be started again after a failed start. Both clients write to one
    // recorder, so the next message brings the count to 2.
    EXPECT_TRUE(druhy.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    EXPECT_TRUE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail)));
    EXPECT_TRUE(test::WaitUntil([&] { return zapisovac.Prijate.size() == 2; }));
}

// Without a runtime folder of the session, the folder in the temporary
// folder was made first by somebody else (here opened to everybody): the
// client receives through its own folder under the home and says so once.
TEST(KMessage, ARuntimeFolderMadeByAnotherIsPassedOverAndSaidOnce)
{
    QTemporaryDir docasna, domov;
    ASSERT_TRUE(docasna.isValid() && domov.isValid());
    // With no session folder the program turns to TMPDIR, and XDG_CACHE_HOME stands for the place
    // under the home. Declared after the two folders, so the variables are restored before the
    // folders are deleted.
    const TProstrediZprav prostredi{{"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", docasna.path()},
                                    {"XDG_CACHE_HOME", domov.path()}};
    const QString cizi = docasna.filePath(QStringLiteral("lumravia-%1").arg(::geteuid()));
    ASSERT_TRUE(QDir().mkdir(cizi));
    // Set separately, because the mode given by mkdir is cut down by the umask of the process.
    ASSERT_TRUE(QFile::setPermissions(cizi, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                              | QFile::WriteOther | QFile::ExeOther));
    TScopedAppContext kontext;
    auto skript = std::make_unique<TScriptedUserInteraction>();
    TScriptedUserInteraction& interakce = *skript;
    kontext.Context().SetUserInteraction(std::move(skript));

    const TJmenoKlienta klient;
    TZapisovacZprav zapisovac;
    TKPrijemceZprav prijemce(zapisovac);
    ASSERT_TRUE(prijemce.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    const QString vlastni = domov.filePath(QStringLiteral("lumravia/run"));
    EXPECT_EQ(QFileInfo(prijemce.Adresa()).path(), vlastni);
    // One request, not three: receiving works here, so only the change of folder is reported.
    ASSERT_EQ(interakce.Requests().size(), 1u);
    EXPECT_EQ(interakce.Requests()[0].Text,
              QStringLiteral("Složku %1 vytvořil jiný uživatel nebo ji otevřel ostatním; program ji proto nepoužije "
                             "a zprávy klientovi přijímá přes složku %2.")
                  .arg(cizi, vlastni));
    // The sender works out the address by itself, so this also shows that it passes over the same
    // folder as the receiver.
    EXPECT_TRUE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail)));
    EXPECT_TRUE(test::WaitUntil([&] { return zapisovac.Prijate.size() == 1; }));
    // Nothing was put into the other's folder; a start again says nothing.
    EXPECT_TRUE(QDir(cizi).isEmpty());
    ASSERT_TRUE(prijemce.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    EXPECT_EQ(interakce.Requests().size(), 1u);
}

TEST(KMessage, TheSocketOfAClientThatEndedIsTakenOver)
{
    const TJmenoKlienta klient;
    const QString adresa = AdresaKlienta(klient.Server, klient.Vetev, klient.Uzivatel);
    ZanechSocket(adresa);
    ASSERT_TRUE(QFileInfo::exists(adresa));
    // The leftover file exists, but nobody listens behind it, so posting must report failure.
    EXPECT_FALSE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail)));
    TZapisovacZprav zapisovac;
    TKPrijemceZprav prijemce(zapisovac);
    ASSERT_TRUE(prijemce.Spust(klient.Server, klient.Vetev, klient.Uzivatel));
    EXPECT_TRUE(PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::OpenViewer, 7)));
    EXPECT_TRUE(test::WaitUntil([&] { return zapisovac.Prijate.size() == 1; }));
    // Stopping removes the socket file, so an orderly end leaves nothing to be taken over.
    prijemce.Zastav();
    EXPECT_FALSE(QFileInfo::exists(adresa));
}

// The sending half of the tests above, as the notifier posts: messages,
// with a line between them that is no message and is dropped.
TEST(KMessageChild, DISABLED_PostsMessages)
{
    // Server and user are spelled in capitals, unlike at the receiver, so the messages arrive only
    // if both spellings give one address.
    const TJmenoKlienta klient{QStringLiteral("LOCAL"), qEnvironmentVariable(SenderTargetVariable), QStringLiteral("SPRÁVCE")};
    ASSERT_FALSE(klient.Vetev.isEmpty());
    // The refused connection of the second test is no failure of posting.
    PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::OpenAvizo, 0x100000001LL));
    // A plain socket is used because PosliZpravu takes a ready message and could not send a
    // malformed line.
    QLocalSocket cizi;
    cizi.connectToServer(AdresaKlienta(klient.Server, klient.Vetev, klient.Uzivatel));
    if (cizi.waitForConnected(1000)) {
        cizi.write("LUMRA_OPEN_VIEWER 1;2\n");
        // No event loop runs in the child, so the bytes have to be pushed out by waiting before
        // the connection is closed.
        cizi.waitForBytesWritten(1000);
        cizi.disconnectFromServer();
    }
    // Its low half is 0, as with the plain opening sent next; only the high half tells the two
    // apart.
    PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::OpenViewer, 0x100000000LL));
    PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::OpenViewer, 0));
    PosliZpravu(klient.Server, klient.Vetev, klient.Uzivatel, TKZpravaOkna(TKDruhZpravyOkna::NewMail));
}
