#pragma once

#include "GalleryPages.h"

// The page of a purchase price list: the products frame over the demo
// supplier's list; its dialog puts a product not yet in the list into it.
TStrankaGalerie StrankaCenikuNak();
