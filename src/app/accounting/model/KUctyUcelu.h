#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// The operative accounts of a document class by supply purpose (TUDOTR)
// and the supply purposes themselves (TUDORE) as the correspondence frame
// lists and edits them.
class TKUctyUcelu {
public:
    // The offered purposes of the classes that begin with :KodTridy, by
    // enabled purpose.
    static QString SqlUctu();
    static TKDotaz DotazZmenyUctu(const QString& ucel, const QString& trida, const QString& ucet);
    // Every purpose with its switches, the code as "UD".
    static QString SqlUcelu();
    // The purposes whose order and product switches the system fixes.
    static bool MaPevneSpinace(const QString& ucel);
    // The question before a pending account edit is left.
    static QString DotazNeulozenych();
};
