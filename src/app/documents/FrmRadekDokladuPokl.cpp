/*
 * Runs one row of a cash document in a modal window: the toolbar drives the row frame, and the
 * frame carries out the insert, edit, save or cancel. Row actions pass through Proved, which calls
 * the handler, reports what it throws and has RefreshAkce work out afresh what is enabled. The
 * constructor tests the class of the document; FPokladni keeps the answer and holds back the later
 * steps when it is wrong. FUlozeno carries the outcome back to Otevri.
 */
#include "app/documents/FrmRadekDokladuPokl.h"

#include "app/accounting/model/KRadekDokladu.h"
#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SekceOknaPokl = QStringLiteral("TFormRadekDokladuPokl");

} // namespace

// Widgets and actions are built before the document's class is tested, so the destructor and
// UlozFormProperty find FFrame and FSmazatStavOkna set even in a window that refused its document.
// The document and the row list are plain pointers and must outlive the window.
TFormRadekDokladuPokl::TFormRadekDokladuPokl(QWidget* owner, TKWQueryTrida* doklad, TKWQueryObsah* obsah, quint8 rezim)
    : TKForm(owner, k_mpsNone), FRezim(rezim), FObsah(obsah), FDoklad(doklad)
{
    setObjectName(QStringLiteral("FormRadekDokladuPokl"));
    SetPosition(TPosition::poOwnerFormCenter);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    resize(515, 277);
    auto* hlavni = new QVBoxLayout(this);
    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("KXDbBarRadek"));
    FBar->setFocusPolicy(Qt::StrongFocus);
    hlavni->addWidget(FBar);
    FHlavicka = new QLabel(this);
    FHlavicka->setObjectName(QStringLiteral("LblCisDoklTxt"));
    auto* popis = new QHBoxLayout;
    popis->addWidget(new QLabel(QStringLiteral("Číslo a název dokladu:"), this));
    popis->addWidget(FHlavicka, 1);
    hlavni->addLayout(popis);
    FFrame = new TFrameRadekDokladuPokl(this);
    hlavni->addWidget(FFrame, 1);
    auto* stav = new QStatusBar(this);
    stav->setObjectName(QStringLiteral("StatusBar"));
    hlavni->addWidget(stav);
    VytvorAkce();
    auto* pokladni = qobject_cast<TKWQueryTridaDoklPokl*>(doklad);
    FPokladni = pokladni != nullptr;
    if (!pokladni) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Doklad není pokladní"));
        return;
    }
    FFrame->Pripojit(pokladni, obsah);
    FHlavicka->setText(KRadkyDokladu::Text(doklad, QStringLiteral("CISLO_OBJCT")) + QStringLiteral("  ")
                       + KRadkyDokladu::Text(doklad, QStringLiteral("NAZEV_OBJCT")));
    if (obsah) {
        FDsObsah = std::make_unique<TDataSource>();
        FDsObsah->SetDataSet(obsah);
        FDsObsah->OnDataChange = [this](TDataSource*, TField* pole) {
            if (!pole)
                RefreshAkce();
        };
    }
    Titulek();
}

// The handler captures this, so it is cut off before the members go. The frame is a child widget,
// destroyed only after this body, and is detached while its document and list still exist.
TFormRadekDokladuPokl::~TFormRadekDokladuPokl()
{
    if (FDsObsah)
        FDsObsah->OnDataChange = nullptr;
    FFrame->Odpojit();
}

// The window lives on the stack and is asked for its result after the modal loop. True can come
// with a cancelled close: save one row with the action for the next, cancel the following one, and
// the first still counts.
bool TFormRadekDokladuPokl::Otevri(QWidget* owner, TKWQueryTrida* doklad, TKWQueryObsah* obsah, quint8 rezim)
{
    TFormRadekDokladuPokl okno(owner, doklad, obsah, rezim);
    okno.Loaded();
    ZobrazFormular(&okno, true);
    return okno.Ulozeno();
}

