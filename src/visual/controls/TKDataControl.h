#pragma once

#include "visual/controls/TFieldDataLink.h"

#include <QString>
#include <memory>

class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TWbField;

// What a control shows, as the binding query (CMDejDataset) answers it:
// Druh 1 a dataset and its field, 2 a field of the data dictionary (and the
// dataset of the data source, when there is one), 0 nothing.
struct TKVazbaDat {
    int Druh = 0;
    TDataSet* DataSet = nullptr;
    TField* Field = nullptr;
    TWbField* WbField = nullptr;
};

// The part every data control of the system shares: the field data link
// with its data source and field, the binding query, and leaving the
// control (UpdateRecord; when that fails the focus goes back and the
// failure is raised again). A control derives from its widget class and
// from this, and passes itself in.
class TKDataControl {
public:
    virtual ~TKDataControl();
    TKDataControl(const TKDataControl&) = delete;
    TKDataControl& operator=(const TKDataControl&) = delete;

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink->SetDataSource(value); }
    QString DataField() const { return FDataLink->FieldName(); }
    void SetDataField(const QString& value) { FDataLink->SetFieldName(value); }
    TField* Field() const { return FDataLink->Field(); }
    TFieldDataLink& DataLink() const { return *FDataLink; }

    // The binding query; the data-aware twin answers 1 with its dataset and
    // field while its data source has a dataset, else 0.
    virtual TKVazbaDat DejDataset() const;

    // The query put to the focused widget: what the data control that has
    // the focus shows (Druh 0 when the focus is on no data control).
    static TKVazbaDat DejDatasetFokusu();
    static TKDataControl* Z(QWidget* widget);

protected:
    explicit TKDataControl(QWidget* control);
    // A control whose link reacts in its own way passes that link in.
    TKDataControl(QWidget* control, std::unique_ptr<TFieldDataLink> link);

    // Writes the control's value into the record on leaving it.
    void OpoustiControl();
    // The same for an edit, from its focus-out handling where nothing may
    // be raised: a failure selects the text, keeps the focus and is
    // reported under the routine's name. False when it failed.
    bool OpoustiEdit(const QString& rutina);
    // Entering the control: the field's hint as its tooltip and in the
    // status bar, which leaving clears (UkonciHintPole).
    void UkazHintPole();
    static void UkonciHintPole();

private:
    QWidget* FControl;
    std::unique_ptr<TFieldDataLink> FDataLink;
};
