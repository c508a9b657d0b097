// The contact viewer's two postal addresses: their captions, the
// dependencies of their parts, the checks against the registers, the swap,
// the default postal address and the way to the further addresses.
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/FrmDialogPostAdr.h"
#include "app/contacts/FrmStatyMista.h"
#include "app/contacts/KZavislostiAdresy.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KRegistrAdres.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBEditPSC.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTabBar>
#include <utility>

// The seven columns of one address block; the first block's street and
// place are the subject's default ones.
struct TFmViewKontakt::TBlokAdresy {
    const char* Stat;
    const char* Psc;
    const char* Misto;
    const char* Ulice;
    const char* UliceExt;
    const char* Kraj;
    const char* Okres;
    const char* Jmeno; // the suffix of the block's control names
};

namespace {

// The table is static and holds string literals, so references from Blok() stay valid for the
// whole run and handlers may look a block up again at any time.
const TFmViewKontakt::TBlokAdresy* BlokyAdres()
{
    static const TFmViewKontakt::TBlokAdresy bloky[2] = {
        {"STAT_1_SUBJC", "PSC_1_SUBJC", "DFLT_MISTO_SUBJC", "DFLT_ULICE_SUBJC", "ULICE_EXT_1_SUBJC", "KRAJ_1_SUBJC",
         "OKRES_1_SUBJC", "S"},
        {"STAT_2_SUBJC", "PSC_2_SUBJC", "MISTO_2_SUBJC", "ULICE_2_SUBJC", "ULICE_EXT_2_SUBJC", "KRAJ_2_SUBJC",
         "OKRES_2_SUBJC", "P"}};
    return bloky;
}

} // namespace

// Blocks are counted from 1, while FTabShAdresa and FEdPsc are indexed by blok - 1. A number other
// than 2 yields the first block.
const TFmViewKontakt::TBlokAdresy& TFmViewKontakt::Blok(int blok)
{
    return BlokyAdres()[blok == 2 ? 1 : 0];
}

// The order of the values must match the members of TKSloupceAdresy: state, postal code, place,
// region, district. The two street columns are not passed, so the dependency functions get no
// street column from here.
TKSloupceAdresy TFmViewKontakt::SloupceBloku(int blok)
{
    const TBlokAdresy& b = Blok(blok);
    return {b.Stat, b.Psc, b.Misto, b.Kraj, b.Okres};
}

