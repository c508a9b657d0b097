/*
 * Builds and runs the SQL statement of an object list, either a plain list of one class or a list
 * of the objects related to a master. Class, master, relation type, filters and column choices are
 * kept as state. Most setters mark the statement stale and go through Prestav to Stabilizuj, which
 * composes text, parameter, order and key and reopens a list that was open. A change of master may
 * merely swap the value of one host parameter and refresh. SestavPrikaz decides MaMastera, and the
 * parameter, the order and the primary key depend on it, so they come after it. Row moves are
 * passed on to the linked viewers.
 */
#include "nonvisual/datasets/TKWQuerySezDO.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/framework/KSezDOSql.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKStdFieldsList.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// The name of the objects' part of a relation list that takes all its columns.
const QString AliasObjektuVazeb = QStringLiteral("OBJEKTY");

} // namespace

namespace {

// The host parameter that carries the master's id. NastavParametrMastera finds it by this name, so
// the relation statement has to use the same one.
const QString ParMasterId = QStringLiteral("PAR_MASTER_ID");
// Relation types with a meaning of their own for the list.
constexpr int TypAvizo = 171;
// With this type ObjektovyPrikaz turns its condition round and lists the rows with DELETED_OBJCT
// set.
constexpr int TypSmazane = 177;
// Makes SloupceVazeb compute ZUST_SUM_PRSKA from the relation instead of reading a column of the
// object.
constexpr int TypSkladOperace = 178;
// Makes SloupceVazeb add CISLO_JEDNACI_VAOBX straight away, without asking the server about the
// master.
constexpr int TypSpis = 102;

// Case-sensitive test of a class code's beginning. The codes are matched by prefix, so "OBDO"
// covers "OBDOPEBV" as well.
bool Zacina(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix));
}

} // namespace

IKNavazanyProhlizec::~IKNavazanyProhlizec() = default;

// The unique_ptr members own the objects and the plain pointers beside them are views into them.
// All six filters exist from here on, which is why the rest of the class uses them without null
// checks.
TKWQuerySezDO::TKWQuerySezDO(TComponent* owner) : TKWQuery(owner)
{
    DruhQuery = kdqSeznamDO;
    FAktObjekt = std::make_unique<TKDatObjekt>();
    FUlozenyObjekt = std::make_unique<TKDatObjekt>();
    FMasterObjekt = std::make_unique<TKDatObjekt>();
    FAktVazba = std::make_unique<TKVazba>();
    AktObjekt = FAktObjekt.get();
    UlozenyObjekt = FUlozenyObjekt.get();
    MasterObjekt = FMasterObjekt.get();
    AktVazba = FAktVazba.get();
    FilterFullTxt = std::make_unique<TKFilterFullText>();
    FilterKontext = std::make_unique<TKFilter>();
    FilterPanel = std::make_unique<TKFilter>();
    FilterDalsi = std::make_unique<TKFilter>();
    FilterUziv = std::make_unique<TKFilter>();
    FilterVyhlSlozky = std::make_unique<TKFilter>();
    // Any change made directly on one of the filters also marks the statement stale and rebuilds
    // it, not just a change through the setters below.
    for (TKFilter* filtr : {static_cast<TKFilter*>(FilterFullTxt.get()), FilterKontext.get(), FilterPanel.get(),
                            FilterDalsi.get(), FilterUziv.get(), FilterVyhlSlozky.get()})
        filtr->OnChange = [this](TObject*) { PriZmeneFiltru(); };
    SetPripojitFieldy(true);
    SetOptions(VolbyZapisu);
    SetBookmarkType(TBookmarkType::bmtRecNO);
    // The picture index is computed per row. It is skipped when the list has no such column, and
    // during destruction, when the row's object may be half gone.
    OnCalcFields = [this](TDataSet*) {
        if (TField* obrazek = FindField(QStringLiteral("IMG_IND_OBJCT"));
            obrazek && !ComponentState().testFlag(csDestroying))
            obrazek->SetValue(DejIndexObrazku());
    };
}

// The list is closed while the objects behind the plain pointers still exist, because the member
// destructors run after this body. The pointers are dropped afterwards.
TKWQuerySezDO::~TKWQuerySezDO()
{
    CloseOnDestroy();
    AktObjekt = UlozenyObjekt = nullptr;
}

// Setters called during loading store their value and leave Stabilizuj alone, so this is the first
// moment a build can be allowed. An urgency of '0' is turned into '2' before that.
void TKWQuerySezDO::Loaded()
{
    TKWQuery::Loaded();
    if (FMasterNalehavost == QLatin1Char('0'))
        FMasterNalehavost = QLatin1Char('2');
    SetOptions(VolbyZapisu);
    // With no class code there is nothing to build yet, so the flag alone is set and the first
    // build waits for a later change.
    if (!FKodTridy.isEmpty())
        SetRefrPovolen(this, true);
    else
        RefrPovolen = true;
}

// ---- properties

QString TKWQuerySezDO::GetKodTridy()
{
    return FKodTridy;
}

// Switches the list to another class. RefrPovolen is off during the change, so a filter that
// reports its clearing cannot start a build from a mix of old and new settings; Stabilizuj returns
// at once while the flag is off.
void TKWQuerySezDO::SetKodTridy(const QString& value)
{
    const bool povolen = RefrPovolen;
    RefrPovolen = false;
    try {
        if (value != FKodTridy) {
            Close();
            // Fields kept by the close have the old class's labels and formats.
            if (DefaultFields())
                DestroyFields();
            // What was entered for the old class is dropped, since its conditions and column names
            // may not exist in the new one. FilterFullTxt and FilterKontext are kept.
            Stabilizovano = false;
            SetHledanyText(QString());
            for (TKFilter* filtr : {FilterPanel.get(), FilterDalsi.get(), FilterUziv.get(), FilterVyhlSlozky.get()})
                filtr->Vymaz(true);
            FSeznamFieldu.clear();
            PrvniPoddotaz.clear();
            RazeniSlozky.clear();
        }
        FKodTridy = value;
    } catch (ExceptLumravia& e) {
        RefrPovolen = povolen;
        DoplnKontextVyjimky(e, this, QStringLiteral("SetKodTridy"), value);
        throw;
    }
    // The earlier value is put back rather than true, so a caller that had refreshing switched off
    // keeps it off. Setting the same code again on a built list leaves Stabilizovano true and the
    // call below returns without work.
    RefrPovolen = povolen;
    if (!ComponentState().testFlag(csLoading))
        Stabilizuj();
}

// Empty until NavazTridu has bound a class.
QString TKWQuerySezDO::NazevTridy() const
{
    return Trida ? Trida->Nazev() : QString();
}

QString TKWQuerySezDO::NazevPropojeni() const
{
    const TField* pole = Active() ? FindField(QStringLiteral("NAZEV_TYPU_VAZBY")) : nullptr;
    return pole ? pole->AsString() : QString();
}

int TKWQuerySezDO::Color() const
{
    return Trida ? Trida->Barva() : 0;
}

// The common end of the setters. During loading it leaves the stale mark alone for a later build;
// otherwise Stabilizuj builds now and reopens the list if it was open.
void TKWQuerySezDO::Prestav()
{
    Stabilizovano = false;
    if (!ComponentState().testFlag(csLoading))
        Stabilizuj();
}

void TKWQuerySezDO::SetMasterTypVazby(int value)
{
    if (value == FMasterTypVazby)
        return;
    FMasterTypVazby = value;
    Prestav();
}

