#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

class TKSQLConnection;

// The file formats the branch knows (TBINFM) by their extensions
// (TCOTEX, in any case, the first by priority): the name of a file's
// format; empty for an extension the branch does not know.
TKDotaz DotazFormatuSouboru(const QString& pripona);
QString NazevFormatuSouboru(TKSQLConnection& session, const QString& pripona);
