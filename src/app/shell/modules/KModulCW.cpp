/*
 * Builds the SQL a module window needs and runs it over the connection it is given. Statement
 * texts with named parameters come from their own functions or constants, and the functions that
 * run them supply the values. The settings statements are only returned, as a set of four, for the
 * caller to use. The opening and closing log calls form a pair: the id from the first is what the
 * second needs. Placing a saved window and describing the calendar sharing touch no server at all.
 */
#include "app/shell/modules/KModulCW.h"

#include "nonvisual/datasets/TKWQueryWbObject.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString SqlLogOtevreni =
    QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"VIW\", \"OPEN\", \"M\", 1, :<Routine )");
// The log is the server's: a login may only end its own rows.
const QString SqlLogZavreni = QStringLiteral("CALL Objct_Log_End( :<Id )");

} // namespace

TKMemIniData::TPrikazy PrikazyNastaveniModulu(const QString& idUzivatele, const QString& kodModulu)
{
    // The id is turned into a number and back, so only a number can get into the unquoted text.
    // The module code is quoted for the same reason: both are written into all four statements,
    // while section, property and value stay parameters.
    const QString u = QString::number(IdNaCislo(idUzivatele));
    const QString m = QuotedSQLStr(kodModulu);
    const QString radek = QStringLiteral(" where ID_UZIVA_PREUS=") + u + QStringLiteral(" and KOD_MOD_PREUS=") + m;
    // The wider condition, user and module, serves the Select, which loads all settings at once.
    // Update and Delete add section and property, or they would hit every setting of the module.
    const QString klic = radek + QStringLiteral(" and KOD_SKUP_PREUS = :PARSEKCE and KOD_VLAST_PREUS = :PARVLASTNOST");
    TKMemIniData::TPrikazy p;
    p.Select = QStringLiteral("SELECT ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS as SEKCE, KOD_VLAST_PREUS as "
                              "VLASTNOST, CAST(USER_PREF_READ_STRING (")
        + m + QStringLiteral(", KOD_SKUP_PREUS, KOD_VLAST_PREUS, \"\") AS VARCHAR(254)) as HODNOTA from TPREUS")
        + radek;
    p.Insert = QStringLiteral("insert into TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, "
                              "HODNOTA_PREUS) values (")
        + u + QStringLiteral(", ") + m + QStringLiteral(", :PARSEKCE, :PARVLASTNOST, :PARHODNOTA)");
    p.Update = QStringLiteral("update TPREUS set HODNOTA_PREUS = :PARHODNOTA") + klic;
    p.Delete = QStringLiteral("delete from TPREUS") + klic;
    return p;
}

qint64 LogujOtevreniModulu(TKSQLConnection& session, const QString& idKomponenty, const QString& jmenoOkna)
{
    // The default 0 means that no log row is known; the window's closing skips such an id.
    return session.DejSQLInt64(SqlLogOtevreni, 0,
                               {SQLArgId(QStringLiteral("IdObjct"), idKomponenty),
                                SQLArgText(QStringLiteral("Routine"), jmenoOkna)});
}

void LogujZavreniModulu(TKSQLConnection& session, qint64 idLogu)
{
    session.ProvedSQL(SqlLogZavreni, {SQLArgId(QStringLiteral("Id"), QString::number(idLogu))});
}

QString SqlInfoModulu()
{
    // Both joins are inner, so an object lacking its row in TSMKOM or TSMMOD is not found at all.
    // A null delay is read as 0.
    return QStringLiteral("SELECT o.ID_OBJCT, o.NAZEV_OBJCT, coalesce(m.SYNC_PAUZA_SMMOD, 0) FROM TOBJCT o "
                          "JOIN TSMKOM k ON k.ID_SMKOM = o.ID_OBJCT JOIN TSMMOD m ON m.ID_SMMOD = o.ID_OBJCT "
                          "WHERE k.NAZEV_TECH_SMKOM = :<Kod");
}

