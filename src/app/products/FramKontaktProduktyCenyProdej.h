#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;
class TKWQuerySezDO;

// A customer's selling prices: the products it may buy (filtered by
// saleability, its price lists, its own data of them and a code prefix)
// and, for the chosen product, its price in each sale price list that
// applies to it at a date, with the contact's own data of the product.
class TFrameKontaktProduktyCenyProdej : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktProduktyCenyProdej(QWidget* owner = nullptr);
    ~TFrameKontaktProduktyCenyProdej() override;

    void SetAktObj(const TKDatObjekt* kontakt);
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);

    const TKDatObjekt& Kontakt() const { return *FKontakt; }
    bool ProdejJenCenikem() const { return FJenCenikem; }
    // "-1" when the contact buys only by its lists (or none is set).
    QString IdZaklCeniku() const { return FIdZaklCeniku; }
    TKWQuerySezDO* QueProdukty() const { return FQueProdukty.get(); }
    TKWQuery* QueCeny() const { return FQueCeny.get(); }
    QComboBox* CoBoxFiltr() const { return FCoBoxFiltr; }
    QLineEdit* EditKodZacina() const { return FEditKod; }
    QDateEdit* DtPickCeny() const { return FDtPick; }
    QLabel* LblCena() const { return FLblCena; }
    QTabWidget* PgCtrl() const { return FStranky; }
    // Null until "Identifikace" was first shown.
    TFrameProduktCiziUdaje* FrameCiziIdent() const { return FCiziIdent; }

    void TabShCenyRefreshObsahu();
    void TabShCiziIdentRefreshObsahu();
    void DtPickCenyDateChangedByUser();
    void TBXCoBoxFiltrChange();
    void TBXEditKodZacinaAcceptText();

private:
    void NastavFiltr();
    void ObnovStranku();

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TKWQuery> FQueCeny;
    std::unique_ptr<TDataSource> FDsCeny;
    bool FJenCenikem = false;
    QString FIdZaklCeniku = QStringLiteral("-1");
    QString FKlicIdentifikace;
    bool FVytvari = true;
    QComboBox* FCoBoxFiltr = nullptr;
    QLineEdit* FEditKod = nullptr;
    TKDBGrid* FGridProdukty = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabCeny = nullptr;
    QWidget* FTabIdent = nullptr;
    QDateEdit* FDtPick = nullptr;
    QLabel* FLblProdukt = nullptr;
    QLabel* FLblCena = nullptr;
    TKDBGrid* FGridCeny = nullptr;
    TFrameProduktCiziUdaje* FCiziIdent = nullptr;
};
