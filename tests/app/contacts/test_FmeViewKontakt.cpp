// The contact viewer over the demonstration branch: what each kind's
// header and tabs show, the contacts nobody edits, the duplicate rules of
// a new contact with their questions, a refused save that keeps the typed
// data, the swap of the addresses with the relations' choices, and the
// postcode completion with the place, region and district it brings.
#include "app/accounting/FramBlizUrcOrg.h"
#include "app/accounting/FramPlatebniKalendar.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/contacts/CinnostiKontaktu.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/FramDetailInfoOrg.h"
#include "app/contacts/FramKontaktFinance.h"
#include "app/contacts/FramKontaktSpisy.h"
#include "app/contacts/FramOrgJednotky.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "app/contacts/FrmDialogPostAdr.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/contacts/support/NovaZasilka.h"
#include "app/mail/RegistrujPostu.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/links/FramSouvisi.h"
#include "app/viewers/lists/FmeManyViewKategKont.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/OdeslaneDotazy.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/AppContext.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBEditPSC.h"
#include "visual/controls/KPageControl.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/FrmDialogDatum.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace {

class FmeViewKontaktTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujUcetnictvi();
        RegistrujKontakty();
    }

    TFmViewKontakt* Otevri(const QString& id)
    {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<TFmViewKontakt*>(Prohlizec(id));
    }
    TFmViewKontakt* Novy(const QString& kodTridy)
    {
        auto* prohlizec = dynamic_cast<TFmViewKontakt*>(OtevriNovy(kodTridy));
        EXPECT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        return prohlizec;
    }
    static QString Pole(const TFmViewKontakt& prohlizec, const char* sloupec)
    {
        const TField* pole = prohlizec.QueObjekt()->FindField(QLatin1String(sloupec));
        return pole && !pole->IsNull() ? pole->AsString() : QString();
    }
    static void Nastav(TFmViewKontakt& prohlizec, const char* sloupec, const QString& hodnota)
    {
        prohlizec.QueObjekt()->FieldByName(QLatin1String(sloupec))->SetAsString(hodnota);
    }
    // Saves through the viewer's command: the demo firm numbers its
    // contacts by hand, so a new one gets a number first.
    static bool Uloz(TFmViewKontakt& prohlizec)
    {
        if (TField* cislo = prohlizec.QueObjekt()->FindField(QStringLiteral("CISLO_OBJCT")); cislo && cislo->IsNull())
            cislo->SetAsString(QStringLiteral("K-") + Pole(prohlizec, "ID_OBJCT"));
        prohlizec.Akce().ActSaveObjekt->trigger();
        return prohlizec.QueObjekt()->State() == TDataSetState::dsBrowse;
    }
    // A person made by the superuser with its name parts and birth date.
    static QString Osoba(const QString& prijmeni, const QString& jmeno, const char* narozeni = nullptr)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOS"), prijmeni + u' ' + jmeno);
        Pg(QStringLiteral("UPDATE TOSOBY SET PRIJMENI_OSOBY = '%1', JMENO_OSOBY = '%2' WHERE ID_OSOBY = %3")
               .arg(prijmeni, jmeno, id));
        if (narozeni)
            Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '%1' WHERE ID_OBJCT = %2")
                   .arg(QLatin1String(narozeni), id));
        return id;
    }
    static int PocetObjektu(const QString& nazev)
    {
        return Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = $1 AND NOT DELETED_OBJCT", {nazev}).toInt();
    }
    static QString Test()
    {
        return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).left(20);
    }
    static TDbZakl& Db() { return TDbZakl::Current(); }
    // Types the text into the focused edit, one key of each character.
    static void Pis(QWidget* edit, const QString& text)
    {
        for (const QChar znak : text) {
            QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
            QApplication::sendEvent(edit, &klavesa);
        }
    }
};

TEST_F(FmeViewKontaktTest, EachKindShowsItsHeaderAddressCaptionsAndTabs)
{
    const TKGlobInfo& glob = Db().GlobInfo();
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Organizace ") + Test());
    const QString jednotka = NovyObjekt(QStringLiteral("OBSUOJ"), QStringLiteral("Jednotka ") + Test());
    struct TPripad {
        QString Id;
        int Druh;
        const char* Hlavicka;
        const char* Adresa1;
        const char* Adresa2;
        bool Administrace;
        bool Souvisi;
        // Accounting's tab of a bank or a health insurer.
        bool BlizsiUrceni;
    };
    const TPripad pripady[] = {
        {organizace, TFmViewKontakt::DruhOrganizace, "GbOrganizace", "Sídlo", "Provozovna", false, true, true},
        {Osoba(QStringLiteral("Dvořák"), QStringLiteral("Jan")), TFmViewKontakt::DruhOsoba, "GbOsoba",
         "Trvalé bydliště", "Přechodné bydliště", false, true, false},
        // A user is a person with the rights tab for an administrator.
        {uzivatel, TFmViewKontakt::DruhOsoba, "GbOsoba", "Trvalé bydliště", "Přechodné bydliště", true, true, false},
        {jednotka, TFmViewKontakt::DruhJednotka, "GbJednotka", "Adresa1", "Adresa2", false, true, false},
        // The placeholder organisation has nothing related to show.
        {glob.IdNoNameOrgan, TFmViewKontakt::DruhOrganizace, "GbOrganizace", "Sídlo", "Provozovna", false, false,
         false},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Id.toStdString());
        TFmViewKontakt* prohlizec = Otevri(p.Id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->Druh(), p.Druh);
        EXPECT_EQ(prohlizec->Hlavicka()->objectName(), QLatin1String(p.Hlavicka));
        EXPECT_FALSE(prohlizec->Hlavicka()->isHidden());
        // The other kinds' headers are not made (or hidden when a kind was shown before).
        for (QGroupBox* box : {prohlizec->GbOsoba(), prohlizec->GbOrganizace(), prohlizec->GbJednotka()})
            if (box) {
                EXPECT_EQ(box->isHidden(), box != prohlizec->Hlavicka()) << box->objectName().toStdString();
            }
        EXPECT_EQ(prohlizec->findChildren<QGroupBox*>(QRegularExpression(QStringLiteral("^Gb(Osoba|Organizace|Jednotka)$")))
                      .size(),
                  1);
        EXPECT_EQ(prohlizec->PgCtrAdresy()->tabText(0), QString::fromUtf8(p.Adresa1));
        EXPECT_EQ(prohlizec->PgCtrAdresy()->tabText(1), QString::fromUtf8(p.Adresa2));
        QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
        EXPECT_EQ(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShAdministrace())), p.Administrace);
        EXPECT_EQ(zalozky->isTabVisible(zalozky->indexOf(prohlizec->TabShSouvisi())), p.Souvisi);
        TKZalozkaProhlizece* blizsi = prohlizec->ZalozkaAgendy(QStringLiteral("TabShBlizUrcOrg"));
        ASSERT_TRUE(blizsi);
        EXPECT_EQ(zalozky->isTabVisible(zalozky->indexOf(blizsi->Stranka())), p.BlizsiUrceni);
        prohlizec->close();
    }
}

// A header is made when its kind is first shown: a pinned viewer moved from
// an organisation to a person shows the person's header, bound to its row
// and saved from it, and hides the organisation's.
TEST_F(FmeViewKontaktTest, APinnedViewerMovedToAnotherKindMakesAndBindsItsHeader)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Organizace ") + Test());
    const QString osoba = Osoba(QStringLiteral("Horáková"), QStringLiteral("Milada"));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->GbOsoba());
    prohlizec->SetPrispendlen(true);
    const TKDatObjekt objekt = Objekt(osoba);
    prohlizec->SetAktObj(&objekt);
    ASSERT_EQ(prohlizec->Druh(), TFmViewKontakt::DruhOsoba);
    ASSERT_TRUE(prohlizec->GbOsoba());
    EXPECT_EQ(prohlizec->Hlavicka(), prohlizec->GbOsoba());
    EXPECT_FALSE(prohlizec->GbOsoba()->isHidden());
    EXPECT_TRUE(prohlizec->GbOrganizace()->isHidden());
    auto* prijmeni = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditPrijmeni"));
    ASSERT_TRUE(prijmeni);
    EXPECT_EQ(prijmeni->text(), QStringLiteral("Horáková"));
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "JMENO_OSOBY", QStringLiteral("Marie"));
    runner->Odpovez(mrOk); // the name's change as of now
    ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT JMENO_OSOBY FROM TOSOBY WHERE ID_OSOBY = $1", {osoba.toLongLong()}), QStringLiteral("Marie"));
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditJmeno"))->text(), QStringLiteral("Marie"));
    prohlizec->close();
}

// The second address's edits are made when its tab is first shown: they
// show the row, in the colour of an address that is not the default, and
// what is set there is saved.
TEST_F(FmeViewKontaktTest, TheSecondAddressIsMadeWhenItsTabIsFirstShownAndSavesItsEdit)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Organizace ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Jičín' WHERE ID_SUBJC = %1").arg(organizace));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(prohlizec->PgCtrAdresy()->currentIndex(), 0);
    EXPECT_TRUE(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoS")));
    EXPECT_FALSE(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoP")));
    prohlizec->PgCtrAdresy()->setCurrentIndex(1);
    auto* misto = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoP"));
    ASSERT_TRUE(misto);
    EXPECT_EQ(misto->text(), QStringLiteral("Jičín"));
    EXPECT_NE(misto->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoS"))->palette().color(QPalette::Text),
              QColor(Qt::blue));
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "ULICE_2_SUBJC", QStringLiteral("Skladní 9"));
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditUliceP"))->text(), QStringLiteral("Skladní 9"));
    runner->Odpovez(mrOk); // the address's change as of now
    ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT ULICE_2_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {organizace.toLongLong()}),
              QStringLiteral("Skladní 9"));
    EXPECT_EQ(Hodnota("SELECT MISTO_2_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {organizace.toLongLong()}),
              QStringLiteral("Jičín"));
    prohlizec->close();
}

TEST_F(FmeViewKontaktTest, TheSystemUserIsNotEditedAndTheOwnOrganisationWarnsWhenEdited)
{
    // The system user of the branch's settings, read at the login.
    const QString systemovy = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_USER_SYSTEM', '%1')").arg(systemovy));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_USER_SYSTEM', '')"));
    const TKGlobInfo& glob = Db().GlobInfo();
    ASSERT_FALSE(systemovy.isEmpty());
    ASSERT_EQ(glob.IdUserSystem, systemovy);
    TFmViewKontakt* system = Otevri(systemovy);
    ASSERT_TRUE(system) << Zpravy().join(u'\n').toStdString();
    // Neither the command nor typing edits it.
    EXPECT_FALSE(system->Akce().KActQueEditObjekt->isEnabled());
    EXPECT_FALSE(system->DsObjekt()->AutoEdit());
    EXPECT_FALSE(system->Akce().KActQueDeleteObjekt->isEnabled());
    system->close();

    // Another person of the same session may be edited.
    TFmViewKontakt* osoba = Otevri(Osoba(QStringLiteral("Editovatelná"), QStringLiteral("Eva")));
    ASSERT_TRUE(osoba);
    EXPECT_TRUE(osoba->Akce().KActQueEditObjekt->isEnabled() || osoba->DsObjekt()->AutoEdit());
    EXPECT_TRUE(osoba->Akce().KActQueDeleteObjekt->isEnabled());
    osoba->close();

    TFmViewKontakt* vlastni = Otevri(glob.IdUserOrgan);
    ASSERT_TRUE(vlastni);
    VymazZpravy();
    vlastni->KActQueEditObjektExecute();
    EXPECT_EQ(vlastni->QueObjekt()->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(Zpravy().contains(
        QStringLiteral("Pozor jedná se o vlastní organizaci!\r\nZměny mohou zásadně ovlivnit chod aplikace!")))
        << Zpravy().join(u'\n').toStdString();
    vlastni->Akce().ActCancelObjekt->trigger();
}

TEST_F(FmeViewKontaktTest, ANewOrganisationOfAnExistingNameAsksAndNoKeepsTheTypedRowUnsaved)
{
    const QString nazev = QStringLiteral("Zámečnictví Vrbětice");
    const QString puvodni = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
    const QString stejny = QStringLiteral("Organizace se stejným názvem již existuje! Přesto uložit?");
    const QString pokracovat = QStringLiteral("Má se pokračovat v ukládání i přesto,\r\nže podobná data již existují ?");

    // No: the save is refused silently, the row stays with what was typed.
    TFmViewKontakt* prohlizec = Novy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(prohlizec);
    Nastav(*prohlizec, "NAZEV_OBJCT", nazev);
    Nastav(*prohlizec, "ICO_ORGAN", QStringLiteral("12345678"));
    dialog->Odpovedi = {mrNo};
    EXPECT_FALSE(Uloz(*prohlizec));
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Pole(*prohlizec, "NAZEV_OBJCT"), nazev);
    EXPECT_EQ(Pole(*prohlizec, "ICO_ORGAN"), QLatin1String("12345678"));
    EXPECT_EQ(PocetObjektu(nazev), 1);
    EXPECT_TRUE(Zpravy().contains(stejny)) << Zpravy().join(u'\n').toStdString();

    // Yes: the longest word of the name is in the other organisation's
    // name, whose viewer opens; then the question whether to go on.
    VymazZpravy();
    dialog->Odpovedi = {mrYes, mrYes};
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().contains(stejny));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Slovo \"zámečnictví\" již existuje v názvu jiné organizace.")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(Zpravy().contains(pokracovat));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(PocetObjektu(nazev), 2);
    Q_UNUSED(puvodni);
}

