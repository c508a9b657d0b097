/*
 * Checks how a set of filter parameters, split into sections 0, 1 and 2, stores, refuses, empties
 * and copies its entries. The tests write through NastavParam and read back through Sekce and
 * DejParam. Refusals surface as messages of the current session's user, so the fixture makes its
 * session current and reads them from the recording user.
 */
#include "nonvisual/model/TKSetFilterParams.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The global session (not connected) with a user who records the messages.
class FilterParamSet : public ::testing::Test {
protected:
    // The user is attached before the session becomes current, because the set has no connection
    // of its own and its messages must land in the very object the tests read.
    void SetUp() override
    {
        session = std::make_unique<TKSQLConnection>();
        user = new TRecordingUser(session.get());
        session->SetUserLumra(user);
        TKSessionContext::Current().SetSession(session.get());
    }

    QStringList Zpravy() const
    {
        QStringList texty;
        for (const auto& z : user->Zpravy)
            texty << z.Text;
        return texty;
    }

    // Declared first, so the application context exists before the session and the parameters and
    // is destroyed after them.
    TScopedAppContext context;
    std::unique_ptr<TKSQLConnection> session;
    TRecordingUser* user = nullptr;
    TKSetFilterParams params;
};

TEST_F(FilterParamSet, NastavParamCreatesOnlyWhatHasAValue)
{
    // A null string counts as no value just like an invalid variant, while the number 0 is a
    // value. A start value alone is enough, and vytvorit forces a parameter that has neither.
    const struct {
        int sekce;
        const char* jmeno;
        bool vytvorit;
        QVariant start;
        QVariant hodnota;
        bool vznikne;
    } pripady[] = {
        {2, "PRAZDNY", false, QVariant(), QVariant(), false},
        {2, "PRAZDNY_TEXT", false, QString(), QString(), false},
        {2, "VYNUCENY", true, QVariant(), QVariant(), true},
        {2, "HODNOTA", false, QVariant(), 5, true},
        {1, "START", false, QStringLiteral("A"), QVariant(), true},
        {0, "NULA", false, QVariant(), 0, true},
    };
    for (const auto& p : pripady) {
        const QString jmeno = QString::fromLatin1(p.jmeno);
        params.NastavParam(p.sekce, jmeno, p.vytvorit, p.start, p.hodnota);
        const TKFilterParam* param = params.Sekce(p.sekce)->DejParam(jmeno);
        ASSERT_EQ(param != nullptr, p.vznikne) << p.jmeno;
        if (param) {
            EXPECT_EQ(param->Value(), p.hodnota) << p.jmeno;
            EXPECT_EQ(param->ValueStart(), p.start) << p.jmeno;
        }
    }
    // Four rows aim at section 2, but just VYNUCENY and HODNOTA come into being.
    EXPECT_EQ(params.Sekce(2)->Count(), 2);
    EXPECT_TRUE(Zpravy().isEmpty());

    // An existing parameter takes the values, also empty ones, and the
    // name as written now.
    params.NastavParam(2, QStringLiteral("hodnota"), false, QVariant(), QVariant());
    // Found under the upper-case name although it is now stored as "hodnota": the lookup ignores
    // case. The same call replaced the value 5 by nothing, and the count stays 2.
    const TKFilterParam* param = params.Sekce(2)->DejParam(QStringLiteral("HODNOTA"));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Name(), QStringLiteral("hodnota"));
    EXPECT_TRUE(param->Value().isNull());
    EXPECT_EQ(params.Sekce(2)->Count(), 2);
}

TEST_F(FilterParamSet, MissingSectionOrNameIsToldToTheUser)
{
    // vytvorit is true and both values are given, so the refusal can come from the section or the
    // name alone.
    params.NastavParam(kfs_Zadna, QStringLiteral("X"), true, 1, 1);
    params.NastavParam(-1, QStringLiteral("X"), true, 1, 1);
    params.NastavParam(7, QStringLiteral("X"), true, 1, 1);
    params.NastavParam(1, QString(), true, 1, 1);
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("Není určena sekce filtru, nelze vytvořit parametr."),
                            QStringLiteral("Není určena sekce filtru, nelze vytvořit parametr."),
                            QStringLiteral("Není určena sekce filtru, nelze vytvořit parametr."),
                            QStringLiteral("Parametr musí mít jméno")}));
    EXPECT_TRUE(params.JePrazdny());
}

TEST_F(FilterParamSet, EmptyMeansAtMostAnEmptyWordsText)
{
    EXPECT_TRUE(params.JePrazdny());
    params.NastavParam(0, QStringLiteral("WORDS_TEXT"), true, QString(), QString());
    EXPECT_TRUE(params.JePrazdny());
    params.NastavParam(0, QStringLiteral("WORDS_TEXT"), true, QString(), QStringLiteral("faktura"));
    EXPECT_FALSE(params.JePrazdny());
    params.NastavParam(0, QStringLiteral("WORDS_TEXT"), true, QString(), QString());
    // WORDS_TEXT was emptied again just before, so WORDS_KDE alone makes the set non-empty, even
    // with the value 0.
    params.NastavParam(0, QStringLiteral("WORDS_KDE"), true, 0, 0);
    EXPECT_FALSE(params.JePrazdny());

    for (int sekce : {1, 2}) {
        TKSetFilterParams jine;
        jine.NastavParam(sekce, QStringLiteral("X"), true, QVariant(), QVariant());
        EXPECT_FALSE(jine.JePrazdny()) << sekce;
    }
    params.Vymaz();
    EXPECT_TRUE(params.JePrazdny());
    // JePrazdny would also accept an empty WORDS_TEXT left behind; the count proves that Vymaz
    // removed it.
    EXPECT_EQ(params.Sekce(0)->Count(), 0);
}

TEST_F(FilterParamSet, CopyKeepsEverySectionWithStartValues)
{
    params.NastavParam(0, QStringLiteral("WORDS_TEXT"), false, QString(), QStringLiteral("modrá"));
    params.NastavParam(1, QStringLiteral("OD"), false, QStringLiteral("1.1.2026"), QStringLiteral("5.1.2026"));
    params.NastavParam(2, QStringLiteral("STAV"), true, 1, 2);
    params.Sekce(2)->DejParam(QStringLiteral("STAV"))->SetInitValueStart(TInitValue::fivChecked);

    TKSetFilterParams kopie;
    // An entry of the target's own, absent from the source, shows that Assign replaces the
    // contents instead of merging: section 2 ends with STAV alone.
    kopie.NastavParam(2, QStringLiteral("STARY"), true, 0, 0);
    kopie.Assign(&params);
    EXPECT_EQ(kopie.Sekce(0)->DejParam(QStringLiteral("WORDS_TEXT"))->Value().toString(), QStringLiteral("modrá"));
    const TKFilterParam* od = kopie.Sekce(1)->DejParam(QStringLiteral("OD"));
    ASSERT_NE(od, nullptr);
    EXPECT_EQ(od->ValueStart().toString(), QStringLiteral("1.1.2026"));
    EXPECT_EQ(od->Value().toString(), QStringLiteral("5.1.2026"));
    const TKFilterParam* stav = kopie.Sekce(2)->DejParam(QStringLiteral("STAV"));
    ASSERT_NE(stav, nullptr);
    EXPECT_EQ(stav->InitValueStart(), TInitValue::fivChecked);
    EXPECT_EQ(kopie.Sekce(2)->DejParam(QStringLiteral("STARY")), nullptr);
    EXPECT_EQ(kopie.Sekce(2)->Count(), 1);
}

} // namespace
