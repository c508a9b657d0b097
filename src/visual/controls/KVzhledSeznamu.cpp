/*
 * Gives table views a shared look and ties a view to a dataset model. ZobrazRadkyDat applies
 * NastavVzhledSeznamu to its view, then passes changes of the current row on to the model.
 */
#include "visual/controls/KVzhledSeznamu.h"

#include "platform/data/DataSetModel.h"
#include "visual/controls/TKKlavesySeznamu.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

int VyskaRadkuSeznamu(const QWidget& seznam)
{
    return seznam.fontMetrics().height() + 4;
}

void NastavVzhledSeznamu(QTableView& seznam)
{
    seznam.verticalHeader()->hide();
    seznam.verticalHeader()->setDefaultSectionSize(VyskaRadkuSeznamu(seznam));
    seznam.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    seznam.setWordWrap(false);
    seznam.setEditTriggers(QAbstractItemView::NoEditTriggers);
    TKKlavesySeznamu::Pripoj(&seznam);
}

void ZobrazRadkyDat(QTableView& seznam, TDataSetModel& model)
{
    // The model goes in first: setModel gives the view a new selection model, and the connection
    // below must be made to that one.
    seznam.setModel(&model);
    NastavVzhledSeznamu(seznam);
    seznam.setSelectionBehavior(QAbstractItemView::SelectRows);
    QObject::connect(seznam.selectionModel(), &QItemSelectionModel::currentRowChanged, &seznam,
                     [&model](const QModelIndex& index) {
                         // The index is invalid when no row is current; the dataset then keeps its
                         // record.
                         if (index.isValid())
                             model.GotoRow(index.row());
                     });
}
