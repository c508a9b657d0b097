// The calendar's data on the server: the time rows of relations read and
// written back, the journal of a user's viewer openings, the shown object's
// parameters and the server's change events, and the day marks.
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/calendar/KCalendarDataSet.h"
#include "nonvisual/calendar/KVCasy.h"
#include "nonvisual/calendar/TBoldData.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// User 93001 with a meeting (93010) in his calendar (relation 93101) that has
// two time rows: the primary one with every column set, one at the lower
// bound with nulls; a second relation (93102) without any; his viewer
// openings and another user's (93002).
const char* const KalendarData[] = {
    "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT) VALUES "
    "(93001, 'OBSUOSUZ', 'Deníkový Uživatel', NULL), (93002, 'OBSUOSUZ', 'Jiný Uživatel', NULL), "
    "(93010, 'OBPCTS', 'Porada týmu', 'P-93'), (93011, 'OBSUOR', 'Navštívená firma', 'F-1')",
    "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) VALUES "
    "(93101, 182, 93001, 93010, 'OBSUOSUZ', 'OBPCTS'), (93102, 182, 93002, 93010, 'OBSUOSUZ', 'OBPCTS')",
    "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, ID_PRODU_VCASY, "
    "ID_DOKOV_VCASY, PRIMARY_VCASY, PRIORITA_VCASY, TRANSPARENT_VCASY, ATTR_VCASY, UMISTENI_VCASY, "
    "ALARM_BEGIN_VCASY, ALARM_END_VCASY, ALARM_BEGIN_LOSE_VCASY, TYPE_VCASY, VIEW_TYPE_VCASY, "
    "ID_ALARM_BEGIN_VCASY, ID_ALARM_END_VCASY) VALUES "
    "(93201, 93101, '2026-12-21 09:00', '2026-12-21 10:30', 93011, 77, true, 3, true, 5, 'A101', 'B1', 'E2', "
    "true, 'T', 'V', 88, NULL), "
    "(93202, 93101, '1900-01-01 00:00', '2033-08-18 06:28:15', NULL, NULL, false, 0, false, 0, NULL, NULL, "
    "NULL, false, NULL, NULL, NULL, NULL)",
    "INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, ID_UZIVA_OBJES, "
    "DAT_OBJES, DT_END_OBJES) VALUES "
    "(93301, 93010, 'D', 'VIW', 'OPEN', 93001, '2026-12-21 08:55', '2026-12-21 09:20'), "
    "(93302, 93011, 'D', 'VIW', 'OPEN', 93001, '2026-12-22 14:00', NULL), "
    "(93303, 93011, 'D', 'VIW', 'OPEN', 93001, '2026-12-28 10:00', NULL), "
    "(93304, 93011, 'D', 'VIW', 'PRINT', 93001, '2026-12-22 14:05', NULL), "
    "(93305, 93010, 'D', 'VIW', 'OPEN', 93002, '2026-12-22 15:00', NULL)",
};

TDateTime D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return EncodeDateTime(year, month, day, hour, minute, second, 0);
}

class KCalendarData : public DatObjektFixture {
protected:
    static void SetUpTestSuite()
    {
        DatObjektFixture::SetUpTestSuite();
        for (const char* sql : KalendarData)
            ASSERT_NO_FATAL_FAILURE(test::Pg(Admin, QString::fromUtf8(sql)));
    }

    void SetUp() override
    {
        DatObjektFixture::SetUp();
        lumra->SetIdUzivatele(QStringLiteral("93001"));
    }
};

