#include "visual/report/TiskStitku.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "report/Presentation.h"

#include <QWidget>

namespace {

const QString Tabulka = QStringLiteral("TSTITKY");

// The label table for one print, dropped however the print ends.
class TTabulkaStitku {
public:
    explicit TTabulkaStitku(TKSQLConnection& session) : FSession(session)
    {
        FSession.ProvedSQL(QStringLiteral("CREATE TEMPORARY TABLE ") + Tabulka + QStringLiteral(" (ID BIGINT NOT NULL)"));
    }
    ~TTabulkaStitku()
    {
        try {
            FSession.ProvedSQL(QStringLiteral("DROP TABLE ") + Tabulka);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TiskStitku"));
        }
    }
    TTabulkaStitku(const TTabulkaStitku&) = delete;
    TTabulkaStitku& operator=(const TTabulkaStitku&) = delete;

private:
    TKSQLConnection& FSession;
};

} // namespace

QString SelectStitku()
{
    return QStringLiteral("SELECT ID, Dej_adresu(ID) AS Adresa FROM ") + Tabulka + QStringLiteral(" ORDER BY ID");
}

void TiskStitku(IMrizkaTisku& mrizka)
{
    TDataSet* data = mrizka.DataSetTisku();
    TKSQLConnection* session = KConnection(data);
    if (!session)
        return;
    QWidget* okno = mrizka.OknoMrizky()->window();
    try {
        const TTabulkaStitku tabulka(*session);
        TKDatObjList vybrane;
        mrizka.VlozVybraneObjekty(vybrane);
        for (int i = 0; i < vybrane.Count(); ++i)
            if (const TKBaseDatObjekt* objekt = vybrane.Objekt(i); objekt->KodTridy().startsWith(QLatin1String("OBSU")))
                session->ProvedSQL(QStringLiteral("INSERT INTO ") + Tabulka + QStringLiteral(" (ID) VALUES (:<Id)"),
                    {SQLArgId(QStringLiteral("Id"), objekt->Id())});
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
