#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/TKForm.h"

#include <QChar>
#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TFrameCilDokl;
class TKDBGrid;
class TKWQueryObsDokov;
class TKWQueryObsah;

// "Zpracování expedice" / "Zpracování příjmu": the rows of an order (or of
// a delivery note or another document) carried into one or more target
// documents at once, one target frame per class the rows' supply purposes
// need. The left part lists the source rows with the quantity prepared for
// the transfer; ">>" carries all prepared rows, ">" the current one. One
// transfer writes all its targets in one transaction.
class TFormObjedZapisDavka : public TKForm {
    Q_OBJECT
public:
    explicit TFormObjedZapisDavka(QWidget* owner = nullptr);
    ~TFormObjedZapisDavka() override;

    // "P" receipt, "V" expedition or issue; before NastavZdroj.
    void SetSmer(QChar smer) { FSmer = smer; }
    QChar Smer() const { return FSmer; }
    void NastavZdroj(const TKDatObjekt* zdroj);
    // One target frame per class; a class already there is warned about.
    void PridejTridu(const QString& kodTridy);

    void BtnPrenesVseClick();
    void BtnPrenesJedenClick();
    // The prepared quantity of the current row (all rows with vsechny)
    // between the recommended one and 0.
    void ActPreklopPrenosExecute(bool vsechny);
    void KChBoxFiltrPouzeExpClick();

    const std::vector<TFrameCilDokl*>& Cile() const { return FCile; }
    TFrameCilDokl* Cil(const QString& kodTridy) const;
    QPushButton* BtnPrenesVse() const { return FBtnPrenesVse; }
    QPushButton* BtnPrenesJeden() const { return FBtnPrenesJeden; }
    QCheckBox* KChBoxFiltrPouzeExp() const { return FChBoxFiltr; }
    TKWQueryObsDokov* QueObsDokov() const { return FQueObsDokov.get(); }
    TKDBGrid* GridObsahDokov() const { return FGridDokov; }
    int DruhZdroje() const { return FDruhZdroje; }
    // The source panel's width: the splitter's once shown, else the one read.
    int SirkaZdroje() const;

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TPodklady;
    struct TPrenos;
    void OnJinyDokladVcili(TFrameCilDokl* ramec);
    // The issued targets and the price mode; false stops the transfer.
    bool KontrolaCilu();
    void Prenes(bool vsechny);
    // What the current source row gives into the targets; false when it is
    // not transferred (the user is told why).
    bool NaplanujRadek(const TDataSet& radky, bool vsechny, const TPodklady& podklady, std::vector<TPrenos>& plan);
    void Proved(const std::vector<TPrenos>& plan);
    // The transfer, then the targets and the source read again.
    void ProvedAObnov(const std::vector<TPrenos>& plan);
    void ObnovZdroj();

    TKDatObjekt FZdroj;
    QString FIdAkteraZdroje;
    QChar FSmer = u'X';
    int FDruhZdroje = 0;
    std::vector<TFrameCilDokl*> FCile;
    std::unique_ptr<TKWQueryObsDokov> FQueObsDokov;
    std::unique_ptr<TKWQueryObsah> FQueObsDokob;
    std::unique_ptr<TDataSource> FDsObsah;
    TKDBGrid* FGridDokov;
    TKDBGrid* FGridDokob;
    QLabel* FLblZdroj;
    QCheckBox* FChBoxFiltr;
    QPushButton* FBtnPrenesVse;
    QPushButton* FBtnPrenesJeden;
    QVBoxLayout* FCileRozvrh;
    QSplitter* FDelic = nullptr;
    int FSirkaZdroje = -1;
    bool FSirkaUplatnena = false;
};
