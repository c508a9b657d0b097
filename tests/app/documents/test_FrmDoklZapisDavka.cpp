// The batch transfer of document rows: its rules (pair kinds, counterpart
// classes, explanations of an empty side, the target's checks, the factor
// of the rates, the prices of a new row, the summary and the quantity
// range), and the window over the demonstration branch: the sides, the
// target's refusals with nothing written, rows into a delivery note and
// into an invoice or stock document, the target locked by another session,
// a revaluation and a row the server refuses in a bulk run, the row editors,
// the cost row and the window's own parts (info box, status bar, width).
#include "app/accounting/FrmRadekDokladu.h"
#include "app/documents/FrmDoklZapisDavka.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/KActCinnostZapisDavka.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/TFrameFiltPanelDoklady.h"
#include "app/documents/model/KZapisDavka.h"
#include "app/viewers/boxes/KBoxDokladInfo.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQuerySeznamObsahu.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/KEdit.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TFrameFiltryObec.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace {

using namespace KZapisDavka;

// The kind depends on the direction of the pair as well as on the two classes. In the table a
// delivery note as the target gives 1, a delivery note as the source gives 2, and an invoice with
// a stock document gives 3 either way round. Two delivery notes, or a class outside these families
// on either side, give 0.
TEST(KZapisDavkaTest, PairKindsAndCounterpartClassesByTheFamilies)
{
    struct {
        const char* Zdroj;
        const char* Cil;
        int Druh;
    } const dvojice[] = {
        {"OBDODDPR", "OBDODLVY", 1}, {"OBDOSKPR", "OBDODLPR", 1}, {"OBDODLVY", "OBDODDPR", 2},
        {"OBDODLPR", "OBDOSKPR", 2}, {"OBDOSKPR", "OBDODDNA", 3}, {"OBDODDNA", "OBDOSKPR", 3},
        {"OBDODLVY", "OBDODLPR", 0}, {"OBDOIN", "OBDODDPR", 0},  {"OBDODDPR", "OBDOPEPO", 0},
    };
    for (const auto& d : dvojice) {
        SCOPED_TRACE(std::string(d.Zdroj) + " -> " + d.Cil);
        EXPECT_EQ(DruhDvojice(QLatin1String(d.Zdroj), QLatin1String(d.Cil)), d.Druh);
    }
    // The relation is not symmetric, so each class has two expected answers. For OBDODLVY the
    // target side starts on OBDODDPR and the source side on OBDOSKVY, while OBDOSK has a listed
    // target, OBDODL, but no listed source. An unlisted code falls back to OBDO on both sides.
    struct {
        const char* Trida;
        const char* ProCil;
        const char* ProZdroj;
    } const protejsi[] = {
        {"OBDODL", "OBDODD", "OBDODD"},       {"OBDODLVY", "OBDODDPR", "OBDOSKVY"},
        {"OBDODLPR", "OBDODDNA", "OBDOSKPR"}, {"OBDODD", "OBDODL", "OBDODL"},
        {"OBDODDPR", "OBDOSKVY", "OBDODLVY"}, {"OBDODDNA", "OBDOSKPR", "OBDODLPR"},
        {"OBDOSK", "OBDODL", "OBDO"},         {"OBDOSKVY", "OBDODLVY", "OBDODDPR"},
        {"OBDOSKPR", "OBDODLPR", "OBDODDNA"}, {"OBDOIN", "OBDO", "OBDO"},
        // Exact codes only: a subclass of a listed class is not listed.
        {"OBDODLVYXX", "OBDO", "OBDO"},
    };
    for (const auto& p : protejsi) {
        SCOPED_TRACE(p.Trida);
        // The second argument names the side being looked for: true asks for the target class that
        // suits the given source, false for the source class that suits the given target.
        EXPECT_EQ(DejProtejsiTridu(QLatin1String(p.Trida), true), QLatin1String(p.ProCil));
        EXPECT_EQ(DejProtejsiTridu(QLatin1String(p.Trida), false), QLatin1String(p.ProZdroj));
    }
}

// The texts are compared whole, line breaks and final full stops included, because some of them
// end without a stop and two are broken by a carriage return and line feed. A change of wording in
// the model has to be made here too.
TEST(KZapisDavkaTest, EmptySideExplanationsWithTheGenderEndings)
{
    // The middle number picks the Czech gender endings: 1 turns the sentence into "Požadovaná ...
    // vystavena" for an invoice, 0 into "Požadovaný ... vystaven" for a delivery note. The last
    // member is the document's number, which the texts print after the name.
    const TStrana faktura{QStringLiteral("Faktura vydaná"), 1, QStringLiteral("FV-7")};
    const TStrana dodaci{QStringLiteral("Dodací list vydaný"), 0, QStringLiteral("DLV-3")};
    const TStrana prijemka{QStringLiteral("Skladový doklad"), 0, QStringLiteral("SP-1")};
    struct {
        const char* Nazev;
        // Read in order, the flags say that the empty side is the target, that a particular
        // document was asked for there, that the actor filter is on, and that the source is an
        // unissued delivery note. The source follows them, then the target, so "unissued source"
        // passes the invoice first.
        TPrazdnaStrana Strana;
        const char* Text;
        bool Dialog;
    } const pripady[] = {
        {"issued target", {true, true, false, false, dodaci, faktura},
         "Požadovaná cílová Faktura vydaná FV-7 by neměla být vystavena, ale je.", false},
        {"unissued source", {false, true, false, false, faktura, dodaci},
         "Požadovaná zdrojová Faktura vydaná FV-7 by měla být vystavena, ale není.", false},
        {"source of another actor", {false, true, true, false, prijemka, faktura},
         "Požadovaný zdrojový Skladový doklad SP-1 má pravděpodobně jiného aktéra než cílová Faktura vydaná FV-7",
         false},
        {"target of another actor", {true, true, true, false, dodaci, faktura},
         "Požadovaná cílová Faktura vydaná FV-7 má pravděpodobně jiného aktéra, než zdrojový Dodací list vydaný DLV-3",
         false},
        {"unissued delivery note", {false, true, false, true, dodaci, faktura},
         "Dodací list DLV-3 není vystaven, nelze z něj tedy přenášet řádky", false},
        {"no target of the actor",
         {true, false, true, false, dodaci, faktura},
         "Neexistuje žádná cílová Faktura vydaná, která by byla rozpracována\r\na měla stejného aktéra jako zdrojový "
         "Dodací list vydaný DLV-3",
         true},
        {"no source of the actor",
         {false, false, true, false, dodaci, faktura},
         "Neexistuje žádný zdrojový Dodací list vydaný, který by byl vystaven\r\na měl stejného aktéra jako cílová "
         "Faktura vydaná FV-7",
         false},
        {"no target", {true, false, false, false, dodaci, faktura},
         "V cílovém druhu Faktura vydaná neexistuje žádný rozpracovaný doklad", false},
        {"no source", {false, false, false, false, dodaci, faktura},
         "Ve zdrojovém druhu Dodací list vydaný neexistuje žádný vystavený doklad.", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(ZpravaPrazdnaStrana(p.Strana), QString::fromUtf8(p.Text));
        // Of the nine cases just one leads to a question instead of a plain message: an empty
        // target side with no particular document asked for and the actor filter on. Dropping that
        // filter may still yield a target, which the window test of the same situation goes
        // through.
        EXPECT_EQ(JeDialogCile(p.Strana), p.Dialog);
    }
    // No document above is neuter, so the third gender's pair of endings is checked directly.
    // Without these two lines a wrong entry for index 2 would pass unnoticed.
    EXPECT_EQ(Koncovky(2).Prvni, QStringLiteral("é"));
    EXPECT_EQ(Koncovky(2).Druha, QStringLiteral("o"));
}

TEST(KZapisDavkaTest, TheTargetsPriceModeAndTheFactorOfTheRates)
{
    // The arguments are whether the document is in the VAT agenda, its price mode, and whether
    // prices with VAT are what the target must have. "B" fits false and "V" fits true; the other
    // two combinations give the refusals checked below, each naming first the mode needed and then
    // the one found.
    EXPECT_EQ(ChybaRezimuCen(true, QStringLiteral("B"), false), QString());
    EXPECT_EQ(ChybaRezimuCen(true, QStringLiteral("V"), true), QString());
    // Outside the VAT agenda the mode does not matter.
    EXPECT_EQ(ChybaRezimuCen(false, QStringLiteral("V"), false), QString());
    EXPECT_EQ(ChybaRezimuCen(true, QStringLiteral("V"), false),
              QStringLiteral("Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají \"Bez DPH\".\r\n\r\n"
                             "Zde je ale nastaveno \"Včetně DPH\"."));
    EXPECT_EQ(ChybaRezimuCen(true, QStringLiteral("B"), true),
              QStringLiteral("Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají \"Včetně DPH\"."
                             "\r\n\r\nZde je ale nastaveno \"Bez DPH\"."));

    const QString czk = QStringLiteral("CZK");
    const QString eur = QStringLiteral("EUR");
    // The factor is the source's rate divided by the target's: 25 / 20 = 1.25, and 1 / 25 = 0.04
    // from the home currency. The first case passes a target rate of 0 on purpose: between two
    // home currency documents the rate must not be looked at, or every such transfer would be
    // refused.
    struct {
        const char* Nazev;
        QString MenaZdroje;
        double KursZdroje;
        QString MenaCile;
        double KursCile;
        double Faktor;
        bool Chyba;
    } const pripady[] = {
        {"home currency, the target's rate not asked", czk, 1, czk, 0, 1, false},
        {"EUR at 25 into EUR at 20", eur, 25, eur, 20, 1.25, false},
        {"EUR at 24.5 into EUR at 25.2", eur, 24.5, eur, 25.2, 24.5 / 25.2, false},
        {"home currency into EUR at 25", czk, 1, eur, 25, 0.04, false},
        {"zero target rate", eur, 25, eur, 0, 0, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const TFaktor f = FaktorKurzu(p.MenaZdroje, p.KursZdroje, p.MenaCile, p.KursCile, czk);
        // On a zero target rate the value is 0 and the error text is filled in, so a caller has to
        // look at the text before it multiplies any price by the value.
        EXPECT_DOUBLE_EQ(f.Hodnota, p.Faktor);
        EXPECT_EQ(f.Chyba, p.Chyba ? QStringLiteral("V cílovém dokladu je nulový kurs, nelze provést přepočty cen.")
                                   : QString());
    }
    // Prices go over in the target's currency, to four decimals.
    EXPECT_EQ(PrepoctenaCena(Currency::FromDouble(10.3333), 1.2), Currency::FromDouble(12.4));
    // 100 * 24.5 / 25.2 is 97.22222..., which must be cut to the four decimals a price carries. In
    // the line above 10.3333 * 1.2 = 12.39996 rounds up to 12.4, so plain truncation would fail
    // there.
    EXPECT_EQ(PrepoctenaCena(Currency(100), 24.5 / 25.2), Currency::FromDouble(97.2222));
}

// Two answers are checked for a new row: the number of the price kind, and where its prices come
// from. Between a stock document and an invoice, or two stock documents, they are unit prices
// times the rate factor; out of a delivery note they are the prices set for the transfer; an
// invoice into an issue gives none.
TEST(KZapisDavkaTest, PriceKindOfTheNewRowByTheClassesAndTheMode)
{
    struct {
        const char* Zdroj;
        const char* Cil;
        // The mode alone can change the kind: the same delivery note into the same invoice class
        // with purpose "PR" gives 2 in mode 0 and 1 in mode 2. The source of the prices stays the
        // same.
        int Rezim;
        // The purpose matters for a delivery note into a stock issue: "ZA" gives kind 1, "PR"
        // gives 0. The rows with no purpose show pairs that are decided without it.
        const char* Ucel;
        int Druh;
        TZdrojCen Ceny;
    } const pripady[] = {
        {"OBDOSKPR", "OBDODDNA", 0, "", 1, TZdrojCen::JednotkoveSFaktorem},
        {"OBDODDNA", "OBDOSKPR", 0, "", 1, TZdrojCen::JednotkoveSFaktorem},
        {"OBDOSKVY", "OBDOSKPR", 0, "", 1, TZdrojCen::JednotkoveSFaktorem},
        {"OBDODLVY", "OBDODDPR", 0, "PR", 2, TZdrojCen::KPrenosu},
        {"OBDODLVY", "OBDODDPR", 2, "PR", 1, TZdrojCen::KPrenosu},
        {"OBDODLVY", "OBDOSKVY", 0, "ZA", 1, TZdrojCen::KPrenosu},
        {"OBDODLVY", "OBDOSKVY", 0, "PR", 0, TZdrojCen::KPrenosu},
        {"OBDODLPR", "OBDODDNA", 0, "", 1, TZdrojCen::KPrenosu},
        {"OBDODDPR", "OBDOSKVY", 0, "", 0, TZdrojCen::Zadne},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Zdroj) + " -> " + p.Cil + " mode " + std::to_string(p.Rezim));
        const TCenaRadku c = CenaRadku(QLatin1String(p.Zdroj), QLatin1String(p.Cil), p.Rezim, QLatin1String(p.Ucel));
        EXPECT_EQ(c.Druh, p.Druh);
        EXPECT_EQ(c.Zdroj, p.Ceny);
    }
}

