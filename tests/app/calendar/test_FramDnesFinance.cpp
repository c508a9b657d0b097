// The dashboard's finance sheet: the period of each choice (last month in
// January is December), the issued and posted conditions, the margins with
// the zero guard, and the turnovers, profit and margins of a posted invoice
// on the server.
#include "app/calendar/FramDnesFinance.h"
#include "app/calendar/FrmMarze.h"
#include "app/calendar/model/DotazyDnesFinance.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// A plain TEST without the fixture: the functions get the day and the year's bounds as arguments
// and return values or SQL text, so no expected value depends on the current date or on a
// database.
TEST(FramDnesFinancePravidla, PeriodsTitlesAndConditions)
{
    const TDateTime zacatekRoku = EncodeDate(2027, 1, 1);
    const TDateTime konecRoku = EncodeDate(2027, 12, 31);
    // One case: the day taken as today, the index of the choice, and the first and last day
    // expected, both inclusive.
    struct TPripad {
        TDateTime Dnes;
        int Volba;
        TDateTime Od, Do;
    };
    // Choice 1 runs from Monday to the day: Sunday 3.1.2027 still belongs to the week of
    // 28.12.2026. Choices 3, 4 and 6 are whole months 1, 2 and 4 back, so 15.2.2027 with 6 gives
    // October 2026. The days of 31.3. check that a long month does not spill over: one month back
    // ends on 28.2. Choice 7 returns the year's bounds it was given.
    const TPripad pripady[] = {
        {EncodeDate(2027, 1, 13), 0, EncodeDate(2027, 1, 13), EncodeDate(2027, 1, 13)},
        {EncodeDate(2027, 1, 13), 1, EncodeDate(2027, 1, 11), EncodeDate(2027, 1, 13)},
        {EncodeDate(2027, 1, 3), 1, EncodeDate(2026, 12, 28), EncodeDate(2027, 1, 3)},
        {EncodeDate(2027, 1, 13), 2, EncodeDate(2027, 1, 1), EncodeDate(2027, 1, 13)},
        {EncodeDate(2027, 1, 13), 3, EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)},
        {EncodeDate(2027, 3, 31), 3, EncodeDate(2027, 2, 1), EncodeDate(2027, 2, 28)},
        {EncodeDate(2027, 3, 31), 4, EncodeDate(2027, 1, 1), EncodeDate(2027, 1, 31)},
        {EncodeDate(2027, 2, 15), 6, EncodeDate(2026, 10, 1), EncodeDate(2026, 10, 31)},
        {EncodeDate(2027, 5, 5), 7, zacatekRoku, konecRoku},
    };
    for (const TPripad& p : pripady) {
        // Half a day is added so that today comes as noon: the time of day must not move either
        // bound to another date.
        const TObdobiObratu o = ObdobiObratu(p.Volba, p.Dnes + 0.5, zacatekRoku, konecRoku);
        EXPECT_EQ(DateToStr(o.Od), DateToStr(p.Od)) << p.Volba << " " << DateToStr(p.Dnes).toStdString();
        EXPECT_EQ(DateToStr(o.Do), DateToStr(p.Do)) << p.Volba << " " << DateToStr(p.Dnes).toStdString();
    }
    // Equal bounds print a single date, different ones print both with a dash between them.
    const TObdobiObratu den{EncodeDate(2027, 1, 13), EncodeDate(2027, 1, 13)};
    EXPECT_EQ(TitulekObratu(0, QStringLiteral("Dnes"), den), QStringLiteral("Obraty na účtech  Dnes (13.1.2027)"));
    EXPECT_EQ(TitulekObratu(3, QStringLiteral("Minulý měsíc"), {EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)}),
              QStringLiteral("Obraty na účtech  Minulý měsíc (1.12.2026 - 31.12.2026)"));

    // The turnovers' statement becomes a subquery. Its accounts meet the chart of period 7 by
    // their first three characters, and only the revenue accounts of type V are summed, as credit
    // minus debit. The whole text is compared, line breaks included.
    EXPECT_EQ(SqlVynosu(QStringLiteral("SELECT 1"), 7),
              QStringLiteral("SET :RESULT = (SELECT USER Sum(CASTKA_DAL-CASTKA_MD) FROM (\r\nSELECT 1\r\n), TUROZS\r\n"
                             "where UCET_UROZS = SubString (UCET from 1 for 3) and IDI_UCOBD_UROZS = 7\r\n"
                             "  and TUROZS.TYP_RV_UROZS = \"V\" and TUROZS.VYNOSY_UROZS)"));
    // The date goes into the statement in the day.month.year form, without quotes.
    EXPECT_EQ(SqlUcObdDne(EncodeDate(2026, 12, 31)), QStringLiteral("SET :Result = Dej_IDI_UcObd(31.12.2026)"));

    // Each non-empty condition starts with its own AND, so it can only be appended to an existing
    // WHERE. The greyed state gives an empty text, which means no restriction.
    const std::tuple<Qt::CheckState, const char*, const char*> stavy[] = {
        {Qt::Unchecked, " and VYSTAVEN_DOKLA = False", " AND NOT ZAUCTOVAN_DOKLA"},
        {Qt::Checked, " and VYSTAVEN_DOKLA = True", " AND ZAUCTOVAN_DOKLA"},
        {Qt::PartiallyChecked, "", ""},
    };
    for (const auto& [stav, vystaveno, zauctovano] : stavy) {
        EXPECT_EQ(PodminkaVystaveno(stav), QLatin1String(vystaveno));
        EXPECT_EQ(PodminkaZauctovano(stav), QLatin1String(zauctovano));
    }
}

