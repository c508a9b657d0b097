// The process manager over the demonstration branch: the tabs and commands
// by the object's state and the user, the transition the scenario's test
// refuses (the server's standard text, nothing moved) and the one it lets
// pass, a process started from a scenario, the referent handed on in
// another session as the open window sees it, the question on closing
// after a refused save, the default referents of the transitions and one
// transition edited, and the
// history overview of stages whose names hold rich-text characters.
#include "app/calendar/FrmSpravceProcesu.h"
#include "app/calendar/model/DotazySpravceProcesu.h"
#include "app/shell/frame/KXHelpItem.h"
#include "app/shell/help/TKCHMParser.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQueryTrida.h"

#include "common/WaitUntil.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/TKRichEdit.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

class FrmSpravceProcesuTest : public ProhlizeceTest {
protected:
    void TearDown() override
    {
        okno.reset();
        objekt.reset();
        ProhlizeceTest::TearDown();
    }
    static QString IdUzivatele(const char* login)
    {
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = $1", {QString::fromLatin1(login)});
    }
    static QString IdScenare(const char* nazev)
    {
        return Hodnota("SELECT ID_SCENA FROM TSCENA WHERE NAZEV_SCENA = $1", {QString::fromUtf8(nazev)});
    }
    // A request owned by the administrator, readable and writable by all.
    static QString NovyPozadavek(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBDMPO"), nazev);
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = %1, PRAVA_GRP_OBJCT = 'RWD' WHERE ID_OBJCT = %2")
               .arg(IdUzivatele("demospravce"), id));
        return id;
    }
    // The request started by the logged-in user in the demo firm's request
    // scenario, its first stage in his hands.
    QString NovyProces(const QString& nazev, const char* scenar = "Vyřízení požadavku")
    {
        const QString id = NovyPozadavek(nazev);
        TStartProcesu start;
        start.IdObjektu = id;
        start.IdReferenta = TDbZakl::Current().UserLumra().IdUzivatele();
        start.IdScenare = IdScenare(scenar).toLongLong();
        start.ZacatekEtapy = QDateTime::currentDateTime();
        EXPECT_TRUE(SpustProces(Session(), start));
        return id;
    }
    // The manager prepared over the object, not shown.
    bool Otevri(const QString& id)
    {
        objekt = std::make_unique<TKDatObjekt>();
        EXPECT_TRUE(objekt->Stabilizuj(id));
        okno = std::make_unique<TFormSpravceProcesu>();
        okno->Loaded();
        okno->SetObjekt(objekt.get());
        return okno->InicializaceSpravce();
    }
    // Selects the row of the list whose first text column holds the text.
    static bool Vyber(QTreeWidget* seznam, const QString& text, int sloupec = 0)
    {
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            if (seznam->topLevelItem(i)->text(sloupec) == text) {
                seznam->setCurrentItem(seznam->topLevelItem(i));
                return true;
            }
        return false;
    }
    // The transition from the stage into the end stage.
    static bool VyberPrechod(QTreeWidget* seznam, const QString& z)
    {
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            if (seznam->topLevelItem(i)->text(1) == z && seznam->topLevelItem(i)->text(2) == QStringLiteral("Ukončeno")) {
                seznam->setCurrentItem(seznam->topLevelItem(i));
                return true;
            }
        return false;
    }
    static QString Etapa(const QString& id)
    {
        return Hodnota("SELECT g.NAME_STAGE FROM TOBJCT o JOIN TSTAGE g ON g.ID_STAGE = o.ID_STAGE_OBJCT "
                       "WHERE o.ID_OBJCT = $1",
                       {id.toLongLong()});
    }
    static QString PocetEtap(const QString& id)
    {
        return Hodnota("SELECT count(*) FROM TVAZBY v JOIN TVAODP d ON d.ID_VAODP = v.ID_VAZBY "
                       "WHERE v.ID_ROLES_VAZBY = 136 AND v.ID_B_VAZBY = $1",
                       {id.toLongLong()});
    }

    std::unique_ptr<TKDatObjekt> objekt;
    std::unique_ptr<TFormSpravceProcesu> okno;
};

