/*
 * Provides the controls shared by the system model filters and the whole frame for fields.
 * TZakladFiltruSM creates the common controls on a given frame and copies their values to and from
 * the parameters; the frame calls it first and then handles its own controls. Parameters are
 * looked up by name, and one that is absent is skipped in both directions. The list of data types
 * is read from the database while the frame is built, so that a stored type can be found among its
 * rows later.
 */
#include "visual/filters/TFrameFiltPanelSMField.h"

#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarSMField.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The parameter gets "0" when no user is chosen, so an empty ID is never written.
QString IdNeboNula(const TKComboUzivatel* combo)
{
    return combo->IdUzivatele().isEmpty() ? QStringLiteral("0") : combo->IdUzivatele();
}

// Stores a box's three-state value in the form the parameter uses; UkazStav makes the opposite
// conversion. The two have to stay a pair, or a stored state would come back as another one.
void NastavStav(TKFilterParams& params, const QString& jmeno, const QCheckBox* box)
{
    if (TKFilterParam* p = params.DejParam(jmeno))
        p->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
}

void UkazStav(const TKFilterParams& params, const QString& jmeno, QCheckBox* box)
{
    if (const TKFilterParam* p = params.DejParam(jmeno))
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(p->Value()));
}

} // namespace

// The frame is the parent of the widgets, but Udaje is created without one: the frame has to put
// it into its own layout. With sReferentem false RefEtapy stays null, and every use of it has to
// allow for that.
TZakladFiltruSM::TZakladFiltruSM(TFrameFiltPanel* frame, const QString& odpoved, bool sReferentem)
    : Udaje(new QFormLayout), NazevTech(new QLineEdit(frame)), Pojem(TristavovyBox(QStringLiteral("Pojem"), frame)),
      Help(TristavovyBox(QStringLiteral("Help"), frame)), Odpoved(ComboUzivatelu(frame)),
      RefEtapy(sReferentem ? ComboUzivatelu(frame) : nullptr)
{
    QFormLayout* layout = Udaje;
    NazevTech->setObjectName(QStringLiteral("EdNazevTech"));
    layout->addRow(QStringLiteral("Technický název"), NazevTech);
    // The handler captures the widget's pointer and not this struct, so it does not depend on
    // where the struct lies.
    QLineEdit* edit = NazevTech;
    QObject::connect(NazevTech, &QLineEdit::textEdited, frame, [edit](const QString& text) {
        // Typing "ab" gives "AB". The comparison matters because setText moves the cursor to the
        // end, which would disturb typing inside a name that is already in upper case. setText
        // does not raise textEdited, so the handler does not call itself.
        if (text != text.toUpper())
            edit->setText(text.toUpper());
    });
    QObject::connect(NazevTech, &QLineEdit::editingFinished, frame, &TFrameFiltPanel::DoVisualToParams);
    auto* boxy = new QHBoxLayout;
    boxy->addWidget(Pojem);
    boxy->addWidget(Help);
    layout->addRow(boxy);
    layout->addRow(odpoved, Odpoved);
    if (RefEtapy)
        layout->addRow(QStringLiteral("Referent aktuální etapy"), RefEtapy);
    for (QCheckBox* box : {Pojem, Help})
        QObject::connect(box, &QCheckBox::clicked, frame, &TFrameFiltPanel::DoVisualToParams);
    // These lists report through a callback member and not a Qt signal, hence the assignment.
    // RefEtapy may be null here.
    for (TKComboUzivatel* combo : {Odpoved, RefEtapy})
        if (combo)
            combo->OnClick = [frame](QObject*) { frame->DoVisualToParams(); };
}

