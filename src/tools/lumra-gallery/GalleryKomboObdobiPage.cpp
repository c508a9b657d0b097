#include "GalleryKomboObdobiPage.h"

#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KComboUzivatel.h"

#include <QFormLayout>

QWidget* StrankaKomboObdobi(TKSQLConnection& session)
{
    auto* stranka = new QWidget;
    auto* radky = new QFormLayout(stranka);

    auto* ucetni = new TKComboUcObdobi(stranka);
    ucetni->Loaded();
    radky->addRow(QStringLiteral("Účetní období:"), ucetni);
    auto* dph = new TKComboDphObdobi(stranka);
    dph->SetMuzeVsechno(true);
    dph->Loaded();
    radky->addRow(QStringLiteral("Období DPH:"), dph);
    auto* od = new TKComboDilciObdobi(stranka);
    auto* po = new TKComboDilciObdobi(stranka);
    po->SetDfltObdobi(cdo_Posledni);
    od->SetDruheCombo(po);
    po->SetDruheCombo(od);
    od->SetRozsahObdobi(r_DveObdobi);
    po->SetRozsahObdobi(r_DveObdobi);
    radky->addRow(QStringLiteral("Od období:"), od);
    radky->addRow(QStringLiteral("Do období:"), po);

    auto* typy = new TKComboTypyVazeb(stranka);
    typy->SetVyberovyRezim(k_MusiJednu);
    typy->SetTridaA(QStringLiteral("OBSUOS"));
    typy->SetTridaB(QStringLiteral("OBSUOR"));
    radky->addRow(QStringLiteral("Osoba a organizace:"), typy);

    auto* objekty = new TKComboObjekt(stranka);
    objekty->SetPovinny(false);
    objekty->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    radky->addRow(QStringLiteral("Uživatel (objekt):"), objekty);
    auto* uzivatele = new TKComboUzivatel(stranka);
    uzivatele->SetPovinnyUdaj(false);
    uzivatele->SetDatabase(&session);
    radky->addRow(QStringLiteral("Uživatel:"), uzivatele);

    auto* etapy = new TKComboEtapyTridy(stranka);
    etapy->SetPovinnyUdaj(false);
    etapy->SetKodTridy(QStringLiteral("OBDO"));
    etapy->SetDatabase(&session);
    radky->addRow(QStringLiteral("Etapa dokladu:"), etapy);
    return stranka;
}
