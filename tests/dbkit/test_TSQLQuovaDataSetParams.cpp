/*
 * Exercises query parameters on ten goods with ids 1 to 10: values set by hand, taken from another
 * dataset's current record or read from raw memory. An open or refresh reads the current values,
 * and the ids read back show which ones were used. A value set by hand is marked as bound until a
 * cursor reads it; after that a linked source dataset supplies the value again. The linked tests
 * share one pair of datasets, in which the source keeps a list of the datasets it has to refresh
 * when it scrolls.
 */
#include "dbkit/TSQLQuovaDataSet.h"

#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaCmd.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/Currency.h"
#include "platform/data/TNumericFields.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>

namespace {

// Names both the key field and the parameter of the fixture's query; a parameter finds its value
// in the source dataset through this shared name.
const QString Id = QStringLiteral("id");

// Goods above the id of the current record of a source dataset, which
// stands on goods 2 and 7.
class SQLQuovaDataSetParams : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        Source = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id IN (2, 7) ORDER BY id"));
        Source->Open();
        // With the source on goods 2 this gives ids 3 to 10, eight records; on goods 7 it gives 8,
        // 9 and 10. The tests tell from these two results which source record was read.
        Above = MakeDataSet(QStringLiteral("SELECT id, nazev FROM zbozi WHERE id > :<id ORDER BY id"));
        Above->SetOptions(dsoAutoParams);
        // Counting refreshes tells a dataset that was refreshed once from one refreshed twice or
        // not at all, which the records alone would not show.
        Above->AfterRefresh = [this](TDataSet*) { ++Refreshes; };
    }

    std::unique_ptr<TSQLQuovaDataSet> Source;
    // Declared after Source and so destroyed before it by default; EitherDatasetMayGoFirst covers
    // both orders explicitly.
    std::unique_ptr<TSQLQuovaDataSet> Above;
    int Refreshes = 0;
};

TEST_F(SQLQuovaDataSet, QueryOpensWithItsParamsBound)
{
    Data = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id >= :<Od AND id <= :<Do ORDER BY id"));
    EXPECT_EQ(Data->Params()->Count(), 0); // nothing derived without dsoAutoParams
    Data->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Od"), TParamType::ptInput)->SetAsInteger(3);
    Data->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Do"), TParamType::ptInput)->SetAsInteger(5);
    Data->Open();
    EXPECT_EQ(Ids(Data.get()), QList<int>({3, 4, 5}));
    // The open has used up the mark of a newly set value, which SetParamData below leaves true.
    // The value itself stays, so later requeries still run with it.
    EXPECT_FALSE(Data->ParamByName(QStringLiteral("Od"))->Bound());

    // A new value is read by the next cursor, which starts at its first record.
    Data->Last();
    Data->ParamByName(QStringLiteral("Od"))->SetAsInteger(1);
    Data->ParamByName(QStringLiteral("Do"))->SetAsInteger(2);
    Data->Refresh();
    // The refresh started from id 5, the last record of 3 to 5, which the new range 1 to 2 does
    // not contain, so there is no old record to return to.
    EXPECT_EQ(Data->FieldByName(Id)->AsInteger(), 1);
    EXPECT_EQ(Ids(Data.get()), QList<int>({1, 2}));
    // Requery, a filter and the sums take the parameters too.
    Data->SetFilter(QStringLiteral("id <> 1"));
    // Of ids 1 and 2 the filter leaves 2. Ids above 2 would appear here if the filtered cursor
    // lost the parameters.
    Data->SetFilteredValue(true);
    EXPECT_EQ(Ids(Data.get()), QList<int>({2}));
    Data->SetFilteredValue(false);
    QVariant sum;
    // With the filter off again the sum covers ids 1 and 2, so 1 + 2 = 3. Without the parameters
    // it would run over all ten goods and give 55.
    EXPECT_EQ(Data->GetSums(Id, 0, sum), 2);
    EXPECT_EQ(sum.toInt(), 3);
}

