// The tasks folder view over the demonstration branch, shown as a frame of
// a test window that plays its module window: the sheets' statements for
// the filter combinations run on the server, the filters the view forces
// or couples, the fulfilment toggle, removal from the list, a new task, the
// process stages and the refresh on another session's change of a task.
#include "app/calendar/FmeFolderViewUkoly.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/TKWRadioGroup.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// The operating day given to the view in SetUp and to VzhledBunkyUkolu in the last test. The
// expected lists hang on it: DataUkolu puts one limit on 20 December, a day later, and one on 31
// January, outside the coming week. It does not govern Current_Date in the statements nor the end
// date written on fulfilment, which follow the real clock.
const QDate Dnes(2026, 12, 19);

// Beside the demo tasks: a task the accountant gave the administrator
// (number series "UK", an actor), a task about an organisation the
// administrator gave herself, and two stages of orders in her hands, one
// of them still being worked on (stage 1).
const char* const DataUkolu = R"(
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    ucetni bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni');
    vsichni bigint := (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé');
    akter bigint := (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%');
    firma bigint := (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%');
    objekt bigint;
    vazba bigint;
    etapa integer;
BEGIN
    objekt := CREATE_OBJCT('OBPCTS', 'Zkontrolovat smlouvu s dodavatelem', ucetni, vsichni);
    UPDATE TOBJCT SET CIS_RADA_OBJCT = 'UK', ID_ACTOR_OBJCT = akter WHERE ID_OBJCT = objekt;
    CALL Create_Vazba(spravce, objekt, 172, vazba, DtActualStart => TIMESTAMP '2026-12-15 08:00',
                      DtLimitEnd => TIMESTAMP '2026-12-20 16:00');
    UPDATE TVAZBY SET ID_AUTOR_VAZBY = ucetni, ID_VLASTNIK_VAZBY = ucetni, ACTUAL_VAZBY = true WHERE ID_VAZBY = vazba;
    INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO) VALUES (vazba, '4');

    vazba := NULL;
    CALL Create_Vazba(spravce, firma, 172, vazba, DtActualStart => TIMESTAMP '2026-12-01 08:00',
                      DtLimitEnd => TIMESTAMP '2027-01-31 16:00');
    UPDATE TVAZBY SET ID_AUTOR_VAZBY = spravce, ID_VLASTNIK_VAZBY = spravce, ACTUAL_VAZBY = true,
        POZNAMKA_VAZBY = 'Telefony a adresy' WHERE ID_VAZBY = vazba;
    INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO, NAZEV_VAUKO) VALUES (vazba, '5', 'Ověřit kontakty');

    FOR etapa IN 1 .. 2 LOOP
        objekt := CREATE_OBJCT('OBPCTS', 'Zakázka ve fázi ' || etapa, spravce, vsichni);
        UPDATE TOBJCT SET ID_STAGE_OBJCT = etapa, PRIORITA_ZODPOVED_OBJCT = etapa WHERE ID_OBJCT = objekt;
        vazba := NULL;
        CALL Create_Vazba(spravce, objekt, 136, vazba, DtActualStart => TIMESTAMP '2026-12-02 08:00',
                          DtLimitEnd => ('2026-12-1' || etapa || ' 16:00')::timestamp);
        UPDATE TVAZBY SET ACTUAL_VAZBY = true WHERE ID_VAZBY = vazba;
        INSERT INTO TVAODP (ID_VAODP) VALUES (vazba);
    END LOOP;
END $$;
)";

// The fixed head of the tasks statement, ending in "and" and a line break, so that the first
// filter condition follows without an "and" of its own. The text is compared whole, so the blanks
// before line breaks and the CRLF pairs count. The CASE for the name explains expected rows such
// as "Ověřit kontakty => " plus the firm: an object of another class than OBPCTS whose task has
// its own name is listed under both names joined.
const QString ZakladUkolu = QStringLiteral(
    "SELECT USER\r\n  TYP_OBJCT as IMG_IND_OBJCT,\r\n  ID_AUTOR_VAZBY,\r\n  CAST(Dej_Nazev_Objct(ID_A_VAZBY) as Char(255)) as JMENO_RESITELE,\r\n"
    "  ID_OBJCT,\r\n  CAST(CASE WHEN (TRIDA_OBJCT .= \"OBPCTS\" or NAZEV_VAUKO=\"\") THEN NAZEV_OBJCT ELSE "
    "NAZEV_VAUKO+\" => \"+NAZEV_OBJCT END as Char(255)) as NAZEV_OBJCT,\r\n  TRIDA_OBJCT, CISLO_OBJCT,\r\n  Dej_Poznamku_Vazby(ID_VAZBY) as POZNAMKA_VAZBY,\r\n"
    "  ID_VAZBY_STG_OBJCT, ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, \r\n  PRIORITA_VAUKO, NAZEV_VAUKO, \r\n"
    "  CASE WHEN DT_ACTUAL_END_VAZBY<>null THEN (CAST(DT_LIMIT_END_VAZBY as Date) - CAST(DT_ACTUAL_END_VAZBY as Date)) "
    "ELSE (CAST(DT_LIMIT_END_VAZBY as Date) - Current_Date) END as POC_DNI_DO_TERM_VAUKO, \r\n"
    "  CAST(Dej_Stav_Vazby_Ukolove(ID_VAZBY) as Char(1)) as STAV_VAUKO, \r\n"
    "  CAST(DT_ACTUAL_START_VAZBY as Date) as DT_ACTUAL_START_VAZBY,\r\n"
    "  CAST(DT_ACTUAL_END_VAZBY   as Date) as DT_ACTUAL_END_VAZBY,\r\n"
    "  CAST(DT_LIMIT_END_VAZBY    as Date) as DT_LIMIT_END_VAZBY,\r\n"
    "  CAST(DT_CREATE_VAZBY       as Date) as DT_CREATE_VAZBY,\r\n  VIEW_STEND_VAZBY,\r\n"
    "  (DT_ACTUAL_END_VAZBY IS NOT NULL AND DT_ACTUAL_END_VAZBY < 1.1.2033) as JeActualEnd,\r\n"
    "  (TRIDA_OBJCT = \"OBPCTS\" or ID_ROLES_VAZBY = 172) as UkolovaVazba, ID_ACTOR_OBJCT\r\nfrom\r\n"
    "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TVAUKO, TOBJCT\r\nWHERE\r\n  ID_ROLES_VAZBY = 172 and\r\n"
    "  ID_VAUKO = ID_VAZBY and\r\n  ID_OBJCT = ID_B_VAZBY and\r\n");

