/*
 * Builds the viewer for class OBSLPS on top of the folder viewer and keeps two sets of agenda
 * tabs, one on the main tab control and one on the lower control of the detail. The specialisation
 * field drives it: its first letter decides which lower tabs show, what the comment is called and
 * what is checked at post. When the record changes, visibility is set first, then the tabs are
 * marked for refresh, and then just the current one is loaded. Both tab sets share the viewer's
 * form property and are hidden or skipped while the record is new.
 */
#include "app/calendar/FmeViewDataBox.h"

#include "app/calendar/model/DotazySlozky.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/TKDBEdit.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QTabWidget>

namespace {

// Serves as the class code, the host key of the main tabs and the registration key.
// LzeZalozitObjekt compares it as a prefix, so a master whose class code merely begins with it
// also counts.
const QString TridaDataBoxu = QStringLiteral("OBSLPS");
// The host key of the specialisation's tabs.
const QString SpisDataBoxu = QStringLiteral("OBSLPS.Spis");

QString Pole(TKWQueryTrida* query, const char* nazev)
{
    // A missing query, a closed query, an unknown field and NULL all give an empty string, so
    // callers need just one test. Trimming makes a value of nothing but spaces count as empty too.
    const TField* pole = query && query->Active() ? query->FindField(QLatin1String(nazev)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

} // namespace

TFmViewDataBox::TFmViewDataBox(QWidget* owner) : TFmViewSlozka(owner, TridaDataBoxu)
{
    setObjectName(QStringLiteral("FmViewDataBox"));
    if (auto* rozvrh = qobject_cast<QBoxLayout*>(TabShDetail()->layout())) {
        // Under the folder's box, above the stretch that ends the tab.
        rozvrh->insertLayout(rozvrh->count() - 1, VytvorSpecializaci());
        rozvrh->insertWidget(rozvrh->count() - 1, VytvorZalozkySpisu(), 1);
    }
    // No record need be loaded yet: Pole then returns an empty string, so "Spis" starts hidden and
    // the comment has its general caption. The lower tab set must already exist here.
    NastavZalozkySpecializace();
    FZalozkyAgend = std::make_unique<TKZalozkyAgend>(PgCtrViewObjct(), TridaDataBoxu,
                                                     [this] { return GetFormProperty(); });
    FZalozkyAgend->NastavViditelnost(nullptr, nullptr);
    // Connected after both tab controls are filled, because QTabWidget emits currentChanged when
    // its first tab is added, and that would start loading during construction.
    for (QTabWidget* zalozky : {PgCtrViewObjct(), FPgCtrSpis})
        connect(zalozky, &QTabWidget::currentChanged, this, [this] { ZobrazZalozkyAgend(); });
}

// The specialisation and booking under the folder's box.
QFormLayout* TFmViewDataBox::VytvorSpecializaci()
{
    auto* radek = new QFormLayout;
    FSpecializace = new TKDBComboCiselnik(TabShDetail());
    FSpecializace->setObjectName(QStringLiteral("KDBCoCisSpecializace"));
    FSpecializace->SetDataSource(DsObjekt());
    FSpecializace->SetDataField(QStringLiteral("SPECIALIZACE_SLPRO"));
    FSpecializace->SetJmenoCiselniku(QStringLiteral("SPEC_SLPRO"));
    // An empty specialisation is allowed and means a plain folder, neither case file nor
    // receivable.
    FSpecializace->SetPovinny(false);
    FSpecializace->Loaded();
    // Reacts when the user leaves the combo, so the tabs follow the value in the edited record
    // without waiting for a post.
    FSpecializace->OnChangeOnExit = [this](QObject*) { NastavZalozkySpecializace(); };
    radek->addRow(QStringLiteral("Specializace"), FSpecializace);
    FUctovat = new TKDBCheckBox(TabShDetail());
    FUctovat->setObjectName(QStringLiteral("KDBChBUctovat"));
    FUctovat->setText(QStringLiteral("Účtovat"));
    FUctovat->SetDataSource(DsObjekt());
    FUctovat->SetDataField(QStringLiteral("UCTOVAT_SLOZK"));
    radek->addRow(QString(), FUctovat);
    return radek;
}

// The lower tabs: the case file's actor, the specialisation's registered
// tabs and the comment.
QTabWidget* TFmViewDataBox::VytvorZalozkySpisu()
{
    // Kept in the member before anything else, since the tab set and the later visibility code
    // work through it. The Qt parent owns the control; the member is a plain reference to it.
    FPgCtrSpis = new QTabWidget(TabShDetail());
    FPgCtrSpis->setObjectName(QStringLiteral("PgCtrSpis"));
    FPgCtrSpis->setDocumentMode(true);
    FTabSpis = new QWidget(FPgCtrSpis);
    FTabSpis->setObjectName(QStringLiteral("TabShSpis"));
    auto* spis = new QFormLayout(FTabSpis);
    FAkter = new TKDBEditObjekt(FTabSpis);
    FAkter->setObjectName(QStringLiteral("KDBEdObjAkter"));
    FAkter->SetKodTridy(QStringLiteral("OBSU"));
    FAkter->SetDataSource(DsObjekt());
    FAkter->SetDataField(QStringLiteral("ID_ACTOR_SLOZK"));
    FAkter->Loaded();
    FAkter->setToolTip(QStringLiteral("Aktérem spisu je ten kontakt, který příslušný spis vede (nikoliv např.ten, "
                                      "o koho se ve spisu jedná)"));
    spis->addRow(QStringLiteral("Aktér spisu"), FAkter);
    auto* cislo = new TKDBEdit(FTabSpis);
    cislo->setObjectName(QStringLiteral("KDBEditCisloSpisu"));
    cislo->SetDataSource(DsObjekt());
    cislo->SetDataField(QStringLiteral("VASE_CISLO_SLPRO"));
    cislo->Loaded();
    spis->addRow(QStringLiteral("Č.spisu aktéra"), cislo);
    FPgCtrSpis->addTab(FTabSpis, QStringLiteral("Spis"));
    // Accounting's receivable comes between.
    FZalozkySpisu =
        std::make_unique<TKZalozkyAgend>(FPgCtrSpis, SpisDataBoxu, [this] { return GetFormProperty(); });
    FTabKomentar = new QWidget(FPgCtrSpis);
    FTabKomentar->setObjectName(QStringLiteral("TabShKomentar"));
    auto* komentar = new QVBoxLayout(FTabKomentar);
    auto* text = new TKDBRichEdit(FTabKomentar);
    text->setObjectName(QStringLiteral("KDBRichEditKomentar"));
    text->SetDataSource(DsObjekt());
    text->SetDataField(QStringLiteral("TEXT_OBJCT"));
    komentar->addWidget(text);
    FPgCtrSpis->addTab(FTabKomentar, QStringLiteral("Komentář ke složce"));
    return FPgCtrSpis;
}

void TFmViewDataBox::NastavZalozkySpecializace()
{
    // Remembers which tabs were visible so that the loop at the end can tell a newly shown one.
    // The snapshot goes by index, so in between tabs may be shown or hidden, but not inserted,
    // removed or moved.
    std::vector<bool> videne;
    for (int i = 0; i < FPgCtrSpis->count(); ++i)
        videne.push_back(FPgCtrSpis->isTabVisible(i));
    const QString specializace = Pole(QueObjekt(), "SPECIALIZACE_SLPRO");
    const bool spis = specializace.startsWith(u'S');
    const bool pohledavka = specializace.startsWith(u'P');
    FPgCtrSpis->setTabVisible(FPgCtrSpis->indexOf(FTabSpis), spis);
    // A record that is new or has no id passes no object to the registered tabs, though they still
    // get the query for their conditions.
    const bool ulozeny = !NovyObjekt() && !Pole(QueObjekt(), "ID_OBJCT").isEmpty();
    FZalozkySpisu->NastavViditelnost(ulozeny ? GetAktObj() : nullptr, QueObjekt());
    FPgCtrSpis->setTabText(FPgCtrSpis->indexOf(FTabKomentar),
                           spis ? QStringLiteral("Komentář ke spisu")
                                : pohledavka ? QStringLiteral("Komentář k vym.pohl.") : QStringLiteral("Komentář ke složce"));
    // Picks the first tab that was hidden before and is visible now. If the value changes from one
    // starting with P to one starting with S, "Spis" at index 0 goes from hidden to visible and
    // becomes current. If nothing new appears, the user's tab is left alone.
    for (int i = 0; i < FPgCtrSpis->count(); ++i)
        if (FPgCtrSpis->isTabVisible(i) && !videne[std::size_t(i)]) {
            FPgCtrSpis->setCurrentIndex(i);
            break;
        }
}

// Defined here because the header just forward-declares TKZalozkyAgend, and unique_ptr needs the
// complete type to delete it.
TFmViewDataBox::~TFmViewDataBox() = default;

TKZalozkaProhlizece* TFmViewDataBox::ZalozkaAgendy(const QString& jmeno) const
{
    // The main tabs are searched first, so they win if the same name is registered under both
    // keys.
    TKZalozkaProhlizece* zalozka = FZalozkyAgend->Zalozka(jmeno);
    return zalozka ? zalozka : FZalozkySpisu->Zalozka(jmeno);
}

void TFmViewDataBox::UlozFormProperty()
{
    FZalozkyAgend->Uloz(GetFormProperty());
    FZalozkySpisu->Uloz(GetFormProperty());
    TFmViewSlozka::UlozFormProperty();
}

// Loads just what the user can see: the current main tab, and the lower tabs when the detail
// itself is on top. A new record loads nothing. Errors are reported here, because this also runs
// from a Qt signal, where an exception must not escape.
void TFmViewDataBox::ZobrazZalozkyAgend()
{
    const TKDatObjekt* spis = NovyObjekt() ? nullptr : GetAktObj();
    if (!spis)
        return;
    try {
        FZalozkyAgend->ZobrazAktualni(*spis);
        if (PgCtrViewObjct()->currentWidget() == TabShDetail())
            FZalozkySpisu->ZobrazAktualni(*spis);
        // A frame made now, in the case file's edit, joins it.
        ObnovRamceEditace();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazZalozkyAgend"));
    }
}

void TFmViewDataBox::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDataBox(vlastnik); };
    // Requests are handled by the folder viewer's own function; only the creation of the window
    // differs.
    trida.ZpracujZadost = &TFmViewSlozka::ZpracujZadostSlozky;
    RegistrujProhlizec(TridaDataBoxu, QStringLiteral("TFmViewDataBox"), QStringLiteral("Prohlížeč databoxu"), trida,
                       false, 0);
}

