// The participants of a calendar event over the demonstration branch: the
// members of a group joined without the system user (the external ones only
// when asked for), each new participant
// told with the replies asked for, removals asked and written only on
// saving (a failed one told as a removal), a new event saved through its
// viewer (its own link made, a link changed alone saved on leaving), and
// the late decline that marks the relation and tells the
// author both or neither, the author hearing of it in his own session.
#include "app/calendar/FramVazbaUkol.h"
#include "app/contacts/FmeViewUdalost.h"
#include "app/contacts/FramKalenEventUcastnici.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/TestBranch.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TParams.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

class FmeViewUdalostTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
        TFrameVazbaUkol::Registruj();
    }
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    static QString Uzivatel(const QString& login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = $1", {login});
    }
    static QString NovyUzivatel(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOSUZ"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(id));
        return id;
    }
    // An event of the organiser with his own calendar entry.
    static QString Udalost(const QString& nazev, const QString& organizator)
    {
        const QString id = NovyObjekt(QStringLiteral("OBPCCE"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, ID_AUTOR_OBJCT = %1 WHERE ID_OBJCT = %2")
               .arg(organizator, id));
        const QString vazba = Vazba(182, organizator, id);
        Pg(QStringLiteral("UPDATE TVAZBY SET ID_AUTOR_VAZBY = %1, ID_VLASTNIK_VAZBY = %1, ACTUAL_VAZBY = true, "
                          "DT_ACTUAL_START_VAZBY = '2027-02-01 09:00', DT_LIMIT_END_VAZBY = '2027-02-01 10:00', "
                          "DT_ACTUAL_END_VAZBY = '2027-02-01 10:00' WHERE ID_VAZBY = %2; "
                          "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, "
                          "PRIMARY_VCASY) VALUES (DEJ_CIS_ID(), %2, '2027-02-01 09:00', '2027-02-01 10:00', true)")
               .arg(organizator, vazba));
        return id;
    }
    // The reply masks of the notices the event sent the user ("-" none).
    static QString ZpetnaVazba(const QString& udalost, const QString& uzivatel)
    {
        return Hodnota("SELECT coalesce(string_agg(FEED_BACK_VAAVI::text, ','), '-') FROM TVAAVI JOIN TVAZBY ON "
                       "ID_VAZBY = ID_VAAVI WHERE ID_ROLES_VAZBY = 171 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                       {udalost.toLongLong(), uzivatel.toLongLong()});
    }
    static QStringList Ucastnici(const TFrameEventUcastnici& ramec)
    {
        QStringList radky;
        for (int i = 0; i < ramec.PocetUcastniku(); ++i)
            radky << ramec.DejNazevUcastnika(i) + QStringLiteral(": ") + KUcastniciUdalosti::TextStavu(ramec.DejStavUcastnika(i))
                         + (ramec.JeOznacenKVymazu(i) ? QStringLiteral(" DEL") : QString());
        return radky;
    }
    static void Pridej(TFrameEventUcastnici& ramec, const char* druh, const QString& id)
    {
        ramec.ZvolDruh(QLatin1String(druh));
        if (ramec.ComboKontakt()->isVisibleTo(&ramec))
            ramec.ComboKontakt()->SetIDObjektu(id);
        else
            ramec.EdObjKontakt()->SetIdObjektu(id);
        ramec.BtnAddClick();
    }
    static QString Vlastnik(const QString& id)
    {
        return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()})
               + QStringLiteral(": -vlastník-");
    }
    static int Radek(const TFrameEventUcastnici& ramec, const QString& id)
    {
        for (int i = 0; i < ramec.PocetUcastniku(); ++i)
            if (ramec.DejIdUcastnika(i) == id)
                return i;
        return -1;
    }
};

