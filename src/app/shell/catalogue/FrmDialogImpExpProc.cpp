/*
 * Lets the user pick one procedure from a list and returns its code. Rows of the list and entries
 * of FProcedury share their index, which is how a selected name leads to its code. The caller
 * fills the list first, may then preselect an entry, and finally runs Execute and reads
 * GetProcName.
 */
#include "app/shell/catalogue/FrmDialogImpExpProc.h"

#include "visual/forms/KModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogImpExpProc::TFormDialogImpExpProc(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogImpExpProc"));
    setMinimumSize(380, 260);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("Procedura banky:"), this));
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("LbProcedury"));
    hlavni->addWidget(FSeznam, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FOk->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    connect(FSeznam, &QListWidget::currentRowChanged, this, [this] { NastavOk(); });
    connect(FSeznam, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
    connect(FOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetDruh(Export);
    NastavOk();
}

void TFormDialogImpExpProc::SetDruh(int druh)
{
    // Values other than Import give the export title.
    setWindowTitle(druh == Import ? QStringLiteral("Volba procedury importu") : QStringLiteral("Volba procedury exportu"));
}

void TFormDialogImpExpProc::SetProcedury(const std::vector<TKKodNazev>& procedury)
{
    FProcedury = procedury;
    FSeznam->clear();
    for (const TKKodNazev& p : FProcedury)
        FSeznam->addItem(p.Nazev);
    // Refilling drops the selection, so OK is disabled again until a row is chosen.
    NastavOk();
}

// Has to follow SetProcedury, which clears the selection. Case is ignored, so "abc" finds "ABC";
// an unknown code leaves the selection as it was.
void TFormDialogImpExpProc::SetVychoziProcedura(const QString& procedura)
{
    for (std::size_t i = 0; i < FProcedury.size(); ++i)
        if (FProcedury[i].Kod.compare(procedura, Qt::CaseInsensitive) == 0)
            FSeznam->setCurrentRow(int(i));
}

// An entry with an empty code counts as no choice: the result is false even after OK.
bool TFormDialogImpExpProc::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk && !GetProcName().isEmpty();
}

QString TFormDialogImpExpProc::GetProcName() const
{
    const int radek = FSeznam->currentRow();
    // The bounds check gives an empty string when nothing is selected, as currentRow is then -1.
    return radek >= 0 && radek < int(FProcedury.size()) ? FProcedury[std::size_t(radek)].Kod : QString();
}

void TFormDialogImpExpProc::NastavOk()
{
    FOk->setEnabled(FSeznam->currentRow() >= 0);
}
