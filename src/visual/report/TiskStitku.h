#pragma once

#include "visual/grid/IMrizkaTisku.h"

// Address labels of the grid's selected persons and organisations (other
// objects print no label) through the stored label report. The contacts
// are listed in a table of the session's own, so two prints at once never
// meet and a broken print leaves nothing behind for the next one.
void TiskStitku(IMrizkaTisku& mrizka);