// Each mode looks at different numbers. Mode 0 uses the quantities, mode 2 the sign of the price
// share, and mode 1 whether there is a price at all. So a quantity to transfer of 0 is silver in
// mode 0 but blue in mode 2 when the share is 12.5.
TEST(KZapisDavkaTest, RowColoursByTheModeQuantitiesAndPrices)
{
    struct {
        const char* Nazev;
        int Rezim;
        // The order is the quantity to transfer, the required one, the delivered one and the
        // price. Required and delivered are compared with a tolerance: 5 against 5.0000001 keeps
        // the default colour, as the quantities are floating point and an exact comparison would
        // tint rows that agree.
        double User, Pozad, Skut, Cena;
        TBarvaRadku Barva;
    } const pripady[] = {
        {"nothing to transfer", 0, 0, 5, 5, 10, TBarvaRadku::Stribrna},
        {"as required", 0, 5, 5, 5.0000001, 10, TBarvaRadku::Vychozi},
        {"more required than delivered", 0, 5, 6, 5, 10, TBarvaRadku::Modra},
        {"less required than delivered", 0, 5, 4, 5, 10, TBarvaRadku::Cervena},
        {"split: a positive share", 2, 0, 5, 5, 12.5, TBarvaRadku::Modra},
        {"split: a negative share", 2, 0, 5, 5, -3, TBarvaRadku::Cervena},
        {"revaluation without a price", 1, 5, 5, 5, 0, TBarvaRadku::Stribrna},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(BarvaRadku(p.Rezim, p.User, p.Pozad, p.Skut, p.Cena), p.Barva);
    }
}

// The arguments are the number of rows gone over, the number failed, and the ready lines. With few
// rows the lines are listed, with 6 just the count is given. The warning about failed rows must
// follow in both forms, since a user could otherwise take a partial run for a whole one.
TEST(KZapisDavkaTest, TheSummaryNeverReadsCompleteWhenRowsFailed)
{
    QStringList radky;
    // The second line gets an empty amount, which must read "nic" and not 0. The others get 1.5
    // and 3.5, printed with a decimal comma.
    for (int i = 1; i <= 3; ++i)
        radky << RadekSouhrnu(QStringLiteral("Řádek %1").arg(i), i == 2 ? Currency() : Currency::FromDouble(i + 0.5));
    EXPECT_EQ(TextSouhrnu(2, 0, radky),
              QStringLiteral("Přenesená množství:\r\nŘádek 1: 1,5\r\nŘádek 2: nic\r\nŘádek 3: 3,5\r\n"));
    EXPECT_EQ(TextSouhrnu(6, 0, radky), QStringLiteral("Počet přenesených řádků: 6"));
    EXPECT_EQ(TextSouhrnu(6, 2, radky),
              QStringLiteral("Počet přenesených řádků: 6\r\nNepřeneseno pro chybu: 2 řádků - přenos není úplný."));
    // One row over and one failed takes the listing form, so this shows the warning closing that
    // form as well. Both forms end without a line break after it.
    EXPECT_TRUE(TextSouhrnu(1, 1, radky).endsWith(QStringLiteral("Nepřeneseno pro chybu: 1 řádků - přenos není úplný.")));
}