TEST_F(SQLQuovaDataSet, AutoParamsTakeTheServersTypes)
{
    struct TCase {
        const char* Name;
        TFieldType Type;
    };
    // Each parameter is expected to have the type of the column it is compared with, so the
    // numeric price gives ftBCD rather than a floating type.
    const TCase cases[] = {
        {"Id", TFieldType::ftInteger},
        {"Nazev", TFieldType::ftString},
        {"Cena", TFieldType::ftBCD},
        {"Mn", TFieldType::ftInteger},
    };
    Data = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id = :<Id OR nazev = :<Nazev "
                                      "OR cena = :<Cena OR mnozstvi = :Mn"));
    Data->SetOptions(dsoAutoParams);
    TParams* params = Data->Params();
    // The list is already complete here, before any Open, so a caller can set values on derived
    // parameters first.
    ASSERT_EQ(params->Count(), int(std::size(cases)));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TParam* param = params->ParamByName(QString::fromLatin1(c.Name));
        EXPECT_EQ(param->DataType(), c.Type);
        // Mn is written without the "<" of the other markers and is still an input here. Derived
        // without a login, such a plain marker gives ptInputOutput, as the next test shows.
        EXPECT_EQ(param->ParamType(), TParamType::ptInput);
    }
    // Derived once per text: a value set stays, a new text derives again.
    params->ParamByName(QStringLiteral("Cena"))->SetAsCurrency(Currency::FromDouble(3.25));
    params->ParamByName(QStringLiteral("Nazev"))->SetAsString(QStringLiteral("Z4"));
    Data->Open();
    // The price 3.25 finds goods 3 and the name Z4 finds goods 4. Id and Mn were left unset and
    // match no row, though they are joined by OR.
    EXPECT_EQ(Ids(Data.get()), QList<int>({3, 4}));
    Data->SetCommandText(QStringLiteral("SELECT id FROM zbozi WHERE mnozstvi > :<Min ORDER BY id"));
    // The four parameters of the old text are gone, not merged with the new one.
    ASSERT_EQ(Data->Params()->Count(), 1);
    EXPECT_EQ(Data->Params()->Items(0)->Name(), QStringLiteral("Min"));
}

// Derived before the login, the parameters take the types of the source's
// fields; a cursor still only reads their values.
TEST_F(SQLQuovaDataSet, ParamsDerivedWithoutLoginTakeTheSourceFieldTypes)
{
    // The source must be open before the parameters are derived, because its fields are the only
    // place their types can come from without a login.
    Data->Open();
    TSQLQuovaConnection offline;
    TSQLQuovaDataSet query;
    query.SetConnection(&offline);
    query.SetCommandText(QStringLiteral("SELECT id FROM zbozi WHERE cena = :cena AND nazev = :<nazev"));
    query.SetOptions(dsoAutoParams);
    query.SetParamDataSet(Data.get());
    const TParam* cena = query.ParamByName(QStringLiteral("cena"));
    const auto* cenaField = qobject_cast<TBCDField*>(Data->FieldByName(QStringLiteral("cena")));
    // Proves the field's class before its precision is read through the cast pointer, which would
    // be null for any other class.
    ASSERT_NE(cenaField, nullptr);
    EXPECT_EQ(cena->DataType(), TFieldType::ftBCD);
    EXPECT_EQ(cena->Precision(), cenaField->Precision());
    EXPECT_EQ(cena->NumericScale(), 2);
    // A plain marker derived this way is ptInputOutput, which is why the edits of the source are
    // counted below: a value written back would have to put its record into edit state.
    EXPECT_EQ(cena->ParamType(), TParamType::ptInputOutput);
    const TParam* nazev = query.ParamByName(QStringLiteral("nazev"));
    const TField* nazevField = Data->FieldByName(QStringLiteral("nazev"));
    EXPECT_EQ(nazev->DataType(), nazevField->DataType());
    EXPECT_EQ(nazev->Size(), nazevField->Size());

    int edits = 0;
    Data->BeforeEdit = [&edits](TDataSet*) { ++edits; };
    // The query moves to the fixture's connection, since the offline one has no login and cannot
    // open a cursor.
    query.SetConnection(Connection.get());
    Data->Next();
    query.Open();
    // The source stands on goods 2 after Next, and both its price and its name have to match,
    // which leaves only that record.
    EXPECT_EQ(Ids(&query), QList<int>({2}));
    EXPECT_EQ(edits, 0);
}

