// New objects and editing in a viewer: starting a new row (plain, a copy,
// from a template), pre-filling it from the master and the request,
// entering and leaving the edit, and the check that pending edits are saved
// or dropped before the viewer leaves its object.
#include "app/viewers/base/FmeView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/IFrameEditace.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/controls/KDBTextOdkazem.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <algorithm>

namespace {

// The server refuses an edit that another session already holds.
constexpr int ChybaEditaceJinde = 815;

// The hourglass for the duration of a scope.
class TPresypaciHodiny {
public:
    TPresypaciHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPresypaciHodiny() { QApplication::restoreOverrideCursor(); }
};

// The text memo stops repainting for the duration of a scope.
class TZmrazeni {
public:
    explicit TZmrazeni(QWidget* w) : FWidget(w)
    {
        if (FWidget)
            FWidget->setUpdatesEnabled(false);
    }
    ~TZmrazeni()
    {
        if (FWidget)
            FWidget->setUpdatesEnabled(true);
    }

private:
    QPointer<QWidget> FWidget;
};

// Text parameters are plain strings while text columns read as wide
// strings: both are the same kind of value.
bool StejnyDruhHodnoty(TFieldType pole, TFieldType parametr)
{
    const auto text = [](TFieldType t) {
        return t == TFieldType::ftString || t == TFieldType::ftWideString || t == TFieldType::ftFixedChar;
    };
    return pole == parametr || (text(pole) && text(parametr));
}

bool JeEditace(TDataSetState stav)
{
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

} // namespace

bool TFmView::Edituje() const
{
    return FQueObjekt && JeEditace(FQueObjekt->State());
}

bool TFmView::LzeZalozitObjekt(QString& duvod)
{
    if (FRezimAviza) {
        duvod = QStringLiteral("Prohlížeč je v režimu příjmu avíza.");
        return false;
    }
    duvod.clear();
    return true;
}

void TFmView::InsertExecute(QObject*)
{
    QString duvod;
    if (!LzeZalozitObjekt(duvod)) {
        DbZakl().ZpravaVarovani(QStringLiteral("Zakládání nového objektu není povoleno, protože:\r\n") + duvod);
        if (FNovyObjekt)
            done(mrCancel);
        return;
    }
    if (!ZkontrolujUlozeni())
        return;
    LogujZavreni();
    if (isVisible() && !isActiveWindow())
        activateWindow();
    if (!FZadost->JeSablonaUrcena()) {
        VolbaPredlohy();
        const quint8 rezim = FZadost->GetRezim();
        const bool chceZdroj = rezim >= kzp_Kopie && rezim <= kzp_Import;
        if (chceZdroj && (!FZadost->Sablona() || FZadost->Sablona()->Id().isEmpty())) {
            if (FNovyObjekt)
                done(mrCancel);
            return;
        }
    }
    FPgCtrViewObjct->setCurrentWidget(FTabShDetail);

    // The query works on the class of the new object: the class it reads
    // an object at may be a parent's (the generic viewer's "OB"), whatever
    // the class of the row it shows. It keeps the object a cancel returns to.
    const QString kodTridy = FAktObj->KodTridy().isEmpty() ? FQueObjekt->GetKodTridy() : FAktObj->KodTridy();
    if (!FQueObjekt->Active() || FQueObjekt->KodTridyQuery != kodTridy) {
        const QString id = FQueObjekt->GetIdObjektu();
        FQueObjekt->Close();
        FQueObjekt->SetKodTridy(kodTridy);
        if (!id.isEmpty())
            FQueObjekt->SetIdObjektu(id);
        FQueObjekt->Open();
    }
    if (FZadost->GetRezim() == kzp_Novy || !FZadost->Sablona() || FZadost->Sablona()->Id().isEmpty())
        FQueObjekt->IdSablony.clear();
    else
        FQueObjekt->IdSablony = FZadost->Sablona()->Id();
    FPredvyplnitVazbu = true;
    FQueObjekt->VkladaSablonu = FZadost->JakoSablonu();
    FQueObjekt->FiltrProVolbuSablony = FZadost->FiltrProVolbuSablony();
    try {
        // The query settles the new object's owners from the master while
        // it initialises the row (with live rights a folder of another
        // user may refuse).
        InsertPodleObjektu(FQueObjekt, FMasterObj->Id().isEmpty() ? nullptr : FMasterObj.get());
    } catch (ExceptLumravia& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InsertExecute"));
        if (FQueObjekt->State() == TDataSetState::dsInsert)
            FQueObjekt->Cancel();
        return;
    }
    FCasZalozeni = Session().DejCasServeru();
    if (FZadost->MaRodice() && !FZadost->DejRodic()->Id().isEmpty())
        if (TField* otec = FQueObjekt->FindField(QStringLiteral("OTEC_OBJCT")))
            otec->SetAsString(FZadost->DejRodic()->Id());
    if (FZadost->JakoSablonu()) {
        if (FQueObjekt->FldSablonaObjct)
            FQueObjekt->FldSablonaObjct->SetAsBoolean(true);
        if (FQueObjekt->FldIdOwnUsrObjct && !DbZakl().GlobInfo().IdUserSystem.isEmpty())
            FQueObjekt->FldIdOwnUsrObjct->SetAsString(DbZakl().GlobInfo().IdUserSystem);
    }
    FAktObj->Vymaz();
    FAktObj->SetId(FQueObjekt->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
    FAktObj->SetKodTridy(FQueObjekt->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString());
    if (!FMasterObj->Id().isEmpty())
        PredvyplnNovyObjekt();
    InitNovyObjekt();
    NactiDataPoZmeneObjektu();
    RefrEnabEdit();
    FokusNaPrvniEdit();
}

void TFmView::VolbaPredlohy()
{
    TFormVolbaSablony volba(parentWidget());
    if (volba.Priprav(*FZadost))
        volba.Zobraz(*FZadost);
}

void TFmView::QueObjektNewRecord(TDataSet*)
{
    if (!FZadost || !FZadost->MaParams())
        return;
    const TParams* parametry = FZadost->DejParams();
    for (int i = 0; i < parametry->Count(); ++i) {
        const TParam* parametr = parametry->Items(i);
        TField* pole = FQueObjekt->FindField(parametr->Name());
        if (pole && StejnyDruhHodnoty(pole->DataType(), parametr->DataType()))
            pole->SetValue(parametr->Value());
    }
}

void TFmView::PredvyplnNovyObjekt()
{
    if (!FAktObj->KodTridy().startsWith(QLatin1String("OBSU"))) {
        const QString actor = FMasterObj->DejIdActor();
        const TKDatovaTrida* trida = FAktObj->DatovaTrida();
        if (!actor.isEmpty() && trida && !trida->PoleActor().isEmpty())
            if (TField* pole = FQueObjekt->FindField(trida->PoleActor()))
                pole->SetAsString(actor);
    }
    NahradZastupneVNazvu(FQueObjekt, FMasterObj.get());
    FQueObjekt->InitPodleProtiObjektu(FMasterObj.get(), FZadost);
}

void TFmView::FokusNaPrvniEdit()
{
    QWidget* cil = FPrvniEdit;
    if (!cil) {
        // Without a named first edit, the first editable line of the tab.
        for (QLineEdit* edit : FTabShDetail->findChildren<QLineEdit*>())
            if (!edit->isReadOnly() && edit->isEnabled()) {
                cil = edit;
                break;
            }
    }
    if (cil)
        cil->setFocus();
}

bool TFmView::ImportujNovyObjekt(QObject*)
{
    DbZakl().ZpravaInfo(QStringLiteral("Tato funkce zatím není podporována"));
    return false;
}

void TFmView::KActQueEditObjektExecute()
{
    QWidget* jiny = nullptr;
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (globAkce && globAkce->NajdiOtevrenyProhlizec(FAktObj->Id(), jiny) && jiny && jiny != this) {
        if (FQueObjekt->ZpravaDotaz(QStringLiteral("Tento objekt již je editován v jiném prohlížeči vaší aplikace.\r\n"
                                                   "Chcete přepnout do tohoto prohlížeče?"),
                                    0)
            == mrYes) {
            jiny->show();
            jiny->raise();
            jiny->activateWindow();
        }
        Abort();
    }
    if (!EditovatelnaZalozka(FPgCtrViewObjct->currentWidget())) {
        FPgCtrViewObjct->setCurrentWidget(FTabShDetail);
        FokusNaPrvniEdit();
    }
    try {
        TPresypaciHodiny hodiny;
        TZmrazeni text(FTabShText);
        FQueObjekt->Edit();
    } catch (ELumraSQLException& e) {
        if (e.ErrorNum() == ChybaEditaceJinde)
            Abort();
        throw;
    }
    if (QWidget* fokus = QApplication::focusWidget()) {
        if (fokus == FPgCtrViewObjct)
            FokusNaPrvniEdit();
        else if (auto* edit = qobject_cast<QLineEdit*>(fokus))
            edit->selectAll();
    }
    RefrEnabEdit();
}

void TFmView::ActCancelObjektExecute()
{
    {
        TDataSource* zdroj = FDsObjekt.get();
        const bool povoleno = zdroj->Enabled();
        zdroj->SetEnabled(false);
        if (Edituje()) {
            // The focused control hands its value over before the cancel.
            if (isActiveWindow())
                setFocus();
            TZmrazeni text(FTabShText);
            FQueObjekt->Cancel();
        }
        zdroj->SetEnabled(povoleno);
    }
    if (FNovyObjekt) {
        done(mrCancel);
        return;
    }
    if (FQueObjekt->AktObjekt)
        FAktObj->Assign(FQueObjekt->AktObjekt);
    NactiDataPoZmeneObjektu();
    RefrEnabEdit();
}

bool TFmView::ZkontrolujUlozeni()
{
    if (FZavira)
        return false;
    if (!Edituje())
        return true;
    try {
        const std::vector<IFrameEditace*> ramce = RamceEditace();
        if (MaZmeny(FQueObjekt)
            || std::any_of(ramce.begin(), ramce.end(), [](const IFrameEditace* r) { return r->MaZmeny(); }))
            UlozObjekt();
        else
            FQueObjekt->Cancel();
    } catch (const EAbort&) {
        return false;
    }
    return !Edituje();
}

std::vector<IFrameEditace*> TFmView::RamceEditace() const
{
    std::vector<IFrameEditace*> ramce;
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* ramec = dynamic_cast<IFrameEditace*>(w))
            ramce.push_back(ramec);
    return ramce;
}

void TFmView::ObnovRamceEditace()
{
    const bool edituje = Edituje();
    for (IFrameEditace* ramec : RamceEditace()) {
        if (edituje)
            ramec->Edituj();
        else
            ramec->Zrus();
    }
}

void TFmView::UlozObjekt()
{
    const QScopedValueRollback<bool> uklada(FUkladaSe, true);
    // Every activity of the object re-enables itself after the save, every
    // label of a key shows its record again: each asks once at most.
    const TKPravoCteniJednou pravoCteni;
    const TKPodrzTextyOdkazu textyOdkazu;
    FQueObjekt->Post();
}

bool TFmView::UkladaSe() const
{
    return FUkladaSe;
}

// The series' next number is proposed; taken as it is, it stays for the
// series to give in the save. Any other answer is checked and asked again
// until it is a number; a cancel stops the save, which stores nothing.
void TFmView::QueObjektGenerujCislo(TKWQueryTrida* query, TField* field)
{
    const TKDatovaTrida* trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida() : FTridaVieweru;
    const QString vyzva =
        QStringLiteral("U druhu %1 je nastaveno ruční zadávání čísla objektu. Zadejte Vaše číslo pro tento objekt:")
            .arg(trida->Nazev());
    QString rada;
    const QString navrh = field->AsString().isEmpty() ? query->NavrhCisla(rada) : QString();
    QString cislo = navrh.isEmpty() ? field->AsString() : navrh;
    for (;;) {
        if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Číslo objektu"), vyzva, cislo))
            Abort();
        cislo = cislo.trimmed();
        if (!navrh.isEmpty() && cislo == navrh) {
            query->CislujZRady(rada);
            return;
        }
        const QString chyba = query->ChybaCisla(cislo);
        if (chyba.isEmpty())
            break;
        query->ZpravaChyba(chyba, 0);
    }
    field->SetAsString(cislo);
}
