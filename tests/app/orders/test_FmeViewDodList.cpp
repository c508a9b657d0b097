// The delivery-note viewers: their rules without a window, the server's
// completion of a note from its warehouse and the stock prices, and the
// received and issued viewers over the demonstration branch.
#include "app/documents/FrmDoklZapisDavka.h"
#include "app/documents/KActCinnostZapisDavka.h"
#include "app/orders/FmeViewDLPrij.h"
#include "app/orders/FmeViewDLVyd.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KDodaciList.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfWords.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "report/Presentation.h"
#include "visual/report/FrmDialogPoziceAdresy.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <deque>
#include <memory>

namespace {

TEST(KDodaciList, TheStatusLabelAndTheCounterpartysNumberAskedOnlyOfRealCounterparties)
{
    // While the note is not issued its date is ignored, even when one is filled in.
    EXPECT_EQ(TextStavuDodacihoListu(false, QDate(2026, 3, 5)), QStringLiteral("Rozpracováno"));
    EXPECT_EQ(TextStavuDodacihoListu(true, QDate(2026, 3, 5)), QStringLiteral("Vystaveno 5.3.2026"));

    // Three subjects count as the firm's own, and each of them has its own line among the cases
    // below.
    const TVlastniSubjekty vlastni{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    struct Pripad {
        bool Novy;
        const char* Cislo;
        const char* Protistrana;
        bool Ptat;
    };
    // Only the first case asks: the note is new, its number is blank and the counterparty 500 is
    // not an own subject. Every other case breaks one of these conditions: a number filled in, an
    // older note, no counterparty, or one of the three own ones.
    const Pripad pripady[] = {{true, "", "500", true},   {true, "DL-7", "500", false}, {false, "", "500", false},
                              {true, "", "", false},     {true, "", "10", false},      {true, "", "11", false},
                              {true, "", "12", false}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(PtatSeNaCisloProtistrany(p.Novy, QLatin1String(p.Cislo), QLatin1String(p.Protistrana), vlastni), p.Ptat)
            << p.Novy << " " << p.Cislo << " " << p.Protistrana;
}

TEST(KDodaciList, ANewNoteTakesFromItsMasterByTheMastersClass)
{
    using D = TDruhDodacihoListu;
    // The four flags say what is copied into the new note: the warehouse from a parent document,
    // and the warehouse, the commissions and the recipient from an order.
    struct Pripad {
        D Druh;
        const char* Master;
        bool Otec, Sklad, Provize, Prijemce;
    };
    // An order in the note's own direction gives the warehouse and the commissions, and for an
    // issued note the recipient too. An order in the opposite direction gives only the warehouse.
    // A stock document of the same direction gives its warehouse through the first flag. Other
    // classes and a missing master give nothing.
    const Pripad pripady[] = {
        {D::Prijaty, "OBDMSMBD", false, true, true, false},
        {D::Prijaty, "OBDMSMBV", false, true, true, false},
        {D::Prijaty, "OBDMSMBZ", false, true, false, false},
        {D::Prijaty, "OBDOSKPR", true, false, false, false},
        {D::Prijaty, "OBDOSKVY", false, false, false, false},
        {D::Vydany, "OBDMSMBZ", false, true, true, true},
        {D::Vydany, "OBDMSMBD", false, true, false, false},
        {D::Vydany, "OBDOSKVY", true, false, false, false},
        {D::Vydany, "OBSUOR", false, false, false, false},
        {D::Vydany, "OBDMSMBE", false, false, false, false},
        {D::Vydany, "", false, false, false, false},
    };
    for (const Pripad& p : pripady) {
        const TPredvyplneniDL plan = PredvyplneniDodacihoListu(p.Druh, QLatin1String(p.Master));
        // All four flags are compared at once, so a failure prints the whole plan. The extra
        // parentheses keep the commas inside the braces from being read as macro arguments.
        EXPECT_EQ((std::array{plan.SkladZOtce, plan.SkladZObjednavky, plan.ProvizeZObjednavky, plan.PrijemceZObjednavky}),
                  (std::array{p.Otec, p.Sklad, p.Provize, p.Prijemce}))
            << int(p.Druh) << " " << p.Master;
    }
}

TEST(KDodaciList, TheMarginWithItsSignInTheCzechFormat)
{
    struct Pripad {
        int Naklady, Trzby;
        const char* Text;
        const char* Popis;
        bool Ztrata;
    };
    // The margin is the profit over the cost: (100 - 80) / 80 is 25 % and (100 - 120) / 120 is
    // -16,67 %. With a cost of zero there is nothing to divide by, and the result is 0,00 %
    // without a loss. Equal amounts are not a loss either.
    const Pripad pripady[] = {{80, 100, "25,00 %", "Marže", false},  {100, 100, "0,00 %", "Marže", false},
                              {120, 100, "-16,67 %", "Ztráta", true}, {0, 100, "0,00 %", "Marže", false},
                              {0, 0, "0,00 %", "Marže", false}};
    for (const Pripad& p : pripady) {
        const TMarzeDL m = MarzeDodacihoListu(Currency(p.Naklady), Currency(p.Trzby));
        EXPECT_EQ(m.Text, QString::fromUtf8(p.Text)) << p.Naklady << "/" << p.Trzby;
        EXPECT_EQ(m.Popis, QString::fromUtf8(p.Popis)) << p.Naklady << "/" << p.Trzby;
        EXPECT_EQ(m.Ztrata, p.Ztrata) << p.Naklady << "/" << p.Trzby;
    }
    // The amount has a decimal comma and always two places, so 234.5 becomes 234,50.
    EXPECT_EQ(CastkaDodacihoListu(Currency::FromDouble(234.5), QStringLiteral("CZK")), QStringLiteral("234,50 CZK"));
}

TEST(KDodaciList, TheTransportPayerAndWhenANoteIsCompletedFromStock)
{
    using P = TPlatceDopravy;
    // The payer is compared with the firm 10 and the customer 20. A blank payer counts as the
    // firm, and anybody else is a third party.
    const std::tuple<const char*, P> platci[] = {{"", P::NaseFirma}, {"10", P::NaseFirma}, {"20", P::Odberatel},
                                                 {"30", P::Jiny}};
    for (const auto& [platce, vysledek] : platci)
        EXPECT_EQ(PlatceDopravy(QLatin1String(platce), QStringLiteral("10"), QStringLiteral("20")), vysledek) << platce;
    // Payer and customer are both blank here. The blank payer has to be decided first; compared
    // with the customer before that, the two empty texts would match and the customer would pay.
    EXPECT_EQ(PlatceDopravy(QString(), QStringLiteral("10"), QString()), P::NaseFirma);

    // Both conditions have to hold: the first flag must be false and the second true. Either of
    // them alone is enough to refuse.
    EXPECT_TRUE(LzePlnitZeSkladu(false, true));
    EXPECT_FALSE(LzePlnitZeSkladu(true, true));
    EXPECT_FALSE(LzePlnitZeSkladu(false, false));
}

// The helpers write notes, rows and stock cards straight into the database, so a viewer opened
// afterwards finds them as stored data.
class FmeViewDodListTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujObjednavky();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The callback left by ZvolDL holds a pointer to this fixture and consumes prepared
        // answers. It is removed first, so a dialog shown while the viewers close cannot reach it.
        // The viewers then close while the base class is still set up.
        runner->OnZobrazeno = nullptr;
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    // A stock product with a card of the quantity and unit price in the
    // warehouse (no card for an empty quantity).
    static QString ProduktDL(const QString& sklad, const QString& nazev, const char* mnozstvi, const char* cena)
    {
        const QString id = NovyObjekt(QStringLiteral("OBPDSK"), nazev);
        Pg(QStringLiteral("UPDATE TPRODU SET MER_JED_PRODU = 'ks' WHERE ID_PRODU = %1").arg(id));
        // An empty quantity means no card at all, which is not the same as a card with the
        // quantity 0. Both cases are used below.
        if (*mnozstvi) {
            const QString karta = Vazba(178, id, sklad);
            // The card takes the key of the link between product and warehouse. The value of the
            // stock is computed from the other two numbers: 5 pieces at 20 are stored with the
            // value 100.
            Pg(QStringLiteral("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL, JEDN_CENA_VASKL) "
                              "VALUES (%1, %2, %2 * %3, %3)")
                   .arg(karta, QLatin1String(mnozstvi), QLatin1String(cena)));
        }
        return id;
    }

    static QString DodList(const char* kod, const QString& sklad, const char* ucel = "NZ")
    {
        const QString id = NovyObjekt(QLatin1String(kod), QStringLiteral("Dodací list prohlížeče"));
        // A note lies in two tables under one key, the warehouse in one and the purpose in the
        // other. An empty warehouse is written as NULL.
        Pg(QStringLiteral("UPDATE TDOLIS SET ID_SKLAD_DOLIS = %1 WHERE ID_DOLIS = %2; "
                          "UPDATE TDOKLA SET UCEL_DODAV_DOKLA = '%3' WHERE ID_DOKLA = %2")
               .arg(sklad.isEmpty() ? QStringLiteral("NULL") : sklad, id, QLatin1String(ucel)));
        return id;
    }

    static void RadekDL(const QString& idDolis, const QString& produkt, int mnozstvi, const char* ucel)
    {
        // The note's key goes into both columns, the document's and the delivery note's. The unit
        // is not filled in, which later tells these rows from those the server adds.
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, "
                          "MNOZ_DL_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (%1, %1, %2, 'Řádek', %3, '%4')")
               .arg(idDolis, produkt)
               .arg(mnozstvi)
               .arg(QLatin1String(ucel)));
    }

