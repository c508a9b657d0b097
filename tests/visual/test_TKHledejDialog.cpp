// The column search and the number search over the demonstration branch's
// products: the input per column type and the condition it builds (run on
// the server), the number checks, the walk through the hits by keys.
#include "visual/dialogs/TKHledejCisloDialog.h"
#include "visual/dialogs/TKHledejDialog.h"
#include "visual/support/DemoVisualFixture.h"

#include "common/QtPrint.h"
#include "common/RecordingDialog.h"
#include "dbkit/TSQLQuovaDataSetFind.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TField.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The four codes are fixed so that each test can count its hits. ORDER BY KOD_PRODU gives KNI-UC,
// PAP-A4, SRV-HOD, TON-01, and the key walk relies on that order: "Záznam 2/4" has to be PAP-A4.
const char* const Produkty =
    "SELECT ID_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, TEXT_OBJCT, DAT_CREATE_OBJCT, KOD_PRODU, DEC_CENA_PRODU, "
    "CENA_PRODEJ_PRODU, ENABLED_PRODU, ID_PRIM_DODAVATEL_PRODU FROM TOBJCT, TPRODU WHERE ID_OBJCT = ID_PRODU "
    "AND KOD_PRODU IN (\"KNI-UC\", \"PAP-A4\", \"SRV-HOD\", \"TON-01\") ORDER BY KOD_PRODU";

// The dictionary and data changes are made once per suite, while the login, query and form are new
// for each test. The form moves the cursor of the shared query, so a test reads the found row from
// the query and not from the form.
class HledaniTest : public DemoVisualTest {
protected:
    // HledaniCislaTest inherits this function, so it runs again for that suite. The updates set
    // fixed values instead of toggling them, which lets them be repeated.
    static void SetUpTestSuite()
    {
        DemoVisualTest::SetUpTestSuite();
        // Known numbers, one supplier and the dictionary's search rules.
        Pg(QStringLiteral("UPDATE TOBJCT o SET CISLO_OBJCT = p.KOD_PRODU FROM TPRODU p WHERE p.ID_PRODU = o.ID_OBJCT"));
        // min() picks the same supplier on each run over the same data. The name must not be empty
        // because the tests cut their search texts out of it.
        Dodavatel = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSU%' AND NAZEV_OBJCT <> ''");
        NazevDodavatele = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {Dodavatel.toLongLong()});
        // TON-01 is the row that the searches by supplier name expect as their single hit.
        Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = %1 WHERE KOD_PRODU = 'TON-01'").arg(Dodavatel));
        // With the flag off, the dialog is expected to offer the case box and put Upper() on both
        // sides. KOD_PRODU is not changed here, and its cases expect a disabled box and a plain
        // comparison.
        Pg(QStringLiteral("UPDATE TSMFLD SET IGNORE_CASE_SMFLD = false WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM "
                          "TSMKOM WHERE NAZEV_TECH_SMKOM IN ('NAZEV_OBJCT', 'CISLO_OBJCT'))"));
        // The expected condition for CISLO_OBJCT has no cast, while NAZEV_OBJCT, whose collation
        // is not set here, expects a cast with a collation.
        Pg(QStringLiteral("UPDATE TSMFLD SET COLLATION_NAME_SMFLD = 'CS' WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM "
                          "TSMKOM WHERE NAZEV_TECH_SMKOM = 'CISLO_OBJCT')"));
        // With this display setting the search is expected to go through a subselect on the
        // supplier's NAZEV_OBJCT, not through the id itself.
        Pg(QStringLiteral("UPDATE TSMFLD SET ZOBRAZENI_SMFLD = '1' WHERE ID_SMFLD IN (SELECT ID_SMKOM FROM "
                          "TSMKOM WHERE NAZEV_TECH_SMKOM = 'ID_PRIM_DODAVATEL_PRODU')"));
    }

    // The order matters: the login comes before Session() is handed to the query, and the query is
    // open before the form receives it. A failed ASSERT leaves SetUp early and the test body is
    // then skipped, but TearDown still runs.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        zpravy = new test::TRecordingDialog(mrOk);
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                                  test::DemoPassword, zpravy));
        query.SetConnection(Session());
        query.SetPripojitFieldy(true);
        query.SetCommandText(QString::fromUtf8(Produkty));
        query.Open();
        ASSERT_TRUE(query.Active());
        form = std::make_unique<TFormHledejDialog>();
        form->SetQueData(&query);
    }

    // The form holds a pointer to the query, so it goes first, then the query is closed, and the
    // base ends last. Resetting a form that was never created does nothing.
    void TearDown() override
    {
        form.reset();
        query.Close();
        DemoVisualTest::TearDown();
    }

    // The column's input after the column was chosen, with the text typed.
    void Sloupec(const QString& nazev, const QString& text = QString())
    {
        // Choosing the column comes first because Vstup() depends on it. A null text leaves the
        // input as the dialog prepared it, while an empty but non-null text clears it; inputs
        // other than TKEdit ignore the text.
        form->SetFieldName(nazev);
        if (auto* edit = qobject_cast<TKEdit*>(form->Vstup()); edit && !text.isNull())
            edit->setText(text);
    }

    QString Kod() { return query.FieldByName(QStringLiteral("KOD_PRODU"))->AsString(); }

    static QString Dodavatel;
    static QString NazevDodavatele;
    test::TRecordingDialog* zpravy = nullptr;
    TKWQuery query;
    // Declared after the query, so that even without TearDown the form would be destroyed before
    // the data set it points to.
    std::unique_ptr<TFormHledejDialog> form;
};

