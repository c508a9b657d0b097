#pragma once

#include "platform/Exception.h"
#include "platform/IniDocument.h"
#include "platform/TObject.h"

#include <QString>

class TStrings;

// An ini file that cannot be written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// Sections of "key=value" lines, as the class library reads and writes them:
// section and key names ignore case, a missing key reads as the default,
// integers accept "$" and "0x" hexadecimal, Booleans are integers ("0" is
// false, another number true; written as "1" and "0"), floats accept '.' and
// ',' and are written with the Czech ','. Descendants decide when the file is
// read and written.
class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(const QString& fileName);
    ~TCustomIniFile() override;

    QString FileName() const { return FFileName; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;
    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& ident, int value);
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& ident, bool value);
    double ReadFloat(const QString& section, const QString& ident, double defaultValue) const;
    void WriteFloat(const QString& section, const QString& ident, double value);
    // These three clear the list and fill it: key names, section names, and
    // the section's "key=value" lines.
    void ReadSection(const QString& section, TStrings* strings) const;
    void ReadSections(TStrings* strings) const;
    void ReadSectionValues(const QString& section, TStrings* strings) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    virtual void UpdateFile() = 0;

protected:
    // Before each reading, and before and after each change.
    virtual void BeforeRead() const {}
    virtual void BeforeChange() {}
    virtual void AfterChange() {}
    // Writes the document to FileName; raises EIniFileException on failure.
    void SaveDocument() const;
    [[noreturn]] void WriteError() const;
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    mutable IniDocument FDocument;

private:
    template<typename Change>
    void Modify(Change change);

    QString FFileName;
};
