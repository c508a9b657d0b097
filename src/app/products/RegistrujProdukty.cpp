#include "app/products/RegistrujProdukty.h"

#include "app/contacts/KZalozkaKontaktu.h"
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
    RegistrujZalozkuKontaktu(
        {QStringLiteral("KTabShProdukty"), QStringLiteral("Produkty"),
         [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
             auto* ramec = new TFrameKontaktProdukty(stranka);
             ramec->NactiFormProperty(nastaveni);
             return ramec;
         },
         [](QWidget* ramec, const TKDatObjekt& kontakt) { static_cast<TFrameKontaktProdukty*>(ramec)->SetAktObj(&kontakt); },
         [](QWidget* ramec) { static_cast<TFrameKontaktProdukty*>(ramec)->Obnov(); },
         [](QWidget* ramec, TKIniFile* nastaveni) { static_cast<TFrameKontaktProdukty*>(ramec)->UlozFormProperty(nastaveni); },
         // The customer orders' page over the state range of current items.
         [](QWidget* ramec) {
             auto* produkty = static_cast<TFrameKontaktProdukty*>(ramec);
             const auto [od, po] = KRekapitulaceKontaktu::StavyPolozek(TDbZakl::Current().GlobInfo().DfltRspObjZakaz);
             produkty->PgCtrProdukty()->setCurrentWidget(produkty->KTabShObjedZakaz());
             produkty->KCoCisRozsahPolObjZakaz()->SetHodnota(od + po);
             produkty->NastavParamsZakaz();
         }});
}
