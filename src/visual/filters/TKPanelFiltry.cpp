/*
 * Ties three filter sections to one list. The panel reaches the frames through callbacks on their
 * sections, so it also works while a section has no frame. A new class code builds the frames and
 * then hands them the class and the dataset; a new dataset is handed over the same way. FZdroj
 * holds the dataset and reports its state, and when the list opens, StavDat collects the filters
 * from the sections and sets them on it.
 */
#include "visual/filters/TKPanelFiltry.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/forms/IMainWindow.h"

TKPanelFiltry::TKPanelFiltry(QWidget* parent)
    : TKWTabBar(parent), FZdroj(std::make_unique<TDataSource>()), FSekceObecny(new TKFiltrSection(kfsObecny, this)),
      FSekceStand(new TKFiltrSection(kfsStandardni, this)), FSekceUloz(new TKFiltrSection(kfsUlozeny, this))
{
    FZdroj->OnStateChange = [this](TDataSource*) { StavDat(); };
    SetTabHeight(22);
    for (TKFiltrSection* sekce : {FSekceObecny, FSekceStand, FSekceUloz})
        sekce->OnZmena = [this] { ObnovObsluznouAkci(); };
    SetActiveSection(FSekceObecny);
}

// The frames are deleted while their sections and FZdroj still exist. If detaching the dataset
// reports a state change, StavDat finds no list and just records the state.
TKPanelFiltry::~TKPanelFiltry()
{
    delete FFrameObecny;
    delete FFrameStand;
    delete FFrameUloz;
    FZdroj->SetDataSet(nullptr);
}

// Returns null for an unknown kind, which the callers test for.
TKFiltrSection* TKPanelFiltry::Sekce(quint8 druh) const
{
    switch (druh) {
    case kfsObecny:
        return FSekceObecny;
    case kfsUlozeny:
        return FSekceUloz;
    case kfsStandardni:
        return FSekceStand;
    default:
        return nullptr;
    }
}

TKWQuerySezDO* TKPanelFiltry::QueData() const
{
    // The cast holds because SetQueData puts nothing but a TKWQuerySezDO into FZdroj; keep it that
    // way.
    return static_cast<TKWQuerySezDO*>(FZdroj->DataSet());
}

void TKPanelFiltry::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    // The class is looked up before the code is stored, so if the lookup throws, the old code
    // remains and the same value can be set again. VytvorFiltry needs the class for the caption.
    FDatovaTrida = value.isEmpty() ? nullptr : TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), value, true);
    FKodTridy = value;
    VytvorFiltry();
    // Must follow VytvorFiltry, since the callbacks used here belong to the frames.
    PredejTriduADataset();
}

void TKPanelFiltry::SetQueData(TKWQuerySezDO* value)
{
    if (value == QueData())
        return;
    FZdroj->SetDataSet(value);
    // StavDat also uses 0 for the state without a dataset.
    if (!value)
        FPosledniStav = 0;
    PredejTriduADataset();
}

void TKPanelFiltry::PredejTriduADataset()
{
    for (TKFiltrSection* sekce : {FSekceObecny, FSekceStand, FSekceUloz})
        if (sekce->OnNastavTriduADataset)
            sekce->OnNastavTriduADataset(FKodTridy, QueData());
}

// Makes one frame and lays it on its section. A factory that returns null leaves the current frame
// in place. Otherwise it must return a fresh widget, because with nahradit the previous frame is
// deleted before the new one is stored.
void TKPanelFiltry::Krok(QPointer<QWidget>& frame, TKFiltrSection* sekce, QWidget* dock,
                         const std::function<QWidget*()>& vyroba, const char* jmeno, bool nahradit)
{
    QWidget* novy = nullptr;
    try {
        novy = vyroba();
        if (!novy)
            return;
        if (nahradit)
            delete frame;
        frame = novy;
        sekce->VlozPrvek(novy);
        if (sekce->OnNastavDock)
            sekce->OnNastavDock(dock);
    } catch (std::exception&) {
        // Deleting is harmless when the factory itself threw, as novy is then still null. The
        // error ends in a message, so the remaining frames are still built, and a general or saved
        // frame that failed is tried again at the next class change.
        delete novy;
        frame = nullptr;
        ZobrazZpravu(QStringLiteral("TKPanelFiltry.VytvorFiltry: Nepovedl se vytvorit ") + QString::fromLatin1(jmeno));
    }
}

