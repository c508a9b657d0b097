#pragma once

#include "app/shell/upgrade/KOknoKontrolyTabulek.h"

class QLabel;

// "Tabulky, ve kterých je porušena referenční integrita": runs the
// server's check of the declared references, lists the tables with
// violating rows, shows one table's violating rows and deletes them after
// the user confirmed how many of which table go.
class TFormUpgraCtrIntegrity : public TKOknoKontrolyTabulek {
    Q_OBJECT
public:
    explicit TFormUpgraCtrIntegrity(QWidget* owner);
    ~TFormUpgraCtrIntegrity() override;

    QAction* ActTisk() const { return FActTisk; }
    QAction* ActDetail() const { return FActDetail; }
    QAction* ActVcAll() const { return FActVcAll; }
    QAction* ActSmazat() const { return FActSmazat; }
    QLabel* LblDetail() const { return FLblDetail; }
    TSQLQuovaDataSet* QueDetail() const { return FQueDetail.get(); }
    TKDBGrid* GridDetail() const { return FGridDetail; }

    void ActTiskExecute();
    void ActDetailExecute();
    void ActVcAllExecute();
    void ActSmazatExecute();

protected:
    void AktualizujAkce() override;
    void DoClose(TCloseAction& action) override;

private:
    void QueDetailAfterOpen();
    int PocetVadnych() const;

    QAction* FActTisk;
    QAction* FActDetail;
    QAction* FActVcAll;
    QAction* FActSmazat;
    QLabel* FLblDetail;
    std::unique_ptr<TSQLQuovaDataSet> FQueDetail;
    std::unique_ptr<TDataSource> FZdrojDetailu;
    TKDBGrid* FGridDetail;
};
