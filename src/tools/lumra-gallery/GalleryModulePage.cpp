#include "GalleryModulePage.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/bars/TKButtonBar.h"
#include "visual/style/TTBXRavuvoDTheme.h"
#include "visual/trees/TKTreeFolders.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The node icons come from the icon library beside the program, as the
// client's global image list takes them.
TCustomImageList* Obrazky()
{
    static TKTBImageList obrazky(QSize(16, 16));
    if (!obrazky.Aktivni()) {
        obrazky.SetIconDllName(CestaKnihovnyIkon());
        obrazky.SetIconCount(270);
        obrazky.SetAktivni(true);
    }
    return &obrazky;
}

TKTreeFolderNode* Uzel(TKTreeFolders* strom, int druh, TKTreeFolderNode* rodic = nullptr)
{
    auto* uzel = new TKTreeFolderNode;
    if (rodic)
        rodic->addChild(uzel);
    else
        strom->addTopLevelItem(uzel);
    uzel->SetDruh(static_cast<TKFolderType>(druh));
    return uzel;
}

// The branch's document folders under the fixed node "Dokumenty".
void PridejSlozkyDokumentu(TKSQLConnection& session, TKTreeFolders* strom, TKTreeFolderNode* dokumenty)
{
    TKCteni cteni(&session, QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = "
                                               "\"OBSLDS\" AND NOT SABLONA_OBJCT ORDER BY NAZEV_OBJCT"));
    for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        auto* slozka = Uzel(strom, 3, dokumenty);
        slozka->SetText(data.Fields()[1]->AsString());
        slozka->SetIdObjektu(data.Fields()[0]->AsString());
        slozka->SetKodTridy(QStringLiteral("OBSLDS"));
        slozka->SetVlastnictvi(1);
    }
}

TKTreeFolders* Strom(TKSQLConnection& session, QWidget* rodic)
{
    auto* strom = new TKTreeFolders(rodic);
    strom->SetImages(Obrazky());
    TKFolderTypes druhy;
    for (int druh : {4, 5, 7, 8, 9, 10, 11, 17, 18, 19, 28, 29})
        druhy.set(druh);
    strom->SetDruhyUzlu(druhy);
    Uzel(strom, 4);
    TKTreeFolderNode* inbox = Uzel(strom, 5);
    for (int druh : {7, 8, 9, 10, 11})
        Uzel(strom, druh, inbox);
    Uzel(strom, 17);
    Uzel(strom, 18);
    TKTreeFolderNode* dokumenty = Uzel(strom, 19);
    PridejSlozkyDokumentu(session, strom, dokumenty);
    Uzel(strom, 28);
    Uzel(strom, 29);
    dokumenty->setExpanded(true);
    return strom;
}

template <class W>
W* VeVzhledu(W* widget, QStyle* vzhled)
{
    widget->setStyle(vzhled);
    return widget;
}

} // namespace

QWidget* StrankaModul(TKSQLConnection& session)
{
    auto* stranka = new QWidget;
    auto* vzhled = VytvorVzhled(QStringLiteral("RavuvoD"));
    vzhled->setParent(stranka);
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);

    auto* menu = VeVzhledu(new QMenuBar(stranka), vzhled);
    for (const char* nazev : {"&Soubor", "Úp&ravy", "&Zobrazit", "&Nápověda"})
        menu->addMenu(QString::fromUtf8(nazev));
    sloupec->addWidget(menu);
    auto* lista = VeVzhledu(new QToolBar(stranka), vzhled);
    for (const char* nazev : {"Nový", "Otevřít", "Smazat"})
        lista->addAction(QString::fromUtf8(nazev));
    lista->addSeparator();
    lista->addAction(QStringLiteral("Hledat"))->setCheckable(true);
    sloupec->addWidget(lista);

    auto* rozdeleni = new QSplitter(stranka);
    auto* vlevo = new QWidget(rozdeleni);
    auto* strom = Strom(session, vlevo);
    auto* bar = VeVzhledu(new TKButtonBar(vlevo), vzhled);
    auto* obsah = new QLabel(rozdeleni);
    obsah->setAlignment(Qt::AlignCenter);
    auto* levySloupec = new QVBoxLayout(vlevo);
    levySloupec->setContentsMargins(0, 0, 0, 0);
    levySloupec->setSpacing(0);
    levySloupec->addWidget(strom, 1);
    levySloupec->addWidget(bar);
    bar->resize(200, bar->height());
    bar->SetButtonHeight(30);
    bar->SetShortCutPrefix(QStringLiteral("ActShort"));
    bar->SetHeight(4 * 29 + 3 + 27 + 1);
    bar->SetTreeView(strom);
    bar->SetActive(true);
    QObject::connect(strom, &QTreeWidget::currentItemChanged, obsah, [obsah](QTreeWidgetItem* aktualni) {
        const auto* uzel = dynamic_cast<TKTreeNode*>(aktualni);
        obsah->setText(uzel ? uzel->Text() : QString());
    });
    strom->SelectDruhUzlu(4);
    rozdeleni->setStretchFactor(1, 1);
    sloupec->addWidget(rozdeleni, 1);

    auto* radek = VeVzhledu(new QStatusBar(stranka), vzhled);
    radek->showMessage(QStringLiteral("Přihlášen: ") + session.UserName());
    sloupec->addWidget(radek);
    return stranka;
}
