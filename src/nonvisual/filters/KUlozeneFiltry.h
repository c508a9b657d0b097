#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// The filters users stored for the lists of a class (TDEFTF: class, name,
// definition), the class bound. The rows may be edited in the dataset
// that reads them.
TKDotaz DotazUlozenychFiltru(const QString& kodTridy);
