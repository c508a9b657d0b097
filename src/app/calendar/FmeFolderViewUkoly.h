#pragma once

#include "app/calendar/model/DotazyUkolu.h"
#include "app/viewers/lists/FmeFolderView.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QModelIndex;
class QRadioButton;
class QSplitter;
class QToolBar;
class TBasicAction;
class TKComboCiselnik;
class TKComboUzivatel;
class TKDBGrid;
class TKEdit;
class TKEditObjekt;
class TKForm;
class TKIniFile;
class TKPageControl;
class TKTabSheet;
class TKWQuery;
class TKWQuerySeznamUkolu;
class TKWRadioGroup;
class TSQLQuovaEvent;

// The folder view of a user's "Úkoly" node (code "SYS_TASKS"): the tasks
// given to the user (relation type 172) and the process stages he is
// responsible for (type 136), each on a sheet of its own with the filter
// panel on the left. It keeps its own object and relation instead of the
// base's list. A sheet builds its statement when it is shown and was marked
// for refresh, and builds it again only when the folder or a filter changed.
class TFmFolderViewUkoly : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewUkoly(QWidget* owner = nullptr);
    ~TFmFolderViewUkoly() override;

    // Registers the view under "SYS_TASKS".
    static void Registruj();
    // The view in a window of its own, showing the logged-in user's tasks.
    static TKForm* VytvorOkno(QWidget* vlastnik);

    // The base's operations.
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    void RefreshData() override;
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;
    void ActDelDialogExecute() override {}
    void ActDelPropojeniExecute() override;
    bool LzeFiltrovat() override { return false; }

    // What the module window asks of its views.
    bool PovolitPanelFiltru() const { return false; }
    void AplikujKodTridy(const QString& kodTridy);
    void PriZobrazeni();
    void NactiIni(TKIniFile* ini, const QString& sekce);
    void UlozIni(TKIniFile* ini);
    // A relation event: task relations refresh the view at once when its
    // module window is active and shows it, else when it is shown again.
    void PriSqlUdalosti(const TSQLQuovaEvent& udalost, bool modulAktivni, bool pohledAktualni);
    bool CekaRefresh() const { return FCekaRefresh; }

    // Clears the sheets' built statements; with obnovit the shown one is
    // built again at once.
    void ZneplatniListy(bool obnovit);
    TFiltrUkolu DejFiltr() const;
    QDate DatumProvozni() const { return FDatumProvozni; }
    void SetDatumProvozni(const QDate& datum) { FDatumProvozni = datum; }

    // Commands of the task list.
    void ActSezUkoluDblClickExecute();
    void GridSezEtapDblClick();
    void KXItmNovyUkolClick();
    void ActPoradiSloupcuUlozitExecute();

    TKPageControl* KPgCtrUkoly() const { return FPgCtr; }
    TKTabSheet* KTabShUkoly172() const { return FTabUkoly; }
    TKTabSheet* KTabShUkoly136() const { return FTabEtapy; }
    TKWQuerySeznamUkolu* QueUkoly() const { return FQueUkoly.get(); }
    TKWQuery* QueEtapy() const { return FQueEtapy.get(); }
    TKDBGrid* GridSezUkolu() const { return FGridUkoly; }
    TKDBGrid* GridSezEtap() const { return FGridEtapy; }
    QRadioButton* RBtnResitelJa() const { return FResitelJa; }
    QRadioButton* RBtnResitelKdokoliv() const { return FResitelKdokoliv; }
    QRadioButton* RBtnResitelNekdo() const { return FResitelNekdo; }
    QRadioButton* RBtnZadavatelJa() const { return FZadavatelJa; }
    QRadioButton* RBtnZadavatelKdokoliv() const { return FZadavatelKdokoliv; }
    QRadioButton* RBtnZadavatelNekdo() const { return FZadavatelNekdo; }
    TKComboUzivatel* KCmbUzivResitel() const { return FCmbResitel; }
    TKComboUzivatel* KCmbUzivZadavatel() const { return FCmbZadavatel; }
    TKWRadioGroup* RGrpCasovyRozsah() const { return FCasovyRozsah; }
    TKComboCiselnik* KCoCisPrioritaOd() const { return FPrioritaOd; }
    TKComboCiselnik* KCoCisPrioritaDo() const { return FPrioritaDo; }
    TKEditObjekt* KEdObjAkter() const { return FAkter; }
    TKEdit* EditCisRada() const { return FCisRada; }
    QComboBox* KCoBoxVcetSplnenych() const { return FVcetneSplnenych; }
    QGroupBox* KGrBoxFiltProcesy() const { return FGrBoxProcesy; }
    QCheckBox* KChBoxVcetneRozprac() const { return FVcetneRozprac; }
    QAction* ActNovyUkol() const { return FActNovyUkol; }
    QAction* ActPoradiSloupcuUlozit() const { return FActPoradiUlozit; }

