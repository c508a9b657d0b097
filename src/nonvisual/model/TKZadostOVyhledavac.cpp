/*
 * Carries a search request and its result. The data class and the filter exist from construction
 * on, while the counter object, the relation, the found list and the panel parameters are created
 * when a Dej method first has to hand them out. DejPocet, DejPrvniObjekt and DejSlova test for the
 * missing part instead, so asking creates nothing.
 */
#include "nonvisual/model/TKZadostOVyhledavac.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKVazba.h"

TKZadostOVyhledavac::TKZadostOVyhledavac()
    : FFilter(std::make_unique<TKFilter>())
{
    SetKodTridy(QString());
}

// The delegated constructor looks up "OB" first, so that class must be known even when kodTridy
// names another.
TKZadostOVyhledavac::TKZadostOVyhledavac(quint8 modalni, quint8 uvolnitPoZavreni, const QString& kodTridy,
    quint8 rezimVyberu, quint8 rezim, quint8 priznakVytvoreni)
    : TKZadostOVyhledavac()
{
    FModalni = modalni;
    FUvolnitPoZavreni = uvolnitPoZavreni;
    SetKodTridy(kodTridy);
    FRezimVyberu = rezimVyberu;
    FRezim = rezim;
    FPriznakVytvoreni = priznakVytvoreni;
}

TKZadostOVyhledavac::~TKZadostOVyhledavac() = default;

void TKZadostOVyhledavac::AssignTo(TPersistent*) const
{
}

// Without the class register no class is known, so the request cannot be
// made at all.
void TKZadostOVyhledavac::SetKodTridy(const QString& kodTridy)
{
    const QString kod = kodTridy.isEmpty() ? QStringLiteral("OB") : kodTridy;
    TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kod, true);
    if (!trida)
        throw ExceptLumravia(QStringLiteral("Neznámá datová třída \"%s\""), {kod}, kve_Velka, nullptr,
            QStringLiteral("SetKodTridy"), QStringLiteral("10"));
    // Reached only with a class found, so after an exception a request keeps its former class, and
    // DejKodTridy can use FTrida without a null test.
    FTrida = trida;
}

QString TKZadostOVyhledavac::DejKodTridy() const
{
    return FTrida->KodTridy();
}

void TKZadostOVyhledavac::SetFilter(const TKFilter* filter)
{
    if (filter)
        FFilter->Assign(filter);
    else
        FFilter->Vymaz(true);
}

void TKZadostOVyhledavac::SetObjekt(const TKDatObjekt* objekt)
{
    // A null empties an existing counter object but does not create one just to empty it.
    if (objekt)
        DejObjekt()->Assign(objekt);
    else if (FObjekt)
        FObjekt->Vymaz();
}

TKDatObjekt* TKZadostOVyhledavac::DejObjekt()
{
    if (!FObjekt)
        FObjekt = std::make_unique<TKDatObjekt>();
    return FObjekt.get();
}

TKDatObjekt* TKZadostOVyhledavac::DejMasterObjekt()
{
    if (!FMasterObjekt)
        FMasterObjekt = std::make_unique<TKDatObjekt>();
    return FMasterObjekt.get();
}

void TKZadostOVyhledavac::SetTypVazby(int idTypu)
{
    // The flag locks only a type already set: the first call may still set one, after which other
    // IDs, 0 included, change nothing.
    if (FPevnyTypVazby && FTypVazby)
        return;
    if (idTypu == 0) {
        FTypVazby = nullptr;
        return;
    }
    if (FTypVazby && FTypVazby->IdRoles == idTypu)
        return;
    // Without the list, or with an ID it lacks, the former type is dropped and DejIdTypuVazby
    // answers 0. The type itself is not owned here.
    const TKTypyVazeb* typy = DejTypyVazeb(DejKSQLConnection());
    FTypVazby = typy ? typy->DejTypVazby(idTypu) : nullptr;
}

int TKZadostOVyhledavac::DejIdTypuVazby() const
{
    return FTypVazby ? FTypVazby->IdRoles : 0;
}

TKVazba* TKZadostOVyhledavac::DejVazbu()
{
    // The session is taken at the first call; later calls return the same relation.
    if (!FVazba)
        FVazba = std::make_unique<TKVazba>(DejKSQLConnection());
    return FVazba.get();
}

TKDatObjList* TKZadostOVyhledavac::DejNalezene()
{
    if (!FNalezene)
        FNalezene = std::make_unique<TKDatObjList>();
    return FNalezene.get();
}

int TKZadostOVyhledavac::DejPocet() const
{
    return FNalezene ? FNalezene->Count() : 0;
}

TKDatObjekt* TKZadostOVyhledavac::DejPrvniObjekt() const
{
    if (DejPocet() == 0)
        return nullptr;
    // Null also when the first item is of another class; PridejNalezeny then adds instead of
    // overwriting.
    return dynamic_cast<TKDatObjekt*>(FNalezene->Objekt(0));
}

void TKZadostOVyhledavac::PridejNalezeny(const TKDatObjekt& objekt)
{
    // With three objects found, only the first is overwritten and the other two stay.
    if (TKDatObjekt* prvni = DejPrvniObjekt())
        prvni->Assign(&objekt);
    else
        DejNalezene()->PridejObjekt(objekt, false);
}

TKSetFilterParams* TKZadostOVyhledavac::DejFilterParams()
{
    if (!FFilterParams)
        FFilterParams = std::make_unique<TKSetFilterParams>();
    return FFilterParams.get();
}

void TKZadostOVyhledavac::SetSlova(const QString& slova)
{
    // With no parameters DejSlova already answers an empty text. Once they exist, an empty text is
    // handed on too, so that earlier words do not stay.
    if (slova.isEmpty() && !FFilterParams)
        return;
    DejFilterParams()->NastavParam(kfs_Obecna, WordsText, false, QString(), slova);
}

void TKZadostOVyhledavac::SetKde(quint8 kde)
{
    DejFilterParams()->NastavParam(kfs_Obecna, WordsKde, true, 0, kde);
}

QString TKZadostOVyhledavac::DejSlova() const
{
    if (!FFilterParams)
        return QString();
    const TKFilterParam* param = FFilterParams->Sekce(kfs_Obecna)->DejParam(WordsText);
    return param ? param->Value().toString() : QString();
}
