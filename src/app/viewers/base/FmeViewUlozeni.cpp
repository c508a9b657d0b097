// Saving and deleting in a viewer: what happens around the post of the
// object row (name placeholders, the template owner, the link of a new
// object to the master made inside the same save, the work after the save)
// and deleting the object or its link through the delete dialog.
#include "app/viewers/base/FmeView.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/IFrameEditace.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <algorithm>
#include <array>

namespace {

// Roles that never get a link of their own when a new object is saved.
constexpr std::array<int, 8> RoleBezVazby{4, 5, 6, 140, 171, 172, 173, 182};

// Links of the object with shared folders, either side.
const QString SqlSdileneSlozky = QStringLiteral(
    "SET :Result = (SELECT Count(*) from TVAZBY, TSLOZK where ((ID_A_VAZBY = :<Id and ID_B_VAZBY = ID_SLOZK) or "
    "(ID_B_VAZBY = :<Id and ID_A_VAZBY = ID_SLOZK)) and ZARAZENI_SLOZK = \"S\")");

// The columns of the object's row that the server's read right
// (Pravo_Objct_Uziv) reads beside the user's groups.
constexpr std::array<const char*, 6> SloupcePrava{"ID_OWNUSR_OBJCT", "ID_OWNGRP_OBJCT", "PRAVA_OWN_OBJCT",
                                                  "PRAVA_GRP_OBJCT", "PRAVA_OTH_OBJCT", "TRIDA_OBJCT"};

QString BezZastupnych(QString nazev)
{
    for (const QString& znacka : {QStringLiteral("{CISLO_OBJCT}"), QStringLiteral("{NAZEV_OBJCT}")})
        nazev.remove(znacka, Qt::CaseInsensitive);
    return nazev;
}

} // namespace

// ---- Before the row is posted --------------------------------------------------------

void TFmView::QueObjektBeforePost(TDataSet*)
{
    FUkladaNovy = FQueObjekt->State() == TDataSetState::dsInsert;
    TField* nazev = FQueObjekt->FldNazevObjct;
    const bool sablona = JeSablona(FQueObjekt);
    if (nazev && !sablona) {
        const QString cisty = BezZastupnych(nazev->AsString());
        if (cisty != nazev->AsString())
            nazev->SetAsString(cisty);
    }
    const QString systemovy = DbZakl().GlobInfo().IdUserSystem;
    if (sablona && FQueObjekt->FldIdOwnUsrObjct && FQueObjekt->FldIdOwnUsrObjct->AsString() != systemovy) {
        const QString vlastnik = Session().DejNazevObjektu(FQueObjekt->FldIdOwnUsrObjct->AsString());
        if (DbZakl().DotazAnoNe(QStringLiteral("Vlastníkem objektů vytvořených podle této šablony bude uživatel %1.\r\n"
                                               "Skutečně chcete uložit šablonu s těmito údaji?")
                                    .arg(vlastnik))
            != mrYes)
            Abort();
    }
    for (IFrameEditace* ramec : RamceEditace())
        if (!ramec->LzeUlozit())
            Abort();
    FVytvoritVazbu = false;
    PrepocitejVazbuPredUlozenim();
}

