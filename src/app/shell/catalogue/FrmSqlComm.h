#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTableView;
class TDataSetModel;
class TDataSource;
class TKSQLConnection;
class TSQLQuovaDataSet;

// "Data Browser": the developer's SQL window. The statement typed above
// runs on the user's own login, so the server's rights hold; the rows of a
// query come into the read-only grid below, any other statement is
// executed and the number of its rows is told. A failure is shown in the
// window in the system's words, and the text stays for mending.
class TFormSqlComm : public TKForm {
    Q_OBJECT
public:
    TFormSqlComm(QWidget* owner, TKSQLConnection& spojeni);
    ~TFormSqlComm() override;

    // Runs the text of the editor; true when it ran.
    bool Spust();
    // Whether the statement gives rows (a query) rather than changing them.
    static bool VraciRadky(const QString& prikaz);

    QPlainTextEdit* EdSql() const { return FEdSql; }
    QAction* ActSpustit() const { return FActSpustit; }
    QTableView* Mrizka() const { return FMrizka; }
    QLabel* LbStav() const { return FLbStav; }
    TSQLQuovaDataSet* QueData() const { return FQueData.get(); }

private:
    void Zavri();
    void Hlaseni(const QString& text, bool chyba);

    TKSQLConnection& FSpojeni;
    std::unique_ptr<TSQLQuovaDataSet> FQueData;
    std::unique_ptr<TDataSource> FZdroj;
    TDataSetModel* FModel = nullptr;
    QPlainTextEdit* FEdSql = nullptr;
    QAction* FActSpustit = nullptr;
    QTableView* FMrizka = nullptr;
    QLabel* FLbStav = nullptr;
};
