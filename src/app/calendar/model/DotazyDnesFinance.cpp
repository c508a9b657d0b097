/*
 * Builds the SQL texts of the finance sheet and computes the margins in memory; nothing here runs
 * a statement. ObdobiObratu turns the chosen period into two dates, which SqlObratu joins with the
 * conditions of the two check boxes. The text it returns is a complete query and also the inner
 * query that SqlVynosu, SqlNakladu and SqlTrzeb wrap, so the column names UCET, CASTKA_MD and
 * CASTKA_DAL must stay the same on both sides. SpoctiMarze works on rows of that shape once they
 * are read. The turnovers take the accounting period as a number, while the balances use the
 * server's IdAkUcObd.
 */
#include "app/calendar/model/DotazyDnesFinance.h"

#include "nonvisual/calendar/KWCalUtils.h"
#include "platform/FormatUtils.h"

#include <cmath>

namespace {

const QString NL = QStringLiteral("\r\n");

// The same text serves as a date literal in the statements and as the date in the title, so
// changing the format for the title would change the SQL too.
QString Datum(TDateTime den)
{
    return DateToStr(den);
}

// Four decimals, halves away from zero: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double Zaokrouhli(double hodnota)
{
    return std::round(hodnota * 10000.0) / 10000.0;
}

// Divides by a rounded hundredth of the sales instead of multiplying by 100. Sales with two
// decimals lose nothing in that step (1234.56 gives 12.3456); a margin of 30 on sales of 120 is 30
// / 1.2 = 25.
double Procento(double marze, double trzby)
{
    return trzby != 0 ? Zaokrouhli(marze / Zaokrouhli(trzby / 100)) : 0;
}

// One part of the turnovers: the account of the side and its amount.
QString CastObratu(const QString& ucet, bool md, const QString& castka, const QString& vazba, TObdobiObratu obdobi,
                   const QString& podminky)
{
    // The amount goes to the column of its own side and a zero of the same type to the other, so
    // the branches of the union have matching columns and the outer sums can add both sides per
    // account.
    const QString suma = QStringLiteral("CAST(") + castka + QStringLiteral(" as Numeric(14,2))");
    const QString nula = QStringLiteral("CAST(0 as Numeric(14,2))");
    // The text of podminky follows the join condition directly, so it has to be empty or begin
    // with its own AND.
    return QStringLiteral("SELECT USER ") + ucet + QStringLiteral(" as UCET, UCET_MD_DOKPU, UCET_DAL_DOKPU, ") +
           (md ? suma : nula) + QStringLiteral(" as CASTKA_MD, ") + (md ? nula : suma) +
           QStringLiteral(" as CASTKA_DAL") + NL + QStringLiteral("from TOBJCT, TDOKLA, TDOKPU, TDOKOB") + NL +
           QStringLiteral("where TRIDA_OBJCT .= \"OBDO\" and DAT_VZNIK_OBJCT >= ") + Datum(obdobi.Od) +
           QStringLiteral(" and DAT_VZNIK_OBJCT <= ") + Datum(obdobi.Do) +
           QStringLiteral(" and DATOBL_OBJCT <> -1 and ID_DOKLA = ID_OBJCT and ID_DOKLA_DOKPU = ID_OBJCT and ") + vazba +
           podminky;
}

// The turnovers carry their synthetic account's columns too: those of the
// joined chart are named by the table.
QString SqlVysledku(const QString& suma, const QString& obraty, int idUcObd, const QString& podminka)
{
    // The first three characters of an account are its synthetic account, so 311001 is matched to
    // 311 in the chart of the given period. Without the condition on IDI_UCOBD_UROZS an account
    // would be matched once per period and its amount counted several times. The expression in
    // suma decides the sign of the result.
    return QStringLiteral("SET :RESULT = (SELECT USER Sum(") + suma + QStringLiteral(") FROM (") + NL + obraty + NL +
           QStringLiteral("), TUROZS") + NL +
           QStringLiteral("where UCET_UROZS = SubString (UCET from 1 for 3) and IDI_UCOBD_UROZS = ") +
           QString::number(idUcObd) + NL + QStringLiteral("  and TUROZS.TYP_RV_UROZS = \"V\" and ") + podminka +
           QLatin1Char(')');
}

} // namespace

