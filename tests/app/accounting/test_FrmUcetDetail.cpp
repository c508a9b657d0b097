// The account detail: the balances and turnovers against ledger rows of the
// test (the division reaching the balances), the movements in the session's
// work table with the opening row and the running balance, the table gone
// with the window, the movements' filter bound, the pairable documents'
// check line, the occurrences (payroll components too), the description saved, changed, deleted and
// kept on Cancel, the ledger rebuilt from the journal, and the window
// opened by the account detail service.
#include "app/accounting/FramObraty.h"
#include "app/accounting/FramUcetAnal.h"
#include "app/accounting/FrmUcetAnal.h"
#include "app/accounting/FramUcetniDenik.h"
#include "app/accounting/FrmUcetDetail.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/accounting/model/KObraty.h"
#include "app/accounting/model/KUcetDetail.h"
#include "app/shell/catalogue/FramDruhyDPH.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Writes the bound parameters as "name=value" pairs in binding order, so one string comparison
// checks names, values and order together. Amounts go through CurrToStr, which is why the expected
// strings carry a decimal comma and no grouping: a typed "1 000,5" is expected as 1000,5.
QString DetailParametry(const QVector<KUcetniDenik::TParametr>& parametry)
{
    QStringList t;
    for (const KUcetniDenik::TParametr& p : parametry)
        t << p.Jmeno + u'=' + (p.Hodnota.userType() == qMetaTypeId<Currency>() ? CurrToStr(p.Hodnota.value<Currency>())
                                                                                 : p.Hodnota.toString());
    return t.join(u' ');
}

// Typed text must reach SQL through the parameters alone. The quote in fv'1 and the "or 1=1" in
// the text field therefore appear in the expected parameters and never in the expected condition,
// which is compared character by character, operators included.
TEST(UcetDetail, TheMovementsFilterBindsEveryTypedValue)
{
    using KUcetDetail::TFiltrPohybu;
    // Starts from a default filter and changes just the fields a case is about, so the expected
    // condition shows the effect of those fields alone.
    const auto filtr = [](const std::function<void(TFiltrPohybu&)>& zmena) {
        TFiltrPohybu f;
        zmena(f);
        return f;
    };
    // Each row pairs a filter with its exact condition and parameters. A bound may occur twice in
    // the condition, as FltObratOd does for the debit and the credit side, yet it is expected once
    // among the parameters. The pairing box adds a condition without a parameter.
    const struct {
        const char* popis;
        TFiltrPohybu filtr;
        const char* text;
        const char* parametry;
    } pripady[] = {
        {"nothing, the pairing box undecided", TFiltrPohybu{}, "", ""},
        {"number upper-cased", filtr([](TFiltrPohybu& f) { f.Cislo = QStringLiteral("fv'1"); }),
         "CISLO_OBJCT_POHYB .= :FltCislo", "FltCislo=FV'1"},
        {"counter-account and text",
         filtr([](TFiltrPohybu& f) { f.Protiucet = QStringLiteral("602"), f.Text = QStringLiteral("nájem\" or 1=1"); }),
         "PROTIUCET_POHYB .= :FltProtiucet and Upper(TEXT_POHYB) .=. :FltText",
         "FltProtiucet=602 FltText=NÁJEM\" OR 1=1"},
        {"turnover between", filtr([](TFiltrPohybu& f) { f.ObratOd = QStringLiteral("1 000,5"), f.ObratDo = QStringLiteral("2000.25"); }),
         "((OBRAT_MD_POHYB BETWEEN :FltObratOd AND :FltObratDo) OR (OBRAT_DAL_POHYB BETWEEN :FltObratOd AND :FltObratDo))",
         "FltObratOd=1000,5 FltObratDo=2000,25"},
        {"turnover from", filtr([](TFiltrPohybu& f) { f.ObratOd = QStringLiteral("5"); }),
         "(OBRAT_MD_POHYB >= :FltObratOd OR OBRAT_DAL_POHYB >= :FltObratOd)", "FltObratOd=5"},
        {"turnover to", filtr([](TFiltrPohybu& f) { f.ObratDo = QStringLiteral("5"); }),
         "(OBRAT_MD_POHYB <= :FltObratDo OR OBRAT_DAL_POHYB <= :FltObratDo)", "FltObratDo=5"},
        {"balance both", filtr([](TFiltrPohybu& f) { f.ZustatekOd = QStringLiteral("-10"), f.ZustatekDo = QStringLiteral("10"); }),
         "ZUSTATEK_POHYB >= :FltZustatekOd and ZUSTATEK_POHYB <= :FltZustatekDo", "FltZustatekOd=-10 FltZustatekDo=10"},
        {"centre", filtr([](TFiltrPohybu& f) { f.Stredisko = QStringLiteral("S1"); }), "STREDISKO_POHYB = :FltStredisko",
         "FltStredisko=S1"},
        {"pairing problems only", filtr([](TFiltrPohybu& f) { f.Parovani = Qt::Checked; }), "NOT OK_PAROV_POHYB", ""},
        {"pairing in order only", filtr([](TFiltrPohybu& f) { f.Parovani = Qt::Unchecked; }), "OK_PAROV_POHYB", ""},
    };
    // The description is appended to every check, since the loop would otherwise not tell which
    // row failed.
    for (const auto& p : pripady) {
        const KUcetniDenik::TPodminka v = KUcetDetail::SestavFiltr(p.filtr);
        EXPECT_EQ(v.Text, QLatin1String(p.text)) << p.popis;
        EXPECT_EQ(DetailParametry(v.Parametry), QString::fromUtf8(p.parametry)) << p.popis;
        EXPECT_TRUE(v.Chyba.isEmpty()) << p.popis;
    }
    // One unreadable amount voids the whole filter. The number "A" is valid by itself, but the
    // result must carry the error only, with no condition and no parameters, so that half a filter
    // cannot be applied by mistake.
    TFiltrPohybu spatny;
    spatny.Cislo = QStringLiteral("A");
    spatny.ZustatekDo = QStringLiteral("12,x");
    const KUcetniDenik::TPodminka v = KUcetDetail::SestavFiltr(spatny);
    EXPECT_EQ(v.Chyba, QStringLiteral("\"12,x\" není platná částka!"));
    EXPECT_TRUE(v.Text.isEmpty());
    EXPECT_TRUE(v.Parametry.isEmpty());
}

