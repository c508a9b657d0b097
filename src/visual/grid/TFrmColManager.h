#pragma once

#include "visual/forms/TKForm.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TKDBGrid;

// "Viditelnost sloupců": a line per column of the grid in view order, its
// caption, ticked while the column shows. A double click renames the line;
// "Nastavit" applies the ticks and captions to the grid (the captions for
// the grid's life), "Zavřít" (also Esc) changes nothing. Made for each use;
// it stores nothing.
class TFrmColManager : public TKForm {
    Q_OBJECT
public:
    explicit TFrmColManager(TKDBGrid* grid);

    // Runs the window modally; the modal result.
    int Spust();

    QListWidget* CheckListBox() const { return FSeznam; }
    QPushButton* BtnNastavit() const { return FNastavit; }
    QPushButton* BtnZavrit() const { return FZavrit; }

private:
    void Naplnit();
    void Prejmenuj(QListWidgetItem* radek);
    void Nastav();

    TKDBGrid* FGrid;
    QListWidget* FSeznam;
    QPushButton* FNastavit;
    QPushButton* FZavrit;
};
