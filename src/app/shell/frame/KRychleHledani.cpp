/*
 * Takes the text typed into the quick search and leads it to one object, a relation, an account or
 * a browser filtered by it. The text is first parsed into a pattern with its kind, class and
 * prefix. Ids, addresses and reference numbers have lookups of their own; other patterns go
 * through the direct prefixes, then the special searches in order, and last the search by name.
 * The free functions only parse and build SQL text, while the class runs it on its session and
 * reports through callbacks. A search that returns true ends the chain, and false lets the next
 * one try.
 */
#include "app/shell/frame/KRychleHledani.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString TridaVse = QStringLiteral("OB");

// Upper and lower case are equal here. A letter without an entry, such as N or Z, gives the
// general class "OB".
QString TridaPismene(QChar pismeno)
{
    static const QHash<QChar, QString> tridy = {
        {u'A', QStringLiteral("OBDO")},   {u'B', QStringLiteral("OBPR")},     {u'C', QStringLiteral("OBKO")},
        {u'D', QStringLiteral("OBDM")},   {u'E', QStringLiteral("OBDMBE")},   {u'F', QStringLiteral("OBDODD")},
        {u'G', QStringLiteral("OBSUOR")}, {u'H', QStringLiteral("OBKOHV")},   {u'I', QStringLiteral("OBDOIN")},
        {u'J', QStringLiteral("OBSLPS")}, {u'K', QStringLiteral("OBSU")},     {u'L', QStringLiteral("OBSL")},
        {u'M', QStringLiteral("OBKOEM")}, {u'O', QStringLiteral("OB")},       {u'P', QStringLiteral("OBPD")},
        {u'R', QStringLiteral("OBPC")},   {u'S', QStringLiteral("OBDMSM")},   {u'T', QStringLiteral("OBDODL")},
        {u'U', QStringLiteral("OBSUOSUZ")}, {u'X', QStringLiteral("OBSM")},
    };
    return tridy.value(pismeno.toUpper(), TridaVse);
}

// The family and length limit of a restricted special search (0: any length).
struct TRodina {
    int Hledani;
    const char* Kod;
    int Limit;
    // The search is tried only for a pattern that contains a slash.
    bool Lomitko;
};
// The limit is exclusive: 18 admits at most 17 characters. The order of the rows is the order in
// which the searches run when the class is explicit.
constexpr TRodina Rodiny[] = {
    {kshIcoVarSymbol, "OBSU", 18, false},      {kshBankovniUcet, "OBSU", 21, true},
    {kshRodneCislo, "OBSUOS", 14, false},      {kshProdukt, "OBPD", 21, false},
    {kshSeriove, "OBPR", 0, false},            {kshVarSymbolDokladu, "OBDO", 21, false},
    {kshVaseCisloDokumentu, "OBDM", 23, false}, {kshVaseCisloDokladu, "OBDO", 18, false},
    {kshCisloProtiPosty, "OBKOBP", 0, false},  {kshCisloSpisu, "OBSLPS", 0, false},
};

// Lookups return ids as text, and besides the empty string the values "0", "*" and "-1" also count
// as nothing found.
bool Nalezeno(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("0") && id != QLatin1String("*") && id != QLatin1String("-1");
}

QString BezPrefixuProduktu(QString text)
{
    // Upper case comes first so that "p:" is recognised too: "p:ab1" gives "AB1".
    text = text.toUpper();
    if (text.startsWith(QLatin1String("P ")) || text.startsWith(QLatin1String("P:")))
        text = text.mid(2);
    return text;
}

// Three groups of three characters separated by spaces.
QString Skupiny(const QString& cislo)
{
    return cislo.left(3) + u' ' + cislo.mid(3, 3) + u' ' + cislo.mid(6, 3);
}

} // namespace

