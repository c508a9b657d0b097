// The order and delivery-note row editor over the master branch: the row a
// product handed in makes on show, the whole pieces of an individual-warranty
// product and their serial numbers, the warning of a row shared by an order
// and a delivery note, what deleting says of a started order's row, an
// issued delivery note, the list after "Uložení a další", a window without
// a content list, a row another session holds, the session's print
// variables after the print check, and the purpose of supply each row shows
// and saves.
#include "app/accounting/support/VolbaUceluDodav.h"
#include "app/documents/FrmRadekDokladuDokov.h"

#include "app/documents/FrmVyrCisCreate.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "common/QtPrint.h"
#include "common/StavOkna.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "nonvisual/support/RadekDokovFixture.h"
#include "platform/TStringList.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class FrmRadekDokladuDokovTest : public RadekDokovFixture {
protected:
    void SetUp() override
    {
        RadekDokovFixture::SetUp();
        TKModalRunner::Current().SetRezim(TKModalRunner::TRezim::Skriptovany);
    }
    void TearDown() override
    {
        TKModalRunner::Current().OnZobrazeno = nullptr;
        form.reset();
        obsah.reset();
        RadekDokovFixture::TearDown();
    }

    // A header of the class whose new rows serve the warehouse.
    QString Hlavicka(const QString& kod)
    {
        const QString id = OtevriHlavicku(kod);
        if (kod.startsWith(QLatin1String("OBDO"))) {
            Pg(QStringLiteral("UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'NA' WHERE ID_DOKLA = %1").arg(id));
            hlavicka->Refresh();
        }
        return id;
    }

    // The content list of the header opened by OtevriHlavicku.
    TKWQueryObsDokov& Obsah(const QString& kod, const QString& id)
    {
        obsah = std::make_unique<TKWQueryObsDokov>();
        obsah->SetConnection(session.get());
        obsah->SetKodTridy(kod);
        obsah->SetIdObjektu(id);
        obsah->Open();
        return *obsah;
    }

    // The window over the header and its list, shown (not modally) in the mode.
    TFormRadekDokladuDokov& Okno(quint8 rezim, bool sObsahem = true, const QString& idRadku = QString())
    {
        form = std::make_unique<TFormRadekDokladuDokov>(nullptr, hlavicka.get(), sObsahem ? obsah.get() : nullptr,
                                                        TKKontrolaLimitu{}, rezim, idRadku);
        form->Loaded();
        form->show();
        QApplication::processEvents();
        return *form;
    }

    // A new window in the mode over the same header and list beside the
    // kept one: stav of both the same.
    template <class Stav>
    void SrovnejSNovym(TFormRadekDokladuDokov& kept, quint8 rezim, Stav stav)
    {
        Okno(rezim);
        EXPECT_EQ(stav(kept), stav(*form));
        form->reject();
        form.reset();
    }

    // The row query's fields: each one's lock, formats and value.
    static QStringList PoleRadku(TFormRadekDokladuDokov& o)
    {
        QStringList s;
        for (TField* f : o.QueRadek()->Fields())
            s << f->FieldName() + u'=' + (f->ReadOnly() ? u'R' : u'W') + f->DisplayFormat() + u'/' + f->EditFormat() + u'/'
                     + f->AsString();
        return s;
    }

    // Another session of the branch, connected.
    std::unique_ptr<TKSQLConnection> DruhaRelace() const
    {
        std::unique_ptr<TKSQLConnection> druha = test::NoveSpojeni(db.ServerName());
        druha->SetApplication(branch->Application());
        druha->SetConnected(true);
        return druha;
    }

    // What the window and its product query show of the row's product.
    static std::string StavProduktu(TFormRadekDokladuDokov& o)
    {
        TKWQueryProdukt* q = o.QueProdukt();
        QStringList s = test::StavOkna(o, *o.KPageControlRadek()) + PoleRadku(o);
        s << (q->Active() ? QStringLiteral("otevřen") : QStringLiteral("zavřen"));
        if (q->Active() && !q->IsEmpty())
            s << q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
              << q->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->DisplayFormat()
              << q->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->EditFormat() << q->Ucet()
              << QString::number(q->DejDesMistCeny()) << q->GetMerJednotka() << QString::number(q->BarvaNazvu)
              << QString::number(int(q->PravoCist) + 2 * int(q->PravoZapis) + 4 * int(q->PravoMazat));
        return s.join(u'\n').toStdString();
    }

    void Spust(const char* akce) { form->Akce(QLatin1String(akce))->trigger(); }
    bool Povolena(const char* akce) const { return form->Akce(QLatin1String(akce))->isEnabled(); }
    TKEdit* Mnozstvi() const { return form->findChild<TKEdit*>(QStringLiteral("KEdMnozVstup")); }

    // Types the quantity and leaves the edit, as the user does.
    void NapisMnozstvi(const QString& text)
    {
        Mnozstvi()->setText(text);
        Mnozstvi()->OnChangeOnExit(Mnozstvi());
    }

    QStringList Zpravy() const
    {
        QStringList texty;
        const auto& pozadavky = interaction->Requests();
        for (std::size_t i = od; i < pozadavky.size(); ++i)
            if (pozadavky[i].Kind == TUserRequestKind::ShowMessage)
                texty << pozadavky[i].Text;
        return texty;
    }

    // What the user was asked from now on.
    void VymazPozadavky() { od = interaction->Requests().size(); }

    std::size_t od = 0;
    std::unique_ptr<TKWQueryObsDokov> obsah;
    std::unique_ptr<TFormRadekDokladuDokov> form;
};

// The opener hands in a product and a quantity: the row is there on show,
// and the first save closes the window with the result set.
TEST_F(FrmRadekDokladuDokovTest, AProductHandedInMakesTheRowOnShowAndTheSaveClosesTheWindow)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    TKModalRunner& runner = TKModalRunner::Current();
    QString stav;
    runner.OnZobrazeno = [&](QDialog& dialog) {
        auto& o = static_cast<TFormRadekDokladuDokov&>(dialog);
        stav = QStringLiteral("%1 %2 %3")
                   .arg(o.QueRadek()->State() == TDataSetState::dsInsert ? QStringLiteral("insert") : QStringLiteral("?"),
                        o.QueRadek()->GetIdProdu(), QString::number(o.QueRadek()->GetMnozDL()));
        o.Akce(QStringLiteral("ActUlozeni"))->trigger();
    };
    TKModalniOdpoved zavre;
    zavre.CekatNaZavreni = true;
    zavre.MaxCekaniMs = 2000;
    runner.PridejOdpoved(zavre);
    TFormRadekDokladuDokov::TOtevreni otevreni;
    otevreni.IdProduVstup = produkt;
    otevreni.Mnozstvi = 3;
    EXPECT_TRUE(TFormRadekDokladuDokov::Otevri(nullptr, hlavicka.get(), obsah.get(), TFormRadekDokladuDokov::RezimNovy,
                                               QString(), otevreni))
        << okno.VseDohromady().toStdString() << zpravy->Texty().join(u'|').toStdString();
    EXPECT_EQ(stav, QStringLiteral("insert %1 3").arg(produkt));
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws(':', ID_PRODU_DOKOV, MNOZ_DL_DOKOV::numeric(18,2)), ',') FROM TDOKOV "
                      "WHERE ID_DOLIS_DOKOV = $1",
                      {dodaci}),
              QStringLiteral("%1:3.00").arg(produkt));
}