TEST_F(FmeViewUdalostTest, GroupMembersJoinWithoutTheSystemUserAndEachIsToldWithTheRepliesAsked)
{
    const QString spravce = Uzivatel(QStringLiteral("demospravce"));
    const QString a = NovyUzivatel(QStringLiteral("Adámek Petr"));
    const QString b = NovyUzivatel(QStringLiteral("Bártová Eva"));
    const QString system = NovyUzivatel(QStringLiteral("Systém Lumravia"));
    const QString skupina = NovyObjekt(QStringLiteral("OBSUGR"), QStringLiteral("Porada týmu"));
    const QString externi = NovyUzivatel(QStringLiteral("Zedník Pavel"));
    Pg(QStringLiteral("UPDATE TUZIVA SET INTERNI_UZIVA = false WHERE ID_UZIVA = %1").arg(externi));
    for (const QString& clen : {a, b, system, externi})
        Vazba(140, clen, skupina);
    TDbZakl::Current().GlobInfo().IdUserSystem = system;
    const QString udalost = Udalost(QStringLiteral("Plánování jara"), spravce);

    TFrameEventUcastnici ramec(nullptr, Session(), TDbZakl::Current().UserLumra());
    const TKDatObjekt objekt = Objekt(udalost);
    ramec.SetUdalost(&objekt);
    ramec.NastavRezimEditace();
    ASSERT_EQ(ramec.PocetUcastniku(), 1);
    EXPECT_EQ(ramec.DejStavUcastnika(0), KUcastniciUdalosti::suVlastnik);

    ramec.RBtnAddUsers()->setChecked(true);
    Pridej(ramec, "OBSUGR", skupina);
    Pridej(ramec, "OBSUOSUZ", a);
    EXPECT_EQ(ramec.PocetUcastniku(), 3) << Ucastnici(ramec).join(u'\n').toStdString()
                                         << "\nthe two members, never the system user, each once";
    EXPECT_EQ(Radek(ramec, system), -1);
    EXPECT_EQ(Radek(ramec, externi), -1) << "only the internal users unless the external are asked for";
    ramec.ChBoxVcetneExternich()->setChecked(true);
    Pridej(ramec, "OBSUGR", skupina);
    EXPECT_EQ(ramec.PocetUcastniku(), 4) << Ucastnici(ramec).join(u'\n').toStdString();
    ramec.VyradUcastnika(Radek(ramec, externi));
    ramec.ChBoxVcetneExternich()->setChecked(false);

    // Each round adds one more and saves with the reply boxes as given:
    // the notice asks back exactly what was ticked.
    struct Kolo {
        const char* nazev;
        bool otevreni, schvaleni, odmitnuti, chciVse;
        const char* maska;
    };
    const Kolo kola[] = {{"Cibulka Jan", false, false, false, false, "0"},
                         {"Dvořák Ivo", true, false, false, false, "1"},
                         {"Erbenová Jana", false, true, true, false, "6"},
                         {"Fiala Otto", false, false, false, true, "7"}};
    ramec.DoPost();
    EXPECT_EQ(ZpetnaVazba(udalost, a), QStringLiteral("0"));
    EXPECT_EQ(ZpetnaVazba(udalost, b), QStringLiteral("0"));
    for (const Kolo& kolo : kola) {
        const QString novy = NovyUzivatel(QString::fromUtf8(kolo.nazev));
        ramec.NastavRezimEditace();
        Pridej(ramec, "OBSUOSUZ", novy);
        ramec.CheckBoxOtevreni()->setChecked(kolo.otevreni);
        ramec.CheckBoxSchvaleni()->setChecked(kolo.schvaleni);
        ramec.CheckBoxOdmitnuti()->setChecked(kolo.odmitnuti);
        if (kolo.chciVse) {
            ramec.ChBoxZpetVazba()->setChecked(false);
            ramec.ChBoxZpetVazba()->click();
        }
        ramec.DoPost();
        EXPECT_EQ(ZpetnaVazba(udalost, novy), QLatin1String(kolo.maska)) << kolo.nazev;
    }
    EXPECT_EQ(ZpetnaVazba(udalost, spravce), QStringLiteral("-")) << "the owner is not told of his own event";
    EXPECT_EQ(ramec.Rezim(), 1);
    const QStringList seznam = Ucastnici(ramec);
    EXPECT_EQ(seznam.first(), Vlastnik(spravce)) << seznam.join(u'\n').toStdString();
    EXPECT_EQ(seznam.filter(QRegularExpression(QStringLiteral(": Ještě nereagoval$"))).size(), 6)
        << seznam.join(u'\n').toStdString();
}