TVzorekHledani RozeberVzorek(const QString& text, const QString& kodKontextu, bool explicitniTrida)
{
    TVzorekHledani v;
    v.KodTridy = kodKontextu.isEmpty() ? TridaVse : kodKontextu;
    v.ExplicitniTrida = explicitniTrida;
    // The whole text must fit: "#123" becomes the id "123", while "#12a" goes on as an ordinary
    // pattern.
    if (static const QRegularExpression id(QStringLiteral("^#\\d+$")); id.match(text).hasMatch()) {
        v.Druh = TVzorekHledani::dvId;
        v.Vzorek = text.mid(1);
        return v;
    }
    // Comes before the prefix tests, so an at sign anywhere makes the text an address, even behind
    // a class letter and a colon.
    if (text.contains(u'@') || text.left(4).compare(QLatin1String("TEL "), Qt::CaseInsensitive) == 0) {
        v.Druh = TVzorekHledani::dvAdresa;
        v.Vzorek = text;
        return v;
    }
    // A null QChar stands for a character the text does not have. It equals neither a colon nor a
    // blank, so short texts need no length checks below.
    const QChar druhy = text.size() > 1 ? text.at(1) : QChar();
    const QChar treti = text.size() > 2 ? text.at(2) : QChar();
    // Text without a prefix and without a chosen class is kept exactly as typed, in both fields,
    // and the class of the context stays.
    if (druhy != u':' && treti != u':' && druhy != u' ' && !explicitniTrida) {
        v.Vzorek = text;
        v.Puvodni = text;
        return v;
    }
    v.ExplicitniTrida = true;
    // "en:abc" gives the prefix "EN", the class "OBEN" and the text "abc". The colon is tested
    // first, which also guarantees that at(0) exists.
    if (treti == u':' && text.at(0).isLetter() && druhy.isLetter()) {
        v.Prefix = text.left(2).toUpper();
        v.KodTridy = TridaVse + v.Prefix;
        v.Puvodni = text.mid(3);
        if (v.Prefix == QLatin1String("CJ"))
            v.Druh = TVzorekHledani::dvCisloJednaci;
    } else if ((druhy == u':' || druhy == u' ') && text.at(0).isLetter()) {
        // "a:xyz" and "a xyz" both give the class "OBDO" and the text "xyz". Prefix stays empty,
        // so the direct prefix lookups do not apply.
        v.KodTridy = TridaPismene(text.at(0));
        v.Puvodni = text.mid(2);
    } else {
        v.Puvodni = text;
    }
    // Only Vzorek is trimmed. Puvodni keeps the blanks for the searches by name and by serial
    // number, which use the text as typed.
    v.Vzorek = v.Puvodni.trimmed();
    return v;
}

TTelefonHledani PripravTelefon(const QString& text)
{
    // Drops the four characters of "TEL " and then all blanks, so the grouping in the input does
    // not matter.
    QString cislo = text.mid(4).trimmed().remove(u' ');
    if (cislo.startsWith(QLatin1String("00420")))
        cislo = QStringLiteral("+420") + cislo.mid(5);
    // Nine characters are taken as a number without the country code: "123456789" is looked up as
    // "123 456 789" and, failing that, as "+420 123 456 789". "00420123456789" has become 13
    // characters by now and gets the same two forms in reverse order. Other lengths have no second
    // form.
    if (cislo.size() == 9)
        return {Skupiny(cislo), QStringLiteral("+420 ") + Skupiny(cislo)};
    if (cislo.size() == 13 && cislo.startsWith(QLatin1String("+420")))
        return {QStringLiteral("+420 ") + Skupiny(cislo.mid(4)), Skupiny(cislo.mid(4))};
    return {cislo, QString()};
}

QList<int> SpecialniHledani(const TVzorekHledani& vzorek, bool shift)
{
    // Shift leaves out all special searches, the object number included, so only the search by
    // name remains.
    if (shift)
        return {};
    QList<int> hledani{kshCisloObjektu};
    if (!vzorek.ExplicitniTrida) {
        // Counts through the constants, so they must stay consecutive from kshUcet to
        // kshCisloSpisu; a new one placed between them is tried here as well.
        for (int h = kshUcet; h <= kshCisloSpisu; ++h)
            hledani << h;
        return hledani;
    }
    const QString& trida = vzorek.KodTridy;
    for (const TRodina& r : Rodiny) {
        const QString kod = QLatin1String(r.Kod);
        // The class may be wider or narrower than the family. For "OBSU" and an eight-character
        // pattern without a slash the result is kshCisloObjektu, kshIcoVarSymbol and
        // kshRodneCislo: "OBSUOS" begins with "OBSU", and the bank account drops out for want of
        // the slash.
        const bool rodina = trida.startsWith(kod) || kod.startsWith(trida);
        const bool delka = r.Limit == 0 || vzorek.Vzorek.size() < r.Limit;
        if (rodina && delka && (!r.Lomitko || vzorek.Vzorek.contains(u'/')))
            hledani << r.Hledani;
    }
    return hledani;
}

