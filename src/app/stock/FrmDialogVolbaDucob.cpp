/*
 * Builds a modal dialog that shows an information text above a combo of part accounting periods
 * and hands the chosen one back as a number. A caller sets the text and the preselected period,
 * runs Execute, and reads DejIdiDucob once it returns true. The combo alone holds the choice; the
 * form keeps no copy of it.
 */
#include "app/stock/FrmDialogVolbaDucob.h"

#include "nonvisual/model/TKSeznamObdobi.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/forms/KModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogVolbaDucob::TFormDialogVolbaDucob(QWidget* owner)
    : TKForm(owner), FText(new QLabel(this)), FCombo(new TKComboDilciObdobi(this)),
      FOK(new QPushButton(QStringLiteral("OK"), this)), FStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogVolbaDucob"));
    setWindowTitle(QStringLiteral("Volba dílčího úč. období"));
    setWhatsThis(QStringLiteral("FrameInventuraSkladu_H#ZAHAJENI"));
    SetPosition(TPosition::poOwnerFormCenter);
    FText->setObjectName(QStringLiteral("LbText"));
    FText->setAlignment(Qt::AlignCenter);
    FText->setWordWrap(true);
    // The label paints its palette's Window colour only with the background fill switched on;
    // without this the colour set below would not show.
    FText->setAutoFillBackground(true);
    FText->setMargin(8);
    QPalette paleta = FText->palette();
    paleta.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
    FText->setPalette(paleta);
    FCombo->setObjectName(QStringLiteral("ComboDucob"));
    FCombo->SetRozsahObdobi(r_DveObdobi);
    FCombo->SetDfltObdobi(cdo_Posledni);
    FCombo->NaplnData();
    FOK->setObjectName(QStringLiteral("BtnOK"));
    FOK->setDefault(true);
    FStorno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(FStorno);
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* radek = new QHBoxLayout;
    auto* popis = new QLabel(QStringLiteral("Dílčí úč.období"), this);
    popis->setBuddy(FCombo);
    radek->addWidget(popis);
    radek->addWidget(FCombo, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(FStorno);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(FText, 1);
    hlavni->addLayout(radek);
    hlavni->addLayout(tlacitka);
}

TFormDialogVolbaDucob::~TFormDialogVolbaDucob() = default;

// Works on a copy and turns each CR LF pair into a single line feed, so a text of two lines parted
// by CR LF shows as two lines with no stray carriage return. Lone line feeds pass unchanged.
void TFormDialogVolbaDucob::SetText(const QString& text)
{
    FText->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFormDialogVolbaDucob::NastavIdiDucob(int idi)
{
    FCombo->SetObdobi(idi);
}

// A null from the combo, meaning that no period is chosen, becomes 0, so a caller has to test for
// 0 before using the number.
int TFormDialogVolbaDucob::DejIdiDucob() const
{
    const TKDilciUcObdobi* obdobi = FCombo->GetObdobi();
    return obdobi ? obdobi->Idi : 0;
}

bool TFormDialogVolbaDucob::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}
