// The calendar view over the demonstration branch: the entries' colours
// and midnight ends as tables, the administrator's week with the group's
// party listed once, an object's time allocation, a move refused without a
// statement sent and an allowed one stored, a group's new entry made by
// another session shown by the server's event, removal guarded, the task
// list beside it (done and undone, a dropped document and a sent mail as
// tasks), the year calendar's jump to a day.
#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FramSeznamUkolu.h"
#include "app/calendar/FramVazbaUkol.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/mail/FmeViewMail.h"
#include "app/mail/KCinnostiZasilky.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/calendar/FrmKalenYear.h"
#include "visual/calendar/KWCalView.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

const TDateTime Pondeli = EncodeDate(2026, 12, 21);

// The module window of the view: it hands the relation events it hears to
// the view, as the active window showing it or not.
class TOknoKalendare : public TKForm, public IKSqlEventForm {
public:
    TOknoKalendare()
    {
        auto* layout = new QVBoxLayout(this);
        Pohled = new TFmFolderViewKalendar(this);
        layout->addWidget(Pohled);
        resize(1100, 700);
    }
    void CMSqlEvent(TSQLQuovaEvent* event) override
    {
        Udalosti << event->EventName() + u'|' + event->ReceivedParam();
        Pohled->ZpracujUdalost(event, Aktivni, true);
    }

    TFmFolderViewKalendar* Pohled;
    bool Aktivni = true;
    QStringList Udalosti;
};

TEST(FmeFolderViewKalendarPravidla, EntryColoursByPrimaryKindAndState)
{
    struct TPripad {
        bool Primarni;
        int Druh;
        int Stav;
        bool Vlastni;
        quint32 Barva;
    };
    const TPripad pripady[] = {
        {false, 4, 0, false, 14737632}, {true, 4, 0, false, 16777215}, {true, 0, 0, false, 16777215},
        {true, 2, 0, false, 65535},     {true, 3, 1, false, 16773338}, {true, 3, 2, false, 14145535},
        {true, 3, 3, false, 16777215},  {true, 1, 1, false, 16773338}, {true, 1, 1, true, 16777215},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(TFmFolderViewKalendar::BarvaZaznamu(p.Primarni, p.Druh, p.Stav, p.Vlastni), p.Barva)
            << p.Primarni << ' ' << p.Druh << ' ' << p.Stav << ' ' << p.Vlastni;
}

TEST(FmeFolderViewKalendarPravidla, AnEndAtMidnightBelongsToTheDayBefore)
{
    const TDateTime den = EncodeDate(2026, 12, 22);
    EXPECT_EQ(TFmFolderViewKalendar::KonecZaznamu(den + 0.5, den + 1), den);
    EXPECT_EQ(TFmFolderViewKalendar::KonecZaznamu(den + 0.5, den + 0.75), den + 0.75);
    // A whole-day entry starting and ending at the same midnight stays.
    EXPECT_EQ(TFmFolderViewKalendar::KonecZaznamu(den, den), den);
    EXPECT_EQ(TFmFolderViewKalendar::TitulekKalendare(QStringLiteral("OBSUGR"), QStringLiteral("Vedení")),
              QStringLiteral("Kalendář skupiny \"Vedení\""));
    EXPECT_EQ(TFmFolderViewKalendar::TitulekKalendare(QStringLiteral("OBMAHM"), QStringLiteral("Dodávka")),
              QStringLiteral("Alokace času pro objekt \"Dodávka\""));
}

class FmeFolderViewKalendarTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        TFrameVazbaUkol::Registruj();
        okno = std::make_unique<TOknoKalendare>();
        view = okno->Pohled;
        view->OnOtevriProhlizec = [](TKZadostOprohlizec&, bool) {};
        okno->show();
        view->Akce("ActKalendarTyden")->trigger();
        view->Kalendar()->SetDate(Pondeli);
        Zobraz(TDbZakl::Current().UserLumra().IdUzivatele());
    }
    void TearDown() override
    {
        okno.reset();
        ProhlizeceTest::TearDown();
    }
    void Zobraz(const QString& id)
    {
        TKDatObjekt vlastnik;
        ASSERT_TRUE(vlastnik.Stabilizuj(id, QString(), false));
        view->ZobrazSlozku(&vlastnik, 182, nullptr, QStringLiteral("OB"), 17);
    }
    QStringList Nazvy() const
    {
        QStringList nazvy;
        for (const TCalendar3Record& r : view->Zaznamy())
            nazvy << r.Caption;
        nazvy.sort();
        return nazvy;
    }
    const TCalendar3Record* Zaznam(const QString& nazev) const
    {
        for (const TCalendar3Record& r : view->Zaznamy())
            if (r.Caption == nazev)
                return &r;
        return nullptr;
    }
    static QString Skupina()
    {
        return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé'");
    }
    // A calendar entry made by the superuser: the link and its time row.
    static QString NovyZaznam(const QString& a, const QString& b, const char* od, const char* doCasu,
                              const QString& autor)
    {
        const QString id = Vazba(182, a, b);
        Pg(QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = '%1', DT_LIMIT_END_VAZBY = '%2', "
                          "DT_ACTUAL_END_VAZBY = '%2', ID_AUTOR_VAZBY = %3, ID_VLASTNIK_VAZBY = %3 WHERE ID_VAZBY = %4; "
                          "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, PRIMARY_VCASY, DT_VIEW_START_VCASY, "
                          "DT_VIEW_END_VCASY) VALUES (DEJ_CIS_ID(), %4, true, '%1', '%2')")
               .arg(QLatin1String(od), QLatin1String(doCasu), autor, id));
        return id;
    }

    std::unique_ptr<TOknoKalendare> okno;
    TFmFolderViewKalendar* view = nullptr;
};

