// The ordered-products folder views over orders of the demonstration
// branch: which products and rows count (states, purposes, dates, the
// order class, currencies), the lazy reload of the sheets, the planned
// column of the production variant, and their statements and texts.
#include "app/orders/FmeFolderViewProduVyrob.h"
#include "app/orders/FmeFolderViewProdukty.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KProduktyObjednavek.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "report/KWQueryTisk.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "visual/grid/TKDBGrid.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"

#include <QAction>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>

namespace {

// These checks call the free functions directly with plain arguments, so a failure here points at
// the rule itself. The view tests further down meet the same rules again through the sheets and
// the database.
TEST(KProduktyObjednavek, DatesStatesPurposesAndTexts)
{
    using namespace ProduktyObjednavek;
    // An undetermined start stays 0; the end takes its whole day.
    EXPECT_EQ(Zacatek(0), 0);
    // The fraction of a date is its time, so 46000.75 is 18:00. The start drops it to midnight;
    // otherwise rows due earlier on the first day would fall out of the range.
    EXPECT_EQ(Zacatek(46000.75), 46000);
    // The end gets 23:59 of its day: 1439 of 1440 minutes is 0.99930555556. Day 48579 is
    // 31.12.2032, which is 2557 days after the 46022 used below for 31.12.2025.
    EXPECT_DOUBLE_EQ(Konec(Neomezeno), 48579.99930555556);
    // A zero end stays zero. With the end of the day added it would turn into a real moment,
    // 0.999, and no longer read as a missing date.
    EXPECT_EQ(Konec(0), 0);
    // The two letters are the lower and upper bound of the row's state, compared as text in the
    // statement. Including preliminary orders only moves the lower bound from O to N, while the
    // upper one stays at P.
    EXPECT_EQ(StavOd(true) + StavDo(), "NP");
    EXPECT_EQ(StavOd(false) + StavDo(), "OP");
    // Production counts the one purpose VS. The fragment carries its own indent, its closing "and"
    // and the line end, because SqlProdukty pastes it into the middle of a where clause; without
    // them the next condition would not join on.
    EXPECT_EQ(PodminkaUcelu(QStringLiteral("OBDMSMBV")), "  UCEL_DODAVKY_DOKOV=\"VS\" and\r\n");
    // The other classes, and the bare prefix OBDMSM as well, count any filled purpose but XX. Both
    // halves are spelled out, so a row without a purpose and a row with XX are each left out.
    for (const char* trida : {"OBDMSM", "OBDMSMBZ", "OBDMSMBD"})
        EXPECT_EQ(PodminkaUcelu(QLatin1String(trida)),
                  "  UCEL_DODAVKY_DOKOV<>null and UCEL_DODAVKY_DOKOV<>\"XX\" and\r\n")
            << trida;
    // Without a class name the title ends after the general words. With one, the name is appended
    // in quotes after "druhu".
    EXPECT_EQ(Titulek(QString()), "Produkty které se vyskytují v objednávkách");
    EXPECT_EQ(Titulek(QStringLiteral("Objednávka od zákazníka")),
              "Produkty které se vyskytují v objednávkách druhu \"Objednávka od zákazníka\"");
    // A filter left as it is created covers everything. Its open ends are printed as the words
    // neurčeno and neomezeno, not as the dates behind 0 and the unlimited day.
    TFiltrProduktuObjednavek filtr;
    EXPECT_EQ(PopisFiltru(filtr, false), "S požadovaným datumem vykrytí od neurčeno do neomezeno");
    // Preliminary orders add a second line to the description, after a line break. The second
    // argument of PopisFiltru picks the wording of the first line: "S požadovaným datumem" for
    // false, "Požadované datum" for true.
    filtr.VcetnePredbeznych = true;
    filtr.Od = 46022; // 31.12.2025
    EXPECT_EQ(PopisFiltru(filtr, true),
              "Požadované datum vykrytí od 31.12.2025 do neomezeno\r\nVčetně předběžných objednávek");
    // Code and name are joined by single spaces. With an empty code both spaces remain, which is
    // why the heading of the detail is expected with a double space in the view test below.
    EXPECT_EQ(NadpisDetailu(QStringLiteral("K-1"), QStringLiteral("Kolo")), "Rozpis objednávek pro produkt K-1 Kolo");
}

// The statement is compared character by character, line breaks included, so any change of its
// layout has to be repeated here. The dates, states, class and actor come in as parameters, while
// the condition on purposes is pasted in as text.
TEST(KProduktyObjednavek, TheProductListBindsEverythingTheUserChooses)
{
    // With the flag set the statement carries the condition on the actor. Products are picked by
    // "ID_OBJCT in" over the order rows, so a product with several matching rows is listed once.
    // Currencies have the class OBPDSKPE, which would pass the condition on OBPD and is therefore
    // excluded by name.
    EXPECT_EQ(ProduktyObjednavek::SqlProdukty(ProduktyObjednavek::PodminkaUcelu(QString()), true),
              "SELECT\r\n  NAZEV_OBJCT,\r\n"
              "  KOD_PRODU, CISLO_OBJCT, TRIDA_OBJCT, ID_OBJCT, TYP_OBJCT, DAT_CREATE_OBJCT, OTEC_OBJCT\r\n"
              "from\r\n  TOBJCT, TPRODU\r\n"
              "where\r\n  ID_PRODU = ID_OBJCT and TRIDA_OBJCT .= \"OBPD\" and TRIDA_OBJCT <> \"OBPDSKPE\" and\r\n"
              "  not SABLONA_OBJCT and not DELETED_OBJCT and ID_OBJCT in (\r\n"
              "SELECT\r\n  ID_PRODU_DOKOV\r\nfrom\r\n  TDOKOV, TOBJCT as OBJ_HLAVA\r\nwhere\r\n"
              "  (STAV_OBJED_DOKOV >= :<StDokovOd and STAV_OBJED_DOKOV <= :<StDokovDo ) and\r\n"
              "  UCEL_DODAVKY_DOKOV<>null and UCEL_DODAVKY_DOKOV<>\"XX\" and\r\n"
              "  TS_DODAT_DO_DOKOV >= :<TsStart and TS_DODAT_DO_DOKOV <= :<TsEnd and\r\n"
              "  OBJ_HLAVA.ID_OBJCT = ID_OBJED_DOKOV and OBJ_HLAVA.TRIDA_OBJCT .= :<KodTridyObjed"
              " and OBJ_HLAVA.ID_ACTOR_OBJCT = :<IdAkter\r\ngroup by ID_PRODU_DOKOV )\r\norder by NAZEV_OBJCT");
}

// The statement fragments and the column list are built separately but must agree: the alias in
// the SQL is the field name by which a column finds its title and width.
TEST(KProduktyObjednavek, ThePlannedColumnsOfEachSetWithTheirTitles)
{
    using namespace ProduktyObjednavek;
    // Customer orders plan issues, marked "V", up to the end of the chosen range. The letters "OP"
    // are the same state bounds as StavOd and StavDo give without preliminary orders. Each
    // fragment ends with a comma because further columns follow it.
    EXPECT_EQ(SqlPlanovanych(TSadaSloupcu::Standard, QStringLiteral("OBDMSMBZ"), false),
              "  Dej_Predpoklad_PV( ID_OBJCT, \"V\",:<TsEnd,\"OP\") as VYDEJE_BUDOU_PRODU,\r\n"
              "  Dej_zust_produ_oper_sum(ID_OBJCT) as ZUST_SUM_PRSKA,\r\n");
    // In the set by days the end parameter is null, as each column is bounded by its own offset.
    // Offset -1, named X, gathers what is due before today; 0 is today. Preliminary orders turn
    // the states into "NP".
    const QString dny = SqlPlanovanych(TSadaSloupcu::Dny, QStringLiteral("OBDMSMBV"), true);
    EXPECT_TRUE(dny.startsWith("  Dej_Predpoklad_PV( ID_OBJCT, \"P\",null,\"NP\",\"D\", null, -1) as Mn_d_X,\r\n"
                               "  Dej_Predpoklad_PV( ID_OBJCT, \"P\",null,\"NP\",\"D\", null, 0) as Mn_d_0,\r\n"))
        << dny.toStdString();
    // Nine calls make nine columns: one for everything earlier and eight for the offsets 0 to 7.
    EXPECT_EQ(dny.count(QStringLiteral("Dej_Predpoklad_PV")), 9);
    EXPECT_TRUE(dny.endsWith("null, 7) as Mn_d_7,\r\n"));

    // The date is handed in, so the titles don't depend on the day of the run. A date at the end
    // of December also makes them cross the year: 30.12.2026 plus 3 days is 2.1.2027, the first
    // column titled by its date.
    const TDateTime dnes = 46386; // 30.12.2026
    struct Pripad {
        TSadaSloupcu Sada;
        QStringList Titulky;
    };
    // The first title of the three split sets is always "Dříve", the column of overdue rows. After
    // it come words while there are any, then dates for the days and numbered offsets for weeks
    // and months.
    const Pripad pripady[] = {
        {TSadaSloupcu::Standard, {"Předpokl.příjmy", "Skladem"}},
        {TSadaSloupcu::Dny,
         {"Dříve", "Dnes", "Zítra", "Pozítří", "2.1.2027", "3.1.2027", "4.1.2027", "5.1.2027", "6.1.2027"}},
        {TSadaSloupcu::Tydny, {"Dříve", "Týden", "Týden+1", "Týden+2", "Týden+3"}},
        {TSadaSloupcu::Mesice, {"Dříve", "Měsíc", "Měsíc+1", "Měsíc+2"}},
    };
    for (const Pripad& p : pripady) {
        QStringList titulky;
        for (const TPlanovanySloupec& s : PlanovaneSloupce(p.Sada, QStringLiteral("OBDMSMBD"), dnes))
            titulky << s.Titulek;
        EXPECT_EQ(titulky, p.Titulky) << static_cast<int>(p.Sada);
    }
    // The names here must equal the aliases checked in the statement above, from Mn_d_X to Mn_d_7.
    const auto dnyPole = PlanovaneSloupce(TSadaSloupcu::Dny, QStringLiteral("OBDMSMBV"), dnes);
    EXPECT_EQ(dnyPole.front().Pole, "Mn_d_X");
    EXPECT_EQ(dnyPole.back().Pole, "Mn_d_7");
    // A column titled by a date is wider than one titled by a word. Index 2 is the offset 1,
    // "Zítra", because index 0 holds X and index 1 holds today.
    EXPECT_EQ(dnyPole.back().Sirka, 60);
    EXPECT_EQ(dnyPole[2].Sirka, 50);
    EXPECT_EQ(PopisSady(TSadaSloupcu::Tydny), "S rozpisem dle týdnů");

    // The product detail's columns by the order class.
    struct Detail {
        // The expected answer for one order class: whether the detail differs from its general
        // form, which of the two quantity columns and the actor are shown, and the title of the
        // quantity column.
        const char* Trida;
        bool Meni, Vydeje, Prijmy, Akter;
        const char* Titulek;
    };
    // The general class keeps both quantities and sets no title. Each concrete class keeps just
    // one of them, and production hides the actor too. The production test below finds the same
    // three effects on the fields of a real detail.
    const Detail detaily[] = {{"OBDMSM", false, true, true, true, ""},
                              {"OBDMSMBZ", true, true, false, true, "Předpokl.výdeje"},
                              {"OBDMSMBD", true, false, true, true, "Předpokl.příjmy"},
                              {"OBDMSMBV", true, false, true, false, "Zbývá vyrobit"}};
    for (const Detail& d : detaily) {
        const TSloupceDetailu s = SloupceDetailu(QLatin1String(d.Trida));
        EXPECT_EQ(s.Meni, d.Meni) << d.Trida;
        EXPECT_EQ(s.Vydeje, d.Vydeje) << d.Trida;
        EXPECT_EQ(s.Prijmy, d.Prijmy) << d.Trida;
        EXPECT_EQ(s.Akter, d.Akter) << d.Trida;
        // Only the title of a shown column is compared. For OBDMSM both are shown, so the title of
        // the issues is taken, and it has to be empty.
        EXPECT_EQ(s.Vydeje ? s.TitulekVydeju : s.TitulekPrijmu, QString::fromUtf8(d.Titulek)) << d.Trida;
    }
    // The standard set describes itself with an empty text, so there is nothing to add to the
    // filter's description for it.
    EXPECT_EQ(PopisSady(TSadaSloupcu::Standard), "");
}

// A test first writes its orders and rows, then creates the view and selects a class. The order
// matters because the lists are not read again for a class that is already selected.
class ProduktyObjednavekTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujObjednavky();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The view goes before the base class takes its part down. Left to the member's
        // destructor, it would outlive TearDown and the things it was working with.
        view.reset();
        ProhlizeceTest::TearDown();
    }

    // A stock product; a currency is one made a currency afterwards.
    static QString Produkt(const QString& nazev, bool platidlo = false)
    {
        const QString id = NovyObjekt(QStringLiteral("OBPDSK"), nazev);
        // The currency has an order row that fits every other condition, so only the class
        // OBPDSKPE keeps it off the list.
        if (platidlo)
            Pg(QStringLiteral("UPDATE TOBJCT SET TRIDA_OBJCT = 'OBPDSKPE' WHERE ID_OBJCT = %1").arg(id));
        return id;
    }

    // A row of a new order of the class.
    static void Radek(const QString& objednavka, const QString& produkt, const char* stav, const char* ucel,
                      const char* doDne, const char* mnoz = "5")
    {
        // A null pointer for the state, purpose or date becomes SQL NULL, not an empty text; that
        // is how a row without a purpose is made. All six values go into one arg call, so a
        // percent sign in one value is not taken for another placeholder.
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, "
                          "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, TS_DODAT_DO_DOKOV) VALUES (%1, %2, 'Řádek', %3, %4, "
                          "%5, %6)")
               .arg(objednavka, produkt, QLatin1String(mnoz), stav ? QStringLiteral("'%1'").arg(QLatin1String(stav)) : QStringLiteral("NULL"),
                    ucel ? QStringLiteral("'%1'").arg(QLatin1String(ucel)) : QStringLiteral("NULL"),
                    doDne ? QStringLiteral("'%1'").arg(QLatin1String(doDne)) : QStringLiteral("NULL")));
    }

    // The products of the list whose names begin with the test's prefix.
    QStringList Produkty(const char* predpona = "Test ") const
    {
        // The helper walks the view's own dataset and leaves it at its end, so a test that needs a
        // current product must search for it afterwards. The prefix is needed because the
        // demonstration branch has products of its own. The order of the names is the order of the
        // list.
        QStringList nazvy;
        TKWQuery* q = view->QueProdukty();
        for (q->First(); !q->Eof(); q->Next()) {
            const QString nazev = q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
            if (nazev.startsWith(QString::fromUtf8(predpona)))
                nazvy << nazev;
        }
        return nazvy;
    }

    // The detailed list is loaded lazily, so its sheet has to be active and refreshed before its
    // rows are counted.
    int RadkyRozpisu(const QString& produkt) const
    {
        int pocet = 0;
        TKWQuery* q = view->QueRozpis();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->AsString() == produkt)
                ++pocet;
        return pocet;
    }

    // There is no folder object behind the call; the order class is the only thing that changes
    // between calls.
    void Zobraz(const char* trida)
    {
        view->ZobrazSlozku(nullptr, -1, nullptr, QLatin1String(trida), 0);
    }

    // The pointer has the base type so that the helpers serve both views. Tests of the production
    // variant hand it over here and keep a plain pointer for the derived class's own methods;
    // ownership stays with this member.
    std::unique_ptr<TFmFolderViewProdukty> view;
};

