#include "app/shell/catalogue/FramDruhyDPH.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "platform/data/TField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

TPopisKfg PopisDruhu()
{
    using TDruh = TSloupecKfg::TDruh;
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
    Rozvrh()->insertLayout(0, radek);
    connect(FObdobi, &QComboBox::currentIndexChanged, this, [this] { ZuzNaObdobi(); });
}

void TFrameDruhyDPH::Pripojit(TKSQLConnection& session, bool volba)
{
    NactiObdobi(session);
    NastavVolbu(volba);
    TFrameKfgTabulka::Pripojit(session);
}

// The newest periods first, after the item of all of them.
void TFrameDruhyDPH::NactiObdobi(TKSQLConnection& session)
{
    const QSignalBlocker ticho(FObdobi);
    FObdobi->clear();
    FObdobi->addItem(QStringLiteral("Všechna období"), 0);
    TKCteni cteni(&session, QStringLiteral("SELECT IDI_DPHOB, NAZEV_DPHOB FROM TDPHOB ORDER BY IDI_DPHOB DESC"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        FObdobi->addItem(data.FieldByName(QStringLiteral("NAZEV_DPHOB"))->AsString().trimmed(),
                         data.FieldByName(QStringLiteral("IDI_DPHOB"))->AsInteger());
    FObdobi->setCurrentIndex(0);
    ZuzNaObdobi();
}

void TFrameDruhyDPH::ZuzNaObdobi()
{
    const int obdobi = FObdobi->currentData().toInt();
    if (obdobi == 0)
        NastavPodminku({}, {});
    else
        NastavPodminku(QStringLiteral("IDI_DPHOB_OD_DPHDR <= :<Obd AND (IDI_DPHOB_DO_DPHDR IS NULL OR "
                                      "IDI_DPHOB_DO_DPHDR >= :<Obd)"),
                       {SQLArgInt(QStringLiteral("Obd"), obdobi)});
}
