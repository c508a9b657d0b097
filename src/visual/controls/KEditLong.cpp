/*
 * Shows one long text that is stored in two columns, a string and its continuation. Each column
 * has its own link on the same data source; NactiText joins the two parts and Uloz splits the text
 * again. Only the first link carries the callbacks, so it drives loading, storing and the
 * read-only state for both.
 */
#include "visual/controls/KEditLong.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/forms/TKStatusAction.h"

TKDbEditLong::TKDbEditLong(QWidget* parent) : TKEdit(parent), FRetezec(this), FPokracovani(this)
{
    // Read-only until the link reports editing, as there is no record to write to yet.
    NastavPozadovaneReadOnly(true);
    FRetezec.OnDataChange = [this] { NactiText(); };
    FRetezec.OnEditingChange = [this] {
        NastavPozadovaneReadOnly(!FRetezec.Editing());
        update();
    };
    FRetezec.OnUpdateData = [this] { Uloz(); };
}

TKDbEditLong::~TKDbEditLong() = default;

void TKDbEditLong::SetDataSource(TDataSource* value)
{
    FRetezec.SetDataSource(value);
    FPokracovani.SetDataSource(value);
    NastavPozadovaneReadOnly(!FRetezec.Editing());
}

// The request goes to the link, and the edit then follows whether the link is editing, not the
// value itself.
void TKDbEditLong::SetReadOnly(bool value)
{
    FRetezec.SetReadOnly(value);
    NastavPozadovaneReadOnly(!FRetezec.Editing());
}

TKVazbaDat TKDbEditLong::DejDataset() const
{
    TDataSet* data = FRetezec.DataSet();
    if (!data)
        return {};
    return {1, data, FRetezec.Field(), nullptr};
}

// Counts UTF-16 units and never splits a surrogate pair. With velikost 10 and a pair at positions
// 9 and 10 it returns 9, so the whole character moves to the continuation.
int TKDbEditLong::DelkaPrvniCasti(const QString& text, int velikost)
{
    if (text.size() <= velikost)
        return int(text.size());
    return velikost > 0 && text[velikost - 1].isHighSurrogate() ? velikost - 1 : velikost;
}

void TKDbEditLong::NactiText()
{
    const TField* retezec = FRetezec.Field();
    const TField* pokracovani = FPokracovani.Field();
    FNacitani = true;
    setText(!retezec ? QString() : retezec->Text() + (pokracovani ? pokracovani->AsString() : QString()));
    FNacitani = false;
}

void TKDbEditLong::Uloz()
{
    TField* retezec = FRetezec.Field();
    if (!retezec || !FRetezec.Edit())
        return;
    const TDataSetState stav = retezec->DataSet()->State();
    if (stav != TDataSetState::dsEdit && stav != TDataSetState::dsInsert)
        return;
    // The copy is taken before the writes, so a reload through NactiText in between cannot alter
    // what is stored.
    const QString t = text();
    TField* pokracovani = FPokracovani.Field();
    // Without a continuation the string column gets the whole text and
    // refuses what it cannot hold, rather than dropping it unseen.
    const int delka = pokracovani ? DelkaPrvniCasti(t, retezec->Size()) : int(t.size());
    retezec->SetText(t.left(delka));
    if (!pokracovani || !FPokracovani.Edit())
        return;
    const QString zbytek = t.mid(delka);
    // Clearing removes the tail of a longer earlier text: with size 5, "ABCDEFG" is stored as
    // "ABCDE" and "FG", and shortening it to "ABC" must not leave "FG" behind.
    if (zbytek.isEmpty())
        pokracovani->Clear();
    else
        pokracovani->SetAsString(zbytek);
}

void TKDbEditLong::DoEnter()
{
    NactiText();
    TKEdit::DoEnter();
    const TWbField* wb = FRetezec.Field() ? ::DejWbField(FRetezec.Field()) : nullptr;
    setToolTip(wb ? wb->Hint : QString());
    TKStatusAction::Globalni().SetText(toolTip());
}

// The first update stores both columns through Uloz. On failure the typed text stays selected and
// the base exit is skipped; on success the text is read back from the fields.
bool TKDbEditLong::DoExit()
{
    try {
        FRetezec.UpdateRecord();
        FPokracovani.UpdateRecord();
    } catch (std::exception& e) {
        selectAll();
        setFocus(Qt::OtherFocusReason);
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDbEditLong.DoExit"));
        return false;
    }
    NactiText();
    const bool odchod = TKEdit::DoExit();
    TKStatusAction::Globalni().SetText(QString());
    return odchod;
}

// Both links are marked, since an edit anywhere may shift the point where the text is split.
void TKDbEditLong::Change()
{
    if (!FNacitani) {
        FRetezec.Modified();
        FPokracovani.Modified();
    }
    TKEdit::Change();
}
