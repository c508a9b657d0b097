// The station's settings in the settings store and the user's operating
// switches on the demonstration branch: each written, read back and in
// force at once; the questions that guard them and the store's refusals.
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/tools/NastaveniStanice.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TRegistry.h"
#include "visual/forms/KStavOken.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace {

// Drives a TNastaveniStanice through its menu actions and compares what the item shows, what the
// running program uses and what the registry or the server holds. A test calls Priprav first: it
// signs in, makes sure the product key exists, remembers the process-wide charset and fonts and
// builds the object. Answers are queued in dialog or interaction before the click that will ask
// for them, and the texts shown, questions included, gather in Zpravy. Hodnota then reads the
// registry on its own, past the object under test. TearDown puts the shared state back, because it
// outlives a single test.
const QString KlicProduktu = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");
const QString KlicSubstituce = QStringLiteral("\\SOFTWARE\\Zornetsoft\\Lumravia\\Substituce");
// Compared in full, as the whole message list or as one complete entry of it, so any change of
// wording in the program fails here.
const QString ChybaKlice = QStringLiteral("V registrech neexistuje klíč pro záznam údaje nebo jej nelze otevřít");

class NastaveniStaniceTest : public ProhlizeceTest {
protected:
    // Called from the test body instead of a SetUp, so that a test can choose the login. The login
    // comes first because the settings object is built on TDbZakl::Current().
    void Priprav(const QString& login = QStringLiteral("DEMOSPRAVCE"))
    {
        Prihlas(login);
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // The true creates the key when it is missing. The refusal tests depend on that: they
        // provoke the failure by deleting the key afterwards.
        ASSERT_TRUE(registry.OpenKey(KlicProduktu, true));
        // These values belong to the whole process, so they are read before a test can touch them.
        puvodniCharset = TKStavOken::Current().DfltCharset();
        puvodniPismo = TKStavOken::Current().DfltFontSize();
        napovedaFont = QToolTip::font();
        menuFont = QApplication::font("QMenu");
        // No tools object is passed here. The one test that needs both together builds its own
        // pair.
        nastaveni = std::make_unique<TNastaveniStanice>(TDbZakl::Current(), nullptr);
    }
    // The settings object goes first, while the database layer it was built on still exists; the
    // base class is torn down last for the same reason.
    void TearDown() override
    {
        nastaveni.reset();
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // Drops whatever the test stored, so that the next one starts without values and its
        // isValid() checks mean something.
        registry.DeleteKey(KlicProduktu);
        TKStavOken::Current().SetDfltCharset(puvodniCharset);
        TKStavOken::Current().SetDfltFontSize(puvodniPismo);
        QToolTip::setFont(napovedaFont);
        // The font is set for the QMenu class alone, just as it was read; without the class name
        // the whole application's font would change.
        QApplication::setFont(menuFont, "QMenu");
        // One test puts a TKHelp into the context; the removal stands here so that it happens even
        // when that test stops early.
        context.Context().Remove<TKHelp>();
        ProhlizeceTest::TearDown();
    }
    // Gives an invalid QVariant when the key or the value is missing, which keeps "never stored"
    // apart from a stored 0: a switch turned off reads as QVariant(0), an untouched one as
    // invalid. The key is opened for reading, so that looking does not create it.
    static QVariant Hodnota(const QString& klic, const QString& jmeno)
    {
        TRegistry registry(KEY_READ);
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registry.OpenKeyReadOnly(klic) || !registry.ValueExists(jmeno))
            return {};
        // Anything that is not a plain string is read as an integer, so the expected value has to
        // be a QVariant of the matching type.
        return registry.GetDataType(jmeno) == rdString ? QVariant(registry.ReadString(jmeno))
                                                       : QVariant(registry.ReadInteger(jmeno));
    }
    // Makes the next write fail: the settings object then finds no key to open.
    static void SmazKlicProduktu()
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.DeleteKey(KlicProduktu);
    }
    // Clicks the item as a user does: the check flips, then the handler runs.
    static void Klikni(QAction* polozka) { polozka->trigger(); }

    std::unique_ptr<TNastaveniStanice> nastaveni;
    int puvodniCharset = 0;
    int puvodniPismo = 0;
    QFont napovedaFont;
    QFont menuFont;
};

