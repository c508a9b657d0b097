#pragma once

#include "app/shell/start/KVyberVetve.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <QVector>
#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QTableWidget;
class TKLookupCombo;
class TKPanel;
class TKRadioButtonDialog;
class TKSQLConnection;
class TKSpecialDatePicker;

// The caption of the start-up windows: "Lumravia " and the program's
// version as the server login names it (TFormLoginServer::TextVerze).
QString TitulekVerzeLumravie();
// What the branch list shows of a branch: its name (the comment beside it
// in the branch's settings, else its code) and its kind in words
// ("demonstrační", "pracovní", "nečitelná" for one that cannot be read).
QString NazevVetve(const TKVetev& vetev);
QString DruhVetve(const TKVetev& vetev);

// The second window of the login: the user picks the data branch of the
// connected server, the accounting period and the operating date, and
// reaches the maintenance of the branches through the "Servis" menu. The
// modal result tells the start-up what to do next: mrOk (1) go on in the
// chosen branch (the connection's application, the operating date set on
// the server, the period in CoBoxObdobi()->Hodnota()), mrCancel (2) stop,
// ZpetNaServer (4) back to the server login, SpustitAktualizaci (999)
// upgrade the chosen branch and end. The connection is not owned.
//
// Windows of other parts of the shell are reached through the hooks below;
// an action whose hook is not set is disabled.
class TFormLoginAppl : public TKForm {
    Q_OBJECT
public:
    static constexpr int ZpetNaServer = 4;
    static constexpr int SpustitAktualizaci = 999;

    explicit TFormLoginAppl(QWidget* owner = nullptr);
    ~TFormLoginAppl() override;

    void SetConnection(TKSQLConnection* connection);
    TKSQLConnection* Connection() const { return FConnection; }
    // The program was started with "/UPGRA": any accessible branch may be upgraded.
    bool Upgra() const { return FUpgra; }
    void SetUpgra(bool value) { FUpgra = value; }

    // Builds and shows the branch list; false (the error shown) when it
    // could not be read. The start-up hides the service branches unless
    // Ctrl is held.
    bool NaplnSeznamVetvi(bool skrytServisni);
    // Runs the window through the modal runner; its modal result.
    int Spust();

    const QVector<TKVetev>& Vetve() const { return FVetve; }
    // The branch of the current row; null when the list is empty.
    const TKVetev* AktualniVetev() const;
    void VyberRadek(int radek);

    QTableWidget* Grid() const { return FGrid; }
    TKPanel* PanelObdobi() const { return FPanelObdobi; }
    TKLookupCombo* CoBoxObdobi() const { return FCoBoxObdobi; }
    TKSpecialDatePicker* DtPickDatum() const { return FDtPickDatum; }
    QMenu* PopMnServis() const { return FPopMnServis; }
    QPushButton* BtnServis() const { return FBtnServis; }
    QPushButton* BtnPokracovat() const { return FBtnPokracovat; }
    QAction* ActPokracovat() const { return FActPokracovat; }
    QAction* ActAktualizace() const { return FActAktualizace; }
    QAction* ActNovaInstalace() const { return FActNovaInstalace; }
    QAction* ActDemoInstNew() const { return FActDemoInstNew; }
    QAction* ActDemoReinst() const { return FActDemoReinst; }
    QAction* ActDemoDel() const { return FActDemoDel; }
    QAction* ActResetOken() const { return FActResetOken; }
    QAction* ActReIndex() const { return FActReIndex; }
    QAction* MnItKontrolaIntegrity() const { return FMnItKontrolaIntegrity; }
    QAction* MnItPrehledPrav() const { return FMnItPrehledPrav; }
    QAction* ActVyhradniRezim() const { return FActVyhradniRezim; }
    QAction* MnItStartFoto() const { return FMnItStartFoto; }

    // Applies the enabling rules to the current row.
    void RefreshActions();
    // What the window reads when it is activated: whether period and
    // operating date may change (EnableChangePeriod) and the start pictures.
    void NactiNastaveni();

