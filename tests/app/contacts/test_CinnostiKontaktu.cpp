// The contact viewer's activities over the demonstration branch: merging
// two contacts (the dialog's choice of the target, the question by the
// gender of the merged kind, the server moving the relations and refusing
// a user without rights), changing a contact's kind, the IČO of a new
// organisation, and making a user of a person whose new login signs in only
// once its password is set.
#include "app/contacts/CinnostiKontaktu.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FrmDialogCreateUser.h"
#include "app/contacts/FrmDialogICO.h"
#include "app/contacts/FrmDialogTituly.h"
#include "app/contacts/FrmPravaUziv.h"
#include "app/contacts/FrmSloucitObjekty.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/shell/catalogue/FramKurzMeny.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/TestServer.h"
#include "common/WaitUntil.h"
#include "kernel/KernelSession.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUuid>

namespace {

class CinnostiKontaktuTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujKontakty();
        PrihlasSeSluzbami(QStringLiteral("DEMOSPRAVCE"));
    }
    // The program's object services go with the session they work for.
    void PrihlasSeSluzbami(const QString& login, const QString& heslo = test::DemoPassword)
    {
        context.Context().Remove<TSluzbyObjektu>();
        Prihlas(login, heslo);
        context.Context().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    }
    void TearDown() override
    {
        ZavriProhlizece();
        context.Context().Remove<TSluzbyObjektu>();
        for (const QString& id : vytvorene)
            Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
        Odhlas();
        // A closed session's server process still drops its temporary
        // tables, owned by the login, a moment after the client has gone.
        for (const QString& role : role) {
            EXPECT_TRUE(test::WaitUntil([&] {
                return Hodnota("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {role}) == u"0";
            }));
            Pg(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        }
        ProhlizeceTest::TearDown();
    }
    QString Kontakt(const char* kodTridy, const QString& nazev)
    {
        const QString id = NovyObjekt(QLatin1String(kodTridy), nazev);
        vytvorene << id;
        return id;
    }
    static TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        objekt.Stabilizuj(id);
        return objekt;
    }
    static QString Trida(const QString& id)
    {
        return Hodnota("SELECT coalesce(max(TRIDA_OBJCT), '') FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    }
    // "role A B" of the relations of the object, sorted.
    static QString Vazby(const QString& id)
    {
        return Hodnota("SELECT coalesce(string_agg(ID_ROLES_VAZBY || ' ' || ID_A_VAZBY || ' ' || ID_B_VAZBY, ', ' "
                       "ORDER BY ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY), '') FROM TVAZBY "
                       "WHERE $1 IN (ID_A_VAZBY, ID_B_VAZBY)",
                       {id.toLongLong()});
    }
    // The target typed into the merge dialog and the wait of its timer run.
    static void ZvolCil(TFormSloucitObjekty& dialog, const QString& id)
    {
        dialog.EdObjCil()->SetIdObjektu(id);
        dialog.CasovacVyprsel();
    }
    TFmView* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return Prohlizec(id);
    }

    QStringList vytvorene;
    QStringList role;
};

// The question names both sides and words the merged side by its gender.
TEST_F(CinnostiKontaktuTest, TheMergeQuestionFollowsTheGenderOfTheMergedKind)
{
    TKActCinnostSloucitKont::TPopisKontaktu firma{QStringLiteral("Organizace"), QStringLiteral("Lom a.s."),
                                                  QStringLiteral("Skalní 4"), QStringLiteral("Beroun"), false,
                                                  QString(), QString(), QStringLiteral("12345678"), QString()};
    TKActCinnostSloucitKont::TPopisKontaktu osoba{QStringLiteral("Osoba"), QStringLiteral("Kámen Petr"), QString(),
                                                  QStringLiteral("Beroun"), true, QStringLiteral("800101/1234"),
                                                  QString(), QString(), QString()};
    EXPECT_EQ(TKActCinnostSloucitKont::TextDotazu(firma, 1, QStringLiteral("Organizací"), osoba),
              QStringLiteral("Organizace Lom a.s.,\r\nSkalní 4, Beroun,\r\nIČO: 12345678, DIČ: <neurčeno>\r\n\r\n"
                             "bude smazána a všechna její data budou spojena s organizací\r\n\r\n"
                             "Kámen Petr,\r\nBeroun,\r\nRČ: 800101/1234, dat. nar.: <neurčeno>"));
    const struct {
        int Rod;
        const char* Slova;
    } rody[] = {{0, "bude smazán a všechna jeho data"}, {1, "bude smazána a všechna její data"},
                {2, "bude smazáno a všechna jeho data"}};
    for (const auto& r : rody)
        EXPECT_TRUE(TKActCinnostSloucitKont::TextDotazu(osoba, r.Rod, QStringLiteral("x"), firma)
                        .contains(QString::fromUtf8(r.Slova)))
            << r.Rod;
    EXPECT_EQ(KDotazyKontaktu::SqlSlouceni(QStringLiteral("5"), QStringLiteral("7")),
              QStringLiteral("Call Subjc_sloucit(5, 7)"));
}

// The target follows the edit: merging is possible only with two different
// contacts, and the swap exchanges the sides.
TEST_F(CinnostiKontaktuTest, TheMergeDialogOffersMergingOnlyForTwoDifferentContactsAndSwapsThem)
{
    const QString a = Kontakt("OBSUOR", QStringLiteral("Sloučená Alfa s.r.o."));
    const QString b = Kontakt("OBSUOR", QStringLiteral("Cílová Beta s.r.o."));
    const QString osoba = Kontakt("OBSUOS", QStringLiteral("Vazební Jan"));
    Vazba(141, osoba, a);
    TFormSloucitObjekty dialog(nullptr, Session());
    const TKDatObjekt likvidovany = Objekt(a);
    dialog.SetAktObj(&likvidovany);
    EXPECT_EQ(dialog.PocetLikvidovany()->text(), QStringLiteral("Počet propojení celkem: 1"));
    EXPECT_FALSE(dialog.BtnSloucit()->isEnabled());

    ZvolCil(dialog, a);
    EXPECT_FALSE(dialog.BtnSloucit()->isEnabled()) << "the merged contact itself is no target";
    ZvolCil(dialog, b);
    ASSERT_NE(dialog.DejCil(), nullptr);
    EXPECT_TRUE(dialog.BtnSloucit()->isEnabled());
    EXPECT_TRUE(dialog.BtnOtocit()->isEnabled());
    EXPECT_EQ(dialog.PocetCilovy()->text(), QStringLiteral("Počet propojení celkem: 0"));
    EXPECT_TRUE(dialog.windowTitle().contains(QStringLiteral(" s jinou ")));

    dialog.OtocitStrany();
    EXPECT_EQ(dialog.Likvidovany().Id(), b);
    ASSERT_NE(dialog.DejCil(), nullptr);
    EXPECT_EQ(dialog.DejCil()->Id(), a);
    EXPECT_EQ(dialog.PocetCilovy()->text(), QStringLiteral("Počet propojení celkem: 1"));

    dialog.EdObjCil()->clear();
    dialog.CasovacVyprsel();
    EXPECT_EQ(dialog.DejCil(), nullptr);
    EXPECT_FALSE(dialog.BtnSloucit()->isEnabled());
    EXPECT_FALSE(dialog.BtnOtocit()->isEnabled());
    // A person's target is a person.
    const TKDatObjekt clovek = Objekt(osoba);
    dialog.SetAktObj(&clovek);
    EXPECT_EQ(dialog.EdObjCil()->KodTridy(), QStringLiteral("OBSUOS"));
}

// The merged firm's relations pass to the target (one both had is kept
// once, the one between them goes), the firm is deleted and its viewer closes.
TEST_F(CinnostiKontaktuTest, MergingMovesTheRelationsDeletesTheMergedContactAndClosesItsViewer)
{
    const QString a = Kontakt("OBSUOR", QStringLiteral("Mizící Gama a.s."));
    const QString b = Kontakt("OBSUOR", QStringLiteral("Trvalá Delta a.s."));
    const QString jan = Kontakt("OBSUOS", QStringLiteral("Zaměstnaný Jan"));
    const QString eva = Kontakt("OBSUOS", QStringLiteral("Zaměstnaná Eva"));
    Vazba(141, jan, a);
    Vazba(141, eva, a);
    Vazba(141, eva, b);
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'gama@mizici.example')")
           .arg(a));
    ASSERT_NE(Otevri(a), nullptr);

    TKActCinnostSloucitKont cinnost;
    const TKDatObjekt zdroj = Objekt(a);
    cinnost.SetAktObjekt(&zdroj);
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* slouceni = dynamic_cast<TFormSloucitObjekty*>(&okno))
            ZvolCil(*slouceni, b);
    };
    runner->Odpovez(mrOk);
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    runner->OnZobrazeno = nullptr;

    EXPECT_EQ(Trida(a), QString()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJDE WHERE ID_OBJCT_OBJDE = $1", {a.toLongLong()}), "1");
    EXPECT_EQ(Vazby(b), QStringLiteral("141 %1 %3, 141 %2 %3").arg(qMin(jan, eva), qMax(jan, eva), b));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TELADR WHERE ID_SUBJC_ELADR = $1", {b.toLongLong()}), "1");
    QApplication::processEvents();
    EXPECT_EQ(Prohlizec(a), nullptr) << "the merged contact's viewer closes";
}