namespace {

// The open items' documents: issued, not templates nor deleted, paired on
// MD or DAL, their pairing account's kind given.
QString PodminkaOtevrenychPolozek(const QString& druhUctu)
{
    // A kind other than "ZAV" is taken as "POH", so the caller's text never gets into the
    // statement. The CASE picks the account of the side the document is paired on, and the kind is
    // looked up by its first three characters in the document's own accounting period, not the
    // current one. The sum and the list of documents share this text and so speak of the same
    // items.
    return QStringLiteral("from TPARDO, TDOKLA, TOBJCT where VYROVNAN_PARDO = False and ID_DOKLA = ID_PARDO and "
                          "VYSTAVEN_DOKLA = True and STRANA_PAROV_DOKLA IN (\"M\", \"D\") and ID_OBJCT = ID_DOKLA and "
                          "(not SABLONA_OBJCT) and (not DELETED_OBJCT) and Dej_Druh_Urozs(SUBSTRING((CASE "
                          "STRANA_PAROV_DOKLA WHEN \"M\" THEN UCET_MD_DOKLA ELSE UCET_DAL_DOKLA END) FROM 1 FOR 3), null, "
                          "IDI_UCOBD_OBJCT) = \"") +
           (druhUctu == QLatin1String("ZAV") ? QStringLiteral("ZAV") : QStringLiteral("POH")) + QLatin1Char('"');
}

// The last part period of the current accounting period, in parentheses so that it can stand as an
// argument of Dej_Stav_Zasob_NM.
const QString KonecObdobi = QStringLiteral("(SELECT max(IDI_DUCOB) FROM TDUCOB WHERE IDI_UCOBD_DUCOB = IdAkUcObd)");

} // namespace

QString SqlOtevrenychPolozek(const QString& druhUctu)
{
    return QStringLiteral("SET :RESULT = (SELECT USER SUM(CASTKA_A_NM_PARDO) ") + PodminkaOtevrenychPolozek(druhUctu) +
           QLatin1Char(')');
}

// A bare SELECT without the assignment to RESULT, so that it can be set into a larger query.
QString PoddotazOtevrenychPolozek(const QString& druhUctu)
{
    return QStringLiteral("SELECT USER ID_PARDO as ID_FIRST_OBJCT ") + PodminkaOtevrenychPolozek(druhUctu);
}

QString SqlPenez(bool banky)
{
    // The table and its key column have to be switched together, since the key is also what joins
    // the row to TSLDKL.
    const QString tabulka = banky ? QStringLiteral("TSLBUC") : QStringLiteral("TSLPOK");
    const QString id = banky ? QStringLiteral("ID_SLBUC") : QStringLiteral("ID_SLPOK");
    // The kind of the stock account is found through its three-character synthetic account in the
    // current period's chart; a desk or bank account of another kind than "PEN" stays out of the
    // sum.
    return QStringLiteral("SET :RESULT = (SELECT USER Sum(Dej_Stav_Zasob_NM(") + id + QStringLiteral(", ") + KonecObdobi +
           QStringLiteral(")) from ") + tabulka + QStringLiteral(", TSLDKL where ID_SLDKL = ") + id +
           QStringLiteral(" and (SELECT DRUH_UROZS from TUROZS where SubString(UCET_ZASOB_SLDKL from 1 for 3) = "
                          "UCET_UROZS and IDI_UCOBD_UROZS = IdAkUcObd) = \"PEN\")");
}

QString SqlSkladovychZasob()
{
    return QStringLiteral("SET :RESULT = (SELECT USER Sum(Dej_Stav_Zasob_NM(ID_SLSKL, ") + KonecObdobi +
           QStringLiteral(")) from TSLSKL)");
}

QString SqlNejvetsiZasilky()
{
    // Rows without a size are left out because a descending order may put nulls first, and LIMIT 1
    // would then return one of them.
    return QStringLiteral("SELECT ID_OBJCT, SIZE_OBJCT from TOBJCT where TRIDA_OBJCT = \"OBKOEM\" "
                          "and SIZE_OBJCT is not null and not DELETED_OBJCT ORDER BY SIZE_OBJCT DESC LIMIT 1");
}

