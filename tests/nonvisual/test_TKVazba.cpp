/*
 * Takes a relation between two objects through refused input, creation, saving, reloading and
 * deletion, then covers the list that collects relations and the advice record tied to one. The
 * first three tests have an application context but no connection, so they show which checks come
 * before the server is reached. The remaining tests use a fixture with a session, an Admin handle
 * for changing rows behind the object's back, and records of sent statements, dialogs and reported
 * exceptions. Several start from NovaVazba and then compare the object in memory with what the
 * table holds.
 */
#include "nonvisual/model/TKVazba.h"
#include "common/Utf8.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazbyList.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

TEST(TKVazbaTest, CreatingWithoutASideRaisesBeforeTheServer)
{
    TScopedAppContext context;
    struct Case {
        const char* A;
        const char* B;
        int Typ;
    };
    // Each case lacks exactly one required value: side B in the first, side A in the second, the
    // type (0) in the third. All three must give the same code 2.
    for (const Case& c : {Case{"1", "", 141}, Case{"", "2", 141}, Case{"1", "2", 0}}) {
        TKVazba vazba;
        vazba.SetIdA(S(c.A));
        vazba.SetIdB(S(c.B));
        vazba.SetIdTypu(c.Typ);
        try {
            vazba.Vytvorit();
            // FAIL returns from the test body, so a case that raises nothing also ends the loop.
            FAIL() << "no exception";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.ExCode(), S("2"));
            EXPECT_EQ(e.Routine(), S("Vytvorit"));
            EXPECT_EQ(e.Vaznost(), kve_Stredni);
        }
    }
}

// Both sides and the type are filled in here, so the input check passes and the failure can come
// only from the absent connection. The routine is still Vytvorit, though the text names
// SpojeniProZapis.
TEST(TKVazbaTest, CreatingWithoutAnyConnectionRaises)
{
    TScopedAppContext context;
    TKVazba vazba;
    vazba.SetIdA(S("1"));
    vazba.SetIdB(S("2"));
    vazba.SetIdTypu(141);
    try {
        vazba.Vytvorit();
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), S("Vytvorit"));
        EXPECT_TRUE(e.Message().contains(S("SpojeniProZapis"))) << e.Message().toStdString();
    }
}

TEST(TKVazbaTest, SavingOrDeletingAnUnloadedRelationRaises)
{
    TScopedAppContext context;
    TKVazba vazba;
    // SetId gives the object an id without loading it, which is the state both calls must refuse.
    vazba.SetId(S("5"));
    // Both lambdas act on the same object, so the second pass also shows that a refused save
    // leaves id 5 in place.
    for (const auto& [rutina, akce] : std::vector<std::pair<QString, std::function<void()>>>{
             {S("Ulozit"), [&] { vazba.Ulozit(); }}, {S("Smazat"), [&] { vazba.Smazat(); }}}) {
        try {
            akce();
            FAIL() << "no exception";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.ExCode(), S("15"));
            EXPECT_EQ(e.Routine(), rutina);
            EXPECT_EQ(e.IdObjct(), S("5"));
            EXPECT_EQ(e.Vaznost(), kve_Velka);
        }
    }
    // Loading without a connection answers false, where saving and deleting raise.
    EXPECT_FALSE(vazba.Stabilizuj(S("5")));
}

// Supplies a freshly created relation and a direct read of its stored note, so tests can compare
// the object with the row itself.
class TKVazbaServerTest : public DatObjektFixture {
protected:
    // A new relation employee 91004 - organisation 91001 with a note.
    TKVazba NovaVazba(const QByteArray* poznamka = nullptr)
    {
        TKVazba vazba(session.get());
        vazba.SetIdA(S("91004"));
        vazba.SetIdB(S("91001"));
        vazba.SetIdTypu(141);
        vazba.SetDtActualStart(EncodeDate(2026, 3, 1));
        vazba.SetDtLimitEnd(EncodeDate(2026, 12, 31));
        vazba.Vytvorit(poznamka);
        return vazba;
    }

