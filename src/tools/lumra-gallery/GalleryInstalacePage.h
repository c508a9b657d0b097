#pragma once

#include "GalleryPages.h"

// The server initialisation window of the main client, its server section
// over the gallery's server as an administrator would see it.
TStrankaGalerie StrankaInicializaceServeru();
