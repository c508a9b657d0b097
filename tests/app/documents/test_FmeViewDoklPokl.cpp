// The cash document viewer on the demonstration branch: an issued invoice
// paid in cash from its new cash document (the kind, amount, desk and name
// prepared, the row pairing the invoice made by the first save, the lock
// offered before a print), the invoice settled and the desk's balance up
// once the cash document is issued; the payment's rules by the paid
// document; and the cash-payment activity's refusals before an issue.
#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FmeViewDoklPokl.h"
#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KUhradaHotove.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

Currency Kc(double castka)
{
    return Currency::FromDouble(castka);
}

TEST(KUhradaHotoveTest, TheKindAmountAndLockOfAPaymentFollowThePaidDocument)
{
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
        EXPECT_EQ(platba.NulovyZustatek, !p.Zamknout);
    }

    // The captions and choices the viewer shows.
    EXPECT_EQ(KUhradaHotove::PopisKurzuObsahu(QStringLiteral("EUR"), QStringLiteral("CZK")), QStringLiteral("EUR/CZK >>"));
    EXPECT_EQ(KUhradaHotove::PopisKurzuOperativy(1, QStringLiteral("EUR"), QStringLiteral("CZK")),
              QStringLiteral("<< EUR/CZK"));
    EXPECT_EQ(KUhradaHotove::PopisKurzuOperativy(100, QStringLiteral("HUF"), QStringLiteral("CZK")),
              QStringLiteral("<< 100 HUF/CZK"));
    EXPECT_EQ(KUhradaHotove::InfoExistujiciUhrady(QStringLiteral("faktury vydané"), QStringLiteral("FV-7")),
              QStringLiteral("Pro faktury vydané FV-7 již existuje párovací pokladní doklad."));
    EXPECT_EQ(KUhradaHotove::InfoExistujiciUhrady(QString(), QStringLiteral("FV-7")),
              QStringLiteral("Pro FV-7 již existuje párovací pokladní doklad."));
    EXPECT_EQ(KUhradaHotove::VolbyExistujiciUhrady(true).size(), 3);
    EXPECT_EQ(KUhradaHotove::VolbyExistujiciUhrady(false),
              (QStringList{QStringLiteral("Pokračovat v zadání nového pokladního dokladu|2"),
                           QStringLiteral("Zpět bez zadávání|3")}));
}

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
        const TKDatObjekt master = Objekt(doklad);
        return qobject_cast<TFmViewDoklPokl*>(OtevriNovy(QStringLiteral("OBDOPEPO"), kzp_Novy,
                                                         [&](TKZadostOprohlizec& zadost) {
                                                             zadost.SetMasterObjekt(&master);
                                                             zadost.SetSablonaUrcena(1);
                                                         }));
    }

    static QString Pole(TFmView& prohlizec, const char* pole)
    {
        return prohlizec.QueObjekt()->FieldByName(QLatin1String(pole))->AsString();
    }

    QString pokladna;
};

TEST_F(FmeViewDoklPoklTest, AnIssuedInvoicePaidInCashIsSettledAndTheDeskHoldsItsAmount)
{
    const QString faktura = VystavenaFaktura(1000, 210);
    ASSERT_EQ(Zustatek(faktura), QStringLiteral("1210.00/false"));
    const QString predtim = StavPokladny();

    QPointer<TFmViewDoklPokl> prohlizec = Uhrada(faktura);
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prohlizec, "PV_PODOK"), QStringLiteral("P"));
    EXPECT_EQ(Pole(*prohlizec, "OTEC_OBJCT"), pokladna);
    EXPECT_TRUE(Pole(*prohlizec, "NAZEV_OBJCT").startsWith(QStringLiteral("Úhrada "))) << Pole(*prohlizec, "NAZEV_OBJCT").toStdString();
    EXPECT_TRUE(Pole(*prohlizec, "NAZEV_OBJCT").endsWith(QStringLiteral(" FH-") + faktura));
    EXPECT_TRUE(prohlizec->QuePokl()->GetJednoradkovy());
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
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    const QString doklad = Pole(*prohlizec, "ID_OBJCT");
    EXPECT_EQ(Hodnota("SELECT count(*) || ':' || min(ID_PARDO_DOKOB) || ':' || sum(MNOZ_DOKOB)::numeric(18, 2) "
                      "FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {doklad.toLongLong()}),
              QStringLiteral("1:") + faktura + QStringLiteral(":1210.00"));
    EXPECT_TRUE(prohlizec->FrameRadek()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->BtnUlozitHlavicku()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->IdPlacenehoDokladu().isEmpty());
    EXPECT_EQ(KUhradaHotove::PokladniDokladParovani(Session(), faktura), doklad);

    // The lock is offered before a print: No leaves it, Yes locks it.
    dialog->Odpovedi = {mrNo};
    prohlizec->NabidniZamceni();
    EXPECT_EQ(Hodnota("SELECT LOCK_PODOK::text FROM TPODOK WHERE ID_PODOK = $1", {doklad.toLongLong()}), QStringLiteral("false"));
    dialog->Odpovedi = {mrYes};
    prohlizec->NabidniZamceni();
    EXPECT_EQ(Hodnota("SELECT LOCK_PODOK::text FROM TPODOK WHERE ID_PODOK = $1", {doklad.toLongLong()}), QStringLiteral("true"));
    EXPECT_EQ(prohlizec->LblStav()->text(), QStringLiteral("Zamčeno"));
    VymazZpravy();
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
    pokracovat.Vysledek = mrOk;
    pokracovat.Index = 1;
    runner->PridejOdpoved(pokracovat);
    VymazZpravy();
    prohlizec = Uhrada(faktura);
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Pokoušíte se uhradit doklad s nulovým zůstatkem")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prohlizec, "PV_PODOK"), QStringLiteral("P"));
    EXPECT_EQ(prohlizec->CastkaPlatby(), Currency());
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
    const int pocet = Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEPO'").toInt();
    struct Pripad {
        const char* Nazev;
        QString Doklad;
        QString Trida;
        QChar Druh;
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
        EXPECT_EQ(akce.KodCinnosti(), QStringLiteral("CASH_PAY_") + p.Trida.mid(4));
        ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(p.Doklad));
        VymazZpravy();
        dialog->Odpovedi = p.Odpovedi;
        EXPECT_FALSE(akce.ExecuteCinnost());
        EXPECT_EQ(Zpravy(), QStringList{p.Zprava});
        EXPECT_EQ(akce.FiltrSablon(),
                  QStringLiteral("((select PV_PODOK from TPODOK where ID_PODOK=ID_SABLO)=\"%1\")").arg(p.Druh));
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDOPEPO'").toInt(), pocet);
}

} // namespace
