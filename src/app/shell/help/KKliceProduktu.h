#pragma once

#include <QString>

// The keys of the product's settings in the registry: the product's own
// and its registered database servers.
inline const QString KlicProduktu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");
inline const QString KlicProgramu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia\\Database");