// The server decides: a user who may not delete the merged contact is
// refused and nothing changes; a relation that cannot lead to the target's
// class refuses the whole merge.
TEST_F(CinnostiKontaktuTest, TheServerRefusesAMergeWithoutRightsOrWithARelationThatDoesNotFit)
{
    const QString a = Kontakt("OBSUOR", QStringLiteral("Chráněná Epsilon a.s."));
    const QString b = Kontakt("OBSUOR", QStringLiteral("Chráněná Zeta a.s."));
    const QString osoba = Kontakt("OBSUOS", QStringLiteral("Neslučitelný Karel"));
    Vazba(141, osoba, a);
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (%1, %2)")
           .arg(a, b));
    const QString jinaOsoba = Kontakt("OBSUOS", QStringLiteral("Jiný Karel"));
    PrihlasSeSluzbami(QStringLiteral("DEMOOBCHODNIK"));
    EXPECT_ANY_THROW(Session().ProvedSQL(KDotazyKontaktu::SqlSlouceni(a, b)));
    EXPECT_EQ(Trida(a), QStringLiteral("OBSUOR"));

    PrihlasSeSluzbami(QStringLiteral("DEMOSPRAVCE"));
    // The firm's employee relation cannot lead to a person.
    EXPECT_ANY_THROW(Session().ProvedSQL(KDotazyKontaktu::SqlSlouceni(a, jinaOsoba)));
    EXPECT_EQ(Trida(a), QStringLiteral("OBSUOR"));
    EXPECT_EQ(Vazby(a), QStringLiteral("141 %1 %2").arg(osoba, a));
}

