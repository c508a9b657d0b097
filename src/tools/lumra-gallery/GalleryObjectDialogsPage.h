#pragma once

#include "GalleryPages.h"

// The page of the object dialogs over objects of the branch: deleting,
// a notice, the sides of a relation and copying, linking or moving.
TStrankaGalerie StrankaObjektovychDialogu();
