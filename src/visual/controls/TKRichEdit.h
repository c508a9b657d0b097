#pragma once

#include "visual/controls/KMemo.h"

#include <QByteArray>
#include <QTextEdit>
#include <functional>
#include <memory>

class QPrinter;
class QTextCursor;
class QTextDocument;
class TCustomImageList;
class TKRichMenu;

// A document as rich text (RTF): the fonts, sizes, colours, bold, italic,
// underline, superscript and subscript of the characters, the alignment,
// indents, spacing and bullets of the paragraphs; characters beyond ASCII
// as Unicode escapes. What RtfNaHtml reads back.
QByteArray DokumentNaRtf(const QTextDocument& dokument);
// Plain text as the body of rich text: the control characters escaped,
// characters beyond ASCII as Unicode escapes.
QByteArray TextNaRtf(const QString& text);
// Rich text inserted at the cursor as it shows: fonts, sizes, colours,
// bold, italic, underline, super- and subscript, alignment and bulleted
// items.
void VlozRtf(QTextCursor& kurzor, const QByteArray& rtf);

// The first number of a numbered list, kept on the list's format: the
// text layout of this Qt numbers from 1, the RTF keeps the start.
inline constexpr int VlastnostPrvnihoCisla = 0x100000 + 1; // QTextFormat::UserProperty + 1

// The size class of the menu's styles (the font sizes of its texts and its
// indent step).
enum TKVelikostPisma { k_vpMale, k_vpStredni, k_vpVelke };

// What "Ulož jako..." offers: the dialog's title and the file name.
struct TKNavrhUlozeni {
    QString Titulek;
    QString Soubor;
};

// The rich-text edit of the system: notes, descriptions and instructions
// on forms. It loads and saves RTF, keeps an object's text in TCLOBY, has
// the system's context menu (TKRichMenu), shows links and opens them on a
// click, inserts the user's signature on Ctrl+Alt+J, shows the insert or
// overwrite state on the status bar and hands a double click to the
// containers around it. Czech is its language.
class TKRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TKRichEdit(QWidget* parent = nullptr);
    ~TKRichEdit() override;

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    void Clear() { clear(); }

    // The lines from a stream's bytes: RTF when they begin "{\rtf", else
    // plain UTF-8 text.
    void LoadFromStream(const QByteArray& data);
    // The lines as RTF (as plain text in plain-text mode).
    QByteArray SaveToStream() const;
    // Prints the whole text on the printer under the document title.
    void Print(const QString& titulek, QPrinter& printer) const;

    TKRichMenu& Menu() const { return *FMenu; }
    int PrvniImageIndex() const { return FPrvniImageIndex; }
    void SetPrvniImageIndex(int value);
    // The menu's images; not owned.
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* value);
    bool UseShortCuts() const { return FUseShortCuts; }
    void SetUseShortCuts(bool value);
    // Points; the menu's size classes step by their own while this keeps
    // its value.
    int IndentStep() const { return FIndentStep; }
    void SetIndentStep(int value);
    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool value) { FPlainText = value; }
    QString DataFieldHelp() const { return FDataFieldHelp; }
    void SetDataFieldHelp(const QString& value) { FDataFieldHelp = value; }
    TKTypPodpisu TypPodpisu() const { return FTypPodpisu; }
    void SetTypPodpisu(TKTypPodpisu value) { FTypPodpisu = value; }
    TKVelikostPisma VelikostPisma() const;
    void SetVelikostPisma(TKVelikostPisma value);
    bool InsertMode() const { return !overwriteMode(); }

    // Enabled and not read-only.
    virtual bool JeEditovatelny() const;
    // Runs the menu item of the number as if the user chose it; false when
    // no item has that number.
    bool ProvedPolozkuMenu(int cislo);
    void StylBeznyText(QObject* sender = nullptr);
    void StylOdrazka(QObject* sender = nullptr);

    // The object's text of the code (RTF) into the edit; an empty id
    // clears it. A failure is reported and leaves the text as it was.
    void LoadAsObjClob(const QString& idObjektu, const QString& kod);
    // The edit's content as the object's text of the code; an edit without
    // text deletes the stored one; an empty id does nothing.
    void SaveAsObjClob(const QString& idObjektu, const QString& kod);

    // The binding query (CMDejDataset): the dictionary field of
    // DataFieldHelp.
    virtual TKVazbaDat DejDataset() const;
    virtual TKNavrhUlozeni NavrhUlozeni() const;

    // The link standing at a position of the document, empty when none.
    QString OdkazNaPozici(int pozice) const;
    // What a click on a link does: a link with "@" opens a new mail to the
    // whole link; the rest goes to the browser (see NalozeniOdkazu).
    // OnURLClick hears every clicked link afterwards.
    virtual void URLClick(const QString& odkaz);
    std::function<void(const QString& odkaz)> OnURLClick;
    std::function<void(QWidget* sender)> OnDblClick;

    // The signature of TypPodpisu typed in at the caret: the short one
    // (the user's full name and today), or the user's signature text as
    // whole lines above the caret's line. The clipboard stays untouched.
    void VlozPodpis();
    // What opening the context menu does: the items follow the edit's
    // state and the object number at the caret.
    void PriOtevreniMenu();

protected:
    // The menu offers only what does not change the text.
    virtual bool MenuJenProCteni() const { return isReadOnly(); }
    // The status bar's insert state while the edit has the focus.
    virtual void ZobrazStavVkladani();
    // Opens a link that is no mail by the rules of NalozeniOdkazu.
    void OtevriAdresu(const QString& odkaz);
    void DvojklikVys();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString OdkazPodMysi(const QPoint& misto) const;

    std::unique_ptr<TKRichMenu> FMenu;
    int FPrvniImageIndex = 0;
    TCustomImageList* FImageList = nullptr;
    bool FUseShortCuts = true;
    int FIndentStep = 12;
    bool FPlainText = false;
    QString FDataFieldHelp;
    TKTypPodpisu FTypPodpisu = k_tpShort;
    QPoint FStiskLevym{-1, -1};
};