// A person becomes an organisation (its viewers close); an employee's
// relation keeps a person a person, with the message.
TEST_F(CinnostiKontaktuTest, AChangeOfKindIsDoneWhenTheRelationsFitAndRefusedOtherwise)
{
    const QString podnikatel = Kontakt("OBSUOS", QStringLiteral("Podnikavý Ota"));
    const QString zamestnanec = Kontakt("OBSUOS", QStringLiteral("Věrný Pavel"));
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Zaměstnavatel Eta a.s."));
    Vazba(141, zamestnanec, firma);
    EXPECT_EQ(KDotazyKontaktu::SqlZmenyDruhu(QStringLiteral("5"), QStringLiteral("OBSUOJ"), QString()),
              QStringLiteral("SET :Result = Zmena_tridy_objektu(5, \"OBSUOJ\", Null)"));

    TKActCinnostZmenaDruhuSU cinnost;
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBSUOS"), false));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBSUOSUZ"), false));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBSUOJ"), false));

    TKDatObjekt osoba = Objekt(podnikatel);
    cinnost.SetAktObjekt(&osoba);
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Trida(podnikatel), QStringLiteral("OBSUOR"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TORGAN WHERE ID_ORGAN = $1", {podnikatel.toLongLong()}), "1");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOSOBY WHERE ID_OSOBY = $1", {podnikatel.toLongLong()}), "0");
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Druh objektu byl změněn.")));

    VymazZpravy();
    TKDatObjekt druhy = Objekt(zamestnanec);
    cinnost.SetAktObjekt(&druhy);
    dialog->Odpovedi = {mrYes};
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_EQ(Trida(zamestnanec), QStringLiteral("OBSUOS"));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Druh kontaktu NEBYL změněn.")));
    EXPECT_EQ(Vazby(zamestnanec), QStringLiteral("141 %1 %2").arg(zamestnanec, firma));
}

