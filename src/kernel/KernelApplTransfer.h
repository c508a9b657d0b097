#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// Export of an application to a file and import from it. The file is our
// own format: a UTF-8 SQL script with a header, written with unqualified
// names (sequences, routines, tables, data, constraints, indexes, views,
// triggers, row-level security with its policies, the rights granted to
// others, the application's roles, catalogue entries and projects), so it
// can be applied under any application name. The import runs with the importing
// user's rights, in one transaction. These three answer true on success;
// the export reports progress by statements written.
// The file ends with a mark that carries the SHA-256 of everything before
// it; the import refuses a file without it or whose content does not match
// (168) before running any of it, so a cut or damaged file imports nothing.

struct TImportApplParam {
    QString FileName;
    QString Application; // empty: the name in the file
    int Flags = 0;
};

struct TExportApplParam {
    QString Application;
    QString FileName;
    bool WithData = true;
};

bool Import_appl_ex(cdp_t cdp, const QString& fileName, int flags, const QString& application);
bool Import_appl_param(cdp_t cdp, const TImportApplParam& param);
bool Export_appl_param(cdp_t cdp, const TExportApplParam& param);
