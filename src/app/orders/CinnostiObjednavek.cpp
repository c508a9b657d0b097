/*
 * Defines the menu activities of customer, supplier and production orders and registers them with
 * the agenda. A constructor describes the activity through Nastav, ZmenaStavuObjektu enables or
 * disables it from the state of the displayed order, and ExecuteCinnost asks the user, runs the
 * server operation and reports the result. NovaInstance makes further copies of a registered
 * activity. The work on the data itself is left to the order model; what stays here is the order
 * of questions, checks, locks and messages. Only the row confirmation returns true after its work,
 * the other activities return false in any case.
 */
#include "app/orders/CinnostiObjednavek.h"

#include "app/orders/FrmDialogObjedTermin.h"
#include "app/orders/FrmObjedZapisDavka.h"
#include "app/orders/FrmZpracOdvolavku.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "app/orders/model/KProhlizecObjednavky.h"
#include "nonvisual/queries/TKWQuerySmlouva.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include "dbkit/TSQLQuovaDataSet.h"

#include <QApplication>
#include <QScopeGuard>

namespace {

// The codes are eight characters long, and JeProTridu relies on that when it cuts a longer code to
// eight before comparing. They share the beginning "OBDMSM", under which the price-list activity
// is registered.
const QString KodZakaznik = QStringLiteral("OBDMSMBZ");
const QString KodDodavatel = QStringLiteral("OBDMSMBD");
const QString KodVyroba = QStringLiteral("OBDMSMBV");

TKSQLConnection& SessionObjednavek()
{
    return TDbZakl::Current().WDbLumravia();
}

// The state of the order when the dataset is an order's class query.
std::optional<TStavObjednavky> StavZDatasetu(TDataSet* dataSet)
{
    // A null dataset, one of another type, a closed one and an empty one all end without a state.
    // The callers treat that differently: the row confirmation is disabled, while cancellation,
    // liquidation and the batch transfer keep what the base class has set.
    auto* objednavka = dynamic_cast<TKWQuerySmlouva*>(dataSet);
    if (!objednavka || !objednavka->Active() || objednavka->IsEmpty())
        return std::nullopt;
    return CtiStavObjednavky(*objednavka);
}

// The hint starts as a copy of the caption, so an activity with a hint of its own must set it
// after this call, as the price-list one does.
void Nastav(TKActCinnost& cinnost, const QString& kodTridy, const QString& kod, const QString& caption,
            bool prava, TMenuSkupProhl menu)
{
    cinnost.SetKodTridy(kodTridy);
    cinnost.SetKodCinnosti(kod);
    cinnost.SetCaption(caption);
    cinnost.SetHint(caption);
    cinnost.SetAkceptovatPrava(prava);
    cinnost.SetMenuProCinnost(menu);
}

} // namespace

// ---- Row confirmation -----------------------------------------------------------------

TKActCinnostPotvrzeniRadku::TKActCinnostPotvrzeniRadku(TComponent* owner, const QString& kodTridy, bool sCislem,
                                                       bool vzdy)
    : TKActCinnost(owner), FSCislem(sCislem), FVzdy(vzdy)
{
    // Production orders fall into the second branch and share the activity code with supplier
    // orders; the class code tells the two apart.
    const QString kod = kodTridy == KodZakaznik ? QStringLiteral("POTVR_POLOZ_OZ") : QStringLiteral("POTVR_POLOZ_OD");
    Nastav(*this, kodTridy, kod, QStringLiteral("Označit položky jako potvrzené"), false, mpcCinnosti);
}

void TKActCinnostPotvrzeniRadku::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    // The variant that is always offered ends here with the state set by the base class, and the
    // order's rules are not asked.
    if (FVzdy)
        return;
    const std::optional<TStavObjednavky> stav = StavZDatasetu(dataSet);
    SetPovoleno(stav && PravidlaCinnosti::Potvrzeni(*stav));
}

