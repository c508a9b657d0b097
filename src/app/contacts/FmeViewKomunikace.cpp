/*
 * Joins a viewer's object query to its class and branch, fills a new object from the master it was
 * made from, and asks before a save when two of its columns name the same object. PripojDotaz()
 * has to come first, since the other two methods reach the row through QueObjekt(). The
 * counterparty column given to the constructor serves both the filling and the question.
 */
#include "app/contacts/FmeViewKomunikace.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

namespace {
constexpr int RoleOdpovediKomunikace = 174;
}

TFmViewKomunikace::TFmViewKomunikace(QWidget* owner, const QString& kodTridy, const QString& poleProtistrany)
    : TFmView(owner, kodTridy, false), FKodTridy(kodTridy), FPoleProtistrany(poleProtistrany)
{
}

void TFmViewKomunikace::PripojDotaz(TKWQueryTrida* query, const QString& jmeno)
{
    query->setParent(this);
    query->setObjectName(jmeno);
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    // The class is looked up only to have an unknown code reported here; the result is dropped,
    // and a failure still goes on to SetKodTridy() and SetQueObjekt().
    try {
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(FKodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    query->SetKodTridy(FKodTridy);
    SetQueObjekt(query);
}

void TFmViewKomunikace::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty() || GetAktObj()->PatriDoSlozky(master))
        return;
    const QString kod = master->KodTridy();
    if (kod.startsWith(QLatin1String("OBKO"))) {
        GetVazba()->SetIdTypu(RoleOdpovediKomunikace);
        GetVazba()->SetStabilni(true);
        return;
    }
    if (master->Id() == TDbZakl::Current().UserLumra().IdUzivatele())
        return;
    // A master of class OBSUOR goes into the counterparty column, while one whose code starts with
    // neither OBSU nor OBKO goes into ID_VEC_KOMUN. A query without the column leaves the new
    // object as it is.
    TField* pole = QueObjekt()->FindField(kod.startsWith(QLatin1String("OBSU")) ? FPoleProtistrany
                                                                                : QStringLiteral("ID_VEC_KOMUN"));
    if (!pole)
        return;
    pole->SetAsString(master->Id());
    // A field of its own relation (a letter's addressee) links the master already.
    const TWbField* definice = DejWbField(pole);
    if (definice && (definice->Priznaky & fwMaRoli))
        SetPredvyplnitVazbu(false);
}

void TFmViewKomunikace::OverShodnouSouvislost(const QString& dotaz)
{
    const TField* protistrana = QueObjekt()->FindField(FPoleProtistrany);
    const TField* souvisi = QueObjekt()->FindField(QStringLiteral("ID_VEC_KOMUN"));
    // An empty counterparty ends the check, so two unfilled columns do not count as a match.
    if (!protistrana || protistrana->IsNull() || !souvisi || protistrana->AsString() != souvisi->AsString())
        return;
    const QString trida = QueObjekt()->Trida ? QueObjekt()->Trida->DejNazevVPadu(6) : QString();
    if (TDbZakl::Current().DotazAnoNe(dotaz.arg(trida)) != mrYes)
        Abort();
}
