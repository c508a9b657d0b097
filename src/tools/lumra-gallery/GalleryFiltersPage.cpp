#include "GalleryFiltersPage.h"

#include "TGalerie.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFrameFiltPanelDokum.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

QWidget* Stranka(TGalerie& g)
{
    RegistrujFramyFiltru();
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* dock = new TKXDock(stranka);
    sloupec->addWidget(dock);
    auto* radek = new QHBoxLayout;
    sloupec->addLayout(radek, 1);
    // The page owns the list and its source; they go with it.
    auto* vlastnik = new TComponent;
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&g.Session());
    seznam->SetKodTridy(QStringLiteral("OBSUOR"));
    auto* zdroj = new TDataSource(vlastnik);
    zdroj->SetDataSet(seznam);
    auto* panel = new TKPanelFiltry(stranka);
    panel->setFixedWidth(220);
    panel->SetDockStandard(dock);
    panel->SetQueData(seznam);
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    panel->SetAktivniSekce(kfsStandardni);
    auto* grid = new TKDBGrid(stranka);
    radek->addWidget(panel);
    radek->addWidget(grid, 1);
    // A document frame lends the dock its bar.
    auto* dokumenty = new TFrameFiltPanelDokum(stranka);
    dokumenty->hide();
    dokumenty->NastavDock(dock);
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj] {
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
    });
    seznam->Open();
    grid->SetDataSource(zdroj);
    grid->verticalHeader()->hide();
    grid->resizeColumnsToContents();
    return stranka;
}

} // namespace

TStrankaGalerie StrankaFiltru()
{
    return {QStringLiteral("filtry"), QStringLiteral("Filtry seznamu"), Stranka, {}};
}