TKInfoModulu NactiInfoModulu(TKSQLConnection& session, const QString& kodModulu)
{
    TKInfoModulu info;
    TKCteni cteni(*session.QuePomocny(), SqlInfoModulu(), {SQLArgText(QStringLiteral("Kod"), kodModulu)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return info;
    // Fields are read by position, so this order must follow the SELECT list: id, name, delay.
    const auto& pole = data.Fields();
    info.IdObjektu = pole[0]->AsString();
    info.Nazev = pole[1]->AsString();
    info.SyncPauza = pole[2]->AsInteger();
    return info;
}

QString SqlVazbyUzivatele()
{
    // IdUserLumra stands in the text itself and is not a parameter, so the question concerns the
    // login of the connection whoever calls.
    return QStringLiteral("SET :Result = Exists(SELECT * from TVAZBY where ID_A_VAZBY = :<IdA and ID_B_VAZBY = "
                          "IdUserLumra and ID_ROLES_VAZBY = :<Role )");
}

bool MaVazbuUzivatele(TKSQLConnection& session, const QString& idModulu, int role)
{
    return session.DejSQLBool(SqlVazbyUzivatele(), false,
                              {SQLArgId(QStringLiteral("IdA"), idModulu), SQLArgInt(QStringLiteral("Role"), role)});
}

QString SqlNastaveniVazbyUzivatele(bool vazat)
{
    // Creating does not look for an existing link here; a caller that wants just one asks
    // MaVazbuUzivatele first. Removing takes no such care, since a DELETE that matches no row
    // changes nothing.
    return vazat ? QStringLiteral("Call Create_Vazba( :<IdA, IdUserLumra, :<Role )")
                 : QStringLiteral("DELETE from TVAZBY where ID_A_VAZBY = :<IdA and ID_B_VAZBY = IdUserLumra "
                                  "and ID_ROLES_VAZBY = :<Role");
}

void NastavVazbuUzivatele(TKSQLConnection& session, const QString& idModulu, int role, bool vazat)
{
    session.ProvedSQL(SqlNastaveniVazbyUzivatele(vazat),
                      {SQLArgId(QStringLiteral("IdA"), idModulu), SQLArgInt(QStringLiteral("Role"), role)});
}

bool ProvedProceduruKontroly(TKSQLConnection& session, const QString& nazev)
{
    // A procedure's name cannot be a parameter and is joined to the text, so its form is tested
    // before the catalogue is asked. ICTRI_AB1 passes; "ICTRI_A B" and "1AB" end here without a
    // query.
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifikator.match(nazev).hasMatch() || !session.ExistujeWbObjekt(nazev, QV_CATEG_PROC))
        return false;
    session.ProvedSQL(QStringLiteral("call ") + nazev);
    return true;
}

QRect UmistiUlozeneOkno(const QRect& ulozene, const QRect& plocha)
{
    // One axis: the near edge and the size against the area's.
    const auto osa = [](int zacatek, int velikost, int zacatekPlochy, int velikostPlochy) {
        // This comes first, so that the overflow test below works with the corrected start. On an
        // area from 0 to 1000, a start of -50 with size 400 becomes 0 and the size stays.
        if (zacatek < zacatekPlochy)
            zacatek = zacatekPlochy;
        // On the same area, start 900 with size 400 would end at 1300, so it is centred at (1000 -
        // 400) / 2 = 300. A size of 1200 cannot fit and starts at 0.
        if (zacatek + velikost > zacatekPlochy + velikostPlochy)
            zacatek = velikost > velikostPlochy ? zacatekPlochy : zacatekPlochy + (velikostPlochy - velikost) / 2;
        // The size is cut only now, because the tests above need the saved one: 1200 becomes 1000.
        return std::pair{zacatek, std::min(velikost, velikostPlochy)};
    };
    const auto [top, vyska] = osa(ulozene.top(), ulozene.height(), plocha.top(), plocha.height());
    const auto [left, sirka] = osa(ulozene.left(), ulozene.width(), plocha.left(), plocha.width());
    return QRect(left, top, sirka, vyska);
}

TKPrirazeniVazeb SdileniKalendare(const QString& idUzivatele)
{
    TKPrirazeniVazeb p;
    p.TabulkaProti = QStringLiteral("TUZIVA");
    p.IdTypVazby = 222;
    p.IdZaklad = idUzivatele;
    p.StranaZaklad = u'A';
    // Leaves out users whose id is also in TSABLO, and the logged-in user, who would otherwise be
    // offered access to their own calendar.
    p.PodminkaDostupne = QStringLiteral("not Exists(SELECT * from TSABLO where ID_SABLO = ID_UZIVA) and "
                                        "ID_UZIVA <> IdUserLumra");
    p.Napoveda = QStringLiteral("Vyberte uživatele, kterým povolujete vstup do vašeho kalendáře a\r\n"
                                "přesuňte je z levého seznamu do pravého.");
    p.NadpisDostupne = QStringLiteral("Uživatelé bez přístupu");
    p.NadpisPrirazene = QStringLiteral("Uživatelé s přístupem");
    p.DotazPrirazeni = QStringLiteral("Povolit sdílení kalendáře uživatele %s uživateli %s?");
    p.DotazVyrazeni = QStringLiteral("Zakázat sdílení kalendáře uživatele %s uživateli %s?");
    p.Titulek = QStringLiteral("Povolení sdílení kalendáře");
    p.HelpKeyword = QStringLiteral("K_Konfigurace_UzivPref_H#SDILENI_KALENDARE");
    return p;
}

QString SqlEchoSms(const QString& adresa)
{
    // An empty address is stored as NULL, not as an empty text. The row is chosen by IdUserLumra,
    // so a login changes only its own address.
    return QStringLiteral("UPDATE TUZIVA SET ELADR_ECHO_SMS_UZIVA=")
        + (adresa.isEmpty() ? QStringLiteral("NULL") : QuotedSQLStr(adresa))
        + QStringLiteral(" WHERE ID_UZIVA = IdUserLumra");
}

QString SqlResetStavuOken(const QString& idUzivatele)
{
    return QStringLiteral("DELETE from TGLIFK  where ID_UZIVA_GLIFK=%1").arg(IdNaCislo(idUzivatele));
}
