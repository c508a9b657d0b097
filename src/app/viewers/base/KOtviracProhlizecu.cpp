/*
 * Turns a viewer request into a viewer window through a fixed chain of steps: a mail gets its
 * viewer class, a module object goes to its module, an open viewer is handed back, and then the
 * registry, the class's creation rights and the viewer class's own check may each end the call.
 * Only after these is a kept window attached again or a new one built. The request is changed on
 * the way (viewer name, mail flags, class code) and later steps read what earlier ones wrote. The
 * last part of the start is queued, so the caller holds the viewer before CMViewerInit runs.
 */
#include "app/viewers/base/KOtviracProhlizecu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <optional>

namespace {

// Used as a mask: flags of 65 (64 + 1) mean a data-box message, flags of 1 do not.
constexpr int BitDatoveZpravy = 64;
// A bit of the request's Priznak that switches off both uses of Shift: the choice among viewers
// and the narrowing to the object's own class.
constexpr quint8 BezVolbyProhlizece = 16;

const QString SqlPriznakyMailu = QStringLiteral("SET :Result = (SELECT FLAGS_EMAIL FROM TEMAIL WHERE ID_EMAIL = :<Id)");

// Costs a server query, so both callers come here only without flags at hand and with a non-empty
// ID.
int PriznakyMailu(const QString& id)
{
    return TDbZakl::Current().WDbLumravia().DejSQLInt(SqlPriznakyMailu, 0, {SQLArgId(QStringLiteral("Id"), id)});
}

// A data-box message asked for without a viewer class gets its own viewer;
// the flags go with the request to the viewer class's checks. Flags the
// request brought for its mail (those of the header read that made it)
// are not asked again.
void UrciProhlizecMailu(TKZadostOprohlizec& zadost)
{
    const TKDatObjekt* objekt = zadost.Objekt();
    // A request that already names its viewer class is left as it is, flags included, so an
    // explicit choice wins over the data-box viewer.
    if (!objekt || objekt->KodTridy() != QLatin1String("OBKOEM") || objekt->Id().isEmpty()
        || !zadost.Nazev().isEmpty())
        return;
    // The optional keeps passed flags of 0 apart from no flags at all; a mail known to have none
    // set costs no query.
    const std::optional<qint32> predane = zadost.FlagyMailu();
    const int priznaky = predane ? *predane : PriznakyMailu(objekt->Id());
    zadost.SetFlagyMailu(priznaky);
    if (priznaky & BitDatoveZpravy)
        zadost.SetNazev(QStringLiteral("TFmViewMailDatZprava"));
}

bool ShiftDrzen()
{
    // Asks for the keys held right now; keyboardModifiers() would give the state of the last event
    // received, which may be out of date by this point.
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

// The open viewer of the request's object and link, from the "Objekty" menu.
IViewObjct* OtevrenyProhlizec(const TKZadostOprohlizec& zadost)
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    const TKDatObjekt* objekt = zadost.Objekt();
    // A new object has no ID to match by, so no open viewer is offered for it.
    if (!globAkce || !objekt || objekt->Id().isEmpty())
        return nullptr;
    const QString idVazby = zadost.Vazba() ? zadost.Vazba()->Id() : QString();
    for (TTBXItemProhlizec* polozka : globAkce->PolozkyObjektu()) {
        IViewObjct* prohlizec = polozka->Viewer();
        if (!prohlizec || polozka->IdObjektu() != objekt->Id())
            continue;
        // The viewer's own link counts first; the one noted on the menu item stands in while the
        // viewer's link has no ID.
        const QString vazbaPolozky =
            !prohlizec->GetVazba()->Id().isEmpty() ? prohlizec->GetVazba()->Id() : polozka->IdVazby();
        // A request without a link takes the first viewer of the object; one with a link passes
        // over viewers opened for a different link.
        if (idVazby.isEmpty() || idVazby == vazbaPolozky)
            return prohlizec;
    }
    return nullptr;
}

// A module object asked for from a list opens its module; true when it did.
bool OtevrelModul(const TKZadostOprohlizec& zadost, TKSQLConnection& session)
{
    const TKDatObjekt* objekt = zadost.Objekt();
    if (zadost.GetRezim() != kzp_Primo || !objekt || objekt->KodTridy() != QLatin1String("OBSMMO")
        || objekt->Id().isEmpty())
        return false;
    // When OtevriModul answers false, CreateProhlizec goes on and looks for an ordinary viewer of
    // the module object.
    return OtevriModul(session.DejKodModulu(objekt->Id()), false);
}

// The viewer of the registration kept after the user closed it, for a plain
// view on its own (neither modal nor docked); null when none is kept.
TFmView* PonechanyProhlizec(const TKPopiskaProhlizece& popiska, const QString& kodRegistrace,
                            const TKZadostOprohlizec& zadost, quint8 rezim)
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce || zadost.PredatZadost() != 0 || zadost.DockHost() || (rezim != kzp_Zobrazit && rezim != kzp_Primo))
        return nullptr;
    // A kept window that is not a TFmView gives null here, and the caller then builds a new
    // viewer.
    return dynamic_cast<TFmView*>(globAkce->PonechanaOkna().Vezmi(kodRegistrace, &popiska));
}

} // namespace

