/*
 * Runs one statement text through the kernel and serves its outcome to Qt. prepare readies the
 * text without variables; exec binds the values, preparing again when the variables do not match,
 * and Run then either opens the last cursor or keeps the count of rows. Fetching only moves the
 * position, and data reads each value from the kernel on demand. Statement and cursor each
 * remember the login they were made under, and are used or released only while that login is
 * current.
 */
#include "dbkit/TQuovaSqlResult.h"

#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TQuovaSqlDriver.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelRecords.h"
#include "platform/Currency.h"
#include "platform/Exception.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace {

const QString RunFailed = QStringLiteral("Příkaz nelze provést");

// The kernel answers a query with the number of its cursor where other
// statements answer with a count of rows.
bool IsCursorNumber(uint32_t result)
{
    // The result is unsigned, so the cast brings back the sign: 0xFFFF8000 becomes -32768, a
    // cursor, while a count of 5 stays 5 and is none.
    const auto number = int32_t(result);
    return number >= -32768 && number <= -16385;
}

// A decimal with a point whatever the locale, as Qt gives exact numbers.
QString DecimalText(Currency value)
{
    const qint64 raw = value.Raw();
    // Negating the lowest qint64 would overflow, so one is added before negating and again after,
    // in unsigned: -5 gives 4, then 5.
    const quint64 magnitude = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
    // The sign is written apart, as a value between -1 and 0 has a whole part of 0 that cannot
    // carry it. A remainder of 25 is padded to 0025.
    return (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / Currency::Scale) + u'.'
        + QString::number(magnitude % Currency::Scale).rightJustified(4, u'0');
}

} // namespace

TQuovaSqlResult::TQuovaSqlResult(const TQuovaSqlDriver* driver)
    : QSqlResult(driver), FDriver(driver)
{
}

TQuovaSqlResult::~TQuovaSqlResult()
{
    // Runs before the members are destroyed, so the statement is dropped while the variables it
    // points at still exist.
    CloseCursor();
    DropStatement();
}

QMetaType TQuovaSqlResult::FieldType(int kernelType, uint32_t specif)
{
    // A nonzero low byte of the specifier marks a scaled integer, whose fraction an integer type
    // would lose.
    if ((specif & 0xFF) != 0 && (kernelType == qktInt8 || kernelType == qktInt16 || kernelType == qktInt32
                                 || kernelType == qktInt64))
        return QMetaType(QMetaType::Double);
    switch (kernelType) {
    case qktBoolean: return QMetaType(QMetaType::Bool);
    case qktInt8:
    case qktInt16:
    case qktInt32: return QMetaType(QMetaType::Int);
    case qktInt64: return QMetaType(QMetaType::LongLong);
    case qktReal:
    case qktMoney: return QMetaType(QMetaType::Double);
    case qktDate: return QMetaType(QMetaType::QDate);
    case qktTime: return QMetaType(QMetaType::QTime);
    case qktTimestamp:
    case qktDateTime: return QMetaType(QMetaType::QDateTime);
    case qktBinary:
    case qktBinary12:
    case qktBlob:
    case qktPicture:
    case qktBlob21:
    case qktBlob22: return QMetaType(QMetaType::QByteArray);
    // Types not listed count as text; LargeValue relies on this to decide whether bytes are
    // decoded as UTF-8.
    default: return QMetaType(QMetaType::QString);
    }
}

cdp_t TQuovaSqlResult::Handle() const
{
    return FDriver->Handle();
}

bool TQuovaSqlResult::reset(const QString& query)
{
    return prepare(query) && exec();
}

bool TQuovaSqlResult::prepare(const QString& query)
{
    CloseCursor();
    // Kept because BindValues may have to prepare the same text again with variables.
    FText = query;
    return Prepare(nullptr, 0);
}

bool TQuovaSqlResult::Prepare(THostVariable* vars, int count)
{
    DropStatement();
    if (!Handle()) {
        setLastError(QSqlError(QStringLiteral("Databáze není otevřena"), {}, QSqlError::ConnectionError));
        return false;
    }
    // A true return means failure; the number is zeroed so that DropStatement does not drop a
    // statement that was never made.
    if (cd_SQL_host_prepare(Handle(), FText, FStatement, vars, count)) {
        FStatement = 0;
        return Fail(QStringLiteral("Příkaz nelze připravit"));
    }
    FStatementHandle = Handle();
    FVarsBound = count > 0;
    return true;
}

