/*
 * Checks how a server is initialised and how a data branch is founded on it. The first tests take
 * the naming, numbering and text rules as plain functions, with no server. The UpgraSettings
 * fixture then opens the window over a server with the master and checks its two sections, its
 * refusals and the clean-up after a failed step. PrazdnyServer runs the whole path from an empty
 * server: connecting starts the initialisation, the server section leads to the branch section,
 * and the new login signs in. Answers to messages and windows are scripted, so they are queued
 * before the call that asks for them.
 */
#include "app/shell/frame/StartOkna.h"
#include "app/shell/start/FrmLoginAppl.h"
#include "app/shell/start/FrmLoginHeslo.h"
#include "app/shell/start/FrmUpgraSettings.h"
#include "app/shell/start/KInstalaceVetve.h"
#include "app/shell/support/VetveServeru.h"
#include "common/WaitUntil.h"
#include "kernel/Kernel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/TRegistry.h"
#include "visual/controls/KLookupCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The new branch section filled as an administrator would fill it.
void VyplnVetev(TFormUpgraSettings& form, const QString& nazev, const QString& login)
{
    form.EdAppl()->setText(nazev);
    form.EdPrijmeni()->setText(QStringLiteral("Nováková"));
    form.EdJmeno()->setText(QStringLiteral("Jitka"));
    form.KComboUsers()->setEditText(login);
    form.ComboICO()->setEditText(QStringLiteral("27182819"));
    form.EdOrganizace()->setText(QStringLiteral("Pokusná firma s.r.o."));
    // Left empty on purpose: DIČ is the one field the window accepts without a value, so a filled
    // form also proves that.
    form.EdDic()->clear();
    form.EdDomena()->setText(QStringLiteral("pokus.example"));
    form.EdCisloUctu()->setText(QStringLiteral("1234567899"));
    form.EdAnal()->setText(QStringLiteral("200"));
    // U here and the 3 places below differ from the window's own proposals, K and 2. The
    // end-to-end test can therefore tell a value that was really stored from a default.
    form.KLoCoDatVyst()->SetHodnota(QStringLiteral("U"));
    form.ChBoxVystZauctuje()->setChecked(true);
    form.EdPocMist()->setValue(3);
    form.EdDelkaStred()->setValue(4);
    form.EdDelkaUsek()->setValue(1);
}

// Wraps a single-value SELECT as an assignment to :Result, the form DejSQLStr reads back. The text
// is pasted between parentheses, so it must be one bare query with no closing semicolon.
QString Dotaz(TKSQLConnection& session, const QString& sql)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (") + sql + QStringLiteral(")"));
}

} // namespace

// ---- the rules, without a server

TEST(InstalaceVetve, BranchNamesAreCheckedAndMendedToPlainIdentifiers)
{
    // One name with the answers expected from the separate rules: leading digit, forbidden
    // characters, the mended form and the reserved name. The rules are independent, so a name may
    // fail one and pass the others.
    struct TPripad {
        const char* Nazev;
        bool Cislice;
        bool Nepovolene;
        const char* Opraveny;
        bool Rezervovany;
    };
    // Mending strips the diacritics and turns other forbidden characters into underscores, while a
    // hyphen stays: "Žluťoučký-kůň Ěř" gives "Zlutoucky-kun_Er". A leading digit is not mended, so
    // "1firma" comes back unchanged. The reserved name is matched whole and in any letter case,
    // which is why LUMRA_DEMO2 is free.
    const TPripad pripady[] = {
        {"Lumra_data", false, false, "Lumra_data", false},
        {"Moje data č", false, true, "Moje_data_c", false},
        {"Žluťoučký-kůň Ěř", false, true, "Zlutoucky-kun_Er", false},
        {"1firma", true, false, "1firma", false},
        {"firma;DROP", false, true, "firma_DROP", false},
        {"lumra_Demo", false, false, "lumra_Demo", true},
        {"LUMRA_DEMO", false, false, "LUMRA_DEMO", true},
        {"LUMRA_DEMO2", false, false, "LUMRA_DEMO2", false},
        {"a\"b", false, true, "a_b", false},
    };
    for (const TPripad& p : pripady) {
        const QString nazev = QString::fromUtf8(p.Nazev);
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(ZacinaCislici(nazev), p.Cislice);
        EXPECT_EQ(MaNepovoleneZnaky(nazev), p.Nepovolene);
        EXPECT_EQ(OpravNazevVetve(nazev), QString::fromUtf8(p.Opraveny));
        // Whatever mending returns must pass the character check, or the window would offer a
        // correction that it then refuses.
        EXPECT_FALSE(MaNepovoleneZnaky(OpravNazevVetve(nazev)));
        EXPECT_EQ(JeRezervovanyNazev(nazev), p.Rezervovany);
    }
}

