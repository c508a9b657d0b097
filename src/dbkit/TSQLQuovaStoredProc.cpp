#include "dbkit/TSQLQuovaStoredProc.h"

#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "kernel/KernelRecords.h"
#include "platform/data/TParams.h"

#include <memory>

namespace {

const QString DefaultResultName = QStringLiteral("__Result__");

// Columns of the catalogue query, counted from 1.
enum { colName = 1, colOrdinal, colType, colLength, colPrecision, colDirection };

// A text literal of the dialect made by the kernel, so names never change
// what the query does.
QString TextLiteral(TSQLQuovaConnection* connection, const TPersistent* component, const QString& text)
{
    const QByteArray value = text.toUtf8() + '\0';
    QString literal;
    if (cd_convert_to_SQL_literal(connection->Handle(), literal, value.constData(), KT_STRING,
                                  static_cast<uint32_t>(value.size())))
        connection->RaiseCallError(component, QStringLiteral("convert_to_SQL_literal"));
    return literal;
}

// Reads the catalogue rows of one cursor; closes it in every case.
class TCatalogCursor {
public:
    TCatalogCursor(TSQLQuovaConnection* connection, const TPersistent* component, const QString& select)
        : FConnection(connection), FComponent(component)
    {
        if (cd_Open_cursor_direct(Cdp(), select, FCursor))
            FConnection->RaiseCallError(FComponent, QStringLiteral("Open_cursor_direct"));
        FOpen = true;
        FTable = cd_get_table_d(Cdp(), FCursor, CATEG_CURSOR);
        if (!FTable) {
            Close();
            FConnection->RaiseCallError(FComponent, QStringLiteral("get_table_d"));
        }
    }
    ~TCatalogCursor() { Close(); }

    trecnum Count()
    {
        trecnum count = 0;
        if (cd_Rec_cnt(Cdp(), FCursor, count))
            FConnection->RaiseCallError(FComponent, QStringLiteral("Rec_cnt"));
        return count;
    }

    int Integer(trecnum record, int column)
    {
        qint32 value = 0;
        Read(record, column, &value, sizeof value);
        return value == QuovaNullInt32 ? 0 : value;
    }

    QString Text(trecnum record, int column)
    {
        const d_attr& attr = FTable->attrs.at(static_cast<size_t>(column - 1));
        if (attr.size < 0) {
            uint32_t length = 0;
            if (cd_Read_len(Cdp(), FCursor, record, column, NOINDEX, length))
                return {};
            QByteArray bytes(static_cast<qsizetype>(length), '\0');
            uint32_t count = 0;
            if (length && cd_Read_var(Cdp(), FCursor, record, column, NOINDEX, 0, length, bytes.data(), count))
                FConnection->RaiseCallError(FComponent, QStringLiteral("Read_record"));
            return QString::fromUtf8(bytes.left(static_cast<qsizetype>(count)));
        }
        std::vector<uchar> buffer(static_cast<size_t>(attr.size) + 2, 0);
        Read(record, column, buffer.data(), attr.size);
        return QuovaToParam(KT_STRING, attr.specif | KT_WIDE, buffer.data(), attr.size).toString();
    }

private:
    cdp_t Cdp() const { return FConnection->Handle(); }

    void Read(trecnum record, int column, void* buffer, int size)
    {
        if (cd_Read_ind(Cdp(), FCursor, record, column, NOINDEX, buffer, size))
            FConnection->RaiseCallError(FComponent, QStringLiteral("Read_record"));
    }

    void Close()
    {
        if (FTable)
            release_table_d(FTable);
        FTable = nullptr;
        if (FOpen)
            cd_Close_cursor(Cdp(), FCursor);
        FOpen = false;
    }

    TSQLQuovaConnection* FConnection;
    const TPersistent* FComponent;
    tcursnum FCursor = 0;
    bool FOpen = false;
    d_table* FTable = nullptr;
};

TParamType ParamTypeOfDirection(int direction)
{
    switch (direction) {
    case 1: return TParamType::ptInput;
    case 2: return TParamType::ptOutput;
    case 3: return TParamType::ptInputOutput;
    default: return TParamType::ptUnknown;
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
        RaiseSQLQuova(TSQLQuovaError::Create(this, 800, nullptr));
    if (connection->Application().isEmpty())
        RaiseSQLQuova(TSQLQuovaError::Create(this, 804, connection));
    if (!TSQLQuovaConnection::IsLoggedIn(connection))
        return;
    TParams& params = *ExistingParams();
    for (int i = 0; i < params.Count(); ++i)
        params[i]->SetParamType(TParamType::ptUnknown);
    TCatalogCursor rows(connection, this,
                        QStringLiteral("SELECT Parameter_name, Ordinal_position, Data_type, `Length`, `Precision`, "
                                       "Direction FROM _IV_PROCEDURE_PARAMETERS WHERE Schema_name=%1 AND "
                                       "Procedure_name=%2 ORDER BY Ordinal_position")
                            .arg(TextLiteral(connection, this, connection->Application()),
                                 TextLiteral(connection, this, FProcName)));
    const trecnum count = rows.Count();
    QStringList textNames;
    bool hasResult = false;
    for (trecnum r = 0; r < count; ++r) {
        const int type = rows.Integer(r, colType);
        const int length = rows.Integer(r, colLength);
        const int precision = rows.Integer(r, colPrecision);
        const bool scaled = (type == KT_INT16 || type == KT_INT32 || type == KT_INT8 || type == KT_INT64) && precision;
        const TFieldType fieldType = scaled ? TFieldType::ftBCD : QuovaFieldTypeOf(type, 0);
        TParam* param = nullptr;
        if (rows.Integer(r, colOrdinal) == 0) {
            hasResult = true;
            if (FResultName.isEmpty())
                FResultName = DefaultResultName;
            param = params.FindParam(FResultName);
            if (!param)
                param = params.CreateParam(fieldType, FResultName, TParamType::ptResult);
            param->SetParamType(TParamType::ptResult);
        } else {
            const QString name = rows.Text(r, colName);
            const TParamType direction = ParamTypeOfDirection(rows.Integer(r, colDirection));
            param = params.FindParam(name);
            if (!param)
                param = params.CreateParam(fieldType, name, direction);
            param->SetParamType(direction);
        }
        if (type == KT_STRING || type == KT_BINARY)
            param->SetSize(length);
        if (param->DataType() != fieldType
            || (scaled && (param->Precision() != length || param->NumericScale() != precision))) {
            param->SetDataType(fieldType);
            param->SetPrecision(length);
            param->SetNumericScale(precision);
            param->Clear();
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
    text += u'`' + FProcName + QStringLiteral("`(");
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
        RaiseSQLQuova(TSQLQuovaError::Create(this, 806, Connection()));
    if (Statement().isEmpty())
        TSQLQuovaCmd::SetStatement(CallText());
    TSQLQuovaCmd::Execute();
}
