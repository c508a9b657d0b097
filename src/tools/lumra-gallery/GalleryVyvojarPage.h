#pragma once

#include "GalleryPages.h"

// The developer's test forms of the main client and the VAT period closing
// dialog, over the demo firm.
TStrankaGalerie StrankaVyvojarskychOken();
