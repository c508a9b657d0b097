// The order viewers: the rules of their dialogs and checks without a
// window, and the customer, supplier and production order viewers over the
// demonstration branch (new orders, the save's checks and what a refused
// save leaves on the server, the summary, the calculation, the follow-ups).
#include "app/contacts/FramUkolyStrom.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/orders/FmeViewObjVyrob.h"
#include "app/orders/FmeViewObjZakaz.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KProhlizecObjednavky.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "visual/controls/KEditObjekt.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/links/FramSouvisi.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <deque>
#include <memory>

namespace {

// Each item of a choice dialog is "label|code". Section -1 takes what follows the last bar, so the
// code comes out whole even if a label held a bar itself. The result keeps the dialog's order,
// which lets the tests compare both the codes and their places.
QStringList KodyVoleb(const TVolbaDialogu& volba)
{
    QStringList kody;
    for (const QString& p : volba.Polozky)
        kody << p.section(u'|', -1);
    return kody;
}

// Runs VolbaPostupu over a table of order kinds, existing rows, a product's name and a customer
// order's number. In each case listed the preselected code is also the last one offered, so the
// most specific step is the default.
TEST(KProhlizecObjednavky, TheNextStepOffersWhatTheOrderAndItsMasterAllow)
{
    using D = TDruhObjednavky;
    // One case: the four inputs, then the codes expected in order and the code preselected. Empty
    // strings mean that no product or no customer order was handed over.
    struct Pripad {
        D Druh;
        bool Radky;
        const char* Produkt;
        const char* Zakaznik;
        QStringList Kody;
        const char* Predvolba;
    };
    // "0" and "1" are in each list, "2" joins once the order has rows, "P" needs a product and "Z"
    // a customer order. The kind limits the last two: the supplier order given OZ-1 still ends at
    // {"0", "1"}, while the production order given the same adds "Z". With everything present the
    // production order offers all five and "Z" wins the preselection over "P".
    const Pripad pripady[] = {
        {D::Zakaznik, false, "", "", {"0", "1"}, "1"},
        {D::Zakaznik, true, "", "", {"0", "1", "2"}, "2"},
        // A customer order never offers a product's or an order's rows.
        {D::Zakaznik, false, "Rohlík", "OZ-1", {"0", "1"}, "1"},
        {D::Dodavatel, true, "Rohlík", "", {"0", "1", "2", "P"}, "P"},
        {D::Dodavatel, false, "", "OZ-1", {"0", "1"}, "1"},
        {D::Vyroba, false, "", "OZ-1", {"0", "1", "Z"}, "Z"},
        {D::Vyroba, true, "Rohlík", "OZ-1", {"0", "1", "2", "P", "Z"}, "Z"},
    };
    for (const Pripad& p : pripady) {
        // The names go through fromUtf8 because "Rohlík" holds a letter outside ASCII; the codes
        // are plain ASCII, so Latin-1 is enough for them below.
        const TVolbaDialogu volba =
            VolbaPostupu(p.Druh, p.Radky, QString::fromUtf8(p.Produkt), QString::fromUtf8(p.Zakaznik));
        EXPECT_EQ(KodyVoleb(volba), p.Kody) << int(p.Druh) << p.Radky << p.Produkt << p.Zakaznik;
        EXPECT_EQ(volba.Predvolba, QLatin1String(p.Predvolba)) << int(p.Druh) << p.Radky;
    }
    // The label carries the name that was passed in, between quotes, and the code stays behind the
    // bar. The product's item is the last one here because no customer order was given.
    EXPECT_EQ(VolbaPostupu(D::Dodavatel, false, QStringLiteral("Rohlík")).Polozky.last(),
              QStringLiteral("Obsah - nový řádek produktem \"Rohlík\"|P"));
    EXPECT_EQ(VolbaPostupu(D::Vyroba, false, {}, QStringLiteral("OZ-7")).Polozky.last(),
              QStringLiteral("Obsah - vytvořit řádky podle obj.od.zák. OZ-7|Z"));
}

// The second argument says whether the rows carry differing purposes. If they all have the old
// one, "change all rows" and "change the rows that had the old purpose" would do the same, so "P"
// is left out and two items remain. The order V, P, Z matters to callers that answer by index.
TEST(KProhlizecObjednavky, ThePurposeChangeOffersTheOldPurposeOnlyForMixedRows)
{
    const TVolbaDialogu vsechnyStare = VolbaZmenyUcelu(QStringLiteral("Expedice"), false);
    // "Z" leaves the rows alone and is the default, so confirming the dialog without a choice
    // changes no row.
    EXPECT_EQ(KodyVoleb(vsechnyStare), (QStringList{"V", "Z"}));
    EXPECT_EQ(vsechnyStare.Predvolba, QStringLiteral("Z"));
    const TVolbaDialogu smisene = VolbaZmenyUcelu(QStringLiteral("Expedice"), true);
    EXPECT_EQ(KodyVoleb(smisene), (QStringList{"V", "P", "Z"}));
    EXPECT_EQ(smisene.Polozky.at(1), QStringLiteral("Nastavit nový účel těm řádkům DL, kde bylo dosud \"Expedice\"|P"));
}

// Covers the decision between an order's seller and the salesman kept at the customer's contact,
// then the wording of the questions it leads to. An empty identifier stands for nobody.
TEST(KProhlizecObjednavky, TheSellerAgainstTheSalesmanOfTheCustomer)
{
    using K = TKontrolaProdejce;
    struct Pripad {
        const char* Prodejce;
        const char* Obchodnik;
        bool Akter;
        K Vysledek;
    };
    // Read as seller, salesman, flag. No seller but a salesman 7 offers the salesman; 5 against 7
    // is a conflict; 7 against 7 passes. With seller 5 and no salesman the flag decides: true
    // offers to store the seller at the contact, false lets the save pass. With both empty the
    // flag changes nothing and the seller is simply missing.
    const Pripad pripady[] = {{"", "", true, K::Chybi},          {"", "", false, K::Chybi},
                              {"", "7", true, K::NabidnoutObchodnika}, {"5", "7", true, K::Rozpor},
                              {"7", "7", true, K::Projde},        {"5", "", true, K::NabidnoutUlozeni},
                              {"5", "", false, K::Projde}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(KontrolaProdejce(QLatin1String(p.Prodejce), QLatin1String(p.Obchodnik), p.Akter), p.Vysledek)
            << p.Prodejce << "/" << p.Obchodnik << "/" << p.Akter;
    // The conflict's text names the seller first and the salesman second, so swapping the two
    // arguments would still give a readable but wrong question. The whole text is compared, line
    // breaks included; the contact's name is not used in it and is left empty.
    EXPECT_EQ(TextKontrolyProdejce(K::Rozpor, QStringLiteral("Novák"), QStringLiteral("Svoboda"), {}),
              QStringLiteral("ROZPOR mezi prodejcem u objednávky a obchodníkem u kontaktu.\r\nProdejcem u objednávky je "
                             "Novák,\r\nobchodníkem u kontaktu je Svoboda.\r\n\r\nJe to v pořádku a má se objednávka "
                             "uložit ?"));
    // For the offer to store the seller the roles change: the contact's name is the one that
    // closes the question and the salesman is empty, since there is none yet.
    EXPECT_TRUE(TextKontrolyProdejce(K::NabidnoutUlozeni, QStringLiteral("Novák"), {}, QStringLiteral("Pekárna"))
                    .endsWith(QStringLiteral("ke kontaktu Pekárna ?")));
}

// Two settings read from stored text. Each pairs what may be stored with what the code must make
// of it, including lower case, empty and unknown values.
TEST(KProhlizecObjednavky, PriceRewriteModesAndTheMarginResetPreselection)
{
    // An empty setting means 'V', the same as "V" or "v", whereas an unknown value such as "X"
    // falls to 'N'. Empty and unknown therefore must not be merged into one default.
    const std::pair<const char*, char> rezimy[] = {{"A", 'A'}, {"always", 'A'}, {"V", 'V'}, {"", 'V'},
                                                   {"N", 'N'}, {"X", 'N'},      {"v", 'V'}};
    for (const auto& [nastaveni, rezim] : rezimy)
        EXPECT_EQ(RezimPrepisuCen(QLatin1String(nastaveni)), QLatin1Char(rezim)) << nastaveni;
    // Only "P", in either case, preselects P. Here the unknown "X" and the empty value share one
    // default, K, unlike the price rewrite above.
    const std::pair<const char*, const char*> metody[] = {{"P", "P"}, {"p", "P"}, {"K", "K"}, {"X", "K"}, {"", "K"}};
    for (const auto& [ulozena, predvolba] : metody)
        EXPECT_EQ(VolbaResetuMarze(QLatin1String(ulozena)).Predvolba, QLatin1String(predvolba)) << ulozena;
    // The dialog lists K, P and N in this order whatever was stored; index 0 is therefore K.
    EXPECT_EQ(KodyVoleb(VolbaResetuMarze({})), (QStringList{"K", "P", "N"}));
}

// Compares two steps that adjust an order's creation, start and end: the ticking of acceptance and
// the check made at saving. A date of 0 stands for an empty one.
TEST(KProhlizecObjednavky, AcceptanceAndSaveDates)
{
    // TDateTime counts in days, so + 0.5 makes it noon and the steps of 1 below give the same hour
    // a day earlier and later. The fixed "now" is handed to the functions, which keeps the results
    // independent of the day the test runs.
    const TDateTime ted = EncodeDate(2026, 12, 30) + 0.5;
    const TDateTime vcera = ted - 1;
    const TDateTime zitra = ted + 1;
    struct Pripad {
        bool Prijata;
        TDatumyObjednavky Pred;
        TDatumyObjednavky Prijeti; // after ticking
        TDatumyObjednavky Ulozeni; // after the save's check
    };
    // The two results differ in the end date. From {0, 0, 0} acceptance gives {now, now, now}, but
    // the save's check gives {now, now, 0}: it fills the creation and the start and leaves a
    // missing end missing. An end that is present but lies before the creation is raised by both,
    // except that an unticked order is left alone by the acceptance step.
    const Pripad pripady[] = {
        // Unticking moves nothing; the save still keeps the start on the creation.
        {false, {vcera, 0, zitra}, {vcera, 0, zitra}, {vcera, vcera, zitra}},
        {true, {0, 0, 0}, {ted, ted, ted}, {ted, ted, 0}},
        // An end before the creation is raised to it.
        {true, {ted, 0, vcera}, {ted, ted, ted}, {ted, ted, ted}},
        // A missing end becomes the later of now and the creation.
        {true, {zitra, 0, 0}, {zitra, zitra, zitra}, {zitra, zitra, 0}},
        {true, {vcera, 0, 0}, {vcera, vcera, ted}, {vcera, vcera, 0}},
        {false, {ted, 0, vcera}, {ted, 0, vcera}, {ted, ted, ted}},
    };
    for (const Pripad& p : pripady) {
        // Both functions start from the same p.Pred; the save's check is not fed the result of the
        // acceptance. The columns Prijeti and Ulozeni are thus two separate outcomes of one input,
        // not a sequence.
        const TDatumyObjednavky prijeti = DatumyPrijeti(p.Prijata, p.Pred, ted);
        // Packing the three dates in a tuple compares them in one expectation; the input is
        // printed to tell which row of the table failed.
        EXPECT_EQ(std::tuple(prijeti.Vznik, prijeti.Start, prijeti.Konec),
                  std::tuple(p.Prijeti.Vznik, p.Prijeti.Start, p.Prijeti.Konec))
            << p.Prijata << " " << p.Pred.Vznik << " " << p.Pred.Konec;
        const TDatumyObjednavky ulozeni = KontrolaDatumu(p.Prijata, p.Pred, ted);
        EXPECT_EQ(std::tuple(ulozeni.Vznik, ulozeni.Start, ulozeni.Konec),
                  std::tuple(p.Ulozeni.Vznik, p.Ulozeni.Start, p.Ulozeni.Konec))
            << p.Prijata << " " << p.Pred.Vznik << " " << p.Pred.Konec;
    }
    // The default end is the last minute of the next day: 30 December 18:00 gives 31 December plus
    // 1439 of the day's 1440 minutes, that is 23:59. The hour of the input is dropped. The sum is
    // a fraction in floating point, hence the comparison that tolerates rounding.
    EXPECT_DOUBLE_EQ(VychoziKonec(EncodeDate(2026, 12, 30) + 0.75), EncodeDate(2026, 12, 31) + 1439.0 / 1440.0);
}

// The statements are compared as whole texts, so a changed blank or a reordered column fails here
// even if the query would return the same. The second half checks the arithmetic of profit and
// costs.
TEST(KProhlizecObjednavky, TheSummaryStatementsAndTheProfitPercentage)
{
    // The factor is 100 plus the rate, written with two decimals and a decimal point: 21 gives
    // 121.00 and 10.5 gives 110.50. It goes straight into SQL text, where a decimal comma would be
    // read as a separator.
    EXPECT_EQ(NasobitelDph(Currency::FromInteger(21)), QStringLiteral("( 121.00 / 100)"));
    EXPECT_EQ(NasobitelDph(Currency::FromDouble(10.5)), QStringLiteral("( 110.50 / 100)"));
    // Asks for the confirmed rows of a customer order. The two rates become factors for the
    // product modes 'Z' and 'S', and any other mode counts with 1. The product table is joined
    // only to learn that mode. The identifier "12" does not appear in the text, where the :<Id
    // parameter stands for it.
    const TKDotaz zakaznik = DotazSouhrnuPolozek(TDruhObjednavky::Zakaznik, true, QStringLiteral("12"),
                                                 Currency::FromInteger(21), Currency::FromInteger(12));
    EXPECT_EQ(zakaznik.Sql,
              QStringLiteral("SELECT coalesce(SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV), 0) AS Cena_obj_bez, coalesce(SUM("
                             "CENA_OBJED_DOKOV * MNOZ_DL_DOKOV * CASE ZPUS_ZDAN_PRODU WHEN 'Z' THEN ( 121.00 / 100) WHEN "
                             "'S' THEN ( 112.00 / 100) ELSE 1 END), 0) AS Cena_obj_vcet, COUNT(*) AS Pocet from TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV LEFT JOIN "
                             "TPRODU on ID_PRODU = ID_PRODU_DOKOV where ID_OBJED_DOKOV = :<Id and "
                             "DAT_POTVR_DOD_DOKOV<>null and STAV_OBJED_DOKOV < 'X'"));
    // The production order counts rows in every state.
    EXPECT_EQ(DotazSouhrnuPolozek(TDruhObjednavky::Vyroba, false, QStringLiteral("12"), {}, {}).Sql,
              QStringLiteral("SELECT coalesce(SUM(CENA_OBJED_DOKOV * MNOZ_DL_DOKOV), 0) AS Cena_obj_bez, 0 AS Cena_obj_vcet, "
                             "COUNT(*) AS Pocet from TDOKOV index "
                             "IDX_ID_OBJED_STAV_UCEL_DOKOV where ID_OBJED_DOKOV = :<Id and DAT_POTVR_DOD_DOKOV=null"));
    // A zero base cannot be divided by, so the text says that the figure cannot be computed
    // instead of showing a number.
    EXPECT_EQ(TextProcentaZisku(Currency::FromInteger(50), Currency()), QStringLiteral("nelze vyčíslit"));
    // The first amount is the profit and the second the base it is measured against: 50 of 200 is
    // 25 percent.
    EXPECT_EQ(TextProcentaZisku(Currency::FromInteger(50), Currency::FromInteger(200)),
              FormatFloat(QStringLiteral("#,##0.00"), 25.0));
    // The values are positional: planned costs 100, planned revenue 150, 20 and 5 as further
    // costs, then actual costs 90 and actual revenue 140. All six differ, so a mixed-up member
    // changes some result below.
    const TKalkulaceObjednavky k{Currency::FromInteger(100), Currency::FromInteger(150), Currency::FromInteger(20),
                                 Currency::FromInteger(5), Currency::FromInteger(90), Currency::FromInteger(140)};
    // The plan adds only the 20: 100 + 20 = 120, which leaves 150 - 120 = 30.
    EXPECT_EQ(k.NaklCelkem(), Currency::FromInteger(120));
    EXPECT_EQ(k.Zisk(), Currency::FromInteger(30));
    // The actual side adds both further costs: 90 + 20 + 5 = 115, which leaves 140 - 115 = 25.
    EXPECT_EQ(k.SkutNaklCelkem(), Currency::FromInteger(115));
    EXPECT_EQ(k.SkutZisk(), Currency::FromInteger(25));
}

// Prepares orders directly in the database, opens them in a viewer and scripts the answers to the
// dialogs a save brings up. Tests read results back through SQL, so they see what reached the
// server and not what the viewer merely shows.
class FmeViewObjZakazTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        // The base comes first, then the order viewers are registered on top of what it has
        // prepared; opening an order by its class relies on that registration.
        NovyObjektTest::SetUp();
        RegistrujObjednavky();
    }
    void TearDown() override
    {
        // The callback goes first because it captures the fixture, or a test's own locals, by
        // reference. A dialog shown while the viewers close would otherwise still run it. The
        // viewers are closed before the base takes its surroundings down.
        runner->OnZobrazeno = nullptr;
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    // An order of the class with its rows: (name, price, product's VAT
    // mode, confirmed, state), each of quantity 2 and purpose EF.
    struct TRadek {
        // Put between quotes in the SQL text without escaping, so a name must hold neither an
        // apostrophe nor a percent sign followed by a digit, which a later arg() would replace.
        const char* Nazev;
        int Cena;
        // Not written to the row itself: it selects which product the row refers to, by the
        // product's own VAT mode.
        const char* Dph;
        bool Potvrzen;
        // One letter written to the row as it stands; the summary's statement for customer orders
        // counts the states below 'X'.
        const char* Stav;
    };
    static QString Objednavka(const QString& kod, const std::vector<TRadek>& radky = {})
    {
        // Returns the new order's identifier as text, ready for arg() and for the comparison with
        // fields. The header's purpose is set to EF to match the rows, so a later change of the
        // purpose starts from rows that all carry the old one.
        const QString id = NovyObjekt(kod, QStringLiteral("Objednávka prohlížeče"));
        Pg(QStringLiteral("UPDATE TSMLOU SET UCEL_DODAV_SMLOU = 'EF' WHERE ID_SMLOU = %1").arg(id));
        int poradi = 0;
        // Each arg() fills the lowest number still open, whatever its place in the text, so the
        // calls must keep the order of %1 to %7. The doubled percent sign in LIKE stays doubled,
        // as arg() does not treat it as an escape, and matches the same as a single one. Min()
        // without grouping yields one row even when no product has the mode; the order's row is
        // then inserted with no product.
        for (const TRadek& r : radky)
            Pg(QStringLiteral("WITH p AS (SELECT min(ID_PRODU) AS id FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU "
                              "WHERE TRIDA_OBJCT LIKE 'OBPDSK%%' AND coalesce(ZPUS_ZDAN_PRODU, '-') = '%5') "
                              "INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, "
                              "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, "
                              "DAT_POTVR_DOD_DOKOV) SELECT %1, p.id, '%2', %3, 2, %4, '%6', 'EF', %7 FROM p")
                   .arg(id, QString::fromUtf8(r.Nazev))
                   .arg(++poradi)
                   .arg(r.Cena)
                   .arg(QLatin1String(r.Dph), QLatin1String(r.Stav),
                        r.Potvrzen ? QStringLiteral("current_date") : QStringLiteral("NULL")));
        return id;
    }

    // The viewer of an existing order, shown and loaded.
    TFmViewObjZakaz* Otevri(const QString& id, quint8 rezim = kzp_Zobrazit)
    {
        // Opens through the same request and factory as the application, with the order named by
        // its identifier. Returns null when no viewer was made, when it is of another class, or
        // when it vanished while loading.
        TKZadostOprohlizec zadost;
        // The request is given the address of this local, which therefore has to live until the
        // viewer has been created.
        const TKDatObjekt objekt = Objekt(id);
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(rezim);
        IViewObjct* okno = CreateProhlizec(nullptr, zadost);
        if (!okno)
            return nullptr;
        okno->ShowProhlizec(false);
        // A guarded pointer, because the window may be destroyed while the events are processed in
        // the wait; it then reads as null, which ends the wait and is returned to the test.
        QPointer<TFmViewObjZakaz> prohlizec = dynamic_cast<TFmViewObjZakaz*>(okno);
        // For editing an active dataset is not enough, as it can be active while still browsing;
        // the wait goes on until dsEdit. Its outcome is not returned, so a test that needs the
        // edit state checks it after the call.
        test::WaitUntil([&] {
            return !prohlizec || (prohlizec->QueObjekt()->Active() &&
                                  (rezim != kzp_Editovat || prohlizec->QueObjekt()->State() == TDataSetState::dsEdit));
        });
        return prohlizec;
    }

    // The next radio dialogs answered in order by the item's index (-1:
    // cancelled); each shown dialog's title and items are kept.
    void Zvol(const std::vector<int>& indexy)
    {
        // Starts a new script: the titles kept so far are dropped and the callback is replaced.
        // Call it right before the action that shows the dialogs, with one index for each dialog
        // expected.
        volby.clear();
        // The callback outlives this call and keeps taking from the list, so the list is shared
        // with it instead of being a local captured by reference.
        auto zbyva = std::make_shared<std::deque<int>>(indexy.begin(), indexy.end());
        runner->OnZobrazeno = [this, zbyva](QDialog& okno) {
            auto* form = dynamic_cast<TRadioButtonForm*>(&okno);
            // Dialogs of another kind pass by without using up an index. Once the list is empty
            // the callback does nothing more.
            if (!form || zbyva->empty())
                return;
            // Kept as "title:item;item", taken before the choice is made, so a test can check the
            // offer with a single string.
            volby << okno.windowTitle() + u':' + form->RadioGroup()->Items().join(u';');
            const int index = zbyva->front();
            zbyva->pop_front();
            // With -1 the selection is left as the dialog preselected it, which is how a test can
            // still read the default after a cancel.
            if (index >= 0)
                form->RadioGroup()->SetItemIndex(index);
        };
        // The choice above only moves the radio button; the dialog's closing result is queued
        // here, in the same order as the indexes.
        for (const int index : indexy)
            runner->Odpovez(index < 0 ? mrCancel : mrOk);
    }

    // Deletes before inserting so that a section and variable have a single row, whether or not
    // the demonstration data already set them. Both statements travel in one text, and arg()
    // replaces each repeated place such as %1 at once.
    static void Nastav(const char* sekce, const char* promenna, const char* hodnota)
    {
        Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = '%1' AND PROMENNA_GLINF = '%2'; "
                          "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('%1', '%2', '%3')")
               .arg(QLatin1String(sekce), QLatin1String(promenna), QLatin1String(hodnota)));
    }

    // What the dialogs offered since the last Zvol, filled by its callback.
    QStringList volby;
};

