/*
 * Holds the registered product-code generators and the shared behaviour of their windows. A
 * changed control leads to SlozKod, a code set from outside to RozlozKod. Both
 * DejGeneratorKoduProduktu variants search the registry in registration order and return null when
 * no class fits.
 */
#include "visual/actions/TKFormGenKodProdu.h"

#include "platform/AppContext.h"

#include <optional>
#include <vector>

namespace {

struct TKRegistrGeneratoru {
    std::vector<TKTridaGeneratoru> Tridy;
};

TKRegistrGeneratoru& Registr()
{
    TAppContext& context = TAppContext::Current();
    if (auto* registr = context.Find<TKRegistrGeneratoru>())
        return *registr;
    return context.Set(std::make_unique<TKRegistrGeneratoru>());
}

} // namespace

TKFormGenKodProdu::TKFormGenKodProdu(QWidget* owner) : TKForm(owner) {}

void TKFormGenKodProdu::VisualChange(QObject*)
{
    // Filling the controls in code can raise this notification again; either flag stops the code
    // from being composed halfway through.
    if (!FSkladam && !FRozkladam)
        SlozKod();
}

void TKFormGenKodProdu::DejPopis(QString& text)
{
    text.clear();
}

int TKFormGenKodProdu::SetKodProduktu(const QString& kod)
{
    // RozlozKod takes no argument, so the code has to be stored first.
    FKodProduktu = kod;
    return RozlozKod();
}

void RegistrujGenerator(const TKTridaGeneratoru& trida)
{
    // An agenda registered again keeps its place.
    for (TKTridaGeneratoru& registrovana : Registr().Tridy)
        if (registrovana.Nazev == trida.Nazev) {
            registrovana = trida;
            return;
        }
    Registr().Tridy.push_back(trida);
}

namespace {

// Without the setting every class is asked.
const TKTridaGeneratoru* PrvniGenerator(const QString& idSablony, const std::optional<QString>& nastaveni)
{
    // Case and outer spaces are ignored: " abc " matches "ABC". A class with no Nastaveni of its
    // own passes under every setting.
    const auto zapnuta = [&nastaveni](const TKTridaGeneratoru& trida) {
        return !nastaveni || trida.Nastaveni.isEmpty()
               || trida.Nastaveni.compare(nastaveni->trimmed(), Qt::CaseInsensitive) == 0;
    };
    for (const TKTridaGeneratoru& trida : Registr().Tridy)
        if (zapnuta(trida) && trida.JeProSablonu(idSablony))
            return &trida;
    return nullptr;
}

} // namespace

const TKTridaGeneratoru* DejGeneratorKoduProduktu(const QString& idSablony)
{
    return PrvniGenerator(idSablony, std::nullopt);
}

const TKTridaGeneratoru* DejGeneratorKoduProduktu(const QString& idSablony, const QString& nastaveni)
{
    return PrvniGenerator(idSablony, nastaveni);
}
