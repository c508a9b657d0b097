/*
 * Edits a named filter as rows of conditions, with the memo holding the same filter as text.
 * Showing the window turns the memo's lines into rows; opening the text tab or confirming turns
 * the rows back into text. The name, the text, the mode and the query data therefore have to be
 * set before the window is shown. In parameter mode the rows are locked except for the "?" values,
 * which are checked before the window may close with OK.
 */
#include "visual/filters/TFormFilterEditace.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "visual/filters/TKUserFilter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// FUserFilter is built on FNavrhar, so FNavrhar must stay declared before it in the class.
// FNavrhar and FMemo start without a parent; the scroll area and the tab widget take them over
// below.
TFormFilterEditace::TFormFilterEditace(QWidget* parent)
    : QDialog(parent), FEditNazev(new QLineEdit(this)), FOk(new QPushButton(QStringLiteral("OK"), this)),
      FNavrh(new QCheckBox(QStringLiteral("Návrhový režim"), this)), FPageCtr(new QTabWidget(this)),
      FNavrhar(new QWidget), FMemo(new QPlainTextEdit), FUserFilter(new TKUserFilter(FNavrhar))
{
    setWindowTitle(QStringLiteral("Editace filtru"));
    resize(620, 460);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Název filtru"), this));
    horni->addWidget(FEditNazev, 1);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    horni->addWidget(FOk);
    horni->addWidget(storno);
    FNavrh->setChecked(true);
    horni->addWidget(FNavrh);
    auto* posuv = new QScrollArea;
    posuv->setWidget(FNavrhar);
    posuv->setWidgetResizable(true);
    FNavrhar->setMinimumSize(590, 60);
    FPageCtr->addTab(posuv, QStringLiteral("Interaktivní návrh"));
    FPageCtr->addTab(FMemo, QStringLiteral("Textová podoba"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(FPageCtr, 1);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &TFormFilterEditace::BitBtn1Click);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(FPageCtr, &QTabWidget::currentChanged, this, &TFormFilterEditace::PageCtrChange);
    // The window's least size is known before it first shows.
    layout->activate();
}

TDataSet* TFormFilterEditace::QueryData() const
{
    return FUserFilter->QueryData();
}

void TFormFilterEditace::SetQueryData(TDataSet* value)
{
    FUserFilter->SetQueryData(value);
}

void TFormFilterEditace::setVisible(bool visible)
{
    // The rows are laid out before the window shows, so that its size
    // settles once.
    if (visible && !isVisible())
        NactiRadky();
    QDialog::setVisible(visible);
}

void TFormFilterEditace::NactiRadky()
{
    FEditNazev->setText(FFilterName);
    // Empty lines are dropped, so "a", "", "b" on three lines load as two.
    FUserFilter->NactiText(FMemo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    if (!FRezimParam)
        return;
    for (QWidget* w : {static_cast<QWidget*>(FEditNazev), static_cast<QWidget*>(FNavrh), static_cast<QWidget*>(FMemo)})
        w->setEnabled(false);
    bool prvni = true;
    for (const TKUserFilter::TRadek& r : FUserFilter->Radky()) {
        r.Pole->setEnabled(false);
        r.Operator->setEnabled(false);
        r.Relace->setEnabled(false);
        // The enabled state set here is what OverOdpovedi later goes by to find the values it has
        // to check.
        const bool otaznik = r.Hodnota->text() == TKUserFilterText::Otaznik();
        r.Hodnota->setEnabled(otaznik);
        // Only the first "?" gets the focus, with its text selected so that typing replaces it.
        if (otaznik && prvni) {
            r.Hodnota->setFocus();
            r.Hodnota->selectAll();
            prvni = false;
        }
    }
}

// Writes the memo only when no row has an error. Otherwise the errors are shown together, one per
// line, the memo keeps its earlier text and the result is false.
bool TFormFilterEditace::ZapisRadky()
{
    QStringList chyby;
    const QStringList radky = FUserFilter->VytvorText(&chyby);
    if (!chyby.isEmpty()) {
        ZobrazVarovani(chyby.join(QLatin1Char('\n')));
        return false;
    }
    FMemo->setPlainText(radky.join(QLatin1Char('\n')));
    return true;
}

void TFormFilterEditace::PageCtrChange(int index)
{
    if (FPageCtr->widget(index) == FMemo)
        ZapisRadky();
}

// Stops at the first value that does not fit, tells why and puts the focus there.
bool TFormFilterEditace::OverOdpovedi()
{
    for (const TKUserFilter::TRadek& r : FUserFilter->Radky()) {
        if (!r.Hodnota->isEnabled())
            continue;
        const TKUserFilterText text([this](const QString& n) { return FUserFilter->TypPole(n); });
        QString sql;
        QString chyba;
        // The text is trimmed first, so " ? " also counts as not filled in.
        const bool vyplneno = r.Hodnota->text().trimmed() != TKUserFilterText::Otaznik();
        // The conversion is only a trial: the SQL text is dropped, and the error is what matters
        // here.
        if (!vyplneno || !text.HodnotaSQL(r.Pole->Typ, r.Hodnota->text(), sql, &chyba)) {
            ZobrazVarovani(vyplneno ? chyba : QStringLiteral("Vyplňte hodnotu místo \"?\"."));
            r.Hodnota->setFocus();
            return false;
        }
    }
    return true;
}

void TFormFilterEditace::BitBtn1Click()
{
    done(mrOk);
}

void TFormFilterEditace::done(int vysledek)
{
    // Whatever confirms the window writes the rows and the name; a value
    // that does not fit keeps it open.
    if (vysledek == mrOk) {
        // The answers are checked before the rows are written, so a refused answer leaves the memo
        // as it was. Returning without the base call keeps the window open.
        if ((FRezimParam && !OverOdpovedi()) || !ZapisRadky())
            return;
        // Taken over last, so a refused OK does not change the name that FilterName returns.
        FFilterName = FEditNazev->text();
    }
    QDialog::done(vysledek);
}