// Products' and goods' margins with their percentages, services, other
// revenues and costs; balance-sheet rows add nothing; no goods sales give a
// percentage of 0.
TEST(FramDnesFinancePravidla, Margins)
{
    // A row is the account's kind, its type, whether it is a revenue, the debit and the credit.
    // Revenues count as credit minus debit, costs the other way round: the services give 310 - 10
    // = 300 and the costs without a kind 25 - 5 = 20. The last row has the products' kind but type
    // R, so its 99999 would show at once in the products' sales if the type were ignored.
    const std::vector<TRadekObratu> radky = {
        {QStringLiteral("TRV"), QStringLiteral("V"), true, 0, 1000},
        {QStringLiteral("NAV"), QStringLiteral("V"), false, 600, 0},
        {QStringLiteral("NAZ"), QStringLiteral("V"), false, 50, 0},
        {QStringLiteral("TRS"), QStringLiteral("V"), true, 10, 310},
        {QString(), QStringLiteral("V"), true, 0, 40},
        {QString(), QStringLiteral("V"), false, 25, 5},
        {QStringLiteral("TRV"), QStringLiteral("R"), true, 0, 99999},
    };
    // Products: 1000 - 600 = 400, which is 40 % of their sales. Goods: 0 - 50 = -50, with no sales
    // to divide by. Together 350, which is 35 % of the 1000 sold. The net margin adds services and
    // other revenues and takes off other costs: 350 + 300 + 40 - 20 = 670.
    const TMarze m = SpoctiMarze(radky);
    EXPECT_DOUBLE_EQ(m.TrzbyVyrobky, 1000);
    EXPECT_DOUBLE_EQ(m.MarzeVyrobky, 400);
    EXPECT_DOUBLE_EQ(m.MarzeVyrobkyProc, 40);
    EXPECT_DOUBLE_EQ(m.TrzbyZbozi, 0);
    EXPECT_DOUBLE_EQ(m.MarzeZbozi, -50);
    EXPECT_DOUBLE_EQ(m.MarzeZboziProc, 0);
    EXPECT_DOUBLE_EQ(m.MarzeCelkem, 350);
    EXPECT_DOUBLE_EQ(m.MarzeCelkemProc, 35);
    EXPECT_DOUBLE_EQ(m.TrzbySluzby, 300);
    EXPECT_DOUBLE_EQ(m.JineTrzby, 40);
    EXPECT_DOUBLE_EQ(m.JineNaklady, 20);
    EXPECT_DOUBLE_EQ(m.CistaMarze, 670);
    // A third of the sales: rounded to four decimals.
    const TMarze tretina = SpoctiMarze({{QStringLiteral("TRZ"), QStringLiteral("V"), true, 0, 300},
                                        {QStringLiteral("NAZ"), QStringLiteral("V"), false, 200, 0}});
    // (300 - 200) / 300 is 33.33333... %. EXPECT_DOUBLE_EQ allows only a few units in the last
    // place, so an unrounded result would fail here.
    EXPECT_DOUBLE_EQ(tretina.MarzeZboziProc, 33.3333);
}

