// Two windows of "Administrace Lumravie" over the demonstration branch:
// the central bank's exchange rates and the web portal's configuration,
// with who may open and change them.
#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/catalogue/FrmCfgLumraRS.h"
#include "app/shell/frame/KBehAplikace.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Checks the exchange rate list and the portal configuration through their grids, and what the
// server itself permits through direct statements. Grid rows are read as cells joined by "|", so a
// whole table is compared at once, and new rows are filled cell by cell as a user would. The rate
// tests do their work inside SKurzy, while the dialog is open; the portal window is not modal and
// is looked up among the top-level windows. Saving writes into the demonstration tables, which is
// why TearDown deletes the added rows after each test.
QStringList Radek(const QTableWidget* mrizka, int r)
{
    QStringList bunky;
    // Each cell needs an item, because item() gives null for a cell that was never filled.
    for (int s = 0; s < mrizka->columnCount(); ++s)
        bunky << mrizka->item(r, s)->text();
    return bunky;
}

// Rows keep the order of the grid, so comparing the result also checks the sorting. A row reads
// like "EUR|02.02.2026|24,31|1".
QStringList Radky(const QTableWidget* mrizka)
{
    QStringList radky;
    for (int r = 0; r < mrizka->rowCount(); ++r)
        radky << Radek(mrizka, r).join(u'|');
    return radky;
}

// Changes the texts of existing items only, so the row has to be added first. Columns beyond the
// given values keep what they had.
void Vypln(QTableWidget* mrizka, int r, const QStringList& hodnoty)
{
    for (int s = 0; s < hodnoty.size(); ++s)
        mrizka->item(r, s)->setText(hodnoty[s]);
}

class KonfiguraceAdministraceTest : public ProhlizeceTest {
protected:
    // Runs after a failed assertion too, so a test that stopped halfway does not leave its rows to
    // the next one. The base class is torn down last, after the statements are done.
    void TearDown() override
    {
        // The demo firm's rates and web system as the branch brought them.
        Pg(QStringLiteral("DELETE FROM TKURZY WHERE DAT_KURZY > date '2026-02-02'"));
        Pg(QStringLiteral("DELETE FROM TWBSYS WHERE KOD_WBSYS <> 'DEMO'"));
        Pg(QStringLiteral("DELETE FROM TWPROF WHERE KOD_WPROF <> 'VEREJNY'"));
        // No condition is needed, as the delete above leaves DEMO as the only system.
        Pg(QStringLiteral("UPDATE TWBSYS SET NAZEV_WBSYS = 'Portál demonstrační firmy'"));
        // The window remembers the last choice between openings, so the preferences of this group
        // are cleared as well.
        Pg(QStringLiteral("DELETE FROM TPREUS WHERE KOD_SKUP_PREUS = 'LUMRARS'"));
        ProhlizeceTest::TearDown();
    }

    // The rate list as its window shows it; the test's steps run while it is open.
    void SKurzy(const std::function<void(TFrameKurzMeny&)>& kroky)
    {
        // The checks sit in a callback, which would pass unnoticed if no dialog appeared. This
        // flag proves that it ran.
        bool zobrazeno = false;
        runner->OnZobrazeno = [&](QDialog& okno) {
            zobrazeno = true;
            EXPECT_EQ(okno.objectName(), QStringLiteral("CfgCentralBankKurz"));
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Kurzovní lístek"));
            auto* ramec = okno.findChild<TFrameKurzMeny*>();
            // A failed assertion leaves only the callback, so the test's steps are skipped and the
            // code after trigger still runs.
            ASSERT_NE(ramec, nullptr);
            EXPECT_TRUE(ramec->Pripojeno());
            kroky(*ramec);
        };
        GlobAkce().Akce(QStringLiteral("ActCfgCentralBankKurz"))->trigger();
        // The callback holds references to local variables of this method, so it must be taken off
        // the runner before the method returns.
        runner->OnZobrazeno = nullptr;
        EXPECT_TRUE(zobrazeno);
    }

    // Hidden windows are left out, but a minimized one still counts as visible in Qt. The check
    // for a single window after minimizing depends on that.
    static QList<TFormCfgLumraRS*> OknaPortalu()
    {
        QList<TFormCfgLumraRS*> okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = qobject_cast<TFormCfgLumraRS*>(w); okno && okno->isVisible())
                okna << okno;
        return okna;
    }
};

