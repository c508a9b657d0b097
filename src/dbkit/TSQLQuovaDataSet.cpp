/*
 * Opens a table or query as a kernel cursor and presents its records as a buffered, editable
 * dataset. BuildSelect joins the command with the master link, filter, condition list and order;
 * OpenCursor opens the result and GetRecord fills record buffers from it, with large values kept
 * apart in slots. Changed columns are marked by bits and written by InternalPost, deletions go
 * through InternalDelete, both within a transaction of their own when the options ask for it.
 * Record numbers belong to one cursor: closing it raises FGeneration, after which bookmarks are
 * resolved by their key condition. Locks have to be released before their cursor closes.
 */
#include "dbkit/TSQLQuovaDataSet.h"

#include "dbkit/DeriveSQLParams.h"
#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaBlobStream.h"
#include "dbkit/TSQLQuovaCmd.h"
#include "dbkit/TSQLQuovaCondList.h"
#include "dbkit/TSQLQuovaJoinedInsert.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelLocks.h"
#include "kernel/KernelSql.h"
#include "platform/UserInteraction.h"
#include "platform/data/DBConsts.h"
#include "platform/data/DataSetMove.h"
#include "platform/data/TDataSource.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

// Any answer other than yes or no, such as a cancelled message box, counts as abort, so an unclear
// answer neither saves nor loses the change.
TUnsavedChange UlozeniPodleOdpovedi(int odpoved)
{
    return odpoved == mrYes ? ucSave : odpoved == mrNo ? ucDiscard : ucAbort;
}

namespace {

// Marks the EAbort that DoBeforePost raises after discarding a change. Post swallows an abort with
// this text and passes other aborts on.
const QString PostAbortMessage = QStringLiteral("PostAbortMessage");
// Leaves a bracket open, which the code that uses it has to close.
const QString WrapStart = QStringLiteral("SELECT * FROM (\r\n");
// A text that starts with it asks the kernel to run it unprepared.
constexpr QChar UnpreparedMark = u'\u00DC';

// One buffered record: its cursor record number, bookmark flag, changed
// columns, the fixed-size column values as the kernel reads them and the
// large values read or written so far.
struct TRecBuf {
    int RecNo = -1;
    TBookmarkFlag Flag = TBookmarkFlag::bfCurrent;
    // Indexed by the column number, which starts at 1. Columns above 255 have no bit, so they are
    // neither marked as changed nor written.
    std::bitset<256> Changed;
    QByteArray Data;
    std::vector<TSQLQuovaLobSlot> Lobs;
    bool Kept = false; // taken from the records kept, not read from the cursor
};

TRecBuf* Buf(TRecordBuffer buffer)
{
    // TDataSet handles buffers as opaque pointers. The cast holds because AllocRecordBuffer
    // creates each of them as a TRecBuf.
    return reinterpret_cast<TRecBuf*>(buffer);
}

// A value of another dataset's field as the kernel value of its type: the
// kernel type, its modifier and the bytes it takes.
struct TKernelValue {
    int Type = 0;
    quint32 Spec = 0;
    int Size = 0;
};

TKernelValue KernelValueOf(const QVariant& value)
{
    // A decimal modifier holds the digits in its high byte and the decimals in its low byte: 18
    // digits with 4 decimals give 18 * 256 + 4 = 4612. Types without a case of their own are taken
    // as 64-bit integers, so text must not come here; VariantLiteral handles it beforehand.
    switch (value.typeId()) {
    case QMetaType::Bool: return {KT_BOOLEAN, 0, 1};
    case QMetaType::Double: return {KT_FLOAT, 0, 8};
    case QMetaType::QDate: return {KT_DATE, 0, 4};
    case QMetaType::QTime: return {KT_TIME, 0, 4};
    case QMetaType::QDateTime: return {KT_TIMESTAMP, 0, 4};
    case QMetaType::QByteArray: {
        const int size = int(value.toByteArray().size());
        return {KT_BINARY, quint32(size), size};
    }
    default: break;
    }
    // Money keeps its four decimals as a scaled integer of 18 digits.
    if (value.userType() == qMetaTypeId<Currency>())
        return {BcdKernelType(18), quint32(18 * 256 + 4), BcdWidth(18)};
    return {KT_INT64, 0, 8};
}

// Text fields, memos included: their values are compared as text.
bool IsStringField(const TField* field)
{
    switch (field->DataType()) {
    case TFieldType::ftString: case TFieldType::ftWideString: case TFieldType::ftFixedChar:
    case TFieldType::ftMemo: case TFieldType::ftWideMemo:
        return true;
    default:
        return false;
    }
}

// Gives the field type before scaling is looked at: InternalInitFieldDefs turns an integer with
// decimals into ftBCD afterwards. Kernel types without a case become blobs.
TFieldType FieldTypeOf(int kernelType, quint32 spec)
{
    switch (kernelType) {
    case qktBoolean: return TFieldType::ftBoolean;
    case qktChar: return TFieldType::ftFixedChar;
    case qktInt8: case qktInt16: return TFieldType::ftSmallint;
    case qktInt32: case qktInt32b: case qktInt32c: return TFieldType::ftInteger;
    case qktInt64: return TFieldType::ftLargeint;
    case qktMoney: return TFieldType::ftCurrency;
    case qktReal: return TFieldType::ftFloat;
    case qktString: case qktString8: case qktString9:
        return (spec & QuovaWideSpec) ? TFieldType::ftWideString : TFieldType::ftString;
    case qktBinary: case qktBinary12: return TFieldType::ftBytes;
    case qktDate: return TFieldType::ftDate;
    case qktTime: return TFieldType::ftTime;
    case qktTimestamp: case qktDateTime: return TFieldType::ftDateTime;
    case qktText: return TFieldType::ftMemo;
    case qktPicture: return TFieldType::ftGraphic;
    default: return TFieldType::ftBlob;
    }
}

// For these types InternalInitFieldDefs reads the low byte of the modifier as a number of
// decimals.
bool IsScalable(int kernelType)
{
    return kernelType == qktInt8 || kernelType == qktInt16 || kernelType == qktInt32 || kernelType == qktInt64;
}

QByteArray EncodeBookmark(int recNo, int generation, const QString& key)
{
    // Bytes 0 to 3 hold the record number, 4 to 7 the generation, both little-endian, then comes
    // the key as UTF-8 with a closing zero. DecodeBookmark relies on this layout and treats
    // anything shorter than 8 bytes as no bookmark.
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint32>(recNo, bytes.data());
    qToLittleEndian<qint32>(generation, bytes.data() + 4);
    bytes += key.toUtf8();
    bytes += '\0';
    return bytes;
}

// While it lives, the handle's kernel plans the cursors it opens as the
// setting says (cd_Plan_cursors_for_all_rows, cd_Plan_cursors_for_count,
// cd_Plan_cursors_by_key; no handle given: as it would).
class TCursorPlan {
public:
    using TSetting = bool (*)(cdp_t, bool);
    TCursorPlan(cdp_t handle, TSetting setting) : FHandle(handle), FSetting(setting)
    {
        if (FHandle)
            FSetting(FHandle, true);
    }
    ~TCursorPlan()
    {
        if (FHandle)
            FSetting(FHandle, false);
    }
    // A copy would switch the setting off at its own end, while the original still needs it.
    TCursorPlan(const TCursorPlan&) = delete;
    TCursorPlan& operator=(const TCursorPlan&) = delete;

private:
    cdp_t FHandle;
    TSetting FSetting;
};

// While it lives, the next cursor the handle opens finds the first record
// satisfying the condition as it is declared (cd_Find_in_next_cursor).
class TCursorFinding {
public:
    TCursorFinding(cdp_t handle, const QString& condition) : FHandle(handle) { cd_Find_in_next_cursor(FHandle, condition); }
    ~TCursorFinding() { cd_Find_in_next_cursor(FHandle, QString()); }
    TCursorFinding(const TCursorFinding&) = delete;
    TCursorFinding& operator=(const TCursorFinding&) = delete;

private:
    cdp_t FHandle;
};

} // namespace

TSQLQuovaDataSet::TSQLQuovaDataSet(TComponent* owner) : TDataSet(owner) {}

TSQLQuovaDataSet::~TSQLQuovaDataSet()
{
    try {
        CloseOnDestroy();
    } catch (const std::exception&) {
        // Going away: a lost server cannot be told anything more.
    }
    // ParamUsers searches the connection's attached items, so the users are told before Detach. It
    // returns a list of its own, which stays valid while each user drops its source.
    for (TSQLQuovaDataSet* user : ParamUsers())
        user->SetParamDataSet(nullptr);
    SetParamDataSet(nullptr);
    if (FConnection)
        FConnection->Detach(this);
    // A list set from outside belongs to its setter; just the one that CondList() made is deleted
    // here.
    if (FOwnsCondList)
        delete FCondList;
}

// --- properties -------------------------------------------------------------

void TSQLQuovaDataSet::SetConnection(TSQLQuovaConnection* value)
{
    if (value == FConnection)
        return;
    // Closed before the detach, because the cursor and its locks have to be released through the
    // old connection.
    Close();
    if (FConnection)
        FConnection->Detach(this);
    FConnection = value;
    if (FConnection)
        FConnection->Attach(this);
}

void TSQLQuovaDataSet::SetCommandText(const QString& value)
{
    // A change of letter case alone keeps the cursor and the columns; the new spelling is merely
    // stored.
    if (value.compare(FCommandText, Qt::CaseInsensitive) == 0) {
        FCommandText = value;
        return;
    }
    // InternalPost sets this flag when the kernel refuses a plain insert. That was learnt from the
    // old query, so a new text tries the plain insert again, unless HasJoinedInsert holds.
    if (!FCommandText.isEmpty() && !HasJoinedInsert())
        FJoinedInsert = false;
    FJoinTree.reset();
    Close();
    FCommandText = value;
    FParamsDerived = false;
    // Persistent fields keep their column descriptions and primary key over a change of text. With
    // default fields, or none, both are found anew at the next open; the key is cleared just when
    // it is one the dataset looks up itself.
    if (DefaultFields() || FieldCount() == 0) {
        if (FOptions.testFlag(dsoAutoPrimaryKey))
            FPrimaryKey.clear();
        ForgetColumns();
    }
}

void TSQLQuovaDataSet::SetCommandType(TSQLQuovaCmdType value)
{
    if (value == FCommandType)
        return;
    Close();
    FCommandType = value;
    FParamsDerived = false;
    // A table command takes no parameters, so the list and the parameter source go.
    if (value == TSQLQuovaCmdType::dsctTable) {
        FParams.reset();
        SetParamDataSet(nullptr);
    }
    if (ComponentState().testFlag(csDesigning))
        FPrimaryKey.clear();
    ForgetColumns();
}

void TSQLQuovaDataSet::SetOptions(TSQLQuovaDSOptions value)
{
    // The exclusive or leaves the options that differ between the old and the new set, so the work
    // below is done for real switches and not for each assignment.
    const bool hiddenSwitched = (value ^ FOptions).testFlag(dsoHiddenColumns);
    const bool autoRefreshSwitched = (value ^ FOptions).testFlag(dsoAutoRefresh);
    FOptions = value;
    // Being nested in the parameter source is what brings its scrolling here as deParentScroll,
    // which DataEvent answers with a refresh.
    if (autoRefreshSwitched && FParamDataSet) {
        if (value.testFlag(dsoAutoRefresh))
            FParamDataSet->AddNestedDataSet(this);
        else
            FParamDataSet->RemoveNestedDataSet(this);
    }
    // Whether a column is hidden is settled when the columns are described, so they have to be
    // described again from a new cursor.
    if (hiddenSwitched) {
        Close();
        ForgetColumns();
    }
}

void TSQLQuovaDataSet::SetPrimaryKey(const QString& value)
{
    FPrimaryKey = value;
}

bool TSQLQuovaDataSet::ReadOnly() const
{
    if (FReadOnly)
        return true;
    // FCursorReadOnly is known once the columns have been described, which may open a cursor for a
    // moment. When that fails the answer is false and the error is not passed on.
    if (FColumns.empty()) {
        try {
            const_cast<TSQLQuovaDataSet*>(this)->FieldDefs()->Update();
        } catch (const std::exception&) {
            return false;
        }
    }
    return FCursorReadOnly;
}

void TSQLQuovaDataSet::ForgetColumns()
{
    // The sizes are derived from the columns and go with them. Record buffers are allocated from
    // both, so a mix of old and new values would place columns wrongly.
    FColumns.clear();
    FDataSize = 0;
    FLobCount = 0;
    FieldDefs()->SetUpdated(false);
}

// Applies a change of a pair (Filter/Filtered, Order/Ordered); restores the
// old state when the new cursor cannot be opened.
template <class Value>
static void ApplyPairChange(TSQLQuovaDataSet* dataSet, Value& member, const Value& value, bool matters,
                            const std::function<void()>& changed)
{
    // The member is set before Requery because BuildSelect reads it there. When matters is false
    // the other half of the pair makes the change invisible (an order text while Ordered is off),
    // so the value is stored without a new cursor and without the hook. The hook runs after the
    // new cursor is in place, not after a failure.
    if (member == value)
        return;
    const Value old = member;
    member = value;
    if (!dataSet->Active() || !matters)
        return;
    try {
        dataSet->Requery();
    } catch (...) {
        member = old;
        throw;
    }
    changed();
}

void TSQLQuovaDataSet::SetOrder(const QString& value)
{
    ApplyPairChange(this, FOrder, value, FOrdered, [this] { DoOrderChanged(); });
}

void TSQLQuovaDataSet::SetOrdered(bool value)
{
    ApplyPairChange(this, FOrdered, value, !FOrder.isEmpty(), [this] { DoOrderChanged(); });
}

void TSQLQuovaDataSet::SetFilterText(const QString& value)
{
    if (value == Filter())
        return;
    const QString old = Filter();
    // The base class holds the text, so ApplyPairChange, which needs a reference to the member,
    // cannot serve here; the steps and the restoring are the same.
    TDataSet::SetFilterText(value);
    if (!Active() || !Filtered())
        return;
    try {
        Requery();
    } catch (...) {
        TDataSet::SetFilterText(old);
        throw;
    }
    DoFilterChanged();
}

