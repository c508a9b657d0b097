/*
 * Opens a query in the constructor and feeds it through one data source to a grid and two bound
 * edits, so all of them share the dataset's current record. The query and the source belong to the
 * form as members, while the model and the widgets are Qt children that outlive them during
 * destruction. That is why the destructor takes the chain apart by hand.
 */
#include "app/shell/catalogue/FrmTestFormZornet.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDataSource.h"

#include <QFormLayout>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

TFormTestFormZornet::TFormTestFormZornet(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner)
    , FQueKontakty(std::make_unique<TKWQuery>())
    , FZdroj(std::make_unique<TKDataSource>())
    , FModel(new TDataSetModel(this))
    , FMrizka(new QTableView)
    , FEdCislo(new TKDBEdit)
    , FEdNazev(new TKDBEdit)
{
    setObjectName(QStringLiteral("FormTestFormZornet"));
    setWindowTitle(QStringLiteral("TestFormZornet"));
    FQueKontakty->SetName(QStringLiteral("QueKontakty"));
    FQueKontakty->SetConnection(&spojeni);
    FQueKontakty->SetPripojitFieldy(true);
    FQueKontakty->SetCommandText(
        QStringLiteral("SELECT ID_OBJCT, CISLO_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBSU\" "
                       "AND Pravo_Objct_Uziv(ID_OBJCT,\"R\") ORDER BY NAZEV_OBJCT"));
    FZdroj->SetDataSet(FQueKontakty.get());
    // Each column name does three jobs: object name (EdCISLO_OBJCT), bound field and, in the query
    // above, selected column. Renaming a column means changing the SELECT and this list together.
    for (auto [edit, pole] : {std::pair{FEdCislo, "CISLO_OBJCT"}, std::pair{FEdNazev, "NAZEV_OBJCT"}}) {
        edit->setObjectName(QStringLiteral("Ed") + QLatin1String(pole));
        edit->SetReadOnly(true);
        edit->SetDataSource(FZdroj.get());
        edit->SetDataField(QLatin1String(pole));
    }
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Číslo"), FEdCislo);
    formular->addRow(QStringLiteral("Název"), FEdNazev);
    auto* layout = new QVBoxLayout(this);
    // The window keeps the size it is given: what the window shows must not
    // change its own limits while it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(formular);
    layout->addWidget(FMrizka, 1);
    // The rows are read during construction, so the form already holds data when it is first
    // shown. The model is connected afterwards, and the column widths further down are fitted to
    // the loaded rows.
    FQueKontakty->Open();
    FModel->SetDataSource(FZdroj.get());
    ZobrazRadkyDat(*FMrizka, *FModel);
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMrizka->resizeColumnsToContents();
    resize(600, 420);
    Loaded();
}

TFormTestFormZornet::~TFormTestFormZornet()
{
    // The model and the edits are deleted by the base class only after FZdroj and FQueKontakty
    // have been destroyed. Each lets go of the source first, then the query closes with nothing
    // bound to it.
    FModel->SetDataSource(nullptr);
    for (TKDBEdit* edit : {FEdCislo, FEdNazev})
        edit->SetDataSource(nullptr);
    FQueKontakty->Close();
}
