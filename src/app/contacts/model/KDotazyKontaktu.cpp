/*
 * Builds the text of SQL statements on contacts, users, titles, reminders and the web shop;
 * nothing is run here and no state is kept, so the functions can be called in any order. Values
 * enter in two ways. Those given as parameters become part of the text: ids unquoted, which is why
 * they must be plain decimal numbers, and texts through QuotedSQLStr. The rest stay host
 * variables, which the caller must bind under the very names written in the statement.
 */
#include "app/contacts/model/KDotazyKontaktu.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace KDotazyKontaktu {

// The case picks the far end of each relation: for id 5 and a relation from 5 to 9 it gives 9, and
// for one from 9 to 5 it gives 9 again. The count is of relations, so an object linked twice adds
// two.
QString SqlPoctuPropojeni(const QString& id)
{
    return QStringLiteral("SET :RESULT = (SELECT COUNT(*) from TOBJCT, TVAZBY where SABLONA_OBJCT = FALSE and "
                          "DELETED_OBJCT = FALSE and ID_OBJCT = (case when ID_A_VAZBY = %1 then ID_B_VAZBY else "
                          "ID_A_VAZBY end) and (ID_A_VAZBY = %1 or ID_B_VAZBY = %1))")
        .arg(id);
}

// An organisation has no row in TOSOBY and a person none in TORGAN, hence the left joins: the
// columns that do not apply come back NULL. TSUBJC is joined firmly, so an object without a row
// there returns nothing.
QString SqlPopisuKontaktu()
{
    return QStringLiteral("SELECT o.TRIDA_OBJCT, o.NAZEV_OBJCT, s.DFLT_ULICE_SUBJC, s.DFLT_MISTO_SUBJC, "
                          "g.ICO_ORGAN, g.VATNO_ORGAN, p.RODNE_CISLO_OSOBY, o.DAT_VZNIK_OBJCT "
                          "FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT "
                          "LEFT JOIN TORGAN g ON g.ID_ORGAN = o.ID_OBJCT "
                          "LEFT JOIN TOSOBY p ON p.ID_OSOBY = o.ID_OBJCT WHERE o.ID_OBJCT = :<Id");
}

// The order of the arguments matters: the source goes first, the target second.
QString SqlSlouceni(const QString& idZdroje, const QString& idCile)
{
    return QStringLiteral("Call Subjc_sloucit(%1, %2)").arg(idZdroje, idCile);
}

QString SqlZmenyDruhu(const QString& id, const QString& kodTridy, const QString& idMatky)
{
    // An empty parent id must turn into the word Null; left empty, it would leave the last
    // argument of the call blank. The three texts go in by a single arg call, which does not
    // search the inserted values for further place marks.
    return QStringLiteral("SET :Result = Zmena_tridy_objektu(%1, %2, %3)")
        .arg(id, QuotedSQLStr(kodTridy), idMatky.isEmpty() ? QStringLiteral("Null") : idMatky);
}

// A bare condition without WHERE or AND, for the caller to join to its own; an empty id would
// leave the comparison unfinished.
QString PodminkaJinehoObjektu(const QString& id) { return QStringLiteral("ID_OBJCT <> ") + id; }

// The name must match whole, not as a prefix, and more than one organisation may come back.
QString SqlOrganizaciJmena(const QString& jmeno)
{
    return QStringLiteral("select CISLO_OBJCT, ID_OBJCT, NAZEV_OBJCT from TOBJCT where TRIDA_OBJCT=\"OBSUOR\" and "
                          "NAZEV_OBJCT=")
        + QuotedSQLStr(jmeno);
}

QString SqlPrvniAdresy(const QString& id)
{
    return QStringLiteral("select STAT_1_SUBJC, PSC_1_SUBJC, DFLT_MISTO_SUBJC, DFLT_ULICE_SUBJC from TSUBJC where "
                          "ID_SUBJC=")
        + id;
}

// Gives a count and not a row: 0 means that no organisation has the number.
QString SqlIcoOrganizace(const QString& ico)
{
    return QStringLiteral("select count(*) into :Result from TORGAN where ICO_ORGAN=") + QuotedSQLStr(ico);
}

QString SqlJeUzivatel(const QString& id)
{
    return QStringLiteral("SET :RESULT = ((SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = %1) = \"OBSUOSUZ\")").arg(id);
}

QString SqlJmenOsoby(const QString& id)
{
    return QStringLiteral("SELECT JMENO_OSOBY, PRIJMENI_OSOBY FROM TOSOBY WHERE ID_OSOBY = ") + id;
}

QString SqlNovehoUzivatele(const QString& login, const QString& prijmeni, const QString& jmeno, const QString& idVzoru)
{
    // All four values are inserted in one pass, so a login or name that itself contains "%2" stays
    // as typed. Chained arg calls would replace it with the next value.
    return QStringLiteral("SET :Result = Create_Uzivatel(%1, \"\", %2, %3, %4, Null)")
        .arg(QuotedSQLStr(login), QuotedSQLStr(prijmeni), QuotedSQLStr(jmeno),
             idVzoru.isEmpty() ? QStringLiteral("Null") : idVzoru);
}

QString SqlOsobaNaUzivatele()
{
    return QStringLiteral("CALL OSOBA_TO_UZIVA(:<IdOsoby, :<WbLogNmUziva, :<IdVzorUziva, NULL)");
}

// A login is free when no TUZIVA row carries it; the inner query is tied to the outer one by
// LOGNAME. The anonymous account is left out by its name.
QString SqlVolnychLoginu()
{
    return QStringLiteral("SELECT LOGNAME FROM USERTAB WHERE CATEGORY = CHR(CATEG_USER) AND NOT EXISTS (SELECT * FROM "
                          "TUZIVA WHERE WBLOGNM_UZIVA = LOGNAME) AND LOGNAME <> \"ANONYMOUS\" ORDER BY LOGNAME");
}

