#pragma once

#include "app/mail/model/KOdesilatelZasilky.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class TKSQLConnection;

// "Výběr odesílatele z více možných": several contacts hold the sender
// address of a received mail; the user picks the one who sent it.
class TFormDialogOdesilatelVyber : public TKForm {
    Q_OBJECT
public:
    TFormDialogOdesilatelVyber(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogOdesilatelVyber() override;

    void SetZasilka(const QString& idMailu);
    // Replaces the searched address (a fax number's consolidated form).
    void SetAdresa(const QString& adresa);
    // True on "Vybrat"; the chosen address row is then IdZvolene().
    bool Execute();
    const QString& IdZvolene() const { return FIdZvolene; }
    QTreeWidget* Seznam() const { return FSeznam; }

private:
    void ObnovPopisAdresy();
    void ObnovAkce();

    TKSQLConnection& FSession;
    QString FUlozena;
    QString FHledana;
    QString FIdZvolene;
    std::vector<TKandidatOdesilatele> FKandidati;
    QLabel* FKomentar;
    QLabel* FLbZasilka;
    QLabel* FLbOdesilatel;
    QTreeWidget* FSeznam;
    QPushButton* FVybrat;
    QPushButton* FZobrazit;
};
