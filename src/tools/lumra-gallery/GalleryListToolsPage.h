#pragma once

#include "GalleryPages.h"

// The page of the list tools over the branch's products: the column and
// number search, the column sum, the value history, the SQL listing, the
// operation and column choices and the calculator.
TStrankaGalerie StrankaNastroju();
