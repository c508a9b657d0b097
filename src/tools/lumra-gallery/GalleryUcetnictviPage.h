#pragma once

#include "GalleryPages.h"

// The accounting's page: the pre-contations of the latest issued invoice
// and the correspondences of issued invoices.
TStrankaGalerie StrankaUcetnictvi();
