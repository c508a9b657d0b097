#include "app/documents/TRowSideFrame.h"

#include <QHBoxLayout>
#include <QPushButton>

TRowSideFrame::TRowSideFrame(QWidget* parent) : QFrame(parent)
{
    FBtnPredchozi = new QPushButton(QStringLiteral("<"), this);
    FBtnDalsi = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* tlacitko : {FBtnPredchozi, FBtnDalsi})
        tlacitko->setFixedWidth(28);
    connect(FBtnPredchozi, &QPushButton::clicked, this, [this] {
        if (OnGoPrevRec)
            OnGoPrevRec(this);
    });
    connect(FBtnDalsi, &QPushButton::clicked, this, [this] {
        if (OnGoNextRec)
            OnGoNextRec(this);
    });
}

void TRowSideFrame::SetIdDokov(const QString& idDokov)
{
    if (idDokov != FIdDokov) {
        FIdDokov = idDokov;
        NactiRadek();
    }
    PoNastaveniRadku();
}

void TRowSideFrame::PridejTlacitka(QHBoxLayout* kam)
{
    kam->addWidget(FBtnPredchozi);
    kam->addWidget(FBtnDalsi);
}
