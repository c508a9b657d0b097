/*
 * Free functions that answer questions about document rows, their products and prices, holding no
 * state between calls. Two read a field of a dataset the caller passes in; the database lookups go
 * through the caller's session, with ids carried as strings and bound as parameters. Simple
 * lookups fetch one value with a fallback, while the product data, margin and exchange rate come
 * from server procedures whose outputs are read back from host variables. When one of those
 * procedure calls fails, an error is raised instead of a default being returned, so callers must
 * expect exceptions there.
 */
#include "app/documents/model/KRadkyDokladu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <cmath>

namespace KRadkyDokladu {

// A null dataset, a closed one, an unknown field and a NULL value all end as an empty string, so
// callers can ask without checking first but cannot tell these cases apart.
QString Text(const TDataSet* data, const QString& jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// Has the same tolerance as Text: whatever cannot be read counts as false.
bool Priznak(const TDataSet* data, const QString& jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() && pole->AsBoolean();
}

QString MenaPlatidla(TKSQLConnection& session, const QString& idPrpen)
{
    // With no id there is nothing to look up, so the round trip to the server is saved.
    if (idPrpen.isEmpty())
        return QString();
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT MENA_PRPEN from TPRPEN where ID_PRPEN = :<IdPrpen)"), QString(),
                   {SQLArgId(QStringLiteral("IdPrpen"), idPrpen)})
        .trimmed();
}

// The && short-circuits, so an empty id yields false without a query; the false passed to
// DejSQLBool is the fallback value.
bool ProvizeStanovena(TKSQLConnection& session, const QString& idDolis)
{
    return !idDolis.isEmpty()
        && session.DejSQLBool(
            QStringLiteral("SET :Result = (SELECT PROVIZE_STANOVENA_DOLIS from TDOLIS where ID_DOLIS = :<IdDolis)"), false,
            {SQLArgId(QStringLiteral("IdDolis"), idDolis)});
}

bool SmlouvaUkoncena(TKSQLConnection& session, const QString& idSmlou)
{
    return !idSmlou.isEmpty()
        && session.DejSQLBool(QStringLiteral("SET :Result = (SELECT UKONCENA_SMLOU from TSMLOU where ID_SMLOU = :<IdSmlou)"),
                              false, {SQLArgId(QStringLiteral("IdSmlou"), idSmlou)});
}

// True as soon as one TDOKOV row names this one as its master; Exists avoids counting them.
bool MaKomponenty(TKSQLConnection& session, const QString& idDokov)
{
    return !idDokov.isEmpty()
        && session.DejSQLBool(QStringLiteral("SET :Result = Exists ( SELECT * from TDOKOV index IDX_ID_MASTER_UCEL_STAV_DOKOV "
                                             "where ID_MASTER_DOKOV = :<IdDokov )"),
                              false, {SQLArgId(QStringLiteral("IdDokov"), idDokov)});
}

// The id is written into the condition's text rather than bound, so it first goes through
// IdNaCislo and enters as a number, not as the raw string.
QString PodminkaPolozky(const QString& idDokov)
{
    return QStringLiteral("ID_DOKOV=") + QString::number(IdNaCislo(idDokov));
}

bool MaHistorii(TKSQLConnection& session, const QString& idDokov)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TDOKOH where ID_DOKOV_DOKOH = :<IdDokov)"),
                              false, {SQLArgId(QStringLiteral("IdDokov"), idDokov)});
}

QString TextHistorie(TKSQLConnection& session, const QString& idDokov)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TEXT_DOKOH from TDOKOH where ID_DOKOV_DOKOH = :<IdDokov)"),
                             QString(), {SQLArgId(QStringLiteral("IdDokov"), idDokov)});
}

// The code is kept per pair of partner and product, so both ids are needed; if either is empty the
// result is empty and no query runs.
QString KodProduktuOdberatele(TKSQLConnection& session, const QString& idPartnera, const QString& idProdu)
{
    if (idPartnera.isEmpty() || idProdu.isEmpty())
        return QString();
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT IDENT_PROCI from TPROCI index IDX_ID_SUBJC_ID_PRODU_PROCI "
                                  "where ID_SUBJC_PROCI = :<IdSubjc and ID_PRODU_PROCI = :<IdProdu )"),
                   QString(), {SQLArgId(QStringLiteral("IdSubjc"), idPartnera), SQLArgId(QStringLiteral("IdProdu"), idProdu)})
        .trimmed();
}

