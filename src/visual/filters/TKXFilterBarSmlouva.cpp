/*
 * Drives a bar of three-state check boxes from a table of rows, each naming a label, a box and a
 * filter parameter. VytvorPolozky makes one box per row, and the two transfers then walk the
 * table, converting with StavBoxu and StavParametru. The derived bars below differ only in the
 * tables they pass to the constructor.
 */
#include "visual/filters/TKXFilterBarSmlouva.h"

#include "nonvisual/model/TKFilterParams.h"

#include <QCheckBox>

TKXFilterBarZaskrtnuti::TKXFilterBarZaskrtnuti(std::vector<TRadek> radky, QWidget* parent)
    : TKXFilterBar(parent), FRadky(std::move(radky))
{
}

// 0 gives unchecked, 1 checked and anything else partially checked. A value that does not convert
// to a number counts as 0.
Qt::CheckState TKXFilterBarZaskrtnuti::StavBoxu(const QVariant& hodnota)
{
    const uint stav = hodnota.toUInt();
    return stav == 0 ? Qt::Unchecked : stav == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

// The inverse of StavBoxu for 0, 1 and 2; a parameter holding 5 shows as partially checked and is
// written back as 2.
QVariant TKXFilterBarZaskrtnuti::StavParametru(Qt::CheckState stav)
{
    return QVariant::fromValue<quint8>(stav == Qt::Unchecked ? 0 : stav == Qt::Checked ? 1 : 2);
}

// Finds a box by its object name; null for an unknown name, and for every name before
// VytvorPolozky has run.
QCheckBox* TKXFilterBarZaskrtnuti::CheckBox(const QString& jmeno) const
{
    for (QCheckBox* box : FBoxy)
        if (box->objectName() == jmeno)
            return box;
    return nullptr;
}

void TKXFilterBarZaskrtnuti::VytvorPolozky()
{
    for (size_t i = 0; i < FRadky.size(); ++i) {
        // An empty label separates the rows, so none precedes the first.
        if (i > 0)
            PridejPopisek(QString());
        PridejPopisek(FRadky[i].Popisek);
        auto* box = new QCheckBox(this);
        box->setObjectName(FRadky[i].Jmeno);
        box->setTristate(true);
        box->setFixedSize(12, 12);
        // Qt does not emit clicked for setCheckState, so ParamsToVisual does not trigger a write
        // back.
        connect(box, &QCheckBox::clicked, this, &TKXFilterBarZaskrtnuti::DoVisualToParams);
        addWidget(box);
        // FBoxy[i] must belong to FRadky[i], since both transfers pair them by index.
        FBoxy.push_back(box);
    }
    PridejDalsiPolozky();
    TKXFilterBar::VytvorPolozky();
}

void TKXFilterBarZaskrtnuti::ParamsToVisual()
{
    // A row whose parameter is not in the set is skipped and its box keeps its state.
    for (size_t i = 0; i < FRadky.size(); ++i)
        if (const TKFilterParam* p = GetParams()->DejParam(FRadky[i].Parametr))
            FBoxy[i]->setCheckState(StavBoxu(p->Value()));
}

void TKXFilterBarZaskrtnuti::VisualToParams()
{
    for (size_t i = 0; i < FRadky.size(); ++i)
        if (TKFilterParam* p = GetParams()->DejParam(FRadky[i].Parametr))
            p->SetValue(StavParametru(FBoxy[i]->checkState()));
    TKXFilterBar::VisualToParams();
}

TKXFilterBarSmlouva::TKXFilterBarSmlouva(QWidget* parent)
    : TKXFilterBarZaskrtnuti({{QStringLiteral("Vstoupila v platnost"), QStringLiteral("CheckStartSmlou"),
                               QStringLiteral("START_SMLOU")},
                              {QStringLiteral("Ukončena smlouva"), QStringLiteral("CheckUkoncenaSmlou"),
                               QStringLiteral("UKONCENA_SMLOU")}},
                             parent)
{
}

namespace {

// One table for two bars: customer and supplier orders use the same parameters.
std::vector<TKXFilterBarZaskrtnuti::TRadek> RadkyObjednavky()
{
    return {{QStringLiteral("Objednávka byla přijata"), QStringLiteral("CheckPrijata"), QStringLiteral("PRIJATA")},
            {QStringLiteral("Objednávka zcela vykryta"), QStringLiteral("CheckVykryta"), QStringLiteral("VYKRYTA")}};
}

} // namespace

TKXFilterBarObjVyrob::TKXFilterBarObjVyrob(QWidget* parent)
    : TKXFilterBarZaskrtnuti({{QStringLiteral("Zadání položek kompletní"), QStringLiteral("CheckZadaniKomplet"),
                               QStringLiteral("ZADANI_KOMPLET")},
                              {QStringLiteral("Schválení výroby"), QStringLiteral("CheckSchvaleniVyr"),
                               QStringLiteral("SCHVALENI_VYROBY")},
                              {QStringLiteral("Vypořádáno"), QStringLiteral("CheckVyporadano"), QStringLiteral("VYPORADANO")}},
                             parent)
{
}

TKXFilterBarObjZakaz::TKXFilterBarObjZakaz(QWidget* parent) : TKXFilterBarZaskrtnuti(RadkyObjednavky(), parent) {}

TKXFilterBarObjDodav::TKXFilterBarObjDodav(QWidget* parent) : TKXFilterBarZaskrtnuti(RadkyObjednavky(), parent) {}