void TSQLQuovaDataSet::SetFiltered(bool value)
{
    // A pending edit is settled while the old selection still holds, before the flag changes what
    // BuildSelect gives.
    if (Active())
        CheckBrowseMode();
    ApplyPairChange(this, FFilteredSelect, value, !Filter().isEmpty(), [this] { DoFilterChanged(); });
}

TDataSource* TSQLQuovaDataSet::MasterSource() const
{
    return FMasterLink ? FMasterLink->DataSource() : nullptr;
}

void TSQLQuovaDataSet::SetMasterSource(TDataSource* value)
{
    // Without a master the detail fields lose their meaning and are cleared, and an open dataset
    // is read again without the master condition. The master field names stay for a later source.
    if (!value) {
        FMasterLink.reset();
        FDetailFields.clear();
        if (Active())
            Requery();
        return;
    }
    if (!FMasterLink) {
        FMasterLink = std::make_unique<TMasterDataLink>(this);
        FMasterLink->OnMasterChange = [this] { ApplyMasterChange(); };
        // When the link has no dataset any more, an open detail closes. A master that is merely
        // closed leads to a reopen under the condition FALSE, so the detail stays open and shows
        // no records.
        FMasterLink->OnMasterDisable = [this] {
            if (FMasterLink && FMasterLink->DataSet() && FMasterLink->DataSet()->Active())
                ApplyMasterChange();
            else if (Active() && FMasterLink && !FMasterLink->DataSet())
                Close();
            else
                ApplyMasterChange();
        };
    }
    FMasterLink->SetDataSource(value);
    FMasterLink->SetFieldNames(FMasterFields);
    // Reopens when both lists are filled or both are empty. While they are set one after the other
    // just one is filled, and MasterCondition would raise an error for the differing counts.
    if (Active() && FMasterFields.isEmpty() == FDetailFields.isEmpty())
        ApplyMasterChange();
}

void TSQLQuovaDataSet::SetMasterFields(const QString& value)
{
    FMasterFields = value;
    if (FMasterLink)
        FMasterLink->SetFieldNames(value);
    if (Active() && FMasterLink && FMasterFields.isEmpty() == FDetailFields.isEmpty())
        ApplyMasterChange();
}

void TSQLQuovaDataSet::SetDetailFields(const QString& value)
{
    FDetailFields = value;
    if (Active() && FMasterLink && FMasterFields.isEmpty() == FDetailFields.isEmpty())
        ApplyMasterChange();
}

void TSQLQuovaDataSet::ApplyMasterChange()
{
    if (!Active())
        return;
    // A pending edit is settled before its record's cursor goes. BuildSelect then reads the
    // master's present values, and the detail starts at its first record.
    CheckBrowseMode();
    const TDataSetMove master(this, TDataSetMove::NewRecords);
    CloseKernelCursor();
    OpenCursor(BuildSelect());
    First();
}

TSQLQuovaCondList* TSQLQuovaDataSet::CondList()
{
    // Made at the first request and owned by the dataset until SetCondList replaces it.
    if (!FCondList) {
        FCondList = new TSQLQuovaCondList(nullptr);
        FOwnsCondList = true;
        FCondList->SetName(QStringLiteral("CondList"));
        FCondList->SetDataSet(this);
        FCondList->OnChanged = [this](TObject*) { DoCondListChanged(); };
        FCondList->OnShowFlagChanged = [this](TObject*) { DoCondListShowFlagChanged(); };
    }
    return FCondList;
}

void TSQLQuovaDataSet::SetCondList(TSQLQuovaCondList* value)
{
    if (value == FCondList)
        return;
    if (FOwnsCondList)
        delete FCondList;
    FOwnsCondList = false;
    FCondList = value;
    if (FCondList) {
        FCondList->SetDataSet(this);
        FCondList->OnChanged = [this](TObject*) { DoCondListChanged(); };
    }
}

// --- opening and the SELECT -------------------------------------------------

cdp_t TSQLQuovaDataSet::Handle() const
{
    // Raises when there is no live connection. Code that cleans up therefore tests Connected
    // itself and takes the handle from FConnection.
    CheckConnection();
    return FConnection->Handle();
}

void TSQLQuovaDataSet::CheckConnection() const
{
    if (!FConnection)
        LayerError(CDK_NO_CONNECTION);
    if (!FConnection->Connected())
        LayerError(CDK_NOT_CONNECTED);
}

// Does not return. Callers rely on that: LockRecord has no return statement after it.
void TSQLQuovaDataSet::CallError(const QString& routine) const
{
    if (FConnection)
        FConnection->RaiseCallError(this, routine);
    RaiseSQLQuova(TSQLQuovaError::CreateCall(this, routine, nullptr));
}

void TSQLQuovaDataSet::LayerError(int number, const QVariantList& args) const
{
    RaiseSQLQuova(args.isEmpty() ? TSQLQuovaError::Create(this, number, FConnection)
                                 : TSQLQuovaError::CreateFmt(this, args, number, FConnection));
}

void TSQLQuovaDataSet::SetActive(bool value)
{
    if (value && !Active() && !ComponentState().testFlag(csLoading)) {
        if (!FConnection)
            LayerError(CDK_NO_CONNECTION);
        if (!FConnection->Connected()) {
            // While the connection is still logging in, the wish to open is remembered and
            // ConnectionLoggedIn fulfils it. The dataset is not active yet when this returns.
            if (FConnection->IsConnectPending()) {
                FOpenPending = true;
                return;
            }
            LayerError(CDK_NOT_CONNECTED);
        }
    }
    // Closing during an edit asks OnUnsavedChange; without a handler the change is discarded.
    // Abort leaves the dataset open, and save posts without asking the same question a second
    // time.
    if (!value && !ComponentState().testFlag(csDestroying)
        && (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)) {
        switch (DoUnsavedChange(ucDiscard)) {
        case ucAbort: return;
        case ucSave: PostWithoutAsking(); break;
        case ucDiscard: Cancel(); break;
        }
    }
    const bool opening = value && !Active();
    TDataSet::SetActive(value);
    // Datasets taking their parameters from this one derive them anew from
    // its fields.
    if (opening && Active())
        for (TSQLQuovaDataSet* user : ParamUsers()) {
            // Setting the same source again would return at once in SetParamDataSet. Going through
            // null resets FParamsDerived, so that the parameters are derived again.
            user->SetParamDataSet(nullptr);
            user->SetParamDataSet(this);
        }
}

void TSQLQuovaDataSet::ConnectionLogout()
{
    Close();
}

void TSQLQuovaDataSet::ConnectionDestroying()
{
    // Closed while the connection can still be used, then detached; the pointer is cleared last
    // because Detach needs it.
    ConnectionLogout();
    FConnection->Detach(this);
    FConnection = nullptr;
}

void TSQLQuovaDataSet::ConnectionLoggedIn()
{
    if (FOpenPending) {
        FOpenPending = false;
        Open();
    }
}

void TSQLQuovaDataSet::InternalOpen()
{
    // A count of -1 means not known yet, and a position of -1 stands before the first record, so
    // that gmNext gives record 0.
    FRecCount = -1;
    FPos = -1;
    // Opened before the field definitions are updated: InternalInitFieldDefs would otherwise open
    // a cursor over all columns, and that one would stay as the dataset's cursor.
    OpenCommandCursor(false);
    FieldDefs()->Update();
    if (HasJoinedInsert())
        FJoinedInsert = true;
}


QString TSQLQuovaDataSet::TableSelect(bool allColumns) const
{
    QStringList names;
    // With persistent fields just their columns are selected. The primary key is added when no
    // field covers it, because BookmarkKey reads it from the record: fields Name and City with key
    // ID select Name, City and ID. An empty list becomes an asterisk.
    if (!allColumns && !DefaultFields()) {
        bool hasKey = FPrimaryKey.isEmpty();
        for (TField* field : Fields()) {
            if (field->FieldKind() != TFieldKind::fkData)
                continue;
            names << DialectText::QuotedName(field->FieldName());
            hasKey = hasKey || field->FieldName().compare(FPrimaryKey, Qt::CaseInsensitive) == 0;
        }
        if (!hasKey)
            names << DialectText::QuotedName(FPrimaryKey);
    }
    const QString list = names.isEmpty() ? QStringLiteral("*") : names.join(u',');
    return QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + DialectText::TableName(FCommandText);
}

const TSqlQueryClauses& TSQLQuovaDataSet::QueryClauses() const
{
    // The clauses are worked out once per text and kept together with the text they belong to.
    if (FClausesText != FCommandText) {
        FClauses = ::QueryClauses(FCommandText);
        FClausesText = FCommandText;
    }
    return FClauses;
}

void TSQLQuovaDataSet::OpenCommandCursor(bool allColumns)
{
    // An open cursor is left as it is, so allColumns has an effect just when this call opens one.
    if (FCursor != NoCursor)
        return;
    if (!FConnection)
        LayerError(CDK_NO_CONNECTION);
    if (FCommandText.trimmed().isEmpty())
        LayerError(CDK_NO_COMMAND_TEXT);
    OpenCursor(BuildSelect(allColumns));
}

QString TSQLQuovaDataSet::BuildSelect()
{
    return BuildSelect(false);
}

QString TSQLQuovaDataSet::BuildSelect(bool allColumns)
{
    const bool query = FCommandType == TSQLQuovaCmdType::dsctQuery;
    QString text = query ? FCommandText : TableSelect(allColumns);
    QStringList parts;
    const QString master = MasterCondition();
    if (!master.isEmpty())
        parts << master;
    if (Filtered() && !Filter().isEmpty())
        parts << Filter();
    if (FCondList && FCondList->Filtrate()) {
        const QString cond = FCondList->WhereCond();
        if (!cond.isEmpty())
            parts << cond;
    }
    bool wrapped = false;
    if (!parts.isEmpty()) {
        // A query that cannot take a WHERE at its end becomes an inner select, and the condition
        // goes on the outer one.
        if (query && !QueryClauses().takesWhere) {
            text = WrapStart + text + QStringLiteral("\r\n)");
            wrapped = true;
        }
        // Each part gets brackets of its own so that an OR inside stays inside: master condition
        // M=3 and filter A=1 OR B=2 give (M=3) AND (A=1 OR B=2).
        QStringList bracketed;
        for (const QString& part : parts)
            bracketed << QStringLiteral("\r\n(") + part + u')';
        text += QStringLiteral("\r\n WHERE ") + bracketed.join(QStringLiteral(" AND"));
    }
    if (FOrdered && !FOrder.isEmpty()) {
        // Once wrapped for the condition, the text ends in an outer select that takes an ORDER BY,
        // so it is not wrapped a second time.
        if (query && !QueryClauses().takesOrder && !wrapped)
            text = WrapStart + text + u')';
        text += QStringLiteral("\r\n ORDER BY ") + FOrder;
    }
    // The handler gets the finished text, conditions and order included. Whatever it leaves there
    // is what gets opened, here and in GetSums.
    DoPreciseCommand(text);
    return text;
}

void TSQLQuovaDataSet::OpenCursor(const QString& text)
{
    // When opening raises, FCursor is not assigned and CursorOpened does not run, so the state
    // still describes what was there before.
    FCursor = OpenNewCursor(text);
    CursorOpened();
}

void TSQLQuovaDataSet::CursorOpened()
{
    // Count and kept records belong to the previous cursor and are forgotten. FCursorText
    // remembers the text that this cursor was really opened with, for CountCursor to count, and
    // clearing FCursorWritten allows that separate count again.
    FRecCount = -1;
    FKept.Forget();
    FCursorText = FLastCommand;
    FCursorWritten = false;
    if (FCondList)
        FCondList->Changed(true);
}

// A query with parameters runs through the internal statement, whose
// result 0 is the cursor; the values travel as host variables.
tcursnum TSQLQuovaDataSet::OpenNewCursor(const QString& text, std::unique_ptr<TSQLQuovaStatement>& statement)
{
    FLastCommand = text;
    // Both settings last until this method returns, so they cover the direct open as well as the
    // one through a statement. A null handle leaves the kernel's planning alone.
    const TCursorPlan plan(FAllRows ? Handle() : nullptr, cd_Plan_cursors_for_all_rows);
    const TCursorPlan byKey(PlannedByKey() ? Handle() : nullptr, cd_Plan_cursors_by_key);
    if (FCommandType == TSQLQuovaCmdType::dsctQuery && HasParams())
        return StatementCursor(text, statement);
    tcursnum cursor = -1;
    if (cd_Open_cursor_direct(Handle(), text, cursor))
        CallError(QStringLiteral("Open_cursor_direct"));
    return cursor;
}

bool TSQLQuovaDataSet::HasParams()
{
    // Params() may derive the parameters from the command, so this question can reach the server
    // and can raise.
    return Params()->Count() > 0 || FParamDataSet;
}

tcursnum TSQLQuovaDataSet::StatementCursor(const QString& text, std::unique_ptr<TSQLQuovaStatement>& statement)
{
    CheckConnection();
    // The caller chooses the statement object: the dataset's own for its cursor, FCountStatement
    // for counting. Each is created at first use and then used again.
    if (!statement)
        statement = std::make_unique<TSQLQuovaStatement>();
    statement->SetConnection(FConnection);
    statement->SetStatement(text);
    statement->SetTextParamNames(FTextParamNames);
    statement->SetDataSet(FParamDataSet);
    statement->SetParams(FParams.get());
    // A cursor only takes values: nothing may be written back to the
    // source's fields.
    TParams* params = statement->Params();
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->SetParamType(TParamType::ptInput);
    statement->Execute();
    // Cleared after a successful run, together with the remembered source record. ParamsChanged
    // compares against both, so after a failed Execute the values still count as changed.
    for (int i = 0; FParams && i < FParams->Count(); ++i)
        (*FParams)[i]->SetBound(false);
    FParamRecNo = ParamRecNo();
    const tcursnum cursor = statement->Results(0);
    if (cursor >= 0)
        DatabaseError(QStringLiteral("Dotaz datové sady %1 neotevřel kurzor").arg(Name()));
    return cursor;
}

int TSQLQuovaDataSet::ParamRecNo() const
{
    return FParamDataSet && FParamDataSet->Active() ? FParamDataSet->RecNo() : -1;
}

// Whether the next cursor may hold other records: a parameter was set or
// the parameter source moved since the last one.
bool TSQLQuovaDataSet::ParamsChanged() const
{
    for (int i = 0; FParams && i < FParams->Count(); ++i)
        if ((*FParams)[i]->Bound())
            return true;
    return FParamDataSet && ParamRecNo() != FParamRecNo;
}