TEST(InstalaceVetve, StoredServerSettingsAsTheFormShowsThem)
{
    // The stored value is the number followed by twelve zeros, and the form shows only what stands
    // before them: 5000000000000 gives 5. A value with another ending, or with nothing before the
    // zeros, gives an empty text instead of a wrong number.
    EXPECT_EQ(IdentifikacniCislo(QStringLiteral("5000000000000")), "5");
    EXPECT_EQ(IdentifikacniCislo(QStringLiteral("123000000000000")), "123");
    EXPECT_EQ(IdentifikacniCislo(QStringLiteral("000000000000")), "") << "no number before the zeros";
    EXPECT_EQ(IdentifikacniCislo(QStringLiteral("5000000000001")), "");
    EXPECT_EQ(IdentifikacniCislo(QString()), "");
    // The opposite direction: the entry is trimmed, read as a number and given twelve zeros. "007"
    // and " 7 " therefore store the same value.
    EXPECT_EQ(IdOffset(QStringLiteral(" 7 ")), "7000000000000");
    EXPECT_EQ(IdOffset(QStringLiteral("007")), "7000000000000");
    // Only a short run of digits above zero is accepted. Zero, a sign, an exponent and an inner
    // space all throw, and so does the seven-digit 1234567, although it is a plain positive
    // number.
    for (const char* spatne : {"", "0", "abc", "-3", "1234567", "1e3", "12 3"})
        EXPECT_THROW(IdOffset(QString::fromLatin1(spatne)), ExceptLumravia) << spatne;

    // Letter case is ignored, but the whole value must match: "PN" starts with a valid key and
    // still falls back to D, as do the empty and the unknown value.
    for (const auto& [ulozeny, klic] : std::vector<std::pair<QString, char>>{
             {"P", 'P'}, {"n", 'N'}, {"D", 'D'}, {"", 'D'}, {"X", 'D'}, {"PN", 'D'}})
        EXPECT_EQ(KlicZmenyObdobi(ulozeny), QLatin1Char(klic)) << ulozeny.toStdString();

    // A stored rule is shown as stored; none (or the server's 0) shows the proposal.
    for (const auto& [ulozena, delka, expirace] : std::vector<std::tuple<QString, int, int>>{
             {"", 6, 30}, {"4", 4, 4}, {"8", 8, 8}, {"0", 6, 30}, {"60", 6, 60}, {"400", 6, 30}, {"x", 6, 30}}) {
        // The same stored text goes through both rules because their ranges differ. 60 is no
        // acceptable minimum length and gives the proposed 6, yet it is a valid expiration and
        // stays 60; 400 is out of range for both and gives 6 and 30.
        EXPECT_EQ(ZobrazenaMinDelkaHesla(ulozena), delka) << ulozena.toStdString();
        EXPECT_EQ(ZobrazenaExpiraceHesla(ulozena), expirace) << ulozena.toStdString();
    }
}

TEST(InstalaceVetve, TheAdministratorsLoginsLeaveOutSystemLogins)
{
    // The result is in upper case, sorted and without duplicates, so "novak" and "NOVAK" become
    // one entry. "utrata" stays although "ut_test" is dropped: the underscore belongs to the
    // system prefix.
    EXPECT_EQ(NabizeneLoginy({QStringLiteral("novak"), QStringLiteral("Anonymous"), QStringLiteral("ut_test"),
                  QStringLiteral("_lumra_owner"), QStringLiteral("ADAM"), QStringLiteral("utrata"),
                  QStringLiteral("NOVAK")}),
        QStringList({"ADAM", "NOVAK", "UTRATA"}));
}

TEST(InstalaceVetve, TheStatementsOfTheMastersLists)
{
    // The statements are compared as whole texts, so a change in a filter or in the order shows up
    // here without a server. The order matters to the window, which preselects the first set of
    // the list.
    EXPECT_EQ(SqlSadPreferenci(), "SELECT KLIC_CISOB, NAZEV_CISOB FROM _LUMRA_MASTER.TCISOB WHERE KOD_SMCIS_CISOB = "
                                  "\"PREST\" AND KLIC_CISOB <> \"ST99\" ORDER BY KLIC_CISOB");
    EXPECT_EQ(SqlBankZeme(), "SELECT SWIFT_BANKY, NAZEV_BANKY FROM _LUMRA_MASTER.TBANKY WHERE ZEME_BANKY = :<Zeme "
                             "ORDER BY NAZEV_BANKY");
    // Only the column is folded to upper case, not the parameter, so the name has to be handed
    // over in upper case already.
    EXPECT_EQ(SqlExistenceVetve(), "SET :Result = EXISTS (SELECT OBJ_NAME FROM OBJTAB WHERE CATEGORY = "
                                   "Chr(CATEG_APPL) AND Upper(OBJ_NAME) = :<Jmeno)");
}

