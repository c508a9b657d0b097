#pragma once

#include "platform/data/TDataSource.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKTreeNode.h"

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class TKDatObjekt;
class TKDatovaTrida;
class TKUdalostiObjektu;
class TKUserLumra;
struct TKRadekMultiSlozky;

// What a node of the multi-folder tree stands for.
enum class TKTypUzluMulti : quint8 {
    Root = 0,
    Vse = 1,
    InBox = 2,
    Trida = 3,      // a second-level class
    Sdilena = 4,    // a shared group folder of a class's first level
    Osobni = 5,     // the user's personal root folder
    Slozka = 6,     // an ordinary folder
    Kos = 7,
    Kalendar = 8,
    Ukoly = 9,
    Denik = 10,
    Koncepty = 50,
    KOdeslani = 51,
    Odeslane = 52,
    Spam = 53,
};

// A node of the multi-folder tree: a tree node with its type.
class TKUzelMultiSlozky : public TKTreeNode {
public:
    using TKTreeNode::TKTreeNode;

    TKTypUzluMulti Typ() const { return FTyp; }
    void SetTyp(TKTypUzluMulti value) { FTyp = value; }
    // A shared, personal or ordinary folder.
    bool DrziSlozky() const;

private:
    TKTypUzluMulti FTyp = TKTypUzluMulti::Slozka;
};

// The older folder tree of the module windows: the folders of one or more
// folder classes (the second-level classes), each class with the user's
// personal root folder and the shared folders of the user's groups, around
// a few fixed nodes (dashboard, all, InBox, calendar, tasks, journal, bin,
// mail boxes). It renames, creates, reorders and moves folders, takes
// objects dragged from lists through its owner's copy and move dialog and
// follows the server's object events. With one class (and the class level
// not asked for) the class's folders hang straight under the root.
class TKDBTreeMultiSlozky : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKDBTreeMultiSlozky(QWidget* parent = nullptr);
    ~TKDBTreeMultiSlozky() override;

    bool Active() const { return FActive; }
    void SetActive(bool value);
    TKSQLConnection* DataBase() const { return FSession; }
    void SetDataBase(TKSQLConnection* session);
    // The object under which the first folder level is read.
    QString KorenId() const { return FKorenId; }
    void SetKorenId(const QString& value);
    QStringList TridyDruheUrovne() const { return FTridyDruheUrovne; }
    // Copies the list; while the tree is active only the developer warning.
    void SetTridyDruheUrovne(const QStringList& value);
    // The classes of the list as the last activation found them.
    const std::vector<TKDatovaTrida*>& DatoveTridyDruheUrovne() const { return FTridy; }
    TKTreeSlozkyOptions Options() const { return FOptions; }
    void SetOptions(TKTreeSlozkyOptions value) { FOptions = value; }
    int TypStdVazby() const { return FTypStdVazby; }
    void SetTypStdVazby(int value) { FTypStdVazby = value; }
    // A list whose class query follows the selected folder.
    TDataSource* DataSourceObjekt() const { return FDataSourceObjekt; }
    void SetDataSourceObjekt(TDataSource* value) { FDataSourceObjekt = value; }
    // The dashboard root, or none.
    TKUzelMultiSlozky* RootUzel() const { return FRoot; }
    TKDragObject& DragObject() const { return *FDrag; }
    // Every class its own node: the class level asked for, or several classes.
    bool JeViceTrid() const;

    std::function<void(QObject* sender, TKTreeNode* node, QString& s)> OnEdit;
    // The copy/move dialog over the first dragged object and the target
    // folder, which carries the chosen action out; true when confirmed.
    std::function<bool(TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby)> OnKopirujPresun;
    // Every drag over the tree, with the tree's answer, which it may change.
    std::function<void(TKDBTreeMultiSlozky* sender, const TKDragObject* tazeni, TKTreeNode* cil, bool& prijmout)>
        OnDragOver;
    // After every drop.
    std::function<void(TKDBTreeMultiSlozky* sender, TKDragObject& tazeni, TKTreeNode* cil)> OnDragDrop;

    // The tree's current object, reloaded for the selected node when its ID
    // differs; empty without a node or an ID. Owned by the tree.
    TKDatObjekt* DejAktObjekt();
    void CreateSlozka();
    void JdiNaUzel(const QString& id);
    // 1 the selected node's level by its order, 2 by name, anything else
    // every level of every class's folders.
    void RefreshPoradi(int rezim);
    // The rename of a node in place: false when the name is not taken (the
    // label goes back).
    bool MyEdited(TKUzelMultiSlozky* uzel, const QString& nazev);
    // Whether the drag may drop on the node.
    bool PrijmeTazeni(const TKDragObject& tazeni, const TKUzelMultiSlozky* cil) const;
    // The drop of the drag on the node.
    void Upust(TKDragObject& tazeni, TKUzelMultiSlozky* cil);
    // Loads a folder node's children (none: the first level under KorenId);
    // a failure is silent and keeps what came so far.
    void NaplnUzel(TKUzelMultiSlozky* uzel, bool rekurzivne, bool sdilene, const QString& kodTridy);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    // The owner's OnDragOver has the last word.
    bool PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const override;
    void UpustNaBod(TKDragObject& tazeni, const QPoint& bod) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TKUserLumra* Uzivatel() const;
    void Informuj(const QString& text) const;
    void Postav();
    void NactiTridy();
    void GenerujPrvniUroven();
    void PridejTridu(TKUzelMultiSlozky* root, TKDatovaTrida& trida);
    TKUzelMultiSlozky* Pridej(TKUzelMultiSlozky* rodic, const QString& popisek, TKTypUzluMulti typ, int obrazek,
                              const QString& id = QString(), qint16 role = 0);
    void PridejRadek(TKUzelMultiSlozky* rodic, const TKRadekMultiSlozky& radek, bool sdilene, bool rekurzivne);
    QString TabulkaTridy(const QString& kodTridy) const;
    QString KodTridyVetve(const TKWTreeNode* uzel) const;
    void PoRozbaleni(QTreeWidgetItem* item);
    void PoZmene(QTreeWidgetItem* item);
    void Presun(TKUzelMultiSlozky* zdroj, TKUzelMultiSlozky* cil);
    void UdalostObjektu(bool smazani, const QString& id, const QString& kodTridy);
    TKUzelMultiSlozky* UzelSId(const QString& id) const;

    TKSQLConnection* FSession = nullptr;
    bool FActive = true;
    QString FKorenId;
    QStringList FTridyDruheUrovne;
    std::vector<TKDatovaTrida*> FTridy;
    TKTreeSlozkyOptions FOptions = TKTreeSlozkyOptions(tsoDelatUzelVse) | tsoDelatUzelInBox | tsoDelatUzelKalen |
                                   tsoDelatUzelOdpad | tsoVetevDelatVzdy;
    int FTypStdVazby = 0;
    QPointer<TDataSource> FDataSourceObjekt;
    TKUzelMultiSlozky* FRoot = nullptr;
    std::unique_ptr<TKDragObject> FDrag;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKUdalostiObjektu> FUdalosti;
};