// Checks the turnover query as text, without a database: which parameters it binds, where a host's
// condition goes in, and how the tab is titled.
TEST(UcetDetail, TheTurnoversTakeTheHostsConditionAtTheMarkerAndNameTheirPrefix)
{
    KObraty::TNastaveni n;
    n.Ucet = QStringLiteral("5");
    n.ObdobiOd = 202601;
    n.ObdobiDo = 202603;
    n.Usek = QStringLiteral("U1");
    const KUcetniDenik::TDotaz d = KObraty::SestavDotaz(n);
    EXPECT_EQ(DetailParametry(d.Parametry), QStringLiteral("PAR_OD=202601 PAR_DO=202603 PAR_UCET=5 PAR_USEK=U1"));
    // No centre is set in n, and its parameter must then be absent from the query altogether, not
    // bound as an empty value.
    EXPECT_FALSE(d.Sql.contains(QStringLiteral("PAR_STRED")));
    EXPECT_TRUE(d.Sql.contains(QStringLiteral("//**//")));
    // An empty condition leaves the query untouched, marker included.
    EXPECT_EQ(KObraty::VlozPodminku(d.Sql, QString()), d.Sql);
    // The condition is joined with "and" and lands directly before "group by", so the query must
    // already have a condition for it to follow.
    const QString s = KObraty::VlozPodminku(d.Sql, QStringLiteral("TYP_RV_UROZS = \"V\""));
    EXPECT_TRUE(s.contains(QStringLiteral("  and TYP_RV_UROZS = \"V\"\r\ngroup by"))) << s.toStdString();
    const struct {
        const char* ucet;
        const char* titulek;
    } titulky[] = {{"", "Obraty pro všechny účty"}, {"-", "Obraty pro všechny účty"}, {"3", "Obraty pro třídu 3"},
                   {"31", "Obraty pro skupinu 31"},  {"311", "Obraty pro účet 311"},   {"311-001", "Obraty pro účet 311-001"}};
    // The title depends on the length of the account: empty or "-" means all accounts, one digit a
    // class, two digits a group, and anything longer an account, whether synthetic or analytic.
    for (const auto& t : titulky)
        EXPECT_EQ(KObraty::TitulekZalozky(QLatin1String(t.ucet)), QString::fromUtf8(t.titulek)) << t.ucet;
}

TEST(UcetDetail, ThePairableDocumentsCheckLineShowsOnlyADifference)
{
    // Currency keeps four decimal places in its raw integer, so 1300000 raw equals 130. Equal
    // amounts give an empty text, which stands for no difference to report.
    EXPECT_TRUE(KUcetDetail::TextRozdilu(true, Currency(130), Currency::FromRaw(1300000)).isEmpty());
    EXPECT_EQ(KUcetDetail::TextRozdilu(true, Currency(130), Currency(100)),
              QStringLiteral("Počáteční stav účtu = 130,00 Kč, součet dokladů = 100,00 Kč    ROZDÍL = 30,00 Kč"));
    // The difference is shown without its sign: -5 against 5 gives -10 and is written as 10,00.
    // The first argument chooses between the opening and the closing wording.
    EXPECT_EQ(KUcetDetail::TextRozdilu(false, Currency(-5), Currency(5)),
              QStringLiteral("Koncový stav účtu = -5,00 Kč, součet dokladů = 5,00 Kč    ROZDÍL = 10,00 Kč"));
    // The pairing window asks only over a closed part period.
    const QDateTime okamzik = KUcetDetail::OkamzikPocatku(QDate(2026, 2, 1));
    // The opening of a day is the last second of the day before, so 1 February becomes 31 January
    // 23:59:59 and documents of 1 February itself fall after it.
    EXPECT_EQ(okamzik, QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59)));
    // With both flags off the part-period condition stays commented out behind its marker and two
    // parameters are bound. With both on, the marker is gone, the rows are grouped by actor and a
    // third parameter joins them.
    const KUcetniDenik::TDotaz otevrene = KUcetDetail::DotazDokladu(QStringLiteral("311"), okamzik, false, false);
    EXPECT_TRUE(otevrene.Sql.contains(QStringLiteral("//**DAT_PAR_START_DOKLA")));
    EXPECT_EQ(otevrene.Parametry.size(), 2);
    const KUcetniDenik::TDotaz uzavrene = KUcetDetail::DotazDokladu(QStringLiteral("311"), okamzik, true, true);
    EXPECT_FALSE(uzavrene.Sql.contains(QStringLiteral("//**")));
    EXPECT_TRUE(uzavrene.Sql.contains(QStringLiteral("group by ID_ACTOR_DOKLA")));
    EXPECT_EQ(uzavrene.Parametry.size(), 3);
}

} // namespace

