// The object activities of the viewers over the demonstration branch:
// their hints, the integrity check and size recount, the road of a mail's
// hand-over, the language change the server refuses without the edit
// right, the hidden signature and the slots of windows others build.
#include "app/viewers/base/TKActCinnostObjct.h"
#include "app/viewers/dialogs/KOknaObjektu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QScopeGuard>

#include <memory>
#include <utility>

namespace {

// Tests run under the DEMOSPRAVCE login and set their data up in three moves: NovyObjekt makes the
// object, Pg changes its row straight in the database, and Nacti loads the result for an activity.
// Answers to modal windows are queued in dialog and runner beforehand, and the outcome is read
// from the messages and from the database itself. A test that needs weaker rights changes the row
// first and then calls PrihlasJako.
class CinnostiObjektuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    void TearDown() override
    {
        // The window slots are reached through a shared Current(), so a slot that a test filled
        // would otherwise still be there for the next one.
        TOknaObjektu::Current() = TOknaObjektu();
        ProhlizeceTest::TearDown();
    }
    // The program's session again, as another demo user.
    void PrihlasJako(const QString& login)
    {
        // The main window goes before the session it was built over: first the form, then the
        // context's pointer to it, then the actions and the database base. Prihlas then builds
        // them anew. References taken from TDbZakl::Current() before this call belong to the old
        // login and have to be taken again.
        mainForm.reset();
        context.Context().SetMainWindow(nullptr);
        context.Context().Remove<TGlobAkce>();
        context.Context().Remove<TDbZakl>();
        Prihlas(login);
    }
    static std::unique_ptr<TKDatObjekt> Nacti(const QString& id)
    {
        auto objekt = std::make_unique<TKDatObjekt>();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. After a failed load the test goes on with an object that is not null but not
        // filled.
        EXPECT_TRUE(objekt->Stabilizuj(id));
        return objekt;
    }
    // A received mail in the logged-in user's mailbox.
    QString PrijatyMail(const QString& nazev)
    {
        const QString mail = NovyObjekt(QStringLiteral("OBKOEM"), nazev);
        // Two things make the mail a received one: it stops being a draft, and a link of role 4
        // ties it (side A) to the current user (side B). The user is read from the session, so the
        // helper has to run after the login it is meant for.
        Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false WHERE ID_EMAIL = %1").arg(mail));
        Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                          "TRIDA_B_VAZBY) VALUES (nextval('seq_id_objct'), 4, %1, %2, 'OBKOEM', 'OBSUOSUZ')")
               .arg(mail, TDbZakl::Current().UserLumra().IdUzivatele()));
        return mail;
    }
};