// The fixed head of the stages statement, again ending in "and". Against the tasks it takes
// relations of role 136 joined to TVAODP, requires ACTUAL_VAZBY and leaves out the stage returned
// by EtpScen_Vyrizeno(). The priority comes from the object and is only renamed to PRIORITA_VAUKO,
// so a priority filter here has to name PRIORITA_ZODPOVED_OBJCT.
const QString ZakladEtap = QStringLiteral(
    "SELECT USER\r\n  TYP_OBJCT as IMG_IND_OBJCT,\r\n  ID_AUTOR_VAZBY,\r\n  CAST(Dej_Nazev_Objct(ID_A_VAZBY) as Char(255)) as JMENO_RESITELE,\r\n"
    "  ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, CISLO_OBJCT,\r\n  Dej_Poznamku_Vazby(ID_VAZBY) as POZNAMKA_VAZBY,\r\n"
    "  CASE WHEN DT_ACTUAL_END_VAZBY<>null THEN (CAST(DT_LIMIT_END_VAZBY as Date) - CAST(DT_ACTUAL_END_VAZBY as Date)) "
    "ELSE (CAST(DT_LIMIT_END_VAZBY as Date) - Current_Date) END as POC_DNI_DO_TERM_VAUKO, \r\n"
    "  ID_VAZBY_STG_OBJCT, ID_STAGE_OBJCT, ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, \r\n"
    "  PRIORITA_ZODPOVED_OBJCT as PRIORITA_VAUKO, \r\n"
    "  CAST(DT_ACTUAL_START_VAZBY as Date) as DT_ACTUAL_START_VAZBY,\r\n"
    "  CAST(DT_ACTUAL_END_VAZBY   as Date) as DT_ACTUAL_END_VAZBY,\r\n"
    "  CAST(DT_LIMIT_END_VAZBY    as Date) as DT_LIMIT_END_VAZBY,\r\n"
    "  CAST(DT_CREATE_VAZBY       as Date) as DT_CREATE_VAZBY,\r\n  VIEW_STEND_VAZBY,\r\n"
    "  (DT_ACTUAL_END_VAZBY IS NOT NULL AND DT_ACTUAL_END_VAZBY < 1.1.2033) as JeActualEnd,\r\n"
    "  (TRIDA_OBJCT = \"OBPCTS\" or ID_ROLES_VAZBY = 172) as UkolovaVazba\r\nfrom\r\n"
    "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TVAODP, TOBJCT\r\nWHERE\r\n  ID_ROLES_VAZBY = 136 and\r\n  ACTUAL_VAZBY and\r\n"
    "  ID_VAODP = ID_VAZBY and\r\n  ID_OBJCT = ID_B_VAZBY and ID_STAGE_OBJCT<>EtpScen_Vyrizeno() and\r\n");

// The time conditions of the range "in progress": begun by the operating day or without a start,
// and not ended or ended after the day bound to ParDatumSplneni. A task started on 15 December
// with no end passes on the 19th, one that begins in January does not. The braces are part of the
// expected CommandText. The text ends without "and", so what follows brings its own.
const QString VReseni = QStringLiteral(
    "  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY = NULL, DT_ACTUAL_START_VAZBY <= :ParDatumProvozni) and\r\n"
    "  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY   = NULL, DT_ACTUAL_END_VAZBY > {OperatorSplneni} :ParDatumSplneni)");
// The same end condition without the one on the start, which lets in the tasks that begin after
// the operating day. The range of future tasks puts its own start condition in front of it.
const QString VcetneBudoucich =
    QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY = NULL, DT_ACTUAL_END_VAZBY > {OperatorSplneni} :ParDatumSplneni)");
// Stands before the time conditions and so closes with "and" and a line break, unlike the
// conditions on priority, actor and series, which are appended behind them and open with " and".
const QString Resitel = QStringLiteral("  ID_A_VAZBY = :ParMaster and\r\n");

// The names are compared whole with NAZEV_OBJCT by Nazvy and NaRadek, diacritics included, so a
// rewording in the data has to be repeated here.
const QString Uzaverka = QStringLiteral("Připravit uzávěrku roku 2026");
const QString Vypisy = QStringLiteral("Zaúčtovat bankovní výpisy za listopad");
const QString Dph = QStringLiteral("Odeslat přiznání k DPH za listopad");
const QString Obvolat = QStringLiteral("Obvolat zákazníky s neuhrazenými fakturami");
const QString Inventura = QStringLiteral("Inventura hlavního skladu");
// Has to equal the name of the first object created in DataUkolu, the one with the series "UK",
// the actor and the accountant as its author.
const QString Smlouva = QStringLiteral("Zkontrolovat smlouvu s dodavatelem");
// The closing's subtasks, which begin in January.
const QString Saldo = QStringLiteral("Odsouhlasit saldokonto odběratelů");
const QString Inventarizace = QStringLiteral("Inventarizace majetku");
const QString Soupis = QStringLiteral("Sepsat inventurní soupis");

// The module window the view lives in: it hands the relation events it
// hears to the view, as the active window showing it or not.
class TOknoModulu : public TKForm, public IKSqlEventForm {
public:
    // The view is a Qt child of this window and is destroyed with it; nothing else may delete it.
    // The layout gives it the window's whole area, where the simulated clicks have to land.
    TOknoModulu()
    {
        auto* layout = new QVBoxLayout(this);
        Pohled = new TFmFolderViewUkoly(this);
        layout->addWidget(Pohled);
        resize(1000, 700);
    }
    // The event is logged before the view gets it, so the entry is there whatever the view decides
    // to do. The tests wait for the entry and then look at the view.
    void CMSqlEvent(TSQLQuovaEvent* event) override
    {
        Udalosti << event->EventName() + u'|' + event->ReceivedParam();
        Pohled->PriSqlUdalosti(*event, Aktivni, true);
    }

    TFmFolderViewUkoly* Pohled;
    // Passed on with each event. The refresh test sets it to false to play a window that is not
    // the active one, without touching the real window focus.
    bool Aktivni = true;
    // Entries have the form name|parameter. The refresh test searches them for "|" + relation id +
    // ":", so the separator must stay in step with that search.
    QStringList Udalosti;
};

// The added tasks are written to the server once for the suite, while the window, the login and
// the filters are made anew for each test. A test that changes the stored tasks therefore has to
// mind the expected lists of the others; the one that deletes a task inserts its own first.
class FmeFolderViewUkolyTest : public ProhlizeceTest {
protected:
    static void SetUpTestSuite()
    {
        // The base class goes first because the Admin connection is used right after it. test::Sql
        // gives a true value on failure, hence ASSERT_FALSE with the server's message as the
        // explanation.
        ProhlizeceTest::SetUpTestSuite();
        ASSERT_FALSE(test::Sql(Admin, DataUkolu)) << Admin->ServerMessage.toStdString();
    }

