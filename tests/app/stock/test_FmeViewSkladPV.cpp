// The warehouse viewer, its closing dialog and its stock-taking over the
// demonstration branch; the closing's rules without a window.
#include "app/stock/FmeManyViewPredmet.h"
#include "app/stock/FmeViewSkladPV.h"
#include "app/stock/FramInventuraSkladu.h"
#include "app/stock/FrmDialogUzavSklad.h"
#include "app/stock/RegistrujSklad.h"
#include "app/stock/model/KSkladPV.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/PdfText.h"
#include "common/RecordingDialog.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KLabely.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Both halves are tables run through static calls that take plain period numbers, so neither a
// dialog nor a database row is needed. A period is written as year times 100 plus month, so the
// period after 202612 is 202701, not 202613.
TEST(KUzavSklad, TheProposalAndTheJudgementOfAChoice)
{
    // One row of input and expected proposal: the warehouse's last closed period, accounting's
    // last closed period, the period after the warehouse's last, and the result. Zero stands for
    // nothing closed yet.
    struct Navrh {
        int Posledni, Ucetne, Nasledujici, Vysledek;
    };
    // A warehouse never closed with nothing closed in accounting starts at
    // the first part period; the accounting's closing leads while it is ahead.
    const Navrh navrhy[] = {{0, 0, 202601, 202601},
                            {202603, 202606, 202604, 202606},
                            {202606, 202603, 202607, 202607},
                            {202603, 202603, 202604, 202604},
                            {202612, 202612, 202701, 202701}};
    // In each row the expected result is the larger of Ucetne and Nasledujici. With 202603 closed
    // and accounting at 202606 the proposal is 202606, not 202604; with accounting also at 202603
    // it is the next period, 202604.
    for (const Navrh& n : navrhy)
        EXPECT_EQ(TKUzavSklad::Navrh(n.Posledni, n.Ucetne, n.Nasledujici), n.Vysledek) << n.Posledni << " " << n.Ucetne;
    // The warehouse is closed to 202603, accounting to 202602, and the next period is 202604.
    const TStavUzaverky stav{202603, 202602, 202604};
    // The choices lie on both sides of each limit. 202602 equals accounting's period and may still
    // be returned to after a question, while 202601 lies below it and is forbidden. 202604 follows
    // directly and closes without a question; 202606 leaves out 202605 and has to be confirmed.
    const std::pair<int, TVolbaUzaverky> volby[] = {
        {202603, TVolbaUzaverky::Nesmysl},     {202601, TVolbaUzaverky::Zakazano},
        {202602, TVolbaUzaverky::DotazNavrat}, {202604, TVolbaUzaverky::Uzavrit},
        {202606, TVolbaUzaverky::DotazPreskok},
    };
    for (const auto& [zvolene, volba] : volby)
        EXPECT_EQ(TKUzavSklad::Posud(zvolene, stav), volba) << zvolene;
}

