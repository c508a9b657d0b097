#pragma once

#include "platform/Exception.h"
#include "report/PrintView.h"

#include <QString>

// A view text that cannot be read; the message names the line in Czech.
class EPrintView : public Exception {
public:
    using Exception::Exception;
};

// Reads the text of a print view (the CURSORVIEW header, BEGIN, its items
// and their property lines, END) into the view. Every line must be known:
// an unknown or malformed one raises EPrintView naming its line.
TPrintView ReadPrintView(const QString& text);