// The portal's configuration is for top and mail administrators; the rate
// list for everybody (who may change a rate is the server's business).
// Both sit in "Administrace Lumravie" where the administrators look.
TEST_F(KonfiguraceAdministraceTest, ThePortalIsEnabledForAdministratorsAndTheRatesForEverybody)
{
    for (const auto& [login, portal] : {std::pair{"DEMOOBCHODNIK", false}, std::pair{"DEMOSPRAVCE", true}}) {
        Prihlas(QString::fromLatin1(login));
        // Whether an action is enabled depends on the user, so the actions are refreshed after
        // each login and before they are read.
        GlobAkce().RefreshActions();
        EXPECT_EQ(GlobAkce().Akce(QStringLiteral("ActCfgLumraRS"))->isEnabled(), portal) << login;
        EXPECT_TRUE(GlobAkce().Akce(QStringLiteral("ActCfgCentralBankKurz"))->isEnabled()) << login;
        GlobAkce().BehAplikace().ZastavKontroler();
    }
    QStringList poradi;
    for (QAction* a : GlobAkce().SubMnKonfigLumravia()->actions())
        poradi << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // The names are joined into one text so that neighbours and their order can be checked without
    // fixing the rest of the menu.
    const QString menu = poradi.join(u' ');
    EXPECT_TRUE(menu.contains(QStringLiteral("ActCfgTiskManazer ActCfgLumraRS -"))) << menu.toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("ActCfgVlastniOrganizace ActCfgCentralBankKurz ActCfgVyjimky"))) << menu.toStdString();
    EXPECT_EQ(GlobAkce().Akce(QStringLiteral("ActCfgCentralBankKurz"))->text(),
              QStringLiteral("Kurzovní lístek centrální banky"));
}

// The central bank's rates by currency and newest day first; an added rate
// is read back, a wrong one refused with the reason and nothing written.
TEST_F(KonfiguraceAdministraceTest, TheRateListShowsTheCentralBankAndKeepsAnAddedRate)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    SKurzy([&](TFrameKurzMeny& ramec) {
        // Currencies ascend and days descend within each. Rates use a decimal comma and drop zeros
        // at the end, so 24,275 and 20,81 stand side by side.
        EXPECT_EQ(Radky(ramec.Mrizka()),
                  (QStringList{QStringLiteral("EUR|02.02.2026|24,31|1"), QStringLiteral("EUR|02.01.2026|24,275|1"),
                               QStringLiteral("USD|02.02.2026|20,655|1"), QStringLiteral("USD|02.01.2026|20,81|1")}))
            << Zpravy().join(u'\n').toStdString();
        ASSERT_TRUE(ramec.LzeMenit());
        ramec.PridejRadek();
        ASSERT_EQ(ramec.Mrizka()->rowCount(), 5);
        // The new row comes after the four existing ones, at index 4. The currency is typed in
        // small letters on purpose: it is read back as GBP.
        Vypln(ramec.Mrizka(), 4, {QStringLiteral("gbp"), QStringLiteral("03.02.2026"), QStringLiteral("28,5"),
                                  QStringLiteral("1")});
        EXPECT_TRUE(ramec.Uloz()) << Zpravy().join(u'\n').toStdString();
        // The row is sought anywhere in the grid, since it need not stay at index 4 once the list
        // is sorted by currency.
        EXPECT_TRUE(Radky(ramec.Mrizka()).contains(QStringLiteral("GBP|03.02.2026|28,5|1")))
            << Radky(ramec.Mrizka()).join(u'\n').toStdString();

        // A changed rate, and rows the list cannot take.
        ramec.Mrizka()->item(0, 2)->setText(QStringLiteral("24,5"));
        EXPECT_TRUE(ramec.Uloz());
        EXPECT_EQ(Radek(ramec.Mrizka(), 0).join(u'|'), QStringLiteral("EUR|02.02.2026|24,5|1"));
        // Each row breaks one rule and is otherwise valid, so the message can be tied to its
        // cause: a code of two letters, a day that does not exist, a negative rate, a zero unit.
        const struct {
            QStringList Hodnoty;
            const char* Zprava;
        } chybne[] = {
            {{QStringLiteral("EU"), QStringLiteral("04.02.2026"), QStringLiteral("1"), QStringLiteral("1")},
             "Kód měny \"EU\" není platný (tři písmena, např. EUR)."},
            {{QStringLiteral("CHF"), QStringLiteral("31.02.2026"), QStringLiteral("1"), QStringLiteral("1")},
             "Datum \"31.02.2026\" není platné (DD.MM.RRRR)."},
            {{QStringLiteral("CHF"), QStringLiteral("04.02.2026"), QStringLiteral("-2"), QStringLiteral("1")},
             "Kurz i jednotka měny CHF musí být kladná čísla."},
            {{QStringLiteral("CHF"), QStringLiteral("04.02.2026"), QStringLiteral("25"), QStringLiteral("0")},
             "Kurz i jednotka měny CHF musí být kladná čísla."},
        };
        for (const auto& c : chybne) {
            // Taken before the row is added, the row count is the index the new row will get.
            const int radku = ramec.Mrizka()->rowCount();
            ramec.PridejRadek();
            Vypln(ramec.Mrizka(), radku, c.Hodnoty);
            VymazZpravy();
            EXPECT_FALSE(ramec.Uloz());
            EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(c.Zprava)});
            // The refused row stays in the grid after a failed save, so it has to be removed or it
            // would spoil the next case.
            ramec.Mrizka()->removeRow(radku);
        }
        // The same currency and day twice: the server's unique key.
        const int radku = ramec.Mrizka()->rowCount();
        ramec.PridejRadek();
        // This row meets the list's own rules, so it is the server that refuses it.
        Vypln(ramec.Mrizka(), radku, {QStringLiteral("USD"), QStringLiteral("02.02.2026"), QStringLiteral("21"),
                                      QStringLiteral("1")});
        VymazZpravy();
        EXPECT_FALSE(ramec.Uloz());
        ASSERT_EQ(Zpravy().size(), 1);
        // Only the beginning is compared, because the rest is the reason given by the server.
        EXPECT_TRUE(Zpravy().constFirst().startsWith(QStringLiteral("Kurz měny USD k 02.02.2026 nelze uložit:")));
    });
    // The rate typed as 28,5 is stored with six decimals. coalesce turns a missing bank into "-";
    // without it the null would make the whole joined text null.
    EXPECT_EQ(Hodnota("SELECT KURS_KURZY::text || '/' || coalesce(ID_BANKY_KURZY::text, '-') FROM TKURZY "
                      "WHERE MENA_KURZY = 'GBP'"),
              QStringLiteral("28.500000/-"));
    // None of the refused CHF rows reached the table, not even those where only one value was
    // wrong.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TKURZY WHERE MENA_KURZY = 'CHF'"), QStringLiteral("0"));
}

