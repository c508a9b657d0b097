// The document row editor over invoices of the demonstration branch: which
// price edits the document's VAT entry and price mode open, each mode's
// save and cancel, the checks that keep a row unsaved, the rounding row,
// settling an advance, a row that the server refuses, the printed name,
// the window's size per class, the editor kept for its next opening and
// the purpose of supply it shows and saves.
#include "app/accounting/FrmRadekDokladu.h"
#include "app/accounting/model/KRadekDokladu.h"
#include "app/accounting/support/VolbaUceluDodav.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "common/StavOkna.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "nonvisual/model/TKSeznamCiselniku.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class FrmRadekDokladuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        okno.reset();
        obsah.reset();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }

    // A new document of the class in the VAT agenda of January 2026 (21 %
    // and 12 %), its header and content open.
    QString Doklad(const QString& kodTridy, const QString& cdph = QStringLiteral("B"),
                   const QString& dalsi = QString())
    {
        const QString id = NovyObjekt(kodTridy, QStringLiteral("Doklad ") + kodTridy);
        Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = '%2', "
                          "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 %3 "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = %1)")
               .arg(id, cdph, dalsi));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(kodTridy);
        hlavicka->SetCommandText(
            QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
        hlavicka->SetIdObjektu(id);
        hlavicka->Open();
        obsah = std::make_unique<TKWQueryObsah>();
        obsah->SetConnection(&Session());
        obsah->SetKodTridy(kodTridy);
        obsah->SetIdObjektu(id);
        obsah->Open();
        return id;
    }

    TFormRadekDokladu& Okno(quint8 rezim)
    {
        okno = std::make_unique<TFormRadekDokladu>(nullptr, QString(), rezim, obsah.get(), hlavicka.get());
        aktualni = okno.get();
        okno->Loaded();
        Ukaz(*okno);
        return *okno;
    }

    TKEdit* Edit(const char* jmeno) const { return aktualni->findChild<TKEdit*>(QLatin1String(jmeno)); }

    // Types the text into the edit and leaves it, as the user does.
    void Napis(const char* jmeno, const QString& text)
    {
        TKEdit* edit = Edit(jmeno);
        edit->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        aktualni->findChild<QWidget*>(QStringLiteral("DbEdText"))->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    void Spust(const char* akce) { aktualni->Akce(QLatin1String(akce))->trigger(); }

    // Shown and active, so that the focus enters and leaves the edits as it
    // does for the user.
    static void Ukaz(TFormRadekDokladu& o)
    {
        o.show();
        QApplication::setActiveWindow(&o);
        (void)QTest::qWaitForWindowActive(&o);
    }

    static QStringList Stav(const TFormRadekDokladu& o) { return test::StavOkna(o, *o.PgCtrl()); }

    // A named row of 2 x 100 at 21 %, ready to be saved.
    void VyplnRadek(const QString& nazev = QStringLiteral("Konzultace"))
    {
        aktualni->QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(nazev);
        aktualni->QueRadek()->NastavDruhDph(1);
        Napis("EdMnozstvi", QStringLiteral("2"));
        Napis("EdCkJednBez", QStringLiteral("100"));

    }

    int PocetRadku(const QString& doklad) const
    {
        return Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad}).toInt();
    }
    int PocetPolozek(const QString& doklad) const
    {
        return Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_DOKLA_DOKOV = $1", {doklad}).toInt();
    }

    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TKWQueryObsah> obsah;
    std::unique_ptr<TFormRadekDokladu> okno;
    // The window the helpers type into.
    TFormRadekDokladu* aktualni = nullptr;
};

