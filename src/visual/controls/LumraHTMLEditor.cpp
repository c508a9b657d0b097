/*
 * Shows, edits, loads, saves and prints an HTML document in a rich-text browser widget. The widget
 * holds the content, while the head (FHlava) and the link attributes the widget would lose
 * (FAtributyOdkazu) are kept beside it and joined again on output. Character formatting goes
 * straight through a text cursor; structural edits turn the document into an HTML tree with a
 * marker at the caret, change the tree and write it back. SetHtmlText, SetPlainText and AddHtml
 * set FMaDokument, which opens the document commands; FModified records changes and UpdateControls
 * tells the owner to refresh. Loading is asynchronous: Navigate sets ready state 1, PoNacteni 4,
 * and WaitForReadyState runs events in between.
 */
#include "visual/controls/LumraHTMLEditor.h"

#include "platform/CodePage.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FileWriteError.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KHledaniTextu.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>
#include <QVBoxLayout>

namespace {

// Stands for the caret while the document is a tree: private-use
// characters no text brings.
const QString ZnackaKurzoru = QStringLiteral("\uE000\uE001\uE000");

// What a link has beside its address that the document does not keep.
const QStringList AtributyMimoDokument = {QStringLiteral("target"), QStringLiteral("name"), QStringLiteral("title")};

// Only an explicit Yes counts as consent: any other way of closing the box is a no.
bool Ano(const QString& otazka)
{
    return TAppContext::Current().UserInteraction().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

// What a command needs and what it changes; the owner's toolbar and the
// modified flag rely on this table.
struct TVlastnostiPrikazu {
    THtmlPrikaz Prikaz;
    // The name ExecCommand looks the command up by, in any letter case.
    const char* Jmeno;
    // Proved does nothing for such a command while FMaDokument is false.
    bool PotrebujeDokument;
    // Proved sets FModified after the command.
    bool Meni;
    // Proved emits UpdateControls after the command.
    bool Aktualizuje;
};

// A new command needs a row here as well as a case in Proved: without the row ExecCommand does not
// find its name, and Proved would take the flags of Bold. A name may differ from its enumerator:
// OrderedList answers to "InsertOrderedList".
constexpr TVlastnostiPrikazu Prikazy[] = {
    {THtmlPrikaz::Bold, "Bold", false, true, true},
    {THtmlPrikaz::Italic, "Italic", false, true, true},
    {THtmlPrikaz::Indent, "Indent", false, true, true},
    {THtmlPrikaz::Underline, "Underline", true, true, true},
    {THtmlPrikaz::Outdent, "Outdent", true, true, true},
    {THtmlPrikaz::JustifyLeft, "JustifyLeft", true, true, true},
    {THtmlPrikaz::JustifyCenter, "JustifyCenter", true, true, true},
    {THtmlPrikaz::JustifyRight, "JustifyRight", true, true, true},
    {THtmlPrikaz::JustifyFull, "JustifyFull", true, true, true},
    {THtmlPrikaz::Subscript, "Subscript", true, true, true},
    {THtmlPrikaz::Superscript, "Superscript", true, true, true},
    {THtmlPrikaz::StrikeThrough, "StrikeThrough", true, false, true},
    {THtmlPrikaz::OrderedList, "InsertOrderedList", true, true, true},
    {THtmlPrikaz::UnorderedList, "InsertUnorderedList", true, true, true},
    {THtmlPrikaz::InsertHorizontalLine, "InsertHorizontalRule", true, true, true},
    {THtmlPrikaz::ResetFormat, "RemoveFormat", true, true, true},
    {THtmlPrikaz::Undo, "Undo", false, false, true},
    {THtmlPrikaz::Redo, "Redo", false, true, true},
    {THtmlPrikaz::Cut, "Cut", false, true, true},
    {THtmlPrikaz::Copy, "Copy", false, false, true},
    {THtmlPrikaz::Paste, "Paste", false, true, true},
    {THtmlPrikaz::SelectAll, "SelectAll", false, false, true},
};

const TVlastnostiPrikazu& Vlastnosti(THtmlPrikaz prikaz)
{
    for (const TVlastnostiPrikazu& v : Prikazy)
        if (v.Prikaz == prikaz)
            return v;
    // A command without a row gets the flags of the first one, Bold, so the reference returned is
    // valid for any value.
    return Prikazy[0];
}

// Toggles a character property. The callback reads the present format and sets only the property
// it changes; merging that nearly empty format leaves font, colour and links as they are. The
// present format is the one at the cursor's position, so a selection of mixed formats becomes
// uniform: if the character there is bold, the whole selection loses its bold.
void PrepniZnak(QTextCursor kurzor, const std::function<void(QTextCharFormat&, const QTextCharFormat&)>& zmena)
{
    QTextCharFormat format;
    zmena(format, kurzor.charFormat());
    kurzor.mergeCharFormat(format);
}

void Seznam(QTextCursor kurzor, QTextListFormat::Style styl)
{
    if (QTextList* seznam = kurzor.currentList(); seznam && seznam->format().style() == styl) {
        QTextBlockFormat blok = kurzor.blockFormat();
        seznam->remove(kurzor.block());
        blok.setIndent(0);
        kurzor.setBlockFormat(blok);
        return;
    }
    // A block outside a list, or in a list of another style, starts a new list of the wanted
    // style; with a selection its blocks become the items.
    kurzor.createList(styl);
}

void Odsad(QTextCursor kurzor, int o)
{
    QTextBlockFormat blok = kurzor.blockFormat();
    // The indent never falls below 0: indent 2 with o = 1 gives 3, indent 0 with o = -1 stays 0.
    blok.setIndent(std::max(0, blok.indent() + o));
    kurzor.setBlockFormat(blok);
}

// Encodes the text for the file. Only windows-1250, in any letter case, has a branch of its own;
// every other charset name, an empty one too, gives UTF-8.
QByteArray BajtyDokumentu(const QString& html, const QString& charset)
{
    return charset.compare(QLatin1String("windows-1250"), Qt::CaseInsensitive) == 0 ? UnicodeToCp1250(html)
                                                                                  : html.toUtf8();
}

// The file name the user chose, or the given one; empty when cancelled.
QString CilSouboru(QWidget* rodic, const QString& soubor, bool sDialogem)
{
    if (!sDialogem)
        return soubor;
    QFileDialog dialog(rodic, QString(), soubor);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Zapis asks before it overwrites, also for a path given without a dialog. With the dialog's
    // own question the user would be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setNameFilters({QStringLiteral("HTML soubory (*.htm *.html)"), QStringLiteral("Všechny soubory (*)")});
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Written into a temporary file first: a failure keeps the old file.
bool Zapis(const QString& cesta, const QByteArray& data)
{
    // A refusal gives false, as a cancelled dialog does in the callers; only a failed write
    // throws.
    if (QFile::exists(cesta) && !Ano(QStringLiteral("Soubor již existuje, přepsat?")))
        return false;
    QSaveFile vystup(cesta);
    if (!vystup.open(QIODevice::WriteOnly) || vystup.write(data) < 0 || !vystup.commit())
        throw Exception(FileWriteError(cesta, vystup));
    return true;
}

// The message text shared by both ways a load can run out of time. Dividing by 1000.0 keeps
// fractions: 30000 ms reads as 30 s, 2500 ms as 2.5 s.
QString NeprislaVCas(const QString& adresa, int limitMs)
{
    return QStringLiteral("Stránka %1 nepřišla do %2 s.").arg(adresa).arg(limitMs / 1000.0);
}

} // namespace

TLumraHTMLEditor::TLumraHTMLEditor(QWidget* parent) : QTextBrowser(parent)
{
    // Otherwise the browser would follow a clicked link itself and replace the document shown.
    setOpenLinks(false);
}

TLumraHTMLEditor::~TLumraHTMLEditor()
{

    // The abort emits finished at once, so PoNacteni can still run here; in the destructor's body
    // the members it uses still exist.
    if (FOdpoved)
        FOdpoved->abort();
}

// Switches between browsing and editing. Going back to browsing also empties the Undo history,
// because Qt clears the stack when undo is turned off.
void TLumraHTMLEditor::SetEditing(bool on)
{
    setReadOnly(!on);
    // Must follow setReadOnly, which chooses interaction flags of its own; in the reverse order
    // links could not be clicked while browsing.
    setTextInteractionFlags(on ? Qt::TextEditorInteraction : Qt::TextBrowserInteraction);
    // The browser keeps no history of its own: editing needs one for Undo.
    setUndoRedoEnabled(on);
}

// ---- content -------------------------------------------------------------------------

void TLumraHTMLEditor::SetHtmlText(const QString& html)
{
    // Splits the HTML into three: the head goes to FHlava, the link attributes Qt does not keep go
    // to FAtributyOdkazu, and the rest goes to the widget. Both stores are filled anew, so nothing
    // of the previous document gets into the output of this one. FModified is left alone.
    FHlava.SetHtml(html);
    FAtributyOdkazu.clear();
    TKHtmlStrom strom(html);
    bool odebrano = false;
    for (TKHtmlUzel odkaz : strom.Elementy(QStringLiteral("a"))) {
        const QString adresa = TKHtmlStrom::Atribut(odkaz, QStringLiteral("href"));
        if (adresa.isEmpty())
            continue;
        for (const QString& jmeno : AtributyMimoDokument) {
            const QString hodnota = TKHtmlStrom::Atribut(odkaz, jmeno);
            if (hodnota.isEmpty())
                continue;
            // The key is the address, so links with the same address share one set of attributes,
            // and for the same attribute the later link's value replaces the earlier one's.
            FAtributyOdkazu[adresa].insert(jmeno, hodnota);
            // The engine would split the link at its own name anchor.
            TKHtmlStrom::SmazAtribut(odkaz, jmeno);
            odebrano = true;
        }
    }
    // The tree's HTML is used only when an attribute was taken out; otherwise the text goes in
    // just as it came. setHtml also resets the Undo history, unlike NastavDokument.
    setHtml(odebrano ? strom.Html() : html);
    FMaDokument = true;
}

void TLumraHTMLEditor::SetPlainText(const QString& text)
{
    setPlainText(text);
    // Plain text counts as a document too, so the commands guarded by FMaDokument work on it.
    FMaDokument = true;
}

// Makes a tree of the present document with the kept head put in. With a marker text given, the
// tree carries that text at the caret, and the caller must take it out with VyjmiText before the
// tree goes back to the document. The link attributes are not in this tree; StromKVydani adds
// them.
TKHtmlStrom TLumraHTMLEditor::StromDokumentu(QString* kurzor) const
{
    QString html;
    if (kurzor) {
        // The marker goes into a copy, so the visible document, its caret and its Undo history do
        // not change.
        std::unique_ptr<QTextDocument> kopie(document()->clone());
        QTextCursor c(kopie.get());
        // characterCount counts the closing paragraph mark too: "abc" has 4 characters and its
        // last caret position is 3. A position beyond that would be refused by setPosition.
        c.setPosition(std::min(textCursor().position(), kopie->characterCount() - 1));
        c.insertText(*kurzor);
        html = kopie->toHtml();
    } else {
        html = document()->toHtml();
    }
    TKHtmlStrom strom(html);
    strom.NahradHlavu(FHlava);
    return strom;
}

// The reverse of what SetHtmlText took out, matched by address. A link whose address has changed
// since then gets what is stored under its new address, if anything.
void TLumraHTMLEditor::DoplnOdkazy(TKHtmlStrom& strom) const
{
    if (FAtributyOdkazu.isEmpty())
        return;
    for (TKHtmlUzel odkaz : strom.Elementy(QStringLiteral("a"))) {
        const auto atributy = FAtributyOdkazu.constFind(TKHtmlStrom::Atribut(odkaz, QStringLiteral("href")));
        if (atributy != FAtributyOdkazu.constEnd())
            for (const QString& jmeno : AtributyMimoDokument)
                if (const QString hodnota = atributy->value(jmeno); !hodnota.isEmpty())
                    TKHtmlStrom::SetAtribut(odkaz, jmeno, hodnota);
    }
}

// The tree for everything that leaves the editor. Trees that go back into the document come from
// StromDokumentu instead: with the name attributes restored, the engine would split the links
// again.
TKHtmlStrom TLumraHTMLEditor::StromKVydani() const
{
    TKHtmlStrom strom = StromDokumentu(nullptr);
    DoplnOdkazy(strom);
    if (FDocumentMode == 2)
        strom.EnsureDocumentStructure();
    return strom;
}

QString TLumraHTMLEditor::GetHtmlText() const
{
    return StromKVydani().Html();
}

QString TLumraHTMLEditor::GetBodyHtml() const
{
    TKHtmlStrom strom = StromKVydani();
    TKHtmlUzel telo = strom.Body();
    // A tree without a body gives an empty string.
    return telo ? TKHtmlStrom::InnerHtml(telo) : QString();
}

void TLumraHTMLEditor::AddHtml(const QString& html, bool naZacatek)
{
    QTextCursor kurzor(document());
    kurzor.movePosition(naZacatek ? QTextCursor::Start : QTextCursor::End);
    // Put before or after the body, the HTML starts or ends a paragraph of
    // its own: inserted into the first or last one, its first paragraph
    // would run on with the text there.
    if (!document()->isEmpty()) {
        kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        // insertBlock leaves the cursor behind the new break, at the old text; the HTML belongs
        // before it, into the new first paragraph.
        if (naZacatek)
            kurzor.movePosition(QTextCursor::Start);
    }
    kurzor.insertHtml(html);
    FMaDokument = true;
}

QString TLumraHTMLEditor::GetDocumentContent()
{
    if (FDocumentMode != 2)
        return {};
    // Set before StromKVydani, which copies the head into the tree. The kept head holds this
    // charset from then on, so later output has it as well; that is why the method is not const.
    FHlava.SetCharset(QStringLiteral("windows-1250"));
    return StromKVydani().DocumentContent();
}

// Replaces the content by that of the tree. The insertion goes over a selection of the whole
// document, and not through setHtml, which would drop the Undo history.
void TLumraHTMLEditor::NastavDokument(const TKHtmlStrom& strom)
{
    // The whole content replaced in one edit block: Undo takes the edit back
    // in one step, and what was done before it stays undoable.
    const int pozice = textCursor().position();
    QTextCursor vse(document());
    vse.beginEditBlock();
    vse.select(QTextCursor::Document);
    // The document is passed as the resource provider, so style sheets the HTML refers to are
    // loaded through it.
    vse.insertFragment(QTextDocumentFragment::fromHtml(strom.Html(), document()));
    vse.endEditBlock();
    QTextCursor kurzor = textCursor();
    // The caret returns to its old number, not to its old text: what an edit adds before it shifts
    // the text under it. A shorter document puts it at the end. A selection is not restored.
    kurzor.setPosition(std::min(pozice, document()->characterCount() - 1));
    setTextCursor(kurzor);
}

void TLumraHTMLEditor::ReloadDocument()
{
    // Sends the document through HTML once more, so that a changed FHlava takes effect on the
    // text: Qt applies style sheets while it reads HTML.
    NastavDokument(StromDokumentu(nullptr));
}

template <typename Uprava>
void TLumraHTMLEditor::UpravStrom(Uprava uprava)
{
    // The common path of the structural edits: mark the caret, build the tree, take the marker out
    // and hand the node where it stood to the callback. The callback returns whether it changed
    // the tree; only then is the document replaced, so a refused edit adds no Undo step. PoZmene
    // runs in either case, and a caller that needs the exact modified state, such as UpravTabulku,
    // keeps it itself.
    if (FMaDokument) {
        QString kurzor = ZnackaKurzoru;
        TKHtmlStrom strom = StromDokumentu(&kurzor);
        TKHtmlUzel uzel = strom.VyjmiText(ZnackaKurzoru);
        if (uzel && uprava(uzel))
            NastavDokument(strom);
    }
    PoZmene();
}

void TLumraHTMLEditor::PoZmene(bool aktualizovat)
{
    // Set before the signal, so that its handlers already see the document as modified.
    FModified = true;
    if (aktualizovat)
        Q_EMIT UpdateControls(this);
}

// ---- pages and files ----------------------------------------------------------------------

void TLumraHTMLEditor::SetReadyState(int stav)
{
    // Stored before the signal, so a handler that asks for the state gets the new one. State 4
    // means only that loading has ended: FChybaNacteni tells whether it failed.
    FReadyState = stav;
    Q_EMIT ReadyStateChange(stav);
}

void TLumraHTMLEditor::Navigate(const QString& adresa, bool bezMezipameti)
{
    const QUrl url(adresa.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // Checked before anything else changes, so a refused address leaves a running load alone. A
    // bare server name without a scheme parses as a path with an empty host and is refused here.
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        throw Exception(QStringLiteral("Adresa \"%1\" není webová adresa (http nebo https).").arg(adresa));
    // An unfinished reply emits finished during abort, and PoNacteni then records an error and
    // state 4. That is why the error is cleared and state 1 set only after this.
    if (FOdpoved)
        FOdpoved->abort();
    if (!FSit)
        FSit = new QNetworkAccessManager(this);
    QNetworkRequest pozadavek(url);
    // This limit watches for a stall: it runs out when no data moves for that long. The total time
    // is limited only by WaitForReadyState.
    pozadavek.setTransferTimeout(FCasovyLimit);
    // Redirects are followed, but not from https to http.
    pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Keeps the page out of the local cache in both directions, reading and storing; the headers
    // ask the same of caches on the way.
    if (bezMezipameti) {
        pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        pozadavek.setRawHeader("Cache-Control", "no-store, no-cache, must-revalidate, post-check=0, pre-check=0");
        pozadavek.setRawHeader("Pragma", "no-cache");
    }
    FChybaNacteni.clear();
    // Must precede any waiting: a 4 left from the previous page would end WaitForReadyState at
    // once, with the old content.
    SetReadyState(1);
    FOdpoved = FSit->get(pozadavek);
    // The lambda holds the reply it was made for, so PoNacteni can tell it from a newer one in
    // FOdpoved.
    connect(FOdpoved, &QNetworkReply::finished, this, [this, odpoved = FOdpoved.data()] { PoNacteni(odpoved); });
}

void TLumraHTMLEditor::PoNacteni(QNetworkReply* odpoved)
{
    // Deleted later because the reply is still emitting its signal. It comes before the comparison
    // so that a replaced reply is freed too.
    odpoved->deleteLater();
    if (odpoved != FOdpoved)
        return;
    // Qt reports an expired transfer timeout as a cancelled operation, hence the message about
    // time.
    if (odpoved->error() == QNetworkReply::OperationCanceledError) {
        FChybaNacteni = NeprislaVCas(odpoved->url().toString(), FCasovyLimit);
    } else if (odpoved->error() != QNetworkReply::NoError) {
        FChybaNacteni = QStringLiteral("Stránku %1 se nepodařilo načíst: %2")
                            .arg(odpoved->url().toString(), odpoved->errorString());
    } else {
        const QByteArray obsah = odpoved->readAll();
        // A text file (such as a rate list) keeps its lines: as HTML they
        // would run together.
        if (odpoved->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("text/plain"))) {
            SetPlainText(QString::fromUtf8(obsah));
        } else {
            // The encoding is taken from a byte order mark or the meta charset. One the decoder
            // does not know gives an invalid decoder, and the bytes are then read as UTF-8.
            QStringDecoder dekoder = QStringDecoder::decoderForHtml(obsah);
            SetHtmlText(dekoder.isValid() ? QString(dekoder(obsah)) : QString::fromUtf8(obsah));
        }
    }
    SetReadyState(4);
}

// Processes events until the state is reached or the limit passes; the result says whether it was
// reached. At least one round runs even with a limit of 0, and a negative state means exactly one
// round and true. User input is processed too, so other handlers of the program can run inside
// this call.
bool TLumraHTMLEditor::WaitForReadyState(int stav, int limitMs)
{
    QElapsedTimer hodiny;
    hodiny.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    } while (stav >= 0 && FReadyState < stav && hodiny.elapsed() < limitMs);
    return stav < 0 || FReadyState >= stav;
}

bool TLumraHTMLEditor::NactiAUloz(const QString& adresa, const QString& soubor, bool bezMezipameti, bool sDialogem)
{
    Navigate(adresa, bezMezipameti);
    // A page that keeps coming slowly never hits the transfer timeout, so the total time is
    // checked here and the request stopped.
    if (!WaitForReadyState(4, FCasovyLimit)) {
        FOdpoved->abort();
        throw Exception(NeprislaVCas(adresa, FCasovyLimit));
    }
    // State 4 is also reached by a failed load; without this check the previous document would be
    // offered for saving.
    if (!FChybaNacteni.isEmpty())
        throw Exception(FChybaNacteni);
    return SaveBodyText(soubor, sDialogem);
}

// Saves the plain text, always in UTF-8. False means that there is no document or that the user
// declined one of the questions or the dialog.
bool TLumraHTMLEditor::SaveBodyText(const QString& soubor, bool sDialogem)
{
    if (!FMaDokument || !Ano(QStringLiteral("Přejete si uložit obsah této stránky?")))
        return false;
    const QString cesta = CilSouboru(this, soubor, sDialogem);
    return !cesta.isEmpty() && Zapis(cesta, toPlainText().toUtf8());
}

bool TLumraHTMLEditor::SaveAs(const QString& soubor, bool sDialogem)
{
    if (!FMaDokument)
        return false;
    const QString cesta = CilSouboru(this, soubor, sDialogem);
    // The HTML is built only once a path is known, and its bytes follow the document's charset.
    const bool zapsano = !cesta.isEmpty() && Zapis(cesta, BajtyDokumentu(GetHtmlText(), GetCharset()));
    if (zapsano) {
        // Only a completed write clears the flag: after a cancelled dialog, a refused overwrite or
        // an exception the document still counts as modified.
        FModified = false;
        Q_EMIT UpdateControls(this);
    }
    FocusDocument();
    return zapsano;
}

void TLumraHTMLEditor::Open()
{
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // This mode lets the user type a name that does not exist, so the choice is checked below
    // before reading.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setNameFilters({QStringLiteral("HTML soubory (*.htm *.html)"), QStringLiteral("Všechny soubory (*)")});
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty()) {
        QFile soubor(dialog.selectedFiles().constFirst());
        if (!QFileInfo(soubor).isFile() || !soubor.open(QIODevice::ReadOnly)) {
            TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Uvedený soubor nebyl nalezen!"));
        } else {
            const QByteArray data = soubor.readAll();
            QStringDecoder dekoder = QStringDecoder::decoderForHtml(data);
            SetHtmlText(dekoder.isValid() ? QString(dekoder(data)) : QString::fromUtf8(data));
            Q_EMIT UpdateControls(this);
        }
    }
    FocusDocument();
}

