#pragma once

#include "platform/Exception.h"

// A dialect text the translator cannot read. Carries the kernel's syntax
// error number and where in the text the reading stopped.
class ESqlSyntaxError : public Exception {
public:
    ESqlSyntaxError(const QString& detail, int offset, int line, int column);

    int ErrorNum() const;
    QString Detail() const { return FDetail; }
    int Offset() const { return FOffset; }
    int Line() const { return FLine; }
    int Column() const { return FColumn; }

private:
    QString FDetail;
    int FOffset;
    int FLine;
    int FColumn;
};

// A routine called with omitted arguments whose parameters the registry does
// not know yet: the kernel reads them from the catalogue
// (TSqlNameRegistry::SetRoutineParameters) and translates again.
class ESqlRoutineParameters : public ESqlSyntaxError {
public:
    ESqlRoutineParameters(const QString& routine, int offset, int line, int column);

    QString Routine() const { return FRoutine; }

private:
    QString FRoutine;
};
