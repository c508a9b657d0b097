#pragma once

#include "visual/forms/TKForm.h"

class QPushButton;
class QRadioButton;
class QTreeWidget;
class TKDatovaTrida;

// Shows the database columns of one object class as a tree, a branch per
// table of the class, from the class's basic or complete field list, and
// returns the technical name the user picks.
class TFormDialogVyberSloupec : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogVyberSloupec(QWidget* owner = nullptr);

    QString Trida() const { return FKodTridy; }
    // A code that no class has leaves the caption and the tree as they are.
    void SetTrida(const QString& kodTridy);
    // The chosen technical name: empty without a choice, else the node's
    // text up to its first comma.
    QString DejSloupec() const;

    QTreeWidget* Tree() const { return FTree; }
    QRadioButton* RBZakladni() const { return FZakladni; }
    QRadioButton* RBKompletni() const { return FKompletni; }
    QPushButton* BtnOK() const { return FOk; }

private:
    void NaplnStrom();
    QStringList SeznamSloupcu() const;

    QString FKodTridy;
    TKDatovaTrida* FTrida = nullptr;
    QTreeWidget* FTree;
    QRadioButton* FZakladni;
    QRadioButton* FKompletni;
    QPushButton* FOk;
    QPushButton* FCancel;
};