TEST_F(ProduktyObjednavekTest, TheSummaryCountsOpenRowsByStatePurposeDateAndClass)
{
    const QString zakaznik = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka produktů"));
    const QString dodavatel = NovyObjekt(QStringLiteral("OBDMSMBD"), QStringLiteral("Poptávka produktů"));
    const QString otevreny = Produkt("Test otevřený");
    const QString predbezny = Produkt("Test předběžný");
    const QString bezUcelu = Produkt("Test bez účelu");
    const QString xx = Produkt("Test XX");
    const QString pozdni = Produkt("Test po roce 2032");
    const QString penize = Produkt("Test platidlo", true);
    const QString nakup = Produkt("Test nákup");
    Radek(zakaznik, otevreny, "O", "EF", "2026-03-01");
    // V sorts after P, so this row is outside the states with and without preliminary orders. Its
    // product is listed thanks to its other row, in state O.
    Radek(zakaznik, otevreny, "V", "EF", "2026-03-01");
    // N lies below the default lower bound O. This row starts to count only when preliminary
    // orders are switched on.
    Radek(zakaznik, predbezny, "N", "EF", "2026-04-01");
    Radek(zakaznik, bezUcelu, "O", nullptr, "2026-04-01");
    Radek(zakaznik, xx, "O", "XX", "2026-04-01");
    Radek(zakaznik, pozdni, "P", "EF", "2033-01-01");
    Radek(zakaznik, penize, "O", "EF", "2026-04-01");
    // The purpose fits, but the order is a supplier's, so the product must be missing from the
    // customers' list and be the only one in the other.
    Radek(dodavatel, nakup, "O", "NS", "2026-04-01");
    // The last moment of the unlimited day still counts.
    Radek(zakaznik, predbezny, "P", "ER", "2032-12-31 23:59");

    view = std::make_unique<TFmFolderViewProdukty>(nullptr);
    EXPECT_EQ(view->StTxtTitulek()->text(), "Produkty které se vyskytují v objednávkách");
    // Shown and painted, the view reads the products' rows once: not for
    // another class first, nor for each product its grid's page passes.
    int otevreniDetailu = 0;
    // The view has its own handler here. It is kept and called from the counting one, otherwise
    // the view would lose the work it does after opening the detail.
    const auto poOtevreni = view->QueProduDetail()->AfterOpen;
    view->QueProduDetail()->AfterOpen = [&](TDataSet* data) {
        ++otevreniDetailu;
        poOtevreni(data);
    };
    // The size and the later render go together: the grid gets room for a page of rows and has to
    // fetch them when painted into the image of the same size.
    view->resize(1000, 700);
    view->show();
    Zobraz("OBDMSMBZ");
    QImage obraz(1000, 700, QImage::Format_ARGB32_Premultiplied);
    view->render(&obraz);
    // More than two rows make sure that the grid really passed several products. With one product
    // a single opening of the detail would prove nothing.
    EXPECT_GT(view->KDBGridSouhrnProdukty()->Model()->rowCount(), 2);
    EXPECT_EQ(otevreniDetailu, 1);
    EXPECT_TRUE(view->StTxtTitulek()->text().startsWith("Produkty které se vyskytují v objednávkách druhu \""));
    ASSERT_TRUE(view->QueProdukty()->Active());
    // The second product is here only for its row in state P due at 23:59 of the last day, as its
    // N row doesn't count yet. Missing are the products without a purpose, with XX, due in 2033,
    // the currency and the one from the supplier order.
    EXPECT_EQ(Produkty(), QStringList({"Test otevřený", "Test předběžný"}));

    // Preliminary orders widen the range in the summary and the detail list.
    view->ChBoxPredbezne()->setChecked(true);
    // The sheet is made active first because RefreshData is what fills it, and the check box has
    // just made the former contents out of date.
    view->KPgCtrProduObjed()->SetActivePage(view->TabShRozpis());
    view->RefreshData();
    ASSERT_TRUE(view->QueRozpis()->Active());
    // The preliminary product now has both rows, N and P. The open one still has one, since its V
    // row stays above the upper bound.
    EXPECT_EQ(RadkyRozpisu(predbezny), 2);
    EXPECT_EQ(RadkyRozpisu(otevreny), 1);
    // Counts cannot be negative, so a zero sum means that each of the four is zero.
    EXPECT_EQ(RadkyRozpisu(xx) + RadkyRozpisu(bezUcelu) + RadkyRozpisu(pozdni) + RadkyRozpisu(nakup), 0);

    // The detail of the current product: its counted rows with what is left to issue.
    view->KPgCtrProduObjed()->SetActivePage(view->TabShSouhrn());
    view->RefreshData();
    TKWQuery* produkty = view->QueProdukty();
    // Breaking out of the loop leaves the dataset on the product, and the detail follows the
    // current row. Reaching the end would mean that the product was not found, hence the check of
    // Eof before the detail is looked at.
    for (produkty->First(); !produkty->Eof(); produkty->Next())
        if (produkty->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == predbezny)
            break;
    ASSERT_FALSE(produkty->Eof());
    TKWQuery* detail = view->QueProduDetail();
    ASSERT_TRUE(detail->Active());
    EXPECT_EQ(detail->RecordCount(), 2);
    // Nothing has been issued from the row yet, so its whole quantity, the helper's default 5, is
    // left.
    EXPECT_EQ(detail->FieldByName(QStringLiteral("VYDEJE_BUDOU_DOKOV"))->AsFloat(), 5);
    EXPECT_EQ(detail->TiskSestNadpis(), "Rozpis objednávek pro produkt  Test předběžný");

    // Supplier orders are another list.
    Zobraz("OBDMSMBD");
    // Preliminary orders are still switched on here; the list changes with the class alone.
    EXPECT_EQ(Produkty(), QStringList{"Test nákup"});
}

