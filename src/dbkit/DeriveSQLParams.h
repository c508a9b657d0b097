#pragma once

#include "dbkit/SQLParamScan.h"

#include <QStringList>

class TDataSet;
class TParams;
class TPersistent;
class TSQLQuovaConnection;

// Derives the parameters of a statement text into params: the places give
// names and directions; a logged-in connection describes them (types, sizes,
// directions) from the prepared text, otherwise the fields of fieldSource of
// the same names give the types. Parameters without a place are removed.
// Returns the names of the parameters that carry long text. A text the
// server refuses raises the connection's last error for component.
QStringList DeriveSQLParams(TSQLQuovaConnection* connection, const QString& text, TParams& params,
                            const TPersistent* component, const TDataSet* fieldSource);

// The host variables of a compound block that only reads the fields of
// source. The server describes them as long texts going in and out: they
// become inputs, and the fields of the same names give the others than short
// texts their types (short texts keep the described room). Returns the
// names of those that carry long text.
QStringList BlockInputsFromFields(TParams& params, const TDataSet& source);