TEST_F(FmeViewUdalostTest, RemovalsAreAskedWrittenOnSavingAndAFailedOneIsToldAsARemoval)
{
    const QString spravce = Uzivatel(QStringLiteral("demospravce"));
    const QString a = NovyUzivatel(QStringLiteral("Grygar Karel"));
    const QString b = NovyUzivatel(QStringLiteral("Horák Tomáš"));
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Sál Slavia s.r.o."));
    const QString udalost = Udalost(QStringLiteral("Valná hromada"), spravce);
    TFrameEventUcastnici ramec(nullptr, Session(), TDbZakl::Current().UserLumra());
    const TKDatObjekt objekt = Objekt(udalost);
    ramec.SetUdalost(&objekt);
    ramec.NastavRezimEditace();
    Pridej(ramec, "OBSUOSUZ", a);
    Pridej(ramec, "OBSUOSUZ", b);
    Pridej(ramec, "OBSUOR", firma);
    ASSERT_EQ(ramec.PocetUcastniku(), 4) << Ucastnici(ramec).join(u'\n').toStdString();
    // A row never saved goes without a question.
    ramec.VyradUcastnika(Radek(ramec, b));
    EXPECT_EQ(ramec.PocetUcastniku(), 3);
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    Pridej(ramec, "OBSUOSUZ", b);
    ramec.DoPost();
    EXPECT_EQ(Ucastnici(ramec).last(), QStringLiteral("Sál Slavia s.r.o.: OK"))
        << "a contact is linked without a notice";
    EXPECT_EQ(ZpetnaVazba(udalost, firma), QStringLiteral("-"));

    ramec.NastavRezimEditace();
    ramec.VyradUcastnika(Radek(ramec, spravce));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Vlastníka (autora) nelze vyřadit!")});
    VymazZpravy();
    dialog->Odpovedi = {mrYes, mrYes};
    ramec.VyradUcastnika(Radek(ramec, a));
    ramec.VyradUcastnika(Radek(ramec, b));
    EXPECT_TRUE(Zpravy().first().startsWith(QStringLiteral("Uživatel Grygar Karel už dostal avízo")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(ramec.JeOznacenKVymazu(Radek(ramec, a)));
    const QString vazbaA = ramec.DejIdVazby(Radek(ramec, a));
    const QString vazbaB = ramec.DejIdVazby(Radek(ramec, b));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY IN ($1, $2)",
                      {vazbaA.toLongLong(), vazbaB.toLongLong()}),
              QStringLiteral("2"))
        << "nothing reaches the server before saving";

    // Someone else removed b's relation meanwhile: his removal fails.
    Pg(QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(vazbaB));
    VymazZpravy();
    ramec.DoPost();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {vazbaA.toLongLong()}), QStringLiteral("0"));
    EXPECT_TRUE(Zpravy().contains(QStringLiteral("Nelze odebrat účastníka Horák Tomáš")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Ucastnici(ramec), (QStringList{Vlastnik(spravce),
                                             QStringLiteral("Sál Slavia s.r.o.: OK")}));
}

TEST_F(FmeViewUdalostTest, ANewEventSavedThroughItsViewerInvitesItsParticipants)
{
    const QString spravce = Uzivatel(QStringLiteral("demospravce"));
    const QString host = NovyUzivatel(QStringLiteral("Imrová Lenka"));
    QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBPCCE"));
    auto* prohlizec = qobject_cast<TFmViewUdalost*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->UcastniciViditelni());
    prohlizec->ActUcastnici()->trigger();
    TFrameEventUcastnici* ramec = prohlizec->FrameUcastnici();
    ASSERT_NE(ramec, nullptr);
    EXPECT_EQ(ramec->Rezim(), 3);
    EXPECT_EQ(Ucastnici(*ramec), QStringList{Vlastnik(spravce)});
    Pridej(*ramec, "OBSUOSUZ", host);

    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Školení BOZP"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCEVEN WHERE ID_CEVEN = $1", {id.toLongLong()}), QStringLiteral("1"));
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_A_VAZBY::text, ',' ORDER BY ID_A_VAZBY = $2 DESC) FROM TVAZBY "
                      "WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = $1",
                      {id.toLongLong(), spravce.toLongLong()}),
              spravce + u',' + host)
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ZpetnaVazba(id, host), QStringLiteral("0"));
    EXPECT_EQ(ZpetnaVazba(id, spravce), QStringLiteral("-"));
    EXPECT_TRUE(prohlizec->UcastniciViditelni());
    EXPECT_EQ(prohlizec->PgCtrViewObjct()->tabText(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShDetail())),
              QStringLiteral("Schůzka (více účastníků)"));
    EXPECT_TRUE(prohlizec->windowTitle().startsWith(QStringLiteral("Školení BOZP - Schůzka (více účastníků)")))
        << prohlizec->windowTitle().toStdString();
}