// Entry "B" types prices without VAT, "V" with it; price mode "C" (received
// invoices and warehouse receipts) types only the totals.
TEST(KRadekDokladu, PriceEditsFollowTheVatEntryAndThePriceMode)
{
    struct {
        char Zadani;
        const char* Trida;
        TKEditaceCen Ocekavano;
    } const pripady[] = {
        {'B', "OBDODDPR", {true, true, false, false, false, false}},
        {'B', "OBDODDNA", {true, false, true, false, false, false}},
        {'B', "OBDOSKPR", {true, false, true, false, false, false}},
        {'V', "OBDODDPR", {false, false, false, true, true, false}},
        {'V', "OBDODDNA", {false, false, false, true, false, true}},
        {'\0', "OBDOIN", {true, true, false, false, false, false}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(1, p.Zadani) + " " + p.Trida);
        const TKEditaceCen e = TKRadekDokladu::EditaceCen(QChar::fromLatin1(p.Zadani),
                                                          TKRadekDokladu::ZakladnaCen(QLatin1String(p.Trida)));
        EXPECT_EQ(e.CkJednBez, p.Ocekavano.CkJednBez);
        EXPECT_EQ(e.CnJednBez, p.Ocekavano.CnJednBez);
        EXPECT_EQ(e.CnCelkBez, p.Ocekavano.CnCelkBez);
        EXPECT_EQ(e.CkJednVcet, p.Ocekavano.CkJednVcet);
        EXPECT_EQ(e.CnJednVcet, p.Ocekavano.CnJednVcet);
        EXPECT_EQ(e.CnCelkVcet, p.Ocekavano.CnCelkVcet);
    }
    EXPECT_EQ(TKRadekDokladu::PriponaNastaveni(QStringLiteral("OBDODDPR")), QStringLiteral("DD"));
    EXPECT_EQ(TKRadekDokladu::DruhSkladu(QStringLiteral("OBDOSKPR")), 2);
    EXPECT_EQ(TKRadekDokladu::DruhSkladu(QStringLiteral("OBDOSKVY")), 1);
    EXPECT_EQ(TKRadekDokladu::DruhSkladu(QStringLiteral("OBDODDPR")), 0);
    EXPECT_EQ(TKRadekDokladu::VynechaneZpusobyZdaneni(QLatin1Char('R')), QStringLiteral("OSZ"));
    EXPECT_EQ(TKRadekDokladu::VynechaneZpusobyZdaneni(QLatin1Char('P')), QStringLiteral("X"));
    EXPECT_EQ(TKRadekDokladu::VynechaneZpusobyZdaneni(QLatin1Char('U')), QStringLiteral("X"));
}

// The sign of an advance entering an invoice row: on an issued invoice as
// it comes, on a received one negated; an advance's own row turns when the
// sides differ.
TEST(KRadekDokladu, AnAdvancesSignFollowsBothSides)
{
    struct {
        const char* Faktura;
        const char* Zaloha;
        bool Zustatek;
        bool Radek;
    } const pripady[] = {
        {"OBDODDPR", "OBDOZLVY", false, true},
        {"OBDODDPR", "OBDOZLPR", false, false},
        {"OBDODDNA", "OBDOZLVY", true, false},
        {"OBDODDNA", "OBDOZLPR", true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Faktura) + " " + p.Zaloha);
        EXPECT_EQ(TKRadekDokladu::OtocitZustatekZalohy(QLatin1String(p.Faktura), QLatin1String(p.Zaloha)), p.Zustatek);
        EXPECT_EQ(TKRadekDokladu::OtocitRadekZalohy(QLatin1String(p.Faktura), QLatin1String(p.Zaloha)), p.Radek);
    }
    EXPECT_FALSE(TKRadekDokladu::VyrovnavaZalohu(QStringLiteral("OBDOIN"), QStringLiteral("OBDOZLVY")));
    EXPECT_TRUE(TKRadekDokladu::VyrovnavaZalohu(QStringLiteral("OBDODDPR"), QStringLiteral("OBDOZLPR")));
}

TEST_F(FrmRadekDokladuTest, TheEditsOpenByVatEntryAndPriceModeAndTheTaxationComboByTheSupply)
{
    struct {
        const char* Trida;
        const char* Zadani;
        const char* Otevrene;
    } const pripady[] = {
        {"OBDODDPR", "B", "EdCkJednBez EdSlJednBez EdCnJednBez"},
        {"OBDODDNA", "V", "EdCkJednVcet EdSlJednVcet EdCnCelkVcet"},
    };
    const char* const ceny[] = {"EdCkJednBez", "EdCkCelkBez", "EdSlJednBez", "EdSlCelkBez", "EdCnJednBez",
                                "EdCnCelkBez", "EdCkJednVcet", "EdCkCelkVcet", "EdSlJednVcet", "EdSlCelkVcet",
                                "EdCnJednVcet", "EdCnCelkVcet"};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Trida);
        Doklad(QLatin1String(p.Trida), QLatin1String(p.Zadani), QStringLiteral(", DPH_TYPPLN_DOKLA = 'R'"));
        TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
        ASSERT_EQ(o.QueRadek()->State(), TDataSetState::dsInsert);
        QStringList otevrene;
        for (const char* jmeno : ceny)
            if (!Edit(jmeno)->ReadOnly())
                otevrene << QLatin1String(jmeno);
        EXPECT_EQ(otevrene.join(u' '), QLatin1String(p.Otevrene));
        EXPECT_FALSE(Edit("EdMnozstvi")->ReadOnly());
        // Supply type "R" leaves "O", "S" and "Z" out of the taxation modes.
        auto* zdaneni = o.findChild<TKComboCiselnik*>(QStringLiteral("CoBoxZpusZdan"));
        ASSERT_TRUE(zdaneni->Ciselnik());
        EXPECT_GE(zdaneni->findText(zdaneni->Ciselnik()->DejHodnotuKlice(QStringLiteral("N")).toString()), 0);
        for (const char* kod : {"O", "S", "Z"})
            EXPECT_EQ(zdaneni->findText(zdaneni->Ciselnik()->DejHodnotuKlice(QLatin1String(kod)).toString()), -1) << kod;
        Spust("ActCancelRadek");
    }
}

