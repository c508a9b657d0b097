#include "kernel/KernelProjects.h"

#include "kernel/ClientState.h"

#include <QtEndian>
#include <algorithm>
#include <map>
#include <vector>

namespace kernel {

struct TProjectVariable {
    int Type = 0;
    std::vector<uint8_t> Storage; // never resized: its address is handed out
};

struct TProjectState {
    QString Application;
    std::map<QString, TProjectVariable> Variables; // by lower-case name
};

} // namespace kernel

using namespace kernel;

namespace {

// Bytes of a variable: strings hold 8-bit text and a terminating zero.
int StorageSize(int type, int capacity)
{
    switch (type) {
    case 1: case 2: case 45: return 1;
    case 3: return 2;
    case 4: case 11: case 12: case 13: case 14: case 15: case 17: return 4;
    case 5: return 6;
    case 6: case 46: return 8;
    case 7: case 8: case 9: return capacity + 1;
    case 10: return capacity;
    case 16: return 12;
    default: return 0;
    }
}

// The platform's null value of the type, little-endian.
void StoreNull(int type, std::vector<uint8_t>& storage)
{
    std::fill(storage.begin(), storage.end(), uint8_t(0));
    switch (type) {
    case 1: case 45: storage[0] = 0x80; break;
    case 3: qToLittleEndian<uint16_t>(0x8000, storage.data()); break;
    case 4: case 11: case 12: case 13: case 14: case 15: case 17:
        qToLittleEndian<uint32_t>(0x80000000u, storage.data());
        break;
    case 5: qToLittleEndian<uint16_t>(0x8000, storage.data() + 4); break;
    case 6: qToLittleEndian<uint64_t>(0xFFEE4345D8E6CB89ull, storage.data()); break;
    case 46: qToLittleEndian<uint64_t>(0x8000000000000000ull, storage.data()); break;
    default: break; // texts, characters and binaries: zeros
    }
}

TProjectVariable* Variable(cdp_t cdp, const QString& name)
{
    if (!cdp->LoggedIn || !cdp->Project || cdp->Project->Application != cdp->Application)
        return nullptr;
    const auto it = cdp->Project->Variables.find(ServerName(name));
    return it == cdp->Project->Variables.end() ? nullptr : &it->second;
}

bool LoadProject(cdp_t cdp, const QString& name)
{
    TPgResult project = ExecRow(cdp,
        "SELECT 1 FROM _lumra_sys.projects p JOIN _lumra_sys.applications a ON a.uuid = p.apl_uuid "
        "WHERE a.schema_name = $1 AND p.project_name = $2",
        {cdp->Application, ServerName(name)}, KSE_OBJECT_NOT_FOUND);
    if (!project)
        return true;
    TPgResult variables = Exec(cdp,
        "SELECT v.var_name, v.kernel_type, v.capacity FROM _lumra_sys.project_variables v "
        "JOIN _lumra_sys.applications a ON a.uuid = v.apl_uuid WHERE a.schema_name = $1 AND v.project_name = $2",
        {cdp->Application, ServerName(name)});
    if (!variables)
        return true;
    auto state = std::make_shared<TProjectState>();
    state->Application = cdp->Application;
    for (int row = 0; row < PQntuples(variables.get()); ++row) {
        TProjectVariable& variable = state->Variables[Text(variables.get(), row, 0)];
        variable.Type = Int(variables.get(), row, 1);
        variable.Storage.resize(size_t(StorageSize(variable.Type, Int(variables.get(), row, 2))));
        StoreNull(variable.Type, variable.Storage);
    }
    cdp->Project = std::move(state);
    return Ok(cdp);
}

} // namespace

bool cd_Open_project(cdp_t cdp, const QString& name)
{
    if (RequireLogin(cdp))
        return false;
    cdp->Project.reset();
    if (name.trimmed().isEmpty())
        return !Ok(cdp);
    if (cdp->Application.isEmpty())
        return !Fail(cdp, KSE_OBJECT_NOT_FOUND);
    return !LoadProject(cdp, name);
}

void* cd_Get_var_address(cdp_t cdp, const QString& name)
{
    TProjectVariable* variable = Variable(cdp, name);
    if (!variable) {
        Fail(cdp, KSE_OBJECT_NOT_FOUND);
        return nullptr;
    }
    Ok(cdp);
    return variable->Storage.data();
}

int Var_type_info(cdp_t cdp, const QString& name, int& size)
{
    const TProjectVariable* variable = Variable(cdp, name);
    size = variable ? int(variable->Storage.size()) : 0;
    return variable ? variable->Type : 0;
}
