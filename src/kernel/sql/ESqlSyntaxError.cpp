/*
 * Builds the errors for dialect texts that cannot be read, keeping detail and position apart from
 * the finished message.
 */
#include "kernel/sql/ESqlSyntaxError.h"

#include "kernel/sql/SqlNames.h"

// Detail is filled in last, so a %1 inside it is not taken for a place.
ESqlSyntaxError::ESqlSyntaxError(const QString& detail, int offset, int line, int column)
    : Exception(QStringLiteral("Syntaktická chyba v SQL příkazu na řádku %1, sloupci %2: %3")
                    .arg(line).arg(column).arg(detail)),
      FDetail(detail), FOffset(offset), FLine(line), FColumn(column)
{
}

int ESqlSyntaxError::ErrorNum() const
{
    return SqlNames::SyntaxErrorNum;
}

ESqlRoutineParameters::ESqlRoutineParameters(const QString& routine, int offset, int line, int column)
    : ESqlSyntaxError(QStringLiteral("u rutiny %1 nelze doplnit vynechané argumenty").arg(routine), offset, line, column),
      FRoutine(routine)
{
}
