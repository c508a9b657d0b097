#pragma once

#include "visual/controls/LumraCustomComboBox.h"

#include <memory>

class TDataSource;

// A field of one dataset chosen from the rows of a lookup dataset
// (ListSource): the list shows ListField and the field receives KeyField.
// Colours, the list kept shut while the value cannot change and the field's
// hint are the combo base's; a double click nobody handles goes to the
// panels, group boxes and tab sheets around it.
class TKDBLookupComboBox : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKDBLookupComboBox(QWidget* parent = nullptr);
    ~TKDBLookupComboBox() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* value);
    QString KeyField() const { return FKeyField; }
    void SetKeyField(const QString& value);
    QString ListField() const { return FListField; }
    void SetListField(const QString& value);
    // The key of the chosen row as text; null without a choice.
    QVariant KeyValue() const;
    // The frame around the combo.
    bool Flat() const { return hasFrame(); }
    void SetFlat(bool value);

    // Editable only bound to a field that exists and may change.
    bool JeEditovatelny() const override;
    // Reads the rows of the lookup dataset again.
    void NactiSeznam();
    TKVazbaDat DejDataset() const override { return TKDataControl::DejDataset(); }

    std::function<void(QObject* sender)> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class TSeznamLink;

    void NactiZField();
    void UlozDoFieldu();

    std::unique_ptr<TSeznamLink> FSeznam;
    QString FKeyField;
    QString FListField;
    bool FPlni = false;
};
