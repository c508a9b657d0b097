#pragma once

#include "report/KDefiniceTisku.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolBar;
class TAction;
class TDataSet;
class TDataSource;
class TKDBGrid;
class TKDBTreeView;
class TKTreeNode;
class TKTreeVsechnyTridy;
class TKWQuery;
class TKWQueryTisk;
class TSQLQuovaDataSet;

// The monitor of the manager's print dataset: the query information window
// of the viewers' library, which puts itself here at registration (a
// service of the application context).
struct TMonitorTiskovehoDatasetu {
    std::function<void(TSQLQuovaDataSet& data, QWidget* owner)> Zobraz;
};

// "Tiskový manažer": the report definitions of a class as a tree of
// folders, queries and reports (or a list of the reports of one kind),
// printing the selected one for an object, and for those who configure
// reports their maintenance: definitions with the stored queries and views
// they make, the queries' filters and sorts, sub-reports, and the class's
// default report.
class TFormTiskManazer : public TKForm {
    Q_OBJECT
public:
    explicit TFormTiskManazer(QWidget* owner = nullptr);
    ~TFormTiskManazer() override;

    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);
    // 0 every printable kind, 3 overviews, 4 documents.
    int ItemTyp() const { return FItemTyp; }
    void SetItemTyp(int value);
    QString IdObjektu() const { return FIdObjektu; }
    void SetIdObjektu(const QString& value);
    // The list an overview prints.
    TDataSet* SeznamDataSet() const { return FSeznam; }
    void SetSeznamDataSet(TDataSet* data) { FSeznam = data; }

    const TDefiniceTisku& Definice() const { return FDefinice; }
    TKWQueryTisk* QuePrint() const { return FQuePrint.get(); }
    TKWQuery* QueDefPr() const { return FQueDefPr.get(); }
    TKWQuery* QueFiltry() const { return FQueFiltry.get(); }
    TKWQuery* QueSorty() const { return FQueSorty.get(); }
    TKWQuery* QuePodsestavy() const { return FQuePodsestavy.get(); }
    // An action by its handler's name ("KActTisk", "ActDefault"...).
    TAction* Akce(const QString& jmeno) const;

    QTabWidget* KPageCtrNabidka() const { return FNabidka; }
    QTabWidget* KPageCtrDefinice() const { return FStranky; }
    TKDBTreeView* KDBTreeView() const { return FStrom; }
    TKDBGrid* KDBGridSeznam() const { return FGridSeznam; }
    TKTreeVsechnyTridy* KTreeVsechnyTridy() const { return FTridy; }
    QLineEdit* KEditIdObj() const { return FEditIdObj; }
    QLineEdit* KDBEditNazev() const { return FNazev; }
    QPlainTextEdit* KDBMemoPopis() const { return FPopis; }
    QPlainTextEdit* MemoDefin() const { return FMemoDefin; }
    QLineEdit* EditNazevSortu() const { return FNazevSortu; }
    QLineEdit* EditDefiniceSortu() const { return FDefiniceSortu; }
    QLineEdit* EditNazevPodsestavy() const { return FNazevPodsestavy; }
    QLabel* LbFiltr() const { return FLbFiltr; }
    QLabel* LbSort() const { return FLbSort; }
    // The type radios "Složka", "Dotaz", "Přehled", "Doklad" (1 to 4).
    QRadioButton* RadioTypu(int typ) const;

    // The definition of the id becomes current, and the actions follow it.
    void ZobrazDefinici(const QString& id);
    // Posts what is being edited; false when the user chose to go on editing.
    bool UlozRozpracovane();

    void KActTiskExecute();
    void KActEditZaznamExecute();
    void KActNovaDefiniceStdExecute();
    void KActNovaDefiniceCopyExecute();
    void KActDeleteExecute();
    void KActEditPohledExecute();
    void KActEditDotazNavrharExecute();
    void KActEditDotazSqlExecute();
    void ActSQLCancelExecute();
    void ActSQLSaveExecute();
    void ActDefiniceCancelExecute();
    void ActDefiniceSaveExecute();
    void KActNovyFiltrExecute();
    void KActEditFiltrExecute();
    void KActDeleteFiltrExecute();
    void ActFiltrovatExecute();
    void ActNeFiltrovatExecute();
    void ActSortovatExecute();
    void ActNeSortovatExecute();
    void KActNovySortExecute();
    void KActEditSortExecute();
    void KActDeleteSortExecute();
    void ActSortyCancelExecute();
    void ActSortySaveExecute();
    void KActPodsestavaInsExecute();
    void KActPodsestavaEditExecute();
    void KActPodsestavaDelExecute();
    void ActPodsestavyCancelExecute();
    void ActPodsestavySaveExecute();
    void ActDefaultExecute();
    void ActMonitorExecute();

    void setVisible(bool visible) override;

protected:
    bool CloseQuery() override;

