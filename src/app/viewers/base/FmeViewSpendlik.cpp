// The viewer's pin to the list it was opened from and the steps along that
// list, and the commands that link its object elsewhere: into folders, an
// own data box, the basket, by dragging, the parent's viewer, the user's
// crossroads; the captions of the delete submenu and the activities
// submenu.
#include "app/viewers/base/FmeView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/dialogs/KZnackaTazeni.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/dialogs/TFolderConnectDialog.h"
#include "visual/trees/TKDragObject.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace {

constexpr int RoleDataBoxu = 102;
constexpr int DruhDataBoxu = 20;

const QString SqlOtecObjektu =
    QStringLiteral("SET :Result = (SELECT OTEC_OBJCT from TOBJCT where ID_OBJCT = :<Id)");

} // namespace

// What the linked list asks of the viewer pinned to it.
class TFmView::TNavazani : public IKNavazanyProhlizec {
public:
    explicit TNavazani(TFmView& prohlizec) : FProhlizec(prohlizec) {}

    bool JePrispendlen() override { return FProhlizec.JePrispendlen(); }
    bool MuzeOpustitObjekt() override { return FProhlizec.ZkontrolujUlozeni(); }
    bool PrijmeObjekt(TKDatObjekt* objekt) override { return FProhlizec.PovolitPresunSeznamu(objekt); }
    TKDatObjekt* GetMasterObj() override { return FProhlizec.GetMasterObj(); }
    TKVazba* GetVazba() override { return FProhlizec.GetVazba(); }
    void SetAktObj(TKDatObjekt* objekt) override { FProhlizec.SetAktObj(objekt); }
    void SetMasterObj(TKDatObjekt* objekt) override { FProhlizec.SetMasterObj(objekt); }
    void SetAktVazba(TKVazba* vazba) override { FProhlizec.SetAktVazba(vazba); }
    // The list's new row has no object: the pin comes off.
    void NastavSeznam(TKWQuerySezDO*) override
    {
        FProhlizec.SetPrispendlen(false);
        FProhlizec.ResetEnabVisib();
    }

private:
    TFmView& FProhlizec;
};

void TFmView::SetPrispendlen(bool value)
{
    FPrispendlen = value;
    if (FAkce.SpendlikDrziSe) {
        const QSignalBlocker tichy(FAkce.SpendlikDrziSe);
        FAkce.SpendlikDrziSe->setChecked(value);
    }
}

void TFmView::NavazSeznam(TDataSource* seznam)
{
    if (FNavazanySeznam)
        FNavazanySeznam->NavazProhlizec(FNavazani.get(), true);
    // A docked viewer is moved by its module window, after the module's
    // pause, not by every row of the list.
    FNavazanySeznam = seznam && !FDockHost ? qobject_cast<TKWQuerySezDO*>(seznam->DataSet()) : nullptr;
    if (!FNavazanySeznam)
        return;
    if (!FNavazani)
        FNavazani = std::make_unique<TNavazani>(*this);
    FNavazanySeznam->NavazProhlizec(FNavazani.get(), false);
}

