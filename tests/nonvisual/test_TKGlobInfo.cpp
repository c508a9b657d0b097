/*
 * Exercises TKGlobInfo from text helpers that need no database up to its start-up over a live
 * session. The server tests share one admin session and one settings object: a test writes
 * variables or rows, runs InitZaklad, in places InitHlavni after it, and then reads the fields
 * they filled. Data goes in either through ZapisPromennou, which takes the object's own route, or
 * through Pg, which goes round it and so shows what is kept in memory and what is read anew. An
 * empty Zpravy list at the end proves that the start-up had nothing to tell the user. Objects
 * local to a test are detached from the settings before they go out of scope, since the fixture's
 * object outlives them.
 */
#include "nonvisual/model/TKGlobInfo.h"

#include "common/RecordingMainWindow.h"
#include "kernel/Kernel.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The third number turns into a word or a letter: 0 reads beta, 1 adds nothing and 4 reads c. The
// fourth number is shown as the build.
TEST(TKGlobInfoTest, VersionTexts)
{
    EXPECT_EQ(VerzeNaText(8, 1, 0, 7), QStringLiteral("8.1beta (build7)"));
    EXPECT_EQ(VerzeNaText(8, 1, 1, 7), QStringLiteral("8.1 (build7)"));
    EXPECT_EQ(VerzeNaText(8, 1, 4, 7), QStringLiteral("8.1c (build7)"));
    const TKVerze pozadovana = {8, 1, 4, 7};
    struct Case {
        TKVerze Verze;
        bool Aktualni;
    };
    const Case cases[] = {
        {{8, 1, 4, 7}, true}, {{8, 1, 5, 0}, true}, {{9, 0, 0, 0}, true},
        {{8, 0, 9, 9}, false}, {{8, 1, 4, 6}, false}, {{0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JeVerzeAktualni(c.Verze, pozadovana), c.Aktualni) << c.Verze[0] << c.Verze[1] << c.Verze[2] << c.Verze[3];
}

TEST(TKGlobInfoTest, TextHelpers)
{
    TKGlobInfo gi;
    struct Case {
        const char* Maska;
        const char* Oddelovace;
    };
    // The separators are what remains of the mask without its placeholders, in upper or lower
    // case. A placeholder is removed once, so "%K-%K" leaves "-%K". An empty mask still gives two
    // dashes.
    for (const Case& c : {Case{"%K-%R-%C", "--"}, Case{"%k/%r/%c", "//"}, Case{"%K-%K", "-%K"}, Case{"", "--"}})
        EXPECT_EQ(gi.DejOddelovaceCisla(QString::fromLatin1(c.Maska)), QString::fromLatin1(c.Oddelovace)) << c.Maska;
    // A closing backslash or slash is cut off, while the separators inside the path stay as they
    // were.
    EXPECT_EQ(TKGlobInfo::DejCestuExportu(QStringLiteral("C:\\Data\\")), QStringLiteral("C:\\Data"));
    EXPECT_EQ(TKGlobInfo::DejCestuExportu(QStringLiteral("C:\\Data/")), QStringLiteral("C:\\Data"));
    // A payroll period is year times 100 plus month, so 202403 reads as month 03 of 2024. The
    // values 0 and 220012 are the open ends of a range and read as words instead of a date.
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(202403), QStringLiteral("03 / 2024"));
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(0), QStringLiteral("Start"));
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(220012), QStringLiteral("Neomezeno"));
    // The short form drops the last twelve digits of a longer offset: the fourteen digits of
    // "03000000000000" leave "03". Exactly twelve digits come back whole, and an empty offset
    // stays empty.
    for (const auto& [offset, zkr] : {std::pair{"03000000000000", "03"}, std::pair{"123456789012", "123456789012"},
                                      std::pair{"", ""}}) {
        gi.IdOffset = QString::fromLatin1(offset);
        EXPECT_EQ(gi.DejIdOffsetZkr(), QString::fromLatin1(zkr)) << offset;
    }
    // Nobody is either the configured placeholder person or an empty ID, so callers need no
    // separate test for a missing person.
    gi.IdNoNameOsoba = QStringLiteral("7");
    EXPECT_TRUE(gi.JeNikdo(QString()));
    EXPECT_TRUE(gi.JeNikdo(QStringLiteral("7")));
    EXPECT_FALSE(gi.JeNikdo(QStringLiteral("8")));
}

// Holds an admin session and a settings object attached to it, both new for each test. Derived
// fixtures add their rows on top, after this SetUp has run.
class TKGlobInfoServerTest : public BranchSessionFixture {
protected:
    void SetUp() override
    {
        BranchSessionFixture::SetUp();
        session = AdminSession();
        gi.SetDatabase(session.get());
    }
    // Detaches the settings while the session still lives. Members are destroyed in reverse order
    // of declaration, so gi goes before session as well.
    void TearDown() override { gi.SetDatabase(nullptr); }

    std::unique_ptr<TKSQLConnection> session;
    TKGlobInfo gi;
};

