/*
 * Reads, inserts, updates and deletes single rows of the chart of accounts, TUROZS for synthetic
 * and TUROZA for analytic accounts, each picked by account code and accounting period. The loaders
 * fetch one column per query into a plain struct, and the savers bind such a struct into one
 * INSERT or UPDATE chosen by the caller's flag. No state is kept between calls; all of them work
 * on the connection passed in. The closed-period test stands apart and the writing functions do
 * not call it, so a caller that needs the answer asks for it first.
 */
#include "app/accounting/model/KUctyEditace.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/AppContext.h"

namespace KUctyEditace {

namespace {

// The select becomes a scalar subquery in parentheses, so it must give one column and at most one
// row. Only the statement text is concatenated; the values travel in args.
QString Pole(TKSQLConnection& s, const char* sql, const TKSQLArgs& args)
{
    return s.DejSQLStr(QStringLiteral("SET :Result = (") + QLatin1String(sql) + u')', QString(), args);
}

bool Priznak(TKSQLConnection& s, const char* sql, const TKSQLArgs& args)
{
    return s.DejSQLBool(QStringLiteral("SET :Result = (") + QLatin1String(sql) + u')', false, args);
}

// The names Ucet and Obd must match the :<Ucet and :<Obd markers of every statement here, since
// savers, loaders and deletes all start from this pair.
TKSQLArgs Klic(const QString& ucet, int idiUcObd)
{
    return {SQLArgText(QStringLiteral("Ucet"), ucet), SQLArgInt(QStringLiteral("Obd"), idiUcObd)};
}

} // namespace

// Runs four queries that share one key. Typ is overwritten by what the query returns, so the
// struct's preset "R" does not survive a load.
TSynteticky NactiSynteticky(TKSQLConnection& s, const QString& ucet, int idiUcObd)
{
    const TKSQLArgs k = Klic(ucet, idiUcObd);
    const char* const kde = " FROM TUROZS WHERE UCET_UROZS = :<Ucet AND IDI_UCOBD_UROZS = :<Obd";
    // The temporary QByteArray lives until the whole call expression ends, so the pointer from
    // constData() stays valid while Pole uses it.
    const auto pole = [&](const char* sloupec) { return Pole(s, (QByteArray("SELECT ") + sloupec + kde).constData(), k); };
    TSynteticky u;
    u.Ucet = ucet;
    u.Nazev = pole("NAZEV_UROZS");
    u.Typ = pole("TYP_RV_UROZS");
    u.Druh = pole("DRUH_UROZS");
    u.Korekce = Priznak(s, (QByteArray("SELECT KOREKCE_UROZS") + kde).constData(), k);
    return u;
}

TAnalyticky NactiAnalyticky(TKSQLConnection& s, const QString& ucet, int idiUcObd)
{
    const TKSQLArgs k = Klic(ucet, idiUcObd);
    const char* const kde = " FROM TUROZA WHERE UCET_UROZA = :<Ucet AND IDI_UCOBD_UROZA = :<Obd";
    const auto text = [&](const char* sloupec) { return Pole(s, (QByteArray("SELECT ") + sloupec + kde).constData(), k); };
    const auto priznak = [&](const char* sloupec) {
        return Priznak(s, (QByteArray("SELECT ") + sloupec + kde).constData(), k);
    };
    TAnalyticky u;
    u.Ucet = ucet;
    u.Nazev = text("NAZEV_UROZA");
    // A sign stored as blanks is cut to an empty string, the same value a struct without a sign
    // carries into UlozAnalyticky.
    u.Znamenko = text("SIGN_UROZA").trimmed();
    u.Korekce = priznak("KOREKCE_UROZA");
    u.Invent = priznak("INVENT_UROZA");
    u.Dzpr = priznak("DZPR_UROZA");
    return u;
}

void UlozSynteticky(TKSQLConnection& s, int idiUcObd, const TSynteticky& u, bool novy)
{
    TKSQLArgs args = Klic(u.Ucet, idiUcObd);
    args.push_back(SQLArgText(QStringLiteral("Nazev"), u.Nazev));
    args.push_back(SQLArgText(QStringLiteral("Typ"), u.Typ));
    args.push_back(SQLArgTextNebNull(QStringLiteral("Druh"), u.Druh));
    // The correction flag is kept only for type "R"; with any other type it is written as false
    // even if the struct has it set.
    args.push_back(SQLArgBool(QStringLiteral("Korekce"), u.Korekce && u.Typ == QLatin1String("R")));
    // A profit-and-loss account is of the type "P" of assets and liabilities.
    args.push_back(SQLArgTextNebNull(QStringLiteral("TypAp"), u.Typ == QLatin1String("V") ? QStringLiteral("P") : QString()));
    // Both statements take the same argument list by name. The UPDATE uses account and period only
    // to find the row, so a changed code in the struct addresses another row instead of renaming
    // this one.
    s.ProvedSQL(novy ? QStringLiteral("INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS, "
                                      "DRUH_UROZS, KOREKCE_UROZS, TYP_AP_UROZS) VALUES (:<Ucet, :<Obd, :<Nazev, :<Typ, "
                                      ":<Druh, :<Korekce, :<TypAp)")
                     : QStringLiteral("UPDATE TUROZS SET NAZEV_UROZS = :<Nazev, TYP_RV_UROZS = :<Typ, DRUH_UROZS = "
                                      ":<Druh, KOREKCE_UROZS = :<Korekce, TYP_AP_UROZS = :<TypAp WHERE UCET_UROZS = "
                                      ":<Ucet AND IDI_UCOBD_UROZS = :<Obd"),
                args);
}

void UlozAnalyticky(TKSQLConnection& s, int idiUcObd, const TAnalyticky& u, bool novy)
{
    TKSQLArgs args = Klic(u.Ucet, idiUcObd);
    // The parent synthetic account is the first three characters of the code: "311001" belongs to
    // "311". The UPDATE also requires this parent in its WHERE clause.
    args.push_back(SQLArgText(QStringLiteral("Synt"), u.Ucet.left(3)));
    args.push_back(SQLArgText(QStringLiteral("Nazev"), u.Nazev));
    args.push_back(SQLArgBool(QStringLiteral("Korekce"), u.Korekce));
    args.push_back(SQLArgBool(QStringLiteral("Invent"), u.Invent));
    args.push_back(SQLArgBool(QStringLiteral("Dzpr"), u.Dzpr));
    args.push_back(SQLArgTextNebNull(QStringLiteral("Sign"), u.Znamenko));
    s.ProvedSQL(novy ? QStringLiteral("INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, "
                                      "KOREKCE_UROZA, INVENT_UROZA, DZPR_UROZA, SIGN_UROZA) VALUES (:<Ucet, :<Obd, "
                                      ":<Synt, :<Nazev, :<Korekce, :<Invent, :<Dzpr, :<Sign)")
                     : QStringLiteral("UPDATE TUROZA SET NAZEV_UROZA = :<Nazev, KOREKCE_UROZA = :<Korekce, INVENT_UROZA "
                                      "= :<Invent, DZPR_UROZA = :<Dzpr, SIGN_UROZA = :<Sign WHERE UCET_UROZA = :<Ucet "
                                      "AND IDI_UCOBD_UROZA = :<Obd AND UCET_UROZS_UROZA = :<Synt"),
                args);
}

void SmazSynteticky(TKSQLConnection& s, int idiUcObd, const QString& ucet)
{
    s.ProvedSQL(QStringLiteral("DELETE FROM TUROZS WHERE UCET_UROZS = :<Ucet AND IDI_UCOBD_UROZS = :<Obd"),
                Klic(ucet, idiUcObd));
}

void SmazAnalyticky(TKSQLConnection& s, int idiUcObd, const QString& ucet)
{
    s.ProvedSQL(QStringLiteral("DELETE FROM TUROZA WHERE UCET_UROZA = :<Ucet AND IDI_UCOBD_UROZA = :<Obd"),
                Klic(ucet, idiUcObd));
}

// Answers true when the global info, the period list or the period itself is not found, so an
// unknown period counts as closed.
bool ObdobiUzavreno(int idiUcObd)
{
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const TKSeznamObdobi* seznam = glob ? glob->SeznamObdobi() : nullptr;
    const TKUcetniObdobi* obdobi = seznam ? seznam->DejUcetniObdobiIdi(idiUcObd) : nullptr;
    return !obdobi || obdobi->Uzavreno;
}

QString ZpravaNelzeSmazat()
{
    return QStringLiteral("Účet se nepodařilo smazat, nebo je jeho smazání zakázáno!");
}

} // namespace KUctyEditace
