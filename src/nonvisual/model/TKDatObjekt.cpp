/*
 * Turns an object ID or a typed name into a loaded object header, and answers questions about that
 * object from the server and from the class it is bound to. A typed text goes through the special
 * key lookups and then the list search; a found ID ends in StabilizujHlavicku, which reads the
 * header, binds the class and sets the loaded state. The access, document and date queries then
 * work from the ID and class code held by the object. Mail flags, opening answers, display flags
 * and action captions are kept in the object and have to be dropped when it starts to show
 * something else. Changes between loaded and unloaded are announced through OnChange.
 */
#include "nonvisual/model/TKDatObjekt.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/AppContext.h"
#include "platform/data/TParams.h"

#include <functional>

IKHledaniObjektu::~IKHledaniObjektu() = default;

namespace {

// The root code. As a prefix it is related to each class code of the lookup table, and in
// HledejVSeznamu it also decides whether the first condition is joined by "where" or "and".
const QString TridaVse = QStringLiteral("OB");

// A usable session: one that is there and has not lost its server.
TKSQLConnection* ZiveSpojeni()
{
    // Null stands for both "no session" and "server lost", so callers need one test and return
    // their empty answer without a query.
    TKSQLConnection* s = DejKSQLConnection();
    return s && !s->IsServerDown() ? s : nullptr;
}

// The ID is bound under the name IdObjct, so a statement run with these arguments has to spell its
// variable :<IdObjct.
TKSQLArgs ArgId(const QString& id)
{
    return {SQLArgId(QStringLiteral("IdObjct"), id)};
}

// One class code refines the other.
bool Pribuzne(const QString& a, const QString& b)
{
    // Works in both directions: "OB" and "OBSUOR" are related, "OBSUOS" and "OBSU" too, but
    // "OBSUOS" and "OBSUOR" are not. An empty code is related to everything.
    return a.startsWith(b) || b.startsWith(a);
}

QString Uvozovky(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The number mask's separators: the global mask without its %K, %R, %C.
QString OddelovaceCisla()
{
    // The result is used as a set of characters, not as one string, so the fallback "--" simply
    // means the hyphen.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob ? glob->DejOddelovaceCisla(QString()) : QStringLiteral("--");
}

bool ObsahujeNektery(const QString& text, const QString& znaky)
{
    for (const QChar c : znaky)
        if (text.contains(c))
            return true;
    return false;
}

// The count of rows of a statement; failures carry the statement.
int PocetRadku(TKSQLConnection* s, const QString& prikaz, const TKSQLArgs& args)
{
    // The statement is wrapped as a subquery, so it must be a complete SELECT without its own
    // "into". The bare rethrow keeps the original exception type for the callers' handlers.
    try {
        return s->DejSQLInt(QStringLiteral("SELECT Count(*) into :RESULT from (") + prikaz + QLatin1Char(')'), 0, args);
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("StabilizujPodleNazvu"),
                     QStringLiteral("Nepodařilo se zjistit počet záznamů pro dotaz\r") + prikaz);
        throw;
    }
}

QString IdJedinehoRadku(TKSQLConnection* s, const QString& prikaz, const TKSQLArgs& args)
{
    try {
        // The statement stands here as a scalar value, so it must give one column and at most one
        // row; JedinyNalez counts the rows first for that reason. A result of 0 means no object
        // and becomes an empty ID.
        const qint64 id = s->DejSQLInt64(QStringLiteral("SET :RESULT=(") + prikaz + QLatin1Char(')'), 0, args);
        return id ? QString::number(id) : QString();
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("ZjistiIdObjct"), QStringLiteral("Nepodařilo se zjistit ID pro dotaz\r") + prikaz);
        throw;
    }
}

// The ID when the statement gives exactly one row; the count otherwise.
QString JedinyNalez(TKSQLConnection* s, const QString& prikaz, const TKSQLArgs& args, int& pocet)
{
    // The count goes back through pocet even when no ID is returned, which lets the caller tell
    // "nothing found" (0) from "several found" (2 or more).
    pocet = PocetRadku(s, prikaz, args);
    return pocet == 1 ? IdJedinehoRadku(s, prikaz, args) : QString();
}

// A lookup of typed text by one kind of key: the class it belongs to, when
// it applies to the text, and the search.
struct TSpecialniHledani {
    const char* Trida;
    std::function<bool(const QString& text)> Plati;
    std::function<QString(TKSQLConnection* s, const QString& text)> Hledej;
};

bool Vzdy(const QString&)
{
    return true;
}

// "*" (several matches) counts as none.
QString JenJediny(const QString& id)
{
    return id == QLatin1String("*") ? QString() : id;
}

// The lookups are tried in this order and the first one that gives an ID ends the search, so
// moving a row changes which object wins when a text fits several keys. The conditions spare the
// server pointless queries: a text without "/" is not tried as a bank account, one without "@" not
// as a mail address.
const std::vector<TSpecialniHledani>& SpecialniHledani()
{
    static const std::vector<TSpecialniHledani> hledani{
        {"OBSUOR", Vzdy, [](TKSQLConnection* s, const QString& t) { return s->DejIdObjPodleICO(t.trimmed()); }},
        {"OBSUOR", Vzdy, [](TKSQLConnection* s, const QString& t) { return s->DejIdSubjPodleVarS(t.trimmed()); }},
        {"OBSUOR", [](const QString& t) { return t.contains(QLatin1Char('/')); },
         [](TKSQLConnection* s, const QString& t) {
             QString ucet = t;
             QString kodBanky;
             return s->DejIdSubjPodleBanUc(ucet, kodBanky);
         }},
        {"OBSU", [](const QString& t) { return t.contains(QLatin1Char('@')); },
         [](TKSQLConnection* s, const QString& t) { return s->DejIdSubjPodleMailu(t.trimmed()); }},
        {"OBSUOS", Vzdy, [](TKSQLConnection* s, const QString& t) { return s->DejIdObjPodleRC(t.trimmed()); }},
        {"OBPR", Vzdy,
         [](TKSQLConnection* s, const QString& t) { return JenJediny(s->DejIdPredmPodleSerNo(t.trimmed())); }},
        {"OBPD", Vzdy, [](TKSQLConnection* s, const QString& t) { return s->DejIdObjPodleKodPrd(t.trimmed(), true); }},
        {"OBDO", Vzdy,
         [](TKSQLConnection* s, const QString& t) {
             return JenJediny(s->DejIdDoklaPodleVarS(t.trimmed(), TridaVse));
         }},
    };
    return hledani;
}

} // namespace

