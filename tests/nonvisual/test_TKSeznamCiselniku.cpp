/*
 * Checks the register of code lists that is loaded from TSMCIS, and the single lists in it: their
 * entries, lookups, translated names, key lengths and the SQL they send. A register needs its
 * connection first and then NaplnData; lists are then found by code and asked for keys or texts.
 * Expected counts and orders are often queried from the same database, so they follow its
 * contents. The buffered fixture loads the register in two ways and compares the results, while
 * the last fixture builds lists by hand over its own tables, attached to a register that holds the
 * connection.
 */
#include "nonvisual/model/TKSeznamCiselniku.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// The code lists of the master branch.
class CodeLists : public MasterSessionFixture {
protected:
    // The base fixture comes first because it provides the session that the register is connected
    // to; NaplnData reads through that connection, so it comes last.
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        seznam.SetConnection(session.get());
        seznam.NaplnData();
    }

    TKSeznamCiselniku seznam;
};

TEST_F(CodeLists, SmallListsLoadWithTheirEntriesInOrder)
{
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    EXPECT_EQ(seznam.Name(), QStringLiteral("Ciselniky"));
    // Every code list of the branch, whichever agendas declare them.
    EXPECT_EQ(seznam.Polozky().Count(), session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TSMCIS)")));
    EXPECT_GE(seznam.Polozky().Count(), 8);
    // The code is given in lower case and still finds TYP_ELADR: list codes are matched without
    // regard to case, unlike the keys inside a list.
    TKStdCiselnik* typ = seznam.DejCiselnik(QStringLiteral("typ_eladr"));
    ASSERT_NE(typ, nullptr);
    EXPECT_EQ(typ->Kod, QStringLiteral("TYP_ELADR"));
    EXPECT_TRUE(typ->Maly);
    EXPECT_EQ(typ->DefaultKlic, QStringLiteral("E"));
    EXPECT_EQ(typ->Nazev, QStringLiteral("Typ elektronické adresy"));
    EXPECT_EQ(typ->Pocet(), 7);
    EXPECT_EQ(typ->DejZaznam(0).Key.toString(), QStringLiteral("E"));
    EXPECT_EQ(typ->DejZaznam(5).Value.toString(), QStringLiteral("Webová stránka"));
    // The width is counted in characters of the displayed text, not of the key: "Mobilní telefon"
    // has 15, one more than "Webová stránka".
    EXPECT_EQ(typ->MaxDelka, QStringLiteral("Mobilní telefon").size());
    EXPECT_EQ(typ->DejConnection(), session.get());
    EXPECT_EQ(seznam.DejCiselnik(QStringLiteral("NEZNAMY")), nullptr);
}

// The large lists come with the small ones, each with its settings; a large
// list kept in memory reads its items.
TEST_F(CodeLists, LargeListsComeWithTheSmallOnes)
{
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    int velkych = 0;
    // The register hands out untyped objects, so the cast relies on its holding nothing but
    // TKStdCiselnik. Lists whose Maly is false are counted and compared with the rows of TSMCIS
    // that are not marked small.
    for (int i = 0; i < seznam.Polozky().Count(); ++i)
        velkych += static_cast<const TKStdCiselnik*>(seznam.Polozky().Objects(i))->Maly ? 0 : 1;
    EXPECT_EQ(velkych, session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TSMCIS where not "
                                                         "MALY_CISHL_SMCIS)")));
    const TKStdCiselnik* ucely = seznam.DejCiselnik(QStringLiteral("TUDORE"));
    ASSERT_NE(ucely, nullptr);
    EXPECT_FALSE(ucely->Maly);
    EXPECT_EQ(ucely->FldKlic, QStringLiteral("UCEL_DODAV_UDORE"));
    EXPECT_EQ(ucely->FldNazev, QStringLiteral("NAZEV_UDORE"));
    const int pocet = session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TUDORE)"));
    // An empty table would make the calls of DejZaznam(0) below meaningless, so the test stops
    // here in that case.
    ASSERT_GT(pocet, 0);
    ASSERT_EQ(ucely->Pocet(), pocet);
    // The items are ordered by name, not by key. The expected first key comes from the server, so
    // that both sides sort by the same collation.
    EXPECT_EQ(ucely->DejZaznam(0).Key.toString(),
        session->DejSQLStr(QStringLiteral("SET :Result = (SELECT UCEL_DODAV_UDORE from TUDORE order by NAZEV_UDORE "
                                          "LIMIT 1)")));
    EXPECT_EQ(ucely->DejText(ucely->DejZaznam(0).Key.toString()), ucely->DejZaznam(0).Value.toString());
}

