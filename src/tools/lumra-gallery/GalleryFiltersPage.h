#pragma once

#include "GalleryPages.h"

// The page of filters: a list of organisations with its filter panel and
// the object-kind quick bar, and the documents' quick bar.
TStrankaGalerie StrankaFiltru();
