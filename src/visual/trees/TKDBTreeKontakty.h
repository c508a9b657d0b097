#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "visual/trees/TKWTreeView.h"

#include <memory>

class TKFilter;
class TKFilterFullText;
class TKSQLConnection;
class TKWQuerySezDO;
class TKWQuerySezElAdr;

class TKDBTreeKontakty;

// The panel that hosts a contacts tree (TKTreePanel) and outlives it: it
// takes the tree in and hears of its clicks and double clicks.
class IKPanelStromu {
public:
    virtual void Registruj(TKDBTreeKontakty* strom) = 0;
    virtual void StiskMysi() = 0;
    virtual void DvojklikStromu() = 0;

protected:
    ~IKPanelStromu() = default;
};

// A node of the contacts tree: a contact (organisation, person,
// distribution list) listed through a relation, or one of its electronic
// addresses. Its addressee is read on first use and lives with the node.
class TKTreeNodeKont : public TKWTreeNode {
public:
    QString Id;
    QString KodTridy;
    QString IdVazby;
    // The contact's name without its address.
    QString NazevKopie;
    bool Nacteno = false;
    bool JeKontakt = true;

    // 0 a contact, 1 an electronic address.
    quint16 Druh() const { return FDruh; }
    // An address node has the id "0", no class, nothing to load and no
    // children.
    void NastavDruh(quint16 druh);
    TAdresatZasilky& Adresat();
    // False only for a top-level contact without a default address.
    bool MaAdresu() const;
    // A top-level contact without a default address is greyed.
    QVariant data(int column, int role) const override;

private:
    quint16 FDruh = 0;
    std::unique_ptr<TAdresatZasilky> FAdresat;
};

// What a drag of an electronic address carries: the address, the contact
// it was dragged from (empty for none) and the level a target must lie at.
struct TKDragElAdresa {
    TAdresatZasilky Adresat;
    QString IdRodice;
    int Uroven = 0;
    bool Platny = false;
};

// The contacts a folder object holds, each with its default electronic
// address in the caption, and under each contact its addresses and the
// contacts related to it (their addresses one level deeper). Addresses may
// be set as the default and dragged from one contact or relation to
// another.
class TKDBTreeKontakty : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKDBTreeKontakty(QWidget* parent = nullptr);
    ~TKDBTreeKontakty() override;

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value);
    QString IdSlozky() const { return FIdSlozky; }
    void SetIdSlozky(const QString& value);
    bool Active() const { return FActive; }
    void SetActive(bool value);
    // The address kinds by their letters; without any the tree stays empty.
    QString TypyEladr() const { return FTypyEladr; }
    void SetTypyEladr(const QString& value);
    // An extra condition on the top-level contacts; without a folder the
    // top level lists the contacts it names.
    QString FilterFirstLevel() const { return FFilterFirstLevel; }
    void SetFilterFirstLevel(const QString& value);
    // The filters of the object lists, copied (null clears); they apply
    // from the next listing.
    TKFilterFullText* FilterFullTxt() const { return FFilterFullTxt.get(); }
    void SetFilterFullTxt(const TKFilterFullText* value);
    TKFilter* FilterKontext() const { return FFilterKontext.get(); }
    void SetFilterKontext(const TKFilter* value);
    TKFilter* FilterPanel() const { return FFilterPanel.get(); }
    void SetFilterPanel(const TKFilter* value);
    TKFilter* FilterUziv() const { return FFilterUziv.get(); }
    void SetFilterUziv(const TKFilter* value);
    // The related contacts show the contact's own addresses too.
    bool ZobrAdrLevel2 = false;
    // Top-level contacts without a default address are listed (greyed).
    bool VcetnePrazdnych = false;
    // The relation type the related contacts hang by; 0 for every type.
    int TypVazbyPribuznych = 0;
    IKPanelStromu* TreePanel() const { return FTreePanel; }
    void SetTreePanel(IKPanelStromu* value);

    // Set by the owning dialog: addresses may be dragged; the listed
    // contact is a distribution list; it is the system's own organisation.
    bool Editovatelny = false;
    bool JeDistribSeznam = false;
    bool JeVlastniOrganizace = false;

    TKTreeNodeKont* Uzel(QTreeWidgetItem* item) const;
    void Refresh();
    // Fills the top level (no node) or the node's level; refresh reloads a
    // loaded node and its caption first.
    void NaplnUzel(TKTreeNodeKont* uzel, bool refresh, const QString& podminka);
    // The address nodes of a contact node; pocet counts them.
    void NaplnAdresy(TKTreeNodeKont* uzel, int& pocet);
    // The address becomes its contact's default. Failures raise.
    void NastavVychoziElAdr(TKTreeNodeKont* adresa);
    bool JsouFiltryPrazdne() const;

    // Drag and drop of an address: the selected node's address as a drag,
    // whether a node takes it, and the move it does (errors reported).
    bool PripravTazeni();
    const TKDragElAdresa& Tazeni() const { return FTazeni; }
    bool PrijmeAdresu(const TKTreeNodeKont* cil) const;
    void UpustAdresu(TKTreeNodeKont* cil);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Rozbaleni(QTreeWidgetItem* item);
    void NaplnPrvniUroven();
    QString PodminkaTridy(const TKTreeNodeKont* uzel) const;
    bool PripravSeznam(TKTreeNodeKont* uzel, const QString& idRodice, const QString& podminka);
    bool PridejRadek(TKTreeNodeKont* uzel, int& pocet);
    void PresunAdresu(TKTreeNodeKont* cil);
    TKTreeNodeKont* PrvniSId(const QString& id) const;
    void Popis(TKTreeNodeKont* uzel) const;

    TKSQLConnection* FConnection = nullptr;
    QString FIdSlozky;
    bool FActive = false;
    bool FPrepina = false;
    QString FTypyEladr;
    QString FFilterFirstLevel;
    std::unique_ptr<TKFilterFullText> FFilterFullTxt;
    std::unique_ptr<TKFilter> FFilterKontext;
    std::unique_ptr<TKFilter> FFilterPanel;
    std::unique_ptr<TKFilter> FFilterUziv;
    std::unique_ptr<TKWQuerySezDO> FSeznam;
    std::unique_ptr<TKWQuerySezElAdr> FAdresy;
    TKDragElAdresa FTazeni;
    IKPanelStromu* FTreePanel = nullptr;
};