// Gives null for an unknown name; callers here use the result unchecked, so a name changed in
// VytvorAkce has to change in them too.
QAction* TFormRadekDokladuPokl::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// The name serves twice, as the object name for Akce and as the routine name for error reports.
// The lambda keeps the bare pointer, so jmeno has to be a string literal or live as long as the
// action.
QAction* TFormRadekDokladuPokl::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                         const QKeySequence& klavesa, void (TFormRadekDokladuPokl::*obsluha)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(napoveda);
    a->setStatusTip(napoveda);
    if (!klavesa.isEmpty())
        a->setShortcut(klavesa);
    connect(a, &QAction::triggered, this, [this, obsluha, jmeno] { Proved(obsluha, jmeno); });
    // Adding the action to the window makes its shortcut work even without a toolbar button, as
    // with ActOdvolat.
    addAction(a);
    return a;
}

void TFormRadekDokladuPokl::VytvorAkce()
{
    const auto navigace = [this](const char* jmeno, const QString& text, void (TDataSet::*krok)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        // Moves are ignored while the frame edits, so the list cannot leave a row with unsaved
        // changes.
        connect(a, &QAction::triggered, this, [this, krok] {
            if (FObsah && FObsah->Active() && !FFrame->Edituje())
                (FObsah->*krok)();
            RefreshAkce();
        });
        FBar->addAction(a);
    };
    navigace("ActPrvni", QStringLiteral("|<"), &TDataSet::First);
    navigace("ActPredchozi", QStringLiteral("<"), &TDataSet::Prior);
    navigace("ActDalsi", QStringLiteral(">"), &TDataSet::Next);
    navigace("ActPosledni", QStringLiteral(">|"), &TDataSet::Last);
    FBar->addAction(NovaAkce("ActNovy", QStringLiteral("Nový"), QStringLiteral("Vložit nový prázdný řádek do dokladu"),
                             QKeySequence(Qt::Key_Insert), &TFormRadekDokladuPokl::Novy));
    FBar->addAction(NovaAkce("ActEditace", QStringLiteral("Editace"), QStringLiteral("Editovat údaje"),
                             QKeySequence(Qt::Key_F2), &TFormRadekDokladuPokl::Editace));
    // Left off the toolbar: RefreshAkce puts this action on the edit button for as long as a row
    // is being edited.
    NovaAkce("ActOdvolat", QStringLiteral("Odvolat změny"), QStringLiteral("Ukončit editaci bez uložení provedených změn"),
             QKeySequence(QStringLiteral("Ctrl+Backspace")), &TFormRadekDokladuPokl::Odvolani);
    FBar->addAction(NovaAkce("ActUlozeni", QStringLiteral("Uložení"), QStringLiteral("Uložit aktuální stav řádku"),
                             QKeySequence(QStringLiteral("Ctrl+S")), &TFormRadekDokladuPokl::Ulozeni));
    FBar->addAction(NovaAkce("ActUlozitADalsi", QStringLiteral("Uložit a další"),
                             QStringLiteral("Uložit aktuální stav řádku a vytvořit nový záznamu"),
                             QKeySequence(QStringLiteral("Ctrl+Shift+S")), &TFormRadekDokladuPokl::UlozitADalsi));
    FBar->addAction(NovaAkce("ActSmazani", QStringLiteral("Odstranění řádku "),
                             QStringLiteral("Nevratně odstranit řádek dokladu"), {}, &TFormRadekDokladuPokl::Smazani));
    auto* nastaveni = new QMenu(QStringLiteral("Nastavení"), this);
    FSmazatStavOkna = nastaveni->addAction(QStringLiteral("Při zavření smazat stav okna"));
    FSmazatStavOkna->setObjectName(QStringLiteral("ActSmazatStavOkna"));
    FSmazatStavOkna->setCheckable(true);
    FBar->addAction(nastaveni->menuAction());
}

// Each action leaves the window's actions right, also when it failed.
void TFormRadekDokladuPokl::Proved(void (TFormRadekDokladuPokl::*obsluha)(), const char* rutina)
{
    try {
        (this->*obsluha)();
    } catch (const EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina) + QStringLiteral("Execute"));
    }
    if (FPokladni)
        RefreshAkce();
}

