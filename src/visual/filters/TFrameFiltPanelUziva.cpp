/*
 * Builds the user filter panel and moves values between its controls and the filter parameters.
 * One table drives the three-state boxes: the constructor creates them from it, and loading and
 * saving walk it with the same index. A user's choice runs through DoVisualToParams, while
 * ParamsToVisual brings stored values back to the controls. An unset group or template is stored
 * as "0".
 */
#include "visual/filters/TFrameFiltPanelUziva.h"

#include "nonvisual/filters/TDruhFiltruUzivatele.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// Parametr is read as Latin-1 and Popisek as UTF-8, so accented letters belong in the title and
// not in the parameter name.
struct TBox {
    const char* Parametr;
    const char* Popisek;
    // A gap before the box starts a group.
    bool Mezera = false;
};

// The row's position is also the index in FVlastnosti and in Vlastnost(), so Vlastnost(3) is the
// TOP_ADMIN box. A row added here needs the array in the header enlarged as well, and a row moved
// changes what callers get for an index.
const std::array<TBox, 12> Boxy{{
    {"INTERNI", "Interní uživatel"},
    {"ODVYSTAVOVATEL", "Právo odvystavení"},
    {"TOP_MANAGER", "Top manažer"},
    {"TOP_ADMIN", "Vrcholový admin", true},
    {"GRPUSR_ADMIN", "Admin uživatelů a skupin"},
    {"MAIL_ADMIN", "Admin mail-systému"},
    {"ACCOUNT_ADMIN", "Admin účetnictví"},
    {"PRINT_ADMIN", "Admin tiskových sestav"},
    {"SABL_ADMIN", "Admin šablon"},
    {"MAIL_PRIVATE", "Smí přijímat/odesílat nesdílené e-maily", true},
    {"LIMIT_POVOL_PLAT", "Limit pro výši úhrad", true},
    {"LIMIT_EMAIL_SEND", "Limit pro velikost zásilek"},
}};

} // namespace

TFrameFiltPanelUziva::TFrameFiltPanelUziva(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruUzivatele::Druh(), parent), FSkupina(new TKComboObjekt(this)),
      FSablona(new TKLookupCombo(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* vyber = new QFormLayout;
    FSkupina->SetPovinny(false);
    FSkupina->SetKodTridy(QStringLiteral("OBSUGR"));
    FSkupina->OnClick = [this](QObject*) { DoVisualToParams(); };
    FSablona->OnClick = [this](QObject*) { DoVisualToParams(); };
    vyber->addRow(QStringLiteral("Domovská skupina"), FSkupina);
    vyber->addRow(QStringLiteral("Šablona práv"), FSablona);
    layout->addLayout(vyber);
    for (size_t i = 0; i < Boxy.size(); ++i) {
        if (Boxy[i].Mezera)
            layout->addSpacing(6);
        FVlastnosti[i] = TristavovyBox(QString::fromUtf8(Boxy[i].Popisek), this);
        // Right-to-left layout puts the tick square to the right of its title.
        FVlastnosti[i]->setLayoutDirection(Qt::RightToLeft);
        layout->addWidget(FVlastnosti[i]);
        connect(FVlastnosti[i], &QCheckBox::clicked, this, &TFrameFiltPanelUziva::DoVisualToParams);
    }
    layout->addStretch();
    NaplnSablony();
    Dokonci();
}

void TFrameFiltPanelUziva::NaplnSablony()
{
    FSablona->clear();
    // The unset choice goes in before the connection is tested, so the combo has it even with no
    // connection or after a failed query.
    FSablona->PridejPolozku(QStringLiteral("0"), QStringLiteral("<neurčeno>"));
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    try {
        TKCteni cteni(*session->QuePomocny(), TDruhFiltruUzivatele::DotazSablon());
        // The query has to give the template's id in the first column and its name in the second.
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            FSablona->PridejPolozku(data.Fields()[0]->AsString(), data.Fields()[1]->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnSablony"));
    }
}

void TFrameFiltPanelUziva::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    const QString skupina = params->DejParam(QStringLiteral("HOME_GRP"))->Value().toString();
    // The group combo shows no choice as an empty id, while the parameter holds "0";
    // VisualToParams does the reverse conversion.
    FSkupina->SetIDObjektu(skupina == QLatin1String("0") ? QString() : skupina);
    FSablona->SetHodnota(params->DejParam(QStringLiteral("ID_VZOR"))->Value().toString());
    for (size_t i = 0; i < Boxy.size(); ++i)
        FVlastnosti[i]->setCheckState(
            TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(QLatin1String(Boxy[i].Parametr))->Value()));
}

void TFrameFiltPanelUziva::VisualToParams()
{
    TKFilterParams* params = GetParams();
    const QString skupina = FSkupina->IDObjektu();
    params->DejParam(QStringLiteral("HOME_GRP"))->SetValue(skupina.isEmpty() ? QStringLiteral("0") : skupina);
    const QString sablona = FSablona->Hodnota();
    // The template list has its own "0" row, so an empty value arises when no row is selected;
    // both cases end as "0" in the parameter.
    params->DejParam(QStringLiteral("ID_VZOR"))->SetValue(sablona.isEmpty() ? QStringLiteral("0") : sablona);
    // StavParametru turns the check state into the parameter's value, the counterpart of StavBoxu
    // used when loading.
    for (size_t i = 0; i < Boxy.size(); ++i)
        params->DejParam(QLatin1String(Boxy[i].Parametr))
            ->SetValue(TKXFilterBarZaskrtnuti::StavParametru(FVlastnosti[i]->checkState()));
}
