#pragma once

#include "GalleryPages.h"

// The error dialogs of the main client over the demo firm: the application
// exception dialog and the complex report of a provoked duplicate key.
TStrankaGalerie StrankaChybovychDialogu();
