// The contact recapitulation over the demonstration branch: the statements
// (exact texts, run on the server by every refresh), the counts of current
// and urgent links over a small fixture, what the information flags let the
// user see, the classification and sales representative, the sales and the
// order items of demo customers, and the lists the figures ask for.
#include "app/contacts/FramKontaktRekapitulace.h"
#include "app/contacts/model/KRekapitulaceKontaktu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/FormatUtils.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KLabely.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives one recapitulation frame against a live demonstration database and checks what its edits
// and labels then show. A test usually creates a contact, sets the information flags, shows the
// contact through Ukaz, changes rows directly in SQL and calls RefreshData before it reads the
// figures again. The frame does not learn of those SQL changes by itself, so the refresh has to
// come between the update and the check. The name lists here let a check run over a whole group of
// edits, and Text and Tucne read an edit by its name. Expected amounts go through FormatFloat, so
// they follow the frame's number format.
const QStringList EdityPoctu{QStringLiteral("EdtKomunAkt"), QStringLiteral("EdtKomunNaleh"),
                             QStringLiteral("EdtProcAkt"),  QStringLiteral("EdtProcNaleh"),
                             QStringLiteral("EdtDoklAkt"),  QStringLiteral("EdtDoklNaleh"),
                             QStringLiteral("EdtDokumAkt"), QStringLiteral("EdtDokumNaleh"),
                             QStringLiteral("EdtSmlAkt"),   QStringLiteral("EdtSmlNaleh")};
// The prefix of these names matters: the test of the flags takes names starting with "EdtPohl" as
// receivables and the remaining ones as payables.
const QStringList EdityPenez{QStringLiteral("EdtPohlAkt"), QStringLiteral("EdtPohlNaleh"), QStringLiteral("EdtZavAkt"),
                             QStringLiteral("EdtZavNaleh")};

class FramKontaktRekapitulaceTest : public ProhlizeceTest {
protected:
    // Every test gets a new frame, so flags, chosen periods and callbacks set in one test do not
    // reach the next. The login comes first, so the frame is made with a user already present.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        frame = std::make_unique<TFrameKontaktRekapitulace>();
    }
    void TearDown() override
    {
        // The frame is destroyed while the base fixture is still standing, because the base cleans
        // up its own state right after.
        frame.reset();
        ProhlizeceTest::TearDown();
    }

    // A failed ASSERT_TRUE leaves this helper but not the test that called it. The test then goes
    // on with whatever contact the frame had before, so the messages printed here are the first
    // thing to read.
    void Ukaz(const QString& id)
    {
        TKDatObjekt kontakt;
        ASSERT_TRUE(kontakt.Stabilizuj(id)) << Zpravy().join(u'\n').toStdString();
        frame->SetKontakt(kontakt);
    }
    QString Text(const QString& edit) const { return frame->Edit(edit)->text(); }
    bool Tucne(const QString& edit) const { return frame->Edit(edit)->font().bold(); }
    // A link from the contact to a new object of the class, its dates
    // relative to now in days (null without them).
    QString Propoj(const QString& kontakt, const QString& kodTridy, const char* start, const char* konec,
                   const char* termin)
    {
        // Each link gets an object of its own, so a test can change one object without touching
        // the other counts.
        const QString objekt = NovyObjekt(kodTridy, QStringLiteral("Rekapitulovaný ") + kodTridy);
        // The contact is passed first and so becomes side A of the link, the side that the
        // counting statements look up by ID_A_VAZBY.
        const QString vazba = Vazba(TypVazbyObecne, kontakt, objekt);
        // The offsets are pasted into the SQL as text, which is why they are strings. "-2" becomes
        // now() + -2 * interval '1 day', two days ago, while "null" makes the whole sum null and
        // leaves that date empty. All three dates are written each time, so no default of a new
        // link survives.
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = now() + %1 * interval '1 day', "
                          "DT_ACTUAL_END_VAZBY = now() + %2 * interval '1 day', "
                          "DT_LIMIT_END_VAZBY = now() + %3 * interval '1 day' WHERE ID_VAZBY = %4")
               .arg(QLatin1String(start), QLatin1String(konec), QLatin1String(termin), vazba));
        // Returns the id of the object and not of the link, so that a test can mark the object as
        // deleted afterwards.
        return objekt;
    }

    // The counts take links of any type.
    static constexpr int TypVazbyObecne = 197;
    std::unique_ptr<TFrameKontaktRekapitulace> frame;
};

