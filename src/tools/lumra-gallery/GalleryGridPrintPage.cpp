#include "GalleryGridPrintPage.h"

#include "TGalerie.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "visual/dialogs/FrmExportOpisem.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmPrintGridDialog.h"

#include <QVBoxLayout>

namespace {

// The received invoices, by class and name: the class may group the print.
TKWQuerySezDO* OtevriFaktury(TGalerie& g, TComponent* vlastnik)
{
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&g.Session());
    seznam->SetKodTridy(QStringLiteral("OBDODD"));
    seznam->SetOrder(QStringLiteral("TRIDA_OBJCT, NAZEV_OBJCT"));
    seznam->SetOrdered(true);
    seznam->Open();
    return seznam;
}

QWidget* VytvorStrankuTiskuMrizky(TGalerie& g, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* vlastnik = new TComponent;
    auto* zdroj = new TDataSource(vlastnik);
    zdroj->SetDataSet(OtevriFaktury(g, vlastnik));
    auto* grid = new TKDBGrid(stranka);
    grid->SetDataSource(zdroj);
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj] {
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
    });
    sloupec->addWidget(grid, 1);
    PridejTlacitkaDialogu(g, stranka, sloupec, dialogy);
    return stranka;
}

void DialogVolbaTisku(TGalerie& g)
{
    TComponent vlastnik;
    TKPrintGridDialog volba(nullptr);
    volba.QueSeznam = OtevriFaktury(g, &vlastnik);
    volba.Execute();
}

void DialogExport(TGalerie& g)
{
    TComponent vlastnik;
    TFormExportOpisem okno;
    okno.SetDataSet(OtevriFaktury(g, &vlastnik));
    TKModalRunner::Current().Spust(okno);
}

const std::vector<TStrankaGalerie::TDialog>& DialogyTiskuMrizky()
{
    static const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("volba-tisku"), QStringLiteral("Tisk tabulky…"), DialogVolbaTisku},
        {QStringLiteral("export-tabulky"), QStringLiteral("Export tabulky…"), DialogExport}};
    return dialogy;
}

} // namespace

TStrankaGalerie StrankaTiskuMrizky()
{
    return {QStringLiteral("tisk-mrizky"), QStringLiteral("Tisk a export tabulky"),
        [](TGalerie& g) { return VytvorStrankuTiskuMrizky(g, DialogyTiskuMrizky()); }, DialogyTiskuMrizky()};
}