// Pieces of a product with individual warranty are whole: beyond a
// hundredth the quantity is rounded, the user told and the row kept in
// edit; within it the quantity is taken as typed.
TEST_F(FrmRadekDokladuDokovTest, AnIndividualWarrantyProductTakesWholePiecesOnly)
{
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I' WHERE ID_PRODU = %1").arg(produkt));
    globInfo->PodporaEvidPredm = true;
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    const QString radek = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    struct {
        const char* Zadano;
        bool Ulozeno;
        const char* VEditu;
        double Mnozstvi;
    } const pripady[] = {{"2,4", false, "2", 2}, {"2,005", true, "2,005", 2.005}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Zadano);
        VymazPozadavky();
        Spust("ActEditovatRadek");
        ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit) << zpravy->Texty().join(u'|').toStdString();
        NapisMnozstvi(QString::fromUtf8(p.Zadano));
        EXPECT_EQ(form->Ulozeni(), p.Ulozeno);
        EXPECT_EQ(Zpravy().size(), p.Ulozeno ? 0 : 1) << Zpravy().join(u'|').toStdString();
        if (!p.Ulozeno) {
            EXPECT_TRUE(Zpravy().value(0).startsWith(QStringLiteral("Produkt má \"individuální záruku\"")));
            EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit);
            EXPECT_EQ(Mnozstvi()->text(), QString::fromUtf8(p.VEditu));
            EXPECT_DOUBLE_EQ(form->QueRadek()->GetMnozDL(), p.Mnozstvi);
            Spust("ActOdvolat");
        }
    }
    EXPECT_EQ(Hodnota("SELECT MNOZ_DL_DOKOV::numeric(18,3) FROM TDOKOV WHERE ID_DOKOV = $1", {radek}),
              QStringLiteral("2.005"));
}

// Three pieces inserted on a received delivery note ask for their serial
// numbers: cancelled, the row stays in insert; confirmed, the dialog's rows
// stand in its place.
TEST_F(FrmRadekDokladuDokovTest, InsertingPiecesOnAReceivedNoteAsksForTheirSerialNumbers)
{
    const QString vyrobce = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Výrobce a.s.')");
    Pg(QStringLiteral("UPDATE TPRODU SET TYP_ZARUKY_PRODU = 'I', ID_VYROBCE_PRODU = %1 WHERE ID_PRODU = %2")
           .arg(vyrobce, produkt));
    globInfo->PodporaEvidPredm = true;
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLPR"));
    Obsah(QStringLiteral("OBDODLPR"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    form->SetIdProduVstup(produkt);
    form->SetMnozstviVstup(3);
    Spust("ActVlozitRadek");
    ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsInsert);
    TKModalRunner& runner = TKModalRunner::Current();
    runner.Odpovez(mrCancel);
    EXPECT_FALSE(form->Ulozeni());
    ASSERT_NE(form->DialogVyrCis(), nullptr);
    EXPECT_EQ(form->DialogVyrCis()->Rezim(), 2);
    EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsInsert);

    runner.OnZobrazeno = [](QDialog& dialog) {
        auto& vyrCis = static_cast<TFormVyrCisCreate&>(dialog);
        vyrCis.MemoVyrCisla()->setPlainText(QStringLiteral("S1\nS2\nS3"));
        QTest::mouseClick(vyrCis.BtnOK(), Qt::LeftButton);
    };
    TKModalniOdpoved zavre;
    zavre.CekatNaZavreni = true;
    zavre.MaxCekaniMs = 2000;
    runner.PridejOdpoved(zavre);
    EXPECT_TRUE(form->Ulozeni()) << okno.VseDohromady().toStdString();
    EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(form->Ulozeno());
    EXPECT_EQ(Hodnota("SELECT string_agg(p.SERIAL_NO_PREDM, ',' ORDER BY p.SERIAL_NO_PREDM) FROM TDOKOV v "
                      "JOIN TPREDM p ON p.ID_PREDM = v.ID_PREDM_DOKOV WHERE v.ID_DOLIS_DOKOV = $1",
                      {dodaci}),
              QStringLiteral("S1,S2,S3"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = $1", {dodaci}), QStringLiteral("3"));
    EXPECT_EQ(obsah->RecordCount(), 3);
}

// One record in both documents: every change of its quantity says so once,
// a new row says nothing.
TEST_F(FrmRadekDokladuDokovTest, ARowOfAnOrderAndANoteWarnsOncePerQuantityChange)
{
    const QString objednavka = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    const QString radek = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_OBJED_DOKOV = %1 WHERE ID_DOKOV = %2").arg(objednavka, radek));
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    Spust("ActEditovatRadek");
    ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit);
    for (const char* mnozstvi : {"5", "6"})
        NapisMnozstvi(QLatin1String(mnozstvi));
    const QStringList zpravy = Zpravy();
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("!POZOR!\r\nMěníte množství v řádku, který je součástí objednávky")));
    Spust("ActOdvolat");
    VymazPozadavky();
    form->SetIdProduVstup(produkt);
    Spust("ActVlozitRadek");
    NapisMnozstvi(QStringLiteral("4"));
    EXPECT_EQ(Zpravy(), QStringList());
    Spust("ActOdvolat");
}

// The calculated cost typed in the order's currency turns into the home
// currency at the order's date by Ctrl+R; the wished delivery times are
// the row's own.
TEST_F(FrmRadekDokladuDokovTest, CtrlRConvertsTheCalculatedCostIntoTheHomeCurrency)
{
    const QString objednavka = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-03-10' WHERE ID_OBJCT = %1;"
                      "INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY) VALUES ('EUR', '2026-03-09', 25.5, 1)"
                      " ON CONFLICT DO NOTHING")
           .arg(objednavka));
    hlavicka->Refresh();
    const QString radek = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET MENA_OBJED_DOKOV = 'EUR', TS_DODAT_OD_DOKOV = '2026-04-01 00:00', "
                      "TS_DODAT_DO_DOKOV = '2026-04-30 23:59:59' WHERE ID_DOKOV = %1")
           .arg(radek));
    Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("KDBDatDodatOd"))->text(), QStringLiteral("1.4.2026"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("KDBDatDodatDo"))->text(), QStringLiteral("30.4.2026"));
    auto* naklad = form->findChild<TKEdit*>(QStringLiteral("KDBEdKalkNaklad"));
    ASSERT_NE(naklad, nullptr);
    EXPECT_TRUE(naklad->ReadOnly()) << "browsing";
    Spust("ActEditovatRadek");
    ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit);
    naklad->setFocus();
    naklad->setText(QStringLiteral("10"));
    QTest::keyClick(naklad, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(naklad->text(), QStringLiteral("255,00"));
    EXPECT_DOUBLE_EQ(form->QueRadek()->FieldByName(QStringLiteral("KALK_NAKLAD_DOKOV"))->AsFloat(), 255.0);
    Spust("ActOdvolat");
}

