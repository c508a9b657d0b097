#include "nonvisual/model/TKBaseZadostOprohlizec.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TParams.h"

#include <utility>

namespace {

// A copy into the held object; null clears it.
void Prevezmi(TKDatObjekt& cil, const TKDatObjekt* zdroj)
{
    if (zdroj)
        cil.Assign(zdroj);
    else
        cil.Vymaz();
}

// How long the opening's answers stand for the check that follows the
// header read at once; older ones were asked before a dialog.
constexpr std::chrono::milliseconds PlatnostOdpovediOtevreni{500};

} // namespace

TKBaseZadostOprohlizec::TKBaseZadostOprohlizec()
    : FSablona(std::make_unique<TKDatObjekt>()),
      FObjekt(std::make_unique<TKDatObjekt>()),
      FMasterObjekt(std::make_unique<TKDatObjekt>()),
      FVazba(std::make_unique<TKVazba>(DejKSQLConnection()))
{
}

TKBaseZadostOprohlizec::~TKBaseZadostOprohlizec() = default;

std::unique_ptr<TKBaseZadostOprohlizec> TKBaseZadostOprohlizec::NovaTehozTypu() const
{
    return std::make_unique<TKBaseZadostOprohlizec>();
}

void TKBaseZadostOprohlizec::Vycistit()
{
    FObjekt->Vymaz();
    FMasterObjekt->Vymaz();
    FSablona->Vymaz();
    FVazba->Vymaz();
    FOdpovediOtevreni.reset();
    FIdCteniOvereno.clear();
    FPredatZadost = 0;
    FPriznak = 1;
    FPrvniPriznak = 0;
    FPresnyProhlizec = 0;
    FVolby.clear();
    FSablonaUrcena = 0;
    FRezim = kzp_Zobrazit;
    FDataSource = nullptr;
    FKodTridy.clear();
    FNazevPole.clear();
}

void TKBaseZadostOprohlizec::SetObjekt(const TKDatObjekt* objekt)
{
    Prevezmi(*FObjekt, objekt);
}

std::optional<qint32> TKBaseZadostOprohlizec::FlagyMailu() const
{
    if (FIdFlagyMailu.isEmpty() || FIdFlagyMailu != FObjekt->Id())
        return std::nullopt;
    return FFlagyMailu;
}

void TKBaseZadostOprohlizec::SetFlagyMailu(qint32 flags)
{
    FIdFlagyMailu = FObjekt->Id();
    FFlagyMailu = flags;
}

std::optional<TKOdpovediOtevreni> TKBaseZadostOprohlizec::VezmiOdpovediOtevreni()
{
    std::optional<TKOdpovediOtevreni> odpovedi = std::exchange(FOdpovediOtevreni, std::nullopt);
    if (!odpovedi || odpovedi->IdObjektu != FObjekt->Id()
        || std::chrono::steady_clock::now() - odpovedi->Zjisteno > PlatnostOdpovediOtevreni)
        return std::nullopt;
    return odpovedi;
}

void TKBaseZadostOprohlizec::SetCteniOvereno()
{
    FIdCteniOvereno = FObjekt->Id();
}

bool TKBaseZadostOprohlizec::CteniOvereno() const
{
    return !FIdCteniOvereno.isEmpty() && FIdCteniOvereno == FObjekt->Id();
}

void TKBaseZadostOprohlizec::SetMasterObjekt(const TKDatObjekt* objekt)
{
    Prevezmi(*FMasterObjekt, objekt);
}

void TKBaseZadostOprohlizec::SetSablona(const TKDatObjekt* objekt)
{
    Prevezmi(*FSablona, objekt);
}

void TKBaseZadostOprohlizec::SetVazba(const TKVazba* vazba)
{
    if (vazba)
        FVazba->Assign(vazba);
    else
        FVazba->Vymaz();
}

void TKBaseZadostOprohlizec::SetRodic(const TKDatObjekt* objekt)
{
    if (objekt)
        DejRodic()->Assign(objekt);
    else if (FRodic)
        FRodic->Vymaz();
}

TKDatObjekt* TKBaseZadostOprohlizec::DejRodic() const
{
    if (!FRodic)
        FRodic = std::make_unique<TKDatObjekt>();
    return FRodic.get();
}

QString TKBaseZadostOprohlizec::DejKodTridy() const
{
    return FKodTridy.isEmpty() ? FObjekt->KodTridy() : FKodTridy;
}

bool TKBaseZadostOprohlizec::JeRezimZalozeni() const
{
    return FRezim >= kzp_Novy && FRezim <= kzp_Import;
}

bool TKBaseZadostOprohlizec::JeSablonaUrcena() const
{
    return FSablonaUrcena || FRezim < kzp_Kopie || FRezim > kzp_Import;
}

TParams* TKBaseZadostOprohlizec::DejParams()
{
    if (!FParams)
        FParams = std::make_unique<TParams>();
    return FParams.get();
}

void TKBaseZadostOprohlizec::ZrusParams()
{
    FParams.reset();
}

void TKBaseZadostOprohlizec::DoPoUlozeni()
{
    if (PoUlozeni)
        PoUlozeni(this);
}

// Copying gives this request a parent object when it had none, so that
// both requests have one afterwards. The explicit class code goes along:
// a viewer working on its copy must create an object of the class asked for.
void TKBaseZadostOprohlizec::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKBaseZadostOprohlizec*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    cil->FRezim = FRezim;
    cil->FDataSource = FDataSource;
    cil->SetObjekt(FObjekt.get());
    cil->SetMasterObjekt(FMasterObjekt.get());
    cil->SetRodic(DejRodic());
    cil->SetVazba(FVazba.get());
    cil->SetSablona(FSablona.get());
    cil->FPrvniPriznak = FPrvniPriznak;
    cil->FPredatZadost = FPredatZadost;
    cil->FPresnyProhlizec = FPresnyProhlizec;
    cil->FNazev = FNazev;
    cil->FKodTridy = FKodTridy;
    cil->PoUlozeni = PoUlozeni;
    cil->FVolby = FVolby;
    cil->FPriznak = FPriznak;
    cil->FNazevPole = FNazevPole;
    cil->FSpecZalozeni = FSpecZalozeni;
    cil->FSablonaUrcena = JeSablonaUrcena();
    if (FParams)
        cil->DejParams()->Assign(FParams.get());
    else
        cil->ZrusParams();
}