// Values that look like SQL stay values: the query compares with them.
TEST_F(SQLQuovaDataSet, InjectionLookingParamValueIsInert)
{
    // Pasted between quotes, the first value would make the condition true for every row, and the
    // second would end the statement and drop the table. The third puts a backslash before its
    // quote, for a server or an escaping routine that treats backslashes specially.
    const char* values[] = {"Z1' OR '1'='1", "x'); DROP TABLE zbozi; --", "Z1\\' OR 1=1 --"};
    Data = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE nazev = :<Nazev"));
    Data->SetOptions(dsoAutoParams);
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // The value is set while the previous cursor may still be open, so it also has to survive
        // the Close before the next Open reads it.
        Data->ParamByName(QStringLiteral("Nazev"))->SetAsString(QString::fromUtf8(value));
        Data->Close();
        Data->Open();
        EXPECT_TRUE(Data->IsEmpty());
    }
    // Asks the server directly: the table still exists and has all its rows.
    EXPECT_EQ(ServerValue("SELECT count(*) FROM zbozi"), QStringLiteral("10"));
    // An ordinary name finds its row through the same statement, so the empty results above come
    // from the comparison and not from a query that can find nothing.
    Data->ParamByName(QStringLiteral("Nazev"))->SetAsString(QStringLiteral("Z1"));
    Data->Refresh();
    EXPECT_EQ(Ids(Data.get()), QList<int>({1}));
}

TEST_F(SQLQuovaDataSetParams, ValuesComeFromTheParamDataSetsRecord)
{
    Above->SetParamDataSet(Source.get());
    Above->Open();
    // No value was set by hand, so the parameter reads 2 from the source's first record.
    EXPECT_EQ(Ids(Above.get()), QList<int>({3, 4, 5, 6, 7, 8, 9, 10}));
    // Without dsoAutoRefresh the dataset keeps its records until refreshed.
    Source->Next();
    EXPECT_EQ(Refreshes, 0);
    // The source now stands on goods 7, whose condition would give three records; eight means the
    // old cursor is still in use.
    EXPECT_EQ(Above->RecordCount(), 8);
    // The record gone with the new values gives way to the first one.
    Above->SetRecNo(2);
    // The second record was goods 4, which the condition id > 7 excludes, so the cursor goes to
    // goods 8.
    Above->Refresh();
    EXPECT_EQ(Above->FieldByName(Id)->AsInteger(), 8);
    EXPECT_EQ(Ids(Above.get()), QList<int>({8, 9, 10}));
    // A parameter set by hand wins over the source's field, once.
    Above->ParamByName(Id)->SetAsInteger(9);
    Above->Refresh();
    EXPECT_EQ(Ids(Above.get()), QList<int>({10}));
    // The refresh before this one cleared the bound mark, so the value comes from the source
    // again: 7 instead of 9.
    Above->Refresh();
    EXPECT_EQ(Ids(Above.get()), QList<int>({8, 9, 10}));
    // The source's record is never edited by the query.
    EXPECT_EQ(Source->State(), TDataSetState::dsBrowse);
}

