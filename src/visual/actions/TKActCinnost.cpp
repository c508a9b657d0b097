#include "visual/actions/TKActCinnost.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KPravaCinnosti.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "visual/trees/KPrevzeti.h"
#include "visual/forms/IMainWindow.h"

#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The read right of Pravo_Objct_Uziv's kinds (R, W, D, I).
constexpr quint8 PristupCteni = 0;


const QString KodVystaveni = QStringLiteral("VYSTAVEN_DOKLA");
const QString KodOdvystaveni = QStringLiteral("ODVYSTAVEN_DOKLA");

// The answers shared while a TKPravoCteniJednou lives, by object id.
struct TPravaCteni {
    int Rozsahu = 0;
    std::map<QString, bool> Odpovedi;
};

TPravaCteni& PravaCteni()
{
    static TPravaCteni prava;
    return prava;
}

// The right questions waiting while a TKPravaCinnostiNaJednou lives, each
// with whoever waits for it (an activity, a command) and what takes the
// answer.
struct TOtazkaPrava {
    QPointer<QObject> Kdo;
    TOtazkaCinnosti Otazka;
    std::function<void(bool)> Odpoved;
};

struct TPravaCinnosti {
    int Rozsahu = 0;
    std::vector<TOtazkaPrava> Otazky;
};

TPravaCinnosti& PravaCinnosti()
{
    static TPravaCinnosti prava;
    return prava;
}

// False when no scope collects: the activity asks on its own. One question
// waits for each activity: its newer question replaces the older.
bool OdlozOtazku(QObject* kdo, const TOtazkaCinnosti& otazka, std::function<void(bool)> odpoved)
{
    TPravaCinnosti& prava = PravaCinnosti();
    if (prava.Rozsahu == 0)
        return false;
    const auto it = std::find_if(prava.Otazky.begin(), prava.Otazky.end(),
                                 [&](const TOtazkaPrava& o) { return o.Kdo == kdo; });
    if (it != prava.Otazky.end())
        *it = {kdo, otazka, std::move(odpoved)};
    else
        prava.Otazky.push_back({kdo, otazka, std::move(odpoved)});
    return true;
}

void ZeptejSeNaPrava(std::vector<TOtazkaPrava> otazky)
{
    std::erase_if(otazky, [](const TOtazkaPrava& o) { return o.Kdo.isNull(); });
    TKSQLConnection* session = DejKSQLConnection();
    if (otazky.empty() || !session)
        return;
    // One column per object, code and kind: questions asked alike share it.
    std::vector<TOtazkaCinnosti> dotaz;
    std::map<std::tuple<QString, QString, TDruhPrava>, size_t> sloupce;
    std::vector<size_t> sloupecOtazky;
    for (const TOtazkaPrava& o : otazky) {
        const TOtazkaCinnosti& q = o.Otazka;
        const auto [it, nova] = sloupce.try_emplace({q.IdObjektu, q.KodCinnosti, q.Druh}, dotaz.size());
        if (nova)
            dotaz.push_back(q);
        sloupecOtazky.push_back(it->second);
    }
    // A refused question leaves the activities disabled, as their own would.
    const std::optional<std::vector<bool>> odpovedi = PravaUzivCinnosti(*session, dotaz);
    if (!odpovedi)
        return;
    // The read rights are shared answers while the activities take them.
    const TKPravoCteniJednou sdilene;
    for (size_t i = 0; i < otazky.size(); ++i)
        if (!otazky[i].Kdo.isNull())
            otazky[i].Odpoved((*odpovedi)[sloupecOtazky[i]]);
}

bool Nestabilni(const TComponent& akce)
{
    return akce.ComponentState() & (csLoading | csReading | csDestroying | csDesigning);
}

// The session's answer or, for an application exception, the message shown
// and no answer.
template <class F>
std::optional<bool> ZeptejSe(TObject* akce, F otazka)
{
    try {
        return otazka();
    } catch (ExceptLumravia& e) {
        ZobrazChybuAplikace(e, akce, QStringLiteral("GetEnabledPrava"));
        return std::nullopt;
    }
}

} // namespace

QString TextBezKoduCinnosti(const QString& jmenoAkce)
{
    return QStringLiteral("TKActCinnost \"") + jmenoAkce + QStringLiteral("\" - není zadán kód činnosti");
}

