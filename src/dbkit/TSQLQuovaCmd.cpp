/*
 * Runs a statement with its parameters bound as kernel host variables. Execute builds one variable
 * per parameter when none exist, copies the values in from the parameters or the dataset's fields,
 * runs the text and copies the outputs back to both. FVars and the parameters run in parallel by
 * index; small values lie in FBuffer, large ones in memory of their own from the kernel's
 * allocator. Unprepare drops the statement together with the variables, and a change of text,
 * connection or parameter layout goes through it.
 */
#include "dbkit/TSQLQuovaCmd.h"

#include "dbkit/DeriveSQLParams.h"
#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <cstring>
#include <limits>

namespace {

// The longest name a host variable carries.
constexpr int MaxHostName = 18;
// Room of a text parameter whose Size is not set.
constexpr int DefaultTextSize = 4090;

int32_t HostDirection(TParamType type)
{
    switch (type) {
    case TParamType::ptInput: return HV_INPUT;
    case TParamType::ptOutput: case TParamType::ptResult: return HV_OUTPUT;
    case TParamType::ptInputOutput: return HV_INOUT;
    default: return HV_UNKNOWN;
    }
}

bool IsLarge(const THostVariable& var)
{
    const TQuovaKernelTypeInfo* info = QuovaKernelTypeInfo(var.Type);
    return info && info->Size == -1;
}

bool IsText(TFieldType type)
{
    return type == TFieldType::ftString || type == TFieldType::ftWideString;
}

// The room a text takes in a string host variable: wide text counts its
// UTF-16 units, other text travels as UTF-8 and counts its bytes.
qsizetype TextRoom(const QString& text, bool wide)
{
    return wide ? text.size() : text.toUtf8().size();
}

// Keeps a rename of ab from touching :abc, as the name has to be followed by the end of the text,
// a blank, a closing parenthesis or a comma.
bool EndsReference(const QString& text, int pos)
{
    return pos >= text.size() || IsSQLBlank(text[pos]) || text[pos] == u')' || text[pos] == u',';
}

// A BCD value without decimals travels as a plain integer.
bool IsWholeBcd(const TParam* param)
{
    return param->DataType() == TFieldType::ftBCD && param->NumericScale() == 0;
}

// Currency keeps its value times 10000, so 12 is stored as 120000 and goes out as 12; BcdOfWhole
// multiplies it back. A value that is not Currency passes unchanged.
QVariant WholeBcd(const TParam* param, const QVariant& value)
{
    if (!IsWholeBcd(param) || value.metaType() != QMetaType::fromType<Currency>())
        return value;
    return QVariant::fromValue<qint64>(value.value<Currency>().Raw() / 10000);
}

QVariant BcdOfWhole(const TParam* param, const QVariant& value)
{
    if (!IsWholeBcd(param) || value.isNull())
        return value;
    return QVariant::fromValue(Currency::FromRaw(value.toLongLong() * 10000));
}

// What the host variables are built from, to notice parameters changed
// after the preparation. Made at every execution, so without formatting:
// each parameter is its name, ';' and its five numbers as two characters
// each (a name holds no ';').
QString ParamsLayout(const TParams& params)
{
    QString layout;
    // The fixed width makes separators between the numbers needless: 70000 (0x11170) becomes the
    // characters 0x1170 and 0x0001.
    const auto number = [&layout](int n) {
        layout += QChar(char16_t(quint32(n) & 0xFFFF));
        layout += QChar(char16_t(quint32(n) >> 16));
    };
    for (int i = 0; i < params.Count(); ++i) {
        const TParam* p = params[i];
        layout += p->Name();
        layout += u';';
        for (int n : {int(p->ParamType()), int(p->DataType()), p->Size(), p->Precision(), p->NumericScale()})
            number(n);
    }
    return layout;
}

} // namespace

// CustomerAddressLine at index 3 becomes CustomerAddress_3. The index keeps names apart that share
// their first 15 characters, and up to index 99 the result fits MaxHostName.
QString ShortHostName(const QString& name, int index)
{
    return name.left(15) + u'_' + QString::number(index);
}

