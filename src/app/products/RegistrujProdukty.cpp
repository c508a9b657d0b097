#include "app/products/RegistrujProdukty.h"

#include "app/contacts/KZalozkaKontaktu.h"
#include "app/products/FramKontaktProdukty.h"
#include "app/products/FramRP_OBPD.h"
#include "app/products/FrmModulProdukty.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/viewers/summary/FramRP.h"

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
         [](QWidget* ramec, TKIniFile* nastaveni) { static_cast<TFrameKontaktProdukty*>(ramec)->UlozFormProperty(nastaveni); }});
}