// What the delete action says follows the master: a started order cancels
// (or restores) its rows and keeps the action; an issued delivery note
// takes no new row and deletes none, while editing is left to the row.
TEST_F(FrmRadekDokladuDokovTest, DeletingSaysWhatItDoesToTheRowOfAStartedOrderAndAnIssuedNote)
{
    const QString objednavka = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = now() WHERE ID_SMLOU = %1").arg(objednavka));
    hlavicka->Refresh();
    const QString radek = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_EQ(form->Akce(QStringLiteral("ActSmazatRadek"))->text(), QStringLiteral("Zrušit položku"));
    EXPECT_TRUE(Povolena("ActSmazatRadek"));
    EXPECT_EQ(form->Akce(QStringLiteral("ActSmazatRadek"))->data().toString(),
              QStringLiteral("Řádek: Šroub\r\n\r\nOpravdu chcete tento řádek zrušit ?"));
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'X' WHERE ID_DOKOV = %1").arg(radek));
    form->QueRadek()->Refresh();
    EXPECT_EQ(form->Akce(QStringLiteral("ActSmazatRadek"))->text(), QStringLiteral("Obnovit zrušenou položku"));
    form.reset();

    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dodaci));
    hlavicka->Refresh();
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_FALSE(form->Editovatelny());
    EXPECT_FALSE(Povolena("ActVlozitRadek"));
    EXPECT_FALSE(Povolena("ActSmazatRadek"));
    EXPECT_TRUE(Povolena("ActEditovatRadek"));
    // F2 edits; the price reset has its own key, which its hint names.
    EXPECT_EQ(form->Akce(QStringLiteral("ActEditovatRadek"))->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(form->Akce(QStringLiteral("ActResetCena"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+F2")));
    EXPECT_TRUE(form->Akce(QStringLiteral("ActResetCena"))->toolTip().contains(QStringLiteral("Ctrl+F2")));
}

// A new row without a product handed in starts at the product offer,
// which the sheet makes on its first show.
TEST_F(FrmRadekDokladuDokovTest, ANewRowWithoutAProductStartsAtTheOffer)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    ASSERT_TRUE(Povolena("ActVlozitRadek"));
    Spust("ActVlozitRadek");
    EXPECT_EQ(form->KPageControlRadek()->currentWidget(), form->Stranka(QStringLiteral("TabShProdukty")));
    EXPECT_NE(form->NabidkaProduktu(), nullptr);
    EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsBrowse);
}

// "Uložení a další" at the end of an order: after each save the list
// stands on the saved row, with every row counted; the next row shows the prices of its own product, also when the
// product changes between rows and back.
TEST_F(FrmRadekDokladuDokovTest, SaveAndNextLeavesTheListOnEachSavedRowAndEachRowShowsItsProduct)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    for (int i = 0; i < 2; ++i)
        Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString matice = NovyProdukt(QStringLiteral("Matice"));
    Cena(zakladniCenik, matice, QStringLiteral("250"));
    TKWQueryObsDokov& seznam = Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    const auto* cena = form->findChild<QLabel*>(QStringLiteral("LblProdejniCenaHodnota"));
    ASSERT_NE(cena, nullptr);
    form->SetIdProduVstup(produkt);
    form->Vlozit();
    struct TPripad {
        QString Produkt;     // of the row being saved
        QString Dalsi;       // handed in for the next one
        const char* Cena;    // the next row's price shown
    };
    const TPripad pripady[] = {
        {produkt, produkt, "100"},
        {produkt, matice, "250"},
        {matice, produkt, "100"},
    };
    int radku = 2;
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(radku);
        ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsInsert);
        EXPECT_EQ(form->QueRadek()->GetIdProdu(), p.Produkt);
        form->QueRadek()->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PZ"));
        form->SetIdProduVstup(p.Dalsi);
        form->UlozeniADalsi();
        ++radku;
        const QString posledni = Hodnota("SELECT concat_ws(':', ID_DOKOV, ID_PRODU_DOKOV) FROM TDOKOV "
                                         "WHERE ID_OBJED_DOKOV = $1 ORDER BY ID_DOKOV DESC LIMIT 1",
                                         {objednavka});
        EXPECT_EQ(posledni.section(u':', 1), p.Produkt);
        EXPECT_EQ(seznam.IdDokov() + u':' + seznam.IdProdu(), posledni);
        EXPECT_EQ(seznam.RecordCount(), radku);
        ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsInsert) << zpravy->Texty().join(u'|').toStdString();
        EXPECT_EQ(form->QueRadek()->GetIdProdu(), p.Dalsi);
        EXPECT_TRUE(cena->text().startsWith(QLatin1String(p.Cena))) << cena->text().toStdString();
        EXPECT_TRUE(form->QueRadek()->HlavickaZamcena());
    }
    // The run keeps the price it read; the price reset asks the lists afresh.
    EXPECT_DOUBLE_EQ(form->QueRadek()->GetCenaObjed().ToDouble(), 100.0);
    Pg(QStringLiteral("UPDATE TCNPOC SET CENA_OPER_BEZ_CNPOC = 120 FROM TCNPOB WHERE ID_CNPOB_CNPOC = ID_CNPOB AND "
                      "ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2")
           .arg(zakladniCenik, produkt));
    form->NastavCenuDleCeniku();
    EXPECT_DOUBLE_EQ(form->QueRadek()->GetCenaObjed().ToDouble(), 120.0);
    // The run keeps the header's lock from a save to the next row; a save
    // after which no row is inserted (no product handed in: the offer
    // shows) gives it back.
    form->QueRadek()->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PZ"));
    form->UlozeniADalsi();
    EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(form->QueRadek()->HlavickaZamcena());
    EXPECT_EQ(seznam.RecordCount(), radku + 1);
}

// Without a content list the window shows its one row: no navigation, no
// product offer, no new row.
TEST_F(FrmRadekDokladuDokovTest, WithoutAContentListTheWindowShowsItsOneRow)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    const QString radek = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Okno(TFormRadekDokladuDokov::RezimProhlizeni, false, radek);
    EXPECT_EQ(form->QueRadek()->IdRadku(), radek);
    EXPECT_FALSE(form->QueRadek()->IsEmpty());
    for (const char* jmeno : {"ActPrvni", "ActPredchozi", "ActDalsi", "ActPosledni"})
        EXPECT_FALSE(form->Akce(QLatin1String(jmeno))->isVisible()) << jmeno;
    EXPECT_FALSE(form->StrankaViditelna(form->Stranka(QStringLiteral("TabShProdukty"))));
    EXPECT_FALSE(Povolena("ActVlozitRadek"));
    EXPECT_TRUE(Povolena("ActEditovatRadek"));
}

// A row that another session holds: the lock window has told the user,
// so the edit ends without a further word and the window keeps browsing.
TEST_F(FrmRadekDokladuDokovTest, ARowAnotherSessionHoldsLeavesTheWindowBrowsing)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    const QString radek = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    std::unique_ptr<TKSQLConnection> druha = DruhaRelace();
    ASSERT_TRUE(druha->Connected());
    TKWQuery drzitel;
    drzitel.SetConnection(druha.get());
    drzitel.SetCommandText(QStringLiteral("SELECT * FROM TDOKOV WHERE ID_DOKOV = ") + radek);
    drzitel.Open();
    ASSERT_TRUE(drzitel.LockCurrentRecord(0));
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    VymazPozadavky();
    interaction->AnswerLockWait(false);
    Spust("ActEditovatRadek");
    EXPECT_EQ(form->QueRadek()->State(), TDataSetState::dsBrowse);
    ASSERT_EQ(interaction->Requests().size(), od + 1);
    EXPECT_EQ(interaction->Requests()[od].Kind, TUserRequestKind::WaitForLock);
    EXPECT_EQ(okno.VseDohromady(), QString());
    EXPECT_TRUE(Povolena("ActEditovatRadek"));
    drzitel.UnlockCurrentRecord();
}

// The print check after a changed comment sets the session's print
// variables for one statement and leaves them as they were.
TEST_F(FrmRadekDokladuDokovTest, ThePrintCheckLeavesTheSessionsPrintVariablesAsTheyWere)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Obsah(QStringLiteral("OBDODLVY"), dodaci);
    session->ProvedSQL(QStringLiteral("SET PrnLang = \"ENG\""));
    session->ProvedSQL(QStringLiteral("SET PrnString2 = \"puvodni\""));
    Okno(TFormRadekDokladuDokov::RezimProhlizeni);
    Spust("ActEditovatRadek");
    ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit);
    form->findChild<QPlainTextEdit*>(QStringLiteral("MemoExtKoment"))->setPlainText(
        QStringLiteral("zvláštní balení ").repeated(20));
    EXPECT_TRUE(form->Ulozeni());
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = PrnLang")), QStringLiteral("ENG"));
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = PrnKlasifikace")), QStringLiteral("NEP"));
    // The printed name keeps 255 characters, so the comment's end is lost:
    // the user is told how it prints.
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Doplňující \"externí\" text se celý nevytiskne")))
        << Zpravy().join(u'|').toStdString() << okno.VseDohromady().toStdString();
}

} // namespace

