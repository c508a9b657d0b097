#pragma once

#include "visual/forms/TKForm.h"

class QLabel;
class QPushButton;
class TKGlobInfo;
class TKSQLConnection;

// "O aplikaci": the program's name and version, the installed client
// kernel and database server against the minimums the system requires,
// the data version of the branch and the number of users logged in with
// the main client (a click lists them).
class TFormOaplikaci : public TKForm {
    Q_OBJECT
public:
    TFormOaplikaci(QWidget* owner, TKSQLConnection& spojeni, const TKGlobInfo& globInfo);

    // Runs the window through the modal runner; its modal result.
    int Spust();

    // "OK" in green or "!!!" in bold red beside an installed version.
    static void NastavStavVerze(QLabel* label, bool nizsi);
    void LbPrihlasenoClick();

    QLabel* LbVerze() const { return FLbVerze; }
    QLabel* LbKlient() const { return FLbKlient; }
    QLabel* LbKlientStav() const { return FLbKlientStav; }
    QLabel* LbServer() const { return FLbServer; }
    QLabel* LbServerStav() const { return FLbServerStav; }
    QLabel* LbVerzeDat() const { return FLbVerzeDat; }
    QLabel* LbPrihlaseno() const { return FLbPrihlaseno; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NastavPocetPrihlasenych();

    TKSQLConnection& FSpojeni;
    int FPrihlaseno = 0;
    QLabel* FLbVerze;
    QLabel* FLbKlient;
    QLabel* FLbKlientStav;
    QLabel* FLbServer;
    QLabel* FLbServerStav;
    QLabel* FLbVerzeDat;
    QLabel* FLbPrihlaseno;
};
