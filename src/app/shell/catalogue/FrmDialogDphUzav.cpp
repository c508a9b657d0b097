#include "app/shell/catalogue/FrmDialogDphUzav.h"

#include "platform/UserInteraction.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogDphUzav::TFormDialogDphUzav(QWidget* owner)
    : TKForm(owner)
    , FLbObdobi(new QLabel)
    , FLbDic(new QLabel)
    , FChBoxVytisteno(new QCheckBox(QStringLiteral("Výkaz byl vytištěn")))
    , FLbDotaz(new QLabel)
    , FBtnAno(new QPushButton(QStringLiteral("Ano")))
    , FBtnNe(new QPushButton(QStringLiteral("Ne")))
{
    setObjectName(QStringLiteral("FormDialogDphUzav"));
    setWindowTitle(QStringLiteral("Uzavření období DPH"));
    setMinimumWidth(340);
    // The flag reports the print; the user does not change it here.
    FChBoxVytisteno->setEnabled(false);
    FLbDotaz->setWordWrap(true);
    auto* udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Období DPH:"), FLbObdobi);
    udaje->addRow(QStringLiteral("DIČ:"), FLbDic);
    udaje->addRow(QString(), FChBoxVytisteno);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnAno);
    tlacitka->addWidget(FBtnNe);
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: what the window shows must not
    // change its own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(udaje);
    layout->addWidget(FLbDotaz);
    layout->addLayout(tlacitka);
    SetCancelButton(FBtnNe);
    connect(FBtnAno, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(FBtnNe, &QPushButton::clicked, this, [this] { SetModalResult(mrNo); });
    Loaded();
}

void TFormDialogDphUzav::Nastav(int obdobi, const QString& nazevObdobi, const QString& dic, bool vytisteno)
{
    FLbObdobi->setText(nazevObdobi.isEmpty() ? QString::number(obdobi)
                                             : QStringLiteral("%1 (%2)").arg(nazevObdobi).arg(obdobi));
    FLbDic->setText(dic);
    FChBoxVytisteno->setChecked(vytisteno);
    // An unprinted return is closed only on purpose: "Ne" is the default then.
    FLbDotaz->setText(vytisteno ? QStringLiteral("Má se období DPH uzavřít?")
                                : QStringLiteral("Výkaz nebyl vytištěn. Má se přesto období DPH uzavřít?"));
    (vytisteno ? FBtnAno : FBtnNe)->setDefault(true);
    (vytisteno ? FBtnAno : FBtnNe)->setFocus();
    adjustSize();
}
