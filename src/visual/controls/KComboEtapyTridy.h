#pragma once

#include "nonvisual/model/KEtapyProcesu.h"
#include "platform/DateUtils.h"
#include "visual/controls/KLookupCombo.h"

#include <functional>

class TKSQLConnection;

// The stages of the process manager: those of a class (TSTGCL), those into
// which a running process may pass next (TRLTMP of its service), or the
// scenarios of a class (TSCENA); it stands for the chosen id (IdAktual) and
// computes the default deadline of the chosen stage or scenario from the
// durations stored with them (read through the stages unit of the model).
class TKComboEtapyTridy : public TKLookupCombo {
    Q_OBJECT
public:
    explicit TKComboEtapyTridy(QWidget* parent = nullptr);

    void SetStyle(TComboBoxStyle value) override;
    void Loaded();

    TKSQLConnection* Database() const { return FDatabase; }
    void SetDatabase(TKSQLConnection* value);
    QString KodTridy() const { return FKodTridy; }
    void SetKodTridy(const QString& value);
    // With stages: only those that may follow the process's current stage.
    QString IdProces() const { return FIdProces; }
    void SetIdProces(const QString& value);
    TComboETdruh Druh() const { return FDruh; }
    void SetDruh(TComboETdruh value) { FDruh = value; }
    // Not mandatory: "<cokoliv>" (anything, id 0) first.
    bool PovinnyUdaj() const { return FPovinnyUdaj; }
    void SetPovinnyUdaj(bool value) { FPovinnyUdaj = value; }

    QStringList ItemsId() const { return Hodnoty(); }
    QString IdAktual() const { return FIdAktual; }
    // Empty (or the empty integer's text) deselects; an id not listed is
    // told and changes nothing; else it is selected and OnClick fires.
    void SetIdAktual(const QString& value);

    // Now plus the duration of the chosen stage (of the transition from the
    // process's stage, or of the scenario's first stage); the scenario's
    // whole process. Now when nothing applies or the duration is NULL.
    TDateTime DfltEndStage();
    TDateTime DfltEndProces();

    // Reads the items; a failing statement raises to the caller.
    void NaplnData();

    std::function<void(QObject* sender)> OnDblClick;

protected:
    void Click() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TDateTime Termin(const std::function<TDateTime(TKSQLConnection&, TDateTime)>& konec, const QString& rutina);

    TKSQLConnection* FDatabase = nullptr;
    QString FKodTridy;
    QString FIdProces;
    QString FIdAktual;
    TComboETdruh FDruh = k_EtapyProcesu;
    bool FPovinnyUdaj = true;
};