void TLumraHTMLEditor::FocusDocument()
{
    setFocus(Qt::OtherFocusReason);
}

// ---- commands ------------------------------------------------------------------------

void TLumraHTMLEditor::Proved(THtmlPrikaz prikaz)
{
    // Runs one command; the table decides whether it needs a document, marks it modified and
    // refreshes the controls. Both the toolbar path by name (ExecCommand) and direct calls end
    // here.
    const TVlastnostiPrikazu& v = Vlastnosti(prikaz);
    if (v.PotrebujeDokument && !FMaDokument)
        return;
    QTextCursor kurzor = textCursor();
    switch (prikaz) {
    case THtmlPrikaz::Bold:
        PrepniZnak(kurzor, [](QTextCharFormat& f, const QTextCharFormat& je) {
            // The limit is Bold itself: a weight of 600 becomes 700, while 700 and more go back to
            // 400.
            f.setFontWeight(je.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
        });
        break;
    case THtmlPrikaz::Italic:
        PrepniZnak(kurzor, [](QTextCharFormat& f, const QTextCharFormat& je) { f.setFontItalic(!je.fontItalic()); });
        break;
    case THtmlPrikaz::Underline:
        PrepniZnak(kurzor, [](QTextCharFormat& f, const QTextCharFormat& je) { f.setFontUnderline(!je.fontUnderline()); });
        break;
    case THtmlPrikaz::StrikeThrough:
        PrepniZnak(kurzor, [](QTextCharFormat& f, const QTextCharFormat& je) { f.setFontStrikeOut(!je.fontStrikeOut()); });
        break;
    case THtmlPrikaz::Subscript:
    case THtmlPrikaz::Superscript: {
        const auto poloha = prikaz == THtmlPrikaz::Subscript ? QTextCharFormat::AlignSubScript
                                                             : QTextCharFormat::AlignSuperScript;
        PrepniZnak(kurzor, [poloha](QTextCharFormat& f, const QTextCharFormat& je) {
            // Choosing the other position moves the text straight there, from superscript to
            // subscript; choosing the same one again returns it to the line.
            f.setVerticalAlignment(je.verticalAlignment() == poloha ? QTextCharFormat::AlignNormal : poloha);
        });
        break;
    }
    case THtmlPrikaz::Indent: Odsad(kurzor, 1); break;
    case THtmlPrikaz::Outdent: Odsad(kurzor, -1); break;
    // AlignAbsolute keeps left on the left in right-to-left paragraphs too, where Qt would
    // otherwise mirror it.
    case THtmlPrikaz::JustifyLeft: setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case THtmlPrikaz::JustifyCenter: setAlignment(Qt::AlignHCenter); break;
    case THtmlPrikaz::JustifyRight: setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case THtmlPrikaz::JustifyFull: setAlignment(Qt::AlignJustify); break;
    case THtmlPrikaz::OrderedList: Seznam(kurzor, QTextListFormat::ListDecimal); break;
    case THtmlPrikaz::UnorderedList: Seznam(kurzor, QTextListFormat::ListDisc); break;
    case THtmlPrikaz::InsertHorizontalLine: kurzor.insertHtml(QStringLiteral("<hr>")); break;
    case THtmlPrikaz::ResetFormat:
        // Clears the selected text, its links included, since a link address is part of the
        // character format. The next call resets the editor's own current format, so text typed
        // afterwards is plain as well.
        kurzor.setCharFormat(QTextCharFormat());
        setCurrentCharFormat(QTextCharFormat());
        break;
    case THtmlPrikaz::Undo: undo(); break;
    case THtmlPrikaz::Redo: redo(); break;
    case THtmlPrikaz::Cut: cut(); break;
    case THtmlPrikaz::Copy: copy(); break;
    case THtmlPrikaz::Paste: paste(); break;
    case THtmlPrikaz::SelectAll: selectAll(); break;
    }
    // The flag follows the table, not a comparison of the content, and is set before the signal so
    // that handlers see it.
    if (v.Meni)
        FModified = true;
    if (v.Aktualizuje)
        Q_EMIT UpdateControls(this);
}

void TLumraHTMLEditor::ExecCommand(const QString& jmeno)
{
    // A name that is not in the table is ignored without any message; "bold" and "BOLD" both run
    // Bold.
    for (const TVlastnostiPrikazu& v : Prikazy)
        if (jmeno.compare(QLatin1String(v.Jmeno), Qt::CaseInsensitive) == 0) {
            Proved(v.Prikaz);
            return;
        }
}

void TLumraHTMLEditor::SetBlockFormat(int druh)
{
    // The result of the tree's method decides in UpravStrom whether the document is replaced.
    UpravStrom([druh](TKHtmlUzel uzel) { return TKHtmlStrom::SetBlockFormat(uzel, druh); });
}

void TLumraHTMLEditor::VyberBarvu(const std::function<bool(const QColor&)>& pouzij)
{
    // Asks for a colour and gives it to the callback, which returns whether it used it; only then
    // is the document marked modified. The controls are refreshed and the focus returned after a
    // cancelled dialog too.
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (TKModalRunner::Current().Spust(dialog) == mrOk && pouzij(dialog.selectedColor()))
        FModified = true;
    Q_EMIT UpdateControls(this);
    FocusDocument();
}

void TLumraHTMLEditor::ChooseBackColor()
{
    // The colour is for a command on the document: without one nothing is asked.
    if (!FMaDokument) {
        Q_EMIT UpdateControls(this);
        FocusDocument();
        return;
    }
    VyberBarvu([this](const QColor& barva) {
        QTextCharFormat format;
        format.setBackground(barva);
        textCursor().mergeCharFormat(format);
        return true;
    });
}

void TLumraHTMLEditor::ChooseFont()
{
    if (FMaDokument) {
        // The dialog starts with the font at the caret.
        QFontDialog dialog(textCursor().charFormat().font(), this);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        if (TKModalRunner::Current().Spust(dialog) == mrOk) {
            QTextCharFormat format;
            // Sets all properties of the font, weight and italics included, so merging it makes
            // the whole selection uniform in them.
            format.setFont(dialog.selectedFont());
            textCursor().mergeCharFormat(format);
            // A changed font is a change to keep: the editor's owner asks
            // to save only a modified document.
            FModified = true;
        }
    }
    Q_EMIT UpdateControls(this);
    FocusDocument();
}

void TLumraHTMLEditor::ChooseBorderColor()
{
    VyberBarvu([this](const QColor& barva) {
        QTextTable* tabulka = FMaDokument ? textCursor().currentTable() : nullptr;
        // Outside a table the chosen colour is dropped, and false keeps the document unmodified.
        if (!tabulka)
            return false;
        // format() gives a copy, so the change takes effect only with setFormat below; the other
        // table setters work the same way.
        QTextTableFormat format = tabulka->format();
        format.setBorderBrush(barva);
        tabulka->setFormat(format);
        return true;
    });
}

namespace {

// Read in both directions: BorderStyle turns a style into its CSS name, SetBorderStyle a name into
// the style.
const std::pair<const char*, QTextFrameFormat::BorderStyle> StylyOkraje[] = {
    {"none", QTextFrameFormat::BorderStyle_None},     {"dotted", QTextFrameFormat::BorderStyle_Dotted},
    {"dashed", QTextFrameFormat::BorderStyle_Dashed}, {"solid", QTextFrameFormat::BorderStyle_Solid},
    {"double", QTextFrameFormat::BorderStyle_Double}, {"groove", QTextFrameFormat::BorderStyle_Groove},
    {"ridge", QTextFrameFormat::BorderStyle_Ridge},   {"inset", QTextFrameFormat::BorderStyle_Inset},
    {"outset", QTextFrameFormat::BorderStyle_Outset},
};

} // namespace

QString TLumraHTMLEditor::BorderStyle() const
{
    const QTextTable* tabulka = FMaDokument ? textCursor().currentTable() : nullptr;
    if (!tabulka)
        return {};
    for (const auto& [jmeno, styl] : StylyOkraje)
        if (tabulka->format().borderStyle() == styl)
            return QLatin1String(jmeno);
    // Qt has border styles beyond this table, such as dash-dot; they give an empty name, as does a
    // caret outside a table.
    return {};
}

// The name is matched in any letter case, so "Solid" works. An unknown name or a caret outside a
// table gives false and changes nothing.
bool TLumraHTMLEditor::SetBorderStyle(const QString& styl)
{
    QTextTable* tabulka = FMaDokument ? textCursor().currentTable() : nullptr;
    if (!tabulka)
        return false;
    for (const auto& [jmeno, hodnota] : StylyOkraje) {
        if (styl.compare(QLatin1String(jmeno), Qt::CaseInsensitive) != 0)
            continue;
        QTextTableFormat format = tabulka->format();
        format.setBorderStyle(hodnota);
        tabulka->setFormat(format);
        FModified = true;
        Q_EMIT UpdateControls(this);
        return true;
    }
    return false;
}

int TLumraHTMLEditor::BorderWidth() const
{
    const QTextTable* tabulka = FMaDokument ? textCursor().currentTable() : nullptr;
    // -1 stands for no table, because 0 is a real width. The width is stored as a fraction and
    // rounded: 1.5 gives 2.
    return tabulka ? qRound(tabulka->format().border()) : -1;
}

bool TLumraHTMLEditor::SetBorderWidth(int pixely)
{
    QTextTable* tabulka = FMaDokument ? textCursor().currentTable() : nullptr;
    // Refusing negative widths also keeps the -1 of BorderWidth from being written back as a
    // width.
    if (!tabulka || pixely < 0)
        return false;
    QTextTableFormat format = tabulka->format();
    format.setBorder(pixely);
    tabulka->setFormat(format);
    FModified = true;
    Q_EMIT UpdateControls(this);
    return true;
}

// Runs an edit on the tree node of the table around the caret and returns whether it changed
// anything.
bool TLumraHTMLEditor::UpravTabulku(const std::function<bool(TKHtmlUzel tabulka)>& uprava)
{
    if (!FMaDokument || !textCursor().currentTable())
        return false;
    // UpravStrom marks the document modified even when the edit is refused. The earlier state is
    // remembered so that afterwards the flag stands only if it stood before or the table really
    // changed.
    const bool predtim = FModified;
    bool zmeneno = false;
    // Capturing by reference is sound, as UpravStrom calls the lambda before it returns.
    UpravStrom([&](TKHtmlUzel uzel) {
        const TKHtmlUzel tabulka = TKHtmlStrom::Predek(uzel, {QStringLiteral("table")});
        zmeneno = tabulka && uprava(tabulka);
        return zmeneno;
    });
    FModified = predtim || zmeneno;
    FocusDocument();
    return zmeneno;
}

void TLumraHTMLEditor::Find()
{
    // Made on first use and then kept, so that FindNext carries on with the same search object. It
    // works on this editor by reference and therefore belongs to it.
    if (!FHledani)
        FHledani = std::make_unique<TKHledaniTextu>(*this);
    FHledani->NoveHledani();
    Q_EMIT UpdateControls(this);
}

bool TLumraHTMLEditor::FindNext()
{
    if (!FHledani)
        FHledani = std::make_unique<TKHledaniTextu>(*this);
    const bool nalezeno = FHledani->DalsiHledani();
    Q_EMIT UpdateControls(this);
    return nalezeno;
}

bool TLumraHTMLEditor::ShowSource()
{
    if (!FMaDokument)
        return false;
    QDialog okno(this);
    okno.setWindowTitle(QStringLiteral("Zdrojový text"));
    auto* rozlozeni = new QVBoxLayout(&okno);
    // Shows the HTML as it would be saved, with the head and link attributes. It is a copy for
    // reading: nothing goes back to the document. The widgets belong to the dialog and end with
    // it.
    auto* text = new QPlainTextEdit(GetHtmlText(), &okno);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    rozlozeni->addWidget(text);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, &okno);
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    rozlozeni->addWidget(tlacitka);
    okno.resize(720, 480);
    TKModalRunner::Current().Spust(okno);
    return true;
}