void TKWQuerySezDO::SetMasterNalehavost(QChar value)
{
    if (value == FMasterNalehavost)
        return;
    FMasterNalehavost = value;
    Prestav();
}

void TKWQuerySezDO::SetFilterVybPole(const QString& value)
{
    if (value == FilterVybPole)
        return;
    FilterVybPole = value;
    Prestav();
}

// Takes either case and stores upper case, so "b" becomes "B". When the check fails the previous
// side stays in force, but the statement is still marked stale and built again.
void TKWQuerySezDO::SetStranaSeskup(const QString& value)
{
    if (value == FStranaSeskup)
        return;
    Stabilizovano = false;
    const QString velka = value.toUpper();
    if (VarujKdyzNe(velka == QLatin1String("A") || velka == QLatin1String("B"),
                    QStringLiteral("Strana může být A nebo B")))
        FStranaSeskup = velka;
    if (!ComponentState().testFlag(csLoading))
        Stabilizuj();
}

// This setter and the next three just mark the statement stale. The new columns show after the
// next Stabilizuj, which InternalOpen calls, so several of them can be set in a row without a
// build for each.
void TKWQuerySezDO::SetSeznamKomplet(bool value)
{
    if (value == FSeznamKomplet)
        return;
    FSeznamKomplet = value;
    Stabilizovano = false;
}

// Names that replace the "*" of the class's select. They apply when FSeznamKomplet is off, and
// they take precedence over FBezFieldu.
void TKWQuerySezDO::SetSeznamFieldu(const QString& value)
{
    FSeznamFieldu = value;
    Stabilizovano = false;
}

void TKWQuerySezDO::SetBezFieldu(const QStringList& nazvy)
{
    FBezFieldu = nazvy;
    Stabilizovano = false;
}

void TKWQuerySezDO::SetZobrazSablony(bool value)
{
    FZobrazSablony = value;
    Stabilizovano = false;
}

// The subquery is forgotten when the class or the master changes, so it has to be set after those
// two.
void TKWQuerySezDO::NastavPrvniPoddotaz(const QString& text)
{
    if (text == PrvniPoddotaz)
        return;
    PrvniPoddotaz = text;
    Prestav();
}

// Stores the text without marking the statement stale.
void TKWQuerySezDO::SetHledanyText(const QString& text)
{
    HledanyText = text;
}

// An open list is read again in the new order. NastavRazeni calls the base version instead,
// because a refresh in the middle of a build would run an unfinished setup.
void TKWQuerySezDO::SetOrder(const QString& value)
{
    TKWQuery::SetOrder(value);
    if (Active())
        Refresh();
}

// ---- filters

void TKWQuerySezDO::PriZmeneFiltru()
{
    Prestav();
}

// Copies a filter into one of the list's own, and rebuilds if something that affects the statement
// differs. A null source clears the target.
void TKWQuerySezDO::NastavFiltr(TKFilter* cil, const TKFilter* zdroj, const QString& jmeno)
{
    if (!zdroj) {
        cil->Vymaz(true);
        return;
    }
    const auto* fullTextZdroj = dynamic_cast<const TKFilterFullText*>(zdroj);
    const auto* fullTextCil = dynamic_cast<const TKFilterFullText*>(cil);
    // For a full-text filter the searched words and their place count too, because SestavPrikaz
    // makes a subquery from them apart from the expression. A source that differs in its
    // description alone is treated as the same, so the old description stays.
    const bool jiny = zdroj->Vyraz() != cil->Vyraz()
                      || (fullTextZdroj && fullTextCil
                          && (fullTextZdroj->Slova() != fullTextCil->Slova() || fullTextZdroj->Kde() != fullTextCil->Kde()));
    if (!jiny)
        return;
    // A hint for developers: PopisFiltru and the print heading show the descriptions, so an active
    // filter without one would be invisible to the user there.
    if (Uzivatel && Uzivatel->GetVyvojar() && !zdroj->Vyraz().isEmpty() && zdroj->Popis().isEmpty())
        VarujKdyzNe(false, QStringLiteral("Aktivní filtr %1 nemá nastavenou vlastnost Popis").arg(Name() + jmeno));
    cil->Assign(zdroj);
    Prestav();
}

void TKWQuerySezDO::SetFilterFullText(const TKFilterFullText* filter)
{
    NastavFiltr(FilterFullTxt.get(), filter, QStringLiteral(".FilterFullTxt"));
}

void TKWQuerySezDO::SetFilterKontext(const TKFilter* filter)
{
    NastavFiltr(FilterKontext.get(), filter, QStringLiteral(".FilterKontext"));
}

void TKWQuerySezDO::SetFilterPanel(const TKFilter* filter)
{
    NastavFiltr(FilterPanel.get(), filter, QStringLiteral(".FilterPanel"));
}

void TKWQuerySezDO::SetFilterUziv(const TKFilter* filter)
{
    NastavFiltr(FilterUziv.get(), filter, QStringLiteral(".FilterUziv"));
}

// FilterDalsi and FilterVyhlSlozky are not counted here, so true does not mean that the statement
// has no further conditions. PopisFiltru does list both.
bool TKWQuerySezDO::JeBezFiltru() const
{
    return FilterFullTxt->Vyraz().isEmpty() && FilterUziv->Vyraz().isEmpty() && FilterPanel->Vyraz().isEmpty()
           && FilterKontext->Vyraz().isEmpty();
}

// Joins the descriptions of all six filters, each after an empty line. A filter that has an
// expression but no description leaves no trace in this text.
QString TKWQuerySezDO::PopisFiltru() const
{
    QString text;
    for (const TKFilter* filtr : std::initializer_list<const TKFilter*>{FilterUziv.get(), FilterDalsi.get(), FilterPanel.get(),
                                  static_cast<const TKFilter*>(FilterFullTxt.get()), FilterKontext.get(),
                                  FilterVyhlSlozky.get()})
        if (!filtr->Popis().isEmpty())
            text += QStringLiteral("\r\r") + filtr->Popis();
    return text.isEmpty() ? QStringLiteral("Filtr není nastaven")
                          : QStringLiteral("Lidský popis filtrovacích podmínek:") + text;
}

// ---- master

QString TKWQuerySezDO::MasterIdObjct() const
{
    return MasterObjekt->GetId();
}

// Does nothing for an id already held, provided that it is empty or its object is loaded. The same
// id with an unstable object is loaded again.
void TKWQuerySezDO::SetMasterIdObjct(const QString& value)
{
    if (MasterObjekt->GetId() == value && (value.isEmpty() || MasterObjekt->Stabilni()))
        return;
    if (value.isEmpty())
        MasterObjekt->Clear();
    else
        MasterObjekt->Stabilizuj(value, QString(), true);
    PoZmeneMastera(value);
}

// Spares a load when the caller has a loaded object: that one is copied. An unstable or empty
// master goes by its id through SetMasterIdObjct.
void TKWQuerySezDO::SetMaster(const TKDatObjekt& master)
{
    if (!master.Stabilni() || master.Id().isEmpty()) {
        SetMasterIdObjct(master.Id());
        return;
    }
    if (MasterObjekt->GetId() == master.Id() && MasterObjekt->Stabilni())
        return;
    MasterObjekt->Assign(&master);
    PoZmeneMastera(master.Id());
}