namespace {

// Gives the tests a signed-in session, helpers that write accounts, ledger rows and journal
// entries straight into the tables, and one detail window at a time. A test writes its data first
// and calls Okno afterwards, because the window reads what is stored by then.
class FrmUcetDetailTest : public ProhlizeceTest {
protected:
    // Every test starts signed in as DEMOSPRAVCE. The ledger rebuild test signs out and in again
    // to try a user with fewer rights.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // The window goes first, while the session it uses still exists, because its end also removes
    // its work table. The service windows are then cleared, so that what RegistrujUcetnictvi
    // registered in one test does not reach the next.
    void TearDown() override
    {
        okno.reset();
        TOknaSluzeb::Current() = {};
        ProhlizeceTest::TearDown();
    }
    // A fresh analytic account of the synthetic one in 2026 and 2027.
    static void Ucet(const QString& ucet, bool invent = false)
    {
        // Writes one row for 2026 and one for 2027, with the first three characters as the
        // synthetic account: 311-901 belongs to 311. A row that already exists is left as it is,
        // its name and inventory flag included.
        Pg(QStringLiteral("INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, INVENT_UROZA) "
                          "SELECT '%1', o, left('%1', 3), 'Zkušební %1', %2 FROM unnest(ARRAY[2026, 2027]) o "
                          "ON CONFLICT DO NOTHING")
               .arg(ucet, invent ? QStringLiteral("true") : QStringLiteral("false")));
    }
    // Writes one month of the ledger, the month as a number such as 202601. An empty centre stands
    // for the row without a centre. The closing balance is not stored here; it follows as opening
    // plus debit minus credit.
    static void Kniha(const QString& ucet, const QString& stred, int ducob, double poc, double md, double dal)
    {
        // The chained arg calls fill the lowest placeholder still open, so their order must match
        // the column order. Numbers are written with a decimal point whatever the locale, as SQL
        // needs.
        Pg(QStringLiteral("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, "
                          "OBRAT_DAL_HLKNI) VALUES ('%1', '%2', %3, %4, %5, %6)")
               .arg(ucet, stred)
               .arg(ducob)
               .arg(poc)
               .arg(md)
               .arg(dal));
    }
    // Writes one journal entry. The text doubles as the document number, which lets a test match
    // an entry to a document by number. An empty centre is stored as NULL, and only the debit side
    // can be given one.
    static void Zaznam(const QString& text, double castka, const QString& den, const QString& md, const QString& dal,
                       int ducob, const QString& stredMd = QString())
    {
        Hodnota("INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                "STRED_MD_UDENI, UCET_DAL_UDENI, IDI_DUCOB_UDENI) VALUES ($1, $1, $2, $3::date, $4, nullif($5, ''), $6, $7) "
                "RETURNING ID_UDENI",
                {text, castka, den, md, stredMd, dal, ducob});
    }
    static void Useky()
    {
        // The division goes in before the centre that refers to it. If the centre S91 already
        // exists it is moved under U9, because the tests rely on that link and not merely on the
        // centre being there.
        Pg(QStringLiteral("INSERT INTO TUSEKY (IDS_USEKY, NAZEV_USEKY) VALUES ('U9', 'Výroba') ON CONFLICT DO NOTHING;"
                          "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, USEK_STRED) VALUES ('S91', 'Dílna', 'U9') "
                          "ON CONFLICT (IDS_STRED) DO UPDATE SET USEK_STRED = EXCLUDED.USEK_STRED"));
    }
    // Opens a fresh window on the account for months of 2026. SetReaguj(true) comes last, once the
    // period, both months and the account are in place. The new window replaces the previous one,
    // so references a test took from an earlier call are dead afterwards; such tests go on through
    // okno.
    TFormUcetDetail& Okno(const QString& ucet, int od, int po)
    {
        okno = std::make_unique<TFormUcetDetail>();
        okno->Loaded();
        okno->SetObdobi(2026);
        okno->SetDucobOd(od);
        okno->SetDucobDo(po);
        okno->SetUcet(ucet);
        okno->SetReaguj(true);
        return *okno;
    }
    // Switches the tab as a user would. Selecting the tab that is already current raises no
    // change, so a test that wants a page read again has to go to another one and back.
    void Zobraz(const char* stranka)
    {
        okno->PgCtrUcet()->setCurrentWidget(okno->Stranka(QLatin1String(stranka)));
    }
    // Walks the dataset from first to last in its own order, so comparing the result also checks
    // the sorting. An empty field leaves two spaces in a row, as for the opening row's missing
    // counter-account. The cursor ends behind the last row.
    static QStringList Radky(TKWQuery& q, const QStringList& pole)
    {
        QStringList t;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (const QString& p : pole)
                r << q.FieldByName(p)->AsString();
            t << r.join(u' ');
        }
        return t;
    }
    static QString Dekadicky(Currency c) { return CurrToStr(c); }
    // Returns an empty string when no message was shown, so a missing message fails the comparison
    // instead of reading from an empty list.
    QString PosledniZprava() const
    {
        const QStringList z = Zpravy();
        return z.isEmpty() ? QString() : z.last();
    }

    // Owns the window under test; null until the first Okno and after a reset.
    std::unique_ptr<TFormUcetDetail> okno;
};

