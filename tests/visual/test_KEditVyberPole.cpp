// The filter edit narrows a list of the branch's objects once the user
// pauses, and survives a list that cannot be filtered.
#include "visual/controls/KEditVyberPole.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelTestSql.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

#include <QElapsedTimer>

namespace {

// Types into a filter edit and counts how often the list behind it is refreshed. The edit passes
// its text to a named parameter of the dataset and refreshes it, either after a pause or at once
// when the delay is zero. The setup inserts a few objects, opens the list with an empty pattern
// and puts the focus into the edit, so a test can start typing straight away. Errors and cursor
// changes are read from the recorded interaction.
class KEditVyberPoleTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        // Objects of the user's own, so that the user may read them.
        const char* const nazvy[] = {"Alfa", "Alfons", "Beta", "Bedla", "Gama"};
        // The ids are the user's id times 100 plus 1 to 5, so users have separate ranges as long
        // as each gets fewer than 100 objects.
        qint64 id = idUzivatele.toLongLong() * 100;
        for (const char* nazev : nazvy)
            ASSERT_FALSE(test::Sql(Admin,
                                   "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT) "
                                   "VALUES ($1, 'OBDM', $2, $3)",
                                   {++id, QString::fromLatin1(nazev), idUzivatele.toLongLong()}));
        data = std::make_unique<TSQLQuovaDataSet>();
        data->SetConnection(DejKSQLConnection());
        // An empty text travels as null and lists everything.
        data->SetCommandText(QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = \"OBDM\" AND "
                                            "NAZEV_OBJCT .= coalesce(:<VZOR, \"\") ORDER BY NAZEV_OBJCT"));
        // The parameter needs its value before Open; the empty text makes the first listing
        // complete.
        data->Params()->CreateParam(TFieldType::ftString, QStringLiteral("VZOR"), TParamType::ptInput)
            ->SetAsString(QString());
        // Counts refreshes, not the first opening, so the tests start from zero.
        data->AfterRefresh = [this](TDataSet*) { ++obnoveni; };
        data->Open();
        zdroj.SetDataSet(data.get());
        edit = okno.Pridej<TKEditVyberPole>();
        edit->SetDataSource(&zdroj);
        edit->SetParamName(QStringLiteral("VZOR"));
        okno.Ukaz();
        TOknoEditu::Fokus(edit);
    }

    // Walks the list itself and leaves its cursor at the end, so a test must not rely on the
    // current record afterwards.
    QStringList Nazvy()
    {
        QStringList nazvy;
        for (data->First(); !data->Eof(); data->Next())
            nazvy << data->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return nazvy;
    }

    TOknoEditu okno;
    std::unique_ptr<TSQLQuovaDataSet> data;
    TDataSource zdroj;
    TKEditVyberPole* edit = nullptr;
    int obnoveni = 0;
};

TEST_F(KEditVyberPoleTest, QuickKeysRefreshOnceAfterThePause)
{
    const QStringList vse = Nazvy();
    // At least five, since the user may be able to read other objects of this class as well.
    ASSERT_GE(vse.size(), 5);
    EXPECT_EQ(edit->Zpozdeni(), 500);
    const QString vzor = QStringLiteral("Alf");
    QElapsedTimer hodiny;
    hodiny.start();
    QTest::keyClicks(edit, vzor);
    EXPECT_EQ(obnoveni, 0);
    // Still inside the pause of 500 ms, so the list must not have moved yet.
    QTest::qWait(300);
    EXPECT_EQ(obnoveni, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return obnoveni > 0; }, 2000));
    // The pause is a coarse timer, which may fire up to 5 % early.
    EXPECT_GE(hodiny.elapsed(), 475);
    // Longer than one pause, so a second refresh left over from the earlier keys would show up
    // here.
    QTest::qWait(600);
    EXPECT_EQ(obnoveni, 1);
    // The pattern matches the beginnings of names, which leaves two of the inserted five.
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Alfons")}));
    EXPECT_EQ(interaction->CursorChanges().front(), crSQLWait);
    EXPECT_EQ(interaction->CursorChanges().back(), crDefault);
}

TEST_F(KEditVyberPoleTest, WithoutDelayEveryKeyRefreshes)
{
    EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
    edit->SetZpozdeni(0);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    // With no delay the refresh happens within the key press, so the count is right without
    // waiting.
    EXPECT_EQ(obnoveni, 3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(obnoveni, 4);
    EXPECT_EQ(data->ParamByName(QStringLiteral("VZOR"))->AsString(), QStringLiteral("ab"));
}

TEST_F(KEditVyberPoleTest, NothingToFilterMeansNoEffect)
{
    edit->SetZpozdeni(0);
    edit->SetParamName(QString());
    QTest::keyClicks(edit, QStringLiteral("x"));
    // The name is restored before the dataset is closed, so the two keys test separate causes:
    // first no parameter name, then a closed list.
    edit->SetParamName(QStringLiteral("VZOR"));
    data->Close();
    QTest::keyClicks(edit, QStringLiteral("y"));
    EXPECT_EQ(obnoveni, 0);
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(KEditVyberPoleTest, MissingParameterIsToldAndTheListKeepsWorking)
{
    edit->SetZpozdeni(0);
    edit->SetParamName(QStringLiteral("NENI"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    // One key, one message: the failure is reported to the user and does not escape from the key
    // press.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text,
              QStringLiteral("TKEditVyberPole.ProcTimer - chyba při pokusu o nastavení filtru"));
    EXPECT_EQ(interaction->CursorChanges().back(), crDefault);
    // The controls of the dataset were enabled again.
    EXPECT_FALSE(data->ControlsDisabled());
    edit->SetParamName(QStringLiteral("VZOR"));
    QTest::keyClicks(edit, QStringLiteral("y"));
    // A valid name is enough to make the same edit filter again, and the failed attempt is not
    // counted as a refresh.
    EXPECT_EQ(obnoveni, 1);
}

} // namespace
