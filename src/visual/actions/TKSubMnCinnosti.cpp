/*
 * Fills menus with the activities that apply to a class code and keeps the items in step with
 * them. NaplnSubMn walks the class levels from the most specific one and places items through
 * TPlnic, which inserts new ones or reuses old ones. TKPolozkaCinnosti links an item to its
 * activity, so a click runs it. TKSubMnCinnosti fills itself before it shows and then passes its
 * object, counter-object and relation to the activities. The items must be in place before that
 * hand-over, because the activities are found through them.
 */
#include "visual/actions/TKSubMnCinnosti.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/trees/KPrevzeti.h"

#include <QKeySequence>
#include <cmath>
#include <optional>

// ---- TKPolozkaCinnosti ----------------------------------------------------------------

// Keeps the item's caption, state and hint with its activity's.
class TKPolozkaCinnosti::TOdkaz : public TActionLink {
public:
    explicit TOdkaz(TKPolozkaCinnosti& polozka) : FPolozka(polozka) {}

protected:
    void SetCaption(const QString& value) override { FPolozka.setText(value); }
    void SetEnabled(bool value) override { FPolozka.setEnabled(value); }
    void SetVisible(bool value) override { FPolozka.setVisible(value); }
    void SetChecked(bool value) override { FPolozka.setChecked(value); }
    void SetHint(const QString& value) override { FPolozka.setStatusTip(value); }
    // The menu shows the key; the window's key handling runs the activity,
    // so the item's own shortcut lives only while its menu is open.
    void SetShortCut(int value) override
    {
        FPolozka.setShortcut(QKeySequence(value));
        FPolozka.setShortcutContext(Qt::WidgetShortcut);
    }

private:
    TKPolozkaCinnosti& FPolozka;
};

TKPolozkaCinnosti::TKPolozkaCinnosti(QObject* parent) : QAction(parent), FOdkaz(std::make_unique<TOdkaz>(*this))
{
    connect(this, &QAction::triggered, this, [this] { FOdkaz->Execute(); });
}

TKPolozkaCinnosti::~TKPolozkaCinnosti()
{
    // Members are destroyed in reverse order, so FVlastni goes before FOdkaz. Detaching first
    // keeps the link from pointing at a freed activity.
    FOdkaz->SetAction(nullptr);
}

TKActCinnost* TKPolozkaCinnosti::Akce() const
{
    return dynamic_cast<TKActCinnost*>(FOdkaz->Action());
}

void TKPolozkaCinnosti::SetAkce(TKActCinnost* akce, bool vlastni)
{
    FOdkaz->SetAction(akce);
    // A reset with the pointer already held would free the activity just linked. Giving the same
    // owned activity again therefore keeps it owned, even with vlastni false.
    if (FVlastni.get() != akce)
        FVlastni.reset(vlastni ? akce : nullptr);
}

// ---- Filling a menu -------------------------------------------------------------------

bool NajdiOddelovace(const QMenu& menu, int tag, int& prvni, int& druhy)
{
    prvni = druhy = -1;
    const QList<QAction*> polozky = menu.actions();
    // Only the data is compared, so an item that is not a separator counts too. With the tag at
    // positions 2, 5 and 8 the result is 2 and 5.
    for (int i = 0; i < polozky.size() && druhy < 0; ++i) {
        if (polozky[i]->data() != QVariant(tag))
            continue;
        (prvni < 0 ? prvni : druhy) = i;
    }
    return prvni >= 0 && druhy >= 0;
}

namespace {

const QString KalendarovyPohled = QStringLiteral("FmFolderViewKalendar");

bool JeDoKalendare(const TKActCinnost& akce)
{
    // The runtime class name must match exactly, so a derived class with its own Q_OBJECT is not
    // recognised, and renaming either class needs a change here.
    const QLatin1String trida(akce.metaObject()->className());
    return trida == QLatin1String("TKActCinnostInsToKal") || trida == QLatin1String("TKActCinnostInsToTaskList");
}

// Half a class code's length, halves to the even level.
int PocetUrovni(const QString& kodTridy)
{
    // In the default rounding mode 3 characters give 1.5 and so 2 levels, 5 give 2.5 and also 2,
    // and 1 gives 0.
    return static_cast<int>(std::nearbyint(kodTridy.size() / 2.0));
}

// Puts items into one menu from a position on, inserting or reusing.
class TPlnic {
public:
    TPlnic(QMenu& menu, int pozice, bool reuse) : FMenu(menu), FPozice(pozice), FReuse(reuse) {}

    int Pozice() const { return FPozice; }

