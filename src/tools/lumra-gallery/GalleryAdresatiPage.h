#pragma once

struct TStrankaGalerie;

// The addressee edits of a consignment (addressees and copies) over one
// list of demo contacts, and the list box of the addressees.
TStrankaGalerie StrankaAdresatu();
