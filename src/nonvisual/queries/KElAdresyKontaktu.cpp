/*
 * Checks, stores and looks up the electronic addresses of contacts and relations. KontrolaElAdr
 * judges the text alone and ElAdrUzZde asks the server about a duplicate; neither stops a save, so
 * the caller has to act on the result. A new address goes through VytvorElAdr, which returns its
 * id, while an edit goes through UlozUpravuElAdr, which changes the address and the default in one
 * transaction. An owner is given as a subject id and a relation id, where an empty text means
 * there is none.
 */
#include "nonvisual/queries/KElAdresyKontaktu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/queries/KStromKontaktu.h"
#include "platform/data/TField.h"

#include <algorithm>

// The type picks the rule: "E" is tested as a mail address, "T", "M" and "F" against the allowed
// characters. Any other type passes.
QString KontrolaElAdr(const QString& typ, const QString& adresa, const QString& povoleneZnaky)
{
    if (typ == QLatin1String("E")) {
        if (adresa.contains(QLatin1Char(' ')))
            return QStringLiteral("Emailová adresa nesmí obsahovat mezery");
        if (!adresa.contains(QLatin1Char('@')))
            return QStringLiteral("Emailová adresa \"%1\" neobsahuje znak @").arg(adresa);
        return QString();
    }
    const char* zprava = typ == QLatin1String("T")   ? "Telefonní číslo \"%1\" obsahuje nepovolené znaky"
                         : typ == QLatin1String("M") ? "Mobilní číslo \"%1\" obsahuje nepovolené znaky"
                         : typ == QLatin1String("F") ? "Fax \"%1\" obsahuje nepovolené znaky"
                                                     : nullptr;
    // With "0123456789+" allowed, "+420 123" fails because of its blank. An empty number passes,
    // since all_of over no characters is true.
    const bool povolene = povoleneZnaky.isEmpty()
                          || std::all_of(adresa.begin(), adresa.end(), [&](QChar z) { return povoleneZnaky.contains(z); });
    // A null zprava marks a type without a rule, so it has to be tested before the text is built
    // from it.
    return zprava && !povolene ? QString::fromUtf8(zprava).arg(adresa) : QString();
}

// The text and the arguments grow together, so that each placeholder has its value. For idSubjc
// "5", idVazby "8" and idEladr 7 the arguments are Adresa, IdSubjc, IdVazby and IdEladr, in the
// order of their placeholders.
TKDotaz DotazElAdrUzZde(const QString& adresa, const QString& idSubjc, const QString& idVazby, qint64 idEladr)
{
    TKDotaz d{QStringLiteral("SET :Result = (SELECT count(*) from TELADR index IDX_ADR_TYP_SUBJC_VAZBA_ELADR "
                             "where ADR_ELADR = :<Adresa and TYP_ELADR = \"E\""),
              {SQLArgText(QStringLiteral("Adresa"), adresa)}};
    const std::pair<const char*, const QString*> vlastnici[] = {{"ID_SUBJC_ELADR", &idSubjc}, {"ID_VAZBY_ELADR", &idVazby}};
    for (const auto& [sloupec, id] : vlastnici) {
        d.Sql += QStringLiteral(" and ") + QLatin1String(sloupec);
        // An empty id adds no placeholder, so the argument is skipped along with it.
        if (id->isEmpty()) {
            d.Sql += QStringLiteral(" = null");
            continue;
        }
        const QString parametr = QLatin1String(sloupec) == QLatin1String("ID_SUBJC_ELADR") ? QStringLiteral("IdSubjc")
                                                                                           : QStringLiteral("IdVazby");
        d.Sql += QStringLiteral(" = :<") + parametr;
        d.Args.push_back(SQLArgId(parametr, *id));
    }
    // Without this an edited address would find its own row and be reported as a duplicate of
    // itself.
    if (idEladr != 0) {
        d.Sql += QStringLiteral(" and ID_ELADR <> :<IdEladr");
        d.Args.push_back(SQLArgInt(QStringLiteral("IdEladr"), idEladr));
    }
    // Closes the subselect opened at the start; further conditions must be added before it.
    d.Sql += QLatin1Char(')');
    return d;
}

bool ElAdrUzZde(TKSQLConnection& session, const QString& adresa, const QString& idSubjc, const QString& idVazby,
                qint64 idEladr)
{
    const TKDotaz d = DotazElAdrUzZde(adresa, idSubjc, idVazby, idEladr);
    return session.DejSQLInt(d.Sql, 0, d.Args) > 0;
}

TKDotaz DotazUpravElAdr(const TAdresatZasilky& adresa)
{
    return {QStringLiteral("CALL Uprav_El_Adr(:<IdEladr, :<Adresa, :<Pozn, :<Charset, :<Typ, :<Utajeni, :<Lokalni, "
                           ":<NoSpam)"),
            {SQLArgInt(QStringLiteral("IdEladr"), adresa.IdElAdr), SQLArgText(QStringLiteral("Adresa"), adresa.Adresa),
             SQLArgText(QStringLiteral("Pozn"), adresa.Poznamka),
             SQLArgText(QStringLiteral("Charset"), adresa.DfltCharset),
             SQLArgText(QStringLiteral("Typ"), adresa.TypEladr),
             SQLArgText(QStringLiteral("Utajeni"), QString(adresa.Utajeni)),
             SQLArgBool(QStringLiteral("Lokalni"), adresa.Local), SQLArgBool(QStringLiteral("NoSpam"), adresa.NoSpam)}};
}

