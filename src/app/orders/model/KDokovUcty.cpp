/*
 * Puts together the SQL that sums the accounting postings behind a document's rows per account,
 * and formats the resulting amounts and titles. ZakladUcty joins the parts for the class, VetaUcty
 * puts the state condition in, and SqlUctu or SqlDetailuUctu replaces the column placeholders that
 * remain. SqlVynosu and SqlNakladu wrap the output of SqlUctu, not the base statement, because
 * they filter on its TRV and VNS aliases. The joined parts share placeholders and column order, so
 * a change to one has to be carried to the others.
 */
#include "app/orders/model/KDokovUcty.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace {

// A posting is joined either as the D or as the Z posting of a record, and each has its own amount
// column; this picks the amount that goes with the one joined.
const QString Castka = QStringLiteral("CASE WHEN ID_DOKPU = ID_DOKPU_D_DOKOB THEN CASTKA_D_NM_DOKOB ELSE CASTKA_Z_NM_DOKOB END");

QString VlastniRadky()
{
    // A posting comes out once for each account it touches: 100 with account A on debit and B on
    // credit gives a row for A with 100 and 0 and a row for B with 0 and 100. If both sides name
    // the same account, the row carries 100 in both columns. A single arg call fills both %1
    // marks.
    return QStringLiteral(
               "SELECT\r\n  NAZEV_DOKOV, UCET_UROZA, DOKLA_FIELDY, UCET_MD_DOKPU, UCET_DAL_DOKPU,\r\n"
               "  CAST(CASE WHEN UCET_UROZA = UCET_MD_DOKPU THEN %1 ELSE 0 END as Numeric(14,2)) as CASTKA_NM_MD_DOKOB,\r\n"
               "  CAST(CASE WHEN UCET_UROZA = UCET_DAL_DOKPU THEN %1 ELSE 0 END as Numeric(14,2)) as CASTKA_NM_DAL_DOKOB,\r\n"
               "  IDI_UCOBD_OBJCT, DUCOB_OBJCT, CISLO_OBJCT, UCET_UROZS, TYP_RV_UROZS, VYNOSY_UROZS\r\n"
               "from\r\n  TDOKOV, TDOKOB, TDOKLA, TOBJCT, TDOKPU, TUROZA index IDX_IDI_UCOBD_UCET_UROZA, "
               "TUROZS index IDX_IDI_UCOBD_UCET_UROZS\r\n"
               "where\r\n  ID_DOLIS_DOKOV = :IdHlava and ID_DOKOV_DOKOB = ID_DOKOV and\r\n"
               "  ID_DOKLA = ID_DOKLA_DOKOB AND_STAV_DOKLADU and\r\n"
               "  ID_OBJCT = ID_DOKLA and ( DUCOB_OBJCT >=:IdiDucobOd and DUCOB_OBJCT <=:IdiDucobDo) and\r\n"
               "  ID_DOKPU   in ( ID_DOKPU_D_DOKOB, ID_DOKPU_Z_DOKOB ) and\r\n"
               "  UCET_UROZA in ( UCET_MD_DOKPU,    UCET_DAL_DOKPU   ) and IDI_UCOBD_UROZA = IDI_UCOBD_OBJCT and\r\n"
               "  UCET_UROZS = SubString(UCET_UROZA from 1 for 3) and IDI_UCOBD_UROZS = IDI_UCOBD_OBJCT\r\n")
        .arg(Castka);
}

