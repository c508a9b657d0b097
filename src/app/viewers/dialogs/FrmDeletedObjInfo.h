#pragma once

#include "visual/forms/TKForm.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class TKDatObjekt;
class TKWQuery;

// "Informace o smazaném objektu": what the system still knows of a deleted
// object (its row of TOBJDE), or why there is nothing to show: the id is
// empty, the object still exists, or it never existed.
class TFormDeletedObjInfo : public TKForm {
    Q_OBJECT
public:
    explicit TFormDeletedObjInfo(QWidget* owner);
    ~TFormDeletedObjInfo() override;

    // Fills the window for the id; the caller shows it modally afterwards.
    // A class the branch does not know raises from the class lookup.
    void NastavIdObjektu(const QString& id);

    TKDatObjekt* Objekt() const { return FObjekt.get(); }
    QLabel* KStatTxtNeexist() const { return FNeexist; }
    QLabel* KStatTxtCmntSmazObj() const { return FSmazan; }
    QLabel* LblDatum() const { return FDatum; }
    QLabel* LblSmazal() const { return FSmazal; }
    QLabel* LblCislo() const { return FCislo; }
    QLabel* LblDruh() const { return FDruh; }
    QLabel* LblNazev() const { return FNazev; }
    QLabel* LblDatumVzniku() const { return FDatumVzniku; }
    QPushButton* BtnHistorie() const { return FHistorie; }

    void BtnHistorieClick();
    // The event history of an object; the history window sets it. Unset,
    // "Historie" is not offered.
    static std::function<void(QWidget* vlastnik, const TKDatObjekt& objekt)>& OknoHistorie();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Hodnota(const char* jmeno, QWidget* rodic);
    void UkazZpravu(const QString& text);
    void VyplnSmazany(const QString& id);

    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKWQuery> FQueSmazObj;
    QGroupBox* FInfo;
    QGroupBox* FPuvodni;
    QWidget* FPanelTlac;
    QLabel* FNeexist;
    QLabel* FSmazan;
    QLabel* FDatum;
    QLabel* FSmazal;
    QLabel* FCislo;
    QLabel* FDruh;
    QLabel* FNazev;
    QLabel* FDatumVzniku;
    QPushButton* FHistorie;
};