TEST_F(NastaveniStaniceTest, TheCharacterSetAsksOnlyForANewOneAndIsStored)
{
    Priprav();
    // Starts from a known 0 whatever the station had, so that the first click picks the value
    // already in force.
    TKStavOken::Current().SetDfltCharset(0);
    // The default in force: nothing, no question.
    Klikni(nastaveni->KXItemCfgCharsetDflt());
    EXPECT_TRUE(Zpravy().isEmpty());
    EXPECT_FALSE(Hodnota(KlicProduktu, QStringLiteral("DfltCharset")).isValid());
    // East European answered No: nothing changes.
    dialog->Odpovedi.push_back(mrNo);
    Klikni(nastaveni->KXItemCfgCharsetEastEurope());
    // The question itself counts as a message, so one entry means it was asked once and no error
    // followed the No.
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().constFirst().contains(QStringLiteral("Opravdu nastavit východoevropskou znakovou sadu?")));
    EXPECT_EQ(TKStavOken::Current().DfltCharset(), 0);
    // Yes: in force and stored; the popup shows it.
    dialog->Odpovedi.push_back(mrYes);
    Klikni(nastaveni->KXItemCfgCharsetEastEurope());
    EXPECT_EQ(TKStavOken::Current().DfltCharset(), 238);
    EXPECT_EQ(Hodnota(KlicProduktu, QStringLiteral("DfltCharset")), QVariant(238));
    nastaveni->KXSubMnCfgCharsetPopup();
    EXPECT_TRUE(nastaveni->KXItemCfgCharsetEastEurope()->isChecked());
    // Back to the default asks nothing; without the key the value still
    // changes in the program and the user is told.
    SmazKlicProduktu();
    // Both questions asked so far are still in the list; the comparison below is with the complete
    // list.
    VymazZpravy();
    Klikni(nastaveni->KXItemCfgCharsetDflt());
    EXPECT_EQ(TKStavOken::Current().DfltCharset(), 0);
    // Equality with a single entry proves two things at once: the error was shown and no question
    // came before it.
    EXPECT_EQ(Zpravy(), QStringList{ChybaKlice});
}

TEST_F(NastaveniStaniceTest, EnlargedFontsAskWhenSwitchedOnAndApplyAtOnce)
{
    Priprav();
    // Size 0 stands for the default, that is for the switch being off; the popup handler then
    // carries that state over to the item's check.
    TKStavOken::Current().SetDfltFontSize(0);
    nastaveni->SubMnKonfigTiskarnaPopup();
    ASSERT_FALSE(nastaveni->KXItemVelkePismo()->isChecked());
    dialog->Odpovedi.push_back(mrNo);
    Klikni(nastaveni->KXItemVelkePismo());
    // The click has already flipped the check before the handler asks, so after No the handler
    // must turn it back, or the item would show on while the fonts stay small.
    EXPECT_FALSE(nastaveni->KXItemVelkePismo()->isChecked());
    EXPECT_FALSE(Hodnota(KlicProduktu, QStringLiteral("VelkePismo")).isValid());

    dialog->Odpovedi.push_back(mrYes);
    Klikni(nastaveni->KXItemVelkePismo());
    EXPECT_TRUE(nastaveni->KXItemVelkePismo()->isChecked());
    EXPECT_EQ(Hodnota(KlicProduktu, QStringLiteral("VelkePismo")), QVariant(1));
    // The switch has three forms: 1 or 0 in the registry, 10 or 0 as the program's default size,
    // and 10 or 8 points in the fonts of menus and hints.
    EXPECT_EQ(TKStavOken::Current().DfltFontSize(), 10);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 10);
    EXPECT_EQ(QToolTip::font().pointSize(), 10);

    // Off asks nothing; the fonts go back to size 8.
    VymazZpravy();
    Klikni(nastaveni->KXItemVelkePismo());
    EXPECT_TRUE(Zpravy().isEmpty());
    // Switching off writes a 0 and does not delete the value; a deleted one would read as invalid.
    EXPECT_EQ(Hodnota(KlicProduktu, QStringLiteral("VelkePismo")), QVariant(0));
    EXPECT_EQ(TKStavOken::Current().DfltFontSize(), 0);
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), 8);
    EXPECT_EQ(QToolTip::font().pointSize(), 8);

    // Without the key the switch stays as it was.
    SmazKlicProduktu();
    // The user agrees, so it is the failed write and not the answer that keeps the switch off. The
    // character set behaves differently: there the new value holds in the program even when it
    // cannot be stored.
    dialog->Odpovedi.push_back(mrYes);
    Klikni(nastaveni->KXItemVelkePismo());
    EXPECT_FALSE(nastaveni->KXItemVelkePismo()->isChecked());
    EXPECT_TRUE(Zpravy().contains(ChybaKlice));
}