// Whether the new object gets its link to the master, of which type and
// on which side.
void TFmView::PrepocitejVazbuPredUlozenim()
{
    const TKDatovaTrida* trida = FQueObjekt->Trida;
    const QString poleActor = trida ? trida->PoleActor() : QString();
    if (FPredvyplnitVazbu && FUkladaNovy && !poleActor.isEmpty() && !FMasterObj->Id().isEmpty()) {
        const TField* actor = FQueObjekt->FindField(poleActor);
        const TWbField* definice = actor ? DejWbField(actor) : nullptr;
        if (actor && actor->AsString() == FMasterObj->Id() && definice && (definice->Priznaky & fwMaRoli))
            FPredvyplnitVazbu = false;
    }
    if (std::find(RoleBezVazby.begin(), RoleBezVazby.end(), FVazba->IdTypu()) != RoleBezVazby.end())
        return;
    const QString kodRadku = FQueObjekt->GetKodTridy();
    if (FMasterObj->JeVyhledavaciSlozka()) {
        // A search folder shows what matches it; linking would be wrong.
        const QString obsah = FMasterObj->GetVyhlSlozKodTridy();
        if (!obsah.isEmpty() && kodRadku.startsWith(obsah))
            return;
    }
    if (!FUkladaNovy || FMasterObj->Id().isEmpty() || FMasterObj->JeVyhledavaciSlozka() || !FPredvyplnitVazbu)
        return;
    TKDatObjekt novy;
    novy.SetId(FQueObjekt->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
    novy.SetKodTridy(kodRadku);
    novy.SetNazev(FQueObjekt->FldNazevObjct ? FQueObjekt->FldNazevObjct->AsString() : QString());
    // The row is there in this save: the dialog may take it as an object.
    novy.SetStabilni(true);
    TCopyMoveDialog& dialog = CopyMoveDialog();
    dialog.SetObjekt(&novy);
    dialog.SetProtiObjekt(FMasterObj.get());
    dialog.SetIdTypVazby(FVazba->IdTypu() > 0 ? QString::number(FVazba->IdTypu()) : QString());
    dialog.SetOptions(TCopyMoveOptions(cmPovolPropojit) | cmPovolZadnouVolbu);
    dialog.SetOnlyDialog(true);
    if (dialog.Execute() && dialog.Volba() == 2 && dialog.IdTypVazby().toInt() > 0) {
        FVazba->SetIdTypu(dialog.IdTypVazby().toInt());
        FVazba->SetStabilni(true);
    } else {
        FVazba->SetStabilni(false);
        const bool dokumenty =
            FTridaVieweru->KodTridy().startsWith(QLatin1String("OBDO")) && FMasterObj->KodTridy().startsWith(QLatin1String("OBDO"));
        if (!(dokumenty && dialog.PocetTypu() == 0))
            DbZakl().ZpravaInfo(QStringLiteral("Není žádné možné propojení se souvisejícím objektem,\r\n"
                                               "provede se tedy záznam tohoto objektu bez propojení s objektem \r\n")
                                + FMasterObj->Nazev());
    }
    if (!FVazba->Stabilni())
        return;
    try {
        FVazba->SetId(QString());
        bool novyNaStraneA = false;
        if (JeNejednoznacnaVazba(FVazba->IdTypu())) {
            novyNaStraneA = UrciStranyVazby(FVazba->IdTypu(), FMasterObj->Nazev(), novy.Nazev(), this);
        } else if (const TKTypVazby* typ = FVazba->DejTypVazby()) {
            // A type with its sides for different classes takes them as
            // the classes say, so that the link is never made backwards.
            const QString kodMastera = FMasterObj->KodTridy();
            novyNaStraneA = !(kodMastera.startsWith(typ->TridaA) && kodRadku.startsWith(typ->TridaB))
                            && kodRadku.startsWith(typ->TridaA) && kodMastera.startsWith(typ->TridaB);
        }
        FVazba->SetIdA(novyNaStraneA ? novy.Id() : FMasterObj->Id());
        FVazba->SetIdB(novyNaStraneA ? FMasterObj->Id() : novy.Id());
        FVytvoritVazbu = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, FQueObjekt, QStringLiteral("QueObjektPostDependent"));
        Abort();
    }
}

// ---- Inside the save, after the row ----------------------------------------------------

void TFmView::QueObjektPostDependent(TDataSet* dataSet)
{
    // The row and its rights are the server's now.
    TKPravoCteniJednou::Zapomen();
    if (FVytvoritVazbu) {
        try {
            FVazba->Vytvorit();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, FQueObjekt, QStringLiteral("QueObjektPostDependent"));
            Abort();
        }
    }
    for (IFrameEditace* ramec : RamceEditace())
        ramec->Uloz();
    DoPostDependent(dataSet);
}

void TFmView::DoPostDependent(TDataSet*) {}

// ---- After the save ------------------------------------------------------------------