// Each activity in the table goes through four states: no object, an object of an ordinary class,
// one of the class OBSMTR, and no object again. Without an object the hint has to equal the
// caption, also after an object was set before.
TEST_F(CinnostiObjektuTest, HintsNameTheClassInItsCaseAndKeepTheSystemModelsCapitals)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma nápovědy"));
    // Taking the alphabetically first OBSMTR name gives an existing object without writing its
    // name into the test. The assertion below stops the test if the branch has none.
    const QString model = IdObjektu(QStringLiteral("OBSMTR"), Hodnota("SELECT min(NAZEV_OBJCT) FROM TOBJCT WHERE "
                                                                      "TRIDA_OBJCT = 'OBSMTR'"));
    ASSERT_FALSE(model.isEmpty());
    const auto organizace = Nacti(firma);
    const auto trida = Nacti(model);
    // Vytvor returns a bare new object which the loop puts into a unique_ptr. Pad is the number of
    // the grammatical case the hint's wording asks for, such as 4 for "Avizovat někomu".
    struct TPripad {
        std::function<TKActCinnostObjct*()> Vytvor;
        const char* Format;
        int Pad;
    };
    const TPripad pripady[] = {
        {[] { return new TKActCinnostHistorieObjct; }, "Otevřít dialog Historie %1 \"%2\"", 2},
        {[] { return new TKActCinnostCtrIntegrity; }, "Provést kontrolu integrity %1 \"%2\"", 2},
        {[] { return new TKActCinnostAvizovatObjct; }, "Avizovat někomu %1 \"%2\"", 4},
        {[] { return new TKActCinnostNastavJazyk; }, "Nastavení jazyka %1 \"%2\"", 3},
        {[] { return new TKActCinnostPodpisObjct; }, "Podpis %1 \"%2\"", 2},
        {[] { return new TKActCinnostSouvisiObjct; }, "Související objekty %1 \"%2\"", 2},
        {[] { return new TKActCinnostVlastnObjct; }, "Otevřít dialog Vlastnosti %1 \"%2\"", 2},
    };
    for (const TPripad& p : pripady) {
        std::unique_ptr<TKActCinnostObjct> cinnost(p.Vytvor());
        EXPECT_EQ(cinnost->Hint(), cinnost->Caption()) << p.Format;
        cinnost->SetAktObjekt(organizace.get());
        // The expected class name comes from the same DejNazevVPadu the model offers, so the test
        // checks which case is chosen and how the capitals are treated, not the declension itself.
        const QString pad = organizace->DatovaTrida()->DejNazevVPadu(p.Pad);
        EXPECT_EQ(cinnost->Hint(), QString::fromUtf8(p.Format).arg(pad.toLower(), QStringLiteral("Firma nápovědy")));
        cinnost->SetAktObjekt(trida.get());
        // Here the class name is compared without toLower. The two-argument arg fills both places
        // in one pass, so a percent sign in the object's name is not taken for another place.
        EXPECT_EQ(cinnost->Hint(), QString::fromUtf8(p.Format).arg(trida->DatovaTrida()->DejNazevVPadu(p.Pad), trida->Nazev()));
        cinnost->SetAktObjekt(nullptr);
        EXPECT_EQ(cinnost->Hint(), cinnost->Caption());
    }
    // This hint carries the object's name but no class name, so it does not fit the table's
    // two-place formats.
    TKActCinnostSpravceProcesu spravce;
    spravce.SetAktObjekt(organizace.get());
    EXPECT_EQ(spravce.Hint(), QStringLiteral("Otevřít Správce procesu pro \"Firma nápovědy\""));
}

TEST_F(CinnostiObjektuTest, TheIntegrityCheckAsksFirstUnlessCtrlChoseTheOperations)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma kontroly"));
    const auto objekt = Nacti(firma);
    TKActCinnostCtrIntegrity cinnost;
    cinnost.SetAktObjekt(objekt.get());
    const QString otazka = QStringLiteral("Opravdu provést kontrolu integrity objektu");
    const QString hotovo = QStringLiteral("Byla provedena integritní kontrola objektu");

    // No answer is queued for this call, so the question appears and the closing message does not.
    cinnost.Proved(false);
    EXPECT_EQ(dialog->Texty(), QStringList{otazka});
    VymazZpravy();
    dialog->Odpovedi.push_back(mrYes);
    // VymazZpravy emptied the list of texts as well. Without it the question of the first call
    // would still stand at its beginning and the exact comparison would fail.
    cinnost.Proved(false);
    EXPECT_EQ(dialog->Texty(), (QStringList{otazka, hotovo}));

    // With Ctrl: the operations dialog decides and no question follows.
    VymazZpravy();
    runner->PridejOdpoved({mrOk});
    cinnost.Proved(true);
    EXPECT_EQ(dialog->Texty(), QStringList{hotovo});
    VymazZpravy();
    runner->PridejOdpoved({mrCancel});
    cinnost.Proved(true);
    EXPECT_EQ(dialog->Texty(), QStringList());
    // OK with the boxes unchecked ends like a cancel: no operation is chosen, so neither the
    // question nor the closing message appears.
    TKModalniOdpoved nic{mrOk};
    nic.Zaskrtnuti = Qt::Unchecked;
    runner->PridejOdpoved(nic);
    cinnost.Proved(true);
    EXPECT_EQ(dialog->Texty(), QStringList());
}

