/*
 * Composes a product code of fixed positions from the configurator's choices, takes it apart again
 * and answers what the catalogue says about regions and templates. Sloz and Rozloz are
 * counterparts over one layout and must change together, along with the dash positions in
 * Doplnene. The code has a short and a long form that agree up to position 15 and differ after it.
 * TKatalog searches its loaded Polozky in memory, while VyrobniCena is the one function here that
 * calls the server itself.
 */
#include "app/stock/model/KKodKonfigurator.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

namespace KKodKonfigurator {

namespace {

// Positions count from 1 as the code's description does.
void Zapis(QString& kod, int pozice, const QString& hodnota, int delka)
{
    // An empty choice leaves what the code already holds at that place, so Sloz can change some
    // fields of an existing code and keep the rest.
    if (hodnota.isEmpty())
        return;
    const QString cast = (hodnota + QString(delka, u'?')).left(delka);
    if (kod.size() < pozice - 1 + delka)
        kod = kod.leftJustified(pozice - 1 + delka, u' ');
    kod.replace(pozice - 1, delka, cast);
}

QString Cast(const QString& kod, int pozice, int delka)
{
    // A field beyond the end of a short code reads as empty. Question marks are not blanks and
    // stay in the value.
    return kod.mid(pozice - 1, delka).trimmed();
}

} // namespace

QString Sloz(const QString& kod, const TVolby& v, bool kratka)
{
    QString k = kod.leftJustified(20, u' ');
    Zapis(k, 1, v.Oblast, 1);
    Zapis(k, 2, v.Tvar, 4);
    Zapis(k, 6, v.Barva, 1);
    Zapis(k, 7, QStringLiteral("-"), 1);
    Zapis(k, 8, v.Material, 1);
    Zapis(k, 9, v.Topologie, 2);
    Zapis(k, 11, v.Lem, 1);
    Zapis(k, 12, QStringLiteral("-"), 1);
    Zapis(k, 13, v.Logo, 2);
    Zapis(k, 15, v.FixacniPrvky ? QStringLiteral("F") : QStringLiteral("N"), 1);
    // Unlike the other fields, an empty variant is not kept from the old code: the result is cut
    // off before its place.
    const QString varianta = v.Varianta.trimmed().left(2);
    if (kratka) {
        if (varianta.isEmpty())
            return k.left(15);
        // The short form puts a dash before the variant: "12" fills positions 16 to 18 with "-12",
        // and "1" gives "-1?".
        Zapis(k, 16, QStringLiteral("-") + varianta, 3);
        return k.left(18);
    }
    Zapis(k, 16, v.Lase, 1);
    Zapis(k, 17, QStringLiteral("-"), 1);
    Zapis(k, 18, v.Folie, 1);
    if (varianta.isEmpty())
        return k.left(18);
    Zapis(k, 19, varianta, 2);
    return k.left(20);
}

QString Doplnene(const QString& kod, bool kratka, bool lzeMenit)
{
    QString k = kod;
    const int delka = kratka ? 15 : 18;
    // Padding marks the positions still to be chosen: "C" becomes "C" and 14 question marks in the
    // short form, before the dashes are set.
    if (lzeMenit && k.trimmed().size() < delka)
        k = k.trimmed().leftJustified(delka, u'?');
    for (int pozice : {7, 12})
        Zapis(k, pozice, QStringLiteral("-"), 1);
    // The third dash exists only in the long form and is set only if the code reaches it;
    // positions 7 and 12 are written regardless, lengthening a shorter code with spaces.
    if (!kratka && k.size() >= 17)
        Zapis(k, 17, QStringLiteral("-"), 1);
    return k;
}

TVolby Rozloz(const QString& kod, bool kratka)
{
    TVolby v;
    v.Oblast = Cast(kod, 1, 1);
    v.Tvar = Cast(kod, 2, 4);
    v.Barva = Cast(kod, 6, 1);
    v.Material = Cast(kod, 8, 1);
    v.Topologie = Cast(kod, 9, 2);
    v.Lem = Cast(kod, 11, 1);
    v.Logo = Cast(kod, 13, 2);
    v.FixacniPrvky = Cast(kod, 15, 1) == QLatin1String("F");
    if (kratka) {
        // Position 16 holds the dash in the short form, so the variant starts at 17.
        v.Varianta = Cast(kod, 17, 2);
    } else {
        v.Lase = Cast(kod, 16, 1);
        v.Folie = Cast(kod, 18, 1);
        v.Varianta = Cast(kod, 19, 2);
    }
    return v;
}

QString Chyba(const QString& kod, const QStringList& oblasti)
{
    const QString oblast = Cast(kod, 1, 1);
    if (oblasti.contains(oblast))
        return {};
    return QStringLiteral("Kód \"%1\" nepatří do žádné oblasti výroby (%2).").arg(kod.trimmed(), oblasti.join(QStringLiteral(", ")));
}

const QString SqlKatalog = QStringLiteral(
    "SELECT DRUH_PRKON, OBLAST_PRKON, KOD_PRKON, TEXT_PRKON, PARAM_PRKON FROM TPRKON ORDER BY DRUH_PRKON, "
    "OBLAST_PRKON, PORADI_PRKON, KOD_PRKON");

// The catalogue keeps the tool templates' ids as text in KOD_PRKON, hence the cast of the numeric
// id before comparing.
const QString SqlTvaruSablon = QStringLiteral(
    "SELECT SERIAL_NO_PREDM, NAZEV_OBJCT FROM TOBJCT, TPREDM WHERE ID_PREDM = ID_OBJCT AND DAT_ZANIK_OBJCT IS NULL "
    "AND TRIDA_OBJCT LIKE 'OBPR%' AND coalesce(SERIAL_NO_PREDM, '') <> '' AND CAST(ID_SABLO_OBJCT AS varchar(20)) "
    "IN (SELECT KOD_PRKON FROM TPRKON WHERE DRUH_PRKON = 'NASTROJ') ORDER BY NAZEV_OBJCT");

const QString SqlLoga = QStringLiteral(
    "SELECT KOD_PRODU, NAZEV_OBJCT FROM TPRODU, TOBJCT WHERE left(KOD_PRODU, length(:Prefix)) = :Prefix AND "
    "ID_OBJCT = ID_PRODU ORDER BY NAZEV_OBJCT");

TKDotaz DotazOem(const QString& idOdberatele)
{
    // An unknown customer and one without a classification both count as not OEM.
    return {QStringLiteral("SET :Result = coalesce((SELECT KLASIF_ZAKAZ_SUBJC = 'O' FROM TSUBJC WHERE ID_SUBJC = "
                           ":<IdOdberatel), false)"),
            {SQLArgId(QStringLiteral("IdOdberatel"), idOdberatele)}};
}

TVyrobniCena VyrobniCena(TKSQLConnection& session, const QString& kod)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("U_Kalkulace_zak_vyrobku"));
    proc->ParamByName(QStringLiteral("KodProduktu"))->SetAsString(kod);
    // The outputs are cleared before the call so that a value from an earlier use of the component
    // cannot pass for this call's answer.
    proc->ParamByName(QStringLiteral("Result"))->Clear();
    proc->ParamByName(QStringLiteral("Koment"))->Clear();
    proc->Execute();
    return {proc->ParamByName(QStringLiteral("Result"))->AsCurrency(), proc->ParamByName(QStringLiteral("Koment"))->AsString()};
}