    // Returns null when no viewer was created, when it has another type than the one asked for, or
    // when it closed itself while loading. The caller's assertion then prints the messages shown
    // meanwhile.
    template <typename T>
    T* OtevriDL(const QString& id, quint8 rezim = kzp_Zobrazit)
    {
        TKZadostOprohlizec zadost;
        const TKDatObjekt objekt = Objekt(id);
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(rezim);
        IViewObjct* okno = CreateProhlizec(nullptr, zadost);
        if (!okno)
            return nullptr;
        okno->ShowProhlizec(false);
        // The guarded pointer turns null if the viewer is destroyed during the wait, so the
        // condition neither touches a dead object nor waits for it until the time runs out.
        QPointer<T> prohlizec = dynamic_cast<T*>(okno);
        test::WaitUntil([&] {
            // An open dataset is enough for viewing. For editing the wait goes on until the
            // dataset is in the edit state, because a test that writes to its fields earlier would
            // come too soon.
            return !prohlizec || (prohlizec->QueObjekt()->Active() &&
                                  (rezim != kzp_Editovat || prohlizec->QueObjekt()->State() == TDataSetState::dsEdit));
        });
        return prohlizec;
    }

    // The next radio dialogs answered by the item's index (-1: cancelled);
    // each shown dialog's title and items are kept.
    void ZvolDL(const std::vector<int>& indexy)
    {
        volby.clear();
        // The callback outlives this method, so the remaining answers are held by a shared pointer
        // and not by a local variable.
        auto zbyva = std::make_shared<std::deque<int>>(indexy.begin(), indexy.end());
        runner->OnZobrazeno = [this, zbyva](QDialog& okno) {
            auto* form = dynamic_cast<TRadioButtonForm*>(&okno);
            // Dialogs of another kind pass by without using up an answer, and so do radio dialogs
            // beyond the prepared ones.
            if (!form || zbyva->empty())
                return;
            volby << okno.windowTitle() + u':' + form->RadioGroup()->Items().join(u';');
            const int index = zbyva->front();
            zbyva->pop_front();
            // A negative index leaves the preselected item as it was; the dialog is then closed by
            // the cancel queued below.
            if (index >= 0)
                form->RadioGroup()->SetItemIndex(index);
        };
        // The item and the way the dialog is closed are prepared separately, one of each per
        // index, so both queues advance together. Another dialog coming in between would take an
        // answer from the runner only and shift the two.
        for (const int index : indexy)
            runner->Odpovez(index < 0 ? mrCancel : mrOk);
    }