// The rows of other orders bought for the document's rows, on the debit
// (strana "MD") or the credit side of their "Z" posting.
QString PripojeneRadky(bool naVrub)
{
    // The side decides both the account and the column the amount falls in: naVrub takes
    // UCET_MD_DOKPU and leaves the credit at 0, otherwise the reverse. One call shows one side of
    // a posting, so ZakladUcty needs both. For an order, the test on OBJDOD.ID_OBJED_DOKOV keeps
    // out its own rows, which VlastniRadky already brings.
    const QString ucet = naVrub ? QStringLiteral("UCET_MD_DOKPU") : QStringLiteral("UCET_DAL_DOKPU");
    return QStringLiteral(
               "SELECT\r\n  OBJDOD.NAZEV_DOKOV, %1 as UCET_UROZA, DOKLA_FIELDY, UCET_MD_DOKPU, UCET_DAL_DOKPU,\r\n"
               "  CAST(%2 as Numeric(14,2)) as CASTKA_NM_MD_DOKOB, CAST(%3 as Numeric(14,2)) as CASTKA_NM_DAL_DOKOB,\r\n"
               "  IDI_UCOBD_OBJCT, DUCOB_OBJCT, CISLO_OBJCT, UCET_UROZS, TYP_RV_UROZS, VYNOSY_UROZS\r\n"
               "from\r\n  TDOKOV as OBJZAK, TDOKOV as OBJDOD, TDOKOB, TDOKLA, TOBJCT, TDOKPU, "
               "TUROZS index IDX_IDI_UCOBD_UCET_UROZS\r\n"
               "where\r\n"
               "  OBJZAK.ID_OBJED_DOKOV = :IdHlava and OBJDOD.ID_MASTER_DOKOV = OBJZAK.ID_DOKOV and "
               "OBJDOD.ID_OBJED_DOKOV <> :IdHlava and\r\n"
               "  ID_DOKOV_DOKOB = OBJDOD.ID_DOKOV and ID_DOKLA = ID_DOKLA_DOKOB AND_STAV_DOKLADU and\r\n"
               "  ID_OBJCT = ID_DOKLA and ( DUCOB_OBJCT >=:IdiDucobOd and DUCOB_OBJCT <=:IdiDucobDo) and\r\n"
               "  ID_DOKPU_Z_DOKOB = ID_DOKPU and\r\n"
               "  UCET_UROZS = SubString(%1 from 1 for 3) and IDI_UCOBD_UROZS = IDI_UCOBD_OBJCT\r\n")
        .arg(ucet, naVrub ? QStringLiteral("CASTKA_Z_NM_DOKOB") : QStringLiteral("0"),
             naVrub ? QStringLiteral("0") : QStringLiteral("CASTKA_Z_NM_DOKOB"));
}

// Own work with a realiser: a cost on the pseudo account "Práce".
QString VlastniPrace()
{
    // No accounting document is joined, so neither the period limits nor the state condition reach
    // this part. TYP_RV_UROZS "V" with VYNOSY_UROZS False is what makes SqlNakladu count the
    // amount as a cost. UNION ALL needs the same columns in the same order as in the other parts.
    return QStringLiteral(
        "SELECT\r\n  NAZEV_DOKOV, CAST(\"Práce\" as CHAR(7)) as UCET_UROZA, DOKLA_FLDPRA, "
        "CAST(\"Práce\" as CHAR(7)) as UCET_MD_DOKPU, CAST(\"XXX-XXX\" as CHAR(7)) as UCET_DAL_DOKPU,\r\n"
        "  CAST(KALK_NAKLAD_DOKOV * MNOZ_DL_DOKOV as Numeric(14,2)) as CASTKA_NM_MD_DOKOB, "
        "CAST(0 as Numeric(14,2)) as CASTKA_NM_DAL_DOKOB,\r\n"
        "  HLAVA.IDI_UCOBD_OBJCT, HLAVA.DUCOB_OBJCT, HLAVA.CISLO_OBJCT, CAST(\"Pra\" as CHAR(3)) as UCET_UROZS, "
        "CAST(\"V\" as CHAR(1)) as TYP_RV_UROZS, False as VYNOSY_UROZS\r\n"
        "from\r\n  TDOKOV, TDOKOW, TOBJCT as HLAVA\r\n"
        "where\r\n  ID_DOLIS_DOKOV = :IdHlava and VLASTNI_PRACE_DOKOV and STAV_OBJED_DOKOV <> \"X\" and "
        "ID_DOKOW = ID_DOKOV and ID_REALIZATOR_DOKOW <> null and\r\n  HLAVA.ID_OBJCT = :IdHlava\r\n");
}

} // namespace

