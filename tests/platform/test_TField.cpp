/*
 * Drives the data fields of an in-memory dataset through their setters and getters and checks the
 * stored value, the text, the null state and the errors. The fixture opens one dataset and appends
 * a record; a test fetches a field by name, writes to that record and reads it back. Texts follow
 * Czech conventions: a decimal comma, day.month.year dates and Czech messages. Fields hold state
 * between steps of one test, so order matters wherever a handler, a display format or a null value
 * is set first.
 */
#include "common/QtPrint.h"
#include "platform/data/TBlobFields.h"
#include "platform/data/TBooleanField.h"
#include "platform/data/TNumericFields.h"
#include "platform/support/TMemDataSet.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <ctime>
#include <functional>

namespace {

// One open, editable record with a field of every type.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::pair<const char*, TFieldType> defs[] = {
            {"S", TFieldType::ftString}, {"W", TFieldType::ftWideString},
            {"SI", TFieldType::ftSmallint}, {"I", TFieldType::ftInteger},
            {"WO", TFieldType::ftWord}, {"L", TFieldType::ftLargeint},
            {"AI", TFieldType::ftAutoInc}, {"F", TFieldType::ftFloat},
            {"C", TFieldType::ftCurrency}, {"BCD", TFieldType::ftBCD},
            {"FMT", TFieldType::ftFMTBcd}, {"B", TFieldType::ftBoolean},
            {"D", TFieldType::ftDate}, {"T", TFieldType::ftTime},
            {"DT", TFieldType::ftDateTime}, {"TS", TFieldType::ftTimeStamp},
            {"BL", TFieldType::ftBlob}, {"M", TFieldType::ftMemo},
            {"WM", TFieldType::ftWideMemo}, {"BY", TFieldType::ftBytes},
            {"VB", TFieldType::ftVarBytes},
        };
        // The size is 4 for ftBytes, 5 for ftString and 0 for the rest. Tests depend on both
        // numbers: "abcdefgh" is cut to "abcde", the bytes "ab" are padded to 61620000, and the
        // display width of S starts at 5.
        for (auto [name, type] : defs)
            ds.AddFieldDef(QString::fromLatin1(name), type,
                           type == TFieldType::ftBytes ? 4 : (type == TFieldType::ftString ? 5 : 0));
        // The definitions have to be in place before Open, and Append supplies the record that the
        // setters write to. The record is never posted, so the tests see the field values as they
        // stand during editing.
        ds.Open();
        ds.Append();
    }

public:
    TField* F(const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }

protected:
    // GoogleTest builds a new fixture for every test, so values, formats and handlers left on a
    // field do not reach the next test.
    TMemDataSet ds;
};

// One row of the conversion table: the setter to run on the named field and what must be read
// afterwards.
struct ConversionCase {
    const char* field;
    std::function<void(TField*)> set;
    const char* asString; // nullptr: the set must raise
    // An invalid QVariant stands for an expected null, as in the row that sets an integer field
    // from an empty text.
    QVariant value;
};

// The literals hold Czech letters in UTF-8, so they are decoded as such before they reach the
// field.
void SetText(TField* f, const char* text) { f->SetAsString(QString::fromUtf8(text)); }

