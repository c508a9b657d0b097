// The accounting configuration on the demonstration branch: every setting
// read into its control and written back unchanged, the stored forms the
// controls normalise (rate validity, folder-posting mode, the notices'
// recipient kind), the template cleared when folders are not posted to, the
// VAT tab of a payer, the closing question before the frames are asked in
// their order, and the configuration tables of the tabs.
#include "app/accounting/FrmCfgAccount.h"
#include "app/accounting/model/KCfgAccount.h"
#include "app/shell/catalogue/FramDruhyDPH.h"
#include "app/shell/catalogue/FramKfgUsekyStrediska.h"
#include "app/shell/catalogue/FramUcetniObd.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "visual/controls/KComboObjekt.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Opens the accounting configuration window over settings stored directly in TGLINF and compares
// three views of them: the window's controls, its map of values and the table after a save. The
// helpers write and read the table past the window, so a fault in its own reading or writing can't
// hide itself. The later tests walk the tabs, whose frames are used only after their tab has been
// shown. Questions are answered by the default answer set on the fixture's dialog, which stays in
// force until it is changed.
class FrmCfgAccountTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // Takes a key such as "OBDO/TXT_NEVYSTAVEN", section before the slash and variable after it,
    // and inserts or overwrites the row. A null QString is stored as SQL NULL, an empty one as an
    // empty text.
    static void Uloz(const QString& klic, const QString& hodnota)
    {
        const QStringList casti = klic.split(u'/');
        Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('%1', '%2', %3) "
                          "ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
               .arg(casti[0], casti[1], hodnota.isNull() ? QStringLiteral("NULL") : u'\'' + hodnota + u'\''));
    }
    // Finds a page by its object name; the result is null when the tab widget has no such page.
    static QWidget* Stranka(QTabWidget* zalozky, const char* jmeno)
    {
        return zalozky->findChild<QWidget*>(QLatin1String(jmeno));
    }
    // Collects the first described column of each row from the grid, not from the database, so it
    // shows what the current filter leaves visible.
    static QStringList Klice(const TFrameKfgTabulka& ramec)
    {
        QStringList klice;
        for (int r = 0; r < ramec.Mrizka()->rowCount(); ++r)
            klice << ramec.Hodnota(r, ramec.Popis().Sloupce.first().Jmeno);
        return klice;
    }
    // Reads the table directly. NULL comes back as an empty text, so a caller can't tell the two
    // apart.
    static QString Ulozeno(const QString& klic)
    {
        const QStringList casti = klic.split(u'/');
        return Hodnota("SELECT coalesce(HODNOTA_GLINF, '') FROM TGLINF WHERE SEKCE_GLINF = $1 AND PROMENNA_GLINF = $2",
                       {casti[0], casti[1]});
    }
};

