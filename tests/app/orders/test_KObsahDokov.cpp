// The rules of the rows frame without a display: which row actions a
// document allows, which columns each rows kind shows, the colours of the
// row states, and the statements of moving rows and saving their order.
#include "app/orders/model/KObsahDokov.h"

#include <gtest/gtest.h>

namespace {

// DejAkceObsahu turns the state of the document and its current row into flags for the frame's
// buttons. The cases differ by rows kind: an issued delivery note, kind 2, refuses insert, edit
// and delete, while an issued order, kind 4, still allows them. A covered row, state V, can be
// edited but not deleted.
TEST(KObsahDokov, TheRowActionsFollowTheDocumentAndTheRow)
{
    const struct {
        const char* Pripad;
        // The braces fill TStavObsahu by position, so swapping two of its bool members would still
        // compile and silently change what the cases below mean.
        TStavObsahu Stav;
        bool Vlozit, Upravit, Smazat, Zobrazit;
        const char* Titulek;
    } pripady[] = {
        {"nevystavený dodací list", {true, true, false, false, false, false, "N", "PZ", true, 2}, true, true, true, true,
         "Smazat položku"},
        {"vystavený dodací list", {true, true, true, false, false, false, "N", "PZ", true, 2}, false, false, false, true,
         "Zrušit položku"},
        {"prázdný dodací list", {true, true, false, false, true, false, "", "", false, 2}, true, false, false, false,
         "Smazat položku"},
        {"vykrytý řádek objednávky", {true, false, false, false, false, false, "V", "PZ", true, 4}, true, true, false,
         true, "Smazat položku"},
        {"ukončená objednávka", {true, false, true, true, false, false, "N", "VS", true, 5}, false, false, false, true,
         "Zrušit položku"},
        {"zrušený řádek vystavené objednávky", {true, false, true, false, false, false, "X", "PZ", true, 4}, true, true,
         true, true, "Obnovit zrušenou položku"},
        {"zavřený seznam", {false, false, false, false, true, false, "", "", false, 4}, false, false, false, false,
         "Smazat položku"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Pripad);
        const TAkceObsahu a = DejAkceObsahu(p.Stav);
        EXPECT_EQ(a.Vlozit, p.Vlozit);
        EXPECT_EQ(a.Upravit, p.Upravit);
        EXPECT_EQ(a.Smazat, p.Smazat);
        EXPECT_EQ(a.SmazatVse, p.Smazat);
        // Viewing needs just a current row: it stays allowed on issued and finished documents and
        // is refused in the two cases without a row.
        EXPECT_EQ(a.Zobrazit, p.Zobrazit);
        // The row's state X is asked first, then whether the document is issued: a cancelled row
        // of an issued order reads "Obnovit", not "Zrušit". The title is set even where the action
        // is disabled, as for the finished order.
        EXPECT_EQ(a.SmazatTitulek, QString::fromUtf8(p.Titulek));
        // Visible and enabled are separate: the empty, not issued delivery note shows the action
        // for all rows but has it disabled.
        EXPECT_EQ(a.SmazatVseViditelne, !p.Stav.Vystaven);
    }
}

TEST(KObsahDokov, AProductionOrderGeneratesConsumptionOfStockProductionRowsUntilFinished)
{
    TStavObsahu s{true, false, false, false, false, false, "N", "VS", true, 5};
    EXPECT_TRUE(DejAkceObsahu(s).GenVyrobSpotrebu);
    EXPECT_TRUE(DejAkceObsahu(s).GenVyrobSpotrebuViditelne);
    EXPECT_FALSE(DejAkceObsahu(s).ResetPodStromViditelne);
    // Finishing the order is the single change to s here, so it alone must switch the action off.
    s.Ukoncena = true;
    EXPECT_FALSE(DejAkceObsahu(s).GenVyrobSpotrebu);
    EXPECT_FALSE(DejAkceObsahu(s).ResetPodStrom);
    // In the tree the rows are neither inserted nor deleted nor moved; the
    // basket keeps the insert's state from before.
    s = {true, false, false, false, false, true, "N", "VS", true, 5};
    // The assignment above refills the whole of s, so Ukoncena is false again and just the sixth
    // value, the tree, differs from the state at the start of the test.
    const TAkceObsahu a = DejAkceObsahu(s);
    EXPECT_FALSE(a.Vlozit);
    EXPECT_FALSE(a.Smazat);
    EXPECT_TRUE(a.ZeSchranky);
    EXPECT_FALSE(a.PosunViditelne);
    EXPECT_TRUE(a.ResetPodStromViditelne);
    // The tree stays on while the kind goes from 5 to 4, which shows that the action is hidden by
    // the rows kind.
    s.DruhObsahu = 4;
    EXPECT_FALSE(DejAkceObsahu(s).GenVyrobSpotrebuViditelne);
}

TEST(KObsahDokov, EachRowsKindShowsItsColumns)
{
    // Rows kinds 1 to 6: received, issued note, supplier, customer,
    // production order, job.
    const struct {
        const char* Sloupec;
        // Kinds count from 1 and the array from 0, hence Kind[k - 1] below.
        bool Kind[6];
    } pripady[] = {
        {"ID_DOLIS_DOKOV", {false, false, true, true, false, true}},
        {"ID_OBJED_DOKOV", {true, true, false, false, false, true}},
        {"DOPORUCENI_DOKOV", {false, false, true, true, true, false}},
        {"PRIJMY_BUDOU_DOKOV", {false, false, true, false, true, false}},
        {"CENA_OBJED_DOKOV", {true, true, true, true, false, true}},
        {"CENA_KALKNAK_CELK_DOKOV", {true, true, true, true, false, true}},
        {"MNOZ_BLOKOV_DOKOV", {false, false, false, false, false, false}},
        {"NAZEV_DOKOV", {true, true, true, true, true, true}},
    };
    for (const auto& p : pripady)
        for (int k = 1; k <= 6; ++k) {
            // A fresh object for each pair keeps the other settings at their defaults. That is why
            // MNOZ_BLOKOV_DOKOV is expected in no kind: it also needs ZpusobBlokaci, which the
            // next test sets.
            TNastaveniSloupcu n;
            n.DruhObsahu = k;
            EXPECT_EQ(JeSloupecViditelny(QLatin1String(p.Sloupec), n), p.Kind[k - 1]) << p.Sloupec << " kind " << k;
        }
}

// One object is changed step by step, so each check also rests on the settings made before it.
// Moving a line changes what the later checks prove.
TEST(KObsahDokov, SettingsAndTheDocumentShowTheirColumns)
{
    TNastaveniSloupcu n;
    n.DruhObsahu = 4;
    n.ZpusobBlokaci = QStringLiteral("rezervace");
    EXPECT_TRUE(JeSloupecViditelny(QStringLiteral("MNOZ_BLOKOV_DOKOV"), n));
    n.DruhObsahu = 5;
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("MNOZ_BLOKOV_DOKOV"), n));
    n.DruhObsahu = 1;
    n.UcelHlavicky = QStringLiteral("ES");
    EXPECT_TRUE(JeSloupecViditelny(QStringLiteral("CASTKA_FAKT_DOKOV"), n));
    n.UcelHlavicky = QStringLiteral("NZ");
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("CASTKA_FAKT_DOKOV"), n));
    // For kind 1 the total is visible by default, as the table of the previous test has it, so
    // being issued is what hides it here.
    n.Vystaven = true;
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("CENA_KALKNAK_CELK_DOKOV"), n));
    // The product's code shows in the grid only while the quick view is hidden.
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("KOD_PRODU"), n));
    n.NahledViditelny = false;
    EXPECT_TRUE(JeSloupecViditelny(QStringLiteral("KOD_PRODU"), n));
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("IDENT_PROCI"), n));
    // Each of the last two flags is checked before and after it is set, to show that the column is
    // hidden by default and that this flag brings it.
    n.KodCizi = true;
    EXPECT_TRUE(JeSloupecViditelny(QStringLiteral("IDENT_PROCI"), n));
    EXPECT_FALSE(JeSloupecViditelny(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"), n));
    n.PrimDodavatel = true;
    EXPECT_TRUE(JeSloupecViditelny(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"), n));
}

TEST(KObsahDokov, RowStatesGiveColoursAndCancelledRowsAreStruckOut)
{
    const struct {
        const char* Stav;
        // Zero stands for the null QChar, a state without a colour of its own. An empty state
        // counts as N, and both o and P give O, so the state's letter and its colour's letter are
        // not the same thing.
        char Barva;
        // The state begins with X rather than equals it: Xz is struck out as well.
        bool Zrusen;
    } pripady[] = {{"", 'N', false}, {"N", 'N', false}, {"o", 'O', false}, {"P", 'O', false},
                   {"V", 0, false},  {"X", 0, true},   {"Xz", 0, true}};
    for (const auto& p : pripady) {
        EXPECT_EQ(BarvaStavu(QLatin1String(p.Stav)), QChar(QLatin1Char(p.Barva))) << p.Stav;
        EXPECT_EQ(JeZrusenyRadek(QLatin1String(p.Stav)), p.Zrusen) << p.Stav;
    }
}

// Filtr and Popis join the parts in a fixed order, not in the order of switching: f is switched on
// as note, state, recommendation and comes out as recommendation, state, note.
TEST(KObsahDokov, FilterTextsAndDescriptions)
{
    TKFiltryObsahu f;
    f.Prepni(QStringLiteral("ID_DOLIS_DOKOV"));
    f.Prepni(QStringLiteral("STAV_OBJED_DOKOV"));
    f.Prepni(QStringLiteral("DOPORUCENI_DOKOV"), QStringLiteral("SKL"), QStringLiteral("SKL"));
    // The note's filter was switched on before the state's, so it carries its own test against X,
    // and keeps it after the state's filter is on. In g below the order is reversed and the test
    // is left out.
    EXPECT_EQ(f.Filtr(), QStringLiteral("DOPORUCENI_DOKOV = \"SKL\" and not ( STAV_OBJED_DOKOV in (\"X\",\"V\") ) and "
                                        "(ID_DOLIS_DOKOV = null  and STAV_OBJED_DOKOV <> \"X\")"));
    EXPECT_EQ(f.Popis(), QStringLiteral("Doporučení je \"SKL\"  a zároveň  Položka není zrušena ani vykryta  a zároveň  "
                                        "Položka nefiguruje v DL"));
    // Switched on while the cancelled rows are hidden, it needs no state.
    TKFiltryObsahu g;
    g.Prepni(QStringLiteral("STAV_OBJED_DOKOV"));
    g.Prepni(QStringLiteral("ID_DOLIS_DOKOV"));
    EXPECT_EQ(g.Filtr(), QStringLiteral("not ( STAV_OBJED_DOKOV in (\"X\",\"V\") ) and (ID_DOLIS_DOKOV = null )"));
    // A double quote of the value is doubled inside the literal.
    TKFiltryObsahu h;
    h.Prepni(QStringLiteral("UCEL_DODAVKY_DOKOV"), QStringLiteral("A\"B'C"), QStringLiteral("A\"B'C"));
    EXPECT_EQ(h.Filtr(), QStringLiteral("UCEL_DODAVKY_DOKOV = \"A\"\"B'C\""));
    // An unknown column is ignored without an exception, and the filter already set survives it.
    h.Prepni(QStringLiteral("NEZNAME_POLE"));
    EXPECT_TRUE(h.JeNastaven(TFiltrObsahu::Ucel));
    h.Zrus();
    EXPECT_FALSE(h.JeNejaky());
    EXPECT_EQ(h.Filtr(), QString());
}

TEST(KObsahDokov, MovingAndSavingTheOrderWriteTheseStatements)
{
    // Each row receives the other's number: 101 goes from 3 to 4 and 102 from 4 to 3. Both updates
    // are needed, or two rows would share one number.
    EXPECT_EQ(SqlProhozeniPoradi({QStringLiteral("101"), 3}, {QStringLiteral("102"), 4}),
              QStringLiteral("UPDATE TDOKOV SET PORADI_DOKOV = 4 WHERE ID_DOKOV = 101;\r\n"
                             "UPDATE TDOKOV SET PORADI_DOKOV = 3 WHERE ID_DOKOV = 102;"));
    EXPECT_EQ(FiltrStromu(QStringLiteral("OBDMSMBZ"), QStringLiteral("77")),
              QStringLiteral("ID_OBJED_DOKOV = 77 and STAV_OBJED_DOKOV<>\"X\""));
    EXPECT_EQ(FiltrStromu(QStringLiteral("OBDODLVY"), QStringLiteral("78")),
              QStringLiteral("ID_DOLIS_DOKOV = 78 and STAV_OBJED_DOKOV<>\"X\""));
    // An id that is not a number raises an exception, so no filter text comes back.
    EXPECT_ANY_THROW(FiltrStromu(QStringLiteral("OBDODLVY"), QStringLiteral("1 or 1=1")));
    // Shown by name: c(10) a(30) b(20) → the same numbers in the shown order.
    const std::vector<TRadekPoradi> zmeny =
        NovePoradi({{QStringLiteral("3"), 10}, {QStringLiteral("1"), 30}, {QStringLiteral("2"), 20}});
    // The numbers in use are sorted to 10, 20, 30 and dealt out in the shown order. Row 3 keeps 10
    // and is not returned, row 1 goes from 30 to 20 and row 2 from 20 to 30. The size is asserted
    // because the lines below index the vector.
    ASSERT_EQ(zmeny.size(), 2u);
    EXPECT_EQ(zmeny[0].IdDokov, QStringLiteral("1"));
    EXPECT_EQ(zmeny[0].Poradi, 20);
    EXPECT_EQ(zmeny[1].IdDokov, QStringLiteral("2"));
    EXPECT_EQ(zmeny[1].Poradi, 30);
    // Rows already in order give no changes, so there is nothing to save.
    EXPECT_TRUE(NovePoradi({{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}}).empty());
}


TEST(KObsahDokov, TheQuickViewsStockLabelAndWhereItLooksForTheCounterOrder)
{
    // Not being a stock item wins over everything else: the store 12 and the quantity 5 are given
    // but not shown. A missing store comes next, and just then is the number formatted.
    EXPECT_EQ(TextNaSklade(false, QStringLiteral("12"), 5, 2), QStringLiteral("<neskladovatelné>"));
    EXPECT_EQ(TextNaSklade(true, QString(), 5, 2), QStringLiteral("<není určen sklad>"));
    // The thousands are parted by a no-break space, so a plain space in the expected text would
    // fail.
    EXPECT_EQ(TextNaSklade(true, QStringLiteral("12"), 1234.5, 2), QStringLiteral("1\u00a0234,50"));
    EXPECT_EQ(TextNaSklade(true, QStringLiteral("12"), -3, 0), QStringLiteral("-3"));

    const struct {
        const char* Ucel;
        const char* Master;
        // A null pointer means that no search is made; then the statement, the row's id and the
        // hint all have to be empty.
        const QString* Sql;
        const char* Radek;
    } pripady[] = {
        {"EF", "", &ObsahDokovSql::ProtiObjDodavatel, "7"},
        {"ER", "3", &ObsahDokovSql::ProtiObjDodavatel, "7"},
        {"NS", "3", &ObsahDokovSql::ProtiObjZakaznik, "3"},
        {"NS", "", nullptr, ""},
        {"PZ", "3", nullptr, ""},
    };
    // EF and ER search by the row's own id, 7, even when a master is given. NS searches by the
    // master's id, 3, and without a master has nothing to look for. PZ does not search even with
    // one.
    for (const auto& p : pripady) {
        const THledaniProtiObj h = HledaniProtiObjednavky(QLatin1String(p.Ucel), QStringLiteral("7"), QLatin1String(p.Master));
        SCOPED_TRACE(std::string(p.Ucel) + "/" + p.Master);
        EXPECT_EQ(h.Sql, p.Sql ? *p.Sql : QString());
        EXPECT_EQ(h.IdRadku, QLatin1String(p.Radek));
        EXPECT_EQ(h.Napoveda.isEmpty(), !p.Sql);
    }
    // The rows to delete travel as digits only.
    EXPECT_EQ(SeznamRadku({QStringLiteral("12"), QStringLiteral("7")}), QStringLiteral("12,7"));
    EXPECT_EQ(SeznamRadku({}), QString());
    // A name holding a place mark stays as typed.
    EXPECT_EQ(TitulekTiskuDruhu(QStringLiteral("Řez %2"), QStringLiteral("OBZ-1")),
              QStringLiteral("Rekapitulace řádku Řez %2 dokladu OBZ-1 podle druhů"));
    EXPECT_EQ(TitulekTiskuRozpisu(QStringLiteral("Toner"), QStringLiteral("OBZ-1")),
              QStringLiteral("Související řádky s řádkem Toner dokladu OBZ-1"));
}

} // namespace