QString SqlNejvetsichSchranek(bool seznamy)
{
    // Both variants name their columns ID and VELIKOST, so one reader can serve both. The ID as
    // the second sort key keeps the choice of three stable when sizes are equal.
    return seznamy ? QStringLiteral("SELECT ID_DLIST as ID, EML_OBJEM_CELK_DLIST as VELIKOST from TDLIST "
                                    "where EML_OBJEM_CELK_DLIST is not null order by EML_OBJEM_CELK_DLIST DESC, "
                                    "ID_DLIST LIMIT 3")
                   : QStringLiteral("SELECT ID_UZIVA as ID, EML_OBJEM_CELK_UZIVA as VELIKOST from TUZIVA "
                                    "where INTERNI_UZIVA and EML_OBJEM_CELK_UZIVA is not null order by "
                                    "EML_OBJEM_CELK_UZIVA DESC, ID_UZIVA LIMIT 3");
}

// Volumes in bytes: a firm's mail passes 2 GB.
QString SqlPrepoctiObjemZasilek()
{
    // The variables are passed by position and the two procedures order them differently:
    // ObjemPlatnych is the fourth argument of the first call but the last of the second.
    return QStringLiteral(
        "BEGIN \r\n"
        "  DECLARE PocetPlatnych, ObjemPlatnych, PocetVsech, ObjemVsech, ObjemMaxZasilky  BigInt; \r\n"
        "  DECLARE IdMaxZasilky BigInt; \r\n"
        "  DECLARE ProcPodilTop5 Numeric(14,2); \r\n"
        "  \r\n"
        "  Call Dej_objem_zasilek( Null, Null, PocetPlatnych, ObjemPlatnych, PocetVsech, ObjemVsech, ProcPodilTop5, "
        "IdMaxZasilky, ObjemMaxZasilky ); \r\n"
        "  Call Email_Objem_Sum_Modif ( TRUE, PocetVsech, ObjemVsech, ProcPodilTop5, IdMaxZasilky, ObjemMaxZasilky, "
        "ObjemPlatnych ); \r\n"
        "END;");
}

TObdobiObratu ObdobiObratu(int volba, TDateTime dnes, TDateTime zacatekUcObd, TDateTime konecUcObd)
{
    // The time of day is dropped first, so the bounds derived from today are whole days.
    dnes = DateOf(dnes);
    switch (volba) {
    case 1: return {WeekStart(dnes), dnes};
    case 2: return {MonthStart(dnes), dnes};
    case 3:
    case 4:
    case 5:
    case 6: {
        // Choice 3 goes one month back and choice 6 four: on 15 March 2027 they give 1 to 28
        // February 2027 and 1 to 30 November 2026. Counting from the first of the month means no
        // day has to be fitted into a shorter month, and the end is the day before the next
        // month's first.
        const TDateTime zacatek = IncMonth(MonthStart(dnes), -(volba - 2));
        return {zacatek, IncMonth(zacatek, 1) - 1};
    }
    // The period's own bounds are returned as they came, so the end may lie after today, unlike in
    // choices 0 to 2.
    case 7: return {zacatekUcObd, konecUcObd};
    // Choice 0 and an unknown number both mean today.
    default: return {dnes, dnes};
    }
}

QString TitulekObratu(int volba, const QString& textVolby, TObdobiObratu obdobi)
{
    // Just choice 0 shows a single date; the others show both even when they are equal, as this
    // month does on its first day.
    const QString zacatek = QStringLiteral("Obraty na účtech  ") + textVolby + QStringLiteral(" (") + Datum(obdobi.Od);
    return volba == 0 ? zacatek + QLatin1Char(')') : zacatek + QStringLiteral(" - ") + Datum(obdobi.Do) + QLatin1Char(')');
}

QString PodminkaVystaveno(Qt::CheckState stav)
{
    // The condition starts with " and " because it is appended to an existing WHERE. The partially
    // checked state falls to the default and adds nothing.
    switch (stav) {
    case Qt::Unchecked: return QStringLiteral(" and VYSTAVEN_DOKLA = False");
    case Qt::Checked: return QStringLiteral(" and VYSTAVEN_DOKLA = True");
    default: return QString();
    }
}