bool TLumraHTMLEditor::PrintPreview()
{
    if (!FMaDokument)
        return false;
    // Declared before the dialog, which holds a pointer to it, so that it is destroyed after the
    // dialog.
    QPrinter tiskarna;
    QPrintPreviewDialog dialog(&tiskarna, this);
    // The preview asks for the pages again whenever it needs them, for instance after a change of
    // paper; each time the present document is rendered.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                     [this](QPrinter* cil) { document()->print(cil); });
    TKModalRunner::Current().Spust(dialog);
    return true;
}

// False both without a document and when the user cancels the print dialog.
bool TLumraHTMLEditor::Print()
{
    if (!FMaDokument)
        return false;
    QPrinter tiskarna;
    QPrintDialog dialog(&tiskarna, this);
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return false;
    document()->print(&tiskarna);
    return true;
}

// Turns the selection into a link; without a selection the address itself is inserted as the
// link's text. Underline and colour are set as plain formatting, which is why SetOdkazVyberu has
// to remove them together with the link.
void TLumraHTMLEditor::CreateLink(const QString& adresa)
{
    if (!FMaDokument)
        return;
    QTextCursor kurzor = textCursor();
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(adresa);
    format.setFontUnderline(true);
    format.setForeground(palette().link());
    if (kurzor.hasSelection())
        kurzor.mergeCharFormat(format);
    else
        kurzor.insertText(adresa, format);
    FModified = true;
}