// The null takes the place of the address id in the call. An empty relation is sent as null, while
// the contact is bound as an id in either case.
void ZrusVychoziElAdr(TKSQLConnection& session, const QString& idVazby, const QString& idKontaktu)
{
    session.ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(:<IdVazby, null, :<IdKontakt)"),
                      {SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby),
                       SQLArgId(QStringLiteral("IdKontakt"), idKontaktu)});
}

void UlozUpravuElAdr(TKSQLConnection& session, const TAdresatZasilky& adresa, const QString& idVazbyVlastnika,
                     bool vychozi, const QString& idKontaktu)
{
    const TKDotaz uprava = DotazUpravElAdr(adresa);
    // Begun before the first call, so that a failure while setting the default also takes back the
    // change of the address.
    session.StartTransaction();
    try {
        session.ProvedSQL(uprava.Sql, uprava.Args);
        // The id in adresa serves twice, as the row to change and as the new default, so it must
        // belong to an address that is already stored.
        if (vychozi)
            NastavVychoziElAdr(session, idVazbyVlastnika, QString::number(adresa.IdElAdr), idKontaktu);
        else
            ZrusVychoziElAdr(session, idVazbyVlastnika, idKontaktu);
        session.Commit();
    } catch (...) {
        // Commit lies inside the try as well, so its failure is rolled back too. The exception
        // then goes on, and the caller learns that nothing was saved.
        session.Rollback();
        throw;
    }
}

// The order of the placeholders is the order of the routine's parameters and differs from
// Uprav_El_Adr: here Lokalni comes before Utajeni and Charset is last. Do not copy the list from
// one call to the other.
TKDotaz DotazNovaElAdr(const TAdresatZasilky& adresa, const QString& idSubjc, const QString& idVazby)
{
    return {QStringLiteral("SET :Result = Create_el_adr(:<IdSubjc, :<IdVazby, :<Typ, :<Adresa, :<Pozn, :<Lokalni, "
                           ":<Utajeni, :<NoSpam, :<Charset)"),
            {SQLArgIdNebNull(QStringLiteral("IdSubjc"), idSubjc), SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby),
             SQLArgText(QStringLiteral("Typ"), adresa.TypEladr), SQLArgText(QStringLiteral("Adresa"), adresa.Adresa),
             SQLArgText(QStringLiteral("Pozn"), adresa.Poznamka), SQLArgBool(QStringLiteral("Lokalni"), adresa.Local),
             SQLArgText(QStringLiteral("Utajeni"), QString(adresa.Utajeni)),
             SQLArgBool(QStringLiteral("NoSpam"), adresa.NoSpam),
             SQLArgText(QStringLiteral("Charset"), adresa.DfltCharset)}};
}

qint64 VytvorElAdr(TKSQLConnection& session, const TAdresatZasilky& adresa, const QString& idSubjc,
                   const QString& idVazby)
{
    const TKDotaz d = DotazNovaElAdr(adresa, idSubjc, idVazby);
    return session.DejSQLInt64(d.Sql, 0, d.Args);
}

void SmazElAdr(TKSQLConnection& session, qint64 idEladr)
{
    session.ProvedSQL(QStringLiteral("CALL Delete_El_Adr(:<IdEladr)"), {SQLArgInt(QStringLiteral("IdEladr"), idEladr)});
}

QString AutorElAdr(TKSQLConnection& session, qint64 idEladr)
{
    TKCteni cteni(&session,
                  QStringLiteral("SELECT Dej_Nazev_Objct(ID_AUTOR_ELADR), TS_MODIF_ELADR from TELADR where "
                                 "ID_ELADR = :<IdEladr"),
                  {SQLArgInt(QStringLiteral("IdEladr"), idEladr)});
    TDataSet& data = cteni.Data();
    if (data.Eof())
        return QString();
    // The fields are read by position because the first column is an expression without an alias.
    // Day and month have no leading zeros, the time has them, as in 08:07:09.
    return data.Fields()[0]->AsString() + QStringLiteral(", ")
           + data.Fields()[1]->AsDateTime().toString(QStringLiteral("d.M.yyyy hh:mm:ss"));
}

// The count is 0 for an unknown id as well as for a user who is not internal, so both give false.
bool JeInterniUzivatel(TKSQLConnection& session, const QString& idUziv)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TUZIVA where ID_UZIVA = :<IdUziv "
                                            "and INTERNI_UZIVA)"),
                             0, {SQLArgId(QStringLiteral("IdUziv"), idUziv)})
           > 0;
}

// The id becomes part of the text instead of being bound, and the conversion lets only a number
// through: "123" gives ID_OBJCT=123, an empty or non-numeric text gives ID_OBJCT=0.
QString PodminkaKontaktuDialogu(const QString& idKontaktu)
{
    return QStringLiteral("ID_OBJCT=") + QString::number(idKontaktu.toLongLong());
}
