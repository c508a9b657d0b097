/*
 * Tests the window in which a user picks a data branch after logging in to the server. A test
 * usually prepares properties or branches in the database, has the window read them, selects a row
 * and triggers an action. It then checks the modal result, the session, the server's data and the
 * recorded messages. Answers to questions are queued before the action that asks them. Settings
 * must be stored before NactiNastaveni, and the result goes back to 0 before a window is used
 * again.
 */
#include "app/shell/start/FrmLoginAppl.h"
#include "app/shell/support/VetveServeru.h"
#include "kernel/Kernel.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/DateUtils.h"
#include "platform/TRegistry.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh window on the base fixture's session. Nothing runs it modally, so
// ModalResult tells what an action decided, and 0 means the window would stay open.
class LoginAppl : public VetveServeruTest {
protected:
    void SetUp() override
    {
        VetveServeruTest::SetUp();
        // Made after the base SetUp, which provides the session, and given the connection before
        // Loaded.
        form = std::make_unique<TFormLoginAppl>();
        form->SetConnection(session.get());
        form->Loaded();
    }
    void TearDown() override
    {
        // The window holds a plain pointer to the session, so it goes before the base fixture
        // cleans up.
        form.reset();
        VetveServeruTest::TearDown();
    }
    // Builds the list (service branches hidden) and selects the branch's row.
    void Vyber(const QString& vetev)
    {
        // A failed ASSERT or FAIL leaves just this helper, not the calling test, which goes on
        // without the wanted row selected.
        ASSERT_TRUE(form->NaplnSeznamVetvi(true));
        // Names are compared without regard to case, because the caller's spelling may differ from
        // the list's.
        for (int i = 0; i < form->Vetve().size(); ++i)
            if (form->Vetve().at(i).Nazev.compare(vetev, Qt::CaseInsensitive) == 0) {
                form->VyberRadek(i);
                return;
            }
        FAIL() << "no row " << vetev.toStdString();
    }
    // Writes the branch's data version directly through Admin. The window learns of it when the
    // list is built again, so call Vyber afterwards.
    void NastavVerziVetve(int verze)
    {
        test::Pg(Admin, QStringLiteral("UPDATE %1.tglinf SET hodnota_glinf = '%2' WHERE sekce_glinf = 'LUMRAVIA' AND "
                                       "promenna_glinf = 'LAST_UPGRA'")
                            .arg(Branch->Application())
                            .arg(verze));
    }
    // Counts the logged answers with the given code. Callers compare the count before and after,
    // so rows from earlier logins do no harm.
    int PocetOdpovedi(const QString& kod)
    {
        return session->DejSQLInt(
            QStringLiteral("SET :Result = (SELECT count(*) FROM %1.TOBJES WHERE ROUTINE_OBJES = "
                           "\"FrmLoginAppl.OdlozeneLogovani\" AND VALUE_OBJES = :<Kod AND SUBSYS_OBJES = \"DLG\")")
                .arg(Branch->Application()),
            -1, {SQLArgText(QStringLiteral("Kod"), kod)});
    }

    std::unique_ptr<TFormLoginAppl> form;
};

