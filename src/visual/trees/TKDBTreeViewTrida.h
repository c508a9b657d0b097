#pragma once

#include "platform/data/TDataSource.h"
#include "visual/trees/TKDBTreeView.h"
#include "visual/trees/TKDragObject.h"

#include <QPointer>
#include <memory>

class TKUdalostiObjektu;

// The objects of one class as a tree: TOBJCT rows of the class and its
// subclasses (joined with the class's own table when it has one) by their
// parent, from KorenID down. A bound class query follows the selected node,
// new records of that query get their nodes, and the server's object events
// rename and remove nodes.
class TKDBTreeViewTrida : public TKDBTreeView {
    Q_OBJECT
public:
    explicit TKDBTreeViewTrida(QWidget* parent = nullptr);
    ~TKDBTreeViewTrida() override;

    QString KodTridy() const { return Definice().KodTridy; }
    // Takes the class of the session's registry (an unknown code raises) and
    // its tables' column names.
    void SetKodTridy(const QString& value);
    // An extra condition on the objects of each level.
    QString Podminka() const { return Filtr(); }
    void SetPodminka(const QString& value) { SetFiltr(value); }
    // Follows the session's object events too.
    void SetDataBase(TKSQLConnection* value) override;
    TDataSource* DataSourceObjekt() const { return FDataSourceObjekt; }
    void SetDataSourceObjekt(TDataSource* value) { FDataSourceObjekt = value; }
    // Objects dragged from other controls are taken (through the copy and
    // move dialog), the tree's objects may be dragged to other controls,
    // nodes may be moved within the tree. All off at first.
    bool PovolPrijimat = false;
    bool PovolVysilat = false;
    bool PovolPresun = false;
    // The copy and move dialog (the owner's) over the first dragged object
    // and the object of the node it was dropped on, with the actions it may
    // offer; true when it did something.
    std::function<bool(TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby)> OnKopirujPresun;

    // A node for the current record of the bound query: 0 under the selected
    // node, 1 beside it, 2 under the record's own parent (none when that is
    // not in the tree). The record gets its parent (modes 0 and 1) and its
    // order among the siblings. The node, or none.
    TKTreeNode* NovyUzel(int rezim);
    // The object shown under the node; the node of it.
    TKTreeNode* NactiNovyUzel(TKTreeNode* uzel, const TKDatObjekt& objekt);
    // The server's renumbering: 0 of the whole tree, 1 of the selected node's
    // level by the order so far, 2 by name.
    void RefreshPoradi(int rezim);
    // The selected node's object, owned by the tree; empty without one.
    TKDatObjekt* DejAktObjekt();
    // The rename refreshes the bound list too.
    bool MyEdited(TKTreeNode* uzel, QString nadpis) override;

protected:
    // The bound list follows the selected node.
    void ZmenaVyberu(TKTreeNode* uzel) override;
    // A drag carries the selected node's object.
    void PripravTazeni(TKDragObject& tazeni) override;
    bool PrijmeCizi(const TKDragObject& tazeni, const TKTreeNode* cil) const override;
    // The copy and move dialog over the dragged object and the node's.
    void UpustCizi(TKDragObject& tazeni, TKTreeNode* cil) override;

private:
    void UdalostObjektu(bool smazani, const QString& id);
    TKTreeNode* UzelSId(const QString& id) const;

    QPointer<TDataSource> FDataSourceObjekt;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKUdalostiObjektu> FUdalosti;
};