// Follows a new customer order from its preset fields through the first save to the question that
// comes after it.
TEST_F(FmeViewObjZakazTest, ANewCustomerOrderGetsItsDefaultsAndOffersTheNextStep)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The viewer is held by a guarded pointer and then cast to the order's class; a null or
    // foreign window gives null, which the assertion below reports along with the messages
    // collected so far.
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBDMSMBZ"));
    auto* prohlizec = qobject_cast<TFmViewObjZakaz*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    TKWQueryTridaDodavka* q = prohlizec->QueObjednavka();
    EXPECT_EQ(q->FieldByName(QStringLiteral("UCEL_DODAV_SMLOU"))->AsString().trimmed(), QStringLiteral("PR"));
    // The kind and the payment form the code lists start with.
    EXPECT_EQ(q->FieldByName(QStringLiteral("DRUH_SMLBZ"))->AsString(), QStringLiteral("B"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("FORMA_UHR_SMLOU"))->AsString(), QStringLiteral("BP"));
    // Tomorrow at 23:59, the same rule that VychoziKonec follows in the test without a window.
    EXPECT_EQ(q->FieldByName(QStringLiteral("DAT_END_SMLOU"))->AsDateTime(),
              QDateTime(QDate::currentDate().addDays(1), QTime(23, 59)));
    EXPECT_FALSE(prohlizec->ChBoxPrijata()->isEnabled()) << "a new order is accepted after its first save";

    // Without rows: no price-list question, two items and "1" preselected.
    Zvol({-1});
    // The order is stored before the next step is asked. Cancelling that dialog therefore only
    // means that no content is entered: the identifier is still returned and the header rows are
    // found on the server below.
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Nová objednávka rohlíků"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(volby, QStringList{QStringLiteral("Volba postupu:Nevstupovat do zadávání obsahu;Obsah - nový řádek "
                                                "volbou produktu")});
    ASSERT_TRUE(prohlizec->DialogPostupu());
    // The cancelled dialog remains available and still shows its default, as the scripted -1 moved
    // nothing.
    EXPECT_EQ(prohlizec->DialogPostupu()->SelectedItem(), QStringLiteral("1"));
    EXPECT_TRUE(Zpravy().filter(QStringLiteral("přepis cen")).isEmpty());
    // One text checks two tables: the purpose in the common header and the count of 1 in the
    // customer order's own table, which share the identifier.
    EXPECT_EQ(Hodnota("SELECT UCEL_DODAV_SMLOU || ' ' || (SELECT count(*) FROM TSMLBZ WHERE ID_SMLBZ = $1) FROM TSMLOU "
                      "WHERE ID_SMLOU = $1",
                      {id.toLongLong()}),
              QStringLiteral("PR 1"));
    EXPECT_EQ(prohlizec->LbPocet()->text(), QStringLiteral("0"));
}