    static QString UcelyRadku(const QString& idDolis)
    {
        // The order by key gives the purposes in the order in which the rows were added, so the
        // texts can be compared directly.
        return Hodnota("SELECT string_agg(UCEL_DODAVKY_DOKOV, ',' ORDER BY ID_DOKOV) FROM TDOKOV WHERE ID_DOLIS_DOKOV = $1",
                       {idDolis.toLongLong()});
    }

    QStringList volby;
};

TEST_F(FmeViewDodListTest, CompletingFromTheWarehouseFillsOnceAndOnlyAnUnissuedNote)
{
    const QString sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad dodacích listů"));
    const QString chleb = ProduktDL(sklad, QStringLiteral("Chléb"), "5", "20");
    ProduktDL(sklad, QStringLiteral("Rohlík"), "10", "2");
    // The card exists but is empty, so this product must not get a row on the note.
    ProduktDL(sklad, QStringLiteral("Vyprodaný koláč"), "0", "15");
    const QString dl = DodList("OBDODLVY", sklad);
    // Two of the five loaves are on the note beforehand, so the completion may add only the other
    // three.
    RadekDL(dl, chleb, 2, "NZ");
    const TKDotaz plneni = PrikazPlneniZeSkladu(dl);
    EXPECT_EQ(plneni.Sql, QStringLiteral("Call Vyprazdni_Skl_Karty_Oper ( :<Id );"));
    // The procedure is run through the session with the same text and arguments the application
    // would use, and then run once more to show that repeating it is harmless to the quantities.
    Session().ProvedSQL(plneni.Sql, plneni.Args);
    // What the note held already is not added twice; a run again adds nothing.
    Session().ProvedSQL(plneni.Sql, plneni.Args);
    // The dash stands for a missing unit and marks the row written by the helper; the added rows
    // have the product's name and unit and the note's purpose. Bread gets 5 - 2 = 3, rolls all 10,
    // and the sold-out cake is missing.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV || ' ' || MNOZ_DL_DOKOV::int || ' ' || coalesce(MER_JED_DOKOV, '-') "
                      "|| ' ' || UCEL_DODAVKY_DOKOV, '; ' ORDER BY PORADI_DOKOV, ID_DOKOV) FROM TDOKOV WHERE ID_DOLIS_DOKOV = $1",
                      {dl.toLongLong()}),
              QStringLiteral("Řádek 2 - NZ; Chléb 3 ks NZ; Rohlík 10 ks NZ"));

    // Cost at the warehouse's prices: 5 × 20 + 10 × 2; the receipt's
    // statement over the same rows, and the stock price's call shapes.
    TKCteni rekap(*Session().QuePomocny(), DotazRekapitulaceDL(dl, sklad, {}, QDate::currentDate()).Sql,
                  DotazRekapitulaceDL(dl, sklad, {}, QDate::currentDate()).Args);
    // The five loaves are spread over two rows, 2 + 3. The columns are read by position: the cost
    // is the second and the count of rows the third.
    EXPECT_EQ(rekap.Data().Fields()[1]->AsCurrency(), Currency(120));
    EXPECT_EQ(rekap.Data().Fields()[2]->AsInteger(), 3);
    // An empty warehouse is passed here, though the note has one. The statement still has the same
    // shape, and the price is then looked up with a null warehouse.
    const TKDotaz polozky = DotazSkladovychPolozekDL(dl, QString());
    EXPECT_EQ(polozky.Sql, QStringLiteral("SELECT USER \r\n       SUM(Dej_skl_cenu( null, ID_PRODU_DOKOV, :<Sklad) * "
                                          "MNOZ_DL_DOKOV) as CENA_SKLAD, COUNT(*) as POCET \r\n from  TDOKOV index "
                                          "IDX_ID_DOLIS_STAV_UCEL_DOKOV, TOBJCT \r\nwhere ID_DOLIS_DOKOV = :<Id and "
                                          "ID_PRODU_DOKOV <> null and ID_OBJCT = ID_PRODU_DOKOV and TRIDA_OBJCT .= "
                                          "\"OBPDSK\""));
    TKCteni bezSkladu(*Session().QuePomocny(), polozky.Sql, polozky.Args);
    // The same 120 comes out without a warehouse, because the products have cards in one warehouse
    // only.
    EXPECT_EQ(bezSkladu.Data().FieldByName(QStringLiteral("CENA_SKLAD"))->AsCurrency(), Currency(120));
    // The three calls differ in the warehouse: the right one and null both find the price 20,
    // while one that doesn't exist gives 0 and no error.
    EXPECT_EQ(Hodnota("SELECT Dej_Skl_Cenu(NULL, $1, $2)::int || ' ' || Dej_Skl_Cenu(NULL, $1, NULL)::int || ' ' || "
                      "Dej_Skl_Cenu(NULL, $1, -5)::int",
                      {chleb.toLongLong(), sklad.toLongLong()}),
              QStringLiteral("20 20 0"));

    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dl));
    // An issued note is refused by the server itself, whatever the window offers.
    EXPECT_THROW(Session().ProvedSQL(plneni.Sql, plneni.Args), std::exception);
    const QString bezSkladuDl = DodList("OBDODLVY", QString());
    const TKDotaz bez = PrikazPlneniZeSkladu(bezSkladuDl);
    // A note without a warehouse has nothing to be completed from, and the server reports that as
    // an error instead of doing nothing.
    EXPECT_THROW(Session().ProvedSQL(bez.Sql, bez.Args), std::exception);
}

