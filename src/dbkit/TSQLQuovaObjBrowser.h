#pragma once

#include "kernel/KernelObjects.h"
#include "kernel/KernelTypes.h"
#include "platform/TComponent.h"
#include "platform/TStringList.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class TDBXQuovaConnection;
class TSQLQuovaConnection;

// One database object as the browser describes it.
class TSQLQuovaObject : public TObject {
public:
    quint8 Category = 0;
    QString Name;
    qint32 ObjNum = 0;
    quint16 Flags = 0;
    QString Folder; // empty for none
    QDateTime Modified;
};

// Objects sorted by folder, then name (byte-wise); those without a folder
// come last, and an object equal to others goes after them. Owns its items.
class TSQLQuovaObjects {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TSQLQuovaObject* GetItem(int index) const { return FItems.at(index).get(); }
    void Insert(std::unique_ptr<TSQLQuovaObject> object);

private:
    std::vector<std::unique_ptr<TSQLQuovaObject>> FItems;
};

// Names of the objects of one category; the object of an item is made on
// first request (none for system views and servers) and owned by the list.
class TQVObjStrings : public TStringList {
public:
    TQVObjStrings(int category, std::vector<TObjectListEntry> entries);

    int Category() const { return FCategory; }

protected:
    TObject* GetObject(int index) const override;

private:
    int FCategory;
    std::vector<TObjectListEntry> FEntries;
};

// Lists the database objects of one category in an application, optionally
// only those inside a folder (or its subfolders), as names or as object
// descriptions; adds the system tables and views that the kernel does not
// list, and lists the registered servers as category 31.
class TSQLQuovaObjBrowser : public TComponent {
    Q_OBJECT
public:
    static constexpr int CategorySystemViews = 30;
    static constexpr int CategoryServers = 31;

    explicit TSQLQuovaObjBrowser(TComponent* owner = nullptr);
    ~TSQLQuovaObjBrowser() override;

    // A TSQLQuovaConnection or a TDBXQuovaConnection; any other component
    // counts as none.
    TComponent* Connection() const;
    void SetConnection(TComponent* value);
    // Empty: the connection's application.
    QString Application() const;
    void SetApplication(const QString& value);

    std::unique_ptr<TStringList> ListObjects(int category, const QString& folder);
    std::unique_ptr<TSQLQuovaObjects> ListObjectsEx(int category, const QString& folder);

    // The entry of the kernel's object list as the browser describes it.
    static std::unique_ptr<TSQLQuovaObject> ObjectOf(int category, const TObjectListEntry& entry);
    static const QStringList& SystemTables();
    static const QStringList& SystemViews();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    cdp_t ConnectedHandle();
    QString ConnectionApplication() const;
    bool IsCurrentApplication() const;
    bool ListsSystemTables(int category, const QString& folder) const;
    // The kernel's objects of the category that lie inside the folder.
    std::vector<TObjectListEntry> Entries(cdp_t cdp, int category, const QString& folder);
    bool InsideFolder(cdp_t cdp, const QString& objectFolder, const QString& folder);
    const WBUUID& ApplicationId(cdp_t cdp, int category);
    void Check(cdp_t cdp, bool failed, const QString& routine);

    TSQLQuovaConnection* FConnection = nullptr;
    TDBXQuovaConnection* FDbxConnection = nullptr;
    QString FApplication;
    WBUUID FApplicationId{};
    bool FHasApplicationId = false;
    bool FHasFolders = false;
    std::vector<TObjectListEntry> FFolders;
};
