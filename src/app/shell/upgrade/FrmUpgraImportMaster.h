#pragma once

#include "visual/forms/TKForm.h"

class QAction;
class QLabel;
class QPushButton;
class TKSQLConnection;

// "Import _Lumra_Master.apl do databáze": replaces the service branch
// _lumra_master on the server by the export shipped in the install
// folder, with nobody else on the server, the server's work stopped and
// locked, the authors of the old branch kept. The export is tried first
// under a name of its own, so a file that does not import leaves the old
// branch in place. Result 1 after a successful import, 2 otherwise.
class TFormUpgraImportMaster : public TKForm {
    Q_OBJECT
public:
    explicit TFormUpgraImportMaster(QWidget* owner);

    // Runs the window through the modal runner; its modal result.
    int Spust();

    void SetConnection(TKSQLConnection* spojeni);
    void SetInfo(const QString& text);
    void ActInstallExecute();

    QAction* ActInstall() const { return FActInstall; }
    QLabel* LbZdrojCesta() const { return FLbZdrojCesta; }
    QLabel* LbZdrojDatum() const { return FLbZdrojDatum; }
    QLabel* LbZdrojKontrola() const { return FLbZdrojKontrola; }
    QLabel* LbCilDatum() const { return FLbCilDatum; }
    QLabel* LbCilKontrola() const { return FLbCilKontrola; }
    QLabel* LbStav() const { return FLbStav; }

private:
    void NactiUdaje();
    bool Importuj();
    void NastavStav(const QString& text, const QColor& barva);

    TKSQLConnection* FSpojeni = nullptr;
    QAction* FActInstall;
    QLabel* FInfo;
    QLabel* FLbZdrojCesta;
    QLabel* FLbZdrojDatum;
    QLabel* FLbZdrojKontrola;
    QLabel* FLbCilDatabaze;
    QLabel* FLbCilAplikace;
    QLabel* FLbCilDatum;
    QLabel* FLbCilKontrola;
    QLabel* FLbStav;
    QPushButton* FBtnStorno;
};
