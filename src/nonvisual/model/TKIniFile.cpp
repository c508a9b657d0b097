/*
 * Fills an in-memory ini from the text of a memo field and writes it back there. The constructor
 * and LoadValues both end in LoadText, which replaces the content; changes made afterwards stay in
 * memory until SaveToField is called. Both directions go through a TStringList, one ini line per
 * entry.
 */
#include "nonvisual/model/TKIniFile.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "platform/TStringList.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace {

const QString SpatnyField = QStringLiteral("Přiřazený Field není správného typu!");

// Null answers false, so the test in SaveToField also keeps a null field from being dereferenced.
bool JeMemo(const TField* field)
{
    if (!field)
        return false;
    const TFieldType typ = field->DataType();
    return typ == TFieldType::ftMemo || typ == TFieldType::ftWideMemo || typ == TFieldType::ftFmtMemo;
}

} // namespace

TKIniFile::TKIniFile(TField* field) : TMemIniFile(QString())
{
    if (JeMemo(field))
        LoadValues(field);
    else if (field)
        MsgInternalError(nullptr, QStringLiteral("TKIniFile create"), SpatnyField, kve_Kriticka);
}

void TKIniFile::LoadValues(TField* field)
{
    LoadText(field ? field->AsString() : QString());
}

void TKIniFile::LoadText(const QString& text)
{
    try {
        TStringList radky;
        radky.SetText(text);
        if (radky.Count() == 0)
            Clear();
        else
            SetStrings(&radky);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LoadValues"));
    }
}

void TKIniFile::SaveToField(TField* field) const
{
    // The test comes before Edit, so a refused field leaves the state of its dataset as it was.
    if (!JeMemo(field))
        throw ExceptLumravia(SpatnyField, {}, kve_Kriticka, const_cast<TKIniFile*>(this), QStringLiteral("SaveToField"));
    TStringList radky;
    radky.SetLineBreak(QStringLiteral("\r\n"));
    GetStrings(&radky);
    field->DataSet()->Edit();
    field->SetAsString(radky.Text());
    field->DataSet()->Post();
}

bool TKIniFile::JePrazdny() const
{
    TStringList radky;
    GetStrings(&radky);
    return radky.Count() == 0;
}
