/*
 * Shows the products of one price list beside a folder tree and, below them, tab pages for the
 * chosen product. SetCenik takes the list, reads its partner and currency and calls NactiProdukty,
 * which reopens the product query for the selected folder. Moving in that query or switching tabs
 * leads to ObnovStranky, which reads just the visible page. Each page keeps the id of the product
 * it was read for and skips a repeated read until ZapomenStranky clears the ids. What differs
 * between kinds of list comes from FStrana and the virtual methods. Sestav has to run before
 * SetCenik, because it creates the widgets used there.
 */
#include "app/stock/FramCenikProdukty.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace KCenyNakupuOvladace;

// Prepares only the queries. The widgets wait for Sestav, which the derived class has to call
// itself: Sestav uses pure virtual methods, and these cannot be reached while the base is still
// being constructed.
TFrameCenikProdukty::TFrameCenikProdukty(QWidget* owner, const TStranaCeniku& strana)
    : QWidget(owner), FStrana(strana), FCenik(std::make_unique<TKDatObjekt>()),
      FQueProdukty(std::make_unique<TKWQuerySezDO>()), FDsProdukty(std::make_unique<TDataSource>()),
      FQueAktCena(std::make_unique<TKWQuery>()), FQueHistorie(std::make_unique<TKWQuery>()),
      FDsHistorie(std::make_unique<TDataSource>()), FMena(DomaciMena())
{
    TKSQLConnection* session = DejKSQLConnection();
    FQueProdukty->setObjectName(QStringLiteral("QueProdukty"));
    FQueProdukty->SetConnection(session);
    FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
    FQueProdukty->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    // The handler ends in FStranky and in virtual methods, so the query must not be opened before
    // Sestav has finished.
    FQueProdukty->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FQueAktCena->SetName(QLatin1String(FStrana.JmenoAktualniCeny));
    FQueAktCena->SetConnection(session);
    FQueAktCena->SetCommandText(FStrana.SqlAktualniCena);
    FQueAktCena->SetReadOnly(true);
    FQueHistorie->SetName(QLatin1String(FStrana.JmenoHistorie));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(FStrana.SqlHistorie);
    FQueHistorie->SetReadOnly(true);
    // The item's column is hidden again after each opening. FGridHistorie comes from
    // PridejHistorii, so VytvorStranky has to add that page before the history is first read.
    FQueHistorie->AfterOpen = [this](TDataSet* historie) {
        FGridHistorie->SetColumnVisible(QLatin1String(FStrana.SloupecPolozky), false);
        PoOtevreniHistorie(historie);
    };
    FDsHistorie->SetDataSet(FQueHistorie.get());
}

TFrameCenikProdukty::~TFrameCenikProdukty()
{
    // The handlers go before the queries are closed. By now the derived part is destroyed, and an
    // event raised by Close would end in a pure virtual method such as NastavAkce. BeforeScroll is
    // not set in this class, but a user of QueProdukty() can have set it.
    FQueProdukty->BeforeScroll = nullptr;
    FQueProdukty->AfterScroll = nullptr;
    FQueHistorie->AfterOpen = nullptr;
    FQueAktCena->Close();
    FQueHistorie->Close();
    FQueProdukty->Close();
}

