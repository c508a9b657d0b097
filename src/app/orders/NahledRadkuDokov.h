#pragma once

#include <QString>
#include <QTabWidget>
#include <utility>
#include <vector>

class QAction;
class QFormLayout;
class QGroupBox;
class QLabel;
class TDataSource;
class TKLabelOdkazNaObjekt;

// What the quick view needs of the row's document besides the row itself.
// What the quick view needs besides the row itself: the row's document and
// the class of the row's product (which the frame keeps).
struct TNahledDokladu {
    QString KodTridy;
    QString IdSkladu;
    bool EvidencePredmetu = false;
    QString TridaProduktu;
};

// The quick view beside the rows of a trade document: the row's main values
// with links to its product, its delivery note or order and its item, the
// product's stock in the document's warehouse ("Základní údaje"), and its
// commissions and counter order ("Doplňkové údaje"). Obnov shows the row's
// values and reads what the row points to, for the page shown only (the
// frame does not call it while the view is hidden).
class TNahledRadkuDokov : public QTabWidget {
    Q_OBJECT
public:
    TNahledRadkuDokov(TDataSource* radky, QAction* detailRadku, QAction* radekProtiObj, QWidget* parent = nullptr);

    // Reads the current row's links again (the row moved, the page changed).
    void Obnov(const TNahledDokladu& doklad);

    QWidget* TabShZaklUdaje() const { return FZakl; }
    QWidget* TabShDoplUdaje() const { return FDopl; }
    QLabel* LbNaSklade() const { return FLbNaSklade; }
    QLabel* LbDlObj() const { return FLbDlObj; }
    QLabel* LbSerioveCislo() const { return FLbSerCislo; }
    TKLabelOdkazNaObjekt* KLbOdkazKodProdu() const { return FOdkazProdukt; }
    TKLabelOdkazNaObjekt* KLblOdkazDlObj() const { return FOdkazDlObj; }
    TKLabelOdkazNaObjekt* KLbOdkazPredmet() const { return FOdkazPredmet; }
    QGroupBox* GrBoxRealizator() const { return FRealizator; }
    QGroupBox* GrBoxProdejce() const { return FProdejce; }
    QGroupBox* GrBoxProtiObj() const { return FProtiObj; }
    TKLabelOdkazNaObjekt* KLbOdkazProtiObj() const { return FOdkazProtiObj; }
    QLabel* LbStavProtiObj() const { return FLbStavProtiObj; }

private:
    struct TSkupinaProvize {
        QGroupBox* Skupina;
        TKLabelOdkazNaObjekt* Osoba;
        TKLabelOdkazNaObjekt* Odmena;
        QLabel* Sazba;
        QLabel* Castka;
    };
    QWidget* VytvorZaklUdaje(QAction* detailRadku);
    QWidget* VytvorDoplUdaje(QAction* radekProtiObj);
    // A label of the row's field, filled by Obnov.
    QLabel* Hodnota(QWidget* rodic, const char* pole, const QString& jmeno = QString());
    QLabel* Text(QFormLayout* rozvrh, const QString& popis, const char* pole);
    TKLabelOdkazNaObjekt* Odkaz(QWidget* rodic, const char* jmeno);
    TSkupinaProvize Provize(const QString& titulek, const char* jmeno);
    QString Pole(const char* pole) const;
    void ObnovZaklUdaje(const TNahledDokladu& doklad);
    void TabShDoplUdajeRefreshObsahu();
    void ObnovProtiObj(const QString& ucel, const QString& idDokov);

    TDataSource* FRadky;
    std::vector<std::pair<QLabel*, QString>> FHodnoty;
    QAction* FRadekProtiObj;
    QWidget* FZakl;
    QWidget* FDopl;
    QLabel* FLbNaSklade;
    QLabel* FLbDlObj;
    QLabel* FLbSerCislo;
    QLabel* FLbDodatecne;
    TKLabelOdkazNaObjekt* FOdkazProdukt;
    TKLabelOdkazNaObjekt* FOdkazDlObj;
    TKLabelOdkazNaObjekt* FOdkazPredmet;
    TSkupinaProvize FRealizatorPole;
    TSkupinaProvize FProdejcePole;
    QGroupBox* FRealizator;
    QGroupBox* FProdejce;
    QGroupBox* FProtiObj;
    TKLabelOdkazNaObjekt* FOdkazProtiObj;
    QLabel* FLbStavProtiObj;
};