TEST_F(FmeViewKontaktTest, ANewPersonIsComparedByNameAndBirthDateThenByName)
{
    const QString prijmeni = QStringLiteral("Kratochvíl") + Test().left(8);
    const QString zprava = QStringLiteral(
        "Osoba se stejným jménem, příjmením a datem narození již existuje!\r\nZobrazí se podrobnější informace");
    const QString jmenem =
        QStringLiteral("Osoba se stejným jménem a příjmením již existuje!\r\nZobrazí se podrobnější informace");
    Osoba(prijmeni, QStringLiteral("Petr"), "1980-05-17");
    struct TPripad {
        const char* Narozeni;
        std::deque<qint16> Odpovedi;
        const QString* Zprava;
        bool Ulozeno;
    };
    // The same birth date finds the person; another one still finds the
    // name; No to going on refuses the save.
    const TPripad pripady[] = {{"1980-05-17", {mrNo}, &zprava, false},
                               {"1990-01-01", {mrYes}, &jmenem, true}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Narozeni);
        TFmViewKontakt* prohlizec = Novy(QStringLiteral("OBSUOS"));
        ASSERT_TRUE(prohlizec);
        Nastav(*prohlizec, "PRIJMENI_OSOBY", prijmeni);
        Nastav(*prohlizec, "JMENO_OSOBY", QStringLiteral("Petr"));
        Nastav(*prohlizec, "NAZEV_OBJCT", prijmeni + QStringLiteral(" Petr"));
        prohlizec->QueObjekt()->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))
            ->SetAsDateTime(QDateTime(QDate::fromString(QLatin1String(p.Narozeni), Qt::ISODate), QTime(0, 0)));
        VymazZpravy();
        dialog->Odpovedi = p.Odpovedi;
        runner->Odpovez(mrCancel);
        EXPECT_EQ(Uloz(*prohlizec), p.Ulozeno) << Zpravy().join(u'\n').toStdString();
        EXPECT_TRUE(Zpravy().contains(*p.Zprava)) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        if (!p.Ulozeno) {
            EXPECT_EQ(Pole(*prohlizec, "PRIJMENI_OSOBY"), prijmeni);
            prohlizec->Akce().ActCancelObjekt->trigger();
        }
        prohlizec->close();
    }
    EXPECT_EQ(PocetObjektu(prijmeni + QStringLiteral(" Petr")), 2);
}

TEST_F(FmeViewKontaktTest, ASwapThenCancelLeavesTheContactAndItsRelationsAsTheyWere)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Přesun ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Hlavní 1', DFLT_MISTO_SUBJC = 'Brno', PSC_1_SUBJC = "
                      "'60200', ULICE_2_SUBJC = 'Boční 2', MISTO_2_SUBJC = 'Kuřim', DFLT_POST_ADR_SUBJC = '1' "
                      "WHERE ID_SUBJC = %1")
           .arg(organizace));
    const QString osoba = Osoba(QStringLiteral("Vazební"), QStringLiteral("Karel"));
    const QString vazba = Vazba(131, osoba, organizace);
    const QString nezvolena = Vazba(131, Osoba(QStringLiteral("Nezvolený"), QStringLiteral("Jiří")), organizace);
    Pg(QStringLiteral("INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (%1, 1), (%2, 0)")
           .arg(vazba, nezvolena));
    const auto volby = [&] {
        return Hodnota("SELECT string_agg(IDI_POST_VVADR::text, ',' ORDER BY ID_VAZBY_VVADR) FROM TVVADR "
                       "WHERE ID_VAZBY_VVADR IN ($1, $2)",
                       {vazba.toLongLong(), nezvolena.toLongLong()});
    };
    const QString puvodni = volby();

    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(prohlizec->ActZamena()->isEnabled());
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_TRUE(prohlizec->ActZamena()->isEnabled());
    prohlizec->ActZamena()->trigger();
    EXPECT_EQ(Pole(*prohlizec, "DFLT_ULICE_SUBJC"), QString::fromUtf8("Boční 2"));
    EXPECT_EQ(Pole(*prohlizec, "MISTO_2_SUBJC"), QLatin1String("Brno"));
    EXPECT_EQ(Pole(*prohlizec, "PSC_2_SUBJC"), QLatin1String("60200"));
    EXPECT_EQ(Pole(*prohlizec, "DFLT_POST_ADR_SUBJC"), QLatin1String("2"));
    // Nothing is written before the save.
    EXPECT_EQ(volby(), puvodni);
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(Pole(*prohlizec, "DFLT_ULICE_SUBJC"), QString::fromUtf8("Hlavní 1"));
    EXPECT_EQ(volby(), puvodni);

    // Swapped and saved: the relation that chose the first address now
    // chooses the second one; the one without a choice keeps none.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    prohlizec->ActZamena()->trigger();
    runner->Odpovez(mrOk);
    EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT DFLT_ULICE_SUBJC || '|' || ULICE_2_SUBJC || '|' || DFLT_POST_ADR_SUBJC FROM TSUBJC "
                      "WHERE ID_SUBJC = $1",
                      {organizace.toLongLong()}),
              QStringLiteral("Boční 2|Hlavní 1|2"));
    EXPECT_EQ(volby(), QStringLiteral("2,0"));
}

TEST_F(FmeViewKontaktTest, ThePostcodeCompletesFromTheStatesRegisterAndFillsPlaceRegionAndDistrict)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("PSČ ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET STAT_1_SUBJC = 'CZ' WHERE ID_SUBJC = %1").arg(organizace));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    prohlizec->Akce().KActQueEditObjekt->trigger();
    auto* psc = prohlizec->findChild<TKDBEditPSC*>(QStringLiteral("KDBEditPscS"));
    ASSERT_TRUE(psc);
    struct TPripad {
        const char* Napsano;
        const char* Text;
        const char* Vybrano;
        const char* Misto;
        const char* Kraj;
        const char* Okres;
    };
    const TPripad pripady[] = {
        // One digit: the first postcode beginning with it, the rest
        // selected; its place comes along.
        {"1", "10000", "0000", "Praha 10", "PHA", "CZ01"},
        {"11", "11000", "000", "Praha 1", "PHA", "CZ01"},
        // A postcode of two places leaves region and district empty.
        {"66434", "66434", "", "Kuřim", "", ""},
        {"60200", "60200", "", "Brno", "JHM", "BM"},
        // An unknown postcode stays as typed; the place stays.
        {"99999", "99999", "", "Brno", "", ""},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Napsano);
        psc->setFocus();
        psc->clear();
        QTest::keyClicks(psc, QLatin1String(p.Napsano));
        EXPECT_EQ(psc->text(), QLatin1String(p.Text));
        EXPECT_EQ(psc->selectedText(), QLatin1String(p.Vybrano));
        EXPECT_EQ(Pole(*prohlizec, "DFLT_MISTO_SUBJC"), QString::fromUtf8(p.Misto));
        // Leaving the edit writes the postcode; it brings its region and district.
        psc->DataLink().UpdateRecord();
        EXPECT_EQ(Pole(*prohlizec, "PSC_1_SUBJC"), QLatin1String(p.Text));
        EXPECT_EQ(Pole(*prohlizec, "KRAJ_1_SUBJC"), QLatin1String(p.Kraj));
        EXPECT_EQ(Pole(*prohlizec, "OKRES_1_SUBJC"), QLatin1String(p.Okres));
    }
    // A new state clears postcode, region and district, not the place.
    Nastav(*prohlizec, "STAT_1_SUBJC", QStringLiteral("SK"));
    EXPECT_EQ(Pole(*prohlizec, "PSC_1_SUBJC"), QString());
    EXPECT_EQ(Pole(*prohlizec, "KRAJ_1_SUBJC"), QString());
    EXPECT_EQ(Pole(*prohlizec, "DFLT_MISTO_SUBJC"), QLatin1String("Brno"));
    prohlizec->Akce().ActCancelObjekt->trigger();
}

TEST_F(FmeViewKontaktTest, AChangedStreetAsksSinceWhenAndACancelKeepsTheEdit)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Historie ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Stará 1' WHERE ID_SUBJC = %1").arg(organizace));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "DFLT_ULICE_SUBJC", QStringLiteral("Nová 2"));
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(Uloz(*prohlizec));
    ASSERT_EQ(runner->Spustena().size(), 1);
    EXPECT_EQ(runner->Spustena().front(), QStringLiteral("Volba datumu"));
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Pole(*prohlizec, "DFLT_ULICE_SUBJC"), QStringLiteral("Nová 2"));
    EXPECT_EQ(Hodnota("SELECT DFLT_ULICE_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {organizace.toLongLong()}),
              QStringLiteral("Stará 1"));
    // Confirmed at once: saved as of now.
    runner->Odpovez(mrOk);
    EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT DFLT_ULICE_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {organizace.toLongLong()}),
              QStringLiteral("Nová 2"));
}

// One changed field that no check and no value history concerns (the
// domain) of a contact without connections saves in a fixed number of
// round trips once the session kept what it keeps: the row's write with
// its transaction (the lock released with the commit) and the row read
// back (the contact's address facts kept, no second address changed); the
// viewer's reload of what it shows asks nothing (neither the connections'
// counts with the default e-mail, when no connections were written, nor
// the invoice template's label, when the row names the same, nor the
// balance, which the contact's save cannot change, nor the data-box
// question with the read right, which a save that writes no connection
// and keeps the row's rights leaves as they were). The empty connections
// write nothing, and the value history's question goes only with a
// historised field.
TEST_F(FmeViewKontaktTest, OneChangedFieldSavesInAFixedNumberOfRoundTrips)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Počítaná ") + Test());
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    cdp_t cdp = Session().Handle();
    const auto uloz = [&](const QString& domena) {
        prohlizec->KActQueEditObjektExecute();
        Nastav(*prohlizec, "DOMENA_SUBJC", domena);
        return Odeslane(cdp, [&] { EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString(); });
    };
    uloz(QStringLiteral("prvni.example"));
    const QByteArray sent = uloz(QStringLiteral("druha.example"));
    // The object's change time is written once a minute, in the same
    // transaction but by a statement of its own.
    const int zmenaCasu = sent.contains("dat_modif_objct") ? 1 : 0;
    EXPECT_EQ(Obratek(sent) - zmenaCasu, 4) << sent.toStdString();
    EXPECT_EQ(Hodnota("SELECT DOMENA_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {organizace.toLongLong()}),
              QStringLiteral("druha.example"));
}

// The reload after the contact's save asks the data-box question (with the
// read right the activities share) again only when the save may change an
// answer: when it wrote connections, or a column the server's read right
// reads, as the row read back holds it. Whatever it asked or kept, the
// commands then stand as a fresh opening of the contact sets them (the
// data-box message's command by the contact's data-box address).
TEST_F(FmeViewKontaktTest, TheContactsSaveAsksTheDataBoxQuestionOnlyWhenItMayChangeTheAnswer)
{
    // A typed e-mail is checked for its duplicates by the objects' services.
    TAppContext::Current().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    const auto bezSluzeb = qScopeGuard([] { TAppContext::Current().Remove<TSluzbyObjektu>(); });
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Schránka ") + Test());
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1;"
                      "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'D', 'schr%1')")
           .arg(organizace));
    const auto prikazy = [](const TFmViewKontakt& prohlizec) {
        QStringList stav;
        for (const QAction* akce : prohlizec.findChildren<QAction*>())
            if (!akce->objectName().isEmpty())
                stav << QStringLiteral("%1 %2%3%4")
                            .arg(akce->objectName())
                            .arg(int(akce->isEnabled()))
                            .arg(int(akce->isVisible()))
                            .arg(int(akce->isChecked()));
        stav.sort();
        return stav;
    };
    struct TPripad {
        const char* Nazev;
        // A column of the row set in the edit, and an e-mail typed.
        const char* Sloupec;
        const char* Hodnota;
        const char* Email;
        bool Pta;
    };
    const TPripad pripady[] = {
        {"the domain", "DOMENA_SUBJC", "schranka.example", nullptr, false},
        {"the others' rights", "PRAVA_OTH_OBJCT", "RW", nullptr, true},
        {"the domain with an e-mail", "DOMENA_SUBJC", "treti.schranka.example", "prvni@schranka.example", true},
        {"the domain again", "DOMENA_SUBJC", "druha.schranka.example", nullptr, false},
    };
    const QByteArray rozcestnik = " '" + QByteArray::number(TKTypVazby::RoleRozcestniku) + "' ";
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    EXPECT_TRUE(prohlizec->Akce().KActQueInsDatZprava->isEnabled());
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        prohlizec->KActQueEditObjektExecute();
        Nastav(*prohlizec, p.Sloupec, QString::fromLatin1(p.Hodnota));
        if (p.Email) {
            auto* edit = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMail1Vlastni"));
            ASSERT_TRUE(edit);
            edit->setFocus();
            Pis(edit, QString::fromLatin1(p.Email));
        }
        const QByteArray sent =
            Odeslane(Session().Handle(), [&] { EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString(); });
        // Prepared once, the question is known by its crossroads role bound.
        EXPECT_EQ(sent.toLower().contains("id_roles_vazby") || sent.contains(rozcestnik), p.Pta) << sent.toStdString();
        EXPECT_TRUE(prohlizec->Akce().KActQueInsDatZprava->isEnabled());
        const QStringList poUlozeni = prikazy(*prohlizec);
        prohlizec->close();
        prohlizec = Otevri(organizace);
        ASSERT_TRUE(prohlizec);
        EXPECT_EQ(prikazy(*prohlizec), poUlozeni);
    }
    EXPECT_EQ(Hodnota("SELECT PRAVA_OTH_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {organizace.toLongLong()}),
              QStringLiteral("RW"));
}