const QString AktualniStav = QStringLiteral("Aktuální stav");
const QString DalsiEtapa = QStringLiteral("Přechod do další etapy");
const QString Inicializace = QStringLiteral("Inicializace procesu");
const QString Historie = QStringLiteral("Historie etap");
const QString Prechody = QStringLiteral("Možnosti přechodů");

TEST_F(FrmSpravceProcesuTest, TabsAndCommandsFollowTheProcessStateAndTheUser)
{
    enum TObjekt { Bezi, Skoncil, Nikdy };
    struct TPripad {
        TObjekt Stav;
        const char* Login;
        QStringList Stranky;
        bool Edituje;
        bool Prejit;
        bool Start;
    };
    const TPripad pripady[] = {
        {Bezi, "DEMOSPRAVCE", {AktualniStav, DalsiEtapa, Historie, Prechody}, true, true, false},
        {Bezi, "DEMOOBCHODNIK", {AktualniStav, DalsiEtapa, Historie, Prechody}, false, false, false},
        // The transitions' tab stays, empty, without a process.
        {Skoncil, "DEMOSPRAVCE", {Inicializace, Historie, Prechody}, false, false, true},
        {Nikdy, "DEMOSPRAVCE", {Inicializace, Prechody}, false, false, true},
        {Nikdy, "DEMOOBCHODNIK", {Inicializace, Prechody}, false, false, false},
    };
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString bezi = NovyProces(QStringLiteral("Běžící požadavek"));
    const QString skoncil = NovyProces(QStringLiteral("Skončený požadavek"));
    Pg(QStringLiteral("UPDATE TSERVO SET ACTIVE_SERVO = false WHERE OWNERID_SERVO = %1").arg(skoncil));
    const QString nikdy = NovyPozadavek(QStringLiteral("Nový požadavek"));
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Login) + " " + std::to_string(p.Stav));
        Prihlas(QString::fromLatin1(p.Login));
        ASSERT_TRUE(Otevri(p.Stav == Bezi ? bezi : p.Stav == Skoncil ? skoncil : nikdy))
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(okno->ViditelneStranky(), p.Stranky);
        EXPECT_EQ(okno->Stranky()->currentWidget()->objectName(),
                  p.Stav == Bezi ? QStringLiteral("TbShAktStav") : QStringLiteral("TbShInicializace"));
        EXPECT_EQ(okno->EditujeEtapu(), p.Edituje);
        EXPECT_EQ(okno->ActSaveAktEtapa()->isEnabled(), p.Edituje);
        EXPECT_EQ(okno->KComboUzivatelRefAktEt()->isEnabled(), p.Edituje);
        EXPECT_EQ(okno->ActNaslEtapaPrejitDo()->isEnabled(), p.Prejit);
        EXPECT_EQ(okno->ActInicializace()->isEnabled(), p.Start);
        EXPECT_TRUE(okno->ActNaslEtapaTest()->isEnabled());
        EXPECT_TRUE(okno->ActTiskAktEtapa()->isEnabled());
        // Only the owner edits the transitions, of a running process.
        EXPECT_EQ(okno->ActPrechodyEdit()->isEnabled(), p.Edituje);
        // The methodology of the running process's scenario, or of the one chosen to start.
        EXPECT_EQ(okno->KXHelpItemMetodika()->IdHelpu(), IdScenare("Vyřízení požadavku"));
        EXPECT_TRUE(okno->ActHelp()->isEnabled());
        if (p.Stav == Bezi) {
            EXPECT_EQ(okno->LbAktStavEtapaValue()->text(), QStringLiteral("Posouzení reklamace"));
            EXPECT_EQ(okno->LblScenar()->text(), QStringLiteral("Vyřízení požadavku"));
            EXPECT_EQ(okno->DtPickProcesEndDate()->isEnabled(), p.Edituje);
            EXPECT_EQ(okno->QueProces()->GetIdObjektu(), bezi);
            EXPECT_EQ(okno->KBoxProcPropAktStav()->KodTridy(), QStringLiteral("OBDMPO"));
        } else {
            // Only the scenario of exactly the object's class.
            ASSERT_EQ(okno->KDBGridInit()->topLevelItemCount(), 1);
            EXPECT_EQ(okno->KDBGridInit()->topLevelItem(0)->text(0), QStringLiteral("Vyřízení požadavku"));
        }
        EXPECT_EQ(okno->DBGridMinuleEtapy()->topLevelItemCount(), p.Stav == Nikdy ? 0 : 1);
        EXPECT_EQ(okno->DbGPrechody()->topLevelItemCount(), p.Stav == Bezi ? 3 : 0);
    }
    // "Help" and F1 open the window's page, which the help ships.
    TKCHMParser napoveda;
    napoveda.NactiSoubor(QStringLiteral(LUMRA_HELP_SOURCE_DIR));
    EXPECT_EQ(napoveda.DejTitulek(okno->HelpKeyword() + QStringLiteral(".htm")), QStringLiteral("Správce procesu"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmSpravceProcesuTest, ExecuteRefusesWithoutAnObjectOrAProcessClass)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormSpravceProcesu bezObjektu;
    bezObjektu.Loaded();
    EXPECT_FALSE(bezObjektu.Execute());
    EXPECT_TRUE(Zpravy().isEmpty());

    const QString organizace = Hodnota("SELECT min(ID_ORGAN) FROM TORGAN");
    objekt = std::make_unique<TKDatObjekt>();
    ASSERT_TRUE(objekt->Stabilizuj(organizace));
    okno = std::make_unique<TFormSpravceProcesu>();
    okno->Loaded();
    okno->SetObjekt(objekt.get());
    EXPECT_FALSE(okno->Execute());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Objekt nebyl, není a ani nemůže být procesem")});
    EXPECT_TRUE(runner->Spustena().isEmpty());
}