TEST(InstalaceVetve, TheFirstEntryTexts)
{
    // Spelled out in full here because a later test uses this same function for its expected
    // message; only this comparison pins the actual wording and line breaks.
    EXPECT_EQ(TextChybejicichPravInicializace(QStringLiteral("NOVAK")),
        "Jakožto uživatel NOVAK nemáte dostatečná práva pro založení nové datové větve.\r\n"
        "Je potřeba, abyste byl(a):\r\n"
        "Security_Admin - pro založení uživatele a přidělování práv\r\n"
        "Db_Admin - pro zápis Lumravianích properties do __PropTab\r\n"
        "Config_Admin - pro změnu nastavení SQL serveru (\"@SQLSERVER\" properties v __PropTab)");
    EXPECT_EQ(TextChybejicihoMastera(QStringLiteral("Firma"), QStringLiteral("/opt/m.apl")),
        "První vstup do databáze \"Firma\" - Lumravia provede inicializaci databáze.\r\n\r\n"
        "Nelze provést inicializaci databáze, soubor\r\n/opt/m.apl\r\nnebyl nalezen.\r\n\r\n"
        "Lumravia je pravděpodobně nainstalována pouze ve verzi \"Uživatelská stanice\".\r\n"
        "K inicializaci databáze je potřeba nainstalovat alespoň verzi \"Uživatelská\r\nstanice - administrátor\".");
}

// ---- the window over a server with the master

class UpgraSettings : public VetveServeruTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the session and the interaction used by this fixture
        // are inherited from it.
        VetveServeruTest::SetUp();
        NastavInstalacniAdresar(AdresarSVetvemi());
        // Messages a test does not script are answered with OK, so an expected refusal needs no
        // preparation. AnswerMessage is needed only where the answer decides what happens next.
        interaction->SetDefaultMessageAnswer(mrOk);
    }
    // Builds the window in a fixed order: connection, Loaded, then the mode. The window is
    // returned without being shown, so tests either ask isVisibleTo or call show() themselves. The
    // connection is passed as a bare pointer and must outlive the window; without one the
    // fixture's own session is used.
    std::unique_ptr<TFormUpgraSettings> Okno(int rezim, TKSQLConnection* spojeni = nullptr)
    {
        auto form = std::make_unique<TFormUpgraSettings>();
        form->SetConnection(spojeni ? spojeni : session.get());
        form->Loaded();
        form->SetRezim(rezim);
        return form;
    }
    // With no message yet the index is -1, and value() then returns an empty string, so a missing
    // message fails the comparison instead of reading outside the list.
    QString PosledniZprava() const { return Zpravy().value(Zpravy().size() - 1); }
};

TEST_F(UpgraSettings, TheServerSectionShowsTheStoredSettings)
{
    // The properties are written before the window is built because it reads them while opening. N
    // and 8 differ from the proposals D and 6, so they can only come from the server, while the
    // empty expiration must show the proposed 30.
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), QStringLiteral("42000000000000"));
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), QStringLiteral("N"));
    NastavVlastnost(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), QStringLiteral("8"));
    NastavVlastnost(QStringLiteral("@SQLSERVER"), QStringLiteral("PasswordExpiration"), QString());
    auto form = Okno(TFormUpgraSettings::RezimServer);
    EXPECT_EQ(form->windowTitle(), "Inicializace serveru");
    EXPECT_EQ(form->LblServer()->text(), " SQL server " + Db->ServerName());
    EXPECT_EQ(form->EdOffset()->text(), "42");
    EXPECT_EQ(form->KLoCoPeriod()->Hodnota(), "N");
    EXPECT_EQ(form->EdHesloMinDelka()->value(), 8);
    EXPECT_EQ(form->EdHesloExpir()->value(), 30);
    EXPECT_TRUE(form->ChBoxLumraDemo()->isChecked());
    EXPECT_FALSE(form->ChBDefaultComp()->isChecked());
    EXPECT_TRUE(form->BtnServer()->isEnabled());
    // The window itself is not shown, so isVisible() would be false for any panel. isVisibleTo
    // asks whether the panel would appear together with its window.
    EXPECT_FALSE(form->PnlVetev()->isVisibleTo(form.get()));

    // A bare 42 is not in the stored form, so a new window must leave the number empty and not
    // take 42 over as it stands.
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset"), QStringLiteral("42"));
    form = Okno(TFormUpgraSettings::RezimServer);
    EXPECT_EQ(form->EdOffset()->text(), "") << "no twelve zeros at the end";
}

