/*
 * Decides how the rows of a source document are carried in bulk into target documents, and runs
 * the queries and procedures this needs. UrciSmer and DruhZdroje reduce the source's class to a
 * direction and a kind, which the texts, the row filter and CiloveTridy work from. NutneUcely
 * loads the permitted pairs of purpose and class, PatriDoCile tests a row against them, and
 * VolbaRadku settles what happens to the row. OddelNepripravene splits a row, and
 * PrirazKDodacimuListu assigns a whole list of rows to a delivery note.
 */
#include "app/orders/model/KObjedZapisDavka.h"

#include "app/documents/model/KZapisDavka.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace KObjedZapisDavka {

QChar UrciSmer(QChar smer, const QString& tridaZdroje)
{
    // X is the direction still undecided, and the source's class settles it; the match is exact,
    // so a class other than OBDMSMBZ gives P.
    if (smer != u'X')
        return smer;
    return tridaZdroje == QLatin1String("OBDMSMBZ") ? u'V' : u'P';
}

int DruhZdroje(const QString& tridaZdroje)
{
    if (tridaZdroje.startsWith(QLatin1String("OBDM")))
        return 0;
    if (tridaZdroje.startsWith(QLatin1String("OBDODL")))
        return 1;
    // Kind 2 takes whatever is left; CiloveTridy finds its rows through TDOKOB instead of a column
    // of TDOKOV.
    return 2;
}

QString Titulek(QChar smer)
{
    if (smer == u'P')
        return QStringLiteral("Zpracování příjmu");
    if (smer == u'V')
        return QStringLiteral("Zpracování expedice");
    return QStringLiteral("Zpracování přenosu řádků do více dokladů");
}

QString TextFiltru(QChar smer)
{
    return smer == u'V' ? QStringLiteral("Pouze k expedici") : QStringLiteral("Pouze k příjmu");
}

QString TridaDodacichListu(QChar smer)
{
    return smer == u'V' ? QStringLiteral("OBDODLVY") : QStringLiteral("OBDODLPR");
}

QString FiltrRadku(QChar smer, bool pouzeDoporucene)
{
    QString filtr = QStringLiteral("STAV_OBJED_DOKOV < \"X\" and ID_DOLIS_DOKOV = Null");
    if (pouzeDoporucene)
        filtr += smer == u'V' ? QStringLiteral(" and \" EXP EXU \" .=. DOPORUCENI_DOKOV")
                              : QStringLiteral(" and \" SLD URG \" .=. DOPORUCENI_DOKOV");
    return filtr;
}

QStringList CiloveTridy(TKSQLConnection& session, const QString& idZdroje, int druhZdroje)
{
    // Delivery notes come first, then the OBDOSK classes, then the rest, by class within each
    // group. The leading space is needed because the text is appended to either query.
    static const QString Poradi = QStringLiteral(
        " order by CASE WHEN TRIDA_UDOTR .= \"OBDODL\" THEN 0 WHEN TRIDA_UDOTR .= \"OBDOSK\" THEN 1 ELSE 2 END, "
        "TRIDA_UDOTR");
    QString sql;
    if (druhZdroje == 2) {
        sql = QStringLiteral("SELECT TRIDA_UDOTR from TUDOTR, TDOKOV, TDOKOB where NUTNY_UDOTR AND "
                             "UCEL_DODAV_UDOTR = UCEL_DODAVKY_DOKOV AND ID_DOKOV = ID_DOKOV_DOKOB AND "
                             "ID_DOKLA_DOKOB = :<IdZdroj GROUP BY TRIDA_UDOTR");
    } else {
        const QString sloupec = druhZdroje == 0 ? QStringLiteral("ID_OBJED_DOKOV") : QStringLiteral("ID_DOLIS_DOKOV");
        sql = QStringLiteral("SELECT TRIDA_UDOTR from (SELECT DISTINCT UCEL_DODAVKY_DOKOV from TDOKOV where %1 = "
                             ":<IdZdroj) u, (SELECT * from TUDOTR where NUTNY_UDOTR) t where "
                             "UCEL_DODAV_UDOTR = UCEL_DODAVKY_DOKOV group by TRIDA_UDOTR")
                  .arg(sloupec);
    }
    QStringList tridy;
    TKCteni cteni(*session.QuePomocny(), sql + Poradi, {SQLArgId(QStringLiteral("IdZdroj"), idZdroje)});
    // Trimmed because PatriDoCile looks the class up as part of an exact key and does not trim
    // tridaCile itself.
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        tridy << data.FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().trimmed();
    return tridy;
}

