#pragma once

#include <QString>

class QObject;

// What the last PrintOptWithHook chose: the printer (empty until confirmed),
// the paper as the system numbers it and the orientation (1 portrait,
// 2 landscape).
struct TVybranyTisk {
    QString VybranaTiskarna;
    int VybranyFormatPapiru = 0;
    int VybranaOrientace = 0;
};
const TVybranyTisk& VybranyTisk();

// The print options for the window with the orientation preset (0 as it
// stands, 1 portrait, 2 landscape); an envelope confirmed in portrait is
// offered the landscape it needs. Records the choice in VybranyTisk; true
// when the options were confirmed.
bool PrintOptWithHook(QObject* window, int chtenaOrientace);

// The default place of the recipient's address on the four envelopes the
// system knows (DL 27, C5 28, C6 31, Monarch 37), in millimetres from the
// left and the top edge; false, the outputs untouched, for any other paper.
bool DejPoziciAdresyObalky(int formatPapiru, int& zleva, int& shora);

// The name of a paper size 1..118; a fallback text for any other number.
QString DejNazevFormatuPapiru(int formatPapiru);