TEST_F(CinnostiObjektuTest, TheSizeRecountStoresTheSizeOnlyForWhoMayWriteTheObject)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma velikosti"));
    // With the size emptied first, a number above zero read below can only have been stored by
    // this run.
    Pg(QStringLiteral("UPDATE TOBJCT SET SIZE_OBJCT = NULL WHERE ID_OBJCT = %1").arg(firma));
    const auto objekt = Nacti(firma);
    TKActCinnostCtrIntegrity cinnost;
    cinnost.SetAktObjekt(objekt.get());
    // Of the three operations just the middle one, the size recount, is switched on, which is why
    // the message about the size is the single text expected.
    cinnost.Spust(false, true, false);
    const QString velikost = Hodnota("SELECT SIZE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {firma.toLongLong()});
    ASSERT_GT(velikost.toInt(), 0) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Velikost objektu je %1 kB.").arg(velikost)});
    // A known value is planted so that the refused recount can be recognised: 7 has to be there
    // still at the end.
    Pg(QStringLiteral("UPDATE TOBJCT SET SIZE_OBJCT = 7 WHERE ID_OBJCT = %1").arg(firma));
    // Group and others keep reading only and the owner is taken away, so the next user can load
    // the object but has no way to write it. The rows change before the login, while the first
    // session is still in place.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R', ID_OWNUSR_OBJCT = NULL "
                      "WHERE ID_OBJCT = %1").arg(firma));
    PrihlasJako(QStringLiteral("DEMOOBCHODNIK"));
    TKActCinnostCtrIntegrity cizi;
    cizi.SetAktObjekt(Nacti(firma).get());
    cizi.Spust(false, true, false);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nemáte právo měnit objekt"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT SIZE_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {firma.toLongLong()}), QStringLiteral("7"));
}

TEST_F(CinnostiObjektuTest, TheLanguageIsStoredOnlyWithTheEditRightAndOnlyFromTheCodeList)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma jazyka"));
    // The code is taken from the code list itself, so the first store cannot fail on an unknown
    // language.
    const QString jazyk = Hodnota("SELECT min(LANG_LANGS) FROM TLANGS");
    ASSERT_FALSE(jazyk.isEmpty());
    const auto objekt = Nacti(firma);
    TKActCinnostNastavJazyk cinnost;
    cinnost.SetAktObjekt(objekt.get());
    cinnost.UlozJazyk(jazyk);
    EXPECT_EQ(Hodnota("SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {firma.toLongLong()}), jazyk);
    const struct {
        const char* Popis;
        QString Jazyk;
        bool Zapis;
        const char* Chyba;
    } pripady[] = {
        {"a code outside the list", QStringLiteral("QQQ"), true, "není v číselníku jazyků"},
        {"no edit right", QString(), false, "Nemáte právo měnit objekt"},
    };
    for (const auto& p : pripady) {
        // The group right separates the two refusals. With RW the rights let the change through
        // and the unknown code alone can stop it; with R the refusal has to be about the right.
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = '%1' WHERE ID_OBJCT = %2")
               .arg(p.Zapis ? QStringLiteral("RW") : QStringLiteral("R"), firma));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL WHERE ID_OBJCT = %1").arg(firma));
        // The new login comes after the rights were changed and is repeated for both cases, so
        // neither runs in a session that saw the earlier rights.
        PrihlasJako(QStringLiteral("DEMOOBCHODNIK"));
        TKActCinnostNastavJazyk jina;
        jina.SetAktObjekt(Nacti(firma).get());
        try {
            jina.UlozJazyk(p.Jazyk);
            // Reached only when UlozJazyk returns without throwing, which means the refusal did
            // not come.
            ADD_FAILURE() << p.Popis;
        } catch (std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(p.Chyba))) << p.Popis << ": " << e.what();
        }
        // Whichever refusal came, the row has to keep the language the first store put there.
        EXPECT_EQ(Hodnota("SELECT LANG_LANGS_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {firma.toLongLong()}), jazyk)
            << p.Popis;
    }
}