    void Oddelovac()
    {
        // Null past the end, where insertSeparator appends. In reuse mode an activity item found
        // here is not replaced: the separator goes before it and the item is the next to be
        // reused.
        QAction* tam = Na(FPozice);
        if (FReuse && tam && tam->isSeparator())
            tam->setVisible(true);
        else
            FMenu.insertSeparator(tam);
        ++FPozice;
    }

    void Polozka(TKActCinnost& akce, TDruhInstance druh)
    {
        TKPolozkaCinnosti* polozka = DejPolozku();
        polozka->setVisible(true);
        polozka->SetLumraDynamicItem(true);
        if (druh == k_VlastniInstance) {
            try {
                // The copy gets a null owner because the item's FVlastni owns it. If making it
                // fails, the item stays in place without an activity and NaplnSubMn still counts
                // it.
                polozka->SetAkce(akce.NovaInstance(nullptr), true);
            } catch (std::exception& e) {
                ZobrazZpravu(DejTextVyjimky(e));
                polozka->SetAkce(nullptr);
            }
        } else {
            polozka->SetAkce(&akce);
        }
        polozka->SetDisplayMode(akce.DisplayModeToolBar());
        ++FPozice;
    }

    // Reuse mode: what is left below hides and lets its activity go.
    void SkryjZbytek()
    {
        // Items are hidden, not deleted, so that a later, longer fill can use them again.
        const QList<QAction*> polozky = FMenu.actions();
        for (int i = FPozice; i < polozky.size(); ++i) {
            if (auto* polozka = qobject_cast<TKPolozkaCinnosti*>(polozky[i]))
                polozka->SetAkce(nullptr);
            polozky[i]->setVisible(false);
        }
    }

private:
    QAction* Na(int pozice) const { return FMenu.actions().value(pozice); }

    TKPolozkaCinnosti* DejPolozku()
    {
        QAction* tam = Na(FPozice);
        if (FReuse && tam && tam->isSeparator()) {
            // Deleting the separator takes it out of the menu, so the position is read again. With
            // item, separator, item and a level of three, the second item moves to position 1 and
            // is reused, and a third is added.
            delete tam;
            tam = Na(FPozice);
        }
        if (FReuse)
            if (auto* polozka = qobject_cast<TKPolozkaCinnosti*>(tam))
                return polozka;
        auto* nova = new TKPolozkaCinnosti(&FMenu);
        FMenu.insertAction(tam, nova);
        return nova;
    }

    QMenu& FMenu;
    int FPozice;
    bool FReuse;
};

} // namespace

int NaplnSubMn(const TKActListCinnosti& seznam, QMenu* menu, const QString& kodTridy, const QString& folderView,
               int start, TMenuSkupProhl skupina, TDruhInstance druh)
{
    std::optional<TPlnic> plnic;
    if (menu) {
        if (start == TagOddelovaceCinnosti) {
            int prvni = -1;
            int druhy = -1;
            if (!NajdiOddelovace(*menu, TagOddelovaceCinnosti, prvni, druhy)) {
                MsgInternalError(nullptr, QStringLiteral("NaplnSubMn"),
                                 QStringLiteral("Nenalezen úvodní a koncový separátor pro činnosti"), kve_Mala);
                return 0;
            }
            // The list is taken before deleting, so its indexes hold while the menu shrinks. Both
            // separators stay and the new items start right after the first.
            const QList<QAction*> polozky = menu->actions();
            for (int i = prvni + 1; i < druhy; ++i)
                delete polozky[i];
            plnic.emplace(*menu, prvni + 1, false);
        } else {
            plnic.emplace(*menu, std::max(start, 0), start < 0);
        }
    }
    const bool kalendar = folderView == KalendarovyPohled;
    int pocet = 0;
    // For "ABCD" the loop looks for activities registered for "ABCD", then for "AB". An empty code
    // has no level and puts nothing.
    for (int uroven = PocetUrovni(kodTridy); uroven >= 1; --uroven) {
        const QString prefix = kodTridy.left(2 * uroven);
        int naUrovni = 0;
        for (TKActCinnost* akce : seznam.Cinnosti()) {
            if (akce->KodTridy() != prefix || akce->MenuProCinnost() != skupina || !akce->JeProTridu(kodTridy, false)
                || (kalendar && JeDoKalendare(*akce)))
                continue;
            // Levels are parted only where both sides put something.
            if (plnic && naUrovni == 0 && pocet > 0)
                plnic->Oddelovac();
            if (plnic)
                plnic->Polozka(*akce, druh);
            ++naUrovni;
            ++pocet;
        }
    }
    if (plnic && start < 0)
        plnic->SkryjZbytek();
    if (menu)
        menu->setProperty("KodTridyCinnosti", kodTridy);
    return pocet;
}