bool JeDatovaZprava(TKWQuery* query, const TKDatObjekt& objekt, int druh)
{
    // Stays unset with neither a flags field nor an ID. Both kinds then answer false, so false for
    // kind 0 does not by itself mean a data-box message.
    std::optional<int> priznaky;
    // The field is read from the row the query stands on, so that row must be the object's; the ID
    // is not compared.
    if (TField* pole = query && query->Active() ? query->FindField(QStringLiteral("FLAGS_EMAIL")) : nullptr)
        priznaky = pole->AsInteger();
    else if (!objekt.Id().isEmpty())
        priznaky = PriznakyMailu(objekt.Id());
    const bool datova = priznaky && (*priznaky & BitDatoveZpravy);
    // Any druh but 1 asks for an ordinary mail. Flags 64 give true for 1 and false for 0; flags 0
    // give the reverse.
    return druh == 1 ? datova : priznaky && !datova;
}

TKPopiskaProhlizece* DejTriduProhlizece(const QString& kodTridy, QString& kodRegistrace, const QString& nazevTridy,
                                        bool povolitVolbu)
{
    TKPopiskaProhlizece* popiska = DejPopiskuProhlizece(kodTridy, nazevTridy, povolitVolbu);
    // Written on failure too, as an empty code. CreateProhlizec compares it with the wanted class
    // to learn whether the registry had to shorten the code.
    kodRegistrace = popiska ? popiska->Kod() : QString();
    return popiska;
}

