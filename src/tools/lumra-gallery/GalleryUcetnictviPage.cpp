#include "GalleryUcetnictviPage.h"

#include "TGalerie.h"
#include "app/accounting/FramDokladPU.h"
#include "app/accounting/FramSouvztaznosti.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "visual/trees/TKDBTreeView.h"

#include <QHBoxLayout>
#include <QTreeWidgetItem>

namespace {

QString PosledniFakturaVydana(TGalerie& g)
{
    return g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(max(ID_DOKLA_DOKPU)) FROM TDOKPU, TOBJCT WHERE ID_OBJCT = "
                       "ID_DOKLA_DOKPU AND TRIDA_OBJCT = :<Trida)"),
        QString(), {SQLArgText(QStringLiteral("Trida"), QStringLiteral("OBDODDPR"))});
}

QWidget* VytvorUcetnictvi(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozvrh = new QHBoxLayout(stranka);
    // The invoice's query lives as long as the page.
    auto* faktura = new TKWQueryTridaDokla();
    QObject::connect(stranka, &QObject::destroyed, [faktura] { delete faktura; });
    faktura->SetConnection(&g.Session());
    faktura->SetKodTridy(QStringLiteral("OBDODDPR"));
    faktura->SetCommandText(
        QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
    faktura->SetIdObjektu(PosledniFakturaVydana(g));
    faktura->Open();
    auto* predkontace = new TFrameDokladPU(stranka);
    predkontace->Pripojit(faktura, QStringLiteral("Nová předkontace"));
    predkontace->Otevri();
    rozvrh->addWidget(predkontace, 1);
    auto* souvztaznosti = new TFrameSouvztaznosti(stranka);
    souvztaznosti->Pripojit(0, true);
    souvztaznosti->SetKodTridy(QStringLiteral("OBDODDPR"));
    souvztaznosti->Strom()->expandAll();
    rozvrh->addWidget(souvztaznosti, 1);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaUcetnictvi()
{
    return {QStringLiteral("ucetnictvi"), QStringLiteral("Účetnictví"), VytvorUcetnictvi, {}};
}
