#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace test {

// Every test process keeps its settings (the registry files) in a folder of
// its own unless the environment names one: tests running side by side
// never overwrite each other's settings, nor the user's own.
inline void PouzijNastaveniProcesu(const QTemporaryDir& slozka)
{
    if (!qEnvironmentVariableIsSet("LUMRA_CONFIG_DIR"))
        qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(slozka.path()));
}

} // namespace test
