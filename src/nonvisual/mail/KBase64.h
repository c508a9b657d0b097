#pragma once

#include <QByteArray>

// Base64 of RFC 4648 (standard alphabet, "=" filling) by the crypto
// library. Decoding skips line breaks and blanks, as MIME parts carry them,
// and raises on anything else that is no Base64.
QByteArray KodujBase64(const QByteArray& data);
QByteArray DekodujBase64(const QByteArray& text);
