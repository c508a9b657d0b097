// The postal address box over the demonstration branch: what it reads and
// when it reads again, its switches, refusals and the link details.
#include "app/viewers/boxes/KBoxAdresa.h"

#include "app/viewers/boxes/FrmVolbaPostAdresy.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/TKBoxAdresaAction.h"
#include "visual/forms/TKForm.h"

#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

namespace {

// The tests share one chain: the contact Firma stands in the order's ID_ACTOR_OBJCT, query holds
// the order's row, zdroj passes it on and the box shows the contact's address. SetUp builds all of
// it but leaves the box unconnected, so a test can still set its fields before Pripoj. The counter
// nacteni goes up with each OnIdChange and tells whether the box read again.
class KBoxAdresaTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The clock stands still at noon of 2 March 2026, half a day being 0.5. The rule about
        // repeated changes then depends on NastavCas, not on the machine's speed.
        context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(EncodeDate(2026, 3, 2) + 0.5));
        Firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Adresní firma"));
        // The contact gets two complete addresses in different cities, so the city alone tells
        // which one is shown. The rows in TSUBJC and TORGAN carry the same id as the object.
        Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Hlavní 1', DFLT_MISTO_SUBJC = 'Praha', PSC_1_SUBJC = "
                          "'110 00', STAT_1_SUBJC = 'CZ', ULICE_2_SUBJC = 'Boční 2', MISTO_2_SUBJC = 'Brno', "
                          "PSC_2_SUBJC = '602 00', STAT_2_SUBJC = 'CZ' WHERE ID_SUBJC = %1;"
                          "UPDATE TORGAN SET ICO_ORGAN = '12345678', VATNO_ORGAN = 'CZ12345678' WHERE ID_ORGAN = %1")
               .arg(Firma));
        Zakazka = NovyObjekt(QStringLiteral("OBPCZA"), QStringLiteral("Zakázka s adresou"));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1, DAT_VZNIK_OBJCT = '2026-02-01' WHERE ID_OBJCT = %2")
               .arg(Firma, Zakazka));
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(&Session());
        query->SetKodTridy(QStringLiteral("OBPCZA"));
        query->SetIdObjektu(Zakazka);
        query->Open();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a box
        // that was not created.
        ASSERT_FALSE(query->IsEmpty());
        zdroj.SetDataSet(query.get());
        // In a form, as viewers hold it: the address-box action reaches the forms' controls.
        okno = std::make_unique<TKForm>(nullptr, k_mpsNone);
        box = new TKBoxAdresa(okno.get());
        // The handler is set before any data source is connected, so the very first load is
        // counted too.
        box->OnIdChange = [this](TKBoxAdresa*) { ++nacteni; };
        box->SetDataFieldSubjc(QStringLiteral("ID_ACTOR_OBJCT"));
    }
    void TearDown() override
    {
        // The order matters: the form goes first and takes the box with it, then the source lets
        // go of the dataset, then the query is freed, and the session it uses ends last.
        okno.reset();
        zdroj.SetDataSet(nullptr);
        query.reset();
        ProhlizeceTest::TearDown();
    }
    void Pripoj() { box->SetDataSource(&zdroj); }
    // The argument is the object name of a label, not an SQL statement. A label that does not
    // exist gives a text of its own, so it can be told from a label that is there but empty.
    QString Hodnota(const char* jmeno) const
    {
        const auto* popisek = box->findChild<QLabel*>(QLatin1String(jmeno));
        return popisek ? popisek->text() : QStringLiteral("<není>");
    }
    // Puts a new standing clock in place of the old one; time in the tests moves only through this
    // call.
    void NastavCas(TDateTime cas) { context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(cas)); }

    QString Firma;
    QString Zakazka;
    std::unique_ptr<TKWQueryTrida> query;
    TDataSource zdroj;
    std::unique_ptr<TKForm> okno;
    // A bare pointer, because the form is the box's parent and deletes it. It is not valid after
    // okno.reset().
    TKBoxAdresa* box = nullptr;
    int nacteni = 0;
};

