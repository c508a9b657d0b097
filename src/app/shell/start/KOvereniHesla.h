#pragma once

#include <QString>

class TSQLQuovaConnection;

// Whether the server takes the password of the connection's user: a login
// of its own to the connection's server, ended at once, so that no password
// is ever compared on the workstation. A password that has expired is still
// the user's. A failure other than a refused password (no server, TLS)
// raises with the kernel's message.
bool JeHesloUzivatele(TSQLQuovaConnection& spojeni, const QString& heslo);
