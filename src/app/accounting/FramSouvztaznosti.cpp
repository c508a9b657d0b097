#include "app/accounting/FramSouvztaznosti.h"

#include "app/accounting/FramUcelyDodavky.h"
#include "app/accounting/FramUctyUcelu.h"
#include "app/accounting/model/KPredkontace.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct TAkceSouvztaznosti {
    const char* Jmeno;
    const char* Text;
};

// The commands that change the tree: the user's right to configure the
// accounting gates them.
const char* const AkceKonfigurace[] = {"ActPosunNahoru", "ActPosunDolu", "ActNova", "ActEdit", "ActSmazat"};

const TAkceSouvztaznosti AkceSouvztaznosti[] = {
    {"ActPosunNahoru", "Posun položky nahoru"}, {"ActPosunDolu", "Posun položky dolů"},
    {"ActNova", "Nová souvztažnost"},          {"ActEdit", "Editace souvztažnosti"},
    {"ActSmazat", "Smazat souvztažnost"},      {"ActZvolit", "   Zvolit   "},
    {"ActRozbalit", "Rozbalení všech větví"},  {"ActSbalit", "Sbalení všech větví"},
    {"ActZrusit", "Zrušit editaci"},           {"ActUlozit", "Uložit"},
};

} // namespace

TFrameSouvztaznosti::TFrameSouvztaznosti(QWidget* parent)
    : QFrame(parent), FQueSeznam(std::make_unique<TKWQuery>()), FDsSeznam(std::make_unique<TDataSource>()),
      FQueDoklady(std::make_unique<TKWQuery>()), FDsDoklady(std::make_unique<TDataSource>()),
      FPravoKonfigurace(std::make_unique<TKActCinnGlob>())
{
    setObjectName(QStringLiteral("FrameSouvztaznosti"));
    TKSQLConnection& session = *DejKSQLConnection();
    FQueSeznam->SetName(QStringLiteral("QueSeznam"));
    FQueSeznam->SetConnection(&session);
    FQueSeznam->SetCommandText(TKSouvztaznosti::SqlSeznamu());
    FDsSeznam->SetDataSet(FQueSeznam.get());
    FQueSeznam->AfterScroll = [this](TDataSet*) { SledujSeznam(); };
    // The key finds the pair; the user knows it by its name.
    FQueSeznam->AfterOpen = [](TDataSet* d) { d->FieldByName(QStringLiteral("ID_UCSOU"))->SetVisible(false); };
    FQueDoklady->SetName(QStringLiteral("QueDoklady"));
    FQueDoklady->SetConnection(&session);
    FQueDoklady->SetCommandText(TKSouvztaznosti::SqlDokladu());
    FDsDoklady->SetDataSet(FQueDoklady.get());
    FPravoKonfigurace->SetName(QStringLiteral("ActCfgAccount"));
    FPravoKonfigurace->SetKodCinnosti(QStringLiteral("CFG_ACCOUNT"));
    VytvorAkce();
    VytvorPanel();
    RefrEnab();
}

TFrameSouvztaznosti::~TFrameSouvztaznosti()
{
    FDsSeznam->SetDataSet(nullptr);
    FDsDoklady->SetDataSet(nullptr);
}

