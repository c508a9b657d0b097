// Payroll periods typed loosely and shown in the system's text form.
#include "visual/controls/KEditMzdObdobi.h"

#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

namespace {

// Checks how a loosely typed period turns into a number built as year times 100 plus month and
// into its display text. The table test calls the parser directly, with no window. The fixture
// tests type into an edit and then move the focus to a second one, because the typed text is read
// on leaving. The bound test adds a dataset field, which receives the number after the dataset has
// been put into the edit state.
TEST(KEditMzdObdobiText, ReadsLooseInput)
{
    // The order of the parts decides how a bad month is treated. With the month first it is pulled
    // into range, so "13 2007" gives 2007 * 100 + 12 = 200712; with the year first, "2007 13" is
    // refused, though "2007 0" still becomes January.
    const struct {
        const char* Text;
        int Obdobi; // -1: refused
        const char* Zobrazeno;
    } pripady[] = {
        {"5 2007", 200705, "05 / 2007"},
        {"2007 5", 200705, "05 / 2007"},
        {"5/07", 200705, "05 / 2007"},
        {"05.2007", 200705, "05 / 2007"},
        {"  12 - 1999 ", 199912, "12 / 1999"},
        {"13 2007", 200712, "12 / 2007"},
        {"0 2007", 200701, "01 / 2007"},
        {"2007 0", 200701, "01 / 2007"},
        {"s", 0, "Start"},
        {"Start", 0, "Start"},
        {"start", 0, "Start"},
        {"před startem", 0, "Start"},
        {"n", 220012, "Neomezeno"},
        {"neomezeno", 220012, "Neomezeno"},
        {"*", 220012, "Neomezeno"},
        // A year first must be followed by a month, not by another year.
        {"2007 13", -1, ""},
        {"2007 2008", -1, ""},
        {"2007", -1, ""},
        {"1 2 2007", -1, ""},
        {"", -1, ""},
        {"květen", -1, ""},
        {"99999999999 5", -1, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        const TKMzdObdobi o = TKEditMzdObdobi::RozeberText(QString::fromUtf8(p.Text));
        // Zero is a valid result, the one for Start, so a refusal is marked by a negative number
        // and not by zero.
        EXPECT_EQ(o.Chyba, p.Obdobi < 0);
        if (p.Obdobi >= 0) {
            EXPECT_EQ(o.Cislo, p.Obdobi);
            EXPECT_EQ(o.Text, QString::fromUtf8(p.Zobrazeno));
        }
    }
}

class KEditMzdObdobiTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        edit = okno.Pridej<TKEditMzdObdobi>();
        jiny = okno.Pridej<TKEdit>();
        okno.Ukaz();
    }

    // Selecting the old text lets the keys replace it. The final move of the focus is what makes
    // the edit read its text.
    void Napis(TKEdit* kam, const QString& text)
    {
        TOknoEditu::Fokus(kam);
        kam->selectAll();
        QTest::keyClicks(kam, text);
        TOknoEditu::Fokus(jiny);
    }

    TOknoEditu okno;
    TKEditMzdObdobi* edit = nullptr;
    TKEdit* jiny = nullptr;
};

TEST_F(KEditMzdObdobiTest, LeavingConfirmsOrKeepsTheText)
{
    Napis(edit, QStringLiteral("2007 5"));
    EXPECT_EQ(edit->text(), QStringLiteral("05 / 2007"));
    EXPECT_EQ(edit->NrmMzdObdobi(), 200705);
    Napis(edit, QStringLiteral("2007 13"));
    EXPECT_EQ(edit->text(), QStringLiteral("2007 13"));
    // After a refusal the text and the number disagree: the typed text stays for correction while
    // the last valid period is kept.
    EXPECT_EQ(edit->NrmMzdObdobi(), 200705);
    EXPECT_TRUE(interaction->Requests().empty());

    edit->SetNrmMzdObdobi(220012);
    EXPECT_EQ(edit->text(), QStringLiteral("Neomezeno"));
    edit->SetReadOnly(true);
    edit->SetNrmMzdObdobi(200801);
    // Read-only stops the setter as well as the keys, so 200801 is dropped.
    EXPECT_EQ(edit->NrmMzdObdobi(), 220012);
    EXPECT_EQ(edit->text(), QStringLiteral("Neomezeno"));
}

TEST_F(KEditMzdObdobiTest, BoundEditShowsTheFieldAgainOnEntry)
{
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("OBDOBI"), TFieldType::ftInteger);
    data.Open();
    data.AppendRecord({200903});
    data.First();
    TDataSource zdroj;
    zdroj.SetDataSet(&data);
    auto* vazany = okno.Pridej<TKDBEditMzdObdobi>();
    vazany->SetDataSource(&zdroj);
    vazany->SetDataField(QStringLiteral("OBDOBI"));
    EXPECT_EQ(vazany->text(), QStringLiteral("03 / 2009"));
    EXPECT_TRUE(vazany->isReadOnly());

    data.Edit();
    // A two-digit year is completed to 2010, which gives 2010 * 100 + 4 = 201004.
    Napis(vazany, QStringLiteral("4 10"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("OBDOBI"))->AsInteger(), 201004);
    EXPECT_EQ(vazany->text(), QStringLiteral("04 / 2010"));

    // Any text beginning with N means unlimited.
    Napis(vazany, QStringLiteral("nic 7"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("OBDOBI"))->AsInteger(), 220012);
    // Invalid input leaves the field alone and the field's value is shown again.
    Napis(vazany, QStringLiteral("2010"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("OBDOBI"))->AsInteger(), 220012);
    EXPECT_EQ(vazany->text(), QStringLiteral("Neomezeno"));
    // Text set from code does not reach the field, so entering the edit replaces it with the
    // field's period.
    vazany->setText(QStringLiteral("xx"));
    TOknoEditu::Fokus(vazany);
    EXPECT_EQ(vazany->text(), QStringLiteral("Neomezeno"));
    EXPECT_EQ(vazany->DejDataset().Druh, 1);
}

} // namespace
