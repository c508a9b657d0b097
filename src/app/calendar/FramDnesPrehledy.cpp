/*
 * Keeps an owner's favourite folders as tabs, each with a list of its folder's content, and a
 * toolbar to add, remove, open, reload and shift them. ZobrazPro sets the owner, and NactiSlozky
 * then brings the tabs into line with the relations stored in the database. Changes go to the
 * database first and are followed by a reload, so the tabs follow what is stored. A tab starts as
 * an empty page; its list is made by ZobrazObsah when the tab is first selected. FNacita is raised
 * while code changes the tabs, so that the tab widget's signals do not load content on the way.
 */
#include "app/calendar/FramDnesPrehledy.h"

#include "app/calendar/model/DotazyDnes.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/help/TKHelp.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKFormBaseSearch.h"

#include <QAction>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// What a tab carries: the relation (which matches the tab on a reload) and
// the folder.
const char* const VlastnostVazby = "IdVazby";
const char* const VlastnostSlozky = "IdSlozky";

const QString TextBezSlozek = QStringLiteral(
    "Do tohoto místa můžete umístit libovolné složky, které jsou pro vás dostupné (viditelné).\r\nKaždá bude "
    "zobrazena (její obsah) v samostatné kartě a tedy velmi snadno a rychle dostupná.\r\nSmyslem této funkce je "
    "umístění nejčastěji navštěvovaných složek co nejvíce \"k ruce\".");

} // namespace

// The tab widget and the hint label share the one stretchable place above the toolbar;
// AktualizujAkce shows one of them, depending on whether there are tabs. VytvorAkce has to run
// before AktualizujAkce, which uses the actions without checking that they were found.
TFrameDnesPrehledy::TFrameDnesPrehledy(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session), FVlastnik(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameDnesPrehledy"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrPrehledy"));
    sloupec->addWidget(FZalozky, 1);
    FPrazdno = new QLabel(TextBezSlozek, this);
    FPrazdno->setObjectName(QStringLiteral("StTxtPrazdno"));
    FPrazdno->setWordWrap(true);
    FPrazdno->setAlignment(Qt::AlignCenter);
    sloupec->addWidget(FPrazdno, 1);
    VytvorAkce();
    // A user's click loads the content here. While FNacita is set only the actions are updated,
    // and VyberSlozku loads the content of the tab finally chosen.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this](int index) {
        if (!FNacita && index >= 0)
            ZobrazObsah(index);
        AktualizujAkce();
    });
    AktualizujAkce();
}

TFrameDnesPrehledy::~TFrameDnesPrehledy() = default;