// The change's time may not precede the last change's minute, but "now"
// stays allowed when the last change was dated into the next minute (the
// server's clock a little ahead, or its time rounded up).
TEST_F(FmeViewKontaktTest, AChangesTimeMayNotPrecedeTheLastChangeButNowIsAlwaysAllowed)
{
    const QDateTime ted = QDateTime::currentDateTime();
    const QTime minuta(ted.time().hour(), ted.time().minute());
    const QDateTime pristiMinuta = QDateTime(ted.date(), minuta).addSecs(60 + 2);
    struct TPripad {
        const char* Nazev;
        QDateTime PosledniZmena;
        // The time answered in the dialog; invalid leaves the one it offers.
        QDateTime Odpoved;
        bool Ulozeno;
    };
    const TPripad pripady[] = {
        {"ahead", pristiMinuta, {}, true},
        {"before", ted.addSecs(-3600), ted.addSecs(-7200), false},
        {"after", ted.addSecs(-3600), ted.addSecs(-1800), true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString organizace =
            NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Čas %1 ").arg(QLatin1String(p.Nazev)) + Test());
        Pg(QStringLiteral("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, DAT_OBJES) "
                          "VALUES (nextval('seq_id_objes'), %1, 'V', 'VAL', '%2')")
               .arg(organizace, p.PosledniZmena.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
        TFmViewKontakt* prohlizec = Otevri(organizace);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        prohlizec->KActQueEditObjektExecute();
        Nastav(*prohlizec, "DFLT_ULICE_SUBJC", QStringLiteral("Nová 3"));
        VymazZpravy();
        runner->OnZobrazeno = [&p](QDialog& okno) {
            if (auto* dialog = dynamic_cast<TFormDialogDatum*>(&okno); dialog && p.Odpoved.isValid())
                dialog->SetDatum(FromQDateTime(p.Odpoved));
        };
        runner->Odpovez(mrOk);
        EXPECT_EQ(Uloz(*prohlizec), p.Ulozeno) << Zpravy().join(u'\n').toStdString();
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(Zpravy().filter(QStringLiteral("Nelze zadat čas menší než čas poslední změny")).size(),
                  p.Ulozeno ? 0 : 1)
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Hodnota("SELECT count(*) FROM TSUBJC WHERE ID_SUBJC = $1 AND DFLT_ULICE_SUBJC = 'Nová 3'",
                          {organizace.toLongLong()}),
                  QLatin1String(p.Ulozeno ? "1" : "0"));
        if (!p.Ulozeno) {
            EXPECT_EQ(Pole(*prohlizec, "DFLT_ULICE_SUBJC"), QStringLiteral("Nová 3"));
            prohlizec->Akce().ActCancelObjekt->trigger();
        }
        prohlizec->close();
    }
}

TEST_F(FmeViewKontaktTest, TheFirstVatNumberOfAnOrganisationIsRecordedOnce)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("DIČ ") + Test());
    const auto cisla = [&] {
        return Hodnota("SELECT coalesce(string_agg(VATNO_VATOR, ',' ORDER BY VATNO_VATOR), '') FROM TVATOR "
                       "WHERE ID_ORGAN_VATOR = $1",
                       {organizace.toLongLong()});
    };
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    VymazZpravy();
    prohlizec->OverDic();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("DIČ je prázdné, není co validovat")});
    prohlizec->KActQueEditObjektExecute();
    VymazZpravy();
    prohlizec->OverDic();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Máte rozpracovaná data, nelze validovat DIČ(VatNo)")});
    Nastav(*prohlizec, "VATNO_ORGAN", QStringLiteral("CZ27100001"));
    runner->Odpovez(mrOk);
    EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(cisla(), QStringLiteral("CZ27100001"));
    // A number the organisation had is not recorded again when changed.
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "VATNO_ORGAN", QStringLiteral("CZ27100002"));
    runner->Odpovez(mrOk);
    EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(cisla(), QStringLiteral("CZ27100001"));
    // The numbers' dialog behind the edit's button, the contact read again.
    runner->Odpovez(mrCancel);
    prohlizec->DialogDic();
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("DIČ (VatNo) pro organizaci DIČ ") + Test());
    EXPECT_EQ(Pole(*prohlizec, "VATNO_ORGAN"), QStringLiteral("CZ27100002"));
    EXPECT_TRUE(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditDIC"))->ReadOnly());
}

TEST_F(FmeViewKontaktTest, TheBankTabFollowsTheContactsEditCancelAndSave)
{
    const QString idOrg = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Banka ") + Test());
    const QString swift = QStringLiteral("BV") + QString::number(qHash(Test()) % 9000000 + 1000000);
    const auto banka = [&] {
        return Hodnota("SELECT count(*) || '/' || coalesce(max(SWIFT_BANKY), '') || '/' || (SELECT BANKA_ORGAN FROM "
                       "TORGAN WHERE ID_ORGAN = $1::bigint) FROM TBANKY WHERE ID_BANKY = $1::bigint",
                       {idOrg});
    };
    TFmViewKontakt* prohlizec = Otevri(idOrg);
    ASSERT_TRUE(prohlizec);
    prohlizec->KActQueEditObjektExecute();
    // Made in the contact's edit, the frame joins it.
    TKZalozkaProhlizece* blizsi = prohlizec->ZalozkaAgendy(QStringLiteral("TabShBlizUrcOrg"));
    ASSERT_TRUE(blizsi);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(blizsi->Stranka());
    auto* ramec = static_cast<TFrameBlizUrcOrg*>(blizsi->Ramec());
    ASSERT_TRUE(ramec);
    ASSERT_TRUE(ramec->Edituje());
    ramec->ChBanka()->click();
    ramec->EdZeme()->setText(QStringLiteral("CZ"));

    // The frame's check stops the contact's save with its message; what
    // was typed stays.
    VymazZpravy();
    EXPECT_FALSE(Uloz(*prohlizec));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Banka musí mít vyplněný swift kód a zemi.")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(banka(), "0//false");
    // The server's refusal undoes the contact's row with it.
    const QString jinaBanka = Hodnota("SELECT SWIFT_BANKY FROM TBANKY WHERE ID_BANKY <> $1::bigint LIMIT 1", {idOrg});
    ASSERT_FALSE(jinaBanka.isEmpty());
    ramec->EdSwift()->setText(jinaBanka);
    Nastav(*prohlizec, "NAZEV_OBJCT", QStringLiteral("Přejmenovaná ") + Test());
    VymazZpravy();
    runner->Odpovez(mrOk);
    EXPECT_FALSE(Uloz(*prohlizec));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("už má jiná banka"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(banka(), "0//false");
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {idOrg}),
              QStringLiteral("Banka ") + Test());
    // Only the frame changed: the save still stores it.
    Nastav(*prohlizec, "NAZEV_OBJCT", QStringLiteral("Banka ") + Test());
    ramec->EdSwift()->setText(swift);
    ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(banka(), QStringLiteral("1/%1/true").arg(swift));
    EXPECT_FALSE(ramec->Edituje());
    EXPECT_FALSE(ramec->EdSwift()->isEnabled());

    // A cancel throws the frame's changes away, a deleted role with them.
    prohlizec->KActQueEditObjektExecute();
    ASSERT_TRUE(ramec->Edituje());
    ramec->EdSwift()->setText(QStringLiteral("ZRUSENO"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_EQ(ramec->EdSwift()->text(), swift);
    prohlizec->KActQueEditObjektExecute();
    dialog->VychoziOdpoved = mrYes;
    ramec->ChBanka()->click();
    prohlizec->Akce().ActCancelObjekt->trigger();
    EXPECT_TRUE(ramec->ChBanka()->isChecked());
    EXPECT_EQ(banka(), QStringLiteral("1/%1/true").arg(swift));
    prohlizec->KActQueEditObjektExecute();
    ramec->ChBanka()->click();
    ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(banka(), "0//false");
    prohlizec->close();
}

TEST_F(FmeViewKontaktTest, AnEmptySurnameGetsACapitalAndTheTabsAreMadeWhenFirstShown)
{
    TFmViewKontakt* prohlizec = Novy(QStringLiteral("OBSUOS"));
    ASSERT_TRUE(prohlizec);
    auto* prijmeni = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditPrijmeni"));
    auto* jmeno = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditJmeno"));
    ASSERT_TRUE(prijmeni && jmeno);
    prijmeni->setFocus();
    Pis(prijmeni, QStringLiteral("šťastný"));
    jmeno->setFocus();
    Pis(jmeno, QStringLiteral("ota"));
    EXPECT_EQ(prijmeni->text(), QStringLiteral("Šťastný"));
    EXPECT_EQ(jmeno->text(), QStringLiteral("Ota"));
    // The name of a person is composed while typed.
    EXPECT_EQ(Pole(*prohlizec, "NAZEV_OBJCT"), QStringLiteral("Šťastný Ota"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    prohlizec->close();

    // A surname that was there when the edit began stays as it is typed.
    const QString osoba = Osoba(QStringLiteral("malá"), QStringLiteral("Jana"));
    prohlizec = Otevri(osoba);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->Rekapitulace()->Ramec(), nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->Rekapitulace()->Stranka());
    EXPECT_NE(prohlizec->Rekapitulace()->Ramec(), nullptr) << Zpravy().join(u'\n').toStdString();
    // A figure's double click shows its class among the linked objects; the
    // figure's current or urgent key ("1", "0") is no urgency of that list
    // (1 high, 2 normal, 3 low), which stays.
    auto* kategorie = dynamic_cast<TFmManyViewKategKont*>(prohlizec->Rekapitulace()->Ramec());
    ASSERT_TRUE(kategorie);
    for (const auto& [kodTridy, klic] : {std::pair{"OBKO", u'1'}, std::pair{"OBDMSM", u'0'}}) {
        kategorie->Rekapitulace()->OnZobrazSeznam(QLatin1String(kodTridy), klic);
        EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->TabShSouvisi());
        auto* souvisi = dynamic_cast<TFrameSouvisi*>(prohlizec->FrameSouvisi());
        ASSERT_TRUE(souvisi);
        EXPECT_EQ(souvisi->DejNalehavost(), QStringLiteral("2")) << kodTridy;
        ASSERT_TRUE(souvisi->VybranaTrida());
        EXPECT_EQ(souvisi->VybranaTrida()->KodTridy(), QLatin1String(kodTridy));
    }
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
    prohlizec->KActQueEditObjektExecute();
    prijmeni = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditPrijmeni"));
    prijmeni->setFocus();
    prijmeni->selectAll();
    Pis(prijmeni, QStringLiteral("nová"));
    EXPECT_EQ(prijmeni->text(), QStringLiteral("nová"));
    prohlizec->Akce().ActCancelObjekt->trigger();
}

TEST_F(FmeViewKontaktTest, ThePaymentCalendarTabShowsTheWholeFirmForTheOwnOrganisationAndAContactsOwnRows)
{
    const QString osoba = Osoba(QStringLiteral("Platová"), QStringLiteral("Eva"));
    struct Pripad {
        QString Id;
        int Rezim;
        QString Objekt;
    } pripady[] = {
        {Db().GlobInfo().IdUserOrgan, 0, QString()},
        {osoba, 2, osoba},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Id.toStdString());
        TFmViewKontakt* prohlizec = Otevri(p.Id);
        ASSERT_TRUE(prohlizec);
        TKZalozkaProhlizece* zalozka = prohlizec->ZalozkaAgendy(QStringLiteral("TabShPlatKal"));
        ASSERT_TRUE(zalozka);
        EXPECT_EQ(zalozka->Ramec(), nullptr);
        prohlizec->PgCtrViewObjct()->setCurrentWidget(zalozka->Stranka());
        auto* kalendar = static_cast<TFramePlatebniKalendar*>(zalozka->Ramec());
        ASSERT_TRUE(kalendar) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(kalendar->Rezim(), p.Rezim);
        EXPECT_EQ(kalendar->GetAktObj() ? kalendar->GetAktObj()->Id() : QString(), p.Objekt);
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
        prohlizec->close();
    }
}