// RefreshAkce has to run before the triggers: Qt ignores trigger() on a disabled action, so a
// locked document opened in mode 4 starts no insert and stays on view.
void TFormRadekDokladuPokl::DoShow()
{
    TKForm::DoShow();
    FUlozeno = false;
    if (!FPokladni)
        return;
    RefreshAkce();
    if (FRezim == RezimNovy)
        Akce(QStringLiteral("ActNovy"))->trigger();
    else if (FRezim == RezimEditace)
        Akce(QStringLiteral("ActEditace"))->trigger();
}

// The document must be open, in browse state and without LOCK_PODOK, and this binds administrators
// too. A top administrator is let past only the last test, where a DATOBL_OBJCT of 7 closes the
// rows to others.
bool TFormRadekDokladuPokl::LzeMenit() const
{
    if (!FFrame->DokladOtevreny() || FDoklad->State() != TDataSetState::dsBrowse
        || KRadkyDokladu::Priznak(FDoklad, QStringLiteral("LOCK_PODOK")))
        return false;
    TKUserLumra* uzivatel = DejUzivateleLumry();
    return (uzivatel && uzivatel->GetTopAdmin()) || KRadkyDokladu::Text(FDoklad, QStringLiteral("DATOBL_OBJCT")) != QLatin1String("7");
}

// Derives the actions from three facts: the row query is open, it is browsing, and the document
// lets itself be changed. Editing thus turns off new, edit, delete and the moves, and turns on
// save and cancel.
void TFormRadekDokladuPokl::RefreshAkce()
{
    if (!FPokladni)
        return;
    TKWQueryRadekObsahuPenDokl* radek = FFrame->QueRadek();
    const bool otevreno = radek->Active();
    const bool lze = otevreno && LzeMenit();
    const bool prohlizi = otevreno && radek->State() == TDataSetState::dsBrowse;
    const bool prazdny = !otevreno || radek->IsEmpty();
    bool smazat = lze && prohlizi && !prazdny;
    bool novy = lze && prohlizi;
    // In a one-row document deleting needs more than one row and inserting needs none: with 0 rows
    // only new is open, with 1 neither, with 2 only delete. The count comes from the loaded list,
    // or through the connection when no list is open.
    if (FDoklad->GetKodTridy().startsWith(QLatin1String("OBDOPEPO")) && KRadkyDokladu::Priznak(FDoklad, QStringLiteral("JEDNORADKOVY_PODOK"))) {
        const int radku = FObsah && FObsah->Active()
            ? FObsah->RecordCount()
            : KRadkyDokladu::PocetRadkuDokladu(*KConnection(FDoklad), FDoklad->GetIdObjektu());
        smazat = smazat && radku > 1;
        novy = novy && radku == 0;
    }
    Akce(QStringLiteral("ActSmazani"))->setEnabled(smazat);
    QAction* editace = Akce(QStringLiteral("ActEditace"));
    editace->setEnabled(lze && prohlizi && !prazdny);
    Akce(QStringLiteral("ActUlozeni"))->setEnabled(otevreno && !prohlizi && LzeMenit());
    Akce(QStringLiteral("ActUlozitADalsi"))->setEnabled(otevreno && !prohlizi && LzeMenit());
    Akce(QStringLiteral("ActNovy"))->setEnabled(novy);
    // Cancelling does not ask LzeMenit, so an edit already begun can be dropped even if the
    // document has since been closed to changes.
    QAction* odvolat = Akce(QStringLiteral("ActOdvolat"));
    odvolat->setEnabled(otevreno && !prohlizi);
    // The toolbar's edit button cancels while the row is edited.
    if (auto* tlacitko = qobject_cast<QToolButton*>(FBar->widgetForAction(editace)))
        tlacitko->setDefaultAction(prohlizi || !otevreno ? editace : odvolat);
    const bool navigovat = FObsah && prohlizi;
    for (const char* jmeno : {"ActPrvni", "ActPredchozi", "ActDalsi", "ActPosledni"}) {
        Akce(QLatin1String(jmeno))->setVisible(FObsah != nullptr);
        Akce(QLatin1String(jmeno))->setEnabled(navigovat);
    }
    Titulek();
}