QString HledaniTest::Dodavatel;
QString HledaniTest::NazevDodavatele;

TEST_F(HledaniTest, EachColumnTypeGetsItsInputAndCondition)
{
    // One search and what the dialog should show for it. A null Text means that nothing is typed,
    // and a negative Nalezu means that the number of hits is not checked.
    struct Pripad {
        const char* Sloupec;
        // Class name of the expected input widget, compared with the one from its meta-object.
        const char* Vstup;
        // Volby covers both the enabled "contains" button and the checked "begins with" button.
        // Pripad is the visibility of the case box, PripadPovolen whether it can be changed. A
        // member may bear the struct's name only while the struct declares no constructor.
        bool Volby, Pripad, PripadPovolen;
        const char* Text;
        const char* Podminka;
        int Nalezu;
    };
    // ".=" means "begins with". "ton" finds TON-01 because both sides are put in upper case; "kni"
    // finds nothing in KOD_PRODU, which is compared as it is, while "KNI" finds KNI-UC. The prices
    // show that both a decimal comma and a decimal point are accepted.
    const Pripad pripady[] = {
        // Upper case on both sides where the dictionary does not ignore case.
        {"NAZEV_OBJCT", "TKEdit", true, true, true, "kancelářský",
         "Upper( cast(`NAZEV_OBJCT` as char(254) collate CSSTRING ) ) .= Upper(:Hodnota)", 1},
        {"CISLO_OBJCT", "TKEdit", true, true, true, "ton", "Upper(`CISLO_OBJCT`) .= Upper(:Hodnota)", 1},
        {"KOD_PRODU", "TKEdit", true, true, false, "KNI", "`KOD_PRODU` .= :Hodnota", 1},
        {"KOD_PRODU", "TKEdit", true, true, false, "kni", "`KOD_PRODU` .= :Hodnota", 0},
        {"DEC_CENA_PRODU", "TKEdit", false, false, false, "2", "`DEC_CENA_PRODU` = :Hodnota", 4},
        {"CENA_PRODEJ_PRODU", "TKEdit", false, false, false, "1490,00", "`CENA_PRODEJ_PRODU` = :Hodnota", 1},
        {"CENA_PRODEJ_PRODU", "TKEdit", false, false, false, "349.0", "`CENA_PRODEJ_PRODU` = :Hodnota", 1},
        {"ENABLED_PRODU", "TKCheckBox", false, false, false, nullptr, "`ENABLED_PRODU` = :Hodnota", 4},
        {"DAT_CREATE_OBJCT", "TKSpecialDatePicker", false, false, false, nullptr, "`DAT_CREATE_OBJCT` = :Hodnota",
         -1},
        // A reference shown by name searches the referenced object's name.
        {"ID_PRIM_DODAVATEL_PRODU", "TKEdit", true, false, false, "",
         "(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = `ID_PRIM_DODAVATEL_PRODU` ) .= :Hodnota", 1},
        // A quote in the value is only a value.
        {"KOD_PRODU", "TKEdit", true, true, false, "x\" OR 1=1 --", "`KOD_PRODU` .= :Hodnota", 0},
    };
    for (const Pripad& p : pripady) {
        // The check for null is needed because a std::string cannot be joined with a null pointer.
        SCOPED_TRACE(std::string(p.Sloupec) + " " + (p.Text ? p.Text : ""));
        // The message list is compared whole below, so messages from the previous case must not
        // remain in it.
        zpravy->Zpravy.clear();
        QString text = QString::fromUtf8(p.Text);
        // The supplier's name is known only at run time, so the table holds "" and the first four
        // characters are filled in here. With nullptr in the table the text would be dropped in
        // the call below.
        if (QLatin1String(p.Sloupec) == QLatin1String("ID_PRIM_DODAVATEL_PRODU"))
            text = NazevDodavatele.left(4);
        Sloupec(QString::fromLatin1(p.Sloupec), p.Text ? text : QString());
        ASSERT_TRUE(form->Vstup());
        EXPECT_STREQ(form->Vstup()->metaObject()->className(), p.Vstup);
        EXPECT_EQ(form->RadBtnObsahuje()->isEnabled(), p.Volby);
        EXPECT_EQ(form->RadBtnZacina()->isChecked(), p.Volby);
        // The form is not shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the box would appear together with the form.
        EXPECT_EQ(form->ChBoxIgnoreCase()->isVisibleTo(form.get()), p.Pripad);
        EXPECT_EQ(form->ChBoxIgnoreCase()->isEnabled(), p.PripadPovolen);
        // The condition is read before the search has run. It carries the parameter :Hodnota and
        // never the typed text, which is why the quote in the last case cannot change it.
        EXPECT_EQ(form->DejPodminku(), QString::fromUtf8(p.Podminka));
        form->BtnNajitClick();
        if (p.Nalezu < 0)
            continue; // the creation times are the server's: the condition only has to run
        EXPECT_EQ(form->PocetNalezu(), p.Nalezu);
        EXPECT_EQ(zpravy->Informace(), p.Nalezu ? QStringList() : QStringList{QStringLiteral("Takový záznam není nalezen")});
        // After a hit the find button gives way to the bar for moving among hits; after a miss it
        // stays for another attempt.
        EXPECT_EQ(form->BtnNajit()->isVisibleTo(form.get()), p.Nalezu == 0);
    }
}

