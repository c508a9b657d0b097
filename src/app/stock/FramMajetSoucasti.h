#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class TFrameRP_OBPR;
class TKDBTreeViewTrida;
class TKDatObjekt;

// The parts of a fixed asset: the assets whose chain of parents leads to
// it, as a tree, with the summary of the selected part; the parts already
// disposed of are hidden unless asked for.
class TFrameMajetSoucasti : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMajetSoucasti(QWidget* owner = nullptr);
    ~TFrameMajetSoucasti() override;

    // The tree of the asset's parts; none (or an asset without an id)
    // empties it.
    void NastavObjekt(const TKDatObjekt* majetek);

    TKDBTreeViewTrida* Strom() const { return FStrom; }
    QCheckBox* ChbPouzeNevyrazene() const { return FChbNevyrazene; }
    QAction* ActStromView() const { return FActView; }
    QAction* ActStromUp() const { return FActUp; }
    QAction* ActStromDown() const { return FActDown; }
    TFrameRP_OBPR* FrameRP() const { return FFrameRP; }

private:
    void KDBTreeViewTridaChange();
    void KXItmPouzeNevyrazeneClick();
    void ActStromViewExecute();

    std::unique_ptr<TKDatObjekt> FMajetek;
    TKDBTreeViewTrida* FStrom = nullptr;
    TFrameRP_OBPR* FFrameRP = nullptr;
    QCheckBox* FChbNevyrazene = nullptr;
    QAction* FActView = nullptr;
    QAction* FActUp = nullptr;
    QAction* FActDown = nullptr;
};
