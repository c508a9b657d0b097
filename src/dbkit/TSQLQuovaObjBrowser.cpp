/*
 * Lists the objects of an application, by category and optionally by folder, through one of two
 * kinds of connection. ListObjects returns names whose objects TQVObjStrings creates when first
 * asked for, while ListObjectsEx returns finished objects in folder and name order. Both get their
 * data from Entries, except for the fixed lists of system names and the server list. The
 * application's identifier and its folder list are fetched when first needed and kept;
 * SetConnection and a changed application name discard them, as they would describe the wrong
 * application.
 */
#include "dbkit/TSQLQuovaObjBrowser.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TDBXQuovaConnection.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaServers.h"
#include "kernel/KernelApplIds.h"

#include <algorithm>

namespace {

const QString SystemFolder = QStringLiteral("System");
// The server's mark for an object outside any folder; ObjectOf turns it into an empty folder name.
const QString NoFolder = QStringLiteral(".");

// Users, groups and category 26 belong to no application's folders.
bool InSystemFolder(int category)
{
    return category == CATEG_USER || category == CATEG_GROUP || category == 26;
}

// Differs from InSystemFolder: applications are listed without an application identifier too, yet
// are not put in the system folder.
bool UsesNoApplication(int category)
{
    return category == CATEG_USER || category == CATEG_APPL || category == CATEG_GROUP;
}

// Folder, then name, byte-wise; no folder sorts last.
bool Before(const TSQLQuovaObject& a, const TSQLQuovaObject& b)
{
    // When just one of the two has a folder, that one comes first, so a is before b exactly when b
    // has none.
    if (a.Folder.isEmpty() != b.Folder.isEmpty())
        return b.Folder.isEmpty();
    // UTF-8 bytes give an order that does not depend on the locale, and capitals sort before small
    // letters.
    const int folders = a.Folder.toUtf8().compare(b.Folder.toUtf8());
    if (folders != 0)
        return folders < 0;
    return a.Name.toUtf8() < b.Name.toUtf8();
}

std::unique_ptr<TSQLQuovaObject> SystemTable(const QString& name, int number)
{
    auto object = std::make_unique<TSQLQuovaObject>();
    object->Category = CATEG_TABLE;
    object->Name = name;
    object->ObjNum = number;
    object->Folder = SystemFolder;
    return object;
}

} // namespace

// Keeps the list sorted at all times. The upper bound puts an object after those equal to it, so
// equals stay in the order of their arrival.
void TSQLQuovaObjects::Insert(std::unique_ptr<TSQLQuovaObject> object)
{
    const auto at = std::upper_bound(FItems.begin(), FItems.end(), object,
                                     [](const auto& a, const auto& b) { return Before(*a, *b); });
    FItems.insert(at, std::move(object));
}

TQVObjStrings::TQVObjStrings(int category, std::vector<TObjectListEntry> entries)
    : TStringList(true), FCategory(category), FEntries(std::move(entries))
{
}

// Creates an item's object on first access and stores it in the list, so later calls return the
// same one. System views and servers have no describing object and give null.
TObject* TQVObjStrings::GetObject(int index) const
{
    if (FCategory == TSQLQuovaObjBrowser::CategorySystemViews || FCategory == TSQLQuovaObjBrowser::CategoryServers)
        return nullptr;
    if (TObject* existing = TStringList::GetObject(index))
        return existing;
    const QString name = Get(index);
    std::unique_ptr<TSQLQuovaObject> object;
    // ListObjects builds the system table list without entries, in the order of SystemTables and
    // unsorted, so the position is the table number: Usertab at index 2 gets number 2. Sorting
    // that list would break this.
    if (FEntries.empty() && FCategory == CATEG_TABLE && TSQLQuovaObjBrowser::SystemTables().contains(name)) {
        object = SystemTable(name, index);
    } else {
        // Found by name and not by index, because the sorted list need not follow the order of the
        // entries.
        const auto entry = std::find_if(FEntries.begin(), FEntries.end(),
                                        [&](const TObjectListEntry& e) { return SameObjectName(e.Name, name); });
        // An item the caller added has nothing to describe it.
        if (entry == FEntries.end())
            return nullptr;
        object = TSQLQuovaObjBrowser::ObjectOf(FCategory, *entry);
    }
    TObject* result = object.release();
    // Filling the item changes the list inside a const method, hence the cast; release passes the
    // object on to the list.
    const_cast<TQVObjStrings*>(this)->PutObject(index, result);
    return result;
}

TSQLQuovaObjBrowser::TSQLQuovaObjBrowser(TComponent* owner)
    : TComponent(owner)
{
}

TSQLQuovaObjBrowser::~TSQLQuovaObjBrowser() = default;

// The order is part of the meaning: a name's position is used as its table number, here and in
// ListObjectsEx.
const QStringList& TSQLQuovaObjBrowser::SystemTables()
{
    static const QStringList names{
        QStringLiteral("Tabtab"), QStringLiteral("Objtab"), QStringLiteral("Usertab"), QStringLiteral("Srvtab"),
        QStringLiteral("Repltab"), QStringLiteral("Keytab"), QStringLiteral("__reltab"), QStringLiteral("__proptab"),
    };
    return names;
}

