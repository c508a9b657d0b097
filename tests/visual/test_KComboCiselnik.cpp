// The code-list combo over the master branch's code lists: the undetermined
// entry and key, keys replaced by the default, an empty field left empty
// until chosen, a new record's default on request, disabled keys undone on
// exit, a disabled combo's colour, filtered items and typing x; a mail's
// empty priority kept through an edit on the server.
#include "visual/controls/KComboCiselnik.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/VisualFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>

namespace {

// A record with a payment form (FORMA_UHR: two-letter keys, default BP) and
// a carriage (ZPUS_DOPR: three-letter keys, undetermined XXX).
class KComboCiselnikTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("FORMA"), TFieldType::ftString, 2);
        data.AddFieldDef(QStringLiteral("DOPRAVA"), TFieldType::ftString, 3);
        data.Open();
        data.AppendRecord({QStringLiteral("HO"), QVariant()});
        data.First();
        zdroj.SetDataSet(&data);
        form.show();
    }

    TField* Pole(const char* jmeno) { return data.FieldByName(QString::fromLatin1(jmeno)); }

    QWidget form;
    TMemDataSet data;
    TKDataSource zdroj;
};

TEST_F(KComboCiselnikTest, KeyLengthComesFromTheServer)
{
    EXPECT_EQ(PrikazDelkyKlice(),
              QStringLiteral("select DELKA_KLICE_SMCIS into :Result from TSMCIS where KOD_SMCIS = :<Kod"));
    const std::pair<const char*, int> pripady[] = {
        {"NALEH_VAZBY", 1}, {"FORMA_UHR", 2}, {"ZPUS_DOPR", 3}, {"DOD_POD_IC", 4}, {"NENI", 0}};
    for (const auto& [kod, delka] : pripady) {
        SCOPED_TRACE(kod);
        TKComboCiselnik combo(&form);
        combo.SetJmenoCiselniku(QString::fromLatin1(kod));
        EXPECT_EQ(combo.DelkaKlice(), delka);
        EXPECT_EQ(combo.NeurcenyKlic(), QString(delka, QLatin1Char('X')));
    }
}

TEST_F(KComboCiselnikTest, UndeterminedEntryOfAnOptionalList)
{
    TKComboCiselnik combo(&form);
    combo.SetPovinny(false);
    combo.SetJmenoCiselniku(QStringLiteral("ZPUS_DOPR"));
    EXPECT_EQ(test::Texty(combo), (QStringList{"<neurčeno>", "Osobní odběr", "Pošta", "Kurýr", "Vlastní doprava"}));
    EXPECT_EQ(combo.Hodnota(), QString()); // nothing shown yet
    combo.SetHodnota(QString());
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("XXX"));
    combo.SetHodnota(QStringLiteral("KUR"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Kurýr"));
    for (const char* jiny : {"", "NIC", "XXX"}) {
        combo.SetHodnota(QStringLiteral("KUR"));
        combo.SetHodnota(QString::fromLatin1(jiny));
        EXPECT_EQ(combo.ItemIndex(), 0) << jiny;
        EXPECT_EQ(combo.Hodnota(), QStringLiteral("XXX"));
    }

    // Typing x chooses it; a read-only combo keeps its value.
    int zmen = 0;
    combo.OnChange = [&](QObject*) { ++zmen; };
    combo.SetHodnota(QStringLiteral("POS"));
    QTest::keyClick(&combo, Qt::Key_X);
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("XXX"));
    EXPECT_EQ(zmen, 1);
    combo.SetHodnota(QStringLiteral("POS"));
    combo.SetReadOnly(true);
    QTest::keyClick(&combo, Qt::Key_X, Qt::ShiftModifier);
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("POS"));

    // Mandatory, x is a letter like any other.
    TKComboCiselnik povinny(&form);
    povinny.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    povinny.SetHodnota(QStringLiteral("IN"));
    QTest::keyClick(&povinny, Qt::Key_X);
    EXPECT_EQ(povinny.Hodnota(), QStringLiteral("IN"));
    // A key after the search interval starts a search of its own.
    QTest::keyClick(&povinny, Qt::Key_S, Qt::NoModifier, QApplication::keyboardInputInterval() + 50);
    EXPECT_EQ(povinny.Hodnota(), QStringLiteral("SL"));
}