TEST_F(KCalendarData, TheStatementsOfTheTimeRowsAndTheJournal)
{
    EXPECT_EQ(SelectCasuVazby(93101), QStringLiteral("SELECT * FROM TVCASY WHERE ID_VAZBY_VCASY = 93101"));
    EXPECT_EQ(SelectCasu(5000000001), QStringLiteral("SELECT * FROM TVCASY WHERE ID_VCASY = 5000000001"));
    EXPECT_EQ(SelectDenikuUzivatele(),
              QStringLiteral("SELECT USER TOBJES.*, DAT_OBJES as DATE_OBJES, TOBJCT.* \r\nfrom \r\n"
                             "  TOBJES index IDX_USER_TSE_DATE_OBJES, TOBJCT\r\nwhere\r\n"
                             "  ID_UZIVA_OBJES = :ID_ZOBRAZ_OBJEKT and \r\n"
                             "  TYPE_OBJES = \"D\" and SUBSYS_OBJES = \"VIW\" and EXCODE_OBJES = \"OPEN\" and  \r\n"
                             "  ( DAT_OBJES between :VIEW_INTERVAL_START and :VIEW_INTERVAL_END ) and \r\n"
                             "  ID_OBJCT_OBJES = ID_OBJCT and Pravo_Deniku(ID_UZIVA_OBJES)"));
}

// Dates at the storable bounds read as no date; nulls as 0 and empty texts.
TEST_F(KCalendarData, TimeRowsOfARelationAreRead)
{
    TVCasyRecordArray casy{TVCasyRecord{}};
    ASSERT_TRUE(LoadTimeRecordsOfRelation(casy, 93101));
    ASSERT_EQ(casy.size(), 2u);
    const TVCasyRecord& prvni = casy[0].ID_VCASY == 93201 ? casy[0] : casy[1];
    const TVCasyRecord& druhy = casy[0].ID_VCASY == 93201 ? casy[1] : casy[0];
    EXPECT_EQ(prvni.DT_VIEW_START_VCASY, D(2026, 12, 21, 9));
    EXPECT_EQ(prvni.DT_VIEW_END_VCASY, D(2026, 12, 21, 10, 30));
    EXPECT_EQ(std::tie(prvni.ID_PRODU_VCASY, prvni.ID_DOKOV_VCASY, prvni.ID_ALARM_BEGIN_VCASY, prvni.ID_ALARM_END_VCASY),
              std::make_tuple(qint64(93011), qint64(77), qint64(88), qint64(0)));
    EXPECT_TRUE(prvni.PRIMARY_VCASY && prvni.TRANSPARENT_VCASY && prvni.ALARM_BEGIN_LOSE_VCASY);
    EXPECT_FALSE(prvni.ALARM_END_LOSE_VCASY);
    EXPECT_EQ(prvni.PRIORITA_VCASY, 3);
    EXPECT_EQ(prvni.ATTR_VCASY, 5);
    EXPECT_EQ(prvni.UMISTENI_VCASY + prvni.ALARM_BEGIN_VCASY + prvni.ALARM_END_VCASY + prvni.TYPE_VCASY
                  + prvni.VIEW_TYPE_VCASY,
              QStringLiteral("A101B1E2TV"));
    EXPECT_EQ(druhy.DT_VIEW_START_VCASY, 0.0);
    EXPECT_EQ(druhy.DT_VIEW_END_VCASY, 0.0);
    EXPECT_EQ(druhy.ID_PRODU_VCASY, 0);
    EXPECT_TRUE(druhy.UMISTENI_VCASY.isEmpty());

    EXPECT_FALSE(LoadTimeRecordsOfRelation(casy, 93102));
    EXPECT_TRUE(casy.empty());
}

TEST_F(KCalendarData, OneTimeRowIsReadAndAMissingOneSaysSo)
{
    TVCasyRecord rec;
    ASSERT_TRUE(LoadTimeRecord(rec, 93201));
    EXPECT_EQ(rec.ID_VCASY, 93201);
    EXPECT_EQ(rec.UMISTENI_VCASY, QStringLiteral("A101"));
    EXPECT_FALSE(LoadTimeRecord(rec, 93999));
    EXPECT_EQ(rec.ID_VCASY, 0);
    EXPECT_EQ(rec.DT_VIEW_START_VCASY, 0.0);
}

