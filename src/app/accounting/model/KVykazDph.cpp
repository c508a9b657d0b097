/*
 * Builds the SQL texts, messages, file names and report names for a VAT return and decides which
 * period the return window opens with. Nothing here runs a statement or keeps state; the caller
 * binds the parameters and executes. The period found by SqlGenerovaneObdobi and the count from
 * SqlPocetObdobi feed VolbaObdobi, which chooses between opening without a question and a dialog.
 * SqlPredkontace and SqlUctyMd select pre-contations by the same kind, period and document
 * conditions, so a change to those belongs in both.
 */
#include "app/accounting/model/KVykazDph.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"

namespace {

// "Původní období DPH leden 2026|202601".
QString Polozka(const QString& popis, const TKDphObdobi* obdobi)
{
    // A null period gives the id 0, so the item ends in "|0"; VolbaObdobi preselects "0" for a
    // missing previous period, which matches it.
    return popis + u' ' + TKDphObdobi::DejNazev(obdobi) + u'|' + QString::number(obdobi ? obdobi->Idi : 0);
}

QString PosledniUzavrene(const QString& nazev)
{
    return QStringLiteral("Poslední uzavřené období je ") + nazev;
}

// A pre-contation's rows in the return: each amount times its sign.
QString Podepsana(const char* sloupec)
{
    // The alias repeats the source column, so the signed amount is read under the plain field
    // name. ID_DOKOB stands without a table name, so TDOKOB has to be in the FROM of the statement
    // that uses this.
    const QString s = QLatin1String(sloupec);
    return s + QStringLiteral(" * Dej_Znamenko_DPH(ID_DOKOB) AS ") + s;
}

} // namespace

