// The default addresses of a relation to a contact, over a firm made for
// the test: its own mail and phone, its employee's mail through their
// relation, a further postal address; a letter's relation to the firm
// fixes which of them it uses.
#include "app/viewers/links/FramElAdrVychozi.h"

#include "app/viewers/dialogs/FrmVazba.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

class FramElAdrVychoziTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kovárna Adresní s.r.o."));
        osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Kovář Adam"));
        Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Kovářská 1', DFLT_MISTO_SUBJC = 'Zlín' "
                          "WHERE ID_SUBJC = %1").arg(firma));
        mail = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'E', QStringLiteral("info@kovarna.example"));
        telefon = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'T', QStringLiteral("+420577000111"));
        zamestnanec = Vazba(141, osoba, firma);
        mailOsoby = Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnanec, 'E', QStringLiteral("adam@kovarna.example"));
        dopis = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Dopis kovárně"));
        vazba = Vazba(200, firma, dopis);
    }
    void TearDown() override
    {
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_SUBJC_ELADR IN (%1, %2) OR ID_VAZBY_ELADR = %3")
               .arg(firma, osoba, zamestnanec));
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1, %2, %3)").arg(firma, osoba, dopis));
        ProhlizeceTest::TearDown();
    }
    static QString Adresa(const QString& vlastnik, const QString& id, char typ, const QString& adresa)
    {
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, %1, TYP_ELADR, ADR_ELADR, POZNAMKA_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %2, '%3', '%4', 'pozn. %4')")
               .arg(vlastnik, id, QString(QLatin1Char(typ)), adresa));
        return Hodnota("SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = $1 AND $2 IN (ID_SUBJC_ELADR, ID_VAZBY_ELADR)",
                       {adresa, id.toLongLong()});
    }
    // The addresses the list shows, "type address contact", in its order.
    static QStringList Seznam(TFrameElAdrVychozi& ramec)
    {
        QStringList radky;
        TSQLQuovaDataSet& data = ramec.QueEladr();
        for (data.First(); !data.Eof(); data.Next())
            radky << data.FieldByName(QStringLiteral("TYP_ELADR"))->AsString() + u' ' +
                         data.FieldByName(QStringLiteral("ADR_ELADR"))->AsString() + u' ' +
                         data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        return radky;
    }

    QString firma, osoba, mail, telefon, zamestnanec, mailOsoby, dopis, vazba;
};

TEST_F(FramElAdrVychoziTest, TheFilterOfTheTypeButtons)
{
    EXPECT_EQ(TFrameElAdrVychozi::FiltrTypu(QStringLiteral("EFMT")), QString());
    EXPECT_EQ(TFrameElAdrVychozi::FiltrTypu(QString()), QStringLiteral("false"));
    EXPECT_EQ(TFrameElAdrVychozi::FiltrTypu(QStringLiteral("ET")),
              QStringLiteral("TYP_ELADR = \"E\" or TYP_ELADR = \"T\""));
}

