#pragma once

#include "GalleryPages.h"

// The page of the report manager over the demo firm's invoices.
TStrankaGalerie StrankaTiskovehoManazeru();