// What the editor reads of a row's product in one call answers as the
// separate reads did: a product without a price, one with a customer's
// price list, its code and further units, a stock product with a card and
// without one, a row with a recommendation, rows with and without
// components, a purchase from a supplier.
TEST_F(FrmRadekDokladuDokovTest, TheProductsFactsReadAtOnceAnswerAsTheSeparateReads)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    const QString odberatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Odběratel')");
    const QString sklad = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Sklad')");
    const QString bezCeny = NovyProdukt(QStringLiteral("Podložka"));
    const QString skladovy = NovyProdukt(QStringLiteral("Matice"), QStringLiteral("OBPDSK"));
    const QString bezKarty = NovyProdukt(QStringLiteral("Hmoždinka"), QStringLiteral("OBPDSK"));
    const QString cenik = Hodnota("SELECT nextval('seq_id_objct')");
    Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBDMSM', 'Ceník odběratele');"
                      "INSERT INTO TCNPRO (ID_CNPRO, ID_ODBER_CNPRO) VALUES (%1, %2)")
           .arg(cenik, odberatel));
    Cena(cenik, produkt, QStringLiteral("87.125"));
    Cena(zakladniCenik, skladovy, QStringLiteral("12.5"));
    Pg(QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI) VALUES (%1, %2, ' ŠR-7 ');"
                      "INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'bal', 10), (%1, 'KS', 1), "
                      "(%1, 'kr', 100)")
           .arg(produkt, odberatel));
    const QString karta = Hodnota("SELECT DEJ_CIS_ID()");
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                      "VALUES (%1, 178, %2, %3, 'OBPDSK', 'OBSUOR');"
                      "INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) VALUES (%1, 7.5)")
           .arg(karta, skladovy, sklad));
    const QString radekSkladoveho = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1 WHERE ID_DOKOV = %2").arg(skladovy, radekSkladoveho));
    const QString sKomponentou = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_MASTER_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
                      "VALUES (%1, %2, 'Komponenta', 'SL')")
           .arg(objednavka, sKomponentou));
    const QDateTime vznik(QDate(2026, 6, 1), QTime(10, 0));
    const QDateTime ted = QDateTime::currentDateTime().addSecs(-1);

    struct Pripad {
        const char* jmeno;
        QString produkt, partner;
        bool nakup;
        QString sklad, radek, komponenty;
    };
    const Pripad pripady[] = {
        {"no price, no partner", bezCeny, QString(), false, QString(), QString(), QString()},
        {"the customer's list, code and units", produkt, odberatel, false, QString(), QString(), sKomponentou},
        {"a stock card and a recommendation", skladovy, odberatel, false, sklad, radekSkladoveho, radekSkladoveho},
        {"a stock product without a card", bezKarty, QString(), false, sklad, QString(), QString()},
        {"a supplier's purchase price", produkt, odberatel, true, QString(), QString(), QString()},
        {"a purchase without a supplier", skladovy, QString(), true, sklad, QString(), QString()},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TKWQueryProdukt q;
        q.SetConnection(session.get());
        q.SetKodTridy(QStringLiteral("OBPD"));
        q.SetCommandText(KRadkyDokladu::SqlProduktu());
        q.SetIdObjektu(p.produkt);
        q.Open();
        Currency cenikCena;
        QString mena;
        Currency cena;
        if (p.nakup)
            q.DejProdCenu(p.partner, QString(), QStringLiteral("D"), FromQDateTime(vznik), cena);
        else
            cena = q.DejProdCenu(p.partner, QString(), Currency(1), 0, FromQDateTime(vznik), cenikCena, mena);
        const Currency zakladni = q.DejProdCenu(QString(), QString(), FromQDateTime(ted), cenikCena);
        TStringList jednotky;
        q.DejJednotky(jednotky);
        QStringList dalsi;
        for (int i = 1; i < jednotky.Count(); ++i)
            dalsi << jednotky.Strings(i);

        const KRadkyDokladu::TKUdajeProduktuDokov u = KRadkyDokladu::UdajeProduktuDokov(
            *session, {p.produkt, p.partner, p.nakup, vznik, ted, p.sklad, p.radek, p.radek.isEmpty() ? QString() : objednavka,
                       p.komponenty, true, true});
        EXPECT_EQ(u.CenaPartnera, cena);
        if (!p.nakup) {
            EXPECT_EQ(u.MenaPartnera, mena);
        }
        EXPECT_EQ(u.ZaklCena, zakladni);
        EXPECT_EQ(u.KodOdberatele, KRadkyDokladu::KodProduktuOdberatele(*session, p.partner, p.produkt));
        EXPECT_DOUBLE_EQ(u.Zustatek, p.sklad.isEmpty() ? 0 : q.DejZustatek(p.sklad));
        EXPECT_EQ(u.Jednotky, dalsi);
        EXPECT_EQ(u.Doporuceni.has_value(), !p.radek.isEmpty());
        if (!p.radek.isEmpty()) {
            EXPECT_EQ(*u.Doporuceni, Hodnota(QStringLiteral("SELECT Dej_Dopor_Dokov(%1, %2)").arg(p.radek, objednavka)));
        }
        EXPECT_EQ(u.MaKomponenty.has_value(), !p.komponenty.isEmpty());
        if (!p.komponenty.isEmpty()) {
            EXPECT_EQ(*u.MaKomponenty, KRadkyDokladu::MaKomponenty(*session, p.komponenty));
        }
    }
    // What the cases show: the customer's list wins, the code is trimmed, a
    // card's balance and the recommendation of a covered row.
    const KRadkyDokladu::TKUdajeProduktuDokov u = KRadkyDokladu::UdajeProduktuDokov(
        *session, {produkt, odberatel, false, vznik, ted, QString(), QString(), QString(), sKomponentou, true, true});
    EXPECT_EQ(u.CenaPartnera, Currency::FromDouble(87.125));
    EXPECT_EQ(u.ZaklCena, Currency::FromDouble(100));
    EXPECT_EQ(u.KodOdberatele, QStringLiteral("ŠR-7"));
    EXPECT_EQ(u.Jednotky.size(), 3);
    EXPECT_EQ(u.MaKomponenty, std::optional<bool>(true));
    const KRadkyDokladu::TKUdajeProduktuDokov s = KRadkyDokladu::UdajeProduktuDokov(
        *session, {skladovy, QString(), false, vznik, ted, sklad, radekSkladoveho, objednavka, radekSkladoveho, false, false});
    EXPECT_DOUBLE_EQ(s.Zustatek, 7.5);
    EXPECT_EQ(s.Doporuceni, std::optional<QString>(QStringLiteral("SKL")));
    EXPECT_EQ(s.MaKomponenty, std::optional<bool>(false));
    EXPECT_EQ(s.CenaPartnera, Currency()) << "no prices asked";
    EXPECT_TRUE(s.Jednotky.isEmpty()) << "no units asked";
}

// The product call reads its two settings at every call, as the separate
// reads do: the own currency (CZK unset) and the basic price list (no basic
// price without one), whichever of them another session changes.
TEST_F(FrmRadekDokladuDokovTest, TheProductCallReadsThePriceSettingsAsTheyAreAtTheCall)
{
    struct Pripad {
        const char* jmeno;
        QString prikaz;
        QString mena;
        Currency zakladni;
    };
    const QString smaz = QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = '%1'");
    const Pripad pripady[] = {
        {"the own currency set", QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'OWN_CURRENCY', 'EUR')"),
         QStringLiteral("EUR"), Currency::FromDouble(100)},
        {"the own currency unset", smaz.arg(QStringLiteral("OWN_CURRENCY")), QStringLiteral("CZK"),
         Currency::FromDouble(100)},
        {"no basic price list", smaz.arg(QStringLiteral("ID_ZAKL_PROD_CENIK")), QStringLiteral("CZK"), Currency()},
        {"both set again",
         QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'OWN_CURRENCY', 'USD');"
                        "CALL GLINF_SetString('LUMRAVIA', 'ID_ZAKL_PROD_CENIK', '%1')")
             .arg(zakladniCenik),
         QStringLiteral("USD"), Currency::FromDouble(100)},
    };
    const QDateTime ted = QDateTime::currentDateTime().addSecs(-1);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        Pg(p.prikaz);
        const KRadkyDokladu::TKUdajeProduktuDokov u = KRadkyDokladu::UdajeProduktuDokov(
            *session, {produkt, QString(), false, ted, ted, QString(), QString(), QString(), QString(), true, false});
        EXPECT_EQ(u.MenaPartnera, p.mena);
        EXPECT_EQ(u.MenaPartnera, Hodnota("SELECT Vlastni_Mena()"));
        EXPECT_EQ(u.ZaklCena, p.zakladni);
        EXPECT_EQ(u.CenaPartnera, p.zakladni) << "without a partner the basic list prices it";
    }
}