TEST_F(FrmUcetDetailTest, TheBalancesAndTurnoversFollowTheLedgerAndTheDivision)
{
    const QString ucet = QStringLiteral("311-901");
    Ucet(ucet);
    Useky();
    // The row without a centre closes January at 100 + 50 - 20 = 130, which is also March's
    // opening; March closes at 130 + 10.5 = 140.5. The centre's February row closes at 5 - 1.25 =
    // 3.75.
    Kniha(ucet, QString(), 202601, 100, 50, 20);
    Kniha(ucet, QString(), 202603, 130, 10.5, 0);
    Kniha(ucet, QStringLiteral("S91"), 202602, 0, 5, 1.25);
    TFormUcetDetail& d = Okno(ucet, 202602, 202603);
    EXPECT_EQ(d.LblNazev()->text(), QStringLiteral("Zkušební 311-901"));
    // The opening at February: January's closing; the centre's row opens at 0.
    const KUcetDetail::TZustatky z = d.Zustatky();
    EXPECT_EQ(Dekadicky(z.Pocatek), QStringLiteral("130"));
    // Debit is 5 + 10.5 = 15.5 and credit 1.25 over both rows in range, so the closing is 130 +
    // 15.5 - 1.25 = 144.25.
    EXPECT_EQ(Dekadicky(z.ObratMd), QStringLiteral("15,5"));
    EXPECT_EQ(Dekadicky(z.ObratDal), QStringLiteral("1,25"));
    EXPECT_EQ(Dekadicky(z.Konec), QStringLiteral("144,25"));
    EXPECT_EQ(d.LblKonec()->text(), QStringLiteral("144,25 Kč"));
    // The window is never shown here, so isVisible would be false for every control; isVisibleTo
    // asks whether the control would appear with its window. The two boxes swap for a
    // profit-and-loss account, as the inventory test checks.
    EXPECT_TRUE(d.ChBoxKorekce()->isVisibleTo(&d));
    EXPECT_FALSE(d.ChBoxDzpr()->isVisibleTo(&d));

    Zobraz("TabShObraty");
    ASSERT_TRUE(d.FrameObraty());
    TKWQuery& o = *d.FrameObraty()->QueObraty();
    EXPECT_EQ(Radky(o, {QStringLiteral("IDI_DUCOB"), QStringLiteral("ZUST_POC_HLKNI"), QStringLiteral("ZUST_KON_HLKNI")}),
              (QStringList{QStringLiteral("202602 0 3,75"), QStringLiteral("202603 130 140,5")}));

    // The division: its centres only, in the balances as in the turnovers.
    d.SetRezimUS(TFormUcetDetail::rusUsek);
    d.SetUsek(QStringLiteral("U9"));
    EXPECT_EQ(d.DejUsek(), QStringLiteral("U9"));
    // Only the row of S91 counts now. It opens at 0 and closes at 3.75, and the 130 of the row
    // without a centre drops out.
    EXPECT_EQ(Dekadicky(d.Zustatky().Pocatek), QStringLiteral("0"));
    EXPECT_EQ(Dekadicky(d.Zustatky().Konec), QStringLiteral("3,75"));
    EXPECT_EQ(Radky(o, {QStringLiteral("IDI_DUCOB")}), QStringList{QStringLiteral("202602")});
    d.SetStredisko(QStringLiteral("S91"));
    EXPECT_EQ(PosledniZprava(), QStringLiteral("TFormUcetDetail.SetStredisko - není režim \"Středisko\", kontaktujte vývojáře."));

    // A host's condition is put in once; the same one again reads nothing.
    TFrameObraty& f = *d.FrameObraty();
    // SetPodminka hands over the condition and NactiObraty reads with it. The account does not
    // meet this condition, so the empty result shows that it really reached the query.
    f.SetPodminka(QStringLiteral("TYP_RV_UROZS = \"V\""));
    f.NactiObraty();
    EXPECT_TRUE(o.IsEmpty());
    // The count of reads is kept to tell a skipped read from a repeated one, since both would
    // leave the same empty result.
    const int nacteni = f.PocetNacteni();
    f.SetPodminka(QStringLiteral("TYP_RV_UROZS = \"V\""));
    f.NactiObraty();
    EXPECT_EQ(f.PocetNacteni(), nacteni);

    // An account the period does not know is named so; its balances still read.
    TFormUcetDetail& zadny = Okno(QStringLiteral("311-999"), 202601, 202612);
    EXPECT_TRUE(zadny.LblNazev()->text().startsWith(QStringLiteral("<účet 311-999 v období "))) << zadny.LblNazev()->text().toStdString();
    EXPECT_EQ(Dekadicky(zadny.Zustatky().Konec), QStringLiteral("0"));
}

