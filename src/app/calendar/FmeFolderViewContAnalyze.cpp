/*
 * Reads its figures through a read-only query that feeds a grid by way of a data source. The
 * constructor ties these together, builds the controls and then asks the server which choices the
 * user's roles allow. Showing a folder, picking a period and clicking a choice all end in
 * RefreshData(), which closes the query, takes the SQL for the choice, fills in the two periods
 * and opens it again. The choice is kept only in the radio buttons, and Volba() reads it back from
 * them.
 */
#include "app/calendar/FmeFolderViewContAnalyze.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/grid/TKDBGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SpojeniAnalyzy()
{
    return TDbZakl::Current().WDbLumravia();
}

int UcetniObdobiAnalyzy()
{
    const TKGlobInfo& g = TDbZakl::Current().GlobInfo();
    // 0 stands for no current accounting period; Postav() passes it on to both combos as their
    // year.
    return g.UcetniObdobi ? g.UcetniObdobi->Idi : 0;
}

} // namespace

TFmFolderViewContAnalyze::TFmFolderViewContAnalyze(QWidget* owner)
    : TFmFolderView(owner, QStringLiteral("SYS_CONT_ANALYZE")),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(&SpojeniAnalyzy())),
      FDotaz(std::make_unique<TKWQuery>()),
      FZdroj(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmFolderViewContAnalyze"));
    SetKodTridyObsahZaklad(QStringLiteral("OBSU"));
    FDotaz->setObjectName(QStringLiteral("QuePrehled"));
    FDotaz->SetConnection(&SpojeniAnalyzy());
    FDotaz->SetReadOnly(true);
    FZdroj->SetDataSet(FDotaz.get());
    // The order matters: Postav() ties the grid to FZdroj, and NastavPrava() works on the buttons
    // that Postav() makes.
    Postav();
    NastavPrava();
}

TFmFolderViewContAnalyze::~TFmFolderViewContAnalyze()
{
    // The grid is a child widget, deleted by the QWidget base only after the members of this class
    // are gone. It is detached here so that it does not go on pointing at FZdroj, which dies
    // before it.
    FGrid->SetDataSource(nullptr);
    FDotaz->Close();
}

TKTridaFolderView TFmFolderViewContAnalyze::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewContAnalyze(vlastnik); };
}

void TFmFolderViewContAnalyze::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_CONT_ANALYZE"), QStringLiteral("TFmFolderViewContAnalyze"), Trida());
}

void TFmFolderViewContAnalyze::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* skupina = new QGroupBox(this);
    auto* mrizka = new QGridLayout(skupina);
    FOd = new TKComboDilciObdobi(skupina);
    FOd->setObjectName(QStringLiteral("KCmbDucObStart"));
    FDo = new TKComboDilciObdobi(skupina);
    FDo->setObjectName(QStringLiteral("KCmbDucObEnd"));
    for (TKComboDilciObdobi* c : {FOd, FDo}) {
        c->SetRozsahObdobi(r_JednoObdobi);
        c->SetRok(UcetniObdobiAnalyzy());
    }
    FOd->SetDfltObdobi(cdo_Prvni);
    FDo->SetDfltObdobi(cdo_Posledni);
    FOd->SetDruheCombo(FDo);
    FDo->SetDruheCombo(FOd);
    FOd->Loaded();
    FDo->Loaded();
    mrizka->addWidget(new QLabel(QStringLiteral("Počáteční období"), skupina), 0, 0);
    mrizka->addWidget(FOd, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Koncové období"), skupina), 1, 0);
    mrizka->addWidget(FDo, 1, 1);
    // The order of this table must follow the numeric values of TVolbaAnalyzy, because Tlacitko()
    // and Volba() index FVolby by them.
    const std::pair<const char*, QString> volby[] = {{"RBNakladyVynosy", QStringLiteral("Náklady i výnosy")},
                                                     {"RBVynosy", QStringLiteral("Pouze výnosy")},
                                                     {"RBNaklady", QStringLiteral("Pouze náklady")}};
    for (int i = 0; i < 3; ++i) {
        FVolby[i] = new QRadioButton(volby[i].second, skupina);
        FVolby[i]->setObjectName(QLatin1String(volby[i].first));
        mrizka->addWidget(FVolby[i], i, 2);
        // clicked, like activated on the combos below, comes from the user only. The setChecked()
        // in NastavPrava() therefore runs no query while the view is being constructed.
        connect(FVolby[i], &QRadioButton::clicked, this, [this] { RefreshData(); });
    }
    for (TKComboDilciObdobi* c : {FOd, FDo})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { RefreshData(); });
    mrizka->setColumnStretch(3, 1);
    sloupec->addWidget(skupina);

    FBezPrav = new QLabel(QStringLiteral("Nemáte práva k zobrazení těchto dat"), this);
    FBezPrav->setObjectName(QStringLiteral("StaticTextNejdeTo"));
    FBezPrav->setAlignment(Qt::AlignCenter);
    QFont tucne = FBezPrav->font();
    tucne.setBold(true);
    FBezPrav->setFont(tucne);
    FBezPrav->setStyleSheet(QStringLiteral("background: #fff8dc; color: red"));
    FBezPrav->hide();
    sloupec->addWidget(FBezPrav);

    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridContAnalyze"));
    FGrid->SetDataSource(FZdroj.get());
    sloupec->addWidget(FGrid, 1);
}