// Mode 4 closes after "Uložení", mode 3 after cancelling; "Uložení a další"
// keeps the window, which then browses and starts the next row; mode 1
// stays open after saving.
TEST_F(FrmRadekDokladuTest, EachModeClosesOrStaysAfterSaveAndCancel)
{
    const QString doklad = Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& novy = Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek();
    Spust("ActPostRadek");
    EXPECT_EQ(novy.result(), mrOk) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(novy.RadekUlozen());
    EXPECT_EQ(PocetRadku(doklad), 1);

    TFormRadekDokladu& dalsi = Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek(QStringLiteral("Druhý"));
    Spust("ActPostAndNextRadek");
    EXPECT_EQ(dalsi.result(), 0);
    EXPECT_EQ(dalsi.Rezim(), TFormRadekDokladu::RezimProhlizeni);
    EXPECT_EQ(PocetRadku(doklad), 2);
    EXPECT_EQ(dalsi.QueRadek()->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(dalsi.windowTitle().endsWith(QStringLiteral("[nový řadek]"))) << dalsi.windowTitle().toStdString();
    // The document's lock is kept from the save to the next row and goes
    // with the row's cancel.
    EXPECT_TRUE(dalsi.QueRadek()->HlavickaZamcena());
    Spust("ActCancelRadek");
    EXPECT_EQ(dalsi.result(), 0);
    EXPECT_EQ(PocetRadku(doklad), 2);
    EXPECT_FALSE(dalsi.QueRadek()->HlavickaZamcena());

    obsah->First();
    TFormRadekDokladu& uprava = Okno(TFormRadekDokladu::RezimEditace);
    ASSERT_EQ(uprava.QueRadek()->State(), TDataSetState::dsEdit);
    Napis("EdMnozstvi", QStringLiteral("5"));
    Spust("ActCancelRadek");
    EXPECT_EQ(uprava.result(), mrCancel);
    EXPECT_EQ(Hodnota("SELECT string_agg(MNOZ_DOKOB::text, ',' ORDER BY MNOZ_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {doklad}),
              QStringLiteral("2.0000,2.0000"));

    TFormRadekDokladu& prohlizeni = Okno(TFormRadekDokladu::RezimProhlizeni);
    EXPECT_EQ(prohlizeni.QueRadek()->State(), TDataSetState::dsBrowse);
    Spust("ActEditRadek");
    Napis("EdMnozstvi", QStringLiteral("3"));
    Spust("ActPostRadek");
    EXPECT_EQ(prohlizeni.result(), 0);
    EXPECT_EQ(prohlizeni.QueRadek()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Hodnota("SELECT max(MNOZ_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad}), QStringLiteral("3.0000"));
}

// PageDown and PageUp move the browsed row through the content, never past
// its ends nor away from a row being edited; on the related rows' tab the
// grid keeps the keys.
TEST_F(FrmRadekDokladuTest, PageKeysMoveThroughTheContentOnlyWhileTheRowIsBrowsed)
{
    Doklad(QStringLiteral("OBDODDPR"));
    Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek(QStringLiteral("První"));
    Spust("ActPostAndNextRadek");
    VyplnRadek(QStringLiteral("Druhý"));
    Spust("ActPostRadek");
    obsah->First();
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimProhlizeni);
    const auto nazev = [&o] { return o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(); };
    const QString prvni = nazev();
    ASSERT_FALSE(prvni.isEmpty());
    const struct {
        Qt::Key Klavesa;
        bool Druhy;
    } kroky[] = {{Qt::Key_PageUp, false}, {Qt::Key_PageDown, true}, {Qt::Key_PageDown, true}, {Qt::Key_PageUp, false}};
    for (const auto& k : kroky) {
        QTest::keyClick(&o, k.Klavesa);
        EXPECT_EQ(nazev() != prvni, k.Druhy) << int(k.Klavesa);
        EXPECT_EQ(o.QueRadek()->IdRadku(), obsah->GetIdRadku());
    }
    Spust("ActEditRadek");
    QTest::keyClick(&o, Qt::Key_PageDown);
    EXPECT_EQ(nazev(), prvni);
    EXPECT_EQ(o.QueRadek()->State(), TDataSetState::dsEdit);
    Spust("ActCancelRadek");
    o.PgCtrl()->setCurrentIndex(o.PgCtrl()->indexOf(o.findChild<QWidget*>(QStringLiteral("TabShSouvisi"))));
    auto* grid = o.findChild<QWidget*>(QStringLiteral("DBGridSouvisi"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(nazev(), prvni);
    EXPECT_EQ(Zpravy(), QStringList());
}

// The paired document is looked for among the documents that can be
// paired, the accounting folder among the folders marked as targets, also
// when the edit searches by the typed beginning over the objects alone.
TEST_F(FrmRadekDokladuTest, TheSearchesOfThePairedDocumentAndTheFolderOfferOnlyTheirTargets)
{
    Doklad(QStringLiteral("OBDODDPR"));
    const QString parovatelny = NovyObjekt(QStringLiteral("OBDOZLVY"), QStringLiteral("Hledaný doklad A"));
    const QString neparovatelny = NovyObjekt(QStringLiteral("OBDOZLVY"), QStringLiteral("Hledaný doklad B"));
    const QString cil = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Hledaná složka A"));
    NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Hledaná složka B"));
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = CASE WHEN ID_DOKLA = %1 THEN 'B' ELSE 'X' END "
                      "WHERE ID_DOKLA IN (%1, %2); UPDATE TSLOZK SET UCTOVAT_SLOZK = true WHERE ID_SLOZK = %3")
           .arg(parovatelny, neparovatelny, cil));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
    const struct {
        const char* Edit;
        QString Zacatek;
        QString Nalezeny;
    } hledani[] = {{"DbEdCisObjParDo", QStringLiteral("Hledaný doklad"), parovatelny},
                   {"KDBEdObjSlozka", QStringLiteral("Hledaná složka"), cil}};
    for (const auto& h : hledani) {
        auto* edit = o.findChild<TKEditObjekt*>(QLatin1String(h.Edit));
        ASSERT_TRUE(edit) << h.Edit;
        EXPECT_EQ(edit->NajdiPodleZacatku(h.Zacatek), 1) << h.Edit << Zpravy().join(u'|').toStdString();
        EXPECT_EQ(edit->NalezeneId(), QStringList{h.Nalezeny}) << h.Edit;
    }
    EXPECT_EQ(Zpravy(), QStringList());
    Spust("ActCancelRadek");
}

// A warehouse document's row needs a product, and with the folder mode "P"
// every row needs its accounting folder: the save is refused, the row kept
// in insert and nothing written.
TEST_F(FrmRadekDokladuTest, SaveIsRefusedWithoutAProductOrATargetFolderAndTheRowIsKept)
{
    const QString sklad = Doklad(QStringLiteral("OBDOSKVY"));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
    okno->QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Bez produktu"));
    Spust("ActPostRadek");
    EXPECT_EQ(o.result(), 0);
    EXPECT_EQ(o.QueRadek()->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není zvolen produkt"))) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(o.PgCtrl()->currentWidget()->objectName(), QStringLiteral("TabShProdukty"));
    EXPECT_EQ(PocetPolozek(sklad), 0);
    Spust("ActCancelRadek");
    okno.reset();

    Pg(QStringLiteral("CALL GLINF_SetString('OBDO', 'UCT_SLOZK_REZIM', 'P')"));
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    VymazZpravy();
    const QString faktura = Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& f = Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek();
    Spust("ActPostRadek");
    Pg(QStringLiteral("CALL GLINF_SetString('OBDO', 'UCT_SLOZK_REZIM', 'X')"));
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.QueRadek()->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není zvolena složka jako cíl účtování"))) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(f.PgCtrl()->currentWidget()->objectName(), QStringLiteral("TabShDetaily"));
    EXPECT_EQ(PocetRadku(faktura), 0);
    Spust("ActCancelRadek");
}

// Leaving the item-type combo with "Z" newly chosen renames the row and
// makes it untaxed; leaving it with "Z" it had on entry changes nothing.
TEST_F(FrmRadekDokladuTest, ARoundingItemIsRenamedOnlyWhenChosenAnew)
{
    Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
    auto* typ = o.findChild<TKComboCiselnik*>(QStringLiteral("DbCmbCiselnikTypPolozky"));
    o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Služba"));
    o.TypPolozkyEnter();
    typ->SetHodnota(QStringLiteral("Z"));
    o.TypPolozkyClick();
    o.TypPolozkyExit();
    EXPECT_EQ(o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Zaokrouhlení"));
    EXPECT_EQ(o.QueRadek()->GetZpusZdan(), QLatin1Char('N'));
    o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Vlastní název"));
    o.TypPolozkyEnter();
    o.TypPolozkyExit();
    EXPECT_EQ(o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString(), QStringLiteral("Vlastní název"));
    Spust("ActCancelRadek");
}

// An advance outside the VAT agenda with a forecast balance of 500 settles
// on a new invoice row whose price is 0: the quantity becomes 1, the price
// the balance (negated on a received invoice), the purpose "XX". A typed
// price keeps everything.
TEST_F(FrmRadekDokladuTest, AnAdvanceGivesItsForecastBalanceOnlyWithoutATypedPrice)
{
    const QString zaloha = NovyObjekt(QStringLiteral("OBDOZLVY"), QStringLiteral("Záloha"));
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = false, MENA_DOKLA = 'CZK' WHERE ID_DOKLA = %1;"
                      "INSERT INTO TPARDO (ID_PARDO, CASTKA_AKT_PARDO, CASTKA_A_NM_PARDO) VALUES (%1, 500, 500) "
                      "ON CONFLICT (ID_PARDO) DO UPDATE SET CASTKA_AKT_PARDO = 500, CASTKA_A_NM_PARDO = 500")
           .arg(zaloha));
    EXPECT_EQ(Hodnota("SELECT Dej_Zust_Pardo_Prognoza($1, 'O', false, 0)", {zaloha}), QStringLiteral("500.0000"));
    struct {
        const char* Trida;
        const char* Cena;
        double Ocekavana;
        const char* Mnozstvi;
    } const pripady[] = {
        {"OBDODDPR", "", 500, "1"},
        {"OBDODDNA", "", -500, "1"},
        {"OBDODDPR", "80", 80, "3"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Trida) + " " + p.Cena);
        VymazZpravy();
        Doklad(QLatin1String(p.Trida));
        TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
        o.QueRadek()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Záloha"));
        Napis("EdMnozstvi", QStringLiteral("3"));
        if (*p.Cena)
            Napis(std::string_view(p.Trida) == "OBDODDNA" ? "EdCnCelkBez" : "EdCkJednBez", QLatin1String(p.Cena));
        o.findChild<TKEditObjekt*>(QStringLiteral("DbEdCisObjParDo"))->SetIdObjektu(zaloha);
        o.DbEdCisObjParDoExit();
        EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), zaloha);
        EXPECT_DOUBLE_EQ(o.QueRadek()->Ceny().CkJednBez, p.Ocekavana);
        EXPECT_EQ(o.QueRadek()->Ceny().Mnozstvi, Currency::FromString(QLatin1String(p.Mnozstvi)));
        if (*p.Cena) {
            EXPECT_TRUE(Zpravy().contains(QStringLiteral("Zůstatek ZL nepřebíráme, protože již je zadaná nenulová hodnota")));
        } else {
            EXPECT_TRUE(Zpravy().contains(QStringLiteral("Množství upraveno na hodnotu 1")));
            EXPECT_EQ(o.QueRadek()->GetUcelDodavky(), QStringLiteral("XX"));
        }
        Spust("ActCancelRadek");
    }
}

