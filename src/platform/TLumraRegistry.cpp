#include "platform/TLumraRegistry.h"

#include "platform/TIniFile.h"
#include "platform/TStringList.h"

#include <array>

namespace {

struct RootName {
    HKEY key;
    const char* name;
};
constexpr std::array<RootName, 5> RootNames = {{{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                                                {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                                                {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                                                {HKEY_USERS, "HKEY_USERS"},
                                                {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}}};

// An unknown root name means the current user's.
HKEY RootKeyOf(const QString& name)
{
    for (const RootName& r : RootNames)
        if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0)
            return r.key;
    return HKEY_CURRENT_USER;
}

QString RootNameOf(HKEY key)
{
    for (const RootName& r : RootNames)
        if (r.key == key)
            return QLatin1String(r.name);
    return QStringLiteral("HKEY_CURRENT_USER");
}

const QString Placeholder = QStringLiteral("_");
const QString DwordPrefix = QStringLiteral("dword:");
const QString ExpandPrefix = QStringLiteral("hex(2):");
// What the export writes for a value it does not carry.
const QString NotCarried = QStringLiteral("hex:");

QString Escaped(const QString& text, bool name)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += u'\\';
        if (name && c == u'=')
            out += QStringLiteral("\\x3d");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString Unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == u'r')
                c = u'\r';
            else if (c == u'n')
                c = u'\n';
            else if (c == u'x' && i + 2 < text.size()) {
                c = QChar(char16_t(text.mid(i + 1, 2).toUShort(nullptr, 16)));
                i += 2;
            }
        }
        out += c;
    }
    return out;
}

QString Quoted(const QString& text, bool name)
{
    return u'"' + Escaped(text, name) + u'"';
}

// Every UTF-16 unit as its two bytes, low first, as the registry holds it.
QString ExpandBytes(const QString& text)
{
    QStringList bytes;
    for (const QChar c : text) {
        bytes << QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0'));
        bytes << QStringLiteral("%1").arg(c.unicode() >> 8, 2, 16, QLatin1Char('0'));
    }
    return bytes.join(u',');
}

QString ExpandText(const QString& hex)
{
    const QStringList bytes = hex.split(u',', Qt::SkipEmptyParts);
    QString out;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const unsigned low = bytes[i].trimmed().toUInt(nullptr, 16);
        const unsigned high = i + 1 < bytes.size() ? bytes[i + 1].trimmed().toUInt(nullptr, 16) : 0;
        out += QChar(char16_t(low | (high << 8)));
    }
    return out;
}

unsigned DwordOf(const QString& digits)
{
    QString text = digits.trimmed();
    if (text.startsWith(u'$'))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        text.remove(0, 2);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platná šestnáctková hodnota").arg(digits));
    return unsigned(value & 0xFFFFFFFFu);
}

// The profile functions take one pair of quotes off a value.
QString WithoutQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

TLumraRegistry::TLumraRegistry() : TRegistry(KEY_ALL_ACCESS) {}

TLumraRegistry::~TLumraRegistry() = default;

int TLumraRegistry::UlozVetevDoSouboru(const QString& keyPath, const QString& fileName, bool recursive)
{
    if (!FIni)
        FIni = std::make_unique<TIniFile>(fileName);
    QString path = keyPath;
    path.replace(u'/', u'\\');
    HKEY root = HKEY_CURRENT_USER;
    if (path.startsWith(QStringLiteral("HKEY"), Qt::CaseInsensitive)) {
        const qsizetype slash = path.indexOf(u'\\');
        root = RootKeyOf(path.left(slash < 0 ? path.size() : slash));
        path = slash < 0 ? QString() : path.mid(slash);
    }
    if (!path.isEmpty() && !path.startsWith(u'\\'))
        path.prepend(u'\\');
    return ExportKey(root, path, recursive);
}

int TLumraRegistry::ExportKey(HKEY root, const QString& path, bool recursive)
{
    SetRootKey(root);
    const QString section = RootNameOf(root) + path;
    if (!OpenKeyReadOnly(path.isEmpty() ? QStringLiteral("\\") : path))
        return ulNotOpened;
    int result = ulOk;
    for (const QString& name : GetValueNames())
        WriteValueLine(section, name, result);
    const QStringList subkeys = GetKeyNames();
    CloseKey();
    for (const QString& subkey : subkeys) {
        const QString subSection = section + u'\\' + subkey;
        FIni->WriteString(subSection, Placeholder, QString());
        FIni->DeleteKey(subSection, Placeholder);
        if (!recursive)
            continue;
        const int subResult = ExportKey(root, path + u'\\' + subkey, true);
        if (result == ulOk)
            result = subResult;
    }
    return result;
}

void TLumraRegistry::WriteValueLine(const QString& section, const QString& name, int& result)
{
    const QString entry = Quoted(name, true);
    switch (GetDataType(name)) {
    case rdString:
        FIni->WriteString(section, entry, Quoted(ReadString(name), false));
        return;
    case rdExpandString:
        FIni->WriteString(section, entry, ExpandPrefix + ExpandBytes(ReadString(name)));
        return;
    case rdInteger:
        FIni->WriteString(section, entry,
                          DwordPrefix + QStringLiteral("%1").arg(unsigned(ReadInteger(name)), 8, 16, QLatin1Char('0')).toUpper());
        return;
    case rdBinary:
        FIni->WriteString(section, entry, NotCarried);
        if (result == ulOk)
            result = ulBinary;
        return;
    case rdUnknown:
        break;
    }
    FIni->WriteString(section, entry, QStringLiteral("\"???\""));
    if (result == ulOk)
        result = ulUnsupported;
}

int TLumraRegistry::NactiVetevZeSouboru(const QString& fileName)
{
    TIniFile ini(fileName);
    TStringList sections;
    ini.ReadSections(&sections);
    if (sections.Count() == 0)
        return naNoSections;
    int result = naOk;
    for (int i = 0; i < sections.Count(); ++i) {
        const QString section = sections.Strings(i);
        const qsizetype slash = section.indexOf(u'\\');
        SetRootKey(RootKeyOf(slash < 0 ? section : section.left(slash)));
        const QString path = slash < 0 ? QStringLiteral("\\") : section.mid(slash);
        if (!OpenKey(path, true)) {
            result = naKeyFailed;
            continue;
        }
        ImportSection(ini, section);
        CloseKey();
    }
    return result;
}

void TLumraRegistry::ImportSection(TIniFile& ini, const QString& section)
{
    TStringList entries;
    ini.ReadSection(section, &entries);
    for (int i = 0; i < entries.Count(); ++i) {
        const QString entry = entries.Strings(i);
        const QString name = Unescaped(entry.mid(1, entry.size() - 2));
        const QString data = WithoutQuotes(ini.ReadString(section, entry, QString()));
        if (data == NotCarried || data == QStringLiteral("???"))
            continue;
        if (data.startsWith(DwordPrefix))
            WriteInteger(name, int(DwordOf(data.mid(DwordPrefix.size()))));
        else if (data.startsWith(ExpandPrefix))
            WriteExpandString(name, ExpandText(data.mid(ExpandPrefix.size())));
        else
            WriteString(name, Unescaped(data));
    }
}
