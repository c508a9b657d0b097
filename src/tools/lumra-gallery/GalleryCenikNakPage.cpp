/*
 * Shows the products of a purchase price list and offers two dialogs, one for inserting a product
 * and one for defining an external list. The page and the insert dialog find their price list
 * through the same function, so they work on the same one as long as the data does not change
 * between the two lookups. The external list dialog needs no data from the gallery and is filled
 * in by calling its actions directly.
 */
#include "GalleryCenikNakPage.h"

#include "TGalerie.h"
#include "app/stock/FramCenikNakupProdukty.h"
#include "app/stock/FrmDialogNovyExtCenik.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/KModalRunner.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Runs the query supplied by KCenikNak and returns the id as text. Zero or a negative number
// becomes an empty string, which the page takes to mean that there is no list to show.
QString PrvniCenik(TKSQLConnection& session)
{
    const TKDotaz prvni = KCenikNak::DotazPrvniSPolozkami();
    const qint64 id = session.DejSQLInt64(prvni.Sql, 0, prvni.Args);
    return id > 0 ? QString::number(id) : QString();
}

QWidget* VytvorStrankuCeniku(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozvrh = new QVBoxLayout(stranka);
    const QString id = PrvniCenik(g.Session());
    if (id.isEmpty()) {
        rozvrh->addWidget(new QLabel(QStringLiteral("Ve větvi není nákupní ceník s produkty."), stranka));
        return stranka;
    }
    TKDatObjekt cenik;
    // The object has to be loaded before its name is used in the heading below.
    cenik.Stabilizuj(id, QString(), false);
    rozvrh->addWidget(new QLabel(QStringLiteral("Produkty nákupního ceníku \"%1\" s aktuální cenou").arg(cenik.Nazev()),
                                 stranka));
    auto* ramec = new TFrameCenikNakupProdukty(stranka);
    rozvrh->addWidget(ramec, 1);
    ramec->SetCenik(&cenik);
    return stranka;
}

// The first demo product that the list does not hold yet, with its
// proposed prices and the supplier's data.
void DialogVlozeni(TGalerie& g)
{
    TKSQLConnection& session = g.Session();
    const QString id = PrvniCenik(session);
    TKDatObjekt cenik;
    cenik.Stabilizuj(id, QString(), false);
    // Takes the product with the lowest id that has an expected purchase price above zero and no
    // row in TCNNOB for this list. A product held only by another list still qualifies, because
    // the subquery compares the list's id as well.
    const QString produkt = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(min(ID_PRODU)) from TPRODU where CENA_PREDP_NAK_PRODU > 0 and not "
                       "exists (SELECT * from TCNNOB where ID_PRODU_CNNOB = ID_PRODU and ID_CNNAK_CNNOB = :<IdCeniku))"),
        QString(), {SQLArgId(QStringLiteral("IdCeniku"), id)});
    TKDatObjekt objekt;
    objekt.Stabilizuj(produkt, QString(), false);
    TFormVlozProduktDoCenNakup dialog;
    // The list and the product are both set before the dialog is run. They are local objects
    // declared before the dialog, so they outlive it.
    dialog.SetCenik(&cenik);
    dialog.SetProdukt(&objekt);
    dialog.resize(820, 430);
    TKModalRunner::Current().Spust(dialog);
}

// The definition of an external supplier list, one column of the user's
// added to the fixed ones.
void DialogExtCeniku(TGalerie&)
{
    TFormDialogNovyExtCenik dialog;
    dialog.SetKodCeniku(QStringLiteral("BETA"));
    // The insert and save actions are called in the order a user would take them, so the dialog
    // opens with the column already added.
    dialog.ActFieldsInsExecute();
    dialog.ActFieldsSaveExecute();
    TKModalRunner::Current().Spust(dialog);
}

} // namespace

TStrankaGalerie StrankaCenikuNak()
{
    // The keys nakupni-cenik, vlozeni and externi identify the page and its dialogs, while the
    // texts beside them are the captions.
    return {QStringLiteral("nakupni-cenik"),
            QStringLiteral("Nákupní ceník"),
            VytvorStrankuCeniku,
            {{QStringLiteral("vlozeni"), QStringLiteral("Vložení produktu do ceníku nákupního…"), DialogVlozeni},
             {QStringLiteral("externi"), QStringLiteral("Založení nového externího ceníku…"), DialogExtCeniku}}};
}