TEST_F(FmeViewKontaktTest, TheConnectionsPanelUnderlinesWhatItCannotShowAndMarksSecrecy)
{
    const QString tri = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Tři maily ") + Test());
    const QString dva = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dva maily ") + Test());
    for (const auto& [id, pocet] : {std::pair{tri, 3}, std::pair{dva, 2}})
        for (int i = 1; i <= pocet; ++i)
            Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, "
                              "UTAJENI_ELADR) VALUES (DEJ_CIS_ID(), %1, 'E', 'm%2@%1.cz', %2, %3)")
                   .arg(id)
                   .arg(i)
                   .arg(i == 1 ? QStringLiteral("true") : QStringLiteral("false")));
    for (const auto& [id, podtrzeno] : {std::pair{tri, true}, std::pair{dva, false}}) {
        TFmViewKontakt* prohlizec = Otevri(id);
        ASSERT_TRUE(prohlizec);
        for (const char* sloupec : {"ADRESA1_ELADR", "ADRESA2_ELADR"})
            EXPECT_EQ(prohlizec->PopisekSpoje(sloupec)->font().underline(), podtrzeno) << sloupec;
        EXPECT_FALSE(prohlizec->PopisekSpoje("CIS_TEL_ELADR")->font().underline());
        QLabel* znacka = prohlizec->ZnackaUtajeni("ADRESA1_ELADR");
        EXPECT_FALSE(znacka->isHidden());
        EXPECT_EQ(znacka->toolTip(), QStringLiteral("Stupeň utajení: Utajená"));
        EXPECT_TRUE(prohlizec->ZnackaUtajeni("CIS_TEL_ELADR")->isHidden());
        prohlizec->close();
    }
}

TEST_F(FmeViewKontaktTest, FurtherPostalAddressesAreNumberedFromThreeAndNoKeepsADeletedOne)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Adresy ") + Test());
    TKDatObjekt kontakt = Objekt(organizace);
    TFormDialogPostAdr okno(nullptr);
    okno.SetKontakt(&kontakt);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Poštovní adresy kontaktu Adresy ") + Test());
    EXPECT_FALSE(okno.ActUpravit()->isEnabled());
    EXPECT_EQ(okno.BtnNova()->text(), QStringLiteral("Nová"));
    for (const char* misto : {"Kolín", "Kladno"}) {
        okno.ActNova()->trigger();
        EXPECT_EQ(okno.BtnNova()->text(), QStringLiteral("Odvolat"));
        EXPECT_EQ(okno.BtnUpravit()->text(), QStringLiteral("Uložit"));
        TKWQuery& radek = *okno.QuePostAdr();
        radek.FieldByName(QStringLiteral("STAT_POADR"))->SetAsString(QStringLiteral("CZ"));
        radek.FieldByName(QStringLiteral("KRAJ_POADR"))->SetAsString(QStringLiteral("STC"));
        radek.FieldByName(QStringLiteral("PSC_POADR"))->SetAsString(QStringLiteral("27201"));
        radek.FieldByName(QStringLiteral("MISTO_POADR"))->SetAsString(QString::fromUtf8(misto));
        // The postcode brought its district.
        EXPECT_EQ(radek.FieldByName(QStringLiteral("OKRES_POADR"))->AsString(), QStringLiteral("KL"));
        okno.ActUlozit()->trigger();
        EXPECT_EQ(radek.State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    }
    EXPECT_EQ(Hodnota("SELECT string_agg(PORADI_POADR || ' ' || MISTO_POADR || ' ' || OKRES_POADR, ',' ORDER BY "
                      "PORADI_POADR) FROM TPOADR WHERE ID_SUBJC_POADR = $1",
                      {organizace.toLongLong()}),
              QStringLiteral("3 Kolín KL,4 Kladno KL"));
    EXPECT_EQ(okno.PocetAdres(), 2);

    // A new state clears the postcode, region and district at once.
    okno.ActUpravit()->trigger();
    okno.QuePostAdr()->FieldByName(QStringLiteral("STAT_POADR"))->SetAsString(QStringLiteral("SK"));
    for (const char* sloupec : {"PSC_POADR", "KRAJ_POADR", "OKRES_POADR"})
        EXPECT_TRUE(okno.QuePostAdr()->FieldByName(QLatin1String(sloupec))->IsNull()) << sloupec;
    okno.ActCancel()->trigger();

    VymazZpravy();
    dialog->Odpovedi = {mrNo};
    okno.ActSmazat()->trigger();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Vymazat tuto poštovní adresu?")));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOADR WHERE ID_SUBJC_POADR = $1", {organizace.toLongLong()}),
              QStringLiteral("2"));
    okno.findChild<QPushButton*>(QStringLiteral("BtnJakoVychozi"))->click();
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Další adresy nelze nastavit jako výchozí.")));
    dialog->Odpovedi = {mrYes};
    okno.ActSmazat()->trigger();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPOADR WHERE ID_SUBJC_POADR = $1", {organizace.toLongLong()}),
              QStringLiteral("1"));
    EXPECT_EQ(okno.PocetAdres(), 1);
}

TEST_F(FmeViewKontaktTest, AnotherSessionsChangeReachesTheOpenViewersHeader)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sledovaná ") + Test());
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->Inicializovan(); }));
    auto* nazev = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditNazevOrg"));
    ASSERT_TRUE(nazev);
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Přejmenovaná %1' WHERE ID_OBJCT = %1").arg(organizace));
    EXPECT_TRUE(test::WaitUntil([&] { return nazev->text() == QStringLiteral("Přejmenovaná ") + organizace; }))
        << nazev->text().toStdString();
    prohlizec->close();
}

TEST_F(FmeViewKontaktTest, TheDefaultEMailIsBlueIsFixedFromItsMenuAndAddressesANewMail)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Výchozí mail ") + Test());
    const QString prvni = QStringLiteral("prvni@%1.cz").arg(organizace);
    const QString druhy = QStringLiteral("druhy@%1.cz").arg(organizace);
    const QString fax = QStringLiteral("+420 222 333 444");
    for (const auto& [typ, adresa, poradi] : {std::tuple{"E", prvni, 1}, std::tuple{"E", druhy, 2}, std::tuple{"F", fax, 1}})
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %1, '%2', '%3', %4)")
               .arg(organizace, QLatin1String(typ), adresa)
               .arg(poradi));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    auto* mail1 = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMail1Vlastni"));
    auto* mail2 = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMail2Vlastni"));
    auto* editFax = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditFaxVlastni"));
    auto* nazev = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditNazevOrg"));
    ASSERT_TRUE(mail1 && mail2 && editFax && nazev);
    const auto modry = [](const TKDBEdit* edit) { return edit->palette().color(QPalette::Text) == QColor(Qt::blue); };
    EXPECT_TRUE(modry(mail1));
    EXPECT_FALSE(modry(mail2));
    EXPECT_EQ(prohlizec->findChild<QWidget*>(QStringLiteral("PanelSpoje"))->toolTip(),
              QStringLiteral("Výchozí e-mailová adresa:\r\n\r\n") + prvni);

    // A new mail goes to the e-mail or fax the user stands on, else to
    // the default e-mail.
    const struct {
        TKDBEdit* Fokus;
        QString Adresa;
        const char* Typ;
    } adresati[] = {{mail2, druhy, "E"}, {editFax, fax, "F"}, {nazev, prvni, "E"}};
    for (const auto& a : adresati) {
        a.Fokus->setFocus();
        const std::optional<TAdresatZasilky> adresat = prohlizec->DejAdresata();
        ASSERT_TRUE(adresat) << a.Fokus->objectName().toStdString();
        EXPECT_EQ(adresat->Adresa, a.Adresa);
        EXPECT_EQ(adresat->TypEladr, QLatin1String(a.Typ));
    }
    // The viewer's new mail goes to the fax stood on alone, not to the
    // default e-mail the mail would take from the contact.
    RegistrujPostu();
    editFax->setFocus();
    prohlizec->Akce().KActQueInsZprava->trigger();
    EXPECT_EQ(AdresatiNoveZasilky(fax),
              QStringList{fax + u' '
                          + Hodnota("SELECT ID_ELADR FROM TELADR WHERE ID_SUBJC_ELADR = $1 AND TYP_ELADR = 'F'",
                                    {organizace.toLongLong()})})
        << Zpravy().join(u'\n').toStdString();

    // The second fixed as the default comes first, in blue.
    QAction* vychozi = prohlizec->AkceVychozihoEmailu("ID2_ELADR");
    EXPECT_FALSE(vychozi->isChecked());
    ASSERT_TRUE(vychozi->isEnabled());
    vychozi->trigger();
    EXPECT_EQ(mail1->text(), druhy);
    EXPECT_EQ(mail2->text(), prvni);
    EXPECT_TRUE(modry(mail1));
    EXPECT_FALSE(modry(mail2));
    // Cancelled, it stays the first and so the default: the user is told.
    vychozi = prohlizec->AkceVychozihoEmailu("ID1_ELADR");
    EXPECT_TRUE(vychozi->isChecked());
    VymazZpravy();
    vychozi->trigger();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Fixní nastavení výchozí adresy bylo zrušeno")))
        << Zpravy().join(u'\n').toStdString();
    prohlizec->close();

    // Without an e-mail there is no addressee.
    const QString bezMailu = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez mailu ") + Test());
    prohlizec = Otevri(bezMailu);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->DejVychoziEmail(), QStringLiteral("<neexistuje>"));
    EXPECT_FALSE(prohlizec->DejAdresata());
    prohlizec->close();
}

// The addresses dialog opens from the panel on the kind the user points
// at, its address selected, and the panel reads its row again after it;
// not while the contact is edited, nor for a contact not saved yet.
TEST_F(FmeViewKontaktTest, TheAddressesDialogOpensOnTheKindPointedAtAndNotWhileEdited)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dialog adres ") + Test());
    Hodnota("SELECT Create_el_adr($1::bigint, NULL, 'T', '+420777111222')", {organizace});
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    QString typy;
    QString vybrana;
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* dialog = qobject_cast<TFormDialogElAdresy*>(&okno);
        ASSERT_TRUE(dialog);
        typy = dialog->TypyAdres();
        vybrana = dialog->EdtAdresa()->text();
        // Another address made meanwhile shows in the panel afterwards.
        Hodnota("SELECT Create_el_adr($1::bigint, NULL, 'M', '+420603000111')", {organizace});
    };
    runner->Odpovez(mrCancel);
    QTest::mouseDClick(prohlizec->PopisekSpoje("CIS_TEL_ELADR"), Qt::LeftButton);
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(typy, QStringLiteral("T"));
    EXPECT_EQ(vybrana, QStringLiteral("+420777111222"));
    EXPECT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMobilVlastni"))->text(),
              QStringLiteral("+420603000111"));

    runner->OnZobrazeno = nullptr;
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    EXPECT_FALSE(prohlizec->ActZobrazElAdresy()->isEnabled());
    VymazZpravy();
    prohlizec->ZobrazDialogElAdres(QStringLiteral("EMTF"), nullptr);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Máte rozpracovaná data, nelze zobrazit dialog Elektronické adresy.")});
    prohlizec->QueObjekt()->Cancel();
    prohlizec->close();

    TFmViewKontakt* novy = Novy(QStringLiteral("OBSUOR"));
    ASSERT_TRUE(novy);
    VymazZpravy();
    novy->ZobrazDialogElAdres(QStringLiteral("EMTF"), nullptr);
    EXPECT_EQ(Zpravy(),
              QStringList{QStringLiteral("Není k dispozici žádný kontakt, nelze zobrazit dialog Elektronické adresy.")});
    novy->QueObjekt()->Cancel();
    novy->close();
}

