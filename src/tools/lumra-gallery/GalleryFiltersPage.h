#pragma once

#include "GalleryPages.h"

// The page of filters: a list of organisations with its filter panel and
// the contacts' region bar, and the documents' quick bar.
TStrankaGalerie StrankaFiltru();
// The standard filters of issued invoices, ordinary post, customer and
// production orders and fixed assets over their lists, each with its
// quick bar.
std::vector<TStrankaGalerie> StrankyStandardnichFiltru();
// The general section over the same list with its quick bar, and the user
// filter editor over the list's columns.
TStrankaGalerie StrankaObecnehoFiltru();