TZdrojRadkuUcty DejZdrojRadkuUcty(const QString& kodTridy)
{
    if (kodTridy == QLatin1String("OBPCZA"))
        return {QStringLiteral("ID_ZAKAZ_DOKOV"), true};
    if (kodTridy.startsWith(QLatin1String("OBDMSMB")))
        return {QStringLiteral("ID_OBJED_DOKOV"), true};
    if (kodTridy == QLatin1String("OBSLPS"))
        return {QStringLiteral("ID_SLOZK_DOKOV"), false};
    return {QStringLiteral("ID_DOLIS_DOKOV"), true};
}

QString ZakladUcty(const QString& kodTridy)
{
    const TZdrojRadkuUcty zdroj = DejZdrojRadkuUcty(kodTridy);
    QString veta = VlastniRadky();
    // UNION ALL keeps equal rows; a plain UNION would merge two identical postings and lower the
    // sums.
    if (zdroj.Plny)
        veta += QStringLiteral("UNION ALL\r\n") + PripojeneRadky(true) + QStringLiteral("UNION ALL\r\n") +
                PripojeneRadky(false) + QStringLiteral("UNION ALL\r\n") + VlastniPrace();
    // Replaced only after joining, so that the column changes in the last part as well as in the
    // first.
    return veta.replace(QLatin1String("ID_DOLIS_DOKOV"), zdroj.Sloupec);
}

QString PodminkaStavuUcty(Qt::CheckState vystaveno, Qt::CheckState zauctovano, const QString& idAktera)
{
    // Each piece starts with " and" because the text takes the placeholder's place right after
    // another condition; an empty result just removes the placeholder.
    QString podminka;
    if (vystaveno == Qt::Checked)
        podminka += QStringLiteral(" and VYSTAVEN_DOKLA = True");
    else if (vystaveno == Qt::Unchecked)
        podminka += QStringLiteral(" and VYSTAVEN_DOKLA = False");
    if (zauctovano == Qt::Checked)
        podminka += QStringLiteral(" and ZAUCTOVAN_DOKLA");
    else if (zauctovano == Qt::Unchecked)
        podminka += QStringLiteral(" and NOT ZAUCTOVAN_DOKLA");
    // The actor is an object id: digits only.
    bool cislo = false;
    const qint64 akter = idAktera.trimmed().toLongLong(&cislo);
    // Text that is no positive number adds no actor condition: " 42 " gives ID_ACTOR_DOKLA = 42,
    // while "abc" and "0" give nothing.
    if (cislo && akter > 0)
        podminka += QStringLiteral(" and ID_ACTOR_DOKLA = ") + QString::number(akter);
    return podminka;
}

QString VetaUcty(const QString& kodTridy, const QString& podminkaStavu)
{
    return ZakladUcty(kodTridy).replace(QLatin1String(" AND_STAV_DOKLADU"), podminkaStavu);
}

QString SqlUctu(const QString& veta)
{
    QString bezPoli = veta;
    bezPoli.replace(QLatin1String(" DOKLA_FIELDY,"), QString()).replace(QLatin1String(" DOKLA_FLDPRA,"), QString());
    // STATUS compares the two sums: 500 debit against 300 credit reads " A:" with the difference
    // of 200, the reverse reads " P:" with 200, and equal sums read " Neutral".
    return QStringLiteral(
               "SELECT\r\n  UCET_UROZA, UCET_MD_DOKPU, UCET_DAL_DOKPU, IDI_UCOBD_OBJCT, UCET_UROZS, TYP_RV_UROZS as TRV, "
               "VYNOSY_UROZS as VNS,\r\n"
               "  CAST(Sum(CASTKA_NM_MD_DOKOB) as Numeric(14,2)) as CASTKA_NM_MD_DOKOB,\r\n"
               "  CAST(Sum(CASTKA_NM_DAL_DOKOB) as Numeric(14,2)) as CASTKA_NM_DAL_DOKOB,\r\n"
               "  CASE WHEN Sum(CASTKA_NM_MD_DOKOB) = Sum(CASTKA_NM_DAL_DOKOB) THEN \" Neutral\"        WHEN "
               "Sum(CASTKA_NM_MD_DOKOB) > Sum(CASTKA_NM_DAL_DOKOB ) THEN \" "
               "A:\"+Real2Str(Sum(CASTKA_NM_MD_DOKOB-CASTKA_NM_DAL_DOKOB),-2)        ELSE \" "
               "P:\"+Real2Str(Sum(CASTKA_NM_DAL_DOKOB-CASTKA_NM_MD_DOKOB),-2)   END as STATUS\r\n"
               "from (\r\n") +
           bezPoli + QStringLiteral(") GROUP BY UCET_UROZA");
}

