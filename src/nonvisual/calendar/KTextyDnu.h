#pragma once

#include <QString>

// The text of a day of a leap year, keyed month × 100 + day: the Czech
// civil calendar's name days, separated by commas, and after a "$" the
// day's holiday or memorial where it has one. Empty for a key without a day.
QString TextDne(int klic);
