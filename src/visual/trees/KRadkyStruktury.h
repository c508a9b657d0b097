#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// A tree's whole structure comes as one JSON text: an array of arrays of
// scalars (a tree's: one array a column). Thousands of values through a
// JSON document cost more than the server takes to make them, so they are
// read here in one pass.
//
// Each inner array's values go to radek as texts: a string unescaped, a number as
// written, true and false as those words, null as a null text. The vector
// is reused from row to row. False, with no more rows given, at the first
// thing that is no such array.
bool NactiRadkyStruktury(QStringView json, const std::function<void(const std::vector<QString>& hodnoty)>& radek);
