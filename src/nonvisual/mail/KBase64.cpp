/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which work on whole
 * groups of four characters; the code around them sizes the buffers, checks the filling and cuts
 * the result to length.
 */
#include "nonvisual/mail/KBase64.h"

#include "nonvisual/framework/ExceptLumravia.h"

#include <openssl/evp.h>

namespace {

[[noreturn]] void NeniBase64()
{
    throw ExceptLumravia(QStringLiteral("Text není platný zápis Base64."), {}, kve_Stredni, nullptr,
                         QStringLiteral("DekodujBase64"), QStringLiteral("*DLG*"));
}

} // namespace

QByteArray KodujBase64(const QByteArray& data)
{
    // The coder ends its output with a NUL of its own.
    QByteArray text(4 * ((data.size() + 2) / 3) + 1, Qt::Uninitialized);
    // Five bytes need two groups: the buffer gets 9 bytes and the returned length is 8, without
    // the NUL.
    const int delka = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                      reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size()));
    text.truncate(delka);
    return text;
}

QByteArray DekodujBase64(const QByteArray& text)
{
    QByteArray cisty;
    cisty.reserve(text.size());
    for (const char znak : text)
        if (znak != '\r' && znak != '\n' && znak != ' ' && znak != '\t')
            cisty.append(znak);
    // The filling, at most two, only at the end.
    const qsizetype vyplnOd = cisty.indexOf('=');
    // "A=B=" fails because its first "=" stands before the last two characters, "AB=C" because it
    // does not end with one.
    if (cisty.size() % 4 != 0 || (vyplnOd >= 0 && (vyplnOd < cisty.size() - 2 || !cisty.endsWith('='))))
        NeniBase64();
    QByteArray data(cisty.size() / 4 * 3 + 1, Qt::Uninitialized);
    const int delka = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()),
                                      reinterpret_cast<const unsigned char*>(cisty.constData()), static_cast<int>(cisty.size()));
    if (delka < 0)
        NeniBase64();
    // The block decoder counts the filling as bytes.
    const int vypln = vyplnOd < 0 ? 0 : static_cast<int>(cisty.size() - vyplnOd);
    // "TQ==" decodes to 3 bytes, less 2 for the filling, which leaves 1.
    data.truncate(delka - vypln);
    return data;
}