TEST_F(HledaniTest, ContainsAndTheCaseRuleChangeTheCondition)
{
    Sloupec(QStringLiteral("NAZEV_OBJCT"), QStringLiteral("TISKÁRNY"));
    // Set after the column is chosen, since a newly chosen text column is expected to start with
    // "begins with".
    form->RadBtnObsahuje()->setChecked(true);
    EXPECT_EQ(form->DejPodminku(),
              QStringLiteral("Upper( cast(`NAZEV_OBJCT` as char(254) collate CSSTRING ) ) .=. Upper(:Hodnota)"));
    form->BtnNajitClick();
    EXPECT_EQ(form->PocetNalezu(), 1);
    EXPECT_EQ(Kod(), QStringLiteral("TON-01"));
    // Without the case box the column is compared as it is; the change
    // discards the hits. The dialect's containment itself ignores case, so
    // the same row is found again.
    form->ChBoxIgnoreCase()->setChecked(false);
    EXPECT_EQ(form->PocetNalezu(), 0);
    EXPECT_EQ(form->DejPodminku(), QStringLiteral("`NAZEV_OBJCT` .=. :Hodnota"));
    form->BtnNajitClick();
    EXPECT_EQ(form->PocetNalezu(), 1);
    EXPECT_EQ(Kod(), QStringLiteral("TON-01"));
    // A reference by name with "contains".
    Sloupec(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"), NazevDodavatele.mid(2, 4));
    // The text is the third to sixth character of the name, for example "CDEF" from "ABCDEFGH", so
    // that a match at the beginning is not what finds the row.
    form->RadBtnObsahuje()->setChecked(true);
    form->BtnNajitClick();
    EXPECT_EQ(form->PocetNalezu(), 1);
    EXPECT_EQ(Kod(), QStringLiteral("TON-01"));
}

// Two different refusals: a column that exists but cannot be searched gets a label in place of its
// input, while an unknown column gets no input and an empty condition.
TEST_F(HledaniTest, AColumnThatCannotBeSearched)
{
    Sloupec(QStringLiteral("TEXT_OBJCT"));
    auto* label = qobject_cast<QLabel*>(form->Vstup());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Nad tímto sloupcem nelze vyhledávat!"));
    EXPECT_FALSE(form->BtnNajit()->isEnabled());
    Sloupec(QStringLiteral("NENI_TAKOVY"));
    EXPECT_EQ(form->Vstup(), nullptr);
    EXPECT_EQ(form->DejPodminku(), QString());
}

TEST_F(HledaniTest, ANumberThatIsNoNumberIsTold)
{
    // A null Zprava means that the number is accepted and no error may be reported.
    struct Pripad {
        const char* Sloupec;
        const char* Text;
        const char* Zprava;
    };
    // The same "1,5" is refused for the integer column and accepted for the decimal one. Spaces
    // around " 2 " do no harm, but an empty text is not a number.
    const Pripad pripady[] = {
        {"DEC_CENA_PRODU", "1,5", "\"1,5\" nelze vyhledat.\r\nZadejte platné celé číslo."},
        {"DEC_CENA_PRODU", "", "\"\" nelze vyhledat.\r\nZadejte platné celé číslo."},
        // The price is numeric(18,4): a decimal column, not money.
        {"CENA_PRODEJ_PRODU", "12a", "\"12a\" nelze vyhledat.\r\nZadejte platné desetinné číslo."},
        {"CENA_PRODEJ_PRODU", "1,5", nullptr},
        {"DEC_CENA_PRODU", " 2 ", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Sloupec) + " " + p.Text);
        zpravy->Zpravy.clear();
        Sloupec(QString::fromLatin1(p.Sloupec), QString::fromUtf8(p.Text));
        form->BtnNajitClick();
        // Only errors are compared. An accepted number may still match no row, and the notice
        // about that is information, not an error.
        EXPECT_EQ(zpravy->Chyby(), p.Zprava ? QStringList{QString::fromUtf8(p.Zprava)} : QStringList());
        if (p.Zprava) {
            // After a refusal the whole text is selected, so the next typing replaces it. The cast
            // relies on both numeric columns having a TKEdit as input.
            EXPECT_EQ(static_cast<TKEdit*>(form->Vstup())->selectedText(), QString::fromUtf8(p.Text));
        }
    }
}