TKDatObjekt::TKDatObjekt()
{
    // During construction this call runs this class's own Clear, even for a derived object, so a
    // derived class has to initialise its own fields itself.
    Clear();
}

TKDatObjekt::~TKDatObjekt() = default;

std::unique_ptr<TKBaseDatObjekt> TKDatObjekt::NovyTeheTridy() const
{
    return std::make_unique<TKDatObjekt>();
}

QString TKDatObjekt::ClassName() const
{
    return QStringLiteral("TKDatObjekt");
}

// Keeps the class code and the bound class in step. An empty code unbinds the class; a code that
// is already bound costs no lookup; with FNavazovatTridu off the code changes and the bound class
// stays, which AssignTo relies on.
void TKDatObjekt::SetKodTridy(const QString& kodTridy)
{
    TKBaseDatObjekt::SetKodTridy(kodTridy);
    if (kodTridy.isEmpty()) {
        OdvazTridu();
        return;
    }
    if (!FNavazovatTridu || (FDatovaTrida && FDatovaTrida->KodTridy() == kodTridy))
        return;
    try {
        NavazTridu(kodTridy);
    } catch (ExceptLumravia&) {
        // The base setter is called on purpose: the object becomes unloaded without an OnChange
        // while the exception is on its way out.
        TKBaseDatObjekt::SetNacten(false);
        throw;
    }
}

void TKDatObjekt::NavazTridu(const QString& kodTridy)
{
    // The old class is let go before the lookup that may throw, so a failed lookup does not leave
    // the object bound to the class of its previous code.
    OdvazTridu();
    try {
        FDatovaTrida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kodTridy, true);
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, nullptr, QStringLiteral("SetKodTridy"), QString());
        throw;
    }
}

void TKDatObjekt::SetNacten(bool nacten)
{
    // The old state has to be read before the base setter overwrites it. Code here that wants to
    // decide itself when to notify calls TKBaseDatObjekt::SetNacten instead.
    const bool zmena = Nacten() != nacten;
    TKBaseDatObjekt::SetNacten(nacten);
    if (zmena)
        DoChange();
}

bool TKDatObjekt::JeUlozeny() const
{
    return !GetId().isEmpty();
}

// Without an ID the answer is no; without a session or its global info it is yes. With
// PravaNaostro on, the server evaluates the privilege expression for this row; otherwise the
// session's rights check decides, with access kind 0.
bool TKDatObjekt::LzeMenit() const
{
    if (GetId().isEmpty())
        return false;
    TKSQLConnection* s = DejKSQLConnection();
    auto* glob = s ? dynamic_cast<TKGlobInfo*>(s->GlobInfo()) : nullptr;
    if (!glob)
        return true;
    if (glob->PravaNaostro)
        return s->DejSQLBool(QStringLiteral("SET :Result = ") + SqlLzeMenit(), false, ArgId(GetId()));
    return MaPravo(0);
}

// Tells whether LzeMenit would be answered by a statement on this very session. In that case the
// question can travel inside another statement, which is how NactiHlavicku decides to ask the
// opening's questions along with the header.
bool TKDatObjekt::LzeMenitDotazem(const TKSQLConnection* session) const
{
    TKSQLConnection* s = DejKSQLConnection();
    auto* glob = s ? dynamic_cast<TKGlobInfo*>(s->GlobInfo()) : nullptr;
    return !GetId().isEmpty() && s == session && glob && glob->PravaNaostro;
}

// The parameter is the name of the host variable, not an ID: "IdObjct" gives "ID_OBJCT = :<IdObjct
// )". Whoever embeds the expression has to bind a variable of that name.
QString TKDatObjekt::SqlLzeMenit(const QString& promenna)
{
    return QStringLiteral("(SELECT Has_update_privil(RF_ACCESSIBLE_OBJCT,2) from TOBJCT where ID_OBJCT = :<%1 )")
        .arg(promenna);
}

// 3 means that another user owns the object, 2 that the current user owns it but it has rights
// rows of its own or an owning group, 1 that it is the current user's alone. The answer rests on
// the owner fields and FSdileny as last read by CtiHlavicku or copied by AssignTo.
quint8 TKDatObjekt::DejVztahVlastnictvi() const
{
    if (IdOwnUsr() != TKBaseUser::DejIdUzivatele(DejUzivatele()))
        return 3;
    return FSdileny || !IdOwnGrp().isEmpty() ? 2 : 1;
}

// The loaded state is remembered first and OnChange comes last, so a listener sees the object
// already emptied. An object that was not loaded is cleared silently; StabilizujHlavicku depends
// on that. FFilter is not among the fields reset here.
void TKDatObjekt::Clear()
{
    const bool bylStabilni = Nacten();
    TKBaseDatObjekt::Clear();
    OdvazTridu();
    FNavazovatTridu = true;
    FSdileny = false;
    FPriznakyMailu.reset();
    FOdpovediOtevreni.reset();
    FInfoProdej = FInfoNakup = FInfoEkonom = FInfoZisky = FInfoNacteno = false;
    ZrusPopisky();
    if (bylStabilni)
        DoChange();
}

