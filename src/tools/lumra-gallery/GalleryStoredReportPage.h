#pragma once

#include "GalleryPages.h"

// The page of a stored report: the demo firm's invoice report, its
// parameters window and the print of the first demo invoice through it.
TStrankaGalerie StrankaUlozeneSestavy();
