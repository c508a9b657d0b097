// VAT kind and pre-contations of a content row: the kind read from the
// row's VAT pre-contation, chosen from its four letters, and the texts of
// both pre-contations.

#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"

namespace {

// The letters N and X both count as no taxation here. Any other letter makes the callers fill in a
// missing deduction or product letter.
bool JeZdaneni(QChar zpZdan)
{
    return zpZdan != u'N' && zpZdan != u'X';
}

// The document's side of a supply; a row without a document has an output
// supply in the home country from a non-payer.
struct TStranaDokladu {
    QChar TypPln = u'U';
    QChar Oblast = u'T';
    QChar Platce = u'N';
};

TStranaDokladu StranaDokladu(TKWQueryTridaDokla* hlavicka)
{
    // A header query that is absent or not open gives the default side U, T, N, so the letter
    // rules below still have defined input.
    if (!hlavicka || !hlavicka->Active())
        return {};
    return {hlavicka->GetTypPlneni(), hlavicka->GetOblastUrc(), hlavicka->MaVatnoActor()};
}

} // namespace

const QString& SqlTextuPredkontace()
{
    // The handler answers SQLSTATE 21000, a subquery or select that yields more than one row, by
    // setting all six outputs to NULL. The caller then sees empty texts instead of an error. The
    // outputs are listed in the order in which NactiTextyPredkontace declares them.
    static const QString text = QStringLiteral(
        "BEGIN\r\n"
        "DECLARE CONTINUE HANDLER FOR SQLSTATE '21000' BEGIN SET :PrIdiDruh=NULL; SET :PrNazev=NULL; "
        "SET :PrUcMd=NULL; SET :PrUcDal=NULL; SET :PrStrMd=NULL; SET :PrStrDal=NULL; END;\r\n"
        "SELECT IDI_DPHDR_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, STRED_MD_DOKPU, STRED_DAL_DOKPU "
        "into :PrIdiDruh, :PrNazev, :PrUcMd, :PrUcDal, :PrStrMd, :PrStrDal\r\n"
        "from TDOKPU\r\n"
        "where ID_DOKPU = :<IdDokpu;\r\n"
        "END;");
    return text;
}

// Keeps FDruhDph and FDruh in step: the number and a copy of its whole record change together. The
// setters below take the letters they don't change from this copy, so it must be current before
// they run.
void TKWQueryRadekObsahu::NastavKopiiDruhu(int druh)
{
    FDruhDph = druh;
    if (GlobInfo && GlobInfo->SeznamObdobi())
        for (const TDphDruh& zaznam : GlobInfo->SeznamObdobi()->DruhyDph())
            if (zaznam.Id == druh) {
                FDruh = zaznam;
                return;
            }
    // A kind that the table does not hold: any letter.
    FDruh = TDphDruh();
    // The unknown kind keeps its number, so DejDruhDph still reports it. SetZpusZdan can later
    // replace some of these X letters by definite ones.
    FDruh.Id = druh;
    FDruh.ZpusZdan = FDruh.NarokOdp = FDruh.SpecProd = FDruh.PrizOdp = u'X';
}

void TKWQueryRadekObsahu::NactiDphVlastnosti()
{
    // Resolves the number of the row's VAT kind from its VAT pre-contation; a null field means
    // kind 0. NastavKopiiDruhu comes last, so a failed read leaves both the number and the letters
    // untouched.
    try {
        int druh = 0;
        if (FldIdDokpuD && !FldIdDokpuD->IsNull()) {
            // What was read before is trusted only while the row is being edited. A row that is
            // merely shown asks the server each time, even if the pre-contation is in the map.
            const auto znamy = FPrecteno.DruhPredkontace.find(FldIdDokpuD->AsLargeInt());
            druh = Edituje() && znamy != FPrecteno.DruhPredkontace.end()
                ? znamy->second
                : KConnection(this)->DejSQLInt(
                      QStringLiteral("SET :RESULT = (SELECT IDI_DPHDR_DOKPU from TDOKPU where ID_DOKPU = :<IdDokpu)"),
                      0, {SQLArgId(QStringLiteral("IdDokpu"), FldIdDokpuD->AsString())});
        }
        NastavKopiiDruhu(druh);
    } catch (const std::exception&) {
        // The row keeps its previous kind.
    }
}