// The tests share one warehouse, held both as its id for SQL and as a loaded object for dialogs,
// frames and activities. Each test starts from the state SetUp writes and builds its own periods,
// turnovers or stock-taking on top of it.
class SkladPVTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujSklad();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        sklad = IdObjektu(QStringLiteral("OBSLDKSK"), QStringLiteral("Hlavní sklad"));
        // A fatal assertion in SetUp keeps the test body from running, so no test works with an
        // object that failed to load.
        ASSERT_TRUE(objekt.Stabilizuj(sklad));
        // Clears both the last closed period and the open stock-taking. Tests rely on this: the
        // closing dialog expects 0 as the last period, and the viewer expects its stock-taking
        // sheet to be hidden.
        Pg(QStringLiteral("UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = NULL, DUCOB_INV_SLSKL = NULL WHERE ID_SLSKL = %1").arg(sklad));
        // There is no condition here, so every period becomes open in accounting. A test that
        // needs closed ones sets them itself.
        Pg(QStringLiteral("UPDATE TDUCOB SET UZAVRENO_DUCOB = false"));
    }

    // Reads the closed period from the table and not from the dialog, so a step is checked by what
    // was stored. A warehouse never closed gives "0", not an empty text.
    QString Posledni() const
    {
        return Hodnota("SELECT coalesce(IDI_DUCOB_UZAV_SLSKL, 0) FROM TSLSKL WHERE ID_SLSKL = $1", {sklad.toLongLong()});
    }

    // The turnovers of the first two cards (by product name) in March: a
    // book state the stock-taking copies.
    QStringList KartyVBreznu()
    {
        // The order by product name fixes which card is karty[0] and which is karty[1]. The
        // warehouse must have at least two cards, since both are indexed below.
        const QStringList karty = Hodnota("SELECT string_agg(ID_VAZBY::text, ',' ORDER BY Dej_Nazev_Objct(ID_A_VAZBY)) "
                                          "FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_B_VAZBY = $1",
                                          {sklad.toLongLong()})
                                      .split(u',');
        // Turnovers of all the warehouse's cards are deleted first, so the book value is exactly
        // 1000 + 250 = 1250. The quantities 10 and 5 give unit prices of 100 and 50, on which the
        // later amounts rest.
        Pg(QStringLiteral("DELETE FROM TSKOBR WHERE ID_VASKL_SKOBR IN (%1);"
                          "INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, OMD_OPER_SKOBR, OMD_NM_SKOBR) VALUES "
                          "(%2, 202603, 10, 1000), (%3, 202603, 5, 250)")
               .arg(karty.join(u','), karty[0], karty[1]));
        return karty;
    }

    // Passes the statement's text and its arguments separately, as the application's own commands
    // carry them; Pg takes finished SQL text.
    void Proved(const TKDotaz& prikaz) { Session().ProvedSQL(prikaz.Sql, prikaz.Args); }

    // A money label's text with plain spaces.
    static QString Text(const QLabel* label) { return label->text().replace(QChar::Nbsp, u' '); }

    // Filled by SetUp; objekt is loaded from this id and does not follow later direct updates of
    // the tables.
    QString sklad;
    TKDatObjekt objekt;
};

// The steps form one sequence over the stored closing: each starts from the period the preceding
// one left, so reordering them changes the expected answers.
TEST_F(SkladPVTest, TheClosingDialogProposesAsksAndNamesTheChosenPeriod)
{
    // The comparison is evaluated for each row, closing the periods up to 202602 and leaving the
    // later ones open in one statement.
    Pg(QStringLiteral("UPDATE TDUCOB SET UZAVRENO_DUCOB = IDI_DUCOB <= 202602"));
    TFormDialogUzavSklad dialog;
    dialog.SetSklad(&objekt);
    EXPECT_EQ(dialog.Stav().Posledni, 0);
    EXPECT_EQ(dialog.Stav().Ucetne, 202602);
    // The warehouse has never been closed and accounting stands at 202602, so the proposal is
    // accounting's period.
    EXPECT_EQ(dialog.Zvolene(), 202602);
    EXPECT_TRUE(dialog.KEditPoslUzavObd()->text().isEmpty());
    // The last period closed in accounting and the open ones.
    EXPECT_EQ(dialog.LoCoUzavObdobi()->itemText(0), QStringLiteral("Únor 2026"));
    // One choice in the dialog: the period, the answer to give, whether the click should close,
    // the period stored afterwards, and a part of the expected message.
    struct Krok {
        int Zvol;
        int Odpoved; // to the question, 0 none asked
        bool Uzavreno;
        const char* Posledni;
        const char* Zprava;
    };
    // The stored period goes 202602, unchanged on repeating it, unchanged on refusing to skip to
    // 202605, then 202605, back to 202603 and on to 202604. The last step needs no answer because
    // 202604 directly follows 202603.
    const Krok kroky[] = {
        {202602, 0, true, "202602", "Sklad je uzavřen do období:\r\nÚnor 2026"},
        {202602, 0, false, "202602", "Toto období (Únor 2026) je posledním uzavřeným. Volba nemá smysl."},
        {202605, mrNo, false, "202602", "Toto období není první následující po období Únor 2026."},
        {202605, mrYes, true, "202605", "Sklad je uzavřen do období:\r\nKvěten 2026"},
        {202603, mrYes, true, "202603", "Období Březen 2026 již je uzavřené.\r\nOpravdu chcete vrátit uzávěrku skladu zpět?"},
        {202604, 0, true, "202604", "Sklad je uzavřen do období:\r\nDuben 2026"},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Zvol);
        // Without clearing, a message from an earlier step could satisfy the check of this one.
        VymazZpravy();
        // The warehouse is set again so that the choice is judged against the period stored by the
        // preceding step.
        dialog.SetSklad(&objekt);
        dialog.Zvol(k.Zvol);
        // The local dialog hides the fixture's member of the same name, hence this->. The member
        // holds the queued answers, and one is queued only for steps that should ask.
        if (k.Odpoved)
            this->dialog->Odpovedi.push_back(qint16(k.Odpoved));
        EXPECT_EQ(dialog.BitBtnOkClick(), k.Uzavreno);
        EXPECT_EQ(Posledni(), QString::fromLatin1(k.Posledni));
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QString::fromUtf8(k.Zprava))) << Zpravy().join(u'\n').toStdString();
    }
    // Accounting closed up to April meanwhile: going back to March is
    // refused, the message naming March.
    Pg(QStringLiteral("UPDATE TDUCOB SET UZAVRENO_DUCOB = IDI_DUCOB <= 202604"));
    VymazZpravy();
    dialog.SetSklad(&objekt);
    dialog.Zvol(202603);
    // No answer is queued, because a period before accounting's last closed one is refused
    // outright and not offered for confirmation.
    EXPECT_FALSE(dialog.BitBtnOkClick());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Období Březen 2026 je uzavřeno účetně a nelze se do něj vracet.")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Posledni(), QStringLiteral("202604"));
}

