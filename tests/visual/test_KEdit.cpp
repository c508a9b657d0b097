// Typed edits as a user types into them: the keys each kind lets through,
// the decimal comma, checking on leaving, currency shown with and without
// the focus, values set by code, the state a dataset gives the edit, the
// button, and Enter like Tab by the user's preference.
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditTime.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKMemIniData.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/support/OknoEditu.h"
#include "visual/support/VisualFixture.h"

#include <QClipboard>

namespace {

// Two edits share one window, so that leaving the first has somewhere to go; the typed text is
// checked at that moment. A refused key leaves a sound in zvuky and a message to the user leaves a
// request in interaction, where the tests count them.
class KEditTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        zvuky = &TZaznamZvuku::Instaluj();
        edit = okno.Pridej<TKEdit>();
        jiny = okno.Pridej<TKEdit>();
        okno.Ukaz();
    }

    // Sets the type before the focus arrives, so that entering the edit already follows the rules
    // of that type.
    TKEdit* Typovany(TKUserDataType typ)
    {
        edit->SetUserDataType(typ);
        TOknoEditu::Fokus(edit);
        return edit;
    }

    QString PosledniZprava() const
    {
        return interaction->Requests().empty() ? QString() : interaction->Requests().back().Text;
    }

    TOknoEditu okno;
    TZaznamZvuku* zvuky = nullptr;
    TKEdit* edit = nullptr;
    TKEdit* jiny = nullptr;
};

TEST_F(KEditTest, EachTypeLetsOnlyItsKeysThrough)
{
    // Keys are judged one by one, not as a number: an integer edit refuses a, the dot and the
    // comma of 12a-3.,+ with three beeps, but lets 12-3+ stand, signs in odd places included. In
    // the decimal kinds a typed dot becomes a comma without a beep, so 1a.5 gives 1,5 and one beep
    // for the letter. A blank is refused like a letter, which makes two beeps for 7e 1. A plain
    // edit takes everything.
    const struct {
        TKUserDataType Typ;
        const char* Napsano;
        QString Text;
        int Pipnuti;
    } pripady[] = {
        {k_uInteger, "12a-3.,+", QStringLiteral("12-3+"), 3},
        {k_uReal, "1a.5", QStringLiteral("1,5"), 1},
        {k_uReal, "2,25", QStringLiteral("2,25"), 0},
        {k_uCurrency, "-3.5x", QStringLiteral("-3,5"), 1},
        {k_uFixed, "7e 1", QStringLiteral("71"), 2},
        {k_uNormal, "ab.,1 x", QStringLiteral("ab.,1 x"), 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Napsano);
        edit->clear();
        // Sounds pile up across the cases, so the record is emptied before each one is counted.
        zvuky->Udalosti.clear();
        QTest::keyClicks(Typovany(p.Typ), QString::fromLatin1(p.Napsano));
        EXPECT_EQ(edit->text(), p.Text);
        EXPECT_EQ(zvuky->Udalosti.size(), p.Pipnuti);
        if (p.Pipnuti) {
            EXPECT_EQ(zvuky->Udalosti.front(), QStringLiteral(".Default"));
        }
    }
}

