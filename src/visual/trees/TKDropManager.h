#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

class QMimeData;
class QWidget;
class TKDBTreeFolders;
class TKDragObject;
class TKWQueryTridaDokum;

// How far an import of dropped folders goes: deeper folders and further
// files are left out and the user is told.
struct TKMezeImportu {
    int Hloubka = 16;
    int Souboru = 2000;
};

// Imports the local files and folders of the drop into the query's folder
// (the query is open, IdSlozky the target): a file becomes a document, a
// folder a document sub-folder with its contents. Symbolic links are not
// followed; in a folder, only regular files are taken (no FIFO, socket or
// device), and a dropped one of them is refused by the import. The number
// of files imported; dosazenaMez tells whether a bound stopped the walk.
int ImportujSoubory(TKWQueryTridaDokum& query, const QMimeData& data, bool& dosazenaMez,
                    const TKMezeImportu& meze = {});
// Whether the drop carries local files (and nothing else is offered).
bool NeseMistniSoubory(const QMimeData& data);

// The drop target of a control for files from the desktop: it takes only
// drags of local files, copy with Ctrl, otherwise move, and hands the
// drag-over and the drop to its descendant.
class TKDropManager : public QObject {
    Q_OBJECT
public:
    enum TStav { Vstup, Pohyb };

    explicit TKDropManager(QWidget* control);
    ~TKDropManager() override;

    QWidget* Control() const { return FControl; }
    // The drag object of the drop in progress; null between drops.
    TKDragObject* Drag() const { return FDrag.get(); }
    // The control no longer takes drops.
    void Revoke();

    virtual int Upusteno(const QMimeData& data, const QPoint& bod) = 0;
    virtual bool Pretahovano(const QPoint& bod, TStav stav) = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FControl;
    QWidget* FCil;
    std::unique_ptr<TKDragObject> FDrag;
};

// The drop target of a folder tree.
class TKDropManagerTreeView : public TKDropManager {
    Q_OBJECT
public:
    explicit TKDropManagerTreeView(TKDBTreeFolders* strom);

    int Upusteno(const QMimeData& data, const QPoint& bod) override;
    bool Pretahovano(const QPoint& bod, TStav stav) override;

private:
    TKDBTreeFolders* FStrom;
};
