/*
 * Builds the gallery page of a sale price list and the dialog that puts a product into it. Page
 * and dialog each look up the basic sale list through the same helper, so they work over one list.
 * The entry function only hands the builder and the dialog over; the database is not touched until
 * the gallery calls them.
 */
#include "GalleryCenikProdPage.h"

#include "TGalerie.h"
#include "app/stock/FramCenikProdejPredpisy.h"
#include "app/stock/FrmVlozProduktDoCenProdej.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/forms/KModalRunner.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString ZakladniProdejniCenik()
{
    // A global info of another type, or none, makes the cast null and the ID empty, which the page
    // tests before it loads the list.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob ? glob->IdZaklProdCenik : QString();
}

QWidget* VytvorStrankuProdejnihoCeniku(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* rozvrh = new QVBoxLayout(stranka);
    const QString id = ZakladniProdejniCenik();
    if (id.isEmpty()) {
        rozvrh->addWidget(new QLabel(QStringLiteral("Větev nemá základní prodejní ceník."), stranka));
        return stranka;
    }
    TKDatObjekt cenik;
    cenik.Stabilizuj(id, QString(), false);
    rozvrh->addWidget(new QLabel(QStringLiteral("Předpisy prodejního ceníku \"%1\"").arg(cenik.Nazev()), stranka));
    auto* ramec = new TFrameCenikProdejPredpisy(stranka);
    // The stretch of 1 gives the frame the spare height; the title above keeps its own.
    rozvrh->addWidget(ramec, 1);
    ramec->SetCenik(&cenik);
    return stranka;
}

// The first demo product planned at a price, into the basic list.
void DialogVlozeniDoProdejniho(TGalerie& g)
{
    TKSQLConnection& session = g.Session();
    TKDatObjekt cenik;
    cenik.Stabilizuj(ZakladniProdejniCenik(), QString(), false);
    // min picks one product regardless of row order, and BigInt2Str makes its ID the text that
    // Stabilizuj is called with.
    const QString produkt = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_PRODU)) from TPRODU where CENA_PREDP_NAK_PRODU > 0)"));
    TKDatObjekt objekt;
    objekt.Stabilizuj(produkt, QString(), false);
    TFormVlozProduktDoCenProdej dialog;
    dialog.SetCenik(&cenik);
    dialog.SetProdukt(&objekt);
    dialog.resize(720, 300);
    TKModalRunner::Current().Spust(dialog);
}

} // namespace

TStrankaGalerie StrankaCenikuProd()
{
    return {QStringLiteral("prodejni-cenik"),
            QStringLiteral("Prodejní ceník"),
            VytvorStrankuProdejnihoCeniku,
            {{QStringLiteral("vlozeni"), QStringLiteral("Vložení produktu do ceníku prodejního…"), DialogVlozeniDoProdejniho}}};
}
