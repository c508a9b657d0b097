#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TDataSource;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDBTextOdkazem;
class TKDatObjekt;
class TKEdit;
class TKIniFile;
class TKWQuery;
class QDateTimeEdit;

// A product's purchase price lists: every list that holds it with its
// current net and recommended price there, the history of its prices in
// the chosen list (placed on the price valid now), the supplier's data of
// it; from here the product goes into another list, prices are added or
// deleted and the product leaves a list, each by the user's right on it.
class TFrameProduktCenikyNakup : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktCenikyNakup(QWidget* owner = nullptr);
    ~TFrameProduktCenikyNakup() override;

    // Without the right to see purchase information no product is shown.
    void SetUkazInfoNakup(bool ukaz) { FUkazInfoNakup = ukaz; }
    void SetProdukt(const TKDatObjekt* produkt);
    void Obnov();
    // Saves or drops a price being entered; false keeps the user on it.
    bool LzeZmenitAktObj();
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);

    void ActNovyDodavatelExecute();
    void ActNovaCenaExecute();
    void ActSaveCenaExecute();
    void ActStornoCenaExecute();
    void ActDelCenaExecute();
    void ActDelDodavatelExecute();
    void ActViewNakCenikExecute();
    void ActViewDodavatelExecute();
    // The product into the list: the warning when it is there already,
    // else the insert dialog; true when it went in.
    bool VlozDoCeniku(const TKDatObjekt& cenik);

    const TKDatObjekt& Produkt() const { return *FProdukt; }
    QString IdPrimDodavatele() const { return FIdPrimDodavatel; }
    bool Sablona() const { return FSablona; }
    QString IdPolozky() const { return FIdPolozky; }
    TKWQuery* QueCeniky() const { return FQueCeniky.get(); }
    TKWQuery* QueHistorie() const { return FQueHistorie.get(); }
    QAction* Akce(const char* jmeno) const;
    QLabel* LblHistorie() const { return FLblHistorie; }
    TKDBGrid* KDBGridCeniky() const { return FGridCeniky; }
    TKDBGrid* KDBGridHistorie() const { return FGridHistorie; }
    TKEdit* EdCenaCista() const { return FEdCista; }
    QDateTimeEdit* DtPickOd() const { return FDtOd; }
    QWidget* PnlCastky() const { return FPnlCastky; }
    bool VkladaCenu() const { return FVkladaCenu; }
    // Whether the list's row is the product's primary supplier's (drawn bold).
    bool JePrimarni() const;
    // The chosen list's supplier; empty without a list or a supplier.
    QString IdDodavatele() const;

private:
    void VytvorAkce();
    QWidget* VytvorDetailCeniku();
    void Proved(const char* rutina, const std::function<void()>& akce);
    void QueCenikyAfterScroll();
    void UkazCenu();
    void NastavAkce();
    void ObnovCiziUdaje();
    QString IdCeniku() const;
    bool Zapis();
    void OtevriPolozku(const QString& idCeniku);

    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKWQuery> FQueCeniky;
    std::unique_ptr<TDataSource> FDsCeniky;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    bool FUkazInfoNakup = true;
    bool FMuzeTvoritCeniky = false;
    bool FSablona = false;
    bool FVkladaCenu = false;
    bool FPravaR = false, FPravaW = false, FPravaD = false;
    QString FIdPrimDodavatel;
    QString FIdPolozky;
    QString FIdDodavUdaju;
    QDateTime FPosledniOd;
    TKDBGrid* FGridCeniky = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QLabel* FLblHistorie = nullptr;
    TKEdit* FEdDoporuc = nullptr;
    TKEdit* FEdHruba = nullptr;
    TKEdit* FEdCista = nullptr;
    QDateTimeEdit* FDtOd = nullptr;
    QLabel* FLblDo = nullptr;
    QLabel* FLblMena = nullptr;
    QWidget* FPnlCastky = nullptr;
    QLabel* FLblCastky = nullptr;
    QTabWidget* FStranky = nullptr;
    TKDBTextOdkazem* FLblDodavatel = nullptr;
    QWidget* FTabCiziUdaje = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
};