// Fills a tab page that must already exist in FTabShAdresa. It is meant to run once per block: a
// second run would add the edits again under the same object names.
void TFmViewKontakt::VytvorBlokAdresy(int blok)
{
    const TBlokAdresy& b = Blok(blok);
    QWidget* stranka = FTabShAdresa[blok - 1];
    auto* rozvrh = new QFormLayout(stranka);
    const QString pripona = QLatin1String(b.Jmeno);
    // Captures by reference because it is used only while the block is built. The event handlers
    // below outlive this call and therefore capture blok and the edit pointers by value.
    const auto edit = [&](const char* sloupec, const QString& jmeno) {
        TKDBEdit* e = Edit(stranka, sloupec, jmeno + pripona);
        e->SetDataSource(DsObjekt());
        return e;
    };
    // With the first block's suffix the name becomes KDbEditStatS, the name StatOpusten() searches
    // for when it returns the focus, so the two must change together.
    TKDBEdit* stat = edit(b.Stat, QStringLiteral("KDbEditStat"));
    stat->SetButtonVisible(true);
    stat->OnClickButton = [this, blok](QWidget*) {
        if (Edituje())
            OtevriStatyMista(blok, 0);
    };
    stat->OnExit = [this, blok](QWidget*) { StatOpusten(blok); };
    auto* psc = new TKDBEditPSC(stranka);
    psc->setObjectName(QStringLiteral("KDBEditPsc") + pripona);
    psc->SetDataField(QLatin1String(b.Psc));
    psc->SetDataFieldStat(QLatin1String(b.Stat));
    psc->SetDataSource(DsObjekt());
    psc->SetButtonVisible(true);
    psc->Loaded();
    psc->OnClickButton = [this, blok](QWidget*) { PscOpustena(blok); };
    // Leaving a postal code whose column is empty opens the register; a filled one is left as it
    // is. The button opens it in both cases.
    psc->OnExit = [this, blok](QWidget*) {
        if (Hodnota(Blok(blok).Psc).isEmpty())
            PscOpustena(blok);
    };
    // textEdited comes only from the user's typing, not from setText(), so text set by the program
    // does not start the place lookup.
    connect(psc, &QLineEdit::textEdited, this, [this, blok](const QString& text) { PscZmena(blok, text); });
    // A non-null entry also marks the block as built; the tab handler in VytvorAdresy() tests it.
    FEdPsc[blok - 1] = psc;
    TKDBEdit* kraj = edit(b.Kraj, QStringLiteral("KDBEditKraj"));
    kraj->SetButtonVisible(true);
    kraj->OnClickButton = [this, blok](QWidget*) {
        if (Edituje())
            OtevriStatyMista(blok, 1);
    };
    // The focus returns even when the user has just picked a region in the dialog, because
    // ValidujKraj() then still gives false. The next exit checks the picked value.
    kraj->OnExit = [this, blok, kraj](QWidget*) {
        if (!ValidujKraj(blok))
            kraj->setFocus();
    };
    TKDBEdit* okres = edit(b.Okres, QStringLiteral("KDBEditOkres"));
    okres->SetButtonVisible(true);
    okres->OnClickButton = [this, blok](QWidget*) {
        if (Edituje())
            OtevriStatyMista(blok, 2);
    };
    okres->OnExit = [this, blok, okres](QWidget*) {
        if (!ValidujOkres(blok))
            okres->setFocus();
    };
    rozvrh->addRow(QStringLiteral("Stát"), stat);
    rozvrh->addRow(QStringLiteral("PSČ"), psc);
    rozvrh->addRow(QStringLiteral("Ulice"), edit(b.Ulice, QStringLiteral("DBEditUlice")));
    rozvrh->addRow(QString(), edit(b.UliceExt, QStringLiteral("DBEditUliceExt")));
    rozvrh->addRow(QStringLiteral("Místo"), edit(b.Misto, QStringLiteral("DBEditMisto")));
    rozvrh->addRow(QStringLiteral("Kraj"), kraj);
    rozvrh->addRow(QStringLiteral("Okres"), okres);
}

// Both tab pages exist from the start, so their indexes and captions are fixed early, but only the
// first is filled with edits here.
QWidget* TFmViewKontakt::VytvorAdresy()
{
    auto* panel = new QWidget(TabShDetail());
    auto* rozvrh = new QGridLayout(panel);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPgCtrAdresy = new QTabWidget(panel);
    FPgCtrAdresy->setObjectName(QStringLiteral("PgCtrAdresy"));
    for (int blok = 1; blok <= 2; ++blok) {
        FTabShAdresa[blok - 1] = new QWidget(FPgCtrAdresy);
        FTabShAdresa[blok - 1]->setObjectName(QLatin1String(blok == 1 ? "TabShSidlo" : "TabShProvozovna"));
        FPgCtrAdresy->addTab(FTabShAdresa[blok - 1], QString());
    }
    // The second address's edits are made when its tab is first shown.
    VytvorBlokAdresy(1);
    // Index 1 is the second tab. The colouring has to follow the building, since an earlier
    // ZvyrazniVychoziAdresu() found no edits on the empty page.
    connect(FPgCtrAdresy, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !FEdPsc[1]) {
            VytvorBlokAdresy(2);
            ObarviBlokAdresy(2);
        }
    });
    connect(FPgCtrAdresy->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this] { ActZobrazPostAdrExecute(); });
    rozvrh->addWidget(FPgCtrAdresy, 0, 0, 1, 2);
    FBtnDfltPostAdr = new QPushButton(QStringLiteral("Zvolit výchozí poštovní adresu"), panel);
    FBtnDfltPostAdr->setObjectName(QStringLiteral("BtnDfltPostAdr"));
    connect(FBtnDfltPostAdr, &QPushButton::clicked, this, [this] { BtnDfltPostAdrClick(); });
    FBtnDalsiAdresy = new QPushButton(QStringLiteral("Další adresy"), panel);
    FBtnDalsiAdresy->setObjectName(QStringLiteral("BtnDalsiAdresy"));
    rozvrh->addWidget(FBtnDfltPostAdr, 1, 0);
    rozvrh->addWidget(FBtnDalsiAdresy, 1, 1);

    FActZamena = new QAction(QStringLiteral("Záměna hlavní <-> vedlejší"), this);
    FActZamena->setObjectName(QStringLiteral("KXItemZamena"));
    connect(FActZamena, &QAction::triggered, this, [this] { ZamenAdresy(); });
    FActZobrazPostAdr = new QAction(QStringLiteral("Zobrazit dialog Poštovní adresy"), this);
    FActZobrazPostAdr->setObjectName(QStringLiteral("ActZobrazPostAdr"));
    connect(FActZobrazPostAdr, &QAction::triggered, this, [this] { ActZobrazPostAdrExecute(); });
    // The button triggers the action, so it and the context menu share one path. The connection
    // needs the action as its receiver and so comes after the action is created.
    connect(FBtnDalsiAdresy, &QPushButton::clicked, FActZobrazPostAdr, &QAction::trigger);
    // With this policy Qt builds the context menu from the widget's own actions, the two added
    // below.
    FPgCtrAdresy->setContextMenuPolicy(Qt::ActionsContextMenu);
    FPgCtrAdresy->addAction(FActZamena);
    FPgCtrAdresy->addAction(FActZobrazPostAdr);
    return panel;
}

