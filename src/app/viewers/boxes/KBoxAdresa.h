#pragma once

#include "platform/DateUtils.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/TKActionBus.h"

#include <QString>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class TDataSet;
class TDataSource;
class TFieldDataLink;
class TKDBEditObjekt;
class TKFilter;
class TKSQLConnection;
class TKUdalostiObjektu;
class TKZadostOprohlizec;

// The address kind (k_DruhAdresy, 0 automatic, 1 main, 2 secondary) travels
// to and from the server as its number.
enum k_RezimAdresy { k_raKomplet, k_raNazev };

// What the server's Dej_Adresu gives for one contact.
struct TAdresaBoxu {
    QString Nazev, Stat, PSC, Ulice, Misto, Ico, Dic;
    int DrAdrSkut = 0;
};

// The postal address of a contact reference of the viewer's object (the
// customer of an invoice, the partner of a contract): the contact's name in
// an object edit, below it the address the server chooses for that
// contact, this object and field, at the object's date. Read only; it is
// read again whenever the contact, the object or the chosen kind changes,
// when the contact's address changes on the server, and when the main
// window asks the boxes of the dataset (TKBoxAdresaAction).
class TKBoxAdresa : public TKGroupBox, public IKActionTarget {
    Q_OBJECT
public:
    explicit TKBoxAdresa(QWidget* parent = nullptr);
    ~TKBoxAdresa() override;

    QString DataFieldSubjc() const { return FDataFieldSubjc; }
    void SetDataFieldSubjc(const QString& value);
    QString DataFieldDatum() const { return FDataFieldDatum; }
    void SetDataFieldDatum(const QString& value);
    TKFilter* FilterKontext();
    void SetFilterKontext(const TKFilter* value);
    k_DruhAdresy DruhAdresy() const { return FDruhAdresy; }
    void SetDruhAdresy(k_DruhAdresy value);
    k_RezimAdresy Rezim() const { return FRezim; }
    void SetRezim(k_RezimAdresy value);
    bool RezimMuzeMenit() const { return FRezimMuzeMenit; }
    void SetRezimMuzeMenit(bool value);
    bool ZobrazIco() const { return FZobrazIco; }
    void SetZobrazIco(bool value);
    bool ZobrIcDcLzeMenit() const { return FZobrIcDcLzeMenit; }
    void SetZobrIcDcLzeMenit(bool value);
    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* value);
    QString KodTridy() const;
    void SetKodTridy(const QString& value);
    bool AutoInit() const;
    void SetAutoInit(bool value);
    // Fired after every reload of the displayed address.
    std::function<void(TKBoxAdresa* box)> OnIdChange;

    // The kind of the address shown (0, 1 or 2, or a further address).
    int AktDruhAdresy() const { return FAktDruh; }
    TKDBEditObjekt* EditObjekt() const { return FEdit; }
    QMenu* Menu() const { return FMenu; }
    // The heights of the modes (name only, complete, complete with the
    // registration row).
    int VyskaNazev() const;
    int VyskaKomplet() const;
    int VyskaKompletIco() const;

    // Reads the address again (the contact link's data change).
    void DataSubjcChange();
    void UkazKontakt();
    void UkazAdresyMista();
    void PrepniRezim();
    void PrepniZobrazIco();
    void PrepniDruhAdresy();
    void AktualizujHint();

    bool ExecuteAction(TBasicAction* action) override;

    // The statements the box sends (tests compare them).
    static QString PrikazAdresy();
    static QString PrikazVychoziAdresy();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* NovyPopisek(const QString& text, const char* jmeno);
    void Rozmisti();
    void NastavViditelnost();
    void ZobrazAdresu(const TAdresaBoxu& adresa);
    bool NactiAdresu(const QString& idSubjc, TDateTime datum, TAdresaBoxu& adresa);
    void NactiVychoziDruh(const QString& idSubjc, const QString& idObjct);
    void ObnovSPriznakem(bool& priznak);
    void ZpracujUdalost(bool smazani, const QString& id);
    void Zprava(const QString& text) const;
    TDataSet* DataSet() const;
    TKSQLConnection* Session() const;
    QString IdObjektuDatasetu() const;
    TDateTime Datum() const;
    // The relation binding this field of the object to the contact; empty
    // when there is none or the dataset is no class query.
    QString IdVazby() const;

    QString FDataFieldSubjc;
    QString FDataFieldDatum;
    k_DruhAdresy FDruhAdresy = k_Implicitni;
    k_RezimAdresy FRezim = k_raKomplet;
    bool FRezimMuzeMenit = true;
    bool FZobrazIco = false;
    bool FZobrIcDcLzeMenit = true;
    TDataSource* FDataSource = nullptr;
    std::unique_ptr<TFieldDataLink> FLinkSubjc;
    std::unique_ptr<TFieldDataLink> FLinkDatum;
    TKDBEditObjekt* FEdit = nullptr;
    int FAktDruh = k_Implicitni;
    QString FIdSubjc;
    QString FIdObjct;
    bool FPlnyReload = false;
    bool FReloadSDruhem = false;
    TDateTime FCasZmeny = 0;
    int FOpakovani = 0;
    QLabel* FLblUlice = nullptr;
    QLabel* FLblUliceHodnota = nullptr;
    QLabel* FLblPsc = nullptr;
    QLabel* FLblPscHodnota = nullptr;
    QLabel* FLblMisto = nullptr;
    QLabel* FLblMistoHodnota = nullptr;
    QLabel* FLblStat = nullptr;
    QLabel* FLblStatHodnota = nullptr;
    // The registration row, only while it is shown.
    QLabel* FLblDic = nullptr;
    QLabel* FLblDicHodnota = nullptr;
    QLabel* FLblIco = nullptr;
    QLabel* FLblIcoHodnota = nullptr;
    TAdresaBoxu FAdresa;
    QMenu* FMenu = nullptr;
    QAction* FActRezim = nullptr;
    QAction* FActIco = nullptr;
    QAction* FActDruh = nullptr;
    std::unique_ptr<TKZadostOprohlizec> FZadost;
    std::unique_ptr<TKUdalostiObjektu> FUdalosti;
    TKSQLConnection* FSledovanaSession = nullptr;
};