TEST_F(ProduktyObjednavekTest, SelectingTheSameClassAgainDoesNotReadTheListsAgain)
{
    const QString zakaznik = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka opakování"));
    const QString prvni = Produkt("Opak první");
    Radek(zakaznik, prvni, "O", "EF", "2026-05-01");
    view = std::make_unique<TFmFolderViewProdukty>(nullptr);
    Zobraz("OBDMSMBZ");
    EXPECT_EQ(Produkty("Opak "), QStringList{"Opak první"});
    // The new row goes straight into the database, past the view. If selecting the same class read
    // the list again, the second product would show up in it at once.
    Radek(zakaznik, Produkt("Opak druhý"), "O", "EF", "2026-05-01");
    Zobraz("OBDMSMBZ");
    EXPECT_EQ(Produkty("Opak "), QStringList{"Opak první"});
    // A filter change reads it again.
    view->BtnDnesClick();
    // The range is opened to both sides again, so the rows due on 2026-05-01 match on whatever day
    // the test runs. ZmenaFiltru is called after the dates are set and before the refresh, so the
    // refresh works with the new range.
    view->DtPickOd()->SetDate(0);
    view->DtPickDo()->SetDate(ProduktyObjednavek::Neomezeno);
    view->ZmenaFiltru();
    view->RefreshData();
    // The list is ordered by name, so the product added later comes first.
    EXPECT_EQ(Produkty("Opak "), QStringList({"Opak druhý", "Opak první"}));
}