// Captions depend on the kind of contact; a kind that is neither person nor organisation keeps the
// neutral pair. The tab widget must exist before this is called.
void TFmViewKontakt::NastavNazvyAdres()
{
    QString prvni = QStringLiteral("Adresa1");
    QString druha = QStringLiteral("Adresa2");
    if (FDruh == DruhOsoba) {
        prvni = QStringLiteral("Trvalé bydliště");
        druha = QStringLiteral("Přechodné bydliště");
    } else if (FDruh == DruhOrganizace) {
        // A natural person in business has a place of business.
        const bool podnikatel = FQueKontakt->Active() && Hodnota("PRAVNI_FORMA_ORGAN") == QLatin1String("OSV");
        prvni = podnikatel ? QStringLiteral("Místo podnikání") : QStringLiteral("Sídlo");
        druha = QStringLiteral("Provozovna");
    }
    // A tab's text set lays its bar out anew: only when it changes.
    for (const auto& [index, text] : {std::pair{0, prvni}, std::pair{1, druha}})
        if (FPgCtrAdresy->tabText(index) != text)
            FPgCtrAdresy->setTabText(index, text);
}

void TFmViewKontakt::DsObjektDataChange(TField* field)
{
    // Without a field there is no single changed column to follow. FPlniNovy holds the
    // dependencies back while code fills several columns, as ZamenAdresy() does.
    if (!field || !Edituje() || FPlniNovy)
        return;
    try {
        // The blocks share no column, so a changed field belongs to one of them at most and the
        // search ends at the first block that reports it handled.
        for (int blok = 1; blok <= 2; ++blok)
            if (ZmenaPoleAdresy(*FQueKontakt, SloupceBloku(blok), *field, TDbZakl::Current().WDbLumravia()))
                return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DsObjektDataChange"));
    }
}

void TFmViewKontakt::PscZmena(int blok, const QString& text)
{
    if (!Edituje())
        return;
    // The typed text is passed on as it stands and the column is not read, so the lookup works
    // with the latest keystroke.
    try {
        MistoZPsc(*FQueKontakt, SloupceBloku(blok), text, TDbZakl::Current().WDbLumravia());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PscChange"));
    }
}

void TFmViewKontakt::StatOpusten(int blok)
{
    // For the first block an empty state goes on to the register check like any other value.
    const QString stat = Hodnota(Blok(blok).Stat);
    // The second address may stay without a state; the first may not.
    if (!Edituje() || (blok == 2 && stat.isEmpty()))
        return;
    // A failed check is reported and then treated like an unknown state: control falls through to
    // the dialog below.
    try {
        if (JeZnamyStat(TDbZakl::Current().WDbLumravia(), stat))
            return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDbEditStatExit"));
    }
    // When the dialog gives no choice, the first block gets the focus back on its state edit,
    // while the second block lets the user move on.
    if (!OtevriStatyMista(blok, 0) && blok == 1)
        if (auto* edit = findChild<TKDBEdit*>(QStringLiteral("KDbEditStatS")))
            edit->setFocus();
}