    void SetUp() override
    {
        // The order matters: the user is logged in and the operating day set before
        // ZobrazUzivatele fills the view, so the first statement is already bound for the
        // administrator and 19 December. The window is shown before that, because later tests send
        // mouse and key events to its controls.
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        okno = std::make_unique<TOknoModulu>();
        view = okno->Pohled;
        view->SetDatumProvozni(Dnes);
        // Instead of opening a viewer, a request is turned into a line of text that a test can
        // compare. The lambda holds the fixture's address, so the view must not outlive the
        // fixture; TearDown destroys the window in time.
        view->OnOtevriProhlizec = [this](TKZadostOprohlizec& zadost, bool) { zadosti.push_back(PopisZadosti(zadost)); };
        okno->show();
        ZobrazUzivatele(QStringLiteral("demospravce"));
    }
    void TearDown() override
    {
        // The window and its view with the queries go before the base class takes down what it set
        // up. From here on the pointer in view is dangling and must not be used.
        okno.reset();
        ProhlizeceTest::TearDown();
    }

    static QString IdUzivatele(const char* login)
    {
        // The login is matched as stored, in lower case, although Prihlas is given it in capitals.
        // The id stays a text, the form in which the ids are compared and passed on in these
        // tests.
        return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = $1", {QString::fromLatin1(login)});
    }
    void ZobrazUzivatele(const QString& login)
    {
        // The object lives only until this method returns. A failed ASSERT_TRUE leaves just this
        // helper, not the caller, so SetUp would go on with a view that shows no folder. 172 is
        // the role of the task relations, the same as in ZakladUkolu.
        TKDatObjekt uzivatel;
        ASSERT_TRUE(uzivatel.Stabilizuj(IdUzivatele(login.toLatin1().constData()), QString(), false));
        view->ZobrazSlozku(&uzivatel, 172, nullptr, QStringLiteral("OB"), 0);
    }
    static QString PopisZadosti(const TKZadostOprohlizec& zadost)
    {
        // Writes the mode, the class, the master object, the relation type and the relation's A
        // side, with "-" for an empty id and 0 for no relation, so that there are five parts
        // whatever is absent. A new task for a solver with the id 7 reads "4 OBPCTS 7 172 7", one
        // without a solver "4 OBPCTS - 0 -".
        const auto nebo = [](const QString& id) { return id.isEmpty() ? QStringLiteral("-") : id; };
        const TKVazba* vazba = zadost.Vazba();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(zadost.GetRezim())
            .arg(zadost.KodTridy(), nebo(zadost.MasterObjekt() ? zadost.MasterObjekt()->GetId() : QString()))
            .arg(vazba ? vazba->IdTypu() : 0)
            .arg(nebo(vazba ? vazba->IdA() : QString()));
    }

    // The names of the listed rows of a sheet, in order.
    static QStringList Nazvy(TKWQuery& query)
    {
        QStringList nazvy;
        // A query that is not open gives an empty list, the same as an open one without rows, so
        // an expected empty list alone does not prove that the statement ran.
        if (!query.Active())
            return nazvy;
        for (query.First(); !query.Eof(); query.Next())
            nazvy << query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
        // Walking the rows moves the query's cursor. It is put back on the first row, not on the
        // one it stood on, so a test that needs a particular row has to call NaRadek after this.
        query.First();
        return nazvy;
    }
    // Moves the task list to the row of the name; false when it is not listed.
    bool NaRadek(const QString& nazev)
    {
        // The cursor stays on the first row that matches, and GetVazba, the actions' states and
        // DvojklikNa then refer to that row. On a miss it is left at the end, so the callers wrap
        // the call in ASSERT_TRUE.
        TKWQuery& query = *view->QueUkoly();
        for (query.First(); !query.Eof(); query.Next())
            if (query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() == nazev)
                return true;
        return false;
    }
    // A double click on a column of the task grid's current row.
    void DvojklikNa(const QString& pole)
    {
        TKDBGrid* grid = view->GridSezUkolu();
        // The row is the grid's current one, or the first if there is none, so NaRadek has to come
        // before. Only the column is chosen here, by the name of its field.
        const QModelIndex bunka =
            grid->model()->index(grid->currentIndex().isValid() ? grid->currentIndex().row() : 0, grid->ColumnByFieldName(pole));
        grid->setCurrentIndex(bunka);
        // The event goes to the viewport, because visualRect gives coordinates within it and not
        // within the grid with its headers.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(bunka).center());
    }

    // The click goes 6 pixels from the left edge at half height, onto the button's mark. In a
    // layout the control can be wider than its text, and a radio button does not react to a click
    // in the empty part, where the centre may lie.
    static void Klikni(QRadioButton* volba) { QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2)); }
    void CasovyRozsah(int index)
    {
        // The index picks the range: 0 in progress, 1 with the future ones, 2 only the future
        // ones, 3 only the overdue ones, 4 due within a week. click() acts like the user's click
        // and so sets off the view's own handling.
        view->RGrpCasovyRozsah()->Button(index)->click();
    }
    static void Vyber(TKComboCiselnik* combo, const QString& klic)
    {
        combo->SetHodnota(klic);
        // Qt emits activated only when the user picks an item, not when the value is set by code.
        // The signal is sent by hand so that the view learns of the choice and applies the
        // coupling of the two ends.
        Q_EMIT combo->activated(combo->currentIndex());
    }
    void Priority(const char* od, const char* po)
    {
        // The lower end is chosen first. If it passes the upper end, the view pulls the upper one
        // along: from 1 to 4, Priority("5", "5") gives 5 to 5 after the first choice already. As
        // long as od is not above po, the second choice leaves the first alone and the range ends
        // exactly as asked.
        Vyber(view->KCoCisPrioritaOd(), QString::fromLatin1(od));
        Vyber(view->KCoCisPrioritaDo(), QString::fromLatin1(po));
    }

    // Owns the window and through it the view; the pointer below is borrowed and valid from SetUp
    // to TearDown.
    std::unique_ptr<TOknoModulu> okno;
    TFmFolderViewUkoly* view = nullptr;
    QStringList zadosti;
};

