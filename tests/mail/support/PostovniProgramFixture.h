#pragma once

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKNastaveniDemonu.h"

#include "common/MailTestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/BranchSessionFixture.h"

#include "common/WaitUntil.h"
#include "platform/SecretFile.h"
#include "platform/TRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A branch with the mail programs' user, and the log of a mail program
// read line by line (without the time stamps) for the tests to compare.
class PostovniProgramFixture : public BranchSessionFixture {
protected:
    void SetUp() override
    {
        BranchSessionFixture::SetUp();
        Mailer = NovyPostovniUzivatel(*branch, &MailerId);
        Log.OnOkno = [this](const QString& radek, bool chyba) {
            static const QRegularExpression cas(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d )"));
            QString text = radek;
            text.remove(cas);
            Radky << text;
            if (chyba)
                Chyby << text;
        };
    }

    // The mail user of a branch: it reads the mail settings with their passwords.
    QString NovyPostovniUzivatel(test::TLumraBranch& vetev, qint64* id)
    {
        const QString login = vetev.CreateUser(QStringLiteral("mailer"), Password, QString(), id);
        EXPECT_FALSE(test::Sql(vetev.Admin(), "UPDATE TUZIVA SET MAIL_ADMIN_UZIVA = true WHERE ID_UZIVA = $1", {*id}));
        return login;
    }

    void Nastav(const QString& nazev, const QString& hodnota, const QString& dlouha = QString(),
        const QString& sekce = QStringLiteral("OBKOEM"))
    {
        ASSERT_FALSE(test::Sql(branch->Admin(), "DELETE FROM TGLINF WHERE SEKCE_GLINF = $1 AND PROMENNA_GLINF = $2",
            {sekce, nazev}));
        ASSERT_FALSE(test::Sql(branch->Admin(),
            "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF, BLOB_GLINF) VALUES ($1, $2, $3, $4)",
            {sekce, nazev, hodnota, dlouha.isEmpty() ? QVariant() : QVariant(dlouha)}));
    }

    TKNastaveniDemonu Nastaveni(const QString& aplikace = QString(), const QString& login = QString()) const
    {
        TKNastaveniDemonu n;
        n.Server = db.ServerName();
        n.Aplikace = aplikace.isEmpty() ? branch->Application() : aplikace;
        n.Login = login.isEmpty() ? Mailer : login;
        n.Heslo = Password;
        n.DuveryhodneCa = {test::TMailTestServer::Instance().CaCertFile()};
        return n;
    }

    // The log lines from the last one that contains the text on.
    QStringList Od(const QString& text) const
    {
        for (qsizetype i = Radky.size() - 1; i >= 0; --i)
            if (Radky[i].contains(text))
                return Radky.mid(i);
        return {};
    }
    bool Zapsano(const QString& text) const { return !Od(text).isEmpty(); }

    // A folder for a mail server of the test's own, which its processes
    // (the users nobody and postfix) reach.
    QString PristupnaSlozka(const QString& jmeno)
    {
        EXPECT_TRUE(QFile::setPermissions(Slozka.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QString slozka = Slozka.filePath(jmeno);
        EXPECT_TRUE(QDir().mkpath(slozka));
        return slozka;
    }

    QString Mailer;
    qint64 MailerId = 0;
    QTemporaryDir Slozka;
    TKLogPosty Log{Slozka.path()};
    QStringList Radky;
    QStringList Chyby;
};

// The service manager's end of the notification: a datagram socket that
// NOTIFY_SOCKET names, and the lines that came.
class TSpravceSluzeb {
public:
    explicit TSpravceSluzeb(const QString& cesta)
        : FCesta(cesta)
    {
        FSocket = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un adresa{};
        adresa.sun_family = AF_UNIX;
        const QByteArray jmeno = QFile::encodeName(cesta);
        std::memcpy(adresa.sun_path, jmeno.constData(), size_t(jmeno.size()));
        EXPECT_EQ(bind(FSocket, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);
    }
    ~TSpravceSluzeb()
    {
        close(FSocket);
        unlink(QFile::encodeName(FCesta).constData());
    }
    // Waits until a line of a notification is the text.
    bool Cekej(const QString& radek)
    {
        return test::WaitUntil(
            [&] {
                char zprava[4096];
                for (ssize_t n; (n = recv(FSocket, zprava, sizeof zprava, 0)) > 0;)
                    Radky << QString::fromUtf8(zprava, n).split(u'\n', Qt::SkipEmptyParts);
                return Radky.contains(radek);
            },
            60000);
    }
    QStringList Radky;

private:
    QString FCesta;
    int FSocket = -1;
};

// A mail program as the service manager runs it, over the fixture Zaklad
// (a PostovniProgramFixture): its own NOTIFY_SOCKET and log folder, the
// settings store of the test, its signals and its exit code.
template <class Zaklad>
class SluzbaPostyFixture : public Zaklad {
protected:
    using Zaklad::Slozka;
    // The program as the service manager starts it.
    void Spust(const QStringList& parametry = {})
    {
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("NOTIFY_SOCKET"), SocketSpravce);
        prostredi.insert(QStringLiteral("LOGS_DIRECTORY"), Slozka.filePath(QStringLiteral("journal")));
        Program.setProcessEnvironment(prostredi);
        Program.start(CestaProgramu, QStringList{QStringLiteral("--service")} + parametry);
        ASSERT_TRUE(Program.waitForStarted());
    }
    void Signal(int cislo) { ASSERT_EQ(kill(pid_t(Program.processId()), cislo), 0); }
    int Konec()
    {
        EXPECT_TRUE(test::WaitUntil([this] { return Program.state() == QProcess::NotRunning; }, 60000));
        Vystup += QString::fromUtf8(Program.readAllStandardError());
        return Program.exitStatus() == QProcess::NormalExit ? Program.exitCode() : -1;
    }
    bool VeVystupu(const QString& text)
    {
        return test::WaitUntil([&] {
            Vystup += QString::fromUtf8(Program.readAllStandardError());
            return Vystup.contains(text);
        }, 60000);
    }
    // The settings of the mail programs in this test's settings store.
    void NastavUloziste()
    {
        const QString soubor = Slozka.filePath(QStringLiteral("lumramailer.pw"));
        WriteSecretFile(soubor, Zaklad::Password.toUtf8());
        TRegistry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(TKNastaveniDemonu::Klic, true));
        reg.WriteString(QStringLiteral("ServerName"), this->db.ServerName());
        reg.WriteString(QStringLiteral("Application"), this->branch->Application());
        reg.WriteString(QStringLiteral("UserName"), this->Mailer);
        reg.WriteString(QStringLiteral("Password"), QStringLiteral("DEFAULT"));
        reg.WriteString(QStringLiteral("DefaultPasswordFile"), soubor);
        reg.WriteString(QStringLiteral("TrustedCaFiles"), test::TMailTestServer::Instance().CaCertFile());
    }

    QString CestaProgramu;
    QString SocketSpravce = Slozka.filePath(QStringLiteral("notify"));
    TSpravceSluzeb Spravce{SocketSpravce};
    QProcess Program;
    QString Vystup;
};