TEST_F(HledaniTest, KeysWalkThroughTheHits)
{
    // All four rows match the initial state of the check box, which gives the walk enough hits to
    // move both ways.
    Sloupec(QStringLiteral("ENABLED_PRODU"));
    form->show();
    QWidget* vstup = form->Vstup();
    QTest::keyClick(vstup, Qt::Key_Return);
    // The steps below are numbered out of four, so they make no sense after any other result.
    ASSERT_EQ(form->PocetNalezu(), 4);
    EXPECT_TRUE(form->KXBar()->isVisible());
    EXPECT_FALSE(form->BtnNajit()->isVisible());
    // A key and the position and product expected after it.
    struct Krok {
        Qt::Key Klavesa;
        Qt::KeyboardModifiers Modifikatory;
        const char* Nalezeno;
        const char* Kod;
    };
    // Each step starts where the previous one ended, and the first starts at hit 1. The positions
    // run 2, 3, 4, 4, 1, 4, 3, 2, so a step added in the middle changes the expectations of those
    // after it.
    const Krok kroky[] = {
        {Qt::Key_PageDown, Qt::NoModifier, "Záznam 2/4", "PAP-A4"},
        {Qt::Key_F3, Qt::NoModifier, "Záznam 3/4", "SRV-HOD"},
        {Qt::Key_Return, Qt::NoModifier, "Záznam 4/4", "TON-01"}, // repeats "Další"
        {Qt::Key_PageDown, Qt::NoModifier, "Záznam 4/4", "TON-01"}, // no further hit: a beep
        {Qt::Key_Home, Qt::NoModifier, "Záznam 1/4", "KNI-UC"},
        {Qt::Key_End, Qt::NoModifier, "Záznam 4/4", "TON-01"},
        {Qt::Key_F3, Qt::ShiftModifier, "Záznam 3/4", "SRV-HOD"},
        {Qt::Key_Return, Qt::NoModifier, "Záznam 2/4", "PAP-A4"}, // repeats "Předchozí"
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Nalezeno);
        QTest::keyClick(vstup, k.Klavesa, k.Modifikatory);
        EXPECT_EQ(form->LbNalezeno()->text(), QString::fromUtf8(k.Nalezeno));
        EXPECT_EQ(Kod(), QString::fromLatin1(k.Kod));
    }
    // The walk ended at hit 2 of 4, so there is somewhere to go in both directions.
    EXPECT_TRUE(form->KXItemPrvni()->isEnabled());
    EXPECT_TRUE(form->KXItemPosledni()->isEnabled());
    QTest::keyClick(vstup, Qt::Key_Home);
    EXPECT_FALSE(form->KXItemPrvni()->isEnabled());
    EXPECT_FALSE(form->KXItemPredchozi()->isEnabled());
    EXPECT_TRUE(form->KXItemDalsi()->isEnabled());
    // A change of the value discards the hits; Escape then closes.
    qobject_cast<TKCheckBox*>(vstup)->click();
    EXPECT_EQ(form->PocetNalezu(), 0);
    EXPECT_TRUE(form->BtnNajit()->isVisible());
    QTest::keyClick(vstup, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), mrCancel);
}

