/*
 * Shows two error dialogs, each fed with an exception made for the purpose. One exception is built
 * in place and never thrown; the other is raised by the database and handed on from the catch
 * block. In both cases the exception outlives the dialog that holds its address.
 */
#include "GalleryChybovePage.h"

#include "TGalerie.h"
#include "app/shell/errors/FrmLumraException.h"
#include "app/shell/errors/FrmSQLException.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

void DialogVyjimky(TGalerie&)
{
    const ExceptLumravia e(QStringLiteral("Doklad nelze vystavit, chybí odběratel."), {}, kve_Stredni, nullptr,
                           QStringLiteral("TKDoklad.Vystav"), QStringLiteral("4711"));
    TFormLumraException dialog(nullptr);
    dialog.NastavVyjimku(&e);
    dialog.Spust();
}

// A second component of the same ID: the server refuses the duplicate key.
void DialogSQLVyjimky(TGalerie& g)
{
    try {
        // The copied row keeps its ID_SMKOM, which is what provokes the error. With TSMKOM empty
        // the SELECT gives no row, nothing is thrown and no dialog opens.
        g.Session().ProvedSQL(QStringLiteral("INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) "
                                             "SELECT ID_SMKOM, NAZEV_TECH_SMKOM FROM TSMKOM LIMIT 1"));
    } catch (const ELumraSQLException& e) {
        TFormSQLException dialog(nullptr, g.Session());
        dialog.NastavVyjimku(&e);
        dialog.Spust();
    }
}

} // namespace

TStrankaGalerie StrankaChybovychDialogu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("vyjimka"), QStringLiteral("Informace o chybovém stavu…"), DialogVyjimky},
        {QStringLiteral("sql-vyjimka"), QStringLiteral("Komplexní chybový výpis…"), DialogSQLVyjimky}};
    // The page's lambda holds its own copy of the list, because the local vector ends with this
    // function.
    return {QStringLiteral("chybove-dialogy"), QStringLiteral("Chybové dialogy"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g, QStringLiteral("Chyba aplikace a chyba databáze (zdvojený klíč) v dialozích "
                                                        "hlavního klienta."),
                                      dialogy);
            },
            dialogy};
}
