/*
 * Turns the active record of a dataset over joined tables into rows of those tables. The
 * constructor parses the query once, keeps its join tree, and gathers for each base table the
 * columns to write: those the dataset shows and the two sides of each join. Store can then run for
 * one record after another: Bind loads the field values, StoreNode walks the tree with the
 * independent side first, and StoreRow finds, inserts or updates one row. The column buffers are
 * shared state: values that the server supplies are read back into them, so that they reach the
 * dependent table and the condition Store returns.
 */
#include "dbkit/TSQLQuovaJoinedInsert.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaCompSchema.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelRecords.h"
#include "kernel/KernelSql.h"

#include <QDateTime>
#include <cmath>
#include <cstring>

namespace {

// Removes backquotes anywhere in the text, not just at its ends, so a list such as `A`,`B` becomes
// A,B.
QString Unquoted(const QString& name)
{
    return QString(name).remove(u'`');
}

bool IsIntegerType(int type)
{
    return type == qktInt8 || type == qktInt16 || type == qktInt32 || type == qktInt64;
}

// An integer type with a non-zero low byte in its modifier is handled as money and not as a whole
// number, so KindOf tests this before IsIntegerType.
bool IsScaled(const TJQueryAttr& attr)
{
    return IsIntegerType(attr.Type) && (attr.Spec & 0xFF) != 0;
}

// Groups kernel types by how a join value may pass between them. Other covers the types that
// convert to nothing, so a value of that kind is copied only when type and modifier match exactly.
enum class TValueKind { Other, Integer, Real, Money, Text, Date, Time, Timestamp };

TValueKind KindOf(const TJQueryAttr& attr)
{
    if (attr.Type == qktMoney || IsScaled(attr))
        return TValueKind::Money;
    if (IsIntegerType(attr.Type))
        return TValueKind::Integer;
    switch (attr.Type) {
    case qktReal: return TValueKind::Real;
    case qktString: return TValueKind::Text;
    case qktDate: return TValueKind::Date;
    case qktTime: return TValueKind::Time;
    case qktTimestamp:
    case qktDateTime: return TValueKind::Timestamp;
    default: return TValueKind::Other;
    }
}

bool IsNumber(TValueKind kind)
{
    return kind == TValueKind::Integer || kind == TValueKind::Real || kind == TValueKind::Money;
}

// A number of one kind in another: integers take the whole part (cut, not
// rounded), money takes whole hundredths.
QVariant Number(const QVariant& value, TValueKind from, TValueKind to)
{
    // Read as Currency only for a money source; in the other cases the empty amount goes unused.
    const Currency money = from == TValueKind::Money ? value.value<Currency>() : Currency();
    switch (to) {
    case TValueKind::Integer:
        if (from == TValueKind::Money)
            return money.Trunc();
        // The cut is toward zero: 2.7 gives 2 and -2.7 gives -2.
        return from == TValueKind::Real ? qint64(std::trunc(value.toDouble())) : value.toLongLong();
    case TValueKind::Real:
        return from == TValueKind::Money ? money.ToDouble() : value.toDouble();
    // Converted lets in just the three number kinds, so what remains here is money.
    default:
        // The raw amount counts ten-thousandths, hence the second factor: 12.349 * 100 is cut to
        // 1234, and 1234 * 100 gives raw 123400, which is 12.34.
        if (from == TValueKind::Real)
            return QVariant::fromValue(Currency::FromRaw(qint64(std::trunc(value.toDouble() * 100)) * 100));
        return from == TValueKind::Money ? value : QVariant::fromValue(Currency::FromInteger(value.toLongLong()));
    }
}

// The join value as the target column takes it; an invalid QVariant when
// the kinds do not convert (the target is then left as it is).
QVariant Converted(const QVariant& value, TValueKind from, TValueKind to)
{
    if (IsNumber(from) && IsNumber(to))
        return Number(value, from, to);
    if (from == TValueKind::Text && to == TValueKind::Text)
        return value;
    if (to == TValueKind::Timestamp && from == TValueKind::Date)
        return QDateTime(value.toDate(), QTime(0, 0));
    // A time alone has no day, so 1900-01-01 stands in for the date part.
    if (to == TValueKind::Timestamp && from == TValueKind::Time)
        return QDateTime(QDate(1900, 1, 1), value.toTime());
    if (from == TValueKind::Timestamp && to == TValueKind::Date)
        return value.toDateTime().date();
    if (from == TValueKind::Timestamp && to == TValueKind::Time)
        return value.toDateTime().time();
    return {};
}

// Passes a join value from the stored parent row to the child's column before the child is stored.
// A null parent value makes the child's column null too, replacing what Bind put there.
void CopyJoinValue(const TJQueryAttr& from, TJQueryAttr& to)
{
    if (from.IsNull()) {
        to.SetNull();
        return;
    }
    const TValueKind fromKind = KindOf(from);
    const TValueKind toKind = KindOf(to);
    // With equal type and modifier the kernel bytes mean the same in both columns, so they are
    // copied without a trip through QVariant, which also serves types that Converted does not
    // know.
    if (from.Type == to.Type && from.Spec == to.Spec) {
        to.Value = from.Value;
        return;
    }
    const QVariant value = QuovaToParam(from.Type, from.Spec, reinterpret_cast<const uchar*>(from.Value.constData()),
                                        int(from.Value.size()));
    const QVariant converted = Converted(value, fromKind, toKind);
    if (converted.isValid())
        ParamToQuova(to.Type, to.Spec, converted, reinterpret_cast<uchar*>(to.Value.data()), int(to.Value.size()));
}

// The join side that the other one depends on, and the dependent side.
const TJoinSide& Independent(const TJoin& join)
{
    // The side whose column is unique is the one referred to. Without jfLeftUnique the right side
    // is taken, and Dependent must mirror this choice, or a table would be stored twice and the
    // other not at all.
    return (join.Flags & jfLeftUnique) ? join.Left : join.Right;
}

const TJoinSide& Dependent(const TJoin& join)
{
    return (join.Flags & jfLeftUnique) ? join.Right : join.Left;
}

} // namespace

