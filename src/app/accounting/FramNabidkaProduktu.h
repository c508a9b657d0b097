#pragma once

#include "platform/DateUtils.h"

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class TKPanelFiltry;
class TAction;
class TDataSource;
class TKActProduktVloz;
class TKDatObjekt;
class TKFormGenKodProdu;
class TKDBGrid;
class TKDBTreeFolders;
class TKIniFile;
class TKSQLConnection;
class TKTreeFolderNode;
class TKWQueryProdukt;
class TKWQuerySezDO;

// The product offer: the product folders, the products of the chosen one
// (or of a search across all folders), and for the current product its
// name, price for the object being filled, taxation, price group and stock
// in the warehouse. It writes no rows: the chosen product goes to the
// host's insert action, or without one to the host's selection handler.
class TFrameNabidkaProduktu : public QFrame {
    Q_OBJECT
public:
    explicit TFrameNabidkaProduktu(QWidget* parent = nullptr);
    ~TFrameNabidkaProduktu() override;

    // With an action, OK and the grid's double click run it; with null the
    // default choice again.
    void SetAkceVloz(TKActProduktVloz* akce);
    void SetSklad(const QString& idSkladu);
    QString DejSklad() const;
    // Once, after the host set the handler and the quantity question.
    void Inicializovat(const TKDatObjekt* vstup, TKIniFile* nastaveni);
    void UlozFormProperty(TKIniFile* nastaveni) const;

    // The default choice's receiver: the product query, the product and the
    // quantity.
    std::function<void(TKWQueryProdukt* produkt, const TKDatObjekt& objekt, double mnozstvi)> OnVyber;
    bool PtatSeMnozstvi = false;

    int RezimSkladu() const { return FRezimSkladu; }
    // 1 any product, 2 with a stock card in the warehouse, 3 with a stock
    // quantity there; the list opens again when it was open.
    void SetRezimSkladu(int rezim);
    // Enter in the pattern box, with the keys held.
    void HledejVzorek(Qt::KeyboardModifiers klavesy);
    void ZpetNaSlozku();
    void VolbaDflt();
    void RefrInfoProdukt();
    void ZalozSkladKartu();
    void NovyProdukt();
    // "Hledat produkt s podporou generátoru kódu".
    void HledejDleGeneratoru();
    // The current product's viewer, modal; its row read again after it.
    void ZobrazProdukt();
    // F4 in the list: back to the folder tree.
    void KeSlozkam();
    // Enter in the tree: the folder's list, the focus in it when it has rows.
    void EnterVeStromu();
    // F7 orders the list by the current column (descending when it already
    // is), Shift+F7 adds the column to the order.
    void Setridit(bool pridat);
    // The folder tree's pop-up menu, made on first use.
    // The tab "Filtry" with the list's filter panel (made on first use, in
    // place of the pattern) on the section (0 general, 1 saved, 2 standard).
    void UkazFiltry(quint8 sekce);
    TKPanelFiltry* PanelFiltry() const { return FPanelFiltry; }

    TKDBTreeFolders* KDBTrViKategProd() const { return FStrom; }
    TKDBGrid* DBGridProdukty() const { return FGrid; }
    TKWQuerySezDO* QueProdukty() const { return FQueProdukty.get(); }
    TKWQueryProdukt* QueProdukt() const { return FQueProdukt.get(); }
    QLineEdit* KEditVzorek() const { return FVzorek; }
    QPushButton* BitBtnZpetNaSlozku() const { return FZpet; }
    QAction* Akce(const QString& jmeno) const;
    // The value label of a caption of the info panel ("Název:", "Skladem:"...).
    QLabel* Hodnota(const QString& popisek) const;

private:
    // The price the panel shows, by the class of the object being filled.
    enum class TDruhCeny { Nakupni, ProdejniAkterovi, Skladova, Zakladni };
    TDruhCeny DruhCeny() const;
    // The selling prices come with the product's row.
    static bool Prodejni(TDruhCeny druh);
    // The moment the panel's prices are valid at.
    TDateTime DatumCeny();
    // The input's actor, empty for none.
    QString Akter() const;
    void VytvorOvladace();
    void VytvorAkce();
    void ZmenaSlozky(TKTreeFolderNode* uzel, bool poprve);
    void UplatniRezimSkladu();
    void OtevriSeznam();
    void RefrAkce();
    void PoPosunu();
    void UkazCenu();
    void UkazSklad();
    QString SablonaGeneratoru();
    TKTreeFolderNode* VybranyUzel() const;
    TKSQLConnection& Session() const;
    QString PoleProduktu(const QString& jmeno) const;
    QString TextZdaneni(const QString& kod) const;

    std::unique_ptr<TKDatObjekt> FVstup;
    std::unique_ptr<TKDatObjekt> FSklad;
    QString FIdActor = QStringLiteral("0");
    QString FVolbaKursu = QStringLiteral("D");
    // The input's date of origin, read at the first product shown: it
    // prices every product the panel shows.
    std::optional<double> FDatumVstupu;
    TKActProduktVloz* FAkceVloz = nullptr;
    int FRezimUzluVse = 0;
    QString FUzelVse;
    int FRezimSkladu = 1;
    bool FDispozice = false;
    // The tree path of the folder a search left, empty when none.
    QString FOpustenaSlozka;
    bool FZaneprazdnen = false;
    std::unique_ptr<TKWQuerySezDO> FQueProdukty;
    std::unique_ptr<TDataSource> FDsProdukty;
    std::unique_ptr<TKWQueryProdukt> FQueProdukt;
    std::unique_ptr<TDataSource> FDsProdukt;
    std::unique_ptr<TAction> FActVolbaDflt;
    TKDBTreeFolders* FStrom = nullptr;
    TKDBGrid* FGrid = nullptr;
    QLineEdit* FVzorek = nullptr;
    QPushButton* FZpet = nullptr;
    QPushButton* FVlozit = nullptr;
    QWidget* FLevy = nullptr;
    TKPanelFiltry* FPanelFiltry = nullptr;
    QAction* FPopisekVzorku = nullptr;
    QAction* FAkceVzorku = nullptr;
    QAction* FAkceZpet = nullptr;
    std::unique_ptr<TKFormGenKodProdu> FGenerator;
};