// Only digits, at most 17 typed; more than the 12 an organisation keeps,
// or a number another organisation has, keeps the dialog open with the
// message.
TEST_F(CinnostiKontaktuTest, TheIcoDialogTakesSeventeenDigitsAndANumberNoOrganisationHas)
{
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Obsazená Theta a.s."));
    Pg(QStringLiteral("UPDATE TORGAN SET ICO_ORGAN = '99887766' WHERE ID_ORGAN = %1").arg(firma));
    EXPECT_EQ(KDotazyKontaktu::SqlIcoOrganizace(QStringLiteral("1\"2")),
              QStringLiteral("select count(*) into :Result from TORGAN where ICO_ORGAN=\"1\"\"2\""));

    TFormDialogICO dialog(nullptr, Session());
    dialog.SetJmenoOsoby(QStringLiteral("Novák Jan"));
    EXPECT_TRUE(dialog.Komentar()->text().startsWith(QStringLiteral("Vytváříte organizaci osoby Novák Jan.")));
    dialog.show();
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    QTest::keyClicks(dialog.EdICO(), QStringLiteral("12a3"));
    EXPECT_EQ(dialog.DejICO(), QStringLiteral("123"));
    dialog.EdICO()->clear();
    QTest::keyClicks(dialog.EdICO(), QStringLiteral("123456789012345678"));
    EXPECT_EQ(dialog.DejICO(), QStringLiteral("12345678901234567"));
    EXPECT_TRUE(dialog.BtnOK()->isEnabled());
    dialog.BitBtnOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("IČO může mít nejvýše 12 číslic, zadané jich má 17.")));
    dialog.EdICO()->setText(QStringLiteral("123456789012"));
    dialog.BitBtnOKClick();
    EXPECT_FALSE(dialog.isVisible()) << "twelve digits are kept";
    dialog.show();

    dialog.EdICO()->setText(QStringLiteral("99887766"));
    dialog.BitBtnOKClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("IČO musí být unikátní. Již existuje organizace s tímto IČem.")));
    dialog.EdICO()->setText(QStringLiteral("99887767"));
    dialog.BitBtnOKClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(mrOk));
}