bool TQuovaSqlResult::exec()
{
    // Exceptions from choosing or storing a value end here as lastError, so they do not pass
    // through Qt's code.
    try {
        return BindValues() && Run();
    } catch (const Exception& e) {
        setLastError(QSqlError(QStringLiteral("Hodnotu nelze předat"), e.Message(), QSqlError::StatementError));
        return false;
    }
}

bool TQuovaSqlResult::BindValues()
{
    QList<TQuovaSqlHostVars::TBinding> bindings;
    const QVariantList& values = boundValues();
    for (int i = 0; i < values.size(); ++i)
        bindings.append({u'?' + QString::number(i + 1), values[i], bindValueType(i)});
    // The statement is reused only under the same login and with matching variables. After
    // prepare, a first exec with values prepares again, since no variables were bound; a second
    // exec with the same types only stores the new values.
    if (FStatement && FStatementHandle == Handle() && (FVarsBound ? FVars.Fits(bindings) : bindings.isEmpty())) {
        FVars.Store(bindings);
        return true;
    }
    // The kernel's statement points at the variables: it goes before they do.
    DropStatement();
    FVars.Define(bindings);
    return Prepare(FVars.Data(), FVars.Count());
}

bool TQuovaSqlResult::Run()
{
    CloseCursor();
    setActive(false);
    setSelect(false);
    setAt(QSql::BeforeFirstRow);
    FAffected = -1;
    // Zeroed because the loop below looks at every entry, filled or not, and 0 is no cursor
    // number.
    uint32_t results[SQL_RESULT_COUNT] = {};
    int count = 0;
    const bool failed = cd_SQL_exec_prepared(Handle(), FStatement, results, count);
    if (failed)
        Fail(RunFailed);
    // Rows of earlier queries of the text (and all of a failed text) are nobody's.
    const int last = failed || count == 0 ? -1 : count - 1;
    // With results of cursor, 5, cursor and a count of 3, last is 2: the first cursor is closed,
    // the 5 is passed over and the third is opened. After a failure last is -1, so every cursor
    // found is closed.
    for (int i = 0; i < SQL_RESULT_COUNT; ++i) {
        if (i != last && IsCursorNumber(results[i]))
            cd_Close_cursor(Handle(), tcursnum(int32_t(results[i])));
    }
    if (failed)
        return false;
    // Outputs are read for queries too, before their rows are opened.
    ReadOutputs();
    if (last >= 0 && IsCursorNumber(results[last]))
        return OpenRows(tcursnum(int32_t(results[last])));
    FAffected = last >= 0 ? int(results[last]) : 0;
    setActive(true);
    return true;
}

bool TQuovaSqlResult::OpenRows(tcursnum cursor)
{
    // Recorded before the calls that can fail, so CloseCursor can still release the cursor.
    FCursor = cursor;
    FCursorHandle = Handle();
    trecnum count = 0;
    FTable.reset(cd_get_table_d(Handle(), FCursor, CATEG_CURSOR));
    if (!FTable || cd_Rec_cnt(Handle(), FCursor, count))
        return Fail(RunFailed);
    FCount = count;
    setSelect(true);
    setActive(true);
    return true;
}

void TQuovaSqlResult::ReadOutputs()
{
    if (!FVarsBound)
        return;
    // The outputs replace the bound values in place, where QSqlQuery::boundValue finds them.
    QVariantList& values = boundValues();
    for (int i = 0; i < values.size() && i < FVars.Count(); ++i) {
        if (bindValueType(i).testFlag(QSql::Out))
            values[i] = FVars.Value(i);
    }
}

bool TQuovaSqlResult::fetch(int index)
{
    // With no rows FCount is 0, so fetchFirst asks for 0 and fetchLast for -1, and both are
    // refused here.
    if (index < 0 || index >= FCount)
        return false;
    setAt(index);
    return true;
}

bool TQuovaSqlResult::fetchFirst()
{
    return fetch(0);
}

bool TQuovaSqlResult::fetchLast()
{
    return fetch(FCount - 1);
}

