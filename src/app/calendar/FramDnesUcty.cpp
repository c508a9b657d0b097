#include "app/calendar/FramDnesUcty.h"

#include "app/shell/frame/SluzbyObjektu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

const QString SekceSloupcu = QStringLiteral("FramDnesUctyGridUcty");

void Popisky(TDataSet& data)
{
    const std::pair<const char*, const char*> popisky[] = {
        {"UCET_UROZA", "Účet"},          {"NAZEV_UROZA", "Název účtu"},   {"ZUSTATEK_UROZA", "Zůstatek"},
        {"OBRAT_MD_UROZA", "Obrat MD"},  {"OBRAT_DAL_UROZA", "Obrat DAL"}, {"POCATEK_UROZA", "Počáteční stav"},
        {"UCET_UROZS", "Synt. účet"},    {"NAZEV_UROZS", "Název synt. účtu"}, {"TYP_RV_UROZS", "Typ"},
        {"VYNOSY_UROZS", "Výnosy"},      {"KOREKCE_UROZS", "Korekční"},   {"DRUH_UROZS", "Druh"},
        {"INVENT_UROZA", "Inventurní"},  {"SIGN_UROZA", "Znaménko"},      {"KOREKCE_UROZA", "Korekční analytika"},
        {"DZPR_UROZA", "Daňový"},
    };
    for (const auto& [pole, popisek] : popisky)
        if (TField* f = data.FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popisek));
}

} // namespace

TFrameDnesUcty::TFrameDnesUcty(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session), FQue(std::make_unique<TKWQuery>()), FZdroj(std::make_unique<TDataSource>()),
      FActUcet(std::make_unique<TBasicAction>())
{
    setObjectName(QStringLiteral("FrameDnesUcty"));
    FQue->setObjectName(QStringLiteral("QueUcty"));
    FQue->SetConnection(&FSession);
    FQue->SetReadOnly(true);
    FQue->SetOrder(QStringLiteral("UCET_UROZA"));
    FQue->SetOrdered(true);
    FQue->AfterOpen = [this](TDataSet* data) {
        Popisky(*data);
        ZmenaSloupce();
    };
    FZdroj->SetDataSet(FQue.get());
    FActUcet->OnExecute = [this](TObject*) { OtevriUcet(); };
    Postav();
}

TFrameDnesUcty::~TFrameDnesUcty()
{
    FMeni = true;
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetDataSource(nullptr);
    FQue->Close();
}

void TFrameDnesUcty::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* filtry = new QFrame(this);
    filtry->setObjectName(QStringLiteral("PnlFiltry"));
    filtry->setAutoFillBackground(true);
    filtry->setStyleSheet(QStringLiteral("#PnlFiltry { background: #fff8dc }"));
    auto* radek = new QHBoxLayout(filtry);
    radek->setContentsMargins(4, 2, 4, 2);
    radek->addWidget(new QLabel(QStringLiteral("Druh"), filtry));
    FDruh = new TKComboCiselnik(filtry);
    FDruh->setObjectName(QStringLiteral("KCoCisDruhUctu"));
    FDruh->SetPovinny(false);
    FDruh->SetJmenoCiselniku(QStringLiteral("DRUH_UCTU"));
    radek->addWidget(FDruh);
    radek->addWidget(new QLabel(QStringLiteral("Typ"), filtry));
    FTyp = new TKLookupCombo(filtry);
    FTyp->setObjectName(QStringLiteral("KLoCoTypRV"));
    radek->addWidget(FTyp);
    FStrana = new TKLookupCombo(filtry);
    FStrana->setObjectName(QStringLiteral("KLoCoTrzbovy"));
    FStrana->setVisible(false);
    radek->addWidget(FStrana);
    FKorekcni = new QCheckBox(QStringLiteral("Korekční"), filtry);
    FKorekcni->setObjectName(QStringLiteral("ChBoxKorekcni"));
    FKorekcni->setTristate(true);
    FKorekcni->setCheckState(Qt::PartiallyChecked);
    radek->addWidget(FKorekcni);
    radek->addStretch(1);
    FVychozi = new QPushButton(QStringLiteral("Výchozí"), filtry);
    FVychozi->setObjectName(QStringLiteral("BtnFiltrClear"));
    FVychozi->setToolTip(QStringLiteral("Vrátit filtry do výchozího stavu a skrýt"));
    FVychozi->setEnabled(false);
    radek->addWidget(FVychozi);
    auto* sloupce = new QPushButton(QStringLiteral("Sloupce"), filtry);
    sloupce->setObjectName(QStringLiteral("BtnColumns"));
    radek->addWidget(sloupce);
    sloupec->addWidget(filtry);

    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridUcty"));
    FGrid->setFrameShape(QFrame::NoFrame);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolVysilat(false);
    FGrid->SetPovolPresun(false);
    FGrid->SetDataSource(FZdroj.get());
    FGrid->SetActionDblClick(FActUcet.get());
    sloupec->addWidget(FGrid, 1);
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [this] { ZmenaSloupce(); });

    connect(FDruh, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { NastavFiltr(); });
    connect(FStrana, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { NastavFiltr(); });
    connect(FTyp, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ZmenaTypu(); });
    connect(FKorekcni, &QCheckBox::stateChanged, this, [this] { NastavFiltr(); });
    connect(FVychozi, &QPushButton::clicked, this, [this] { VychoziFiltr(); });
    connect(sloupce, &QPushButton::clicked, this, [this] { UlozSloupce(); });
}

