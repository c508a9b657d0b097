#pragma once

#include "app/accounting/DialogTiskUctu.h"
#include "app/accounting/model/KTiskKnih.h"
#include "visual/forms/TKForm.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class TKWQueryTisk;

// "Tisk hlavní knihy": the general ledger, the book of analytic or
// off-balance accounts or the trial balance, of all accounts or the chosen
// class or group, filtered by type, balance and tax deductibility, sorted
// by number or by a statement's rows, with subtotals of classes or of
// three levels.
class TFormDialogTiskHlkni : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogTiskHlkni(QWidget* owner = nullptr);

    // The node: its caption, its key ("-" the root) and whether it is a
    // class (else a group).
    void Nastav(const TObdobiTisku& obdobi, const QString& uzelText, const QString& uzelKlic, bool trida);
    KTiskKnih::TVolbyKnihy Volby() const;
    // The report's description, variables and filter into the query.
    void NaplnTisk(TKWQueryTisk& tisk);

    QRadioButton* RB1Vsechno() const { return FVsechno; }
    QRadioButton* RB1Vybrane() const { return FVybrane; }
    QCheckBox* ChBoxDanUznatelne() const { return FDanove; }
    QRadioButton* RB2Anal() const { return FAnal; }
    QRadioButton* RB2Synt() const { return FSynt; }
    QRadioButton* RB2Oba() const { return FOba; }
    QRadioButton* RBNeprazdnyKonec() const { return FKonec; }
    QRadioButton* RBNeprazdneCokoliv() const { return FCokoliv; }
    QRadioButton* RBVcetnePrazdnych() const { return FPrazdne; }
    QCheckBox* KChBoxRozvahove() const { return FRozvahove; }
    QCheckBox* KChBoxVysledkove() const { return FVysledkove; }
    QCheckBox* KChBoxPodRozvahove() const { return FPodrozvahove; }
    QRadioButton* RBOrderByCislo() const { return FPodleCisla; }
    QRadioButton* RBOrderByVykaz() const { return FPodleVykazu; }
    QComboBox* ComboVykazy() const { return FVykazy; }
    QRadioButton* RBSouctyPouzeTridy() const { return FTridy; }
    QRadioButton* RBSouctyTriUrovne() const { return FTriUrovne; }
    TBoxObdobiTisku* BoxObdobi() const { return FObdobi; }

private:
    void NactiVykazy(int obdobi);
    void DruhZmenen();
    void TridenZmeneno();
    void TypZmenen(QCheckBox* zmeneny);
    void NastavSoucty();

    int FObdobiVykazu = -1;
    QRadioButton* FVsechno = nullptr;
    QRadioButton* FVybrane = nullptr;
    QCheckBox* FDanove = nullptr;
    QRadioButton* FAnal = nullptr;
    QRadioButton* FSynt = nullptr;
    QRadioButton* FOba = nullptr;
    QRadioButton* FKonec = nullptr;
    QRadioButton* FCokoliv = nullptr;
    QRadioButton* FPrazdne = nullptr;
    QCheckBox* FRozvahove = nullptr;
    QCheckBox* FVysledkove = nullptr;
    QCheckBox* FPodrozvahove = nullptr;
    QRadioButton* FPodleCisla = nullptr;
    QRadioButton* FPodleVykazu = nullptr;
    QComboBox* FVykazy = nullptr;
    QRadioButton* FTridy = nullptr;
    QRadioButton* FTriUrovne = nullptr;
    TBoxObdobiTisku* FObdobi = nullptr;
    QString FUzelKlic;
};
