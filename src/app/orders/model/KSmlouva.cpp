/*
 * Finds, reads and updates the relation that ties a partner to a contract, and lists and
 * recomputes the price lists touched by an order's products. IdVazbyPartnera gives the relation's
 * id, which NactiVazbu and PrikazPlatnostiVazby then take as their key. Functions returning a
 * TKDotaz only build the statement, and the caller has to run it; those taking the session run
 * theirs at once. An invalid QDate means no date throughout and is written to the database as
 * null.
 */
#include "app/orders/model/KSmlouva.h"

#include "app/orders/model/KProhlizecObjednavky.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace KSmlouva {

// Each item is the shown text, a bar and the code, as in "Hotově|HO". This is a namespace-scope
// object built at program start, so initialisers of globals in other source files must not rely on
// it.
const QStringList FormyUhrady = {
    QStringLiteral("<neurčeno>|XX"),        QStringLiteral("Bankovním převodem|BP"), QStringLiteral("Platební kartou|PK"),
    QStringLiteral("Inkaso|IN"),            QStringLiteral("Složenkou|SL"),          QStringLiteral("Dobírkou|DO"),
    QStringLiteral("Hotově|HO")};

// An invalid id on either side ends the search before the database is asked. The fallback 0 stands
// for no relation and is turned into an empty text, so callers test for emptiness and not for "0".
QString IdVazbyPartnera(TKSQLConnection& session, const QString& idPartnera, const QString& idSmlouvy)
{
    if (!JePlatneId(idPartnera) || !JePlatneId(idSmlouvy))
        return {};
    const TKDotaz dotaz = DotazVazbyStrany(idPartnera, idSmlouvy);
    const qint64 id = session.DejSQLInt64(dotaz.Sql, 0, dotaz.Args);
    return id > 0 ? QString::number(id) : QString();
}

namespace {

// A bound date, or the word null for none.
QString DatumPrikazu(TKSQLArgs& args, const char* jmeno, const QDate& datum)
{
    // No argument is added for a missing date, because the word null leaves no placeholder to
    // fill. A valid one adds the argument and returns its placeholder, for example ":<Start".
    if (!datum.isValid())
        return QStringLiteral("null");
    args.push_back(SQLArgDate(QLatin1String(jmeno), datum));
    return QStringLiteral(":<") + QLatin1String(jmeno);
}

} // namespace

// A contract in force from 1.1.2030 to 31.12.2030 and not ended writes these two days as start and
// limit, null as the actual end and 31.12.2032 as the validity. One that is ended and no longer in
// force writes null for start and limit, and its Konec as both the actual end and the validity.
TKDotaz PrikazPlatnostiVazby(const QString& idVazby, const TPlatnost& platnost)
{
    TKSQLArgs args{SQLArgId(QStringLiteral("Vazba"), idVazby)};
    // These four calls also fill args, so they must all run before the return hands args over.
    const QString start = DatumPrikazu(args, "Start", platnost.Platna ? platnost.Start : QDate());
    const QString limit = DatumPrikazu(args, "Limit", platnost.Platna ? platnost.Konec : QDate());
    const QString konec = DatumPrikazu(args, "Konec", platnost.Ukoncena ? platnost.Konec : QDate());
    // The unlimited day applies only while the contract is not ended. An ended one without a valid
    // Konec gets null here, as in the actual end.
    const QString platna = DatumPrikazu(args, "Platna", platnost.Ukoncena ? platnost.Konec : Neomezeno);
    return {QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = %1, DT_LIMIT_END_VAZBY = %2, "
                           "DT_ACTUAL_END_VAZBY = %3, DT_VALID_VAZBY = %4 WHERE ID_VAZBY = :<Vazba")
                .arg(start, limit, konec, platna),
            args};
}

namespace {

// A missing field and a null value both give an invalid date; the time of day is dropped.
QDate DatumVazby(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsDateTime().date() : QDate();
}

QString IdOsobyVazby(const TField* pole)
{
    // The id "0" counts as no person, the same as null, so callers only need to test for an empty
    // text.
    return pole && !pole->IsNull() && pole->AsString() != QLatin1String("0") ? pole->AsString() : QString();
}

} // namespace