// The filter panel's combinations: the statement built and what it lists
// on the server for the administrator's tasks on 19 December 2026.
TEST_F(FmeFolderViewUkolyTest, TasksStatementFollowsTheFilters)
{
    // The cases build on one another: nastav changes just what differs from the case before, and
    // the other filters stay. "With the future ones", for instance, relies on anybody's tasks and
    // the priorities 1 to 5 set one case earlier, so cases cannot be moved or left out without
    // reworking those that follow.
    struct Pripad {
        const char* nazev;
        std::function<void()> nastav;
        // What is expected behind ZakladUkolu, from the solver's condition to the last appended
        // one.
        QString podminky;
        QStringList radky;
    };
    // The same subquery as in DataUkolu, so this is the very object stored there as the actor of
    // the contract task.
    const QString akter = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%'");
    const QString firma = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = "
                                  "(SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%')");
    const QString kontakty = QStringLiteral("Ověřit kontakty => ") + firma;
    // A bound of the priorities enters the statement only if it cuts something off: 3 to 5 and 5
    // to 5 give just this lower condition, 1 to 4 just the upper one, and 1 to 5 none.
    const QString vse = QStringLiteral(" and\r\n  PRIORITA_VAUKO >= :ParPrioritaOd");
    // The rows are compared in order as well. The range of a week takes the seven days off the
    // limit: for the contract 20 December 16:00 becomes the 13th, which is before the 19th, so it
    // is listed, while the contacts with a limit of 31 January are not. Overdue tasks meet the
    // condition too, which is why the VAT return is in both lists.
    const Pripad pripady[] = {
        {"the view's start: mine in progress, priority 3 to 5", [] {}, Resitel + VReseni + vse, {Smlouva, Uzaverka, kontakty}},
        {"anybody's, every priority",
         [&] {
             Klikni(view->RBtnResitelKdokoliv());
             Priority("1", "5");
         },
         VReseni,
         {Dph, Smlouva, Obvolat, Uzaverka, kontakty}},
        {"with the future ones", [&] { CasovyRozsah(1); }, VcetneBudoucich,
         {Dph, Smlouva, Obvolat, Inventura, Saldo, Inventarizace, Soupis, Uzaverka, kontakty}},
        {"only the future ones", [&] { CasovyRozsah(2); },
         QStringLiteral("  (DT_ACTUAL_START_VAZBY > :ParDatumProvozni) and\r\n") + VcetneBudoucich,
         {Inventura, Saldo, Inventarizace, Soupis}},
        {"only the overdue ones", [&] { CasovyRozsah(3); },
         QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY = NULL, DT_ACTUAL_START_VAZBY <= :ParDatumProvozni) and\r\n"
                        "  (DT_ACTUAL_END_VAZBY IS NULL and DT_LIMIT_END_VAZBY < :ParDatumSplneni)"),
         {Dph}},
        {"due within a week", [&] { CasovyRozsah(4); },
         QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY IS NULL, DT_ACTUAL_START_VAZBY <= :ParDatumProvozni) and\r\n"
                        "  (DT_ACTUAL_END_VAZBY=NULL and DT_LIMIT_END_VAZBY-(7*86400) < :ParDatumSplneni)"),
         {Dph, Smlouva}},
        {"in progress with those fulfilled in the last month",
         [&] {
             // Back to "in progress" first, since the overdue and weekly ranges disable the combo
             // of fulfilled tasks and set it to "Ne". Item 3 does not alter the statement's text;
             // it moves ParDatumSplneni thirty days back, and that alone brings in the bank
             // statements.
             CasovyRozsah(0);
             view->KCoBoxVcetSplnenych()->setCurrentIndex(3);
         },
         VReseni, {Vypisy, Dph, Smlouva, Obvolat, Uzaverka, kontakty}},
        {"the accountant's", [&] {
             // Takes the fulfilled tasks out again for this and the later cases. A chosen solver
             // is bound to his own parameter ParResitel, whereas "mine" uses ParMaster.
             view->KCoBoxVcetSplnenych()->setCurrentIndex(0);
             Klikni(view->RBtnResitelNekdo());
             view->KCmbUzivResitel()->SetIdUzivatele(IdUzivatele("demoucetni"));
         },
         QStringLiteral("  ID_A_VAZBY = :ParResitel and\r\n") + VReseni, {Dph}},
        {"mine given by the accountant",
         [&] {
             Klikni(view->RBtnResitelJa());
             Klikni(view->RBtnZadavatelNekdo());
             // The solver is the administrator again, and the contract is the task in her hands
             // whose author DataUkolu sets to the accountant.
             view->KCmbUzivZadavatel()->SetIdUzivatele(IdUzivatele("demoucetni"));
         },
         Resitel + QStringLiteral("  ID_AUTOR_VAZBY = :ParZadavatel and\r\n") + VReseni, {Smlouva}},
        {"anybody's given by me",
         [&] {
             // "Given by me" compares the author with ParMaster, the parameter that "mine"
             // compares with the solver. The contract drops out because the accountant is its
             // author, and the VAT return comes in although the accountant is to solve it.
             Klikni(view->RBtnResitelKdokoliv());
             Klikni(view->RBtnZadavatelJa());
         },
         QStringLiteral("  ID_AUTOR_VAZBY = :ParMaster and\r\n") + VReseni, {Dph, Obvolat, Uzaverka, kontakty}},
        {"of an actor",
         [&] {
             Klikni(view->RBtnZadavatelKdokoliv());
             view->KEdObjAkter()->SetIdObjektu(akter);
             // Setting the id by code is followed by a direct call of the handler for a user's
             // change, so the view takes the actor over as if the user had picked it. The next
             // case clears the actor the same way with an empty id.
             view->KEdObjAkter()->OnUserChange(view->KEdObjAkter());
         },
         VReseni + QStringLiteral(" and\r\n  ID_ACTOR_OBJCT = :ParAkter"), {Smlouva}},
        {"of a number series typed in lower case",
         [&] {
             view->KEdObjAkter()->SetIdObjektu(QString());
             view->KEdObjAkter()->OnUserChange(view->KEdObjAkter());
             // The stored series is "UK", so the contract is found only if the typed text reaches
             // the parameter in capitals. The statement holds just the parameter's name and is the
             // same for any series.
             QTest::keyClicks(view->EditCisRada(), QStringLiteral("uk"));
             QTest::keyClick(view->EditCisRada(), Qt::Key_Return);
         },
         VReseni + QStringLiteral(" and\r\n  CIS_RADA_OBJCT = :ParCisRada"), {Smlouva}},
        {"a series with quotes is a value, not a condition",
         [&] {
             view->EditCisRada()->clear();
             QTest::keyClicks(view->EditCisRada(), QStringLiteral("\"OR\""));
             QTest::keyClick(view->EditCisRada(), Qt::Key_Return);
         },
         VReseni + QStringLiteral(" and\r\n  CIS_RADA_OBJCT = :ParCisRada"), {}},
        {"priority up to 4",
         [&] {
             // The emptied series is confirmed with Return, so its condition goes away before the
             // priorities are set. With 4 as the upper end the closing, the VAT return and the
             // contacts drop out, all of which the next case lists at priority 5.
             view->EditCisRada()->clear();
             QTest::keyClick(view->EditCisRada(), Qt::Key_Return);
             Priority("1", "4");
         },
         VReseni + QStringLiteral(" and\r\n  PRIORITA_VAUKO <= :ParPrioritaDo"), {Smlouva, Obvolat}},
        {"the most urgent only", [&] { Priority("5", "5"); }, VReseni + vse, {Dph, Uzaverka, kontakty}},
    };
    // The checks are EXPECT, so one wrong case does not stop the rest, and the trace names the
    // case. As the filters carry over, the first case reported is the one to look at first.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.nastav();
        EXPECT_EQ(view->QueUkoly()->CommandText(), ZakladUkolu + p.podminky);
        EXPECT_EQ(Nazvy(*view->QueUkoly()), p.radky) << Zpravy().join(u'\n').toStdString();
    }
    // The series stays empty from the "priority up to 4" case on, and no change of a filter along
    // the way may have brought up a message.
    EXPECT_EQ(view->EditCisRada()->text(), QString());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

