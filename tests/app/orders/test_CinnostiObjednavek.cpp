// The order activities: when each is offered, the statements and texts
// they make, and their runs over orders of the demonstration branch (the
// row confirmation through its dialog, the cancellation both ways, the
// liquidation of open rows and the price-list prices).
#include "app/orders/CinnostiObjednavek.h"
#include "app/orders/FrmDialogObjedTermin.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KCinnostiObjednavek.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KSpecialPickers.h"

#include <QRadioButton>

namespace {

// Keeps the binding order, so comparing the result with a list checks the names and their sequence
// together. Values are left out and need their own expectations.
QStringList Nazvy(const TKSQLArgs& args)
{
    QStringList nazvy;
    for (const TKSQLArg& a : args)
        nazvy << a.Name;
    return nazvy;
}

TEST(KCinnostiObjednavek, TheConfirmationStatementsPerOptionCombination)
{
    const QDate den(2026, 12, 30);
    // Cislo distinguishes "number not to be written" (nullopt) from a number to write. Radky is
    // the exact expected text of the row statement and also labels a failing case.
    struct Pripad {
        TPotvrzeniRadku Volby;
        std::optional<QString> Cislo;
        QString Radky;
        QStringList Argumenty;
    };
    // In the braces of Volby come the confirmation date, the flag that narrows the update to
    // unconfirmed rows, the flag that also writes the delivery dates, and then those two dates. In
    // the last case the earliest date is 30 December 2026 plus 5 days, so 4 January 2027 goes
    // bound, while the empty latest date becomes the constant null with no argument.
    const Pripad pripady[] = {
        {{den, true, false, {}, {}},
         std::nullopt,
         "UPDATE TDOKOV SET DAT_POTVR_DOD_DOKOV = :<Potvrzeno WHERE ID_OBJED_DOKOV = :<IdObjed "
         "AND DAT_POTVR_DOD_DOKOV = null",
         {"Potvrzeno", "IdObjed"}},
        // An empty date makes the rows unconfirmed: the constant null, nothing bound.
        {{QDate(), false, false, {}, {}},
         std::nullopt,
         "UPDATE TDOKOV SET DAT_POTVR_DOD_DOKOV = null WHERE ID_OBJED_DOKOV = :<IdObjed",
         {"IdObjed"}},
        {{den, false, true, den.addDays(5), QDate()},
         QStringLiteral("X-1"),
         "UPDATE TDOKOV SET DAT_POTVR_DOD_DOKOV = :<Potvrzeno, TS_DODAT_OD_DOKOV = :<DodatOd, "
         "TS_DODAT_DO_DOKOV = null WHERE ID_OBJED_DOKOV = :<IdObjed",
         {"Potvrzeno", "DodatOd", "IdObjed"}},
    };
    for (const Pripad& p : pripady) {
        const std::vector<TKDotaz> prikazy = PrikazyPotvrzeni(QStringLiteral("42"), p.Volby, p.Cislo);
        // The batch has a fixed shape: row update first, number update second when there is a
        // number, and the object call last. That gives 2 or 3 statements. The check is fatal
        // because the lines below index into the vector.
        ASSERT_EQ(prikazy.size(), p.Cislo ? 3u : 2u) << p.Radky.toStdString();
        EXPECT_EQ(prikazy.front().Sql, p.Radky);
        EXPECT_EQ(Nazvy(prikazy.front().Args), p.Argumenty) << p.Radky.toStdString();
        if (p.Cislo) {
            EXPECT_EQ(prikazy[1].Sql, "UPDATE TDOKUM SET VASE_CISLO_DOKUM = :<Cislo WHERE ID_DOKUM = :<IdObjed");
            // The number travels as the first bound argument and does not appear in the statement
            // text, so any characters typed by the user leave the SQL unchanged.
            EXPECT_EQ(prikazy[1].Args.front().Value.toString(), *p.Cislo);
        }
        EXPECT_EQ(prikazy.back().Sql, "Call InvokeUpdObjct(:<IdObjed)");
    }
    // The order id goes bound, and only as an id.
    EXPECT_THROW(PrikazyPotvrzeni(QStringLiteral("1; DROP TABLE TDOKOV"), {}, std::nullopt), std::exception);
}

TEST(KCinnostiObjednavek, TheCancellationQuestionByKindAndState)
{
    struct Pripad {
        TDruhObjednavky Druh;
        bool Stornovana;
        const char* Dotaz;
    };
    // Each kind has its own noun, so the six texts cannot be put together from one pattern. The
    // production kind also drops the word "nezávaznou" in its renewal question.
    const Pripad pripady[] = {
        {TDruhObjednavky::Zakaznik, false, "Opravdu chcete tuto nabídku stornovat?"},
        {TDruhObjednavky::Zakaznik, true, "Opravdu chcete tuto stornovanou nabídku OD-stornovat?"},
        {TDruhObjednavky::Dodavatel, false, "Opravdu chcete tuto poptávku stornovat?"},
        {TDruhObjednavky::Dodavatel, true, "Opravdu chcete tuto stornovanou poptávku OD-stornovat?"},
        {TDruhObjednavky::Vyroba, false, "Opravdu chcete tuto nezávaznou objednávku stornovat?"},
        {TDruhObjednavky::Vyroba, true, "Opravdu chcete tuto stornovanou objednávku OD-stornovat?"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(DotazStorna(p.Druh, p.Stornovana), QString::fromUtf8(p.Dotaz));
        // A cancelled order is renewed (False), another one cancelled (True).
        const TKDotaz prikaz = PrikazStorna(QStringLiteral("7"), p.Stornovana);
        EXPECT_EQ(prikaz.Sql, "Call Storno_Objednavky(:<IdObjed, :<Storno, null)");
        // Arguments follow the order of the placeholders: index 0 is the order id, index 1 the
        // Storno flag. The third parameter of the call is a constant null and takes no argument.
        EXPECT_EQ(prikaz.Args.at(1).Value.toBool(), !p.Stornovana);
    }
}

TEST(KCinnostiObjednavek, TheRulesOfTheActivitiesByTheOrdersState)
{
    struct Pripad {
        TStavObjednavky Stav;
        bool Potvrzeni, Storno, Likvidace;
    };
    // An order neither accepted nor ended can be cancelled and nothing else. Once accepted it can
    // be confirmed and liquidated but not cancelled. An ended one offers none of the three,
    // accepted or not. The fifth flag on an accepted order brings cancellation back and takes
    // liquidation away, while confirmation stays.
    const Pripad pripady[] = {
        {{false, false, false, false, false}, false, true, false},
        {{true, false, false, false, false}, true, false, true},
        {{true, true, false, false, false}, false, false, false},
        {{true, false, false, false, true}, true, true, false},
        {{false, true, false, false, false}, false, false, false},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(PravidlaCinnosti::Potvrzeni(p.Stav), p.Potvrzeni) << p.Stav.Prijata << p.Stav.Ukoncena;
        EXPECT_EQ(PravidlaCinnosti::Storno(p.Stav), p.Storno) << p.Stav.Prijata << p.Stav.Ukoncena << p.Stav.Stornovana;
        EXPECT_EQ(PravidlaCinnosti::Likvidace(p.Stav), p.Likvidace) << p.Stav.Prijata << p.Stav.Stornovana;
    }
    // Prices: not binding (not accepted or continuous), and the write right.
    EXPECT_TRUE(PravidlaCinnosti::CenikoveCeny(false, false, true));
    // The arguments are accepted, continuous and write right, in that order. Acceptance closes the
    // prices unless the order is continuous, and a missing right closes them even on an open
    // order.
    EXPECT_TRUE(PravidlaCinnosti::CenikoveCeny(true, true, true));
    EXPECT_FALSE(PravidlaCinnosti::CenikoveCeny(true, false, true));
    EXPECT_FALSE(PravidlaCinnosti::CenikoveCeny(false, false, false));
}

TEST(KCinnostiObjednavek, TheCoefficientAndTheLiquidationSummary)
{
    // Comma and dot both work as the decimal sign. Spaces around or inside the number, a leading
    // minus and a missing digit before the separator are accepted as well.
    for (const char* cislo : {"1,00", "1.5", " 2 ", "-0,5", ",5", "1 000,5"})
        EXPECT_TRUE(CenikoveCeny::JeKoeficient(QString::fromUtf8(cislo))) << cislo;
    // The whole text has to be a number: empty input, a second separator, an exponent, a doubled
    // sign or trailing letters are each refused.
    for (const char* neni : {"", "abc", "1,2,3", "1e3", "1,0x", "--1"})
        EXPECT_FALSE(CenikoveCeny::JeKoeficient(QString::fromUtf8(neni))) << neni;
    EXPECT_EQ(CenikoveCeny::NeniCislo(QStringLiteral("1,0x")), "Údaj \"1,0x\" není platným zápisem čísla.");
    // The five numbers fill the lines in order. Splitting one row adds one, hence 5 rows become 6.
    // Lines are joined by CR LF with none after the last, so the comparison is exact to the
    // character.
    EXPECT_EQ(TextLikvidace({5, 3, 1, 1, 6}), "Celkový počet položek     : 5\r\n"
                                               "Počet zpracovaných položek: 3\r\n"
                                               "Počet ukončených položek  : 1\r\n"
                                               "Počet rozdělených položek : 1\r\n"
                                               "Nový celkový počet položek: 6");
}

// Runs the activities against database orders as a logged-in demonstration user. A test makes an
// order with Objednavka, changes its state directly through Pg, hands it to an activity with
// Nastav and reads the rows back with Radek. Prepared answers stand in for the user.
class CinnostiObjednavekTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujObjednavky();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }

