/*
 * Shows and edits one purchase price list: a detail page bound to the query, and two further tabs
 * whose frames are created when first needed. Changing the tab or the object refreshes only the
 * visible tab, and a hidden one catches up when it is chosen. Each refresh compares the frame's
 * list id with the current one to decide between loading another list and reading the same one
 * again. Saving first asks the products frame for consent, and closing stores its settings before
 * both frames let go of their list.
 */
#include "app/stock/FmeViewCenikNak.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramCenikNakExterni.h"
#include "app/stock/FramCenikNakupProdukty.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/style/KBarvy.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

TFmViewCenikNak::TFmViewCenikNak(QWidget* owner) : TFmView(owner, KCenikNak::KodTridy, false)
{
    setObjectName(QStringLiteral("FmViewCenikNak"));
    auto* query = new TKWQueryTrida(nullptr);
    // Made without an owner, the query gets the viewer as its Qt parent, which deletes it with the
    // viewer.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueCenNakup"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(KCenikNak::KodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    query->SetKodTridy(KCenikNak::KodTridy);
    // An expired list's name shows in the colour the query gives it.
    query->OnColorNazevChange = [this](TKWQueryTrida* q) { QueObjektColorNazevChange(q); };
    // The query is set before the detail is built, because the detail's controls bind to
    // DsObjekt().
    SetQueObjekt(query);
    VytvorDetail();
    FTabShProdukty = new QWidget(PgCtrViewObjct());
    FTabShProdukty->setObjectName(QStringLiteral("TabShProdukty"));
    (new QVBoxLayout(FTabShProdukty))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(1, FTabShProdukty, QStringLiteral("Produkty"));
    FTabShExtCenik = new QWidget(PgCtrViewObjct());
    FTabShExtCenik->setObjectName(QStringLiteral("TabShExtCenik"));
    (new QVBoxLayout(FTabShExtCenik))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(2, FTabShExtCenik, QStringLiteral("Externí ceník"));
    // The connection is kept for the destructor. Tab changes before the viewer is initialised are
    // ignored, as there is no object to show yet.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (!Inicializovan())
            return;
        if (PgCtrViewObjct()->currentWidget() == FTabShProdukty)
            TabShProduktyRefreshObsahu();
        else if (PgCtrViewObjct()->currentWidget() == FTabShExtCenik)
            TabShExtCenikRefreshObsahu();
    });
    resize(size().expandedTo(QSize(900, 620)));
}

TFmViewCenikNak::~TFmViewCenikNak()
{
    // The base destructors remove the tabs, which can change the current one. The lambda would
    // then use members of this class that are already destroyed.
    disconnect(FZmenaZalozky);
}

void TFmViewCenikNak::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewCenikNak(vlastnik); };
    RegistrujProhlizec(KCenikNak::KodTridy, QStringLiteral("TFmViewCenikNak"),
                       QStringLiteral("Prohlížeč ceníku nákupního"), trida, false, 0);
}

void TFmViewCenikNak::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const auto pole = [zdroj](auto* prvek, const char* jmeno) {
        return KCenyNakupuOvladace::PoleHlavicky(prvek, zdroj, jmeno);
    };
    auto* hlavicka = new QGroupBox(QStringLiteral("Nákupní ceník"), detail);
    auto* formular = new QFormLayout(hlavicka);
    FEdNazev = KCenyNakupuOvladace::PridejNazevACislo(formular, hlavicka, zdroj, Akce().ActCiselnaRada);
    formular->addRow(QStringLiteral("Měna"), pole(new TKDBEdit(hlavicka), "MENA_SMLOU"));
    KCenyNakupuOvladace::PridejPlatnost(formular, hlavicka, zdroj);
    auto* informativni = pole(new TKDBCheckBox(hlavicka), "INFORMATIVNI_CNNAK");
    informativni->setText(QStringLiteral("Ceník má pouze informativní charakter"));
    formular->addRow(QString(), informativni);
    KCenyNakupuOvladace::PridejAutora(formular, hlavicka, zdroj);
    FDodavatel = new TKBoxAdresa(detail);
    FDodavatel->setObjectName(QStringLiteral("KBoxAdresaDodavatel"));
    FDodavatel->setTitle(QStringLiteral("Dodavatel"));
    FDodavatel->SetKodTridy(QStringLiteral("OBSU"));
    FDodavatel->SetDruhAdresy(k_daHlavni);
    FDodavatel->SetRezim(k_raKomplet);
    FDodavatel->SetZobrazIco(true);
    FDodavatel->SetDataSource(zdroj);
    FDodavatel->SetDataFieldSubjc(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    // The list's own text fills the rest of the page.
    auto* text = pole(new TKDBRichEdit(detail), "TEXT_OBJCT");
    auto* rozvrh = new QVBoxLayout;
    rozvrh->addWidget(hlavicka);
    rozvrh->addWidget(FDodavatel);
    rozvrh->addWidget(text, 1);
    VlozPodDetail(detail, rozvrh);
    SetPrvniEdit(FEdNazev);
}

