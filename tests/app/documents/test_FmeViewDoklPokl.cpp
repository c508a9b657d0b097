// The cash and warehouse document viewers on the demonstration branch: an issued invoice
// paid in cash from its new cash document (the kind, amount, desk and name
// prepared, the row pairing the invoice made by the first save, the lock
// offered before a print), the invoice settled and the desk's balance up
// once the cash document is issued; the payment's rules by the paid
// document; the cash-payment activity's refusals before an issue; the
// warehouse document's lowest date by the closing, its warehouse taken from
// a delivery note, its accounts by the pairing side and the writing of its
// rows into the stock cards; the exchange-rate difference row of a foreign
// cash desk and bank account, and the rows emptying the stock cards'
// rounding differences.
#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FmeViewDoklPokl.h"
#include "app/documents/FmeViewDoklSklad.h"
#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/KActCinnostZuctKurzRozdil.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KCinnostiDokladu.h"
#include "app/documents/model/KDoklSklad.h"
#include "app/documents/model/KUhradaHotove.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The tables below hold plain numbers; this turns them into Currency, so amounts are compared as
// money and not as floating-point values.
Currency Kc(double castka)
{
    return Currency::FromDouble(castka);
}

TEST(KUhradaHotoveTest, TheKindAmountAndLockOfAPaymentFollowThePaidDocument)
{
    // Celkem and Zustatek, with the class and the issued flag, are the input; Castka, Druh and
    // Zamknout are what the payment must come out as. Nazev only labels a failing case through
    // SCOPED_TRACE.
    struct Pripad {
        const char* Nazev;
        const char* Trida;
        bool Vystaven;
        double Celkem;
        double Zustatek;
        double Castka;
        char Druh;
        bool Zamknout;
    };
    // Which figure is paid depends on the class. An invoice takes its balance, so 1210 with 210
    // left gives 210, and a received one turns the sign round, so -800 gives an expense of 800.
    // Advances ignore the balance: with 400 left of 1000 the amount is still 1000. A received
    // invoice not yet issued shows a balance of 0, so its total of 800 is used instead.
    const Pripad pripady[] = {
        {"issued invoice: its balance, an income", "OBDODDPR", true, 1210, 1210, 1210, 'P', true},
        {"issued invoice paid in part: the rest", "OBDODDPR", true, 1210, 210, 210, 'P', true},
        {"issued invoice with a zero balance: an income, unlocked", "OBDODDPR", true, 1210, 0, 0, 'P', false},
        {"received invoice issued: its negative balance as an expense", "OBDODDNA", true, 800, -800, 800, 'V', true},
        {"received invoice not issued: minus its total", "OBDODDNA", false, 800, 0, 800, 'V', true},
        {"received invoice, zero: an expense, unlocked", "OBDODDNA", true, 0, 0, 0, 'V', false},
        {"received advance: its total, an expense", "OBDOZLPR", true, 1000, 0, 1000, 'V', true},
        {"issued advance: its total, an income", "OBDOZLVY", true, 1000, 400, 1000, 'P', true},
        {"issued advance without a total: an income, unlocked", "OBDOZLVY", true, 0, 0, 0, 'P', false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const KUhradaHotove::TPlatba platba =
            KUhradaHotove::PripravPlatbu(QLatin1String(p.Trida), p.Vystaven, Kc(p.Celkem), Kc(p.Zustatek));
        EXPECT_EQ(platba.Castka, Kc(p.Castka));
        EXPECT_EQ(platba.Druh, QLatin1Char(p.Druh));
        EXPECT_EQ(platba.Zamknout, p.Zamknout);
        // In the table the lock and the zero-balance flag exclude each other: an amount to pay
        // fixes the kind, while an amount of 0 leaves it open and raises the flag the viewer warns
        // by.
        EXPECT_EQ(platba.NulovyZustatek, !p.Zamknout);
    }

    // The captions and choices the viewer shows.
    EXPECT_EQ(KUhradaHotove::PopisKurzuObsahu(QStringLiteral("EUR"), QStringLiteral("CZK")), QStringLiteral("EUR/CZK >>"));
    EXPECT_EQ(KUhradaHotove::PopisKurzuOperativy(1, QStringLiteral("EUR"), QStringLiteral("CZK")),
              QStringLiteral("<< EUR/CZK"));
    // The number of units is written only when it differs from one: 1 EUR gives "<< EUR/CZK",
    // while 100 HUF keeps its 100 in front of the currency.
    EXPECT_EQ(KUhradaHotove::PopisKurzuOperativy(100, QStringLiteral("HUF"), QStringLiteral("CZK")),
              QStringLiteral("<< 100 HUF/CZK"));
    EXPECT_EQ(KUhradaHotove::InfoExistujiciUhrady(QStringLiteral("faktury vydané"), QStringLiteral("FV-7")),
              QStringLiteral("Pro faktury vydané FV-7 již existuje párovací pokladní doklad."));
    // With no class name its separating space has to go too, so the sentence reads "Pro FV-7" with
    // a single space.
    EXPECT_EQ(KUhradaHotove::InfoExistujiciUhrady(QString(), QStringLiteral("FV-7")),
              QStringLiteral("Pro FV-7 již existuje párovací pokladní doklad."));
    EXPECT_EQ(KUhradaHotove::VolbyExistujiciUhrady(true).size(), 3);
    // The number behind the bar belongs to the choice and not to its place in the list: when the
    // first choice drops out, the remaining two keep 2 and 3.
    EXPECT_EQ(KUhradaHotove::VolbyExistujiciUhrady(false),
              (QStringList{QStringLiteral("Pokračovat v zadání nového pokladního dokladu|2"),
                           QStringLiteral("Zpět bez zadávání|3")}));
}

// Shared ground of the database tests. SetUp looks the desk up by class and name, so the
// demonstration data must hold a desk called "Pokladna Brno". The helpers read results back from
// the database, which shows what was really stored and not merely what a viewer displays.
class FmeViewDoklPoklTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujDoklady();
        pokladna = IdObjektu(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna Brno"));
    }

    // An issued invoice of the demo firm of one row (base and VAT) in crowns.
    static QString VystavenaFaktura(int zaklad, int dph)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Faktura za hotové')");
        // The number is built from the id, so each invoice gets its own and a test can foretell it
        // as "FH-" plus the id. The payment form is an upsert because the new document may already
        // have its TPARDO row. The same amounts go into the document and home currency columns, as
        // the invoice is in crowns. The issuing call stands last, when the row and the pairing
        // side are in place.
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date, CISLO_OBJCT = 'FH-%1' WHERE ID_OBJCT = %1; "
                          "UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'M', DPH_AGENDA_DOKLA = false WHERE ID_DOKLA = %1; "
                          "INSERT INTO TPARDO (ID_PARDO, FORMA_UHR_PARDO) VALUES (%1, 'HO') "
                          "ON CONFLICT (ID_PARDO) DO UPDATE SET FORMA_UHR_PARDO = EXCLUDED.FORMA_UHR_PARDO; "
                          "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, "
                          "CASTKA_D_NM_DOKOB) VALUES (%1, %2, %3, %2, %3); "
                          "CALL PAN_VYSTAVEN_DOKLA(%1, true, true)")
               .arg(id)
               .arg(zaklad)
               .arg(dph));
        return id;
    }

    // Joins the open balance and the paid flag into one text, so a single comparison covers both:
    // "1210.00/false" before the payment, "0.00/true" after it.
    QString Zustatek(const QString& faktura) const
    {
        return Hodnota("SELECT CASTKA_AKT_PARDO::numeric(18, 2) || '/' || UHRAZEN_PARDO FROM TPARDO WHERE ID_PARDO = $1",
                       {faktura.toLongLong()});
    }

    QString StavPokladny() const
    {
        return Hodnota("SELECT Stav_Meny_Pokladny($1, 'CZK')::numeric(18, 2)", {pokladna.toLongLong()});
    }

    // The viewer of a new cash document made from the document, as the
    // cash-payment activity asks for it.
    TFmViewDoklPokl* Uhrada(const QString& doklad)
    {
        // The request receives only the address of this local object, which stays alive until
        // OtevriNovy returns. The cast gives null when no viewer was opened or one of another
        // class came up, and the going-back case below relies on that.
        const TKDatObjekt master = Objekt(doklad);
        return qobject_cast<TFmViewDoklPokl*>(OtevriNovy(QStringLiteral("OBDOPEPO"), kzp_Novy,
                                                         [&](TKZadostOprohlizec& zadost) {
                                                             zadost.SetMasterObjekt(&master);
                                                             zadost.SetSablonaUrcena(1);
                                                         }));
    }

    // Reads the viewer's dataset and not its controls, so values prepared for a document that has
    // not been saved yet can be checked as well.
    static QString Pole(TFmView& prohlizec, const char* pole)
    {
        return prohlizec.QueObjekt()->FieldByName(QLatin1String(pole))->AsString();
    }

    // Id of the desk kept as text, the form in which the fields return it; it is converted to a
    // number only for SQL arguments.
    QString pokladna;
};