// The filter is copied, so the caller keeps its own; null empties the held one. HledejVSeznamu
// adds its expression to each search.
void TKDatObjekt::SetFilter(const TKFilter* filter)
{
    if (filter)
        FFilter.Assign(filter);
    else
        FFilter.Vymaz(false);
}

quint8 TKDatObjekt::DejDruhDatVzniku() const
{
    return FDatovaTrida && FDatovaTrida->GetNutneDatVznik() ? 1 : 0;
}

void TKDatObjekt::DoChange()
{
    if (OnChange)
        OnChange(this);
}

// A hook for derived classes, run at the end of a successful header read. The header fields are
// filled by then, but Nacten() is still false and FDatovaTrida may not yet match the new class
// code.
void TKDatObjekt::FinishStabil()
{
}

void TKDatObjekt::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKDatObjekt*>(dest);
    if (!cil) {
        TKBaseDatObjekt::AssignTo(dest);
        return;
    }
    // Binding is switched off while the base copies its fields, so that a change of the class code
    // on the way does not look the class up again. The class pointer is then taken over directly,
    // and both objects point at the same class. The source's own setting is restored last.
    cil->FNavazovatTridu = false;
    TKBaseDatObjekt::AssignTo(dest);
    cil->FDatovaTrida = FDatovaTrida;
    cil->FNavazovatTridu = FNavazovatTridu;
    // The target now shows another object: its texts and flags of the old
    // one would be wrong.
    cil->FSdileny = FSdileny;
    cil->FOdpovediOtevreni.reset();
    cil->ZrusPopisky();
    // The display flags themselves are not copied; the next getter loads them again for the new
    // object.
    cil->FInfoNacteno = false;
}

bool TKDatObjekt::Stabilizuj(const QString& id, const QString& kodTridy, bool hlasit)
{
    return StabilizujHlavicku(id, kodTridy, hlasit, false);
}

// The quiet form for opening a viewer: the class comes from the server and a failed read shows no
// message. The opening's answers are an extra that may stay empty even when this returns true.
bool TKDatObjekt::StabilizujKOtevreni(const QString& id)
{
    return StabilizujHlavicku(id, QString(), false, true);
}

// Loads the header for the given ID, or for the ID already held when the parameter is empty. True
// also comes back when there was nothing to do or no usable session, in which case the object is
// left as it was; Nacten() tells whether a header is really there.
bool TKDatObjekt::StabilizujHlavicku(const QString& id, const QString& kodTridy, bool hlasit, bool sOtazkamiOtevreni)
{
    const bool bylStabilni = Nacten();
    if ((bylStabilni && id.isEmpty()) || !ZiveSpojeni())
        return true;
    // This must come before Clear below: Clear notifies when it finds the object loaded, and
    // listeners would then see a half-made change. With the state already off, the notification
    // waits until the outcome is known.
    TKBaseDatObjekt::SetNacten(false);
    FInfoNacteno = false;
    FPriznakyMailu.reset();
    FOdpovediOtevreni.reset();
    ZrusPopisky();
    if (!id.isEmpty()) {
        Clear();
        SetId(id);
        SetId2(QString());
    }
    // Set through the base, without binding: the header read may still replace this code, and the
    // class is bound once at the end.
    if (!kodTridy.isEmpty())
        TKBaseDatObjekt::SetKodTridy(kodTridy);
    const QString idObjektu = GetId();
    if (idObjektu.isEmpty())
        return false;
    // With both class code and name already filled in, the server is not asked and the object is
    // declared loaded with the values it has.
    if ((KodTridy().isEmpty() || Nazev().isEmpty())
        && !NactiHlavicku(idObjektu, hlasit, bylStabilni, sOtazkamiOtevreni))
        return false;
    // Binding follows the header read because the code from the server counts. When it throws, the
    // object stays unloaded, as the loaded state is set after it.
    if (!FDatovaTrida || FDatovaTrida->KodTridy() != KodTridy())
        NavazTridu(KodTridy());
    TKBaseDatObjekt::SetNacten(true);
    // Announces the step from unloaded to loaded. An object that was loaded on entry gets no
    // OnChange here.
    if (!bylStabilni)
        DoChange();
    return true;
}

bool TKDatObjekt::NactiHlavicku(const QString& id, bool hlasit, bool bylStabilni, bool sOtazkamiOtevreni)
{
    TKSQLConnection* s = DejKSQLConnection();
    // An ID that is no number names no row. A header read whose opening's
    // questions failed is read again alone: the viewer's check asks them
    // then and reports their failure as its own.
    const bool platne = JePlatneId(id);
    const bool sOtazkami = platne && sOtazkamiOtevreni && LzeMenitDotazem(s);
    // The header with the questions is tried first and the plain header is the fallback. An
    // invalid ID fails both halves without reaching the server.
    if (!(sOtazkami && CtiHlavicku(s, id, true)) && !(platne && CtiHlavicku(s, id, false))) {
        if (hlasit)
            MsgInternalError(nullptr, QStringLiteral("TKDatObjekt.Stabilizuj"),
                             QStringLiteral("Nejspíš neexistuje objekt ID: %s třídy %s"), kve_Stredni,
                             {id, KodTridy()});
        // The object was loaded on entry and no longer is, so listeners must hear of it here; the
        // caller returns right after this.
        if (bylStabilni)
            DoChange();
        return false;
    }
    // The class code was set by CtiHlavicku a moment ago. For anything but a folder the flag
    // becomes false without a further query.
    const bool slozka = KodTridy().startsWith(QLatin1String("OBSL"));
    SetVyhlSlozka(slozka && s->DejSQLBool(QStringLiteral("SET :Result = ( (SELECT VYHLEDAVACI_SLOZK from TSLOZK "
                                                         "where ID_SLOZK = :<IdObjct) = True )"),
                                          false, ArgId(id)));
    FinishStabil();
    return true;
}

