#pragma once

#include <QFrame>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QToolBar;

// What the synthetic and the analytic account editors share: the account
// of a period shown, started, changed, saved, cancelled and deleted, the
// question before unsaved edits are lost, and the commands on the toolbar.
class TEditorUctu : public QFrame {
    Q_OBJECT
public:
    void SetObdobi(int idiUcObd);
    int Obdobi() const { return FObdobi; }
    // Shows the account (empty: nothing).
    virtual void SetUcet(const QString& ucet) = 0;
    QString Ucet() const { return FUcet; }

    void Edituj();
    // Writes the account; false (with the server's message) when refused.
    bool Uloz();
    void Zrus();
    void Smaz();
    bool Edituje() const { return FEdituje; }
    // Asks about unsaved edits: Yes saves (false when the save is refused),
    // No drops them, Cancel keeps editing and answers false.
    bool DataUlozena();

    // After a save or a delete (the host reads its list again).
    std::function<void(const QString& ucet)> PoZmene;
    // After the commands' state changed (editing started or ended, another
    // account shown).
    std::function<void()> PoZmeneStavu;

    QLineEdit* EdUcet() const { return FEdUcet; }
    QLineEdit* EdNazev() const { return FEdNazev; }
    QAction* Akce(const QString& jmeno) const;

protected:
    // Rod: "Syntetický" or "Analytický", the words of the questions;
    // rutina names a refused save.
    TEditorUctu(QWidget* parent, const QString& rod, const char* rutina);

    // A command on the editor's toolbar; a failure is reported under its name.
    QAction* PridejAkci(QToolBar* lista, const char* jmeno, const QString& text, const std::function<void()>& obsluha);
    // The shown account, not being edited.
    void ZobrazenUcet(const QString& ucet);
    // A new account started in the mask; the previous one comes back on
    // cancel.
    void ZacniNovy(const QString& maska, const QString& predchozi);
    bool JeNovy() const { return FNovy; }
    // The commands and edits by the state, then the host told.
    void ObnovStav();
    virtual void NastavStav() = 0;
    // Writes the edited account and answers its number; throws when refused.
    virtual QString Zapis() = 0;
    virtual void Vymaz() = 0;

    QLineEdit* FEdUcet = nullptr;
    QLineEdit* FEdNazev = nullptr;

private:
    QString FRod;
    const char* FRutina;
    int FObdobi = 0;
    QString FUcet;
    QString FPredchozi;
    bool FNovy = false;
    bool FEdituje = false;
};