TEST_F(FramKontaktRekapitulaceTest, TheStatementsCountFromTheContactAsSideA)
{
    // The text is compared character by character, so even a changed space fails here. The class
    // test ".=" matches the beginning of the class: "OBKO" takes in "OBKOEM". A link is current
    // when it has a start and its end is empty or still ahead; the start only has to be present
    // and is not compared with the present time.
    EXPECT_EQ(KRekapitulaceKontaktu::SqlPoctuVazeb(QStringLiteral("OBKO"), false),
              QStringLiteral("SET :Result = (SELECT USER Count(*) from TVAZBY index IDX_IDA_TRB_ROLE_VAZBY, TOBJCT "
                             "where TRIDA_B_VAZBY .= \"OBKO\" and ID_A_VAZBY = :<Id and (DT_ACTUAL_START_VAZBY<>null "
                             "and (DT_ACTUAL_END_VAZBY=null or DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)) and "
                             "ID_OBJCT = ID_B_VAZBY and sablona_objct = false and deleted_objct = false)"));
    // An urgent link needs an empty end, not merely a future one, together with a limit already
    // past. An empty limit compares as unknown and keeps the link out.
    EXPECT_EQ(KRekapitulaceKontaktu::SqlPoctuVazeb(QStringLiteral("OBDMSM"), true),
              QStringLiteral("SET :Result = (SELECT USER Count(*) from TVAZBY index IDX_IDA_TRB_ROLE_VAZBY, TOBJCT "
                             "where TRIDA_B_VAZBY .= \"OBDMSM\" and ID_A_VAZBY = :<Id and (DT_ACTUAL_START_VAZBY<>null "
                             "and DT_ACTUAL_END_VAZBY=null and DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP) and "
                             "ID_OBJCT = ID_B_VAZBY and sablona_objct = false and deleted_objct = false)"));
    // Both ends of the state range are parameters and both are inclusive. The join to TPRODU means
    // that an order row without a product is not counted.
    EXPECT_EQ(KRekapitulaceKontaktu::SqlPolozekObjednavek(),
              QStringLiteral("SET :Result = (SELECT USER Count(*) from TSMLOU, TSMLBZ, TDOKOV index "
                             "IDX_ID_OBJED_STAV_UCEL_DOKOV, TOBJCT, TPRODU where ID_SML_PARTNER_SMLOU = :<Id and "
                             "not UKONCENA_SMLOU and ID_SMLBZ = ID_SMLOU and ID_OBJED_DOKOV = ID_SMLOU and "
                             "STAV_OBJED_DOKOV >= :<StavOd and STAV_OBJED_DOKOV <= :<StavDo and "
                             "ID_OBJCT = ID_PRODU_DOKOV and ID_PRODU = ID_PRODU_DOKOV)"));
    // One query brings all four money figures. The sixth argument chooses between the Pohl and
    // Zavaz columns and the seventh between Normal and PoSplat, so "P" means a different thing in
    // each of the two places.
    EXPECT_EQ(KRekapitulaceKontaktu::SqlPohledavekAZavazku(),
              QStringLiteral("SELECT Dej_ZP_Kontaktu(:<Id, null, null, null, null, \"P\", \"V\") AS PohlNormal, "
                             "Dej_ZP_Kontaktu(:<Id, null, null, null, null, \"P\", \"P\") AS PohlPoSplat, "
                             "Dej_ZP_Kontaktu(:<Id, null, null, null, null, \"Z\", \"V\") AS ZavazNormal, "
                             "Dej_ZP_Kontaktu(:<Id, null, null, null, null, \"Z\", \"P\") AS ZavazPoSplat"));
    // The state range of current order rows.
    const std::pair<const char*, std::pair<QString, QString>> rozsahy[] = {
        {"", {QStringLiteral("O"), QStringLiteral("P")}},
        {"N", {QStringLiteral("O"), QStringLiteral("P")}},
        {"NP", {QStringLiteral("N"), QStringLiteral("P")}},
        {"ABC", {QStringLiteral("A"), QStringLiteral("B")}}};
    // A setting shorter than two letters falls back to "O" to "P"; a longer one uses its first two
    // letters, so "ABC" gives "A" to "B". With "N" alone the result is still "O" to "P", so rows
    // in state "N" need the full setting "NP".
    for (const auto& [nastaveni, rozsah] : rozsahy)
        EXPECT_EQ(KRekapitulaceKontaktu::StavyPolozek(QLatin1String(nastaveni)), rozsah) << nastaveni;
}