TEST_F(FmeViewDoklPoklTest, AnIssuedInvoicePaidInCashIsSettledAndTheDeskHoldsItsAmount)
{
    const QString faktura = VystavenaFaktura(1000, 210);
    ASSERT_EQ(Zustatek(faktura), QStringLiteral("1210.00/false"));
    // Taken after the invoice is issued and before any cash document exists. The desk may already
    // hold money, so the test checks the change of 1210 and not a fixed balance.
    const QString predtim = StavPokladny();

    // The viewer is closed and opened again within this test; a QPointer turns null when its
    // window is deleted, where a plain pointer would dangle.
    QPointer<TFmViewDoklPokl> prohlizec = Uhrada(faktura);
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prohlizec, "PV_PODOK"), QStringLiteral("P"));
    ASSERT_TRUE(prohlizec->findChild<QComboBox*>(QStringLiteral("DBPV_PODOK")));
    EXPECT_EQ(prohlizec->findChild<QComboBox*>(QStringLiteral("DBPV_PODOK"))->currentText(), QStringLiteral("Příjem"));
    EXPECT_EQ(Pole(*prohlizec, "OTEC_OBJCT"), pokladna);
    EXPECT_TRUE(Pole(*prohlizec, "NAZEV_OBJCT").startsWith(QStringLiteral("Úhrada "))) << Pole(*prohlizec, "NAZEV_OBJCT").toStdString();
    EXPECT_TRUE(Pole(*prohlizec, "NAZEV_OBJCT").endsWith(QStringLiteral(" FH-") + faktura));
    EXPECT_TRUE(prohlizec->QuePokl()->GetJednoradkovy());
    // The viewer itself carries the paid document, the amount and the kind while the header is
    // unsaved. The first save turns them into the row, after which IdPlacenehoDokladu must be
    // empty, as checked below.
    EXPECT_EQ(prohlizec->IdPlacenehoDokladu(), faktura);
    EXPECT_EQ(prohlizec->CastkaPlatby(), Kc(1210));
    EXPECT_EQ(prohlizec->TypPolozkyPlatby(), QLatin1Char('P'));
    // While the header is new the row waits for its save.
    EXPECT_TRUE(prohlizec->BtnUlozitHlavicku()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->FrameRadek()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->EdPokladna()->isReadOnly());

    // The demo firm numbers its cash documents by hand.
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("PD-") + faktura);
    prohlizec->Akce().ActSaveObjekt->trigger();
    // The dataset returns to browsing only once the save has passed. The test stops here
    // otherwise, because the id read next and everything after it need a stored document.
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    const QString doklad = Pole(*prohlizec, "ID_OBJCT");
    // One text proves three things: there is exactly one row, it pairs this invoice, and it
    // carries the whole 1210.00. A second row would change both the count and the sum.
    EXPECT_EQ(Hodnota("SELECT count(*) || ':' || min(ID_PARDO_DOKOB) || ':' || sum(MNOZ_DOKOB)::numeric(18, 2) "
                      "FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {doklad.toLongLong()}),
              QStringLiteral("1:") + faktura + QStringLiteral(":1210.00"));
    EXPECT_TRUE(prohlizec->FrameRadek()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->BtnUlozitHlavicku()->isVisibleTo(prohlizec));
    EXPECT_EQ(prohlizec->EdPokladna()->text(), QStringLiteral("Pokladna Brno"));
    // The edit may group thousands by a plain or a no-break space, so both are removed before the
    // comparison: "1 210,00" becomes "1210,00".
    EXPECT_EQ(prohlizec->FrameRadek()->EdMnozstvi()->text().remove(u' ').remove(QChar(0xA0)), QStringLiteral("1210,00"));
    EXPECT_TRUE(prohlizec->IdPlacenehoDokladu().isEmpty());
    // The cash document is found by the invoice it pairs although it is only saved and not issued
    // yet.
    EXPECT_EQ(KUhradaHotove::PokladniDokladParovani(Session(), faktura), doklad);

    // The lock is offered before a print: No leaves it, Yes locks it.
    dialog->Odpovedi = {mrNo};
    prohlizec->NabidniZamceni();
    // The lock is read from the table and not from the viewer, so the test sees whether the answer
    // reached the database.
    EXPECT_EQ(Hodnota("SELECT LOCK_PODOK::text FROM TPODOK WHERE ID_PODOK = $1", {doklad.toLongLong()}), QStringLiteral("false"));
    dialog->Odpovedi = {mrYes};
    prohlizec->NabidniZamceni();
    EXPECT_EQ(Hodnota("SELECT LOCK_PODOK::text FROM TPODOK WHERE ID_PODOK = $1", {doklad.toLongLong()}), QStringLiteral("true"));
    EXPECT_EQ(prohlizec->LblStav()->text(), QStringLiteral("Zamčeno"));
    VymazZpravy();
    // The messages were cleared just before, so an empty list after this third call means that a
    // locked document is not asked about again.
    prohlizec->NabidniZamceni();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();

    // Issued, the cash document settles the invoice and the desk holds the money.
    EXPECT_EQ(Zustatek(faktura), QStringLiteral("1210.00/false"));
    Pg(QStringLiteral("CALL PAN_VYSTAVEN_DOKLA(%1, true, true)").arg(doklad));
    EXPECT_EQ(Zustatek(faktura), QStringLiteral("0.00/true"));
    EXPECT_EQ(StavPokladny().toDouble(), predtim.toDouble() + 1210);
    prohlizec->close();
    ZavriProhlizece();

    // Paid already, a new payment is asked about first; going on, the
    // zero balance is told and the kind stays free.
    TKModalniOdpoved pokracovat;
    // The reply has to be queued before the viewer is requested, since the question comes up while
    // it is being opened. Index 1 picks going on with a new document, Index 2, used further down,
    // going back.
    pokracovat.Vysledek = mrOk;
    pokracovat.Index = 1;
    runner->PridejOdpoved(pokracovat);
    VymazZpravy();
    prohlizec = Uhrada(faktura);
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    // No reply left means the question was really asked; without this check the viewer opening
    // straight away would pass unnoticed.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Pokoušíte se uhradit doklad s nulovým zůstatkem")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prohlizec, "PV_PODOK"), QStringLiteral("P"));
    // The invoice now has a balance of 0, so the amount offered is zero as well, the same result
    // as the table's case of an issued invoice with a zero balance.
    EXPECT_EQ(prohlizec->CastkaPlatby(), Currency());
    // The new document is still unsaved, so it is cancelled before the viewers are closed and
    // leaves nothing behind for the next opening.
    prohlizec->Akce().ActCancelObjekt->trigger();
    ZavriProhlizece();

    // Going back opens nothing.
    TKModalniOdpoved zpet;
    zpet.Vysledek = mrOk;
    zpet.Index = 2;
    runner->PridejOdpoved(zpet);
    EXPECT_FALSE(Uhrada(faktura));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(FmeViewDoklPoklTest, ACashPaymentOfADocumentNotIssuedIsRefusedOrAsked)
{
    const QString vydana = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Nevystavená faktura')");
    const QString prijata = Hodnota("SELECT CREATE_OBJCT('OBDODDNA', 'Nevystavená faktura přijatá')");
    // Counted before the activities run and compared at the end, which proves that neither the
    // refusal nor the answer No left a cash document behind.
    const int pocet = Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEPO'").toInt();
    struct Pripad {
        const char* Nazev;
        QString Doklad;
        QString Trida;
        QChar Druh;
        // Answers for the dialog, in the order they are asked for. An empty list belongs to the
        // case that is refused outright, by a message with nothing to decide.
        std::deque<qint16> Odpovedi;
        QString Zprava;
    };
    const Pripad pripady[] = {
        {"issued invoice not issued: refused", vydana, QStringLiteral("OBDODDPR"), u'P', {},
         QStringLiteral("Tento doklad ještě není vystaven, nelze provést úhradu")},
        {"received invoice not issued: asked, No stops", prijata, QStringLiteral("OBDODDNA"), u'V', {mrNo},
         QStringLiteral("Doklad není ještě vystaven!\r\nOpravdu chcete realizovat úhradu?")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TKActCinnostCashPayTridy akce(p.Trida, p.Druh);
        // The activity's code is made from the class without its first four characters: "OBDODDPR"
        // gives "CASH_PAY_DDPR", "OBDODDNA" gives "CASH_PAY_DDNA".
        EXPECT_EQ(akce.KodCinnosti(), QStringLiteral("CASH_PAY_") + p.Trida.mid(4));
        ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(p.Doklad));
        VymazZpravy();
        dialog->Odpovedi = p.Odpovedi;
        EXPECT_FALSE(akce.ExecuteCinnost());
        // The whole list is compared, so exactly one message may appear. The text of a question is
        // recorded there just like that of a notice.
        EXPECT_EQ(Zpravy(), QStringList{p.Zprava});
        // The filter lets through only those ID_SABLO whose cash document has the payment's own
        // kind, "P" for the issued invoice and "V" for the received one.
        EXPECT_EQ(akce.FiltrSablon(),
                  QStringLiteral("((select PV_PODOK from TPODOK where ID_PODOK=ID_SABLO)=\"%1\")").arg(p.Druh));
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEPO'").toInt(), pocet);
}

TEST(KDoklSkladTest, OnlyTheTopAdministratorEmptiesRoundingDifferencesIntoAReceiptOrABBIssue)
{
    const QString admin = QStringLiteral("Tato činnost je k dispozici pouze vrcholovému administrátorovi");
    const QString ucel = QStringLiteral("Doklad musí mít patřičný účel dodávky - a to tento nemá");
    // Odmitnuti is the expected refusal; an empty text means the activity may run.
    struct Pripad {
        bool TopAdmin;
        const char* Trida;
        const char* Ucel;
        QString Odmitnuti;
    };
    // The administrator's right is tested first. Past it, a receipt is accepted even with the
    // purpose "XX", while an issue needs "BB"; an empty purpose is refused the same way as a wrong
    // one.
    const Pripad pripady[] = {
        {false, "OBDOSKPR", "BB", admin}, {true, "OBDOSKPR", "XX", QString()},
        {true, "OBDOSKVY", "BB", QString()}, {true, "OBDOSKVY", "XX", ucel}, {true, "OBDOSKVY", "", ucel},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Trida) + " " + p.Ucel);
        EXPECT_EQ(KDoklSklad::OdmitnutiVyprazdneni(p.TopAdmin, QLatin1String(p.Trida), QLatin1String(p.Ucel)),
                  p.Odmitnuti);
    }
}

