#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The window that lets the user choose one item of a list: sized to the
// widest item, an optional grey header above the list, "Zvolit" and (unless
// the choice is obligatory) "Zpět". A double click chooses. The list and
// the header stretch with the window, the buttons keep to its bottom right.
class TKListChoiceForm : public QDialog {
    Q_OBJECT
public:
    TKListChoiceForm(const QStringList& polozky, const QString& titulek, bool povinne, const QString& zahlavi,
                     QWidget* parent = nullptr);

    int VybranyIndex() const;
    QListWidget* Seznam() const { return FSeznam; }

    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rozmisti();

    bool FPovinne;
    QLabel* FZahlavi = nullptr;
    QListWidget* FSeznam;
    QPushButton* FZvolit;
    QPushButton* FZpet = nullptr;
    // Distances kept from the right and bottom edges while resizing.
    int FOkrajSeznamuDole = 0;
};
