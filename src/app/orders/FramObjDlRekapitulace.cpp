/*
 * Combines two views of where a document's rows went: a list of documents filtered by a class
 * tree, and an accounting page built on its first use. SetAktObj copies the document, and nothing
 * is read until NactiFormProperty has supplied the settings. Obnov then marks both pages stale and
 * ObnovStranku refreshes the one showing; the other keeps its mark until the user turns to it.
 * Each page's refresh clears its own flag.
 */
#include "app/orders/FramObjDlRekapitulace.h"

#include "app/orders/FramDokovUcty.h"
#include "app/orders/model/KDokovUcty.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameObjDlRekapitulace::TFrameObjDlRekapitulace(QWidget* owner)
    : QWidget(owner), FDoklad(std::make_unique<TKDatObjekt>()), FQueSezDokl(std::make_unique<TKWQuerySezDO>()),
      FDsSezDokl(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameObjDlRekapitulace"));
    FQueSezDokl->SetConnection(DejKSQLConnection());
    FQueSezDokl->SetKodTridy(QStringLiteral("OBDO"));
    FQueSezDokl->SetOrder(QStringLiteral("TimeStamp2Date(DAT_VZNIK_OBJCT) desc, CISLO_OBJCT"));
    FQueSezDokl->SetMasterNalehavost(QLatin1Char('3'));
    FQueSezDokl->SetStranaSeskup(QStringLiteral("B"));
    FQueSezDokl->SetSeznamKomplet(false);
    FDsSezDokl->SetDataSet(FQueSezDokl.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPageControl"));
    FTabDoklady = new QWidget(FStranky);
    FTabDoklady->setObjectName(QStringLiteral("KTabShDoklady"));
    auto* doklady = new QVBoxLayout(FTabDoklady);
    auto* delic = new QSplitter(Qt::Horizontal, FTabDoklady);
    FStrom = new TKTreeVsechnyTridy(delic);
    FStrom->setObjectName(QStringLiteral("TreeVsechnyTridy"));
    FStrom->SetTridaRoot(QStringLiteral("OBDO"));
    FGridDoklady = new TKDBGrid(delic);
    FGridDoklady->setObjectName(QStringLiteral("KDBGridDoklady"));
    FGridDoklady->SetDataSource(FDsSezDokl.get());
    delic->setSizes({220, 600});
    doklady->addWidget(delic);
    FStranky->addTab(FTabDoklady, QStringLiteral("Dokladová rekapitulace"));
    FTabUcty = new QWidget(FStranky);
    FTabUcty->setObjectName(QStringLiteral("KTabShUcty"));
    // ObnovUcty later reaches this layout through FTabUcty->layout(), so it must exist although
    // the page is still empty.
    new QVBoxLayout(FTabUcty);
    FStranky->addTab(FTabUcty, QStringLiteral("Účetní rekapitulace"));
    rozvrh->addWidget(FStranky);

    // The accounts are for who keeps or manages the firm's economy.
    auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // Index 1 is the accounting page added just above. It also stays hidden when the user is not a
    // TKUserLumra.
    FStranky->setTabVisible(1, user && (user->GetTopAdmin() || user->GetAccountAdmin() || user->GetTopManager()));
    if (user)
        FStrom->SetUserLumra(user);
    // Cleared before the signal is connected, so it reads nothing; without a chosen node the list
    // covers the root class.
    FStrom->setCurrentItem(nullptr);
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] { ObnovDoklady(); });
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranku(); });
}

TFrameObjDlRekapitulace::~TFrameObjDlRekapitulace()
{
    FQueSezDokl->Close();
}

// The document's class is part of the section name, so each class keeps its own last page. FDoklad
// must be set before settings are read or written.
QString TFrameObjDlRekapitulace::SekceNastaveni() const
{
    return QStringLiteral("TFrameObjDlRekapitulace") + FDoklad->KodTridy();
}

void TFrameObjDlRekapitulace::SetAktObj(const TKDatObjekt* objekt)
{
    if (objekt)
        FDoklad->Assign(objekt);
    else
        FDoklad->Vymaz();
    // Before the settings have arrived the document is just remembered, and NactiFormProperty does
    // the first refresh.
    if (FIni)
        Obnov();
}

void TFrameObjDlRekapitulace::Obnov()
{
    FObnovitDoklady = FObnovitUcty = true;
    ObnovStranku();
}

void TFrameObjDlRekapitulace::ObnovStranku()
{
    if (FStranky->currentWidget() == FTabUcty) {
        if (FObnovitUcty)
            ObnovUcty();
    } else if (FObnovitDoklady) {
        ObnovDoklady();
    }
}

void TFrameObjDlRekapitulace::ObnovDoklady()
{
    // Cleared before the id check and the query, so a page without a document or with a failed
    // query is not tried again until something asks for it.
    FObnovitDoklady = false;
    const QString id = FDoklad->GetIdObjektu();
    if (!JePlatneId(id))
        return;
    const TKTreeNodePopisTridy* uzel = FStrom->VybranyUzel();
    // No node, or a node without a class, stands for the whole root class.
    const QString trida = uzel && !uzel->KodTridy().isEmpty() ? uzel->KodTridy() : QStringLiteral("OBDO");
    try {
        FQueSezDokl->Close();
        FQueSezDokl->SetKodTridy(trida);
        FQueSezDokl->NastavPrvniPoddotaz(SqlDokladuRealizace(FDoklad->KodTridy(), id, trida));
        FQueSezDokl->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovDoklady"));
    }
}

void TFrameObjDlRekapitulace::ObnovUcty()
{
    FObnovitUcty = false;
    // On first use the document goes in before the settings, because the accounting frame checks
    // its class while reading them. Later a different id passes the new document on, while the
    // same id just repeats the listing.
    if (!FUcty) {
        FUcty = new TFrameDokovUcty(FTabUcty);
        FTabUcty->layout()->addWidget(FUcty);
        FUcty->SetAktObj(FDoklad.get());
        FUcty->NactiFormProperty(FIni);
    } else if (FUcty->Doklad()->GetIdObjektu() != FDoklad->GetIdObjektu()) {
        FUcty->SetAktObj(FDoklad.get());
    } else {
        FUcty->Obnov();
    }
}

void TFrameObjDlRekapitulace::NactiFormProperty(TKIniFile* ini)
{
    FIni = ini;
    if (!ini)
        return;
    const int stranka = ini->ReadInteger(SekceNastaveni(), QStringLiteral("PAGE_INDEX"), 0);
    // A stored page that no longer exists or is hidden from this user is passed over, leaving the
    // current one.
    if (stranka >= 0 && stranka < FStranky->count() && FStranky->isTabVisible(stranka))
        FStranky->setCurrentIndex(stranka);
    // Comes after the page is chosen, so of the two pages just the one finally showing is read.
    Obnov();
}

void TFrameObjDlRekapitulace::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    ini->WriteInteger(SekceNastaveni(), QStringLiteral("PAGE_INDEX"), FStranky->currentIndex());
    // The accounting page's choices are kept as they are read.
    if (FUcty)
        FUcty->UlozFormProperty(ini);
}