// A kept editor opens on another row as a new one does: another product,
// another mode, a note whose commission is no longer fixed (its commission
// edits open again); what row A left unsaved never reaches B; "Uložení a
// další" and the cancel work after reuse; a window whose state is to be
// erased is not kept.
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorOpensAsANewOneOnTheNextRow)
{
    const QString dodaci = Hlavicka(QStringLiteral("OBDODLVY"));
    Pg(QStringLiteral("UPDATE TDOLIS SET PROVIZE_STANOVENA_DOLIS = true WHERE ID_DOLIS = %1").arg(dodaci));
    const QString a = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    const QString matice = NovyProdukt(QStringLiteral("Matice"), QStringLiteral("OBPDSK"));
    Cena(zakladniCenik, matice, QStringLiteral("250"));
    const QString b = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), dodaci);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1, NAZEV_DOKOV = 'Matice' WHERE ID_DOKOV = %2").arg(matice, b));
    Pg(QStringLiteral("INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'bal', 10)").arg(produkt));
    hlavicka->Refresh();
    TKWQueryObsDokov& seznam = Obsah(QStringLiteral("OBDODLVY"), dodaci);
    const auto naRadek = [&](const QString& id) {
        for (seznam.First(); !seznam.Eof() && seznam.IdDokov() != id; seznam.Next()) {
        }
        ASSERT_EQ(seznam.IdDokov(), id);
    };
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto otevri = [&](quint8 rezim) -> TFormRadekDokladuDokov& {
        TFormRadekDokladuDokov& o =
            TFormRadekDokladuDokov::Priprav(drzene, nullptr, hlavicka.get(), obsah.get(), rezim, TKKontrolaLimitu{});
        o.show();
        QApplication::processEvents();
        return o;
    };
    const auto stav = [](const TFormRadekDokladuDokov& o) {
        return test::StavOkna(o, *o.KPageControlRadek()).join(u'\n').toStdString();
    };
    const auto srovnej = [&](TFormRadekDokladuDokov& kept, quint8 rezim) { SrovnejSNovym(kept, rezim, stav); };
    const auto zavri = [&](TFormRadekDokladuDokov& o) {
        o.reject();
        TFormRadekDokladuDokov::Ponech(drzene);
    };

    // Row A edited (quantity, comment, the related rows' sheet), then closed unsaved.
    naRadek(a);
    TFormRadekDokladuDokov& prvni = otevri(TFormRadekDokladuDokov::RezimEditace);
    ASSERT_EQ(prvni.QueRadek()->State(), TDataSetState::dsEdit);
    auto* realizator = prvni.findChild<QLineEdit*>(QStringLiteral("KEdRealizator"));
    ASSERT_NE(realizator, nullptr);
    EXPECT_TRUE(realizator->isReadOnly()) << "the note's commission is fixed";
    auto* mnozstvi = prvni.findChild<TKEdit*>(QStringLiteral("KEdMnozVstup"));
    mnozstvi->setText(QStringLiteral("7"));
    mnozstvi->OnChangeOnExit(mnozstvi);
    prvni.findChild<QPlainTextEdit*>(QStringLiteral("MemoExtKoment"))->setPlainText(QStringLiteral("Neuloženo"));
    prvni.KPageControlRadek()->setCurrentWidget(prvni.Stranka(QStringLiteral("TabShSouvRadky")));
    zavri(prvni);
    ASSERT_EQ(drzene.Okno(), &prvni);

    // The commission no longer fixed; row B of another product, browsed.
    Pg(QStringLiteral("UPDATE TDOLIS SET PROVIZE_STANOVENA_DOLIS = false WHERE ID_DOLIS = %1").arg(dodaci));
    hlavicka->Refresh();
    naRadek(b);
    TFormRadekDokladuDokov& druhy = otevri(TFormRadekDokladuDokov::RezimProhlizeni);
    ASSERT_EQ(&druhy, &prvni);
    EXPECT_EQ(druhy.QueRadek()->IdRadku(), b);
    EXPECT_FALSE(realizator->isReadOnly());
    EXPECT_TRUE(druhy.findChild<QPlainTextEdit*>(QStringLiteral("MemoExtKoment"))->toPlainText().isEmpty());
    srovnej(druhy, TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_EQ(Hodnota("SELECT MNOZ_DL_DOKOV::float8 FROM TDOKOV WHERE ID_DOKOV = $1", {a}), QStringLiteral("2"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE EXT_KOMENT_DOKOW = 'Neuloženo'"), QStringLiteral("0"));
    zavri(druhy);

    // Row A again, edited, as a new editor edits it; its units are its product's.
    naRadek(a);
    TFormRadekDokladuDokov& treti = otevri(TFormRadekDokladuDokov::RezimEditace);
    ASSERT_EQ(&treti, &prvni);
    ASSERT_EQ(treti.QueRadek()->State(), TDataSetState::dsEdit);
    const std::string vKeptem = stav(treti);
    treti.Odvolat();
    zavri(treti);
    form = std::make_unique<TFormRadekDokladuDokov>(nullptr, hlavicka.get(), obsah.get(), TKKontrolaLimitu{},
                                                    TFormRadekDokladuDokov::RezimEditace, QString());
    form->Loaded();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(vKeptem, stav(*form));
    form->reject();
    form.reset();

    // "Uložení a další" after reuse saves and goes on; the cancel ends it.
    TFormRadekDokladuDokov& ctvrty = otevri(TFormRadekDokladuDokov::RezimProhlizeni);
    ASSERT_EQ(&ctvrty, &prvni);
    ctvrty.SetIdProduVstup(produkt);
    ctvrty.Vlozit();
    ASSERT_EQ(ctvrty.QueRadek()->State(), TDataSetState::dsInsert);
    ctvrty.QueRadek()->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PZ"));
    ctvrty.SetIdProduVstup(produkt);
    ctvrty.UlozeniADalsi();
    EXPECT_EQ(ctvrty.QueRadek()->State(), TDataSetState::dsInsert) << zpravy->Texty().join(u'|').toStdString();
    EXPECT_EQ(seznam.RecordCount(), 3);
    ctvrty.Odvolat();
    EXPECT_EQ(ctvrty.QueRadek()->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(ctvrty.QueRadek()->HlavickaZamcena());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = $1", {dodaci}), QStringLiteral("3"));
    zavri(ctvrty);
    ASSERT_EQ(drzene.Okno(), &prvni);

    // A window whose state is to be erased is not kept.
    TFormRadekDokladuDokov& posledni = otevri(TFormRadekDokladuDokov::RezimProhlizeni);
    posledni.findChild<QAction*>(QStringLiteral("ActSmazatStavOkna"))->setChecked(true);
    zavri(posledni);
    EXPECT_EQ(drzene.Okno(), nullptr);
}

// The kept editor reads the next row's product into the fields its product
// query kept from the last opening, and has what a new editor's queries
// have: row B's price format and revenue account after row A's (the row
// query's kept fields with B's quantity and price formats), B's product and
// its basic price as another session changed them while the editor was
// hidden, a row of another order and a row without a product, of services
// (its sheets those of another purpose than the goods rows before it).
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorReadsTheNextRowsProductAsANewOneDoes)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    const QString matice = NovyProdukt(QStringLiteral("Matice"), QStringLiteral("OBPDSK"));
    const QString ucty = QStringLiteral(
        "INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) VALUES ('PR', 'OBDODDPR', %1, '%2')");
    Pg(ucty.arg(produkt, QStringLiteral("604000")));
    Pg(ucty.arg(matice, QStringLiteral("604100")));
    Pg(QStringLiteral("UPDATE TPRODU SET DEC_CENA_PRODU = 2 WHERE ID_PRODU = %1").arg(produkt));
    Pg(QStringLiteral("UPDATE TPRODU SET DEC_CENA_PRODU = 4 WHERE ID_PRODU = %1").arg(matice));
    Cena(zakladniCenik, matice, QStringLiteral("250"));
    const QString a = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString b = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1, NAZEV_DOKOV = 'Matice' WHERE ID_DOKOV = %2").arg(matice, b));
    const QString jina = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Jiná objednávka')");
    const QString c = Polozka(QStringLiteral("ID_OBJED_DOKOV"), jina);
    const QString bezProduktu = Hodnota(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
                                                       "VALUES (%1, 'Text', 'SL') RETURNING ID_DOKOV")
                                            .arg(jina));
    TKWQueryObsDokov& seznam = Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    const auto naRadek = [&](const QString& id) {
        for (seznam.First(); !seznam.Eof() && seznam.IdDokov() != id; seznam.Next()) {
        }
        ASSERT_EQ(seznam.IdDokov(), id);
    };
    const auto stav = [](TFormRadekDokladuDokov& o) { return StavProduktu(o); };
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    TFormRadekDokladuDokov* prvni = nullptr;
    // Opens the kept editor and a new one on the list's row, compares them.
    const auto srovnej = [&](const char* pripad) {
        SCOPED_TRACE(pripad);
        TFormRadekDokladuDokov& kept = TFormRadekDokladuDokov::Priprav(
            drzene, nullptr, hlavicka.get(), obsah.get(), TFormRadekDokladuDokov::RezimProhlizeni, TKKontrolaLimitu{});
        if (!prvni)
            prvni = &kept;
        EXPECT_EQ(&kept, prvni) << "kept";
        kept.show();
        QApplication::processEvents();
        // The combo names the row's purpose: the rows store codes of the
        // master data's purposes (goods, the row without a product services).
        const auto* ucel = kept.findChild<TKDBComboUcelDodav*>(QStringLiteral("KDBCmbUcelDodav"));
        EXPECT_EQ(ucel->currentText(), kept.QueProdukt()->Active() ? QStringLiteral("Prodej zboží")
                                                                   : QStringLiteral("Prodej služeb"));
        SrovnejSNovym(kept, TFormRadekDokladuDokov::RezimProhlizeni, stav);
        kept.reject();
        TFormRadekDokladuDokov::Ponech(drzene);
    };

    naRadek(a);
    srovnej("row A");
    naRadek(b);
    srovnej("row B after A");
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Matice M8' WHERE ID_OBJCT = %1;"
                      "UPDATE TPRODU SET DEC_CENA_PRODU = 3 WHERE ID_PRODU = %1;"
                      "UPDATE TUDOUC SET UCET_UDOUC = '604200' WHERE ID_PRODU_UDOUC = %1;"
                      "UPDATE TCNPOC SET CENA_OPER_BEZ_CNPOC = 275 WHERE ID_CNPOB_CNPOC IN "
                      "(SELECT ID_CNPOB FROM TCNPOB WHERE ID_PRODU_CNPOB = %1)")
           .arg(matice));
    srovnej("row B changed by another session");
    EXPECT_EQ(drzene.Okno()->QueProdukt()->Ucet(), QStringLiteral("604200"));
    const QLabel* zakladni = drzene.Okno()->findChild<QLabel*>(QStringLiteral("LblZaklProdejniCena"));
    ASSERT_NE(zakladni, nullptr);
    EXPECT_TRUE(zakladni->text().startsWith(QStringLiteral("275"))) << zakladni->text().toStdString();
    hlavicka->SetIdObjektu(jina);
    seznam.SetIdObjektu(jina);
    naRadek(c);
    srovnej("a row of another order");
    naRadek(bezProduktu);
    srovnej("a row without a product");
    EXPECT_FALSE(drzene.Okno()->QueProdukt()->Active());
}