// A moved entry writes its row back: a product id 0 as null, an alarm id 0
// as 0, an empty end as the largest storable moment; a row that does not
// exist is not made.
TEST_F(KCalendarData, ATimeRowIsWrittenBackAndNeverMade)
{
    TVCasyRecord rec;
    ASSERT_TRUE(LoadTimeRecord(rec, 93201));
    rec.DT_VIEW_START_VCASY = D(2026, 12, 22, 13);
    rec.DT_VIEW_END_VCASY = 0;
    rec.ID_PRODU_VCASY = 0;
    rec.ID_ALARM_BEGIN_VCASY = 0;
    rec.UMISTENI_VCASY = QStringLiteral("B2");
    ASSERT_TRUE(SaveTimeRecord(rec, 93201, 93101));
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, "
                                     "coalesce(ID_PRODU_VCASY::text, 'null'), ID_DOKOV_VCASY, ID_ALARM_BEGIN_VCASY, "
                                     "ID_ALARM_END_VCASY, UMISTENI_VCASY, ID_VAZBY_VCASY) FROM TVCASY "
                                     "WHERE ID_VCASY = 93201")),
              QStringLiteral("2026-12-22 13:00:00|2033-08-18 06:28:15|null|77|0|0|B2|93101"));

    EXPECT_FALSE(SaveTimeRecord(rec, 93998, 93101));
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TVCASY WHERE ID_VCASY = 93998")), QStringLiteral("0"));
}

TEST_F(KCalendarData, TheJournalListsTheUsersViewerOpeningsInTheInterval)
{
    TKJournalDataSet denik;
    denik.SetConnection(session.get());
    TKDatObjekt uzivatel;
    uzivatel.SetNavazovatTridu(false);
    uzivatel.SetId(QStringLiteral("93001"));
    uzivatel.SetKodTridy(QStringLiteral("OBSUOSUZ"));
    denik.SetShownObject(&uzivatel);
    denik.SetIntervalStart(D(2026, 12, 21));
    denik.SetIntervalEnd(D(2026, 12, 22, 23, 59));
    denik.Open();
    ASSERT_NE(denik.FldDateObjes(), nullptr);
    ASSERT_NE(denik.FldNazevObjct(), nullptr);
    ASSERT_NE(denik.FldDtEndObjes(), nullptr);
    QStringList radky;
    for (denik.First(); !denik.Eof(); denik.Next())
        radky << denik.FldNazevObjct()->AsString() + u' ' + denik.FldDateObjes()->AsDateTime().toString(Qt::ISODate);
    radky.sort();
    EXPECT_EQ(radky, QStringList({QStringLiteral("Navštívená firma 2026-12-22T14:00:00"),
                                  QStringLiteral("Porada týmu 2026-12-21T08:55:00")}));
    denik.Close();
    EXPECT_EQ(denik.FldDateObjes(), nullptr);
}

