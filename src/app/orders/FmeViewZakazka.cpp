/*
 * Shows one job in a tabbed viewer whose database-bound controls share the base viewer's data
 * source, so they follow the job query made in the constructor. The content and accounts pages
 * start empty, and each gets its frame the first time it is refreshed. A change of tab and a new
 * read of the object both lead to ObnovZalozku, which refreshes only the page in view. A pending
 * flag and the id last shown let the content page tell another job from the same one read again.
 * The accounts frame loads its form settings when it is created and stores them when the window
 * closes.
 */
#include "app/orders/FmeViewZakazka.h"

#include "app/orders/FramDokovUcty.h"
#include "app/orders/FramObsahZakazky.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsahZakazka.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString KodZakazky = TKWQueryObsahZakazka::KodZakazky;

// Fits a control with a parent constructor, SetDataSource and SetDataField. The parent owns the
// result. Both names pass through QLatin1String, so keep them plain ASCII.
template <class T>
T* PoleZakazky(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

// Read-only and focused by click alone: Tab skips the field, yet its text can still be selected
// and copied.
QLineEdit* UdajZakazky(QWidget* rodic, const char* jmeno)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

} // namespace

TFmViewZakazka::TFmViewZakazka(QWidget* owner) : TFmView(owner, KodZakazky, true)
{
    setObjectName(QStringLiteral("FmViewZakazka"));
    auto* query = new TKWQueryTrida(nullptr);
    // Qt parentage makes the window the query's owner, so nothing here deletes it.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueZakazka"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(KodZakazky);
    SetQueObjekt(query);
    VytvorDetail();
    // The calculation and recapitulation pages hold nothing yet.
    NovaZalozka("TabShKalkulace", QStringLiteral("Kalkulace"));
    NovaZalozka("TabShRekapitulace", QStringLiteral("Rekapitulace"));
    FTabShObsah = NovaZalozka("TabShObsah", QStringLiteral("Obsah"));
    FTabShUcty = NovaZalozka("TabShUcty", QStringLiteral("Účty"));
    // Null when nobody is signed in or the user is of another kind; the accounts tab is then
    // hidden.
    const auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    // The page is hidden, not left out, so FTabShUcty stays valid for the comparison in
    // ObnovZalozku.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShUcty), user && user->UcetniZalozkyViditelne());
    // The guard ignores tab changes that come while the window is still being set up, so no frame
    // is built too early. The connection is kept for the destructor.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozku();
    });
    // Only enlarges: a size of 1000 x 500 becomes 1000 x 600.
    resize(size().expandedTo(QSize(900, 600)));
}

TFmViewZakazka::~TFmViewZakazka()
{
    // The base destructors delete the tab widget, which may signal a tab change as its pages go.
    // By then this part of the object no longer exists, so the handler must be cut off first.
    disconnect(FZmenaZalozky);
}

void TFmViewZakazka::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewZakazka(vlastnik); };
    RegistrujProhlizec(KodZakazky, QStringLiteral("TFmViewZakazka"), QStringLiteral("Prohlížeč zakázky"), trida, false,
                       0);
}

// The page gets a layout without margins at once, because the refresh methods later add their
// frame through layout(). Tabs stand in the order of the calls.
QWidget* TFmViewZakazka::NovaZalozka(const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(PgCtrViewObjct());
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(zalozka, titulek);
    return zalozka;
}

