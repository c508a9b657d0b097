#include "GalleryModulePage.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/bars/TKButtonBar.h"
#include "visual/style/TTBXRavuvoDTheme.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// The node icons come from the icon library beside the program, as the
// client's global image list takes them.
TCustomImageList* ObrazkyUzlu()
{
    static TKTBImageList obrazky(QSize(16, 16));
    if (!obrazky.Aktivni()) {
        obrazky.SetIconDllName(CestaKnihovnyIkon());
        obrazky.SetIconCount(270);
        obrazky.SetAktivni(true);
    }
    return &obrazky;
}

namespace {

// The module tree of the branch: Start with the user's mail, calendar,
// tasks, documents, journal and bin.
TKDBTreeFolders* Strom(TKSQLConnection& session, QWidget* rodic)
{
    auto* strom = new TKDBTreeFolders(rodic);
    strom->SetImages(ObrazkyUzlu());
    TKFolderTypes druhy;
    for (int druh : {4, 5, 17, 18, 19, 28, 29})
        druhy.set(druh);
    strom->SetDruhyUzlu(druhy);
    strom->SetOptions(strom->Options() | tsoPovolPrijimat | tsoPovolVysilat | tsoPovolPresun);
    strom->SetDataBase(&session);
    for (TKTreeFolderNode* uzel : strom->FolderItems())
        if (uzel->Druh() == 19)
            uzel->setExpanded(true);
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
    auto ukaz = [obsah](QTreeWidgetItem* aktualni) {
        const auto* uzel = dynamic_cast<TKTreeNode*>(aktualni);
        obsah->setText(uzel ? uzel->Text() : QString());
    };
    QObject::connect(strom, &QTreeWidget::currentItemChanged, obsah, ukaz);
    strom->SelectDruhUzlu(4);
    // The tree may have selected its start node while it was being filled.
    ukaz(strom->currentItem());
    rozdeleni->setStretchFactor(1, 1);
    sloupec->addWidget(rozdeleni, 1);

    auto* radek = VeVzhledu(new QStatusBar(stranka), vzhled);
    radek->showMessage(QStringLiteral("Přihlášen: ") + session.UserName());
    sloupec->addWidget(radek);
    return stranka;
}