// The list names each branch, says its code and its kind in words under
// titled columns, and writes the operating date as Czech does.
TEST_F(LoginAppl, TheListNamesTheBranchesUnderTitledColumns)
{
    // The comment serves as the branch's name; when it is empty or just "-", the upper-cased code
    // is shown instead. Type "X" means a demo branch, an empty type a working one, and "?" one
    // that could not be read.
    const struct {
        const char* Kod;
        const char* Koment;
        const char* Typ;
        const char* Nazev;
        const char* Druh;
    } pripady[] = {
        {"lumra_demo", "Demonstrační firma Modrásek s.r.o.", "X", "Demonstrační firma Modrásek s.r.o.", "demonstrační"},
        {"firma", "", "", "FIRMA", "pracovní"},
        {"stara", "-", "?", "STARA", "nečitelná"},
    };
    for (const auto& p : pripady) {
        TKVetev vetev;
        vetev.Nazev = QString::fromUtf8(p.Kod);
        vetev.Koment = QString::fromUtf8(p.Koment);
        vetev.ApplType = QString::fromUtf8(p.Typ);
        EXPECT_EQ(NazevVetve(vetev), QString::fromUtf8(p.Nazev)) << p.Kod;
        EXPECT_EQ(DruhVetve(vetev), QString::fromUtf8(p.Druh)) << p.Kod;
    }
    Vyber(Branch->Application());
    EXPECT_FALSE(form->Grid()->horizontalHeader()->isHidden());
    QStringList titulky;
    for (int i = 0; i < form->Grid()->columnCount(); ++i)
        titulky << form->Grid()->horizontalHeaderItem(i)->text();
    EXPECT_EQ(titulky, (QStringList{QStringLiteral("Název"), QStringLiteral("Kód větve"), QStringLiteral("Druh")}));
    const int radek = form->Grid()->currentRow();
    EXPECT_EQ(form->Grid()->item(radek, 1)->text(), Branch->Application().toUpper());
    EXPECT_EQ(form->Grid()->item(radek, 0)->text(), NazevVetve(*form->AktualniVetev()));
    // Checks the shape and not the day, so the test holds on whatever date it runs; "po 5. ledna
    // 2026" would match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(po|út|st|čt|pá|so|ne) \\d{1,2}\\. [a-zěščřžýáíéůú]+ \\d{4}$"))
                    .match(form->findChild<TKSpecialDatePicker*>()->text())
                    .hasMatch())
        << form->findChild<TKSpecialDatePicker*>()->text().toStdString();
}

TEST_F(LoginAppl, PeriodAndDateFollowEnableChangePeriod)
{
    // The two periods adjoin without a gap: the first ended 35 days ago, the second began 34 days
    // ago and contains today. Dates relative to today keep that true whenever the test runs.
    const QDate dnes = ToQDate(Date());
    const QString vetev = VytvorVetev(QStringLiteral("rezim"), QString(), QString(), PozadovanaVerzeDat,
        {{1, QStringLiteral("Loni"), dnes.addDays(-400), dnes.addDays(-35)},
            {2, QStringLiteral("Letos"), dnes.addDays(-34), dnes.addDays(330)}});
    const struct {
        const char* Hodnota;
        bool Panel;
        bool Datum;
    } rezimy[] = {{"", true, true}, {"P", true, false}, {"N", false, true}};
    // An empty value allows both choices, "P" the period with a locked date, and "N" hides the
    // period panel and leaves the date enabled.
    for (const auto& r : rezimy) {
        SCOPED_TRACE(r.Hodnota);
        // The order matters: the property is stored, the window reads it, and the branch is then
        // selected under the new mode.
        NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), QLatin1String(r.Hodnota));
        form->NactiNastaveni();
        Vyber(vetev);
        // isHidden tells the panel's own state; isVisible would also depend on whether the window
        // itself is shown.
        EXPECT_EQ(form->PanelObdobi()->isHidden(), !r.Panel);
        EXPECT_EQ(form->DtPickDatum()->isEnabled(), r.Datum);
        // The default period is chosen in each mode, even in "N", where the panel is hidden.
        EXPECT_EQ(form->CoBoxObdobi()->Hodnota(), QStringLiteral("2")) << "the open period of today";
        if (!r.Panel)
            continue;
        EXPECT_EQ(ToQDate(form->DtPickDatum()->Date()), dnes);
        // A period that ended before today gives its end as the operating date.
        form->CoBoxObdobi()->SetHodnota(QStringLiteral("1"));
        // Called by hand in place of a user's choice; the date and its lower limit are expected to
        // follow the period.
        form->CoBoxObdobi()->OnChange(form->CoBoxObdobi());
        EXPECT_EQ(ToQDate(form->DtPickDatum()->Date()), dnes.addDays(-35));
        EXPECT_EQ(ToQDate(form->DtPickDatum()->MinDate()), dnes.addDays(-400));
    }
}