void TFmView::QueObjektAfterPost(TDataSet*)
{
    if (FZavira)
        return;
    FZmenen = true;
    const bool novy = std::exchange(FUkladaNovy, false);
    FVytvoritVazbu = false;
    QString schrankaZjistena;
    FQueObjekt->RefrAktObj();
    if (FQueObjekt->AktObjekt)
        FAktObj->Assign(FQueObjekt->AktObjekt);
    if (novy) {
        DejVlozeneTridy().PosunNahoru(FAktObj->KodTridy());
        if (TDataSet* seznam = FSeznam ? FSeznam->DataSet() : nullptr) {
            const QScopedValueRollback<bool> presun(FPresunSeznamu, true);
            auto* sezQuery = qobject_cast<TSQLQuovaDataSet*>(seznam);
            const QString klic = sezQuery ? sezQuery->PrimaryKey().trimmed().toUpper() : QString();
            if (klic == QLatin1String("ID_OBJCT"))
                NajdiZaznamPodleId(seznam, FAktObj->Id());
            else if (klic == QLatin1String("ID_VAZBY") && !FVazba->Id().isEmpty())
                NajdiZaznamPodleId(seznam, FVazba->Id());
        }
        if (FNovyObjekt && FZadost) {
            FZadost->SetObjekt(FAktObj.get());
            FZadost->DoPoUlozeni();
        }
        LogujZavreni();
        // The open starts when the creation began; it is logged with the
        // data-box question, which the reload below then need not ask.
        if (ZjistiSchrankuARozcestnik(FCasZalozeni))
            schrankaZjistena = FAktObj->Id();
        else
            FIdLogOtevreni = LogujOtevreni(FCasZalozeni);
        const TKDatovaTrida* trida = FAktObj->DatovaTrida();
        if (trida && trida->GetNutnoDoSlozky()) {
            ZaradDoSdileneSlozky();
            // The filing's links may change what was asked.
            schrankaZjistena.clear();
        }
    } else if (auto* seznam = qobject_cast<TSQLQuovaDataSet*>(FSeznam ? FSeznam->DataSet() : nullptr)) {
        if (seznam->Active() && !seznam->IsEmpty())
            seznam->RefreshRecord();
    }
    if (FZadost) {
        FZadost->SetObjekt(FAktObj.get());
        if (FZadost->ZavritPoUlozeni()) {
            QMetaObject::invokeMethod(this, [this] { done(mrOk); }, Qt::QueuedConnection);
        }
    }
    FNovyObjekt = false;
    {
        // It ends with the commands' state; a read right kept through the
        // write holds for it.
        const TKPravoCteniJednou pravoCteni;
        if (!novy && PonechOdpovediSchranky())
            schrankaZjistena = FAktObj->Id();
        const QScopedValueRollback<bool> praveZalozeny(FPraveZalozeny, novy);
        const QScopedValueRollback<QString> zjistena(FSchrankaZjistena, schrankaZjistena);
        const QScopedValueRollback<bool> saldoPlati(FSaldoPlati, !novy && !UlozeniMeniSaldo());
        NactiDataPoZmeneObjektu();
    }
    if (novy)
        PoZalozeniObjektu();
}

void TFmView::PoZalozeniObjektu() {}

std::optional<QStringList> TFmView::SloupcePravaCteni() const
{
    if (!FQueObjekt || FQueObjekt->State() != TDataSetState::dsBrowse)
        return std::nullopt;
    QStringList hodnoty;
    for (const char* sloupec : SloupcePrava) {
        const TField* pole = FQueObjekt->FindField(QLatin1String(sloupec));
        if (!pole)
            return std::nullopt;
        hodnoty << pole->AsString();
    }
    return hodnoty;
}

// The row read back after the save is the server's: the same read-right
// columns give the same read right, and a save that writes none of the
// object's addresses leaves its data-box address; the crossroads and the
// print log are no save's. Whatever the save may have changed is asked.
bool TFmView::PonechOdpovediSchranky()
{
    const TOdpovedSchranky& odpovedi = FOdpovedSchranky;
    if (odpovedi.IdObjektu.isEmpty() || odpovedi.IdObjektu != FAktObj->Id() || UlozeniMeniSchranku()
        || !odpovedi.SloupcePrava || odpovedi.SloupcePrava != SloupcePravaCteni()
        || (CinnostBezPrav() && !odpovedi.Cist))
        return false;
    FMaDatovouSchranku = odpovedi.Schranka;
    if (odpovedi.Cist)
        TKPravoCteniJednou::Pamatuj(odpovedi.IdObjektu, *odpovedi.Cist);
    return true;
}

int TFmView::PocetSdilenychSlozek(const QString& idObjektu)
{
    return Session().DejSQLInt(SqlSdileneSlozky, 0, {SQLArgId(QStringLiteral("Id"), idObjektu)});
}

// A class that must be filed keeps asking until the object is in a shared
// folder; the user may always stop (the object stays saved and is found
// by its name and number), so that nobody is held in a loop that no
// folder can end.
void TFmView::ZaradDoSdileneSlozky()
{
    const QString id = FAktObj->Id();
    while (OnPropojDoSlozek) {
        OnPropojDoSlozek(this);
        if (PocetSdilenychSlozek(id) > 0)
            return;
        if (DbZakl().UserLumra().GetTopAdmin()) {
            if (DbZakl().DotazAnoNe(QStringLiteral("Mělo by se provést propojení alespoň do jedné sdílené složky.\r\n"
                                                   "Možná bylo provedeno propojení do privátní složky, to ale není to "
                                                   "pravé.\r\n\r\nOpravdu skončit bez propojení?"))
                == mrYes)
                break;
            continue;
        }
        if (DbZakl().DotazAnoNeStorno(QStringLiteral("Nelze skončit - musíte provést propojení alespoň do jedné sdílené "
                                                     "složky.\r\nMožná bylo provedeno propojení do privátní složky, to "
                                                     "ale nestačí.\r\n\r\nAno - zařadit znovu, jinak skončit."))
            != mrYes)
            break;
    }
    if (PocetSdilenychSlozek(id) == 0)
        DbZakl().ZpravaVarovani(
            QStringLiteral("Objekt \"%1\" je uložen, ale není zařazen do žádné sdílené složky.\r\n"
                           "Najdete jej podle názvu a čísla (id %2); zařaďte jej, prosím, dodatečně.")
                .arg(FAktObj->Nazev(), id),
            id, FAktObj->Nazev());
}