// Under a case file or a receivable a new databox needs no parent of its own.
bool TFmViewDataBox::LzeZalozitObjekt(QString& duvod)
{
    const TKBaseZadostOprohlizec* zadost = Zadost();
    const TKDatObjekt* master = zadost ? zadost->MasterObjekt() : nullptr;
    // The specialisation is read from the database by the master's id, because the new record does
    // not say what its master is. A master of another class, without an id, or with a
    // specialisation starting with neither P nor S falls through to the folder's rule, which may
    // fill in the reason.
    if (master && master->KodTridy().startsWith(TridaDataBoxu) && !master->Id().isEmpty()) {
        const QString specializace = SpecializaceSlozky(TDbZakl::Current().WDbLumravia(), master->Id());
        if (specializace.startsWith(u'P') || specializace.startsWith(u'S'))
            return true;
    }
    return TFmViewSlozka::LzeZalozitObjekt(duvod);
}

void TFmViewDataBox::NactiDataPoZmeneObjektu()
{
    TFmViewSlozka::NactiDataPoZmeneObjektu();
    const QString id = NovyObjekt() ? QString() : Pole(QueObjekt(), "ID_OBJCT");
    FZalozkyAgend->NastavViditelnost(id.isEmpty() ? nullptr : GetAktObj(), QueObjekt());
    NastavZalozkySpecializace();
    // Marking comes before showing, so the visible tab is brought up to date for this record and
    // the others wait until they are selected. The explicit call below is needed because
    // currentChanged is not emitted when the selected tab stays the same.
    FZalozkyAgend->OznacKObnove();
    FZalozkySpisu->OznacKObnove();
    ZobrazZalozkyAgend();
}

void TFmViewDataBox::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmViewSlozka::QueObjektBeforePost(dataSet);
    TKWQueryTrida* query = QueObjekt();
    const QString specializace = Pole(query, "SPECIALIZACE_SLPRO");
    // Looks for a parent only on insert and only when none was given, so an existing record or a
    // chosen parent is never moved. The specialisation and the actor decide the parent; if none is
    // found, the refusal is shown and Abort stops the post before OTEC_OBJCT is written.
    if (query->State() == TDataSetState::dsInsert && Pole(query, "OTEC_OBJCT").isEmpty()) {
        const TRodicSpisu rodic =
            NajdiRodiceSpisu(TDbZakl::Current().WDbLumravia(), specializace, Pole(query, "ID_ACTOR_SLOZK"));
        if (rodic.IdOtce.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(rodic.Odmitnuti);
            Abort();
        }
        query->FindField(QStringLiteral("OTEC_OBJCT"))->SetAsString(rodic.IdOtce);
    }
    // A receivable under collection is always booked.
    if (specializace.startsWith(u'P'))
        if (TField* uctovat = query->FindField(QStringLiteral("UCTOVAT_SLOZK")))
            uctovat->SetAsBoolean(true);
}