// A user of another language reads every list's name as the translation
// function answers it: its translation, else the name in the system's language.
TEST_F(CodeLists, AUserOfAnotherLanguageReadsTheNamesAsTranslated)
{
    // Two lists get a translation, the second one 500 characters long (10 characters repeated 50
    // times). The rows carry the language in upper case while the user is given "xcl", so the
    // match must not depend on case.
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREKL (ID_OBJCT_PREKL, SLOUPEC_PREKL, JAZYK_PREKL, TEXT_PREKL) SELECT ID_SMCIS, 'NAZEV_OBJCT', "
        "'XCL', 'Electronic address type' FROM TSMCIS WHERE KOD_SMCIS = 'TYP_ELADR' UNION ALL SELECT ID_SMCIS, "
        "'NAZEV_OBJCT', 'XCL', repeat('Long name ', 50) FROM TSMCIS WHERE KOD_SMCIS = 'NALEH_VAZBY'"));
    user->SetJazyk(QStringLiteral("xcl"));
    TKSeznamCiselniku prelozeny;
    prelozeny.SetConnection(session.get());
    prelozeny.NaplnData();
    // The names are already held by the loaded register, so the language and the rows are put back
    // before the expectations; a failing one then cannot leave translations behind.
    user->SetJazyk(QString());
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPREKL WHERE JAZYK_PREKL = 'XCL'"));
    EXPECT_TRUE(user->Zpravy.empty()) << (user->Zpravy.empty() ? std::string() : user->Zpravy[0].Text.toStdString());
    ASSERT_EQ(prelozeny.Polozky().Count(), seznam.Polozky().Count());
    EXPECT_EQ(prelozeny.DejCiselnik(QStringLiteral("TYP_ELADR"))->Nazev, QStringLiteral("Electronic address type"));
    // A translation longer than any object's name comes whole.
    EXPECT_EQ(prelozeny.DejCiselnik(QStringLiteral("NALEH_VAZBY"))->Nazev, QStringLiteral("Long name ").repeated(50));
    // Lists without a translation must keep the name that the fixture's register loaded before the
    // language was changed. The two translated ones were checked above.
    for (int i = 0; i < seznam.Polozky().Count(); ++i) {
        const auto* puvodni = static_cast<const TKStdCiselnik*>(seznam.Polozky().Objects(i));
        if (puvodni->Kod == QLatin1String("TYP_ELADR") || puvodni->Kod == QLatin1String("NALEH_VAZBY"))
            continue;
        SCOPED_TRACE(puvodni->Kod.toStdString());
        EXPECT_EQ(prelozeny.DejCiselnik(puvodni->Kod)->Nazev, puvodni->Nazev);
    }
}

TEST_F(CodeLists, AnswersForKeysAndTexts)
{
    const TKStdCiselnik* mena = seznam.DejCiselnik(QStringLiteral("MENA"));
    ASSERT_NE(mena, nullptr);
    EXPECT_EQ(mena->DejTextKlice(QStringLiteral("EUR")), QStringLiteral("Euro"));
    // An unknown key has a different answer from each lookup: DejTextKlice gives "?",
    // DejHodnotuKlice a null value, IndexKlice -1 and DejText an empty string. Callers cannot swap
    // one for another without handling that.
    EXPECT_EQ(mena->DejTextKlice(QStringLiteral("XYZ")), QStringLiteral("?"));
    EXPECT_TRUE(mena->DejHodnotuKlice(QStringLiteral("XYZ")).isNull());
    EXPECT_TRUE(mena->DejHodnotuKlice(QVariant()).isNull());
    EXPECT_EQ(mena->IndexKlice(QVariant()), -1);
    EXPECT_EQ(mena->DejKlicHodnoty(QStringLiteral("Americký dolar")).toString(), QStringLiteral("USD"));
    EXPECT_TRUE(mena->DejKlicHodnoty(QVariant()).isNull());
    EXPECT_EQ(mena->DejText(QStringLiteral("CZK")), QStringLiteral("Česká koruna"));
    // Keys are compared exactly: "CZK" is found, "czk" is not.
    EXPECT_EQ(mena->DejText(QStringLiteral("czk")), QString());
    EXPECT_EQ(mena->DejText(QString()), QString());

    // A list that is not in the register cannot refute a key, so the answer is true. False is
    // given just when the list is known and lacks the key, as STAT lacks "US".
    EXPECT_TRUE(seznam.ExistujeKlic(QStringLiteral("NEZNAMY"), QStringLiteral("cokoli")));
    EXPECT_TRUE(seznam.ExistujeKlic(QStringLiteral("STAT"), QStringLiteral("SK")));
    EXPECT_FALSE(seznam.ExistujeKlic(QStringLiteral("STAT"), QStringLiteral("US")));
}

