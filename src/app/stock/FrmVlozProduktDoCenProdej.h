#pragma once

#include "visual/forms/TKForm.h"

#include <QDateTime>
#include <memory>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QStatusBar;
class TFrameProduktCiziUdaje;
class TKDatObjekt;
class TKEdit;

// "Vložení produktu do ceníku prodejního": puts one product into one sale
// price list with its first price, proposed by the list's rule (converted
// into the list's currency), and for a list with a single customer with
// that customer's data of the product; the price and those data are stored
// together or not at all, once per dialog.
class TFormVlozProduktDoCenProdej : public TKForm {
    Q_OBJECT
public:
    explicit TFormVlozProduktDoCenProdej(QWidget* owner = nullptr);
    ~TFormVlozProduktDoCenProdej() override;

    void SetCenik(const TKDatObjekt* cenik);
    void SetProdukt(const TKDatObjekt* produkt);
    void SetPlatnostOd(const QDateTime& od);
    QDateTime GetPlatnostOd() const;
    QString Mena() const { return FMena; }
    QString IdOdberatele() const { return FIdOdberatele; }

    // Shows the dialog through the modal runner; true when the price was stored.
    bool Execute();
    void FormShow();
    // OK (also Alt+S): false leaves the dialog open.
    bool BitBtnOKClick();

    TKEdit* EdCena() const { return FEdCena; }
    QDateTimeEdit* DtPickPlatnostOd() const { return FDtPickPlatnostOd; }
    QLabel* LblMena() const { return FLblMena; }
    QLabel* LblBezOdberatele() const { return FLblBezOdberatele; }
    QPushButton* BitBtnOK() const { return FBitBtnOK; }
    QPushButton* BitBtnCancel() const { return FBitBtnCancel; }
    TFrameProduktCiziUdaje* FrameProduktCiziUdaje() const { return FCiziUdaje; }

    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NavrhniCenu();

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKDatObjekt> FProdukt;
    QString FMena;
    QString FIdOdberatele;
    bool FUkazan = false;
    bool FUlozeno = false;
    bool FSelhalo = false;
    QLabel* FLblCenik = nullptr;
    QLabel* FLblProdukt = nullptr;
    TKEdit* FEdCena = nullptr;
    QDateTimeEdit* FDtPickPlatnostOd = nullptr;
    QLabel* FLblMena = nullptr;
    QLabel* FLblBezOdberatele = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
    QStatusBar* FStatus = nullptr;
    QPushButton* FBitBtnOK = nullptr;
    QPushButton* FBitBtnCancel = nullptr;
};

// "Nový ceník" of a product: a sale price list chosen among those its sale
// mode allows gets the product through the insert dialog (a list that holds
// it already is refused with a warning). The last validity used is kept in
// posledniOd, the list chosen in vybrany (when given). True when the product
// went into the list.
bool ZaradDoProdejnihoCeniku(QWidget* owner, const TKDatObjekt& produkt, QDateTime& posledniOd,
                             QString* vybrany = nullptr);