void TFrameCenikProdukty::Sestav(std::initializer_list<const char*> nastroje)
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* vodorovny = new QSplitter(Qt::Horizontal, this);
    vodorovny->setObjectName(QStringLiteral("SplitterStrom"));
    // The splitter is the tree's direct parent, and NactiIni relies on it: it finds the splitter
    // through parentWidget(). The same holds for FStranky and the vertical splitter.
    FStrom = new TKDBTreeFolders(vodorovny);
    FStrom->setObjectName(QStringLiteral("KDBTreeFoldersProdukty"));
    FNabidkaStromu = new TKNabidkaKategorii(FStrom, [this](const QString& idSlozky) {
        TGlobAkce::Current().OtevriProhlizecId(idSlozky, window(), false);
    });
    FNabidkaStromu->setObjectName(QStringLiteral("PopMnTreeProdukty"));
    vodorovny->addWidget(FStrom);
    auto* delic = new QSplitter(Qt::Vertical, vodorovny);
    vodorovny->addWidget(delic);
    // The right pane takes the added width when the window grows, and the tree keeps its own.
    vodorovny->setStretchFactor(1, 1);
    auto* horni = new QWidget(delic);
    auto* horniRozvrh = new QVBoxLayout(horni);
    horniRozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(horni);
    lista->setObjectName(QStringLiteral("TlbProdukty"));
    lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const char* jmeno : nastroje)
        lista->addAction(Akce(jmeno));
    horniRozvrh->addWidget(lista);
    FGridProdukty = new TKDBGrid(horni);
    FGridProdukty->setObjectName(QStringLiteral("KDBGridProdukty"));
    FGridProdukty->SetDataSource(FDsProdukty.get());
    FGridProdukty->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    horniRozvrh->addWidget(FGridProdukty, 1);
    delic->addWidget(horni);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QLatin1String(FStrana.JmenoStranek));
    VytvorStranky();
    // Connected only after the pages exist: QTabWidget also emits currentChanged when the first
    // tab is added, and that would refresh pages still being built.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranky(); });
    delic->addWidget(FStranky);
    delic->setStretchFactor(0, 1);
    rozvrh->addWidget(vodorovny);
    NastavAkce();
}

// Tabs stand in the order of the calls, which matters to SetCenik: it addresses the history tab by
// its index.
QWidget* TFrameCenikProdukty::PridejStranku(const char* jmeno, const QString& titulek)
{
    auto* stranka = new QWidget(FStranky);
    stranka->setObjectName(QLatin1String(jmeno));
    FStranky->addTab(stranka, titulek);
    return stranka;
}

void TFrameCenikProdukty::PridejHistorii(const char* jmeno)
{
    FTabHist = PridejStranku(jmeno, QStringLiteral("Historie cen"));
    auto* hist = new QVBoxLayout(FTabHist);
    auto* lista = new QToolBar(FTabHist);
    lista->addAction(Akce("ActProdSmazatCenu"));
    hist->addWidget(lista);
    FGridHistorie = new TKDBGrid(FTabHist);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    hist->addWidget(FGridHistorie, 1);
}

void TFrameCenikProdukty::PridejCiziUdaje(const char* jmeno, const QString& titulek)
{
    FTabCizi = PridejStranku(jmeno, titulek);
    // The page starts with an empty layout; ObnovCiziUdaje creates its content at the first
    // showing and needs the layout to put it in.
    new QVBoxLayout(FTabCizi);
}

QAction* TFrameCenikProdukty::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

// EAbort ends the operation silently, other standard exceptions are reported. PoProvedeni also
// follows a caught exception, so an override cannot assume that the operation was completed. Calls
// can nest: a product inserted from the offer has a Proved of its own.
void TFrameCenikProdukty::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    PoProvedeni();
}

QString TFrameCenikProdukty::TridaSubjektu(TKSQLConnection& session, const QString& idSubjektu)
{
    if (idSubjektu.isEmpty())
        return QString();
    const TKDotaz trida = KCenikNak::DotazTrida(idSubjektu);
    return session.DejSQLStr(trida.Sql, QString(), trida.Args);
}

