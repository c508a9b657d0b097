/*
 * Gathers the database steps and small text rules behind exporting a payment order to a bank file.
 * NactiExportUctu reads the settings of the account the order hangs under, SpustExport runs a
 * listed procedure, ObsahExportu then reads the bytes stored under the order's id, and ZapisSoubor
 * puts them on disk. Helpers in between turn the procedure's file filter into a suffix and dialog
 * entries and compare folders. The functions keep no state of their own; they share the session
 * passed in and the rows on the server. The remaining queries supply the order's totals and the
 * recipient accounts of a summed order.
 */
#include "app/orders/model/KOdeslaniPrikazu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace {

// Binds under the name "Id", so it fits any statement with the placeholder :<Id. Despite the name
// it also carries account and document ids below.
TKSQLArg IdPrikazu(const QString& id)
{
    return SQLArgId(QStringLiteral("Id"), id);
}

// Trims the value, so padding in a stored name, path or code does not reach comparisons, file
// paths or keys built from it.
QString Text(TSQLQuovaDataSet& data, const char* pole)
{
    return data.FieldByName(QLatin1String(pole))->AsString().trimmed();
}

} // namespace

// Groups by recipient and account together, and HAVING drops pairs with a single payment. A
// recipient with three payments to one account and one to another gives one row, with POCET 3. The
// inner join leaves out payments that have no document.
const QString SqlUctuPrijemcu = QStringLiteral(
    "SELECT d.ID_ACTOR_DOKLA, Dej_Nazev_Objct(d.ID_ACTOR_DOKLA) AS NAZEV_ACTOR, r.CISLO_BANUC_PLAKA, count(*) AS POCET "
    "FROM TPLAKA r JOIN TDOKLA d ON d.ID_DOKLA = r.ID_PARDO_PLAKA WHERE r.ID_PLAPR_PLAKA = :<Id "
    "GROUP BY d.ID_ACTOR_DOKLA, r.CISLO_BANUC_PLAKA HAVING count(*) > 1 ORDER BY NAZEV_ACTOR, r.CISLO_BANUC_PLAKA");

// The left joins keep a payment in the list even when its document, object or order row is not
// found. Amounts are shown without sign, and ID_PLAKA settles the order of payments due on the
// same day.
const QString SqlRozpisu = QStringLiteral(
    "SELECT o.CISLO_OBJCT, CAST(abs(r.CASTKA_OPER_PLAKA) AS numeric(12, 2)) AS CASTKA, r.VARS_PLAKA, "
    "r.DAT_SPLAT_PLAKA, r.SWIFT_BANUC_PLAKA, r.FORMA_UHR_PLAKA, r.CISLO_BANUC_PLAKA, r.PLAPR_VYSTAVEN_PLAKA, "
    "r.UHRAZENO_PLAKA, p.ODESLAN_PLAPR, r.STRANA_PLAKA, d.ID_ACTOR_DOKLA, p.ID_PLAPR, d.ID_DOKLA FROM TPLAKA r "
    "LEFT JOIN TDOKLA d ON d.ID_DOKLA = r.ID_PARDO_PLAKA LEFT JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA "
    "LEFT JOIN TPLAPR p ON p.ID_PLAPR = r.ID_PLAPR_PLAKA WHERE r.ID_PLAPR_PLAKA = :IDPlatPrik "
    "AND r.CISLO_BANUC_PLAKA = :CisUctu ORDER BY r.DAT_SPLAT_PLAKA, r.ID_PLAKA");

const QString SestavaRozpisu = QStringLiteral("X_PLAT_PRIK_ROZPIS");

bool JeSouhrnnyPrikaz(TKSQLConnection& session, const QString& idPrikazu)
{
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT SOUHRN_UCTU_PLAPR FROM TPLAPR WHERE ID_PLAPR = :<Id)"), false,
        {IdPrikazu(idPrikazu)});
}

bool JeOdeslanyPrikaz(TKSQLConnection& session, const QString& idPrikazu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT ODESLAN_PLAPR FROM TPLAPR WHERE ID_PLAPR = :<Id)"),
                              false, {IdPrikazu(idPrikazu)});
}

int PocetRadkuPrikazu(TKSQLConnection& session, const QString& idPrikazu)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TPLAKA WHERE ID_PLAPR_PLAKA = :<Id)"),
                             0, {IdPrikazu(idPrikazu)});
}

