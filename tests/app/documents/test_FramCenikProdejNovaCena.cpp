/*
 * Exercises the frame that proposes a new selling price for one product in one price list, and the
 * window around it. The fixture binds a product and the basic list; its helpers write prices and
 * suppliers with plain SQL and feed the frame a date, a proposal form, the list and the product.
 * Results are read back from the labels, the price tables and the recorded messages. Since the SQL
 * bypasses the frame, a test that changes data under an open frame refreshes it or sets the
 * product again.
 */
#include "app/documents/FramCenikProdejNovaCena.h"

#include "app/documents/FrmCenikProdejNovaCena.h"
#include "common/QtPrint.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/ProduktFixture.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KLabely.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A product in the basic selling price list and the frame over both.
class FramCenikProdejNovaCenaTest : public ProduktFixture {
protected:
    // The base set-up comes first because zakladniCenik and NovyProdukt are used right after it.
    // TearDown runs the other way round and drops the frame before the base.
    void SetUp() override
    {
        ProduktFixture::SetUp();
        produkt.Stabilizuj(NovyProdukt(QStringLiteral("Vrtačka")), QString(), false);
        cenik.Stabilizuj(zakladniCenik, QString(), false);
        frame = std::make_unique<TFrameCenikProdejNovaCena>();
    }
    void TearDown() override
    {
        frame.reset();
        ProduktFixture::TearDown();
    }
    // Date and form are set first, so the frame already has them when the product arrives. The
    // enum value doubles as the combo box index, so the items must keep the order of TFormaNavrhu.
    // 1 March lies after the February prices of the colour test and before the June prices of the
    // rule test.
    void Otevri(TFrameCenikProdejNovaCena::TFormaNavrhu forma = TFrameCenikProdejNovaCena::fnDlePredpisu)
    {
        frame->SetDatumPlatnosti(EncodeDate(2026, 3, 1));
        frame->KCoBoxFormaNavrhu()->setCurrentIndex(forma);
        frame->SetCenik(&cenik);
        frame->SetProdukt(&produkt);
    }
    // Types the number before switching to the form that takes the typed value, so the switch
    // already finds the new proposal.
    void Navrhni(Currency navrh)
    {
        frame->KEditNavrhCeny()->SetUserValue(navrh.ToDouble());
        frame->SetFormaNavrhu(TFrameCenikProdejNovaCena::fnMojeKonstanta);
    }
    void PredpNak(const char* cena)
    {
        Pg(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = %1 WHERE ID_PRODU = %2").arg(QLatin1String(cena),
                                                                                              produkt.GetId()));
    }
    // A primary supplier whose purchase list has the product at the price.
    void Dodavatel(const char* cena)
    {
        const QString dodavatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Dodavatel')");
        const QString nakupni = Hodnota("SELECT CREATE_OBJCT('OBDMSMCN', 'Nákupní ceník')");
        // The list is tied to its supplier by an UPDATE, which relies on CREATE_OBJCT having made
        // the TSMLOU row; without that row nothing would change and no error would come. As the
        // list is new, the lookup in TCNNOB finds just the item inserted before it.
        Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = %1 WHERE ID_PRODU = %2;"
                          "UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1 WHERE ID_SMLOU = %3;"
                          "INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (%3, %2);"
                          "INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC) "
                          "SELECT ID_CNNOB, '2026-01-01', %4 FROM TCNNOB WHERE ID_CNNAK_CNNOB = %3")
               .arg(dodavatel, produkt.GetId(), nakupni, QLatin1String(cena)));
    }
    QColor Barva() const { return frame->LblAktualProdCena()->palette().color(QPalette::WindowText); }
    QString PocetCen()
    {
        return Hodnota("SELECT count(*) FROM TCNPOC c JOIN TCNPOB o ON o.ID_CNPOB = c.ID_CNPOB_CNPOC "
                       "WHERE o.ID_PRODU_CNPOB = $1",
                       {produkt.GetId()});
    }

    // The frame gets the addresses of both objects, so they are declared before it and destroyed
    // after it.
    TKDatObjekt produkt;
    TKDatObjekt cenik;
    std::unique_ptr<TFrameCenikProdejNovaCena> frame;
};