    // An order of the class with rows named by the list, each with the
    // demo's first product, quantity 10 and price 100, in state N.
    static QString Objednavka(const QString& kod, const QStringList& radky)
    {
        const QString id = NovyObjekt(kod, QStringLiteral("Objednávka činností"));
        // Row names are pasted into the SQL text, so a name with an apostrophe would break the
        // insert. The percent sign in the LIKE pattern is not followed by a digit, therefore arg
        // leaves it alone. Positions start at 1 and follow the list.
        for (int i = 0; i < radky.size(); ++i)
            Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                              "CENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) SELECT %1, min(ID_PRODU), '%2', %3, "
                              "10, 100, 'N', 'EF' FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU "
                              "WHERE TRIDA_OBJCT LIKE 'OBPDSK%'")
                   .arg(id, radky[i])
                   .arg(i + 1));
        return id;
    }

    // Returns one column of the named row as text, with "-" for null, so an empty date can be told
    // from an empty text. The name has to be unique within the order for the answer to be
    // definite.
    static QString Radek(const QString& id, const QString& nazev, const char* sloupec)
    {
        // The column goes into the text and not into a parameter, which lets callers pass an
        // expression such as trim_scale(...). The temporary byte array behind constData lives
        // until the end of this full expression; keeping the pointer in a variable would leave it
        // dangling.
        return Hodnota(QStringLiteral("SELECT coalesce(%1::text, '-') FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND "
                                      "NAZEV_DOKOV = $2")
                           .arg(QString::fromLatin1(sloupec))
                           .toUtf8()
                           .constData(),
                       {id.toLongLong(), nazev});
    }

    // The activity over the order as a viewer hands it: the object, then
    // the order's class query.
    void Nastav(TKActCinnost& cinnost, const QString& id)
    {
        // The fixture owns the object and the query and the activity gets plain pointers, so both
        // are held in members and not in locals. A failed ASSERT below leaves this method but not
        // the calling test.
        objekt = std::make_unique<TKDatObjekt>();
        ASSERT_TRUE(objekt->Stabilizuj(id));
        cinnost.SetAktObjekt(objekt.get());
        dotaz = std::make_unique<TKWQueryTridaDodavka>();
        dotaz->SetConnection(&Session());
        dotaz->SetKodTridy(objekt->KodTridy());
        dotaz->SetIdObjektu(id);
        dotaz->Open();
        // Comes last, after the query has its connection, class and id and is open. What the
        // activity offers follows from the state passed here, so a test that changes the order
        // through Pg calls Nastav again before asking Povoleno.
        cinnost.ZmenaStavuObjektu(dotaz.get());
    }

    // The confirmation dialog answered with OK after the set-up.
    void PotvrdDialog(const std::function<void(TFormDialogObjedTermin&)>& nastav)
    {
        // The set-up is copied into the hook because the hook outlives this call and stays until
        // replaced. Callers often capture their own locals by reference, so the activity must run
        // while those locals still exist.
        runner->OnZobrazeno = [nastav](QDialog& okno) {
            if (auto* d = qobject_cast<TFormDialogObjedTermin*>(&okno))
                nastav(*d);
        };
        runner->Odpovez(mrOk);
    }

    std::unique_ptr<TKDatObjekt> objekt;
    std::unique_ptr<TKWQueryTridaDodavka> dotaz;
};