TEST_F(LoginAppl, ABranchWithoutAnOpenPeriodIsSaidSo)
{
    // The branch's sole period ended in 2020, so none is left to serve as the default.
    const QString vetev = VytvorVetev(QStringLiteral("uzavrena"), QString(), QString(), PozadovanaVerzeDat,
        {{1, QStringLiteral("Uzavřené"), QDate(2020, 1, 1), QDate(2020, 12, 31), true}});
    Vyber(vetev);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nepodařilo se určit výchozí účetní období!")));
    // The row stays selected after the message, with the period left empty and not filled with the
    // closed one.
    EXPECT_EQ(form->CoBoxObdobi()->Hodnota(), QString());
}

TEST_F(LoginAppl, ContinueSetsTheBranchTheDateAndThePeriod)
{
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), QString());
    form->NactiNastaveni();
    Vyber(Branch->Application());
    // Asks the server for the operating date, so the checks below see what reached the session and
    // not what the window shows.
    const QString den = QStringLiteral("SET :Result = Curr_Lumra_Date");

    // An empty operating date stops with a message, the window stays.
    form->DtPickDatum()->SetMinDate(0);
    form->DtPickDatum()->SetMaxDate(0);
    form->DtPickDatum()->SetDate(0);
    // Guards the preparation: if the picker had kept a date, the refusal below would prove
    // nothing.
    ASSERT_TRUE(form->DtPickDatum()->JeNeurceno());
    form->ActPokracovat()->trigger();
    EXPECT_EQ(form->ModalResult(), 0);
    EXPECT_EQ(Zpravy().value(Zpravy().size() - 1), QStringLiteral("Provozní datum nesmí být neurčené"));

    // Three days back, so that a date passed on from the window can be told from the server's
    // today.
    const TDateTime datum = Date() - 3;
    form->DtPickDatum()->SetDate(datum);
    form->ActPokracovat()->trigger();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(session->Application().toLower(), Branch->Application().toLower());
    EXPECT_EQ(ToQDate(session->DejSQLDateTime(den)), ToQDate(datum));
    // The session's current accounting period must be the one shown in the window.
    EXPECT_EQ(form->CoBoxObdobi()->Hodnota(), session->DejIdAktUcObd());

    // With "N" the operating date is the server's today.
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("EnableChangePeriod"), QStringLiteral("N"));
    // Clears the mrOk of the previous run, which would otherwise satisfy the check below by
    // itself.
    form->setResult(0);
    form->NactiNastaveni();
    // Sets the older date once more, to show that mode "N" ignores it when continuing.
    form->DtPickDatum()->SetDate(datum);
    form->ActPokracovat()->trigger();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(ToQDate(session->DejSQLDateTime(den)), ToQDate(Date()));
}