// The save writes a header, rows and related data, and the seller check may refuse it after the
// user has already agreed to change the rows. The test makes sure that the agreement alone changes
// nothing on the server and that the edit can be finished afterwards.
TEST_F(FmeViewObjZakazTest, ARefusedSaveLeavesHeaderAndRowsOnTheServerAndKeepsWhatWasTyped)
{
    Nastav("OBDO", "PRODEJ_NUTNY_PRODEJCE", "TRUE");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {{"Chléb", 30, "Z", false, "N"}, {"Rohlík", 3, "Z", false, "N"}});
    const QString prodejce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    // Without a partner there is no customer's salesman to offer, so clearing the seller later
    // leads to the plain refusal and not to a question.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_PRODEJCE_SMLOU = %1, ID_SML_PARTNER_SMLOU = NULL WHERE ID_SMLOU = %2")
           .arg(prodejce, id));
    TFmViewObjZakaz* prohlizec = Otevri(id, kzp_Editovat);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    TKWQueryTridaDodavka* q = prohlizec->QueObjednavka();
    // Three edits at once: the name shows whether the header was written, the purpose brings up
    // the question about the rows, and the missing seller causes the refusal.
    q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Přejmenovaná objednávka"));
    q->FieldByName(QStringLiteral("UCEL_DODAV_SMLOU"))->SetAsString(QStringLiteral("PR"));
    q->FieldByName(QStringLiteral("ID_PRODEJCE_SMLOU"))->Clear();
    // All rows carry the old purpose: V and Z only; V is chosen, then the
    // seller check refuses the save (no seller and no customer's salesman).
    Zvol({0});
    // Drops the messages of the opening, so those checked below come from the save.
    VymazZpravy();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    ASSERT_EQ(volby.size(), 1);
    EXPECT_TRUE(volby.at(0).startsWith(QStringLiteral("Změna účelu dodávky:Nastavit nový účel u všech řádků DL;"
                                                      "Ponechat")))
        << volby.at(0).toStdString();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není určen prodejce, nelze uložit data.")))
        << Zpravy().join(u'\n').toStdString();
    // Name, header purpose and the rows' purposes in their order, joined in one text and read from
    // the server each time it is called. Before and after can thus be compared with one string
    // each.
    const auto naServeru = [&] {
        return Hodnota("SELECT o.NAZEV_OBJCT || '/' || s.UCEL_DODAV_SMLOU || '/' || (SELECT string_agg("
                       "UCEL_DODAVKY_DOKOV, ',' ORDER BY PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = o.ID_OBJCT) "
                       "FROM TOBJCT o JOIN TSMLOU s ON s.ID_SMLOU = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
                       {id.toLongLong()});
    };
    // Everything is as Objednavka wrote it, while the next line shows that the typed name is still
    // in the open dataset.
    EXPECT_EQ(naServeru(), QStringLiteral("Objednávka prohlížeče/EF/EF,EF"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Přejmenovaná objednávka"));

    // With the seller back the same save goes through, the rows' purpose with it.
    q->FieldByName(QStringLiteral("ID_PRODEJCE_SMLOU"))->SetAsString(prodejce);
    // The changed purpose is still unsaved, so the question about the rows comes again and needs a
    // new answer.
    Zvol({0});
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(naServeru(), QStringLiteral("Přejmenovaná objednávka/PR/PR,PR"));
}

// The contact has no salesman and the order has a seller, which is the case where the save offers
// to store the seller at the contact. Both answers must let the order itself be saved.
TEST_F(FmeViewObjZakazTest, ASellerWithoutTheCustomersSalesmanBecomesItOnlyAfterYes)
{
    Nastav("OBDO", "PRODEJ_NUTNY_PRODEJCE", "TRUE");
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez obchodníka s.r.o."));
    const QString prodejce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    const auto obchodnik = [&] {
        return Hodnota("SELECT coalesce(ID_OBCHODNIK_SUBJC::text, '-') FROM TSUBJC WHERE ID_SUBJC = $1",
                       {kontakt.toLongLong()});
    };
    // No has to come first. Yes writes the seller to the contact, after which the seller and the
    // salesman agree and the question would have no reason to appear in a second round.
    for (const qint16 odpoved : {qint16(mrNo), qint16(mrYes)}) {
        QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBDMSMBZ"));
        auto* prohlizec = qobject_cast<TFmViewObjZakaz*>(novy.data());
        ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        prohlizec->QueObjednavka()->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->SetAsString(kontakt);
        prohlizec->QueObjednavka()->FieldByName(QStringLiteral("ID_PRODEJCE_SMLOU"))->SetAsString(prodejce);
        VymazZpravy();
        dialog->Odpovedi = {odpoved};
        // Cancels the question about the next step, which follows the first save of each new
        // order.
        Zvol({-1});
        ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka s prodejcem")).isEmpty())
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Zpravy().filter(QStringLiteral("NA TRVALO")).size(), 1) << Zpravy().join(u'\n').toStdString();
        // Either way the order keeps its seller; the contact only after Yes.
        EXPECT_EQ(obchodnik(), odpoved == mrYes ? prodejce : QStringLiteral("-"));
        prohlizec->close();
    }
}