// The kept editor reopened on the same row, whose product it read last:
// whatever another session changed of the product between the openings (its
// object's and its product's rows, even written unchanged, its prices, its
// further units, its revenue account) or holds of it (a lock, a change not
// yet committed) shows as a new editor shows it, and so does the product
// unchanged.
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorShowsAnotherSessionsChangesOfTheSameProductAsANewOneDoes)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    std::unique_ptr<TKSQLConnection> druha = DruhaRelace();
    ASSERT_TRUE(druha->Connected());
    TKWQuery drzitel;
    drzitel.SetConnection(druha.get());
    drzitel.SetCommandText(QStringLiteral("SELECT * FROM TOBJCT WHERE ID_OBJCT = ") + produkt);
    drzitel.Open();
    enum class TDrzi { Nic, Zamek, Zmenu };
    const struct {
        const char* pripad;
        const char* sql;
        TDrzi drzi;
    } zmeny[] = {
        {"nothing changed", "", TDrzi::Nic},
        {"its name", "UPDATE TOBJCT SET NAZEV_OBJCT = 'Šroub M6' WHERE ID_OBJCT = %1", TDrzi::Nic},
        {"its name written unchanged", "UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT WHERE ID_OBJCT = %1", TDrzi::Nic},
        {"its end passed", "UPDATE TOBJCT SET DAT_ZANIK_OBJCT = '2026-01-01' WHERE ID_OBJCT = %1", TDrzi::Nic},
        {"its unit and decimals",
         "UPDATE TPRODU SET MER_JED_PRODU = 'bal', DEC_CENA_PRODU = 3, DEC_MNOZ_PRODU = 1 WHERE ID_PRODU = %1", TDrzi::Nic},
        {"its expected purchase price", "UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 55 WHERE ID_PRODU = %1", TDrzi::Nic},
        {"its basic price",
         "UPDATE TCNPOC SET CENA_OPER_BEZ_CNPOC = 120 WHERE ID_CNPOB_CNPOC IN "
         "(SELECT ID_CNPOB FROM TCNPOB WHERE ID_PRODU_CNPOB = %1)",
         TDrzi::Nic},
        {"a further unit", "INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, KOEF_PROMJ) VALUES (%1, 'kar', 10)", TDrzi::Nic},
        {"its revenue account",
         "INSERT INTO TUDOUC (UCEL_DODAV_UDOUC, KOD_TRIDY_UDOUC, ID_PRODU_UDOUC, UCET_UDOUC) VALUES ('PR', 'OBDODDPR', %1, "
         "'604300')",
         TDrzi::Nic},
        {"locked by another session", "", TDrzi::Zamek},
        {"changed by another session not yet committed", "UPDATE TOBJCT SET NAZEV_OBJCT = 'Šroub M8' WHERE ID_OBJCT = %1",
         TDrzi::Zmenu},
    };
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto otevri = [&] {
        TFormRadekDokladuDokov& kept = TFormRadekDokladuDokov::Priprav(
            drzene, nullptr, hlavicka.get(), obsah.get(), TFormRadekDokladuDokov::RezimProhlizeni, TKKontrolaLimitu{});
        kept.show();
        QApplication::processEvents();
        return &kept;
    };
    const auto zavri = [&](TFormRadekDokladuDokov* o) {
        o->reject();
        TFormRadekDokladuDokov::Ponech(drzene);
    };
    TFormRadekDokladuDokov* prvni = otevri();
    zavri(prvni);
    const auto stav = [](TFormRadekDokladuDokov& o) { return StavProduktu(o); };
    for (const auto& zmena : zmeny) {
        SCOPED_TRACE(zmena.pripad);
        const QString sql = QString::fromUtf8(zmena.sql).arg(produkt);
        if (zmena.drzi == TDrzi::Zmenu) {
            druha->StartTransaction();
            druha->ProvedSQL(sql);
        } else if (!sql.isEmpty())
            Pg(sql);
        if (zmena.drzi == TDrzi::Zamek) {
            ASSERT_TRUE(drzitel.LockCurrentRecord(0));
        }
        TFormRadekDokladuDokov* kept = otevri();
        ASSERT_EQ(kept, prvni);
        SrovnejSNovym(*kept, TFormRadekDokladuDokov::RezimProhlizeni, stav);
        zavri(kept);
        if (zmena.drzi == TDrzi::Zamek)
            drzitel.UnlockCurrentRecord();
        if (zmena.drzi == TDrzi::Zmenu)
            druha->Rollback();
    }
    EXPECT_EQ(drzene.Okno(), prvni);
    EXPECT_EQ(drzene.Okno()->QueProdukt()->Ucet(), QStringLiteral("604300"));
}