// Combines the document's side of the supply with the row's four letters and lets the period table
// pick the kind. It changes nothing in the row, so a caller can test a combination before writing
// it.
int TKWQueryRadekObsahu::NajdiDruhDph(QChar zpZdan, QChar narOdp, QChar priOdp, QChar spProd)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    // Without a header or a period table the answer is the same negative value as for letters that
    // don't fit, so ZvolDruhDph raises in both cases.
    if (!hlavicka || !GlobInfo || !GlobInfo->SeznamObdobi())
        return -1;
    const TStranaDokladu strana = StranaDokladu(hlavicka);
    TKSeznamObdobi::TPlneni plneni;
    plneni.TypPln = strana.TypPln;
    plneni.OblSid = strana.Oblast;
    plneni.JePlat = strana.Platce;
    plneni.ZpZdan = zpZdan;
    plneni.NarOdp = narOdp;
    plneni.SpProd = spProd;
    plneni.PriOdp = priOdp;
    const int idi = FDphObdobi ? FDphObdobi->Idi : 0;
    // A firm without a registered VAT number has the kinds of its own country.
    QString stat = hlavicka->DejStatVatnoOwn();
    if (stat.isEmpty())
        stat = GlobInfo->OwnCountry();
    const int druh = GlobInfo->SeznamObdobi()->UrciDruhDph(idi, stat, plneni);
    // Kind 0 is the answer for a supply without VAT; otherwise it means
    // that no kind fits.
    const bool bezDph = zpZdan == u'N' || (strana.TypPln == u'P' && strana.Platce == u'N');
    return druh == 0 && !bezDph ? -1 : druh;
}

void TKWQueryRadekObsahu::NastavDruhDph(int druh)
{
    // A negative kind, a row that is not being edited or an unattached field makes this a silent
    // no-op; raising an error is left to ZvolDruhDph.
    if (druh < 0 || !Edituje() || !FldIdDokpuD)
        return;
    // Kind 0 has no pre-contation of its own, so the field is emptied rather than pointed at a
    // record.
    if (druh == 0) {
        FldIdDokpuD->Clear();
        NastavKopiiDruhu(0);
        return;
    }
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (!hlavicka)
        return;
    // A reference into the map: an ID found or created below is remembered at once for the next
    // row. A new kind starts as an empty string, and an empty result is looked up again next time.
    QString& id = FPrecteno.PredkontaceDruhu[druh];
    if (id.isEmpty())
        id = hlavicka->NajdiDphPredkontaci(druh);
    // Creates a pre-contation only after the search has found none, which avoids a second one for
    // the same kind.
    if (id.isEmpty())
        id = hlavicka->VytvorDphPredkontaci(druh);
    if (id.isEmpty())
        return;
    // The reverse entry lets NactiDphVlastnosti get the kind from the ID without a query while the
    // row is edited.
    FPrecteno.DruhPredkontace[IdNaCislo(id)] = druh;
    FZapisovanaPredkontace = std::make_pair(IdNaCislo(id), druh);
    // The destructor clears the announced pre-contation on leaving the method, also when SetValue
    // throws, so that a later change of the field is not taken for this one.
    struct TKonec {
        std::optional<std::pair<qint64, int>>& Predkontace;
        ~TKonec() { Predkontace.reset(); }
    } konec{FZapisovanaPredkontace};
    // The announcement above has to be in place before this write, because the field's change is
    // handled during it.
    FldIdDokpuD->SetValue(IdNaCislo(id));
    NastavKopiiDruhu(druh);
}

// The kind is determined before anything is written, so a combination that doesn't fit raises and
// leaves the row with its old kind. The texts passed in tell the user which setter refused and
// why.
void TKWQueryRadekObsahu::ZvolDruhDph(QChar zpZdan, QChar narOdp, QChar priOdp, QChar spProd, const QString& rutina,
                                      const QString& popis)
{
    const int druh = NajdiDruhDph(zpZdan, narOdp, priOdp, spProd);
    if (druh < 0)
        throw ExceptLumravia(popis, {}, kve_0, this, rutina, QStringLiteral("13"));
    NastavDruhDph(druh);
}