// ---- Deleting ------------------------------------------------------------------------

TCopyMoveDialog& TFmView::CopyMoveDialog()
{
    if (!FCopyMoveDialog) {
        FCopyMoveDialog = std::make_unique<TCopyMoveDialog>();
        FCopyMoveDialog->SetUserLumra(&DbZakl().UserLumra());
    }
    return *FCopyMoveDialog;
}

TDeleteDialog& TFmView::DelDialog()
{
    if (!FDelDialog) {
        FDelDialog = std::make_unique<TDeleteDialog>();
        FDelDialog->SetUserLumra(&DbZakl().UserLumra());
    }
    return *FDelDialog;
}

void TFmView::ZrusAktObj()
{
    FQueObjekt->SetIdObjektu(QString());
    FAktObj->Vymaz();
}

void TFmView::ActDeleteDialogExecute()
{
    try {
        if (!ZkontrolujUlozeni())
            return;
        TDeleteDialog& dialog = DelDialog();
        TDeleteOptions volby = TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz;
        if (FVazba->Stabilni())
            volby |= dePovolDelPropojeni;
        dialog.SetOptions(volby);
        dialog.SetObjekt(FAktObj.get());
        dialog.SetProtiObjekt(FMasterObj.get());
        dialog.SetVazba(FVazba.get());
        if (dialog.Execute())
            PoOdstraneni(dialog.Volba() == 2, dialog.Volba() == 1, QStringLiteral("ActDeleteDialogExecute"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeleteDialogExecute"));
    }
}

void TFmView::KActQueDeleteObjektExecute()
{
    try {
        if (!ZkontrolujUlozeni())
            return;
        TDeleteDialog& dialog = DelDialog();
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(FAktObj.get());
        dialog.SetProtiObjekt(nullptr);
        dialog.SetVazba(nullptr);
        if (dialog.Execute())
            PoOdstraneni(false, true, QStringLiteral("KActQueDeleteObjektExecute"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteObjektExecute"));
    }
}

void TFmView::ActDeletePropojeniExecute()
{
    try {
        if (!ZkontrolujUlozeni())
            return;
        TDeleteDialog& dialog = DelDialog();
        dialog.SetOptions(TDeleteOptions(dePovolDelPropojeni) | deVzdyDotaz);
        dialog.SetObjekt(FAktObj.get());
        dialog.SetProtiObjekt(FMasterObj.get());
        dialog.SetVazba(FVazba.get());
        if (dialog.Execute() && dialog.Volba() == 2) {
            FMasterObj->Vymaz();
            FVazba->Vymaz();
        }
        ObnovSeznam(QStringLiteral("ActDeletePropojeniExecute"));
        RefrEnabEdit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeletePropojeniExecute"));
    }
}

// The list the viewer came from reads its rows again; a pinned viewer
// follows its new current object.
void TFmView::ObnovSeznam(const QString& rutina)
{
    TDataSet* seznam = FSeznam ? FSeznam->DataSet() : nullptr;
    if (!seznam || !seznam->Active())
        return;
    try {
        {
            const QScopedValueRollback<bool> presun(FPresunSeznamu, true);
            seznam->Refresh();
        }
        const TField* id = seznam->FindField(QStringLiteral("ID_OBJCT"));
        if (FPrispendlen && id && !seznam->IsEmpty()) {
            TKDatObjekt nasledujici;
            if (nasledujici.Stabilizuj(id->AsString()))
                SetAktObj(&nasledujici);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

void TFmView::PoOdstraneni(bool odstranenaVazba, bool objekt, const QString& rutina)
{
    FZmenen = true;
    if (odstranenaVazba) {
        FMasterObj->Vymaz();
        FVazba->Vymaz();
    }
    if (objekt)
        ZrusAktObj();
    ObnovSeznam(rutina);
    RefrActAvi(false);
    if (FPrispendlen && !FAktObj->Id().isEmpty() && FQueObjekt->GetIdObjektu() == FAktObj->Id()) {
        RefrEnabEdit();
        return;
    }
    if (FZadost)
        FZadost->SetObjekt(nullptr);
    done(mrCancel);
}
