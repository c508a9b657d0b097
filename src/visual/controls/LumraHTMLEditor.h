#pragma once

#include "nonvisual/framework/KHtmlStrom.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QVariant>
#include <functional>
#include <memory>

class QColor;
class QTextImageFormat;
class QNetworkAccessManager;
class QNetworkReply;
class TKHledaniTextu;

// The commands of the HTML editor that the owner's toolbar binds to.
enum class THtmlPrikaz {
    Bold, Italic, Indent, Underline, Outdent, JustifyLeft, JustifyCenter, JustifyRight, JustifyFull, Subscript,
    Superscript, StrikeThrough, OrderedList, UnorderedList, InsertHorizontalLine, ResetFormat, Undo, Redo, Cut,
    Copy, Paste, SelectAll
};

// The system's WYSIWYG HTML editor, and its HTML view when not editing (the
// download window, previews). The document lives in a QTextDocument; its
// head (character set, style sheets) and the structural edits (block kinds,
// tables with spanning cells, the internal document structure, pictures)
// go through the HTML tree TKHtmlStrom, which the mail programs share.
// Document events come as signals.
class TLumraHTMLEditor : public QTextBrowser {
    Q_OBJECT
public:
    explicit TLumraHTMLEditor(QWidget* parent = nullptr);
    ~TLumraHTMLEditor() override;

    // 0 nothing special, 1 preview, 2 internal document (the frame / content
    // structure), 3 mail (the signature key).
    int DocumentMode() const { return FDocumentMode; }
    void SetDocumentMode(int mode) { FDocumentMode = mode; }
    // Set by changing commands and key releases; cleared by a save.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // Whether a document was loaded (a page or a text given).
    bool HasDocument() const { return FMaDokument; }
    // 1 while a page is on its way, 4 (complete) otherwise.
    int ReadyState() const { return FReadyState; }
    bool IsBusy() const { return FReadyState != 4; }
    bool IsEditing() const { return !isReadOnly(); }
    void SetEditing(bool on);
    QString GetCharset() const { return FHlava.Charset(); }
    void SetCharset(const QString& charset) { FHlava.SetCharset(charset); }
    // How long a page may take to arrive, in milliseconds.
    int CasovyLimit() const { return FCasovyLimit; }
    void SetCasovyLimit(int value) { FCasovyLimit = value; }

    // Content.
    void SetHtmlText(const QString& html);
    void SetPlainText(const QString& text);
    // The html element (no document type line) with the head as loaded; in
    // mode 2 inside the internal document structure.
    QString GetHtmlText() const;
    QString GetPlainText() const { return toPlainText(); }
    void AddHtml(const QString& html, bool naZacatek);
    // The body's content as GetHtmlText has it.
    QString GetBodyHtml() const;
    // In mode 2 the content of the internal document, its character set
    // made "windows-1250"; empty otherwise.
    QString GetDocumentContent();
    // Re-reads the document from its own HTML, the caret kept.
    void ReloadDocument();

    // Pages. Navigate starts loading an http or https address (past every
    // cache with bezMezipameti) and returns at once; ReadyStateChange
    // tells when it is complete.
    void Navigate(const QString& adresa, bool bezMezipameti = false);
    // Waits for the ready state, the user interface kept alive, at most
    // limitMs; a negative state waits one pass. True when it was reached.
    bool WaitForReadyState(int stav, int limitMs);
    // Loads the page and offers its text to be saved into the file (the
    // file dialog first with sDialogem); true when it was saved. Another
    // address, or a page that does not arrive in time, raises with the reason.
    bool NactiAUloz(const QString& adresa, const QString& soubor, bool bezMezipameti, bool sDialogem);
    // Asks whether to save the page's text, asks before overwriting a file,
    // and writes the text without markup; true when written.
    bool SaveBodyText(const QString& soubor, bool sDialogem);
    // Writes the document's HTML into the file (the dialog first with
    // sDialogem), asking before replacing one; a failed write keeps the old
    // file. True when written.
    bool SaveAs(const QString& soubor, bool sDialogem);
    // Loads an HTML file chosen in the open dialog; a name of no file is
    // told "Uvedený soubor nebyl nalezen!".
    void Open();
    void FocusDocument();