// The row and its item go to the server together: when the server refuses
// the row, no item is left behind and the window keeps the row.
TEST_F(FrmRadekDokladuTest, ARowRefusedByTheServerLeavesNeitherTheRowNorItsItem)
{
    const QString doklad = Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek();
    // A base pre-contation the server does not have: the row's reference
    // to it fails after the item went in.
    o.QueRadek()->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->SetAsString(QStringLiteral("999999999"));
    Spust("ActPostRadek");
    EXPECT_EQ(o.result(), 0);
    EXPECT_EQ(o.QueRadek()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(PocetRadku(doklad), 0);
    EXPECT_EQ(PocetPolozek(doklad), 0);
    Spust("ActCancelRadek");
}

// A changed external comment that the printed name cuts is told with the
// name as it prints; the server's print language comes back as it was.
TEST_F(FrmRadekDokladuTest, ACommentThePrintCutsIsToldAndThePrintLanguageRestored)
{
    Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek(QString(200, u'N'));
    o.findChild<QPlainTextEdit*>(QStringLiteral("KMemoExtKoment"))->setPlainText(QString(100, u'k'));
    Session().ProvedSQL(QStringLiteral("SET PrnLang = \"ENU\""));
    Spust("ActPostAndNextRadek");
    const QString varovani = Zpravy().filter(QStringLiteral("!POZOR!")).value(0);
    EXPECT_TRUE(varovani.startsWith(QStringLiteral("!POZOR!\r\nDoplňující \"externí\" text se celý nevytiskne.")))
        << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(varovani.endsWith(QString(200, u'N') + u' ' + QString(54, u'k'))) << varovani.toStdString();
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = PrnLang")), QStringLiteral("ENU"));
    Spust("ActCancelRadek");
    // A comment that prints whole gives no warning.
    const TKDotaz dotaz = TKRadekDokladu::DotazTiskovehoNazvu(QString(), QString(), QString(),
                                                              o.QueRadek()->FieldByName(QStringLiteral("ID_DOKOV"))->AsString());
    EXPECT_EQ(dotaz.Sql, QStringLiteral("BEGIN\r\nSET PrnString2 = PrnLang;\r\nSET PrnKlasifikace = \"NEP\";\r\n"
                                        "SET PrnLang = :<Jazyk;\r\nSET :Result = Dej_nazev_produktu(:<IdProdu, :<IdActor, "
                                        "Dej_Druh_Nazvu_Produktu(:<IdActor, \"N\"), :<IdDokov);\r\n"
                                        "SET PrnLang = PrnString2;\r\nEND"));
    EXPECT_TRUE(TKRadekDokladu::VarovaniTisku(QStringLiteral("Služba Text"), QStringLiteral("text ")).isEmpty());
}

// The window's size is kept per document kind (the class code's fifth and
// sixth characters); "Při zavření smazat stav okna" forgets it.
TEST_F(FrmRadekDokladuTest, TheWindowSizeIsKeptPerDocumentKind)
{
    Doklad(QStringLiteral("OBDODDPR"));
    TFormRadekDokladu& o = Okno(TFormRadekDokladu::RezimProhlizeni);
    o.resize(o.minimumSizeHint() + QSize(200, 150));
    const QSize velikost = o.size();
    o.UlozFormProperty();
    TKIniFile* ini = o.GetFormProperty();
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("TFormRadekDokladu_DD"), QStringLiteral("WIDTH"), 0), velikost.width());
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("TFormRadekDokladu_DD"), QStringLiteral("HEIGHT"), 0), velikost.height());
    o.resize(velikost + QSize(40, 30));
    o.NactiFormProperty();
    EXPECT_EQ(o.size(), velikost);
    o.findChild<QAction*>(QStringLiteral("MnItemSmazatStavOkna"))->setChecked(true);
    o.UlozFormProperty();
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("TFormRadekDokladu_DD"), QStringLiteral("WIDTH"), 0), 0);
}