// A login typed that the server has already is refused; the free logins
// are those no user has.
TEST_F(CinnostiKontaktuTest, TheCreateUserDialogOffersFreeLoginsAndRefusesOneThatExists)
{
    TFormDialogCreateUser dialog(nullptr, Session());
    dialog.SetJmenaEditovatelna(false);
    dialog.show();
    EXPECT_EQ(dialog.CbLoginy()->findText(QStringLiteral("demospravce"), Qt::MatchFixedString), -1);
    EXPECT_FALSE(dialog.BtnOK()->isEnabled()) << "no login yet";
    for (QChar znak : QStringLiteral("nový_1")) {
        QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(dialog.EdLogin(), &klavesa);
    }
    EXPECT_EQ(dialog.EdLogin()->text(), QStringLiteral("NOV_1")) << "only ASCII letters, digits and the underscore";
    EXPECT_TRUE(dialog.BtnOK()->isEnabled()) << "with read-only names only the login counts";
    if (dialog.CbLoginy()->count() > 0) {
        dialog.EdLogin()->setText(dialog.CbLoginy()->itemText(0).toUpper());
        dialog.BtnOKClick();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nelze, tento uživatel již existuje!")));
    }
}

// Making users is for the server's security administrators; a person
// made a user gets a new login that signs in only once the administrator
// sets its password.
TEST_F(CinnostiKontaktuTest, APersonMadeAUserSignsInOnlyAfterItsPasswordIsSet)
{
    const QString osoba = Kontakt("OBSUOS", QStringLiteral("Budoucí Uživatelka"));
    Pg(QStringLiteral("UPDATE TOSOBY SET PRIJMENI_OSOBY = 'Budoucí', JMENO_OSOBY = 'Uživatelka' WHERE ID_OSOBY = %1")
           .arg(osoba));
    const QString vzor = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = 'demoobchodnik'");

    // Not a security administrator: refused before anything is asked.
    TKActCinnostUzivaEdit cinnost;
    TKDatObjekt kontakt = Objekt(osoba);
    cinnost.SetAktObjekt(&kontakt);
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Nejste v databázi zařazen do skupiny Security_admin")));
    EXPECT_EQ(Trida(osoba), QStringLiteral("OBSUOS"));

    // An administrator of its own: a login of the server in the group, a
    // user of the branch administering users.
    const QString spravce = Db->CreateUser(QStringLiteral("hspr"), QStringLiteral("Spravce-heslo-1"));
    const QString novy = QStringLiteral("huz_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    role << novy;
    Pg(QStringLiteral("GRANT security_admin TO %1").arg(spravce));
    const QString idSpravce = Hodnota("SELECT CREATE_OBJCT('OBSUOSUZ', 'Správce Zkušební')");
    vytvorene << idSpravce;
    Pg(QStringLiteral("UPDATE TUZIVA SET WBLOGNM_UZIVA = '%1', GRPUSR_ADMIN_UZIVA = true WHERE ID_UZIVA = %2")
           .arg(spravce, idSpravce));
    PrihlasSeSluzbami(spravce, QStringLiteral("Spravce-heslo-1"));

    cinnost.SetAktObjekt(&kontakt);
    cinnost.SetIdVzoru(vzor);
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* zalozeni = dynamic_cast<TFormDialogCreateUser*>(&okno))
            zalozeni->EdLogin()->setText(novy.toUpper());
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    EXPECT_TRUE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().mid(runner->Spustena().size() - 2),
              QStringList({QStringLiteral("Založení nového uživatele"), QStringLiteral("Administrace uživatele")}));
    EXPECT_EQ(Trida(osoba), QStringLiteral("OBSUOSUZ"));
    EXPECT_EQ(Hodnota("SELECT WBLOGNM_UZIVA || ' ' || ID_VZOR_UZIVA FROM TUZIVA WHERE ID_UZIVA = $1",
                      {osoba.toLongLong()}),
              novy + u' ' + vzor);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM pg_authid WHERE rolname = $1 AND rolcanlogin AND rolpassword IS NULL",
                      {novy}),
              "1")
        << "the new login has no password";

    // "Nový" for a user runs the same activity before any viewer, which
    // then shows the new user; the request's template is his template.
    const QString druhy = QStringLiteral("huz_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    role << druhy;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* zalozeni = dynamic_cast<TFormDialogCreateUser*>(&okno)) {
            zalozeni->SetPrijmeni(QStringLiteral("Nováčková"));
            zalozeni->SetJmeno(QStringLiteral("Eva"));
            zalozeni->EdLogin()->setText(druhy);
        }
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    TKZadostOprohlizec zadost;
    zadost.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    zadost.SetRezim(kzp_Novy);
    const TKDatObjekt sablona = Objekt(vzor);
    zadost.SetSablona(&sablona);
    IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost);
    runner->OnZobrazeno = nullptr;
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const QString idNoveho = prohlizec->GetAktObj()->Id();
    vytvorene << idNoveho;
    EXPECT_EQ(zadost.GetRezim(), kzp_Zobrazit);
    EXPECT_EQ(Hodnota("SELECT o.TRIDA_OBJCT || ' ' || u.WBLOGNM_UZIVA || ' ' || u.ID_VZOR_UZIVA FROM TOBJCT o JOIN "
                      "TUZIVA u ON u.ID_UZIVA = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
                      {idNoveho.toLongLong()}),
              QStringLiteral("OBSUOSUZ ") + druhy + u' ' + vzor);
    delete prohlizec->GetForm();
    // Cancelled, nothing is made and nothing opens.
    runner->Odpovez(mrCancel);
    TKZadostOprohlizec zrusena;
    zrusena.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    zrusena.SetRezim(kzp_Novy);
    zrusena.SetSablona(&sablona);
    EXPECT_EQ(CreateProhlizec(nullptr, zrusena), nullptr);

    // Signing in with any password fails until one is set.
    EXPECT_TRUE(cd_Login(Db->Connect(), novy, QStringLiteral("cokoli"))) << "refused";
    TFormPravaUziv prava(nullptr, Session());
    prava.SetUzivatel(osoba);
    interaction->AnswerInput(true, QStringLiteral("Nove-heslo-7"));
    interaction->AnswerInput(true, QStringLiteral("Nove-heslo-7"));
    EXPECT_TRUE(prava.NastavHeslo()) << Zpravy().join(u'\n').toStdString();
    PrihlasSeSluzbami(novy, QStringLiteral("Nove-heslo-7"));
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = lower(Who_Am_I)")), novy);
}

