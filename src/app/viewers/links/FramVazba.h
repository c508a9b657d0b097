#pragma once

#include "app/viewers/dialogs/KRamceVazeb.h"

#include <QFrame>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataSource;
class TFrameElAdrVychozi;
class TFrameVazbaDetail;
class TKActCinnostAvizovatObjct;
class TKDBDateTimePicker;
class TKDBGrid;
class TKDBMemo;
class TKMemo;
class TKWQuery;
class TKxDBCheckBox;

// What the page "Doplňující údaje" shows for a link, by its type and, for
// type 165, the class of side B.
enum class TDruhDetailuVazby {
    Zadny, OBX, OPO, CenPodm, ASM, AVI, KCP, VEP,
};
TDruhDetailuVazby DruhDetailuVazby(int idRoles, const QString& tridaB);

// The line of each right that "Práva uživatele k propojení" tells.
QString TextPravVazby(bool cist, bool editovat, bool mazat);

// "Informace o propojení": one link of TVAZBY with both its objects, its
// dates, comment and kind-specific details. The dates follow the rules of
// the link's type; editing is the server's right (Pravo_Vazba).
class TFrameVazba : public QFrame, public IFrameVazba {
    Q_OBJECT
public:
    explicit TFrameVazba(QWidget* parent = nullptr);
    ~TFrameVazba() override;

    QWidget* Ramec() override { return this; }
    void ZobrazVazbu(const QString& idVazby) override;
    void PriZobrazeni() override;
    bool LzeZavrit() override;
    void ZavriVazbu() override;
    void ActDataObjektu() override;
    void ZobrazVychoziAdresy(const QString& idVazby) override;

    TKWQuery* QueVazba() const { return FQueVazba.get(); }
    TFrameVazbaDetail* Detail() const { return FDetail; }
    bool EditacePovolena() const { return FEditacePovolena; }
    QTabWidget* KPgCtr() const { return FKPgCtr; }
    QWidget* PanelTop() const { return FPanelTop; }
    QPushButton* BtnEdit() const { return FBtnEdit; }
    QPushButton* BtnSave() const { return FBtnSave; }
    QAction* ActionEdit() const { return FActionEdit; }
    QAction* ActionCancel() const { return FActionCancel; }
    QAction* ActionSave() const { return FActionSave; }
    QAction* ActionPrava() const { return FActionPrava; }
    QPushButton* BtnPrev() const { return FBtnPrev; }
    QPushButton* BtnNext() const { return FBtnNext; }
    QPushButton* BtnClose() const { return FBtnClose; }
    QPushButton* KBitBtnAvi() const { return FBtnAvi; }
    QLabel* LblAktualnost() const { return FLblAktualnost; }
    TKMemo* KMemoDoplnekAdr() const { return FMemoDoplnekAdr; }

    // Enabling of the commands by the page, the edit and the detail.
    void RefreshActions();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The default addresses' page: its frame made when first shown, given
    // the relation on every refresh.
    void ObnovVychoziAdresy();
    void VytvorAkce();
    QWidget* VytvorHlavicku();
    QWidget* VytvorZakladni();
    QWidget* VytvorDoplnujici();
    QWidget* VytvorTlacitka();
    bool Edituje() const;
    void VytvorDetail(TDruhDetailuVazby druh);
    // A new detail frame for each shown link.
    void UvolniDetail();
    void ZobrazDoplnujici(int idRoles);
    void NastavStranky(const QString& tridaA, const QString& tridaB);
    void NastavAktualnost(int stav);
    void PripravAvizo(int idRoles);
    bool SmiEditovatPodleTypu(int idRoles, const QString& tridaA, const QString& tridaB);
    void NastavZamceniDat(bool zamceno);
    // Saves or cancels the edit of the link query; false when saving was aborted.
    bool UkonciEditaci();
    bool PredZmenouStranky(int zStranky);

    void ActionEditExecute();
    void ActionCancelExecute();
    void ActionSaveExecute();
    void ActionPravaExecute();
    void PriZmenePocatku();
    void PriZmeneKoncePlatnosti();
    void QueVazbaBeforePost();

    std::unique_ptr<TKWQuery> FQueVazba;
    std::unique_ptr<TDataSource> FDsVazba;
    std::unique_ptr<TKWQuery> FQueEladr;
    std::unique_ptr<TDataSource> FDsEladr;
    std::unique_ptr<TKActCinnostAvizovatObjct> FAvizo;
    QString FIdVazby;
    int FIdRoles = 0;
    bool FEditacePovolena = true;
    bool FZamceno = false;
    bool FDoplnekZmenen = false;
    int FStranka = 0;
    TFrameVazbaDetail* FDetail = nullptr;

    QWidget* FPanelTop = nullptr;
    QLabel* FLblNazevRole = nullptr;
    QLabel* FLblAktualnost = nullptr;
    QLabel* FLblPropojeni = nullptr;
    QLabel* FNazevA = nullptr;
    QLabel* FNazevB = nullptr;
    QTabWidget* FKPgCtr = nullptr;
    QWidget* FTabDoplnujici = nullptr;
    QWidget* FTabEladr = nullptr;
    QWidget* FTabSpojeSubjc = nullptr;
    TFrameElAdrVychozi* FFrameElAdrVychozi = nullptr;
    QWidget* FPnlPZA = nullptr;
    QLabel* FEdAdrPrij = nullptr;
    QWidget* FPnlDoplnekAdr = nullptr;
    TKMemo* FMemoDoplnekAdr = nullptr;
    QWidget* FPnlKoment = nullptr;
    TKDBMemo* FPopisRoles = nullptr;
    TKDBDateTimePicker* FKonecPlatnosti = nullptr;
    TKDBDateTimePicker* FPocD = nullptr;
    TKDBDateTimePicker* FPocT = nullptr;
    TKDBDateTimePicker* FPredpoklD = nullptr;
    TKDBDateTimePicker* FPredpoklT = nullptr;
    TKDBDateTimePicker* FSkutD = nullptr;
    TKDBDateTimePicker* FSkutT = nullptr;
    TKxDBCheckBox* FCasovaOsa = nullptr;
    TKDBGrid* FDbGrEladr = nullptr;
    QAction* FActionEdit = nullptr;
    QAction* FActionCancel = nullptr;
    QAction* FActionSave = nullptr;
    QAction* FActionPrava = nullptr;
    QPushButton* FBtnEdit = nullptr;
    QPushButton* FBtnSave = nullptr;
    QPushButton* FBtnPrev = nullptr;
    QPushButton* FBtnNext = nullptr;
    QPushButton* FBtnPrava = nullptr;
    QPushButton* FBtnAvi = nullptr;
    QPushButton* FBtnClose = nullptr;
};
