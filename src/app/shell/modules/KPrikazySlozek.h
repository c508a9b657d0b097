#pragma once

#include <QObject>
#include <QString>
#include <map>

class QAction;
class QMenu;
class TFormModulCW;
class TKFilter;
class TKTreeFolderNode;

// What the folder tree's popup knows of the selected node.
struct TKUzelPopupu {
    bool Vybran = false;
    int Druh = 0;
    QString KodTridy;
    bool MaIdSlozky = false;
    // The node's folder id is the logged-in user's (his own mail boxes).
    bool IdJeUzivatel = false;
    bool MaPotomky = false;
    bool PravoZapisu = false;
    // The window's current folder is a search folder.
    bool VyhledavaciSlozka = false;
};

// Which items of the popup are enabled and which shown.
struct TKStavPopupu {
    bool Prohlizec = false;
    bool Vlastnosti = false;
    bool PravaPodslozkam = false;
    bool NovaSlozka = false;
    bool Odstraneni = false;
    bool Prejmenovani = false;
    bool PrepisPoradi = false;
    bool UzelRozbalit = false;
    // The class a new folder gets ("OB" without a node).
    QString TridaNoveSlozky = QStringLiteral("OB");
    bool Zasilka = false;
    bool Dopis = false;
    bool Denik = false;
    bool Kalendar = false;
    bool Delegovat = false;
    bool LSchranka = false;
    bool StdPlatnost = false;
    bool ResetDodavky = false;
};
TKStavPopupu StavPopupuStromu(const TKUzelPopupu& uzel);

// The users whose journal or calendar the logged-in user may look into:
// not the system nor the mail user; himself, all for a top manager or
// administrator, else those who shared theirs with him (role 222); the
// calendar only of internal users.
QString PodminkaCizichUzivatelu(bool kalendar, const QString& idSystemu, qint64 idMaileru, bool vsichni);

// The folder tree's popup "PopMnTree" of a module window and the folder
// commands behind it: the folder's viewer and properties, its rights to
// the subfolders, new, deleted and renamed folders, the order rewrite, the
// node's refresh, expanding and collapsing, another user's journal and
// calendar, and the mass actions over the folder's contacts and products.
class TKPrikazySlozek : public QObject {
    Q_OBJECT
public:
    explicit TKPrikazySlozek(TFormModulCW& okno);
    ~TKPrikazySlozek() override;

    QMenu* PopMnTree() const { return FPopMnTree; }
    // The item of the name ("ActDelSlozka"...); raises for an unknown one.
    QAction* Akce(const QString& jmeno) const;
    // Enables and shows the items for the selected node.
    void PopMnTreePopup();
    TKUzelPopupu UzelPopupu() const;

    void ItMenuTreeViewSlozkaClick();
    void ItMenuTreeVlastnostiClick();
    void ItMenuTreePravaPodslozkamClick();
    void ActNewSlozkaExecute();
    void ActDelSlozkaExecute();
    void ActRenameSlozkaExecute();
    void ActRefrSlozkaNodeExecute();
    void UzelRozbalit(bool rozbalit);
    // The object basket, to link its objects with the current folder.
    void ActPropojitLSchrankaExecute();
    void ActDenikUzivateleExecute();
    void ActKalendarUzivateleExecute();
    // A new mail (or a paper letter) to the folder's contacts.
    void NovaZasilkaKontaktum(bool dopis);
    void ActStdPlatnostMailuExecute();
    void ActResetInfoProblDodExecute();

private:
    QAction* Pridej(QMenu* menu, const char* jmeno, const QString& titulek, void (TKPrikazySlozek::*prikaz)());
    TKTreeFolderNode* Uzel() const;
    bool MaStrom(const QString& rutina) const;
    void ZobrazCizihoUzivatele(bool kalendar);

    TFormModulCW& FOkno;
    QMenu* FPopMnTree = nullptr;
    QMenu* FPrepisPoradi = nullptr;
    std::map<QString, QAction*> FAkce;
};
