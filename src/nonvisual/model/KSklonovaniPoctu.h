#pragma once

#include <QString>

// A count followed by the Czech word form it requires: "1 den", "3 dny",
// "5 dnů" (21 and higher take the third form too); empty for 0 or less.
QString SklonujPocet(int pocet, const QString& jeden, const QString& nekolik, const QString& mnoho);

// Minutes as days, hours and minutes ("3 dny 2 hodiny 5 minut"), a day
// having the given number of working hours; "0" for no time and empty for a
// negative one. Without a valid day length (less than one hour) no days
// are counted.
QString FormatujTrvani(int minuty, int hodinDen);
