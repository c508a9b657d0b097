#pragma once

#include "GalleryPages.h"

// The page of the document rows' dialogs: the new selling price of a
// product.
TStrankaGalerie StrankaRadkuDokladu();
