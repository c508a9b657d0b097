/*
 * Holds the common course of the windows that edit a row paired with another document. A derived
 * class supplies the row query through Radek, builds the labels and the toolbar, and works out the
 * balance and the state of the actions; DoLoaded then opens the row and starts the step of the
 * mode. FPlatny decides whether anything is opened at all.
 */
#include "app/documents/FrmRadekParovani.h"

#include "app/documents/KPredkontaceRadku.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>

// Keeps plain pointers to the caller's queries, which must outlive the window. FBar and both
// labels stay null until they are made after this constructor.
TFormRadekParovani::TFormRadekParovani(QWidget* owner, quint8 rezim, TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad)
    : TKForm(owner), FRezim(rezim), FObsah(obsah), FDoklad(doklad)
{
}

QAction* TFormRadekParovani::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

bool TFormRadekParovani::Edituje() const
{
    const TKWQueryRadekObsahu* radek = Radek();
    return radek && (radek->State() == TDataSetState::dsEdit || radek->State() == TDataSetState::dsInsert);
}

bool TFormRadekParovani::VkladaSe() const
{
    const TKWQueryRadekObsahu* radek = Radek();
    return radek && radek->State() == TDataSetState::dsInsert;
}

void TFormRadekParovani::ZobrazParovany()
{
    TKWQueryRadekObsahu* radek = Radek();
    const QString parovany = radek && radek->Active() ? radek->GetIdParDokladu() : QString();
    if (!parovany.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(parovany, this, true);
}

QToolBar* TFormRadekParovani::VytvorListu()
{
    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("KXDBToolBar"));
    FBar->setFocusPolicy(Qt::StrongFocus);
    return FBar;
}

// Uses FBar unchecked, so VytvorListu has to run first. The handler is connected without a catch;
// Novy, Editace and Predkontace do their own catching.
void TFormRadekParovani::PridejAkci(const char* jmeno, const QString& text, const QString& napoveda,
                                    const QKeySequence& klavesa, std::function<void()> provedeni)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(napoveda);
    a->setShortcut(klavesa);
    addAction(a);
    FBar->addAction(a);
    connect(a, &QAction::triggered, this, std::move(provedeni));
}

// Radek() is used unchecked once FPlatny is true, so a derived class may set it only with a row
// query in place.
void TFormRadekParovani::DoLoaded()
{
    TKForm::DoLoaded();
    if (!FPlatny)
        return;
    try {
        Radek()->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
    RefrAkce();
    if (FRezim == RezimNovy)
        Novy();
    else if (FRezim == RezimEditace)
        Editace();
}

// The plain keys are swallowed even when the list does not move; with a modifier they go on to the
// base form.
void TFormRadekParovani::keyPressEvent(QKeyEvent* event)
{
    const bool stranka = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (stranka && event->modifiers() == Qt::NoModifier && Radek()) {
        if (TKRadekBanVyp::PosunObsah(FObsah, *Radek(), event->key() == Qt::Key_PageUp ? -1 : 1))
            RefrAkce();
        event->accept();
        return;
    }
    TKForm::keyPressEvent(event);
}

// Labels and balance are refreshed after a failure as well, so they show what the row holds by
// then.
void TFormRadekParovani::Predkontace()
{
    if (!Edituje())
        return;
    try {
        ZvolPredkontaciRadku(this, FDoklad, *Radek());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActQuePredkontaceZaklExecute"));
    }
    RefrPredkontace();
    PrepoctiZustatek();
}

void TFormRadekParovani::RefrPredkontace()
{
    TKWQueryRadekObsahu* radek = Radek();
    if (!radek || !radek->Active())
        return;
    const TKTextyPredkontace& p = radek->PredkontaceZakl();
    FLblPredkontace->setText(p.Nazev);
    FLblUctyPredkontace->setText(TextUctuPredkontace(p, TDbZakl::Current().GlobInfo().Strediskova));
}

void TFormRadekParovani::Novy()
{
    try {
        Radek()->Insert();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActInsertRadekNormalExecute"));
    }
    RefrAkce();
}

// Refreshing after the catch keeps the actions in line with the state the row really has, whether
// or not the edit began.
void TFormRadekParovani::Editace()
{
    try {
        Radek()->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEditRadekExecute"));
    }
    RefrAkce();
}

// In mode 1 the window stays open; in 3 and 4 it closes with mrCancel even if the row was not
// being edited.
void TFormRadekParovani::Odvolani()
{
    if (Edituje())
        Radek()->Cancel();
    if (FRezim == RezimEditace || FRezim == RezimNovy)
        SetModalResult(mrCancel);
    else
        FRezim = RezimProhlizeni;
    RefrAkce();
}

TKLabel* VytvorOdkazPopis(QWidget* owner, const QString& popis, const char* jmeno)
{
    auto* odkaz = new TKLabel(popis, owner);
    odkaz->setObjectName(QLatin1String(jmeno));
    odkaz->SetColorLabelTyp(cltObjectLink);
    odkaz->setCursor(Qt::PointingHandCursor);
    return odkaz;
}

TKEditObjekt* VytvorEditParovaneho(QWidget* owner, std::function<TKWQueryRadekObsahu*()> upravovany,
                                   std::function<void(TKZadostOVyhledavac&)> hledani)
{
    auto* edit = new TKEditObjekt(owner);
    edit->setObjectName(QStringLiteral("DbEdCisObjParDo"));
    edit->SetKodTridy(QStringLiteral("OBDO"));
    TKFilter vystavene;
    TKRadekBanVyp::FiltrVystavenych(vystavene);
    edit->SetFilterKontext(&vystavene);
    // The row is asked for at each choice, because it changes between browsing and editing; on
    // null the choice is not written to a row. The captured edit holds this callback itself, so
    // the pointer is valid whenever it runs.
    edit->OnUserChange = [edit, upravovany](QObject*) {
        if (TKWQueryRadekObsahu* radek = upravovany())
            radek->SetIdParDokladu(edit->IdObjektu());
    };
    edit->OnUpresniZadost = [hledani](TObject*, TKZadostOVyhledavac* zadost) { hledani(*zadost); };
    return edit;
}
