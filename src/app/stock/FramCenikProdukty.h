#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QTabWidget;
class TDataSet;
class TDataSource;
class TFrameProduktCiziUdaje;
class TKDBGrid;
class TKDBTreeFolders;
class TKDatObjekt;
class TKIniFile;
class TKNabidkaKategorii;
class TKSQLConnection;
class TKWQuery;
class TKWQueryProdukt;
class TKWQuerySezDO;

// What tells a purchase list from a sale list to the products frame: the
// statements of an item's current price and history with their parameter
// names, the item's column in the history, the names the queries and the
// pages' control go by, and the section of the frame's settings.
struct TStranaCeniku {
    QString SqlAktualniCena;
    QString SqlHistorie;
    const char* JmenoAktualniCeny;
    const char* JmenoHistorie;
    const char* ParametrAktualniCeny;
    const char* ParametrHistorie;
    const char* SloupecPolozky;
    const char* JmenoStranek;
    QString SekceIni;
    // The purchase side keeps the pages' height too.
    bool UkladaVyskuStranek;
    void (*NastavSeznamProduktu)(TKWQuerySezDO& seznam, const QString& idCeniku);
    QString (*PodminkaPolozek)(const QString& idCeniku);
    TKDotaz (*DotazIdPolozky)(const QString& idCeniku, const QString& idProduktu);
    TKDotaz (*DotazJeVCeniku)(const QString& idCeniku, const QString& idProduktu);
};

// The products of a price list by product folder, as the purchase and the
// sale list show them: the folder tree, the products with a toolbar, and
// pages of the chosen product with its current price (the side's own page),
// its price history and the partner's own data of it. Products come from
// the product offer, each with its first price through the side's insert
// dialog, unless the list holds them already.
class TFrameCenikProdukty : public QWidget {
    Q_OBJECT
public:
    ~TFrameCenikProdukty() override;

    // The list shown; null clears.
    void SetCenik(const TKDatObjekt* cenik);
    // Reads the products again, back on the current one.
    void Obnov();
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini);
    // The product offer's choice: the product goes into the list through
    // the insert dialog, unless it is there already.
    void VlozProduktDoCeniku(TKWQueryProdukt* query, const TKDatObjekt& produkt);

    // The products of the selected folder (of the product categories) that
    // the list holds, or all of them at the tree's all-products node.
    void KDBTreeFoldersProduktyChange();
    void ActProdZobrazitExecute();

    const TKDatObjekt& Cenik() const { return *FCenik; }
    QString Mena() const { return FMena; }
    // The supplier or the customer the list is for; empty for none or many.
    QString IdSubjektu() const { return FIdSubjektu; }
    bool MuzePsat() const { return FMuzePsat; }
    QDateTime PosledniPlatnostOd() const { return FPosledniOd; }
    TKWQuerySezDO* QueProdukty() const { return FQueProdukty.get(); }
    TKWQuery* QueAktualniCena() const { return FQueAktCena.get(); }
    TKWQuery* QueHistorie() const { return FQueHistorie.get(); }
    TKDBTreeFolders* KDBTreeFoldersProdukty() const { return FStrom; }
    TKNabidkaKategorii* PopMnTreeProdukty() const { return FNabidkaStromu; }
    QTabWidget* Stranky() const { return FStranky; }
    QWidget* TabShHistorie() const { return FTabHist; }
    QWidget* TabShCiziUdaje() const { return FTabCizi; }
    TFrameProduktCiziUdaje* FrameCiziUdaje() const { return FCiziUdaje; }
    QAction* Akce(const char* jmeno) const;

protected:
    // What the list says of its partner and currency.
    struct THlavicka {
        QString IdSubjektu;
        QString TridaSubjektu;
        QString Mena;
    };

    TFrameCenikProdukty(QWidget* owner, const TStranaCeniku& strana);

    // Lays the frame out, the toolbar with the named actions (made
    // already); the pages come from VytvorStranky.
    void Sestav(std::initializer_list<const char*> nastroje);
    QWidget* PridejStranku(const char* jmeno, const QString& titulek);
    void PridejHistorii(const char* jmeno);
    void PridejCiziUdaje(const char* jmeno, const QString& titulek);
    // Runs an operation of the frame, an error reported under the routine's
    // name.
    void Proved(const char* rutina, const std::function<void()>& akce);
    void VyberProdukty(const char* rutina, const QString& titulek);
    void NactiProdukty();
    void ObnovStranky();
    // Reads the current price of the chosen product, unless read already,
    // and shows it (UkazCenu).
    void ObnovAktualniCenu(QWidget* stranka);
    void ZapomenStranky();
    void ZapomenAktualniCenu();
    void ZapomenHistorii();
    QString IdProduktu() const;
    QString IdPolozky() const;
    TKDBGrid* GridProdukty() const { return FGridProdukty; }
    // The class of the list's partner, empty for none.
    static QString TridaSubjektu(TKSQLConnection& session, const QString& idSubjektu);

    // The side's first-price dialog for the product: false when cancelled;
    // its validity is proposed to the next product.
    template <class TDialog>
    bool ZadejPrvniCenuDialogem(const TKDatObjekt& produkt);

    virtual void VytvorStranky() = 0;
    virtual THlavicka NactiHlavicku(TKSQLConnection& session, const QString& idCeniku) const = 0;
    virtual void NastavAkce() = 0;
    virtual void UkazCenu() = 0;
    virtual bool ZadejPrvniCenu(const TKDatObjekt& produkt) = 0;
    // The side's own pages: the current price and others.
    virtual void ObnovStranku(QWidget* stranka) = 0;
    virtual void PredZmenouCeniku() {}
    virtual void PoZmeneCeniku() {}
    virtual void PoProvedeni() {}
    virtual void PoPosunu();
    virtual void PoNacteniProduktu() {}
    virtual void PoOtevreniHistorie(TDataSet*) {}

private:
    void ObnovHistorii();
    void ObnovCiziUdaje();

    const TStranaCeniku FStrana;
    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TKWQuery> FQueAktCena;
    std::unique_ptr<TKWQuery> FQueHistorie;
    std::unique_ptr<TDataSource> FDsHistorie;
    QString FMena;
    QString FIdSubjektu;
    bool FMuzePsat = false;
    QDateTime FPosledniOd;
    // The product each page was read for.
    QString FIdAkt;
    QString FIdHist;
    QString FIdCizi;
    TKDBTreeFolders* FStrom = nullptr;
    TKNabidkaKategorii* FNabidkaStromu = nullptr;
    TKDBGrid* FGridProdukty = nullptr;
    TKDBGrid* FGridHistorie = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabHist = nullptr;
    QWidget* FTabCizi = nullptr;
    TFrameProduktCiziUdaje* FCiziUdaje = nullptr;
};

template <class TDialog>
bool TFrameCenikProdukty::ZadejPrvniCenuDialogem(const TKDatObjekt& produkt)
{
    TDialog dialog(this);
    dialog.SetCenik(FCenik.get());
    dialog.SetProdukt(&produkt);
    if (FPosledniOd.isValid())
        dialog.SetPlatnostOd(FPosledniOd);
    if (!dialog.Execute())
        return false;
    FPosledniOd = dialog.GetPlatnostOd();
    return true;
}
