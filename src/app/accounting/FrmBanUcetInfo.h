#pragma once

#include "app/accounting/model/KBanUcty.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QLabel;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// "Použití bankovního účtu": who holds an account and where it is used
// (the statement rows paying from or to it, the other holders). The
// details need the right: the default group's role for an employee's
// account, else the read right on one of the own bank accounts.
class TFormBanUcetInfo : public TKForm {
    Q_OBJECT
public:
    explicit TFormBanUcetInfo(QWidget* owner = nullptr);
    ~TFormBanUcetInfo() override;

    // The account, and its holder when known; read at once.
    void SetUcet(const QString& swift, const QString& cislo, const QString& idSubjc = QString());

    const TKInfoBanUctu& InfoUctu() const { return FInfo; }
    QLabel* LblKontakt() const { return FLblKontakt; }
    QLabel* LblCislo() const { return FLblCislo; }
    QLabel* LblZanik() const { return FLblZanik; }
    QTabWidget* Zalozky() const { return FZalozky; }
    TKWQuery& QuePlatby() const { return *FQuePlatby; }
    TKWQuery& QueVyskyty() const { return *FQueVyskyty; }
    QLineEdit* EdFiltrVS() const { return FEdFiltr; }
    // Reads the payments again with the filter edit's symbol.
    void Filtrovat();
    // A double click on a symbol: filters by it, or clears the filter it set.
    void PrepniFiltr(const QString& varSymbol);

private:
    void NaplnZalozku();

    QString FSwift;
    QString FCislo;
    TKInfoBanUctu FInfo;
    bool FPlatbyNacteny = false;
    bool FVyskytyNacteny = false;
    std::unique_ptr<TKWQuery> FQuePlatby;
    std::unique_ptr<TKWQuery> FQueVyskyty;
    std::unique_ptr<TDataSource> FDsPlatby;
    std::unique_ptr<TDataSource> FDsVyskyty;
    QLabel* FLblKontakt = nullptr;
    QLabel* FLblCislo = nullptr;
    QLabel* FLblSwift = nullptr;
    QLabel* FLblAutor = nullptr;
    QLabel* FLblZmeneno = nullptr;
    QLabel* FLblPoznamka = nullptr;
    QLabel* FLblZanikTitulek = nullptr;
    QLabel* FLblZanik = nullptr;
    QTabWidget* FZalozky = nullptr;
    QLineEdit* FEdFiltr = nullptr;
    TKDBGrid* FGridPlatby = nullptr;
    TKDBGrid* FGridVyskyty = nullptr;
};