private:
    enum class TStav { Prohlizeni, Editace, Vkladani };

    // What the window does as it first shows.
    void Zobrazeni();
    QWidget* VytvorLevouCast();
    QWidget* VytvorDefinici();
    QWidget* VytvorSqlDotaz();
    QWidget* VytvorFiltry();
    QWidget* VytvorSetrideni();
    QWidget* VytvorPodsestavy();
    void VytvorAkce();
    TAction* PridejAkci(const QString& jmeno, const QString& titulek, bool plna, void (TFormTiskManazer::*handler)());
    void PridejNaListu(QToolBar* lista, const QString& jmeno);
    TKSQLConnection& Session() const;

    void SestavSelect();
    void OtevriDatasety();
    void NastavParametry(TKWQuery& data, const QString& nazev, const QString& hodnota);
    void ObnovDatasetyDefinice();
    void ZmenaUzlu();
    void ZmenaTridy();
    void NastavAkceDefinice();
    void ObnovAkceDefinice();
    void ObnovAkceSql();
    void ObnovAkceSortu();
    void ObnovAkcePodsestav();
    void ObnovPopisky();
    void ZobrazStavDefinice();
    void NactiSortDoEditu();
    void NastavViditelnostRadii();
    int VybranyTyp() const;
    TKTreeNode* VybranyUzel() const;
    void RozbalVse();
    QString Text(TKWQuery& data, const char* pole) const;
    // The new definition's query and view made, then the row and its node.
    void VlozDefinici();
    void VytvorObjektyDotazu(const QString& dotaz);
    void VytvorPohled(const QString& dotaz, const QString& pohled, const QString& chyba);
    void UpravFiltr(const QString& nazev, const QString& definice);
    // Opens the print query over its query's rows for the filter editor.
    bool OtevriTiskovyDotaz();
    void ZavriTiskovyDotaz();
    bool UlozNeboZahod(TStav& stav, const QString& dataset, const std::function<void()>& uloz,
                       const std::function<void()>& zahod);

    QString FKodTridy;
    int FItemTyp = 0;
    QString FIdObjektu;
    TDefiniceTisku FDefinice;
    TStav FStavDefinice = TStav::Prohlizeni;
    TStav FStavSortu = TStav::Prohlizeni;
    TStav FStavPodsestavy = TStav::Prohlizeni;
    bool FEditaceSql = false;
    bool FMeniUzel = false;
    QString FPuvodniSort;

    std::unique_ptr<TKWQueryTisk> FQuePrint;
    std::unique_ptr<TKWQuery> FQueDefPr;
    std::unique_ptr<TKWQuery> FQueFiltry;
    std::unique_ptr<TKWQuery> FQueSorty;
    std::unique_ptr<TKWQuery> FQuePodsestavy;
    std::unique_ptr<TDataSource> FDsDefPr;
    std::unique_ptr<TDataSource> FDsFiltry;
    std::unique_ptr<TDataSource> FDsSorty;
    std::unique_ptr<TDataSource> FDsPodsestavy;
    TDataSet* FSeznam = nullptr;
    std::map<QString, TAction*> FAkce;

    QTabWidget* FNabidka = nullptr;
    TKDBTreeView* FStrom = nullptr;
    TKDBGrid* FGridSeznam = nullptr;
    TKTreeVsechnyTridy* FTridy = nullptr;
    QTabWidget* FStranky = nullptr;
    QWidget* FStrankaDefinice = nullptr;
    QWidget* FStrankaSql = nullptr;
    QWidget* FStrankaFiltry = nullptr;
    QWidget* FStrankaSetrideni = nullptr;
    QWidget* FStrankaPodsestavy = nullptr;
    QLabel* FLbNazev = nullptr;
    QLabel* FLbFiltr = nullptr;
    QLabel* FLbSort = nullptr;
    QLineEdit* FEditIdObj = nullptr;
    QLineEdit* FId = nullptr;
    QLineEdit* FNazev = nullptr;
    QLineEdit* FDotaz = nullptr;
    QLineEdit* FPohled = nullptr;
    QPlainTextEdit* FPopis = nullptr;
    QWidget* FTypy = nullptr;
    QRadioButton* FRadia[4] = {};
    QPlainTextEdit* FMemoDefin = nullptr;
    TKDBGrid* FGridFiltry = nullptr;
    TKDBGrid* FGridSorty = nullptr;
    QLineEdit* FNazevSortu = nullptr;
    QLineEdit* FDefiniceSortu = nullptr;
    TKDBGrid* FGridPodsestavy = nullptr;
    QLineEdit* FNazevPodsestavy = nullptr;
    QPlainTextEdit* FMemoPodsestavaDotaz = nullptr;
    QPlainTextEdit* FMemoPodsestavaPohled = nullptr;
};

// Opens the report manager modally for the class (and an object, and a
// kind of report); the list is what an overview prints.
void OtevriTiskovyManazer(QWidget* owner, const QString& kodTridy, const QString& idObjektu, int itemTyp,
                          TDataSet* seznam = nullptr);
