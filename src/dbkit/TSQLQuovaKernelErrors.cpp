/*
 * Maps handle numbers to live kernel handles under a mutex and answers the exception's questions
 * through them. A method that needs the kernel first looks its number up with Find; when the
 * number is gone, it reports failure or gives a neutral answer instead of touching a handle. In
 * the methods that read from the server, true means failure. Those that could disturb the handle's
 * last error hold a TKeptLastError while they work.
 */
#include "dbkit/TSQLQuovaKernelErrors.h"

#include "dbkit/SQLQuovaTypes.h"
#include "dbkit/SQLQuovaValues.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelRecords.h"
#include "kernel/KernelSql.h"

#include <cstring>

#include <QMutexLocker>

// The one instance is created on first use, and the language makes that creation safe between
// threads.
TSQLQuovaKernelErrors& TSQLQuovaKernelErrors::Instance()
{
    static TSQLQuovaKernelErrors instance;
    return instance;
}

quint32 TSQLQuovaKernelErrors::Register(cdp_t cdp)
{
    QMutexLocker lock(&FLock);
    // The counter may wrap: after 4294967295 comes 0, which is skipped so that 0 can stand for no
    // handle.
    if (++FLastHandle == 0)
        ++FLastHandle;
    FHandles.insert(FLastHandle, cdp);
    return FLastHandle;
}

// An unknown number is ignored, so a second call for the same handle does no harm.
void TSQLQuovaKernelErrors::Unregister(quint32 handle)
{
    QMutexLocker lock(&FLock);
    FHandles.remove(handle);
}

cdp_t TSQLQuovaKernelErrors::Find(quint32 handle) const
{
    QMutexLocker lock(&FLock);
    return FHandles.value(handle, nullptr);
}

int TSQLQuovaKernelErrors::SzError(quint32 handle)
{
    cdp_t cdp = Find(handle);
    // Without a live handle the answer is 0.
    return cdp ? cd_Sz_error(cdp) : 0;
}

bool TSQLQuovaKernelErrors::ErrorNumText(quint32 handle, int number, QString& text)
{
    // Without a live handle the kernel still knows the number's own text.
    return Get_error_num_text(Find(handle), number, text);
}

bool TSQLQuovaKernelErrors::ServerErrorContext(quint32 handle, int level, TSQLQuovaErrorContext& context)
{
    cdp_t cdp = Find(handle);
    int type = 0;
    // Preset to -1, so a parameter that the kernel does not fill in does not look like an object
    // number.
    int par[4] = {-1, -1, -1, -1};
    if (!cdp || Get_server_error_context(cdp, level, type, par[0], par[1], par[2], par[3])) {
        // Clears the result on failure, so the caller does not go on with the context of an
        // earlier level.
        context = {};
        return true;
    }
    context.Type = static_cast<quint8>(type);
    std::copy(std::begin(par), std::end(par), context.Par);
    return false;
}

bool TSQLQuovaKernelErrors::ServerErrorContextText(quint32 handle, int level, QString& text)
{
    cdp_t cdp = Find(handle);
    // True without a live handle, and the text is then left as the caller passed it;
    // ServerErrorSuppl follows the same rule.
    return !cdp || Get_server_error_context_text(cdp, level, text);
}

bool TSQLQuovaKernelErrors::ServerErrorSuppl(quint32 handle, QString& text)
{
    cdp_t cdp = Find(handle);
    return !cdp || Get_server_error_suppl(cdp, text);
}

// The kernel keeps no object cache on the client: names always come from
// the server.
bool TSQLQuovaKernelErrors::CachedObjectName(quint32, int, int, QString&)
{
    return false;
}

