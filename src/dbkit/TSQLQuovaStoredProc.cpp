#include "dbkit/TSQLQuovaStoredProc.h"

#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "kernel/KernelErrors.h"
#include "kernel/sql/DialectText.h"
#include "platform/data/TParams.h"

#include <memory>

namespace {

const QString DefaultResultName = QStringLiteral("__Result__");

TParamType ParamTypeOfDirection(int direction)
{
    switch (direction) {
    case 1: return TParamType::ptInput;
    case 2: return TParamType::ptOutput;
    case 3: return TParamType::ptInputOutput;
    default: return TParamType::ptUnknown;
    }
}

// A value set by hand in the type the server gives the parameter; text that
// is no such value raises the conversion's EConvertError.
QVariant ValueAs(const TParam& param, TFieldType type)
{
    if (param.IsNull())
        return {};
    switch (type) {
    case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftWord:
        return param.AsInteger();
    case TFieldType::ftLargeint: case TFieldType::ftAutoInc: return param.AsLargeInt();
    case TFieldType::ftBoolean: return param.AsBoolean();
    case TFieldType::ftFloat: return param.AsFloat();
    case TFieldType::ftCurrency: case TFieldType::ftBCD: case TFieldType::ftFMTBcd:
        return QVariant::fromValue(param.AsCurrency());
    case TFieldType::ftDate: return param.AsDateTime().date();
    case TFieldType::ftTime: return param.AsDateTime().time();
    case TFieldType::ftDateTime: case TFieldType::ftTimeStamp: return param.AsDateTime();
    case TFieldType::ftString: case TFieldType::ftWideString: case TFieldType::ftFixedChar: case TFieldType::ftMemo:
    case TFieldType::ftWideMemo: case TFieldType::ftFmtMemo:
        return param.AsString();
    case TFieldType::ftBytes: case TFieldType::ftVarBytes: case TFieldType::ftBlob: case TFieldType::ftGraphic:
        return param.AsBytes();
    default: return param.Value();
    }
}

} // namespace

QString TSQLQuovaStoredProc::ResultName() const
{
    return FResultName.isEmpty() && !ParamsDerived() ? DefaultResultName : FResultName;
}

void TSQLQuovaStoredProc::SetProcName(const QString& value)
{
    if (FProcName.compare(value, Qt::CaseInsensitive) == 0 && FProcName == value)
        return;
    const bool changed = FProcName.compare(value, Qt::CaseInsensitive) != 0;
    FProcName = value;
    if (!changed || IsLoading())
        return;
    if (ExistingParams())
        ExistingParams()->Clear();
    SetStatement(QString());
    SetParamsDerived(false);
    if (IsDesigning())
        RefreshParams();
}

void TSQLQuovaStoredProc::SetResultName(const QString& value)
{
    if (value == FResultName)
        return;
    SetStatement(QString());
    if (TParam* result = ResultParam())
        result->SetName(value);
    FResultName = value;
}

void TSQLQuovaStoredProc::SetDetached(bool value)
{
    if (value == FDetached)
        return;
    SetStatement(QString());
    FDetached = value;
}

TParam* TSQLQuovaStoredProc::ResultParam()
{
    return GetParams()->FindParam(ResultName());
}

void TSQLQuovaStoredProc::RefreshParams()
{
    try {
        ReadParams();
    } catch (const std::exception& e) {
        if (!IsDesigning() || !ShowDesignError)
            throw;
        ShowDesignError(e);
        SetParamsDerived(true);
    }
}