// Reads the header in one statement and fills the fields after it has succeeded, so a failed
// attempt leaves them untouched and can be repeated. The order of the columns must match the order
// of the targets; the opening's questions are appended at the end of both lists, which keeps the
// two variants in step.
bool TKDatObjekt::CtiHlavicku(TKSQLConnection* s, const QString& id, bool sOtazkamiOtevreni)
{
    TKHostVars vars(sOtazkamiOtevreni ? VstupyOtazekOtevreni(id) : ArgId(id));
    // Each name in the "into" list needs an output declared here with a matching type, and the
    // values are fetched by the same names below.
    vars.AddOutput(QStringLiteral("KodTridy"), KT_STRING, 20);
    vars.AddOutput(QStringLiteral("Nazev"), KT_STRING, 255);
    vars.AddOutput(QStringLiteral("CisObj"), KT_STRING, 40);
    vars.AddOutput(QStringLiteral("IdOwnUsr"), KT_INT64);
    vars.AddOutput(QStringLiteral("IdOwnGrp"), KT_INT64);
    vars.AddOutput(QStringLiteral("TypObjct"), KT_INT32);
    vars.AddOutput(QStringLiteral("ExObPrv"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("FlagyMailu"), KT_INT32);
    if (sOtazkamiOtevreni)
        PridejVystupyOtazekOtevreni(vars);
    // A mail's flags come along: the opener chooses its viewer by them.
    static const QString sloupce = QStringLiteral(
        "SELECT TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT, ID_OWNGRP_OBJCT, TYP_OBJCT, "
        "Exists(SELECT * from TOBPRV where ID_OBJCT_OBPRV = :<IdObjct ) as EXPRV, "
        "CASE WHEN TRIDA_OBJCT = \"OBKOEM\" THEN (SELECT FLAGS_EMAIL from TEMAIL where ID_EMAIL = :<IdObjct) END");
    static const QString cile = QStringLiteral(
        " into :KodTridy, :Nazev, :CisObj, :IdOwnUsr, :IdOwnGrp, :TypObjct, :ExObPrv, :FlagyMailu");
    static const QString zdroj = QStringLiteral(" from TOBJCT where ID_OBJCT = :<IdObjct");
    static const QString prikaz = sloupce + cile + zdroj;
    static const QString prikazSOtazkami = sloupce + QStringLiteral(", ") + SloupceOtazekOtevreni() + cile
                                           + QStringLiteral(", ") + CileOtazekOtevreni() + zdroj;
    if (!ProvedHostSQL(s, sOtazkamiOtevreni ? prikazSOtazkami : prikaz, vars))
        return false;
    auto text = [&](const char* nazev) { return vars.Value(nazev).toString(); };
    // A null ID becomes an empty string and not "0"; DejVztahVlastnictvi reads an empty group as
    // "no group".
    auto id64 = [&](const char* nazev) {
        const QVariant v = vars.Value(nazev);
        return v.isNull() ? QString() : QString::number(v.toLongLong());
    };
    // The base setter leaves the class unbound for now; StabilizujHlavicku binds it once the whole
    // header is in.
    TKBaseDatObjekt::SetKodTridy(text("KodTridy"));
    SetNazev(text("Nazev"));
    SetCislo(text("CisObj"));
    SetIdOwnUsr(id64("IdOwnUsr"));
    SetIdOwnGrp(id64("IdOwnGrp"));
    SetTyp(vars.Value("TypObjct").toInt());
    FSdileny = vars.Value("ExObPrv").toBool();
    // The column is null for anything that is not a mail, and the flags then stay unset, which
    // differs from a mail whose flags are 0.
    if (const QVariant flagy = vars.Value("FlagyMailu"); !flagy.isNull())
        FPriznakyMailu = flagy.toInt();
    if (sOtazkamiOtevreni)
        FOdpovediOtevreni = OdpovediOtazekOtevreni(vars, id);
    return true;
}

// Takes the current name as the typed text and looks for the one object it means. The return value
// tells whether the search ran without an exception, not whether something was found: no match
// still gives true. An object already loaded returns at once, without the dialog in any mode.
bool TKDatObjekt::StabilizujPodleNazvu(int rezimDialogu, bool bezSpecialnichHledani, bool celaSlova)
{
    if (Nacten())
        return true;
    ZrusPopisky();
    const QString text = Nazev();
    QString id;
    qint32 vysledek = 0;
    bool uspech = true;
    try {
        if (!text.isEmpty())
            id = HledejSpecialne(text, bezSpecialnichHledani);
        if (id.isEmpty())
            id = HledejVSeznamu(text, celaSlova, vysledek);
        if (!id.isEmpty())
            Stabilizuj(id, QString(), true);
    } catch (std::exception& e) {
        MsgInternalError(nullptr, QStringLiteral("TKDatObjekt.StabilizujPodleNazvu"),
                         QStringLiteral("Chybné ukončení \r\r") + DejTextVyjimky(e), kve_Velka);
        // Clearing the ID makes a failed search count as "not found", so dialog mode 1 still
        // offers the user the search.
        id.clear();
        uspech = false;
    }
    SetCele2(vysledek);
    // Mode 1 opens the search dialog when nothing was found, mode 2 opens it in any case, other
    // values leave it out. The dialog gets this object itself.
    if ((rezimDialogu == 1 && id.isEmpty()) || rezimDialogu == 2) {
        if (auto* hledani = TAppContext::Current().Find<IKHledaniObjektu>())
            hledani->HledejObjekt(*this);
    }
    return uspech;
}

QString TKDatObjekt::HledejSpecialne(const QString& text, bool bezSpecialnichHledani) const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (bezSpecialnichHledani || !s)
        return {};
    QString id;
    // For the class "OBSUOS" the loop tries the mail lookup and the one listed under "OBSUOS", and
    // skips the "OBSUOR" ones; for "OB" all rows are open. The loop stops at the first ID, and if
    // that object's class does not fit, the result is empty and later rows are not tried.
    // StabilizujPodleNazvu then goes on to the list search.
    for (const TSpecialniHledani& h : SpecialniHledani()) {
        if (Pribuzne(KodTridy(), QLatin1String(h.Trida)) && h.Plati(text))
            id = h.Hledej(s, text);
        if (!id.isEmpty())
            break;
    }
    // An object of another class than the one asked for is not the answer.
    return !id.isEmpty() && s->DejTriduObjektu(id).startsWith(KodTridy()) ? id : QString();
}

