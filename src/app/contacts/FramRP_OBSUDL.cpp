/*
 * Builds the label pairs of a distribution list's summary once and refills them in NactiAzobraz
 * from the query registered with the base class, with the two mails looked up by the object's id.
 */
#include "app/contacts/FramRP_OBSUDL.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBSUDL::TFrameRP_OBSUDL(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))), FVytvoreno(Radky()->Vedle(QStringLiteral("Vytvořeno"))),
      FMail1(Radky()->Radek(QStringLiteral("Mail 1"))), FMail2(Radky()->Radek(QStringLiteral("Mail 2"))),
      FAvizo(Radky()->Radek(QStringLiteral("Příjem zásilek avizovat"))),
      FOdesilat(Radky()->Radek(QStringLiteral("Odesílat zásilky smí")))
{
    setObjectName(QStringLiteral("FrameRP_OBSUDL"));
    // The base class gets a plain pointer; FQue remains the owner.
    NastavDotaz(FQue.get());
}

TFrameRP_OBSUDL::~TFrameRP_OBSUDL() = default;

void TFrameRP_OBSUDL::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NactiSpoje(Objekt().Id(), {{FMail1.Hodnota, "ADRESA1_ELADR"}, {FMail2.Hodnota, "ADRESA2_ELADR"}});
    // The value is used as a plain yes or no: anything that counts as true shows "Všem členům
    // seznamu", and zero or false shows "Pouze delegátům".
    FAvizo.Hodnota->setText(Hodnota(QStringLiteral("AVIZO_VSEM_DLIST")) ? QStringLiteral("Všem členům seznamu")
                                                                        : QStringLiteral("Pouze delegátům"));
    FOdesilat.Hodnota->setText(TextCiselniku(QStringLiteral("ODESILAT_SMI_DLIST"), QStringLiteral("MNOZ_CL_NPV")));
}