TEST_F(FmeViewDodListTest, TheIssuedNoteShowsItsMarginAndOffersCompletionOnlyWhileUnissued)
{
    const QString sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad marže"));
    const QString dl = DodList("OBDODLVY", sklad);
    // Two pieces at the stock price 50 make the cost of 100 that the viewer has to show.
    RadekDL(dl, ProduktDL(sklad, QStringLiteral("Drahý chléb"), "3", "50"), 2, "NZ");
    TFmViewDLVyd* prohlizec = OtevriDL<TFmViewDLVyd>(dl);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->LbStav()->text(), QStringLiteral("Rozpracováno"));
    EXPECT_EQ(prohlizec->EdtPocet()->text(), QStringLiteral("1"));
    // Only the amount is compared; the currency behind it is left open.
    EXPECT_TRUE(prohlizec->EdtCelkNakl()->text().startsWith(QStringLiteral("100,00 "))) << prohlizec->EdtCelkNakl()->text().toStdString();
    // No price list prices the product: sales 0 against a cost is a loss.
    EXPECT_EQ(prohlizec->EdtMarze()->text(), QStringLiteral("-100,00 %"));
    EXPECT_EQ(prohlizec->LbMarze()->text(), QStringLiteral("Ztráta"));
    EXPECT_TRUE(prohlizec->LbMarze()->styleSheet().contains(QStringLiteral("red")));

    // The dispatch marks come first in the box.
    ASSERT_TRUE(prohlizec->BoxProcProp());
    const QStringList vlastnosti = prohlizec->BoxProcProp()->Items();
    EXPECT_EQ(vlastnosti.mid(0, 3), QStringList({QStringLiteral("EXPED_READY_DLVYD"), QStringLiteral("EXPED_POVOLENA_DLVYD"),
                                                 QStringLiteral("VYTISTEN_DOKLA")}));
    EXPECT_EQ(vlastnosti.size(), 7);
    // Switching the mark writes it into the database at once. The viewer is open for viewing only,
    // and nothing is saved before the value is read back.
    prohlizec->BoxProcProp()->Polozka(QStringLiteral("EXPED_READY_DLVYD"))->Nastavit(1);
    EXPECT_EQ(Hodnota("SELECT EXPED_READY_DLVYD::text FROM TDLVYD WHERE ID_DLVYD = $1", {dl.toLongLong()}), QStringLiteral("true"));

    // The commissions per person: one who both realised and sold the row
    // is one line with both sums.
    const QString osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Provizní Alena"));
    // One person stands in both roles on the note's single row. The row in this table may exist
    // already, since it shares its key with the order row, so the insert turns into an update in
    // that case.
    Pg(QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW, ID_REALIZATOR_DOKOW, CAST_PROVIZ_REAL_NM_DOKOW, ID_PRODEJCE_DOKOW, "
                      "CAST_PROVIZ_PRODE_NM_DOKOW) SELECT ID_DOKOV, %1, 10.505, %1, 4 FROM TDOKOV WHERE ID_DOLIS_DOKOV = %2 "
                      "ON CONFLICT (ID_DOKOW) DO UPDATE SET ID_REALIZATOR_DOKOW = excluded.ID_REALIZATOR_DOKOW, "
                      "CAST_PROVIZ_REAL_NM_DOKOW = excluded.CAST_PROVIZ_REAL_NM_DOKOW, ID_PRODEJCE_DOKOW = "
                      "excluded.ID_PRODEJCE_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW = excluded.CAST_PROVIZ_PRODE_NM_DOKOW")
           .arg(osoba, dl));
    // The overview of commissions is read when its page is opened, so the page has to be current
    // before its query is examined.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabSheetPrehledProvizi());
    TKWQuery* provize = prohlizec->QuePrehledProvizi();
    ASSERT_TRUE(provize->Active()) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(provize->RecordCount(), 1);
    EXPECT_EQ(provize->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Provizní Alena"));
    // The raw value counts ten-thousandths, so 105100 is 10.51: the 10.505 comes back rounded to
    // two places.
    EXPECT_EQ(provize->FieldByName(QStringLiteral("CAST_PROVIZ_REAL_NM_DOKOW"))->AsCurrency(), Currency::FromRaw(105100));
    EXPECT_EQ(provize->FieldByName(QStringLiteral("CAST_PROVIZ_PRODE_NM_DOKOW"))->AsCurrency(), Currency(4));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());

    // The action is tested without a menu. It gets the object and then the dataset, from which it
    // decides whether it is enabled.
    TKActCinnostPlneniKompletSkladu cinnost;
    const TKDatObjekt objekt = Objekt(dl);
    cinnost.SetAktObjekt(&objekt);
    cinnost.ZmenaStavuObjektu(prohlizec->QueObjekt());
    EXPECT_TRUE(cinnost.Povoleno());
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dl));
    // The note was issued behind the viewer's back, so its dataset is opened again to see it. The
    // action then has to be told once more, as it keeps its former answer until then.
    prohlizec->QueObjekt()->Close();
    prohlizec->QueObjekt()->Open();
    cinnost.ZmenaStavuObjektu(prohlizec->QueObjekt());
    EXPECT_FALSE(cinnost.Povoleno());
    // The date of issue follows in the label and is left out of the comparison.
    EXPECT_TRUE(prohlizec->LbStav()->text().startsWith(QStringLiteral("Vystaveno"))) << prohlizec->LbStav()->text().toStdString();
}

