#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TKLookupCombo;
class TKSQLConnection;
struct TNovaVetev;

// "Inicializace serveru a tvorba nové datové větve": mode 1 prepares a
// server that the system has not used yet (its properties, the master
// branch, optionally the demonstration branch) and usually goes on to
// mode 2, which makes a new data branch from the master with its
// administrator, own organisation, bank account and basic settings. The
// opener sets the connection, the cancellable flag and the mode, runs it
// (Spust) and, after mode 2 with OK, reads the branch list again. A
// non-cancellable window closes only with OK or while Ctrl is held; a
// failure makes it cancellable. The connection is not owned.
class TFormUpgraSettings : public TKForm {
    Q_OBJECT
public:
    enum TRezim { RezimServer = 1, RezimVetev = 2 };

    explicit TFormUpgraSettings(QWidget* owner = nullptr);

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* connection);
    int Rezim() const { return FRezim; }
    void SetRezim(int rezim);
    bool Zrusitelny() const { return FZrusitelny; }
    void SetZrusitelny(bool value) { FZrusitelny = value; }

    int Spust();

    // The published handlers.
    void BtnServerClick();
    void BtnApplClick();
    void BtnHelpClick();
    void KLoCoStatChange();
    void EdApplExit();

    QGroupBox* PnlServer() const { return FPnlServer; }
    QGroupBox* PnlVetev() const { return FPnlVetev; }
    QLabel* LblServer() const { return FLblServer; }
    TKLookupCombo* KLoCoPeriod() const { return FKLoCoPeriod; }
    QSpinBox* EdHesloMinDelka() const { return FEdHesloMinDelka; }
    QSpinBox* EdHesloExpir() const { return FEdHesloExpir; }
    QLineEdit* EdOffset() const { return FEdOffset; }
    QCheckBox* ChBDefaultComp() const { return FChBDefaultComp; }
    QCheckBox* ChBoxLumraDemo() const { return FChBoxLumraDemo; }
    QCheckBox* ChBoxPropTabProperties() const { return FChBoxPropTabProperties; }
    QCheckBox* ChBoxTraceOptions() const { return FChBoxTraceOptions; }
    QPushButton* BtnServer() const { return FBtnServer; }
    QLineEdit* EdAppl() const { return FEdAppl; }
    QLineEdit* EdPrijmeni() const { return FEdPrijmeni; }
    QLineEdit* EdJmeno() const { return FEdJmeno; }
    QComboBox* KComboUsers() const { return FKComboUsers; }
    QComboBox* ComboICO() const { return FComboICO; }
    QLineEdit* EdOrganizace() const { return FEdOrganizace; }
    QLineEdit* EdDic() const { return FEdDic; }
    QLineEdit* EdDomena() const { return FEdDomena; }
    TKLookupCombo* KLoCoStat() const { return FKLoCoStat; }
    QLineEdit* EdSkupina() const { return FEdSkupina; }
    QLineEdit* EdCisloUctu() const { return FEdCisloUctu; }
    TKLookupCombo* KLoCoBanka() const { return FKLoCoBanka; }
    TKLookupCombo* KLoCoMena() const { return FKLoCoMena; }
    TKLookupCombo* KLoCoZdrojSada() const { return FKLoCoZdrojSada; }
    QLineEdit* EdAnal() const { return FEdAnal; }
    TKLookupCombo* KLoCoDatVyst() const { return FKLoCoDatVyst; }
    TKLookupCombo* KLoCoVykazDPH() const { return FKLoCoVykazDPH; }
    QCheckBox* ChBoxVystZauctuje() const { return FChBoxVystZauctuje; }
    QSpinBox* EdPocMist() const { return FEdPocMist; }
    QSpinBox* EdDelkaStred() const { return FEdDelkaStred; }
    QSpinBox* EdDelkaUsek() const { return FEdDelkaUsek; }
    QPushButton* BtnAppl() const { return FBtnAppl; }
    QPushButton* BtnHelp() const { return FBtnHelp; }
    QPushButton* BtnZavrit() const { return FBtnZavrit; }

    void done(int result) override;

protected:
    bool CloseQuery() override;
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VytvorServer();
    void VytvorVetev();
    void NactiServer();
    void PripravVetev();
    void ZajistiMaster();
    void NaplnSeznamy();
    void NaplnLoginy();
    // The first required field of the new branch section left empty, or null.
    QWidget* PrvniPrazdne() const;
    TNovaVetev UdajeVetve() const;
    bool ProvedZalozeni(const TNovaVetev& vetev);
    // A new administrator's login gets its password first; false when cancelled.
    bool PripravLogin(const TNovaVetev& vetev);
    void VyberNazev();
    void NastavPovoleni();
    void ZamerFokus();

    TKSQLConnection* FConnection = nullptr;
    int FRezim = 0;
    bool FZrusitelny = true;
    QString FPosledniZeme;
    int FVysledek = 0;

    QGroupBox* FPnlServer;
    QLabel* FLblServer;
    TKLookupCombo* FKLoCoPeriod;
    QSpinBox* FEdHesloMinDelka;
    QSpinBox* FEdHesloExpir;
    QLineEdit* FEdOffset;
    QCheckBox* FChBDefaultComp;
    QCheckBox* FChBoxLumraDemo;
    QCheckBox* FChBoxPropTabProperties;
    QCheckBox* FChBoxTraceOptions;
    QPushButton* FBtnServer;
    QHBoxLayout* FServerTlacitka = nullptr;

    QGroupBox* FPnlVetev;
    QLineEdit* FEdAppl;
    QLineEdit* FEdPrijmeni;
    QLineEdit* FEdJmeno;
    QComboBox* FKComboUsers;
    QComboBox* FComboICO;
    QLineEdit* FEdOrganizace;
    QLineEdit* FEdDic;
    QLineEdit* FEdDomena;
    TKLookupCombo* FKLoCoStat;
    QLineEdit* FEdSkupina;
    QLineEdit* FEdCisloUctu;
    TKLookupCombo* FKLoCoBanka;
    TKLookupCombo* FKLoCoMena;
    TKLookupCombo* FKLoCoZdrojSada;
    QLineEdit* FEdAnal;
    TKLookupCombo* FKLoCoDatVyst;
    TKLookupCombo* FKLoCoVykazDPH;
    QCheckBox* FChBoxVystZauctuje;
    QSpinBox* FEdPocMist;
    QSpinBox* FEdDelkaStred;
    QSpinBox* FEdDelkaUsek;
    QPushButton* FBtnAppl;
    QPushButton* FBtnHelp;
    QPushButton* FBtnZavrit;
    QHBoxLayout* FTlacitka = nullptr;
};

// The first entry into a server the system has not prepared: refused
// without the three administrator roles or the master branch file, else
// the window in mode 1, not cancellable.
void SpustInicializaciServeru(TKSQLConnection& session, QWidget* vlastnik);
// "Vytvořit novou datovou větev" of the login window: the window in mode 2,
// cancellable; true when a branch was made.
bool SpustTvorbuVetve(TKSQLConnection& session, QWidget* vlastnik);
