/*
 * Reads and writes typed values over one document in memory, leaving the loading and saving of the
 * file to hooks that descendants override. Typed reads end in ReadString and typed writes in
 * WriteString, so the hooks run once for a call. Every change to the document made here passes
 * through Modify.
 */
#include "platform/TCustomIniFile.h"

#include "platform/TStrings.h"

TCustomIniFile::TCustomIniFile(const QString& fileName) : FFileName(fileName) {}

TCustomIniFile::~TCustomIniFile() = default;

template<typename Change>
void TCustomIniFile::Modify(Change change)
{
    // An exception from this hook leaves the document unchanged, and one from the change itself
    // skips AfterChange.
    BeforeChange();
    change();
    AfterChange();
}

void TCustomIniFile::WriteError() const
{
    throw EIniFileException(QStringLiteral("Nelze zapisovat do %1").arg(FFileName));
}

void TCustomIniFile::SaveDocument() const
{
    // An empty file name fails at once, without trying to save.
    if (FFileName.isEmpty() || !FDocument.SaveToFile(FFileName))
        WriteError();
}

bool TCustomIniFile::SectionExists(const QString& section) const
{
    BeforeRead();
    return FDocument.SectionExists(section);
}

bool TCustomIniFile::ValueExists(const QString& section, const QString& ident) const
{
    BeforeRead();
    return FDocument.Value(section, ident).has_value();
}

QString TCustomIniFile::ReadString(const QString& section, const QString& ident,
                                   const QString& defaultValue) const
{
    BeforeRead();
    return FDocument.Value(section, ident).value_or(defaultValue);
}

void TCustomIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    Modify([&] { FDocument.SetValue(section, ident, value); });
}

int TCustomIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const
{
    // The empty default makes a missing key fail the conversion below, which then gives
    // defaultValue.
    QString text = ReadString(section, ident, QString()).trimmed();
    int base = 10;
    if (text.startsWith(u'$')) {
        text.remove(0, 1);
        base = 16;
    } else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) && text.size() > 2) {
        // "0x1F" becomes "1F" in base 16, so 31, as does "$1F". A bare "0x" is left alone and
        // fails as a decimal.
        text.remove(0, 2);
        base = 16;
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    // A number too large for int, such as "$FFFFFFFF", also gives the default.
    return ok ? value : defaultValue;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool TCustomIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const
{
    // Text that is no number, even "true", gives the default.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& ident, double defaultValue) const
{
    QString text = ReadString(section, ident, QString()).trimmed();
    // "1,5" is read as 1.5, but "1.234,5" becomes "1.234.5" and gives the default, so thousands
    // separators are not accepted.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : defaultValue;
}

void TCustomIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as "0,3". ReadFloat
    // turns the comma back.
    WriteString(section, ident, QString::number(value, 'g', 15).replace(u'.', u','));
}

void TCustomIniFile::ReadSection(const QString& section, TStrings* strings) const
{
    BeforeRead();
    strings->AssignStrings(FDocument.KeyNames(section));
}

void TCustomIniFile::ReadSections(TStrings* strings) const
{
    BeforeRead();
    strings->AssignStrings(FDocument.SectionNames());
}

void TCustomIniFile::ReadSectionValues(const QString& section, TStrings* strings) const
{
    BeforeRead();
    strings->AssignStrings(FDocument.SectionValues(section));
}

void TCustomIniFile::EraseSection(const QString& section)
{
    // Both hooks run whether or not the section was there.
    Modify([&] { FDocument.EraseSection(section); });
}

void TCustomIniFile::DeleteKey(const QString& section, const QString& ident)
{
    Modify([&] { FDocument.DeleteKey(section, ident); });
}