    // Commands.
    void Proved(THtmlPrikaz prikaz);
    // A command by its name ("Bold", "JustifyCenter"...); unknown names do nothing.
    void ExecCommand(const QString& jmeno);
    void SetBlockFormat(int druh);
    void ChooseBackColor();
    // The font dialog over the caret's font, applied to the selection.
    void ChooseFont();
    // The border colour of the caret's table; nothing outside a table.
    void ChooseBorderColor();
    // The border style of the caret's table as CSS names it ("solid",
    // "dashed", "dotted", "none", "outset"...); empty outside a table.
    QString BorderStyle() const;
    // False outside a table or for another name.
    bool SetBorderStyle(const QString& styl);
    // The border width of the caret's table in pixels; -1 outside a table.
    int BorderWidth() const;
    bool SetBorderWidth(int pixely);
    // The caret's table as an element of the document's tree, for an edit
    // (the table dialog) that returns true when it changed it: the document
    // then takes the change. False outside a table or when nothing changed.
    bool UpravTabulku(const std::function<bool(TKHtmlUzel tabulka)>& uprava);
    // The find window over the selection; FindNext searches on from it.
    void Find();
    bool FindNext();
    // The document's HTML in a read-only window, the print preview and the
    // print with the printer dialog; each false without a document, Print
    // also when the dialog was cancelled.
    bool ShowSource();
    bool PrintPreview();
    bool Print();
    // The selection made a link to the address (the address as its text
    // when nothing is selected).
    void CreateLink(const QString& adresa);
    void InsertImageUrl(const QString& adresa);
    // A picture of the address at the caret; false when it could not be placed.
    bool VlozObrazek(const QString& adresa);
    void InsertTable(int radky, int sloupce);
    void InsertCell();
    void InsertRow();
    void InsertColumn();
    void DeleteCell();
    void DeleteRow();
    void DeleteColumn();
    void AddStyleSheetLink(const QString& adresa);
    void AddCssTextToHeader(const QString& css);

    // The link at the selection (the run of its characters around the
    // caret or the selection's start): its address, empty outside a link.
    QString OdkazVyberu() const;
    // The address of that link; an empty one makes its text plain. False
    // when the selection lies in no link.
    bool SetOdkazVyberu(const QString& adresa);
    // Attributes of a link that the rich-text engine does not keep (target,
    // name, title), by the link's address: read from loaded HTML and
    // written into GetHtmlText; an empty value removes one.
    QString AtributOdkazu(const QString& adresa, const QString& jmeno) const;
    void SetAtributOdkazu(const QString& adresa, const QString& jmeno, const QString& hodnota);
    // The picture the selection holds (or the character after the caret);
    // false when there is none.
    bool ObrazekVyberu(QTextImageFormat* obrazek) const;
    void SetObrazekVyberu(const QTextImageFormat& obrazek);

    // Queries for the owner's toolbar.
    // "Bold", "Italic", "Underline", "JustifyLeft/Center/Right": the state at
    // the caret; unassigned while a page is loading or for other names.
    QVariant QueryCommandValue(const QString& jmeno) const;
    // The standard numbers 11 cut, 12 copy, 13 paste, 15 undo, 16 redo.
    bool IsCommandEnabled(int cislo) const;
    // Whether the caret is inside an element of the tag ("a", "ul", "td"...).
    bool FindParentTag(const QString& tag) const;

    bool IsImageSelected() const;
    bool IsSelectionEmpty() const { return !IsEditing() || !textCursor().hasSelection(); }
    // The element of the id (compared ignoring case) as HTML, in the
    // document as GetHtmlText hands it out; null when there is none.
    QString GetElementById(const QString& id) const;
    // The last mouse position over the document, and the document position
    // under the mouse at the last press or release (-1 before any).
    QPoint PoziceMysi() const { return FPoziceMysi; }
    int KliknutaPozice() const { return FKliknutaPozice; }

Q_SIGNALS:
    void UpdateControls(TLumraHTMLEditor* editor);
    void ReadyStateChange(int stav);
    void KeyDown();
    void KeyUp();
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    // A receiver that sets *pokracovat false keeps the editor from scrolling.
    void MouseWheel(bool* pokracovat);
    // With a receiver, the owner shows its menu instead of the editor's.
    void PopupMenu(const QPoint& pozice);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The document as a tree; the edit gets the caret's element, and its
    // result, when it returns true, becomes the document.
    template <typename Uprava>
    void UpravStrom(Uprava uprava);
    // The same for the caret's table cell; nothing without one.
    void UpravBunku(void (*uprava)(TKHtmlUzel bunka));
    TKHtmlStrom StromDokumentu(QString* kurzor) const;
    // The tree as it is handed out: in mode 2 with the internal structure.
    TKHtmlStrom StromKVydani() const;
    // The attributes of the links that the document does not keep, put back.
    void DoplnOdkazy(TKHtmlStrom& strom) const;
    void NastavDokument(const TKHtmlStrom& strom);
    void PoZmene(bool aktualizovat = true);
    // The colour dialog; on OK the colour goes where pouzij puts it (false
    // when it has nowhere to go). The owner's controls are refreshed and the
    // document focused either way.
    void VyberBarvu(const std::function<bool(const QColor&)>& pouzij);
    void VlozPodpis();
    void ZapamatujKliknuti(const QPoint& pozice);
    void SetReadyState(int stav);
    void PoNacteni(QNetworkReply* odpoved);
    QTextCursor KurzorOdkazu() const;

    TKHtmlStrom FHlava;
    QHash<QString, QHash<QString, QString>> FAtributyOdkazu;
    int FDocumentMode = 0;
    bool FModified = false;
    bool FMaDokument = false;
    int FReadyState = 4;
    int FCasovyLimit = 30000;
    QPoint FPoziceMysi;
    int FKliknutaPozice = -1;
    QString FChybaNacteni;
    QNetworkAccessManager* FSit = nullptr;
    QPointer<QNetworkReply> FOdpoved;
    std::unique_ptr<TKHledaniTextu> FHledani;
};