TEST_F(FmeViewDodListTest, AFailedSaveOfAReceivedNoteLeavesItsRowsPurposeAsItWas)
{
    const QString sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad příjmu"));
    const QString dl = DodList("OBDODLPR", sklad, "NZ");
    const QString produkt = ProduktDL(sklad, QStringLiteral("Mouka"), "", "");
    // Two rows of different purposes are needed. With a single purpose the choice of changing just
    // the rows of the old one would have nothing to leave alone.
    RadekDL(dl, produkt, 1, "NZ");
    RadekDL(dl, produkt, 2, "NR");
    TFmViewDLPrij* prohlizec = OtevriDL<TFmViewDLPrij>(dl, kzp_Editovat);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // Mixed purposes offer V, P and Z; "P" (the rows of the old purpose)
    // is chosen, then the server refuses the note when the save commits,
    // after every statement of it ran.
    Hodnota("CREATE FUNCTION Test_Odmitni_Dl() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.VASE_CISLO_DOKLA = 'CHYBA' THEN RAISE EXCEPTION 'Dodací list odmítnut.'; END IF; "
            "RETURN NEW; END $$");
    // A deferred constraint trigger fires at the commit, not at the update. By then the rows have
    // been given their new purpose inside the transaction, so the test shows whether they are
    // rolled back together with the note. An immediate trigger could stop the save before it
    // reached them.
    Hodnota("CREATE CONSTRAINT TRIGGER TRG_TEST_ODMITNI_DL AFTER UPDATE ON TDOKLA DEFERRABLE INITIALLY DEFERRED "
            "FOR EACH ROW EXECUTE FUNCTION Test_Odmitni_Dl()");
    TKWQueryTridaDokla* q = prohlizec->QueDodList();
    q->FieldByName(QStringLiteral("UCEL_DODAV_DOKLA"))->SetAsString(QStringLiteral("PE"));
    // This number is what the trigger refuses. The change of purpose in the line before is what
    // brings up the question about the rows.
    q->FieldByName(QStringLiteral("VASE_CISLO_DOKLA"))->SetAsString(QStringLiteral("CHYBA"));
    // Index 1 is the second item: the new purpose only for rows that had the note's old one.
    ZvolDL({1});
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(volby, QStringList{QStringLiteral("Změna účelu dodávky:Nastavit nový účel u všech řádků DL;Nastavit "
                                                "nový účel těm řádkům DL, kde bylo dosud \"Nákup zboží\";Ponechat u "
                                                "všech řádků DL původní účel dodávky")});
    // After the refusal the note is still being edited, so the user's changes are not lost and the
    // save can be tried again.
    EXPECT_EQ(q->State(), TDataSetState::dsEdit);
    // Neither row has changed, although the first had been updated before the commit failed.
    EXPECT_EQ(UcelyRadku(dl), QStringLiteral("NZ,NR"));

    // A save that goes through writes the chosen rows in it.
    q->FieldByName(QStringLiteral("VASE_CISLO_DOKLA"))->SetAsString(QStringLiteral("DL-1"));
    // The answer has to be prepared again: the purpose is still unsaved, so the second save asks
    // the same question.
    ZvolDL({1});
    prohlizec->Akce().ActSaveObjekt->trigger();
    EXPECT_EQ(q->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    // The row that had the note's old purpose NZ follows it to PE, and the NR row keeps its own.
    EXPECT_EQ(UcelyRadku(dl), QStringLiteral("PE,NR"));
    // The trigger sits on a table that other tests write to as well, so it is removed at the end.
    Hodnota("DROP TRIGGER TRG_TEST_ODMITNI_DL ON TDOKLA");
}

TEST_F(FmeViewDodListTest, NewNotesTakeTheirOrdersWarehouseCommissionsAndRecipient)
{
    const QString sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad objednávek"));
    const QString dodavatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Mlýn s.r.o."));
    const QString prijemce = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pobočka odběratele s.r.o."));
    const QString realizator = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Realizátor Petr"));
    const QString nakupci = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Nákupčí Eva"));
    // Every value a note might take over is filled in on the order, so a blank field in the note
    // means that it was left out on purpose. The same recipe serves both directions; the partner
    // is the supplier in one and the buyer in the other.
    const auto objednavka = [&](const char* kod) {
        const QString id = NovyObjekt(QLatin1String(kod), QStringLiteral("Objednávka dodacího listu"));
        Pg(QStringLiteral("UPDATE TSMLOU SET ID_SKLAD_SMLOU = %1, ID_SML_PARTNER_SMLOU = %2, ID_PRIJEMCE_SMLOU = %3, "
                          "ID_REALIZATOR_SMLOU = %4, ID_PRODEJCE_SMLOU = %5, PROC_REAL_PROV_SMLOU = 3, "
                          "PROC_PROD_PROV_SMLOU = 5 WHERE ID_SMLOU = %6; "
                          "UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %6")
               .arg(sklad, dodavatel, prijemce, realizator, nakupci, id));
        return Objekt(id);
    };
    // A missing field and a null both read as a dash, so a value that was not taken over can be
    // compared like any other.
    const auto pole = [](TFmView* v, const char* jmeno) {
        const TField* f = v->QueObjekt()->FindField(QLatin1String(jmeno));
        return f && !f->IsNull() ? f->AsString().trimmed() : QStringLiteral("-");
    };

    // A received note from a supplier order takes all of it but the
    // recipient, asks for the supplier's number and then the next step.
    const TKDatObjekt objDodav = objednavka("OBDMSMBD");
    // The request gets the address of the order, so the order is a local of the whole test and not
    // a temporary.
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBDODLPR"), kzp_Novy,
                                        [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objDodav); });
    ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    // The percentages are cut to their first digit, so the number of decimal places doesn't
    // matter.
    EXPECT_EQ(QStringList({pole(novy, "ID_SKLAD_DOLIS"), pole(novy, "ID_REALIZATOR_DOLIS"), pole(novy, "ID_PRODEJCE_DOLIS"),
                           pole(novy, "PROC_REAL_PROV_DOLIS").left(1), pole(novy, "PROC_PROD_PROV_DOLIS").left(1)}),
              QStringList({sklad, realizator, nakupci, QStringLiteral("3"), QStringLiteral("5")}));
    // The spaces around the number are there on purpose: it has to be stored without them. The
    // answers are prepared before the save because both questions come during it.
    interaction->AnswerInput(true, QStringLiteral(" DL-55 "));
    // The choice of the next step is cancelled, so no row entry opens; the note is saved all the
    // same.
    ZvolDL({-1});
    const QString idPrij = UlozPodNazvem(*novy, QStringLiteral("Příjem mouky"));
    ASSERT_FALSE(idPrij.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT VASE_CISLO_DOKLA FROM TDOKLA WHERE ID_DOKLA = $1", {idPrij.toLongLong()}),
              QStringLiteral("DL-55"));
    // Made from an order, the note is not linked with it as well.
    EXPECT_FALSE(Vazby(idPrij).join(u'|').contains(objDodav.Id())) << Vazby(idPrij).join(u'|').toStdString();
    EXPECT_EQ(volby, QStringList{QStringLiteral("Volba postupu:Nevstupovat do zadávání obsahu;Obsah - nový řádek "
                                                "volbou produktu")});
    auto* prijaty = qobject_cast<TFmViewDLPrij*>(novy.data());
    ASSERT_TRUE(prijaty && prijaty->DialogPostupu());
    // The dialog can still be asked after it was cancelled, and its selected item is the one it
    // came with, since nothing was chosen.
    EXPECT_EQ(prijaty->DialogPostupu()->SelectedItem(), QStringLiteral("1"));
    ZavriProhlizece();

    // An issued note from a customer order goes to the order's recipient
    // while its buyer stays; a supplier order gives it only the warehouse.
    const TKDatObjekt objZakaz = objednavka("OBDMSMBZ");
    novy = OtevriNovy(QStringLiteral("OBDODLVY"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objZakaz); });
    ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    // The order's recipient becomes the counterparty of the note, while the order's partner goes
    // among the invoicing data. In this order the partner is the subject created above as a
    // supplier.
    EXPECT_EQ(QStringList({pole(novy, "ID_SKLAD_DOLIS"), pole(novy, "ID_PROTISTRANA_DOLIS"), pole(novy, "ID_FAKTURACE_DOLIS"),
                           pole(novy, "ID_REALIZATOR_DOLIS")}),
              QStringList({sklad, prijemce, dodavatel, realizator}));
    ZavriProhlizece();
    novy = OtevriNovy(QStringLiteral("OBDODLVY"), kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&objDodav); });
    ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    // The dash confirms the table of the rules above: an issued note made from a supplier order
    // takes the warehouse but no commissions.
    EXPECT_EQ(QStringList({pole(novy, "ID_SKLAD_DOLIS"), pole(novy, "ID_REALIZATOR_DOLIS")}),
              QStringList({sklad, QStringLiteral("-")}));
}

