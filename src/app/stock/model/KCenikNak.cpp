/*
 * Builds the statements over purchase price lists and runs the two writes that take several
 * statements. A list holds items (TCNNOB), one per product, and each item holds prices (TCNNOC)
 * told apart by their start; a price has no stored end, the server computes it. Most builders
 * return a text with its bound arguments, while the pieces for the product list return plain text
 * with the list's id written in. VlozDoCeniku and SmazCenu combine these builders inside a
 * transaction of their own.
 */
#include "app/stock/model/KCenikNak.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"

#include <QRegularExpression>

namespace KCenikNak {

const QString KodTridy = QStringLiteral("OBDMSMCN");

namespace {

TKSQLArg Cenik(const QString& id)
{
    // The argument's name has to match the marker :<IdCeniku in the texts below; a statement that
    // spells its marker differently needs its own argument, as DotazTrida does with IdObjektu.
    return SQLArgId(QStringLiteral("IdCeniku"), id);
}

TKSQLArg Produkt(const QString& id)
{
    return SQLArgId(QStringLiteral("IdProduktu"), id);
}

TKSQLArg Polozka(const QString& id)
{
    return SQLArgId(QStringLiteral("IdCnnob"), id);
}

// The current price of an item is the one that started by now and has not
// ended yet (the last one never ends).
const QString AktualniPodminka = QStringLiteral(
    "DT_START_CNNOC <= CURR_LUMRA_TIMESTAMP and\r\n"
    "  Dej_Vysledek_OR( Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC) > CURR_LUMRA_TIMESTAMP,\r\n"
    "                   Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC) = null )");

} // namespace

TKDotaz DotazDodavatel(const QString& idCeniku)
{
    return {QStringLiteral("SET :Result = coalesce((SELECT ID_A_VAZBY from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where "
                           "ID_B_VAZBY = :<IdCeniku and ID_ROLES_VAZBY = TypVaz_SmluvPartner), "
                           "(SELECT ID_SML_PARTNER_SMLOU from TSMLOU where ID_SMLOU = :<IdCeniku))"),
            {Cenik(idCeniku)}};
}

TKDotaz DotazMena(const QString& idCeniku)
{
    return {QStringLiteral("SET :Result = (SELECT MENA_SMLOU from TSMLOU where ID_SMLOU = :<IdCeniku)"), {Cenik(idCeniku)}};
}

TKDotaz DotazPlatnostOd(const QString& idCeniku)
{
    return {QStringLiteral("SET :Result = (SELECT DAT_START_SMLOU from TSMLOU where ID_SMLOU = :<IdCeniku)"),
            {Cenik(idCeniku)}};
}

TKDotaz DotazJeVCeniku(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = Exists(SELECT * from TCNNOB where ID_PRODU_CNNOB = :<IdProduktu and "
                           "ID_CNNAK_CNNOB = :<IdCeniku)"),
            {Produkt(idProduktu), Cenik(idCeniku)}};
}