// A code list's key length is the server's; a list it does not know raises.
TEST_F(CodeLists, TheKeyLengthOfACodeList)
{
    const int delka = session->DejSQLInt(QStringLiteral("SET :Result = (SELECT DELKA_KLICE_SMCIS from TSMCIS where "
                                                        "KOD_SMCIS = 'NALEH_VAZBY')"), -1);
    EXPECT_GT(delka, 0);
    EXPECT_EQ(DelkaKliceCiselniku(*session, QStringLiteral("NALEH_VAZBY")), delka);
    // Placed straight into the SQL text, this code would close the quotes and make the condition
    // true for every row. That it raises shows it is taken as the name of an unknown list.
    EXPECT_ANY_THROW(DelkaKliceCiselniku(*session, QStringLiteral("NENI' OR ''='")));
}

// Every combo over a list needs its key length: the register's list asks the
// server once a session and answers the later ones from memory.
TEST_F(CodeLists, AListAsksForItsKeyLengthOnce)
{
    TKStdCiselnik* naleh = seznam.DejCiselnik(QStringLiteral("NALEH_VAZBY"));
    ASSERT_NE(naleh, nullptr);
    const int delka = DelkaKliceCiselniku(*session, QStringLiteral("NALEH_VAZBY"));
    // The first call stores the length in the list object; the repeated call below has to be
    // answered from there.
    EXPECT_EQ(naleh->DelkaKlice(*session), delka);
    session->StartTransaction();
    // The session would see its own uncommitted change, so a second query would answer 9. The old
    // length proves that the server is not asked again, and the rollback restores the row.
    session->ProvedSQL(QStringLiteral("UPDATE TSMCIS SET DELKA_KLICE_SMCIS = 9 where KOD_SMCIS = 'NALEH_VAZBY'"));
    EXPECT_EQ(naleh->DelkaKlice(*session), delka);
    session->Rollback();
}

TEST_F(CodeLists, AdjustmentsOfTheUrgencyAndDiscountLists)
{
    // Changes the entries of the list already in the register, without a reload: false leaves
    // three urgencies, and true on the same register brings them to six, among them "B".
    seznam.DoplnNalehavost(false);
    EXPECT_EQ(seznam.DejCiselnik(QStringLiteral("NALEH_VAZBY"))->Pocet(), 3);
    seznam.DoplnNalehavost(true);
    const TKStdCiselnik* naleh = seznam.DejCiselnik(QStringLiteral("NALEH_VAZBY"));
    EXPECT_EQ(naleh->Pocet(), 6);
    EXPECT_EQ(naleh->DejTextKlice(QStringLiteral("B")), QStringLiteral("Pouze platné (černé)"));

    // Removes entries from the discount methods: "SPM" then answers "?" like any unknown key,
    // while "CAS" stays as one of the two left.
    seznam.OdeberSlevyZMnozstvi();
    const TKStdCiselnik* metody = seznam.DejCiselnik(QStringLiteral("METODA_PPTSC"));
    EXPECT_EQ(metody->Pocet(), 2);
    EXPECT_EQ(metody->DejTextKlice(QStringLiteral("SPM")), QStringLiteral("?"));
    EXPECT_EQ(metody->DejTextKlice(QStringLiteral("CAS")), QStringLiteral("Pevná částka"));
}

// With buffered reading the small lists come in one query; they must be
// the lists, entries and widths that the query per list gives. The session
// reads the switch when a user enters the data branch.
class BufferedCodeLists : public BranchSessionFixture {};

