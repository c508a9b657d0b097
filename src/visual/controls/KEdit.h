#pragma once

#include "platform/data/DB.h"
#include "visual/controls/TKDataControl.h"

#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVariant>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class TKEditDataLink;

// What a typed edit holds: plain text or a number of one kind.
enum TKUserDataType { k_uNormal, k_uInteger, k_uReal, k_uCurrency, k_uFixed };

// Which keys move the focus like Tab: Enter, and the Down and Up arrows.
enum TKeyLikeTabKey : quint8 { KeyEnter = 0x01, KeyDownUp = 0x02 };
using TKeyLikeTab = quint8;
constexpr TKeyLikeTab KeyLikeTabVse = KeyEnter | KeyDownUp;

using TKEditNotifyEvent = std::function<void(QWidget* sender)>;

// The large code-list lookup: given an edit whose dictionary field has a
// code list, lets the user pick a value into it. The configuration
// registers it at start; until then the code-list button does nothing.
using TZobrazovacCiselniku = std::function<void(QWidget* edit)>;
void NastavZobrazovacCiselniku(TZobrazovacCiselniku zobrazovac);
// Empty while nothing is registered.
TZobrazovacCiselniku ZobrazovacCiselniku();

// Tells the user that what he typed is no value of the edit's kind: the
// logged-in user's error message, or a plain one without a user.
void UkazChybuZadani(const QString& text);
// Whether the logged-in user lets Enter and the arrows move the focus
// (off without a user).
bool EnterJakoTab();
// Moves the focus for Enter, Down or Up when the keys are allowed and the
// edit lies on a window; true when the key was taken.
bool PresunFokusKlavesou(QWidget* edit, TKeyLikeTab keyLikeTab, const QKeyEvent* event);

// Whether the focus moved between controls of the program's windows
// (not to a menu or another window): only then are entering and leaving
// handled.
bool JeOdchodDoOkna(const QFocusEvent* event);

// The small button at the right edge of the system's edits: "··", 15
// pixels, no tab stop, the hand cursor; releasing the mouse gives the
// focus back to the edit.
class TLumraEditButton : public QToolButton {
    Q_OBJECT
public:
    explicit TLumraEditButton(QLineEdit* edit);

    // Fired after the button painted itself.
    std::function<void()> OnPaint;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The button part both edits share: made on first showing and then only
// hidden, kept at the right edge, and the edit's right margin keeps the
// text from running under it. The font is kept while there is no button.
class TKEditTlacitko {
public:
    TKEditTlacitko(QLineEdit* edit, std::function<void()> klik);

    bool Visible() const;
    void SetVisible(bool value);
    // 0 while there is no button.
    int Width() const;
    void SetWidth(int value);
    // Empty while there is no button.
    QString Caption() const;
    void SetCaption(const QString& value);
    QFont Font() const;
    void SetFont(const QFont& value);
    TLumraEditButton* Button() const { return FButton; }

    // Places the button and sets the margin (on resize and on changes).
    void Rozmisti();
    // F4 without modifiers clicks an existing button; true when taken.
    bool Klavesa(const QKeyEvent* event);

private:
    QLineEdit* FEdit;
    std::function<void()> FKlik;
    QPointer<TLumraEditButton> FButton;
    QFont FFont;
};

// The system's single-line edit. Typed (integer, real, currency, fixed)
// it lets only the keys of numbers through, turns "." and "," into the
// decimal comma, checks the text on leaving (the focus stays and the user
// is told when it is no number of the kind) and keeps the value in
// UserValue: an invalid QVariant is Empty. Currency and fixed values show
// thousands separators without the focus and a plain number with it. It
// colours itself by editability and focus, and follows the state of a
// dataset through its link without reading or writing the field.
class TKEdit : public QLineEdit, public TKDataControl {
    Q_OBJECT
public:
    explicit TKEdit(QWidget* parent = nullptr);
    ~TKEdit() override;

    TKUserDataType UserDataType() const { return FUserDataType; }
    // Any type but plain text aligns right.
    void SetUserDataType(TKUserDataType value);
    int UserFixedLength() const { return FUserFixedLength; }
    void SetUserFixedLength(int value) { FUserFixedLength = value; }
    // Checks the text first; an invalid text ends the caller silently
    // (EAbort). Plain edits raise ExceptLumravia.
    QVariant UserValue();
    // Raises ExceptLumravia for a plain edit or a value of the wrong kind.
    void SetUserValue(const QVariant& value);
    void VymazHodnotu();