void TFmView::VytvorAkcePropojeni()
{
    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text, const QString& napoveda,
                             auto&& obsluha) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setToolTip(napoveda);
        connect(cil, &QAction::triggered, this, obsluha);
    };
    TAkceProhlizece& a = FAkce;
    akce(a.ActPropojDoSlozek, "ActPropojDoSlozek", QStringLiteral("Propojit do složek (kategorií)…"),
         QStringLiteral("Otevřít dialog sloužící k propojení do složek (kategorií)"), [this] { ActPropojDoSlozekExecute(); });
    akce(a.ActPropojProjektVlastni, "ActPropojProjektVlastni", QStringLiteral("Propojit s vlastním DataBoxem"),
         QStringLiteral("Propojit s vlastním DataBoxem podle výběru"), [this] { ActPropojProjektVlastniExecute(); });
    akce(a.ActVlozitDoSchranky, "ActVlozitDoSchranky", QStringLiteral("Vložit do L-schránky"),
         QStringLiteral("Vloží (přidá) tento objekt (odkaz) do L-schránky"), [this] { ActVlozitDoSchrankyExecute(); });
    akce(a.ActPropojitSeSchrankou, "ActPropojitSeSchrankou", QStringLiteral("Propojit s objekty v L-schránce"),
         QStringLiteral("Otevřít dialog na propojení tohoto objektu s objekty v L-schránce"),
         [this] { ActPropojitSeSchrankouExecute(); });
    akce(a.ItMnObjRozcestnik, "ItMnObjRozcestnik", QStringLiteral("Zobrazit v rozcestníku"), QString(),
         [this] { ItMnObjRozcestnikClick(); });
    a.ItMnObjRozcestnik->setCheckable(true);
    FSubMnCinnosti = new TKSubMnCinnosti(this);
    FSubMnCinnosti->setObjectName(QStringLiteral("SubMnCinnosti"));
    FSubMnCinnosti->SetPopisekZObjektu(false);
    FSubMnCinnosti->setTitle(QStringLiteral("Činnosti"));
    // The menu's own fill would run first, with the object of the last
    // popup: the viewer hands it the object and fills it.
    disconnect(FSubMnCinnosti, &QMenu::aboutToShow, nullptr, nullptr);
    connect(FSubMnCinnosti, &QMenu::aboutToShow, this, [this] { SubMnCinnostiClick(); });
    akce(a.ActViewParentObjct, "ActViewParentObjct", QStringLiteral("Prohlížeč nadřazeného objektu"),
         QStringLiteral("Otevřít prohlížeč nadřazeného objektu"), [this] { ActViewParentObjctExecute(); });
    FImgDaD = new TKZnackaTazeni(this);
    FImgDaD->setObjectName(QStringLiteral("ImgDaD"));
    FImgDaD->setText(QStringLiteral("✥"));
    FImgDaD->setToolTip(QStringLiteral("Přetažením této značky přenesete odkaz na objekt jinam"));
    FImgDaD->OnZacniTazeni = [this] { return ImgDaDStartDrag(); };
}

// ---- The pin ---------------------------------------------------------------------------

void TFmView::TBXItemSpendlikDrziSeClick()
{
    const bool zapnuto = FAkce.SpendlikDrziSe->isChecked();
    if (zapnuto && FQueObjekt->State() != TDataSetState::dsBrowse) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Teď tenhle knoflík nemačkat !"));
        SetPrispendlen(false);
        return;
    }
    SetPrispendlen(zapnuto);
    if (zapnuto && FNavazanySeznam) {
        TKWQuerySezDO& seznam = *FNavazanySeznam;
        if (seznam.AktObjekt->Id().isEmpty()) {
            DbZakl().ZpravaInfo(QStringLiteral("Řídící seznam je prázdný, funkci nelze zapnout"));
            SetPrispendlen(false);
            FAkce.SpendlikDrziSe->setEnabled(false);
            return;
        }
        if (seznam.AktObjekt->Id() != FAktObj->Id()) {
            SetAktObj(seznam.AktObjekt);
            SetMasterObj(seznam.MasterObjekt);
            SetAktVazba(seznam.DejVazbu());
        }
    }
    ResetEnabVisib();
}

void TFmView::TBXItemSpendlikPriorClick()
{
    KrokSeznamu(false);
}

void TFmView::TBXItemSpendlikNextClick()
{
    KrokSeznamu(true);
}