void TFrameSouvztaznosti::VytvorAkce()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    for (const TAkceSouvztaznosti& a : AkceSouvztaznosti) {
        auto* akce = new QAction(QString::fromUtf8(a.Text), this);
        akce->setObjectName(QLatin1String(a.Jmeno));
        addAction(akce);
        lista->addAction(akce);
    }
    Akce(QStringLiteral("ActEdit"))->setShortcut(QKeySequence(Qt::Key_F2));
    Akce(QStringLiteral("ActUlozit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce(QStringLiteral("ActZrusit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    rozvrh->addWidget(lista);
    const auto spoj = [this](const char* jmeno, std::function<void()> prikaz) {
        const QString rutina = QLatin1String(jmeno) + QStringLiteral("Execute");
        connect(Akce(QLatin1String(jmeno)), &QAction::triggered, this,
                [this, rutina, prikaz] { Proved(rutina.toLatin1().constData(), prikaz); });
    };
    spoj("ActNova", [this] { Nova(); });
    spoj("ActEdit", [this] { Edituj(); });
    spoj("ActSmazat", [this] { Smaz(); });
    spoj("ActUlozit", [this] { Uloz(); });
    spoj("ActZrusit", [this] { ZrusEditaci(); });
    spoj("ActPosunNahoru", [this] { if (TKTreeNode* u = Vybrany()) FStrom->PosunUzel(u, -1); });
    spoj("ActPosunDolu", [this] { if (TKTreeNode* u = Vybrany()) FStrom->PosunUzel(u, 1); });
    spoj("ActRozbalit", [this] { FStrom->expandAll(); });
    spoj("ActSbalit", [this] { FStrom->collapseAll(); });
    spoj("ActZvolit", [this] {
        if (auto* d = qobject_cast<QDialog*>(window()))
            d->accept();
    });
}

void TFrameSouvztaznosti::VytvorPanel()
{
    auto* stred = new QHBoxLayout;
    FStrom = new TKDBTreeView(this);
    FStrom->setObjectName(QStringLiteral("DbTreeSouvztaznosti"));
    FStrom->SetKorenID(FKoren);
    FStrom->SetTableName(QStringLiteral("TUCSOU"));
    FStrom->SetNastaveni({QStringLiteral("OTEC_UCSOU"), QStringLiteral("ID_UCSOU"), QStringLiteral("NAZEV_UCSOU"),
                          QStringLiteral("TYP_UCSOU"), QStringLiteral("ID_UCSOU"), QStringLiteral("SLOZKA_UCSOU"),
                          QStringLiteral("PORADI_UCSOU")});
    FStrom->SetFiltr(TKSouvztaznosti::FiltrStromu());
    FStrom->SetDataBase(DejKSQLConnection());
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FEdituje)
            ZobrazUzel();
    });
    stred->addWidget(FStrom, 1);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridSeznam"));
    FGrid->SetDataSource(FDsSeznam.get());
    stred->addWidget(FGrid, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(stred, 1);

    auto* popis = new QWidget(this);
    auto* formular = new QFormLayout(popis);
    FEdtNazev = new QLineEdit(this);
    FEdtNazev->setObjectName(QStringLiteral("EdtNazev"));
    formular->addRow(QStringLiteral("Název"), FEdtNazev);
    auto* druh = new QHBoxLayout;
    FRbSouvztaznost = new QRadioButton(QStringLiteral("Souvztažnost"), this);
    FRbSouvztaznost->setObjectName(QStringLiteral("RBSouvztaznost"));
    FRbSlozka = new QRadioButton(QStringLiteral("Složka"), this);
    FRbSlozka->setObjectName(QStringLiteral("RBSlozka"));
    druh->addWidget(FRbSouvztaznost);
    druh->addWidget(FRbSlozka);
    formular->addRow(QString(), druh);
    FEdtMd = new QLineEdit(this);
    FEdtMd->setObjectName(QStringLiteral("EdtUcetMD"));
    formular->addRow(QStringLiteral("Má dáti"), FEdtMd);
    FEdtDal = new QLineEdit(this);
    FEdtDal->setObjectName(QStringLiteral("EdtUcetDal"));
    formular->addRow(QStringLiteral("Dal"), FEdtDal);
    VytvorDetail(popis);
    // A folder has no accounts to show.
    connect(FRbSlozka, &QRadioButton::toggled, this, [this](bool slozka) {
        FEdtMd->setVisible(!slozka);
        FEdtDal->setVisible(!slozka);
    });
}

void TFrameSouvztaznosti::VytvorDetail(QWidget* popis)
{
    FDetail = new QTabWidget(this);
    FDetail->setObjectName(QStringLiteral("PageControlDetail"));
    FDetail->addTab(popis, QStringLiteral("Popis"));
    auto* doklady = new TKDBGrid(this);
    doklady->setObjectName(QStringLiteral("GridDoklady"));
    doklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    doklady->SetDataSource(FDsDoklady.get());
    connect(doklady, &QAbstractItemView::doubleClicked, this, [this] {
        if (FQueDoklady->Active() && !FQueDoklady->IsEmpty())
            Proved("GridDokladyDblClick", [this] {
                TGlobAkce::Current().OtevriProhlizecId(FQueDoklady->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(),
                                                       TDbZakl::Current().HlavniOkno(), false);
            });
    });
    FDetail->addTab(doklady, QStringLiteral("Doklady, kde použito"));
    FUctyUcelu = new TFrameUctyUcelu(this);
    FDetail->addTab(FUctyUcelu, QStringLiteral("Účty podle účelu dodávky"));
    FUcelyDodavky = new TFrameUcelyDodavky(this);
    FDetail->addTab(FUcelyDodavky, QStringLiteral("Účely dodávky"));
    FDetail->setTabVisible(FDetail->indexOf(FUctyUcelu), false);
    connect(FDetail, &QTabWidget::currentChanged, this, [this] { Proved("PageControlDetailChange", [this] { ObnovZalozku(); }); });
    static_cast<QVBoxLayout*>(layout())->addWidget(FDetail);
}