TEST_F(KBoxAdresaTest, ShowsTheServersAddressWithTheRegistrationRowOnRequest)
{
    // The statement's :Ico and :Dic name the descriptors "ICO" and "DIC".
    EXPECT_EQ(TKBoxAdresa::PrikazAdresy(), QStringLiteral("CALL Dej_Adresu(:Datum, :IdObjct, :DruhAdresy, :Nazev, :Stat, "
                                                          ":PSC, :Ulice, :Misto, :Ico, :Dic,,,, :DrAdrSkut )"));
    Pripoj();
    // Connecting the source reads the address exactly once.
    EXPECT_EQ(nacteni, 1);
    EXPECT_EQ(Hodnota("LblUliceHodnota"), QStringLiteral("Hlavní 1"));
    EXPECT_EQ(Hodnota("LblMistoHodnota"), QStringLiteral("Praha"));
    EXPECT_EQ(Hodnota("LblPscHodnota"), QStringLiteral("110 00"));
    EXPECT_EQ(Hodnota("LblStatHodnota"), QStringLiteral("CZ"));
    EXPECT_EQ(box->AktDruhAdresy(), k_daHlavni);
    // The registration labels do not exist until they are asked for, hence the text for a missing
    // label and the lower height.
    EXPECT_EQ(Hodnota("LblIcoHodnota"), QStringLiteral("<není>"));
    EXPECT_EQ(box->height(), box->VyskaKomplet());

    box->PrepniZobrazIco();
    EXPECT_EQ(Hodnota("LblIcoHodnota"), QStringLiteral("12345678"));
    EXPECT_EQ(Hodnota("LblDicHodnota"), QStringLiteral("CZ12345678"));
    EXPECT_EQ(box->height(), box->VyskaKompletIco());
    box->PrepniRezim();
    EXPECT_EQ(box->height(), box->VyskaNazev());
    // The form is never shown here, so isVisible would be false for any label. isVisibleTo asks
    // whether the label would appear if the box did. By now the label exists and the name-only
    // mode hides it.
    EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("LblIcoHodnota"))->isVisibleTo(box));
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("Zobrazení: Pouze název")));
}

TEST_F(KBoxAdresaTest, TheSecondAddressByTheSwitchByTheLinksChoiceAndTheFallback)
{
    Pripoj();
    // The switch works both ways: the first call goes from Praha to Brno, the second back.
    box->PrepniDruhAdresy();
    EXPECT_EQ(box->AktDruhAdresy(), k_daVedlejsi);
    EXPECT_EQ(Hodnota("LblMistoHodnota"), QStringLiteral("Brno"));
    EXPECT_TRUE(box->toolTip().startsWith(QStringLiteral("Typ adresy: Vedlejší\r")));
    box->PrepniDruhAdresy();
    EXPECT_EQ(Hodnota("LblMistoHodnota"), QStringLiteral("Praha"));

    // The contact's own choice is the second address: the box starts there.
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_POST_ADR_SUBJC = '2' WHERE ID_SUBJC = %1").arg(Firma));
    // The order's row still names the same contact, which by itself is no reason to read again, so
    // the reload is asked for.
    ObnovBoxyAdres(query.get());
    EXPECT_EQ(Hodnota("LblMistoHodnota"), QStringLiteral("Brno"));

    // Without a second address the server gives the first, and the box
    // takes the kind it got.
    Pg(QStringLiteral("UPDATE TSUBJC SET ULICE_2_SUBJC = NULL, MISTO_2_SUBJC = NULL WHERE ID_SUBJC = %1").arg(Firma));
    // The contact still prefers address 2 from the step above, so the return to Praha comes from
    // the missing address and not from a changed choice.
    ObnovBoxyAdres(query.get());
    EXPECT_EQ(Hodnota("LblMistoHodnota"), QStringLiteral("Praha"));
    EXPECT_EQ(box->AktDruhAdresy(), k_daHlavni);
}

