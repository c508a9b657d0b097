/*
 * Runs the preference store against real TPREDE and TPREUS tables and checks the statements it
 * builds, its loading, writing, copying and behaviour on errors. The tests seed and read back rows
 * through the Admin connection, so what the store holds in memory is checked apart from what
 * reached the server. Statements that the session sends are collected by its trace hook, and tests
 * clear that list after creating a store so that only later traffic counts. Before each fixture
 * test the user is left with a single row, whose value is 0x1F.
 */
#include "nonvisual/model/TKMemIniData.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// Stores over the preference tables of the master branch, for a user of
// the branch who has one value of his own.
class Preferences : public MasterSessionFixture {
protected:
    // This hides the base's static function of the same name and googletest calls only the derived
    // one, so the base has to be called explicitly. The rows inserted here are shared by all tests
    // of the suite.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        // The session's login is the user object 777, whose values the
        // server's preference function reads.
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT) VALUES (777, 'OBSUOSUZ')"));
        // The server evaluates session_user on the connection that runs the insert, so the row
        // carries that connection's login name.
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TUZIVA (ID_UZIVA, WBLOGNM_UZIVA) VALUES (777, session_user)"));
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) "
            "VALUES (777, 'IFC', 'UNIV', 'EDIT_VYB_POLE_DELAY', '0x1F')"));
    }

    // Rows written by an earlier test are still in the table, so everything but the suite's own
    // row is deleted and its value is put back to 0x1F. Definitions in TPREDE are not reset here;
    // a test that adds some removes them itself.
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPREUS WHERE KOD_VLAST_PREUS <> 'EDIT_VYB_POLE_DELAY'"));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TPREUS SET HODNOTA_PREUS = '0x1F'"));
        session->OnTraceSQL = [this](const QString& sql) { odeslano << sql; };
    }

    // Reads the value straight from the table, past the store's memory. The section is not part of
    // the condition, so a test must not use one name in two sections.
    QString Hodnota(const char* vlastnost)
    {
        return test::SqlValue(Admin,
            "SELECT HODNOTA_PREUS FROM TPREUS WHERE ID_UZIVA_PREUS = 777 AND KOD_MOD_PREUS = 'IFC' AND "
            "KOD_VLAST_PREUS = $1",
            {QString::fromLatin1(vlastnost)});
    }

    // Texts of the statements sent through the session, in sending order.
    QStringList odeslano;
};

// The user ID and the module are written into the statement text, while section, name and value
// stay named parameters that are bound for each write.
TEST(MemIniData, StatementsOfAUsersModulePreferences)
{
    const TKMemIniData::TPrikazy p = TKMemIniData::PrikazyPreferenci(QStringLiteral("777"), QStringLiteral("IFC"));
    EXPECT_EQ(p.Insert, QStringLiteral("insert into TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, "
                                       "KOD_VLAST_PREUS, HODNOTA_PREUS) values (777, \"IFC\", :PARSEKCE, "
                                       ":PARVLASTNOST, :PARHODNOTA)"));
    EXPECT_EQ(p.Update, QStringLiteral("update TPREUS set HODNOTA_PREUS = :PARHODNOTA where ID_UZIVA_PREUS=777 and "
                                       "KOD_MOD_PREUS=\"IFC\" and KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = "
                                       ":PARVLASTNOST"));
    EXPECT_EQ(p.Delete, QStringLiteral("delete from TPREUS where ID_UZIVA_PREUS=777 and KOD_MOD_PREUS=\"IFC\" and "
                                       "KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = :PARVLASTNOST"));
    // TPREDE drives the query, so only defined names that are not hidden are loaded. The first
    // subselect gives NULL where user 777 has no row, which tells an existing row from a missing
    // one. The value itself is looked up for Dej_Id_Uziv(), not for 777. With LOCK_PREDE set the
    // CASE yields NULL, so coalesce moves on to the default and then to the empty text; the cast
    // cuts longer values to 254 characters.
    EXPECT_EQ(p.Select,
        QStringLiteral("SELECT (SELECT ID_UZIVA_PREUS from TPREUS index IDX_UZIV_MODSKVL_PREUS where ID_UZIVA_PREUS = "
                       "777 and KOD_MOD_PREUS = KOD_MOD_PREDE and KOD_SKUP_PREUS = KOD_SKUP_PREDE and KOD_VLAST_PREUS = "
                       "KOD_VLAST_PREDE) as ID_UZIVA_PREUS, KOD_MOD_PREDE as KOD_MOD_PREUS, KOD_SKUP_PREDE as SEKCE, "
                       "KOD_VLAST_PREDE as VLASTNOST, CAST(coalesce(CASE WHEN not LOCK_PREDE THEN (SELECT HODNOTA_PREUS "
                       "from TPREUS where ID_UZIVA_PREUS = Dej_Id_Uziv() and KOD_MOD_PREUS = KOD_MOD_PREDE and "
                       "KOD_SKUP_PREUS = KOD_SKUP_PREDE and KOD_VLAST_PREUS = KOD_VLAST_PREDE) END, DFLT_HODNOTA_PREDE, "
                       "\"\") AS VARCHAR(254)) as HODNOTA from\r\n  TPREDE index IDX_PRIM_PREDE where\r\n  "
                       "KOD_MOD_PREDE = \"IFC\" and not HIDE_PREDE"));
    // A user ID is a number; anything else never reaches a statement.
    EXPECT_THROW(TKMemIniData::PrikazyPreferenci(QStringLiteral("7 or 1=1"), QStringLiteral("IFC")), std::exception);
}

