/*
 * Fills a combo from the rows of a lookup dataset and keeps its choice in step with a field of
 * another dataset. FSeznam watches the lookup side and the inherited data link the bound record. A
 * lookup change rebuilds the items in NactiSeznam, which ends by selecting the record's key again;
 * UlozDoFieldu carries the choice the other way.
 */
#include "visual/controls/KDBLookupComboBox.h"

#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"

#include <QMouseEvent>

// Refills the list when the lookup dataset opens, closes or changes.
class TKDBLookupComboBox::TSeznamLink : public TDataLink {
public:
    explicit TSeznamLink(TKDBLookupComboBox* combo) : FCombo(combo) {}

protected:
    void ActiveChanged() override { FCombo->NactiSeznam(); }
    void DataSetChanged() override
    {
        // NactiSeznam walks this same dataset, so notices raised during the walk must not start
        // another fill.
        if (!FCombo->FPlni)
            FCombo->NactiSeznam();
    }

private:
    TKDBLookupComboBox* FCombo;
};

TKDBLookupComboBox::TKDBLookupComboBox(QWidget* parent)
    : TLumraCustomComboBox(parent, csDropDownList), FSeznam(std::make_unique<TSeznamLink>(this))
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { NactiZField(); };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
}

TKDBLookupComboBox::~TKDBLookupComboBox()
{
    // The link holds a bare pointer to the combo, so it is cut off from its source before the
    // members are destroyed.
    FSeznam->SetDataSource(nullptr);
}

TDataSource* TKDBLookupComboBox::ListSource() const
{
    return FSeznam->DataSource();
}

void TKDBLookupComboBox::SetListSource(TDataSource* value)
{
    FSeznam->SetDataSource(value);
    NactiSeznam();
}

void TKDBLookupComboBox::SetKeyField(const QString& value)
{
    FKeyField = value;
    NactiSeznam();
}

void TKDBLookupComboBox::SetListField(const QString& value)
{
    FListField = value;
    NactiSeznam();
}

QVariant TKDBLookupComboBox::KeyValue() const
{
    return currentIndex() < 0 ? QVariant() : itemData(currentIndex());
}

void TKDBLookupComboBox::SetFlat(bool value)
{
    if (value == Flat())
        return;
    setFrame(value);
    Prekresli();
}

bool TKDBLookupComboBox::JeEditovatelny() const
{
    return DataSource() && DataSource()->DataSet() && Field() && TLumraCustomComboBox::JeEditovatelny();
}

void TKDBLookupComboBox::NactiSeznam()
{
    clear();
    TDataSet* data = FSeznam->DataSet();
    // A closed lookup dataset or a missing field leaves the list empty.
    TField* klic = data && FSeznam->Active() ? data->FindField(FKeyField) : nullptr;
    TField* text = data && FSeznam->Active() ? data->FindField(FListField) : nullptr;
    if (klic && text) {
        // The lookup rows are read without moving what their grid shows.
        FPlni = true;
        const TBookmark zalozka = data->Bookmark();
        data->DisableControls();
        for (data->First(); !data->Eof(); data->Next())
            addItem(text->AsString(), klic->AsString());
        data->GotoBookmark(zalozka);
        data->EnableControls();
        FPlni = false;
    }
    NactiZField();
}

void TKDBLookupComboBox::NactiZField()
{
    // Keys are kept as text, so the field is compared as text. A null field or a key absent from
    // the list gives -1, no choice.
    VyberTise(Field() && !Field()->IsNull() ? findData(Field()->AsString()) : -1);
}

void TKDBLookupComboBox::UlozDoFieldu()
{
    // No choice is stored as null, not as an empty key.
    if (currentIndex() < 0)
        Field()->Clear();
    else
        Field()->SetAsVariant(KeyValue());
}

void TKDBLookupComboBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    TLumraCustomComboBox::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}