// Datasets of the same connection whose parameter source this one is.
std::vector<TSQLQuovaDataSet*> TSQLQuovaDataSet::ParamUsers() const
{
    // A list of its own, so callers may change the users' sources while they go through it.
    std::vector<TSQLQuovaDataSet*> users;
    if (FConnection)
        for (ISQLQuovaAttached* item : FConnection->AttachedItems())
            if (auto* dataSet = dynamic_cast<TSQLQuovaDataSet*>(item); dataSet && dataSet->FParamDataSet == this)
                users.push_back(dataSet);
    return users;
}

TParams* TSQLQuovaDataSet::Params()
{
    if (!FParams)
        FParams = std::make_unique<TParams>();
    const TComponentState state = ComponentState();
    // Derives at the first request after the command or source changed. FDerivingParams keeps a
    // request made during the deriving from starting it again.
    if (FConnection && FCommandType == TSQLQuovaCmdType::dsctQuery && !FParamsDerived && !FDerivingParams
        && !state.testFlag(csLoading) && (state.testFlag(csDesigning) || FOptions.testFlag(dsoAutoParams)))
        DeriveParams();
    return FParams.get();
}

void TSQLQuovaDataSet::DeriveParams()
{
    FDerivingParams = true;
    try {
        SetTextParamNames(DeriveSQLParams(FConnection, FCommandText, *FParams, this, FParamDataSet));
    } catch (const std::exception& e) {
        FDerivingParams = false;
        // At run time the error goes to the caller and FParamsDerived stays false, so the next
        // request tries again. In the designer, with ShowDesignError set, it is shown once and the
        // parameters then count as derived, or each access would show it again.
        if (!ComponentState().testFlag(csDesigning) || !ShowDesignError)
            throw;
        ShowDesignError(e);
    }
    FDerivingParams = false;
    FParamsDerived = true;
}

void TSQLQuovaDataSet::SetTextParamNames(const QStringList& names)
{
    // Kept here besides the statement because StatementCursor passes the names to whichever
    // statement it gets, the counting one included.
    FTextParamNames = names;
    if (!FStatement)
        FStatement = std::make_unique<TSQLQuovaStatement>();
    FStatement->SetTextParamNames(names);
}

void TSQLQuovaDataSet::SetParamDataSet(TDataSet* value)
{
    // A source is ignored unless the command is a query. Null is accepted for each type, which
    // lets SetCommandType drop the source after it has switched to a table.
    if (value == FParamDataSet || (value && FCommandType != TSQLQuovaCmdType::dsctQuery))
        return;
    if (value == this)
        DatabaseError(DBMessage(DBConsts::SCircularDataLink));
    if (FParamDataSet) {
        FParamDataSet->RemoveNestedDataSet(this);
        FParamDataSet->RemoveFreeNotification(this);
    }
    FParamDataSet = value;
    if (FStatement)
        FStatement->SetDataSet(value);
    if (FParamDataSet) {
        // The notification tells this dataset when the source is destroyed, so that Notification
        // can clear the pointer.
        FParamDataSet->FreeNotification(this);
        if (FOptions.testFlag(dsoAutoRefresh))
            FParamDataSet->AddNestedDataSet(this);
    }
    FParamsDerived = false;
}

void TSQLQuovaDataSet::CloseKernelCursor()
{
    if (FCursor != NoCursor) {
        // The unlock calls name the records by this cursor's numbers, so
        // the locks go before the cursor does.
        std::exception_ptr failure;
        // A failed unlock must not leave the cursor open: the exception is held back, the cursor
        // is closed, and then it is raised again.
        try {
            ReleaseAllLocks();
        } catch (...) {
            failure = std::current_exception();
        }
        CloseCountCursor();
        // The members are reset before the kernel call. The deleted numbers and the kept records
        // refer to this cursor's numbering and would name wrong records in the next one.
        const tcursnum cursor = FCursor;
        FCursor = NoCursor;
        FDeleted.clear();
        FKept.Forget();
        // Bookmarks taken so far now carry an older generation, which makes BookmarkToRecNo search
        // by their key instead of using their record number.
        ++FGeneration;
        if (FConnection && FConnection->Connected())
            cd_Close_cursor(FConnection->Handle(), cursor);
        if (failure)
            std::rethrow_exception(failure);
    }
    FRecCount = -1;
    FCountingItself = false;
}

void TSQLQuovaDataSet::InternalClose()
{
    // Persistent fields keep the column descriptions for the next open; default fields are built
    // anew from the next cursor.
    if (DefaultFields())
        ForgetColumns();
    CloseKernelCursor();
    // Kept fields serve the next open of the same columns, and the kept
    // statement the same text: its next open binds the new values only.
    if (!KeepsDefaultFields())
        FStatement.reset();
    if (FCondList)
        FCondList->ClearConditions();
}


bool TSQLQuovaDataSet::IsCursorOpen() const
{
    return FCursor != NoCursor;
}

QString TSQLQuovaDataSet::MasterCondition() const
{
    if (!FMasterLink)
        return {};
    // No record in the master means no detail records, so the condition is FALSE rather than
    // missing, which would select the whole table.
    TDataSet* master = FMasterLink->DataSet();
    if (!master || !master->Active() || master->IsEmpty())
        return QStringLiteral("FALSE");
    const QStringList details = FDetailFields.split(u';', Qt::SkipEmptyParts);
    const QStringList masters = FMasterFields.split(u';', Qt::SkipEmptyParts);
    // In the designer the two lists may be half filled in, so differing counts just leave the
    // condition out there.
    if (details.size() != masters.size()) {
        if (ComponentState().testFlag(csDesigning))
            return {};
        LayerError(CDK_MASTER_DETAIL_FIELDS);
    }
    // The fields are paired by position: details CustNo;Year and masters No;Season with the values
    // 7 and 2020 give CustNo=7 AND Year=2020, names quoted.
    QStringList pairs;
    for (int i = 0; i < details.size(); ++i) {
        const TField* field = master->FieldByName(masters[i].trimmed());
        // A detail field is a name, quoted like every name the dataset writes.
        const QString name = DialectText::QuotedName(details[i].trimmed());
        if (IsStringField(field)) {
            pairs << name + u'=' + FConnection->TextLiteral(this, field->AsString());
        } else {
            const QVariant value = field->AsVariant();
            pairs << (value.isNull() ? name + QStringLiteral(" IS NULL") : name + u'=' + VariantLiteral(value));
        }
    }
    return pairs.join(QStringLiteral(" AND "));
}

// --- field definitions ------------------------------------------------------

void TSQLQuovaDataSet::InternalInitFieldDefs()
{
    if (!FColumns.empty() && FieldDefs()->Count() > 0)
        return;
    FHasLobs = FCursorReadOnly = FNamesUnresolved = false;
    FieldDefs()->Clear();
    // Remembered because the definitions may be asked for on a closed dataset: the cursor opened
    // here just for its description is closed again at the end.
    const bool wasOpen = FCursor != NoCursor;
    OpenCommandCursor(true);
    d_table* table = cd_get_table_d(Handle(), FCursor, CATEG_CURSOR);
    if (!table)
        CallError(QStringLiteral("get_table_d"));
    // Frees the description on the error paths below as well, where LayerError raises.
    std::unique_ptr<d_table, void (*)(d_table*)> holder(table, release_table_d);
    FCursorReadOnly = !table->updatable;
    // One entry more than there are columns: the kernel numbers columns from 1, and entry 0 stays
    // unused.
    FColumns.assign(table->attrs.size() + 1, TSQLQuovaColumn());
    FDataSize = 0;
    FLobCount = 0;
    for (size_t i = 0; i < table->attrs.size(); ++i) {
        const d_attr& attr = table->attrs[i];
        TSQLQuovaColumn& column = FColumns[i + 1];
        column.Name = attr.name;
        column.Type = attr.type;
        column.Multi = attr.multi;
        column.Spec = attr.specif;
        // Some descriptions carry no size; it is then computed from the type. A size still 0 means
        // a type this layer cannot hold, which is refused below.
        column.Size = attr.size != 0 ? attr.size : KernelValueSize(attr.type, attr.specif);
        column.SourceTable = attr.base_table;
        column.ReadOnly = !attr.updatable;
        if (column.Size == 0)
            LayerError(CDK_COLUMN_TYPE, {attr.name, QString::number(attr.type)});
        // Large values take a slot number, the others a place in the record. The places follow
        // each other without padding: sizes 4, 21 and 4 give the offsets 0, 4 and 25 and a record
        // of 29 bytes, and a large column in between takes none.
        if (column.IsLarge()) {
            FHasLobs = true;
            column.LobIndex = FLobCount++;
        } else {
            column.Offset = FDataSize;
            FDataSize += column.Size;
        }
        TFieldType type = FieldTypeOf(attr.type, attr.specif);
        int size = 0;
        int precision = 0;
        const int scale = int(attr.specif & 0xFF);
        // The low byte of the modifier is the number of decimals, the next one the number of
        // digits: 0x0902 on a 32-bit integer gives ftBCD with 2 decimals and precision 9. More
        // than 4 decimals are refused.
        if (IsScalable(attr.type) && scale != 0) {
            if (scale > 4)
                LayerError(CDK_COLUMN_TYPE, {attr.name, QString::number(attr.type)});
            column.Scaled = true;
            type = TFieldType::ftBCD;
            size = scale;
            precision = int((attr.specif >> 8) & 0xFF);
        } else if (type == TFieldType::ftWideString) {
            // Field sizes are in characters without the terminator: 42 bytes of wide text hold 20
            // characters, and so do 21 bytes of single-byte text.
            size = (column.Size - 2) / 2;
        } else if (type == TFieldType::ftString) {
            size = column.Size - 1;
        } else if (type == TFieldType::ftBytes || type == TFieldType::ftFixedChar) {
            size = column.Size;
        }
        TFieldDef* def = FieldDefs()->Add(attr.name, type, size);
        def->SetPrecision(precision);
        TFieldAttributes attributes;
        column.Hidden = !FOptions.testFlag(dsoHiddenColumns) && attr.name.startsWith(QStringLiteral("_W5_"), Qt::CaseInsensitive);
        if (column.Hidden)
            attributes |= faHiddenCol;
        // Marked when the cursor as a whole is updatable; in a read-only cursor the mark on single
        // columns would add nothing. WriteRecord leaves out columns with this attribute.
        if (column.ReadOnly && !FCursorReadOnly)
            attributes |= faReadonly;
        def->SetAttributes(attributes);
    }
    // Comes after the loop because FindPrimaryKey accepts just names that are already among the
    // field definitions.
    if (FOptions.testFlag(dsoAutoPrimaryKey) && FPrimaryKey.isEmpty())
        FindPrimaryKey();
    if (!wasOpen && !Active() && State() != TDataSetState::dsOpening)
        CloseKernelCursor();
}

QString TSQLQuovaDataSet::BaseTableName() const
{
    // For a query this is the single table it reads from; an empty name makes FindPrimaryKey give
    // up.
    if (FCommandType == TSQLQuovaCmdType::dsctTable)
        return FCommandText;
    return QueryClauses().singleTable;
}

void TSQLQuovaDataSet::FindPrimaryKey()
{
    QString table = BaseTableName();
    if (table.isEmpty())
        return;
    QString schema = FConnection->Application();
    // A name like Sales.Orders is split into schema Sales and table Orders. Without a dot the
    // connection's application serves as the schema.
    const int dot = table.indexOf(u'.');
    if (dot >= 0) {
        schema = table.left(dot);
        table = table.mid(dot + 1);
    }
    const QString sql = QStringLiteral("SELECT Definition, Index_type FROM _IV_INDICIES WHERE SCHEMA_NAME=")
        + FConnection->TextLiteral(this, schema) + QStringLiteral(" AND TABLE_NAME=") + FConnection->TextLiteral(this, table)
        + QStringLiteral(" AND INDEX_TYPE <= 2");
    tcursnum cursor = -1;
    if (cd_Open_cursor_direct(Handle(), sql, cursor))
        CallError(QStringLiteral("Open_cursor_direct"));
    // There is no count to go by: the loop ends at the first row that cannot be read, which is
    // normally the one after the last.
    for (trecnum row = 0;; ++row) {
        uint32_t length = 0;
        if (cd_Read_len(Handle(), cursor, row, 1, NOINDEX, length))
            break;
        if (length >= 35)
            continue;
        QByteArray definition(int(length), '\0');
        uint32_t count = 0;
        if (cd_Read_var(Handle(), cursor, row, 1, NOINDEX, 0, length, definition.data(), count))
            break;
        const QString name = QString::fromUtf8(definition.left(int(count))).trimmed();
        // The definition must be exactly the name of one field. An index over ID qualifies, one
        // over two columns or an expression does not.
        if (FieldDefs()->IndexOf(name) < 0)
            continue;
        FPrimaryKey = FieldDefs()->Items(FieldDefs()->IndexOf(name))->Name();
        qint32 type = 0;
        // Type 1 settles the search. A candidate of another type is kept for now and may be
        // replaced by a later row.
        if (!cd_Read_ind(Handle(), cursor, row, 2, NOINDEX, &type, sizeof type) && type == 1)
            break;
    }
    cd_Close_cursor(Handle(), cursor);
}

// --- record buffers and reading --------------------------------------------

TRecordBuffer TSQLQuovaDataSet::AllocRecordBuffer()
{
    auto* buffer = new TRecBuf;
    // Sized from the described columns, so those must be known before buffers are allocated and
    // must not change while the buffers are in use.
    buffer->Data = QByteArray(FDataSize, '\0');
    buffer->Lobs.resize(size_t(FLobCount));
    return reinterpret_cast<TRecordBuffer>(buffer);
}

void TSQLQuovaDataSet::FreeRecordBuffer(TRecordBuffer& buffer)
{
    delete Buf(buffer);
    buffer = nullptr;
}