// A new event clicked in a user's or a group's calendar starts by the
// clicked time for that owner; reached through another event's calendar
// link it makes a link of its own, and a change of the link alone is saved
// when the event is left; a template's menu bar stands out.
TEST_F(FmeViewUdalostTest, ANewEventMakesItsOwnLinkAndALinkChangedAloneIsSavedOnLeaving)
{
    const QString spravce = Uzivatel(QStringLiteral("demospravce"));
    const QString skupina = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND "
                                    "NAZEV_OBJCT = 'Všichni uživatelé'");
    const struct {
        QString Kalendar;
        bool Skupina;
    } kalendare[] = {{Uzivatel(QStringLiteral("demoobchodnik")), false}, {skupina, true}};
    const QDateTime klik(QDate(2027, 3, 1), QTime(14, 0));
    for (const auto& k : kalendare) {
        SCOPED_TRACE(k.Kalendar.toStdString());
        TKVazba kalendar;
        kalendar.SetIdTypu(182);
        kalendar.SetIdA(k.Kalendar);
        QPointer<TFmView> novy = OtevriNovy(QStringLiteral("OBPCCE"), kzp_Novy, [&](TKZadostOprohlizec& zadost) {
            zadost.DejParams()
                ->CreateParam(TFieldType::ftDateTime, QStringLiteral("CLICKDATETIME"), TParamType::ptInput)
                ->SetAsDateTime(klik);
            zadost.SetVazba(&kalendar);
        });
        auto* prohlizec = qobject_cast<TFmViewUdalost*>(novy.data());
        ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
        auto* ramec = dynamic_cast<TFrameVazbaUkol*>(prohlizec->FrameVazbaKal());
        ASSERT_NE(ramec, nullptr);
        // The link frame's default start: the clicked time and a quarter of an hour.
        EXPECT_EQ(ramec->DtZacatek()->dateTime(), klik.addSecs(15 * 60));
        EXPECT_EQ(ramec->AktVazba().IdA(), k.Kalendar);
        EXPECT_EQ(k.Skupina ? prohlizec->QueUdalost()->GetIdOwnGrp() : prohlizec->QueUdalost()->GetIdOwnUsr(),
                  k.Kalendar);
        prohlizec->QueObjekt()->Cancel();
        prohlizec->close();
    }
    const QString jina = Udalost(QStringLiteral("Porada o skladu"), spravce);
    const auto vazbyUdalosti = [](const QString& id) {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = $1", {id.toLongLong()});
    };
    TKVazba pres(&Session());
    ASSERT_TRUE(pres.Stabilizuj(Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND ID_B_VAZBY = $1",
                                        {jina.toLongLong()})));
    QPointer<TFmView> novy =
        OtevriNovy(QStringLiteral("OBPCCE"), kzp_Novy, [&](TKZadostOprohlizec& zadost) { zadost.SetVazba(&pres); });
    auto* prohlizec = qobject_cast<TFmViewUdalost*>(novy.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    auto* ramec = dynamic_cast<TFrameVazbaUkol*>(prohlizec->FrameVazbaKal());
    ASSERT_NE(ramec, nullptr);
    EXPECT_TRUE(ramec->IdVazby().isEmpty());
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Porada o inventuře"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(vazbyUdalosti(id), QStringLiteral("1")) << "its own link";
    EXPECT_EQ(vazbyUdalosti(jina), QStringLiteral("1")) << "the other event keeps its link alone";

    // Only the link's end changed: leaving the event saves it.
    prohlizec->KActQueEditObjektExecute();
    ASSERT_TRUE(ramec->JeEditace());
    EXPECT_FALSE(ramec->MaZmeny());
    const QDateTime konec = ramec->DtKonec()->dateTime().addSecs(3600);
    ramec->DtKonec()->setDateTime(konec);
    EXPECT_TRUE(ramec->MaZmeny());
    EXPECT_TRUE(prohlizec->ZkontrolujUlozeni()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_FALSE(ramec->MaZmeny());
    EXPECT_EQ(Hodnota("SELECT to_char(DT_LIMIT_END_VAZBY, 'DD.MM.YYYY HH24:MI') FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 "
                      "AND ID_B_VAZBY = $1",
                      {id.toLongLong()}),
              konec.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    prohlizec->close();

    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1").arg(jina));
    GlobAkce().OtevriProhlizecId(jina, nullptr, false);
    auto* sablona = dynamic_cast<TFmViewUdalost*>(Prohlizec(jina));
    ASSERT_NE(sablona, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(sablona->windowTitle().contains(QStringLiteral("Šablona druhu"))) << sablona->windowTitle().toStdString();
    EXPECT_TRUE(sablona->MainMenu()->styleSheet().contains(QStringLiteral("background")));
}

TEST_F(FmeViewUdalostTest, ALateDeclineMarksTheRelationAndTellsTheAuthorBothOrNeither)
{
    const QString spravce = Uzivatel(QStringLiteral("demospravce"));
    const QString obchodnik = Uzivatel(QStringLiteral("demoobchodnik"));
    const QString udalost = Udalost(QStringLiteral("Porada o cenách"), spravce);
    const QString pozvani = Vazba(182, obchodnik, udalost);
    Pg(QStringLiteral("UPDATE TVAZBY SET ID_AUTOR_VAZBY = %1, ID_VLASTNIK_VAZBY = %1, ACTUAL_VAZBY = true, "
                      "DT_VALID_VAZBY = '2032-12-31' WHERE ID_VAZBY = %2")
           .arg(spravce, pozvani));
    // An author who is no user cannot be told: the decline must not stay half-done.
    const QString skupina = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR'");
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_AUTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(skupina, udalost));
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    GlobAkce().OtevriProhlizecId(udalost, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewUdalost*>(Prohlizec(udalost));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(prohlizec->ActOdmitnout()->isVisible());
    EXPECT_TRUE(prohlizec->UcastniciViditelni()) << "a meeting of more than its author\n" << Zpravy().join(u'\n').toStdString();

    const auto odmitni = [&](const QString& duvod) {
        dialog->Odpovedi = {mrYes};
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* pripominka = dynamic_cast<TFormPripominka*>(&okno)) {
                EXPECT_EQ(pripominka->windowTitle(), QStringLiteral("Důvod odmítnutí"));
                EXPECT_FALSE(pripominka->BitBtnStorno()->isEnabled());
                pripominka->KMemo()->setPlainText(duvod);
            }
        };
        runner->Odpovez(mrOk);
        prohlizec->ActOdmitnout()->trigger();
        runner->OnZobrazeno = nullptr;
    };
    odmitni(QStringLiteral("Jsem na veletrhu."));
    EXPECT_EQ(Hodnota("SELECT ACTUAL_VAZBY::text FROM TVAZBY WHERE ID_VAZBY = $1", {pozvani.toLongLong()}),
              QStringLiteral("true"));
    EXPECT_TRUE(prohlizec->ActOdmitnout()->isVisible());

    Pg(QStringLiteral("UPDATE TOBJCT SET ID_AUTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(spravce, udalost));
    // The organiser, logged in on his own, hears of the notice by the server's event.
    test::TPrihlaseni organizator;
    ASSERT_TRUE(test::Prihlas(organizator, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                              test::DemoPassword));
    TKEveActChangeAvizo avizaOrganizatora;
    avizaOrganizatora.SetConnection(organizator.Session.get());
    avizaOrganizatora.Event()->SetEventName(QStringLiteral("@UK_AVIZO"));
    avizaOrganizatora.Event()->SetParamMask(spravce + u':');
    avizaOrganizatora.Event()->SetParamExact(false);
    avizaOrganizatora.SetActive(true);
    ASSERT_TRUE(test::WaitUntil([&] { return avizaOrganizatora.Active(); }));
    VymazZpravy();
    odmitni(QStringLiteral("Jsem na veletrhu."));
    EXPECT_TRUE(test::WaitUntil([&] { return avizaOrganizatora.ZmenaAviz(); })) << "the notice reached his session";
    avizaOrganizatora.SetActive(false);
    EXPECT_EQ(Hodnota("SELECT ACTUAL_VAZBY::text FROM TVAZBY WHERE ID_VAZBY = $1", {pozvani.toLongLong()}),
              QStringLiteral("false"));
    EXPECT_EQ(ZpetnaVazba(udalost, spravce), QStringLiteral("6"));
    const QString text = Hodnota("SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 171 AND ID_A_VAZBY = $1 "
                                 "AND ID_B_VAZBY = $2",
                                 {udalost.toLongLong(), spravce.toLongLong()});
    EXPECT_TRUE(text.contains(QStringLiteral("dodatečně odmítl účast na schůzce Porada o cenách")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Jsem na veletrhu."))) << text.toStdString();
    EXPECT_FALSE(prohlizec->ActOdmitnout()->isVisible()) << "declined once, the action is gone";
}

} // namespace