TKDotaz DotazNastrojTvaru(const QString& tvar)
{
    // When several tools carry the same shape, the lowest id wins, so the answer is repeatable.
    return {QStringLiteral("SET :Result = BigInt2Str((SELECT ID_PREDM FROM TPREDM, TOBJCT WHERE ID_OBJCT = ID_PREDM "
                           "AND SERIAL_NO_PREDM = :<Tvar AND CAST(ID_SABLO_OBJCT AS varchar(20)) IN (SELECT "
                           "KOD_PRKON FROM TPRKON WHERE DRUH_PRKON = 'NASTROJ') ORDER BY ID_PREDM LIMIT 1))"),
            {SQLArgText(QStringLiteral("Tvar"), tvar)}};
}

std::vector<TPolozka> TKatalog::Druhu(const QString& druh, const QString& oblast) const
{
    std::vector<TPolozka> vysledek;
    // Both keys must match exactly, and the catalogue's order is kept, which the first-match
    // searches below depend on.
    for (const TPolozka& p : Polozky)
        if (p.Druh == druh && p.Oblast == oblast)
            vysledek.push_back(p);
    return vysledek;
}

QStringList TKatalog::Oblasti() const
{
    QStringList oblasti;
    for (const TPolozka& p : Druhu(QStringLiteral("OBLAST")))
        oblasti << p.Kod;
    return oblasti;
}