// The demo scenario's test refuses to close a request from its assessment:
// the test shows the standard text, the transition itself is refused by
// the server and nothing moves; the transition into the next stage passes.
TEST_F(FrmSpravceProcesuTest, RefusedTransitionShowsTheServersTextAndMovesNothing)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = NovyProces(QStringLiteral("Reklamace papíru"));
    ASSERT_TRUE(Otevri(id));
    QTreeWidget* dalsi = okno->DBGridNext();
    ASSERT_EQ(dalsi->topLevelItemCount(), 2);
    // Requests have no standard report to print the process by.
    okno->TiskProcesu();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není definovaná výchozí tisková sestava")});
    VymazZpravy();

    ASSERT_TRUE(Vyber(dalsi, QStringLiteral("Ukončeno")));
    // Nothing to set for the end stage: the system user takes it (the demo
    // branch lists nobody for it).
    EXPECT_TRUE(okno->ComboNextRefer()->IdUzivatele().isEmpty());
    EXPECT_FALSE(okno->ComboNextRefer()->isEnabled());
    EXPECT_FALSE(okno->LblPosledniEtapa()->isHidden());
    okno->TestPrechodu();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Reklamaci nelze uzavřít dříve, než bude vyřízena.")});
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    okno->PrejitDoEtapy();
    EXPECT_EQ(Etapa(id), QStringLiteral("Posouzení reklamace"));
    EXPECT_EQ(PocetEtap(id), "1");
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Reklamaci nelze uzavřít dříve, než bude vyřízena.")))
        << Zpravy().join(u'\n').toStdString();
    VymazZpravy();

    ASSERT_TRUE(Vyber(dalsi, QStringLiteral("Vyřízení reklamace")));
    EXPECT_TRUE(okno->LblPosledniEtapa()->isHidden());
    EXPECT_EQ(okno->ComboNextRefer()->IdUzivatele(), IdUzivatele("demospravce"));
    okno->TestPrechodu();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Proces může přejít do etapy Vyřízení reklamace")});
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    okno->PrejitDoEtapy();
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Chcete přejít do etapy Vyřízení reklamace?"),
                                     QStringLiteral("Byla odeslána žádost o přechod do etapy Vyřízení reklamace")}));
    EXPECT_EQ(Etapa(id), QStringLiteral("Vyřízení reklamace"));
    EXPECT_EQ(PocetEtap(id), "2");
    // The stage passed is closed, the new one current.
    EXPECT_EQ(Hodnota("SELECT string_agg(coalesce(ACTUAL_VAZBY, false)::text || (DT_ACTUAL_END_VAZBY IS NOT NULL)::text, "
                      "',' ORDER BY COUNT_STAGE_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 136 AND ID_B_VAZBY = $1",
                      {id.toLongLong()}),
              "falsetrue,truefalse");
}

