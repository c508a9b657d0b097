/*
 * Brings a parameter collection into line with a statement text. DeriveSQLParams scans the text,
 * matches the collection to the names found, and takes types from the server's description or,
 * without a login, from dataset fields; directions are set last. BlockInputsFromFields is a
 * separate step that makes all parameters inputs and retypes them from fields. Both collect the
 * names of long text parameters for the caller.
 */
#include "dbkit/DeriveSQLParams.h"

#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelSql.h"
#include "platform/Exception.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TParams.h"

#include <cstring>

namespace {

// Only the three directions survive the trip through DirOf and ParamTypeOf; any other parameter
// type becomes unknown.
TSQLParamDir DirOf(TParamType type)
{
    switch (type) {
    case TParamType::ptInput: return TSQLParamDir::Input;
    case TParamType::ptOutput: return TSQLParamDir::Output;
    case TParamType::ptInputOutput: return TSQLParamDir::InputOutput;
    default: return TSQLParamDir::Unknown;
    }
}

TParamType ParamTypeOf(TSQLParamDir dir)
{
    switch (dir) {
    case TSQLParamDir::Input: return TParamType::ptInput;
    case TSQLParamDir::Output: return TParamType::ptOutput;
    case TSQLParamDir::InputOutput: return TParamType::ptInputOutput;
    default: return TParamType::ptUnknown;
    }
}

// Gives the parameter a new type; a changed type loses the value.
void RetypeParam(TParam* param, TFieldType type, int precision, int scale)
{
    // Precision and scale count only for BCD: going from 10,2 to 12,2 clears the value, while an
    // unchanged type returns early and keeps it.
    const bool bcd = type == TFieldType::ftBCD;
    if (param->DataType() == type
        && (!bcd || (param->Precision() == precision && param->NumericScale() == scale)))
        return;
    param->SetDataType(type);
    if (bcd) {
        param->SetPrecision(precision);
        param->SetNumericScale(scale);
    }
    param->Clear();
}

// Types one parameter from the server's description of one of its places.
void DescribeParam(TParam* param, const TSqlParamInfo& info, QStringList& textNames)
{
    const TFieldType type = QuovaFieldTypeOf(info.Type, info.Specif);
    // For a BCD type Specif packs the precision in its second byte and the scale in the lowest:
    // 0x0A02 means precision 10 and scale 2.
    RetypeParam(param, type, (info.Specif >> 8) & 0xFF, info.Specif & 0xFF);
    if (info.Type == qktChar)
        param->SetSize(1);
    // A kernel size of -2 means that the length is in the low 16 bits of Specif. Wide strings get
    // two bytes for each character, so a length of 20 gives size 40.
    const TQuovaKernelTypeInfo* kernelType = QuovaKernelTypeInfo(info.Type);
    if (kernelType && kernelType->Size == -2)
        param->SetSize(static_cast<int>(info.Specif & 0xFFFF) * (type == TFieldType::ftWideString ? 2 : 1));
    // A parameter used at several places is described once for each of them, but its name is
    // listed once.
    if (info.Type == qktText && !textNames.contains(param->Name(), Qt::CaseInsensitive))
        textNames << param->Name();
}

// The server's descriptions of the "?" places of the rewritten text.
std::vector<TSqlParamInfo> DescribePlaces(TSQLQuovaConnection* connection, const QString& text,
                                          const TPersistent* component)
{
    cdp_t cdp = connection->Handle();
    tstmt handle = 0;
    void* block = nullptr;
    const bool failed = cd_SQL_prepare(cdp, text, handle) || cd_SQL_get_param_info(cdp, handle, block);
    // The statement is dropped on both paths and before the error is raised, so a refused
    // description leaves no prepared handle behind.
    if (handle)
        cd_SQL_drop(cdp, handle);
    if (failed)
        connection->RaiseLastError(component);
    // The block holds a 32-bit count followed directly by the records. Copying with memcpy needs
    // no alignment of the records; a negative count is read as none. The block is released here
    // with corefree, after the copy.
    int32_t count = 0;
    std::memcpy(&count, block, sizeof count);
    std::vector<TSqlParamInfo> infos(static_cast<size_t>(std::max(count, 0)));
    if (!infos.empty())
        std::memcpy(infos.data(), static_cast<const char*>(block) + sizeof count, infos.size() * sizeof(TSqlParamInfo));
    corefree(block);
    return infos;
}

// Gives the parameter the type and size of its field.
void TypeFromField(TParam* param, const TField* field, QStringList& textNames)
{
    param->SetDataType(field->DataType());
    param->SetSize(field->Size());
    // A BCD field keeps its scale in Size(), so it goes to NumericScale as well.
    if (const auto* bcd = qobject_cast<const TBCDField*>(field)) {
        param->SetPrecision(bcd->Precision());
        param->SetNumericScale(bcd->Size());
    }
    if (field->DataType() == TFieldType::ftMemo)
        textNames << param->Name();
    param->Clear();
}

// Types the parameters from the fields of the same names.
void TypeFromFields(TParams& params, const TDataSet& source, QStringList& textNames)
{
    for (int i = 0; i < params.Count(); ++i) {
        TParam* param = params[i];
        const TField* field = source.FindField(param->Name());
        // A parameter that already agrees with its field is left alone and keeps its value, since
        // TypeFromField clears it.
        if (field && (param->DataType() != field->DataType() || param->Size() != field->Size()))
            TypeFromField(param, field, textNames);
    }
}

} // namespace