// Builds the toolbar from a table in which a row with no name stands for a separator. It is added
// to the layout last and so lies under the tabs. The object names given here are the keys by which
// Akce finds the actions again.
void TFrameDnesPrehledy::VytvorAkce()
{
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXToolBarPrehledy"));
    lista->setFloatable(false);
    lista->setMovable(false);
    lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct TPopis {
        const char* Jmeno;
        QString Titulek;
        QString Napoveda;
        std::function<void()> Obsluha;
    };
    const TPopis akce[] = {
        {"ActSlozkaPridat", QStringLiteral("Zařadit složku"), QStringLiteral("Vybrat složku a zařadit ji do Oblíbených složek"),
         [this] { ZaradZVyhledavace(); }},
        {"ActSlozkaOdstranit", QStringLiteral("Vyřadit složku"), QStringLiteral("Vyřadit složku z Oblíbených složek"),
         [this] { OdstranSlozku(); }},
        {nullptr, {}, {}, {}},
        {"ActSlozkaView", QStringLiteral("Prohlížeč složky"), QStringLiteral("Zobrazit prohlížeč složky"),
         [this] {
             const QString id = DejAktSlozku();
             if (id.isEmpty())
                 return;
             // A handler that is set replaces the global viewer call; the tabs are reloaded after
             // either of them.
             if (OnOtevriProhlizec)
                 OnOtevriProhlizec(id);
             else
                 TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
             NactiSlozky();
         }},
        {nullptr, {}, {}, {}},
        {"ActSlozkaRefresh", QStringLiteral("Obnovit seznam"), QStringLiteral("Znovu načíst seznam složek"),
         [this] { Obnov(); }},
        {nullptr, {}, {}, {}},
        {"ActSlozkaNapoveda", QStringLiteral("Nápověda"), QStringLiteral("Zobrazit nápovědu pro kartu Oblíbené složky"),
         [] {
             if (TKHelp* napoveda = TAppContext::Current().Find<TKHelp>())
                 napoveda->ZobrazTema(QStringLiteral("FrameDnesPrehledy_H"));
         }},
        {nullptr, {}, {}, {}},
        {"KXItemSlozkuVlevo", QStringLiteral("◀"), QStringLiteral("Posunout složku vlevo"), [this] { PosunSlozku(-1); }},
        {"KXItemSlozkuVpravo", QStringLiteral("▶"), QStringLiteral("Posunout složku vpravo"), [this] { PosunSlozku(1); }},
    };
    for (const TPopis& p : akce) {
        if (!p.Jmeno) {
            lista->addSeparator();
            continue;
        }
        auto* a = new QAction(p.Titulek, this);
        a->setObjectName(QLatin1String(p.Jmeno));
        a->setToolTip(p.Napoveda);
        // The handler is copied into the connection, because the table is local and is gone by the
        // time an action is triggered.
        connect(a, &QAction::triggered, this, [obsluha = p.Obsluha] { obsluha(); });
        lista->addAction(a);
    }
    layout()->addWidget(lista);
}

QAction* TFrameDnesPrehledy::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

QString TFrameDnesPrehledy::IdVlastnika() const
{
    return FVlastnik->Id();
}

// With no owner an empty object takes the place of the old one. Its id is empty, so NactiSlozky
// skips the query, drops all tabs and leaves the hint showing.
void TFrameDnesPrehledy::ZobrazPro(const TKDatObjekt* vlastnik)
{
    if (vlastnik)
        FVlastnik->Stabilizuj(vlastnik->Id(), QString(), false);
    else
        FVlastnik = std::make_unique<TKDatObjekt>();
    NactiSlozky();
    AktualizujAkce();
}

void TFrameDnesPrehledy::Obnov()
{
    NactiSlozky(DejAktSlozku());
}

QString TFrameDnesPrehledy::DejAktSlozku() const
{
    QWidget* zalozka = FZalozky->currentWidget();
    return zalozka ? zalozka->property(VlastnostSlozky).toString() : QString();
}

