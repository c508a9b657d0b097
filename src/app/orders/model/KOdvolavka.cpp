/*
 * Supplies the texts, choices and server calls for comparing a call-off with a customer order.
 * Napln has the server fill the work rows for one product, the query of TextDotazu reads them,
 * PolozkyOperaci and BarvaOperace give their choices and colours, and Zpracuj has the server carry
 * the result into the order. The work rows live on the server under the client number, so these
 * steps belong on one connection. Produkty, Hlavicka and the line query only read the call-off
 * itself.
 */
#include "app/orders/model/KOdvolavka.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace KOdvolavka {

namespace {

// Items have the form "label|code". The code after the bar is the letter that BarvaOperace
// recognises, so the two must change together.
const QString PolozkaBezeZmeny = QStringLiteral("Beze změny - nechat položku v současném stavu|B");

// Napln and Zpracuj share this list, so both address the work rows by the same three ids. The
// names must match the placeholders in both calls.
TKSQLArgs ArgumentyZpracovani(const QString& idObjednavky, const QString& idOdvolavky, const QString& idProduktu)
{
    return {SQLArgId(QStringLiteral("IdSmlbz"), idObjednavky), SQLArgId(QStringLiteral("IdOdvol"), idOdvolavky),
            SQLArgId(QStringLiteral("IdProdu"), idProduktu)};
}

} // namespace

// The choice follows the operation first proposed, not the one currently chosen. Anything other
// than "I", an empty value included, is treated as an existing item and gets the three choices.
QStringList PolozkyOperaci(const QString& operaceOrig)
{
    if (operaceOrig.trimmed() == QLatin1String("I"))
        return {PolozkaBezeZmeny, QStringLiteral("Vytvořit novou položku|I")};
    return {PolozkaBezeZmeny, QStringLiteral("Upravit dosavadní - zapsat jiné hodnoty|U"),
            QStringLiteral("Dosavadní položku smazat|D")};
}

TBarva BarvaOperace(const QString& operace)
{
    // Only the first letter after trimming counts, so " D " is red. An empty or unknown code
    // matches no test and ends as silver, the same as "B".
    const QString kod = operace.trimmed().left(1);
    if (kod == QLatin1String("D"))
        return TBarva::Cervena;
    if (kod == QLatin1String("I"))
        return TBarva::Modra;
    if (kod == QLatin1String("U"))
        return TBarva::Cerna;
    return TBarva::Stribrna;
}

// The order id stays an open parameter, :IdSmlbz, to be set by whoever opens the query. ID_ODVOL
// comes last in the sort so that rows with equal dates keep a fixed order.
QString TextDotazu()
{
    return QStringLiteral("SELECT ID_ODVOL, OPERACE_ODVOL, OPER_ORIG_ODVOL, TS_OLD_ODVOL, MNOZ_OLD_ODVOL, "
                          "MNOZ_NEW_ODVOL, TS_NEW_ODVOL from TODVOL where CLIENT_NUMBER_ODVOL = Client_number and "
                          "ID_SMLBZ_ODVOL = :IdSmlbz order by CASE WHEN TS_OLD_ODVOL <> null THEN TS_OLD_ODVOL "
                          "ELSE TS_NEW_ODVOL END, ID_ODVOL");
}

// Without an order the server is not asked and the result is empty, which FiltrPrijemce in turn
// answers with an empty filter.
QString IdPrijemce(TKSQLConnection& session, const QString& idObjednavky)
{
    if (idObjednavky.isEmpty())
        return {};
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_PRIJEMCE_SMLOU) from TSMLOU where ID_SMLOU = :<IdObjed)"),
        QString(), {SQLArgId(QStringLiteral("IdObjed"), idObjednavky)});
}

QString FiltrPrijemce(const QString& idPrijemce)
{
    if (idPrijemce.isEmpty())
        return {};
    // The id comes from the server as digits; anything else gives no filter.
    bool cislo = false;
    // The id is placed straight into the condition's text, so it must first parse as a whole
    // number. "42" ends in "ID_PRIJEMCE_SMLOU = 42", while "42a" gives an empty filter.
    idPrijemce.toLongLong(&cislo);
    if (!cislo)
        return {};
    return QStringLiteral("(ID_PRIJEMCE_SMLOU = null) or (ID_PRIJEMCE_SMLOU = %1)").arg(idPrijemce);
}

// The rows are grouped by product id, which is why the name needs min. Two products with the same
// name remain two entries, ordered by id. A line whose product has no object row is left out by
// the join.
std::vector<TProdukt> Produkty(TKSQLConnection& session, const QString& idOdvolavky)
{
    std::vector<TProdukt> produkty;
    TKCteni cteni(*session.QuePomocny(),
                  QStringLiteral("SELECT ID_PRODU_DODVO, min(NAZEV_OBJCT) AS NAZEV_OBJCT from TDODVO, TOBJCT "
                                 "where ID_HLAVA_DODVO = :<IdOdvol and ID_OBJCT = ID_PRODU_DODVO "
                                 "group by ID_PRODU_DODVO order by min(NAZEV_OBJCT), ID_PRODU_DODVO"),
                  {SQLArgId(QStringLiteral("IdOdvol"), idOdvolavky)});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        produkty.push_back({data.FieldByName(QStringLiteral("ID_PRODU_DODVO"))->AsString(),
                            data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()});
    return produkty;
}

