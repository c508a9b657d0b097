// A long name split between its string column and the continuation, as
// the user types it, at and past the column's size.
#include "visual/controls/KEditLong.h"

#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

#include <QClipboard>

namespace {

class KEditLongTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("NAZEV_OBJCT"), TFieldType::ftString, 60);
        data.AddFieldDef(QStringLiteral("NAZEV_EXT_OBJCT"), TFieldType::ftMemo);
        data.Open();
        data.AppendRecord({QStringLiteral("Krátký název"), QVariant()});
        data.First();
        zdroj.SetDataSet(&data);
        edit = okno.Pridej<TKDbEditLong>();
        jiny = okno.Pridej<TKEdit>();
        edit->SetDataFieldString(QStringLiteral("NAZEV_OBJCT"));
        edit->SetDataFieldClob(QStringLiteral("NAZEV_EXT_OBJCT"));
        edit->SetDataSource(&zdroj);
        okno.Ukaz();
    }

    // Pastes the text over the whole name and leaves the edit.
    void Napis(const QString& text)
    {
        // Pasting goes through the keyboard so that it counts as the user's own change, and the
        // text is selected first so that it replaces the whole name. The fields are read only
        // after the focus has moved on.
        TOknoEditu::Fokus(edit);
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        TOknoEditu::Fokus(jiny);
    }

    QString Retezec() { return data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(); }
    TField* Pokracovani() { return data.FieldByName(QStringLiteral("NAZEV_EXT_OBJCT")); }

    TOknoEditu okno;
    TMemDataSet data;
    TDataSource zdroj;
    TKDbEditLong* edit = nullptr;
    TKEdit* jiny = nullptr;
};

TEST_F(KEditLongTest, TextIsSplitAtTheColumnSize)
{
    // 59 letters and a blank fill the 60 units of the column exactly, so the blank is the last one
    // in the first part. Trimming there would glue the two words together when the parts are
    // joined.
    const QString a60 = QString(59, QLatin1Char('a')) + QLatin1Char(' ');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x8E"); // two UTF-16 units
    const struct {
        QString Text;
        QString Retezec;
        QVariant Pokracovani; // invalid: cleared
    } pripady[] = {
        {QString(60, QLatin1Char('x')), QString(60, QLatin1Char('x')), QVariant()},
        {QString(75, QLatin1Char('y')), QString(60, QLatin1Char('y')), QString(15, QLatin1Char('y'))},
        {QString(50, QLatin1Char('z')), QString(50, QLatin1Char('z')), QVariant()},
        // A blank at the seam stays where it was.
        {a60 + QStringLiteral("konec"), a60, QStringLiteral("konec")},
        // A character of two units is never cut in two.
        {QString(59, QLatin1Char('b')) + emoji + QStringLiteral("c"), QString(59, QLatin1Char('b')),
         emoji + QStringLiteral("c")},
        {QStringLiteral("Šroubovák křížový"), QStringLiteral("Šroubovák křížový"), QVariant()},
    };
    // The dataset stays in edit mode for all the cases, so a short name after a long one also has
    // to clear the continuation the long one left.
    data.Edit();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text.toStdString());
        Napis(p.Text);
        EXPECT_EQ(Retezec(), p.Retezec);
        if (p.Pokracovani.isValid()) {
            EXPECT_EQ(Pokracovani()->AsString(), p.Pokracovani.toString());
        } else {
            EXPECT_TRUE(Pokracovani()->IsNull());
        }
        // Joined again, the two parts have to give the text that was typed, wherever the cut fell.
        EXPECT_EQ(Retezec() + Pokracovani()->AsString(), p.Text);
        EXPECT_EQ(edit->text(), p.Text);
    }
    // Posting and going to the first record makes the edit show what was stored, which is the text
    // of the last case.
    data.Post();
    data.First();
    EXPECT_EQ(edit->text(), QStringLiteral("Šroubovák křížový"));
}

TEST_F(KEditLongTest, ShowsBothColumnsAndFollowsTheDatasetState)
{
    data.Edit();
    Pokracovani()->SetAsString(QStringLiteral(" a pokračování"));
    data.Post();
    EXPECT_EQ(edit->text(), QStringLiteral("Krátký název a pokračování"));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    data.Edit();
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    data.Cancel();

    edit->SetReadOnly(true);
    data.Edit();
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->ReadOnly());
    // This edit spans two fields but names the string column as its own.
    const TKVazbaDat vazba = edit->DejDataset();
    EXPECT_EQ(vazba.Druh, 1);
    EXPECT_EQ(vazba.Field, data.FieldByName(QStringLiteral("NAZEV_OBJCT")));
}

TEST(KEditLongDelka, CutNeverSplitsACharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x8E");
    EXPECT_EQ(TKDbEditLong::DelkaPrvniCasti(QStringLiteral("abc"), 60), 3);
    // The size counts UTF-16 units. In ab with the emoji, three units would end between its
    // halves, so the cut moves back to 2. In a with the emoji and b, the third unit is the emoji's
    // second half, so the cut stays at 3.
    EXPECT_EQ(TKDbEditLong::DelkaPrvniCasti(QStringLiteral("abcd"), 3), 3);
    EXPECT_EQ(TKDbEditLong::DelkaPrvniCasti(QStringLiteral("ab") + emoji, 3), 2);
    EXPECT_EQ(TKDbEditLong::DelkaPrvniCasti(QStringLiteral("a") + emoji + QStringLiteral("b"), 3), 3);
}

} // namespace