TEST(KDoklSkladTest, AReceiptFromTheFirmsOwnIssuedDeliveryNoteKeepsItsWarehouseFree)
{
    struct Pripad {
        const char* Master;
        const char* Doklad;
        const char* Ucel;
        bool Prebira;
    };
    // The warehouse stays free only when all three inputs meet: master OBDODLVY, document OBDOSKPR
    // and purpose "SS" or "ES". Each of the next three rows changes just one of them, the purpose,
    // the document, then the master, and the warehouse is taken over again.
    const Pripad pripady[] = {
        {"OBDODLVY", "OBDOSKPR", "SS", false}, {"OBDODLVY", "OBDOSKPR", "ES", false},
        {"OBDODLVY", "OBDOSKPR", "PR", true},  {"OBDODLVY", "OBDOSKVY", "SS", true},
        {"OBDODLPR", "OBDOSKPR", "SS", true},  {"OBDMSMOD", "OBDOSKPR", "", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Master) + " " + p.Doklad + " " + p.Ucel);
        EXPECT_EQ(KDoklSklad::PrebiraSklad(QLatin1String(p.Master), QLatin1String(p.Doklad), QLatin1String(p.Ucel)),
                  p.Prebira);
    }
    // The first number is the count of rows, the second those already written into the cards. An
    // empty document and a fully written one both have nothing left to write but get different
    // messages, so equal numbers alone do not decide. With {3, 1} one row is reported as written
    // and 3 - 1 = 2 as still to be written.
    const KDoklSklad::TRadkyKaret prazdny{0, 0}, zapsany{2, 2}, zbyva{3, 1};
    EXPECT_EQ(KDoklSklad::OdmitnutiZapisu(prazdny), QStringLiteral("Doklad je zcela prázdný, není co zapisovat"));
    EXPECT_EQ(KDoklSklad::OdmitnutiZapisu(zapsany),
              QStringLiteral("Všechny řádky dokladu jsou zapsané do skl.karet, není co zapisovat"));
    EXPECT_EQ(KDoklSklad::OdmitnutiZapisu(zbyva), QString());
    EXPECT_EQ(KDoklSklad::DotazZapisu(zbyva),
              QStringLiteral("Počet řádků, které ve skladových kartách již zapsány jsou : 1\r\n"
                             "Počet řádků, které se nyní zapíší do skladových karet : 2\r\n\r\nOpravdu provést zápis ?"));
}

