/*
 * Edits SQL text in one of two modes and guards it against being lost on closing. The caller first
 * picks the mode with SetProcName or NastavPrikaz, may give a line with SetRadek, and then runs
 * Spust. The first showing calls FormShow, which sets the starting state and then lets edits count
 * as changes. From then on the enabled state of the save action is the record of unsaved changes:
 * typing sets it, Uloz clears it and done asks by it.
 */
#include "app/shell/monitoring/FrmEditSqlProc.h"

#include "app/shell/monitoring/KSqlProcedury.h"
#include "app/shell/start/KInterakce.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <algorithm>
#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

TFormEditSqlProc::TFormEditSqlProc(QWidget* owner, TKSQLConnection& spojeni)
    : TFormEditorTextu(owner), FSpojeni(spojeni)
{
    setObjectName(QStringLiteral("FormEditSqlProc"));
    auto* lista = new QToolBar(this);
    FActUlozit = lista->addAction(QStringLiteral("Uložení dat"), this, &TFormEditSqlProc::ActUlozitExecute);
    FActUlozit->setToolTip(QStringLiteral("Uložit text procedury do Trelix"));
    FActPrelozit = lista->addAction(QStringLiteral("Testovací překlad"), this, &TFormEditSqlProc::ActPrelozitExecute);
    FActPrelozit->setToolTip(QStringLiteral("Testovací překlad - zobrazit případná chybová hlášení"));
    FStatus = new QStatusBar(this);
    FStatus->setSizeGripEnabled(false);
    FStatus->hide();
    // The cast is unchecked and relies on the base form using a QVBoxLayout; the toolbar goes
    // above its content and the status bar below.
    auto* sloupec = static_cast<QVBoxLayout*>(layout());
    sloupec->insertWidget(0, lista);
    sloupec->addWidget(FStatus);
    // Without wrapping one text block takes one visible line, which the scrolling in UkazRadek
    // counts on.
    Memo()->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Key events reach the editor and mouse events its viewport, so the filter has to sit on both.
    Memo()->installEventFilter(this);
    Memo()->viewport()->installEventFilter(this);
    // Text set before the window is shown is not an edit, so the actions stay untouched until
    // FZobrazeno is true.
    connect(Memo(), &QPlainTextEdit::textChanged, this, [this] {
        if (!FZobrazeno)
            return;
        FActUlozit->setEnabled(true);
        FActPrelozit->setEnabled(true);
    });
    // Takes nine tenths of the free screen area: 1920 x 1040 gives 1728 x 936.
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        const QRect plocha = obrazovka->availableGeometry();
        resize(plocha.width() * 9 / 10, plocha.height() * 9 / 10);
    }
}

void TFormEditSqlProc::SetProcName(const QString& jmeno)
{
    FRezim = TRezim::Procedura;
    FJmeno = jmeno;
    QString text;
    // The result is kept, because FormShow makes the memo writable only for a procedure that was
    // loaded.
    FNacteno = NactiTextProcedury(FSpojeni, jmeno, text);
    if (!FNacteno) {
        Memo()->setReadOnly(true);
        throw ExceptLumravia(QStringLiteral(">%1< není platné jméno SQL procedury").arg(jmeno.toUpper()), {}, kve_Mala,
                             nullptr, QStringLiteral("SetProcName"), QStringLiteral("*DLG*"));
    }
    SetText(text);
    setWindowTitle(QStringLiteral("Kód ") + jmeno);
}

void TFormEditSqlProc::NastavPrikaz(const QString& text)
{
    FRezim = TRezim::Prikaz;
    SetText(text);
    // Set after SetText, since in a window already shown the new text enables saving through
    // textChanged although the user changed nothing.
    FActUlozit->setEnabled(false);
    FActPrelozit->setEnabled(true);
}

int TFormEditSqlProc::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

void TFormEditSqlProc::showEvent(QShowEvent* event)
{
    TFormEditorTextu::showEvent(event);
    // Only the first showing prepares the state; a repeated one would disable saving and so forget
    // unsaved edits.
    if (!FZobrazeno)
        FormShow();
}

// A loaded procedure has nothing to save or test until it is edited, while a statement handed in
// can be tested at once unless it is empty.
void TFormEditSqlProc::FormShow()
{
    if (FRezim == TRezim::Procedura) {
        Memo()->setReadOnly(!FNacteno);
        FActUlozit->setEnabled(false);
        FActPrelozit->setEnabled(false);
    } else {
        Memo()->setReadOnly(false);
        FActUlozit->setEnabled(false);
        FActPrelozit->setEnabled(!Text().isEmpty());
    }
    if (FRadek > 0)
        UkazRadek();
    // Comes last, so that the preparation above is not taken for a user's change.
    FZobrazeno = true;
}