// Both ends of the range are allowed: with a maximum of 2.5 the entries 0 and 2,5 pass and 2,6
// does not. A comma and a point are both taken as the decimal sign. A refused entry returns the
// value 0, which is also a valid quantity, so callers must go by the validity flag.
TEST(KZapisDavkaTest, TheQuantityToTransferIsFromZeroToTheRequiredQuantity)
{
    struct {
        const char* Text;
        bool Platne;
        double Hodnota;
        // The range messages end with a space and repeat the text as typed, while the one for a
        // non-number puts it in quotation marks. The comparison is exact, so the trailing space
        // has to stay in both places.
        const char* Chyba;
    } const pripady[] = {
        {"2,5", true, 2.5, ""},
        {"2.5", true, 2.5, ""},
        {"0", true, 0, ""},
        {"2,6", false, 0, "2,6 je mimo povolený rozsah (max. 2,5) "},
        // Nothing negative may reach a target row.
        {"-1", false, 0, "-1 je mimo povolený rozsah (max. 2,5) "},
        {"dva", false, 0, "\"dva\" není platné číslo"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        const TMnozstvi m = OverMnozstvi(QString::fromUtf8(p.Text), 2.5);
        EXPECT_EQ(m.Platne, p.Platne);
        EXPECT_DOUBLE_EQ(m.Hodnota, p.Hodnota);
        EXPECT_EQ(m.Chyba, QString::fromUtf8(p.Chyba));
    }
}

// The amount is read back from a label's text, so grouping by a plain or a non-breaking space and
// either decimal sign must be understood. The placeholder shown before any split holds no number
// and has to count as zero, not as an error.
TEST(KZapisDavkaTest, TheCostsLabelReadsBackAsAnAmount)
{
    struct {
        const char* Text;
        double Castka;
    } const pripady[] = {
        {"1234.50", 1234.5},
        {"1 234,50", 1234.5},
        {"1\u00a0234,5", 1234.5},
        {"-12.25", -12.25},
        {"<nebylo rozděleno>", 0},
        {"", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Text);
        EXPECT_DOUBLE_EQ(CastkaZTextu(QString::fromUtf8(p.Text)).ToDouble(), p.Castka);
    }
}

// ---- The window over the demonstration branch ------------------------------------------------

class FrmDoklZapisDavkaTest : public NovyObjektTest {
protected:
    // The base fixture comes first, because everything after it creates or reads rows through the
    // session it opens. The document classes are registered next, before a test builds a window
    // over them.
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujDoklady();
        // The two products differ in class so that tests can tell them apart: the OBPDSK one may
        // go into a stock receipt, the OBPDNS one is left behind there.
        zbozi = Produkt(QStringLiteral("Šroub M8"), QStringLiteral("OBPDSK"));
        sluzba = Produkt(QStringLiteral("Montáž"), QStringLiteral("OBPDNS"));
        partner = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%'");
    }
    void TearDown() override
    {
        // The window holds open datasets, so it goes before the base fixture takes down what they
        // run on. The member would otherwise live until the fixture object itself is destroyed,
        // which is after TearDown.
        okno.reset();
        NovyObjektTest::TearDown();
    }

    QString Produkt(const QString& nazev, const QString& trida)
    {
        const QString id = NovyObjekt(trida, nazev);
        // The product row may already exist once the object is created. In that case just the way
        // of taxation is set and the unit of measure keeps its value; otherwise the row is
        // inserted with both.
        Pg(QStringLiteral("INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU, ZPUS_ZDAN_PRODU) VALUES (%1, 'ks', 'Z') "
                          "ON CONFLICT (ID_PRODU) DO UPDATE SET ZPUS_ZDAN_PRODU = 'Z'")
               .arg(id));
        return id;
    }

    // A document of the class for the demo partner, dated today in the home
    // currency with prices without VAT; further settings as SQL.
    QString Doklad(const QString& trida, const QString& nazev, bool vystaven, const QString& nastaveni = QString())
    {
        const QString id = NovyObjekt(trida, nazev);
        // The dates, the VAT period and the VAT rates are all taken from the server's current
        // date, so they agree on whatever day the tests run. The number goes in dollar quotes and
        // needs no escaping. The TPARDO row is added only where the object does not have one yet.
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2, CISLO_OBJCT = $$%3$$, DAT_VZNIK_OBJCT = current_date, "
                          "DUCOB_OBJCT = Dej_IDI_Ducob(current_date) "
                          "WHERE ID_OBJCT = %1;"
                          "UPDATE TDOKLA SET ID_ACTOR_DOKLA = %2, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                          "DPH_AGENDA_DOKLA = true, VYSTAVEN_DOKLA = %4, DAT_PLNENI_DOKLA = current_date, "
                          "IDI_DPHOB_DOKLA = Dej_IDI_Dphob(current_date), "
                          "SAZ_DPH_ZAKL_DOKLA = Dej_Sazbu_DPH(current_date, 'Z'), "
                          "SAZ_DPH_SNIZ_DOKLA = Dej_Sazbu_DPH(current_date, 'S') WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS "
                          "(SELECT 1 FROM TPARDO WHERE ID_PARDO = %1)")
               .arg(id, partner, nazev, vystaven ? QStringLiteral("true") : QStringLiteral("false")));
        // The further settings run as a second update, after the defaults, so a test may override
        // them. "MENA_DOKLA = 'EUR', KURS_DOKLA = 25" replaces the home currency written just
        // above, and the rest of the defaults stays.
        if (!nastaveni.isEmpty())
            Pg(QStringLiteral("UPDATE TDOKLA SET %2 WHERE ID_DOKLA = %1").arg(id, nastaveni));
        return id;
    }

    // A row of a document with its item; the item's ID.
    QString Radek(const QString& doklad, const QString& produkt, const QString& nazev, const char* mnozstvi,
                  const char* cena, const QString& dodaci = QString())
    {
        // One statement writes the item into TDOKOV and the document's row into TDOKOB, tied by
        // the item's ID and with the same position. The amount is quantity times price and the VAT
        // is 0. What comes back is the item's ID, so later statements find the row through
        // ID_DOKOV_DOKOB, not through the row's own key.
        return Hodnota(
            "WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
            "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, PORADI_DOKOV) VALUES ($1::bigint, $2::bigint, "
            "nullif($6, '')::bigint, $3, 'ks', $4::numeric, $5::numeric, 'CZK', "
            "(SELECT count(*) + 1 FROM TDOKOV WHERE ID_DOKLA_DOKOV = $1::bigint)) RETURNING ID_DOKOV, PORADI_DOKOV) "
            "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, "
            "JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) SELECT $1::bigint, ID_DOKOV, PORADI_DOKOV, $4::numeric, "
            "$5::numeric, $5::numeric, $4::numeric * $5::numeric, 0 FROM v RETURNING ID_DOKOV_DOKOB",
            {doklad, produkt, nazev, QLatin1String(mnozstvi), QLatin1String(cena), dodaci});
    }

    // Builds the window with a fixed source in the default mode. The returned reference is valid
    // only until the next call of this method or of OknoVRezimu, because both put a new window
    // into the same member and destroy the one before.
    TFormDoklZapisDavka& Okno(const QString& zdroj, const QString& cil = QString(), bool cilPevny = false)
    {
        okno = std::make_unique<TFormDoklZapisDavka>();
        okno->Loaded();
        TKDatObjekt z = Objekt(zdroj);
        okno->SetZdrojovyDoklad(&z);
        okno->ZdrojPevny = true;
        okno->CilPevny = cilPevny;
        if (!cil.isEmpty()) {
            TKDatObjekt c = Objekt(cil);
            okno->SetCilovyDoklad(&c);
        }
        // Initialisation comes last, as it opens the lists from the sides and flags set above. It
        // may already report an empty side or ask in a dialog, so a test must clear the messages
        // and queue its answers before it calls this method.
        okno->Inicializace();
        return *okno;
    }

    // The target dialog answered with its item of the index.
    void Cil(int polozka) { runner->PridejOdpoved({mrOk, polozka}); }

    // An item of a delivery note with its stock product; its ID.
    QString Polozka(const QString& dodaci, const char* nazev, const char* mnozstvi, const char* cena)
    {
        // Unlike Radek, this writes an item alone and no TDOKOB row: a delivery note owns its
        // items directly. The note's ID is used twice, as the item's document and as its delivery
        // note, and an item without the second would not count as delivered by it.
        return Hodnota("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                       "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, PORADI_DOKOV) VALUES ($1::bigint, $2::bigint, "
                       "$1::bigint, $3, 'ks', $4::numeric, $5::numeric, 'CZK', "
                       "(SELECT count(*) + 1 FROM TDOKOV WHERE ID_DOKLA_DOKOV = $1::bigint)) RETURNING ID_DOKOV",
                       {dodaci, zbozi, QString::fromUtf8(nazev), QLatin1String(mnozstvi), QLatin1String(cena)});
    }

    // The window on a fixed source and a target in the mode, as the
    // activities set it up before it shows.
    TFormDoklZapisDavka& OknoVRezimu(const QString& zdroj, const QString& cil, int rezim)
    {
        okno = std::make_unique<TFormDoklZapisDavka>();
        okno->Loaded();
        TKDatObjekt z = Objekt(zdroj);
        TKDatObjekt c = Objekt(cil);
        okno->SetZdrojovyDoklad(&z);
        okno->SetCilovyDoklad(&c);
        okno->ZdrojPevny = true;
        // The mode is set before initialisation, so the first opening of the rows already follows
        // it: 1 is the revaluation and 2 the split of further costs. The target is given but not
        // marked as fixed, so its side still offers a new document.
        okno->SetRezimPrenosu(rezim);
        okno->Inicializace();
        return *okno;
    }

    int PocetRadku(const QString& doklad) const
    {
        // Counts rows in TDOKOB, where a transfer into an invoice or a stock document writes. A
        // transfer into a delivery note marks the items in TDOKOV instead, so this count says
        // nothing about such a target.
        return Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad}).toInt();
    }

    QString zbozi;
    QString sluzba;
    // The documents made by Doklad share this partner. The window filters the targets by the
    // source's actor, so a test that wants an empty target side has to move its source to another
    // partner.
    QString partner;
    // Owns the window under test. A test that opens two windows must not touch the first one after
    // the second is made.
    std::unique_ptr<TFormDoklZapisDavka> okno;
};

TEST_F(FrmDoklZapisDavkaTest, ASourceWithoutATargetOffersTheCounterpartClassAndOnlyUnissuedTargets)
{
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9001"), true);
    const QString rozpracovany = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9001"), false);
    const QString vystaveny = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9002"), true);
    TFormDoklZapisDavka& o = Okno(prijemka);
    // The target class comes from the counterpart rule: for a stock receipt as the source it is
    // OBDODLPR. No target was given, so the list can have this class only by derivation.
    EXPECT_EQ(o.QueRight()->GetKodTridy(), QStringLiteral("OBDODLPR"));
    ASSERT_TRUE(o.QueRight()->Active());
    QStringList cile;
    for (o.QueRight()->First(); !o.QueRight()->Eof(); o.QueRight()->Next())
        cile << o.QueRight()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
    EXPECT_TRUE(cile.contains(rozpracovany));
    EXPECT_FALSE(cile.contains(vystaveny));
    EXPECT_EQ(o.DruhDvojice(), 1);
    // Neither tree offers cash, bank or advance-invoice classes.
    for (TKTreeVsechnyTridy* strom : {o.KTreeTridyLeft(), o.KTreeTridyRight()}) {
        // An empty tree would let the loop below pass without checking a single class, so it
        // counts as a failure first.
        ASSERT_FALSE(strom->Uzly().isEmpty());
        for (const TKTreeNodePopisTridy* uzel : strom->Uzly()) {
            EXPECT_FALSE(uzel->KodTridy().startsWith(QLatin1String("OBDOPE"))) << uzel->KodTridy().toStdString();
            EXPECT_FALSE(uzel->KodTridy().startsWith(QLatin1String("OBDOZL"))) << uzel->KodTridy().toStdString();
        }
    }
}

TEST_F(FrmDoklZapisDavkaTest, AnIssuedTargetIsExplainedAndTakesNoRow)
{
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9001"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "4", "10");
    // Without an actor the explanation is not the actor filter's.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = NULL WHERE ID_OBJCT = %1;"
                      "UPDATE TDOKLA SET ID_ACTOR_DOKLA = NULL WHERE ID_DOKLA = %1").arg(faktura));
    const QString vystavena = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9002"), true);
    VymazZpravy();
    TFormDoklZapisDavka& o = Okno(faktura, vystavena, true);
    // A fixed target side offers no new document.
    EXPECT_FALSE(o.ActDoklNewAkce()->isEnabled());
    // This message comes from opening the window, not from a transfer. That is why the messages
    // are cleared before the window is built and not after.
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Požadovaná cílová Příjemka SP-9002 by neměla být vystavena, ale je.")))
        << Zpravy().join(u'\n').toStdString();
    // Chosen anyway, the target is refused before anything is written.
    Cil(1);
    o.ActPrenesVsechny();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Do dokladu nelze vkládat řádky - je již vystaven !")))
        << Zpravy().join(u'\n').toStdString();
    // The message alone would not prove that the check comes early enough. A row written before
    // the refusal would show up in this count.
    EXPECT_EQ(PocetRadku(vystavena), 0);

    // A target another user issued while the window was open: the same.
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9003"), false);
    // This replaces the first window, so its reference must not be used from here on. The target
    // is still unissued at this point and is offered as any other.
    TFormDoklZapisDavka& druhe = Okno(faktura, prijemka);
    // The state is changed straight in the database, so the window's list still shows the document
    // as unissued. The transfer has to ask the server again when it runs; trusting the loaded list
    // would write into an issued document.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(prijemka));
    // The same refusal is already among the messages from the first window. Without clearing them,
    // the check below would pass even if the second window said nothing.
    VymazZpravy();
    Cil(1);
    druhe.ActPrenesVsechny();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Do dokladu nelze vkládat řádky - je již vystaven !")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PocetRadku(prijemka), 0);
}

