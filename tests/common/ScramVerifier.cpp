#include "common/ScramVerifier.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace test {

namespace {

constexpr int Iterations = 16;

QByteArray Hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// PBKDF2 with HMAC-SHA-256, one block: the salted password of SCRAM.
QByteArray SaltedPassword(const QByteArray& password, const QByteArray& salt)
{
    QByteArray u = Hmac(password, salt + QByteArray("\0\0\0\1", 4));
    QByteArray result = u;
    for (int i = 1; i < Iterations; ++i) {
        u = Hmac(password, u);
        for (qsizetype j = 0; j < result.size(); ++j)
            result[j] = char(result[j] ^ u[j]);
    }
    return result;
}

} // namespace

QByteArray CheapScramVerifier(const QByteArray& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray salted = SaltedPassword(password, salt);
    const QByteArray storedKey = QCryptographicHash::hash(Hmac(salted, "Client Key"), QCryptographicHash::Sha256);
    const QByteArray serverKey = Hmac(salted, "Server Key");
    return "SCRAM-SHA-256$" + QByteArray::number(Iterations) + ':' + salt.toBase64() + '$' + storedKey.toBase64()
        + ':' + serverKey.toBase64();
}

} // namespace test
