#pragma once

#include "GalleryPages.h"

// The page of the document rows' dialogs: the serial numbers of a row's
// pieces and the new selling price of a product.
TStrankaGalerie StrankaRadkuDokladu();
