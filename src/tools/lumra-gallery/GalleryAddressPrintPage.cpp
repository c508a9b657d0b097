/*
 * Offers two print previews of addresses, an envelope and a sheet of labels. Each dialog prepares
 * its own layout and SQL query and passes them to one common function, which sets up the
 * presentation, opens the query and shows the preview. Both dialogs stand in one list, used for
 * the page's content and for the gallery's own record of the page.
 */
#include "GalleryAddressPrintPage.h"

#include "TGalerie.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/boxes/TiskAdresy.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/EnvelopePrint.h"
#include "report/Presentation.h"
#include "visual/report/FrmPrintPreview.h"

namespace {

// Paper and orientation are written to the current presentation, which is shared, so each preview
// sets both anew before Print_view. The query is a local object and lasts only until this function
// returns.
void Nahled(TGalerie& g, const QString& navrh, const QString& dotaz, int papir, int orientace)
{
    InstallPrintWindows();
    TPresentation& presentation = TPresentation::Current();
    presentation.SetConnection(&g.Session());
    presentation.Settings().Paper = papir;
    presentation.Settings().Orientation = orientace;
    TKWQuery data;
    data.SetConnection(&g.Session());
    data.SetCommandText(dotaz);
    data.Open();
    Set_printer(0, 9999999, 1, 9999, 1, 0, 999);
    TPrintViewResult vysledek;
    Print_view(navrh, &data, -1, -1, vysledek);
}

// The first demo organisation on an envelope DL with the firm as sender.
void DialogObalka(TGalerie& g)
{
    // LIKE with the percent sign also takes classes whose code merely begins with OBSUOR, and
    // templates are left out. The lowest id comes back as text and is converted to a number for
    // SelectAdresAktera.
    const qint64 id = g.Session().DejSQLStr(QStringLiteral(
        "SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%' AND NOT SABLONA_OBJCT)"))
                          .toLongLong();
    int x = 0, y = 0;
    // The address position is asked for the same paper number, 27, that the preview gets below; a
    // change of one needs a change of the other.
    DejPoziciAdresyObalky(27, x, y);
    Nahled(g, NavrhObalky(QStringLiteral("DK_OBALKA"), QPoint(x, y), TOdesilatelObalky::Adresa, {0, 0, 15, 15}),
        SelectAdresAktera(id), 27, 2);
}

// The demo organisations on a sheet 3X06, from its second label.
void DialogStitky(TGalerie& g)
{
    const TDruhStitku& druh = *NajdiDruhStitku(QStringLiteral("3X06"));
    // The starting label is set before the preview, as Nahled has no parameter for it.
    Set_first_label(1, 0);
    Nahled(g, NavrhStitku(druh, SpocitejPoleStitku(druh, {0, 0, 15, 15})),
        QStringLiteral("SELECT Dej_adresu(ID_OBJCT) AS adresa FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%' "
                       "AND NOT SABLONA_OBJCT ORDER BY NAZEV_OBJCT"),
        9, 1);
}

const std::vector<TStrankaGalerie::TDialog>& DialogyTiskuAdres()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("obalka"), QStringLiteral("Obálka DL…"), DialogObalka},
        {QStringLiteral("stitky"), QStringLiteral("Arch adresních štítků…"), DialogStitky}};
    return dialogy;
}

} // namespace

TStrankaGalerie StrankaTiskuAdres()
{
    return {QStringLiteral("tisk-adres"), QStringLiteral("Obálky a štítky"),
        [](TGalerie& g) {
            return StrankaDialogu(g,
                QStringLiteral("Adresa demo firmy na obálce DL s odesílatelem v rohu a arch štítků 3 × 6 demo "
                               "organizací od druhého štítku, v náhledu tisku."),
                DialogyTiskuAdres());
        },
        DialogyTiskuAdres()};
}