// Settles what a new master means for the list: a new statement, or the same one with another
// parameter value. What was remembered for the old folder is dropped first, so that
// NactiRazeniSlozky starts from nothing even when it returns early.
void TKWQuerySezDO::PoZmeneMastera(const QString& value)
{
    PrvniPoddotaz.clear();
    RazeniSlozky.clear();
    PoradiSloupcu.reset();
    TypObsahuSlozky.reset();
    NazevSlozky.reset();
    NactiRazeniSlozky();
    const QString id = MasterObjekt->GetId();
    // A new statement is needed when the present one has no master parameter, when the master was
    // removed, when the new master is a search folder, or when the conditions of a search folder
    // are still part of the text.
    if (!MaMastera || value.isEmpty() || JeVyhlSlozka() || !FilterVyhlSlozky->Vyraz().isEmpty()) {
        Prestav();
    } else {
        // The text stays and its parameter gets the new id. IdMasteruSeznamu must follow, since
        // DejIdVazby and DejVazbu take it as the master of the rows.
        NastavParametrMastera(id);
        CasNacteni = QDateTime::currentDateTime();
        IdMasteruSeznamu = id;
        if (Active() && RefrPovolen) {
            // The list keeps its order: no build takes the order type.
            TypObsahuSlozky.reset();
            Refresh();
        } else {
            // A closed or held-back list has nothing to refresh, so it is left stale and the next
            // open builds it whole.
            Stabilizovano = false;
        }
    }
    // The relation belonged to a row under the old master. Once empty, it cannot match by id in
    // DejVazbu and is taken anew.
    AktVazba->Vymaz();
}

// The folder's column order (ini text): the user's section, else "GLOBAL".
void TKWQuerySezDO::NactiRazeniSlozky()
{
    const TKDatovaTrida* trida = MasterObjekt->DatovaTrida();
    TKSQLConnection* session = ::KConnection(this);
    // Just masters of class group 8 have a row in TSLOZK with a layout. For the others the three
    // remembered values stay unset.
    if (MasterObjekt->GetId().isEmpty() || !trida || trida->SkupinaTridy() != 8 || !session)
        return;
    try {
        // The content's order type comes in the same statement, for the
        // list's order (NastavRazeni) that follows, and the folder's name
        // in the user's language, for the folder name strip. The layout is
        // read whole: it holds every user's section.
        TKHostVars vars({SQLArgId(QStringLiteral("Id"), MasterObjekt->GetId())});
        vars.AddOutputs({{"Poradi", KT_TEXT}, {"Typ", KT_TEXT}, {"Nazev", KT_TEXT}});
        if (!ProvedHostSQL(session,
                           QStringLiteral("SELECT PORADI_SLOUPCU_SLOZK, ORD_TYP_CONT_SLOZK, %1 "
                                          "INTO :Poradi, :Typ, :Nazev FROM TSLOZK WHERE ID_SLOZK = :<Id")
                               .arg(session->VyrazNazvuObjektu(QStringLiteral("ID_SLOZK"))),
                           vars))
            return;
        const QString text = vars.Value("Poradi").toString();
        // The folder's id is kept with each value, so a reader can tell whether it belongs to the
        // folder asked for.
        TypObsahuSlozky = {MasterObjekt->GetId(), vars.Value("Typ").toString()};
        NazevSlozky = {MasterObjekt->GetId(), vars.Value("Nazev").toString()};
        // Set even when the text is empty: an optional with an empty text means the layout was
        // read and there is none, an unset one that it was not read.
        PoradiSloupcu = text;
        if (text.isEmpty())
            return;
        TStringList radky;
        radky.SetText(text);
        TMemIniFile ini;
        ini.SetStrings(&radky);
        // The section is picked once. With sections "GLOBAL" and "NOVAK", the login "NOVAK" reads
        // its own ORDER and gets an empty order if that section has none; it does not fall back to
        // "GLOBAL". A login without a section reads "GLOBAL".
        const QString login = TKBaseUser::DejLoginJmeno(Uzivatel);
        const QString sekce = ini.SectionExists(login) ? login : QStringLiteral("GLOBAL");
        if (ini.SectionExists(sekce))
            RazeniSlozky = ini.ReadString(sekce, QStringLiteral("ORDER"), QString());
    } catch (std::exception&) {
        // The column order is a convenience: the list works without it.
    }
}

// Returns quietly while there is no statement or when the statement has no such parameter, as in a
// list without a master. An empty id is sent as a cleared parameter and not as an empty text.
void TKWQuerySezDO::NastavParametrMastera(const QString& id)
{
    TParam* param = CommandText().isEmpty() ? nullptr : Params()->FindParam(ParMasterId);
    if (!param)
        return;
    if (id.isEmpty())
        param->Clear();
    else
        param->SetAsString(id);
}

// The test for an empty id comes first, because otherwise an empty master would match a user
// without an id.
bool TKWQuerySezDO::JeUzivatel(const QString& id) const
{
    return !id.isEmpty() && id == TKBaseUser::DejIdUzivatele(Uzivatel);
}

// ---- building the statement

void TKWQuerySezDO::NavazTridu()
{
    // The lookup is repeated when the code differs from the bound class. If it throws, the
    // assignment does not happen and Trida still points at the earlier class.
    if (Trida && Trida->KodTridy() == FKodTridy)
        return;
    try {
        Trida = TKDatoveTridy::DejTriduPodleKodu(Uzivatel ? Uzivatel->DatoveTridy() : nullptr, FKodTridy, true);
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("Stabilizuj"), FKodTridy);
        throw;
    }
}

// The one place where the statement is built. It returns whether the list is ready. An
// ExceptLumravia goes on to the caller with context added, while other standard exceptions are
// handed to ZpracujVyjimku and the state reached so far is returned.
bool TKWQuerySezDO::Stabilizuj()
{
    // Returns the present state without work when the statement is current or may not be built
    // yet. An empty class code is accepted for a search folder alone.
    if (ComponentState().testFlag(csLoading) || Stabilizovano || !RefrPovolen
        || (FKodTridy.isEmpty() && !JeVyhlSlozka()))
        return Stabilizovano;
    TWaitCursor cekani(crSQLWait);
    // Remembered before anything changes, so that the list can be opened again at the end.
    const bool otevren = Active();
    // Stays false until the statement, parameter and order are all set, so a build that fails
    // halfway is tried again at the next call.
    Stabilizovano = false;
    // These values and FilterVyhlSlozky come from a search folder. They are reset before each
    // build, so that the conditions of an earlier folder do not stay in the new statement.
    FVzorekText.clear();
    FVzorekTyp = 3;
    FilterVyhlSlozky->Vymaz(false);
    FDnyVarovani.clear();
    try {
        // A search folder is read before the class is bound, as it is the one case that may come
        // here with an empty code.
        const QString idMastera = JeVyhlSlozka() ? NactiVyhlSlozku() : MasterObjekt->GetId();
        NavazTridu();
        if (!Slovnik || !GlobInfo) {
            MsgInternalError(this, QStringLiteral("Stabilizuj"),
                             Slovnik ? QStringLiteral("Není nastavena property GlobInfo")
                                     : QStringLiteral("Není připojen DatovySlovnik"),
                             kve_Velka);
            return false;
        }
        const QString prikaz = SestavPrikaz(idMastera);
        // Checked before the text is set, so a refused statement does not replace the present one.
        CtrCmdFulltext(prikaz);
        SetCommandText(prikaz);
        // The parameter is looked up in the statement just set, so this cannot move above
        // SetCommandText. MaMastera was decided by SestavPrikaz a moment ago.
        if (MaMastera)
            NastavParametrMastera(idMastera);
        NastavRazeni(idMastera);
        SetOrdered(true);
        // Has to be true before Open below: InternalOpen calls Stabilizuj again, and that call
        // must return at once instead of building a second time.
        Stabilizovano = true;
        CasNacteni = QDateTime::currentDateTime();
        // One object can be related to a master more than once, so in a relation list the relation
        // identifies the row and ID_OBJCT would not be unique.
        SetPrimaryKey(MaMastera ? QStringLiteral("ID_VAZBY") : QStringLiteral("ID_OBJCT"));
        IdMasteruSeznamu = idMastera;
        if (otevren)
            Open();
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("Stabilizuj"), QString());
        throw;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Stabilizuj"));
    }
    return Stabilizovano;
}