private:
    void VytvorPanelFiltru(QSplitter* splitter);
    void VytvorListy(QWidget* prava);
    TKDBGrid* VytvorList(TKTabSheet* list, TKWQuery& query, TDataSource& zdroj);
    void NastavDotaz(TKWQuery& query);
    void PripojFiltry();
    void NastavStranu(TKdoUkolu kdo, bool resitel);
    void ReagujPoZmene(QObject* sender);
    void EditCisRadaClickButton();
    void ObnovList(TKTabSheet* list);
    void NastavParametry(TKWQuery& query, const TFiltrUkolu& filtr, bool procesy, const QString& idSlozky);
    void PoOtevreniUkolu();
    void PoOtevreniEtap();
    void PoPosunu(TKWQuery& query);
    void KChBoxVcetneRozpracClick();
    // The fulfilment toggle of the current task.
    void PrepniSplneni();
    bool UlozSplneni(bool splneno);
    // Removal from the list by the owner, deletion of a task object.
    void RefrAkcePopup();
    QString StavUkolu(QChar vychozi) const;
    QString IdPrihlaseneho() const;

    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKVazba> FVazba;
    std::unique_ptr<TKWQuerySeznamUkolu> FQueUkoly;
    std::unique_ptr<TKWQuery> FQueEtapy;
    std::unique_ptr<TDataSource> FDsUkoly;
    std::unique_ptr<TDataSource> FDsEtapy;
    std::unique_ptr<TBasicAction> FActDblClickUkoly;
    std::unique_ptr<TBasicAction> FActDblClickEtapy;
    QDate FDatumProvozni;
    TKIniFile* FIni = nullptr;
    bool FCekaRefresh = false;
    // The folder id each sheet's statement was built for; empty: build again.
    QString FKlicUkoly;
    QString FKlicEtapy;
    // Filter changes made by the view itself trigger nothing.
    bool FNastavuje = false;

    QSplitter* FSplitter = nullptr;
    QWidget* FPanelFiltry = nullptr;
    QRadioButton* FResitelJa = nullptr;
    QRadioButton* FResitelKdokoliv = nullptr;
    QRadioButton* FResitelNekdo = nullptr;
    QRadioButton* FZadavatelJa = nullptr;
    QRadioButton* FZadavatelKdokoliv = nullptr;
    QRadioButton* FZadavatelNekdo = nullptr;
    TKComboUzivatel* FCmbResitel = nullptr;
    TKComboUzivatel* FCmbZadavatel = nullptr;
    TKWRadioGroup* FCasovyRozsah = nullptr;
    TKComboCiselnik* FPrioritaOd = nullptr;
    TKComboCiselnik* FPrioritaDo = nullptr;
    TKEditObjekt* FAkter = nullptr;
    TKEdit* FCisRada = nullptr;
    QComboBox* FVcetneSplnenych = nullptr;
    QGroupBox* FGrBoxProcesy = nullptr;
    QCheckBox* FVcetneRozprac = nullptr;
    QToolBar* FToolBar = nullptr;
    QAction* FActNovyUkol = nullptr;
    QAction* FActPoradiUlozit = nullptr;
    TKPageControl* FPgCtr = nullptr;
    TKTabSheet* FTabUkoly = nullptr;
    TKTabSheet* FTabEtapy = nullptr;
    TKDBGrid* FGridUkoly = nullptr;
    TKDBGrid* FGridEtapy = nullptr;
    QSplitter* FSplitterUkoly = nullptr;
    TKRichEdit* FPoznamkaUkolu = nullptr;
    TKRichEdit* FPoznamkaEtapy = nullptr;
};