void TFmViewCenikNak::QueObjektColorNazevChange(TKWQueryTrida* query)
{
    // The query gets its colour handler before VytvorDetail creates the edit, so an early call can
    // find no edit.
    if (!FEdNazev)
        return;
    // The palette is copied and only its text colour replaced, so the other colours of the edit
    // stay.
    QPalette paleta = FEdNazev->palette();
    paleta.setColor(QPalette::Text, BarvaZCisla(quint32(query->BarvaNazvu)));
    FEdNazev->setPalette(paleta);
}

void TFmViewCenikNak::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // A frame on a hidden tab may still hold the previous list. The tab's change handler compares
    // the ids and corrects it before use.
    if (PgCtrViewObjct()->currentWidget() == FTabShProdukty)
        TabShProduktyRefreshObsahu();
    else if (PgCtrViewObjct()->currentWidget() == FTabShExtCenik)
        TabShExtCenikRefreshObsahu();
}

void TFmViewCenikNak::TabShExtCenikRefreshObsahu()
{
    try {
        // Created at the first visit, so a viewer whose tab is never opened does not pay for it.
        // The stored form settings are read just this once, before the first list is set.
        if (!FExtCenik) {
            FExtCenik = new TFrameCenikNakExterni(FTabShExtCenik);
            FTabShExtCenik->layout()->addWidget(FExtCenik);
            FExtCenik->NactiFormProperty(GetFormProperty());
        }
        const bool vklada = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
        const TKDatObjekt* cenik = vklada ? nullptr : GetAktObj();
        const QString id = cenik ? cenik->Id() : QString();
        // With list 120 in the frame, moving to 121 calls SetCenik, while a return to 120 only
        // reads it again. A record being inserted gives an empty id, so the frame drops the
        // previous list.
        if (FExtCenik->Cenik().Id() != id)
            FExtCenik->SetCenik(cenik);
        else
            FExtCenik->Obnov();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShExtCenikRefreshObsahu"));
    }
}

void TFmViewCenikNak::TabShProduktyRefreshObsahu()
{
    try {
        const bool novy = !FProdukty;
        if (novy) {
            FProdukty = new TFrameCenikNakupProdukty(FTabShProdukty);
            FTabShProdukty->layout()->addWidget(FProdukty);
        }
        // A new list has no products until it is saved.
        const bool vklada = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
        const TKDatObjekt* cenik = vklada ? nullptr : GetAktObj();
        const QString id = cenik ? cenik->Id() : QString();
        // The same choice as for the external list: another id sets the list, an equal one, two
        // empty ones included, only refreshes the frame.
        if (FProdukty->Cenik().Id() != id)
            FProdukty->SetCenik(cenik);
        else
            FProdukty->Obnov();
        // Read once, and only after the frame has its list, unlike the external frame, which reads
        // its settings first.
        if (novy)
            FProdukty->NactiIni(GetFormProperty());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShProduktyRefreshObsahu"));
    }
}

bool TFmViewCenikNak::ZkontrolujUlozeni()
{
    // A frame that was never created has nothing pending. When an existing one refuses, the base
    // check is not run and the save does not go on.
    if (FProdukty && !FProdukty->LzeZmenitAktObj())
        return false;
    return TFmView::ZkontrolujUlozeni();
}

void TFmViewCenikNak::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // Both defaults are optional: a field missing from the dataset is skipped without an error.
    if (TField* pozice = dataSet->FindField(QStringLiteral("SML_POZICE_SMLOU")))
        pozice->SetAsString(QStringLiteral("D"));
    if (TField* konec = dataSet->FindField(QStringLiteral("DAT_END_SMLOU")))
        konec->SetAsDateTime(ToQDateTime(KCenikNak::Neomezeno));
}

// A list made from a supplier is that supplier's, named after him.
void TFmViewCenikNak::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* vzor = GetMasterObj();
    // Without a master the new list keeps just the base's defaults.
    if (!vzor || vzor->Id().isEmpty())
        return;
    const bool kontakt = vzor->KodTridy().startsWith(QLatin1String("OBSU"));
    // A contact is the supplier itself, recognised by the beginning of its class code. For another
    // object the id comes from its actor and may be empty, in which case no partner is filled in.
    const QString dodavatel = kontakt ? vzor->Id() : vzor->DejIdActor();
    TField* partner = QueObjekt()->FindField(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    // A partner that is already filled in is kept, and then the offer of a link stays as it was
    // too.
    if (partner && partner->IsNull() && !dodavatel.isEmpty()) {
        partner->SetAsString(dodavatel);
        // The supplier's relation comes with the partner: no other link is offered.
        SetPredvyplnitVazbu(false);
    }
    TField* nazev = QueObjekt()->FindField(QStringLiteral("NAZEV_OBJCT"));
    // Only an empty name is replaced. A master named "Alfa" gives "Nákupní ceník - Alfa"; the name
    // is the master's own even when the supplier was taken from its actor.
    if (nazev && nazev->AsString().isEmpty())
        nazev->SetAsString(QStringLiteral("Nákupní ceník - ") + vzor->Nazev());
}

void TFmViewCenikNak::DoClose(TCloseAction& action)
{
    if (FProdukty) {
        // The settings are stored while the frame still has its list, and the base closes last.
        // With a tab never opened there is no frame, and the stored settings stay untouched.
        FProdukty->UlozIni(GetFormProperty());
        FProdukty->SetCenik(nullptr);
    }
    if (FExtCenik)
        FExtCenik->SetCenik(nullptr);
    TFmView::DoClose(action);
}