// Composes the select of the objects with the conditions on the objects themselves. FilterKontext
// is left to SestavPrikaz, because it goes to a different place in a relation list. Column choices
// rank as complete list, named columns, excluded columns, then the class's own list.
QString TKWQuerySezDO::ObjektovyPrikaz()
{
    const TKStdFieldsList* fieldy = Trida->StdFieldy();
    QString o;
    if (FSeznamKomplet)
        o = Trida->SqlList();
    else if (!FSeznamFieldu.isEmpty())
        o = NahradPrvni(Trida->SqlList(), QStringLiteral("*"), FSeznamFieldu);
    else if (!FBezFieldu.isEmpty() && fieldy)
        o = NahradPrvni(Trida->SqlList(), QStringLiteral("*"), fieldy->DejSeznamFieldu(FBezFieldu));
    else
        o = Trida->SqlListFieldy();
    // A condition on a column the list computes compares what the list shows.
    const QString sloupce = o;
    const auto podminka = [&](const QString& text) {
        return fieldy ? fieldy->VypocteneVPodmince(text, sloupce) : text;
    };
    // The joining text in front of the next condition. For "OB" the first condition opens the
    // where clause; for other classes it continues with "and", so their select must already
    // contain one. A plain "OB" list gets "where (not SABLONA_OBJCT) and (not DELETED_OBJCT)";
    // with TypAvizo the first condition is left out and "where" goes to the second.
    QString j = FKodTridy == QLatin1String("OB") ? QStringLiteral("where\r\n  ") : QStringLiteral("  and\r\n  ");
    // With VseEditovatelne neither the template nor the deleted condition is added, so rows of
    // both kinds can appear.
    if (!VseEditovatelne) {
        if (FMasterTypVazby != TypAvizo) {
            o += j + (FZobrazSablony ? QStringLiteral("(SABLONA_OBJCT)") : QStringLiteral("(not SABLONA_OBJCT)"));
            j = QStringLiteral(" and ");
        }
        // The read right is the server's read policy of the objects: an
        // expression of the row, checked on the rows the server reads. A
        // rights function here would be paid on every row of the folder
        // before the first page could be shown.
        o += j + (FMasterTypVazby == TypSmazane ? QStringLiteral("(DELETED_OBJCT)") : QStringLiteral("(not DELETED_OBJCT)"));
        j = QStringLiteral(" and\r\n");
    }
    if (!FilterVybPole.isEmpty()) {
        o += j + QStringLiteral("(") + podminka(FilterVybPole) + QStringLiteral(")");
        j = QStringLiteral(" and\r\n");
    }
    // Each expression gets its own brackets, so an "or" inside one filter cannot reach over the
    // "and" between them. Empty filters are skipped, as "()" would break the statement.
    for (const TKFilter* filtr : std::initializer_list<const TKFilter*>{FilterUziv.get(), FilterDalsi.get(), FilterPanel.get(),
                                  static_cast<const TKFilter*>(FilterFullTxt.get())}) {
        if (filtr->Vyraz().isEmpty())
            continue;
        o += j + QStringLiteral("  (") + podminka(filtr->Vyraz()) + QStringLiteral(")");
        j = QStringLiteral(" and \r\n");
    }
    if (!FilterVyhlSlozky->Vyraz().isEmpty())
        o += j + QStringLiteral("  (") + podminka(FilterVyhlSlozky->Vyraz()) + QStringLiteral(")");
    return o;
}

// Puts the object select and the word searches together, as a plain list or as a relation list
// when there is a master id. It also sets MaMastera, which the rest of the build relies on.
QString TKWQuerySezDO::SestavPrikaz(const QString& idMastera)
{
    QString o = ObjektovyPrikaz();
    // Turns a search pattern into a subquery. The word search and the content search may each give
    // a text; when both do, they are joined by "union", and when neither does, the result is
    // empty.
    auto hledani = [&](const QString& vzorek, quint8 typ, const QString& alias, bool podleId) {
        if (vzorek.isEmpty())
            return QString();
        QString slova;
        QString obsah;
        DejSQLHledaniSlov(FKodTridy, vzorek, typ, alias, false, podleId, slova);
        DejSQLHledaniObsahu(FKodTridy, vzorek, typ, alias, obsah);
        if (!slova.isEmpty() && !obsah.isEmpty())
            return obsah + QStringLiteral(" union ") + slova;
        return slova.isEmpty() ? obsah : slova;
    };
    TKSezDOPoddotazy poddotazy;
    poddotazy.Prvni = PrvniPoddotaz;
    // The last argument tells the search that something else already narrows the list by id: a
    // master or the first subquery.
    poddotazy.SlovaVyhl = hledani(FVzorekText, FVzorekTyp, QStringLiteral("ID_WORDS_VYHL"),
                                  !idMastera.isEmpty() || !PrvniPoddotaz.isEmpty());
    // Made after SlovaVyhl, since a word search from the folder counts here as one more narrowing
    // part.
    poddotazy.SlovaFullTxt = hledani(FilterFullTxt->Slova(), FilterFullTxt->Kde(), QStringLiteral("ID_WORDS"),
                                     !idMastera.isEmpty() || !PrvniPoddotaz.isEmpty() || !poddotazy.SlovaVyhl.isEmpty());
    // Cleared here and set again just before the relation statement is returned, so an exception
    // in between leaves no claim of a master.
    MaMastera = false;
    if (idMastera.isEmpty()) {
        // In a plain list the context filter is one more condition on the objects. A relation list
        // gets it separately through vazby.FilterKontext.
        if (!FilterKontext->Vyraz().isEmpty())
            o += QStringLiteral(" and (") + FilterKontext->Vyraz() + QStringLiteral(")");
        return SestavPrikazObjektu(o, poddotazy);
    }
    TKSezDOVazby vazby;
    vazby.KodTridy = FKodTridy;
    vazby.TypVazby = FMasterTypVazby;
    vazby.Nalehavost = FMasterNalehavost;
    // A given type may bring its extension code. Type 0 means no single type was chosen, and then
    // the user's preference says whether all types are shown; without a user or preferences the
    // answer is false.
    if (FMasterTypVazby != 0) {
        const TKTypVazby* typ = Slovnik->TypyVazeb() ? Slovnik->TypyVazeb()->DejTypVazby(FMasterTypVazby) : nullptr;
        if (typ && typ->SRozsirenim)
            vazby.KodRozsireni = typ->Kod;
    } else {
        vazby.VsechnyTypy = Uzivatel && Uzivatel->Preference()
                            && Uzivatel->Preference()->ReadBool(QStringLiteral("AVPR"), QStringLiteral("ZOBR_V_SOUVISI"), false);
    }
    // Applies to notices whose master is the signed-in user, so the same type under another master
    // is not limited to one side.
    vazby.JenStranaB = FMasterTypVazby == TypAvizo && JeUzivatel(idMastera);
    vazby.Sloupce = SloupceVazeb(idMastera);
    // Must be the same name that SloupceVazeb puts before ".*", otherwise the outer select would
    // refer to an unknown part.
    if (FSeznamKomplet)
        vazby.AliasObjektu = AliasObjektuVazeb;
    vazby.Objekty = o;
    vazby.Poddotazy = poddotazy;
    vazby.FilterKontext = FilterKontext->Vyraz();
    MaMastera = true;
    return SestavPrikazVazeb(vazby);
}

