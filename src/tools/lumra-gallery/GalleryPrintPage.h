#pragma once

#include "GalleryPages.h"

// The page of the report engine: the demo branch's invoices printed as a
// listing grouped by their class (the shipped report header and page
// footer, the customer's name from the server, sums per class and in all),
// its pages on the preview widget; and the preview window and the print
// options run as dialogs.
TStrankaGalerie StrankaTisku();