QString RenameSQLParam(const QString& text, const QString& oldName, const QString& newName)
{
    QString result = text;
    for (int colon = result.indexOf(u':'); colon >= 0; colon = result.indexOf(u':', colon + 1)) {
        int pos = colon + 1;
        // A reference may carry a direction mark and blanks before the name, as in ":< name"; they
        // are skipped and stay in the text.
        if (pos < result.size() && (result[pos] == u'<' || result[pos] == u'>'))
            ++pos;
        while (pos < result.size() && IsSQLBlank(result[pos]))
            ++pos;
        if (QStringView(result).mid(pos, oldName.size()).compare(oldName, Qt::CaseInsensitive) == 0
            && EndsReference(result, pos + oldName.size()))
            result.replace(pos, oldName.size(), newName);
    }
    return result;
}

TSQLQuovaCmd::TSQLQuovaCmd(TComponent* owner) : TComponent(owner) {}

TSQLQuovaCmd::~TSQLQuovaCmd()
{
    Unprepare();
    if (FConnection)
        FConnection->Detach(this);
}

void TSQLQuovaCmd::SetConnection(TSQLQuovaConnection* value)
{
    if (value == FConnection)
        return;
    // The prepared handle belongs to the old connection and has to be dropped while FConnection
    // still points to it.
    Unprepare();
    if (FConnection)
        FConnection->Detach(this);
    FConnection = value;
    if (FConnection)
        FConnection->Attach(this);
}

void TSQLQuovaCmd::ConnectionDestroying()
{
    SetConnection(nullptr);
}

void TSQLQuovaCmd::SetStatement(const QString& value)
{
    // Any change unprepares, a change of letter case too: it may lie inside
    // a quoted value.
    const bool sameIgnoringCase = FStatement.compare(value, Qt::CaseInsensitive) == 0;
    if (FStatement != value)
        Unprepare();
    FStatement = value;
    // Other text can mean other parameters, so GetParams derives them again at its next call if
    // its conditions allow. A change of letter case alone keeps the derived ones.
    if (!sameIgnoringCase) {
        FParamsDerived = false;
        FTextParamNames.clear();
    }
}

void TSQLQuovaCmd::SetDataSet(TDataSet* value)
{
    if (value == FDataSet)
        return;
    FDataSet = value;
    // An unbound parameter takes its value from the dataset field of its name, so the next
    // execution reads the new dataset.
    if (FParams)
        for (int i = 0; i < FParams->Count(); ++i)
            (*FParams)[i]->SetBound(false);
}

TParams* TSQLQuovaCmd::GetParams()
{
    if (!FParams)
        FParams = std::make_unique<TParams>();
    // FParams exists by now, as RefreshParams needs it. FDeriving stops the derivation from
    // starting itself again when it asks for the parameters.
    if (FConnection && !FParamsDerived && !FDeriving && !IsLoading()
        && (IsDesigning() || FOptions.testFlag(TSQLQuovaSSOption::ssoAutoParams)))
        RefreshParams();
    return FParams.get();
}

void TSQLQuovaCmd::SetParams(const TParams* value)
{
    if (!FParams)
        FParams = std::make_unique<TParams>();
    if (value)
        FParams->Assign(value);
    else
        FParams->Clear();
}

qint32 TSQLQuovaCmd::Results(int index) const
{
    return static_cast<qint32>(FResults.at(static_cast<size_t>(index)));
}

TParam* TSQLQuovaCmd::ParamByName(const QString& name)
{
    return GetParams()->ParamByName(name);
}

void TSQLQuovaCmd::ClearParams()
{
    if (FParams)
        for (int i = 0; i < FParams->Count(); ++i)
            (*FParams)[i]->Clear();
}

TParam* TSQLQuovaCmd::CreateParam(const QString& name, TParamType paramType, TFieldType dataType)
{
    TParams* params = GetParams();
    TParam* param = params->FindParam(name);
    if (!param)
        param = params->CreateParam(dataType, name, paramType);
    param->SetParamType(paramType);
    param->SetDataType(dataType);
    return param;
}

TParam* TSQLQuovaCmd::SetParamString(const QString& name, const QString& text, TParamType paramType)
{
    TParam* param = CreateParam(name, paramType, TFieldType::ftString);
    param->SetAsString(text);
    // Only an unset Size is taken from the text, in UTF-8 bytes. A Size already there stays, and
    // CopyValuesIn measures string parameters against it.
    if (param->Size() == 0)
        param->SetSize(static_cast<int>(TextRoom(text, false)));
    return param;
}

TParam* TSQLQuovaCmd::SetParamDateTime(const QString& name, TParamType paramType, const QDateTime& value)
{
    TParam* param = CreateParam(name, paramType, TFieldType::ftDateTime);
    param->SetAsDateTime(value);
    return param;
}