TEST_F(KEditTest, ReadOnlyTypedEditIgnoresTheDecimalKey)
{
    // The dot is the special case, because a typed edit puts a comma in its place. That
    // replacement has to respect read-only too, or a comma would appear in a locked edit.
    Typovany(k_uReal)->SetReadOnly(true);
    QTest::keyClicks(edit, QStringLiteral("1."));
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(KEditTest, EmptyTextIsAnEmptyValueWithoutMessage)
{
    Typovany(k_uInteger);
    // Typing and erasing makes the edit one the user has touched, yet with nothing in it. Leaving
    // must not report the empty text as a bad number.
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    TOknoEditu::Fokus(jiny);
    EXPECT_FALSE(edit->UserValue().isValid());
    EXPECT_TRUE(interaction->Requests().empty());
}

TEST_F(KEditTest, TypedValueIsReadOnLeaving)
{
    // The value read can be finer than the text shown: -0,125 is displayed as -0,13 after leaving,
    // while UserValue still gives -0.125. Integers are 64-bit, so +9000000000 fits, and its plus
    // sign stays in the text. Currency gains separators and two decimals on leaving, a real number
    // does not.
    const struct {
        TKUserDataType Typ;
        QString Napsano;
        QVariant Hodnota;
        QString TextPoOdchodu;
    } pripady[] = {
        {k_uInteger, QStringLiteral("-42"), QVariant(qint64(-42)), QStringLiteral("-42")},
        {k_uInteger, QStringLiteral("+9000000000"), QVariant(qint64(9000000000)), QStringLiteral("+9000000000")},
        {k_uReal, QStringLiteral("2.5"), QVariant(2.5), QStringLiteral("2,5")},
        {k_uCurrency, QStringLiteral("1234.5"), QVariant(1234.5), QStringLiteral("1 234,50")},
        {k_uFixed, QStringLiteral("-0,125"), QVariant(-0.125), QStringLiteral("-0,13")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Napsano.toStdString());
        edit->clear();
        QTest::keyClicks(Typovany(p.Typ), p.Napsano);
        TOknoEditu::Fokus(jiny);
        EXPECT_EQ(edit->text(), p.TextPoOdchodu);
        EXPECT_EQ(edit->UserValue(), p.Hodnota);
    }
    EXPECT_TRUE(interaction->Requests().empty());
}

// Pasted text passes the key filter; leaving catches it, tells the user and
// keeps the focus in the edit.
TEST_F(KEditTest, InvalidTextIsToldAndKeepsTheFocus)
{
    // Each text fails in its own way: a stray letter, a decimal part in an integer, a hexadecimal
    // form, twenty nines that do not fit 64 bits, two commas, no digits and a double sign. The
    // message quotes the text as it was pasted and words the complaint by the type.
    const struct {
        TKUserDataType Typ;
        QString Vlozeno;
        QString Zprava;
    } pripady[] = {
        {k_uInteger, QStringLiteral("12x"), QStringLiteral("\"12x\" není platné celé číslo")},
        {k_uInteger, QStringLiteral("1,5"), QStringLiteral("\"1,5\" není platné celé číslo")},
        {k_uInteger, QStringLiteral("0x1F"), QStringLiteral("\"0x1F\" není platné celé číslo")},
        {k_uInteger, QStringLiteral("99999999999999999999"),
         QStringLiteral("\"99999999999999999999\" není platné celé číslo")},
        {k_uReal, QStringLiteral("1,2,3"), QStringLiteral("\"1,2,3\" není platné desetinné číslo")},
        {k_uCurrency, QStringLiteral("abc"), QStringLiteral("\"abc\" není platná částka")},
        {k_uFixed, QStringLiteral("--1"), QStringLiteral("\"--1\" není platné desetinné číslo")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Vlozeno.toStdString());
        edit->clear();
        Typovany(p.Typ);
        QApplication::clipboard()->setText(p.Vlozeno);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Makes sure the paste arrived whole. Had the key filter changed it, the check on leaving
        // would be tested with another text.
        ASSERT_EQ(edit->text(), p.Vlozeno);
        int volano = 0;
        // OnExit stands for a completed leaving. As the focus comes back to the edit, the handler
        // must not have been called.
        edit->OnExit = [&volano](QWidget*) { ++volano; };
        TOknoEditu::Fokus(jiny);
        EXPECT_EQ(PosledniZprava(), p.Zprava);
        EXPECT_EQ(interaction->Requests().back().DlgType, TMsgDlgType::mtError);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(volano, 0);
        EXPECT_THROW(edit->UserValue(), EAbort);
        // The handler refers to volano, which ends with this pass of the loop, so it is taken off
        // before then.
        edit->OnExit = nullptr;
    }
}

TEST_F(KEditTest, CurrencyHasSeparatorsOnlyWithoutTheFocus)
{
    edit->SetUserDataType(k_uCurrency);
    // Set without the focus, the value appears with separators. Entering takes them out and
    // selects the whole text, so typing replaces the old amount.
    edit->SetUserValue(1234.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1 234,50"));
    TOknoEditu::Fokus(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
    // A value set while the edit has the focus is shown in the editing form, without separators.
    // It is rounded to two decimals with the half going away from zero: -7654321.125 gives
    // -7654321,13.
    edit->SetUserValue(-7654321.125);
    EXPECT_EQ(edit->text(), QStringLiteral("-7654321,13"));
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(edit->text(), QStringLiteral("-7 654 321,13"));

    // The number of decimals is padded as well as cut, so with three of them 0.5 is shown as
    // 0,500.
    edit->SetUserFixedLength(3);
    edit->SetUserValue(0.5);
    EXPECT_EQ(edit->text(), QStringLiteral("0,500"));
}

TEST_F(KEditTest, RealIsEditedInGeneralForm)
{
    edit->SetUserDataType(k_uReal);
    edit->SetUserValue(1234.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,5"));
    TOknoEditu::Fokus(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,5"));
}

TEST_F(KEditTest, ChangeOnExitFiresOnlyForTheUsersChange)
{
    edit->SetUserDataType(k_uInteger);
    int zmen = 0;
    edit->OnChangeOnExit = [&zmen](QWidget*) { ++zmen; };
    // A value set by code is no change by the user, so entering and leaving without a key must not
    // fire the event.
    edit->SetUserValue(qint64(7));
    TOknoEditu::Fokus(edit);
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(zmen, 0);

    TOknoEditu::Fokus(edit);
    // The 7 is replaced, not extended: the value read below is 8 and not 78, because entering the
    // edit selected its text.
    QTest::keyClicks(edit, QStringLiteral("8"));
    TOknoEditu::Fokus(jiny);
    EXPECT_EQ(zmen, 1);
    EXPECT_EQ(edit->UserValue(), QVariant(qint64(8)));

    // A plain edit compares its text.
    jiny->OnChangeOnExit = [&zmen](QWidget*) { ++zmen; };
    // The second edit already has the focus from the step before, so the key goes straight into
    // it. The counter is shared, hence 2.
    QTest::keyClicks(jiny, QStringLiteral("x"));
    TOknoEditu::Fokus(edit);
    EXPECT_EQ(zmen, 2);
}

TEST_F(KEditTest, UnboundEditFollowsItsState)
{
    edit->SetState(TDataSetState::dsBrowse);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->JeEditovatelny());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xDF, 0xDF, 0xDF));
    TOknoEditu::Fokus(edit);
    // The focus changes the colour even of an edit that is read-only, and the state picks between
    // the two focused colours.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xF0, 0xFB, 0xFF));
    edit->SetState(TDataSetState::dsInsert);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));
    // The edit's own read-only wins over a state that allows editing.
    edit->SetReadOnly(true);
    EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(KEditTest, BoundEditTakesTheStateOfTheDataset)
{
    TMemDataSet data;
    data.AddFieldDef(QStringLiteral("NAZEV"), TFieldType::ftString, 20);
    data.Open();
    data.AppendRecord({QStringLiteral("Kleště")});
    TDataSource zdroj;
    zdroj.SetDataSet(&data);
    edit->SetDataSource(&zdroj);
    edit->SetDataField(QStringLiteral("NAZEV"));
    EXPECT_TRUE(edit->isReadOnly());
    data.Edit();
    EXPECT_EQ(edit->State(), TDataSetState::dsEdit);
    EXPECT_FALSE(edit->isReadOnly());
    // The edit only follows the dataset: it never writes the field.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    data.Post();
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(data.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Kleště"));
    // A link of kind 2 carries the dataset when the edit has one; TKDbEditLong reports kind 1 with
    // the field instead.
    const TKVazbaDat vazba = edit->DejDataset();
    EXPECT_EQ(vazba.Druh, 2);
    EXPECT_EQ(vazba.DataSet, &data);
}

TEST_F(KEditTest, ButtonClicksWithF4AndKeepsTextFromUnderIt)
{
    int kliku = 0;
    edit->OnClickButton = [&kliku](QWidget*) { ++kliku; };
    TOknoEditu::Fokus(edit);
    // Without a visible button F4 does nothing, and the width and caption are reported as if there
    // were none.
    QTest::keyClick(edit, Qt::Key_F4);
    EXPECT_EQ(kliku, 0);
    EXPECT_EQ(edit->ButtonWidth(), 0);
    EXPECT_EQ(edit->ButtonCaption(), QString());

    edit->SetButtonVisible(true);
    ASSERT_NE(edit->Button(), nullptr);
    EXPECT_EQ(edit->ButtonCaption(), QStringLiteral("··"));
    EXPECT_EQ(edit->ButtonWidth(), 15);
    // The button takes no focus, because a click on it would otherwise leave the edit and start
    // the check of the text. The focus test after the mouse click relies on this.
    EXPECT_EQ(edit->Button()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(edit->Button()->geometry().right(), edit->width() - 1);
    // The text margin is the button's 15 pixels and two more, so that long text ends before the
    // button. Hiding the button has to set it back to 0.
    EXPECT_EQ(edit->textMargins().right(), 17);
    QTest::keyClick(edit, Qt::Key_F4);
    // F4 with Shift is not a click, so two key presses count as one.
    QTest::keyClick(edit, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(kliku, 1);
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(kliku, 2);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    QWidget* namalovano = nullptr;
    // The handler gets the edit as its sender, not the button that is being painted.
    edit->OnButtonPaint = [&namalovano](QWidget* sender) { namalovano = sender; };
    edit->Button()->repaint();
    EXPECT_EQ(namalovano, edit);

    edit->SetButtonVisible(false);
    EXPECT_EQ(edit->textMargins().right(), 0);
}

// ---- with a logged-in user: values set by code and the Enter key

class KEditVetevTest : public BranchVisualTest {
protected:
    // The order of adding matters: EnterMovesTheFocusOnlyByThePreference expects the focus to go
    // through prvni, druhy and treti in turn and then round to the first.
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        prvni = okno.Pridej<TKEdit>();
        druhy = okno.Pridej<TKEdit>();
        treti = okno.Pridej<TKEdit>();
        okno.Ukaz();
    }

    void EnterJakoTab(bool zapnuto)
    {
        prihlaseni->Uzivatel->Preference()->WriteBool(QStringLiteral("UNIV"), QStringLiteral("ENAB_ENTER_LIKE_TAB"),
                                                      zapnuto);
    }

    TOknoEditu okno;
    TKEdit* prvni = nullptr;
    TKEdit* druhy = nullptr;
    TKEdit* treti = nullptr;
};

TEST_F(KEditVetevTest, ValuesSetByCodeMustFitTheType)
{
    prvni->setObjectName(QStringLiteral("EdtCastka"));
    const QString rozpor = QStringLiteral(") je v rozporu s nastaveným UserDataType = ");
    // The type of the value decides, not its content: the string 12 and the whole number 2.0 are
    // refused for an integer although both could be converted. An invalid variant is reported as
    // Empty and a null pointer as Null. Accepted are 1 shifted left by 40, which is 1099511627776,
    // a true for a real number, shown as 1, and the Currency type for an amount.
    const struct {
        TKUserDataType Typ;
        QVariant Hodnota;
        QString Chyba; // empty: accepted
        QString Text;
    } pripady[] = {
        {k_uNormal, QVariant(1),
         QStringLiteral("Probíhá pokus o SetUserValue do TKEditu, který nemá nastaveno UserDataType"), {}},
        {k_uInteger, QVariant(QStringLiteral("12")), QStringLiteral("UserValue (String") + rozpor + "k_uInteger", {}},
        {k_uInteger, QVariant(), QStringLiteral("UserValue (Empty") + rozpor + "k_uInteger", {}},
        {k_uInteger, QVariant::fromValue(nullptr), QStringLiteral("UserValue (Null") + rozpor + "k_uInteger", {}},
        {k_uInteger, QVariant(2.0), QStringLiteral("UserValue (Double") + rozpor + "k_uInteger", {}},
        {k_uInteger, QVariant(qint64(1) << 40), {}, QStringLiteral("1099511627776")},
        {k_uReal, QVariant(true), {}, QStringLiteral("1")},
        {k_uReal, QVariant(QStringLiteral("x")), QStringLiteral("UserValue (String") + rozpor + "k_uReal", {}},
        {k_uCurrency, QVariant::fromValue(Currency::FromDouble(12.5)), {}, QStringLiteral("12,50")},
        {k_uFixed, QVariant(QDate(2026, 1, 1)), QStringLiteral("UserValue (Date") + rozpor + "k_uFixed", {}},
    };
    for (const auto& p : pripady) {
        // An accepted case has no error text and a refused one no shown text, so the two together
        // name either kind.
        SCOPED_TRACE(p.Chyba.toStdString() + p.Text.toStdString());
        prvni->SetUserDataType(p.Typ);
        prvni->clear();
        try {
            prvni->SetUserValue(p.Hodnota);
            EXPECT_TRUE(p.Chyba.isEmpty());
            EXPECT_EQ(prvni->text(), p.Text);
        } catch (const ExceptLumravia& e) {
            EXPECT_TRUE(e.MsgStd().endsWith(p.Chyba)) << e.MsgStd().toStdString();
            EXPECT_EQ(e.RoutineName(), QStringLiteral("EdtCastka.SetUserValue"));
        }
    }
    prvni->SetUserDataType(k_uNormal);
    try {
        prvni->UserValue();
        // Reached only when the call returns instead of throwing.
        ADD_FAILURE() << "a plain edit has no typed value";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().endsWith(
            QStringLiteral("Probíhá pokus o GetUserValue z TKEditu, který nemá nastaveno UserDataType")));
        EXPECT_EQ(e.RoutineName(), QStringLiteral("EdtCastka.GetUserValue"));
    }
}

TEST_F(KEditVetevTest, EnterMovesTheFocusOnlyByThePreference)
{
    EnterJakoTab(false);
    prvni->Loaded();
    EXPECT_EQ(prvni->KeyLikeTab(), 0);
    TOknoEditu::Fokus(prvni);
    QTest::keyClick(prvni, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), prvni);

    // A form that kept the keys still needs the preference.
    druhy->SetKeyLikeTab(KeyEnter);
    TOknoEditu::Fokus(druhy);
    QTest::keyClick(druhy, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), druhy);

    EnterJakoTab(true);
    druhy->Loaded();
    EXPECT_EQ(druhy->KeyLikeTab(), KeyEnter);
    // Enter and Down go forward, Up goes back. From druhy, Return leads to treti, Up back to
    // druhy, Down to treti again, and the keypad's Enter from the last edit wraps round to prvni.
    // Each key goes to the widget that has the focus, so a wrong step would upset those after it.
    const struct {
        Qt::Key Klavesa;
        TKEdit* Kam;
    } kroky[] = {{Qt::Key_Return, treti}, {Qt::Key_Up, druhy}, {Qt::Key_Down, treti}, {Qt::Key_Enter, prvni}};
    for (const auto& k : kroky) {
        QTest::keyClick(QApplication::focusWidget(), k.Klavesa);
        EXPECT_EQ(QApplication::focusWidget(), k.Kam) << k.Klavesa;
    }
}