QString SqlUzivatele() { return QStringLiteral("SELECT * FROM TUZIVA WHERE ID_UZIVA = :IdUziva"); }

// Grouping lists each title once, and coalesce drops persons whose title is NULL as well as those
// with an empty one. The column's name is one of two constants, never a text from the caller.
QString SqlTitulu(bool pred)
{
    return QStringLiteral("SELECT %1 from TOSOBY where coalesce(%1, \"\") <> \"\" group by %1 order by %1")
        .arg(pred ? QStringLiteral("TIT_PRED_OSOBY") : QStringLiteral("TIT_ZA_OSOBY"));
}

// Rewrites the title of every person who has exactly the old one, not of a single person: changing
// "Ing" to "Ing." touches all rows equal to "Ing".
QString SqlZmenyTitulu(bool pred, const QString& novy, const QString& stary)
{
    const QString sloupec = pred ? QStringLiteral("TIT_PRED_OSOBY") : QStringLiteral("TIT_ZA_OSOBY");
    return QStringLiteral("update TOSOBY set %1=%2 where %1=%3").arg(sloupec, QuotedSQLStr(novy), QuotedSQLStr(stary));
}

QString SqlObrazku(const QString& id)
{
    return QStringLiteral("SELECT ID_SUBJC, IMAGE_SUBJC from TSUBJC where ID_SUBJC=") + id;
}

QString SqlJeBanka(const QString& id)
{
    return QStringLiteral("set :Result=(select BANKA_ORGAN from TORGAN where ID_ORGAN=%1)").arg(id);
}

// Both dates must lie strictly before today, so a date equal to today still blocks and yesterday's
// no longer does. Each date has its own coalesce, so one missing date does not hide the other.
QString SqlUpominkaPovolena(const QString& id)
{
    return QStringLiteral("SET :Result = (SELECT coalesce(DT_BLOK_ODES_UPOM_SUBJC < Current_Date, TRUE) and "
                          "coalesce(DT_NEXT_ODES_UPOM_SUBJC < Current_Date, TRUE) from TSUBJC where ID_SUBJC = %1);")
        .arg(id);
}

QString SqlSablonyUpominky(const QString& id)
{
    return QStringLiteral("SET :Result = BigInt2Str(Dej_Id_Sabl_Plat_Upom_Kontaktu(%1));").arg(id);
}

QString SqlTextuNastaveni() { return QStringLiteral("SET :Result = GLINF_GetBlob(:<Sekce, :<Promenna)"); }

QString SqlZapisWebu() { return QStringLiteral("UPDATE TSUBJC SET WWW_ADRESA_SUBJC = :<Adresa WHERE ID_SUBJC = :<Id"); }

// The contact stands on side B of the relation and the document on side A. The extension is
// compared in upper case, so "url" and "Url" match too.
QString SqlUrlDokumentu()
{
    return QStringLiteral("SELECT d.OBSAH_DOKUM, o.NAZEV_OBJCT FROM TVAZBY v "
                          "JOIN TDOKUM d ON d.ID_DOKUM = v.ID_A_VAZBY JOIN TOBJCT o ON o.ID_OBJCT = v.ID_A_VAZBY "
                          "WHERE v.ID_B_VAZBY = :<Id AND v.TRIDA_A_VAZBY = \"OBDMBE\" AND "
                          "upper(d.FILE_EXT_DOKUM) = \"URL\" AND Pravo_Objct_uziv(o.ID_OBJCT, \"R\") "
                          "ORDER BY o.NAZEV_OBJCT");
}

// Only the column's name is put into the text; the id stays bound as :IdAlias for either column,
// so the caller binds the same name whatever the class. The latest visit comes first.
QString SqlStatistikyEshopu(const QString& kodTridy)
{
    return QStringLiteral("SELECT ID_ALIAS_KONTAKT_WSTAT, ID_USER_LUMRA_WSTAT, KOD_WBSYS_WSTAT, TS_START_WSTAT, "
                          "TS_STOP_WSTAT, IP_WSTAT, REFRESH_WSTAT, JS_READY_WSTAT, BROWSER_WSTAT FROM TWSTAT WHERE %1 "
                          "=:IdAlias ORDER BY TS_START_WSTAT DESC")
        .arg(kodTridy == QLatin1String("OBSUOSUZ") ? QStringLiteral("ID_USER_LUMRA_WSTAT")
                                                     : QStringLiteral("ID_ALIAS_KONTAKT_WSTAT"));
}

// The password itself is not selected, only whether it is NULL.
QString SqlEshopu()
{
    return QStringLiteral("SELECT LOGNAME_SUWEB, PASSWORD_SUWEB IS NOT NULL FROM TSUWEB WHERE ID_SUWEB = :<Id");
}

QString SqlUlozLoginEshopu() { return QStringLiteral("CALL Uloz_Login_Eshop(:<Id, :<Text)"); }

// The password travels as a host variable and so does not appear in the statement's text.
QString SqlNastavHesloEshopu() { return QStringLiteral("CALL Nastav_Heslo_Eshop(:<Id, :<Text)"); }

QString SqlZrusRegistraciEshopu() { return QStringLiteral("CALL Zrus_Registraci_Eshop(:<Id)"); }

QString SqlZrusHesloEshopu() { return QStringLiteral("CALL Zrus_Heslo_Eshop(:<Id)"); }

} // namespace KDotazyKontaktu
