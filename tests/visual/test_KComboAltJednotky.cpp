// Combos over the demonstration branch's products: a product's alternative
// units in the order of their coefficients, and the lookup combo of the
// products and of time spans.
#include "visual/controls/KComboAltJednotky.h"

#include "common/TestBranch.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/queries/KJednotkyProduktu.h"
#include "platform/data/TField.h"
#include "platform/support/TMemDataSet.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/TKDataSource.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/support/FokusAPolozky.h"
#include "visual/support/RadekId.h"

#include <QApplication>
#include <QTest>

namespace {

// The demonstration branch (one per suite), its author logged in.
class DemoProduktyTest : public DemoVisualTest {
protected:
    // The base class must run first, because the login needs its Db and Demo. A failed login ends
    // SetUp here and googletest skips the test body, so Produkt never reads through a missing
    // session.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        prihlaseni = std::make_unique<test::TPrihlaseni>();
        ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), test::DemoLogins().first(),
                                  test::DemoPassword));
        papir = Produkt("PAP-A4");
        toner = Produkt("TON-01");
        form.show();
    }

    // Looks up a product's id by its code, which goes in as a bound argument. The first row is
    // read straight away, so the code has to exist in the demonstration data.
    QString Produkt(const char* kod)
    {
        TKCteni cteni(prihlaseni->Session.get(), QStringLiteral("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = :<Kod"),
                      {SQLArgText(QStringLiteral("Kod"), QString::fromLatin1(kod))});
        return cteni.Data().Fields()[0]->AsString();
    }

    // The ids are kept as text, the form the combos take; the record fields convert them with
    // toLongLong.
    QString papir, toner;
    QWidget form;
};

