#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TDataSource;
class TFrameCenikProdejNovaCena;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDatObjekt;
class TKEditObjekt;
class TKIniFile;
class TKWQuery;

// A product's sale price lists: every list that holds it with its current
// price there, the history of its prices in the chosen list (placed on the
// price valid now), what a customer pays, the customer's own data of it and
// a sheet for a new price. From here the product goes into another list
// (as its sale mode allows), its prices leave a list, and its price is
// recalculated in one list or in all of them, each by the user's right on
// the list.
class TFrameProduktCenikyProdej : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktCenikyProdej(QWidget* owner = nullptr);
    ~TFrameProduktCenikyProdej() override;

    // Without the right to see sales information no product is shown.
    void SetInfoProdej(bool ukaz) { FInfoProdej = ukaz; }
    void SetProdukt(const TKDatObjekt* produkt);
    void Obnov();
    bool LzeZavrit() const { return true; }
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini);
    // What a customer pays for the product, by the chosen list and by any.
    void ZobrazCenyOdberatele();

    void ActNovyCenikExecute();
    void ActNovaCenaExecute();
    void ActDelProduktExecute();
    void ActDelCenaExecute();
    void ActViewExecute();
    void ActPrepocetAktCenExecute();
    void ActPrepocetVseCenExecute();

    const TKDatObjekt& Produkt() const { return *FProdukt; }
    QChar RezimProdeje() const { return FRezim; }
    bool Sablona() const { return FSablona; }
    QString IdPolozky() const { return FIdPolozky; }
    TKWQuery* QueCeniky() const { return FQueCeniky.get(); }
    TKWQuery* QueHistorie() const { return FQueHistorie.get(); }
    QAction* Akce(const char* jmeno) const;
    QTabWidget* PgCtrlCeniky() const { return FStranky; }
    QWidget* TabShOdberUdaje() const { return FTabOdber; }
    QWidget* TabShNovaCena() const { return FTabNova; }
    QLabel* LblOdberatel() const { return FLblOdberatel; }
    QLabel* LblCenaPro() const { return FLblCenaPro; }
    QLabel* LblDleCeniku() const { return FLblDleCeniku; }
    QLabel* LblBezCeniku() const { return FLblBezCeniku; }
    QLabel* LblProdejniCena() const { return FLblProdejniCena; }
    TKEditObjekt* EdOdberatel() const { return FEdOdberatel; }
    TFrameCenikProdejNovaCena* FrameNovaCena() const { return FNovaCena; }
    // A test's date dialog of the recalculations.
    std::function<bool(QDate&, bool&)> ZadejDatum;
    // A test's choice of the list for "Nový ceník" (the product's id and
    // its last validity; the list chosen); the choice dialog by default.
    std::function<bool(const TKDatObjekt&, QDateTime&, QString&)> ZaradDoCeniku;

private:
    void VytvorAkce();
    QWidget* VytvorDetail();
    void Proved(const char* rutina, const std::function<void()>& akce);
    void QueCenikyAfterScroll();
    void NastavAkce();
    void ObnovStranky();
    void ObnovOdberatele();
    void ObnovNovouCenu();
    void OtevriCenik(const QString& idCeniku);
    QString IdCeniku() const;
    QString Pole(const char* jmeno) const;

    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuery> FQueCeniky;
    std::unique_ptr<TDataSource> FDsCeniky;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    bool FInfoProdej = true;
    bool FMuzeTvoritCeniky = false;
    bool FSablona = false;
    QChar FRezim = QLatin1Char('B');
    bool FPravaR = false, FPravaW = false, FPravaD = false;
    QString FIdPolozky;
    QString FIdOdberatele;
    QString FIdOdberUdaju;
    QDateTime FPosledniOd;
    TKDBGrid* FGridCeniky = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabOdber = nullptr;
    QWidget* FTabNova = nullptr;
    QLabel* FLblNazev = nullptr;
    QLabel* FLblOd = nullptr;
    QLabel* FLblPriorita = nullptr;
    QLabel* FLblMena = nullptr;
    QLabel* FLblAktualni = nullptr;
    QLabel* FLblOdberatel = nullptr;
    QLabel* FLblCenaPro = nullptr;
    QLabel* FLblDleCeniku = nullptr;
    QLabel* FLblBezCeniku = nullptr;
    QLabel* FLblProdejniCena = nullptr;
    QLabel* FLblCenaHist = nullptr;
    QLabel* FLblPlatnostHist = nullptr;
    QLabel* FLblProduktHist = nullptr;
    TKEditObjekt* FEdOdberatel = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
    TFrameCenikProdejNovaCena* FNovaCena = nullptr;
};