void TFmViewZakazka::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    auto* zaklad = new QGroupBox(detail);
    zaklad->setObjectName(QStringLiteral("GrBoxZakladniData"));
    auto* formZaklad = new QFormLayout(zaklad);
    auto* zodpovida = PoleZakazky<TKDBEditObjekt>(zaklad, zdroj, "DBEdObjZodpovida", "ID_OWNUSR_OBJCT");
    zodpovida->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    formZaklad->addRow(QStringLiteral("Zodpovídá"), zodpovida);
    FNazev = PoleZakazky<TKDBEdit>(zaklad, zdroj, "DBEdNazev", "NAZEV_OBJCT");
    formZaklad->addRow(QStringLiteral("Název"), FNazev);
    // The empty label keeps the second name field in the field column, right under the name.
    formZaklad->addRow(QString(), PoleZakazky<TKDBEdit>(zaklad, zdroj, "DBEdNazevExt", "NAZEV_EXT_OBJCT"));
    FSmlouva = PoleZakazky<TKDBEditObjekt>(zaklad, zdroj, "KDBEdObjSmlouva", "ID_SMLOU_ZAKAZ");
    FSmlouva->SetKodTridy(QStringLiteral("OBDMSMBE"));
    formZaklad->addRow(QStringLiteral("Smlouva"), FSmlouva);

    auto* parametry = new QGroupBox(detail);
    parametry->setObjectName(QStringLiteral("GrBoxParametry"));
    auto* formParam = new QFormLayout(parametry);
    formParam->addRow(QStringLiteral("Naše číslo"), PoleZakazky<TKDBEdit>(parametry, zdroj, "DBEdCisloObjektu", "CISLO_OBJCT"));
    formParam->addRow(QStringLiteral("Zákaz. číslo"), PoleZakazky<TKDBEdit>(parametry, zdroj, "DbEdCisloZak", "VASE_CISLO_PROCS"));
    FCena = UdajZakazky(parametry, "DbEdCenaCelk");
    FZahajeni = UdajZakazky(parametry, "DtPickDatZahajeni");
    FUkonceni = UdajZakazky(parametry, "DtPickDatUkonceni");
    formParam->addRow(QStringLiteral("Cena celk."), FCena);
    formParam->addRow(QStringLiteral("Dat.zahájení"), FZahajeni);
    formParam->addRow(QStringLiteral("Dat.ukončení"), FUkonceni);

    // The job's own switches (a job keeps no columns of a product change).
    FVlastnosti = new TKBoxProcProperty(detail);
    FVlastnosti->setObjectName(QStringLiteral("BoxProcProperty"));
    FVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FVlastnosti->SetKodTridy(KodZakazky);
    FVlastnosti->SetVerticalStep(20);
    FVlastnosti->SetDataSource(zdroj);

    FZakaznik = new TKBoxAdresa(detail);
    FZakaznik->setObjectName(QStringLiteral("BoxAdrZakaznik"));
    FZakaznik->setTitle(QStringLiteral("Zákazník"));
    FZakaznik->SetKodTridy(QStringLiteral("OBSU"));
    FZakaznik->SetDruhAdresy(k_daHlavni);
    FZakaznik->SetRezim(k_raKomplet);
    FZakaznik->SetDataSource(zdroj);
    FZakaznik->SetDataFieldSubjc(QStringLiteral("ID_SUBJC_ZAKAZ"));
    FStav = new TKBoxProcState(detail);
    FStav->setObjectName(QStringLiteral("BoxProcState"));
    FStav->Loaded();
    FStav->SetDataSource(zdroj);
    auto* poznamka = PoleZakazky<TKDBRichEdit>(detail, zdroj, "DBRiEdTextSlUsr", "TEXT_OBJCT");

    auto* levy = new QVBoxLayout;
    levy->addWidget(zaklad);
    levy->addWidget(parametry);
    levy->addWidget(FVlastnosti);
    levy->addStretch();
    auto* pravy = new QVBoxLayout;
    pravy->setObjectName(QStringLiteral("PanelDalsi"));
    pravy->addWidget(FZakaznik);
    pravy->addWidget(FStav);
    // The note takes all the height left in the right column; on the left a stretch does, which
    // keeps the groups at the top.
    pravy->addWidget(poznamka, 1);
    auto* rozvrh = new QHBoxLayout;
    rozvrh->addLayout(levy, 1);
    rozvrh->addLayout(pravy, 1);
    VlozPodDetail(detail, rozvrh);
    // The name gets the first focus although the edit for "Zodpovídá" stands above it.
    SetPrvniEdit(FNazev);
}