QVariant TQuovaSqlResult::data(int column)
{
    // Qt's positions before the first and after the last row are both negative, so no record is
    // asked for there.
    if (!FTable || column < 0 || column >= int(FTable->attrs.size()) || at() < 0)
        return {};
    const d_attr& attr = FTable->attrs[size_t(column)];
    // A negative size marks a column of variable length, which has to be asked for its length
    // first.
    const QVariant value = attr.size < 0 ? LargeValue(attr, column) : FixedValue(attr, column);
    // A null, or a value that failed to read, still carries the column's type.
    return value.isNull() ? QVariant(FieldType(attr.type, attr.specif)) : Numeric(value);
}

QVariant TQuovaSqlResult::FixedValue(const d_attr& attr, int column)
{
    QByteArray buffer(attr.size, '\0');
    // Qt counts columns from 0, the kernel from 1.
    if (cd_Read_ind(Handle(), FCursor, at(), column + 1, NOINDEX, buffer.data(), attr.size)) {
        Fail(QStringLiteral("Hodnotu nelze přečíst"));
        return {};
    }
    return QuovaToParam(attr.type, attr.specif, reinterpret_cast<const uchar*>(buffer.constData()), attr.size);
}

QVariant TQuovaSqlResult::LargeValue(const d_attr& attr, int column)
{
    uint32_t length = 0;
    if (cd_Read_len(Handle(), FCursor, at(), column + 1, NOINDEX, length)) {
        // 129: a null large value.
        if (cd_Sz_error(Handle()) != KSE_NO_DATA)
            Fail(QStringLiteral("Hodnotu nelze přečíst"));
        return {};
    }
    QByteArray bytes(int(length), '\0');
    uint32_t count = 0;
    // Length 0 skips the read and gives an empty value, not a null one.
    if (length && cd_Read_var(Handle(), FCursor, at(), column + 1, NOINDEX, 0, length, bytes.data(), count)) {
        Fail(QStringLiteral("Hodnotu nelze přečíst"));
        return {};
    }
    // Fewer bytes may arrive than were announced; the zero filling must not pass for data.
    bytes.truncate(int(count));
    if (FieldType(attr.type, attr.specif).id() == QMetaType::QString)
        return QString::fromUtf8(bytes);
    return bytes;
}

// Money and scaled integers as Qt's precision policy asks for exact numbers.
QVariant TQuovaSqlResult::Numeric(const QVariant& value) const
{
    if (value.metaType() != QMetaType::fromType<Currency>())
        return value;
    const auto number = value.value<Currency>();
    // HighPrecision gives text so that no digit goes through a double: 12.75 becomes 12.7500.
    switch (numericalPrecisionPolicy()) {
    case QSql::LowPrecisionInt32: return int(number.Trunc());
    case QSql::LowPrecisionInt64: return number.Trunc();
    case QSql::HighPrecision: return DecimalText(number);
    default: return number.ToDouble();
    }
}

bool TQuovaSqlResult::isNull(int column)
{
    // Reads the whole value, so on a large column it costs as much as data.
    return data(column).isNull();
}

int TQuovaSqlResult::size()
{
    return isSelect() ? FCount : -1;
}

int TQuovaSqlResult::numRowsAffected()
{
    return FAffected;
}

QSqlRecord TQuovaSqlResult::record() const
{
    QSqlRecord record;
    if (!FTable)
        return record;
    for (const d_attr& attr : FTable->attrs)
        record.append(QSqlField(attr.name, FieldType(attr.type, attr.specif)));
    return record;
}

void TQuovaSqlResult::detachFromResultSet()
{
    // Only the cursor goes; the statement stays prepared for another exec.
    CloseCursor();
}

bool TQuovaSqlResult::Fail(const QString& text)
{
    // Returns false so that callers can report and leave in one step.
    setLastError(FDriver->KernelError(text, QSqlError::StatementError));
    return false;
}

// A cursor or statement of a login that is gone went with it; the handle
// of a later login must not lose its own under the same number.
void TQuovaSqlResult::CloseCursor()
{
    FTable.reset();
    if (FCursor && Handle() && FCursorHandle == Handle())
        cd_Close_cursor(Handle(), FCursor);
    FCursor = 0;
    FCount = 0;
}

void TQuovaSqlResult::DropStatement()
{
    if (FStatement && Handle() && FStatementHandle == Handle())
        cd_SQL_drop(Handle(), FStatement);
    FStatement = 0;
    FVarsBound = false;
}