void TFmViewKontakt::PscOpustena(int blok)
{
    if (!Edituje())
        return;
    // The edit's text goes into the column first, because the dialog is given the dataset's fields
    // and not the edit. Level 3 then opens it at the postal code.
    NastavHodnotu(Blok(blok).Psc, FEdPsc[blok - 1]->text());
    // The call on the left creates the dialog if needed, so FStatyMista can be read on the right.
    // An empty place leaves the column unchanged.
    if (OtevriStatyMista(blok, 3) && !FStatyMista->Misto().isEmpty())
        NastavHodnotu(Blok(blok).Misto, FStatyMista->Misto());
}

// True means an empty or known region. An unknown one opens the dialog and still gives false
// whatever is picked there, and a failed check gives false too.
bool TFmViewKontakt::ValidujKraj(int blok)
{
    const TBlokAdresy& b = Blok(blok);
    const QString kraj = Hodnota(b.Kraj);
    if (kraj.isEmpty())
        return true;
    try {
        if (JeZnamyKraj(TDbZakl::Current().WDbLumravia(), Hodnota(b.Stat), kraj))
            return true;
        OtevriStatyMista(blok, 1);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ValidujKraj"));
    }
    return false;
}

bool TFmViewKontakt::ValidujOkres(int blok)
{
    const TBlokAdresy& b = Blok(blok);
    const QString okres = Hodnota(b.Okres);
    if (okres.isEmpty())
        return true;
    try {
        // A district is checked together with its state and region, so a code accepted under one
        // region may be refused after the region changes.
        if (JeZnamyOkres(TDbZakl::Current().WDbLumravia(), Hodnota(b.Stat), Hodnota(b.Kraj), okres))
            return true;
        OtevriStatyMista(blok, 2);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ValidujOkres"));
    }
    return false;
}

// The levels used by the callers are 0 state, 1 region, 2 district and 3 postal code. The result
// is that of Vyber(), which callers take as a choice made.
bool TFmViewKontakt::OtevriStatyMista(int blok, int uroven)
{
    // Created at first use and kept afterwards, so PscOpustena() can still ask it for the place
    // once it has closed.
    if (!FStatyMista)
        FStatyMista = std::make_unique<TFormStatyMista>(this);
    const TBlokAdresy& b = Blok(blok);
    // Both blocks share the one dialog, so its fields are set again before each opening; otherwise
    // a choice could land in the other address.
    FStatyMista->SetPole(FQueKontakt->FindField(QLatin1String(b.Stat)), FQueKontakt->FindField(QLatin1String(b.Kraj)),
                         FQueKontakt->FindField(QLatin1String(b.Okres)), FQueKontakt->FindField(QLatin1String(b.Psc)));
    return FStatyMista->Vyber(uroven);
}

void TFmViewKontakt::ZamenAdresy()
{
    if (FQueKontakt->IsEmpty() || !Edituje()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("KXItemZamenaClick: záměnu nelze provést, dataset není v editačním módu"),
            GetAktObj() ? GetAktObj()->Id() : QString(), GetAktObj() ? GetAktObj()->Nazev() : QString());
        return;
    }
    // The dependencies would clear what the swap writes.
    const QScopedValueRollback<bool> plni(FPlniNovy, true);
    const TBlokAdresy& a = Blok(1);
    const TBlokAdresy& b = Blok(2);
    // Each pair joins the same part of both addresses. A column added to TBlokAdresy must be added
    // here as well, or it would stay behind in a swap.
    const std::pair<const char*, const char*> dvojice[] = {{a.Stat, b.Stat}, {a.Psc, b.Psc},       {a.Kraj, b.Kraj},
                                                           {a.Okres, b.Okres}, {a.Ulice, b.Ulice}, {a.UliceExt, b.UliceExt},
                                                           {a.Misto, b.Misto}};
    for (const auto& [prvni, druhy] : dvojice) {
        // The first value is kept aside because the next line overwrites its column.
        const QString hodnota = Hodnota(prvni);
        NastavHodnotu(prvni, Hodnota(druhy));
        NastavHodnotu(druhy, hodnota);
    }
    // The default moves with its address: 3 - 1 = 2 and 3 - 2 = 1. Zero, the automatic choice,
    // names no address and stays.
    const int vychozi = FQueKontakt->DejDfltPostAdr();
    if (vychozi != 0)
        FQueKontakt->SetDfltPostAdr(3 - vychozi);
    // Toggled and not set, since a second swap puts the addresses back and must cancel the first.
    FZamenaVazeb = !FZamenaVazeb;
}