// The percentage is the current price against the proposal: 110 against 100 is +10 %, 100 against
// 104 is -3.85 %. The colour compares the margins over 50. 110 earns 120 % and its proposal 100 %,
// so the label is green; 90 earns 80 % against 100 %, so it is red; 100 % against 108 % is close
// enough to keep the normal colour.
TEST_F(FramCenikProdejNovaCenaTest, PriceLabelShowsTheChangeAndTheColourComparesTheMargins)
{
    // No stock price: the margins are taken against the expected purchase price 50.
    PredpNak("50");
    const QColor text = frame->palette().color(QPalette::WindowText);
    const struct {
        const char* Aktualni;
        int Navrh;
        const char* Popis;
        QColor Barva;
    } pripady[] = {
        {"110", 100, "Prodejní cena v ceníku (+10,00%)", Qt::darkGreen},
        {"90", 100, "Prodejní cena v ceníku (-10,00%)", Qt::red},
        {"100", 104, "Prodejní cena v ceníku (-3,85%)", text},
        // No proposal: no change shown, and its margin (-100 %) is far below.
        {"100", 0, "Prodejní cena v ceníku", Qt::darkGreen},
    };
    int den = 1;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        // The first pass makes the list item and ON CONFLICT keeps it in the later ones. Each pass
        // adds a price starting one day later, so the newest is the one in force on 1 March. The
        // day is padded because it completes a date literal: 1 gives '2026-02-01'.
        Pg(QStringLiteral("INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %2) ON CONFLICT DO NOTHING;"
                          "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                          "'2026-02-%3', %4 FROM TCNPOB WHERE ID_CNPRO_CNPOB = %1 AND ID_PRODU_CNPOB = %2")
               .arg(zakladniCenik, produkt.GetId())
               .arg(den++, 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(p.Aktualni)));
        Otevri();
        Navrhni(Currency(p.Navrh));
        EXPECT_EQ(frame->AktualniCena(), Currency::FromDouble(QString::fromLatin1(p.Aktualni).toDouble()));
        EXPECT_EQ(frame->LblAktualProdCena()->text(), QString::fromUtf8(p.Popis));
        EXPECT_EQ(Barva(), p.Barva);
    }
    // The columns: against the expected purchase price, none against the missing stock price.
    EXPECT_EQ(frame->KLbMarNak()->text(), QStringLiteral("100,00 %"));
    EXPECT_EQ(frame->KLbMarSkl()->text(), QString());
    EXPECT_EQ(frame->KLbPredpNak()->text(), QStringLiteral("50,00"));
}

