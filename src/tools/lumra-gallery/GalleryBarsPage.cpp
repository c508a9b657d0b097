/*
 * Builds a page of menus and toolbars that share one icon list and one style. The file menu is
 * created first and its items are then carried over to the main toolbar, which goes into a dock
 * with the navigation and media player bars. Below the dock stand a button for choosing a class
 * and a grid of all icons in the list. The dock is also remembered in a file-wide pointer, through
 * which the configuration dialog reaches it. The navigation's dataset and source belong to the
 * session, while the other parts end with the page.
 */
#include "GalleryBarsPage.h"

#include "TGalerie.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "visual/bars/TKButtonDropDown.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/bars/TKXCfgDialog.h"
#include "visual/bars/TKXDBToolBar.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXMediaPlayerBar.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/TKDataSource.h"
#include "visual/style/TTBXRavuvoDTheme.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The page's dock, for the configuration dialog run by the shots.
QPointer<TKXDock> DockStranky;

// Creates a command with its name, icon and hint and adds it to the given widget. The item is
// owned by vlastnik, not by the widget it is shown in, and is returned so that the caller can set
// more on it.
TKXItem* Prikaz(QWidget* kam, const QString& jmeno, const QString& text, int ikona, const QString& napoveda,
                QObject* vlastnik)
{
    auto* polozka = new TKXItem(text, vlastnik);
    polozka->setObjectName(jmeno);
    polozka->SetImageIndex(ikona);
    NastavNapovedu(polozka, napoveda);
    kam->addAction(polozka);
    return polozka;
}

// The icon list from the library beside the program, living with the
// page; empty when the library is not there.
TKTBImageList* Ikony(QObject* stranka)
{
    // The list is created without a parent, so the connection below is what frees it when the page
    // ends.
    auto* ikony = new TKTBImageList(QSize(16, 16));
    ikony->SetIconDllName(CestaKnihovnyIkon());
    ikony->SetIconCount(64);
    ikony->SetAktivni(true);
    QObject::connect(stranka, &QObject::destroyed, [ikony] { delete ikony; });
    return ikony;
}

// All items are owned by the page. Two of them state their clone mode explicitly: printing allows
// cloning and the end command forbids it. This is set before the menu is handed over to fill the
// toolbar.
TKXSubmenuItem* MenuSoubor(QWidget* stranka)
{
    auto* soubor = new TKXSubmenuItem(QStringLiteral("&Soubor"), stranka);
    Prikaz(soubor->Menu(), QStringLiteral("miNovy"), QStringLiteral("Nový"), 14, QStringLiteral("Nový záznam"), stranka);
    Prikaz(soubor->Menu(), QStringLiteral("miOtevri"), QStringLiteral("Otevřít"), 26,
           QStringLiteral("Otevře vybraný záznam"), stranka);
    soubor->Menu()->addSeparator();
    Prikaz(soubor->Menu(), QStringLiteral("miTisk"), QStringLiteral("Tisk"), 61, QStringLiteral("Tisk seznamu"), stranka)
        ->SetCloneMode(acAllowClone);
    Prikaz(soubor->Menu(), QStringLiteral("miKonec"), QStringLiteral("Konec"), 44, QString(), stranka)
        ->SetCloneMode(acNotAllowClone);
    return soubor;
}

TKXDBToolBar* Navigace(TGalerie& g, QWidget* stranka, const TKTBImageList* ikony)
{
    // The dataset and its source outlive the page (the session owns them).
    auto* data = new TSQLQuovaDataSet(&g.Session());
    data->SetConnection(&g.Session());
    data->SetCommandText(QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBSU\" AND NOT "
                                        "SABLONA_OBJCT ORDER BY NAZEV_OBJCT"));
    auto* zdroj = new TKDataSource(&g.Session());
    zdroj->SetDataSet(data);
    // The record navigation's four icons: first, prior, next, last.
    auto* navigace = new TKXDBToolBar(stranka, 40);
    navigace->setObjectName(QStringLiteral("tbNavigace"));
    navigace->setWindowTitle(QStringLiteral("Navigace"));
    navigace->SetImages(ikony);
    auto* nazev = new QLabel(stranka);
    // The source outlives the page, so this handler can be called when the label no longer exists;
    // the QPointer is null by then and nothing is written. The dataset can be held by a plain
    // pointer, as it has the same owner as the source. The handler is set before Open, so that a
    // change reported during opening is caught too.
    zdroj->OnDataChange = [nazev = QPointer<QLabel>(nazev), data](TDataSource*, TField*) {
        if (nazev && data->Active())
            nazev->setText(QStringLiteral("  ") + data->Fields()[0]->AsString());
    };
    data->Open();
    navigace->SetDataSource(zdroj);
    navigace->addWidget(nazev);
    return navigace;
}