// Gathers what a row needs to know about its product in a single procedure call. The flags and
// optional ids in the request tell the server which parts are wanted; product and partner alone do
// not justify a call, and the result then keeps its defaults.
TKUdajeProduktuDokov UdajeProduktuDokov(TKSQLConnection& session, const TKDotazProduktuDokov& dotaz)
{
    // The next new row of a product read before asks nothing.
    if (!dotaz.SCenami && !dotaz.SJednotkami && dotaz.IdSkladu.isEmpty() && dotaz.IdDokov.isEmpty()
        && dotaz.IdRadku.isEmpty())
        return {};
    // The argument list of the CALL is generated from these variables, so their order, inputs
    // first and then the outputs added below, has to match the procedure's parameters.
    TKHostVars vars({SQLArgId(QStringLiteral("IdProdu"), dotaz.IdProdu),
                     SQLArgIdNebNull(QStringLiteral("IdPartnera"), dotaz.IdPartnera),
                     SQLArgBool(QStringLiteral("Nakup"), dotaz.Nakup),
                     SQLArgTimestamp(QStringLiteral("DatVzniku"), dotaz.DatVzniku),
                     SQLArgTimestamp(QStringLiteral("Okamzik"), dotaz.Okamzik),
                     SQLArgIdNebNull(QStringLiteral("IdSkladu"), dotaz.IdSkladu),
                     SQLArgIdNebNull(QStringLiteral("IdDokov"), dotaz.IdDokov),
                     SQLArgIdNebNull(QStringLiteral("IdHlava"), dotaz.IdHlavicky),
                     SQLArgIdNebNull(QStringLiteral("IdRadku"), dotaz.IdRadku),
                     SQLArgBool(QStringLiteral("SCenami"), dotaz.SCenami),
                     SQLArgBool(QStringLiteral("SJednotkami"), dotaz.SJednotkami)});
    vars.AddOutputs({{"CenaPartnera", KT_FLOAT}, {"MenaPartnera", KT_TEXT}, {"ZaklCena", KT_FLOAT},
                     {"KodOdberatele", KT_TEXT}, {"Zustatek", KT_FLOAT}, {"Doporuceni", KT_TEXT}, {"MaKomponenty", KT_BOOLEAN},
                     {"Jednotky", KT_TEXT}});
    if (!ProvedHostSQL(&session, QStringLiteral("CALL Dokov_Udaje_Produktu(%1)").arg(vars.Argumenty()), vars))
        session.RaiseLastError(nullptr);
    TKUdajeProduktuDokov udaje;
    udaje.CenaPartnera = Currency::FromDouble(vars.Value("CenaPartnera").toDouble());
    udaje.MenaPartnera = vars.Value("MenaPartnera").toString();
    udaje.ZaklCena = Currency::FromDouble(vars.Value("ZaklCena").toDouble());
    udaje.KodOdberatele = vars.Value("KodOdberatele").toString().trimmed();
    udaje.Zustatek = vars.Value("Zustatek").toDouble();
    // The recommendation is taken over only when both the row and its header were given; otherwise
    // the field keeps its default.
    if (!dotaz.IdDokov.isEmpty() && !dotaz.IdHlavicky.isEmpty())
        udaje.Doporuceni = vars.Value("Doporuceni").toString();
    if (!dotaz.IdRadku.isEmpty())
        udaje.MaKomponenty = vars.Value("MaKomponenty").toBool();
    // Units arrive as one text, one per line. The emptiness check matters because splitting an
    // empty string gives a list with one empty item, not an empty list.
    const QString jednotky = vars.Value("Jednotky").toString();
    if (!jednotky.isEmpty())
        udaje.Jednotky = jednotky.split(u'\n');
    return udaje;
}

bool SmiSchvalitVyrobu(TKSQLConnection& session, const QString& idObjednavky)
{
    return session.PravoUzivCinnost(idObjednavky, QStringLiteral("SCHVALENI_VYROBY_SMLBV"), QString());
}

// Both tables are matched to the same :PAR_ID, since a product shares its id with its object
// record; whoever opens the query must supply that parameter.
QString SqlProduktu()
{
    return QStringLiteral("SELECT USER *, ") + TKWQueryProdukt::SqlVerze(QStringLiteral("TOBJCT"), QStringLiteral("TPRODU"))
           + QStringLiteral(" as VERZE_PRODU\r\nfrom\r\n  TOBJCT, TPRODU \r\nwhere\r\n  ID_OBJCT = :PAR_ID and ID_PRODU = :PAR_ID ");
}