    // The requested read-only state; the window's is this or the data side's.
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool value);
    TDataSetState State() const { return FState; }
    virtual void SetState(TDataSetState value);
    bool GetEditReadOnly() const { return isReadOnly(); }
    void SetEditReadOnly(bool value) { setReadOnly(value); }
    bool JeDataReadOnly() const;
    virtual bool JeEditovatelny() const;

    bool ButtonVisible() const { return FTlacitko.Visible(); }
    // The button made here fires OnButtonPaint after it paints itself.
    void SetButtonVisible(bool value);
    int ButtonWidth() const { return FTlacitko.Width(); }
    void SetButtonWidth(int value) { FTlacitko.SetWidth(value); }
    QString ButtonCaption() const { return FTlacitko.Caption(); }
    void SetButtonCaption(const QString& value) { FTlacitko.SetCaption(value); }
    QFont ButtonFont() const { return FTlacitko.Font(); }
    void SetButtonFont(const QFont& value) { FTlacitko.SetFont(value); }
    TLumraEditButton* Button() const { return FTlacitko.Button(); }
    TKeyLikeTab KeyLikeTab() const { return FKeyLikeTab; }
    void SetKeyLikeTab(TKeyLikeTab value) { FKeyLikeTab = value; }
    Qt::Alignment TextAlign() const { return alignment(); }
    void SetTextAlign(Qt::Alignment value) { setAlignment(value | Qt::AlignVCenter); }
    bool HintZeSlovniku() const { return FHintZeSlovniku; }
    void SetHintZeSlovniku(bool value) { FHintZeSlovniku = value; }
    void SetDataSource(TDataSource* value);
    void SetDataField(const QString& value);
    TKEditDataLink& EditLink() const;

    // What a loaded form does last: without the user's Enter-like-Tab
    // preference the keys are switched off.
    virtual void Loaded();
    // Checks the typed text; false (and Empty) when it is invalid, then
    // the focus goes back and, when asked, the user is told.
    bool ZkontrolujHodnotu(bool hlasit);
    // Binding query: 2 with the dataset and the dictionary field when either is known.
    TKVazbaDat DejDataset() const override;
    virtual TWbField* DejWbField() const;
    virtual void DoClickButton();
    // The dataset's state and the read-only decision follow the link.
    virtual void EditingChange();

    TKEditNotifyEvent OnChange;
    TKEditNotifyEvent OnChangeOnExit;
    TKEditNotifyEvent OnExit;
    TKEditNotifyEvent OnClickButton;
    TKEditNotifyEvent OnButtonPaint;

protected:
    // Stores the requested read-only state and applies it to the window.
    void NastavPozadovaneReadOnly(bool value);
    virtual void NastavBarvu();
    virtual void DoEnter();
    // Leaves the edit; false when the text kept the focus.
    virtual bool DoExit();
    virtual void Change();
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool PrectiText(const QString& text, QVariant& value) const;
    bool OdmitniText(bool hlasit);
    QString TextProUpravy() const;
    bool JeZmenenoOdVstupu() const;

    TKUserDataType FUserDataType = k_uNormal;
    int FUserFixedLength = 2;
    QVariant FUserValue;
    QVariant FValueAtEntry;
    QString FTextAtEntry;
    bool FChyba = false;
    bool FReadOnly = false;
    TDataSetState FState = TDataSetState::dsEdit;
    TKeyLikeTab FKeyLikeTab = KeyLikeTabVse;
    bool FHintZeSlovniku = true;
    TKEditTlacitko FTlacitko;
};

// The link of TKEdit: it serves the state, the read-only decision, the
// hint and the binding query. Without DataAware every editing notice of an
// open dataset whose state differs from the recorded one (which then
// stays inactive) reaches the edit; the dataset's closing does not.
class TKEditDataLink : public TFieldDataLink {
public:
    explicit TKEditDataLink(TKEdit* edit);

    bool DataAware = false;

protected:
    void EditingChanged() override;

private:
    TKEdit* FEdit;
    TDataSetState FPosledniStav = TDataSetState::dsInactive;
};

// A number as the typed edits show it: rounded to 14 significant digits,
// with the decimals and, in number format, the thousands separators.
QString TextCastky(double value, int desetinnych, bool sOddelovaci);
