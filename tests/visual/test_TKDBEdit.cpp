// The data-aware edit over a record: what it shows, when it may be edited,
// what it writes, the account-number dash and the code-list button.
#include "visual/controls/TKDBEdit.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

namespace {

// Two edits share one window and one record. Only `edit` is bound to the source here. `jiny`
// starts unbound and mainly gives the focus somewhere to go, because an edit writes its text to
// the field when it is left. Tests that need `jiny` to show data bind it themselves.
class TKDBEditTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        zvuky = &TZaznamZvuku::Instaluj();
        data.AddFieldDef(QStringLiteral("NAZEV_TEST"), TFieldType::ftString, 40);
        data.AddFieldDef(QStringLiteral("UCET_TEST"), TFieldType::ftString, 20);
        data.AddFieldDef(QStringLiteral("STAV_TEST"), TFieldType::ftString, 4);
        data.Open();
        // The values follow the order of the field definitions above: name, account, state. The
        // account starts empty, so the account test types into a blank edit.
        data.AppendRecord({QStringLiteral("Vrtačka"), QString(), QStringLiteral("A")});
        data.First();
        zdroj.SetDataSet(&data);
        edit = okno.Pridej<TKDBEdit>();
        jiny = okno.Pridej<TKDBEdit>();
        edit->SetDataSource(&zdroj);
        okno.Ukaz();
    }

    // A dictionary entry for a field of the test record.
    void Slovnik(const QString& nazev, const QString& typ, const QString& ciselnik)
    {
        // Both tests that use this add the entry before `SetDataField` binds the edit to the
        // field. The dictionary takes over the entry, so `field` is empty after the call.
        auto field = std::make_unique<TWbField>();
        field->NazevTech = nazev;
        field->NazevTechTypu = typ;
        field->Ciselnik = ciselnik;
        DejDatovySlovnik(DejKSQLConnection())->PridejField(std::move(field));
    }

    TOknoEditu okno;
    TZaznamZvuku* zvuky = nullptr;
    TMemDataSet data;
    TDataSource zdroj;
    // Both pointers come from `okno.Pridej`; the fixture itself never deletes them.
    TKDBEdit* edit = nullptr;
    TKDBEdit* jiny = nullptr;
};

