#include "GalleryListToolsPage.h"

#include "TGalerie.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/TKDataSource.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"
#include "visual/dialogs/TFormDialogVolbaOperaci.h"
#include "visual/dialogs/TFormDialogVyberSloupec.h"
#include "visual/dialogs/THistFieldDialog.h"
#include "visual/dialogs/TKHledejCisloDialog.h"
#include "visual/dialogs/TKHledejDialog.h"
#include "visual/dialogs/TKalkDialog.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QHeaderView>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace {

const char* const SelectProduktuSeznamu =
    "SELECT ID_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, KOD_PRODU, MER_JED_PRODU, CENA_PRODEJ_PRODU, MNOZ_SKLADEM_PRODU "
    "FROM TOBJCT, TPRODU WHERE ID_OBJCT = ID_PRODU ORDER BY KOD_PRODU";

// The products as the list tools see them, open.
std::unique_ptr<TKWQuery> Produkty(TGalerie& g)
{
    auto produkty = std::make_unique<TKWQuery>();
    produkty->SetConnection(&g.Session());
    produkty->SetPripojitFieldy(true);
    produkty->SetCommandText(QString::fromUtf8(SelectProduktuSeznamu));
    produkty->Open();
    return produkty;
}

void DialogHledani(TGalerie& g)
{
    const auto produkty = Produkty(g);
    TKHledejDialog dialog;
    dialog.SetQueData(produkty.get());
    dialog.SetFieldName(QStringLiteral("NAZEV_OBJCT"));
    dialog.Execute();
}

void DialogCislo(TGalerie& g)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(&g.Session());
    seznam.SetKodTridy(QStringLiteral("OBPDSK"));
    seznam.Open();
    TKHledejCisloDialog dialog;
    dialog.SetQueData(&seznam);
    dialog.Execute();
}

void DialogSoucet(TGalerie& g)
{
    const auto produkty = Produkty(g);
    TScitaciDialog dialog;
    dialog.SetPole(produkty->FieldByName(QStringLiteral("CENA_PRODEJ_PRODU")));
    dialog.Execute(0);
}

void DialogHistorie(TGalerie& g)
{
    const auto produkty = Produkty(g);
    THistFieldDialog dialog;
    dialog.SetNazevFieldu(QStringLiteral("NAZEV_OBJCT"));
    dialog.SetIdObjct(produkty->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
    dialog.Execute();
}

void DialogSql(TGalerie&)
{
    TFormDialogSqlUniv form;
    form.setWindowTitle(QStringLiteral("Produkty"));
    form.SetNadpis(QStringLiteral("Produkty a jejich ceny"));
    form.SetSQL(QString::fromUtf8(SelectProduktuSeznamu));
    TKModalRunner::Current().Spust(form);
}

void DialogOperace(TGalerie&)
{
    TFormDialogVolbaOperaci form;
    form.SetOperace({QStringLiteral("Přepočítat ceny"), QStringLiteral("Zaokrouhlit na koruny"),
                     QStringLiteral("Zapsat změny do protokolu")});
    form.NastavVybranou(0, true);
    form.NastavVybranou(2, true);
    form.Execute();
}

void DialogSloupec(TGalerie&)
{
    TFormDialogVyberSloupec form;
    form.SetTrida(QStringLiteral("OBPDSK"));
    TKModalRunner::Current().Spust(form);
}

void DialogKalkulacka(TGalerie&)
{
    TKalkDialog dialog;
    dialog.SetNumber(129);
    dialog.Execute();
}

const std::vector<TStrankaGalerie::TDialog> DialogyNastroju = {
    {QStringLiteral("hledani"), QStringLiteral("Hledat ve sloupci…"), DialogHledani},
    {QStringLiteral("cislo"), QStringLiteral("Hledat podle čísla…"), DialogCislo},
    {QStringLiteral("soucet"), QStringLiteral("Součet sloupce…"), DialogSoucet},
    {QStringLiteral("historie"), QStringLiteral("Historie hodnoty…"), DialogHistorie},
    {QStringLiteral("sql"), QStringLiteral("Výpis dotazu…"), DialogSql},
    {QStringLiteral("operace"), QStringLiteral("Volba operace…"), DialogOperace},
    {QStringLiteral("sloupec"), QStringLiteral("Volba sloupce…"), DialogSloupec},
    {QStringLiteral("kalkulacka"), QStringLiteral("Kalkulačka…"), DialogKalkulacka},
};

QWidget* VytvorStrankuNastroju(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // The page owns its list; it goes with the page, before the session.
    TKWQuery* produkty = Produkty(g).release();
    produkty->setParent(stranka);
    auto* zdroj = new TKDataSource;
    zdroj->setParent(stranka);
    zdroj->SetDataSet(produkty);
    auto* model = new TDataSetModel(stranka);
    model->SetDataSource(zdroj);
    auto* tabulka = new QTableView(stranka);
    tabulka->setModel(model);
    NastavVzhledSeznamu(*tabulka);
    tabulka->resizeColumnsToContents();
    tabulka->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(tabulka, 1);
    auto* tlacitka = new QHBoxLayout;
    PridejTlacitkaDialogu(g, stranka, tlacitka, DialogyNastroju);
    tlacitka->addStretch();
    sloupec->addLayout(tlacitka);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaNastroju()
{
    return {QStringLiteral("nastroje"), QStringLiteral("Nástroje seznamů"), VytvorStrankuNastroju, DialogyNastroju};
}