// Narrows the class's list step by step: exact name, exact number, whole words if asked for, then
// the looser word search. A step counts when it leaves exactly one row. Through vysledek the
// caller learns why there is no ID: 2 or 3 for several matches of the respective word search, 3
// also when there was nothing to search by, 0 otherwise.
QString TKDatObjekt::HledejVSeznamu(const QString& text, bool celaSlova, qint32& vysledek) const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (!s)
        return {};
    const QString trida = KodTridy();
    QString zaklad;
    QString spojka = QStringLiteral(" and ");
    TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* datovaTrida =
        tridy && tridy->PocetTrid() > 0 ? TKDatoveTridy::DejTriduPodleKodu(tridy, trida, true) : nullptr;
    if (datovaTrida && !datovaTrida->SqlList().isEmpty()) {
        zaklad = datovaTrida->SqlList();
        // The first "*" of the list statement gives way to the ID column, because the count and
        // the ID lookup need a statement with a single column. The class's list therefore has to
        // contain a "*".
        zaklad.replace(zaklad.indexOf(QLatin1Char('*')), 1, QStringLiteral("ID_OBJCT"));
        if (trida == TridaVse)
            spojka = QStringLiteral(" where ");
    } else {
        zaklad = QStringLiteral("SELECT ID_OBJCT from TOBJCT where TRIDA_OBJCT .= ") + QuotedSQLStr(trida);
    }
    // After the filter the joining word is "and" in any case. For the class "OB" with a filter F
    // the name search ends in "where (F) and (NAZEV_OBJCT = ...)"; without a filter it ends in
    // "where (NAZEV_OBJCT = ...)".
    if (!FFilter.Vyraz().isEmpty()) {
        zaklad += spojka + QLatin1Char('(') + FFilter.Vyraz() + QLatin1Char(')');
        spojka = QStringLiteral(" and ");
    }
    int pocet = 0;
    if (!text.isEmpty()) {
        // The typed text reaches the server bound, exactly as typed.
        QString id = JedinyNalez(s, zaklad + spojka + QStringLiteral("(NAZEV_OBJCT = :<Nazev)"),
                                 {SQLArgText(QStringLiteral("Nazev"), text)}, pocet);
        // A number is tried when the text has no blank and holds a separator of the number mask.
        // With the fallback separators "fa-12" is looked up as "FA-12", while "fa12" goes straight
        // on to the word search.
        if (id.isEmpty() && !text.contains(QLatin1Char(' ')) && ObsahujeNektery(text, OddelovaceCisla()))
            id = JedinyNalez(s, zaklad + spojka + QStringLiteral("(CISLO_OBJCT = :<Cislo)"),
                             {SQLArgText(QStringLiteral("Cislo"), text.toUpper())}, pocet);
        if (!id.isEmpty())
            return id;
    } else if (FFilter.Vyraz().isEmpty()) {
        // With neither text nor filter the search would run over the whole class, so it ends here
        // and reports 3. With a filter alone it goes on, and a single object passing the filter is
        // found.
        vysledek = 3;
        return {};
    }
    // Joins the word search with the class's list by ID, so slova must give its IDs as ID_WORDS.
    // When there are no words to search, the list alone is used.
    auto spojeni = [&](const QString& slova) {
        return slova.isEmpty() ? zaklad
                               : QStringLiteral("SELECT USER ID_OBJCT from (") + slova + QStringLiteral(") as SLOVA, (")
                                     + zaklad + QStringLiteral(") as OBJEKTY where ID_OBJCT = ID_WORDS");
    };
    QString slova;
    if (celaSlova) {
        DejSQLHledaniSlov(trida, text, 2, QStringLiteral("ID_WORDS"), true, false, slova);
        const QString id = JedinyNalez(s, spojeni(slova), {}, pocet);
        if (!id.isEmpty())
            return id;
        // Several whole-word matches end the search, since the looser one below would not narrow
        // them down. With no match at all the looser search still gets its chance.
        if (pocet > 1) {
            vysledek = 2;
            return {};
        }
    }
    DejSQLHledaniSlov(trida, text, 3, QStringLiteral("ID_WORDS"), false, false, slova);
    const QString id = JedinyNalez(s, spojeni(slova), {}, pocet);
    vysledek = pocet > 1 ? 3 : 0;
    return id;
}