// The persons acting for the customer are kept with the link between the customer and the order,
// not in the order's header. The test prepares one of them, adds the other in the viewer and
// expects both in the link's row.
TEST_F(FmeViewObjZakazTest, ThePartysPersonsAreShownAndStoredWithTheSave)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel s lidmi s.r.o."));
    const QString reditel = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Ředitel Karel"));
    const QString nakupci = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Nákupčí Jana"));
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"));
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1 WHERE ID_SMLOU = %2").arg(firma, id));
    // Vazba returns the link's identifier, which is also the key of the row that holds the
    // persons.
    const QString vazba = Vazba(165, firma, id);
    // The row for the link may or may not exist already, so the statement inserts it or else
    // updates it.
    Pg(QStringLiteral("INSERT INTO TVAASM (ID_VAASM, ID_STAT_ZAST_VAASM) VALUES (%1, %2) ON CONFLICT (ID_VAASM) DO "
                      "UPDATE SET ID_STAT_ZAST_VAASM = %2")
           .arg(vazba, reditel));
    TFmViewObjZakaz* prohlizec = Otevri(id, kzp_Editovat);
    ASSERT_TRUE(prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsEdit);
    EXPECT_EQ(prohlizec->EdStatZast()->IdObjektu(), reditel);
    EXPECT_TRUE(prohlizec->EdKontakt()->IdObjektu().isEmpty());
    // The customer's address box over the order's field.
    const auto* zakaznik = prohlizec->findChild<TKBoxAdresa*>(QStringLiteral("KBoxAdrZakaznik"));
    ASSERT_TRUE(zakaznik);
    EXPECT_EQ(zakaznik->EditObjekt()->IdObjektu(), firma);
    EXPECT_EQ(zakaznik->title(), "Zákazník");
    // The purchaser is set from code and the change handler is then called directly, in place of a
    // user's choice in the box. The handler takes no argument, and the same one serves this box
    // although its name speaks of the other.
    prohlizec->EdKontakt()->SetIdObjektu(nakupci);
    prohlizec->KEdStatZastChange();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    // The director, who was not touched, must survive next to the newly stored purchaser: the save
    // may not write one person over the other.
    EXPECT_EQ(Hodnota("SELECT ID_STAT_ZAST_VAASM || ' ' || ID_STYC_DUST_VAASM FROM TVAASM WHERE ID_VAASM = $1",
                      {vazba.toLongLong()}),
              reditel + u' ' + nakupci);
}