// KLbMarNak and KLbMarPrim belong to the current price 1500, KLbMaNak and KLbMaPrim to the
// proposal 1600. Over 1000 that makes 50 % and 60 %, over the supplier's 1200 it makes 25 % and
// 33.33 %.
TEST_F(FramCenikProdejNovaCenaTest, SupplierMarginsAreEmptyWithoutAPrimarySupplier)
{
    PredpNak("1000");
    Cena(zakladniCenik, produkt.GetId(), QStringLiteral("1500"));
    Otevri();
    Navrhni(Currency(1600));
    EXPECT_EQ(frame->KLbMarPrim()->text(), QString());
    EXPECT_EQ(frame->KLbMaPrim()->text(), QString());
    EXPECT_EQ(frame->KLbNakupPrim()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(frame->KLbMarNak()->text(), QStringLiteral("50,00 %"));
    EXPECT_EQ(frame->KLbMaNak()->text(), QStringLiteral("60,00 %"));
    EXPECT_EQ(frame->KLblAktProdCena()->text(), QStringLiteral("1 500,00"));

    Dodavatel("1200");
    // The supplier went straight to the database, so the frame has to read again; the typed 1600
    // survives the refresh.
    frame->RefreshData();
    EXPECT_EQ(frame->CenaDodavatele(), Currency(1200));
    EXPECT_EQ(frame->KLbMarPrim()->text(), QStringLiteral("25,00 %"));
    EXPECT_EQ(frame->KLbMaPrim()->text(), QStringLiteral("33,33 %"));
}

TEST_F(FramCenikProdejNovaCenaTest, WritingANewPriceOrRefusingAnUnchangedOne)
{
    Cena(zakladniCenik, produkt.GetId(), QStringLiteral("200"));
    int obnoveno = 0;
    frame->OnRefreshOkoli = [&](TFrameCenikProdejNovaCena*) { ++obnoveno; };
    Otevri();
    Navrhni(Currency(200));
    frame->BitBtnSaveCenaClick();
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Shodná cena - nezapisuje se !")});
    EXPECT_EQ(PocetCen(), QStringLiteral("1"));

    dialog->Zpravy.clear();
    Navrhni(Currency::FromDouble(245.5));
    frame->BitBtnSaveCenaClick();
    EXPECT_TRUE(dialog->Texty().isEmpty()) << dialog->Texty().join(u'|').toStdString();
    // The newest start comes first, so this reads the row just written. It starts on the validity
    // date set in Otevri.
    EXPECT_EQ(Hodnota("SELECT c.DT_START_CNPOC::date || ' ' || c.CENA_OPER_BEZ_CNPOC::numeric(18,2) FROM TCNPOC c "
                      "JOIN TCNPOB o ON o.ID_CNPOB = c.ID_CNPOB_CNPOC WHERE o.ID_PRODU_CNPOB = $1 "
                      "ORDER BY c.DT_START_CNPOC DESC LIMIT 1",
                      {produkt.GetId()}),
              QStringLiteral("2026-03-01 245.50"));
    EXPECT_EQ(frame->AktualniCena(), Currency::FromDouble(245.5));
    // Two presses of the write button give 2, although just one of them wrote a price.
    EXPECT_EQ(obnoveno, 2);

    // A product not in the list gets no price.
    dialog->Zpravy.clear();
    // The same object is bound to another product, so SetProdukt has to load again although the
    // address is unchanged. PocetCen now counts for the new product, hence 0 below.
    produkt.Stabilizuj(NovyProdukt(QStringLiteral("Mimo ceník")), QString(), false);
    frame->SetProdukt(&produkt);
    Navrhni(Currency(10));
    frame->BitBtnSaveCenaClick();
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Není nalezeno ID_CNPOB!!")});
    EXPECT_EQ(PocetCen(), QStringLiteral("0"));
}

// The delivery purpose decides whether the expected purchase price can be edited, and the caption
// follows it. One press then stores both numbers: 80 becomes 90 on the product, 100 becomes 130 in
// the list.
TEST_F(FramCenikProdejNovaCenaTest, EditableExpectedPurchasePriceIsWrittenWithTheNewPrice)
{
    PredpNak("80");
    Cena(zakladniCenik, produkt.GetId(), QStringLiteral("100"));
    TFormCenikProdejNovaCena okno;
    const struct {
        const char* Ucel;
        bool Editovatelna;
    } pripady[] = {{"NA", true}, {"PZ", true}, {"ES", true}, {"PR", false}, {"", false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Ucel);
        okno.SetUcelDodavky(QString::fromLatin1(p.Ucel));
        EXPECT_EQ(okno.Frame()->PredpNakEditovatelna(), p.Editovatelna);
        EXPECT_EQ(okno.Frame()->LblPredpoklNakupCena()->text(), p.Editovatelna ? QStringLiteral("Předpokl.nákupní cena")
                                                                               : QStringLiteral("Předpokládaná nákupní cena"));
    }
    // The loop ended on the empty purpose, which locks the expected price, so it is unlocked
    // before 90 is entered.
    okno.SetUcelDodavky(QStringLiteral("NA"));
    okno.SetCenik(&cenik);
    okno.SetProdukt(&produkt);
    EXPECT_EQ(okno.LblProdukt()->text(), QStringLiteral("Vrtačka"));
    EXPECT_EQ(okno.LblCenik()->text(), QStringLiteral("Základní ceník"));
    TFrameCenikProdejNovaCena* f = okno.Frame();
    EXPECT_EQ(f->PredpNakCena(), Currency(80));
    f->SetFormaNavrhu(TFrameCenikProdejNovaCena::fnMojeKonstanta);
    f->KEdPrNak()->SetUserValue(90.0);
    f->KEditNavrhCeny()->SetUserValue(130.0);
    f->BitBtnSaveCenaClick();
    EXPECT_EQ(Hodnota("SELECT CENA_PREDP_NAK_PRODU::numeric(18,2) FROM TPRODU WHERE ID_PRODU = $1", {produkt.GetId()}),
              QStringLiteral("90.00"));
    EXPECT_EQ(f->AktualniCena(), Currency(130));
}

// On 1 March the rule gives 100 + 10 = 110 beside a current price of 105. On 1 July it gives 140 +
// 10 = 150 and the current price is 150 as well. Setting the date is enough to move the prices and
// the edit field.
TEST_F(FramCenikProdejNovaCenaTest, RuleProposalFollowsTheValidityDate)
{
    // The rule: the price of another list plus 10.
    const QString jiny = Hodnota("SELECT CREATE_OBJCT('OBDMSM', 'Velkoobchod')");
    Pg(QStringLiteral("INSERT INTO TCNPRO (ID_CNPRO) VALUES (%1);"
                      "UPDATE TCNPRO SET ZAKLAD_CNPRO = 'DPC', METODA_CNPRO = 'ABS', PARAMETR_CNPRO = 10, "
                      "ID_ZAKL_CENIK_CNPRO = %1 WHERE ID_CNPRO = %2")
           .arg(jiny, zakladniCenik));
    Cena(jiny, produkt.GetId(), QStringLiteral("100"));
    Cena(zakladniCenik, produkt.GetId(), QStringLiteral("105"));
    // Adds a second price from 1 June to both lists at once, 140 in the other and 150 in the basic
    // one. It selects existing items, so it must follow both Cena calls.
    Pg(QStringLiteral("INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) SELECT ID_CNPOB, "
                      "'2026-06-01', CASE WHEN ID_CNPRO_CNPOB = %1 THEN 140 ELSE 150 END FROM TCNPOB "
                      "WHERE ID_PRODU_CNPOB = %2")
           .arg(jiny, produkt.GetId()));
    Otevri();
    EXPECT_EQ(frame->AktualniCena(), Currency(105));
    EXPECT_EQ(frame->Navrh(), Currency(110));
    frame->SetDatumPlatnosti(EncodeDate(2026, 7, 1));
    EXPECT_EQ(frame->AktualniCena(), Currency(150));
    EXPECT_EQ(frame->Navrh(), Currency(150));
    EXPECT_EQ(frame->KEditNavrhCeny()->UserValue().toDouble(), 150.0);

    frame->BtnUkazVypocetClick();
    ASSERT_EQ(dialog->Texty().size(), 1);
    EXPECT_EQ(dialog->Texty().first(),
              QStringLiteral("Test přepočtu ceny pro Produkt\r\nVrtačka\r\n\r\nCílový ceník: Základní ceník\r\n"
                             "- Platnost bude od: 1.7.2026\r\n- Vypočtená cena: 150,00\r\n\r\nVstupní informace\r\n"
                             "- Základna: Jiný prodejní ceník 140,00\r\n- Metoda přepočtu: Přičtení částky\r\n"
                             "- Částka: 10"));
}

TEST_F(FramCenikProdejNovaCenaTest, FailingRuleFallsBackToTheTypedProposal)
{
    // A list without its row in TCNPRO has no rule: the server refuses.
    TKDatObjekt bezPravidla;
    bezPravidla.Stabilizuj(Hodnota("SELECT CREATE_OBJCT('OBDMSM', 'Bez pravidla')"), QString(), false);
    // Typed before the list and the product are set, so the number is at hand when the rule fails
    // during loading.
    frame->KEditNavrhCeny()->SetUserValue(77.0);
    frame->SetDatumPlatnosti(EncodeDate(2026, 3, 1));
    frame->SetCenik(&bezPravidla);
    frame->SetProdukt(&produkt);
    EXPECT_EQ(frame->Navrh(), Currency(77));
    ASSERT_FALSE(interaction->Requests().empty());
    const TUserRequest& zprava = interaction->Requests().back();
    EXPECT_EQ(zprava.Kind, TUserRequestKind::ShowMessage);
    EXPECT_TRUE(zprava.Text.startsWith(QStringLiteral("TFrameCenikProdejNovaCena.RefreshData\r\n\r\n"))) << zprava.Text.toStdString();
    EXPECT_TRUE(zprava.Text.contains(QStringLiteral("neexistuje"))) << zprava.Text.toStdString();
}

// With Shift held, Page Down is not taken as a move, so three presses give two steps.
TEST_F(FramCenikProdejNovaCenaTest, PageKeysOnTheWriteButtonMoveToTheNeighbours)
{
    Otevri();
    QStringList kroky;
    // The key comes by reference, so a handler can mark it as used by setting it to zero.
    frame->OnGoPrevRec = [&](TFrameCenikProdejNovaCena*, int& klavesa) {
        kroky << QStringLiteral("prev");
        klavesa = 0;
    };
    frame->OnGoNextRec = [&](TFrameCenikProdejNovaCena*, int&) { kroky << QStringLiteral("next"); };
    frame->show();
    QTest::keyClick(frame->BitBtnSaveCena(), Qt::Key_PageUp);
    QTest::keyClick(frame->BitBtnSaveCena(), Qt::Key_PageDown);
    QTest::keyClick(frame->BitBtnSaveCena(), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(kroky, (QStringList{"prev", "next"}));
}

// A user who may read the price list but not write it gets the frame
// disabled; with the right to write it is enabled. The price list has no
// owner, so the others' rights decide.
TEST_F(FramCenikProdejNovaCenaTest, TheRightToWriteThePriceListEnablesTheFrame)
{
    const QString heslo = QStringLiteral("Heslo-zkousky-3");
    const QString login = branch->CreateUser(QStringLiteral("zkcen"), heslo);
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)")
           .arg(produkt.GetId(), zakladniCenik));
    test::TPrihlaseni p;
    ASSERT_TRUE(test::Prihlas(p, db.ServerName(), branch->Application(), login, heslo));
    TKSessionContext::Current().SetSession(p.Session.get());
    for (const char* prava : {"R", "RW"}) {
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '%1' WHERE ID_OBJCT = %2")
               .arg(QLatin1String(prava), zakladniCenik));
        // A new frame for each right, so no state from the R pass reaches the RW pass.
        TFrameCenikProdejNovaCena uzivatele;
        uzivatele.SetCenik(&cenik);
        uzivatele.SetProdukt(&produkt);
        EXPECT_EQ(uzivatele.isEnabled(), qstrcmp(prava, "RW") == 0) << prava;
        EXPECT_EQ(uzivatele.BitBtnSaveCena()->isEnabled(), qstrcmp(prava, "RW") == 0) << prava;
    }
    // The context was given a bare pointer to the session held by p, which ends with this test, so
    // the fixture's session is put back first. A failed login returns before the context is
    // touched.
    TKSessionContext::Current().SetSession(session.get());
}

} // namespace
