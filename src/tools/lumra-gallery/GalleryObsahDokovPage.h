#pragma once

#include "GalleryPages.h"

// The page of an order's rows: the rows frame over the demo customer
// order with two filters on, their description and the switch-off button;
// its dialogs pair the demo supplier order's "NS" row with a counter row,
// confirm the customer order's dates, split the demo payment order's
// payments per recipient and choose a bank's export procedure.
TStrankaGalerie StrankaObsahuDokov();