// The firm is the letter's contact: its own addresses and its employee's
// are offered; it has no fax. Choosing the employee's mail fixes it for
// this relation only.
TEST_F(FramElAdrVychoziTest, TheRelationsDefaultsAndTheAddressesOnOffer)
{
    TFrameElAdrVychozi ramec(nullptr, Session());
    ramec.SetIdVazby(vazba);
    EXPECT_EQ(ramec.IdKontaktu(), firma);
    EXPECT_EQ(ramec.IdVychozi(u'E'), mail);
    EXPECT_EQ(ramec.EdtAdresa(u'E')->text(), QStringLiteral("info@kovarna.example"));
    EXPECT_EQ(ramec.EdtPoznamka(u'E')->text(), QStringLiteral("pozn. info@kovarna.example"));
    EXPECT_EQ(ramec.IdVychozi(u'F'), QStringLiteral("0"));
    EXPECT_EQ(ramec.EdtAdresa(u'F')->text(), QStringLiteral("<neexistuje>"));
    EXPECT_EQ(ramec.EdtPoznamka(u'F')->text(), QString());
    EXPECT_EQ(ramec.LblPostAdr()->text(), QStringLiteral("Kovářská 1\nZlín"));
    EXPECT_EQ(Seznam(ramec), (QStringList{QStringLiteral("E info@kovarna.example Kovárna Adresní s.r.o."),
                                          QStringLiteral("E adam@kovarna.example Kovář Adam"),
                                          QStringLiteral("T +420577000111 Kovárna Adresní s.r.o.")}));
    ramec.QueEladr().First();
    ramec.QueEladr().Next();
    ramec.NastavVychozi();
    EXPECT_EQ(ramec.IdVychozi(u'E'), mailOsoby);
    EXPECT_EQ(ramec.EdtAdresa(u'E')->text(), QStringLiteral("adam@kovarna.example"));
    // The firm's own default and the other relations stay as they were.
    EXPECT_EQ(Hodnota("SELECT Dej_Id_Dflt_El_Adr(NULL, $1, 'E')", {firma.toLongLong()}), mail);
    // Back to the firm's own address.
    ramec.QueEladr().First();
    ramec.NastavVychozi();
    EXPECT_EQ(ramec.IdVychozi(u'E'), mail);
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ELADR_VVELA::text, ',') FROM TVVELA WHERE ID_VAZBY_VVELA = $1",
                      {vazba.toLongLong()}),
              mail);

    // Unchecking every type empties the list; entering the phone row
    // shows the phones only.
    for (const QChar typ : QStringLiteral("EFMT"))
        ramec.BtnTyp(typ)->setChecked(false);
    EXPECT_TRUE(Seznam(ramec).isEmpty());
    ramec.show();
    ramec.EdtAdresa(u'T')->setFocus();
    QCoreApplication::processEvents();
    if (ramec.EdtAdresa(u'T')->hasFocus()) {
        EXPECT_EQ(Seznam(ramec), QStringList{QStringLiteral("T +420577000111 Kovárna Adresní s.r.o.")});
        EXPECT_TRUE(ramec.BtnTyp(u'T')->isChecked());
    }
    ramec.ActVybratVse()->trigger();
    EXPECT_EQ(Seznam(ramec).size(), 3);
}

// An address of a contact the firm has no relation to is refused by the server.
TEST_F(FramElAdrVychoziTest, TheServerRefusesAnAddressNotOnOffer)
{
    const QString cizi = Hodnota("SELECT min(ID_ELADR) FROM TELADR WHERE ID_SUBJC_ELADR <> $1", {firma.toLongLong()});
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(%1, %2, %3)").arg(vazba, cizi, firma)),
                 std::exception);
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_Post_Adr(%1, 9, %2)").arg(vazba, firma)),
                 std::exception);
}

// The postal choice: the radio dialog below ten further addresses; a
// recorded number that is gone is warned about, and cancelling then
// writes nothing.
TEST_F(FramElAdrVychoziTest, ThePostalAddressIsChosenAmongTheContacts)
{
    Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, ULICE_EXT_POADR, MISTO_POADR) "
                      "VALUES (%1, 3, 'Skladová 9', 'brána B', 'Otrokovice')").arg(firma));
    TFrameElAdrVychozi ramec(nullptr, Session());
    ramec.SetIdVazby(vazba);
    // Automatic, the first address, the further one.
    runner->PridejOdpoved({mrOk, 2});
    ramec.ZvolPostovniAdresu();
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Výchozí poštovní adresa pro toto místo"));
    EXPECT_EQ(ramec.CisloPostAdr(), QStringLiteral("3"));
    EXPECT_EQ(ramec.LblPostAdr()->text(), QStringLiteral("Skladová 9\nbrána B\nOtrokovice"));

    Pg(QStringLiteral("UPDATE TVVADR SET IDI_POST_VVADR = 7 WHERE ID_VAZBY_VVADR = %1").arg(vazba));
    VymazZpravy();
    runner->Odpovez(mrCancel);
    ramec.ZvolPostovniAdresu();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Zaznamenané pořadové číslo adresy \"7\" nelze použít.\r\n"
                                                   "Automaticky se resetuje na výchozí stav.")});
    EXPECT_EQ(Hodnota("SELECT IDI_POST_VVADR FROM TVVADR WHERE ID_VAZBY_VVADR = $1", {vazba.toLongLong()}),
              QStringLiteral("7"));
    EXPECT_EQ(ramec.LblPostAdr()->text(), QStringLiteral("Skladová 9\nbrána B\nOtrokovice"));
}

