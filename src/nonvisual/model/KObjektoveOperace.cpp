/*
 * Turns each request about objects, relations and addresses into one SQL statement on the caller's
 * session, with the values bound as host variables. Most functions pass a fixed text to ProvedSQL,
 * or to one of the DejSQL calls together with a default for a missing value. Where several values
 * come back at once, ProvedHostSQL fills a TKHostVars and the outputs are read by position,
 * counted after the inputs. TypyVazebTrid first tries the types loaded with the dictionary and
 * builds a statement only without them.
 */
#include "nonvisual/model/KObjektoveOperace.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKTypyVazeb.h"

#include <algorithm>

namespace {

const QString IdObjektu = QStringLiteral("IdObjektu");
const QString IdVazby = QStringLiteral("IdVazby");

// The relation types of a pair of classes, either way round.
QString PodminkaTypu(bool vcetneSys)
{
    // The operator .= asks whether its left side begins with its right, so a type defined for a
    // parent class matches too. The outer parentheses hold the OR together: without them the
    // appended "and not SYSTEM_ROLES" would bind to the second direction alone.
    return QStringLiteral(" where (( :<KodObjektu .= TRIDA_A_ROLES AND :<KodCile .= TRIDA_B_ROLES ) OR "
                          "(:<KodCile .= TRIDA_A_ROLES AND :<KodObjektu .= TRIDA_B_ROLES ))")
           + (vcetneSys ? QString() : QStringLiteral(" and not SYSTEM_ROLES"));
}

TKSQLArgs TridyTypu(const QString& kodObjektu, const QString& kodCile)
{
    // These two take positions 0 and 1 of the host variables, so the outputs that TypyVazebTrid
    // adds start at 2. Another input here would shift them.
    return {SQLArgText(QStringLiteral("KodObjektu"), kodObjektu), SQLArgText(QStringLiteral("KodCile"), kodCile)};
}

} // namespace

void VlozObjektDoKose(TKSQLConnection& session, const QString& idObjektu)
{
    // IdUserLumra carries no host variable mark: the server resolves it, and only the object's ID
    // is bound.
    session.ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdObjektu, IdUserLumra, 177)"),
                      {SQLArgId(IdObjektu, idObjektu)});
}

void SmazObjekt(TKSQLConnection& session, const QString& idObjektu)
{
    session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<IdObjektu)"), {SQLArgId(IdObjektu, idObjektu)});
}

void UkonciVazbu(TKSQLConnection& session, const QString& idVazby, bool vcetneSys)
{
    session.ProvedSQL(QStringLiteral("CALL Delete_Vazba(:<IdVazby, :<VcetneSys)"),
                      {SQLArgId(IdVazby, idVazby), SQLArgBool(QStringLiteral("VcetneSys"), vcetneSys)});
}

void UkonciDrzeniEmailu(TKSQLConnection& session, const QString& idVazby)
{
    session.ProvedSQL(QStringLiteral("CALL Ukonci_Drzeni_Emailu(:<IdVazby)"), {SQLArgId(IdVazby, idVazby)});
}

int PocetDrziteluEmailu(TKSQLConnection& session, const QString& idZasilky)
{
    // The 0 is also the default passed along, so a result of 0 does not tell a mail without
    // holders from a null answer.
    return session.DejSQLInt(QStringLiteral("SET :Result = Dej_pocet_drzitelu_email(:<IdZasilky)"), 0,
                             {SQLArgId(QStringLiteral("IdZasilky"), idZasilky)});
}

void PropojObjekty(TKSQLConnection& session, const QString& idA, const QString& idB, const QString& idTypu)
{
    session.ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdA, :<IdB, :<IdTypu)"),
                      {SQLArgId(QStringLiteral("IdA"), idA), SQLArgId(QStringLiteral("IdB"), idB),
                       SQLArgId(QStringLiteral("IdTypu"), idTypu)});
}

void PresunVazbu(TKSQLConnection& session, const QString& idVazby, const QString& idObjektu, const QString& idCile)
{
    session.ProvedSQL(QStringLiteral("CALL Move_Vazba(:<IdVazby, :<IdObjektu, :<IdCile)"),
                      {SQLArgId(IdVazby, idVazby), SQLArgId(IdObjektu, idObjektu),
                       SQLArgId(QStringLiteral("IdCile"), idCile)});
}

QString PrikazTypuVazebTrid(bool vcetneSys)
{
    // An aggregate without GROUP BY yields a row even when no type matches, so the INTO succeeds
    // with a count of 0. The min() only serves to get an ID out of that row and means something
    // just when the count is 1.
    return QStringLiteral("SELECT Count(*), min(ID_ROLES) into :>Pocet, :>Jediny from TROLES") + PodminkaTypu(vcetneSys);
}

