#pragma once

#include "GalleryPages.h"

// The contacts' address windows over the demo organisation with the most
// electronic addresses: the addresses dialog and the occurrences of its
// first mail address.
TStrankaGalerie StrankaKontaktu();