// A control whose parameter is absent keeps what it shows.
void TZakladFiltruSM::ParamsToVisual(const TKFilterParams& params) const
{
    if (const TKFilterParam* p = params.DejParam(QStringLiteral("NAZEV_TECH")))
        NazevTech->setText(p->Value().toString());
    UkazStav(params, QStringLiteral("JE_TO_POJEM"), Pojem);
    UkazStav(params, QStringLiteral("JE_TO_HELP"), Help);
    if (const TKFilterParam* p = params.DejParam(QStringLiteral("ID_VLASTNIK")))
        Odpoved->SetIdUzivatele(p->Value().toString());
    // Without the referent's list the parameter is not even looked up, so the null RefEtapy is
    // never used.
    if (const TKFilterParam* p = RefEtapy ? params.DejParam(QStringLiteral("ID_REFET")) : nullptr)
        RefEtapy->SetIdUzivatele(p->Value().toString());
}

// Mirrors ParamsToVisual name by name; a parameter added to one has to be added to the other. The
// referent is again written only where its list exists.
void TZakladFiltruSM::VisualToParams(TKFilterParams& params) const
{
    if (TKFilterParam* p = params.DejParam(QStringLiteral("NAZEV_TECH")))
        p->SetValue(NazevTech->text());
    NastavStav(params, QStringLiteral("JE_TO_POJEM"), Pojem);
    NastavStav(params, QStringLiteral("JE_TO_HELP"), Help);
    if (TKFilterParam* p = params.DejParam(QStringLiteral("ID_VLASTNIK")))
        p->SetValue(IdNeboNula(Odpoved));
    if (TKFilterParam* p = RefEtapy ? params.DejParam(QStringLiteral("ID_REFET")) : nullptr)
        p->SetValue(IdNeboNula(RefEtapy));
}

// Adding the edits to this layout makes the group their parent in place of the frame. The caller's
// pointers stay valid and go on being used to read and set the bounds.
QGroupBox* SkupinaUrovneZpracovani(QWidget* rodic, QLineEdit* od, QLineEdit* po)
{
    auto* uroven = new QGroupBox(QStringLiteral("Úroveň zpracování"), rodic);
    auto* meze = new QHBoxLayout(uroven);
    meze->addWidget(new QLabel(QStringLiteral("Od [%]"), uroven));
    meze->addWidget(od);
    meze->addWidget(new QLabel(QStringLiteral("Do [%]"), uroven));
    meze->addWidget(po);
    return uroven;
}

TFrameFiltPanelSMField::TFrameFiltPanelSMField(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruSM::Field(), parent),
      FZaklad(this, QStringLiteral("Odpověd.osoba za objekt"), true),
      FUrovenOd(new QLineEdit(QStringLiteral("0"), this)), FUrovenDo(new QLineEdit(QStringLiteral("100"), this)),
      FPovinny(TristavovyBox(QStringLiteral("Je field povinný?"), this)),
      FLog(TristavovyBox(QStringLiteral("Má se logovat?"), this)),
      FImpl(TristavovyBox(QStringLiteral("Existuje Impl. hodnota?"), this)),
      FSchvalen(TristavovyBox(QStringLiteral("Schváleno"), this)),
      FVirtual(TristavovyBox(QStringLiteral("Virtuální"), this)), FDatTyp(new QComboBox(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FZaklad.Udaje);
    layout->addWidget(SkupinaUrovneZpracovani(this, FUrovenOd, FUrovenDo));
    for (QCheckBox* box : {FPovinny, FLog, FImpl, FSchvalen, FVirtual}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelSMField::DoVisualToParams);
    }
    auto* typ = new QFormLayout;
    typ->addRow(QStringLiteral("Datový typ"), FDatTyp);
    layout->addLayout(typ);
    layout->addStretch();
    for (QLineEdit* edit : {FUrovenOd, FUrovenDo})
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelSMField::DoVisualToParams);
    connect(FDatTyp, &QComboBox::activated, this, &TFrameFiltPanelSMField::DoVisualToParams);
    // VyberDatovyTyp can select only rows that are already loaded, so the list is filled before
    // any parameters are shown.
    NaplnComboDatTyp();
    // Names the filter bar that belongs to this frame; the bar is created only when the function
    // is called with its parent.
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarSMField(p); };
    Dokonci();
}