TEST_F(BufferedCodeLists, BufferedLoadGivesTheSameSmallLists)
{
    const auto session = UserSession(QStringLiteral("ciselniky"));
    TKSeznamCiselniku seznam;
    seznam.SetConnection(session.get());
    seznam.NaplnData();
    // Makes sure that the reference register was really loaded with a query per list; otherwise
    // the comparison would set the buffered load against itself.
    ASSERT_FALSE(session->QueBufferedRead());

    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'QUE_BUFFERED_READ', 'TRUE')"));
    const QString vetev = session->Application();
    // Leaving the branch and entering it again makes the session read the switch just stored.
    // Without this, the second load would still run unbuffered.
    session->ChangeApplication(QString());
    session->ChangeApplication(vetev);
    ASSERT_TRUE(session->QueBufferedRead());
    TKSeznamCiselniku bufferovany;
    bufferovany.SetConnection(session.get());
    bufferovany.NaplnData();
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());

    int malych = 0;
    // The walk goes over the unbuffered register, so a list missing from the buffered one shows up
    // as a null pointer. Small empty lists are skipped before that check, since their absence is
    // expected.
    for (int i = 0; i < seznam.Polozky().Count(); ++i) {
        const auto* puvodni = static_cast<const TKStdCiselnik*>(seznam.Polozky().Objects(i));
        const TKStdCiselnik* c = bufferovany.DejCiselnik(puvodni->Kod);
        SCOPED_TRACE(puvodni->Kod.toStdString());
        // A small list without entries has no row in the one query.
        if (puvodni->Maly && puvodni->Pocet() == 0)
            continue;
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Maly, puvodni->Maly);
        // The large lists are read alike, apart from the small ones here.
        if (!c->Maly) {
            EXPECT_EQ(c->TypKlice, puvodni->TypKlice);
            EXPECT_EQ(c->FldKlic, puvodni->FldKlic);
            EXPECT_EQ(c->FldNazev, puvodni->FldNazev);
            EXPECT_EQ(c->FldOrder, puvodni->FldOrder);
            EXPECT_EQ(c->Pocet(), puvodni->Pocet());
            continue;
        }
        ++malych;
        EXPECT_EQ(c->Nazev, puvodni->Nazev);
        EXPECT_EQ(c->DefaultKlic, puvodni->DefaultKlic);
        EXPECT_EQ(c->IdSmcis, puvodni->IdSmcis);
        EXPECT_EQ(c->MaxDelka, puvodni->MaxDelka);
        // The counts must agree before the entries are compared by index, as the loop reads both
        // lists at the same positions.
        ASSERT_EQ(c->Pocet(), puvodni->Pocet());
        for (int j = 0; j < c->Pocet(); ++j) {
            EXPECT_EQ(c->DejZaznam(j).Key, puvodni->DejZaznam(j).Key) << j;
            EXPECT_EQ(c->DejZaznam(j).Value, puvodni->DejZaznam(j).Value) << j;
        }
    }
    // Guards against a loop that compared no small list and passed for that reason.
    EXPECT_GT(malych, 3);
}

TEST(StdCiselnik, TheFirstOfEqualKeysWins)
{
    TKStdCiselnik c;
    c.Nastav(true, QStringLiteral("X"), 0, {}, {}, {}, {}, {}, {});
    // Equal keys are both stored, not merged. Lookups return the earlier one, at index 0.
    c.PridejZaznam(QStringLiteral("A"), QStringLiteral("první"));
    c.PridejZaznam(QStringLiteral("A"), QStringLiteral("druhý"));
    c.PridejZaznam(QStringLiteral("B"), QStringLiteral("třetí"));
    EXPECT_EQ(c.IndexKlice(QStringLiteral("A")), 0);
    EXPECT_EQ(c.DejTextKlice(QStringLiteral("A")), QStringLiteral("první"));
    // Removes just the first entry with the key: of three entries two remain, and "A" now finds
    // "druhý".
    c.SmazKlic(QStringLiteral("A"));
    EXPECT_EQ(c.Pocet(), 2);
    EXPECT_EQ(c.DejTextKlice(QStringLiteral("A")), QStringLiteral("druhý"));
    // Clears the settings along with the entries: the key type goes back to unknown.
    c.Vymaz();
    EXPECT_EQ(c.Pocet(), 0);
    EXPECT_EQ(c.TypKlice, TFieldType::ftUnknown);
    EXPECT_FALSE(c.JeDruhySlozekMzdy());
}

