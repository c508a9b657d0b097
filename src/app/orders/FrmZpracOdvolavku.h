#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QComboBox;
class QPushButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKEditObjekt;
class TKWQuery;

// "Zpracování odvolávky": a customer's call-off compared with the rows of
// a customer order, product by product. The server proposes an operation
// per row into the connection's work rows; the user changes operations,
// quantities and dates there and applies them to the order.
class TFormZpracOdvolavku : public TKForm {
    Q_OBJECT
public:
    explicit TFormZpracOdvolavku(QWidget* owner = nullptr);
    ~TFormZpracOdvolavku() override;

    // The customer order (kept, not owned); offers only call-offs without
    // a recipient or for the order's.
    void NastavObjednavku(const TKDatObjekt* objednavka);
    // A call-off chosen (also by code after setting the edit's id): its
    // products, the first one's comparison.
    void KEdObjOdvolavkaChangeOnExit();
    // The chosen product's comparison again; also on leaving the product
    // combo after a change (stepping through it asks the server nothing).
    void NactiOdvolavku();
    void ActZmenitStavExecute();
    void BtnAplikovatClick();
    void BtnOpenProduktClick();

    TKEditObjekt* KEdObjOdvolavka() const { return FEdOdvolavka; }
    QComboBox* KLoCoProdukty() const { return FCoProdukty; }
    QPushButton* BtnOpenProdukt() const { return FBtnProdukt; }
    QPushButton* BtnAplikovat() const { return FBtnAplikovat; }
    TKDBGrid* KDBGridOdvolavka() const { return FGrid; }
    TKWQuery* QueOdvolavka() const { return FQue.get(); }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QString IdOdvolavky() const;
    QString IdProduktu() const;
    void QueOdvolavkaAfterOpen();
    void NastavTlacitka();

    const TKDatObjekt* FObjednavka = nullptr;
    // The product whose comparison the grid shows (empty for none).
    QString FProduktNacteny;
    TKEditObjekt* FEdOdvolavka;
    QComboBox* FCoProdukty;
    QPushButton* FBtnProdukt;
    QPushButton* FBtnAplikovat;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    TKDBGrid* FGrid;
};
