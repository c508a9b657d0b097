#pragma once

#include "GalleryPages.h"

// The posts of the demo discussion about the smaller paper packing: the
// tree of a post and its replies, a reply shown.
TStrankaGalerie StrankaDiskuse();
