/*
 * Prepares the SQL for checking, saving and showing a product, and runs part of it. Functions that
 * return a TKDotaz only pair the text with its arguments; those that take a session run such a
 * pair and turn the answer into a message, a code or a list of ids. Statements that must agree
 * share their pieces: the supplier's count and list use one from-where text, and the stock box's
 * columns, parameter names and values all follow the order of CislaSkladProduktu. The constants
 * with :IdProdu or :IdPol leave the parameter to whoever opens them.
 */
#include "app/stock/model/KUlozeniProduktu.h"

#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "nonvisual/model/TKGlobInfo.h"

namespace KUlozeniProduktu {

namespace {

TKSQLArg Produkt(const QString& id)
{
    return SQLArgIdNebNull(QStringLiteral("IdProdu"), id);
}

TKSQLArg Dodavatel(const QString& id)
{
    return SQLArgId(QStringLiteral("IdDodav"), id);
}

// The supplier's purchase price lists are the lists its contract relation leads to.
const QString CenikyDodavatele = QStringLiteral(
    "from TVAZBY index IDX_IDA_TRB_ROLE_VAZBY where ID_A_VAZBY = :<IdDodav and "
    "TRIDA_B_VAZBY = \"OBDMSMCN\" and ID_ROLES_VAZBY = TypVaz_SmluvPartner");

} // namespace

TKDotaz DotazJinyProduktSKodem(const QString& kod, const QString& idProduktu)
{
    // Both coalesce calls guard against null. For a product without an id yet, ID_PRODU <> NULL
    // would never be true and a taken code would pass as free; comparing with 0 keeps the test
    // working. The outer one turns "no such row" into 0, which KontrolaKodu reads as free.
    return {QStringLiteral("SET :Result = coalesce((SELECT ID_PRODU from TPRODU where KOD_PRODU = :<Kod and "
                           "ID_PRODU <> coalesce(:<IdProdu, 0) LIMIT 1), 0);"),
            {SQLArgText(QStringLiteral("Kod"), kod), Produkt(idProduktu)}};
}

TKDotaz DotazNazevProduktu(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = :<IdProdu)"),
            {Produkt(idProduktu)}};
}

TKDotaz DotazProduktSKodem(const QString& kod)
{
    // min settles the answer when several products hold the code: ids 40 and 12 give 12.
    return {QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_PRODU) from TPRODU where KOD_PRODU = :<Kod))"),
            {SQLArgText(QStringLiteral("Kod"), kod)}};
}

QString KontrolaKodu(TKSQLConnection& session, const QString& kod, const QString& idProduktu)
{
    const TKDotaz jiny = DotazJinyProduktSKodem(kod, idProduktu);
    const qint64 id = session.DejSQLInt64(jiny.Sql, 0, jiny.Args);
    if (id <= 0)
        return QString();
    // The name is asked for only once a clash is known, so a free code costs a single query.
    const TKDotaz nazev = DotazNazevProduktu(QString::number(id));
    return QStringLiteral("Produkt s kódem ") + kod + QStringLiteral(" již v databázi existuje.\r\nJeho název je: \"") +
           session.DejSQLStr(nazev.Sql, QString(), nazev.Args) + u'"';
}

TKDotaz DotazNovyEan()
{
    return {QStringLiteral("SET :Result = Create_EAN_kod()")};
}

// The code travels as a number, so its leading zeros have to be put back: 12345678905 has 11
// digits and becomes 0012345678905.
QString NovyEan(TKSQLConnection& session)
{
    // A code of a prefix that starts with zeros keeps them.
    return QString::number(session.DejSQLInt64(DotazNovyEan().Sql)).rightJustified(13, u'0');
}

bool JeZakladatelnyDruh(const QString& kodTridy)
{
    // The three excluded classes are compared whole, not as prefixes, so a class derived from one
    // of them still passes: OBPDSK is refused, while a longer class such as OBPDSKXX is accepted.
    // A class outside OBPD is refused by the first test.
    return kodTridy.startsWith(QLatin1String("OBPD")) && kodTridy != QLatin1String("OBPD") &&
           kodTridy != QLatin1String("OBPDSK") && kodTridy != QLatin1String("OBPDSKPE");
}

TKDotaz DotazZmenaDruhu(const QString& idProduktu, const QString& kodTridy)
{
    // Shaped like a read query, but running it makes the change; the result only reports how it
    // went. Do not run it just to find out whether the change is possible.
    return {QStringLiteral("SET :Result = Zmena_tridy_objektu(:<IdProdu, :<KodTridy)"),
            {Produkt(idProduktu), SQLArgText(QStringLiteral("KodTridy"), kodTridy)}};
}

