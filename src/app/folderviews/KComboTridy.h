#pragma once

#include <QComboBox>
#include <QString>
#include <functional>

class TKDatoveTridy;

// The class choice under a folder's list: a class and every class below
// it, indented by depth, that the user may see. Choosing one tells the
// owner; setting one from code does not.
class TKComboTridy : public QComboBox {
    Q_OBJECT
public:
    explicit TKComboTridy(QWidget* parent = nullptr);

    // Lists the subtree of the code from the session's classes (none: empty).
    void NastavKoren(const TKDatoveTridy* tridy, const QString& kodKorene);
    QString TridaRoot() const { return FKoren; }
    // Selects the class; a code outside the list selects nothing.
    void SelectKodTridy(const QString& kod);
    // The selected class code; empty without a selection.
    QString KodTridy() const;

    std::function<void(const QString& kodTridy)> OnChangeNode;

private:
    QString FKoren;
};
