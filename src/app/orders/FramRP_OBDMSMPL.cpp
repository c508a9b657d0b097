/*
 * Fills the summary of a payment order from the query that the constructor hands to the base
 * class. The initializer list creates the rows once, and NactiAzobraz rewrites their values. Most
 * come straight from the query, but the account number and Swift code need a separate lookup
 * through the session.
 */
#include "app/orders/FramRP_OBDMSMPL.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

TFrameRP_OBDMSMPL::TFrameRP_OBDMSMPL(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo pla. př."))), FUcet(Radky()->Radek(QStringLiteral("Bank. účet"))),
      FCisloUctu(Radky()->Radek(QStringLiteral("Číslo účtu"))), FSwift(Radky()->Vedle(QStringLiteral("Swift"))),
      FZalozil(Radky()->Radek(QStringLiteral("Založil"))), FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"))),
      FSouhrn(Radky()->Zaskrtavatko(QStringLiteral("Platby na stejný účet uvádět souhrně"))),
      FSplatnost(Radky()->Radek(QStringLiteral("Datum splatnosti"))),
      FOdeslani(Radky()->Radek(QStringLiteral("Datum odeslání")))
{
    setObjectName(QStringLiteral("FrameRP_OBDMSMPL"));
    NastavDotaz(FQue.get());
}

TFrameRP_OBDMSMPL::~TFrameRP_OBDMSMPL() = default;

void TFrameRP_OBDMSMPL::NactiAzobraz()
{
    FDruh.Hodnota->setText(TextCiselniku(QStringLiteral("UHR_IN_PLAPR"), QStringLiteral("UHR_IN_PLAPR")));
    FCislo.Hodnota->setText(CisloObjektu());
    FUcet.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    // The lookup comes before both assignments, so if it throws, neither text is changed. The id
    // is the parent object's, the same one that gives the account's name above.
    Zachyt(QStringLiteral("NactiAzobraz"), [&] {
        const TBankovniUcet ucet = DejBankovniUcet(*Session(), Text(QStringLiteral("OTEC_OBJCT")));
        FCisloUctu.Hodnota->setText(ucet.Cislo);
        FSwift.Hodnota->setText(ucet.Swift);
    });
    FZalozil.Hodnota->setText(NazevAutora());
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FSouhrn->setChecked(Hodnota(QStringLiteral("SOUHRN_UCTU_PLAPR")));
    // The due date is the object's date of origin, and the sending date comes from the field that
    // a contract's summary shows as its planned start.
    FSplatnost.Hodnota->setText(DatumVzniku());
    FOdeslani.Hodnota->SetDatum(Datum(QStringLiteral("DAT_START_SMLOU")));
}
