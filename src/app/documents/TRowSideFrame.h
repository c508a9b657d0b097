#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TDataSource;
class TKWQueryRadekDokov;

// What the side frames of the order and delivery-note row editor share:
// the row (ID_DOKOV) they show, reloaded only when it changes, the buttons
// "<" and ">" that ask the editor for the previous or next row, and for
// the frames that follow the editor's row dataset its header (name,
// quantity with unit, order price with currency).
class TRowSideFrame : public QFrame {
    Q_OBJECT
public:
    explicit TRowSideFrame(QWidget* parent = nullptr);
    ~TRowSideFrame() override;

    QString IdDokov() const { return FIdDokov; }
    // Loads the row when the id differs from the one shown.
    void SetIdDokov(const QString& idDokov);
    // The editor's row; its data changes bring their row here.
    void SetQueRadek(TKWQueryRadekDokov* radek);

    std::function<void(TRowSideFrame* sender)> OnGoPrevRec;
    std::function<void(TRowSideFrame* sender)> OnGoNextRec;

    QPushButton* BtnPredchozi() const { return FBtnPredchozi; }
    QPushButton* BtnDalsi() const { return FBtnDalsi; }
    QLabel* KLblNazevRadku() const { return FNazev; }
    QLabel* KLblMnozstvi() const { return FMnozstvi; }
    QLabel* KLblCena() const { return FCena; }

protected:
    // A new row: reload what the frame shows of it.
    virtual void NactiRadek() = 0;
    // After every SetIdDokov, a new row or the same.
    virtual void PoNastaveniRadku() {}
    // The two buttons, for the frame's header.
    void PridejTlacitka(QHBoxLayout* kam);
    // The row's name and its label.
    void PridejNazevRadku(QHBoxLayout* kam);
    // The header of the row: its labels, then the buttons.
    void PridejZahlaviRadku(QHBoxLayout* kam);
    void VypisZahlaviRadku();
    TKWQueryRadekDokov* Radek() const { return FRadek; }

private:
    QString FIdDokov;
    TKWQueryRadekDokov* FRadek = nullptr;
    std::unique_ptr<TDataSource> FDsRadek;
    QPushButton* FBtnPredchozi;
    QPushButton* FBtnDalsi;
    QLabel* FNazev = nullptr;
    QLabel* FMnozstvi = nullptr;
    QLabel* FCena = nullptr;
};
