/*
 * Checks filter parameters: lookup by name, typed access to values, computed start values, and the
 * reset and backup of a whole collection. Each parameter keeps a current, a start and a backup
 * value. PripravStart prepares the start value by the parameter's InitValueStart, ObnovStart makes
 * start values current, and ZalohujHodnoty with ObnovZalohu saves and returns the current ones.
 * Computed system dates come from the user of the session set in the session context.
 */
#include "nonvisual/model/TKFilterParams.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/AppContext.h"

#include <gtest/gtest.h>

namespace {

// A user whose system date is fixed, so that computed start values show
// where they came from.
class TPevneDatumUzivatel : public TRecordingUser {
public:
    using TRecordingUser::TRecordingUser;
    TDateTime CurrLumraDate() override { return EncodeDate(2026, 3, 5); }
    // Same day as above plus 14:30, so a start value taken from the wrong one of the two methods
    // shows.
    TDateTime CurrLumraTimeStamp() override { return EncodeDate(2026, 3, 5) + EncodeTime(14, 30, 0, 0); }
};

TEST(TKFilterParamsTest, FindsByNameIgnoringCase)
{
    TKFilterParams params;
    TKFilterParam* od = params.PridejParam(QStringLiteral("DatumOd"));
    EXPECT_EQ(od->InitValueStart(), TInitValue::fivLoaded);
    EXPECT_TRUE(od->ValueStart().isNull());
    EXPECT_EQ(params.DejParam(QStringLiteral("datumod")), od);
    // An unknown name gives a null pointer, not an exception and not a new parameter.
    EXPECT_EQ(params.DejParam(QStringLiteral("DatumDo")), nullptr);
}

TEST(TKFilterParamsTest, DatesAndCheckBoxes)
{
    TKFilterParams params;
    TKFilterParam* datum = params.PridejParam(QStringLiteral("Datum"));
    datum->SetAsDate(EncodeDate(2026, 12, 17) + EncodeTime(14, 30, 0, 0));
    EXPECT_EQ(datum->GetAsDate(), EncodeDate(2026, 12, 17));
    // Here the time part, 0.75 of a day or 18:00, goes in through the untyped setter, so GetAsDate
    // itself has to cut it off.
    datum->SetValue(EncodeDate(2026, 12, 17) + 0.75);
    EXPECT_EQ(datum->GetAsDate(), EncodeDate(2026, 12, 17));

    TKFilterParam* zaskrtnuti = params.PridejParam(QStringLiteral("Jen platne"));
    // A check box has three states, the same 0, 1 and 2 that the unchecked, checked and grayed
    // start values give below.
    for (quint8 stav : {quint8(0), quint8(1), quint8(2)}) {
        zaskrtnuti->SetAsBool(stav);
        EXPECT_EQ(zaskrtnuti->GetAsBool(), stav);
    }
    // Read modulo 256, as the stored integer was.
    zaskrtnuti->SetValue(257);
    // 257 - 256 = 1, so the box reads as checked.
    EXPECT_EQ(zaskrtnuti->GetAsBool(), 1);
}

TEST(TKFilterParamsTest, StartValues)
{
    TScopedAppContext context;
    TKSQLConnection session;
    session.SetUserLumra(new TPevneDatumUzivatel(&session));
    // PripravStart takes no session, so the context must hold one before the system date cases
    // run.
    TKSessionContext::Current().SetSession(&session);
    struct Case {
        TInitValue Init;
        QVariant Start;
        // Whether the values are to be stored: true only for fivLoaded, as the other kinds are
        // worked out anew by PripravStart.
        bool Ulozen;
    };
    const Case cases[] = {
        {TInitValue::fivLoaded, QString(), true},
        {TInitValue::fivCurrDate, Date(), false},
        {TInitValue::fivCurrLumraDate, EncodeDate(2026, 3, 5), false},
        {TInitValue::fivCurrLumraTimeStamp, EncodeDate(2026, 3, 5) + EncodeTime(14, 30, 0, 0), false},
        {TInitValue::fivUnchecked, QVariant::fromValue<quint8>(0), false},
        {TInitValue::fivChecked, QVariant::fromValue<quint8>(1), false},
        {TInitValue::fivGrayed, QVariant::fromValue<quint8>(2), false},
    };
    for (const Case& c : cases) {
        TKFilterParam p;
        p.SetInitValueStart(c.Init);
        p.PripravStart();
        EXPECT_EQ(p.ValueStart(), c.Start) << int(c.Init);
        EXPECT_EQ(p.HodnotyUkladany(), c.Ulozen) << int(c.Init);
    }
    // A stored start value is kept as it is.
    TKFilterParam ulozeny;
    ulozeny.SetValueStart(QStringLiteral("ABC"));
    ulozeny.PripravStart();
    EXPECT_EQ(ulozeny.ValueStart(), QVariant(QStringLiteral("ABC")));
    // The session is a local object destroyed before the context, so the pointer to it is cleared
    // first.
    TKSessionContext::Current().SetSession(nullptr);
}

TEST(TKFilterParamsTest, ResetBackupAndRestore)
{
    TKFilterParams params;
    TKFilterParam* a = params.PridejParam(QStringLiteral("A"));
    TKFilterParam* b = params.PridejParam(QStringLiteral("B"));
    a->SetValueStart(1);
    b->SetValueStart(QStringLiteral("x"));
    int starty = 0;
    int zalohy = 0;
    params.OnObnovenoStart = [&](TKFilterParams* p) {
        ++starty;
        // A reset from inside its own event does nothing.
        a->SetValue(99);
        // Without the guard against nesting this call would raise the event again and recurse
        // without end.
        p->ObnovStart();
    };
    params.OnObnovenaZaloha = [&](TKFilterParams*) { ++zalohy; };

    params.ObnovStart();
    EXPECT_EQ(starty, 1);
    EXPECT_EQ(a->Value(), QVariant(99));
    EXPECT_EQ(b->Value(), QVariant(QStringLiteral("x")));

    // Saves 99 and "x"; the 5 and "y" set next are what ObnovZalohu has to undo.
    params.ZalohujHodnoty();
    a->SetValue(5);
    b->SetValue(QStringLiteral("y"));
    params.ObnovZalohu();
    EXPECT_EQ(zalohy, 1);
    EXPECT_EQ(a->Value(), QVariant(99));
    EXPECT_EQ(b->Value(), QVariant(QStringLiteral("x")));

    // A failing event leaves the collection usable.
    params.OnObnovenoStart = [](TKFilterParams*) { throw std::runtime_error("chyba"); };
    // The exception reaches the caller, and the nesting guard must be released on the way out.
    // Otherwise the next ObnovStart would be taken for a nested one and the count would stay at 1.
    EXPECT_THROW(params.ObnovStart(), std::runtime_error);
    params.OnObnovenoStart = [&](TKFilterParams*) { ++starty; };
    params.ObnovStart();
    EXPECT_EQ(starty, 2);
}

TEST(TKFilterParamsTest, AssignCopiesTheFilterValues)
{
    TKFilterParam zdroj;
    zdroj.SetName(QStringLiteral("Od"));
    // The three values differ from one another, so a copy that mixed up current, start and backup
    // would be noticed.
    zdroj.SetValue(3);
    zdroj.SetValueStart(1);
    zdroj.SetValueBackup(2);
    zdroj.SetInitValueStart(TInitValue::fivChecked);
    TKFilterParam cil;
    cil.Assign(&zdroj);
    EXPECT_EQ(cil.Name(), QStringLiteral("Od"));
    EXPECT_EQ(cil.Value(), QVariant(3));
    EXPECT_EQ(cil.ValueStart(), QVariant(1));
    EXPECT_EQ(cil.ValueBackup(), QVariant(2));
    EXPECT_EQ(cil.InitValueStart(), TInitValue::fivChecked);
}

} // namespace
