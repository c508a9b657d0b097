#pragma once

#include "visual/trees/TKWTreeView.h"

#include <QString>
#include <functional>

class TKDatovaTrida;
class TKUserLumra;
class TKWQuerySezDO;

// What takes the classes of a relation's two sides from a class tree: the
// relation-type combo.
class IKTridyVazby {
public:
    virtual void SetTridaA(const QString& value) = 0;
    virtual void SetTridaB(const QString& value) = 0;

protected:
    ~IKTridyVazby() = default;
};

// A node standing for one object class; a group node of a branch has none.
// Callers read the chosen class straight from the node.
class TKTreeNodePopisTridy : public TKWTreeNode {
public:
    TKDatovaTrida* DatovaTrida() const { return FDatovaTrida; }
    void SetDatovaTrida(TKDatovaTrida* value) { FDatovaTrida = value; }
    // The owner's tag, copied to the subclasses' nodes.
    QString TagStr() const { return FTagStr; }
    void SetTagStr(const QString& value) { FTagStr = value; }
    // Empty for a node without a class.
    QString KodTridy() const;
    QString TabulkaTridy() const;
    QString IdOtce() const;

private:
    TKDatovaTrida* FDatovaTrida = nullptr;
    QString FTagStr;
};

// The classes the logged-in user may see, as loaded for the user (no SQL of
// its own), under the root class TridaRoot or, with ViceVetvi, in branches
// the owner adds one by one. It is the drop-down of the class combos, the
// content of the class choice dialog, and it can drive a list of related
// objects (QueVazby) and a relation-type combo (ComboRoles) by the selected
// class. Read-only.
class TKTreeVsechnyTridy : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKTreeVsechnyTridy(QWidget* parent = nullptr);

    QString HelpKeyword() const { return QStringLiteral("TKTreeVsechnyTridy_H"); }

    TKUserLumra* UserLumra() const { return FUser; }
    // A new user rebuilds the tree, unless it holds the owner's branches.
    void SetUserLumra(TKUserLumra* value);
    // Empty: all top-level classes; a code no class has does the same.
    // Setting it only stores it.
    QString TridaRoot() const { return FTridaRoot; }
    void SetTridaRoot(const QString& value) { FTridaRoot = value; }
    // The class of side A of the relation-type combo.
    QString TridaObjektu() const { return FTridaObjektu; }
    void SetTridaObjektu(const QString& value);
    // The master object of the related-objects list: an id opens the list
    // on it, an empty id closes it.
    QString IdMasterObjekt() const { return FIdMasterObjekt; }
    void SetIdMasterObjekt(const QString& value);
    TKWQuerySezDO* QueVazby() const { return FQueVazby; }
    void SetQueVazby(TKWQuerySezDO* value) { FQueVazby = value; }
    IKTridyVazby* ComboRoles() const { return FComboRoles; }
    void SetComboRoles(IKTridyVazby* value) { FComboRoles = value; }
    bool BeginSelected = false;
    bool ViceVetvi = false;

    // What a stored form runs after its properties are read: checks the
    // user's class registry (a warning without one), builds the tree (or
    // clears it with ViceVetvi) and opens the first node, selecting it with
    // BeginSelected.
    void Loaded();
    // Builds the tree again from TridaRoot; nothing without the user's
    // classes.
    void NaplnStrom();
    // Selects the first node of the class and reports the change; nothing
    // when no node has it.
    void SelectKodTridy(const QString& kod);
    // Removes every node of the class, in every branch.
    void DeleteKodTridy(const QString& kod);
    // A top-level group node with the caption and tag, holding the class of
    // the code with its visible subclasses, collapsed. The group node.
    TKTreeNodePopisTridy* PridejVetev(const QString& nadpis, const QString& kod, const QString& tag);

    // The selected node (see the base), and its class; or none.
    TKTreeNodePopisTridy* VybranyUzel() const;
    TKDatovaTrida* VybranaTrida() const;
    // Every node in tree order.
    QList<TKTreeNodePopisTridy*> Uzly() const;

    // The selection changed (not while the tree is built); the node, or
    // none.
    std::function<void(TKTreeNodePopisTridy* node)> OnChange;

private:
    void NaplnOdTridy(const QString& koren);
    TKTreeNodePopisTridy* PridejUzel(TKTreeNodePopisTridy* rodic, TKDatovaTrida* trida, const QString& tag);
    void PridejPodtridy(TKTreeNodePopisTridy* uzel);
    TKDatovaTrida* DejTridu(const QString& kod) const;
    bool MaSlovnik() const;
    void ZmenaVyberu();

    TKUserLumra* FUser = nullptr;
    QString FTridaRoot;
    QString FTridaObjektu;
    QString FIdMasterObjekt;
    TKWQuerySezDO* FQueVazby = nullptr;
    IKTridyVazby* FComboRoles = nullptr;
    bool FBuduje = false;
};