// Looks only among the page's direct children, so a list nested deeper is not taken for the tab's
// own. Null means that the tab's content has not been shown yet.
TFmManyViewObjct* TFrameDnesPrehledy::SeznamZalozky(int index) const
{
    QWidget* zalozka = FZalozky->widget(index);
    return zalozka ? zalozka->findChild<TFmManyViewObjct*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Tabs that stay keep their place and their list; new ones are appended.
// Reading leaves the stored order alone: the server numbers it after each
// change.
void TFrameDnesPrehledy::NactiSlozky(const QString& idVyber)
{
    // Taken before any tab is deleted, since the current tab may be among those that go.
    const QString vybrat = idVyber.isEmpty() ? DejAktSlozku() : idVyber;
    QWidget* aktivni = FZalozky->currentWidget();
    // Starts with every tab as a candidate for deletion; each relation found in the database takes
    // its tab off the list. With tabs of relations A, B, C and rows A, C, D, the tabs of A and C
    // stay, D is appended and B is deleted.
    std::vector<QWidget*> smazat;
    for (int i = 0; i < FZalozky->count(); ++i)
        smazat.push_back(FZalozky->widget(i));
    {
        // Adding the first tab or deleting the current one changes the selection. Without the
        // guard each such change would load a folder's content.
        const QScopedValueRollback nacita(FNacita, true);
        if (!IdVlastnika().isEmpty()) {
            TKWQuery dotaz;
            dotaz.SetConnection(&FSession);
            dotaz.SetReadOnly(true);
            dotaz.SetCommandText(SqlOblibenychSlozek());
            dotaz.ParamByName(QStringLiteral("IdVlastnika"))->SetAsLargeInt(IdVlastnika().toLongLong());
            dotaz.Open();
            for (dotaz.First(); !dotaz.Eof(); dotaz.Next()) {
                const QString idVazby = dotaz.FieldByName(QStringLiteral("ID_VAZBY"))->AsString();
                // The match is by relation, not by folder: a folder removed and added again under
                // a new relation gets a new tab.
                auto zustava = std::find_if(smazat.begin(), smazat.end(), [&](QWidget* z) {
                    return z->property(VlastnostVazby).toString() == idVazby;
                });
                if (zustava != smazat.end()) {
                    smazat.erase(zustava);
                    continue;
                }
                auto* zalozka = new QWidget(FZalozky);
                zalozka->setProperty(VlastnostVazby, idVazby);
                zalozka->setProperty(VlastnostSlozky, dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
                auto* rozvrh = new QVBoxLayout(zalozka);
                rozvrh->setContentsMargins(0, 0, 0, 0);
                FZalozky->addTab(zalozka, dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
            }
            dotaz.Close();
        }
        // Deleting a page also takes its tab out of the tab widget.
        for (auto it = smazat.rbegin(); it != smazat.rend(); ++it)
            delete *it;
    }
    FZalozky->setVisible(FZalozky->count() > 0);
    FPrazdno->setVisible(FZalozky->count() == 0);
    if (!vybrat.isEmpty())
        VyberSlozku(vybrat);
    else if (FZalozky->count() > 0) {
        // The pointers left in the list are already deleted, so they are only compared by address;
        // the former current page is read only if it was not among them.
        const bool zustal = std::find(smazat.begin(), smazat.end(), aktivni) == smazat.end() && aktivni;
        VyberSlozku(zustal ? aktivni->property(VlastnostSlozky).toString() : QString());
    }
    AktualizujAkce();
}

// Selects the first tab with the given folder. If none has it, as after the removal of the current
// one, the tab that the widget made current stays selected, or the first if there is none.
void TFrameDnesPrehledy::VyberSlozku(const QString& idSlozky)
{
    if (FZalozky->count() == 0)
        return;
    int index = FZalozky->currentIndex() < 0 ? 0 : FZalozky->currentIndex();
    for (int i = 0; i < FZalozky->count(); ++i)
        if (FZalozky->widget(i)->property(VlastnostSlozky).toString() == idSlozky) {
            index = i;
            break;
        }
    const QScopedValueRollback nacita(FNacita, true);
    FZalozky->setCurrentIndex(index);
    // Called directly because the signal is held back by FNacita, and would not come at all if the
    // index did not change.
    ZobrazObsah(index);
}

// Creates the tab's list on first use and afterwards only sets the folder on it again, so the
// list's settings survive a reload. If the folder cannot be set up from its id, the page is left
// as it is.
void TFrameDnesPrehledy::ZobrazObsah(int index)
{
    QWidget* zalozka = FZalozky->widget(index);
    if (!zalozka)
        return;
    TKDatObjekt slozka;
    if (!slozka.Stabilizuj(zalozka->property(VlastnostSlozky).toString(), QString(), false))
        return;
    TFmManyViewObjct* seznam = SeznamZalozky(index);
    if (!seznam) {
        seznam = new TFmManyViewObjct(zalozka);
        seznam->setObjectName(QStringLiteral("FmeManyViewObjct") + slozka.Id());
        zalozka->layout()->addWidget(seznam);
        if (TKDatovaTrida* trida = slozka.DatovaTrida()) {
            if (!trida->KodTridyObsahu().isEmpty())
                seznam->SetKodTridyAktual(trida->KodTridyObsahu());
            // The relation type follows from the folder's class and is locked, except where
            // VyhlSlozka() holds; there the list keeps its own setting.
            if (!slozka.VyhlSlozka()) {
                seznam->SetTypVazby(trida->DejTypVazbyObsahu());
                seznam->SetTypVazbyMenitelny(false);
            }
        }
        seznam->resize(zalozka->contentsRect().size());
        seznam->show();
        // A list is made long after the frame, so it reads its settings at its creation, provided
        // that an ini is at hand.
        if (FIni)
            seznam->NactiIni(FIni);
    }
    seznam->SetMasterObjekt(&slozka);
}

// Only the first object found is added, even if the search returns more. A cancelled or empty
// search changes nothing.
void TFrameDnesPrehledy::ZaradZVyhledavace()
{
    TKZadostOVyhledavac zadost(1, 2, QStringLiteral("OBSL"), 1, 0);
    if (!OtevriVyhledavac(zadost, true) || !zadost.Vysledek())
        return;
    if (TKDatObjList* nalezene = zadost.DejNalezene(); nalezene && nalezene->Count() > 0)
        PridejSlozku(nalezene->Objekt(0)->Id());
}

// The relation is stored first, so the reload finds it, appends its tab and can select it by the
// folder's id.
void TFrameDnesPrehledy::PridejSlozku(const QString& idSlozky)
{
    if (idSlozky.isEmpty() || IdVlastnika().isEmpty())
        return;
    ZaradOblibenouSlozku(FSession, IdVlastnika(), idSlozky);
    NactiSlozky(idSlozky);
}

void TFrameDnesPrehledy::OdstranSlozku()
{
    QWidget* zalozka = FZalozky->currentWidget();
    if (!zalozka)
        return;
    const QString otazka = QStringLiteral("Vyřadit složku \"") + FZalozky->tabText(FZalozky->currentIndex()) +
                           QStringLiteral("\" z Oblíbených složek?");
    // Only the answer 6 goes on to the removal; a set OnDotaz answers in place of the dialog.
    const bool ano = OnDotaz ? OnDotaz(otazka) : TDbZakl::Current().DotazAnoNe(otazka) == 6;
    if (!ano)
        return;
    // The relation is what gets removed, so its id is used and not the folder's. It is read before
    // the reload deletes the page.
    VyradVazbuPrehledu(FSession, zalozka->property(VlastnostVazby).toString());
    NactiSlozky();
}

void TFrameDnesPrehledy::PosunSlozku(int smer)
{
    const QString id = DejAktSlozku();
    if (id.isEmpty())
        return;
    PosunOblibenouSlozku(FSession, IdVlastnika(), id, smer);
    // A moved tab keeps its list: the tabs are put in the new order.
    const int z = FZalozky->currentIndex();
    // The reload does not reorder tabs that stay, so the move is made here too. From index 2 with
    // -1 the tab goes to 1; from index 0 the target is -1 and the tabs stay put.
    const int na = z + smer;
    if (na >= 0 && na < FZalozky->count()) {
        const QScopedValueRollback nacita(FNacita, true);
        FZalozky->tabBar()->moveTab(z, na);
    }
    NactiSlozky(id);
}

// Shifting needs at least two tabs and a neighbour on that side: of three tabs, the first can go
// only right, the last only left and the middle one both ways.
void TFrameDnesPrehledy::AktualizujAkce()
{
    const int pocet = FZalozky->count();
    const int index = FZalozky->currentIndex();
    Akce("ActSlozkaOdstranit")->setEnabled(pocet > 0);
    Akce("ActSlozkaView")->setEnabled(pocet > 0);
    Akce("KXItemSlozkuVlevo")->setEnabled(pocet >= 2 && index > 0);
    Akce("KXItemSlozkuVpravo")->setEnabled(pocet >= 2 && index < pocet - 1);
    FZalozky->setVisible(pocet > 0);
    FPrazdno->setVisible(pocet == 0);
}