TEST_F(FmeViewDoklPoklTest, AWarehouseDocumentIsDatedAfterTheClosingAndWritesOnlyItsPairingSide)
{
    const QString sklad = IdObjektu(QStringLiteral("OBSLDKSK"), QStringLiteral("Hlavní sklad"));
    // Closed up to the part period before last: the first open one bounds the date.
    const QString uzavreno = Hodnota("SELECT Dej_IDI_Ducob((current_date - interval '2 months')::date)");
    Pg(QStringLiteral("UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = %1 WHERE ID_SLSKL = %2").arg(uzavreno, sklad));
    // The expected bound is the start of the period with the lowest id above the closed one; the
    // query relies on period ids growing with time.
    const QDate otevreny = QDate::fromString(
        Hodnota("SELECT DT_START_DUCOB::date::text FROM TDUCOB WHERE IDI_DUCOB = "
                "(SELECT min(IDI_DUCOB) FROM TDUCOB WHERE IDI_DUCOB > $1)",
                {uzavreno.toInt()}),
        Qt::ISODate);
    // The last argument is the bound already in force. A later one is returned as the new bound;
    // when the closing asks for nothing later, the result is a null date, meaning there is nothing
    // to change.
    EXPECT_EQ(KDoklSklad::NejnizsiDatum(Session(), sklad, QDate(2000, 1, 1)), otevreny);
    EXPECT_EQ(KDoklSklad::NejnizsiDatum(Session(), sklad, otevreny), QDate());

    // With the warehouse itself as the master, the new issue lies in it from the start and its
    // warehouse field cannot be edited.
    const TKDatObjekt skladObjekt = Objekt(sklad);
    auto* vydejka = qobject_cast<TFmViewDoklSklad*>(OtevriNovy(QStringLiteral("OBDOSKVY"), kzp_Novy,
                                                                [&](TKZadostOprohlizec& zadost) {
                                                                    zadost.SetMasterObjekt(&skladObjekt);
                                                                }));
    ASSERT_TRUE(vydejka && Vklada(vydejka)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*vydejka, "OTEC_OBJCT"), sklad);
    EXPECT_TRUE(vydejka->EdSklad()->isReadOnly());
    // Two limits apply, the closing of the warehouse and the start of the current accounting
    // period, and the later one wins. The test computes the maximum because which of them is later
    // depends on the day it runs.
    EXPECT_EQ(ToQDateTime(vydejka->DtDatum()->MinDate()).date(),
              std::max(otevreny, ToQDateTime(TDbZakl::Current().GlobInfo().UcetniObdobi->DtStart).date()));
    // The pairing box on an issue leaves only the debit side writable.
    vydejka->ChkParovatelny()->click();
    EXPECT_EQ(Pole(*vydejka, "STRANA_PAROV_DOKLA"), QStringLiteral("M"));
    EXPECT_FALSE(vydejka->EdUcetMD()->isReadOnly());
    EXPECT_TRUE(vydejka->EdUcetDal()->isReadOnly());
    // A second click takes the pairing off again: the side becomes "X" and the debit account,
    // writable a moment ago, is locked as well.
    vydejka->ChkParovatelny()->click();
    EXPECT_EQ(Pole(*vydejka, "STRANA_PAROV_DOKLA"), QStringLiteral("X"));
    EXPECT_TRUE(vydejka->EdUcetMD()->isReadOnly());
    vydejka->QueObjekt()->FieldByName(QStringLiteral("CISLO_OBJCT"))->SetAsString(QStringLiteral("SV-T1"));
    const QString id = UlozPodNazvem(*vydejka, QStringLiteral("Výdejka k zápisu"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();

    // Nothing to write on an empty document; with a row written, the rest is asked for.
    TKActCinnostZapisDoKaret zapis;
    ASSERT_TRUE(zapis.AktObjekt()->Stabilizuj(id));
    VymazZpravy();
    // No answer is prepared, because the activity must stop on the empty document before it gets
    // to its question.
    EXPECT_FALSE(zapis.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Doklad je zcela prázdný, není co zapisovat")});
    ZavriProhlizece();

    // A receipt made from the firm's own issued delivery note of purpose
    // "SS" leaves the warehouse to the user (of two: no only one to take);
    // of another purpose it takes the note's warehouse.
    NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Druhý sklad"));
    const QString dodaci = Hodnota("SELECT CREATE_OBJCT('OBDODLVY', 'Dodací list do skladu')");
    Pg(QStringLiteral("UPDATE TDOLIS SET ID_SKLAD_DOLIS = %1 WHERE ID_DOLIS = %2; "
                      "UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'SS' WHERE ID_DOKLA = %2")
           .arg(sklad, dodaci));
    const TKDatObjekt dodaciObjekt = Objekt(dodaci);
    // Used twice with the same master object, before and after the note's purpose is changed in
    // the database. The second receipt does take the note's warehouse, so the new purpose is
    // noticed without building the object again.
    const auto prijemka = [&] {
        return qobject_cast<TFmViewDoklSklad*>(OtevriNovy(QStringLiteral("OBDOSKPR"), kzp_Novy,
                                                          [&](TKZadostOprohlizec& zadost) {
                                                              zadost.SetMasterObjekt(&dodaciObjekt);
                                                          }));
    };
    TFmViewDoklSklad* prijem = prijemka();
    ASSERT_TRUE(prijem && Vklada(prijem)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prijem, "OTEC_OBJCT"), QString());
    EXPECT_FALSE(prijem->EdSklad()->isReadOnly());
    // The mirror of the issue above: pairing a receipt gives side "D" and leaves only the credit
    // account writable.
    prijem->ChkParovatelny()->click();
    EXPECT_EQ(Pole(*prijem, "STRANA_PAROV_DOKLA"), QStringLiteral("D"));
    EXPECT_TRUE(prijem->EdUcetMD()->isReadOnly());
    EXPECT_FALSE(prijem->EdUcetDal()->isReadOnly());
    prijem->Akce().ActCancelObjekt->trigger();
    ZavriProhlizece();
    Pg(QStringLiteral("UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'PR' WHERE ID_DOKLA = %1").arg(dodaci));
    prijem = prijemka();
    ASSERT_TRUE(prijem && Vklada(prijem)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prijem, "OTEC_OBJCT"), sklad);
    prijem->Akce().ActCancelObjekt->trigger();
}