QSet<QString> NutneUcely(TKSQLConnection& session)
{
    QSet<QString> nutne;
    TKCteni cteni(*session.QuePomocny(),
                  QStringLiteral("SELECT UCEL_DODAV_UDOTR, TRIDA_UDOTR from TUDOTR where NUTNY_UDOTR"));
    // The key is the purpose, '|' and the class; PatriDoCile has to build it the same way or no
    // row would match.
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        nutne.insert(data.FieldByName(QStringLiteral("UCEL_DODAV_UDOTR"))->AsString().trimmed() + u'|'
                     + data.FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().trimmed());
    return nutne;
}

bool PatriDoCile(const QSet<QString>& nutne, const QString& ucel, const QString& tridaCile,
                 const QString& tridaProduktu)
{
    if (!nutne.contains(ucel.trimmed() + u'|' + tridaCile))
        return false;
    // A stock document accepts only products whose class starts with OBPDSK, so a row with an
    // empty product class is refused there but can still go into other documents.
    return !JeSkladovyDoklad(tridaCile) || tridaProduktu.startsWith(QLatin1String("OBPDSK"));
}

int RezimRadku(const QString& tridaCile, bool maProdukt)
{
    if (tridaCile == QLatin1String("OBDOSKVY"))
        return 0;
    return tridaCile.startsWith(QLatin1String("OBDODDPR")) && maProdukt ? 2 : 1;
}

TVolbaRadku VolbaRadku(double mnozUser, double mnozRadku, bool maCenu, bool doDodacihoListu)
{
    // The order matters: a quantity of 0 leaves before the price is looked at, so a row that isn't
    // being moved raises no complaint about a missing price.
    if (mnozUser == 0)
        return TVolbaRadku::Preskocit;
    if (!maCenu)
        return TVolbaRadku::BezCeny;
    // Example: 3 of 10 into a delivery note gives Rozdelit, while 3 of 10 into another document,
    // 12 of 10 or a negative quantity give Prenest.
    if (doDodacihoListu && mnozUser > 0 && mnozUser < mnozRadku)
        return TVolbaRadku::Rozdelit;
    return TVolbaRadku::Prenest;
}

QString ZpravaBezCeny(const QString& nazevRadku)
{
    return QStringLiteral("V řádku \"%1\"\nnení určena cena, nelze tedy přenášet.").arg(nazevRadku);
}

QString DotazRozdeleni(const QString& nazevRadku, double mnozUser, double mnozRadku)
{
    // The three-argument arg replaces in one pass, so a mark such as %2 inside the row's name
    // stays plain text.
    return QStringLiteral("Řádek \"%1\" má k přenosu připraveno %2 z %3.\n"
                          "Rozdělit jej a do dodacího listu přiřadit jen připravené množství?")
        .arg(nazevRadku, KZapisDavka::CisloText(mnozUser), KZapisDavka::CisloText(mnozRadku));
}

QString ZpravaDuplicitniTridy(const QString& trida)
{
    return QStringLiteral("TFormObjedZapisDavka.PridejTridu - třída %1 už tam je!").arg(trida);
}

