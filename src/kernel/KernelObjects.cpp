#include "kernel/KernelObjects.h"

#include "kernel/ClientState.h"
#include "kernel/TConnectAhead.h"

#include <algorithm>

using namespace kernel;

namespace {

// Columns of every lookup: objnum, name, schema (null when the category has
// none), folder, modified (Unix time) and flags.
struct TCategoryQuery {
    tcateg Category;
    bool InSchema;
    const char* Base;
};

const TCategoryQuery categoryQueries[] = {
    {CATEG_TABLE, true, "SELECT c.oid::integer, c.relname::text, n.nspname::text, '', 0::bigint, 0 FROM pg_class c "
                        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p')"},
    {CATEG_VIEW, true, "SELECT c.oid::integer, c.relname::text, n.nspname::text, '', 0::bigint, 0 FROM pg_class c "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('v', 'm')"},
    {CATEG_SEQ, true, "SELECT c.oid::integer, c.relname::text, n.nspname::text, '', 0::bigint, 0 FROM pg_class c "
                      "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'S'"},
    {CATEG_PROC, true, "SELECT p.oid::integer, p.proname::text, n.nspname::text, '', 0::bigint, 0 FROM pg_proc p "
                       "JOIN pg_namespace n ON n.oid = p.pronamespace WHERE p.prokind IN ('f', 'p')"},
    {CATEG_TRIGGER, true, "SELECT t.oid::integer, t.tgname::text, n.nspname::text, '', 0::bigint, 0 FROM pg_trigger t "
                          "JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                          "WHERE NOT t.tgisinternal"},
    {CATEG_APPL, false, "SELECT n.oid::integer, n.nspname::text, NULL::text, '', 0::bigint, 0 FROM pg_namespace n "
                        "WHERE n.nspname NOT LIKE 'pg\\_%' AND n.nspname <> 'information_schema'"},
    {CATEG_USER, false, "SELECT r.oid::integer, r.rolname::text, NULL::text, '', 0::bigint, 0 FROM pg_roles r "
                        "WHERE r.rolcanlogin"},
    {CATEG_GROUP, false, "SELECT r.oid::integer, r.rolname::text, NULL::text, '', 0::bigint, 0 FROM pg_roles r "
                         "WHERE NOT r.rolcanlogin AND strpos(r.rolname, '.') = 0 AND r.rolname NOT LIKE 'pg\\_%'"},
    {CATEG_ROLE, false, "SELECT r.oid::integer, r.rolname::text, NULL::text, '', 0::bigint, 0 FROM pg_roles r "
                        "WHERE NOT r.rolcanlogin AND strpos(r.rolname, '.') > 0"},
};

// Categories without a server object of their own live in the catalogue.
QByteArray CatalogueQuery(tcateg category)
{
    return "SELECT o.objnum, o.obj_name, a.schema_name::text, o.folder, extract(epoch FROM o.modified)::bigint, o.flags "
           "FROM _lumra_sys.objects o LEFT JOIN _lumra_sys.applications a ON a.uuid = o.apl_uuid WHERE o.category = "
        + QByteArray::number(category);
}

struct TLookup {
    QByteArray Base;
    bool InSchema = true;
};

TLookup Lookup(tcateg category)
{
    const auto found = std::find_if(std::begin(categoryQueries), std::end(categoryQueries),
        [&](const TCategoryQuery& query) { return query.Category == category; });
    if (found == std::end(categoryQueries))
        return {CatalogueQuery(category), true};
    return {QByteArray(found->Base), found->InSchema};
}

QByteArray Wrapped(const TLookup& lookup)
{
    return "SELECT * FROM (" + lookup.Base + ") o(objnum, name, schema, folder, modified, flags) ";
}

QByteArray UuidBytes(const WBUUID& uuid)
{
    return QByteArray(reinterpret_cast<const char*>(uuid.data()), int(uuid.size()));
}

WBUUID ToUuid(const QByteArray& bytes)
{
    WBUUID uuid{};
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), qsizetype(uuid.size())), uuid.begin());
    return uuid;
}

bool IsNone(const WBUUID& uuid)
{
    return std::all_of(uuid.begin(), uuid.end(), [](uint8_t b) { return b == 0; });
}

// The schema of an application identifier; the selected one for zeros.
bool SchemaOf(cdp_t cdp, const WBUUID& uuid, QString& schema)
{
    if (IsNone(uuid)) {
        schema = cdp->Application;
        return false;
    }
    TPgResult result = ExecRow(cdp, "SELECT schema_name FROM _lumra_sys.applications WHERE uuid = $1", {UuidBytes(uuid)}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    schema = Text(result.get(), 0, 0);
    return false;
}

QString RoleName(cdp_t cdp, const QString& name)
{
    const QString folded = ServerName(name);
    return folded.contains(QLatin1Char('.')) || cdp->Application.isEmpty() ? folded : cdp->Application + QLatin1Char('.') + folded;
}

// A name checked as the server will keep it: a role's with the prefix of
// its application.
bool CheckedObjectName(cdp_t cdp, const QString& name, tcateg category, QString& serverName)
{
    return CheckedName(cdp, category == CATEG_ROLE ? RoleName(cdp, name) : name, serverName);
}

} // namespace

bool cd_Set_application_ex(cdp_t cdp, const QString& name, int /*flags*/)
{
    QString schema;
    if (RequireLogin(cdp) || CheckedName(cdp, name, schema))
        return true;
    TPgResult result = ExecRow(cdp,
        "SELECT a.uuid FROM pg_namespace n LEFT JOIN _lumra_sys.applications a ON a.schema_name = n.nspname "
        "WHERE n.nspname = $1",
        {schema}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    const WBUUID uuid = ToUuid(Bytes(result.get(), 0, 0));
    const QString path = QString::fromUtf8(QuoteIdent(cdp, schema)) + QStringLiteral(", _lumra_sys, public");
    if (!Exec(cdp, "SELECT set_config('search_path', $1, false), _lumra_sys.note_session(NULL, $2)", {path, schema}))
        return true;
    cdp->Application = schema;
    cdp->ApplUuid = uuid;
    if (cdp->ConnectAhead)
        cdp->ConnectAhead->SelectPath(path.toUtf8());
    return false;
}

bool cd_Find_object(cdp_t cdp, const QString& name, tcateg category, tobjnum& objnum)
{
    objnum = NOOBJECT;
    if (RequireLogin(cdp))
        return true;
    const TLookup lookup = Lookup(category);
    TPgResult result;
    if (category == CATEG_ROLE || !lookup.InSchema) {
        QString serverName;
        if (CheckedObjectName(cdp, name, category, serverName))
            return true;
        result = Exec(cdp, Wrapped(lookup) + "WHERE o.name = $1", {serverName});
    } else {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        QString schema, object;
        if (CheckedName(cdp, name.left(std::max<qsizetype>(dot, 0)), schema) || CheckedName(cdp, name.mid(dot + 1), object))
            return true;
        // Unqualified names: the schemas of the search path, in its order.
        result = Exec(cdp, Wrapped(lookup)
                + "WHERE lower(o.name) = $1 AND CASE WHEN $2::text IS NULL THEN o.schema = ANY (current_schemas(false)) "
                  "ELSE o.schema = $2 END ORDER BY array_position(current_schemas(false), o.schema::name) LIMIT 1",
            {object, dot < 0 ? QVariant() : QVariant(schema)});
    }
    if (!result)
        return true;
    if (PQntuples(result.get()) == 0)
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    objnum = Int(result.get(), 0, 0);
    return false;
}

bool cd_Find_object_by_id(cdp_t cdp, const WBUUID& uuid, tcateg category, tobjnum& objnum)
{
    objnum = NOOBJECT;
    if (RequireLogin(cdp))
        return true;
    const char* sql = category == CATEG_APPL ? "SELECT n.oid::integer FROM _lumra_sys.applications a "
                                               "JOIN pg_namespace n ON n.nspname = a.schema_name WHERE a.uuid = $1"
        : category == CATEG_USER             ? "SELECT r.oid::integer FROM _lumra_sys.users u "
                                               "JOIN pg_roles r ON r.rolname = u.role_name WHERE u.uuid = $1"
                                             : nullptr;
    if (!sql)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TPgResult result = ExecRow(cdp, sql, {UuidBytes(uuid)}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    objnum = Int(result.get(), 0, 0);
    return false;
}

bool cd_Get_appl_info(cdp_t cdp, const WBUUID& uuid, QString& name, QString& owner)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult result = ExecRow(cdp,
        "SELECT a.schema_name, pg_get_userbyid(n.nspowner) FROM _lumra_sys.applications a "
        "JOIN pg_namespace n ON n.nspname = a.schema_name WHERE a.uuid = $1",
        {UuidBytes(uuid)}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    name = Text(result.get(), 0, 0);
    owner = Text(result.get(), 0, 1);
    return false;
}

WBUUID cd_Application_uuid(cdp_t cdp)
{
    return cdp->ApplUuid;
}

bool cd_List_objects(cdp_t cdp, tcateg category, const WBUUID& appl, std::vector<TObjectListEntry>& list)
{
    list.clear();
    if (RequireLogin(cdp))
        return true;
    category &= 127;
    const TLookup lookup = Lookup(category);
    QString schema;
    if ((lookup.InSchema || category == CATEG_ROLE) && SchemaOf(cdp, appl, schema))
        return true;
    TPgResult result;
    if (lookup.InSchema)
        result = Exec(cdp, Wrapped(lookup) + "WHERE o.schema = $1 ORDER BY o.name", {schema});
    else if (category == CATEG_ROLE)
        result = Exec(cdp, Wrapped(lookup) + "WHERE starts_with(o.name, $1) ORDER BY o.name", {schema + QLatin1Char('.')});
    else
        result = Exec(cdp, Wrapped(lookup) + "ORDER BY o.name");
    if (!result)
        return true;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        TObjectListEntry entry;
        entry.Objnum = Int(result.get(), row, 0);
        entry.Name = Text(result.get(), row, 1);
        entry.Folder = Text(result.get(), row, 3);
        if (entry.Folder.isEmpty())
            entry.Folder = QStringLiteral(".");
        entry.Modified = uint32_t(Text(result.get(), row, 4).toLongLong());
        entry.Flags = uint16_t(Int(result.get(), row, 5));
        list.push_back(entry);
    }
    return false;
}

bool cd_Insert_object(cdp_t cdp, const QString& name, tcateg category, tobjnum& objnum)
{
    objnum = NOOBJECT;
    QString serverName;
    if (RequireLogin(cdp) || CheckedObjectName(cdp, name, category, serverName))
        return true;
    if (name.trimmed().isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TPgResult result;
    if (category == CATEG_APPL) {
        result = Exec(cdp, "SELECT _lumra_sys.create_application($1, NULL)", {serverName});
        if (result)
            return cd_Find_object(cdp, name, CATEG_APPL, objnum);
        return true;
    }
    if (cdp->Application.isEmpty())
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    if (category == CATEG_ROLE) {
        result = Exec(cdp, "SELECT _lumra_sys.create_application_role($1, $2)", {cdp->Application, serverName});
    } else if (Lookup(category).Base.contains("_lumra_sys.objects")) {
        result = Exec(cdp, "SELECT _lumra_sys.insert_object($1, $2, $3)", {cdp->Application, category, name});
    } else {
        // Tables, procedures and the like are created by their SQL statements.
        return Fail(cdp, KSE_BAD_ARGUMENT);
    }
    if (!result)
        return true;
    objnum = Int(result.get(), 0, 0);
    return false;
}
