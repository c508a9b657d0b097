/*
 * Supplies conditions and commands for a tree of contacts and carries out the move of an
 * electronic address between owners. The Podminka, Dotaz and Prikaz functions only build text or a
 * query with its arguments; the others run them on the session. For a move, NactiVlastnikaElAdr
 * reads the old owner first and PresunElAdr takes that result, because the update overwrites the
 * owner in the row.
 */
#include "nonvisual/queries/KStromKontaktu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"

QString PodminkaKontaktuStromu(bool distribSeznam)
{
    return distribSeznam ? QStringLiteral("(TRIDA_OBJCT<>\"OBSUGR\")")
                         : QStringLiteral("(TRIDA_OBJCT<>\"OBSUDL\" AND TRIDA_OBJCT<>\"OBSUGR\")");
}

QString PodminkaPribuznychKontaktu(const QString& kodTridy)
{
    // Only the first six letters count: for "ABCDEFGH" the comparison is made with "ABCDEF", so
    // classes differing later in the code are one kind.
    return QStringLiteral("((TRIDA_OBJCT<>\"OBSUDL\" and TRIDA_OBJCT<>\"OBSUGR\") and (not TRIDA_OBJCT .= ")
           + QuotedSQLStr(kodTridy.left(6)) + QStringLiteral(") )");
}

QString PodminkaRoliObsahu()
{
    return QStringLiteral("ID_ROLES_VAZBY in (102,237)");
}

TKDotaz DotazRoleVazby(const QString& idVazby)
{
    return {QStringLiteral("SET :Result = (SELECT ID_ROLES_VAZBY from TVAZBY where ID_VAZBY = :<IdVazby)"),
            {SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby)}};
}

int DejRoliVazby(TKSQLConnection& session, const QString& idVazby)
{
    const TKDotaz d = DotazRoleVazby(idVazby);
    return session.DejSQLInt(d.Sql, 0, d.Args);
}

TKDotaz DotazVychoziElAdr(const QString& idVazby, const QString& idElAdr, const QString& idKontakt)
{
    return {QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(:<IdVazby, :<IdElAdr, :<IdKontakt)"),
            {SQLArgIdNebNull(QStringLiteral("IdVazby"), idVazby), SQLArgId(QStringLiteral("IdElAdr"), idElAdr),
             SQLArgIdNebNull(QStringLiteral("IdKontakt"), idKontakt)}};
}

void NastavVychoziElAdr(TKSQLConnection& session, const QString& idVazby, const QString& idElAdr,
                        const QString& idKontakt)
{
    const TKDotaz d = DotazVychoziElAdr(idVazby, idElAdr, idKontakt);
    session.ProvedSQL(d.Sql, d.Args);
}

QString PrikazVlastnikaElAdr()
{
    return QStringLiteral("SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR into :IdSubj, :IdVaz, :TypEA "
                          "from TELADR where ID_ELADR = :<IdElAdr");
}

QString PrikazPresunuElAdr(bool naVazbu)
{
    // Each form clears the other owner column, so an address never keeps both a contact and a
    // relation. Both use the same input names, which lets the caller bind them alike.
    return naVazbu ? QStringLiteral("UPDATE TELADR SET ID_SUBJC_ELADR = null, ID_VAZBY_ELADR = :<IdCile "
                                    "where ID_ELADR = :<IdElAdr")
                   : QStringLiteral("UPDATE TELADR SET ID_SUBJC_ELADR = :<IdCile, ID_VAZBY_ELADR = null "
                                    "where ID_ELADR = :<IdElAdr");
}

QString PrikazPoradiElAdr()
{
    return QStringLiteral("CALL Uprav_Poradi_Eladr(:<IdSubj, :<IdVaz, :<TypEA)");
}

std::optional<TKVlastnikElAdr> NactiVlastnikaElAdr(TKSQLConnection& session, qint64 idElAdr)
{
    TKHostVars vlastnik({SQLArgInt(QStringLiteral("IdElAdr"), idElAdr)});
    vlastnik.AddOutput(QStringLiteral("IdSubj"), KT_INT64);
    vlastnik.AddOutput(QStringLiteral("IdVaz"), KT_INT64);
    vlastnik.AddOutput(QStringLiteral("TypEA"), KT_STRING, 1);
    // Values are read by position, with the input at 0 and the outputs from 1 in the order added.
    // Either owner id may be null in an existing row, so the kind is what tells whether a row was
    // found.
    if (!ProvedHostSQL(&session, PrikazVlastnikaElAdr(), vlastnik) || vlastnik.Value(3).isNull())
        return std::nullopt;
    // A null id becomes an empty text rather than "0", which would look like a real owner.
    auto id = [](const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); };
    return TKVlastnikElAdr{id(vlastnik.Value(1)), id(vlastnik.Value(2)), vlastnik.Value(3).toString()};
}

void PresunElAdr(TKSQLConnection& session, qint64 idElAdr, const TKVlastnikElAdr& stary, bool naVazbu,
                 const QString& idCile)
{
    const TKSQLArg adresa = SQLArgInt(QStringLiteral("IdElAdr"), idElAdr);
    // Just one of the two ids is filled, matching the columns the update sets; the kind does not
    // change with the move.
    const TKVlastnikElAdr novy{naVazbu ? QString() : idCile, naVazbu ? idCile : QString(), stary.Typ};
    session.StartTransaction();
    try {
        session.ProvedSQL(PrikazPresunuElAdr(naVazbu), {SQLArgId(QStringLiteral("IdCile"), idCile), adresa});
        // Renumbering follows the update, so the old owner is numbered without the address and the
        // new one with it.
        for (const TKVlastnikElAdr* v : {&stary, &novy})
            session.ProvedSQL(PrikazPoradiElAdr(), {SQLArgIdNebNull(QStringLiteral("IdSubj"), v->IdSubj),
                                                    SQLArgIdNebNull(QStringLiteral("IdVaz"), v->IdVaz),
                                                    SQLArgText(QStringLiteral("TypEA"), stary.Typ)});
        session.Commit();
    } catch (...) {
        // Undoes the move together with any renumbering already done, then lets the caller see the
        // original exception.
        session.Rollback();
        throw;
    }
}