// The view starts with the user's own tasks from anybody, in progress, of
// the priorities 3 to 5; only a chosen side's combo is enabled.
TEST_F(FmeFolderViewUkolyTest, StartsWithTheOwnTasksFromAnybody)
{
    EXPECT_TRUE(view->RBtnResitelJa()->isChecked());
    EXPECT_EQ(view->KCmbUzivResitel()->IdUzivatele(), IdUzivatele("demospravce"));
    EXPECT_FALSE(view->KCmbUzivResitel()->isEnabled());
    EXPECT_TRUE(view->RBtnZadavatelKdokoliv()->isChecked());
    // Converting to a number accepts both an empty id and "0" as nobody chosen.
    EXPECT_EQ(view->KCmbUzivZadavatel()->IdUzivatele().toLongLong(), 0);
    EXPECT_FALSE(view->KCmbUzivZadavatel()->isEnabled());
    EXPECT_EQ(view->RGrpCasovyRozsah()->ItemIndex(), 0);
    EXPECT_EQ(view->KCoCisPrioritaOd()->Hodnota(), QStringLiteral("3"));
    EXPECT_EQ(view->KCoCisPrioritaDo()->Hodnota(), QStringLiteral("5"));
    Klikni(view->RBtnZadavatelNekdo());
    EXPECT_TRUE(view->KCmbUzivZadavatel()->isEnabled());
    EXPECT_FALSE(view->KCmbUzivResitel()->isEnabled());
}

// The dates go to the server as typed values: the operating day and the
// day fulfilled tasks are listed from, by "Včetně splněných".
TEST_F(FmeFolderViewUkolyTest, DatesAreBoundAsTypedValues)
{
    // The range stays "in progress", in which the combo is enabled. The items go back by 0, 1, 7,
    // 30 and 365 days; item 3, for example, expects 19 November 2026 at midnight, while the
    // operating day stays the same for all of them.
    struct Pripad {
        int index;
        QDate od;
    } pripady[] = {{0, Dnes}, {1, Dnes.addDays(-1)}, {2, Dnes.addDays(-7)}, {3, Dnes.addDays(-30)}, {4, Dnes.addDays(-365)}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.index);
        view->KCoBoxVcetSplnenych()->setCurrentIndex(p.index);
        TKWQuery& query = *view->QueUkoly();
        EXPECT_EQ(query.ParamByName(QStringLiteral("ParDatumProvozni"))->AsDateTime(), QDateTime(Dnes, QTime(0, 0)));
        EXPECT_EQ(query.ParamByName(QStringLiteral("ParDatumSplneni"))->AsDateTime(), QDateTime(p.od, QTime(0, 0)));
    }
}

// "Včetně splněných" is offered only with the ranges that list fulfilled
// tasks; with the others it is "Ne" and disabled.
TEST_F(FmeFolderViewUkolyTest, FulfilledTasksOnlyWithTheRangesThatListThem)
{
    QComboBox* splnene = view->KCoBoxVcetSplnenych();
    const struct {
        int rozsah;
        bool povoleno;
    } pripady[] = {{0, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.rozsah);
        // Every case starts from the range with the future tasks, where the combo is enabled, and
        // from item 2. Thus a kept choice shows as 2 and a forced "Ne" as 0; without this start a
        // reset left by the case before would hide the difference.
        CasovyRozsah(1);
        splnene->setCurrentIndex(2);
        CasovyRozsah(p.rozsah);
        EXPECT_EQ(splnene->isEnabled(), p.povoleno);
        EXPECT_EQ(splnene->currentIndex(), p.povoleno ? 2 : 0);
    }
}

// A priority range turned upside down follows the value just chosen.
TEST_F(FmeFolderViewUkolyTest, PriorityRangeFollowsTheValueChosen)
{
    const struct {
        const char* od;
        const char* po;
        bool volbaOd;
        const char* vysledekOd;
        const char* vysledekDo;
    } pripady[] = {
        {"4", "2", true, "4", "4"},
        {"4", "2", false, "2", "2"},
        {"2", "4", true, "2", "4"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.od) + ".." + p.po + (p.volbaOd ? " from" : " to"));
        // Set the other end first without the coupling: a range of 1 to 5.
        Priority("1", "5");
        // The end under test is chosen last. With "from" last the range goes 1 to 5, 1 to 2, and
        // choosing 4 lifts the upper end to 4. With "to" last it goes 1 to 5, 4 to 5, and choosing
        // 2 lowers the lower end to 2. The third case is a proper range and must stay untouched.
        if (p.volbaOd) {
            Vyber(view->KCoCisPrioritaDo(), QString::fromLatin1(p.po));
            Vyber(view->KCoCisPrioritaOd(), QString::fromLatin1(p.od));
        } else {
            Vyber(view->KCoCisPrioritaOd(), QString::fromLatin1(p.od));
            Vyber(view->KCoCisPrioritaDo(), QString::fromLatin1(p.po));
        }
        EXPECT_EQ(view->KCoCisPrioritaOd()->Hodnota(), QLatin1String(p.vysledekOd));
        EXPECT_EQ(view->KCoCisPrioritaDo()->Hodnota(), QLatin1String(p.vysledekDo));
    }
}