// The column list of a relation list, with the columns that some relation
// types and masters add.
QString TKWQuerySezDO::SloupceVazeb(const QString& idMastera)
{
    // Every column of the objects comes through the name of their part: its
    // tables are not seen outside it. The columns some relation types add
    // follow the name of the object, or that part's columns.
    const QString nazev = FSeznamKomplet ? AliasObjektuVazeb + QStringLiteral(".*,") : QStringLiteral("NAZEV_OBJCT,");
    // Starts from the same precedence of column choices as ObjektovyPrikaz, so the outer list
    // names just what the inner select supplies. The additions below are made by text replacement
    // around the name column.
    QString k;
    if (FSeznamKomplet)
        k = nazev;
    else if (!FSeznamFieldu.isEmpty())
        k = FSeznamFieldu;
    else if (!FBezFieldu.isEmpty() && Trida->StdFieldy())
        k = Trida->StdFieldy()->DejSeznamJmen(FBezFieldu);
    else
        k = Trida->SeznamJmenFieldu();
    const QString kodMastera = MasterObjekt->KodTridy();
    if (FMasterTypVazby != TypAvizo) {
        bool spis = FMasterTypVazby == TypSpis;
        // The server is asked only when the relation type has not settled the matter and the
        // master's class is "OBSLPS", which saves a statement for the other lists.
        if (!spis && kodMastera == QLatin1String("OBSLPS"))
            spis = ::KConnection(this)->DejSQLBool(
                QStringLiteral("SET :Result = ((SELECT SPECIALIZACE_SLPRO from TSLPRO where ID_SLPRO = :<Id) IN (\"S\", \"P\"))"),
                false, {SQLArgId(QStringLiteral("Id"), idMastera)});
        if (spis)
            k = NahradPrvni(k, nazev, QStringLiteral("NAZEV_OBJCT, Dej_cj_ve_spisu(ID_VAZBY) as CISLO_JEDNACI_VAOBX,"));
    }
    if (FMasterTypVazby == TypSkladOperace) {
        // Lists of "OBPD" classes already have a column of this name, so the function takes its
        // place under the same name. Elsewhere it is added after the object's name.
        if (Zacina(FKodTridy, "OBPD"))
            k = NahradPrvni(k, QStringLiteral("ZUST_SUM_PRSKA,"),
                            QStringLiteral("Dej_Zust_Produ_Oper_SlDkl(ID_VAZBY) as ZUST_SUM_PRSKA,"));
        else
            k = NahradPrvni(k, nazev, QStringLiteral("NAZEV_OBJCT, Dej_Zust_Produ_Oper_SlDkl(ID_VAZBY) as ZUST_SUM_PRSKA,"));
    }
    if (Zacina(FKodTridy, "OBSUOS") && Zacina(kodMastera, "OBSU")) {
        auto* glob = qobject_cast<TKGlobInfo*>(GlobInfo);
        // Without global settings the option is empty, which ends in the assignment column below.
        const QString volba =
            glob ? glob->DejPromennouStr(QStringLiteral("OBSU"), QStringLiteral("ZOBR_PRAC_VIEW_KONT")).toUpper() : QString();
        const QString zarazeni = QStringLiteral(" Dej_prac_zaraz_asstring(ID_VAZBY) as PRAC_ZARAZ_OSOBY,");
        const QString pracoviste = QStringLiteral(" Dej_Pracoviste_AsString(ID_VAZBY) as PRACOVISTE_OSOBY,");
        if (volba == QLatin1String("ZP"))
            k = NahradPrvni(k, nazev, nazev + zarazeni + pracoviste);
        else if (volba != QLatin1String("XX")) {
            // "ZP" gives both columns and "XX" none. Otherwise a "P" in second place after a
            // letter other than "Z" gives the workplace alone: "XP" adds PRACOVISTE_OSOBY, while
            // "ZX", "A" or an empty option adds PRAC_ZARAZ_OSOBY.
            const bool jenPracoviste = volba.size() >= 2 && !volba.startsWith(u'Z') && volba.at(1) == u'P';
            k = NahradPrvni(k, nazev, nazev + (jenPracoviste ? pracoviste : zarazeni));
        }
    }
    // The pieces end with a comma so that they can be chained; the last one must go before the
    // list is put into a select.
    if (k.endsWith(u','))
        k.chop(1);
    return k;
}

// The folder's content order type (ORD_TYP_CONT_SLOZK): for the list's
// first build after the master's change as read with its column layout,
// else read now.
QString TKWQuerySezDO::TypObsahu(const QString& idSlozky)
{
    std::optional<std::pair<QString, QString>> precteny;
    // The swap empties the member, so the remembered value serves one call and a later build reads
    // the current one from the server.
    precteny.swap(TypObsahuSlozky);
    // A value remembered for a different folder is ignored and the server is asked.
    if (precteny && precteny->first == idSlozky)
        return precteny->second;
    return ::KConnection(this)->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT ORD_TYP_CONT_SLOZK from TSLOZK where ID_SLOZK = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), idSlozky)});
}

