/*
 * Turns the database server's events into refreshes of open windows and changes of the notice
 * counts, and keeps the list of recently inserted classes. A relation event is parsed into the
 * action's TKVazba, offered to the windows that implement IKSqlEventForm and then passed to the
 * PoRozeslani hook. A notice event adjusts the counts of the session's user and then runs the
 * linked clients. Event parameters are colon-separated fields read by position, counted from 1.
 */
#include "visual/actions/TKEveAkce.h"

#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QPointer>

IKSqlEventForm::~IKSqlEventForm() = default;

void RozesliSqlEvent(TSQLQuovaEvent* event)
{
    // A window may close another while it hears the event.
    QList<QPointer<QWidget>> okna;
    for (QWidget* okno : QApplication::topLevelWidgets())
        okna.prepend(okno);
    // A window deleted by an earlier handler leaves a null QPointer; the cast of null gives null
    // and the window is skipped.
    for (const QPointer<QWidget>& okno : okna)
        if (auto* posluchac = dynamic_cast<IKSqlEventForm*>(okno.data()))
            posluchac->CMSqlEvent(event);
}

// ---- Relation events ------------------------------------------------------------------

TKEveActVazba::TKEveActVazba(TComponent* owner)
    : TKSQLQuovaEventAction(owner), FVazba(std::make_unique<TKVazba>(DejKSQLConnection()))
{
}

// Defined here because the unique_ptr needs the full TKVazba type to delete it, and the header
// only declares the class.
TKEveActVazba::~TKEveActVazba() = default;

void TKEveActVazba::SetConnection(TSQLQuovaConnection* value)
{
    TKSQLQuovaEventAction::SetConnection(value);
    // Done before the null check, so a cleared connection is cleared in the relation as well; a
    // connection of another type also becomes null here.
    FVazba->SetSpojeni(dynamic_cast<TKSQLConnection*>(value));
    if (!value)
        return;
    // JmenoUdalosti is pure in this class, so SetConnection must not be called from its
    // constructor.
    Event()->SetEventName(JmenoUdalosti());
    Event()->SetParamMask(QString());
    Event()->SetParamExact(false);
    SetDispatchToDataSets(true);
}

// Field by field: a malformed text fills what it has up to the fault.
void TKEveActVazba::NactiVazbu(const QString& parametr)
{
    // Cleared first so that a text failing halfway cannot mix with the previous event:
    // "R1:3:A1:B1" fills everything, while "R1:x:A1:B1" sets the ID and throws before the sides.
    FVazba->Vymaz();
    FVazba->SetId(DejCastRetezce(parametr, u':', 1));
    bool cislo = false;
    const int typ = DejCastRetezce(parametr, u':', 2).toInt(&cislo);
    if (!cislo)
        throw std::invalid_argument("typ vazby");
    FVazba->SetIdTypu(typ);
    FVazba->SetIdA(DejCastRetezce(parametr, u':', 3));
    FVazba->SetIdB(DejCastRetezce(parametr, u':', 4));
    FVazba->SetStabilni(true);
}

bool TKEveActVazba::Execute()
{
    // The relation is filled before the windows hear the event, so they can already read it. A bad
    // type or an exception from a window ends in false, and PoRozeslani is then not reached.
    try {
        NactiVazbu(Event()->ReceivedParam());
        if (DispatchToForms())
            RozesliSqlEvent(Event());
        return PoRozeslani();
    } catch (...) {
        return false;
    }
}

bool TKEveActUpdVazba::PoRozeslani()
{
    return TKActionBus::Current().Nabidni(this, TKActionBus::rVsechnyFormulare);
}

// ---- Notice changes -------------------------------------------------------------------