void TSQLQuovaDataSet::InternalInitRecord(TRecordBuffer buffer)
{
    TRecBuf* record = Buf(buffer);
    record->RecNo = -1;
    record->Changed.reset();
    record->Data = QByteArray(FDataSize, '\0');
    // Zero bytes are not the null value of each type, so the kernel's own null is written into
    // each column by converting an empty variant.
    for (size_t i = 1; i < FColumns.size(); ++i) {
        const TSQLQuovaColumn& column = FColumns[i];
        if (!column.IsLarge())
            ParamToQuova(column.Type, column.Spec, QVariant(),
                         reinterpret_cast<uchar*>(record->Data.data()) + column.Offset, column.Size);
    }
    record->Lobs.assign(size_t(FLobCount), TSQLQuovaLobSlot());
    // Length 0 says that the value is known to be empty, so GetFieldDataSize does not ask the
    // cursor about a record that is not there.
    for (TSQLQuovaLobSlot& slot : record->Lobs)
        slot.Length = 0;
}

int TSQLQuovaDataSet::KernelRecordCount() const
{
    if (FRecCount < 0 && FCursor != NoCursor) {
        auto* self = const_cast<TSQLQuovaDataSet*>(this);
        // A count asked here and now passes the cursor itself: whoever asks
        // reads its rows next (a print, a jump to the end).
        const bool apart = FCountCursor != NoCursor;
        trecnum count = 0;
        if (cd_Rec_cnt(Handle(), apart ? self->CountCursor() : FCursor, count))
            CallError(QStringLiteral("Rec_cnt"));
        // Stored so that later questions are answered without the server, until something sets the
        // count back to -1. The counting cursor has done its work then and is closed.
        FRecCount = count;
        self->FCountingItself = false;
        if (apart)
            self->CloseCountCursor();
    }
    return std::max(FRecCount, 0);
}

// A list's count asked ahead is taken by a cursor of its own over the same
// query, planned for the pass its count makes (cd_Plan_cursors_for_count):
// the list's cursor is planned for its first rows, and a pass over that
// plan may take many times as long (seconds at a million rows, while the
// reader's next fetch waits for it). The counting cursor gives the rows
// alone, so the server leaves out the outputs nothing uses (a column
// computed per row is not computed). Only a cursor as it was opened is
// counted so: nothing posted or deleted through it (its kernel count holds
// those) and the parameters' values unchanged. It is opened where the
// cursor is (the handle's transaction or its reader), a statement later.
bool TSQLQuovaDataSet::CountsApart() const
{
    bool known = false;
    // A count the kernel already knows is not worth a second cursor. When the question itself
    // fails, the dataset's own cursor is counted too.
    return FCommandType == TSQLQuovaCmdType::dsctQuery && !FCursorWritten && !ParamsChanged()
        && !cd_Rec_cnt_known(Handle(), FCursor, known) && !known;
}

tcursnum TSQLQuovaDataSet::CountCursor()
{
    if (FCountCursor == NoCursor) {
        // The mark of a text run unprepared stays in front.
        const qsizetype mark = FCursorText.startsWith(UnpreparedMark) ? 1 : 0;
        const QString counted = FCursorText.left(mark) + QStringLiteral("SELECT 1 AS n FROM (\r\n") + FCursorText.mid(mark)
            + QStringLiteral("\r\n) pocet");
        // OpenNewCursor overwrites FLastCommand with the counting text; it is put back so that it
        // still tells the dataset's own command.
        const QString command = FLastCommand;
        const TCursorPlan plan(Handle(), cd_Plan_cursors_for_count);
        // Runs through FCountStatement, because executing FStatement again would disturb the
        // statement behind the dataset's cursor.
        FCountCursor = OpenNewCursor(counted, FCountStatement);
        FLastCommand = command;
    }
    return FCountCursor;
}

void TSQLQuovaDataSet::CloseCountCursor()
{
    // The member is cleared first, so a second call does nothing. Without a live connection there
    // is nothing to close on the server.
    const tcursnum cursor = std::exchange(FCountCursor, NoCursor);
    if (cursor != NoCursor && FConnection && FConnection->Connected())
        cd_Close_cursor(FConnection->Handle(), cursor);
}

// Reads from the cursor even when the record is among the kept ones; Lookup, RefreshRecord and
// InternalEdit need the present values. TakeRecord is the way that uses kept records.
bool TSQLQuovaDataSet::ReadRecord(TRecordBuffer buffer, int recordNumber)
{
    TRecBuf* record = Buf(buffer);
    record->Changed.reset();
    record->Kept = false;
    if (!ReadRecordBytes(record->Data, recordNumber))
        return false;
    RecordFilled(buffer);
    return true;
}

bool TSQLQuovaDataSet::TakeRecord(TRecordBuffer buffer, int recordNumber)
{
    TRecBuf* record = Buf(buffer);
    const QByteArray* kept = FKept.Find(recordNumber);
    record->Changed.reset();
    record->Kept = kept != nullptr;
    if (!kept) {
        // Read into the spare record, which is entered under its number just after the read
        // succeeded, so a failed read leaves no wrong record behind.
        if (!ReadRecordBytes(FKept.Spare(), recordNumber))
            return false;
        kept = &FKept.Keep(recordNumber);
    }
    // QByteArray shares its data until one side is written to: an edit of this buffer gets its own
    // copy and the kept record stays as it was read.
    record->Data = *kept;
    RecordFilled(buffer);
    return true;
}

bool TSQLQuovaDataSet::ReadRecordBytes(QByteArray& data, int recordNumber)
{
    // Allocated anew just when the size differs, so that an array passed again and again serves
    // many reads.
    if (data.size() != FDataSize)
        data = QByteArray(FDataSize, '\0');
    if (cd_Read_record(Handle(), FCursor, recordNumber, data.data(), FDataSize)) {
        // Reading past the end is the normal way to find it while the count is unknown. It gives
        // false with the position behind the last record; other errors raise.
        if (cd_Sz_error(Handle()) == KSE_NO_RECORD) {
            FPos = KernelRecordCount();
            return false;
        }
        CallError(QStringLiteral("Read_record"));
    }
    return true;
}

void TSQLQuovaDataSet::RecordFilled(TRecordBuffer buffer)
{
    TRecBuf* record = Buf(buffer);
    // The values of the record held before must not show up in this one, so the slots start afresh
    // and are filled when they are asked for.
    if (FLobCount > 0 || !record->Lobs.empty())
        record->Lobs.assign(size_t(FLobCount), TSQLQuovaLobSlot());
    GetCalcFields(buffer);
}

bool TSQLQuovaDataSet::IsDeleted(int recNo) const
{
    // Needs FDeleted in ascending order, which AddDeleted maintains.
    return std::binary_search(FDeleted.begin(), FDeleted.end(), recNo);
}

int TSQLQuovaDataSet::SkipDeleted(int recNo, int step) const
{
    if (FDeleted.empty())
        return recNo;
    // With records 3 and 4 deleted, 3 becomes 5 going forward and 2 going back. Going back past a
    // deleted record 0 ends at -1, which GetRecord reports as the beginning.
    while (recNo >= 0 && IsDeleted(recNo))
        recNo += step;
    return recNo;
}

void TSQLQuovaDataSet::AddDeleted(int recNo)
{
    const auto at = std::lower_bound(FDeleted.begin(), FDeleted.end(), recNo);
    if (at == FDeleted.end() || *at != recNo) {
        // Growing by ten entries at a time moves the vector's contents, which invalidates the
        // iterator found above; the place is therefore searched again for the insert.
        if (FDeleted.size() == FDeleted.capacity())
            FDeleted.reserve(FDeleted.size() + 10);
        FDeleted.insert(std::lower_bound(FDeleted.begin(), FDeleted.end(), recNo), recNo);
    }
}

TGetResult TSQLQuovaDataSet::GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck)
{
    int pos = FPos;
    switch (mode) {
    case TGetMode::gmNext: pos = SkipDeleted(pos + 1, 1); break;
    case TGetMode::gmPrior: pos = SkipDeleted(pos - 1, -1); break;
    case TGetMode::gmCurrent:
        if (pos >= 0 && IsDeleted(pos))
            return TGetResult::grError;
        break;
    }
    // Without a cursor or before the first record the buffer is set to nulls, so no values of an
    // earlier record remain in it.
    if (FCursor == NoCursor || pos < 0) {
        InternalInitRecord(buffer);
        if (mode == TGetMode::gmPrior)
            FPos = -1;
        return TGetResult::grBOF;
    }
    // With a known count the end is told without asking the server. With an unknown one the read
    // below finds it.
    if (FRecCount >= 0 && pos >= FRecCount) {
        if (mode == TGetMode::gmNext)
            FPos = FRecCount;
        return TGetResult::grEOF;
    }
    const int saved = FPos;
    FPos = pos;
    TRecBuf* record = Buf(buffer);
    record->RecNo = pos;
    record->Flag = TBookmarkFlag::bfCurrent;
    try {
        if (TakeRecord(buffer, pos))
            return TGetResult::grOK;
    } catch (const ESQLQuovaException& e) {
        const int error = e.ErrorNum();
        // A current record that vanished is reported as grError with the old position restored,
        // when the caller did not ask for a check. In the other modes, or with doCheck, the same
        // errors are raised.
        if (mode == TGetMode::gmCurrent && !doCheck
            && (error == KSE_RECORD_DELETED || error == KSE_TABLE_RECORD_GONE || error == KSE_NOT_IN_QUERY)) {
            FPos = saved;
            InternalInitRecord(buffer);
            return TGetResult::grError;
        }
        InternalInitRecord(buffer);
        throw;
    } catch (...) {
        InternalInitRecord(buffer);
        throw;
    }
    // The read found no record, so the number set before it is taken back; otherwise the buffer
    // would pass for an existing record.
    record->RecNo = -1;
    return mode == TGetMode::gmPrior ? TGetResult::grBOF : TGetResult::grEOF;
}

int TSQLQuovaDataSet::GetNextRecords()
{
    // The requests of one fetch are sent together as a package. This is done just with a known
    // count, no calculated fields and an open cursor.
    const bool grouped = FRecCount >= 0 && !HasCalcFields() && FCursor != NoCursor;
    if (grouped)
        cd_start_package(Handle());
    const int count = TDataSet::GetNextRecords();
    if (grouped && cd_send_package(Handle()) && cd_Sz_error(Handle()) != 0)
        CallError(QStringLiteral("send_package"));
    return count;
}


int TSQLQuovaDataSet::GetRecordCount() const
{
    if (FCursor == NoCursor)
        return 0;
    // The cursor's numbering still includes the records deleted through it, so they are
    // subtracted: 10 counted and 2 deleted give 8.
    return KernelRecordCount() - int(FDeleted.size());
}

TCountState TSQLQuovaDataSet::InternalCountAhead()
{
    if (FRecCount >= 0 || FCursor == NoCursor)
        return TCountState::csKnown;
    // In order of preference: a counting cursor already open, a new one when CountsApart allows
    // it, else the dataset's own cursor.
    const tcursnum counted = FCountCursor != NoCursor ? FCountCursor : CountsApart() ? CountCursor() : FCursor;
    TCountAhead state = TCountAhead::WouldWait;
    if (cd_Rec_cnt_ahead(Handle(), counted, state))
        CallError(QStringLiteral("Rec_cnt_ahead"));
    // Tells Requery that the old cursor is busy counting and should be closed before the new one
    // is opened.
    FCountingItself = counted == FCursor && state == TCountAhead::Counting;
    switch (state) {
    case TCountAhead::Known: return TCountState::csKnown;
    case TCountAhead::Counting: return TCountState::csCounting;
    case TCountAhead::WouldWait: break;
    }
    return TCountState::csWouldWait;
}

bool TSQLQuovaDataSet::InternalCountKnown() const
{
    bool known = false;
    return FRecCount >= 0 || FCursor == NoCursor || (!cd_Rec_cnt_known(Handle(), FCursor, known) && known);
}

void TSQLQuovaDataSet::InternalFirst()
{
    FPos = -1;
}

void TSQLQuovaDataSet::InternalLast()
{
    // One past the last record, so that gmPrior gives the last one. This needs the count and may
    // wait for it.
    FPos = KernelRecordCount();
}

void TSQLQuovaDataSet::InternalSetToRecord(TRecordBuffer buffer)
{
    if (Buf(buffer)->RecNo >= 0)
        FPos = Buf(buffer)->RecNo;
}

int TSQLQuovaDataSet::ActiveRecordNumber() const
{
    // The result is the cursor's number, which starts at 0 and includes deleted records; GetRecNo
    // turns it into the position a user sees.
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer || IsEmpty())
        return -1;
    return Buf(buffer)->RecNo;
}

int TSQLQuovaDataSet::GetRecNo() const
{
    const int recNo = ActiveRecordNumber();
    if (recNo < 0)
        return -1;
    // Deleted records below are left out and the position starts at 1: with 1 and 4 deleted,
    // record 5 gives 5 - 2 + 1 = 4, being the fourth of 0, 2, 3 and 5.
    const auto below = std::lower_bound(FDeleted.begin(), FDeleted.end(), recNo) - FDeleted.begin();
    return recNo - int(below) + 1;
}

void TSQLQuovaDataSet::SetRecNoValue(int value)
{
    CheckBrowseMode();
    const TDataSetMove move(this);
    // The reverse of GetRecNo. With 1 and 4 deleted, position 4 starts at 3, passes 1 and becomes
    // 4, passes 4 and becomes 5. This works because the deleted numbers ascend. A position too
    // large is cut to the one after the last record.
    int target = std::min(value - 1, RecordCount());
    for (const int deleted : FDeleted)
        if (deleted <= target)
            ++target;
    if (target == ActiveRecordNumber())
        return;
    DoBeforeScroll();
    GotoRecordNumber(target);
    DoAfterScroll();
}

void TSQLQuovaDataSet::GotoRecordNumber(int number)
{
    if (!Active())
        return;
    // The buffers are cleared and filled again around the new position. The scroll hooks are left
    // to the callers, which know whether the move counts as one.
    FPos = number;
    ClearBuffers();
    InternalInitRecord(Buffers(0));
    Resync(TResyncMode(rmCenter));
}

QVariant TSQLQuovaDataSet::ColumnValue(TRecordBuffer buffer, const TSQLQuovaColumn& column) const
{
    return ValueInRecord(Buf(buffer)->Data, column);
}

QVariant TSQLQuovaDataSet::ValueInRecord(const QByteArray& record, const TSQLQuovaColumn& column)
{
    // Valid for columns stored in the record; a large column has no place there, so callers test
    // IsLarge first.
    const auto* bytes = reinterpret_cast<const uchar*>(record.constData()) + column.Offset;
    return QuovaToParam(column.Type, column.Spec, bytes, column.Size);
}

