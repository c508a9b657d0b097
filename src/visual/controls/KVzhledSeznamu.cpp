#include "visual/controls/KVzhledSeznamu.h"

#include "visual/controls/TKKlavesySeznamu.h"

#include <QHeaderView>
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
