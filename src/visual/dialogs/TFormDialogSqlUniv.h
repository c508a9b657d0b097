#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QLabel;
class QTableView;
class TDataSetModel;
class TKDataSource;
class TKWQuery;
class TKXStatusBar;

// A read-only window that lists the result of one query under a heading:
// the form's own query with the caller's SQL, or a dataset the caller puts
// into DsData (and keeps). The dataset opens when the window shows and
// closes when it closes.
class TFormDialogSqlUniv : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogSqlUniv(QWidget* owner = nullptr);
    ~TFormDialogSqlUniv() override;

    void SetNadpis(const QString& text);
    // The text of DsData's dataset, closed first when open.
    void SetSQL(const QString& text);

    TKDataSource* DsData() const { return FDsData.get(); }
    TKWQuery* QueData() const { return FQueData.get(); }
    QLabel* PnlTopSqlUniv() const { return FNadpis; }
    QTableView* KDBGridSqlUniv() const { return FGrid; }
    TKXStatusBar* KXStBarSqlUniv() const { return FStatus; }

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    std::unique_ptr<TKWQuery> FQueData;
    std::unique_ptr<TKDataSource> FDsData;
    TDataSetModel* FModel;
    QLabel* FNadpis;
    QTableView* FGrid;
    TKXStatusBar* FStatus;
};
