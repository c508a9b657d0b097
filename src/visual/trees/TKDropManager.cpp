/*
 * Takes files dropped from the desktop and imports them as documents and document folders. The
 * manager filters the events of the control's drop widget: an enter with local files makes the
 * drag object, moves and the drop ask the descendant while it exists, and the drop releases it.
 * Drags in the program's own format pass through to the control. ImportujSoubory walks the dropped
 * items, and one TImport carries the file count and the limit flag through the whole walk, folders
 * included.
 */
#include "visual/trees/TKDropManager.h"

#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDragObject.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

struct TImport {
    TKWQueryTridaDokum& Query;
    const TKMezeImportu& Meze;
    int Celkem = 0;
    bool Mez = false;

    bool Dalsi()
    {
        // Asked before each file. With a limit of 2000 the 2000th file still passes (Celkem is
        // 1999) and the next one sets Mez, so a drop of exactly 2000 files reports no limit.
        if (Celkem < Meze.Souboru)
            return true;
        Mez = true;
        return false;
    }

    int Soubor(const QFileInfo& info)
    {
        if (!Dalsi())
            return 0;
        // A document query takes one import after it was opened: each file
        // gets it afresh.
        if (Query.Active()) {
            Query.Close();
            Query.SetIdObjektu(QStringLiteral("0"));
            Query.Open();
        }
        if (!Query.ImportDokum(info.absoluteFilePath(), info.fileName()))
            return 0;
        ++Celkem;
        return 1;
    }

    int Slozka(const QFileInfo& info, int hloubka)
    {
        // A dropped folder is level 1, so with a limit of 16 the seventeenth level is left out.
        // The test comes before the sub-folder is created, so no empty one is left behind.
        if (hloubka > Meze.Hloubka) {
            Mez = true;
            return 0;
        }
        // The query's folder is the walk's current position: it is set for the contents and put
        // back at the end, so that the siblings that follow land in the right parent.
        const QString puvodni = Query.IdSlozky();
        TKSlozkyStromu slozky(*KConnection(&Query));
        const QString nova = slozky.VytvorPodslozkuDokumentu(info.fileName(), puvodni);
        int pocet = 0;
        if (!nova.isEmpty()) {
            Query.SetIdSlozky(nova);
            // Folders and regular files only: a FIFO, socket or device is
            // no document, and reading one may wait for ever.
            const QDir adresar(info.absoluteFilePath());
            for (const QFileInfo& polozka :
                 adresar.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
                // A link could lead out of the dropped folder or back into it and make the walk
                // circular.
                if (polozka.isSymLink())
                    continue;
                pocet += polozka.isDir() ? Slozka(polozka, hloubka + 1) : Soubor(polozka);
            }
        }
        Query.SetIdSlozky(puvodni);
        return pocet;
    }
};

} // namespace

bool NeseMistniSoubory(const QMimeData& data)
{
    if (!data.hasUrls())
        return false;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return true;
    return false;
}

int ImportujSoubory(TKWQueryTridaDokum& query, const QMimeData& data, bool& dosazenaMez, const TKMezeImportu& meze)
{
    TImport import{query, meze};
    int pocet = 0;
    const QList<QUrl> urls = data.urls();
    for (auto it = urls.crbegin(); it != urls.crend(); ++it) {
        if (!it->isLocalFile())
            continue;
        const QFileInfo info(it->toLocalFile());
        // The link test stands apart because exists() follows a link and answers for its target.
        if (info.isSymLink() || !info.exists())
            continue;
        // A dropped folder's count replaces what came before it.
        if (info.isDir())
            pocet = import.Slozka(info, 1);
        else
            pocet += import.Soubor(info);
    }
    dosazenaMez = import.Mez;
    return pocet;
}

TKDropManager::TKDropManager(QWidget* control) : QObject(control), FControl(control), FCil(control)
{
    // A scroll area receives its drag events on the viewport, so the filter has to sit there.
    if (auto* plocha = qobject_cast<QAbstractScrollArea*>(control))
        FCil = plocha->viewport();
    FCil->setAcceptDrops(true);
    FCil->installEventFilter(this);
}

TKDropManager::~TKDropManager() = default;

void TKDropManager::Revoke()
{
    if (FCil)
        FCil->removeEventFilter(this);
    FCil = nullptr;
}

namespace {

Qt::DropAction Ucinek(const QDropEvent* event)
{
    return event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
}

} // namespace

bool TKDropManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FCil)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (e->mimeData()->hasFormat(TKDragObject::MimeTyp))
            return false;
        // Drops what a drag that left without a drop may have kept.
        FDrag.reset();
        if (!NeseMistniSoubory(*e->mimeData())) {
            e->ignore();
            return true;
        }
        FDrag = std::make_unique<TKDragObject>(FControl);
        FDrag->Interni = false;
        if (Pretahovano(e->position().toPoint(), Vstup)) {
            e->setDropAction(Ucinek(e));
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (e->mimeData()->hasFormat(TKDragObject::MimeTyp))
            return false;
        if (FDrag && Pretahovano(e->position().toPoint(), Pohyb)) {
            e->setDropAction(Ucinek(e));
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->mimeData()->hasFormat(TKDragObject::MimeTyp) || !FDrag)
            return false;
        // A result below 1 reports IgnoreAction, so the source does not take the files as moved.
        if (Upusteno(*e->mimeData(), e->position().toPoint()) < 1) {
            e->setDropAction(Qt::IgnoreAction);
            e->ignore();
        } else {
            e->setDropAction(Ucinek(e));
            e->accept();
        }
        FDrag.reset();
        return true;
    }
    case QEvent::DragLeave:
        // The drag object stays after a leave; the next enter with files replaces it.
        return !!FDrag;
    default:
        return false;
    }
}

TKDropManagerTreeView::TKDropManagerTreeView(TKDBTreeFolders* strom) : TKDropManager(strom), FStrom(strom) {}

int TKDropManagerTreeView::Upusteno(const QMimeData& data, const QPoint& bod)
{
    return FStrom->DropFiles(data, bod);
}

bool TKDropManagerTreeView::Pretahovano(const QPoint& bod, TStav)
{
    // Over empty space the node is null, and the tree decides about that case too.
    const auto* uzel = dynamic_cast<const TKTreeFolderNode*>(FStrom->itemAt(bod));
    return Drag() && FStrom->PrijmeTazeni(*Drag(), uzel);
}
