/*
 * Asks the server about a single task, mostly through its stored functions, so the rules for the
 * solver, term, priority and state stay in the database. NactiSouhrn first looks for the task's
 * relation and goes on only when there is one; the id it returns can then be used to read the
 * relation's note.
 */
#include "app/contacts/model/KUkoly.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace KUkoly {

namespace {

// The name has to match the host variable :<IdUkolu in each statement that uses this argument.
TKSQLArg Ukol(const QString& idUkolu)
{
    return SQLArgId(QStringLiteral("IdUkolu"), idUkolu);
}

} // namespace

QString PodminkaNesplnenych()
{
    // This is a bare OR, so it needs brackets when joined to another condition by AND. An end date
    // still in the future counts as unfinished.
    return QStringLiteral("DAT_ZANIK_OBJCT = null or DAT_ZANIK_OBJCT > Current_timestamp");
}

QString TextUzlu(TKSQLConnection& session, const QString& idUkolu)
{
    // Without the coalesce, a missing solver's name would make the whole text null; with it, the
    // task "Inventura" gives "Inventura; ".
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Nazev_Objct(:<IdUkolu) + \"; \" + "
                                            "coalesce(Dej_Nazev_Objct(Dej_Ukol_Id_Resitele(:<IdUkolu)), \"\")"),
                             {}, {Ukol(idUkolu)});
}

bool JeSplnen(TKSQLConnection& session, const QString& idUkolu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Dej_ukol_stav_spln(:<IdUkolu)"), false, {Ukol(idUkolu)});
}

QString ZakazkaUkolu(TKSQLConnection& session, const QString& idUkolu)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_SMLBZ_TASKS) from TTASKS where ID_TASKS = :<IdUkolu)"), {},
        {Ukol(idUkolu)});
}

TSouhrnUkolu NactiSouhrn(TKSQLConnection& session, const QString& idUkolu)
{
    TSouhrnUkolu souhrn;
    const qint64 vazba =
        session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Ukolovou_Vazbu(:<IdUkolu)"), 0, {Ukol(idUkolu)});
    // A task without a relation gives the default summary, whose empty IdVazby tells the caller
    // so, and saves the four further questions.
    if (vazba <= 0)
        return souhrn;
    souhrn.IdVazby = QString::number(vazba);
    souhrn.Resitel = session.DejSQLStr(QStringLiteral("SET :Result = Dej_Nazev_Objct(Dej_Ukol_Id_Resitele(:<IdUkolu))"),
                                       {}, {Ukol(idUkolu)});
    souhrn.Termin = session.DejSQLDateTime(QStringLiteral("SET :Result = Dej_Ukol_Termin(:<IdUkolu)"), 0, {Ukol(idUkolu)});
    // The server functions give codes, which are turned into readable texts through the named code
    // lists.
    souhrn.Priorita = session.DejSQLStr(
        QStringLiteral("SET :Result = Dej_Text_Ciselnik(\"PRIORITA5\", Dej_Ukol_Prioritu(:<IdUkolu), \"M\")"), {},
        {Ukol(idUkolu)});
    souhrn.Stav = session.DejSQLStr(
        QStringLiteral("SET :Result = Dej_Text_Ciselnik(\"STAV_UKOLU\", Dej_Ukol_Stav(:<IdUkolu), \"M\")"), {},
        {Ukol(idUkolu)});
    return souhrn;
}

QByteArray NactiPoznamkuVazby(TKSQLConnection& session, const QString& idVazby)
{
    TKCteni cteni(&session, QStringLiteral("SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_VAZBY = :<IdVazby"),
                  {SQLArgId(QStringLiteral("IdVazby"), idVazby)});
    // The end is tested before the field is touched, since an unknown id gives no row. A missing
    // relation and a null note both give an empty array, so the caller can't tell them apart.
    if (cteni.Data().Eof())
        return {};
    const TField* pole = cteni.Data().Fields()[0];
    return pole->IsNull() ? QByteArray() : pole->AsBytes();
}

} // namespace KUkoly
