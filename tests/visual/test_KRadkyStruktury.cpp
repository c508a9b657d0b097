#include "visual/trees/KRadkyStruktury.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The rows as one text: values by "|", null as "~", rows by ";".
QString Radky(const QString& json, bool& precteno)
{
    std::vector<std::vector<QStringView>> hodnoty;
    std::deque<QString> kopie;
    precteno = NactiRadkyStruktury(json, hodnoty, kopie);
    QStringList radky;
    for (const std::vector<QStringView>& radek : hodnoty) {
        QStringList texty;
        for (QStringView h : radek)
            texty << (h.isNull() ? QStringLiteral("~") : h.toString());
        radky << texty.join(u'|');
    }
    return radky.join(u';');
}

// What the server's json_agg writes, and what is no array of rows: a bad
// text gives no more rows after the first fault.
TEST(KRadkyStruktury, ValuesAreUnescapedAndFaultsStopTheRead)
{
    struct Case {
        const char* Json;
        const char* Radky;
        bool Precteno;
    };
    const Case cases[] = {
        {"[]", "", true},
        {" [ ] ", "", true},
        {"[[1, 12, \"Díl\", 5, true, 1], \n [12, 13, \"Šroub M6\", 0, false, 2]]",
         "1|12|Díl|5|true|1;12|13|Šroub M6|0|false|2", true},
        // A name with what JSON escapes, another letter by its code, a
        // pair of codes one character beyond the basic plane.
        {"[[1, 2, \"Podsestava \\\"A\\\\B\\\" tiskárny\", 0, true, 1]]", "1|2|Podsestava \"A\\B\" tiskárny|0|true|1", true},
        {"[[1, 2, \"\\u017dlut\\u00fd\\/\\t\\n\", null, true]]", "1|2|Žlutý/\t\n|~|true", true},
        {"[[1, 2, \"\\ud83d\\ude00\", -1.5e2, true]]", "1|2|\xF0\x9F\x98\x80|-1.5e2|true", true},
        // Ids given as texts keep their blanks for the tree to trim.
        {"[[\"A \", \" B\", \"\", 0, true]]", "A | B||0|true", true},
        // Rows of escaped and plain strings in turn: each keeps its own.
        {"[[\"a\\\"b\", \"c\"], [\"d\", \"\\\\e\"]]", "a\"b|c;d|\\e", true},
        {"[[]]", "", true},
        {"[[1, 2, \"x\", 0, true]] x", "1|2|x|0|true", false},
        {"[[1, 2, \"nedokončený]]", "", false},
        {"[[1, 2, \"x\\q\", 0, true]]", "", false},
        {"[[1, 2, \"\\u12\"]]", "", false},
        {"[[1, 2, \"x\", 0, true], [1, 3, ano]]", "1|2|x|0|true", false},
        {"[[1, 2, [3]]]", "", false},
        {"{\"a\": 1}", "", false},
        {"[[1, 2, \"x\", 0, true],]", "1|2|x|0|true", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        bool precteno = false;
        EXPECT_EQ(Radky(QString::fromUtf8(c.Json), precteno), QString::fromUtf8(c.Radky)) << c.Json;
        EXPECT_EQ(precteno, c.Precteno) << c.Json;
    }
}

} // namespace