TEST_F(UpgraSettings, AWrongIdentificationNumberWritesNothingAndLeavesTheWindowCancellable)
{
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), QStringLiteral("D"));
    auto form = Okno(TFormUpgraSettings::RezimServer);
    form->SetZrusitelny(false);
    // A valid change is made next to the wrong number. If the settings were written one by one
    // before the number was checked, P would replace the stored D that the last line expects.
    form->KLoCoPeriod()->SetHodnota(QStringLiteral("P"));
    form->EdOffset()->setText(QStringLiteral("12a"));
    form->BtnServer()->click();
    EXPECT_TRUE(PosledniZprava().startsWith("Identifikační číslo musí být kladné celé číslo")) << PosledniZprava().toStdString();
    // The window was set as not cancellable above; the refused attempt has to turn that back, or a
    // user without a valid number could not leave.
    EXPECT_TRUE(form->Zrusitelny());
    EXPECT_EQ(session->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), 0), "D");
}

TEST_F(UpgraSettings, ANonCancellableWindowClosesOnlyWithOk)
{
    auto form = Okno(TFormUpgraSettings::RezimServer);
    form->SetZrusitelny(false);
    form->show();
    // The close button has no effect while the window is not cancellable. Setting the modal result
    // to mrOk is the way out that stays open, and the second window shows that the same button
    // works by default.
    form->BtnZavrit()->click();
    EXPECT_TRUE(form->isVisible());
    form->SetModalResult(mrOk);
    EXPECT_FALSE(form->isVisible());
    form = Okno(TFormUpgraSettings::RezimServer);
    form->show();
    form->BtnZavrit()->click();
    EXPECT_FALSE(form->isVisible()) << "a cancellable window";
}

TEST_F(UpgraSettings, TheNewBranchSectionIsFilledFromTheMaster)
{
    auto form = Okno(TFormUpgraSettings::RezimVetev);
    EXPECT_EQ(form->windowTitle(), "Tvorba nové datové větve");
    EXPECT_TRUE(form->PnlVetev()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->PnlServer()->isVisibleTo(form.get()));
    // These values are the window's proposals for a new branch. Tests that fill the form leave the
    // group and the VAT statement kind alone, so "Celá firma" and Z are expected again after a
    // real installation.
    EXPECT_EQ(form->EdAppl()->text(), "Lumra_data");
    EXPECT_EQ(form->EdSkupina()->text(), "Celá firma");
    EXPECT_EQ(form->KLoCoZdrojSada()->Hodnoty(), QStringList({"ST01", "ST02"})) << "without ST99";
    EXPECT_EQ(form->KLoCoZdrojSada()->Hodnota(), "ST01");
    EXPECT_EQ(form->KLoCoVykazDPH()->Hodnota(), "Z");
    EXPECT_EQ(form->KLoCoMena()->Hodnota(), "CZK");
    EXPECT_EQ(form->KLoCoStat()->Hodnota(), "CZ");
    EXPECT_EQ(form->KLoCoBanka()->Hodnota(), "CNBACZPPXXX");
    EXPECT_EQ(form->KLoCoBanka()->currentText(), "Česká národní banka");
    EXPECT_EQ(form->KLoCoDatVyst()->Hodnota(), "K");
    EXPECT_EQ(form->EdPocMist()->value(), 2);
    EXPECT_TRUE(form->KComboUsers()->isEditable()) << "the superuser is a security administrator";
    EXPECT_EQ(form->KComboUsers()->currentText(), "");
    // findText gives -1 for an absent entry. The name is searched in upper case because the
    // offered logins are folded to it.
    EXPECT_LT(form->KComboUsers()->findText(QStringLiteral("ANONYMOUS")), 0);

    // Changing the country reloads the banks. They come ordered by bank name and not by code,
    // which is why TATRSKBXXXX stands before SUBASKBXXXX. A country with no banks in the master
    // empties the list, so no bank of the previous country can remain chosen.
    form->KLoCoStat()->SetHodnota(QStringLiteral("SK"));
    EXPECT_EQ(form->KLoCoBanka()->Hodnoty(), QStringList({"GIBASKBXXXX", "TATRSKBXXXX", "SUBASKBXXXX"}));
    form->KLoCoStat()->SetHodnota(QStringLiteral("DE"));
    EXPECT_EQ(form->KLoCoBanka()->count(), 0);
}

TEST_F(UpgraSettings, TheLoginWindowsNewBranchCommandOpensTheWindow)
{
    TStartOkna okna(nullptr, false);
    ASSERT_TRUE(okna.PripravVetve(*session, true));
    // The answer is queued before the command runs, because the trigger opens the window modally
    // and the scripted runner has to close it at once. The runner keeps the titles of the windows
    // it ran, which is what the test reads.
    runner->Odpovez(mrCancel);
    okna.FormVetvi()->ActNovaInstalace()->trigger();
    EXPECT_EQ(runner->Spustena(), QStringList({"Tvorba nové datové větve"}));
}

