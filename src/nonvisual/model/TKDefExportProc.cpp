/*
 * Reads one export definition from the database into memory and derives the extension of its
 * output file. SetIdDefinice skips a definition already held and otherwise runs Nacti within an
 * error context; Nacti executes the statement of PrikazNacteni and copies its output variables
 * into the fields. DejPriponu then answers from those fields without touching the database.
 */
#include "nonvisual/model/TKDefExportProc.h"

#include "nonvisual/framework/KKontext.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

namespace {

quint8 TypExportuZPismene(const QString& expType)
{
    // Only the first character counts, and its case matters: "D" gives XML and "S" the
    // definition's own extension, while "P", "d" or an empty text ends as PDF.
    const QChar pismeno = expType.isEmpty() ? QLatin1Char('P') : expType.at(0);
    if (pismeno == QLatin1Char('D'))
        return k_expXml;
    if (pismeno == QLatin1Char('S'))
        return k_expVlastni;
    return k_expPdf;
}

} // namespace

TKDefExportProc::TKDefExportProc(const QString& idObjektu, TKSQLConnection* session)
    : FSession(session), FIdObjektu(idObjektu)
{
}

TKDefExportProc::~TKDefExportProc() = default;

QString TKDefExportProc::PrikazNacteni()
{
    // Columns and variables pair up by position, so one must not move without the other; Nacti
    // looks the variables up by these names.
    return QStringLiteral(
        "SELECT KOD_TRIDY_DEFPR, NAZEV_DEFPR, QVNM_DOTAZ_DEFPR, GET_EXT_FNM_EXPORT(ID_DEFPR, :<IdObjct) as "
        "FNM_EXT_DEFPR, EXP_TYPE_DEFPR, EXEC_BEFORE_PRINT_DEFPR<>\"\", PROC_NAME_DEFPR\r\n"
        "  into :KodTridy,       :Nazev,      :DotazName,       :ExpExt,                                      "
        "                :ExpType,       :DelatExecBef,               :ProcName\r\n"
        "  from TDEFPR\r\n"
        " where ID_DEFPR = :IdDefPr");
}

void TKDefExportProc::SetIdDefinice(const QString& idDefinice)
{
    // A new object holds an empty ID, so an empty ID asked of it returns here without a read.
    if (idDefinice == FIdDefinice)
        return;
    SKontextem(FSession, QStringLiteral("SetIdDefinice"), [&] { Nacti(idDefinice); });
}

void TKDefExportProc::Nacti(const QString& idDefinice)
{
    TKSQLConnection* session = FSession ? FSession : DejKSQLConnection();
    if (!session)
        throw ExceptLumravia(QStringLiteral("Není připojení k databázi."));
    TKSQLQuovaStatement* stm = session->StmPomocny();
    stm->SetStatement(PrikazNacteni());
    stm->ClearParams();
    TParam* idObjct = stm->ParamByName(QStringLiteral("IdObjct"));
    if (FIdObjektu.isEmpty())
        idObjct->Clear();
    else
        idObjct->SetAsLargeInt(IdNaCislo(FIdObjektu));
    stm->ParamByName(QStringLiteral("IdDefPr"))->SetAsString(idDefinice);
    stm->Execute();
    auto text = [stm](const char* jmeno) { return stm->ParamByName(QLatin1String(jmeno))->AsString(); };
    FNazevRutiny = text("ProcName");
    FNazevDotazu = text("DotazName");
    FPripona = text("ExpExt");
    FKodTridy = text("KodTridy");
    FNazev = text("Nazev");
    FSpustitPred = stm->ParamByName(QStringLiteral("DelatExecBef"))->AsBoolean();
    FTypExportu = TypExportuZPismene(text("ExpType"));
    // Set last, so that after an exception above the same new ID is not taken for one already
    // read.
    FIdDefinice = idDefinice;
}

QString TKDefExportProc::DejPriponu() const
{
    switch (FTypExportu) {
    case k_expPdf:
        return QStringLiteral("PDF");
    case k_expXml:
        return QStringLiteral("XML");
    default:
        return FPripona;
    }
}
