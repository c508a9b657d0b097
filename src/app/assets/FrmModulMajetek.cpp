/*
 * Builds the fixed assets window and starts its two depreciation runs. The constructor hangs the
 * new-object actions, the prints, a depreciation submenu and the coefficients entry on the menus
 * of the base window. Each run first gets a one-letter choice from VolbaOdpisu; an empty one stops
 * it, otherwise the letter goes to the calculation over the shared connection and a message
 * reports the end. Exceptions stop in the handlers, which pass them to ZpracujVyjimku.
 */
#include "app/assets/FrmModulMajetek.h"

#include "app/assets/FrmCfgMajetKoefSkupin.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QMenu>

TFormModulMajetek::TFormModulMajetek(QWidget* owner)
    : TFormModulAgendy(owner, QStringLiteral("MAJ"), QStringLiteral("OBPRMJ"))
{
    setObjectName(QStringLiteral("FormModulMajetek"));
    KDBTrViSlozky()->SetKodTridySpec(QStringLiteral("OBPRMJ"));
    FInsMajetek = PridejAkciNovehoObjektu("KActQueInsMajetek", QStringLiteral("Nový majetek"), QStringLiteral("OBPRMJ"));
    FInsPredmet = PridejAkciNovehoObjektu("KActQueInsPredmet", QStringLiteral("Nový předmět"), QStringLiteral("OBPR"));
    VytvorTisky();

    FSubMnOdpisy = new QMenu(QStringLiteral("Generování odpisů"), this);
    FSubMnOdpisy->setObjectName(QStringLiteral("SubMnGenerovaniOdpisu"));
    FGenUcetni = FSubMnOdpisy->addAction(QStringLiteral("Generování účetních odpisů"), this,
                                         &TFormModulMajetek::ActGenOdpUcetniExecute);
    FGenUcetni->setObjectName(QStringLiteral("ActGenOdpUcetni"));
    FGenDanove = FSubMnOdpisy->addAction(QStringLiteral("Generování daňových odpisů"), this,
                                         &TFormModulMajetek::ActGenOdpDanoveExecute);
    FGenDanove->setObjectName(QStringLiteral("ActGenOdpDanove"));
    // On an empty menu value(0) gives null and Qt then appends, so the submenu comes first either
    // way.
    SubMnSoubor()->insertMenu(SubMnSoubor()->actions().value(0), FSubMnOdpisy);
    // Hiding the menu's own action takes both runs away with it. The right is read once, while the
    // window is being built.
    FSubMnOdpisy->menuAction()->setVisible(TDbZakl::Current().UserLumra().GetAccountAdmin());

    FKoeficienty = SubMnNastroje()->addAction(QStringLiteral("Koeficienty odpisových skupin"), this,
                                              &TFormModulMajetek::KActKoeficientySkupinExecute);
    FKoeficienty->setObjectName(QStringLiteral("KActKoeficientySkupin"));
    // The menu has at least the entry added above, whoever the user is, so it has to show.
    SubMnNastroje()->menuAction()->setVisible(true);
}

QString TFormModulMajetek::NazevObdobi() const
{
    return TKUcetniObdobi::DejNazev(TDbZakl::Current().GlobInfo().UcetniObdobi);
}

QString TFormModulMajetek::VolbaOdpisu(const QString& titulek, const QString& text)
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(titulek);
    dialog.SetInfoText(text.arg(NazevObdobi()));
    // The part after the bar is the code SelectedItem hands back: "R" for the first item, "E" for
    // the second. The callers depend on these letters.
    dialog.SetItems({QStringLiteral("Vygenerovat nový plán v návaznosti na předchozí období, zrušit přitom všechny "
                                    "dosavadní záznamy v odpisovém plánu (pokud existují)|R"),
                     QStringLiteral("Přepočítat existující záznamy s respektováním zaznamenané metody a koeficientu, "
                                    "případně doplnit chybějící|E")});
    dialog.SetPovinnyVyber(true);
    dialog.PozicujNadForm(this);
    // The hook replaces just the showing: it gets the dialog already filled and positioned, and
    // its result counts like that of Execute.
    const bool ok = OnVolbaOdpisu ? OnVolbaOdpisu(dialog) : dialog.Execute();
    // A cancelled dialog gives a null string, which the callers' isEmpty test catches.
    return ok ? dialog.SelectedItem() : QString();
}

void TFormModulMajetek::ActGenOdpUcetniExecute()
{
    try {
        const QString volba = VolbaOdpisu(QStringLiteral("Generování účetních odpisů"),
                                          QStringLiteral("Generování účetních odpisů pro období %1"));
        if (volba.isEmpty())
            return;
        // Taking at(0) needs a non-empty choice, hence the return above.
        GenerujUcetniOdpisy(TDbZakl::Current().WDbLumravia(), volba.at(0));
        TDbZakl::Current().ZpravaInfo(volba == QLatin1String("R") ? QStringLiteral("Vygenerováno")
                                                                  : QStringLiteral("Přepočítáno"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActGenOdpUcetniExecute"));
    }
}

void TFormModulMajetek::ActGenOdpDanoveExecute()
{
    try {
        const QString volba = VolbaOdpisu(QStringLiteral("Generování daňových odpisů"),
                                          QStringLiteral("Generování daňových odpisů pro období %1"));
        if (volba.isEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        // Unlike the accounting run, this one returns an amount, which the message shows in the
        // own currency.
        const Currency castka = PocitejDanoveOdpisy(zakl.WDbLumravia(), volba.at(0));
        zakl.ZpravaInfo(ZpravaDanovychOdpisu(NazevObdobi(), castka, zakl.GlobInfo().OwnCurrency()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActGenOdpDanoveExecute"));
    }
}

void TFormModulMajetek::KActKoeficientySkupinExecute()
{
    try {
        TFormCfgMajetKoefSkupin okno(this, TDbZakl::Current().WDbLumravia());
        okno.Spust();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActKoeficientySkupinExecute"));
    }
}
