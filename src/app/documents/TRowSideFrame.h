#pragma once

#include <QFrame>
#include <QString>
#include <functional>

class QHBoxLayout;
class QPushButton;

// What the side frames of the order and delivery-note row editor share:
// the row (ID_DOKOV) they show, reloaded only when it changes, and the
// buttons "<" and ">" that ask the editor for the previous or next row.
class TRowSideFrame : public QFrame {
    Q_OBJECT
public:
    explicit TRowSideFrame(QWidget* parent = nullptr);

    QString IdDokov() const { return FIdDokov; }
    // Loads the row when the id differs from the one shown.
    void SetIdDokov(const QString& idDokov);

    std::function<void(TRowSideFrame* sender)> OnGoPrevRec;
    std::function<void(TRowSideFrame* sender)> OnGoNextRec;

    QPushButton* BtnPredchozi() const { return FBtnPredchozi; }
    QPushButton* BtnDalsi() const { return FBtnDalsi; }

protected:
    // A new row: reload what the frame shows of it.
    virtual void NactiRadek() = 0;
    // After every SetIdDokov, a new row or the same.
    virtual void PoNastaveniRadku() {}
    // The two buttons, for the frame's header.
    void PridejTlacitka(QHBoxLayout* kam);

private:
    QString FIdDokov;
    QPushButton* FBtnPredchozi;
    QPushButton* FBtnDalsi;
};