void TFrameCenikProdukty::SetCenik(const TKDatObjekt* cenik)
{
    Proved("SetCenik", [&] {
        FIdSubjektu.clear();
        // Called while FCenik still holds the former list, though FIdSubjektu is already empty.
        PredZmenouCeniku();
        QString tridaSubjektu;
        if (cenik && !cenik->Id().isEmpty()) {
            FCenik->Assign(cenik);
            const THlavicka hlavicka = NactiHlavicku(*DejKSQLConnection(), cenik->Id());
            FIdSubjektu = hlavicka.IdSubjektu;
            tridaSubjektu = hlavicka.TridaSubjektu;
            // A header currency of " EUR " gives the tab title "Historie cen [EUR]"; a blank one
            // falls back to the domestic currency. With no list the currency stays empty.
            FMena = hlavicka.Mena.trimmed();
            if (FMena.isEmpty())
                FMena = DomaciMena();
            // Index 1 is fixed, so VytvorStranky has to add the history page second.
            FStranky->setTabText(1, QStringLiteral("Historie cen [%1]").arg(FMena));
            FMuzePsat = FCenik->MaPravo(1);
        } else {
            FCenik->Vymaz();
            FMena.clear();
            FStranky->setTabText(1, QStringLiteral("Historie cen"));
            FMuzePsat = false;
        }
        // The partner's own data is offered only for this class of partner. Without a list the
        // class is empty and the tab is hidden.
        FStranky->setTabVisible(FStranky->indexOf(FTabCizi), tridaSubjektu == QLatin1String("OBSUOR"));
        PoZmeneCeniku();
        // The tree is set up at the first list with an id, a missing session marking that this is
        // still to be done. The signal is connected after the filling, so that the nodes being
        // added do not each start a read of the products.
        if (!FStrom->Session() && !FCenik->Id().isEmpty()) {
            NastavStromProduktu(FStrom);
            connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] { KDBTreeFoldersProduktyChange(); });
        }
        NactiProdukty();
    });
}

void TFrameCenikProdukty::Obnov()
{
    Proved("Obnov", [this] { NactiProdukty(); });
}

void TFrameCenikProdukty::KDBTreeFoldersProduktyChange()
{
    Proved("KDBTreeFoldersProduktyChange", [this] { NactiProdukty(); });
}

void TFrameCenikProdukty::NactiProdukty()
{
    // Taken before Close, since IdProduktu returns an empty id for a closed query.
    const QString aktualni = FQueProdukty->Active() ? IdProduktu() : QString();
    FQueProdukty->Close();
    // The same product may come back with changed prices, so the pages must not rely on what they
    // read before.
    ZapomenStranky();
    if (!FCenik->Id().isEmpty()) {
        FStrana.NastavSeznamProduktu(*FQueProdukty, FCenik->Id());
        // A folder: its products that the list holds; the all-products node
        // (or none): the list's products.
        const auto* uzel = dynamic_cast<const TKTreeNode*>(FStrom->currentItem());
        const QString slozka = uzel ? uzel->IdObjektu() : QString();
        FQueProdukty->SetMasterIdObjct(slozka);
        TKFilter filtr;
        if (!slozka.isEmpty()) {
            filtr.SetVyraz(FStrana.PodminkaPolozek(FCenik->Id()));
            filtr.SetPopis(QStringLiteral("Položky z ceníku ") + FCenik->Nazev());
        }
        FQueProdukty->SetFilterKontext(slozka.isEmpty() ? nullptr : &filtr);
        FQueProdukty->Open();
        // The result of Locate is not checked: after a change of folder the former product need
        // not be among those shown.
        if (!aktualni.isEmpty())
            FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), aktualni.toLongLong(), {});
    }
    ObnovStranky();
    PoNacteniProduktu();
}

// The actions are set here as well as in ObnovHistorii, because that method returns early for a
// history already read and the other pages do not set them in this class.
void TFrameCenikProdukty::PoPosunu()
{
    ObnovStranky();
    NastavAkce();
}

// Clears only the remembered ids and leaves the queries as they are. The id of a chosen product
// cannot equal an empty one, so its pages are read again when next refreshed.
void TFrameCenikProdukty::ZapomenStranky()
{
    ZapomenAktualniCenu();
    ZapomenHistorii();
    FIdCizi.clear();
}

void TFrameCenikProdukty::ZapomenAktualniCenu()
{
    FIdAkt.clear();
}

void TFrameCenikProdukty::ZapomenHistorii()
{
    FIdHist.clear();
}

QString TFrameCenikProdukty::IdProduktu() const
{
    return FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
}

