#include "platform/TIniFile.h"

TIniFile::TIniFile(const QString& fileName) : TCustomIniFile(fileName) {}

TIniFile::~TIniFile() = default;

void TIniFile::BeforeRead() const
{
    if (!FDocument.LoadFromFile(FileName()))
        FDocument.Clear();
}

void TIniFile::BeforeChange()
{
    // Never replace a file whose content could not be read.
    if (!FDocument.LoadFromFile(FileName()))
        WriteError();
}

void TIniFile::AfterChange()
{
    SaveDocument();
}
