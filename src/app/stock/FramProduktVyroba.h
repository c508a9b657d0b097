#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TFrameProduktKalkulace;
class TFmManyViewObjct;
class TKDBGrid;
class TKDBRichEdit;
class TKDBTreeView;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// The production page of a manufactured product: its bill of material (the
// components with quantities in their base unit or one of their units,
// batch, order numbers and the component prices) and the products in whose
// bills it is a component, four levels up. Components come from the
// product offer; one already in the bill is merged by the user's choice.
// The bill is written by who may change the product.
class TFrameProduktVyroba : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktVyroba(QWidget* owner = nullptr);
    ~TFrameProduktVyroba() override;

    void NastavObjekt(const TKDatObjekt* produkt);
    // The shown tab's content for the product (read again when it changed).
    void ObnovObsah();
    // A pending row edit cancelled without a question; true.
    bool ZrusEditaci();
    // The page shown and the detail panel's width, in the viewer's settings.
    void NactiFormProperty(TKIniFile* ini);
    // The internal text of the viewer's product, coloured by whether it is edited.
    void NastavZdrojTextu(TDataSource* zdroj);
    void UlozFormProperty(TKIniFile* ini) const;

    // A component picked in the offer, Q of it: a new row, or for one in the
    // bill already the user's choice to keep, overwrite or add.
    void InsertKomponent(const TKDatObjekt& komponenta, double mnozstvi);
    // The current row swaps its order number with the row above or below.
    void PosunRadek(bool nahoru);
    // The quantity entered in the panel's unit into the base quantity.
    void PrepoctiMnozstvi();
    // The component's price of the binding (Z) or working (P) calculation
    // written into its row when the server's differs.
    void AktualizujCenuElementu(const QString& cil);
    // The columns of the components' prices now, for the rest of the frame's life.
    void ZapniCalcSloupce();

    QTabWidget* PgCtrVyroba() const { return FStranky; }
    QWidget* TabShKusovnik() const { return FTabKusovnik; }
    QWidget* TabShNadrazeneVyrobky() const { return FTabNadrazene; }
    QWidget* TabShKalkulace() const { return FTabKalkulace; }
    QWidget* TabShText() const { return FTabText; }
    TKDBRichEdit* KDBRiEdText() const { return FText; }
    QWidget* TabShNastroje() const { return FTabNastroje; }
    // The fixed assets linked as tools; null until the tab first shows.
    TFmManyViewObjct* FmManyViewNastroje() const { return FNastroje; }
    TFrameProduktKalkulace* FrameKalkulace() const { return FKalkulace; }
    TKWQuery& QueKusovnik() const { return *FQue; }
    TKWQuery* QueNadrazene() const { return FQueNadrazene.get(); }
    QAction* Akce(const char* jmeno) const;
    // The whole structure below the product, in place of the grid.
    TKDBTreeView* KDBTrViKusovnik() const { return FStrom; }
    QLineEdit* KEdMnozstvi() const { return FEdMnozstvi; }
    QComboBox* KDBCoBoxAltMJ() const { return FCoBoxAltMJ; }
    QLabel* LblZakladniMnozstvi() const { return FLblZakladni; }
    QLabel* LblCenaZav() const { return FLblCenaZav; }
    QLabel* LblCenaPrac() const { return FLblCenaPrac; }

private:
    QAction* NovaAkce(const char* jmeno, const QString& text, const QKeySequence& klavesa, void (TFrameProduktVyroba::*metoda)());
    void VytvorKusovnik();
    void VytvorNadrazene();
    void ObnovKusovnik();
    void ObnovNadrazene();
    void ObnovNastroje();
    void VlozKomponenty();
    void Edituj();
    void Zrus();
    void Uloz();
    void Smaz();
    void ResetPoradi();
    void UkazObrazek();
    void PoPosunu();
    void NaplnJednotky(const QString& komponenta, const QString& jednotka);
    void PredUlozenim();
    void RefrEnabKusovnik();
    void ZobrazStrom(bool strom);
    void RefrStrom();
    bool Edituje() const;
    QString Komponenta() const;

    std::unique_ptr<TKDatObjekt> FProdukt;
    bool FSmiMenit = false;
    // Other rows' order numbers moved by the row being posted.
    bool FPoradiPosunuto = false;
    bool FPlniJednotky = false;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    std::unique_ptr<TKWQuery> FQueNadrazene;
    std::unique_ptr<TDataSource> FDsNadrazene;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabKusovnik = nullptr;
    QWidget* FTabNadrazene = nullptr;
    QWidget* FTabKalkulace = nullptr;
    TFrameProduktKalkulace* FKalkulace = nullptr;
    bool FSablona = false;
    TKDBGrid* FMrizka = nullptr;
    TKDBTreeView* FStrom = nullptr;
    // The tree is built again when it is next shown.
    bool FStromZastaraly = false;
    QLineEdit* FEdMnozstvi = nullptr;
    QComboBox* FCoBoxAltMJ = nullptr;
    QLabel* FLblJednotka = nullptr;
    QLabel* FLblZakladni = nullptr;
    QLabel* FLblCenaZav = nullptr;
    QLabel* FLblCenaPrac = nullptr;
    QWidget* FPanelKus = nullptr;
    QString FIdKusovnik;
    QString FIdNadrazene;
    QWidget* FTabText = nullptr;
    TKDBRichEdit* FText = nullptr;
    QWidget* FTabNastroje = nullptr;
    TFmManyViewObjct* FNastroje = nullptr;
    TKIniFile* FIni = nullptr;
};
