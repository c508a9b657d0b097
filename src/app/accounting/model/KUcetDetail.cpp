/*
 * Supplies an account's detail with its balances, movements, note, pairable documents and places
 * of use. Functions that take a session talk to the server themselves; the others only build
 * statements with their parameters, moments or texts. The movements have an order: DelejPohyby
 * fills a work table, DotazPohybu reads it, and ZrusPohyby drops it at the end; the table's name
 * is all that links them. For the documents, OkamzikPocatku or OkamzikKonce gives the moment that
 * DotazDokladu takes, and TextRozdilu words the difference between a balance and the documents'
 * sum.
 */
#include "app/accounting/model/KUcetDetail.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"

namespace KUcetDetail {

using KUcetniDenik::TDotaz;
using KUcetniDenik::TPodminka;

// The closing balance is opening plus debit minus credit, to four decimals: 1000, 250 and 400 give
// 850. An excess of credit comes out negative.
TZustatky Zustatky(Currency pocatek, Currency obratMd, Currency obratDal)
{
    return {pocatek, obratMd, obratDal, (pocatek + obratMd - obratDal).RoundTo(4)};
}

TZustatky NactiZustatky(TKSQLConnection& session, const TRozsah& r)
{
    // One server function serves all three figures; only the letter in Druh differs. Currency() is
    // the fallback handed over for a missing value.
    const auto obrat = [&](const char* druh) {
        return session.DejSQLCurrency(
            QStringLiteral("SET :Result = Dej_obraty_hlkni(:<Ucet, :<Druh, :<Od, :<Do, :<Stred, :<Usek)"), Currency(),
            {SQLArgText(QStringLiteral("Ucet"), r.Ucet), SQLArgText(QStringLiteral("Druh"), QLatin1String(druh)),
             SQLArgInt(QStringLiteral("Od"), r.Od), SQLArgInt(QStringLiteral("Do"), r.Do),
             SQLArgTextNebNull(QStringLiteral("Stred"), r.Stredisko), SQLArgTextNebNull(QStringLiteral("Usek"), r.Usek)});
    };
    // The letters must follow the parameter order of Zustatky: opening, debit, credit. C++ leaves
    // the order in which arguments are evaluated open, so no call may come to depend on another.
    return Zustatky(obrat("P"), obrat("M"), obrat("D"));
}

// Calls the procedure without the clearing flag that KTiskKnih::NaplnPohyby passes, as a single
// account is filled here.
void DelejPohyby(TKSQLConnection& session, const TRozsah& r, const QString& tabulka)
{
    session.ProvedSQL(QStringLiteral("Call UKV_DELEJ_POHYBY_TMP(:<Ucet, :<Od, :<Do, :<Stred, True, :<Tabulka, :<Usek)"),
                      {SQLArgText(QStringLiteral("Ucet"), r.Ucet), SQLArgInt(QStringLiteral("Od"), r.Od),
                       SQLArgInt(QStringLiteral("Do"), r.Do), SQLArgTextNebNull(QStringLiteral("Stred"), r.Stredisko),
                       SQLArgText(QStringLiteral("Tabulka"), tabulka),
                       SQLArgTextNebNull(QStringLiteral("Usek"), r.Usek)});
}

// The table name cannot be bound, so it goes in as a quoted identifier. The account is matched by
// its beginning: 311 also takes 311100. The row with PORADI_POHYB = 0 passes whatever its date.
// The inner min keeps the subselect to one value even if several objects share a number.
TDotaz DotazPohybu(const QString& tabulka, const QString& ucet, const QDate& od, const QDate& do_)
{
    TDotaz d;
    // The columns in the grid's order.
    d.Sql = QStringLiteral("SELECT DATUM_UCTO_UDENI_POHYB, STRED_UCET_POHYB, CISLO_OBJCT_POHYB, OBRAT_MD_POHYB, "
                           "OBRAT_DAL_POHYB,\r\n"
                           "  ZUSTATEK_POHYB, PROTIUCET_POHYB, STREDISKO_POHYB, TEXT_POHYB,\r\n"
                           "  (SELECT min(ID_ACTOR_OBJCT) from TOBJCT where CISLO_OBJCT = CISLO_OBJCT_POHYB) as "
                           "ID_ACTOR_OBJCT, PORADI_POHYB, UCET_POHYB, OK_PAROV_POHYB\r\n"
                           "from ")
        + QuotedSQLIdent(tabulka)
        + QStringLiteral(" POHYB\r\n"
                         "where UCET_POHYB .= :Ucet and (DATUM_UCTO_UDENI_POHYB between :DatumOd and :DatumDo\r\n"
                         "  or PORADI_POHYB = 0)\r\n"
                         "order by PORADI_POHYB");
    d.Parametry = {{QStringLiteral("Ucet"), ucet}, {QStringLiteral("DatumOd"), od}, {QStringLiteral("DatumDo"), do_}};
    return d;
}

void ZrusPohyby(TKSQLConnection& session, const QString& tabulka)
{
    session.DropTmpTable(tabulka);
}

// Collects conditions and their values side by side, so that every parameter named in the text has
// its value. Blank fields add nothing, and if nothing is set the text stays empty. On an
// unreadable amount only Chyba is filled.
TPodminka SestavFiltr(const TFiltrPohybu& f)
{
    TPodminka p;
    QStringList casti;
    // Adds the condition and the trimmed value together or not at all; a parameter without its
    // condition, or the reverse, would not match the statement.
    const auto text = [&](const QString& hodnota, const char* jmeno, const QString& podminka) {
        if (hodnota.trimmed().isEmpty())
            return;
        casti << podminka;
        p.Parametry.push_back({QLatin1String(jmeno), hodnota.trimmed()});
    };
    // Tells whether the bound takes part in the filter. The first unreadable amount keeps its
    // message: with "abc" in ObratOd and "x" in ZustatekDo, the error speaks of "abc". After an
    // error it returns false for good amounts too, which the early return below makes irrelevant.
    const auto castka = [&](const QString& hodnota, Currency& cil) {
        if (hodnota.trimmed().isEmpty())
            return false;
        if (!KUcetniDenik::PrectiCastku(hodnota, cil) && p.Chyba.isEmpty())
            p.Chyba = KUcetniDenik::ZpravaCastky(hodnota);
        return p.Chyba.isEmpty();
    };
    text(f.Cislo.toUpper(), "FltCislo", QStringLiteral("CISLO_OBJCT_POHYB .= :FltCislo"));
    text(f.Protiucet, "FltProtiucet", QStringLiteral("PROTIUCET_POHYB .= :FltProtiucet"));
    // The column is raised to capitals on the server to meet the raised search text; the number
    // above is compared with its column as stored.
    text(f.Text.toUpper(), "FltText", QStringLiteral("Upper(TEXT_POHYB) .=. :FltText"));
    Currency obratOd, obratDo, zustatekOd, zustatekDo;
    const bool maObratOd = castka(f.ObratOd, obratOd);
    const bool maObratDo = castka(f.ObratDo, obratDo);
    const bool maZustOd = castka(f.ZustatekOd, zustatekOd);
    const bool maZustDo = castka(f.ZustatekDo, zustatekDo);
    if (!p.Chyba.isEmpty()) {
        // The text conditions have already pushed their values, while p.Text is not set yet; left
        // in, they would be parameters without a statement part.
        p.Parametry.clear();
        return p;
    }
    // With both bounds, one and the same column has to lie between them. For 100 to 200, a row
    // with debit 50 and credit 300 would pass two separate tests, one column meeting each bound,
    // but fails this one.
    if (maObratOd && maObratDo)
        casti << QStringLiteral("((OBRAT_MD_POHYB BETWEEN :FltObratOd AND :FltObratDo) OR "
                                "(OBRAT_DAL_POHYB BETWEEN :FltObratOd AND :FltObratDo))");
    else if (maObratOd)
        casti << QStringLiteral("(OBRAT_MD_POHYB >= :FltObratOd OR OBRAT_DAL_POHYB >= :FltObratOd)");
    else if (maObratDo)
        casti << QStringLiteral("(OBRAT_MD_POHYB <= :FltObratDo OR OBRAT_DAL_POHYB <= :FltObratDo)");
    // Each bound is pushed once although its name stands twice in the condition.
    if (maObratOd)
        p.Parametry.push_back({QStringLiteral("FltObratOd"), QVariant::fromValue(obratOd)});
    if (maObratDo)
        p.Parametry.push_back({QStringLiteral("FltObratDo"), QVariant::fromValue(obratDo)});
    // The balance is a single column, so its two bounds can be independent conditions; joined by
    // "and" they form the range.
    if (maZustOd) {
        casti << QStringLiteral("ZUSTATEK_POHYB >= :FltZustatekOd");
        p.Parametry.push_back({QStringLiteral("FltZustatekOd"), QVariant::fromValue(zustatekOd)});
    }
    if (maZustDo) {
        casti << QStringLiteral("ZUSTATEK_POHYB <= :FltZustatekDo");
        p.Parametry.push_back({QStringLiteral("FltZustatekDo"), QVariant::fromValue(zustatekDo)});
    }
    text(f.Stredisko, "FltStredisko", QStringLiteral("STREDISKO_POHYB = :FltStredisko"));
    // Checked keeps the rows without the OK_PAROV_POHYB flag, Unchecked those with it, and the
    // partially checked state adds no condition.
    if (f.Parovani == Qt::Checked)
        casti << QStringLiteral("NOT OK_PAROV_POHYB");
    else if (f.Parovani == Qt::Unchecked)
        casti << QStringLiteral("OK_PAROV_POHYB");
    p.Text = casti.join(QStringLiteral(" and "));
    return p;
}

namespace {

// The key shared by the statements that read and write the note; their texts must keep the names
// Ucet and IdiUcobd.
TKSQLArgs KlicPopisu(const QString& ucet, int idiUcObd)
{
    return {SQLArgText(QStringLiteral("Ucet"), ucet), SQLArgInt(QStringLiteral("IdiUcobd"), idiUcObd)};
}

} // namespace

QString NactiPopis(TKSQLConnection& session, const QString& ucet, int idiUcObd)
{
    // A long text: the single-value statements would cut it.
    return PrvniText(&session,
                     QStringLiteral("SELECT POPIS_UROZP FROM TUROZP WHERE UCET_UROZA_UROZP = :<Ucet AND "
                                    "IDI_UROZA_UROZP = :<IdiUcobd"),
                     KlicPopisu(ucet, idiUcObd));
}

void UlozPopis(TKSQLConnection& session, const QString& ucet, int idiUcObd, const QString& popis)
{
    TKSQLArgs klic = KlicPopisu(ucet, idiUcObd);
    // A text of blanks counts as no note and removes the row. Any other text is stored as typed,
    // with its outer blanks.
    if (popis.trimmed().isEmpty()) {
        session.ProvedSQL(
            QStringLiteral("DELETE FROM TUROZP WHERE UCET_UROZA_UROZP = :<Ucet AND IDI_UROZA_UROZP = :<IdiUcobd"), klic);
        return;
    }
    klic.push_back(SQLArgText(QStringLiteral("Popis"), popis));
    // One row per account and period: the change where it exists, else the row.
    if (session.ProvedSQL(QStringLiteral("UPDATE TUROZP SET POPIS_UROZP = :<Popis WHERE UCET_UROZA_UROZP = :<Ucet AND "
                                         "IDI_UROZA_UROZP = :<IdiUcobd"),
                          klic)
        == 0)
        session.ProvedSQL(QStringLiteral("INSERT INTO TUROZP (UCET_UROZA_UROZP, IDI_UROZA_UROZP, POPIS_UROZP) "
                                         "VALUES (:<Ucet, :<IdiUcobd, :<Popis)"),
                          klic);
}

QString DotazNeulozenehoPopisu(const QString& ucet, const QString& nazevObdobi)
{
    return QStringLiteral("Popis účtu ") + ucet + QStringLiteral(" pro ") + nazevObdobi
        + QStringLiteral(" není uložen. Uložit nyní?");
}

TDotaz DotazDokladu(const QString& ucet, const QDateTime& okamzik, bool uzavreno, bool poAkterech)
{
    QString seznam = QStringLiteral(
        "SELECT CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, CASTKA_A_NM_PARDO, CASTKA_K_DATU_PARDO,\r\n"
        "  CASTKA_AKT_PARDO, MENA_DOKLA, ID_ACTOR_DOKLA, DAT_SPLAT_PARDO\r\n"
        "from (SELECT CISLO_OBJCT, DAT_VZNIK_OBJCT, CASTKA_P_NM_PARDO, CASTKA_A_NM_PARDO, CASTKA_AKT_PARDO,\r\n"
        "    MENA_DOKLA, ID_ACTOR_DOKLA, DAT_SPLAT_PARDO,\r\n"
        "    Dej_Zust_Pardo_NM(ID_DOKLA, :DateTimeDo, true) as CASTKA_K_DATU_PARDO,\r\n"
        "    CASE WHEN STRANA_PAROV_DOKLA = \"M\" THEN UCET_MD_DOKLA WHEN STRANA_PAROV_DOKLA = \"D\" THEN "
        "UCET_DAL_DOKLA ELSE \"\" END as UCET_PAROV\r\n"
        "  from TDOKLA, TOBJCT, TPARDO\r\n"
        "  where\r\n"
        "  //**DAT_PAR_START_DOKLA <= :DateDo and DAT_PAR_END_DOKLA >= :DateDo and\r\n"
        "  ID_OBJCT = ID_DOKLA and ID_PARDO = ID_DOKLA and DAT_VZNIK_OBJCT <= :DateTimeDo\r\n"
        "  and SABLONA_OBJCT = false and DELETED_OBJCT = false and DAT_ZANIK_OBJCT = NULL) PD\r\n"
        "where UCET_PAROV .= :Ucet and CASTKA_K_DATU_PARDO <> 0\r\n"
        "order by DAT_VZNIK_OBJCT");
    TDotaz d;
    d.Parametry = {{QStringLiteral("Ucet"), ucet}, {QStringLiteral("DateTimeDo"), okamzik}};
    // Removing the marker brings the date condition to life, and only then is DateDo supplied. The
    // replaced text must match the literal above exactly, or the condition silently stays off.
    // DateDo is midnight of the moment's day: 31 December 23:59:59 becomes 31 December 0:00.
    if (uzavreno) {
        seznam.replace(QStringLiteral("//**DAT_PAR_START"), QStringLiteral("DAT_PAR_START"));
        d.Parametry.push_back({QStringLiteral("DateDo"), QDateTime(okamzik.date(), QTime(0, 0))});
    }
    if (!poAkterech) {
        d.Sql = seznam;
        return d;
    }
    // The whole list becomes a subquery, so the parameters set above still fit. Grouping goes by
    // the id and not by the shown name, which keeps two partners of the same name apart.
    d.Sql = QStringLiteral("SELECT Dej_Nazev_Objct(ID_ACTOR_DOKLA) as NAZEV_OBJCT,\r\n"
                           "  sum(CASTKA_P_NM_PARDO) as CASTKA_P_NM_PARDO, sum(CASTKA_A_NM_PARDO) as CASTKA_A_NM_PARDO,\r\n"
                           "  sum(CASTKA_K_DATU_PARDO) as CASTKA_K_DATU_PARDO, sum(CASTKA_AKT_PARDO) as CASTKA_AKT_PARDO\r\n"
                           "from (")
        + seznam + QStringLiteral(") DOKLADY\r\ngroup by ID_ACTOR_DOKLA\r\norder by NAZEV_OBJCT");
    return d;
}

QDateTime OkamzikPocatku(const QDate& prvniDen)
{
    // One second before the period starts: 1 January gives 31 December 23:59:59 of the year
    // before. The statement compares with <=, so a document from midnight of the first day stays
    // out of the opening list.
    return QDateTime(prvniDen, QTime(0, 0)).addSecs(-1);
}

// The last second of the day, hence the same moment that OkamzikPocatku gives for a period
// starting the next day.
QDateTime OkamzikKonce(const QDate& posledniDen)
{
    return QDateTime(posledniDen, QTime(23, 59, 59));
}

namespace {

// Shows two decimals, while TextRozdilu compares amounts to four.
QString Castka(Currency castka)
{
    return Format(QStringLiteral("%.2m"), {QVariant::fromValue(castka)});
}

} // namespace

// An empty result means that the balance and the sum agree. Only the sum is rounded here; the
// closing balance from Zustatky already is. The difference is shown without a sign: 850 against
// 900 gives 50, as does 900 against 850.
QString TextRozdilu(bool pocatek, Currency stav, Currency soucet)
{
    const Currency suma = soucet.RoundTo(4);
    if (suma == stav)
        return QString();
    const Currency rozdil = stav > suma ? stav - suma : suma - stav;
    return (pocatek ? QStringLiteral("Počáteční stav účtu = ") : QStringLiteral("Koncový stav účtu = "))
        + Castka(stav) + QStringLiteral(", součet dokladů = ") + Castka(suma)
        + QStringLiteral("    ROZDÍL = ") + Castka(rozdil);
}

// Picks the statement for one kind of use. Account numbers are compared whole here, so 311 does
// not find 311100, unlike in DotazPohybu. The parameters differ by kind: Ucet goes with each, the
// others only where the text names them.
TDotaz DotazVyskytu(TVyskyt vyskyt, const QString& ucet, int od, int do_, int idiUcObd)
{
    const QString objekty = QStringLiteral("SELECT ID_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, TRIDA_OBJCT, DUCOB_OBJCT from TOBJCT\r\n");
    TDotaz d;
    d.Parametry = {{QStringLiteral("Ucet"), ucet}};
    // Called just by the two cases whose text has :Od and :Do; the remaining kinds ignore the
    // range.
    const auto obdobi = [&] {
        d.Parametry.push_back({QStringLiteral("Od"), od});
        d.Parametry.push_back({QStringLiteral("Do"), do_});
    };
    switch (vyskyt) {
    case TVyskyt::Predkontace:
        // Debit and credit accounts are searched separately, and UNION merges a document found on
        // both sides into one.
        d.Sql = objekty
            + QStringLiteral("where ID_OBJCT in (SELECT ID_DOKLA_DOKPU from TDOKPU where UCET_MD_DOKPU = :Ucet\r\n"
                             "  UNION SELECT ID_DOKLA_DOKPU from TDOKPU where UCET_DAL_DOKPU = :Ucet)\r\n"
                             "  and DUCOB_OBJCT between :Od and :Do and DELETED_OBJCT = false\r\n"
                             "order by CISLO_OBJCT");
        obdobi();
        break;
    case TVyskyt::HlavickaDokladu:
        d.Sql = objekty
            + QStringLiteral("where ID_OBJCT in (SELECT ID_DOKLA from TDOKLA where UCET_MD_DOKLA = :Ucet or "
                             "UCET_DAL_DOKLA = :Ucet)\r\n"
                             "  and DUCOB_OBJCT between :Od and :Do and DELETED_OBJCT = false\r\n"
                             "order by CISLO_OBJCT");
        obdobi();
        break;
    case TVyskyt::Souvztaznosti:
        // The parent's name comes from the same table, so the inner select needs the alias OTEC to
        // tell the parent's row from the child's.
        d.Sql = QStringLiteral("SELECT NAZEV_UCSOU, TRIDA_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU,\r\n"
                               "  (SELECT NAZEV_UCSOU from TUCSOU OTEC where OTEC.ID_UCSOU = TUCSOU.OTEC_UCSOU) as "
                               "OTEC_UCSOU, ID_UCSOU\r\n"
                               "from TUCSOU where IDI_UCOBD_UCSOU = :UcObd and (UC_MD_UCSOU = :Ucet or UC_DAL_UCSOU = "
                               ":Ucet)\r\n"
                               "order by TRIDA_UCSOU");
        d.Parametry.push_back({QStringLiteral("UcObd"), idiUcObd});
        break;
    case TVyskyt::DruhyDph:
        d.Sql = QStringLiteral("SELECT * from TDPHDR where UCET_MD_DPHDR = :Ucet or UCET_DAL_DPHDR = :Ucet\r\n"
                               "order by IDI_DPHDR");
        break;
    case TVyskyt::ZasobnikyMajetku:
        d.Sql = objekty
            + QStringLiteral("where ID_OBJCT in (SELECT ID_SLDKL from TSLDKL where UCET_ZASOB_SLDKL = :Ucet)\r\n"
                             "  and DELETED_OBJCT = false\r\n"
                             "order by NAZEV_OBJCT");
        break;
    case TVyskyt::DruhyMzdy:
        // The join drops a wage type whose KOD_CISSK_CISDM has no match in TCISSK.
        d.Sql = QStringLiteral("SELECT KOD_CISDM, NAZEV_CISDM, KOD_CISSK_CISDM, UCET_ZAM_CISDM, UCET_POD_CISDM,\r\n"
                               "  OD_NRM_MZOBD_CISDM, DO_NRM_MZOBD_CISDM, NAZEV_CISSK, PORADI_CISSK from TCISDM, TCISSK\r\n"
                               "where (UCET_ZAM_CISDM = :Ucet or UCET_POD_CISDM = :Ucet) and KOD_CISSK = "
                               "KOD_CISSK_CISDM\r\n"
                               "order by PORADI_CISSK, KOD_CISDM");
        break;
    }
    return d;
}

QString SqlUctu()
{
    // The account's type comes from its synthetic account in the same period; if that row is
    // missing, the account is not returned either.
    return QStringLiteral(
        "SELECT TUROZA.*, TUROZS.TYP_RV_UROZS, TUROZS.DRUH_UROZS, TUROZS.VYNOSY_UROZS from TUROZA, TUROZS\r\n"
        "where UCET_UROZA = :Ucet and IDI_UCOBD_UROZA = :UcObd and UCET_UROZS = UCET_UROZS_UROZA and "
        "IDI_UCOBD_UROZS = IDI_UCOBD_UROZA");
}

QString SqlRozsahu(bool useky)
{
    // Both statements give the id first and the name second, so the result can be read by position
    // in either case.
    return useky ? QStringLiteral("SELECT IDS_USEKY, NAZEV_USEKY FROM TUSEKY ORDER BY NAZEV_USEKY")
                 : QStringLiteral("SELECT IDS_STRED, NAZEV_STRED FROM TSTRED ORDER BY NAZEV_STRED");
}

qint64 IdObjektuCisla(TKSQLConnection& session, const QString& cislo)
{
    // Without a match min gives null and the passed 0 stands in; among several objects with the
    // number the lowest id wins.
    return session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE CISLO_OBJCT = :<Cislo)"),
                               0, {SQLArgText(QStringLiteral("Cislo"), cislo)});
}

