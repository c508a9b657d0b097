#include "nonvisual/datasets/KWQueryKalendar.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {

// Users 92001 (the logged-in one) and 92002, the group 92003 that 92001 is a
// member of, the organisations 92004 and 92005 (the anonymous one), calendar
// entries (meetings 9201x, invoices 92014 and 92015) with their relations
// and time rows, and tasks of 92001.
const char* const KalendarData[] = {
    "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_ACTOR_OBJCT) VALUES "
    "(92001, 'OBSUOSUZ', 'Já Uživatel', NULL, NULL), (92002, 'OBSUOSUZ', 'Kolega Druhý', NULL, NULL), "
    "(92003, 'OBSUGR', 'Obchod', NULL, NULL), (92004, 'OBSUOR', 'Odběratel s.r.o.', NULL, NULL), "
    "(92005, 'OBSUOR', 'Anonymní organizace', NULL, NULL), (92010, 'OBPCTS', 'Porada', 'P-1', 92004), "
    "(92011, 'OBPCTS', 'Školení', NULL, NULL), (92012, 'OBPCTS', 'Bez termínu', NULL, NULL), "
    "(92013, 'OBPCTS', 'Večírek', NULL, NULL), (92014, 'OBDODD', 'Faktura za služby', 'FV-7', 92004), "
    "(92015, 'OBDODD', 'Faktura hotově', 'FV-8', 92005), (92016, 'OBPCTS', 'Návštěva u zákazníka', NULL, NULL), "
    "(92017, 'OBDODD', 'Faktura bez čísla', NULL, 92004)",
    "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, "
    "ID_AUTOR_VAZBY, ID_VLASTNIK_VAZBY, ID_OTEC_VAZBY, ACTUAL_VAZBY, DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY, "
    "DT_ACTUAL_END_VAZBY, DT_LIMIT_END_VAZBY) VALUES "
    "(92101, 182, 92001, 92010, 'OBSUOSUZ', 'OBPCTS', 92001, 92001, NULL, true, NULL, "
    "'2026-12-21 09:00', '2026-12-21 10:30', '2026-12-21 10:30'), "
    "(92102, 182, 92002, 92010, 'OBSUOSUZ', 'OBPCTS', 92001, 92001, 92101, true, NULL, "
    "'2026-12-21 09:00', '2026-12-21 10:30', '2026-12-21 10:30'), "
    "(92103, 182, 92001, 92011, 'OBSUOSUZ', 'OBPCTS', 92002, 92002, 92104, true, '2032-12-31', "
    "'2026-12-22 08:00', '2026-12-22 12:00', '2026-12-22 12:00'), "
    "(92104, 182, 92002, 92011, 'OBSUOSUZ', 'OBPCTS', 92002, 92002, NULL, true, NULL, "
    "'2026-12-22 08:00', '2026-12-22 12:00', '2026-12-22 12:00'), "
    "(92105, 182, 92001, 92014, 'OBSUOSUZ', 'OBDODD', 92002, 92002, NULL, false, '2026-12-01', "
    "'2026-12-23 08:00', '2026-12-23 09:00', '2026-12-23 09:00'), "
    "(92106, 182, 92001, 92015, 'OBSUOSUZ', 'OBDODD', 92002, 92002, NULL, true, NULL, "
    "'2026-12-23 10:00', '2026-12-23 11:00', '2026-12-23 11:00'), "
    "(92107, 182, 92001, 92012, 'OBSUOSUZ', 'OBPCTS', 92001, 92001, NULL, true, NULL, "
    "'2026-12-24 08:00', '2026-12-24 09:00', NULL), "
    "(92108, 140, 92001, 92003, 'OBSUOSUZ', 'OBSUGR', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
    "(92109, 182, 92003, 92013, 'OBSUGR', 'OBPCTS', 92002, 92002, NULL, true, NULL, "
    "'2026-12-22 17:00', '2026-12-22 22:00', '2026-12-22 22:00'), "
    "(92110, 182, 92016, 92004, 'OBPCTS', 'OBSUOR', 92002, 92002, NULL, true, NULL, "
    "'2027-01-07 13:00', '2027-01-07 14:00', '2027-01-07 14:00'), "
    "(92111, 182, 92002, 92001, 'OBSUOSUZ', 'OBSUOSUZ', 92002, 92002, NULL, NULL, NULL, "
    "'2027-01-08 13:00', '2027-01-08 14:00', '2027-01-08 14:00'), "
    "(92112, 182, 92001, 92017, 'OBSUOSUZ', 'OBDODD', 92001, 92001, NULL, true, NULL, "
    "'2027-01-09 13:00', '2027-01-09 14:00', '2027-01-09 14:00')",
    "INSERT INTO TVCASY (ID_VCASY, ID_VAZBY_VCASY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY) "
    "SELECT ID_VAZBY + 100, ID_VAZBY, DT_ACTUAL_START_VAZBY - interval '15 minutes', DT_ACTUAL_END_VAZBY, true "
    "FROM TVAZBY WHERE ID_VAZBY BETWEEN 92101 AND 92112 AND ID_ROLES_VAZBY = 182",
    // Tasks: fulfilled, open until the far date, declined, given to oneself,
    // not told yet, waiting for the answer, accepted.
    "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY, "
    "ID_AUTOR_VAZBY, ACTUAL_VAZBY, DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY, DT_ACTUAL_END_VAZBY, DT_LIMIT_END_VAZBY) "
    "VALUES "
    "(92121, 172, 92001, 92010, 'OBSUOSUZ', 'OBPCTS', 92002, true, NULL, '2026-12-01', '2026-12-10 14:00', '2026-12-15'), "
    "(92122, 172, 92001, 92011, 'OBSUOSUZ', 'OBPCTS', 92002, true, NULL, '2026-12-01', '2033-01-01', '2026-12-16'), "
    "(92123, 172, 92001, 92012, 'OBSUOSUZ', 'OBPCTS', 92002, false, NULL, '2026-12-01', NULL, '2026-12-17'), "
    "(92124, 172, 92001, 92013, 'OBSUOSUZ', 'OBPCTS', 92001, NULL, NULL, '2026-12-01', NULL, '2026-12-18'), "
    "(92125, 172, 92001, 92016, 'OBSUOSUZ', 'OBPCTS', 92002, NULL, NULL, '2026-12-01', NULL, '2026-12-19'), "
    "(92126, 172, 92001, 92014, 'OBSUOSUZ', 'OBDODD', 92002, true, '2032-12-31', '2026-12-01', NULL, '2026-12-20'), "
    "(92127, 172, 92001, 92015, 'OBSUOSUZ', 'OBDODD', 92002, true, '2026-12-01', '2026-12-01', NULL, '2026-12-21')",
    "INSERT INTO TVAUKO (ID_VAUKO, PRIORITA_VAUKO) SELECT ID_VAZBY, '3' FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 "
    "AND ID_VAZBY BETWEEN 92121 AND 92127",
};