// A person or an organisation stands for itself, except that the logged-in user gives an empty
// result. For other classes the server function finds the actor. "OBSUOS" also covers the classes
// refining it, while "OBSUOR" must match exactly.
QString TKDatObjekt::DejIdActor() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (!Nacten() || !s)
        return {};
    const QString kod = KodTridy();
    if (kod.startsWith(QLatin1String("OBSUOS")) || kod == QLatin1String("OBSUOR"))
        return JePrihlasenyUzivatel() ? QString() : GetId();
    const qint64 id = s->DejSQLInt64(QStringLiteral("SET :RESULT = Dej_Id_Actor(:<IdObjct)"), 0, ArgId(GetId()));
    return id ? QString::number(id) : QString();
}

// The class code decides which table holds the state; a class not listed here gives false without
// a query.
bool TKDatObjekt::GetJeVystaven() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (GetId().isEmpty() || !s)
        return false;
    const QString kod = KodTridy();
    QString prikaz;
    if (kod.startsWith(QLatin1String("OBDO")))
        prikaz = QStringLiteral("SET :Result = ( SELECT VYSTAVEN_DOKLA from TDOKLA where ID_DOKLA=:<IdObjct)");
    else if (kod == QLatin1String("OBDMSMPL"))
        prikaz = QStringLiteral("SET :Result = ( SELECT ODESLAN_PLAPR from TPLAPR where ID_PLAPR=:<IdObjct)");
    else if (kod == QLatin1String("OBDMSMBZ") || kod == QLatin1String("OBDMSMBD") || kod == QLatin1String("OBDMSMBV"))
        prikaz = QStringLiteral("SET :Result = ( SELECT START_SMLOU from TSMLOU where ID_SMLOU=:<IdObjct)");
    else
        return false;
    // The answer is kept in the batch under a key such as "Vystaven/123", so the ID has to be part
    // of the key to keep objects apart.
    try {
        // A document's state stays for a run of changes of its rows.
        return TKDavka::Hodnota(s, QStringLiteral("Vystaven/") + GetId(), [&] {
            return s->DejSQLBool(prikaz, false, ArgId(GetId()));
        }).toBool();
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("GetJeVystaven"), QString());
        throw;
    }
}

QString TKDatObjekt::GetMena() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (GetId().isEmpty() || !s || !KodTridy().startsWith(QLatin1String("OBDO")))
        return {};
    try {
        return s->DejSQLStr(QStringLiteral("SET :Result = ( SELECT MENA_DOKLA from TDOKLA where ID_DOKLA=:<IdObjct)"),
                            QString(), ArgId(GetId()));
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("GetMena"), QString());
        throw;
    }
}

Currency TKDatObjekt::GetCastkaCelkem() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (GetId().isEmpty() || !s || !KodTridy().startsWith(QLatin1String("OBDO")))
        return Currency();
    try {
        // A document of the class "OBDODDNA" that is not issued yet takes its total from the
        // purchase row, the others from the document row. GetJeVystaven is asked for that one
        // class, so other documents cost a single query.
        const QString prikaz =
            KodTridy() == QLatin1String("OBDODDNA") && !GetJeVystaven()
                ? QStringLiteral("SET :Result = (SELECT CAST_CELK_ORIG_NAKUP from TNAKUP where ID_NAKUP=:<IdObjct)")
                : QStringLiteral("SET :Result = (SELECT CAST_CELK_DOKLA from TDOKLA where ID_DOKLA=:<IdObjct)");
        return s->DejSQLCurrency(prikaz, Currency(), ArgId(GetId()));
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("GetCastkaCelkem"), QString());
        throw;
    }
}

QString TKDatObjekt::GetVyhlSlozKodTridy() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (GetId().isEmpty() || !s || !KodTridy().startsWith(QLatin1String("OBSL")))
        return {};
    try {
        return s->DejSQLStr(QStringLiteral("SET :Result = (SELECT KOD_TRIDY_SMTRI from TSMTRI, TSLVYH where ID_SMTRI = "
                                           "ID_TRIDY_OBSAHU_SLVYH and ID_SLVYH=:<IdObjct)"),
                            QString(), ArgId(GetId()));
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("GetVyhlSlozKodTridy"), QString());
        throw;
    }
}

namespace {

// The column name goes into the statement text, so it must be a literal from the code; the ID is
// bound. Without an ID or a usable session the date is 0.
TDateTime DatumObjektu(const QString& id, const char* sloupec)
{
    TKSQLConnection* s = ZiveSpojeni();
    if (id.isEmpty() || !s)
        return 0;
    return s->DejSQLDateTime(QStringLiteral("SET :Result = (SELECT %1 from TOBJCT where ID_OBJCT = :<IdObjct)")
                                 .arg(QLatin1String(sloupec)),
                             0, ArgId(id));
}

} // namespace

TDateTime TKDatObjekt::DejDatVzniku() const
{
    return DatumObjektu(GetId(), "DAT_VZNIK_OBJCT");
}

TDateTime TKDatObjekt::DejDatZaniku() const
{
    return DatumObjektu(GetId(), "DAT_ZANIK_OBJCT");
}

TDateTime TKDatObjekt::DejDatVytvoreni() const
{
    return DatumObjektu(GetId(), "DAT_CREATE_OBJCT");
}

QString TKDatObjekt::DejJazyk() const
{
    TKSQLConnection* s = ZiveSpojeni();
    if (!s)
        return {};
    // An object without an ID gets the system language of the server, so a new object has a
    // language to start with.
    if (GetId().isEmpty())
        return s->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT ALPHA3_LANA3_LANGS from TLANGS where LANG_LANGS = SystemLang)"));
    return s->DejSQLStr(QStringLiteral("SET :Result = (SELECT USER ALPHA3_LANA3_LANGS from TOBJCT, TLANGS where "
                                       "ID_OBJCT = :<IdObjct and LANG_LANGS = LANG_LANGS_OBJCT)"),
                        QString(), ArgId(GetId()));
}