const TCisloDokumentu& CisloDokumentu(int hledani)
{
    static const TCisloDokumentu dokumenty[] = {
        {"TDOKUM", "VASE_CISLO_DOKUM", "ID_DOKUM", "OBDM", "VASE_CISLO"},
        {"TDOKLA", "VASE_CISLO_DOKLA", "ID_DOKLA", "OBDO", "VASE_CISLO"},
        {"TPOSTA", "CISLO_PROTI_POSTA", "ID_POSTA", "OBKOBP", "CISLO_PROTI"},
        {"TSLPRO", "VASE_CISLO_SLPRO", "ID_SLPRO", "OBSLPS", "CISLO_SPISU"},
    };
    // The row is the distance from kshVaseCisloDokumentu, so the four constants must follow one
    // another in the order of the table. The bound keeps any other value inside the array. The
    // table is static, so the returned reference stays valid.
    return dokumenty[qBound(0, hledani - kshVaseCisloDokumentu, 3)];
}

QString SqlPoctuPodleCisla(const TCisloDokumentu& d, const QString& vzorek, const QString& kodTridy)
{
    // One arg() call with all values replaces the markers in a single pass, so a "%1" typed into
    // the pattern is not taken for a marker. Chained calls would replace it.
    return QStringLiteral("SET :RESULT = (SELECT USER COUNT(*) from %1, TOBJCT where %2=%3 and ID_OBJCT = %4 and "
                          "TRIDA_OBJCT .= %5)")
        .arg(QLatin1String(d.Tabulka), QLatin1String(d.Sloupec), QuotedSQLStr(vzorek), QLatin1String(d.Id),
             QuotedSQLStr(kodTridy));
}

QString SqlIdPodleCisla(const TCisloDokumentu& d, const QString& vzorek, const QString& kodTridy)
{
    // The conditions match those of the counting query, so after a count of one this finds that
    // same row.
    return QStringLiteral("SET :RESULT = (SELECT USER BigInt2Str(ID_OBJCT) from %1, TOBJCT where %2=%3 and ID_OBJCT = "
                          "%4 and TRIDA_OBJCT .= %5 LIMIT 1)")
        .arg(QLatin1String(d.Tabulka), QLatin1String(d.Sloupec), QuotedSQLStr(vzorek), QLatin1String(d.Id),
             QuotedSQLStr(kodTridy));
}

QString SqlSmazanyPodleCisla(const QString& vzorek, const QString& kodTridy, bool explicitni)
{
    QString sql = QStringLiteral("SET :Result = BigInt2Str((SELECT ID_OBJCT_OBJDE from TOBJDE where CISLO_OBJDE = ")
                  + QuotedSQLStr(vzorek.toUpper());
    // Without an explicit class the number is looked up among the deleted objects of all classes.
    if (explicitni)
        sql += QStringLiteral(" and TRIDA_OBJDE .= ") + QuotedSQLStr(kodTridy);
    return sql + QStringLiteral(" LIMIT 1 ))");
}

QString SqlElektronickeAdresy(bool telefon)
{
    // The left join keeps addresses that belong to no relation; their ID_VAZBY is null, which the
    // reader of the rows relies on. The value is a parameter, so the same command can run again
    // with the second form of a number.
    return QStringLiteral("SELECT * from (SELECT * from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR where ")
           + (telefon ? QStringLiteral("TYP_ELADR in (\"T\",\"M\",\"F\")") : QStringLiteral("TYP_ELADR=\"E\""))
           + QStringLiteral(" and ADR_ELADR= :VzorekCisla ) LEFT JOIN TVAZBY ON ID_VAZBY_ELADR=ID_VAZBY");
}

QString SqlUcetExistuje(const QString& ucet)
{
    return QStringLiteral("SET :Result = EXISTS(SELECT * FROM TUROZA WHERE UCET_UROZA = %1)").arg(QuotedSQLStr(ucet));
}