TEST_F(SQLQuovaDataSetParams, AutoRefreshFollowsTheParamDataSet)
{
    // The option and the source can be set in either order, and the link has to work both ways. In
    // the first pass the option is also set twice, which must not lead to two refreshes per
    // scroll.
    for (const bool optionFirst : {true, false}) {
        SCOPED_TRACE(optionFirst);
        Source->First();
        // Detaching and dropping dsoAutoRefresh undoes the previous pass, so each order starts
        // without a link.
        Above->SetParamDataSet(nullptr);
        Above->SetOptions(dsoAutoParams);
        if (optionFirst)
            Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
        Above->SetParamDataSet(Source.get());
        Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
        Above->Close();
        Above->Open();
        // Reset after the setup, so that only refreshes caused by scrolling are counted.
        Refreshes = 0;
        Source->Next();
        // One move from goods 2 to goods 7 gives exactly one refresh, which leaves ids 8, 9 and
        // 10.
        EXPECT_EQ(Refreshes, 1);
        EXPECT_EQ(Above->FieldByName(Id)->AsInteger(), 8);
        EXPECT_EQ(Above->RecordCount(), 3);
        Source->Prior();
        EXPECT_EQ(Refreshes, 2);
        EXPECT_EQ(Above->RecordCount(), 8);
    }
    // Switched off, the source scrolls alone.
    Above->SetOptions(dsoAutoParams);
    Source->Next();
    EXPECT_EQ(Refreshes, 2);
    EXPECT_EQ(Above->RecordCount(), 8);
    // A closed dataset is not refreshed.
    Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
    Above->Close();
    Source->Prior();
    // Scrolling the source must not open a dataset that its user has closed.
    EXPECT_FALSE(Above->Active());
}

TEST_F(SQLQuovaDataSetParams, EitherDatasetMayGoFirst)
{
    Above->SetParamDataSet(Source.get());
    Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
    Above->Open();
    // Setting the source together with dsoAutoRefresh has registered the dependent dataset with
    // it.
    ASSERT_EQ(Source->NestedDataSets().size(), 1u);
    // The dependent has to leave the source's list as it is destroyed; otherwise the Next below
    // would refresh an object that no longer exists.
    Above.reset();
    EXPECT_TRUE(Source->NestedDataSets().empty());
    Source->Next(); // nobody left to refresh

    Above = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id > :<id"));
    Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
    Above->SetParamDataSet(Source.get());
    // The opposite order: the source goes first and must clear the pointer its dependent holds,
    // which would dangle otherwise.
    Source.reset();
    EXPECT_EQ(Above->ParamDataSet(), nullptr);
}

TEST_F(SQLQuovaDataSetParams, RulesOfTheSetters)
{
    Above->SetParamDataSet(Source.get());
    Above->SetOptions(dsoAutoParams | dsoAutoRefresh);
    // A table has no parameters: switching to one forgets the source.
    Above->SetCommandType(TSQLQuovaCmdType::dsctTable);
    EXPECT_EQ(Above->ParamDataSet(), nullptr);
    EXPECT_TRUE(Source->NestedDataSets().empty());
    // For a table the setter ignores the source without raising, unlike the self-reference below,
    // which raises.
    Above->SetParamDataSet(Source.get());
    EXPECT_EQ(Above->ParamDataSet(), nullptr);
    Above->SetCommandType(TSQLQuovaCmdType::dsctQuery);
    // A dataset cannot feed its own parameters.
    EXPECT_THROW(Above->SetParamDataSet(Above.get()), EDatabaseError);
    // Reopening the source keeps its users registered.
    Above->SetParamDataSet(Source.get());
    Source->Close();
    Source->Open();
    EXPECT_EQ(Above->ParamDataSet(), Source.get());
    // Exactly one entry: the close did not drop the dependent and the reopening did not add it a
    // second time.
    EXPECT_EQ(Source->NestedDataSets().size(), 1u);
}