const QStringList& TSQLQuovaObjBrowser::SystemViews()
{
    static const QStringList names{
        QStringLiteral("_IV_CHECK_CONSTRAINS"), QStringLiteral("_IV_FOREIGN_KEYS"),
        QStringLiteral("_IV_INDICIES"), QStringLiteral("_IV_IP_ADDRESSES"),
        QStringLiteral("_IV_LOCKS"), QStringLiteral("_IV_LOGGED_USERS"),
        QStringLiteral("_IV_MAIL_PROFS"), QStringLiteral("_IV_PENDING_LOG_REQS"),
        QStringLiteral("_IV_PRIVILEGES"), QStringLiteral("_IV_PROCEDURE_PARAMETERS"),
        QStringLiteral("_IV_PROFILE"), QStringLiteral("_IV_RECENT_LOG"),
        QStringLiteral("_IV_SUBJECT_MEMBERSHIP"), QStringLiteral("_IV_TABLE_COLUMNS"),
        QStringLiteral("_IV_VIEWED_TABLE_COLUMNS"),
    };
    return names;
}

TComponent* TSQLQuovaObjBrowser::Connection() const
{
    if (FConnection)
        return FConnection;
    return FDbxConnection;
}

// Accepts either kind of connection. At most one of the two pointers is set afterwards, and a
// component of another class, or null, leaves both empty.
void TSQLQuovaObjBrowser::SetConnection(TComponent* value)
{
    // The old connection is released before the pointers change, since Connection() reads them.
    // The new one is asked to report its destruction, which Notification handles.
    if (TComponent* old = Connection())
        old->RemoveFreeNotification(this);
    FConnection = dynamic_cast<TSQLQuovaConnection*>(value);
    FDbxConnection = dynamic_cast<TDBXQuovaConnection*>(value);
    if (TComponent* current = Connection())
        current->FreeNotification(this);
    FHasApplicationId = false;
    FHasFolders = false;
    FFolders.clear();
}

void TSQLQuovaObjBrowser::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The connection is being destroyed, so both pointers are dropped; later list calls then raise
    // the error for a missing connection.
    if (operation == TOperation::opRemove && component == Connection()) {
        FConnection = nullptr;
        FDbxConnection = nullptr;
    }
}

QString TSQLQuovaObjBrowser::ConnectionApplication() const
{
    if (FConnection)
        return FConnection->Application();
    return FDbxConnection ? FDbxConnection->Application() : QString();
}

QString TSQLQuovaObjBrowser::Application() const
{
    return FApplication.isEmpty() ? ConnectionApplication() : FApplication;
}

void TSQLQuovaObjBrowser::SetApplication(const QString& value)
{
    const bool changed = !SameObjectName(value, FApplication);
    // The new spelling is stored even if it counts as the same name; the cached data is then still
    // right and is kept.
    FApplication = value;
    // Also while disconnected: an identifier of the old application would
    // list the wrong objects once connected.
    if (changed) {
        FHasApplicationId = false;
        FHasFolders = false;
        FFolders.clear();
    }
}

// True also when no name is set, since Application() then falls back to the connection's own.
bool TSQLQuovaObjBrowser::IsCurrentApplication() const
{
    return FApplication.isEmpty() || SameObjectName(FApplication, ConnectionApplication());
}

// Separates two failures: no connection assigned, and one assigned but not logged in. Callers may
// use the result without a null test.
cdp_t TSQLQuovaObjBrowser::ConnectedHandle()
{
    if (!Connection())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    // The login is tested before the handle is asked for; the other kind of connection tells it by
    // a null native handle.
    cdp_t cdp = FConnection ? (TSQLQuovaConnection::IsLoggedIn(FConnection) ? FConnection->Handle() : nullptr)
                            : FDbxConnection->NativeHandle();
    if (!cdp)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, Connection()));
    return cdp;
}

// Raises if a kernel call failed, through the connection in use. Callers run it straight after the
// call, as cd_Sz_error reads the handle's last error.
void TSQLQuovaObjBrowser::Check(cdp_t cdp, bool failed, const QString& routine)
{
    if (!failed)
        return;
    if (FConnection)
        FConnection->RaiseCallError(this, routine);
    RaiseSQLQuova(TSQLQuovaError::CreateCallErr(this, routine, cd_Sz_error(cdp), FDbxConnection));
}

const WBUUID& TSQLQuovaObjBrowser::ApplicationId(cdp_t cdp, int category)
{
    static const WBUUID none{};
    // Categories outside applications and the connection's own application need no identifier, so
    // the server is asked only for a different application.
    if (UsesNoApplication(category) || IsCurrentApplication())
        return none;
    if (!FHasApplicationId) {
        Check(cdp, cd_Application_uuid_of(cdp, FApplication, FApplicationId), QStringLiteral("Find_object"));
        // Set after the check, so a failed lookup is not remembered and the next call tries again.
        FHasApplicationId = true;
    }
    return FApplicationId;
}

