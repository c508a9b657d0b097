/*
 * Reads and writes one workstation's section of the shared ini text. Both operations first parse
 * the copy held by TKGlobInfo through NactiIni. Saving changes the one section, stores the whole
 * text again and then reloads that copy.
 */
#include "nonvisual/model/KExportStitku.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/TMemIniFile.h"
#include "platform/TStringList.h"

namespace {

// The UPDATE in UlozExportStitku repeats both names as literals, so they must be changed together.
const QString Sekce = QStringLiteral("OBPD");
const QString Promenna = QStringLiteral("LBL_EXP_DFLT_TYP");

void NactiIni(TKGlobInfo& glob, TMemIniFile& ini)
{
    TStringList radky;
    radky.SetText(glob.DejPromennouBlob(Sekce, Promenna));
    ini.SetStrings(&radky);
}

} // namespace

// A missing section or key reads as empty text, so a workstation never saved gives settings for
// which JePrazdne is true.
TNastaveniExportuStitku NactiExportStitku(TKGlobInfo& glob, const QString& stanice)
{
    TMemIniFile ini;
    NactiIni(glob, ini);
    return TNastaveniExportuStitku{ini.ReadString(stanice, QStringLiteral("LBL_EXP_PATH"), QString()),
                                   ini.ReadString(stanice, QStringLiteral("LBL_EXP_MASK"), QString()),
                                   ini.ReadString(stanice, QStringLiteral("LBL_EXP_EXEPATH"), QString()),
                                   ini.ReadString(stanice, QStringLiteral("LBL_EXP_PARAMS"), QString())};
}

bool UlozExportStitku(TKGlobInfo& glob, const QString& stanice, const TNastaveniExportuStitku& nastaveni)
{
    TMemIniFile ini;
    NactiIni(glob, ini);
    if (nastaveni.JePrazdne()) {
        ini.EraseSection(stanice);
    } else {
        ini.WriteString(stanice, QStringLiteral("LBL_EXP_PATH"), nastaveni.Cesta);
        ini.WriteString(stanice, QStringLiteral("LBL_EXP_MASK"), nastaveni.Maska);
        ini.WriteString(stanice, QStringLiteral("LBL_EXP_EXEPATH"), nastaveni.Program);
        ini.WriteString(stanice, QStringLiteral("LBL_EXP_PARAMS"), nastaveni.Parametry);
    }
    TStringList radky;
    ini.GetStrings(&radky);
    // Only an existing row is updated and none is inserted, hence the count decides the result.
    const int zmeneno = glob.Database()->ProvedSQL(
        QStringLiteral("UPDATE TGLINF SET BLOB_GLINF = :<Blobik WHERE SEKCE_GLINF = \"OBPD\" AND PROMENNA_GLINF = "
                       "\"LBL_EXP_DFLT_TYP\""),
        {SQLArgText(QStringLiteral("Blobik"), radky.Text())});
    // Must follow the UPDATE: the next load or save starts from this copy and would otherwise work
    // with the old text.
    glob.NactiData();
    return zmeneno > 0;
}
