#pragma once

#include <QString>

// The owners of the server's properties: the branch's application and the
// server itself.
inline const QString Lumravia = QStringLiteral("@LUMRAVIA");
inline const QString SqlServer = QStringLiteral("@SQLSERVER");
// The application whose variables the branch keeps.
inline const QString AplikaceLumravia = QStringLiteral("LUMRAVIA");
// The kind of import that installs the demonstration branch.
constexpr int ImportDema = 19;
