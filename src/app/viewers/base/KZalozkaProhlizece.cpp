/*
 * Makes viewer tabs whose frames are created on first showing, and keeps a registry of the tabs
 * that agendas add to a host. Registration has to come before the host builds its TKZalozkyAgend,
 * which takes the list of descriptions once, in its constructor. From then on FPopisy[i] describes
 * FZalozky[i], and the host's calls reach the callbacks through that shared index.
 */
#include "app/viewers/base/KZalozkaProhlizece.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

TKZalozkaProhlizece::TKZalozkaProhlizece(QTabWidget* zalozky, const QString& jmeno, const QString& titulek,
                                         TVytvor vytvor, TNastav nastav, TObnov obnov)
    : FVytvor(std::move(vytvor)), FNastav(std::move(nastav)), FObnov(std::move(obnov))
{
    // The page is a child of the tab widget and the frame later joins its layout, so Qt frees
    // both; this class only points to them.
    FStranka = new QWidget(zalozky);
    FStranka->setObjectName(jmeno);
    auto* rozvrh = new QVBoxLayout(FStranka);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    zalozky->addTab(FStranka, titulek);
}

void TKZalozkaProhlizece::SetUdalosti(TNastav nastav, TObnov obnov)
{
    // If the constructor got null events, this must be called before the first Zobraz, which calls
    // them without a test.
    FNastav = std::move(nastav);
    FObnov = std::move(obnov);
}

void TKZalozkaProhlizece::Zobraz(const TKDatObjekt& objekt)
{
    if (!FRamec) {
        // The frame has to exist before FNastav runs, as that event may fetch it through Ramec().
        FRamec = FVytvor(FStranka);
        FStranka->layout()->addWidget(FRamec);
    }
    // FMaObjekt covers a new object on the first showing: its empty ID equals the initial
    // FIdObjektu and would look already handed over. Showings for A, A, B hand over A, nothing,
    // then B.
    if (!FMaObjekt || objekt.Id() != FIdObjektu) {
        FMaObjekt = true;
        FIdObjektu = objekt.Id();
        // The frame gets a whole object now, so a waiting refresh is dropped.
        FObnovit = false;
        FNastav(objekt);
    } else if (FObnovit) {
        FObnovit = false;
        FObnov();
    }
}

namespace {

// Each tab's description stays at its address while the context lives:
// the hosts keep pointers to them.
struct TZalozkyAgend {
    // A growing vector moves only the unique_ptrs, not the descriptions they point to.
    std::map<QString, std::vector<std::unique_ptr<TKZalozkaAgendy>>> Zalozky;
};

TZalozkyAgend& Registr()
{
    TAppContext& context = TAppContext::Current();
    // Created on first use, so each context has its own registry.
    if (auto* nalezeny = context.Find<TZalozkyAgend>())
        return *nalezeny;
    return context.Set(std::make_unique<TZalozkyAgend>());
}

} // namespace

void RegistrujZalozkuAgendy(const QString& hostitel, TKZalozkaAgendy zalozka)
{
    // Repeated registrations are not merged: a tab registered twice appears twice.
    Registr().Zalozky[hostitel].push_back(std::make_unique<TKZalozkaAgendy>(std::move(zalozka)));
}

std::vector<const TKZalozkaAgendy*> ZalozkyAgendy(const QString& hostitel)
{
    std::vector<const TKZalozkaAgendy*> zalozky;
    const auto& registr = Registr().Zalozky;
    // find() leaves the map alone, where operator[] would add an empty entry for an unknown host.
    if (const auto nalez = registr.find(hostitel); nalez != registr.end())
        for (const auto& zalozka : nalez->second)
            zalozky.push_back(zalozka.get());
    return zalozky;
}

TKZalozkyAgend::TKZalozkyAgend(QTabWidget* zalozky, const QString& hostitel, std::function<TKIniFile*()> nastaveni)
    : FStranky(zalozky), FPopisy(ZalozkyAgendy(hostitel))
{
    for (const TKZalozkaAgendy* popis : FPopisy) {
        auto zalozka = std::make_unique<TKZalozkaProhlizece>(
            zalozky, popis->Jmeno, popis->Titulek,
            [popis, nastaveni](QWidget* stranka) { return popis->Vytvor(stranka, nastaveni ? nastaveni() : nullptr); },
            nullptr, nullptr);
        // The events need the tab to reach its frame, so they follow its construction. The pointer
        // stays valid when the unique_ptr moves into FZalozky.
        TKZalozkaProhlizece* z = zalozka.get();
        zalozka->SetUdalosti([z, popis](const TKDatObjekt& objekt) { popis->Nastav(z->Ramec(), objekt); },
                             [z, popis] { popis->Obnov(z->Ramec()); });
        FZalozky.push_back(std::move(zalozka));
    }
}

TKZalozkyAgend::~TKZalozkyAgend() = default;

TKZalozkaProhlizece* TKZalozkyAgend::Zalozka(const QString& jmeno) const
{
    for (const auto& zalozka : FZalozky)
        if (zalozka->Stranka()->objectName() == jmeno)
            return zalozka.get();
    return nullptr;
}

void TKZalozkyAgend::NastavViditelnost(const TKDatObjekt* objekt, TDataSet* radek)
{
    for (std::size_t i = 0; i < FZalozky.size(); ++i) {
        const TKZalozkaAgendy* popis = FPopisy[i];
        const bool zobrazit = !popis->Zobrazit || (objekt && popis->Zobrazit(*objekt, radek));
        FStranky->setTabVisible(FStranky->indexOf(FZalozky[i]->Stranka()), zobrazit);
    }
}

void TKZalozkyAgend::OznacKObnove()
{
    for (const auto& zalozka : FZalozky)
        zalozka->OznacKObnove();
}

void TKZalozkyAgend::ZobrazAktualni(const TKDatObjekt& objekt)
{
    // Only the current tab is served; the others catch up when they are shown themselves.
    for (const auto& zalozka : FZalozky)
        if (FStranky->currentWidget() == zalozka->Stranka())
            zalozka->Zobraz(objekt);
}

void TKZalozkyAgend::Uloz(TKIniFile* nastaveni) const
{
    // A tab that was never shown has no frame and so nothing to save.
    for (std::size_t i = 0; i < FZalozky.size(); ++i)
        if (QWidget* ramec = FZalozky[i]->Ramec(); ramec && FPopisy[i]->Uloz)
            FPopisy[i]->Uloz(ramec, nastaveni);
}

bool TKZalozkyAgend::LzeOpustit(const QWidget* zustava) const
{
    bool lze = true;
    for (std::size_t i = 0; i < FZalozky.size(); ++i)
        if (QWidget* ramec = FZalozky[i]->Ramec(); ramec && FZalozky[i]->Stranka() != zustava && FPopisy[i]->LzeOpustit)
            lze = FPopisy[i]->LzeOpustit(ramec) && lze;
    return lze;
}

bool TKZalozkyAgend::UkazPolozkyObjednavek()
{
    for (std::size_t i = 0; i < FZalozky.size(); ++i) {
        if (!FPopisy[i]->UkazPolozkyObjednavek)
            continue;
        // Showing the tab makes its frame and gives it the object.
        FStranky->setCurrentWidget(FZalozky[i]->Stranka());
        // The frame comes from the viewer's answer to the tab change, ZobrazAktualni. The result
        // says that such a tab exists, not that its frame showed anything.
        if (QWidget* ramec = FZalozky[i]->Ramec())
            FPopisy[i]->UkazPolozkyObjednavek(ramec);
        return true;
    }
    return false;
}
