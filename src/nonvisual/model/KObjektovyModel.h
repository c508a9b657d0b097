#pragma once

class TKDatoveTridy;
class TKDatovySlovnik;
class TKTypyVazeb;

// What the objects and relations reach of the logged-in session's object
// model; each is null while it is not loaded.
// The logged-in user's register of data classes.
TKDatoveTridy* DejDatoveTridy();
// The data dictionary of the global settings.
TKDatovySlovnik* DejDatovySlovnik();
// The relation types of the data dictionary.
TKTypyVazeb* DejTypyVazeb();