// ---- TKActCinnost ---------------------------------------------------------------------

TKActCinnost::TKActCinnost(TComponent* owner)
    : TAction(owner), FAktObjekt(std::make_unique<TKDatObjekt>()), FAktProtiObj(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(DejKSQLConnection()))
{
}

TKActCinnost::~TKActCinnost() = default;

TKActCinnost* TKActCinnost::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnost(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

void TKActCinnost::PrevezmiNastaveni(const TKActCinnost& zdroj)
{
    SetCaption(zdroj.Caption());
    SetHint(zdroj.Hint());
    SetImageIndex(zdroj.ImageIndex());
    FDisplayMode = zdroj.FDisplayMode;
    FKodTridy = zdroj.FKodTridy;
    FKodCinnosti = zdroj.FKodCinnosti;
    FDotazVaznost = zdroj.FDotazVaznost;
    FDotazText = zdroj.FDotazText;
    FCursorSQLExec = zdroj.FCursorSQLExec;
    FAkceptovatPrava = zdroj.FAkceptovatPrava;
    FPozadujeObjekt = zdroj.FPozadujeObjekt;
    FStateForEnabled = zdroj.FStateForEnabled;
    FCheckEditObsah = zdroj.FCheckEditObsah;
    FMenuProCinnost = zdroj.FMenuProCinnost;
    OnExecute = zdroj.OnExecute;
}

void TKActCinnost::SetPovoleno(bool value)
{
    NastavProEnabled(FPovoleno, value);
}

void TKActCinnost::SetStavDatasetu(TDataSetState value)
{
    NastavProEnabled(FStavDatasetu, value);
}

void TKActCinnost::SetEditObsahu(bool value)
{
    NastavProEnabled(FEditObsahu, value);
}

void TKActCinnost::SetKodCinnosti(const QString& value)
{
    if (FKodCinnosti == value)
        return;
    FKodCinnosti = value;
    ZrusCache();
}

void TKActCinnost::SetAkceptovatPrava(bool value)
{
    FAkceptovatPrava = value;
    ZrusCache();
}

void TKActCinnost::SetStateForEnabled(TDataSetState value)
{
    NastavProEnabled(FStateForEnabled, value);
}

void TKActCinnost::SetCheckEditObsah(bool value)
{
    NastavProEnabled(FCheckEditObsah, value);
}

void TKActCinnost::PrepocitejEnabled()
{
    SetEnabled(FPovoleno && GetEnabledPrava() && FStavDatasetu <= FStateForEnabled
               && !(FCheckEditObsah && FEditObsahu));
}

bool TKActCinnost::GetEnabledPrava()
{
    if (!FAkceptovatPrava)
        return PravaBezCinnosti();
    if (FPravaPlatne)
        return FPravaVysledek;
    FPravaVysledek = false;
    if (Nestabilni(*this))
        return false;
    if (FKodCinnosti.isEmpty()) {
        ZobrazZpravu(TextBezKoduCinnosti(Name()));
        return false;
    }
    if (FAktObjekt->Nacten() && !FAktObjekt->GetIdObjektu().isEmpty()) {
        if (!PravaNaServeru())
            return false;
    }
    FPravaPlatne = true;
    return FPravaVysledek;
}

// Without the activity rights the object's read right decides, not cached
// by the activity: it changes with the object's rights. Within a save the
// activities share one answer per object; where the answers are shared and
// the activities' rights are collected, the read right waits for their
// statement too.
bool TKActCinnost::PravaBezCinnosti()
{
    const QString id = FAktObjekt->GetIdObjektu();
    if (id.isEmpty())
        return true;
    TPravaCteni& prava = PravaCteni();
    if (const auto it = prava.Odpovedi.find(id); it != prava.Odpovedi.end())
        return it->second;
    if (TKPravoCteniJednou::Sdili()
        && OdlozOtazku(this, {id, QString(), TDruhPrava::Cteni},
                       [this, id](bool smi) { PrevezmiPravoCteni(id, smi); }))
        return false;
    TKSQLConnection* session = DejKSQLConnection();
    const bool smi = session && session->PravoObjctUziv(id, PristupCteni, QString());
    if (session)
        TKPravoCteniJednou::Pamatuj(id, smi);
    return smi;
}

// ---- TKPravoCteniJednou ---------------------------------------------------------------

TKPravoCteniJednou::TKPravoCteniJednou()
{
    ++PravaCteni().Rozsahu;
}

TKPravoCteniJednou::~TKPravoCteniJednou()
{
    if (--PravaCteni().Rozsahu == 0)
        Zapomen();
}

void TKPravoCteniJednou::Zapomen()
{
    PravaCteni().Odpovedi.clear();
}

bool TKPravoCteniJednou::Sdili()
{
    return PravaCteni().Rozsahu > 0;
}

void TKPravoCteniJednou::Pamatuj(const QString& idObjektu, bool smi)
{
    if (Sdili() && !idObjektu.isEmpty())
        PravaCteni().Odpovedi[idObjektu] = smi;
}

// False when the question failed (nothing is cached then).
bool TKActCinnost::PravaNaServeru()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return false;
    const QString id = FAktObjekt->GetIdObjektu();
    // Issuing a document that is issued already means cancelling the issue.
    const QString kod = FKodCinnosti == KodVystaveni && FAktObjekt->GetJeVystaven() ? KodOdvystaveni : FKodCinnosti;
    if (OdlozOtazku(this, {id, kod}, [this, id](bool smi) { PrevezmiPravo(id, smi); }))
        return false;
    const std::optional<bool> odpoved = ZeptejSe(this, [&] { return session->PravoUzivCinnost(id, kod, QString()); });
    if (!odpoved)
        return false;
    FPravaVysledek = *odpoved;
    return true;
}