// Large lists are tables of their own: one with a text key and classes,
// one with an integer key restricted to accounting periods, and the cost
// centres with their validity.
class LargeCodeLists : public MasterSessionFixture {
protected:
    // The tables are created once for the whole suite, after the base has prepared its branch. Key
    // A1 occurs in two classes and key 7 in two periods, so neither can be answered by the key
    // alone. S1 is valid from 2020 to 2026 and S2 from 2027 with no end. The first statement that
    // fails stops the rest, as later inserts need the earlier tables.
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        for (const char* sql : {
                 "CREATE TABLE TCITXT (KLIC_CITXT varchar(10), NAZEV_CITXT varchar(60), TRIDA_CITXT varchar(20), "
                 "PORADI_CITXT integer, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "INSERT INTO TCITXT (KLIC_CITXT, NAZEV_CITXT, TRIDA_CITXT) VALUES ('A1', 'Áčko', 'OBDO'), "
                 "('A1', 'Áčko jinde', 'OBSU'), ('O''Neil', 'Apostrof', 'OBDO')",
                 "CREATE TABLE TCIINT (KLIC_CIINT integer, NAZEV_CIINT varchar(60), UCOBD_CIINT integer, "
                 "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "INSERT INTO TCIINT VALUES (7, 'Sedm 2026', 2026), (7, 'Sedm 2027', 2027)",
                 "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED, IDI_UCOBD_OD_STRED, IDI_UCOBD_DO_STRED) VALUES "
                 "('S1', 'Stará dílna', 2020, 2026), ('S2', 'Nová dílna', 2027, NULL)",
             })
            ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
    }

    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        seznam.SetConnection(session.get());
        // The lists are described by hand instead of being loaded. The text list names a class
        // column, the integer list a period column, and the cost centres neither, although their
        // queries still restrict the period.
        text.Nastav(false, QStringLiteral("TCITXT"), 7, QStringLiteral("TRIDA_CITXT"), {}, QStringLiteral("PORADI_CITXT"),
            {}, QStringLiteral("NAZEV_CITXT"), QStringLiteral("KLIC_CITXT"));
        cislo.Nastav(false, QStringLiteral("TCIINT"), 4, {}, QStringLiteral("UCOBD_CIINT"), {}, {},
            QStringLiteral("NAZEV_CIINT"), QStringLiteral("KLIC_CIINT"));
        strediska.Nastav(false, QStringLiteral("TSTRED"), 7, {}, {}, {}, {}, QStringLiteral("NAZEV_STRED"),
            QStringLiteral("IDS_STRED"));
        // Set after the base has been prepared, so that odeslano collects the SQL of the test body
        // and not that of the set-up.
        session->OnTraceSQL = [this](const QString& sql) { odeslano << sql; };
    }

    // Must stay above the three lists: they take its address when constructed, and it is destroyed
    // after them.
    TKSeznamCiselniku seznam;
    TKStdCiselnik text{&seznam};
    TKStdCiselnik cislo{&seznam};
    TKStdCiselnik strediska{&seznam};
    QStringList odeslano;
};

TEST_F(LargeCodeLists, KeysReachTheServerAsHostVariables)
{
    EXPECT_EQ(text.TypKlice, TFieldType::ftString);
    EXPECT_EQ(cislo.TypKlice, TFieldType::ftInteger);
    TKSQLArgs args;
    EXPECT_EQ(text.SQLTextu(QStringLiteral("A1"), QStringLiteral("OBDO"), QString(), 0, args),
        QStringLiteral("SET :RESULT = ( SELECT NAZEV_CITXT from TCITXT where KLIC_CITXT = :<KLIC and TRIDA_CITXT = "
                       ":<TRIDA)"));
    // The arguments are refilled by each call and not appended: the next call passes the same
    // vector and again ends with two.
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].Value.toString(), QStringLiteral("A1"));
    EXPECT_EQ(args[1].Value.toString(), QStringLiteral("OBDO"));
    // The blanks around the key are dropped and it travels as the number 7, not as text. The empty
    // class adds no condition, the period adds UCOBD_CIINT, and the extra condition is put at the
    // end as written.
    EXPECT_EQ(cislo.SQLTextu(QStringLiteral(" 7 "), QString(), QStringLiteral("NAZEV_CIINT <> ''"), 2027, args),
        QStringLiteral("SET :RESULT = ( SELECT NAZEV_CIINT from TCIINT where KLIC_CIINT = :<KLIC and UCOBD_CIINT = "
                       ":<OBD and NAZEV_CIINT <> '')"));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].Value.toLongLong(), 7);
    EXPECT_EQ(args[1].Value.toLongLong(), 2027);
    // TSTRED has its own period rule: instead of one column being equal, the period must lie
    // between start and end, where a null end means no limit. The period variable therefore stands
    // twice in the text.
    EXPECT_EQ(strediska.SQLTextu(QStringLiteral("S1"), QString(), QString(), 2026, args),
        QStringLiteral("SET :RESULT = ( SELECT NAZEV_STRED from TSTRED where IDS_STRED = :<KLIC and "
                       "IDI_UCOBD_OD_STRED <= :<OBD and (IDI_UCOBD_DO_STRED is Null or IDI_UCOBD_DO_STRED >= :<OBD))"));
}