TKDotaz PrikazSlouceni(const QString& idZruseneho, const QString& idCile)
{
    // The order of the ids decides which product survives: the first is merged away, the second
    // stays.
    return {QStringLiteral("Call Prod_sloucit(:<IdZdroj, :<IdCil)"),
            {SQLArgId(QStringLiteral("IdZdroj"), idZruseneho), SQLArgId(QStringLiteral("IdCil"), idCile)}};
}

TKDotaz DotazPocetNakupnichCeniku(const QString& idDodavatele)
{
    // The closing bracket belongs to the one opened before Count(*); the shared text has none, so
    // that DotazNakupniCeniky can use it as it is.
    return {QStringLiteral("SET :RESULT = (SELECT Count(*) ") + CenikyDodavatele + u')', {Dodavatel(idDodavatele)}};
}

TKDotaz DotazNakupniCeniky(const QString& idDodavatele)
{
    return {QStringLiteral("SELECT ID_B_VAZBY ") + CenikyDodavatele, {Dodavatel(idDodavatele)}};
}

QStringList NakupniCeniky(TKSQLConnection& session, const QString& idDodavatele)
{
    const TKDotaz dotaz = DotazNakupniCeniky(idDodavatele);
    QStringList ceniky;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        ceniky << data.Fields()[0]->AsString();
    return ceniky;
}

bool JeVlastniKontakt(const QString& idDodavatele)
{
    // Without global information of this type the cast gives null and no supplier counts as an own
    // contact.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return glob && (idDodavatele == glob->IdUserOrgan || idDodavatele == glob->IdNoNameOrgan ||
                    idDodavatele == glob->IdNoNameOsoba);
}

// The left join keeps a contact's data even when its name cannot be found; rows without a contact
// are left out.
const QString SqlCiziUdaje = QStringLiteral(
    "SELECT p.ID_SUBJC_PROCI, o.NAZEV_OBJCT, p.IDENT_PROCI, p.MER_JED_PROCI, p.MIN_ODBER_PROCI\r\n"
    "from TPROCI p LEFT JOIN TOBJCT o ON o.ID_OBJCT = p.ID_SUBJC_PROCI\r\n"
    "where p.ID_PRODU_PROCI = :IdProdu and p.ID_SUBJC_PROCI IS NOT NULL\r\norder by o.NAZEV_OBJCT");

TKDotaz PrikazPrevzateCiziUdaje(const QString& idProduktu, const TPrevzateUdaje& udaje)
{
    // A missing number is passed as an empty QVariant, still typed as a float, so that "no minimum
    // order" is not mistaken for a minimum of 0.
    const auto cislo = [](const char* jmeno, const std::optional<double>& hodnota) {
        return TKSQLArg{QLatin1String(jmeno), hodnota ? QVariant(*hodnota) : QVariant(), KT_FLOAT};
    };
    // Selecting the values under a NOT EXISTS condition inserts one row or none. Data the product
    // already has from this contact stay untouched, and a repeated call adds nothing. CenaDoporuc
    // is not written here.
    return {QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, ID_SUBJC_PROCI, IDENT_PROCI, MER_JED_PROCI, "
                           "MIN_ODBER_PROCI, BALENI_PROCI)\r\n"
                           "SELECT :<IdProdu, :<IdSubjc, :<KodCizi, :<MerJed, :<MinOdber, :<Baleni\r\n"
                           "WHERE NOT EXISTS (SELECT * FROM TPROCI WHERE ID_PRODU_PROCI = :<IdProdu AND "
                           "ID_SUBJC_PROCI = :<IdSubjc)"),
            {Produkt(idProduktu), SQLArgId(QStringLiteral("IdSubjc"), udaje.IdSubjc),
             SQLArgText(QStringLiteral("KodCizi"), udaje.KodCizi),
             SQLArgTextNebNull(QStringLiteral("MerJed"), udaje.MerJed),
             cislo("MinOdber", udaje.MinOdber), cislo("Baleni", udaje.Baleni)}};
}

TKDotaz DotazMaCiziUdaje(const QString& idProduktu, const QString& idKontaktu)
{
    return {QStringLiteral("SET :RESULT = EXISTS (SELECT * FROM TPROCI WHERE ID_PRODU_PROCI = :<IdProdu AND "
                           "ID_SUBJC_PROCI = :<IdSubjc)"),
            {Produkt(idProduktu), SQLArgId(QStringLiteral("IdSubjc"), idKontaktu)}};
}

