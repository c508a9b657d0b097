#pragma once

#include "GalleryPages.h"

// The contacts' communication viewers over the demo data, each opened as
// the client opens it: the demo firm's letter (with its business
// opportunity and its addressees), the bakery buyer's call and the survey
// of the deliveries.
TStrankaGalerie StrankaDopisu();
TStrankaGalerie StrankaHovoru();
TStrankaGalerie StrankaAnkety();