TEST_F(FmeViewDodListTest, AReceivedNotesSwitchesAndTheDeliveriesThatTakeARevaluationOrASplit)
{
    const QString dl = DodList("OBDODLPR", QString());
    // Creating the note has also made its row in the table of received notes.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDLPRI WHERE ID_DLPRI = $1", {dl.toLongLong()}), QStringLiteral("1"));
    TFmViewDLPrij* prohlizec = OtevriDL<TFmViewDLPrij>(dl);
    ASSERT_TRUE(prohlizec && prohlizec->BoxProcProp()) << Zpravy().join(u'\n').toStdString();
    // A document's marks first, then the note's; no dispatch of an issued one.
    EXPECT_EQ(prohlizec->BoxProcProp()->Items(),
              QStringList({QStringLiteral("VYTISTEN_DOKLA"), QStringLiteral("ZAUCTOVAN_DOKLA"), QStringLiteral("VYPORADAN_DOLIS"),
                           QStringLiteral("UHRAZEN_DOLIS"), QStringLiteral("PROVIZE_STANOVENA_DOLIS")}));
    // The three marks are read in the order settled, commission set, paid. Joined with a comma the
    // boolean values come out as true and false.
    const auto priznaky = [&] {
        return Hodnota("SELECT VYPORADAN_DOLIS || ',' || PROVIZE_STANOVENA_DOLIS || ',' || UHRAZEN_DOLIS FROM TDOLIS "
                       "WHERE ID_DOLIS = $1",
                       {dl.toLongLong()});
    };
    // Two of the three marks are switched on and the paid one is left alone, so the result also
    // shows that each switch writes only its own column.
    for (const char* kod : {"VYPORADAN_DOLIS", "PROVIZE_STANOVENA_DOLIS"}) {
        TKProcPropItem* polozka = prohlizec->BoxProcProp()->Polozka(QLatin1String(kod));
        ASSERT_TRUE(polozka) << kod;
        polozka->Nastavit(1);
    }
    EXPECT_EQ(priznaky(), QStringLiteral("true,true,false")) << Zpravy().join(u'\n').toStdString();
    // The setter writes the box's switches only, not any column of a note.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("Call Nastav_Priznak_Dolis(\"RUZNE_POST_ADR_DOLIS\", :<Id, True, True)"),
                                     {SQLArgId(QStringLiteral("Id"), dl)}),
                 std::exception);

    // The revaluation and the split take what was received.
    using D = TKActCinnostZapisDavka::TDruh;
    // What was received qualifies: a received note and a supplier order. Issued notes, customer
    // orders and the stock receipt do not.
    struct {
        const char* Trida;
        bool Bere;
    } const tridy[] = {{"OBDODLPR", true}, {"OBDMSMBD", true}, {"OBDODLVY", false}, {"OBDODDNA", false},
                       {"OBDMSMBZ", false}, {"OBDOSKPR", false}};
    // Both kinds of the action share the same rule for classes, so the table is run through for
    // each.
    for (const D druh : {D::DoceneniDodavky, D::RozdelDoDodavky}) {
        const TKActCinnostZapisDavka cinnost(druh);
        EXPECT_FALSE(cinnost.AkceptovatPrava());
        for (const auto& t : tridy)
            EXPECT_EQ(cinnost.JeProTridu(QLatin1String(t.Trida), false), t.Bere) << t.Trida;
    }
    // An unissued note only says why; an issued one may be revalued.
    const TKActCinnostZapisDavka doceneni(D::DoceneniDodavky);
    // Earlier messages are cleared, so the comparison after the next call sees only what that call
    // said.
    VymazZpravy();
    // The refusal is a plain false with a message for the user, not an exception.
    EXPECT_FALSE(doceneni.LzeSpustit(Objekt(dl)));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Činnost nelze provést, protože doklad není vystaven. Pokud z něj "
                                                   "chcete plnit jiný doklad, vystavte jej.")});
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dl));
    // The object is read again for this call, because the one made before the update would not
    // know that the note has been issued.
    EXPECT_TRUE(doceneni.LzeSpustit(Objekt(dl)));
    TFormDoklZapisDavka okno;
    // The action only fills the window in; it is not shown, so its settings can be read directly.
    doceneni.Nastav(okno, Objekt(dl));
    EXPECT_EQ(okno.RezimPrenosu(), 1);
    // The note stays the source; the revaluation goes into a stock receipt.
    EXPECT_EQ(okno.ZdrojovyDoklad().Id(), dl);
    EXPECT_EQ(okno.CilovyDoklad().KodTridy(), QStringLiteral("OBDOSKPR"));
    // The source is fixed, as it is the note the action was started from.
    EXPECT_TRUE(okno.ZdrojPevny);
    // The same window is set up again by the other kind, which has to change the mode from 1 to 2.
    TKActCinnostZapisDavka(D::RozdelDoDodavky).Nastav(okno, Objekt(dl));
    EXPECT_EQ(okno.RezimPrenosu(), 2);
}

