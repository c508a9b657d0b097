/*
 * Lets the user choose a target for an object that is to be dissolved and shows both side by side.
 * SetAktObj fills the left side; the right side follows the editor, whose events restart a timer
 * that ends in CasovacVyprsel, so the target is loaded once input pauses. Both paths go through
 * Zobraz, which refreshes the summary, link count and texts, and then ObnovTlacitka decides
 * whether the pair can be merged. The form merges nothing itself: Sloučit closes it with mrOk, and
 * DejCil gives the chosen target.
 */
#include "app/contacts/FrmSloucitObjekty.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "visual/controls/KEditObjekt.h"

#include "platform/UserInteraction.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Leva and Prava index the per-side arrays FPocet, FPanelSouhrnu and FCache.
constexpr int Leva = 0;
constexpr int Prava = 1;
// In milliseconds, as QTimer takes it: how long the target editor must be quiet before its object
// is loaded.
constexpr int ProdlevaCilu = 300;

// Treats null and an object without an id alike as no object.
bool MaId(const TKDatObjekt* objekt) { return objekt && !objekt->Id().isEmpty(); }

} // namespace

TFormSloucitObjekty::TFormSloucitObjekty(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FLikvidovany(std::make_unique<TKDatObjekt>()),
      FCil(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FormSloucitObjekty"));
    setWindowTitle(QStringLiteral("Sloučit objekty"));
    Vytvor();
    // Has to follow Vytvor, which creates the buttons and editor used here; with both objects
    // still empty, both buttons start disabled.
    ObnovTlacitka();
}

TFormSloucitObjekty::~TFormSloucitObjekty() = default;

void TFormSloucitObjekty::Vytvor()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* strany = new QHBoxLayout;
    hlavni->addLayout(strany, 1);
    for (int strana : {Leva, Prava}) {
        auto* panel = new QFrame(this);
        panel->setFrameShape(QFrame::StyledPanel);
        auto* sloupec = new QVBoxLayout(panel);
        auto* nadpis = new QLabel(panel);
        QFont tucne = nadpis->font();
        tucne.setBold(true);
        nadpis->setFont(tucne);
        sloupec->addWidget(nadpis);
        if (strana == Leva) {
            FLbLikvidovany = nadpis;
            nadpis->setText(QStringLiteral("Likvidovaný kontakt"));
            auto* znacka = new QLabel(QStringLiteral("✗  →"), panel);
            znacka->setObjectName(QStringLiteral("ImgKrizSipka"));
            sloupec->addWidget(znacka);
        } else {
            FLbCilovy = nadpis;
            nadpis->setText(QStringLiteral("Cílový kontakt"));
            FLblVyberCil = new QLabel(QStringLiteral("Vyberte cílový kontakt"), panel);
            sloupec->addWidget(FLblVyberCil);
            FEdObjCil = new TKEditObjekt(panel);
            FEdObjCil->setObjectName(QStringLiteral("EdObjCil"));
            FEdObjCil->SetKodTridy(QStringLiteral("OBSU"));
            FEdObjCil->SetPovinny(false);
            FEdObjCil->installEventFilter(this);
            sloupec->addWidget(FEdObjCil);
        }
        FPocet[strana] = new QLabel(panel);
        sloupec->addWidget(FPocet[strana]);
        FPanelSouhrnu[strana] = new QWidget(panel);
        FPanelSouhrnu[strana]->setMinimumSize(300, 220);
        new QVBoxLayout(FPanelSouhrnu[strana]);
        sloupec->addWidget(FPanelSouhrnu[strana], 1);
        auto* komentar = new QLabel(panel);
        komentar->setWordWrap(true);
        sloupec->addWidget(komentar);
        if (strana == Leva) {
            FStTxtLikvidovany = komentar;
            komentar->setText(QStringLiteral("Data(propojení) tohoto kontaktu budou převedena do cílového kontaktu ... "
                                             "Tento kontakt pak bude smazán."));
        } else {
            FStTxtCilovy = komentar;
            komentar->setText(QStringLiteral("Cílový kontakt převezme propojení likvidovaného kontaktu a bude "
                                             "pokračovatelem obou kontaktů"));
        }
        FCache[strana] = std::make_unique<TFrameRPcache>(true, 3);
        FCache[strana]->SetRodic(FPanelSouhrnu[strana]);
        FCache[strana]->SetSmiOtevritProhlizec(false);
        strany->addWidget(panel, 1);
    }
    auto* tlacitka = new QHBoxLayout;
    FBtnOtocit = new QPushButton(QStringLiteral("Otočit strany"), this);
    FBtnOtocit->setToolTip(QStringLiteral("Zaměnit likvidovaný objekt za cílový"));
    FBtnSloucit = new QPushButton(QStringLiteral("Sloučit"), this);
    auto* neslucovat = new QPushButton(QStringLiteral("Neslučovat"), this);
    tlacitka->addWidget(FBtnOtocit);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnSloucit);
    tlacitka->addWidget(neslucovat);
    hlavni->addLayout(tlacitka);
    connect(FBtnOtocit, &QPushButton::clicked, this, &TFormSloucitObjekty::OtocitStrany);
    connect(FBtnSloucit, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(neslucovat, &QPushButton::clicked, this, [this] { done(mrCancel); });

    FCasovac = new QTimer(this);
    FCasovac->setSingleShot(true);
    FCasovac->setInterval(ProdlevaCilu);
    connect(FCasovac, &QTimer::timeout, this, &TFormSloucitObjekty::CasovacVyprsel);
    // Every change, leaving and key release restart the wait.
    FEdObjCil->OnChange = [this](QWidget*) { FCasovac->start(); };
    FEdObjCil->OnExit = [this](QWidget*) { FCasovac->start(); };
    FEdObjCil->OnUserChange = [this](QWidget*) { FCasovac->start(); };
}