TEST_F(FrmCfgAccountTest, EverySettingIsReadAndWrittenBackUnchanged)
{
    // The warning recipient is stored as an object id, so the sample needs a distribution list
    // that exists.
    const QString seznam = IdObjektu(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní pošta"));
    ASSERT_FALSE(seznam.isEmpty());
    const QMap<QString, QString> ulozene = {
        {"LUMRAVIA/ZP_URC_DAT_VYSTAV", "U"},     {"LUMRAVIA/PRVNI_ANAL", "100"},
        {"UCTO/DOKL_VYK_DPH", "V"},               {"OBDO/TXT_NEVYSTAVEN", "Nevystaveno"},
        {"OBDO/TXT_ZAOKR_RADEK", "Haléřové vyrovnání"},
        {"OBDO/TISK_DOKL_VCET_UC", "TRUE"},      {"OBDO/PODPIS_NA_PRVNI", "FALSE"},
        {"OBDO/NUTNY_PRODUKT_DOKOV", "TRUE"},    {"OBDO/INVENT_UCTY_PARUJ", "FALSE"},
        {"OBDO/POC_DNI_FIRST_UPOM", "14"},       {"OBDO/POC_DNI_NEXT_UPOM", "7"},
        {"LUMRAVIA/PLATNOST_KURSU_NB", "N"},     {"OBDODD/CAST_CELK_VCET_PAROV", "TRUE"},
        {"OBDO/MAJET_UCTY_PREDM", "FALSE"},      {"OBDO/GLOBAL_BLOK_DELETE", "TRUE"},
        {"OBDO/UCT_SLOZK_REZIM", "X"},           {"OBDO/UCT_SLOZK_ID_SABLO", ""},
        {"OBDO/PODROZV_UCTY_BEZPEC", "TRUE"},    {"OBDO/ID_USER_FOR_OBDO_WARNING", seznam},
        {"LUMRAVIA/POCET_MIST_ALTER", "TRUE"},   {"LUMRAVIA/POCET_MIST_MNOZ", "3"},
        {"LUMRAVIA/POCET_MIST_CENA", "4"},
    };
    // Makes the test fail when a setting is added to the model without a sample value here.
    ASSERT_EQ(ulozene.size(), static_cast<qsizetype>(TKCfgAccount::Nastaveni().size()));
    for (auto i = ulozene.cbegin(); i != ulozene.cend(); ++i)
        Uloz(i.key(), i.value());
    // The loop above writes the table past GlobInfo. This text is also set through GlobInfo, to
    // the same value, so the comparison holds whichever of the two the window reads.
    TDbZakl::Current().GlobInfo().ZapisPromennou(QStringLiteral("OBDO"), QStringLiteral("TXT_NEVYSTAVEN"), false,
                                                 QStringLiteral("Nevystaveno"));

    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    // Compares the whole map, so a missing, extra or altered value fails.
    EXPECT_EQ(okno.Hodnoty(), ulozene);
    // Only the id is stored; the recipient's kind has to be worked out from the object it points
    // to.
    EXPECT_EQ(okno.CoBoxDruhPrijemce()->currentText(), "Distribuční seznam");
    EXPECT_TRUE(okno.RbKurzNasledujici()->isChecked());
    EXPECT_FALSE(okno.Zmeneno());
    // Nothing has been changed, so this save must leave every stored value as it was.
    okno.UlozUdaje();
    for (auto i = ulozene.cbegin(); i != ulozene.cend(); ++i)
        EXPECT_EQ(Ulozeno(i.key()), i.value()) << i.key().toStdString();
    EXPECT_TRUE(okno.QueMeny()->Active());
}

TEST_F(FrmCfgAccountTest, TheStoredFormsAreReadAsTheControlsShowThem)
{
    // Stored text, then the value expected from the window. Rate validity ignores case and falls
    // back to A, so "n" gives N and "X" gives A. The folder mode goes by its first letter, so
    // "nepovinně" gives N, and anything else, "Q" or empty, gives X. An empty count reads as 0 and
    // an empty flag as FALSE.
    const struct {
        const char* klic;
        const char* ulozena;
        const char* zobrazena;
    } pripady[] = {
        {"LUMRAVIA/PLATNOST_KURSU_NB", "", "A"},   {"LUMRAVIA/PLATNOST_KURSU_NB", "n", "N"},
        {"LUMRAVIA/PLATNOST_KURSU_NB", "X", "A"},  {"OBDO/UCT_SLOZK_REZIM", "Povinně", "P"},
        {"OBDO/UCT_SLOZK_REZIM", "nepovinně", "N"}, {"OBDO/UCT_SLOZK_REZIM", "", "X"},
        {"OBDO/UCT_SLOZK_REZIM", "Q", "X"},        {"OBDO/POC_DNI_FIRST_UPOM", "", "0"},
        {"OBDO/TISK_DOKL_VCET_UC", "", "FALSE"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.klic) + " " + p.ulozena);
        Uloz(QLatin1String(p.klic), QString::fromUtf8(p.ulozena));
        // A new window for each case, so nothing read for the previous one carries over.
        TFormCfgAccount okno;
        okno.Inicializuj();
        EXPECT_EQ(okno.Hodnoty().value(QLatin1String(p.klic)), QLatin1String(p.zobrazena));
    }
    // An empty validity is written back as the current day's.
    Uloz(QStringLiteral("LUMRAVIA/PLATNOST_KURSU_NB"), QString());
    TFormCfgAccount okno;
    okno.Inicializuj();
    // Nobody touched the window, yet the save has to replace the NULL stored above with the value
    // the control shows.
    okno.UlozUdaje();
    EXPECT_EQ(Ulozeno(QStringLiteral("LUMRAVIA/PLATNOST_KURSU_NB")), "A");
}

