#include "nonvisual/model/TKGlobInfo.h"

#include "kernel/Kernel.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/BranchSessionFixture.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>

namespace {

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
    for (const Case& c : {Case{"%K-%R-%C", "--"}, Case{"%k/%r/%c", "//"}, Case{"%K-%K", "-%K"}, Case{"", "--"}})
        EXPECT_EQ(gi.DejOddelovaceCisla(QString::fromLatin1(c.Maska)), QString::fromLatin1(c.Oddelovace)) << c.Maska;
    EXPECT_EQ(TKGlobInfo::DejCestuExportu(QStringLiteral("C:\\Data\\")), QStringLiteral("C:\\Data"));
    EXPECT_EQ(TKGlobInfo::DejCestuExportu(QStringLiteral("C:\\Data/")), QStringLiteral("C:\\Data"));
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(202403), QStringLiteral("03 / 2024"));
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(0), QStringLiteral("Start"));
    EXPECT_EQ(TKGlobInfo::DejMzdObdText(220012), QStringLiteral("Neomezeno"));
    for (const auto& [offset, zkr] : {std::pair{"03000000000000", "03"}, std::pair{"123456789012", "123456789012"},
                                      std::pair{"", ""}}) {
        gi.IdOffset = QString::fromLatin1(offset);
        EXPECT_EQ(gi.DejIdOffsetZkr(), QString::fromLatin1(zkr)) << offset;
    }
    gi.IdNoNameOsoba = QStringLiteral("7");
    EXPECT_TRUE(gi.JeNikdo(QString()));
    EXPECT_TRUE(gi.JeNikdo(QStringLiteral("7")));
    EXPECT_FALSE(gi.JeNikdo(QStringLiteral("8")));
}

// Counts the exceptions that reach the main window.
class TOkno : public TMainWindowLink {
public:
    void CMWievExcept(const std::exception&) override { ++Vyjimky; }
    void CMWievInternalError(TObject*) override {}
    void CMOnNewRecObjct(TComponent*) override {}
    void CMRefrBoxAdresa(TComponent*) override {}
    int Vyjimky = 0;
};

class TKGlobInfoServerTest : public BranchSessionFixture {
protected:
    void SetUp() override
    {
        BranchSessionFixture::SetUp();
        session = AdminSession();
        gi.SetDatabase(session.get());
    }
    void TearDown() override { gi.SetDatabase(nullptr); }

    std::unique_ptr<TKSQLConnection> session;
    TKGlobInfo gi;
};

TEST_F(TKGlobInfoServerTest, VariablesAreBoundAndWritten)
{
    EXPECT_EQ(session->GlobInfo(), &gi);
    // Quotes in a section or name are data, not SQL.
    const QString divny = QStringLiteral("X\" or \"1\" = \"1");
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("LUMRAVIA"), divny), QString());
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), divny, false, QStringLiteral("a'b\"c")));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), divny), QStringLiteral("a'b\"c"));
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), divny, false, QStringLiteral("druha")));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), divny), QStringLiteral("druha"));
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("DLOUHA"), true, QString(300, QLatin1Char('x'))));
    EXPECT_EQ(gi.DejPromennouBlob(QStringLiteral("TEST"), QStringLiteral("DLOUHA")), QString(300, QLatin1Char('x')));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("DLOUHA")), QString());

    struct Case {
        const char* Hodnota;
        bool Def;
        bool Vysledek;
    };
    const Case cases[] = {{" ano ", false, true}, {"TRUE", false, true}, {"Yes", true, false},
                          {"", true, true},       {"", false, false},    {"false", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hodnota);
        ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("B"), false, QString::fromLatin1(c.Hodnota)));
        EXPECT_EQ(gi.DejPromennouBool(QStringLiteral("TEST"), QStringLiteral("B"), c.Def), c.Vysledek);
    }
    EXPECT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("I"), 42));
    EXPECT_EQ(gi.DejPromennouInt(QStringLiteral("TEST"), QStringLiteral("I")), 42);
    EXPECT_TRUE(gi.ZapisPromennouBool(QStringLiteral("TEST"), QStringLiteral("B"), true));
    EXPECT_EQ(gi.DejPromennouStr(QStringLiteral("TEST"), QStringLiteral("B")), QStringLiteral("TRUE"));
    // A text that is no number reads 0 and is reported.
    TOkno okno;
    context.Context().SetMainWindow(&okno);
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("I"), false, QStringLiteral("12a")));
    EXPECT_EQ(gi.DejPromennouInt(QStringLiteral("TEST"), QStringLiteral("I")), 0);
    EXPECT_EQ(okno.Vyjimky, 1);
    context.Context().SetMainWindow(nullptr);

    TKGlobInfo bezSpojeni;
    EXPECT_THROW(bezSpojeni.ZapisPromennou(QStringLiteral("TEST"), QStringLiteral("X"), false, QString()), ExceptLumravia);
}

TEST_F(TKGlobInfoServerTest, BasicSettingsEdgeCases)
{
    struct Case {
        const char* Sekce;
        const char* Nazev;
        const char* Hodnota;
        std::function<void()> Over;
    };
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
    EXPECT_TRUE(Recorder(*session)->Zpravy.empty());
}

TEST_F(TKGlobInfoServerTest, IdOffsetGoesToTheSessionAsHex)
{
    for (const auto& [offset, hex] : {std::pair{"03000000000000", "3"}, std::pair{"255000000000000", "FF"},
                                      std::pair{"12", "C"}}) {
        SCOPED_TRACE(offset);
        ASSERT_FALSE(cd_Set_property_value(branch->Admin(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                           QString::fromLatin1(offset)));
        gi.NastavIdOffset();
        EXPECT_EQ(gi.IdOffset, QString::fromLatin1(offset));
        EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = IdOffsetHexStr")), QString::fromLatin1(hex));
    }
}

TEST_F(TKGlobInfoServerTest, VersionTestOutcomes)
{
    // A developer (the superuser here) works with data of any version.
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA"), 17240));
    EXPECT_EQ(gi.VersionTest(false), 0);
    ASSERT_TRUE(gi.ZapisPromennou(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA"), 17235));

    const auto userSession = UserSession(QStringLiteral("verze"));
    gi.SetDatabase(userSession.get());
    TRecordingUser* user = Recorder(*userSession);
    EXPECT_EQ(gi.VersionTest(false), 0);
    EXPECT_EQ(gi.VersionTest(true), 1);
    EXPECT_FALSE(gi.DataNovejsi());

    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '17240' WHERE PROMENNA_GLINF = 'LAST_UPGRA'"));
    EXPECT_EQ(gi.VersionTest(false), 1);
    EXPECT_TRUE(gi.DataNovejsi());

    // An older server asks whether to go on; the recording user says Yes.
    Pg(QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '17235' WHERE PROMENNA_GLINF = 'LAST_UPGRA'"));
    gi.PozadovanaVerzeServeru = {99, 0, 0, 0};
    EXPECT_EQ(gi.VersionTest(false), 1);
    EXPECT_TRUE(user->Zpravy.empty());
    gi.SetDatabase(session.get());
}

} // namespace
