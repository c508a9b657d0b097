/*
 * Lays out a filter frame's controls and moves their values to and from the filter parameters. The
 * constructor connects user input to DoVisualToParams, VisualToParams stores what the controls
 * show, and ParamsToVisual shows what is stored. Name, term, help and the two users are handled by
 * FZaklad, in both directions before the frame's own values. SetKodTridy decides which of the two
 * optional groups is visible.
 */
#include "visual/filters/TFrameFiltPanelSM.h"

#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// FGrEntita is the parent of FTypEntity and FSchvalena, so it has to stay declared before them:
// members are initialised in the order of their declaration.
TFrameFiltPanelSM::TFrameFiltPanelSM(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSM::Druh(), parent), FZaklad(this, QStringLiteral("Odpověd.osoba za objekt"), true),
      FUrovenOd(new QLineEdit(QStringLiteral("0"), this)), FUrovenDo(new QLineEdit(QStringLiteral("100"), this)),
      FGrCiselnik(new QGroupBox(QStringLiteral("Číselník"), this)), FCiselnik(new QButtonGroup(this)),
      FGrEntita(new QGroupBox(QStringLiteral("Entita"), this)),
      FTypEntity(CiselnikFiltru(QStringLiteral("ENTITA_TYP"), FGrEntita)),
      FSchvalena(TristavovyBox(QStringLiteral("Schválena"), FGrEntita))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FZaklad.Udaje);
    layout->addWidget(SkupinaUrovneZpracovani(this, FUrovenOd, FUrovenDo));
    auto* velikosti = new QVBoxLayout(FGrCiselnik);
    const char* const volby[] = {"Bez omezení", "Malý", "Velký"};
    // The index is the button's ID and also the number kept in MALY_CISHL_INDEX, so "Velký" is
    // stored as 2. Reordering the captions would change the meaning of stored values.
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
    for (QLineEdit* edit : {FUrovenOd, FUrovenDo})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelSM::DoVisualToParams);
    // These signals come from the user only; setting the controls from ParamsToVisual does not
    // raise them, so showing values does not write them back.
    connect(FSchvalena, &QCheckBox::clicked, this, &TFrameFiltPanelSM::DoVisualToParams);
    connect(FCiselnik, &QButtonGroup::idClicked, this, &TFrameFiltPanelSM::DoVisualToParams);
    connect(FTypEntity, &QComboBox::activated, this, &TFrameFiltPanelSM::DoVisualToParams);
    Dokonci();
}

void TFrameFiltPanelSM::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    // The first six characters decide, case included. No code matches both tests, so at most one
    // group is shown and other classes show neither.
    FGrEntita->setVisible(kodTridy.left(6) == QLatin1String("OBSMEN"));
    FGrCiselnik->setVisible(kodTridy.left(6) == QLatin1String("OBSMCI"));
}

void TFrameFiltPanelSM::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    const auto hodnota = [params](const char* jmeno) { return params->DejParam(QLatin1String(jmeno))->Value(); };
    FZaklad.ParamsToVisual(*params);
    FSchvalena->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(hodnota("SCHVALENA_ENTITA")));
    FUrovenOd->setText(hodnota("UROVEN_ZPRAC_OD").toString());
    FUrovenDo->setText(hodnota("UROVEN_ZPRAC_DO").toString());
    // An ID outside 0 to 2 finds no button and the present choice stays.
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
    FZaklad.VisualToParams(*params);
    nastav("SCHVALENA_ENTITA", TKXFilterBarZaskrtnuti::StavParametru(FSchvalena->checkState()));
    // Each bound is judged by itself: " 40 " is stored as 40, while "4x" or an empty text is
    // reported and the loop goes on to the other bound.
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
