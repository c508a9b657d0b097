/*
 * Collects a price list and a product for the embedded new-price frame and shows their names above
 * it. The two setters may run in either order: each keeps its own copy and then calls PredejFramu,
 * which does nothing until both copies have an id. The delivery purpose goes straight to the frame
 * and does not depend on that pair.
 */
#include "app/documents/FrmCenikProdejNovaCena.h"

#include "app/documents/FramCenikProdejNovaCena.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TFormCenikProdejNovaCena::TFormCenikProdejNovaCena(QWidget* owner) : TKForm(owner)
{
    setWindowTitle(QStringLiteral("Zadání nové prodejní ceny do ceníku"));
    SetPosition(TPosition::poOwnerFormCenter);
    auto* hlavni = new QVBoxLayout(this);
    auto* hlavicka = new QFormLayout;
    FLblProdukt = new QLabel(this);
    FLblCenik = new QLabel(this);
    hlavicka->addRow(QStringLiteral("Produkt"), FLblProdukt);
    hlavicka->addRow(QStringLiteral("Ceník"), FLblCenik);
    hlavni->addLayout(hlavicka);
    FFrame = new TFrameCenikProdejNovaCena(this);
    hlavni->addWidget(FFrame, 1);
    // Sized here, before the form makes its window: a window made already
    // would be told of every later size limit its layout sets.
    hlavni->setSizeConstraint(QLayout::SetNoConstraint);
    resize(620, 300);
}

TFormCenikProdejNovaCena::~TFormCenikProdejNovaCena() = default;

void TFormCenikProdejNovaCena::SetCenik(const TKDatObjekt* cenik)
{
    if (cenik)
        FCenik.Assign(cenik);
    else
        FCenik.Clear();
    FLblCenik->setText(FCenik.Nazev());
    PredejFramu();
}

void TFormCenikProdejNovaCena::SetProdukt(const TKDatObjekt* produkt)
{
    if (produkt)
        FProdukt.Assign(produkt);
    else
        FProdukt.Clear();
    FLblProdukt->setText(FProdukt.Nazev());
    PredejFramu();
}

// The purpose is trimmed first, so "NA " counts as "NA". The comparison is case-sensitive, and an
// empty or other code switches the editing off again.
void TFormCenikProdejNovaCena::SetUcelDodavky(const QString& ucel)
{
    const QString u = ucel.trimmed();
    FFrame->SetPredpNakEditovatelna(u == QLatin1String("NA") || u == QLatin1String("PZ") || u == QLatin1String("ES"));
}

void TFormCenikProdejNovaCena::PredejFramu()
{
    // While one id is empty the frame is not called at all. Once both are there, changing either
    // one hands over the pair again.
    if (FCenik.GetId().isEmpty() || FProdukt.GetId().isEmpty())
        return;
    FFrame->SetCenik(&FCenik);
    FFrame->SetProdukt(&FProdukt);
}