namespace {

// Shared by the count, the id and the list, so that the three agree on which rows match.
QString PodminkaCislaJednaciho(const QString& cislo, bool presne)
{
    return QStringLiteral("CISLO_JEDNACI_VAOBX") + (presne ? QStringLiteral(" = ") : QStringLiteral(" .= "))
           + QuotedSQLStr(cislo);
}

} // namespace

QString SqlPoctuCislaJednaciho(const QString& cislo, bool presne)
{
    return QStringLiteral("SET :Result = (SELECT USER COUNT(*) from TVAOBX where %1)")
        .arg(PodminkaCislaJednaciho(cislo, presne));
}

QString SqlIdCislaJednaciho(const QString& cislo, bool presne)
{
    return QStringLiteral("SET :Result = (SELECT USER BigInt2Str(ID_A_VAZBY) from TVAOBX, TVAZBY where %1 and "
                          "ID_VAZBY = ID_VAOBX LIMIT 1)")
        .arg(PodminkaCislaJednaciho(cislo, presne));
}

QString SqlSeznamuCislaJednaciho(const QString& cislo, bool presne)
{
    return QStringLiteral("SELECT USER   ID_A_VAZBY as ID_FIRST_OBJCT from   TVAOBX, TVAZBY index IDX_ID_VAZBY where   ")
           + PodminkaCislaJednaciho(cislo, presne) + QStringLiteral(" and ID_VAZBY = ID_VAOBX");
}

// ---- The search ------------------------------------------------------------------------

TKRychleHledani::TKRychleHledani(TKSQLConnection& session) : FSession(session) {}

void TKRychleHledani::Hledej(const QString& text, const QString& kodKontextu, bool explicitniTrida, bool ctrl,
                             bool shift)
{
    const TVzorekHledani vzorek = RozeberVzorek(text, kodKontextu, explicitniTrida);
    // The first three kinds end here whether or not anything was found; they do not fall back to
    // the search by name.
    switch (vzorek.Druh) {
    case TVzorekHledani::dvId:
        HledejId(vzorek.Vzorek);
        return;
    case TVzorekHledani::dvAdresa:
        HledejAdresu(vzorek.Vzorek);
        return;
    case TVzorekHledani::dvCisloJednaci:
        HledejCisloJednaci(vzorek.Vzorek, ctrl);
        return;
    case TVzorekHledani::dvVzorek:
        break;
    }
    if (PrimyPrefix(vzorek))
        return;
    TVzorekHledani podleNazvu = vzorek;
    static const QHash<QString, QString> nenalezene = {{QStringLiteral("EN"), QStringLiteral("OBSMEN")},
                                                       {QStringLiteral("FL"), QStringLiteral("OBSMFL")},
                                                       {QStringLiteral("CI"), QStringLiteral("OBSMCI")},
                                                       {QStringLiteral("TR"), QStringLiteral("OBSMTR")}};
    // The direct lookup by technical name or code has failed, so the general searches need a real
    // class: "en:abc" was parsed as "OBEN" and goes on as "OBSMEN". Other prefixes keep the class
    // they were parsed with.
    if (nenalezene.contains(vzorek.Prefix))
        podleNazvu.KodTridy = nenalezene.value(vzorek.Prefix);
    // The order matters, since the first search that reports a hit hides the later ones.
    for (int hledani : SpecialniHledani(podleNazvu, shift))
        if (Specialni(hledani, podleNazvu))
            return;
    PodleNazvu(podleNazvu, ctrl);
}

// The result says whether the id names something, not whether a handler was there to open it.
// Callers use it to decide if the search goes on.
bool TKRychleHledani::Otevri(const QString& id)
{
    if (!Nalezeno(id))
        return false;
    if (OnOtevri)
        OnOtevri(id);
    return true;
}