TEST_F(FieldTest, ConversionsPerType)
{
    using F_ = TField*;
    // Halves round to the even neighbour: 3.5 becomes 4, but the currency 2.5 (raw 25000, four
    // decimals) becomes 2. The same holds in the fourth decimal of BCD, where 0,00005 ends as 0,
    // while 1.234567 becomes raw 12346. FMT keeps eight decimals. Dates count days from
    // 30.12.1899, so 2.5 is noon on 1.1.1900, and a date field drops the fraction of 45000.75. A
    // midnight time is left out of a timestamp's text.
    const ConversionCase cases[] = {
        {"S", [](F_ f) { SetText(f, "abcdefgh"); }, "abcde", QStringLiteral("abcde")},
        {"S", [](F_ f) { f->SetAsInteger(42); }, "42", QStringLiteral("42")},
        {"S", [](F_ f) { f->SetAsFloat(1.5); }, "1,5", QStringLiteral("1,5")},
        {"W", [](F_ f) { SetText(f, "žluťoučký"); }, "žluťoučký", QStringLiteral("žluťoučký")},
        {"I", [](F_ f) { SetText(f, " 12 "); }, "12", 12},
        {"I", [](F_ f) { SetText(f, "12a"); }, nullptr, {}},
        {"I", [](F_ f) { SetText(f, ""); }, "", {}},
        {"I", [](F_ f) { f->SetAsFloat(2.6); }, "3", 3},
        {"I", [](F_ f) { f->SetAsLargeInt(5000000000LL); }, nullptr, {}},
        {"SI", [](F_ f) { f->SetAsInteger(40000); }, nullptr, {}},
        {"SI", [](F_ f) { f->SetAsInteger(-32768); }, "-32768", -32768},
        {"WO", [](F_ f) { f->SetAsInteger(-1); }, nullptr, {}},
        {"L", [](F_ f) { SetText(f, "9000000000"); }, "9000000000", QVariant(9000000000LL)},
        {"AI", [](F_ f) { f->SetAsInteger(7); }, "7", 7},
        {"F", [](F_ f) { SetText(f, "3,25"); }, "3,25", 3.25},
        {"F", [](F_ f) { SetText(f, "1 234,5"); }, "1234,5", 1234.5},
        {"F", [](F_ f) { SetText(f, "3.25"); }, nullptr, {}},
        {"F", [](F_ f) { SetText(f, "tři"); }, nullptr, {}},
        {"C", [](F_ f) { f->SetAsFloat(12.5); }, "12,5", 12.5},
        {"BCD", [](F_ f) { f->SetAsFloat(1.234567); }, "1,2346", QVariant::fromValue(Currency::FromRaw(12346))},
        {"BCD", [](F_ f) { SetText(f, "0,00005"); }, "0", QVariant::fromValue(Currency())},
        {"BCD", [](F_ f) { f->SetAsCurrency(Currency::FromRaw(-15)); }, "-0,0015", QVariant::fromValue(Currency::FromRaw(-15))},
        {"I", [](F_ f) { f->SetAsCurrency(Currency::FromRaw(25000)); }, "2", 2},
        {"I", [](F_ f) { f->SetAsFloat(3.5); }, "4", 4},
        {"FMT", [](F_ f) { SetText(f, "0,123456789"); }, "0,12345679", 0.12345679},
        {"B", [](F_ f) { SetText(f, "ano"); }, "True", true},
        {"B", [](F_ f) { SetText(f, "False"); }, "False", false},
        {"B", [](F_ f) { f->SetAsInteger(2); }, "True", true},
        {"B", [](F_ f) { SetText(f, "možná"); }, nullptr, {}},
        {"D", [](F_ f) { SetText(f, "1.2.2024"); }, "1.2.2024", QDate(2024, 2, 1)},
        {"D", [](F_ f) { SetText(f, "31.2.2024"); }, nullptr, {}},
        {"D", [](F_ f) { f->SetAsFloat(45000.75); }, "15.3.2023", QDate(2023, 3, 15)},
        {"T", [](F_ f) { SetText(f, "8:05"); }, "8:05:00", QTime(8, 5)},
        {"T", [](F_ f) { SetText(f, "25:00"); }, nullptr, {}},
        {"DT", [](F_ f) { SetText(f, "1.2.2024 13:30:15"); }, "1.2.2024 13:30:15",
         QDateTime(QDate(2024, 2, 1), QTime(13, 30, 15))},
        {"DT", [](F_ f) { f->SetAsFloat(2.5); }, "1.1.1900 12:00:00",
         QDateTime(QDate(1900, 1, 1), QTime(12, 0))},
        {"TS", [](F_ f) { f->SetAsDateTime(QDateTime(QDate(2024, 5, 6), QTime(0, 0))); }, "6.5.2024",
         QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
        {"BL", [](F_ f) { f->SetAsBytes(QByteArray("\x01\x02", 2)); }, "\x01\x02", QByteArray("\x01\x02", 2)},
        {"M", [](F_ f) { SetText(f, "dlouhý text"); }, "dlouhý text", QStringLiteral("dlouhý text")},
        {"WM", [](F_ f) { f->SetAsBytes("abc"); }, "abc", QStringLiteral("abc")},
        {"BY", [](F_ f) { f->SetAsBytes("ab"); }, "61620000", QByteArray("ab\0\0", 4)},
        {"VB", [](F_ f) { f->SetAsBytes("ab"); }, "6162", QByteArray("ab")},
    };
    // Rows run in order on the same record, and several of them use the same field.
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " -> " + (c.asString ? c.asString : "error"));
        TField* field = F(c.field);
        // Without this a value from an earlier row would remain, and the null check after a
        // refused set would fail for the wrong reason.
        field->Clear();
        if (!c.asString) {
            EXPECT_THROW(c.set(field), Exception);
            // A refused set must not leave a partial or clamped value behind, such as 32767 for
            // 40000 in SI.
            EXPECT_TRUE(field->IsNull());
            continue;
        }
        c.set(field);
        EXPECT_EQ(field->AsString(), QString::fromUtf8(c.asString));
        EXPECT_EQ(field->AsVariant(), c.value);
        // Null is checked apart from the text, since an empty text alone does not prove that the
        // field has no value.
        EXPECT_EQ(field->IsNull(), !c.value.isValid());
    }
}

