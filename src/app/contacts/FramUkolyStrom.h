#pragma once

#include <QWidget>
#include <memory>

class QAction;
class TFrameRP_OBPCTS;
class TKDBTreeViewTrida;
class TKDatObjekt;
class TKTreeNode;

// The subtasks of a task as a tree, each node the task's name and its
// solver's, done tasks with their own image; beside it the summary of the
// selected one. "Pouze nesplněné" hides the tasks that have ended.
class TFrameUkolyStrom : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUkolyStrom(QWidget* owner = nullptr);
    ~TFrameUkolyStrom() override;

    // The task's subtree; none (or a task without an id) empties it.
    void SetKorenUkol(const TKDatObjekt* ukol);
    void RefrAkceStromu();

    TKDBTreeViewTrida* KDBTreeViewTrida() const { return FStrom; }
    QAction* KXItmPouzeNesplnene() const { return FPouzeNesplnene; }
    QAction* ActStromView() const { return FActView; }
    QAction* ActStromUp() const { return FActUp; }
    QAction* ActStromDown() const { return FActDown; }
    TFrameRP_OBPCTS* FrameRP() const { return FFrameRP; }

private:
    void KDBTreeViewTridaChange();
    void KDBTreeViewTridaAfterCreateOneNode(TKTreeNode* uzel);
    void KXItmPouzeNesplneneClick();
    void ActStromViewExecute();
    void Posun(int smer);

    std::unique_ptr<TKDatObjekt> FKoren;
    TKDBTreeViewTrida* FStrom = nullptr;
    TFrameRP_OBPCTS* FFrameRP = nullptr;
    QAction* FPouzeNesplnene = nullptr;
    QAction* FActView = nullptr;
    QAction* FActUp = nullptr;
    QAction* FActDown = nullptr;
};