TEST_F(FrmCfgAccountTest, NotPostingToFoldersClearsTheTemplateAndAUserRecipientKeepsItsKind)
{
    // Any user will do; min picks the same one on each run over the same data.
    const QString uzivatel = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOSUZ'");
    Uloz(QStringLiteral("OBDO/ID_USER_FOR_OBDO_WARNING"), uzivatel);
    Uloz(QStringLiteral("OBDO/UCT_SLOZK_REZIM"), QStringLiteral("P"));
    TFormCfgAccount okno;
    okno.Inicializuj();
    EXPECT_EQ(okno.CoBoxDruhPrijemce()->currentText(), "Uživatel");
    EXPECT_EQ(okno.CoBoxPrijemce()->IDObjektu(), uzivatel);
    EXPECT_TRUE(okno.CoBoxSablonaSlozek()->isEnabled());
    // Choosing the recipient's kind is no change of the settings.
    okno.CoBoxDruhPrijemce()->setCurrentIndex(1);
    EXPECT_FALSE(okno.Zmeneno());
    // Index 0 is the mode without posting to folders. Choosing it disables the template and also
    // empties its object id, so no template remains to be saved.
    okno.CoBoxUctSlozkyRezim()->setCurrentIndex(0);
    EXPECT_TRUE(okno.Zmeneno());
    EXPECT_FALSE(okno.CoBoxSablonaSlozek()->isEnabled());
    EXPECT_EQ(okno.CoBoxSablonaSlozek()->IDObjektu(), "");
}

TEST_F(FrmCfgAccountTest, ClosingAsksAboutTheSettingsFirstAndThenEachFrameInOrder)
{
    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    EXPECT_EQ(okno.PgCtrl()->isTabVisible(okno.PgCtrl()->indexOf(okno.TabShDph())),
              TDbZakl::Current().GlobInfo().PlatceDph());
    QStringList dotazy;
    // Records the class name of each frame asked on closing, in the order of asking.
    okno.OnDotazRamce = [&](const QString& ramec) { dotazy << ramec; };
    // Shows every tab once, so that the frames are there to be asked when the window closes.
    for (int i = 0; i < okno.PgCtrl()->count(); ++i)
        okno.PgCtrl()->setCurrentIndex(i);
    const bool platce = okno.PgCtrl()->isTabVisible(okno.PgCtrl()->indexOf(okno.TabShDph()));
    // The VAT tab has pages of its own, which are walked only when the firm is a VAT payer.
    if (platce) {
        okno.PgCtrl()->setCurrentWidget(okno.TabShDph());
        for (int i = 0; i < okno.PgCtrlDph()->count(); ++i)
            okno.PgCtrlDph()->setCurrentIndex(i);
    }
    ASSERT_NE(okno.FrameUcRozvrh(), nullptr);
    ASSERT_NE(okno.FrameSouvztaznosti(), nullptr);

    okno.NastavHodnotu(QStringLiteral("OBDO/TXT_NEVYSTAVEN"), QStringLiteral("Jiný text"));
    ASSERT_TRUE(okno.Zmeneno());
    // The new text is only in the window so far, so this still reads the old stored value.
    const QString puvodni = Ulozeno(QStringLiteral("OBDO/TXT_NEVYSTAVEN"));
    // Cancel at the question about the settings stops the closing at once, before any frame is
    // asked.
    dialog->VychoziOdpoved = mrCancel;
    EXPECT_FALSE(okno.CloseQuery());
    EXPECT_TRUE(dotazy.isEmpty());
    EXPECT_TRUE(dialog->Texty().contains(TKCfgAccount::DotazZmeny()));

    // No drops the changed text but lets the closing go on to the frames.
    dialog->VychoziOdpoved = mrNo;
    EXPECT_TRUE(okno.CloseQuery());
    EXPECT_EQ(Ulozeno(QStringLiteral("OBDO/TXT_NEVYSTAVEN")), puvodni);
    // A payer has nine frames and a non-payer five. The VAT frames stand among the others, not
    // after them, so the two orders are written out separately.
    const QStringList poradi =
        (platce ? QStringLiteral("TFrameUcetniObd TFrameDPHObdobi TFrameDPHVykazy TFrameKfgUsekyStrediska "
                                 "TFrameVelCisUcRozvrh TFrameSouvztaznosti TFrameDruhyDPH TFrameUcVykazy "
                                 "TFrameDphSouhrHlasParams")
                : QStringLiteral("TFrameUcetniObd TFrameKfgUsekyStrediska TFrameVelCisUcRozvrh TFrameSouvztaznosti "
                                 "TFrameUcVykazy"))
            .split(u' ');
    EXPECT_EQ(dotazy, poradi);
}