TKDotaz DotazCenikyProVsechny(const QString& idProduktu)
{
    // The first part gives the lists meant for all products, the second those that already hold
    // this one. With lists 3, 5 and 8 for all products and the product already in 5, the result is
    // 3 and 8. The coalesce matters when no basic list is set: a comparison with null would drop
    // every list, one with 0 drops none.
    return {QStringLiteral("SELECT ID_CNPRO\r\nfrom   TCNPRO\r\nwhere  VSECHNY_PROD_CNPRO AND ID_CNPRO <> "
                           "coalesce(Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_ZAKL_PROD_CENIK\")), 0)\r\n\r\n"
                           "except\r\n\r\nSELECT ID_CNPRO_CNPOB\r\nfrom   TCNPOB\r\nwhere  ID_PRODU_CNPOB = :<IdProdu\r\n"
                           "order by 1"),
            {SQLArgId(QStringLiteral("IdProdu"), idProduktu)}};
}

QStringList CenikyProVsechny(TKSQLConnection& session, const QString& idProduktu)
{
    const TKDotaz dotaz = DotazCenikyProVsechny(idProduktu);
    QStringList ceniky;
    TKCteni cteni(&session, dotaz.Sql, dotaz.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        ceniky << data.Fields()[0]->AsString();
    return ceniky;
}

namespace {

QString SloupceSkladu()
{
    // The order here must match the values in PrikazVlozSkladProdukt: kind, location, then the
    // numbers. A column moved in one place only would send values into the wrong columns.
    QStringList sloupce{QStringLiteral("DRUH_PRSKA"), QStringLiteral("UMISTENI_PRSKA")};
    for (const char* sloupec : CislaSkladProduktu)
        sloupce << QLatin1String(sloupec);
    return sloupce.join(QStringLiteral(", "));
}

QString ParametrSkladu(std::size_t i)
{
    // Names a number's parameter by its position from 0, so Cislo0 belongs to HMOTNOST_PRSKA and
    // Cislo1 to MINIMUM_PRSKA. The statements and their arguments both take the name from here.
    return QStringLiteral("Cislo%1").arg(i);
}

TKSQLArgs ArgumentySkladu(const QString& idProduktu, const TSkladProdukt& sklad)
{
    TKSQLArgs argumenty{SQLArgId(QStringLiteral("IdProdu"), idProduktu),
                        SQLArgTextNebNull(QStringLiteral("Druh"), sklad.Druh),
                        SQLArgTextNebNull(QStringLiteral("Umisteni"), sklad.Umisteni)};
    // Missing numbers are bound as well, as empty values, because both statements name every
    // parameter.
    for (std::size_t i = 0; i < sklad.Cisla.size(); ++i)
        argumenty.push_back(
            TKSQLArg{ParametrSkladu(i), sklad.Cisla[i] ? QVariant(*sklad.Cisla[i]) : QVariant(), KT_FLOAT});
    return argumenty;
}

} // namespace

TKDotaz PrikazZmenSkladProdukt(const QString& idProduktu, const TSkladProdukt& sklad)
{
    QString prikaz = QStringLiteral("UPDATE TPRSKA SET DRUH_PRSKA = :<Druh, UMISTENI_PRSKA = :<Umisteni");
    // For i = 1 this adds ", MINIMUM_PRSKA = :<Cislo1". All columns are set each time, so a value
    // missing in sklad clears the stored one; pass the whole box, not just what changed.
    for (std::size_t i = 0; i < CislaSkladProduktu.size(); ++i)
        prikaz += QStringLiteral(", %1 = :<%2").arg(QLatin1String(CislaSkladProduktu[i]), ParametrSkladu(i));
    return {prikaz + QStringLiteral(" WHERE ID_PRSKA = :<IdProdu"), ArgumentySkladu(idProduktu, sklad)};
}

TKDotaz PrikazVlozSkladProdukt(const QString& idProduktu, const TSkladProdukt& sklad)
{
    QString hodnoty = QStringLiteral(":<IdProdu, :<Druh, :<Umisteni");
    for (std::size_t i = 0; i < CislaSkladProduktu.size(); ++i)
        hodnoty += QStringLiteral(", :<") + ParametrSkladu(i);
    // Inserts nothing when the product has its row, just as PrikazZmenSkladProdukt changes nothing
    // when it has none. Running both therefore stores the box in either case.
    return {QStringLiteral("INSERT INTO TPRSKA (ID_PRSKA, ") + SloupceSkladu() + QStringLiteral(") SELECT ") + hodnoty +
                QStringLiteral(" WHERE NOT EXISTS (SELECT * FROM TPRSKA WHERE ID_PRSKA = :<IdProdu)"),
            ArgumentySkladu(idProduktu, sklad)};
}

const QString SqlObrazku = QStringLiteral("SELECT ID_PRODU, IMAGE_PRODU FROM TPRODU WHERE ID_PRODU = :IdProdu");
const QString SqlOknaObrazku = QStringLiteral("SELECT IMAGE_PRODU, NAZEV_OBJCT, KOD_PRODU FROM TPRODU, TOBJCT "
                                              "WHERE ID_PRODU=:IdProdu AND ID_PRODU = ID_OBJCT");

TKDotaz DotazMaObrazek(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = EXISTS (SELECT * FROM TPRODU WHERE ID_PRODU = :<IdProdu AND IMAGE_PRODU IS NOT NULL)"),
            {SQLArgId(QStringLiteral("IdProdu"), idProduktu)}};
}

