#include "nonvisual/framework/KSQLArgs.h"

#include "dbkit/SQLQuovaValues.h"
#include "kernel/sql/DialectText.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace {

// An output text taken whole, of any length.
bool CelyText(const THostVariable& var)
{
    return var.Type == KT_TEXT && var.Direction == HV_OUTPUT;
}

constexpr int MaxIdDigits = 19;

} // namespace

bool JePlatneId(const QString& id)
{
    if (id.isEmpty() || id.size() > MaxIdDigits)
        return false;
    if (!JenCislice(id))
        return false;
    bool ok = false;
    id.toLongLong(&ok);
    return ok;
}

qint64 IdNaCislo(const QString& id)
{
    if (!JePlatneId(id))
        throw ELumraValidValue(QStringLiteral("Hodnota \"%1\" není platné ID objektu.").arg(id));
    return id.toLongLong();
}

QString IdText(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toLongLong());
}

QString QuotedSQLIdent(const QString& name)
{
    if (name.isEmpty())
        throw ELumraValidValue(QStringLiteral("Jméno \"%1\" nelze použít jako název databázového objektu.").arg(name));
    return DialectText::QuotedName(name);
}

TKSQLArg SQLArgId(const QString& name, const QString& id)
{
    return {name, IdNaCislo(id), KT_INT64};
}

TKSQLArg SQLArgIdNebNull(const QString& name, const QString& id)
{
    return id.isEmpty() ? TKSQLArg{name, QVariant(), KT_INT64} : SQLArgId(name, id);
}

TKSQLArg SQLArgText(const QString& name, const QString& text)
{
    return {name, text, KT_STRING};
}

TKSQLArg SQLArgTextNebNull(const QString& name, const QString& text)
{
    return text.trimmed().isEmpty() ? TKSQLArg{name, QVariant(), KT_STRING} : SQLArgText(name, text);
}

TKSQLArg SQLArgInt(const QString& name, qint64 value)
{
    return {name, value, KT_INT64};
}

TKSQLArg SQLArgBool(const QString& name, bool value)
{
    return {name, value, KT_BOOLEAN};
}

TKSQLArg SQLArgDate(const QString& name, const QDate& value)
{
    return {name, value, KT_DATE};
}

TKSQLArg SQLArgTimestamp(const QString& name, const QDateTime& value)
{
    return {name, value, KT_TIMESTAMP};
}

TKHostVars::TKHostVars(const TKSQLArgs& inputs)
{
    for (const TKSQLArg& arg : inputs)
        AddInput(arg);
}

TKHostVars::TKHostVars(int32_t resultType, int32_t resultSize, const TKSQLArgs& inputs)
{
    const uint32_t specif = resultType == KT_STRING ? static_cast<uint32_t>(resultSize / 2 - 1) | KT_WIDE : 0;
    Add(QStringLiteral("RESULT"), HV_OUTPUT, resultType, specif, resultSize);
    for (const TKSQLArg& arg : inputs)
        AddInput(arg);
}

TKHostVars::~TKHostVars()
{
    for (THostVariable& var : FVars)
        if (CelyText(var))
            corefree(var.Value);
}

void TKHostVars::AddInput(const TKSQLArg& arg)
{
    if (arg.KernelType == KT_STRING) {
        // Wide text sized to the value: nothing is cut, whatever it holds.
        const int chars = std::max<int>(1, static_cast<int>(arg.Value.toString().size()));
        Add(arg.Name, HV_INPUT, KT_STRING, static_cast<uint32_t>(chars) | KT_WIDE, 2 * chars + 2);
    } else {
        Add(arg.Name, HV_INPUT, arg.KernelType, 0, KernelValueSize(arg.KernelType, 0));
    }
    THostVariable& var = FVars.back();
    ParamToQuova(var.Type, var.Specif, arg.Value, FStorage.back().data(), var.Size);
}

void TKHostVars::AddOutput(const QString& name, int32_t type, int chars)
{
    if (type == KT_STRING)
        Add(name, HV_OUTPUT, KT_STRING, static_cast<uint32_t>(chars) | KT_WIDE, 2 * chars + 2);
    else
        Add(name, HV_OUTPUT, type, 0, KernelValueSize(type, 0));
}

void TKHostVars::AddOutputs(std::initializer_list<std::pair<const char*, int32_t>> outputs)
{
    for (const auto& [name, type] : outputs)
        AddOutput(QLatin1String(name), type);
}

QVariant TKHostVars::Value(int index) const
{
    const THostVariable& var = FVars.at(static_cast<size_t>(index));
    if (CelyText(var))
        return var.Length > 0 ? QVariant(QString::fromUtf8(static_cast<const char*>(var.Value), var.Length)) : QVariant();
    const uchar* data = FStorage.at(static_cast<size_t>(index)).data();
    if (var.Type == KT_TIMESTAMP) {
        quint32 stamp = 0;
        std::memcpy(&stamp, data, sizeof stamp);
        return stamp == QuovaNullDate ? QVariant() : QVariant(DateTimeOfQuovaTimestamp(stamp));
    }
    return QuovaToParam(var.Type, var.Specif, data, var.Size);
}

QVariant TKHostVars::Value(const char* name) const
{
    const auto var = std::find_if(FVars.begin(), FVars.end(),
                                  [name](const THostVariable& v) { return qstrncmp(v.Name, name, sizeof v.Name) == 0; });
    return Value(static_cast<int>(var - FVars.begin()));
}

QString TKHostVars::Argumenty() const
{
    QStringList argumenty;
    for (const THostVariable& var : FVars)
        argumenty << (var.Direction == HV_INPUT ? QStringLiteral(":<") : QStringLiteral(":>")) + QLatin1String(var.Name);
    return argumenty.join(QStringLiteral(", "));
}

void TKHostVars::Add(const QString& name, int32_t direction, int32_t type, uint32_t specif, int32_t size)
{
    THostVariable var;
    const QByteArray latin = name.toLatin1().left(static_cast<int>(sizeof(var.Name)) - 1);
    std::memcpy(var.Name, latin.constData(), static_cast<size_t>(latin.size()));
    var.Direction = direction;
    var.Type = type;
    var.Specif = specif;
    // A whole text's block is the kernel's, grown to the value.
    const bool celyText = CelyText(var);
    var.Size = celyText ? 0 : size;
    FStorage.emplace_back(static_cast<size_t>(var.Size), uchar(0));
    // An inner vector keeps its buffer when the outer one grows.
    var.Value = celyText ? nullptr : FStorage.back().data();
    FVars.push_back(var);
}