TEST_F(SkladPVTest, AStockTakingShowsMissingAndSurplusAndPrintsItsSheets)
{
    // The turnovers must exist before the start below, which copies the book state into the cards.
    const QStringList karty = KartyVBreznu();
    Proved(TKInventuraSkladu::Prikaz(sklad, QStringLiteral("START"), 202603));
    TFrameInventuraSkladu frame;
    frame.SetMasterObjekt(&objekt);
    EXPECT_EQ(frame.LbObdobi()->text(), QStringLiteral("Březen 2026")) << Zpravy().join(u'\n').toStdString();
    TKWQuery* seznam = frame.QueInventura();
    ASSERT_TRUE(seznam->Active());
    // Kept to prove later that switching the filter off brings back the full list.
    const int vse = seznam->RecordCount();
    EXPECT_GE(vse, 2);
    EXPECT_EQ(Text(frame.LbTeoreticke()), QStringLiteral("1 250,00 Kč"));
    EXPECT_EQ(Text(frame.LbSkutecne()), QStringLiteral("0,00 Kč"));
    // Counted quantities entered in the list: eight of ten, six of five.
    const auto zapis = [&](const QString& karta, int mnoz) {
        // This assertion leaves only the lambda, not the test. It still prevents Edit and Post
        // from changing whatever record happened to be current.
        ASSERT_TRUE(seznam->Locate(QStringLiteral("ID_VASKL"), karta.toLongLong(), {}));
        seznam->Edit();
        seznam->FieldByName(QStringLiteral("ZUST_INV_SKUT_VASKL"))->SetAsInteger(mnoz);
        seznam->Post();
    };
    zapis(karty[0], 8);
    zapis(karty[1], 6);
    // 8 pieces at 100 and 6 at 50 make 800 + 300 = 1100. The label is read before any Refresh, so
    // posting a count alone must update the total.
    EXPECT_EQ(Text(frame.LbSkutecne()), QStringLiteral("1 100,00 Kč")) << Zpravy().join(u'\n').toStdString();
    // Reads the list again, so that the differences and values below come from the stored counts.
    seznam->Refresh();
    const auto radek = [&](const QString& karta) {
        // A non-fatal check is needed here, because the fatal form returns no value and this
        // lambda returns a text.
        EXPECT_TRUE(seznam->Locate(QStringLiteral("ID_VASKL"), karta.toLongLong(), {}));
        QStringList hodnoty;
        for (const char* pole : {"ZUST_INV_TEOR_VASKL", "ZUST_INV_SKUT_VASKL", "CHYBI_VASKL", "PREBYVA_VASKL",
                                 "JEDN_CENA_VASKL", "OCENENI_INV_TEOR_VASKL", "OCENENI_INV_SKUT_VASKL"})
            hodnoty << seznam->FieldByName(QLatin1String(pole))->AsString();
        return hodnoty.join(u'|');
    };
    // Ten expected and eight found leave 2 missing and an empty surplus, not a zero. The values
    // are 10 × 100 and 8 × 100.
    EXPECT_EQ(radek(karty[0]), QStringLiteral("10|8|2||100|1000|800"));
    // Relies on the record that radek has just located, so it must stay before the call for the
    // second card.
    EXPECT_EQ(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
              Hodnota("SELECT Dej_Nazev_Objct(ID_A_VAZBY) FROM TVAZBY WHERE ID_VAZBY = $1", {karty[0].toLongLong()}));
    // Five expected and six found give an empty shortage and a surplus of 1; the values are 5 × 50
    // and 6 × 50.
    EXPECT_EQ(radek(karty[1]), QStringLiteral("5|6||1|50|250|300"));
    // Only the two cards with a state or a count stay with the filter.
    frame.SetJenNeprazdne(true);
    EXPECT_EQ(frame.QueInventura()->RecordCount(), 2);
    EXPECT_EQ(frame.QueInventura()->TiskSestFiltPopis(), QStringLiteral("Pouze neprázdné záznamy"));
    frame.SetJenNeprazdne(false);
    EXPECT_EQ(frame.QueInventura()->RecordCount(), vse);
    // Only the beginning is compared, up to the day 31, which is the last day of the period
    // 202603.
    EXPECT_TRUE(frame.QueInventura()->TiskSestNadpis().startsWith(QStringLiteral("Inventura skladu Hlavní sklad\r\n"
                                                                                 "zahájena byla 31.")))
        << frame.QueInventura()->TiskSestNadpis().toStdString();
    EXPECT_TRUE(frame.QueInventura()->TiskSestFiltPopis().isEmpty());

    // The two sheets through the report engine.
    const std::pair<QChar, const char*> sestavy[] = {{u'F', "formulář pro záznam skutečnosti"}, {u'P', "protokol"}};
    // Both kinds print from the same frame and the same counts, so the quantities are expected in
    // both PDFs.
    for (const auto& [druh, nadpis] : sestavy) {
        SCOPED_TRACE(nadpis);
        // The directory is removed at the end of each pass, so the PDF has to be read inside the
        // loop.
        QTemporaryDir slozka;
        TKWQueryTisk dotaz;
        // Accepts the report definition in code, so that printing goes on without user input.
        dotaz.OnDialogDefinice = [](TKWQueryTisk&, bool, bool&) { return true; };
        dotaz.SetExportPDF(true);
        dotaz.PdfSoubor = slozka.filePath(QStringLiteral("inventura.pdf"));
        ASSERT_EQ(frame.Tiskni(druh, dotaz, false), 1) << Zpravy().join(u'\n').toStdString();
        const QString text = test::PdfText(dotaz.PdfSoubor);
        for (const QString& hledany : {QString::fromUtf8(nadpis), QStringLiteral("Hlavní sklad"), QStringLiteral("Březen 2026"),
                                       QStringLiteral("10,00"), QStringLiteral("8,00"), QStringLiteral("6,00")})
            EXPECT_TRUE(text.contains(hledany)) << hledany.toStdString() << "\n" << text.toStdString();
        // The values of the counted stock are required only on the protocol: 8 × 100 and 6 × 50.
        if (druh == u'P') {
            EXPECT_TRUE(text.contains(QStringLiteral("800,00")) && text.contains(QStringLiteral("300,00"))) << text.toStdString();
        }
    }

    // Clearing the counts and ending, each asked first.
    dialog->Odpovedi.push_back(mrNo);
    // The refused question must leave the counts alone, which the unchanged total of 1 100
    // confirms.
    EXPECT_FALSE(frame.ActVyprazdnitExecute());
    EXPECT_EQ(Text(frame.LbSkutecne()), QStringLiteral("1 100,00 Kč"));
    dialog->Odpovedi.push_back(mrYes);
    EXPECT_TRUE(frame.ActVyprazdnitExecute());
    EXPECT_EQ(Text(frame.LbSkutecne()), QStringLiteral("0,00 Kč"));
    dialog->Odpovedi.push_back(mrYes);
    EXPECT_TRUE(frame.ActUkoncitExecute());
    // Counts over all warehouses, so after the end no card anywhere may keep a copied book state.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVASKL WHERE ZUST_INV_TEOR_VASKL IS NOT NULL"), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT DUCOB_INV_SLSKL IS NULL FROM TSLSKL WHERE ID_SLSKL = $1", {sklad.toLongLong()}),
              QStringLiteral("t"));
}

