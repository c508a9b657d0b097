#include "GalleryStoredReportPage.h"

#include "TGalerie.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/report/FrmExportDefDialog.h"
#include "visual/report/FrmPrintPreview.h"

namespace {

const QString Sestava = QStringLiteral("DEMO-FAKTURA");

void DialogParametrySestavy(TGalerie&)
{
    InstallPrintWindows();
    TKExportDefDialog dialog(nullptr);
    dialog.IdDefPr = Sestava;
    dialog.Execute(true);
}

// The first demo invoice printed on the screen: its parameters are asked
// first, then the preview shows it.
void DialogTiskSestavy(TGalerie& g)
{
    InstallPrintWindows();
    TPresentation::Current().SetConnection(&g.Session());
    TKWQueryTisk tisk;
    tisk.SetIdDefPrint(Sestava);
    tisk.SetPrnID(g.Session().DejSQLStr(QStringLiteral(
        "SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT)")));
    tisk.Tiskni(nullptr, false, QString(), nullptr, true);
}

const std::vector<TStrankaGalerie::TDialog>& DialogyUlozeneSestavy()
{
    static const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("parametry"), QStringLiteral("Parametry tiskové sestavy…"), DialogParametrySestavy},
        {QStringLiteral("tisk"), QStringLiteral("Tisk faktury…"), DialogTiskSestavy}};
    return dialogy;
}

} // namespace

TStrankaGalerie StrankaUlozeneSestavy()
{
    return {QStringLiteral("sestava-faktury"), QStringLiteral("Uložená sestava: faktura"),
        [](TGalerie& g) {
            return StrankaDialogu(g,
                QStringLiteral("Uložená tisková sestava „Faktura“ demo firmy: před tiskem se ptá na nadpis a "
                               "poznámku, pak ukáže náhled první faktury."),
                DialogyUlozeneSestavy());
        },
        DialogyUlozeneSestavy()};
}