// The submenu starts at class OBSU and is given the user before its menu is attached to the
// button. Picking a class only writes its name into the label; no object is created.
TKButtonDropDown* NovyObjekt(TGalerie& g, QWidget* stranka, const TKTBImageList* ikony, QLabel* vyber)
{
    auto* tridy = new TKXSubMenuVsechnyTridy(stranka);
    tridy->SetImages(ikony);
    tridy->SetActionCanCreate(true);
    tridy->SetTridaRoot(QStringLiteral("OBSU"));
    tridy->SetUserLumra(&g.Uzivatel());
    tridy->OnItemClick = [vyber](TKXMenuItemTrida*, TKDatovaTrida* trida) {
        vyber->setText(QStringLiteral("Vybraná třída: ") + trida->Nazev());
    };
    auto* tlacitko = new TKButtonDropDown(stranka);
    tlacitko->setText(QStringLiteral("Nový subjekt   "));
    tlacitko->setMinimumWidth(130);
    tlacitko->SetDropdownMenu(tridy->Items()->Menu());
    return tlacitko;
}

QWidget* VytvorStrankuListu(TGalerie& g)
{
    auto* stranka = new QWidget;
    // QWidget::setStyle does not take ownership of a style, so the page is made its parent. The
    // menu bar and all three toolbars share this one object.
    auto* vzhled = VytvorVzhled(QStringLiteral("RavuvoD"));
    vzhled->setParent(stranka);
    auto* sloupec = new QVBoxLayout(stranka);
    const TKTBImageList* ikony = Ikony(stranka);

    TKXSubmenuItem* soubor = MenuSoubor(stranka);
    auto* menu = new QMenuBar(stranka);
    menu->setStyle(vzhled);
    menu->addAction(soubor);
    sloupec->addWidget(menu);

    auto* dock = new TKXDock(stranka);
    // Holds the dock of the page built last; the QPointer turns null by itself when that dock is
    // destroyed.
    DockStranky = dock;
    auto* hlavni = new TKXToolBar(QStringLiteral("&Soubor"), stranka);
    hlavni->setObjectName(QStringLiteral("tbSoubor"));
    hlavni->SetImages(ikony);
    // The menu must already have its items here, since the toolbar is filled from it.
    PresunPolozkyToolBaru(hlavni, soubor, nullptr, true, true, QStringLiteral("Btn"));
    auto* navigace = Navigace(g, stranka, ikony);
    auto* prehravac = new TKXMediaPlayerBar(stranka);
    // The casts give all the elements one type, without which the type of the braced list could
    // not be deduced.
    for (TKXToolBar* lista : {hlavni, static_cast<TKXToolBar*>(navigace), static_cast<TKXToolBar*>(prehravac)})
        lista->setStyle(vzhled);
    dock->Pridej(hlavni);
    dock->Pridej(navigace);
    dock->Pridej(prehravac, 1);
    // The player bar starts hidden but stays in the dock that the configuration dialog works with.
    prehravac->hide();
    sloupec->addWidget(dock);

    // Created before the button, because the click handler made in NovyObjekt writes into this
    // label.
    auto* vyber = new QLabel(QStringLiteral("Vybraná třída: žádná"), stranka);
    auto* radek = new QHBoxLayout;
    radek->addWidget(NovyObjekt(g, stranka, ikony, vyber));
    radek->addWidget(vyber, 1);
    sloupec->addLayout(radek);

    auto* mrizka = new QGridLayout;
    // With no icons the loop adds nothing, and the caption below says that the library was not
    // found.
    for (int i = 0; i < ikony->Count(); ++i) {
        auto* obrazek = new QLabel(stranka);
        ikony->DejIkonu(obrazek, i);
        // Sixteen icons a row, each over its number.
        mrizka->addWidget(obrazek, 2 * (i / 16), i % 16);
        // Each row of icons takes two grid rows, the pictures above and the numbers below. Icon 18
        // has 18 / 16 = 1 and 18 % 16 = 2, so its picture is in row 2, column 2 and its number in
        // row 3, column 2.
        mrizka->addWidget(new QLabel(QString::number(i), stranka), 2 * (i / 16) + 1, i % 16, Qt::AlignHCenter);
    }
    sloupec->addWidget(new QLabel(ikony->Count() > 0 ? QStringLiteral("Ikony z knihovny ikon:")
                                                     : QStringLiteral("Knihovna ikon nebyla nalezena."),
                                  stranka));
    sloupec->addLayout(mrizka);
    sloupec->addStretch();
    return stranka;
}

void DialogNastaveni(TGalerie&)
{
    // Without a living page there is no dock to configure, so the dialog is not opened.
    if (!DockStranky)
        return;
    TKXCfgDialog dialog;
    dialog.SetDock(DockStranky);
    dialog.Execute();
}

} // namespace

TStrankaGalerie StrankaListy()
{
    return {QStringLiteral("listy"),
            QStringLiteral("Nástrojové lišty a menu"),
            VytvorStrankuListu,
            {{QStringLiteral("nastaveni-panelu"), QStringLiteral("Nastavení panelů…"), DialogNastaveni}}};
}
