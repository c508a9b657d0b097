/*
 * Builds a page of edit controls in two columns: an invoice form and an address form on the left,
 * a filtered list of invoices on the right. Each part has its own dataset and data source, so
 * moving or editing in one does not affect the others. Two helpers create the queries and sources
 * with the gallery's session as their owner, while the widgets belong to the page. Each part opens
 * its query before the controls depend on its rows.
 */
#include "GalleryEditsPage.h"

#include "TGalerie.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TParams.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBEditPSC.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/KEditLong.h"
#include "visual/controls/KEditMzdObdobi.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/KEditVyberPole.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDataSource.h"
#include "visual/controls/TKSpeedSearchEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The system's query: the dictionary gives the fields their titles and formats.
TKWQuery* Dotaz(TGalerie& g, const QString& sql)
{
    // The session is both the owner and the connection: the first frees the query, the second runs
    // it. The query is returned closed, so the caller can still add parameters before opening it.
    auto* data = new TKWQuery(&g.Session());
    data->SetConnection(&g.Session());
    data->SetPripojitFieldy(true);
    data->SetCommandText(sql);
    return data;
}

// Takes the common base TDataSet, so it serves both the system's query and the plain dataset of
// the address.
TKDataSource* Zdroj(TGalerie& g, TDataSet* data)
{
    auto* zdroj = new TKDataSource(&g.Session());
    zdroj->SetDataSet(data);
    return zdroj;
}

// The first demo invoice, bound field by field.
QWidget* Doklad(TGalerie& g, QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    auto* formular = new QFormLayout(panel);
    // The query is not limited to one row; the form shows the row that is current after opening,
    // and the ordering makes that the invoice with the lowest ID. The join leaves out documents
    // without a row in TPARDO.
    auto* data = Dotaz(g, QStringLiteral("SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.NAZEV_EXT_OBJCT, "
                                         "p.VARS_PARDO FROM TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT "
                                         "WHERE o.TRIDA_OBJCT .= \"OBDODD\" ORDER BY o.ID_OBJCT"));
    data->Open();
    TKDataSource* zdroj = Zdroj(g, data);

    auto* cislo = new TKDBEdit(panel);
    cislo->SetDataSource(zdroj);
    cislo->SetDataField(QStringLiteral("CISLO_OBJCT"));
    auto* nazev = new TKDbEditLong(panel);
    // The long name is spread over two columns, a string and a CLOB, and the edit needs both names
    // to treat them as one text.
    nazev->SetDataFieldString(QStringLiteral("NAZEV_OBJCT"));
    nazev->SetDataFieldClob(QStringLiteral("NAZEV_EXT_OBJCT"));
    nazev->SetDataSource(zdroj);
    auto* symbol = new TKDBEdit(panel);
    symbol->SetDataSource(zdroj);
    symbol->SetDataField(QStringLiteral("VARS_PARDO"));
    symbol->SetButtonVisible(true);
    formular->addRow(QStringLiteral("Číslo dokladu"), cislo);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QStringLiteral("Variabilní symbol"), symbol);

    auto* castka = new TKEdit(panel);
    // The type is set before the value, so the number is taken in as a currency amount; the
    // quantity below follows the same order.
    castka->SetUserDataType(k_uCurrency);
    castka->SetUserValue(12345.5);
    auto* mnozstvi = new TKEdit(panel);
    mnozstvi->SetUserDataType(k_uReal);
    mnozstvi->SetUserValue(2.75);
    auto* trvani = new TKEditTime(panel);
    trvani->SetHoursInDay(8);
    // 9 * 3600 + 30 * 60 is 34200 seconds, or 9.5 hours. With the day set to 8 hours above, that
    // is one day and an hour and a half, so the sample goes past a single day.
    trvani->SetSecs(9 * 3600 + 30 * 60);
    auto* obdobi = new TKEditMzdObdobi(panel);
    obdobi->SetNrmMzdObdobi(202603);
    formular->addRow(QStringLiteral("Částka"), castka);
    formular->addRow(QStringLiteral("Množství"), mnozstvi);
    formular->addRow(QStringLiteral("Pracnost (den 8 h)"), trvani);
    formular->addRow(QStringLiteral("Mzdové období"), obdobi);

    auto* hledani = new TKSpeedSearchEdit(panel);
    hledani->setText(QStringLiteral("f: 2026"));
    formular->addRow(QStringLiteral("Rychlé hledání"), hledani);
    return panel;
}