// A user's rights to the product change between two openings of the kept
// editor on its row, the product's rows unchanged (his group left and
// joined again) or not (the others' rights taken): the kept editor shows
// the product, or none, with the rights the server gives, as a new editor
// shows it.
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorShowsTheProductWithTheUsersRightsAsTheyAreNow)
{
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'PRAVA_NAPUL', 'TRUE')"));
    const QString skupina = Hodnota("SELECT CREATE_OBJCT('OBSUGR', 'Obchod')");
    const QString heslo = QStringLiteral("Heslo-zkousky-7");
    qint64 idUzivatele = 0;
    const QString login = branch->CreateUser(QStringLiteral("zkrad"), heslo, skupina, &idUzivatele);
    const QString objednavka = Hodnota("SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(objednavka));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = %1, PRAVA_GRP_OBJCT = 'RW', PRAVA_OTH_OBJCT = 'R' "
                      "WHERE ID_OBJCT = %2")
           .arg(skupina, produkt));
    Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    test::TPrihlaseni p;
    ASSERT_TRUE(test::Prihlas(p, db.ServerName(), branch->Application(), login, heslo));
    TKSessionContext::Current().SetSession(p.Session.get());
    hlavicka = std::make_unique<TKWQueryTrida>();
    hlavicka->SetConnection(p.Session.get());
    hlavicka->SetKodTridy(QStringLiteral("OBDMSMBZ"));
    hlavicka->SetIdObjektu(objednavka);
    hlavicka->Open();
    ASSERT_FALSE(hlavicka->IsEmpty());
    obsah = std::make_unique<TKWQueryObsDokov>();
    obsah->SetConnection(p.Session.get());
    obsah->SetKodTridy(QStringLiteral("OBDMSMBZ"));
    obsah->SetIdObjektu(objednavka);
    obsah->Open();
    ASSERT_FALSE(obsah->IsEmpty());
    const QString clenstvi = QStringLiteral("INSERT INTO TUROGR (ID_UROGR, ID_UZIVA_UROGR, ID_GROUP_UROGR) "
                                            "VALUES (nextval('seq_id_radek'), %1, %2)")
                                 .arg(idUzivatele)
                                 .arg(skupina);
    const struct {
        const char* pripad;
        QString sql;
        int prava; // what the product query has: 1 read, 2 write
    } zmeny[] = {
        {"a member of the owning group", QString(), 3},
        {"the group left", QStringLiteral("DELETE FROM TUROGR WHERE ID_UZIVA_UROGR = %1").arg(idUzivatele), 1},
        {"the others' rights taken",
         QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '' WHERE ID_OBJCT = %1").arg(produkt), 0},
        {"the group joined again", clenstvi, 3},
    };
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto stav = [](TFormRadekDokladuDokov& o) { return StavProduktu(o); };
    for (const auto& zmena : zmeny) {
        SCOPED_TRACE(zmena.pripad);
        if (!zmena.sql.isEmpty())
            Pg(zmena.sql);
        TFormRadekDokladuDokov& kept = TFormRadekDokladuDokov::Priprav(
            drzene, nullptr, hlavicka.get(), obsah.get(), TFormRadekDokladuDokov::RezimProhlizeni, TKKontrolaLimitu{});
        kept.show();
        QApplication::processEvents();
        TKWQueryProdukt* q = kept.QueProdukt();
        const bool cte = q->Active() && !q->IsEmpty();
        EXPECT_EQ(cte ? int(q->PravoCist) + 2 * int(q->PravoZapis) : 0, zmena.prava);
        SrovnejSNovym(kept, TFormRadekDokladuDokov::RezimProhlizeni, stav);
        kept.reject();
        TFormRadekDokladuDokov::Ponech(drzene);
    }
    drzene.Zahod();
    obsah.reset();
    hlavicka.reset();
    TKSessionContext::Current().SetSession(session.get());
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'PRAVA_NAPUL', '')"));
}

// The kept editor's row query serves the next row and holds nothing of the
// row before: not its extension row (realiser, rate, comment) nor the
// guarded fields a covered row locked (its fields, kept over the close and
// browsed after that row's edit, have a new editor's locks and formats);
// and a row changed by another session since shows it.
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorsRowQueryHoldsNothingOfTheRowBefore)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    const QString osoba = Hodnota("SELECT CREATE_OBJCT('OBSUOS', 'Realizátor')");
    const QString a = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString b = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET STAV_OBJED_DOKOV = 'V' WHERE ID_DOKOV = %1;"
                      "INSERT INTO TDOKOW (ID_DOKOW, ID_REALIZATOR_DOKOW, SAZ_PROVIZ_REAL_DOKOW, EXT_KOMENT_DOKOW) "
                      "VALUES (%1, %2, 10, 'Dodat ráno')")
           .arg(a, osoba));
    TKWQueryObsDokov& seznam = Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto otevri = [&](const QString& id) -> TFormRadekDokladuDokov& {
        for (seznam.First(); !seznam.Eof() && seznam.IdDokov() != id; seznam.Next()) {
        }
        TFormRadekDokladuDokov& o = TFormRadekDokladuDokov::Priprav(
            drzene, nullptr, hlavicka.get(), obsah.get(), TFormRadekDokladuDokov::RezimEditace, TKKontrolaLimitu{});
        o.show();
        QApplication::processEvents();
        EXPECT_EQ(o.QueRadek()->IdRadku(), id);
        EXPECT_EQ(o.QueRadek()->State(), TDataSetState::dsEdit);
        return o;
    };
    const auto zavri = [&](TFormRadekDokladuDokov& o) {
        o.Odvolat();
        o.reject();
        TFormRadekDokladuDokov::Ponech(drzene);
    };
    const auto mnozstviJenProCteni = [](TFormRadekDokladuDokov& o) {
        return o.QueRadek()->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->ReadOnly();
    };

    TFormRadekDokladuDokov& prvni = otevri(a);
    EXPECT_EQ(prvni.QueRadek()->IdRealizatora(), osoba);
    EXPECT_EQ(prvni.QueRadek()->SazbaReal(), 10.0);
    EXPECT_EQ(prvni.QueRadek()->ExtKoment, QStringLiteral("Dodat ráno"));
    EXPECT_TRUE(mnozstviJenProCteni(prvni)) << "a covered row's quantity is locked";
    zavri(prvni);

    TFormRadekDokladuDokov& druhy = otevri(b);
    ASSERT_EQ(&druhy, &prvni);
    EXPECT_TRUE(druhy.QueRadek()->IdRealizatora().isEmpty());
    EXPECT_EQ(druhy.QueRadek()->SazbaReal(), 0.0);
    EXPECT_TRUE(druhy.QueRadek()->ExtKoment.isEmpty());
    EXPECT_FALSE(mnozstviJenProCteni(druhy));
    zavri(druhy);

    // Browsed after the covered row's edit, as a new editor browses it.
    TFormRadekDokladuDokov& prohlizeny = otevri(a);
    zavri(prohlizeny);
    TFormRadekDokladuDokov& b2 = TFormRadekDokladuDokov::Priprav(drzene, nullptr, hlavicka.get(), obsah.get(),
                                                                 TFormRadekDokladuDokov::RezimProhlizeni, TKKontrolaLimitu{});
    b2.show();
    QApplication::processEvents();
    const std::string vKeptem = PoleRadku(b2).join(u'\n').toStdString();
    b2.reject();
    TFormRadekDokladuDokov::Ponech(drzene);
    form = std::make_unique<TFormRadekDokladuDokov>(nullptr, hlavicka.get(), obsah.get(), TKKontrolaLimitu{},
                                                    TFormRadekDokladuDokov::RezimProhlizeni, QString());
    form->Loaded();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(vKeptem, PoleRadku(*form).join(u'\n').toStdString()) << "the row query's fields as a new editor's";
    form->reject();
    form.reset();

    Pg(QStringLiteral("UPDATE TDOKOW SET EXT_KOMENT_DOKOW = 'Jiný', ID_REALIZATOR_DOKOW = NULL WHERE ID_DOKOW = %1").arg(a));
    TFormRadekDokladuDokov& treti = otevri(a);
    EXPECT_TRUE(treti.QueRadek()->IdRealizatora().isEmpty());
    EXPECT_EQ(treti.QueRadek()->ExtKoment, QStringLiteral("Jiný"));
    zavri(treti);
}