TEST_F(KBoxAdresaTest, ReloadsOnChangeForceFlagsTheActionAndTheRepeatRule)
{
    Pripoj();
    ASSERT_EQ(nacteni, 1);
    box->DataSubjcChange(); // nothing changed
    EXPECT_EQ(nacteni, 1);
    // The action of another dataset leaves the box alone, of its own reloads it.
    TKWQueryTrida jiny;
    // The box compares the dataset it is asked about with its own, so an unrelated query of the
    // same type does not count.
    ObnovBoxyAdres(&jiny);
    EXPECT_EQ(nacteni, 1);
    ObnovBoxyAdres(query.get());
    EXPECT_EQ(nacteni, 2);

    // While the user refreshes, the second data change within three
    // seconds reads again; the third does not, nor one after a pause.
    const TDateTime sekunda = 1.0 / 86400;
    // TDateTime counts in days, so a second is 1/86400.
    const TDateTime start = EncodeDate(2026, 3, 2) + 0.5 + 10 * sekunda;
    // The refresh lasts as long as this object lives; the reset further down ends it.
    auto refresh = std::make_unique<TKUzivatelskyRefresh>();
    // Traced from a count of 2: the change at 0 s opens a pair, the one at 2 s completes it and
    // reads (3). At 4 s the pair is used up and nothing is read, although just two seconds have
    // passed. At 20 s the pause is too long, so a new pair opens, and at 22 s it reads (4).
    const struct {
        TDateTime Cas;
        int Nacteni;
    } kroky[] = {{start, 2}, {start + 2 * sekunda, 3}, {start + 4 * sekunda, 3}, {start + 20 * sekunda, 3},
                 {start + 22 * sekunda, 4}};
    for (const auto& k : kroky) {
        NastavCas(k.Cas);
        box->DataSubjcChange();
        EXPECT_EQ(nacteni, k.Nacteni) << (k.Cas - start) * 86400;
    }
    refresh.reset();
    // One second after the last change, but with the refresh over, so the count stays at 4.
    NastavCas(start + 23 * sekunda);
    box->DataSubjcChange();
    EXPECT_EQ(nacteni, 4);

    // An empty contact clears the display once, then stays quiet.
    query->Edit();
    // Clearing the field reaches the box through the data source, with no call from the test. The
    // clearing counts as one change, so the counter goes to 5.
    query->FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->Clear();
    EXPECT_EQ(nacteni, 5);
    EXPECT_EQ(Hodnota("LblUliceHodnota"), QString());
    box->DataSubjcChange();
    EXPECT_EQ(nacteni, 5);
    // Cancel brings the contact back into the row, and the box shows its address again by itself.
    query->Cancel();
    EXPECT_EQ(Hodnota("LblUliceHodnota"), QStringLiteral("Hlavní 1"));
}

TEST_F(KBoxAdresaTest, TheNameValidAtTheDateBecomesTheEditsHint)
{
    // The date field is named before the box is connected, so the first load already knows the
    // day, 1 February 2026 from the order.
    box->SetDataFieldDatum(QStringLiteral("DAT_VZNIK_OBJCT"));
    Pripoj();
    // The name in the edit and the name the server gives for that day are still the same, so there
    // is nothing to hint at.
    EXPECT_EQ(box->EditObjekt()->toolTip(), QString());
    // The contact was renamed meanwhile: the edit still shows the old name.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Nový název firmy' WHERE ID_OBJCT = %1").arg(Firma));
    ObnovBoxyAdres(query.get());
    // The expected date goes through DateToStr, so the check does not depend on the format in use.
    EXPECT_EQ(box->EditObjekt()->toolTip(),
              QStringLiteral("Název k ") + DateToStr(EncodeDate(2026, 2, 1)) + QStringLiteral(": \"Nový název firmy\""));
    // Without a date field the hint is always cleared.
    box->SetDataFieldDatum(QString());
    ObnovBoxyAdres(query.get());
    EXPECT_EQ(box->EditObjekt()->toolTip(), QString());
}