TEST_F(FrmUcetDetailTest, TheMovementsComeFromTheSessionsWorkTableWithTheOpeningRow)
{
    const QString ucet = QStringLiteral("311-902");
    Ucet(ucet, true);
    Useky();
    // January's debit of 100 in the ledger becomes February's opening balance. The January journal
    // entry lies before the window's range and must not appear as a movement.
    Kniha(ucet, QString(), 202601, 0, 100, 0);
    const QString t = test::UniqueName("POH");
    Zaznam(t + QStringLiteral("-leden"), 100, QStringLiteral("2026-01-10"), ucet, QStringLiteral("602-001"), 202601);
    Zaznam(t + QStringLiteral("-tržba"), 40, QStringLiteral("2026-02-03"), ucet, QStringLiteral("602-001"), 202602,
           QStringLiteral("S91"));
    Zaznam(t + QStringLiteral("-úhrada"), 25.5, QStringLiteral("2026-02-20"), QStringLiteral("221-001"), ucet, 202602);
    TFormUcetDetail& d = Okno(ucet, 202602, 202602);
    Zobraz("TabShPohyby");
    TKWQuery& q = *d.QuePohyby();
    ASSERT_TRUE(q.Active());
    // The balance runs from the opening row: 100, then 100 + 40 = 140, then 140 - 25.5 = 114.5.
    // The counter-account is the other side of each entry, so it is the credit account for the
    // sale and the debit account for the payment.
    EXPECT_EQ(Radky(q, {QStringLiteral("PORADI_POHYB"), QStringLiteral("OBRAT_MD_POHYB"), QStringLiteral("OBRAT_DAL_POHYB"),
                        QStringLiteral("ZUSTATEK_POHYB"), QStringLiteral("PROTIUCET_POHYB"),
                        QStringLiteral("OK_PAROV_POHYB")}),
              (QStringList{QStringLiteral("0 0 0 100  True"), QStringLiteral("1 40 0 140 602-001 False"),
                           QStringLiteral("2 0 25,5 114,5 221-001 False")}));
    // The name is copied now because the window that knows it is gone by the time the table is
    // looked for again.
    const QString tabulka = d.NazevPohybovky();
    // An empty name would make the catalogue check below meaningless, so the test stops here. In
    // that check relpersistence 't' marks a temporary table, and both names are lowered because
    // their case may differ.
    ASSERT_FALSE(tabulka.isEmpty());
    // The table is the session's own: nobody else sees it.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_class WHERE lower(relname) = lower($1) AND relpersistence = 't'", {tabulka}),
              QStringLiteral("1"));

    // The pairing box, only undecided no condition; a bad amount is refused.
    d.ChBoxParovProbl()->setCheckState(Qt::Unchecked);
    EXPECT_EQ(q.RecordCount(), 1);
    d.ChBoxParovProbl()->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(q.RecordCount(), 3);
    // The refused filter returns false and leaves the three rows of the last valid one on view.
    d.EdFiltr(QStringLiteral("EdFZustatekOd"))->setText(QStringLiteral("abc"));
    EXPECT_FALSE(d.Filtruj());
    EXPECT_EQ(PosledniZprava(), QStringLiteral("\"abc\" není platná částka!"));
    EXPECT_EQ(q.RecordCount(), 3);
    d.EdFiltr(QStringLiteral("EdFZustatekOd"))->setText(QStringLiteral("114,5"));
    // setText clears the modified flag and emits no editingFinished, so both are supplied by hand
    // to imitate a typed value.
    d.EdFiltr(QStringLiteral("EdFZustatekOd"))->setModified(true);
    Q_EMIT d.EdFiltr(QStringLiteral("EdFZustatekOd"))->editingFinished();
    // Leaving the lower bound fills the empty upper one with the same amount. The range 114.5 to
    // 114.5 then keeps just the last movement.
    EXPECT_EQ(d.EdFiltr(QStringLiteral("EdFZustatekDo"))->text(), QStringLiteral("114,5"));
    EXPECT_EQ(Radky(q, {QStringLiteral("PORADI_POHYB")}), QStringList{QStringLiteral("2")});
    d.VycistiFiltr();
    EXPECT_EQ(q.RecordCount(), 3);

    // A centre narrows them by the account side's centre.
    d.SetRezimUS(TFormUcetDetail::rusStredisko);
    d.SetStredisko(QStringLiteral("S91"));
    // Going to another tab and back makes the movements read again for the centre.
    Zobraz("TabShObraty");
    Zobraz("TabShPohyby");
    // The centre has no ledger row, so it opens at 0, and the sale of 40 is its only movement. The
    // payment was written without a centre and drops out.
    EXPECT_EQ(Radky(q, {QStringLiteral("PORADI_POHYB"), QStringLiteral("ZUSTATEK_POHYB")}),
              (QStringList{QStringLiteral("0 0"), QStringLiteral("1 40")}));

    // The session stays signed in, so a table that is gone now was removed by the window and not
    // by the end of the session.
    okno.reset();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_class WHERE lower(relname) = lower($1) AND relpersistence = 't'", {tabulka}),
              QStringLiteral("0"));
}

TEST_F(FrmUcetDetailTest, AnInventoryAccountsDocumentsAreCheckedAgainstItsBalance)
{
    const QString ucet = QStringLiteral("311-903");
    Ucet(ucet, true);
    // The account opens February at 130 with no pairable document behind it. The check line must
    // therefore report the full 130 as the difference.
    Kniha(ucet, QString(), 202601, 0, 130, 0);
    TFormUcetDetail& d = Okno(ucet, 202602, 202603);
    Zobraz("TabShDoklPoc");
    EXPECT_TRUE(d.QueDoklPoc()->IsEmpty());
    EXPECT_TRUE(d.LblRozdilPoc()->isVisibleTo(&d));
    EXPECT_EQ(d.LblRozdilPoc()->text(),
              QStringLiteral("Počáteční stav účtu = 130,00 Kč, součet dokladů = 0,00 Kč    ROZDÍL = 130,00 Kč"));
    // Grouping by actor reads the documents again with a different set of columns; the actor's
    // name is the sign that the grouped query ran.
    d.RbPoAkterechPoc()->setChecked(true);
    EXPECT_TRUE(d.QueDoklPoc()->Active());
    EXPECT_TRUE(d.QueDoklPoc()->FindField(QStringLiteral("NAZEV_OBJCT")));
    Zobraz("TabShDoklKonc");
    EXPECT_TRUE(d.QueDoklKonc()->Active());

    // A profit-and-loss account has no inventory tabs.
    Okno(QStringLiteral("602-001"), 202601, 202612);
    QTabWidget* t = okno->PgCtrUcet();
    EXPECT_FALSE(t->isTabVisible(t->indexOf(okno->Stranka(QStringLiteral("TabShDoklPoc")))));
    EXPECT_FALSE(t->isTabVisible(t->indexOf(okno->Stranka(QStringLiteral("TabShDoklKonc")))));
    EXPECT_TRUE(okno->ChBoxDzpr()->isVisibleTo(okno.get()));
}

