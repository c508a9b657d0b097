#pragma once

#include "GalleryPages.h"

// The calendar with the all-day strip in its four views over a generated
// month: meetings side by side on the grid, a trip across days in the
// strip, the week's and the month's cells with more entries than fit.
TStrankaGalerie StrankaKalendare();
// The navigator's three tabs beside the work week, the days with entries bold.
TStrankaGalerie StrankaNavigatoruKalendare();
// The older calendar's day, work-week, month and year views over the same
// month, beside the calendar with the all-day strip.
TStrankaGalerie StrankaStarsihoKalendare();
// The calendar's balloon in its eight shapes.
TStrankaGalerie StrankaBalonkuKalendare();
// The time axis in its three view types and modes, and the year dialog.
TStrankaGalerie StrankaCasoveOsy();
