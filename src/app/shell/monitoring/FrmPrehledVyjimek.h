#pragma once

#include "app/shell/monitoring/KPrehledVyjimek.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QTextBrowser;
class TDataSetModel;
class TDataSource;
class TKComboCiselnik;
class TKSQLConnection;
class TSQLQuovaDataSet;

// "Přehled výskytů výjimek": the exceptions the clients logged in the log
// of objects, filtered by user, days, subsystem, number, value, routine
// and severity; every change of a filter reloads the list. The current
// row's event, severity, object and message stand below it. Shown modally.
class TFormPrehledVyjimek : public TKForm {
    Q_OBJECT
public:
    TFormPrehledVyjimek(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormPrehledVyjimek() override;

    int Spust();
    // The filter of the controls as they stand.
    TKFiltrVyjimek Filtr() const;
    // Reloads the list with the controls' filter (NactiUdalosti).
    void OsetriZmenuFiltru();

    TSQLQuovaDataSet* QueUdalosti() const { return FQueUdalosti.get(); }
    QComboBox* ComUzivatel() const { return FComUzivatel; }
    QDateEdit* DatOd() const { return FDatOd; }
    QDateEdit* DatDo() const { return FDatDo; }
    QComboBox* ComSubsystem() const { return FComSubsystem; }
    QLineEdit* EdCislo() const { return FEdCislo; }
    QLineEdit* EdHodnota() const { return FEdHodnota; }
    QLineEdit* EdRutina() const { return FEdRutina; }
    TKComboCiselnik* ComZavaznost() const { return FComZavaznost; }
    QLabel* LblUdalost() const { return FLblUdalost; }
    QLabel* LblZavaznost() const { return FLblZavaznost; }
    QTextBrowser* Zprava() const { return FZprava; }
    QTableView* Mrizka() const { return FMrizka; }

private:
    void Vytvor();
    void NaplnSeznamy();
    void UkazRadek();

    TKSQLConnection& FSpojeni;
    std::unique_ptr<TSQLQuovaDataSet> FQueUdalosti;
    std::unique_ptr<TDataSource> FZdroj;
    TDataSetModel* FModel = nullptr;
    QComboBox* FComUzivatel = nullptr;
    QDateEdit* FDatOd = nullptr;
    QDateEdit* FDatDo = nullptr;
    QComboBox* FComSubsystem = nullptr;
    QLineEdit* FEdCislo = nullptr;
    QLineEdit* FEdHodnota = nullptr;
    QLineEdit* FEdRutina = nullptr;
    TKComboCiselnik* FComZavaznost = nullptr;
    QTableView* FMrizka = nullptr;
    QLabel* FLblUdalost = nullptr;
    QLabel* FLblZavaznost = nullptr;
    QLabel* FLblObjekt = nullptr;
    QTextBrowser* FZprava = nullptr;
    bool FPlneni = false;
};
