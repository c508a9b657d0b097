#include "app/calendar/FrmMarze.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

namespace {

struct TRadekMarze {
    const char* Titulek;
    double TMarze::*Hodnota;
    bool Tucne;
    bool CaraPod;
};

const TRadekMarze RadkyMarze[] = {
    {"Tržby - výrobky", &TMarze::TrzbyVyrobky, false, false},
    {"Náklady - výrobky", &TMarze::NakladyVyrobky, false, false},
    {"Marže - výrobky", &TMarze::MarzeVyrobky, true, false},
    {"Marže - výrobky %", &TMarze::MarzeVyrobkyProc, true, true},
    {"Tržby - zboží", &TMarze::TrzbyZbozi, false, false},
    {"Náklady - zboží", &TMarze::NakladyZbozi, false, false},
    {"Marže - zboží", &TMarze::MarzeZbozi, true, false},
    {"Marže - zboží %", &TMarze::MarzeZboziProc, true, true},
    {"Hr. marže celk.", &TMarze::MarzeCelkem, true, false},
    {"Hr. marže celk. %", &TMarze::MarzeCelkemProc, true, true},
    {"Tržby za služby", &TMarze::TrzbySluzby, false, false},
    {"Jiné tržby", &TMarze::JineTrzby, false, false},
    {"Jiné náklady", &TMarze::JineNaklady, false, true},
    {"Čistá marže", &TMarze::CistaMarze, true, false},
};

} // namespace

TFormMarze::TFormMarze(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormMarze"));
    setWindowTitle(QStringLiteral("Hospodářský výsledek"));
    setMinimumSize(180, 345);
    auto* mrizka = new QGridLayout(this);
    auto* nadpis = new QLabel(QStringLiteral("Marže [Kč,%]"), this);
    QFont tucne = nadpis->font();
    tucne.setBold(true);
    nadpis->setFont(tucne);
    mrizka->addWidget(nadpis, 0, 0, 1, 2);
    int radek = 1;
    for (const TRadekMarze& r : RadkyMarze) {
        auto* titulek = new QLabel(QString::fromUtf8(r.Titulek), this);
        auto* hodnota = new TKLabel(QStringLiteral("0"), this);
        hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (r.Tucne) {
            titulek->setFont(tucne);
            hodnota->setFont(tucne);
        }
        mrizka->addWidget(titulek, radek, 0);
        mrizka->addWidget(hodnota, radek, 1);
        FHodnoty.emplace_back(titulek->text(), hodnota);
        ++radek;
        if (r.CaraPod) {
            auto* cara = new QFrame(this);
            cara->setFrameShape(QFrame::HLine);
            mrizka->addWidget(cara, radek++, 0, 1, 2);
        }
    }
}

void TFormMarze::SpoctiMarze(TDataSet& obraty)
{
    std::vector<TRadekObratu> radky;
    obraty.DisableControls();
    const auto zapni = qScopeGuard([&obraty] { obraty.EnableControls(); });
    for (obraty.First(); !obraty.Eof(); obraty.Next())
        radky.push_back({obraty.FieldByName(QStringLiteral("DRUH_UROZS"))->AsString(),
                         obraty.FieldByName(QStringLiteral("TYP_RV_UROZS"))->AsString(),
                         obraty.FieldByName(QStringLiteral("VYNOSY_UROZS"))->AsBoolean(),
                         obraty.FieldByName(QStringLiteral("CASTKA_MD"))->AsFloat(),
                         obraty.FieldByName(QStringLiteral("CASTKA_DAL"))->AsFloat()});
    Zobraz(::SpoctiMarze(radky));
}

void TFormMarze::Zobraz(const TMarze& marze)
{
    for (std::size_t i = 0; i < FHodnoty.size(); ++i)
        FHodnoty[i].second->SetCislo(marze.*RadkyMarze[i].Hodnota);
}

QString TFormMarze::Hodnota(const QString& titulek) const
{
    for (const auto& [t, hodnota] : FHodnoty)
        if (t == titulek)
            return hodnota->text();
    return QString();
}