const QString Uzivatel = QStringLiteral("92001");

class KWQueryKalendar : public DatObjektFixture {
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
        lumra->SetIdUzivatele(Uzivatel);
        globInfo->IdNoNameOrgan = QStringLiteral("92005");
        globInfo->IdNoNameOsoba = QStringLiteral("11");
    }

    void Priprav(TKWQuery& query)
    {
        query.SetConnection(session.get());
        query.Uzivatel = lumra;
        query.GlobInfo = globInfo;
    }

    static TKDatObjekt Objekt(const QString& id, const QString& trida)
    {
        TKDatObjekt objekt;
        objekt.SetNavazovatTridu(false);
        objekt.SetId(id);
        objekt.SetKodTridy(trida);
        return objekt;
    }

    // Every row as "relation: name | kind | invitation | text", by relation.
    static std::map<qint64, QString> Radky(TKWQueryUdalosti& query)
    {
        std::map<qint64, QString> radky;
        for (query.First(); !query.Eof(); query.Next())
            radky[query.DejIdVazby()] = query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
                                        + QStringLiteral(" | %1 | %2 | ").arg(query.DejDruhUcasti()).arg(query.DejStavPozvani())
                                        + query.DejText();
        return radky;
    }
};

const QString ZacatekVazeb = QStringLiteral(
    "SELECT USER\r\n  ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, NAZEV_OBJCT, \r\n"
    "  Dej_Nazev_Objct(ID_ACTOR_OBJCT) as NAZEV_ACTOR, ID_ACTOR_OBJCT, CISLO_OBJCT, \r\n"
    "  TVAZBY.ID_VAZBY, TVAZBY.ID_A_VAZBY, TVAZBY.ID_B_VAZBY, TVAZBY.TRIDA_A_VAZBY, TVAZBY.TRIDA_B_VAZBY, "
    "TVAZBY.ID_VLASTNIK_VAZBY, TVAZBY.ID_OTEC_VAZBY, TVAZBY.ACTUAL_VAZBY, TVAZBY.DT_VALID_VAZBY, "
    "TVAZBY.DT_ACTUAL_START_VAZBY, TVAZBY.DT_ACTUAL_END_VAZBY, TVAZBY.DT_LIMIT_END_VAZBY, \r\n"
    "  Dej_Poznamku_Vazby(TVAZBY.ID_VAZBY) as POZNAMKA_KAL_VAZBY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY, ID_VCASY\r\nfrom\r\n  TVAZBY index ");