// The column's bytes in the record the state points at: the values before
// the edit in dsOldValue, none when there is no record.
const uchar* TSQLQuovaDataSet::ColumnBytes(const TSQLQuovaColumn& column) const
{
    TRecordBuffer buffer = GetActiveRecBuf();
    // An empty dataset still has a record to show while one is being inserted or calculated.
    if (!buffer || (IsEmpty() && State() != TDataSetState::dsCalcFields && State() != TDataSetState::dsInsert))
        return nullptr;
    const QByteArray& data = State() == TDataSetState::dsOldValue && FOldData.size() == FDataSize ? FOldData
                                                                                                  : Buf(buffer)->Data;
    return reinterpret_cast<const uchar*>(data.constData()) + column.Offset;
}

bool TSQLQuovaDataSet::GetFieldData(const TField* field, QVariant& value) const
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column)
        return TDataSet::GetFieldData(field, value);
    // For a large column this pointer just tells whether there is a record; its bytes come from
    // LobValue.
    const uchar* bytes = ColumnBytes(*column);
    if (!bytes)
        value = QVariant();
    else if (column->IsLarge())
        value = const_cast<TSQLQuovaDataSet*>(this)->LobValue(field->FieldNo());
    else
        value = QuovaToParam(column->Type, column->Spec, bytes, column->Size);
    return !value.isNull();
}

// A record being edited or inserted is not kept: its bytes change.
QByteArray TSQLQuovaDataSet::RecordKept() const
{
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer || IsEmpty() || State() != TDataSetState::dsBrowse)
        return {};
    return Buf(buffer)->Data;
}

bool TSQLQuovaDataSet::FieldInRecordKept(const TField* field) const
{
    const TSQLQuovaColumn* column = Column(field);
    return column && !column->IsLarge();
}

// A record of another layout (a statement opened since) holds none.
QVariant TSQLQuovaDataSet::FieldValueIn(const QByteArray& record, const TField* field) const
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column || column->IsLarge() || record.size() != FDataSize)
        return {};
    return ValueInRecord(record, *column);
}

bool TSQLQuovaDataSet::GetFieldNumber(const TField* field, TFieldNumber& number) const
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column || column->IsLarge())
        return false;
    const uchar* bytes = ColumnBytes(*column);
    // No record is answered as an empty number with true: the question has been dealt with and
    // needs no other way of reading.
    if (!bytes) {
        number = TFieldNumber();
        return true;
    }
    return QuovaToNumber(column->Type, column->Spec, bytes, number);
}

bool TSQLQuovaDataSet::GetFieldText(const TField* field, QString& text) const
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column || column->Type != qktString)
        return false;
    const uchar* bytes = ColumnBytes(*column);
    text = bytes ? QuovaToText(column->Spec, bytes, column->Size) : QString();
    return true;
}

QVariant TSQLQuovaDataSet::LobValue(int column) const
{
    TField* field = Fields().FieldByNumber(column);
    if (!field)
        return {};
    TSQLQuovaBlobStream stream(field, TBlobStreamMode::bmRead);
    const QByteArray bytes = stream.readAll();
    // An empty large value counts as null. Text is decoded as UTF-8, the form in which
    // SetFieldData stores it.
    if (bytes.isEmpty())
        return {};
    if (FColumns[size_t(column)].Type == qktText)
        return QString::fromUtf8(bytes);
    return bytes;
}

// --- bookmarks --------------------------------------------------------------

QString TSQLQuovaDataSet::BookmarkKey(TRecordBuffer buffer) const
{
    auto* self = const_cast<TSQLQuovaDataSet*>(this);
    // The kind of key is chosen at the first bookmark and then stays: a primary key or a record
    // identifier if there is one, the bare record number when the cursor is read-only or its names
    // are unresolved, and otherwise the values of all usable columns.
    if (FBookmarkType == TBookmarkType::bmtDefault) {
        if (!FPrimaryKey.isEmpty() || GetRecordIdent || HasRecordIdent())
            self->FBookmarkType = TBookmarkType::bmtUniKey;
        else if (FCursorReadOnly || FNamesUnresolved)
            self->FBookmarkType = TBookmarkType::bmtRecNO;
        else
            self->FBookmarkType = TBookmarkType::bmtAllValues;
    }
    switch (FBookmarkType) {
    case TBookmarkType::bmtUniKey: {
        QString key;
        // Field definitions are counted from 0 and columns from 1, hence the added one below. The
        // key column may have no field of its own, as TableSelect adds it unasked; the condition
        // is then written straight from the record's bytes.
        const int def = FPrimaryKey.isEmpty() ? -1 : self->FieldDefs()->IndexOf(FPrimaryKey);
        if (def >= 0) {
            const TField* field = FindField(FPrimaryKey);
            const TSQLQuovaColumn& column = FColumns[size_t(def + 1)];
            const QVariant value = ColumnValue(buffer, column);
            key = field ? KeyCondition(FPrimaryKey, value, 0)
                        : DialectText::QuotedName(FPrimaryKey)
                    + (value.isNull() ? QStringLiteral(" IS NULL") : u'=' + BufferLiteral(buffer, column));
        } else {
            self->DoGetRecordIdent(key);
        }
        // A bookmark without a key could not be found again in the next cursor, so this is an
        // error here and not later at its use.
        if (key.isEmpty())
            LayerError(CDK_NO_RECORD_KEY);
        return key;
    }
    case TBookmarkType::bmtAllValues: return AllValuesKey(buffer);
    default: return {};
    }
}

QString TSQLQuovaDataSet::AllValuesKey(TRecordBuffer buffer) const
{
    QStringList parts;
    for (TField* field : Fields()) {
        const TSQLQuovaColumn* column = Column(field);
        // Large and multiple values cannot stand in a simple comparison, and pfInWhere lets a
        // field be left out. Records that agree in the remaining columns get the same key.
        if (!column || column->IsLarge() || column->Multi > 1 || !field->ProviderFlags().testFlag(pfInWhere))
            continue;
        const bool null = ColumnValue(buffer, *column).isNull();
        parts << DialectText::QuotedName(field->FieldName())
                + (null ? QStringLiteral(" IS NULL") : u'=' + BufferLiteral(buffer, *column));
    }
    return parts.join(QStringLiteral(" AND "));
}

TBookmark TSQLQuovaDataSet::GetBookmarkData(TRecordBuffer buffer) const
{
    const TRecBuf* record = Buf(buffer);
    // A buffer without a record has no values to make a key from, so just the number goes in.
    if (record->RecNo < 0)
        return EncodeBookmark(record->RecNo, FGeneration, QString());
    return EncodeBookmark(record->RecNo, FGeneration, BookmarkKey(buffer));
}

void TSQLQuovaDataSet::SetBookmarkData(TRecordBuffer buffer, const TBookmark& bookmark)
{
    Buf(buffer)->RecNo = DecodeBookmark(bookmark).RecNo;
}

TBookmarkFlag TSQLQuovaDataSet::GetBookmarkFlag(TRecordBuffer buffer) const
{
    return Buf(buffer)->Flag;
}

void TSQLQuovaDataSet::SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag)
{
    Buf(buffer)->Flag = flag;
}

TSQLQuovaDataSet::TBookmarkData TSQLQuovaDataSet::DecodeBookmark(const TBookmark& bookmark) const
{
    TBookmarkData data;
    if (bookmark.size() < 8)
        return data;
    // Puts a word together from the lowest byte up, whatever the machine's byte order: the bytes
    // 5, 1, 0, 0 give 1 * 256 + 5 = 261.
    const auto word = [&bookmark](int at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | uchar(bookmark.at(at + i));
        return qint32(value);
    };
    data.RecNo = word(0);
    data.Generation = word(4);
    data.Key = QString::fromUtf8(bookmark.mid(8)).section(QChar(u'\0'), 0, 0);
    return data;
}


int TSQLQuovaDataSet::BookmarkToRecNo(const TBookmark& bookmark)
{
    if (bookmark.size() < 8)
        return -1;
    const TBookmarkData data = DecodeBookmark(bookmark);
    // The number holds as long as the cursor is the same. In bmtRecNO there is no key to search
    // by, so the number is used for a later cursor too. A bookmark from generation 3 with a key is
    // searched for when the dataset is at generation 4.
    if (data.Generation == FGeneration || FBookmarkType == TBookmarkType::bmtRecNO)
        return data.RecNo;
    return FindRecNo(data.Key);
}

void TSQLQuovaDataSet::InternalGotoBookmark(const TBookmark& bookmark)
{
    const int recNo = BookmarkToRecNo(bookmark);
    if (recNo < 0)
        LayerError(CDK_RECORD_NOT_FOUND);
    FPos = recNo;
}

bool TSQLQuovaDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    // May search on the server, when the bookmark comes from an earlier cursor.
    return const_cast<TSQLQuovaDataSet*>(this)->BookmarkToRecNo(bookmark) != -1;
}

int TSQLQuovaDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.isEmpty() || b.isEmpty())
        return TDataSet::CompareBookmarks(a, b);
    const TBookmarkData da = DecodeBookmark(a);
    const TBookmarkData db = DecodeBookmark(b);
    // Without keys the numbers decide. Equal keys mean the same record even across cursors;
    // differing ones are both turned into positions in the present cursor, since their stored
    // numbers may come from different ones.
    if (da.Key.isEmpty() && db.Key.isEmpty())
        return da.RecNo - db.RecNo;
    if (da.Key == db.Key)
        return 0;
    auto* self = const_cast<TSQLQuovaDataSet*>(this);
    return self->BookmarkToRecNo(a) - self->BookmarkToRecNo(b);
}

// --- finding records --------------------------------------------------------

int TSQLQuovaDataSet::FindRecNo(const QString& condition)
{
    // An empty condition finds nothing; it is not taken as one that each record satisfies.
    if (condition.isEmpty() || FCursor == NoCursor)
        return -1;
    // The server finds the position without computing the rows' columns.
    if (!FCursorReadOnly) {
        trecnum record = -1;
        if (!cd_Find_record(Handle(), FCursor, condition, record))
            return record;
        if (cd_Sz_error(Handle()) == KSE_NO_RECORD)
            return -1;
        CallError(QStringLiteral("Find_record"));
    }
    // A read-only cursor is searched by opening a subcursor with the matching records and taking
    // its first row. The subcursor is closed on success and on failure.
    tcursnum subcursor = -1;
    if (cd_Open_subcursor(Handle(), FCursor, condition, subcursor))
        CallError(QStringLiteral("Open_subcursor"));
    int result = -1;
    try {
        result = SubcursorRecNo(subcursor, 0);
    } catch (...) {
        cd_Close_cursor(Handle(), subcursor);
        throw;
    }
    cd_Close_cursor(Handle(), subcursor);
    return result;
}

int TSQLQuovaDataSet::SubcursorRecNo(tcursnum subcursor, int row)
{
    // Maps a row of a subcursor to the record number in the dataset's cursor. The kernel does it
    // where records can be traced back; a read-only cursor is compared by content.
    if (FCursorReadOnly)
        return ReadOnlyRecNo(subcursor, row);
    trecnum record = -1;
    if (cd_Super_recnum(Handle(), subcursor, FCursor, row, record)) {
        if (cd_Sz_error(Handle()) == KSE_NO_RECORD)
            return -1;
        CallError(QStringLiteral("Super_recnum"));
    }
    return record;
}

// A cursor that maps no records back: the subcursor's row is looked for
// among the cursor's records by its bytes. The subcursor's record is the
// cursor's followed by its position there.
int TSQLQuovaDataSet::ReadOnlyRecNo(tcursnum subcursor, int row)
{
    trecnum count = 0;
    if (cd_Rec_cnt(Handle(), subcursor, count))
        CallError(QStringLiteral("Rec_cnt"));
    if (row >= count)
        return -1;
    d_table* table = cd_get_table_d(Handle(), subcursor, CATEG_CURSOR);
    if (!table)
        CallError(QStringLiteral("get_table_d"));
    // Large enough for either layout, then cut to the dataset's record so that the position
    // appended by the subcursor takes no part in the comparison.
    QByteArray wanted(std::max(table->record_size, FDataSize), '\0');
    release_table_d(table);
    if (cd_Read_record(Handle(), subcursor, row, wanted.data(), int(wanted.size())))
        CallError(QStringLiteral("Read_record"));
    wanted.truncate(FDataSize);
    QByteArray candidate(FDataSize, '\0');
    // Reads from the first record on, so the cost grows with the distance to the match. Of several
    // identical records the first one is returned.
    for (trecnum record = 0;; ++record) {
        if (cd_Read_record(Handle(), FCursor, record, candidate.data(), FDataSize)) {
            if (cd_Sz_error(Handle()) == KSE_NO_RECORD)
                return -1;
            CallError(QStringLiteral("Read_record"));
        }
        if (candidate == wanted)
            return record;
    }
}

QString TSQLQuovaDataSet::KeyCondition(const QString& fieldName, const QVariant& value, int options) const
{
    const TField* field = FieldByName(fieldName);
    const bool text = IsStringField(field);
    // The options apply to text fields alone. To ignore case, the column goes through UPPER and
    // the value is put in capitals, as both sides have to match.
    const bool caseless = text && (options & loCaseInsensitive);
    QString condition = caseless ? QStringLiteral("UPPER(") + DialectText::QuotedName(fieldName) + u')' : DialectText::QuotedName(fieldName);
    if (value.isNull() || !value.isValid())
        return condition + QStringLiteral(" IS NULL");
    if (!text)
        return condition + u'=' + ColumnLiteral(field, value);
    // Containing goes before the partial key when both are asked for. Looking for smith in Name
    // with a caseless partial key gives UPPER(Name).='SMITH', with the name quoted.
    const QString op = (options & loContains) ? QStringLiteral(".=.")
        : (options & loPartialKey)            ? QStringLiteral(".=")
                                              : QStringLiteral("=");
    const QString literal = caseless ? value.toString().toUpper() : value.toString();
    return condition + op + FConnection->TextLiteral(this, literal);
}