// Finds the whole link that contains the selection or the caret, as a cursor selecting it, or a
// null cursor. One link can consist of several fragments, such as a part in bold, so adjacent
// fragments with the same address are joined. Example: "see " at 0 to 4, link parts at 4 to 6 and
// 6 to 8, selection 5 to 7: the run starts as 4 to 6, grows to 4 to 8, covers the selection and is
// returned.
QTextCursor TLumraHTMLEditor::KurzorOdkazu() const
{
    const QTextCursor vyber = textCursor();
    const int od = vyber.selectionStart();
    const int po = vyber.selectionEnd();
    // Only the paragraph where the selection starts is searched; a selection running into the next
    // one exceeds every run and finds nothing.
    const QTextBlock blok = document()->findBlock(od);
    int zacatek = -1;
    int konec = -1;
    QString adresa;
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextFragment usek = it.fragment();
        const QTextCharFormat format = usek.charFormat();
        // Where a name anchor meets a link the engine marks only the first
        // character an anchor; the address is on every one.
        const QString href = format.anchorHref();
        // Tested before the check for a covered selection, so that the run grows to the link's
        // real end and does not stop at the first part that covers it.
        if (!href.isEmpty() && href == adresa && usek.position() == konec) {
            konec += usek.length();
        } else if (zacatek >= 0 && zacatek <= od && po <= konec) {
            // The end counts as inside, so a caret just behind a link still belongs to it. Between
            // two touching links with different addresses the first one wins.
            break;
        } else if (!href.isEmpty()) {
            zacatek = usek.position();
            konec = zacatek + usek.length();
            adresa = href;
        } else {
            zacatek = konec = -1;
            adresa.clear();
        }
    }
    if (zacatek < 0 || od < zacatek || po > konec)
        return {};
    QTextCursor kurzor(document());
    kurzor.setPosition(zacatek);
    kurzor.setPosition(konec, QTextCursor::KeepAnchor);
    return kurzor;
}