template <class T>
QByteArray Raw(T value)
{
    // Copies the bytes of the value itself. For a string argument T is a pointer, so the result
    // holds the address of the text and not its characters.
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

const char* const Text = "Žluťoučký";
const char16_t* const WideText = u"Kůň";

TEST(SQLQuovaCmdSetParamData, TakesEachTypeFamilyFromMemory)
{
    // Data holds the bytes found at the address given to SetParamData, and a null array stands for
    // a null address. Size matters where the bytes do not show their own length.
    struct TCase {
        TFieldType Type;
        int Size;
        QByteArray Data;
        QVariant Expected;
    };
    // Currency and BCD are 64-bit integers in ten-thousandths, so 12345 is 1.2345 and -25000 is
    // -2.5. Dates are doubles with days before the point and the part of a day after it: 0.75 is
    // 18:00. String types are read through a pointer to the text up to its terminator, while
    // bytes, blobs and memos lie in the buffer itself and take Size bytes, so "ahoj!" with size 4
    // gives "ahoj" and zero bytes are kept.
    const TCase cases[] = {
        {TFieldType::ftSmallint, 0, Raw<qint16>(-7), -7},
        {TFieldType::ftWord, 0, Raw<quint16>(65535), 65535},
        {TFieldType::ftInteger, 0, Raw<qint32>(123456), 123456},
        {TFieldType::ftLargeint, 0, Raw<qint64>(qint64(1) << 40), QVariant::fromValue(qint64(1) << 40)},
        {TFieldType::ftBoolean, 0, Raw(true), true},
        {TFieldType::ftFloat, 0, Raw(2.5), 2.5},
        {TFieldType::ftCurrency, 0, Raw<qint64>(12345), QVariant::fromValue(Currency::FromRaw(12345))},
        {TFieldType::ftBCD, 0, Raw<qint64>(-25000), QVariant::fromValue(Currency::FromRaw(-25000))},
        {TFieldType::ftDate, 0, Raw(45000.0), QDate(2023, 3, 15)},
        {TFieldType::ftTime, 0, Raw(0.75), QTime(18, 0)},
        {TFieldType::ftDateTime, 0, Raw(45000.25), QDateTime(QDate(2023, 3, 15), QTime(6, 0))},
        {TFieldType::ftString, 0, Raw(Text), QString::fromUtf8(Text)},
        {TFieldType::ftFixedChar, 1, Raw("A"), QStringLiteral("A")},
        {TFieldType::ftWideString, 0, Raw(WideText), QString::fromUtf16(WideText)},
        {TFieldType::ftBytes, 3, QByteArray("\x01\x00\x02", 3), QByteArray("\x01\x00\x02", 3)},
        {TFieldType::ftBlob, 2, QByteArray("\xFF\x00", 2), QByteArray("\xFF\x00", 2)},
        {TFieldType::ftMemo, 4, QByteArray("ahoj!"), QStringLiteral("ahoj")},
        {TFieldType::ftInteger, 0, QByteArray(), QVariant()},
    };
    TSQLQuovaStatement cmd;
    for (const TCase& c : cases) {
        SCOPED_TRACE(FieldTypeName(c.Type).toStdString());
        // The same name is used for each case, so one parameter is retyped again and again;
        // nothing of the previous type or value may remain. A null address gives a null value but
        // still sets the type.
        TParam* param = cmd.SetParamData(QStringLiteral("P"), c.Type, TParamType::ptInput, c.Size,
                                         c.Data.isNull() ? nullptr : c.Data.constData());
        EXPECT_EQ(param->DataType(), c.Type);
        EXPECT_EQ(param->Size(), c.Size);
        EXPECT_EQ(param->Value(), c.Expected);
        EXPECT_TRUE(param->Bound());
    }
    EXPECT_EQ(cmd.Params()->Count(), 1);
    // Real data is passed, so the exception comes from the unsupported type and not from a missing
    // value.
    const QByteArray raw = Raw(0);
    EXPECT_THROW(cmd.SetParamData(QStringLiteral("V"), TFieldType::ftVariant, TParamType::ptInput, 0, raw.constData()),
                 EDatabaseError);
}

TEST_F(SQLQuovaDataSet, SetParamDataValuesTravelToTheServer)
{
    TSQLQuovaStatement cmd;
    cmd.SetConnection(Connection.get());
    cmd.SetStatement(QStringLiteral("INSERT INTO zbozi (id, nazev, mnozstvi, cena) VALUES (:<Id, :<Nazev, :<Mn, :<Cena)"));
    // The widths of these variables have to match the types declared below, because SetParamData
    // gets only an untyped address and reads as many bytes as the type says.
    const qint32 id = 11;
    const qint16 quantity = -7;
    const qint64 price = 12500;
    cmd.SetParamData(QStringLiteral("Id"), TFieldType::ftInteger, TParamType::ptInput, 0, &id);
    // The address of the pointer is passed, not the pointer, as string types expect. Size 20
    // leaves the shorter name whole.
    cmd.SetParamData(QStringLiteral("Nazev"), TFieldType::ftString, TParamType::ptInput, 20, &Text);
    cmd.SetParamData(QStringLiteral("Mn"), TFieldType::ftSmallint, TParamType::ptInput, 0, &quantity);
    cmd.SetParamData(QStringLiteral("Cena"), TFieldType::ftCurrency, TParamType::ptInput, 0, &price);
    cmd.Execute();
    // The raw price 12500 arrives as 12500 / 10000 = 1.25, and the accented name shows that the
    // text keeps its encoding on the way.
    EXPECT_EQ(ServerValue("SELECT nazev || '/' || mnozstvi || '/' || cena FROM zbozi WHERE id = 11"),
              QString::fromUtf8(Text) + QStringLiteral("/-7/1.25"));
}

} // namespace