// A postal address being typed: the postcode completes from the state's
// register, the completed rest selected. The demo firm's row is edited
// without a lock and never posted.
QWidget* Adresa(TGalerie& g, QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    auto* formular = new QFormLayout(panel);
    auto* data = new TSQLQuovaDataSet(&g.Session());
    data->SetConnection(&g.Session());
    // The inner min yields a single ID, so at most one row comes back and there is no need for an
    // ordering.
    data->SetCommandText(QStringLiteral("SELECT ID_SUBJC, STAT_1_SUBJC, PSC_1_SUBJC FROM TSUBJC WHERE ID_SUBJC = "
                                        "(SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBSUOR\")"));
    data->Open();
    TKDataSource* zdroj = Zdroj(g, data);
    auto* stat = new TKDBEdit(panel);
    stat->SetDataSource(zdroj);
    stat->SetDataField(QStringLiteral("STAT_1_SUBJC"));
    auto* psc = new TKDBEditPSC(panel);
    psc->SetDataSource(zdroj);
    psc->SetDataField(QStringLiteral("PSC_1_SUBJC"));
    // The postcode edit is told which field holds the state, since the same digits mean different
    // places in different states.
    psc->SetDataFieldStat(QStringLiteral("STAT_1_SUBJC"));
    psc->Loaded();
    formular->addRow(QStringLiteral("Stát"), stat);
    formular->addRow(QStringLiteral("PSČ (doplňuje se)"), psc);
    // As after typing "6".
    data->Edit();
    // The state is filled in before the completion is asked for, because it selects the register
    // to search.
    data->FieldByName(QStringLiteral("STAT_1_SUBJC"))->SetAsString(QStringLiteral("CZ"));
    data->FieldByName(QStringLiteral("PSC_1_SUBJC"))->SetAsString(QStringLiteral("6"));
    // The cursor goes behind the one typed digit, as it would stand after real typing; the
    // completion is then called by hand, since no key was pressed.
    psc->setCursorPosition(1);
    psc->DejCelePSC();
    return panel;
}

// Invoices narrowed by the beginning of their names.
QWidget* Seznam(TGalerie& g, QWidget* rodic)
{
    auto* panel = new QWidget(rodic);
    auto* sloupec = new QVBoxLayout(panel);
    // The pattern is a parameter, so the filter edit can change it without a new SQL text;
    // coalesce turns a NULL pattern into a text that can still be compared.
    auto* data = Dotaz(g, QStringLiteral("SELECT CISLO_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= "
                                         "\"OBDODD\" AND NAZEV_OBJCT .= coalesce(:<VZOR, \"\") "
                                         "ORDER BY CISLO_OBJCT"));
    // The parameter is created before the query is opened. Its name must match the one in the SQL
    // and the one given to the filter edit below; renaming it in one place would break the link.
    data->Params()->CreateParam(TFieldType::ftString, QStringLiteral("VZOR"), TParamType::ptInput)
        ->SetAsString(QString());
    data->Open();
    TKDataSource* zdroj = Zdroj(g, data);
    auto* filtr = new TKEditVyberPole(panel);
    // The edit reaches the query through the same source as the table, so a new pattern shows in
    // the table.
    filtr->SetDataSource(zdroj);
    filtr->SetParamName(QStringLiteral("VZOR"));
    filtr->setPlaceholderText(QStringLiteral("Začátek názvu faktury"));
    auto* model = new TDataSetModel(panel);
    model->SetDataSource(zdroj);
    auto* tabulka = new QTableView(panel);
    tabulka->setModel(model);
    NastavVzhledSeznamu(*tabulka);
    tabulka->resizeColumnsToContents();
    tabulka->horizontalHeader()->setStretchLastSection(true);
    sloupec->addWidget(filtr);
    sloupec->addWidget(tabulka, 1);
    return panel;
}

} // namespace

QWidget* StrankaEditu(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* radek = new QHBoxLayout(stranka);
    auto* levy = new QVBoxLayout;
    levy->addWidget(Doklad(g, stranka));
    levy->addWidget(Adresa(g, stranka));
    // The stretch takes the spare height, so the two forms stay together at the top.
    levy->addStretch(1);
    radek->addLayout(levy, 1);
    radek->addWidget(Seznam(g, stranka), 1);
    return stranka;
}