TEST_F(KComboCiselnikTest, UnknownKeysOfAMandatoryList)
{
    TKComboCiselnik combo(&form);
    combo.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    EXPECT_EQ(combo.count(), 8);
    combo.SetHodnota(QStringLiteral("PK"));
    combo.SetHodnota(QStringLiteral("??"));
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("BP")); // the list's default
    TKStdCiselnik* ciselnik = combo.Ciselnik();
    const QString vychozi = ciselnik->DefaultKlic;
    ciselnik->DefaultKlic.clear();
    combo.SetHodnota(QStringLiteral("PK"));
    combo.SetHodnota(QStringLiteral("??"));
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("BP")); // the first entry
    EXPECT_EQ(combo.ItemIndex(), 0);
    ciselnik->DefaultKlic = vychozi;

    // A list that the register does not hold leaves the combo empty.
    TKComboCiselnik zadny(&form);
    zadny.SetJmenoCiselniku(QStringLiteral("NENI_TAKOVY"));
    zadny.SetHodnota(QStringLiteral("BP"));
    EXPECT_EQ(zadny.count(), 0);
    EXPECT_EQ(zadny.Hodnota(), QString());
}

// Going into edit or insert writes nothing, whatever the combo's state: the
// record stays unmodified and the empty field empty until the user chooses.
TEST_F(KComboCiselnikTest, AnEmptyFieldStaysEmptyUntilTheUserChooses)
{
    const struct {
        const char* Popis;
        const char* Ciselnik;
        bool Povinny;
        bool Povoleny;
        bool JenProCteni;
        const char* Text; // shown over the empty field
    } pripady[] = {
        {"optional, enabled", "ZPUS_DOPR", false, true, false, "<neurčeno>"},
        {"optional, disabled", "ZPUS_DOPR", false, false, false, "<neurčeno>"},
        {"mandatory with a default, enabled", "FORMA_UHR", true, true, false, "Bankovní převod"},
        {"mandatory with a default, disabled", "FORMA_UHR", true, false, false, "Bankovní převod"},
        {"mandatory with a default, read-only", "FORMA_UHR", true, true, true, "Bankovní převod"},
        {"mandatory without a default", "ZPUS_DOPR", true, true, false, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        data.First();
        data.Edit();
        Pole("DOPRAVA")->Clear();
        data.Post();
        TKDBComboCiselnik combo(&form);
        combo.SetPovinny(p.Povinny);
        combo.SetJmenoCiselniku(QString::fromLatin1(p.Ciselnik));
        combo.SetDataSource(&zdroj);
        combo.SetDataField(QStringLiteral("DOPRAVA"));
        combo.setEnabled(p.Povoleny);
        combo.SetReadOnly(p.JenProCteni);
        EXPECT_EQ(combo.Text(), QString::fromUtf8(p.Text));
        data.Edit();
        combo.DataLink().Reset();
        EXPECT_TRUE(Pole("DOPRAVA")->IsNull());
        EXPECT_FALSE(data.Modified());
        EXPECT_EQ(combo.Text(), QString::fromUtf8(p.Text));
        test::Vstup(&combo);
        test::Odchod(&combo); // left untouched, it stores nothing
        data.Post();
        EXPECT_TRUE(Pole("DOPRAVA")->IsNull());
        data.Append();
        EXPECT_TRUE(Pole("DOPRAVA")->IsNull());
        data.Cancel();
    }

    // A choice goes into the record on leaving.
    TKDBComboCiselnik forma(&form);
    forma.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    forma.SetDataSource(&zdroj);
    forma.SetDataField(QStringLiteral("FORMA"));
    EXPECT_EQ(forma.Text(), QStringLiteral("Hotově"));
    data.Append();
    EXPECT_EQ(forma.Text(), QStringLiteral("Bankovní převod"));
    test::Vstup(&forma);
    QTest::keyClick(&forma, Qt::Key_Down);
    test::Odchod(&forma);
    EXPECT_EQ(Pole("FORMA")->AsString(), QStringLiteral("HO"));
    data.Cancel();
}

// The list's default goes only into the empty field of a new record, and
// only when the form asks: for the combos over the record's dataset.
TEST_F(KComboCiselnikTest, ANewRecordTakesTheDefaultWhenTheFormAsks)
{
    TMemDataSet jina;
    jina.AddFieldDef(QStringLiteral("FORMA"), TFieldType::ftString, 2);
    jina.Open();
    TKDataSource zdrojJine;
    zdrojJine.SetDataSet(&jina);
    const auto svaz = [](TKDBComboCiselnik& c, const char* ciselnik, TKDataSource& z, const char* pole) {
        c.SetJmenoCiselniku(QString::fromLatin1(ciselnik));
        c.SetDataSource(&z);
        c.SetDataField(QString::fromLatin1(pole));
    };
    TKDBComboCiselnik forma(&form);
    TKDBComboCiselnik formaJine(&form);
    svaz(forma, "FORMA_UHR", zdroj, "FORMA");
    svaz(formaJine, "FORMA_UHR", zdrojJine, "FORMA");

    data.Edit();
    Pole("FORMA")->Clear();
    forma.VlozVychoziKlic();
    EXPECT_TRUE(Pole("FORMA")->IsNull()) << "an edited record keeps its value";
    data.Cancel();

    data.Append();
    jina.Append();
    VlozVychoziKlice(&form, &data);
    EXPECT_EQ(Pole("FORMA")->AsString(), QStringLiteral("BP"));
    EXPECT_TRUE(jina.FieldByName(QStringLiteral("FORMA"))->IsNull()) << "another dataset's record";
    Pole("FORMA")->SetAsString(QStringLiteral("SL"));
    forma.VlozVychoziKlic();
    EXPECT_EQ(Pole("FORMA")->AsString(), QStringLiteral("SL")) << "a value set stays";
    data.Cancel();
    jina.Cancel();

    // No default to give: an optional list and a default that is no entry.
    for (const auto& [ciselnik, povinny] : {std::pair{"FORMA_UHR", false}, std::pair{"ZPUS_DOPR", true}}) {
        SCOPED_TRACE(ciselnik);
        TKDBComboCiselnik doprava(&form);
        doprava.SetPovinny(povinny);
        svaz(doprava, ciselnik, zdroj, "DOPRAVA");
        data.Append();
        VlozVychoziKlice(&form, &data);
        EXPECT_TRUE(Pole("DOPRAVA")->IsNull());
        data.Cancel();
    }
}

TEST_F(KComboCiselnikTest, DisabledKeyIsRestoredOnExit)
{
    TKDBComboCiselnik forma(&form);
    forma.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    forma.SetDisabledItems({QStringLiteral("PK")});
    forma.SetDataSource(&zdroj);
    forma.SetDataField(QStringLiteral("FORMA"));
    int zmen = 0;
    forma.OnChange = [&](QObject*) { ++zmen; };
    data.Edit();
    test::Vstup(&forma);
    QTest::keyClick(&forma, Qt::Key_Down);
    EXPECT_EQ(forma.Hodnota(), QStringLiteral("PK")); // shown, grey
    EXPECT_TRUE(forma.JeZakazany(forma.ItemIndex()));
    EXPECT_EQ(zmen, 1);
    test::Odchod(&forma);
    EXPECT_EQ(forma.Hodnota(), QStringLiteral("HO"));
    EXPECT_EQ(zmen, 2);
    EXPECT_EQ(Pole("FORMA")->AsString(), QStringLiteral("HO"));

    // A refusing OnChanging only beeps.
    forma.OnChanging = [](QObject*, int, bool& allow) { allow = false; };
    test::Vstup(&forma);
    QTest::keyClick(&forma, Qt::Key_Up);
    test::Odchod(&forma);
    EXPECT_EQ(Pole("FORMA")->AsString(), QStringLiteral("BP"));
    data.Cancel();
}

// The list is made on its first opening (not with the combo), and its
// entries of disabled keys are grey there.
TEST_F(KComboCiselnikTest, DisabledKeysAreGreyInTheOpenedList)
{
    TKDBComboCiselnik forma(&form);
    forma.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    forma.SetDisabledItems({QStringLiteral("PK")});
    forma.SetDataSource(&zdroj);
    forma.SetDataField(QStringLiteral("FORMA"));
    EXPECT_FALSE(forma.findChild<QAbstractItemView*>()) << "no list before it opens";
    data.Edit();
    forma.showPopup();
    QAbstractItemView* seznam = forma.view();
    ASSERT_TRUE(seznam->isVisible());
    int zakazany = -1;
    int povoleny = -1;
    for (int i = 0; i < forma.count(); ++i) {
        if (i == forma.currentIndex())
            continue; // highlighted
        (forma.JeZakazany(i) ? zakazany : povoleny) = i;
    }
    ASSERT_GE(zakazany, 0);
    ASSERT_GE(povoleny, 0);
    // The darkest grey of a row's text.
    const auto nejtmavsi = [&](int radek) {
        const QImage obraz =
            seznam->viewport()->grab(seznam->visualRect(seznam->model()->index(radek, 0))).toImage();
        int nejmene = 255;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                nejmene = std::min(nejmene, qGray(obraz.pixel(x, y)));
        return nejmene;
    };
    EXPECT_GT(nejtmavsi(zakazany), nejtmavsi(povoleny) + 40);
    forma.hidePopup();
    data.Cancel();
}

// A disabled combo's text takes its palette's disabled text colour, also
// when the palette changes after the combo was painted: drawn as a combo
// made with that palette, with text of that colour.
TEST_F(KComboCiselnikTest, DisabledComboFollowsItsPalette)
{
    const auto zakazany = [&](TKComboCiselnik& combo, const QPalette& paleta) {
        combo.setPalette(paleta);
        combo.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
        combo.SetHodnota(QStringLiteral("HO"));
        combo.setEnabled(false);
        combo.resize(220, 30);
        return combo.grab().toImage();
    };
    TKComboCiselnik combo(&form);
    QImage predtim = zakazany(combo, combo.palette());
    for (const QColor& barva : {QColor(Qt::red), QColor(Qt::blue)}) {
        SCOPED_TRACE(barva.name().toStdString());
        QPalette paleta = combo.palette();
        paleta.setColor(QPalette::Disabled, QPalette::Text, barva);
        const QImage obraz = zakazany(combo, paleta);
        TKComboCiselnik novy(&form);
        EXPECT_EQ(obraz, zakazany(novy, paleta));
        EXPECT_NE(obraz, predtim);
        bool maBarvu = false;
        for (int y = 0; y < obraz.height() && !maBarvu; ++y)
            for (int x = 0; x < obraz.width() && !maBarvu; ++x)
                maBarvu = obraz.pixelColor(x, y) == barva;
        EXPECT_TRUE(maBarvu);
        predtim = obraz;
    }
}

TEST_F(KComboCiselnikTest, FilteredItemsAndTheMissingHook)
{
    TKComboCiselnik combo(&form);
    combo.SetJmenoCiselniku(QStringLiteral("FORMA_UHR"));
    combo.SetHodnota(QStringLiteral("IN"));
    try {
        combo.ReInitItems();
        ADD_FAILURE() << "no exception";
    } catch (ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("Není k dispozici obsluha FOnReInitItems")))
            << e.MsgStd().toStdString();
        EXPECT_EQ(e.Routine(), QStringLiteral("ReInitItems"));
    }
    EXPECT_EQ(combo.count(), 8);

    combo.OnReInitItems = [](QObject*, const QString& klic) { return klic != QLatin1String("IN") && klic != "SL"; };
    combo.ReInitItems();
    EXPECT_EQ(combo.count(), 7); // the shown value came back last
    EXPECT_EQ(combo.itemText(6), QStringLiteral("Inkaso"));
    EXPECT_EQ(combo.Hodnota(), QStringLiteral("IN"));
    combo.SetHodnota(QStringLiteral("SL"));
    EXPECT_EQ(combo.itemText(7), QStringLiteral("Složenka"));
    combo.OdeberPolozku(QStringLiteral("BP"));
    EXPECT_EQ(combo.findText(QStringLiteral("Bankovní převod")), -1);

    NastavSirkuPodleCiselniku(&combo);
    EXPECT_EQ(combo.width(), int(QStringLiteral("Uhrazeno zálohou").size()) * 5 + 35);
}