IViewObjct* CreateProhlizec(QWidget* vlastnik, TKZadostOprohlizec& zadost)
{
    TDbZakl& dbZakl = TDbZakl::Current();
    TKSQLConnection& session = dbZakl.WDbLumravia();
    if (session.IsServerDown())
        return nullptr;
    TKDatObjekt* objekt = zadost.Objekt();
    // Has to precede the registry lookup, which reads the viewer name that may be set here.
    UrciProhlizecMailu(zadost);
    if (OtevrelModul(zadost, session))
        return nullptr;
    // Mode 0 counts as a plain view, but only in this local copy: the request keeps its 0.
    const quint8 rezim = zadost.GetRezim() == 0 ? quint8(kzp_Zobrazit) : zadost.GetRezim();
    if (zadost.PredatZadost() == 0 && (rezim == kzp_Zobrazit || rezim == kzp_Primo)) {
        if (IViewObjct* otevreny = OtevrenyProhlizec(zadost)) {
            // While a modal window is active the user could not reach the open viewer, so it is
            // returned only without one; otherwise the user decides about a second window.
            if (!QApplication::activeModalWidget())
                return otevreny;
            // objekt cannot be null here, since OtevrenyProhlizec finds a viewer only for a
            // request with an object.
            const int odpoved = dbZakl.DotazAnoNeStorno(
                QStringLiteral("POZOR\r\nProhlížeč již je otevřen, ale musíme otevřít další,\r\n"
                               "neboť program je v tzv. \"modálním režimu\".\r\n"
                               "Není vhodné otevírat další okna ...\r\n\r\nChcete přesto další okno otevřít ?"),
                objekt->Id(), objekt->Nazev());
            // Only the answer 6 goes on to another window; the rest open nothing.
            if (odpoved != 6)
                return nullptr;
        }
    }
    const bool volba = !(zadost.Priznak() & BezVolbyProhlizece);
    // Shift narrows a general request to the object's own class: "OBKO" asked for an object of
    // class OBKOEM becomes OBKOEM, because the latter begins with the former. It must happen
    // before kodTridy is read below.
    if (objekt && rezim == kzp_Zobrazit && volba && ShiftDrzen()
        && objekt->KodTridy().startsWith(zadost.DejKodTridy(), Qt::CaseInsensitive))
        zadost.SetKodTridy(objekt->KodTridy());
    const QString kodTridy = zadost.DejKodTridy();
    QString kodRegistrace;
    TKPopiskaProhlizece* popiska = DejTriduProhlizece(kodTridy, kodRegistrace, zadost.Nazev(), volba);
    // A registration without a window class counts as none.
    if (!popiska || !popiska->TridaOkna())
        throw ExceptLumravia(QStringLiteral("Není prohlížeč pro druh objektu ") + kodTridy, {}, kve_0, nullptr,
                             QStringLiteral("CreateProhlizec"));
    // The lookup may have settled for a shorter code: an exact request for OBKOEM that ended at
    // OBKO is refused here.
    if (zadost.PresnyProhlizec() && kodRegistrace != kodTridy)
        throw ExceptLumravia(QStringLiteral("Není prohlížeč pro druh objektu ") + kodTridy
                                 + QStringLiteral("\ra přitom je exaktně požadován právě ten"), {}, kve_0, nullptr,
                             QStringLiteral("CreateProhlizec"));
    const TWaitCursor kurzor(crSQLWait);
    const TKDatovaTrida* trida = objekt && objekt->DatovaTrida()
                                     ? objekt->DatovaTrida()
                                     : TKDatoveTridy::DejTriduPodleKodu(dbZakl.UserLumra().DatoveTridy(), kodTridy, true);
    // Relies on the order of the kzp_ constants: everything from kzp_Novy to kzp_Import is treated
    // as creating an object and needs both a class that can be created and the right to insert.
    if (rezim >= kzp_Novy && rezim <= kzp_Import) {
        if (!trida->GetCanCreate()) {
            dbZakl.ZpravaInfo(QStringLiteral("Druh \"%1\" neumožňuje vytváření objektů.\r\n"
                                             "Použijte režim, ve kterém zvolíte konkrétnější poddruh.")
                                  .arg(trida->Nazev()));
            return nullptr;
        }
        if (!trida->PravoIns()) {
            dbZakl.ZpravaInfo(QStringLiteral("Pro zakládání nového objektu tohoto druhu\r\nnemáte dostatečná práva"));
            return nullptr;
        }
    }
    const TKTridaOkna& tridaOkna = popiska->TridaOkna();
    // The window class's own check replaces that of TFmView and does not add to it. No window
    // exists yet, so a refusal leaves nothing to tidy up.
    if (tridaOkna.ZpracujZadost ? !tridaOkna.ZpracujZadost(zadost) : !TFmView::ZpracujZadost(zadost))
        return nullptr;
    // Comes after the checks above, so a kept window is subject to the same refusals as a new one.
    if (TFmView* ponechany = PonechanyProhlizec(*popiska, kodRegistrace, zadost, rezim)) {
        ponechany->PripojitZnovu(vlastnik, zadost);
        // Runs from the event loop once the caller has the pointer; Qt drops the call if the
        // viewer is destroyed before that.
        QMetaObject::invokeMethod(ponechany, &TFmView::CMViewerInit, Qt::QueuedConnection);
        return ponechany;
    }
    TKForm* okno = tridaOkna.Vytvor(vlastnik);
    auto* prohlizec = dynamic_cast<TFmView*>(okno);
    if (!prohlizec) {
        // The caller never receives this pointer, so the window has to be freed before the throw.
        delete okno;
        throw ExceptLumravia(QStringLiteral("Není prohlížeč pro druh objektu ") + kodTridy, {}, kve_0, nullptr,
                             QStringLiteral("CreateProhlizec"));
    }
    prohlizec->Loaded();
    if (zadost.DockHost()) {
        prohlizec->SetDockHost(zadost.DockHost());
        prohlizec->Zadokuj();
    }
    prohlizec->SetRegistrace(kodRegistrace, popiska);
    // The request is attached to a viewer that is already loaded, docked if asked for, and
    // registered.
    prohlizec->Pripojit(zadost);
    QMetaObject::invokeMethod(prohlizec, &TFmView::CMViewerInit, Qt::QueuedConnection);
    return prohlizec;
}

QString ZobrazProhlizecModalne(QWidget* vlastnik, TKZadostOprohlizec& zadost)
{
    IViewObjct* prohlizec = CreateProhlizec(vlastnik, zadost);
    if (!prohlizec)
        return {};
    // Turns null if the window is destroyed while it runs modally, and the cleanup below is then
    // skipped.
    const QPointer<QWidget> okno = dynamic_cast<QWidget*>(prohlizec);
    prohlizec->ShowProhlizec(true);
    if (okno) {
        okno->setParent(nullptr);
        okno->deleteLater();
    }
    // Read from the request, since the viewer is already on its way out.
    return zadost.Objekt() ? zadost.Objekt()->Id() : QString();
}

void PredejAdresataNovemuMailu(IViewObjct& prohlizec, const TAdresatZasilky& adresat)
{
    // Copied, like the addressee in the lambda below, because the call runs after this function
    // has returned. The window is the call's context, so it is dropped if the window goes first.
    const auto predej = TOknaSluzeb::Current().AdresatNovehoMailu;
    QWidget* okno = prohlizec.GetForm();
    if (!predej || !okno)
        return;
    // Queued behind the viewer's own start, which makes the new row.
    QMetaObject::invokeMethod(okno, [okno, predej, adresat] { predej(okno, adresat); }, Qt::QueuedConnection);
}