// Adds nothing to the base fixture and only gives these tests a suite of their own. The helpers
// that read a value, run a statement and sign a user in are inherited.
class FramDnesFinanceTest : public ProhlizeceTest {};

// An issued invoice of today, posted from a cost to a revenue account: its
// content rows' both amounts count on both accounts, the profit is 0 and
// the margins show them as other revenues and costs. Unissued documents
// count only with "Vystaveno" greyed or unchecked.
TEST_F(FramDnesFinanceTest, TheTurnoversOfAPostedInvoice)
{
    // The lowest matching document that has content rows, but only if the current period's chart
    // has both 602 and 501, the three-digit accounts the posting below relies on. If either is
    // missing, min() yields NULL and the assertion stops the test before anything is changed.
    const QString doklad = Hodnota(
        "SELECT min(r.ID_DOKLA_DOKOB) FROM TDOKOB r JOIN TOBJCT o ON o.ID_OBJCT = r.ID_DOKLA_DOKOB "
        "WHERE o.TRIDA_OBJCT = 'OBDODDPR' AND EXISTS (SELECT 1 FROM TUROZS WHERE UCET_UROZS = '602' "
        "AND IDI_UCOBD_UROZS = Dej_IDI_Akt_UcObd(current_date)) AND EXISTS (SELECT 1 FROM TUROZS WHERE UCET_UROZS = '501' "
        "AND IDI_UCOBD_UROZS = Dej_IDI_Akt_UcObd(current_date))");
    ASSERT_FALSE(doklad.isEmpty());
    // The posting rule: debit 501100, credit 602100. Its new id is needed by the content rows
    // below.
    const QString predkontace = Hodnota(
        "INSERT INTO TDOKPU (ID_DOKLA_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) VALUES ($1, '501100', '602100') "
        "RETURNING ID_DOKPU", {doklad.toLongLong()});
    // Both amounts of each content row use the same rule, so a row brings 100 + 21 = 121 to the
    // debit of one account and to the credit of the other.
    Pg(QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = %1, CASTKA_Z_NM_DOKOB = 100, ID_DOKPU_D_DOKOB = %1, "
                      "CASTKA_D_NM_DOKOB = 21 WHERE ID_DOKLA_DOKOB = %2")
           .arg(predkontace, doklad));
    Pg(QStringLiteral("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true, VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(doklad));
    // The sheet opens with the choice "Dnes", so the invoice has to be dated today to be found.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date, DATOBL_OBJCT = 1 WHERE ID_OBJCT = %1").arg(doklad));
    // The sum is taken from the real number of content rows, for example 242 for two of them, so
    // the test does not depend on how many the chosen document has.
    const double castka =
        Hodnota("SELECT 121 * count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad.toLongLong()}).toDouble();
    // Other documents of today are not the test's.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = current_date - 400 WHERE DAT_VZNIK_OBJCT = current_date "
                      "AND TRIDA_OBJCT LIKE 'OBDO%' AND ID_OBJCT <> %1")
           .arg(doklad));

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameDnesFinance ramec(nullptr, Session());
    // Greyed, the box adds no condition on issued documents. Here and below, a changed control is
    // followed by NactiObraty before the list is checked.
    ramec.Vystaveno()->setCheckState(Qt::PartiallyChecked);
    ramec.NactiObraty();
    EXPECT_TRUE(ramec.Titulek()->text().startsWith(QStringLiteral("Obraty na účtech  Dnes (")));
    TKWQuery& obraty = *ramec.QueObraty();
    QStringList radky;
    // One pass checks the amounts and collects the accounts. Each account carries the whole sum on
    // one side and zero on the other.
    for (obraty.First(); !obraty.Eof(); obraty.Next()) {
        const QString ucet = obraty.FieldByName(QStringLiteral("UCET"))->AsString();
        radky << ucet;
        const bool md = ucet == QLatin1String("501100");
        EXPECT_DOUBLE_EQ(obraty.FieldByName(QStringLiteral("CASTKA_MD"))->AsFloat(), md ? castka : 0) << ucet.toStdString();
        EXPECT_DOUBLE_EQ(obraty.FieldByName(QStringLiteral("CASTKA_DAL"))->AsFloat(), md ? 0 : castka) << ucet.toStdString();
    }
    // Exactly one row for each account, in the order of their numbers: several content rows of the
    // invoice have to be summed, not listed.
    EXPECT_EQ(radky, (QStringList{"501100", "602100"}));
    // A label of the same class formats the expected numbers, so the texts are compared without
    // fixing the number format here.
    TKLabel vzor;
    vzor.SetCislo(castka);
    // These are the sheet's own labels, not the fixture's query helper of the same name. The two
    // turnovers are equal, and the profit below is the revenue of 602 minus the equal cost of 501.
    EXPECT_EQ(ramec.Hodnota(0)->text(), vzor.text());
    EXPECT_EQ(ramec.Hodnota(1)->text(), vzor.text());
    vzor.SetCislo(0);
    EXPECT_EQ(ramec.Hodnota(2)->text(), vzor.text());

    // 602 is the demo's account of sales of services, 501 a cost of no kind.
    QString trzbySluzby, jineTrzby, cistaMarze;
    // The handler gets the margins' window and copies out the three texts. If it were not called,
    // they would stay empty and the comparisons below would fail.
    ramec.OnMarze = [&](TFormMarze& okno) {
        trzbySluzby = okno.Hodnota(QStringLiteral("Tržby za služby"));
        jineTrzby = okno.Hodnota(QStringLiteral("Jiné tržby"));
        cistaMarze = okno.Hodnota(QStringLiteral("Čistá marže"));
    };
    ramec.OtevriMarze();
    // The credit on 602 is all sales of services, so nothing is left for other revenues. The cost
    // on 501 is as large, which brings the net margin to 0.
    vzor.SetCislo(castka);
    EXPECT_EQ(trzbySluzby, vzor.text());
    vzor.SetCislo(0);
    EXPECT_EQ(jineTrzby, vzor.text());
    EXPECT_EQ(cistaMarze, vzor.text());

    // "Podrobnosti účtu" of the first row: over no part period for "Dnes",
    // over this month's for "Tento měsíc".
    QStringList ucty;
    // Records each request as account:period:from:to, the last two being the part periods.
    ramec.OnOtevriUcet = [&](const QString& ucet, int obdobi, int od, int doo) {
        ucty << QStringLiteral("%1:%2:%3:%4").arg(ucet).arg(obdobi).arg(od).arg(doo);
    };
    // The loop above left the cursor past the last row, and OtevriUcet works with the current one.
    ramec.QueObraty()->First();
    ramec.OtevriUcet();
    // Index 2 is "Tento měsíc". The invoice of today falls into it too, and after the reload the
    // first row is current again, so the same account is opened with another period.
    ramec.ComboFiltr()->setCurrentIndex(2);
    ramec.NactiObraty();
    ramec.OtevriUcet();
    // Builds the text the handler should have recorded: the accounting period, then the same part
    // period as both from and to, because the choice covers one month.
    const QString mesic = Hodnota("SELECT IDI_UCOBD_DUCOB || ':' || IDI_DUCOB || ':' || IDI_DUCOB FROM TDUCOB "
                                  "WHERE date_trunc('month', current_date) BETWEEN DT_START_DUCOB AND DT_END_DUCOB");
    EXPECT_EQ(ucty, (QStringList{QStringLiteral("501100:0:0:0"), QStringLiteral("501100:") + mesic}));
    // Back to "Dnes" for the checks below; the next NactiObraty applies it.
    ramec.ComboFiltr()->setCurrentIndex(0);

    // Not issued: gone with "Vystaveno" checked, back with it unchecked.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = false WHERE ID_DOKLA = %1").arg(doklad));
    ramec.Vystaveno()->setCheckState(Qt::Checked);
    ramec.NactiObraty();
    // Empty is a strict check only because the other documents of today were moved 400 days back
    // above.
    EXPECT_TRUE(ramec.QueObraty()->IsEmpty());
    ramec.Vystaveno()->setCheckState(Qt::Unchecked);
    ramec.NactiObraty();
    EXPECT_FALSE(ramec.QueObraty()->IsEmpty());
}

