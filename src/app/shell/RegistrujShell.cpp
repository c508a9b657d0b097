#include "app/shell/RegistrujShell.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/FrmModulDoklady.h"
#include "app/shell/FrmModulDokum.h"
#include "app/shell/FrmModulGW.h"
#include "app/shell/FrmModulKalendar.h"
#include "app/shell/FrmModulKontakty.h"
#include "app/shell/FrmModulMajetek.h"
#include "app/shell/FrmModulMzdy.h"
#include "app/shell/FrmModulPodpora.h"
#include "app/shell/FrmModulProdukty.h"

void RegistrujShell()
{
    TRegistryShellu::Current();
}

void RegistrujModulyAgend()
{
    RegistrujModulCW<TFormModulDoklady>(QStringLiteral("DKL"));
    RegistrujModulCW<TFormModulGW>(QStringLiteral("PRJ"));
    RegistrujModulCW<TFormModulKalendar>(QStringLiteral("KAL"));
    RegistrujModulCW<TFormModulKontakty>(QStringLiteral("KON"));
    RegistrujModulCW<TFormModulMajetek>(QStringLiteral("MAJ"));
    RegistrujModulCW<TFormModulProdukty>(QStringLiteral("PRO"));
    RegistrujModul(QStringLiteral("MZD"), {[](QWidget* vlastnik) -> TKForm* { return new TFormModulMzdy(vlastnik); },
                                           &TFormModulMzdy::LzeOtevrit, {}});
    RegistrujModulCW<TFormModulDokum>(QStringLiteral("DOC"));
    RegistrujModulCW<TFormModulPodpora>(QStringLiteral("PDP"));
}