TEST_F(CinnostiObjektuTest, OnlyAReceivedMailOfTheMailClassGoesTheHandOverRoad)
{
    const QString prijaty = PrijatyMail(QStringLiteral("Přijatý mail"));
    const QString koncept = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Koncept mailu"));
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma avíza"));
    // This is a reference to the session's own settings, not a copy. The loop changes the flag for
    // the whole session, so its first value is kept and put back after the loop.
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    const bool puvodni = glob.AvizoPovoleno;
    const struct {
        const char* Popis;
        QString Id;
        bool AvizoPovoleno;
        bool Predani;
    } pripady[] = {
        {"a received mail", prijaty, false, true},
        {"mails advised like other objects", prijaty, true, false},
        {"a draft, which the server does not let hand over", koncept, false, false},
        {"not a mail", firma, false, false},
    };
    // The hand-over needs three things at once: the mail class, a mail that is not a draft, and
    // AvizoPovoleno switched off. The first row meets them all and each other row breaks one, so a
    // lost condition shows under its own description.
    for (const auto& p : pripady) {
        glob.AvizoPovoleno = p.AvizoPovoleno;
        TKActCinnostAvizovatObjct cinnost;
        cinnost.SetAktObjekt(Nacti(p.Id).get());
        EXPECT_EQ(cinnost.JePredaniEmailu(), p.Predani) << p.Popis << Zpravy().join(u'\n').toStdString();
    }
    glob.AvizoPovoleno = puvodni;
    // Saying no to the hand-over is an ordinary answer here, so none of the four cases may leave a
    // message.
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(CinnostiObjektuTest, CancellingTheHandOverShowsNothingAndEndsTheActivity)
{
    const QString mail = PrijatyMail(QStringLiteral("Mail k postoupení"));
    TKActCinnostAvizovatObjct cinnost;
    cinnost.SetAktObjekt(Nacti(mail).get());
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(cinnost.PredejEmail());
    // No answer left over proves that the dialog really opened and took the cancel, rather than
    // PredejEmail returning false before it.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The link PrijatyMail made has role 4 and is not counted, so zero means that the cancelled
    // dialog wrote no link of roles 5 or 171.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY IN (5, 171)",
                      {mail.toLongLong()}),
              QStringLiteral("0"));
}

TEST_F(CinnostiObjektuTest, TheSignatureStaysHiddenAndWindowsWithoutTheirSlotStayDisabled)
{
    const auto objekt = Nacti(NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma slotů")));
    TKActCinnostPodpisObjct podpis;
    podpis.SetAktObjekt(objekt.get());
    // Having an object does not bring the signature out: it stays hidden and disabled, and running
    // it directly reports false.
    EXPECT_FALSE(podpis.Visible());
    EXPECT_FALSE(podpis.Enabled());
    EXPECT_FALSE(podpis.ExecuteCinnost());

    // The viewers' registration fills the slot; the test empties it and
    // gives the registered window back, not a lambda over its locals.
    auto& slot = TOknaObjektu::Current().Historie;
    const auto registrovana = std::exchange(slot, nullptr);
    // The guard is declared before the lambda goes into the slot, so the registered window comes
    // back also when the test leaves early.
    const auto vrat = qScopeGuard([&] { slot = registrovana; });
    TKActCinnostHistorieObjct historie;
    historie.SetAktObjekt(objekt.get());
    EXPECT_FALSE(historie.Enabled());
    // The start value of -1 lies outside the two expected presets, so a window that was never
    // called cannot pass for preset 0.
    int predvolba = -1;
    slot = [&](QWidget*, const TKDatObjekt& o, int p, const TKAppVazbaAVI*) {
        EXPECT_EQ(o.Id(), objekt->Id());
        predvolba = p;
    };
    // The object is set again once the slot is filled, and the activity is expected to be enabled
    // after that.
    historie.SetAktObjekt(objekt.get());
    EXPECT_TRUE(historie.Enabled());
    // The flag turns into the window's preset: false opens it with 0, true with 2.
    for (const bool jenAviza : {false, true}) {
        historie.Zobraz(jenAviza);
        EXPECT_EQ(predvolba, jenAviza ? 2 : 0);
    }
}

} // namespace