void TFrameDnesUcty::Otevri()
{
    {
        const QScopedValueRollback<bool> meni(FMeni, true);
        FTyp->clear();
        FTyp->PridejPolozku(QStringLiteral("X"), QStringLiteral("<neurčeno>"));
        FTyp->PridejPolozku(QStringLiteral("R"), QStringLiteral("Rozvahový"));
        FTyp->PridejPolozku(QStringLiteral("V"), QStringLiteral("Výsledkový"));
        FTyp->PridejPolozku(QStringLiteral("P"), QStringLiteral("Podrozvahový"));
        FTyp->SetHodnota(QStringLiteral("X"));
        FStrana->clear();
        FStrana->PridejPolozku(QStringLiteral("X"), QStringLiteral("<neurčeno>"));
        FStrana->PridejPolozku(QStringLiteral("N"), QStringLiteral("Náklady"));
        FStrana->PridejPolozku(QStringLiteral("V"), QStringLiteral("Výnosy"));
        FStrana->SetHodnota(QStringLiteral("X"));
        FDruh->Loaded();
        FDruh->SetHodnota(QStringLiteral("XXX"));
    }
    NastavFiltr();
}

void TFrameDnesUcty::Obnov()
{
    if (FTyp->count() == 0)
        Otevri();
    else if (!FQue->Active())
        NastavFiltr();
}

void TFrameDnesUcty::Zavri()
{
    FQue->Close();
}

void TFrameDnesUcty::NactiIni(TKIniFile* ini)
{
    FIni = ini;
    if (FIni)
        NactiColumnsCfg(*FGrid, FIni, SekceSloupcu);
}

TFiltrUctu TFrameDnesUcty::Filtr() const
{
    TFiltrUctu filtr;
    filtr.Korekcni = FKorekcni->checkState();
    if (!FTyp->Hodnota().isEmpty())
        filtr.Typ = FTyp->Hodnota();
    if (!FStrana->Hodnota().isEmpty())
        filtr.Strana = FStrana->Hodnota();
    if (!FDruh->Hodnota().isEmpty())
        filtr.Druh = FDruh->Hodnota();
    return filtr;
}

// The filter is a condition of the list's statement: the type-ahead keeps
// the query's own filter for itself.
void TFrameDnesUcty::NastavFiltr()
{
    if (FMeni)
        return;
    const QString podminka = PodminkaUctu(Filtr());
    FVychozi->setEnabled(!podminka.isEmpty());
    const QString prikaz = SqlUctuDnes(podminka);
    if (FQue->Active() && FQue->CommandText() == prikaz)
        return;
    FQue->Close();
    FQue->SetHledanyText(QString());
    FQue->SetFilterVybPole(QString());
    FQue->SetCommandText(prikaz);
    FQue->Open();
}

void TFrameDnesUcty::ZmenaTypu()
{
    if (FMeni)
        return;
    {
        const QScopedValueRollback<bool> meni(FMeni, true);
        const QString typ = Filtr().Typ;
        if (typ != QLatin1String("V"))
            FStrana->SetHodnota(QStringLiteral("X"));
        FStrana->setVisible(typ == QLatin1String("V"));
        if (typ != QLatin1String("X"))
            FDruh->SetHodnota(QStringLiteral("XXX"));
        FDruh->setEnabled(typ == QLatin1String("X"));
    }
    NastavFiltr();
}

void TFrameDnesUcty::VychoziFiltr()
{
    {
        const QScopedValueRollback<bool> meni(FMeni, true);
        FTyp->SetHodnota(QStringLiteral("X"));
        FStrana->SetHodnota(QStringLiteral("X"));
        FDruh->SetHodnota(QStringLiteral("XXX"));
        FKorekcni->setCheckState(Qt::PartiallyChecked);
    }
    ZmenaTypu();
}

void TFrameDnesUcty::ZmenaSloupce()
{
    if (FMeni || !FQue->Active() || !FQue->HledanyText.isEmpty())
        return;
    const QModelIndex aktualni = FGrid->currentIndex();
    const TField* pole = aktualni.isValid() ? FGrid->SelectedField() : nullptr;
    const QString hledane = PoleHledaniUctu(pole ? pole->FieldName() : QString());
    if (hledane == FGrid->FieldQuickSearch())
        return;
    FQue->SetHledanyText(QString());
    FQue->SetFilterVybPole(QString());
    FGrid->SetFieldQuickSearch(hledane);
    FGrid->SetFieldQSMode(hledane == QLatin1String("UCET_UROZA") ? TQuickSearchMode::qsmZacina
                                                                 : TQuickSearchMode::qsmObsahuje);
}

void TFrameDnesUcty::UlozSloupce()
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba činnosti"));
    dialog.SetRadioGroupTitle(QStringLiteral("Zvolte činnost"));
    dialog.SetItems({QStringLiteral("Současný stav nastavení zapamatovat|S"),
                     QStringLiteral("Zapamatovaný stav pro příště zrušit|D")});
    dialog.SetSelectedItem(QStringLiteral("S"));
    if (!dialog.Execute() || !FIni)
        return;
    UlozColumnsCfg(*FGrid, FIni, SekceSloupcu, dialog.SelectedItem() == QLatin1String("D"));
}

void TFrameDnesUcty::OtevriUcet()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    const QString ucet = FQue->FieldByName(QStringLiteral("UCET_UROZA"))->AsString();
    if (!ucet.isEmpty())
        TSluzbyObjektu::Current().OtevriProhlizecUctu(ucet, window(), 0, 0, 0);
}
