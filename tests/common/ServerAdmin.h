#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

// The harness's own work on the test server, for the test support units:
// databases made and dropped in one superuser session that the process
// keeps (a login for each was a large part of the tests' time).
namespace test {

// Runs a statement as the superuser on the server database "postgres"; the
// first value of its first row, empty when none. Throws std::runtime_error
// when it fails.
QString ServerSql(const QByteArray& sql, const QVariantList& params = {});
// An identifier quoted for an SQL text.
QByteArray QuotedName(const QString& name);
// A database made as a copy of a template, by default of the server
// database with the system schema.
void CreateDatabase(const QString& name, const QString& templateDatabase = {});
// Drops a database with the sessions in it.
void DropDatabase(const QString& name);

} // namespace test