// A title renamed is renamed for every person with it, before or after
// the name as chosen, its text quoted into the statement.
TEST_F(CinnostiKontaktuTest, ATitleRenamedIsRenamedForEveryPersonUsingIt)
{
    EXPECT_EQ(KDotazyKontaktu::SqlZmenyTitulu(false, QStringLiteral("Ph.D."), QStringLiteral("Ph\"D")),
              QStringLiteral("update TOSOBY set TIT_ZA_OSOBY=\"Ph.D.\" where TIT_ZA_OSOBY=\"Ph\"\"D\""));
    const QString prvni = Kontakt("OBSUOS", QStringLiteral("Titulovaný Adam"));
    const QString druhy = Kontakt("OBSUOS", QStringLiteral("Titulovaný Bedřich"));
    Pg(QStringLiteral("UPDATE TOSOBY SET TIT_PRED_OSOBY = 'Zkušiteľ', TIT_ZA_OSOBY = 'Zkušiteľ' WHERE ID_OSOBY IN (%1, %2)")
           .arg(prvni, druhy));
    TFormDialogTituly dialog(nullptr, Session());
    dialog.NactiTituly();
    const int index = dialog.CbTitul()->findText(QStringLiteral("Zkušiteľ"));
    ASSERT_GE(index, 0);
    dialog.CbTitul()->setCurrentIndex(index);
    EXPECT_FALSE(dialog.BtnUlozit()->isEnabled());
    dialog.EdNovy()->setText(QStringLiteral("Zkoušitel"));
    EXPECT_TRUE(dialog.BtnUlozit()->isEnabled());
    dialog.KBitBtnUlozitClick();
    EXPECT_EQ(dialog.CbTitul()->currentText(), QStringLiteral("Zkoušitel"));
    EXPECT_FALSE(dialog.BtnUlozit()->isEnabled());
    EXPECT_EQ(Hodnota("SELECT string_agg(TIT_PRED_OSOBY || '/' || TIT_ZA_OSOBY, ',') FROM TOSOBY WHERE ID_OSOBY IN ($1, $2)",
                      {prvni.toLongLong(), druhy.toLongLong()}),
              QStringLiteral("Zkoušitel/Zkušiteľ,Zkoušitel/Zkušiteľ"))
        << "only the titles before the name";
    dialog.RbZa()->setChecked(true);
    EXPECT_GE(dialog.CbTitul()->findText(QStringLiteral("Zkušiteľ")), 0);
}