// Works on a contact created here, so each expected number comes from the links added below and
// not from demo data. The zero state is checked first, then one refresh is checked against all ten
// edits.
TEST_F(FramKontaktRekapitulaceTest, CurrentAndUrgentLinksAreCountedByTheirDates)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rekapitulace prázdná s.r.o."));
    Ukaz(kontakt);
    for (const QString& edit : EdityPoctu) {
        // With no links an edit shows "0"; it is not left blank.
        EXPECT_EQ(Text(edit), QStringLiteral("0")) << edit.toStdString();
        EXPECT_FALSE(Tucne(edit)) << edit.toStdString();
    }

    // A mail started, not ended, past its limit: current and urgent. A task
    // without a start: nowhere. A contract ending tomorrow: current, and a
    // document too. A delivery note that ended yesterday: nowhere.
    Propoj(kontakt, QStringLiteral("OBKOEM"), "-2", "null", "-1");
    Propoj(kontakt, QStringLiteral("OBPCTS"), "null", "null", "-1");
    // The class "OBDMSM" begins with both "OBDM" and "OBDMSM", so this one link raises EdtDokumAkt
    // and EdtSmlAkt to 1. Its end date is set, which alone keeps it out of both urgent counts.
    Propoj(kontakt, QStringLiteral("OBDMSM"), "-2", "1", "null");
    // The limit is past here as well, yet the link is not urgent, because the urgent condition
    // requires an empty end.
    Propoj(kontakt, QStringLiteral("OBDODLVY"), "-2", "-1", "-1");
    // Carries the same dates as the first mail, so the deleted flag is the single difference that
    // matters. If the filter on deleted_objct were lost, both mail counts would read 2.
    const QString smazany = Propoj(kontakt, QStringLiteral("OBKOEM"), "-2", "null", "-1");
    Pg(QStringLiteral("UPDATE TOBJCT SET DELETED_OBJCT = true WHERE ID_OBJCT = %1").arg(smazany));
    frame->RefreshData();
    const std::pair<const char*, const char*> ocekavane[] = {
        {"EdtKomunAkt", "1"}, {"EdtKomunNaleh", "1"}, {"EdtProcAkt", "0"},  {"EdtProcNaleh", "0"},
        {"EdtDoklAkt", "0"},  {"EdtDoklNaleh", "0"},  {"EdtDokumAkt", "1"}, {"EdtDokumNaleh", "0"},
        {"EdtSmlAkt", "1"},   {"EdtSmlNaleh", "0"}};
    for (const auto& [edit, pocet] : ocekavane)
        EXPECT_EQ(Text(QLatin1String(edit)), QLatin1String(pocet)) << edit;
    // Only the urgent count above zero stands out; the current ones never.
    EXPECT_TRUE(Tucne(QStringLiteral("EdtKomunNaleh")));
    // This edit also shows 1, the same as the bold one above, so the weight depends on which
    // figure it is and not just on its value.
    EXPECT_FALSE(Tucne(QStringLiteral("EdtKomunAkt")));
    EXPECT_FALSE(Tucne(QStringLiteral("EdtSmlNaleh")));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// One contact is shown four times under different flags, and the same frame is used throughout. A
