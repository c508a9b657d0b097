#include "nonvisual/model/KTabulkoveCiselniky.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const TKTabulkovyCiselnik Ciselniky[] = {
    {"TCRADY", "Číselné řady", "SELECT DISTINCT KOD_CRADY, NAZEV_CRADY FROM TCRADY ORDER BY KOD_CRADY", "KOD_CRADY"},
    {"TLANGS", "Jazyky", "SELECT LANG_LANGS, NAZEV_LANGS FROM TLANGS ORDER BY LANG_LANGS", "LANG_LANGS"},
    {"TPROSK", "Cenové skupiny", "SELECT KOD_PROSK, NAZEV_PROSK FROM TPROSK ORDER BY KOD_PROSK", "KOD_PROSK"},
    {"TUROZA", "Analytické účty",
     "SELECT UCET_UROZA, NAZEV_UROZA FROM TUROZA WHERE IDI_UCOBD_UROZA = IdAkUcObd ORDER BY UCET_UROZA", "UCET_UROZA"},
    {"TSTRED", "Střediska", "SELECT DISTINCT IDS_STRED, NAZEV_STRED FROM TSTRED ORDER BY IDS_STRED", "IDS_STRED"},
};

} // namespace

const TKTabulkovyCiselnik* DejTabulkovyCiselnik(const QString& tabulka)
{
    for (const TKTabulkovyCiselnik& c : Ciselniky)
        if (tabulka.compare(QLatin1String(c.Tabulka), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

std::vector<TKKodNazev> NactiTabulkovyCiselnik(TKSQLConnection& session, const TKTabulkovyCiselnik& ciselnik)
{
    return NactiKodyANazvy(session, {QString::fromUtf8(ciselnik.Select)});
}

TKDotaz DotazKoduCiselniku(const TKTabulkovyCiselnik& ciselnik, const QString& kod)
{
    return {QStringLiteral("SET :Result = EXISTS(SELECT * FROM %1 WHERE %2 = :<Kod)")
                .arg(QLatin1String(ciselnik.Tabulka), QLatin1String(ciselnik.SloupecKodu)),
            {SQLArgText(QStringLiteral("Kod"), kod)}};
}

bool JeKodCiselniku(TKSQLConnection& session, const TKTabulkovyCiselnik& ciselnik, const QString& kod)
{
    const TKDotaz d = DotazKoduCiselniku(ciselnik, kod);
    return session.DejSQLBool(d.Sql, false, d.Args);
}

QString HexKodJazyka(TKSQLConnection& session, const QString& kodJazyka)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT HEX_CODE_LANGS FROM TLANGS WHERE LANG_LANGS = :<Kod)"), QString(),
        {SQLArgText(QStringLiteral("Kod"), kodJazyka)});
}