void TFmViewZakazka::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    TField* zakaznik = QueObjekt()->FindField(QStringLiteral("ID_SUBJC_ZAKAZ"));
    // The prefix test accepts longer codes too: OBSUOSUZ passes, OBDMSMBE does not. A master
    // without an id cannot be referred to, so it is ignored.
    if (!master || master->Id().isEmpty() || !master->KodTridy().startsWith(QLatin1String("OBSU")) || !zakaznik)
        return;
    // If the field has no definition, the link setting stays as it was.
    zakaznik->SetAsString(master->Id());
    // A field that keeps its own relation to the customer needs no link.
    if (const TWbField* definice = DejWbField(zakaznik))
        SetPredvyplnitVazbu(!(definice->Priznaky & fwMaRoli));
}

void TFmViewZakazka::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // Set even when the content page is not in view. Its id may be unchanged after a save, and
    // without the flag the next showing would keep the old rows.
    FObnovitObsah = true;
    ObnovZalozku();
}

// Pages other than these two need nothing. One that is out of view catches up when its tab is
// chosen.
void TFmViewZakazka::ObnovZalozku()
{
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShObsah)
        TabShObsahRefreshObsahu();
    else if (zalozka == FTabShUcty)
        TabShUctyRefreshObsahu();
}

void TFmViewZakazka::TabShObsahRefreshObsahu()
{
    try {
        if (!FObsah) {
            FObsah = new TFrameObsahZakazky(FTabShObsah);
            FObsah->SetDsZakazka(DsObjekt());
            FTabShObsah->layout()->addWidget(FObsah);
        }
        // A job being inserted is shown as no job: null object, empty id.
        const bool vklada = QueObjekt()->State() == TDataSetState::dsInsert;
        const TKDatObjekt* zakazka = vklada ? nullptr : GetAktObj();
        const QString id = zakazka ? zakazka->Id() : QString();
        // Going from job 15 to 16 sets the new object; 15 read again only refreshes the rows;
        // returning to the tab with 15 unchanged does neither.
        if (id != FIdObsahu) {
            FIdObsahu = id;
            FObsah->SetAktObj(zakazka);
        } else if (FObnovitObsah) {
            FObsah->Obnov();
        }
        // An exception skips this line, so a pending refresh stays pending for the next showing.
        FObnovitObsah = false;
    } catch (std::exception& e) {
        // Handled here because this also runs from a Qt signal, through which exceptions must not
        // pass.
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShObsahRefreshObsahu"));
    }
}

void TFmViewZakazka::TabShUctyRefreshObsahu()
{
    try {
        if (!FUcty) {
            FUcty = new TFrameDokovUcty(FTabShUcty);
            FTabShUcty->layout()->addWidget(FUcty);
            FUcty->SetAktObj(GetAktObj());
            FUcty->NactiFormProperty(GetFormProperty());
            // The frame has just been given its object; going on would load the same accounts
            // twice.
            return;
        }
        const TKDatObjekt* zakazka = FUcty->Doklad();
        const TKDatObjekt* akt = GetAktObj();
        // A null on either side also goes to SetAktObj, which is how the frame learns that there
        // is no job. Unlike the content page, the same job is read again at each showing.
        if (!zakazka || !akt || zakazka->Id() != akt->Id())
            FUcty->SetAktObj(akt);
        else
            FUcty->Obnov();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShUctyRefreshObsahu"));
    }
}

void TFmViewZakazka::DoClose(TCloseAction& action)
{
    // If the tab was never shown there is no frame, and the stored settings are left alone.
    if (FUcty)
        FUcty->UlozFormProperty(GetFormProperty());
    TFmView::DoClose(action);
}
