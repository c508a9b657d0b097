#pragma once

class QWidget;
class TKSQLConnection;

// The branch's organisations in the list grid under the folder name strip,
// with the type-ahead filter on the name column.
QWidget* StrankaMrizka(TKSQLConnection& session);