TEST_F(UpgraSettings, LeavingTheNameChecksIt)
{
    auto form = Okno(TFormUpgraSettings::RezimVetev);
    form->EdAppl()->setText(QStringLiteral("1firma"));
    // The handler is called directly, so the rule is tested without depending on focus; the next
    // test takes the real path through the Tab key.
    form->EdApplExit();
    EXPECT_EQ(PosledniZprava(), "Název datové větve nesmí začínat číslicí");
    EXPECT_EQ(form->EdAppl()->text(), "1firma") << "nothing is replaced";

    interaction->AnswerMessage(mrYes);
    form->EdAppl()->setText(QStringLiteral("Moje data č"));
    form->EdApplExit();
    EXPECT_EQ(PosledniZprava(), "Název datové větve obsahuje nepovolené znaky (mezery, diakritiku...)\r\n"
                                "Odstranit diakritiku a nahradit nepovolené znaky podtržítky?");
    EXPECT_EQ(form->EdAppl()->text(), "Moje_data_c");
    EXPECT_EQ(form->EdAppl()->selectedText(), "Moje_data_c");

    // Declining the correction keeps the name as typed. Nothing is lost by that, since the
    // creation checks the name again and refuses "Moje data".
    interaction->AnswerMessage(mrNo);
    form->EdAppl()->setText(QStringLiteral("Moje data"));
    form->EdApplExit();
    EXPECT_EQ(form->EdAppl()->text(), "Moje data");
}

// Leaving the name by Tab as a user does: the corrected name is left
// selected in the focused edit, to be mended or taken.
TEST_F(UpgraSettings, TheNameCorrectedAfterTabIsLeftSelected)
{
    auto form = Okno(TFormUpgraSettings::RezimVetev);
    form->show();
    form->activateWindow();
    // Focus events reach a widget only in an active window. Without this wait the Tab key could be
    // sent too early and the test would fail for reasons of timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->EdAppl()->setFocus();
    ASSERT_TRUE(form->EdAppl()->hasFocus());
    form->EdAppl()->setText(QStringLiteral("Nová firma"));
    interaction->AnswerMessage(mrYes);
    QTest::keyClick(form->EdAppl(), Qt::Key_Tab);
    // The correction may arrive only after the key event has returned, so the text is awaited and
    // not read at once.
    EXPECT_TRUE(test::WaitUntil([&] { return form->EdAppl()->text() == QStringLiteral("Nova_firma"); }))
        << form->EdAppl()->text().toStdString();
    // Lets pending events run first, so a focus change still waiting in the queue would show in
    // the two checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->EdAppl()->hasFocus());
    EXPECT_EQ(form->EdAppl()->selectedText(), QStringLiteral("Nova_firma"));
}

TEST_F(UpgraSettings, TheCreationRefusesNamesAndEmptyFields)
{
    auto form = Okno(TFormUpgraSettings::RezimVetev);
    // Counts the branches on the server. The count is taken before the attempts and again at the
    // end, so a branch founded by a refused attempt would be noticed even under an unexpected
    // name.
    const auto pocetVetvi = [this] {
        return session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM OBJTAB WHERE CATEGORY = "
                                                 "Chr(CATEG_APPL))"));
    };
    const int vetvi = pocetVetvi();
    struct TPripad {
        QString Nazev;
        QString Zprava;
    };
    // The cases are a reserved name in another letter case, an existing branch written in upper
    // case, a forbidden space, and 32 letters, one more than the limit of 31.
    const TPripad pripady[] = {
        {QStringLiteral("lumra_Demo"), QStringLiteral("Nepřípustný název datové větve - název LUMRA_DEMO\r\nje "
                                                      "rezervovaný pro demonstrační datovou větev.")},
        {Branch->Application().toUpper(), QStringLiteral("Datová větev s názvem \"%1\" již existuje!\r\nZadejte jiný "
                                                         "název datové větve")
                                              .arg(Branch->Application().toUpper())},
        {QStringLiteral("Moje data"), QStringLiteral("Název datové větve smí mít nejvýše 31 znaků: písmena bez "
                                                     "diakritiky, číslice, '_' a '-', a nesmí začínat číslicí.")},
        {QStringLiteral("x").repeated(32), QStringLiteral("Název datové větve smí mít nejvýše 31 znaků: písmena "
                                                          "bez diakritiky, číslice, '_' a '-', a nesmí začínat "
                                                          "číslicí.")},
    };
    for (const TPripad& p : pripady) {
        // The other fields are filled validly for each case, so the name alone can be the cause of
        // the refusal. The refused name is left selected, ready to be overwritten.
        VyplnVetev(*form, p.Nazev, QStringLiteral("NOVAK"));
        form->BtnAppl()->click();
        EXPECT_EQ(PosledniZprava(), p.Zprava);
        EXPECT_EQ(form->EdAppl()->selectedText(), p.Nazev);
    }
    // DIČ may stay empty, nothing else may: the first empty field is named.
    VyplnVetev(*form, QStringLiteral("Nova_vetev"), QStringLiteral("NOVAK"));
    form->EdPrijmeni()->clear();
    form->BtnAppl()->click();
    EXPECT_EQ(PosledniZprava(), "Všechny údaje musí být vyplněné!");
    VyplnVetev(*form, QStringLiteral("Nova_vetev"), QString());
    form->BtnAppl()->click();
    EXPECT_EQ(PosledniZprava(), "Všechny údaje musí být vyplněné!") << "the login";
    VyplnVetev(*form, QStringLiteral("Nova_vetev"), QStringLiteral("NOVAK"));
    // The question appears only after all checks have passed, so reaching it proves that the empty
    // DIČ was accepted. Answering No stops before anything is created, and the result stays 0
    // because the window has not finished.
    interaction->AnswerMessage(mrNo);
    form->BtnAppl()->click();
    EXPECT_EQ(PosledniZprava(), "Opravdu spustit instalaci se zadanými údaji?") << "an empty DIČ passes";
    EXPECT_EQ(pocetVetvi(), vetvi);
    EXPECT_EQ(form->result(), 0);
}

