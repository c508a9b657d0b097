#pragma once

#include "platform/TCustomIniFile.h"

// An ini file that is its file: every reading sees the file as it is now and
// every change is written to it at once (atomically), raising
// EIniFileException when it cannot be.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const QString& fileName);
    ~TIniFile() override;

    // Every change is already on disk.
    void UpdateFile() override {}

protected:
    void BeforeRead() const override;
    void BeforeChange() override;
    void AfterChange() override;
};