TEST_F(KComboCiselnikTest, DictionaryFieldNamesTheList)
{
    TKDBComboCiselnik combo(&form);
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("FORMA_UHR_SUBJC"));
    combo.Loaded();
    EXPECT_EQ(combo.JmenoCiselniku(), QStringLiteral("FORMA_UHR"));
    EXPECT_EQ(combo.count(), 8);
    // Without a field of its dataset it answers the dictionary field.
    EXPECT_EQ(combo.DejDataset().Druh, 2);

    TKDBComboCiselnik bez(&form);
    bez.SetDataSource(&zdroj);
    bez.SetDataField(QStringLiteral("NAZEV_OBJCT"));
    bez.Loaded();
    EXPECT_EQ(bez.count(), 0);
}

// A draft mail of the demonstration branch with no priority, its row read
// from the server, under the priority combo as the mail viewer has it.
class KComboCiselnikMailTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        if (HasFatalFailure())
            return;
        mail = Hodnota("SELECT CREATE_OBJCT('OBKOEM', 'Koncept bez priority')");
        Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = true, PRIORITA_EMAIL = NULL WHERE ID_EMAIL = ") + mail);
        query.SetConnection(Session());
        query.SetKodTridy(QStringLiteral("OBKOEM"));
        query.SetIdObjektu(mail);
        query.Open();
        zdroj.SetDataSet(&query);
        priorita.SetJmenoCiselniku(QStringLiteral("PRIORITA5"));
        priorita.SetDataSource(&zdroj);
        priorita.SetDataField(QStringLiteral("PRIORITA_EMAIL"));
        form.show();
    }

    void TearDown() override
    {
        priorita.SetDataSource(nullptr);
        zdroj.SetDataSet(nullptr);
        query.Close();
        DemoVisualTest::TearDown();
    }

    QString Ulozena() const
    {
        return Hodnota("SELECT coalesce(PRIORITA_EMAIL::text, 'NULL') FROM TEMAIL WHERE ID_EMAIL = $1",
                       {mail.toLongLong()});
    }

    QString mail;
    TKWQueryTrida query;
    TDataSource zdroj;
    QWidget form;
    TKDBComboCiselnik priorita{&form};
};

TEST_F(KComboCiselnikMailTest, AnEmptyPriorityIsNotWrittenByEditing)
{
    for (const bool povoleny : {true, false}) {
        SCOPED_TRACE(povoleny ? "enabled" : "disabled");
        priorita.setEnabled(povoleny);
        query.Edit();
        EXPECT_EQ(priorita.Text(), QStringLiteral("Normální")); // the list's default, shown
        EXPECT_TRUE(query.FieldByName(QStringLiteral("PRIORITA_EMAIL"))->IsNull());
        EXPECT_FALSE(query.Modified());
        test::Vstup(&priorita);
        test::Odchod(&priorita);
        EXPECT_FALSE(query.Modified());
        query.Post();
        EXPECT_EQ(Ulozena(), QStringLiteral("NULL"));
    }

    // The user's choice is stored.
    priorita.setEnabled(true);
    query.Edit();
    test::Vstup(&priorita);
    QTest::keyClick(&priorita, Qt::Key_Down);
    test::Odchod(&priorita);
    EXPECT_TRUE(query.Modified());
    query.Post();
    EXPECT_EQ(Ulozena(), QStringLiteral("4"));
}

} // namespace
