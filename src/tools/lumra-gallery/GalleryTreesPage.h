#pragma once

class QWidget;
class TKSQLConnection;

// The trees over tables of the branch: the user's document folders as a
// plain table tree over the object table, and the user groups as a
// class-object tree.
QWidget* StrankaStromy(TKSQLConnection& session);
