/*
 * Lays out the folder filter and carries its values to and from the parameters. Changes by the
 * user end in DoVisualToParams; the specialisation box and the folder tree button first bring
 * their controls into order and then call it. SetKodTridy shows or hides the accounting box and
 * the file number group according to the installation's mode and the folder class. The parent
 * folder can be entered in FOtec or picked in the tree dialog, and both ways leave its ID in
 * FOtec, where VisualToParams reads it.
 */
#include "visual/filters/TFrameFiltPanelSlozky.h"

#include "nonvisual/filters/TDruhFiltruSlozky.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// FGrCisloSpisu is passed as the parent of three other controls, so it has to be declared before
// them in the class.
TFrameFiltPanelSlozky::TFrameFiltPanelSlozky(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSlozky::Druh(), parent), FVyhledavaci(TristavovyBox(QStringLiteral("Vyhledávací"), this)),
      FPrazdna(TristavovyBox(QStringLiteral("Má být prázdná"), this)),
      FUctovat(TristavovyBox(QStringLiteral("Účtovat"), this)), FPoradiPoduzlu(new QComboBox(this)),
      FPoradiObsahu(CiselnikFiltru(QStringLiteral("ORD_TYP_CONT"), this)),
      FGrCisloSpisu(new QGroupBox(QStringLiteral("Číslo spisu"), this)), FCisloSpisu(new QLineEdit(FGrCisloSpisu)),
      FSpecializace(new QCheckBox(QStringLiteral("Specializace"), FGrCisloSpisu)),
      FSpecSlpro(CiselnikFiltru(QStringLiteral("SPEC_SLPRO"), FGrCisloSpisu)), FOtec(new TKEditObjekt(this)),
      FStrom(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {FVyhledavaci, FPrazdna, FUctovat}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelSlozky::DoVisualToParams);
    }
    // The row's index is itself the value of ORD_TYP_NODE, from 0 for "<není určeno>" to 2 for
    // "Vlastní pořadí". The order of the texts must not change without the stored values.
    FPoradiPoduzlu->addItems(
        {QStringLiteral("<není určeno>"), QStringLiteral("Abecedně dle názvu"), QStringLiteral("Vlastní pořadí")});
    layout->addWidget(new QLabel(QStringLiteral("Způsob třídění poduzlů ve stromě složek:"), this));
    layout->addWidget(FPoradiPoduzlu);
    layout->addWidget(new QLabel(QStringLiteral("Způsob třídění obsahu složky"), this));
    layout->addWidget(FPoradiObsahu);
    connect(FPoradiPoduzlu, &QComboBox::activated, this, &TFrameFiltPanelSlozky::DoVisualToParams);
    connect(FPoradiObsahu, &QComboBox::activated, this, &TFrameFiltPanelSlozky::DoVisualToParams);

    auto* spis = new QFormLayout(FGrCisloSpisu);
    spis->addRow(FCisloSpisu);
    spis->addRow(FSpecializace, FSpecSlpro);
    // The list opens only through KChBoxSpecializaceClick, once the box beside it is ticked.
    FSpecSlpro->setEnabled(false);
    layout->addWidget(FGrCisloSpisu);
    connect(FCisloSpisu, &QLineEdit::editingFinished, this, &TFrameFiltPanelSlozky::DoVisualToParams);
    connect(FSpecializace, &QCheckBox::clicked, this, &TFrameFiltPanelSlozky::KChBoxSpecializaceClick);
    connect(FSpecSlpro, &QComboBox::activated, this, &TFrameFiltPanelSlozky::DoVisualToParams);

    auto* otec = new QGroupBox(QStringLiteral("Nadřazená složka"), this);
    auto* radek = new QHBoxLayout(otec);
    FOtec->SetKodTridy(QStringLiteral("OBSL"));
    // The edit reports a change through a callback, not a signal.
    FOtec->OnChangeOnExit = [this](QWidget*) { DoVisualToParams(); };
    FStrom->setObjectName(QStringLiteral("BtnStromSlozek"));
    FStrom->setToolTip(QStringLiteral("Výběr ze stromu složek"));
    FStrom->setText(QStringLiteral("··"));
    connect(FStrom, &QToolButton::clicked, this, &TFrameFiltPanelSlozky::BtnStromSlozekClick);
    radek->addWidget(FOtec, 1);
    radek->addWidget(FStrom);
    layout->addWidget(otec);
    layout->addStretch();
    Dokonci();
}

// One table serves reading and writing, so a box cannot be tied to different parameters in the two
// directions.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelSlozky::TristavoveBoxy() const
{
    return {{FVyhledavaci, QStringLiteral("VYHLEDAVACI")},
            {FPrazdna, QStringLiteral("MA_BYT_PRAZDNA")},
            {FUctovat, QStringLiteral("UCTOVAT")}};
}

void TFrameFiltPanelSlozky::SetKodTridy(const QString& kodTridy)
{
    TFrameFiltPanel::SetKodTridy(kodTridy);
    TKSQLConnection* session = DejKSQLConnection();
    auto* info = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    // Without a session, or with global data of another type, the mode falls back to 'X'. That is
    // neither 'N' nor 'P', so the accounting box is then hidden.
    const QChar rezim = info ? info->UctSlozkRezim : QLatin1Char('X');
    FUctovat->setVisible(rezim == QLatin1Char('N') || rezim == QLatin1Char('P'));
    // The prefix is compared without regard to case: "obslps" shows the group as well.
    FGrCisloSpisu->setVisible(kodTridy.startsWith(QLatin1String("OBSLPS"), Qt::CaseInsensitive));
}