TEST_F(FrmDoklZapisDavkaTest, RefusedTargetsWriteNothing)
{
    // The source is in EUR, so its prices need a conversion. Between two home currency documents
    // the target's rate is not looked at and the case with the zero rate would go through.
    const QString zdroj = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9003"), true,
                                 QStringLiteral("MENA_DOKLA = 'EUR', KURS_DOKLA = 25, KURS_JEDN_DOKLA = 1"));
    Radek(zdroj, zbozi, QStringLiteral("Šroub M8"), "2", "10");
    struct {
        const char* Nazev;
        const char* Nastaveni;
        const char* Zprava;
    } const pripady[] = {
        {"prices with VAT", "CDPH_DOKLA = 'V'", "Zde je ale nastaveno \"Včetně DPH\"."},
        {"a zero rate", "MENA_DOKLA = 'EUR', KURS_DOKLA = 0, KURS_JEDN_DOKLA = 1",
         "V cílovém dokladu je nulový kurs, nelze provést přepočty cen."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        // Each case has a target of its own, so a row that one case wrongly wrote could not spoil
        // the count of the next. The settings of the case override one of the defaults: the price
        // mode, or the currency with its rate.
        const QString cil = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-") + QLatin1String(p.Nazev), false,
                                   QLatin1String(p.Nastaveni));
        TFormDoklZapisDavka& o = Okno(zdroj, cil);
        VymazZpravy();
        Cil(1);
        o.ActPrenesVsechny();
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(p.Zprava))) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(PocetRadku(cil), 0);
    }
}

TEST_F(FrmDoklZapisDavkaTest, ForeignPricesGoOverAtTheRatioOfTheRatesAndRowsWithoutStockProductAreSkipped)
{
    // A received invoice in EUR at 30 into a stock receipt in EUR at 25:
    // its unit prices times 1.2, to four decimals.
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9010"), true,
                                   QStringLiteral("MENA_DOKLA = 'EUR', KURS_DOKLA = 30, KURS_JEDN_DOKLA = 1"));
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "2", "10.3333");
    Radek(faktura, sluzba, QStringLiteral("Montáž"), "1", "50");
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9010"), false,
                                    QStringLiteral("MENA_DOKLA = 'EUR', KURS_DOKLA = 25, KURS_JEDN_DOKLA = 1"));
    TFormDoklZapisDavka& o = Okno(faktura, prijemka);
    // Kind 3 is the direct pair of an invoice and a stock document, the one whose new rows take
    // unit prices times the factor. The price expected further down rests on it.
    ASSERT_EQ(o.DruhDvojice(), 3);
    VymazZpravy();
    Cil(1);
    o.ActPrenesVsechny();
    ASSERT_EQ(PocetRadku(prijemka), 1) << Zpravy().join(u'\n').toStdString();
    // The price is 10.3333 * 30 / 25 = 12.39996, stored as 12.4000. The four decimals in the text
    // come from the columns, so a price left unrounded or unconverted would not match.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', v.NAZEV_DOKOV, b.MNOZ_DOKOB, b.JEDN_ZAKL_DOKOB) FROM TDOKOB b "
                      "JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                      {prijemka}),
              QStringLiteral("Šroub M8|2.0000|12.4000"));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Přenesená množství:\r\nŠroub M8: 2\r\n")))
        << Zpravy().join(u'\n').toStdString();

    // The single-row action says why a row without a stock product stays.
    o.QueObsahLeft()->Locate(QStringLiteral("NAZEV_DOKOV"), QStringLiteral("Montáž"), {});
    VymazZpravy();
    // The bulk run passes over such a row in silence, but a user who picks it alone must be told
    // why nothing happened. The row was made current by the Locate above, and the action works on
    // the current row.
    o.ActPrenesJeden();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Řádek nelze přenést, řádek neobsahuje skladovatelný produkt")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(PocetRadku(prijemka), 1);
}

TEST_F(FrmDoklZapisDavkaTest, ADeliveryNoteTargetTakesOnlyTheUnattachedRows)
{
    const QString jiny = Doklad(QStringLiteral("OBDODLVY"), QStringLiteral("DLV-9020"), true);
    const QString faktura = Doklad(QStringLiteral("OBDODDPR"), QStringLiteral("FV-9020"), true);
    // Two rows of one invoice, one free and one already on another delivery note. Only the free
    // one may move: taking the other would pull it out of the note that has delivered it.
    const QString volna = Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "3", "10");
    const QString pripojena = Radek(faktura, sluzba, QStringLiteral("Montáž"), "1", "50", jiny);
    const QString dodaci = Doklad(QStringLiteral("OBDODLVY"), QStringLiteral("DLV-9021"), false);
    TFormDoklZapisDavka& o = Okno(faktura, dodaci);
    ASSERT_EQ(o.DruhDvojice(), 1);
    VymazZpravy();
    Cil(1);
    o.ActPrenesVsechny();
    // For a delivery note the transfer makes no new item. It writes the note's ID and the quantity
    // into the invoice's own item, so the result is read from the source item and not from a row
    // count of the target.
    EXPECT_EQ(Hodnota("SELECT concat_ws('|', ID_DOLIS_DOKOV, MNOZ_DL_DOKOV) FROM TDOKOV WHERE ID_DOKOV = $1", {volna}),
              dodaci + QStringLiteral("|3.0000"));
    EXPECT_EQ(Hodnota("SELECT ID_DOLIS_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1", {pripojena}), jiny);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Přenesená množství:\r\nŠroub M8: 3\r\n")))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmDoklZapisDavkaTest, ATargetLockedByAnotherSessionTakesNothing)
{
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9030"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "2", "10");
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9030"), false);
    // The lock has to be held by a separate server session, since a session does not block itself.
    // The second connection gets the same application as the first and must be open before the
    // query can hold anything through it.
    std::unique_ptr<TKSQLConnection> druha = test::NoveSpojeni(Db->ServerName());
    druha->SetApplication(Demo->Application());
    druha->SetConnected(true);
    ASSERT_TRUE(druha->Connected());
    // Declared after its connection, so it is destroyed before it. The other way round the query
    // would outlive the connection it reads through.
    TKWQuery drzitel;
    drzitel.SetConnection(druha.get());
    // As the other user's viewer of the document holds it.
    drzitel.SetCommandText(QStringLiteral("SELECT * FROM TOBJCT WHERE ID_OBJCT = ") + prijemka);
    drzitel.Open();
    ASSERT_TRUE(drzitel.LockCurrentRecord(0));
    TFormDoklZapisDavka& o = Okno(faktura, prijemka);
    VymazZpravy();
    Cil(1);
    // Answers the question whether to wait for the lock with no. The transfer must then give up;
    // an answer of yes would keep it waiting, as the lock is released by this same test further
    // down.
    interaction->AnswerLockWait(false);
    o.ActPrenesVsechny();
    EXPECT_EQ(PocetRadku(prijemka), 0);
    bool cekal = false;
    // Having no rows in the target could also come from some other refusal. Finding the lock
    // question among the requests shows that the lock was what stopped the run.
    for (const TUserRequest& r : interaction->Requests())
        cekal = cekal || r.Kind == TUserRequestKind::WaitForLock;
    EXPECT_TRUE(cekal);
    drzitel.UnlockCurrentRecord();

    // Released, the same run goes through; the branch that switched the
    // summary off is told nothing.
    TDbZakl::Current().GlobInfo().ZpravaPoPrenosuRadku = false;
    VymazZpravy();
    // The target dialog is asked again on each bulk run, so its answer is queued once more. The
    // one given for the refused run is used up.
    Cil(1);
    o.ActPrenesVsechny();
    EXPECT_EQ(PocetRadku(prijemka), 1) << Zpravy().join(u'\n').toStdString();
    for (const QString& zprava : Zpravy())
        EXPECT_FALSE(zprava.startsWith(QStringLiteral("Přenesená množství"))) << zprava.toStdString();
}

TEST_F(FrmDoklZapisDavkaTest, TheQuantityChangeAcceptsTheRequiredQuantityAndRefusesMore)
{
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9040"), true);
    const QString radek = Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "2.5", "10");
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9040"), false);
    TFormDoklZapisDavka& o = Okno(faktura, prijemka);
    // Reads the quantity from the server and not from the grid. TDOKXX keeps the window's working
    // values for a document and an item, so the row is found by both IDs.
    const auto uzivatelske = [&] {
        return Hodnota("SELECT MNOZ_USER_DOKXX FROM TDOKXX WHERE ID_OBJCT_DOKXX = $1 AND ID_DOKOV_DOKXX = $2",
                       {faktura, radek});
    };
    ASSERT_EQ(uzivatelske(), QStringLiteral("2.5000"));
    // The row is drawn by its real quantities (the grid carries them as
    // amounts): silver only once nothing of it is to be transferred.
    const auto barva = [&] {
        // Asks the grid for the colour without painting. The rows have to be known to the model
        // first, as the index of row 0 is needed, and the drawing handler then changes the
        // option's palette in place.
        TKDBGrid* grid = o.DbGrDLDetailLeft();
        grid->Model()->KnowAllRows();
        const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_DOKOV"));
        QStyleOptionViewItem volby;
        // A colour that no rule uses. If the handler leaves the text alone, this comes back, so an
        // untouched row can never be mistaken for a silver one.
        volby.palette.setColor(QPalette::Text, QColor(1, 2, 3));
        grid->OnCustomDrawCell(grid->Model()->index(0, nazev), volby);
        return volby.palette.color(QPalette::Text);
    };
    const QColor stribrna(192, 192, 192);
    EXPECT_NE(barva(), stribrna);
    VymazZpravy();
    // Three answers for one action: after a refused entry the question is asked again until a
    // valid one comes. 2,6 is over the maximum of 2.5 and -1 is under zero, so 1,5 is what gets
    // written.
    interaction->AnswerInput(true, QStringLiteral("2,6"));
    interaction->AnswerInput(true, QStringLiteral("-1"));
    interaction->AnswerInput(true, QStringLiteral("1,5"));
    o.ActZmenitZbyva();
    EXPECT_EQ(uzivatelske(), QStringLiteral("1.5000"));
    // The grid shows the quantity written.
    EXPECT_EQ(o.QueObsahLeft()->FieldByName(QStringLiteral("MNOZ_USER_DOKXX"))->AsFloat(), 1.5);
    const QStringList zpravy = Zpravy();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("2,6 je mimo povolený rozsah (max. 2,5) "))) << zpravy.join(u'\n').toStdString();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("-1 je mimo povolený rozsah (max. 2,5) "))) << zpravy.join(u'\n').toStdString();
    EXPECT_NE(barva(), stribrna);
    // Zero is a valid entry and means that the row stays behind. It is the one value that turns
    // the row silver, by the same rule that BarvaRadku is tested for above.
    interaction->AnswerInput(true, QStringLiteral("0"));
    o.ActZmenitZbyva();
    EXPECT_EQ(uzivatelske(), QStringLiteral("0.0000"));
    EXPECT_EQ(barva(), stribrna);
    // The limit is the required quantity of 2.5, not the quantity last entered. After 0 was
    // written the full amount can still be put back.
    interaction->AnswerInput(true, QStringLiteral("2,5"));
    o.ActZmenitZbyva();
    EXPECT_EQ(uzivatelske(), QStringLiteral("2.5000"));
    EXPECT_NE(barva(), stribrna);
}

