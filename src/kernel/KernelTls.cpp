/*
 * Turns a server profile into libpq's TLS keywords and, when a connection fails, turns libpq's
 * message into a Czech text. The two functions share no state but read the same profile, so the
 * text can name the host or the root certificate in question.
 */
#include "kernel/KernelTls.h"

#include <QFileInfo>

namespace kernel {

// The keywords are string literals and the values are copies, so the list may outlive the profile.
// An unset path is left out, which keeps libpq's default. A TCP host without TLS settings yields
// the single pair sslmode and verify-full.
std::vector<std::pair<const char*, QByteArray>> TlsKeywords(const TServerProfile& profile)
{
    std::vector<std::pair<const char*, QByteArray>> keywords;
    keywords.emplace_back("sslmode", profile.EffectiveSslMode().toUtf8());
    const std::pair<const char*, const QString*> files[] = {
        {"sslrootcert", &profile.SslRootCert},
        {"sslcert", &profile.SslCert},
        {"sslkey", &profile.SslKey},
    };
    for (const auto& [keyword, path] : files) {
        if (!path->isEmpty())
            keywords.emplace_back(keyword, path->toUtf8());
    }
    return keywords;
}

namespace {

bool Says(const QString& message, const char* phrase)
{
    return message.contains(QLatin1String(phrase), Qt::CaseInsensitive);
}

// libpq looks in ~/.postgresql when the registration names no root certificate.
QString RootCertPath(const TServerProfile& profile)
{
    return profile.SslRootCert.isEmpty() ? QStringLiteral("~/.postgresql/root.crt") : profile.SslRootCert;
}

} // namespace

// The first match wins, so the tests run from specific to general. The root certificate test must
// precede the client one, as "root certificate file" contains "certificate file", and the bare
// "SSL" must stay last. The phrases depend on libpq's untranslated English wording.
QString TlsFailureText(const QString& libpqMessage, const TServerProfile& profile)
{
    if (Says(libpqMessage, "does not support SSL"))
        return QStringLiteral("Server nepodporuje zabezpečené spojení (TLS).");
    if (Says(libpqMessage, "does not match host name"))
        return QStringLiteral("Certifikát serveru nepatří počítači %1.").arg(profile.Host);
    if (Says(libpqMessage, "root certificate file")) {
        const QString path = RootCertPath(profile);
        if (Says(libpqMessage, "does not exist") || !QFileInfo::exists(path))
            return QStringLiteral("Soubor kořenového certifikátu %1 neexistuje.").arg(path);
        return QStringLiteral("Soubor kořenového certifikátu %1 nelze přečíst.").arg(path);
    }
    if (Says(libpqMessage, "certificate verify failed"))
        return QStringLiteral("Certifikát serveru nepodepsala certifikační autorita ze souboru %1.")
            .arg(RootCertPath(profile));
    if (Says(libpqMessage, "certificate file") || Says(libpqMessage, "private key")
        || Says(libpqMessage, "certificate required") || Says(libpqMessage, "valid client certificate"))
        return QStringLiteral("Klientský certifikát nebo jeho klíč nelze použít.");
    if (Says(libpqMessage, "SSL"))
        return QStringLiteral("Zabezpečené spojení (TLS) se serverem se nepodařilo navázat.");
    return {};
}

} // namespace kernel