void TSQLQuovaStoredProc::ReadParams()
{
    TSQLQuovaConnection* connection = Connection();
    if (!connection)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    if (connection->Application().isEmpty())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_APPLICATION, connection));
    if (!TSQLQuovaConnection::IsLoggedIn(connection))
        return;
    TParams& params = *ExistingParams();
    for (int i = 0; i < params.Count(); ++i)
        params[i]->SetParamType(TParamType::ptUnknown);
    QStringList textNames;
    bool hasResult = false;
    for (const TSQLQuovaRoutineParam& row : connection->RoutineParams().Of(connection, this, FProcName)) {
        const int type = row.Type;
        const int length = row.Length;
        const int precision = row.Precision;
        const bool scaled = (type == KT_INT16 || type == KT_INT32 || type == KT_INT8 || type == KT_INT64) && precision;
        const TFieldType fieldType = scaled ? TFieldType::ftBCD : QuovaFieldTypeOf(type, 0);
        TParam* param = nullptr;
        if (row.Ordinal == 0) {
            hasResult = true;
            if (FResultName.isEmpty())
                FResultName = DefaultResultName;
            param = params.FindParam(FResultName);
            if (!param)
                param = params.CreateParam(fieldType, FResultName, TParamType::ptResult);
            param->SetParamType(TParamType::ptResult);
        } else {
            const TParamType direction = ParamTypeOfDirection(row.Direction);
            param = params.FindParam(row.Name);
            if (!param)
                param = params.CreateParam(fieldType, row.Name, direction);
            param->SetParamType(direction);
        }
        if (type == KT_STRING || type == KT_BINARY)
            param->SetSize(length);
        if (param->DataType() != fieldType
            || (scaled && (param->Precision() != length || param->NumericScale() != precision))) {
            const QVariant value = ValueAs(*param, fieldType);
            param->SetDataType(fieldType);
            param->SetPrecision(length);
            param->SetNumericScale(precision);
            if (value.isNull())
                param->Clear();
            else
                param->SetValue(value);
        }
        if (type == KT_TEXT)
            textNames << param->Name();
    }
    if (!hasResult)
        FResultName.clear();
    for (int i = params.Count() - 1; i >= 0; --i)
        if (params[i]->ParamType() == TParamType::ptUnknown)
            params.RemoveParam(params[i]);
    SetTextParamNames(textNames);
    SetParamsDerived(true);
}

QString TSQLQuovaStoredProc::CallText()
{
    TParam* result = ResultParam();
    QString text = result ? QStringLiteral("SET :>") + result->Name() + u'='
                          : QStringLiteral("CALL ") + (FDetached ? QStringLiteral("DETACHED ") : QString());
    text += DialectText::QuotedName(FProcName) + u'(';
    TParams* params = GetParams();
    QStringList args;
    for (int i = 0; i < params->Count(); ++i) {
        TParam* param = (*params)[i];
        if (param == result)
            continue;
        const QString mark = param->ParamType() == TParamType::ptInput ? QStringLiteral(":<")
            : param->ParamType() == TParamType::ptOutput                ? QStringLiteral(":>")
                                                                        : QStringLiteral(":");
        args << mark + param->Name();
    }
    return text + args.join(u',') + u')';
}

void TSQLQuovaStoredProc::Execute()
{
    if (BeforeExecute)
        BeforeExecute(this);
    if (FProcName.isEmpty())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_PROC_NAME, Connection()));
    // The call is made of the derived parameters, which stay derived; a
    // text set by hand stays as it is.
    if (Statement().isEmpty() || Statement() == FCallText) {
        FCallText = CallText();
        const bool derived = ParamsDerived();
        const QStringList textNames = TextParamNames();
        TSQLQuovaCmd::SetStatement(FCallText);
        SetParamsDerived(derived);
        SetTextParamNames(textNames);
    }
    try {
        TSQLQuovaCmd::Execute();
    } catch (const ESQLQuovaException& e) {
        // The routine may have changed since its parameters were read
        // (another login's change): the login reads them again. This call
        // derives them again when it did not find the routine as called;
        // another failure (a lost server) leaves its parameters as they are.
        if (TSQLQuovaConnection* connection = Connection())
            connection->RoutineParams().Forget(connection->Application(), FProcName);
        if (e.ErrorNum() == KSE_OBJECT_NOT_FOUND)
            SetParamsDerived(false);
        throw;
    }
}