// A double click on the state column marks the task fulfilled now and then
// open again; the server keeps what was asked.
TEST_F(FmeFolderViewUkolyTest, FulfilmentIsSetAndCleared)
{
    Klikni(view->RBtnResitelKdokoliv());
    Priority("1", "5");
    ASSERT_TRUE(NaRadek(Uzaverka));
    // Read before the first double click, so the later queries ask for this relation even if the
    // list is read again in between.
    const QString idVazby = view->GetVazba()->Id();
    // Reads the end straight from the server and not from the list. An open task gives "-", and
    // the time of day is cut off so that the value can be compared with a date.
    const char* konec = "SELECT coalesce(to_char(DT_ACTUAL_END_VAZBY, 'YYYY-MM-DD'), '-') FROM TVAZBY WHERE ID_VAZBY = $1";

    // The answer is prepared before the double click, because the question comes up while the
    // click is being handled. After "No" the end must still be missing.
    dialog->Odpovedi = {mrNo};
    DvojklikNa(QStringLiteral("CHECKBOX"));
    EXPECT_EQ(dialog->Texty(), QStringList{QStringLiteral("Opravdu se má úkol označit jako vyřešený?")});
    EXPECT_EQ(Hodnota(konec, {idVazby}), QStringLiteral("-"));

    // Without clearing, the texts would still contain the question before, and the comparison with
    // a single expected one would fail.
    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    DvojklikNa(QStringLiteral("CHECKBOX"));
    // The end written is the current day of the clock, not the view's operating day. The state "S"
    // is then read from the list's current row, so the list must have taken the change over and
    // still stand on the task.
    EXPECT_EQ(Hodnota(konec, {idVazby}), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(view->QueUkoly()->FieldByName(QStringLiteral("STAV_VAUKO"))->AsString(), QStringLiteral("S"));

    VymazZpravy();
    dialog->Odpovedi = {mrYes};
    DvojklikNa(QStringLiteral("CHECKBOX"));
    EXPECT_EQ(dialog->Texty(),
              QStringList{QStringLiteral("Opravdu se má úkol, který již byl vyřešen, označit znovu jako NEvyřešený?")});
    EXPECT_EQ(Hodnota(konec, {idVazby}), QStringLiteral("-"));
    EXPECT_EQ(view->QueUkoly()->FieldByName(QStringLiteral("STAV_VAUKO"))->AsString(), QStringLiteral("P"));
}

// A task the solver declined is neither accepted nor fulfilled: nothing
// changes and the user is told why.
TEST_F(FmeFolderViewUkolyTest, FulfilmentOfADeclinedTaskIsRefused)
{
    Klikni(view->RBtnResitelKdokoliv());
    Priority("1", "5");
    ASSERT_TRUE(NaRadek(Obvolat));
    const QString idVazby = view->GetVazba()->Id();
    // No answer is prepared, as an error is expected here and no question.
    DvojklikNa(QStringLiteral("CHECKBOX"));
    EXPECT_EQ(dialog->Chyby(), QStringList{QStringLiteral("Tento úkol není ve stavu \"Přijato\" ani \"Splněno\".\r\n"
                                                          "Nelze tedy nastavovat jeho (ne)splnění.")});
    // The count is 1 only if the relation still exists and has no end, so the check would notice
    // both a changed and a deleted task.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1 AND DT_ACTUAL_END_VAZBY IS NULL", {idVazby}),
              QStringLiteral("1"));
}

// A task about an object that is no task of its own can be taken off the
// list by its owner; a task object is removed as an object instead.
TEST_F(FmeFolderViewUkolyTest, TaskAboutAnObjectIsTakenOffTheList)
{
    const QString firma = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = "
                                  "(SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%')");
    // The test adds a task of its own because it deletes it at the end. Priority 4 and the start
    // on 1 December let it through the filters the view starts with, and the administrator as
    // owner is what allows its removal.
    ASSERT_FALSE(test::Sql(Admin, R"(
DO $$
DECLARE
    spravce bigint := (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce');
    firma bigint := (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%');
    vazba bigint;
BEGIN
    CALL Create_Vazba(spravce, firma, 172, vazba,
                      DtActualStart => TIMESTAMP '2026-12-01 08:00', DtLimitEnd => TIMESTAMP '2026-12-21 16:00');
    UPDATE TVAZBY SET ID_AUTOR_VAZBY = spravce, ID_VLASTNIK_VAZBY = spravce WHERE ID_VAZBY = vazba;
    INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO, NAZEV_VAUKO) VALUES (vazba, '4', 'Doplnit adresy');
END $$;)"))
        << Admin->ServerMessage.toStdString();
    const QString adresy = QStringLiteral("Doplnit adresy => ") + firma;
    // The row was inserted over another connection after the view had read its list, so the list
    // has to be read again before the row can be found.
    view->RefreshData();
    ASSERT_TRUE(NaRadek(Smlouva));
    EXPECT_FALSE(view->ActDelPropojeni()->isEnabled());
    EXPECT_TRUE(view->ActDelObjekt()->isEnabled());

    ASSERT_TRUE(NaRadek(adresy));
    EXPECT_TRUE(view->ActDelPropojeni()->isEnabled());
    EXPECT_FALSE(view->ActDelObjekt()->isEnabled());
    const QString idVazby = view->GetVazba()->Id();
    dialog->Odpovedi = {mrYes};
    view->ActDelPropojeni()->trigger();
    ASSERT_EQ(dialog->Texty().size(), 1);
    // The question is checked at its beginning and its end; the wording in between is left open.
    EXPECT_TRUE(dialog->Texty().front().startsWith(QStringLiteral("Odstranit zařazení ")));
    EXPECT_TRUE(dialog->Texty().front().endsWith(firma + QStringLiteral(" do úkolů?")));
    // The relation itself must be gone from the server, not merely missing from the list. The two
    // checks after it make sure that the list was read again and that another task survived.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = $1", {idVazby}), QStringLiteral("0"));
    EXPECT_FALSE(Nazvy(*view->QueUkoly()).contains(adresy));
    EXPECT_TRUE(Nazvy(*view->QueUkoly()).contains(Smlouva));
}

// A new task opens the task viewer for a new object; with a chosen solver
// it is given to that solver.
TEST_F(FmeFolderViewUkolyTest, NewTaskGoesToTheChosenSolver)
{
    const QString ucetni = IdUzivatele("demoucetni");
    // The first request is made while the solver is still the user herself and is expected without
    // a master object and without a relation. After the accountant is chosen, the second has him
    // as the master object and as the A side of a relation of type 172. Comparing the whole list
    // also rules out any further request.
    view->ActNovyUkol()->trigger();
    Klikni(view->RBtnResitelNekdo());
    view->KCmbUzivResitel()->SetIdUzivatele(ucetni);
    view->ActNovyUkol()->trigger();
    EXPECT_EQ(zadosti, (QStringList{QStringLiteral("4 OBPCTS - 0 -"),
                                    QStringLiteral("4 OBPCTS %1 172 %1").arg(ucetni)}));
}

// The process stages the administrator is responsible for; those still
// being worked on only when asked. The other sheet is built again only
// when it is shown after a filter changed.
TEST_F(FmeFolderViewUkolyTest, ProcessStagesOnTheirOwnSheet)
{
    Priority("1", "5");
    // Kept so that the text can be compared after a filter changes while this sheet is hidden.
    const QString textUkolu = view->QueUkoly()->CommandText();
    view->KPgCtrUkoly()->setCurrentWidget(view->KTabShUkoly136());
    EXPECT_TRUE(view->KGrBoxFiltProcesy()->isVisible());
    EXPECT_EQ(view->QueEtapy()->CommandText(), ZakladEtap + Resitel +
                                                   QStringLiteral("  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY = NULL, "
                                                                  "DT_ACTUAL_START_VAZBY <= :ParDatumProvozni) and\r\n"
                                                                  "  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY   = NULL, "
                                                                  "DT_ACTUAL_END_VAZBY >= :ParDatumSplneni)"));
    // The demo firm's three processes stand in their first stage, in the
    // administrator's hands.
    const QStringList demo{QStringLiteral("Reklamace toneru"), QStringLiteral("Montáž regálů ve skladu"),
                           QStringLiteral("Papír A4 v balení po 250 listech")};
    EXPECT_EQ(Nazvy(*view->QueEtapy()), demo + QStringList{QStringLiteral("Zakázka ve fázi 2")});
    // The text compared above has no condition for this box, so its effect is checked on the rows:
    // the order in stage 1 appears when it is ticked.
    view->KChBoxVcetneRozprac()->setChecked(true);
    EXPECT_EQ(Nazvy(*view->QueEtapy()),
              (demo + QStringList{QStringLiteral("Zakázka ve fázi 1"), QStringLiteral("Zakázka ve fázi 2")}));

    // DataUkolu gives each order a priority equal to its stage, so from 2 upwards the order in
    // stage 1 falls out and the one in stage 2 stays.
    Vyber(view->KCoCisPrioritaOd(), QStringLiteral("2"));
    EXPECT_TRUE(view->QueEtapy()->CommandText().endsWith(QStringLiteral(" and\r\n  PRIORITA_ZODPOVED_OBJCT >= :ParPrioritaOd")));
    EXPECT_EQ(Nazvy(*view->QueEtapy()), demo + QStringList{QStringLiteral("Zakázka ve fázi 2")});
    EXPECT_EQ(view->QueUkoly()->CommandText(), textUkolu) << "the hidden sheet waits";

    view->KPgCtrUkoly()->setCurrentWidget(view->KTabShUkoly172());
    EXPECT_FALSE(view->KGrBoxFiltProcesy()->isVisible());
    // Showing the sheet again builds the statement that was put off, now with the lower bound
    // chosen on the other sheet.
    EXPECT_TRUE(view->QueUkoly()->CommandText().endsWith(QStringLiteral(" and\r\n  PRIORITA_VAUKO >= :ParPrioritaOd")));

    // Back and forth without a change keeps the row the list is on.
    view->QueUkoly()->Last();
    const QString posledni = view->QueUkoly()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    // The contract is the first row of the administrator's list. If the last row were the same
    // one, a list read again and put back at its beginning would pass the check below unnoticed.
    ASSERT_NE(posledni, Smlouva);
    view->KPgCtrUkoly()->setCurrentWidget(view->KTabShUkoly136());
    view->KPgCtrUkoly()->setCurrentWidget(view->KTabShUkoly172());
    EXPECT_EQ(view->QueUkoly()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), posledni);
}

