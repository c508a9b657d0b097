#pragma once

#include "nonvisual/queries/KRegistrAdres.h"

#include <QFrame>
#include <QString>

class QAction;
class QLineEdit;
class QListWidget;

// The picker of a state, its region, the region's district and a place by
// its postcode: one list per level with a search edit above it. The lists
// up to the chosen level show; a double click in that level's list runs the
// choice action.
class TFrameDialogStatMisto : public QFrame {
    Q_OBJECT
public:
    explicit TFrameDialogStatMisto(QWidget* parent = nullptr);

    // Binds the choice action and the values the lists start at.
    void Pripoj(QAction* volba, const QString& stat, const QString& kraj, const QString& okres, const QString& psc);
    void SetUroven(int uroven);
    int Uroven() const { return FUroven; }
    // The chosen codes; empty when none.
    QString DejStat() const;
    QString DejKraj() const;
    QString DejOkres() const;
    QString DejPsc() const;
    // The place of the chosen postcode; empty when none.
    QString DejMisto() const;
    // The registers are read only: nothing is pending, the window may close.
    bool LzeZavrit() const { return true; }
    void FokusNaHledani();
    // Empties the lists and the search edits.
    void Vycisti();

    QListWidget* Seznam(int uroven) const { return FSeznamy[uroven]; }
    QLineEdit* Hledani(int uroven) const { return FHledani[uroven]; }

private:
    void Napln(int uroven);
    void Vyber(int uroven, const QString& kod);
    QString Vybrany(int uroven) const;
    void Filtruj(int uroven, const QString& text);

    QListWidget* FSeznamy[4] = {};
    QLineEdit* FHledani[4] = {};
    QWidget* FSloupce[4] = {};
    QAction* FVolba = nullptr;
    int FUroven = 0;
};