// Acceptance is what brings up the margin question, and a No has to refuse the whole save, not
// just the acceptance.
TEST_F(FmeViewObjZakazTest, AcceptingAnOrderBelowItsMarginsIsAskedAndRefusedUnlessYes)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Nastav("OBPD", "MIN_MARZE_OBJEDNAVKY", "50");
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {{"Levný chléb", 10, "Z", false, "N"}});
    // A price of 10 against an expected purchase cost of 9 leaves 1, which is 10 percent of the
    // price and well below the 50 set above. Measured against the cost it would be 11.11, so the
    // message checked below also fixes which base is used.
    Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 9 WHERE ID_PRODU IN (SELECT ID_PRODU_DOKOV FROM TDOKOV "
                      "WHERE ID_OBJED_DOKOV = %1)")
           .arg(id));
    TFmViewObjZakaz* prohlizec = Otevri(id, kzp_Editovat);
    ASSERT_TRUE(prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsEdit);
    const auto prijata = [&] {
        return Hodnota("SELECT (START_SMLOU IS NOT NULL)::text FROM TSMLOU WHERE ID_SMLOU = $1", {id.toLongLong()});
    };
    // The same viewer serves both rounds, so No must come first: it leaves the order in editing,
    // from where the second round can go on. After Yes the order is saved and the dataset only
    // browses.
    for (const qint16 odpoved : {qint16(mrNo), qint16(mrYes)}) {
        // A click toggles, so the box has to be unticked here in each round; the assertion after
        // it guards that.
        prohlizec->ChBoxPrijata()->click();
        ASSERT_TRUE(prohlizec->ChBoxPrijata()->isChecked());
        VymazZpravy();
        dialog->Odpovedi = {odpoved};
        prohlizec->Akce().ActSaveObjekt->trigger();
        const QStringList varovani = Zpravy().filter(QStringLiteral("POZOR ! Některé marže"));
        ASSERT_EQ(varovani.size(), 1) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(varovani.at(0).contains(QStringLiteral("Levný chléb: Marže 10,00 % (nejméně 50 %)"))) << varovani.at(0).toStdString();
        if (odpoved == mrNo) {
            EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
            EXPECT_EQ(prijata(), QStringLiteral("false"));
            prohlizec->ChBoxPrijata()->click(); // back to not accepted for the second round
        } else {
            EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
            EXPECT_EQ(prijata(), QStringLiteral("true"));
        }
    }
}

TEST_F(FmeViewObjZakazTest, TheSummarySplitsConfirmedRowsAndAddsVatByTheProductsRate)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // Spreads the three VAT modes over the products: the first by identifier gets Z, the second S
    // and the rest N. It has to run before Objednavka, which looks for a product of each mode. At
    // least three products of the class are needed for all the rows below to find one.
    Pg(QStringLiteral("UPDATE TPRODU SET ZPUS_ZDAN_PRODU = x.z FROM (SELECT ID_PRODU AS id, CASE row_number() OVER "
                      "(ORDER BY ID_PRODU) WHEN 1 THEN 'Z' WHEN 2 THEN 'S' ELSE 'N' END AS z FROM TPRODU JOIN TOBJCT "
                      "ON ID_OBJCT = ID_PRODU WHERE TRIDA_OBJCT LIKE 'OBPDSK%') x WHERE ID_PRODU = x.id"));
    // With a quantity of 2 the confirmed row makes 200, and the two unconfirmed ones 100 + 20 =
    // 120, whatever their state N or O. The row in state X would add 2000 and must appear nowhere.
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {{"Základní", 100, "Z", true, "N"},
                                                               {"Snížená", 50, "S", false, "O"},
                                                               {"Bez DPH", 10, "N", false, "N"},
                                                               {"Zrušená", 1000, "Z", false, "X"}});
    TFmViewObjZakaz* prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec);
    // The rates come from the current VAT period and not from constants, so the expected total
    // follows whatever the demonstration data hold.
    const TKDphObdobi* dph = dynamic_cast<TKGlobInfo*>(DejGlobInfo())->DphObdobiAktualni;
    ASSERT_TRUE(dph);
    const auto castka = [](double c) { return FormatCurr(QStringLiteral("#,##0.00"), Currency::FromDouble(c)); };
    const double zakl = dph->ZaklSazba.ToDouble();
    const double sniz = dph->SnizSazba.ToDouble();
    EXPECT_EQ(prohlizec->LbPotvrzene()->text(), QStringLiteral("1   ") + castka(200)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->LbNepotvrzene()->text(), QStringLiteral("2   ") + castka(120));
    EXPECT_EQ(prohlizec->LbPocet()->text(), QStringLiteral("3")) << "a cancelled row is not counted";
    EXPECT_EQ(prohlizec->LbCelkemBez()->text(), castka(320));
    // Each group is taxed by its own rate and the last 20 by none. With rates of 21 and 12, for
    // example, it would be 242 + 112 + 20 = 374.
    EXPECT_EQ(prohlizec->LbCelkemVcet()->text(), castka(200 * (100 + zakl) / 100 + 100 * (100 + sniz) / 100 + 20));
    EXPECT_EQ(prohlizec->TitulekPrijemce(), QStringLiteral("Příjemce"));
}

