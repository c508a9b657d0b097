#pragma once

#include <QString>

class TKGlobInfo;

// How one workstation exports product labels for its print program: the
// folder of the data file, the file name mask (with "%s" for the label's
// code), the print program and its parameters. All workstations share one
// ini text (TGLINF OBPD/LBL_EXP_DFLT_TYP), a section per workstation name.
struct TNastaveniExportuStitku {
    QString Cesta;
    QString Maska;
    QString Program;
    QString Parametry;

    bool JePrazdne() const { return Cesta.isEmpty() && Maska.isEmpty() && Program.isEmpty() && Parametry.isEmpty(); }
    bool operator==(const TNastaveniExportuStitku&) const = default;
};

// The workstation's settings from the ini text.
TNastaveniExportuStitku NactiExportStitku(TKGlobInfo& glob, const QString& stanice);
// Writes the workstation's section (empty settings remove it, the other
// workstations' sections stay) and reloads the global settings' copy.
// False when the branch has no row for the text: nothing is stored then.
bool UlozExportStitku(TKGlobInfo& glob, const QString& stanice, const TNastaveniExportuStitku& nastaveni);