// Another session changes a task: the view reads its lists again at once
// while its window is active and shows it, else on its next showing; other
// relations leave it alone.
TEST_F(FmeFolderViewUkolyTest, AnotherSessionsTaskChangeRefreshesTheView)
{
    // The main data module hands the relation events to the windows.
    int obnoveni = 0;
    // Counts how often the task list is really read again. The lambda refers to a local variable,
    // so it is taken off the query at the end of the test, before the window is destroyed in
    // TearDown.
    view->QueUkoly()->AfterRefresh = [&](TDataSet*) { ++obnoveni; };
    const QString idUkolu =
        Hodnota("SELECT v.ID_VAZBY FROM TVAZBY v JOIN TOBJCT o ON o.ID_OBJCT = v.ID_B_VAZBY "
                "WHERE v.ID_ROLES_VAZBY = 172 AND o.NAZEV_OBJCT = $1",
                {Smlouva});
    const QString idSchuzky = Hodnota("SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 182");
    // Changes a relation outside the view's session and waits until the window has heard of it;
    // false means that the event did not come in time. The log is emptied first so that an older
    // event cannot satisfy the wait, and the "|" and ":" around the id keep 12 from matching 123.
    const auto zmen = [&](const QString& id) {
        okno->Udalosti.clear();
        Pg(QStringLiteral("UPDATE TVAZBY SET POZNAMKA_VAZBY = 'změněno' WHERE ID_VAZBY = %1").arg(id));
        return test::WaitUntil([&] { return okno->Udalosti.join(u' ').contains(u'|' + id + u':'); });
    };

    ASSERT_TRUE(zmen(idUkolu));
    EXPECT_EQ(obnoveni, 1) << okno->Udalosti.join(u' ').toStdString();
    EXPECT_FALSE(view->CekaRefresh());

    // Not the active window: a calendar relation leaves the view alone, a
    // task waits for the view to be shown again.
    okno->Aktivni = false;
    // The arrival of the event is awaited even though nothing is to happen. Otherwise the check
    // that the view is not waiting for a refresh could pass simply because the event had not come
    // yet.
    ASSERT_TRUE(zmen(idSchuzky));
    EXPECT_FALSE(view->CekaRefresh()) << okno->Udalosti.join(u' ').toStdString();
    ASSERT_TRUE(zmen(idUkolu));
    EXPECT_TRUE(view->CekaRefresh());
    EXPECT_EQ(obnoveni, 1);
    // Being shown carries out the refresh put off and clears the mark, so the count goes from 1 to
    // 2.
    view->PriZobrazeni();
    EXPECT_FALSE(view->CekaRefresh());
    EXPECT_EQ(obnoveni, 2);
    view->QueUkoly()->AfterRefresh = nullptr;
}

