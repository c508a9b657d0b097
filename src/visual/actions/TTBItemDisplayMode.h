#pragma once

// How an item's button on a toolbar shows it; actions carry it for the
// buttons the bars make of them.
enum TTBItemDisplayMode { nbdmDefault, nbdmTextOnly, nbdmTextOnlyInMenus, nbdmImageAndText };
