#pragma once

#include <initializer_list>

class TDataSet;

// One field a list shows, with its column's title.
struct TViditelnySloupec {
    const char* Pole;
    const char* Popis;
};

// Shows only the named fields of an open list, titled in the order given:
// a frame's grid over a statement that reads more columns than it shows.
// A name the list lacks raises, as the statement and the frame disagree.
void ZobrazJenSloupce(TDataSet& data, std::initializer_list<TViditelnySloupec> sloupce);