TEST_F(TKDBEditTest, EditsTheFieldOnlyWhileTheDatasetEdits)
{
    edit->SetDataField(QStringLiteral("NAZEV_TEST"));
    EXPECT_EQ(edit->text(), QStringLiteral("Vrtačka"));
    // The dataset is open but not in edit mode, which alone makes the edit read-only and grey.
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));

    data.Edit();
    EXPECT_FALSE(edit->isReadOnly());
    TOknoEditu::Fokus(edit);
    // Nothing clears the box first, yet the field ends as "Pila" and not as a mix with "Vrtačka":
    // typing after the focus arrives replaces the whole text.
    QTest::keyClicks(edit, QStringLiteral("Pila"));
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV_TEST"))->AsString(), QStringLiteral("Pila"));

    // The edit's own read-only flag wins even though no `Post` has ended the editing begun above.
    edit->SetReadOnly(true);
    EXPECT_TRUE(edit->isReadOnly());
    const TKVazbaDat vazba = edit->DejDataset();
    EXPECT_EQ(vazba.Druh, 1);
    EXPECT_EQ(vazba.Field, data.FieldByName(QStringLiteral("NAZEV_TEST")));

    // A text longer than the box shows its beginning, not its end.
    const QString dlouhy = QStringLiteral("Akumulátorová vrtačka s příklepem a kufrem");
    data.Edit();
    // The text has 42 characters and the field holds 40, so `left(40)` drops the final "em". The
    // value is set through the field, so the read-only flag set above does not stand in its way.
    data.FieldByName(QStringLiteral("NAZEV_TEST"))->SetAsString(dlouhy.left(40));
    data.Post();
    EXPECT_EQ(edit->text(), dlouhy.left(40));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(TKDBEditTest, AccountNumberGetsItsDashAfterTwoDigits)
{
    Slovnik(QStringLiteral("UCET_TEST"), QStringLiteral("_UCET"), QString());
    edit->SetDataField(QStringLiteral("UCET_TEST"));
    data.Edit();
    TOknoEditu::Fokus(edit);
    // Two digits stay as typed. The third brings the dash with it, "311" becoming "311-", and the
    // cursor lands behind it at 4, ready for the rest.
    QTest::keyClicks(edit, QStringLiteral("31"));
    EXPECT_EQ(edit->text(), QStringLiteral("31"));
    QTest::keyClicks(edit, QStringLiteral("1"));
    EXPECT_EQ(edit->text(), QStringLiteral("311-"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    // A dash typed after the automatic one is swallowed with a single sound. The list holds
    // exactly one event, so adding the automatic dash was silent.
    QTest::keyClicks(edit, QStringLiteral("-"));
    EXPECT_EQ(edit->text(), QStringLiteral("311-"));
    EXPECT_EQ(zvuky->Udalosti, QStringList{QStringLiteral(".Default")});
    QTest::keyClicks(edit, QStringLiteral("100"));
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(data.FieldByName(QStringLiteral("UCET_TEST"))->AsString(), QStringLiteral("311-100"));

    // Any other field takes the keys as typed.
    jiny->SetDataSource(&zdroj);
    jiny->SetDataField(QStringLiteral("NAZEV_TEST"));
    // `jiny` already has the focus from the step above, and the dataset is still editing, so it
    // accepts keys once its shown name is cleared.
    jiny->clear();
    QTest::keyClicks(jiny, QStringLiteral("311--"));
    EXPECT_EQ(jiny->text(), QStringLiteral("311--"));
}

TEST_F(TKDBEditTest, CodeListButtonCallsTheRegisteredViewer)
{
    Slovnik(QStringLiteral("STAV_TEST"), QString(), QStringLiteral("STAV"));
    edit->SetDataField(QStringLiteral("STAV_TEST"));
    edit->SetButtonVisible(true);
    TOknoEditu::Fokus(edit);
    EXPECT_FALSE(ZobrazovacCiselniku());
    QTest::keyClick(edit, Qt::Key_F4); // nothing registered: nothing happens

    std::vector<QWidget*> volano;
    NastavZobrazovacCiselniku([&volano](QWidget* e) { volano.push_back(e); });
    QTest::keyClick(edit, Qt::Key_F4);
    // The key and the button take the same path: each passes the edit itself to the viewer, hence
    // two equal entries.
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(volano, (std::vector<QWidget*>{edit, edit}));

    // A field without a code list does not open it, and a handler wins.
    jiny->SetDataSource(&zdroj);
    jiny->SetDataField(QStringLiteral("NAZEV_TEST"));
    // This field has no dictionary entry, so the count of viewer calls stays at 2.
    jiny->DoClickButton();
    int handler = 0;
    // With a handler set, the click raises `handler` to 1 and the viewer is not called, although
    // the field has a code list.
    edit->OnClickButton = [&handler](QWidget*) { ++handler; };
    edit->DoClickButton();
    EXPECT_EQ(volano.size(), 2u);
    EXPECT_EQ(handler, 1);
}

} // namespace

namespace {

// A value the field refuses keeps the user in the edit.
TEST_F(VisualTest, RefusedValueKeepsTheFocusWithTheTextSelected)
{
    // Declared before the source and the window, so it is destroyed after both.
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 40);
    data.Open();
    data.AppendRecord({QStringLiteral("Vrtačka")});
    data.First();
    data.FieldByName(QStringLiteral("NAZEV"))->OnSetText = [](TField* pole, const QString& text) {
        // "ab" has 2 characters and throws; "Pila" has 4 and is stored. Exactly 3 would pass.
        if (text.size() < 3)
            throw Exception(QStringLiteral("Název je příliš krátký."));
        pole->SetAsString(text);
    };
    TDataSource zdroj;
    zdroj.SetDataSet(&data);
    TOknoEditu okno;
    auto* edit = okno.Pridej<TKDBEdit>();
    auto* jiny = okno.Pridej<TKDBEdit>();
    edit->SetDataSource(&zdroj);
    edit->SetDataField(QStringLiteral("NAZEV"));
    okno.Ukaz();
    data.Edit();
    TOknoEditu::Fokus(edit);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    // Leaving the edit tries the write. The refusal leaves the old value in the field and brings
    // the focus back.
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Vrtačka"));
    EXPECT_EQ(okno.Okno.focusWidget(), edit);
    // The typed text is not lost to a reload of the field.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("ab"));
    // Put right, it is written when the edit is left again.
    QTest::keyClicks(edit, QStringLiteral("Pila"));
    // The refused "ab" was still selected, so the new keys replaced it and the field gets "Pila",
    // not "abPila".
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Pila"));
}

} // namespace