    // coalesce turns a NULL note into the text '<null>', which keeps it apart from an empty note.
    // The id goes into the statement unquoted, so it has to be a number.
    static QString Poznamka(const QString& id)
    {
        return Hodnota(S("SELECT coalesce(POZNAMKA_VAZBY, '<null>') FROM TVAZBY WHERE ID_VAZBY = ") + id);
    }
};

TEST_F(TKVazbaServerTest, CreatedRelationIsLoadedWithItsAuthorAsOwner)
{
    const QByteArray poznamka = QByteArray("Vedoucí skladu");
    const TKVazba vazba = NovaVazba(&poznamka);
    ASSERT_TRUE(vazba.Stabilni());
    EXPECT_FALSE(vazba.Id().isEmpty());
    EXPECT_EQ(vazba.IdA(), S("91004"));
    EXPECT_EQ(vazba.IdB(), S("91001"));
    EXPECT_EQ(vazba.IdTypu(), 141);
    EXPECT_EQ(vazba.IdOtec(), QString());
    // No owner was set before creation, so the author takes that place.
    EXPECT_EQ(vazba.IdVlastnik(), vazba.IdAutor());
    EXPECT_EQ(vazba.DtActualStart(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(vazba.DtLimitEnd(), EncodeDate(2026, 12, 31));
    // A date that was never set reads as 0.
    EXPECT_EQ(vazba.DtActualEnd(), 0.0);
    // The exact creation time cannot be known here, so a lower bound is enough to tell it from an
    // unset 0.
    EXPECT_GT(vazba.DtCreate(), 40000.0);
    EXPECT_EQ(Poznamka(vazba.Id()), S("Vedoucí skladu"));
    // JeMezi ignores the order of the sides, but both ids have to match: 91002 in place of 91001
    // is refused.
    EXPECT_TRUE(vazba.JeMezi(S("91001"), S("91004")));
    EXPECT_TRUE(vazba.JeMezi(S("91004"), S("91001")));
    EXPECT_FALSE(vazba.JeMezi(S("91004"), S("91002")));
    EXPECT_EQ(vazba.DejNazevStrany(S("91004")), S("Osoba"));
    EXPECT_EQ(vazba.DejNazevStrany(S("91001")), S("Organizace"));
    EXPECT_FALSE(odeslano.join(QLatin1Char('\n')).contains(S("ID_VLASTNIK_VAZBY")));

    // The owner the user already is costs no statement.
    TKVazba vlastni(session.get());
    vlastni.SetIdA(S("91016"));
    vlastni.SetIdB(S("91001"));
    vlastni.SetIdTypu(141);
    vlastni.SetIdVlastnik(S("91016"));
    vlastni.Vytvorit();
    EXPECT_TRUE(vlastni.Stabilni());
    // The log is not emptied between the two creations, so this check covers both of them.
    EXPECT_FALSE(odeslano.join(QLatin1Char('\n')).contains(S("ID_VLASTNIK_VAZBY")));
}

TEST_F(TKVazbaServerTest, AnotherOwnerIsHandedTheRelation)
{
    TKVazba vazba(session.get());
    vazba.SetIdA(S("91016"));
    vazba.SetIdB(S("91002"));
    vazba.SetIdTypu(141);
    vazba.SetIdVlastnik(S("91004"));
    vazba.Vytvorit();
    EXPECT_EQ(vazba.IdVlastnik(), S("91004"));
    // contains on the string list compares whole entries, so the handover must be a separate
    // statement with exactly this text, its values passed as parameters.
    EXPECT_TRUE(odeslano.contains(S("UPDATE TVAZBY SET ID_VLASTNIK_VAZBY = :<IdVlastnik where ID_VAZBY = :<IdVazby")));
    EXPECT_FALSE(vazba.JeVlastnik());
    // JeVlastnik follows the current user: switching the user turns the answer round while the
    // relation itself is untouched.
    lumra->SetIdUzivatele(S("91004"));
    EXPECT_TRUE(vazba.JeVlastnik());
}

TEST_F(TKVazbaServerTest, RefusedCreationPassesTheServersErrorWithContext)
{
    TKVazba vazba(session.get());
    // The sides are swapped against NovaVazba: the organisation is A and the employee B. Type 141
    // accepts the pair only the other way round, and it is the server that says so.
    vazba.SetIdA(S("91001"));
    vazba.SetIdB(S("91004"));
    vazba.SetIdTypu(141);
    try {
        vazba.Vytvorit();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_TRUE(DejTextVyjimky(e).contains(S("nemůže spojit"))) << DejTextVyjimky(e).toStdString();
    }
    // A failed creation must not leave the object looking loaded.
    EXPECT_FALSE(vazba.Stabilni());
}

TEST_F(TKVazbaServerTest, SavedDatesAndNoteAreSeenByAnotherSession)
{
    TKVazba vazba = NovaVazba();
    vazba.SetDtActualStart(EncodeDate(2026, 4, 2) + EncodeTime(8, 30, 0, 0));
    // Zero removes the limit that NovaVazba had set; the second session reads it back as 0.
    vazba.SetDtLimitEnd(0);
    vazba.SetDtActualEnd(EncodeDate(2026, 5, 6));
    const QByteArray poznamka("Zástup za dovolenou");
    vazba.Ulozit(&poznamka);
    // The edited values are inputs of the statement.
    EXPECT_EQ(session->StmPomocny()->Statement(),
              S("UPDATE TVAZBY\r\n   SET DT_ACTUAL_START_VAZBY = :<DtActualStart, \r\n"
                "       DT_LIMIT_END_VAZBY        = :<DtLimitEnd, \r\n"
                "       DT_ACTUAL_END_VAZBY       = :<DtActualEnd, POZNAMKA_VAZBY       = :<Poznamka\r\n"
                " where ID_VAZBY = :<IdVazby"));

    // Another connection sees only committed rows, so finding the values there shows that Ulozit
    // leaves nothing pending in its own transaction.
    std::unique_ptr<TKSQLConnection> druhe = DalsiSpojeni();
    TKVazba prectena(druhe.get());
    ASSERT_TRUE(prectena.Stabilizuj(vazba.Id()));
    EXPECT_EQ(prectena.DtActualStart(), EncodeDate(2026, 4, 2) + EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(prectena.DtLimitEnd(), 0.0);
    EXPECT_EQ(prectena.DtActualEnd(), EncodeDate(2026, 5, 6));
    EXPECT_EQ(Poznamka(vazba.Id()), S("Zástup za dovolenou"));

    // Without a note the stored one stays.
    vazba.SetDtActualEnd(EncodeDate(2026, 6, 7));
    vazba.Ulozit();
    EXPECT_FALSE(session->StmPomocny()->Statement().contains(S("POZNAMKA_VAZBY")));
    // prectena already holds this id, so true is needed to make it read the row again and pick up
    // the new end date.
    ASSERT_TRUE(prectena.Stabilizuj(vazba.Id(), true));
    EXPECT_EQ(prectena.DtActualEnd(), EncodeDate(2026, 6, 7));
    EXPECT_EQ(Poznamka(vazba.Id()), S("Zástup za dovolenou"));
}

TEST_F(TKVazbaServerTest, LoadingAgainOnlyWhenAsked)
{
    TKVazba vazba = NovaVazba();
    const QString id = vazba.Id();
    ASSERT_FALSE(test::Sql(Admin, QStringLiteral("DELETE FROM TVAZBY WHERE ID_VAZBY = %1").arg(id).toUtf8().constData()));
    // The id is the one already loaded, so the answer is true without a read, even though the row
    // is gone.
    EXPECT_TRUE(vazba.Stabilizuj(id));
    EXPECT_TRUE(okno.Vyjimky.isEmpty());
    // Read again, the missing row is reported and the relation emptied.
    EXPECT_FALSE(vazba.Stabilizuj(id, true));
    // The report may land in either list; the sum requires exactly one in total.
    EXPECT_EQ(okno.Vyjimky.size() + okno.Interni.size(), 1);
    EXPECT_FALSE(vazba.Stabilni());
    EXPECT_EQ(vazba.IdA(), QString());
    // An id that is not a number gives false and no exception.
    EXPECT_FALSE(vazba.Stabilizuj(S("nic")));
}

TEST_F(TKVazbaServerTest, DeletingKeepsSystemRelationsForTheSystem)
{
    TKVazba vazba = NovaVazba();
    vazba.Smazat();
    // The object keeps its id after the deletion, and the query is built from it.
    EXPECT_EQ(Hodnota(S("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = ") + vazba.Id()), S("0"));
    // Deleting does not empty the object, so Stabilni says nothing about whether the row still
    // exists.
    EXPECT_TRUE(vazba.Stabilni());

    // The row is inserted directly with type 140, one of the types JeStabilniTypVazby answers
    // false for.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, "
                                  "TRIDA_A_VAZBY, TRIDA_B_VAZBY) VALUES (91801, 140, 91016, 91002, 'OBSUOS', 'OBSUOR')"));
    TKVazba systemova(session.get());
    ASSERT_TRUE(systemova.Stabilizuj(S("91801")));
    EXPECT_FALSE(systemova.JeStabilniTypVazby());
    try {
        systemova.Smazat();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_TRUE(DejTextVyjimky(e).contains(S("Systémovou vazbu 91801 nelze smazat")))
            << DejTextVyjimky(e).toStdString();
    }
    // Passing true lifts the refusal seen just above, and the row really goes.
    systemova.Smazat(true);
    EXPECT_EQ(Hodnota(S("SELECT count(*) FROM TVAZBY WHERE ID_VAZBY = 91801")), S("0"));
}

TEST_F(TKVazbaServerTest, TypesUsersMayRemove)
{
    struct Case {
        int Typ;
        bool Odstranitelna;
    };
    // Types 141 and 171 may be removed, 140 and 181 may not; a missing type (0) and an unknown one
    // (99999) count as not removable.
    for (const Case& c : {Case{141, true}, Case{171, true}, Case{140, false}, Case{181, false}, Case{0, false},
                          Case{99999, false}}) {
        SCOPED_TRACE(c.Typ);
        TKVazba vazba(session.get());
        vazba.SetIdTypu(c.Typ);
        // Marks the relation as loaded with no row behind it, so the type alone decides the
        // answer.
        vazba.SetStabilni(true);
        EXPECT_EQ(vazba.JeStabilniTypVazby(), c.Odstranitelna);
    }
}

TEST_F(TKVazbaServerTest, HintsNameTheViewpointSideFirst)
{
    TKVazba vazba = NovaVazba();
    TKDatObjekt firma;
    ASSERT_TRUE(firma.Stabilizuj(S("91001")));
    // 91001 is side B, yet it comes first because it is the viewpoint. Only its object is handed
    // in; the person's name has to be found by the relation itself.
    EXPECT_EQ(vazba.DejHintOdstraneni(S("91001"), &firma, nullptr),
              S("Odstranit propojení\r\norganizace \"Modrá Hvězda s.r.o.\"\r\ns osobou \"Jan Novák\""));
    // Seen from the other side the order turns, and the nouns change their Czech case with it:
    // "osoby" and "organizací" here, "organizace" and "osobou" above.
    EXPECT_EQ(vazba.DejHintInformace(S("91004"), nullptr, nullptr),
              S("Informace o propojení\r\nosoby \"Jan Novák\"\r\ns organizací \"Modrá Hvězda s.r.o.\""));
    TKVazba prazdna;
    // With no sides to name, only the heading line remains.
    EXPECT_EQ(prazdna.DejHintOdstraneni(QString(), nullptr, nullptr), S("Odstranit propojení"));
    EXPECT_EQ(TKVazba::DejCaptionInformace(), S("Informace o propojení"));
}

TEST_F(TKVazbaServerTest, ListHoldsEachRelationOnce)
{
    TKVazba prvni = NovaVazba();
    TKVazba druha(session.get());
    druha.SetIdA(S("91016"));
    druha.SetIdB(S("91002"));
    druha.SetIdTypu(141);
    druha.Vytvorit();

    TKVazbyList seznam;
    // Pridej returns the index of the new entry, or -1 when a relation with that id is already
    // held. Passing true also shows the count in a dialog.
    EXPECT_EQ(seznam.Pridej(prvni), 0);
    EXPECT_EQ(seznam.Pridej(prvni), -1);
    EXPECT_EQ(seznam.Pridej(druha, true), 1);
    EXPECT_EQ(dialog->Informace(), QStringList{S("Počet vazeb v seznamu: 2")});
    EXPECT_EQ(seznam.Vazba(0)->IdA(), S("91004"));
    EXPECT_TRUE(seznam.Vazba(0)->Stabilni());
    EXPECT_EQ(seznam.Vazba(0)->Spojeni(), session.get());
    // A duplicate that came in past Pridej goes too.
    auto* kopie = new TKVazba(session.get());
    kopie->Assign(&prvni);
    seznam.Add(kopie);
    // The list now holds prvni, druha and a copy of prvni. Removal goes by id and takes both
    // matches, so the count falls from 3 to 1.
    seznam.OdeberVazbu(prvni.Id());
    ASSERT_EQ(seznam.Count(), 1);
    EXPECT_EQ(seznam.Vazba(0)->Id(), druha.Id());
    seznam.Vymaz();
    EXPECT_EQ(seznam.Count(), 0);
}

TEST_F(TKVazbaServerTest, AdviceOfARelationIsLoaded)
{
    const TKVazba vazba = NovaVazba();
    // The advice row carries the relation's own id in ID_VAAVI, and ID_VAZBY_VAAVI is 0, which
    // IdOdkVazby later gives as an empty string.
    ASSERT_FALSE(test::Sql(Admin, QStringLiteral("INSERT INTO TVAAVI (ID_VAAVI, ID_VAZBY_VAAVI, TYP_AVIZA_VAAVI, "
                                                 "PROC_VLAST_VAAVI, OTEVRENO_VAAVI, FEED_BACK_VAAVI) VALUES "
                                                 "(%1, 0, 'UCA', 'VYSTAVEN_DOKLA', true, 3)")
                                      .arg(vazba.Id())
                                      .toUtf8()
                                      .constData()));
    TKAppVazbaAVI avizo;
    // Setting the id is what loads the record; there is no separate call for it.
    avizo.SetIDVazby(vazba.Id());
    ASSERT_TRUE(avizo.Nacteno());
    EXPECT_EQ(avizo.IdVazby(), vazba.Id());
    EXPECT_EQ(avizo.IdOdkVazby(), QString());
    EXPECT_EQ(avizo.TypAviza(), S("UCA"));
    EXPECT_EQ(avizo.DejDruhAviza(), 5);
    EXPECT_EQ(avizo.ProcVlast(), S("VYSTAVEN_DOKLA"));
    EXPECT_TRUE(avizo.Otevreno());
    EXPECT_EQ(avizo.FeedBack(), 3);
    // NULL flags read as false.
    EXPECT_FALSE(avizo.Zpracovano());
    EXPECT_FALSE(avizo.PozadHodn());
    TKAppVazbaAVI kopie;
    kopie.Assign(&avizo);
    EXPECT_TRUE(kopie.Nacteno());
    EXPECT_EQ(kopie.DejDruhAviza(), 5);

    // The kind is the number of a known code, compared with regard to case: "UCA" gives 5 but
    // "uca" gives 0, like the unknown "ABC".
    const std::pair<const char*, int> druhy[] = {{"SPO", 1}, {"ODP", 2}, {"SHF", 3}, {"NPV", 4}, {"UCA", 5},
                                                 {"UKO", 6}, {"XXX", 7}, {"uca", 0}, {"ABC", 0}};
    for (const auto& [typ, druh] : druhy) {
        SCOPED_TRACE(typ);
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TVAAVI SET TYP_AVIZA_VAAVI = $1", {QString::fromLatin1(typ)}));
        // The id is the same as before, yet setting it reads the row again; otherwise the type
        // just written would not be seen.
        avizo.SetIDVazby(vazba.Id());
        EXPECT_EQ(avizo.DejDruhAviza(), druh);
    }

    // A relation without advice is reported and leaves nothing loaded.
    avizo.SetIDVazby(S("91999"));
    EXPECT_FALSE(avizo.Nacteno());
    EXPECT_EQ(avizo.TypAviza(), QString());
    EXPECT_EQ(okno.Vyjimky.size() + okno.Interni.size(), 1);
}

} // namespace
