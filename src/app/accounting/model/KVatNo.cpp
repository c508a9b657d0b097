/*
 * Decides how a VAT number is split, checked against its state's prefix and turned into a VIES
 * address, and reads and writes the register of numbers and the organisations using them. The
 * static part is free of database access: DotazStranky yields the prefix and number that
 * AdresaOvereni puts into the query page, and Platne and Ikona judge dates. The instance part runs
 * on the connection held by reference, which must outlive the object. Udaje returns the state,
 * prefix and dates which those static rules take as input.
 */
#include "app/accounting/model/KVatNo.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

#include <QUrlQuery>

namespace {

const QString CestaJazykove = QStringLiteral("/taxation_customs/vies/lang.do");
const QString CestaDotazu = QStringLiteral("/taxation_customs/vies/viesquer.do");

TKSQLArg ArgVatNo(const QString& cislo)
{
    return SQLArgText(QStringLiteral("VatNo"), cislo);
}

// A missing date becomes an empty text, so a cleared date leaves its side of "=>" blank in
// RadekZmenyData.
QString TextDataVatNo(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QString();
}

} // namespace

// The length test comes first because at(1) needs two characters. "CZ12", "1A2" and "C12" have a
// prefix; "1234", "C" and an empty string have none.
bool TKVatNo::MaPrefix(const QString& cislo)
{
    return cislo.size() >= 2 && !(cislo.at(0).isDigit() && cislo.at(1).isDigit());
}

// With prefix "EL", "EL123456789" gives Prefix "EL" and Cislo "123456789". "12345678" comes back
// whole with no prefix and no error, and AdresaOvereni then leaves the address alone. On a
// mismatch Chyba is set, Prefix stays empty and Cislo keeps the whole number. The comparison is
// case-sensitive.
TKVatNo::TDotazStranky TKVatNo::DotazStranky(const QString& cislo, const QString& prefixStatu)
{
    TDotazStranky d;
    d.Cislo = cislo;
    if (!MaPrefix(cislo))
        return d;
    const QString zacatek = cislo.left(2);
    if (zacatek != prefixStatu) {
        d.Chyba = QStringLiteral("DIČ (VatNo) nelze ověřit, začátek DIČ \"") + zacatek
            + QStringLiteral("\" se neshoduje se státem (resp. prefixem \"") + prefixStatu + QStringLiteral("\" státu)");
        return d;
    }
    d.Prefix = prefixStatu;
    d.Cislo = cislo.mid(2);
    return d;
}

QString TKVatNo::AdresaJazykove()
{
    return QStringLiteral("https://ec.europa.eu") + CestaJazykove
        + QStringLiteral("?fromWhichPage=vieshome&selectedLanguage=CS");
}