// A pairable document without a number does not leave the other entries'
// pairing flag empty (it was NULL for every entry of no pairable document).
TEST_F(FrmUcetDetailTest, APairableDocumentWithoutANumberLeavesThePairingFlagDecided)
{
    const QString ucet = QStringLiteral("311-905");
    Ucet(ucet, true);
    const QString t = test::UniqueName("PAR");
    const QString parovany = Hodnota("SELECT CREATE_OBJCT('OBDOIN', 'Párovaný doklad')");
    const QString bezCisla = Hodnota("SELECT CREATE_OBJCT('OBDOIN', 'Párovaný doklad bez čísla')");
    // The CASE has no ELSE, so the second document gets a NULL number. In SQL, comparing with a
    // list that holds a NULL yields NULL instead of false for a value not found, which is the
    // situation this test sets up.
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = CASE ID_OBJCT WHEN %1 THEN '%3' END WHERE ID_OBJCT IN (%1, %2);"
                      "INSERT INTO TPARDO (ID_PARDO) VALUES (%1), (%2)")
           .arg(parovany, bezCisla, t + QStringLiteral("-p")));
    // The first entry carries the number of the paired document and must come out True. The second
    // matches no document and must come out False, not empty.
    Zaznam(t + QStringLiteral("-p"), 10, QStringLiteral("2026-03-02"), ucet, QStringLiteral("602-001"), 202603);
    Zaznam(t + QStringLiteral("-n"), 4, QStringLiteral("2026-03-03"), ucet, QStringLiteral("602-001"), 202603);
    TFormUcetDetail& d = Okno(ucet, 202603, 202603);
    Zobraz("TabShPohyby");
    EXPECT_EQ(Radky(*d.QuePohyby(), {QStringLiteral("PORADI_POHYB"), QStringLiteral("OK_PAROV_POHYB")}),
              (QStringList{QStringLiteral("0 True"), QStringLiteral("1 True"), QStringLiteral("2 False")}));
    // The window is closed before the pairing rows are deleted, so that it no longer reads them.
    // Without the deletion the numberless document would stay pairable for whatever runs later.
    okno.reset();
    Pg(QStringLiteral("DELETE FROM TPARDO WHERE ID_PARDO IN (%1, %2)").arg(parovany, bezCisla));
}

TEST_F(FrmUcetDetailTest, TheOccurrencesListWhatNamesTheAccount)
{
    const QString ucet = QStringLiteral("311-904");
    Ucet(ucet);
    // Two correspondences name the account, one in 2026 and one in 2027. The window stands in
    // 2026, so only the first may be listed.
    Pg(QStringLiteral("INSERT INTO TUCSOU (ID_UCSOU, NAZEV_UCSOU, TRIDA_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU, IDI_UCOBD_UCSOU) "
                      "VALUES (DEJ_CIS_ID(), 'Zkušební pár', 'OBDODDPR', '%1', '604-001', 2026), "
                      "(DEJ_CIS_ID(), 'Loňský pár', 'OBDODDPR', '%1', '604-001', 2027)")
           .arg(ucet));
    TFormUcetDetail& d = Okno(ucet, 202601, 202612);
    Zobraz("TabShVyskyty");
    EXPECT_EQ(Radky(*d.QueVyskyt(), {QStringLiteral("NAZEV_UCSOU")}), QStringList{QStringLiteral("Zkušební pár")});
    EXPECT_FALSE(d.QueVyskyt()->FieldByName(QStringLiteral("ID_UCSOU"))->Visible());
    // The correspondence opens in its class's tree.
    runner->Odpovez(mrCancel);
    d.ZobrazSouvztaznost();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Souvztažnosti")});
    EXPECT_TRUE(d.QueVyskyt()->Active());
    // Nothing in these kinds names the new account, so each list must be open and empty. This runs
    // every kind's query once, even where no data was prepared.
    for (KUcetDetail::TVyskyt v : {KUcetDetail::TVyskyt::Predkontace, KUcetDetail::TVyskyt::HlavickaDokladu,
                                   KUcetDetail::TVyskyt::DruhyDph, KUcetDetail::TVyskyt::ZasobnikyMajetku,
                                   KUcetDetail::TVyskyt::DruhyMzdy}) {
        d.ZvolVyskyt(v);
        EXPECT_TRUE(d.QueVyskyt()->Active()) << int(v);
        EXPECT_TRUE(d.QueVyskyt()->IsEmpty()) << int(v);
    }
    // The payroll components posting either part to the account, by their
    // group's order; a component of another account is not listed.
    Pg(QStringLiteral("INSERT INTO TCISSK (KOD_CISSK, NAZEV_CISSK, PORADI_CISSK) VALUES ('ZK1', 'Náhrady', 2), "
                      "('ZK2', 'Mzdy', 1) ON CONFLICT DO NOTHING;"
                      "INSERT INTO TCISDM (KOD_CISDM, NAZEV_CISDM, KOD_CISSK_CISDM, UCET_ZAM_CISDM, UCET_POD_CISDM) "
                      "VALUES ('ZK11', 'Cestovné', 'ZK1', '%1', NULL), ('ZK21', 'Úkolová mzda', 'ZK2', '331-001', '%1'), "
                      "('ZK22', 'Prémie', 'ZK2', '331-001', '524-001') ON CONFLICT DO NOTHING")
           .arg(ucet));
    d.ZvolVyskyt(KUcetDetail::TVyskyt::DruhyMzdy);
    // ZK21 posts its second part to the account and ZK11 its first. ZK21 comes first because its
    // group has order 1 against 2. ZK22 posts to other accounts only and is missing.
    EXPECT_EQ(Radky(*d.QueVyskyt(), {QStringLiteral("KOD_CISDM"), QStringLiteral("NAZEV_CISSK")}),
              (QStringList{QStringLiteral("ZK21 Mzdy"), QStringLiteral("ZK11 Náhrady")}));
    EXPECT_EQ(d.findChild<QTabWidget*>(QStringLiteral("PgCtrVyskyty"))->tabBar()->tabText(5), QStringLiteral("Druhy mzdy"));
    // The components go before the groups they refer to.
    Pg(QStringLiteral("DELETE FROM TCISDM WHERE KOD_CISDM LIKE 'ZK%'; DELETE FROM TCISSK WHERE KOD_CISSK LIKE 'ZK%'"));
    d.ZvolVyskyt(KUcetDetail::TVyskyt::DruhyDph);
    // The window is replaced here, so d is no longer valid and the steps below go through okno.
    Okno(QStringLiteral("343-021"), 202601, 202612);
    okno->ZvolVyskyt(KUcetDetail::TVyskyt::DruhyDph);
    // The next steps read the key from the current row, so the test must stop if there is none.
    ASSERT_FALSE(okno->QueVyskyt()->IsEmpty());
    // The kind opens in the VAT kinds over all periods, on its row.
    const QString druh = okno->QueVyskyt()->FieldByName(QStringLiteral("IDI_DPHDR"))->AsString();
    QString zobrazeny;
    // Runs while the dialog is up, the only moment its combo and selected row can be read. If the
    // frame is not found, zobrazeny stays empty and the last check fails. The callback holds a
    // reference to this local variable, so it is cleared before the test ends.
    runner->OnZobrazeno = [&](QDialog& o) {
        if (auto* druhy = o.findChild<TFrameDruhyDPH*>())
            zobrazeny = druhy->CmbObdobiDph()->currentText() + u'/' + druhy->AktKlic();
    };
    runner->Odpovez(mrCancel);
    okno->ZobrazDruhDph();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Druhy DPH"));
    EXPECT_EQ(zobrazeny, QStringLiteral("Všechna období/") + druh);
}