TEST_F(NastaveniStaniceTest, HelpThroughTheShellIsStoredAndGivenToTheHelp)
{
    Priprav();
    // The help enters the context after the settings object was built, so the click has to find it
    // there at that moment.
    TKHelp& napoveda = context.Context().Set(std::make_unique<TKHelp>());
    nastaveni->SubMnKonfigTiskarnaPopup();
    ASSERT_FALSE(nastaveni->KXItemHelpSpustitPresShell()->isChecked());
    Klikni(nastaveni->KXItemHelpSpustitPresShell());
    EXPECT_TRUE(napoveda.SpoustetShellem());
    EXPECT_EQ(Hodnota(KlicProduktu, QStringLiteral("HelpRunShell")), QVariant(1));
    // What the store holds is what the help reads at the next start.
    napoveda.SetSpoustetShellem(false);
    // The flag was cleared just before, so a true afterwards can come from the store alone.
    napoveda.NactiHelpRunShell();
    EXPECT_TRUE(napoveda.SpoustetShellem());
    Klikni(nastaveni->KXItemHelpSpustitPresShell());
    EXPECT_FALSE(napoveda.SpoustetShellem());
    EXPECT_EQ(Hodnota(KlicProduktu, QStringLiteral("HelpRunShell")), QVariant(0));
}

TEST_F(NastaveniStaniceTest, TheFormFillerPathGivesOneOfItsFourMessages)
{
    Priprav();
    // The percent sign is part of the value's name; this string never goes through arg().
    const QString hodnota = QStringLiteral("%QuovaFormFiller");
    const QString zadnaZmena = QStringLiteral("Žádná změna konfigurace se neprovede.");
    const QString vychozi = QStringLiteral("Cesta k Form Filleru byla nastavena na výchozí.");
    // An empty answer with nothing stored: the default, nothing deleted.
    interaction->AnswerInput(true, QString());
    nastaveni->KXItemTiskSubstFillerClick();
    // contains() on a string list needs a whole equal entry, not a part of one, so the message
    // must match to the last full stop.
    EXPECT_TRUE(Zpravy().contains(vychozi)) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(Hodnota(KlicSubstituce, hodnota).isValid());
    // A new path is written.
    VymazZpravy();
    interaction->AnswerInput(true, QStringLiteral("/opt/filler/quovafiller"));
    nastaveni->KXItemTiskSubstFillerClick();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Cesta k Form Filleru byla úspěšně změněna na: /opt/filler/quovafiller.")));
    // The full stop that ends the message is not part of the path: the stored value stops at
    // "quovafiller".
    EXPECT_EQ(Hodnota(KlicSubstituce, hodnota), QVariant(QStringLiteral("/opt/filler/quovafiller")));
    // The same path again, and a cancel, change nothing.
    for (bool prijato : {true, false}) {
        VymazZpravy();
        interaction->AnswerInput(prijato, QStringLiteral("/opt/filler/quovafiller"));
        // Relies on the path written in the step before. In the first pass the answer is accepted
        // but equals the stored path; in the second it is cancelled, and the text given with it
        // must not count.
        nastaveni->KXItemTiskSubstFillerClick();
        EXPECT_TRUE(Zpravy().contains(zadnaZmena)) << prijato;
    }
    // An empty answer deletes the stored path.
    VymazZpravy();
    interaction->AnswerInput(true, QString());
    nastaveni->KXItemTiskSubstFillerClick();
    EXPECT_TRUE(Zpravy().contains(vychozi)) << Zpravy().join(u'\n').toStdString();
    // The value itself is gone, not just emptied: an empty string left in the store would still be
    // valid.
    EXPECT_FALSE(Hodnota(KlicSubstituce, hodnota).isValid());
}

