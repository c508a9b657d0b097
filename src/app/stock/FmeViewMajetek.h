#pragma once

#include "app/stock/FmeViewPredmet.h"
#include "app/stock/model/KKartaMajetku.h"
#include "platform/Currency.h"

#include <memory>

class QCheckBox;
class QModelIndex;
class QStyleOptionViewItem;
class TFrameMajetSoucasti;
class QFormLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataSource;
class TKDBComboCiselnik;
class TKDBGrid;
class TKWQuery;
class TKWQueryMajetek;

// "Prohlížeč majetku": a fixed asset is an item kept in the accounts, with
// its form of evidence, the stage of its life, its accounts and methods of
// depreciation, and its card (TKARMA) shown as a protocol from which the
// plan of its accounting depreciation is made, deleted or amended and its
// tax depreciation computed; the server does the computing.
class TFmViewMajetek : public TFmViewPredmet {
    Q_OBJECT
public:
    explicit TFmViewMajetek(QWidget* owner);
    ~TFmViewMajetek() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;

    TKWQueryMajetek* QueMajetek() const;
    TKWQuery& QueKarma() const { return *FQueKarma; }
    TKDBGrid* GridKarma() const { return FGridKarma; }
    QWidget* TabShUcEvid() const { return FTabShUcEvid; }
    QWidget* TabShProtokol() const { return FTabShProtokol; }
    QWidget* TabShSoucasti() const { return FTabShSoucasti; }
    // Null until "Součásti" first showed.
    TFrameMajetSoucasti* FrameSoucasti() const { return FSoucasti; }
    QLabel* LbStav() const { return FLbStav; }
    QLabel* LbKoeficient() const { return FLbKoef; }
    QLabel* LbDanKoeficient() const { return FLbDanKoef; }
    QLabel* LbJenVecne() const { return FLbJenVecne; }
    QLabel* LbPoznamkaProtokol() const { return FLbPoznamka; }
    QPushButton* BtnGenerujPlan() const { return FBtnGeneruj; }
    QPushButton* BtnSmazPlan() const { return FBtnSmaz; }
    QPushButton* BtnDanovyOdpis() const { return FBtnDanovy; }
    QRadioButton* RbProtokol(KKartaMajetku::TVolbaProtokolu volba) const { return FRbVolba[int(volba)]; }
    QCheckBox* ChbOdpisy() const { return FChbOdpisy; }
    QCheckBox* ChbPorizeni() const { return FChbPorizeni; }
    QCheckBox* ChbPrevody() const { return FChbPrevody; }
    // Whether a control of the accounting parameters is shown on its tab.
    bool ParametrViditelny(const char* sloupec) const;

    // The protocol's condition by its boxes; the card reopened under it.
    QString NastavFiltrProtokolu();
    void OtevriProtokol();
    void NastavViditelnostEvidence();
    void NastavPopisKoeficientu(const QString& metoda);
    void KDBCoCisMetOdpDanoveClick();

    void BtnGenerujPlanOdpisuClick();
    void BtnSmazPlanOdpisuClick();
    void BtnGenerujOdpisDanovyClick();
    // The planned amount of the current record asked anew (a text that is
    // no number is refused and asked again); the rest opens the object
    // the cell refers to.
    void ActKarmaDblClickExecute();
    void KDBGridKarmaDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    // The account buttons of "Základní parametry": a column of the asset.
    void VyberUcet(const QString& sloupec);

private:
    void VytvorZaklad(QWidget* stranka);
    void VytvorProtokol(QWidget* stranka);
    QWidget* Parametr(const char* sloupec) const;
    QString PismenoFormy() const;
    QString IdMajetku() const;
    void ObnovProtokol();
    void ZmenaCastky();
    void ZmenaZhodnoceni();
    void ObnovSoucasti();

    QWidget* FTabShUcEvid = nullptr;
    QWidget* FTabShZaklad = nullptr;
    QWidget* FTabShProtokol = nullptr;
    QWidget* FTabShSoucasti = nullptr;
    TFrameMajetSoucasti* FSoucasti = nullptr;
    QFormLayout* FParametry = nullptr;
    QList<QWidget*> FPrvkyParametru;
    QLabel* FLbStav = nullptr;
    QLabel* FLbBilance = nullptr;
    QLabel* FLbKoef = nullptr;
    QLabel* FLbDanKoef = nullptr;
    QLabel* FLbJenVecne = nullptr;
    QLabel* FLbPoznamka = nullptr;
    TKDBComboCiselnik* FCoForma = nullptr;
    TKDBComboCiselnik* FCoMetodaUcet = nullptr;
    TKDBComboCiselnik* FCoMetodaDane = nullptr;
    QPushButton* FBtnGeneruj = nullptr;
    QPushButton* FBtnSmaz = nullptr;
    QPushButton* FBtnDanovy = nullptr;
    QRadioButton* FRbVolba[3] = {};
    QCheckBox* FChbOdpisy = nullptr;
    QCheckBox* FChbPorizeni = nullptr;
    QCheckBox* FChbPrevody = nullptr;
    std::unique_ptr<TKWQuery> FQueKarma;
    std::unique_ptr<TDataSource> FDsKarma;
    TKDBGrid* FGridKarma = nullptr;
    QString FIdProtokolu;
    QMetaObject::Connection FZmenaZalozky;
    QMetaObject::Connection FZmenaHlavniZalozky;
};
