/*
 * Decides whether and how rows may pass between two documents, words the explanations shown to the
 * user and runs the few server statements the transfer needs. Class codes drive the choices: the
 * family inside a code gives the kind of pair, while prefixes and whole codes pick the price kind
 * and the list conditions. The currency and rate read from the documents are what the price factor
 * is computed from, and that factor then multiplies the source prices. Nothing is remembered
 * between calls, so each result depends on the arguments and, where a session is passed, on what
 * the server holds at that moment.
 */
#include "app/documents/model/KZapisDavka.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QLocale>
#include <cmath>

namespace KZapisDavka {

namespace {

// "OBDODLVY" gives "DL". The bare "OBDO" gives an empty text, which matches no family, so
// DruhDvojice answers 0 for it.
QString Rodina(const QString& trida)
{
    return trida.mid(4, 2);
}

// An exact amount as the server reads a number: a decimal point, four places.
QString CisloServeru(Currency castka)
{
    // Works on the raw integer, so no binary rounding gets into the text. The magnitude is negated
    // as unsigned because the lowest qint64 has no positive counterpart. The sign is written
    // separately, as a quotient of 0 would lose it: with a scale of 10000, raw -50 becomes
    // "-0.0050", the padding keeping the zeros after the point.
    const qint64 raw = castka.Raw();
    const quint64 abs = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    return (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / Currency::Scale) + u'.'
        + QStringLiteral("%1").arg(abs % Currency::Scale, 4, 10, QLatin1Char('0'));
}

bool JeFakturaNeboSklad(const QString& rodina)
{
    return rodina == QLatin1String("DD") || rodina == QLatin1String("SK");
}

} // namespace

// The three tests exclude one another, so their order does not matter. Two delivery notes give 0,
// as does any pair with a family other than DD, SK or DL.
int DruhDvojice(const QString& tridaZdroje, const QString& tridaCile)
{
    const QString s = Rodina(tridaZdroje);
    const QString t = Rodina(tridaCile);
    if (JeFakturaNeboSklad(s) && t == QLatin1String("DL"))
        return 1;
    if (s == QLatin1String("DL") && JeFakturaNeboSklad(t))
        return 2;
    if (JeFakturaNeboSklad(s) && JeFakturaNeboSklad(t))
        return 3;
    return 0;
}

// The whole code must match, so a longer code derived from a listed one also ends at "OBDO". For
// "OBDODLVY" the target side is offered "OBDODDPR" and the source side "OBDOSKVY".
QString DejProtejsiTridu(const QString& trida, bool proCil)
{
    struct Radek {
        const char* Trida;
        const char* ProCil;
        const char* ProZdroj;
    };
    static constexpr Radek tabulka[] = {
        {"OBDODL", "OBDODD", "OBDODD"},       {"OBDODLVY", "OBDODDPR", "OBDOSKVY"},
        {"OBDODLPR", "OBDODDNA", "OBDOSKPR"}, {"OBDODD", "OBDODL", "OBDODL"},
        {"OBDODDPR", "OBDOSKVY", "OBDODLVY"}, {"OBDODDNA", "OBDOSKPR", "OBDODLPR"},
        {"OBDOSK", "OBDODL", "OBDO"},         {"OBDOSKVY", "OBDODLVY", "OBDODDPR"},
        {"OBDOSKPR", "OBDODLPR", "OBDODDNA"},
    };
    for (const Radek& r : tabulka) {
        if (trida == QLatin1String(r.Trida))
            return QLatin1String(proCil ? r.ProCil : r.ProZdroj);
    }
    return QStringLiteral("OBDO");
}

// Any value other than 1 and 2 counts as masculine. The endings are glued to word stems, so
// "Požadovan" becomes "Požadovaný", and the empty second ending leaves "by měl" as it is.
TKoncovky Koncovky(int rod)
{
    switch (rod) {
    case 1:
        return {QStringLiteral("á"), QStringLiteral("a")};
    case 2:
        return {QStringLiteral("é"), QStringLiteral("o")};
    default:
        return {QStringLiteral("ý"), QString()};
    }
}

// The same combination selects the first message for a missing document in ZpravaPrazdnaStrana;
// change both together, or the dialog will show another case's text.
bool JeDialogCile(const TPrazdnaStrana& strana)
{
    return strana.Cilova && !strana.DokladExistuje && strana.FiltrAktera;
}

// The first matching test wins, so the order of the branches is part of the logic. The endings in
// s agree with the source's class and those in t with the target's; swapping them breaks the
// grammar only when the genders differ.
QString ZpravaPrazdnaStrana(const TPrazdnaStrana& p)
{
    const TKoncovky s = Koncovky(p.Zdroj.Rod);
    const TKoncovky t = Koncovky(p.Cil.Rod);
    const QString zdroj = p.Zdroj.NazevTridy + QLatin1Char(' ') + p.Zdroj.Cislo;
    const QString cil = p.Cil.NazevTridy + QLatin1Char(' ') + p.Cil.Cislo;
    if (p.DokladExistuje) {
        // Stands before the actor tests, so an unissued delivery note is named as the cause even
        // while the actor filter is on.
        if (!p.Cilova && p.NevystavenyDodaciList)
            return QStringLiteral("Dodací list ") + p.Zdroj.Cislo
                + QStringLiteral(" není vystaven, nelze z něj tedy přenášet řádky");
        if (p.FiltrAktera && !p.Cilova)
            return QStringLiteral("Požadovan") + s.Prvni + QStringLiteral(" zdrojov") + s.Prvni + QLatin1Char(' ')
                + zdroj + QStringLiteral(" má pravděpodobně jiného aktéra než cílov") + t.Prvni + QLatin1Char(' ')
                + cil;
        // Only the target side gets here, the source side having returned just above.
        if (p.FiltrAktera)
            return QStringLiteral("Požadovan") + t.Prvni + QStringLiteral(" cílov") + t.Prvni + QLatin1Char(' ') + cil
                + QStringLiteral(" má pravděpodobně jiného aktéra, než zdrojov") + s.Prvni + QLatin1Char(' ')
                + zdroj;
        if (!p.Cilova)
            return QStringLiteral("Požadovan") + s.Prvni + QStringLiteral(" zdrojov") + s.Prvni + QLatin1Char(' ')
                + zdroj + QStringLiteral(" by měl") + s.Druha + QStringLiteral(" být vystaven") + s.Druha
                + QStringLiteral(", ale není.");
        return QStringLiteral("Požadovan") + t.Prvni + QStringLiteral(" cílov") + t.Prvni + QLatin1Char(' ') + cil
            + QStringLiteral(" by neměl") + t.Druha + QStringLiteral(" být vystaven") + t.Druha
            + QStringLiteral(", ale je.");
    }
    // From here on the side has no document at all, so its text names the class alone, and the
    // number appears only for the opposite side.
    if (p.FiltrAktera && p.Cilova)
        return QStringLiteral("Neexistuje žádn") + t.Prvni + QStringLiteral(" cílov") + t.Prvni + QLatin1Char(' ')
            + p.Cil.NazevTridy + QStringLiteral(", kter") + t.Prvni + QStringLiteral(" by byl") + t.Druha
            + QStringLiteral(" rozpracován") + t.Druha + QStringLiteral("\r\na měl") + t.Druha
            + QStringLiteral(" stejného aktéra jako zdrojov") + s.Prvni + QLatin1Char(' ') + zdroj;
    if (p.FiltrAktera)
        return QStringLiteral("Neexistuje žádn") + s.Prvni + QStringLiteral(" zdrojov") + s.Prvni + QLatin1Char(' ')
            + p.Zdroj.NazevTridy + QStringLiteral(", kter") + s.Prvni + QStringLiteral(" by byl") + s.Druha
            + QStringLiteral(" vystaven") + s.Druha + QStringLiteral("\r\na měl") + s.Druha
            + QStringLiteral(" stejného aktéra jako cílov") + t.Prvni + QLatin1Char(' ') + cil;
    if (p.Cilova)
        return QStringLiteral("V cílovém druhu ") + p.Cil.NazevTridy
            + QStringLiteral(" neexistuje žádný rozpracovaný doklad");
    return QStringLiteral("Ve zdrojovém druhu ") + p.Zdroj.NazevTridy
        + QStringLiteral(" neexistuje žádný vystavený doklad.");
}

QString ChybaRezimuCen(bool dphAgenda, const QString& cdph, bool cenyVcetneDph)
{
    // Any code other than "V" counts as prices without VAT. The message is built only when the two
    // modes differ, which is why the document's mode can be written as the opposite of the
    // setting's.
    if (!dphAgenda || (cdph == QLatin1String("V")) == cenyVcetneDph)
        return {};
    const QString vcetne = QStringLiteral("Včetně DPH");
    const QString bez = QStringLiteral("Bez DPH");
    return QStringLiteral("Produkty lze vkládat pouze do dokladu,\r\nu kterého se ceny zadávají \"")
        + (cenyVcetneDph ? vcetne : bez) + QStringLiteral("\".\r\n\r\nZde je ale nastaveno \"")
        + (cenyVcetneDph ? bez : vcetne) + QStringLiteral("\".");
}

TFaktor FaktorKurzu(const QString& menaZdroje, double kursZdroje, const QString& menaCile, double kursCile,
                    const QString& vlastniMena)
{
    // Tested before the rates, so two home-currency documents get 1 even with a zero rate. Two
    // documents in the same foreign currency still go through their rates: 25.0 against 24.5 gives
    // about 1.0204.
    if (menaZdroje == menaCile && menaCile == vlastniMena)
        return {1, {}};
    if (kursCile <= 0.00000001)
        return {0, QStringLiteral("V cílovém dokladu je nulový kurs, nelze provést přepočty cen.")};
    return {kursZdroje / kursCile, {}};
}

TCenaRadku CenaRadku(const QString& tridaZdroje, const QString& tridaCile, int rezim, const QString& ucelDodavky)
{
    const auto je = [](const QString& trida, const char* kod) { return trida == QLatin1String(kod); };
    if ((je(tridaZdroje, "OBDOSKPR") && je(tridaCile, "OBDODDNA"))
        || (je(tridaZdroje, "OBDODDNA") && je(tridaCile, "OBDOSKPR"))
        || (je(tridaZdroje, "OBDOSKVY") && je(tridaCile, "OBDOSKPR")))
        return {1, TZdrojCen::JednotkoveSFaktorem};
    // The source is matched by prefix, so longer codes beginning this way are included, while
    // targets are compared whole.
    if (tridaZdroje.startsWith(QLatin1String("OBDODLVY"))) {
        // These delivery purposes take precedence over the target class: with "SS" a transfer into
        // "OBDODDPR" gets kind 1 even in mode 0, where another purpose gets 2.
        static const QStringList vlastniUcely = {QStringLiteral("SS"), QStringLiteral("ES"), QStringLiteral("ZA"),
                                                 QStringLiteral("ZO")};
        if (vlastniUcely.contains(ucelDodavky))
            return {1, TZdrojCen::KPrenosu};
        if (je(tridaCile, "OBDODDPR"))
            return {rezim == 0 ? 2 : 1, TZdrojCen::KPrenosu};
        return {0, TZdrojCen::KPrenosu};
    }
    if (tridaZdroje.startsWith(QLatin1String("OBDODLPR")))
        return {1, TZdrojCen::KPrenosu};
    return {0, TZdrojCen::Zadne};
}

// The user's quantity decides only whether a mode 0 row is silver; the colour then comes from
// required against actual, so 5 required and 3 actual is blue. Differences under 0.000001 count as
// equal, since the values are doubles.
TBarvaRadku BarvaRadku(int rezim, double mnozUser, double mnozPozad, double mnozSkut, double cenaUser)
{
    constexpr double presnost = 0.000001;
    const double hodnota = rezim == 0 ? mnozUser : cenaUser;
    if (std::abs(hodnota) < presnost)
        return TBarvaRadku::Stribrna;
    if (rezim != 0)
        return hodnota > 0 ? TBarvaRadku::Modra : TBarvaRadku::Cervena;
    if (std::abs(mnozPozad - mnozSkut) < presnost)
        return TBarvaRadku::Vychozi;
    return mnozPozad > mnozSkut ? TBarvaRadku::Modra : TBarvaRadku::Cervena;
}

// FaktorKurzu returns 0 together with its error, and that factor would turn the price into 0, so
// the error has to be checked first.
Currency PrepoctenaCena(Currency cena, double faktor)
{
    return Currency::FromDouble(cena.ToDouble() * faktor);
}

Currency CastkaZTextu(const QString& text)
{
    QString cislo = text;
    // Both the ordinary and the narrow non-breaking space are removed, so "1 234,50" reads as
    // 1234.50. A text with a comma and a point, such as "1,234.50", ends up with two points and
    // gives 0.
    cislo.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    cislo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = cislo.toDouble(&ok);
    return ok ? Currency::FromDouble(hodnota) : Currency();
}

QString CisloText(double hodnota)
{
    // Four fixed places guarantee a decimal point, so cutting zeros stops there and never eats
    // those of the whole part: 100 goes through "100.0000" and "100." to "100".
    QString text = QString::number(hodnota, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RadekSouhrnu(const QString& nazev, Currency mnozstvi)
{
    return nazev + QStringLiteral(": ")
        + (mnozstvi == Currency() ? QStringLiteral("nic") : CisloText(mnozstvi.ToDouble())) + QStringLiteral("\r\n");
}

// The limit looks at the transferred rows only: 5 still list every line, 6 give just the count.
// The lines are joined without a separator because RadekSouhrnu ends each with its own line break.
QString TextSouhrnu(int prenesenych, int chybnych, const QStringList& radky)
{
    QString text = prenesenych > 5 ? QStringLiteral("Počet přenesených řádků: ") + QString::number(prenesenych)
                                   : QStringLiteral("Přenesená množství:\r\n") + radky.join(QString());
    if (chybnych > 0) {
        // The count has no line break of its own, whereas the list normally ends with one.
        if (!text.endsWith(QLatin1Char('\n')))
            text += QStringLiteral("\r\n");
        text += QStringLiteral("Nepřeneseno pro chybu: ") + QString::number(chybnych)
            + QStringLiteral(" řádků - přenos není úplný.");
    }
    return text;
}

TMnozstvi OverMnozstvi(const QString& text, double maximum)
{
    QString cislo = text.trimmed();
    cislo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = cislo.toDouble(&ok);
    // The conversion accepts "inf" and "nan" as numbers, and a NaN would slip through the range
    // test below because every comparison with it is false.
    if (!ok || !std::isfinite(hodnota))
        return {false, 0, QStringLiteral("\"") + text + QStringLiteral("\" není platné číslo")};
    // Nothing negative may reach a target row.
    if (hodnota > maximum + 0.0000001 || hodnota < 0)
        return {false, 0,
                text + QStringLiteral(" je mimo povolený rozsah (max. ") + CisloText(maximum) + QStringLiteral(") ")};
    // The value is returned as typed, so it may exceed the maximum by the tiny tolerance. Blanks
    // inside the number are not removed here, unlike in CastkaZTextu, so "1 000" is refused.
    return {true, hodnota, {}};
}

void ZapisMnozstvi(TKSQLConnection& session, const QString& idZdroje, const QString& idDokov, double mnozstvi)
{
    session.ProvedSQL(QStringLiteral("UPDATE TDOKXX SET MNOZ_USER_DOKXX = :<Mnoz WHERE ID_OBJCT_DOKXX = :<IdObjct "
                                     "and ID_DOKOV_DOKXX = :<IdDokov"),
                      {TKSQLArg{QStringLiteral("Mnoz"), QVariant(mnozstvi), KT_FLOAT}, SQLArgId(QStringLiteral("IdObjct"), idZdroje),
                       SQLArgId(QStringLiteral("IdDokov"), idDokov)});
}

// The link and the delivered quantity are set by one statement, so an item cannot end up with only
// one of them changed.
void PripojKDodacimuListu(TKSQLConnection& session, const QString& idDolis, const QString& idDokov,
                          Currency mnozstvi)
{
    session.ProvedSQL(QStringLiteral("UPDATE TDOKOV SET ID_DOLIS_DOKOV = :<IdDolis, \r\nMNOZ_DL_DOKOV  = :<Mnoz\r\n"
                                     "where ID_DOKOV = :<IdDokov"),
                      {SQLArgId(QStringLiteral("IdDolis"), idDolis),
                       TKSQLArg{QStringLiteral("Mnoz"), QVariant(mnozstvi.ToDouble()), KT_FLOAT},
                       SQLArgId(QStringLiteral("IdDokov"), idDokov)});
}

// Trimmed because FaktorKurzu compares currency codes exactly, and a padded code would not equal
// the same one without blanks.
QString MenaDokladu(TKSQLConnection& session, const QString& idDokla)
{
    return session
        .DejSQLStr(QStringLiteral("SET :Result = (SELECT MENA_DOKLA from TDOKLA where ID_DOKLA = :<IdDokla)"), QString(),
                   {SQLArgId(QStringLiteral("IdDokla"), idDokla)})
        .trimmed();
}

double KursDokladu(TKSQLConnection& session, const QString& idDokla)
{
    // The rate is brought to one unit of the currency: 6.5 for 100 units gives 0.065. NULLIF turns
    // a zero unit count into NULL instead of a division by zero.
    return session.DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT KURS_DOKLA/NULLIF(KURS_JEDN_DOKLA, 0) from TDOKLA where ID_DOKLA = :<IdDokla)"), 0,
        {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

// Adds the row values as they stand, without multiplying by quantity as RozdelenaCastka does.
Currency SoucetCen(TKSQLConnection& session, const QString& idZdroje, bool naklady)
{
    return session.DejSQLCurrency(
        naklady ? QStringLiteral("SET :Result = (SELECT Sum(CENA_USR_NAK_DOKXX) from TDOKXX where ID_OBJCT_DOKXX = :<Id)")
                : QStringLiteral("SET :Result = (SELECT Sum(CENA_USER_DOKXX   ) from TDOKXX where ID_OBJCT_DOKXX = :<Id)"),
        Currency(), {SQLArgId(QStringLiteral("Id"), idZdroje)});
}

TFiltrStrany FiltrStrany(bool cilova, const QString& kodTridy, bool dlVystavitProPrenos)
{
    TFiltrStrany filtr;
    // The target side returns here, so neither its class nor the settlement of a delivery note
    // narrows its list.
    if (cilova)
        return {QStringLiteral("VYSTAVEN_DOKLA = False"), QStringLiteral("Doklad není vystaven")};
    if (kodTridy.left(8) == QLatin1String("OBDODLVY") && !dlVystavitProPrenos)
        filtr = {QStringLiteral("DAT_ZANIK_OBJCT = null"), QStringLiteral("Doklad není stornován")};
    else
        filtr = {QStringLiteral("VYSTAVEN_DOKLA = True and DAT_ZANIK_OBJCT = null"), QStringLiteral("Doklad je vystaven")};
    // Applies to every delivery note class and extends whichever condition was chosen above; the
    // description is extended in step so that the user reads what is really filtered.
    if (kodTridy.startsWith(QLatin1String("OBDODL"))) {
        filtr.Vyraz += QStringLiteral(" and not VYPORADAN_DOLIS");
        filtr.Popis += QStringLiteral(" a není vypořádán");
    }
    return filtr;
}

QString FiltrDokladu(const QString& idDokla)
{
    return QStringLiteral("ID_OBJCT=") + QString::number(IdNaCislo(idDokla));
}

QString FiltrAktera(const QString& poleAktera, const QString& idAktera)
{
    return poleAktera + QStringLiteral(" = ") + QString::number(IdNaCislo(idAktera));
}

// Tables and columns are paired by position, and at least one pair is needed for a usable
// statement. Comparing every ID column with the same parameter also joins the tables.
QString TextHlavicky(const QStringList& tabulky, const QStringList& idSloupce)
{
    QStringList podminky;
    for (qsizetype i = 0; i < tabulky.size() && i < idSloupce.size(); ++i)
        podminky << idSloupce[i] + QStringLiteral(" = :PAR_ID");
    // Tables beyond the last pair are dropped, as one without a condition would multiply the
    // records.
    return QStringLiteral("SELECT USER * from ") + tabulky.mid(0, podminky.size()).join(QStringLiteral(", "))
        + QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
}

bool JeVystaven(TKSQLConnection& session, const QString& idDokla)
{
    return session.DejSQLBool(QStringLiteral("SET :RESULT = (SELECT VYSTAVEN_DOKLA FROM TDOKLA WHERE ID_DOKLA=:<Id)"),
                              false, {SQLArgId(QStringLiteral("Id"), idDokla)});
}

QString NazevObjektu(TKSQLConnection& session, const QString& id)
{
    // An invalid ID gets an empty name without a call to the server.
    if (!JePlatneId(id))
        return {};
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Nazev_Objct(:<Id)"), QString(),
                             {SQLArgId(QStringLiteral("Id"), id)});
}

// Uses MNOZ_DOPOR_DOKXX, not the MNOZ_USER_DOKXX column that ZapisMnozstvi writes.
Currency RozdelenaCastka(TKSQLConnection& session, const QString& idZdroje)
{
    return Currency::FromDouble(session.DejSQLFloat(
        QStringLiteral("SET :Result = (SELECT Sum(CENA_USER_DOKXX * MNOZ_DOPOR_DOKXX) from TDOKXX where "
                       "ID_OBJCT_DOKXX = :<Id)"),
        0, {SQLArgId(QStringLiteral("Id"), idZdroje)}));
}

QList<TChybaRadku> ZapisRadky(TKSQLConnection& session, const QString& idCile, QChar zakladna,
                              const QList<TRadekDavky>& radky)
{
    QStringList radkyText;
    // Each row becomes one line of item ID, quantity, price and pattern ID, for example
    // "1201;2.5000;99.9000;1187". The order has to match what the server procedure reads; the name
    // is not sent.
    for (const TRadekDavky& r : radky)
        radkyText << QString::number(IdNaCislo(r.IdDokov)) + u';' + CisloServeru(r.Mnozstvi) + u';'
                + CisloServeru(r.Cena) + u';' + QString::number(IdNaCislo(r.IdVzoru));
    const QString odpoved = session.DejSQLStr(
        QStringLiteral("SET :Result = Zapis_Radky_Davky(:<IdCile, :<Zakladna, :<Radky)"), QString(),
        {SQLArgId(QStringLiteral("IdCile"), idCile), SQLArgText(QStringLiteral("Zakladna"), QString(zakladna)),
         SQLArgText(QStringLiteral("Radky"), radkyText.join(u'\n'))});
    QList<TChybaRadku> chyby;
    // The answer holds one refused row per line, so an empty answer means an empty list of errors.
    for (const QString& radek : odpoved.split(u'\n', Qt::SkipEmptyParts)) {
        // Only the first tab separates the ID from the cause, so the cause may contain more of
        // them. For a line without a tab, both fields receive the whole line.
        const qsizetype tab = radek.indexOf(u'\t');
        chyby.append({radek.left(tab), radek.mid(tab + 1)});
    }
    return chyby;
}

} // namespace KZapisDavka
