#pragma once

#include "app/stock/model/KVyskytProduktu.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKComboObjekt;
class TKEdit;
class TFrameProduktVyskytProdeje;
class TFrameProduktVyskytUcty;
class TKIniFile;
class TKPageControl;
class TKSpecialDatePicker;
class TKTabSheet;
class TKWQuery;

// Where a product, or an item, occurs in the documents: the document kinds
// holding its rows and, for the chosen kind, the documents, restricted by
// issue state, date, number series; and, for who may see the economic
// data, the accounting of the rows per account, and a product's sales and
// purchases per partner. The frame only reads; a
// document opens in its viewer on a double click.
class TFrameProduktVyskyt : public QWidget {
    Q_OBJECT
public:
    // The row column names what occurs: KVyskytProduktu::SloupecProduktu or
    // SloupecPredmetu.
    explicit TFrameProduktVyskyt(QWidget* owner = nullptr,
                                 const QString& sloupec = KVyskytProduktu::SloupecProduktu);
    ~TFrameProduktVyskyt() override;

    void SetProdukt(const TKDatObjekt* produkt);
    void Obnov();
    void NactiNastaveni(TKIniFile* ini);
    void UlozNastaveni(TKIniFile* ini);

    KVyskytProduktu::TPodminka Podminka() const;
    // After every change of a condition control.
    void ZmenaPodminkyVyskytu();
    // The series lookup, of the chosen kind's series.
    void KEdCisRadaClickButton();

    TKWQuery& QueRozpisDruhy() const { return *FQueDruhy; }
    TKWQuery& QueryRozpisDoklady() const { return *FQueDoklady; }
    QAction* ActViewVyskytDoklad() const { return FActDoklad; }
    TKPageControl* PgCtrVyskyt() const { return FPgCtrVyskyt; }
    TKTabSheet* TabShVyskytDoklady() const { return FTabShDoklady; }
    TKTabSheet* TabShUcty() const { return FTabShUcty; }
    // Null until "Rekapitulace účtů" first showed.
    TFrameProduktVyskytUcty* FrameUcty() const { return FUcty; }
    // A product's only; null for an item.
    TKTabSheet* TabShProdejeNakupy() const { return FTabShProdeje; }
    TFrameProduktVyskytProdeje* FrameProdeje() const { return FProdeje; }
    // A product's only; its rows closed until the sheet first showed.
    TKTabSheet* TabShObjDL() const { return FTabShObjDL; }
    TKWQuery& QueDokov() const { return *FQueDokov; }
    QLabel* LblRozpisDokladu() const { return FLblDoklady; }
    QRadioButton* RBDokl(KVyskytProduktu::TStavDokladu stav) const;
    QRadioButton* RBDatum(KVyskytProduktu::TOmezeniData omezeni) const;
    TKSpecialDatePicker* DtOd() const { return FDtOd; }
    TKSpecialDatePicker* DtDo() const { return FDtDo; }
    QComboBox* CoTypIntervalu() const { return FCoTyp; }
    QComboBox* CoSmerIntervalu() const { return FCoSmer; }
    QSpinBox* UpDownDelka() const { return FUpDown; }
    TKEdit* KEdCisRada() const { return FEdCisRada; }
    // The templates of the chosen kind; none chosen counts every document.
    TKComboObjekt* KCoObjSablona() const { return FCoSablona; }

private:
    QWidget* VytvorPodminku();
    void RefreshRozpisuDokladu();
    void RefrActDoklady();
    void ActViewVyskytDokladExecute();
    QString KodDruhu() const;
    void TabShUctyRefreshObsahu();
    void TabShProdejeNakupyRefreshObsahu();
    void TabShObjDLRefreshObsahu();

    QString FSloupec;
    std::unique_ptr<TKDatObjekt> FProdukt;
    bool FZaneprazdnen = false;
    std::unique_ptr<TKWQuery> FQueDruhy;
    std::unique_ptr<TKWQuery> FQueDoklady;
    std::unique_ptr<TDataSource> FDsDruhy;
    std::unique_ptr<TDataSource> FDsDoklady;
    TKIniFile* FNastaveni = nullptr;
    TKPageControl* FPgCtrVyskyt = nullptr;
    TKTabSheet* FTabShDoklady = nullptr;
    TKTabSheet* FTabShUcty = nullptr;
    TFrameProduktVyskytUcty* FUcty = nullptr;
    TKTabSheet* FTabShProdeje = nullptr;
    TFrameProduktVyskytProdeje* FProdeje = nullptr;
    TKTabSheet* FTabShObjDL = nullptr;
    std::unique_ptr<TKWQuery> FQueDokov;
    std::unique_ptr<TDataSource> FDsDokov;
    QString FIdObjDL;
    QRadioButton* FRBDokl[3] = {};
    QRadioButton* FRBDatum[3] = {};
    TKSpecialDatePicker* FDtOd = nullptr;
    TKSpecialDatePicker* FDtDo = nullptr;
    QComboBox* FCoTyp = nullptr;
    QComboBox* FCoSmer = nullptr;
    QSpinBox* FUpDown = nullptr;
    TKEdit* FEdCisRada = nullptr;
    TKComboObjekt* FCoSablona = nullptr;
    QLabel* FLblDoklady = nullptr;
    TKDBGrid* FGrDruhy = nullptr;
    TKDBGrid* FGrDoklady = nullptr;
    QAction* FActDoklad = nullptr;
};
