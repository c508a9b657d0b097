#pragma once

#include "app/shell/modules/KCasovacSync.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/TKForm.h"

#include <QPointer>
#include <QString>
#include <memory>

class TKMemIniData;
class TKPanelFiltry;
class TKPrikazyModulu;
class TKSQLConnection;
class TKUserLumra;

// What both agenda module window templates (TFormModul, TFormModulLumra)
// share: the module code, the module table and its data source, the
// current object's name in the caption, the sync pause after which the
// content follows the table, the module's user preferences, and what the
// window tells the main window, the global actions and the server's log
// as it shows, activates and closes.
//
// A descendant configures the module table, makes the common commands
// into FPrikazy while it builds itself, then calls NactiPreferenceModulu;
// it follows the table in QueTabulkaModuluAfterScroll and ObnovDetail and
// lets its data go in ZavriData.
class TFormModulZaklad : public TKForm, public IModulLumra {
    Q_OBJECT
public:
    ~TFormModulZaklad() override;

    QString KodModulu() const { return FKodModulu; }
    QString NazevObjektu() const { return FNazevObjektu; }
    virtual void NastavNazevObjektu(const QString& nazev);
    // "Modul " and the module's name; empty while the module is unknown.
    QString ZakladTitulku() const;
    TKPrikazyModulu& Prikazy() const { return *FPrikazy; }
    // The module's user preferences (for the descendants).
    TKMemIniData* PreferenceModulu() const { return FPreference.get(); }
    int SyncPauza() const { return FSyncPauza; }
    IKCasovacSync& CasovacSync() const { return *FCasovac; }
    // Takes the timer; the pause becomes its interval.
    void SetCasovacSync(std::unique_ptr<IKCasovacSync> casovac);
    qint64 IdLoguOtevreni() const { return FIdLoguOtevreni; }
    TKWQuerySezDO& QueTabulkaModulu() { return FQueTabulkaModulu; }
    TDataSource* DsTabulkaModulu() { return &FDsTabulkaModulu; }
    bool ZvyraznitAktivniSeznam() const { return FZvyraznitAktivniSeznam; }
    void SetZvyraznitAktivniSeznam(bool value) { FZvyraznitAktivniSeznam = value; }
    // The sheet that hosts the filter panel, and the panel, made on first use.
    void SetRodicPanelFiltru(QWidget* sheet) { FRodicPanelFiltru = sheet; }
    TKPanelFiltry* PanelFiltry() const { return FPanelFiltry; }

    // The module-window interface: the subtitle is the current object's name.
    QString Podtitulek() const override { return FNazevObjektu; }
    void SetPodtitulek(const QString& text) override { NastavNazevObjektu(text); }
    QString TextRozhrani() const override { return FParametr; }
    void SetTextRozhrani(const QString& text) override { FParametr = text; }
    void Zobraz() override { show(); }
    void PredZavrenim() override {}
    void PripojilSeServer() override {}
    QWidget* Okno() override { return this; }

    // Reads the module's row: its name into the caption, its sync pause.
    virtual void NactiInfoModulu();
    // The content of the window follows the module table's current row.
    virtual void ObnovDetail() = 0;
    // The sync pause ran out: the content follows.
    void TimerSyncTimer();
    virtual void ZavriData() = 0;

protected:
    TFormModulZaklad(QWidget* owner, const QString& kodModulu);

    // The logged-in user and the session of the main data module; null
    // without one.
    static TKUserLumra* Uzivatel();
    static TKSQLConnection* Session();

    // The module's user preferences read from the server, once the
    // commands exist.
    void NactiPreferenceModulu();
    QWidget* RodicPanelFiltru() const { return FRodicPanelFiltru.data(); }
    // The filter panel over the module table for the class, made on its
    // sheet on first use; without the sheet the developer is told.
    void NastavPanelFiltru(const QString& kodTridy);
    void ZrusPanelFiltru();
    // The module table moved to another row; the descendant calls
    // SledujTabulku, which restarts the sync pause, or without a pause
    // lets the content follow at once.
    virtual void QueTabulkaModuluAfterScroll() = 0;
    void SledujTabulku();

    // Tells the main window that the module opened; the descendant calls
    // LogujZobrazeni when it has shown its content.
    void DoShow() override;
    // The opening logged (once) and the window noted by the global actions.
    void LogujZobrazeni();
    // The current object's name in the caption; the active module.
    void Activate() override;
    // The data closed, the main window told, the log row stamped; the
    // window is freed.
    void DoClose(TCloseAction& action) override;

    // The parts the descendants' commands work on directly.
    TKWQuerySezDO FQueTabulkaModulu;
    TDataSource FDsTabulkaModulu;
    TKPrikazyModulu* FPrikazy = nullptr;

private:
    void PrepisTitulek();

    QString FKodModulu;
    QString FNazevObjektu;
    QString FParametr;
    int FSyncPauza = 0;
    qint64 FIdLoguOtevreni = 0;
    bool FZvyraznitAktivniSeznam = false;
    QPointer<QWidget> FRodicPanelFiltru;
    TKPanelFiltry* FPanelFiltry = nullptr;
    std::unique_ptr<TKMemIniData> FPreference;
    std::unique_ptr<IKCasovacSync> FCasovac;
};
