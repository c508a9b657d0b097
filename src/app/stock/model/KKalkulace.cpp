/*
 * Supplies the SQL and the arithmetic behind a product's calculation; nothing here runs a
 * statement, the caller gets the text with its arguments. DotazMetoda and DotazProcedura fetch the
 * two values that DuvodBezMetody judges, and PrikazPrepocet is the recalculation they stand
 * before. The cost totals build on each other: UplneVlastniNaklady extends VnitropodnikovaCena,
 * and RozdilProtiVyrobniCene sets such a total against the production price. No state is kept
 * between calls.
 */
#include "app/stock/model/KKalkulace.h"

#include <QLocale>

namespace KKalkulace {

const QString SqlKalkulace = QStringLiteral(
    "SELECT *, (SELECT CENA_PREDP_NAK_PRODU from TPRODU where ID_PRODU = ID_PRVYR) as CENA_PREDP_NAK_PRODU\r\n"
    "from TPRVYR\r\nwhere ID_PRVYR = :IdVyr");

const QString SqlMetod = QStringLiteral("SELECT IDI_PRKAV, NAZEV_PRKAV FROM TPRKAV WHERE ENABLED_PRKAV ORDER BY IDI_PRKAV");

const QString SloupceCenNyni = QStringLiteral(
    "  U_Dej_Kalk_Cenu_Element(ID_POLOZ_PRODU_PRKUS, NULL, 'Z') as CENA_ZAV_CALC_PRKUS,\r\n"
    "  U_Dej_Kalk_Cenu_Element(ID_POLOZ_PRODU_PRKUS, NULL, 'P') as CENA_PRAC_CALC_PRKUS,");

namespace {

TKSQLArg Vyrobek(const QString& id)
{
    return SQLArgId(QStringLiteral("IdVyr"), id);
}

} // namespace

TKDotaz PrikazZaloz(const QString& idVyr)
{
    // The NOT EXISTS guard makes the command repeatable: a second run for the same product inserts
    // nothing and leaves the existing row as it is.
    return {QStringLiteral("INSERT INTO TPRVYR (ID_PRVYR) SELECT :<IdVyr WHERE NOT EXISTS (SELECT 1 FROM TPRVYR "
                           "WHERE ID_PRVYR = :<IdVyr)"),
            {Vyrobek(idVyr)}};
}

TKDotaz DotazMetoda(const QString& idVyr)
{
    // A missing row and a row without a method both come back as 0, which DuvodBezMetody counts as
    // no method.
    return {QStringLiteral("SET :Result = coalesce((SELECT IDI_PRKAV_PRVYR FROM TPRVYR WHERE ID_PRVYR = :<IdVyr), 0)"),
            {Vyrobek(idVyr)}};
}

TKDotaz DotazProcedura(int metoda)
{
    return {QStringLiteral("SET :Result = (SELECT SQL_NAME_PRKAV FROM TPRKAV WHERE IDI_PRKAV = :<Metoda)"),
            {SQLArgInt(QStringLiteral("Metoda"), metoda)}};
}

TKDotaz PrikazPrepocet(const QString& idVyr, const QString& cil)
{
    return {QStringLiteral("CALL Prepocti_Kalkulaci(:<IdVyr, :<CilKalk)"),
            {Vyrobek(idVyr), SQLArgText(QStringLiteral("CilKalk"), cil)}};
}

TKDotaz DotazCenaElementu(const QString& idKomponenty, const QString& cil)
{
    return {QStringLiteral("SET :Result = U_Dej_Kalk_Cenu_Element(:<IdProdu, NULL, :<CilKalk)"),
            {SQLArgId(QStringLiteral("IdProdu"), idKomponenty), SQLArgText(QStringLiteral("CilKalk"), cil)}};
}

TKDotaz PrikazResetDleSablony(const QString& idSablony, const QString& cil)
{
    return {QStringLiteral("CALL U_Kalk_Reset_Dle_Sablony(:<IdSablona, :<CilKalk)"),
            {SQLArgId(QStringLiteral("IdSablona"), idSablony), SQLArgText(QStringLiteral("CilKalk"), cil)}};
}

Currency VnitropodnikovaCena(const TNaklady& n)
{
    return n.Material + n.Energie + n.Zpracovani + n.OstatniPrime + n.Vymet;
}

Currency UplneVlastniNaklady(const TNaklady& n)
{
    return VnitropodnikovaCena(n) + n.SpravniRezie + n.Realizace;
}

QString RozdilProtiVyrobniCene(Currency uplneNaklady, Currency vyrobniCena)
{
    // Guards the division below, which needs a price above zero.
    if (!(vyrobniCena > Currency()))
        return QStringLiteral("????");
    // Costs of 120 against a price of 100 give 20, shown as "20,00" with the Czech decimal comma;
    // costs below the price give a negative figure.
    const double procenta = (uplneNaklady - vyrobniCena).ToDouble() * 100 / vyrobniCena.ToDouble();
    return QLocale(QLocale::Czech).toString(procenta, 'f', 2);
}

QString DuvodBezMetody(int metoda, const QString& procedura)
{
    if (metoda < 1)
        return QStringLiteral("Kalkulaci nelze přepočítat - není definována metoda");
    // A method number may be set while its TPRKAV row is absent or names no procedure, so the text
    // carries the number to look up.
    if (procedura.trimmed().isEmpty())
        return QStringLiteral("Kalkulaci nelze přepočítat - pro ID=%1 není definována metoda v TPRKAV").arg(metoda);
    return QString();
}

TKDotaz DotazZmenaVyrobniCeny(const QString& idVyr)
{
    return {QStringLiteral("SET :Result = TimeStamp2Str(Dej_Datum_Zmeny(:<IdVyr, 'CENA_PREDP_NAK_PRODU', '', False), 5)"),
            {SQLArgId(QStringLiteral("IdVyr"), idVyr)}};
}

QString NazevParametru(int i, const QString& nastaveni)
{
    return nastaveni.trimmed().isEmpty() ? QStringLiteral("Parametr pro kalk.č.%1").arg(i) : nastaveni;
}

} // namespace KKalkulace