// The tables of the tabs: the next accounting period made with its months,
// a changed name kept only after the tab's question, VAT kinds narrowed to
// the periods they are valid for, divisions added, refused and deleted;
// a plain user only reads them.
TEST_F(FrmCfgAccountTest, TheConfigurationTablesAreEditedOnTheirTabs)
{
    {
        TFormCfgAccount okno;
        okno.Loaded();
        okno.Inicializuj();
        QWidget* tabObdobi = Stranka(okno.PgCtrl(), "TabShUcetniObd");
        QWidget* tabUseky = Stranka(okno.PgCtrl(), "TabShUsekyStrediska");
        okno.PgCtrl()->setCurrentWidget(tabObdobi);
        TFrameUcetniObd* obdobi = okno.FrameUcetniObd();
        ASSERT_NE(obdobi, nullptr);
        ASSERT_TRUE(obdobi->Obdobi()->LzeMenit()) << Zpravy().join(u'\n').toStdString();
        // The year after the latest period's end: if that is 2027-12-31, the new period is 2028.
        // Taking it from the data keeps the test independent of the periods already there.
        const QString rok = Hodnota("SELECT (max(extract(year FROM DT_END_UCOBD)) + 1)::text FROM TUCOBD");
        dialog->VychoziOdpoved = mrYes;
        ASSERT_TRUE(obdobi->ZalozDalsiObdobi()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(obdobi->Obdobi()->AktKlic(), rok);
        EXPECT_EQ(obdobi->DilciObdobi()->Mrizka()->rowCount(), 12);
        // Joins the number of months, the first and last day and February's name. For 2028 the
        // result is "12 2028-01-01 2028-12-31 Únor 2028".
        EXPECT_EQ(Hodnota("SELECT count(*) || ' ' || min(DT_START_DUCOB) || ' ' || max(DT_END_DUCOB) || ' ' || "
                          "min(NAZEV_DUCOB) FILTER (WHERE DT_START_DUCOB = make_date($1::int, 2, 1)) FROM TDUCOB "
                          "WHERE IDI_UCOBD_DUCOB = $1::int",
                          {rok}),
                  QStringLiteral("12 %1-01-01 %1-12-31 Únor %1").arg(rok));

        const int r = obdobi->Obdobi()->Mrizka()->currentRow();
        // Changes the name only in the grid; the tab now has something unsaved to ask about.
        obdobi->Obdobi()->NastavHodnotu(r, QStringLiteral("NAZEV_UCOBD"), QStringLiteral("Rok ") + rok);
        // Cancel has to bring the old tab back. Yes, further down, saves the name and lets the
        // switch happen.
        dialog->VychoziOdpoved = mrCancel;
        okno.PgCtrl()->setCurrentWidget(tabUseky);
        EXPECT_EQ(okno.PgCtrl()->currentWidget(), tabObdobi);
        dialog->VychoziOdpoved = mrYes;
        okno.PgCtrl()->setCurrentWidget(tabUseky);
        EXPECT_EQ(okno.PgCtrl()->currentWidget(), tabUseky);
        EXPECT_EQ(Hodnota("SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD = $1::int", {rok}), QStringLiteral("Rok ") + rok);

        TFrameKfgTabulka* useky = okno.FrameUsekyStrediska()->Useky();
        // The row count before adding is the index of the new row.
        const int novy = useky->Mrizka()->rowCount();
        useky->PridejRadek();
        // Typed in lower case; the query below expects it stored as XY.
        useky->NastavHodnotu(novy, QStringLiteral("IDS_USEKY"), QStringLiteral("xy"));
        useky->NastavHodnotu(novy, QStringLiteral("NAZEV_USEKY"), QStringLiteral("Zkušební úsek"));
        EXPECT_TRUE(useky->Uloz()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Hodnota("SELECT NAZEV_USEKY FROM TUSEKY WHERE IDS_USEKY = 'XY'"), QStringLiteral("Zkušební úsek"));
        // The first code has five characters where four are allowed, the second is empty where a
        // value is required.
        const struct {
            const char* Kod;
            const char* Zprava;
        } chybne[] = {{"ABCDE", "Sloupec \"Kód\" přesahuje povolenou délku (4)."},
                      {"", "Sloupec \"Kód\" musí být vyplněn."}};
        for (const auto& c : chybne) {
            const int radek = useky->Mrizka()->rowCount();
            useky->PridejRadek();
            useky->NastavHodnotu(radek, QStringLiteral("IDS_USEKY"), QString::fromUtf8(c.Kod));
            // Drops earlier messages, so the comparison below proves that the refusal gave exactly
            // one.
            VymazZpravy();
            EXPECT_FALSE(useky->Uloz());
            EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(c.Zprava)});
            // Takes the refused row away again; otherwise it would still be there for the next
            // case and for the check for unsaved changes.
            useky->SmazRadek();
        }
        EXPECT_FALSE(useky->MaNeulozeneZmeny());
        // SmazRadek works on the current row, so the division has to be found first.
        ASSERT_TRUE(useky->NajdiKlic(QStringLiteral("XY")));
        // Deletes from the database straight away, with no separate save; the next query already
        // finds nothing.
        useky->SmazRadek();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TUSEKY WHERE IDS_USEKY = 'XY'"), QStringLiteral("0"));
        EXPECT_FALSE(Klice(*useky).contains(QStringLiteral("XY")));

        if (okno.PgCtrl()->isTabVisible(okno.PgCtrl()->indexOf(okno.TabShDph()))) {
            okno.PgCtrl()->setCurrentWidget(okno.TabShDph());
            okno.PgCtrlDph()->setCurrentWidget(Stranka(okno.PgCtrlDph(), "TabShDruhyDph"));
            TFrameDruhyDPH* druhy = okno.FrameDruhyDPH();
            ASSERT_NE(druhy, nullptr);
            // The first choice doesn't narrow the list, so kinds 16 and 17 appear together
            // although no single period checked below has both.
            EXPECT_EQ(druhy->CmbObdobiDph()->currentIndex(), 0);
            EXPECT_TRUE(Klice(*druhy).contains(QStringLiteral("16")) && Klice(*druhy).contains(QStringLiteral("17")));
            // The two kinds hand over between June and July 2026: 16 is still shown for 202606, 17
            // from 202607.
            const struct {
                int Obdobi;
                const char* Plati;
                const char* Neplati;
            } obdobiDruhu[] = {{202606, "16", "17"}, {202607, "17", "16"}};
            for (const auto& o : obdobiDruhu) {
                druhy->CmbObdobiDph()->setCurrentIndex(druhy->CmbObdobiDph()->findData(o.Obdobi));
                EXPECT_TRUE(Klice(*druhy).contains(QLatin1String(o.Plati))) << o.Obdobi;
                EXPECT_FALSE(Klice(*druhy).contains(QLatin1String(o.Neplati))) << o.Obdobi;
            }
        }
    }
    // The block above has already destroyed the administrator's window, so it doesn't outlive its
    // login.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFormCfgAccount okno;
    okno.Loaded();
    okno.Inicializuj();
    okno.PgCtrl()->setCurrentWidget(Stranka(okno.PgCtrl(), "TabShUsekyStrediska"));
    TFrameKfgTabulka* strediska = okno.FrameUsekyStrediska()->Strediska();
    // Needed before the last check: in an empty grid item(0, 1) would be null.
    ASSERT_GT(strediska->Mrizka()->rowCount(), 0);
    // The lack of the right has to show in three places: the frame's own answer, the add button
    // and the cells' flags.
    EXPECT_FALSE(strediska->LzeMenit());
    EXPECT_FALSE(strediska->BtnPridat()->isEnabled());
    EXPECT_FALSE(strediska->Mrizka()->item(0, 1)->flags() & Qt::ItemIsEditable);
}

} // namespace