TEST_F(CinnostiObjednavekTest, TheConfirmationWritesTheChosenRowsTheNumberOnlyWhenChangedAndDatesBound)
{
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {"Potvrzený", "Nový"});
    Pg(QStringLiteral("UPDATE TDOKUM SET VASE_CISLO_DOKUM = 'PO-77' WHERE ID_DOKUM = %1").arg(id));
    // One row starts with both dates filled and the other with none, so the default choice of
    // unconfirmed rows can be seen to skip the first and write the second.
    Pg(QStringLiteral("UPDATE TDOKOV SET DAT_POTVR_DOD_DOKOV = '2026-01-05', TS_DODAT_DO_DOKOV = '2026-02-01' "
                      "WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Potvrzený'")
           .arg(id));
    TKActCinnPotvrPolozOz potvrzeni;
    Nastav(potvrzeni, id);
    // Not accepted: not offered.
    EXPECT_FALSE(potvrzeni.Povoleno());
    // Acceptance is the filled START_SMLOU. Setting it directly in the table does not reach the
    // activity until the order is handed over again.
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    Nastav(potvrzeni, id);
    EXPECT_TRUE(potvrzeni.Povoleno());

    // In PostgreSQL xmin names the transaction that wrote the row version. A later UPDATE changes
    // it even when it stores the same value, so an equal xmin shows that no write took place,
    // which comparing the number could not.
    const QString xminCisla = Hodnota("SELECT xmin::text FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()});
    QString nabizeneCislo;
    PotvrdDialog([&](TFormDialogObjedTermin& d) {
        nabizeneCislo = d.KEditCisloDod()->text();
        EXPECT_TRUE(d.RBZapsatKprazdnym()->isChecked());
        EXPECT_TRUE(d.RBTerminNemenit()->isChecked());
        EXPECT_TRUE(d.DtPickDodanoOd()->isReadOnly());
        // The delivery dates are locked until this choice is made, so the radio button is switched
        // before the date is set. The earliest date is left empty on purpose and is expected to be
        // stored as null.
        d.RBTerminZmenit()->setChecked(true);
        EXPECT_FALSE(d.DtPickDodanoOd()->isReadOnly());
        d.DtPickObjedPotvrz()->SetDate(FromQDate(QDate(2026, 12, 28)));
        d.DtPickDodanoDo()->SetDate(FromQDate(QDate(2027, 1, 15)));
    });
    EXPECT_TRUE(potvrzeni.ExecuteCinnost());
    EXPECT_EQ(nabizeneCislo, "PO-77");
    // The confirmed row keeps its dates; the other gets both, the earliest empty.
    EXPECT_EQ(Radek(id, "Potvrzený", "DAT_POTVR_DOD_DOKOV"), "2026-01-05");
    EXPECT_EQ(Radek(id, "Potvrzený", "TS_DODAT_DO_DOKOV"), "2026-02-01 00:00:00");
    EXPECT_EQ(Radek(id, "Nový", "DAT_POTVR_DOD_DOKOV"), "2026-12-28");
    EXPECT_EQ(Radek(id, "Nový", "TS_DODAT_DO_DOKOV"), "2027-01-15 00:00:00");
    EXPECT_EQ(Radek(id, "Nový", "TS_DODAT_OD_DOKOV"), "-");
    // The number was left as it was: its row not written at all.
    EXPECT_EQ(Hodnota("SELECT xmin::text FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()}), xminCisla);

    // All rows with an empty date: unconfirmed again; a new number written as typed.
    PotvrdDialog([](TFormDialogObjedTermin& d) {
        d.RBZapsatKeVsem()->setChecked(true);
        // Zero is the picker's empty date. With all rows chosen it clears the confirmation of
        // both, the one from January included, and the count below drops to 0.
        d.DtPickObjedPotvrz()->SetDate(0);
        // The apostrophe would end a quoted SQL literal, so reading the same text back shows that
        // the number was passed as a bound value.
        d.KEditCisloDod()->setText(QStringLiteral("PO-'78"));
    });
    EXPECT_TRUE(potvrzeni.ExecuteCinnost());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND DAT_POTVR_DOD_DOKOV IS NOT NULL",
                      {id.toLongLong()}),
              "0");
    EXPECT_EQ(Hodnota("SELECT VASE_CISLO_DOKUM FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()}), "PO-'78");
    EXPECT_EQ(Hodnota("SELECT DAT_MODIF_OBJCT IS NOT NULL FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "t");

    // Cancel writes nothing.
    runner->OnZobrazeno = nullptr;
    // The hook had to be cleared before this answer, otherwise the previous set-up would fill the
    // dialog again.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(potvrzeni.ExecuteCinnost());

    // The production order's twin: always offered, no number.
    const QString vyroba = Objednavka(QStringLiteral("OBDMSMBV"), {"Výroba"});
    ObjednavkaVyroby::TKActCinnPotvrPolozOd vyrobni;
    // This order has not been accepted, yet the activity is offered, unlike the customer order's
    // one above.
    Nastav(vyrobni, vyroba);
    EXPECT_TRUE(vyrobni.Povoleno());
    EXPECT_EQ(vyrobni.KodCinnosti(), "POTVR_POLOZ_OD");
    // Starts as true so that the final check fails if the dialog is never shown and the hook never
    // runs.
    bool cisloPovoleno = true;
    PotvrdDialog([&](TFormDialogObjedTermin& d) { cisloPovoleno = d.KEditCisloDod()->isEnabled(); });
    EXPECT_TRUE(vyrobni.ExecuteCinnost());
    EXPECT_FALSE(cisloPovoleno);
    // The set-up touched no date, so the stored value is the one the dialog offers by itself:
    // today.
    EXPECT_EQ(Radek(vyroba, "Výroba", "DAT_POTVR_DOD_DOKOV"), QDate::currentDate().toString(Qt::ISODate));
}

TEST_F(CinnostiObjednavekTest, CancellationAsksByTheStateAndTheServerRefusesAnAcceptedOrder)
{
    const QString id = Objednavka(QStringLiteral("OBDMSMBD"), {"Řádek"});
    TKActCinnostStornoObjDod storno;
    Nastav(storno, id);
    EXPECT_TRUE(storno.Povoleno());
    dialog->Odpovedi = {mrYes};
    storno.ExecuteCinnost();
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT = current_date FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "t");
    dialog->Odpovedi = {mrYes};
    // Runs again without a new Nastav. The activity notices that the order is now cancelled, asks
    // the renewal question and empties DAT_ZANIK_OBJCT.
    storno.ExecuteCinnost();
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "t");
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz),
              QStringList({"Opravdu chcete tuto poptávku stornovat?",
                           "Opravdu chcete tuto stornovanou poptávku OD-stornovat?"}));
    EXPECT_EQ(dialog->Informace(), QStringList({"OK - provedeno.", "OK - provedeno."}));

    // "No" leaves it; an accepted order is not offered and the server refuses it.
    storno.ExecuteCinnost();
    // No answer was queued for this third run, so the question is not confirmed and the order
    // stays valid.
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), "t");
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    Nastav(storno, id);
    EXPECT_FALSE(storno.Povoleno());
    // Goes round the activity, whose rule would already stop here, to prove that the database
    // refuses by itself. The try block is used because the wording of the error is checked as
    // well.
    const TKDotaz prikaz = PrikazStorna(id, false);
    try {
        Session().ProvedSQL(prikaz.Sql, prikaz.Args);
        ADD_FAILURE() << "accepted order cancelled";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("je přijata nebo ukončena")) << e.what();
    }
}