bool TKActCinnostPotvrzeniRadku::ExecuteCinnost()
{
    // The activity needs a current object set before it is run.
    const QString id = AktObjekt()->Id();
    try {
        TKSQLConnection& session = SessionObjednavek();
        QString cislo;
        // The other party's number is read before the dialog opens, because it serves both as the
        // text offered and as the value the answer is compared with.
        if (FSCislem)
            cislo = session.DejSQLStr(DotazCislaProtistrany, QString(), {SQLArgId(QStringLiteral("IdObjed"), id)});
        TFormDialogObjedTermin dialog(QApplication::activeWindow());
        if (FSCislem)
            dialog.SetCislo(cislo);
        else
            dialog.ZakazCislo();
        if (!dialog.Execute())
            return false;
        // Stays without a value unless the user changed the number, so an untouched number is not
        // passed on as new. With "A-15" read, leaving "A-15" passes none and "A-16" passes the new
        // one; deleting the text passes an empty number, which is still a change. A number that
        // was empty and stays empty counts as unchanged, since Qt compares a null and an empty
        // string as equal.
        std::optional<QString> noveCislo;
        if (FSCislem && dialog.Cislo() != cislo)
            noveCislo = dialog.Cislo();
        ProvedVsechny(session, PrikazyPotvrzeni(id, dialog.Volby(), noveCislo));
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// The two flags say that the dialog works with the other party's number and that the state of the
// order decides whether the activity is enabled.
TKActCinnPotvrPolozOz::TKActCinnPotvrPolozOz(TComponent* owner)
    : TKActCinnostPotvrzeniRadku(owner, KodZakaznik, true, false)
{
}

// Each concrete activity creates its own type here, so the copy keeps the overridden behaviour,
// and then takes over the settings of the original. A new activity class needs the same pair of
// steps.
TKActCinnost* TKActCinnPotvrPolozOz::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnPotvrPolozOz(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

namespace ObjednavkaDodavateli {

TKActCinnPotvrPolozOd::TKActCinnPotvrPolozOd(TComponent* owner)
    : TKActCinnostPotvrzeniRadku(owner, KodDodavatel, true, false)
{
}

TKActCinnost* TKActCinnPotvrPolozOd::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnPotvrPolozOd(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

} // namespace ObjednavkaDodavateli

namespace ObjednavkaVyroby {

// The flags are the reverse of the other two variants: the number is disabled in the dialog and
// the state of the order is not consulted. The class has the same name as the supplier one, so the
// namespace has to be written wherever both are in reach.
TKActCinnPotvrPolozOd::TKActCinnPotvrPolozOd(TComponent* owner)
    : TKActCinnostPotvrzeniRadku(owner, KodVyroba, false, true)
{
}

TKActCinnost* TKActCinnPotvrPolozOd::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnPotvrPolozOd(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

} // namespace ObjednavkaVyroby

// ---- Price-list prices ----------------------------------------------------------------

TKActCinnostResCenyCenikObj::TKActCinnostResCenyCenikObj(TComponent* owner) : TKActCinnost(owner)
{
    // Registered under the common beginning of the order classes; JeProTridu then narrows it to
    // customer and supplier orders.
    Nastav(*this, QStringLiteral("OBDMSM"), QStringLiteral("RESET_CEN_CEN_OBJ"),
           QStringLiteral("Nastavit ceník.ceny u položek objednávky"), false, mpcCinnosti);
    SetHint(CenikoveCeny::PevnaNapoveda);
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostResCenyCenikObj::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostResCenyCenikObj(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostResCenyCenikObj::JeProTridu(const QString& kodTridy, bool) const
{
    // A code longer than eight characters is judged by its beginning: "OBDMSMBZ01" passes as a
    // customer order, while "OBDMSMBV" is refused.
    const QString kod = kodTridy.left(8);
    return kod == KodZakaznik || kod == KodDodavatel;
}

void TKActCinnostResCenyCenikObj::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    const TKDatObjekt* akt = AktObjekt();
    // The hint names the order only when its object is loaded and its class is known, otherwise
    // the caption has to do. The object is taken from the base class after the call above, not
    // from the parameter.
    if (!akt || !akt->Nacten() || !akt->DatovaTrida()) {
        SetHint(Caption());
        return;
    }
    // Both values go into one call of arg, which replaces them in a single pass, so a "%1" or "%2"
    // inside the name of an order stays as it is.
    SetHint(QStringLiteral("Nastavení ceníkových cen v %1 \"%2\" - pro \"rozpracované\" řádky")
                .arg(akt->DatovaTrida()->DejNazevVPadu(2).toLower(), akt->Nazev()));
}

void TKActCinnostResCenyCenikObj::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    bool povoleno = false;
    // This activity asks the server about the order instead of reading the dataset, which means a
    // query at each change of state. Without an ID there is no query, and a failed one is reported
    // and leaves the activity disabled.
    if (!id.isEmpty()) {
        try {
            povoleno = CenikoveCeny::Povoleno(SessionObjednavek(), id);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
        }
    }
    SetPovoleno(povoleno);
}

bool TKActCinnostResCenyCenikObj::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    const QString nazev = AktObjekt()->Nazev();
    // Declared outside the try block so that the error report can name the coefficient the user
    // had entered by the time of the failure.
    QString koeficient = CenikoveCeny::VychoziKoeficient;
    try {
        TKSQLConnection& session = SessionObjednavek();
        // A binding order is turned away before the user is asked for anything. The input then
        // edits the default coefficient in place, and its text is tested before it appears in the
        // question, so nothing is written until the last answer.
        if (CenikoveCeny::JeZavazna(session, id)) {
            zakl.ZpravaVarovani(CenikoveCeny::Zavazna, id, nazev);
            return false;
        }
        if (!TAppContext::Current().UserInteraction().InputQuery(Caption(), QStringLiteral("Koeficient"), koeficient))
            return false;
        if (!CenikoveCeny::JeKoeficient(koeficient)) {
            zakl.ZpravaVarovani(CenikoveCeny::NeniCislo(koeficient), id, nazev);
            return false;
        }
        if (zakl.DotazAnoNe(CenikoveCeny::Dotaz(koeficient), id, nazev) != 6)
            return false;
        // This is the function of the CenikoveCeny namespace that changes the prices, not the
        // helper of the same name above. Its result becomes part of the message.
        const QString vysledek = CenikoveCeny::Nastav(session, id, koeficient);
        zakl.ZpravaInfo(CenikoveCeny::Info(vysledek), id, nazev);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), CenikoveCeny::KontextChyby(koeficient));
    }
    return false;
}

// ---- Cancellation ---------------------------------------------------------------------

TKActCinnostStornoObj::TKActCinnostStornoObj(TComponent* owner, TDruhObjednavky druh) : TKActCinnost(owner), FDruh(druh)
{
}

void TKActCinnostStornoObj::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    // The result of the base class is overridden only when the dataset really holds an order, so a
    // change reported with another dataset does not disable the cancellation.
    if (const std::optional<TStavObjednavky> stav = StavZDatasetu(dataSet))
        SetPovoleno(PravidlaCinnosti::Storno(*stav));
}

bool TKActCinnostStornoObj::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    const QString nazev = AktObjekt()->Nazev();
    // Read from the server at the moment of running, as the displayed row may be older. The same
    // value chooses both the question and the statement, so the user confirms the operation that
    // is then carried out. Errors are not caught here and pass to the caller.
    const bool stornovana = JeStornovana(SessionObjednavek(), id);
    if (zakl.DotazAnoNe(DotazStorna(FDruh, stornovana), id, nazev) != 6)
        return false;
    const TKDotaz prikaz = PrikazStorna(id, stornovana);
    SessionObjednavek().ProvedSQL(prikaz.Sql, prikaz.Args);
    zakl.ZpravaInfo(InfoProvedeno, id, nazev);
    return false;
}