TEST_F(FrmDoklZapisDavkaTest, TheFilterPageNarrowsTheTargetsBesideTheSidesOwnFiltersAndAFixedSideHasNone)
{
    RegistrujFramyFiltru();
    // The filter kinds are registered for the whole process, so they have to go when the test
    // ends. The guard does it also when one of the fatal assertions leaves the test early.
    const auto zrus = qScopeGuard([] { ZrusDruhyFiltru(); });
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9100"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "1", "10");
    const QString splatna = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9100"), false);
    const QString jina = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9101"), false);
    const QString vystavena = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9102"), true);
    // The due date is given to an issued receipt as well. It would match the panel's filter, so
    // its absence from the filtered list shows that the unissued filter is still applied beside
    // it.
    Pg(QStringLiteral("UPDATE TPARDO SET DAT_SPLAT_PARDO = '2026-01-15' WHERE ID_PARDO IN (%1, %2)")
           .arg(splatna, vystavena));
    TFormDoklZapisDavka& o = Okno(faktura, splatna);
    // Walks the target list from the start and leaves it at the end, so what was the current
    // record before the call is no longer current. The IDs come in the list's own order.
    const auto cile = [&] {
        QStringList id;
        for (o.QueRight()->First(); !o.QueRight()->Eof(); o.QueRight()->Next())
            id << o.QueRight()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        return id;
    };
    ASSERT_TRUE(cile().contains(jina));

    // The fixed source shows its document alone: no pages, no filter information.
    EXPECT_TRUE(o.PageControl(false)->isHidden());
    EXPECT_FALSE(o.ItMnInfoFiltru(false)->isVisible());
    // The target side tells its filters above the list; the menu item hides them.
    QTabWidget* stranky = o.PageControl(true);
    EXPECT_FALSE(stranky->isHidden());
    EXPECT_TRUE(stranky->isTabVisible(1));
    EXPECT_EQ(stranky->tabText(1), QStringLiteral("Filtry"));
    TKFolderNamePanel* info = o.KFolderNamePanel(true);
    info->Obnov();
    EXPECT_TRUE(info->FilterText().contains(QStringLiteral("Doklad není vystaven"))) << info->FilterText().toStdString();
    o.ItMnInfoFiltru(true)->trigger();
    EXPECT_TRUE(info->isHidden());
    o.ItMnInfoFiltru(true)->trigger();
    EXPECT_FALSE(info->isHidden());

    // The panel is made when its page first shows, for the list's class.
    EXPECT_EQ(o.KPanelFiltry(true), nullptr);
    // Turning to the page is what creates the panel; before that the pointer is null. Code that
    // wants the panel has to cope with the null until the user has opened the page.
    stranky->setCurrentIndex(1);
    TKPanelFiltry* panel = o.KPanelFiltry(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->KodTridy(), QStringLiteral("OBDOSKPR"));
    auto* frame = qobject_cast<TFrameFiltPanelDoklady*>(panel->FrameFiltrStand());
    ASSERT_NE(frame, nullptr);
    frame->DatePickerTerminOd()->setDate(QDate(2026, 1, 1));
    frame->DatePickerTerminDo()->setDate(QDate(2026, 1, 31));
    frame->CoBoxTermin()->setCurrentIndex(4);
    // Setting the index from code does not send Qt's activated signal, so the handler is called
    // directly. The dates are already set by then and are taken along when the filters are
    // applied.
    frame->CoBoxTerminClick();
    // Applied, it narrows the list; the unissued and actor filters stay.
    o.AplikujFiltry(true);
    EXPECT_EQ(stranky->currentIndex(), 0);
    EXPECT_EQ(cile(), QStringList{splatna}) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(o.QueRight()->FilterUziv);
    EXPECT_FALSE(o.QueRight()->FilterUziv->Vyraz().isEmpty());
    // Switching the actor filter off opens the list again under the panel's filters.
    o.ChBoxChciAktera()->setChecked(false);
    o.ChBoxChciAkteraClick();
    EXPECT_EQ(cile(), QStringList{splatna});
    info->Obnov();
    EXPECT_TRUE(info->FilterText().contains(QStringLiteral("Doklad není vystaven"))) << info->FilterText().toStdString();

    // The general filter's words narrow the targets too; once "<<" has made
    // the issued target the source, they are gone from the new target's
    // panel and list, also when it opens again.
    auto* obecny = qobject_cast<TFrameFiltryObec*>(panel->FrameFiltrObecny());
    ASSERT_NE(obecny, nullptr);
    // The date choice goes back to its first item, so that the search word is the only thing the
    // panel adds. Otherwise the due date alone would explain the single hit below.
    frame->CoBoxTermin()->setCurrentIndex(0);
    frame->CoBoxTerminClick();
    obecny->ComboSearchSlovo()->setEditText(QStringLiteral("9100"));
    // Putting text into the combo box from code does not finish the editing in Qt's sense. The
    // signal is sent by hand, as leaving the field would do, so the frame takes the word over.
    Q_EMIT obecny->ComboSearchSlovo()->lineEdit()->editingFinished();
    o.AplikujFiltry(true);
    EXPECT_EQ(cile(), QStringList{splatna}) << Zpravy().join(u'\n').toStdString();
    // Despite the variable's name this is a received delivery note, the class that becomes the
    // target after the sides are turned. Its number has no "9100" in it, so a search word left
    // over from before would hide it.
    const QString prijemka = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9103"), false);
    // The receipt is about to become the source, and a source has to be issued. It was kept
    // unissued until now because it served as a target.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(splatna));
    o.BtnOtocClick();
    EXPECT_EQ(o.ZdrojovyDoklad().Id(), splatna);
    // The new source is a stock receipt, whose target counterpart is OBDODLPR. The existing panel
    // has to follow this class, or it would go on offering filters for the old one.
    EXPECT_EQ(o.KPanelFiltry(true)->KodTridy(), QStringLiteral("OBDODLPR"));
    EXPECT_TRUE(obecny->ComboSearchSlovo()->currentText().isEmpty());
    EXPECT_TRUE(o.QueRight()->FilterFullTxt->Slova().isEmpty());
    EXPECT_TRUE(cile().contains(prijemka)) << cile().join(u' ').toStdString();
    // Switching the actor filter opens the list once more. A word removed just from the panel but
    // kept by the query would come back here.
    o.ChBoxChciAktera()->setChecked(false);
    o.ChBoxChciAkteraClick();
    EXPECT_TRUE(o.QueRight()->FilterFullTxt->Slova().isEmpty());
    EXPECT_TRUE(cile().contains(prijemka)) << cile().join(u' ').toStdString();

    // A fixed target takes no filters either.
    TFormDoklZapisDavka& pevne = Okno(faktura, splatna, true);
    EXPECT_TRUE(pevne.PageControl(true)->isHidden());
    EXPECT_FALSE(pevne.ItMnInfoFiltru(true)->isVisible());
}

