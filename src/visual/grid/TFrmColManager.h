#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TKCustomCxGrid;
class TKDBGrid;

// "Viditelnost sloupců": a line per column of the grid in view order, its
// caption, ticked while the column shows. A double click renames the line;
// "Nastavit" applies the ticks and captions to the grid (the captions for
// the grid's life), "Zavřít" (also Esc) changes nothing. Made for each use;
// it stores nothing. Over a grid with column filters it also adds a
// condition on the selected line's column to the list's filter, or drops
// the filter.
class TFrmColManager : public TKForm {
    Q_OBJECT
public:
    explicit TFrmColManager(TKDBGrid* grid);

    // Runs the window modally; the modal result.
    int Spust();

    QListWidget* CheckListBox() const { return FSeznam; }
    QPushButton* BtnNastavit() const { return FNastavit; }
    QPushButton* BtnZavrit() const { return FZavrit; }
    // The filter part; null over a grid without column filters.
    QGroupBox* Filtr() const { return FFiltr; }
    QComboBox* CmbOperator() const { return FOperator; }
    QLineEdit* EdtHodnota() const { return FHodnota; }
    QCheckBox* ChbNebo() const { return FNebo; }
    QPushButton* BtnZrusitFiltr() const { return FZrusitFiltr; }

private:
    void Naplnit();
    void Prejmenuj(QListWidgetItem* radek);
    void Nastav();
    void VytvorFiltr();
    // Adds the typed condition; false (told to the user) when it does not fit.
    bool PridejPodminku();

    TKDBGrid* FGrid;
    QListWidget* FSeznam;
    QPushButton* FNastavit;
    QPushButton* FZavrit;
    TKCustomCxGrid* FCxGrid = nullptr;
    QGroupBox* FFiltr = nullptr;
    QComboBox* FOperator = nullptr;
    QLineEdit* FHodnota = nullptr;
    QCheckBox* FNebo = nullptr;
    QPushButton* FZrusitFiltr = nullptr;
};
