#pragma once

class QWidget;
class TKSQLConnection;
class TKUserLumra;

// A list of the branch's organisations with the data actions on a toolbar
// (enabled by the user's rights on the current row) and the activities
// menu of the current organisation.
QWidget* StrankaAkce(TKSQLConnection& session, TKUserLumra& uzivatel);