// Small values have no separate null flag: the bytes are decoded and the result is asked. For a
// large object an empty value is null, so an empty text and a missing one are the same here.
bool TJQueryAttr::IsNull() const
{
    if (IsLarge())
        return Value.isEmpty();
    return QuovaToParam(Type, Spec, reinterpret_cast<const uchar*>(Value.constData()), int(Value.size())).isNull();
}

void TJQueryAttr::SetNull()
{
    if (IsLarge()) {
        Value.clear();
        return;
    }
    // The buffer gets its full size first because ParamToQuova and Read_ind later write into it in
    // place. Type, Spec and Size must therefore be set before the first call.
    Value.fill('\0', Size);
    ParamToQuova(Type, Spec, QVariant(), reinterpret_cast<uchar*>(Value.data()), Size);
}

TJQueryAttr* TJQueryTable::FindAttr(const QString& name) const
{
    for (const auto& attr : Attrs)
        if (attr->Name.compare(name, Qt::CaseInsensitive) == 0)
            return attr.get();
    return nullptr;
}

// Parses the dataset's command, takes over the join tree and checks that the tables can be
// written. Everything that rules the query out raises here, before a record is stored.
TSQLQuovaJoinedInsert::TSQLQuovaJoinedInsert(TSQLQuovaDataSet* dataSet) : FDataSet(dataSet)
{
    TSQLQuovaCompSchema schema(dataSet->Connection());
    TSQLQuovaComp comp;
    comp.SetSchema(&schema);
    // Makes the parser build its table nodes as TJQueryTable, which the casts in this class rely
    // on.
    comp.SetTableClass([] { return std::make_unique<TJQueryTable>(); });
    try {
        comp.SetText(dataSet->CommandText());
        comp.Parse(false);
    } catch (const ECompException&) {
        TooComplex();
    }
    // A query that is no single join at first gets a second chance: WhereToJoins turns conditions
    // of the WHERE clause into joins, and the test is repeated on the result.
    if (!comp.IsSingleJoin() && !(comp.WhereToJoins() && comp.IsSingleJoin()))
        TooComplex();
    // The tree is taken out of the parser, which ends with this constructor; FDependent and
    // FTables point into it and live as long as FTree.
    FTree = comp.FirstSelect()->TakeFirstFrom();
    FDependent = dynamic_cast<TJQueryTable*>(static_cast<TJoin*>(FTree.get())->DependentTable());
    if (!FDependent)
        TooComplex();
    d_table* cursor = cd_get_table_d(Handle(), dataSet->CursorHandle(), CATEG_CURSOR);
    if (!cursor)
        CallError(QStringLiteral("get_table_d"));
    // Releases the cursor's description on every way out, also when Collect raises.
    const std::unique_ptr<d_table, void (*)(d_table*)> holder(cursor, release_table_d);
    Collect(FTree.get(), *cursor);
    // Keys are marked on columns already gathered, so this has to follow Collect.
    for (TJQueryTable* table : FTables)
        MarkKeys(*table);
}