// A tab reads its list when it is shown: the accounts every time, the
// purposes once.
void TFrameSouvztaznosti::ObnovZalozku()
{
    QWidget* zalozka = FDetail->currentWidget();
    if (zalozka == FUctyUcelu && FDetail->isTabVisible(FDetail->indexOf(FUctyUcelu)))
        FUctyUcelu->Otevri(FKodTridy);
    else if (zalozka == FUcelyDodavky)
        FUcelyDodavky->Otevri();
}

void TFrameSouvztaznosti::NactiDoklady()
{
    FQueDoklady->Close();
    FQueDoklady->ParamByName(QStringLiteral("PAR_ID_UCSOU"))->SetAsLargeInt(FId.toLongLong());
    FQueDoklady->Open();
}

QAction* TFrameSouvztaznosti::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameSouvztaznosti::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrEnab();
}

TKTreeNode* TFrameSouvztaznosti::Vybrany() const
{
    return dynamic_cast<TKTreeNode*>(FStrom->Selected());
}

void TFrameSouvztaznosti::Pripojit(int rezim, bool uctyUcelu)
{
    FRezim = rezim;
    FQueSeznam->ParamByName(QStringLiteral("PAR_TRIDA_UCSOU"))->SetAsString(FKodTridy);
    FQueSeznam->Open();
    NactiDoklady();
    FDetail->setTabVisible(FDetail->indexOf(FUctyUcelu), uctyUcelu);
    if (uctyUcelu)
        FUctyUcelu->Otevri(FKodTridy);
    FDetail->setCurrentIndex(0);
    SetRezim(rezim);
}

void TFrameSouvztaznosti::Odpojit()
{
    FEdituje = false;
    FQueSeznam->Close();
    FQueDoklady->Close();
    FUctyUcelu->Zavri();
    FUcelyDodavky->Zavri();
}

void TFrameSouvztaznosti::SetKodTridy(const QString& kod)
{
    FKodTridy.clear();
    FKoren = QStringLiteral("0");
    if (!kod.isEmpty()) {
        try {
            const TKDatovaTrida* trida = DejDatoveTridy()->DejTriduPodleKodu(kod);
            FKodTridy = kod;
            FKoren = trida->IdTridy();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetKodTridy"));
        }
    }
    FStrom->SetKorenID(FKoren);
    FStrom->RefreshStrom();
    FQueSeznam->ParamByName(QStringLiteral("PAR_TRIDA_UCSOU"))->SetAsString(FKodTridy);
    if (FQueSeznam->Active()) {
        FQueSeznam->Close();
        FQueSeznam->Open();
    }
    if (FUctyUcelu->QueUdotr()->Active())
        FUctyUcelu->Otevri(FKodTridy);
    FId.clear();
    ZobrazUzel();
    RefrEnab();
}

void TFrameSouvztaznosti::SetRezim(int rezim)
{
    FRezim = rezim;
    Akce(QStringLiteral("ActZvolit"))->setVisible(rezim == 1);
    RefrEnab();
}

void TFrameSouvztaznosti::Najdi(const QString& id)
{
    FQueSeznam->Locate(QStringLiteral("ID_UCSOU"), id, {});
    FStrom->ExpandPathToId(id);
    ZobrazUzel();
}

bool TFrameSouvztaznosti::DataUlozena()
{
    return (!FEdituje || Uloz()) && FUctyUcelu->DataUlozena();
}

QString TFrameSouvztaznosti::Nazev() const
{
    return FEdtNazev->text();
}

QString TFrameSouvztaznosti::UcetMd() const
{
    return FEdtMd->text();
}

QString TFrameSouvztaznosti::UcetDal() const
{
    return FEdtDal->text();
}

void TFrameSouvztaznosti::ZobrazUzel()
{
    TKTreeNode* uzel = Vybrany();
    FId = uzel ? uzel->IdObjektu() : QString();
    const TKUzelSouvztaznosti detail = TKSouvztaznosti::Nacti(*DejKSQLConnection(), FId);
    FEdtNazev->setText(detail.Nazev);
    FEdtMd->setText(detail.UcetMd);
    FEdtDal->setText(detail.UcetDal);
    const bool slozka = detail.Typ == TKSouvztaznosti::TypSlozka;
    FRbSlozka->setChecked(slozka);
    FRbSouvztaznost->setChecked(!slozka);
    if (!FId.isEmpty() && FQueSeznam->Active())
        FQueSeznam->Locate(QStringLiteral("ID_UCSOU"), FId, {});
    if (FQueDoklady->Active())
        NactiDoklady();
    RefrEnab();
}

