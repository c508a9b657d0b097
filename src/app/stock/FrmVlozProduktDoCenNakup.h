#pragma once

#include "platform/Currency.h"
#include "platform/DateUtils.h"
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

// "Vložení produktu do ceníku nákupního": puts one product into one
// purchase price list with its first price, proposed from the product's
// planned purchase price and its selling price in the list's currency,
// and with the supplier's data of the product; the item, its price and
// those data are stored together or not at all. The callers make sure the
// product is not in the list yet.
class TFormVlozProduktDoCenNakup : public TKForm {
    Q_OBJECT
public:
    explicit TFormVlozProduktDoCenNakup(QWidget* owner = nullptr);
    ~TFormVlozProduktDoCenNakup() override;

    void SetCenik(const TKDatObjekt* cenik);
    void SetProdukt(const TKDatObjekt* produkt);
    void SetPlatnostOd(const QDateTime& od);
    QDateTime GetPlatnostOd() const;
    QString Mena() const { return FMena; }
    // A recommended price in the home currency (a product taken over from
    // an external list) in place of the proposed one, converted into the
    // list's currency at the current moment; after SetProdukt.
    void SetCenaDoporucDomaci(Currency castka);

    // Shows the dialog through the modal runner; true when the item was stored.
    bool Execute();
    // Reads the list's supplier and starts its data of the product.
    void FormShow();
    // OK (also Ctrl+S): false leaves the dialog open.
    bool BitBtnOKClick();

    TKEdit* EdCenaDoporuc() const { return FEdCenaDoporuc; }
    TKEdit* EdCenaHruba() const { return FEdCenaHruba; }
    TKEdit* EdCenaCista() const { return FEdCenaCista; }
    QDateTimeEdit* DtPickPlatnostOd() const { return FDtPickPlatnostOd; }
    QLabel* LblMena() const { return FLblMena; }
    QPushButton* BitBtnOK() const { return FBitBtnOK; }
    TFrameProduktCiziUdaje* FrameProduktCiziUdaje() const { return FCiziUdaje; }
    QStatusBar* StatusBar() const { return FStatus; }

    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void NavrhniCeny();
    Currency VMeneCeniku(Currency castka, TDateTime okamzik) const;
    void NastavDesMista(int mista);

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKDatObjekt> FProdukt;
    QString FMena;
    QString FIdDodavatele;
    bool FUkazan = false;
    QLabel* FLblCenik = nullptr;
    QLabel* FLblProdukt = nullptr;
    TKEdit* FEdCenaDoporuc = nullptr;
    TKEdit* FEdCenaHruba = nullptr;
    TKEdit* FEdCenaCista = nullptr;
    QDateTimeEdit* FDtPickPlatnostOd = nullptr;
    QLabel* FLblMena = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
    QStatusBar* FStatus = nullptr;
    QPushButton* FBitBtnOK = nullptr;
    QPushButton* FBitBtnCancel = nullptr;
};