TEST_F(FrmDoklZapisDavkaTest, ANewTargetIsMadeInItsViewerWithTheOrderOfTheRows)
{
    const QString objednavka = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka 9050"));
    const QString dodaci = Doklad(QStringLiteral("OBDODLVY"), QStringLiteral("DLV-9050"), true);
    for (const char* mnozstvi : {"2", "3"}) {
        // Two items with the same order and the purpose "PR". The order has to get from them into
        // the request for the new invoice, and the differing quantities 2 and 3 let the result be
        // told apart row by row.
        const QString polozka = Hodnota(
            "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, NAZEV_DOKOV, "
            "MER_JED_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV) VALUES "
            "($2::bigint, $1::bigint, $2::bigint, $3::bigint, 'Šroub M8', 'ks', $4::numeric, 100, 'CZK', 'PR', 1) "
            "RETURNING ID_DOKOV",
            {zbozi, dodaci, objednavka, QLatin1String(mnozstvi)});
        ASSERT_FALSE(polozka.isEmpty());
    }
    // No invoice of the partner is in progress: go on with a new one.
    runner->PridejOdpoved({mrOk, 0});
    TFormDoklZapisDavka& o = Okno(dodaci);
    ASSERT_EQ(o.DruhDvojice(), 2) << o.ZdrojovyDoklad().KodTridy().toStdString() << " "
                                  << o.CilovyDoklad().KodTridy().toStdString() << Zpravy().join(u'\n').toStdString();
    ASSERT_FALSE(o.QueObsahLeft()->IsEmpty()) << Zpravy().join(u'\n').toStdString();
    QString vlozeny;
    QString objednavkaZadosti;
    // Runs for each dialog that is shown, the target question included, so anything that is not a
    // viewer is passed over. In the viewer it waits until the new record is being inserted; saving
    // earlier would have nothing to save.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* prohlizec = dynamic_cast<TFmView*>(&okno);
        if (!prohlizec)
            return;
        test::WaitUntil([&] { return Vklada(prohlizec); });
        // Each step may be missing: the request, its parameters, or the one parameter looked for.
        // A missing one leaves the order's text empty and fails the comparison below instead of
        // crashing inside the dialog.
        const TParam* par = prohlizec->Zadost() && prohlizec->Zadost()->MaParams()
                                ? prohlizec->Zadost()->DejParams()->FindParam(QStringLiteral("IdObjednavky"))
                                : nullptr;
        objednavkaZadosti = par ? par->AsString() : QString();
        vlozeny = UlozPodNazvem(*prohlizec, QStringLiteral("Faktura z dodávky"));
    };
    // Item 0 of the target dialog is the new document; the other tests answer 1 to take the target
    // they have given. This answer must be queued before the viewer's, since the dialogs take the
    // answers in order.
    Cil(0);
    // The viewer is not closed by an answer but by the saving done in the callback, so this reply
    // just waits for it, five seconds at most. A fixed answer could close the viewer before the
    // invoice exists.
    TKModalniOdpoved zavreni;
    zavreni.CekatNaZavreni = true;
    zavreni.MaxCekaniMs = 5000;
    runner->PridejOdpoved(zavreni);
    VymazZpravy();
    o.ActPrenesVsechny();
    // The callback refers to local variables of this test. It is taken off before they go out of
    // scope, so that a later dialog cannot call it.
    runner->OnZobrazeno = nullptr;
    ASSERT_FALSE(vlozeny.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(objednavkaZadosti, objednavka);
    EXPECT_EQ(o.CilovyDoklad().Id(), vlozeny);
    EXPECT_EQ(Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {vlozeny}), QStringLiteral("OBDODDPR"));
    // Each item makes a row of its own: 2 and 3, not one row of 5, although the product, the price
    // and the order are the same.
    EXPECT_EQ(Hodnota("SELECT string_agg(MNOZ_DOKOB::text, ',' ORDER BY MNOZ_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {vlozeny}),
              QStringLiteral("2.0000,3.0000"))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmDoklZapisDavkaTest, NoTargetOfTheActorAsksWhetherToDropTheActorFilter)
{
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9060"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "1", "10");
    // A partner with no stock receipt in progress.
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiný partner s.r.o."));
    // The actor is held in both tables, and both are changed together. With one of them left on
    // the old partner the window could still find targets for the source.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %1;"
                      "UPDATE TDOKLA SET ID_ACTOR_DOKLA = %2 WHERE ID_DOKLA = %1").arg(faktura, jiny));
    // "A": the same class, without the actor.
    runner->PridejOdpoved({mrOk, 1});
    TFormDoklZapisDavka& o = Okno(faktura);
    ASSERT_FALSE(runner->Spustena().isEmpty());
    // The dialog has to come while the window opens, before any transfer is asked for. Its title
    // tells it apart from the target question that a transfer asks.
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Cílový doklad nenalezen"));
    EXPECT_FALSE(o.ChBoxChciAktera()->isChecked());
    // The test makes no receipt of its own, so what is listed now are the other partners' unissued
    // receipts from the demonstration branch.
    EXPECT_FALSE(o.QueRight()->IsEmpty());

}

TEST_F(FrmDoklZapisDavkaTest, TheSplitSharesTheAmountAndTellsWhenItDoesNotAddUp)
{
    const QString dodaci = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9080"), true);
    const auto polozka = [&](const char* mnozstvi, const char* cena) {
        Hodnota("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, ID_DOLIS_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, PORADI_DOKOV) VALUES ($1::bigint, $2::bigint, "
                "$1::bigint, 'Šroub M8', 'ks', $3::numeric, $4::numeric, 'CZK', 1) RETURNING ID_DOKOV",
                {dodaci, zbozi, QLatin1String(mnozstvi), QLatin1String(cena)});
    };
    polozka("2", "10");
    polozka("3", "20");
    // A target with a class but no document: the split is tried before any invoice exists. This is
    // why the window is put together by hand here, as OknoVRezimu wants the ID of an existing
    // target.
    TKDatObjekt faktura;
    faktura.SetKodTridy(QStringLiteral("OBDODDNA"));
    okno = std::make_unique<TFormDoklZapisDavka>();
    okno->Loaded();
    TKDatObjekt z = Objekt(dodaci);
    okno->SetZdrojovyDoklad(&z);
    okno->SetCilovyDoklad(&faktura);
    okno->ZdrojPevny = true;
    okno->SetRezimPrenosu(2);
    // Queued before initialisation, because with no target document given the window may ask for
    // one while it opens.
    runner->PridejOdpoved({mrOk, 0});
    okno->Inicializace();
    TFormDoklZapisDavka& o = *okno;
    ASSERT_FALSE(o.QueObsahLeft()->IsEmpty());
    EXPECT_EQ(o.KLblValPorizeni()->text(), QStringLiteral("<nebylo rozděleno>"));
    // 100 shared by the amounts 20 and 60: 25 and 75, per unit 12.5 and 25.
    o.KEditCastkaRozdel()->setText(QStringLiteral("100"));
    // The weights are 2 * 10 = 20 and 3 * 20 = 60, together 80. So 100 * 20 / 80 = 25 goes to the
    // first item and 75 to the second, and divided by the quantities that is 12.5 and 25 a piece.
    o.BtnRozdelitClick();
    EXPECT_EQ(Hodnota("SELECT string_agg(CENA_USER_DOKXX::text, ',' ORDER BY CENA_USER_DOKXX) FROM TDOKXX WHERE "
                      "ID_OBJCT_DOKXX = $1",
                      {dodaci}),
              QStringLiteral("12.5000,25.0000"));
    EXPECT_EQ(o.KLblValPorizeni()->text(), QStringLiteral("37.50"));
    EXPECT_FALSE(o.CastkaNesedi());
    // Items without an amount take no share: the amount stays unsplit.
    Pg(QStringLiteral("UPDATE TDOKOV SET CENA_OBJED_DOKOV = 0 WHERE ID_DOLIS_DOKOV = %1").arg(dodaci));
    // All weights are now 0, so there is nothing to divide the amount by. The split has to cope
    // with the zero sum, leave every share at 0 and raise the flag, as the entered 100 is not
    // covered by the rows.
    o.BtnRozdelitClick();
    EXPECT_EQ(o.KLblValPorizeni()->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(o.CastkaNesedi());
}

TEST_F(FrmDoklZapisDavkaTest, TheSidesOpenTheDocumentsViewerAndHistory)
{
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9090"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "1", "10");
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9090"), false);
    TFormDoklZapisDavka& o = Okno(faktura, prijemka);
    // The target list's activities are the target document's.
    ASSERT_TRUE(o.SubMnCinnosti()->AktObjekt());
    EXPECT_EQ(o.SubMnCinnosti()->AktObjekt()->Id(), prijemka);
    EXPECT_EQ(o.SubMnCinnosti()->KodTridy(), QStringLiteral("OBDOSKPR"));
    // The runner's list also holds the dialogs opened earlier in the test, so the checks go by the
    // growth of the list and not by its full length.
    const int pred = int(runner->Spustena().size());
    // The viewer is modal, so its answer is given before the action is called. The call returns
    // only when the viewer has closed.
    runner->Odpovez(mrCancel);
    o.ActViewDoklad(true);
    ASSERT_EQ(int(runner->Spustena().size()), pred + 1) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(runner->Spustena().last().contains(QStringLiteral("SP-9090")))
        << runner->Spustena().last().toStdString();
    runner->Odpovez(mrCancel);
    o.ActHist(false);
    ASSERT_EQ(int(runner->Spustena().size()), pred + 2);
    EXPECT_TRUE(runner->Spustena().last().startsWith(QStringLiteral("Historie"))) << runner->Spustena().last().toStdString();
    // The rows are still the source's after the viewer.
    EXPECT_FALSE(o.QueObsahLeft()->IsEmpty());
}

TEST_F(FrmDoklZapisDavkaTest, TheActivitiesAskTheIssuedStateAndSetTheWindowUp)
{
    const QString vystavena = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9070"), true);
    const QString rozpracovana = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9071"), false);
    const QString neVystaven = QStringLiteral("Činnost nelze provést, protože doklad není vystaven. Pokud z něj chcete "
                                              "plnit jiný doklad, vystavte jej.");
    const QString jeVystaven = QStringLiteral("Činnost nelze provést, protože doklad je vystaven. Pokud jej chcete "
                                              "plnit z jiného dokladu, odvystavte jej.");
    using D = TKActCinnostZapisDavka::TDruh;
    // Filling from a document makes it the source, which must be issued. The other two kinds make
    // it the target, which must not be. The same state is therefore right for one kind and wrong
    // for the others.
    struct {
        const char* Nazev;
        D Druh;
        bool Vystavena;
        QString Zprava;
    } const pripady[] = {
        {"from an issued one", D::PlneniDo, true, QString()},
        {"from an unissued one", D::PlneniDo, false, neVystaven},
        {"into an unissued one", D::PlneniZ, false, QString()},
        {"into an issued one", D::PlneniZ, true, jeVystaven},
        {"split by a delivery into an issued one", D::RozdelZDodavky, true, jeVystaven},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TKActCinnostZapisDavka cinnost(p.Druh);
        VymazZpravy();
        EXPECT_EQ(cinnost.LzeSpustit(Objekt(p.Vystavena ? vystavena : rozpracovana)), p.Zprava.isEmpty());
        // The whole list is compared, so an allowed activity must stay silent and a refused one
        // must give exactly one message, not the same one twice.
        EXPECT_EQ(Zpravy(), p.Zprava.isEmpty() ? QStringList() : QStringList{p.Zprava});
    }

    // The split by a received delivery: into the invoice, from a fixed class
    // of received delivery notes, in the split mode.
    TFormDoklZapisDavka okno;
    // Only the setting up is tested: the window is neither initialised nor shown, so no list is
    // opened and no dialog can come up. The local window hides the fixture's member of the same
    // name.
    TKActCinnostZapisDavka(D::RozdelZDodavky).Nastav(okno, Objekt(rozpracovana));
    EXPECT_TRUE(okno.RidiciJeCil);
    EXPECT_TRUE(okno.ZdrojPevny);
    EXPECT_TRUE(okno.CilPevny);
    EXPECT_EQ(okno.RezimPrenosu(), 2);
    EXPECT_EQ(okno.CilovyDoklad().Id(), rozpracovana);
    // The source has its class fixed but no document yet; which delivery note to take is left to
    // the user. The target, in contrast, is the very invoice the activity was started on.
    EXPECT_EQ(okno.ZdrojovyDoklad().KodTridy(), QStringLiteral("OBDODLPR"));
    EXPECT_EQ(okno.KLblRezim()->text(), QStringLiteral("  Režim přenosu : Rozdělení dalších nákladů"));
    // Cash and advance documents have no such activity.
    EXPECT_FALSE(TKActCinnostZapisDavka(D::PlneniDo).JeProTridu(QStringLiteral("OBDOPEPO"), false));
    EXPECT_FALSE(TKActCinnostZapisDavka(D::PlneniZ).JeProTridu(QStringLiteral("OBDOZLVY"), false));
    EXPECT_TRUE(TKActCinnostZapisDavka(D::PlneniZ).JeProTridu(QStringLiteral("OBDODDPR"), false));
}

TEST_F(FrmDoklZapisDavkaTest, ARevaluationPricesTheReceiptAndARowThatFailsLeavesNothingAndIsCounted)
{
    const QString dodaci = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9100"), true);
    Polozka(dodaci, "Šroub M8", "2", "12.5");
    Polozka(dodaci, "Matice M8", "3", "20");
    const QString prijemka = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9100"), false);
    TFormDoklZapisDavka& o = OknoVRezimu(dodaci, prijemka, 1);
    EXPECT_EQ(o.KLblRezim()->text(), QStringLiteral("Režim přenosu : Docenění - do příjemky"));
    // The source is a delivery note, so the pair is of kind 2 and the rows are its items. The mode
    // does not enter into the kind.
    ASSERT_EQ(o.DruhDvojice(), 2);
    ASSERT_EQ(o.QueObsahLeft()->RecordCount(), 2) << Zpravy().join(u'\n').toStdString();
    VymazZpravy();
    Cil(1);
    o.ActPrenesVsechny();
    // A revaluation carries the delivery's unit prices in the home
    // currency, no quantity.
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('|', v.NAZEV_DOKOV, b.MNOZ_DOKOB, b.JEDN_ZAKL_DOKOB), ',' "
                      "ORDER BY v.NAZEV_DOKOV DESC) FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
                      "WHERE b.ID_DOKLA_DOKOB = $1",
                      {prijemka}),
              QStringLiteral("Šroub M8|0.0000|12.5000,Matice M8|0.0000|20.0000"))
        << Zpravy().join(u'\n').toStdString();
    // No quantity goes over in a revaluation, so each line says "nic" even though both rows were
    // written. The lines are in the order of the source's items.
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Přenesená množství:\r\nŠroub M8: nic\r\nMatice M8: nic\r\n")))
        << Zpravy().join(u'\n').toStdString();

    // A row whose amount the server cannot hold fails alone: the others go
    // over and the summary says the run is not complete.
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9100"), true);
    Radek(faktura, zbozi, QStringLiteral("Šroub M8"), "2", "10");
    const QString velka = Radek(faktura, zbozi, QStringLiteral("Matice M8"), "1", "1");
    // The product, 20 000 000 * 10 000 000 = 2 * 10^14, is too large for the amount column, while
    // the two numbers themselves are stored here without trouble. So the row looks sound until the
    // server computes its amount in the target.
    Pg(QStringLiteral("UPDATE TDOKOB SET MNOZ_DOKOB = 20000000, JEDN_ZAKL_DOKOB = 10000000, CENA_JEDN_DOKOB = 10000000 "
                      "WHERE ID_DOKOV_DOKOB = %1; UPDATE TDOKOV SET MNOZ_DL_DOKOV = 20000000 WHERE ID_DOKOV = %1")
           .arg(velka));
    const QString druha = Doklad(QStringLiteral("OBDOSKPR"), QStringLiteral("SP-9101"), false);
    TFormDoklZapisDavka& p = Okno(faktura, druha);
    VymazZpravy();
    Cil(1);
    p.ActPrenesVsechny();
    const QString zpravy = Zpravy().join(u'\n');
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('|', v.NAZEV_DOKOV, b.MNOZ_DOKOB), ',') FROM TDOKOB b "
                      "JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                      {druha}),
              QStringLiteral("Šroub M8|2.0000"))
        << zpravy.toStdString();
    // The failed row keeps its line with the quantity asked for, so the closing sentence is what
    // tells the user that it is not in the target. That sentence must not be lost when the listing
    // is changed.
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Přenesená množství:\r\nŠroub M8: 2\r\nMatice M8: 20000000\r\n"
                                               "Nepřeneseno pro chybu: 1 řádků - přenos není úplný.")))
        << zpravy.toStdString();
}

