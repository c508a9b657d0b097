/*
 * Shows the table TDPHDR through the base TFrameKfgTabulka and adds a period combo that narrows
 * its rows. Attaching fills the combo, sets the choice mode and then lets the base read the rows.
 * Later changes of the combo go through ZuzNaObdobi, which sets or clears the model's condition,
 * and the base reads again.
 */
#include "app/shell/catalogue/FramDruhyDPH.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

TPopisKfg PopisDruhu()
{
    using TDruh = TSloupecKfg::TDruh;
    // The one-letter columns differ only in name and caption, so the rest is written once. The
    // captions go through fromUtf8 because they hold accented letters.
    const auto pismeno = [](const char* jmeno, const char* popis) {
        return TSloupecKfg{QLatin1String(jmeno), QString::fromUtf8(popis), TDruh::Text, 1, false, false, true};
    };
    return {QStringLiteral("TDPHDR"),
            QStringLiteral("Druhy DPH"),
            {{QStringLiteral("IDI_DPHDR"), QStringLiteral("Číslo"), TDruh::Cislo},
             {QStringLiteral("NAZEV_DPHDR"), QStringLiteral("Název"), TDruh::Text, 70, true},
             {QStringLiteral("STAT_DPHDR"), QStringLiteral("Stát"), TDruh::Text, 3, true, false, true},
             pismeno("TYP_PLNENI_DPHDR", "Plnění"),
             pismeno("OBLAST_SIDLA_DPHDR", "Oblast"),
             pismeno("JE_PLATCE_DPHDR", "Plátce"),
             pismeno("ZPUS_ZDAN_DPHDR", "Zdanění"),
             pismeno("NAROK_ODP_DPHDR", "Nárok"),
             pismeno("SPEC_PROD_DPHDR", "Spec.produkt"),
             pismeno("PRIZ_ODP_DPHDR", "Příz.odp."),
             pismeno("STRANA_DPH_UCTU_DPHDR", "Strana"),
             {QStringLiteral("UCET_MD_DPHDR"), QStringLiteral("Účet MD"), TDruh::Text, 7},
             {QStringLiteral("UCET_DAL_DPHDR"), QStringLiteral("Účet Dal"), TDruh::Text, 7},
             {QStringLiteral("C_RADKU_DPHDR"), QStringLiteral("Řádek výkazu"), TDruh::Text, 5},
             {QStringLiteral("EDITABLE_DPHDR"), QStringLiteral("Ruční"), TDruh::Logicky},
             {QStringLiteral("IDI_DPHOB_OD_DPHDR"), QStringLiteral("Platí od období"), TDruh::Cislo, 0, true},
             {QStringLiteral("IDI_DPHOB_DO_DPHDR"), QStringLiteral("Platí do období"), TDruh::Cislo}},
            QStringLiteral("IDI_DPHDR"),
            true,
            QStringLiteral("Je_Admin_Uctu()"),
            QStringLiteral("Druhy DPH smí měnit jen správce účetnictví.")};
}

} // namespace

TFrameDruhyDPH::TFrameDruhyDPH(QWidget* parent) : TFrameKfgTabulka(PopisDruhu(), parent), FObdobi(new QComboBox(this))
{
    setObjectName(QStringLiteral("FrameDruhyDPH"));
    FObdobi->setObjectName(QStringLiteral("CmbObdobiDph"));
    auto* radek = new QFormLayout;
    radek->addRow(QStringLiteral("Období DPH"), FObdobi);
    // The base constructor has already laid out the grid and buttons, so index 0 puts the combo
    // above them.
    Rozvrh()->insertLayout(0, radek);
    connect(FObdobi, &QComboBox::currentIndexChanged, this, [this] { ZuzNaObdobi(); });
}

// Hides the base's Pripojit with one argument, so a call through a base pointer would leave the
// periods unfilled. On the first attachment the condition and the mode are only stored, as there
// is no session yet, and the base call then reads the rows once with both in force.
void TFrameDruhyDPH::Pripojit(TKSQLConnection& session, bool volba)
{
    NactiObdobi(session);
    NastavVolbu(volba);
    TFrameKfgTabulka::Pripojit(session);
}

// The newest periods first, after the item of all of them.
void TFrameDruhyDPH::NactiObdobi(TKSQLConnection& session)
{
    using TDruh = TSloupecKfg::TDruh;
    // A temporary model serves just to read the periods: value 0 of each row is the number, value
    // 1 the name.
    const TKKfgTabulka obdobi({QStringLiteral("TDPHOB"),
                               QStringLiteral("Období DPH"),
                               {{QStringLiteral("IDI_DPHOB"), QString(), TDruh::Cislo},
                                {QStringLiteral("NAZEV_DPHOB"), QString()}},
                               QStringLiteral("IDI_DPHOB DESC")});
    // Without the blocker, adding the first item would already change the index and run
    // ZuzNaObdobi in the middle of the filling. The direct call at the end does that work once,
    // with the combo complete.
    const QSignalBlocker ticho(FObdobi);
    FObdobi->clear();
    FObdobi->addItem(QStringLiteral("Všechna období"), 0);
    for (const QStringList& radek : obdobi.Nacti(session))
        FObdobi->addItem(radek.value(1), radek.value(0).toInt());
    // Attaching again always returns to all periods.
    FObdobi->setCurrentIndex(0);
    ZuzNaObdobi();
}

void TFrameDruhyDPH::ZuzNaObdobi()
{
    // The item data holds the period's number, and 0 stands for all. With 12 chosen, the two
    // validity columns and 12 go to NastavPlatnost; with 0 the condition is dropped.
    const int obdobi = FObdobi->currentData().toInt();
    if (obdobi == 0)
        ZrusPodminku();
    else
        NastavPlatnost(QStringLiteral("IDI_DPHOB_OD_DPHDR"), QStringLiteral("IDI_DPHOB_DO_DPHDR"), obdobi);
}