// A euro desk took 100 EUR at 24 and pays out at 25: the new expense gets
// a row of the 100 CZK gained, posted to the gain account, and then there
// is nothing left to settle; an issued document gets none. A euro account
// took 200 EUR at 24.50 and pays 50 at 25: its statement gets an income row
// of 100 CZK.
TEST_F(FmeViewDoklPoklTest, AForeignDeskAndAccountSettleTheirExchangeRateDifference)
{
    // The difference is valued at today's rate, so that rate is fixed at 25 for one euro. The
    // upsert covers a rate for today that may already be in the data.
    Pg(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES ('EUR', current_date, 25, 1) "
                      "ON CONFLICT (MENA_KURZY, DAT_KURZY, (coalesce(ID_BANKY_KURZY, 0))) DO UPDATE SET KURS_KURZY = 25, "
                      "JEDN_KURZY = 1"));
    // A document of the container in euros with one row of the amount and
    // its home value; the statement's row goes the way of its sign.
    const auto doklad = [](const char* trida, const QString& otec, const char* druh, double eur, double kc, bool vystaven) {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Doklad v eurech', NULL, NULL, NULL, $2)",
                                   {QString::fromLatin1(trida), otec.toLongLong()});
        // One script serves both classes: an update of a table in which the document has no row
        // changes nothing, and the TBANOB row is inserted only for class OBDOPEBV. The issued flag
        // is set directly and last, after the row is in.
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date WHERE ID_OBJCT = %1; "
                          "UPDATE TDOKLA SET MENA_DOKLA = 'EUR', KURS_DOKLA = 25, KURS_JEDN_DOKLA = 1 WHERE ID_DOKLA = %1; "
                          "UPDATE TPEDOK SET MENA_PEDOK = 'EUR' WHERE ID_PEDOK = %1; "
                          "UPDATE TPODOK SET PV_PODOK = '%2' WHERE ID_PODOK = %1; "
                          "WITH r AS (INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) "
                          "VALUES (%1, %3, %4) RETURNING ID_DOKOB) "
                          "INSERT INTO TBANOB (ID_BANOB, PV_BANOB) SELECT ID_DOKOB, '%2' FROM r WHERE '%5' = 'OBDOPEBV'; "
                          "UPDATE TDOKLA SET VYSTAVEN_DOKLA = %6 WHERE ID_DOKLA = %1")
               .arg(id, QLatin1String(druh))
               .arg(eur)
               .arg(kc)
               .arg(QLatin1String(trida), vystaven ? QStringLiteral("true") : QStringLiteral("false")));
        return id;
    };
    const QString pokladnaEur = NovyObjekt(QStringLiteral("OBSLDKPO"), QStringLiteral("Pokladna EUR"));
    Pg(QStringLiteral("UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '211100' WHERE ID_SLDKL = %1").arg(pokladnaEur));
    const QString prijem = doklad("OBDOPEPO", pokladnaEur, "P", 100, 2400, true);
    const QString vydej = doklad("OBDOPEPO", pokladnaEur, "V", 0, 0, false);
    // The helper always inserts a row, here one of zero. It is removed so that the expense starts
    // empty and the settling row is the only one found later.
    Pg(QStringLiteral("DELETE FROM TDOKOB WHERE ID_DOKLA_DOKOB = %1").arg(vydej));

    // Two conditions are reported apart: the issued receipt is in a foreign currency but can no
    // longer be changed, the open expense meets both, and the invoice in crowns fails on the
    // currency.
    const KCinnostiDokladu::TStavKurzRozdilu vydany = KCinnostiDokladu::StavKurzRozdilu(Session(), prijem);
    EXPECT_TRUE(vydany.CiziMena);
    EXPECT_FALSE(vydany.LzeZmenit);
    const KCinnostiDokladu::TStavKurzRozdilu rozpracovany = KCinnostiDokladu::StavKurzRozdilu(Session(), vydej);
    EXPECT_TRUE(rozpracovany.CiziMena && rozpracovany.LzeZmenit);
    EXPECT_FALSE(KCinnostiDokladu::StavKurzRozdilu(Session(), VystavenaFaktura(100, 21)).CiziMena);

    TKActCinnostZuctKurzRozdil akce(TKActCinnostZuctKurzRozdil::TDruh::PokladniDoklad);
    EXPECT_TRUE(akce.JeProTridu(QStringLiteral("OBDOPEPO"), false));
    EXPECT_FALSE(akce.JeProTridu(QStringLiteral("OBDOPEBV"), false));
    // Both kinds go into the program's one list of activities side by side.
    {
        TKActListCinnosti seznam;
        for (const auto druh : {TKActCinnostZuctKurzRozdil::TDruh::BankovniVypis,
                                TKActCinnostZuctKurzRozdil::TDruh::PokladniDoklad}) {
            // The list keeps the pointer it was given, so the unique_ptr lets go of it after the
            // registration and does not delete an activity still in use.
            auto kurzovy = std::make_unique<TKActCinnostZuctKurzRozdil>(druh);
            EXPECT_NO_THROW(seznam.Registruj(kurzovy.get()));
            kurzovy.release();
        }
    }
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(vydej));
    EXPECT_EQ(akce.Dotaz(KCinnostiDokladu::NazevZasobniku(Session(), vydej)),
              QStringLiteral("Opravdu se má v obsahu dokladu vytvořit řádek pro zúčtování\r\n"
                             "kurzového rozdílu pokladny \"Pokladna EUR\"?"));
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    EXPECT_TRUE(akce.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("OK, řádek vytvořen"))) << Zpravy().join(u'\n').toStdString();
    // The expense's row lowers its outgo by the gain; the cash part and the
    // item come with it.
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws('/', b.CASTKA_ZAKL_DOKOB::numeric(18, 2), b.CASTKA_Z_NM_DOKOB::numeric(18, 2), "
                      "p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU, v.NAZEV_DOKOV, c.ID_PODOB IS NOT NULL), ';') "
                      "FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_Z_DOKOB JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
                      "LEFT JOIN TPODOB c ON c.ID_PODOB = b.ID_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                      {vydej.toLongLong()}),
              QStringLiteral("0.00/-100.00/663/211100/Kurzový rozdíl EUR/t"));
    EXPECT_EQ(Hodnota("SELECT CAST_C_NM_DOKLA::numeric(18, 2) FROM TDOKLA WHERE ID_DOKLA = $1", {vydej.toLongLong()}),
              QStringLiteral("-100.00"));
    // Settled: a second row is refused, as is a row in an issued document.
    dialog->Odpovedi = {mrYes};
    // Yes is answered again, so the refusal comes from the difference and not from the user: the
    // booked value is now 2400 + 100 = 2500, equal to 100 EUR at 25.
    VymazZpravy();
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("je nulový"))) << Zpravy().join(u'\n').toStdString();
    // Called directly, past the activity and its question, so the refusal for an issued document
    // must come from the settling itself.
    EXPECT_ANY_THROW(KCinnostiDokladu::ZuctujKurzRozdil(Session(), prijem, false));

    const QString ucetEur = NovyObjekt(QStringLiteral("OBSLDKBU"), QStringLiteral("Účet EUR"));
    doklad("OBDOPEBV", ucetEur, "P", 200, 4900, true);
    // The account received 200 EUR for 4900 CZK and this statement pays out 50 for 1250. That
    // leaves 150 EUR booked at 3650 and worth 150 * 25 = 3750, a gain of 100.
    const QString vypis = doklad("OBDOPEBV", ucetEur, "V", 50, 1250, false);
    KCinnostiDokladu::ZuctujKurzRozdil(Session(), vypis, true);
    // The statement carries the kind on each row, so its gain is a positive 100.00 of kind "P"
    // although the payment beside it is "V"; the cash document had to use a negative amount. The
    // payment row has no posting and drops out of the inner join.
    EXPECT_EQ(Hodnota("SELECT string_agg(b.CASTKA_Z_NM_DOKOB::numeric(18, 2) || '/' || n.PV_BANOB || '/' || p.UCET_DAL_DOKPU, ';') "
                      "FROM TDOKOB b JOIN TBANOB n ON n.ID_BANOB = b.ID_DOKOB JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_Z_DOKOB "
                      "WHERE b.ID_DOKLA_DOKOB = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("100.00/P/663"));
}

// A card of the warehouse left with 0.37 CZK and no pieces: a receipt gets
// a row of minus that, once, and its issue empties the card; an issue of
// purpose "BB" takes a card's 0.21 whole, and one of another purpose is
// refused by the server too.
TEST_F(FmeViewDoklPoklTest, RoundingRowsEmptyTheCardsOfAWarehouse)
{
    // A warehouse of its own keeps the remainders of other cards out of the sums checked below.
    const QString sklad = NovyObjekt(QStringLiteral("OBSLDKSK"), QStringLiteral("Sklad se zbytky"));
    // Any product of a stock class will do; the lowest id makes the choice repeatable. The check
    // below stops the test when there is none, since an empty id would be passed on as 0.
    const QString produkt = Hodnota("SELECT min(p.ID_PRODU) FROM TPRODU p JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PRODU "
                                    "WHERE o.TRIDA_OBJCT LIKE 'OBPDSK%'");
    ASSERT_FALSE(produkt.isEmpty());
    const QString karta = Hodnota("SELECT Skl_Dej_Kartu($1, $2)", {produkt.toLongLong(), sklad.toLongLong()});
    // Writes the remainder straight into the card: a value without any pieces. It is passed as
    // text, so the statement holds exactly the digits given.
    const auto zbytek = [&](const char* hodnota) {
        Pg(QStringLiteral("UPDATE TVASKL SET ZUST_MNOZ_VASKL = 0, ZUST_NM_VASKL = %1 WHERE ID_VASKL = %2")
               .arg(QLatin1String(hodnota), karta));
    };
    const auto skladovy = [&](const char* trida, const char* ucel) {
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Zbytky karet', NULL, NULL, NULL, $2)",
                                   {QString::fromLatin1(trida), sklad.toLongLong()});
        Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date WHERE ID_OBJCT = %1; "
                          "UPDATE TDOKLA SET UCEL_DODAV_DOKLA = '%2' WHERE ID_DOKLA = %1")
               .arg(id, QLatin1String(ucel)));
        return id;
    };
    const auto stavKarty = [&] {
        return Hodnota("SELECT ZUST_MNOZ_VASKL::numeric(18, 2) || '/' || ZUST_NM_VASKL FROM TVASKL WHERE ID_VASKL = $1",
                       {karta.toLongLong()});
    };
    zbytek("0.37");
    const QString prijemka = skladovy("OBDOSKPR", "XX");
    TKActCinnostCLearSklKarty akce;
    EXPECT_TRUE(akce.JeProTridu(QStringLiteral("OBDOSKPR"), false));
    // The start of a class name is not enough: "OBDOSK" begins like the receipt's class and is
    // still turned down.
    EXPECT_FALSE(akce.JeProTridu(QStringLiteral("OBDOSK"), false));
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(prijemka));
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    EXPECT_TRUE(akce.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    ASSERT_FALSE(Zpravy().isEmpty());
    EXPECT_TRUE(Zpravy().last().startsWith(QStringLiteral("OK - provedeno.")) && Zpravy().last().endsWith(QStringLiteral(":-0,37")))
        << Zpravy().join(u'\n').toStdString();
    // The receipt is not issued yet and the card still holds 0.37, but the row already in the
    // document counts, so a second call finds nothing to empty and returns zero. The query below
    // confirms that there is still only one row.
    EXPECT_EQ(KDoklSklad::VyprazdniKarty(Session(), prijemka), Currency());
    EXPECT_EQ(Hodnota("SELECT string_agg(b.TYP_POL_DOKOB || '/' || b.MNOZ_DOKOB::numeric(18, 2) || '/' || "
                      "b.CASTKA_Z_NM_DOKOB::numeric(18, 2), ';') FROM TDOKOB b JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB "
                      "WHERE b.ID_DOKLA_DOKOB = $1 AND v.ID_PRODU_DOKOV = $2",
                      {prijemka.toLongLong(), produkt.toLongLong()}),
              QStringLiteral("Z/0.00/-0.37"));
    // Only the issue touches the card: 0.37 + (-0.37) = 0.00, with no pieces before or after.
    Session().ProvedSQL(QStringLiteral("Call Skl_Vystav(:<Id)"), {SQLArgId(QStringLiteral("Id"), prijemka)});
    EXPECT_EQ(stavKarty(), QStringLiteral("0.00/0.00"));

    zbytek("0.21");
    EXPECT_ANY_THROW(KDoklSklad::VyprazdniKarty(Session(), skladovy("OBDOSKVY", "XX")));
    const QString vydejka = skladovy("OBDOSKVY", "BB");
    // An issue takes value out of the card, so its amount is positive: 0.21 - 0.21 = 0.00. The
    // receipt above adds value and therefore needed a negative one.
    EXPECT_EQ(KDoklSklad::VyprazdniKarty(Session(), vydejka), Currency::FromDouble(0.21));
    Session().ProvedSQL(QStringLiteral("Call Skl_Vystav(:<Id)"), {SQLArgId(QStringLiteral("Id"), vydejka)});
    EXPECT_EQ(stavKarty(), QStringLiteral("0.00/0.00"));
    // The row moves value without pieces, so there is no price per piece and the unit price must
    // stay null instead of zero.
    EXPECT_EQ(Hodnota("SELECT b.CASTKA_Z_NM_DOKOB::numeric(18, 2) || '/' || (b.CENA_JEDN_DOKOB IS NULL) FROM TDOKOB b "
                      "JOIN TDOKOV v ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1 AND v.ID_PRODU_DOKOV = $2",
                      {vydejka.toLongLong(), produkt.toLongLong()}),
              QStringLiteral("0.21/true"));
}

} // namespace
