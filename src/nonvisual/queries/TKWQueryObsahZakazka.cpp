/*
 * Serves the rows of one job through a fixed statement with a single parameter, the job's id.
 * Setting another id loads or empties the head object, closes the query and drops Stabilizovano;
 * PozadujRefr then puts the statement and the parameter in place and raises the flag again, so
 * repeated requests cost nothing. A row inserted here takes its job from the same stored id.
 */
#include "nonvisual/queries/TKWQueryObsahZakazka.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString ParIdZakazky = QStringLiteral("IdHlava");

} // namespace

TKWQueryObsahZakazka::TKWQueryObsahZakazka(TComponent* owner) : TKWQuerySeznamObsahu(owner, QStringLiteral("ID_DOKOV"))
{
    FKodTridy = KodZakazky;
}

QString TKWQueryObsahZakazka::Prikaz()
{
    return QStringLiteral(
        "SELECT USER *,\r\n"
        "  Je_Vyporadan_Radek_Dokov(ID_DOKOV     ) as VYPORADAN_DOKOV,\r\n"
        "  Je_Vyporadan_Radek_Dokov(ID_DOKOV,True) as VYPOR_UPL_DOKOV,\r\n"
        "  Dej_Dopor_Dokov(ID_DOKOV,:IdHlava) as DOPORUCENI_DOKOV,\r\n"
        "  Cen_Dej_Prod_Cenu( null, ID_PRODU_DOKOV) as PROD_CENA_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"S\") as CASTKA_SKLAD_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"F\") as CASTKA_FAKT_DOKOV,\r\n"
        "  Dej_Cast_Dokov_SFD(ID_DOKOV, \"D\") as CASTKA_DOCEN_DOKOV,\r\n"
        "  Dej_Zust_Produ_Oper_Sum(ID_PRODU_DOKOV) as MNOZ_SKLADEM_PRODU,\r\n"
        "  ( SELECT SPEC_PROD_PRODU from TPRODU where ID_PRODU = ID_PRODU_DOKOV) as SPEC_PROD_PRODU,\r\n"
        "  ( SELECT DRUH_PRSKA      from TPRSKA where ID_PRSKA = ID_PRODU_DOKOV) as DRUH_PRSKA\r\n"
        "from\r\n  TDOKOV\r\nwhere\r\n  ID_ZAKAZ_DOKOV = :IdHlava\r\norder by DRUH_PRSKA");
}

bool TKWQueryObsahZakazka::PozadujRefr()
{
    // While the component loads, or when refreshing is not allowed, nothing changes and the
    // current state is returned; false means that the statement is not prepared yet.
    if (ComponentState().testFlag(csLoading) || Stabilizovano || !RefrPovolen)
        return Stabilizovano;
    const bool otevreny = Active();
    Close();
    SetCommandText(Prikaz());
    NastavIdHlava();
    Stabilizovano = true;
    if (otevreny)
        Open();
    return true;
}

void TKWQueryObsahZakazka::NastavIdHlava()
{
    // An id that JePlatneId refuses is bound as 0 and never reaches the conversion.
    if (TParam* param = Params()->FindParam(ParIdZakazky))
        param->SetValue(JePlatneId(FIdHlava) ? IdNaCislo(FIdHlava) : qint64(0));
}

QString TKWQueryObsahZakazka::GetIdObjektu()
{
    return FIdHlava;
}

void TKWQueryObsahZakazka::SetIdObjektu(const QString& value)
{
    // The same id is skipped only when the query is also settled, so an id set while refreshing
    // was not allowed can be set again to take effect.
    if (value == FIdHlava && Stabilizovano)
        return;
    // An id that is no number is refused before anything changes.
    if (!value.isEmpty())
        IdNaCislo(value);
    if (!value.isEmpty() && value != QLatin1String("0"))
        FHlava->Stabilizuj(value, QString(), true);
    else
        FHlava->Vymaz();
    const bool otevreny = Active();
    Close();
    FIdHlava = value;
    Stabilizovano = false;
    PozadujRefr();
    // PozadujRefr finds the query already closed by the lines above and does not open it, so the
    // state remembered before Close decides here.
    if (otevreny && !Active())
        Open();
}

void TKWQueryObsahZakazka::DoOnNewRecord()
{
    TKWQuerySeznamObsahu::DoOnNewRecord();
    if (TField* zakazka = FindField(QStringLiteral("ID_ZAKAZ_DOKOV")); zakazka && JePlatneId(FIdHlava))
        zakazka->SetValue(IdNaCislo(FIdHlava));
}
