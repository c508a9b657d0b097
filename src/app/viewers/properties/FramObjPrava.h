#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QLineEdit;
class TKDatObjekt;

// The rights strings of one object: the owner's, the owner group's and
// everybody else's (letters R, W, D). The save action is enabled once a
// string is edited; the server lets only the owner or the top
// administrator store them, and anybody else sees them read-only.
class TFrameObjPrava : public QWidget {
    Q_OBJECT
public:
    explicit TFrameObjPrava(QWidget* parent = nullptr);
    ~TFrameObjPrava() override;

    // Copies the object and reads its rights; pending edits are dropped.
    void SetAktObj(const TKDatObjekt* objekt);
    // The logged-in user owns the object or is the top administrator.
    bool SmiMenit() const { return FSmiMenit; }
    QAction* ActUlozit() const { return FActUlozit; }
    QLineEdit* EdPrava(int index) const { return FPrava[index]; }

private:
    void ActUlozitExecute();

    std::unique_ptr<TKDatObjekt> FObjekt;
    QLineEdit* FPrava[3] = {};
    QAction* FActUlozit = nullptr;
    bool FSmiMenit = false;
};