TEST_F(DemoProduktyTest, UnitsInTheirCoefficientOrder)
{
    // The order by in this statement is what puts the units below in sequence; the combo is
    // expected to keep the order in which the rows arrive.
    EXPECT_EQ(PrikazJednotekProduktu(), QStringLiteral("select IDS_PROMJ, NAZEV_PROMJ from TPROMJ where "
                                                                "ID_PRODU_PROMJ = :<IdProdu order by KOEF_PROMJ"));
    TKComboAltJednotky combo(&form);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.KodAltJedn(), QString());
    combo.SetIdProduktu(papir);
    EXPECT_EQ(test::Texty(combo), (QStringList{"List", "Balení", "Karton (5 balení)", "Paleta (200 balení)"}));
    EXPECT_EQ(combo.KodyJednotek(), (QStringList{"LIST", "bal", "KRT", "PAL"}));
    EXPECT_EQ(combo.KodAltJedn(), QStringLiteral("LIST")); // a new product selects its first unit

    struct Pripad {
        const char* Kod;
        const char* Vybrany;
    };
    // The search ignores case but answers with the code as stored: BAL finds bal and krt finds
    // KRT. The paper has no unit ks, so that code, like an empty one, leaves nothing selected.
    const Pripad pripady[] = {{"BAL", "bal"}, {"krt", "KRT"}, {"ks", ""}, {"", ""}};
    for (const Pripad& p : pripady) {
        // Each case starts from PAL, so a call that was merely ignored would show up as PAL
        // instead of the expected code.
        combo.SetKodAltJedn(QStringLiteral("PAL"));
        combo.SetKodAltJedn(QString::fromLatin1(p.Kod));
        EXPECT_EQ(combo.KodAltJedn(), QString::fromLatin1(p.Vybrany)) << p.Kod;
    }
    // The editable style is refused: the combo remains a plain list, so no text outside its units
    // can be typed.
    combo.SetStyle(csDropDown);
    EXPECT_EQ(combo.Style(), csDropDownList);
    EXPECT_FALSE(combo.isEditable());

    combo.SetIdProduktu(QString());
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.KodAltJedn(), QString());

    // Two units of one name are told apart by their codes.
    test::DialektSql(Demo->Admin(), QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, "
                                                   "KOEF_PROMJ) VALUES (") + toner + QStringLiteral(", 'KS6', 'Kus', 6)"));
    // The list is read during this call, so the extra unit had to be inserted before it. Its
    // coefficient 6 places it between the piece and the carton.
    combo.SetIdProduktu(toner);
    EXPECT_EQ(test::Texty(combo), (QStringList{"Kus", "Kus", "Karton (10 ks)"}));
    // A search by name would stop at the first Kus, index 0; index 1 proves that the code decides.
    combo.SetKodAltJedn(QStringLiteral("KS6"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    // The branch is shared by the whole suite, and the next test expects the toner to have two
    // units again.
    test::DialektSql(Demo->Admin(), QStringLiteral("DELETE FROM TPROMJ WHERE IDS_PROMJ = 'KS6'"));
}

TEST_F(DemoProduktyTest, RecordThatKeepsItsProductOnlyMovesTheSelection)
{
    TMemDataSet radky;
    radky.AddFieldDef(QStringLiteral("ID_PRODU"), TFieldType::ftLargeint);
    radky.AddFieldDef(QStringLiteral("MJ"), TFieldType::ftString, 10);
    radky.Open();
    // The four records step through the cases: a start on KRT, the same product with another unit,
    // another product with the same unit code, and a unit code which that product lacks.
    radky.AppendRecord({papir.toLongLong(), QStringLiteral("KRT")});
    radky.AppendRecord({papir.toLongLong(), QStringLiteral("PAL")});
    radky.AppendRecord({toner.toLongLong(), QStringLiteral("KRT")});
    radky.AppendRecord({toner.toLongLong(), QStringLiteral("bal")});
    radky.First();
    TKDataSource zdroj;
    zdroj.SetDataSet(&radky);

    TKDBComboAltJednotky combo(&form);
    // The product and the unit are bound separately, here to two fields of one record, so a single
    // move can change the list as well as the selection.
    combo.SetDataSourceIdProdu(&zdroj);
    combo.SetDataFieldIdProdu(QStringLiteral("ID_PRODU"));
    combo.SetDataSource(&zdroj);
    combo.SetDataField(QStringLiteral("MJ"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Karton (5 balení)"));

    // The units change on the server; the same product is not read again.
    test::DialektSql(Demo->Admin(), QStringLiteral("UPDATE TPROMJ SET NAZEV_PROMJ = 'Paleta' WHERE IDS_PROMJ = 'PAL'"));
    // The second record has the same product, so the old name with its 200 packs is still shown
    // although the server now holds plain Paleta.
    radky.Next();
    EXPECT_EQ(combo.Text(), QStringLiteral("Paleta (200 balení)"));
    radky.Next();
    EXPECT_EQ(test::Texty(combo), (QStringList{"Kus", "Karton (10 ks)"}));
    EXPECT_EQ(combo.KodAltJedn(), QStringLiteral("KRT"));
    radky.Next();
    EXPECT_EQ(combo.ItemIndex(), -1); // not a unit of the product

    // A choice goes into the record when the combo is left.
    radky.Edit();
    test::Vstup(&combo);
    // Nothing was selected, so Down goes to entry 0, Kus, whose code ks is stored on leaving.
    QTest::keyClick(&combo, Qt::Key_Down);
    test::Odchod(&combo);
    EXPECT_EQ(radky.FieldByName(QStringLiteral("MJ"))->AsString(), QStringLiteral("ks"));
    radky.Cancel();
    // Puts back the name that the other tests of the suite read.
    test::DialektSql(Demo->Admin(),
                     QStringLiteral("UPDATE TPROMJ SET NAZEV_PROMJ = 'Paleta (200 balení)' WHERE IDS_PROMJ = 'PAL'"));
}

TEST_F(DemoProduktyTest, LookupComboOfProductsAndTimeSpans)
{
    TKLookupCombo obdobi(&form);
    obdobi.NaplnObdobi();
    EXPECT_EQ(obdobi.count(), 15);
    obdobi.SetHodnotaAsInt(14);
    EXPECT_EQ(obdobi.Text(), QStringLiteral("2 týdny"));
    obdobi.SetHodnotaAsInt(0); // no item has 0: the selection stays
    EXPECT_EQ(obdobi.Text(), QStringLiteral("2 týdny"));
    // An unknown value keeps the selection, whereas the empty one below clears it and then reads
    // as 0.
    obdobi.SetHodnota(QStringLiteral("77"));
    EXPECT_EQ(obdobi.HodnotaAsInt(), 14);
    obdobi.SetHodnota(QString());
    EXPECT_EQ(obdobi.ItemIndex(), -1);
    EXPECT_EQ(obdobi.HodnotaAsInt(), 0);
    obdobi.SetHodnotaAsInt(9999);
    EXPECT_EQ(obdobi.Text(), QStringLiteral("<neomezeno>"));
    obdobi.clear();
    EXPECT_EQ(obdobi.Hodnota(), QString());
    obdobi.PridejPolozku(QStringLiteral("abc"), QStringLiteral("Text"));
    obdobi.SetHodnota(QStringLiteral("abc"));
    // A value that is no number raises instead of passing for the 0 of an empty selection.
    EXPECT_THROW(obdobi.HodnotaAsInt(), EConvertError);

    // Setting a value forgets the text at entry: leaving tells the change.
    int zmen = 0;
    obdobi.OnChangeOnExit = [&](QObject*) { ++zmen; };
    test::Vstup(&obdobi);
    // The value is the same as at entry, yet leaving still reports one change.
    obdobi.SetHodnota(QStringLiteral("abc"));
    test::Odchod(&obdobi);
    EXPECT_EQ(zmen, 1);

    TKLookupCombo produkty(&form);
    produkty.NaplnObjektyTridy(QStringLiteral("OBPDSK"), QString(), false, QStringLiteral("žádný"));
    EXPECT_EQ(test::Texty(produkty).first(), QStringLiteral("<žádný>"));
    EXPECT_TRUE(test::Texty(produkty).contains(QStringLiteral("Toner do laserové tiskárny")));
    EXPECT_FALSE(test::Texty(produkty).contains(QStringLiteral("Instalace a servis (hodina)")));
    const int pocet = produkty.count();
    // The combo already has items, so without the force flag even another class code does not
    // refill it.
    produkty.NaplnObjektyTridy(QStringLiteral("OBPD"), QString(), false, QString());
    EXPECT_EQ(produkty.count(), pocet); // filled, not forced
    produkty.NaplnObjektyTridy(QStringLiteral("OBPD"), QString(), true, QString());
    // The forced refill drops the <žádný> entry, hence the minus one: a pocet of 5 with that entry
    // leaves 4 products, and the service has to bring the count above 4.
    EXPECT_GT(produkty.count(), pocet - 1);
    EXPECT_TRUE(test::Texty(produkty).contains(QStringLiteral("Instalace a servis (hodina)")));
    EXPECT_FALSE(test::Texty(produkty).contains(QStringLiteral("<žádný>")));

    // The data-aware one writes the chosen product's id.
    TRadekId data(QStringLiteral("ID_PRODU"), toner.toLongLong());
    TMemDataSet& radek = data.radek;
    TKDBObjLookupCombo objekt(&form);
    objekt.SetDataSource(&data.zdroj);
    objekt.SetDataField(QStringLiteral("ID_PRODU"));
    objekt.SetKodTridy(QStringLiteral("OBPD"));
    EXPECT_EQ(objekt.Text(), QStringLiteral("Toner do laserové tiskárny"));
    radek.Edit();
    // Setting the value in code is followed by entering and leaving, the step at which the id is
    // expected in the record.
    objekt.SetHodnota(papir);
    test::Vstup(&objekt);
    test::Odchod(&objekt);
    EXPECT_EQ(radek.FieldByName(QStringLiteral("ID_PRODU"))->AsString(), papir);
    radek.Cancel();
}

} // namespace