TEST_F(Preferences, LoadsDefinitionsWithTheUsersValues)
{
    // Creating the store also loads it. A failed load would be reported through the user's
    // messages rather than thrown, hence the check that there are none.
    auto store = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    EXPECT_TRUE(store->ZapisDoDb());
    EXPECT_TRUE(store->Sekce().contains(QStringLiteral("UNIV")));
    // Section and name are found regardless of case: the row was stored in capitals.
    EXPECT_EQ(store->ReadString(QStringLiteral("univ"), QStringLiteral("edit_vyb_pole_delay"), QString()),
        QStringLiteral("0x1F"));
    // The 0x prefix is read as hexadecimal: 0x1F is 16 + 15 = 31.
    EXPECT_EQ(store->ReadInteger(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY"), 0), 31);
    EXPECT_EQ(store->ReadString(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), QString()),
        QStringLiteral("1"));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), false));
    // An unknown section gives the caller's default and no error.
    EXPECT_EQ(store->ReadString(QStringLiteral("NENI"), QStringLiteral("X"), QStringLiteral("def")),
        QStringLiteral("def"));
    // The load may name TPREUS in one statement at most, so the reads above were answered from
    // memory.
    EXPECT_TRUE(odeslano.filter(QStringLiteral("TPREUS")).size() <= 1);
}

// The user's value unless the definition is locked, else the default,
// else empty: what the server's USER_PREF_READ_STRING says for each.
TEST_F(Preferences, ReadTheUsersValueUnlessLockedElseTheDefault)
{
    // The four definitions cover one case each: an own value that counts, an own value ignored
    // because of the lock, no own value, and neither an own value nor a default.
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, DFLT_HODNOTA_PREDE, LOCK_PREDE) VALUES "
        "('IFC', 'ZKUS', 'VLASTNI', 'dflt', false), ('IFC', 'ZKUS', 'ZAMCENA', 'dflt', true), "
        "('IFC', 'ZKUS', 'VYCHOZI', 'dflt', false), ('IFC', 'ZKUS', 'BEZ_VYCHOZI', NULL, false)"));
    // Both rows hold the same value, so a difference between VLASTNI and ZAMCENA can come only
    // from the lock.
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) VALUES "
        "(777, 'IFC', 'ZKUS', 'VLASTNI', 'moje'), (777, 'IFC', 'ZKUS', 'ZAMCENA', 'moje')"));
    auto store = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    // The section comes back as name=value lines. They are sorted because the SELECT has no ORDER
    // BY and promises no order.
    QStringList sekce = store->DejSekci(QStringLiteral("ZKUS"));
    sekce.sort();
    EXPECT_EQ(sekce, (QStringList{QStringLiteral("BEZ_VYCHOZI="), QStringLiteral("VLASTNI=moje"),
                         QStringLiteral("VYCHOZI=dflt"), QStringLiteral("ZAMCENA=dflt")}));
    // SetUp cleans only TPREUS, so these definitions would otherwise show up in the stores of
    // later tests.
    EXPECT_FALSE(test::Sql(Admin, "DELETE FROM TPREDE WHERE KOD_SKUP_PREDE = 'ZKUS'"));
}