// case therefore also has to clear what the previous one displayed: the sales block filled in the
// third case must be empty again in the fourth.
TEST_F(FramKontaktRekapitulaceTest, TheFlagsSayWhichMoneyAndSalesFiguresAreShown)
{
    const QString obchodnik = IdObjektu(QStringLiteral("OBSUOSUZ"), QStringLiteral("Šebesta Radomír"));
    ASSERT_FALSE(obchodnik.isEmpty());
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rekapitulace práv s.r.o."));
    // The classification and the representative are stored before the contact is shown, so an
    // empty label below means that the flag withheld the value and not that there was none.
    Pg(QStringLiteral("UPDATE TSUBJC SET KLASIF_ZAKAZ_SUBJC = 'A', ID_OBCHODNIK_SUBJC = %1 WHERE ID_SUBJC = %2")
           .arg(obchodnik, kontakt));
    // The first three members are the flags to set, the last two say which group of money edits
    // must then be readable.
    struct TPripad {
        bool Prodej, Nakup, Ekonom;
        bool Pohledavky, Zavazky;
    };
    // Purchase information opens payables, sales information opens receivables, and economic
    // information opens both. The last case also shows that economic information does not open the
    // sales block, which stays unavailable there.
    const TPripad pripady[] = {{false, false, false, false, false},
                               {false, true, false, false, true},
                               {true, false, false, true, false},
                               {false, false, true, true, true}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.Prodej << p.Nakup << p.Ekonom);
        // The flags are set before the contact is shown, so the figures read below were loaded
        // with them in force.
        frame->SetInfoProdej(p.Prodej);
        frame->SetInfoNakup(p.Nakup);
        frame->SetInfoEkonom(p.Ekonom);
        Ukaz(kontakt);
        for (const QString& edit : EdityPenez) {
            const bool vidi = edit.startsWith(QLatin1String("EdtPohl")) ? p.Pohledavky : p.Zavazky;
            // Compares two truth values: the edit must hold the unavailable text exactly when the
            // user may not see the figure. The amount itself is not checked here.
            EXPECT_EQ(Text(edit) == QStringLiteral("<nedostupné>"), !vidi) << edit.toStdString();
            EXPECT_EQ(frame->Edit(edit)->isEnabled(), vidi) << edit.toStdString();
        }
        // The sales block needs the sales information.
        EXPECT_EQ(Text(QStringLiteral("EdtProdej")) == QStringLiteral("<nedostupné>"), !p.Prodej);
        EXPECT_EQ(frame->Edit(QStringLiteral("EdtProdej"))->isEnabled(), p.Prodej);
        // These two stay masked and disabled in all four cases, whatever flags are set.
        for (const char* maska : {"EdtZisk", "EdtNakupy"}) {
            EXPECT_EQ(Text(QLatin1String(maska)), QStringLiteral("****"));
            EXPECT_FALSE(frame->Edit(QLatin1String(maska))->isEnabled());
        }
        // A withheld label is empty, unlike the edits, which say that the figure is unavailable.
        // The order item label shows "0" when allowed, so zero items and no permission can be told
        // apart.
        EXPECT_EQ(frame->KLblKlasifZakazValue()->text(), p.Prodej ? QStringLiteral("Klíčový zákazník") : QString());
        EXPECT_EQ(frame->KLblPocPolObjZak()->text(), p.Prodej ? QStringLiteral("0") : QString());
        EXPECT_EQ(frame->KLblOdkObjObchodnik()->IdObjektu(), p.Prodej ? obchodnik : QString());
    }
    // The last case left the sales flag off, so it has to be turned on again before the weight of
    // the classification label can be checked.
    frame->SetInfoProdej(true);
    frame->RefreshData();
    EXPECT_TRUE(frame->KLblKlasifZakazValue()->font().bold());
    // "X" is no classification worth standing out.
    Pg(QStringLiteral("UPDATE TSUBJC SET KLASIF_ZAKAZ_SUBJC = 'X' WHERE ID_SUBJC = %1").arg(kontakt));
    frame->RefreshData();
    EXPECT_FALSE(frame->KLblKlasifZakazValue()->font().bold());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// Checks the statement by its two ends, then by its result: first on postings made here, where