// The purpose combo is the row's purpose: a kept editor shows each row's
// stored purpose, read-only while browsing, and offers the purposes of the
// row's product class while editing; a purpose chosen while editing is
// saved with the row and a cancelled choice is not.
TEST_F(FrmRadekDokladuTest, ThePurposeComboShowsAndSavesTheRowsPurpose)
{
    Doklad(QStringLiteral("OBDODDNA"));
    Okno(TFormRadekDokladu::RezimNovy);
    VyplnRadek(QStringLiteral("První"));
    Spust("ActPostAndNextRadek");
    VyplnRadek(QStringLiteral("Druhý"));
    Spust("ActPostRadek");
    okno.reset();
    obsah->First();
    const QString a = obsah->GetIdDokov();
    obsah->Last();
    const QString b = obsah->GetIdDokov();
    ASSERT_NE(a, b);
    Pg(QStringLiteral("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'NS', ID_PRODU_DOKOV = %3 WHERE ID_DOKOV = %1;"
                      "UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'XX', ID_PRODU_DOKOV = %4 WHERE ID_DOKOV = %2")
           .arg(a, b, NovyObjekt(QStringLiteral("OBPDSK"), QStringLiteral("Matice")),
                NovyObjekt(QStringLiteral("OBPD"), QStringLiteral("Montáž"))));
    TKDrzeneOkno<TFormRadekDokladu> drzene;
    const auto otevri = [&](bool prvni, quint8 rezim) -> TKDBComboUcelDodav& {
        prvni ? obsah->First() : obsah->Last();
        TFormRadekDokladu& o = TFormRadekDokladu::Priprav(drzene, nullptr, rezim, obsah.get(), hlavicka.get());
        aktualni = &o;
        Ukaz(o);
        return *o.findChild<TKDBComboUcelDodav*>(QStringLiteral("KDBCmbUcelDodav"));
    };
    const auto zavri = [&] {
        aktualni->reject();
        TFormRadekDokladu::Ponech(drzene);
        ASSERT_NE(drzene.Okno(), nullptr);
    };
    const auto ulozeny = [&](const QString& radek) {
        return Hodnota("SELECT UCEL_DODAVKY_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1", {radek});
    };

    TKDBComboUcelDodav& prohlizeny = otevri(true, TFormRadekDokladu::RezimProhlizeni);
    EXPECT_EQ(prohlizeny.DejHodnotu().toString(), QStringLiteral("NS"));
    EXPECT_FALSE(prohlizeny.JeEditovatelny());
    Spust("ActEditRadek");
    const QStringList skladove = SerazenePolozky(prohlizeny);
    Spust("ActCancelRadek");
    zavri();

    TKDBComboUcelDodav& combo = otevri(false, TFormRadekDokladu::RezimProhlizeni);
    EXPECT_EQ(&combo, &prohlizeny) << "the kept editor";
    EXPECT_EQ(combo.DejHodnotu().toString(), QStringLiteral("XX"));
    Spust("ActEditRadek");
    EXPECT_NE(SerazenePolozky(combo), skladove) << "a stock product is offered other purposes";
    OverVolbuUcelu(combo,
                   {[&] { Spust("ActCancelRadek"); }, [&] { Spust("ActEditRadek"); }, [&] { Spust("ActPostRadek"); },
                    [&] { return ulozeny(b); }},
                   QStringLiteral("XX"));
    EXPECT_EQ(ulozeny(a), QStringLiteral("NS"));
    zavri();
}

