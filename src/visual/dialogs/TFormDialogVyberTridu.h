#pragma once

#include "visual/forms/TKForm.h"

class QPushButton;
class QWidget;
class TKDatovaTrida;
class TKTreeVsechnyTridy;

// Lets the user pick an object class below a root class, typically the
// kind of a new object: callers set the root, run the dialog and, after
// OK, read the chosen class. A double click on a class is OK.
class TFormDialogVyberTridu : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogVyberTridu(QWidget* owner = nullptr);

    // Builds the tree of the logged-in user's classes below the root.
    void SetTridaRoot(const QString& kod);
    // The selected node's class, or none.
    TKDatovaTrida* GetVybranaTrida() const;

    TKTreeVsechnyTridy* TreeTridy() const { return FTree; }
    QWidget* PnlButtons() const { return FPanel; }
    QPushButton* BtnOK() const { return FOk; }
    QPushButton* BtnCancel() const { return FCancel; }

private:
    TKTreeVsechnyTridy* FTree;
    QWidget* FPanel;
    QPushButton* FOk;
    QPushButton* FCancel;
};