TEST_F(ProduktyObjednavekTest, ProductionCountsOnlyItsPurposeAndPlansTheRemainingQuantity)
{
    const QString vyroba = NovyObjekt(QStringLiteral("OBDMSMBV"), QStringLiteral("Výroba produktů"));
    const QString vyrobek = Produkt("Test výrobek");
    const QString spotreba = Produkt("Test spotřeba");
    Radek(vyroba, vyrobek, "O", "VS", "2026-06-01", "7");
    // The purpose PS is ignored for a production order. The same product gets a row with the same
    // purpose in a customer order at the end of the test, and there it counts.
    Radek(vyroba, spotreba, "O", "PS", "2026-06-01");
    auto* produkce = new TFmFolderViewProduVyrob(nullptr);
    view.reset(produkce);
    Zobraz("OBDMSMBV");
    EXPECT_EQ(Produkty(), QStringList{"Test výrobek"});
    TKWQuery* q = view->QueProdukty();
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == vyrobek)
            break;
    ASSERT_FALSE(q->Eof());
    // No part of the 7 has been received yet, so the planned receipts equal the row's quantity.
    EXPECT_EQ(q->FieldByName(QStringLiteral("PRIJMY_BUDOU_PRODU"))->AsFloat(), 7);
    EXPECT_NE(q->FindField(QStringLiteral("ZUST_SUM_PRSKA")), nullptr);
    TKWQuery* detail = view->QueProduDetail();
    ASSERT_TRUE(detail->Active());
    EXPECT_EQ(detail->FieldByName(QStringLiteral("PRIJMY_BUDOU_DOKOV"))->DisplayLabel(), "Zbývá vyrobit");
    // The field stays in the dataset and is only hidden; the lookup by name still finds it.
    EXPECT_FALSE(detail->FieldByName(QStringLiteral("VYDEJE_BUDOU_DOKOV"))->Visible());
    EXPECT_FALSE(detail->FieldByName(QStringLiteral("NAZEV_AKTER_DOKOV"))->Visible());

    // By days: the row due the day after tomorrow, another one long due.
    Pg(QStringLiteral("UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = current_date + 2 WHERE ID_OBJED_DOKOV = %1 AND "
                      "ID_PRODU_DOKOV = %2").arg(vyroba, vyrobek));
    // A fixed date in the past puts this row under the earlier column, apart from the one moved to
    // two days from now. Its different quantity, 3 against 7, shows which row landed where.
    Radek(vyroba, vyrobek, "P", "VS", "2025-06-01", "3");
    // Index 1 is the set by days, 3 the one by months and 0 the standard one. Changing the index
    // reads the list again by itself, without RefreshData.
    produkce->TBXCoBoxItmExtSloupce()->setCurrentIndex(1);
    q = view->QueProdukty();
    ASSERT_TRUE(q->Active());
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == vyrobek)
            break;
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_d_X"))->AsFloat(), 3);
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_d_2"))->AsFloat(), 7);
    // The earlier 3 and the 7 at offset 2 account for both rows, so today and the last day have to
    // be empty.
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_d_0"))->AsFloat() + q->FieldByName(QStringLiteral("Mn_d_7"))->AsFloat(), 0);
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_d_1"))->DisplayLabel(), "Zítra");
    EXPECT_EQ(q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->DisplayLabel(), "Název výrobku");
    // The columns of a set replace those of the standard one; they are not added to them.
    EXPECT_EQ(q->FindField(QStringLiteral("PRIJMY_BUDOU_PRODU")), nullptr);
    EXPECT_EQ(q->TiskSestFiltPopis(), "S požadovaným datumem vykrytí od neurčeno do neomezeno\r\nS rozpisem dle dnů");
    // By months the two fall into the current month and before it.
    produkce->TBXCoBoxItmExtSloupce()->setCurrentIndex(3);
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == vyrobek)
            break;
    ASSERT_FALSE(q->Eof());
    // Two days from now may already be the next month: on 30 April the 7 falls under Mn_m_1, in
    // the middle of a month under Mn_m_0. The sum 3 + 7 = 10 holds on any day, and only the
    // overdue 3 can be pinned to its column.
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_m_X"))->AsFloat() + q->FieldByName(QStringLiteral("Mn_m_0"))->AsFloat()
                  + q->FieldByName(QStringLiteral("Mn_m_1"))->AsFloat(),
              10);
    EXPECT_EQ(q->FieldByName(QStringLiteral("Mn_m_X"))->AsFloat(), 3);
    produkce->TBXCoBoxItmExtSloupce()->setCurrentIndex(0);
    EXPECT_EQ(ProduktyObjednavek::SloupecSmeru(QStringLiteral("OBDMSMBZ")), "VYDEJE_BUDOU_PRODU");

    // Sums by product groups (the codes' first five characters), offered by
    // the firm's setting; the product list follows the current group.
    const QString druhy = Produkt("Test výrobek druhý");
    const QString jiny = Produkt("Test jiný tvar");
    Produkt("Test tvar A");
    // The codes make two groups by their first five characters, TVYRA with two ordered products
    // and TVYRB with one. The product whose whole code is TVYRA lends its name to the first group.
    // It has no order row itself, so it must not appear among the group's products.
    Pg(QStringLiteral("UPDATE TPRODU p SET KOD_PRODU = k.kod FROM (VALUES (%1, 'TVYRA-1'), (%2, 'TVYRA-2'), "
                      "(%3, 'TVYRB-1'), ((SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'Test tvar A'), 'TVYRA')) "
                      "AS k(id, kod) WHERE p.ID_PRODU = k.id")
           .arg(vyrobek, druhy, jiny));
    Radek(vyroba, druhy, "O", "VS", "2026-06-01", "2");
    Radek(vyroba, jiny, "O", "VS", "2026-06-01", "4");
    TDbZakl::Current().GlobInfo().ZapisPromennouBool(QStringLiteral("OBPD"), QStringLiteral("SOUCTY_SKUPIN_PRODUKTU"),
                                                     true);
    TDbZakl::Current().GlobInfo().BarCodePrintExpPath = QStringLiteral("/srv/stitky");
    TKIniFile nastaveni;
    // The width is stored before the view loads its settings. Later it is saved into another,
    // empty file, so a 150 found there can only come from the view.
    nastaveni.WriteInteger(QStringLiteral("TFmFolderViewProduVyrob"), QStringLiteral("KPnlSouhrnProduktyGrpW"), 150);
    auto skupinova = std::make_unique<TFmFolderViewProduVyrob>(nullptr);
    skupinova->NactiIni(nastaveni, QString());
    ASSERT_TRUE(skupinova->ActSouctySkupin()->isVisible());
    skupinova->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBV"), 0);
    EXPECT_TRUE(skupinova->ActTiskStitku()->isVisible());
    EXPECT_FALSE(skupinova->QueProduGroups()->Active());
    // Until the action is checked the groups are not read at all. Checking it opens their query
    // right away.
    skupinova->ActSouctySkupin()->setChecked(true);
    TKWQuery* skupiny = skupinova->QueProduGroups();
    ASSERT_TRUE(skupiny->Active()) << Zpravy().join(u'\n').toStdString();
    // This view is never shown, so isVisible would be false for any widget in it. isVisibleTo
    // tells whether the combo would be visible if the view were.
    EXPECT_TRUE(skupinova->TBXCoBoxItmSloupceGrp()->isVisibleTo(skupinova.get()));
    EXPECT_EQ(skupiny->FieldByName(QStringLiteral("PREFIX_KODU"))->DisplayLabel(), "Prefix");
    EXPECT_EQ(skupiny->FieldByName(QStringLiteral("NAZEV_TVARU"))->DisplayLabel(), "Název tvaru");
    EXPECT_EQ(skupiny->FieldByName(QStringLiteral("PRIJMY_BUDOU_PRODU"))->DisplayLabel(), "Předpokl.příjmy");
    // Each group with its form's name, its sums and, current, its products.
    const auto skupina = [&](const char* prefix, const char* pole = "PRIJMY_BUDOU_PRODU") {
        // Finding the group makes it the current one, and the product list follows it, so the
        // products are read before the walk goes on. The result is the name, the sum and the
        // products joined by colons. An unknown prefix gives an empty text.
        for (skupiny->First(); !skupiny->Eof(); skupiny->Next())
            if (skupiny->FieldByName(QStringLiteral("PREFIX_KODU"))->AsString() == QLatin1String(prefix)) {
                QStringList produkty;
                TKWQuery* q = skupinova->QueProdukty();
                for (q->First(); q->Active() && !q->Eof(); q->Next())
                    produkty << q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
                return skupiny->FieldByName(QStringLiteral("NAZEV_TVARU"))->AsString() + u':' +
                       QString::number(skupiny->FieldByName(QLatin1String(pole))->AsFloat()) + u':' + produkty.join(u',');
            }
        return QString();
    };
    // The sum is 7 + 3 + 2 = 12 from three rows, while the first product, which has two of them,
    // is named once.
    EXPECT_EQ(skupina("TVYRA"), "Test tvar A:12:Test výrobek,Test výrobek druhý");
    // No product has the code TVYRB itself, so the group's name is empty and the text begins with
    // the colon.
    EXPECT_EQ(skupina("TVYRB"), ":4:Test jiný tvar");
    // The groups' set by days: the product list takes it too.
    skupinova->TBXCoBoxItmSloupceGrp()->setCurrentIndex(1);
    EXPECT_EQ(skupinova->TBXCoBoxItmExtSloupce()->currentIndex(), 1);
    ASSERT_TRUE(skupiny->Active());
    EXPECT_EQ(skupiny->FieldByName(QStringLiteral("Mn_d_0"))->DisplayLabel(), "Dnes");
    // The days split the 12 of the standard set: 3 + 2 stand under the earlier column and 7 under
    // the offset 2.
    EXPECT_EQ(skupina("TVYRA", "Mn_d_X"), "Test tvar A:5:Test výrobek,Test výrobek druhý");
    EXPECT_EQ(skupina("TVYRA", "Mn_d_2"), "Test tvar A:7:Test výrobek,Test výrobek druhý");
    EXPECT_NE(skupinova->QueProdukty()->FindField(QStringLiteral("Mn_d_2")), nullptr);
    // Hidden, every product again; the panel's width is kept.
    skupinova->ActSouctySkupin()->setChecked(false);
    EXPECT_FALSE(skupiny->Active());
    QStringList vsechny;
    TKWQuery* vsechnyProdukty = skupinova->QueProdukty();
    ASSERT_TRUE(vsechnyProdukty->Active());
    for (vsechnyProdukty->First(); !vsechnyProdukty->Eof(); vsechnyProdukty->Next())
        vsechny << vsechnyProdukty->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    // Products of both groups are back at once. The check asks only for these two, since the list
    // holds others as well.
    EXPECT_TRUE(vsechny.contains("Test jiný tvar") && vsechny.contains("Test výrobek")) << vsechny.join(u',').toStdString();
    TKIniFile ulozene;
    skupinova->UlozIni(ulozene);
    EXPECT_EQ(ulozene.ReadInteger(QStringLiteral("TFmFolderViewProduVyrob"), QStringLiteral("KPnlSouhrnProduktyGrpW"), 0),
              150);

    // The detailed list's layout is kept for the class once the user says so.
    skupinova->KPgCtrProduObjed()->SetActivePage(skupinova->TabShRozpis());
    skupinova->RefreshData();
    ASSERT_TRUE(skupinova->QueRozpis()->Active());
    // An unusual width, so that finding it again in a new view cannot be a coincidence with a
    // default.
    skupinova->KDBGridRozpis()->SetSirkaSloupce(QStringLiteral("NAZEV_DOKOV"), 123);
    dialog->Odpovedi = {mrNo};
    skupinova->ActUlozPoradiSloupcuExecute();
    // After the answer No nothing may be written. The section looked for is the one the view
    // itself would use, and it is searched in the settings handed to NactiIni.
    EXPECT_FALSE(nastaveni.SectionExists(skupinova->SekceRozpisu()));
    dialog->Odpovedi = {mrYes};
    skupinova->ActUlozPoradiSloupcuExecute();
    EXPECT_TRUE(dialog->Texty(test::TRecordingDialog::dDotaz)
                    .contains("Opravdu se má uložit aktuální uspořádíní sloupců v tabulce?"));
    // The section's name begins with the order class, so each class keeps its own layout of the
    // detailed list.
    EXPECT_TRUE(nastaveni.SectionExists("OBDMSMBV-FolderViewProd-KDBGridRozpis"));
    auto dalsi = std::make_unique<TFmFolderViewProduVyrob>(nullptr);
    dalsi->NactiIni(nastaveni, QString());
    dalsi->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBV"), 0);
    dalsi->KPgCtrProduObjed()->SetActivePage(dalsi->TabShRozpis());
    dalsi->RefreshData();
    ASSERT_TRUE(dalsi->QueRozpis()->Active());
    EXPECT_EQ(dalsi->KDBGridRozpis()->SirkaSloupce(QStringLiteral("NAZEV_DOKOV")), 123);
    // Labels only where the station has their settings.
    TDbZakl::Current().GlobInfo().BarCodePrintExpPath.clear();
    // The path is cleared while the view already shows production. Going to another class and back
    // makes it decide on the labels anew.
    dalsi->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBZ"), 0);
    dalsi->ZobrazSlozku(nullptr, -1, nullptr, QStringLiteral("OBDMSMBV"), 0);
    EXPECT_FALSE(dalsi->ActTiskStitku()->isVisible());
    // A customer order's rows of any purpose but XX.
    const QString zakaznik = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka výroby"));
    Radek(zakaznik, spotreba, "O", "PS", "2026-06-01");
    Zobraz("OBDMSMBZ");
    EXPECT_TRUE(Produkty().contains("Test spotřeba"));
    EXPECT_NE(view->QueProdukty()->FindField(QStringLiteral("VYDEJE_BUDOU_PRODU")), nullptr);
}

