/*
 * Builds a window filled to its edges by one HTML editor control; the download function shows that
 * window first, then passes the address, the file and both flags to the control and returns its
 * answer unchanged.
 */
#include "app/shell/tools/FrmWebBrowser.h"

#include "visual/controls/LumraHTMLEditor.h"

#include <QVBoxLayout>

TFormWebBrowser::TFormWebBrowser(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormWebBrowser"));
    setWindowTitle(QStringLiteral("Internet"));
    FEditor = new TLumraHTMLEditor;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEditor);
    resize(760, 540);
    Loaded();
}

bool StahniWebStranku(TFormWebBrowser& okno, const QString& adresa, const QString& soubor, bool bezMezipameti,
                      bool sDialogem)
{
    okno.show();
    return okno.Editor()->NactiAUloz(adresa, soubor, bezMezipameti, sDialogem);
}
