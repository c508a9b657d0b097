#pragma once

#include "GalleryPages.h"

// The page of toolbars and menus: a dock with a menu cloned into a
// toolbar, the navigation toolbar over the branch's subjects, the drop-down
// button with the submenu of the classes the user may create, the icon
// list from the icon library, and the toolbar configuration dialog.
TStrankaGalerie StrankaListy();