TEST_F(Preferences, WritesUpdateTheUsersRowsAndInsertTheOthers)
{
    auto store = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    // Drops the statement of the load, so that index 0 below is the first write.
    odeslano.clear();
    // Own value: UPDATE. A definition without the user's row, and a new
    // name: INSERT the first time, UPDATE afterwards.
    store->WriteString(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY"), QStringLiteral("250"));
    store->WriteString(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), QStringLiteral("0"));
    // The lower-case spelling has to hit the entry inserted one line above, otherwise a second
    // insert would follow. The value holds equals signs to show that only the first one in a
    // name=value line separates.
    store->WriteString(QStringLiteral("tree"), QStringLiteral("ins_ctr_protiobj"), QStringLiteral("a=b=c"));
    store->WriteBool(QStringLiteral("NOVA"), QStringLiteral("VOLBA"), true);
    // Four writes make four statements: the store knows from memory whether a row exists and does
    // not ask the server first.
    ASSERT_EQ(odeslano.size(), 4);
    EXPECT_TRUE(odeslano[0].startsWith(QLatin1String("update")));
    EXPECT_TRUE(odeslano[1].startsWith(QLatin1String("insert")));
    EXPECT_TRUE(odeslano[2].startsWith(QLatin1String("update")));
    EXPECT_TRUE(odeslano[3].startsWith(QLatin1String("insert")));
    EXPECT_EQ(Hodnota("EDIT_VYB_POLE_DELAY"), QStringLiteral("250"));
    EXPECT_EQ(Hodnota("INS_CTR_PROTIOBJ"), QStringLiteral("a=b=c"));
    // WriteBool stores true as the text 1.
    EXPECT_EQ(Hodnota("VOLBA"), QStringLiteral("1"));
    EXPECT_EQ(store->DejSekci(QStringLiteral("TREE")).filter(QStringLiteral("INS_CTR")),
        QStringList{QStringLiteral("INS_CTR_PROTIOBJ=a=b=c")});
    EXPECT_EQ(store->ReadString(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), QString()),
        QStringLiteral("a=b=c"));

    // Values reach the server bound: quotes and semicolons are only text.
    const QString zly = QStringLiteral("x'); DELETE FROM TPREUS; --\"");
    store->WriteString(QStringLiteral("NOVA"), QStringLiteral("ZLA"), zly);
    EXPECT_EQ(Hodnota("ZLA"), zly);
    // The earlier row still exists, so the DELETE inside the written text was not run.
    EXPECT_EQ(Hodnota("VOLBA"), QStringLiteral("1"));

    // A second store loads from the server, which shows that the value did not live only in the
    // first one's memory.
    auto znovu = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    EXPECT_EQ(znovu->ReadString(QStringLiteral("TREE"), QStringLiteral("INS_CTR_PROTIOBJ"), QString()),
        QStringLiteral("a=b=c"));
}

TEST_F(Preferences, AssignCopiesWithoutStatementsAndAFailedWriteRaises)
{
    auto zdroj = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    auto cil = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("KAL"));
    int zmeny = 0;
    cil->SetOnZmena([&zmeny](TKMemIniData*) { ++zmeny; });
    // Setting the handler calls it at once, so the count starts at 1 and not at 0.
    EXPECT_EQ(zmeny, 1);
    odeslano.clear();
    cil->Assign(*zdroj);
    EXPECT_TRUE(odeslano.isEmpty());
    // Assign notifies once for the whole copy, not for each value.
    EXPECT_EQ(zmeny, 2);
    // The target was created for module KAL but now holds the sections of IFC: the content is
    // replaced, not merged.
    EXPECT_EQ(cil->Sekce(), zdroj->Sekce());
    EXPECT_EQ(cil->ReadInteger(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY"), 0), 31);
    EXPECT_TRUE(cil->ZapisDoDb());

    // Only the insert is broken. The select still works, so the store loads normally and the error
    // comes up at the first write of a name that has no row yet.
    const TKMemIniData::TPrikazy vadne{zdroj->Prikazy().Select, QStringLiteral("insert into NENI_TABULKA values (1)"),
        zdroj->Prikazy().Update, zdroj->Prikazy().Delete};
    auto store = TKMemIniData::Create(session.get(), vadne);
    try {
        store->WriteString(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"));
        FAIL() << "no exception";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), QStringLiteral("WriteString"));
        EXPECT_EQ(e.Vaznost(), kve_Mala);
    }
    // The value is kept in memory although the server refused it, so after a failed write the
    // store and the table differ.
    EXPECT_EQ(store->ReadString(QStringLiteral("X"), QStringLiteral("Y"), QString()), QStringLiteral("Z"));
}