// Only the path and query are replaced; scheme and host stay those of the given address.
QUrl TKVatNo::AdresaOvereni(const QString& adresa, const QString& prefix, const QString& cislo)
{
    QUrl url(adresa.trimmed());
    const QUrlQuery dotaz(url);
    // These are the path and two values that AdresaJazykove writes. A change there must be
    // repeated here, or the language page is no longer recognised and the address passes through
    // unchanged.
    const bool jazykova = url.path() == CestaJazykove
        && dotaz.queryItemValue(QStringLiteral("fromWhichPage")) == QLatin1String("vieshome")
        && dotaz.queryItemValue(QStringLiteral("selectedLanguage")) == QLatin1String("CS");
    if (!jazykova || prefix.isEmpty() || cislo.isEmpty())
        return url;
    url.setPath(CestaDotazu);
    // Each value goes in encoded: a number typed with "&" or "#" stays one
    // value of one key.
    QUrlQuery q;
    // Percent-encoded text is pure ASCII, so fromLatin1 loses nothing: "1&2" is added as "1%262".
    // The prefix is sent under both ms and iso.
    for (const auto& [klic, hodnota] : {std::pair{QStringLiteral("ms"), prefix}, std::pair{QStringLiteral("iso"), prefix},
                                        std::pair{QStringLiteral("vat"), cislo}})
        q.addQueryItem(klic, QString::fromLatin1(QUrl::toPercentEncoding(hodnota)));
    url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

// The single name is used only for a count of 1; a count of 3 gives "<je u více organizací(3)>".
QString TKVatNo::PopisOrganizaci(int pocet, const QString& nazevJedine)
{
    if (pocet == 0)
        return QStringLiteral("<není u žádné organizace>");
    if (pocet == 1)
        return nazevJedine;
    return QStringLiteral("<je u více organizací(") + QString::number(pocet) + QStringLiteral(")>");
}

// Any column other than the two dates, an empty one included, is described as a validity check.
QString TKVatNo::DruhZapisu(const QString& sloupec)
{
    if (sloupec == QLatin1String("DT_START_VATNO"))
        return QStringLiteral("Počátek platnosti DIČ");
    if (sloupec == QLatin1String("DT_END_VATNO"))
        return QStringLiteral("Konec platnosti DIČ");
    return QStringLiteral("Ověření platnosti");
}

QString TKVatNo::RadekHistorie(const QDateTime& kdy, const QString& uzivatel, const QString& sloupec,
                               const QString& hodnota)
{
    return kdy.toString(QStringLiteral("d.M.yyyy hh:mm:ss")) + QStringLiteral(", ") + uzivatel + QStringLiteral(", ")
        + DruhZapisu(sloupec) + QStringLiteral(": ") + hodnota;
}

QString TKVatNo::RadekZmenyData(const QDateTime& kdy, const QString& uzivatel, bool konec, const QDate& stare,
                                const QDate& nove)
{
    return kdy.toString(QStringLiteral("d.M.yyyy hh:mm:ss")) + QStringLiteral(", ") + uzivatel
        + (konec ? QStringLiteral(", Konec platnosti DIČ ") : QStringLiteral(", Počátek platnosti DIČ ")) + TextDataVatNo(stare)
        + QStringLiteral(" => ") + TextDataVatNo(nove);
}

// The line break goes between lines only, so the first line does not start with an empty one.
QString TKVatNo::PripojRadek(const QString& historie, const QString& radek)
{
    return historie.isEmpty() ? radek : historie + QStringLiteral("\r\n") + radek;
}

// Both bounds are inclusive and an invalid date leaves its side open, so a number without dates is
// valid on any day.
bool TKVatNo::Platne(const QDate& start, const QDate& konec, const QDate& den)
{
    return (!start.isValid() || start <= den) && (!konec.isValid() || den <= konec);
}

// An outdated check outranks the validity dates: an expired number not checked recently shows
// IkonaNeovereno, not IkonaNeplatne. A check on 15 January with 3 months still counts on 15 April
// and is outdated on 16 April. An invalid date means no check at all.
int TKVatNo::Ikona(const QDate& posledniOvereni, int mesice, const QDate& start, const QDate& konec, const QDate& den)
{
    if (mesice == 0)
        mesice = 3;
    if (!posledniOvereni.isValid() || posledniOvereni.addMonths(mesice) < den)
        return IkonaNeovereno;
    return Platne(start, konec, den) ? IkonaPlatne : IkonaNeplatne;
}

// The wording depends on whether the state code equals its prefix. For Greece, state "GR" with
// prefix "EL", the number "GR123" gets the second text, which names both. A number without a
// prefix raises no warning.
QString TKVatNo::VarovaniPrefixu(const QString& cislo, const QString& stat, const QString& prefix)
{
    if (!MaPrefix(cislo) || cislo.left(2) == prefix)
        return QString();
    if (stat == prefix)
        return QStringLiteral("Pozor, začátek DIČ (VatNo) ") + cislo + QStringLiteral(" se neshoduje se Zemí \"")
            + prefix + QStringLiteral("\"");
    return QStringLiteral("Pozor, začátek DIČ (VatNo) ") + cislo + QStringLiteral(" se neshoduje s prefixem země ")
        + stat + QStringLiteral(" = \"") + prefix + QStringLiteral("\"");
}

// An unknown number leaves Existuje false and the other fields at their defaults. The left join
// still finds a number whose state has no row in TSTATY.
TKVatNo::TUdaje TKVatNo::Udaje(const QString& cislo) const
{
    TUdaje u;
    TKWQuery q;
    q.SetConnection(&FSession);
    q.SetCommandText(QStringLiteral("SELECT STAT_VATNO, DT_START_VATNO, DT_END_VATNO, VATNO_PREFIX_STATY "
                                    "FROM TVATNO LEFT JOIN TSTATY ON ZEME_STATY = STAT_VATNO WHERE VATNO_VATNO = :VatNo"));
    q.ParamByName(QStringLiteral("VatNo"))->SetAsString(cislo);
    q.Open();
    if (!q.IsEmpty()) {
        u.Existuje = true;
        u.Stat = q.FieldByName(QStringLiteral("STAT_VATNO"))->AsString();
        u.Prefix = q.FieldByName(QStringLiteral("VATNO_PREFIX_STATY"))->AsString();
        u.Start = q.FieldByName(QStringLiteral("DT_START_VATNO"))->Value().toDate();
        u.Konec = q.FieldByName(QStringLiteral("DT_END_VATNO"))->Value().toDate();
    }
    return u;
}

// Sorted by name, then by id, so organisations with the same name keep a stable order.
QVector<QPair<QString, QString>> TKVatNo::Organizace(const QString& cislo) const
{
    QVector<QPair<QString, QString>> seznam;
    TKWQuery q;
    q.SetConnection(&FSession);
    q.SetCommandText(QStringLiteral("SELECT ID_ORGAN_VATOR, Dej_Nazev_Objct(ID_ORGAN_VATOR) AS NAZEV FROM TVATOR "
                                    "WHERE VATNO_VATOR = :VatNo ORDER BY 2, 1"));
    q.ParamByName(QStringLiteral("VatNo"))->SetAsString(cislo);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        seznam.append({q.FieldByName(QStringLiteral("ID_ORGAN_VATOR"))->AsString(),
                       q.FieldByName(QStringLiteral("NAZEV"))->AsString()});
    return seznam;
}

void TKVatNo::ZapisHistorii(const QString& cislo, const QString& radek, const QString& sloupec, const QDate& datum)
{
    FSession.ProvedSQL(QStringLiteral("CALL Zapis_Historie_Vatno(:<VatNo, :<Radek, :<Sloupec, :<Datum)"),
                       {ArgVatNo(cislo), SQLArgText(QStringLiteral("Radek"), radek),
                        SQLArgTextNebNull(QStringLiteral("Sloupec"), sloupec), SQLArgDate(QStringLiteral("Datum"), datum)});
}

void TKVatNo::Vloz(const QString& cislo, const QString& idOrgan, const QString& stat, const QDate& start,
                   const QDate& konec)
{
    FSession.ProvedSQL(QStringLiteral("CALL Zapis_Vatno_Organ(:<VatNo, :<IdOrgan, :<Zeme, :<DtStart, :<DtEnd)"),
                       {ArgVatNo(cislo), SQLArgId(QStringLiteral("IdOrgan"), idOrgan), SQLArgText(QStringLiteral("Zeme"), stat),
                        SQLArgDate(QStringLiteral("DtStart"), start), SQLArgDate(QStringLiteral("DtEnd"), konec)});
}

// cislo finds the registered number and nove is what it becomes; pass the same value in both when
// only the state or the dates change.
void TKVatNo::Uprav(const QString& cislo, const QString& nove, const QString& stat, const QDate& start,
                    const QDate& konec, const QString& historie)
{
    FSession.ProvedSQL(
        QStringLiteral("CALL Uprav_Vatno(:<VatNo, :<Nove, :<Zeme, :<DtStart, :<DtEnd, :<Historie)"),
        {ArgVatNo(cislo), SQLArgText(QStringLiteral("Nove"), nove), SQLArgText(QStringLiteral("Zeme"), stat),
         SQLArgDate(QStringLiteral("DtStart"), start), SQLArgDate(QStringLiteral("DtEnd"), konec),
         SQLArgText(QStringLiteral("Historie"), historie)});
}

// Called as a function inside SET, unlike the CALL writes, because its result has to come back as
// the number of remaining users.
int TKVatNo::Odpoj(const QString& cislo, const QString& idOrgan)
{
    return FSession.DejSQLInt(QStringLiteral("SET :Result = Delete_Vatno_Organ(:<VatNo, :<IdOrgan)"), 0,
                              {ArgVatNo(cislo), SQLArgId(QStringLiteral("IdOrgan"), idOrgan)});
}

void TKVatNo::NastavVychozi(const QString& idOrgan, const QString& cislo)
{
    FSession.ProvedSQL(QStringLiteral("UPDATE TORGAN SET VATNO_ORGAN = :<VatNo WHERE ID_ORGAN = :<IdOrgan"),
                       {ArgVatNo(cislo), SQLArgId(QStringLiteral("IdOrgan"), idOrgan)});
}

QString TKVatNo::VychoziOrganizace(const QString& idOrgan) const
{
    return FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT VATNO_ORGAN FROM TORGAN WHERE ID_ORGAN = :<IdOrgan)"),
                              QString(), {SQLArgId(QStringLiteral("IdOrgan"), idOrgan)});
}