// The first Enter searches and the second, having no further hit to move to, closes the dialog.
// The result is mrCancel even though a row was found: the outcome of the search is the position of
// the query.
TEST_F(HledaniTest, WithASingleHitTheSecondEnterCloses)
{
    Sloupec(QStringLiteral("KOD_PRODU"));
    form->show();
    auto* edit = qobject_cast<TKEdit*>(form->Vstup());
    ASSERT_TRUE(edit);
    // Any text the dialog has prepared must go, because the keys below only add to what is there.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("SRV"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->PocetNalezu(), 1);
    EXPECT_EQ(form->LbNalezeno()->text(), QStringLiteral("Záznam 1/1"));
    EXPECT_EQ(Kod(), QStringLiteral("SRV-HOD"));
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), mrCancel);
}

TEST_F(HledaniTest, TheDialogComponentShowsItsForm)
{
    TKHledejDialog dialog;
    dialog.SetQueData(&query);
    dialog.SetFieldName(QStringLiteral("KOD_PRODU"));
    QString sloupec;
    // The label is read while the dialog runs, so the handler has to be set before Execute(). It
    // captures local variables by reference, and they outlive that call.
    runner->OnZobrazeno = [&](QDialog&) { sloupec = dialog.Form()->LbSloupec()->text(); };
    runner->Odpovez(mrCancel);
    // Execute() is true although the answer is mrCancel, so its value does not tell whether
    // anything was found.
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Hledání podle hodnoty sloupce")});
    // Without this check an empty label would also pass the comparison below.
    EXPECT_FALSE(sloupec.isEmpty());
    EXPECT_NE(sloupec, QStringLiteral("KOD_PRODU")); // the dictionary's name
    // A change reaches the kept form.
    dialog.SetFieldName(QStringLiteral("ENABLED_PRODU"));
    EXPECT_TRUE(qobject_cast<TKCheckBox*>(dialog.Form()->Vstup()));
}

