#pragma once

#include "nonvisual/framework/KSlovaRadku.h"
#include "visual/controls/TKDataControl.h"

#include <QPlainTextEdit>
#include <QString>
#include <memory>

class TAction;

enum TKTypPodpisu { k_tpShort, k_tpFull };

// An e-mail address as a user wrote it in a sentence: without the
// punctuation and brackets around it.
QString OcistiAdresu(const QString& slovo);
// Opens the system's new mail (a viewer request of class "OBKOEM", mode 4)
// to the address, through the main window, owned by the form.
void OtevriNovyMail(const QString& adresa, QWidget* vlastnik);
// The binding query's answer of a control that stands for a field of the
// data dictionary: 2 with that field, or 0 when the name is empty or names
// no field.
TKVazbaDat VazbaNapovedyPole(const QString& dataFieldHelp);

// What both memos share: the word under the caret, the "Poslat e-mail"
// action that starts a new mail to the address there, and the signature
// key Ctrl+Alt+J.
class TKMemoZaklad : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TKMemoZaklad(QWidget* parent = nullptr);
    ~TKMemoZaklad() override;

    TKTypPodpisu TypPodpisu() const { return FTypPodpisu; }
    void SetTypPodpisu(TKTypPodpisu value) { FTypPodpisu = value; }
    TAction* AkceEmail() const { return FAkceEmail.get(); }

    // The word around a character position of the whole text; its start
    // position and length.
    QString DejSlovo(int pozice, int& zacatek, int& delka) const;
    // Starts a new mail to the address under the selection start; a word
    // without "@" is refused with a message.
    void PoslatEmail();
    // Puts the signature of the type in: the short one at the caret through
    // the clipboard, the full one as lines above the caret's line.
    void VlozPodpis();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TKTypPodpisu FTypPodpisu = k_tpShort;
    std::unique_ptr<TAction> FAkceEmail;
};

// The free memo: notes and texts a form keeps elsewhere, among them the
// long texts of objects in TCLOBY. Its binding query answers with a field
// of the data dictionary for context help.
class TKMemo : public TKMemoZaklad {
    Q_OBJECT
public:
    explicit TKMemo(QWidget* parent = nullptr);

    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }
    // The memo's lines as the stored text (CR LF between lines) and back.
    QString LinesText() const;
    void SetLinesText(const QString& text);

    // Fills the lines from the object's text of the code; an empty id
    // clears them without asking the server.
    void LoadAsObjClob(const QString& idObjektu, const QString& kod);
    // Writes the lines as the object's text of the code: inserted or
    // updated, and deleted when the memo is empty.
    void SaveAsObjClob(const QString& idObjektu, const QString& kod);

    TKVazbaDat DejDataset() const;

private:
    QString FDataFieldHelp;
};

// The data-aware memo of a text field: coloured by editability and focus,
// the field's hint on the status bar while it has the focus, Escape
// ignored, double clicks handed to the containers around it.
class TKDBMemo : public TKMemoZaklad, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBMemo(QWidget* parent = nullptr);

    bool Vyzlucovat() const { return FVyzlucovat; }
    void SetVyzlucovat(bool value) { FVyzlucovat = value; }
    // The form's own read-only flag; the memo also refuses typing while
    // its dataset is not being edited.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Enabled, not read-only, its dataset editing or inserting.
    bool JeEditovatelny() const;
    void NastavBarvu(bool editovatelny);

    std::function<void(QWidget* sender)> OnDblClick;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void NactiZPole();
    void Obnov();

    bool FVyzlucovat = false;
    bool FReadOnly = false;
    bool FNacita = false;
};