TEST_F(FmeViewKontaktTest, TheOccurrencesTabListsTheObjectsWhoseRelationsUseTheCurrentAddress)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Výskyty ") + Test());
    const QString sklad = Osoba(QStringLiteral("Skladník"), QStringLiteral("Petr"));
    const QString dilna = Osoba(QStringLiteral("Truhlář"), QStringLiteral("Pavel"));
    Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, MISTO_POADR) VALUES "
                      "(%1, 3, 'Skladová 5', 'Kolín'), (%1, 4, 'Polní 1', 'Kladno')")
           .arg(organizace));
    // Relations from either side choose the address by its number.
    Pg(QStringLiteral("INSERT INTO TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (%1, 3), (%2, 4)")
           .arg(Vazba(141, sklad, organizace), Vazba(141, organizace, dilna)));
    TKDatObjekt kontakt = Objekt(organizace);
    TFormDialogPostAdr okno(nullptr);
    okno.SetKontakt(&kontakt);
    const struct {
        int Radek;
        const char* Titulek;
        QString Vyskyt;
    } adresy[] = {{0, "Výskyt adresy Kolín, Skladová 5", sklad}, {1, "Výskyt adresy Kladno, Polní 1", dilna}};
    for (const auto& a : adresy) {
        okno.PgCtr()->setCurrentIndex(0);
        okno.Seznam()->setCurrentRow(a.Radek);
        EXPECT_EQ(okno.PgCtr()->tabText(okno.PgCtr()->indexOf(okno.TabShVyskyty())), QString::fromUtf8(a.Titulek));
        okno.PgCtr()->setCurrentWidget(okno.TabShVyskyty());
        ASSERT_EQ(okno.Vyskyty()->count(), 1) << a.Titulek << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(okno.Vyskyty()->item(0)->data(Qt::UserRole).toString(), a.Vyskyt);
    }

    // A contact without further addresses says so and lists nothing.
    TKDatObjekt bezAdres = Objekt(NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez adres ") + Test()));
    TFormDialogPostAdr prazdne(nullptr);
    prazdne.SetKontakt(&bezAdres);
    VymazZpravy();
    prazdne.PgCtr()->setCurrentWidget(prazdne.TabShVyskyty());
    EXPECT_EQ(prazdne.Vyskyty()->count(), 0);
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Není žádná adresa, není proto ani seznam výskytů")))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewKontaktTest, WhatIsTypedIntoTheConnectionsIsSavedWithTheContactAndOnlyThen)
{
    // A contact with an e-mail edits its connections row, one without any
    // makes its first.
    for (const bool sEmailem : {true, false}) {
        SCOPED_TRACE(sEmailem ? "with an e-mail" : "without connections");
        const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Spojení %1 ").arg(sEmailem) + Test());
        if (sEmailem)
            Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                              "VALUES (DEJ_CIS_ID(), %1, 'E', 'puvodni@%1.cz', 1)")
                   .arg(organizace));
        const auto adresy = [&] {
            return Hodnota("SELECT string_agg(TYP_ELADR || ':' || ADR_ELADR, ',' ORDER BY TYP_ELADR, PORADI_ELADR) "
                           "FROM TELADR WHERE ID_SUBJC_ELADR = $1::bigint",
                           {organizace});
        };
        const QString telefon = (sEmailem ? QStringLiteral("E:puvodni@%1.cz,").arg(organizace) : QString())
                                + QStringLiteral("T:+420 777 888 999");
        // The phone typed into the focused edit, the note of the contact alone.
        const struct {
            const char* Edit;
            QString Text;
        } pripady[] = {{"DBEditTelefVlastni", QStringLiteral("+420 777 888 999")},
                       {"DBEditDomena", QStringLiteral("spojeni.example")}};
        TFmViewKontakt* prohlizec = Otevri(organizace);
        ASSERT_TRUE(prohlizec);
        for (const auto& p : pripady) {
            SCOPED_TRACE(p.Edit);
            prohlizec->KActQueEditObjektExecute();
            auto* edit = prohlizec->findChild<TKDBEdit*>(QLatin1String(p.Edit));
            ASSERT_TRUE(edit);
            edit->setFocus();
            Pis(edit, p.Text);
            ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
            EXPECT_EQ(adresy(), telefon);
        }
        EXPECT_EQ(Hodnota("SELECT DOMENA_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1::bigint", {organizace}),
                  QStringLiteral("spojeni.example"));
        prohlizec->close();
    }
}

TEST_F(FmeViewKontaktTest, ASecrecyMarkStepsItsLevelAndItsMenuChoosesOneOnlyWhileEdited)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Utajení ") + Test());
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, UTAJENI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'M', '+420 606 000 111', 1, true), "
                      "(DEJ_CIS_ID(), %1, 'T', '+420 222 000 111', 1, false)")
           .arg(organizace));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->PripravPopMnUtajeni("CIS_TEL_ELADR"), nullptr);
    // A double click begins the edit; after the list's last level its first.
    QTest::mouseDClick(prohlizec->ZnackaUtajeni("CIS_MOB_ELADR"), Qt::LeftButton);
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(prohlizec->ZnackaUtajeni("CIS_MOB_ELADR")->toolTip(), QStringLiteral("Stupeň utajení: Veřejná"));
    QMenu* menu = prohlizec->PripravPopMnUtajeni("CIS_TEL_ELADR");
    ASSERT_TRUE(menu);
    QAction* utajena = nullptr;
    for (QAction* polozka : menu->actions()) {
        EXPECT_EQ(polozka->isChecked(), polozka->text() == QStringLiteral("Veřejná")) << polozka->text().toStdString();
        if (polozka->text() == QStringLiteral("Utajená"))
            utajena = polozka;
    }
    ASSERT_TRUE(utajena);
    utajena->trigger();
    EXPECT_EQ(prohlizec->ZnackaUtajeni("CIS_TEL_ELADR")->toolTip(), QStringLiteral("Stupeň utajení: Utajená"));
    ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(TYP_ELADR || ':' || UTAJENI_ELADR::text, ',' ORDER BY TYP_ELADR) "
                      "FROM TELADR WHERE ID_SUBJC_ELADR = $1::bigint",
                      {organizace}),
              QStringLiteral("M:false,T:true"));
    prohlizec->close();
}

TEST_F(FmeViewKontaktTest, AnInternalUsersEMailIsMarkedInternalFromItsMenu)
{
    const QString uzivatel = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Vnější ") + Test());
    for (const QString& id : {uzivatel, organizace})
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %1, 'E', 'vnitrni%1@modrasek.example', 1)")
                   .arg(id));
    // Only an internal user's address may be internal.
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    EXPECT_FALSE(prohlizec->AkceMistniAdresy("ADRESA1_ELADR")->isEnabled());
    prohlizec->close();

    prohlizec = Otevri(uzivatel);
    ASSERT_TRUE(prohlizec);
    const QString prvni = prohlizec->QueSpoje()->FieldByName(QStringLiteral("ID1_ELADR"))->AsString();
    const auto mistniVeVetvi = [&] {
        return Hodnota("SELECT LOCAL_ELADR::text FROM TELADR WHERE ID_ELADR = $1::bigint", {prvni}) ==
               QLatin1String("true");
    };
    // Each click inverts the flag of the first e-mail, written at once.
    for (int klik = 0; klik < 2; ++klik) {
        const bool predtim = mistniVeVetvi();
        QAction* mistni = prohlizec->AkceMistniAdresy("ADRESA1_ELADR");
        EXPECT_EQ(mistni->isChecked(), predtim);
        ASSERT_TRUE(mistni->isEnabled());
        mistni->trigger();
        EXPECT_EQ(mistniVeVetvi(), !predtim);
        EXPECT_EQ(prohlizec->PopisekSpoje("ADRESA1_ELADR")->text(),
                  predtim ? QStringLiteral("E-mail") : QStringLiteral("E-mail (i)"));
    }
    prohlizec->close();
}

} // namespace

// The contacts agenda gives every viewer the amounts of its actor's warning.
TEST_F(FmeViewKontaktTest, AnOverdueInvoiceShowsTheReceivablesWarningWhichTheContactsSaveKeeps)
{
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dlužník ") + Test());
    const QString faktura = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Neuhrazená faktura ") + Test());
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2;"
                      "UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %2;"
                      "INSERT INTO TPARDO (ID_PARDO, CASTKA_A_NM_PARDO, DAT_SPLAT_PARDO) "
                      "VALUES (%2, 1500, current_date - 3) ON CONFLICT (ID_PARDO) DO UPDATE SET "
                      "CASTKA_A_NM_PARDO = 1500, DAT_SPLAT_PARDO = current_date - 3, VYROVNAN_PARDO = false")
           .arg(odberatel, faktura));
    TFmViewKontakt* prohlizec = nullptr;
    const QByteArray otevreni = Odeslane(Session().Handle(), [&] { prohlizec = Otevri(odberatel); });
    ASSERT_TRUE(prohlizec);
    // The amounts come with the first load's data-box question, which logs the open.
    QList<QByteArray> salda;
    for (const QByteArray& radek : otevreni.toLower().split('\n'))
        if (radek.contains("dej_zp_kontaktu"))
            salda << radek;
    ASSERT_EQ(salda.size(), 1) << otevreni.toStdString();
    EXPECT_TRUE(salda.first().contains("objct_log_open_since")) << salda.first().toStdString();
    EXPECT_EQ(prohlizec->LblZPwarning()->text(), QStringLiteral("Pohledávky po splatnosti"));
    EXPECT_FALSE(prohlizec->LblZPwarning()->isHidden());
    const QString napoveda = prohlizec->LblZPwarning()->toolTip();
    EXPECT_TRUE(napoveda.contains(QStringLiteral("* po splatnosti 1 500,00"))) << napoveda.toStdString();
    // The contact's own save writes none of its documents: the reload keeps
    // the warning without asking, as a fresh opening shows it.
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "DOMENA_SUBJC", QStringLiteral("dluznik.example"));
    const QByteArray sent =
        Odeslane(Session().Handle(), [&] { EXPECT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString(); });
    EXPECT_FALSE(sent.toLower().contains("dej_zp_kontaktu")) << sent.toStdString();
    EXPECT_EQ(prohlizec->LblZPwarning()->text(), QStringLiteral("Pohledávky po splatnosti"));
    EXPECT_FALSE(prohlizec->LblZPwarning()->isHidden());
    EXPECT_EQ(prohlizec->LblZPwarning()->toolTip(), napoveda);
    prohlizec->close();
}