// The kind handed to the base class selects the wording of the question; checks and execution are
// common to the three kinds of order.
TKActCinnostStornoObjZak::TKActCinnostStornoObjZak(TComponent* owner)
    : TKActCinnostStornoObj(owner, TDruhObjednavky::Zakaznik)
{
    Nastav(*this, KodZakaznik, QStringLiteral("STORNO_OBDMSMBZ"), QStringLiteral("Storno objednávky (nabídky)"), true,
           mpcCinnosti);
}

TKActCinnost* TKActCinnostStornoObjZak::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostStornoObjZak(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

TKActCinnostStornoObjDod::TKActCinnostStornoObjDod(TComponent* owner)
    : TKActCinnostStornoObj(owner, TDruhObjednavky::Dodavatel)
{
    Nastav(*this, KodDodavatel, QStringLiteral("STORNO_OBDMSMBD"), QStringLiteral("Storno objednávky (poptávky)"), true,
           mpcCinnosti);
}

TKActCinnost* TKActCinnostStornoObjDod::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostStornoObjDod(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

TKActCinnostStornoObjVyr::TKActCinnostStornoObjVyr(TComponent* owner)
    : TKActCinnostStornoObj(owner, TDruhObjednavky::Vyroba)
{
    Nastav(*this, KodVyroba, QStringLiteral("STORNO_OBDMSMBV"), QStringLiteral("Storno objednávky"), true, mpcCinnosti);
}

TKActCinnost* TKActCinnostStornoObjVyr::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostStornoObjVyr(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// ---- Liquidation of open rows ---------------------------------------------------------

TKActCinnostLikvPolozObjZak::TKActCinnostLikvPolozObjZak(TComponent* owner) : TKActCinnost(owner)
{
    Nastav(*this, KodZakaznik, QStringLiteral("LIKV_NEVYP_POL_SMLBZ"), QStringLiteral("Likvidace nevypořádaných položek"),
           true, mpcCinnosti);
}

TKActCinnost* TKActCinnostLikvPolozObjZak::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostLikvPolozObjZak(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostLikvPolozObjZak::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    // As with the cancellation, a dataset without an order leaves the decision of the base class
    // in force.
    if (const std::optional<TStavObjednavky> stav = StavZDatasetu(dataSet))
        SetPovoleno(PravidlaCinnosti::Likvidace(*stav));
}

bool TKActCinnostLikvPolozObjZak::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    const QString nazev = AktObjekt()->Nazev();
    if (zakl.DotazAnoNe(DotazLikvidace, id, nazev) != 6)
        return false;
    // Read from the inside out: the rows are liquidated first, the result is turned into text and
    // only then shown. Any answer other than 6 above has already ended the method without a
    // change.
    zakl.ZpravaInfo(TextLikvidace(LikvidujNevykryte(SessionObjednavek(), id)), id, nazev);
    return false;
}

// ---- Rows of a customer order into a production order ----------------------------------

namespace {

// The order of the class the user chooses, narrowed by the filter.
bool VyberObjednavku(const QString& kodTridy, const QString& vyraz, const QString& popis, const QString& titulek,
                     TKDatObjekt& objekt)
{
    // The filter is a local object passed by its address, so it has to last until the selection
    // returns. The chosen order comes back through the reference and may be used only after true.
    TKFilter filtr;
    filtr.SetVyraz(vyraz);
    filtr.SetPopis(popis);
    return TGlobAkce::Current().VyberObjekt(kodTridy, QApplication::activeWindow(), objekt, titulek, 0, &filtr);
}

} // namespace

TKActCinnExportToObjVyrob::TKActCinnExportToObjVyrob(TComponent* owner) : TKActCinnost(owner)
{
    Nastav(*this, KodZakaznik, QStringLiteral("EXP_TO_OBJVYR"), QStringLiteral("Export položek do Objednávky výroby"),
           false, mpcCinnosti);
}

TKActCinnost* TKActCinnExportToObjVyrob::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnExportToObjVyrob(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnExportToObjVyrob::ExecuteCinnost()
{
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Volba postupu"));
    volba.SetRadioGroupTitle(QStringLiteral("Další činnost"));
    volba.SetItems(VyrobaZObjednavky::VolbyExportu);
    // The new order is preselected. Besides "E" for an existing order and "N" for a new one, no
    // other choice has an effect.
    volba.SetSelectedItem(QStringLiteral("N"));
    if (!volba.Execute())
        return false;
    TGlobAkce& akce = TGlobAkce::Current();
    if (volba.SelectedItem() == QLatin1String("E")) {
        TKDatObjekt vyroba;
        if (!VyberObjednavku(KodVyroba, VyrobaZObjednavky::FiltrRozpracovanych,
                             QStringLiteral("Pouze rozpracované objednávky"), QStringLiteral("Objednávka výroby"), vyroba))
            return false;
        // The customer order is the source and comes first, the production order is the target;
        // the import below keeps the same order of arguments. The rows are filled in before the
        // browser opens, so that it already finds them.
        VyrobaZObjednavky::Napln(SessionObjednavek(), AktObjekt()->Id(), vyroba.Id());
        akce.OtevriProhlizecId(vyroba.Id(), QApplication::activeWindow(), false);
    } else if (volba.SelectedItem() == QLatin1String("N")) {
        // This branch does not fill any rows itself. It opens the browser on an object that has
        // only its class and gives it the customer order as the master object. The request holds
        // pointers to both, so the local object must live until OtevriProhlizec returns.
        TKDatObjekt nova;
        nova.SetKodTridy(KodVyroba);
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&nova);
        zadost.SetMasterObjekt(AktObjekt());
        zadost.SetRezim(4);
        akce.OtevriProhlizec(zadost, QApplication::activeWindow());
    }
    return false;
}

TKActCinnImportFromObjZakaz::TKActCinnImportFromObjZakaz(TComponent* owner) : TKActCinnost(owner)
{
    Nastav(*this, KodVyroba, QStringLiteral("IMP_FROM_OBJZAK"), QStringLiteral("Import položek z Objednávky od zákazníka"),
           false, mpcCinnosti);
}

TKActCinnost* TKActCinnImportFromObjZakaz::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnImportFromObjZakaz(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnImportFromObjZakaz::ExecuteCinnost()
{
    TKDatObjekt zakaznik;
    if (!VyberObjednavku(KodZakaznik, VyrobaZObjednavky::FiltrZavaznych, QStringLiteral("Pouze závazné objednávky"),
                         QStringLiteral("Objednávka od zákazníka"), zakaznik))
        return false;
    // Here the current object is the target: the user picks the customer order and its rows go
    // into the open production order. Cancelling the selection leaves the order untouched.
    VyrobaZObjednavky::Napln(SessionObjednavek(), zakaznik.Id(), AktObjekt()->Id());
    return false;
}

// ---- Consumption of a production order --------------------------------------------------

TKActCinnDelejDokovSpotrebu::TKActCinnDelejDokovSpotrebu(TComponent* owner) : TKActCinnost(owner)
{
    Nastav(*this, KodVyroba, QStringLiteral("DELEJ_SPOTREBU"),
           QStringLiteral("Generovat položky pro výr.spotř., polotovary, ..."), false, mpcCinnosti);
}

TKActCinnost* TKActCinnDelejDokovSpotrebu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnDelejDokovSpotrebu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnDelejDokovSpotrebu::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    const QString nazev = AktObjekt()->Nazev();
    if (zakl.DotazAnoNe(DotazSpotreby, id, nazev) != 6)
        return false;
    // The generating runs while the message is being put together, so the text describes a
    // finished operation.
    zakl.ZpravaInfo(TextSpotreby(GenerujSpotrebu(SessionObjednavek(), id)), id, nazev);
    return false;
}

// ---- Call-offs and the batch transfer --------------------------------------------------

TKActCinnostZpracOdvolavku::TKActCinnostZpracOdvolavku(TComponent* owner) : TKActCinnost(owner)
{
    Nastav(*this, KodZakaznik, QStringLiteral("ZPRAC_ODVOLAVKU"), QStringLiteral("Zpracování odvolávky"), false,
           mpcCinnosti);
}

TKActCinnost* TKActCinnostZpracOdvolavku::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostZpracOdvolavku(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostZpracOdvolavku::ExecuteCinnost()
{
    TFormZpracOdvolavku dialog(QApplication::activeWindow());
    // The order has to be handed over before the dialog is run, because the call below returns
    // only when the user has finished.
    dialog.NastavObjednavku(AktObjekt());
    TKModalRunner::Current().Spust(dialog);
    return false;
}

// One class serves several menu items: the class code, texts, rights and direction come from the
// registration. Unlike the other activities here it is placed in the object menu.
TKActCinnostZapisDavkyObj::TKActCinnostZapisDavkyObj(TComponent* owner, const QString& kodTridy, const QString& kod,
                                                     const QString& caption, QChar smer, bool prava)
    : TKActCinnost(owner), FSmer(smer)
{
    Nastav(*this, kodTridy, kod, caption, prava, mpcObjekt);
}

TKActCinnost* TKActCinnostZapisDavkyObj::NovaInstance(TComponent* owner) const
{
    // The constructor gets the values of this instance, including the direction, which this class
    // adds itself; the form later opens with the same direction as from the original.
    auto* kopie = new TKActCinnostZapisDavkyObj(owner, KodTridy(), KodCinnosti(), Caption(), FSmer, AkceptovatPrava());
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnostZapisDavkyObj::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    // Kept for ExecuteCinnost, which locks the current record of this dataset. A dataset of
    // another type leaves null here, and the form then opens without a lock.
    FDataSet = dynamic_cast<TSQLQuovaDataSet*>(dataSet);
    // The rule follows the class: customer orders are judged by the dispatch rule, production
    // orders by the accepted flag alone and the remaining supplier orders by the confirmation
    // rule.
    if (const std::optional<TStavObjednavky> stav = StavZDatasetu(dataSet))
        SetPovoleno(KodTridy() == KodZakaznik ? PravidlaCinnosti::Expedice(*stav)
                                              : (KodTridy() == KodVyroba ? stav->Prijata
                                                                         : PravidlaCinnosti::Potvrzeni(*stav)));
}

bool TKActCinnostZapisDavkyObj::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt* objednavka = AktObjekt();
    if (!objednavka || objednavka->Id().isEmpty())
        return false;
    // Acceptance is verified on the server once more, since the menu was enabled from the
    // displayed data. It comes before the lock, so a refusal has nothing to release.
    if (!JePrijata(SessionObjednavek(), objednavka->Id())) {
        zakl.ZpravaVarovani(QStringLiteral("Objednávka ještě nebyla přijata, nelze expedovat."), objednavka->Id(),
                            objednavka->Nazev());
        return false;
    }
    // The lock window has told why a lock was refused.
    TSQLQuovaDataSet* zamykany = FDataSet && FDataSet->Active() && !FDataSet->IsEmpty() ? FDataSet.data() : nullptr;
    if (zamykany && !zamykany->LockCurrentRecord(0))
        return false;
    // Created only after the lock was obtained, so a refused lock is not released. It takes effect
    // on every way out, including an exception, and because the form is declared later, the form
    // is destroyed first and the record unlocked after it.
    const auto odemkni = qScopeGuard([zamykany] {
        if (zamykany)
            zamykany->UnlockCurrentRecord();
    });
    TFormObjedZapisDavka formular(QApplication::activeWindow());
    formular.Loaded();
    formular.SetSmer(FSmer);
    formular.NastavZdroj(objednavka);
    TKModalRunner::Current().Spust(formular);
    return false;
}

void NabidniCenikoveCeny(const QString& idDokladu, int pocetRadku)
{
    // A document without an ID or without rows has no prices to rewrite, so the user is not asked
    // at all.
    if (idDokladu.isEmpty() || pocetRadku == 0)
        return;
    const auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    // When the global information is not of the expected type, "V" is used as the setting, the
    // mode in which the user decides.
    const QChar rezim = RezimPrepisuCen(glob ? QString(glob->ResetCenNovyDokl) : QStringLiteral("V"));
    TDbZakl& db = TDbZakl::Current();
    // "N" ends at once without a question, "V" asks and goes on only after a yes, and another mode
    // rewrites the prices directly. The order of the conditions ensures that the question appears
    // in mode "V" only.
    if (rezim == QLatin1Char('N') ||
        (rezim == QLatin1Char('V') &&
         db.DotazAnoNe(QStringLiteral("Doklad má nějaké řádky - měl by se provést přepis cen podle ceníku.\r\n"
                                      "Má se přepis opravdu provést ?"),
                       idDokladu) != mrYes))
        return;
    try {
        const QString vysledek = CenikoveCeny::Nastav(SessionObjednavek(), idDokladu, CenikoveCeny::VychoziKoeficient);
        db.ZpravaInfo(QStringLiteral("Byl proveden přepis cen v dokladu \r\n\r\n") + vysledek, idDokladu);
    } catch (std::exception& e) {
        // There is no activity object to report the error for, hence the null. The error ends
        // here, so the caller goes on with the document even when the prices could not be
        // rewritten.
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExecuteCinnost"),
                       QStringLiteral("Spouštění SQL Proc Nastav_Cenik_Ceny_Dokla"));
    }
}

// Hands one instance of each activity to the agenda, created without an owner. The batch transfer
// is registered four times: dispatch for customer orders, receipt for supplier orders, and receipt
// and issue for production orders, each with its own code. The production ones do not take rights
// into account, the other two do. An activity that is not listed here is not offered by this
// registration.
void RegistrujCinnostiObjednavek()
{
    RegistrujCinnostAgendy(new TKActCinnPotvrPolozOz());
    RegistrujCinnostAgendy(new TKActCinnostResCenyCenikObj());
    RegistrujCinnostAgendy(new TKActCinnostStornoObjZak());
    RegistrujCinnostAgendy(new TKActCinnostLikvPolozObjZak());
    RegistrujCinnostAgendy(new TKActCinnExportToObjVyrob());
    RegistrujCinnostAgendy(new TKActCinnostZapisDavkyObj(nullptr, KodZakaznik, QStringLiteral("ZPRACOVANI_EXPEDICE"),
                                                         QStringLiteral("Zpracování expedice"), u'V', true));
    RegistrujCinnostAgendy(new TKActCinnostZpracOdvolavku());
    RegistrujCinnostAgendy(new ObjednavkaDodavateli::TKActCinnPotvrPolozOd());
    RegistrujCinnostAgendy(new TKActCinnostZapisDavkyObj(nullptr, KodDodavatel, QStringLiteral("ZPRACOVANI_PRIJMU"),
                                                         QStringLiteral("Zpracování příjmu"), u'P', true));
    RegistrujCinnostAgendy(new TKActCinnostStornoObjDod());
    RegistrujCinnostAgendy(new ObjednavkaVyroby::TKActCinnPotvrPolozOd());
    RegistrujCinnostAgendy(new TKActCinnDelejDokovSpotrebu());
    RegistrujCinnostAgendy(new TKActCinnImportFromObjZakaz());
    RegistrujCinnostAgendy(new TKActCinnostStornoObjVyr());
    RegistrujCinnostAgendy(new TKActCinnostZapisDavkyObj(nullptr, KodVyroba, QStringLiteral("ZAPIS_DAV_PRIJEM"),
                                                         QStringLiteral("Zpracování příjmu"), u'P', false));
    RegistrujCinnostAgendy(new TKActCinnostZapisDavkyObj(nullptr, KodVyroba, QStringLiteral("ZAPIS_DAV_VYDEJ"),
                                                         QStringLiteral("Zpracování výdeje"), u'V', false));
}