TEST_F(FmeViewDodListTest, TheSecondItemOfThePrintMenuPrintsTheSendersEnvelope)
{
    QTemporaryDir slozka;
    // This is a reference to the settings shared by the whole program, not a copy, so every change
    // made here has to be taken back at the end.
    TPrintSettings& tisk = TPresentation::Current().Settings();
    tisk.PrinterFile = slozka.filePath(QStringLiteral("obalka.pdf"));
    const QString dl = DodList("OBDODLPR", QString());
    const QString odesilatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odesílatelská"));
    const QString dodavatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Prodávající"));
    // The sender and the supplier are two different subjects, so the name found in the PDF tells
    // whose address was printed. With one subject in both roles the two menu items could not be
    // told apart.
    Pg(QStringLiteral("UPDATE TDOLIS SET ID_PROTISTRANA_DOLIS = %1, ID_FAKTURACE_DOLIS = %2 WHERE ID_DOLIS = %3; "
                      "UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %3")
           .arg(odesilatel, dodavatel, dl));
    TFmViewDLPrij* prohlizec = OtevriDL<TFmViewDLPrij>(dl);
    ASSERT_TRUE(prohlizec && prohlizec->ActPrintObalkaStrana()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->Akce().ActPrintObalkaAkter->text(), QStringLiteral("Tisk adresy dodavatele na obálku"));
    EXPECT_EQ(prohlizec->ActPrintObalkaStrana()->text(), QStringLiteral("Tisk adresy odesílatele dodávky na obálku"));
    // The button is clicked for real, so the dialog goes through its own confirmation. The result
    // queued below is what the caller gets from the runner.
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* dialog = qobject_cast<TFormDialogPoziceAdresy*>(&okno))
            QTest::mouseClick(dialog->BitBtnOK(), Qt::LeftButton);
    };
    runner->Odpovez(mrOk);
    Set_printer(0, 9999999, 1, 9999, 0, 0, 999); // to the PDF printer, not the preview
    prohlizec->ActPrintObalkaStrana()->trigger();
    // The words are read with their pages, so it is possible to ask which name stands on the
    // envelope.
    const std::vector<test::TPdfWord> slova = test::PdfWords(tisk.PrinterFile);
    EXPECT_EQ(test::PdfWord(slova, QStringLiteral("Odesílatelská")).Page, 1) << Zpravy().join(u'\n').toStdString();
    // The supplier's name must not be on the page; it belongs to the first item of the menu.
    EXPECT_NE(test::PdfWord(slova, QStringLiteral("Prodávající")).Page, 1);
    // The defaults come back while the temporary folder still exists, so later printing doesn't
    // aim at a file in a deleted folder.
    tisk = TPrintSettings();
}

} // namespace