TEST_F(CinnostiObjednavekTest, LiquidationEndsSplitsOrCoversTheOpenRowsOfAnAcceptedOrderOnly)
{
    // Each row stands for one outcome: nothing delivered, partly delivered, fully delivered,
    // placed on a delivery note, and already done.
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {"Nic", "Část", "Celé", "Na listu", "Hotové"});
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Hotové'")
           .arg(id));
    // The order's own id serves merely as a value that fills the column. The row is expected to
    // stay in state N with its full quantity.
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = %1 WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Na listu'")
           .arg(id));
    // An issued issue note carried out 4 of "Část" and 10 of "Celé".
    const QString vydejka = NovyObjekt(QStringLiteral("OBDOSKVY"), QStringLiteral("Výdejka likvidace"));
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB) SELECT %1, ID_DOKOV, "
                      "CASE NAZEV_DOKOV WHEN 'Část' THEN 4 ELSE 10 END FROM TDOKOV WHERE ID_OBJED_DOKOV = %2 "
                      "AND NAZEV_DOKOV IN ('Část', 'Celé')")
           .arg(vydejka, id));
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(vydejka));

    TKActCinnostLikvPolozObjZak likvidace;
    Nastav(likvidace, id);
    EXPECT_FALSE(likvidace.Povoleno());
    try {
        LikvidujNevykryte(Session(), id);
        ADD_FAILURE() << "liquidated an order not accepted";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("není přijatá a neukončená")) << e.what();
    }
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    Nastav(likvidace, id);
    ASSERT_TRUE(likvidace.Povoleno());
    dialog->Odpovedi = {mrYes};
    likvidace.ExecuteCinnost();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz),
              QStringList{"Opravdu chcete v této objednávce zlikvidovat všechny nevykryté položky?"});
    // Three of the five rows are processed: "Nic" is ended, "Část" is split and "Celé" is covered
    // in full, which counts neither as ended nor as split. The split adds the sixth row.
    EXPECT_EQ(dialog->Informace(), QStringList{TextLikvidace({5, 3, 1, 1, 6})});
    // "Část" of 10 with 4 issued becomes 6 in state X and 4 in state V. The second sort key
    // settles the order of the two parts if they share a position, and trim_scale removes trailing
    // zeros so that the text does not depend on the column's scale.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV || ':' || STAV_OBJED_DOKOV || ':' || trim_scale(MNOZ_DL_DOKOV), ' ' "
                      "ORDER BY PORADI_DOKOV, STAV_OBJED_DOKOV DESC) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id.toLongLong()}),
              "Nic:X:10 Část:X:6 Část:V:4 Celé:V:10 Na listu:N:10 Hotové:V:10");
}