bool TKDatObjekt::MaPravo(quint8 pristup, const QString& idUzivatele) const
{
    TKSQLConnection* s = DejKSQLConnection();
    if (GetId().isEmpty() || !s)
        return false;
    return s->PravoObjctUziv(GetId(), pristup, idUzivatele);
}

// The test for an empty ID matters: otherwise an unsaved object would equal an empty user ID.
bool TKDatObjekt::JePrihlasenyUzivatel() const
{
    return !GetId().isEmpty() && GetId() == TKBaseUser::DejIdUzivatele(DejUzivatele());
}

// The folder's class must be exactly the one that this object's class names; a refinement of it
// does not pass. A folder of the class "OBSLPS" takes an object of any bound class.
bool TKDatObjekt::PatriDoSlozky(const TKDatObjekt* slozka) const
{
    if (!slozka || !FDatovaTrida)
        return false;
    return slozka->KodTridy() == FDatovaTrida->DejKodTridySlozky() || slozka->KodTridy() == QLatin1String("OBSLPS");
}

// An empty condition is met, while a missing session or a failed evaluation counts as not met. The
// condition may be a bare expression or a whole statement that fills :RESULT itself: "1=1" is run
// as "SET :RESULT = (1=1)".
bool TKDatObjekt::OverVyraz(const QString& podminka) const
{
    const QString vyraz = podminka.trimmed();
    if (vyraz.isEmpty())
        return true;
    try {
        TKSQLConnection* s = DejKSQLConnection();
        if (!s)
            return false;
        TKSQLQuovaStatement* stm = s->StmPomocny();
        // The helper statement belongs to the session and is shared, so parameters left by an
        // earlier use are cleared before the new text is set.
        stm->ClearParams();
        stm->SetStatement(vyraz.toUpper().contains(QLatin1String(":RESULT"))
                              ? vyraz
                              : QStringLiteral("SET :RESULT = (") + vyraz + QLatin1Char(')'));
        // A condition need not mention the ID or the class, so each parameter is filled if the
        // statement has it.
        if (TParam* p = stm->Params()->FindParam(QStringLiteral("ID_OBJCT")))
            p->SetValue(GetId());
        if (TParam* p = stm->Params()->FindParam(QStringLiteral("TRIDA_OBJCT")))
            p->SetValue(KodTridy());
        stm->Execute();
        return stm->ParamByName(QStringLiteral("Result"))->AsBoolean();
    } catch (std::exception&) {
        // A condition that cannot be evaluated must not let an action through.
        if (TKBaseUser* user = DejUzivatele())
            user->MsgError(QStringLiteral("Výraz \"%1\" se nepodařilo vyhodnotit!").arg(vyraz), GetId(), 0,
                           kve_Stredni, Nazev());
        return false;
    }
}

// Loads the four display flags on first use, from the nearest source: this object, then its class,
// then the stored procedure. Without an ID or a session the flags are false and FInfoNacteno stays
// off, so a later call tries again.
void TKDatObjekt::UkazInfoStabilizuj()
{
    if (FInfoNacteno)
        return;
    FInfoProdej = FInfoNakup = FInfoEkonom = FInfoZisky = false;
    TKSQLConnection* s = ZiveSpojeni();
    if (GetId().isEmpty() || !s)
        return;
    // The bound class may lag behind the class code. Its stored flags are used, and later written,
    // only when the two agree, otherwise one class would get the flags of another.
    TKDatovaTrida* trida = FDatovaTrida && FDatovaTrida->KodTridy() == KodTridy() ? FDatovaTrida : nullptr;
    if (trida && trida->InfoUkazat()) {
        const TKDatovaTrida::TInfoUkazat& info = *trida->InfoUkazat();
        FInfoEkonom = info.Ekonom;
        FInfoProdej = info.Prodej;
        FInfoNakup = info.Nakup;
        FInfoZisky = info.Zisky;
        FInfoNacteno = true;
        return;
    }
    try {
        TKSQLQuovaStoredProc* proc = s->StProcPomocny();
        proc->SetProcName(QStringLiteral("Dej_Info_Ukazat"));
        proc->ParamByName(QStringLiteral("IdObjct"))->SetValue(GetId());
        proc->ParamByName(QStringLiteral("IdUziva"))->Clear();
        proc->Execute();
        auto priznak = [&](const char* jmeno) { return proc->ParamByName(QLatin1String(jmeno))->AsBoolean(); };
        FInfoEkonom = priznak("InfoEkonom");
        FInfoProdej = priznak("InfoProdej");
        FInfoNakup = priznak("InfoNakup");
        FInfoZisky = priznak("InfoZisky");
        // Set after all four flags are read, so an exception leaves the object unloaded in this
        // respect and the next call repeats the query.
        FInfoNacteno = true;
        // The result is stored in the class, so the next object of the same class needs no server
        // call. The values go in the order Ekonom, Prodej, Nakup, Zisky.
        if (trida)
            trida->SetInfoUkazat({FInfoEkonom, FInfoProdej, FInfoNakup, FInfoZisky});
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("UkazInfoStabilizuj"), QString());
        throw;
    }
}

bool TKDatObjekt::GetInfoEkonom()
{
    UkazInfoStabilizuj();
    return FInfoEkonom;
}

bool TKDatObjekt::GetInfoProdej()
{
    UkazInfoStabilizuj();
    return FInfoProdej;
}

bool TKDatObjekt::GetInfoNakup()
{
    UkazInfoStabilizuj();
    return FInfoNakup;
}

bool TKDatObjekt::GetInfoZisky()
{
    UkazInfoStabilizuj();
    return FInfoZisky;
}

