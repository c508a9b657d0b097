#pragma once

#include "GalleryPages.h"

// The page of labels, data texts, memos and the page control over a
// document of the branch, with the memo print dialog.
TStrankaGalerie StrankaTextu();