TEST_F(Preferences, AFailedLoadIsShownAndKeepsAnEmptyStore)
{
    user->SetIdUzivatele(QStringLiteral("777"));
    user->SetCeleJmeno(QStringLiteral("Jan Novák"));
    // The members are given in the order select, insert, update, delete; only the first is needed,
    // since the load already fails. Create does not throw but shows a message and returns a usable
    // store.
    auto store = TKMemIniData::Create(session.get(), {QStringLiteral("SELECT * from NENI_TABULKA"), {}, {}, {}});
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_EQ(user->Zpravy[0].Text, QStringLiteral("Nepodařilo se načíst uživatelské preference"));
    EXPECT_EQ(user->Zpravy[0].IdObjct, QStringLiteral("777"));
    EXPECT_EQ(user->Zpravy[0].Titulek, QStringLiteral("Jan Novák"));
    EXPECT_TRUE(store->Sekce().isEmpty());
    // DejData accepts a null store and answers with null.
    EXPECT_EQ(TKMemIniData::DejData(nullptr, QStringLiteral("A"), QStringLiteral("B")), nullptr);
}

TEST_F(Preferences, NumberReadersAndDefinitionsOfTheEditor)
{
    auto store = TKUserPreference::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("IFC"));
    // The pointer leads to the definition held by the store, so it is used only while the store
    // lives.
    const TPrefInfo* info = store->DejInfo(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Nazev, QStringLiteral("Zpoždění výběrových polí (ms)"));
    EXPECT_EQ(info->DatTyp, 3);
    EXPECT_EQ(info->MaxHodn, QStringLiteral("5000"));
    EXPECT_EQ(store->DejInfo(QStringLiteral("UNIV"), QStringLiteral("NENI")), nullptr);
    TPrefInfo def;
    def.Nazev = QStringLiteral("výchozí");
    // DejInfoKopie returns by value and gives the passed definition when the name is unknown, so
    // its callers need no null check.
    EXPECT_EQ(store->DejInfoKopie(QStringLiteral("X"), QStringLiteral("Y"), def).Nazev, QStringLiteral("výchozí"));

    struct Case {
        const char* Text;
        int Cislo;
        bool Ano;
    };
    // The default is -7 for the number and true for the flag. Text that is not a whole number,
    // such as 12abc or a bare 0x, falls back to -7. With true as the default only a text that
    // reads as zero gives false; 2 and -5 are true as well.
    const Case cases[] = {{"0x1F", 31, true}, {"0X10", 16, true}, {"0x", -7, true}, {"12abc", -7, true},
        {"", -7, true}, {"42", 42, true}, {"-5", -5, true}, {"0", 0, false}, {"2", 2, true}, {"0xG", -7, true}};
    for (const Case& c : cases) {
        // Each pass overwrites the same name, so a reader that kept an earlier result would fail
        // on the next case.
        store->WriteString(QStringLiteral("CISLA"), QStringLiteral("N"), QString::fromLatin1(c.Text));
        EXPECT_EQ(store->ReadInteger(QStringLiteral("CISLA"), QStringLiteral("N"), -7), c.Cislo) << c.Text;
        EXPECT_EQ(store->ReadBool(QStringLiteral("CISLA"), QStringLiteral("N"), true), c.Ano) << c.Text;
    }
    EXPECT_FALSE(store->ReadBool(QStringLiteral("CISLA"), QStringLiteral("CHYBI"), false));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("CISLA"), QStringLiteral("CHYBI"), true));

    auto kopie = TKUserPreference::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("KAL"));
    kopie->Assign(*store);
    ASSERT_NE(kopie->DejInfo(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY")), nullptr);
    // The copy owns a definition of its own, so it does not depend on the source store staying
    // alive.
    EXPECT_NE(kopie->DejInfo(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY")), info);
    auto prosty = TKMemIniData::CreatePreference(session.get(), QStringLiteral("777"), QStringLiteral("KAL"));
    // A plain store has no definitions to give, and assigning it leaves those already held in
    // place.
    kopie->Assign(*prosty);
    EXPECT_NE(kopie->DejInfo(QStringLiteral("UNIV"), QStringLiteral("EDIT_VYB_POLE_DELAY")), nullptr);
}

} // namespace
