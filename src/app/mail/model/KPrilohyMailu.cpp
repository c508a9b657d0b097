/*
 * Reads the export definitions offered for a class, answers small lookups on code lists and
 * relations, and turns one attachment of a mail into a document. The lookups are single statements
 * over the given connection and keep nothing between calls. The saving is the one operation with a
 * transaction: it creates the document, links it through VytvorVazbu and rewrites the mail's
 * labels, and the caller's label list is changed along with the database, so both have to succeed
 * or be put back together.
 */
#include "app/mail/model/KPrilohyMailu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "platform/data/TParams.h"

namespace {

constexpr int RolePrilohy = 6;
constexpr int RoleOdpovedi = 174;
// The widths of TDOKUM's extension and content type.
constexpr int SirkaPripony = 8;
constexpr int SirkaContentType = 100;

// Works on the connection's own procedure object, which keeps its parameters from one call to the
// next. All of them are therefore emptied first: saving an attachment into a folder calls this
// twice, and without the clearing the text of the mail link would also be written on the folder
// link, which is made with an empty text.
void VytvorVazbu(TKSQLConnection& s, const QString& idA, const QString& idB, int role, const QString& text)
{
    TKStorProcCreateVazba* proc = s.StProcCreateVazba();
    TParams* params = proc->Params();
    for (int i = 0; i < params->Count(); ++i)
        (*params)[i]->Clear();
    proc->ParamByName(QStringLiteral("IdA"))->SetAsString(idA);
    proc->ParamByName(QStringLiteral("IdB"))->SetAsString(idB);
    proc->ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(role);
    if (!text.isEmpty())
        proc->ParamByName(QStringLiteral("TextVazby"))->SetAsString(text);
    proc->Execute();
}

} // namespace

QString SqlDefiniciExportu(const QString& kodTridy, bool pdfTiskarna)
{
    // The values are placed in the text as quoted literals, so the statement can be run without
    // parameters. With the PDF printer, definitions with the extension HTML drop out unless they
    // are made for the class code "OB" itself. The length of the class code decides the order
    // first, so a definition for a six-letter code comes before one for "OB", and PORADI_DEFPR
    // orders those of equal length.
    return QStringLiteral("SELECT NAZEV_DEFPR, ID_DEFPR, FNM_EXT_DEFPR, ENAB_EXPR_DEFPR FROM TDEFPR WHERE ")
           + QuotedSQLStr(kodTridy) + QStringLiteral(" .= KOD_TRIDY_DEFPR and TYP_DEFPR = 4 and ENABLED_DEFPR and ")
           + QuotedSQLStr(pdfTiskarna ? QStringLiteral("DSP") : QStringLiteral("DS"))
           + QStringLiteral(" .=. EXP_TYPE_DEFPR")
           + (pdfTiskarna ? QStringLiteral(" and (FNM_EXT_DEFPR <> \"HTML\" or KOD_TRIDY_DEFPR = \"OB\")") : QString())
           + QStringLiteral(" and ID_DEFPR <> \"PROEX-1\" ORDER BY StrLength(KOD_TRIDY_DEFPR) DESC, PORADI_DEFPR");
}

std::vector<TDefiniceExportu> DejDefiniceExportu(TKSQLConnection& session, const QString& kodTridy, bool pdfTiskarna)
{
    std::vector<TDefiniceExportu> definice;
    TKCteni cteni(&session, SqlDefiniciExportu(kodTridy, pdfTiskarna));
    TSQLQuovaDataSet& data = cteni.Data();
    for (; !data.Eof(); data.Next())
        definice.push_back({data.FieldByName(QStringLiteral("NAZEV_DEFPR"))->AsString(),
                            data.FieldByName(QStringLiteral("ID_DEFPR"))->AsString(),
                            data.FieldByName(QStringLiteral("FNM_EXT_DEFPR"))->AsString(),
                            data.FieldByName(QStringLiteral("ENAB_EXPR_DEFPR"))->AsString()});
    return definice;
}