// The comparison is strict: a document from the day itself does not count. This fits an end of
// validity, whose last day Platne still accepts.
bool TKVatNo::DokladyPo(const QString& cislo, const QDate& den) const
{
    return FSession.DejSQLBool(
        QStringLiteral("SET :Result = EXISTS (SELECT * FROM TDOKLA, TOBJCT WHERE ID_OBJCT = ID_DOKLA and "
                       "VATNO_ACTOR_DOKLA = :<VatNo and DAT_VZNIK_OBJCT > :<Den)"),
        false, {ArgVatNo(cislo), SQLArgDate(QStringLiteral("Den"), den)});
}

// The subquery has its own alias TVT so that it counts all organisations with the number, while
// the outer TVATOR is limited to :IdOrgan.
QString TKVatNo::SqlSeznamu(bool jenPlatna)
{
    QString sql = QStringLiteral(
        "SELECT VATNO_VATNO, STAT_VATNO, DT_LAST_VALID_VATNO, DT_START_VATNO, DT_END_VATNO,\r\n"
        " ( SELECT Count(*) from TVATOR as TVT where TVT.VATNO_VATOR = VATNO_VATNO ) as POCET_ORGAN_VATNO,\r\n"
        " ID_ORGAN_VATOR, VATNO_VATOR, HIST_VALID_VATNO, VATNO_PREFIX_STATY\r\n"
        "from TVATOR, TVATNO LEFT JOIN TSTATY ON ZEME_STATY = STAT_VATNO\r\n"
        "where ID_ORGAN_VATOR = :IdOrgan and VATNO_VATNO = VATNO_VATOR\r\n");
    // The same rule as Platne, written in SQL with NULL as the open side; the two must change
    // together. The condition has to be added before ORDER BY.
    if (jenPlatna)
        sql += QStringLiteral(" and (DT_START_VATNO IS NULL or DT_START_VATNO <= Curr_Lumra_Date()) and "
                              "(DT_END_VATNO IS NULL or Curr_Lumra_Date() <= DT_END_VATNO)\r\n");
    return sql + QStringLiteral("order by STAT_VATNO, DT_START_VATNO");
}

QString TKVatNo::IcoOrganizace(const QString& idOrgan) const
{
    return FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT ICO_ORGAN FROM TORGAN WHERE ID_ORGAN = :<IdOrgan)"),
                              QString(), {SQLArgId(QStringLiteral("IdOrgan"), idOrgan)});
}