void TKPanelFiltry::VytvorFiltry()
{
    IMainWindow& okno = DejHlavniOkno();
    if (!FFrameObecny)
        Krok(FFrameObecny, FSekceObecny, FDockObecny, [&] { return okno.DejFrameFiltrObecny(this); },
             "FrameFiltrObecny", false);
    if (!FFrameUloz)
        Krok(FFrameUloz, FSekceUloz, nullptr, [&] { return okno.DejFrameFiltrUloz(this); }, "FrameFiltrUloz", false);
    // Kept only for comparing addresses, as the old frame may be gone by then. The new frame is
    // made before the old one is deleted, so the two addresses differ.
    const QWidget* predtim = FFrameStand;
    Krok(FFrameStand, FSekceStand, FDockStandard, [&] { return okno.DejFrameFiltrStand(this); }, "FrameFiltrStand",
         true);
    // A new frame names its section anew.
    if (FDatovaTrida != FDatovaTridaStand || FFrameStand != predtim || !FCaptionNastaven) {
        FDatovaTridaStand = FDatovaTrida;
        // Makes sure that the caption is set on the first pass, even if neither the class nor the
        // frame has changed.
        FCaptionNastaven = true;
        // Without a class the parentheses stay empty: "Standardní filtr ()".
        FSekceStand->SetCaption(
            QStringLiteral("Standardní filtr (%1)").arg(FDatovaTrida ? FDatovaTrida->NazevMnoz() : QString()));
    }
}

void TKPanelFiltry::SetAktivniSekce(quint8 druh)
{
    if (TKFiltrSection* sekce = Sekce(druh))
        SetActiveSection(sekce);
}

// Each bit is 1 shifted by the section's kind: general 1, saved 2, standard 4. The array fixes the
// order, so mask 5 resets the general section and then the standard one, and mask 7 leaves the
// saved one to the end.
void TKPanelFiltry::VychoziStavSekci(quint8 maska)
{
    const std::pair<quint8, TKFiltrSection*> poradi[] = {{1, FSekceObecny}, {4, FSekceStand}, {2, FSekceUloz}};
    for (const auto& [bit, sekce] : poradi)
        if ((maska & bit) && sekce->OnVychoziStav)
            sekce->OnVychoziStav();
}

// Uses the same bits and order as VychoziStavSekci but switches the filters off: mask 6 takes the
// standard section before the saved one.
void TKPanelFiltry::ObnovSekce(quint8 maska)
{
    const std::pair<quint8, TKFiltrSection*> poradi[] = {{1, FSekceObecny}, {4, FSekceStand}, {2, FSekceUloz}};
    for (const auto& [bit, sekce] : poradi)
        if ((maska & bit) && sekce->OnVypniFiltr)
            sekce->OnVypniFiltr();
}

// Never returns null: an unknown kind, a section without a callback and a frame that gives no
// filter all end in an exception.
TKFilter* TKPanelFiltry::DejFiltr(quint8 druh) const
{
    const TKFiltrSection* sekce = Sekce(druh);
    TKFilter* filtr = sekce && sekce->OnDejFiltr ? sekce->OnDejFiltr() : nullptr;
    if (!filtr)
        throw ExceptLumravia(QStringLiteral("TKPanelFiltry.DejFiltr: Filtr ma hodnotu nil."), {}, kve_Stredni, nullptr,
                             QStringLiteral("DejFiltr"));
    return filtr;
}

QString TKPanelFiltry::DejFiltPole(quint8 druh, const QString& pole) const
{
    const TKFiltrSection* sekce = Sekce(druh);
    // Without a frame to translate it, the field name comes back unchanged.
    return sekce && sekce->OnDejFiltPole ? sekce->OnDejFiltPole(pole) : pole;
}

