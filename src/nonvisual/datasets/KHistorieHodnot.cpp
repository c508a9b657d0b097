/*
 * Prepares the queries behind the value history and turns logged raw values into text for the
 * user. Both Priprav functions for the lists go through Priprav, which leaves the query with its
 * text and parameters set but not opened. TextZmenyHodnoty consults the data dictionary, then a
 * code list or OdkazNaObjekt, and falls back to the stored text.
 */
#include "nonvisual/datasets/KHistorieHodnot.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TParams.h"

namespace {

// The user's name comes from a subselect, so a change whose user has no TOBJCT row stays listed
// with a null name. ID_OBJVL settles the order of changes with the same time.
const char* const SelectHistorieFieldu =
    "SELECT\r\n   DAT_OBJES as DATE_OBJES,\r\n   FIELD_OBJVL as FIELD_NAME_OBJEM,\r\n   NEW_OBJVL as "
    "NEW_VALUE_OBJEM,\r\n   ID_UZIVA_OBJES as ID_OBJCT,\r\n   ( SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = "
    "ID_UZIVA_OBJES ) as NAZEV_OBJCT\r\n\r\nfrom\r\n  TOBJVL, TOBJES\r\n\r\nwhere\r\n  ID_OBJCT_OBJVL = :IdObjct "
    "and\r\n  FIELD_OBJVL = :NazevFieldu and\r\n  ID_OBJES = ID_OBJES_OBJVL\r\nORDER BY DAT_OBJES, ID_OBJVL";

// The left join keeps events whose user is not found.
const char* const SelectHistorieVlastnosti =
    "select DAT_OBJES as DATE_OBJES, VALUE_OBJES, NAZEV_OBJCT, ID_UZIVA_OBJES from TOBJES\r\n"
    "left join (select NAZEV_OBJCT, ID_OBJCT from TOBJCT) on (ID_OBJCT = ID_UZIVA_OBJES)\r\n"
    "where ID_OBJCT_OBJES = :IdObjct and\r\n           TYPE_OBJES = 'V' and SUBSYS_OBJES = 'PVL' and\r\n"
    "           ROUTINE_OBJES = :NazevPrVl\r\nORDER BY DAT_OBJES, ID_OBJES";

// Fields whose stored value is an object shown by its number; the other
// references are typed by these type fields and shown by name.
const QStringList PoleCislem = {QStringLiteral("ID_DOLIS_DOKOV"), QStringLiteral("ID_PARDO_DOKOB"),
                                QStringLiteral("ID_PARDO_PLAKA"), QStringLiteral("ID_PLAPR_PLAKA")};
// Compared with the field's technical type, not with its name.
const QStringList TypyNazvem = {QStringLiteral("_ID_KONTAKT"), QStringLiteral("_ID_UZIVA"),
                                QStringLiteral("_ID_OBJCT")};

// The name of the second parameter, druhy, differs between the two commands, while IdObjct is
// common to both. The id is converted first, so a refused one leaves the query untouched.
void Priprav(TKWQuery& query, const char* prikaz, const QString& idObjektu, const QString& druhy,
             const QString& hodnota)
{
    const qint64 id = IdNaCislo(idObjektu);
    const QString text = QString::fromUtf8(prikaz);
    // A query reused for another object keeps its command and only gets new values.
    if (query.CommandText() != text)
        query.SetCommandText(text);
    query.ParamByName(QStringLiteral("IdObjct"))->SetAsLargeInt(id);
    query.ParamByName(druhy)->SetAsString(hodnota);
}

} // namespace

void PripravHistoriiFieldu(TKWQuery& query, const QString& idObjektu, const QString& nazevFieldu)
{
    Priprav(query, SelectHistorieFieldu, idObjektu, QStringLiteral("NazevFieldu"), nazevFieldu);
}

void PripravHistoriiVlastnosti(TKWQuery& query, const QString& idObjektu, const QString& rutina)
{
    Priprav(query, SelectHistorieVlastnosti, idObjektu, QStringLiteral("NazevPrVl"), rutina);
}

// Counts by the same object and field as the list, but without the join to TOBJES.
int PocetZmenFieldu(TKSQLConnection& session, const QString& idObjektu, const QString& nazevFieldu)
{
    return session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT USER Count(*)\r\n from \r\n   TOBJVL \r\n where \r\n   "
                       "ID_OBJCT_OBJVL = :<IdObjct and \r\n   FIELD_OBJVL = :<NazevFieldu );"),
        0, {SQLArgId(QStringLiteral("IdObjct"), idObjektu), SQLArgText(QStringLiteral("NazevFieldu"), nazevFieldu)});
}

QString TextZmenyHodnoty(TKSQLConnection& session, const QString& nazevFieldu, const QVariant& ulozena)
{
    const QString text = ulozena.toString();
    TKDatovySlovnik* slovnik = DejDatovySlovnik(&session);
    const TWbField* wb = slovnik ? slovnik->DejField(nazevFieldu) : nullptr;
    if (!wb)
        return text;
    const bool nic = ulozena.isNull() || !ulozena.isValid();
    // A null value gives an empty text, so only a real id that leads nowhere gets the note about a
    // missing object.
    const auto odkaz = [&](bool cislem) {
        return nic ? QString()
                   : OdkazNaObjekt(session, text, cislem).value_or(text + QStringLiteral(" [Objekt již neexistuje]"));
    };
    // Only a code list flagged Maly is translated here; a field with another list goes on to the
    // reference checks below.
    if (wb->CiselnikObj && wb->CiselnikObj->Maly) {
        if (nic)
            return QString();
        const QVariant preklad = wb->CiselnikObj->DejHodnotuKlice(text);
        return preklad.isValid() && !preklad.isNull() ? preklad.toString()
                                                      : text + QStringLiteral(" [Hodnota nemá překlad]");
    }
    // The field names are tested before the types, so a field that fits both is shown by number.
    if (PoleCislem.contains(nazevFieldu, Qt::CaseInsensitive))
        return odkaz(true);
    if (TypyNazvem.contains(wb->NazevTechTypu, Qt::CaseInsensitive))
        return odkaz(false);
    return text;
}

// A text that is no ID ends here without a query. Existence is asked separately, so a missing
// object yields nothing while an existing one with an empty name still yields its empty text.
std::optional<QString> OdkazNaObjekt(TKSQLConnection& session, const QString& id, bool cislem)
{
    if (!JePlatneId(id))
        return std::nullopt;
    const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), id)};
    if (!session.DejSQLBool(QStringLiteral("SET :Result=Exists(SELECT * from TOBJCT where ID_OBJCT=:<Id)"), false,
                            args))
        return std::nullopt;
    return UdajObjektu(session, cislem ? tooCislo : tooNazev, id);
}

QString NazevVlastnosti(TKSQLConnection& session, const QString& kodVlastnosti, const QString& kodTridy)
{
    // The longest matching class code wins: with definitions under AB and ABC, class ABCD gets the
    // one of ABC.
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAZEV_TRCIN FROM TTRCIN WHERE KOD_CINNOSTI_TRCIN = :<Kod and "
                       ":<Trida .= KOD_TRIDY_TRCIN AND PROC_VLASTNOST_TRCIN=true ORDER BY "
                       "StrLength(KOD_TRIDY_TRCIN) DESC LIMIT 1)"),
        QString(), {SQLArgText(QStringLiteral("Kod"), kodVlastnosti), SQLArgText(QStringLiteral("Trida"), kodTridy)});
}
