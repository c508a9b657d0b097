/*
 * Loads the VAT kinds into memory and answers from there which of them fit a document's
 * parameters. Nacti replaces the list in the query's order; Vyhovujici passes each row through
 * Vyhovuje and keeps that order, while Najdi searches without a filter. Both hand out pointers
 * into the list, which the next Nacti or the end of the object makes invalid.
 */
#include "app/accounting/model/KDruhyDph.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "platform/data/TField.h"

namespace {

QString TextSloupce(TSQLQuovaDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

int CisloSloupce(TSQLQuovaDataSet& data, const char* sloupec)
{
    TField* f = data.FieldByName(QLatin1String(sloupec));
    // Null becomes 0, which Vyhovuje takes as an open end when it stands in IdiDo.
    return f->IsNull() ? 0 : f->AsInteger();
}

// The left text holds the right one, as the dialect's ".=." asks.
bool ObsahujeTyp(const QString& pozadovany, const QString& druhu)
{
    // The added X lets a kind marked "X" fit any request: "U" becomes "UX", which holds "U" and
    // "X" but not "P". A kind with an empty value fits too, since every string contains the empty
    // one.
    return (pozadovany + QLatin1Char('X')).contains(druhu);
}

} // namespace

QString TKDruhDph::Strana() const
{
    return TypPlneni == QLatin1String("U") ? QStringLiteral("D") : QStringLiteral("M");
}

TKDotaz TKDruhyDph::Dotaz()
{
    // Any side other than "M", null included, takes the DAL account.
    return {QStringLiteral("SELECT CASE WHEN STRANA_DPH_UCTU_DPHDR = \"M\" THEN UCET_MD_DPHDR ELSE UCET_DAL_DPHDR END "
                           "as UCET_DPHDR, TDPHDR.* from TDPHDR order by C_RADKU_DPHDR")};
}

TKDotaz TKDruhyDph::DotazNazvu(int idi)
{
    return {QStringLiteral("SET :Result = (SELECT NAZEV_DPHDR from TDPHDR where IDI_DPHDR = :<Idi)"),
            {SQLArgInt(QStringLiteral("Idi"), idi)}};
}

TKParametryDruhuDph TKDruhyDph::Normalizuj(TKParametryDruhuDph parametry)
{
    if (parametry.Stat.isEmpty())
        parametry.Stat = QStringLiteral("CZ");
    return parametry;
}

bool TKDruhyDph::Vyhovuje(const TKDruhDph& druh, const TKParametryDruhuDph& parametry)
{
    const TKParametryDruhuDph p = Normalizuj(parametry);
    if (druh.Stat != p.Stat || druh.Editable)
        return false;
    if (!p.TypPlneni.isEmpty() && !ObsahujeTyp(p.TypPlneni, druh.TypPlneni))
        return false;
    // A requested "X" skips the test; ObsahujeTyp would otherwise search "XX" and turn down a kind
    // with a specific area.
    if (!p.OblastSidla.isEmpty() && p.OblastSidla != QLatin1String("X") && !ObsahujeTyp(p.OblastSidla, druh.OblastSidla))
        return false;
    // Both bounds are inclusive: a kind from 10 to 12 fits period 12 but not 13, and with IdiDo 0
    // it fits 13 too. Ids are compared as numbers, so this relies on later periods having higher
    // ids.
    if (p.IdiDphObdobi != 0 && (druh.IdiOd > p.IdiDphObdobi || (druh.IdiDo != 0 && druh.IdiDo < p.IdiDphObdobi)))
        return false;
    return true;
}

void TKDruhyDph::Nacti(TKSQLConnection& session)
{
    FDruhy.clear();
    const TKDotaz d = Dotaz();
    TKCteni cteni(&session, d.Sql, d.Args);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        TKDruhDph druh;
        druh.Idi = CisloSloupce(data, "IDI_DPHDR");
        druh.Nazev = TextSloupce(data, "NAZEV_DPHDR");
        druh.Stat = TextSloupce(data, "STAT_DPHDR");
        druh.Editable = data.FieldByName(QStringLiteral("EDITABLE_DPHDR"))->AsBoolean();
        druh.TypPlneni = TextSloupce(data, "TYP_PLNENI_DPHDR");
        druh.OblastSidla = TextSloupce(data, "OBLAST_SIDLA_DPHDR");
        druh.IdiOd = CisloSloupce(data, "IDI_DPHOB_OD_DPHDR");
        druh.IdiDo = CisloSloupce(data, "IDI_DPHOB_DO_DPHDR");
        druh.CRadku = TextSloupce(data, "C_RADKU_DPHDR");
        druh.StranaDphUctu = TextSloupce(data, "STRANA_DPH_UCTU_DPHDR");
        druh.UcetMd = TextSloupce(data, "UCET_MD_DPHDR");
        druh.UcetDal = TextSloupce(data, "UCET_DAL_DPHDR");
        druh.Ucet = TextSloupce(data, "UCET_DPHDR");
        FDruhy.push_back(druh);
    }
}

std::vector<const TKDruhDph*> TKDruhyDph::Vyhovujici(const TKParametryDruhuDph& parametry) const
{
    std::vector<const TKDruhDph*> vysledek;
    for (const TKDruhDph& druh : FDruhy)
        if (Vyhovuje(druh, parametry))
            vysledek.push_back(&druh);
    return vysledek;
}

const TKDruhDph* TKDruhyDph::Najdi(int idi) const
{
    for (const TKDruhDph& druh : FDruhy)
        if (druh.Idi == idi)
            return &druh;
    return nullptr;
}
