#include "nonvisual/datasets/TKWQueryPostaBezna.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

const TKWQueTridaClass TKWQueryPostaBezna::Trida_ = {
    "TKWQueryPostaBezna", &TKWQueryPostaBezna::KodObsluhovaneTridy,
    [](TComponent* owner) -> TKWQueryTrida* { return new TKWQueryPostaBezna(owner); }};

namespace {

const TRegistraceTridyDotazu RegistracePosty(&TKWQueryPostaBezna::Trida_);

// The postal services, fixed once the letter is dated.
const char* const PoleSluzeb[] = {"DOPORUCENE_POSTA", "DODEJKA_POSTA", "DO_VLAST_RUKOU_POSTA", "EXPRES_POSTA",
                                  "KREHKE_POSTA",     "NESKLADNE_POSTA", "CISLO_PROTI_POSTA",  "ID_PROTISTRANA_POSTA"};

} // namespace

TKWQueryPostaBezna::TKWQueryPostaBezna(TComponent* owner) : TKWQueryKomunikace(owner) {}

bool TKWQueryPostaBezna::JeOdesilana() const
{
    return FldDoPosta && FldDoPosta->AsString() == QLatin1String("O");
}

void TKWQueryPostaBezna::PripojFieldy(bool init)
{
    TKWQueryKomunikace::PripojFieldy(init);
    if (!init) {
        FldDoPosta = FldViceStranPosta = FldOsloveniPosta = FldVlastniTextPosta = nullptr;
        return;
    }
    FldDoPosta = FindField(QStringLiteral("DO_POSTA"));
    FldViceStranPosta = FindField(QStringLiteral("VICE_STRAN_POSTA"));
    FldOsloveniPosta = FindField(QStringLiteral("OSLOVENI_POSTA"));
    FldVlastniTextPosta = FindField(QStringLiteral("VLASTNI_TEXT_POSTA"));
    if (FldVlastniTextPosta)
        FldVlastniTextPosta->OnChange = [this](TField*) {
            if (OnVlastniTextChange)
                OnVlastniTextChange(this);
        };
    if (FldViceStranPosta)
        FldViceStranPosta->OnChange = [this](TField*) {
            if (OnViceStranChange)
                OnViceStranChange(this);
        };
}

bool TKWQueryPostaBezna::NazevEditovatelny()
{
    return !FldDatVznikObjct || FldDatVznikObjct->IsNull() || FldDatVznikObjct->AsFloat() == 0;
}

void TKWQueryPostaBezna::DatVznikChange(TField* field)
{
    TKWQueryKomunikace::DatVznikChange(field);
    if (JeVEditaci(this))
        NastavReadOnly(static_cast<quint8>(State()));
}

void TKWQueryPostaBezna::NastavReadOnlyFieldu(quint8 stav)
{
    if (!VNovemZaznamu) {
        const bool nedatovany = NazevEditovatelny();
        for (const char* jmeno : PoleSluzeb)
            if (TField* pole = FindField(QLatin1String(jmeno)))
                pole->SetReadOnly(!nedatovany);
        for (TField* pole : {FldViceStranPosta, FldOsloveniPosta})
            if (pole)
                pole->SetReadOnly(!(nedatovany && JeOdesilana()));
        if (FldVlastniTextPosta) {
            const TField* sablona = FindField(QStringLiteral("ID_SABLO_OBJCT"));
            const bool zapisovatelny = JeSablona(this) || (sablona && !sablona->IsNull() && JeOdesilana() && nedatovany);
            FldVlastniTextPosta->SetReadOnly(!zapisovatelny);
        }
    }
    TKWQueryKomunikace::NastavReadOnlyFieldu(stav);
}

bool TKWQueryPostaBezna::OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna)
{
    const bool kopirovat = TKWQueryKomunikace::OpravduFieldKopirovat(field, sablonaSkutecna);
    if (field != FldTextObjct || IdSablony.isEmpty())
        return kopirovat;
    try {
        // Only a template whose letter has a text of its own gives its text.
        return KConnection(this)->DejSQLBool(
            QStringLiteral("SET :Result = (SELECT VLASTNI_TEXT_POSTA from TPOSTA where ID_POSTA = :<Id)"), false,
            {SQLArgId(QStringLiteral("Id"), IdSablony)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("OpravduFieldKopirovat"));
        return kopirovat;
    }
}

bool TKWQueryPostaBezna::JeDorucena()
{
    return FldDoPosta && FldDoPosta->AsString() == QLatin1String("D");
}

void TKWQueryPostaBezna::SetDorucena(bool value)
{
    if (FldDoPosta && JeVEditaci(this))
        FldDoPosta->SetAsString(value ? QStringLiteral("D") : QStringLiteral("O"));
}

bool TKWQueryPostaBezna::JeViceStran()
{
    return FldViceStranPosta && FldViceStranPosta->AsBoolean();
}

void TKWQueryPostaBezna::SetViceStran(bool value)
{
    if (FldViceStranPosta && JeVEditaci(this))
        FldViceStranPosta->SetAsBoolean(value);
}