TEST_F(NastaveniStaniceTest, HardDeletionOfMailsAsksAndShowsWhatTheServerHolds)
{
    Priprav();
    TKUserLumra& user = TDbZakl::Current().UserLumra();
    // The popup handler brings the item in line with the user's state, which gives the clicks
    // below a known start.
    nastaveni->SubMnKonfigProvozniPopup();
    ASSERT_TRUE(nastaveni->TvrdeMazaniViditelne());
    ASSERT_FALSE(nastaveni->ItMenuKonfigTvrdeMazaniMailu()->isChecked());
    // No keeps it off.
    dialog->Odpovedi.push_back(mrNo);
    Klikni(nastaveni->ItMenuKonfigTvrdeMazaniMailu());
    EXPECT_FALSE(nastaveni->ItMenuKonfigTvrdeMazaniMailu()->isChecked());
    // The user object is asked as well as the item, because a check turned back would not show a
    // switch already made.
    EXPECT_FALSE(user.JeTvrdeMazaniMailu());
    // Yes switches it on at the server, with the warning.
    VymazZpravy();
    dialog->Odpovedi.push_back(mrYes);
    Klikni(nastaveni->ItMenuKonfigTvrdeMazaniMailu());
    EXPECT_TRUE(user.JeTvrdeMazaniMailu());
    EXPECT_TRUE(nastaveni->ItMenuKonfigTvrdeMazaniMailu()->isChecked());
    // The question is in the list before this text, hence the last entry; only its beginning is
    // compared.
    EXPECT_TRUE(Zpravy().constLast().startsWith(QStringLiteral("OK - mazání zásilek nyní bude \"natvrdo\".")));
    // Off asks nothing.
    VymazZpravy();
    Klikni(nastaveni->ItMenuKonfigTvrdeMazaniMailu());
    EXPECT_FALSE(user.JeTvrdeMazaniMailu());
    EXPECT_TRUE(Zpravy().isEmpty());

    // The system user of the global settings is not offered the switch.
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const QString system = glob.IdUserSystem;
    // Makes the signed-in user pass for the system user. The same settings object answers
    // differently at once, so the identity is compared at the call and not remembered from its
    // construction.
    glob.IdUserSystem = TKBaseUser::DejIdUzivatele(&user);
    EXPECT_FALSE(nastaveni->TvrdeMazaniViditelne());
    // The global settings are shared through TDbZakl::Current(), so the real identifier is put
    // back.
    glob.IdUserSystem = system;
}

