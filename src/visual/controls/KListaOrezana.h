#pragma once

#include <QFrame>

// A strip of controls in one row that never makes its window wider: the
// row keeps at least its minimum width and what does not fit is cut at the
// strip's end, instead of the row's controls being squeezed over each other
// or the panes beside the strip pushed aside. Controls go into Rada(), whose
// row layout may also take bars docked later.
class TKListaOrezana : public QWidget {
public:
    explicit TKListaOrezana(QWidget* parent = nullptr);

    QFrame* Rada() const { return FRada; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rozmisti();

    QFrame* FRada;
};
