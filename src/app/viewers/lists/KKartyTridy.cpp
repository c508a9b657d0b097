/*
 * Keeps one extra tab in a tab widget, chosen by the class code of the object shown. ZobrazObjekt
 * copies a loaded object into FObjekt, lets NastavDruh swap the tab when the kind changes, and
 * fills the list at once if that tab is current; otherwise PriZmeneZalozky fills it when the user
 * gets there. NactiSeznam creates the list on first need and uses FNactenoId to skip repeated
 * loads.
 */
#include "app/viewers/lists/KKartyTridy.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/lists/FmeManyChildField.h"
#include "app/viewers/lists/FmeManyViewKategKont.h"
#include "app/viewers/lists/FmeManyViewSMField.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"

#include <QTabWidget>
#include <QVBoxLayout>

TKartyTridy::TKartyTridy(QTabWidget* zalozky)
    : QObject(zalozky), FZalozky(zalozky), FObjekt(std::make_unique<TKDatObjekt>())
{
    connect(FZalozky, &QTabWidget::currentChanged, this, &TKartyTridy::PriZmeneZalozky);
}

TKartyTridy::~TKartyTridy() = default;

// Matches by prefix: a longer code such as OBSMTF01 still gives TypPole, and an empty code gives
// Zadny.
TKartyTridy::TDruh TKartyTridy::DruhTridy(const QString& kodTridy)
{
    if (kodTridy.startsWith(QLatin1String("OBSMTF")))
        return TDruh::TypPole;
    if (kodTridy.startsWith(QLatin1String("OBSMCI")))
        return TDruh::Ciselnik;
    if (kodTridy.startsWith(QLatin1String("OBSMEN")))
        return TDruh::Entita;
    if (kodTridy.startsWith(QLatin1String("OBSUOR")) || kodTridy.startsWith(QLatin1String("OBSUOS")))
        return TDruh::Kontakt;
    return TDruh::Zadny;
}

void TKartyTridy::ZobrazObjekt(const TKDatObjekt* objekt)
{
    const bool nacten = objekt && objekt->Nacten();
    // The lists may be handed a pointer to this copy, which keeps one address, so they do not
    // depend on the caller's object staying alive.
    if (nacten)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
    // A new object has its class's tab from the start, closed until it is
    // saved: the save only opens it (adding a tab lays out the whole bar).
    NastavDruh(DruhTridy(objekt ? objekt->KodTridy() : QString()));
    if (!FZalozka)
        return;
    FZalozky->setTabEnabled(FZalozky->indexOf(FZalozka), nacten);
    if (FZalozky->currentWidget() == FZalozka)
        NactiSeznam();
}

void TKartyTridy::NastavDruh(TDruh druh)
{
    if (druh == FDruh)
        return;
    // Zavri reads FSeznam, so it runs before the delete. The list is a child of the tab and dies
    // with it, hence both pointers are reset.
    Zavri();
    delete FZalozka;
    FZalozka = nullptr;
    FSeznam = nullptr;
    // Set before addTab: the first tab of an empty QTabWidget becomes current and emits
    // currentChanged at once, and the list made then depends on FDruh.
    FDruh = druh;
    if (druh == TDruh::Zadny)
        return;
    FZalozka = new QWidget(FZalozky);
    FZalozka->setObjectName(QStringLiteral("TabShKartaTridy"));
    auto* rozvrh = new QVBoxLayout(FZalozka);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    const QString titulek = druh == TDruh::TypPole    ? QStringLiteral("Připojené fieldy")
                            : druh == TDruh::Ciselnik ? QStringLiteral("Fieldy, kde použito")
                            : druh == TDruh::Entita   ? QStringLiteral("Fieldy")
                                                      : QStringLiteral("Rekapitulace");
    FZalozky->addTab(FZalozka, titulek);
}

void TKartyTridy::PriZmeneZalozky(int index)
{
    if (FZalozka && FZalozky->widget(index) == FZalozka)
        NactiSeznam();
}

void TKartyTridy::VytvorSeznam()
{
    if (FDruh == TDruh::Kontakt) {
        auto* kategorie = new TFmManyViewKategKont(FZalozka);
        kategorie->SetTypVazby(TKTypVazby::RoleKategorie);
        kategorie->SetTypVazbyMenitelny(false);
        // OnZobrazSeznam is read at each call, so it may be assigned after the list is made.
        kategorie->Rekapitulace()->OnZobrazSeznam = [this](const QString& kodTridy, QChar nalehavost) {
            if (OnZobrazSeznam)
                OnZobrazSeznam(kodTridy, nalehavost);
        };
        FSeznam = kategorie;
    } else if (FDruh == TDruh::Entita) {
        FSeznam = new TFmManyChildField(FZalozka);
    } else {
        FSeznam = new TFmManyViewSMField(FZalozka);
    }
    FZalozka->layout()->addWidget(FSeznam);
}

void TKartyTridy::NactiSeznam()
{
    if (FNactenoId == FObjekt->Id() && FSeznam)
        return;
    try {
        if (!FSeznam)
            VytvorSeznam();
        // Recorded before the filling: if that throws, returning to the tab with the same object
        // does not repeat the load until Zavri clears the id.
        FNactenoId = FObjekt->Id();
        if (auto* kategorie = qobject_cast<TFmManyViewKategKont*>(FSeznam)) {
            kategorie->SetInfoProdej(FObjekt->GetInfoProdej());
            kategorie->SetInfoNakup(FObjekt->GetInfoNakup());
            kategorie->SetInfoEkonom(FObjekt->GetInfoEkonom());
            kategorie->SetMasterObjekt(FObjekt.get());
        } else if (auto* vlastni = qobject_cast<TFmManyChildField*>(FSeznam)) {
            vlastni->SetParentObjekt(FObjekt.get());
        } else if (auto* fieldy = qobject_cast<TFmManyViewSMField*>(FSeznam)) {
            // A field type is passed on by its id, a code list by its code, so the id is first
            // translated through TSMCIS.
            if (FDruh == TDruh::TypPole)
                fieldy->SetIdTypu(FNactenoId);
            else
                fieldy->SetCiselnik(TDbZakl::Current().WDbLumravia().DejSQLStr(
                    QStringLiteral("SET :Result = (SELECT KOD_SMCIS FROM TSMCIS WHERE ID_SMCIS = :<Id)"), QString(),
                    {SQLArgId(QStringLiteral("Id"), FNactenoId)}));
        }
    } catch (std::exception& e) {
        // This also runs from a Qt slot, which exceptions must not leave.
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiSeznam"));
    }
}

void TKartyTridy::Zavri()
{
    // With no list yet, both casts give null and just the id is cleared. Clearing it makes the
    // next showing of a saved object load again.
    if (auto* kategorie = qobject_cast<TFmManyViewKategKont*>(FSeznam))
        kategorie->SetMasterObjekt(nullptr);
    else if (auto* vlastni = qobject_cast<TFmManyChildField*>(FSeznam))
        vlastni->SetParentObjekt(nullptr);
    else if (FSeznam) {
        FSeznam->GetQueSeznamDO()->Close();
        FSeznam->GetQueObjekt()->Close();
    }
    FNactenoId.clear();
}
