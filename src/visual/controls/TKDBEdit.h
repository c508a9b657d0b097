#pragma once

#include "visual/controls/KEdit.h"

#include <QLineEdit>

// The data-aware twin of TKEdit: shows the field's display text, and its
// edit text while focused; writes the text into the field when the record
// is updated (on leaving). It is editable only while its dataset edits
// and the field may change. It has the same button, colours and focus
// keys; its button opens the code list of the field's dictionary entry
// through the registered code-list viewer when no handler is assigned,
// and an account-number field ("_UCET") puts the dash after the first two
// digits by itself.
class TKDBEdit : public QLineEdit, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBEdit(QWidget* parent = nullptr);
    ~TKDBEdit() override;

    bool ButtonVisible() const { return FTlacitko.Visible(); }
    void SetButtonVisible(bool value) { FTlacitko.SetVisible(value); }
    int ButtonWidth() const { return FTlacitko.Width(); }
    void SetButtonWidth(int value) { FTlacitko.SetWidth(value); }
    QString ButtonCaption() const { return FTlacitko.Caption(); }
    void SetButtonCaption(const QString& value) { FTlacitko.SetCaption(value); }
    TLumraEditButton* Button() const { return FTlacitko.Button(); }
    TKeyLikeTab KeyLikeTab() const { return FKeyLikeTab; }
    void SetKeyLikeTab(TKeyLikeTab value) { FKeyLikeTab = value; }
    // The requested read-only state.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool JeEditovatelny() const;
    // The field's dictionary entry: by the field's tag, else by its name.
    TWbField* DejWbField() const;

    void Loaded();
    virtual void DoClickButton();

    TKEditNotifyEvent OnClickButton;
    TKEditNotifyEvent OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NactiPole();
    void ZapisPole();
    void NastavStav();
    void ObnovHint();
    // The dash of an account number; true when the key was taken.
    bool KlavesaUctu(const QKeyEvent* event);

    TKEditTlacitko FTlacitko;
    TKeyLikeTab FKeyLikeTab = KeyLikeTabVse;
    bool FReadOnly = false;
    // The user typed since the field was last shown.
    bool FUpraveno = false;
};
