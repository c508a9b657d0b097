/*
 * Builds a page with a table of products on top and two groups of controls below it. The table and
 * the bound group share one data source, so both work over the same dataset and its current row.
 * The free group has no data source and gets its values directly. The query must be open before
 * the table is fitted to its contents.
 */
#include "GalleryCombosPage.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboAltJednotky.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/TKDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// SKLADEM has three outcomes: a quantity of 5 gives true, 0 gives false and NULL gives NULL, which
// the check box shows in grey as an item not kept in stock. The ordering by name also decides
// which product is current when the page opens.
const char* const SelectProduktu =
    "SELECT p.ID_PRODU, o.NAZEV_OBJCT, p.MER_JED_PRODU, p.ZPUS_ZDAN_PRODU, p.MNOZ_SKLADEM_PRODU > 0 AS SKLADEM "
    "FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU "
    "WHERE p.KOD_PRODU IS NOT NULL AND NOT o.SABLONA_OBJCT ORDER BY o.NAZEV_OBJCT";

// The bound controls of the current product, in browse: they show the
// non-editable colours.
QWidget* Vazane(TKDataSource* zdroj, QWidget* parent)
{
    auto* skupina = new QWidget(parent);
    auto* radky = new QFormLayout(skupina);
    auto* produkt = new TKDBObjLookupCombo(skupina);
    produkt->SetKodTridy(QStringLiteral("OBPD"));
    produkt->SetDataSource(zdroj);
    produkt->SetDataField(QStringLiteral("ID_PRODU"));
    radky->addRow(QStringLiteral("Produkt:"), produkt);
    auto* sazba = new TKDBComboCiselnik(skupina);
    sazba->SetJmenoCiselniku(QStringLiteral("SAZBA_DPH"));
    sazba->SetDataSource(zdroj);
    sazba->SetDataField(QStringLiteral("ZPUS_ZDAN_PRODU"));
    radky->addRow(QStringLiteral("Sazba DPH:"), sazba);
    // This combo needs two bindings: ID_PRODU says whose units to offer, MER_JED_PRODU is the
    // field that holds the chosen one. With the first missing it would have no product to take the
    // units from.
    auto* jednotka = new TKDBComboAltJednotky(skupina);
    jednotka->SetDataSourceIdProdu(zdroj);
    jednotka->SetDataFieldIdProdu(QStringLiteral("ID_PRODU"));
    jednotka->SetDataSource(zdroj);
    jednotka->SetDataField(QStringLiteral("MER_JED_PRODU"));
    radky->addRow(QStringLiteral("Jednotka:"), jednotka);
    // Bound to the computed column SKLADEM, so there is no stored field behind it.
    auto* skladem = new TKxDBCheckBox(skupina);
    skladem->setText(QStringLiteral("Skladem (šedě: neskladová položka)"));
    skladem->SetDataSource(zdroj);
    skladem->SetDataField(QStringLiteral("SKLADEM"));
    radky->addRow(QString(), skladem);
    return skupina;
}

// Plain controls, editable without a dataset.
QWidget* Volne(QWidget* parent)
{
    auto* skupina = new QWidget(parent);
    auto* radky = new QFormLayout(skupina);
    // The items are fixed here, and the text set below is one of them, so the combo opens on an
    // existing entry.
    auto* hledani = new TKComboBox(skupina);
    hledani->SetAutoSearch(true);
    hledani->addItems({QStringLiteral("Kancelářský papír A4"), QStringLiteral("Kniha Účetnictví"),
                       QStringLiteral("Toner do laserové tiskárny")});
    hledani->SetText(QStringLiteral("Kancelářský papír A4"));
    radky->addRow(QStringLiteral("Hledání při psaní:"), hledani);
    auto* doprava = new TKComboCiselnik(skupina);
    doprava->SetPovinny(false);
    doprava->SetJmenoCiselniku(QStringLiteral("ZPUS_DOPR"));
    // KUR is the disabled entry that the row's label speaks of; the value set next is POS, a
    // different one.
    doprava->SetDisabledItems({QStringLiteral("KUR")});
    doprava->SetHodnota(QStringLiteral("POS"));
    radky->addRow(QStringLiteral("Doprava (kurýr nedostupný):"), doprava);
    auto* obdobi = new TKLookupCombo(skupina);
    // The list is filled first, so that the value 30 is set over existing items.
    obdobi->NaplnObdobi();
    obdobi->SetHodnotaAsInt(30);
    radky->addRow(QStringLiteral("Období:"), obdobi);
    auto* jenCteni = new TKCheckBox(QStringLiteral("Jen ke čtení (nelze přepnout)"), skupina);
    jenCteni->setChecked(true);
    jenCteni->SetReadOnly(true);
    radky->addRow(QString(), jenCteni);
    return skupina;
}

} // namespace

QWidget* StrankaKombo(TKSQLConnection& session)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // The session owns the dataset and its source; they outlive the page.
    // The system's query: the dictionary gives the columns their titles.
    auto* data = new TKWQuery(&session);
    data->SetConnection(&session);
    data->SetPripojitFieldy(true);
    data->SetCommandText(QString::fromUtf8(SelectProduktu));
    auto* zdroj = new TKDataSource(&session);
    zdroj->SetDataSet(data);
    // The rows must be loaded before the table is set up below, since the column widths are
    // measured from them.
    data->Open();
    // The paper, which has the most alternative units.
    data->Next();

    auto* tabulka = new QTableView(stranka);
    auto* model = new TDataSetModel(tabulka);
    model->SetDataSource(zdroj);
    tabulka->setModel(model);
    NastavVzhledSeznamu(*tabulka);
    // Fits the columns to the rows now in the model; the last one then takes whatever width is
    // left.
    tabulka->resizeColumnsToContents();
    tabulka->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(tabulka, 1);

    auto* ovladace = new QHBoxLayout;
    // Equal stretch factors split the width evenly between the bound and the free group.
    ovladace->addWidget(Vazane(zdroj, stranka), 1);
    ovladace->addWidget(Volne(stranka), 1);
    sloupec->addLayout(ovladace);
    return stranka;
}
