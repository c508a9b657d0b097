/*
 * Runs a modal window in which the user writes or reads a note, either in a rich editor or in a
 * plain memo that takes its place. SetProstyText picks the editor, and the reading methods then
 * follow that choice. When a notice is loaded, VlozText puts the sentence built by DejTextOdezvy
 * on top of the text and hands back the content. The OK and Storno handlers record the reason of
 * closing before they set the modal result, and done() asks about an unfinished note if no reason
 * was recorded. PopisSituace reuses the window to collect the user's words for a report.
 */
#include "app/viewers/dialogs/FrmPripominka.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Serves both as the warning for a missing mandatory text and as the initial HlaskaKontroly, so a
// caller that sets OnKontrolaTextu alone still has a message to show.
const QString TextNeniZadan = QStringLiteral("Není zadán text. Zadejte jej a potom znovu použijte toto tlačítko");

// Picks one of two literals and decodes it as UTF-8, which the Czech letters need. The literals
// carry their own spaces, so Volba(true, " převzal", " vrátil") can be appended straight to a
// name.
QString Volba(bool prijato, const char* ano, const char* ne)
{
    return QString::fromUtf8(prijato ? ano : ne);
}

} // namespace

// Both editors are created at once and live in the same column, where a hidden widget takes no
// room, so switching between them needs no new layout. The copies of the notice and the object
// exist from the start, which lets the other methods use them without a null test.
TFormPripominka::TFormPripominka(QWidget* owner)
    : TKForm(owner), HlaskaKontroly(TextNeniZadan), FAvizo(std::make_unique<TKAppVazbaAVI>()),
      FObjekt(std::make_unique<TKDatObjekt>()), FLbPripominka(new QLabel(QStringLiteral("Připomínka"), this)),
      FRichEdit(new TKRichEdit(this)), FMemo(new TKMemo(this)), FTisk(new TKBitBtn(QStringLiteral("Tisk"), this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormPripominka"));
    setWindowTitle(QStringLiteral("FormOdpoved"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(350, 250);
    SetPosition(TPosition::poOwnerFormCenter);
    FLbPripominka->setObjectName(QStringLiteral("LbPripominka"));
    FRichEdit->setObjectName(QStringLiteral("KRichEdit"));
    FRichEdit->setFrameShape(QFrame::NoFrame);
    FRichEdit->setUndoRedoEnabled(false);
    FMemo->setObjectName(QStringLiteral("KMemo"));
    // Matches the initial FProstyText = false. SetProstyText returns early when the value does not
    // change, so the starting visibility has to be right here.
    FMemo->setVisible(false);
    FTisk->setObjectName(QStringLiteral("BtnTisk"));
    FOk->setObjectName(QStringLiteral("BitBtnOk"));
    FStorno->setObjectName(QStringLiteral("BitBtnStorno"));

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    sloupec->addWidget(FLbPripominka);
    sloupec->addWidget(FRichEdit, 1);
    sloupec->addWidget(FMemo, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FTisk);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FStorno);
    tlacitka->addWidget(FOk);
    sloupec->addLayout(tlacitka);

    SetCancelButton(FStorno);
    connect(FOk, &QPushButton::clicked, this, [this] { BitBtnOkClick(); });
    connect(FStorno, &QPushButton::clicked, this, [this] { BitBtnStornoClick(); });
    connect(FTisk, &QPushButton::clicked, this, [this] { BtnTiskClick(); });
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the complete types.
TFormPripominka::~TFormPripominka() = default;

// Swaps the visible editor without carrying text from one to the other, so the mode has to be
// chosen before the text is filled in.
void TFormPripominka::SetProstyText(bool value)
{
    if (FProstyText == value)
        return;
    FProstyText = value;
    FRichEdit->setVisible(!value);
    FMemo->setVisible(value);
}

void TFormPripominka::SetAvizo(const TKAppVazbaAVI* avizo)
{
    if (avizo)
        FAvizo->Assign(avizo);
    else
        FAvizo->Vymaz();
}

// The window works on its own copy of the object, so the caller's instance need not outlive the
// call. Null empties the copy, and its name in the reply sentence comes from that emptied object.
void TFormPripominka::SetObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Vymaz();
}

bool TFormPripominka::JeReadOnly() const
{
    return FProstyText ? FMemo->isReadOnly() : FRichEdit->isReadOnly();
}

// Sets both editors, so the answer of JeReadOnly stays the same if the mode is switched later.
void TFormPripominka::SetReadOnly(bool value)
{
    FMemo->setReadOnly(value);
    FRichEdit->setReadOnly(value);
}

QString TFormPripominka::DejText() const
{
    return FProstyText ? FMemo->toPlainText() : FRichEdit->toPlainText();
}

QString TFormPripominka::VlozText()
{
    // The sentence goes in at most once per window: FVlozeno is set after the insertion and
    // SetAvizo does not reset it. Without a loaded notice the flag stays false, so a notice set
    // later still gets its sentence at the next call.
    if (!FVlozeno) {
        if (FProstyText)
            FMemo->moveCursor(QTextCursor::Start);
        else
            FRichEdit->moveCursor(QTextCursor::Start);
        if (FAvizo->Nacteno()) {
            const QString veta = DejTextOdezvy();
            if (FProstyText) {
                QTextCursor kurzor(FMemo->document());
                kurzor.insertText(veta + QLatin1Char('\n'));
            } else {
                // The sentence is a bold line of its own above the text.
                QTextCursor kurzor(FRichEdit->document());
                QTextCharFormat tucne;
                tucne.setFontWeight(QFont::Bold);
                // The new block pushes the existing text one line down. The cursor then returns to
                // the empty first line, so the bold format covers the sentence and leaves the
                // user's text as it was.
                kurzor.insertBlock();
                kurzor.movePosition(QTextCursor::Start);
                kurzor.insertText(veta, tucne);
            }
            FVlozeno = true;
        }
    }
    return FProstyText ? FMemo->toPlainText() : QString::fromUtf8(FRichEdit->SaveToStream());
}

// Builds the sentence from its arguments alone, without the database or the window. For kind 2,
// accepted, user X, stage "Návrh" and process "P1" it gives: Referent X převzal odpovědnost za
// etapu "Návrh" procesu "P1".
QString TFormPripominka::SestavTextOdezvy(int druh, bool prijato, const QString& uzivatel, const QString& objekt,
                                          const QString& etapa, const QString& vlastnost, bool pozadHodn)
{
    const QString referent = QStringLiteral("Referent ") + uzivatel;
    const QString osoba = QStringLiteral("Osoba ") + uzivatel;
    switch (druh) {
    case 1:
        return osoba + Volba(prijato, " schválila", " odmítla") + QStringLiteral(" spolupráci na procesu ") + objekt;
    case 2:
        // A notice without a known stage falls through to the sentence about the whole process.
        if (!etapa.isEmpty())
            return referent + Volba(prijato, " převzal", " vrátil") + QStringLiteral(" odpovědnost za etapu \"") + etapa
                   + QStringLiteral("\" procesu \"") + objekt + QStringLiteral("\".");
        return referent + Volba(prijato, " převzal", " vrátil") + QStringLiteral(" odpovědnost za proces ") + objekt;
    case 3:
        return osoba + Volba(prijato, " schválila", " odmítla") + QStringLiteral(" sdílení složky ") + objekt;
    case 4: {
        // Two answers combine here: whether the user agreed, and whether the property was to be
        // set or unset. With prijato false and pozadHodn false the verb is " odmítla ODnastavit ".
        const QString sloveso = prijato ? Volba(pozadHodn, " nastavila ", " ODnastavila ")
                                        : Volba(pozadHodn, " odmítla nastavit ", " odmítla ODnastavit ");
        return osoba + sloveso + QStringLiteral("procesní vlastnost \"") + vlastnost + QStringLiteral("\" procesu \"")
               + objekt + QLatin1Char('"');
    }
    case 5:
        return osoba + Volba(prijato, " přijala", " odmítla") + QStringLiteral(" účast na schůzce ") + objekt;
    case 6:
        return osoba + Volba(prijato, " přijala", " odmítla") + QStringLiteral(" úkol u objektu ") + objekt;
    case 7:
        return {};
    default:
        return referent + Volba(prijato, " vzal", " nevzal") + QStringLiteral(" na vědomí věc ") + objekt;
    }
}

QString TFormPripominka::Etapa() const
{
    // Without the id of a link there is nothing to look up, and the empty result makes
    // SestavTextOdezvy speak of the process instead of the stage.
    if (FAvizo->IdOdkVazby().isEmpty())
        return {};
    return TDbZakl::Current().WDbLumravia().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAME_STAGE from TVAZBY, TSTAGE where ID_VAZBY = :<Id and "
                       "ID_STAGE = ID_STAGE_VAZBY)"),
        QString(), {SQLArgId(QStringLiteral("Id"), FAvizo->IdOdkVazby())});
}

