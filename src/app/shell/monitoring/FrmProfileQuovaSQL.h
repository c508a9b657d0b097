#pragma once

#include "app/shell/monitoring/KProfilServeru.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QSplitter;
class QTableView;
class QWidget;
class TDataSetModel;
class TDataSource;
class TKSQLConnection;
class TSQLQuovaDataSet;

// "Profilování QuovaSQL": the server's statistics of statements and
// routines (or their copy TKPROF) as one list or as totals per routine,
// the clients connected, and the switches the server offers: PostgreSQL
// counts every session and profiles no source lines, so the window shows
// both as they are and says so. A routine's row opens it in the SQL
// procedure editor. Non-modal.
class TFormProfileQuovaSQL : public TKForm {
    Q_OBJECT
public:
    TFormProfileQuovaSQL(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormProfileQuovaSQL() override;

    // The switches' state from the server, the client list, the profile.
    void Inicializuj();
    // "Vyprázdnit _IV_PROFILE" after the question.
    void BtnProfilClearClick();
    // "_IV_PROFILE => TKPROF" after the question.
    void BtnProfilDoTkprofClick();
    // Either radio group: the lists' statements and columns again.
    void NastavDotazy();
    // A double click in the profile list at the column of the field.
    void ActUkazProcProfileExecute(const QString& pole);
    void ActUkazProcLineExecute();

    TKTabulkaProfilu Tabulka() const;
    void SetTabulka(TKTabulkaProfilu tabulka);
    TKModelProfilu Model() const;
    void SetModel(TKModelProfilu model);
    QString Kategorie() const { return FKategorie; }

    TSQLQuovaDataSet* QueProfile() const { return FQueProfile.get(); }
    TSQLQuovaDataSet* QueProc() const { return FQueProc.get(); }
    TSQLQuovaDataSet* QueClients() const { return FQueClients.get(); }
    QCheckBox* ChBoxProfileAll() const { return FChBoxProfileAll; }
    QCheckBox* ChBoxProfileLines() const { return FChBoxProfileLines; }
    QLabel* LblPostgres() const { return FLblPostgres; }
    QWidget* PnlProc() const { return FPnlProc; }
    QTableView* MrizkaProfilu() const { return FMrizkaProfilu; }

    // Opens a routine in the editor at the line; replaceable by tests.
    std::function<void(const QString& jmeno, int radek)> OnOtevriProceduru;

protected:
    void NactiFormProperty() override;
    void UlozFormProperty() override;

private:
    void Vytvor();
    void ObnovStavProfilovani();
    void NastavSloupce(TSQLQuovaDataSet& data, bool procedura);
    void QueProfileAfterScroll();
    void ZobrazSql(const QString& text);
    void VyberKategorii();
    void Proved(const std::function<void()>& akce, const char* rutina);

    TKSQLConnection& FSpojeni;
    std::unique_ptr<TSQLQuovaDataSet> FQueProfile;
    std::unique_ptr<TSQLQuovaDataSet> FQueProc;
    std::unique_ptr<TSQLQuovaDataSet> FQueClients;
    std::unique_ptr<TDataSource> FDsProfile;
    std::unique_ptr<TDataSource> FDsProc;
    std::unique_ptr<TDataSource> FDsClients;
    TDataSetModel* FModelProfile = nullptr;
    TDataSetModel* FModelProc = nullptr;
    TDataSetModel* FModelClients = nullptr;
    QCheckBox* FChBoxProfileAll = nullptr;
    QCheckBox* FChBoxProfileLines = nullptr;
    QLabel* FLblProfileAll = nullptr;
    QLabel* FLblProfileLines = nullptr;
    QLabel* FLblPostgres = nullptr;
    QLabel* FLblProcedura = nullptr;
    QButtonGroup* FRGrpKteraTabulka = nullptr;
    QButtonGroup* FRGrpModel = nullptr;
    QWidget* FPnlTop = nullptr;
    QWidget* FPnlProc = nullptr;
    QSplitter* FSplitHorni = nullptr;
    QSplitter* FSplitProc = nullptr;
    QTableView* FMrizkaKlientu = nullptr;
    QTableView* FMrizkaProfilu = nullptr;
    QTableView* FMrizkaProc = nullptr;
    QString FKategorie = QStringLiteral("X");
};
