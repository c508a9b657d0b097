#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>

class QAction;
class QFormLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QWidget;
class TDataSource;
class TField;
class TKDBEdit;
class TKDBGrid;
class TParam;
class TSQLQuovaDataSet;

// "Info-Query": a diagnostic window over one dataset of the system: its
// connection, kind, SQL text, parameters, filters and order, each field
// with its data-dictionary entry, the rows and a listing of the current
// row. A developer (the user's developer flag, nothing else) may change
// parameter values, fields, rows and the SQL text, always with his own
// rights; everyone else sees it read-only. The dataset is the caller's.
class TFormInfoQuery : public TKForm {
    Q_OBJECT
public:
    explicit TFormInfoQuery(QWidget* owner = nullptr);
    ~TFormInfoQuery() override;

    TSQLQuovaDataSet* QueInfo() const { return FQueInfo; }
    void SetQueInfo(TSQLQuovaDataSet* value) { FQueInfo = value; }
    // Who may change the dataset through the window.
    static bool SmiLadit();
    // The field selected in the field list, or null.
    TField* DejVybranyField() const;
    // The value beside a caption of a group of the "Info" page (or of the
    // field's groups), as shown.
    QString Hodnota(const QString& skupina, const QString& popisek) const;
    QGroupBox* Skupina(const QString& nazev) const;

    void ActEditSQLExecute();
    void ActPostSQLExecute();
    void ActCancelSQLExecute();
    void LiBxParamsClick();
    void ActEditParamValueExecute();
    void ActPostParamValueExecute();
    void ActCancelParamValueExecute();
    void LiBxFieldsClick();
    void ActEditFieldExecute();
    void ActPostFieldExecute();
    void ActCancelFieldExecute();
    void ActViewFieldExecute();
    void ActDataEditExecute();
    void ActDataCancelExecute();
    void ActDataSaveExecute();
    void ActRefreshExecute();
    void RefrAct();

    QTabWidget* PgCtrl() const { return FStranky; }
    QPlainTextEdit* MeSQLText() const { return FSql; }
    QListWidget* LiBxParams() const { return FParametry; }
    QListWidget* LiBxFields() const { return FFieldy; }
    QWidget* HodnotaParametru() const { return FHodnotaParametru; }
    TKDBEdit* DBEdtFieldValue() const { return FHodnotaFieldu; }
    TKDBGrid* KDBGridData() const { return FMrizka; }
    QPlainTextEdit* MemoDatVyp() const { return FVypis; }
    QAction* ActEditSQL() const { return FActEditSQL; }
    QAction* ActPostSQL() const { return FActPostSQL; }
    QAction* ActEditParamValue() const { return FActEditParamValue; }
    QAction* ActPostParamValue() const { return FActPostParamValue; }
    QAction* ActEditField() const { return FActEditField; }
    QAction* ActPostField() const { return FActPostField; }
    QAction* ActCancelField() const { return FActCancelField; }
    QAction* ActDataEdit() const { return FActDataEdit; }
    QAction* ActDataSave() const { return FActDataSave; }

    void NactiFormProperty() override;
    void UlozFormProperty() override;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    QWidget* VytvorStrankuInfo();
    QWidget* VytvorStrankuSql();
    QWidget* VytvorStrankuFieldu();
    QWidget* VytvorStrankuDat();
    QGroupBox* NovaSkupina(QWidget* rodic, const QString& nazev, const QStringList& popisky);
    void Nastav(const QString& skupina, const QString& popisek, const QString& text, bool hint = false);
    void NactiInfo();
    void NactiSkupinyTrid();
    void UkazParametr(TParam* parametr);
    void UkazSlovnik(const TField& field);
    void NaplnVypis();
    void UkonciEditaciParametru();
    TParam* VybranyParametr() const;
    void StrankaZmenena(int index);
    void NastavPrava();

    TSQLQuovaDataSet* FQueInfo = nullptr;
    std::unique_ptr<TDataSource> FDs;
    bool FVseEditovatelne = false;
    QString FHodnotaPriEditaci;
    bool FVypisNaplnen = false;
    QTabWidget* FStranky;
    QPlainTextEdit* FSql = nullptr;
    QListWidget* FParametry = nullptr;
    QListWidget* FFieldy = nullptr;
    QWidget* FMistoHodnoty = nullptr;
    QWidget* FHodnotaParametru = nullptr;
    TKDBEdit* FHodnotaFieldu = nullptr;
    TKDBGrid* FMrizka = nullptr;
    QPlainTextEdit* FVypis = nullptr;
    QAction* FActEditSQL = nullptr;
    QAction* FActPostSQL = nullptr;
    QAction* FActCancelSQL = nullptr;
    QAction* FActEditParamValue = nullptr;
    QAction* FActPostParamValue = nullptr;
    QAction* FActCancelParamValue = nullptr;
    QAction* FActViewField = nullptr;
    QAction* FActEditField = nullptr;
    QAction* FActPostField = nullptr;
    QAction* FActCancelField = nullptr;
    QAction* FActDataEdit = nullptr;
    QAction* FActDataCancel = nullptr;
    QAction* FActDataSave = nullptr;
    QAction* FActRefresh = nullptr;
};