void NastavOdeslani(TKSQLConnection& session, const QString& idPrikazu, bool hodnota, bool naostro)
{
    session.ProvedSQL(QStringLiteral("CALL PAN_ODESLAN_PLAPR(:<IdObjct, :<Hodnota, :<Naostro)"),
                      {SQLArgId(QStringLiteral("IdObjct"), idPrikazu), SQLArgBool(QStringLiteral("Hodnota"), hodnota),
                       SQLArgBool(QStringLiteral("Naostro"), naostro)});
}

// The account is the order's parent object, and the same id keys both its settings row and its
// bank row. Both are inner joins, so a missing row in either ends in the exception just as a
// missing parent does.
TExportUctu NactiExportUctu(TKSQLConnection& session, const QString& idPrikazu)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT k.ID_SLDKL, k.EXP_PROC_NAME_SLDKL, k.EXP_FILENAME_MASK_SLDKL, k.EXP_PATH_SLDKL, "
                                 "s.SWIFT_BANUC_SLBUC FROM TOBJCT o JOIN TSLDKL k ON k.ID_SLDKL = o.OTEC_OBJCT "
                                 "JOIN TSLBUC s ON s.ID_SLBUC = k.ID_SLDKL WHERE o.ID_OBJCT = :<Id"),
                  {IdPrikazu(idPrikazu)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        throw ExceptLumravia(QStringLiteral("Platební příkaz nemá bankovní účet."));
    // The values fill TExportUctu by position. All five are strings, so a changed order here or in
    // the struct would still compile and put a value in the wrong field.
    return {Text(data, "ID_SLDKL"), Text(data, "EXP_PROC_NAME_SLDKL"), Text(data, "EXP_FILENAME_MASK_SLDKL"),
            Text(data, "EXP_PATH_SLDKL"), Text(data, "SWIFT_BANUC_SLBUC")};
}

QString VychoziProceduraBanky(TKSQLConnection& session, const QString& swift)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT EXP_PROC_NAME_BANKY FROM TBANKY WHERE SWIFT_BANKY = :<Swift)"),
                             QString(), {SQLArgText(QStringLiteral("Swift"), swift)});
}

// Writes to the account's row, not the order's, so the next NactiExportUctu of any order under
// this account reads the new procedure.
void UlozProceduruUctu(TKSQLConnection& session, const QString& idUctu, const QString& procedura)
{
    session.ProvedSQL(QStringLiteral("UPDATE TSLDKL SET EXP_PROC_NAME_SLDKL = :<Procedura WHERE ID_SLDKL = :<Id"),
                      {SQLArgText(QStringLiteral("Procedura"), procedura), IdPrikazu(idUctu)});
}

// Like the procedure, the folder belongs to the account and is shared by its orders. The value is
// stored as given; JeJinaSlozka evens out a trailing separator when it compares.
void UlozSlozkuUctu(TKSQLConnection& session, const QString& idUctu, const QString& slozka)
{
    session.ProvedSQL(QStringLiteral("UPDATE TSLDKL SET EXP_PATH_SLDKL = :<Slozka WHERE ID_SLDKL = :<Id"),
                      {SQLArgText(QStringLiteral("Slozka"), slozka), IdPrikazu(idUctu)});
}

// An empty name is answered without asking the server. The type 'BP' is part of the test, so a
// procedure listed only under another type does not pass.
bool JeExportniProcedura(TKSQLConnection& session, const QString& procedura)
{
    return !procedura.isEmpty()
        && session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT 1 FROM TEPDKL WHERE PROC_NAME_EPDKL = "
                                             ":<Procedura AND DRUH_EPDKL = 'BP')"),
                              false, {SQLArgText(QStringLiteral("Procedura"), procedura)});
}

QString SpustExport(TKSQLConnection& session, const QString& procedura, const QString& idPrikazu,
                    const QString& uzivCast)
{
    // The name comes from a shared row: only a listed procedure runs, and
    // the call quotes it.
    if (!JeExportniProcedura(session, procedura))
        throw ExceptLumravia(
            QStringLiteral("Procedura \"%1\" není exportní procedurou platebních příkazů.").arg(procedura));
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    // The name is set first because the parameters are then looked up by name on that procedure.
    proc->SetProcName(procedura);
    proc->ParamByName(QStringLiteral("IdPlapr"))->SetValue(IdNaCislo(idPrikazu));
    proc->ParamByName(QStringLiteral("UsrPart"))->SetAsString(uzivCast);
    proc->Execute();
    // FileName is an output of the procedure, so it can be read only after Execute. The file's
    // bytes are not returned here; ObsahExportu fetches them separately.
    return proc->ParamByName(QStringLiteral("FileName"))->AsString();
}

