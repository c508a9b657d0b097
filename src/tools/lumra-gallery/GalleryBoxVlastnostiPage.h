#pragma once

#include "GalleryPages.h"

// The process properties of the latest issued invoice and delivery note
// of the branch, as a viewer's property box lists them.
TStrankaGalerie StrankaBoxuVlastnosti();