TEST_F(FieldTest, BadTextRaisesConvertErrorInCzech)
{
    try {
        F("I")->SetAsString(QStringLiteral("x1"));
        // Reached only when the setter did not throw; FAIL records the failure and leaves the
        // test.
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'x1' není platné celé číslo");
    }
    // A string field accepts any text, so here the conversion fails on reading and not on writing.
    F("S")->SetAsString(QStringLiteral("abc"));
    EXPECT_THROW(F("S")->AsInteger(), EConvertError);
    try {
        // A number outside the range is a database error that names the field and its limits,
        // unlike unreadable text, which is a conversion error.
        F("SI")->SetAsInteger(99999);
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(),
                  "99999 není platná hodnota pole 'SI'. Povolený rozsah je -32768 až 32767");
    }
}

TEST_F(FieldTest, NullReadsAsEmptyOrZero)
{
    const char* const names[] = {"S", "I", "L", "F", "C", "B", "D", "DT", "M", "BL"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TField* field = F(name);
        field->Clear();
        EXPECT_TRUE(field->IsNull());
        EXPECT_FALSE(field->AsVariant().isValid());
        EXPECT_TRUE(field->AsString().isEmpty());
    }
    // The typed getters have no way to tell null from a real zero or false; a caller who needs the
    // difference has to ask IsNull first.
    EXPECT_EQ(F("I")->AsInteger(), 0);
    EXPECT_EQ(F("F")->AsFloat(), 0.0);
    EXPECT_FALSE(F("B")->AsBoolean());
    EXPECT_EQ(F("I")->DisplayText(), "");
    // An invalid QVariant is accepted as null and is not treated as a failed conversion.
    F("I")->SetAsVariant(QVariant());
    EXPECT_TRUE(F("I")->IsNull());
}

TEST_F(FieldTest, AccessAsAnotherKindIsRefused)
{
    // The field holds a value here, so the refusal comes from the kind of access and not from
    // null.
    F("B")->SetAsBoolean(true);
    EXPECT_THROW(F("B")->AsDateTime(), EDatabaseError);
    EXPECT_THROW(F("I")->SetAsDateTime(QDateTime::currentDateTime()), EDatabaseError);
    try {
        F("D")->AsBoolean();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "K poli 'D' nelze přistupovat jako k typu Boolean");
    }
}

TEST_F(FieldTest, TextGoesThroughGetAndSetTextHandlers)
{
    TField* field = F("I");
    // The flag tells the handler which text is wanted: DisplayText passes true and gets "[40]",
    // Text passes false and gets "40".
    field->OnGetText = [](TField* f, QString& text, bool display) {
        text = display ? QStringLiteral("[%1]").arg(f->AsInteger()) : QString::number(f->AsInteger());
    };
    // The handler has to store the value itself; the text "4" ends as 4 * 10 = 40, which shows
    // that the default conversion did not run as well.
    field->OnSetText = [](TField* f, const QString& text) { f->SetAsInteger(text.toInt() * 10); };
    field->SetText(QStringLiteral("4"));
    EXPECT_EQ(field->AsInteger(), 40);
    EXPECT_EQ(field->DisplayText(), "[40]");
    EXPECT_EQ(field->Text(), "40");
    // With no format set, a currency field adds the currency sign for display and leaves it out of
    // the text for editing.
    F("C")->SetAsFloat(3);
    EXPECT_EQ(F("C")->DisplayText(), "3,00 Kč");
    EXPECT_EQ(F("C")->Text(), "3,00");
    EXPECT_EQ(F("C")->AsCurrency(), Currency(3));
    F("L")->SetAsInteger(1234567);
    // Until an edit format is given, the display format shapes the editing text of a numeric field
    // too.
    F("L")->SetDisplayFormat(QStringLiteral("#,##0"));
    EXPECT_EQ(F("L")->DisplayText(), "1 234 567");
    EXPECT_EQ(F("L")->Text(), "1 234 567");
    F("L")->SetEditFormat(QStringLiteral("0"));
    EXPECT_EQ(F("L")->Text(), "1234567");
    // Without a format an amount reads in Czech: the thousands apart and the
    // field's decimals, at least two.
    for (const auto& [text, zobrazeni] : {std::pair{"1876,9", "1 876,90"}, {"871,9417", "871,9417"},
                                         {"-179620", "-179 620,00"}, {"0,5", "0,50"}}) {
        F("BCD")->SetAsString(QString::fromUtf8(text));
        EXPECT_EQ(F("BCD")->DisplayText(), QString::fromUtf8(zobrazeni)) << text;
        EXPECT_EQ(F("BCD")->Text(), QString::fromUtf8(text)) << "editing keeps the plain number";
    }
    // An explicit format replaces the default Czech form, so 2,5 shows exactly the two decimals
    // asked for.
    F("BCD")->SetAsString(QStringLiteral("2,5"));
    F("BCD")->SetDisplayFormat(QStringLiteral("0.00"));
    EXPECT_EQ(F("BCD")->DisplayText(), "2,50");
    F("DT")->SetAsDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4)));
    // In these patterns mm is the month and nn the minutes, hence 01 and 04. For a date and time
    // the display format leaves Text as it was, unlike the numeric field above.
    F("DT")->SetDisplayFormat(QStringLiteral("yyyy-mm-dd hh:nn"));
    EXPECT_EQ(F("DT")->DisplayText(), "2024-01-02 03:04");
    EXPECT_EQ(F("DT")->Text(), "2.1.2024 3:04:00");
}

