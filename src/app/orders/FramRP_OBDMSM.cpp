/*
 * Fills the summary of a contract from the query that the constructor hands to the base class. The
 * rows are created once, in the initializer list, and NactiAzobraz only rewrites their values. It
 * passes the planned end on to NactiSkutecnouPlatnost, which finds the actual validity through the
 * partner's relation and compares the two ends.
 */
#include "app/orders/FramRP_OBDMSM.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

namespace {

const QString HintPartnera = QStringLiteral("Osoba na straně partnera");

// A temporary label turns the date into text, so the two planned dates joined in one caption read
// the same as dates shown by SetDatum directly.
QString TextDatumu(TDateTime datum)
{
    TKLabel label;
    label.SetDatum(datum);
    return label.text();
}

} // namespace

TFrameRP_OBDMSM::TFrameRP_OBDMSM(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FDruh(Radky()->Radek(QStringLiteral("Druh"))),
      FCislo(Radky()->Radek(QStringLiteral("Číslo"))), FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))),
      FZmeneno(Radky()->Radek(QStringLiteral("Změněno"))), FPlan(Radky()->Radek(QStringLiteral("Platnost plán"))),
      FSkut(Radky()->Radek(QStringLiteral("Platnost skut."))), FSkutKonec(Radky()->Vedle(QStringLiteral("-"))),
      FPredmet(Radky()->Radek(QStringLiteral("Předmět"))),
      FZodpovida(Radky()->Radek(QStringLiteral("Zodpovídá"), QStringLiteral("Zodpovědná osoba na naší straně"))),
      FReferent(Radky()->Radek(QStringLiteral("Referent"), QStringLiteral("Referent na naší straně"))),
      FPartner(Radky()->Radek(QStringLiteral("Smluvní partner"), HintPartnera)),
      FStatZast(Radky()->Radek(QStringLiteral("Statutární zástupce"), HintPartnera)),
      FKontOsoba(Radky()->Radek(QStringLiteral("Kontaktní osoba"), HintPartnera)),
      FPopis(Radky()->RichText(QStringLiteral("Popis")))
{
    setObjectName(QStringLiteral("FrameRP_OBDMSM"));
    NastavDotaz(FQue.get());
}

// Defined here because the header only forward-declares TKWQueryTrida, and unique_ptr needs the
// complete type to delete it.
TFrameRP_OBDMSM::~TFrameRP_OBDMSM() = default;

void TFrameRP_OBDMSM::NactiAzobraz()
{
    FDruh.Hodnota->setText(NazevTridy());
    FCislo.Hodnota->setText(CisloObjektu());
    NastavVytvoreno(FVytvoreno.Hodnota);
    NastavZmeneno(FZmeneno.Hodnota);
    const TDateTime konecPlan = Datum(QStringLiteral("DAT_END_SMLOU"));
    FPlan.Hodnota->setText(TextDatumu(Datum(QStringLiteral("DAT_START_SMLOU"))) + QStringLiteral(" - ") +
                           TextDatumu(konecPlan));
    NactiSkutecnouPlatnost(konecPlan);
    FPredmet.Hodnota->setText(NazevZ(QStringLiteral("ID_PREDM_SMLOU")));
    FZodpovida.Hodnota->setText(NazevVlastnika());
    FReferent.Hodnota->setText(NazevReferenta());
    FPartner.Hodnota->setText(NazevZ(QStringLiteral("ID_SML_PARTNER_SMLOU")));
    NaplnRichText(FPopis, QStringLiteral("TEXT_OBJCT"));
}

void TFrameRP_OBDMSM::NactiSkutecnouPlatnost(TDateTime konecPlan)
{
    // Both dates stay 0 unless the contract has a partner, a relation between the two is found and
    // START_SMLOU is set.
    TDateTime zacatek = 0;
    TDateTime konec = 0;
    const QString partner = Text(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    if (!partner.isEmpty() && !Objekt().Id().isEmpty()) {
        const QVariant vazba = Session()->DejIdVazby(partner, Objekt().Id(), TypVaz_SmluvPartner, QVariant());
        if (!vazba.isNull() && Hodnota(QStringLiteral("START_SMLOU"))) {
            const TTerminyVazby terminy = DejTerminyVazby(*Session(), vazba.toLongLong());
            zacatek = terminy.Zacatek;
            konec = terminy.LimitKonce;
        }
    }
    FSkut.Hodnota->SetDatum(zacatek);
    FSkutKonec.Hodnota->SetDatum(konec);
    // The end past the plan of a contract still running is a warning.
    const bool preteceni = !Hodnota(QStringLiteral("UKONCENA_SMLOU")) && konec > konecPlan && konecPlan > 0;
    // For example, a planned end of 45000 and an actual end of 45010 give red while the contract
    // runs, and purple once UKONCENA_SMLOU is set. A planned end of 0 gives purple whatever the
    // actual end is. The style is set in both cases, so red does not linger from a contract shown
    // before.
    FSkutKonec.Hodnota->setStyleSheet(preteceni ? QStringLiteral("color: red") : QStringLiteral("color: purple"));
}
