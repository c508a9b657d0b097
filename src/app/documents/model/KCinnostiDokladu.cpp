/*
 * Runs checks and actions on documents as SQL over the session the caller supplies, keeping no
 * state of its own between calls. Questions ask for a single value and pass a default along, while
 * actions call a database procedure. Setting price-list prices differs: it fills the parameters of
 * a stored-procedure object borrowed from the session and reads a text back.
 */
#include "app/documents/model/KCinnostiDokladu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TParams.h"

namespace KCinnostiDokladu {

bool MaRegistraciDph(TKSQLConnection& session, const QString& idOrganizace)
{
    // EXISTS makes one matching row as good as several.
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT 1 FROM TVATOR WHERE ID_ORGAN_VATOR = :<IdOrgan)"),
                              false, {SQLArgId(QStringLiteral("IdOrgan"), idOrganizace)});
}

int KopirujPredkontace(TKSQLConnection& session, const QString& idPredlohy, const QString& idDokla)
{
    // The source comes first and the target second; swapped, the copy would run the other way.
    return session.DejSQLInt(QStringLiteral("SET :Result = Cp_predkontace(:<IdZdroj, :<IdCil)"), 0,
                             {SQLArgId(QStringLiteral("IdZdroj"), idPredlohy), SQLArgId(QStringLiteral("IdCil"), idDokla)});
}

void ResetNazvuRadku(TKSQLConnection& session, const QString& idDokla)
{
    session.ProvedSQL(QStringLiteral("CALL Reset_Nazvu_Radku_Dokladu(:<IdDokla)"),
                      {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

bool LzeMenitRadky(TKSQLConnection& session, const QString& idDokla)
{
    // The left join keeps an object that has no TDOKLA row. Its issued flag is then null and
    // counts as false, so the write right alone decides.
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT NOT coalesce(VYSTAVEN_DOKLA, false) AND "
                                             "Pravo_Objct_Uziv(ID_OBJCT, 'W') from TOBJCT LEFT JOIN TDOKLA ON "
                                             "ID_DOKLA = ID_OBJCT where ID_OBJCT = :<IdDokla)"),
                              false, {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

void ModifikujCastky(TKSQLConnection& session, const QString& idDokla, double hodnota, const QString& zpusob)
{
    // The way of changing the amounts is passed on as given; the database procedure interprets it.
    session.ProvedSQL(QStringLiteral("CALL Modifikuj_Castky_Dokladu(:<IdDokla, :<Hodnota, :<TypKoef)"),
                      {SQLArgId(QStringLiteral("IdDokla"), idDokla), TKSQLArg{QStringLiteral("Hodnota"), hodnota, KT_FLOAT},
                       SQLArgText(QStringLiteral("TypKoef"), zpusob)});
}

QString ProceduraCenikovychCen(const QString& kodTridy)
{
    // The test is a case-sensitive prefix match: OBDODL and any longer code starting with it
    // choose the first routine, while OBDOD or an empty code chooses the second.
    return kodTridy.startsWith(QLatin1String("OBDODL")) ? QStringLiteral("Nastav_Cenik_Ceny_Dokov")
                                                          : QStringLiteral("Nastav_Cenik_Ceny_Dokob");
}

QString NastavCenikoveCeny(TKSQLConnection& session, const QString& idDokla, const QString& kodTridy)
{
    // The object belongs to the session and is not deleted here. The name is set first because the
    // parameters filled in below are those of the named procedure.
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(ProceduraCenikovychCen(kodTridy));
    proc->ParamByName(QStringLiteral("IdHlava"))->SetValue(IdNaCislo(idDokla));
    proc->ParamByName(QStringLiteral("ZapisHist"))->SetAsBoolean(false);
    // A note's routine is the orders' one, which also multiplies the prices.
    if (TParam* koeficient = proc->Params()->FindParam(QStringLiteral("Koeficient")))
        koeficient->SetAsString(QStringLiteral("1"));
    // The object is reused, so the result is cleared to keep an earlier text from being taken for
    // this run's answer.
    proc->ParamByName(QStringLiteral("Vysledek"))->Clear();
    proc->Execute();
    return proc->ParamByName(QStringLiteral("Vysledek"))->AsString();
}

void ZaradDoObdobiIntrastat(TKSQLConnection& session, const QString& idDolis, const QString& idObdobi)
{
    // The delivery note is the first end of the link and the period the second; the constant gives
    // the kind of link.
    session.ProvedSQL(QStringLiteral("CALL Create_Vazba(:<IdDolis, :<IdObdobi, :<TypVazby)"),
                      {SQLArgId(QStringLiteral("IdDolis"), idDolis), SQLArgId(QStringLiteral("IdObdobi"), idObdobi),
                       SQLArgInt(QStringLiteral("TypVazby"), TypVaz_SlozDoklad)});
}

void ResetujIntrastat(TKSQLConnection& session, const QString& idDolis)
{
    session.ProvedSQL(QStringLiteral("CALL Nacti_Data_Intrastat_Dolis(:<IdDolis)"),
                      {SQLArgId(QStringLiteral("IdDolis"), idDolis)});
}

TStavKurzRozdilu StavKurzRozdilu(TKSQLConnection& session, const QString& idDokla)
{
    // An empty payment currency falls back to the document's currency, and a null one there to the
    // own currency, which gives 0. With own currency CZK and a document in EUR, the result is 2 if
    // it is not issued and the user may write to it, otherwise 1.
    const int stav = session.DejSQLInt(
        QStringLiteral("SET :Result = (SELECT CASE WHEN coalesce(nullif(MENA_PEDOK, ''), MENA_DOKLA, Vlastni_Mena()) "
                       "= Vlastni_Mena() THEN 0 WHEN NOT coalesce(VYSTAVEN_DOKLA, false) AND "
                       "Pravo_Objct_Uziv(ID_DOKLA, 'W') THEN 2 ELSE 1 END from TDOKLA JOIN TPEDOK ON ID_PEDOK = "
                       "ID_DOKLA where ID_DOKLA = :<IdDokla)"),
        0, {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
    // The number unfolds into two flags: 0 gives false and false, 1 gives true and false, 2 gives
    // true and true. The second is therefore never set without the first.
    return {stav > 0, stav > 1};
}

QString NazevZasobniku(TKSQLConnection& session, const QString& idDokla)
{
    // The name returned is that of the document's parent object, not of the document itself.
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT Dej_Nazev_Objct(OTEC_OBJCT) from TOBJCT where ID_OBJCT = :<IdDokla)"),
        QString(), {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

void ZuctujKurzRozdil(TKSQLConnection& session, const QString& idDokla, bool bankovniVypis)
{
    // Both procedures take the same single parameter, so only the SQL text depends on the flag.
    session.ProvedSQL(bankovniVypis ? QStringLiteral("Call Zuctuj_kurs_rozdil_BU ( :<IdDokla )")
                                    : QStringLiteral("Call Zuctuj_kurs_rozdil_PD ( :<IdDokla )"),
                      {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

} // namespace KCinnostiDokladu