// Values go into conditions only as literals that the kernel writes from
// kernel values (TSQLQuovaConnection::Literal): text as text; any other key
// value converted through its field's type into the column's type, so it
// stays one value whatever text it came as.
QString TSQLQuovaDataSet::ColumnLiteral(const TField* field, const QVariant& value) const
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column)
        LayerError(CDK_COLUMN_NAME);
    const QVariant typed = field->TypedValue(value);
    QByteArray bytes(std::max(column->Size, 0), '\0');
    if (!column->IsLarge())
        ParamToQuova(column->Type, column->Spec, typed, reinterpret_cast<uchar*>(bytes.data()), column->Size);
    return FConnection->Literal(this, column->Type, column->Spec, bytes.constData());
}

// A column's value as its bytes in a record buffer hold it.
QString TSQLQuovaDataSet::BufferLiteral(TRecordBuffer buffer, const TSQLQuovaColumn& column) const
{
    const auto* bytes = reinterpret_cast<const uchar*>(Buf(buffer)->Data.constData()) + column.Offset;
    return FConnection->Literal(this, column.Type, column.Spec, bytes);
}

// A master record's value, stored as the kernel value of its own type.
QString TSQLQuovaDataSet::VariantLiteral(const QVariant& value) const
{
    if (value.typeId() == QMetaType::QString)
        return FConnection->TextLiteral(this, value.toString());
    const TKernelValue kernel = KernelValueOf(value);
    QByteArray bytes(kernel.Size, '\0');
    ParamToQuova(kernel.Type, kernel.Spec, value, reinterpret_cast<uchar*>(bytes.data()), kernel.Size);
    return FConnection->Literal(this, kernel.Type, kernel.Spec, bytes.constData());
}

// The conditions for Locate's names and values.
static QString LocateCondition(const TSQLQuovaDataSet* dataSet, const QString& keyFields,
                               const QVariant& keyValues, TLocateOptions options,
                               const std::function<void()>& countError)
{
    const QStringList names = keyFields.split(u';', Qt::SkipEmptyParts);
    // A single value may come without a list around it. For several names the values must be a
    // list of the same length; countError raises otherwise, so the loop below can index both.
    QVariantList values;
    if (keyValues.typeId() == QMetaType::QVariantList)
        values = keyValues.toList();
    else
        values << keyValues;
    if (names.size() != values.size())
        countError();
    QStringList parts;
    for (int i = 0; i < names.size(); ++i)
        parts << dataSet->KeyCondition(names[i].trimmed(), values[i], int(options));
    return parts.join(QStringLiteral(" AND "));
}

bool TSQLQuovaDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    const TDataSetMove move(this);
    const int recNo = FindRecNo(LocateCondition(this, keyFields, keyValues, options, [this] { LayerError(CDK_LOCATE_VALUES); }));
    if (recNo < 0)
        return false;
    // Already there: bound controls are told to show the record, but no scroll hooks run as
    // nothing moves.
    if (recNo == ActiveRecordNumber()) {
        DataEvent(TDataEvent::deDataSetChange, 0);
        return true;
    }
    DoBeforeScroll();
    GotoRecordNumber(recNo);
    DoAfterScroll();
    return true;
}

QVariant TSQLQuovaDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    CheckBrowseMode();
    const int recNo = FindRecNo(LocateCondition(this, keyFields, keyValues, {}, [this] { LayerError(CDK_LOCATE_VALUES); }));
    if (recNo < 0)
        return {};
    TRecordBuffer scratch = AllocRecordBuffer();
    QVariantList values;
    try {
        // ReadRecord may move FPos when the record turns out to lie past the end, so the position
        // is put back. The values go into a buffer of their own and the dataset's current record
        // stays untouched.
        const int saved = FPos;
        const bool read = ReadRecord(scratch, recNo);
        FPos = saved;
        if (read)
            for (TField* field : GetFieldList(resultFields)) {
                const TSQLQuovaColumn* column = Column(field);
                // Calculated and large fields are not in the scratch record's bytes and give null.
                values << (column && !column->IsLarge() ? ColumnValue(scratch, *column) : QVariant());
            }
    } catch (...) {
        FreeRecordBuffer(scratch);
        throw;
    }
    FreeRecordBuffer(scratch);
    if (values.isEmpty())
        return {};
    // One result field gives its plain value, several give a list in the order of the names.
    return values.size() == 1 ? values.first() : QVariant(values);
}

// --- refreshing -------------------------------------------------------------

void TSQLQuovaDataSet::InternalRefresh()
{
    const int active = ActiveRecordNumber();
    const bool paramsChanged = ParamsChanged();
    // Taken before the cursor closes, as it needs the old record. Closing raises the generation,
    // so the bookmark is then resolved by its key in the new cursor.
    const TBookmark bookmark = active >= 0 ? GetBookmarkData(ActiveBuffer()) : TBookmark();
    CloseKernelCursor();
    OpenCursor(BuildSelect());
    const int found = bookmark.isEmpty() ? -1 : BookmarkToRecNo(bookmark);
    FRefreshLost = found < 0 && active >= 0;
    // When the record is gone, changed parameters mean another set of records, so the first is
    // taken. Otherwise the old number is kept, which leaves the user near the same place.
    FPos = found >= 0 ? found : paramsChanged ? 0 : std::max(active, 0);
}

void TSQLQuovaDataSet::DoAfterRefresh()
{
    // The number kept by InternalRefresh may lie beyond a result that has become shorter, say 12
    // among 5 records. The buffers are then empty although there are records, so they are filled
    // from the start.
    if (IsEmpty() && FPos > 0)
        GotoRecordNumber(-1);
    TDataSet::DoAfterRefresh();
    // The current record is another one than before the refresh, or is missing, so this counts as
    // a scroll.
    if (FRefreshLost || (!IsEmpty() && ActiveRecordNumber() < 0)) {
        FRefreshLost = false;
        DoAfterScroll();
    }
}

// Replaces the cursor by a new one and returns to the record of bookmark,
// to the first when it is gone; AfterScroll tells when it is gone.
void TSQLQuovaDataSet::Requery(bool keepRecord)
{
    if (!Active())
        return;
    CheckBrowseMode();
    const int active = ActiveRecordNumber();
    // In bmtRecNO a bookmark is just a number, which names another record once the order or filter
    // has changed, so none is taken.
    const TBookmark bookmark = keepRecord && active >= 0 && FBookmarkType != TBookmarkType::bmtRecNO
        ? GetBookmarkData(ActiveBuffer())
        : TBookmark();
    // A count of the old cursor still on its way would hold the reader up
    // for the new one: a counting cursor goes at once, and an old cursor
    // that counts itself goes first, its rows being replaced anyway.
    CloseCountCursor();
    if (FCountingItself)
        CloseKernelCursor();
    // Opened while the old cursor still exists: if this raises, the dataset goes on with the old
    // one and ApplyPairChange can restore its setting. The exception is a cursor busy counting,
    // closed just above.
    const tcursnum fresh = OpenNewCursor(BuildSelect());
    CloseKernelCursor();
    FCursor = fresh;
    CursorOpened();
    const int found = bookmark.isEmpty() ? -1 : BookmarkToRecNo(bookmark);
    GotoRecordNumber(found);
    if (found < 0 && (active >= 0 || !IsEmpty()))
        DoAfterScroll();
}

void TSQLQuovaDataSet::RefreshLocate(const QString& condition, bool inOldCursor)
{
    CheckActive();
    CheckBrowseMode();
    const int active = ActiveRecordNumber();
    // Has to be asked before the close, while the active record's number still means something.
    const bool stays = inOldCursor && active >= 0 && IsFirstFound(active, condition);
    CloseKernelCursor();
    {
        // The new cursor finds the record as it is declared.
        const TCursorFinding finding(Handle(), condition);
        OpenCursor(BuildSelect());
    }
    const int found = FindRecNo(condition);
    GotoRecordNumber(found);
    // Silent when the record found is the one the dataset already stood on; a different or missing
    // record counts as a scroll.
    if (!stays || found < 0)
        DoAfterScroll();
}

// Asked of the old cursor before a new one replaces it: by the record's
// keys, so that the old cursor is not read up to a row it may not have.
bool TSQLQuovaDataSet::IsFirstFound(int recNo, const QString& condition)
{
    if (FCursorReadOnly || FCursor == NoCursor || condition.isEmpty())
        return FindRecNo(condition) == recNo;
    bool first = false;
    if (cd_Is_first_found(Handle(), FCursor, recNo, condition, first))
        CallError(QStringLiteral("Is_first_found"));
    return first;
}

bool TSQLQuovaDataSet::RefreshRecord()
{
    const int recNo = ActiveRecordNumber();
    if (FCursor == NoCursor || recNo < 0)
        return false;
    // The kept records are of the same age as the one being refreshed, so they are dropped too,
    // and ReadRecord fetches this one from the server.
    FKept.Forget();
    bool read = false;
    try {
        read = ReadRecord(ActiveBuffer(), recNo);
    } catch (const ESQLQuovaException& e) {
        // A record that is deleted or no longer satisfies the query is no error here: the result
        // is false, and the controls are told either way.
        if (e.ErrorNum() != KSE_RECORD_DELETED && e.ErrorNum() != KSE_TABLE_RECORD_GONE && e.ErrorNum() != KSE_NOT_IN_QUERY)
            throw;
    }
    DataEvent(TDataEvent::deDataSetChange, 0);
    return read;
}

void TSQLQuovaDataSet::DataEvent(TDataEvent event, qintptr info)
{
    // The parameter source has moved to another record, so this dataset is read again with the new
    // values. The base class is not asked in addition.
    if (event == TDataEvent::deParentScroll && Active()) {
        Refresh();
        return;
    }
    TDataSet::DataEvent(event, info);
}

QString TSQLQuovaDataSet::SumsSelect(const QString& rows, const QString& summedColumn, int range, int recNo)
{
    // The range limits the dataset's rows, so it goes on a select around them: the query may
    // carry its own LIMIT or end with a set operation.
    QString counted = rows;
    // Range 1 covers the rows up to and including recNo, range 2 those from recNo on: for 5 they
    // give LIMIT 5 and LIMIT 4, 2147483647, the latter skipping four rows. Any other value covers
    // the whole result. The bracket before LIMIT closes the one WrapStart opened.
    if (range == 1)
        counted = WrapStart + rows + QStringLiteral("\r\n) LIMIT ") + QString::number(recNo);
    else if (range == 2)
        counted = WrapStart + rows + QStringLiteral("\r\n) LIMIT ") + QString::number(recNo - 1)
            + QStringLiteral(", 2147483647");
    return QStringLiteral("SELECT Count(*)")
        + (summedColumn.isEmpty() ? QString() : QStringLiteral(", Sum(") + DialectText::QuotedName(summedColumn) + u')')
        + QStringLiteral(" FROM (") + counted + u')';
}

int TSQLQuovaDataSet::GetSums(const QString& columnName, int range, QVariant& sum)
{
    const TField* field = FindField(columnName);
    const TSQLQuovaColumn* column = field ? Column(field) : nullptr;
    if (!column)
        LayerError(CDK_COLUMN_NAME);
    // For columns of other types just the rows are counted and the sum stays null.
    const bool summed = column->Type == qktInt16 || column->Type == qktInt32 || column->Type == qktMoney
        || column->Type == qktReal || column->Type == qktInt8 || column->Type == qktInt64;
    const QString text = SumsSelect(BuildSelect(), summed ? columnName : QString(), range, GetRecNo());
    const tcursnum cursor = OpenNewCursor(text);
    qint64 count = 0;
    sum = QVariant();
    d_table* table = cd_get_table_d(Handle(), cursor, CATEG_CURSOR);
    if (!table) {
        cd_Close_cursor(Handle(), cursor);
        CallError(QStringLiteral("get_table_d"));
    }
    const int size = table->record_size;
    // Copied because the description is released before the values are decoded.
    std::vector<d_attr> attrs = table->attrs;
    release_table_d(table);
    QByteArray row(size, '\0');
    const bool failed = cd_Read_record(Handle(), cursor, 0, row.data(), size);
    cd_Close_cursor(Handle(), cursor);
    if (failed)
        CallError(QStringLiteral("Read_record"));
    const auto* bytes = reinterpret_cast<const uchar*>(row.constData());
    count = QuovaToParam(attrs[0].type, attrs[0].specif, bytes, attrs[0].size).toLongLong();
    // Over no rows there is no sum, so it stays null. The sum's bytes follow directly after those
    // of the count.
    if (summed && attrs.size() > 1 && count > 0) {
        sum = QuovaToParam(attrs[1].type, attrs[1].specif, bytes + attrs[0].size, attrs[1].size);
        if (column->Scaled || column->Type == qktMoney)
            sum = QVariant::fromValue(Currency::FromDouble(sum.toDouble()));
    }
    return int(count);
}

// --- editing ----------------------------------------------------------------

void TSQLQuovaDataSet::SetFieldData(TField* field, const QVariant& value)
{
    const TSQLQuovaColumn* column = Column(field);
    if (!column) {
        TDataSet::SetFieldData(field, value);
        return;
    }
    const TDataSetState state = State();
    if (state != TDataSetState::dsEdit && state != TDataSetState::dsInsert && state != TDataSetState::dsSetKey
        && state != TDataSetState::dsCalcFields && state != TDataSetState::dsFilter
        && state != TDataSetState::dsNewValue && state != TDataSetState::dsInternalCalc)
        LayerError(CDK_NOT_EDITING);
    // Calculated fields are worked out for records other than the current one too, so they have a
    // buffer of their own.
    TRecordBuffer buffer = state == TDataSetState::dsCalcFields ? CalcBuffer() : ActiveBuffer();
    if (column->IsLarge()) {
        const QByteArray bytes = value.typeId() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
        ReplaceLob(buffer, *column, bytes);
    } else {
        ParamToQuova(column->Type, column->Spec, value,
                     reinterpret_cast<uchar*>(Buf(buffer)->Data.data()) + column->Offset, column->Size);
    }
    // Comes after the write, because the column's new bytes are compared with the old ones.
    UpdateChangeBit(buffer, field->FieldNo());
    NotifyFieldChange(field);
}

void TSQLQuovaDataSet::ReplaceLob(TRecordBuffer buffer, const TSQLQuovaColumn& column, const QByteArray& bytes)
{
    TSQLQuovaLobSlot& slot = Buf(buffer)->Lobs[size_t(column.LobIndex)];
    slot.Pieces.clear();
    // An empty value leaves no piece at all. Together with Replaced this means that the stored
    // value is to be emptied, not that nothing was changed.
    if (!bytes.isEmpty())
        slot.Pieces[0] = bytes;
    slot.Replaced = true;
}