// Settings owned by their session are freed with it: they must not call
// back into the session while it is being destroyed.
TEST_F(TKGlobInfoServerTest, SettingsOwnedByTheirSessionGoWithIt)
{
    std::unique_ptr<TKSQLConnection> vlastnik = AdminSession();
    // The session is the owner and frees this object, so no delete may follow here.
    auto* vlastni = new TKGlobInfo(vlastnik.get());
    vlastni->SetDatabase(vlastnik.get());
    EXPECT_EQ(vlastnik->GlobInfo(), vlastni);
    // Both objects die in this step. There is nothing left to compare afterwards: the test passes
    // when the destruction runs through without touching freed memory.
    vlastnik.reset();

    // And settings that outlive their session forget it.
    std::unique_ptr<TKSQLConnection> kratka = AdminSession();
    // Here nobody owns the object but the test, so it is still there when the session is gone and
    // its pointer can be checked.
    TKGlobInfo delsi;
    delsi.SetDatabase(kratka.get());
    kratka.reset();
    EXPECT_EQ(delsi.Database(), nullptr);
}

TEST_F(TKGlobInfoServerTest, VariablesAreBoundAndWritten)
{
    EXPECT_EQ(session->GlobInfo(), &gi);
    // Quotes in a section or name are data, not SQL.
    const QString divny = QStringLiteral("X\" or \"1\" = \"1");
    // Pasted into a statement between double quotes, this name would end the text early and add a
    // condition that is true for all rows. The empty answer shows that it was looked up as one odd
    // name that does not exist.
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("LUMRAVIA"), divny), QString());
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), divny, false, QStringLiteral("a'b\"c")));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), divny), QStringLiteral("a'b\"c"));
    // A second write under the same section and name replaces the value and adds no second
    // variable.
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), divny, false, QStringLiteral("druha")));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), divny), QStringLiteral("druha"));
    // The third argument selects the long text form. The 300 characters come back through
    // DejPromennouBlob only; DejPromennouStr reads an empty text for the same variable, so reader
    // and writer must agree on the form.
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("DLOUHA"), true, QString(300, QLatin1Char('x'))));
    EXPECT_EQ(gi.DejPromennouBlob(QStringLiteral("TEST"), QStringLiteral("DLOUHA")), QString(300, QLatin1Char('x')));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("DLOUHA")), QString());

    struct Case {
        const char* Hodnota;
        bool Def;
        bool Vysledek;
    };
    // Spaces around the text and the case of letters do not matter for "ano" and "TRUE". The
    // default counts for an empty value only: "Yes" is not a known word and reads false even
    // though the default is true.
    const Case cases[] = {{" ano ", false, true}, {"TRUE", false, true}, {"Yes", true, false},
                          {"", true, true},       {"", false, false},    {"false", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hodnota);
        ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("B"), false, QString::fromLatin1(c.Hodnota)));
        EXPECT_EQ(gi.DejPromennouBool(QStringLiteral("TEST"), QStringLiteral("B"), c.Def), c.Vysledek);
    }
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("I"), 42));
    EXPECT_EQ(gi.DejPromennouInt(QStringLiteral("TEST"), QStringLiteral("I")), 42);
    // Booleans are stored as the upper-case word TRUE, which DejPromennouBool accepts.
    EXPECT_TRUE(gi.ZapisPromennouBool(QStringLiteral("TEST"), QStringLiteral("B"), true));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("B")), QStringLiteral("TRUE"));
    // A text that is no number reads 0 and is reported.
    test::TRecordingMainWindow okno;
    // The context keeps a plain pointer to this local window, so it is reset to null below, before
    // the window goes out of scope.
    context.Context().SetMainWindow(&okno);
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("I"), false, QStringLiteral("12a")));
    // The whole text must be a number. "12a" is not cut down to 12, it gives 0 and one recorded
    // exception.
    EXPECT_EQ(gi.DejPromennouInt(QStringLiteral("TEST"), QStringLiteral("I")), 0);
    EXPECT_EQ(okno.Vyjimky.size(), 1);
    context.Context().SetMainWindow(nullptr);

    // Without a session a write throws; it does not merely return false as a write that did not
    // succeed.
    TKGlobInfo bezSpojeni;
    EXPECT_THROW(bezSpojeni.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("X"), false, QString()), ExceptLumravia);
}

