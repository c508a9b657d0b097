#pragma once

#include "GalleryPages.h"

#include <vector>

// The pages of summary frames, one per family (contacts, documents, book
// folders), each frame over an object of the demo firm.
std::vector<TStrankaGalerie> StrankySouhrnu();