// An organisation's tabs of its own: its units as a tree below it with the
// current one's address and a new unit's viewer under it, what is known of
// its information system edited and saved on the tab (a cancel keeps what
// is stored), and its files below the root chosen for it; a person has the
// files only, and an organisation's detail is not edited for it.
TEST_F(FmeViewKontaktTest, AnOrganisationShowsItsUnitsFilesAndSystemInformationOnItsTabs)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jednotková Sigma s.r.o."));
    QStringList jednotky;
    for (const QString& nazev : {QStringLiteral("Dílna Sigma"), QStringLiteral("Sklad Sigma")}) {
        const QString id = NovyObjekt(QStringLiteral("OBSUOJ"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(firma, id));
        Pg(QStringLiteral("INSERT INTO TORJED (ID_ORJED, ID_ORGAN_ORJED) VALUES (%2, %1) ON CONFLICT (ID_ORJED) "
                          "DO UPDATE SET ID_ORGAN_ORJED = EXCLUDED.ID_ORGAN_ORJED")
               .arg(firma, id));
        jednotky << id;
    }
    Pg(QStringLiteral("UPDATE TSUBJC SET DFLT_ULICE_SUBJC = 'Dílenská 4', DFLT_MISTO_SUBJC = 'Kolín' WHERE ID_SUBJC = %1")
           .arg(jednotky[0]));
    const QString osoba = Osoba(QStringLiteral("Spisová"), QStringLiteral("Ema"));

    TFmViewKontakt* prohlizec = Otevri(firma);
    ASSERT_TRUE(prohlizec);
    QTabWidget* zalozky = prohlizec->PgCtrViewObjct();
    TKZalozkaProhlizece* tabJednotky = prohlizec->ZalozkaAgendy(QStringLiteral("TabShOrgJednotky"));
    TKZalozkaProhlizece* tabDetail = prohlizec->ZalozkaAgendy(QStringLiteral("TabShDetailInfoOrg"));
    TKZalozkaProhlizece* tabSpisy = prohlizec->ZalozkaAgendy(QStringLiteral("TabShSpisy"));
    ASSERT_TRUE(tabJednotky && tabDetail && tabSpisy);
    for (TKZalozkaProhlizece* zalozka : {tabJednotky, tabDetail, tabSpisy})
        EXPECT_TRUE(zalozky->isTabVisible(zalozky->indexOf(zalozka->Stranka())));

    // The detail's button leads to the units.
    ASSERT_FALSE(prohlizec->BtnOrgJednotky()->isHidden());
    prohlizec->BtnOrgJednotky()->click();
    EXPECT_EQ(zalozky->currentWidget(), tabJednotky->Stranka());
    auto* ramec = static_cast<TFrameOrgJednotky*>(tabJednotky->Ramec());
    ASSERT_TRUE(ramec) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec->Strom()->TopCount(), 2);
    EXPECT_FALSE(ramec->IdJednotky().isEmpty()) << "the first unit is current";
    ramec->Strom()->SelectNodeById(jednotky[0]);
    EXPECT_EQ(ramec->IdJednotky(), jednotky[0]);
    EXPECT_EQ(ramec->LblNazev()->text(), QStringLiteral("Dílna Sigma"));
    EXPECT_EQ(ramec->LblAdresa()->text(), QStringLiteral("Dílenská 4, Kolín"));
    for (QAction* akce : {ramec->ActInsertKopie(), ramec->ActEdit(), ramec->ActDelete(), ramec->ActView()})
        EXPECT_TRUE(akce->isEnabled()) << akce->objectName().toStdString();
    // A new unit's viewer is a unit's of this organisation, below it.
    QString druh;
    QString matka;
    runner->OnZobrazeno = [&](QDialog& okno) {
        // The viewer makes its row from the event loop.
        if (auto* novy = dynamic_cast<TFmViewKontakt*>(&okno); novy && test::WaitUntil([novy] { return Vklada(novy); })) {
            druh = QString::number(novy->Druh());
            matka = Pole(*novy, "ID_ORGAN_ORJED") + u' ' + Pole(*novy, "OTEC_OBJCT");
        }
    };
    runner->Odpovez(mrCancel);
    ramec->ActInsert()->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(druh, QString::number(TFmViewKontakt::DruhJednotka)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(matka, firma + u' ' + firma);
    EXPECT_EQ(ramec->Strom()->TopCount(), 2) << "nothing was saved";

    zalozky->setCurrentWidget(tabDetail->Stranka());
    auto* detail = static_cast<TFrameDetailInfoOrg*>(tabDetail->Ramec());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->TlacitkoEditace()->defaultAction(), detail->ActEdit());
    EXPECT_FALSE(detail->ActUlozit()->isEnabled());
    detail->ActEdit()->trigger();
    EXPECT_EQ(detail->TlacitkoEditace()->defaultAction(), detail->ActCancel());
    EXPECT_TRUE(detail->ActUlozit()->isEnabled());
    detail->QueDetail()->FieldByName(QStringLiteral("CF_CELKEM_PC_ORGAN"))->SetAsString(QStringLiteral("12"));
    detail->QueDetail()->FieldByName(QStringLiteral("CF_NAZEV_EIS_ORGAN"))->SetAsString(QStringLiteral("Účto 2000"));
    detail->ActUlozit()->trigger();
    const char* ulozene = "SELECT concat_ws(' ', CF_CELKEM_PC_ORGAN, CF_NAZEV_EIS_ORGAN, coalesce(CF_POD_UC_ORGAN::text, "
                          "'nevíme')) FROM TORGAN WHERE ID_ORGAN = $1";
    EXPECT_EQ(Hodnota(ulozene, {firma}), QStringLiteral("12 Účto 2000 nevíme")) << Zpravy().join(u'\n').toStdString();
    detail->ActEdit()->trigger();
    detail->QueDetail()->FieldByName(QStringLiteral("CF_CELKEM_PC_ORGAN"))->SetAsString(QStringLiteral("99"));
    detail->ActCancel()->trigger();
    EXPECT_EQ(Hodnota(ulozene, {firma}), QStringLiteral("12 Účto 2000 nevíme"));
    EXPECT_EQ(detail->TlacitkoEditace()->defaultAction(), detail->ActEdit());
    // The tab's own keys inside it, not the viewer's of the same keys.
    prohlizec->show();
    QApplication::setActiveWindow(prohlizec);
    auto* pocetPc = detail->findChild<TKDBEdit*>(QStringLiteral("DBEdit_CF_CELKEM_PC_ORGAN"));
    ASSERT_TRUE(pocetPc);
    pocetPc->setFocus();
    QTest::keyClick(pocetPc, Qt::Key_F2);
    EXPECT_EQ(detail->QueDetail()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << "the viewer's edit did not start";
    detail->QueDetail()->FieldByName(QStringLiteral("CF_CELKEM_PC_ORGAN"))->SetAsString(QStringLiteral("13"));
    QTest::keyClick(pocetPc, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Hodnota(ulozene, {firma}), QStringLiteral("13 Účto 2000 nevíme"));
    // Leaving the tab saves a detail being edited.
    detail->ActEdit()->trigger();
    detail->QueDetail()->FieldByName(QStringLiteral("CF_CELKEM_PC_ORGAN"))->SetAsString(QStringLiteral("14"));

    // Files: nothing without a root; a root shows its folders and the
    // first one's objects.
    zalozky->setCurrentWidget(tabSpisy->Stranka());
    EXPECT_EQ(Hodnota(ulozene, {firma}), QStringLiteral("14 Účto 2000 nevíme"));
    auto* spisy = static_cast<TFrameKontaktSpisy*>(tabSpisy->Ramec());
    ASSERT_TRUE(spisy);
    EXPECT_FALSE(spisy->Strom()->Active());
    EXPECT_TRUE(spisy->EdKoren()->text().isEmpty());
    EXPECT_EQ(spisy->Obsah(), nullptr);
    const QString koren = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Spisy Sigma"));
    const QString slozka = NovyObjekt(QStringLiteral("OBSLPS"), QStringLiteral("Smlouvy Sigma"));
    Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(koren, slozka));
    spisy->NastavKoren(koren);
    EXPECT_EQ(Hodnota("SELECT ID_ROOT_SPISY_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {firma}), koren)
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(spisy->EdKoren()->text().contains(QStringLiteral("Spisy Sigma"))) << spisy->EdKoren()->text().toStdString();
    ASSERT_TRUE(spisy->Strom()->Active());
    EXPECT_EQ(spisy->Strom()->TopCount(), 1);
    ASSERT_TRUE(spisy->Obsah());
    EXPECT_EQ(spisy->Obsah()->MasterObjekt()->Id(), slozka);
    prohlizec->close();

    prohlizec = Otevri(osoba);
    ASSERT_TRUE(prohlizec);
    zalozky = prohlizec->PgCtrViewObjct();
    EXPECT_TRUE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->ZalozkaAgendy(QStringLiteral("TabShSpisy"))->Stranka())));
    for (const char* jmeno : {"TabShOrgJednotky", "TabShDetailInfoOrg"})
        EXPECT_FALSE(zalozky->isTabVisible(zalozky->indexOf(prohlizec->ZalozkaAgendy(QLatin1String(jmeno))->Stranka())))
            << jmeno;
    TFrameDetailInfoOrg osobni;
    const TKDatObjekt kontakt = Objekt(osoba);
    osobni.SetKontakt(&kontakt);
    EXPECT_FALSE(osobni.ActEdit()->isEnabled());
    EXPECT_FALSE(osobni.ActUlozit()->isEnabled());
}

// The template issued invoices are sent by: none at first, then chosen
// from the label among the outgoing letters only (the contact has no
// e-mail), with an e-mail address among the mails too, and stored at once.
// The profit analysis shows the accounts on the finance tab of the viewer
// that shows the contact, elsewhere in a window of its own.
// The reload after the contact's own save reads the connections' counts
// and the default e-mail again when the save wrote connections: the first
// e-mail typed becomes the default; a save of the domain keeps it.
TEST_F(FmeViewKontaktTest, AfterTheContactsSaveTheDefaultEMailFollowsTheWrittenConnections)
{
    // A typed e-mail is checked for its duplicates by the objects' services.
    TAppContext::Current().Set(std::make_unique<TSluzbyObjektu>(TDbZakl::Current()));
    const auto bezSluzeb = qScopeGuard([] { TAppContext::Current().Remove<TSluzbyObjektu>(); });
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Výchozí po uložení"));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    EXPECT_TRUE(prohlizec->IdVychozihoEmailu().isEmpty());
    const auto prvni = [&] {
        return Hodnota("SELECT ID_ELADR FROM TELADR WHERE ID_SUBJC_ELADR = $1::bigint AND TYP_ELADR = 'E'", {organizace});
    };
    for (const auto& [jmeno, text] : {std::pair{"DBEditMail1Vlastni", "prvni@vychozi.example"},
                                      std::pair{"DBEditDomena", "vychozi.example"}}) {
        SCOPED_TRACE(jmeno);
        prohlizec->KActQueEditObjektExecute();
        auto* edit = prohlizec->findChild<TKDBEdit*>(QLatin1String(jmeno));
        ASSERT_TRUE(edit);
        edit->setFocus();
        Pis(edit, QString::fromLatin1(text));
        ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
        EXPECT_FALSE(prvni().isEmpty());
        EXPECT_EQ(prohlizec->IdVychozihoEmailu(), prvni());
    }
}

// The reload after the contact's own save reads the invoice template's
// label again only when the saved row names another template: a save of
// the domain keeps the label, one that brings another session's choice
// shows it.
TEST_F(FmeViewKontaktTest, AfterTheContactsSaveTheInvoiceTemplateLabelFollowsItsRow)
{
    const QString organizace = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Šablona po uložení"));
    const QString sablona = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Dopis po uložení"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'Dopis po uložení')").arg(sablona));
    TFmViewKontakt* prohlizec = Otevri(organizace);
    ASSERT_TRUE(prohlizec);
    const QString bez = QStringLiteral("<šablona neurčena>");
    const QString dopis = QStringLiteral("Dopis po uložení => ") + Db().WDbLumravia().DejNazevTridy(QStringLiteral("OBKOBP"), 1);
    struct {
        const char* Domena;
        bool JinaSablona;
        QString Popisek;
    } const pripady[] = {{"prvni.example", false, bez}, {"druha.example", true, dopis}, {"treti.example", false, dopis}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Domena);
        if (p.JinaSablona)
            Pg(QStringLiteral("UPDATE TSUBJC SET ID_SABLO_ODES_FAKT_SUBJC = %1 WHERE ID_SUBJC = %2").arg(sablona, organizace));
        prohlizec->KActQueEditObjektExecute();
        Nastav(*prohlizec, "DOMENA_SUBJC", QString::fromLatin1(p.Domena));
        ASSERT_TRUE(Uloz(*prohlizec)) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->SablonaOdesFakt(), p.Popisek);
    }
}

// The invoice template's label at the opening: the contact's own template,
// for a unit without one its organisation's; an organisation or a person
// without one has none (and the viewer does not ask the server).
TEST_F(FmeViewKontaktTest, TheInvoiceTemplateLabelIsTheContactsOwnOrAUnitsOrganisations)
{
    const QString sablona = NovyObjekt(QStringLiteral("OBKOBP"), QStringLiteral("Dopis jednotek"));
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(sablona));
    Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'Dopis jednotek')").arg(sablona));
    const QString dopis = QStringLiteral("Dopis jednotek => ") + Db().WDbLumravia().DejNazevTridy(QStringLiteral("OBKOBP"), 1);
    const QString bez = QStringLiteral("<šablona neurčena>");
    const QString sVlastni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma se šablonou"));
    const QString bezVlastni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Firma bez šablony"));
    Pg(QStringLiteral("UPDATE TSUBJC SET ID_SABLO_ODES_FAKT_SUBJC = %1 WHERE ID_SUBJC = %2").arg(sablona, sVlastni));
    const auto jednotka = [&](const QString& firma, const QString& nazev) {
        const QString id = NovyObjekt(QStringLiteral("OBSUOJ"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(firma, id));
        Pg(QStringLiteral("INSERT INTO TORJED (ID_ORJED, ID_ORGAN_ORJED) VALUES (%2, %1) ON CONFLICT (ID_ORJED) "
                          "DO UPDATE SET ID_ORGAN_ORJED = EXCLUDED.ID_ORGAN_ORJED")
               .arg(firma, id));
        return id;
    };
    struct {
        const char* Co;
        QString Id;
        QString Popisek;
    } const pripady[] = {
        {"an organisation's own", sVlastni, dopis},
        {"an organisation without one", bezVlastni, bez},
        {"a person without one", Osoba(QStringLiteral("Šablonová"), QStringLiteral("Olga")), bez},
        {"a unit without one: its organisation's", jednotka(sVlastni, QStringLiteral("Dílna se šablonou")), dopis},
        {"a unit without one of an organisation without one", jednotka(bezVlastni, QStringLiteral("Dílna bez")), bez},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Co);
        GlobAkce().PonechanaOkna().Zahod();
        TFmViewKontakt* prohlizec = Otevri(p.Id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->SablonaOdesFakt(), p.Popisek);
        EXPECT_TRUE(prohlizec->KLblSablOdesFaktVyd()->text().startsWith(QStringLiteral("<a href")))
            << "the label chooses a template";
        delete prohlizec;
    }
}

