// The quick search: the class named by the text's prefix, the hint that
// names it, the default class and the history walked with the arrows.
#include "visual/controls/TKSpeedSearchEdit.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

namespace {

// A prefix is the letters in front of a space or a colon, in either case, so "F 2026001" and
// "f:2026001" both give OBDODD. Without a separator there is no prefix, which is why "F" alone and
// "Faktura" give an empty code. "ab-c" and "Novák: x" are empty too, while "z x" and "9 x" answer
// the general OB.
TEST(TKSpeedSearchEditPrefix, ClassCodeOfEachPrefix)
{
    const struct {
        const char* Text;
        const char* Kod;
    } pripady[] = {
        {"F 2026001", "OBDODD"}, {"f:2026001", "OBDODD"}, {"fl:Smlouvy", "OBSMFL"}, {"FL:x", "OBSMFL"},
        {"en:x", "OBSMEN"},      {"ko:Novák", "OBKO"},    {"a x", "OBDO"},        {"b x", "OBPR"},
        {"c x", "OBKO"},         {"d x", "OBDM"},         {"h x", "OBKOHV"},      {"i x", "OBDOIN"},
        {"k x", "OBSU"},         {"l x", "OBSL"},         {"m x", "OBKOEM"},      {"o x", "OB"},
        {"p x", "OBPD"},         {"r x", "OBPC"},         {"t x", "OBDODL"},      {"u x", "OBSUOSUZ"},
        {"x x", "OBSM"},         {"z x", "OB"},           {"9 x", "OB"},          {"Faktura", ""},
        {"F", ""},               {"", ""},                {"ab-c", ""},           {"Novák: x", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TKSpeedSearchEdit::KodTridyZTextu(QString::fromUtf8(p.Text)), QString::fromLatin1(p.Kod)) << p.Text;
}

class TKSpeedSearchEditTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        edit = okno.Pridej<TKSpeedSearchEdit>();
        okno.Ukaz();
    }

    // A missing class becomes an empty string, so a failed lookup shows as an unequal code instead
    // of a null dereference.
    QString Hledana() const { return edit->HledanaTrida() ? edit->HledanaTrida()->KodTridy() : QString(); }

    TOknoEditu okno;
    TKSpeedSearchEdit* edit = nullptr;
};

TEST_F(TKSpeedSearchEditTest, TypedPrefixChoosesTheSearchedClass)
{
    // Asserted rather than expected, because the next line dereferences the class.
    ASSERT_NE(edit->VychoziTrida(), nullptr);
    EXPECT_EQ(edit->VychoziTrida()->KodTridy(), QStringLiteral("OB"));
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("f 2026"));
    EXPECT_EQ(Hledana(), QStringLiteral("OBDODD"));
    // The hint carries the name of the class found, so it has to be rebuilt whenever the prefix
    // changes the class.
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Zapište vzorek textu z hledaného objektu nebo jeho číslo.\r\n"
                                              "Bude vyhledán v rámci druhu \"%1\"")
                                   .arg(edit->HledanaTrida()->Nazev()));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Fl:smlouvy"));
    EXPECT_EQ(Hledana(), QStringLiteral("OBSMFL"));
    edit->clear();
    // The class follows the current text: once the prefix is gone the default is back.
    EXPECT_EQ(Hledana(), QStringLiteral("OB"));
    // A class the branch does not know searches the default class.
    QTest::keyClicks(edit, QStringLiteral("qq:neco"));
    EXPECT_EQ(Hledana(), QStringLiteral("OB"));

    // Setting the default class also empties the field; "qq:neco" typed just above must be gone.
    edit->NastavVychoziTridu(QStringLiteral("OBKOEM"));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(Hledana(), QStringLiteral("OBKOEM"));
    QTest::keyClicks(edit, QStringLiteral("Novak"));
    EXPECT_EQ(Hledana(), QStringLiteral("OBKOEM"));
}

TEST_F(TKSpeedSearchEditTest, ArrowsWalkTheHistoryRoundTheEnds)
{
    // With three entries the index runs 0, 1, 2 on Down and then wraps to 0; Up from there wraps
    // back to 2 and steps to 1.
    edit->Historie() << QStringLiteral("první") << QStringLiteral("druhý") << QStringLiteral("třetí");
    TOknoEditu::Fokus(edit);
    const struct {
        Qt::Key Klavesa;
        const char* Text;
    } kroky[] = {{Qt::Key_Down, "první"}, {Qt::Key_Down, "druhý"}, {Qt::Key_Down, "třetí"},
                 {Qt::Key_Down, "první"}, {Qt::Key_Up, "třetí"},   {Qt::Key_Up, "druhý"}};
    for (const auto& k : kroky) {
        QTest::keyClick(edit, k.Klavesa);
        EXPECT_EQ(edit->text(), QString::fromUtf8(k.Text));
    }
    // Index -1 means no entry is shown, and Up from it must land on the last entry. Without this
    // reset the walk would still stand on "druhý" and Up would show "první".
    edit->SetHistorieIndex(-1);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("třetí"));
}

} // namespace