void TKActCinnost::PrevezmiPravo(const QString& idObjektu, bool smi)
{
    if (Nestabilni(*this) || FAktObjekt->GetIdObjektu() != idObjektu)
        return;
    FPravaVysledek = smi;
    FPravaPlatne = true;
    PrepocitejEnabled();
}

void TKActCinnost::PrevezmiPravoCteni(const QString& idObjektu, bool smi)
{
    TKPravoCteniJednou::Pamatuj(idObjektu, smi);
    if (!Nestabilni(*this) && FAktObjekt->GetIdObjektu() == idObjektu)
        PrepocitejEnabled();
}

// ---- TKPravaCinnostiNaJednou ------------------------------------------------------------

TKPravaCinnostiNaJednou::TKPravaCinnostiNaJednou()
{
    ++PravaCinnosti().Rozsahu;
}

TKPravaCinnostiNaJednou::~TKPravaCinnostiNaJednou()
{
    TPravaCinnosti& prava = PravaCinnosti();
    if (--prava.Rozsahu > 0)
        return;
    try {
        ZeptejSeNaPrava(std::exchange(prava.Otazky, {}));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GetEnabledPrava"));
    }
}

bool TKPravaCinnostiNaJednou::Odloz(QObject* kdo, const TOtazkaCinnosti& otazka, std::function<void(bool)> odpoved)
{
    return OdlozOtazku(kdo, otazka, std::move(odpoved));
}

void TKActCinnost::SetAktObjekt(const TKDatObjekt* objekt)
{
    const QString stareId = FAktObjekt->GetIdObjektu();
    if (!objekt || objekt->KodTridy().isEmpty()) {
        FAktObjekt->Vymaz();
    } else if (ZacinaNa(FKodTridy, objekt->KodTridy())) {
        FAktObjekt->Assign(objekt);
    } else {
        ZobrazZpravu(QStringLiteral("TKActCinnost.SetAktObjekt\rpokus o přiřazení objektu nesprávného druhu\r")
                     + objekt->Nazev() + u'/' + objekt->KodTridy() + QStringLiteral("\rMěl by být ") + FKodTridy);
        FAktObjekt->Vymaz();
    }
    if (FAktObjekt->GetIdObjektu() != stareId)
        ZrusCache();
    SetEnabled(FPovoleno && GetEnabledPrava());
}

void TKActCinnost::SetAktProtiObj(const TKDatObjekt* objekt)
{
    PrevezmiNeboVymaz(*FAktProtiObj, objekt);
}

void TKActCinnost::SetAktVazba(const TKVazba* vazba)
{
    PrevezmiNeboVymaz(*FAktVazba, vazba);
}

bool TKActCinnost::JeProTridu(const QString& kodTridy, bool presne) const
{
    if (presne)
        return kodTridy == FKodTridy;
    return ZacinaNa(FKodTridy, kodTridy);
}