TParam* TSQLQuovaCmd::SetParamData(const QString& name, TFieldType dataType, TParamType paramType, int size,
                                   const void* data)
{
    TParam* param = CreateParam(name, paramType, dataType);
    param->SetSize(size);
    const bool text = dataType == TFieldType::ftString || dataType == TFieldType::ftFixedChar
        || dataType == TFieldType::ftWideString;
    const void* value = data;
    // For text, data holds the address of a pointer; copying it out needs no alignment of data. A
    // null pointer inside leaves value null, and the parameter becomes null as well.
    if (text && data)
        std::memcpy(&value, data, sizeof value);
    if (value)
        param->SetData(value);
    else
        param->SetValue(QVariant());
    return param;
}

void TSQLQuovaCmd::SetTextParamNames(const QStringList& names)
{
    FTextParamNames = names;
}

TSQLQuovaConnection* TSQLQuovaCmd::LoggedInConnection()
{
    if (!FConnection)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    if (!TSQLQuovaConnection::IsLoggedIn(FConnection))
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, FConnection));
    return FConnection;
}

void TSQLQuovaCmd::Execute()
{
    TSQLQuovaConnection* connection = LoggedInConnection();
    if (FOptions.testFlag(TSQLQuovaSSOption::ssoAutoParams))
        GetParams();
    // Parameters changed since the preparation need new host variables.
    if (!FVars.empty() && FParams && ParamsLayout(*FParams) != FLayout)
        Unprepare();
    // Without parameters FVars stays empty and this part runs at every execution, but FHandle
    // still spares a second prepare of the same text.
    if (FVars.empty()) {
        FPreparedText = FStatement;
        if (FParams) {
            try {
                BuildHostVariables(FPreparedText);
            } catch (...) {
                // Half-built variables would pass for a finished preparation at the next Execute.
                Unprepare();
                throw;
            }
            // Taken after the building, which can turn a text parameter into ftMemo; a layout from
            // before would differ at the next Execute and force a new preparation.
            FLayout = ParamsLayout(*FParams);
        }
    }
    if (FParams)
        CopyValuesIn();
    FResults[0] = 0;
    cdp_t cdp = connection->Handle();
    const int count = static_cast<int>(FVars.size());
    if (FPreparedText.startsWith(QChar(0xDC))) {
        if (cd_SQL_host_execute(cdp, FPreparedText, FResults.data(), FVars.data(), count))
            connection->RaiseLastError(this);
    } else {
        // The variables are handed over here and the execution passes just the handle, so FVars
        // must not be resized while FHandle is set.
        if (!FHandle && cd_SQL_host_prepare(cdp, FPreparedText, FHandle, FVars.data(), count)) {
            FHandle = 0;
            connection->RaiseCallError(this, QStringLiteral("SQL_host_prepare"));
        }
        if (cd_SQL_exec_prepared(cdp, FHandle, FResults.data(), FResultCount))
            connection->RaiseCallError(this, QStringLiteral("SQL_exec_prepared"));
    }
    // A failed call has raised by now, so outputs are copied and AfterExecute is called just after
    // success.
    if (FParams)
        CopyValuesOut();
    if (AfterExecute)
        AfterExecute(this);
}

void TSQLQuovaCmd::Unprepare()
{
    // Without a connection handle there is nothing to drop with, and the local state is cleared
    // all the same. The large values are freed before FVars is cleared, because FVars holds their
    // pointers.
    if (FHandle && FConnection && FConnection->Handle())
        cd_SQL_drop(FConnection->Handle(), FHandle);
    FHandle = 0;
    FreeLargeValues();
    FVars.clear();
    FBuffer.clear();
}

void TSQLQuovaCmd::FreeLargeValues()
{
    for (THostVariable& var : FVars)
        if (IsLarge(var)) {
            corefree(var.Value);
            var.Value = nullptr;
        }
}