QString UlozPrilohuJakoDokument(TKSQLConnection& s, const QString& idMailu, TKSeznamPopisek& popisky, int index,
                                const QByteArray& obsah, const QString& idSlozky)
{
    // A copy by value, not a reference: it supplies the name, extension and content type, and it
    // still holds the former IdObjektu when the label in the list has been changed. The index must
    // point to an existing label.
    TKPopiskaPrilohy kopie = popisky.Item(index);
    const QString jmeno = kopie.DejJmenoSouboru(&s);
    const QString pripona = kopie.DejPriponu(&s, true).left(SirkaPripony);
    s.StartTransaction();
    try {
        const QString id = s.DejSQLStr(QStringLiteral("SET :Result = Create_Objct(\"OBDMBE\", :<Nazev)"), QString(),
                                       {SQLArgText(QStringLiteral("Nazev"), jmeno)});
        // The statement object belongs to the connection too, so its parameters are dropped before
        // the new text is set. The object created above is then filled by its ID within the same
        // transaction.
        TKSQLQuovaStatement* prikaz = s.StmPomocny();
        prikaz->ClearParams();
        prikaz->SetStatement(QStringLiteral("UPDATE TDOKUM SET OBSAH_DOKUM = :<Obsah, FILE_EXT_DOKUM = :<Pripona, "
                                            "DRUH_DOKUM = 1, CONTENT_TYPE_DOKUM = :<ConTyp WHERE ID_DOKUM = :<Id"));
        prikaz->ParamByName(QStringLiteral("Obsah"))->SetAsBytes(obsah);
        prikaz->ParamByName(QStringLiteral("Pripona"))->SetAsString(pripona);
        prikaz->ParamByName(QStringLiteral("ConTyp"))->SetAsString(kopie.ContentType.left(SirkaContentType));
        prikaz->ParamByName(QStringLiteral("Id"))->SetAsString(id);
        prikaz->Execute();
        VytvorVazbu(s, id, idMailu, RolePrilohy, QStringLiteral("Příloha byla propojena s mailem uložením jako dokument"));
        if (!idSlozky.isEmpty()) {
            const QString tridaSlozky = s.DejTriduObjektu(idSlozky);
            // The relation type depends on the class of the folder. When the class is not found or
            // the server gives no positive type, the folder link is left out and the document is
            // still saved and linked to the mail.
            const int role = tridaSlozky.isEmpty()
                                 ? 0
                                 : s.DejSQLInt(QStringLiteral("SET :Result = Dej_typ_vazby_obsahu( :<Kod )"), 0,
                                               {SQLArgText(QStringLiteral("Kod"), tridaSlozky)});
            if (role > 0)
                VytvorVazbu(s, id, idSlozky, role, QString());
        }
        // The ID has to be in the label before DejText is called, because STRUKT_EMAIL is written
        // from the text of the whole list.
        popisky.Item(index).IdObjektu = id;
        s.ProvedSQL(QStringLiteral("UPDATE TEMAIL SET STRUKT_EMAIL = :<Popisky WHERE ID_EMAIL = :<Id"),
                    {SQLArgText(QStringLiteral("Popisky"), popisky.DejText()), SQLArgId(QStringLiteral("Id"), idMailu)});
        s.Commit();
        return id;
    } catch (...) {
        // A rollback undoes only the database. The label in memory gets its former ID back by
        // hand, otherwise the caller's list would point to a document that no longer exists. The
        // exception then goes on to the caller.
        popisky.Item(index).IdObjektu = kopie.IdObjektu;
        s.Rollback();
        throw;
    }
}

QString VychoziKlicCiselniku(TKSQLConnection& session, const QString& ciselnik)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT DEFAULT_KLIC_SMCIS FROM TSMCIS WHERE KOD_SMCIS = :<Kod)"),
                             QString(), {SQLArgText(QStringLiteral("Kod"), ciselnik)});
}

QString TextKliceCiselniku(TKSQLConnection& session, const QString& ciselnik, const QString& klic)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = :<Kod "
                                            "AND KLIC_CISOB = :<Klic)"),
                             QString(), {SQLArgText(QStringLiteral("Kod"), ciselnik), SQLArgText(QStringLiteral("Klic"), klic)});
}

bool JeOdpovedi(TKSQLConnection& session, const QString& idMailu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_VAZBY FROM TVAZBY WHERE ID_B_VAZBY = :<Id "
                                             "AND ID_ROLES_VAZBY = :<Role)"),
                              false, {SQLArgId(QStringLiteral("Id"), idMailu), SQLArgInt(QStringLiteral("Role"), RoleOdpovedi)});
}
