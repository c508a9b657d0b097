/*
 * Builds the texts of SQL statements and runs none of them; the caller binds the host variables.
 * Most statements put one value into :Result, while receivables and payables come as one select of
 * four columns. StavyPolozek gives the two bounds that SqlPolozekObjednavek takes as StavOd and
 * StavDo.
 */
#include "app/contacts/model/KRekapitulaceKontaktu.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace KRekapitulaceKontaktu {

QString SqlPoctuVazeb(const QString& kodTridy, bool nalehave)
{
    // A relation whose end is set to tomorrow is current but not urgent, since urgent asks for no
    // end at all. One started, without an end and past its limit meets both conditions, so the two
    // counts overlap and can't be added up.
    const QString stav = nalehave ? QStringLiteral("DT_ACTUAL_START_VAZBY<>null and DT_ACTUAL_END_VAZBY=null and "
                                                   "DT_LIMIT_END_VAZBY < CURRENT_TIMESTAMP")
                                  : QStringLiteral("DT_ACTUAL_START_VAZBY<>null and (DT_ACTUAL_END_VAZBY=null or "
                                                   "DT_ACTUAL_END_VAZBY > CURRENT_TIMESTAMP)");
    return QStringLiteral("SET :Result = (SELECT USER Count(*) from TVAZBY index IDX_IDA_TRB_ROLE_VAZBY, TOBJCT "
                          "where TRIDA_B_VAZBY .= %1 and ID_A_VAZBY = :<Id and (%2) and ID_OBJCT = ID_B_VAZBY and "
                          "sablona_objct = false and deleted_objct = false)")
        .arg(QuotedSQLStr(kodTridy), stav);
}

// An entry names a debit and a credit account, so the journal is read twice and each half fills
// the other side's column with zero. An entry of 100 from 311 (debit) to 602 (credit) gives 311
// with 100 and 0, and 602 with 0 and 100; if only 602 is a revenue account, the result is 100 - 0
// = 100.
QString SqlProdeje()
{
    // One side of the journal: the entries of the contact's documents in
    // the range, summed by account and accounting period.
    const auto strana = [](const QString& ucet, const QString& md, const QString& dal) {
        return QStringLiteral("SELECT %1 AS UCET, IDI_UCOBD_DUCOB AS IDI_UCOBD_UDENI, %2 AS CASTKA_MD_UDENI, "
                              "%3 AS CASTKA_DAL_UDENI from TOBJCT, TUDENI, TDUCOB where CISLO_OBJCT_UDENI = "
                              "CISLO_OBJCT and ID_ACTOR_OBJCT = :<Id and TRIDA_OBJCT .= \"OBDO\" and "
                              "IDI_DUCOB_UDENI between :<IdiOd and :<IdiDo and IDI_DUCOB = IDI_DUCOB_UDENI "
                              "group by %1, IDI_UCOBD_DUCOB")
            .arg(ucet, md, dal);
    };
    const QString soucet = QStringLiteral("CAST(Sum(CASTKA_UDENI) as Numeric(14,2))");
    const QString nula = QStringLiteral("CAST(0 as Numeric(14,2))");
    const QString vnitrni =
        QStringLiteral("SELECT UCET, IDI_UCOBD_UDENI, Sum(CASTKA_MD_UDENI) AS CASTKA_MD_UDENI, Sum(CASTKA_DAL_UDENI) "
                       "AS CASTKA_DAL_UDENI from (%1 UNION ALL %2) group by UCET, IDI_UCOBD_UDENI")
            .arg(strana(QStringLiteral("UCET_MD_UDENI"), soucet, nula), strana(QStringLiteral("UCET_DAL_UDENI"), nula, soucet));
    // An account is matched by its first three characters, 602100 by 602, and only to the TUROZS
    // row of the entry's own accounting period.
    return QStringLiteral("SET :Result = (SELECT USER Sum(CASTKA_DAL_UDENI-CASTKA_MD_UDENI) FROM (%1), TUROZS index "
                          "IDX_IDI_UCOBD_UCET_UROZS where UCET_UROZS = SubString (UCET from 1 for 3) and "
                          "IDI_UCOBD_UROZS = IDI_UCOBD_UDENI and TYP_RV_UROZS = \"V\" and VYNOSY_UROZS and "
                          "DRUH_UROZS.=\"TR\")")
        .arg(vnitrni);
}

QString SqlKlasifikace()
{
    return QStringLiteral("SET :Result = (SELECT KLASIF_ZAKAZ_SUBJC from TSUBJC where ID_SUBJC = :<Id)");
}

QString SqlObchodnika()
{
    return QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_OBCHODNIK_SUBJC) from TSUBJC where ID_SUBJC = :<Id)");
}

QString SqlPolozekObjednavek()
{
    // Both state bounds are inclusive. The joins to TOBJCT and TPRODU leave out a row whose
    // product is missing in either table.
    return QStringLiteral("SET :Result = (SELECT USER Count(*) from TSMLOU, TSMLBZ, TDOKOV index "
                          "IDX_ID_OBJED_STAV_UCEL_DOKOV, TOBJCT, TPRODU where ID_SML_PARTNER_SMLOU = :<Id and "
                          "not UKONCENA_SMLOU and ID_SMLBZ = ID_SMLOU and ID_OBJED_DOKOV = ID_SMLOU and "
                          "STAV_OBJED_DOKOV >= :<StavOd and STAV_OBJED_DOKOV <= :<StavDo and "
                          "ID_OBJCT = ID_PRODU_DOKOV and ID_PRODU = ID_PRODU_DOKOV)");
}

QString SloupcePohledavekAZavazku(const QString& kontakt)
{
    // The argument is pasted in four places as it stands, so it has to be an SQL expression, such
    // as a host variable or a column name.
    return QStringLiteral("Dej_ZP_Kontaktu(%1, null, null, null, null, \"P\", \"V\") AS PohlNormal, "
                          "Dej_ZP_Kontaktu(%1, null, null, null, null, \"P\", \"P\") AS PohlPoSplat, "
                          "Dej_ZP_Kontaktu(%1, null, null, null, null, \"Z\", \"V\") AS ZavazNormal, "
                          "Dej_ZP_Kontaktu(%1, null, null, null, null, \"Z\", \"P\") AS ZavazPoSplat")
        .arg(kontakt);
}

QString SqlPohledavekAZavazku()
{
    return QStringLiteral("SELECT ") + SloupcePohledavekAZavazku(QStringLiteral(":<Id"));
}

std::pair<QString, QString> StavyPolozek(const QString& nastaveni)
{
    // A range needs two characters: "NS" gives N to S and a third character is ignored, while "N"
    // alone gives O to P.
    if (nastaveni.size() < 2)
        return {QStringLiteral("O"), QStringLiteral("P")};
    return {nastaveni.mid(0, 1), nastaveni.mid(1, 1)};
}

} // namespace KRekapitulaceKontaktu
