/*
 * Cuts the text twice with one splitter, first into columns and then each column into values,
 * without copying any characters.
 */
#include "visual/trees/KRadkyStruktury.h"

namespace {

// The parts of the text between the separators, empty ones too.
template <typename Cil>
void Rozdel(QStringView text, char16_t oddelovac, Cil&& cil)
{
    // The rest after the last separator is a part too, so values "a", "" and "b" come back as
    // three, and an empty column has one empty value.
    qsizetype od = 0;
    for (qsizetype konec; (konec = text.indexOf(QChar(oddelovac), od)) >= 0; od = konec + 1)
        cil(text.sliced(od, konec - od));
    cil(text.sliced(od));
}

} // namespace

void NactiRadkyStruktury(QStringView text, std::vector<std::vector<QStringView>>& sloupce)
{
    sloupce.clear();
    if (text.isEmpty())
        return;
    Rozdel(text, OddelovacSloupcu, [&sloupce](QStringView sloupec) {
        std::vector<QStringView>& hodnoty = sloupce.emplace_back();
        Rozdel(sloupec, OddelovacHodnot, [&hodnoty](QStringView hodnota) { hodnoty.push_back(hodnota); });
    });
}