TKDotaz DotazSkladovaCena(const QString& idProduktu)
{
    return {QStringLiteral("SET :Result = Dej_Skl_Cenu(null, :<IdProdu)"), {SQLArgId(QStringLiteral("IdProdu"), idProduktu)}};
}

void CtiUdajeProhlizece(TSQLQuovaStoredProc& proc, const QString& idProduktu, const QString& idOdberatele,
                        const QString& jazyk)
{
    // The procedure is named first, as the parameters looked up below are its own. The outputs are
    // left in proc, where the caller reads them under the names in UdajeProhlizece.
    proc.SetProcName(QStringLiteral("Dej_Udaje_Prohlizece_Produ"));
    proc.ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(idProduktu.toLongLong());
    TParam* odberatel = proc.ParamByName(QStringLiteral("IdOdber"));
    // An empty id must be cleared explicitly: toLongLong would turn it into 0, which is a value
    // and not a missing customer. Clearing also removes a customer left from an earlier call with
    // the same proc.
    if (idOdberatele.isEmpty())
        odberatel->Clear();
    else
        odberatel->SetAsLargeInt(idOdberatele.toLongLong());
    proc.ParamByName(QStringLiteral("Okamzik"))->SetAsDateTime(QDateTime::currentDateTime());
    proc.ParamByName(QStringLiteral("Jazyk"))->SetAsString(jazyk);
    proc.Execute();
}

namespace {

// One level of the bill's parents: the products whose bill holds the one
// below, joined through hloubka copies of the bill.
QString UrovenNadrazenych(int hloubka)
{
    // PRKUS1 is the copy nearest to the product and each further copy climbs one level. For
    // hloubka = 2 the condition is PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol and
    // PRKUS2.ID_POLOZ_PRODU_PRKUS = PRKUS1.ID_PRODU_PRKUS, and the selected PRKUS2.ID_PRODU_PRKUS
    // is the parent of the parent.
    QString from = QStringLiteral("TPRKUS as PRKUS1");
    QString where = QStringLiteral("PRKUS1.ID_POLOZ_PRODU_PRKUS = :IdPol");
    for (int i = 2; i <= hloubka; ++i) {
        from += QStringLiteral(", TPRKUS as PRKUS%1").arg(i);
        where += QStringLiteral(" and PRKUS%1.ID_POLOZ_PRODU_PRKUS = PRKUS%2.ID_PRODU_PRKUS").arg(i).arg(i - 1);
    }
    return QStringLiteral("SELECT\r\n  PRKUS%1.ID_PRODU_PRKUS as ID_FIRST_OBJCT\r\nfrom\r\n  %2\r\nwhere\r\n  %3")
        .arg(hloubka)
        .arg(from, where);
}

QString SestavNadrazeneVyrobky()
{
    QStringList urovne;
    for (int hloubka = 1; hloubka <= 4; ++hloubka)
        urovne << UrovenNadrazenych(hloubka);
    // UNION, unlike UNION ALL, drops repeated ids, so a product reached both directly and through
    // another one is listed once. The fixed number of levels also keeps the query finite if bills
    // refer to each other in a circle.
    return urovne.join(QStringLiteral("\r\nUNION\r\n"));
}

} // namespace

// Composed during program start. The initializer of a global in another source must not read it,
// since the order between sources is not fixed.
const QString SqlNadrazeneVyrobky = SestavNadrazeneVyrobky();

} // namespace KUlozeniProduktu