const QString KonecVazeb = QStringLiteral(
    " and\r\n  ID_VAZBY_VCASY = ID_VAZBY and\r\n"
    "  DT_ACTUAL_START_VAZBY <> NULL AND DT_ACTUAL_END_VAZBY <> NULL AND DT_LIMIT_END_VAZBY <> NULL");
const QString TextStranyA = ZacatekVazeb
                            + QStringLiteral("IDX_ROLE_IDA_IDB_VAZBY, TVCASY, TOBJCT\r\nwhere\r\n"
                                             "  ID_A_VAZBY = :IdMaster and ID_ROLES_VAZBY = TypVaz_Calendar and\r\n"
                                             "  ID_OBJCT = ID_B_VAZBY")
                            + KonecVazeb;
const QString TextStranyB = ZacatekVazeb
                            + QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY, TVCASY, TOBJCT\r\nwhere\r\n"
                                             "  ID_B_VAZBY = :IdMaster and ID_ROLES_VAZBY = TypVaz_Calendar and\r\n"
                                             "  ID_OBJCT = ID_A_VAZBY")
                            + KonecVazeb;
const QString TextClenu = QStringLiteral(
    "SELECT USER\r\n  ID_OBJCT, TRIDA_OBJCT, ID_OWNUSR_OBJCT, NAZEV_OBJCT, \r\n"
    "  Dej_Nazev_Objct(ID_ACTOR_OBJCT) as NAZEV_ACTOR, ID_ACTOR_OBJCT, CISLO_OBJCT, \r\n"
    "  VAZBA_KAL.ID_VAZBY, VAZBA_KAL.ID_A_VAZBY, VAZBA_KAL.ID_B_VAZBY, VAZBA_KAL.TRIDA_A_VAZBY, "
    "VAZBA_KAL.TRIDA_B_VAZBY, VAZBA_KAL.ID_VLASTNIK_VAZBY, VAZBA_KAL.ID_OTEC_VAZBY, VAZBA_KAL.ACTUAL_VAZBY, "
    "VAZBA_KAL.DT_VALID_VAZBY, VAZBA_KAL.DT_ACTUAL_START_VAZBY, VAZBA_KAL.DT_ACTUAL_END_VAZBY, "
    "VAZBA_KAL.DT_LIMIT_END_VAZBY, \r\n"
    "  Dej_Poznamku_Vazby(VAZBA_KAL.ID_VAZBY) as POZNAMKA_KAL_VAZBY, DT_VIEW_START_VCASY, DT_VIEW_END_VCASY, PRIMARY_VCASY, ID_VCASY\r\nfrom\r\n"
    "  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as CLEN_SKUP, \r\n  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as VAZBA_KAL, \r\n"
    "  TOBJCT, TVCASY\r\nwhere\r\n"
    "  CLEN_SKUP.ID_A_VAZBY = :IdMaster and CLEN_SKUP.ID_ROLES_VAZBY = TypVaz_ClenSkupiny and\r\n"
    "  VAZBA_KAL.ID_A_VAZBY = CLEN_SKUP.ID_B_VAZBY and VAZBA_KAL.ID_ROLES_VAZBY = TypVaz_Calendar and\r\n"
    "  ID_OBJCT = VAZBA_KAL.ID_B_VAZBY and\r\n  ID_VAZBY_VCASY = VAZBA_KAL.ID_VAZBY and\r\n"
    "  VAZBA_KAL.DT_ACTUAL_START_VAZBY <> NULL AND VAZBA_KAL.DT_ACTUAL_END_VAZBY <> NULL AND "
    "VAZBA_KAL.DT_LIMIT_END_VAZBY <> NULL");

