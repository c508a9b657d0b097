#include "platform/TMemIniFile.h"

#include "platform/TStrings.h"

TMemIniFile::TMemIniFile(const QString& fileName) : TCustomIniFile(fileName)
{
    LoadValues();
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::LoadValues()
{
    // An unreadable file gives an empty ini, as a missing one does.
    if (FileName().isEmpty() || !FDocument.LoadFromFile(FileName()))
        FDocument.Clear();
}

void TMemIniFile::Clear()
{
    FDocument.Clear();
}

void TMemIniFile::GetStrings(TStrings* list) const
{
    list->Updating([&] {
        QStringList lines = FDocument.Text().split(u'\n');
        lines.removeLast();
        list->AddStrings(lines);
    });
}

void TMemIniFile::SetStrings(const TStrings* list)
{
    FDocument.SetText(list->Text());
}

void TMemIniFile::Rename(const QString& fileName, bool reload)
{
    SetFileName(fileName);
    if (reload)
        LoadValues();
}

void TMemIniFile::UpdateFile()
{
    SaveDocument();
}