QString ZpravaNeexistuje(const QString& ucet, const QString& obdobi)
{
    // Both values go in by one arg call, so a "%2" inside the account's text would not be replaced
    // in turn.
    return QStringLiteral("<účet %1 v období %2 neexistuje>").arg(ucet, obdobi);
}

QString NadpisPohybu(const QString& ucet, const QString& nazev, const QString& od, const QString& do_)
{
    return QStringLiteral("Pohyby na účtu ") + ucet + QStringLiteral(" \"") + nazev + QStringLiteral("\"\r\nv období od ")
        + od + QStringLiteral(" do ") + do_;
}

QString NadpisDokladu(bool pocatek, const QString& ucet, const QString& nazev, const QString& obdobi)
{
    // The flag sets both the tense of the first line and the "beginning" or "end" of the last one,
    // so they cannot disagree.
    return (pocatek ? QStringLiteral("Seznam párovatelných dokladů, jejichž aktuální zůstatek figuroval na účtu ")
                    : QStringLiteral("Seznam párovatelných dokladů, jejichž aktuální zůstatek figuruje na účtu "))
        + QStringLiteral("\r\n") + ucet + QStringLiteral(" \"") + nazev + QStringLiteral("\"\r\n")
        + (pocatek ? QStringLiteral("na počátku období ") : QStringLiteral("na konci období ")) + obdobi;
}

} // namespace KUcetDetail