// While the snapshot is on, the variables come from one read of the table:
// the program's own writes are read back, another login's change is seen
// once the snapshot is off, and this login's write is seen by another at once.
TEST_F(TKGlobInfoServerTest, VariablesOfASnapshotComeFromOneRead)
{
    // The rows go in before the snapshot is switched on, otherwise it could not hold them. One has
    // a NULL value, and one a name with quotes.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                      "('TEST', 'A', 'jedna'), ('TEST', 'PRAZDNA', NULL), ('TEST', 'X\" or \"1\" = \"1', 'uvozovky')"));
    QStringList odeslano;
    // The lambda holds a reference to the local list, so the hook is cleared at the end of the
    // test while the list still exists.
    session->OnTraceSQL = [&odeslano](const QString& sql) { odeslano << sql; };
    gi.SetSnimekPromennych(true);
    struct Case {
        const char* Sekce;
        const char* Nazev;
        const char* Hodnota;
    };
    // Section and name must match to the letter: "test" and "a" do not find TEST and A. A NULL
    // value and a missing variable both read as an empty text.
    const Case cases[] = {{"TEST", "A", "jedna"}, {"TEST", "PRAZDNA", ""}, {"TEST", "NENI", ""},
                          {"test", "a", ""},      {"TEST", "X\" or \"1\" = \"1", "uvozovky"}};
    for (const Case& c : cases)
        EXPECT_EQ(gi.DejPromennouStr(QString::fromUtf8(c.Sekce), QString::fromUtf8(c.Nazev)), QString::fromUtf8(c.Hodnota))
            << c.Sekce << "/" << c.Nazev;
    // NULL counts as empty for the boolean reader too, so the default true comes back.
    EXPECT_TRUE(gi.DejPromennouBool(QStringLiteral("TEST"), QStringLiteral("PRAZDNA"), true));
    // No variable was asked for on its own.
    EXPECT_EQ(odeslano.filter(QStringLiteral("TGLINF")), QStringList());

    // The write must reach both the snapshot and the table: the first read below proves the
    // former, the read through a second session the latter.
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("A"), false, QStringLiteral("dva")));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("A")), QStringLiteral("dva"));
    auto druhy = AdminSession();
    TKGlobInfo druhe;
    druhe.SetDatabase(druhy.get());
    EXPECT_EQ(druhe.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("A")), QStringLiteral("dva"));

    // This change goes past the settings object, so the snapshot keeps answering "dva" until it is
    // switched off; then the table is asked again and gives "tri".
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = 'tri' WHERE SEKCE_GLINF = 'TEST' AND PROMENNA_GLINF = 'A'"));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("A")), QStringLiteral("dva"));
    gi.SetSnimekPromennych(false);
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("A")), QStringLiteral("tri"));
    druhe.SetDatabase(nullptr);
    session->OnTraceSQL = nullptr;
}