TEST_F(FrmUcetDetailTest, TheDescriptionIsSavedChangedDeletedAndKeptOnCancel)
{
    const QString ucet = QStringLiteral("311-905");
    Ucet(ucet);
    // Reads the first five characters of the stored description, enough to see that it is kept as
    // rich text. The aggregate returns one row even when nothing is stored, and that case becomes
    // <žádný>.
    const auto ulozeny = [&] {
        return Hodnota("SELECT coalesce(max(left(POPIS_UROZP, 5)), '<žádný>') FROM TUROZP WHERE UCET_UROZA_UROZP = $1 "
                       "AND IDI_UROZA_UROZP = 2026",
                       {ucet});
    };
    TFormUcetDetail& d = Okno(ucet, 202601, 202612);
    EXPECT_TRUE(d.EdPopis()->isReadOnly());
    ASSERT_TRUE(d.Akce(QStringLiteral("ActEditPopis"))->isEnabled());
    EXPECT_FALSE(d.Akce(QStringLiteral("ActUlozPopis"))->isEnabled());
    // The first pass creates the description and the second changes it; the count of one row after
    // the loop shows that the change did not add another. Each pass ends in a new window, hence
    // okno and not d inside the loop.
    for (const char* text : {"Pohledávky z dotací", "Pohledávky z dotací a grantů"}) {
        okno->Akce(QStringLiteral("ActEditPopis"))->trigger();
        EXPECT_FALSE(okno->EdPopis()->isReadOnly());
        okno->EdPopis()->setPlainText(QString::fromUtf8(text));
        okno->Akce(QStringLiteral("ActUlozPopis"))->trigger();
        EXPECT_TRUE(okno->EdPopis()->isReadOnly());
        EXPECT_EQ(ulozeny(), QStringLiteral("{\\rtf")) << text;
        // A window opened again reads it back.
        Okno(ucet, 202601, 202612);
        EXPECT_EQ(okno->EdPopis()->toPlainText(), QString::fromUtf8(text));
    }
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TUROZP WHERE UCET_UROZA_UROZP = $1", {ucet}), QStringLiteral("1"));

    // Closing while editing: Cancel keeps the window and the text, No drops it.
    okno->EditujPopis();
    okno->EdPopis()->setPlainText(QStringLiteral("Rozepsáno"));
    dialog->OdpovedetVarovanim = true;
    dialog->Odpovedi = {mrCancel};
    // The result is set to a value that closing does not produce. If it is still -1 after reject,
    // the window stayed open; a dialog's default result of 0 could not show that as clearly.
    okno->setResult(-1);
    okno->reject();
    EXPECT_EQ(okno->result(), -1);
    EXPECT_EQ(PosledniZprava(), QStringLiteral("Popis účtu 311-905 pro %1 není uložen. Uložit nyní?")
                                   .arg(okno->ComboObdobi()->currentText()));
    EXPECT_TRUE(okno->PopisEditovan());
    EXPECT_EQ(okno->EdPopis()->toPlainText(), QStringLiteral("Rozepsáno"));
    // No closes the window and puts the stored text back in place of the unsaved one.
    dialog->Odpovedi = {mrNo};
    okno->reject();
    EXPECT_EQ(okno->result(), mrCancel);
    EXPECT_FALSE(okno->PopisEditovan());
    EXPECT_EQ(okno->EdPopis()->toPlainText(), QStringLiteral("Pohledávky z dotací a grantů"));

    // An emptied description is deleted.
    okno->EditujPopis();
    okno->EdPopis()->clear();
    okno->UlozPopisUctu();
    EXPECT_EQ(ulozeny(), QStringLiteral("<žádný>"));
}