TEST_F(KBoxAdresaTest, AFailingAddressCallIsReportedAndLeavesTheFieldsEmpty)
{
    // Renaming the procedure makes the box's CALL fail. PostgreSQL tells procedures apart by their
    // argument types, so the whole list has to match the declaration.
    Pg(QStringLiteral("ALTER PROCEDURE Dej_Adresu(timestamp, bigint, integer, text, text, text, text, text, text, text, "
                      "text, text, text, integer) RENAME TO Dej_Adresu_Jinde"));
    Pripoj();
    // The name is given back right after the failing load and before the checks, so that other
    // tests find the procedure again.
    Pg(QStringLiteral("ALTER PROCEDURE Dej_Adresu_Jinde(timestamp, bigint, integer, text, text, text, text, text, text, "
                      "text, text, text, text, integer) RENAME TO Dej_Adresu"));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Chyba při cd_SQL_host_execute v TKBoxAdresa.DataSubjcChange")});
    EXPECT_EQ(Hodnota("LblUliceHodnota"), QString());
    // A load that failed still counts as one, and the box reports it once.
    EXPECT_EQ(nacteni, 1);
}

TEST_F(KBoxAdresaTest, RefusedOptionsAndAClassCodeOutsideTheContacts)
{
    Pripoj();
    box->SetRezimMuzeMenit(false);
    box->SetZobrIcDcLzeMenit(false);
    // The two bans show in the menu as well: the entries at positions 3 and 4, counted from zero,
    // are greyed.
    EXPECT_FALSE(box->Menu()->actions().at(3)->isEnabled());
    EXPECT_FALSE(box->Menu()->actions().at(4)->isEnabled());
    // The double click tries to change the mode and gives the first message, SetZobrazIco the
    // second and OBPD the third. OBSUOS starts with OBSU and is accepted silently, so the list
    // ends there.
    box->DblClick();
    box->SetZobrazIco(true);
    box->SetKodTridy(QStringLiteral("OBPD"));
    box->SetKodTridy(QStringLiteral("OBSUOS"));
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("TKBoxAdresa.SetRezim - změna není povolena"),
                                     QStringLiteral("TKBoxAdresa.SetZobrazIco - změna není povolena"),
                                     QStringLiteral("Chybný KodTridy >OBPD<pro TKBoxAdresa ().\rMusí začínat \"OBSU\"")}));
    EXPECT_EQ(box->Rezim(), k_raKomplet);
    EXPECT_FALSE(box->ZobrazIco());
    EXPECT_EQ(box->KodTridy(), QStringLiteral("OBSUOS"));
}

TEST_F(KBoxAdresaTest, TheLinkDetailsTellWhyTheyCannotOpen)
{
    Pripoj();
    // The saved and unchanged order gets as far as looking for a link, and this place has none
    // defined.
    box->UkazAdresyMista();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Pro toto místo není nadefinováno propojení")});
    VymazZpravy();
    query->Edit();
    // Any id that differs from the saved one will do here; the order's own is at hand. The edit is
    // not posted, so the row and the database disagree about the contact.
    query->FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->SetAsString(Zakazka);
    box->UkazAdresyMista();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Zřejmě došlo ke změně odkazu na kontakt.\r\nTuto funkci nelze "
                                                   "použít, dokud neuložíte data.\r\n\r\nUložte prosím data a potom "
                                                   "funkci zavolejte znovu.")});
    query->Cancel();
    VymazZpravy();
    // A row being inserted is not in the database yet, which is refused with its own message.
    // Cancel then throws the empty row away.
    query->Insert();
    box->UkazAdresyMista();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Při vytváření nového objektu nelze tuto funkci použít.\r\n"
                                                   "Uložte data a potom funkci zavolejte znovu.")});
    query->Cancel();
}

