#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QFrame>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class TKEdit;
class TKLabel;
class TKSpecialDatePicker;

// A new price of one product in one selling price list: the product's
// stock, expected purchase, primary supplier's and current prices, a
// proposal by the list's rule (computed by the server) or the user's own,
// the margins now and after the change against each of those prices, and
// the new price written from a validity date as a new price row (TCNPOC).
// Without the write right on the list the whole frame is disabled.
class TFrameCenikProdejNovaCena : public QFrame {
    Q_OBJECT
public:
    enum TFormaNavrhu { fnDlePredpisu = 0, fnMojeKonstanta = 1 };

    explicit TFrameCenikProdejNovaCena(QWidget* parent = nullptr);
    ~TFrameCenikProdejNovaCena() override;

    void SetCenik(const TKDatObjekt* cenik);
    void SetProdukt(const TKDatObjekt* produkt);
    bool PredpNakEditovatelna() const { return FPredpNakEditovatelna; }
    void SetPredpNakEditovatelna(bool value);
    TDateTime DatumPlatnosti() const;
    void SetDatumPlatnosti(TDateTime datum);
    void SetFormaNavrhu(TFormaNavrhu forma);

    void RefreshData();
    void RefrMarze();
    void BitBtnSaveCenaClick();
    void BitBtnSavePredpNakCenaClick();
    void BtnUkazVypocetClick();

    Currency SkladCena() const { return FSkladCena; }
    Currency PredpNakCena() const { return FPredpNakCena; }
    Currency CenaDodavatele() const { return FCenaDodavatele; }
    Currency AktualniCena() const { return FAktualniCena; }
    Currency Navrh() const { return FNavrh; }

    // The margin of a price over a base as shown ("12,50 %"); empty when
    // the base does not count (not above 0.0001).
    static QString TextMarze(Currency cena, Currency zaklad);

    // PageUp and PageDown on "Zapsat"; the host may clear the key.
    std::function<void(TFrameCenikProdejNovaCena* sender, int& klavesa)> OnGoPrevRec;
    std::function<void(TFrameCenikProdejNovaCena* sender, int& klavesa)> OnGoNextRec;
    // After a price was written.
    std::function<void(TFrameCenikProdejNovaCena* sender)> OnRefreshOkoli;

    TKLabel* KLbSkladCena() const { return FLbSkladCena; }
    TKLabel* KLbPredpNak() const { return FLbPredpNak; }
    TKEdit* KEdPrNak() const { return FEdPrNak; }
    QPushButton* BitBtnSavePredpNakCena() const { return FBtnSavePredpNak; }
    TKLabel* KLbNakupPrim() const { return FLbNakupPrim; }
    QLabel* LblPredpoklNakupCena() const { return FLblPredpoklNakupCena; }
    QLabel* LblAktualProdCena() const { return FLblAktualProdCena; }
    TKLabel* KLblAktProdCena() const { return FLblAktProdCena; }
    TKLabel* KLbMarSkl() const { return FMarSkl; }
    TKLabel* KLbMarNak() const { return FMarNak; }
    TKLabel* KLbMarPrim() const { return FMarPrim; }
    TKLabel* KLbMaSkl() const { return FMaSkl; }
    TKLabel* KLbMaNak() const { return FMaNak; }
    TKLabel* KLbMaPrim() const { return FMaPrim; }
    QComboBox* KCoBoxFormaNavrhu() const { return FFormaNavrhu; }
    TKEdit* KEditNavrhCeny() const { return FEditNavrh; }
    TKSpecialDatePicker* KSpDtPickDatumPlatnosti() const { return FDatum; }
    QPushButton* BitBtnSaveCena() const { return FBtnSaveCena; }
    QPushButton* BtnUkazVypocet() const { return FBtnUkazVypocet; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MaData() const;
    void NactiProdukt();
    void NactiCenuDodavatele();
    void NactiAktualniCenu();
    void NactiNavrh();
    // The rule's computation without writing; its procedure object keeps
    // the outputs for the caller.
    void PrepocitejPredpis();
    void UlozPredpNakCenu();
    void NastavPravo();
    Currency HodnotaEditu(TKEdit* edit) const;
    QString Castka(Currency castka) const;

    TKDatObjekt FCenik;
    TKDatObjekt FProdukt;
    Currency FSkladCena;
    Currency FPredpNakCena;
    Currency FCenaDodavatele;
    Currency FAktualniCena;
    Currency FNavrh;
    int FDecCena = 2;
    int FDecMnoz = 2;
    QString FIdPrimDodavatel;
    QString FIdNakCenik;
    bool FPredpNakEditovatelna = false;

    TKLabel* FLbSkladCena;
    QLabel* FLblPredpoklNakupCena;
    TKLabel* FLbPredpNak;
    TKEdit* FEdPrNak;
    QPushButton* FBtnSavePredpNak;
    TKLabel* FLbNakupPrim;
    QLabel* FLblAktualProdCena;
    TKLabel* FLblAktProdCena;
    TKLabel* FMarSkl;
    TKLabel* FMarNak;
    TKLabel* FMarPrim;
    TKLabel* FMaSkl;
    TKLabel* FMaNak;
    TKLabel* FMaPrim;
    QComboBox* FFormaNavrhu;
    TKEdit* FEditNavrh;
    TKSpecialDatePicker* FDatum;
    QPushButton* FBtnSaveCena;
    QPushButton* FBtnUkazVypocet;
};