// The left join keeps a relation that has no TVAASM row; its dates are read and both persons stay
// empty. An unknown id returns a structure with everything empty.
TVazbaPartnera NactiVazbu(TKSQLConnection& session, const QString& idVazby)
{
    TVazbaPartnera vazba;
    TKCteni cteni(*session.QuePomocny(),
                  QStringLiteral("SELECT DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY, ID_STAT_ZAST_VAASM, "
                                 "ID_STYC_DUST_VAASM from TVAZBY left outer join TVAASM on ID_VAASM = ID_VAZBY "
                                 "where ID_VAZBY = :<Vazba"),
                  {SQLArgId(QStringLiteral("Vazba"), idVazby)});
    if (cteni.Data().Eof())
        return vazba;
    // Fields are looked up by name, and the pointer goes straight to the two helpers, which test
    // it before use.
    const auto pole = [&](const char* jmeno) { return cteni.Data().FindField(QLatin1String(jmeno)); };
    vazba.Start = DatumVazby(pole("DT_ACTUAL_START_VAZBY"));
    // The limit is passed on as stored, so it can be the unlimited day; ZobrazenyKonec swaps that
    // for the planned end when it is shown.
    vazba.Konec = DatumVazby(pole("DT_LIMIT_END_VAZBY"));
    vazba.StatZast = IdOsobyVazby(pole("ID_STAT_ZAST_VAASM"));
    vazba.Kontakt = IdOsobyVazby(pole("ID_STYC_DUST_VAASM"));
    return vazba;
}

// With a limit of 31.12.2032 and a planned end of 30.6.2031 the result is 30.6.2031. Any other
// limit is returned as it is, an invalid one included.
QDate ZobrazenyKonec(const QDate& limit, const QDate& planovany)
{
    return limit == Neomezeno ? planovany : limit;
}

bool ExistujeObchPrilezitost(TKSQLConnection& session, const QString& idSmlouvy)
{
    // The id test comes first, so no statement is sent for a contract without a valid id and the
    // answer is false.
    return JePlatneId(idSmlouvy)
        && session.DejSQLBool(QStringLiteral("SET :Result = Existuje_souvisejici_obch_pril(:<Id)"), false,
                              {SQLArgId(QStringLiteral("Id"), idSmlouvy)});
}

// The grouping gives one row for each price list, even when several rows or products of the order
// lead to it. Rows without a product and products not enabled are left out, and the last condition
// keeps only lists for which the user has the right.
TKDotaz DotazCenikuObjednavky(const QString& idObjednavky)
{
    return {QStringLiteral("SELECT USER\r\n   Dej_Nazev_Objct(ID_CNPRO_CNPOB) as NAZEV_CENIKU, ID_CNPRO_CNPOB\r\n from\r\n"
                           "   TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV, TPRODU, TCNPOB\r\n where\r\n"
                           "   ID_OBJED_DOKOV = :<Objednavka and ID_PRODU_DOKOV <> null and\r\n"
                           "   ID_PRODU = ID_PRODU_DOKOV and  ENABLED_PRODU and\r\n"
                           "   ID_PRODU_CNPOB = ID_PRODU_DOKOV and\r\n"
                           "   Pravo_Uziv_Cinnost(ID_CNPRO_CNPOB, null, \"PREPOCTI_CENY_CENOB\")\r\n"
                           " group by\r\n   ID_CNPRO_CNPOB"),
            {SQLArgId(QStringLiteral("Objednavka"), idObjednavky)}};
}

// The list's id should be an ID_CNPRO_CNPOB from DotazCenikuObjednavky, as the right to recompute
// is tested in that query and not here.
void PrepoctiCenikObjednavky(TKSQLConnection& session, const QString& idObjednavky, const QString& idCeniku)
{
    session.ProvedSQL(QStringLiteral("Call Cen_prepocti_CnPro_Cn_Objedn ( :<Objednavka, :<Cenik, True );"),
                      {SQLArgId(QStringLiteral("Objednavka"), idObjednavky), SQLArgId(QStringLiteral("Cenik"), idCeniku)});
}

} // namespace KSmlouva
