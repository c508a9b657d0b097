#include "GalleryHtmlEditorPage.h"

#include "nonvisual/framework/KHtmlStrom.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/LumraHTMLEditorProperties.h"
#include "visual/dialogs/FmeImageHTMLDlg.h"
#include "visual/dialogs/FmeTableHTMLDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const Dopis =
    "<html><body><h2>Nabídka kancelářských potřeb</h2>"
    "<p>Vážená paní Nováková,</p><p>zasíláme Vám nabídku zboží podle Vaší poptávky:</p>"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" bgcolor=\"lightyellow\">"
    "<tr><th>Zboží</th><th>Množství</th><th>Cena bez DPH</th></tr>"
    "<tr><td>Papír A4, 500 listů</td><td align=\"right\">40 bal.</td><td align=\"right\">3 960,00 Kč</td></tr>"
    "<tr><td>Pořadač pákový</td><td align=\"right\">25 ks</td><td align=\"right\">1 225,00 Kč</td></tr>"
    "<tr><td colspan=\"2\"><b>Celkem</b></td><td align=\"right\"><b>5 185,00 Kč</b></td></tr></table>"
    "<p>S pozdravem<br>Jan Dvořák, obchodní oddělení</p></body></html>";

QWidget* VytvorStrankuEditoru(TGalerie& g, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(
        new QLabel(QStringLiteral("HTML editor v režimu úprav: dopis s tabulkou, vpravo panel vlastností."), stranka));
    auto* radek = new QHBoxLayout;
    auto* editor = new TLumraHTMLEditor(stranka);
    editor->setObjectName(QStringLiteral("LumraHTMLEditor"));
    editor->SetEditing(true);
    editor->SetHtmlText(QString::fromUtf8(Dopis));
    radek->addWidget(editor, 1);
    radek->addWidget(new TFramLumraHTMLEditorProperties(stranka));
    sloupec->addLayout(radek, 1);
    PridejTlacitkaDialogu(g, stranka, sloupec, dialogy);
    return stranka;
}

void DialogObrazku(TGalerie&)
{
    TKHtmlStrom strom(QStringLiteral("<p><img src=\"file:///home/novakova/obrazky/logo%20firmy.png\" alt=\"Logo firmy\" "
                                     "width=\"120\" height=\"60\" align=\"absMiddle\" border=\"1\" hspace=\"4\"></p>"));
    TFrmImageDlg dialog(strom.Elementy(QStringLiteral("img")).value(0));
    dialog.Execute();
}

void DialogTabulky(TGalerie&)
{
    TKHtmlStrom strom(QString::fromUtf8(Dopis));
    TKHtmlUzel tabulka = strom.Elementy(QStringLiteral("table")).value(0);
    TKHtmlStrom::SetCaption(tabulka, QStringLiteral("Nabídka zboží"));
    TFrmTableDlg dialog(tabulka);
    dialog.Execute();
}

} // namespace

TStrankaGalerie StrankaHtmlEditoru()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("obrazek"), QStringLiteral("Vlastnosti obrázku…"), DialogObrazku},
        {QStringLiteral("tabulka"), QStringLiteral("Vlastnosti tabulky…"), DialogTabulky}};
    return {QStringLiteral("html-editor"), QStringLiteral("HTML editor"),
            [dialogy](TGalerie& g) { return VytvorStrankuEditoru(g, dialogy); }, dialogy};
}
