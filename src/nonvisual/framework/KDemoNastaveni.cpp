/*
 * Supplies the logins and the password of the demo users, each from the registry first and from a
 * file second. Nastaveni treats a missing key, a missing value and a blank value alike, as an
 * empty text that lets the next source decide. A password found in neither place is made by
 * NahodneHeslo and stored by UlozHeslo, so later calls return the same one.
 */
#include "nonvisual/framework/KDemoNastaveni.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/SecretFile.h"
#include "platform/SystemInfo.h"
#include "platform/TRegistry.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>

namespace {

const QString DemoKlic = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Demo");
constexpr int DelkaNahodnehoHesla = 16;

QString Nastaveni(const QString& jmeno)
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(DemoKlic) || !reg.ValueExists(jmeno))
        return {};
    return reg.ReadString(jmeno).trimmed();
}

QString NahodneHeslo(int delka)
{
    // Letters and digits only, so the password can be typed anywhere.
    static const QString znaky = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString heslo;
    for (int i = 0; i < delka; ++i)
        heslo.append(znaky.at(QRandomGenerator::system()->bounded(static_cast<int>(znaky.size()))));
    return heslo;
}

QString UlozeneHeslo()
{
    // Trimming takes off the line end that UlozHeslo writes after the password.
    return QString::fromUtf8(ReadSecretFile(DejSouborDemoHesla())).trimmed();
}

void UlozHeslo(const QString& heslo)
{
    // The folder has to be private before the secret is written into it.
    if (!ForcePrivateDirectory(GetConfigDir()))
        throw ExceptLumravia(QStringLiteral("Složku nastavení %1 nelze vytvořit ani omezit na vlastníka.")
                                 .arg(GetConfigDir()));
    WriteSecretFile(DejSouborDemoHesla(), heslo.toUtf8() + '\n');
}

} // namespace

QStringList DejDemoUzivatele(const QString& demoAdresar)
{
    const QString nastaveni = Nastaveni(QStringLiteral("Users"));
    if (!nastaveni.isEmpty())
        return nastaveni.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The path is joined by plain concatenation, so demoAdresar must end with a separator.
    QFile seznam(demoAdresar + QStringLiteral("Users/USERS.LST"));
    if (!seznam.open(QIODevice::ReadOnly))
        return {};
    QStringList loginy;
    for (const QByteArray& radek : seznam.readAll().split('\n'))
        if (!radek.trimmed().isEmpty())
            loginy.append(QString::fromUtf8(radek.trimmed()));
    return loginy;
}

QString DejDemoHeslo(int minDelka)
{
    const QString nastavene = Nastaveni(QStringLiteral("Password"));
    if (!nastavene.isEmpty()) {
        if (nastavene.size() < minDelka)
            throw ExceptLumravia(QStringLiteral("Heslo demonstračních uživatelů z nastavení je kratší než nejmenší "
                                                "délka hesla na serveru (%1 znaků).")
                                     .arg(minDelka));
        return nastavene;
    }
    const QString ulozene = UlozeneHeslo();
    // The lower bound of 1 keeps a missing or empty file from passing as a password when minDelka
    // is 0. A stored password that has become too short is replaced.
    if (ulozene.size() >= std::max(minDelka, 1))
        return ulozene;
    // With minDelka 8 the password has 16 characters, with 20 it has 20.
    const QString heslo = NahodneHeslo(std::max(minDelka, DelkaNahodnehoHesla));
    UlozHeslo(heslo);
    return heslo;
}

bool JeDemoHesloNastaveno()
{
    return !Nastaveni(QStringLiteral("Password")).isEmpty();
}

QString DejSouborDemoHesla()
{
    return QDir(GetConfigDir()).filePath(QStringLiteral("demo-heslo"));
}
