/*
 * Checks the operations on objects and on the relations between them, both by their effect in the
 * tables and by the statements they send. Objects are made and results read by direct queries,
 * while the operations run over the session, whose statements gather in odeslano. An ID comes in
 * as text and is checked before sending; other values are bound. The relation types for a pair of
 * classes can come from the session's dictionary or from the server, and both ways must agree.
 */
#include "nonvisual/model/KObjektoveOperace.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using test::S;

// The helpers' own queries do not appear in odeslano, so a test can create objects and look at
// rows and still compare the exact list of what the operations sent.
class KObjektoveOperaceTest : public DatObjektFixture {
protected:
    // A new object of the class; its ID.
    static QString NovyObjekt(const char* trida)
    {
        // The server hands out the ID, so tests need not agree on free numbers.
        return Hodnota(S("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (DEJ_CIS_ID(), '%1', "
                         "'Operace') RETURNING ID_OBJCT")
                           .arg(QString::fromLatin1(trida)));
    }
    // The condition is pasted in as SQL, and the count comes back as text, hence the comparisons
    // with "0".
    static QString Pocet(const QString& tabulka, const QString& podminka)
    {
        return Hodnota(S("SELECT count(*) FROM %1 WHERE %2").arg(tabulka, podminka));
    }
};

TEST_F(KObjektoveOperaceTest, ATextThatIsNoIdIsRefusedBeforeAnythingIsSent)
{
    // Each entry puts the tested text in one ID argument and gives valid values to the others, so
    // the refusal can only be due to that argument. For PropojObjekty it is the second object, for
    // PresunVazbu the new target.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> operace{
        {"VlozObjektDoKose", [&](const QString& id) { VlozObjektDoKose(*session, id); }},
        {"SmazObjekt", [&](const QString& id) { SmazObjekt(*session, id); }},
        {"UkonciVazbu", [&](const QString& id) { UkonciVazbu(*session, id, false); }},
        {"UkonciDrzeniEmailu", [&](const QString& id) { UkonciDrzeniEmailu(*session, id); }},
        {"PocetDrziteluEmailu", [&](const QString& id) { PocetDrziteluEmailu(*session, id); }},
        {"PropojObjekty", [&](const QString& id) { PropojObjekty(*session, S("91004"), id, S("141")); }},
        {"PresunVazbu", [&](const QString& id) { PresunVazbu(*session, S("1"), S("91004"), id); }},
        {"TypVazby", [&](const QString& id) { TypVazby(*session, id); }},
        {"JeVazbaSystemova", [&](const QString& id) { JeVazbaSystemova(*session, id); }},
    };
    // The last text has digits only but is too large for a 64-bit integer (at most
    // 9223372036854775807), so a check for digits alone would let it through.
    for (const auto& [jmeno, proved] : operace)
        for (const char* id : {"", "12a", "1 OR 1=1", "-5", "99999999999999999999"}) {
            SCOPED_TRACE(std::string(jmeno) + " '" + id + "'");
            try {
                proved(QString::fromLatin1(id));
                // Reached only if the operation returned normally. It records the failure and lets
                // the loop go on to the other texts.
                ADD_FAILURE() << "no exception";
            } catch (const ELumraValidValue& e) {
                EXPECT_EQ(e.Message(), S("Hodnota \"%1\" není platné ID objektu.").arg(QString::fromLatin1(id)));
            }
            EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
        }
}