TEST_F(FrmUcetDetailTest, AnAccountAdministratorRebuildsTheLedgerFromTheJournal)
{
    const QString ucet = QStringLiteral("311-906");
    Ucet(ucet);
    // Deliberately wrong figures: if the rebuild only added to the ledger, 999 or the turnovers of
    // 1 would show in the result.
    Kniha(ucet, QString(), 202601, 999, 1, 1);
    const QString t = test::UniqueName("PRE");
    Zaznam(t + QStringLiteral("a"), 100, QStringLiteral("2026-01-10"), ucet, QStringLiteral("602-001"), 202601);
    Zaznam(t + QStringLiteral("b"), 30, QStringLiteral("2026-03-10"), QStringLiteral("221-001"), ucet, 202603);
    Session().ProvedSQL(QStringLiteral("Call UKV_PREPOCET_UCTU(:<Obdobi, :<Ucet)"),
                        {SQLArgInt(QStringLiteral("Obdobi"), 2026), SQLArgText(QStringLiteral("Ucet"), ucet)});
    // January is 0 + 100 and closes at 100, which March takes over as its opening before the
    // credit of 30. February has no entry and gets no row. The float8 casts drop trailing zeros
    // from the amounts.
    EXPECT_EQ(Hodnota("SELECT string_agg(IDI_DUCOB_HLKNI || ':' || ZUST_POC_HLKNI::float8 || '/' || OBRAT_MD_HLKNI::float8 "
                      "|| '/' || OBRAT_DAL_HLKNI::float8, ' ' ORDER BY IDI_DUCOB_HLKNI) FROM THLKNI WHERE UCET_HLKNI = $1",
                      {ucet}),
              QStringLiteral("202601:0/100/0 202603:100/0/30"));
    // A plain user may not.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("Call UKV_PREPOCET_UCTU(:<Obdobi, :<Ucet)"),
                                         {SQLArgInt(QStringLiteral("Obdobi"), 2026),
                                          SQLArgText(QStringLiteral("Ucet"), ucet)}));
}

TEST_F(FrmUcetDetailTest, TheAccountDetailServiceOpensTheWindow)
{
    RegistrujUcetnictvi();
    // The service reaches the window through this registered function, so the test stops if
    // registration did not fill it.
    ASSERT_TRUE(TOknaSluzeb::Current().DetailUctu);
    TSluzbyObjektu sluzby(TDbZakl::Current());
    runner->Odpovez(mrCancel);
    sluzby.OtevriProhlizecUctu(QStringLiteral("221-001"), nullptr, 2026, 202601, 202603);
    // Asserted and not merely expected, because first() on an empty list is not allowed.
    ASSERT_EQ(runner->Spustena().size(), 1);
    EXPECT_EQ(runner->Spustena().first(), QStringLiteral("Podrobnosti účtu 221-001"));
}

TEST_F(FrmUcetDetailTest, AnAdministratorEditsTheAnalyticAccountFromTheDetail)
{
    const QString ucet = QStringLiteral("311-907");
    Ucet(ucet);
    TFormUcetDetail& d = Okno(ucet, 202601, 202612);
    // Saved: the detail reads the account again.
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& f = dynamic_cast<TFormUcetAnal&>(okno);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Analytický účet"));
        ASSERT_TRUE(f.Frame()->Edituje());
        f.Frame()->EdNazev()->setText(QStringLiteral("Odběratelé z grantů"));
        f.Frame()->Uloz();
    };
    runner->Odpovez(mrOk);
    d.EditAnalUcet();
    EXPECT_EQ(d.LblNazev()->text(), QStringLiteral("Odběratelé z grantů"));
    // Closed with an unsaved name: Cancel keeps the window, No drops the name.
    dialog->OdpovedetVarovanim = true;
    runner->OnZobrazeno = [this](QDialog& okno) {
        auto& f = dynamic_cast<TFormUcetAnal&>(okno);
        f.Frame()->EdNazev()->setText(QStringLiteral("Neuloženo"));
        // The first attempt to close is answered with Cancel and must leave the result at -1 and
        // the editor still editing. The No set afterwards is for the second attempt, when the
        // runner closes the dialog with mrCancel.
        dialog->Odpovedi = {mrCancel};
        f.setResult(-1);
        f.reject();
        EXPECT_EQ(f.result(), -1);
        EXPECT_TRUE(f.Frame()->Edituje());
        dialog->Odpovedi = {mrNo};
    };
    runner->Odpovez(mrCancel);
    d.EditAnalUcet();
    // The callback captures this test's fixture, so it is cleared as soon as it has served.
    runner->OnZobrazeno = nullptr;
    // The database must still hold the name saved in the first dialog. Finding "Neuloženo" here
    // would mean that No had saved the edit.
    EXPECT_EQ(Hodnota("SELECT NAZEV_UROZA FROM TUROZA WHERE UCET_UROZA = $1 AND IDI_UCOBD_UROZA = 2026", {ucet}),
              QStringLiteral("Odběratelé z grantů"));
}

} // namespace

