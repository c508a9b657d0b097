#include "GalleryReportManagerPage.h"

#include "TGalerie.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/Presentation.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/report/FrmTiskManazer.h"

namespace {

// The manager of the invoices' reports, for the first demo invoice.
void DialogManazer(TGalerie& g)
{
    InstallPrintWindows();
    TPresentation::Current().SetConnection(&g.Session());
    const QString faktura = g.Session().DejSQLStr(QStringLiteral(
        "SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT)"));
    OtevriTiskovyManazer(nullptr, QStringLiteral("OBDODD"), faktura, 0);
}

const std::vector<TStrankaGalerie::TDialog>& DialogyTiskovehoManazeru()
{
    static const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("manazer"), QStringLiteral("Tiskový manažer…"), DialogManazer}};
    return dialogy;
}

} // namespace

TStrankaGalerie StrankaTiskovehoManazeru()
{
    return {QStringLiteral("tiskovy-manazer"), QStringLiteral("Tiskový manažer"),
        [](TGalerie& g) {
            return StrankaDialogu(g,
                QStringLiteral("Tiskové sestavy dokladů demo firmy ve stromu složek, dotazů a sestav: tisk vybrané "
                               "sestavy pro první fakturu, filtry a setřídění dotazů, podsestavy a výchozí sestava "
                               "druhu objektu."),
                DialogyTiskovehoManazeru());
        },
        DialogyTiskovehoManazeru()};
}
