/*
 * Builds the marketing action's viewer on top of TFmView: a header form bound to the object's data
 * source, and three tabs of linked objects described by one table. The constructor prepares the
 * query, then the detail, then the empty tab pages; a list frame is made when its page is first
 * current. A tab change and a change of the shown object both end in ObnovZalozku, which points
 * the visible list at the current object. On closing, the lists store their settings and let go of
 * that object before the base class closes.
 */
#include "app/contacts/FmeViewMarka.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A row's position is also its index in FZalozky and FSeznamy, so the table and the loops up to 3
// must change together. Titulek is the caption and also completes the page's object name: row 0
// gives "TabShProdukty". A TypVazby of 0 means no relation type is set on the list.
struct TSeznamMarky {
    const char* Titulek;
    const char* Jmeno;
    const char* KodTridy;
    int TypVazby;
};
// The contacts a marketing action addresses are linked by relation 133;
// products and documents by any.
const TSeznamMarky SeznamyMarky[] = {{"Produkty", "FmManyViewProdu", "OBPD", 0},
                                     {"Dokumenty", "FmManyViewDokum", "OBDM", 0},
                                     {"Kontakty", "FmManyViewKontakt", "OBSU", 133}};

} // namespace

TFmViewMarka::TFmViewMarka(QWidget* owner) : TFmView(owner, QStringLiteral("OBPCMA"), true, true)
{
    setObjectName(QStringLiteral("FmViewMarka"));
    auto* query = new TKWQueryTrida(nullptr);
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueMarka"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(QStringLiteral("OBPCMA"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    // Stands outside the try, so the query gets its class code even when the lookup above has
    // thrown.
    query->SetKodTridy(QStringLiteral("OBPCMA"));
    SetQueObjekt(query);
    VytvorDetail();
    VytvorZalozky();
    // expandedTo takes the larger value in each direction: a size of 900 x 400 becomes 900 x 560.
    resize(size().expandedTo(QSize(820, 560)));
}

// The pages go after this part of the viewer, and may change the current one as they go.
TFmViewMarka::~TFmViewMarka()
{
    // Qt cuts a receiver's connections only in ~QObject, later than ~QWidget deletes the child
    // pages. A tab change in between would run ObnovZalozku on members that no longer exist.
    disconnect(FZmenaZalozky);
}

void TFmViewMarka::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewMarka(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBPCMA"), QStringLiteral("TFmViewMarka"),
                       QStringLiteral("Prohlížeč marketingové akce"), trida, false, 0);
}

void TFmViewMarka::VytvorDetail()
{
    auto* rozvrh = new QVBoxLayout(TabShDetail());
    auto* hlavicka = new QGroupBox(QStringLiteral("Marketingová akce"), TabShDetail());
    auto* formular = new QFormLayout(hlavicka);
    FEdNazev = new TKDBEdit(hlavicka);
    FEdNazev->setObjectName(QStringLiteral("DBEditNazev"));
    FEdNazev->SetDataSource(DsObjekt());
    FEdNazev->SetDataField(QStringLiteral("NAZEV_OBJCT"));
    auto* rozsireni = new TKDBEdit(hlavicka);
    rozsireni->setObjectName(QStringLiteral("DBEditNazevExt"));
    rozsireni->SetDataSource(DsObjekt());
    rozsireni->SetDataField(QStringLiteral("NAZEV_EXT_OBJCT"));
    auto* odpovedny = new TKDBEditObjekt(hlavicka);
    odpovedny->setObjectName(QStringLiteral("EdObjOdpovedny"));
    odpovedny->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    odpovedny->SetDataSource(DsObjekt());
    odpovedny->SetDataField(QStringLiteral("ID_OWNUSR_OBJCT"));
    formular->addRow(QStringLiteral("Název marketingové akce"), FEdNazev);
    formular->addRow(QString(), rozsireni);
    formular->addRow(QStringLiteral("Odpovědný pracovník"), odpovedny);
    rozvrh->addWidget(hlavicka);
    // The stretch takes the spare height, so the group box stays at the top of a tall page.
    rozvrh->addStretch(1);
    SetPrvniEdit(FEdNazev);
}

void TFmViewMarka::VytvorZalozky()
{
    for (int i = 0; i < 3; ++i) {
        FZalozky[i] = new QWidget(PgCtrViewObjct());
        FZalozky[i]->setObjectName(QStringLiteral("TabSh") + QLatin1String(SeznamyMarky[i].Titulek));
        auto* rozvrh = new QVBoxLayout(FZalozky[i]);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        PgCtrViewObjct()->insertTab(1 + i, FZalozky[i], QString::fromUtf8(SeznamyMarky[i].Titulek));
    }
    // Connected after the three insertions, so ObnovZalozku does not run while FZalozky is still
    // being filled.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { ObnovZalozku(); });
}

// Serves just the page that is current; on another tab of the viewer the loop does nothing. A
// hidden list therefore keeps its former object until its tab is shown, when the tab change brings
// the control here again.
void TFmViewMarka::ObnovZalozku()
{
    for (int i = 0; i < 3; ++i) {
        if (PgCtrViewObjct()->currentWidget() != FZalozky[i])
            continue;
        try {
            // If making the list throws, FSeznamy[i] stays null and the next show of the tab tries
            // again. The set-up lambda captures popis by reference, so it may run only while
            // NaZalozce is being called.
            if (!FSeznamy[i]) {
                const TSeznamMarky& popis = SeznamyMarky[i];
                FSeznamy[i] = TFmManyViewObjct::NaZalozce(
                    FZalozky[i], QLatin1String(popis.Jmeno),
                    [&](TFmManyViewObjct& seznam) {
                        seznam.SetKodTridyAktual(QLatin1String(popis.KodTridy));
                        if (popis.TypVazby)
                            seznam.SetTypVazby(popis.TypVazby);
                    },
                    GetFormProperty());
            }
            // A new action has no links yet: the list waits for the save.
            const bool novy = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
            FSeznamy[i]->SetMasterPokudJiny(novy ? nullptr : GetAktObj());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
        }
    }
}

void TFmViewMarka::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    ObnovZalozku();
}

void TFmViewMarka::DoClose(TCloseAction& action)
{
    for (TFmManyViewObjct* seznam : FSeznamy)
        if (seznam) {
            // Settings are stored while the list still has its object. Lists whose tab was never
            // shown are null and store nothing.
            seznam->UlozIni(GetFormProperty());
            seznam->SetMasterObjekt(nullptr);
        }
    TFmView::DoClose(action);
}
