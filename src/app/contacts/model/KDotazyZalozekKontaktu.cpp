/*
 * Holds the statements behind the contact viewer's tabs as constant texts, with no values spliced
 * in and nothing run here. The root of case files and the invoice template each have statements to
 * read and to store, and the storing ones update the contact's row in TSUBJC.
 */
#include "app/contacts/model/KDotazyZalozekKontaktu.h"

namespace KDotazyZalozekKontaktu {

QString SqlDetailuOrganizace() { return QStringLiteral("SELECT * FROM TORGAN  WHERE ID_ORGAN =:IdOrg"); }

QString SqlKorenSpisu()
{
    return QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_ROOT_SPISY_SUBJC) from TSUBJC where ID_SUBJC = :<Id)");
}

QString SqlCestyKorene()
{
    return QStringLiteral("SET :Result = Dej_celou_cestu(:<Id) || (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = :<Id)");
}

QString SqlZapisKorene() { return QStringLiteral("UPDATE TSUBJC SET ID_ROOT_SPISY_SUBJC = :<Koren WHERE ID_SUBJC = :<Id"); }

QString SqlJednotky()
{
    return QStringLiteral(
        "SELECT o.NAZEV_OBJCT, o.NAZEV_EXT_OBJCT, s.DFLT_ULICE_SUBJC, s.DFLT_MISTO_SUBJC, BigInt2Str(o.OTEC_OBJCT) "
        "FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT JOIN TORJED j ON j.ID_ORJED = o.ID_OBJCT "
        "WHERE o.ID_OBJCT = :<Id");
}

// The template is the one a server function gives for the contact, while SqlZapisSablonyOdesFakt
// writes the contact's own column.
QString SqlSablonyOdesFakt()
{
    return QStringLiteral("SELECT s.NAZEV_SABLO, o.TRIDA_OBJCT FROM TSABLO s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SABLO "
                          "WHERE s.ID_SABLO = Dej_Id_Sabl_Odes_Fakt_Kontaktu(:<Id)");
}

QString SqlSablonOdesFakt()
{
    // The operator .= compares the beginning of the class code, so derived classes match as well.
    // A letter must also have DO_POSTA "O" in its own TPOSTA row.
    return QStringLiteral(
        "SELECT BigInt2Str(s.ID_SABLO), s.NAZEV_SABLO FROM TSABLO s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SABLO "
        "WHERE o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT AND (o.TRIDA_OBJCT .= :<TridaMailu OR "
        "(o.TRIDA_OBJCT .= \"OBKOBP\" AND (SELECT DO_POSTA = \"O\" FROM TPOSTA WHERE ID_POSTA = s.ID_SABLO))) "
        "ORDER BY s.PORADI_SABLO, s.NAZEV_SABLO");
}

QString SqlZapisSablonyOdesFakt()
{
    return QStringLiteral("UPDATE TSUBJC SET ID_SABLO_ODES_FAKT_SUBJC = :<Sablona WHERE ID_SUBJC = :<Id");
}

} // namespace KDotazyZalozekKontaktu
