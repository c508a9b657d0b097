/*
 * Turns the choices of the user list filter into an SQL condition, a Czech description and the
 * list of columns the query needs. Druh hands out one shared table holding the class code and the
 * four functions. Deklaruj has to set up the parameters first, since Vyraz, Popis and Pole read
 * them by the same names. The account properties come from one table that all four functions loop
 * over, so a property added there gets its parameter, condition, description and column together.
 */
#include "nonvisual/filters/TDruhFiltruUzivatele.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"

#include <array>

namespace {

const QString HomeGrp = QStringLiteral("HOME_GRP");
const QString IdVzor = QStringLiteral("ID_VZOR");

// Parametr serves twice: as the parameter's name and, through Sloupec, as the stem of the column,
// so INTERNI is tested in INTERNI_UZIVA. Ano and Ne are UTF-8 texts shown to the user and have to
// be read with QString::fromUtf8.
struct TVlastnostUzivatele {
    const char* Parametr;
    const char* Ano;
    const char* Ne;
    // The limits hold an amount or nothing.
    bool Limit = false;
};

const std::array<TVlastnostUzivatele, 12>& VlastnostiUzivatele()
{
    static const std::array<TVlastnostUzivatele, 12> v{{
        {"INTERNI", "Uživatel je interní", "Uživatel není interní"},
        {"ODVYSTAVOVATEL", "Uživatel má právo odvystavení", "Uživatel nemá právo odvystavení"},
        {"TOP_MANAGER", "Uživatel je top manažer", "Uživatel není top manažer"},
        {"TOP_ADMIN", "Uživatel je vrcholový admin", "Uživatel není vrcholový admin"},
        {"GRPUSR_ADMIN", "Uživatel je admin uživatelů a skupin", "Uživatel není admin uživatelů a skupin"},
        {"MAIL_ADMIN", "Uživatel je admin mail-systému", "Uživatel není admin mail-systému"},
        {"ACCOUNT_ADMIN", "Uživatel je admin účetnictví", "Uživatel není admin účetnictví"},
        {"PRINT_ADMIN", "Uživatel je admin tiskových sestav", "Uživatel není admin tiskových sestav"},
        {"SABL_ADMIN", "Uživatel je admin šablon", "Uživatel není admin šablon"},
        {"MAIL_PRIVATE", "Uživatel smí přijímat/odesílat nesdílené e-maily",
         "Uživatel nesmí přijímat/odesílat nesdílené e-maily"},
        {"LIMIT_POVOL_PLAT", "Uživatel má nastaven limit pro výši úhrad", "Uživatel nemá nastaven limit pro výši úhrad",
         true},
        {"LIMIT_EMAIL_SEND", "Uživatel má nastaven limit pro velikost zásilek",
         "Uživatel nemá nastaven limit pro velikost zásilek", true},
    }};
    return v;
}

// Vyraz writes HOME_GRP_UZIVA and ID_VZOR_UZIVA out in full while Pole builds them here, so a
// change of the suffix has to be made in both places.
QString Sloupec(const char* parametr)
{
    return QLatin1String(parametr) + QStringLiteral("_UZIVA");
}

} // namespace

void TDruhFiltruUzivatele::Deklaruj(TKFilterParams& params)
{
    DeklarujParam(params, HomeGrp, QStringLiteral("0"));
    DeklarujParam(params, IdVzor, QStringLiteral("0"));
    for (const TVlastnostUzivatele& v : VlastnostiUzivatele())
        DeklarujParam(params, QLatin1String(v.Parametr), QVariant::fromValue<quint8>(2));
}