// The current states over one open receivable and one open liability (a
// credit, shown as a positive sum), every other item settled; both in
// crowns. Each lists its document; a settled item is gone.
TEST_F(FramDnesFinanceTest, TheCurrentStatesOfOpenItems)
{
    // Two issued documents paired on a receivable and on a liability account.
    auto doklad = [](const QString& po) {
        // Returns the lowest usable document with an id above the given one: issued, neither a
        // template nor deleted, and in a period whose chart has 311. Passing the first result to
        // the second call therefore gives a different document. With none left the result is
        // empty.
        return Hodnota("SELECT min(d.ID_DOKLA) FROM TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA "
                       "WHERE d.VYSTAVEN_DOKLA AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND d.ID_DOKLA > $1 "
                       "AND EXISTS (SELECT 1 FROM TUROZS WHERE UCET_UROZS = '311' AND IDI_UCOBD_UROZS = o.IDI_UCOBD_OBJCT)",
                       {po.toLongLong()});
    };
    const QString pohledavka = doklad(QStringLiteral("0"));
    ASSERT_FALSE(pohledavka.isEmpty());
    const QString zavazek = doklad(pohledavka);
    ASSERT_FALSE(zavazek.isEmpty());
    // The kind of the three-digit account decides which state an item belongs to. ELSE can only
    // meet 321, since the WHERE lets just the two accounts through.
    Pg(QStringLiteral("UPDATE TUROZS SET DRUH_UROZS = CASE UCET_UROZS WHEN '311' THEN 'POH' ELSE 'ZAV' END "
                      "WHERE UCET_UROZS IN ('311', '321')"));
    // The receivable is paired on the debit side by its debit account, the liability on the credit
    // side by its credit account.
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'M', UCET_MD_DOKLA = '311000' WHERE ID_DOKLA = %1").arg(pohledavka));
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'D', UCET_DAL_DOKLA = '321000' WHERE ID_DOKLA = %1").arg(zavazek));
    // Everything is settled first and the two items opened afterwards; the other way round they
    // would be settled as well. The insert turns into an update where the document already has its
    // row.
    Pg(QStringLiteral("UPDATE TPARDO SET VYROVNAN_PARDO = true"));
    Pg(QStringLiteral("INSERT INTO TPARDO (ID_PARDO, CASTKA_A_NM_PARDO, VYROVNAN_PARDO) VALUES (%1, 1234.5, false), "
                      "(%2, -500, false) ON CONFLICT (ID_PARDO) DO UPDATE SET CASTKA_A_NM_PARDO = "
                      "EXCLUDED.CASTKA_A_NM_PARDO, VYROVNAN_PARDO = false")
           .arg(pohledavka, zavazek));

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameDnesFinance ramec(nullptr, Session());
    ramec.NactiStavy();
    TKLabel vzor;
    vzor.SetCislo(1234.5);
    // Stav(1) holds the receivables and Stav(0) the liabilities, where the stored -500 shows as
    // 500.
    EXPECT_EQ(ramec.Stav(1)->text(), vzor.text());
    vzor.SetCislo(500);
    EXPECT_EQ(ramec.Stav(0)->text(), vzor.text());
    // The other three states depend on the demo data, so it is only checked that they were loaded
    // and no longer show the question marks.
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(ramec.Stav(i)->text().startsWith(QStringLiteral("???"))) << i;

    QStringList seznamy;
    // The handler gets the window and its query, opens the query itself and notes the title with
    // the ids of the listed documents.
    ramec.OnSeznam = [&](TFormDialogSqlUniv& okno, TKWQuerySezDO& seznam) {
        seznam.Open();
        QStringList id;
        for (seznam.First(); !seznam.Eof(); seznam.Next())
            id << seznam.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        seznamy << okno.windowTitle() + QLatin1Char('=') + id.join(QLatin1Char(','));
    };
    // True asks for the liabilities, false for the receivables. One id in each list also proves
    // that settled items stay out.
    ramec.UkazOtevrenePolozky(true);
    ramec.UkazOtevrenePolozky(false);
    EXPECT_EQ(seznamy, (QStringList{QStringLiteral("Závazky celkem=") + zavazek,
                                    QStringLiteral("Pohledávky celkem=") + pohledavka}));

    // The item is settled behind the sheet's back; the sum drops to 0 once the states are loaded
    // again.
    Pg(QStringLiteral("UPDATE TPARDO SET VYROVNAN_PARDO = true WHERE ID_PARDO = %1").arg(pohledavka));
    ramec.NactiStavy();
    vzor.SetCislo(0);
    EXPECT_EQ(ramec.Stav(1)->text(), vzor.text());
}

