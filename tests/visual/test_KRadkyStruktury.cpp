#include "visual/trees/KRadkyStruktury.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The text written with "|" for the values' separator and ";" for the
// columns'; its columns read back the same way, and how many they are.
QString Sloupce(const char* zapis, size_t& pocet)
{
    QString text = QString::fromUtf8(zapis);
    text.replace(u'|', QChar(OddelovacHodnot)).replace(u';', QChar(OddelovacSloupcu));
    std::vector<std::vector<QStringView>> sloupce{{QStringView(u"zbytek")}};
    NactiRadkyStruktury(text, sloupce);
    pocet = sloupce.size();
    QStringList texty;
    for (const std::vector<QStringView>& sloupec : sloupce) {
        QStringList hodnoty;
        for (QStringView h : sloupec)
            hodnoty << h.toString();
        texty << hodnoty.join(u'|');
    }
    return texty.join(u';');
}

// Every value as written, empty ones too, between the separators; no text
// no columns (what was there before goes).
TEST(KRadkyStruktury, ValuesAreTheTextsBetweenTheSeparators)
{
    struct Case {
        const char* Text;
        const char* Sloupce;
        size_t Pocet;
    };
    const Case cases[] = {
        {"", "", 0},
        {"1|12;12|13;Díl|Šroub M6;5|0;t|t;1|", "1|12;12|13;Díl|Šroub M6;5|0;t|t;1|", 6},
        // Blanks, quotes and backslashes are the values' own.
        {" A |\"B\\\";", " A |\"B\\\";", 2},
        {"|;", "|;", 2},
        {";;", ";;", 3},
        {"x", "x", 1},
    };
    for (const Case& c : cases) {
        size_t pocet = 0;
        EXPECT_EQ(Sloupce(c.Text, pocet), QString::fromUtf8(c.Sloupce)) << c.Text;
        EXPECT_EQ(pocet, c.Pocet) << c.Text;
    }
}

} // namespace