QString TFormPripominka::Vlastnost() const
{
    return TDbZakl::Current().WDbLumravia().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT, TSMKOM where ID_OBJCT = ID_SMKOM and "
                       "NAZEV_TECH_SMKOM = :<Kod)"),
        QString(), {SQLArgText(QStringLiteral("Kod"), FAvizo->ProcVlast())});
}

QString TFormPripominka::DejTextOdezvy() const
{
    const int druh = FAvizo->DejDruhAviza();
    QString objekt = FObjekt->Nazev();
    // The name has to fit into one sentence, so line breaks become blanks. Each character is
    // replaced by itself: "A\r\nB" ends up with two blanks between the letters.
    objekt.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The stage and the property are queried just for the kinds whose sentence uses them, which
    // spares the other kinds a trip to the database.
    return SestavTextOdezvy(druh, FPrijato, TDbZakl::Current().UserLumra().CeleJmeno(), objekt,
                            druh == 2 ? Etapa() : QString(), druh == 4 ? Vlastnost() : QString(), FAvizo->PozadHodn());
}

void TFormPripominka::BitBtnOkClick()
{
    const QString text = DejText();
    // The mandatory test comes before the caller's check, so with FTextPovinny set OnKontrolaTextu
    // is not asked about an empty text. A refusal returns before the reason is recorded, and the
    // window stays open.
    if (FTextPovinny && text.isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(TextNeniZadan);
        return;
    }
    if (OnKontrolaTextu && !OnKontrolaTextu(text)) {
        TDbZakl::Current().ZpravaVarovani(HlaskaKontroly);
        return;
    }
    // Recorded before the result is set, because done() takes a reason of 0 for a closing the user
    // has not decided yet and would ask.
    FDuvodZavreni = 1;
    SetModalResult(mrOk);
}