// Returns the filter as stored, in the "description|pattern" form that PriponaZFiltru and
// FiltrDialogu take apart.
QString FiltrProcedury(TKSQLConnection& session, const QString& procedura)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT FILE_NAME_EPDKL FROM TEPDKL WHERE PROC_NAME_EPDKL = :<Procedura)"),
        QString(), {SQLArgText(QStringLiteral("Procedura"), procedura)});
}

// Only the first pattern of the first pair counts: "Banka|*.kpc;*.txt" gives "*.kpc" and then
// "kpc". Text without a bar has no pattern part and gives an empty result.
QString PriponaZFiltru(const QString& filtr)
{
    const QStringList casti = filtr.split(QLatin1Char('|'));
    if (casti.size() < 2)
        return {};
    QString vzor = casti.at(1).trimmed();
    if (vzor.endsWith(QLatin1Char(';')))
        vzor.chop(1);
    vzor = vzor.section(QLatin1Char(';'), 0, 0);
    // The last dot decides, so "*.tar.gz" gives "gz", and a pattern without a dot gives nothing.
    const int tecka = vzor.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka < 0 ? QString() : vzor.mid(tecka + 1);
    // A wildcard cannot serve as a real suffix: "*.*" would give "*", so it comes back empty
    // instead.
    return pripona.contains(QLatin1Char('*')) || pripona.contains(QLatin1Char('?')) ? QString() : pripona;
}

// Reads the filter in pairs and rewrites the pattern separators from semicolons to spaces.
// "Banka|*.kpc;*.txt;" becomes "Banka (*.kpc *.txt)".
QString FiltrDialogu(const QString& filtr)
{
    const QStringList casti = filtr.split(QLatin1Char('|'));
    QStringList polozky;
    // The step of two moves from description to description, and the bound i + 1 ignores a last
    // description that has no pattern after it.
    for (int i = 0; i + 1 < casti.size(); i += 2) {
        QString vzory = casti.at(i + 1).trimmed();
        vzory.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Collapses the spaces left by a doubled or trailing semicolon, so such a pattern list
        // does not carry blanks into the parentheses. A list of semicolons alone becomes empty and
        // its pair is skipped.
        vzory = vzory.simplified();
        const QString popis = casti.at(i).trimmed();
        if (vzory.isEmpty())
            continue;
        // A description that shows its patterns already is the entry.
        polozky << (popis.endsWith(QStringLiteral("(") + vzory + QLatin1Char(')'))
                        ? popis
                        : popis + QStringLiteral(" (") + vzory + QLatin1Char(')'));
    }
    return polozky.join(QStringLiteral(";;"));
}

// Takes one off the order's counter in a single statement, so no value read earlier by the client
// is written back. 3 becomes 2, while the condition leaves 0 at 0 rather than going negative.
void VratPoradiSouboru(TKSQLConnection& session, const QString& idPrikazu)
{
    session.ProvedSQL(QStringLiteral("UPDATE TPLAPR SET FNM_PORCIS_DEN_PLAPR = FNM_PORCIS_DEN_PLAPR - 1 "
                                     "WHERE ID_PLAPR = :<Id AND FNM_PORCIS_DEN_PLAPR > 0"),
                      {IdPrikazu(idPrikazu)});
}

QString SlozkaSouboru(const QString& soubor)
{
    return QDir::toNativeSeparators(QFileInfo(soubor).absolutePath() + QLatin1Char('/'));
}

// Both sides are cleaned before comparing because the stored folder may end with a separator, as
// SlozkaSouboru returns it, while absolutePath has none. With the default "/export/", the file
// "/export/a.kpc" is not in another folder.
bool JeJinaSlozka(const QString& vychozi, const QString& soubor)
{
    if (vychozi.trimmed().isEmpty())
        return true;
    return QDir::cleanPath(vychozi.trimmed()) != QDir::cleanPath(QFileInfo(soubor).absolutePath());
}

// The content is stored in the document row that has the order's own id. A missing row gives an
// empty array, the same as a row with empty content, so the caller cannot tell the two apart.
QByteArray ObsahExportu(TKSQLConnection& session, const QString& idPrikazu)
{
    TKCteni cteni(&session, QStringLiteral("SELECT OBSAH_DOKUM FROM TDOKUM WHERE ID_DOKUM = :<Id"),
                  {IdPrikazu(idPrikazu)});
    return cteni.Data().Eof() ? QByteArray() : cteni.Data().FieldByName(QStringLiteral("OBSAH_DOKUM"))->AsBytes();
}

