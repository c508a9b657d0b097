#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class TDataSource;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDBTreeFolders;
class TKDatObjekt;
class TKEdit;
class TKIniFile;
class TKNabidkaKategorii;
class TKWQuery;
class TKWQueryProdukt;
class TKWQuerySezDO;

// The products of a purchase price list with their current price (also a
// column of the list) and price history, and the supplier's data of the
// chosen product. Products come from the product offer, each with its
// first price through the insert dialog; a new price starts at the
// beginning of its day; deleting the last price takes the product out of
// the list.
class TFrameCenikNakupProdukty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCenikNakupProdukty(QWidget* owner = nullptr);
    ~TFrameCenikNakupProdukty() override;

    // The list shown; null clears.
    void SetCenik(const TKDatObjekt* cenik);
    // Reads the products again, back on the current one.
    void Obnov();
    // Saves or drops a new price being entered, as the user answers; false
    // keeps the user on it.
    bool LzeZmenitAktObj();
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);
    // The product offer's choice: the product goes into the list through
    // the insert dialog, unless it is there already.
    void VlozProduktDoCeniku(TKWQueryProdukt* query, const TKDatObjekt& produkt, double mnozstvi);

    // The products of the selected folder (of the product categories) that
    // the list holds, or all of them at the tree's all-products node.
    void KDBTreeFoldersProduktyChange();
    void ActProduktVlozitDoCenikuExecute();
    void ActProduktVyraditZcenikuExecute();
    void ActProduktZobrazitExecute();
    void ActProdNovaCenaInsExecute();
    void ActProdNovaCenaStornoExecute();
    void ActProdNovaCenaUlozitExecute();
    void ActProdSmazatCenuExecute();

    const TKDatObjekt& Cenik() const { return *FCenik; }
    QString Mena() const { return FMena; }
    QString IdDodavatele() const { return FIdDodavatele; }
    bool MuzePsat() const { return FMuzePsat; }
    bool VkladaCenu() const { return FVkladaCenu; }
    QDateTime PosledniPlatnostOd() const { return FPosledniOd; }
    TKWQuerySezDO* QueProdukty() const { return FQueProdukty.get(); }
    TKDBTreeFolders* KDBTreeFoldersProdukty() const { return FStrom; }
    TKNabidkaKategorii* PopMnTreeProdukty() const { return FNabidkaStromu; }
    TKWQuery* QueProduktAktCena() const { return FQueAktCena.get(); }
    TKWQuery* QueProduktHistCen() const { return FQueHistorie.get(); }
    QTabWidget* KPgControlProdukty() const { return FStranky; }
    QWidget* TabShProduktyAkt() const { return FTabAkt; }
    QWidget* TabShProduktyHist() const { return FTabHist; }
    QWidget* TabShDodavatelUdaje() const { return FTabDodavatel; }
    TKEdit* EdCenaCista() const { return FEdCista; }
    TKEdit* EdCenaDoporuc() const { return FEdDoporuc; }
    QDateTimeEdit* DtPickPlatnostOd() const { return FDtOd; }
    QLabel* LblPlatnostDo() const { return FLblDo; }
    QWidget* PnlCastky() const { return FPnlCastky; }
    QLabel* LblCastka(int i) const { return FLblCastky[i]; }
    QAction* Akce(const char* jmeno) const;
    TFrameProduktCiziUdaje* FrameCiziUdaje() const { return FCiziUdaje; }

private:
    void VytvorAkce();
    void VytvorStranky();
    void NactiProdukty();
    void NastavAkce();
    void ObnovStranky();
    void ObnovAktualni();
    void ObnovHistorii();
    void ObnovDodavatele();
    void UkazCenu();
    void UkazCastkyDomaci();
    QString IdProduktu() const;
    QString IdPolozky() const;
    bool ZapisNovouCenu();
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TKWQuery> FQueAktCena;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    QString FMena;
    QString FIdDodavatele;
    bool FMuzePsat = false;
    bool FVkladaCenu = false;
    QDateTime FPosledniOd;
    QString FIdAkt;
    QString FIdHist;
    QString FIdDodav;
    TKDBTreeFolders* FStrom = nullptr;
    TKNabidkaKategorii* FNabidkaStromu = nullptr;
    TKDBGrid* FGridProdukty = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabAkt = nullptr;
    QWidget* FTabHist = nullptr;
    QWidget* FTabDodavatel = nullptr;
    TKEdit* FEdDoporuc = nullptr;
    TKEdit* FEdHruba = nullptr;
    TKEdit* FEdCista = nullptr;
    QDateTimeEdit* FDtOd = nullptr;
    QLabel* FLblDo = nullptr;
    QLabel* FLblMeny[3] = {};
    QWidget* FPnlCastky = nullptr;
    QLabel* FLblCastky[3] = {};
    QPushButton* FBitBtnAktNovy = nullptr;
    QPushButton* FBitBtnAktSave = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
};
