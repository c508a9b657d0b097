#pragma once

#include <QString>
#include <QStringView>
#include <deque>
#include <vector>

// A tree's whole structure comes as one JSON text: an array of arrays of
// scalars (a tree's: one array a column). Thousands of values through a
// JSON document, or a text each, cost more than the server takes to make
// them, so they are read here in one pass as views.
//
// Each inner array goes to radky as its values' views: a number, true and
// false as written and a string without escapes into the JSON text (which
// must outlive them), a string with escapes into its unescaped copy that
// kopie keeps, null as a null view. False at the first thing that is no
// such array; radky then hold the arrays before it.
bool NactiRadkyStruktury(QStringView json, std::vector<std::vector<QStringView>>& radky, std::deque<QString>& kopie);
