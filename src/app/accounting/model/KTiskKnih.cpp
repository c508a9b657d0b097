/*
 * Turns the choices of the books dialog into the names, title and filter of a ledger print, and
 * fills and reads the work table behind the print of movements. TiskKnihy works on its argument
 * alone and needs no session. The movements run in order: UctyPohybu lists the accounts,
 * JmenoTabulkyPohybu gets the table's name, NaplnPohyby fills that table and SqlTiskuPohybu gives
 * the statement that reads it. The name is joined into that statement's text, so it has to be one
 * that JmenoTabulkyPohybu let through, and an empty one must end the chain.
 */
#include "app/accounting/model/KTiskKnih.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QRegularExpression>

namespace KTiskKnih {

// TiskKnihy asks this again, so a TriUrovne still set beside, say, duOba falls back to the plain
// view.
bool LzeTriUrovne(const TVolbyKnihy& v)
{
    return v.Druh == duAnalyticke && !v.Podrozvahove && !v.PodleVykazu;
}

namespace {

// PodleVykazu changes the name only in the default branch, that is for the analytic accounts.
QString NazevDotazu(const TVolbyKnihy& v)
{
    switch (v.Druh) {
    case duSynteticke: return QStringLiteral("DK_HLAVNI_KNIHA_SYNT");
    case duOba: return QStringLiteral("DK_HLAVNI_KNIHA");
    default: return v.PodleVykazu ? QStringLiteral("DK_HLAVNI_KNIHA_ANAL_RADEK") : QStringLiteral("DK_HLAVNI_KNIHA_ANAL");
    }
}

QString NazevKnihy(const TVolbyKnihy& v)
{
    if (v.Podrozvahove)
        return QStringLiteral("Kniha podrozvahových účtů");
    QString kniha = v.Druh == duOba          ? QStringLiteral("Kniha syntetických a analytických účtů")
                    : v.Druh == duAnalyticke ? QStringLiteral("Kniha analytických účtů")
                                             : QStringLiteral("Hlavní kniha");
    // The suffix needs the whole book: both balance-sheet and profit accounts, no chosen class and
    // no sorting by a statement. The default choices give "Kniha analytických účtů (obratová
    // předvaha)".
    if (v.Druh != duOba && !v.Vybrane && !v.PodleVykazu && v.Rozvahove && v.Vysledkove)
        kniha += QStringLiteral(" (obratová předvaha)");
    return kniha;
}

} // namespace

TTiskKnihy TiskKnihy(const TVolbyKnihy& v)
{
    TTiskKnihy t;
    t.Dotaz = NazevDotazu(v);
    t.Pohled = v.PodleVykazu ? QStringLiteral("PK_HLAVNI_KNIHA_RADEK")
               : v.TriUrovne && LzeTriUrovne(v) ? QStringLiteral("PK_HLAVNI_KNIHA_SUM")
                                                : QStringLiteral("PK_HLAVNI_KNIHA");
    t.Titul = v.Druh == duSynteticke ? QStringLiteral("Syntetické účty")
              : v.Druh == duOba      ? QStringLiteral("Analytické i syntetické účty")
                                     : QStringLiteral("Analytické účty");
    QStringList podminky;
    if (v.Vybrane) {
        // The prefix is the print variable PrnUcet, never spliced.
        podminky << QStringLiteral("(UCET .= PrnUcet)");
        t.Titul += QStringLiteral(" pro ") + v.TextVybranych;
    }
    // Each kind left out adds its own exclusion, so the default choices leave just the one for
    // "P". With all three kinds on, the type needs no condition.
    if (!(v.Rozvahove && v.Vysledkove && v.Podrozvahove)) {
        if (!v.Rozvahove)
            podminky << QStringLiteral("(TYP_RV_UROZS <> \"R\")");
        if (!v.Vysledkove)
            podminky << QStringLiteral("(TYP_RV_UROZS <> \"V\")");
        if (!v.Podrozvahove) {
            podminky << QStringLiteral("(TYP_RV_UROZS <> \"P\")");
            if (v.Rozvahove && !v.Vysledkove)
                t.Titul += QStringLiteral(";  Pouze rozvahové účty");
            else if (v.Vysledkove && !v.Rozvahove)
                t.Titul += QStringLiteral(";  Pouze výsledkové účty");
        }
    }
    t.Titul += QStringLiteral("\r\n");
    // Kept apart from the title because the tax part below opens differently after it: zuVse with
    // DanoveUznatelne 1 gives "Pouze účty: daňově uznatelné", while zuNeprazdnyKonec gives its own
    // text, then ", daňově uznatelné".
    QString zustatky;
    if (v.Zustatky == zuNenulove) {
        podminky << QStringLiteral("((POCATEK <> 0 and POCATEK <> NULL) or (OBR_MD <> 0 AND OBR_MD <> NULL) or "
                                   "(OBR_DAL <> 0 AND OBR_DAL <> NULL))");
        zustatky = QStringLiteral("Pouze účty s nenulovou hodnotou počátek/konec/obrat");
    } else if (v.Zustatky == zuNeprazdnyKonec) {
        podminky << QStringLiteral("((ZUSTATEK <> 0 and ZUSTATEK <> NULL))");
        zustatky = QStringLiteral("Pouze účty s neprázdným koncovým zůstatkem");
    }
    t.Titul += zustatky;
    if (v.Druh == duAnalyticke && v.DanoveUznatelne >= 0) {
        podminky << (v.DanoveUznatelne == 1 ? QStringLiteral("(DZPR_UROZA = TRUE)") : QStringLiteral("(DZPR_UROZA = FALSE)"));
        t.Titul += (zustatky.isEmpty() ? QStringLiteral("Pouze účty: ") : QStringLiteral(", "))
                   + (v.DanoveUznatelne == 1 ? QStringLiteral("daňově uznatelné") : QStringLiteral("daňově NEuznatelné"))
                   + QStringLiteral("\r\n");
    } else if (!zustatky.isEmpty()) {
        t.Titul += QStringLiteral("\r\n");
    }
    if (v.PodleVykazu)
        t.Titul += QStringLiteral("Setříděno podle řádků výkazu: ") + v.NazevVykazu;
    // Stays empty when nothing restricts the print: all three kinds on, zuVse, no chosen class and
    // no tax choice.
    t.Filtr = podminky.join(QStringLiteral(" AND "));
    t.Bool1 = !v.Vybrane && !v.PodleVykazu && v.Druh != duOba;
    t.Kniha = NazevKnihy(v);
    return t;
}

QString SqlVykazuObdobi()
{
    return QStringLiteral("SELECT ID_UVYHL, NAZEV_UVYHL FROM TUVYHL WHERE IDI_UCOBD_UVYHL = :PAR_OBD ORDER BY NAZEV_UVYHL");
}

// A table name cannot be a bound parameter, hence the joined text.
QString SqlTiskuPohybu(const QString& tabulka)
{
    return QStringLiteral("SELECT * FROM ") + tabulka + QStringLiteral(" ORDER BY UCET_POHYB, PORADI_POHYB");
}

QStringList UctyPohybu(TKSQLConnection& session, int obdobi, const QString& prefix)
{
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral("SELECT UCET_UROZA FROM TUROZA WHERE UCET_UROZA .= :PAR_PREFIX AND "
                                    "IDI_UCOBD_UROZA = :PAR_OBD ORDER BY UCET_UROZA"));
    q.ParamByName(QStringLiteral("PAR_PREFIX"))->SetAsString(prefix);
    q.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(obdobi);
    q.Open();
    QStringList ucty;
    for (q.First(); !q.Eof(); q.Next())
        ucty << q.Fields()[0]->AsString();
    return ucty;
}