// each amount tests one condition, then on invoices already in the demo data.
TEST_F(FramKontaktRekapitulaceTest, SalesAreTheRevenueTurnoverOfTheContactsDocumentsInTheRange)
{
    // The first branch collects the debit side of the postings and puts 0 in the credit column.
    // The outer sum is credit minus debit, so a debit on a sales account lowers the result.
    EXPECT_TRUE(KRekapitulaceKontaktu::SqlProdeje().startsWith(
        QStringLiteral("SET :Result = (SELECT USER Sum(CASTKA_DAL_UDENI-CASTKA_MD_UDENI) FROM (SELECT UCET, "
                       "IDI_UCOBD_UDENI, Sum(CASTKA_MD_UDENI) AS CASTKA_MD_UDENI, Sum(CASTKA_DAL_UDENI) AS "
                       "CASTKA_DAL_UDENI from (SELECT UCET_MD_UDENI AS UCET, IDI_UCOBD_DUCOB AS IDI_UCOBD_UDENI, "
                       "CAST(Sum(CASTKA_UDENI) as Numeric(14,2)) AS CASTKA_MD_UDENI, CAST(0 as Numeric(14,2)) AS "
                       "CASTKA_DAL_UDENI from TOBJCT, TUDENI, TDUCOB where CISLO_OBJCT_UDENI = CISLO_OBJCT and "
                       "ID_ACTOR_OBJCT = :<Id and TRIDA_OBJCT .= \"OBDO\" and IDI_DUCOB_UDENI between :<IdiOd and "
                       ":<IdiDo and IDI_DUCOB = IDI_DUCOB_UDENI group by UCET_MD_UDENI, IDI_UCOBD_DUCOB UNION ALL ")));
    // An account is looked up by its first three characters, "602-000" as "602", within the same
    // IDI_UCOBD. It must be a revenue account and its kind must begin with "TR".
    EXPECT_TRUE(KRekapitulaceKontaktu::SqlProdeje().endsWith(
        QStringLiteral("), TUROZS index IDX_IDI_UCOBD_UCET_UROZS where UCET_UROZS = SubString (UCET from 1 for 3) and "
                       "IDI_UCOBD_UROZS = IDI_UCOBD_UDENI and TYP_RV_UROZS = \"V\" and VYNOSY_UROZS and "
                       "DRUH_UROZS.=\"TR\")")));

    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rekapitulace prodeje s.r.o."));
    frame->SetInfoProdej(true);
    Ukaz(kontakt);
    // Both ends start on the period a month before the working date.
    ASSERT_NE(frame->ComboDucobOd()->GetObdobi(), nullptr);
    // The selected period is kept as a number, because the postings below must fall exactly into
    // it.
    const int obdobi = frame->ComboDucobOd()->GetObdobi()->Idi;
    EXPECT_EQ(frame->ComboDucobDo()->GetObdobi()->Idi, obdobi);
    EXPECT_EQ(Text(QStringLiteral("EdtProdej")), FormatFloat(QStringLiteral("#,##0.00"), 0));

    // An invoice of the contact: 1,000 of sales and a 150 return on the
    // sales account, 300 on a revenue account that is no sales account,
    // 400 in another period; another contact's document does not count.
    const QString ucobd = Hodnota("SELECT IDI_UCOBD_DUCOB FROM TDUCOB WHERE IDI_DUCOB = $1", {obdobi});
    // Any other period will do. As both ends of the range are the same period, a posting with this
    // one lies outside it.
    const QString jine = Hodnota("SELECT min(IDI_DUCOB) FROM TDUCOB WHERE IDI_DUCOB <> $1", {obdobi});
    const QString doklad = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Rekapitulovaný doklad"));
    const QString cizi = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Cizí doklad"));
    // The CASE has no ELSE, so the second document gets a null actor and belongs to no contact.
    // Postings refer to a document by its number, hence the "REKAP-" number built from the id. The
    // accounts may already exist for the period, so a conflict overwrites their type and kind with
    // what the test needs.
    Pg(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'REKAP-' || ID_OBJCT, ID_ACTOR_OBJCT = CASE ID_OBJCT WHEN %1 "
                      "THEN %3 END WHERE ID_OBJCT IN (%1, %2);"
                      "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS) VALUES "
                      "('602', %4, 'Tržby z prodeje služeb', 'V', 'TR'), ('648', %4, 'Ostatní výnosy', 'V', null) "
                      "ON CONFLICT (IDI_UCOBD_UROZS, UCET_UROZS) DO UPDATE SET TYP_RV_UROZS = 'V', "
                      "DRUH_UROZS = EXCLUDED.DRUH_UROZS;"
                      "INSERT INTO TUDENI (CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                      "UCET_DAL_UDENI, IDI_DUCOB_UDENI) VALUES "
                      "('REKAP-%1', 1000, current_date, '311-000', '602-000', %5), "
                      "('REKAP-%1', 150, current_date, '602-000', '311-000', %5), "
                      "('REKAP-%1', 300, current_date, '311-000', '648-000', %5), "
                      "('REKAP-%1', 400, current_date, '311-000', '602-000', %6), "
                      "('REKAP-%2', 700, current_date, '311-000', '602-000', %5)")
           .arg(doklad, cizi, kontakt, ucobd, QString::number(obdobi), jine));
    frame->RefreshData();
    // 1,000 credited less 150 debited on 602 gives 850. The 300 drops out because 648 has no kind,
    // the 400 because of its period and the 700 because its document has another owner.
    EXPECT_EQ(Text(QStringLiteral("EdtProdej")), FormatFloat(QStringLiteral("#,##0.00"), 850));

    // The demo's issued invoices are posted: the bakery's February invoice
    // sells ten packs of paper (1,290) and two hours of service (1,300).
    Ukaz(Hodnota("SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'"));
    const int unor = Hodnota("SELECT Dej_IDI_Ducob(date '2026-02-10')").toInt();
    // Both ends have to move. With one of them left on the default period the range would no
    // longer be just February.
    for (TKComboDilciObdobi* c : {frame->ComboDucobOd(), frame->ComboDucobDo()})
        c->SetObdobi(unor);
    frame->RefreshData();
    // 1,290 and 1,300 make 2,590.
    EXPECT_EQ(Text(QStringLiteral("EdtProdej")), FormatFloat(QStringLiteral("#,##0.00"), 2590));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramKontaktRekapitulaceTest, TheOrderItemsOfACustomerAreClickableWhenThereAreAny)
{
    // A demo customer order with two or more product rows goes to a new
    // contact: one row delivered ("V", outside "N" to "P"), the rest open.
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Rekapitulace objednávek s.r.o."));
    // Joins TPRODU because the counting statement does too. Two rows or more are required so that
    // something stays open after one is delivered, and the ordering makes the choice repeatable.
    const QString objednavka = Hodnota(
        "SELECT b.ID_SMLBZ FROM TSMLBZ b JOIN TDOKOV d ON d.ID_OBJED_DOKOV = b.ID_SMLBZ "
        "JOIN TPRODU p ON p.ID_PRODU = d.ID_PRODU_DOKOV GROUP BY 1 HAVING count(*) >= 2 ORDER BY 1 LIMIT 1");
    ASSERT_FALSE(objednavka.isEmpty());
    // The order is also reopened, since a finished one would not be counted. The row with the
    // lowest id becomes "V" and the others "O", which is inside the range for either lower bound,
    // "N" or "O".
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1, UKONCENA_SMLOU = false WHERE ID_SMLOU = %2;"
                      "UPDATE TDOKOV SET STAV_OBJED_DOKOV = CASE WHEN ID_DOKOV = (SELECT min(ID_DOKOV) FROM TDOKOV "
                      "WHERE ID_OBJED_DOKOV = %2) THEN 'V' ELSE 'O' END WHERE ID_OBJED_DOKOV = %2")
           .arg(kontakt, objednavka));
    // The expected number is taken from the data, less the one delivered row: an order with three
    // product rows gives 2.
    const QString otevrenych = Hodnota("SELECT count(*) - 1 FROM TDOKOV JOIN TPRODU ON ID_PRODU = ID_PRODU_DOKOV "
                                       "WHERE ID_OBJED_DOKOV = $1",
                                       {objednavka.toLongLong()});
    int kliknuti = 0;
    // The callback holds a reference to the local counter, so clicks must happen while this test
    // body is running.
    frame->OnZobrazPolozkyObjednavek = [&kliknuti] { ++kliknuti; };
    frame->SetInfoProdej(true);
    Ukaz(kontakt);
    EXPECT_EQ(frame->KLblPocPolObjZak()->text(), otevrenych);
    EXPECT_TRUE(frame->KLblPocPolObjZak()->font().bold());
    // The caption and the number both react, one call each, which makes 2.
    QTest::mouseClick(frame->LblPocPolObjZak(), Qt::LeftButton);
    QTest::mouseClick(frame->KLblPocPolObjZak(), Qt::LeftButton);
    EXPECT_EQ(kliknuti, 2);

    // A finished order counts no more: nothing to click.
    Pg(QStringLiteral("UPDATE TSMLOU SET UKONCENA_SMLOU = true WHERE ID_SMLOU = %1").arg(objednavka));
    frame->RefreshData();
    EXPECT_EQ(frame->KLblPocPolObjZak()->text(), QStringLiteral("0"));
    EXPECT_FALSE(frame->KLblPocPolObjZak()->font().bold());
    // The callback is still set, so an unchanged counter shows that the label itself ignores the
    // click when the count is zero.
    QTest::mouseClick(frame->KLblPocPolObjZak(), Qt::LeftButton);
    EXPECT_EQ(kliknuti, 2);
}

