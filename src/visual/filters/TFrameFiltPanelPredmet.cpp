/*
 * Implements the item filter in two layers: a base with the price bounds and three object choices,
 * which fixed assets share, and the item panel, which adds a location and its type. Each layer
 * transfers its own parameters, the derived one calling the base first. The location type decides
 * which object class the location editor offers, so those two controls have to change together.
 */
#include "visual/filters/TFrameFiltPanelPredmet.h"

#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarPredmety.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A bound that is not set shows as an empty field rather than as a zero; VisualToParams turns an
// empty field back into a null value.
QString TextCeny(const QVariant& hodnota)
{
    return hodnota.isNull() ? QString() : hodnota.toString();
}

} // namespace

// Builds only the shared part. The descendant adds its rows through DalsiUdaje, closes the layout
// through Rozvrzeni, sets TridaFilterBaru and then calls Dokonci.
TFrameFiltPanelPredmetZaklad::TFrameFiltPanelPredmetZaklad(const TDruhFiltru& druh, QWidget* parent)
    : TFrameFiltPanel(druh, parent), FCenaOd(new QLineEdit(this)), FCenaDo(new QLineEdit(this)),
      FVyrobce(EditObjektu(QStringLiteral("OBSU"), this)), FVzor(EditObjektu(QStringLiteral("OBPD"), this)),
      FVlastnik(EditObjektu(QStringLiteral("OBSU"), this)), FDalsi(new QFormLayout), FRozvrzeni(new QVBoxLayout(this))
{
    auto* cena = new QGroupBox(QStringLiteral("Cena"), this);
    auto* ceny = new QHBoxLayout(cena);
    ceny->addWidget(new QLabel(QStringLiteral("od"), cena));
    ceny->addWidget(FCenaOd);
    ceny->addWidget(new QLabel(QStringLiteral("do"), cena));
    ceny->addWidget(FCenaDo);
    for (QLineEdit* edit : {FCenaOd, FCenaDo}) {
        edit->setAlignment(Qt::AlignRight);
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelPredmetZaklad::DoVisualToParams);
    }
    FDalsi->addRow(QStringLiteral("Výrobce"), FVyrobce);
    FDalsi->addRow(QStringLiteral("Vzorový produkt"), FVzor);
    FDalsi->addRow(QStringLiteral("Vlastník předmětu"), FVlastnik);
    for (TKEditObjekt* edit : {FVyrobce, FVzor, FVlastnik})
        edit->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    FRozvrzeni->addWidget(cena);
    // FDalsi was created without a parent, and adding it here hands it to the outer layout. Rows
    // added to it later by a descendant still appear below the owner.
    FRozvrzeni->addLayout(FDalsi);
}

void TFrameFiltPanelPredmetZaklad::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FCenaOd->setText(TextCeny(params->DejParam(QStringLiteral("CENA_OD"))->Value()));
    FCenaDo->setText(TextCeny(params->DejParam(QStringLiteral("CENA_DO"))->Value()));
    FVyrobce->SetIdObjektu(params->DejParam(QStringLiteral("ID_VYROBCE"))->Value().toString());
    FVzor->SetIdObjektu(params->DejParam(QStringLiteral("ID_VZOR_PRODUKT"))->Value().toString());
    FVlastnik->SetIdObjektu(params->DejParam(QStringLiteral("ID_VLASTNIK_PREDMET"))->Value().toString());
}