TEST_F(KObjektoveOperaceTest, ARelationIsLinkedMovedAndEnded)
{
    const QString osoba = NovyObjekt("OBSUOS");
    const QString firma = NovyObjekt("OBSUOR");
    const QString jina = NovyObjekt("OBSUOR");
    PropojObjekty(*session, osoba, firma, S("141"));
    // The relation's ID is looked up by its two ends and its type. The person is end A and the
    // company end B, in the order in which they were passed.
    const QString vazba = Hodnota(S("SELECT max(ID_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = %1 AND ID_B_VAZBY = %2 "
                                    "AND ID_ROLES_VAZBY = 141")
                                      .arg(osoba, firma));
    ASSERT_FALSE(vazba.isEmpty());
    EXPECT_EQ(TypVazby(*session, vazba), 141);
    EXPECT_FALSE(JeVazbaSystemova(*session, vazba));
    // A relation that does not exist gives -1, not an exception.
    EXPECT_EQ(TypVazby(*session, S("1")), -1);

    // The third argument is the end that stays, the last the new other end: afterwards A is still
    // the person and B is the second company.
    PresunVazbu(*session, vazba, osoba, jina);
    EXPECT_EQ(Hodnota(S("SELECT ID_A_VAZBY || ' ' || ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = ") + vazba),
              osoba + u' ' + jina);

    UkonciVazbu(*session, vazba, false);
    EXPECT_EQ(Pocet(S("TVAZBY"), S("ID_VAZBY = ") + vazba), S("0"));
    // The list is exact, in order of the calls. The query for the type stands there twice, once
    // for the relation and once for ID 1; the texts are equal because the ID is a bound value.
    EXPECT_EQ(odeslano, (QStringList{S("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)"),
                                     S("SET :Result = (SELECT ID_ROLES_VAZBY from TVAZBY index IDX_ID_VAZBY where "
                                       "ID_VAZBY = :<IdVazby)"),
                                     S("SET :Result = (SELECT USER SYSTEM_ROLES from TVAZBY index IDX_ID_VAZBY, TROLES "
                                       "where ID_VAZBY = :<IdVazby and ID_ROLES_VAZBY = ID_ROLES )"),
                                     S("SET :Result = (SELECT ID_ROLES_VAZBY from TVAZBY index IDX_ID_VAZBY where "
                                       "ID_VAZBY = :<IdVazby)"),
                                     S("CALL Move_Vazba(:<IdVazby, :<IdObjektu, :<IdCile)"),
                                     S("CALL Delete_Vazba(:<IdVazby, :<VcetneSys)")}));
}

TEST_F(KObjektoveOperaceTest, AnObjectIsDeleted)
{
    const QString objekt = NovyObjekt("OBSUOR");
    SmazObjekt(*session, objekt);
    // The row itself must be gone from TOBJCT; a mark on it would not be enough.
    EXPECT_EQ(Pocet(S("TOBJCT"), S("ID_OBJCT = ") + objekt), S("0"));
    EXPECT_EQ(odeslano, QStringList{S("CALL Delete_Objct(:<IdObjektu)")});
}

TEST_F(KObjektoveOperaceTest, AnObjectsNumberNameAndProductCode)
{
    // An empty text stands for three cases alike: the object has no such value, there is no such
    // object, or the kind has no query. A caller can't tell them apart by the result.
    const struct {
        TTypOdkazNaObj Typ;
        const char* Id;
        const char* Udaj;
    } pripady[] = {
        {tooCislo, "91001", "ORG-1"},     {tooNazev, "91001", "Modrá Hvězda s.r.o."},
        {tooKodProdu, "91006", "SR-M6"},  {tooCislo, "91004", ""}, // no number
        {tooNazev, "999999999", ""},       {tooICO, "91001", ""},   // a kind that reads nothing
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UdajObjektu(*session, p.Typ, QString::fromLatin1(p.Id)), S(p.Udaj)) << p.Id << " " << p.Typ;
    // For such a kind the command itself is empty, which is why UdajObjektu has nothing to read.
    EXPECT_TRUE(PrikazUdajeObjektu(tooICO).isEmpty());
    EXPECT_EQ(IdObjektuPodleCisla(*session, S("ORG-2")), 91002);
    // The quotes are part of the number looked for, and no object has that number, so the result
    // is 0, the value for "not found".
    EXPECT_EQ(IdObjektuPodleCisla(*session, S("ORG-2' OR ''='")), 0);
    EXPECT_FALSE(JeSablonaObjektu(*session, S("91001")));
    const std::optional<TZahlaviObjektu> zahlavi = ZahlaviObjektu(*session, S("91001"));
    ASSERT_TRUE(zahlavi);
    EXPECT_EQ(zahlavi->Nazev + u'|' + zahlavi->Trida + u'|' + zahlavi->Cislo, S("Modrá Hvězda s.r.o.|OBSUOR|ORG-1"));
    EXPECT_FALSE(ZahlaviObjektu(*session, S("999999999")));
    EXPECT_THROW(UdajObjektu(*session, tooNazev, S("x")), ELumraValidValue);
    EXPECT_THROW(JeSablonaObjektu(*session, QString()), ELumraValidValue);
    // 1e3 could be read as the number 1000, but as an ID it is refused.
    EXPECT_THROW(ZahlaviObjektu(*session, S("1e3")), ELumraValidValue);
}