QString PodminkaZauctovano(Qt::CheckState stav)
{
    switch (stav) {
    case Qt::Unchecked: return QStringLiteral(" AND NOT ZAUCTOVAN_DOKLA");
    case Qt::Checked: return QStringLiteral(" AND ZAUCTOVAN_DOKLA");
    default: return QString();
    }
}

QString SqlObratu(TObdobiObratu obdobi, int idUcObd, const QString& podminky)
{
    const QString id = QString::number(idUcObd);
    // The conditions and the period are put together once, so the four branches of the union
    // cannot differ in the documents they take.
    const QString ocas = podminky + QStringLiteral(" AND DAT_VZNIK_OBJCT >= ") + Datum(obdobi.Od) +
                         QStringLiteral(" AND DAT_VZNIK_OBJCT <= ") + Datum(obdobi.Do);
    // Reads one column of the synthetic account by a scalar subquery and keeps the column's name
    // as its alias, which is why SqlVysledku has to qualify the same names with TUROZS.
    auto synteticky = [&](const QString& sloupec) {
        return QStringLiteral("(SELECT ") + sloupec +
               QStringLiteral(" from TUROZS where UCET_UROZS = Substring(UCET from 1 for 3) and IDI_UCOBD_UROZS = ") + id +
               QStringLiteral(" ) as ") + sloupec;
    };
    // A content row carries two amounts, D and Z, each with its own pre-contation; an amount must
    // be paired with the link of the same letter or it lands on the wrong accounts.
    const QString d = QStringLiteral("ID_DOKPU_D_DOKOB = ID_DOKPU");
    const QString z = QStringLiteral("ID_DOKPU_Z_DOKOB = ID_DOKPU");
    // Each of the two amounts is posted twice, on the MD and on the DAL account: 100 on a
    // pre-contation 311/604 adds 100 to CASTKA_MD of 311 and 100 to CASTKA_DAL of 604. UNION ALL
    // is needed because a plain UNION would merge equal rows, and two documents with the same
    // amount on the same account would count once.
    return QStringLiteral("SELECT UCET,") + NL +
           QStringLiteral("(SELECT NAZEV_UROZA from TUROZA where UCET_UROZA = UCET and IDI_UCOBD_UROZA = ") + id +
           QStringLiteral(" ) as NAZEV_UCTU,") + NL +
           QStringLiteral("CAST(Sum(CASTKA_MD ) as Numeric(14,2)) as CASTKA_MD,") + NL +
           QStringLiteral("CAST(Sum(CASTKA_DAL) as Numeric(14,2)) as CASTKA_DAL,") + NL +
           synteticky(QStringLiteral("TYP_RV_UROZS")) + QLatin1Char(',') + NL +
           synteticky(QStringLiteral("VYNOSY_UROZS")) + QLatin1Char(',') + NL + synteticky(QStringLiteral("DRUH_UROZS")) +
           NL + QStringLiteral("from (") + NL +
           CastObratu(QStringLiteral("UCET_MD_DOKPU"), true, QStringLiteral("CASTKA_D_NM_DOKOB"), d, obdobi, ocas) + NL +
           QStringLiteral("UNION ALL") + NL +
           CastObratu(QStringLiteral("UCET_DAL_DOKPU"), false, QStringLiteral("CASTKA_D_NM_DOKOB"), d, obdobi, ocas) + NL +
           QStringLiteral("UNION ALL") + NL +
           CastObratu(QStringLiteral("UCET_MD_DOKPU"), true, QStringLiteral("CASTKA_Z_NM_DOKOB"), z, obdobi, ocas) + NL +
           QStringLiteral("UNION ALL") + NL +
           CastObratu(QStringLiteral("UCET_DAL_DOKPU"), false, QStringLiteral("CASTKA_Z_NM_DOKOB"), z, obdobi, ocas) + NL +
           QStringLiteral(") GROUP BY UCET");
}