// Translates the chosen product into the id of its item in this list, which the price and history
// queries take as their parameter. It asks the database at each call. An item 57 gives "57"; no
// item gives the default 0 and so an empty string.
QString TFrameCenikProdukty::IdPolozky() const
{
    const QString produkt = IdProduktu();
    if (produkt.isEmpty() || FCenik->Id().isEmpty())
        return QString();
    const TKDotaz polozka = FStrana.DotazIdPolozky(FCenik->Id(), produkt);
    const qint64 id = DejKSQLConnection()->DejSQLInt64(polozka.Sql, 0, polozka.Args);
    return id > 0 ? QString::number(id) : QString();
}

// Only the visible page is read. The others catch up when their tab is chosen, through the same
// method.
void TFrameCenikProdukty::ObnovStranky()
{
    QWidget* stranka = FStranky->currentWidget();
    if (stranka == FTabHist)
        ObnovHistorii();
    else if (stranka == FTabCizi)
        ObnovCiziUdaje();
    else
        ObnovStranku(stranka);
}

// A page's failure is reported under the page's name.
void TFrameCenikProdukty::ObnovAktualniCenu(QWidget* stranka)
{
    const QString produkt = IdProduktu();
    // Both conditions are needed: a product without an item, or a failed read, leaves the query
    // closed, and then the item is looked up again at the next refresh.
    if (produkt == FIdAkt && FQueAktCena->Active())
        return;
    try {
        FQueAktCena->Close();
        const QString polozka = IdPolozky();
        // With no item the query stays closed, so UkazCenu has to cope with a closed query.
        if (!polozka.isEmpty()) {
            FQueAktCena->ParamByName(QLatin1String(FStrana.ParametrAktualniCeny))->SetAsLargeInt(polozka.toLongLong());
            FQueAktCena->Open();
        }
        FIdAkt = produkt;
        UkazCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, stranka->objectName() + QStringLiteral("RefreshObsahu"));
    }
}

void TFrameCenikProdukty::ObnovHistorii()
{
    const QString produkt = IdProduktu();
    // Works as in ObnovAktualniCenu, with an id of its own, so that either page can be forgotten
    // without the other.
    if (produkt == FIdHist && FQueHistorie->Active())
        return;
    try {
        FQueHistorie->Close();
        const QString polozka = IdPolozky();
        if (!polozka.isEmpty()) {
            FQueHistorie->ParamByName(QLatin1String(FStrana.ParametrHistorie))->SetAsLargeInt(polozka.toLongLong());
            FQueHistorie->Open();
        }
        FIdHist = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, FTabHist->objectName() + QStringLiteral("RefreshObsahu"));
    }
    // Also reached after a reported failure, so that the actions match a history that did not
    // open.
    NastavAkce();
}

void TFrameCenikProdukty::ObnovCiziUdaje()
{
    const QString produkt = IdProduktu();
    // Only the product is compared. A change of partner or of the right to write therefore has to
    // go through ZapomenStranky, as it does in SetCenik by way of NactiProdukty.
    if (FCenik->Id().isEmpty() || (FCiziUdaje && produkt == FIdCizi))
        return;
    try {
        if (!FCiziUdaje) {
            FCiziUdaje = new TFrameProduktCiziUdaje(FTabCizi);
            FCiziUdaje->SetZobrazitNazev(false);
            FTabCizi->layout()->addWidget(FCiziUdaje);
        }
        // Stays empty when no product is chosen, and the frame is then given an object without an
        // id.
        TKDatObjekt objekt;
        if (!produkt.isEmpty())
            objekt.Stabilizuj(produkt);
        FCiziUdaje->SetProdukt(&objekt);
        FCiziUdaje->SetIdSubjektu(FIdSubjektu);
        FCiziUdaje->SetPravoZmen(FMuzePsat);
        FCiziUdaje->Obnov();
        FIdCizi = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, FTabCizi->objectName() + QStringLiteral("RefreshObsahu"));
    }
}