QString TKatalog::PrefixLoga(const QString& oblast) const
{
    for (const TPolozka& p : Druhu(QStringLiteral("OBLAST")))
        if (p.Kod == oblast)
            return p.Param;
    // An unknown region gives the same empty text as a region whose Param is empty.
    return {};
}

bool TKatalog::JeProSablonu(const QString& idSablony) const
{
    if (idSablony == QLatin1String("*"))
        return true;
    for (const TPolozka& p : Druhu(QStringLiteral("SABLONA")))
        if (p.Kod == idSablony)
            return true;
    return false;
}

bool TKatalog::Kratka(const QString& idSablony) const
{
    for (const TPolozka& p : Druhu(QStringLiteral("SABLONA"))) {
        // "*" stands for the default template, the first one marked D. The first match decides:
        // with Param "DK" the answer is true, while an id not found falls through to the long
        // form.
        const bool tato = p.Kod == idSablony || (idSablony == QLatin1String("*") && p.Param.contains(u'D'));
        if (tato)
            return p.Param.contains(u'K');
    }
    return false;
}

QString TKatalog::VychoziSablona() const
{
    for (const TPolozka& p : Druhu(QStringLiteral("SABLONA")))
        if (p.Param.contains(u'D'))
            return p.Kod;
    return {};
}

QString TextTvaruSablony(const QString& nazev)
{
    QString text = nazev.trimmed().toUpper();
    // The name is already in upper case here, so "Šablona TXA kruh" matches and leaves "KRUH". At
    // most one lead-in is removed.
    for (const QString& uvod : {QStringLiteral("ŠABLONA TXA "), QStringLiteral("VYSEKÁVACÍ NÁSTROJ ")})
        if (text.startsWith(uvod))
            return text.mid(uvod.size());
    return text;
}

TSadaTvaru SadaStorenehoTvaru(bool vOem, bool vAfm, bool oem)
{
    // vOem takes precedence when both flags are set. A set that equals the customer's natural one
    // is reported as D: vOem gives D for an OEM customer but O for another.
    const TSadaTvaru sada = vOem ? TSadaTvaru::O : vAfm ? TSadaTvaru::A : TSadaTvaru::Z;
    const TSadaTvaru prirozena = oem ? TSadaTvaru::O : TSadaTvaru::Z;
    return sada == prirozena ? TSadaTvaru::D : sada;
}

bool OblastSCenou(const QString& oblast)
{
    return oblast == QLatin1String("C") || oblast == QLatin1String("D") || oblast == QLatin1String("S");
}

bool TvaryZeSablon(TSadaTvaru sada, const QString& oblast, bool oem)
{
    if (!OblastSCenou(oblast))
        return false;
    // D means the customer's natural set, which is Z for a customer who is not OEM, so both cases
    // lead to the templates.
    return sada == TSadaTvaru::Z || (sada == TSadaTvaru::D && !oem);
}

QString CiselnikTvaru(TSadaTvaru sada, bool oem)
{
    // O and A fix the code list whoever the customer is; D and Z follow the customer, so D gives
    // S1_KOD_PROD for OEM and S2_KOD_PROD otherwise.
    const bool sekce1 = sada == TSadaTvaru::O || (sada != TSadaTvaru::A && oem);
    return sekce1 ? QStringLiteral("S1_KOD_PROD") : QStringLiteral("S2_KOD_PROD");
}

} // namespace KKodKonfigurator