// A new customer may mean other prices for the rows. An accepted order is binding, so the viewer
// only tells that it cannot recalculate; one not accepted asks whether to. Both messages begin
// alike and are told apart by their ending.
TEST_F(FmeViewObjZakazTest, ChangingTheCustomerOfAnOrderWithRowsInformsOrAsksByAcceptance)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString jiny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiný odběratel s.r.o."));
    struct Pripad {
        bool Prijata;
        const char* Text;
    };
    const Pripad pripady[] = {{true, "Objednávka je ale závazná a proto přepočítat nelze."},
                              {false, "Opravdu přepočet provést?"}};
    for (const Pripad& p : pripady) {
        const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {{"Chléb", 30, "Z", false, "N"}});
        // A filled start date is what makes an order accepted; it is written directly, so the
        // viewer opens it as accepted already.
        if (p.Prijata)
            Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
        TFmViewObjZakaz* prohlizec = Otevri(id, kzp_Editovat);
        ASSERT_TRUE(prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsEdit);
        prohlizec->QueObjednavka()->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->SetAsString(jiny);
        VymazZpravy();
        dialog->Odpovedi = {mrNo};
        prohlizec->Akce().ActSaveObjekt->trigger();
        // Declining the recalculation does not refuse the save: the new customer is stored in both
        // cases.
        EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
        const QStringList zpravy = Zpravy().filter(QStringLiteral("Při změně odběratele"));
        ASSERT_EQ(zpravy.size(), 1) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(zpravy.at(0).endsWith(QString::fromUtf8(p.Text))) << zpravy.at(0).toStdString();
        prohlizec->close();
    }
}

TEST_F(FmeViewObjZakazTest, TheCalculationTellsWhatCannotBeComputed)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"));
    TFmViewObjZakaz* prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec);
    // Calls the page's refresh directly, without switching to the page. The order has no rows and
    // so no costs, which leaves the percentage without a base.
    prohlizec->KTabShKalkulaceRefreshObsahu();
    EXPECT_EQ(prohlizec->EdZiskProcKalk()->text(), QStringLiteral("nelze vyčíslit"));
    EXPECT_EQ(prohlizec->LbKalk(4)->text(), QStringLiteral("nelze vyčíslit"));

    // With planned rows and an overhead the profit is counted.
    Pg(QStringLiteral("UPDATE TSMLBZ SET KALK_NAKL_REZIE_SMLBZ = 20 WHERE ID_SMLBZ = %1").arg(id));
    // Two pieces at a cost of 40 and a revenue of 75 make 80 and 150. The overhead of 20 raises
    // the costs to 100, so the profit is 50, and 50 percent of the costs; measured against the
    // revenue it would be 33.33.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, KALK_NAKLAD_DOKOV, "
                      "KALK_VYNOS_DOKOV) SELECT %1, 'Práce', 2, 40, 75")
           .arg(id));
    // The figures were written past the viewer. The order's dataset is reread first, then the data
    // that depend on it, and only then can the page count from them.
    prohlizec->QueObjekt()->Refresh();
    prohlizec->NactiDataPoZmeneObjektu();
    prohlizec->KTabShKalkulaceRefreshObsahu();
    EXPECT_EQ(prohlizec->EdVynosKalk()->text(), FormatCurr(QStringLiteral("#,##0.00"), Currency::FromInteger(150)));
    EXPECT_EQ(prohlizec->EdZiskKalk()->text(), FormatCurr(QStringLiteral("#,##0.00"), Currency::FromInteger(50)));
    EXPECT_EQ(prohlizec->EdZiskProcKalk()->text(), FormatFloat(QStringLiteral("#,##0.00"), 50.0));

    // The margin reset to a revenue of 200, the same markup on every row.
    prohlizec->KActQueEditObjektExecute();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    // Answers the coming dialog with its first item; for the margin reset that is K.
    Zvol({0});
    // Revenue has to grow from 150 to 200, so the row's unit revenue goes from 75 to 75 * 200 /
    // 150 = 100, and two pieces make the 200. The total shown is checked without another refresh
    // by the test.
    prohlizec->ResetMarze(QLatin1Char('V'), QStringLiteral("200"));
    EXPECT_EQ(Hodnota("SELECT KALK_VYNOS_DOKOV::numeric(18, 2)::text FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id.toLongLong()}),
              QStringLiteral("100.00"));
    EXPECT_EQ(prohlizec->EdVynosKalk()->text(), FormatCurr(QStringLiteral("#,##0.00"), Currency::FromInteger(200)));
}

// The three kinds share much of one viewer, and the test holds on to their differences: the
// presets, the pages present, the partner of a production order and what its master offers. The
// seller is made compulsory first, so that the supplier order's save without one proves that the
// check does not apply to it.
TEST_F(FmeViewObjZakazTest, SupplierAndProductionOrdersHaveTheirOwnDefaultsAndNoSellerCheck)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Nastav("OBDO", "PRODEJ_NUTNY_PRODEJCE", "TRUE");
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBDMSMBD"));
    auto* dodavatel = qobject_cast<TFmViewObjZakaz*>(novy.data());
    ASSERT_TRUE(dodavatel && Vklada(dodavatel)) << Zpravy().join(u'\n').toStdString();
    TKWQueryTridaDodavka* q = dodavatel->QueObjednavka();
    EXPECT_EQ(q->FieldByName(QStringLiteral("UCEL_DODAV_SMLOU"))->AsString().trimmed(), QStringLiteral("PZ"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("FORMA_UHR_SMLOU"))->AsString().trimmed(), QStringLiteral("BP"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("ROZSAH_POL_PRIJ_SMLBD"))->AsString().trimmed(), QStringLiteral("NP"));
    ASSERT_TRUE(dodavatel->TabShLimity());
    EXPECT_FALSE(dodavatel->TabShKalkulace());
    EXPECT_FALSE(dodavatel->TabSheetUkoly()) << "tasks are the customer order's";
    Zvol({-1});
    EXPECT_FALSE(UlozPodNazvem(*dodavatel, QStringLiteral("Mouka na leden")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().filter(QStringLiteral("prodejce")).isEmpty());

    // A production order made from a subject keeps no partner; made from a
    // customer order it offers that order's rows.
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Výroba pro s.r.o."));
    const TKDatObjekt subjekt = Objekt(kontakt);
    // The request takes the address of the master object, a local of this test that must still
    // exist when the viewer is opened. The callback adds it to the request before the opening.
    novy = OtevriNovy(QStringLiteral("OBDMSMBV"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&subjekt); });
    auto* vyroba = qobject_cast<TFmViewObjVyrob*>(novy.data());
    ASSERT_TRUE(vyroba && Vklada(vyroba)) << Zpravy().join(u'\n').toStdString();
    // The partner is both left empty and locked, so the subject the order was made from cannot get
    // there by hand either.
    EXPECT_TRUE(vyroba->QueObjednavka()->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->IsNull());
    EXPECT_TRUE(vyroba->QueObjednavka()->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->ReadOnly());
    // Ends the unsaved insert before the variable is turned to the next viewer.
    vyroba->Akce().ActCancelObjekt->trigger();

    const QString zakaznika = Objednavka(QStringLiteral("OBDMSMBZ"), {{"Dort", 500, "Z", false, "N"}});
    // The number is set because the dialog's item quotes it and the test looks for it there.
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'OZ-149' WHERE ID_OBJCT = %1").arg(zakaznika));
    const TKDatObjekt objZakaznika = Objekt(zakaznika);
    novy = OtevriNovy(QStringLiteral("OBDMSMBV"), kzp_Novy,
                      [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objZakaznika); });
    vyroba = qobject_cast<TFmViewObjVyrob*>(novy.data());
    ASSERT_TRUE(vyroba && Vklada(vyroba)) << Zpravy().join(u'\n').toStdString();
    // A new production order has no rows and no product, so its items are "0", "1" and "Z"; index
    // 2 is the one that makes rows from the customer order.
    Zvol({2});
    const QString id = UlozPodNazvem(*vyroba, QStringLiteral("Dort pro pekárnu"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    ASSERT_FALSE(volby.isEmpty());
    EXPECT_TRUE(volby.at(0).endsWith(QStringLiteral(";Obsah - vytvořit řádky podle obj.od.zák. OZ-149")))
        << volby.at(0).toStdString();
    // The row was created by that choice during the follow-up of the save; its name is the one in
    // the customer order.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV, ',') FROM TDOKOV WHERE ID_OBJED_DOKOV = $1", {id.toLongLong()}),
              QStringLiteral("Dort"));
}