TEST_F(CinnostiObjednavekTest, PriceListPricesRefuseABindingOrderAndACoefficientThatIsNoNumber)
{
    const QString id = Objednavka(QStringLiteral("OBDMSMBZ"), {"Rozpracovaný", "Potvrzený"});
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'O' WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Potvrzený'")
           .arg(id));
    TKActCinnostResCenyCenikObj ceny;
    EXPECT_TRUE(ceny.JeProTridu(QStringLiteral("OBDMSMBD"), false));
    EXPECT_FALSE(ceny.JeProTridu(QStringLiteral("OBDMSMBV"), false));
    Nastav(ceny, id);
    EXPECT_TRUE(ceny.Povoleno());
    EXPECT_TRUE(ceny.Hint().endsWith("\"Objednávka činností\" - pro \"rozpracované\" řádky")) << ceny.Hint().toStdString();

    // The coefficient is checked before the question, so this run ends with an error message and
    // no confirmation is asked.
    interaction->AnswerInput(true, QStringLiteral("1,0x"));
    EXPECT_FALSE(ceny.ExecuteCinnost());
    EXPECT_EQ(dialog->Chyby(), QStringList{"Údaj \"1,0x\" není platným zápisem čísla."});

    // The list price is read beforehand through the database function, since the expected result
    // depends on whether the demonstration product has one.
    const QString cenik = Hodnota("SELECT Cen_Dej_Prod_Cenu(NULL, ID_PRODU_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 "
                                  "AND NAZEV_DOKOV = 'Rozpracovaný'",
                                  {id.toLongLong()});
    interaction->AnswerInput(true, QStringLiteral("2,5"));
    dialog->Odpovedi = {mrYes};
    ceny.ExecuteCinnost();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz).value(0),
              "Nastavit v \"rozpracovaných\" řádcích této objednávky\r\naktuální ceníkové ceny pronásobené "
              "koeficientem 2,5.\r\n\r\nOpravdu tuto činnost provést?");
    const bool maCenu = cenik.toDouble() > 0;
    EXPECT_EQ(dialog->Informace().value(0), CenikoveCeny::Info(maCenu ? "Přepsaných řádků: 1\r\nŘádků bez ceníkové ceny: 0"
                                                                       : "Přepsaných řádků: 0\r\nŘádků bez ceníkové ceny: 1"));
    // The typed "2,5" has to act as 2.5, with the product rounded to 4 places: a list price of
    // 10.12345 would give 25.3086. Without a list price the row keeps its original 100.
    EXPECT_EQ(Radek(id, "Rozpracovaný", "trim_scale(CENA_OBJED_DOKOV)"),
              maCenu ? Hodnota("SELECT trim_scale(round($1::numeric * 2.5, 4))::text", {cenik}) : QStringLiteral("100"));
    EXPECT_EQ(Radek(id, "Potvrzený", "trim_scale(CENA_OBJED_DOKOV)"), "100");

    // Accepted and not continuous: offered no more, and refused when run.
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(id));
    Nastav(ceny, id);
    EXPECT_FALSE(ceny.Povoleno());
    // The error about the bad coefficient is still recorded from the first run and would spoil the
    // comparison of the whole list below.
    dialog->Zpravy.clear();
    EXPECT_FALSE(ceny.ExecuteCinnost());
    EXPECT_EQ(dialog->Chyby(), QStringList{"Objednávka je závazná, nelze modifikovat"});
    try {
        CenikoveCeny::Nastav(Session(), id, QStringLiteral("1"));
        ADD_FAILURE() << "binding order repriced";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Objednávka je závazná")) << e.what();
    }
    // The order remains accepted; being continuous is enough to open its prices again.
    Pg(QStringLiteral("UPDATE TSMLOU SET PRUBEZNA_SMLOU = true WHERE ID_SMLOU = %1").arg(id));
    Nastav(ceny, id);
    EXPECT_TRUE(ceny.Povoleno());
}