TKFilterAL* TKPanelFiltry::DejFilterAL(quint8 druh) const
{
    const TKFiltrSection* sekce = Sekce(druh);
    return sekce ? sekce->FilterAL : nullptr;
}

void TKPanelFiltry::SetDockObecny(QWidget* dock)
{
    // Remembered for a frame that is built later, to which Krok passes it; a frame already in
    // place gets it at once. The dock and the frame can thus come in either order.
    FDockObecny = dock;
    if (FSekceObecny->OnNastavDock)
        FSekceObecny->OnNastavDock(dock);
}

void TKPanelFiltry::SetDockStandard(QWidget* dock)
{
    FDockStandard = dock;
    if (FSekceStand->OnNastavDock)
        FSekceStand->OnNastavDock(dock);
}

// Each callback is tested first because DejFiltr would throw for a section without one.
void TKPanelFiltry::PredejFiltry(TKWQuerySezDO* seznam) const
{
    // A section still without its frame has no filter to give.
    if (FSekceObecny->OnDejFiltr)
        seznam->SetFilterFullText(dynamic_cast<TKFilterFullText*>(DejFiltr(kfsObecny)));
    if (FSekceUloz->OnDejFiltr)
        seznam->SetFilterUziv(DejFiltr(kfsUlozeny));
    if (FSekceStand->OnDejFiltr)
        seznam->SetFilterPanel(DejFiltr(kfsStandardni));
}

void TKPanelFiltry::StavDat()
{
    TKWQuerySezDO* seznam = QueData();
    const int stav = seznam ? static_cast<int>(seznam->State()) : 0;
    // Acts only on the step from inactive to browsing, that is, when the list has just opened.
    // Going from browsing to editing and back does not hand the filters over again.
    if (seznam && !seznam->JeVyhlSlozka() && FPosledniStav == static_cast<int>(TDataSetState::dsInactive)
        && seznam->State() == TDataSetState::dsBrowse) {
        try {
            const bool refresh = seznam->RefrPovolen;
            SetRefrPovolen(seznam, false);
            PredejFiltry(seznam);
            SetRefrPovolen(seznam, refresh);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("DSStateChange"));
        }
    }
    // Recorded on every change, including those that hand nothing over, because the next call
    // compares against it.
    FPosledniStav = stav;
}

void TKPanelFiltry::ObnovObsluznouAkci()
{
    if (FObsluznaAction)
        FObsluznaAction->SetEnabled(true);
}

// Copies values by parameter name into the sections' own sets. A section is skipped if the request
// has no set for it or no frame has supplied its FilterAL. An unknown name is reported and the
// rest are still copied.
void TKPanelFiltry::NastavParametry(TKSetFilterParams* zadost)
{
    if (!zadost)
        return;
    for (quint8 druh : {kfsObecny, kfsStandardni, kfsUlozeny}) {
        const TKFilterParams* sada = zadost->Sekce(druh);
        TKFilterAL* al = DejFilterAL(druh);
        if (!sada || !al)
            continue;
        for (int i = 0; i < sada->Count(); ++i) {
            const TKFilterParam* zdroj = sada->Param(i);
            if (TKFilterParam* cil = al->Params()->DejParam(zdroj->Name()))
                cil->SetValue(zdroj->Value().toString());
            else
                ZobrazZpravu(QStringLiteral("Parametr %1 filtru nenalezen.").arg(zdroj->Name()));
        }
        // Announced once per section after the whole set is copied, so three parameters cause one
        // change, not three with half-filled values in between.
        if (sada->Count() > 0)
            al->ZmenaParametru();
    }
}

void TKPanelFiltry::SetActiveSection(TKWTabSection* section)
{
    TKWTabBar::SetActiveSection(section);
    // The active section is read back from the base class instead of trusting the argument, which
    // may be null.
    if (TKWTabSection* aktivni = ActiveSection())
        aktivni->AktivujPrvniPrvek();
}
