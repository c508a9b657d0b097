/*
 * Puts the analytic account's frame into a dialog. Uložit ends with mrOk only once the frame's
 * Uloz succeeds, Storno drops the edit before closing, and Edituj fills the frame, runs the dialog
 * and returns whether it ended with mrOk.
 */
#include "app/accounting/FrmUcetAnal.h"

#include "app/accounting/FramUcetAnal.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TFormUcetAnal::TFormUcetAnal(QWidget* owner) : TKForm(owner), FFrame(new TFrameUcetAnal(this))
{
    setObjectName(QStringLiteral("FormUcetAnal"));
    setWindowTitle(QStringLiteral("Analytický účet"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FFrame);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ulozit = tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::AcceptRole);
    ulozit->setObjectName(QStringLiteral("BtnUlozit"));
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnCancel"));
    rozvrh->addWidget(tlacitka);
    connect(ulozit, &QPushButton::clicked, this, [this] {
        if (FFrame->Uloz())
            done(mrOk);
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] {
        FFrame->Zrus();
        done(mrCancel);
    });
    resize(520, 260);
}

bool TFormUcetAnal::Edituj(const QString& ucet, int idiUcObd)
{
    FFrame->SetObdobi(idiUcObd);
    // The synthetic account is the first three characters: 321001 gives 321.
    FFrame->SetSyntetickyUcet(ucet.left(3));
    FFrame->SetUcet(ucet);
    FFrame->Edituj();
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

bool TFormUcetAnal::CloseQuery()
{
    // Short-circuit: the base class is asked only after the frame reports its data as stored.
    return FFrame->DataUlozena() && TKForm::CloseQuery();
}