TEST_F(FrmSpravceProcesuTest, ProcessStartsFromAScenarioOfItsClass)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = NovyPozadavek(QStringLiteral("Požadavek bez procesu"));
    ASSERT_TRUE(Otevri(id));
    dialog->Odpovedi = {mrNo};
    okno->StartProcesu();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSERVO WHERE OWNERID_SERVO = $1", {id.toLongLong()}), "0");
    dialog->Odpovedi = {mrYes};
    okno->StartProcesu();
    EXPECT_EQ(Zpravy().last(), QStringLiteral("Objekt Požadavek bez procesu se stal procesem"));
    EXPECT_EQ(Etapa(id), QStringLiteral("Posouzení reklamace"));
    EXPECT_EQ(Hodnota("SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              IdUzivatele("demospravce"));
    // The process keeps its own copy of the scenario's transitions.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TRLTMP r JOIN TSERVO s ON s.ID_SERVO = r.SERVOID_RLTMP "
                      "WHERE s.OWNERID_SERVO = $1",
                      {id.toLongLong()}),
              "3");
}

// Another session hands the stage to another referent: the open window
// hears the object's change and shows the new referent; saving a changed
// referent hands the stage on, the rest of the stage's data with it.
TEST_F(FrmSpravceProcesuTest, ReferentChangeReachesTheOpenManagerOfAnotherSession)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = NovyProces(QStringLiteral("Reklamace obálek"));
    ASSERT_TRUE(Otevri(id));
    const QString spravce = IdUzivatele("demospravce");
    const QString obchodnik = IdUzivatele("demoobchodnik");
    ASSERT_EQ(okno->KComboUzivatelRefAktEt()->IdUzivatele(), spravce);

    test::TPrihlaseni druha;
    ASSERT_TRUE(test::Prihlas(druha, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                              test::DemoPassword));
    const TAktualniEtapa etapa = DejAktualniEtapu(*druha.Session, id);
    ZmenReferentaEtapy(*druha.Session, okno->IdProcesu(), etapa.IdEtapy, obchodnik);
    ASSERT_TRUE(test::WaitUntil([&] { return okno->KComboUzivatelRefAktEt()->IdUzivatele() == obchodnik; }));
    // The owner still edits; the referent is no longer he.
    EXPECT_FALSE(okno->JeReferent());
    EXPECT_TRUE(okno->EditujeEtapu());

    okno->KComboUzivatelRefAktEt()->SetIdUzivatele(spravce);
    const QDateTime konec(QDate(2027, 2, 1), QTime(12, 0));
    okno->DtPickEtapaKonec()->setDateTime(konec);
    QTextCursor psani(okno->Dokumentace()->document());
    psani.insertText(QStringLiteral("Předáno zpět správci"));
    okno->UlozAktEtapu();
    EXPECT_EQ(Hodnota("SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}), spravce);
    EXPECT_EQ(Hodnota("SELECT v.ID_A_VAZBY::text || ' ' || v.DT_LIMIT_END_VAZBY::text FROM TOBJCT o JOIN TVAZBY v "
                      "ON v.ID_VAZBY = o.ID_VAZBY_STG_OBJCT WHERE o.ID_OBJCT = $1",
                      {id.toLongLong()}),
              spravce + QStringLiteral(" 2027-02-01 12:00:00"));
    QTextDocument ulozena;
    QTextCursor kurzor(&ulozena);
    VlozRtf(kurzor, Hodnota("SELECT d.TXT_REF_VAODP FROM TOBJCT o JOIN TVAODP d ON d.ID_VAODP = o.ID_VAZBY_STG_OBJCT "
                            "WHERE o.ID_OBJCT = $1",
                            {id.toLongLong()})
                        .toUtf8());
    EXPECT_EQ(ulozena.toPlainText().trimmed(), QStringLiteral("Předáno zpět správci"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// A save the server refuses on closing keeps the window and what was typed.
TEST_F(FrmSpravceProcesuTest, ClosingAfterARefusedSaveKeepsTheStageData)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = NovyProces(QStringLiteral("Reklamace šanonů"));
    ASSERT_TRUE(Otevri(id));
    const QString obchodnik = IdUzivatele("demoobchodnik");
    // Another session moves the process on before this window hears of it.
    test::TPrihlaseni druha;
    ASSERT_TRUE(test::Prihlas(druha, Db->ServerName(), Demo->Application(), QStringLiteral("DEMOSPRAVCE"),
                              test::DemoPassword));
    TPrechodEtapy prechod;
    prechod.IdObjektu = id;
    prechod.IdEtapy = Hodnota("SELECT ID_STAGE FROM TSTAGE WHERE NAME_STAGE = 'Vyřízení reklamace'").toLongLong();
    ASSERT_TRUE(PrejdiDoEtapy(*druha.Session, prechod));

    okno->KComboUzivatelRefAktEt()->SetIdUzivatele(obchodnik);
    dialog->Odpovedi = {mrYes};
    EXPECT_FALSE(okno->LzeUkoncitSpravce());
    EXPECT_EQ(Zpravy().first(), QStringLiteral("Nejsou uložená data aktuální etapy. Chcete je uložit?"));
    EXPECT_EQ(okno->KComboUzivatelRefAktEt()->IdUzivatele(), obchodnik);
    EXPECT_EQ(Hodnota("SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
              IdUzivatele("demospravce"));
    // Answering No gives up the change and lets the window close.
    dialog->Odpovedi = {mrNo};
    EXPECT_TRUE(okno->LzeUkoncitSpravce());
}

// "Nastav referenta" sets the marked transitions' default solver: in the
// default view every transition into the marked stage, else the marked
// pair only.
TEST_F(FrmSpravceProcesuTest, DefaultReferentOfMarkedTransitions)
{
    struct TPripad {
        bool JenVychozi;
        // The transition marked: from which stage into the end stage.
        const char* Z;
        QString Ocekavano;
    };
    const QString spravce = IdUzivatele("demospravce");
    const QString obchodnik = IdUzivatele("demoobchodnik");
    const TPripad pripady[] = {{true, "Vyřízení reklamace", obchodnik + u',' + obchodnik},
                               {false, "Posouzení reklamace", obchodnik + u',' + spravce}};
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.JenVychozi);
        const QString id = NovyProces(QStringLiteral("Reklamace desek"));
        ASSERT_TRUE(Otevri(id));
        if (p.JenVychozi)
            okno->ActPrechodyDflt()->trigger();
        QTreeWidget* prechody = okno->DbGPrechody();
        ASSERT_EQ(prechody->topLevelItemCount(), p.JenVychozi ? 2 : 3);
        ASSERT_TRUE(VyberPrechod(prechody, QString::fromUtf8(p.Z)));
        okno->OznacPrechod();
        okno->KComboUzRef()->SetIdUzivatele(obchodnik);
        ASSERT_TRUE(okno->ActPrechodyNastavRef()->isEnabled());
        okno->NastavReferentaPrechodu();
        // The solvers of the two transitions into the end stage, from the
        // first stage and from the second.
        EXPECT_EQ(Hodnota("SELECT string_agg(r.SOLVER_RLTMP::text, ',' ORDER BY p.NAME_STAGE) FROM TRLTMP r "
                          "JOIN TSERVO s ON s.ID_SERVO = r.SERVOID_RLTMP JOIN TSTAGE p ON p.ID_STAGE = "
                          "r.PREVSTAGEID_RLTMP JOIN TSTAGE n ON n.ID_STAGE = r.NEXTSTAGEID_RLTMP "
                          "WHERE s.OWNERID_SERVO = $1 AND n.NAME_STAGE = 'Ukončeno'",
                          {id.toLongLong()}),
                  p.Ocekavano);
        EXPECT_EQ(prechody->topLevelItemCount(), p.JenVychozi ? 2 : 3);
    }

    // One transition edited: its solver and its stage's length saved, a
    // cancelled edit changes nothing, closing while editing saves it.
    const QString id = NovyProces(QStringLiteral("Reklamace folií"));
    ASSERT_TRUE(Otevri(id));
    const auto ulozeny = [&] {
        return Hodnota("SELECT r.SOLVER_RLTMP || ',' || r.DEF_DURAT_SEC_RLTMP FROM TRLTMP r "
                       "JOIN TSERVO s ON s.ID_SERVO = r.SERVOID_RLTMP JOIN TSTAGE p ON p.ID_STAGE = r.PREVSTAGEID_RLTMP "
                       "JOIN TSTAGE n ON n.ID_STAGE = r.NEXTSTAGEID_RLTMP WHERE s.OWNERID_SERVO = $1 "
                       "AND p.NAME_STAGE = 'Posouzení reklamace' AND n.NAME_STAGE = 'Ukončeno'",
                       {id.toLongLong()});
    };
    QTreeWidget* prechody = okno->DbGPrechody();
    ASSERT_TRUE(VyberPrechod(prechody, QStringLiteral("Posouzení reklamace")));
    EXPECT_FALSE(okno->ActPrechodySave()->isEnabled());
    okno->EditujPrechod();
    EXPECT_TRUE(okno->EditujePrechod());
    EXPECT_FALSE(prechody->isEnabled()) << "the list stays on the edited transition";
    EXPECT_FALSE(okno->ActPrechodyNastavRef()->isEnabled());
    okno->KComboUzivatel()->SetIdUzivatele(obchodnik);
    okno->KEditTimeDelkaEtapy()->SetSecs(7200);
    okno->UlozPrechod();
    EXPECT_FALSE(okno->EditujePrechod());
    EXPECT_EQ(ulozeny(), obchodnik + QStringLiteral(",7200"));
    ASSERT_NE(prechody->currentItem(), nullptr);
    EXPECT_EQ(prechody->currentItem()->text(1), QStringLiteral("Posouzení reklamace"));

    okno->EditujPrechod();
    okno->KEditTimeDelkaEtapy()->SetSecs(60);
    okno->ZrusPrechod();
    EXPECT_EQ(okno->KEditTimeDelkaEtapy()->Secs(), 7200);
    EXPECT_EQ(ulozeny(), obchodnik + QStringLiteral(",7200"));

    okno->EditujPrechod();
    okno->KEditTimeDelkaEtapy()->SetSecs(3600);
    EXPECT_TRUE(okno->LzeUkoncitSpravce());
    EXPECT_EQ(ulozeny(), obchodnik + QStringLiteral(",3600"));
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FrmSpravceProcesuTest, HistoryOverviewShowsStageNamesAsWritten)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString nazev = QStringLiteral("Kontrola {ET4} \\ \"příloh\"");
    Pg(QStringLiteral("INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE) VALUES (DEJ_CIS_ID(), '%1');"
                      "INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA) VALUES (DEJ_CIS_ID(), 'OBDMPO', "
                      "'Kontrola');"
                      "INSERT INTO TSTGRL (ID_SCENA_STGRL, PREVSTAGE_STGRL, NEXTSTAGE_STGRL, DFLT_STGRL) SELECT "
                      "c.ID_SCENA, NULL, g.ID_STAGE, true FROM TSCENA c, TSTAGE g WHERE c.NAZEV_SCENA = 'Kontrola' "
                      "AND g.NAME_STAGE = '%1'")
           .arg(QString(nazev).replace(u'\'', QStringLiteral("''"))));
    const QString id = NovyProces(QStringLiteral("Požadavek s přílohami"), "Kontrola");
    Pg(QStringLiteral("UPDATE TVAODP SET TXT_REF_VAODP = '{\\rtf1\\ansi Fotky dod\\u225?ny.\\par}' WHERE ID_VAODP = "
                      "(SELECT ID_VAZBY_STG_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1)")
           .arg(id));
    ASSERT_TRUE(Otevri(id));
    okno->PrehlednyText();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není vybraná ani jedna předchozí etapa.\r\nDvojklikem v "
                                                   "seznamu předchozích etap můžete etapu označit.")});
    EXPECT_EQ(runner->Spustena().size(), 0);

    okno->OznacVseEtapy();
    runner->Odpovez(mrOk);
    okno->PrehlednyText();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Přehledný text")});
    QTextDocument prehled;
    QTextCursor kurzor(&prehled);
    VlozRtf(kurzor, okno->PosledniPrehled().toUtf8());
    const QString text = prehled.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Etapa: ") + nazev)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Referent etapy: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fotky dodány."))) << text.toStdString();
}