void TKActCinnost::ZmenaStavuObjektu(TDataSet* dataSet)
{
    if (!dataSet)
        return;
    SetStavDatasetu(dataSet->State());
    const auto* trida = dynamic_cast<const TKWQueryTrida*>(dataSet);
    SetEditObsahu(trida && trida->EditujeSeObsah());
}

bool TKActCinnost::ExecuteCinnost()
{
    ZobrazZpravu(QStringLiteral("TKActCinnost.ExecuteCinnost - tohle má být překryto potomkem"));
    return true;
}

bool TKActCinnost::Potvrzeno()
{
    if (FDotazText.isEmpty() || DejHlavniOkno().ZaviraVsechnaOkna())
        return true;
    TKBaseUser* user = DejUzivatele();
    return user
           && user->MsgConfirm(FDotazText, FAktObjekt->GetIdObjektu(), 0, 0, static_cast<kve_Vaznost>(FDotazVaznost),
                               FAktObjekt->Nazev())
                  == mrYes;
}

bool TKActCinnost::Execute()
{
    Update();
    if (FAktObjekt->GetIdObjektu().isEmpty() && FPozadujeObjekt) {
        ZobrazZpravu(Name() + QStringLiteral(".AktObjekt.IdObjct je prázdný, akci nelze provést"));
        return true;
    }
    if (!Enabled() || !Potvrzeno())
        return true;
    TUserInteraction& interakce = TAppContext::Current().UserInteraction();
    std::optional<TWaitCursor> kurzor;
    if (interakce.Cursor() == crDefault && FCursorSQLExec)
        kurzor.emplace(interakce, crSQLWait);
    ExecuteCinnost();
    return true;
}

// ---- TKActCinnostUniv -----------------------------------------------------------------

TKActCinnost* TKActCinnostUniv::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostUniv(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostUniv::ExecuteCinnost()
{
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

// ---- TKActCinnGlob --------------------------------------------------------------------

TKActCinnGlob::TKActCinnGlob(TComponent* owner) : TAction(owner) {}

void TKActCinnGlob::SetPovoleno(bool value)
{
    if (FPovoleno == value)
        return;
    FPovoleno = value;
    PrepocitejEnabled();
}

void TKActCinnGlob::SetKodCinnosti(const QString& value)
{
    if (FKodCinnosti == value)
        return;
    FKodCinnosti = value;
    FPravaPlatne = false;
    PrepocitejEnabled();
}

bool TKActCinnGlob::GetEnabledPrava()
{
    if (FPravaPlatne)
        return FPravaVysledek;
    FPravaVysledek = false;
    TKSQLConnection* session = DejKSQLConnection();
    if (Nestabilni(*this) || !session || !session->Connected())
        return false;
    if (FKodCinnosti.isEmpty()) {
        ZobrazZpravu(TextBezKoduCinnosti(Name()));
        return false;
    }
    const std::optional<bool> odpoved =
        ZeptejSe(this, [&] { return session->PravoUzivCinnGlob(FKodCinnosti, QString()); });
    if (!odpoved)
        return false;
    FPravaVysledek = *odpoved;
    FPravaPlatne = true;
    return FPravaVysledek;
}

void TKActCinnGlob::Loaded()
{
    TAction::Loaded();
    PrepocitejEnabled();
}

void TKActCinnGlob::PrepocitejEnabled()
{
    SetEnabled(FPovoleno && GetEnabledPrava());
}

// ---- TKActListCinnosti ----------------------------------------------------------------

void TKActListCinnosti::Registruj(TKActCinnost* cinnost)
{
    // Each login registers the program's activities: a second login in the
    // same context would hold one twice and free it twice.
    if (std::find(FCinnosti.begin(), FCinnosti.end(), cinnost) != FCinnosti.end())
        return;
    InsertComponent(cinnost);
    cinnost->FreeNotification(this);
    FCinnosti.push_back(cinnost);
}

void TKActListCinnosti::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove)
        std::erase(FCinnosti, component);
}

TKActListCinnosti& DejSeznamCinnosti()
{
    TAppContext& context = TAppContext::Current();
    if (auto* seznam = context.Find<TKActListCinnosti>())
        return *seznam;
    return context.Set(std::make_unique<TKActListCinnosti>());
}