// QSaveFile writes to a temporary file and replaces the target only in commit. If the open, the
// write or a short write fails, commit is not reached and an existing target stays as it was.
void ZapisSoubor(const QString& soubor, const QByteArray& obsah)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        throw ExceptLumravia(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(soubor),
                                                                            f.errorString()));
}

// The side splits the amounts, 'M' into PRIJMY and 'D' into VYDAJE. A sum over no rows is null, so
// coalesce turns an order without payments into zeros.
const QString SqlRekapitulace = QStringLiteral(
    "SELECT count(*) AS POCET, coalesce(sum(CASE WHEN STRANA_PLAKA = 'M' THEN CASTKA_OPER_PLAKA ELSE 0 END), 0) AS "
    "PRIJMY, coalesce(sum(CASE WHEN STRANA_PLAKA = 'D' THEN CASTKA_OPER_PLAKA ELSE 0 END), 0) AS VYDAJE "
    "FROM TPLAKA WHERE ID_PLAPR_PLAKA = :<Id");

// An account without a row gives two empty strings rather than an exception, unlike
// NactiExportUctu.
TCisloUctu CisloUctu(TKSQLConnection& session, const QString& idUctu)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT CISLO_BANUC_SLBUC, SWIFT_BANUC_SLBUC FROM TSLBUC WHERE ID_SLBUC = :<Id"),
                  {IdPrikazu(idUctu)});
    TSQLQuovaDataSet& data = cteni.Data();
    return data.Eof() ? TCisloUctu{} : TCisloUctu{Text(data, "CISLO_BANUC_SLBUC"), Text(data, "SWIFT_BANUC_SLBUC")};
}

// No Eof test is needed: an aggregate without GROUP BY returns one row even for an order with no
// payments. Rows of M 100, M 50 and D -30 give a count of 3, income 150 and outgoings 30.
TRekapitulacePrikazu RekapitulacePrikazu(TKSQLConnection& session, const QString& idPrikazu)
{
    TKCteni cteni(&session, SqlRekapitulace, {IdPrikazu(idPrikazu)});
    TSQLQuovaDataSet& data = cteni.Data();
    // The flag removes the sign for outgoings only. Income keeps its sign, so a negative total
    // stays visible as such.
    const auto castka = [&](const char* pole, bool kladne) {
        const double hodnota = data.FieldByName(QLatin1String(pole))->AsFloat();
        return FormatFloat(QStringLiteral("#,##0.00"), kladne ? std::abs(hodnota) : hodnota);
    };
    return {data.FieldByName(QStringLiteral("POCET"))->AsInteger(), castka("PRIJMY", false), castka("VYDAJE", true)};
}

// The CASE has no ELSE, so none or several accounts give null instead of an arbitrary id. min only
// makes the single id usable beside count.
QString JedinyBankovniUcet(TKSQLConnection& session)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT CASE WHEN count(*) = 1 THEN min(ID_OBJCT) END "
                                            "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU' AND NOT SABLONA_OBJCT "
                                            "AND NOT DELETED_OBJCT)"));
}

// With the account 7, an empty filter becomes "OTEC_OBJCT=7", and "A=1" becomes "A=1 and
// OTEC_OBJCT=7".
QString FiltrSablonUctu(const QString& filtr, const QString& idUctu)
{
    // The id enters the condition as a number only.
    const QString podminka = QStringLiteral("OTEC_OBJCT=") + QString::number(IdNaCislo(idUctu));
    if (filtr.contains(podminka))
        return filtr;
    return filtr.isEmpty() ? podminka : filtr + QStringLiteral(" and ") + podminka;
}

std::vector<TUcetPrijemce> UctyPrijemcu(TKSQLConnection& session, const QString& idPrikazu)
{
    std::vector<TUcetPrijemce> ucty;
    TKCteni cteni(&session, SqlUctuPrijemcu, {IdPrikazu(idPrikazu)});
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        ucty.push_back({Text(data, "ID_ACTOR_DOKLA"), Text(data, "NAZEV_ACTOR"), Text(data, "CISLO_BANUC_PLAKA"),
                        data.FieldByName(QStringLiteral("POCET"))->AsInteger()});
    return ucty;
}

// Undoes TUcetPrijemce::Klic: "12;555/0100" gives "12" here and "555/0100" in UcetZKlice. The
// separator must stay the same in all three.
QString PrijemceZKlice(const QString& klic)
{
    return klic.section(QLatin1Char(';'), 0, 0);
}

// Takes everything after the first semicolon, so an account text that contains a semicolon itself
// comes back whole.
QString UcetZKlice(const QString& klic)
{
    return klic.section(QLatin1Char(';'), 1);
}
