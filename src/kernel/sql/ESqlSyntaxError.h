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