// The current row of a production order goes onto the receipt with the
// quantity confirmed; an issued receipt is refused and another one asked for.
TEST_F(ProduktyObjednavekTest, DeliveringProductionPutsTheRowOnAnUnissuedReceipt)
{
    const QString vyroba = NovyObjekt(QStringLiteral("OBDMSMBV"), QStringLiteral("Výroba k odvodu"));
    const QString vyrobek = Produkt("Odvod výrobek");
    Radek(vyroba, vyrobek, "O", "VS", "2026-07-01", "7");
    // The helper that writes the row returns nothing, so its key is read back. The order has a
    // single row, so the order's key is enough to find it.
    const QString radek = Hodnota("SELECT ID_DOKOV FROM TDOKOV WHERE ID_OBJED_DOKOV = $1", {vyroba.toLongLong()});
    const QString prijemka = NovyObjekt(QStringLiteral("OBDOSKPR"), QStringLiteral("Příjemka z výroby"));
    auto* produkce = new TFmFolderViewProduVyrob(nullptr);
    view.reset(produkce);
    // For customer orders the action is hidden, and the double click does nothing.
    Zobraz("OBDMSMBZ");
    EXPECT_FALSE(produkce->ActOdvodVyroby()->isVisible());
    // That nothing happens here is proved later: the list of quantity questions asked during the
    // whole test has just one item, from the double click on the production order.
    produkce->DetailDblClick(QStringLiteral("PRIJMY_BUDOU_DOKOV"));
    Zobraz("OBDMSMBV");
    EXPECT_TRUE(produkce->ActOdvodVyroby()->isVisible());
    // The view is not shown, so isHidden is asked: for a widget inside it this is true only when
    // it was hidden on purpose.
    EXPECT_TRUE(view->KEdObjAkter()->isHidden());
    TKWQuery* q = view->QueProdukty();
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == vyrobek)
            break;
    ASSERT_FALSE(q->Eof());
    ASSERT_TRUE(view->QueProduDetail()->Active());

    // The job ticket of the product in the current row's order, through the report engine.
    {
        QTemporaryDir slozka;
        TKWQueryTisk dotaz;
        // The callback stands in for the report's dialog and accepts it as it is. The output goes
        // to a PDF in a temporary folder that disappears with this block.
        dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
        dotaz.SetExportPDF(true);
        dotaz.PdfSoubor = slozka.filePath(QStringLiteral("pruvodka.pdf"));
        ASSERT_EQ(produkce->TiskPruvodky(dotaz, false), 1) << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(dotaz.PdfSoubor);
        // The text has to name the product, its order, the quantity with a decimal comma and the
        // purpose, so the ticket was printed for the current row.
        for (const char* hledany : {"Průvodka výroby", "Odvod výrobek", "Výroba k odvodu", "7,00", "VS"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n" << text.toStdString();
    }

    // The receipt is filled in beforehand, so the double click goes straight to the question about
    // the quantity.
    produkce->KEdCisPrijOdvod()->SetIdObjektu(prijemka);
    interaction->AnswerInput(true, QStringLiteral("4"));
    produkce->DetailDblClick(QStringLiteral("PRIJMY_BUDOU_DOKOV"));
    QStringList navrhy;
    for (const TUserRequest& r : interaction->Requests())
        if (r.Kind == TUserRequestKind::InputQuery)
            navrhy << r.Caption + u':' + r.Text + u':' + r.Value;
    // The proposal is the whole remaining 7,00; the answer of 4 shows that the confirmed quantity
    // is used and not the proposed one.
    EXPECT_EQ(navrhy, QStringList{"Odvod na sklad:Množství:7,00"});
    // trim_scale drops the zeros behind the decimal point, so a stored 4.00 reads as 4. Had the
    // row been put on the receipt twice, the aggregate would show it as two values.
    EXPECT_EQ(Hodnota("SELECT string_agg(trim_scale(MNOZ_DOKOB)::text, ',') FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1 AND "
                      "ID_DOKOV_DOKOB = $2",
                      {prijemka.toLongLong(), radek.toLongLong()}),
              "4");

    // Issued meanwhile: refused, the edit cleared, and the choice of another cancelled.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(prijemka));
    // The cancel is queued for the dialog that offers another receipt, which opens after the
    // refusal.
    runner->Odpovez(mrCancel);
    produkce->ActOdvodVyrobyExecute();
    EXPECT_EQ(dialog->Informace(), QStringList{ProduktyObjednavek::OdvodVyroby::UzVystavena});
    EXPECT_TRUE(produkce->KEdCisPrijOdvod()->IdObjektu().isEmpty());
    // The receipt still has the one row from before, so the refused attempt added nothing.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {prijemka.toLongLong()}), "1");
}

} // namespace