// Goes through the whole life of the contract's text: taken from the template and locked, made the
// order's own, cancelled, saved and given back. The order's tasks are checked at the end on the
// same open viewer.
TEST_F(FmeViewObjZakazTest, TheContractTextIsTheTemplatesUntilTheOrderTakesItsOwn)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString sablona = Objednavka(QStringLiteral("OBDMSMBZ"));
    // The template is an order too, marked as such, with its text stored as UTF-8 bytes in the
    // document table under the same identifier.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1; "
                      "UPDATE TDOKUM SET OBSAH_DOKUM = convert_to('Kupní smlouva podle šablony', 'UTF8') "
                      "WHERE ID_DOKUM = %1")
           .arg(sablona));
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(sablona, id));
    TFmViewObjZakaz* prohlizec = Otevri(id);
    // An active dataset, for which Otevri waits, comes before the viewer is fully set up; the
    // pages are used only after that.
    ASSERT_TRUE(prohlizec && test::WaitUntil([&] { return prohlizec->Inicializovan(); }))
        << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrlObjekt()->setCurrentWidget(prohlizec->TabShTextSmlouvy());
    TKDBRichEdit* text = prohlizec->RichEditObsah();
    const QString textSablony = QStringLiteral("Kupní smlouva podle šablony");
    EXPECT_EQ(text->toPlainText(), textSablony);
    // Editing the order alone does not unlock the text. It belongs to the template and would be
    // shared by other orders made from it, so the box for an own text has to be ticked first.
    prohlizec->KActQueEditObjektExecute();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(text->isReadOnly()) << "the template's text is not the order's to change";

    // Ticked, the order's own text starts as the template's; a cancel
    // returns to the template.
    prohlizec->ChBoxVlastniText()->click();
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), textSablony);
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), textSablony);
    // The template's query must be open again after the cancel, since the text shown comes from
    // it.
    EXPECT_TRUE(prohlizec->QueTextSablo()->Active());

    prohlizec->KActQueEditObjektExecute();
    prohlizec->ChBoxVlastniText()->click();
    text->setPlainText(QStringLiteral("Smlouva o dodavce dortu"));
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka s vlastní smlouvou")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    // Checks the flag and the content together. The search only asks that the typed sentence is
    // contained in the stored document, so anything the editor stores around it does not matter.
    EXPECT_EQ(Hodnota("SELECT VLASTNI_OBSAH_SMLOU::text || ' ' || (position('Smlouva o dodavce dortu' IN "
                      "convert_from(OBSAH_DOKUM, 'UTF8')) > 0)::text FROM TSMLOU JOIN TDOKUM ON ID_DOKUM = ID_SMLOU "
                      "WHERE ID_SMLOU = $1",
                      {id.toLongLong()}),
              QStringLiteral("true true"));
    EXPECT_FALSE(prohlizec->QueTextSablo()->Active()) << "an own text needs no template";

    // Unticked, the own text goes and the template's shows again.
    prohlizec->KActQueEditObjektExecute();
    prohlizec->ChBoxVlastniText()->click();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), textSablony);
    ASSERT_FALSE(UlozPodNazvem(*prohlizec, QStringLiteral("Objednávka se smlouvou šablony")).isEmpty())
        << Zpravy().join(u'\n').toStdString();
    // Giving up the own text also empties the stored document; null and zero length are both
    // accepted as empty.
    EXPECT_EQ(Hodnota("SELECT VLASTNI_OBSAH_SMLOU::text || ' ' || (coalesce(length(OBSAH_DOKUM), 0) = 0)::text FROM TSMLOU "
                      "JOIN TDOKUM ON ID_DOKUM = ID_SMLOU WHERE ID_SMLOU = $1",
                      {id.toLongLong()}),
              QStringLiteral("false true"));

    // The tasks given for the order, as a tree made on the page's first showing.
    const QString ukol = NovyObjekt(QStringLiteral("OBPCTS"), QStringLiteral("Upéct zkušební dort"));
    // The task is tied to the order twice, as a child in the object tree and by the task's own
    // reference to the order.
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2; "
                      "UPDATE TTASKS SET ID_SMLBZ_TASKS = %1 WHERE ID_TASKS = %2")
           .arg(id, ukol));
    ASSERT_NE(prohlizec->TabSheetUkoly(), nullptr);
    // The frame does not exist until its page is first shown, so code that uses it must expect
    // null before that.
    EXPECT_EQ(prohlizec->FrameUkoly(), nullptr);
    prohlizec->PgCtrlObjekt()->setCurrentWidget(prohlizec->TabSheetUkoly());
    ASSERT_NE(prohlizec->FrameUkoly(), nullptr);
    const TKDBTreeViewTrida& ukoly = *prohlizec->FrameUkoly()->KDBTreeViewTrida();
    ASSERT_EQ(ukoly.TopCount(), 1);
    EXPECT_EQ(static_cast<const TKTreeNode*>(ukoly.TopItem(0))->IdObjektu(), ukol);
    // The node's text goes on after the name with further data, so only its beginning is compared.
    EXPECT_TRUE(ukoly.TopItem(0)->text(0).startsWith(QStringLiteral("Upéct zkušební dort; ")));
}