QString SqlVynosu(const QString& obraty, int idUcObd)
{
    // Revenues grow on the DAL side, so DAL minus MD makes them positive; SqlNakladu turns the
    // difference round for costs.
    return SqlVysledku(QStringLiteral("CASTKA_DAL-CASTKA_MD"), obraty, idUcObd, QStringLiteral("TUROZS.VYNOSY_UROZS"));
}

QString SqlNakladu(const QString& obraty, int idUcObd)
{
    return SqlVysledku(QStringLiteral("CASTKA_MD-CASTKA_DAL"), obraty, idUcObd, QStringLiteral("NOT TUROZS.VYNOSY_UROZS"));
}

QString SqlTrzeb(const QString& obraty, int idUcObd)
{
    // Signed like revenues, but chosen by the kind of the synthetic account instead of its
    // VYNOSY_UROZS flag.
    return SqlVysledku(QStringLiteral("CASTKA_DAL-CASTKA_MD"), obraty, idUcObd, QStringLiteral("TUROZS.DRUH_UROZS.=\"TR\""));
}

QString SqlUcObdDne(TDateTime den)
{
    return QStringLiteral("SET :Result = Dej_IDI_UcObd(") + Datum(den) + QLatin1Char(')');
}

TMarze SpoctiMarze(const std::vector<TRadekObratu>& radky)
{
    TMarze m;
    for (const TRadekObratu& r : radky) {
        // Rows of another type than "V" take no part in the margins.
        if (r.TypRv != QLatin1String("V"))
            continue;
        // Both signs are prepared for the row; its kind decides below which one is used. MD 20 and
        // DAL 120 is a revenue of 100 or a cost of -100.
        const double vynos = Zaokrouhli(r.Dal - r.Md);
        const double naklad = Zaokrouhli(r.Md - r.Dal);
        // The named kinds are tested before the Vynosy flag, so a "TRS" row goes to services and
        // not to other sales as well. Rounding after each addition keeps binary remainders from
        // piling up: 0.1 + 0.2 is stored as 0.3.
        if (r.DruhUrozs == QLatin1String("TRV"))
            m.TrzbyVyrobky = Zaokrouhli(m.TrzbyVyrobky + vynos);
        else if (r.DruhUrozs == QLatin1String("TRZ"))
            m.TrzbyZbozi = Zaokrouhli(m.TrzbyZbozi + vynos);
        else if (r.DruhUrozs == QLatin1String("TRS"))
            m.TrzbySluzby = Zaokrouhli(m.TrzbySluzby + vynos);
        else if (r.DruhUrozs == QLatin1String("NAV"))
            m.NakladyVyrobky = Zaokrouhli(m.NakladyVyrobky + naklad);
        else if (r.DruhUrozs == QLatin1String("NAZ"))
            m.NakladyZbozi = Zaokrouhli(m.NakladyZbozi + naklad);
        else if (r.Vynosy)
            m.JineTrzby = Zaokrouhli(m.JineTrzby + vynos);
        else
            m.JineNaklady = Zaokrouhli(m.JineNaklady + naklad);
    }
    // The order matters, as each line uses results above it. Products 1000 less 600 give 400 (40
    // %), goods 500 less 450 give 50 (10 %), together 450 of 1500, which is 30 %. With services
    // 200, no other sales and other costs 300 the net margin is 350.
    m.MarzeVyrobky = Zaokrouhli(m.TrzbyVyrobky - m.NakladyVyrobky);
    m.MarzeVyrobkyProc = Procento(m.MarzeVyrobky, m.TrzbyVyrobky);
    m.MarzeZbozi = Zaokrouhli(m.TrzbyZbozi - m.NakladyZbozi);
    m.MarzeZboziProc = Procento(m.MarzeZbozi, m.TrzbyZbozi);
    m.MarzeCelkem = Zaokrouhli(m.MarzeVyrobky + m.MarzeZbozi);
    m.MarzeCelkemProc = Procento(m.MarzeCelkem, m.TrzbyVyrobky + m.TrzbyZbozi);
    m.CistaMarze = Zaokrouhli(m.MarzeCelkem + m.TrzbySluzby + m.JineTrzby - m.JineNaklady);
    return m;
}
