/*
 * Calls the registration functions of the program's parts one after another: RegistrujKlienta
 * starts with the shell and the viewers, then runs RegistrujAgendy and ends with the filter
 * frames.
 */
#include "app/lumravia/RegistraceKlienta.h"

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
#include "app/shell/RegistrujShell.h"
#include "app/stock/RegistrujSklad.h"
#include "app/sysmodel/RegistrujSystemovyModel.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "visual/filters/KFramyFiltru.h"

void RegistrujAgendy()
{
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

void RegistrujKlienta()
{
    RegistrujShell();
    RegistrujProhlizece();
    // A new agenda belongs in RegistrujAgendy rather than here, so that callers of either function
    // get it.
    RegistrujAgendy();
    RegistrujFramyFiltru();
}