// The customer order's open product rows go into the production order as
// rows to produce; the relation of role 239 is made once however often.
TEST_F(CinnostiObjednavekTest, FillingAProductionOrderCopiesOpenRowsAndLinksTheOrdersOnce)
{
    const QString zakaznik = Objednavka(QStringLiteral("OBDMSMBZ"), {"Otevřený", "Zrušený"});
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'X' WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Zrušený'")
           .arg(zakaznik));
    const QString vyroba = Objednavka(QStringLiteral("OBDMSMBV"), {"Vlastní"});
    // Prikazy looks at the present state of the database: two statements while the orders are not
    // linked, and one after the first filling, when the relation already exists.
    EXPECT_EQ(VyrobaZObjednavky::Prikazy(Session(), zakaznik, vyroba).size(), 2u);
    VyrobaZObjednavky::Napln(Session(), zakaznik, vyroba);
    EXPECT_EQ(VyrobaZObjednavky::Prikazy(Session(), zakaznik, vyroba).size(), 1u);
    VyrobaZObjednavky::Napln(Session(), zakaznik, vyroba);
    // Only the relation is guarded against repetition. Each filling copies the open row again, so
    // "Otevřený" appears twice, with purpose VS and the positions after the order's own row. The
    // row in state X is not copied.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DOKOV || ':' || UCEL_DODAVKY_DOKOV || ':' || PORADI_DOKOV, ' ' ORDER BY "
                      "PORADI_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {vyroba.toLongLong()}),
              "Vlastní:EF:1 Otevřený:VS:2 Otevřený:VS:3");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_B_VAZBY = $2 AND ID_ROLES_VAZBY = 239",
                      {zakaznik.toLongLong(), vyroba.toLongLong()}),
              "1");
    // A binding production order takes no rows, and nothing of the batch stays.
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1").arg(vyroba));
    const QString jina = Objednavka(QStringLiteral("OBDMSMBZ"), {"Další"});
    EXPECT_THROW(VyrobaZObjednavky::Napln(Session(), jina, vyroba), std::exception);
    // The failed filling must leave no relation behind, which shows that the statements succeed or
    // fail as a whole.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1", {jina.toLongLong()}), "0");
    TKActCinnExportToObjVyrob vyvoz;
    EXPECT_EQ(vyvoz.KodTridy(), "OBDMSMBZ");
    EXPECT_FALSE(vyvoz.AkceptovatPrava());
}

