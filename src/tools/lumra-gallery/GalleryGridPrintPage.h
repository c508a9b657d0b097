#pragma once

#include "GalleryPages.h"

// The page of the listing's print and export: a grid of the demo branch's
// received invoices sorted by class, with the print-choice window of its
// Ctrl+R and the export window of its Ctrl+Shift+R as dialogs.
TStrankaGalerie StrankaTiskuMrizky();