// Chooses the order for the build; the first matching branch wins. The folder's saved order stands
// before the rules by class, and the object's name is the last resort. It needs MaMastera from
// SestavPrikaz.
void TKWQuerySezDO::NastavRazeni(const QString& idMastera)
{
    const TKDatovaTrida* tridaMastera = MasterObjekt->DatovaTrida();
    QString razeni;
    // Without a content class the prefix "OB" is used, so a folder's saved order then applies to
    // every class whose code begins so.
    const QString obsahMastera = tridaMastera && !tridaMastera->KodTridyObsahu().isEmpty()
                                     ? tridaMastera->KodTridyObsahu()
                                     : QStringLiteral("OB");
    // The saved order names columns of the folder's content, so it is used just when the list's
    // class falls under that content. With content "OBDO" a list of "OBDOPEBV" takes it and a list
    // of "OBKO" does not.
    if (!RazeniSlozky.isEmpty() && !idMastera.isEmpty() && tridaMastera && FKodTridy.startsWith(obsahMastera)) {
        razeni = RazeniSlozky;
    } else if (idMastera == QLatin1String("391586")) {
        razeni = QStringLiteral("SIZE_OBJCT desc");
    } else if (MaMastera && tridaMastera && Zacina(tridaMastera->KodTridy(), "OBSL") && FMasterTypVazby > 0
               && FMasterTypVazby == const_cast<TKDatovaTrida*>(tridaMastera)->DejTypVazbyObsahu()
               && TypObsahu(idMastera) == QLatin1String("U")) {
        // Reached for an "OBSL" folder listed by its own content relation with order type "U".
        // TypObsahu stands last in the condition because it may ask the server, and the cheaper
        // tests rule out most lists.
        razeni = QStringLiteral("ODEZVA_VAZBY, NAZEV_OBJCT");
    } else if (Zacina(FKodTridy, "OBDO")) {
        // Descending unless the user's preference says otherwise, also when there is no user or
        // preference. "OBDOPEBV" is ascending whatever the preference is.
        const bool sestupne = (!Uzivatel || !Uzivatel->Preference()
                               || Uzivatel->Preference()->ReadBool(QStringLiteral("TBLK"), QStringLiteral("ORDER_OBDO_DESC"), true))
                              && FKodTridy != QLatin1String("OBDOPEBV");
        // The time of day is cut off, so objects of one day form a group and are sorted by number
        // inside it.
        razeni = QStringLiteral("TimeStamp2Date(DAT_VZNIK_OBJCT)") + (sestupne ? QStringLiteral(" desc") : QString())
                 + QStringLiteral(", CISLO_OBJCT");
    } else if (Zacina(FKodTridy, "OBPD") && Uzivatel) {
        razeni = Uzivatel->DejRazeniProduktu();
    } else if (FKodTridy == QLatin1String("OBDMSMPL")) {
        razeni = QStringLiteral("DAT_START_SMLOU");
    } else if (Zacina(FKodTridy, "OBKO") || Zacina(FKodTridy, "OBPC") || Zacina(FKodTridy, "OBDMPO")
               || Zacina(FKodTridy, "OBDMSM")) {
        // Objects stored in the same second keep one order: the newer object first.
        razeni = QStringLiteral("DAT_VZNIK_OBJCT desc, ID_OBJCT desc");
    } else {
        // Notices made in the same second keep one order: the newer relation first.
        razeni = MaMastera && FMasterTypVazby == TypAvizo ? QStringLiteral("DT_CREATE_VAZBY desc, ID_VAZBY desc")
                                                           : QStringLiteral("NAZEV_OBJCT");
    }
    // Read for this build only; a later one reads it anew.
    TypObsahuSlozky.reset();
    // The base version is called on purpose: the override in this class would refresh a list that
    // is still open during the build.
    TKWQuery::SetOrder(razeni);
}

// Looks for the word in the finished text, whatever its case, so it catches a full-text condition
// from any filter. The check applies while the global setting is 'X'; without GlobInfo it is
// skipped.
void TKWQuerySezDO::CtrCmdFulltext(const QString& text)
{
    if (GlobInfo && GlobInfo->FulltxtRefrOnline() == QLatin1Char('X') && text.toUpper().contains(QLatin1String("FULLTEXT")))
        throw ExceptLumravia(QStringLiteral("Fulltextový systém je vypnut - požadovanou činnost nelze provést"), {},
                             kve_Mala, nullptr, QStringLiteral("CtrCmdFulltext"), QStringLiteral("24"), text);
}

// ---- opening, refreshing, editing

void TKWQuerySezDO::InternalOpen()
{
    // Without a connection the limit is 0, and 0 switches the recording off.
    const int limit = ::KConnection(this) ? ::KConnection(this)->LimitPomalehoPrikazu() : 0;
    QElapsedTimer cas;
    cas.start();
    // Counted in the measured time, because building may itself ask the server. If the statement
    // is current, the call returns at once.
    Stabilizuj();
    FTitulkyNastaveny = false;
    {
        TWaitCursor cekani(crSQLWait);
        TKWQuery::InternalOpen();
    }
    const double sekund = cas.elapsed() / 1000.0;
    // The record is filed under the master's id, so a slow list without a master is not recorded.
    // With a limit of 2, an open of 2600 ms gives 2.6 and is recorded.
    if (limit > 0 && sekund > limit && !IdMasteruSeznamu.isEmpty())
        ZapisPomalyPrikaz(sekund);
}

// A slow open is recorded with the statement's text only: the values of
// its host variables never reach the log.
void TKWQuerySezDO::ZapisPomalyPrikaz(double sekund)
{
    try {
        QString zprava = QStringLiteral("LongTime") + CrLf;
        // Walks from the list up through its owners, so the record shows which form or module the
        // list belongs to.
        for (const TComponent* c = this; c; c = c->Owner())
            zprava += c->ClassName() + QStringLiteral(": ") + c->Name() + CrLf;
        zprava += CrLf + CommandText();
        TKSQLQuovaStoredProc* proc = ::KConnection(this)->StProcLogEvent();
        // The procedure object belongs to the connection and may hold the values of an earlier
        // record.
        proc->ClearParams();
        proc->ParamByName(QStringLiteral("IdObjct"))->SetAsString(IdMasteruSeznamu);
        proc->ParamByName(QStringLiteral("Type"))->SetAsString(QStringLiteral("D"));
        proc->ParamByName(QStringLiteral("SubSys"))->SetAsString(QStringLiteral("DLG"));
        proc->ParamByName(QStringLiteral("ExCode"))->SetAsString(QStringLiteral("LOTIM"));
        proc->ParamByName(QStringLiteral("Resp"))->SetAsInteger(1);
        proc->ParamByName(QStringLiteral("Routine"))->SetAsString(Name());
        proc->ParamByName(QStringLiteral("Value"))->SetAsString(QString::number(qRound(sekund)));
        proc->ParamByName(QStringLiteral("Message"))->SetAsString(zprava);
        proc->Execute();
    } catch (std::exception&) {
        // Best effort: a list that opened is not failed by its log record.
    }
}

// The mark of a postponed refresh is cleared after the base call, so it stays set if the refresh
// throws.
void TKWQuerySezDO::InternalRefresh()
{
    TKWQuery::InternalRefresh();
    OdlozenyRefresh = false;
}

// The relation's data may have changed along with the object's, so the held relation no longer
// counts as loaded.
void TKWQuerySezDO::RefrAktObj()
{
    TKWQuery::RefrAktObj();
    AktVazba->SetStabilni(false);
}

// Keeps pointers to three columns for quick access. With init false they become null, so they do
// not point at fields that are being released; a column missing from the list gives null too.
void TKWQuerySezDO::PripojFieldy(bool init)
{
    TKWQuery::PripojFieldy(init);
    auto najdi = [&](const char* name) { return init ? FindField(QLatin1String(name)) : nullptr; };
    FldDtlEndStgObjct = najdi("DTL_END_STG_OBJCT");
    FldDtlEndProcObjct = najdi("DTL_END_PROC_OBJCT");
    FldIdStageObjct = najdi("ID_STAGE_OBJCT");
}

// New rows are refused unless PovolitVlozeni was set beforehand. Abort leaves the method, so the
// base step does not run.
void TKWQuerySezDO::DoOnNewRecord()
{
    if (!PovolitVlozeni) {
        MsgInternalError(this, QStringLiteral("DoOnNewRecord"),
                         QStringLiteral("Vkládání nových záznamů do tohoto typu komponenty není možné"), kve_Mala);
        Abort();
    }
    TKWQuery::DoOnNewRecord();
}

// Checks again for an insert that reached the post another way; edits of existing rows pass. The
// permission covers one record and is withdrawn after the base step, so it survives a post refused
// there.
void TKWQuerySezDO::DoBeforePost()
{
    if (State() == TDataSetState::dsInsert && !PovolitVlozeni) {
        MsgInternalError(this, QStringLiteral("DoBeforePost"),
                         QStringLiteral("Vkládání nových záznamů do tohoto typu komponenty není možné"), kve_Mala);
        Abort();
    }
    TKWQuery::DoBeforePost();
    PovolitVlozeni = false;
}

