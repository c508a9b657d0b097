/*
 * Prints address labels for the contacts selected in a grid: their ids go into a label table on
 * the dataset's session, and a query on the same session feeds the stored report.
 */
#include "visual/report/TiskStitku.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/queries/KStitkyKontaktu.h"
#include "report/Presentation.h"

#include <QWidget>

void TiskStitku(IMrizkaTisku& mrizka)
{
    TDataSet* data = mrizka.DataSetTisku();
    TKSQLConnection* session = KConnection(data);
    if (!session)
        return;
    QWidget* okno = mrizka.OknoMrizky()->window();
    try {
        // Declared first in the block, so it is destroyed last, after the query adresy, also when
        // an exception or a refused print dialog leaves the block early.
        TKTabulkaStitku tabulka(*session);
        TKDatObjList vybrane;
        mrizka.VlozVybraneObjekty(vybrane);
        // Only objects whose class code begins with OBSU are added.
        for (int i = 0; i < vybrane.Count(); ++i)
            if (const TKBaseDatObjekt* objekt = vybrane.Objekt(i); objekt->KodTridy().startsWith(QLatin1String("OBSU")))
                tabulka.Pridej(objekt->Id());
        if (!Print_opt(okno))
            return;
        TKWQuery adresy(data);
        adresy.SetConnection(session);
        adresy.SetCommandText(SelectStitku());
        adresy.Open();
        Set_preview_type(2, okno);
        TPrintViewResult vysledek;
        Print_view(QStringLiteral("*PK_stitky"), &adresy, -1, -1, vysledek);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskStitku"));
    }
}
