#pragma once

#include <QWidget>

#include <functional>

class QDateEdit;
class TDataSource;
class TKCheckBox;
class TKDBComboCiselnik;
class TKDBEditObjekt;
class TKWQueryKomunikace;

// The business-opportunity tab of a communication: whether it is one
// ("Je to obchodní příležitost"), its solver, the deadline, the date it was
// done and its priority. The communication query keeps the handling
// relation; the tab only shows it and hands it the user's changes.
class TFramObchPrilezitost : public QWidget {
    Q_OBJECT
public:
    // edituje: whether the viewer edits the communication now.
    TFramObchPrilezitost(QWidget* parent, TKWQueryKomunikace* query, TDataSource* zdroj, std::function<bool()> edituje);

    TKCheckBox* ChBoxObchPril() const { return FChBoxObchPril; }
    TKDBEditObjekt* EdResitel() const { return FEdResitel; }
    QDateEdit* DatePickODo() const { return FDatePickODo; }
    QDateEdit* DatePickOVyr() const { return FDatePickOVyr; }

    // The box and the dates from the query; true when it is an opportunity.
    bool Nacti();
    // The box editable only when the query lets a new opportunity be
    // made; then NastavEditObchPril.
    void ResetEnabVisib();
    // The solver is mandatory for an opportunity; solver, dates and
    // priority are editable only while editing one.
    void NastavEditObchPril();

private:
    void ChBoxObchPrilClick();
    QDateEdit* Datum(const char* jmeno);

    TKWQueryKomunikace* FQuery;
    std::function<bool()> FEdituje;
    TKCheckBox* FChBoxObchPril = nullptr;
    TKDBEditObjekt* FEdResitel = nullptr;
    QDateEdit* FDatePickODo = nullptr;
    QDateEdit* FDatePickOVyr = nullptr;
    TKDBComboCiselnik* FCoPriorita = nullptr;
    bool FNacita = false;
};
