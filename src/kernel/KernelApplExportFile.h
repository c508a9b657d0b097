#pragma once

#include <QByteArray>
#include <QString>

// The file of an application export: a header naming the application, the
// UTF-8 SQL script, and an end mark with the SHA-256 of everything before
// it, so a cut or damaged file is told from a whole one before any of it runs.

// The header line of an export of the application; the name is written so
// that no name can end the comment line and start a statement.
QByteArray ApplExportHeader(const QString& application);

// The script with its end mark appended, as the export writes it (the
// build's branch files are sealed alike).
QByteArray SealApplExport(const QByteArray& script);

// The script of a whole export file (header included, end mark not) and the
// application named in its header; false for a file that is cut, damaged
// or no export.
bool ReadApplExport(const QByteArray& file, QByteArray& script, QString& application);
