#pragma once

#include <QStringView>
#include <vector>

// A tree's whole structure comes as one text of columns: the columns
// separated by U+001E, a column's values by U+001F, each value as its text.
// Thousands of values as a JSON document, or a text each, cost more than
// the server takes to make them (escaping every caption the most), so they
// come unescaped and are read here in one pass as views into the text
// (which must outlive them). An empty text has no columns. A value that
// holds a separator itself splits into more values or columns than its
// structure has: the reader of the columns finds them too many or of
// unequal lengths.
void NactiRadkyStruktury(QStringView text, std::vector<std::vector<QStringView>>& sloupce);

// The separators of the columns and of a column's values.
inline constexpr char16_t OddelovacSloupcu = 0x1E;
inline constexpr char16_t OddelovacHodnot = 0x1F;
