#pragma once

#include "GalleryPages.h"

// The second list grid over the branch's persons, the tree of the classes
// the user may see, the drop-down tree combo over another class tree, the
// notice-count combo, and the class choice dialog.
TStrankaGalerie StrankaSeznamyII();
