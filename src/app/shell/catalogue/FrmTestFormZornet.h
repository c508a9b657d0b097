#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QTableView;
class TDataSetModel;
class TKDBEdit;
class TKDataSource;
class TKSQLConnection;
class TKWQuery;

// "TestFormZornet": the system's own data-aware components over the branch,
// for trying them by hand: the contacts the user may read in a grid, and
// the current one's number and name in bound edits that follow the grid.
// Nothing is written: the edits are read-only.
class TFormTestFormZornet : public TKForm {
    Q_OBJECT
public:
    TFormTestFormZornet(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormTestFormZornet() override;

    TKWQuery* QueKontakty() const { return FQueKontakty.get(); }
    QTableView* Mrizka() const { return FMrizka; }
    TKDBEdit* EdCislo() const { return FEdCislo; }
    TKDBEdit* EdNazev() const { return FEdNazev; }

private:
    std::unique_ptr<TKWQuery> FQueKontakty;
    std::unique_ptr<TKDataSource> FZdroj;
    TDataSetModel* FModel;
    QTableView* FMrizka;
    TKDBEdit* FEdCislo;
    TKDBEdit* FEdNazev;
};
