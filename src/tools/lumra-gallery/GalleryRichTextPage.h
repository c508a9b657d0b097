#pragma once

#include "GalleryPages.h"

// The page of the rich-text edit: a note with links, bullets and an object
// number, editable and read-only, each with its context menu shown open.
TStrankaGalerie StrankaFormatovanehoTextu();
