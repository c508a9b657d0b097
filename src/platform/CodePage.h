#pragma once

#include <QByteArray>
#include <QString>

// Text in single-byte code pages and other character sets, converted with
// the C library's iconv. A character the target cannot represent, and a byte
// sequence that is invalid in the source, each become '?'; conversion never
// fails on the text itself. An unknown character set raises EConvertError.
QByteArray EncodeCharset(const QString& text, const QByteArray& charset);
QString DecodeCharset(const QByteArray& bytes, const QByteArray& charset);

// Central European Windows code page 1250, the system's older files.
QByteArray UnicodeToCp1250(const QString& text);
QString Cp1250ToUnicode(const QByteArray& bytes);
