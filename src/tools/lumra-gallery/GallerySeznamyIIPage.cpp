#include "GallerySeznamyIIPage.h"

#include "TGalerie.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KComboPocetAviz.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/grid/TKcxGroupPanel.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

QGroupBox* Skupina(const QString& titulek, QWidget* obsah)
{
    auto* ramecek = new QGroupBox(titulek);
    auto* sloupec = new QVBoxLayout(ramecek);
    sloupec->addWidget(obsah);
    return ramecek;
}

TKTBImageList* IkonyKnihovny()
{
    auto* ikony = new TKTBImageList(QSize(16, 16));
    ikony->SetIconDllName(CestaKnihovnyIkon());
    ikony->SetIconCount(256);
    ikony->SetAktivni(true);
    return ikony;
}

// The persons, their names shortened to a narrow column, sorted by name.
TKcxGrid* Osoby(TKSQLConnection& session, QWidget* stranka, TCustomImageList* ikony)
{
    auto* vlastnik = new TComponent;
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&session);
    seznam->SetKodTridy(QStringLiteral("OBSUOS"));
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam->SetOrdered(true);
    auto* zdroj = new TDataSource(vlastnik);
    zdroj->SetDataSet(seznam);
    auto* grid = new TKcxGrid(stranka);
    grid->SetImages(ikony);
    grid->SetImageFieldName(QStringLiteral("IMG_IND_OBJCT"));
    grid->SetAutoShortFields(QStringLiteral("NAZEV_OBJCT"));
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj] {
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
    });
    seznam->Open();
    grid->SetDataSource(zdroj);
    grid->verticalHeader()->hide();
    grid->resizeColumnsToContents();
    if (const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_OBJCT")); nazev >= 0)
        grid->setColumnWidth(nazev, 90);
    // Room for the object image and its overlays.
    if (const int obrazek = grid->ColumnByFieldName(QStringLiteral("IMG_IND_OBJCT")); obrazek >= 0)
        grid->setColumnWidth(obrazek, 40);
    return grid;
}

// The persons' grid under its group-by box.
QWidget* OsobySeskupenim(TKSQLConnection& session, QWidget* stranka, TCustomImageList* ikony)
{
    auto* panel = new QWidget(stranka);
    auto* sloupec = new QVBoxLayout(panel);
    sloupec->setContentsMargins(0, 0, 0, 0);
    TKcxGrid* grid = Osoby(session, panel, ikony);
    grid->SetOptions(grid->Options() | TKcxDBGridOption::dgColumnGrouping);
    sloupec->addWidget(new TKcxGroupPanel(grid, panel));
    sloupec->addWidget(grid, 1);
    return panel;
}

QWidget* TridyAKomba(TGalerie& g, QWidget* stranka, TCustomImageList* ikony)
{
    auto* panel = new QWidget(stranka);
    auto* sloupec = new QVBoxLayout(panel);
    auto* aviza = new TKComboPocetAviz(panel);
    aviza->SetUserLumra(&g.Uzivatel());
    sloupec->addWidget(new QLabel(QStringLiteral("Avíza:"), panel));
    sloupec->addWidget(aviza);

    // The combo drops its tree, a second class tree kept hidden on the page.
    auto* combo = new TKComboTreeView(panel);
    auto* rozbaleny = new TKTreeVsechnyTridy(stranka);
    rozbaleny->SetImages(ikony);
    rozbaleny->SetTridaRoot(QStringLiteral("OBSU"));
    rozbaleny->SetUserLumra(&g.Uzivatel());
    rozbaleny->resize(220, 160);
    rozbaleny->hide();
    combo->AlignTree = true;
    combo->SetTreeView(rozbaleny);
    combo->SelectNode(rozbaleny->TopItem(0));
    sloupec->addWidget(new QLabel(QStringLiteral("Druh subjektu:"), panel));
    sloupec->addWidget(combo);

    auto* tridy = new TKTreeVsechnyTridy(panel);
    tridy->SetImages(ikony);
    tridy->BeginSelected = true;
    tridy->SetTridaRoot(QStringLiteral("OBDO"));
    tridy->SetUserLumra(&g.Uzivatel());
    tridy->Loaded();
    sloupec->addWidget(Skupina(QStringLiteral("Druhy dokladů"), tridy), 1);
    return panel;
}

QWidget* VytvorStrankuSeznamu(TGalerie& g)
{
    auto* stranka = new QWidget;
    TKTBImageList* ikony = IkonyKnihovny();
    QObject::connect(stranka, &QObject::destroyed, [ikony] { delete ikony; });
    auto* radek = new QHBoxLayout(stranka);
    radek->addWidget(Skupina(QStringLiteral("Osoby (druhý seznam)"), OsobySeskupenim(g.Session(), stranka, ikony)), 2);
    radek->addWidget(TridyAKomba(g, stranka, ikony), 1);
    return stranka;
}

void DialogDruh(TGalerie&)
{
    const std::unique_ptr<TKTBImageList> ikony(IkonyKnihovny());
    TFormDialogVyberTridu dialog;
    dialog.TreeTridy()->SetImages(ikony.get());
    dialog.SetTridaRoot(QStringLiteral("OBDO"));
    dialog.TreeTridy()->SelectKodTridy(QStringLiteral("OBDODD"));
    ZobrazFormular(&dialog, true);
}

} // namespace

TStrankaGalerie StrankaSeznamyII()
{
    return {QStringLiteral("seznamy-ii"),
            QStringLiteral("Druhý seznam, třídy, stromové kombo a avíza"),
            VytvorStrankuSeznamu,
            {{QStringLiteral("druh"), QStringLiteral("Vyberte nový druh…"), DialogDruh}}};
}