void TSQLQuovaCmd::BuildHostVariables(QString& text)
{
    FVars.assign(static_cast<size_t>(FParams->Count()), THostVariable{});
    int total = 0;
    for (int i = 0; i < FParams->Count(); ++i) {
        TParam* param = (*FParams)[i];
        QString host = param->Name();
        if (host.size() > MaxHostName) {
            host = ShortHostName(param->Name(), i);
            text = RenameSQLParam(text, param->Name(), host);
        }
        // One byte is left for the terminating zero, which the cleared variable already holds.
        const QByteArray name = host.toUtf8().left(sizeof FVars[i].Name - 1);
        std::memcpy(FVars[i].Name, name.constData(), static_cast<size_t>(name.size()));
        // The parameter stays ftMemo after this, so a later preparation finds it already
        // converted. The value is read before the type changes and put back afterwards.
        if (IsText(param->DataType()) && FTextParamNames.contains(param->Name(), Qt::CaseInsensitive)) {
            const QVariant value = param->Value();
            param->SetDataType(TFieldType::ftMemo);
            param->SetValue(value);
        }
        FillDescriptor(i, param, FVars[i]);
        total += FVars[i].Size;
    }
    FBuffer.assign(static_cast<size_t>(total) + 2, 0);
    int offset = 0;
    // Addresses are given out once the buffer has its final size, since growing it could move
    // them. Sizes 4 and 12 and a large value make a buffer of 18 bytes with offsets 0 and 4.
    for (THostVariable& var : FVars)
        if (!IsLarge(var)) {
            var.Value = FBuffer.data() + offset;
            offset += var.Size;
        }
}

void TSQLQuovaCmd::FillDescriptor(int index, TParam* param, THostVariable& var)
{
    auto unsupported = [&](const QString& typeName) {
        RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {index + 1, param->Name(), typeName}, CDK_PARAM_TYPE, FConnection));
    };
    var.Direction = HostDirection(param->ParamType());
    const TFieldType type = param->DataType();
    if (type == TFieldType::ftBCD) {
        if (param->NumericScale() > 4)
            unsupported(QStringLiteral("NumericScale > 4"));
        var.Type = BcdKernelType(param->Precision());
        var.Size = BcdWidth(param->Precision());
        // Precision 10 with scale 2 gives 10 * 256 + 2 = 2562.
        var.Specif = static_cast<uint32_t>(param->Precision() * 256 + param->NumericScale());
        return;
    }
    const TQuovaFieldTypeInfo info = QuovaFieldTypeInfo(type);
    if (info.KernelType == 0)
        unsupported(FieldTypeName(type));
    var.Type = info.KernelType;
    if (info.Size == -1) {
        var.Size = 0;
    } else if (info.Size == -2) {
        int size = param->Size() ? param->Size() : DefaultTextSize;
        // Specif holds the length, in UTF-16 units for wide text and in bytes otherwise; var.Size
        // is the room in bytes, with two more for the end of a KT_STRING. Wide text of Size 40
        // gets 20 units and 42 bytes; with no Size it gets 4090 units and 8182 bytes.
        var.Specif = static_cast<uint32_t>(size);
        if (type == TFieldType::ftWideString) {
            if (param->Size() == 0)
                size = 2 * DefaultTextSize;
            var.Specif = static_cast<uint32_t>(size / 2) + KT_WIDE;
        }
        var.Size = size + (var.Type == KT_STRING ? 2 : 0);
    } else {
        var.Size = info.Size;
    }
}

void TSQLQuovaCmd::CopyValuesIn()
{
    bool results = false;
    for (int i = 0; i < FParams->Count(); ++i) {
        TParam* param = (*FParams)[i];
        THostVariable& var = FVars[static_cast<size_t>(i)];
        TField* field = FDataSet ? FDataSet->FindField(param->Name()) : nullptr;
        results = results || param->ParamType() != TParamType::ptInput;
        if (IsLarge(var)) {
            CopyLargeIn(param, field, var);
            continue;
        }
        if (var.Direction == HV_OUTPUT)
            continue;
        // A bound parameter's own value wins over the field; an unbound one follows the field if
        // there is one.
        const QVariant value = !param->Bound() && field ? field->Value() : param->Value();
        if (IsText(param->DataType()) && !value.isNull()
            && TextRoom(value.toString(), var.Specif & KT_WIDE) > static_cast<qsizetype>(var.Specif & ~KT_WIDE))
            RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {i, param->Name()}, CDK_PARAM_TOO_LONG, FConnection));
        ParamToQuova(var.Type, var.Specif, WholeBcd(param, value), static_cast<uchar*>(var.Value), var.Size);
        if (var.Type == KT_BINARY)
            var.Length = static_cast<int32_t>(std::min<qsizetype>(value.toByteArray().size(), var.Size));
    }
    // CopyValuesOut will write outputs into the fields, so the edit starts before the statement
    // runs. Within a post (ssoIntoRecord) the record is left in the state it has.
    if (FDataSet && results && !FOptions.testFlag(TSQLQuovaSSOption::ssoIntoRecord))
        FDataSet->Edit();
}