// A query reopened for another row with dsoKeepFields takes its fields
// again and reads the new row into them, the server's latest values and
// nulls; other columns get fields of their own, the statement it kept over
// the close is prepared anew for another text or parameter, and without
// the option a close takes the fields away.
TEST_F(SQLQuovaDataSet, KeptFieldsServeTheNextOpenOfTheSameColumns)
{
    Data = MakeDataSet(QStringLiteral("SELECT id, nazev, cena FROM zbozi WHERE id = :<Id"));
    Data->SetOptions(dsoKeepFields);
    TParam* id = Data->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Id"), TParamType::ptInput);
    id->SetAsInteger(2);
    Data->Open();
    // Kept to compare addresses after the reopening: the same object must serve the new row.
    TField* nazev = Data->FieldByName(QStringLiteral("nazev"));
    EXPECT_EQ(nazev->AsString(), QStringLiteral("Z2"));
    Data->Close();
    // Changed while the dataset is closed, so a name or price left over from the earlier read
    // would show below. The null also checks that the old text Z2 is cleared from the kept field.
    ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET nazev = NULL, cena = 7.5 WHERE id = 5"));
    id->SetAsInteger(5);
    Data->Open();
    ASSERT_EQ(Data->FieldCount(), 3);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev")), nazev);
    EXPECT_TRUE(nazev->IsNull());
    EXPECT_EQ(Data->FieldByName(Id)->AsInteger(), 5);
    EXPECT_DOUBLE_EQ(Data->FieldByName(QStringLiteral("cena"))->AsFloat(), 7.5);
    // Fields kept over a close still count as created by the dataset, not as defined by its user.
    EXPECT_TRUE(Data->DefaultFields());

    Data->Close();
    Data->SetCommandText(QStringLiteral("SELECT id, mnozstvi FROM zbozi WHERE id = :<Id"));
    Data->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Id"), TParamType::ptInput)->SetAsInteger(3);
    Data->Open();
    ASSERT_EQ(Data->FieldCount(), 2);
    // The columns differ now, so the old fields were not reused; the pointer taken above must not
    // be used from here on.
    EXPECT_EQ(Data->FindField(QStringLiteral("nazev")), nullptr);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("mnozstvi"))->AsInteger(), 30);

    // The statement kept over the close serves its own text only.
    Data->Close();
    Data->SetCommandText(QStringLiteral("SELECT id, nazev, cena FROM zbozi WHERE id = :<Id"));
    // The text is the first one again but the parameter is now a string, so a statement prepared
    // for an integer cannot serve it.
    Data->Params()->CreateParam(TFieldType::ftString, QStringLiteral("Id"), TParamType::ptInput)->SetAsString(QStringLiteral("2"));
    Data->Open();
    ASSERT_EQ(Data->FieldCount(), 3);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Z2"));

    // The option is read at the close, so clearing it while the dataset is open is enough to lose
    // the fields.
    Data->SetOptions({});
    Data->Close();
    EXPECT_EQ(Data->FieldCount(), 0);
}