// The administrator's week: her meeting, and the party that is both in her
// own calendar and in her group's, once; a week later nothing, until an
// event is dropped on it.
TEST_F(FmeFolderViewKalendarTest, TheWeekListsOwnAndGroupEntriesOnce)
{
    EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Porada vedení"), QStringLiteral("Vánoční večírek firmy")}))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(view->PanelJakoFNP()->text(),
              QStringLiteral(" Kalendář uživatele \"%1\"").arg(view->SlozkaObjekt()->Nazev()));
    const TCalendar3Record* porada = Zaznam(QStringLiteral("Porada vedení"));
    ASSERT_NE(porada, nullptr);
    EXPECT_EQ(porada->OwnerFlags[0], 4);
    EXPECT_EQ(porada->Color, 16777215u);
    EXPECT_TRUE(view->Akce("ActKalendarTyden")->isChecked());

    view->Kalendar()->SetDate(Pondeli + 14);
    view->RefreshData();
    EXPECT_TRUE(Nazvy().isEmpty()) << Nazvy().join(u',').toStdString();

    // An event dragged from a list and dropped on the grid: the link frame
    // makes the entry at the moment under the point, and the week shows it.
    const QString akce = NovyObjekt(QStringLiteral("OBPCCE"), QStringLiteral("Prohlídka skladu"));
    TKDragObject tazeni;
    ASSERT_TRUE(tazeni.DejPrvniObjekt()->Stabilizuj(akce, QString(), false));
    QWidget* plocha = view->Kalendar()->View()->PaintBox();
    const QPoint bod(plocha->width() / 4, plocha->height() / 2);
    const TDateTime kam = view->Kalendar()->DateTimeAtViewPoint(bod);
    ASSERT_GT(kam, 0);
    QMimeData data;
    data.setData(TKDragObject::MimeTyp, "1");
    TKDragObject::Aktivni = &tazeni;
    QDragEnterEvent nad(bod, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(plocha, &nad);
    EXPECT_TRUE(nad.isAccepted());
    runner->OnZobrazeno = [](QDialog& okno) {
        if (QAction* ulozit = okno.findChild<QAction*>(QStringLiteral("ActVazbaPost")))
            ulozit->trigger();
    };
    runner->Odpovez(mrOk);
    QDropEvent pusteni(bod, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(plocha, &pusteni);
    TKDragObject::Aktivni = nullptr;
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    EXPECT_EQ(Hodnota("SELECT DT_ACTUAL_START_VAZBY::date::text FROM TVAZBY WHERE ID_ROLES_VAZBY = 182 AND "
                      "ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {TDbZakl::Current().UserLumra().IdUzivatele().toLongLong(), akce.toLongLong()}),
              ToQDate(kam).toString(Qt::ISODate))
        << Zpravy().join(u'\n').toStdString();
    view->RefreshData();
    EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Prohlídka skladu")});
}

// An entry ending at midnight marks its days up to the day before and is
// listed in a day view of that day only.
TEST_F(FmeFolderViewKalendarTest, AnEntryEndingAtMidnightStaysOnItsDay)
{
    const QString ja = TDbZakl::Current().UserLumra().IdUzivatele();
    const QString schuzka = NovyObjekt(QStringLiteral("OBPCCE"), QStringLiteral("Celodenní školení"));
    NovyZaznam(ja, schuzka, "2026-12-29 00:00", "2026-12-30 00:00", ja);
    view->Akce("ActKalendarDen")->trigger();
    view->Kalendar()->SetDate(EncodeDate(2026, 12, 29));
    view->RefreshData();
    EXPECT_TRUE(Nazvy().contains(QStringLiteral("Celodenní školení")));
    view->Kalendar()->SetDate(EncodeDate(2026, 12, 30));
    view->RefreshData();
    EXPECT_FALSE(Nazvy().contains(QStringLiteral("Celodenní školení")));
    const TDayList& tucne = view->Navigator()->BoldDays();
    EXPECT_NE(std::find(tucne.begin(), tucne.end(), EncodeDate(2026, 12, 29)), tucne.end());
    EXPECT_EQ(std::find(tucne.begin(), tucne.end(), EncodeDate(2026, 12, 30)), tucne.end());
}

// An object that is neither a user nor a group: the links with it on side B.
TEST_F(FmeFolderViewKalendarTest, AnObjectsCalendarListsItsTimeAllocation)
{
    const QString auto_ = NovyObjekt(QStringLiteral("OBPDNS"), QStringLiteral("Služební vůz"));
    const QString jizda = NovyObjekt(QStringLiteral("OBPCCE"), QStringLiteral("Jízda do Brna"));
    NovyZaznam(jizda, auto_, "2026-12-22 07:00", "2026-12-22 12:00", TDbZakl::Current().UserLumra().IdUzivatele());
    view->SetRezim(1);
    Zobraz(auto_);
    EXPECT_EQ(view->PanelJakoFNP()->text(), QStringLiteral(" Alokace času pro objekt \"Služební vůz\""));
    view->Akce("ActKalendarTyden")->trigger();
    view->Kalendar()->SetDate(Pondeli);
    view->RefreshData();
    // An entry shows the object on the other side: here the trip.
    EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Jízda do Brna")}) << Zpravy().join(u'\n').toStdString();
}

// The group's party, made by another author, may not be moved: the refusal
// names the group and the author, and nothing is written. Her own meeting
// moves: its time row and its link take the new times.
TEST_F(FmeFolderViewKalendarTest, AMoveIsRefusedWithoutAWriteOrStored)
{
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const QString schuzka = NovyObjekt(QStringLiteral("OBPCCE"), QStringLiteral("Porada skupiny"));
    NovyZaznam(Skupina(), schuzka, "2026-12-23 13:00", "2026-12-23 14:00", ucetni);
    view->RefreshData();
    const TCalendar3Record* skupinovy = Zaznam(QStringLiteral("Porada skupiny"));
    ASSERT_NE(skupinovy, nullptr) << Nazvy().join(u',').toStdString();
    EXPECT_EQ(skupinovy->OwnerFlags[0], 2);
    EXPECT_EQ(skupinovy->Color, 65535u);
    TCalendar3Record posunuty = *skupinovy;
    posunuty.DateFrom += 1.0 / 24;
    posunuty.DateTo += 1.0 / 24;
    bool prijmout = true;
    VymazZpravy();
    const QByteArray odeslano =
        test::Traced(Session().Handle(), [&] { view->KalendarEndInternalDragEvent(posunuty, prijmout); });
    EXPECT_FALSE(prijmout);
    EXPECT_FALSE(odeslano.contains("UPDATE")) << odeslano.toStdString();
    EXPECT_FALSE(odeslano.contains("CALL")) << odeslano.toStdString();
    const QString zprava = Zpravy().join(u'\n');
    EXPECT_TRUE(zprava.contains(QStringLiteral("Nemáte oprávnění manipulovat s tímto kalendářovým záznamem.")));
    EXPECT_TRUE(zprava.contains(QStringLiteral("Je to záznam v kalendáři skupiny Všichni uživatelé")))
        << zprava.toStdString();

    const TCalendar3Record* porada = Zaznam(QStringLiteral("Porada vedení"));
    ASSERT_NE(porada, nullptr);
    TCalendar3Record presunuta = *porada;
    presunuta.DateFrom += 1.0 / 24;
    presunuta.DateTo += 2.0 / 24;
    prijmout = true;
    view->KalendarEndInternalDragEvent(presunuta, prijmout);
    EXPECT_TRUE(prijmout);
    EXPECT_EQ(Hodnota("SELECT DT_VIEW_START_VCASY || '/' || DT_VIEW_END_VCASY || '/' || DT_LIMIT_END_VAZBY FROM "
                      "TVCASY JOIN TVAZBY ON ID_VAZBY = ID_VAZBY_VCASY WHERE PRIMARY_VCASY AND ID_VAZBY = $1",
                      {porada->RecordID}),
              QStringLiteral("2026-12-21 10:00:00/2026-12-21 12:30:00/2026-12-21 12:30:00"));
}

// Another session puts an entry into a group the administrator is in: her
// open calendar shows it by the event. Another user's calendar leaves it
// alone; while the window is not active the refresh waits.
TEST_F(FmeFolderViewKalendarTest, AGroupsNewEntryShowsByTheServersEvent)
{
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const auto vloz = [&](const QString& a, const char* nazev) {
        const QString objekt = NovyObjekt(QStringLiteral("OBPCCE"), QString::fromUtf8(nazev));
        okno->Udalosti.clear();
        const QString id = NovyZaznam(a, objekt, "2026-12-24 10:00", "2026-12-24 11:00", ucetni);
        return test::WaitUntil([&] { return okno->Udalosti.join(u' ').contains(QStringLiteral("@UK_INS_VAZBA")); });
    };
    ASSERT_TRUE(vloz(ucetni, "Účetní u lékaře"));
    EXPECT_FALSE(Nazvy().contains(QStringLiteral("Účetní u lékaře")));
    EXPECT_FALSE(view->CekaRefresh());

    ASSERT_TRUE(vloz(Skupina(), "Štědrodenní oběd")) << okno->Udalosti.join(u' ').toStdString();
    EXPECT_TRUE(Nazvy().contains(QStringLiteral("Štědrodenní oběd"))) << Nazvy().join(u',').toStdString();

    okno->Aktivni = false;
    ASSERT_TRUE(vloz(Skupina(), "Silvestrovský přípitek"));
    EXPECT_TRUE(view->CekaRefresh());
    EXPECT_FALSE(Nazvy().contains(QStringLiteral("Silvestrovský přípitek")));
    view->ObnovPoNavratu();
    EXPECT_TRUE(Nazvy().contains(QStringLiteral("Silvestrovský přípitek")));
}

// Removing the link of the selected entry asks, and then the server
// removes it. The popup names what it removes by where it opened.
TEST_F(FmeFolderViewKalendarTest, RemovingALinkAsksAndThePopupFollowsItsPlace)
{
    Q_EMIT view->FrameUkoly()->GridSeznam()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(view->Akce("ActPropojeniSmazat")->text(), QStringLiteral("Odstranit propojení do seznamu úkolů"));
    EXPECT_TRUE(view->Akce("ActKalendarNovyUkol")->isVisible());
    EXPECT_FALSE(view->Akce("ActKalendarNovaUdalost")->isVisible());
    view->FolderViewPopupMenu()->hide();
    Q_EMIT view->Kalendar()->customContextMenuRequested(QPoint(50, 50));
    EXPECT_EQ(view->Akce("ActPropojeniSmazat")->text(), QStringLiteral("Odstranit propojení do kalendáře"));
    EXPECT_TRUE(view->Akce("ActKalendarNovaUdalost")->isVisible());
    view->FolderViewPopupMenu()->hide();

    const TCalendar3Record* porada = Zaznam(QStringLiteral("Porada vedení"));
    ASSERT_NE(porada, nullptr);
    view->KalendarClickEvent(*porada, Qt::LeftButton, {}, porada->DateFrom, false);
    EXPECT_EQ(view->GetAktObj()->Nazev(), QStringLiteral("Porada vedení"));
    dialog->Odpovedi = {mrYes};
    view->ActDelPropojeniExecute();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {porada->RecordID}), QStringLiteral("0"));
    EXPECT_TRUE(view->GetAktObj()->Id().isEmpty());
}

