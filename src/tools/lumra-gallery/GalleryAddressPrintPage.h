#pragma once

#include "GalleryPages.h"

// The page of the address prints: an envelope of a demo contact and a
// sheet of labels of the demo organisations, both in the print preview.
TStrankaGalerie StrankaTiskuAdres();
