/*
 * Opens two document dialogs over documents looked up in the branch at the moment of the click.
 * Each dialog function finds its document, hands it to the form and runs the form modally, so the
 * local objects last as long as the form needs them. The entry function lists both dialogs once
 * and uses that list for the page's buttons and for the gallery's own record of dialogs.
 */
#include "GalleryCinnostiDokladuPage.h"

#include "TGalerie.h"
#include "app/accounting/model/KRadekDokladu.h"
#include "app/documents/FrmDialogModifCastky.h"
#include "app/documents/FrmZuctZanedbatelny.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

namespace {

void ModifikaceCastek(TGalerie& g)
{
    TKDatObjekt doklad;
    doklad.Stabilizuj(TKRadekDokladu::PrvniDokladSRadky(g.Session(), QStringLiteral("OBDODDPR")));
    TFormDialogModifCastky dialog;
    dialog.SetDoklad(&doklad);
    TKModalRunner::Current().Spust(dialog);
}

// Over the first demo invoice with a pairing side.
void ZanedbatelnyZustatek(TGalerie& g)
{
    TKCteni cteni(&g.Session(), QStringLiteral("SELECT min(ID_DOKLA) FROM TDOKLA, TOBJCT WHERE ID_OBJCT = ID_DOKLA AND "
                                               "TRIDA_OBJCT .= \"OBDODD\" AND STRANA_PAROV_DOKLA IN (\"M\", \"D\")"));
    // min over no matching invoice still returns one row, with NULL in it, so the test for an
    // empty result is not enough. The order matters too: the field is read only once a row is
    // known to exist.
    if (cteni.Data().IsEmpty() || cteni.Data().Fields()[0]->IsNull())
        return;
    TFormZuctZanedbatelny dialog;
    dialog.Loaded();
    dialog.SetDoklad(cteni.Data().Fields()[0]->AsString());
    TKModalRunner::Current().Spust(dialog);
}

} // namespace

TStrankaGalerie StrankaCinnostiDokladu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("modifikace"), QStringLiteral("Modifikace částek…"), ModifikaceCastek},
        {QStringLiteral("zanedbatelny"), QStringLiteral("Zanedbatelný zůstatek…"), ZanedbatelnyZustatek}};
    return {QStringLiteral("cinnosti-dokladu"), QStringLiteral("Další činnosti dokladu"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g, QStringLiteral("Dialogy dalších činností dokladu: modifikace částek všech "
                                                        "řádků a zúčtování zanedbatelného zůstatku faktury."),
                                      dialogy);
            },
            dialogy};
}