// A plain user reads the rates; neither the list nor the server lets him change them.
TEST_F(KonfiguraceAdministraceTest, APlainUserOnlyReadsTheRates)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    SKurzy([&](TFrameKurzMeny& ramec) {
        // Asserted, not just expected, because the checks below read an item of the first row.
        ASSERT_EQ(ramec.Mrizka()->rowCount(), 4) << Zpravy().join(u'\n').toStdString();
        EXPECT_FALSE(ramec.LzeMenit());
        EXPECT_FALSE(ramec.BtnPridat()->isEnabled());
        EXPECT_FALSE(ramec.Mrizka()->item(0, 2)->flags() & Qt::ItemIsEditable);
        VymazZpravy();
        // Saving is called directly, past the disabled controls, to show that the method itself
        // refuses as well.
        EXPECT_FALSE(ramec.Uloz());
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Kurzovní lístek smí měnit jen administrátor uživatelů.")});
    });
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY) "
                                                        "VALUES ('GBP', date '2026-03-01', 28)")));
    // Unlike the insert, the update raises no error: it finds no row this user may change, so the
    // number of changed rows is 0.
    EXPECT_EQ(Session().ProvedSQL(QStringLiteral("UPDATE TKURZY SET KURS_KURZY = 1")), 0);
}