// The choices the roles allow; the first allowed one is chosen.
void TFmFolderViewContAnalyze::NastavPrava()
{
    TKSQLConnection& session = SpojeniAnalyzy();
    // True asks about revenues, false about costs. The combined choice needs both answers, so a
    // user allowed only revenues gets the Vynosy button alone.
    const bool vynosy = session.DejSQLBool(SqlSmiVidetObraty(true));
    const bool naklady = session.DejSQLBool(SqlSmiVidetObraty(false));
    Tlacitko(TVolbaAnalyzy::Vynosy)->setEnabled(vynosy);
    Tlacitko(TVolbaAnalyzy::Naklady)->setEnabled(naklady);
    Tlacitko(TVolbaAnalyzy::NakladyVynosy)->setEnabled(vynosy && naklady);
    // The widest choice is tried first. With costs only, NakladyVynosy is disabled and Naklady
    // gets checked; with no right at all, nothing is checked.
    for (TVolbaAnalyzy volba : {TVolbaAnalyzy::NakladyVynosy, TVolbaAnalyzy::Naklady, TVolbaAnalyzy::Vynosy})
        if (Tlacitko(volba)->isEnabled()) {
            Tlacitko(volba)->setChecked(true);
            break;
        }
}

QRadioButton* TFmFolderViewContAnalyze::Tlacitko(TVolbaAnalyzy volba) const
{
    return FVolby[int(volba)];
}

TVolbaAnalyzy TFmFolderViewContAnalyze::Volba() const
{
    if (FVolby[int(TVolbaAnalyzy::Vynosy)]->isChecked())
        return TVolbaAnalyzy::Vynosy;
    if (FVolby[int(TVolbaAnalyzy::Naklady)]->isChecked())
        return TVolbaAnalyzy::Naklady;
    // Also the answer when no button is checked, but RefreshData() returns before it asks in that
    // case.
    return TVolbaAnalyzy::NakladyVynosy;
}

TKVazba* TFmFolderViewContAnalyze::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewContAnalyze::GetAktObj()
{
    return FAktObjekt.get();
}

void TFmFolderViewContAnalyze::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                            const QString& kodTridy, quint8 rezimVyberu)
{
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    RefreshData();
}

void TFmFolderViewContAnalyze::RefreshData()
{
    TFmFolderView::RefreshData();
    // Closed before the check of rights, so that no rows of an earlier reading stay behind when
    // the method returns early.
    FDotaz->Close();
    const bool smi = std::any_of(std::begin(FVolby), std::end(FVolby), [](QRadioButton* b) { return b->isEnabled(); });
    FBezPrav->setVisible(!smi);
    if (!smi)
        return;
    const TVolbaAnalyzy volba = Volba();
    FDotaz->SetCommandText(SqlAnalyzyObsahu(volba));
    const TKDilciUcObdobi* od = FOd->GetObdobi();
    const TKDilciUcObdobi* po = FDo->GetObdobi();
    // A combo without a period sends 0, so both parameters have a value whenever the query opens.
    FDotaz->ParamByName(QStringLiteral("DucObStart"))->SetAsInteger(od ? od->Idi : 0);
    FDotaz->ParamByName(QStringLiteral("DucObEnd"))->SetAsInteger(po ? po->Idi : 0);
    FDotaz->Open();
    // The balance makes sense only with both sides present. NakladyVynosy shows all three columns,
    // Naklady only CASTKA_MD, Vynosy only CASTKA_DAL.
    FGrid->SetColumnVisible(QStringLiteral("BILANCE_VN_SUBJC"), volba == TVolbaAnalyzy::NakladyVynosy);
    FGrid->SetColumnVisible(QStringLiteral("CASTKA_MD"), volba != TVolbaAnalyzy::Vynosy);
    FGrid->SetColumnVisible(QStringLiteral("CASTKA_DAL"), volba != TVolbaAnalyzy::Naklady);
}