TEST_F(UpgraSettings, WithoutTheRightsNothingIsInitialisedOrInstalled)
{
    const QString heslo = QStringLiteral("Bez-prav-2026");
    const QString login = Branch->CreateUser(QStringLiteral("bezprav"), heslo);
    auto uzivatel = NovaRelace(login, heslo);
    ASSERT_TRUE(uzivatel->Connected());
    // The missing rights are reported before a window is opened, so the runner must have nothing
    // recorded.
    SpustInicializaciServeru(*uzivatel, nullptr);
    EXPECT_EQ(PosledniZprava(), TextChybejicichPravInicializace(login));
    EXPECT_TRUE(runner->Spustena().isEmpty());

    // With this connection the message comes while the window is being prepared. The window still
    // opens, but the user can found a branch only for their own login: the combo is fixed to it,
    // in upper case.
    auto form = Okno(TFormUpgraSettings::RezimVetev, uzivatel.get());
    EXPECT_EQ(PosledniZprava(), "Nejste Security_admin, proto nemůžete tvořit nvého uživatele!");
    EXPECT_FALSE(form->KComboUsers()->isEditable());
    EXPECT_EQ(form->KComboUsers()->currentText(), login.toUpper());

    // The server refuses the clean installation to anybody else.
    uzivatel->ChangeApplication(Branch->Application());
    try {
        // Calls the procedure directly, past the window and its checks, to show that the server
        // itself enforces the rule.
        uzivatel->ProvedSQL(QStringLiteral("CALL Upgra_Cisty_Install('A', 'B', :<Login, 'G', 'F', '1', '', 'd', "
                                           "'CNBACZPPXXX', '1', 'CZK', 'CZ', 'ST01')"),
            {SQLArgText(QStringLiteral("Login"), login)});
        // Reached only when the call goes through, which here means the refusal did not happen.
        ADD_FAILURE() << "refused";
    } catch (const std::exception& e) {
        EXPECT_TRUE(DejTextVyjimky(e).contains("Novou datovou větev smí založit jen správce zabezpečení"))
            << DejTextVyjimky(e).toStdString();
    }
}

TEST_F(UpgraSettings, EachFailedStepIsNamedAndLeavesNoBranch)
{
    TNovaVetev vetev;
    vetev.Nazev = test::UniqueName(QStringLiteral("nova"));
    vetev.Prijmeni = QStringLiteral("Nováková");
    vetev.Jmeno = QStringLiteral("Jitka");
    // The only wrong value at first. The import of the master does not depend on it, so the
    // failure comes in the next step, the installation procedure.
    vetev.Login = QStringLiteral("NEEXISTUJICI_LOGIN");
    // ZalozVetev is called without the window, so the form's checks do not run and a plain "x" is
    // enough to get as far as the steps tested here.
    vetev.Skupina = vetev.Firma = vetev.Ico = vetev.Domena = vetev.CisloUctu = QStringLiteral("x");
    vetev.Swift = QStringLiteral("CNBACZPPXXX");
    vetev.MenaUctu = QStringLiteral("CZK");
    vetev.Zeme = QStringLiteral("CZ");
    vetev.SadaZdrojova = QStringLiteral("ST01");
    // Runs the founding and returns the text of its error, or an empty string when it succeeds. It
    // captures by reference, so a later change to the record or the directory applies to the next
    // call.
    const auto chyba = [&] {
        try {
            ZalozVetev(*session, vetev);
        } catch (const ExceptLumravia& e) {
            return e.Message();
        }
        return QString();
    };
    // An empty directory has no master to import, so the very first step fails. The object must
    // live until the directory is switched back, as its destructor removes the folder.
    const QTemporaryDir prazdna;
    NastavInstalacniAdresar(prazdna.path());
    EXPECT_TRUE(chyba().startsWith("Import matriční datové větve _Lumra_Master se nezdařil!\r\n"));
    NastavInstalacniAdresar(AdresarSVetvemi());
    const QString procedura = chyba();
    EXPECT_TRUE(procedura.startsWith("V SQL proceduře UPGRA_CISTY_INSTALL nastala chyba!\r\n")) << procedura.toStdString();
    EXPECT_TRUE(procedura.contains("Přihlašovací jméno \"NEEXISTUJICI_LOGIN\" na serveru neexistuje."));
    EXPECT_FALSE(JeNazevVetveObsazeny(*session, vetev.Nazev)) << "the half-made branch was dropped";
    // Founding a branch moves the session into another application. After a failure it has to be
    // back outside any branch, or the next attempt would start from the wrong place.
    EXPECT_EQ(session->Application(), "") << "the session is back";

    vetev.Login = session->UserName();
    // With an existing login the procedure now passes, and the 300-character value makes the
    // following step, the writing of the properties, fail. By then the branch already exists, so
    // the check below proves it is dropped at this late stage too.
    vetev.PrvniAnal = QStringLiteral("1").repeated(300);
    const QString nastaveni = chyba();
    EXPECT_TRUE(nastaveni.startsWith("Nepodařilo se zapsat properties do TGLINF!\r\n")) << nastaveni.toStdString();
    EXPECT_FALSE(JeNazevVetveObsazeny(*session, vetev.Nazev));
}