namespace {

// A type's side fits a class of that class or of one below it.
bool TypSpojuje(const TKTypVazby& typ, const QString& kodA, const QString& kodB)
{
    // Mirrors the .= of PodminkaTypu: a side defined as "OB" fits the class "OBSM", while a side
    // defined as "OBSMX" does not. An empty side fits every class.
    return kodA.startsWith(typ.TridaA) && kodB.startsWith(typ.TridaB);
}

TTypyVazebTrid TypyVazebZeSlovniku(const TKTypyVazeb& typy, const QString& kodObjektu, const QString& kodCile,
                                   bool vcetneSys)
{
    int pocet = 0;
    int jediny = 0;
    // The walk ends at the first index for which the dictionary returns null.
    for (int i = 0; const TKTypVazby* typ = typy.DejTypIndex(i); ++i) {
        // Both directions are tested in one condition, so a type that fits either way round, as
        // between two objects of one class, is counted once, just as the OR of the statement does.
        if ((typ->Systemova && !vcetneSys)
            || (!TypSpojuje(*typ, kodObjektu, kodCile) && !TypSpojuje(*typ, kodCile, kodObjektu)))
            continue;
        // The first match sets the ID and later ones keep the smaller, like min() on the server:
        // IDs 12 and 5 give 12 at count 1, then 5 at count 2, which the return below drops because
        // the type is no longer the only one.
        jediny = pocet++ == 0 ? typ->IdRoles : std::min(jediny, typ->IdRoles);
    }
    return {pocet, pocet == 1 ? QString::number(jediny) : QString()};
}

} // namespace

// Relation types are master data, loaded with the session's dictionary and
// changed by no client: a save that links asks the server nothing for them.
TTypyVazebTrid TypyVazebTrid(TKSQLConnection& session, const QString& kodObjektu, const QString& kodCile,
                             bool vcetneSys)
{
    // A dictionary with no types in it counts as not loaded, so the server is asked instead of
    // answering that nothing may be linked.
    if (const TKTypyVazeb* typy = DejTypyVazeb(&session); typy && typy->PocetTypu() > 0)
        return TypyVazebZeSlovniku(*typy, kodObjektu, kodCile, vcetneSys);
    TKHostVars promenne(TridyTypu(kodObjektu, kodCile));
    promenne.AddOutput(QStringLiteral("Pocet"), KT_INT64);
    promenne.AddOutput(QStringLiteral("Jediny"), KT_INT32);
    if (!ProvedHostSQL(&session, PrikazTypuVazebTrid(vcetneSys), promenne)) {
        // A server marked down answers none; a failed statement is raised.
        if (session.Handle() && !session.IsServerDown())
            session.RaiseLastError(nullptr);
        // The same answer as for a pair of classes without any type; a caller cannot tell the two
        // apart by it.
        return {};
    }
    // Positions 0 and 1 are the inputs from TridyTypu, so Pocet is at 2 and Jediny at 3, in the
    // order of the AddOutput calls.
    const int pocet = promenne.Value(2).toInt();
    return {pocet, pocet == 1 ? promenne.Value(3).toString() : QString()};
}

int TypVazby(TKSQLConnection& session, const QString& idVazby)
{
    return session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT ID_ROLES_VAZBY from TVAZBY index IDX_ID_VAZBY where ID_VAZBY = :<IdVazby)"),
        -1, {SQLArgId(IdVazby, idVazby)});
}

bool JeVazbaSystemova(TKSQLConnection& session, const QString& idVazby)
{
    // The flag belongs to the type and not to the relation, hence the join to TROLES. False is the
    // default when the relation has no row.
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT USER SYSTEM_ROLES from TVAZBY index IDX_ID_VAZBY, "
                                             "TROLES where ID_VAZBY = :<IdVazby and ID_ROLES_VAZBY = ID_ROLES )"),
                              false, {SQLArgId(IdVazby, idVazby)});
}

QString PrikazUdajeObjektu(TTypOdkazNaObj typ)
{
    switch (typ) {
    case tooCislo:
        return QStringLiteral("SET :RESULT = ( SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)");
    case tooNazev:
        return QStringLiteral("SET :RESULT = ( SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)");
    // Asks the product table with the object's own ID, so an object that is no product finds no
    // row there.
    case tooKodProdu:
        return QStringLiteral("SET :RESULT = ( SELECT KOD_PRODU   FROM TPRODU WHERE ID_PRODU = :<Id)");
    case tooICO:
        break;
    }
    return {};
}

QString UdajObjektu(TKSQLConnection& session, TTypOdkazNaObj typ, const QString& idObjektu)
{
    // Checked before the ID is bound: for tooICO nothing is sent and idObjektu is not looked at.
    const QString prikaz = PrikazUdajeObjektu(typ);
    if (prikaz.isEmpty())
        return {};
    return session.DejSQLStr(prikaz, QString(), {SQLArgId(QStringLiteral("Id"), idObjektu)});
}