TSQLQuovaJoinedInsert::~TSQLQuovaJoinedInsert() = default;

void TSQLQuovaJoinedInsert::Collect(TGTable* node, const d_table& cursor)
{
    if (auto* join = dynamic_cast<TJoin*>(node)) {
        // Both sides go first: CollectTable fills in the descriptor that AddAttr needs for the
        // join columns below.
        Collect(join->Left.Node.get(), cursor);
        Collect(join->Right.Node.get(), cursor);
        for (const TJoinSide* side : {&join->Left, &join->Right}) {
            auto* table = dynamic_cast<TJQueryTable*>(side->Table);
            if (!table)
                TooComplex();
            // Adds the join column even if the dataset does not show it; its FieldNo then stays 0
            // and its value comes from the other table or the server.
            AddAttr(*table, side->Column);
        }
        return;
    }
    auto* table = dynamic_cast<TJQueryTable*>(node);
    if (!table)
        TooComplex();
    CollectTable(*table, cursor);
}

// The table's columns that the dataset shows: those of the cursor whose
// base table it is.
void TSQLQuovaJoinedInsert::CollectTable(TJQueryTable& table, const d_table& cursor)
{
    // A lost connection is reported as such; any other failure to find the name means that the
    // query's table cannot be written as a base table.
    if (cd_Find_object(Handle(), Unquoted(table.TableName), CATEG_TABLE, table.TableNumber)) {
        if (cd_Sz_error(Handle()) == KSE_CONNECTION_LOST)
            CallError(QStringLiteral("Find_object"));
        TooComplex();
    }
    d_table* descriptor = cd_get_table_d(Handle(), table.TableNumber, CATEG_TABLE);
    if (!descriptor)
        CallError(QStringLiteral("get_table_d"));
    table.Descriptor.reset(descriptor, release_table_d);
    FTables.push_back(&table);
    for (size_t i = 0; i < cursor.attrs.size(); ++i) {
        // A column belongs to this table when its base_table index leads to the table's number in
        // the cursor's list. The range is tested first, as the index may be negative for a column
        // without a base table.
        const d_attr& attr = cursor.attrs[i];
        if (attr.base_table < 0 || size_t(attr.base_table) >= cursor.base_tables.size()
            || cursor.base_tables[size_t(attr.base_table)] != table.TableNumber)
            continue;
        const TField* field = FDataSet->Fields().FieldByNumber(int(i) + 1);
        // Fields are numbered from 1 while attrs starts at 0, hence i + 1. If the query shows one
        // column twice, AddAttr returns the same entry and the later field supplies the value.
        if (field && field->FieldKind() == TFieldKind::fkData)
            AddAttr(table, attr.base_column)->FieldNo = int(i) + 1;
    }
}

// Columns that alone make up a key index of the table.
void TSQLQuovaJoinedInsert::MarkKeys(TJQueryTable& table)
{
    TSQLQuovaCompSchema schema(FDataSet->Connection());
    // The whole definition is compared with a column name. A definition `Id` marks the column Id,
    // while `A`,`B` becomes A,B and matches no column, so a part of a compound key is not taken
    // for a key.
    for (const QString& definition : schema.KeyIndexDefinitions(table.TableName))
        if (TJQueryAttr* attr = table.FindAttr(Unquoted(definition).trimmed()))
            attr->Key = true;
}

// Returns the table's entry for a column, creating it from the descriptor on first use. The entry
// belongs to the table, and the returned pointer stays valid when more columns are added, since
// Attrs holds pointers.
TJQueryAttr* TSQLQuovaJoinedInsert::AddAttr(TJQueryTable& table, const QString& name)
{
    // Cuts off a table prefix: T.`Id` gives Id. Without a dot indexOf is -1, so mid starts at 0
    // and keeps the whole name.
    const QString column = Unquoted(name.mid(name.indexOf(u'.') + 1));
    if (TJQueryAttr* existing = table.FindAttr(column))
        return existing;
    const std::vector<d_attr>& attrs = table.Descriptor->attrs;
    size_t n = 0;
    while (n < attrs.size() && attrs[n].name.compare(column, Qt::CaseInsensitive) != 0)
        ++n;
    if (n == attrs.size())
        TooComplex();
    auto attr = std::make_unique<TJQueryAttr>();
    attr->Name = attrs[n].name;
    attr->Column = int(n) + 1;
    attr->Type = attrs[n].type;
    attr->Spec = attrs[n].specif;
    // Some types have no size in the descriptor, so it is worked out from type and modifier. If
    // that gives 0 as well, no buffer can be made and the column's type is reported.
    attr->Size = attrs[n].size != 0 ? attrs[n].size : KernelValueSize(attr->Type, attr->Spec);
    if (attr->Size == 0)
        RaiseSQLQuova(TSQLQuovaError::CreateFmt(FDataSet, {attr->Name, QuovaKernelTypeName(attr->Type)}, CDK_COLUMN_TYPE,
                                                FDataSet->Connection()));
    attr->SetNull();
    table.Attrs.push_back(std::move(attr));
    return table.Attrs.back().get();
}