// The task list beside the calendar: a task marked done moves out of the
// open tasks of the next day and back when undone; a task whose solver has
// not seen it is refused. A dropped demo document becomes a task.
TEST_F(FmeFolderViewKalendarTest, TheTaskListMarksDoneAndTakesADroppedDocument)
{
    TFrameSeznamUkolu* ukoly = view->FrameUkoly();
    ukoly->KCoCisPrioritaOd()->SetHodnota(QStringLiteral("1"));
    ukoly->KChBoxVcetneBudoucich()->setChecked(true);
    ukoly->SetDatum(EncodeDate(2026, 12, 19));
    TKWQuerySeznamUkolu* q = ukoly->QueUkoly();
    ASSERT_TRUE(q->Active()) << Zpravy().join(u'\n').toStdString();
    const auto najdi = [&](const QString& nazev) {
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString().endsWith(nazev))
                return true;
        return false;
    };
    const QString uzaverka = QStringLiteral("Připravit uzávěrku roku 2026");
    ASSERT_TRUE(najdi(uzaverka));
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(ukoly->ZmenSplneni());
    EXPECT_EQ(q->FieldByName(QStringLiteral("STAV_VAUKO"))->AsString(), QStringLiteral("S"));
    // Done today: from tomorrow on it is no longer listed.
    ukoly->SetDatum(DateOf(Now()) + 1);
    EXPECT_FALSE(najdi(uzaverka));
    ukoly->SetDatum(DateOf(Now()));
    ASSERT_TRUE(najdi(uzaverka));
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(ukoly->ZmenSplneni());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("DT_ACTUAL_END_VAZBY"))->IsNull());

    const QString faktura = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%'");
    ASSERT_FALSE(faktura.isEmpty());
    runner->OnZobrazeno = [](QDialog& okno) {
        if (QAction* ulozit = okno.findChild<QAction*>(QStringLiteral("ActVazbaPost")))
            ulozit->trigger();
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(view->VlozDoUkolu(faktura)) << Zpravy().join(u'\n').toStdString();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY JOIN TVAUKO ON ID_VAUKO = ID_VAZBY WHERE ID_ROLES_VAZBY = 172 AND "
                      "ID_B_VAZBY = $1 AND ID_A_VAZBY = $2",
                      {faktura.toLongLong(), TDbZakl::Current().UserLumra().IdUzivatele().toLongLong()}),
              QStringLiteral("1"));

    // A mail sent with "Vložit do úkolů": the agenda's registration lets the
    // send run the activity, which asks for the solver (the user offered)
    // and makes the task through the link frame.
    RegistrujKalendar();
    ASSERT_TRUE(TKActCinnostSendMail::VlozitDoUkolu());
    TKDatObjekt mail;
    ASSERT_TRUE(mail.Stabilizuj(NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Odeslaná nabídka")), QString(), false));
    runner->OnZobrazeno = [](QDialog& okno) {
        if (QAction* ulozit = okno.findChild<QAction*>(QStringLiteral("ActVazbaPost")))
            ulozit->trigger();
    };
    runner->Odpovez(mrOk);
    runner->Odpovez(mrOk);
    TKActCinnostSendMail::VlozitDoUkolu()(mail);
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << runner->Spustena().join(u'|').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY JOIN TVAUKO ON ID_VAUKO = ID_VAZBY WHERE ID_ROLES_VAZBY = 172 AND "
                      "ID_B_VAZBY = $1 AND ID_A_VAZBY = $2",
                      {mail.Id().toLongLong(), TDbZakl::Current().UserLumra().IdUzivatele().toLongLong()}),
              QStringLiteral("1"))
        << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeFolderViewKalendarTest, TheLayoutIsKeptAndADayViewIsTheDefault)
{
    TKIniFile ini;
    view->NactiIni(ini, QStringLiteral("OB"));
    EXPECT_TRUE(view->Akce("ActKalendarDen")->isChecked());
    EXPECT_EQ(view->Kalendar()->ViewType(), cvt3Day);
    view->Akce("ActKalendarMesic")->trigger();
    view->UlozIni(ini);
    TOknoKalendare znovu;
    znovu.Pohled->NactiIni(ini, QStringLiteral("OB"));
    EXPECT_EQ(znovu.Pohled->Kalendar()->ViewType(), cvt3Month);

    // "Roční kalendář" opens at January of the shown year; cancelled it
    // changes nothing, a clicked day is shown in the day view.
    view->Kalendar()->SetDate(EncodeDate(2026, 9, 15));
    const TDateTime zobrazeno = view->Kalendar()->Date();
    TDateTime otevreno = 0;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* rocni = qobject_cast<TFormYearCalendar*>(&okno))
            otevreno = rocni->YearCalendarView()->Date();
    };
    runner->Odpovez(mrCancel);
    view->Akce("ActKalendarRocniKalendar")->trigger();
    EXPECT_EQ(otevreno, EncodeDate(2026, 1, 1));
    EXPECT_EQ(view->Kalendar()->ViewType(), cvt3Month);
    EXPECT_EQ(view->Kalendar()->Date(), zobrazeno);
    runner->OnZobrazeno = [](QDialog& okno) {
        if (auto* rocni = qobject_cast<TFormYearCalendar*>(&okno))
            rocni->CalClick(EncodeDate(2026, 3, 9));
    };
    runner->Odpovez(mrOk);
    view->Akce("ActKalendarRocniKalendar")->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Roční kalendář"));
    EXPECT_EQ(view->Kalendar()->ViewType(), cvt3Day);
    EXPECT_EQ(DateOf(view->Kalendar()->Date()), EncodeDate(2026, 3, 9));
    EXPECT_TRUE(view->Akce("ActKalendarDen")->isChecked());
}

} // namespace