QString SqlDetailuUctu(const QString& veta)
{
    QString detail = veta;
    // Both placeholders must expand to the same three columns, or the joined parts would no longer
    // match. Own work has no accounting document, so it supplies a null id and two blank texts,
    // cast to fixed types.
    detail.replace(QLatin1String(" DOKLA_FIELDY,"), QStringLiteral("ID_DOKLA,STRED_MD_DOKPU,STRED_DAL_DOKPU,"))
        .replace(QLatin1String(" DOKLA_FLDPRA,"),
                 QStringLiteral("CAST(null as BigInt) as ID_DOKLA, CAST(\"\" as Char(4)) as STRED_MD_DOKPU, "
                                "CAST(\"\" as Char(4)) as STRED_DAL_DOKPU,"));
    return QStringLiteral("SELECT * from (\r\n") + detail + QStringLiteral(") WHERE UCET_UROZA=:Ucet");
}

namespace {

// A sum over the accounts' statement, its parameters as inputs of the
// one-value statement.
QString SoucetUctu(const QString& sqlUctu, const char* rozdil, const char* podminka)
{
    QString vnitrni = sqlUctu;
    // Turns :IdHlava into :<IdHlava and likewise the other two; parametr + 1 skips the colon. The
    // new form no longer contains the old one, so nothing is replaced twice.
    for (const char* parametr : {":IdHlava", ":IdiDucobOd", ":IdiDucobDo"})
        vnitrni.replace(QLatin1String(parametr), QStringLiteral(":<") + QLatin1String(parametr + 1));
    return QStringLiteral("SET :Result = (SELECT USER Sum(%1)\r\nfrom (\r\n").arg(QLatin1String(rozdil)) + vnitrni +
           QStringLiteral("\r\n)\r\nwhere TRV = \"V\" and %1)").arg(QLatin1String(podminka));
}

} // namespace

QString SqlVynosu(const QString& sqlUctu)
{
    // Revenue grows on the credit side: credits of 1000 and debits of 100 give 900. SqlNakladu
    // subtracts the other way round.
    return SoucetUctu(sqlUctu, "CASTKA_NM_DAL_DOKOB-CASTKA_NM_MD_DOKOB", "VNS");
}

QString SqlNakladu(const QString& sqlUctu)
{
    return SoucetUctu(sqlUctu, "CASTKA_NM_MD_DOKOB-CASTKA_NM_DAL_DOKOB", "NOT VNS");
}

const QString SqlDilcichObdobi = QStringLiteral(
    "SELECT IDI_DUCOB, NAZEV_DUCOB, IDI_UCOBD_DUCOB, DT_START_DUCOB, DT_END_DUCOB from TDUCOB order by IDI_DUCOB");