// The values of the dataset's active record; columns it does not show are null.
void TSQLQuovaJoinedInsert::Bind()
{
    for (TJQueryTable* table : FTables)
        for (const auto& attr : table->Attrs) {
            // The object serves many records, so values of the previous one, including those read
            // back from the server, must go first.
            attr->SetNull();
            const TField* field = ShownField(*attr);
            if (!field)
                continue;
            const QVariant value = field->AsVariant();
            // Large objects keep their plain bytes, with text as UTF-8; the other types are
            // encoded into the buffer that SetNull has just sized.
            if (attr->IsLarge())
                attr->Value = value.typeId() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
            else
                ParamToQuova(attr->Type, attr->Spec, value, reinterpret_cast<uchar*>(attr->Value.data()), attr->Size);
        }
}

QString TSQLQuovaJoinedInsert::Store()
{
    Bind();
    TSQLQuovaConnection* connection = FDataSet->Connection();
    // A transaction that the caller opened is left for the caller to commit or roll back.
    const bool own = !connection->InTransaction();
    if (own)
        connection->StartTransaction();
    try {
        StoreNode(FTree.get());
        if (own)
            connection->Commit();
    } catch (...) {
        // The first table must not keep a row when the next one failed.
        if (own) {
            // A failing rollback is swallowed so that the first error, which tells why the record
            // was not stored, is the one rethrown.
            try {
                connection->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
    // Builds the condition from the buffers as they are after storing, so a key the server gave is
    // included. Nulls are left out because an SQL equality with null is not true, and reals
    // because their literal need not match exactly. If no column is left, the condition is empty.
    std::vector<const TJQueryAttr*> shown;
    for (const TJQueryTable* table : FTables)
        for (const auto& attr : table->Attrs)
            if (ShownField(*attr) && !attr->IsLarge() && attr->Type != qktReal && !attr->IsNull())
                shown.push_back(attr.get());
    return Equalities(shown, true);
}

void TSQLQuovaJoinedInsert::StoreNode(TGTable* node)
{
    auto* join = dynamic_cast<TJoin*>(node);
    if (!join) {
        StoreRow(*static_cast<TJQueryTable*>(node));
        return;
    }
    const TJoinSide& parent = Independent(*join);
    const TJoinSide& child = Dependent(*join);
    // The order matters: storing the parent may produce its key, which is then copied into the
    // child's column before the child is written. A side that is itself a join is stored in full
    // by the recursion.
    StoreNode(parent.Node.get());
    CopyJoinValue(*static_cast<TJQueryTable*>(parent.Table)->FindAttr(Unquoted(parent.Column)),
                  *static_cast<TJQueryTable*>(child.Table)->FindAttr(Unquoted(child.Column)));
    StoreNode(child.Node.get());
}

void TSQLQuovaJoinedInsert::StoreRow(TJQueryTable& table)
{
    // Forgets the row of the previous record; NORECNUM after the search means that an insert is
    // needed.
    table.Row = NORECNUM;
    // The dependent table is not searched, so it gets a new row for every record, while the others
    // may reuse one.
    const bool foundByAll = &table != FDependent && FindRow(table);
    // The entries point into the columns' buffers, which must stay unchanged until the insert or
    // write is done. Nulls are left out, so in an existing row those columns keep what they hold.
    std::vector<t_column_val_descr> values;
    for (const auto& attr : table.Attrs)
        if (!attr->IsLarge() && !attr->IsNull())
            values.push_back({attr->Column, attr->Value.constData(), attr->Size});
    if (table.Row == NORECNUM) {
        if (cd_Insert_record_ex(Handle(), table.TableNumber, table.Row, int(values.size()), values.data()))
            CallError(QStringLiteral("Insert_record_ex"));
    } else if (!foundByAll && !values.empty()) {
        if (cd_Write_record_ex(Handle(), table.TableNumber, table.Row, int(values.size()), values.data()))
            CallError(QStringLiteral("Write_record_ex"));
    }
    for (const auto& attr : table.Attrs) {
        if (attr->IsLarge()) {
            // The whole value: an existing row's longer value must not survive.
            if (!attr->IsNull()
                && cd_Write_lob(Handle(), table.TableNumber, table.Row, attr->Column, uint32_t(attr->Value.size()),
                                attr->Value.constData()))
                CallError(QStringLiteral("Write_lob"));
        } else if (attr->IsNull()) {
            // Values the server gave (a new key) go on to the next table.
            if (cd_Read_ind(Handle(), table.TableNumber, table.Row, attr->Column, NOINDEX, attr->Value.data(),
                            attr->Size))
                CallError(QStringLiteral("Read_ind"));
        }
    }
}

// Looks for the row that the record refers to, by the table's keys or,
// without any key value, by all values; true when all values were used.
bool TSQLQuovaJoinedInsert::FindRow(TJQueryTable& table)
{
    // Keys are preferred since the row may differ in its other columns, which StoreRow then
    // updates. Several key values are joined by AND, so all of them must fit one row.
    std::vector<const TJQueryAttr*> keys;
    std::vector<const TJQueryAttr*> all;
    for (const auto& attr : table.Attrs)
        if (!attr->IsLarge() && !attr->IsNull()) {
            all.push_back(attr.get());
            if (attr->Key)
                keys.push_back(attr.get());
        }
    const bool byAll = keys.empty();
    const std::vector<const TJQueryAttr*>& used = byAll ? all : keys;
    // With no value at all there is nothing to search by; Row stays NORECNUM and StoreRow inserts.
    if (used.empty())
        return byAll;
    const QString select = QStringLiteral("SELECT * FROM ") + DialectText::TableName(Unquoted(table.TableName))
        + QStringLiteral(" WHERE ") + Equalities(used, false);
    tcursnum cursor = 0;
    if (cd_Open_cursor_direct(Handle(), select, cursor))
        CallError(QStringLiteral("Open_cursor_direct"));
    try {
        trecnum count = 0;
        if (cd_Rec_cnt(Handle(), cursor, count))
            CallError(QStringLiteral("Rec_cnt"));
        // Takes the first row found, at position 0, and translates it to the record number in the
        // base table, which the write calls need. With no rows, Row is left at NORECNUM.
        if (count > 0 && cd_Translate(Handle(), cursor, 0, 0, table.Row))
            CallError(QStringLiteral("Translate"));
    } catch (...) {
        // The server cursor has no owner object, so it is closed by hand here and on the normal
        // path.
        cd_Close_cursor(Handle(), cursor);
        throw;
    }
    cd_Close_cursor(Handle(), cursor);
    return byAll;
}

QString TSQLQuovaJoinedInsert::Literal(const TJQueryAttr& attr) const
{
    return FDataSet->Connection()->Literal(FDataSet, attr.Type, attr.Spec, attr.Value.constData());
}

// "name=value AND ..." over the columns of their tables or, with
// cursorNames, over the dataset's columns that show them.
QString TSQLQuovaJoinedInsert::Equalities(const std::vector<const TJQueryAttr*>& attrs, bool cursorNames) const
{
    QStringList parts;
    // With cursorNames each column must have a field, which Store ensures by testing ShownField
    // first. The two names can differ, as when the query gives a column an alias.
    for (const TJQueryAttr* attr : attrs)
        parts << DialectText::QuotedName(cursorNames ? ShownField(*attr)->FieldName() : attr->Name) + u'=' + Literal(*attr);
    return parts.join(QStringLiteral(" AND "));
}

const TField* TSQLQuovaJoinedInsert::ShownField(const TJQueryAttr& attr) const
{
    return attr.FieldNo > 0 ? FDataSet->Fields().FieldByNumber(attr.FieldNo) : nullptr;
}

cdp_t TSQLQuovaJoinedInsert::Handle() const
{
    return FDataSet->Connection()->Handle();
}

// Does not return, and callers count on that: they go on to use the call's result with no further
// test.
void TSQLQuovaJoinedInsert::CallError(const QString& routine) const
{
    FDataSet->Connection()->RaiseCallError(FDataSet, routine);
}

void TSQLQuovaJoinedInsert::TooComplex() const
{
    RaiseSQLQuova(TSQLQuovaError::Create(FDataSet, CDK_JOIN_TOO_COMPLEX, FDataSet->Connection()));
}
