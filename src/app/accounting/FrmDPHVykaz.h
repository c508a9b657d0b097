#pragma once

#include "visual/forms/TKForm.h"

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class TDataSource;
class TKComboDphObdobi;
class TKDBGrid;
class TKDphObdobi;
class TKWQuery;

// "Přiznání k DPH a další výstupy z agendy DPH": the return of one VAT
// period for one of the own VAT numbers, generated on the server, its kinds
// with their pre-contations and rows, the print with the closing of the
// period and the XML return of a closed period. One window per process,
// shown without being modal.
class TFormDPHVykaz : public TKForm {
    Q_OBJECT
public:
    // Chooses the period (asking when the last return is too old, in the
    // future or missing) and generates it; MuzeZobrazit() tells whether a
    // period was chosen.
    explicit TFormDPHVykaz(QWidget* owner = nullptr);
    ~TFormDPHVykaz() override;

    // The window of the process, or null.
    static TFormDPHVykaz* Okno();

    bool MuzeZobrazit() const { return FMuzeZobrazit; }
    int Obdobi() const;
    QString Dic() const;
    const TKDphObdobi* DphObdobi() const;
    void ZvolObdobi(int idi);
    void ZvolDic(const QString& dic);
    void GenerujVykaz();

    QAction* Akce(const QString& jmeno) const;
    TKWQuery* QueVykazy() const { return FVykazy.get(); }
    TKWQuery* QueDruhyDPH() const { return FDruhy.get(); }
    TKWQuery* QuePredkon() const { return FPredkon.get(); }
    TKWQuery* QueRadky() const { return FRadky.get(); }
    QComboBox* UcetMd() const { return FUcetMd; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void VytvorOvladani();
    QMenu* MenuSouctu(const char* pripona, const QString& titulek, TKDBGrid* TFormDPHVykaz::*mrizka);
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda, void (TFormDPHVykaz::*obsluha)());
    void ComboObdobiClick();
    void OtevriVykaz();
    void OtevriDruhy();
    void PoPosunuDruhu();
    void PoPosunuPredkontace();
    void NaplnUctyMd();
    void FiltrujUcet();
    bool KontrolyDokladu();
    void OznamVygenerovano();
    void NastavOvladani();
    bool JeEditovatelnyDruh() const;
    void UpravCastky();
    void TiskniVykaz();
    void ExportPriznaniXml();
    void ExportRevers();
    // The definition of a closed period's export named in its header, the
    // print variables set; empty (told) when it cannot be exported.
    QString PripravExport(const QString& sqlDefinice);
    void TiskPrehledDokladu();
    void TiskRozpisDleDruhu();
    void TiskVypocetKoef();
    void TiskPodkladuSouhrHlas();
    // A listing of the period; with the VAT number, and with the period's
    // days when dnyObdobi is set.
    void TiskSestavy(const QString& idSestavy, bool sDic, bool dnyObdobi = false);
    void ZobrazDoklad();
    void ZobrazRadek();
    QString StatDic() const;
    void Chranene(const char* rutina, void (TFormDPHVykaz::*krok)());

    bool FMuzeZobrazit = true;
    bool FTiskBezi = false;
    // Per row of the kinds' list: whether the user fills it in himself.
    std::vector<bool> FEditovatelne;
    std::unique_ptr<TKWQuery> FVykazy;
    std::unique_ptr<TKWQuery> FDruhy;
    std::unique_ptr<TKWQuery> FPredkon;
    std::unique_ptr<TKWQuery> FRadky;
    std::unique_ptr<TDataSource> FDsDruhy;
    std::unique_ptr<TDataSource> FDsPredkon;
    std::unique_ptr<TDataSource> FDsRadky;
    TKComboDphObdobi* FComboObdobi = nullptr;
    QComboBox* FCoBoxDic = nullptr;
    QComboBox* FUcetMd = nullptr;
    QGroupBox* FSkupinaObdobi = nullptr;
    QLabel* FLblVytvoreno = nullptr;
    QLabel* FLblNadpis = nullptr;
    QLabel* FLblPredkon = nullptr;
    QLabel* FLblRadky = nullptr;
    TKDBGrid* FGridVykaz = nullptr;
    TKDBGrid* FGridPredkon = nullptr;
    TKDBGrid* FGridRadky = nullptr;
};

// Brings the process's VAT return window up, or makes it (not shown when
// no period was chosen).
void OtevriVykazDph(QWidget* vlastnik);
