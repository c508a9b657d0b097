#pragma once

#include "GalleryPages.h"

// The page of a purchase price list: the products frame over the demo
// supplier's list; its dialogs put a product not yet in the list into it
// and define an external supplier list.
TStrankaGalerie StrankaCenikuNak();