TEST_F(FieldTest, BlobStreamsReadAndWriteThroughTheField)
{
    // The static cast is valid because BL was defined as ftBlob; it would not check a wrong type.
    auto* blob = static_cast<TBlobField*>(F("BL"));
    {
        // The inner block destroys the write stream before the field is read, so both writes must
        // have reached the field by then.
        std::unique_ptr<QIODevice> stream = ds.CreateBlobStream(blob, TBlobStreamMode::bmWrite);
        stream->write("hello ");
        stream->write("world");
    }
    EXPECT_EQ(blob->AsBytes(), "hello world");
    std::unique_ptr<QIODevice> reader = ds.CreateBlobStream(blob, TBlobStreamMode::bmRead);
    // Skips the six bytes of "hello " so that the read starts at "world".
    reader->seek(6);
    EXPECT_EQ(reader->read(5), "world");
    EXPECT_EQ(blob->BlobSize(), 11);
}

// A text shows the stored date and time as they are, also in a zone where
// that day has no midnight (the clocks went on at 0:00).
TEST_F(FieldTest, DateAndTimeTextsShowTheStoredParts)
{
    // The values are stored before the zone changes, so only the making of the text runs under the
    // new zone.
    F("D")->SetAsVariant(QDate(2018, 11, 4));
    F("T")->SetAsVariant(QTime(0, 0));
    // A null array means that TZ was not set, which the guard tells apart from an empty value when
    // it restores it.
    const QByteArray zone = qgetenv("TZ");
    // Runs on every way out of the test, so a changed zone does not leak into later tests of the
    // same process. It captures the saved value by reference, which holds because the guard is
    // declared later and destroyed first.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "America/Sao_Paulo");
    // The C library takes over a changed TZ only for certain after this call.
    tzset();
    EXPECT_EQ(F("D")->DisplayText(), "4.11.2018");
    EXPECT_EQ(F("D")->AsString(), "4.11.2018");
    EXPECT_EQ(F("T")->DisplayText(), "0:00:00");
    // A date has no time part, so the hours and minutes print as zeros even where that midnight
    // did not exist.
    F("D")->SetDisplayFormat(QStringLiteral("d.m.yyyy hh:nn"));
    EXPECT_EQ(F("D")->DisplayText(), "4.11.2018 00:00");
}

TEST_F(FieldTest, DisplayPropertiesHaveDefaults)
{
    EXPECT_EQ(F("S")->DisplayWidth(), 5);
    EXPECT_EQ(F("I")->Alignment(), Qt::AlignRight);
    EXPECT_EQ(F("S")->Alignment(), Qt::AlignLeft);
    EXPECT_EQ(F("S")->DisplayLabel(), "S");
    F("S")->SetDisplayWidth(30);
    EXPECT_EQ(F("S")->DisplayWidth(), 30);
    EXPECT_EQ(F("S")->Index(), 0);
    EXPECT_TRUE(F("S")->ProviderFlags().testFlag(pfInUpdate));
    auto* boolean = static_cast<TBooleanField*>(F("B"));
    // The text before the semicolon stands for true, the one after it for false. Input ignores
    // case, and reading gives the configured spelling, so "ne" comes back as "Ne".
    boolean->SetDisplayValues(QStringLiteral("Ano;Ne"));
    boolean->SetAsString(QStringLiteral("ne"));
    EXPECT_EQ(boolean->AsString(), "Ne");
}

} // namespace