void TFrameFiltPanelPredmetZaklad::VisualToParams()
{
    TKFilterParams* params = GetParams();
    // The lower bound is read first, and the first bad text ends the loop. With "100" and "abc",
    // CENA_OD becomes 100 and CENA_DO keeps its earlier value; with "abc" and "200", neither
    // changes, although 200 is a valid price.
    for (const auto& [edit, jmeno] : {std::pair{FCenaOd, "CENA_OD"}, std::pair{FCenaDo, "CENA_DO"}}) {
        const QString text = edit->text().trimmed();
        double castka = 0;
        if (!text.isEmpty() && !CisloZTextu(text, castka)) {
            ZobrazZpravu(TDruhFiltruPredmety::ChybaCeny());
            break;
        }
        // Spaces around the text are already trimmed, so a field holding only spaces counts as
        // empty and clears the bound.
        params->DejParam(QString::fromLatin1(jmeno))->SetValue(text.isEmpty() ? QVariant() : QVariant(castka));
    }
    params->DejParam(QStringLiteral("ID_VYROBCE"))->SetValue(FVyrobce->IdObjektu());
    params->DejParam(QStringLiteral("ID_VZOR_PRODUKT"))->SetValue(FVzor->IdObjektu());
    params->DejParam(QStringLiteral("ID_VLASTNIK_PREDMET"))->SetValue(FVlastnik->IdObjektu());
}

TFrameFiltPanelPredmet::TFrameFiltPanelPredmet(QWidget* parent)
    : TFrameFiltPanelPredmetZaklad(TDruhFiltruPredmety::Predmet(), parent), FTypUmisteni(new TKComboCiselnik(this)),
      FUmisteni(EditObjektu(QStringLiteral("OBSU"), this))
{
    FTypUmisteni->SetPovinny(false);
    FTypUmisteni->SetJmenoCiselniku(QStringLiteral("UMIST_PREDM"));
    DalsiUdaje()->addRow(QStringLiteral("Typ umístění"), FTypUmisteni);
    DalsiUdaje()->addRow(QStringLiteral("Umístění"), FUmisteni);
    // The stretch comes from the descendant, not from the base, so that another panel can still
    // place widgets under the shared form.
    Rozvrzeni()->addStretch();
    connect(FTypUmisteni, &QComboBox::activated, this, &TFrameFiltPanelPredmet::KCoCisTypUmisteniChange);
    FUmisteni->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarPredmety(p); };
    Dokonci();
}

// Runs when the user picks a location type. It finishes with DoVisualToParams, so the type and the
// location that fits it are stored together.
void TFrameFiltPanelPredmet::KCoCisTypUmisteniChange()
{
    const QString trida = FTypUmisteni->Hodnota() == QLatin1String("SK") ? QStringLiteral("OBSLDKSK") : QStringLiteral("OBSU");
    // The location is dropped only when the object class really changes. Going from one type other
    // than "SK" to another keeps the chosen contact, while going to or from "SK" clears it, since
    // its ID belongs to the other class.
    if (FUmisteni->KodTridy() != trida) {
        FUmisteni->SetIdObjektu(QString());
        FUmisteni->SetKodTridy(trida);
    }
    DoVisualToParams();
}

void TFrameFiltPanelPredmet::ParamsToVisual()
{
    TFrameFiltPanelPredmetZaklad::ParamsToVisual();
    TKFilterParams* params = GetParams();
    FTypUmisteni->SetHodnota(params->DejParam(QStringLiteral("TYP_UMISTENI"))->Value().toString());
    // The class is derived from the type just loaded and set before the ID. Calling
    // KCoCisTypUmisteniChange here instead could clear the location and would write the controls
    // back to the parameters in the middle of loading.
    FUmisteni->SetKodTridy(FTypUmisteni->Hodnota() == QLatin1String("SK") ? QStringLiteral("OBSLDKSK") : QStringLiteral("OBSU"));
    FUmisteni->SetIdObjektu(params->DejParam(QStringLiteral("ID_UMISTENI"))->Value().toString());
}

void TFrameFiltPanelPredmet::VisualToParams()
{
    // The base may have reported a bad price and skipped a bound, but it returns normally, so the
    // location and its type are stored in that case too.
    TFrameFiltPanelPredmetZaklad::VisualToParams();
    TKFilterParams* params = GetParams();
    params->DejParam(QStringLiteral("ID_UMISTENI"))->SetValue(FUmisteni->IdObjektu());
    TKFilterParam* typ = params->DejParam(QStringLiteral("TYP_UMISTENI"));
    typ->SetValue(KlicNeboStart(*FTypUmisteni, *typ));
}