// The journal's days follow the log: an opening marks its day, a removed or
// moved last opening of a day takes the day away; other events mark none.
TEST_F(KCalendarData, TheJournalDaysFollowTheLog)
{
    EXPECT_EQ(SelectDnuDeniku(93001), QStringLiteral("SELECT DATE_OBJEX FROM TOBJEX WHERE ID_USER_OBJEX = 93001"));
    TKDatObjekt uzivatel;
    uzivatel.SetNavazovatTridu(false);
    uzivatel.SetId(QStringLiteral("93001"));
    const auto dny = [&] {
        TDayList vysledek{D(2000, 1, 1)};
        LoadJournalDays(uzivatel, session.get(), vysledek);
        std::sort(vysledek.begin(), vysledek.end());
        return vysledek;
    };
    EXPECT_EQ(dny(), TDayList({D(2026, 12, 21), D(2026, 12, 22), D(2026, 12, 28)}));

    test::Pg(Admin, QStringLiteral("UPDATE TOBJES SET DAT_OBJES = '2026-12-29 07:00' WHERE ID_OBJES = 93303"));
    test::Pg(Admin, QStringLiteral("DELETE FROM TOBJES WHERE ID_OBJES = 93302"));
    EXPECT_EQ(dny(), TDayList({D(2026, 12, 21), D(2026, 12, 29)}));
    test::Pg(Admin, QStringLiteral("UPDATE TOBJES SET DAT_OBJES = '2026-12-28 10:00' WHERE ID_OBJES = 93303"));
    test::Pg(Admin, QStringLiteral("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, "
                                   "ID_UZIVA_OBJES, DAT_OBJES) VALUES (93302, 93011, 'D', 'VIW', 'OPEN', 93001, "
                                   "'2026-12-22 14:00')"));
    EXPECT_EQ(dny(), TDayList({D(2026, 12, 21), D(2026, 12, 22), D(2026, 12, 28)}));

    uzivatel.SetId(QStringLiteral("93001 OR true"));
    EXPECT_TRUE(dny().empty());
}

// The shown object's user, class and id, and the interval written only when
// it changes.
TEST_F(KCalendarData, TheShownObjectAndTheIntervalSetTheParameters)
{
    TKCustomCalendarDataSet data;
    TKDatObjekt schuzka;
    schuzka.SetNavazovatTridu(false);
    schuzka.SetId(QStringLiteral("5000000001"));
    schuzka.SetKodTridy(QStringLiteral("OBPCTS"));
    data.SetShownObject(&schuzka);
    EXPECT_EQ(data.ParamByName(QStringLiteral("ID_ZOBRAZ_USER"))->AsLargeInt(), 93001);
    EXPECT_EQ(data.ParamByName(QStringLiteral("TRIDA_ZOBRAZ_OBJEKT"))->AsString(), QStringLiteral("OBPCTS"));
    EXPECT_EQ(data.ParamByName(QStringLiteral("ID_ZOBRAZ_OBJEKT"))->AsLargeInt(), 5000000001);
    EXPECT_EQ(data.ShownObject().GetId(), QStringLiteral("5000000001"));
    data.SetShownObject(nullptr);
    EXPECT_TRUE(data.ShownObject().GetId().isEmpty());
    EXPECT_TRUE(data.ParamByName(QStringLiteral("ID_ZOBRAZ_OBJEKT"))->IsNull());

    TParam* zacatek = data.ParamByName(QStringLiteral("VIEW_INTERVAL_START"));
    data.SetIntervalStart(D(2026, 12, 1));
    EXPECT_EQ(FromQDateTime(zacatek->AsDateTime()), D(2026, 12, 1));
    zacatek->Clear();
    data.SetIntervalStart(D(2026, 12, 1));
    EXPECT_TRUE(zacatek->IsNull());
    data.SetIntervalEnd(D(2027, 1, 1));
    EXPECT_EQ(FromQDateTime(data.ParamByName(QStringLiteral("VIEW_INTERVAL_END"))->AsDateTime()), D(2027, 1, 1));
}

class TPrijemceUdalosti : public TKCustomCalendarDataSet {
public:
    using TKCustomCalendarDataSet::DoSQLQuovaEvent;
};

