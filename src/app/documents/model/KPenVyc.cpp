#include "app/documents/model/KPenVyc.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

TKPenVyc::TKPenVyc(TKSQLConnection& session, const QString& idMeny)
    : FSession(session), FIdMeny(idMeny),
      FTabulka(session.DejJmenoTmpTabulky(QStringLiteral("PenVyc_") + QString::number(IdNaCislo(idMeny))))
{
}

QString TKPenVyc::SqlVytvoreni(const QString& tabulka)
{
    return QStringLiteral("CREATE TEMPORARY TABLE %1 (NAZEV_PROMJ_PENVYC CHAR(24) NOT NULL, POCET_PENVYC Integer NOT NULL, "
                          "KOEF_PROMJ_PENVYC REAL DEFAULT 1 NOT NULL)")
        .arg(tabulka);
}

QString TKPenVyc::SqlNaplneni(const QString& tabulka)
{
    return QStringLiteral("INSERT INTO %1 (NAZEV_PROMJ_PENVYC, POCET_PENVYC, KOEF_PROMJ_PENVYC) SELECT NAZEV_PROMJ, 0, "
                          "KOEF_PROMJ from TPROMJ where ID_PRODU_PROMJ = :<IdMena")
        .arg(tabulka);
}

void TKPenVyc::Priprav()
{
    // The table is the connection's own: nobody else sees it, so it needs no grants.
    if (FSession.DejSQLBool(QStringLiteral("SET :Result = to_regclass(:<Jmeno) IS NOT NULL"), false,
                            {SQLArgText(QStringLiteral("Jmeno"), QStringLiteral("pg_temp.") + FTabulka)}))
        return;
    FSession.ProvedSQL(SqlVytvoreni(FTabulka));
    FSession.ProvedSQL(SqlNaplneni(FTabulka), {SQLArgId(QStringLiteral("IdMena"), FIdMeny)});
}

QString TKPenVyc::SqlRadku() const
{
    return QStringLiteral("SELECT NAZEV_PROMJ_PENVYC, POCET_PENVYC, CAST(POCET_PENVYC*KOEF_PROMJ_PENVYC as NUMERIC (14,2)) "
                          "as CASTKA_CELKEM_PENVYC, KOEF_PROMJ_PENVYC from %1 order by KOEF_PROMJ_PENVYC")
        .arg(FTabulka);
}

void TKPenVyc::UlozPocet(const QString& nazev, int pocet)
{
    FSession.ProvedSQL(QStringLiteral("UPDATE %1 SET POCET_PENVYC = :<Pocet where NAZEV_PROMJ_PENVYC = :<Nazev").arg(FTabulka),
                       {SQLArgInt(QStringLiteral("Pocet"), pocet), SQLArgText(QStringLiteral("Nazev"), nazev)});
}

double TKPenVyc::Celkem() const
{
    return FSession.DejSQLFloat(
        QStringLiteral("set :Result = (SELECT coalesce(Sum(Pocet_PENVYC*KOEF_PROMJ_PENVYC), 0) from %1)").arg(FTabulka));
}

TKPenVyc::TPlatidlo TKPenVyc::PlatidloPokladny(TKSQLConnection& session, const QString& idPokladny)
{
    const TKSQLArgs pokladna{SQLArgId(QStringLiteral("IdPokl"), idPokladny)};
    TKCteni cteni(&session,
                  QStringLiteral("SELECT p.ID_PRPEN, Dej_Nazev_Objct(p.ID_PRPEN) as NAZEV, p.MENA_PRPEN, "
                                 "Dej_Nazev_Objct(s.ID_SLPOK) as POKLADNA, s.DAT_UZAV_SLPOK from TSLPOK s join TVAZBY v on "
                                 "v.ID_B_VAZBY = s.ID_SLPOK join TPRPEN p on p.ID_PRPEN = v.ID_A_VAZBY where "
                                 "s.ID_SLPOK = :<IdPokl order by (p.MENA_PRPEN = s.DFLT_MENA_PRPEN_SLPOK) desc, "
                                 "p.ID_PRPEN limit 1"),
                  pokladna);
    TSQLQuovaDataSet& data = cteni.Data();
    TPlatidlo platidlo;
    if (data.IsEmpty())
        return platidlo;
    platidlo.Id = data.FieldByName(QStringLiteral("ID_PRPEN"))->AsString();
    platidlo.Nazev = data.FieldByName(QStringLiteral("NAZEV"))->AsString();
    platidlo.Mena = data.FieldByName(QStringLiteral("MENA_PRPEN"))->AsString();
    platidlo.Pokladna = data.FieldByName(QStringLiteral("POKLADNA"))->AsString();
    const TField* uzaverka = data.FieldByName(QStringLiteral("DAT_UZAV_SLPOK"));
    platidlo.Uzaverka = uzaverka->IsNull() ? QDateTime() : uzaverka->AsDateTime();
    TKSQLArgs args = pokladna;
    args.push_back(SQLArgText(QStringLiteral("Mena"), platidlo.Mena));
    platidlo.Zustatek = session.DejSQLFloat(
        QStringLiteral("SET :Result = Stav_Meny_Pokladny(:<IdPokl, :<Mena)"), 0, args);
    return platidlo;
}