void TFrameCenikProdukty::ActProdZobrazitExecute()
{
    Proved("ActProdZobrazitExecute", [this] {
        const QString produkt = IdProduktu();
        if (!produkt.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(produkt, window(), false);
    });
}

// The product offer in a window of its own: every product picked there
// goes into the list while the window stays open.
void TFrameCenikProdukty::VyberProdukty(const char* rutina, const QString& titulek)
{
    Proved(rutina, [this, &titulek] {
        // The inner lambda captures only this and not titulek, a reference that is valid just for
        // the duration of this call.
        VyberProduktyDoCeniku(this, titulek, FCenik.get(),
                              [this](TKWQueryProdukt* query, const TKDatObjekt& produkt, double) {
                                  VlozProduktDoCeniku(query, produkt);
                              });
    });
}

void TFrameCenikProdukty::VlozProduktDoCeniku(TKWQueryProdukt*, const TKDatObjekt& produkt)
{
    Proved("VlozProduktDoCeniku", [&] {
        if (FCenik->Id().isEmpty() || produkt.Id().isEmpty())
            return;
        // Asked before the dialog, so that nobody fills in a price for a product that would then
        // be refused.
        const TKDotaz je = FStrana.DotazJeVCeniku(FCenik->Id(), produkt.Id());
        if (DejKSQLConnection()->DejSQLBool(je.Sql, false, je.Args)) {
            TDbZakl::Current().ZpravaVarovani(
                QStringLiteral("Produkt \"%1\"\r\njiž v tomto ceníku je - nelze jej vkládat podruhé").arg(produkt.Nazev()),
                FCenik->Id(), FCenik->Nazev());
            return;
        }
        // A cancelled dialog ends here with the products not read again and the proposed validity
        // unchanged.
        if (!ZadejPrvniCenu(produkt))
            return;
        NactiProdukty();
        // NactiProdukty returns to the product chosen before, so the new one has to be looked up
        // separately. It is not found when the selected folder does not hold it.
        FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), produkt.Id().toLongLong(), {});
    });
}

void TFrameCenikProdukty::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString& sekce = FStrana.SekceIni;
    const QString cesta = ini->ReadString(sekce, QStringLiteral("FOLDER_PATH"), QString());
    // The stored folder can be selected only in a tree already set up, so SetCenik with a list has
    // to come before NactiIni. Selecting another node then reads the products through the tree's
    // signal.
    if (!cesta.isEmpty() && FStrom->Session())
        FStrom->SelectNodePath(cesta);
    const int sirka = ini->ReadInteger(sekce, QStringLiteral("PnlLevyWidth"), 185);
    // The right pane is asked for at least 200: a frame 1000 wide gives 185 and 815, one 300 wide
    // gives 185 and 200 instead of 115. QSplitter fits such sizes to the space it has.
    if (auto* vodorovny = qobject_cast<QSplitter*>(FStrom->parentWidget()))
        vodorovny->setSizes({sirka, qMax(width() - sirka, 200)});
    if (!FStrana.UkladaVyskuStranek)
        return;
    const int vyska = ini->ReadInteger(sekce, QStringLiteral("PnlDolniHeight"), 220);
    // By default a height of 600 is split into 380 for the products and 220 for the pages; the
    // upper part is asked for at least 100.
    if (auto* delic = qobject_cast<QSplitter*>(FStranky->parentWidget()))
        delic->setSizes({qMax(height() - vyska, 100), vyska});
}

void TFrameCenikProdukty::UlozIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString& sekce = FStrana.SekceIni;
    if (FStrana.UkladaVyskuStranek)
        ini->WriteInteger(sekce, QStringLiteral("PnlDolniHeight"), FStranky->height());
    ini->WriteInteger(sekce, QStringLiteral("PnlLevyWidth"), FStrom->width());
    // If no list was shown, the tree has no path to give, and the one stored earlier is left in
    // the settings.
    if (FStrom->Session())
        ini->WriteString(sekce, QStringLiteral("FOLDER_PATH"), FStrom->GetNodePath());
}