void TSQLQuovaDataSet::UpdateChangeBit(TRecordBuffer buffer, int column)
{
    if (column <= 0 || column > 255)
        return;
    TRecBuf* record = Buf(buffer);
    const TSQLQuovaColumn& desc = FColumns[size_t(column)];
    bool changed = true;
    // An edit is compared with the bytes from before it, so a value set to something else and back
    // again is not written: Brno, Praha, Brno leaves the bit off. In an insert, and for large
    // values, each assignment counts as a change.
    if (State() != TDataSetState::dsInsert && !desc.IsLarge() && FOldData.size() == FDataSize) {
        const auto* now = reinterpret_cast<const uchar*>(record->Data.constData()) + desc.Offset;
        const auto* old = reinterpret_cast<const uchar*>(FOldData.constData()) + desc.Offset;
        // Text compares up to its terminator; what follows it is no value.
        changed = desc.Type == qktString
            ? QuovaToParam(desc.Type, desc.Spec, now, desc.Size) != QuovaToParam(desc.Type, desc.Spec, old, desc.Size)
            : std::memcmp(now, old, size_t(desc.Size)) != 0;
    }
    record->Changed[size_t(column)] = changed;
    if (changed)
        SetModified(true);
}

void TSQLQuovaDataSet::MarkColumnChanged(const TField* field)
{
    // Edit comes before the bit is set because starting an edit may read the record again, which
    // clears the bits.
    if (State() != TDataSetState::dsEdit && State() != TDataSetState::dsInsert)
        Edit();
    if (field->FieldNo() > 0 && field->FieldNo() <= 255)
        Buf(ActiveBuffer())->Changed[size_t(field->FieldNo())] = true;
    SetModified(true);
}

void TSQLQuovaDataSet::ForgetColumnChange(const TField* field)
{
    // Takes back the bit alone; the dataset still counts as modified.
    if (field->FieldNo() > 0 && field->FieldNo() <= 255)
        Buf(ActiveBuffer())->Changed[size_t(field->FieldNo())] = false;
}

TSQLQuovaLobSlot* TSQLQuovaDataSet::LobSlot(const TField* field) const
{
    const TSQLQuovaColumn* column = Column(field);
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!column || !column->IsLarge() || !buffer)
        return nullptr;
    // Points into the active buffer. Reading a record into that buffer resets its slots, so the
    // pointer is not to be kept over a move or refresh.
    return &Buf(buffer)->Lobs[size_t(column->LobIndex)];
}

bool TSQLQuovaDataSet::IsFieldModified(const TField* field) const
{
    if (State() != TDataSetState::dsEdit && State() != TDataSetState::dsInsert)
        return false;
    const int column = field->FieldNo();
    return column > 0 && column <= 255 && Buf(ActiveBuffer())->Changed[size_t(column)];
}

QVariant TSQLQuovaDataSet::GetOldFieldValue(const TField* field) const
{
    // A new record has no old values. Outside an edit the current value is the old one, and a
    // large column gives its current value too, since FOldData holds just the fixed-size columns.
    if (State() == TDataSetState::dsInsert)
        return {};
    if (State() != TDataSetState::dsEdit)
        return field->AsVariant();
    const TSQLQuovaColumn* column = Column(field);
    if (!column || column->IsLarge() || FOldData.size() != FDataSize)
        return field->AsVariant();
    const auto* bytes = reinterpret_cast<const uchar*>(FOldData.constData()) + column->Offset;
    return QuovaToParam(column->Type, column->Spec, bytes, column->Size);
}

void TSQLQuovaDataSet::InternalEdit()
{
    // An edit starts from the row as its tables hold it now, as a record
    // read from the cursor is.
    TRecBuf* record = Buf(ActiveBuffer());
    // With dsoRefreshedEdit the record is read again below anyway, after the lock, so the read
    // here would be wasted.
    if (record->Kept && !FOptions.testFlag(dsoRefreshedEdit)) {
        FKept.Forget();
        ReadRecord(ActiveBuffer(), record->RecNo);
    }
    FOldData = record->Data;
    if (FOptions.testFlag(dsoLockedEdit)) {
        // The lock comes before the refresh: read the other way round, the values could be changed
        // by another client before the lock is held.
        if (!LockCurrentRecord(0))
            LayerError(CDK_LOCK_FAILED);
        FLockedByEdit = true;
    }
    if (FOptions.testFlag(dsoRefreshedEdit)) {
        RefreshRecord();
        // Taken again after the refresh, so that UpdateChangeBit compares with the values the user
        // really started from.
        FOldData = Buf(ActiveBuffer())->Data;
    }
}

void TSQLQuovaDataSet::InternalInsert()
{
    FOldData.clear();
    if (!FMasterLink || !FMasterLink->Active())
        return;
    const QStringList details = FDetailFields.split(u';', Qt::SkipEmptyParts);
    const QStringList masters = FMasterFields.split(u';', Qt::SkipEmptyParts);
    TDataSet* master = FMasterLink->DataSet();
    // UpdateChangeBit marks each assigned value as changed while the state is dsInsert, so the
    // values taken from the master are written with the record. The former state comes back on
    // failure too.
    const TDataSetState saved = SetTempState(TDataSetState::dsInsert);
    try {
        for (int i = 0; i < std::min(details.size(), masters.size()); ++i) {
            TField* detail = FieldByName(details[i].trimmed());
            const TSQLQuovaColumn* column = Column(detail);
            if (!column || column->IsLarge())
                continue;
            ParamToQuova(column->Type, column->Spec, master->FieldByName(masters[i].trimmed())->AsVariant(),
                         reinterpret_cast<uchar*>(Buf(ActiveBuffer())->Data.data()) + column->Offset,
                         column->Size);
            UpdateChangeBit(ActiveBuffer(), detail->FieldNo());
        }
    } catch (...) {
        RestoreState(saved);
        throw;
    }
    RestoreState(saved);
}

void TSQLQuovaDataSet::InternalCancel()
{
    if (State() == TDataSetState::dsInsert)
        InternalInitRecord(ActiveBuffer());
    // An edit that took no lock of its own releases none: locks set by the program outside the
    // edit stay.
    if (FLockedByEdit) {
        FLockedByEdit = false;
        UnlockCurrentRecord();
    }
    FOldData.clear();
}

TUnsavedChange TSQLQuovaDataSet::DoUnsavedChange(TUnsavedChange defaultAnswer)
{
    return OnUnsavedChange ? OnUnsavedChange(this) : defaultAnswer;
}

void TSQLQuovaDataSet::DoBeforePost()
{
    if (!FPostWithoutAsking) {
        // Abort goes through to the caller and the edit stays open. Discard cancels the edit and
        // then leaves by an abort with the marker text, which Post swallows, so the caller sees a
        // normal return.
        switch (DoUnsavedChange(ucSave)) {
        case ucAbort: throw EAbort(QString());
        case ucDiscard:
            Cancel();
            throw EAbort(PostAbortMessage);
        case ucSave: break;
        }
    }
    TDataSet::DoBeforePost();
}

void TSQLQuovaDataSet::Post()
{
    try {
        TDataSet::Post();
    } catch (const EAbort& e) {
        if (e.Message() != PostAbortMessage)
            throw;
    }
}

void TSQLQuovaDataSet::PostWithoutAsking()
{
    // Skips the question in DoBeforePost for this one post. It is reset on failure as well, or
    // later posts would no longer ask.
    FPostWithoutAsking = true;
    try {
        Post();
    } catch (...) {
        FPostWithoutAsking = false;
        throw;
    }
    FPostWithoutAsking = false;
}

void TSQLQuovaDataSet::StartOwnTransaction()
{
    // Inside a transaction the program has begun, the writes simply join it. FTransactionHere
    // tells the commit and rollback below that they are responsible, so they leave an outer
    // transaction alone.
    if (FOptions.testFlag(dsoTransactedPost) && !FConnection->InTransaction()) {
        FConnection->StartTransaction();
        FTransactionHere = true;
    }
}

// The edit's write lock, when it is the record's only lock, is released in
// the commit's round trip.
void TSQLQuovaDataSet::CommitOwnTransaction()
{
    if (!FTransactionHere)
        return;
    const int recNo = ActiveRecordNumber();
    // The combined call is used when the edit's write lock is held and is the record's one entry
    // in FLocks. With a read lock besides it, the ordinary commit is used and InternalPost unlocks
    // afterwards.
    const bool editLockAlone =
        FLockedByEdit && HoldsLock(recNo, false)
        && std::count_if(FLocks.begin(), FLocks.end(), [&](const THeldLock& lock) { return lock.RecNo == recNo; }) == 1;
    if (!editLockAlone) {
        FConnection->Commit();
        FTransactionHere = false;
        return;
    }
    FConnection->CommitUnlocking(FCursor, recNo);
    FTransactionHere = false;
    FLockedByEdit = false;
    // The lock is already released on the server, so just the note of it goes. With FLockedByEdit
    // cleared, InternalPost does not unlock a second time.
    std::erase_if(FLocks, [&](const THeldLock& lock) { return lock.RecNo == recNo; });
}

// After a failure inside a transaction of its own: everything written is
// undone, so the cursor is replaced to show the server's state again. The
// records' locks go with the old cursor and are taken again on the new one,
// so that an edit goes on under its lock until it is saved or cancelled.
void TSQLQuovaDataSet::RollbackOwnTransaction()
{
    if (!FTransactionHere)
        return;
    FTransactionHere = false;
    FConnection->Rollback();
    // A copy, because closing the cursor releases the locks and empties FLocks.
    const std::vector<THeldLock> locks = FLocks;
    CloseKernelCursor();
    DoRollback();
    OpenCursor(BuildSelect());
    RetakeLocks(locks);
}

// A lock another client took meanwhile is not ours any more; the edit then
// goes on without it, as one does whose lock was refused at its start.
void TSQLQuovaDataSet::RetakeLocks(const std::vector<THeldLock>& locks)
{
    const int recNo = ActiveRecordNumber();
    for (const THeldLock& lock : locks) {
        if (LockRecord(lock.RecNo, lock.Read))
            FLocks.push_back(lock);
        else if (lock.RecNo == recNo && !lock.Read)
            FLockedByEdit = false;
    }
}

namespace {

// A new record kept as posted holds its large values whole in its pieces.
void KeepLobsAsPosted(std::vector<TSQLQuovaLobSlot>& lobs)
{
    for (TSQLQuovaLobSlot& slot : lobs)
        if (slot.Replaced) {
            // The length now comes from the pieces, as the record's stored value would give it,
            // and the value no longer counts as waiting to be written.
            slot.Length = slot.CachedEnd();
            slot.Replaced = false;
        }
}

} // namespace

void TSQLQuovaDataSet::InternalPost()
{
    CheckConnection();
    // From here on the cursor's records differ from what was read and counted: kept records are
    // dropped, the counting cursor is closed, and FCursorWritten keeps CountsApart from opening
    // another.
    FKept.Forget();
    FCursorWritten = true;
    FPostedRecordKept = false;
    CloseCountCursor();
    // A post made by a single statement is undone as a whole by the server if it fails, so it
    // needs no transaction around it.
    if (!PostsInOneStatement())
        StartOwnTransaction();
    TRecBuf* record = Buf(ActiveBuffer());
    const bool inserting = State() == TDataSetState::dsInsert;
    try {
        TDataSet::InternalPost();
        int recNo = record->RecNo;
        bool joined = false;
        QString condition;
        if (inserting) {
            // A plain insert is tried first. When the kernel says the cursor takes none,
            // FJoinedInsert sends this record and later ones through the joined insert without
            // trying again.
            if (!FJoinedInsert) {
                try {
                    recNo = WriteRecord(ActiveBuffer(), -1);
                } catch (const ESQLQuovaException& e) {
                    if (e.ErrorNum() != KSE_NO_INSERT)
                        throw;
                    // A query that cannot be split raises 809 here.
                    if (!HasJoinedInsert())
                        JoinTree();
                    FJoinedInsert = true;
                }
            }
            if (FJoinedInsert) {
                DoJoinedInsert(condition);
                // The old cursor does not contain the new row, so it is closed and, unless the
                // posted rows are kept, opened anew after the commit.
                CloseKernelCursor();
                joined = true;
            }
        } else if (record->Changed.any()) {
            WriteRecord(ActiveBuffer(), recNo);
        }
        // Runs before the commit, so a failure in dependent data undoes the record too when the
        // transaction is the dataset's own.
        PostDependent();
        CommitOwnTransaction();
        if (joined && FKeepPostedRows) {
            KeepLobsAsPosted(record->Lobs);
            FPostedRecordKept = true;
        } else if (joined) {
            recNo = ReopenAtPostedRecord(condition);
        } else if (!FReopenAfterPost.isEmpty()) {
            // A handler may have asked for a reopen during the post; the condition it left finds
            // the record in the new cursor.
            CloseKernelCursor();
            recNo = ReopenAtPostedRecord(FReopenAfterPost);
        }
        FReopenAfterPost.clear();
        record->Changed.reset();
        if (inserting) {
            record->RecNo = recNo;
            // A row inserted through the cursor adds one to a count already known. After a joined
            // insert the cursor and its count are new, and an unknown count stays unknown.
            if (!joined && FRecCount >= 0)
                ++FRecCount;
        }
        FPos = recNo;
        if (FLockedByEdit) {
            FLockedByEdit = false;
            UnlockCurrentRecord();
        }
    } catch (...) {
        // Cleared so that a condition set during the failed post does not act on the next one.
        FReopenAfterPost.clear();
        RollbackOwnTransaction();
        throw;
    }
    FOldData.clear();
}

// The new cursor (after a joined insert, or for ReopenAfterPost) is opened
// after the post's own commit, so it is read like any reopened query rather
// than analysed again inside the transaction. A query keyed by the posted
// row holds that row alone: one record is it, and no subcursor is needed to
// find it.
int TSQLQuovaDataSet::ReopenAtPostedRecord(const QString& condition)
{
    OpenCursor(BuildSelect());
    if (KeyedByPostedRow() && KernelRecordCount() == 1)
        return 0;
    return FindRecNo(condition);
}