void TKWQuerySezDO::DoBeforeCancel()
{
    TKWQuery::DoBeforeCancel();
    PovolitVlozeni = false;
}

// While a permitted insert is under way, the answer "save" is turned into "discard", so leaving
// the row does not store the new record. Other answers pass unchanged.
TUnsavedChange TKWQuerySezDO::DoUnsavedChange(TUnsavedChange defaultAnswer)
{
    const TUnsavedChange odpoved = TKWQuery::DoUnsavedChange(defaultAnswer);
    return PovolitVlozeni && odpoved == ucSave ? ucDiscard : odpoved;
}

// The object itself is removed by the server procedure after the base step. The id is read from
// the current row at that point, so the base step must leave the row in place.
void TKWQuerySezDO::DoJoinedDelete()
{
    TKWQuery::DoJoinedDelete();
    ::KConnection(this)->ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"),
                                   {SQLArgId(QStringLiteral("Id"), FieldByName(QStringLiteral("ID_OBJCT"))->AsString())});
}

// ---- the current row and linked viewers

QString TKWQuerySezDO::GetIdObjektu()
{
    // A closed or empty list gives an empty id, as does one without the column.
    const TField* pole = Active() && !IsEmpty() ? FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    return pole ? pole->AsString() : QString();
}

void TKWQuerySezDO::SetIdObjektu(const QString& value)
{
    Locate(PrimaryKey(), value, {});
}

QString TKWQuerySezDO::DejIdVazby()
{
    // Goes by the master the rows were read for and not by MasterObjekt, which can already hold a
    // newer one.
    const TField* pole = !IdMasteruSeznamu.isEmpty() && Active() ? FindField(QStringLiteral("ID_VAZBY")) : nullptr;
    return pole ? pole->AsString() : QString();
}

// The current row's relation, loaded again only when the row's differs.
TKVazba* TKWQuerySezDO::DejVazbu()
{
    // A list without a master has no relation in its rows, so the held object is returned as it
    // is. The pointer is not null in either case and remains the list's property.
    if (IdMasteruSeznamu.isEmpty())
        return AktVazba;
    const QString id = DejIdVazby();
    if (AktVazba->Id() != id) {
        // Set before the relation is filled, because Stabilizuj loads it from the server when the
        // row lacks the columns.
        AktVazba->SetSpojeni(::KConnection(this));
        if (id.isEmpty())
            AktVazba->Vymaz();
        else if (!VazbaZRadku(id))
            AktVazba->Stabilizuj(id);
    }
    return AktVazba;
}

// The list's row holds the relation's columns (the folder's statement
// selects TVAZBY.*): the relation is taken from them, as the row shows it.
bool TKWQuerySezDO::VazbaZRadku(const QString& id)
{
    TKVazba::Hodnoty hodnoty;
    // Hodnoty and SloupceRadku run in the same order: positions 0 to 5 are whole numbers and those
    // from 6 on are times. A column added in the middle would shift this border.
    for (size_t i = 0; i < hodnoty.size(); ++i) {
        const TField* pole = FindField(QLatin1String(TKVazba::SloupceRadku[i]));
        // One missing column is enough to give up. AktVazba has not been touched yet, so DejVazbu
        // can load it by id.
        if (!pole)
            return false;
        if (pole->IsNull())
            hodnoty[i] = QVariant();
        else if (i >= 6)
            hodnoty[i] = FromQDateTime(pole->AsDateTime());
        else
            hodnoty[i] = pole->AsLargeInt();
    }
    AktVazba->Nastav(id, hodnoty);
    return true;
}

// Without a master, or when the list is closed or lacks the column, the state is reported as 2.
int TKWQuerySezDO::DejStavVazby()
{
    const TField* pole = MaMastera && Active() ? FindField(QStringLiteral("STAT_AKT_VAZBY")) : nullptr;
    return pole ? pole->AsInteger() : 2;
}

// Links a viewer once, or unlinks it; null and repeated links are ignored, and so is unlinking an
// unknown one. The list holds plain pointers, so a viewer has to unlink itself before it is
// destroyed.
void TKWQuerySezDO::NavazProhlizec(IKNavazanyProhlizec* prohlizec, bool odpojit)
{
    auto it = std::find(NavazaneProhlizece.begin(), NavazaneProhlizece.end(), prohlizec);
    if (odpojit) {
        if (it != NavazaneProhlizece.end())
            NavazaneProhlizece.erase(it);
    } else if (prohlizec && it == NavazaneProhlizece.end()) {
        NavazaneProhlizece.push_back(prohlizec);
    }
}

// Any pinned viewer that cannot leave its object stops the move. This comes before the base step,
// so nothing has been changed for the new row yet.
void TKWQuerySezDO::DoBeforeScroll()
{
    for (IKNavazanyProhlizec* prohlizec : NavazaneProhlizece)
        if (prohlizec->JePrispendlen() && !prohlizec->MuzeOpustitObjekt())
            Abort();
    TKWQuery::DoBeforeScroll();
}

void TKWQuerySezDO::DoAfterScroll()
{
    // While the controls are off the viewers do not follow, which spares them each step of a long
    // pass through the rows. ZapniOvladaciPrvky catches up.
    if (!OvladaciPrvkyVypnuty) {
        // A viewer may unpin itself while it follows the row.
        const std::vector<IKNavazanyProhlizec*> prohlizece = NavazaneProhlizece;
        for (IKNavazanyProhlizec* prohlizec : prohlizece) {
            // A viewer that is not pinned or does not take this object keeps what it shows.
            if (!prohlizec->JePrispendlen() || !prohlizec->PrijmeObjekt(AktObjekt))
                continue;
            if (IsEmpty()) {
                prohlizec->NastavSeznam(nullptr);
                continue;
            }
            // The viewer's old master and relation are emptied before the new object is set, so
            // that it does not combine the new object with data of the previous row.
            if (TKDatObjekt* master = prohlizec->GetMasterObj())
                master->Clear();
            if (TKVazba* vazba = prohlizec->GetVazba())
                vazba->Vymaz();
            prohlizec->SetAktObj(AktObjekt);
            prohlizec->SetMasterObj(MasterObjekt);
            prohlizec->SetAktVazba(DejVazbu());
        }
    }
    TKWQuery::DoAfterScroll();
}

// The move is reported once more for the row the list has ended on, since the viewers missed the
// ones before.
void TKWQuerySezDO::ZapniOvladaciPrvky()
{
    OvladaciPrvkyVypnuty = false;
    DoAfterScroll();
}

// Moves the list itself. The result is the list's own current object and not a copy, or null when
// there is no earlier row. The argument is not used.
TKDatObjekt* TKWQuerySezDO::DejPredchoziObjekt(const QString&)
{
    Prior();
    return Bof() ? nullptr : AktObjekt;
}

TKDatObjekt* TKWQuerySezDO::DejDalsiObjekt(const QString&)
{
    Next();
    return Eof() ? nullptr : AktObjekt;
}

// ---- texts

QString TKWQuerySezDO::GetTiskSestFiltPopis()
{
    // The filter text for print: descriptions joined by "a zároveň", without those of FilterDalsi
    // and FilterVyhlSlozky. A handler gets the text last and can change it.
    QStringList popisy;
    for (const TKFilter* filtr : std::initializer_list<const TKFilter*>{static_cast<const TKFilter*>(FilterFullTxt.get()), FilterPanel.get(),
                                  FilterUziv.get(), FilterKontext.get()})
        if (!filtr->Popis().isEmpty())
            popisy << filtr->Popis();
    QString text = popisy.join(QStringLiteral("\r\n  a zároveň\r\n"));
    if (OnGetTiskSestFiltPopis)
        OnGetTiskSestFiltPopis(this, text);
    return text;
}

