#pragma once

#include "GalleryPages.h"

// The page of filters: a list of organisations with its filter panel and
// the object-kind quick bar, and the documents' quick bar.
TStrankaGalerie StrankaFiltru();
// The general section over the same list with its quick bar, and the user
// filter editor over the list's columns.
TStrankaGalerie StrankaObecnehoFiltru();
