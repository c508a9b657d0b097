/*
 * Makes the products known to the program by registering their module window, their summary frame
 * and a tab for contacts of class OBSU. The tab is handed over as a set of callbacks that capture
 * nothing: Vytvor makes the frame, and the others receive that frame again as their argument.
 */
#include "app/products/RegistrujProdukty.h"

#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/contacts/model/KRekapitulaceKontaktu.h"
#include "app/products/FramKontaktProdukty.h"
#include "app/products/FramRP_OBPD.h"
#include "app/products/FrmModulProdukty.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/controls/KComboCiselnik.h"

#include <QTabWidget>

void RegistrujProdukty()
{
    RegistrujModulCW<TFormModulProdukty>(QStringLiteral("PRO"));
    RegistrujFrameRP<TFrameRP_OBPD>();
    // The contact's products in orders, its sales and its sale prices.
    RegistrujZalozkuAgendy(
        QStringLiteral("OBSU"),
        {.Jmeno = QStringLiteral("KTabShProdukty"),
         .Titulek = QStringLiteral("Produkty"),
         .Vytvor =
             [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
                 // The other callbacks cast the widget back to this type without a check, so
                 // Vytvor has to keep returning a TFrameKontaktProdukty.
                 auto* ramec = new TFrameKontaktProdukty(stranka);
                 ramec->NactiFormProperty(nastaveni);
                 return ramec;
             },
         .Nastav = [](QWidget* ramec,
                      const TKDatObjekt& kontakt) { static_cast<TFrameKontaktProdukty*>(ramec)->SetAktObj(&kontakt); },
         .Obnov = [](QWidget* ramec) { static_cast<TFrameKontaktProdukty*>(ramec)->Obnov(); },
         .Uloz = [](QWidget* ramec,
                    TKIniFile* nastaveni) { static_cast<TFrameKontaktProdukty*>(ramec)->UlozFormProperty(nastaveni); },
         // The customer orders' page over the state range of current items.
         .UkazPolozkyObjednavek =
             [](QWidget* ramec) {
                 auto* produkty = static_cast<TFrameKontaktProdukty*>(ramec);
                 // The range comes from the default kept in the global info, not from what the
                 // user last chose on the page.
                 const auto [od, po] =
                     KRekapitulaceKontaktu::StavyPolozek(TDbZakl::Current().GlobInfo().DfltRspObjZakaz);
                 produkty->PgCtrProdukty()->setCurrentWidget(produkty->KTabShObjedZakaz());
                 // The two ends are joined into one range code, so states N and P would select the
                 // entry "NP".
                 produkty->KCoCisRozsahPolObjZakaz()->SetHodnota(od + po);
                 // Comes last, after the range has been set in the combo box.
                 produkty->NastavParamsZakaz();
             }});
}