// Advances are reached from the order's menu in two ways: a list of the existing ones and the
// making of a new one. The supplier's new advance opens as a separate window, the customer's as a
// modal dialog, so the two halves catch it differently.
TEST_F(FmeViewObjZakazTest, TheAdvancesOfAnOrderAreListedAndANewOneIsMadeForIt)
{
    // The fixture registers only the orders; the advance is a document and its viewers have to be
    // registered as well.
    RegistrujDoklady();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Objednavka(QStringLiteral("OBDMSMBD"));
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    const QString zaloha = NovyObjekt(QStringLiteral("OBDOZLPR"), QStringLiteral("Záloha na mouku"));
    Vazba(234, id, zaloha);
    // Another kind of link to the order stays out of the list.
    NovyObjekt(QStringLiteral("OBDOZLPR"), QStringLiteral("Záloha jinak spojená"));
    Vazba(165, NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mlýn s.r.o.")), id);
    TFmViewObjZakaz* prohlizec = Otevri(id);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->PopMnZalohy());
    EXPECT_EQ(prohlizec->PopMnZalohy()->actions(),
              (QList<QAction*>{prohlizec->ActUkazZalListy(), prohlizec->ActNewZalList()}));

    // The action turns to the page of related objects, whose frame may be created only then; it is
    // therefore looked up after the trigger.
    prohlizec->ActUkazZalListy()->trigger();
    EXPECT_EQ(prohlizec->PgCtrlObjekt()->currentWidget(), prohlizec->TabShSouvisi());
    auto* souvisi = prohlizec->FrameSouvisi() ? dynamic_cast<TFrameSouvisi*>(prohlizec->FrameSouvisi()->Ramec()) : nullptr;
    ASSERT_TRUE(souvisi);
    QStringList nazvy;
    TKWQuerySezDO* seznam = souvisi->GetQueSeznamDO();
    // The list loads on its own time, so reading it before it is active would find nothing to
    // compare.
    ASSERT_TRUE(test::WaitUntil([&] { return seznam->Active(); }));
    for (seznam->First(); !seznam->Eof(); seznam->Next())
        nazvy << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(nazvy, QStringList{QStringLiteral("Záloha na mouku")});

    // The supplier's new advance opens beside the order, made for it.
    prohlizec->ActNewZalList()->trigger();
    TFmView* nova = nullptr;
    // The action returns no window, so the new viewer is searched for among the top-level ones:
    // another viewer than the order's whose dataset is inserting.
    test::WaitUntil([&] {
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<TFmView*>(okno); v && v != prohlizec && v->QueObjekt() &&
                                                          v->QueObjekt()->State() == TDataSetState::dsInsert)
                nova = v;
        return nova != nullptr;
    });
    // Wait for the full setup before reading the reference to the order; the insert state alone is
    // reached earlier.
    ASSERT_TRUE(nova && test::WaitUntil([&] { return nova->Inicializovan(); })) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(nova->QueObjekt()->GetKodTridy().startsWith(QLatin1String("OBDOZLPR")));
    const TField* objednavka = nova->QueObjekt()->FindField(QStringLiteral("ID_SMLOU_ZALIS"));
    ASSERT_TRUE(objednavka);
    EXPECT_EQ(objednavka->AsString(), id);
    nova->Akce().ActCancelObjekt->trigger();

    // The customer's new advance comes from a template, modally over the
    // order, and the advances page then shows what it brought.
    const QString zakazka = Objednavka(QStringLiteral("OBDMSMBZ"));
    TFmViewObjZakaz* zakaznik = Otevri(zakazka);
    ASSERT_TRUE(zakaznik) << Zpravy().join(u'\n').toStdString();
    // Stands for the advance that the user would save. The modal viewer is cancelled, so this
    // object, made beforehand, gets the data such a save would leave.
    const QString zalohaZakaznika = NovyObjekt(QStringLiteral("OBDOZLVY"), QStringLiteral("Záloha zákazníka"));
    QString trida;
    QString pro;
    TDataSetState stav = TDataSetState::dsInactive;
    // Runs while the modal viewer is on the screen, which is the only time its state can be read:
    // the trigger below returns after it has closed. The values are therefore copied to locals.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* v = qobject_cast<TFmView*>(&okno);
        if (!v || !test::WaitUntil([&] { return v->QueObjekt() && v->QueObjekt()->State() == TDataSetState::dsInsert; }))
            return;
        trida = v->QueObjekt()->GetKodTridy();
        stav = v->QueObjekt()->State();
        if (const TField* f = v->QueObjekt()->FindField(QStringLiteral("ID_SMLOU_ZALIS")))
            pro = f->AsString();
        // As the user's save of the advance leaves it: 500 asked, 200 paid.
        Pg(QStringLiteral("INSERT INTO TZALPR (ID_ZALPR, ID_SMLOU_ZALIS) VALUES (%1, %2) ON CONFLICT (ID_ZALPR) DO "
                          "UPDATE SET ID_SMLOU_ZALIS = %2; INSERT INTO TPARDO (ID_PARDO, CASTKA_POC_PARDO, "
                          "CASTKA_AKT_PARDO) VALUES (%1, 500, 300) ON CONFLICT (ID_PARDO) DO UPDATE SET "
                          "CASTKA_POC_PARDO = 500, CASTKA_AKT_PARDO = 300")
               .arg(zalohaZakaznika, zakazka));
    };
    const std::size_t spustenych = runner->Spustena().size();
    // The answer is queued before the trigger, because the modal viewer blocks until it gets one.
    runner->Odpovez(mrCancel);
    zakaznik->ActNewZalList()->trigger();
    // The callback refers to locals of this test and must not outlive them.
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().size(), spustenych + 1);
    EXPECT_TRUE(trida.startsWith(QLatin1String("OBDOZLVY"))) << trida.toStdString();
    EXPECT_EQ(stav, TDataSetState::dsInsert);
    EXPECT_EQ(pro, zakazka);
    // Four labels share one object name, so they are told apart by their order among the children;
    // the amounts below are expected in that order.
    const QList<QLabel*> zalohy = zakaznik->findChildren<QLabel*>(QStringLiteral("LbZalohy"));
    ASSERT_EQ(zalohy.size(), 4);
    QStringList castky;
    for (const QLabel* l : zalohy)
        castky << l->text();
    // The first two are the 500 asked and 500 - 300 = 200 paid. They appear although the dialog
    // ended with a cancel, so the page is read again regardless of its result.
    EXPECT_EQ(castky, QStringList({"500,00", "200,00", "200,00", "0,00"})) << castky.join(u'|').toStdString();
}

// Moving the order's end raises the question whether the rows' delivery dates should move too. One
// row shares the old end and the other has a date of its own, which separates the possible
// answers.
TEST_F(FmeViewObjZakazTest, AChangedEndOfAnOrderWithRowsIsOfferedToItsRows)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    context.Context().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    const QString id = Objednavka(QStringLiteral("OBDMSMBD"), {{"Mouka", 10, "Z", false, "N"}, {"Cukr", 20, "Z", false, "N"}});
    // Mouka gets exactly the order's end, to the minute, and Cukr an earlier date. That equality
    // is what makes a row count as following the order.
    Pg(QStringLiteral("UPDATE TSMLOU SET DAT_END_SMLOU = '2027-01-10 23:59' WHERE ID_SMLOU = %1; "
                      "UPDATE TDOKOV SET TS_DODAT_DO_DOKOV = CASE NAZEV_DOKOV WHEN 'Mouka' THEN "
                      "timestamp '2027-01-10 23:59' ELSE timestamp '2027-01-05 12:00' END WHERE ID_OBJED_DOKOV = %1")
           .arg(id));
    TFmViewObjZakaz* prohlizec = Otevri(id, kzp_Editovat);
    ASSERT_TRUE(prohlizec && prohlizec->QueObjekt()->State() == TDataSetState::dsEdit) << Zpravy().join(u'\n').toStdString();
    prohlizec->QueObjednavka()->FieldByName(QStringLiteral("DAT_END_SMLOU"))->SetAsDateTime(
        QDateTime(QDate(2027, 1, 20), QTime(23, 59)));
    // Only the rows that kept the old end follow it.
    Zvol({1});
    prohlizec->Akce().ActSaveObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(volby.size(), 1) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(volby.at(0).startsWith(QStringLiteral("Změna koncového data objednávky:"))) << volby.at(0).toStdString();
    // Mouka moves from 10 to 20 January and Cukr keeps the 5th. Sorting by name makes the joined
    // text independent of the order in which the rows are stored.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV || ' ' || to_char(TS_DODAT_DO_DOKOV, 'DD.MM.'), ',' ORDER BY "
                      "NAZEV_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id.toLongLong()}),
              QStringLiteral("Cukr 05.01.,Mouka 20.01."));
    // The viewer remembers the end that was last saved, here already the new one.
    EXPECT_EQ(prohlizec->PosledniKonec(), FromQDateTime(QDateTime(QDate(2027, 1, 20), QTime(23, 59))));

    // Saved again with the same end, nothing is asked.
    prohlizec->KActQueEditObjektExecute();
    volby.clear();
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_TRUE(volby.isEmpty()) << volby.join(u'|').toStdString();
}

} // namespace
