#include "nonvisual/datasets/KHistorieHodnot.h"
#include "common/Utf8.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/data/TField.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KHistorieHodnotTest : public DatObjektFixture {
protected:
    // The column of every row of the prepared list.
    static QStringList Sloupec(TKWQuery& query, const QString& sloupec)
    {
        QStringList hodnoty;
        query.Open();
        for (query.First(); !query.Eof(); query.Next())
            hodnoty << query.FieldByName(sloupec)->AsString();
        query.Close();
        return hodnoty;
    }
};

TEST_F(KHistorieHodnotTest, AFieldsChangesAreListedAndCountedInTheirOrder)
{
    session->ZalogujHodnotu(S("91006"), S("NAZEV_OBJCT"), S("Šroub M6"), S("Šroub M8"), S("Test"));
    session->ZalogujHodnotu(S("91006"), S("NAZEV_OBJCT"), S("Šroub M8"), S("Šroub M10"), S("Test"));
    session->ZalogujHodnotu(S("91006"), S("CISLO_OBJCT"), QString(), S("X-1"), S("Test"));
    EXPECT_EQ(PocetZmenFieldu(*session, S("91006"), S("NAZEV_OBJCT")), 2);
    EXPECT_EQ(PocetZmenFieldu(*session, S("91006"), S("NIC_TAKOVEHO")), 0);

    TKWQuery query;
    query.SetConnection(session.get());
    PripravHistoriiFieldu(query, S("91006"), S("NAZEV_OBJCT"));
    EXPECT_EQ(Sloupec(query, S("NEW_VALUE_OBJEM")), (QStringList{S("Šroub M8"), S("Šroub M10")}));
    // Prepared again for another field, the same list follows it.
    PripravHistoriiFieldu(query, S("91006"), S("CISLO_OBJCT"));
    EXPECT_EQ(Sloupec(query, S("FIELD_NAME_OBJEM")), QStringList{S("CISLO_OBJCT")});
}

TEST_F(KHistorieHodnotTest, APropertysEventsAreListedWithTheirUser)
{
    test::PgPrikazy(Admin, S("INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, ROUTINE_OBJES, "
                      "VALUE_OBJES, ID_UZIVA_OBJES, DAT_OBJES) VALUES "
                      "(DEJ_CIS_ID(), 91005, 'V', 'PVL', 'PAN_SCHVAL_PREDM', 'A', 91004, now()), "
                      "(DEJ_CIS_ID(), 91005, 'V', 'PVL', 'PAN_JINA_VLAST', 'B', 91004, now()), "
                      "(DEJ_CIS_ID(), 91005, 'E', 'PVL', 'PAN_SCHVAL_PREDM', 'C', 91004, now())"));
    TKWQuery query;
    query.SetConnection(session.get());
    PripravHistoriiVlastnosti(query, S("91005"), S("PAN_SCHVAL_PREDM"));
    EXPECT_EQ(Sloupec(query, S("VALUE_OBJES")), QStringList{S("A")});
    PripravHistoriiVlastnosti(query, S("91005"), S("PAN_SCHVAL_PREDM"));
    EXPECT_EQ(Sloupec(query, S("NAZEV_OBJCT")), QStringList{S("Jan Novák")});

    test::PgPrikazy(Admin, S("DELETE FROM TTRCIN WHERE KOD_CINNOSTI_TRCIN = 'SCHVAL_PREDM'; "
                      "INSERT INTO TTRCIN (KOD_TRIDY_TRCIN, KOD_CINNOSTI_TRCIN, NAZEV_TRCIN, PROC_VLASTNOST_TRCIN) VALUES "
                      "('OB', 'SCHVAL_PREDM', 'Obecně', true), ('OBPR', 'SCHVAL_PREDM', 'Předmět', true), "
                      "('OBSU', 'SCHVAL_PREDM', 'Subjekt', true)"));
    EXPECT_EQ(NazevVlastnosti(*session, S("SCHVAL_PREDM"), S("OBPRMJ")), S("Předmět"));
    EXPECT_EQ(NazevVlastnosti(*session, S("SCHVAL_PREDM"), S("OBDO")), S("Obecně"));
    EXPECT_EQ(NazevVlastnosti(*session, S("NEZNAMA_VLAST"), S("OBPRMJ")), QString());
}

TEST_F(KHistorieHodnotTest, TheReferencesAreNamed)
{
    EXPECT_EQ(OdkazNaObjekt(*session, S("91001"), true), S("ORG-1"));
    EXPECT_EQ(OdkazNaObjekt(*session, S("91001"), false), S("Modrá Hvězda s.r.o."));
    // A stored value that is no ID, or an object that is gone, names nothing.
    for (const char* id : {"999999999", "abc", ""})
        EXPECT_EQ(OdkazNaObjekt(*session, QString::fromLatin1(id), false), std::nullopt) << id;
}

TEST_F(KHistorieHodnotTest, ATextThatIsNoIdIsRefused)
{
    TKWQuery query;
    query.SetConnection(session.get());
    EXPECT_THROW(PripravHistoriiFieldu(query, S("12a"), S("NAZEV_OBJCT")), ELumraValidValue);
    EXPECT_THROW(PripravHistoriiVlastnosti(query, QString(), S("PAN_X")), ELumraValidValue);
    EXPECT_THROW(PocetZmenFieldu(*session, S("1;2"), S("NAZEV_OBJCT")), ELumraValidValue);
    EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
}

} // namespace
