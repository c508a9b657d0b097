#include "nonvisual/filters/TDruhFiltruSM.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"

namespace {

const QString NazevTech = QStringLiteral("NAZEV_TECH");
const QString JeToPojem = QStringLiteral("JE_TO_POJEM");
const QString JeToHelp = QStringLiteral("JE_TO_HELP");
const QString IdVlastnik = QStringLiteral("ID_VLASTNIK");
const QString IdRefet = QStringLiteral("ID_REFET");
const QString UrovenOd = QStringLiteral("UROVEN_ZPRAC_OD");
const QString UrovenDo = QStringLiteral("UROVEN_ZPRAC_DO");
const QString MalyCishl = QStringLiteral("MALY_CISHL_INDEX");
const QString TypSment = QStringLiteral("TYP_SMENT");
const QString Schvalena = QStringLiteral("SCHVALENA_ENTITA");

void Deklaruj(TKFilterParams& params)
{
    DeklarujParam(params, NazevTech, QString());
    DeklarujParam(params, JeToPojem, 2);
    DeklarujParam(params, JeToHelp, 2);
    DeklarujParam(params, IdVlastnik, QStringLiteral("0"));
    DeklarujParam(params, IdRefet, QStringLiteral("0"));
    DeklarujParam(params, UrovenOd, 0);
    DeklarujParam(params, UrovenDo, 100);
    DeklarujParam(params, MalyCishl, 0);
    DeklarujParam(params, TypSment, QStringLiteral("XX"));
    DeklarujParam(params, Schvalena, 2);
}

// An active level bound as a whole number; other text is told once.
bool Uroven(const TKFilterParams& params, const QString& jmeno, qint64& uroven, QStringList* chyby)
{
    const TKFilterParam* p = DejAktivniParam(params, jmeno);
    bool ok = false;
    uroven = p ? p->Value().toString().trimmed().toLongLong(&ok) : 0;
    if (p && !ok && chyby)
        *chyby << TDruhFiltruSM::ChybaUrovne();
    return ok;
}

QString Nazev(const TKFilterParams& params)
{
    const TKFilterParam* p = DejAktivniParam(params, NazevTech);
    return p ? p->Value().toString().trimmed() : QString();
}

qint64 Velikost(const TKFilterParams& params, const QString& kodTridy)
{
    const TKFilterParam* p = kodTridy == QLatin1String("OBSMCI") ? DejAktivniParam(params, MalyCishl) : nullptr;
    return p ? p->Value().toLongLong() : 0;
}

bool JeEntita(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBSMEN");
}

QString Vyraz(const TKFilterParams& params, const QString& kodTridy, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    if (DejAktivniParam(params, NazevTech))
        vyraz.Pridej(QStringLiteral("NAZEV_TECH_SMKOM .= ") + QuotedSQLStr(Nazev(params)));
    PridejStav(vyraz, params, JeToPojem, QStringLiteral("not JE_TO_POJEM_SMKOM"), QStringLiteral("JE_TO_POJEM_SMKOM"), chyby);
    PridejStav(vyraz, params, JeToHelp, QStringLiteral("not JE_TO_HELP_SMKOM"), QStringLiteral("JE_TO_HELP_SMKOM"), chyby);
    qint64 id = 0;
    if (IdParametru(params, IdVlastnik, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_OWNUSR_OBJCT = %1").arg(id));
    if (IdParametru(params, IdRefet, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_REFET_OBJCT = %1").arg(id));
    qint64 uroven = 0;
    if (Uroven(params, UrovenOd, uroven, chyby))
        vyraz.Pridej(QStringLiteral("UROVEN_ZPRAC_SMKOM >= %1").arg(uroven));
    if (Uroven(params, UrovenDo, uroven, chyby))
        vyraz.Pridej(QStringLiteral("UROVEN_ZPRAC_SMKOM <= %1").arg(uroven));
    if (const qint64 velikost = Velikost(params, kodTridy); velikost == 1 || velikost == 2)
        vyraz.Pridej(velikost == 1 ? QStringLiteral("MALY_CISHL_SMCIS") : QStringLiteral("not MALY_CISHL_SMCIS"));
    if (const TKFilterParam* p = JeEntita(kodTridy) ? DejAktivniParam(params, TypSment) : nullptr)
        vyraz.Pridej(QStringLiteral("TYP_SMENT = ") + QuotedSQLStr(p->Value().toString()));
    if (JeEntita(kodTridy))
        PridejStav(vyraz, params, Schvalena, QStringLiteral("SCHVALEN_SMKOM = false"),
                   QStringLiteral("SCHVALEN_SMKOM = true"), chyby);
    return vyraz.Text();
}

QString Popis(const TKFilterParams& params, const QString& kodTridy, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    if (DejAktivniParam(params, NazevTech))
        popis.Pridej(QStringLiteral("Technický název začíná na \"%1\"").arg(Nazev(params)));
    PridejStav(popis, params, JeToPojem, QStringLiteral("není to pojem"), QStringLiteral("je to pojem"));
    PridejStav(popis, params, JeToHelp, QStringLiteral("není to help"), QStringLiteral("je to help"));
    const auto jmeno = [session](qint64 id) {
        return QLatin1Char('"') + NazevObjektuFiltru(QString::number(id), session) + QLatin1Char('"');
    };
    qint64 id = 0;
    if (IdParametru(params, IdVlastnik, id, nullptr))
        popis.Pridej(QStringLiteral("Odpovědná osoba je ") + jmeno(id));
    if (IdParametru(params, IdRefet, id, nullptr))
        popis.Pridej(QStringLiteral("Referentem aktuální etapy je  ") + jmeno(id));
    qint64 uroven = 0;
    if (Uroven(params, UrovenOd, uroven, nullptr))
        popis.Pridej(QStringLiteral("úroveň zpracování je od %1").arg(uroven));
    if (Uroven(params, UrovenDo, uroven, nullptr))
        popis.Pridej(QStringLiteral("úroveň zpracování je do %1").arg(uroven));
    if (const qint64 velikost = Velikost(params, kodTridy); velikost == 1 || velikost == 2)
        popis.Pridej(velikost == 1 ? QStringLiteral("Malý číselník") : QStringLiteral("Velký číselník"));
    if (const TKFilterParam* p = JeEntita(kodTridy) ? DejAktivniParam(params, TypSment) : nullptr)
        popis.Pridej(QStringLiteral("Typ entity \"%1\"")
                         .arg(TextKliceFiltru(QStringLiteral("ENTITA_TYP"), p->Value().toString(), session)));
    if (JeEntita(kodTridy))
        PridejStav(popis, params, Schvalena, QStringLiteral("Entita není schválena"), QStringLiteral("Entita je schválena"));
    return popis.Text();
}

QString Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    QString sloupce = pole;
    const std::pair<const QString*, const char*> sloupcePar[] = {
        {&NazevTech, "NAZEV_TECH_SMKOM"}, {&JeToPojem, "JE_TO_POJEM_SMKOM"}, {&JeToHelp, "JE_TO_HELP_SMKOM"},
        {&IdVlastnik, "ID_OWNUSR_OBJCT"}, {&IdRefet, "ID_REFET_OBJCT"},     {&UrovenOd, "UROVEN_ZPRAC_SMKOM"},
        {&UrovenDo, "UROVEN_ZPRAC_SMKOM"},
    };
    for (const auto& [jmeno, sloupec] : sloupcePar)
        if (DejAktivniParam(params, *jmeno))
            PridejDoSeznamu(sloupce, QLatin1String(sloupec), false);
    return sloupce;
}

} // namespace

const TDruhFiltru& TDruhFiltruSM::Druh()
{
    static const TDruhFiltru druh({QStringLiteral("OBSM"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}
