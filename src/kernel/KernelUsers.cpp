/*
 * Manages login users, their passwords, memberships and grants as PostgreSQL roles. Changes go
 * through server functions or GRANT and REVOKE, so the server decides what the caller may do. The
 * calls return true on failure, except the three that ask for an admin role, where true means yes.
 * Object numbers are turned into role names first, because the membership functions and the grant
 * statements work with names. Login and group names given as text pass through CheckedName, and
 * passwords through Verifier.
 */
#include "kernel/KernelUsers.h"

#include "kernel/ClientState.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace kernel;

namespace {

// Only the SCRAM verifier of a password travels to the server.
bool Verifier(cdp_t cdp, const QString& user, const QString& password, QVariant& verifier)
{
    // An empty password is no failure here: it yields a null verifier, which cd_Create_user passes
    // on. cd_Set_password refuses an empty one before it gets this far.
    if (password.isEmpty()) {
        verifier = QVariant();
        return false;
    }
    if (BadPassword(cdp, password))
        return true;
    const QByteArray secret = password.toUtf8();
    const QByteArray name = user.toUtf8();
    // The verifier is computed in the client, so the password itself stays out of the SQL. The
    // returned string belongs to libpq's allocator: it is copied and then released with PQfreemem.
    char* encrypted = PQencryptPasswordConn(cdp->Conn, secret.constData(), name.constData(), "scram-sha-256");
    // There is no server result to read the reason from, hence the null. When no more specific
    // code was recorded, the failure is reported as a bad argument with libpq's own message.
    if (!encrypted) {
        RecordFailure(cdp, nullptr);
        if (cdp->LastError == KSE_SERVER_ERROR || cdp->LastError == 0)
            Fail(cdp, KSE_BAD_ARGUMENT, QString::fromUtf8(PQerrorMessage(cdp->Conn)).trimmed());
        return true;
    }
    verifier = QString::fromLatin1(encrypted);
    PQfreemem(encrypted);
    return false;
}

// The length is passed explicitly because the identifier is raw bytes and may contain zeros. A
// null pointer becomes an SQL null.
QVariant UuidParam(const WBUUID* uuid)
{
    if (!uuid)
        return QVariant();
    return QByteArray(reinterpret_cast<const char*>(uuid->data()), int(uuid->size()));
}

// A null handle, a missing login and a failed query answer false as well, so the return value
// alone does not tell "no" from an error.
bool AmI(cdp_t cdp, const char* role)
{
    if (!cdp || RequireLogin(cdp))
        return false;
    TPgResult result = Exec(cdp, "SELECT _lumra_sys.is_admin($1)", {QString::fromLatin1(role)});
    return result && Text(result.get(), 0, 0) == QLatin1String("t");
}

// Ties one grant to one bit of the buffer. Byte must stay below privilsSize, since the loops index
// the buffer without a check.
struct TPrivilegeBit {
    const char* Privilege;
    int Byte;
    uint8_t Bit;
};

// The buffer's bits and the grants they stand for.
const TPrivilegeBit tablePrivileges[] = {
    {"SELECT", 0, 0x08},
    {"DELETE", 0, 0x80},
    {"INSERT", 2, 0x04},
    {"UPDATE", 2, 0x08},
};
const TPrivilegeBit routinePrivileges[] = {
    {"EXECUTE", 0, 0x08},
};
constexpr int privilsSize = 8;

struct TPrivilegeTarget {
    const char* Kind;     // "TABLE" or "ROUTINE"
    const char* AclQuery; // the object's name and the subject's direct grants
    const TPrivilegeBit* Bits;
    size_t Count;
};

// A null relacl means the built-in defaults, which acldefault spells out so that the owner's
// rights appear too. The LEFT JOIN keeps one row for a table on which the subject has no grant;
// without it such a table would look like a missing one.
const TPrivilegeTarget tableTarget = {"TABLE",
    "SELECT c.oid::regclass::text, a.privilege_type FROM pg_class c "
    "LEFT JOIN LATERAL aclexplode(coalesce(c.relacl, acldefault('r', c.relowner))) a ON a.grantee = $2 "
    "WHERE c.oid = $1",
    tablePrivileges, std::size(tablePrivileges)};
// By default EXECUTE is granted to PUBLIC. That grant has another grantee, so it is not listed as
// the subject's own.
const TPrivilegeTarget routineTarget = {"ROUTINE",
    "SELECT p.oid::regprocedure::text, a.privilege_type FROM pg_proc p "
    "LEFT JOIN LATERAL aclexplode(coalesce(p.proacl, acldefault('f', p.proowner))) a ON a.grantee = $2 "
    "WHERE p.oid = $1",
    routinePrivileges, std::size(routinePrivileges)};

bool SubjectName(cdp_t cdp, tobjnum subject, QString& name)
{
    TPgResult result = ExecRow(cdp, "SELECT rolname FROM pg_roles WHERE oid = $1", {subject}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    name = Text(result.get(), 0, 0);
    return false;
}

// The buffer must already reach bit.Byte; cd_GetSet_privils pads it before the first call.
bool Wanted(const QByteArray& privils, const TPrivilegeBit& bit)
{
    return (uint8_t(privils[bit.Byte]) & bit.Bit) != 0;
}

bool ReadGrants(cdp_t cdp, const TPrivilegeTarget& target, tobjnum object, tobjnum subject, QStringList& granted,
    QString& objectName)
{
    TPgResult acl = ExecRow(cdp, target.AclQuery, {object, subject}, KSE_OBJECT_NOT_FOUND);
    if (!acl)
        return true;
    // The list is reused when the grants are read again after a change, so old entries must go
    // first.
    granted.clear();
    for (int row = 0; row < PQntuples(acl.get()); ++row)
        granted << Text(acl.get(), row, 1);
    objectName = Text(acl.get(), 0, 0);
    return false;
}

} // namespace

bool cd_Create_user(cdp_t cdp, const QString& logName, const QString& firstName, const QString& initials,
    const QString& surname, const QString& identification, const WBUUID* uuid, const QString& password,
    tobjnum& objnum)
{
    if (RequireLogin(cdp))
        return true;
    QString name;
    if (CheckedName(cdp, logName, name))
        return true;
    if (name.isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    QVariant verifier;
    if (Verifier(cdp, name, password, verifier))
        return true;
    TPgResult result = Exec(cdp, "SELECT _lumra_sys.create_user($1, $2, $3, $4, $5, $6, $7)",
        {name, verifier, firstName, initials, surname, identification, UuidParam(uuid)});
    if (!result)
        return true;
    objnum = Int(result.get(), 0, 0);
    return false;
}

bool cd_Set_password(cdp_t cdp, const QString& userName, const QString& password, const QDateTime& expires)
{
    QString name;
    if (CheckedName(cdp, userName, name))
        return true;
    // An expired login may change its own password and nothing else.
    const bool ownExpired = cdp->Conn && cdp->PasswordMustChange && name == cdp->UserName;
    // Skipping the login check is limited to the connection's own user with a password that must
    // change; this is why the name is checked and compared first.
    if (!ownExpired && RequireLogin(cdp))
        return true;
    if (password.isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    QVariant verifier;
    if (Verifier(cdp, name, password, verifier))
        return true;
    // Sent in UTC so that the client's time zone does not matter: 14:00 at UTC+2 goes out as
    // 12:00:00.000Z. An invalid date becomes null, meaning no expiry was given.
    const QVariant expiry = expires.isValid() ? QVariant(expires.toUTC().toString(Qt::ISODateWithMs)) : QVariant();
    return !Exec(cdp, "SELECT _lumra_sys.set_password($1, $2, $3)", {name, verifier, expiry});
}

bool cd_GetSet_group_role(cdp_t cdp, tobjnum subject, tobjnum groupOrRole, tcateg category, int get, uint32_t& member)
{
    if (RequireLogin(cdp))
        return true;
    QString subjectName, groupName;
    if (SubjectName(cdp, subject, subjectName) || SubjectName(cdp, groupOrRole, groupName))
        return true;
    if (get) {
        bool isMember = false;
        if (Get_membership(cdp, subjectName, CATEG_USER, groupName, category, isMember))
            return true;
        member = isMember ? 1 : 0;
        return false;
    }
    // Any nonzero member adds the membership, and 0 removes it.
    return Set_membership(cdp, subjectName, CATEG_USER, groupName, category, member != 0);
}

// Both directions start from the subject's direct grants. Reading builds a fresh buffer from them;
// rights that come through a group or PUBLIC do not appear. Writing sends a statement for each
// difference, then reads the grants again to see whether they took effect.
bool cd_GetSet_privils(cdp_t cdp, tobjnum subject, tcateg /*subjectCategory*/, int objectFlag, tobjnum object,
    int get, QByteArray& privils)
{
    if (RequireLogin(cdp))
        return true;
    const TPrivilegeTarget& target = objectFlag ? routineTarget : tableTarget;
    QStringList granted;
    QString objectName;
    if (ReadGrants(cdp, target, object, subject, granted, objectName))
        return true;
    if (get) {
        privils = QByteArray(privilsSize, '\0');
        for (size_t i = 0; i < target.Count; ++i)
            if (granted.contains(QLatin1String(target.Bits[i].Privilege)))
                privils[target.Bits[i].Byte] = char(privils[target.Bits[i].Byte] | target.Bits[i].Bit);
        return false;
    }
    QString subjectName;
    if (SubjectName(cdp, subject, subjectName))
        return true;
    const QByteArray grantee = QuoteIdent(cdp, subjectName);
    // A short buffer is padded with zeros, and a zero bit means "revoke": an empty buffer takes
    // away the subject's direct grants listed for this kind of object. The caller's buffer itself
    // grows.
    privils.resize(qMax(privils.size(), qsizetype(privilsSize)), '\0');
    for (size_t i = 0; i < target.Count; ++i) {
        const TPrivilegeBit& bit = target.Bits[i];
        // Rights that already match are skipped, so an unchanged buffer sends no GRANT or REVOKE.
        if (Wanted(privils, bit) == granted.contains(QLatin1String(bit.Privilege)))
            continue;
        // The object's name comes quoted from the server (regclass output).
        const QByteArray sql = (Wanted(privils, bit) ? QByteArray("GRANT ") : QByteArray("REVOKE ")) + bit.Privilege
            + " ON " + target.Kind + ' ' + objectName.toUtf8() + (Wanted(privils, bit) ? " TO " : " FROM ") + grantee;
        if (!Exec(cdp, sql))
            return true;
    }
    // Without the grant option the server only warns and changes nothing.
    if (ReadGrants(cdp, target, object, subject, granted, objectName))
        return true;
    // A bit that still differs after the statements ran means that the caller could not change
    // that right.
    for (size_t i = 0; i < target.Count; ++i)
        if (Wanted(privils, target.Bits[i]) != granted.contains(QLatin1String(target.Bits[i].Privilege)))
            return Fail(cdp, KSE_NO_RIGHT);
    return Ok(cdp);
}

bool cd_Am_I_db_admin(cdp_t cdp)
{
    return AmI(cdp, "db_admin");
}

bool cd_Am_I_config_admin(cdp_t cdp)
{
    return AmI(cdp, "config_admin");
}

bool cd_Am_I_security_admin(cdp_t cdp)
{
    return AmI(cdp, "security_admin");
}

bool cd_Export_user(cdp_t cdp, tobjnum user, QByteArray& data)
{
    if (RequireLogin(cdp))
        return true;
    // The join limits the export to roles with a row in the users table; for another role, such as
    // a group without one, the call fails as not found.
    TPgResult result = ExecRow(cdp,
        "SELECT r.rolname, u.first_name, u.initials, u.surname, u.identification, encode(u.uuid, 'hex') "
        "FROM pg_roles r JOIN _lumra_sys.users u ON u.role_name = r.rolname WHERE r.oid = $1",
        {user}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    QJsonObject object;
    // The order must follow the SELECT list, as column i is stored under key i. cd_Import_user
    // looks up the same names.
    const char* keys[] = {"LogName", "FirstName", "Initials", "Surname", "Identification", "Uuid"};
    for (int i = 0; i < 6; ++i)
        object.insert(QLatin1String(keys[i]), Text(result.get(), 0, i));
    data = QJsonDocument(object).toJson();
    return false;
}

bool cd_Import_user(cdp_t cdp, const QByteArray& data)
{
    if (RequireLogin(cdp))
        return true;
    // Unreadable JSON gives an empty object, so it ends in the format error below through its
    // empty LogName.
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    const QByteArray uuidBytes = QByteArray::fromHex(object.value(QLatin1String("Uuid")).toString().toLatin1());
    // The identifier is 24 hex digits for 12 bytes. The size must be checked before the copy,
    // which would otherwise overrun or only partly fill the fixed array.
    if (object.value(QLatin1String("LogName")).toString().isEmpty() || uuidBytes.size() != 12)
        return Fail(cdp, KSE_FILE_FORMAT);
    WBUUID uuid;
    std::copy(uuidBytes.begin(), uuidBytes.end(), uuid.begin());
    tobjnum objnum = NOOBJECT;
    // The exported text holds no password, so the user is created without one. The new object
    // number is not passed on to the caller.
    return cd_Create_user(cdp, object.value(QLatin1String("LogName")).toString(),
        object.value(QLatin1String("FirstName")).toString(), object.value(QLatin1String("Initials")).toString(),
        object.value(QLatin1String("Surname")).toString(), object.value(QLatin1String("Identification")).toString(),
        &uuid, QString(), objnum);
}

// Checks the login and both names itself, so it does not rely on being reached through
// cd_GetSet_group_role.
bool Set_membership(cdp_t cdp, const QString& subject, tcateg subjectCategory, const QString& groupOrRole,
    tcateg groupCategory, bool member)
{
    QString subjectName, groupName;
    if (RequireLogin(cdp) || CheckedName(cdp, subject, subjectName) || CheckedName(cdp, groupOrRole, groupName))
        return true;
    return !Exec(cdp, "SELECT _lumra_sys.set_membership($1, $2, $3, $4, $5)",
        {subjectName, subjectCategory, groupName, groupCategory, member});
}

bool Get_membership(cdp_t cdp, const QString& subject, tcateg subjectCategory, const QString& groupOrRole,
    tcateg groupCategory, bool& member)
{
    QString subjectName, groupName;
    if (RequireLogin(cdp) || CheckedName(cdp, subject, subjectName) || CheckedName(cdp, groupOrRole, groupName))
        return true;
    TPgResult result = Exec(cdp, "SELECT _lumra_sys.get_membership($1, $2, $3, $4)",
        {subjectName, subjectCategory, groupName, groupCategory});
    if (!result)
        return true;
    // The server writes a true boolean as "t". On the failure paths above, member keeps the
    // caller's value.
    member = Text(result.get(), 0, 0) == QLatin1String("t");
    return false;
}
