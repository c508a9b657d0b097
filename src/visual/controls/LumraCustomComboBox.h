#pragma once

#include "platform/data/DB.h"
#include "visual/controls/TKDataControl.h"

#include <QComboBox>
#include <QString>
#include <functional>

class QObject;
class TStringList;

// The combo styles of the system's forms: the first two have an edit box.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

using TKCBChangingEvent = std::function<void(QObject* sender, int newItemIndex, bool& allowChange)>;

// The field data link of the combos: every state change of an open dataset
// is an editing change, so the combo repaints also when the dataset enters
// a state in which the field stays read-only.
class TKCmbFieldDataLink : public TFieldDataLink {
public:
    using TFieldDataLink::TFieldDataLink;

protected:
    void DataEvent(TDataEvent event, qintptr info) override;
    void EditingChanged() override {}
};

// The base of every combo box of the client: a read-only mode and the
// user's colours by editability and focus, an optional binding to a field
// whose dataset decides when the value may change, a veto on a newly
// chosen item, an event on leaving with a changed text, and completion of
// the typed text to the first matching item. A plain combo bound to a field
// only follows its editing state; data-aware descendants (MarkDataAware)
// also load and store the value.
class TLumraCustomComboBox : public QComboBox, public TKDataControl {
    Q_OBJECT
public:
    // A descendant of a fixed style gives it here: a combo made editable
    // and then made a list again makes and drops a line edit for nothing.
    explicit TLumraCustomComboBox(QWidget* parent = nullptr, TComboBoxStyle styl = csDropDown);
    ~TLumraCustomComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    virtual void SetStyle(TComboBoxStyle value);
    bool AutoSearch() const { return FAutoSearch; }
    void SetAutoSearch(bool value) { FAutoSearch = value; }
    bool ReadOnly() const { return DataLink().ReadOnly(); }
    void SetReadOnly(bool value);
    bool DataAware() const { return FDataAware; }
    QString Text() const { return currentText(); }
    void SetText(const QString& value);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int value) { setCurrentIndex(value); }

    // The dataset state that governs editing: the dataset's own, else
    // dsEdit for a plain combo and dsInactive for a data-aware one.
    TDataSetState DejStavDat() const;
    // Repaints when the state differs from the effective one.
    void NastavStav(TDataSetState state);
    // Whether the user may change the value now.
    virtual bool JeEditovatelny() const;
    // Applies the colours and read-only state of the moment.
    void Prekresli();
    // Opens the list only while the value may change.
    void showPopup() override;

    // The binding query: 1 with the dataset and field, else 2 with the
    // dictionary field named by DataField.
    TKVazbaDat DejDataset() const override;

    TKCBChangingEvent OnChanging;
    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnChangeOnExit;
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    std::function<void(QObject* sender, int& key)> OnKeyDown;

protected:
    // The data-aware descendants call it in their constructors.
    void MarkDataAware();
    // Whether the newly chosen item may stay.
    virtual bool Changing();
    // The text or selection changed by the user (or by a descendant that
    // restores a value): OnChange, the field marked modified, completion.
    virtual void Change();
    virtual void DoEnter();
    virtual void DoExit();
    virtual void EditingChange() { Prekresli(); }
    // Runs when the focus leaves, before the value goes into the record.
    virtual void PredOpustenim() {}
    // Selects the item at the index without telling anybody.
    void VyberTise(int index);
    // Leaving the combo then counts any text as changed.
    void ZapomenTextPriVstupu();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool SeznamovyStyl() const { return FStyle >= csDropDownList; }
    bool KlavesaMeniVyber(const QKeyEvent* event) const;
    void UzivatelVybral(int index);
    void TextUpraven(const QString& text);
    void DoplnText(const QString& napsany);

    TComboBoxStyle FStyle = csDropDown;
    bool FAutoSearch = false;
    bool FAutoSearchArmed = true;
    bool FDataAware = false;
    QString FTextPriVstupu;
    int FItemIndexPredZmenou = -1;
    bool FVstup = false;
    bool FUvnitr = false;
};

// The plain combo of the forms.
class TKComboBox : public TLumraCustomComboBox {
    Q_OBJECT
public:
    using TLumraCustomComboBox::TLumraCustomComboBox;
};

// A combo that shows and stores the text of its field.
class TKDBComboBox : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKDBComboBox(QWidget* parent = nullptr);

    // Replacing the items shows the field's text again.
    void SetItems(const QStringList& items);

private:
    QString ComboText() const;
    void SetComboText(const QString& value);
    void NactiZField();
    void UlozDoFieldu();
};

// Adds the text to a history list that keeps at most `maximum` lines, the
// newest first: the oldest lines go when the list is full. The index of the
// added line (0).
int PridejDoHistorie(TStringList* list, const QString& text, int maximum);
