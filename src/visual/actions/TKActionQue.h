#pragma once

#include "platform/data/TBasicAction.h"
#include "platform/data/TDataLink.h"

#include <QString>
#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TKDatObjekt;
class TKDatoveTridy;
class TKUserLumra;
class TKWQuery;

// A data link that reports record changes, activation, scrolling and the
// start or end of editing, each after the link's own handling, and keeps
// the dataset's last data event.
class TKActionDataLink : public TDataLink {
public:
    std::function<void()> OnRecordChanged;
    std::function<void()> OnActiveChanged;
    std::function<void()> OnDataSetScrolled;
    std::function<void()> OnEditingChanged;

    // deRecordChange until the dataset sends anything.
    TDataEvent PosledniUdalost() const { return FPosledniUdalost; }

protected:
    void RecordChanged(TField* field) override;
    void ActiveChanged() override;
    void DataSetScrolled(int distance) override;
    void EditingChanged() override;
    void DataEvent(TDataEvent event, qintptr info) override;

private:
    TDataEvent FPosledniUdalost = TDataEvent::deRecordChange;
};

// The base of the object operations that lists and viewers offer on the
// rows of a dataset (view, edit, delete, insert, save, cancel...): bound
// through a data source to one of the system's datasets and to the
// logged-in user, it keeps itself enabled by the form's context, the
// user's rights on the current object as the query computed them and the
// dataset's state; takes its caption and hint from the current object;
// asks its confirmation question naming the object; and never runs twice
// at once. The form's OnExecute handler does the operation itself.
class TKActionQue : public TAction {
    Q_OBJECT
public:
    explicit TKActionQue(TComponent* owner = nullptr);
    ~TKActionQue() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* value);
    TDataSet* DataSet() const;
    bool Bezi() const { return FBezi; }
    bool AutoCaption() const { return FAutoCaption; }
    void SetAutoCaption(bool value) { FAutoCaption = value; }
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool value) { FAutoHint = value; }
    bool AutoEnabQueCont() const { return FAutoEnabQueCont; }
    void SetAutoEnabQueCont(bool value);
    bool EnabledContext() const { return FEnabledContext; }
    void SetEnabledContext(bool value);
    QString KodTridy() const { return FKodTridy; }
    TKDatoveTridy* DatoveTridy() const { return FDatoveTridy; }
    TKUserLumra* UserLumra() const { return FUserLumra; }
    int DotazVaznost() const { return FDotazVaznost; }
    void SetDotazVaznost(int value) { FDotazVaznost = value; }
    QString DotazText() const { return FDotazText; }
    void SetDotazText(const QString& value) { FDotazText = value; }

    // Stores the user and takes its data classes (null clears both).
    virtual void SetUserLumra(TKUserLumra* user);
    // The query's current object, null for another dataset.
    virtual TKDatObjekt* GetAktObj();
    virtual bool GetEnabledPrava() { return true; }
    virtual bool GetEnabledQueCont() { return true; }
    // Drops the object's cached captions and hints (descendants then show new ones).
    virtual void ObnovPopisky();

    // Only when enabled, once at a time, after the confirmation.
    bool Execute() override;
    // The confirmation question; false stops the operation.
    bool ValidaceOperace();
    // Whether the dataset is one of the system's; warns when it is not.
    bool JeTKWQuery();
    void PrepocitejEnabled();

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void SetKodTridyVlastni(const QString& value) { FKodTridy = value; }
    // The dataset as the system's query, null otherwise (no warning).
    TKWQuery* Query() const;
    // Whether the current row is a template.
    bool Sablona() const;
    // Writing right on the current row (the template right on a template).
    bool PravoZapisu() const;
    bool PravoMazani() const;
    bool VEditaci() const;

private:
    void ZmenaZaznamu();
    QString Zahlavi() const;

    std::unique_ptr<TKActionDataLink> FDataLink;
    bool FBezi = false;
    bool FAutoCaption = true;
    bool FAutoHint = true;
    bool FAutoEnabQueCont = false;
    bool FEnabledContext = true;
    QString FKodTridy;
    TKDatoveTridy* FDatoveTridy = nullptr;
    TKUserLumra* FUserLumra = nullptr;
    int FDotazVaznost = 0;
    QString FDotazText;
};
