#pragma once

#include "visual/forms/TKForm.h"

#include <QDate>
#include <memory>
#include <set>

class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDataSource;
class TFrameDphSouhrHlasParams;
class TKDBGrid;
class TKSpecialDatePicker;
class TKWQuery;

// "Souhrnné hlášení DPH": the EU sales summary of the organisation's VAT
// number in the own country. The tab "Parametry" edits the declarant, the
// tab "Data" shows the summary the server filled for a range of days, where
// only the value of a row may be corrected; the summary is exported as XML
// and its source data printed. Modal, freed by its caller.
class TFormDphSouhrHlaseni : public TKForm {
    Q_OBJECT
public:
    explicit TFormDphSouhrHlaseni(QWidget* owner = nullptr);
    ~TFormDphSouhrHlaseni() override;

    QString Dic() const { return FDic; }
    TKSpecialDatePicker* Pocatek() const { return FPocatek; }
    TKSpecialDatePicker* Konec() const { return FKonec; }
    QTabWidget* Stranky() const { return FStranky; }
    TFrameDphSouhrHlasParams* Parametry() const { return FParametry; }
    TKWQuery* QueHlaseniRadky() const { return FRadky.get(); }
    TKWQuery* QueSumar() const { return FSumar.get(); }
    QSpinBox* EdtHodnota() const { return FHodnota; }
    QAction* Akce(const QString& jmeno) const;
    QPushButton* Tlacitko(const QString& jmeno) const;
    QLabel* Souhrn() const { return FSouhrn; }

    void GenerujData();
    void ExportujXml();
    void TiskniZdrojovaData();

protected:
    bool CloseQuery() override;
    void DoShow() override;

private:
    void VytvorOvladani();
    QWidget* VytvorData();
    void ObnovStranku();
    void OznacVseKObnove();
    void ObnovParametry();
    void ObnovData();
    void ZobrazSouhrn();
    void Edituj();
    void Uloz();
    void Zrus();
    void NastavEditaci(bool edituje);
    bool DataUrcena(QDate& od, QDate& ddo);
    void Chranene(const char* rutina, void (TFormDphSouhrHlaseni::*krok)());

    QString FDic;
    bool FEdituje = false;
    std::set<QWidget*> FKObnove;
    std::unique_ptr<TKWQuery> FRadky;
    std::unique_ptr<TKWQuery> FSumar;
    std::unique_ptr<TDataSource> FDsRadky;
    TKSpecialDatePicker* FPocatek = nullptr;
    TKSpecialDatePicker* FKonec = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FTabParametry = nullptr;
    QWidget* FTabData = nullptr;
    TFrameDphSouhrHlasParams* FParametry = nullptr;
    TKDBGrid* FGrid = nullptr;
    QLabel* FSouhrn = nullptr;
    QSpinBox* FHodnota = nullptr;
};

// Opens the summary modally over the owner.
void OtevriSouhrnneHlaseni(QWidget* vlastnik);