TEST_F(SkladPVTest, TheViewerShowsStateValuationAndTheStockTakingSheet)
{
    KartyVBreznu();
    // The valuation is of the session's accounting period: that of the
    // cards, whatever today's.
    ASSERT_TRUE(static_cast<TKGlobInfo*>(DejGlobInfo())->InitZaklad(2026, true));
    GlobAkce().OtevriProhlizecId(sklad, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewSkladPV*>(Prohlizec(sklad));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // Initialisation may finish only after the viewer is opened, so the test waits for it before
    // touching the sheets.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    EXPECT_FALSE(prohlizec->InventuraViditelna());
    // The items' sheet lists the warehouse's items by their link only.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShPredmety());
    ASSERT_NE(prohlizec->FmPredmety(), nullptr);
    EXPECT_FALSE(prohlizec->FmPredmety()->TypVazbyMenitelny());
    // Never closed: the state counts every part period.
    prohlizec->LbZobrazitStavSkladuClick();
    // The escaped question marks keep the characters before the bracket from being read as a
    // trigraph, which would turn them into a square bracket.
    EXPECT_EQ(prohlizec->LbPocZust()->text(), QStringLiteral("Uzávěrkový zůstatek (?\?\?)"));
    EXPECT_FALSE(prohlizec->KLbAktZust()->text().isEmpty());

    // The stock account equal to the cards, then different.
    const QString ucet = Hodnota("SELECT coalesce(UCET_ZASOB_SLDKL, '') FROM TSLDKL WHERE ID_SLDKL = $1", {sklad.toLongLong()});
    ASSERT_FALSE(ucet.isEmpty());
    const auto ucetni = [&](const char* konec) {
        // The account's old rows go first, so each call replaces the previous booking. The opening
        // balance is 0 in the year's first period and the whole value is a debit turnover in its
        // last. The value is inserted as SQL text, so it may also be an expression.
        Pg(QStringLiteral("DELETE FROM THLKNI WHERE UCET_HLKNI = '%1';"
                          "INSERT INTO THLKNI (UCET_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI) "
                          "SELECT '%1', min(IDI_DUCOB), 0, 0 FROM TDUCOB WHERE IDI_UCOBD_DUCOB = 2026 UNION ALL "
                          "SELECT '%1', max(IDI_DUCOB), 0, %2 FROM TDUCOB WHERE IDI_UCOBD_DUCOB = 2026")
               .arg(ucet, QLatin1String(konec)));
        prohlizec->RefreshOceneni();
    };
    // The cards' value at the year's end, as the state functions count it.
    const QString konec = Hodnota("SELECT Dej_Stav_Zasob_NM($1, (SELECT max(IDI_DUCOB) FROM TDUCOB WHERE "
                                  "IDI_UCOBD_DUCOB = 2026))::text", {sklad.toLongLong()});
    // Books exactly the cards' value, so the difference must be nil and the label must not be red.
    ucetni(qPrintable(konec));
    EXPECT_EQ(prohlizec->Oceneni().KoncOper.ToString(), Currency::FromDouble(konec.toDouble()).ToString()) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->Oceneni().Rozdil());
    EXPECT_NE(prohlizec->LblRozdil()->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The server evaluates the appended subtraction, leaving the account 250 below the cards; the
    // difference shown is therefore positive.
    ucetni(qPrintable(konec + QStringLiteral(" - 250")));
    EXPECT_TRUE(prohlizec->Oceneni().Rozdil());
    EXPECT_EQ(Text(prohlizec->LbKoncRozdil()), QStringLiteral("250,00 Kč"));
    EXPECT_EQ(prohlizec->LblRozdil()->palette().color(QPalette::WindowText), QColor(Qt::red));

    // A stock-taking started: its sheet appears and shows the cards.
    Proved(TKInventuraSkladu::Prikaz(sklad, QStringLiteral("START"), 202603));
    // The start ran directly on the server, outside the viewer, so the viewer is told to show the
    // stock-taking.
    prohlizec->ZobrazInventuru();
    EXPECT_TRUE(prohlizec->InventuraViditelna());
    ASSERT_NE(prohlizec->FrameInventura(), nullptr);
    EXPECT_EQ(Text(prohlizec->FrameInventura()->LbTeoreticke()), QStringLiteral("1 250,00 Kč"));

    // A warehouse of 10,000 cards closed after January: a receipt of
    // January before the closing, an issue of February after it; a
    // document not issued and a template count nothing.
    const QString velky = Hodnota("SELECT CREATE_OBJCT('OBSLDKSK', 'Velký sklad')");
    // All the cards share one product. The temporary table keeps each new document's id beside its
    // period, flags and price for the updates that follow. Every document gets 10,000 lines of
    // quantity 1, so a price of 10 makes a receipt of 100,000 and a price of 4 an issue of 40,000.
    Pg(QStringLiteral(
           "UPDATE TOBJCT SET OTEC_OBJCT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBSLDKSK') WHERE ID_OBJCT = %1;"
           "INSERT INTO TSLOZK (ID_SLOZK) VALUES (%1) ON CONFLICT DO NOTHING;"
           "INSERT INTO TSLDKL (ID_SLDKL) VALUES (%1) ON CONFLICT DO NOTHING;"
           "INSERT INTO TSLSKL (ID_SLSKL) VALUES (%1) ON CONFLICT DO NOTHING;"
           "UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '132900' WHERE ID_SLDKL = %1;"
           "UPDATE TSLSKL SET IDI_DUCOB_UZAV_SLSKL = 202601 WHERE ID_SLSKL = %1;"
           "WITH k AS (INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
           "SELECT DEJ_CIS_ID(), 178, p.ID_PRODU, %1, 'OBPDSK', 'OBSLDKSK' FROM generate_series(1, 10000), "
           "(SELECT min(ID_PRODU) AS ID_PRODU FROM TPRODU) p RETURNING ID_VAZBY) "
           "INSERT INTO TVASKL (ID_VASKL) SELECT ID_VAZBY FROM k;"
           "CREATE TEMP TABLE velke_doklady AS SELECT x.*, CREATE_OBJCT(x.trida, 'Doklad ' || x.ducob) AS id FROM (VALUES "
           "('OBDOSKPR', 202601, true, false, 10), ('OBDOSKVY', 202602, true, false, 4), "
           "('OBDOSKVY', 202602, false, false, 1), ('OBDOSKPR', 202602, true, true, 1)) x(trida, ducob, vystaven, sablona, cena);"
           "UPDATE TOBJCT SET OTEC_OBJCT = %1, DUCOB_OBJCT = d.ducob, SABLONA_OBJCT = d.sablona FROM velke_doklady d "
           "WHERE ID_OBJCT = d.id;"
           "UPDATE TDOKLA SET VYSTAVEN_DOKLA = d.vystaven FROM velke_doklady d WHERE ID_DOKLA = d.id;"
           "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
           "SELECT d.id, 1, d.cena FROM velke_doklady d, generate_series(1, 10000);"
           "DROP TABLE velke_doklady")
           .arg(velky));
    // Makes sure the volume really exists, as the time limit below would prove nothing on a small
    // warehouse.
    ASSERT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_B_VAZBY = $1", {velky.toLongLong()}),
              QStringLiteral("10000"));
    GlobAkce().OtevriProhlizecId(velky, nullptr, false);
    auto* velkyProhlizec = dynamic_cast<TFmViewSkladPV*>(Prohlizec(velky));
    ASSERT_NE(velkyProhlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(test::WaitUntil([&] { return velkyProhlizec->Inicializovan(); }));
    QElapsedTimer cas;
    // Started only after initialisation, so the limit of 5000 milliseconds covers the state
    // calculation and not the opening of the viewer.
    cas.start();
    velkyProhlizec->LbZobrazitStavSkladuClick();
    EXPECT_LT(cas.elapsed(), 5000);
    const TStavSkladu& stav = velkyProhlizec->Stav();
    EXPECT_EQ(velkyProhlizec->LbPocZust()->text(), QStringLiteral("Uzávěrkový zůstatek (31.1.2026)"));
    // The January receipt belongs wholly to the closing balance: 10,000 lines at 10.
    EXPECT_EQ(stav.Uzaverkovy.ToString(), Currency::FromDouble(100000).ToString()) << Zpravy().join(u'\n').toStdString();
    // Nothing is received after the closing; counting February's template would show 10,000 here.
    EXPECT_EQ(stav.Prijmy.ToString(), Currency().ToString());
    // Only the issued document counts, 10,000 lines at 4. Including the one not issued would give
    // 50,000.
    EXPECT_EQ(stav.Vydeje.ToString(), Currency::FromDouble(40000).ToString());
    // 100,000 closed, plus 0 received, minus 40,000 issued.
    EXPECT_EQ(Text(velkyProhlizec->KLbAktZust()), QStringLiteral("60 000,00 Kč"));
    // Read with the state: the year's closing value against an account
    // with nothing booked.
    EXPECT_EQ(velkyProhlizec->Oceneni().PocOper.ToString(), Currency().ToString());
    EXPECT_EQ(velkyProhlizec->Oceneni().KoncOper.ToString(), Currency::FromDouble(60000).ToString());
    EXPECT_EQ(Text(velkyProhlizec->LbKoncRozdil()), QStringLiteral("60 000,00 Kč"));
    EXPECT_EQ(velkyProhlizec->LblRozdil()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The holder ended and renewed by the activity's statement, and the
// purchase prices' statement, as the server runs them.
TEST_F(SkladPVTest, TheActivitiesStatementsRunOnTheServer)
{
    // The flag chooses the direction: false ends the warehouse and true renews it, as the end date
    // checked after each run shows.
    EXPECT_EQ(TKStavSkladu::PrikazUkonceni(sklad, false),
              QStringLiteral("Call Ukonci_Platnost_Zasobniku ( %1, Curr_Lumra_Date() );").arg(sklad));
    Session().ProvedSQL(TKStavSkladu::PrikazUkonceni(sklad, false));
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NOT NULL FROM TOBJCT WHERE ID_OBJCT = $1", {sklad.toLongLong()}),
              QStringLiteral("t"));
    Session().ProvedSQL(TKStavSkladu::PrikazUkonceni(sklad, true));
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {sklad.toLongLong()}),
              QStringLiteral("t"));
    // The text carries placeholders for the warehouse and the period, while the action word is
    // written into it; the values travel in the arguments.
    EXPECT_EQ(TKInventuraSkladu::Prikaz(sklad, QStringLiteral("START"), 202603).Sql,
              QStringLiteral("Call Inventura_Skladu( :<IdSkladu, \"START\", :<IdiDucob )"));
    Proved(TKStavSkladu::PrikazNakupniCeny(sklad));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The stock-taking activity starts one in the period dialog and then
// switches the viewer to its sheet; the end of operation follows the
// warehouse's end date.
TEST_F(SkladPVTest, TheActivitiesStartTheStockTakingAndFollowTheEndDate)
{
    GlobAkce().OtevriProhlizecId(sklad, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewSkladPV*>(Prohlizec(sklad));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    TKActCinnostInventuraSkladu inventura;
    inventura.SetAktObjekt(&objekt);
    // Offered only in a warehouse viewer, and again once there.
    inventura.ZmenaStavuObjektu(prohlizec->QueObjekt());
    // The warehouse alone is not enough: the activity stays disabled until a viewer is assigned.
    EXPECT_FALSE(inventura.Enabled());
    // Assigns through the returned reference to state shared outside this one activity object, so
    // it has to be reset before the test ends.
    TKActCinnostInventuraSkladu::Prohlizec() = prohlizec;
    inventura.ZmenaStavuObjektu(prohlizec->QueObjekt());
    EXPECT_TRUE(inventura.Enabled());
    EXPECT_EQ(inventura.Caption(), QStringLiteral("Zahájit inventuru tohoto skladu"));
    // The answer is prepared beforehand, because the period dialog opens and finishes within
    // ExecuteCinnost.
    runner->Odpovez(mrOk);
    EXPECT_TRUE(inventura.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->Spustena().value(0), QStringLiteral("Zahájení inventury skladu"));
    EXPECT_TRUE(inventura.Otevrena());
    EXPECT_EQ(inventura.Caption(), QStringLiteral("Přepnout na kartu \"Inventura\""));
    EXPECT_TRUE(prohlizec->InventuraViditelna());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShInventura());
    // Only a non-zero period is required, since it comes from the dialog's proposal and not from
    // the test.
    EXPECT_NE(Hodnota("SELECT coalesce(DUCOB_INV_SLSKL, 0) FROM TSLSKL WHERE ID_SLSKL = $1", {sklad.toLongLong()}),
              QStringLiteral("0"));
    // Open already: no dialog, the sheet again.
    inventura.ZmenaStavuObjektu(prohlizec->QueObjekt());
    EXPECT_TRUE(inventura.Otevrena());
    EXPECT_TRUE(inventura.ExecuteCinnost());
    // The count of dialogs run is still one, which shows that the second execution only switched
    // the sheet.
    EXPECT_EQ(runner->Spustena().size(), 1);
    TKActCinnostInventuraSkladu::Prohlizec() = nullptr;
    Proved(TKInventuraSkladu::Prikaz(sklad, QStringLiteral("END")));

    TKActCinnostUkonciProvozSkladu konec;
    konec.SetAktObjekt(&objekt);
    EXPECT_EQ(konec.Caption(), QStringLiteral("Ukončení provozu skladu"));
    EXPECT_TRUE(konec.GetEnabledPrava());
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_ZANIK_OBJCT = '2026-06-30' WHERE ID_OBJCT = %1").arg(sklad));
    // A fresh object is loaded because objekt was read before the end date was written. The
    // caption then offers renewal, and the confirmed activity must clear the date.
    TKDatObjekt ukonceny;
    ASSERT_TRUE(ukonceny.Stabilizuj(sklad));
    konec.SetAktObjekt(&ukonceny);
    EXPECT_EQ(konec.Caption(), QStringLiteral("Obnovení provozu skladu"));
    dialog->Odpovedi.push_back(mrYes);
    EXPECT_TRUE(konec.ExecuteCinnost());
    EXPECT_EQ(Hodnota("SELECT DAT_ZANIK_OBJCT IS NULL FROM TOBJCT WHERE ID_OBJCT = $1", {sklad.toLongLong()}),
              QStringLiteral("t"));
}

// Separate from SkladPVTest because it creates a warehouse through the new-object helpers and
// needs no existing one.
class NovySkladTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujSklad();
    }
};

// A new warehouse saved from its viewer goes under the warehouse class,
// where the tree finds it, with a shared account and no message.
TEST_F(NovySkladTest, ANewWarehouseGoesUnderItsClass)
{
    // A guarded pointer becomes null if the viewer is destroyed during the test, so the delete at
    // the end cannot free it twice.
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBSLDKSK"));
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    ASSERT_NE(dynamic_cast<TFmViewSkladPV*>(prohlizec.data()), nullptr);
    // Messages from opening are dropped, so the empty list expected at the end concerns the saving
    // alone.
    VymazZpravy();
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Sklad Jih"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // Compares the new object's parent with the id looked up by class code, so the test does not
    // depend on a fixed id.
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              Hodnota("SELECT ID_TRIDY FROM TTRIDY WHERE KOD_TRIDY = 'OBSLDKSK'"));
    EXPECT_EQ(Hodnota("SELECT SPOLECNY_UCET_SLDKL FROM TSLDKL WHERE ID_SLDKL = $1", {id.toLongLong()}), QStringLiteral("t"));
    EXPECT_EQ(Zpravy(), QStringList());
    delete prohlizec;
}

} // namespace
