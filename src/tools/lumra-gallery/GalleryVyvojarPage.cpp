#include "GalleryVyvojarPage.h"

#include "TGalerie.h"
#include "app/shell/catalogue/FrmDialogDphUzav.h"
#include "app/shell/catalogue/FrmTestFormVizKomp.h"
#include "app/shell/catalogue/FrmTestFormZornet.h"
#include "visual/forms/KModalRunner.h"

namespace {

void DialogTesteru(TGalerie&)
{
    TFormTestFormVizKomp okno;
    TKModalRunner::Current().Spust(okno);
}

void DialogTestFormZornet(TGalerie& g)
{
    TFormTestFormZornet okno(nullptr, g.Session());
    TKModalRunner::Current().Spust(okno);
}

void DialogUzavreniDph(TGalerie&)
{
    TFormDialogDphUzav dialog;
    dialog.Nastav(202603, QStringLiteral("Březen 2026"), QStringLiteral("CZ12345678"), true);
    TKModalRunner::Current().Spust(dialog);
}

} // namespace

TStrankaGalerie StrankaVyvojarskychOken()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("tester"), QStringLiteral("Tester vizualnich komponent…"), DialogTesteru},
        {QStringLiteral("testformzornet"), QStringLiteral("TestFormZornet…"), DialogTestFormZornet},
        {QStringLiteral("uzavreni-dph"), QStringLiteral("Uzavření období DPH…"), DialogUzavreniDph}};
    return {QStringLiteral("vyvojarska-okna"), QStringLiteral("Vývojářská okna"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g, QStringLiteral("Testovací okna vývojáře a dialog uzavření období DPH "
                                                        "po tisku výkazu."),
                                      dialogy);
            },
            dialogy};
}
