#include "visual/filters/TFrameFiltPanelSM.h"

#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TFrameFiltPanelSM::TFrameFiltPanelSM(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSM::Druh(), parent), FNazevTech(new QLineEdit(this)),
      FPojem(TristavovyBox(QStringLiteral("Pojem"), this)), FHelp(TristavovyBox(QStringLiteral("Help"), this)),
      FOdpoved(ComboUzivatelu(this)), FRefEtapy(ComboUzivatelu(this)), FUrovenOd(new QLineEdit(QStringLiteral("0"), this)),
      FUrovenDo(new QLineEdit(QStringLiteral("100"), this)),
      FGrCiselnik(new QGroupBox(QStringLiteral("Číselník"), this)), FCiselnik(new QButtonGroup(this)),
      FGrEntita(new QGroupBox(QStringLiteral("Entita"), this)),
      FTypEntity(CiselnikFiltru(QStringLiteral("ENTITA_TYP"), FGrEntita)),
      FSchvalena(TristavovyBox(QStringLiteral("Schválena"), FGrEntita))
{
    auto* layout = new QVBoxLayout(this);
    auto* udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Technický název"), FNazevTech);
    connect(FNazevTech, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            FNazevTech->setText(text.toUpper());
    });
    auto* boxy = new QHBoxLayout;
    boxy->addWidget(FPojem);
    boxy->addWidget(FHelp);
    udaje->addRow(boxy);
    udaje->addRow(QStringLiteral("Odpověd.osoba za objekt"), FOdpoved);
    udaje->addRow(QStringLiteral("Referent aktuální etapy"), FRefEtapy);
    layout->addLayout(udaje);
    auto* uroven = new QGroupBox(QStringLiteral("Úroveň zpracování"), this);
    auto* meze = new QHBoxLayout(uroven);
    meze->addWidget(new QLabel(QStringLiteral("Od [%]"), uroven));
    meze->addWidget(FUrovenOd);
    meze->addWidget(new QLabel(QStringLiteral("Do [%]"), uroven));
    meze->addWidget(FUrovenDo);
    layout->addWidget(uroven);
    auto* velikosti = new QVBoxLayout(FGrCiselnik);
    const char* const volby[] = {"Bez omezení", "Malý", "Velký"};
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(volby[i]), FGrCiselnik);
        FCiselnik->addButton(rb, i);
        velikosti->addWidget(rb);
    }
    FCiselnik->button(0)->setChecked(true);
    layout->addWidget(FGrCiselnik);
    auto* entita = new QFormLayout(FGrEntita);
    entita->addRow(QStringLiteral("Typ"), FTypEntity);
    entita->addRow(FSchvalena);
    layout->addWidget(FGrEntita);
    layout->addStretch();
    for (QLineEdit* edit : {FNazevTech, FUrovenOd, FUrovenDo})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelSM::DoVisualToParams);
    for (QCheckBox* box : {FPojem, FHelp, FSchvalena})
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelSM::DoVisualToParams);
    for (TKComboUzivatel* combo : {FOdpoved, FRefEtapy})
        combo->OnClick = [this](QObject*) { DoVisualToParams(); };
    connect(FCiselnik, &QButtonGroup::idClicked, this, &TFrameFiltPanelSM::DoVisualToParams);
    connect(FTypEntity, &QComboBox::activated, this, &TFrameFiltPanelSM::DoVisualToParams);
    Dokonci();
}

std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelSM::TristavoveBoxy() const
{
    return {{FPojem, QStringLiteral("JE_TO_POJEM")},
            {FHelp, QStringLiteral("JE_TO_HELP")},
            {FSchvalena, QStringLiteral("SCHVALENA_ENTITA")}};
}

void TFrameFiltPanelSM::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    FGrEntita->setVisible(kodTridy.left(6) == QLatin1String("OBSMEN"));
    FGrCiselnik->setVisible(kodTridy.left(6) == QLatin1String("OBSMCI"));
}

void TFrameFiltPanelSM::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    const auto hodnota = [params](const char* jmeno) { return params->DejParam(QLatin1String(jmeno))->Value(); };
    FNazevTech->setText(hodnota("NAZEV_TECH").toString());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(jmeno)->Value()));
    FOdpoved->SetIdUzivatele(hodnota("ID_VLASTNIK").toString());
    FRefEtapy->SetIdUzivatele(hodnota("ID_REFET").toString());
    FUrovenOd->setText(hodnota("UROVEN_ZPRAC_OD").toString());
    FUrovenDo->setText(hodnota("UROVEN_ZPRAC_DO").toString());
    if (QAbstractButton* rb = FCiselnik->button(hodnota("MALY_CISHL_INDEX").toInt()))
        rb->setChecked(true);
    FTypEntity->SetHodnota(hodnota("TYP_SMENT").toString());
}

void TFrameFiltPanelSM::VisualToParams()
{
    TKFilterParams* params = GetParams();
    const auto nastav = [params](const char* jmeno, const QVariant& hodnota) {
        params->DejParam(QLatin1String(jmeno))->SetValue(hodnota);
    };
    nastav("NAZEV_TECH", FNazevTech->text());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        params->DejParam(jmeno)->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav("ID_VLASTNIK", FOdpoved->IdUzivatele().isEmpty() ? QStringLiteral("0") : FOdpoved->IdUzivatele());
    nastav("ID_REFET", FRefEtapy->IdUzivatele().isEmpty() ? QStringLiteral("0") : FRefEtapy->IdUzivatele());
    for (const auto& [edit, jmeno] : {std::pair{FUrovenOd, "UROVEN_ZPRAC_OD"}, std::pair{FUrovenDo, "UROVEN_ZPRAC_DO"}}) {
        bool ok = false;
        const int uroven = edit->text().trimmed().toInt(&ok);
        if (ok)
            nastav(jmeno, uroven);
        else
            ZobrazZpravu(TDruhFiltruSM::ChybaUrovne());
    }
    nastav("MALY_CISHL_INDEX", FCiselnik->checkedId());
    TKFilterParam* typ = params->DejParam(QStringLiteral("TYP_SMENT"));
    typ->SetValue(KlicNeboStart(*FTypEntity, *typ));
}