namespace {

bool ReplacedWhole(const TSQLQuovaLobSlot& slot)
{
    // No piece means an emptied value, and a single piece at offset 0 holds all of it. Pieces at 0
    // and 4096, or one that starts later, have to be written one by one.
    return slot.Replaced && (slot.Pieces.empty() || (slot.Pieces.size() == 1 && slot.Pieces.begin()->first == 0));
}

const QByteArray& WholeBytes(const TSQLQuovaLobSlot& slot)
{
    // Static because a reference is returned, which must outlive this call.
    static const QByteArray empty("");
    return slot.Pieces.empty() ? empty : slot.Pieces.begin()->second;
}

// The changed large values of the record that are replaced as a whole (a
// value written piece by piece goes by its pieces), by column number.
std::vector<int> WholeLobs(const std::vector<TSQLQuovaColumn>& columns, const TRecBuf* record)
{
    std::vector<int> whole;
    for (size_t n = 1; n < columns.size() && n <= 255; ++n)
        if (columns[n].IsLarge() && record->Changed[n] && ReplacedWhole(record->Lobs[size_t(columns[n].LobIndex)]))
            whole.push_back(int(n));
    return whole;
}

} // namespace

int TSQLQuovaDataSet::WriteRecord(TRecordBuffer buffer, int recordNumber)
{
    TRecBuf* record = Buf(buffer);
    std::vector<t_column_val_descr> values;
    for (TField* field : Fields()) {
        const TSQLQuovaColumn* column = Column(field);
        const int n = field->FieldNo();
        // Large values are added separately below. The others left out here have no single value
        // in the record or have not been changed.
        if (!column || column->IsLarge() || column->Multi > 1 || n > 255 || !record->Changed[size_t(n)])
            continue;
        const TFieldDef* def = FieldDefs()->Items(n - 1);
        if (def->Attributes().testFlag(faReadonly))
            continue;
        // The pointers lead straight into the record's bytes, so the buffer must not be changed
        // before the kernel call has been made.
        values.push_back({n, record->Data.constData() + column->Offset, column->Size});
    }
    // Large values replaced as a whole go with the record's own values: one
    // statement a table however many of them changed.
    if (FHasLobs)
        for (const int n : WholeLobs(FColumns, record)) {
            const QByteArray& bytes = WholeBytes(record->Lobs[size_t(FColumns[size_t(n)].LobIndex)]);
            values.push_back({n, bytes.constData(), int(bytes.size())});
        }
    const bool inserting = State() == TDataSetState::dsInsert;
    trecnum recNo = recordNumber;
    if (inserting) {
        // An insert is made even without any values, as the record itself is wanted. An update
        // without values is skipped.
        if (cd_Insert_record_ex(Handle(), FCursor, recNo, int(values.size()), values.data()))
            CallError(QStringLiteral("Insert_record_ex"));
    } else if (!values.empty()) {
        if (cd_Write_record_ex(Handle(), FCursor, recNo, int(values.size()), values.data()))
            CallError(QStringLiteral("Write_record_ex"));
    }
    // Comes last because the remaining pieces are written to an existing record, whose number a
    // new one gets from the insert.
    if (FHasLobs)
        WriteLobs(buffer, recNo);
    return recNo;
}

void TSQLQuovaDataSet::WriteLobs(TRecordBuffer buffer, int recordNumber)
{
    TRecBuf* record = Buf(buffer);
    for (size_t n = 1; n < FColumns.size(); ++n) {
        const TSQLQuovaColumn& column = FColumns[n];
        if (!column.IsLarge() || n > 255 || !record->Changed[n])
            continue;
        TSQLQuovaLobSlot& slot = record->Lobs[size_t(column.LobIndex)];
        if (ReplacedWhole(slot)) {
            // Written with the record's values (WriteRecord).
            slot.Length = WholeBytes(slot).size();
        } else {
            const qint64 end = slot.CachedEnd();
            // A new value shorter than the stored one would keep the old end, so the length is cut
            // first: 10000 bytes stored and pieces up to 6000 leave 6000.
            if (slot.Replaced && end < slot.Length) {
                if (cd_Write_len(Handle(), FCursor, recordNumber, int(n), NOINDEX, uint32_t(end)))
                    CallError(QStringLiteral("Write_len"));
                slot.Length = end;
            }
            for (const auto& [offset, bytes] : slot.Pieces)
                if (cd_Write_var(Handle(), FCursor, recordNumber, int(n), NOINDEX, offset, uint32_t(bytes.size()),
                                 bytes.constData()))
                    CallError(QStringLiteral("Write_var"));
            // A value that was just extended or patched keeps what lies beyond the pieces: 10000
            // stored and a piece ending at 12000 give 12000, one ending at 500 leaves 10000.
            slot.Length = std::max(slot.Length, end);
        }
        slot.Replaced = false;
    }
}

void TSQLQuovaDataSet::InternalDelete()
{
    CheckConnection();
    FKept.Forget();
    FCursorWritten = true;
    CloseCountCursor();
    StartOwnTransaction();
    try {
        // A joined delete is done by the handler past the cursor, so the cursor is opened again. A
        // plain delete leaves the numbering as it is, and the number is noted in FDeleted to be
        // skipped.
        if (HasJoinedDelete()) {
            DoJoinedDelete();
            CloseKernelCursor();
            OpenCursor(BuildSelect());
        } else {
            const int recNo = ActiveRecordNumber();
            DeleteRecord(recNo);
            AddDeleted(recNo);
        }
        // Before the commit, so that dependent records go in the same transaction as the record
        // itself.
        DoDeleteDependent();
        CommitOwnTransaction();
    } catch (...) {
        RollbackOwnTransaction();
        throw;
    }
}

void TSQLQuovaDataSet::DeleteRecord(int recordNumber)
{
    if (cd_Delete(Handle(), FCursor, recordNumber))
        CallError(QStringLiteral("Delete"));
}

qint64 TSQLQuovaDataSet::ReadLen(int record, int column, int index)
{
    uint32_t length = 0;
    if (cd_Read_len(Handle(), FCursor, record, column, index, length)) {
        // No data is an ordinary answer and means length 0.
        if (cd_Sz_error(Handle()) == KSE_NO_DATA)
            return 0;
        CallError(QStringLiteral("Read_len"));
    }
    return length;
}

qint64 TSQLQuovaDataSet::ReadVar(int record, int column, qint64 length, char* buffer, qint64 offset, int index)
{
    uint32_t count = 0;
    if (cd_Read_var(Handle(), FCursor, record, column, index, uint32_t(offset), uint32_t(length), buffer, count)) {
        if (cd_Sz_error(Handle()) == KSE_NO_DATA)
            return 0;
        CallError(QStringLiteral("Read_var"));
    }
    // What was really read, which may be less than asked for.
    return count;
}

qint64 TSQLQuovaDataSet::GetFieldDataSize(const TField* field)
{
    // A new record's value is its pieces: it needs no cursor (one that
    // keeps its posted rows inserts without one).
    TSQLQuovaLobSlot* slot = LobSlot(field);
    if (!slot)
        return 0;
    const int n = field->FieldNo();
    const bool changed = n <= 255 && Buf(GetActiveRecBuf())->Changed[size_t(n)];
    // Pieces of an unchanged column are just parts read so far and say nothing about the value's
    // size.
    const qint64 cached = changed ? slot->CachedEnd() : 0;
    if (!slot->Replaced && slot->Length < 0) {
        const int recNo = Buf(GetActiveRecBuf())->RecNo;
        // The stored length is asked for once and then kept in the slot; a negative one means not
        // asked yet.
        slot->Length = recNo < 0 || FCursor == NoCursor ? 0 : ReadLen(recNo, n, NOINDEX);
    }
    // Unsaved pieces may reach beyond the stored value: 10000 stored and a piece ending at 12000
    // give 12000. For a replaced value the stored length no longer counts.
    return std::max(cached, slot->Replaced ? 0 : slot->Length);
}

std::unique_ptr<QIODevice> TSQLQuovaDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode)
{
    return std::make_unique<TSQLQuovaBlobStream>(field, mode);
}

// --- record locks -----------------------------------------------------------

bool TSQLQuovaDataSet::LockRecord(int recordNumber, bool readLock)
{
    const bool failed = readLock ? cd_Read_lock_record(Handle(), FCursor, recordNumber)
                                 : cd_Write_lock_record(Handle(), FCursor, recordNumber);
    if (!failed)
        return true;
    // A record locked by someone else is an expected answer and gives false; other failures raise.
    if (cd_Sz_error(Handle()) == KSE_RECORD_LOCKED)
        return false;
    CallError(readLock ? QStringLiteral("Read_lock_record") : QStringLiteral("Write_lock_record"));
}

bool TSQLQuovaDataSet::UnlockRecord(int recordNumber, bool readLock)
{
    // Without a live server no call is made, which lets the cursor be closed after a lost
    // connection.
    if (!FConnection || FConnection->IsServerDown() || !FConnection->Connected())
        return false;
    const bool failed = readLock ? cd_Read_unlock_record(Handle(), FCursor, recordNumber)
                                 : cd_Write_unlock_record(Handle(), FCursor, recordNumber);
    if (failed)
        CallError(readLock ? QStringLiteral("Read_unlock_record") : QStringLiteral("Write_unlock_record"));
    return true;
}

bool TSQLQuovaDataSet::LockCurrentRecord(int flags)
{
    const int recNo = ActiveRecordNumber();
    if (recNo < 0 || FCursor == NoCursor)
        return false;
    // Bit 1 of flags asks for a read lock instead of a write lock, bit 2 for a refresh once the
    // lock is held; 3 asks for both.
    const bool read = flags & 1;
    const bool held = std::any_of(FLocks.begin(), FLocks.end(),
                                  [&](const THeldLock& lock) { return lock.RecNo == recNo && lock.Read == read; });
    // A lock of the same kind is requested from the server once and noted once. The refresh below
    // is done even when the lock was already there.
    if (!held) {
        if (!LockRecord(recNo, read))
            return false;
        FLocks.push_back({recNo, read});
    }
    if (flags & 2)
        RefreshRecord();
    return true;
}

bool TSQLQuovaDataSet::HoldsLock(int recordNumber, bool readLock) const
{
    return std::any_of(FLocks.begin(), FLocks.end(), [&](const THeldLock& lock) {
        return lock.RecNo == recordNumber && lock.Read == readLock;
    });
}

void TSQLQuovaDataSet::UnlockCurrentRecord()
{
    const int recNo = ActiveRecordNumber();
    for (auto it = FLocks.begin(); it != FLocks.end();) {
        if (it->RecNo != recNo) {
            ++it;
            continue;
        }
        // Copied and taken off the list before the call, so that an unlock that raises does not
        // leave an entry to be tried again.
        const THeldLock lock = *it;
        it = FLocks.erase(it);
        UnlockRecord(lock.RecNo, lock.Read);
    }
}

void TSQLQuovaDataSet::ReleaseAllLocks()
{
    std::vector<THeldLock> locks;
    // Swapped out first: the list is empty even when one of the unlocks raises, and a later close
    // does not repeat them.
    locks.swap(FLocks);
    if (locks.empty())
        return;
    // The cursor number is still needed by the unlock calls.
    for (const THeldLock& lock : locks)
        UnlockRecord(lock.RecNo, lock.Read);
}

// --- hooks ------------------------------------------------------------------


void TSQLQuovaDataSet::Notification(TComponent* component, TOperation operation)
{
    TDataSet::Notification(component, operation);
    // The list is being destroyed by someone else; forgetting it keeps the destructor from
    // deleting it again.
    if (operation == TOperation::opRemove && component == FCondList) {
        FCondList = nullptr;
        FOwnsCondList = false;
    }
    // A source that is no dataset of this connection goes away.
    if (operation == TOperation::opRemove && component == FParamDataSet) {
        // The parameters were derived with this source in mind, so they are derived again at the
        // next request.
        FParamDataSet = nullptr;
        FParamsDerived = false;
        if (FStatement)
            FStatement->SetDataSet(nullptr);
    }
}

void TSQLQuovaDataSet::DoCondListChanged()
{
    if (OnCondListChanged)
        OnCondListChanged(this);
}

void TSQLQuovaDataSet::DoCondListShowFlagChanged()
{
    if (OnCondListShowFlagChanged)
        OnCondListShowFlagChanged(this);
}

void TSQLQuovaDataSet::DoDeleteDependent()
{
    if (OnDeleteDependent)
        OnDeleteDependent(this);
}

void TSQLQuovaDataSet::DoFilterChanged()
{
    if (OnFilterChanged)
        OnFilterChanged(this);
}

void TSQLQuovaDataSet::DoJoinedDelete()
{
    if (OnJoinedDelete)
        OnJoinedDelete(this);
}

void TSQLQuovaDataSet::DoRollback()
{
    if (OnRollback)
        OnRollback(this);
}

void TSQLQuovaDataSet::DoSQLQuovaEvent(TSQLQuovaEvent* event)
{
    if (OnSQLQuovaEvent)
        OnSQLQuovaEvent(this, event);
}

void TSQLQuovaDataSet::DoOrderChanged()
{
    if (OnOrderChanged)
        OnOrderChanged(this);
}

void TSQLQuovaDataSet::DoPreciseCommand(QString& text)
{
    if (OnPreciseCommand)
        OnPreciseCommand(this, text);
}

void TSQLQuovaDataSet::DoPostDependent()
{
    if (OnPostDependent)
        OnPostDependent(this);
}

void TSQLQuovaDataSet::PostDependent()
{
    DoPostDependent();
}

void TSQLQuovaDataSet::DoJoinedInsert(QString& condition)
{
    // A handler takes precedence over the built-in splitting of the query. Either way the result
    // is the condition by which ReopenAtPostedRecord finds the new row.
    condition = OnJoinedInsert ? OnJoinedInsert(this) : JoinTree().Store();
}

TSQLQuovaJoinedInsert& TSQLQuovaDataSet::JoinTree()
{
    // Built at first use and kept for later inserts until SetCommandText brings another query.
    if (!FJoinTree)
        FJoinTree = std::make_unique<TSQLQuovaJoinedInsert>(this);
    return *FJoinTree;
}

void TSQLQuovaDataSet::DoGetRecordIdent(QString& text)
{
    // Without a handler the text stays as it came, and BookmarkKey raises an error for an empty
    // key.
    if (GetRecordIdent)
        text = GetRecordIdent(this);
}