// The tree, and through it the detail, follow the pair chosen in the table.
void TFrameSouvztaznosti::SledujSeznam()
{
    if (FEdituje || !FQueSeznam->Active() || FQueSeznam->IsEmpty())
        return;
    const QString id = FQueSeznam->FieldByName(QStringLiteral("ID_UCSOU"))->AsString();
    if (id != FId)
        FStrom->ExpandPathToId(id);
}

void TFrameSouvztaznosti::Nova()
{
    FNova = true;
    FEdituje = true;
    FRbSouvztaznost->setChecked(true);
    for (QLineEdit* e : {FEdtNazev, FEdtMd, FEdtDal})
        e->clear();
    FEdtNazev->setFocus();
}

void TFrameSouvztaznosti::Edituj()
{
    if (FId.isEmpty())
        return;
    FNova = false;
    FEdituje = true;
}

bool TFrameSouvztaznosti::Uloz()
{
    if (!FEdituje)
        return true;
    const TKNovaSouvztaznost posudek = TKSouvztaznosti::Posud(FRbSouvztaznost->isChecked(), FEdtMd->text(), FEdtDal->text());
    if (!posudek.Chyba.isEmpty()) {
        if (TKBaseUser* user = DejKSQLConnection()->UserLumra())
            user->MsgError(posudek.Chyba, FId, 0, kve_Mala, QString());
        (posudek.ChybiMd ? FEdtMd : FEdtDal)->setFocus();
        return false;
    }
    TKSQLConnection& session = *DejKSQLConnection();
    TKDotaz d;
    if (FNova) {
        TKTreeNode* otec = Vybrany();
        const qint64 id = session.DejCisId();
        d = TKSouvztaznosti::DotazVlozeni(id, otec && otec->JeSlozka() ? otec->IdObjektu() : FKoren, FKodTridy,
                                          FEdtNazev->text(), FEdtMd->text(), FEdtDal->text());
        FId = QString::number(id);
    } else {
        d = TKSouvztaznosti::DotazZmeny(FId.toLongLong(), FEdtNazev->text(), FEdtMd->text(), FEdtDal->text());
    }
    session.ProvedSQL(d.Sql, d.Args);
    FEdituje = false;
    FNova = false;
    const QString id = FId;
    FStrom->RefreshStrom();
    FStrom->ExpandPathToId(id);
    if (FQueSeznam->Active()) {
        FQueSeznam->Close();
        FQueSeznam->Open();
    }
    ZobrazUzel();
    return true;
}

void TFrameSouvztaznosti::ZrusEditaci()
{
    FEdituje = false;
    FNova = false;
    ZobrazUzel();
}

void TFrameSouvztaznosti::Smaz()
{
    TKTreeNode* uzel = Vybrany();
    if (!uzel) {
        if (TKBaseUser* user = DejKSQLConnection()->UserLumra())
            user->MsgError(QStringLiteral("Není vybrána souvztažnost, není co mazat"), QString(), 0, kve_Mala, QString());
        return;
    }
    FStrom->SmazUzel(uzel, 0);
    if (FQueSeznam->Active()) {
        FQueSeznam->Close();
        FQueSeznam->Open();
    }
    ZobrazUzel();
}

void TFrameSouvztaznosti::RefrEnab()
{
    TKTreeNode* uzel = Vybrany();
    const bool prazdny = FStrom->TopCount() == 0;
    Akce(QStringLiteral("ActNova"))->setEnabled(!FEdituje && (prazdny || (uzel && uzel->JeSlozka())));
    Akce(QStringLiteral("ActSmazat"))->setEnabled(!FEdituje && uzel);
    Akce(QStringLiteral("ActEdit"))->setEnabled(!FEdituje && uzel);
    Akce(QStringLiteral("ActUlozit"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActZrusit"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActZvolit"))->setEnabled(FRezim == 1 && uzel && !uzel->JeSlozka());
    if (!FPravoKonfigurace->GetEnabledPrava())
        for (const char* jmeno : AkceKonfigurace)
            Akce(QLatin1String(jmeno))->setEnabled(false);
    FRbSouvztaznost->setEnabled(FEdituje && FNova);
    FRbSlozka->setEnabled(FEdituje && FNova);
    for (QLineEdit* e : {FEdtNazev, FEdtMd, FEdtDal})
        e->setReadOnly(!FEdituje);
}
