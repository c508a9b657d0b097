#pragma once

#include <QFrame>

class QLabel;
class TFrameUcetAnal;
class TFrameUcetSynt;

// The detail tab of the books module: the chosen group or statement on
// top, the synthetic account (or, for statements, the statement row) on
// the left and the analytic account on the right, shown, not edited (the
// chart's own window edits them). The part the focused list feeds is
// painted in the list's colour.
class TFrameKnVykDetail : public QFrame {
    Q_OBJECT
public:
    explicit TFrameKnVykDetail(QWidget* parent = nullptr);

    struct TRadek {
        QString Skupina, Nazev, Radek, Vlna;
        bool Otocit = false;
    };
    // Ledger mode: the node's caption and the two accounts of the period.
    void ZobrazKnihu(const QString& uzel, int obdobi, const QString& synt, const QString& anal);
    // Statements mode: the statement's name, its row and the row's account.
    void ZobrazVykaz(const QString& vykaz, const TRadek& radek, int obdobi, const QString& anal);
    // Paints the part of the focused list (1 top, 2 left, 3 right; an
    // invalid colour none).
    void Obnov(const QColor& barva, int panel);

    QLabel* LbJmeno() const { return FLbJmeno; }
    QLabel* LbTrida() const { return FLbTrida; }
    TFrameUcetSynt* FrameUcetSynt() const { return FSynt; }
    TFrameUcetAnal* FrameUcetAnal() const { return FAnal; }
    QWidget* PanelRadekVykazu() const { return FPanelRadek; }
    QLabel* LbRadek() const { return FLbRadek; }

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void ZobrazUcty(int obdobi, const QString& synt, const QString& anal);

    QWidget* FHorni = nullptr;
    QLabel* FLbJmeno = nullptr;
    QLabel* FLbTrida = nullptr;
    TFrameUcetSynt* FSynt = nullptr;
    QWidget* FPanelRadek = nullptr;
    QLabel* FLbRadek = nullptr;
    TFrameUcetAnal* FAnal = nullptr;
};
