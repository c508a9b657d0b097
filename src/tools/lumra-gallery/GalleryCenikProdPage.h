#pragma once

#include "GalleryPages.h"

// The page of a sale price list: the rules of the branch's basic list; its
// dialog puts a demo product into it with the first price its rule proposes.
TStrankaGalerie StrankaCenikuProd();