// Falls back to the class code when the class is not found. The title also depends on whether a
// row is being inserted, hence the call from RefreshAkce.
void TFormRadekDokladuPokl::Titulek()
{
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(FDoklad->GetKodTridy(), false) : nullptr;
    const bool vklada = FFrame->QueRadek()->State() == TDataSetState::dsInsert;
    setWindowTitle(TKRadekDokladu::TitulekOkna(trida ? trida->Nazev() : FDoklad->GetKodTridy(),
                                               KRadkyDokladu::Text(FDoklad, QStringLiteral("CISLO_OBJCT")), vklada));
}

// ---- actions ----------------------------------------------------------------------------

void TFormRadekDokladuPokl::Novy()
{
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akVlozit);
    FFrame->EdMnozstvi()->setFocus();
}

void TFormRadekDokladuPokl::Editace()
{
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akEditovat);
}

void TFormRadekDokladuPokl::Smazani()
{
    if (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Opravdu smazat řádek dokladu?"),
                                                             TMsgDlgType::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    FFrame->QueRadek()->Delete();
    if (FObsah && FObsah->Active())
        FObsah->Refresh();
}

void TFormRadekDokladuPokl::Ulozeni()
{
    // Leaving the focused edit hands its value to the row first.
    FBar->setFocus(Qt::OtherFocusReason);
    // A failed save throws past the lines below: FUlozeno keeps its value and the window stays
    // open with the row.
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akUlozitAObnovit);
    FUlozeno = true;
    if ((FRezim == RezimEditace || FRezim == RezimNovy) && FZavritPoUlozeni) {
        ZpracujZpravy();
        SetModalResult(mrOk);
    } else if (FRezim != RezimEditace && FRezim != RezimNovy) {
        FRezim = RezimProhlizeni;
    }
}

// Leaves FUlozeno alone, since rows saved earlier in this window stay saved.
void TFormRadekDokladuPokl::Odvolani()
{
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akZrusit);
    if (FRezim == RezimEditace || FRezim == RezimNovy)
        SetModalResult(mrCancel);
    else
        FRezim = RezimProhlizeni;
}

void TFormRadekDokladuPokl::UlozitADalsi()
{
    FZavritPoUlozeni = false;
    // The destructor sets the flag back to true on each way out, a throw from the frame included,
    // so a later plain save closes the window again.
    struct TZpet {
        bool& Priznak;
        ~TZpet() { Priznak = true; }
    } zpet{FZavritPoUlozeni};
    FBar->setFocus(Qt::OtherFocusReason);
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akUlozitAObnovit);
    // Set before the insert, so a row already saved is reported even if starting the next one
    // fails.
    FUlozeno = true;
    RefreshAkce();
    FFrame->ProvedAkci(TFrameRadekDokladuPokl::akVlozit);
}

// ---- settings ---------------------------------------------------------------------------

void TFormRadekDokladuPokl::NactiFormProperty()
{
    // The present size is the default for missing values: with nothing stored the window keeps the
    // constructor's 515 by 277 unless the base class resized it.
    TKForm::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini || isMaximized())
        return;
    resize(ini->ReadInteger(SekceOknaPokl, QStringLiteral("WIDTH"), width()), ini->ReadInteger(SekceOknaPokl, QStringLiteral("HEIGHT"), height()));
}

// Ticking the menu item erases the stored section and returns before anything is written, so the
// next opening starts from the default size. A maximized window writes nothing, and the last
// normal size stays stored.
void TFormRadekDokladuPokl::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    if (FSmazatStavOkna->isChecked()) {
        ini->EraseSection(SekceOknaPokl);
        return;
    }
    if (isMaximized())
        return;
    ini->WriteInteger(SekceOknaPokl, QStringLiteral("HEIGHT"), height());
    ini->WriteInteger(SekceOknaPokl, QStringLiteral("WIDTH"), width());
}