TEST_F(FmeViewKontaktTest, TheInvoiceTemplateIsChosenFromItsLabelAndTheProfitAnalysisShowsTheAccounts)
{
    const QString osoba = Osoba(QStringLiteral("Šablonová"), QStringLiteral("Iva"));
    QStringList sablony;
    for (const auto& [kodTridy, nazev] :
         {std::pair{"OBKOBP", "Průvodní dopis Sigma"}, std::pair{"OBKOEM", "Mail s fakturou Sigma"}}) {
        const QString id = NovyObjekt(QLatin1String(kodTridy), QString::fromUtf8(nazev));
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(id));
        Pg(QStringLiteral("INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, '%2')").arg(id, QString::fromUtf8(nazev)));
        sablony << id;
    }
    Pg(QStringLiteral("UPDATE TPOSTA SET DO_POSTA = 'O' WHERE ID_POSTA = %1").arg(sablony[0]));

    TFmViewKontakt* prohlizec = Otevri(osoba);
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->SablonaOdesFakt(), QStringLiteral("<šablona neurčena>"));
    QStringList nabidnute;
    const auto vyber = [&](const QString& nazev) {
        nabidnute.clear();
        runner->OnZobrazeno = [&nabidnute, nazev](QDialog& okno) {
            for (QRadioButton* volba : okno.findChildren<QRadioButton*>()) {
                nabidnute << volba->text();
                volba->setChecked(volba->text() == nazev);
            }
        };
        runner->Odpovez(mrOk);
        const bool vybrano = prohlizec->KLblSablOdesFaktVydClick();
        runner->OnZobrazeno = nullptr;
        return vybrano;
    };
    EXPECT_TRUE(vyber(QStringLiteral("Průvodní dopis Sigma"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(nabidnute.contains(QStringLiteral("Mail s fakturou Sigma"))) << "no e-mail, no mail";
    EXPECT_EQ(Hodnota("SELECT ID_SABLO_ODES_FAKT_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {osoba}), sablony[0]);
    EXPECT_EQ(prohlizec->SablonaOdesFakt(),
              QStringLiteral("Průvodní dopis Sigma => ") + Db().WDbLumravia().DejNazevTridy(QStringLiteral("OBKOBP"), 1));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'iva@sablony.example', 1)")
           .arg(osoba));
    EXPECT_TRUE(vyber(QStringLiteral("Mail s fakturou Sigma")));
    EXPECT_TRUE(nabidnute.contains(QStringLiteral("Průvodní dopis Sigma")));
    EXPECT_EQ(Hodnota("SELECT ID_SABLO_ODES_FAKT_SUBJC FROM TSUBJC WHERE ID_SUBJC = $1", {osoba}), sablony[1]);

    TKActCinnostAnalyzaZisku analyza;
    EXPECT_TRUE(analyza.JeProTridu(QStringLiteral("OBSUOSUZ"), false));
    EXPECT_FALSE(analyza.JeProTridu(QStringLiteral("OBSUOJ"), false));
    const TKDatObjekt kontakt = Objekt(osoba);
    analyza.SetAktObjekt(&kontakt);
    EXPECT_EQ(analyza.Hint(), QStringLiteral("Analýza zisku zákazníka \"Šablonová Iva\""));
    const auto naUctech = [](const TFrameKontaktFinance* finance) {
        return finance && finance->PgCtrFinance()->currentWidget() == finance->TabAgendy(QStringLiteral("TabShUcty"));
    };
    prohlizec->show();
    QApplication::setActiveWindow(prohlizec);
    EXPECT_FALSE(analyza.ExecuteCinnost());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->currentWidget(), prohlizec->Finance()->Stranka());
    EXPECT_TRUE(naUctech(static_cast<TFrameKontaktFinance*>(prohlizec->Finance()->Ramec())));
    prohlizec->close();
    QApplication::setActiveWindow(nullptr);
    QString titulek;
    bool ucty = false;
    runner->OnZobrazeno = [&](QDialog& okno) {
        titulek = okno.windowTitle();
        ucty = naUctech(okno.findChild<TFrameKontaktFinance*>());
    };
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(analyza.ExecuteCinnost());
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(titulek, QStringLiteral("Analýza zisku zákazníka \"Šablonová Iva\""));
    EXPECT_TRUE(ucty);
}

// A viewer the user closed is kept hidden and serves the next contact of
// its kind as a new viewer would: the other contact's row and caption, the
// default pages, the commands of a viewer that edits nothing, the open
// logged for the new contact, the second address's edit (made for the
// first) showing the other's row; hidden, it is neither in the "Objekty"
// menu nor follows another session's change.
TEST_F(FmeViewKontaktTest, AClosedViewerIsKeptAndShowsTheNextContactAsANewOneWould)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Prvni ") + Test());
    const QString druha = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Druha ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Jičín' WHERE ID_SUBJC = %1").arg(prvni));
    Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Beroun' WHERE ID_SUBJC = %1").arg(druha));
    QPointer<TFmViewKontakt> prohlizec = Otevri(prvni);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const QString titulekDruhe = [&] {
        QString titulek = prohlizec->windowTitle();
        return titulek.replace(QStringLiteral("Prvni "), QStringLiteral("Druha "));
    }();
    // The second address's page, the related page, an edit begun and cancelled.
    prohlizec->PgCtrAdresy()->setCurrentIndex(1);
    ASSERT_EQ(prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoP"))->text(), QStringLiteral("Jičín"));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShSouvisi());
    prohlizec->KActQueEditObjektExecute();
    Nastav(*prohlizec, "NAZEV_OBJCT", QStringLiteral("Neulozeny nazev"));
    prohlizec->ActCancelObjektExecute();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    // Resized by the user before the close.
    prohlizec->resize(prohlizec->size() + QSize(24, 16));
    const QSize velikost = prohlizec->size();
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    EXPECT_EQ(PocetProhlizecu(), 0);
    // Hidden, it keeps its native window: the next showing makes none.
    const QWindow* nativni = prohlizec->windowHandle();
    ASSERT_TRUE(nativni);
    EXPECT_NE(nativni->handle(), nullptr);

    // Another session's change of the first one reaches no hidden viewer:
    // its session asks nothing but the events' own completion, and the row
    // stays as it was shown.
    const QByteArray skryty = Odeslane(Session().Handle(), [&] {
        Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Prvni jinde' WHERE ID_OBJCT = %1").arg(prvni));
        test::Idle(300);
    });
    EXPECT_EQ(Obratek(skryty), skryty.count("\"dopln_udalost_objct\"")) << skryty.toStdString();
    EXPECT_EQ(Pole(*prohlizec, "NAZEV_OBJCT"), QStringLiteral("Prvni ") + Test());
    // A late close (as the delete event's queued one) leaves it kept.
    prohlizec->done(mrCancel);
    QCoreApplication::processEvents();
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 1);

    TFmViewKontakt* znovu = Otevri(druha);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 0);
    EXPECT_EQ(PocetProhlizecu(), 1);
    EXPECT_TRUE(znovu->isVisible());
    EXPECT_EQ(znovu->windowHandle(), nativni);
    EXPECT_EQ(znovu->size(), velikost);
    EXPECT_EQ(znovu->GetAktObj()->Id(), druha);
    EXPECT_EQ(Pole(*znovu, "NAZEV_OBJCT"), QStringLiteral("Druha ") + Test());
    EXPECT_EQ(znovu->windowTitle(), titulekDruhe);
    EXPECT_EQ(GlobAkce().PolozkyObjektu().first()->text(), titulekDruhe);
    EXPECT_EQ(znovu->PgCtrViewObjct()->currentIndex(), 0);
    EXPECT_EQ(znovu->PgCtrAdresy()->currentIndex(), 0);
    EXPECT_EQ(znovu->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoP"))->text(), QStringLiteral("Beroun"));
    EXPECT_EQ(znovu->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(znovu->Akce().ActSaveObjekt->isEnabled());
    EXPECT_FALSE(znovu->Akce().ActCancelObjekt->isEnabled());
    EXPECT_TRUE(znovu->Akce().KActQueEditObjekt->isEnabled() || znovu->DsObjekt()->AutoEdit());
    EXPECT_GT(znovu->IdLogOtevreni(), 0);
    EXPECT_EQ(Hodnota("SELECT ID_OBJCT_OBJES FROM TOBJES WHERE ID_OBJES = $1", {znovu->IdLogOtevreni()}), druha);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND EXCODE_OBJES = 'OPEN' "
                      "AND DT_END_OBJES IS NULL",
                      {prvni.toLongLong()}),
              QStringLiteral("0"));
    // The first one's name as stored: the cancelled edit is not carried over.
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {prvni.toLongLong()}),
              QStringLiteral("Prvni jinde"));
    znovu->close();
}

// The same contact opened again in its kept viewer shows what the server
// holds now, as a new viewer would: another session's changes made while
// it was hidden (the name and caption, the second address, a new e-mail
// now the default), the open logged once more for this opening.
TEST_F(FmeViewKontaktTest, AKeptViewerReopenedOnTheSameContactShowsItsCurrentData)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Stejna ") + Test());
    Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Jičín' WHERE ID_SUBJC = %1").arg(kontakt));
    QPointer<TFmViewKontakt> prohlizec = Otevri(kontakt);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(prohlizec->DejVychoziEmail(), QStringLiteral("<neexistuje>"));
    // The second address's edit is made on its page's first showing.
    prohlizec->PgCtrAdresy()->setCurrentIndex(1);
    auto* mistoP = prohlizec->findChild<TKDBEdit*>(QStringLiteral("DBEditMistoP"));
    ASSERT_TRUE(mistoP);
    ASSERT_EQ(mistoP->text(), QStringLiteral("Jičín"));
    const qint64 prvniLog = prohlizec->IdLogOtevreni();
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));

    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Stejna jinde' WHERE ID_OBJCT = %1").arg(kontakt));
    Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Beroun' WHERE ID_SUBJC = %1").arg(kontakt));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'nova@stejna.example', 1)")
           .arg(kontakt));
    test::Idle(300);

    TFmViewKontakt* znovu = Otevri(kontakt);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*znovu, "NAZEV_OBJCT"), QStringLiteral("Stejna jinde"));
    EXPECT_TRUE(znovu->windowTitle().startsWith(QStringLiteral("Stejna jinde"))) << znovu->windowTitle().toStdString();
    EXPECT_EQ(mistoP->text(), QStringLiteral("Beroun"));
    EXPECT_EQ(znovu->QueSpoje()->FieldByName(QStringLiteral("ADRESA1_ELADR"))->AsString(),
              QStringLiteral("nova@stejna.example"));
    EXPECT_TRUE(znovu->DejVychoziEmail().contains(QStringLiteral("nova@stejna.example")))
        << znovu->DejVychoziEmail().toStdString();
    EXPECT_EQ(znovu->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_GT(znovu->IdLogOtevreni(), prvniLog);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND EXCODE_OBJES = 'OPEN'",
                      {kontakt.toLongLong()}),
              QStringLiteral("2"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJES WHERE ID_OBJCT_OBJES = $1 AND EXCODE_OBJES = 'OPEN' "
                      "AND DT_END_OBJES IS NULL",
                      {kontakt.toLongLong()}),
              QStringLiteral("1"));

    // Shown again, it follows another session's change as a new viewer does.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Stejna potreti' WHERE ID_OBJCT = %1").arg(kontakt));
    EXPECT_TRUE(test::WaitUntil([&] { return Pole(*znovu, "NAZEV_OBJCT") == QStringLiteral("Stejna potreti"); }));
    znovu->close();
}

// A kept viewer comes back where it was closed: a hidden viewer's late
// activation must not record it as the last one shown, or the cascade
// would move it off its own place.
TEST_F(FmeViewKontaktTest, AKeptViewerReopenedStandsWhereItWasClosed)
{
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Misto ") + Test());
    QPointer<TFmViewKontakt> prohlizec = Otevri(kontakt);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    const QRect ram = prohlizec->frameGeometry();
    const QRect okno = prohlizec->geometry();
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    test::Idle(300);

    TFmViewKontakt* znovu = Otevri(kontakt);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(znovu->frameGeometry(), ram);
    EXPECT_EQ(znovu->geometry(), okno);
    znovu->close();
}