void TFmView::KrokSeznamu(bool dalsi)
{
    TDataSet* data = FSeznam ? FSeznam->DataSet() : nullptr;
    if (!data)
        return;
    try {
        if (TKWQuerySezDO* seznam = FNavazanySeznam) {
            // A pinned viewer follows the list by itself.
            const QString zapamatovany = seznam->AktObjekt->Id();
            const auto posun = [seznam](bool vpred) { vpred ? seznam->Next() : seznam->Prior(); };
            try {
                posun(dalsi);
            } catch (std::exception&) {
                // The viewer would not leave its object: back where it was.
                if (!FPrispendlen && seznam->AktObjekt->Id() != zapamatovany) {
                    posun(!dalsi);
                    SetPrispendlen(seznam->AktObjekt->Id() == zapamatovany);
                }
            }
        } else if (auto* query = qobject_cast<TKWQuery*>(data)) {
            const QString pole = FZadost ? FZadost->NazevPole() : QString();
            const TKDatObjekt* objekt = dalsi ? query->DejDalsiObjekt(pole) : query->DejPredchoziObjekt(pole);
            if (objekt && objekt->Id() != FAktObj->Id())
                SetAktObj(objekt);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, dalsi ? QStringLiteral("TBXItemSpendlikNextClick")
                                         : QStringLiteral("TBXItemSpendlikPriorClick"));
    }
    ResetEnabVisib();
}

bool TFmView::PovolitPresunSeznamu(const TKDatObjekt* objekt)
{
    if (!FPresunSeznamu)
        return true;
    if (objekt && objekt->Id() == FQueObjekt->GetIdObjektu())
        return false;
    DbZakl().ZpravaInfo(QStringLiteral("Funkce \"špendlík\" byla automaticky vypnuta.\r\n"
                                       "Důvodem je nemožnost synchronizace nadřízeného seznamu s obsahem prohlížeče."));
    SetPrispendlen(false);
    FAkce.DsSeznamPrior->setEnabled(false);
    FAkce.DsSeznamNext->setEnabled(false);
    return false;
}

// ---- Linking ---------------------------------------------------------------------------

void TFmView::ActPropojProjektVlastniExecute()
{
    try {
        TFolderChoiceDialog volba;
        volba.SetDataBase(&Session());
        volba.SetImageList(ImageListGlobal());
        TKFolderTypes druhy;
        druhy.set(DruhDataBoxu);
        volba.SetDruhySlozek(druhy);
        const QString trida = FAktObj->DatovaTrida() ? FAktObj->DatovaTrida()->Nazev() : QString();
        volba.RichEdit()->setPlainText(trida + QStringLiteral(" \"") + FAktObj->Nazev() + QStringLiteral("\"\n")
                                       + QStringLiteral("Bude vytvořeno propojení se složkou, kterou vyberete a "
                                                        "potvrdíte."));
        if (volba.Execute())
            Session().ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)"),
                                {SQLArgId(QStringLiteral("IdA"), FAktObj->Id()),
                                 SQLArgId(QStringLiteral("IdB"), volba.IdSlozky()),
                                 SQLArgInt(QStringLiteral("IdTypu"), RoleDataBoxu)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPropojProjektVlastniExecute"));
    }
}

void TFmView::ActPropojDoSlozekExecute()
{
    try {
        TFolderConnectDialog dialog;
        dialog.SetImageList(ImageListGlobal());
        dialog.SetObjekt(FAktObj.get());
        dialog.SetOptions(TFCDOptions(fcdVcetneSdilenych) | fcdMultiSelect | fcdVcetneDataBoxu);
        dialog.SetPoznamka(true);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPropojDoSlozekExecute"));
    }
}

void TFmView::ActPropojitSeSchrankouExecute()
{
    try {
        const std::unique_ptr<IFormLumraBasket> okno =
            RamecVazeb<IFormLumraBasket>(TKRamceVazeb::Current().LumraBasket, this, "LumraBasket");
        okno->SetMaster(*FAktObj);
        okno->ZobrazModalne();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPropojitSeSchrankouExecute"));
    }
}