    // The index revision of the connection's current application, without
    // starting by itself (run modally).
    std::function<void(TKSQLConnection& connection)> OnRevizeIndexu;
    // The referential integrity check of the current application (modally).
    std::function<void(TKSQLConnection& connection)> OnKontrolaIntegrity;
    // The SQL users' rights overview for a branch (empty without one).
    std::function<void(const QString& vetev)> OnPrehledPrav;
    // The new data branch window, cancellable; true when a branch was made.
    std::function<bool(TKSQLConnection& connection)> OnNovaVetev;

protected:
    void Activate() override;
    bool IsShortCut(QKeyEvent* event) override;
    void done(int result) override;

private:
    void VytvorOvladace();
    void VytvorAkce();
    QAction* Akce(const QString& text, const QString& hint, void (TFormLoginAppl::*provedeni)());
    void ZobrazSeznam();
    void ZmenaRadku();
    void ZmenaObdobi();

    void Pokracovat();
    bool NabidniRevizi(const QString& vetev);
    bool NabidniAktualizaci(const QString& vetev);
    void Aktualizace();
    void NovaInstalace();
    void DemoInstNew();
    void DemoReinst();
    void DemoDel();
    void ResetOken();
    void ReIndex();
    void KontrolaIntegrity();
    void PrehledPrav();
    void VyhradniRezim();
    void StartFoto();

    // The rights question of the demo actions; false when the user lacks them.
    bool MaPravaProDemo(const QString& vetev);
    bool ExistujeZdrojDema();
    // Asks for the branch name (or "*" and a count); false when cancelled.
    bool ZeptejSeNaDemoVetve(QString& nazev, int& pocet, bool& potvrzeno);
    void InstalujDemo(const QString& nazev, int pocet, bool potvrzeno);
    // Drops an existing branch and installs the demo under the name; the
    // failure is shown and false comes back.
    bool NahradDemoVetev(const QString& nazev);
    // Runs the maintenance in the branch, the application given back after.
    void VeVetvi(const QString& vetev, const std::function<void()>& prace);
    QString DemoNazev() const;
    bool JeAnonymous() const;
    // Offers the ways to go on (caption|code), volba preselected; false when
    // cancelled, else volba is the chosen code.
    bool VolbaPostupu(const QString& titulek, const QString& info, const QStringList& polozky, QString& volba);

    TKSQLConnection* FConnection = nullptr;
    bool FUpgra = false;
    QVector<TKVetev> FVetve;
    TKRadioButtonDialog* FDotaz = nullptr;

    QGroupBox* FGroupBox = nullptr;
    QTableWidget* FGrid = nullptr;
    TKPanel* FPanelObdobi = nullptr;
    TKLookupCombo* FCoBoxObdobi = nullptr;
    TKSpecialDatePicker* FDtPickDatum = nullptr;
    QPushButton* FBtnServis = nullptr;
    QPushButton* FBtnPokracovat = nullptr;
    QPushButton* FBtnZpet = nullptr;
    QPushButton* FBtnStorno = nullptr;
    QMenu* FPopMnServis = nullptr;
    QAction* FActPokracovat = nullptr;
    QAction* FActAktualizace = nullptr;
    QAction* FActNovaInstalace = nullptr;
    QAction* FActDemoInstNew = nullptr;
    QAction* FActDemoReinst = nullptr;
    QAction* FActDemoDel = nullptr;
    QAction* FActResetOken = nullptr;
    QAction* FActReIndex = nullptr;
    QAction* FMnItKontrolaIntegrity = nullptr;
    QAction* FMnItPrehledPrav = nullptr;
    QAction* FActVyhradniRezim = nullptr;
    QAction* FMnItStartFoto = nullptr;
};

// Writes the user's deferred answer to the upgrade question into the log
// of the connection's branch and forgets it; nothing without an answer.
// The start-up calls it once the main window is ready.
void OdlozeneLogovani(TKSQLConnection& connection);
// The deferred answer ("AKT", "NON" or empty).
QString OdlozenaOdpoved();