TEST_F(LargeCodeLists, AnswersOfTheTables)
{
    struct Case {
        const TKStdCiselnik* Ciselnik;
        const char* Klic;
        const char* Trida;
        int Obdobi;
        const char* Text;
    };
    // A missing key and a key outside its class or period both give an empty text. Both ends of a
    // validity count: S1, ending in 2026, is found in 2026 and gone in 2027, while S2, which
    // starts in 2027 and has no end, is found in 2030 but not in 2026. Period 0 sets no
    // restriction.
    const Case cases[] = {
        {&text, "A1", "OBDO", 0, "Áčko"},
        {&text, "A1", "OBSU", 0, "Áčko jinde"},
        {&text, "O'Neil", "OBDO", 0, "Apostrof"},
        {&text, "B2", "OBDO", 0, ""},
        {&cislo, "7", "", 2026, "Sedm 2026"},
        {&cislo, "7", "", 2027, "Sedm 2027"},
        {&cislo, "8", "", 2027, ""},
        {&strediska, "S1", "", 2026, "Stará dílna"},
        {&strediska, "S1", "", 2027, ""},
        {&strediska, "S2", "", 2030, "Nová dílna"},
        {&strediska, "S2", "", 2026, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Ciselnik->DejText(QString::fromUtf8(c.Klic), QString::fromLatin1(c.Trida), QString(), c.Obdobi),
            QString::fromUtf8(c.Text))
            << c.Klic << " " << c.Obdobi;
}

TEST_F(LargeCodeLists, AHostileKeyIsOnlyAKey)
{
    // Most would change the meaning of a statement if they were spliced into it; the last two are
    // shaped for the integer list. As keys they match no row, so both lists answer with an empty
    // text.
    const char* const klice[] = {"x' or '1'='1", "A1\" or \"1\"=\"1", "1; DELETE FROM TCITXT", "A1' --",
        "7 or 1=1", "7; DELETE FROM TCIINT"};
    for (const char* klic : klice) {
        EXPECT_EQ(text.DejText(QString::fromLatin1(klic), QStringLiteral("OBDO")), QString()) << klic;
        EXPECT_EQ(cislo.DejText(QString::fromLatin1(klic), QString(), QString(), 2026), QString()) << klic;
    }
    // The unchanged row counts show that neither DELETE was carried out.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TCITXT"), QStringLiteral("3"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM TCIINT"), QStringLiteral("2"));
    // An integer list's key that is no number is not sent at all.
    for (const QString& sql : odeslano)
        EXPECT_FALSE(sql.contains(QLatin1String("TCIINT"))) << sql.toStdString();
}

TEST_F(LargeCodeLists, AnEmptyAccountOfTheChartOfAccountsAsksNothing)
{
    TKStdCiselnik osnova{&seznam};
    osnova.Nastav(false, QStringLiteral("TUROZA"), 7, {}, {}, {}, {}, QStringLiteral("NAZEV_UROZA"),
        QStringLiteral("UCET_UROZA"));
    EXPECT_EQ(osnova.DejText(QStringLiteral("   -   ")), QString());
    // Asked before the next lookup, because that one has a real account number and may reach the
    // server.
    EXPECT_TRUE(odeslano.isEmpty());
    // A table that is missing answers empty too, without raising.
    EXPECT_EQ(osnova.DejText(QStringLiteral("311")), QString());
}

} // namespace
