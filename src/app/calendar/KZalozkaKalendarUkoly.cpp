/*
 * Builds a two-page tab for one object and fills a page only while it is the current one.
 * SetObjekt stores the object, then Zobraz creates the current page's frame if it is missing and
 * hands the object on; a page switch and Obnov run the same Zobraz. UlozNastaveni writes back
 * settings only for the frames that exist. Registruj wraps this into the callbacks through which a
 * host makes, fills, refreshes and saves the tab.
 */
#include "app/calendar/KZalozkaKalendarUkoly.h"

#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FramSeznamUkolu.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "visual/forms/TKForm.h"

#include <QAction>
#include <QVBoxLayout>
#include <utility>

namespace {

// The QVBoxLayout built on the page becomes its layout, so Zobraz and VytvorKalendar can call
// layout() later without a null check. Qt's parent links give the page and its layout to the tab
// widget.
QWidget* Strana(QTabWidget* zalozky, const char* jmeno, const QString& titulek)
{
    auto* strana = new QWidget(zalozky);
    strana->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(strana))->setContentsMargins(0, 0, 0, 0);
    zalozky->addTab(strana, titulek);
    return strana;
}

// The section of the window that holds the page: its settings' name.
QString SekceOkna(const QWidget* stranka)
{
    // The climb starts at the widget itself and the nearest TKForm wins; with none on the way up
    // the name stays empty.
    for (const QWidget* w = stranka; w; w = w->parentWidget())
        if (const auto* okno = qobject_cast<const TKForm*>(w))
            return okno->DejJmenoFormProperty();
    return QString();
}

} // namespace

TKZalozkaKalendarUkoly::TKZalozkaKalendarUkoly(QWidget* parent, TKIniFile* nastaveni, const QString& sekce)
    : QTabWidget(parent), FNastaveni(nastaveni), FSekce(sekce), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("PgCtrKalendarUkoly"));
    FStranaUkoly = Strana(this, "TabShUkoly", QStringLiteral("Úkoly"));
    FStranaKalendar = Strana(this, "TabShKalendar", QStringLiteral("Kalendář"));
    // Connected after both pages are in: the first addTab changes the current index and emits
    // currentChanged, which would call Zobraz while the page pointers are still unset.
    connect(this, &QTabWidget::currentChanged, this, [this] { Zobraz(); });
}

// Defined here, where TKDatObjekt is complete; the header only forward-declares it, and the
// unique_ptr could not delete it there.
TKZalozkaKalendarUkoly::~TKZalozkaKalendarUkoly() = default;

void TKZalozkaKalendarUkoly::SetObjekt(const TKDatObjekt* objekt)
{
    // The tab fills an object of its own, because Zobraz runs again on later page switches, when
    // the caller's pointer may no longer be valid.
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Clear();
    Zobraz();
}

void TKZalozkaKalendarUkoly::Zobraz()
{
    // An empty ID stands for no object. The hidden page is left alone and catches up when it
    // becomes current, since currentChanged leads back here.
    const TKDatObjekt* objekt = FObjekt->Id().isEmpty() ? nullptr : FObjekt.get();
    if (currentWidget() == FStranaUkoly) {
        if (!FUkoly) {
            FUkoly = new TFrameSeznamUkolu(FStranaUkoly);
            FUkoly->SetUkolyObjektu(true);
            FStranaUkoly->layout()->addWidget(FUkoly);
            FUkoly->NactiIni(FNastaveni);
        }
        FUkoly->SetObjekt(objekt);
    } else if (currentWidget() == FStranaKalendar) {
        VytvorKalendar();
        if (objekt)
            FKalendar->ZobrazSlozku(objekt, 182, nullptr, QStringLiteral("OB"), 17);
    }
}