// Picks a note only when there is no choice to make: the CASE has no ELSE, so none or several give
// null, and min merely turns the single id into an aggregate. The class must be equal, so
// subclasses don't count.
QString JedinyNevystavenyDodaciList(TKSQLConnection& session, const QString& idAktera, const QString& trida)
{
    if (idAktera.isEmpty() || !JeDodaciList(trida))
        return {};
    const TKSQLArgs args = {SQLArgId(QStringLiteral("IdAkter"), idAktera), SQLArgText(QStringLiteral("Trida"), trida)};
    // One question: the note when it is the only one.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT USER CASE WHEN Count(*) = 1 THEN BigInt2Str(min(ID_DOKLA)) "
                                            "END from TDOKLA, TOBJCT where VYSTAVEN_DOKLA = False and "
                                            "ID_ACTOR_DOKLA = :<IdAkter and ID_OBJCT = ID_DOKLA and TRIDA_OBJCT = :<Trida)"),
                             QString(), args);
}

TUdajeCile UdajeCile(TKSQLConnection& session, const QString& idCile)
{
    const TKSQLArgs args = {SQLArgId(QStringLiteral("IdDokla"), idCile)};
    // The one id serves both statements: the first goes from the document to its actor's name, the
    // second reads the document's own creation time.
    return {session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT, TDOKLA where ID_DOKLA = "
                                             ":<IdDokla and ID_OBJCT = ID_ACTOR_DOKLA)"),
                              QString(), args),
            session.DejSQLStr(QStringLiteral("SET :Result = (SELECT to_char(DAT_CREATE_OBJCT, 'DD.MM.YYYY HH24:MI') "
                                             "from TOBJCT where ID_OBJCT = :<IdDokla)"),
                              QString(), args)};
}

QString ChybaRezimuCil(TKSQLConnection& session, const QString& idCile, bool cenyVcetneDph)
{
    const TKSQLArgs args = {SQLArgId(QStringLiteral("IdDokla"), idCile)};
    const bool agenda = session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT DPH_AGENDA_DOKLA from TDOKLA where ID_DOKLA = :<IdDokla)"), false, args);
    // The code is read only when the agenda flag is set; otherwise the check gets an empty text.
    const QString cdph = agenda ? session.DejSQLStr(QStringLiteral("SET :Result = (SELECT CDPH_DOKLA from TDOKLA "
                                                                   "where ID_DOKLA = :<IdDokla)"),
                                                    QString(), args)
                                : QString();
    return KZapisDavka::ChybaRezimuCen(agenda, cdph.trimmed(), cenyVcetneDph);
}

void OddelNepripravene(TKSQLConnection& session, const QString& idDokov, double mnozUser, double mnozRadku)
{
    // The procedure gets the remainder, not the prepared part: 3 of 10 sends 7. mnozUser has to be
    // less than mnozRadku, which VolbaRadku has tested when it answers Rozdelit.
    session.ProvedSQL(QStringLiteral("Call Rozdel_Radek_DOKOV(:<IdDokov, :<Mnoz)"),
                      {SQLArgId(QStringLiteral("IdDokov"), idDokov),
                       TKSQLArg{QStringLiteral("Mnoz"), QVariant(mnozRadku - mnozUser), KT_FLOAT}});
}

int PrirazKDodacimuListu(TKSQLConnection& session, const QString& idDolis, const QStringList& idDokov)
{
    // Every id goes through as a number before the list is bound.
    QStringList cisla;
    for (const QString& id : idDokov)
        cisla << QString::number(IdNaCislo(id));
    // The rows go in a single call as one text such as "5,8,13". An empty list still runs the
    // procedure, with an empty text.
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Prirad_Radky_Dolis"));
    proc->ParamByName(QStringLiteral("IdDolis"))->SetValue(IdNaCislo(idDolis));
    proc->ParamByName(QStringLiteral("Radky"))->SetAsString(cisla.join(u','));
    proc->ParamByName(QStringLiteral("Pocet"))->Clear();
    proc->Execute();
    return proc->ParamByName(QStringLiteral("Pocet"))->AsInteger();
}

} // namespace KObjedZapisDavka
