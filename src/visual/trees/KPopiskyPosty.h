#pragma once

#include <QString>

// The captions of the mail places, which follow the logged-in user's own
// look: the folder trees' nodes and the folder name panel above a list
// show the same words.

// "Došlá pošta" with the own look, "Inbox" without.
QString PopisekInBoxu(bool vlastniVzhled);
// "Uživatelské složky" with the own look, "Databox" without.
QString PopisekDataboxu(bool vlastniVzhled);
// "Pošta" with the own look, "Komunikace" without.
QString PopisekKomunikace(bool vlastniVzhled);