TEST_F(NastaveniStaniceTest, AServerThatRefusesHardDeletionLeavesTheItemOff)
{
    Priprav(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_FALSE(nastaveni->TvrdeMazaniViditelne());
    dialog->Odpovedi.push_back(mrYes);
    // The item is triggered although the switch is not offered to this login, so even with a Yes
    // the outcome rests on the refusal.
    Klikni(nastaveni->ItMenuKonfigTvrdeMazaniMailu());
    EXPECT_FALSE(nastaveni->ItMenuKonfigTvrdeMazaniMailu()->isChecked());
    EXPECT_FALSE(TDbZakl::Current().UserLumra().JeTvrdeMazaniMailu());
}

TEST_F(NastaveniStaniceTest, TheLogWindowSwitchAndTheReloadOfOwnSettings)
{
    Priprav();
    TKUserLumra& user = TDbZakl::Current().UserLumra();
    // A known start: two clicks then have to lead from off to on and back.
    user.SetLogKliEnab(false);
    nastaveni->SubMnKonfigProvozniPopup();
    Klikni(nastaveni->ItMenuKonfigLogKlientEnabled());
    EXPECT_TRUE(user.LogKliEnab());
    Klikni(nastaveni->ItMenuKonfigLogKlientEnabled());
    EXPECT_FALSE(user.LogKliEnab());

    const QString id = TKBaseUser::DejIdUzivatele(&user);
    const QString podpis = user.Podpis();
    // Changes the row behind the program's back; the user object still holds the old signature, so
    // only the reload can bring the new one.
    Pg(QStringLiteral("UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA = 'S pozdravem A. K.' WHERE ID_UZIVA = %1").arg(id));
    Klikni(nastaveni->ItMenuKonfigNactiMojeNastaveni());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("OK - provedeno")});
    EXPECT_EQ(user.Podpis(), QStringLiteral("S pozdravem A. K."));
    // NULLIF stores an empty signature as NULL rather than as an empty text. Both arguments go to
    // one arg() call, so a "%2" inside the signature would not be replaced.
    Pg(QStringLiteral("UPDATE TUZIVA SET PODPIS_ZAS_TXT_UZIVA = NULLIF('%1', '') WHERE ID_UZIVA = %2").arg(podpis, id));
}

TEST_F(NastaveniStaniceTest, FieldTranslationIsDisabledOverAControlWithoutADictionaryField)
{
    Priprav();
    QLineEdit edit;
    edit.show();
    edit.setFocus();
    // Called directly, with a plain edit in focus and with no tools object behind the settings;
    // the action must end up disabled and keep its general caption.
    nastaveni->ActPrelozFieldUpdate();
    EXPECT_FALSE(nastaveni->ActPrelozField()->isEnabled());
    EXPECT_EQ(nastaveni->ActPrelozField()->text(), QStringLiteral("Editace překladu do cizích jazyků"));
}

TEST_F(NastaveniStaniceTest, TheToolsAndBothSettingsMenusJoinTheProgramsMenus)
{
    Priprav();
    TAppContext& c = context.Context();
    TNastrojePrvku& nastroje = c.Set(std::make_unique<TNastrojePrvku>(TDbZakl::Current()));
    // The settings keep company with the tools they are given, so the tools are created first and,
    // at the end, removed last.
    TNastaveniStanice& stanice = c.Set(std::make_unique<TNastaveniStanice>(TDbZakl::Current(), &nastroje));
    TGlobAkce& globAkce = TGlobAkce::Current();
    stanice.PripojKMenuProgramu(globAkce, nastroje);
    // Works with object names, which do not depend on the captions the user sees, and leaves
    // separators out.
    const auto jmena = [](const QMenu* menu) {
        QStringList seznam;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                seznam << a->objectName();
        return seznam;
    };
    // Read after the joining, so it holds the program's own items together with the added ones. A
    // count of 1 checks both that an action is there and that it was not added twice.
    const QStringList nastrojeMenu = jmena(globAkce.SubMnNastroje());
    for (const char* jmeno : {"ActKalkulator", "ActQueRefresh", "ActVlastnostiTabulky", "ActViewField",
                              "ActUserInfoObjView", "ActUserInfoObjViewAkter", "ActPrelozField", "ActCfgCiselnikTextu",
                              "ActRefrDotazyDatTrid"})
        EXPECT_EQ(nastrojeMenu.count(QLatin1String(jmeno)), 1) << jmeno;
    // The catalogue's own windows are not offered twice.
    EXPECT_EQ(nastrojeMenu.count(QStringLiteral("ActSqlProfiles")), 1);
    EXPECT_TRUE(jmena(globAkce.SubMnKonfigTiskarna()).contains(QStringLiteral("KXItemVelkePismo")));
    EXPECT_TRUE(jmena(globAkce.SubMnKonfigProvozni()).contains(QStringLiteral("ItMenuKonfigLogKlientEnabled")));
    EXPECT_TRUE(globAkce.SubMnKonfigProvozni()->menuAction()->isVisible());
    c.Remove<TNastaveniStanice>();
    c.Remove<TNastrojePrvku>();
}

} // namespace