QString TDruhFiltruUzivatele::Vyraz(const TKFilterParams& params, const QString&, QStringList* chyby, TKSQLConnection*)
{
    TKSpojeniFiltru vyraz(TKSpojeniFiltru::Podminky());
    qint64 id = 0;
    if (IdParametru(params, HomeGrp, id, chyby))
        vyraz.Pridej(QStringLiteral("HOME_GRP_UZIVA = %1").arg(id));
    if (IdParametru(params, IdVzor, id, chyby))
        vyraz.Pridej(QStringLiteral("ID_VZOR_UZIVA = %1").arg(id));
    for (const TVlastnostUzivatele& v : VlastnostiUzivatele()) {
        const QString sloupec = Sloupec(v.Parametr);
        // PridejStav takes the text for "no" before the text for "yes", here and in Popis;
        // swapping them would reverse the filter. A limit is tested for null because its column
        // holds an amount: LIMIT_EMAIL_SEND gives "LIMIT_EMAIL_SEND_UZIVA <> NULL" for yes, where
        // TOP_ADMIN gives plain "TOP_ADMIN_UZIVA".
        if (v.Limit)
            PridejStav(vyraz, params, QLatin1String(v.Parametr), sloupec + QStringLiteral(" = NULL"),
                       sloupec + QStringLiteral(" <> NULL"), chyby);
        else
            PridejStav(vyraz, params, QLatin1String(v.Parametr), QStringLiteral("NOT ") + sloupec, sloupec, chyby);
    }
    return vyraz.Text();
}

namespace {

// A template's name; one that cannot be read is told and stays empty.
QString NazevSablony(qint64 id, TKSQLConnection* session)
{
    // Without a session the ID itself stands in for the name, so the description can still be
    // built.
    if (!session)
        return QString::number(id);
    try {
        return session->DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_SABLO FROM TSABLO WHERE ID_SABLO=%1)").arg(id));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GetFiltPopis"));
        return QString();
    }
}

} // namespace

QString TDruhFiltruUzivatele::Popis(const TKFilterParams& params, const QString&, TKSQLConnection* session)
{
    TKSpojeniFiltru popis(TKSpojeniFiltru::Popisy());
    qint64 id = 0;
    // No error list is passed here, as Vyraz already collects the messages for the same
    // parameters.
    if (IdParametru(params, HomeGrp, id, nullptr))
        popis.Pridej(QStringLiteral("Domovská skupina je \"%1\"").arg(NazevObjektuFiltru(QString::number(id), session)));
    if (IdParametru(params, IdVzor, id, nullptr))
        popis.Pridej(QStringLiteral("Šablonou práv je \"%1\"").arg(NazevSablony(id, session)));
    for (const TVlastnostUzivatele& v : VlastnostiUzivatele())
        PridejStav(popis, params, QLatin1String(v.Parametr), QString::fromUtf8(v.Ne), QString::fromUtf8(v.Ano));
    return popis.Text();
}

QString TDruhFiltruUzivatele::Pole(const TKFilterParams& params, const QString& pole, const QString&, TKSQLConnection*)
{
    // Starts from the caller's columns and adds one for each active parameter, so HOME_GRP adds
    // HOME_GRP_UZIVA.
    QString sloupce = pole;
    for (const char* jmeno : {"HOME_GRP", "ID_VZOR"})
        if (DejAktivniParam(params, QLatin1String(jmeno)))
            PridejDoSeznamu(sloupce, Sloupec(jmeno), false);
    for (const TVlastnostUzivatele& v : VlastnostiUzivatele())
        if (DejAktivniParam(params, QLatin1String(v.Parametr)))
            PridejDoSeznamu(sloupce, Sloupec(v.Parametr), false);
    return sloupce;
}

const TDruhFiltru& TDruhFiltruUzivatele::Druh()
{
    // Built once at the first call; every caller gets a reference to the same object.
    static const TDruhFiltru druh({QStringLiteral("OBSUOSUZ"), Deklaruj, Vyraz, Popis, Pole});
    return druh;
}

QString TDruhFiltruUzivatele::DotazSablon()
{
    // TOBJCT limits the templates to the user class and TSABLO supplies the name; the two rows
    // belong together by equal ID.
    return QStringLiteral("SELECT USER ID_SABLO, NAZEV_SABLO from TOBJCT, TSABLO where TRIDA_OBJCT=\"OBSUOSUZ\" and "
                          "ID_SABLO=ID_OBJCT");
}
