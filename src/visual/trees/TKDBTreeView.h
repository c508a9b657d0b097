#pragma once

#include "nonvisual/queries/KSqlStromu.h"
#include "visual/trees/TKTreeNode.h"

#include <QHash>
#include <QList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TDataSet;
class TKSQLConnection;
class TKDatObjekt;
class TKDragObject;

// How VlozUzel puts the node the owner filled in: 0 a new row, 1 an existing
// row linked under the parent, 2 nothing (the node goes away).
enum class TKNodeInsRezim : quint8 { Novy = 0, Prepojit = 1, Nic = 2 };

using TKWTVEditedTreeEvent = std::function<void(QObject* sender, TKTreeNode* node, QString& s)>;
using TKWTVExpandedEvent = std::function<void(QObject* sender, TKTreeNode* node)>;

// A tree over one self-referencing table of the branch (or a pair joined by
// id): each row a node, read a level at a time on expanding; captions,
// inserts, deletions, moves by dragging and up or down among siblings are
// written straight back. The owner sets the table and column names; they are
// checked on the server when set, and a tree whose names do not check out
// reads and writes nothing.
class TKDBTreeView : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKDBTreeView(QWidget* parent = nullptr);
    ~TKDBTreeView() override;

    bool Active() const { return FActive; }
    void SetActive(bool value);
    TKSQLConnection* DataBase() const { return FSession; }
    virtual void SetDataBase(TKSQLConnection* value);
    QString TableName() const { return FDef.TableName; }
    void SetTableName(const QString& value);
    QString TableName2() const { return FDef.TableName2; }
    void SetTableName2(const QString& value);
    const TNastaveni& Nastaveni() const { return FDef.Nastaveni; }
    void SetNastaveni(const TNastaveni& value);
    QString KorenID() const { return FDef.KorenID; }
    void SetKorenID(const QString& value);
    TKTreeNumStr TypStromu() const { return FDef.Retezcovy ? TKTreeNumStr::Retezcovy : TKTreeNumStr::Ciselny; }
    void SetTypStromu(TKTreeNumStr value);
    QString Filtr() const { return FDef.Filtr; }
    void SetFiltr(const QString& value);
    bool BeginSelected() const { return FBeginSelected; }
    void SetBeginSelected(bool value) { FBeginSelected = value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    // The owner's statement of the whole structure under the root (bound
    // as :<Koren), setting :Result to one text of columns of equal length
    // as NactiRadkyStruktury reads it, a value a row: the parent's ids and
    // then the columns of a level (own ids, captions, types, folder flags
    // "t" or "true", orders, the class codes when the tree has them); an
    // empty type or order is none; no text (null) for no rows. The tree
    // orders each level by the order, rows without one last, rows of one
    // order as they came. Set, the tree reads it once at each rebuild and
    // fills its levels from what it read; columns that do not fit, and a
    // write of the tree, leave the levels to be read one at a time.
    QString SqlStruktury() const { return FSqlStruktury; }
    void SetSqlStruktury(const QString& value);

    TKWTVEditedTreeEvent OnEdit;
    TKWTVDeletingEvent OnBeforeDelete;
    TKWTVExpandedEvent OnAfterDelete;
    TKWTVExpandedEvent OnInserted;
    TKWTVInsertingEvent OnInserting;
    // Ctrl+W over a TOBJCT tree: the viewer of the node's object.
    std::function<void(TKDatObjekt& objekt)> OnOtevriObjekt;
    // Every node read from the table.
    TKWTVExpandedEvent OnAfterCreateOneNode;

    // Whether the names are set and checked on the server.
    bool NastaveniPlatne() const;
    // The statements of the tree as it is set.
    TKSqlStromu Sql() const;

    void RefreshStrom();
    // The owner's request to show the content again; answers 1.
    int RefreshObsah();
    void SelectNodeById(const QString& id);
    void ExpandPathToId(const QString& id);
    TKTreeNode* VlozUzel(TKTreeNode* uzel = nullptr);
    // Flags: 1 do not ask, 2 with descendants allowed, 4 do not ask about
    // descendants.
    void SmazUzel(TKTreeNode* uzel, int flags);
    void PosunUzel(TKTreeNode* uzel, int kroky);
    // Under a folder node, or to the top level without a target.
    void Presun(TKTreeNode* uzel, TKTreeNode* cil);
    void PrecislujPoradi();
    // The rename of a node in place: false when the caption went back.
    virtual bool MyEdited(TKTreeNode* uzel, QString nadpis);
    // Whether the node of this tree dragged to the point may drop there,
    // and on which node (none: the top level, near the top left corner).
    bool PrijmeUpusteni(const TKTreeNode* tazeny, const QPoint& bod, TKTreeNode*& cil) const;
    // Whether the drag (of this tree or of another control) may drop at the
    // point, and on which node.
    bool PrijmeTazeni(const TKDragObject& tazeni, const QPoint& bod, TKTreeNode*& cil) const;
    // The drop of an accepted drag on the node (none: the top level).
    void Upust(TKDragObject& tazeni, TKTreeNode* cil);

protected:
    const TKDefiniceStromu& Definice() const { return FDef; }
    // Takes the definition, checks its names and rebuilds.
    void SetDefinice(const TKDefiniceStromu& value);
    // While the tree throws its nodes away and reads them again.
    bool Prestavuje() const { return FPrestavuje; }
    // What a drag of a node of this tree carries and allows: here the node,
    // moving within the tree, nothing for other controls.
    virtual void PripravTazeni(TKDragObject& tazeni);
    // A drag from another control over the node, and its drop: here none.
    virtual bool PrijmeCizi(const TKDragObject& tazeni, const TKTreeNode* cil) const;
    virtual void UpustCizi(TKDragObject& tazeni, TKTreeNode* cil);
    QString IdOtce(const TKTreeNode* uzel) const;
    // The selected node changed (none: nothing selected), also when a
    // rebuild left nothing selected; not while the tree is rebuilt.
    virtual void ZmenaVyberu(TKTreeNode* uzel);
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    bool PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const override;
    void UpustNaBod(TKDragObject& tazeni, const QPoint& bod) override;

private:
    template <typename>
    friend class QTypeInfo;
    // A node as a level's row gives it. The texts of a structure read whole
    // view its text (thousands of rows copy nothing); a node copies them.
    struct TRadekUzlu {
        QString Id;
        QString Nadpis;
        int Typ = 0;
        bool JeSlozka = false;
        QString KodTridy;
        // Read only with the whole structure, which the tree orders.
        std::optional<int> Poradi;
    };
    void OverNazvy();
    void NaplnStrom();
    void NactiStrukturu();
    void NaplnUzel(TKTreeNode* uzel);
    TRadekUzlu RadekUzlu(TDataSet& data) const;
    // The structure read whole: its text, into which the parent ids and the
    // rows' texts point, and its rows in one list, level after level, each
    // ordered: a level is the run of Radky from Zacatky[n] to
    // Zacatky[n + 1], n its parent id's number in Urovne. One list rather
    // than one a parent, so that thousands of rows are placed without
    // growing and freeing a list for each parent.
    struct TStruktura {
        QString Text;
        std::vector<TRadekUzlu> Radky;
        std::vector<qsizetype> Zacatky;
        QHash<QStringView, qsizetype> Urovne;
    };
    // The structure's columns into the levels of each parent, ordered;
    // false when they are not as many as the tree's or of unequal lengths.
    bool RozdelDoUrovni(const std::vector<std::vector<QStringView>>& sloupce);
    // Each level of the structure by its rows' order.
    void SeradUrovne();
    // The row i of the structure's columns.
    TRadekUzlu RadekUzlu(const std::vector<std::vector<QStringView>>& sloupce, size_t i) const;
    // A node of the row, not yet in the tree.
    TKTreeNode* NovyUzel(const TRadekUzlu& radek) const;
    // The rows of the level under the parent id: from what the rebuild read,
    // or read from the server into the given list.
    std::span<const TRadekUzlu> RadkyUrovne(const QString& idOtce, QList<TRadekUzlu>& prectene) const;
    // Every write of the tree's rows goes here.
    void Zapis(const QString& sql, const TKSQLArgs& args = {});
    // Which ids of the level under the parent have children of their own
    // (none when the question fails).
    std::function<bool(const QString&)> Rozbalitelne(const QString& idOtce) const;
    void PridejVDatabazi(TKTreeNode* otec, TKTreeNode* uzel);
    void UpravVDatabazi(TKTreeNode* otec, TKTreeNode* uzel);
    void SmazRadek(TKTreeNode* uzel);
    QStringList CestaKId(const QString& id, int mez) const;
    TKTreeNode* UzelNaBode(const QPoint& bod) const;
    int Typ(int hodnota) const;

    TKSQLConnection* FSession = nullptr;
    TKDefiniceStromu FDef;
    bool FActive = true;
    bool FBeginSelected = false;
    bool FReadOnly = false;
    bool FNazvyOvereny = false;
    // Whether the type column holds report definitions' kinds (see Typ),
    // decided once when the names are set rather than at every node.
    bool FTypyDefinic = false;
    bool FPrestavuje = false;
    QString FSqlStruktury;
    // What the structure's statement read.
    std::optional<TStruktura> FStruktura;
    std::unique_ptr<TKDragObject> FDrag;
};

// A row is its strings and numbers, moved as bytes: the lists of a
// structure's rows grow by reallocation rather than a row at a time.
Q_DECLARE_TYPEINFO(TKDBTreeView::TRadekUzlu, Q_RELOCATABLE_TYPE);