void TSQLQuovaCmd::CopyLargeIn(TParam* param, TField* field, THostVariable& var)
{
    if (var.Direction == HV_OUTPUT) {
        // The result of the previous execution goes. After the call CopyValuesOut reads what Value
        // then points to, and FreeLargeValues frees it.
        corefree(var.Value);
        var.Value = nullptr;
        var.Size = var.Length = 0;
        return;
    }
    QByteArray bytes;
    if (param->Bound() || !field)
        bytes = var.Type == KT_TEXT ? param->AsString().toUtf8() : param->AsBytes();
    else
        bytes = var.Type == KT_TEXT ? field->AsString().toUtf8() : field->AsBytes();
    if (static_cast<quint64>(bytes.size()) >= std::numeric_limits<quint32>::max())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_BLOB_TOO_LARGE, FConnection));
    // Size can ask for more room than the input fills: 10 bytes with Size 4000 take a block of
    // 4000 and a Length of 10. A block that is already big enough is used again.
    const size_t needed = std::max<size_t>(static_cast<size_t>(bytes.size()), static_cast<size_t>(std::max(param->Size(), 0)));
    if (needed > 0 && (!var.Value || coresize(var.Value) < needed))
        var.Value = var.Value ? corerealloc(var.Value, needed) : corealloc(needed);
    if (!bytes.isEmpty())
        std::memcpy(var.Value, bytes.constData(), static_cast<size_t>(bytes.size()));
    var.Size = static_cast<int32_t>(needed);
    var.Length = static_cast<int32_t>(bytes.size());
}

void TSQLQuovaCmd::CopyValuesOut()
{
    bool wroteField = false;
    for (int i = 0; i < FParams->Count(); ++i) {
        TParam* param = (*FParams)[i];
        const THostVariable& var = FVars[static_cast<size_t>(i)];
        TField* field = FDataSet ? FDataSet->FindField(param->Name()) : nullptr;
        // Calculated and lookup fields take no output, and a parameter named like one keeps its
        // value too.
        if (var.Direction == HV_INPUT || (field && (field->Calculated() || field->Lookup())))
            continue;
        QVariant value;
        if (IsLarge(var)) {
            const QByteArray bytes = var.Value && var.Length > 0
                ? QByteArray(static_cast<const char*>(var.Value), var.Length) : QByteArray();
            if (!bytes.isEmpty())
                value = var.Type == KT_TEXT ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
        } else {
            value = BcdOfWhole(param, QuovaToParam(var.Type, var.Specif, static_cast<const uchar*>(var.Value), var.Size));
            if (var.Type == KT_BINARY && !value.isNull())
                value = value.toByteArray().left(var.Length);
        }
        if (value.isNull())
            param->Clear();
        else
            param->SetValue(value);
        if (field) {
            field->SetValue(value);
            wroteField = wroteField || !IsLarge(var);
        }
    }
    // With the binding cleared, the next execution reads the dataset's fields again, also for
    // inputs that were bound this time.
    for (int i = 0; i < FParams->Count(); ++i)
        (*FParams)[i]->SetBound(false);
    if (FDataSet && wroteField && !FOptions.testFlag(TSQLQuovaSSOption::ssoIntoRecord))
        FDataSet->CheckBrowseMode();
}

void TSQLQuovaStatement::SetStatement(const QString& value)
{
    TSQLQuovaCmd::SetStatement(value);
    SetParamsDerived(false);
}

void TSQLQuovaStatement::Execute()
{
    // Called before the connection check and the preparation, so the handler can still change the
    // statement, its parameters or the connection.
    if (BeforeExecute)
        BeforeExecute(this);
    TSQLQuovaCmd::Execute();
}

void TSQLQuovaStatement::RefreshParams()
{
    SetDeriving(true);
    try {
        SetTextParamNames(DeriveSQLParams(Connection(), Statement(), *ExistingParams(), this, DataSet()));
    } catch (const std::exception& e) {
        SetDeriving(false);
        if (!IsDesigning() || !ShowDesignError)
            throw;
        ShowDesignError(e);
    }
    SetDeriving(false);
    // Reached also after an error shown in the designer, so that it does not come up again at each
    // access to the parameters. A rethrown error leaves them underived, and the next GetParams
    // tries again.
    SetParamsDerived(true);
}