namespace KVykazDph {

QString SqlVykazy()
{
    return QStringLiteral(
        "SELECT o.IDI_DPHOB, o.NAZEV_DPHOB, o.DT_START_DPHOB, o.DT_END_DPHOB, o.UZAVRENO_DPHOB, o.IDI_DPHHL_DPHOB,\r\n"
        "  h.IDI_DPHHL, h.NAZEV_DPHHL, h.DT_GENER_DPHHL, h.IDI_DPHOB_GENER_DPHHL, h.ID_DEFPR_DPH_TISK_DPHHL,\r\n"
        "  h.ID_DEFPR_DPH_XML_DPHHL, h.ID_DEFPR_EVD_XML_DPHHL,\r\n"
        "  (SELECT g.NAZEV_DPHOB FROM TDPHOB g WHERE g.IDI_DPHOB = h.IDI_DPHOB_GENER_DPHHL) AS NAZEV_GENER_DPHOB\r\n"
        "FROM TDPHOB o, TDPHHL h\r\n"
        "WHERE o.IDI_DPHHL_DPHOB = h.IDI_DPHHL AND o.IDI_DPHOB = :IDI_DPHOB");
}

QString SqlGenerovaneObdobi()
{
    return QStringLiteral("SET :Result = (SELECT IDI_DPHOB_GENER_DPHHL FROM TDPHHL, TDPHOB WHERE IDI_DPHHL = "
                          "IDI_DPHHL_DPHOB AND IDI_DPHOB = :<Obdobi)");
}

QString SqlDruhyDph()
{
    // Period and VAT number are tested in the ON clause: a kind without figures stays in the list
    // with null amounts, while the same test in WHERE would drop it. Line numbers are sorted by
    // length before text, which puts numbers kept as text in numeric order.
    return QStringLiteral(
        "SELECT k.IDI_DPHDR, k.C_RADKU_DPHDR, k.NAZEV_DPHDR, k.STAT_DPHDR, k.EDITABLE_DPHDR,\r\n"
        "  v.ZAKL_DPHVY AS TMP_ZAKL_DPHDR, v.DPH_DPHVY AS TMP_DPH_DPHDR\r\n"
        "FROM TDPHDR k LEFT JOIN TDPHVY v ON v.IDI_DPHDR_DPHVY = k.IDI_DPHDR AND v.IDI_DPHOB_DPHVY = :IdiDphObdobi\r\n"
        "  AND v.VATNO_DPHVY = :VatNo\r\n"
        "WHERE k.IDI_DPHOB_OD_DPHDR <= :IdiDphObdobi\r\n"
        "  AND (k.IDI_DPHOB_DO_DPHDR >= :IdiDphObdobi OR k.IDI_DPHOB_DO_DPHDR IS NULL)\r\n"
        "  AND k.STAT_DPHDR = :StatDphDR\r\n"
        "ORDER BY StrLength(k.C_RADKU_DPHDR), k.C_RADKU_DPHDR");
}

QString SqlPredkontace()
{
    // The sums are made in the inner select so that the outer WHERE can test them by alias. A sum
    // over no rows is null, so a pre-contation without amounts drops out, while one whose amounts
    // cancel, say 100 and -100, stays with 0. The left join keeps documents that have no TPARDO
    // row.
    return QStringLiteral(
        "SELECT * FROM (\r\n"
        "  SELECT p.ID_DOKPU, p.ID_DOKLA_DOKPU, p.NAZEV_DOKPU, p.UCET_MD_DOKPU, p.UCET_DAL_DOKPU, p.IDI_DPHDR_DOKPU,\r\n"
        "    (SELECT sum(b.CASTKA_Z_NM_DOKOB * Dej_Znamenko_DPH(b.ID_DOKOB)) FROM TDOKOB b\r\n"
        "     WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU) AS CASTKA_Z_NM_DOKOB,\r\n"
        "    (SELECT sum(b.CASTKA_D_NM_DOKOB * Dej_Znamenko_DPH(b.ID_DOKOB)) FROM TDOKOB b\r\n"
        "     WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU) AS CASTKA_D_NM_DOKOB,\r\n"
        "    d.IDI_DPHOB_DOKLA AS CALC_DPHOB_PLNENI, d.DAT_PLNENI_DOKLA AS CALC_DAT_PLNENI,\r\n"
        "    o.TRIDA_OBJCT AS CALC_TRIDA, o.CISLO_OBJCT, o.NAZEV_OBJCT, r.FORMA_UHR_PARDO\r\n"
        "  FROM TDOKPU p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_DOKLA_DOKPU JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA\r\n"
        "    LEFT JOIN TPARDO r ON r.ID_PARDO = d.ID_DOKLA\r\n"
        "  WHERE p.IDI_DPHDR_DOKPU = :IDI_DPHDR AND p.DRUH_DOKPU = 'D' AND d.IDI_DPHOB_DOKLA = :IDI_DPHOB\r\n"
        "    AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)) x\r\n"
        "WHERE CASTKA_Z_NM_DOKOB IS NOT NULL OR CASTKA_D_NM_DOKOB IS NOT NULL\r\n"
        "ORDER BY CISLO_OBJCT, ID_DOKPU");
}

QString SqlRadky()
{
    return QStringLiteral("SELECT ") + Podepsana("JEDN_ZAKL_DOKOB") + QStringLiteral(", ")
        + Podepsana("JEDN_DPH_DOKOB") + QStringLiteral(",\r\n  ") + Podepsana("CASTKA_Z_NM_DOKOB")
        + QStringLiteral(", ") + Podepsana("CASTKA_D_NM_DOKOB")
        + QStringLiteral(",\r\n  NAZEV_DOKOV, MNOZ_DOKOB, ID_DOKLA_DOKOB, ID_DOKOB\r\n"
                         "FROM TDOKOB, TDOKOV\r\n"
                         "WHERE ID_DOKOV_DOKOB = ID_DOKOV AND ID_DOKPU_D_DOKOB = :ID_DOKPU\r\n"
                         "ORDER BY PORADI_DOKOB, ID_DOKOB");
}

QString SqlDokladRadku()
{
    return QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID");
}

QString SqlUctyMd()
{
    // GROUP BY lists each account once. EXISTS asks just for a row, where SqlPredkontace asks for
    // a sum that is not null.
    return QStringLiteral(
        "SELECT p.UCET_MD_DOKPU FROM TDOKPU p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_DOKLA_DOKPU\r\n"
        "WHERE p.IDI_DPHDR_DOKPU = :<IdiDphdr AND p.DRUH_DOKPU = 'D'\r\n"
        "  AND d.IDI_DPHOB_DOKLA = :<Obdobi AND Dokl_Ve_Vykazu_Dph(d.VYSTAVEN_DOKLA, d.ZAUCTOVAN_DOKLA)\r\n"
        "  AND p.UCET_MD_DOKPU IS NOT NULL\r\n"
        "  AND EXISTS (SELECT 1 FROM TDOKOB b WHERE b.ID_DOKPU_D_DOKOB = p.ID_DOKPU)\r\n"
        "GROUP BY p.UCET_MD_DOKPU ORDER BY p.UCET_MD_DOKPU");
}

QString FiltrUctuMd(const QString& ucet)
{
    return QStringLiteral("UCET_MD_DOKPU = ") + QuotedSQLStr(ucet);
}

QString SqlZapisRucne()
{
    // The amounts arrive as text, so the casts give the call its numeric arguments.
    return QStringLiteral("CALL Zapis_Vykaz_Dph_Rucne(CAST(:<Obdobi AS integer), :<Dic, CAST(:<Druh AS integer), "
                          "CAST(:<Zaklad AS numeric), CAST(:<Dph AS numeric))");
}

QString SqlPocetObdobi()
{
    // Counts the periods lying wholly between the two dates, both bounds included. With monthly
    // periods, the start of January to the end of March gives 3; a start later than the end gives
    // 0, which VolbaObdobi reads as a return generated for a future period.
    return QStringLiteral(
        "SELECT Count(*) into :Result from TDPHOB where DT_START_DPHOB >= :<Od and DT_END_DPHOB <= :<Do");
}

QString SqlIdDefiniceXml()
{
    return QStringLiteral("SET :Result = (SELECT ID_DEFPR_DPH_XML_DPHHL from TDPHHL, TDPHOB where "
                          "(IDI_DPHHL_DPHOB = IDI_DPHHL and IDI_DPHOB = :<Obdobi))");
}

QString SqlIdDefiniceEvidence()
{
    return QStringLiteral("SET :Result = (SELECT ID_DEFPR_EVD_XML_DPHHL from TDPHHL, TDPHOB where "
                          "(IDI_DPHHL_DPHOB = IDI_DPHHL and IDI_DPHOB = :<Obdobi))");
}

QString SqlTypVypisu()
{
    return QStringLiteral("UPDATE TXSHVD SET TYP_VYPISU_XSHVD = :<Typ WHERE VATNO_XSHVD = :<Dic");
}

QStringList PolozkyTypuVypisu()
{
    return {QStringLiteral("Výkaz položek, ve kterých jsme na straně odběratele|O"),
            QStringLiteral("Výkaz položek, ve kterých jsme na straně dodavatele|D")};
}

// There are three outcomes: never generated (a dialog with two items), generated for the current
// or the previous period (no dialog, Vybrane set), and the rest (a dialog with three items). Both
// dialogs preselect the previous period. Vybrane stays 0 whenever Dialog is true, so the caller
// has to take the period from the chosen item.
TVolbaObdobi VolbaObdobi(const TKDphObdobi* generovane, const TKDphObdobi* aktualni, const TKDphObdobi* predchozi,
                         int pocet, const QString& posledniUzavrene)
{
    TVolbaObdobi volba;
    const QString predvybrana = QString::number(predchozi ? predchozi->Idi : 0);
    if (!generovane) {
        volba.Dialog = true;
        volba.NadpisSkupiny = QStringLiteral("Zatím nebyl vytvořen výkaz DPH");
        volba.Info = PosledniUzavrene(posledniUzavrene);
        volba.Polozky = {Polozka(QStringLiteral("vytvořit pro předposlední období"), predchozi),
                         Polozka(QStringLiteral("vytvořit pro poslední období"), aktualni)};
        volba.Predvybrana = predvybrana;
        return volba;
    }
    // The count includes both ends. With March as the current month, a return generated for March
    // gives 1 and for February 2, and either is opened as it is; January gives 3 and April 0,
    // which go on to the dialog.
    if (pocet == 1 || pocet == 2) {
        volba.Vybrane = generovane->Idi;
        return volba;
    }
    volba.Dialog = true;
    volba.NadpisSkupiny = QStringLiteral(" Generovat nyní pro ");
    volba.Info = (pocet == 0 ? QStringLiteral("Výkaz DPH je vytvořen pro budoucí období")
                             : QStringLiteral("Výkaz generovaný minule je příliš starý"))
        + QStringLiteral("\r\n\r\n") + PosledniUzavrene(posledniUzavrene);
    volba.Polozky = {Polozka(QStringLiteral("Původní období"), generovane),
                     Polozka(QStringLiteral("Aktuální období"), aktualni),
                     Polozka(QStringLiteral("Předchozí období"), predchozi)};
    volba.Predvybrana = predvybrana;
    return volba;
}

QString ZpravaVygenerovano(const QString& obdobi, const QString& dic, bool uzavreno, const QString& posledniUzavrene)
{
    return QStringLiteral("Data pro ") + obdobi + QStringLiteral(" a\r\nDIČ ") + dic
        + QStringLiteral("\r\njsou vygenerovaná.\r\n\r\nToto období ")
        + (uzavreno ? QStringLiteral("již je uzavřeno,") : QStringLiteral("ještě není uzavřeno,"))
        + QStringLiteral("\r\nposlední uzavřené období je ") + posledniUzavrene;
}

QString DotazNeplatneDruhy(const QString& obdobi, const QString& kec)
{
    // The text in kec is appended after arg(), so a "%1" inside it stays as it is and is not
    // replaced by the period's name.
    return QStringLiteral("V dokladech, které spadají do zvoleného období DPH \"%1\" jsou použity neplatné druhy "
                          "DPH.\r\nPřejete si přesto vygenerovat výkaz?")
               .arg(obdobi)
        + QStringLiteral("\r\n\r\n") + kec;
}

QString DotazNezauctovane(const QString& obdobi, const QString& doklVykDph)
{
    // Both values go in with one arg() call, so a "%2" in the period's name is not filled in.
    // Letters other than V, and an empty text, give "nezaúčtované".
    return QStringLiteral("Ve Vámi zvoleném období DPH \"%1\" jsou ještě %2 doklady.\r\nPřejete si přesto "
                          "vygenerovat výkaz?")
        .arg(obdobi, doklVykDph == u"V" ? QStringLiteral("nevystavené") : QStringLiteral("nezaúčtované"));
}

QString ChybaOtevreneObdobi()
{
    return QStringLiteral("Exportovat lze pouze data uzavřeného období DPH.\r\nProveďte, prosím, běžné uzavření s "
                          "tiskem a potom se vraťte k exportu.");
}

QString ChybaBezDefinice()
{
    return QStringLiteral("Nelze exportovat, protože pro toto období DPH\r\nnení definována exportní sestava "
                          "(definice v TDEFPR).");
}

QString ChybaKoeficientu()
{
    return QStringLiteral("Pro tisk výpočtu koeficientu musí být\r\nvybrané poslední DPH období v roce.");
}

QString SouborPriznani(const TKDphObdobi& obdobi)
{
    return QStringLiteral("DPH_priznani_") + obdobi.DejOznaceni() + QStringLiteral(".xml");
}

QString SouborEvidence(const TKDphObdobi& obdobi)
{
    return QStringLiteral("DPH_EVD_") + obdobi.DejOznaceni() + QStringLiteral(".xml");
}

QString SestavaKoeficientu(const TKDphObdobi& obdobi)
{
    // The start date decides: a period starting in 2008 takes X_DPH_13_KOEF, one starting in 2009
    // takes X_DPH_16_KOEF.
    return YearOf(obdobi.DtStart) < 2009 ? QStringLiteral("X_DPH_13_KOEF") : QStringLiteral("X_DPH_16_KOEF");
}

bool JePosledniVRoce(const TKDphObdobi& obdobi)
{
    // Testing the month of the end suits monthly and quarterly periods alike: December and October
    // to December pass, November and July to September do not.
    return MonthOf(obdobi.DtEnd) == 12;
}

} // namespace KVykazDph