// The left joins keep the heading readable when the document or call-off row is missing: those
// texts are then empty and the transfer count is 0. If the object itself is missing, the default
// THlavicka is returned without an error.
THlavicka Hlavicka(TKSQLConnection& session, const QString& idOdvolavky)
{
    THlavicka h;
    TKCteni cteni(*session.QuePomocny(),
                  QStringLiteral("SELECT d.VASE_CISLO_DOKUM, o.NAZEV_OBJCT, o.NAZEV_EXT_OBJCT, o.CISLO_OBJCT, "
                                 "(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = o.ID_OWNUSR_OBJCT) AS ZODPOVIDA, "
                                 "to_char(o.DAT_CREATE_OBJCT, 'DD.MM.YYYY HH24:MI') AS VYTVORENO, "
                                 "(SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = o.ID_AUTOR_OBJCT) AS AUTOR, "
                                 "(SELECT concat_ws(' ', CISLO_OBJCT, NAZEV_OBJCT) from TOBJCT where ID_OBJCT = "
                                 "s.ID_SMLBZ_SMLOD) AS OBJEDNAVKA, coalesce(s.IMPORT_COUNT_SMLOD, 0) AS PRENOSU, "
                                 "encode(d.OBSAH_DOKUM, 'base64') AS OBSAH "
                                 "from TOBJCT o left join TDOKUM d on d.ID_DOKUM = o.ID_OBJCT left join TSMLOD s on "
                                 "s.ID_SMLOD = o.ID_OBJCT where o.ID_OBJCT = :<IdOdvol"),
                  {SQLArgId(QStringLiteral("IdOdvol"), idOdvolavky)});
    TDataSet& data = cteni.Data();
    if (data.Eof())
        return h;
    const auto text = [&data](const char* pole) { return data.FieldByName(QString::fromLatin1(pole))->AsString(); };
    h.CisloZakaznika = text("VASE_CISLO_DOKUM");
    h.Nazev = text("NAZEV_OBJCT");
    h.NazevExt = text("NAZEV_EXT_OBJCT");
    h.Cislo = text("CISLO_OBJCT");
    h.Zodpovida = text("ZODPOVIDA");
    h.Vytvoreno = text("VYTVORENO");
    h.Autor = text("AUTOR");
    h.Objednavka = text("OBJEDNAVKA");
    h.PocetPrenosu = data.FieldByName(QStringLiteral("PRENOSU"))->AsInteger();
    // The content is binary on the server and travels as base64 text, so it is decoded to bytes
    // first and only then read as UTF-8. "QWJj" gives "Abc". Line breaks inside the base64 do no
    // harm, since fromBase64 skips characters outside its alphabet by default.
    h.Obsah = QString::fromUtf8(QByteArray::fromBase64(text("OBSAH").toLatin1()));
    return h;
}

// The product name comes from a subquery, so a line stays in the list even when its product has no
// object row; a join as in Produkty would drop it.
QString TextRadku()
{
    return QStringLiteral("SELECT ID_DODVO, (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = ID_PRODU_DODVO) AS "
                          "NAZEV_PRODU, MNOZSTVI_DODVO, TS_POZAD_TERMIN_DODVO from TDODVO where ID_HLAVA_DODVO = "
                          ":IdHlava order by TS_POZAD_TERMIN_DODVO, ID_DODVO");
}

// Must run before the rows are read or Zpracuj is called for the same three ids, because it
// creates the proposals both of them work with.
void Napln(TKSQLConnection& session, const QString& idObjednavky, const QString& idOdvolavky,
           const QString& idProduktu)
{
    session.ProvedSQL(QStringLiteral("Call Odvolavka_Tmp_Table_Napln(:<IdSmlbz, :<IdOdvol, :<IdProdu)"),
                      ArgumentyZpracovani(idObjednavky, idOdvolavky, idProduktu));
}

// Passes ids only; the chosen operations are taken by the server from the work rows, so edits have
// to be saved there before this call.
void Zpracuj(TKSQLConnection& session, const QString& idObjednavky, const QString& idOdvolavky,
             const QString& idProduktu)
{
    session.ProvedSQL(QStringLiteral("Call Odvolavka_Tmp_Table_Zpracuj(:<IdSmlbz, :<IdOdvol, :<IdProdu)"),
                      ArgumentyZpracovani(idObjednavky, idOdvolavky, idProduktu));
}

} // namespace KOdvolavka
