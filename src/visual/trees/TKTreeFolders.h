#pragma once

#include "visual/trees/TKTreeNode.h"

#include <functional>

class TKDatObjekt;
class TKSQLConnection;
class TKUserLumra;
struct TKDotaz;
struct TKPodslozky;
struct TKRadekSlozky;

class TKTreeFolders;
using TKAfterCreateOneNode = std::function<void(TKTreeFolders* sender, TKTreeFolderNode* node)>;

// The navigation tree of the module windows: fixed nodes by kind (Start,
// InBox, documents, contacts, bin ...) under which the user's folders are
// read from the session when a node is first expanded. Every node is a
// TKTreeFolderNode. The stored forms of a node (its path) and of the
// expanded branches are written and read here.
class TKTreeFolders : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKTreeFolders(QWidget* parent = nullptr);

    // The node kinds that the tree creates, set by its owner before the
    // tree is built.
    TKFolderTypes DruhyUzlu() const { return FDruhyUzlu; }
    void SetDruhyUzlu(const TKFolderTypes& value) { FDruhyUzlu = value; }
    TKTreeSlozkyOptions Options() const { return FOptions; }
    void SetOptions(TKTreeSlozkyOptions value) { FOptions = value; }
    // Three letters, stored upper-cased: "MZD", "PRO", "DKL" and "F-N-B"
    // change the tree.
    QString ModulName() const { return FModulName; }
    void SetModulName(const QString& value) { FModulName = value.toUpper(); }
    // "OBPRMJ" makes the all-documents node the fixed-assets node.
    QString KodTridySpec() const { return FKodTridySpec; }
    void SetKodTridySpec(const QString& value) { FKodTridySpec = value; }
    // The caption of the first "Vše" node of the first level; "" without one.
    QString NazevUzluVse() const;
    void SetNazevUzluVse(const QString& value);
    TKSQLConnection* Session() const { return FSession; }
    TKTreeFolderNode* StartUzel() const { return FStart; }

    TKAfterCreateOneNode OnAfterCreateOneNode;

    // Builds the top level from DruhyUzlu.
    void NaplnStrom();
    TKTreeFolderNode* VytvorUzel(TKTreeFolderNode* rodic, TKFolderType druh, qint64 idVlastnika = 0,
                                 quint8 vlastnictvi = 0, const QString& popisek = QString(), int obrazek = -1,
                                 const QString& kodTridy = QString());
    // With vytvor false only tells whether the node has children; with
    // true adds them (once: tffSubNodeCreated).
    bool VytvorPodUzly(bool vytvor, TKTreeFolderNode* uzel);
    // What a node lists as its child folders.
    TKPodslozky GetCommandForSubNodes(const TKTreeFolderNode* uzel) const;
    // A folder (kind 3) the user may write, not a store, desk or account.
    virtual bool JeUzelEditovatelny(const TKTreeFolderNode* uzel) const;

    // Every node in tree order.
    QList<TKTreeFolderNode*> FolderItems() const;
    // Selects the first first-level node of the kind (below the Start node
    // when there is one), else the first node of the kind anywhere.
    void SelectDruhUzlu(TKFolderType druh);
    // Collapses every first-level branch but the node's.
    void SbalOstatniVetve(TKWTreeNode* uzel);

    // "kind:identifier" items from the top down joined by "/"; the
    // selected node's without one; "" without a node.
    QString GetNodePath(const TKTreeFolderNode* uzel = nullptr) const;
    // Selects the node of a stored path; a path that no longer leads
    // anywhere selects nothing.
    void SelectNodePath(const QString& cesta);
    // "id;" ... "/id;" for every expanded node with children.
    QString GetExpandedNodes() const;
    void SetExpandedNodes(const QString& text);
    // Reads the node's children again (the selected node's without one).
    void RefreshUzel(TKTreeFolderNode* uzel = nullptr);
    // Whether the selected node's siblings are ordered by their order values.
    bool JeRazeniPodlePoradi() const;

    static QString PolozkaCesty(const TKTreeFolderNode* uzel);

protected:
    void SetSession(TKSQLConnection* session) { FSession = session; }
    TKUserLumra* Uzivatel() const;
    // The node's folders as kind-3 children (or of the parent's kind for
    // the mailbox nodes).
    void PridejSlozky(TKTreeFolderNode* uzel, const std::vector<TKRadekSlozky>& radky);
    void PridejSlozku(TKTreeFolderNode* rodic, const TKRadekSlozky& radek, TKFolderType druh);
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<TKWTreeNode*> HorniUzly() const;
    void PopisekDruhu(TKTreeFolderNode* uzel) const;
    bool Je(TKFolderType druh) const { return druh < PocetDruhuUzlu && FDruhyUzlu.test(druh); }
    bool Dostupna(const char* kod) const;
    QString IdSystemu() const;
    void PridejVse(TKTreeFolderNode* rodic, const char* kodTridy, const char* klic);
    void PridejSdilene(TKTreeFolderNode* rodic);
    bool PodUzlySlozek(bool vytvor, TKTreeFolderNode* uzel);
    bool PodUzlyVetve(bool vytvor, TKTreeFolderNode* uzel);
    void PridejObjednavky(TKTreeFolderNode* rodic, bool sProdukty);
    bool PridejRadky(bool vytvor, TKTreeFolderNode* uzel, TKFolderType druh, const TKDotaz& dotaz);
    void RozbalSkupinu(const QStringList& polozky, int& i, TKTreeFolderNode* uzel);
    void OnExpanding(QTreeWidgetItem* item);
    void PoVyberu(QTreeWidgetItem* item);

    TKSQLConnection* FSession = nullptr;
    TKFolderTypes FDruhyUzlu;
    TKTreeSlozkyOptions FOptions = TKTreeSlozkyOptions(tsoDelatUzelInBox) | tsoDelatUzelKalen | tsoDelatUzelOdpad |
                                   tsoVetevDelatVzdy;
    QString FModulName;
    QString FKodTridySpec;
    TKTreeFolderNode* FStart = nullptr;
};
