/*
 * Shows timed log lines in a read-only memo that appears by itself when a line comes in.
 * PridejRadek takes the current time, lets Propustit compare the elapsed time with the limit typed
 * by the user, and appends what FormatujRadek makes of the line. The OK button only hides the
 * window, so the text stays until it is cleared; it can also be saved to a file or divided by a
 * separator.
 */
#include "app/shell/start/FrmLogAppl.h"

#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEdit.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

constexpr double SekundDne = 86400.0;

} // namespace

TFormLogAppl::TFormLogAppl(QWidget* owner) : TKForm(owner, k_mpsHiWiPos)
{
    setWindowTitle(QStringLiteral("Logování"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    FMemoLog = new QPlainTextEdit(this);
    FMemoLog->setObjectName(QStringLiteral("MemoLog"));
    FMemoLog->setReadOnly(true);
    FMemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemoLog->setFrameShape(QFrame::Panel);
    sloupec->addWidget(FMemoLog, 1);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("TimeLimit [sec]"), this));
    FKEditTimeLimit = new TKEdit(this);
    FKEditTimeLimit->setObjectName(QStringLiteral("KEditTimeLimit"));
    FKEditTimeLimit->SetUserDataType(k_uFixed);
    FKEditTimeLimit->setText(QStringLiteral("20000"));
    radek->addWidget(FKEditTimeLimit);
    radek->addStretch(1);
    // The pointer is returned so that OK can be made the default button; autoDefault is off so
    // that no other focused button takes Enter from it.
    const auto tlacitko = [&](const QString& text, const QString& jmeno, void (TFormLogAppl::*akce)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(jmeno);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, akce);
        radek->addWidget(b);
        return b;
    };
    tlacitko(QStringLiteral("OK"), QStringLiteral("BtnClose"), &TFormLogAppl::BtnCloseClick)->setDefault(true);
    tlacitko(QStringLiteral("Uložit"), QStringLiteral("BtnUlozit"), &TFormLogAppl::BtnUlozitClick);
    tlacitko(QStringLiteral("Vyčistit"), QStringLiteral("BtnClear"), &TFormLogAppl::BtnClearClick);
    tlacitko(QStringLiteral("Oddělovač"), QStringLiteral("BtnOddelovac"), &TFormLogAppl::BtnOddelovacClick);
    sloupec->addLayout(radek);
    resize(640, 360);
}

double TFormLogAppl::Limit() const
{
    // A decimal comma is accepted as well as a point. Text that is no number gives 0, which
    // Propustit treats as no limit.
    return FKEditTimeLimit->text().trimmed().replace(u',', u'.').toDouble();
}

bool TFormLogAppl::Propustit(double limit, TDateTime start, TDateTime ted)
{
    // Times count in days, so the limit is converted: 20000 seconds are about 0.23 of a day. With
    // a start of 0 the difference is the whole value of now, which exceeds any ordinary limit.
    return limit < 1 || ted - start > limit / SekundDne;
}

QString TFormLogAppl::FormatujRadek(const QString& text, TDateTime start, TDateTime ted)
{
    QString radek = FormatDateTime(QStringLiteral("dd.mm. hh:nn:ss.zzz"), ted);
    if (start > 0)
        radek += QStringLiteral(" [") + FormatDateTime(QStringLiteral("nn:ss.zzz"), ted - start) + QLatin1Char(']');
    return radek + QStringLiteral(": ") + text;
}

void TFormLogAppl::PridejRadek(const QString& text, TDateTime start)
{
    // One reading of the clock serves both the test and the text, so the time shown is the one
    // that was judged.
    const TDateTime ted = Now();
    if (!Propustit(Limit(), start, ted))
        return;
    if (isHidden())
        show();
    FMemoLog->appendPlainText(FormatujRadek(text, start, ted));
}

void TFormLogAppl::BtnCloseClick()
{
    hide();
}

void TFormLogAppl::BtnUlozitClick()
{
    QFileDialog dialog(this, QString(), QString(),
                       QStringLiteral("*.txt (textové soubory) (*.txt);;*.log (logovací soubory) (*.log);;"
                                      "*.* (všechny soubory) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("log"));
    dialog.selectNameFilter(QStringLiteral("*.log (logovací soubory) (*.log)"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    UlozDoSouboru(dialog.selectedFiles().constFirst());
}

bool TFormLogAppl::UlozDoSouboru(const QString& soubor) const
{
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // The temporary stream flushes into the file when it is destroyed at the end of this
    // statement, before f closes.
    QTextStream(&f) << FMemoLog->toPlainText() << '\n';
    return true;
}

void TFormLogAppl::BtnClearClick()
{
    FMemoLog->clear();
}

void TFormLogAppl::BtnOddelovacClick()
{
    FMemoLog->appendPlainText(QString(37, u'-'));
}

void TFormLogAppl::keyPressEvent(QKeyEvent* event)
{
    // Escape must not close the non-modal window.
    if (event->key() == Qt::Key_Escape) {
        // Only the result is recorded; the event ends here and does not reach QDialog, which would
        // reject the window.
        setResult(mrCancel);
        event->accept();
        return;
    }
    TKForm::keyPressEvent(event);
}
