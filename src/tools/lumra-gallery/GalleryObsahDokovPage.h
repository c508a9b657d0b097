#pragma once

#include "GalleryPages.h"

// The page of an order's rows: the rows frame over the demo customer
// order with two filters on, their description and the switch-off button;
// its dialog pairs the demo supplier order's "NS" row with a counter row.
TStrankaGalerie StrankaObsahuDokov();