TEST_F(LoginAppl, RevisionIsAskedBeforeTheUpgradeAndTheAnswerIsLoggedLater)
{
    // A version below the required one, which makes UpgraNeeded true once the list is rebuilt.
    NastavVerziVetve(17000);
    // The "IT_" property named after the branch is what makes the window ask about the index
    // revision.
    NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("IT_") + Branch->Application(), QStringLiteral("true"));
    int revize = 0;
    form->OnRevizeIndexu = [&](TKSQLConnection&) { ++revize; };
    // Answer 1 to the upgrade question goes on into the branch and is kept as "NON"; answer 0 asks
    // for the upgrade, is kept as "AKT" and ends with SpustitAktualizaci.
    const struct {
        int Upgrade;
        const char* Kod;
        int Vysledek;
    } odpovedi[] = {{1, "NON", mrOk}, {0, "AKT", TFormLoginAppl::SpustitAktualizaci}};
    for (const auto& o : odpovedi) {
        SCOPED_TRACE(o.Kod);
        form->setResult(0);
        Vyber(Branch->Application());
        ASSERT_TRUE(form->AktualniVetev()->UpgraNeeded);
        // The runner's list grows through the whole test, so the dialogs of this round are those
        // after this position.
        const int spusteno = runner->Spustena().size();
        // Answers are used in the order of the questions: first the revision, declined here by 1,
        // then the upgrade.
        runner->PridejOdpoved({mrOk, 1});
        runner->PridejOdpoved({mrOk, o.Upgrade});
        form->ActPokracovat()->trigger();
        EXPECT_EQ(form->ModalResult(), o.Vysledek);
        EXPECT_EQ(runner->Spustena().mid(spusteno),
            (QStringList{QStringLiteral("Datová větev vyžaduje revizi indexů"),
                QStringLiteral("Datová větev není aktuální")}));
        // At this point the answer is just remembered; OdlozeneLogovani writes it to the branch
        // and forgets it, so a second call adds no row.
        EXPECT_EQ(OdlozenaOdpoved(), QLatin1String(o.Kod));
        const int predtim = PocetOdpovedi(QLatin1String(o.Kod));
        OdlozeneLogovani(*session);
        EXPECT_EQ(PocetOdpovedi(QLatin1String(o.Kod)), predtim + 1);
        EXPECT_EQ(OdlozenaOdpoved(), QString());
        OdlozeneLogovani(*session);
        EXPECT_EQ(PocetOdpovedi(QLatin1String(o.Kod)), predtim + 1) << "logged once";
    }
    EXPECT_EQ(revize, 0) << "the revision was declined";

    // Cancelling a question leaves the window open.
    form->setResult(0);
    // One answer is enough, because cancelling the first question stops the sequence before the
    // upgrade is asked about.
    runner->Odpovez(mrCancel);
    form->ActPokracovat()->trigger();
    EXPECT_EQ(form->ModalResult(), 0);
    // Puts the required version back for whatever uses the branch next.
    NastavVerziVetve(PozadovanaVerzeDat);
}

TEST_F(LoginAppl, AnonymousMayLookButNotGoOn)
{
    // Type "X" makes it a demo branch, which the removal action needs to be enabled.
    const QString demo =
        VytvorVetev(QStringLiteral("lumra_demo_anon"), QStringLiteral("X"), QString(), PozadovanaVerzeDat);
    Vyber(demo);
    EXPECT_TRUE(form->ActPokracovat()->isEnabled());
    EXPECT_TRUE(form->ActDemoDel()->isEnabled());
    EXPECT_EQ(form->ActDemoDel()->text(), QStringLiteral("Odstranit demovětev ") + demo);
    EXPECT_FALSE(form->ActReIndex()->isEnabled()) << "no revision window is wired";
    form->OnRevizeIndexu = [](TKSQLConnection&) {};
    // Setting the handler does not by itself change the actions, so their state has to be worked
    // out again.
    form->RefreshActions();
    EXPECT_TRUE(form->ActReIndex()->isEnabled());

    // Changes the name on the live session; selecting the row again makes the window judge the
    // rights anew.
    session->SetUserName(QStringLiteral("ANONYMOUS"));
    Vyber(demo);
    EXPECT_FALSE(form->ActPokracovat()->isEnabled());
    EXPECT_FALSE(form->BtnPokracovat()->isEnabled());
    EXPECT_FALSE(form->ActDemoReinst()->isEnabled());
    EXPECT_FALSE(form->ActDemoDel()->isEnabled());
    EXPECT_FALSE(form->ActVyhradniRezim()->isVisible());
    // Triggering a disabled QAction does nothing. The Return key in the grid is a second way to
    // continue and must be barred as well.
    form->ActPokracovat()->trigger();
    QTest::keyClick(form->Grid(), Qt::Key_Return);
    EXPECT_EQ(form->ModalResult(), 0);
}