QString TLumraHTMLEditor::OdkazVyberu() const
{
    const QTextCursor kurzor = KurzorOdkazu();
    if (kurzor.isNull())
        return {};
    QTextCursor prvni(document());
    // A cursor reports the format of the character before it, so the first character of the link
    // is read from one position further.
    prvni.setPosition(kurzor.selectionStart() + 1);
    return prvni.charFormat().anchorHref();
}

// Changes the address of the link at the selection, or removes the link when the address is empty.
// False means there is no link there.
bool TLumraHTMLEditor::SetOdkazVyberu(const QString& adresa)
{
    QTextCursor kurzor = KurzorOdkazu();
    if (kurzor.isNull())
        return false;
    const int konec = kurzor.selectionEnd();
    kurzor.beginEditBlock();
    // Goes character by character so that each keeps its own formatting: one format set over the
    // whole link would level out bold or coloured parts. The edit block around the loop makes it
    // one Undo step.
    for (int i = kurzor.selectionStart(); i < konec; ++i) {
        QTextCursor znak(document());
        znak.setPosition(i);
        znak.setPosition(i + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = znak.charFormat();
        if (adresa.isEmpty()) {
            // The properties are cleared and the full format set again, because merging a format
            // can add or change properties but not remove them.
            format.clearProperty(QTextFormat::AnchorHref);
            format.setAnchor(false);
            format.clearProperty(QTextFormat::TextUnderlineStyle);
            format.clearProperty(QTextFormat::FontUnderline);
            format.clearForeground();
        } else {
            format.setAnchorHref(adresa);
        }
        znak.setCharFormat(format);
    }
    kurzor.endEditBlock();
    PoZmene();
    return true;
}

QString TLumraHTMLEditor::AtributOdkazu(const QString& adresa, const QString& jmeno) const
{
    // An unknown address or attribute gives an empty string, the same as an attribute that is not
    // set.
    return FAtributyOdkazu.value(adresa).value(jmeno);
}

void TLumraHTMLEditor::SetAtributOdkazu(const QString& adresa, const QString& jmeno, const QString& hodnota)
{
    // An empty value removes the attribute, and an address left without any is dropped, so
    // DoplnOdkazy can skip its work when the map is empty. On output only the names in
    // AtributyMimoDokument are written.
    if (hodnota.isEmpty()) {
        auto atributy = FAtributyOdkazu.find(adresa);
        if (atributy != FAtributyOdkazu.end() && atributy->remove(jmeno) && atributy->isEmpty())
            FAtributyOdkazu.erase(atributy);
    } else {
        FAtributyOdkazu[adresa].insert(jmeno, hodnota);
    }
    FModified = true;
}

// A picture is a single character of the document: it is found when exactly one character is
// selected or, without a selection, when it follows the caret. At the end of the document there is
// nothing to select and the result is false. A null argument only asks.
bool TLumraHTMLEditor::ObrazekVyberu(QTextImageFormat* obrazek) const
{
    QTextCursor kurzor = textCursor();
    if (!kurzor.hasSelection()) {
        kurzor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    if (kurzor.selectionEnd() - kurzor.selectionStart() != 1)
        return false;
    QTextCursor znak(document());
    // Reading at the selection's end gives the format of the selected character, whichever way the
    // selection was made.
    znak.setPosition(kurzor.selectionEnd());
    if (!znak.charFormat().isImageFormat())
        return false;
    if (obrazek)
        *obrazek = znak.charFormat().toImageFormat();
    return true;
}

// Replaces the whole format of the selected or following character without checking that it is a
// picture, so ask ObrazekVyberu first and change the format it returns: properties missing from
// the argument are lost.
void TLumraHTMLEditor::SetObrazekVyberu(const QTextImageFormat& obrazek)
{
    QTextCursor kurzor = textCursor();
    if (!kurzor.hasSelection())
        kurzor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    kurzor.setCharFormat(obrazek);
    PoZmene();
}

void TLumraHTMLEditor::InsertImageUrl(const QString& adresa)
{
    if (!FMaDokument)
        return;
    QTextImageFormat obrazek;
    obrazek.setName(adresa);
    textCursor().insertImage(obrazek);
    FModified = true;
}

bool TLumraHTMLEditor::VlozObrazek(const QString& adresa)
{
    if (!FMaDokument)
        return false;
    // The picture goes in under the provisional address and gets the real
    // one in the tree, so it is found even when the address would be
    // reported resolved.
    InsertImageUrl(TKHtmlStrom::ZnackaObrazku());
    TKHtmlStrom strom = StromDokumentu(nullptr);
    // The result tells whether the provisional picture was found in the tree.
    const bool nalezen = strom.NahradZnackuObrazku(adresa) != nullptr;
    NastavDokument(strom);
    return nalezen;
}

void TLumraHTMLEditor::InsertTable(int radky, int sloupce)
{
    // A table needs a document and at least one row and one column; otherwise nothing is inserted.
    if (FMaDokument && radky > 0 && sloupce > 0)
        textCursor().insertHtml(TKHtmlStrom::TableHtml(radky, sloupce));
    PoZmene();
}

// The shared path of the cell, row and column commands. With the caret outside a cell the callback
// returns false and the document is not replaced.
void TLumraHTMLEditor::UpravBunku(void (*uprava)(TKHtmlUzel bunka))
{
    UpravStrom([uprava](TKHtmlUzel uzel) {
        TKHtmlUzel bunka = TKHtmlStrom::Bunka(uzel);
        if (bunka)
            uprava(bunka);
        return bunka != nullptr;
    });
}

void TLumraHTMLEditor::InsertCell()
{
    // The lambda without captures gives a function of exactly the type UpravBunku takes; the same
    // holds for InsertRow.
    UpravBunku([](TKHtmlUzel bunka) { TKHtmlStrom::InsertCell(bunka); });
}

void TLumraHTMLEditor::InsertRow()
{
    UpravBunku([](TKHtmlUzel bunka) { TKHtmlStrom::InsertRow(bunka); });
}

void TLumraHTMLEditor::InsertColumn()
{
    UpravBunku(TKHtmlStrom::InsertColumn);
}

void TLumraHTMLEditor::DeleteCell()
{
    UpravBunku(TKHtmlStrom::DeleteCell);
}

void TLumraHTMLEditor::DeleteRow()
{
    UpravBunku(TKHtmlStrom::DeleteRow);
}

void TLumraHTMLEditor::DeleteColumn()
{
    UpravBunku(TKHtmlStrom::DeleteColumn);
}

void TLumraHTMLEditor::AddStyleSheetLink(const QString& adresa)
{
    // The head reports whether the link changed it; only then is the document read again, so that
    // the styles apply to the text.
    if (FMaDokument && FHlava.AddStyleSheetLink(adresa))
        ReloadDocument();
}

void TLumraHTMLEditor::AddCssTextToHeader(const QString& css)
{
    // Unlike AddStyleSheetLink, which does nothing then, a missing document is an error here.
    if (!FMaDokument)
        throw Exception(QStringLiteral("Neexistuje DOMHtml objekt!"));
    if (FHlava.AddCssText(css))
        ReloadDocument();
}

// ---- queries -------------------------------------------------------------------------

QVariant TLumraHTMLEditor::QueryCommandValue(const QString& jmeno) const
{
    // An invalid value means that there is no answer: no document, a page still loading or a name
    // not handled below. Names must match exactly here, unlike in ExecCommand.
    if (!FMaDokument || IsBusy())
        return {};
    const QTextCharFormat znak = textCursor().charFormat();
    const Qt::Alignment zarovnani = alignment();
    if (jmeno == QLatin1String("Bold"))
        return znak.fontWeight() >= QFont::Bold;
    if (jmeno == QLatin1String("Italic"))
        return znak.fontItalic();
    if (jmeno == QLatin1String("Underline"))
        return znak.fontUnderline();
    if (jmeno == QLatin1String("JustifyCenter"))
        return bool(zarovnani & Qt::AlignHCenter);
    if (jmeno == QLatin1String("JustifyRight"))
        return bool(zarovnani & Qt::AlignRight);
    if (jmeno == QLatin1String("JustifyLeft"))
        return bool(zarovnani & Qt::AlignLeft);
    return {};
}

bool TLumraHTMLEditor::IsCommandEnabled(int cislo) const
{
    const bool vyber = textCursor().hasSelection();
    // Commands that change the document need editing mode as well as something to act on. Case 12
    // needs only a selection, so it is available while browsing too; numbers not listed are
    // disabled.
    switch (cislo) {
    case 11: return IsEditing() && vyber;
    case 12: return vyber;
    case 13: return IsEditing() && canPaste();
    case 15: return IsEditing() && document()->isUndoAvailable();
    case 16: return IsEditing() && document()->isRedoAvailable();
    default: return false;
    }
}

QString TLumraHTMLEditor::GetElementById(const QString& id) const
{
    if (!FMaDokument)
        return {};
    // The tree is built anew for the call, so the HTML returned is a copy as it would be saved;
    // changing it does not affect the document.
    const TKHtmlStrom strom = StromKVydani();
    const TKHtmlUzel prvek = strom.ElementDleId(id);
    return prvek ? TKHtmlStrom::OuterHtml(prvek) : QString();
}

bool TLumraHTMLEditor::FindParentTag(const QString& tag) const
{
    QString kurzor = ZnackaKurzoru;
    // The caret's place in the tree is found with the marker, as in UpravStrom, but the tree is
    // thrown away afterwards. Each call copies the document and parses its HTML, which costs time
    // on a long one.
    TKHtmlStrom strom = StromDokumentu(&kurzor);
    TKHtmlUzel uzel = strom.VyjmiText(ZnackaKurzoru);
    return uzel && TKHtmlStrom::Predek(uzel, {tag.toLower()});
}

bool TLumraHTMLEditor::IsImageSelected() const
{
    // While browsing no picture counts as selected.
    if (!IsEditing())
        return false;
    QTextCursor kurzor = textCursor();
    if (!kurzor.hasSelection())
        kurzor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return kurzor.selectedText().size() == 1 && kurzor.charFormat().isImageFormat();
}

// ---- events --------------------------------------------------------------------------

void TLumraHTMLEditor::VlozPodpis()
{
    // Any other kind of user, or none, gives an empty signature text to PodpisHtml.
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    const QString podpis = user ? user->DejPodpis() : QString();
    QTextCursor kurzor = textCursor();
    // Moving to the start drops the selection, so the signature is put before the selected text
    // and does not replace it.
    kurzor.setPosition(kurzor.selectionStart());
    kurzor.insertHtml(PodpisHtml(podpis));
    setTextCursor(kurzor);
}

void TLumraHTMLEditor::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Alt+J inserts the signature, only while editing in document mode 3. The modifiers are
    // masked, so Shift held as well does not matter. The key is then not passed to the browser.
    const bool podpis = FDocumentMode == 3 && IsEditing() && event->key() == Qt::Key_J
                        && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                               == (Qt::ControlModifier | Qt::AltModifier);
    if (podpis)
        VlozPodpis();
    else
        QTextBrowser::keyPressEvent(event);
    Q_EMIT KeyDown();
}

void TLumraHTMLEditor::keyReleaseEvent(QKeyEvent* event)
{
    QTextBrowser::keyReleaseEvent(event);
    // Typing marks the document modified here, as only commands pass through Proved. VlozPodpis
    // relies on this too: it does not set the flag itself.
    if (IsEditing())
        FModified = true;
    Q_EMIT KeyUp();
    Q_EMIT UpdateControls(this);
}

// Keeps the point of the click and the text position nearest to it. The point is in viewport
// coordinates, which cursorForPosition expects.
void TLumraHTMLEditor::ZapamatujKliknuti(const QPoint& pozice)
{
    FPoziceMysi = pozice;
    FKliknutaPozice = cursorForPosition(pozice).position();
}

void TLumraHTMLEditor::mousePressEvent(QMouseEvent* event)
{
    // The browser handles the event first, so the caret and selection are already up to date when
    // MouseDown is emitted.
    QTextBrowser::mousePressEvent(event);
    ZapamatujKliknuti(event->position().toPoint());
    Q_EMIT MouseDown(FPoziceMysi.x(), FPoziceMysi.y());
}

void TLumraHTMLEditor::mouseReleaseEvent(QMouseEvent* event)
{
    QTextBrowser::mouseReleaseEvent(event);
    ZapamatujKliknuti(event->position().toPoint());
    Q_EMIT MouseUp(FPoziceMysi.x(), FPoziceMysi.y());
    // Releasing the button may have ended a selection, and the state of the controls depends on
    // it.
    Q_EMIT UpdateControls(this);
}

void TLumraHTMLEditor::mouseMoveEvent(QMouseEvent* event)
{
    QTextBrowser::mouseMoveEvent(event);
    // Only the pointer's place follows the movement; FKliknutaPozice stays at the last press or
    // release.
    FPoziceMysi = event->position().toPoint();
    Q_EMIT MouseMove(FPoziceMysi.x(), FPoziceMysi.y());
}

void TLumraHTMLEditor::wheelEvent(QWheelEvent* event)
{
    bool pokracovat = true;
    // A handler can set the flag to false to stop the scrolling. It points to a local variable, so
    // the connection must be direct: a queued one would write after this method has ended.
    Q_EMIT MouseWheel(&pokracovat);
    if (pokracovat)
        QTextBrowser::wheelEvent(event);
    else
        event->accept();
}

void TLumraHTMLEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // Emitted before the menu opens, so that its commands can show the state of the moment.
    Q_EMIT UpdateControls(this);
    // A connected owner shows its own menu; the browser's standard one appears only when nobody
    // listens.
    if (isSignalConnected(QMetaMethod::fromSignal(&TLumraHTMLEditor::PopupMenu)))
        Q_EMIT PopupMenu(event->globalPos());
    else
        QTextBrowser::contextMenuEvent(event);
}
