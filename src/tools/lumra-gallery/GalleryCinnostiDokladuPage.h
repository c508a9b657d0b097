#pragma once

#include "GalleryPages.h"

// The dialogs of the further activities of a document over demo
// documents: modifying all row amounts and writing a negligible balance
// off.
TStrankaGalerie StrankaCinnostiDokladu();
