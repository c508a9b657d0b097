/*
 * Fills the summary of a supplier order from the query that the constructor hands to the base
 * class. The initializer list creates the rows, check boxes, link and address once, and
 * NactiAzobraz only rewrites their values. Several captions give a general contract field a
 * meaning of its own for this class, so the field names do not follow the captions.
 */
#include "app/orders/FramRP_OBDMSMBD.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

TFrameRP_OBDMSMBD::TFrameRP_OBDMSMBD(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))), FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))),
      FZmeneno(Radky()->Radek(QStringLiteral("Změněno"))),
      FOdeslani(Radky()->Radek(QStringLiteral("Datum odeslání obj."))),
      FOdeslana(Radky()->Zaskrtavatko(QStringLiteral("Odeslána"), true)),
      FDodani(Radky()->Radek(QStringLiteral("Požad. datum dodání"))),
      FVykryta(Radky()->Zaskrtavatko(QStringLiteral("Zcela vykryta"), true)),
      FCena(Radky()->Radek(QStringLiteral("Celková cena"))), FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))),
      FReferent(Radky()->Radek(QStringLiteral("Referent"))),
      FDodavatel(Radky()->Radek(QStringLiteral("Dodavatel"), QStringLiteral("Osoba na straně partnera"))),
      FDodavatelNazev(Radky()->OdkazPod()), FDodavatelAdresa(Radky()->Adresa()),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBDMSMBD"));
    NastavDotaz(FQue.get());
}

TFrameRP_OBDMSMBD::~TFrameRP_OBDMSMBD() = default;

void TFrameRP_OBDMSMBD::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    // The sending date is read from DAT_VZNIK_OBJCT, while the check box below takes its state
    // from START_SMLOU; the two are independent values.
    FOdeslani.Hodnota->SetDatum(Datum(QStringLiteral("DAT_VZNIK_OBJCT")));
    FOdeslana->setChecked(Hodnota(QStringLiteral("START_SMLOU")));
    FDodani.Hodnota->SetDatum(Datum(QStringLiteral("DAT_END_SMLOU")));
    FVykryta->setChecked(Hodnota(QStringLiteral("UKONCENA_SMLOU")));
    // Amount and currency are joined by one space, which stays even when either text is empty.
    FCena.Hodnota->setText(ZobrazText(QStringLiteral("CENA_SMLOU")) + QLatin1Char(' ') +
                           ZobrazText(QStringLiteral("MENA_SMLOU")));
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FReferent.Hodnota->setText(NazevReferenta());
    // One partner id feeds both controls: the link takes it with the partner's name, the address
    // takes it as the contact id.
    FDodavatelNazev->SetObjekt(Text(QStringLiteral("ID_SML_PARTNER_SMLOU")), NazevZ(QStringLiteral("ID_SML_PARTNER_SMLOU")));
    FDodavatelAdresa->SetIdKontaktu(Text(QStringLiteral("ID_SML_PARTNER_SMLOU")));
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}
