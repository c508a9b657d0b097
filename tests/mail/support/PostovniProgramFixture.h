#pragma once

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKNastaveniDemonu.h"

#include "common/MailTestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/BranchSessionFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