void TKRychleHledani::HledejId(const QString& id)
{
    const QString nikde = QStringLiteral("Hodnota %1 nepředstavuje žádné ID existujícího objektu ani vazby").arg(id);
    // A number too long for an id names nothing.
    if (!JePlatneId(id)) {
        OnZprava(nikde);
        return;
    }
    const TKSQLArgs args{SQLArgId(QStringLiteral("Id"), id)};
    // Live objects are asked first, then deleted ones, then relations, and the first table that
    // knows the id decides which callback runs.
    if (FSession.DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * FROM TOBJCT WHERE ID_OBJCT = :<Id)"), false,
                            args))
        Otevri(id);
    else if (FSession.DejSQLBool(
                 QStringLiteral("SET :Result = EXISTS(SELECT * FROM TOBJDE WHERE ID_OBJCT_OBJDE = :<Id)"), false, args))
        OnSmazany(id);
    else if (FSession.DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * FROM TVAZBY WHERE ID_VAZBY = :<Id)"),
                                 false, args))
        OnVazba(id);
    else
        OnZprava(nikde);
}

void TKRychleHledani::HledejCisloJednaci(const QString& cislo, bool presne)
{
    // The count picks the outcome: none gives a message, one opens the object, and more hand the
    // query of the list to the callback, if it is set.
    const int pocet = FSession.DejSQLInt(SqlPoctuCislaJednaciho(cislo, presne));
    if (pocet == 0)
        OnZprava(QStringLiteral("Není nalezen žádný objekt s číslem jednacím \"%1\"").arg(cislo));
    else if (pocet == 1)
        Otevri(FSession.DejSQLStr(SqlIdCislaJednaciho(cislo, presne)));
    else if (OnDokumentyCislaJednaciho)
        OnDokumentyCislaJednaciho(SqlSeznamuCislaJednaciho(cislo, presne), cislo);
}

bool TKRychleHledani::PrimyPrefix(const TVzorekHledani& vzorek)
{
    // The names and codes are compared in upper case, so the case typed by the user does not
    // matter.
    const QString kod = QuotedSQLStr(vzorek.Vzorek.toUpper());
    QString id;
    if (vzorek.Prefix == QLatin1String("EN"))
        id = FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT BigInt2Str(ID_SMENT) FROM TSMENT, TSMKOM WHERE "
                                               "ID_SMKOM = ID_SMENT AND NAZEV_TECH_SMKOM = ")
                                + kod + QStringLiteral(" LIMIT 1)"));
    else if (vzorek.Prefix == QLatin1String("FL"))
        id = FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT BigInt2Str(ID_SMFLD) FROM TSMFLD, TSMKOM WHERE "
                                               "ID_SMKOM = ID_SMFLD AND NAZEV_TECH_SMKOM = ")
                                + kod + QStringLiteral(" LIMIT 1)"));
    else if (vzorek.Prefix == QLatin1String("CI"))
        id = FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT ID_SMCIS FROM TSMCIS WHERE KOD_SMCIS = ") + kod
                                + u')');
    else if (vzorek.Prefix == QLatin1String("TR"))
        id = FSession.DejSQLStr(QStringLiteral("SET :RESULT = (SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = ")
                                + kod + u')');
    // For a pattern without one of the four prefixes the id is still empty, so this returns false
    // and no query has run.
    return Otevri(id);
}

bool TKRychleHledani::Specialni(int hledani, const TVzorekHledani& vzorek)
{
    const QString& v = vzorek.Vzorek;
    switch (hledani) {
    case kshCisloObjektu: {
        // A live object takes precedence over a deleted one with the same number. A deleted one is
        // reported and also ends the search.
        if (Otevri(FSession.DejIdObjPodleCis(v, vzorek.KodTridy)))
            return true;
        const QString smazany = FSession.DejSQLStr(SqlSmazanyPodleCisla(v, vzorek.KodTridy, vzorek.ExplicitniTrida));
        if (!Nalezeno(smazany))
            return false;
        OnSmazany(smazany);
        return true;
    }
    case kshUcet: {
        static const QRegularExpression ucet(QStringLiteral("^\\d{3}-\\d{3}$"));
        // Only a pattern like "123-456" reaches the database; the form is checked first to spare
        // the query for all others.
        if (!ucet.match(v).hasMatch() || !FSession.DejSQLBool(SqlUcetExistuje(v), false))
            return false;
        if (OnUcet)
            OnUcet(v);
        return true;
    }
    case kshIcoVarSymbol:
        // The second lookup runs only when the first one opened nothing.
        return Otevri(FSession.DejIdObjPodleICO(v)) || Otevri(FSession.DejIdSubjPodleVarS(v));
    case kshBankovniUcet:
        return BankovniUcet(v);
    case kshRodneCislo:
        return Otevri(FSession.DejIdObjPodleRC(v));
    case kshProdukt:
        // The product code is tried first, and then the identifier in TPROCI, both without the
        // leading "P " or "P:".
        return Otevri(FSession.DejIdObjPodleKodPrd(BezPrefixuProduktu(v), false))
               || Otevri(FSession.DejSQLStr(
                   QStringLiteral("SET :RESULT = (SELECT BigInt2Str(ID_PRODU_PROCI) FROM TPROCI WHERE IDENT_PROCI=")
                   + QuotedSQLStr(BezPrefixuProduktu(v)) + QStringLiteral(" LIMIT 1)")));
    case kshSeriove:
        return Otevri(FSession.DejIdPredmPodleSerNo(vzorek.Puvodni));
    case kshVarSymbolDokladu:
        return Otevri(FSession.DejIdDoklaPodleVarS(v, vzorek.KodTridy));
    default:
        // Takes the four document numbers that CisloDokumentu() has rows for.
        return PodleCisla(hledani, vzorek);
    }
}