// One portal window for the run with the web systems and the profiles of
// the chosen one; a rename and an added profile are read back, and the
// last chosen system and profile come back in the next window.
TEST_F(KonfiguraceAdministraceTest, ThePortalWindowListsEditsAndRemembersTheLastChoice)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    GlobAkce().RefreshActions();
    GlobAkce().BehAplikace().ZastavKontroler();
    GlobAkce().Akce(QStringLiteral("ActCfgLumraRS"))->trigger();
    ASSERT_EQ(OknaPortalu().size(), 1);
    TFormCfgLumraRS& okno = *OknaPortalu().constFirst();
    // Because the window is not modal, trigger returns while it is open, and the test can go on
    // working with it directly.
    EXPECT_FALSE(okno.isModal());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Konfigurace LumraRS"));
    EXPECT_EQ(Radky(okno.GridSystemy()), QStringList{QStringLiteral("DEMO|Portál demonstrační firmy")});
    EXPECT_EQ(Radky(okno.GridProfily()), QStringList{QStringLiteral("VEREJNY|Veřejný profil")});
    ASSERT_TRUE(okno.LzeMenit());

    okno.GridSystemy()->item(0, 1)->setText(QStringLiteral("Portál firmy"));
    okno.PridejSystem();
    // The code typed as "eshop" is saved in capitals, as the next comparison shows.
    Vypln(okno.GridSystemy(), 1, {QStringLiteral("eshop"), QStringLiteral("Obchod")});
    EXPECT_TRUE(okno.Uloz()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Radky(okno.GridSystemy()),
              (QStringList{QStringLiteral("DEMO|Portál firmy"), QStringLiteral("ESHOP|Obchod")}));
    // The added system is the chosen one after saving. The profile grid therefore shows its
    // profiles, none so far, and the profiles added next belong to ESHOP.
    EXPECT_EQ(okno.KodSystemu(), QStringLiteral("ESHOP"));
    EXPECT_TRUE(Radky(okno.GridProfily()).isEmpty());
    okno.PridejProfil();
    Vypln(okno.GridProfily(), 0, {QStringLiteral("B2B"), QStringLiteral("Velkoobchod")});
    okno.PridejProfil();
    // The empty name makes the save fail. The message counts rows from one, so grid row 1 is
    // reported as "řádek 2".
    Vypln(okno.GridProfily(), 1, {QStringLiteral("B2C"), QString()});
    VymazZpravy();
    EXPECT_FALSE(okno.Uloz());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Kód i název jsou povinné (tabulka TWPROF, řádek 2).")});
    // With the incomplete row gone the same save succeeds, and B2B is the only profile added.
    okno.GridProfily()->removeRow(1);
    EXPECT_TRUE(okno.Uloz());
    // Qt reports a change of the current cell only when it really changes. Clearing it first makes
    // the choice of row 0 count even if it was current already.
    okno.GridProfily()->setCurrentCell(-1, -1);
    okno.GridProfily()->setCurrentCell(0, 0);
    EXPECT_EQ(Hodnota("SELECT string_agg(KOD_WBSYS_WPROF || '/' || KOD_WPROF || '/' || NAZEV_WPROF, ',' "
                      "ORDER BY KOD_WBSYS_WPROF) FROM TWPROF"),
              QStringLiteral("DEMO/VEREJNY/Veřejný profil,ESHOP/B2B/Velkoobchod"));
    EXPECT_EQ(Hodnota("SELECT NAZEV_WBSYS FROM TWBSYS WHERE KOD_WBSYS = 'DEMO'"), QStringLiteral("Portál firmy"));

    okno.showMinimized();
    // The action has to bring back the minimized window instead of making a second one, so the
    // count stays at one.
    GlobAkce().Akce(QStringLiteral("ActCfgLumraRS"))->trigger();
    ASSERT_EQ(OknaPortalu().size(), 1);
    EXPECT_FALSE(OknaPortalu().constFirst()->isMinimized());

    // A second window is built directly for the same user, without being shown. It can know the
    // choice made in the first one only from what was stored.
    TFormCfgLumraRS dalsi(nullptr, Session(), TDbZakl::Current().UserLumra().IdUzivatele());
    dalsi.Inicializuj();
    EXPECT_EQ(dalsi.KodSystemu(), QStringLiteral("ESHOP"));
    EXPECT_EQ(dalsi.KodProfilu(), QStringLiteral("B2B"));
}

// A plain user's portal window (opened directly) reads only; the server refuses his rows.
TEST_F(KonfiguraceAdministraceTest, APlainUserOnlyReadsThePortal)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFormCfgLumraRS okno(nullptr, Session(), TDbZakl::Current().UserLumra().IdUzivatele());
    okno.Inicializuj();
    EXPECT_EQ(okno.GridSystemy()->rowCount(), 1);
    EXPECT_FALSE(okno.LzeMenit());
    EXPECT_FALSE(okno.BtnUlozit()->isEnabled());
    // Column 1 holds the name, the cell an administrator edits in the test above; here its item
    // must lack the editable flag.
    EXPECT_FALSE(okno.GridSystemy()->item(0, 1)->flags() & Qt::ItemIsEditable);
    // The statement bypasses the window, so the refusal comes from the server and does not depend
    // on the disabled controls.
    EXPECT_ANY_THROW(Session().ProvedSQL(QStringLiteral("INSERT INTO TWBSYS VALUES ('X', 'X')")));
}

} // namespace