// A bulk run writes the further rows of a product in one server call: they
// must come out as the target's row query writes them, row by row. Each
// case transfers the same mixed rows twice, through the row query alone and
// with the server, and compares what each target got.
TEST_F(FrmDoklZapisDavkaTest, TheServerWritesTheRowsAsTheRowQueryDoes)
{
    // With a second stock product the rows belong to two groups, so the server gets further rows
    // for more than one product in the same run.
    const QString matice = Produkt(QStringLiteral("Matice M8"), QStringLiteral("OBPDSK"));
    struct TRadekZdroje {
        const char* Nazev;
        const QString* Produkt;
        const char* Mnozstvi;
        const char* Cena;
    };
    // The products are interleaved, so writing them group by group would change the order and show
    // in the comparison. The odd decimals and the negative price bring out differences in
    // rounding. In the first case 8 rows less the service and the oversized one leave the 6
    // expected.
    const TRadekZdroje radky[] = {
        {"Šroub M8", &zbozi, "2", "10.3333"},          {"Šroub M8 dlouhý", &zbozi, "3", "7.1235"},
        {"Montáž", &sluzba, "1", "50"},                {"Šroub M8 velký", &zbozi, "1", "1"},
        {"Matice M8", &matice, "1.5", "0.3333"},       {"Matice M8 balení", &matice, "7", "0.3333"},
        {"Šroub M8 krátký", &zbozi, "0.3333", "3.3333"}, {"Matice M8 sleva", &matice, "4", "-2.5"},
    };
    struct TPripad {
        const char* Zdroj;
        const char* Cil;
        int Rezim;
        int Radku;
        int Chybnych;
        // Whether the server names the large row's cause (it was left to
        // the server after its product's first row).
        bool ChybaServeru;
    };
    // A received invoice into a stock receipt (the row without a stock
    // product stays); a receipt into a received invoice whose row query
    // refuses every row (the fixture's invoice has no VAT kind for the
    // products), so no row is left to the server and all count as failed;
    // a revaluation of a receipt (prices alone).
    const TPripad pripady[] = {{"OBDODDNA", "OBDOSKPR", 0, 6, 1, true},
                               {"OBDOSKPR", "OBDODDNA", 0, 0, 8, false},
                               {"OBDODDNA", "OBDOSKPR", 1, 6, 0, false}};
    // The columns that matter, with the pre-contations by their content
    // (each document has its own), in the order the rows were made.
    const auto radkyCile = [this](const QString& cil) {
        // Both runs are turned into one text and compared as such, with a line for each row. The
        // rows' own keys are left out, since they differ between two targets, but the key sets the
        // order of the lines. NULL columns are skipped by concat_ws.
        return Hodnota(
            "SELECT string_agg(concat_ws('|', v.NAZEV_DOKOV, v.ID_DOKOV, v.ID_PRODU_DOKOV, v.ID_OBJED_DOKOV, "
            "v.ID_DOLIS_DOKOV, b.MNOZ_DOKOB, b.JEDN_ZAKL_DOKOB, b.JEDN_DPH_DOKOB, b.JEDN_SLB_DOKOB, "
            "b.JEDN_SLV_DOKOB, b.CASTKA_ZAKL_DOKOB, b.CASTKA_DPH_DOKOB, b.CENA_JEDN_DOKOB, b.CASTKA_Z_NM_DOKOB, "
            "b.FLAGS_DOKOB, b.TYP_POL_DOKOB, b.PORADI_DOKOB, b.ID_PARDO_DOKOB, "
            "concat_ws(',', z.DRUH_DOKPU, z.IDI_DPHDR_DOKPU, z.UCET_MD_DOKPU, z.UCET_DAL_DOKPU, z.NAZEV_DOKPU), "
            "concat_ws(',', d.DRUH_DOKPU, d.IDI_DPHDR_DOKPU, d.UCET_MD_DOKPU, d.UCET_DAL_DOKPU, d.NAZEV_DOKPU)), "
            "E'\\n' ORDER BY b.ID_DOKOB) FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
            "LEFT JOIN TDOKPU z ON z.ID_DOKPU = b.ID_DOKPU_Z_DOKOB LEFT JOIN TDOKPU d ON d.ID_DOKPU = b.ID_DOKPU_D_DOKOB "
            "WHERE b.ID_DOKLA_DOKOB = $1",
            {cil});
    };
    for (int i = 0; i < int(std::size(pripady)); ++i) {
        const TPripad& p = pripady[i];
        SCOPED_TRACE(std::string(p.Zdroj) + " -> " + p.Cil + " mode " + std::to_string(p.Rezim));
        const QString zdroj = Doklad(QLatin1String(p.Zdroj), QStringLiteral("Z-9200-%1").arg(i), true);
        // Holds the item of the oversized row, found by its name among the rows just made. It is
        // enlarged afterwards in SQL, because the helper would store the product of both numbers
        // and hit the limit already in the source.
        QString velka;
        for (const TRadekZdroje& r : radky) {
            const QString polozka = Radek(zdroj, *r.Produkt, QString::fromUtf8(r.Nazev), r.Mnozstvi, r.Cena);
            if (QLatin1String(r.Nazev) == QLatin1String("Šroub M8 velký"))
                velka = polozka;
        }
        // An amount the server cannot hold: that row alone fails.
        Pg(QStringLiteral("UPDATE TDOKOB SET MNOZ_DOKOB = 20000000, JEDN_ZAKL_DOKOB = 10000000, "
                          "CENA_JEDN_DOKOB = 10000000 WHERE ID_DOKOV_DOKOB = %1; "
                          "UPDATE TDOKOV SET MNOZ_DL_DOKOV = 20000000 WHERE ID_DOKOV = %1")
               .arg(velka));
        // Here and in the two arrays below, index 1 belongs to the run with the server and index 0
        // to the run by the row query alone.
        QStringList zpravy[2];
        QString zapsano[2];
        // The targets' rows share the source's items: the server's run goes
        // first, so that an item the row query alone would change shows.
        QString polozky[2];
        for (int serverem = 1; serverem >= 0; --serverem) {
            // Each run gets an empty target of its own, as a second run into the same one would
            // add to the rows of the first. Its number carries the case and the run.
            const QString cil = Doklad(QLatin1String(p.Cil), QStringLiteral("C-9200-%1-%2").arg(i).arg(serverem), false);
            // The target's default VAT kind, a standard rate, with its VAT
            // pre-contation: the rows' VAT follows their totals.
            Pg(QStringLiteral("WITH k AS (SELECT min(IDI_DPHDR) AS druh FROM TDPHDR WHERE ZPUS_ZDAN_DPHDR = 'Z' "
                              "AND IDI_DPHOB_OD_DPHDR <= Dej_IDI_Dphob(current_date) AND (IDI_DPHOB_DO_DPHDR IS NULL "
                              "OR IDI_DPHOB_DO_DPHDR >= Dej_IDI_Dphob(current_date))), "
                              "p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU) "
                              "SELECT %1, 'D', druh, 'DPH' FROM k) "
                              "UPDATE TDOKLA SET IDI_DPHDR_DFLT_DOKLA = (SELECT druh FROM k) WHERE ID_DOKLA = %1")
                   .arg(cil));
            TFormDoklZapisDavka& o = p.Rezim == 0 ? Okno(zdroj, cil) : OknoVRezimu(zdroj, cil, p.Rezim);
            // The switch is set on the finished window, before the transfer starts. Everything
            // else about the two runs is the same, so a difference in the results can come only
            // from the way the rows are written.
            o.ZapisNaServeru = serverem == 1;
            VymazZpravy();
            Cil(1);
            o.ActPrenesVsechny();
            zpravy[serverem] = Zpravy();
            zapsano[serverem] = radkyCile(cil);
            // The record number column is taken out, because it may change with any update of the
            // row. Every other column of the source's items has to be equal after both runs.
            polozky[serverem] = Hodnota("SELECT string_agg((to_jsonb(v) - '_recnum')::text, E'\\n' "
                                        "ORDER BY v.PORADI_DOKOV) FROM TDOKOV v WHERE v.ID_DOKLA_DOKOV = $1",
                                        {zdroj});
            EXPECT_EQ(PocetRadku(cil), p.Radku) << zapsano[serverem].toStdString();
        }
        EXPECT_EQ(zapsano[1], zapsano[0]);
        EXPECT_EQ(polozky[0], polozky[1]);
        // Both summaries count the failed row; the server names its cause.
        const auto souhrn = [](const QStringList& zpravy) {
            // Takes the first message that starts as a summary in either of its forms. The
            // messages about single failures may differ between the two ways of writing, so only
            // the summaries are compared as equals.
            const auto i = std::find_if(zpravy.cbegin(), zpravy.cend(),
                                        [](const QString& z) {
                                            return z.startsWith(QStringLiteral("Počet přenesených"))
                                                || z.startsWith(QStringLiteral("Přenesená množství:"));
                                        });
            return i == zpravy.cend() ? QString() : *i;
        };
        EXPECT_EQ(souhrn(zpravy[1]), souhrn(zpravy[0]));
        // Works in both directions: with failed rows the sentence must close the summary with the
        // right count, and with none it must be missing, so that "0 řádků" is never reported.
        EXPECT_EQ(souhrn(zpravy[1]).endsWith(QStringLiteral("Nepřeneseno pro chybu: %1 řádků - přenos není úplný.")
                                                 .arg(p.Chybnych)),
                  p.Chybnych > 0)
            << souhrn(zpravy[1]).toStdString();
        EXPECT_EQ(zpravy[1].contains(QStringLiteral("Řádky nepřenesené pro chybu:\r\nŠroub M8 velký: Částka řádku "
                                                      "je mimo rozsah, který lze uložit.")),
                  p.ChybaServeru)
            << zpravy[1].join(u'\n').toStdString();
    }
}

