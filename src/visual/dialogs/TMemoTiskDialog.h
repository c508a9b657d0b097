#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <QFlags>
#include <QPrinter>
#include <QPointer>

class QPushButton;
class TField;
class TKMemo;
class TKPanel;
class TKRichEdit;

// Prints the lines in the font on the printer, page after page; a printer
// that cannot be opened raises.
void TiskniRadkyTextu(QPrinter& tiskarna, const QFont& pismo, const QStringList& radky);

enum TMemoTiskButton { mtbOk = 1, mtbCancel = 2, mtbTisk = 4 };
Q_DECLARE_FLAGS(TMemoTiskButtons, TMemoTiskButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMemoTiskButtons)

// The window of the memo print dialog: the text as plain lines in a memo
// or as rich text, and the buttons OK, Storno and Tisk placed from the
// right edge inwards.
class TFormMemoTiskDialog : public TKForm {
    Q_OBJECT
public:
    TFormMemoTiskDialog(QWidget* owner, TKMetodaSavePos metoda, const QString& kodProFormProp);

    TKMemo* Memo() const { return FMemo; }
    TKRichEdit* RichEdit() const { return FRichEdit; }
    TKPanel* PanelButtons() const { return FPanelButtons; }
    QPushButton* BitBtnOk() const { return FOk; }
    QPushButton* BitBtnCancel() const { return FCancel; }
    QPushButton* BitBtnTisk() const { return FTisk; }
    // The printer the print dialog sets up (tests and callers may preset it).
    QPrinter& Tiskarna() { return FTiskarna; }

    // Shows the buttons of the set, print, cancel and OK from the right,
    // 88 pixels apart; hides the others.
    void NastavTlacitka(TMemoTiskButtons buttons);
    // Asks for the printer and prints the memo line by line, or the rich
    // text; the window stays open. A printer that cannot be opened raises.
    void BitBtnTiskClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RozmistiTlacitka();
    void TiskniRadky();

    TKMemo* FMemo;
    TKRichEdit* FRichEdit;
    TKPanel* FPanelButtons;
    QPushButton* FOk;
    QPushButton* FCancel;
    QPushButton* FTisk;
    TMemoTiskButtons FButtons = TMemoTiskButtons(mtbCancel) | mtbTisk;
    QPrinter FTiskarna;
};

// Shows a text in a modal window, as plain text or rich text, optionally
// read-only, and lets the user print it. The form is made on first need
// and kept, with its text, until the component goes.
class TMemoTiskDialog : public TComponent {
    Q_OBJECT
public:
    explicit TMemoTiskDialog(TComponent* owner = nullptr);
    ~TMemoTiskDialog() override;

    TMemoTiskButtons Buttons() const { return FButtons; }
    void SetButtons(TMemoTiskButtons value) { FButtons = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value) { FCaption = value; }
    QString KodProFormProp() const { return FKodProFormProp; }
    // A non-empty code makes the window remember its size under it.
    void SetKodProFormProp(const QString& value);
    QString HelpKeyWord() const { return FHelpKeyWord; }
    void SetHelpKeyWord(const QString& value);
    TKMetodaSavePos MetodaSavePos() const { return FMetodaSavePos; }
    void SetMetodaSavePos(TKMetodaSavePos value) { FMetodaSavePos = value; }
    int DfltClientWidth() const { return FDfltClientWidth; }
    void SetDfltClientWidth(int value) { FDfltClientWidth = value; }
    int DfltClientHeight() const { return FDfltClientHeight; }
    void SetDfltClientHeight(int value) { FDfltClientHeight = value; }
    bool JenText() const { return FJenText; }
    // Switches the visible control at once when the form exists.
    void SetJenText(bool value);

    // Shows the window modally; true when it was closed with OK.
    bool Execute();
    // Plain text into the memo; rich text loads as RTF when it is RTF.
    void SetText(const QString& text);
    // The content of a memo or blob field.
    void NactiZPole(TField* field);
    TFormMemoTiskDialog* DejFormular();

private:
    void ZobrazOvladac();

    TMemoTiskButtons FButtons = TMemoTiskButtons(mtbCancel) | mtbTisk;
    bool FReadOnly = false;
    QString FCaption;
    QString FKodProFormProp;
    QString FHelpKeyWord;
    TKMetodaSavePos FMetodaSavePos = k_mpsNone;
    int FDfltClientWidth = 0;
    int FDfltClientHeight = 0;
    bool FJenText = true;
    QPointer<TFormMemoTiskDialog> FForm;
};