bool JeSablonaObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT SABLONA_OBJCT from TOBJCT where ID_OBJCT = :<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idObjektu)});
}

qint64 IdObjektuPodleCisla(TKSQLConnection& session, const QString& cislo)
{
    // The number is compared as text, so it has to match the stored form exactly, leading zeros
    // included.
    return session.DejSQLInt64(QStringLiteral("SET :Result = ( SELECT ID_OBJCT from TOBJCT where CISLO_OBJCT = :<Cislo )"),
                               0, {SQLArgText(QStringLiteral("Cislo"), cislo)});
}

std::optional<TZahlaviObjektu> ZahlaviObjektu(TKSQLConnection& session, const QString& idObjektu)
{
    // The only input takes position 0, which puts Nazev, Trida and Cislo at 1, 2 and 3 for the
    // return below.
    TKHostVars promenne({SQLArgId(QStringLiteral("Id"), idObjektu)});
    promenne.AddOutput(QStringLiteral("Nazev"), KT_STRING, 255);
    promenne.AddOutput(QStringLiteral("Trida"), KT_STRING, 16);
    promenne.AddOutput(QStringLiteral("Cislo"), KT_STRING, 40);
    // A SELECT INTO that finds no row fails as well, so a missing object and a failed statement
    // end in the same nullopt and no error is raised here.
    if (!ProvedHostSQL(&session,
                       QStringLiteral("SELECT NAZEV_OBJCT, TRIDA_OBJCT, CISLO_OBJCT into :>Nazev, :>Trida, :>Cislo from "
                                      "TOBJCT WHERE ID_OBJCT = :<Id"),
                       promenne))
        return std::nullopt;
    return TZahlaviObjektu{promenne.Value(1).toString(), promenne.Value(2).toString(), promenne.Value(3).toString()};
}

QString PrikazTextuPodleKlice(const QString& tabulka, const QString& sloupecTextu, const QString& sloupecKlice)
{
    // Names of tables and columns cannot be bound, so they are quoted into the text. The three go
    // through a single arg() call, which replaces in one pass: a "%2" inside a name is not taken
    // for a placeholder.
    return QStringLiteral("SET :Result = (SELECT %1 FROM %2 WHERE %3 = :<Hodnota)")
        .arg(QuotedSQLIdent(sloupecTextu), QuotedSQLIdent(tabulka), QuotedSQLIdent(sloupecKlice));
}

QString TextPodleKlice(TKSQLConnection& session, const QString& tabulka, const QString& sloupecTextu,
                       const QString& sloupecKlice, const TKSQLArg& klic, const QString& def)
{
    return session.DejSQLStr(PrikazTextuPodleKlice(tabulka, sloupecTextu, sloupecKlice), def, {klic});
}

QString PrikazAdresyObjektu()
{
    return QStringLiteral("SET :Result = Dej_Adresu(:<IdObjct, :<Datum, :<DruhAdresy, :<VcetneNazvu, "
                          ":<VcetneStatu, :<VcetneIcoDic)");
}

QString AdresaObjektu(TKSQLConnection& session, const QString& idKontaktu, const TVolbyAdresy& volby)
{
    // Starts as a null that still carries the type KT_DATE. Only a positive Datum replaces it, so
    // 0 and negative values both reach the server as null.
    TKSQLArg datum{QStringLiteral("Datum"), QVariant(), KT_DATE};
    if (volby.Datum > 0)
        datum = SQLArgDate(QStringLiteral("Datum"), ToQDate(volby.Datum));
    // The main address is asked for as 1 and the other as 2; a default TVolbyAdresy therefore
    // sends a null date, 1 and three times false.
    return session.DejSQLStr(PrikazAdresyObjektu(), QString(),
                             {SQLArgId(QStringLiteral("IdObjct"), idKontaktu), datum,
                              SQLArgInt(QStringLiteral("DruhAdresy"), volby.Hlavni ? 1 : 2),
                              SQLArgBool(QStringLiteral("VcetneNazvu"), volby.VcetneNazvu),
                              SQLArgBool(QStringLiteral("VcetneStatu"), volby.VcetneStatu),
                              SQLArgBool(QStringLiteral("VcetneIcoDic"), volby.VcetneIcoDic)});
}

bool PravoKonfiguraceCiselniku(TKSQLConnection& session, const QString& idObjektu)
{
    // Defaults to false, so a null answer counts as no right.
    return session.DejSQLBool(QStringLiteral("SET :Result = Pravo_Cfg_Ciselniku( :<IdObjct )"), false,
                              {SQLArgId(QStringLiteral("IdObjct"), idObjektu)});
}
