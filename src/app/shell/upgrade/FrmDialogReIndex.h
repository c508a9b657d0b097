#pragma once

#include "app/shell/start/TKRevizeIndexu.h"
#include "visual/forms/TKForm.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKSQLConnection;

// "Revize indexů tabulek": checks and repairs the indexes of the server's
// system tables and of the session's data branch, table by table, and
// lists each table's state. A window serves one run; after a complete
// repair without errors it clears the branch's marker that asks for a
// revision. Shown modally (Spust); Esc does not close it while it runs.
class TFormDialogReIndex : public TKForm {
    Q_OBJECT
public:
    TFormDialogReIndex(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormDialogReIndex() override;

    // Runs the window through the modal runner; its modal result.
    int Spust();

    // "Zjistit a opravit" over "Vše bez fulltextových tabulek".
    void NastavVychozi();
    void SetZpusob(TKZpusobRevize zpusob);
    void SetRozsah(TKRozsahRevize rozsah);
    // Start the run as soon as the window is shown.
    bool AutoStart() const { return FAutoStart; }
    void SetAutoStart(bool value) { FAutoStart = value; }
    bool Bezi() const { return FBezi; }
    bool VseOk() const { return FVseOk; }

    // Runs the revision ("Start"); true when the run completed.
    bool ProvedRevizi();
    // "Omezit výpis na chyby".
    void OmezitNaChyby();
    // "Opravit teď", after a check-only run.
    void OpravitTed();
    // "Výsledek do clipboardu": every row as name, ": ", status, CR LF.
    QString Vysledek() const;

    QTreeWidget* Vypis() const { return FVypis; }
    QLabel* LbResult() const { return FLbResult; }
    QPushButton* TlacitkoStart() const { return FStart; }
    QPushButton* TlacitkoOmezit() const { return FOmezit; }
    QPushButton* TlacitkoOpravit() const { return FOpravit; }
    QPushButton* TlacitkoSchranka() const { return FSchranka; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Vytvor();
    TKZpusobRevize Zpusob() const;
    TKRozsahRevize Rozsah() const;
    void NastavStav(bool poBehu);
    void ProjdiTabulky(const std::vector<TKTabulkaRevize>& tabulky, bool aplikace);
    QTreeWidgetItem* PridejRadek(const TKTabulkaRevize& tabulka);
    void NastavRadek(QTreeWidgetItem* radek, const QString& stav);
    // Counts the rows and shows the result; the error rows left.
    int Spocitej();

    TKSQLConnection& FSpojeni;
    TKRevizeIndexu FRevize;
    bool FAutoStart = false;
    bool FBezi = false;
    bool FVseOk = true;
    bool FSpusteno = false;

    QRadioButton* FRBCheckOnly = nullptr;
    QRadioButton* FRBCheckRepair = nullptr;
    QRadioButton* FRBRepairOnly = nullptr;
    QRadioButton* FRBVse = nullptr;
    QRadioButton* FRBBezFTX = nullptr;
    QRadioButton* FRBProblematicke = nullptr;
    QTreeWidget* FVypis = nullptr;
    QLabel* FLbResult = nullptr;
    QProgressBar* FPrubeh = nullptr;
    QPushButton* FSchranka = nullptr;
    QPushButton* FStart = nullptr;
    QPushButton* FOmezit = nullptr;
    QPushButton* FOpravit = nullptr;
    QPushButton* FNapoveda = nullptr;
};