// The text for each kind of master, run on the server: the rows are the
// master's entries with all three dates, the logged-in user's part in each
// and the master's invitation.
TEST_F(KWQueryKalendar, EntriesOfUserGroupAndContact)
{
    struct Pripad {
        const char* popis;
        QString id;
        QString trida;
        bool protistrana;
        bool clenove;
        QString text;
        std::map<qint64, QString> radky;
    };
    const Pripad pripady[] = {
        {"the user's own calendar; no limit end, no row (92107)", Uzivatel, QStringLiteral("OBSUOSUZ"), false, false,
         TextStranyA,
         {{92101, QStringLiteral("Porada | 4 | 0 | Porada")},
          {92103, QStringLiteral("Školení | 3 | 3 | Školení")},
          {92105, QStringLiteral("Faktura za služby | 3 | 2 | FV-7, Odběratel s.r.o.\r\nFaktura za služby")},
          {92106, QStringLiteral("Faktura hotově | 3 | 1 | Faktura hotově")},
          {92112, QStringLiteral("Faktura bez čísla | 4 | 0 | Faktura bez čísla")}}},
        {"the user as the opposite side", Uzivatel, QStringLiteral("OBSUOSUZ"), true, false, TextStranyB,
         {{92111, QStringLiteral("Kolega Druhý | 1 | 0 | Kolega Druhý")}}},
        {"the user's groups", Uzivatel, QStringLiteral("OBSUOSUZ"), false, true, TextClenu,
         {{92109, QStringLiteral("Večírek | 2 | 0 | Večírek")}}},
        {"a group's calendar: the group accepted another's invitation", QStringLiteral("92003"),
         QStringLiteral("OBSUGR"), false, false, TextStranyA, {{92109, QStringLiteral("Večírek | 2 | 1 | Večírek")}}},
        {"the opposite side of the user with the members flag", Uzivatel, QStringLiteral("OBSUOSUZ"), true, true,
         TextStranyB, {{92111, QStringLiteral("Kolega Druhý | 1 | 0 | Kolega Druhý")}}},
        {"an event lists its participants", QStringLiteral("92010"), QStringLiteral("OBPCTS"), false, false,
         TextStranyB,
         {{92101, QStringLiteral("Já Uživatel | 4 | 0 | Já Uživatel")},
          {92102, QStringLiteral("Kolega Druhý | 1 | 0 | Kolega Druhý")}}},
        {"a contact is always side B, never members", QStringLiteral("92004"), QStringLiteral("OBSUOR"), false, true,
         TextStranyB, {{92110, QStringLiteral("Návštěva u zákazníka | 0 | 0 | Návštěva u zákazníka")}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        TKWQueryUdalosti query;
        Priprav(query);
        query.NastavMastera(Objekt(p.id, p.trida), p.protistrana, p.clenove);
        EXPECT_EQ(query.CommandText(), p.text);
        EXPECT_EQ(query.ParamByName(QStringLiteral("IdMaster"))->AsLargeInt(), p.id.toLongLong());
        query.Open();
        EXPECT_EQ(Radky(query), p.radky);
        // The raw note never reaches the client, only the server's reading of it.
        EXPECT_EQ(query.FindField(QStringLiteral("POZNAMKA_VAZBY")), nullptr);
        EXPECT_NE(query.FindField(QStringLiteral("POZNAMKA_KAL_VAZBY")), nullptr);
    }
}

TEST_F(KWQueryKalendar, ObjectWithoutIdLeavesNoText)
{
    TKWQueryUdalosti query;
    Priprav(query);
    query.NastavMastera(Objekt(Uzivatel, QStringLiteral("OBSUOSUZ")), false, false);
    query.Open();
    query.NastavMastera(Objekt(QString(), QStringLiteral("OBSUOSUZ")), false, false);
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(query.CommandText(), QString());
    EXPECT_EQ(query.Master()->GetId(), QString());
}

TEST_F(KWQueryKalendar, AccessorsReadTheRowAndAreNeutralAfterClose)
{
    TKWQueryUdalosti query;
    Priprav(query);
    query.NastavMastera(Objekt(Uzivatel, QStringLiteral("OBSUOSUZ")), false, false);
    query.Open();
    ASSERT_TRUE(query.Locate(QStringLiteral("ID_VAZBY"), 92103, {}));
    const QDateTime zacatek(QDate(2026, 12, 22), QTime(8, 0));
    const QDateTime konec(QDate(2026, 12, 22), QTime(12, 0));

    struct Pristup {
        const char* jmeno;
        std::function<QVariant()> hodnota;
        QVariant naRadku;
        QVariant neutralni;
    };
    const Pristup pristupy[] = {
        {"JeAktualni", [&] { return QVariant(query.JeAktualni()); }, true, false},
        {"DejZacatek", [&] { return QVariant(query.DejZacatek()); }, zacatek, QDateTime()},
        {"DejLimitKonce", [&] { return QVariant(query.DejLimitKonce()); }, konec, QDateTime()},
        {"DejPlatnost", [&] { return QVariant(query.DejPlatnost()); }, QDateTime(QDate(2032, 12, 31), QTime(0, 0)),
         QDateTime()},
        {"DejZacatekZobrazeni", [&] { return QVariant(query.DejZacatekZobrazeni()); }, zacatek.addSecs(-15 * 60),
         QDateTime()},
        {"DejKonecZobrazeni", [&] { return QVariant(query.DejKonecZobrazeni()); }, konec, QDateTime()},
        {"DejIdA", [&] { return QVariant(query.DejIdA()); }, qint64(92001), qint64(0)},
        {"DejIdB", [&] { return QVariant(query.DejIdB()); }, qint64(92011), qint64(0)},
        {"DejIdBText", [&] { return QVariant(query.DejIdBText()); }, QStringLiteral("92011"), QString()},
        {"DejIdOtce", [&] { return QVariant(query.DejIdOtce()); }, QStringLiteral("92104"), QString()},
        {"DejIdVazby", [&] { return QVariant(query.DejIdVazby()); }, qint64(92103), qint64(0)},
        {"DejIdVcasy", [&] { return QVariant(query.DejIdVcasy()); }, qint64(92203), qint64(0)},
        {"DejIdVlastnika", [&] { return QVariant(query.DejIdVlastnika()); }, qint64(92002), qint64(0)},
        {"DejTriduA", [&] { return QVariant(query.DejTriduA()); }, QStringLiteral("OBSUOSUZ"), QString()},
        {"DejTriduB", [&] { return QVariant(query.DejTriduB()); }, QStringLiteral("OBPCTS"), QString()},
        {"JePrimarni", [&] { return QVariant(query.JePrimarni()); }, true, false},
        {"DejText", [&] { return QVariant(query.DejText()); }, QStringLiteral("Školení"), QString()},
        {"DejDruhUcasti", [&] { return QVariant(query.DejDruhUcasti()); }, 3, 0},
        {"DejStavPozvani", [&] { return QVariant(query.DejStavPozvani()); }, 3, 0},
    };
    for (const Pristup& p : pristupy)
        EXPECT_EQ(p.hodnota(), p.naRadku) << p.jmeno;
    query.Close();
    for (const Pristup& p : pristupy)
        EXPECT_EQ(p.hodnota(), p.neutralni) << p.jmeno << " after close";
    // Reopened, the references are taken again.
    query.Open();
    EXPECT_NE(query.DejIdVazby(), 0);
}

TEST_F(KWQueryKalendar, TextWithoutARequiredFieldDoesNotOpen)
{
    TKWQueryUdalosti query;
    Priprav(query);
    query.SetCommandText(QStringLiteral("SELECT ID_VAZBY, ID_A_VAZBY FROM TVAZBY WHERE ID_VAZBY = 92101"));
    EXPECT_ANY_THROW(query.Open());
    EXPECT_EQ(query.DejIdVazby(), 0);
}

// The task list keeps its row's object; the server gives each task its
// state, and the open ones are those whose actual end is null or later than
// the day before.
TEST_F(KWQueryKalendar, TaskListFollowsItsRowWithTheObjectAndState)
{
    TKWQuerySeznamUkolu query;
    Priprav(query);
    query.SetCommandText(QStringLiteral(
        "SELECT USER ID_OBJCT, NAZEV_OBJCT, ID_VAZBY, Dej_Stav_Vazby_Ukolove(ID_VAZBY) as STAV_VAUKO\r\n"
        "from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, TVAUKO, TOBJCT\r\n"
        "WHERE ID_ROLES_VAZBY = 172 and ID_VAUKO = ID_VAZBY and ID_OBJCT = ID_B_VAZBY and ID_A_VAZBY = :ParMaster and\r\n"
        "  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY = NULL, DT_ACTUAL_END_VAZBY > :ParDatumSplneni)\r\n"
        "order by DT_LIMIT_END_VAZBY"));
    query.ParamByName(QStringLiteral("ParMaster"))->SetAsLargeInt(92001);
    query.ParamByName(QStringLiteral("ParDatumSplneni"))->SetAsDateTime(QDateTime(QDate(2026, 12, 11), QTime(0, 0)));
    query.Open();
    QStringList radky;
    for (query.First(); !query.Eof(); query.Next()) {
        const TKDatObjekt* objekt = query.Objekt();
        EXPECT_TRUE(objekt->Nacten());
        EXPECT_EQ(objekt->GetId(), query.FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
        radky << objekt->Nazev() + QLatin1Char(' ') + query.FieldByName(QStringLiteral("STAV_VAUKO"))->AsString();
    }
    EXPECT_EQ(radky, (QStringList{QStringLiteral("Školení P"), QStringLiteral("Bez termínu O"),
                                  QStringLiteral("Večírek P"), QStringLiteral("Návštěva u zákazníka N"),
                                  QStringLiteral("Faktura za služby A"), QStringLiteral("Faktura hotově P")}));

    // Rows passed with the controls disabled (a grid reading its page) load
    // no object; asked for, it is the current row's.
    query.DisableControls();
    query.Last();
    EXPECT_EQ(query.Objekt()->Nazev(), QStringLiteral("Faktura hotově"));
    query.First();
    query.EnableControls();
    EXPECT_EQ(query.Objekt()->Nazev(), QStringLiteral("Školení"));

    // A closed list has no current object.
    query.Close();
    EXPECT_FALSE(query.Objekt()->Nacten());

    // Fulfilled before the day: listed once the day goes back.
    query.ParamByName(QStringLiteral("ParDatumSplneni"))->SetAsDateTime(QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
    query.Open();
    EXPECT_EQ(query.Objekt()->Nazev(), QStringLiteral("Porada"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("STAV_VAUKO"))->AsString(), QStringLiteral("S"));

    query.Close();
    query.ParamByName(QStringLiteral("ParMaster"))->SetAsLargeInt(92002);
    query.Open();
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_FALSE(query.Objekt()->Nacten());
    EXPECT_EQ(query.Objekt()->GetId(), QString());
}

// The task list frame's statement: its exact text for a user without
// future tasks and a lower priority bound, and on the server which tasks
// each filter lets through.
TEST_F(KWQueryKalendar, TaskListFrameStatementByFilter)
{
    TFiltrSeznamuUkolu uzivatele;
    uzivatele.PrioritaOd = QStringLiteral("3");
    EXPECT_EQ(SelectSeznamuUkolu(uzivatele),
              QStringLiteral(
                  "SELECT USER\r\n  TYP_OBJCT as IMG_IND_OBJCT,\r\n  ID_AUTOR_VAZBY,\r\n"
                  "  CAST(Dej_Nazev_Objct(ID_A_VAZBY) as Char(255)) as JMENO_RESITELE,\r\n"
                  "  ID_OBJCT, TRIDA_OBJCT, CISLO_OBJCT,\r\n"
                  "  CAST(CASE WHEN (TRIDA_OBJCT .= \"OBPCTS\" or NAZEV_VAUKO=\"\") THEN NAZEV_OBJCT ELSE "
                  "NAZEV_VAUKO+\" => \"+NAZEV_OBJCT END as Char(255)) as NAZEV_OBJCT,\r\n"
                  "  Dej_Poznamku_Vazby(ID_VAZBY) as POZNAMKA_VAZBY,\r\n  ID_VAZBY_STG_OBJCT, ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY,\r\n"
                  "  PRIORITA_VAUKO, NAZEV_VAUKO,\r\n"
                  "  CASE WHEN DT_ACTUAL_END_VAZBY<>null THEN (CAST(DT_LIMIT_END_VAZBY as Date) - "
                  "CAST(DT_ACTUAL_END_VAZBY as Date)) ELSE (CAST(DT_LIMIT_END_VAZBY as Date) - Current_Date) END as "
                  "POC_DNI_DO_TERM_VAUKO,\r\n"
                  "  Dej_Stav_Vazby_Ukolove(ID_VAZBY) as STAV_VAUKO,\r\n"
                  "  CAST(DT_ACTUAL_START_VAZBY as Date) as DT_ACTUAL_START_VAZBY,\r\n"
                  "  CAST(DT_ACTUAL_END_VAZBY as Date) as DT_ACTUAL_END_VAZBY,\r\n"
                  "  CAST(DT_LIMIT_END_VAZBY as Date) as DT_LIMIT_END_VAZBY,\r\n"
                  "  CAST(DT_CREATE_VAZBY as Date) as DT_CREATE_VAZBY,\r\n"
                  "  VIEW_STEND_VAZBY,\r\n"
                  "  (DT_ACTUAL_END_VAZBY IS NOT NULL AND DT_ACTUAL_END_VAZBY < 1.1.2033) as JeActualEnd,\r\n"
                  "  (TRIDA_OBJCT = \"OBPCTS\" or ID_ROLES_VAZBY = 172) as UkolovaVazba\r\n"
                  "from\r\n  TVAZBY index IDX_ROLE_IDA_IDB_VAZBY, \r\n  TVAUKO, TOBJCT\r\n"
                  "WHERE\r\n  ID_ROLES_VAZBY = 172 and\r\n  ID_VAUKO = ID_VAZBY and\r\n  ID_OBJCT = ID_B_VAZBY and\r\n"
                  "  ID_A_VAZBY = :IdObjektu\r\n and\r\n"
                  "  Dej_Vysledek_OR(DT_ACTUAL_START_VAZBY IS NULL, DT_ACTUAL_START_VAZBY <= :ParDatumProvozni) and\r\n"
                  "  Dej_Vysledek_OR(DT_ACTUAL_END_VAZBY IS NULL, DT_ACTUAL_END_VAZBY >= :ParDatumSplneni)\r\n"
                  " and\r\n  PRIORITA_VAUKO >= :PrioritaOd\r\nORDER BY DT_LIMIT_END_VAZBY"));
    TFiltrSeznamuUkolu objektu;
    objektu.UkolyObjektu = true;
    const QString textObjektu = SelectSeznamuUkolu(objektu);
    EXPECT_TRUE(textObjektu.contains(QStringLiteral("IDX_ROLE_IDB_IDA_VAZBY")));
    EXPECT_TRUE(textObjektu.contains(QStringLiteral("  ID_B_VAZBY = :IdObjektu")));
    EXPECT_FALSE(textObjektu.contains(QStringLiteral("PRIORITA_VAUKO >=")));
    EXPECT_FALSE(textObjektu.contains(QStringLiteral("PRIORITA_VAUKO <=")));

    struct TPripad {
        bool Budouci;
        const char* Od;
        const char* Do;
        QDate Den;
        int Pocet;
    };
    // Every task of the user has priority "3" and began on 1.12.2026; the
    // one fulfilled on 10.12. is gone from the 11th on.
    const TPripad pripady[] = {
        {true, "1", "5", QDate(2026, 12, 11), 6},  {true, "1", "5", QDate(2026, 12, 10), 7},
        {false, "1", "5", QDate(2026, 11, 30), 0}, {true, "1", "5", QDate(2026, 11, 30), 7},
        {true, "4", "5", QDate(2026, 12, 11), 0},  {true, "3", "3", QDate(2026, 12, 11), 6},
        {true, "1", "2", QDate(2026, 12, 11), 0},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 %2-%3 %4").arg(p.Budouci).arg(QLatin1String(p.Od), QLatin1String(p.Do),
                                                       p.Den.toString(Qt::ISODate)).toStdString());
        TFiltrSeznamuUkolu filtr;
        filtr.VcetneBudoucich = p.Budouci;
        filtr.PrioritaOd = QLatin1String(p.Od);
        filtr.PrioritaDo = QLatin1String(p.Do);
        TKWQuerySeznamUkolu query;
        Priprav(query);
        query.SetCommandText(SelectSeznamuUkolu(filtr));
        query.ParamByName(QStringLiteral("IdObjektu"))->SetAsLargeInt(92001);
        const QDateTime den(p.Den, QTime(0, 0));
        query.ParamByName(QStringLiteral("ParDatumSplneni"))->SetAsDateTime(den);
        if (TParam* provozni = query.Params()->FindParam(QStringLiteral("ParDatumProvozni")))
            provozni->SetAsDateTime(den);
        if (TParam* od = query.Params()->FindParam(QStringLiteral("PrioritaOd")))
            od->SetAsString(QLatin1String(p.Od));
        if (TParam* doMeze = query.Params()->FindParam(QStringLiteral("PrioritaDo")))
            doMeze->SetAsString(QLatin1String(p.Do));
        query.Open();
        EXPECT_EQ(query.RecordCount(), p.Pocet);
    }
}

TEST_F(KWQueryKalendar, ServerHelpersForTasks)
{
    struct Pripad {
        const char* vyraz;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"Dej_Vysledek_OR(NULL, NULL)", "f"},
        {"Dej_Vysledek_OR(true, NULL)", "t"},
        {"Dej_Vysledek_OR(NULL, true)", "t"},
        {"Dej_Vysledek_OR(false, false)", "f"},
        // Not a task relation, and no relation at all.
        {"Dej_Stav_Vazby_Ukolove(92101)", "E"},
        {"Dej_Stav_Vazby_Ukolove(1)", "E"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(test::SqlValue(Admin, (QByteArray("SELECT ") + p.vyraz).constData()), QLatin1String(p.vysledek))
            << p.vyraz;
}

} // namespace