void TFormPripominka::BitBtnStornoClick()
{
    FDuvodZavreni = 2;
    SetModalResult(mrCancel);
}

void TFormPripominka::BtnTiskClick()
{
    // A failed print is reported and ends here; the window stays open and the note stays in its
    // editor.
    try {
        TKWQueryTisk tisk;
        tisk.SetConnection(&TDbZakl::Current().WDbLumravia());
        PripravTisk(tisk);
        tisk.Tiskni(nullptr, true, QString(), nullptr, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnTiskClick"));
    }
}

void TFormPripominka::PripravTisk(TKWQueryTisk& tisk) const
{
    tisk.NactiPopisTiskSest(QStringLiteral("X_PRIPOMINKA"), QStringLiteral("PK_Pripominka"), QStringLiteral("DK_Pripominka"));
    // The report prints text: a rich note goes as its text, the marker
    // still says which editor wrote it.
    tisk.SetPrn(QStringLiteral("PrnClob"), FProstyText ? FMemo->toPlainText() : FRichEdit->toPlainText());
    tisk.SetPrn(QStringLiteral("PrnString1"), FProstyText ? QStringLiteral("T") : QStringLiteral("R"));
}

void TFormPripominka::done(int vysledek)
{
    // Closed by the window's own means with an unsaved note: the user decides.
    if (FDuvodZavreni == 0 && !JeReadOnly() && !DejText().trimmed().isEmpty()) {
        // Yes and No replace the incoming result, while any other answer returns without calling
        // the base, which keeps the window open. A read-only note or one made of blanks alone
        // closes without a question.
        const int odpoved = TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Poznámka je rozpracovaná, chcete ji uložit?"));
        if (odpoved == mrYes)
            vysledek = mrOk;
        else if (odpoved == mrNo)
            vysledek = mrCancel;
        else
            return;
        FDuvodZavreni = vysledek == mrOk ? 1 : 2;
    }
    TKForm::done(vysledek);
}

void TFormPripominka::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Enter is needed because plain Enter belongs to the editors as a line break. The key is
    // consumed even while OK is disabled, so it does not reach the base form.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (FOk->isEnabled())
            FOk->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Goes through the button, so the reason becomes 2 and done() closes without asking about
        // the unfinished text.
        FStorno->click();
        return;
    }
    if (ctrl && event->key() == Qt::Key_P) {
        FTisk->click();
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormPripominka::showEvent(QShowEvent* event)
{
    // A window shown again starts undecided; a reason left from the previous showing would
    // suppress the question in done().
    FDuvodZavreni = 0;
    TKForm::showEvent(event);
}

// The window lives on the stack and the report widget is its child, so both end with this
// function. Unless the result is mrOk, popis.Text keeps its former value.
bool PopisSituace(QWidget* vlastnik, TKHakyChybovychOken::TPopis& popis)
{
    TFormPripominka okno(vlastnik);
    okno.SetProstyText(true);
    okno.setWindowTitle(popis.Titulek);
    okno.BitBtnOk()->setText(popis.TlacitkoOk);
    okno.LbPripominka()->setText(popis.Popisek);
    okno.BtnTisk()->setVisible(false);
    okno.KMemo()->setPlainText(popis.Text);
    okno.OnKontrolaTextu = popis.Kontrola;
    // An empty warning leaves the default message in place, so a refused text does not bring up an
    // empty box.
    if (!popis.Varovani.isEmpty())
        okno.HlaskaKontroly = popis.Varovani;
    okno.SetHelpKeyword(popis.HelpKeyword);
    if (!popis.Report.isEmpty()) {
        auto* report = new QPlainTextEdit(popis.Report, &okno);
        report->setObjectName(QStringLiteral("MemoReport"));
        report->setReadOnly(true);
        // Index 0 puts the report above the label and the memo, with the same stretch as the memo.
        if (auto* sloupec = qobject_cast<QBoxLayout*>(okno.layout()))
            sloupec->insertWidget(0, report, 1);
    }
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        return false;
    popis.Text = okno.DejText();
    return true;
}