// Adjusts a product's letters to the document and then chooses the kind. For a document of type U
// in area E, the letters Z, X, N become O, X, Z with P as the fourth. For type P in area T they
// become Z, M, X with O. Failure is reported by an exception, so the return value is true whenever
// the method returns.
bool TKWQueryRadekObsahu::NastavDphParams(QChar zpZdan, QChar narOdp, QChar spProd)
{
    const TStranaDokladu strana = StranaDokladu(Hlavicka());
    const bool ciziOblast = strana.Oblast == u'Z' || strana.Oblast == u'E';
    // An output supply to area Z or E takes the letter O whatever the product says.
    const QChar zp = ciziOblast && strana.TypPln == u'U' ? QChar(u'O') : zpZdan;
    const QChar nar = strana.TypPln == u'P' && JeZdaneni(zp) && narOdp == u'X' ? QChar(u'M') : narOdp;
    // Area T forces X. Elsewhere N and X become Z, and a more specific letter of the product is
    // kept.
    const QChar sp = strana.Oblast == u'T' ? QChar(u'X') : spProd == u'N' || spProd == u'X' ? QChar(u'Z') : spProd;
    const QChar pri = strana.TypPln == u'U' ? u'P' : u'O';
    // Pairs such as Z/O show the letter asked for and the letter used after the adjustment, which
    // helps when the refused combination isn't the one the user chose.
    const QString popis = QStringLiteral("Nepřípustná kombinace ZpZdan=\"") + zpZdan + u'/' + zp
        + QStringLiteral("\", NarOdp=\"") + narOdp + QStringLiteral("\", SpProd=\"") + spProd + u'/' + sp + u'"';
    ZvolDruhDph(zp, nar, pri, sp, QStringLiteral("NastavDphParams"), popis);
    return true;
}

// Changes the way of taxation and completes only those other letters that are still X; definite
// ones stay. A row of type P in area T with X in the other letters that gets Z is looked up with
// M, X and O. Otherwise a row coming from an untaxed kind could carry X into a taxed combination.
void TKWQueryRadekObsahu::SetZpusZdan(QChar zpZdan)
{
    if (!Edituje())
        return;
    const TStranaDokladu strana = StranaDokladu(Hlavicka());
    QChar nar = FDruh.NarokOdp;
    if (nar == u'X' && strana.TypPln == u'P' && JeZdaneni(zpZdan))
        nar = u'M';
    QChar sp = FDruh.SpecProd;
    // The product letter is filled in only outside area T and only when the document's payer
    // letter is A.
    if (sp == u'X' && strana.Oblast != u'T' && strana.Platce == u'A' && JeZdaneni(zpZdan))
        sp = u'Z';
    QChar pri = FDruh.PrizOdp;
    if (pri == u'X' && strana.TypPln == u'P')
        pri = u'O';
    else if (pri == u'X' && strana.TypPln == u'U')
        pri = u'P';
    ZvolDruhDph(zpZdan, nar, pri, sp, QStringLiteral("SetZpusZdan"), QStringLiteral("Nepřípustná kombinace ...."));
}

// Replaces one letter and keeps the other three from the current kind, so the new letter must fit
// them or the change is refused with an exception.
void TKWQueryRadekObsahu::SetNarokOdp(QChar narOdp)
{
    if (Edituje())
        ZvolDruhDph(FDruh.ZpusZdan, narOdp, FDruh.PrizOdp, FDruh.SpecProd, QStringLiteral("SetNarokOdp"),
                    QStringLiteral("Nepřípustná kombinace ...."));
}

void TKWQueryRadekObsahu::SetSpecifProd(QChar spProd)
{
    if (!Edituje())
        return;
    // In area T the requested letter is ignored and X is used, the same rule as in
    // NastavDphParams.
    const QChar sp = StranaDokladu(Hlavicka()).Oblast == u'T' ? QChar(u'X') : spProd;
    ZvolDruhDph(FDruh.ZpusZdan, FDruh.NarokOdp, FDruh.PrizOdp, sp, QStringLiteral("SetSpecifProd"),
                QStringLiteral("Nepřípustná kombinace ...."));
}

void TKWQueryRadekObsahu::SetPriznOdp(QChar priOdp)
{
    if (!Edituje())
        return;
    const QChar typ = StranaDokladu(Hlavicka()).TypPln;
    // The letter has a meaning only for document types P and U; for another type X is passed.
    const QChar pri = typ == u'P' || typ == u'U' ? priOdp : QChar(u'X');
    ZvolDruhDph(FDruh.ZpusZdan, FDruh.NarokOdp, pri, FDruh.SpecProd, QStringLiteral("SetPriznOdp"),
                QStringLiteral("Nepřípustná kombinace ...."));
}

// ---- Pre-contation texts ---------------------------------------------------------------------