// A heading from the base class has priority. Otherwise it is composed of the class, then the
// master and then the relation type, each added on a new line when present. Notices have their own
// wording and end earlier.
QString TKWQuerySezDO::GetTiskSestNadpis()
{
    QString text = TKWQuery::GetTiskSestNadpis();
    if (!text.isEmpty() || !Trida)
        return text;
    text = QStringLiteral("Seznam objektů druhu %1").arg(Trida->Nazev());
    if (MasterObjekt->GetId().isEmpty())
        return text;
    if (FMasterTypVazby == TypAvizo)
        return text + CrLf + QStringLiteral("avizovaných uživateli %1").arg(MasterObjekt->Nazev());
    const TKDatovaTrida* tridaMastera = MasterObjekt->DatovaTrida();
    text += CrLf + QStringLiteral("souvisejících s \"") + MasterObjekt->Nazev() + QStringLiteral("\" (")
            + (MasterObjekt->Cislo().isEmpty() ? QString() : MasterObjekt->Cislo() + QStringLiteral(", "))
            + (tridaMastera ? tridaMastera->Nazev() : QString()) + QStringLiteral(")");
    if (FMasterTypVazby != 0 && Slovnik && Slovnik->TypyVazeb())
        text += CrLf + QStringLiteral("propojením typu \"") + Slovnik->TypyVazeb()->DejNazev(FMasterTypVazby)
                + QStringLiteral("\"");
    return text;
}

// The base class's id comes first; the current object serves as a fallback while the list is open.
QString TKWQuerySezDO::DejIdProUsrInfo()
{
    const QString id = TKWQuery::DejIdProUsrInfo();
    if (!id.isEmpty())
        return id;
    return Active() ? AktObjekt->GetId() : QString();
}

// A short text for the current object: address and e-mail for some "OBSU" rows, serial number and
// number for some "OBPR" rows, else the number, or the name when there is no number.
QString TKWQuerySezDO::DejPopisAktObjektu()
{
    if (AktObjekt->GetId().isEmpty())
        return {};
    auto text = [this](const char* jmeno) {
        const TField* pole = FindField(QLatin1String(jmeno));
        return pole ? pole->AsString() : QString();
    };
    // The row's own class is asked, since it can be narrower than the class of the list.
    const TKDatovaTrida* tridaRadku = AktObjekt->DatovaTrida();
    const quint8 skupina = tridaRadku ? tridaRadku->SkupinaTridy() : 0;
    // The column is looked for first because a list with chosen columns may lack it; then the
    // general text at the end is used. Further columns that are missing come out as empty texts.
    if (Zacina(FKodTridy, "OBSU") && skupina == 1 && AktObjekt->KodTridy() != QLatin1String("OBSUDL")
        && FindField(QStringLiteral("DFLT_MISTO_SUBJC")))
        return text("DFLT_MISTO_SUBJC") + QStringLiteral(", ") + text("DFLT_ULICE_SUBJC") + CrLf
               + text("EMAILDFLT_SUBJC");
    if (Zacina(FKodTridy, "OBPR") && skupina == 6 && FindField(QStringLiteral("SERIAL_NO_PREDM")))
        return QStringLiteral("Výr.číslo: ") + text("SERIAL_NO_PREDM") + QStringLiteral(", ") + AktObjekt->Cislo();
    return AktObjekt->Cislo().isEmpty() ? AktObjekt->Nazev() : AktObjekt->Cislo();
}

// ---- requests

void TKWQuerySezDO::NaplnZadostDleRezimu(TKBaseZadostOprohlizec* zadost, int kod)
{
    // Codes 1 to 4 become modes 4 to 7, for example 2 gives 5. Any other code, such as 0 or 5,
    // gives mode 0.
    NaplnZadostOprohlizec(zadost, kod >= 1 && kod <= 4 ? quint8(kod + 3) : 0);
}

// Fills a viewer request from the list's current state. An error is handed to ZpracujVyjimku and
// does not reach the caller, so the request can stay partly filled.
void TKWQuerySezDO::NaplnZadostOprohlizec(TKBaseZadostOprohlizec* zadost, quint8 rezim)
{
    if (!zadost)
        return;
    try {
        zadost->Vycistit();
        // Modes 4 to 7 go without the current object; the master is passed in every mode.
        if (rezim < 4 || rezim > 7)
            zadost->SetObjekt(AktObjekt);
        zadost->SetMasterObjekt(MasterObjekt);
        zadost->SetRezim(rezim);
        const TKDatovaTrida* tridaMastera = MasterObjekt->DatovaTrida();
        // For a master of class group 8 the relation is passed even when no relation type was
        // chosen, if the object belongs to that folder.
        if (tridaMastera && tridaMastera->SkupinaTridy() == 8 && AktObjekt->PatriDoSlozky(MasterObjekt))
            zadost->SetVazba(DejVazbu());
        if (FMasterTypVazby == 0)
            return;
        const TKTypVazby* typ = Slovnik && Slovnik->TypyVazeb() ? Slovnik->TypyVazeb()->DejTypVazby(FMasterTypVazby) : nullptr;
        // Unknown and system relation types are not put into the request.
        if (!typ || typ->Systemova)
            return;
        TKVazba* vazba = DejVazbu();
        // The row's relation is passed when it is of the chosen type. Otherwise the request gets a
        // relation that has a type but is not taken from the row, and it is marked stable.
        if (!vazba->Id().isEmpty() && vazba->IdTypu() == FMasterTypVazby) {
            zadost->SetVazba(vazba);
        } else {
            zadost->Vazba()->SetIdTypu(FMasterTypVazby);
            zadost->Vazba()->SetStabilni(true);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("NaplnZadostOprohlizec"));
    }
}

// Sets the list up from a search request. Closing comes first, because Stabilizuj reopens just a
// list that was open, so the setters below can rebuild without reading rows each time.
void TKWQuerySezDO::InitPodleZadostiOVyhl(TKZadostOVyhledavac* zadost)
{
    try {
        Close();
        // Has to precede the filters: a change of class clears the panel filter and others.
        SetKodTridy(zadost->DejKodTridy());
        if (zadost->MaFilterParams()) {
            // Trida is used right below, and SetKodTridy does not bind it when its build was held
            // back.
            NavazTridu();
            TKSetFilterParams* params = zadost->DejFilterParams();
            TKFilterFullText fulltext;
            fulltext.SetVyraz(Trida->DejFulltextVyraz(params));
            fulltext.SetPopis(Trida->DejFulltextPopis(params));
            SetFilterFullText(&fulltext);
            TKFilter panel;
            panel.SetVyraz(Trida->DejFiltrVyraz(params));
            panel.SetPopis(Trida->DejFiltrPopis(params));
            SetFilterPanel(&panel);
        }
        // Set for each request, with or without parameters; a null filter clears the one from
        // before.
        SetFilterKontext(zadost->Filter());
        // Builds whatever is still stale, and returns at once if the last setter already did so.
        Stabilizuj();
    } catch (ExceptLumravia& e) {
        DoplnKontextVyjimky(e, this, QStringLiteral("InitPodleZadostiOVyhl"), QString());
        throw;
    }
}