void TFmView::ActVlozitDoSchrankyExecute()
{
    if (TKLumraObjBasket* kos = DbZakl().GlobInfo().DejObjBasket()) {
        kos->SetUnikatni(true);
        kos->PridejObjekt(*FAktObj, false);
    }
}

TKDragObject* TFmView::ImgDaDStartDrag()
{
    if (FAktObj->Id().isEmpty())
        return nullptr;
    if (!FDragObjekt)
        FDragObjekt = std::make_unique<TKDragObject>(FImgDaD);
    FDragObjekt->Vycisti();
    FDragObjekt->DejPrvniObjekt()->Assign(FAktObj.get());
    FDragObjekt->PovolVysilat = true;
    FDragObjekt->PovolPresun = false;
    // The drop targets offer their whole choice, as after a right-button drag.
    FDragObjekt->Tlacitko = Qt::RightButton;
    return FDragObjekt.get();
}

void TFmView::ActViewParentObjctExecute()
{
    qint64 otec = 0;
    try {
        otec = Session().DejSQLInt64(SqlOtecObjektu, 0, {SQLArgId(QStringLiteral("Id"), FAktObj->Id())});
    } catch (std::exception&) {
        // A failed lookup counts as no parent.
    }
    if (otec > 0)
        TGlobAkce::Current().OtevriProhlizecId(QString::number(otec), nullptr, false);
    else
        DbZakl().ZpravaInfo(QStringLiteral("Objekt nemá žádný nadřazený objekt (složku...)."));
}

bool TFmView::JeVazbaUzivatele(int role)
{
    return !FAktObj->Id().isEmpty() && MaVazbuUzivatele(Session(), FAktObj->Id(), role);
}

void TFmView::ItMnObjRozcestnikClick()
{
    QAction* polozka = FAkce.ItMnObjRozcestnik;
    const QString id = FAktObj->Id();
    // The click has flipped the check mark already: it was on when now off.
    const bool bylaVazba = !polozka->isChecked();
    try {
        if (id.isEmpty())
            return;
        if (bylaVazba)
            NastavVazbuUzivatele(Session(), id, TKTypVazby::RoleRozcestniku, false);
        else if (!MaVazbuUzivatele(Session(), id, TKTypVazby::RoleRozcestniku))
            NastavVazbuUzivatele(Session(), id, TKTypVazby::RoleRozcestniku, true);
        return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnObjRozcestnikClick"));
    }
    polozka->setChecked(bylaVazba);
}

// ---- Submenu captions ------------------------------------------------------------------

void TFmView::SubMnOdstranitPopup()
{
    QAction* akce = FAkce.ActDeletePropojeni;
    const TKDatovaTrida* tridaMastera = FMasterObj->DatovaTrida();
    if (!akce->isVisible() || !tridaMastera)
        return;
    const QString master = QStringLiteral("\"") + FMasterObj->Nazev() + QStringLiteral("\"");
    akce->setText(JeMujInBox(FVazba.get())
                      ? QStringLiteral("Odstranit z mého InBoxu")
                      : QStringLiteral("Odstranit propojení s ") + tridaMastera->DejNazevVPadu(7) + QStringLiteral(" ")
                            + master);
    const TKTypVazby* typ = FVazba->DejTypVazby();
    akce->setToolTip(typ ? QStringLiteral("Odstranit propojení typu \"") + typ->Nazev + QStringLiteral("\" s objektem ")
                               + master
                         : QStringLiteral("Odstranit propojení se souvisejícím objektem"));
}

void TFmView::SubMnCinnostiClick()
{
    FSubMnCinnosti->SetAktObjekt(FAktObj.get());
    FSubMnCinnosti->SetAktProtiObj(FMasterObj.get());
    FSubMnCinnosti->SetAktVazba(FVazba.get());
    FSubMnCinnosti->Naplnit(false, FQueObjekt);
    FSubMnCinnosti->ZmenaStavu(FQueObjekt);
}