TKTextyPredkontace TKWQueryRadekObsahu::NactiTextyPredkontace(const QString& id, bool ucty)
{
    // Starts with empty texts, which are also the result when the statement doesn't succeed.
    TKTextyPredkontace texty;
    TKHostVars vars({SQLArgId(QStringLiteral("IdDokpu"), id)});
    vars.AddOutput(QStringLiteral("PrIdiDruh"), KT_INT32);
    for (const char* jmeno : {"PrNazev", "PrUcMd", "PrUcDal", "PrStrMd", "PrStrDal"})
        vars.AddOutput(QLatin1String(jmeno), KT_STRING, 255);
    if (!ProvedHostSQL(KConnection(this), SqlTextuPredkontace(), vars))
        return texty;
    // The input variable comes first.
    const auto text = [&](int i) { return vars.Value(i + 1).isNull() ? QString() : vars.Value(i + 1).toString(); };
    // Index 0 here is host variable 1, PrIdiDruh, and index 5 is variable 6, PrStrDal. The order
    // of the AddOutput calls and these indexes must change together.
    texty.DruhDph = text(0);
    texty.Nazev = text(1);
    // The accounts and centres are left empty when the caller doesn't want them, although the
    // statement reads them anyway.
    if (ucty) {
        texty.UcetMd = text(2);
        texty.UcetDal = text(3);
        texty.StredMd = text(4);
        texty.StredDal = text(5);
    }
    return texty;
}

// Empties both sets of texts first, so a null field or a failed read shows nothing rather than the
// texts of the previous row. Each read catches its own exceptions, so a failure of the first
// doesn't stop the second.
void TKWQueryRadekObsahu::NactiPredkontace()
{
    FPredkontaceZakl = {};
    FPredkontaceDph = {};
    const auto nacti = [this](TField* pole, bool ucty, TKTextyPredkontace& texty) {
        if (!Active() || !pole || pole->IsNull())
            return;
        try {
            if (!Edituje()) {
                texty = NactiTextyPredkontace(pole->AsString(), ucty);
                return;
            }
            // The flag belongs to the key because the same pre-contation read without accounts
            // would otherwise be served to a caller that needs them.
            const auto klic = std::make_pair(pole->AsString(), ucty);
            const auto precteny = FPrecteno.Texty.find(klic);
            texty = precteny != FPrecteno.Texty.end() ? precteny->second
                                                      : NactiTextyPredkontace(pole->AsString(), ucty);
            FPrecteno.Texty[klic] = texty;
        } catch (const std::exception&) {
            // The editors show no texts.
        }
    };
    nacti(FldIdDokpuZ, true, FPredkontaceZakl);
    // VAT accounts are wanted only for the taxation letters S and Z. FDruh must therefore already
    // match the row when this runs.
    nacti(FldIdDokpuD, FDruh.ZpusZdan == u'S' || FDruh.ZpusZdan == u'Z', FPredkontaceDph);
    if (OnRefrPredkontace)
        OnRefrPredkontace(this);
}

// ---- Base pre-contation ----------------------------------------------------------------------

QChar TKWQueryRadekObsahu::GetSmerBanky()
{
    // Uses only the first letter of the direction, and X when the row has none. DejNazvyParovani
    // treats P as a receipt.
    const QString smer = Text(QStringLiteral("PV_BANOB"));
    return smer.isEmpty() ? QChar(u'X') : smer.at(0);
}

QString TKWQueryRadekObsahu::DejZaklPredkontaci(const QString& nazev, const QString& ucetMd, const QString& ucetDal)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    return hlavicka ? hlavicka->NajdiZaklPredkontaci(GetIdParDokladu(), GetIdProdu(), GetUcelDodavky(), GetSmerBanky(),
                                                    nazev, ucetMd, ucetDal)
                    : QString();
}

// Finds the base pre-contation for the accounts and stores it in one of three ways, depending on
// the state of the row. When none is found, the present one stays.
void TKWQueryRadekObsahu::NastavZaklPredkontaci(const QString& ucetMd, const QString& ucetDal, bool vynutit)
{
    // Without vynutit the method acts only on a row being edited; vynutit also allows it to change
    // a row that is merely shown.
    if (!Active() || !FldIdPardo || !FldIdProdu || !(vynutit || Edituje()))
        return;
    const QString id = DejZaklPredkontaci(Text(QStringLiteral("NAZEV_DOKOV")), ucetMd, ucetDal);
    if (id.isEmpty())
        return;
    if (Edituje()) {
        FldIdDokpuZ->SetValue(IdNaCislo(id));
    } else if (!FldIdDokob->IsNull()) {
        // A saved row that is only shown is updated directly on the server and read again, without
        // going through edit and post.
        KConnection(this)->ProvedSQL(
            QStringLiteral("UPDATE TDOKOB SET ID_DOKPU_Z_DOKOB = :<IdDokpu where ID_DOKOB = :<IdDokob"),
            {SQLArgId(QStringLiteral("IdDokpu"), id), SQLArgId(QStringLiteral("IdDokob"), FldIdDokob->AsString())});
        Refresh();
    } else {
        // The edit and post happen with the controls disabled. Both ways out enable them again, as
        // a missed call would leave the bound editors frozen.
        DisableControls();
        try {
            Edit();
            FldIdDokpuZ->SetValue(IdNaCislo(id));
            PostWithoutAsking();
        } catch (...) {
            EnableControls();
            throw;
        }
        EnableControls();
    }
}

