#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QCheckBox;
class QTableView;
class TDataSetModel;
class TDataSource;
class TKSQLConnection;
class TSQLQuovaDataSet;

// The overview of the server's users with the administrator groups the
// system's maintenance needs and, for a data branch, its roles AUTHOR and
// ADMINISTRATOR; by default only users with at least one of them. Offered
// wherever maintenance is refused for lack of rights. Shown modally.
class TFormUserRights : public TKForm {
    Q_OBJECT
public:
    TFormUserRights(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormUserRights() override;

    // Runs the window through the modal runner; its modal result.
    int Spust();
    // The branch whose roles are shown (empty: none); reopens the list.
    void SetAplikace(const QString& vetev);
    QString Aplikace() const { return FAplikace; }

    TSQLQuovaDataSet* QuePrava() const { return FQuePrava.get(); }
    QCheckBox* ChBoxFiltr() const { return FChBoxFiltr; }
    QTableView* Mrizka() const { return FMrizka; }

protected:
    void DoClose(TCloseAction& action) override;

private:
    void Vytvor();
    void Filtruj(bool zapnuto);
    void NastavSloupce();

    QString FAplikace;
    std::unique_ptr<TSQLQuovaDataSet> FQuePrava;
    std::unique_ptr<TDataSource> FZdroj;
    QCheckBox* FChBoxFiltr = nullptr;
    QTableView* FMrizka = nullptr;
    TDataSetModel* FModel = nullptr;
};

// Creates the overview for the owner, shows it modally for the branch and
// frees it.
void ZobrazPravaUzivatelu(QWidget* owner, TKSQLConnection& spojeni, const QString& vetev);
// Where maintenance was refused for lack of rights: asks "Zobrazit přehled
// práv uživatelů SQL?" and shows the overview on Yes; whether it was shown.
bool NabidniPravaUzivatelu(QWidget* owner, TKSQLConnection& spojeni, const QString& vetev);