namespace {

QString Cislo(double hodnota)
{
    // QString::number writes a point whatever the locale, so the comma is put in by hand.
    // Thousands are not separated: 1234.5 gives "1234,50".
    QString text = QString::number(hodnota, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace

TZiskovost DejZiskovost(bool maUcty, double vynosy, double naklady)
{
    if (!maUcty)
        return {QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("-")};
    // Testing the costs also prevents a division by zero. Example: revenues 1200 and costs 1000
    // give a profit of "200,00" and a markup of "20,00".
    const QString marze = vynosy != 0 && naklady != 0 ? Cislo((vynosy - naklady) / naklady * 100) : QStringLiteral("-");
    return {Cislo(vynosy), Cislo(naklady), Cislo(vynosy - naklady), marze};
}

bool JeSlozkaRadku(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBSLPS"));
}

int VolbaObdobiUcty(int volba, bool slozka)
{
    if (volba < vouZadna || volba > vouOdDo)
        return vouVse;
    // A folder turns 1 into 3 and keeps 2 and 4; a document keeps its 1.
    return slozka && volba == vouVse ? int(vouMinulyMesic) : volba;
}

QString SqlDokladuRealizace(const QString& kodTridy, const QString& idDokladu, const QString& trida)
{
    // Column and index are chosen as a pair, since the statement names the index next to the
    // column it compares. A class of neither family below is treated as an order.
    QString sloupec = QStringLiteral("ID_OBJED_DOKOV");
    QString index = QStringLiteral("IDX_ID_OBJED_STAV_UCEL_DOKOV");
    if (kodTridy.startsWith(QLatin1String("OBSL"))) {
        sloupec = QStringLiteral("ID_SLOZK_DOKOV");
        index = QStringLiteral("IDX_ID_SLOZK_STAV_DOKOV");
    } else if (kodTridy.startsWith(QLatin1String("OBDODL"))) {
        sloupec = QStringLiteral("ID_DOLIS_DOKOV");
        index = QStringLiteral("IDX_ID_DOLIS_STAV_UCEL_DOKOV");
    }
    // The id as the number it is; the class as a quoted literal.
    bool cislo = false;
    const qint64 id = idDokladu.trimmed().toLongLong(&cislo);
    // An id that is no number becomes 0. GROUP BY lists a document once even when several rows
    // lead to it.
    return QStringLiteral("SELECT USER\r\n  ID_OBJCT as ID_FIRST_OBJCT \r\nfrom\r\n  TDOKOV index ") + index +
           QStringLiteral(", TDOKOB, TOBJCT \r\nwhere \r\n  ") + sloupec + QStringLiteral(" = ") +
           QString::number(cislo ? id : 0) +
           QStringLiteral(" and \r\n  ID_DOKOV_DOKOB = ID_DOKOV and \r\n  ID_OBJCT = ID_DOKLA_DOKOB and \r\n  TRIDA_OBJCT .= ") +
           QuotedSQLStr(trida) + QStringLiteral(" \r\nGROUP BY\r\n  ID_OBJCT");
}

QString TitulekTiskuUctu(const QString& trida4Pad, const QString& cislo, const QString& nazev)
{
    return QStringLiteral("Obraty na účtech pro ") + trida4Pad + u' ' + cislo + QStringLiteral("\r\n") + nazev;
}

QString TitulekTiskuDetailuUctu(const QString& ucet, const QString& cislo)
{
    return QStringLiteral("Detailní výpis účtu ") + ucet + QStringLiteral(" pro Dodací list ") + cislo;
}

QString PopisFiltruUctu(const QString& obdobi, Qt::CheckState vystaveno, Qt::CheckState zauctovano)
{
    QString stav;
    if (vystaveno != Qt::PartiallyChecked)
        stav = vystaveno == Qt::Checked ? QStringLiteral(" vystavených") : QStringLiteral(" nevystavených");
    if (zauctovano != Qt::PartiallyChecked) {
        if (!stav.isEmpty())
            stav += QStringLiteral(",");
        stav += zauctovano == Qt::Checked ? QStringLiteral(" zaúčtovaných.") : QStringLiteral(" nezaúčtovaných.");
    }
    if (!stav.isEmpty())
        stav.prepend(QStringLiteral("Z dokladů"));
    const QString za = obdobi.isEmpty() ? QString() : QStringLiteral("Za období ") + obdobi;
    // With one part empty the other stands alone, without the joining words. Example: period
    // "leden", vystaveno checked and zauctovano unchecked give three lines: "Za období leden", "a
    // zároveň" and "Z dokladů vystavených, nezaúčtovaných."
    if (za.isEmpty() || stav.isEmpty())
        return za + stav;
    return za + QStringLiteral("\r\na zároveň\r\n") + stav;
}
