/*
 * Brings twelve agendas' registrations together in one call, so that a test can work with all of
 * them at once. An agenda added to the program needs its include and its call here.
 */
#include "app/lumravia/support/VsechnyAgendy.h"

#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/assets/RegistrujMajetek.h"
#include "app/calendar/RegistrujKalendar.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/groupware/RegistrujSkupinovouPraci.h"
#include "app/mail/RegistrujPostu.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/payroll/RegistrujMzdy.h"
#include "app/products/RegistrujProdukty.h"
#include "app/stock/RegistrujSklad.h"
#include "app/sysmodel/RegistrujSystemovyModel.h"

void RegistrujVsechnyAgendy()
{
    // The calls keep the program's order, unlike the includes, which are sorted by path.
    RegistrujUcetnictvi();
    RegistrujKontakty();
    RegistrujPostu();
    RegistrujKalendar();
    RegistrujProdukty();
    RegistrujDoklady();
    RegistrujSklad();
    RegistrujObjednavky();
    RegistrujMajetek();
    RegistrujMzdy();
    RegistrujSkupinovouPraci();
    RegistrujSystemovyModel();
}
