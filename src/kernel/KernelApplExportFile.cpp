#include "kernel/KernelApplExportFile.h"

#include <QCryptographicHash>

namespace {

const QByteArray header = "-- Lumravia application export\n-- Application: ";
const QByteArray endMark = "-- End of export, SHA-256: ";

QByteArray Sha256Hex(QByteArrayView data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The script without its end mark when the mark is there, last, and its
// hash matches; empty otherwise.
QByteArray UnsealedScript(const QByteArray& file)
{
    const qsizetype mark = file.lastIndexOf("\n" + endMark) + 1;
    if (mark <= 0 || file.size() != mark + endMark.size() + 64 + 1 || !file.endsWith('\n'))
        return {};
    const QByteArray script = file.left(mark);
    if (file.mid(mark + endMark.size(), 64) != Sha256Hex(script))
        return {};
    return script;
}

// The application's name in the header, a comment line: control characters
// and '%' go as %XX, so no name can end the line and start a statement.
QByteArray EncodedName(const QString& schema)
{
    QByteArray out;
    for (const char c : schema.toUtf8()) {
        if (uchar(c) < 0x20 || c == 0x7f || c == '%')
            out += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

} // namespace

QByteArray ApplExportHeader(const QString& application)
{
    return header + EncodedName(application);
}

QByteArray SealApplExport(const QByteArray& script)
{
    QByteArray sealed = script;
    if (!sealed.endsWith('\n'))
        sealed += '\n';
    return sealed + endMark + Sha256Hex(sealed) + '\n';
}

bool ReadApplExport(const QByteArray& file, QByteArray& script, QString& application)
{
    script = UnsealedScript(file);
    if (!script.startsWith(header))
        return false;
    const qsizetype nameEnd = script.indexOf('\n', header.size());
    application = QString::fromUtf8(QByteArray::fromPercentEncoding(script.mid(header.size(), nameEnd - header.size())));
    return true;
}