// Object events name the object in their second field, relation changes the
// relation in their first; 64-bit ids pass whole.
TEST_F(KCalendarData, ServerEventsNameTheChangedObjectOrRelation)
{
    const struct {
        const char* Udalost;
        const char* Text;
        std::vector<std::pair<qint64, qint64>> Hlaseni;
    } pripady[] = {
        {"@UK_UPD_VAZBA", "1234", {{-1, 1234}}},
        {"@UK_UPD_VAZBA", "1234:182:93001:93010", {{-1, 1234}}},
        {"@UK_DEL_OBJCT", ":1234:", {{1234, -1}}},
        {"@UK_INS_OBJCT", ":5000000001:", {{5000000001, -1}}},
        {"@UK_UPD_OBJCT", "OBPCTS:93010:93001", {{93010, -1}}},
        {"@UK_UPD_OBJCT", "", {{-1, -1}}},
        {"@UK_INS_VAZBA", "1234", {}},
        {"@UK_DEL_VAZBA", "1234", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Udalost) + " " + p.Text);
        TPrijemceUdalosti data;
        std::vector<std::pair<qint64, qint64>> hlaseni;
        data.OnServerChange = [&](TKCustomCalendarDataSet* sender, qint64 objekt, qint64 vazba) {
            EXPECT_EQ(sender, &data);
            hlaseni.emplace_back(objekt, vazba);
        };
        TSQLQuovaEvent udalost;
        udalost.SetEventName(QString::fromLatin1(p.Udalost));
        udalost.SetReceived(QString::fromLatin1(p.Text), 0);
        data.DoSQLQuovaEvent(&udalost);
        EXPECT_EQ(hlaseni, p.Hlaseni);
    }
}

// Another user's change of an entry reaches an open calendar's data set
// through the server's event, with the changed object's id.
class KCalendarEvents : public BranchSessionFixture {};

TEST_F(KCalendarEvents, AnotherSessionsChangeReachesTheCalendar)
{
    qint64 autorId = 0;
    auto autor = UserSession(QStringLiteral("kalendar_autor"), &autorId);
    auto ctenar = UserSession(QStringLiteral("kalendar_ctenar"));
    ASSERT_TRUE(test::WaitUntil([&] { return ctenar->EveActUpdObjct()->Active(); }));
    const QString schuzka =
        test::SqlValue(branch->Admin(), "SELECT CREATE_OBJCT('OBPCTS', 'Porada oddělení', $1)", {autorId});
    TKCustomCalendarDataSet kalendar;
    kalendar.SetConnection(ctenar.get());
    std::vector<qint64> zmeny;
    kalendar.OnServerChange = [&](TKCustomCalendarDataSet*, qint64 objekt, qint64) { zmeny.push_back(objekt); };
    ASSERT_FALSE(test::Sql(autor->Handle(), "UPDATE TOBJCT SET NAZEV_OBJCT = 'Porada přesunuta' WHERE ID_OBJCT = $1",
                           {schuzka}))
        << autor->Handle()->ServerMessage.toStdString();
    ASSERT_TRUE(test::WaitUntil([&] {
        return std::find(zmeny.begin(), zmeny.end(), schuzka.toLongLong()) != zmeny.end();
    }));
}

TEST(TBoldData, MarksOfLoadsAndRanges)
{
    TBoldData dny;
    TDayList oznacene{D(2000, 1, 1)};
    dny.GetMarkedDays(oznacene);
    EXPECT_TRUE(oznacene.empty());

    dny.MarkRange(D(2026, 12, 3, 10), D(2026, 12, 1, 23));
    dny.MarkRange(D(2026, 12, 2), D(2026, 12, 2, 8));
    dny.MarkRange(D(2026, 11, 1), D(2026, 11, 5));
    dny.GetMarkedDays(oznacene);
    EXPECT_EQ(oznacene, TDayList({D(2026, 12, 1), D(2026, 12, 2), D(2026, 12, 3)}));

    // The ends of the storable range and beyond.
    dny.MarkRange(D(1900, 1, 1, 12), D(1899, 12, 20));
    dny.MarkRange(D(2040, 1, 1), D(2033, 8, 18, 6));
    dny.GetMarkedDays(oznacene);
    EXPECT_EQ(oznacene.size(), 5u);
    EXPECT_EQ(oznacene.front(), D(1900, 1, 1));
    EXPECT_EQ(oznacene.back(), D(2033, 8, 18));

    dny.ClearLoadedMarks();
    dny.GetMarkedDays(oznacene);
    EXPECT_TRUE(oznacene.empty());
}

} // namespace