int PocetRadkuDokladu(TKSQLConnection& session, const QString& idDokla)
{
    if (idDokla.isEmpty())
        return 0;
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TDOKOB where ID_DOKLA_DOKOB = :<IdDokla)"), 0,
                             {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

// Without a product no check is made and a default TKMarze comes back. A failed call throws, so it
// is never mistaken for a poor margin.
TKMarze JeMarzeOK(TKSQLConnection& session, const QString& idDokov, const QString& idProdu, Currency cena)
{
    TKMarze marze;
    if (idProdu.isEmpty())
        return marze;
    // The price travels as text with four decimals and a decimal point, e.g. 12.5 as "12.5000",
    // and the statement casts it to numeric. Inputs take positions 0 to 2, so the outputs are read
    // at 3 and 4.
    TKHostVars vars({SQLArgIdNebNull(QStringLiteral("IdDokov"), idDokov), SQLArgId(QStringLiteral("IdProdu"), idProdu),
                     SQLArgText(QStringLiteral("Cena"), QString::number(cena.ToDouble(), 'f', 4))});
    vars.AddOutput(QStringLiteral("JeOK"), KT_BOOLEAN);
    vars.AddOutput(QStringLiteral("InfoText"), KT_STRING);
    if (!ProvedHostSQL(&session,
                       QStringLiteral("Call Je_Marze_Dokov_OK(:<IdDokov, :<IdProdu, CAST(:<Cena as numeric), true, "
                                      ":>JeOK, :>InfoText)"),
                       vars))
        throw ExceptLumravia(QStringLiteral("Marži řádku se nepodařilo zjistit"), {}, kve_Mala, nullptr,
                             QStringLiteral("JeMarzeOK"));
    // A NULL verdict counts as a sufficient margin; only an explicit false marks it as
    // insufficient.
    marze.Dostatecna = vars.Value(3).isNull() || vars.Value(3).toBool();
    marze.Info = vars.Value(4).toString();
    return marze;
}

// An empty currency is treated as the home one. In both cases the amount is returned as it came,
// without the rounding to hundredths that a conversion applies.
double NaDomaciMenu(TKSQLConnection& session, double castka, const QString& mena, const QDateTime& okamzik)
{
    const QString domaci = session.DejSQLStr(QStringLiteral("SET :RESULT = Vlastni_Mena()"));
    if (mena.trimmed().isEmpty() || mena.trimmed().compare(domaci, Qt::CaseInsensitive) == 0)
        return castka;
    TKHostVars vars({SQLArgText(QStringLiteral("Mena"), mena.trimmed()),
                     SQLArgText(QStringLiteral("Okamzik"), okamzik.isValid() ? okamzik.toString(Qt::ISODate) : QString())});
    vars.AddOutput(QStringLiteral("OkamzikSkut"), KT_TIMESTAMP);
    vars.AddOutput(QStringLiteral("Kurs"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("KursJedn"), KT_INT32);
    const bool nalezen = ProvedHostSQL(&session,
                                       QStringLiteral("Call Dej_Kurs_Meny(:<Mena, :<Okamzik, null, \"D\", null, "
                                                      ":>OkamzikSkut, :>Kurs, :>KursJedn)"),
                                       vars);
    // Positions follow the order of adding: Mena 0, Okamzik 1, OkamzikSkut 2, Kurs 3, KursJedn 4.
    // A rate or unit count that is not positive is refused, which also prevents division by zero
    // below.
    const double kurs = vars.Value(3).toDouble();
    const int jednotek = vars.Value(4).toInt();
    if (!nalezen || kurs <= 0 || jednotek <= 0)
        throw ExceptLumravia(QStringLiteral("Kurz měny %s se nepodařilo zjistit"), {mena.trimmed()}, kve_Mala, nullptr,
                             QStringLiteral("NaDomaciMenu"));
    // The rate applies to a number of units, so 1000 at a rate of 6.5 per 100 units gives 1000 *
    // 6.5 / 100 = 65.00. Halves of a hundredth round away from zero.
    return std::round(castka * kurs / jednotek * 100.0) / 100.0;
}

// Rounds by the current floating-point mode, by default halves to the even number: 2.5 gives 2 and
// 3.5 gives 4.
double CeleMnozstvi(double mnozstvi)
{
    return std::nearbyint(mnozstvi);
}

// A deviation of up to one hundredth still passes as whole: 3.01 does, 3.02 does not. The added
// 1e-9 keeps binary representation error from tipping a difference of exactly 0.01 over the limit.
bool MnozstviNeniCele(double mnozstvi)
{
    return std::fabs(CeleMnozstvi(mnozstvi) - mnozstvi) > 0.01 + 1e-9;
}

TKProduktRadku ProduktRadku(TKSQLConnection& session, const QString& idProdu)
{
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), idProdu)};
    TKProduktRadku p;
    p.Kod = session.DejSQLStr(QStringLiteral("SET :Result = (SELECT KOD_PRODU from TPRODU where ID_PRODU = :<Id)"),
                              QString(), id);
    p.Cislo = session.DejCisloObjektu(idProdu);
    // The manufacturer's id is converted to a string on the server, the form DejNazevObjektu
    // takes; with no manufacturer the name stays empty and the second lookup is skipped.
    const QString vyrobce = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_VYROBCE_PRODU from TPRODU where ID_PRODU = :<Id))"), QString(),
        id);
    p.Vyrobce = vyrobce.isEmpty() ? QString() : session.DejNazevObjektu(vyrobce);
    return p;
}

// Works in two steps, first the id stored in TDOKOW under the row's own id, then the name of that
// object; an empty id at either step gives an empty name.
QString RealizatorRadku(TKSQLConnection& session, const QString& idDokov)
{
    if (idDokov.isEmpty())
        return QString();
    const QString id = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_REALIZATOR_DOKOW from TDOKOW where ID_DOKOW = :<Id))"),
        QString(), {SQLArgId(QStringLiteral("Id"), idDokov)});
    return id.isEmpty() ? QString() : session.DejNazevObjektu(id);
}

QString SerioveCisloPredmetu(TKSQLConnection& session, const QString& idPredm)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT SERIAL_NO_PREDM from TPREDM where ID_PREDM = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idPredm)});
}

} // namespace KRadkyDokladu