// The overview's piece of a stage: values go in escaped and whole (a value
// holding a marker is not replaced again), the documentation is cut before
// its closing brace and closed with a paragraph.
TEST(RtfEtapySpravce, ValuesAreEscapedAndTheDocumentationAppended)
{
    struct TPripad {
        QString Etapa;
        QString Dokumentace;
        const char* Obsahuje;
        const char* Konci;
    };
    const TPripad pripady[] = {
        {QStringLiteral("Návrh"), QString(), "Etapa: N\\u225?vrh\\par", "\\b ET5x\\b0\\par}"},
        {QStringLiteral("A {b} \\ c"), QString(), "Etapa: A \\{b\\} \\\\ c\\par", "\\b ET5x\\b0\\par}"},
        {QStringLiteral("ET4"), QStringLiteral("{\\rtf1 Text.\\par}"), "Etapa: ET4\\par",
         "\\b ET5x\\b0\\par}{\\rtf1 Text.\\par\\par}"},
        {QStringLiteral("X"), QStringLiteral("   "), "Etapa: X\\par", "\\b ET5x\\b0\\par}"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Etapa.toStdString());
        const QString rtf = TFormSpravceProcesu::RtfEtapy(p.Etapa, QStringLiteral("Ref"), QStringLiteral("1.2.2027"),
                                                          QStringLiteral("2.2.2027"), QStringLiteral("ET5x"),
                                                          p.Dokumentace);
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0"))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QString::fromLatin1(p.Obsahuje))) << rtf.toStdString();
        EXPECT_TRUE(rtf.endsWith(QString::fromLatin1(p.Konci))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QStringLiteral("P\\'f8edpokl\\'e1dan\\'fd konec: \\b 2.2.2027\\b0")));
    }
}

} // namespace