// The content's editor is kept between openings: the next one, over
// another row of a document whose VAT entry and supply type have changed
// meanwhile, sees and may do what a new editor would, and nothing typed
// and cancelled before reaches it; the kept editor saves, saves and goes
// on, and cancels as a new one does.
TEST_F(FrmRadekDokladuTest, AKeptEditorOpensAsANewOneOnTheNextRow)
{
    const QString doklad = Doklad(QStringLiteral("OBDODDPR"), QStringLiteral("B"), QStringLiteral(", DPH_TYPPLN_DOKLA = 'R'"));
    TKDrzeneOkno<TFormRadekDokladu> drzene;
    const auto otevri = [&](quint8 rezim) -> TFormRadekDokladu& {
        TFormRadekDokladu& o = TFormRadekDokladu::Priprav(drzene, nullptr, rezim, obsah.get(), hlavicka.get());
        aktualni = &o;
        Ukaz(o);
        return o;
    };

    TFormRadekDokladu& prvni = otevri(TFormRadekDokladu::RezimNovy);
    VyplnRadek(QStringLiteral("První"));
    Spust("ActPostRadek");
    EXPECT_EQ(prvni.result(), mrOk) << Zpravy().join(u'|').toStdString();
    TFormRadekDokladu::Ponech(drzene);
    ASSERT_EQ(drzene.Okno(), &prvni);

    TFormRadekDokladu& druhy = otevri(TFormRadekDokladu::RezimNovy);
    ASSERT_EQ(&druhy, &prvni);
    EXPECT_EQ(druhy.QueRadek()->State(), TDataSetState::dsInsert);
    EXPECT_TRUE(druhy.windowTitle().endsWith(QStringLiteral("[nový řadek]"))) << druhy.windowTitle().toStdString();
    VyplnRadek(QStringLiteral("Druhý"));
    Spust("ActPostAndNextRadek");
    EXPECT_EQ(PocetRadku(doklad), 2) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(druhy.QueRadek()->State(), TDataSetState::dsInsert);
    Spust("ActCancelRadek");
    EXPECT_EQ(PocetRadku(doklad), 2);
    druhy.reject();
    TFormRadekDokladu::Ponech(drzene);
    ASSERT_EQ(drzene.Okno(), &prvni);

    // Row A edited: a quantity, a comment, the related rows' sheet; then cancelled.
    obsah->First();
    const QString idA = obsah->GetIdRadku();
    TFormRadekDokladu& a = otevri(TFormRadekDokladu::RezimEditace);
    ASSERT_EQ(a.QueRadek()->State(), TDataSetState::dsEdit);
    Napis("EdMnozstvi", QStringLiteral("5"));
    a.findChild<QPlainTextEdit*>(QStringLiteral("KMemoExtKoment"))->setPlainText(QStringLiteral("Neuloženo"));
    a.findChild<QCheckBox*>(QStringLiteral("ChBoxDphAutoCalc"))->click();
    a.PgCtrl()->setCurrentWidget(a.findChild<QWidget*>(QStringLiteral("TabShSouvisi")));
    Spust("ActCancelRadek");
    EXPECT_EQ(a.result(), mrCancel);
    ASSERT_TRUE(a.findChild<QWidget*>(QStringLiteral("DBGridSouvisi")));
    TFormRadekDokladu::Ponech(drzene);
    ASSERT_EQ(drzene.Okno(), &prvni);
    // Kept hidden, it holds no related rows.
    EXPECT_FALSE(a.findChild<QWidget*>(QStringLiteral("DBGridSouvisi")));
    EXPECT_FALSE(a.QueSouvisi()->Active());

    // The document now takes prices with VAT and supplies of type "U".
    Pg(QStringLiteral("UPDATE TDOKLA SET CDPH_DOKLA = 'V', DPH_TYPPLN_DOKLA = 'U' WHERE ID_DOKLA = %1").arg(doklad));
    hlavicka->Close();
    hlavicka->Open();
    obsah->Last();
    ASSERT_NE(obsah->GetIdRadku(), idA);
    TFormRadekDokladu& b = otevri(TFormRadekDokladu::RezimProhlizeni);
    ASSERT_EQ(&b, &prvni);
    auto novy = std::make_unique<TFormRadekDokladu>(nullptr, QString(), TFormRadekDokladu::RezimProhlizeni, obsah.get(),
                                                    hlavicka.get());
    novy->Loaded();
    Ukaz(*novy);
    EXPECT_EQ(Stav(b).join(u'\n').toStdString(), Stav(*novy).join(u'\n').toStdString());
    EXPECT_EQ(b.QueRadek()->IdRadku(), obsah->GetIdRadku());
    EXPECT_EQ(b.findChild<QLineEdit*>(QStringLiteral("DbEdText"))->text(), QStringLiteral("Druhý"));
    EXPECT_TRUE(b.findChild<QPlainTextEdit*>(QStringLiteral("KMemoExtKoment"))->toPlainText().isEmpty());
    auto* zdaneni = b.findChild<TKComboCiselnik*>(QStringLiteral("CoBoxZpusZdan"));
    for (const char* kod : {"O", "S", "Z"})
        EXPECT_GE(zdaneni->findText(zdaneni->Ciselnik()->DejHodnotuKlice(QLatin1String(kod)).toString()), 0) << kod;
    novy.reset();

    // Edited, the kept editor opens the edits of entry "V" as a new one
    // does, and saves.
    b.reject();
    TFormRadekDokladu::Ponech(drzene);
    novy = std::make_unique<TFormRadekDokladu>(nullptr, QString(), TFormRadekDokladu::RezimEditace, obsah.get(),
                                               hlavicka.get());
    novy->Loaded();
    Ukaz(*novy);
    const QStringList vNovem = Stav(*novy);
    ASSERT_EQ(novy->QueRadek()->State(), TDataSetState::dsEdit);
    EXPECT_FALSE(novy->findChild<TKEdit*>(QStringLiteral("EdCkJednVcet"))->ReadOnly());
    novy->Akce(QStringLiteral("ActCancelRadek"))->trigger();
    novy.reset();
    TFormRadekDokladu& upravaB = otevri(TFormRadekDokladu::RezimEditace);
    ASSERT_EQ(&upravaB, &prvni);
    EXPECT_EQ(Stav(upravaB).join(u'\n').toStdString(), vNovem.join(u'\n').toStdString());
    Napis("EdMnozstvi", QStringLiteral("3"));
    Spust("ActPostRadek");
    EXPECT_EQ(upravaB.result(), mrOk) << Zpravy().join(u'|').toStdString();
    TFormRadekDokladu::Ponech(drzene);
    EXPECT_EQ(Hodnota("SELECT string_agg(MNOZ_DOKOB::text, ',' ORDER BY MNOZ_DOKOB) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {doklad}),
              QStringLiteral("2.0000,3.0000"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE EXT_KOMENT_DOKOW = 'Neuloženo'", {}), QStringLiteral("0"));

    // A window whose state is to be erased is not kept.
    TFormRadekDokladu& posledni = otevri(TFormRadekDokladu::RezimProhlizeni);
    posledni.findChild<QAction*>(QStringLiteral("MnItemSmazatStavOkna"))->setChecked(true);
    posledni.reject();
    TFormRadekDokladu::Ponech(drzene);
    EXPECT_EQ(drzene.Okno(), nullptr);
}

} // namespace
