#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KPanely.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TFieldDataLink;
class TKComboEtapyTridy;
class TKComboUzivatel;
class TKSpecialDatePicker;
class TKSpecialTimePicker;

// "Stav procesu": the workflow process of the viewer's object. It shows
// the scenario, the process's required end, the current stage with its
// referent and the stage's start and required end; starts the process of a
// new object when the class query saves it, saves the stage dates of an
// edited one, and (after a double click) moves the process to another
// stage. The class query talks to it through TProcStateLink.
class TKBoxProcState : public TKGroupBox, public TProcStateLink {
    Q_OBJECT
public:
    enum TStav { bpsProhlizeni = 0, bpsEditace = 1, bpsPrechod = 2, bpsInitProc = 3 };

    explicit TKBoxProcState(QWidget* parent = nullptr);
    ~TKBoxProcState() override;

    TDataSource* DataSource() const { return FDataSource; }
    // A dataset that is no class query is told and the box stays without one.
    void SetDataSource(TDataSource* value);
    // After the form is built: the session for the combos, all read-only.
    void Loaded();

    TStav Stav() const { return FStav; }
    void SetStav(TStav value);
    TKWQueryTrida* Query() const;
    // Reads the object's process again when the object changed or forced.
    void RefreshObjekt(bool vynutit);
    // The dates made consistent after the user changed one of the pickers.
    void KontrolaDat(QObject* zmeneny);
    // "Přejít do": the process into the chosen stage.
    void BtnPrechodClick();

    bool ZpracujNovyObjekt(std::int64_t& idVazbyEtapy) override;
    void NastavScenar(int scenar) override;
    int DejScenar() override;

    TKComboEtapyTridy* ComboScenare() const { return FScenare; }
    TKComboEtapyTridy* ComboEtapy() const { return FEtapy; }
    TKComboUzivatel* ComboReferent() const { return FReferent; }
    TKSpecialDatePicker* DtProcEnd() const { return FDtProcEnd; }
    TKSpecialDatePicker* DtStageActualStart() const { return FDtStart; }
    TKSpecialDatePicker* DtStageLimitEnd() const { return FDtLimit; }
    TKSpecialTimePicker* TmStageActualStart() const { return FTmStart; }
    TKSpecialTimePicker* TmStageLimitEnd() const { return FTmLimit; }
    QPushButton* BtnPrechod() const { return FBtnPrechod; }

    // A double click on a browsed object's box starts moving its process.
    void DblClick() override;

    // A double click on the stage combo: the form's process manager.
    std::function<void()> OnSpravceProcesu;

private:
    void VytvorPrvky();
    void OdsadPrvkyZaPopisky(const QList<QLabel*>& popisky);
    TKSpecialDatePicker* Datum(TKSpecialTimePicker*& cas, int top, bool neomezeno);
    void NastavEditovatelnost(bool editovatelne);
    void NastavBarvy();
    void PravidloReferenta();
    void ComboScenareClick();
    void ComboEtapyClick();
    void ZobrazEtapu(const QString& idEtapy);
    void PriZmeneFokusu(QWidget* novy);
    bool MaSpojeni() const;

    std::unique_ptr<TFieldDataLink> FLink;
    // The viewer frees its data source and query before its child widgets.
    QPointer<TDataSource> FDataSource;
    QPointer<TKWQueryTrida> FQuery;
    TStav FStav = bpsProhlizeni;
    QString FIdObjektu;
    QString FKodTridy;
    QColor FBarvaReadOnly;
    QColor FBarvaEditable;
    bool FNacita = false;

    TKComboEtapyTridy* FScenare;
    TKComboEtapyTridy* FEtapy;
    TKComboUzivatel* FReferent;
    TKSpecialDatePicker* FDtProcEnd;
    TKSpecialTimePicker* FTmProcEnd;
    TKSpecialDatePicker* FDtStart;
    TKSpecialTimePicker* FTmStart;
    TKSpecialDatePicker* FDtLimit;
    TKSpecialTimePicker* FTmLimit;
    QLabel* FLbEtapa;
    QPushButton* FBtnPrechod;
    QCheckBox* FChBoxCela;
};