bool TKRychleHledani::PodleCisla(int hledani, const TVzorekHledani& vzorek)
{
    const TCisloDokumentu& d = CisloDokumentu(hledani);
    const QString rodina = QLatin1String(d.TridaVyhledavace);
    // The documents' own families keep a narrower class of the pattern.
    const QString trida = vzorek.KodTridy.startsWith(rodina) ? vzorek.KodTridy : rodina;
    // No match lets the next search try, a single one is opened, and several open the browser with
    // the number as its filter.
    const int pocet = FSession.DejSQLInt(SqlPoctuPodleCisla(d, vzorek.Vzorek, trida));
    if (pocet == 0)
        return false;
    if (pocet == 1)
        return Otevri(FSession.DejSQLStr(SqlIdPodleCisla(d, vzorek.Vzorek, trida)));
    OnVyhledavac(trida, QString(), QLatin1String(d.FiltrParam), vzorek.Vzorek);
    return true;
}

bool TKRychleHledani::BankovniUcet(const QString& vzorek)
{
    // A copy, because the lookup gets the number and the bank as variables, and the query below
    // uses both as the call leaves them.
    QString cislo = vzorek;
    QString banka;
    const QString id = FSession.DejIdSubjPodleBanUc(cislo, banka);
    // Here "-1" stands for several owners and leads to the choice below. Any other answer is
    // final, and an empty one makes Otevri() return false.
    if (id != QLatin1String("-1"))
        return Otevri(id);
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetOptions(dotaz.Options() | dsoAutoParams);
    dotaz.SetCommandText(QStringLiteral("SELECT DISTINCT ID_SUBJC_SUBUC FROM TSUBUC WHERE SWIFT_BANUC_SUBUC = :Swift "
                                        "AND CISLO_BANUC_SUBUC = :Cislo"));
    dotaz.ParamByName(QStringLiteral("Swift"))->SetValue(banka);
    dotaz.ParamByName(QStringLiteral("Cislo"))->SetValue(cislo);
    dotaz.Open();
    QList<QPair<QString, QString>> volby;
    for (; !dotaz.Eof(); dotaz.Next()) {
        const QString subjekt = dotaz.FieldByName(QStringLiteral("ID_SUBJC_SUBUC"))->AsString();
        volby.append({subjekt, Popis(subjekt)});
    }
    // Closed before the choice is offered, so the query is not held open while the user decides.
    dotaz.Close();
    return Otevri(OnVolbaObjektu(QStringLiteral("Volba kontaktu"),
                                 QStringLiteral("Bankovní účet %1 %2 byl nalezen u několika kontaktů").arg(cislo, banka),
                                 volby));
}

