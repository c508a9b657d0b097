#pragma once

#include "GalleryPages.h"

// The participants of the demo meeting "Porada vedení" with their answers,
// as the event viewer's tab shows them.
TStrankaGalerie StrankaUcastnikuUdalosti();
