/*
 * Keeps the registry of search-window classes in the application context and opens the window that
 * fits a request. Classes must be registered before OtevriVyhledavac can succeed; it selects one
 * through Vyber, then brings back the last window or creates a new one. The last window is held by
 * a QPointer, which turns null by itself when the window is deleted.
 */
#include "visual/actions/TKFormBaseSearch.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace {

// The registry of the application context.
struct TKRegistrVyhledavacu {
    std::vector<TKTridaVyhledavace> Tridy;
    // Index into Tridy, -1 for none. An index survives the vector's growth, where a pointer would
    // not, and entries are only appended, so it stays valid.
    int Preferovany = -1;
    QPointer<TKFormBaseSearch> Posledni;

    static TKRegistrVyhledavacu& Current()
    {
        TAppContext& context = TAppContext::Current();
        if (auto* registr = context.Find<TKRegistrVyhledavacu>())
            return *registr;
        return context.Set(std::make_unique<TKRegistrVyhledavacu>());
    }

    int Index(const QString& nazev) const
    {
        for (size_t i = 0; i < Tridy.size(); ++i)
            if (Tridy[i].Nazev == nazev)
                return static_cast<int>(i);
        return -1;
    }

    // When the preferred class declines, registration order decides. PrijmeZadost must be set in
    // each class, as calling an empty std::function throws. The returned pointer holds only until
    // the next registration.
    const TKTridaVyhledavace* Vyber(const TKZadostOVyhledavac& zadost) const
    {
        if (Preferovany >= 0 && Tridy[size_t(Preferovany)].PrijmeZadost(zadost))
            return &Tridy[size_t(Preferovany)];
        for (const TKTridaVyhledavace& trida : Tridy)
            if (trida.PrijmeZadost(zadost))
                return &trida;
        return nullptr;
    }
};

bool ZalohujeSe()
{
    TKSQLConnection* session = DejKSQLConnection();
    // The connection is tested before the server is asked; without one, no backup is assumed.
    return session && session->Connected() && session->GetServerInfo(TSQLQuovaConnection::InfoZalohy) >= 1;
}

} // namespace

// Only the pointer is kept, so the request must live as long as the window uses it.
TKFormBaseSearch::TKFormBaseSearch(QWidget* owner, TKZadostOVyhledavac* zadost) : TKForm(owner), FVyhledavac(zadost)
{
}

void RegistrujVyhledavac(const TKTridaVyhledavace& trida, bool preferovany)
{
    TKRegistrVyhledavacu& registr = TKRegistrVyhledavacu::Current();
    int index = registr.Index(trida.Nazev);
    // A name registered again keeps its first entry, yet it can still become preferred below.
    if (index < 0) {
        registr.Tridy.push_back(trida);
        index = static_cast<int>(registr.Tridy.size()) - 1;
    }
    if (preferovany)
        registr.Preferovany = index;
}

bool VyberVyhledavac(const QString& nazev)
{
    TKRegistrVyhledavacu& registr = TKRegistrVyhledavacu::Current();
    int index = registr.Index(nazev);
    if (index < 0)
        index = registr.Index(NazevVychozihoVyhledavace);
    // The earlier preference stays in force on failure.
    if (index < 0)
        return false;
    registr.Preferovany = index;
    return true;
}

QString PreferovanyVyhledavac()
{
    const TKRegistrVyhledavacu& registr = TKRegistrVyhledavacu::Current();
    return registr.Preferovany < 0 ? QString() : registr.Tridy[size_t(registr.Preferovany)].Nazev;
}

TKFormBaseSearch* PosledniVyhledavac()
{
    return TKRegistrVyhledavacu::Current().Posledni.data();
}

bool OtevriVyhledavac(TKZadostOVyhledavac& zadost, bool proVolbu)
{
    if (ZalohujeSe()) {
        ZobrazZpravu(QStringLiteral("Nelze otevřít vyhledávač, probíhá zálohování serveru"));
        return false;
    }
    TKRegistrVyhledavacu& registr = TKRegistrVyhledavacu::Current();
    if (registr.Tridy.empty()) {
        ZobrazZpravu(QStringLiteral("Není registrován žádný vyhledávač objektů"));
        return false;
    }
    const TKTridaVyhledavace* trida = registr.Vyber(zadost);
    if (!trida)
        return false;
    const bool modalne = zadost.Modalni() != 0;
    TKFormBaseSearch* posledni = registr.Posledni.data();
    // A modal window can also be the remembered one, hence the test of its own state besides the
    // request's.
    if (!proVolbu && !modalne && posledni && !posledni->isModal() && posledni->NazevTridy == trida->Nazev) {
        if (posledni->isMinimized())
            posledni->showNormal();
        ZobrazFormular(posledni, false);
        return true;
    }
    TKFormBaseSearch* okno = trida->Vytvor(nullptr, zadost);
    okno->NazevTridy = trida->Nazev;
    // A window opened for choosing is not remembered, so a later ordinary search cannot take it
    // over.
    if (!proVolbu)
        registr.Posledni = okno;
    if (modalne) {
        // The modal window is deleted here once it has been shown, also when showing throws; a
        // non-modal one outlives this call and deletes itself on closing.
        const std::unique_ptr<TKFormBaseSearch> drzene(okno);
        ZobrazFormular(okno, true);
    } else {
        okno->setAttribute(Qt::WA_DeleteOnClose);
        ZobrazFormular(okno, false);
    }
    return true;
}