void TFormEditSqlProc::UkazRadek()
{
    FStatus->show();
    const QTextBlock blok = Memo()->document()->findBlockByNumber(FRadek - 1);
    if (blok.isValid()) {
        QTextCursor kurzor(blok);
        kurzor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // At most the first 300 characters of a long line are selected.
        if (kurzor.position() - blok.position() > 300)
            kurzor.setPosition(blok.position() + 300, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(kurzor);
        // The line stands 16 lines below the top.
        Memo()->verticalScrollBar()->setValue(std::max(0, FRadek - 16));
    }
    ObnovPozici();
}

void TFormEditSqlProc::ObnovPozici()
{
    const QTextCursor kurzor = Memo()->textCursor();
    const int radek = kurzor.blockNumber();
    // The column is that of the selection's start, so a line selected by UkazRadek reports column
    // 1 although the caret is at its end. When the selection began on an earlier line the
    // difference is negative and is shown as column 1.
    const int sloupec = std::min(kurzor.position(), kurzor.anchor()) - kurzor.block().position();
    FStatus->showMessage(QStringLiteral("Řádek %1, sloupec %2").arg(radek + 1).arg(std::max(0, sloupec) + 1));
}

bool TFormEditSqlProc::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The status bar is visible only after opening at a line. Releases are watched because the
    // caret has moved by then; the event itself is passed on.
    if (FStatus->isVisible() && (udalost->type() == QEvent::KeyRelease || udalost->type() == QEvent::MouseButtonRelease))
        ObnovPozici();
    return TFormEditorTextu::eventFilter(objekt, udalost);
}

// A statement is not stored anywhere: it counts as taken, and the caller reads it with DejPrikaz.
// In both modes success disables the save action, which marks the text as saved.
bool TFormEditSqlProc::Uloz()
{
    if (FRezim == TRezim::Procedura) {
        // A text the server refuses (it does not compile, or the user may
        // not change the branch) stays in the editor, still unsaved.
        try {
            UlozTextProcedury(FSpojeni, FJmeno, Text());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TFormEditSqlProc.ActUlozitExecute"));
            return false;
        }
    }
    FActUlozit->setEnabled(false);
    return true;
}

void TFormEditSqlProc::ActUlozitExecute()
{
    if (Interakce().MessageDlg(QStringLiteral("Opravdu uložit do databáze?"), TMsgDlgType::mtConfirmation,
                               mbYes | mbNo)
        != mrYes)
        return;
    // Taking a statement ends the dialog with mrOk, while a stored procedure stays open for
    // further work.
    if (Uloz() && FRezim == TRezim::Prikaz)
        TFormEditorTextu::done(mrOk);
}

void TFormEditSqlProc::ActPrelozitExecute()
{
    // The server's error is shown by the check itself; nothing else rises.
    try {
        // The memo holds the procedure without the leading CREATE, so it is added for the check; a
        // statement is checked as typed.
        const QString text = FRezim == TRezim::Procedura ? QStringLiteral("CREATE ") + Text() : Text();
        if (FSpojeni.OverSyntaxiSQL(text, true))
            Interakce().ShowMessage(QStringLiteral("OK - no problem"));
    } catch (const std::exception&) {
    }
}

// Yes saves and turns the result into mrOk even if the window was being cancelled, No closes with
// the result given, and other answers keep the window open. A failed save keeps it open too.
void TFormEditSqlProc::done(int vysledek)
{
    if (FActUlozit->isEnabled()) {
        const QString otazka = FRezim == TRezim::Procedura
            ? QStringLiteral("Kód SQL procedury byl změněn, chcete změny uložit?")
            : QStringLiteral("SQL příkaz byl změněn, chcete změny uložit?");
        switch (Interakce().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
        case mrYes:
            if (!Uloz())
                return;
            vysledek = mrOk;
            break;
        case mrNo:
            break;
        default:
            return;
        }
    }
    TFormEditorTextu::done(vysledek);
}

// For an unknown name SetProcName raises before Spust, so no window appears and the exception
// reaches the caller.
void OtevriProceduru(QWidget* owner, TKSQLConnection& spojeni, const QString& jmeno, int radek)
{
    if (jmeno.isEmpty())
        return;
    TFormEditSqlProc editor(owner, spojeni);
    editor.SetProcName(jmeno);
    editor.SetRadek(radek);
    editor.Spust();
}