bool TFormSloucitObjekty::eventFilter(QObject* watched, QEvent* event)
{
    // Restarts the wait but passes the event on, so the editor still handles the key.
    if (watched == FEdObjCil && event->type() == QEvent::KeyRelease)
        FCasovac->start();
    return TKForm::eventFilter(watched, event);
}

void TFormSloucitObjekty::SetAktObj(const TKDatObjekt* objekt)
{
    if (!MaId(objekt)) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("SetAktObj: Objekt je prázdný!"));
        return;
    }
    FLikvidovany->Assign(objekt);
    QString kod = objekt->KodTridy();
    // Codes that extend OBSUOS are cut back to it, so the editor is given the common class rather
    // than the narrower one; other codes pass unchanged.
    if (kod.startsWith(QLatin1String("OBSUOS")))
        kod = QStringLiteral("OBSUOS");
    FEdObjCil->SetKodTridy(kod);
    Zobraz(Leva, *FLikvidovany);
    ObnovTlacitka();
}

// Null means no target yet. The object stays owned by the form, and its content changes with the
// next target or swap.
const TKDatObjekt* TFormSloucitObjekty::DejCil() const
{
    return MaId(FCil.get()) ? FCil.get() : nullptr;
}

void TFormSloucitObjekty::Zobraz(int strana, const TKDatObjekt& objekt)
{
    FCache[strana]->ZobrazObjekt(MaId(&objekt) ? &objekt : nullptr);
    // The count is queried just for an object with an id; an empty side shows 0.
    const int pocet = MaId(&objekt) ? FSession.DejSQLInt(KDotazyKontaktu::SqlPoctuPropojeni(objekt.Id())) : 0;
    FPocet[strana]->setText(QStringLiteral("Počet propojení celkem: %1").arg(pocet));
    NastavTitulek();
    NastavTextyStran(objekt);
}