void TFrameFiltPanelSlozky::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    const auto param = [params](const char* jmeno) { return params->DejParam(QLatin1String(jmeno)); };
    for (const auto& [box, jmeno] : TristavoveBoxy())
        if (const TKFilterParam* p = params->DejParam(jmeno))
            box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
    // The clamp keeps the index on an existing row: a stored -1 shows row 0 and a stored 9 shows
    // row 2.
    if (const TKFilterParam* p = param("ORD_TYP_NODE"))
        FPoradiPoduzlu->setCurrentIndex(std::clamp(p->Value().toInt(), 0, 2));
    if (const TKFilterParam* p = param("ORD_TYP_CONT"))
        FPoradiObsahu->SetHodnota(p->Value().toString());
    if (const TKFilterParam* p = param("CISLO_SPISU"))
        FCisloSpisu->setText(p->Value().toString());
    // The box has no parameter of its own and is not changed here. Its present state decides
    // whether the list gets the stored value or "X".
    if (const TKFilterParam* p = param("SPEC_SLPRO"))
        FSpecSlpro->SetHodnota(FSpecializace->isChecked() ? p->Value().toString() : QStringLiteral("X"));
    if (const TKFilterParam* p = param("ID_OTEC"))
        FOtec->SetIdObjektu(p->Value().toString());
}

void TFrameFiltPanelSlozky::VisualToParams()
{
    TKFilterParams* params = GetParams();
    const auto nastav = [params](const QString& jmeno, const QVariant& hodnota) {
        if (TKFilterParam* p = params->DejParam(jmeno))
            p->SetValue(hodnota);
    };
    for (const auto& [box, jmeno] : TristavoveBoxy())
        nastav(jmeno, TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav(QStringLiteral("ORD_TYP_NODE"), FPoradiPoduzlu->currentIndex());
    if (TKFilterParam* p = params->DejParam(QStringLiteral("ORD_TYP_CONT")))
        p->SetValue(KlicNeboStart(*FPoradiObsahu, *p));
    nastav(QStringLiteral("CISLO_SPISU"), FCisloSpisu->text());
    // While the box is unticked an empty value is stored whatever the list holds, so a leftover
    // choice does not reach the filter.
    nastav(QStringLiteral("SPEC_SLPRO"), FSpecializace->isChecked() ? FSpecSlpro->Hodnota() : QString());
    nastav(QStringLiteral("ID_OTEC"), FOtec->IdObjektu());
}

// The list is put in order before DoVisualToParams, since VisualToParams reads both the box and
// the list. Ticking keeps a value that is already there and sets "X" only for an empty one;
// unticking drops the choice.
void TFrameFiltPanelSlozky::KChBoxSpecializaceClick()
{
    if (FSpecializace->isChecked()) {
        if (FSpecSlpro->Hodnota().isEmpty())
            FSpecSlpro->SetHodnota(QStringLiteral("X"));
        FSpecSlpro->setEnabled(true);
    } else {
        // Changing the index from code does not raise activated, so the call at the end is what
        // passes the change on.
        FSpecSlpro->setCurrentIndex(-1);
        FSpecSlpro->setEnabled(false);
    }
    DoVisualToParams();
}

// Lets the user pick the parent folder from the tree. FOtec changes only after a confirmed choice
// with an ID; every other way out leaves the filter as it was.
void TFrameFiltPanelSlozky::BtnStromSlozekClick()
{
    TFolderChoiceDialog volba;
    TKFolderTypes druhy;
    // Each kind's number serves as its position in the set, and only the kinds listed for the
    // current class are offered to the dialog.
    for (int druh : TDruhFiltruSlozky::DruhySlozek(KodTridy()))
        druhy.set(size_t(druh));
    volba.SetDruhySlozek(druhy);
    TKSQLConnection* session = DejKSQLConnection();
    const QString otec = FOtec->IdObjektu();
    // The path to the present parent is looked up only with a session and a parent set; otherwise
    // the dialog gets an empty path.
    const QString cesta = session && !otec.isEmpty() ? DejCestuVeStromu(*session, otec) : QString();
    if (!volba.Execute(cesta))
        return;
    // The dialog can be confirmed without a usable folder. The message needs a session with a user
    // of the expected type, but the method ends here even when it cannot be shown.
    if (volba.IdSlozky().isEmpty()) {
        if (auto* uzivatel = session ? qobject_cast<TKUserLumra*>(session->UserLumra()) : nullptr)
            uzivatel->HlasHlaseni(false, QStringLiteral("Není zvolena složka, použitelná pro tento druh konfigurace!"),
                                  QString(), QString(), kve_0, 0);
        return;
    }
    // The ID goes into FOtec first because VisualToParams takes ID_OTEC from there; in the other
    // order the old parent would be written.
    FOtec->SetIdObjektu(volba.IdSlozky());
    DoVisualToParams();
}
