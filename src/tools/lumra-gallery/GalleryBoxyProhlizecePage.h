#pragma once

#include "GalleryPages.h"

// The boxes viewers place beside their fields: the postal address of a
// document's actor and the document info box, over demo objects.
TStrankaGalerie StrankaBoxuProhlizece();
