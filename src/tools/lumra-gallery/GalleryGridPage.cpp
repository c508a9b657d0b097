#include "GalleryGridPage.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKFolderNamePanel.h"

#include <QHeaderView>
#include <QVBoxLayout>

QWidget* StrankaMrizka(TKSQLConnection& session)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // The page owns the list and its source; they go with it.
    auto* vlastnik = new TComponent;
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&session);
    seznam->SetKodTridy(QStringLiteral("OBSUOR"));
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam->SetOrdered(true);
    auto* zdroj = new TDataSource(vlastnik);
    zdroj->SetDataSet(seznam);
    auto* panel = new TKFolderNamePanel(stranka);
    auto* grid = new TKDBGrid(stranka);
    grid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    // The object images and the sort marker of the ordered column come
    // from the icon library beside the program.
    auto* ikony = new TKTBImageList(QSize(16, 16));
    ikony->SetIconDllName(CestaKnihovnyIkon());
    ikony->SetIconCount(256);
    ikony->SetAktivni(true);
    grid->SetImages(ikony);
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj, ikony] {
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
        delete ikony;
    });
    seznam->Open();
    panel->SetDataSource(zdroj);
    grid->SetDataSource(zdroj);
    // The first letter of the first name typed ahead: the title shows the
    // typed text beside the sort marker, and the list what begins with it.
    if (const QString pismeno = seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString().left(1);
        !pismeno.isEmpty()) {
        grid->ZpracujZnak(pismeno.at(0));
        grid->NastavNazevZacina();
    }
    grid->verticalHeader()->hide();
    grid->resizeColumnsToContents();
    sloupec->addWidget(panel);
    sloupec->addWidget(grid, 1);
    return stranka;
}
