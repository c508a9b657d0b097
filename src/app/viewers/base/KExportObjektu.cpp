/*
 * Offers the object's usable export definitions in a save dialog and writes the chosen one to the
 * picked file. ExportujObjektDleVolby builds two parallel lists, the definitions and their name
 * filters, and finds the definition again by the position of the chosen filter. Exportuj then
 * writes the file through the report engine or from a memory buffer. The follow-up application
 * runs only when Exportuj returns true, and a standard exception from any step ends in
 * ZpracujVyjimku.
 */
#include "app/viewers/base/KExportObjektu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDefExportProc.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Writes the object's export; false when the definition gave nothing.
bool Exportuj(TKSQLConnection& session, const TKDefExportProc& def, const TKDatObjekt& objekt, const QString& soubor)
{
    if (def.TypExportu() == k_expPdf) {
        TKWQueryTisk tisk;
        tisk.SetConnection(&session);
        tisk.SetIdDefPrint(def.IdDefinice());
        tisk.SetPrnID(objekt.Id());
        tisk.SetExportPDF(true);
        tisk.PdfSoubor = soubor;
        return tisk.Tiskni(nullptr, true, QString(), nullptr, false) != 0;
    }
    // The export is collected in memory first, so an empty result returns false before the target
    // is touched.
    QBuffer data;
    data.open(QIODevice::ReadWrite);
    ExportObjToStream(objekt.Id(), def.IdDefinice(), &data);
    if (data.data().isEmpty())
        return false;
    // QSaveFile replaces the target only at commit, so a failed or short write leaves an existing
    // file as it was.
    QSaveFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly) || vystup.write(data.data()) != data.data().size() || !vystup.commit())
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze zapsat.").arg(soubor).toStdString());
    return true;
}

} // namespace

void ExportujObjektDleVolby(QWidget* rodic, const TKDatObjekt& objekt)
{
    try {
        TDbZakl& zakl = TDbZakl::Current();
        TKSQLConnection& session = zakl.WDbLumravia();
        const TKGlobInfo* globInfo = zakl.UserLumra().GetGlobInfo();
        const bool pdfTiskarna = globInfo && !globInfo->PdfTiskarna.isEmpty();
        std::vector<std::unique_ptr<TKDefExportProc>> definice;
        QStringList filtry;
        {
            // The select and its Druhy follow the same flag: DSP when PdfTiskarna is filled in, DS
            // when it is empty or there is no globInfo. The block ends this read before the dialog
            // opens.
            TKCteni cteni(*session.QuePomocny(), SelectExportu(pdfTiskarna),
                          {SQLArgText(QStringLiteral("KodTridy"), objekt.KodTridy()),
                           SQLArgText(QStringLiteral("Druhy"), pdfTiskarna ? QStringLiteral("DSP") : QStringLiteral("DS"))});
            TSQLQuovaDataSet& data = cteni.Data();
            for (data.First(); !data.Eof(); data.Next()) {
                if (!objekt.OverVyraz(data.FieldByName(QStringLiteral("ENAB_EXPR_DEFPR"))->AsString()))
                    continue;
                auto def = std::make_unique<TKDefExportProc>(objekt.Id(), &session);
                def->SetIdDefinice(data.FieldByName(QStringLiteral("ID_DEFPR"))->AsString());
                // Filters and definitions must grow together, because the index is their only
                // link. With three rows of which the second fails its condition, the third gets
                // index 1 in both lists.
                filtry << QStringLiteral("%1 (*.%2)").arg(data.FieldByName(QStringLiteral("NAZEV_DEFPR"))->AsString(),
                                                          def->DejPriponu());
                definice.push_back(std::move(def));
            }
        }
        if (definice.empty()) {
            ZobrazZpravu(QStringLiteral("Pro tento druh objektu není určen žádný druh exportu"));
            return;
        }
        QFileDialog dialog(rodic, QStringLiteral("Export"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(filtry);
        dialog.selectFile(objekt.DejNazevSouboru());
        if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
            return;
        // A filter missing from the list gives -1, which max turns into 0; that index exists
        // because an empty list has already returned.
        const TKDefExportProc& def = *definice[size_t(std::max(0, int(filtry.indexOf(dialog.selectedNameFilter()))))];
        const QString soubor = SouborSPriponou(dialog.selectedFiles().constFirst(), def.DejPriponu());
        // Ctrl is tested once the dialog has been accepted, and a false answer from the settings
        // leaves before anything is written.
        if ((QApplication::keyboardModifiers() & Qt::ControlModifier)
            && !TGlobAkce::Current().NastavApplPoExportu(def.IdDefinice()))
            return;
        if (Exportuj(session, def, objekt, soubor))
            TGlobAkce::Current().ExecApplAfterExport(def.IdDefinice(), soubor);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActObjExportExecute"));
    }
}
