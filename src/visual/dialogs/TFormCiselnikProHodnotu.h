#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QTableWidget;
class TKSQLConnection;

// The large code-list window over a table code list: its codes and names
// in a list, the typed text located as a code beginning; OK takes the
// current row, "Vymazat" answers an empty value, "Storno" cancels.
class TFormCiselnikProHodnotu : public QDialog {
    Q_OBJECT
public:
    TFormCiselnikProHodnotu(const QString& tabulka, TKSQLConnection* session, QWidget* parent = nullptr);

    // Whether the table is a code list this window knows.
    static bool ZnaTabulku(const QString& tabulka);

    // An agenda's editor of a table's code list, offered as "Editace
    // číselníku" (given the window and the current code); the list is read
    // again after it.
    using TEditace = std::function<void(QWidget* vlastnik, const QString& kod)>;
    static void RegistrujEditaci(const QString& tabulka, TEditace editace);
    void Edituj();

    QLineEdit* EditHledat() const { return FHledat; }
    QTableWidget* Seznam() const { return FSeznam; }
    // The rows of a part of the code list (its codes and names, bound);
    // empty: all of it.
    void SetVyber(const TKDotaz& vyber);
    // The locate: the first row whose code begins with the text.
    void Vyhledej(const QString& text);
    // The code chosen, empty after "Vymazat".
    QString Hodnota() const { return FHodnota; }
    void done(int vysledek) override;

private:
    void NactiSeznam();
    void Potvrd();
    void Vymaz();

    QLineEdit* FHledat;
    QTableWidget* FSeznam;
    QString FTabulka;
    TKSQLConnection* FSession;
    QString FHodnota;
    TKDotaz FVyber;
    bool FVymazat = false;
};

// The code-list choice for a value: true with the chosen code in hodnota,
// true with an empty one when the user cleared it; a cancelled choice ends
// with the silent abort. A table the window does not know is told and
// gives false. A selection lists only its rows of the code list.
bool DejCiselnikProHodnotu(const QString& tabulka, QString& hodnota, QWidget* parent = nullptr,
                           const TKDotaz& vyber = {});