// Joins both names in one Czech sentence, so the class names are declined: the fourth case
// (accusative) for the object being merged, the seventh (instrumental) for the target. Rod 1 takes
// the feminine "jinou", other values "jiným". Without a target the title ends after the first
// name.
void TFormSloucitObjekty::NastavTitulek()
{
    QString titulek = QStringLiteral("Sloučit ");
    const TKDatovaTrida* trida = FLikvidovany->DatovaTrida();
    if (MaId(FLikvidovany.get()))
        titulek += (trida ? trida->DejNazevVPadu(4) : QStringLiteral("objekt")) + QStringLiteral(" \"")
            + FLikvidovany->Nazev() + u'"';
    if (const TKDatObjekt* cil = DejCil()) {
        const TKDatovaTrida* tridaCile = cil->DatovaTrida();
        if (tridaCile)
            titulek += (tridaCile->Rod() == 1 ? QStringLiteral(" s jinou ") : QStringLiteral(" s jiným "))
                + tridaCile->DejNazevVPadu(7);
        else
            titulek += QStringLiteral(" s jiným objektem");
        titulek += QStringLiteral(" \"") + cil->Nazev() + u'"';
    }
    setWindowTitle(titulek);
}

void TFormSloucitObjekty::NastavTextyStran(const TKDatObjekt& objekt)
{
    TKDatoveTridy* tridy = DejDatoveTridy();
    // The first four letters select the base class: OBSUOS gives OBSU. The sentences below carry
    // masculine endings, so a class that is not found or whose Rod is not 0 leaves the labels as
    // they are.
    const TKDatovaTrida* zaklad = tridy ? tridy->DejTriduPodleKodu(objekt.KodTridy().left(4), false) : nullptr;
    if (!zaklad || zaklad->Rod() != 0)
        return;
    const QString nazev = zaklad->Nazev().toLower();
    const QString druhy = zaklad->DejNazevVPadu(2).toLower();
    FLbLikvidovany->setText(QStringLiteral("Likvidovaný %1").arg(nazev));
    FLbCilovy->setText(QStringLiteral("Cílový %1").arg(nazev));
    FLblVyberCil->setText(QStringLiteral("Vyberte cílový %1").arg(zaklad->DejNazevVPadu(4).toLower()));
    FStTxtLikvidovany->setText(
        QStringLiteral("Data(propojení) tohoto %1 budou převedena do cílového %2 ... Tento %3 pak bude smazán.")
            .arg(druhy, druhy, nazev));
    // The plural is formed by adding ů to the nominative: "kontakt" gives "kontaktů".
    FStTxtCilovy->setText(QStringLiteral("Cílový %1 převezme propojení likvidovaného %2 a bude pokračovatelem obou %3ů")
                              .arg(nazev, druhy, nazev));
}

void TFormSloucitObjekty::CasovacVyprsel()
{
    FCasovac->stop();
    try {
        const QString chteny = FEdObjCil->text().isEmpty() ? QString() : FEdObjCil->IdObjektu();
        // Several events restart the timer without changing the target, for example releasing a
        // cursor key; comparing the ids avoids loading the same object again.
        if (chteny == FCil->Id())
            return;
        if (chteny.isEmpty())
            FCil->Vymaz();
        else
            FCil->Stabilizuj(chteny);
        Zobraz(Prava, *FCil);
        ObnovTlacitka();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TimerCilTimer"));
    }
}

// The order matters. The target is copied to novy because FCil is emptied next, and it is emptied
// so that the title built within SetAktObj does not name the same object on both sides. With A on
// the left and B on the right, SetAktObj first shows B on the left, then A goes into the editor.
void TFormSloucitObjekty::OtocitStrany()
{
    if (!DejCil())
        return;
    const QString drivejsi = FLikvidovany->Id();
    TKDatObjekt novy;
    novy.Assign(FCil.get());
    FCil->Vymaz();
    SetAktObj(&novy);
    FEdObjCil->SetIdObjektu(drivejsi);
    // Loads the new target at once and stops a timer the editor's callbacks may have started. FCil
    // is empty here, so the id comparison does not return early.
    CasovacVyprsel();
}

void TFormSloucitObjekty::ObnovTlacitka()
{
    const TKDatObjekt* cil = DejCil();
    // A merge needs two different objects, so choosing the dissolved object itself as the target
    // keeps both buttons disabled.
    const bool lze = MaId(FLikvidovany.get()) && cil && !FEdObjCil->text().isEmpty()
        && cil->Id() != FLikvidovany->Id();
    FBtnSloucit->setEnabled(lze);
    FBtnOtocit->setEnabled(lze);
}