// The purpose combo takes the class of the row's product from the product
// query the window opens anyway: the purposes it offers on a row of a stock
// and of another product are those a combo asking the server offers, and
// the class is not asked by a statement of its own.
TEST_F(FrmRadekDokladuDokovTest, ThePurposeComboOffersWhatTheProductsClassAllows)
{
    const QString objednavka = OtevriHlavicku(QStringLiteral("OBDMSMBZ"));
    const QString skladovy = NovyProdukt(QStringLiteral("Matice"), QStringLiteral("OBPDSK"));
    const QString jiny = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString sklad = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PRODU_DOKOV = %1 WHERE ID_DOKOV = %2;"
                      "UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'PZ' WHERE ID_DOKOV IN (%2, %3)")
           .arg(skladovy, sklad, jiny));
    std::vector<QStringList> nabidky;
    for (const QString& radek : {jiny, sklad}) {
        QStringList prikazy;
        session->OnTraceSQL = [&](const QString& prikaz) { prikazy << prikaz; };
        Okno(TFormRadekDokladuDokov::RezimEditace, false, radek);
        session->OnTraceSQL = nullptr;
        ASSERT_EQ(form->QueRadek()->IdRadku(), radek);
        ASSERT_EQ(form->QueRadek()->State(), TDataSetState::dsEdit);
        auto* combo = form->findChild<TKDBComboUcelDodav*>(QStringLiteral("KDBCmbUcelDodav"));
        ASSERT_NE(combo, nullptr);
        for (const QString& prikaz : prikazy)
            EXPECT_FALSE(prikaz.contains(QLatin1String("SELECT TRIDA_OBJCT from TOBJCT"), Qt::CaseInsensitive))
                << prikaz.toStdString();
        TDataSource zdrojHlavicky;
        zdrojHlavicky.SetDataSet(hlavicka.get());
        TDataSource zdrojRadku;
        zdrojRadku.SetDataSet(form->QueRadek());
        TKDBComboUcelDodav zeServeru;
        zeServeru.SetKomuSlouzi(TudKomuSlouzi::TudRadek);
        zeServeru.SetDataSourceTrida(&zdrojHlavicky);
        zeServeru.SetDataSourceRadku(&zdrojRadku);
        zeServeru.SetDataField(QStringLiteral("UCEL_DODAVKY_DOKOV"));
        zeServeru.NaplnComboNastavPolozku();
        EXPECT_EQ(SerazenePolozky(*combo), SerazenePolozky(zeServeru)) << radek.toStdString();
        nabidky.push_back(SerazenePolozky(*combo));
        form->Odvolat();
        form->reject();
        form.reset();
    }
    EXPECT_NE(nabidky[0], nabidky[1]) << "a stock product is offered other purposes";
}

// The purpose combo is the row's purpose: a kept editor shows each row's
// stored purpose, read-only while browsing; a purpose chosen while editing
// is saved with the row and a cancelled choice is not.
TEST_F(FrmRadekDokladuDokovTest, ThePurposeComboShowsAndSavesTheRowsPurpose)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    const QString a = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    const QString b = Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'SL' WHERE ID_DOKOV = %1;"
                      "UPDATE TDOKOV SET UCEL_DODAVKY_DOKOV = 'XX' WHERE ID_DOKOV = %2")
           .arg(a, b));
    TKWQueryObsDokov& seznam = Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto otevri = [&](const QString& radek, quint8 rezim) -> TKDBComboUcelDodav& {
        for (seznam.First(); !seznam.Eof() && seznam.IdDokov() != radek; seznam.Next()) {
        }
        TFormRadekDokladuDokov& o =
            TFormRadekDokladuDokov::Priprav(drzene, nullptr, hlavicka.get(), obsah.get(), rezim, TKKontrolaLimitu{});
        o.show();
        QApplication::processEvents();
        EXPECT_EQ(o.QueRadek()->IdRadku(), radek);
        return *o.findChild<TKDBComboUcelDodav*>(QStringLiteral("KDBCmbUcelDodav"));
    };
    const auto zavri = [&] {
        drzene.Okno()->reject();
        TFormRadekDokladuDokov::Ponech(drzene);
        ASSERT_NE(drzene.Okno(), nullptr);
    };
    const auto spust = [&](const char* akce) { drzene.Okno()->Akce(QLatin1String(akce))->trigger(); };
    const auto ulozeny = [&](const QString& radek) {
        return Hodnota("SELECT UCEL_DODAVKY_DOKOV FROM TDOKOV WHERE ID_DOKOV = $1", {radek});
    };

    TKDBComboUcelDodav& prohlizeny = otevri(a, TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_EQ(prohlizeny.DejHodnotu().toString(), QStringLiteral("SL"));
    EXPECT_FALSE(prohlizeny.JeEditovatelny());
    zavri();

    TKDBComboUcelDodav& combo = otevri(b, TFormRadekDokladuDokov::RezimProhlizeni);
    EXPECT_EQ(&combo, &prohlizeny) << "the kept editor";
    EXPECT_EQ(combo.DejHodnotu().toString(), QStringLiteral("XX"));
    spust("ActEditovatRadek");
    OverVolbuUcelu(combo,
                   {[&] { spust("ActOdvolat"); }, [&] { spust("ActEditovatRadek"); }, [&] { spust("ActUlozeni"); },
                    [&] { return ulozeny(b); }},
                   QStringLiteral("XX"));
    EXPECT_EQ(ulozeny(a), QStringLiteral("SL"));
    zavri();
}

// An order whose class limits the delivery dates to its end limits them in
// a kept editor as in a new one, and an order without an end no longer does.
TEST_F(FrmRadekDokladuDokovTest, AKeptEditorTakesTheDeliveryDateLimitOfTheOrderAsItIsNow)
{
    const QString objednavka = Hlavicka(QStringLiteral("OBDMSMBZ"));
    Polozka(QStringLiteral("ID_OBJED_DOKOV"), objednavka);
    Pg(QStringLiteral("CALL GLINF_SetString('OBDMSMBZ', 'CTR_DT_END_HLAV', 'TRUE');"
                      "UPDATE TSMLOU SET DAT_END_SMLOU = '2026-12-31' WHERE ID_SMLOU = %1")
           .arg(objednavka));
    hlavicka->Refresh();
    Obsah(QStringLiteral("OBDMSMBZ"), objednavka);
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    const auto konec = [&](quint8 rezim) {
        TFormRadekDokladuDokov& o =
            TFormRadekDokladuDokov::Priprav(drzene, nullptr, hlavicka.get(), obsah.get(), rezim, TKKontrolaLimitu{});
        o.show();
        QApplication::processEvents();
        const TDateTime datum = o.findChild<TKDBSpecialDatePicker*>(QStringLiteral("KDBDatDodatDo"))->MaxDate();
        o.reject();
        TFormRadekDokladuDokov::Ponech(drzene);
        return datum;
    };
    EXPECT_EQ(konec(TFormRadekDokladuDokov::RezimProhlizeni), FromQDateTime(QDateTime(QDate(2026, 12, 31), QTime())));
    TFormRadekDokladuDokov* kept = drzene.Okno();
    ASSERT_NE(kept, nullptr);
    Pg(QStringLiteral("UPDATE TSMLOU SET DAT_END_SMLOU = NULL WHERE ID_SMLOU = %1").arg(objednavka));
    hlavicka->Refresh();
    EXPECT_EQ(konec(TFormRadekDokladuDokov::RezimEditace), 0);
    EXPECT_EQ(drzene.Okno(), kept);
    Pg(QStringLiteral("CALL GLINF_SetString('OBDMSMBZ', 'CTR_DT_END_HLAV', '')"));
}