// The fixed system tables replace the server's list when there is no application at all or when
// the system folder is asked for.
bool TSQLQuovaObjBrowser::ListsSystemTables(int category, const QString& folder) const
{
    return category == CATEG_TABLE && (Application().isEmpty() || SameObjectName(folder, SystemFolder));
}

// Tells whether an object's folder is the given one or lies below it at any depth. If B lies in A,
// an object in B is inside A: the first step compares B, the second its parent A.
bool TSQLQuovaObjBrowser::InsideFolder(cdp_t cdp, const QString& objectFolder, const QString& folder)
{
    if (!FHasFolders) {
        Check(cdp, cd_List_objects(cdp, CATEG_FOLDER + 128, ApplicationId(cdp, CATEG_FOLDER), FFolders),
              QStringLiteral("List_objects"));
        FHasFolders = true;
    }
    // Each step goes to the parent folder; a cycle cannot last longer than
    // the list is long.
    QString current = objectFolder;
    for (std::size_t steps = 0; steps <= FFolders.size(); ++steps) {
        if (SameObjectName(current, folder))
            return true;
        // The walk ends without a match at a folder that is not in the list or that has no parent.
        const auto entry = std::find_if(FFolders.begin(), FFolders.end(),
                                        [&](const TObjectListEntry& e) { return SameObjectName(e.Name, current); });
        if (entry == FFolders.end() || entry->Folder.isEmpty() || entry->Folder == NoFolder)
            return false;
        current = entry->Folder;
    }
    return false;
}

std::vector<TObjectListEntry> TSQLQuovaObjBrowser::Entries(cdp_t cdp, int category, const QString& folder)
{
    std::vector<TObjectListEntry> entries;
    Check(cdp, cd_List_objects(cdp, category + 128, ApplicationId(cdp, category), entries), QStringLiteral("List_objects"));
    // The folder is replaced before the filter below runs, so users and groups are found when the
    // system folder is asked for.
    if (InSystemFolder(category))
        for (TObjectListEntry& entry : entries)
            entry.Folder = SystemFolder;
    // An empty folder means no filter. Applications are exempt, as they are not kept in the
    // folders of one.
    if (!folder.isEmpty() && category != CATEG_APPL)
        std::erase_if(entries, [&](const TObjectListEntry& e) { return !InsideFolder(cdp, e.Folder, folder); });
    return entries;
}

std::unique_ptr<TStringList> TSQLQuovaObjBrowser::ListObjects(int category, const QString& folder)
{
    // Answered before ConnectedHandle, so servers can be listed without a connection.
    if (category == CategoryServers)
        return std::make_unique<TSQLQuovaServers>();
    cdp_t cdp = ConnectedHandle();
    if (ListsSystemTables(category, folder) || category == CategorySystemViews) {
        auto list = std::make_unique<TQVObjStrings>(category, std::vector<TObjectListEntry>{});
        for (const QString& name : category == CategorySystemViews ? SystemViews() : SystemTables())
            list->Add(name);
        return list;
    }
    std::vector<TObjectListEntry> entries = Entries(cdp, category, folder);
    // The list gets its own copy of the entries to describe its items later; the loop below still
    // reads the local one.
    auto list = std::make_unique<TQVObjStrings>(category, entries);
    list->SetSorted(true);
    // Roles whose name begins with a digit are left out of the names, though ListObjectsEx does
    // return them. The test for an empty name protects the access to its first character.
    for (const TObjectListEntry& entry : entries)
        if (category != CATEG_ROLE || entry.Name.isEmpty() || !entry.Name[0].isDigit())
            list->Add(entry.Name);
    return list;
}

std::unique_ptr<TSQLQuovaObjects> TSQLQuovaObjBrowser::ListObjectsEx(int category, const QString& folder)
{
    auto objects = std::make_unique<TSQLQuovaObjects>();
    cdp_t cdp = ConnectedHandle();
    if (ListsSystemTables(category, folder)) {
        // The position goes in as the table number, while Insert puts the objects in name order,
        // so their order in the result differs from their numbers.
        for (int i = 0; i < SystemTables().size(); ++i)
            objects->Insert(SystemTable(SystemTables()[i], i));
        return objects;
    }
    for (const TObjectListEntry& entry : Entries(cdp, category, folder))
        objects->Insert(ObjectOf(category, entry));
    return objects;
}

// Builds the description for both kinds of list, so an item of ListObjects and one of
// ListObjectsEx agree for the same entry.
std::unique_ptr<TSQLQuovaObject> TSQLQuovaObjBrowser::ObjectOf(int category, const TObjectListEntry& entry)
{
    auto object = std::make_unique<TSQLQuovaObject>();
    object->Category = quint8(category);
    object->Name = entry.Name;
    object->ObjNum = entry.Objnum;
    object->Flags = entry.Flags;
    if (InSystemFolder(category)) {
        object->Folder = SystemFolder;
    } else {
        object->Folder = entry.Folder == NoFolder ? QString() : entry.Folder;
        // A zero time means that none is known, and Modified then stays unset instead of showing
        // 1970.
        if (entry.Modified)
            object->Modified = QDateTime::fromSecsSinceEpoch(entry.Modified);
    }
    return object;
}
