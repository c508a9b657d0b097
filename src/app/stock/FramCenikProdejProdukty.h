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
class TKDBTreeFolders;
class TKDatObjekt;
class TKEditObjekt;
class TKIniFile;
class TKNabidkaKategorii;
class TKWQuery;
class TKWQueryProdukt;
class TKWQuerySezDO;

// The products of a sale price list by product folder: the current price
// of the chosen one with what a customer pays, its history, the customer's
// own data of it and a sheet for a new price. Products come one by one
// from the product offer (with their first price through the insert
// dialog) or in a batch from the object basket with the price their rule
// gives; the shown products are recalculated from a day.
class TFrameCenikProdejProdukty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCenikProdejProdukty(QWidget* owner = nullptr);
    ~TFrameCenikProdejProdukty() override;

    // The list shown; null clears.
    void SetCenik(const TKDatObjekt* cenik);
    void SetLzeMenitProdukty(bool lze);
    // Reads the products again, back on the current one.
    void Obnov();
    bool LzeZavrit() const { return true; }
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini);
    // The product offer's choice: the product goes into the list through
    // the insert dialog, unless it is there already.
    void VlozProduktDoCeniku(TKWQueryProdukt* query, const TKDatObjekt& produkt);
    // What a customer pays for the chosen product, by this list and by any.
    void ZobrazCenyOdberatele();

    void KDBTreeFoldersProduktyChange();
    void ActVlozitProduktDoCenikuExecute();
    void ActVlozProduktyZeSchrankyExecute();
    void ActProdSmazatProdExecute();
    void ActProdSmazatCenuExecute();
    void ActProdZobrazitExecute();
    void ActProdPrepocetVseExecute();

    const TKDatObjekt& Cenik() const { return *FCenik; }
    QString Mena() const { return FMena; }
    QString IdOdberatele() const { return FIdOdberatele; }
    bool MuzePsat() const { return FMuzePsat; }
    QDateTime PosledniPlatnostOd() const { return FPosledniOd; }
    TKWQuerySezDO* QueProdukty() const { return FQueProdukty.get(); }
    TKWQuery* QueProdAktCena() const { return FQueAktCena.get(); }
    TKWQuery* QueProdHist() const { return FQueHistorie.get(); }
    TKDBTreeFolders* KDBTreeFoldersProdukty() const { return FStrom; }
    QTabWidget* PgCtrlProdukty() const { return FStranky; }
    QWidget* TabShCenInfo() const { return FTabInfo; }
    QWidget* TabShHistorie() const { return FTabHist; }
    QWidget* TabShOdberUdaje() const { return FTabOdber; }
    QWidget* TabShNovaCena() const { return FTabNova; }
    QLabel* LblCena() const { return FLblCena; }
    QLabel* LblPlatnost() const { return FLblPlatnost; }
    QLabel* LblDleCeniku() const { return FLblDleCeniku; }
    QLabel* LblBezCeniku() const { return FLblBezCeniku; }
    QLabel* LblCenaDomaci() const { return FLblDomaci; }
    TKEditObjekt* EdOdberatel() const { return FEdOdberatel; }
    TFrameCenikProdejNovaCena* FrameNovaCena() const { return FNovaCena; }
    TFrameProduktCiziUdaje* FrameCiziUdaje() const { return FCiziUdaje; }
    QAction* Akce(const char* jmeno) const;
    // A test's date dialog of the recalculation.
    std::function<bool(QDate&, bool&)> ZadejDatum;

private:
    void VytvorAkce();
    void VytvorStranky();
    void NactiProdukty();
    void NastavAkce();
    void ObnovStranky();
    void ObnovInfo();
    void ObnovHistorii();
    void ObnovOdberatele();
    void ObnovNovouCenu();
    void UkazCenu();
    QString IdProduktu() const;
    QString IdPolozky() const;
    bool JeZakladni() const;
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TKWQuery> FQueAktCena;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    QString FMena;
    QString FIdOdberatele;
    QString FIdZakladni;
    bool FMuzePsat = false;
    bool FLzeMenit = true;
    QDateTime FPosledniOd;
    QString FIdInfo;
    QString FIdHist;
    QString FIdOdber;
    TKDBTreeFolders* FStrom = nullptr;
    TKNabidkaKategorii* FNabidkaStromu = nullptr;
    TKDBGrid* FGridProdukty = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabInfo = nullptr;
    QWidget* FTabHist = nullptr;
    QWidget* FTabOdber = nullptr;
    QWidget* FTabNova = nullptr;
    QLabel* FLblCena = nullptr;
    QLabel* FLblMena = nullptr;
    QLabel* FLblPlatnost = nullptr;
    QLabel* FLblSkupina = nullptr;
    QLabel* FLblDleCeniku = nullptr;
    QLabel* FLblBezCeniku = nullptr;
    QLabel* FLblDomaci = nullptr;
    TKEditObjekt* FEdOdberatel = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
    TFrameCenikProdejNovaCena* FNovaCena = nullptr;
};
