/*
 * Shows the common properties of a system model component and leaves an empty panel that derived
 * frames fill with their own rows. The constructor builds the rows and hands the query to the
 * base; NactiAzobraz then copies the loaded columns into them. A derived frame calls this
 * NactiAzobraz before it fills its own rows.
 */
#include "app/sysmodel/FramRP_OBSM.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

// Members are initialised in the order of their declaration, and each call adds to the panel, so
// the header decides the order of the rows. FRozsireni comes before FPopis to keep derived rows
// above the description.
TFrameRP_OBSM::TFrameRP_OBSM(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))),
      FVytvoreno(Radky()->Vedle(QStringLiteral("Vytvořeno"), QStringLiteral("Datum vytvoření"))),
      FTechNazev(Radky()->Radek(QStringLiteral("Technický název"))),
      FPojem(Radky()->Zaskrtavatko(QStringLiteral("Pojem"))),
      FHelp(Radky()->Zaskrtavatko(QStringLiteral("Help"), true)), FRozsireni(Radky()->Panel()),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBSM"));
    NastavDotaz(FQue.get());
}

// Defined here because unique_ptr needs the complete TKWQueryTrida to delete it, and the header
// only declares it.
TFrameRP_OBSM::~TFrameRP_OBSM() = default;

void TFrameRP_OBSM::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    FTechNazev.Hodnota->setText(Text(QStringLiteral("NAZEV_TECH_SMKOM")));
    FPojem->setChecked(Hodnota(QStringLiteral("JE_TO_POJEM_SMKOM")));
    FHelp->setChecked(Hodnota(QStringLiteral("JE_TO_HELP_SMKOM")));
    // The model's descriptions are the developers' notes.
    const auto* uzivatel = dynamic_cast<const TKUserLumra*>(Session()->UserLumra());
    // The cast gives null for a user of another type, who is then treated like a non-developer:
    // the description is not filled.
    if (uzivatel && uzivatel->GetVyvojar())
        NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