// Reminders are blocked until the day after the block date and until the
// next reminder's day has passed; a date not set blocks nothing.
TEST_F(CinnostiKontaktuTest, APaymentReminderIsAllowedOnlyOutsideTheBlockAndAfterTheNextDay)
{
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Dlužná Mí a.s."));
    const struct {
        const char* Blok;
        const char* Dalsi;
        bool Povolena;
    } pripady[] = {{"NULL", "NULL", true},
                   {"current_date", "NULL", false},
                   {"current_date + 3", "NULL", false},
                   {"current_date - 1", "NULL", true},
                   {"NULL", "current_date", false},
                   {"current_date - 5", "current_date - 1", true}};
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TSUBJC SET DT_BLOK_ODES_UPOM_SUBJC = %1, DT_NEXT_ODES_UPOM_SUBJC = %2 WHERE ID_SUBJC = %3")
               .arg(QLatin1String(p.Blok), QLatin1String(p.Dalsi), firma));
        EXPECT_EQ(Session().DejSQLBool(KDotazyKontaktu::SqlUpominkaPovolena(firma)), p.Povolena) << p.Blok << " " << p.Dalsi;
    }
}

// The rate list is offered for a bank only, and shows that bank's rates.
TEST_F(CinnostiKontaktuTest, TheRateListIsForABankOnly)
{
    const QString banka = Kontakt("OBSUOR", QStringLiteral("Kurzová Banka a.s."));
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Nebankovní Ný s.r.o."));
    Pg(QStringLiteral("UPDATE TORGAN SET BANKA_ORGAN = true WHERE ID_ORGAN = %1").arg(banka));
    TKActCinnostZobrazKurzListek cinnost;
    const TKDatObjekt obycejna = Objekt(firma);
    cinnost.SetAktObjekt(&obycejna);
    EXPECT_FALSE(cinnost.Povoleno());
    const TKDatObjekt bankovni = Objekt(banka);
    cinnost.SetAktObjekt(&bankovni);
    EXPECT_TRUE(cinnost.Povoleno());
    runner->Odpovez(mrOk);
    EXPECT_TRUE(cinnost.ExecuteCinnost());
    ASSERT_NE(cinnost.Frame(), nullptr);
    EXPECT_EQ(cinnost.Frame()->IdBanky(), banka);
    EXPECT_TRUE(cinnost.Frame()->Pripojeno());
}

// An organisation of the person's name is offered first: choosing it
// opens its viewer instead of a new one.
TEST_F(CinnostiKontaktuTest, AnOrganisationOfThePersonsNameIsOfferedBeforeANewOne)
{
    const QString osoba = Kontakt("OBSUOS", QStringLiteral("Shodný Oldřich"));
    const QString firma = Kontakt("OBSUOR", QStringLiteral("Shodný Oldřich"));
    TKActCinnostVytvorOrgan cinnost;
    const TKDatObjekt kontakt = Objekt(osoba);
    cinnost.SetAktObjekt(&kontakt);
    EXPECT_EQ(cinnost.Hint(), QStringLiteral("Vytvoř organizaci k osobě \"Shodný Oldřich\""));
    runner->PridejOdpoved({mrOk, 0});
    EXPECT_FALSE(cinnost.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_NE(Prohlizec(firma), nullptr) << "the organisation's viewer opened";
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << "no IČO was asked";
}

} // namespace