void TFrameFiltPanelSMField::NaplnDatoveTypy(QComboBox* combo)
{
    // Any row at all counts as filled. A second call therefore adds no duplicates, but it does not
    // repeat a read that failed after the first row either.
    if (combo->count() > 0)
        return;
    // Added before the connection is asked for, so the list offers "no type" even without a
    // session.
    combo->addItem(QStringLiteral("<neurčeno>"), 0);
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    TKCteni cteni(*session->QuePomocny(), TDruhFiltruSM::DotazTypu());
    // The code is what the user sees; the ID goes with the row as its data, which VyberDatovyTyp
    // searches and DejID_TYPU returns.
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        combo->addItem(data.FieldByName(QStringLiteral("KOD_SMDTT"))->AsString(),
                       data.FieldByName(QStringLiteral("ID_SMDTT"))->AsInteger());
}

void TFrameFiltPanelSMField::VyberDatovyTyp(QComboBox* combo, const QVariant& id)
{
    // findData gives -1 for an ID that is not listed, and max turns it into row 0, "<neurčeno>". A
    // value that is no number converts to 0 and ends on the same row.
    combo->setCurrentIndex(std::max(0, combo->findData(id.toInt())));
}

void TFrameFiltPanelSMField::NaplnComboDatTyp()
{
    // The list is only a help to choose: the frame works without it.
    try {
        NaplnDatoveTypy(FDatTyp);
    } catch (std::exception&) {
    }
}

int TFrameFiltPanelSMField::DejID_TYPU() const
{
    // Index -1 means that the list has no current row; it gives the same 0 as "<neurčeno>".
    return FDatTyp->currentIndex() < 0 ? 0 : FDatTyp->currentData().toInt();
}

// Both directions go through this one table, so a box is always read from and written to the same
// parameter. A new three-state box needs a row here besides its place in the constructor's loop.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelSMField::TristavoveBoxy() const
{
    return {{FPovinny, QStringLiteral("POVINNY")},
            {FLog, QStringLiteral("LOGOVAT")},
            {FImpl, QStringLiteral("DEFAULT_VALUE")},
            {FSchvalen, QStringLiteral("SCHVALENO")},
            {FVirtual, QStringLiteral("VIRTUALNI")}};
}

void TFrameFiltPanelSMField::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    FZaklad.ParamsToVisual(*params);
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("UROVEN_ZPRAC_OD")))
        FUrovenOd->setText(p->Value().toString());
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("UROVEN_ZPRAC_DO")))
        FUrovenDo->setText(p->Value().toString());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        UkazStav(*params, jmeno, box);
    if (const TKFilterParam* p = params->DejParam(QStringLiteral("TYP")))
        VyberDatovyTyp(FDatTyp, p->Value());
}

void TFrameFiltPanelSMField::VisualToParams()
{
    TKFilterParams* params = GetParams();
    FZaklad.VisualToParams(*params);
    // The last member of each tuple is the bound used for an empty text: 0 for the lower and 100
    // for the upper, which together leave the whole range open.
    for (const auto& [edit, jmeno, prazdna] : {std::tuple{FUrovenOd, "UROVEN_ZPRAC_OD", 0},
                                               std::tuple{FUrovenDo, "UROVEN_ZPRAC_DO", 100}}) {
        TKFilterParam* p = params->DejParam(QLatin1String(jmeno));
        if (!p)
            continue;
        const QString text = edit->text().trimmed();
        // An empty text counts as valid at once and toInt is not called. For "40" ok starts false
        // and the conversion sets it; for "4x" it stays false.
        bool ok = text.isEmpty();
        const int uroven = ok ? prazdna : text.toInt(&ok);
        if (!ok) {
            ZobrazZpravu(TDruhFiltruSM::ChybaUrovne());
            // Leaves the whole method, not just the loop: the boxes and the data type are not
            // written. With a bad upper bound the lower one has already been stored.
            return;
        }
        p->SetValue(uroven);
    }
    for (const auto& [box, jmeno] : TristavoveBoxy())
        NastavStav(*params, jmeno, box);
    if (TKFilterParam* p = params->DejParam(QStringLiteral("TYP")))
        p->SetValue(DejID_TYPU());
}