void TFmViewKontakt::BtnDfltPostAdrClick()
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Výchozí poštovní adresa"));
    dialog.SetRadioGroupTitle(QStringLiteral("Zvolte výchozí poštovní adresu"));
    const TBlokAdresy& a = Blok(1);
    const TBlokAdresy& b = Blok(2);
    // The number after the bar is the item's value: 0 automatic, 1 first address, 2 second. The
    // same numbers go to SetSelectedItem() and SetDfltPostAdr().
    dialog.SetItems({QStringLiteral("Automaticky (řeší aplikace)|0"),
                     Hodnota(a.Misto) + QStringLiteral(", ") + Hodnota(a.Ulice) + QStringLiteral("|1"),
                     Hodnota(b.Misto) + QStringLiteral(", ") + Hodnota(b.Ulice) + QStringLiteral("|2")});
    dialog.SetSelectedItem(QString::number(FQueKontakt->DejDfltPostAdr()));
    dialog.PozicujNadForm(this);
    if (!dialog.Execute())
        return;
    const int volba = dialog.SelectedItem().toInt();
    try {
        // During an edit the choice only joins the other unsaved changes. In browse the dataset is
        // switched to edit for this one value and saved at once.
        if (Edituje()) {
            FQueKontakt->SetDfltPostAdr(volba);
        } else {
            FQueKontakt->Edit();
            FQueKontakt->SetDfltPostAdr(volba);
            UlozObjekt();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnDfltPostAdrClick"));
    }
    // Runs after a failure too, so the colours follow what the dataset holds and not what was
    // picked.
    ZvyrazniVychoziAdresu();
}

// An explicit choice wins; with 0 the dataset's own VychoziPostAdr() decides. Thus 2 gives block
// 2, 0 with an automatic 2 gives block 2, and 1 gives block 1 whatever the automatic result.
int TFmViewKontakt::VychoziBlokAdresy() const
{
    return FQueKontakt->DejDfltPostAdr() == 2 || (FQueKontakt->DejDfltPostAdr() == 0 &&
                                                  FQueKontakt->VychoziPostAdr() == 2)
               ? 2
               : 1;
}

void TFmViewKontakt::ObarviBlokAdresy(int blok)
{
    const QColor barva = blok == VychoziBlokAdresy() ? QColor(Qt::blue) : palette().color(QPalette::WindowText);
    // On a page not yet built the search finds nothing and the call has no effect.
    for (TKDBEdit* edit : FTabShAdresa[blok - 1]->findChildren<TKDBEdit*>())
        ObarviText(edit, barva);
}

void TFmViewKontakt::ObarviText(QWidget* edit, const QColor& barva)
{
    // A palette set propagates and polishes anew: only when it changes.
    if (edit->palette().color(QPalette::Text) == barva)
        return;
    // Works on a copy of the edit's own palette, so its other colours are kept.
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Text, barva);
    edit->setPalette(paleta);
}

void TFmViewKontakt::ZvyrazniVychoziAdresu()
{
    for (int blok = 1; blok <= 2; ++blok)
        ObarviBlokAdresy(blok);
    // Blocks 1 and 2 become tab indexes 0 and 1. Moving to the second tab for the first time fires
    // currentChanged, which builds and colours its edits, so the loop above need not have reached
    // them.
    FPgCtrAdresy->setCurrentIndex(VychoziBlokAdresy() - 1);
}

void TFmViewKontakt::ActZobrazPostAdrExecute()
{
    // Needs a contact that has an Id and is not being edited, as its data is read again at the
    // end.
    if (!GetAktObj() || GetAktObj()->Id().isEmpty() || Edituje())
        return;
    {
        TFormDialogPostAdr dialog(this);
        dialog.SetKontakt(GetAktObj());
        dialog.Execute();
    }
    // The contact is read again whatever the dialog returned, and only after the block above has
    // destroyed the dialog.
    NactiDataPoZmeneObjektu();
}