QString JmenoTabulkyPohybu(TKSQLConnection& session)
{
    const QString jmeno = session.DejSQLStr(QStringLiteral("SET :Result = Dej_Jmeno_TMP_Table(\"POHYB\")"));
    // One letter or underscore and up to 62 more letters, digits or underscores, 63 characters in
    // all. A name with a space or a quote in it comes back as an empty string.
    static const QRegularExpression platne(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return platne.match(jmeno).hasMatch() ? jmeno : QString();
}

void NaplnPohyby(TKSQLConnection& session, const QString& tabulka, const QStringList& ucty, const TPohyby& p)
{
    // True for the first account only. For 311100 and 311200 the second call passes False,
    // otherwise it would wipe the movements of 311100. An empty list makes no call at all, so the
    // table is then not started afresh either.
    bool cistit = true;
    for (const QString& ucet : ucty) {
        session.ProvedSQL(
            QStringLiteral("Call UKV_DELEJ_POHYBY_TMP(:<Ucet, :<Od, :<Do, :<Stred, True, :<Tabulka, :<Usek, :<Cistit)"),
            {SQLArgText(QStringLiteral("Ucet"), ucet), SQLArgInt(QStringLiteral("Od"), p.DucobOd),
             SQLArgInt(QStringLiteral("Do"), p.DucobDo), SQLArgTextNebNull(QStringLiteral("Stred"), p.Stredisko),
             SQLArgText(QStringLiteral("Tabulka"), tabulka), SQLArgTextNebNull(QStringLiteral("Usek"), p.Usek),
             SQLArgBool(QStringLiteral("Cistit"), cistit)});
        cistit = false;
    }
}

} // namespace KTiskKnih