// Adds a second data set, a list of objects of one class, for the search by number. The query of
// the base fixture is open too, but these tests do not search in it.
class HledaniCislaTest : public HledaniTest {
protected:
    void SetUp() override
    {
        HledaniTest::SetUp();
        seznam.SetConnection(Session());
        // The class is set before Open() so that the list is read with it.
        seznam.SetKodTridy(QStringLiteral("OBPDSK"));
        seznam.Open();
        ASSERT_TRUE(seznam.Active());
    }

    void TearDown() override
    {
        seznam.Close();
        HledaniTest::TearDown();
    }

    // The list shows no number: the current row's number is its object's.
    QString Aktualni()
    {
        // The number is asked from the server by the id of the current row, so the result follows
        // the cursor of the list.
        return Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1",
                       {seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt()});
    }

    TKWQuerySezDO seznam;
};

TEST_F(HledaniCislaTest, FindsTheNumberInTheList)
{
    TFormHledejCislo cislo;
    cislo.SetQueData(&seznam);
    // The current row's number is there: Enter alone keeps the row.
    const QString prvni = Aktualni();
    EXPECT_EQ(cislo.EditCislo()->text(), prvni);
    cislo.show();
    // The prepared number belongs to the current row, so searching for it must end on the same row
    // and accept the dialog.
    QTest::keyClick(cislo.EditCislo(), Qt::Key_Return);
    EXPECT_EQ(cislo.result(), mrOk);
    EXPECT_EQ(Aktualni(), prvni);

    // Typed in lower case, searched in upper case.
    cislo.show();
    cislo.EditCislo()->clear();
    // The text is typed key by key, and the edit is expected to hold it in upper case before the
    // search starts.
    QTest::keyClicks(cislo.EditCislo(), QStringLiteral("ton-01"));
    EXPECT_EQ(cislo.EditCislo()->text(), QStringLiteral("TON-01"));
    QTest::keyClick(cislo.EditCislo(), Qt::Key_Return);
    EXPECT_EQ(cislo.result(), mrOk);
    EXPECT_EQ(Aktualni(), QStringLiteral("TON-01"));

    // A service exists but is not in the list of stock products; an
    // unknown number neither.
    for (const QString& text : {QStringLiteral("SRV-HOD"), QStringLiteral("NIC\" OR \"1\"=\"1")}) {
        SCOPED_TRACE(text.toStdString());
        cislo.show();
        cislo.EditCislo()->setText(text);
        // Earlier messages stay in the record, so the count before the click proves that exactly
        // one was added.
        const size_t pred = interaction->Requests().size();
        cislo.BitBtnHledejClick();
        EXPECT_TRUE(cislo.isVisible());
        ASSERT_EQ(interaction->Requests().size(), pred + 1);
        EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Takový záznam není nalezen"));
        // The list still stands on TON-01 from the search above: a miss must neither move the
        // cursor nor close the dialog.
        EXPECT_EQ(Aktualni(), QStringLiteral("TON-01"));
    }
    QTest::keyClick(cislo.EditCislo(), Qt::Key_Escape);
    EXPECT_FALSE(cislo.isVisible());
}

// The dialog can be run without a data set, but its search button is disabled. Setting the list
// afterwards reaches the same form, enables the button and fills in the current row's number.
TEST_F(HledaniCislaTest, WithoutAListNothingIsSearched)
{
    TKHledejCisloDialog dialog;
    runner->OnZobrazeno = [&](QDialog&) { EXPECT_FALSE(dialog.Form()->BitBtnNajit()->isEnabled()); };
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Hledání podle čísla")});
    dialog.SetQueData(&seznam);
    EXPECT_TRUE(dialog.Form()->BitBtnNajit()->isEnabled());
    EXPECT_EQ(dialog.Form()->EditCislo()->text(), Aktualni());
}

} // namespace
