#pragma once

#include "GalleryPages.h"

// The viewers' tools over the demo firm: the object choice dialog over its
// organisations and the query information window over a list of them.
TStrankaGalerie StrankaNastrojuProhlizecu();
