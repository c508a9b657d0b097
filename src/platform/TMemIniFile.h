#pragma once

#include "platform/TCustomIniFile.h"

// An ini file kept in memory: read from its file (if any) when created or
// renamed with reloading, written only by UpdateFile. With an empty file name
// it never touches the disk and holds, say, the text of a memo field.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const QString& fileName = QString());
    ~TMemIniFile() override;

    void Clear();
    // Adds the ini text to the list, one line per list line.
    void GetStrings(TStrings* list) const;
    // Replaces the content with the ini text in the list.
    void SetStrings(const TStrings* list);
    void Rename(const QString& fileName, bool reload);
    // Writes the content to the file; raises EIniFileException on failure.
    void UpdateFile() override;

private:
    void LoadValues();
};
