#pragma once

#include "platform/data/TDataSource.h"
#include "visual/trees/TKDragObject.h"
#include "visual/trees/TKTreeFolders.h"

#include <QFlags>
#include <QPointer>
#include <memory>

class QMimeData;
class TKDatObjekt;
class TKDropManager;
class TKUdalostiObjektu;

enum class TKAkceUpusteni { Nic, Kopie, Propojit, Presunout };

using TKWTVEditedEvent = std::function<void(QObject* sender, TKTreeFolderNode* node, QString& s)>;
using TKWTVChangedEvent = std::function<void(QObject* sender, TKTreeFolderNode* node)>;

// The folder tree that windows place: bound to a session, it renames
// folders in place, creates them, reorders and moves them, takes objects
// dragged from lists (link, copy, move) and files dropped from the desktop,
// follows the server's object events and goes to the folder of an object.
// What lives above the trees (the copy/move dialog, the main window, the
// viewers) it reaches through the callbacks its owner hands in.
class TKDBTreeFolders : public TKTreeFolders {
    Q_OBJECT
public:
    explicit TKDBTreeFolders(QWidget* parent = nullptr);
    ~TKDBTreeFolders() override;

    bool Active() const { return FActive; }
    void SetActive(bool value);
    TKSQLConnection* DataBase() const { return Session(); }
    void SetDataBase(TKSQLConnection* session);
    QString InitNodePath() const { return FInitNodePath; }
    void SetInitNodePath(const QString& value);
    int TypStdVazby() const { return FTypStdVazby; }
    void SetTypStdVazby(int value) { FTypStdVazby = value; }
    bool ReadOnly() const { return FReadOnly; }
    // A list whose class query follows the selected folder.
    TDataSource* DataSourceObjekt() const { return FDataSourceObjekt; }
    void SetDataSourceObjekt(TDataSource* value) { FDataSourceObjekt = value; }
    QString HelpKeyword() const { return FHelpKeyword; }
    TKDragObject& DragObject() const { return *FDrag; }
    TKDropManager* DropManager() const { return FDropManager.get(); }

    TKWTVEditedEvent OnEdit;
    TKWTVChangedEvent OnChangeContent;
    // Ctrl+W: the viewer of the node's object (the main window's).
    std::function<void(TKDatObjekt& objekt)> OnOtevriObjekt;
    // A folder dropped on Start: 226 to link it in, 227 to add it to the
    // overviews, 0 cancelled.
    std::function<int(const QString& nazevSlozky)> OnVolbaPropojeni;
    // The copy/move dialog over the first dragged object and the target
    // folder; Nic when cancelled. idTypVazby is the link's relation type.
    std::function<TKAkceUpusteni(TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby, QString& idTypVazby)>
        OnVolbaAkce;
    // A drop on a calendar (kind 17) or tasks (kind 18) node, which puts the
    // first dragged object into that user's calendar or tasks; unset, such
    // a drop does nothing.
    std::function<void(TKDragObject& tazeni, TKTreeFolderNode* cil)> OnUpustNaKalendar;
    // A copy of the dragged object into the folder (a viewer of the copy).
    std::function<void(TKDragObject& tazeni, TKDatObjekt& cil, int roleVazby)> OnKopiruj;

    // The tree's current object, reloaded for the selected node when its ID
    // differs; empty without a node or an ID. Owned by the tree.
    TKDatObjekt* DejAktObjekt();
    void CreateSlozka();
    void JdiNaUzel(const QString& id);
    void RefreshPoradi(int rezim);
    void PosunUzel(TKTreeFolderNode* uzel, int krok);
    // The owner's request to show the selected node's content again: its
    // children are read again. Answers 1, as the request expects.
    int RefreshObsah();
    void JdiNaRodice();
    void JdiNaPodUzel(const QString& id);
    void NastavDenikUzivatele(const TKDatObjekt& uzivatel);
    void NastavKalendarUzivatele(const TKDatObjekt& uzivatel);

    // The rename of a node in place: false when the name is not taken (the
    // label goes back).
    bool MyEdited(TKTreeFolderNode* uzel, QString nazev);
    // Whether the drag may drop on the node.
    bool PrijmeTazeni(const TKDragObject& tazeni, const TKTreeFolderNode* cil) const;
    // The drop of the drag on the node.
    void Upust(TKDragObject& tazeni, TKTreeFolderNode* cil);
    // Files dropped from the desktop on the node at the point; the number
    // of files taken.
    int DropFiles(const QMimeData& data, const QPoint& bod);
    // The options of the copy/move dialog for the drag.
    static TKVolbyUpusteni VolbyUpusteni(const TKDragObject& tazeni);
    // The help topic word of a node.
    static QString SlovoNapovedy(const TKTreeFolderNode* uzel, const QString& kodTridySpec);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    bool PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const override;
    void UpustNaBod(TKDragObject& tazeni, const QPoint& bod) override;
    // The stored starting path when there is one, else the first top node.
    void VyberPocatecni() override;

private:
    void Postav();
    void NastavReadOnly();
    void PoZmene(QTreeWidgetItem* item);
    void Presun(TKTreeFolderNode* zdroj, TKTreeFolderNode* cil);
    bool LzePresunout(const TKTreeFolderNode* zdroj, const TKTreeFolderNode* cil) const;
    void PropojDoStartu(TKDragObject& tazeni, TKTreeFolderNode* cil);
    void UpustZJinehoOvladace(TKDragObject& tazeni, TKTreeFolderNode* cil);
    void UdalostObjektu(bool smazani, const QString& id);
    void Informuj(const QString& text) const;
    TKTreeFolderNode* UzelSId(const QString& id, TKTreeFolderNode* pod = nullptr) const;

    bool FActive = true;
    bool FReadOnly = false;
    QString FInitNodePath;
    QPointer<TDataSource> FDataSourceObjekt;
    int FTypStdVazby = 0;
    QString FHelpKeyword = QStringLiteral("TKDBTreeFolders_H");
    std::unique_ptr<TKDragObject> FDrag;
    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKUdalostiObjektu> FUdalosti;
    std::unique_ptr<TKDropManager> FDropManager;
};
