#pragma once

#include "visual/trees/TKWTreeView.h"

#include <QFlags>
#include <QList>
#include <QStringList>
#include <QString>
#include <QTimer>
#include <bitset>
#include <functional>
#include <utility>

// The kind of a node of the folder trees (0 to 47; see SetDruh).
using TKFolderType = quint8;
inline constexpr int PocetDruhuUzlu = 48;
// A set of node kinds, six bytes wide.
using TKFolderTypes = std::bitset<PocetDruhuUzlu>;

enum TKTreeFolderFlag {
    tffSubNodeCreated = 0x01,
    tffEnabled = 0x02,
    tffShortCut = 0x04,
    tffVisibleInNavibar = 0x08,
    tffShowPanel = 0x10,
    tffSearchFolder = 0x20,
};
Q_DECLARE_FLAGS(TKTreeFolderFlags, TKTreeFolderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKTreeFolderFlags)

// Whether tree ids are numbers or strings.
enum class TKTreeNumStr { Ciselny, Retezcovy };

// Options of the folder trees.
enum TKTreeSlozkyOption {
    tsoDelatUzelVse = 1 << 0,
    tsoDelatRoot = 1 << 1,
    tsoDelatUzelInBox = 1 << 2,
    tsoDelatUzelKalen = 1 << 3,
    tsoDelatUzelUkoly = 1 << 4,
    tsoDelatUzelDenik = 1 << 5,
    tsoDelatUzelOdpad = 1 << 6,
    tsoVetevDelatVzdy = 1 << 7,
    tsoClovicek = 1 << 8,
    tsoPovolPrijimat = 1 << 9,
    tsoPovolVysilat = 1 << 10,
    tsoPovolPresun = 1 << 11,
    tsoVetveTucne = 1 << 12,
    tsoDelatUzlyVseXXX = 1 << 13,
    tsoInBoxPosledni = 1 << 14,
    tsoDelatUzlyKomUziv = 1 << 15,
};
Q_DECLARE_FLAGS(TKTreeSlozkyOptions, TKTreeSlozkyOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKTreeSlozkyOptions)

class TDataSource;
class TKDatObjekt;
class TKDatovaTrida;
class TKSQLConnection;
class TKTreeNode;
// How a dropped node is inserted; the trees define the values.
enum class TKNodeInsRezim : quint8;
using TKWTVDeletingEvent = std::function<void(QObject* sender, TKTreeNode* node, bool& canDelete)>;
using TKWTVInsertingEvent =
    std::function<void(QObject* sender, TKTreeNode* node, bool& potomek, TKNodeInsRezim& nodeInsRezim)>;

// A tree node that knows the object and the class of objects it stands for.
// Ids and classes come from the session it is given (none: they stay empty),
// so that programs without the main client's session can build trees.
class TKTreeNode : public TKWTreeNode {
public:
    explicit TKTreeNode(TKSQLConnection* session = nullptr) : FSession(session) {}

    TKSQLConnection* Session() const { return FSession; }

    QString IdObjektu() const { return FIdObjektu; }
    void SetIdObjektu(QString value) { FIdObjektu = std::move(value); }
    bool PotomciNacteni() const { return FPotomciNacteni; }
    void SetPotomciNacteni(bool value) { FPotomciNacteni = value; }
    bool JeSlozka() const { return FJeSlozka; }
    void SetJeSlozka(bool value) { FJeSlozka = value; }
    quint16 TypUzlu() const { return FTypUzlu; }
    // -1 or 0 when the node holds nothing by relation.
    qint16 RoleVazby() const { return FRoleVazby; }
    void SetRoleVazby(qint16 value) { FRoleVazby = value; }
    qint64 IdVlastnika() const { return FIdVlastnika; }
    void SetIdVlastnika(qint64 value) { FIdVlastnika = value; }
    // 0 not set, 1 the user's private folder, 2 the user's shared folder,
    // 3 another user's folder.
    quint8 Vlastnictvi() const { return FVlastnictvi; }
    bool Matrice() const { return FMatrice; }
    void SetMatrice(bool value) { FMatrice = value; }
    QString KodTridy() const { return FKodTridy; }
    TKFolderType Druh() const { return FDruh; }

    // The type number becomes the image and the selected image too.
    void SetImage(int typUzlu);
    virtual void SetDruh(TKFolderType value);
    // Kind 1 with a class is captioned "Veškeré " and the plural name of the
    // class's content; an unknown class raises.
    virtual void SetKodTridy(const QString& value);
    virtual void SetVlastnictvi(quint8 value);
    // The code by which the application shell finds the node's folder view.
    virtual QString DejKodFolderView() const;