// A code table's text by its key; the names are quoted, the key bound.
TEST_F(KObjektoveOperaceTest, ATextIsReadByItsKey)
{
    EXPECT_EQ(PrikazTextuPodleKlice(S("TROLES"), S("NAZEV_ROLES"), S("ID_ROLES")),
              S("SET :Result = (SELECT `NAZEV_ROLES` FROM `TROLES` WHERE `ID_ROLES` = :<Hodnota)"));
    // The argument must be named Hodnota, as in the built statement. The last parameter is the
    // text returned when no row has the key, as in the next check.
    EXPECT_EQ(TextPodleKlice(*session, S("TROLES"), S("NAZEV_ROLES"), S("ID_ROLES"), SQLArgInt(S("Hodnota"), 141),
                             S("-")),
              S("Zaměstnanec organizace"));
    EXPECT_EQ(TextPodleKlice(*session, S("TROLES"), S("NAZEV_ROLES"), S("KOD_ROLES"), SQLArgText(S("Hodnota"), S("X'")),
                             S("-")),
              S("-"));
    EXPECT_THROW(PrikazTextuPodleKlice(QString(), S("NAZEV_ROLES"), S("ID_ROLES")), ELumraValidValue);
}

// Either order of the classes finds the same types; a parent class's type
// counts; a code is a bound value, quote and all; the count and the one
// type come in one statement. A session with its dictionary's relation
// types answers alike without asking; one without them asks the server.
TEST_F(KObjektoveOperaceTest, TheTypesOfAPairAreCountedInEitherOrder)
{
    // The two ASSERTs make sure that both ways are really tested: without a dictionary on one side
    // and with one on the other, the comparison below would run the same path twice.
    const std::unique_ptr<TKSQLConnection> bezSlovniku = DalsiSpojeni();
    ASSERT_EQ(DejTypyVazeb(bezSlovniku.get()), nullptr);
    ASSERT_NE(DejTypyVazeb(session.get()), nullptr);
    const struct {
        const char* A;
        const char* B;
        bool Sys;
        int Pocet;
        // The type's ID as text, filled only when Pocet is 1. With two types it stays empty, so a
        // caller can't take one of them for the only choice.
        const char* Jediny;
    } pripady[] = {
        {"OBSUOS", "OBSUOR", false, 1, "141"},
        {"OBSUOR", "OBSUOS", false, 1, "141"},
        {"OBSUOS", "OBSUOR", true, 2, ""}, // with 213
        {"OBDM", "OBSLDS", false, 1, "101"},
        {"OB\"X", "OBSUOR", false, 0, ""},
        {"OB' OR ''='", "OBSUOR", false, 0, ""},
        {"OBSU", "OBSUOR", false, 0, ""}, // a parent's object fits no type of its children
        {"", "OBSUOR", false, 0, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.A) + " " + p.B);
        const QString a = QString::fromLatin1(p.A);
        const QString b = QString::fromLatin1(p.B);
        // Cleared for each pair, so that the check after the call shows whether this very call
        // asked the server.
        odeslano.clear();
        const TTypyVazebTrid typy = TypyVazebTrid(*session, a, b, p.Sys);
        EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
        EXPECT_EQ(typy.Pocet, p.Pocet);
        EXPECT_EQ(typy.Jediny, QString::fromLatin1(p.Jediny));
        const TTypyVazebTrid zeServeru = TypyVazebTrid(*bezSlovniku, a, b, p.Sys);
        EXPECT_EQ(zeServeru.Pocet, p.Pocet);
        EXPECT_EQ(zeServeru.Jediny, QString::fromLatin1(p.Jediny));
    }
    // The object's class must begin with the type's class, not the other way round: OBSUOS fits a
    // type made for OBSU, but OBSU fits none made for OBSUOS. The second half of the OR swaps the
    // two ends. min(ID_ROLES) names the one type only if the count is 1. Passing false adds the
    // condition that leaves out system types.
    EXPECT_EQ(PrikazTypuVazebTrid(false),
              S("SELECT Count(*), min(ID_ROLES) into :>Pocet, :>Jediny from TROLES where (( :<KodObjektu .= "
                "TRIDA_A_ROLES AND :<KodCile .= TRIDA_B_ROLES ) OR (:<KodCile .= TRIDA_A_ROLES AND :<KodObjektu .= "
                "TRIDA_B_ROLES )) and not SYSTEM_ROLES"));
}

} // namespace
