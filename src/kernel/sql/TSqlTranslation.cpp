/*
 * Looks up host variables by name, in any case, and writes the CREATE FUNCTION text of a compiled
 * block.
 */
#include "kernel/sql/TSqlTranslation.h"

#include "kernel/sql/SqlNames.h"
#include "kernel/sql/SqlText.h"

int TSqlTranslation::HostVariableIndex(const QString& name) const
{
    for (int i = 0; i < hostVariables.size(); ++i) {
        if (hostVariables[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TSqlStatementText::CreateFunctionSql(const QStringList& types) const
{
    QStringList parameters;
    // Two params with the single type bigint give parameter 1 as bigint and parameter 2 as text.
    for (int i = 0; i < params.size(); ++i)
        parameters << QStringLiteral("INOUT %1%2 %3").arg(QLatin1String(SqlNames::HostParamPrefix)).arg(i + 1)
                          .arg(i < types.size() ? types[i] : QStringLiteral("text"));
    // This arg() fills all places in one pass, so a %1 inside the body stays as written.
    return QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2)%3 LANGUAGE plpgsql SECURITY INVOKER AS %4")
        .arg(functionName, parameters.join(QStringLiteral(", ")),
             params.isEmpty() ? QStringLiteral(" RETURNS void") : QString(),
             SqlText::DollarQuoted(functionBody, QStringLiteral("body")));
}
