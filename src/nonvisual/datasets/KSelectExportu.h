#pragma once

#include <QString>
#include <QStringList>

class TDataSet;
class TKWQuery;

// Whether the dataset is an object list of a class's default columns (a
// TKWQuerySezDO without its own column list).
bool JeSeznamTridy(const TDataSet* data);

// The statement of an export of a list: the columns' select expressions
// over the list's own statement, with its conditions and order, as the
// derived table "q"; the list's parameters go to the target dataset. A list
// of a class's default columns is read afresh with every column of the
// class, so that the columns the listing leaves out can be exported too.
// Empty without columns or for a dataset that is no server list.
QString SelectExportuSeznamu(TDataSet* seznam, const QStringList& sloupce, TKWQuery& cil);
