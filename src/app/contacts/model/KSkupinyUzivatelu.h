#pragma once

#include "nonvisual/framework/KCteni.h"

#include <QString>
#include <vector>

class TKSQLConnection;

// The statements of the user group viewer: the roles of the system model
// it offers and who fills a role within a group.
namespace KSkupinyUzivatelu {

// The system roles that are never offered.
QString FiltrRoli();
// The readable roles that are no templates nor deleted, by name, with the
// grid's columns and the role's text.
QString SqlRoli();
// The users who fill the role within the group (id and name), by name.
std::vector<TKKodNazev> DrziteleRole(TKSQLConnection& session, const QString& idSkupiny, const QString& idRole);

} // namespace KSkupinyUzivatelu