    // The logged-in user's private root folder of a folder class.
    QString DejIdKorene(const QString& kodTridy) const;
    // The class of the code in the session's registry; an unknown code
    // raises. Null without a session.
    TKDatovaTrida* Trida(const QString& kodTridy) const;

protected:
    void SetKodTridyPole(const QString& value) { FKodTridy = value; }
    void SetVlastnictviPole(quint8 value) { FVlastnictvi = value; }

private:
    TKSQLConnection* FSession = nullptr;
    QString FIdObjektu;
    bool FPotomciNacteni = false;
    bool FJeSlozka = false;
    quint16 FTypUzlu = 0;
    qint16 FRoleVazby = 0;
    qint64 FIdVlastnika = 0;
    quint8 FVlastnictvi = 0;
    bool FMatrice = false;
    QString FKodTridy;
    TKFolderType FDruh = 0;
};

// A node of the folder trees: configures its caption, icon, class, object,
// relation role and navigation flags from its kind.
class TKTreeFolderNode : public TKTreeNode {
public:
    // Enabled, owned by the session's logged-in user.
    explicit TKTreeFolderNode(TKSQLConnection* session = nullptr);

    TKTreeFolderFlags Flags() const { return FFlags; }
    void SetFlags(TKTreeFolderFlags value);
    quint8 RazeniUzlu() const { return FRazeniUzlu; }
    void SetRazeniUzlu(quint8 value) { FRazeniUzlu = value; }
    bool Zarazeni() const { return FZarazeni; }
    void SetZarazeni(bool value) { FZarazeni = value; }

    void SetDruh(TKFolderType value) override;
    void SetKodTridy(const QString& value) override;
    void SetVlastnictvi(quint8 value) override;
    QString DejKodFolderView() const override;

    // Recomputes the icon of a folder from its class, ownership and the
    // search-folder flag.
    void ObnovObrazek();
    // Whether the kind stands for a folder object.
    bool JeUzelSlozky() const;

private:
    int DejObrazekSlozky() const;

    TKTreeFolderFlags FFlags = tffEnabled;
    quint8 FRazeniUzlu = 0;
    bool FZarazeni = false;
};

// The folder node of a tree item, null for another item.
TKTreeFolderNode* UzelSlozky(QTreeWidgetItem* item);

// The deepest folder path the trees walk: renumbering goes no deeper, and a
// loop in the parents ends there.
constexpr int MezUrovni = 30;

// The drag-and-drop timer of the trees: 500 ms, started while dragging.
class TTimerDaD : public QTimer {
    Q_OBJECT
public:
    explicit TTimerDaD(QObject* parent = nullptr);

    int X = 0;
    int Y = 0;
    TKTreeNode* Uzel = nullptr;
    // 0 none, 1 expand or collapse Uzel, 2 not yet working, 3 scroll one
    // line up, 4 one line down.
    quint8 Akce = 0;
};

// An id along a node path or of an expanded node, kept across a refresh.
struct TKListTreeNodeId {
    QString Id;
};

// Whether nodes of the kind stand for folder objects.
bool JeDruhSlozky(TKFolderType druh);
// The class code of the objects that the node lists.
QString DejKodTridyUzlu(const TKTreeNode* node);
// The node's key in a stored node path.
QString DejKlicUzlu(const TKTreeNode* node);
// The stored path of a node: "kind:key" entries from the root down,
// joined by "/".
QString DejCestuUzlu(const TKTreeNode* node);
// The node kinds into which objects of the class may be connected.
TKFolderTypes DejDruhyUzluProTridu(const QString& kodTridy);
// The relation role of a folder class's content, empty for other classes.
QString DejRoliSlozky(const QString& kodTridy);
bool JeIdVSeznamu(const QList<TKListTreeNodeId>& seznam, const QString& id);
// Whether the candidate is the node itself or one of its ancestors.
bool JePredkem(const TKWTreeNode* kandidat, const TKWTreeNode* uzel);
// Selects the first child of the node standing for the object; nothing
// when none does.
void VyberPotomkaPodleId(TKTreeNode* uzel, const QString& id);
// The object of the node in objekt, a tree's current object: loaded again
// only when the node's ID differs, emptied without a node or an ID.
TKDatObjekt* ObjektUzlu(TKDatObjekt& objekt, const TKTreeNode* uzel);
// Walks a chain of object ids from the top down: the first is looked up
// among all nodes of the tree in tree order, each further one among the
// children of the node found before, which is expanded on the way (loading
// its children). The walk stops at the first miss; the last node found, or
// none.
TKTreeNode* RozbalCestuId(const TKWTreeView& strom, const QStringList& idyShora);
// Points the class query behind the data source at the node's object when
// the node's class code contains the query's, else at no object; anything
// but a class query is left alone. Without a node: no object.
void NastavObjektDat(TDataSource* zdroj, const TKTreeNode* uzel);