void TKWQueryRadekObsahu::IdDokpuZChange(TField*)
{
    if (!VNovemZaznamu)
        NactiPredkontace();
}

void TKWQueryRadekObsahu::UcelDodavkyChange(TField*)
{
    // The purpose of supply is one of the inputs of the search, so its change calls for a new
    // choice. Passing false limits it to a row being edited.
    if (!VNovemZaznamu)
        NastavZaklPredkontaci(QString(), QString(), false);
}

// ---- Pairing rows ----------------------------------------------------------------------------

// The name of a row that settles the paired document, with the name of the
// base pre-contation that such rows share.
TKWQueryRadekObsahu::TNazvyParovani TKWQueryRadekObsahu::DejNazvyParovani(const QString& idPardo)
{
    // The header is used without a test, so the caller must have checked that there is one;
    // IdPardoChange does.
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    TKSQLConnection* session = KConnection(this);
    const QString cislo = session->DejCisloObjektu(idPardo);
    const QString kod = session->DejTriduObjektu(idPardo);
    const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), kod, true);
    const QString tridaText = QStringLiteral(" (") + (trida ? trida->Nazev() : kod) + u')';
    if (hlavicka->GetKodTridy().startsWith(QLatin1String("OBDOPE"))) {
        const QChar strana = hlavicka->GetStranaZasob();
        // Side M is a receipt. Side O depends on the bank direction and is a receipt only for P;
        // all else is an issue.
        const bool prijem = strana == u'M' || (strana == u'O' && GetSmerBanky() == u'P');
        return prijem ? TNazvyParovani{QStringLiteral("Příjem ve prospěch ") + cislo + tridaText,
                                       QStringLiteral("Příjem ve prospěch párovatelných dokladů")}
                      : TNazvyParovani{QStringLiteral("Výdej na vrub ") + cislo + tridaText,
                                       QStringLiteral("Výdej na vrub párovatelných dokladů")};
    }
    // Only the row's name follows the document's language. The pre-contation name stays the same,
    // so rows in both languages look for one shared pre-contation.
    const QString nazev = hlavicka->GetJazykObjektu() == QLatin1String("ENG")
        ? QStringLiteral("Settlement document ") + cislo
        : QStringLiteral("Vyrovnání dokladu ") + cislo + tridaText;
    return {nazev, QStringLiteral("Vyrovnání párovatelných dokladů")};
}

// Reacts to pairing by renaming the row, choosing its base pre-contation and setting the item
// type. It does nothing while a new record is being filled, as the values are then not the user's
// changes.
void TKWQueryRadekObsahu::IdPardoChange(TField*)
{
    TKWQueryTridaDokla* hlavicka = Hlavicka();
    if (VNovemZaznamu || !Edituje() || !hlavicka)
        return;
    QString nazevPredkontace = Text(QStringLiteral("NAZEV_DOKOV"));
    const QString idPardo = GetIdParDokladu();
    const QString idProdu = GetIdProdu();
    // A row with a product of another class keeps its own name; only a row without a product or
    // with one of class OBPDSKPE is named after the paired document.
    if (idProdu.isEmpty() || KConnection(this)->DejTriduObjektu(idProdu) == QLatin1String("OBPDSKPE")) {
        if (!idPardo.isEmpty()) {
            const TNazvyParovani nazvy = DejNazvyParovani(idPardo);
            FldNazevDokov->SetAsString(nazvy.Radek);
            nazevPredkontace = nazvy.Predkontace;
        } else if (Text(QStringLiteral("NAZEV_DOKOV")) != QStringLiteral("Nový řádek dokladu")) {
            // Unpairing removes the generated name, but the default name of a new row is left in
            // place.
            FldNazevDokov->Clear();
        }
    }
    // Unpairing ends here, so the base pre-contation and the item type keep their values.
    if (idPardo.isEmpty())
        return;
    const QString id = DejZaklPredkontaci(nazevPredkontace, QString(), QString());
    // Unlike in NastavZaklPredkontaci, finding nothing clears the field, because the old
    // pre-contation was chosen for another pairing.
    if (id.isEmpty())
        FldIdDokpuZ->Clear();
    else
        FldIdDokpuZ->SetValue(IdNaCislo(id));
    FldTypPol->SetAsString(QStringLiteral("P"));
}