// The id is read as a single value, which relies on a product being in a list at most once.
TKDotaz DotazIdPolozky(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT ID_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = :<IdCeniku AND "
                           "ID_PRODU_CNNOB = :<IdProduktu)"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

// SmazCenu asks this after its delete, inside the same transaction, to learn whether the item
// still has a reason to exist.
TKDotaz DotazZbyvaCena(const QString& idPolozky)
{
    return {QStringLiteral("SET :Result = Exists(select * from TCNNOC where ID_CNNOB_CNNOC = :<IdCnnob)"),
            {Polozka(idPolozky)}};
}

TKDotaz DotazPocetCen(const QString& idPolozky)
{
    return {QStringLiteral("SET :Result = (select count(*) from TCNNOC where ID_CNNOB_CNNOC = :<IdCnnob)"),
            {Polozka(idPolozky)}};
}

// Takes the latest start that is not in the future. With prices from 1 January, 1 March and 1
// June, on 15 April it gives 1 March; with the June price alone it gives null.
TKDotaz DotazZacatekPlatne(const QString& idPolozky)
{
    return {QStringLiteral("SET :Result = (SELECT max(DT_START_CNNOC) FROM TCNNOC WHERE ID_CNNOB_CNNOC = :<IdCnnob "
                           "AND DT_START_CNNOC <= CURR_LUMRA_TIMESTAMP)"),
            {Polozka(idPolozky)}};
}

TKDotaz DotazTrida(const QString& idObjektu)
{
    return {QStringLiteral("SET :Result = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdObjektu)"),
            {SQLArgId(QStringLiteral("IdObjektu"), idObjektu)}};
}

TKDotaz DotazPrvniSPolozkami()
{
    return {QStringLiteral("SET :Result = (SELECT min(ID_CNNAK_CNNOB) FROM TCNNOB)")};
}

TKDotaz DotazPlanovanaNakupni(const QString& idProduktu)
{
    return {QStringLiteral("SET :RESULT = (SELECT CENA_PREDP_NAK_PRODU FROM TPRODU WHERE ID_PRODU = :<IdProduktu)"),
            {Produkt(idProduktu)}};
}

TKDotaz DotazProdejniCena(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = Cen_Dej_Prod_Cenik_Cenu(:<IdProduktu, null)"), {Produkt(idProduktu)}};
}

TKDotaz DotazPrimDodavatel(const QString& idProduktu)
{
    return {QStringLiteral("set :Result = (select ID_PRIM_DODAVATEL_PRODU from TPRODU where ID_PRODU = :<IdProduktu)"),
            {Produkt(idProduktu)}};
}

TKDotaz DotazSablona(const QString& idProduktu)
{
    return {QStringLiteral("SET :RESULT = (SELECT SABLONA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<IdProduktu)"),
            {Produkt(idProduktu)}};
}

// The new item's id is not returned, so PrikazVlozCenu finds the item again by list and product.
TKDotaz PrikazVlozPolozku(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (:<IdCeniku, :<IdProduktu)"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

// The item must already be stored, in the same transaction at the latest, because the sub-select
// looks up its id. Absent gross or recommended prices are bound as null rather than zero.
TKDotaz PrikazVlozCenu(const QString& idCeniku, const QString& idProduktu, const TCenaNakupu& cena)
{
    return {QStringLiteral("INSERT INTO TCNNOC (ID_CNNOB_CNNOC, CENA_DOP_PROD_CNNOC, CENA_HRUBA_NAK_CNNOC, "
                           "CENA_CISTA_NAK_CNNOC, DT_START_CNNOC)\r\n"
                           "  VALUES ((SELECT ID_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = :<IdCeniku AND "
                           "ID_PRODU_CNNOB = :<IdProduktu), :<CenaDoporuc, :<CenaHruba, :<CenaCista, :<PlatnostOd)"),
            {Cenik(idCeniku), Produkt(idProduktu), CenaArg(QStringLiteral("CenaDoporuc"), cena.Doporucena),
             CenaArg(QStringLiteral("CenaHruba"), cena.Hruba), CenaArg(QStringLiteral("CenaCista"), cena.Cista),
             SQLArgTimestamp(QStringLiteral("PlatnostOd"), cena.Od)}};
}

// The start is compared for equality, so od must be exactly the stored moment, not just the same
// day.
TKDotaz PrikazSmazCenu(const QString& idPolozky, const QDateTime& od)
{
    return {QStringLiteral("delete from TCNNOC where ID_CNNOB_CNNOC = :<IdCnnob and DT_START_CNNOC = :<DtStart"),
            {Polozka(idPolozky), SQLArgTimestamp(QStringLiteral("DtStart"), od)}};
}

TKDotaz PrikazSmazPolozku(const QString& idPolozky)
{
    return {QStringLiteral("delete from TCNNOB where ID_CNNOB = :<IdCnnob"), {Polozka(idPolozky)}};
}

// For callers that know the list and the product but not the item's id; PrikazSmazPolozku does the
// same by id.
TKDotaz PrikazSmazProdukt(const QString& idCeniku, const QString& idProduktu)
{
    return {QStringLiteral("DELETE FROM TCNNOB WHERE ID_CNNAK_CNNOB = :<IdCeniku AND ID_PRODU_CNNOB = :<IdProduktu"),
            {Cenik(idCeniku), Produkt(idProduktu)}};
}

// AktualniPodminka has to stay defined above this constant: both are filled at program start in
// the order of the file, and in the reverse order the condition would be added while still empty.
const QString SqlAktualniCena =
    QStringLiteral("select TCNNOC.*, Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC) as DT_END_CNNOC\r\n"
                   "from TCNNOC\r\n"
                   "where ID_CNNOB_CNNOC = :IdCNNOB and\r\n  ") +
    AktualniPodminka;

const QString SqlHistorie = QStringLiteral(
    "select DT_START_CNNOC, Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC) as DT_END_CNNOC,\r\n"
    "  CENA_CISTA_NAK_CNNOC, CENA_HRUBA_NAK_CNNOC, CENA_DOP_PROD_CNNOC, ID_USER_CNNOC, ID_CNNOB_CNNOC\r\n"
    "from TCNNOC\r\n"
    "where ID_CNNOB_CNNOC = :IdCNNOB\r\n"
    "order by DT_START_CNNOC desc");

// A list is a contract and an object under one id, hence the joins of ID_CNNAK_CNNOB to both
// ID_SMLOU and ID_OBJCT. The argument "DPC" makes the price function return the recommended price
// instead of the net one.
const QString SqlCenikyProduktu = QStringLiteral(
    "select NAZEV_OBJCT,\r\n"
    "  Cen_dej_nak_cenik_cenu ( :IdProduktu, ID_SMLOU ) as CENA_CISTA_NAK_CNNOC,\r\n"
    "  Cen_dej_nak_cenik_cenu ( :IdProduktu, ID_SMLOU, \"DPC\" ) as CENA_DOP_PROD_CNNOC,\r\n"
    "  MENA_SMLOU, DAT_START_SMLOU, DAT_END_SMLOU, ID_SML_PARTNER_SMLOU, ID_OBJCT\r\n"
    "from TCNNOB, TSMLOU, TOBJCT\r\n"
    "where ID_PRODU_CNNOB = :IdProduktu and ID_CNNAK_CNNOB = ID_SMLOU and ID_CNNAK_CNNOB = ID_OBJCT\r\n"
    "order by NAZEV_OBJCT");

const QString SqlHistorieProduktu = QStringLiteral(
    "select DT_START_CNNOC, Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC) as DT_END_CNNOC,\r\n"
    "  CENA_CISTA_NAK_CNNOC, CENA_HRUBA_NAK_CNNOC, CENA_DOP_PROD_CNNOC, ID_CNNOB_CNNOC\r\n"
    "from TCNNOC\r\n"
    "where ID_CNNOB_CNNOC = :IdCnnob");

// The column must be called ID_FIRST_OBJCT for the product list to use it as its first sub-select.
// The id is written in as a number, as this is a piece of a larger text and carries no arguments.
QString PrvniPoddotaz(const QString& idCeniku)
{
    return QStringLiteral("SELECT ID_PRODU_CNNOB as ID_FIRST_OBJCT from TCNNOB where ID_CNNAK_CNNOB = %1")
        .arg(IdNaCislo(idCeniku));
}

QString SloupecAktualniCeny(const QString& idCeniku)
{
    // ID_OBJCT belongs to the surrounding product query, so the price is worked out for each row's
    // product.
    return QStringLiteral("Cen_dej_nak_cenik_cenu ( ID_OBJCT, %1 ) as CENA_CISTA_NAK_CNNOC").arg(IdNaCislo(idCeniku));
}

// Inserts the list's own columns behind the name. From "ID_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT" comes
// "ID_OBJCT, NAZEV_OBJCT, KOD_PRODU, (price), MER_JED_PRODU, TRIDA_OBJCT". For an empty text or
// "*" the start is "NAZEV_OBJCT, ID_OBJCT", and the columns land between these two.
QString SloupceProduktu(const QString& sloupceTridy, const QString& idCeniku)
{
    const QString vlastni = QStringLiteral("KOD_PRODU, ") + SloupecAktualniCeny(idCeniku) + QStringLiteral(", MER_JED_PRODU");
    QString tridy = sloupceTridy.trimmed();
    if (tridy.isEmpty() || tridy.startsWith(u'*'))
        tridy = QStringLiteral("NAZEV_OBJCT, ID_OBJCT");
    // The name's item ends at its comma (also "... as NAZEV_OBJCT,").
    static const QRegularExpression nazev(QStringLiteral("\\bNAZEV_OBJCT\\s*,"));
    const QRegularExpressionMatch shoda = nazev.match(tridy);
    // Without a comma after the name, either the name is the last column or it is not there; in
    // both cases the own columns can simply be appended.
    if (!shoda.hasMatch())
        return tridy + QStringLiteral(", ") + vlastni;
    return tridy.left(shoda.capturedEnd()) + u' ' + vlastni + u',' + tridy.mid(shoda.capturedEnd());
}

void NastavSeznamProduktu(TKWQuerySezDO& seznam, const QString& idCeniku)
{
    // A list without a class passes an empty text and so gets the default columns.
    seznam.SetSeznamFieldu(SloupceProduktu(seznam.Trida ? seznam.Trida->SeznamFielduSelect() : QString(), idCeniku));
    seznam.NastavPrvniPoddotaz(PrvniPoddotaz(idCeniku));
}

QString PodminkaPolozek(const QString& idCeniku)
{
    // ID_OBJCT is the product of the surrounding query, which this condition has to be placed in.
    return QStringLiteral("Exists (SELECT * from TCNNOB where ID_CNNAK_CNNOB=%1 and ID_PRODU_CNNOB = ID_OBJCT)")
        .arg(IdNaCislo(idCeniku));
}

QDateTime ZacatekDne(const QDateTime& okamzik)
{
    // startOfDay gives the first moment that exists on that date, also where a clock change skips
    // midnight.
    return okamzik.date().startOfDay();
}

// Writes the amount as text with a point and four decimals, whatever the locale. With a Scale of
// 10000, raw 12345000 becomes "1234.5000" and raw -500 becomes "-0.0500".
TKSQLArg CenaArg(const QString& jmeno, const std::optional<Currency>& cena)
{
    if (!cena)
        return SQLArgTextNebNull(jmeno, QString());
    const qint64 raw = cena->Raw();
    // Negating the lowest qint64 would overflow, so one is added before the negation and put back
    // as unsigned: -500 gives 499, then 500.
    const quint64 abs = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
    // The sign is written on its own because the whole part of an amount such as -0.05 is zero and
    // would lose it. The fraction is padded to four digits, or 500 would read as .500 instead of
    // .0500.
    const QString text = QStringLiteral("%1%2.%3")
                             .arg(raw < 0 ? QStringLiteral("-") : QString())
                             .arg(abs / quint64(Currency::Scale))
                             .arg(abs % quint64(Currency::Scale), 4, 10, QLatin1Char('0'));
    return SQLArgText(jmeno, text);
}

// The item goes in before its price, which looks it up. The callback spolu runs before the commit
// and must write through the same session to share its fate; an exception from it undoes the item
// and the price too and reaches the caller unchanged.
void VlozDoCeniku(TKSQLConnection& session, const QString& idCeniku, const QString& idProduktu,
                  const TCenaNakupu& cena, const std::function<void()>& spolu)
{
    const TKDotaz polozka = PrikazVlozPolozku(idCeniku, idProduktu);
    const TKDotaz prvniCena = PrikazVlozCenu(idCeniku, idProduktu, cena);
    session.StartTransaction();
    try {
        session.ProvedSQL(polozka.Sql, polozka.Args);
        session.ProvedSQL(prvniCena.Sql, prvniCena.Args);
        if (spolu)
            spolu();
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

QString NadpisCenikuProduktu(const QString& nazevProduktu)
{
    return QStringLiteral("Dodavatelé produktu ") + nazevProduktu;
}

QString NadpisHistorieProduktu(const QString& nazevProduktu, const QString& dodavatel)
{
    // A supplier of spaces alone counts as none.
    const QString kdo = dodavatel.trimmed().isEmpty() ? QStringLiteral("Produkt nemá dodavatele") : dodavatel;
    // Both texts are filled in by one arg call, so a "%2" inside a product's name is not taken for
    // the supplier's place.
    return QStringLiteral("Historie cen produktu \"%1\"\r\nu dodavatele \"%2\"").arg(nazevProduktu, kdo);
}

// The price is deleted first and the rest counted afterwards. Of two prices, the first call leaves
// the item and returns false; the second finds nothing left, deletes the item and returns true. An
// item that has no prices at all goes as well, even if od matched none.
bool SmazCenu(TKSQLConnection& session, const QString& idPolozky, const QDateTime& od)
{
    const TKDotaz smaz = PrikazSmazCenu(idPolozky, od);
    const TKDotaz zbyva = DotazZbyvaCena(idPolozky);
    const TKDotaz polozka = PrikazSmazPolozku(idPolozky);
    session.StartTransaction();
    try {
        session.ProvedSQL(smaz.Sql, smaz.Args);
        const bool posledni = !session.DejSQLBool(zbyva.Sql, true, zbyva.Args);
        if (posledni)
            session.ProvedSQL(polozka.Sql, polozka.Args);
        session.Commit();
        return posledni;
    } catch (...) {
        session.Rollback();
        throw;
    }
}

} // namespace KCenikNak
