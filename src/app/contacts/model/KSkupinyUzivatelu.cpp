/*
 * Offers the roles for the group viewer as a statement text that the caller runs, but reads the
 * holders of a role itself over the given session. The list of left-out roles is a separate
 * condition, which SqlRoli builds in.
 */
#include "app/contacts/model/KSkupinyUzivatelu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/data/TField.h"

namespace KSkupinyUzivatelu {

QString FiltrRoli()
{
    // The text has to begin with the bare column name: SqlRoli puts "k." directly before it, so a
    // leading bracket or NOT would break that statement.
    return QStringLiteral("ID_SMKOM NOT IN (41141,41144,41145,41146,99999,100177,100226,100227)");
}

QString SqlRoli()
{
    return QStringLiteral("SELECT o.IMG_IND_OBJCT, o.NAZEV_OBJCT, k.NAZEV_TECH_SMKOM, o.TRIDA_OBJCT, o.CISLO_OBJCT, "
                          "o.DAT_MODIF_OBJCT, o.SIZE_OBJCT, o.ID_OBJCT, o.TEXT_OBJCT FROM TOBJCT o "
                          "JOIN TSMKOM k ON k.ID_SMKOM = o.ID_OBJCT JOIN TSMROU r ON r.ID_SMROU = o.ID_OBJCT "
                          "WHERE o.TRIDA_OBJCT .= \"OBSMRU\" AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT "
                          "AND Pravo_Objct_Uziv(o.ID_OBJCT, \"R\") AND k.")
           + FiltrRoli() + QStringLiteral(" ORDER BY o.NAZEV_OBJCT");
}

// The name and id are read by position, so the order of the selected columns matters. A role that
// nobody fills in the group gives an empty vector.
std::vector<TKKodNazev> DrziteleRole(TKSQLConnection& session, const QString& idSkupiny, const QString& idRole)
{
    std::vector<TKKodNazev> drzitele;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT BigInt2Str(o.ID_OBJCT), o.NAZEV_OBJCT FROM TUROGR g JOIN TOBJCT o ON "
                                 "o.ID_OBJCT = g.ID_UZIVA_UROGR WHERE g.ID_GROUP_UROGR = :<IdSkupiny AND "
                                 "g.ID_SMROU_UROGR = :<IdRole ORDER BY o.NAZEV_OBJCT"),
                  {SQLArgId(QStringLiteral("IdSkupiny"), idSkupiny), SQLArgId(QStringLiteral("IdRole"), idRole)});
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        drzitele.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString()});
    return drzitele;
}

} // namespace KSkupinyUzivatelu