TEST_F(LoginAppl, KeysAndButtonsGiveTheResults)
{
    // Escape goes back to the choice of server, and Return in the grid does the same as the
    // continue action.
    Vyber(Branch->Application());
    QTest::keyClick(form->Grid(), Qt::Key_Escape);
    EXPECT_EQ(form->ModalResult(), TFormLoginAppl::ZpetNaServer);
    form->setResult(0);
    QTest::keyClick(form->Grid(), Qt::Key_Return);
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(LoginAppl, ExclusiveModeMarkFollowsTheServer)
{
    Vyber(Branch->Application());
    // The action must be visible for the session's user, or triggering it below would test
    // nothing.
    ASSERT_TRUE(form->ActVyhradniRezim()->isVisible());
    EXPECT_FALSE(form->ActVyhradniRezim()->isChecked());
    form->ActVyhradniRezim()->trigger();
    EXPECT_TRUE(form->ActVyhradniRezim()->isChecked());
    // The server records the name of the computer that holds exclusive mode; a second trigger
    // releases it and leaves an empty name.
    EXPECT_EQ(DejVyhradniStanici(*session), DejJmenoPocitace());
    form->ActVyhradniRezim()->trigger();
    EXPECT_FALSE(form->ActVyhradniRezim()->isChecked());
    EXPECT_EQ(DejVyhradniStanici(*session), QString());
}

TEST_F(LoginAppl, NewBranchNeedsTheMasterFileAndOpensTheWindow)
{
    // Without an installation directory the master file cannot be found, so the action must stop
    // before it calls the handler.
    NastavInstalacniAdresar(QString());
    Vyber(Branch->Application());
    int okna = 0;
    // Counts its calls and returns true, as the increment makes the number positive.
    form->OnNovaVetev = [&](TKSQLConnection&) { return ++okna > 0; };
    form->RefreshActions();
    form->ActNovaInstalace()->trigger();
    EXPECT_EQ(okna, 0);
    EXPECT_TRUE(Zpravy().value(Zpravy().size() - 1).startsWith(QStringLiteral("Nenalezen soubor ")));
    NastavInstalacniAdresar(AdresarSVetvemi());
    // The same action works now without RefreshActions, so the file is looked for at the moment of
    // triggering.
    form->ActNovaInstalace()->trigger();
    EXPECT_EQ(okna, 1);
}

// Uses a second session of a user without rights. The demo action stays available to him, but it
// explains what is missing and offers the rights overview before asking for a branch name.
TEST_F(LoginAppl, WithoutRightsTheDemoActionsOfferTheRightsOverview)
{
    const QString heslo = QStringLiteral("Bez-prav-2026");
    auto uzivatel = NovaRelace(Branch->CreateUser(QStringLiteral("bezprav"), heslo), heslo);
    ASSERT_TRUE(uzivatel->Connected());
    // The window moves to the other session; Vyber then builds the list and the actions for that
    // user.
    form->SetConnection(uzivatel.get());
    QStringList prehledy;
    form->OnPrehledPrav = [&](const QString& vetev) { prehledy << vetev; };
    Vyber(Branch->Application());
    EXPECT_FALSE(form->ActVyhradniRezim()->isVisible());
    // Says yes to the offered overview, which is expected to open for LUMRA_DEMO and not for the
    // selected branch.
    interaction->AnswerMessage(mrYes);
    form->ActDemoInstNew()->trigger();
    EXPECT_TRUE(Zpravy().value(Zpravy().size() - 1).startsWith(
        QStringLiteral("Nemáte dostatečná práva pro instalaci LumraDema.")));
    EXPECT_EQ(prehledy, QStringList{QStringLiteral("LUMRA_DEMO")});
    EXPECT_EQ(interaction->PendingAnswers(), 0) << "no name was asked for";
    // The local session ends with this test while the window lives until TearDown, so it must not
    // be left pointing there.
    form->SetConnection(session.get());
}

TEST_F(LoginAppl, LayoutResetAsksFirst)
{
    Vyber(Branch->Application());
    interaction->AnswerMessage(mrNo);
    form->ActResetOken()->trigger();
    // Counted after the refused attempt, so the two further requests are the question and the
    // closing message of the second one. A reset carried out without asking would give a different
    // number.
    const size_t zprav = interaction->Requests().size();
    interaction->AnswerMessage(mrYes);
    form->ActResetOken()->trigger();
    ASSERT_EQ(interaction->Requests().size(), zprav + 2);
    EXPECT_EQ(interaction->Requests().back().Text,
        QStringLiteral("Všechna okna datové větve %1 byla uvedena do výchozího stavu.").arg(form->AktualniVetev()->Nazev));
}

// A database of its own: dropping a branch waits for the database's other
// clients, and the other tests leave logins behind.
class LoginApplDemo : public LoginAppl {};

// "*" installs the numbered demo branches from the highest down, goes on
// after one that fails and never replaces a branch that is no demo.
TEST_F(LoginApplDemo, NumberedDemoBranchesReplaceOnlyDemoBranches)
{
    NastavInstalacniAdresar(AdresarSVetvemi());
    test::PrepareDemoLogins(Admin, test::DemoPassword);
    // Creates a branch with a demo number but without a demo type, which is the one that must
    // survive.
    test::Pg(Admin, QStringLiteral("SELECT _lumra_sys.create_application('lumra_demo_02', NULL)"));
    // The bare minimum for the window to list the branch: an empty settings table that the session
    // may read. With no type stored, the branch counts as a working one.
    test::PgPrikazy(Admin, QStringLiteral("CREATE TABLE lumra_demo_02.tglinf (sekce_glinf varchar(31), promenna_glinf "
                                          "varchar(63), hodnota_glinf varchar(254)); GRANT USAGE ON SCHEMA "
                                          "lumra_demo_02 TO everybody; GRANT SELECT ON lumra_demo_02.tglinf TO everybody"));
    // Remembered because the installation must leave the server's minimum password length as it
    // found it.
    const QString minDelka = session->GetPropertyValueEx(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0);
    Vyber(Branch->Application());

    // The first input asks for numbered branches, the second for two of them. Number 02 is tried
    // first and refused, then 01 is installed.
    interaction->AnswerInput(true, QStringLiteral("*"));
    interaction->AnswerInput(true, QStringLiteral("2"));
    form->ActDemoInstNew()->trigger();
    const QStringList zpravy = Zpravy();
    EXPECT_TRUE(zpravy.contains(QStringLiteral("Nepodařilo se naimportovat demonstrační datovou větev LUMRA_DEMO_02\r\n"
                                               "Větev LUMRA_DEMO_02 není demonstrační, nebude nahrazena.")))
        << zpravy.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(session->GetPropertyValueEx(QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0), minDelka);
    QStringList druhy;
    // Reads the list without calling Vyber, so the action itself must have rebuilt it after
    // installing.
    for (const TKVetev& v : form->Vetve())
        if (v.Nazev.startsWith(QStringLiteral("lumra_demo_0")))
            druhy << v.Nazev + QLatin1Char(':') + v.ApplType;
    // Sorted, because the order of the list is not what is tested here.
    druhy.sort();
    EXPECT_EQ(druhy, (QStringList{QStringLiteral("lumra_demo_01:X"), QStringLiteral("lumra_demo_02:")}));

    // The demo branch goes again, in the server's maintenance window (which
    // waits for the other clients of the database).
    ASSERT_FALSE(cd_Logout(Admin));
    Vyber(QStringLiteral("lumra_demo_01"));
    interaction->AnswerMessage(mrYes);
    form->ActDemoDel()->trigger();
    // Gives the fixture its superuser connection back once the maintenance window is over.
    Admin = Db->LoginSuperuser();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Demonstrační datová větev lumra_demo_01 byla odstraněna")))
        << Zpravy().join(QLatin1Char('\n')).toStdString();
    // Removing 01 must not touch its neighbour 02.
    EXPECT_FALSE(ExistujeVetev(*session, QStringLiteral("LUMRA_DEMO_01")));
    EXPECT_TRUE(ExistujeVetev(*session, QStringLiteral("LUMRA_DEMO_02")));
}

} // namespace
