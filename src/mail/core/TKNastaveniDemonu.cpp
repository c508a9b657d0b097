/*
 * Loads the mail programs' settings from one registry key of the local machine into a plain
 * struct, and gives two helpers: one reads the default password from a secret file, the other
 * builds the SQL that claims a program's advisory lock. Nacti does the registry reading; the
 * helpers take their path and names as arguments and keep no state.
 */
#include "mail/core/TKNastaveniDemonu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "platform/SecretFile.h"
#include "platform/SystemInfo.h"
#include "platform/TRegistry.h"

#include <QCryptographicHash>

const QString TKNastaveniDemonu::Klic = QStringLiteral("\\Software\\Zornetsoft\\LumraMailDaemons");

TKNastaveniDemonu TKNastaveniDemonu::Nacti()
{
    TKNastaveniDemonu n;
    // Both paths are set before the key is opened, so a missing key still returns them, with the
    // other texts empty and the flags false.
    n.SouborVychozihoHesla = GetConfigDir() + QStringLiteral("/lumramailer.pw");
    n.IsdsSlozkaCertifikatu = GetConfigDir() + QStringLiteral("/isds-certs");
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(Klic))
        return n;
    n.Server = reg.ReadString(QStringLiteral("ServerName"));
    n.Aplikace = reg.ReadString(QStringLiteral("Application"));
    n.Login = reg.ReadString(QStringLiteral("UserName"));
    n.Heslo = reg.ReadString(QStringLiteral("Password"));
    n.Fax = reg.ReadString(QStringLiteral("Fax")) == QLatin1String("1");
    n.ProxyAdresa = reg.ReadString(QStringLiteral("ProxyAddress"));
    n.ProxyUzivatel = reg.ReadString(QStringLiteral("ProxyUserName"));
    n.ProxyHeslo = reg.ReadString(QStringLiteral("ProxyPassword"));
    n.PovolitNesifrovane = reg.ReadString(QStringLiteral("AllowPlainLogin")) == QLatin1String("1");
    // "a.pem;;b.pem" gives two entries, and an empty value gives an empty list.
    n.DuveryhodneCa = reg.ReadString(QStringLiteral("TrustedCaFiles")).split(u';', Qt::SkipEmptyParts);
    n.IsdsHostitele = reg.ReadString(QStringLiteral("IsdsHosts"));
    n.AdresaPodpory = reg.ReadString(QStringLiteral("SupportAddress"));
    if (const QString slozka = reg.ReadString(QStringLiteral("IsdsCertFolder")); !slozka.isEmpty())
        n.IsdsSlozkaCertifikatu = slozka;
    const QString soubor = reg.ReadString(QStringLiteral("DefaultPasswordFile"));
    if (!soubor.isEmpty())
        n.SouborVychozihoHesla = soubor;
    return n;
}

QString VychoziHesloDemonu(const QString& soubor)
{
    // Trimming drops a line end after the password; a file of blanks alone counts as empty and
    // raises.
    const QString heslo = QString::fromUtf8(ReadSecretFile(soubor)).trimmed();
    if (heslo.isEmpty())
        throw ExceptLumravia(QStringLiteral("Výchozí heslo poštovního uživatele není nainstalováno: soubor %1 chybí "
                                            "nebo je prázdný.")
                                 .arg(soubor));
    return heslo;
}

QString SqlZamkuDemonu(const QString& program, const QString& aplikace)
{
    // A key below 2^32: the record locks' keys carry a table's oid in the
    // high half, which is never 0.
    const QByteArray otisk = QCryptographicHash::hash(
        (program + u':' + aplikace.toLower()).toUtf8(), QCryptographicHash::Sha256);
    // The first four digest bytes, highest first: 01 02 03 04 give 16909060. Without the quint8
    // casts a byte from 80 hex up could be sign-extended over the higher ones.
    const quint32 klic = (quint32(quint8(otisk[0])) << 24) | (quint32(quint8(otisk[1])) << 16)
                         | (quint32(quint8(otisk[2])) << 8) | quint32(quint8(otisk[3]));
    return QStringLiteral("SET :Result = pg_try_advisory_lock(%1)").arg(klic);
}
