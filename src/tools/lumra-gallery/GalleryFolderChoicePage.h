#pragma once

#include "GalleryPages.h"

// The page of the multi-folder tree over the branch's document and
// accounting folders, with the folder choice and folder link dialogs.
TStrankaGalerie StrankaVolbySlozky();