// ---- an empty server, initialised and given a branch to log in to

class PrazdnyServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The context takes ownership of the runner, and the fixture keeps a bare pointer that is
        // valid only as long as the context lives.
        runner = &context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
        interaction = test::SkriptovanaInterakce(context);
        interaction->SetDefaultMessageAnswer(mrOk);
        NastavInstalacniAdresar(AdresarSVetvemi());
    }

    // Members are destroyed in reverse order, so the database declared first outlasts the context
    // with its runner and interaction.
    test::TTestDatabase db;
    TScopedAppContext context;
    TKModalRunner* runner = nullptr;
    TScriptedUserInteraction* interaction = nullptr;
};

TEST_F(PrazdnyServer, TheFirstEntryInitialisesTheServerAndMakesABranchToLogInto)
{
    const QString login = test::UniqueName(QStringLiteral("spravce")).toUpper();
    const QString heslo = QStringLiteral("Nove-heslo-2026");
    const QString vetev = QStringLiteral("Pokusna_firma");
    QStringList okna;
    // A window takes its answer once what it shows has run: the password's first.
    runner->PridejOdpoved({.Vysledek = mrOk});                         // the new login's password
    runner->PridejOdpoved({.Vysledek = mrOk, .CekatNaZavreni = true}); // the settings close themselves
    interaction->AnswerMessage(mrYes);                                 // start the installation
    // Called for both windows, one inside the other: the click on BtnAppl below opens the password
    // window while the settings window is still being handled. The titles are therefore recorded
    // with the settings first, although the first queued answer belongs to the password.
    runner->OnZobrazeno = [&](QDialog& okno) {
        okna << okno.windowTitle();
        if (auto* hesla = qobject_cast<TFormLoginHeslo*>(&okno)) {
            EXPECT_TRUE(hesla->StTextHlava()->text().startsWith("Heslo nového uživatele " + login));
            hesla->EdNewPwd1()->setText(heslo);
            hesla->EdNewPwd2()->setText(heslo);
            return;
        }
        auto* form = qobject_cast<TFormUpgraSettings*>(&okno);
        // A failed assertion leaves only this lambda, not the test; the checks after the
        // connection then report what was not done.
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->Zrusitelny());
        form->EdOffset()->setText(QStringLiteral("7"));
        // Without the demo branch there is nothing left to do in the server section, so the same
        // window switches to the branch mode. The assertion after the click guards this, because
        // the fields filled next belong to that mode.
        form->ChBoxLumraDemo()->setChecked(false);
        form->BtnServer()->click();
        ASSERT_EQ(form->Rezim(), TFormUpgraSettings::RezimVetev) << "without the demo branch it goes on";
        EXPECT_TRUE(form->PnlServer()->isVisible()) << "the server section stays";
        EXPECT_FALSE(form->BtnServer()->isEnabled());
        VyplnVetev(*form, vetev, login);
        form->BtnAppl()->click();
    };
    auto session = test::NoveSpojeni(db.ServerName());
    // The hook must be set before connecting, since it is called from within SetConnected when the
    // server turns out not to be initialised.
    session->OnLumraInitNeeded = [](TKSQLConnection* s) { SpustInicializaciServeru(*s, nullptr); };
    session->SetConnected(true);
    EXPECT_FALSE(session->Connected()) << "the first entry ends after the initialisation";
    EXPECT_EQ(okna, QStringList({"Inicializace serveru", "Zadání nového hesla"}));
    EXPECT_EQ(interaction->Requests().back().Text,
        QStringLiteral("Instalační program bude ukončen, vy můžete provést přihlášení\r\nna jméno %1 a pracovat s "
                       "datovou větví %2")
            .arg(login, vetev));

    // The same session connects again. The hook is still set, but the server no longer asks for
    // initialisation, so this time the connection stays open.
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected()) << "the server is initialised";
    // The 7 typed into the window is stored with its twelve zeros. The other three settings were
    // not touched, so D, 6 and 30 are the window's proposals written to a server that had none.
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("Id_Offset")), "7000000000000");
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod")), "D");
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen")), "6");
    EXPECT_EQ(session->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("PasswordExpiration")), "30");
    EXPECT_TRUE(session->ExistujeMaster());
    EXPECT_FALSE(session->MaAplikace(NazevDemoVetve));
    // The login is kept in upper case in this test while the table holds role names in lower case,
    // hence the Lower() around the parameter.
    EXPECT_TRUE(session->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM _lumra_sys.password_expiry "
                                                   "WHERE role_name = Lower(:<Login) AND expires > CURRENT_TIMESTAMP)"),
        false, {SQLArgText(QStringLiteral("Login"), login)}))
        << "the password expires by the server's policy";

    test::TPrihlaseni p;
    // Signs in as the new user with the password typed into the scripted window, so both the login
    // and its right to enter the branch are proved. The queries below then run inside that branch.
    ASSERT_TRUE(test::Prihlas(p, db.ServerName(), vetev, login, heslo));
    TKSQLConnection& s = *p.Session;
    EXPECT_EQ(Dotaz(s, QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT, TUZIVA WHERE ID_OBJCT = ID_UZIVA AND "
                                      "TOP_ADMIN_UZIVA")),
        "Nováková Jitka");
    // Three values are joined into one text because Dotaz reads a single value. The joins also
    // prove that the organisation is linked to the branch owner and not merely stored.
    EXPECT_EQ(Dotaz(s, QStringLiteral("SELECT ICO_ORGAN || \"/\" || NAZEV_OBJCT || \"/\" || DOMENA_SUBJC FROM TVLORG, "
                                      "TORGAN, TOBJCT, TSUBJC WHERE ID_ORGAN = ID_ORGAN_VLORG AND ID_OBJCT = ID_ORGAN "
                                      "AND ID_SUBJC = ID_ORGAN")),
        "27182819/Pokusná firma s.r.o./pokus.example");
    EXPECT_EQ(Dotaz(s, QStringLiteral("SELECT SWIFT_BANUC_SLBUC || \"/\" || CISLO_BANUC_SLBUC FROM TSLBUC, TVLORG "
                                      "WHERE ID_SLBUC = ID_DFLT_BANK_ACC_VLORG")),
        "CNBACZPPXXX/1234567899");
    // The setting holds the group's id as text, so it is converted before it is compared with the
    // key. A match shows that the stored id leads to a real group.
    EXPECT_EQ(Dotaz(s, QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = "
                                      "Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_DFLT_GROUP\"))")),
        "Celá firma");
    EXPECT_EQ(s.DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("PRVNI_ANAL")), "200");
    EXPECT_EQ(s.DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("ZP_URC_DAT_VYSTAV")), "U");
    EXPECT_EQ(s.DejPromennouStr(QStringLiteral("UCTO"), QStringLiteral("DOKL_VYK_DPH")), "Z");
    EXPECT_TRUE(s.DejPromennouBool(QStringLiteral("OBDO"), QStringLiteral("VYST_EQ_ZAUCT")));
    EXPECT_EQ(s.DejPromennouInt(QStringLiteral("LUMRAVIA"), QStringLiteral("POCET_MIST_MNOZ")), 3);
    EXPECT_EQ(s.DejPromennouInt(QStringLiteral("LUMRAVIA"), QStringLiteral("STRED_DELKA_ID")), 4);
    EXPECT_EQ(s.DejPromennouInt(QStringLiteral("LUMRAVIA"), QStringLiteral("USEK_DELKA_ID")), 1);
    bool autor = false;
    // The return value reports a failure of the call, and the answer itself comes back in the last
    // argument. Both must be checked, since false in that argument alone could mean either.
    ASSERT_FALSE(Get_membership(db.LoginSuperuser(), login, CATEG_USER, vetev + QStringLiteral(".Author"), CATEG_ROLE,
        autor));
    EXPECT_TRUE(autor) << "the administrator is the branch's author";
    EXPECT_EQ(s.DejSQLStr(QStringLiteral("SET :Result = (SELECT IDS_STRED FROM TSTRED WHERE IMPLICIT_STRED)")), "HL");
}
