#pragma once

#include "GalleryPages.h"

// The VAT page: the VAT periods with the check settings, the VAT numbers of
// the wholesaler and the expected rows of an advance.
TStrankaGalerie StrankaDph();
