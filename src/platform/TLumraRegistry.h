#pragma once

#include "platform/TRegistry.h"

#include <memory>

class TIniFile;

// Saves a branch of the settings store into an ini-form text file and
// writes such a file back, so that settings rewritten for one task (a
// printer's, say) can be put back as they were. One section per key,
// "[HKEY_CURRENT_USER\Software\X]", each key before its subkeys; one line per
// value: "name"="text", "name"=hex(2):.. for an expandable string (UTF-16
// little-endian bytes), "name"=dword:0000001A. Binary values are marked
// "name"=hex: and other types "name"="???"; neither is carried.
//
// Text between the quotes escapes '\', '"', CR and LF (as \\, \", \r, \n) and
// a name's '=' (as \x3d), so that every value stays on its line and reads
// back the same. The import skips the marks of values not carried.
class TLumraRegistry : public TRegistry {
public:
    enum ExportResult { ulOk = 0, ulNotOpened = 1, ulBinary = 2, ulUnsupported = 3 };
    enum ImportResult { naOk = 0, naNoSections = 1, naKeyFailed = 2 };

    TLumraRegistry();
    ~TLumraRegistry() override;

    // Saves the key (a path below a root; "HKEY_..." before the first '\'
    // names the root, else HKEY_CURRENT_USER) and, when recursive, all of its
    // subkeys. The first call names the file; later calls add to it. A branch
    // answers the first failure met in it, a subkey's too.
    int UlozVetevDoSouboru(const QString& keyPath, const QString& fileName, bool recursive);
    // Writes every section of the file back, creating missing keys. Raises
    // EConvertError for a "dword:" whose digits are not hexadecimal.
    int NactiVetevZeSouboru(const QString& fileName);

private:
    int ExportKey(HKEY root, const QString& path, bool recursive);
    void WriteValueLine(const QString& section, const QString& name, int& result);
    void ImportSection(TIniFile& ini, const QString& section);

    std::unique_ptr<TIniFile> FIni;
};