// Writes one variable at a time, loads the basic settings again and checks the field derived from
// it. Nothing is put back between the cases, so values from earlier ones stay in the table.
TEST_F(TKGlobInfoServerTest, BasicSettingsEdgeCases)
{
    struct Case {
        const char* Sekce;
        const char* Nazev;
        const char* Hodnota;
        // Runs after the load and reads gi by reference, so it sees the fields as the case left
        // them.
        std::function<void()> Over;
    };
    // ID lengths are kept within 2 to 4: empty and 1 give 2, 7 gives 4. The check period is held
    // as a fraction of a day and a stored 30 becomes 60 minutes, 60 / 1440. The mode takes the
    // first letter, "Pxx" gives P, and an unknown or empty one gives X. The prefix flag is on at
    // nine characters, not at eight or ten. For the margin, -100 means not set, the same as empty.
    const Case cases[] = {
        {"LUMRAVIA", "STRED_DELKA_ID", "", [&] { EXPECT_EQ(gi.StredDelkaId, 2); }},
        {"LUMRAVIA", "STRED_DELKA_ID", "1", [&] { EXPECT_EQ(gi.StredDelkaId, 2); }},
        {"LUMRAVIA", "STRED_DELKA_ID", "7", [&] { EXPECT_EQ(gi.StredDelkaId, 4); }},
        {"LUMRAVIA", "USEK_DELKA_ID", "3", [&] { EXPECT_EQ(gi.UsekNuly, QStringLiteral("000")); }},
        {"LUMRAVIA", "POCET_MIST_MNOZ", "", [&] { EXPECT_EQ(gi.FormatMnoz, QStringLiteral(",0")); }},
        {"LUMRAVIA", "POCET_MIST_MNOZ", "3", [&] { EXPECT_EQ(gi.FormatMnoz, QStringLiteral(",0.000")); }},
        {"OBKOEM", "PERIODA_OVER_DZ", "30", [&] { EXPECT_DOUBLE_EQ(gi.PeriodaOverDz, 60 / 1440.0); }},
        {"LUMRAVIA", "MAX_FRAMES", "", [&] { EXPECT_EQ(TKSessionContext::Current().PrahFixedPages(), 10); }},
        {"OBDO", "UCT_SLOZK_REZIM", "A", [&] { EXPECT_EQ(gi.UctSlozkRezim, QLatin1Char('X')); }},
        {"OBDO", "UCT_SLOZK_REZIM", "", [&] { EXPECT_EQ(gi.UctSlozkRezim, QLatin1Char('X')); }},
        {"OBDO", "UCT_SLOZK_REZIM", "Pxx", [&] { EXPECT_EQ(gi.UctSlozkRezim, QLatin1Char('P')); }},
        {"OBPD", "EAN_PREFIX", "123456789", [&] { EXPECT_TRUE(gi.EanPrefix9); }},
        {"OBPD", "EAN_PREFIX", "12345678", [&] { EXPECT_FALSE(gi.EanPrefix9); }},
        {"OBPD", "EAN_PREFIX", "1234567890", [&] { EXPECT_FALSE(gi.EanPrefix9); }},
        {"OBPD", "MIN_MARZE_OBJEDNAVKY", "", [&] { EXPECT_FALSE(gi.MinMarzeNastavena); }},
        {"OBPD", "MIN_MARZE_OBJEDNAVKY", "-100", [&] { EXPECT_FALSE(gi.MinMarzeNastavena); }},
        {"OBPD", "MIN_MARZE_OBJEDNAVKY", "5", [&] {
             EXPECT_TRUE(gi.MinMarzeNastavena);
             EXPECT_EQ(gi.MinMarzeObjednavky, Currency(5));
         }},
        {"LUMRAVIA", "NEW_STRUCT_SELECT", "", [&] { EXPECT_FALSE(gi.NewStructSelect()); }},
        {"LUMRAVIA", "NEW_STRUCT_SELECT", "TRUE", [&] { EXPECT_TRUE(gi.NewStructSelect()); }},
        {"LUMRAVIA", "VALID_CHARS_TEL_NUM", "", [&] { EXPECT_EQ(gi.ValidCharsTelNum, QStringLiteral("0123456789 ()+-/")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Sekce << "/" << c.Nazev << "=" << c.Hodnota);
        ASSERT_TRUE(gi.ZapisPromennou(QString::fromLatin1(c.Sekce), QString::fromLatin1(c.Nazev), false,
                                      QString::fromLatin1(c.Hodnota)));
        ASSERT_TRUE(gi.InitZaklad(0, true));
        c.Over();
    }
    // Values out of range, such as the length 7 or the mode A, are replaced silently; the user
    // gets no message.
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

// The digits above the last twelve go to the session in hexadecimal: 255 followed by twelve zeros
// gives 255, which is FF. An offset of twelve digits or fewer is converted whole, so 12 gives C.
TEST_F(TKGlobInfoServerTest, IdOffsetGoesToTheSessionAsHex)
{
    for (const auto& [offset, hex] : {std::pair{"03000000000000", "3"}, std::pair{"255000000000000", "FF"},
                                      std::pair{"12", "C"}}) {
        SCOPED_TRACE(offset);
        // The call returns false on success, hence the inverted assertion.
        ASSERT_FALSE(cd_Set_property_value(branch->Admin(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                           QString::fromLatin1(offset)));
        gi.NastavIdOffset();
        EXPECT_EQ(gi.IdOffset, QString::fromLatin1(offset));
        // The variable is read back through SQL in the same session, so the test sees what arrived
        // there and not a copy held by the settings object.
        EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = IdOffsetHexStr")), QString::fromLatin1(hex));
    }
}

TEST_F(TKGlobInfoServerTest, VersionTestOutcomes)
{
    // A developer (the superuser here) works with data of any version.
    const int novejsi = PozadovanaVerzeDat + 5;
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA"), novejsi));
    EXPECT_EQ(gi.VersionTest(false), 0);
    // Puts the matching data version back, so that the ordinary user below starts from data that
    // fit the program.
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA"), PozadovanaVerzeDat));

    // An ordinary user is needed from here on, because the superuser above gets 0 even with newer
    // data.
    const auto userSession = UserSession(QStringLiteral("verze"));
    gi.SetDatabase(userSession.get());
    TRecordingUser* user = Recorder(*userSession);
    // With matching versions the answer depends on the argument alone: 0 for false, 1 for true.
    EXPECT_EQ(gi.VersionTest(false), 0);
    EXPECT_EQ(gi.VersionTest(true), 1);
    EXPECT_FALSE(gi.DataNovejsi());

    // The version is changed past the settings object, and the next test notices it. VersionTest
    // therefore reads the stored version again at each of these calls, and DataNovejsi follows its
    // latest result.
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '%1' WHERE PROMENNA_GLINF = 'LAST_UPGRA'").arg(novejsi));
    EXPECT_EQ(gi.VersionTest(false), 1);
    EXPECT_TRUE(gi.DataNovejsi());

    // An older server asks whether to go on; the recording user says Yes.
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '%1' WHERE PROMENNA_GLINF = 'LAST_UPGRA'")
           .arg(PozadovanaVerzeDat));
    // Requiring version 99 makes the connected server count as too old, while the data version
    // fits again.
    gi.PozadovanaVerzeServeru = {99, 0, 0, 0};
    EXPECT_EQ(gi.VersionTest(false), 1);
    // The user was asked a question and got no plain message, so the message list stays empty.
    EXPECT_TRUE(user->Zpravy.empty());
    // The user's session is local to this test, so the settings go back to the fixture's session
    // before it is destroyed.
    gi.SetDatabase(session.get());
}

// The own organisation with its web, domain, VAT numbers, default stock,
// cash desk and bank account, and the open payroll period in its entry phase.
class TKGlobInfoFirmaTest : public TKGlobInfoServerTest {
protected:
    void SetUp() override
    {
        TKGlobInfoServerTest::SetUp();
        // The organisation is created first, because %F stands for a subquery that finds its ID by
        // name in the later statements. DE99 is linked before the organisation's own CZ12345678 on
        // purpose: the tests can then tell sorting the own number first from plain table order.
        Pg(QStringLiteral(
            "SELECT CREATE_OBJCT('OBSUOR', 'Naše firma');"
            "UPDATE TSUBJC SET WWW_ADRESA_SUBJC = 'www.nase.cz', DOMENA_SUBJC = 'nase.cz' WHERE ID_SUBJC = %F;"
            "UPDATE TORGAN SET VATNO_ORGAN = 'CZ12345678' WHERE ID_ORGAN = %F;"
            "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) SELECT 'LUMRAVIA', 'ID_USER_ORGAN', "
            "ID_OBJCT::text FROM TOBJCT WHERE NAZEV_OBJCT = 'Naše firma';"
            "INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG, ID_DFLT_STOCK_VLORG, ID_DFLT_CASH_VLORG, ID_DFLT_BANK_ACC_VLORG) "
            "VALUES (1, %F, 501, 502, 503);"
            "CALL GLINF_SetString('OBMZ', 'NRM_MZ_OBD_OTEVRENE', '202403');"
            "INSERT INTO TMZOBD (NRM_MZOBD, FAZE_MZOBD) VALUES (202403, 'Z'), (202402, 'U');"
            "INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES ('CZ12345678', 'CZ'), ('SK2020', 'SK'), ('DE99', 'DE');"
            "INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) SELECT %F, v FROM unnest(ARRAY['DE99', "
            "'CZ12345678', 'SK2020']) AS v;"
            "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED) VALUES ('B2', 'Dílna')").replace(QStringLiteral("%F"), Firma));
    }

    const QString Firma = QStringLiteral("(SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = 'Naše firma')");
};

TEST_F(TKGlobInfoFirmaTest, BasicStartUpReadsTheOwnOrganisationAndThePayrollPeriod)
{
    int zmeny = 0;
    // Adds one only when the event passes this very object, so the counter checks the sender along
    // with the number of calls.
    gi.OnMzdObdPracChange = [&](TKGlobInfo* g) { zmeny += g == &gi; };
    ASSERT_TRUE(gi.InitZaklad(0, false));
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
    EXPECT_EQ(gi.NazevOrganizace, QStringLiteral("Naše firma"));
    EXPECT_EQ(gi.WwwOrganizace, QStringLiteral("www.nase.cz"));
    EXPECT_EQ(gi.DomenaOrganizace, QStringLiteral("nase.cz"));
    EXPECT_EQ(gi.IdDfltStock, QStringLiteral("501"));
    EXPECT_EQ(gi.IdDfltCash, QStringLiteral("502"));
    EXPECT_EQ(gi.IdDfltBankAcc, QStringLiteral("503"));
    EXPECT_FALSE(gi.ViceOrganizaci);
    EXPECT_EQ(gi.NazevNoNameOsoba, QStringLiteral("Neznámá osoba"));
    EXPECT_EQ(gi.NazevNoNameOrgan, QStringLiteral("Neznámá organizace"));
    // The only cost centre stands in for the missing default one.
    EXPECT_EQ(gi.IdsStredImplicit, QStringLiteral("B2"));
    // The payer flag reaches those that see only the base (the VAT period checks).
    EXPECT_TRUE(static_cast<TKBaseGlobInfo&>(gi).PlatceDph());
    // From here on database failures arrive as the system's SQL exception.
    EXPECT_THROW(session->ProvedSQL(QStringLiteral("SELECT * FROM TNENIT")), ELumraSQLException);

    // The period comes from the variable NRM_MZ_OBD_OTEVRENE and the phase from its row in TMZOBD,
    // where the letter Z gives 2.
    EXPECT_EQ(gi.MzdObdPracovni(), 202403);
    EXPECT_EQ(gi.FazeMzdObdPrac(), 2);
    EXPECT_EQ(gi.GetMzdObdPracFazeAsString(), QStringLiteral("Zadávání"));
    EXPECT_EQ(gi.DejMzdObdOtevreneText(), QStringLiteral("03 / 2024"));
    // The whole start-up announces the working period once. The two changes made below bring the
    // counter to 3.
    EXPECT_EQ(zmeny, 1);
    // The session's working period is the open one, as the client keeps it.
    for (const char* promenna : {"NrmMzObdPracovni", "PrnMzdObStart", "PrnMzdObEnd"})
        EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = %1").arg(QLatin1String(promenna))), 202403)
            << promenna;
    struct Case {
        int Obdobi;
        int Faze;
        const char* Text;
    };
    // The letter U gives phase 4. A period without a row is still accepted as the working one,
    // with phase 0 and a text saying that the phase is unknown.
    for (const Case& c : {Case{202402, 4, "Uzavřeno"}, Case{209901, 0, "! neznámá fáze !"}}) {
        // Besides the phase, the setter must move the three session variables checked below, or
        // server code that uses them would go on with the old period.
        gi.SetMzdObdPracovni(c.Obdobi);
        EXPECT_EQ(gi.FazeMzdObdPrac(), c.Faze) << c.Obdobi;
        EXPECT_EQ(gi.GetMzdObdPracFazeAsString(), QString::fromUtf8(c.Text));
        for (const char* promenna : {"NrmMzObdPracovni", "PrnMzdObStart", "PrnMzdObEnd"})
            EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = %1").arg(QLatin1String(promenna))), c.Obdobi)
                << promenna;
    }
    EXPECT_EQ(zmeny, 3);
}

// Changes the data step by step and starts up again after each step, so a field must follow the
// tables both when a value appears and when it goes away. The steps add up: the cost centres
// deleted in the second case stay deleted.
TEST_F(TKGlobInfoFirmaTest, RepeatedBasicStartUpFollowsTheData)
{
    struct Case {
        const char* Sql;
        std::function<void()> Over;
    };
    // With two cost centres the one marked as implicit wins, and with none the default is empty
    // rather than the B2 of the previous run. A second TVLORG row is what turns ViceOrganizaci on.
    const Case cases[] = {
        {"UPDATE TSTRED SET IMPLICIT_STRED = true WHERE IDS_STRED = 'B2';"
         "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED) VALUES ('A1', 'Sklad')",
         [&] { EXPECT_EQ(gi.IdsStredImplicit, QStringLiteral("B2")); }},
        {"DELETE FROM TSTRED", [&] { EXPECT_EQ(gi.IdsStredImplicit, QString()); }},
        {"INSERT INTO TVLORG (ID_VLORG, ID_ORGAN_VLORG) VALUES (2, (SELECT min(ID_OBJCT) FROM TOBJCT WHERE "
         "TRIDA_OBJCT = 'OBSUOR'))",
         [&] { EXPECT_TRUE(gi.ViceOrganizaci); }},
        {"CALL GLINF_SetString('LUMRAVIA', 'PLATCE_DPH', 'FALSE')",
         [&] { EXPECT_FALSE(static_cast<TKBaseGlobInfo&>(gi).PlatceDph()); }},
        // A template that is not there, and an ID that is no number, name no template.
        {"CALL GLINF_SetString('OBSU', 'ID_SABL_PLATEB_UPOM', '999999')",
         [&] { EXPECT_EQ(gi.IdSablPlatebUpom, QString()); }},
        {"CALL GLINF_SetString('OBSU', 'ID_SABL_PLATEB_UPOM', '1 or 1=1')",
         [&] { EXPECT_EQ(gi.IdSablPlatebUpom, QString()); }},
        {"CALL GLINF_SetString('LUMRAVIA', 'ID_CENTRAL_BANK', '77');"
         "CALL GLINF_SetString('LUMRAVIA', 'STREDISKOVA', 'TRUE')",
         [&] {
             EXPECT_EQ(gi.IdCentralBank, QStringLiteral("77"));
             EXPECT_TRUE(gi.Strediskova);
         }},
        {"CALL GLINF_SetString('OBPD', 'ZPUSOB_BLOKACI', 'r');"
         "CALL GLINF_SetString('OBDMSMBV', 'CTR_EDIT_POL_STRICT', 'ne');"
         "CALL GLINF_SetString('OBDO', 'DAT_START_COPY', '2024-03-15')",
         [&] {
             // The lower-case r is stored, yet the mode is held in upper case, so code comparing
             // it needs one form only.
             EXPECT_EQ(gi.ZpusobBlokaci, QLatin1Char('R'));
             EXPECT_FALSE(gi.CtrEditPolStrict);
             // The stored text is in year-month-day order; DateOf leaves any time of day out of
             // the comparison.
             EXPECT_EQ(DateOf(gi.DatStartCopy), EncodeDate(2024, 3, 15));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sql);
        Pg(QString::fromUtf8(c.Sql));
        ASSERT_TRUE(gi.InitZaklad(0, true));
        c.Over();
    }
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

TEST_F(TKGlobInfoFirmaTest, MainStartUpReadsVatNumbersLabelsAndClosedVatPeriods)
{
    // The label settings are an ini text with a section per computer, and this name picks
    // [PC-SKLAD]. The path given under [JINY] must not leak in, which is why the export path is
    // expected to be empty further down.
    qputenv("COMPUTERNAME", "PC-SKLAD");
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("OBPD"), QStringLiteral("LBL_EXP_DFLT_TYP"), true,
                                  QStringLiteral("[JINY]\r\nLBL_EXP_PATH=/jinam\r\n[PC-SKLAD]\r\nLBL_EXP_EXEPATH=/usr/bin/stitky"
                                                 "\r\nLBL_EXP_MASK=*.lbl\r\n")));
    // Closes the two VAT periods with the lowest numbers and opens the rest, so the last closed
    // one is at index 1.
    Pg(QStringLiteral("UPDATE TDPHOB SET UZAVRENO_DPHOB = (IDI_DPHOB <= (SELECT min(IDI_DPHOB) + 1 FROM TDPHOB))"));
    // The dictionary is local while the settings live on in the fixture, so it is detached at the
    // end of the test.
    TKDatovySlovnik slovnik;
    slovnik.SetConnection(session.get());
    gi.SetDatovySlovnik(&slovnik);
    // With no candidates the printer search cannot succeed, whatever is installed on the machine.
    gi.PdfTiskarny.clear();
    // The basic start-up runs before the main one, which here builds on the same connected session
    // and organisation.
    ASSERT_TRUE(gi.InitZaklad(0, false));
    ASSERT_TRUE(gi.InitHlavni(false, true));
    qunsetenv("COMPUTERNAME");
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
    EXPECT_TRUE(gi.Inicializovano());
    EXPECT_TRUE(slovnik.Naplneno());
    EXPECT_TRUE(slovnik.HintVcetneTechNaz());

    EXPECT_EQ(gi.DicOrganizace, QStringLiteral("CZ12345678"));
    // The size is asserted first, as the indexing below would run past the end of a shorter list.
    ASSERT_EQ(gi.VlastniDic.size(), 3u);
    EXPECT_EQ(gi.VlastniDic[0].Dic, QStringLiteral("CZ12345678"));
    EXPECT_EQ(gi.VlastniDic[0].Stat, QStringLiteral("CZ"));
    EXPECT_EQ(gi.DejStatDic(QStringLiteral("SK2020")), QStringLiteral("SK"));
    EXPECT_EQ(gi.DejStatDic(QStringLiteral("DE99")), QStringLiteral("DE"));
    // A number that is not among the own ones falls back to the own country instead of an empty
    // code.
    EXPECT_EQ(gi.DejStatDic(QStringLiteral("XX1")), gi.OwnCountry());
    EXPECT_EQ(gi.DejDicVlastniZeme(), QStringLiteral("CZ12345678"));

    EXPECT_EQ(gi.BarCodePrintProgram, QStringLiteral("/usr/bin/stitky"));
    EXPECT_EQ(gi.BarCodePrintExpMask, QStringLiteral("*.lbl"));
    EXPECT_EQ(gi.BarCodePrintExpPath, QString());

    // No PDF printer switches PDF output off.
    EXPECT_TRUE(gi.BezPdf);
    EXPECT_FALSE(gi.PdfPovoleno);

    const TKSeznamObdobi& obdobi = *gi.SeznamObdobi();
    // Two periods are closed, so at least three are needed for index 1 to exist and for an open
    // one to follow it.
    ASSERT_GE(obdobi.PocetDph(), 3);
    ASSERT_NE(gi.PosledniUzavreneDphObdobi, nullptr);
    EXPECT_EQ(gi.PosledniUzavreneDphObdobi->Idi, obdobi.DejDphObdobiIndex(1)->Idi);
    for (int i = 0; i < obdobi.PocetDph(); ++i)
        EXPECT_EQ(obdobi.DejDphObdobiIndex(i)->Uzavreno, i <= 1) << i;

    // Once done, the main start-up does nothing more without the reload flag.
    Pg(QStringLiteral("UPDATE TORGAN SET VATNO_ORGAN = 'CZ0' WHERE ID_ORGAN = ") + Firma);
    EXPECT_TRUE(gi.InitHlavni(false, false));
    EXPECT_EQ(gi.DicOrganizace, QStringLiteral("CZ12345678"));
    // The first argument is the reload flag: with it the changed number CZ0 is read, without it
    // the old one stayed.
    EXPECT_TRUE(gi.InitHlavni(true, false));
    EXPECT_EQ(gi.DicOrganizace, QStringLiteral("CZ0"));
    // Without a VAT number row the own number is still the first entry, empty;
    // every other number of the organisation follows.
    ASSERT_EQ(gi.VlastniDic.size(), 4u);
    EXPECT_EQ(gi.VlastniDic[0].Dic, QString());
    gi.SetDatovySlovnik(nullptr);
}

// Offers three candidates, of which only the second and the third have a key in the registry. The
// list order decides, so the second is taken and the third is not considered.
TEST_F(TKGlobInfoServerTest, TheFirstPdfPrinterFoundIsTaken)
{
    QTemporaryDir nastaveni;
    // The variable names a temporary folder while the keys are made and searched, and is unset
    // again so that later tests do not inherit it.
    qputenv("LUMRA_CONFIG_DIR", nastaveni.path().toUtf8());
    TRegistry registr;
    registr.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registr.CreateKey(QStringLiteral("\\Software\\Druha")));
    ASSERT_TRUE(registr.CreateKey(QStringLiteral("\\Software\\Treti")));
    gi.PdfTiskarny = {{QStringLiteral("\\Software\\Prvni"), QStringLiteral("První")},
                      {QStringLiteral("\\Software\\Druha"), QStringLiteral("Druhá")},
                      {QStringLiteral("\\Software\\Treti"), QStringLiteral("Třetí")}};
    // Starts from the opposite value, so that the false expected below can only come from the
    // search.
    gi.BezPdf = true;
    gi.NajdiPdfTiskarnu();
    qunsetenv("LUMRA_CONFIG_DIR");
    EXPECT_EQ(gi.PdfTiskarna, QStringLiteral("Druhá"));
    EXPECT_EQ(gi.PdfKlic, QStringLiteral("\\Software\\Druha"));
    EXPECT_FALSE(gi.BezPdf);
    EXPECT_TRUE(gi.PdfPovoleno);
}

// Checks lists that are kept after their first load, and the accounting part periods, which depend
// on the day the test runs. The stages are inserted in reverse order, so a lookup by ID cannot
// succeed by position.
TEST_F(TKGlobInfoServerTest, UsersAndStagesLoadOnceAndPartPeriodsFollowToday)
{
    Pg(QStringLiteral("INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE) VALUES (2, 'Schváleno'), (1, 'Návrh')"));
    UserSession(QStringLiteral("prvni"));
    UserSession(QStringLiteral("druhy"));
    ASSERT_TRUE(gi.InitZaklad(0, false));
    EXPECT_EQ(gi.SeznamEtap().DejNazevEtapy(QStringLiteral("1")), QStringLiteral("Návrh"));
    EXPECT_EQ(gi.SeznamEtap().DejNazevEtapy(QStringLiteral("3")), QString());
    // Kept for the comparison after the reload: a user is added in between, and an unchanged count
    // shows that the list was not read again.
    const int uzivatelu = gi.SeznamUziv()->Count();
    EXPECT_GE(uzivatelu, 2);
    // Compares neighbours only, which is enough to prove the whole list sorted by name without
    // regard to case.
    for (int i = 1; i < uzivatelu; ++i)
        EXPECT_LE(QString::compare(gi.SeznamUziv()->DejUzivatele(i - 1)->Nazev(), gi.SeznamUziv()->DejUzivatele(i)->Nazev(),
                                   Qt::CaseInsensitive),
                  0);
    EXPECT_EQ(gi.SeznamUziv()->KodyTrid().size(), 0u);
    // A reload keeps the lists.
    UserSession(QStringLiteral("novy"));
    ASSERT_TRUE(gi.InitHlavni(false, false));
    ASSERT_TRUE(gi.InitZaklad(0, true));
    EXPECT_EQ(gi.SeznamUziv()->Count(), uzivatelu);

    ASSERT_NE(gi.UcetniObdobi, nullptr);
    TKDilciUcObdobi* akt = gi.DejAktDilciObdobi();
    ASSERT_NE(akt, nullptr);
    const TDateTime dnes = DateOf(Now());
    // The previous part period ends the day before the current one begins,
    // across a year's end too (January's is December).
    const TKDilciUcObdobi* predchozi = gi.DejPredchoziDilciObdobi();
    ASSERT_NE(predchozi, nullptr);
    // The dates are compared only if today lies in the current part period and an earlier one was
    // found; otherwise there is no day-before relation to check. Dates count in days, so end plus
    // 1 is the next day.
    if (dnes >= akt->DtStart && dnes <= akt->DtEnd && predchozi != akt) {
        EXPECT_EQ(predchozi->DtEnd + 1, akt->DtStart) << predchozi->Idi << " " << akt->Idi;
    }
    // Asking for the previous period must not move the current one, so the same pointer is
    // expected again.
    EXPECT_EQ(gi.DejAktDilciObdobi(), akt);
    EXPECT_EQ(gi.DejMaskuCisla().isEmpty(), false);
}

TEST(TKGlobInfoTest, ObjectBasketIsTheContextsAndUnique)
{
    // The context is declared outside the inner block, so it outlives the settings and can be
    // asked about the basket after they are gone.
    TScopedAppContext context;
    {
        // The settings publish their basket in the context when created and take it back when
        // destroyed; a pointer left behind would lead to freed memory.
        TKGlobInfo gi;
        EXPECT_EQ(TKSessionContext::Current().ObjBasket(), gi.DejObjBasket());
        EXPECT_TRUE(gi.DejObjBasket()->Unikatni());
        // Without a database the mask has a default and the current part period is null, so
        // callers must test the latter before use.
        EXPECT_EQ(gi.DejMaskuCisla(), QStringLiteral("%K-%R-%C"));
        EXPECT_EQ(gi.DejAktDilciObdobi(), nullptr);
    }
    EXPECT_EQ(TKSessionContext::Current().ObjBasket(), nullptr);
}

TEST_F(TKGlobInfoServerTest, LoadedMakesTheSessionGlobalAndWarnsWithoutAnInstallFolder)
{
    // A new folder holds no settings, so InstallDir cannot be found and the warning is certain to
    // come.
    QTemporaryDir nastaveni;
    qputenv("LUMRA_CONFIG_DIR", nastaveni.path().toUtf8());
    gi.Loaded();
    qunsetenv("LUMRA_CONFIG_DIR");
    EXPECT_EQ(TKSessionContext::Current().Session(), session.get());
    EXPECT_TRUE(gi.InstalacniAdresar.isEmpty());
    // The temporary folder is filled in even though the install folder is missing; the warning
    // does not stop the rest of Loaded.
    EXPECT_FALSE(gi.DocasnyAdresar.isEmpty());
    // Asserted, not just expected, because the next line reads the first request.
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("POZOR - v registrech není definován InstallDir"));
}

} // namespace