TEST_F(FrmDoklZapisDavkaTest, TheRowsOpenTheirEditorsAndTheSplitsCostsMakeATargetRow)
{
    const QString dodaci = Doklad(QStringLiteral("OBDODLPR"), QStringLiteral("DLP-9110"), true);
    Polozka(dodaci, "Šroub M8", "2", "10");
    const QString faktura = Doklad(QStringLiteral("OBDODDNA"), QStringLiteral("FP-9110"), false);
    Radek(faktura, zbozi, QStringLiteral("Podložka"), "1", "5");
    TFormDoklZapisDavka& o = OknoVRezimu(dodaci, faktura, 2);
    // The fixed source shows its document in the info box; the status bar
    // has its four panels.
    EXPECT_FALSE(o.KBoxDokladInfoLeft()->isHidden());
    EXPECT_EQ(o.KBoxDokladInfoLeft()->Objekt().Id(), dodaci);
    EXPECT_TRUE(o.KBoxDokladInfoRight()->isHidden());
    // Only the direct children are counted, so a label nested inside one of the panels would not
    // be taken for a further panel.
    const QList<QLabel*> panely = o.KStBarDokl()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panely.size(), 4);
    EXPECT_EQ(panely.last()->text(), QStringLiteral("..."));

    // The target was given but not fixed, so a new document stays on offer. With a fixed target
    // the same action is disabled, as the test of the issued target shows.
    EXPECT_TRUE(o.ActDoklNewAkce()->isEnabled());

    // Each side's row opens in its class's editor.
    QStringList editory;
    // Notes which editor opens, in order. The delivery note's entry is an item and has no row of
    // its own, so the source side must bring up the item editor and the invoice on the target side
    // the row editor.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (dynamic_cast<TFormRadekDokladuDokov*>(&okno))
            editory << QStringLiteral("položka");
        else if (dynamic_cast<TFormRadekDokladu*>(&okno))
            editory << QStringLiteral("řádek");
    };
    runner->Odpovez(mrCancel);
    o.ActViewRadek(false);
    runner->Odpovez(mrCancel);
    o.ActViewRadek(true);
    EXPECT_EQ(editory, (QStringList{QStringLiteral("položka"), QStringLiteral("řádek")}))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(o.QueObsahLeft()->RecordCount(), 1);

    // Costs split off show "N", whose new row carries them as its price.
    EXPECT_TRUE(o.BtnGenRadekNakl()->isHidden());
    o.KEditCastkaRozdel()->setText(QStringLiteral("30"));
    o.BtnRozdelitClick();
    // The cost share is put in directly, as if it had been entered on the row. The window knows
    // nothing of it yet, so the button is pressed again to make it read the rows and refresh its
    // labels.
    Pg(QStringLiteral("UPDATE TDOKXX SET CENA_USR_NAK_DOKXX = 7.5 WHERE ID_OBJCT_DOKXX = %1").arg(dodaci));
    o.BtnRozdelitClick();
    EXPECT_EQ(o.KLblValNaklady()->text(), QStringLiteral("7.50"));
    EXPECT_FALSE(o.BtnGenRadekNakl()->isHidden());
    // Starts at a value the editor cannot give here, so an editor that never opened is told apart
    // from one that opened with no price.
    double cena = -1;
    QString ucel;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* editor = dynamic_cast<TFormRadekDokladu*>(&okno); editor && editor->QueRadek()) {
            cena = editor->QueRadek()->Ceny().CkJednBez;
            ucel = editor->QueRadek()->GetUcelDodavky();
        }
    };
    // The editor is cancelled and the message after it answered with no. The new row was merely
    // offered with its price and purpose, so the invoice must still have its single row at the
    // end.
    runner->Odpovez(mrCancel);
    interaction->AnswerMessage(mrNo);
    o.ActGenRadekNakl();
    runner->OnZobrazeno = nullptr;
    EXPECT_DOUBLE_EQ(cena, 7.5) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ucel, QStringLiteral("NA"));
    EXPECT_EQ(PocetRadku(faktura), 1);

    // The width of the left half is the user's the next time.
    o.show();
    auto* polovina = o.findChild<QSplitter*>(QStringLiteral("SplitterStrany"));
    const QList<int> sirky = polovina->sizes();
    ASSERT_EQ(sirky.size(), 3);
    // The halves may differ by one pixel, when the width left beside the middle part is odd.
    EXPECT_LE(std::abs(sirky[0] - sirky[2]), 1);
    // The three widths add up to the same total as before. Qt spreads any difference over the
    // panes, so another total would give a left half that is not exactly 300.
    polovina->setSizes({300, sirky[1], sirky[0] + sirky[2] - 300});
    ASSERT_EQ(o.SirkaLeveho(), 300);
    // The width goes first into the form's properties and then, with the next call, into the
    // stored settings. The second call alone would store the width from before the change.
    o.UlozFormProperty();
    o.SaveIniToField();
    {
        // A new window that was given no width can have 300 only from the stored settings. The
        // block closes it again before the test goes on with the first one.
        TFormDoklZapisDavka dalsi;
        dalsi.Loaded();
        dalsi.show();
        EXPECT_EQ(dalsi.SirkaLeveho(), 300);
    }
    o.hide();

    // The notice of the target document opens the notice window.
    const int pred = int(runner->Spustena().size());
    runner->Odpovez(mrCancel);
    o.ActAvi(true);
    EXPECT_EQ(int(runner->Spustena().size()), pred + 1);
}

} // namespace