// The calendar never shows tasks here (the page beside it does): its own
// "ShowTasks" is written off before its settings are read, and the action
// is hidden.
void TKZalozkaKalendarUkoly::VytvorKalendar()
{
    if (FKalendar)
        return;
    FKalendar = new TFmFolderViewKalendar(FStranaKalendar);
    FStranaKalendar->layout()->addWidget(FKalendar);
    FKalendar->SetRezim(1);
    TKIniFile prazdne;
    // Without a settings file an empty local one takes its place, so the reads below yield their
    // defaults: all days shown and the day view.
    TKIniFile& nastaveni = FNastaveni ? *FNastaveni : prazdne;
    nastaveni.WriteBool(FKalendar->objectName(), QStringLiteral("ShowTasks"), false);
    FKalendar->NactiIni(nastaveni, QStringLiteral("OB"));
    // Done after NactiIni, so the action ends up unchecked whatever the settings loaded.
    QAction* ukoly = FKalendar->Akce("ActKalendarZobrazovatUkoly");
    ukoly->setChecked(false);
    ukoly->setVisible(false);
    FKalendar->Akce("ActKalendarPracovniDny")->setChecked(nastaveni.ReadBool(FSekce, QStringLiteral("PracovniTyden"), false));
    // Only the first letter counts: "T" triggers ActKalendarTyden, "M" ActKalendarMesic, and
    // anything else, an empty value included, falls to ActKalendarDen.
    const QString typ = nastaveni.ReadString(FSekce, QStringLiteral("ViewType"), QStringLiteral("D")).left(1);
    FKalendar->Akce(typ == QLatin1String("M") ? "ActKalendarMesic" : typ == QLatin1String("T") ? "ActKalendarTyden"
                                                                                               : "ActKalendarDen")
        ->trigger();
}

void TKZalozkaKalendarUkoly::UlozNastaveni()
{
    if (!FNastaveni)
        return;
    // A calendar that was never opened writes nothing, so its stored keys keep their values.
    if (FKalendar) {
        FNastaveni->WriteBool(FSekce, QStringLiteral("PracovniTyden"),
                              FKalendar->Akce("ActKalendarPracovniDny")->isChecked());
        // The first checked action decides and the loop ends; with none checked the old ViewType
        // stays. The letters must match those VytvorKalendar reads.
        for (const auto& [akce, typ] : {std::pair{"ActKalendarDen", "D"}, {"ActKalendarTyden", "T"}, {"ActKalendarMesic", "M"}})
            if (FKalendar->Akce(akce)->isChecked()) {
                FNastaveni->WriteString(FSekce, QStringLiteral("ViewType"), QLatin1String(typ));
                break;
            }
        FKalendar->UlozIni(*FNastaveni);
    }
    if (FUkoly)
        FUkoly->UlozIni(FNastaveni);
}

void TKZalozkaKalendarUkoly::Registruj(const QString& hostitel)
{
    // The cast is unchecked and relies on the host passing back the very widget that Vytvor below
    // returned.
    const auto zalozka = [](QWidget* ramec) { return static_cast<TKZalozkaKalendarUkoly*>(ramec); };
    RegistrujZalozkuAgendy(
        hostitel,
        {.Jmeno = QStringLiteral("TabShKalendarUkoly"),
         .Titulek = QStringLiteral("Kalendář, úkoly"),
         .Vytvor = [](QWidget* stranka, TKIniFile* nastaveni) -> QWidget* {
             return new TKZalozkaKalendarUkoly(stranka, nastaveni, SekceOkna(stranka));
         },
         // A new object (no id) shows nothing.
         .Nastav = [zalozka](QWidget* ramec, const TKDatObjekt& objekt) {
             zalozka(ramec)->SetObjekt(objekt.Id().isEmpty() ? nullptr : &objekt);
         },
         .Obnov = [zalozka](QWidget* ramec) { zalozka(ramec)->Obnov(); },
         .Uloz = [zalozka](QWidget* ramec, TKIniFile*) { zalozka(ramec)->UlozNastaveni(); }});
}