QStringList BlockInputsFromFields(TParams& params, const TDataSet& source)
{
    QStringList textNames;
    for (int i = 0; i < params.Count(); ++i) {
        TParam* param = params[i];
        param->SetParamType(TParamType::ptInput);
        const TField* field = source.FindField(param->Name());
        const bool shortText = field
            && (field->DataType() == TFieldType::ftString || field->DataType() == TFieldType::ftFixedChar
                || field->DataType() == TFieldType::ftWideString);
        if (field && !shortText)
            TypeFromField(param, field, textNames);
    }
    return textNames;
}

QStringList DeriveSQLParams(TSQLQuovaConnection* connection, const QString& text, TParams& params,
                            const TPersistent* component, const TDataSet* fieldSource)
{
    std::vector<TSQLParamDecl> existing;
    for (int i = 0; i < params.Count(); ++i)
        existing.push_back({params[i]->Name(), DirOf(params[i]->ParamType())});
    TSQLParamScan scan = ScanSQLParams(text, existing);

    // Bring the collection to the scan's parameters, in its order.
    for (int i = params.Count() - 1; i >= 0; --i)
        if (FindSQLParam(scan.Params, params[i]->Name()) < 0)
            params.RemoveParam(params[i]);
    for (const TSQLParamDecl& decl : scan.Params)
        if (!params.FindParam(decl.Name))
            params.CreateParam(TFieldType::ftUnknown, decl.Name, TParamType::ptUnknown);

    QStringList textNames;
    if (!scan.Places.empty() && TSQLQuovaConnection::IsLoggedIn(connection)) {
        const std::vector<TSqlParamInfo> infos = DescribePlaces(connection, scan.Text, component);
        std::vector<TSQLParamDir> described;
        // Places holds, for each "?", an index into scan.Params: names A, B, A give 0, 1, 0.
        // FindParam finds each one because the loops above have already matched the collection to
        // the scan. The shorter of the two lists sets the end, and where descriptions of one name
        // differ the last one wins.
        for (size_t i = 0; i < scan.Places.size() && i < infos.size(); ++i) {
            DescribeParam(params.FindParam(scan.Params[scan.Places[i]].Name), infos[i], textNames);
            described.push_back(static_cast<TSQLParamDir>(infos[i].Direction));
        }
        ApplySQLParamDirections(scan, described);
    } else if (!scan.Places.empty() && fieldSource) {
        TypeFromFields(params, *fieldSource, textNames);
    }
    // Runs after ApplySQLParamDirections, so that it copies the directions as the server's answer
    // left them. A parameter that the scan does not hold is dropped, again from the end.
    for (int i = params.Count() - 1; i >= 0; --i) {
        const int index = FindSQLParam(scan.Params, params[i]->Name());
        if (index < 0)
            params.RemoveParam(params[i]);
        else
            params[i]->SetParamType(ParamTypeOf(scan.Params[index].Direction));
    }
    return textNames;
}