// ---- TKSubMnCinnosti ------------------------------------------------------------------

TKSubMnCinnosti::TKSubMnCinnosti(QWidget* parent)
    : QMenu(parent), FAktObjekt(std::make_unique<TKDatObjekt>()), FAktProtiObj(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(DejKSQLConnection()))
{
    connect(this, &QMenu::aboutToShow, this, [this] { Naplnit(false, nullptr); });
}

TKSubMnCinnosti::~TKSubMnCinnosti() = default;

void TKSubMnCinnosti::SetAktObjekt(const TKDatObjekt* objekt)
{
    // An object with the id already held is not copied again and keeps the menu filled. Objects
    // with an empty id cannot be told apart, so they are taken over each time.
    if (!objekt) {
        FNaplneno = false;
        FAktObjekt->Vymaz();
    } else if (objekt->GetIdObjektu() != FAktObjekt->GetIdObjektu() || FAktObjekt->GetIdObjektu().isEmpty()) {
        FNaplneno = false;
        FAktObjekt->Assign(objekt);
    }
    if (FPopisekZObjektu)
        setTitle(FAktObjekt->DejNazevCinnosti());
}

void TKSubMnCinnosti::SetAktProtiObj(const TKDatObjekt* objekt)
{
    // The held object is changed in place and FNaplneno stays, so this alone causes no new
    // hand-over.
    PrevezmiNeboVymaz(*FAktProtiObj, objekt);
}

void TKSubMnCinnosti::SetAktVazba(const TKVazba* vazba)
{
    PrevezmiNeboVymaz(*FAktVazba, vazba);
}

void TKSubMnCinnosti::SetKodTridy(const QString& value)
{
    if (FKodTridy == value)
        return;
    FKodTridy = value;
    FNaplneno = false;
}

void TKSubMnCinnosti::Naplnit(bool vynutit, TDataSet* dataSet)
{
    if (FNaplneno && !vynutit)
        return;
    FKodTridy = FAktObjekt->KodTridy();
    // Forcing does not rebuild the items for an unchanged class, it only repeats the hand-over
    // below.
    if (FKodTridy != FNaplnenoProKod) {
        NaplnSubMn(DejSeznamCinnosti(), this, FKodTridy, QString(), -1, mpcCinnosti, FDruh);
        FNaplnenoProKod = FKodTridy;
    }
    for (TKActCinnost* akce : AkcePolozek()) {
        akce->SetAktObjekt(FAktObjekt.get());
        akce->SetAktProtiObj(FAktProtiObj.get());
        akce->SetAktVazba(FAktVazba.get());
        akce->ZmenaStavuObjektu(dataSet);
    }
    FNaplneno = true;
}

namespace {

void PridejAkce(const QMenu& menu, std::vector<TKActCinnost*>& akce)
{
    for (QAction* polozka : menu.actions()) {
        if (auto* p = qobject_cast<TKPolozkaCinnosti*>(polozka); p && p->Akce())
            akce.push_back(p->Akce());
        if (polozka->menu())
            PridejAkce(*polozka->menu(), akce);
    }
}

} // namespace

// The activities of the items, nested submenus included, in menu order.
std::vector<TKActCinnost*> TKSubMnCinnosti::AkcePolozek() const
{
    std::vector<TKActCinnost*> akce;
    PridejAkce(*this, akce);
    return akce;
}

bool TKSubMnCinnosti::SpustAkci(TKActCinnost* akce)
{
    try {
        // A null activity, which DejAkci gives when no item has one of the wanted class, ends as
        // false without an exception.
        return akce && akce->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExecuteActCinn"));
        return false;
    }
}

bool TKSubMnCinnosti::JePrazdne() const
{
    // Surplus items stay in the menu hidden, so visibility decides, not the number of items.
    for (QAction* polozka : actions())
        if (polozka->isVisible())
            return false;
    return true;
}

bool TKSubMnCinnosti::JeNejakaCinnost() const
{
    return NaplnSubMn(DejSeznamCinnosti(), nullptr, FAktObjekt->KodTridy(), QString(), -1, mpcCinnosti, FDruh) > 0;
}

void TKSubMnCinnosti::ZmenaStavu(TDataSet* dataSet)
{
    // Only this menu's own items are reached; nested submenus are not entered as they are in
    // AkcePolozek.
    for (QAction* polozka : actions())
        if (auto* p = qobject_cast<TKPolozkaCinnosti*>(polozka); p && p->Akce())
            p->Akce()->ZmenaStavuObjektu(dataSet);
}