// The firm's mail statistics as a mail administrator sees them: unknown
// until recomputed; then counts of all mails (the deleted one too), a
// volume past 2 GB, the largest mail as a link, the users' and the list's
// mailboxes (a mail that left the list's mailbox does not count), empty
// lines where there are fewer than three; a largest mail gone meanwhile
// reloads.
TEST_F(FramDnesFinanceTest, TheFirmsMailStatistics)
{
    const QString seznam = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
    ASSERT_FALSE(seznam.isEmpty());
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demospravce'");
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoucetni'");
    // Only these two users stay internal, which leaves the third line of the users' mailboxes
    // empty.
    Pg(QStringLiteral("UPDATE TUZIVA SET INTERNI_UZIVA = ID_UZIVA IN (%1, %2)").arg(spravce, ucetni));
    // The demo data may hold mails of their own, so the count is checked as this number plus the
    // three added below.
    const qint64 predtim = Hodnota("SELECT count(*) FROM TEMAIL").toLongLong();
    // 3 GB held by the list and owned by the administrator; 20 kB that left
    // the list's mailbox, owned by the accountant; 5 kB in the bin.
    const qint64 velka = 3LL << 30;
    // Vlastnik is a reference, so the id strings it is bound to have to outlive the array; both
    // are locals of this test.
    struct TZasilka {
        qint64 Velikost;
        const QString& Vlastnik;
        bool VeSchrance, Smazana;
    };
    const TZasilka zasilky[] = {{velka, spravce, true, false}, {20 * 1024, ucetni, false, false},
                                {5 * 1024, ucetni, false, true}};
    QStringList id;
    // The ids are collected in the order of the array, so id[0] is the 3 GB mail used at the end.
    for (const TZasilka& z : zasilky) {
        id << NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Zásilka %1").arg(z.Velikost));
        Pg(QStringLiteral("INSERT INTO TEMAIL (ID_EMAIL) VALUES (%1) ON CONFLICT DO NOTHING").arg(id.last()));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, SIZE_OBJCT = %2, DELETED_OBJCT = %3 WHERE ID_OBJCT = %4")
               .arg(z.Vlastnik)
               .arg(z.Velikost)
               .arg(z.Smazana ? QStringLiteral("true") : QStringLiteral("false"), id.last()));
        // Each mail is first linked to the list. A link whose validity ended yesterday stands for
        // a mail that has left the mailbox.
        const QString drzeni = Vazba(4, id.last(), seznam);
        if (!z.VeSchrance)
            Pg(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = now() - interval '1 day' WHERE ID_VAZBY = %1").arg(drzeni));
    }

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameDnesFinance ramec(nullptr, Session());
    ramec.NactiMailSystem();
    EXPECT_EQ(ramec.Mail(0)->text(), QStringLiteral("???"));
    EXPECT_EQ(ramec.Mail(2)->ColorLabelTyp(), cltObjectLink);
    EXPECT_TRUE(ramec.Schranka(true, 0)->IdObjektu().isEmpty());

    // The answers are used up in order: the first recomputation is refused and must leave the
    // question marks, the second is confirmed and runs.
    dialog->Odpovedi = {mrNo, mrYes};
    ramec.PrepoctiMailSystem();
    EXPECT_EQ(ramec.Mail(0)->text(), QStringLiteral("???"));
    ramec.PrepoctiMailSystem();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Provedeno"))) << Zpravy().join('|').toStdString();
    EXPECT_EQ(Hodnota("SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'EML_POCET_SUM'")
                  .toLongLong(),
              predtim + 3);
    // Only a lower bound, because mails already in the data may have sizes too: the three new ones
    // alone give 3 GB + 20 kB + 5 kB.
    EXPECT_GE(Hodnota("SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'OBKOEM' AND PROMENNA_GLINF = 'EML_OBJEM_SUM'")
                  .toLongLong(),
              velka + 25 * 1024);
    EXPECT_EQ(ramec.Mail(0)->text(), FormatFloat(QStringLiteral(",0"), double(predtim + 3)));
    EXPECT_TRUE(ramec.Mail(1)->text().endsWith(QStringLiteral("GB"))) << ramec.Mail(1)->text().toStdString();
    EXPECT_TRUE(ramec.Mail(3)->text().endsWith(QStringLiteral(" %")));
    TKLabel vzor;
    // SetVelikost takes kilobytes: 3 GB is 3145728 of them and fits an int, which the number of
    // bytes would not.
    vzor.SetVelikost(int(velka / 1024));
    EXPECT_EQ(ramec.Mail(2)->text(), vzor.text());
    // The mailboxes go from the largest: the administrator owns 3 GB, the accountant only
    // kilobytes. The administrator's size reads the same as the largest mail's.
    EXPECT_EQ(ramec.Schranka(false, 0)->IdObjektu(), spravce);
    EXPECT_EQ(ramec.Schranka(false, 0)->text(),
              Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {spravce.toLongLong()}));
    EXPECT_EQ(ramec.VelikostSchranky(false, 0)->text(), vzor.text());
    EXPECT_EQ(ramec.Schranka(false, 1)->IdObjektu(), ucetni);
    EXPECT_TRUE(ramec.Schranka(false, 2)->IdObjektu().isEmpty());
    EXPECT_TRUE(ramec.VelikostSchranky(false, 2)->text().isEmpty());
    EXPECT_EQ(ramec.Schranka(true, 0)->text(), QStringLiteral("Obchodní pošta"));
    // Exactly 3 GB: the two mails whose links have expired add nothing to the list's volume.
    EXPECT_EQ(Hodnota("SELECT EML_OBJEM_CELK_DLIST FROM TDLIST WHERE ID_DLIST = $1", {seznam.toLongLong()}).toLongLong(),
              velka);
    EXPECT_TRUE(ramec.Schranka(true, 1)->IdObjektu().isEmpty());
    // Every user's counters came with it.
    EXPECT_EQ(Hodnota("SELECT EML_OBJEM_MAX_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1", {ucetni.toLongLong()}).toLongLong(),
              20 * 1024);

    QStringList otevrene;
    ramec.OnOtevriZasilku = [&](const QString& zasilka) { otevrene << zasilka; };
    // The click's handler is called directly, with the label itself as the sender.
    ramec.Mail(2)->OnClick(ramec.Mail(2));
    EXPECT_EQ(otevrene, QStringList{id[0]});
    // The mail goes straight from the database, so the sheet still shows it and links to it. The
    // earlier messages are cleared so that only those of the second click are checked.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id[0]));
    VymazZpravy();
    ramec.Mail(2)->OnClick(ramec.Mail(2));
    // Still one: a mail that no longer exists is not passed to the handler.
    EXPECT_EQ(otevrene.size(), 1);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Data nebyla platná, byla občerstvena."))) << Zpravy().join('|').toStdString();
    // The reload put another value in place of the 3 GB.
    EXPECT_NE(ramec.Mail(2)->text(), vzor.text());
}

} // namespace