void TKRychleHledani::PodleNazvu(TVzorekHledani vzorek, bool ctrl)
{
    // The general class is too wide for a search by name, so a narrower one is asked for. Without
    // a handler or an answer the search ends without a message.
    if (vzorek.KodTridy == TridaVse) {
        vzorek.KodTridy = OnVolbaTridy ? OnVolbaTridy() : QString();
        if (vzorek.KodTridy.isEmpty())
            return;
    }
    TKDatObjekt objekt;
    objekt.SetKodTridy(vzorek.KodTridy);
    objekt.SetNazev(vzorek.Puvodni);
    // Success alone is not enough, an id must be there too. Otherwise the browser opens with the
    // class and the name as typed.
    if (objekt.StabilizujPodleNazvu(0, true, ctrl) && !objekt.GetIdObjektu().isEmpty()) {
        Otevri(objekt.GetIdObjektu());
        return;
    }
    // The name goes in the second argument and the filter stays empty; PodleCisla() does the
    // reverse.
    OnVyhledavac(vzorek.KodTridy, vzorek.Puvodni, QString(), QString());
}

QString TKRychleHledani::Popis(const QString& id) const
{
    const QString trida = FSession.DejSQLStr(
        QStringLiteral("SET :RESULT = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), id)});
    // An object whose class is not found, or whose class has no name, is described with the
    // general word "Objekt".
    QString nazevTridy = trida.isEmpty() ? QString() : FSession.DejNazevTridy(trida, 1);
    if (nazevTridy.isEmpty())
        nazevTridy = QStringLiteral("Objekt");
    return nazevTridy + QStringLiteral(" \"") + FSession.DejNazevObjektu(id) + u'"';
}

void TKRychleHledani::HledejAdresu(const QString& text)
{
    // Text gets here either with an at sign or with "TEL ", and the at sign decides when it has
    // both.
    const bool telefon = !text.contains(u'@');
    const TTelefonHledani hodnota = telefon ? PripravTelefon(text) : TTelefonHledani{text.trimmed(), QString()};
    TSQLQuovaDataSet dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetOptions(dotaz.Options() | dsoAutoParams);
    dotaz.SetCommandText(SqlElektronickeAdresy(telefon));
    auto otevri = [&dotaz](const QString& vzorek) {
        // The dataset is closed first because the helper may run twice, the second time over the
        // result of the first form.
        dotaz.Close();
        dotaz.ParamByName(QStringLiteral("VzorekCisla"))->SetValue(vzorek);
        dotaz.Open();
    };
    otevri(hodnota.Hodnota);
    // The second form is tried only after an empty first result. A failure message still names the
    // first form.
    if (dotaz.IsEmpty() && !hodnota.Opakovani.isEmpty())
        otevri(hodnota.Opakovani);
    if (dotaz.IsEmpty()) {
        OnZprava(telefon ? QStringLiteral("Telefonní číslo \"%1\" nenalezeno").arg(hodnota.Hodnota)
                         : QStringLiteral("El.adresa \"%1\" nenalezena").arg(hodnota.Hodnota));
        return;
    }
    QList<QPair<QString, QString>> volby;
    auto pridej = [&](const QString& id) {
        // One object can come up in several rows. It is offered once, at its first place, and its
        // description, which costs queries, is not built again.
        if (id.isEmpty() || std::any_of(volby.begin(), volby.end(), [&](const auto& v) { return v.first == id; }))
            return;
        volby.append({id, Popis(id)});
    };
    for (; !dotaz.Eof(); dotaz.Next()) {
        // A row without a relation leads to the subject of the address itself; a row with one
        // offers both sides of the relation.
        if (dotaz.FieldByName(QStringLiteral("ID_VAZBY"))->IsNull()) {
            pridej(dotaz.FieldByName(QStringLiteral("ID_SUBJC_ELADR"))->AsString());
        } else {
            pridej(dotaz.FieldByName(QStringLiteral("ID_A_VAZBY"))->AsString());
            pridej(dotaz.FieldByName(QStringLiteral("ID_B_VAZBY"))->AsString());
        }
    }
    // Opens without asking only when one row led to one object. A relation with two different
    // sides asks, and so do two rows that lead to the same object. The count is read while the
    // dataset is still open.
    const bool jediny = dotaz.RecordCount() == 1 && volby.size() == 1;
    dotaz.Close();
    if (jediny) {
        Otevri(volby.first().first);
        return;
    }
    Otevri(OnVolbaObjektu(QStringLiteral("Volba kontaktu"),
                          QStringLiteral("Elektronická adresa \"%1\" byla nalezena u několika kontaktů").arg(text),
                          volby));
}
