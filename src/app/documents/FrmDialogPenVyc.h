#pragma once

#include "visual/forms/TKForm.h"

#include <QDateTime>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TKDatObjekt;
class TKSQLConnection;
class TKWQuery;
class TKWQueryTisk;
class TKPenVyc;

// "Peněžní výčetka": the cash of one currency counted by denominations (the
// currency's alternative units, their face values), against the total the
// books expect. The counts live in a work table of the connection (a
// temporary table), so a later count of the currency in the same run starts
// from them; the counted total is always that of the table.
class TFormDialogPenVyc : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPenVyc(QWidget* owner = nullptr);
    ~TFormDialogPenVyc() override;

    void SetMena(const TKDatObjekt* mena);
    void SetPokladna(const TKDatObjekt* pokladna);
    void SetDatumUzaverky(const QDateTime& datum);
    void SetCelkemMaBytSkut(double castka);
    // Prepares the work table and runs the count; true after OK. A later
    // call only shows the same count again.
    bool Execute();
    // The preparation and reading of Execute without showing the dialog;
    // false (told) on a failure.
    bool Nacti();

    double CelkemJeSkut() const { return FCelkemJe; }
    double Rozdil() const { return FRozdil; }
    QString JmenoTabulky() const;
    QTableWidget* GridPenVyc() const { return FGrid; }
    QLabel* LblRozdil() const { return FLblRozdil; }
    QLabel* LblCelkemJe() const { return FLblCelkemJe; }
    TKWQuery* QuePenVyc() const { return FQuePenVyc.get(); }
    QAction* ActTisk() const { return FActTisk; }

    // Sets the count of the row (of the denomination) and saves it.
    void NastavPocet(int radek, int pocet);
    void ActTiskExecute();
    // The report of the count with its print variables.
    void PripravTisk(TKWQueryTisk& tisk) const;

private:
    void Priprav();
    void NactiRadky();
    void PrepoctiCelkem();
    void SetCelkemJeSkut(double castka);
    void SetRozdil(double castka);
    TKSQLConnection& Session() const;

    std::unique_ptr<TKDatObjekt> FMena;
    std::unique_ptr<TKDatObjekt> FPokladna;
    std::unique_ptr<TKWQuery> FQuePenVyc;
    std::unique_ptr<TKPenVyc> FPenVyc;
    double FCelkemMaByt = 0;
    double FCelkemJe = 0;
    double FRozdil = 0;
    QDateTime FDatumUzaverky;
    bool FPripraven = false;
    bool FNacita = false;
    QLabel* FLblMena = nullptr;
    QLabel* FLblPokladna = nullptr;
    QLabel* FLblDatum = nullptr;
    QLabel* FLblMaByt = nullptr;
    QLabel* FLblCelkemJe = nullptr;
    QLabel* FLblRozdil = nullptr;
    QTableWidget* FGrid = nullptr;
    QAction* FActTisk = nullptr;
};
