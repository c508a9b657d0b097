/*
 * Edits rich text that is loaded and stored as RTF, with clickable links, a signature key and a
 * context menu. Loading runs through LoadFromStream and VlozRtf into the document, saving through
 * SaveToStream and DokumentNaRtf; the two ObjClob methods put the database at either end.
 * Formatting commands and menu settings are passed on to FMenu. Highlighting and clicking both
 * take the links from NajdiOdkazy, so what looks like a link is also what opens.
 */
#include "visual/controls/TKRichEdit.h"

#include "nonvisual/framework/KOdkazyTextu.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/RtfCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KTextyObjektu.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KRichEditMenu.h"
#include "visual/forms/TKStatusAction.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

// The index of a value in a table, added at the end when new.
template <class T>
int Index(QList<T>& tabulka, const T& hodnota)
{
    // The position found here is written into the RTF as a font or colour number, so entries may
    // be appended but never moved or removed while a document is being written.
    qsizetype i = tabulka.indexOf(hodnota);
    if (i < 0) {
        tabulka.append(hodnota);
        i = tabulka.size() - 1;
    }
    return int(i);
}

QByteArray RtfZarovnani(Qt::Alignment a)
{
    // The alignment is a set of flags that may also hold a vertical part, so the bits are tested
    // and not compared; left is what remains.
    if (a & Qt::AlignHCenter)
        return "\\qc";
    if (a & Qt::AlignRight)
        return "\\qr";
    if (a & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

Qt::Alignment ZarovnaniBloku(TRtfZarovnani zarovnani)
{
    switch (zarovnani) {
    case rzRight: return Qt::AlignRight;
    case rzCenter: return Qt::AlignHCenter;
    case rzJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// Twips, as the format counts lengths, of the points the edit keeps.
QByteArray Twipy(double body)
{
    // A point is 20 twips, so an indent of 36 points gives 720.
    return QByteArray::number(qRound(body * 20));
}

// The indents, the spacing and the bullet of a paragraph; a group or a
// control word always follows it, so it needs no delimiter.
QByteArray OdstavecNaRtf(const QTextBlock& blok)
{
    const QTextBlockFormat f = blok.blockFormat();
    QByteArray rtf;
    // Zero values are left out because the \pard written before them has already reset the
    // paragraph. The first-line indent is tested for nonzero, as a hanging indent is negative.
    if (f.leftMargin() > 0)
        rtf += "\\li" + Twipy(f.leftMargin());
    if (f.textIndent() != 0)
        rtf += "\\fi" + Twipy(f.textIndent());
    if (f.topMargin() > 0)
        rtf += "\\sb" + Twipy(f.topMargin());
    if (f.bottomMargin() > 0)
        rtf += "\\sa" + Twipy(f.bottomMargin());
    if (const QTextList* seznam = blok.textList()) {
        // An unset first number reads as 0, which the maximum turns into 1. The \* mark lets a
        // reader that does not know this kind of group skip it whole.
        rtf += seznam->format().style() == QTextListFormat::ListDecimal
                   ? "{\\*\\pn\\pnlvlbody\\pndec\\pnstart" + QByteArray::number(std::max(1, seznam->format().intProperty(VlastnostPrvnihoCisla))) + "}"
                   : QByteArray("{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'B7}}");
    }
    return rtf;
}

bool StejnyVzhled(const TRtfZnak& a, const TRtfZnak& b)
{
    // Has to compare each field that FormatZnaku uses; one left out would let VlozRtf join
    // characters of different looks and give them all the look of the last.
    return a.Tucne == b.Tucne && a.Kurziva == b.Kurziva && a.Podtrzeni == b.Podtrzeni && a.Barva == b.Barva
           && a.Velikost == b.Velikost && a.Font == b.Font && a.Index == b.Index;
}

QTextCharFormat FormatZnaku(const TRtfZnak& z)
{
    QTextCharFormat format;
    format.setFontWeight(z.Tucne ? QFont::Bold : QFont::Normal);
    format.setFontItalic(z.Kurziva);
    format.setFontUnderline(z.Podtrzeni);
    format.setForeground(QColor(RtfCervena(z.Barva), RtfZelena(z.Barva), RtfModra(z.Barva)));
    // A missing size or font leaves the property unset, so the document's default font shows
    // through.
    if (z.Velikost > 0)
        format.setFontPointSize(z.Velikost);
    if (!z.Font.isEmpty())
        format.setFontFamilies({z.Font});
    format.setVerticalAlignment(z.Index == riHorni  ? QTextCharFormat::AlignSuperScript
                                : z.Index == riDolni ? QTextCharFormat::AlignSubScript
                                                     : QTextCharFormat::AlignNormal);
    return format;
}

} // namespace

QByteArray TextNaRtf(const QString& text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            rtf += '\\' + QByteArray(1, char(u));
        else if (u == '\t')
            rtf += "\\tab ";
        else if (u == QChar::LineSeparator || u == '\n')
            rtf += "\\line ";
        else if (u >= 0x20 && u < 0x80)
            rtf += char(u);
        else if (u >= 0x20)
            rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return rtf;
}

QByteArray DokumentNaRtf(const QTextDocument& dokument)
{
    // The default family takes index 0, which the header names by \deff0.
    QList<QString> fonty{dokument.defaultFont().family()};
    QList<QColor> barvy;
    // The body is built first and kept apart: the font and colour tables stand before it in the
    // file, but are complete only after the last fragment.
    QByteArray telo;
    // A font sized in pixels reports a point size of -1; 10 points are used then.
    const double vychoziVelikost = dokument.defaultFont().pointSizeF() > 0 ? dokument.defaultFont().pointSizeF() : 10;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        // Each paragraph starts from a reset, so it inherits no indent, spacing or alignment from
        // the one before.
        telo += "\\pard" + RtfZarovnani(blok.blockFormat().alignment()) + OdstavecNaRtf(blok);
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            const QString rodina = f.fontFamilies().toStringList().value(0, fonty.first());
            const double velikost = f.fontPointSize() > 0 ? f.fontPointSize() : vychoziVelikost;
            // RTF counts font sizes in half points, so 10.5 points become \fs21. The group and
            // \plain keep the look within this one fragment.
            telo += "{\\plain\\f" + QByteArray::number(Index(fonty, rodina)) + "\\fs"
                    + QByteArray::number(qRound(velikost * 2));
            if (f.fontWeight() >= QFont::Bold)
                telo += "\\b";
            if (f.fontItalic())
                telo += "\\i";
            if (f.fontUnderline())
                telo += "\\ul";
            // Colour numbers start at 1, because entry 0 of the table is the empty one standing
            // for the automatic colour. Text without a colour of its own gets no \cf and stays
            // automatic.
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                telo += "\\cf" + QByteArray::number(Index(barvy, f.foreground().color()) + 1);
            if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                telo += "\\super";
            else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
                telo += "\\sub";
            // The space ends the last control word. Without it a text starting with a digit would
            // run into the number: \fs20 and "5" would read as \fs205.
            telo += ' ' + TextNaRtf(fragment.text()) + '}';
        }
        // The break stands between paragraphs only: three paragraphs get two, so no empty one is
        // added at the end.
        if (blok.next().isValid())
            telo += "\\par\n";
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonty.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil " + TextNaRtf(fonty.at(i)) + ";}";
    rtf += "}{\\colortbl ;";
    for (const QColor& barva : barvy)
        rtf += "\\red" + QByteArray::number(barva.red()) + "\\green" + QByteArray::number(barva.green()) + "\\blue"
               + QByteArray::number(barva.blue()) + ';';
    rtf += "}\\lang1029\n" + telo + "}";
    return rtf;
}

void VlozRtf(QTextCursor& kurzor, const QByteArray& rtf)
{
    const QList<TRtfRadek> radky = CtiRtf(rtf);
    for (qsizetype r = 0; r < radky.size(); ++r) {
        const TRtfRadek& radek = radky.at(r);
        // The first row continues the paragraph the cursor stands in; only the following ones open
        // a new block.
        if (r > 0)
            kurzor.insertBlock();
        // A new block takes over the format of the previous one, so the alignment is set for each
        // row, left included. The other block properties are kept as they are.
        QTextBlockFormat blok = kurzor.blockFormat();
        blok.setAlignment(ZarovnaniBloku(radek.Zarovnani));
        kurzor.setBlockFormat(blok);
        // A new block also stays in the list of the previous one. A list is therefore created only
        // at the first bulleted row, and a plain row must be taken out: rows bullet, bullet, plain
        // give one list of two items.
        if (radek.Odrazka && !kurzor.currentList())
            kurzor.createList(QTextListFormat::ListDisc);
        else if (!radek.Odrazka && kurzor.currentList())
            kurzor.currentList()->remove(kurzor.block());
        // Runs of one look go in at once: a long note loads in one pass.
        QString beh;
        for (qsizetype i = 0; i < radek.Znaky.size(); ++i) {
            beh += radek.Znaky.at(i).Znak;
            // The end of the row is tested first, which keeps the look at the next character
            // within range. Two plain characters, two bold and one plain make three inserts; an
            // empty row makes none.
            if (i + 1 == radek.Znaky.size() || !StejnyVzhled(radek.Znaky.at(i), radek.Znaky.at(i + 1))) {
                kurzor.insertText(beh, FormatZnaku(radek.Znaky.at(i)));
                beh.clear();
            }
        }
    }
}

namespace {

// Shows the links of the text blue and underlined, as a layer over the
// text: the stored document and its RTF never carry the look.
class TKZvyrazneniOdkazu : public QSyntaxHighlighter {
public:
    // The document is the parent and owns the highlighter.
    explicit TKZvyrazneniOdkazu(QTextDocument* dokument) : QSyntaxHighlighter(dokument)
    {
        FVzhled.setForeground(QColor(Qt::blue));
        FVzhled.setFontUnderline(true);
    }

protected:
    void highlightBlock(const QString& text) override
    {
        // Offsets count from the start of the block, as they do in OdkazNaPozici.
        for (const TOdkazTextu& odkaz : NajdiOdkazy(text))
            setFormat(odkaz.Zacatek, odkaz.Delka, FVzhled);
    }

private:
    QTextCharFormat FVzhled;
};

bool JeKlavesaPodpisuRichEditu(const QKeyEvent* event)
{
    // The modifiers are compared as a whole, so the keypad flag has to go first, and an added
    // Shift makes it a different key.
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == Qt::Key_J && mod == (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

TKRichEdit::TKRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(true);
    setFrameShape(QFrame::StyledPanel);
    // Mouse moves must arrive without a pressed button too, or mouseMoveEvent could not show the
    // hand over a link.
    setMouseTracking(true);
    new TKZvyrazneniOdkazu(document());
    FMenu = std::make_unique<TKRichMenu>(*this);
}

// Defined here because deleting the menu needs the complete TKRichMenu.
TKRichEdit::~TKRichEdit() = default;

void TKRichEdit::LoadFromStream(const QByteArray& data)
{
    // The content decides, not FPlainText: anything that does not begin with the RTF signature,
    // empty data included, is taken as plain UTF-8 text.
    if (!data.startsWith("{\\rtf")) {
        setPlainText(QString::fromUtf8(data));
        return;
    }
    clear();
    // Switching undo off also empties its history, so the user cannot undo the loading itself. It
    // must be on again before editing starts.
    document()->setUndoRedoEnabled(false);
    QTextCursor kurzor(document());
    // The edit block joins all the inserts into one change, so the layout is not recalculated for
    // each run.
    kurzor.beginEditBlock();
    VlozRtf(kurzor, data);
    kurzor.endEditBlock();
    document()->setUndoRedoEnabled(true);
    // The inserts push the edit's own caret along to the end, so it is returned to the beginning.
    moveCursor(QTextCursor::Start);
}

QByteArray TKRichEdit::SaveToStream() const
{
    // The RTF is pure ASCII, since TextNaRtf escapes everything else. SaveAsObjClob can therefore
    // pass either form through UTF-8 without loss.
    return FPlainText ? toPlainText().toUtf8() : DokumentNaRtf(*document());
}

void TKRichEdit::Print(const QString& titulek, QPrinter& printer) const
{
    printer.setDocName(titulek);
    document()->print(&printer);
}

void TKRichEdit::SetPrvniImageIndex(int value)
{
    FPrvniImageIndex = value;
    FMenu->SetPrvniImageIndex(value);
}

void TKRichEdit::SetImageList(TCustomImageList* value)
{
    FImageList = value;
    FMenu->SetImages(value);
}

void TKRichEdit::SetUseShortCuts(bool value)
{
    FUseShortCuts = value;
    FMenu->NastavZkratky(value);
}

void TKRichEdit::SetIndentStep(int value)
{
    FIndentStep = value;
    FMenu->SetIndentStep(value);
}

TKVelikostPisma TKRichEdit::VelikostPisma() const
{
    return FMenu->VelikostPisma();
}

void TKRichEdit::SetVelikostPisma(TKVelikostPisma value)
{
    FMenu->SetVelikostPisma(value);
}

bool TKRichEdit::JeEditovatelny() const
{
    return isEnabled() && !isReadOnly();
}

bool TKRichEdit::ProvedPolozkuMenu(int cislo)
{
    return FMenu->Proved(cislo);
}

void TKRichEdit::StylBeznyText(QObject*)
{
    ProvedPolozkuMenu(TKRichMenu::piBeznyText);
}

void TKRichEdit::StylOdrazka(QObject*)
{
    ProvedPolozkuMenu(TKRichMenu::piOdrazka);
}

void TKRichEdit::LoadAsObjClob(const QString& idObjektu, const QString& kod)
{
    // No object means no text, so the edit is emptied without asking the database.
    if (idObjektu.isEmpty()) {
        clear();
        return;
    }
    try {
        if (TKSQLConnection* session = DejKSQLConnection())
            LoadFromStream(NactiTextObjektu(*session, idObjektu, kod).toUtf8());
    } catch (std::exception& e) {
        // A failed load is reported here and not passed on, so the caller gets no sign of it.
        ZpracujVyjimku(e, nullptr, QStringLiteral("LoadAsObjClob"));
    }
}

void TKRichEdit::SaveAsObjClob(const QString& idObjektu, const QString& kod)
{
    if (idObjektu.isEmpty())
        return;
    try {
        if (TKSQLConnection* session = DejKSQLConnection()) {
            // An empty document would still produce an RTF header and tables, so a null string is
            // handed over instead of a note that only looks filled.
            const QString text = toPlainText().isEmpty() ? QString() : QString::fromUtf8(SaveToStream());
            UlozTextObjektu(*session, idObjektu, kod, text);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SaveAsObjClob"));
    }
}

TKVazbaDat TKRichEdit::DejDataset() const
{
    return VazbaNapovedyPole(FDataFieldHelp);
}

TKNavrhUlozeni TKRichEdit::NavrhUlozeni() const
{
    // The class name stands in for a missing object name, so the suggested file name does not
    // begin with the underscore.
    const QString jmeno = objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
    return {window()->windowTitle() + QStringLiteral(", Uložit jako..."),
            jmeno + u'_' + QDate::currentDate().toString(QStringLiteral("yyMMdd")) + QStringLiteral(".rtf")};
}

QString TKRichEdit::OdkazNaPozici(int pozice) const
{
    const QTextBlock blok = document()->findBlock(pozice);
    // Turns the document position into a column of its paragraph, because links are searched for
    // in one paragraph at a time. The end is exclusive: a link starting at 5 with length 10 covers
    // columns 5 to 14, and 15 is already outside.
    const int sloupec = pozice - blok.position();
    for (const TOdkazTextu& odkaz : NajdiOdkazy(blok.text()))
        if (sloupec >= odkaz.Zacatek && sloupec < odkaz.Zacatek + odkaz.Delka)
            return blok.text().mid(odkaz.Zacatek, odkaz.Delka);
    return {};
}

QString TKRichEdit::OdkazPodMysi(const QPoint& misto) const
{
    // The mouse position belongs to the visible area, while the hit test wants the document's
    // coordinates, so the scrolled distance is added.
    const QPoint vDokumentu(misto.x() + horizontalScrollBar()->value(), misto.y() + verticalScrollBar()->value());
    // An exact hit returns -1 beside the text, so the empty space after a link at the end of a
    // line does not act as the link.
    const int pozice = document()->documentLayout()->hitTest(vDokumentu, Qt::ExactHit);
    return pozice < 0 ? QString() : OdkazNaPozici(pozice);
}

void TKRichEdit::URLClick(const QString& odkaz)
{
    if (NalozeniOdkazu(odkaz) == TNalozeniOdkazu::NovyMail)
        OtevriNovyMail(odkaz, window());
    else
        OtevriAdresu(odkaz);
    // The handler runs in addition to the opening, even when the user declined the question in
    // OtevriAdresu.
    if (OnURLClick)
        OnURLClick(odkaz);
}

void TKRichEdit::OtevriAdresu(const QString& odkaz)
{
    if (NalozeniOdkazu(odkaz) == TNalozeniOdkazu::PoDotazu) {
        const TModalResult odpoved = TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Adresa %1 není webová stránka. Opravdu ji otevřít?").arg(odkaz),
            TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo, mbNo);
        // Any answer other than Yes leaves the address unopened.
        if (odpoved != mrYes)
            return;
    }
    // The desktop's handler of the scheme opens it; no program is started
    // with the link as its argument.
    const QUrl url(odkaz, QUrl::StrictMode);
    // Strict parsing refuses a malformed address where the tolerant mode would repair it, and an
    // invalid one is never handed to the desktop. Both failures end in the same warning.
    if (!url.isValid() || !QDesktopServices::openUrl(url))
        if (TKBaseUser* user = DejUzivatele())
            user->MsgWarning(QStringLiteral("Nelze zobrazit internetovou adresu %1").arg(odkaz), QString(), 0, kve_0,
                             QString());
}

void TKRichEdit::VlozPodpis()
{
    QTextCursor kurzor = textCursor();
    // The short signature goes in at the caret and replaces a selection there. The long one goes
    // above the current paragraph and leaves the selected text alone.
    if (TypPodpisu() == k_tpShort) {
        TKSQLConnection* session = DejKSQLConnection();
        const QString jmeno = session ? session->LoginFullName() : QString();
        kurzor.insertText(jmeno + QStringLiteral(", ") + DateToStr(Date()));
        return;
    }
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    if (!user)
        return;
    QString podpis = user->DejPodpis();
    // Each "\n" starts a new paragraph on insertion, so the pairs are reduced to one character per
    // line break.
    podpis.replace(CrLf, QStringLiteral("\n"));
    // Moving without keeping the anchor also drops the selection, so the insert overwrites
    // nothing. The line break added at the end pushes the current paragraph below the signature.
    kurzor.movePosition(QTextCursor::StartOfBlock);
    kurzor.insertText(podpis + QLatin1Char('\n'));
}

void TKRichEdit::PriOtevreniMenu()
{
    FMenu->AktualizujMenu(MenuJenProCteni());
    FMenu->NajdiCisloObjektu();
}

void TKRichEdit::ZobrazStavVkladani()
{
    TKStatusAction::Globalni().SetEditState(InsertMode() ? esIns : esOvr);
}

void TKRichEdit::DvojklikVys()
{
    // An assigned handler replaces the default processing; it does not run beside it.
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}

void TKRichEdit::keyPressEvent(QKeyEvent* event)
{
    // Only the bare key switches the mode; Ctrl+Insert and Shift+Insert go on to QTextEdit for
    // copying and pasting.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        ZobrazStavVkladani();
        event->accept();
        return;
    }
    // The key is consumed even when the edit is read-only, only nothing is inserted then.
    if (JeKlavesaPodpisuRichEditu(event)) {
        if (JeEditovatelny())
            VlozPodpis();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TKRichEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    ZobrazStavVkladani();
}

void TKRichEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // The insert or overwrite state belongs to the focused edit, so the indicator is cleared on
    // leaving; focusInEvent sets it again.
    TKStatusAction::Globalni().SetEditState(esNone);
}

// A right click without a selection first puts the caret where it hit, so
// that the menu reads the number under the pointer; a selection stays.
void TKRichEdit::mousePressEvent(QMouseEvent* event)
{
    // Remembers where the left button went down, for mouseReleaseEvent to tell a click from a
    // drag. Other buttons store a point outside the edit.
    FStiskLevym = event->button() == Qt::LeftButton ? event->position().toPoint() : QPoint(-1, -1);
    if (event->button() == Qt::RightButton && !textCursor().hasSelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        event->accept();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void TKRichEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so that the selection tested below is already the final one.
    QTextEdit::mouseReleaseEvent(event);
    const QPoint misto = event->position().toPoint();
    // A link opens only on a plain click: left button, nothing selected and a shift of at most 3
    // pixels, both axes added. A press at (10,10) released at (12,11) still counts, released at
    // (13,11) it does not.
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()
        || (misto - FStiskLevym).manhattanLength() > 3)
        return;
    const QString odkaz = OdkazPodMysi(misto);
    if (!odkaz.isEmpty())
        URLClick(odkaz);
}

void TKRichEdit::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    // The cursor is set on the viewport, because that is the widget lying under the mouse over the
    // text.
    viewport()->setCursor(OdkazPodMysi(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TKRichEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class selects the word under the mouse, and as long as that selection stays, the
    // release that follows does not open a link a second time.
    QTextEdit::mouseDoubleClickEvent(event);
    DvojklikVys();
}

void TKRichEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The items must be brought up to date before exec, which returns only after the menu has
    // closed.
    PriOtevreniMenu();
    FMenu->Popup()->exec(event->globalPos());
}