// Names come as the exception reads them: zero-terminated UTF-8; an
// identifier as its bytes.
bool TSQLQuovaKernelErrors::ReadInd(quint32 handle, int systemTable, int record, int column, QByteArray& value)
{
    cdp_t cdp = Find(handle);
    if (!cdp)
        return true;
    // Made after the null test, since it works on the handle, and kept to the end of the call so
    // that a failed read is covered as well.
    const TKeptLastError kept(cdp);
    QByteArray buffer(SYSTAB_NAME_SIZE, '\0');
    if (cd_Read_ind(cdp, systemTable, record, column, NOINDEX, buffer.data(), int(buffer.size())))
        return true;
    // A name arrives as UTF-16 and is read up to its terminator. For any other column the leading
    // bytes, as many as an identifier has, are returned unchanged.
    if (column == SYSTAB_NAME_COLUMN)
        value = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.constData())).toUtf8();
    else
        value = buffer.left(qsizetype(sizeof(WBUUID)));
    return false;
}

bool TSQLQuovaKernelErrors::EnumAttributes(quint32 handle, int table, const std::function<bool(const QString&)>& each)
{
    cdp_t cdp = Find(handle);
    if (!cdp)
        return true;
    const TKeptLastError kept(cdp);
    return cd_Enum_attributes_ex(cdp, table, each);
}

// Runs a statement with host variables in three steps: encode the values into kernel buffers,
// execute, decode the outputs. The caller's vars change in the last step only, so they are
// untouched after a failure.
bool TSQLQuovaKernelErrors::SQLHostExecute(quint32 handle, const QString& sql, std::vector<TSQLQuovaHostValue>& vars)
{
    cdp_t cdp = Find(handle);
    if (!cdp)
        return true;
    const TKeptLastError kept(cdp);
    std::vector<THostVariable> hostVars(vars.size());
    // The kernel gets raw pointers into these buffers. Both vectors have their final length from
    // the start, and a buffer is sized before its address is taken, so the pointers hold until the
    // outputs are read.
    std::vector<std::vector<uchar>> storage(vars.size());
    for (size_t i = 0; i < vars.size(); ++i) {
        THostVariable& var = hostVars[i];
        // Cut one byte short of the array to leave room for the terminator.
        const QByteArray name = vars[i].Name.toUtf8().left(sizeof var.Name - 1);
        std::memcpy(var.Name, name.constData(), static_cast<size_t>(name.size()));
        var.Direction = static_cast<int32_t>(vars[i].Direction);
        var.Type = vars[i].KernelType;
        // The capacity is the type modifier of texts and binaries only.
        const TQuovaKernelTypeInfo* info = QuovaKernelTypeInfo(var.Type);
        if (info && info->Size == -2)
            var.Specif = static_cast<uint32_t>(vars[i].Capacity);
        const int size = KernelValueSize(var.Type, var.Specif);
        // A type without a fixed buffer size cannot be passed, so the call fails before anything
        // is executed.
        if (size <= 0)
            return true;
        storage[i].assign(static_cast<size_t>(size), 0);
        var.Value = storage[i].data();
        var.Size = size;
        // A pure output keeps its zeroed buffer; its incoming value is not looked at.
        if (var.Direction != HV_OUTPUT)
            ParamToQuova(var.Type, var.Specif, vars[i].Value, storage[i].data(), size);
        // Binaries carry their real length, limited to the buffer: 40 bytes with room for 16 give
        // 16.
        if (var.Type == KT_BINARY)
            var.Length = static_cast<int32_t>(std::min<qsizetype>(vars[i].Value.toByteArray().size(), size));
    }
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (cd_SQL_host_execute(cdp, sql, results, hostVars.data(), static_cast<int>(hostVars.size())))
        return true;
    for (size_t i = 0; i < vars.size(); ++i)
        if (hostVars[i].Direction != HV_INPUT)
            vars[i].Value = QuovaToParam(hostVars[i].Type, hostVars[i].Specif, storage[i].data(), hostVars[i].Size);
    return false;
}

QString TSQLQuovaKernelErrors::DisplayName(const QString& name)
{
    // Upper case for the first letter and lower case for the rest: TABTAB becomes Tabtab.
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1).toLower();
}