quint8 TKDatObjekt::DejInfoPriznaky()
{
    UkazInfoStabilizuj();
    // The lowest bit is always set, so the result is never 0. With Ekonom and Nakup on it is 1 + 2
    // + 8 = 11.
    return quint8(1 | (FInfoEkonom ? 2 : 0) | (FInfoProdej ? 4 : 0) | (FInfoNakup ? 8 : 0) | (FInfoZisky ? 16 : 0));
}

// Documents and the "OBDMSM" classes are shown by their number, but not before a class is bound;
// until then the name is used.
QString TKDatObjekt::DejZobrazovanyNazev() const
{
    const bool cislovany = FDatovaTrida && (KodTridy().startsWith(QLatin1String("OBDO"))
                                            || KodTridy().startsWith(QLatin1String("OBDMSM")));
    return cislovany ? Cislo() : Nazev();
}

QString TKDatObjekt::DejNazevCinnosti() const
{
    if (Nazev().isEmpty())
        return QStringLiteral("Činnosti");
    if (KodTridy().startsWith(QLatin1String("OBDO")) && !Cislo().isEmpty())
        return QStringLiteral("Činnosti pro ") + Uvozovky(Cislo());
    return QStringLiteral("Činnosti pro ") + Uvozovky(ZkratText(Nazev(), 20, QStringLiteral("..."), false));
}

QString TKDatObjekt::SlovoTridy() const
{
    if (!FDatovaTrida || KodTridy() == TridaVse)
        return QStringLiteral("objekt");
    // A branch without the case forms of a class names it in its own form.
    const QString vPadu = NazevTridyDoVety(FDatovaTrida, 4);
    return vPadu.trimmed().isEmpty() ? NazevTridyDoVety(FDatovaTrida, 1) : vPadu;
}

// A name cut for a caption ends in one ellipsis character right after its
// last word: a toolbar drops a trailing "..." from its button texts, which
// left the name with a bare blank before the closing quote.
QString TKDatObjekt::PopisekAkce(QString& cache, const QString& format, int sirka)
{
    // A filled cache is returned without looking at the name or the class again, so whatever
    // changes them has to call ZrusPopisky first.
    if (cache.isEmpty()) {
        QString nazev = Nazev();
        if (sirka > 0) {
            const QString zkraceny = ZkratText(nazev, sirka, QString(), false);
            // The comparison tells whether the name was really cut; a name that fits gets no
            // ellipsis. A width of 0 skips the cutting, which is how the hints show the full name.
            if (zkraceny != nazev)
                nazev = zkraceny.trimmed() + QChar(0x2026);
        }
        // Both values are put in by one call, so a "%2" inside a name or class word is left as
        // text and not replaced.
        cache = format.arg(SlovoTridy(), nazev);
    }
    return cache;
}

QString TKDatObjekt::DejHintEditace()
{
    return PopisekAkce(FHintEditace, QStringLiteral("Editovat %1 \"%2\""), 0);
}

QString TKDatObjekt::DejHintOdstraneni()
{
    return PopisekAkce(FHintOdstraneni, QStringLiteral("Odstranit ÚPLNĚ %1 \"%2\""), 0);
}

QString TKDatObjekt::DejHintZobrazeni()
{
    // The general text is returned without being cached, so a name set later still gets its own
    // hint.
    if (Nazev().isEmpty())
        return QStringLiteral("Zobrazit prohlížeč");
    return PopisekAkce(FHintZobrazeni, QStringLiteral("Zobrazit %1 \"%2\""), 0);
}

QString TKDatObjekt::DejCaptionEditace()
{
    return PopisekAkce(FCaptionEditace, QStringLiteral("Editovat %1 \"%2\""), 15);
}

QString TKDatObjekt::DejCaptionOdstraneni()
{
    return PopisekAkce(FCaptionOdstraneni, QStringLiteral("Odstranit ÚPLNĚ %1 \"%2\""), 15);
}

QString TKDatObjekt::DejCaptionZobrazeni()
{
    if (Nazev().isEmpty())
        return QStringLiteral("Zobrazit prohlížeč");
    return PopisekAkce(FCaptionZobrazeni, QStringLiteral("Zobrazit %1 \"%2\""), 15);
}

QString TKDatObjekt::DejHintPropojeni(const TKDatovaTrida* cilovaTrida, int idTypuVazby) const
{
    // Without a loaded object and both classes the sentence cannot be built, so a general text is
    // returned. A relation type of 0 leaves the type line out.
    if (!Nacten() || !FDatovaTrida || !cilovaTrida)
        return QStringLiteral("Vytvořit propojení");
    // The Czech participle must agree with the target class's gender, hence the two forms.
    const QString zvoleny = cilovaTrida->Rod() == 1 ? QStringLiteral("zvolenou") : QStringLiteral("zvoleným");
    const QString tato = NazevTridyDoVety(FDatovaTrida, 7);
    const QString cilova = NazevTridyDoVety(cilovaTrida, 7);
    if (idTypuVazby == 0)
        return QStringLiteral("Vytvořit propojení mezi\r\n%1 \"%2\"\r\na %3 %4").arg(tato, Nazev(), zvoleny, cilova);
    TKTypyVazeb* typy = DejTypyVazeb(DejKSQLConnection());
    const QString typ = typy ? typy->DejNazev(idTypuVazby) : QString();
    return QStringLiteral("Vytvořit propojení\r\ntypu %1\r\nmezi %2 \"%3\"\r\na %4 %5")
        .arg(typ, tato, Nazev(), zvoleny, cilova);
}

// Each text cached by PopisekAkce has to be cleared here, otherwise it would go on naming the
// previous object.
void TKDatObjekt::ZrusPopisky()
{
    FHintEditace.clear();
    FHintOdstraneni.clear();
    FHintZobrazeni.clear();
    FCaptionZobrazeni.clear();
    FCaptionEditace.clear();
    FCaptionOdstraneni.clear();
}
