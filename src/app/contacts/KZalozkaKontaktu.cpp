/*
 * Puts off making a tab's frame until the tab is first shown and then decides whether the frame
 * gets a new contact or a refresh. It also keeps the tabs registered by other agendas in the
 * current TAppContext, so each context has its own list.
 */
#include "app/contacts/KZalozkaKontaktu.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"

#include <QTabWidget>
#include <QVBoxLayout>

TKZalozkaKontaktu::TKZalozkaKontaktu(QTabWidget* zalozky, const QString& jmeno, const QString& titulek, TVytvor vytvor,
                                     TNastav nastav, TObnov obnov)
    : FVytvor(std::move(vytvor)), FNastav(std::move(nastav)), FObnov(std::move(obnov))
{
    FStranka = new QWidget(zalozky);
    FStranka->setObjectName(jmeno);
    auto* rozvrh = new QVBoxLayout(FStranka);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    zalozky->addTab(FStranka, titulek);
}

void TKZalozkaKontaktu::SetUdalosti(TNastav nastav, TObnov obnov)
{
    FNastav = std::move(nastav);
    FObnov = std::move(obnov);
}

void TKZalozkaKontaktu::Zobraz(const TKDatObjekt& kontakt)
{
    if (!FRamec) {
        FRamec = FVytvor(FStranka);
        FStranka->layout()->addWidget(FRamec);
    }
    // FMaKontakt is needed because a new contact has an empty id, equal to the initial
    // FIdKontaktu; without it the first showing would not hand the contact over.
    if (!FMaKontakt || kontakt.Id() != FIdKontaktu) {
        FMaKontakt = true;
        FIdKontaktu = kontakt.Id();
        // Handing over the contact replaces a pending refresh, so the mark is dropped.
        FObnovit = false;
        FNastav(kontakt);
    } else if (FObnovit) {
        FObnovit = false;
        FObnov();
    }
}

namespace {

struct TZalozkyAgend {
    std::vector<TKZalozkaAgendy> Zalozky;
};

TZalozkyAgend& Registr()
{
    TAppContext& context = TAppContext::Current();
    if (auto* nalezeny = context.Find<TZalozkyAgend>())
        return *nalezeny;
    return context.Set(std::make_unique<TZalozkyAgend>());
}

} // namespace

void RegistrujZalozkuKontaktu(TKZalozkaAgendy zalozka)
{
    Registr().Zalozky.push_back(std::move(zalozka));
}

const std::vector<TKZalozkaAgendy>& ZalozkyAgend()
{
    return Registr().Zalozky;
}
