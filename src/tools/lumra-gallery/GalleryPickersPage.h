#pragma once

class QWidget;
class TGalerie;

// The date and time pickers: a date with its time, a validity without an
// end, and the dates of the branch's documents bound to data (read-only
// while the list is browsed).
QWidget* StrankaDatumy(TGalerie& g);
// The date dialog asking for a date with a time.
void DialogDatum(TGalerie& g);
