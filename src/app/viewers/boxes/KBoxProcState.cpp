/*
 * Shows the process of the object a viewer's dataset stands on (scenario, stage, clerk, dates) and
 * writes changes back. Field-link notifications turn the dataset's state into FStav, which decides
 * what can be edited and what a save means. Loading runs through RefreshObjekt. Writing runs
 * through ZpracujNovyObjekt, which starts a process or stores changed stage dates, and through
 * BtnPrechodClick, which moves the process to another stage. FIdObjektu joins these paths: a load
 * sets it, and the later writes address that object.
 */
#include "app/viewers/boxes/KBoxProcState.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KEtapyProcesu.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TFieldDataLink.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <QPushButton>

namespace {

// The colour of a box whose process is being moved.
const QColor BarvaPrechodu(240, 202, 166);

// Zero is the pickers' form of "no date" and an invalid QDateTime that of the process calls.
// Hodnota is the inverse, so an unset date survives loading and saving.
QDateTime Cas(TDateTime hodnota)
{
    return hodnota == 0 ? QDateTime() : ToQDateTime(hodnota);
}

TDateTime Hodnota(const QDateTime& cas)
{
    return cas.isValid() ? FromQDateTime(cas) : 0;
}

// Empty both for a dataset without the column and for a null value, so callers need one test only.
// The query itself must not be null.
QString IdObjektu(const TDataSet* query)
{
    const TField* pole = query->FindField(QStringLiteral("ID_OBJCT"));
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

} // namespace

TKBoxProcState::TKBoxProcState(QWidget* parent)
    : TKGroupBox(QStringLiteral("Stav procesu"), parent), FLink(std::make_unique<TFieldDataLink>(this))
{
    FLink->SetFieldName(QStringLiteral("ID_OBJCT"));
    FLink->OnDataChange = [this] { RefreshObjekt(true); };
    FLink->OnActiveChange = [this] { RefreshObjekt(true); };
    // Edit gives bpsEditace and insert bpsInitProc. Everything else, a missing dataset included,
    // gives bpsProhlizeni, so leaving an edit by saving or cancelling brings the box back to
    // browsing and reloads it.
    FLink->OnEditingChange = [this] {
        const TDataSet* data = FDataSource ? FDataSource->DataSet() : nullptr;
        const TDataSetState stav = data ? data->State() : TDataSetState::dsInactive;
        SetStav(stav == TDataSetState::dsEdit     ? bpsEditace
                : stav == TDataSetState::dsInsert ? bpsInitProc
                                                  : bpsProhlizeni);
    };
    // Fits the fixed layout below: the widest controls end at 84 + 197 = 281 and the lowest at 152
    // + 17 = 169.
    setMinimumSize(285, 177);
    VytvorPrvky();
    // The signal covers the whole application, so the box also learns when focus moves to a widget
    // it doesn't own. Passing this as the context drops the connection together with the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* novy) { PriZmeneFokusu(novy); });
}

TKBoxProcState::~TKBoxProcState()
{
    // The slot may belong to another box that registered with the query earlier, so it is cleared
    // only when it points here.
    if (FQuery && FQuery->BoxProcState == this)
        FQuery->BoxProcState = nullptr;
    if (FDataSource)
        FLink->SetDataSource(nullptr);
}

void TKBoxProcState::VytvorPrvky()
{
    // Collects the captions so that OdsadPrvkyZaPopisky can measure them. That call has to stay
    // last, because it shifts only the controls that exist by then.
    QList<QLabel*> popisky;
    const auto popisek = [this, &popisky](const QString& text, int top) {
        auto* l = new QLabel(text, this);
        l->move(8, top - 2);
        popisky << l;
        return l;
    };
    popisek(QStringLiteral("Scénář"), 17);
    FScenare = new TKComboEtapyTridy(this);
    FScenare->setObjectName(QStringLiteral("ComboScenare"));
    FScenare->SetDruh(k_ScenareProcesu);
    FScenare->setGeometry(84, 12, 197, 21);
    FScenare->OnClick = [this](QObject*) { ComboScenareClick(); };
    popisek(QStringLiteral("Konec procesu"), 38);
    FDtProcEnd = Datum(FTmProcEnd, 34, true);
    FLbEtapa = popisek(QStringLiteral("Etapa"), 64);
    // Lies over the caption of the stage and starts hidden; bpsPrechod swaps the two and
    // NastavEditovatelnost swaps them back.
    FBtnPrechod = new QPushButton(QStringLiteral("Přejít do"), this);
    FBtnPrechod->setObjectName(QStringLiteral("BtnPrechod"));
    FBtnPrechod->setGeometry(6, 60, 72, 21);
    FBtnPrechod->hide();
    connect(FBtnPrechod, &QPushButton::clicked, this, [this] { BtnPrechodClick(); });
    FEtapy = new TKComboEtapyTridy(this);
    FEtapy->setObjectName(QStringLiteral("ComboEtapy"));
    FEtapy->SetDruh(k_EtapyProcesu);
    FEtapy->setGeometry(84, 60, 197, 21);
    FEtapy->OnClick = [this](QObject*) { ComboEtapyClick(); };
    FEtapy->OnDblClick = [this](QObject*) {
        if (Query() && OnSpravceProcesu)
            OnSpravceProcesu();
    };
    popisek(QStringLiteral("Referent"), 86);
    FReferent = new TKComboUzivatel(this);
    FReferent->setObjectName(QStringLiteral("ComboReferent"));
    FReferent->SetPouzeInterni(true);
    FReferent->SetPovinnyUdaj(false);
    FReferent->setGeometry(84, 82, 197, 21);
    // Another clerk can change who may set the stage's start, so the rule runs again on each
    // choice.
    FReferent->OnClick = [this](QObject*) { PravidloReferenta(); };
    popisek(QStringLiteral("Start etapy"), 108);
    FDtStart = Datum(FTmStart, 104, false);
    popisek(QStringLiteral("Konec požad."), 130);
    FDtLimit = Datum(FTmLimit, 126, true);
    FChBoxCela = new QCheckBox(QStringLiteral("Etapu zobrazit celou"), this);
    FChBoxCela->setObjectName(QStringLiteral("ChBoxEtapuCelou"));
    FChBoxCela->setGeometry(8, 152, 269, 17);
    OdsadPrvkyZaPopisky(popisky);
}

// The controls start after the widest caption, whatever the font.
void TKBoxProcState::OdsadPrvkyZaPopisky(const QList<QLabel*>& popisky)
{
    // The left edge that VytvorPrvky gives to the controls; the two must change together.
    constexpr int SloupecPrvku = 84;
    int sirka = 0;
    for (QLabel* popisek : popisky) {
        popisek->adjustSize();
        sirka = std::max(sirka, popisek->width());
    }
    // Caption margin 8, the widest caption, then a gap of 6. A caption 90 wide gives 8 + 90 + 6 -
    // 84 = 20, so the controls move by 20; one 60 wide gives -10 and the layout stays.
    const int posun = 8 + sirka + 6 - SloupecPrvku;
    if (posun <= 0)
        return;
    // The captions, the button and the check box start left of the column and stay put. The time
    // pickers at 208 move by the same amount as the date pickers, so the pairs keep their spacing.
    for (QWidget* prvek : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (prvek->x() >= SloupecPrvku)
            prvek->move(prvek->x() + posun, prvek->y());
    setMinimumSize(minimumWidth() + posun, minimumHeight());
}

// Creates a date and time pair: the date picker is returned, the time picker comes back through
// cas. Both report to KontrolaDat with themselves as sender, which is why that method compares
// against both halves.
TKSpecialDatePicker* TKBoxProcState::Datum(TKSpecialTimePicker*& cas, int top, bool neomezeno)
{
    auto* datum = new TKSpecialDatePicker(this);
    datum->setGeometry(84, top, 120, 21);
    datum->SetPovolNeomezeno(neomezeno);
    cas = new TKSpecialTimePicker(this);
    cas->setGeometry(208, top, 73, 21);
    datum->SetTimePicker(cas);
    datum->OnDateChangedByUser = [this](QObject* sender, TDateTime) { KontrolaDat(sender); };
    cas->OnTimeChangedByUser = [this](QObject* sender, TDateTime) { KontrolaDat(sender); };
    return datum;
}

void TKBoxProcState::Loaded()
{
    TKSQLConnection* session = DejKSQLConnection();
    FReferent->SetDatabase(session);
    FScenare->SetDatabase(session);
    FEtapy->SetDatabase(session);
    FBarvaReadOnly = DejBarvuPole({false, false, false});
    FBarvaEditable = DejBarvuPole({true, false, false});
    NastavEditovatelnost(false);
    setWhatsThis(QStringLiteral("TKBoxProcState_H"));
    setTitle(QStringLiteral("Stav procesu"));
}

void TKBoxProcState::SetDataSource(TDataSource* value)
{
    // The old binding is undone completely before the new source is looked at, so a null or
    // refused source leaves the box unbound instead of half attached to the previous query.
    if (FQuery && FQuery->BoxProcState == this)
        FQuery->BoxProcState = nullptr;
    FQuery = nullptr;
    FDataSource = nullptr;
    FLink->SetDataSource(nullptr);
    if (!value)
        return;
    auto* query = dynamic_cast<TKWQueryTrida*>(value->DataSet());
    // Only a dataset of another type is refused. A source that has no dataset yet is accepted with
    // a null FQuery, and RefreshObjekt then returns early.
    if (value->DataSet() && !query) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Dataset není typu TKWQueryTrida (%1)").arg(value->DataSet()->objectName()));
        return;
    }
    FDataSource = value;
    FQuery = query;
    if (query) {
        // The first box to register keeps the slot; a later one still shows the data but doesn't
        // replace it.
        if (!query->BoxProcState)
            query->BoxProcState = this;
        FKodTridy = query->GetKodTridy();
        FScenare->SetKodTridy(FKodTridy);
        FEtapy->SetKodTridy(FKodTridy);
    }
    // Last: a dataset open already is shown at once, through the query.
    FLink->SetDataSource(value);
}

TKWQueryTrida* TKBoxProcState::Query() const
{
    return FQuery.data();
}

bool TKBoxProcState::MaSpojeni() const
{
    const TKSQLConnection* session = DejKSQLConnection();
    return session && session->Connected();
}

void TKBoxProcState::SetStav(TStav value)
{
    // Set before the switch because the helpers called from it (RefreshObjekt, PravidloReferenta,
    // ComboScenareClick, ComboEtapyClick) test FStav and would otherwise act on the previous
    // state.
    FStav = value;
    switch (value) {
    case bpsProhlizeni:
        NastavEditovatelnost(false);
        // Forced, so that dates typed but not saved give way to the stored ones even though the
        // object is the same.
        RefreshObjekt(true);
        break;
    case bpsEditace:
        // An edit opens just the stage's dates: the limit unconditionally, the start by
        // PravidloReferenta. Scenario, stage and clerk are not unlocked here.
        FChBoxCela->setEnabled(true);
        FDtLimit->SetReadOnly(false);
        FTmLimit->SetReadOnly(false);
        PravidloReferenta();
        NastavBarvy();
        break;
    case bpsPrechod:
        FBtnPrechod->show();
        FBtnPrechod->setEnabled(true);
        FLbEtapa->hide();
        setAutoFillBackground(true);
        {
            QPalette paleta = palette();
            paleta.setColor(QPalette::Window, BarvaPrechodu);
            setPalette(paleta);
        }
        FEtapy->SetIdProces(FIdObjektu);
        FEtapy->SetReadOnly(false);
        // Focus has to enter the box, since PriZmeneFokusu ends this state once focus lands
        // outside it.
        FEtapy->setFocus();
        ComboEtapyClick();
        FChBoxCela->setEnabled(true);
        FDtLimit->SetReadOnly(false);
        FTmLimit->SetReadOnly(false);
        FReferent->SetReadOnly(false);
        PravidloReferenta();
        NastavBarvy();
        break;
    case bpsInitProc: {
        // Unlocks everything first; the stage is locked again below, because in a new process it
        // follows from the chosen scenario.
        NastavEditovatelnost(true);
        FReferent->SetIdUzivatele(DejUzivatele() ? DejUzivatele()->IdUzivatele() : QString());
        if (FScenare->count() > 0) {
            FScenare->setCurrentIndex(0);
            FScenare->SetIdAktual(FScenare->ItemsId().value(0));
        }
        ComboScenareClick();
        FEtapy->SetReadOnly(true);
        NastavBarvuPole(FEtapy, {false, false, false});
        break;
    }
    }
}

// Besides the read-only flags this undoes the look of bpsPrechod: button, caption, background and
// the process set in the stage combo. The default palette removes the colour set there.
void TKBoxProcState::NastavEditovatelnost(bool editovatelne)
{
    for (TKPickerEdit* p : std::initializer_list<TKPickerEdit*>{FDtProcEnd, FTmProcEnd, FDtStart, FTmStart, FDtLimit,
                                                              FTmLimit})
        p->SetReadOnly(!editovatelne);
    FScenare->SetReadOnly(!editovatelne);
    FEtapy->SetReadOnly(!editovatelne);
    FReferent->SetReadOnly(!editovatelne);
    FChBoxCela->setEnabled(editovatelne);
    FEtapy->SetIdProces(QString());
    FBtnPrechod->hide();
    FLbEtapa->show();
    setAutoFillBackground(false);
    setPalette(QPalette());
    NastavBarvy();
}

// Colours follow the current read-only flags, so this must run after they were changed.
void TKBoxProcState::NastavBarvy()
{
    for (TKPickerEdit* p : std::initializer_list<TKPickerEdit*>{FDtProcEnd, FTmProcEnd, FDtStart, FTmStart, FDtLimit,
                                                              FTmLimit})
        p->NastavBarvu();
    for (TLumraCustomComboBox* c : std::initializer_list<TLumraCustomComboBox*>{FScenare, FEtapy, FReferent})
        NastavBarvuPole(c, {!c->ReadOnly(), false, false});
}

// The stage's start can be edited only while the chosen clerk is the logged-in user. With user 17
// logged in, choosing clerk 23 locks it and choosing 17 again unlocks it; with nobody logged in it
// stays locked. Browsing is left out, as everything is read-only there.
void TKBoxProcState::PravidloReferenta()
{
    if (FStav == bpsProhlizeni || !MaSpojeni())
        return;
    const bool svoje = DejUzivatele() && FReferent->IdUzivatele() == DejUzivatele()->IdUzivatele();
    FDtStart->SetReadOnly(!svoje);
    FTmStart->SetReadOnly(!svoje);
    FDtStart->NastavBarvu();
    FTmStart->NastavBarvu();
}

// Replaces the dates with the scenario's defaults, including any typed before, and shows the
// scenario's first stage. The start is the server's time, so it doesn't depend on the
// workstation's clock.
void TKBoxProcState::ComboScenareClick()
{
    if (FStav != bpsInitProc || !MaSpojeni())
        return;
    try {
        FDtProcEnd->SetDateTime(FScenare->DfltEndProces());
        FDtStart->SetDateTime(DejKSQLConnection()->DejCasServeru());
        FDtLimit->SetDateTime(FScenare->DfltEndStage());
        ZobrazEtapu(PrvniEtapaScenare(*DejKSQLConnection(), FScenare->IdAktual()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ComboScenareClick"));
    }
}

void TKBoxProcState::ComboEtapyClick()
{
    if (FStav != bpsPrechod || !MaSpojeni())
        return;
    try {
        FDtStart->SetDateTime(DejKSQLConnection()->DejCasServeru());
        FDtLimit->SetDateTime(FEtapy->DfltEndStage());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ComboEtapyClick"));
    }
}

// A stage the class does not list (a process's own, the first one of a
// scenario) still shows by its name.
void TKBoxProcState::ZobrazEtapu(const QString& idEtapy)
{
    // Added only when not found, so showing the same stage repeatedly makes no duplicates.
    if (!idEtapy.isEmpty() && FEtapy->findData(idEtapy) < 0)
        FEtapy->PridejPolozku(idEtapy, NazevEtapy(*DejKSQLConnection(), idEtapy));
    FEtapy->SetIdAktual(idEtapy);
}

void TKBoxProcState::RefreshObjekt(bool vynutit)
{
    TKWQueryTrida* query = Query();
    // FNacita stops a nested call while the controls are being filled. A row being inserted is
    // skipped because its values come from the bpsInitProc defaults.
    if (FNacita || !query || !query->Active() || query->State() == TDataSetState::dsInsert || !MaSpojeni())
        return;
    const QString id = IdObjektu(query);
    // The dates the user is changing stay until the object is saved.
    const bool meni = FStav == bpsEditace || FStav == bpsPrechod;
    // With object 5 shown, a forced call for 5 reloads it while browsing but keeps the dates
    // during an edit or a stage move. A call for object 6 loads in either case.
    if (id == FIdObjektu && (!vynutit || meni))
        return;
    FNacita = true;
    try {
        FKodTridy = query->GetKodTridy();
        FScenare->SetKodTridy(FKodTridy);
        FEtapy->SetKodTridy(FKodTridy);
        TKSQLConnection& session = *DejKSQLConnection();
        if (!id.isEmpty() && JeSablona(query)) {
            const qint64 scenar = ScenarSablony(session, id);
            FScenare->SetIdAktual(scenar > 0 ? QString::number(scenar) : QString());
        } else if (!id.isEmpty()) {
            FIdObjektu = id;
            // Stage and clerk come from the dataset's row; the dates and the scenario are read
            // separately from the object's process.
            const TField* etapa = query->FindField(QStringLiteral("ID_STAGE_OBJCT"));
            ZobrazEtapu(etapa && !etapa->IsNull() ? etapa->AsString() : QString());
            const TField* referent = query->FindField(QStringLiteral("ID_REFET_OBJCT"));
            FReferent->SetIdUzivatele(referent && !referent->IsNull() ? referent->AsString() : QString());
            const TProcesObjektu proces = ProcesObjektu(session, id);
            FDtProcEnd->SetDateTime(Hodnota(proces.KonecProcesu));
            FDtLimit->SetDateTime(Hodnota(proces.KonecEtapy));
            FDtStart->SetDateTime(Hodnota(proces.ZacatekEtapy));
            FScenare->SetIdAktual(proces.IdScenare > 0 ? QString::number(proces.IdScenare) : QString());
        }
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Chyba při cd_SQL_host_execute v TKBoxProcState.RefreshObjekt\r\n") + DejTextVyjimky(e));
    }
    // Reached after a reported error too, so one failed load doesn't block the next.
    FNacita = false;
}

void TKBoxProcState::KontrolaDat(QObject* zmeneny)
{
    const TDateTime start = FDtStart->GetDateTime();
    const TDateTime limit = FDtLimit->GetDateTime();
    const TDateTime konec = FDtProcEnd->GetDateTime();
    // The value just changed wins. With start 10 May and limit 5 May, a changed start moves the
    // limit to 10 May, while a changed limit moves the start to 5 May.
    if (limit < start) {
        if (zmeneny == FDtStart || zmeneny == FTmStart)
            FDtLimit->SetDateTime(start);
        else
            FDtStart->SetDateTime(limit);
    }
    const bool konceEtapyNeboProcesu =
        zmeneny == FDtProcEnd || zmeneny == FTmProcEnd || zmeneny == FDtLimit || zmeneny == FTmLimit;
    // A warning only; the dates stay as entered. A process end of 0 means none is set, so there is
    // nothing to exceed.
    if (konec != 0 && limit > konec && konceEtapyNeboProcesu)
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Požadovaný konec etapy je až po ukončení procesu.\r\n To by nemělo být"));
}

// False means the write failed and was reported. True with idVazbyEtapy 0 means that no process
// was started: an edit, a browsing state or a class without scenarios.
bool TKBoxProcState::ZpracujNovyObjekt(std::int64_t& idVazbyEtapy)
{
    idVazbyEtapy = 0;
    TKSQLConnection* session = DejKSQLConnection();
    if (FStav == bpsEditace) {
        try {
            UlozTerminyEtapy(*session, FIdObjektu, Cas(FDtStart->GetDateTime()), Cas(FDtLimit->GetDateTime()));
            return true;
        } catch (std::exception& e) {
            TAppContext::Current().UserInteraction().ShowMessage(
                QStringLiteral("Chyba při cd_SQL_host_execute v TKBoxProcState.SaveActual\r\n") + DejTextVyjimky(e));
            return false;
        }
    }
    if (FStav != bpsInitProc)
        return true;
    try {
        TStartProcesu start;
        // Taken from the row, not from FIdObjektu, because RefreshObjekt skips inserted rows and
        // FIdObjektu may still name the object shown before.
        start.IdObjektu = IdObjektu(Query());
        start.IdReferenta = DejUzivatele() ? DejUzivatele()->IdUzivatele() : QString();
        start.IdScenare = FScenare->IdAktual().toLongLong();
        // A class without scenarios makes objects without a process.
        if (start.IdScenare <= 0)
            return true;
        start.ZacatekEtapy = Cas(FDtStart->GetDateTime());
        start.KonecEtapy = Cas(FDtLimit->GetDateTime());
        start.KonecProcesu = Cas(FDtProcEnd->GetDateTime());
        idVazbyEtapy = SpustProces(*session, start);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InitProces"));
        return false;
    }
}

// Works only while an object is being created. Zero or less clears the choice, and the dates and
// stage are refilled as after a user's click.
void TKBoxProcState::NastavScenar(int scenar)
{
    if (FStav != bpsInitProc)
        return;
    FScenare->SetIdAktual(scenar > 0 ? QString::number(scenar) : QString());
    ComboScenareClick();
}

int TKBoxProcState::DejScenar()
{
    // An empty choice converts to 0.
    return FScenare->IdAktual().toInt();
}

void TKBoxProcState::DblClick()
{
    TKGroupBox::DblClick();
    // A stage move starts only from browsing with a loaded object, so it can't begin in the middle
    // of an edit or insert.
    if (FStav == bpsProhlizeni && Query() && !FIdObjektu.isEmpty())
        SetStav(bpsPrechod);
}

void TKBoxProcState::PriZmeneFokusu(QWidget* novy)
{
    // A null widget means the application lost focus, which ends the move as well. The box is
    // tested separately because isAncestorOf is false for the widget itself.
    if (FStav == bpsPrechod && (!novy || !isAncestorOf(novy)) && novy != this)
        SetStav(bpsProhlizeni);
}

void TKBoxProcState::BtnPrechodClick()
{
    try {
        TPrechodEtapy prechod;
        prechod.IdObjektu = FIdObjektu;
        prechod.IdEtapy = FEtapy->IdAktual().toLongLong();
        prechod.IdReferenta = FReferent->IdUzivatele();
        prechod.Zacatek = Cas(FDtStart->GetDateTime());
        prechod.PozadovanyKonec = Cas(FDtLimit->GetDateTime());
        if (const auto* uzivatel = dynamic_cast<const TKUserLumra*>(DejUzivatele()); uzivatel && MaSpojeni()) {
            const TKMemIniData* preference = uzivatel->Preference();
            // Each preference that is on contributes its bit: the first and third together give 1
            // | 4 = 5. Missing preferences give 0.
            const auto maska = [preference](const char* klic, int bit) {
                return preference && preference->ReadBool(QStringLiteral("AVPR"), QLatin1String(klic), false) ? bit : 0;
            };
            prechod.ZpetnaVazba = maska("AV_OTEV_REFERENTEM", 1) | maska("AV_PRIJETI_REFERENTEM", 2)
                                  | maska("AV_ODMITNUTI_REFERENTEM", 4);
        }
        // A refusal is thrown so that it takes the same way as other errors. The box then stays in
        // bpsPrechod and another stage can be chosen.
        if (!PrejdiDoEtapy(*DejKSQLConnection(), prechod))
            throw ExceptLumravia(QStringLiteral("Proces nemůže přejít do etapy %s"), {FEtapy->currentText()}, kve_Stredni,
                                 nullptr, QStringLiteral("BtnPrechodClick"));
        FEtapy->SetIdProces(QString());
        // The row is refreshed first: while bpsPrechod lasts, RefreshObjekt ignores notifications
        // for the same object, and the switch to browsing then loads the new stage from the fresh
        // row.
        Query()->Refresh();
        SetStav(bpsProhlizeni);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnPrechodClick"));
    }
}
