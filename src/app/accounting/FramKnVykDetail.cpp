#include "app/accounting/FramKnVykDetail.h"

#include "app/accounting/FramUcetAnal.h"
#include "app/accounting/FramUcetSynt.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void Obarvi(QWidget* w, const QColor& barva)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, barva.isValid() ? barva : w->parentWidget()->palette().color(QPalette::Button));
    w->setAutoFillBackground(true);
    w->setPalette(paleta);
}

} // namespace

TFrameKnVykDetail::TFrameKnVykDetail(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameKnVykDetail"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    FHorni = new QWidget(this);
    auto* horni = new QHBoxLayout(FHorni);
    FLbJmeno = new QLabel(FHorni);
    FLbJmeno->setObjectName(QStringLiteral("LbJmeno"));
    FLbTrida = new QLabel(FHorni);
    FLbTrida->setObjectName(QStringLiteral("LbTrida"));
    for (QLabel* l : {FLbJmeno, FLbTrida}) {
        QFont tucne = l->font();
        tucne.setBold(true);
        l->setFont(tucne);
        horni->addWidget(l);
    }
    horni->addStretch(1);
    sloupec->addWidget(FHorni);
    auto* radek = new QHBoxLayout;
    FSynt = new TFrameUcetSynt(this);
    FPanelRadek = new QWidget(this);
    FPanelRadek->setObjectName(QStringLiteral("PanelRadekVykazu"));
    FLbRadek = new QLabel(FPanelRadek);
    FLbRadek->setObjectName(QStringLiteral("LbRadekVykazu"));
    FLbRadek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(FPanelRadek))->addWidget(FLbRadek);
    FPanelRadek->setVisible(false);
    FAnal = new TFrameUcetAnal(this);
    // Shown only: the chart's window edits the accounts.
    for (QWidget* ucet : {static_cast<QWidget*>(FSynt), static_cast<QWidget*>(FAnal)})
        for (QToolBar* lista : ucet->findChildren<QToolBar*>())
            lista->setVisible(false);
    radek->addWidget(FSynt, 1);
    radek->addWidget(FPanelRadek, 1);
    radek->addWidget(FAnal, 1);
    sloupec->addLayout(radek, 1);
}

void TFrameKnVykDetail::ZobrazUcty(int obdobi, const QString& synt, const QString& anal)
{
    FAnal->SetObdobi(obdobi);
    FAnal->SetSyntetickyUcet(anal.left(3));
    FAnal->SetUcet(anal);
    FSynt->SetObdobi(obdobi);
    FSynt->SetUcet(synt);
}

void TFrameKnVykDetail::ZobrazKnihu(const QString& uzel, int obdobi, const QString& synt, const QString& anal)
{
    FLbJmeno->setText(QStringLiteral("Skupina účtů: "));
    FLbTrida->setText(uzel);
    FPanelRadek->setVisible(false);
    FSynt->setVisible(true);
    ZobrazUcty(obdobi, synt, anal);
}

void TFrameKnVykDetail::ZobrazVykaz(const QString& vykaz, const TRadek& radek, int obdobi, const QString& anal)
{
    FLbJmeno->setText(QStringLiteral("Název výkazu: "));
    FLbTrida->setText(vykaz);
    FSynt->setVisible(false);
    FPanelRadek->setVisible(true);
    FLbRadek->setText(QStringLiteral("Skupina: %1\nNázev: %2\nŘádek: %3\nVlna: %4%5")
                          .arg(radek.Skupina, radek.Nazev, radek.Radek, radek.Vlna,
                               radek.Otocit ? QStringLiteral("\nOtočit znaménko") : QString()));
    ZobrazUcty(obdobi, QString(), anal);
}

void TFrameKnVykDetail::Obnov(const QColor& barva, int panel)
{
    Obarvi(FHorni, panel == 1 ? barva : QColor());
    Obarvi(FSynt, panel == 2 ? barva : QColor());
    Obarvi(FPanelRadek, panel == 2 ? barva : QColor());
    Obarvi(FAnal, panel == 3 ? barva : QColor());
}

// The analytic account takes half of the width.
void TFrameKnVykDetail::resizeEvent(QResizeEvent* udalost)
{
    QFrame::resizeEvent(udalost);
    FAnal->setFixedWidth(std::max(0, udalost->size().width() / 2 - 8));
}