// A production order's rows of the manufactured set get the consumption of
// its bill under them; a run after a change corrects, adds and removes only
// open consumption rows.
TEST_F(CinnostiObjednavekTest, ConsumptionRowsFollowTheBillsOfTheProducedRows)
{
    const QString vyroba = NovyObjekt(QStringLiteral("OBDMSMBV"), QStringLiteral("Výroba sad"));
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                      "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) SELECT %1, ID_PRODU, 'Sada', 1, 4, 'N', 'VS' FROM TPRODU "
                      "WHERE KOD_PRODU = 'SAD-TISK'")
           .arg(vyroba));
    // Reads the consumption rows (purpose PS with a master row) as code:quantity:state, sorted by
    // product code so that the text does not depend on the order of insertion.
    const auto spotreba = [&] {
        return Hodnota("SELECT string_agg(p.KOD_PRODU || ':' || trim_scale(d.MNOZ_DL_DOKOV) || ':' || d.STAV_OBJED_DOKOV, "
                       "' ' ORDER BY p.KOD_PRODU) FROM TDOKOV d JOIN TPRODU p ON p.ID_PRODU = d.ID_PRODU_DOKOV "
                       "WHERE d.ID_OBJED_DOKOV = $1 AND d.UCEL_DODAVKY_DOKOV = 'PS' AND d.ID_MASTER_DOKOV IS NOT NULL",
                       {vyroba.toLongLong()});
    };
    TKActCinnDelejDokovSpotrebu generovani;
    EXPECT_EQ(generovani.KodTridy(), "OBDMSMBV");
    Nastav(generovani, vyroba);
    dialog->Odpovedi = {mrYes};
    generovani.ExecuteCinnost();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz), QStringList{DotazSpotreby});
    EXPECT_EQ(dialog->Informace(), QStringList{TextSpotreby({3, 0, 0})});
    EXPECT_EQ(spotreba(), "PAP-A4:100:N SRV-HOD:6:N TON-01:8:N");

    // Twice the sets, the paper already worked on, the service out of the bill.
    Pg(QStringLiteral("UPDATE TDOKOV SET MNOZ_DL_DOKOV = 8 WHERE ID_OBJED_DOKOV = %1 AND NAZEV_DOKOV = 'Sada'").arg(vyroba));
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_OBJED_DOKOV = %1 AND UCEL_DODAVKY_DOKOV = 'PS' "
                      "AND ID_PRODU_DOKOV = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4')")
           .arg(vyroba));
    const QString servis = Hodnota("SELECT ID_PRODU::text FROM TPRODU WHERE KOD_PRODU = 'SRV-HOD'");
    const QString sada = Hodnota("SELECT ID_PRODU::text FROM TPRODU WHERE KOD_PRODU = 'SAD-TISK'");
    // The quantity is saved before the delete so that the bill can be put back with its former
    // value.
    const QString mnozServisu = Hodnota("SELECT MNOZ_PRKUS::text FROM TPRKUS WHERE ID_PRODU_PRKUS = $1 AND "
                                        "ID_POLOZ_PRODU_PRKUS = $2",
                                        {sada.toLongLong(), servis.toLongLong()});
    Pg(QStringLiteral("DELETE FROM TPRKUS WHERE ID_PRODU_PRKUS = %1 AND ID_POLOZ_PRODU_PRKUS = %2").arg(sada, servis));
    // A non-fatal check, so the bill below is restored even when the count differs.
    EXPECT_EQ(GenerujSpotrebu(Session(), vyroba).Smazane, 1);
    Pg(QStringLiteral("INSERT INTO TPRKUS (ID_PRODU_PRKUS, ID_POLOZ_PRODU_PRKUS, MNOZ_PRKUS, PORADI_PRKUS) "
                      "VALUES (%1, %2, %3, 3)")
           .arg(sada, servis, mnozServisu));
    // The sets went from 4 to 8, so the open toner row is corrected from 8 to 16. The paper row is
    // in state V and keeps its 100, and the service row is gone. Restoring the bill does not bring
    // it back, as the generation has not run again.
    EXPECT_EQ(spotreba(), "PAP-A4:100:V TON-01:16:N");
    // A supplier order is refused by the server.
    EXPECT_THROW(GenerujSpotrebu(Session(), Objednavka(QStringLiteral("OBDMSMBD"), {"Nákup"})), std::exception);
}

} // namespace