TEST_F(KEditVetevTest, InvalidTextIsToldThroughTheUsersDialog)
{
    prvni->SetUserDataType(k_uCurrency);
    TOknoEditu::Fokus(prvni);
    QApplication::clipboard()->setText(QStringLiteral("12 Kč"));
    QTest::keyClick(prvni, Qt::Key_V, Qt::ControlModifier);
    QStringList texty;
    runner->OnZobrazeno = [&texty](QDialog& okno) {
        if (auto* box = qobject_cast<TKMessageForm*>(&okno))
            texty << box->Text();
    };
    // The answer is given before the focus moves, because the message opens during the leaving and
    // needs it at once.
    runner->Odpovez(mrOk);
    TOknoEditu::Fokus(druhy);
    // One message is expected. The box itself takes the focus away, and that must not check and
    // report the same text again.
    ASSERT_EQ(texty.size(), 1);
    EXPECT_TRUE(texty[0].contains(QStringLiteral("\"12 Kč\" není platná částka"))) << texty[0].toStdString();
    // The box took the activation; the window gives the focus back to the edit.
    EXPECT_EQ(okno.Okno.focusWidget(), prvni);
}

// What the focused edit shows, for the global actions: a field of the
// data dictionary named by the edit.
TEST_F(KEditVetevTest, BindingQueryNamesTheDictionaryField)
{
    EXPECT_EQ(prvni->DejDataset().Druh, 0);
    // With a field name but no data source, the link is still of kind 2, yet it carries the
    // dictionary's field and a null dataset.
    prvni->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    const TKVazbaDat vazba = prvni->DejDataset();
    EXPECT_EQ(vazba.Druh, 2);
    ASSERT_NE(vazba.WbField, nullptr);
    EXPECT_EQ(vazba.WbField->NazevTech.toUpper(), QStringLiteral("NAZEV_OBJCT"));
    EXPECT_EQ(vazba.DataSet, nullptr);

    TKEditTime trvani;
    EXPECT_EQ(trvani.DejDataset().Druh, 0);
    trvani.SetDataFieldHelp(QStringLiteral("NAZEV_OBJCT"));
    // The time edit finds the field by its help name and gets the very same dictionary object,
    // since the pointers are compared.
    EXPECT_EQ(trvani.DejDataset().WbField, vazba.WbField);
}

} // namespace