// The registry makes the view for module windows; a window of its own
// shows the logged-in user's tasks.
TEST_F(FmeFolderViewUkolyTest, RegisteredUnderTheTasksCode)
{
    // The view is looked up by its code, so the registration has to run first.
    RegistrujKalendar();
    const TKPopiskaFolderView* popiska = DejPopiskuFolderView(QStringLiteral("SYS_TASKS"));
    ASSERT_NE(popiska, nullptr);
    EXPECT_EQ(popiska->NazevTridyOkna(), QStringLiteral("TFMFOLDERVIEWUKOLY"));
    // The frame is made without a parent, so the test owns it and the pointer deletes it; the same
    // goes for the window below.
    std::unique_ptr<QWidget> ramec(popiska->VytvorFrame()(nullptr)->Ramec());
    EXPECT_TRUE(qobject_cast<TFmFolderViewUkoly*>(ramec.get()));
    std::unique_ptr<TKForm> vlastni(TFmFolderViewUkoly::VytvorOkno(nullptr));
    auto* pohled = vlastni->findChild<TFmFolderViewUkoly*>();
    ASSERT_NE(pohled, nullptr);
    // No folder was handed to this window, so the object shown has to come from the login.
    EXPECT_EQ(pohled->SlozkaObjekt()->GetId(), IdUzivatele("demospravce"));
    EXPECT_EQ(pohled->FolderCode(), QStringLiteral("SYS_TASKS"));
    // The task's name, the solver's and the state are texts the list shows,
    // not memos (a memo of a computed column is read by running the
    // statement again).
    ASSERT_TRUE(pohled->QueUkoly()->Active());
    // The list must be open and hold rows before its fields are examined. SetUp's operating day is
    // not passed to this window, so the test relies on a row being there, not on a particular one.
    ASSERT_FALSE(pohled->QueUkoly()->IsEmpty());
    for (const char* jmeno : {"NAZEV_OBJCT", "JMENO_RESITELE", "STAV_VAUKO"}) {
        SCOPED_TRACE(jmeno);
        const TField* nazev = pohled->QueUkoly()->FindField(QLatin1String(jmeno));
        ASSERT_NE(nazev, nullptr);
        EXPECT_NE(nazev->DataType(), TFieldType::ftMemo);
    }
    // The grid has its titles and widths; the note is below it, no column.
    TKDBGrid* grid = pohled->GridSezUkolu();
    const int resitel = grid->ColumnByFieldName(QStringLiteral("JMENO_RESITELE"));
    ASSERT_GE(resitel, 0);
    EXPECT_EQ(grid->model()->headerData(resitel, Qt::Horizontal).toString(), QStringLiteral("Řešitel"));
    EXPECT_EQ(grid->columnWidth(resitel), 90);
    // A negative number means that the grid has no column for the field.
    EXPECT_LT(grid->ColumnByFieldName(QStringLiteral("POZNAMKA_VAZBY")), 0);
}

// The look of a task's cells against the operating day.
TEST(FmeFolderViewUkolyVzhled, TaskCellsShowDeadlinesAndStates)
{
    using R = std::map<QString, QVariant>;
    const QColor cervena(QLatin1String("red")), zelena(QLatin1String("green")), modra(QLatin1String("blue"));
    const QColor nebeska(0xA6, 0xCA, 0xF0);
    // One cell per case: the field drawn, the values of its row and the look expected. The values
    // sit on both sides of the limits, for example -6 and -7 days for bold and 7 and 8 days for
    // blue, so moving a limit by a day makes a case fail.
    struct Pripad {
        const char* nazev;
        const char* pole;
        R radek;
        // False stands for the highlighted row, in which the colour is left out but the strike-out
        // stays.
        bool lzeObarvit;
        // Given in the order colour, bold, struck out, image. Members left out keep their
        // defaults, so {} expects an unchanged cell.
        TVzhledBunky vzhled;
    } pripady[] = {
        {"limit yesterday, open: red name", "NAZEV_OBJCT",
         R{{"STAV_VAUKO", "P"}, {"DT_LIMIT_END_VAZBY", Dnes.addDays(-1)}}, true, {cervena}},
        {"limit today, open: plain name", "NAZEV_OBJCT", R{{"STAV_VAUKO", "P"}, {"DT_LIMIT_END_VAZBY", Dnes}}, true, {}},
        {"fulfilled: green struck-out name", "NAZEV_OBJCT",
         R{{"STAV_VAUKO", "S"}, {"DT_LIMIT_END_VAZBY", Dnes.addDays(-3)}, {"DT_ACTUAL_END_VAZBY", Dnes.addDays(-4)}}, true,
         {zelena, false, true}},
        {"fulfilled in the highlighted row: struck out only", "NAZEV_OBJCT", R{{"STAV_VAUKO", "S"}}, false,
         {QColor(), false, true}},
        {"a day over: red", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "P"}, {"POC_DNI_DO_TERM_VAUKO", -1}}, true, {cervena}},
        {"six days over: red", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "P"}, {"POC_DNI_DO_TERM_VAUKO", -6}}, true,
         {cervena}},
        {"a week over: red bold", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "P"}, {"POC_DNI_DO_TERM_VAUKO", -7}}, true,
         {cervena, true}},
        {"a week left: blue", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "P"}, {"POC_DNI_DO_TERM_VAUKO", 7}}, true, {modra}},
        {"eight days left: plain", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "P"}, {"POC_DNI_DO_TERM_VAUKO", 8}}, true, {}},
        {"days of a fulfilled task: green", "POC_DNI_DO_TERM_VAUKO", R{{"STAV_VAUKO", "S"}, {"POC_DNI_DO_TERM_VAUKO", -9}},
         true, {zelena}},
        {"dates of a task not told yet: sky blue", "DT_LIMIT_END_VAZBY", R{{"STAV_VAUKO", "N"}}, true, {nebeska}},
        {"priority 4: fuchsia", "PRIORITA_VAUKO", R{{"STAV_VAUKO", "P"}, {"PRIORITA_VAUKO", "4"}}, true,
         {QColor(QLatin1String("fuchsia"))}},
        {"priority 1: silver", "PRIORITA_VAUKO", R{{"STAV_VAUKO", "P"}, {"PRIORITA_VAUKO", "1"}}, true,
         {QColor(QLatin1String("silver"))}},
        {"the image of the fulfilled", "CHECKBOX", R{{"STAV_VAUKO", "S"}}, true, {zelena, false, false, 60}},
        {"the image of the declined", "CHECKBOX", R{{"STAV_VAUKO", "O"}}, true, {QColor(), false, false, 24}},
        {"the image of one not answered", "CHECKBOX", R{{"STAV_VAUKO", "A"}}, true, {QColor(), false, false, 98}},
        {"no state: accepted", "CHECKBOX", R{}, true, {QColor(), false, false, 59}},
        {"the kind's icon stays as it is", "IMG_IND_OBJCT", R{{"STAV_VAUKO", "S"}}, true, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Plays the row of a query: a field the case does not name comes back as an invalid
        // QVariant, like one without a value. The case "no state" rests on this and expects the
        // image of an accepted task.
        const auto radek = [&p](const QString& pole) {
            const auto i = p.radek.find(pole);
            return i == p.radek.end() ? QVariant() : i->second;
        };
        // The look is worked out from the values passed in alone, so this test needs neither a
        // window nor the server and stands outside the fixture.
        const TVzhledBunky vzhled =
            TDotazyUkolu::VzhledBunkyUkolu(QString::fromLatin1(p.pole), radek, Dnes, p.lzeObarvit);
        // The members are compared one at a time, so a failure tells which part of the look
        // differs.
        EXPECT_EQ(vzhled.Barva, p.vzhled.Barva);
        EXPECT_EQ(vzhled.Tucne, p.vzhled.Tucne);
        EXPECT_EQ(vzhled.Preskrtnute, p.vzhled.Preskrtnute);
        EXPECT_EQ(vzhled.Obrazek, p.vzhled.Obrazek);
    }
}

} // namespace