TEST_F(KBoxAdresaTest, APlainDatasetShowsTheAddressButNotTheLinkDetails)
{
    TSQLQuovaDataSet radek;
    radek.SetConnection(&Session());
    radek.SetCommandText(QStringLiteral("SELECT ID_OBJCT, ID_ACTOR_OBJCT from TOBJCT where ID_OBJCT = ") + Zakazka);
    radek.Open();
    TDataSource zdrojRadku;
    zdrojRadku.SetDataSet(&radek);
    // The address needs just the contact's field, so a dataset of another type serves the display,
    // while the link details insist on a TKWQueryTrida.
    box->SetDataSource(&zdrojRadku);
    EXPECT_EQ(Hodnota("LblUliceHodnota"), QStringLiteral("Hlavní 1"));
    box->UkazAdresyMista();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Dataset není TKWQueryTrida a tedy nelze otevřít prohlížeč propojení")});
    // The box lives until TearDown, but the source and the dataset are locals of this test. Both
    // have to be disconnected before they go, or the box would keep pointing at them.
    box->SetDataSource(nullptr);
    zdrojRadku.SetDataSet(nullptr);
}

TEST_F(KBoxAdresaTest, AnotherSessionsAddressChangeShowsWithoutARefresh)
{
    Pripoj();
    // The session's event thread subscribes after the start, on a login of
    // its own; a change made before it listens is not heard, so a busy
    // machine gets the change again.
    bool ukazano = false;
    for (int pokus = 1; pokus <= 6 && !ukazano; ++pokus) {
        // The street carries the number of the try, so each update really changes the row and the
        // wait ends on the value just written. The loop stops at the first street shown, or after
        // six tries.
        const QString ulice = QStringLiteral("Nová %1").arg(pokus);
        Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = '%1' WHERE ID_SUBJC = %2").arg(ulice, Firma));
        ukazano = test::WaitUntil([&] { return Hodnota("LblUliceHodnota") == ulice; }, 5000);
    }
    EXPECT_TRUE(ukazano) << Hodnota("LblUliceHodnota").toStdString();
}

TEST_F(KBoxAdresaTest, TheChooserOffersTheAutomaticChoiceAndEveryFilledAddress)
{
    // Row 4 is inserted before row 3, so the list below proves that the chooser sorts by
    // PORADI_POADR and does not follow the order of insertion.
    Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, MISTO_POADR, ULICE_POADR, ULICE_EXT_POADR) "
                      "VALUES (%1, 4, 'Zlín', 'Dlouhá 9', 'dvůr'), (%1, 3, 'Zlín', 'Dlouhá 9', 'sklad')")
           .arg(Firma));
    // With the second address emptied its number is left out of the list, which goes from 1 to 3.
    Pg(QStringLiteral("UPDATE TSUBJC SET ULICE_2_SUBJC = NULL, MISTO_2_SUBJC = NULL WHERE ID_SUBJC = %1").arg(Firma));
    TFormVolbaPostAdresy okno;
    okno.NaplnAdresy(Session(), Firma);
    QStringList radky;
    for (int i = 0; i < okno.ListViewAdresy()->topLevelItemCount(); ++i)
        radky << okno.ListViewAdresy()->topLevelItem(i)->text(0) + u'=' + okno.ListViewAdresy()->topLevelItem(i)->text(1);
    EXPECT_EQ(radky, (QStringList{QStringLiteral("0=Automaticky (řeší aplikace)"), QStringLiteral("1=Praha, Hlavní 1"),
                                  QStringLiteral("3=Zlín, Dlouhá 9, sklad"), QStringLiteral("4=Zlín, Dlouhá 9, dvůr")}));
    // Filling the list selects nothing yet; showing the window selects the first row and with it
    // enables the button.
    EXPECT_EQ(okno.DejVybranouAdresu(), QString());
    EXPECT_FALSE(okno.BtnZvolit()->isEnabled());
    okno.show();
    EXPECT_EQ(okno.DejVybranouAdresu(), QStringLiteral("0"));
    EXPECT_TRUE(okno.BtnZvolit()->isEnabled());
    // Index 2 is the third row, and the result is "3", the number of the address in the first
    // column, not the row's position.
    okno.ListViewAdresy()->setCurrentItem(okno.ListViewAdresy()->topLevelItem(2));
    EXPECT_EQ(okno.DejVybranouAdresu(), QStringLiteral("3"));
}

} // namespace