// The kept viewer's connections stay open with their fields and each
// opening reads them by a new cursor: one contact's after another's, none
// after some, another session's new one while hidden, each panel's edits,
// underlines, marks and default as a new viewer shows them; a connection
// typed after a reopening is saved for the contact shown.
TEST_F(FmeViewKontaktTest, AKeptViewersConnectionsAreEachOpeningsContacts)
{
    const QString dva = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Dva spoje ") + Test());
    const QString telefon = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Telefon ") + Test());
    const QString zadny = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Bez spojů ") + Test());
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, UTAJENI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'E', 'a@dva.example', 1, true), "
                      "(DEJ_CIS_ID(), %1, 'E', 'b@dva.example', 2, false), "
                      "(DEJ_CIS_ID(), %1, 'E', 'c@dva.example', 3, false)")
           .arg(dva));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                      "VALUES (DEJ_CIS_ID(), %1, 'T', '+420 600 100 200', 1)")
           .arg(telefon));
    const struct {
        const char* Nazev;
        const QString& Id;
        // Before the opening, by another session while the viewer is hidden.
        QString Sql;
        const char *Mail1, *Mail2, *Telefon, *Mobil;
        bool Podtrzeno;
    } pripady[] = {
        {"two e-mails", dva, {}, "a@dva.example", "b@dva.example", "", "", true},
        {"a phone only", telefon, {}, "", "", "+420 600 100 200", "", false},
        {"none", zadny, {}, "", "", "", "", false},
        {"two e-mails again", dva, {}, "a@dva.example", "b@dva.example", "", "", true},
        {"a mobile added while hidden", dva,
         QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                        "VALUES (DEJ_CIS_ID(), %1, 'M', '+420 700 300 400', 1)")
             .arg(dva),
         "a@dva.example", "b@dva.example", "", "+420 700 300 400", true},
        {"none again", zadny, {}, "", "", "", "", false}};
    QPointer<TFmViewKontakt> prohlizec;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        if (!p.Sql.isEmpty()) {
            Pg(p.Sql);
            test::Idle(300);
        }
        TFmViewKontakt* otevreny = nullptr;
        const QByteArray sent = Odeslane(Session().Handle(), [&] { otevreny = Otevri(p.Id); }).toLower();
        ASSERT_TRUE(otevreny) << Zpravy().join(u'\n').toStdString();
        // The counts and the default come with the connections' record; a
        // contact without one asks them alone.
        const bool zaznam = *p.Mail1 || *p.Telefon || *p.Mobil;
        EXPECT_EQ(sent.contains("group by typ_eladr"), !zaznam) << sent.toStdString();
        if (prohlizec) {
            EXPECT_EQ(otevreny, prohlizec.data());
        }
        prohlizec = otevreny;
        const auto text = [&](const char* edit) { return prohlizec->findChild<TKDBEdit*>(QLatin1String(edit))->text(); };
        EXPECT_EQ(text("DBEditMail1Vlastni"), QString::fromUtf8(p.Mail1));
        EXPECT_EQ(text("DBEditMail2Vlastni"), QString::fromUtf8(p.Mail2));
        EXPECT_EQ(text("DBEditTelefVlastni"), QString::fromUtf8(p.Telefon));
        EXPECT_EQ(text("DBEditMobilVlastni"), QString::fromUtf8(p.Mobil));
        EXPECT_EQ(prohlizec->QueSpoje()->ParamByName(QStringLiteral("ID_SUBJC"))->AsString(), p.Id);
        EXPECT_EQ(prohlizec->PopisekSpoje("ADRESA1_ELADR")->font().underline(), p.Podtrzeno);
        // A mark beside each address shown, of its own level.
        EXPECT_EQ(prohlizec->ZnackaUtajeni("ADRESA1_ELADR")->isHidden(), !*p.Mail1);
        EXPECT_EQ(prohlizec->ZnackaUtajeni("CIS_TEL_ELADR")->isHidden(), !*p.Telefon);
        EXPECT_EQ(prohlizec->ZnackaUtajeni("CIS_MOB_ELADR")->isHidden(), !*p.Mobil);
        if (*p.Mail1) {
            EXPECT_EQ(prohlizec->ZnackaUtajeni("ADRESA1_ELADR")->toolTip(), QStringLiteral("Stupeň utajení: Utajená"));
        }
        EXPECT_EQ(prohlizec->DejVychoziEmail(),
                  *p.Mail1 ? QString::fromUtf8(p.Mail1) : QStringLiteral("<neexistuje>"));
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }

    // Typed into the kept viewer's connections after its reopening.
    TFmViewKontakt* znovu = Otevri(zadny);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    znovu->KActQueEditObjektExecute();
    auto* edit = znovu->findChild<TKDBEdit*>(QStringLiteral("DBEditTelefVlastni"));
    edit->setFocus();
    Pis(edit, QStringLiteral("+420 777 000 111"));
    ASSERT_TRUE(Uloz(*znovu)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT string_agg(TYP_ELADR || ':' || ADR_ELADR, ',') FROM TELADR WHERE ID_SUBJC_ELADR = $1",
                      {zadny.toLongLong()}),
              QStringLiteral("T:+420 777 000 111"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TELADR WHERE ID_SUBJC_ELADR = $1 AND TYP_ELADR = 'T'",
                      {dva.toLongLong()}),
              QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("+420 777 000 111"));
    znovu->close();
}

// Each opening shows the address facts of its contact (the default postal
// address's button, further addresses, units) in a kept viewer as in a new
// one; they come with the opening's data-box question, no statement of
// their own (its text goes once, at its first preparing), and every kept
// opening after the first (which still prepares) takes as many round trips.
TEST_F(FmeViewKontaktTest, EachOpeningShowsItsContactsAddressFactsAskedWithItsFirstQuestion)
{
    struct TPripad {
        const char* Nazev;
        bool DruhaAdresa;
        bool DalsiAdresa;
        bool Jednotka;
    };
    const TPripad pripady[] = {{"Holá", false, false, false},  {"Druhá", true, false, false},
                               {"Další", false, true, false},  {"Jednotná", false, false, true},
                               {"Úplná", true, true, true},    {"Holá znovu", false, false, false}};
    cdp_t cdp = Session().Handle();
    QByteArray vse;
    QList<int> obratky;
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), QString::fromUtf8(p.Nazev) + u' ' + Test());
        if (p.DruhaAdresa)
            Pg(QStringLiteral("UPDATE TSUBJC SET MISTO_2_SUBJC = 'Jičín' WHERE ID_SUBJC = %1").arg(id));
        if (p.DalsiAdresa)
            Pg(QStringLiteral("INSERT INTO TPOADR (ID_SUBJC_POADR, PORADI_POADR, ULICE_POADR, MISTO_POADR) VALUES "
                              "(%1, 3, 'Skladová 5', 'Kolín')")
                   .arg(id));
        if (p.Jednotka) {
            const QString jednotka = NovyObjekt(QStringLiteral("OBSUOJ"), QStringLiteral("Dílna ") + Test());
            Pg(QStringLiteral("UPDATE TOBJCT SET OTEC_OBJCT = %1 WHERE ID_OBJCT = %2").arg(id, jednotka));
            Pg(QStringLiteral("INSERT INTO TORJED (ID_ORJED, ID_ORGAN_ORJED) VALUES (%2, %1) ON CONFLICT (ID_ORJED) "
                              "DO UPDATE SET ID_ORGAN_ORJED = EXCLUDED.ID_ORGAN_ORJED")
                   .arg(id, jednotka));
        }
        // Other sessions' events of the new rows handled before.
        test::Idle(300);
        QPointer<TFmViewKontakt> prohlizec;
        const QByteArray sent = Odeslane(cdp, [&] { prohlizec = Otevri(id); });
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(prohlizec->BtnDfltPostAdr()->isHidden(), !(p.DruhaAdresa || p.DalsiAdresa));
        EXPECT_EQ(prohlizec->BtnDalsiAdresy()->isHidden(), !p.DalsiAdresa);
        EXPECT_EQ(prohlizec->BtnOrgJednotky()->isHidden(), !p.Jednotka);
        EXPECT_EQ(prohlizec->QueKontakt()->LzeMenitDfltPostAdr(), p.DruhaAdresa || p.DalsiAdresa);
        vse += sent.toLower();
        obratky << Obratek(sent);
        ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    }
    QList<QByteArray> fakty;
    for (const QByteArray& radek : vse.split('\n'))
        if (radek.contains("subjc_muze_menit_dflt_post_adr"))
            fakty << radek;
    ASSERT_EQ(fakty.size(), 1) << vse.toStdString();
    EXPECT_TRUE(fakty.first().contains("objct_log_open_since")) << fakty.first().toStdString();
    for (int i = 3; i < obratky.size(); ++i)
        EXPECT_EQ(obratky[i], obratky[2]) << pripady[i].Nazev;
}

namespace {

// The commands a viewer offers: each named action and whether it is enabled.
QStringList Prikazy(const QWidget& prohlizec)
{
    QStringList prikazy;
    for (const QAction* akce : prohlizec.findChildren<QAction*>())
        if (!akce->objectName().isEmpty())
            prikazy << akce->objectName() + (akce->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -"));
    prikazy.sort();
    return prikazy;
}

} // namespace

// Kept at its close, a viewer sends nothing but the end of its open log
// (its commands are not set again for the contact it no longer shows), and
// taking the next contact it offers that contact's commands as a new
// viewer of it does.
TEST_F(FmeViewKontaktTest, AKeptViewerClosesInOneRoundTripAndOffersTheNextContactsCommands)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Prvni ") + Test());
    const QString druha = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Druha ") + Test());
    QPointer<TFmViewKontakt> novy = Otevri(druha);
    ASSERT_TRUE(novy) << Zpravy().join(u'\n').toStdString();
    const QStringList prikazyNoveho = Prikazy(*novy);
    ASSERT_FALSE(prikazyNoveho.isEmpty());
    ZavriProhlizece();

    QPointer<TFmViewKontakt> prohlizec = Otevri(prvni);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));
    TFmViewKontakt* znovu = Otevri(druha);
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Prikazy(*znovu), prikazyNoveho);

    // The other sessions' events of the new objects handled before.
    test::Idle(300);
    const qint64 log = znovu->IdLogOtevreni();
    ASSERT_GT(log, 0);
    bool ponechan = false;
    const QByteArray sent = Odeslane(Session().Handle(), [&] { ponechan = ZavrenJePonechan(znovu); });
    ASSERT_TRUE(ponechan);
    EXPECT_EQ(Obratek(sent), 1) << sent.toStdString();
    // The close does not wait for the log's end; the session's next
    // statement goes after it and sees it, and the end is written once.
    EXPECT_FALSE(sent.contains("CommandComplete")) << sent.toStdString();
    EXPECT_TRUE(Session().Handle()->Deferred);
    EXPECT_EQ(HodnotaRelace("SELECT DT_END_OBJES IS NOT NULL FROM TOBJES WHERE ID_OBJES = $1", {log}),
              QStringLiteral("t"));
    EXPECT_FALSE(Session().Handle()->Deferred);
    EXPECT_EQ(Zpravy(), QStringList());
}

// What is not kept: a viewer closed after a save, a modal one, one of a
// kind whose place is taken; the kept one goes with the session.
TEST_F(FmeViewKontaktTest, AViewerThatSavedOrRanModallyIsFreedAndOneIsKeptAKind)
{
    const QString prvni = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Prvni ") + Test());
    const QString druha = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Druha ") + Test());
    QPointer<TFmViewKontakt> ulozeny = Otevri(prvni);
    ASSERT_TRUE(ulozeny) << Zpravy().join(u'\n').toStdString();
    ulozeny->KActQueEditObjektExecute();
    Nastav(*ulozeny, "DOMENA_SUBJC", QStringLiteral("ulozena.example"));
    ASSERT_TRUE(Uloz(*ulozeny)) << Zpravy().join(u'\n').toStdString();
    ulozeny->close();
    ASSERT_TRUE(test::WaitUntil([&] { return ulozeny.isNull(); }));
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 0);

    // Two open viewers of the kind closed: the first is kept, the second freed.
    QPointer<TFmViewKontakt> a = Otevri(prvni);
    QPointer<TFmViewKontakt> b = Otevri(druha);
    ASSERT_TRUE(a && b && a != b);
    a->close();
    b->close();
    ASSERT_TRUE(test::WaitUntil([&] { return b.isNull(); }));
    EXPECT_TRUE(a);
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 1);

    // A modal request is made anew and not kept.
    TKZadostOprohlizec zadost;
    const TKDatObjekt objekt = Objekt(druha);
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Zobrazit);
    zadost.SetPredatZadost(1);
    QPointer<QDialog> modalni;
    runner->OnZobrazeno = [&](QDialog& okno) { modalni = &okno; };
    runner->Odpovez(mrCancel);
    ZobrazProhlizecModalne(nullptr, zadost);
    runner->OnZobrazeno = nullptr;
    ASSERT_TRUE(modalni);
    EXPECT_NE(modalni.data(), static_cast<QDialog*>(a.data()));
    EXPECT_EQ(GlobAkce().PonechanaOkna().Pocet(), 1);

    // The session's viewers go, the kept one with them.
    GlobAkce().ZavriProhlizece();
    EXPECT_TRUE(a.isNull());
}

// What the user may do is the next contact's: a kept viewer of a user he
// may edit shows the system user, whom nobody edits, as a new viewer shows
// him, and the other way round.
TEST_F(FmeViewKontaktTest, AKeptViewerTakesWhatTheUserMayDoWithTheNextContact)
{
    const QString systemovy = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'");
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_USER_SYSTEM', '%1')").arg(systemovy));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_USER_SYSTEM', '')"));
    ASSERT_EQ(Db().GlobInfo().IdUserSystem, systemovy);
    // A user of the same kind, whom the administrator edits.
    const QString osoba = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = 'DEMOSPRAVCE'");
    ASSERT_EQ(Hodnota("SELECT count(DISTINCT TRIDA_OBJCT) FROM TOBJCT WHERE ID_OBJCT IN ($1, $2)",
                      {systemovy.toLongLong(), osoba.toLongLong()}),
              QStringLiteral("1"));
    // Edit, typing, delete.
    const auto stav = [](TFmViewKontakt& prohlizec) {
        return QString(QChar(prohlizec.Akce().KActQueEditObjekt->isEnabled() ? u'E' : u'-'))
               + QChar(prohlizec.DsObjekt()->AutoEdit() ? u'A' : u'-')
               + QChar(prohlizec.Akce().KActQueDeleteObjekt->isEnabled() ? u'D' : u'-');
    };
    const auto novy = [&](const QString& id) {
        GlobAkce().PonechanaOkna().Zahod();
        TFmViewKontakt* prohlizec = Otevri(id);
        EXPECT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        const QString vysledek = prohlizec ? stav(*prohlizec) : QString();
        delete prohlizec;
        return vysledek;
    };
    const QString systemNovy = novy(systemovy);
    const QString osobaNova = novy(osoba);
    ASSERT_EQ(systemNovy.left(1), QStringLiteral("-"));
    ASSERT_NE(systemNovy, osobaNova);

    QPointer<TFmViewKontakt> prohlizec = Otevri(osoba);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    prohlizec->close();
    TFmViewKontakt* system = Otevri(systemovy);
    ASSERT_EQ(system, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(stav(*system), systemNovy);
    system->close();
    TFmViewKontakt* znovu = Otevri(osoba);
    ASSERT_EQ(znovu, prohlizec.data());
    EXPECT_EQ(stav(*znovu), osobaNova);
}