// No contact is shown in this test, so the request depends on which edit was clicked and not on
// the figure in it.
TEST_F(FramKontaktRekapitulaceTest, ADoubleClickAsksForTheFiguresList)
{
    std::vector<std::pair<QString, QChar>> pozadavky;
    frame->OnZobrazSeznam = [&pozadavky](const QString& kodTridy, QChar nalehavost) {
        pozadavky.emplace_back(kodTridy, nalehavost);
    };
    // Each edit maps to the beginning of a class and a mark, '1' for the current figure and '0'
    // for the urgent one. Receivables and payables have no class of their own: both ask for
    // "OBDO", like the EdtDokl edits.
    const std::pair<const char*, std::pair<const char*, char>> pripady[] = {
        {"EdtKomunAkt", {"OBKO", '1'}}, {"EdtProcNaleh", {"OBPC", '0'}},  {"EdtDoklAkt", {"OBDO", '1'}},
        {"EdtDokumNaleh", {"OBDM", '0'}}, {"EdtSmlNaleh", {"OBDMSM", '0'}}, {"EdtPohlAkt", {"OBDO", '1'}},
        {"EdtZavNaleh", {"OBDO", '0'}}};
    for (const auto& [edit, seznam] : pripady) {
        pozadavky.clear();
        QTest::mouseDClick(frame->Edit(QLatin1String(edit)), Qt::LeftButton);
        // One double click must give exactly one request. The check is fatal because the first
        // element is read right below.
        ASSERT_EQ(pozadavky.size(), 1u) << edit;
        EXPECT_EQ(pozadavky[0].first, QLatin1String(seznam.first)) << edit;
        EXPECT_EQ(pozadavky[0].second, QLatin1Char(seznam.second)) << edit;
    }
}

} // namespace
