#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class TBasicAction;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// The rows of one SQL query in a grid with a comment above it. The query's
// first column is an object id and its second may be one; the viewer
// command opens the object of the second column when that column is
// selected, else the first column's.
class TFormSimpleQuery : public TKForm {
    Q_OBJECT
public:
    explicit TFormSimpleQuery(QWidget* owner);
    ~TFormSimpleQuery() override;

    QLabel* KStatTextComment() const { return FKomentar; }
    TKDBGrid* KDBGrid() const { return FGrid; }
    TKWQuery* Query() const { return FQuery.get(); }
    QAction* ActViewKontaktAB() const { return FActView; }

    void SetKomentar(const QString& text);
    // Reads the statement's rows with its input host variables bound (the
    // query is reopened).
    void SetSQL(const QString& text, const TKSQLArgs& args = {});
    void ActViewKontaktABExecute();

    // Where the viewer opens; by default the global actions' opener.
    std::function<void(const QString& idObjektu)> OnOtevriProhlizec;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void DoClose(TCloseAction& action) override;

private:
    std::unique_ptr<TKWQuery> FQuery;
    std::unique_ptr<TDataSource> FZdroj;
    std::unique_ptr<TBasicAction> FMost;
    QLabel* FKomentar;
    TKDBGrid* FGrid;
    QAction* FActView;
};