namespace {

// The server leaves out the class of the notice's object, which not every
// user may know; the receiver reads it through his own rights.
QString TridaObjektuAviza(const TSQLQuovaEventAction& akce, const QString& parametr)
{
    // The event's own class wins: "U1:I:7:A9:FAK" gives FAK without a lookup, while "U1:I:7:A9:"
    // asks the session for the class of A9. Without an ID or a session the result stays empty.
    const QString trida = DejCastRetezce(parametr, u':', 5);
    const QString idObjektu = DejCastRetezce(parametr, u':', 4);
    auto* session = dynamic_cast<TKSQLConnection*>(akce.Connection());
    if (!trida.isEmpty() || idObjektu.isEmpty() || !session)
        return trida;
    return session->DejTriduObjektu(idObjektu);
}

// The counts of the user whose session heard the event: a program with
// several sessions (a test, the mail programs) must not count one user's
// notices to another.
TKDatoveTridy* DatoveTridyAkce(const TSQLQuovaEventAction& akce)
{
    // A connection without a user falls back to the application's classes.
    const auto* session = dynamic_cast<TKSQLConnection*>(akce.Connection());
    if (auto* user = session ? dynamic_cast<TKUserLumra*>(session->UserLumra()) : nullptr)
        return user->DatoveTridy();
    return DejDatoveTridy();
}

} // namespace

bool TKEveActChangeAvizo::Execute()
{
    const QString parametr = Event()->ReceivedParam();
    if (parametr.isEmpty())
        return false;
    try {
        const QString druh = DejCastRetezce(parametr, u':', 2);
        if (druh != QLatin1String("I") && druh != QLatin1String("D"))
            return false;
        const QString kodTridy = TridaObjektuAviza(*this, parametr);
        // A notice on an object the user may not read tells him nothing.
        if (kodTridy.isEmpty())
            return false;
        const auto* form = qobject_cast<const TKForm*>(QApplication::activeWindow());
        const bool zobrazuje = form && form->ZobrazujeAviza(kodTridy);
        TKDatoveTridy* tridy = DatoveTridyAkce(*this);
        if (tridy)
            tridy->ZmenPocetAviz(kodTridy, druh == QLatin1String("I") ? 0 : 1);
        // The flag ends false when the active window shows the notices, or when a deletion comes
        // with nothing new pending. Otherwise it ends true: an insertion raises it, and a deletion
        // leaves a pending one standing.
        SetNovaAviza(!(zobrazuje || (!NovaAviza() && druh == QLatin1String("D"))));
        if (!NovaAviza() && tridy)
            tridy->ResetPrav();
        // Told even when the flag has not changed, because the counts may have.
        OznamKlientum();
    } catch (...) {
    }
    return false;
}

void TKEveActChangeAvizo::PotvrdAviza()
{
    SetNovaAviza(false);
    OznamKlientum();
}

void TKEveActChangeAvizo::OznamKlientum()
{
    // A client may add or remove links while it runs: the first count keeps added links from
    // prolonging the loop, the live count keeps the index in range.
    const int pocet = ClientCount();
    for (int i = 0; i < pocet && i < ClientCount(); ++i)
        if (auto* link = dynamic_cast<TEveActLink*>(ClientLink(i)))
            link->ExecuteClientAction(this);
}

// ---- Inserted classes ---------------------------------------------

TKStringListInsAct::TKStringListInsAct() : CasZmeny(QDateTime::currentDateTime())
{
    SetDelimiter(u',');
}

void TKStringListInsAct::PosunNahoru(const QString& kodTridy)
{
    // A code already on top changes nothing, so CasZmeny stays and the menus need no rebuild. From
    // A,B,C, moving C gives C,A,B and a new D gives D,A,B,C.
    const int index = IndexOf(kodTridy);
    if (index == 0)
        return;
    // The bracket makes the deletion and the insertion one update of the list.
    BeginUpdate();
    if (index > 0)
        Delete(index);
    Insert(0, kodTridy);
    EndUpdate();
}

void TKStringListInsAct::Changed()
{
    TStringList::Changed();
    CasZmeny = QDateTime::currentDateTime();
}

TKStringListInsAct& DejVlozeneTridy()
{
    TAppContext& context = TAppContext::Current();
    if (auto* seznam = context.Find<TKStringListInsAct>())
        return *seznam;
    return context.Set(std::make_unique<TKStringListInsAct>());
}