// A "|" in an address field stays in the caption and does not become the
// number the item gives.
TEST_F(FramElAdrVychoziTest, ACaptionWithABarKeepsItsNumber)
{
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Kovářská 1|3' WHERE ID_SUBJC = %1").arg(firma));
    Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, MISTO_POADR) "
                      "VALUES (%1, 3, 'Skladová 9', 'Otrokovice')").arg(firma));
    EXPECT_EQ(TFrameElAdrVychozi::TextPolozky(QStringLiteral("Zlín, Kovářská 1|3")),
              QStringLiteral("Zlín, Kovářská 1\u00A63"));
    TFrameElAdrVychozi ramec(nullptr, Session());
    ramec.SetIdVazby(vazba);
    runner->PridejOdpoved({mrOk, 1});
    ramec.ZvolPostovniAdresu();
    EXPECT_EQ(ramec.CisloPostAdr(), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT IDI_POST_VVADR FROM TVVADR WHERE ID_VAZBY_VVADR = $1", {vazba.toLongLong()}),
              QStringLiteral("1"));
}

// A plain user who may not change the relation is refused by the server.
TEST_F(FramElAdrVychoziTest, TheServerRefusesThePostalDefaultWithoutTheRight)
{
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)").arg(firma, dopis));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    try {
        Session().ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_Post_Adr(%1, 1, %2)").arg(vazba, firma));
        ADD_FAILURE() << "the server let it through";
    } catch (std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Nemáte právo měnit výchozí poštovní adresu vazby %1.").arg(vazba)))
            << e.what();
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVVADR WHERE ID_VAZBY_VVADR = $1", {vazba.toLongLong()}),
              QStringLiteral("0"));
}

// The contact side by the objects' classes when the type does not say;
// a relation of two non-contacts is warned about and shows nothing.
TEST_F(FramElAdrVychoziTest, TheContactSideAndARelationWithoutOne)
{
    const QString slozka = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSL%'");
    TFrameElAdrVychozi ramec(nullptr, Session());
    ramec.SetIdVazby(Vazba(195, slozka, osoba));
    EXPECT_EQ(ramec.IdKontaktu(), osoba);
    EXPECT_TRUE(Seznam(ramec).contains(QStringLiteral("E adam@kovarna.example Kovárna Adresní s.r.o.")));

    const QString pred = ramec.IdVazby();
    VymazZpravy();
    ramec.SetIdVazby(Vazba(174, dopis, dopis));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Ve TFrameElAdrVychozi.SetIdVazby se nepodařilo určit stranu vazby "
                                                   "s kontaktem.\r\nDialog určitě neposkytne korektní informace.")});
    EXPECT_EQ(ramec.IdVazby(), pred);
    EXPECT_EQ(ramec.IdKontaktu(), osoba);
}

// The reduced relation window of an address box shows the frame on its page.
TEST_F(FramElAdrVychoziTest, TheRelationWindowShowsTheFrameOnItsPage)
{
    TFormVazba okno(nullptr);
    okno.ZobrazVychoziAdresy(vazba);
    auto* ramec = okno.findChild<TFrameElAdrVychozi*>();
    ASSERT_NE(ramec, nullptr);
    EXPECT_EQ(ramec->IdVazby(), vazba);
    EXPECT_EQ(ramec->IdKontaktu(), firma);
}

} // namespace
