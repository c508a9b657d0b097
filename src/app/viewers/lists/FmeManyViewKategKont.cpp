/*
 * Extends the linked-object list with two displays that depend on it: a memo bound to a second
 * query on TVAZBY, and a recapitulation frame for the master contact. The dataset hooks for
 * scrolling, opening and refreshing run the base part first and then reach NactiVazbu, which
 * reloads the link of the current row. A new master is passed on to the frame, and a list refresh
 * makes the frame reload too. The assignment command opens a modal window over the same contact
 * and refreshes the list afterwards.
 */
#include "app/viewers/lists/FmeManyViewKategKont.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/dialogs/FrmVazbyTridy.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/controls/KMemo.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QToolBar>

namespace {

const QString KodTridyKategorie = QStringLiteral("OBSLSS");

// The base constructor takes this dataset over, so it has to be set up completely here, before any
// member of the derived class exists.
std::unique_ptr<TKWQuerySezDO> SeznamKategorii()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&Session());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

} // namespace

TFmManyViewKategKont::TFmManyViewKategKont(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FmManyViewKategKont"), QStringLiteral("OBSL"), SeznamKategorii()),
      FQueVazba(std::make_unique<TKWQuery>()), FDsVazba(std::make_unique<TDataSource>())
{
    SetKodTridyAktual(KodTridyKategorie);
    FQueVazba->setObjectName(QStringLiteral("QueVazba"));
    FQueVazba->SetConnection(&Session());
    FQueVazba->SetCommandText(QStringLiteral("SELECT * FROM TVAZBY WHERE ID_VAZBY =:IdVazby;"));
    FDsVazba->SetDataSet(FQueVazba.get());

    auto* titulek = new QLabel(QStringLiteral("Kategorie, do kterých je zařazeno"), this);
    titulek->setObjectName(QStringLiteral("LblTitulek"));
    QFont pismo = titulek->font();
    pismo.setBold(true);
    titulek->setFont(pismo);
    // insertWidget exists on QBoxLayout but not on QLayout, so the cast relies on the base class
    // having given this widget a box layout. Index 0 puts the title above what the base laid out;
    // the memo is appended below it.
    auto* rozvrh = static_cast<QBoxLayout*>(layout());
    rozvrh->insertWidget(0, titulek);
    FPoznamka = new TKDBMemo(this);
    FPoznamka->setObjectName(QStringLiteral("KDBRichEditPoznamka"));
    FPoznamka->SetDataSource(FDsVazba.get());
    FPoznamka->SetDataField(QStringLiteral("POZNAMKA_VAZBY"));
    FPoznamka->SetReadOnly(true);
    // Caps the note at about five lines of text: a font 16 pixels high gives a limit of 80 pixels.
    FPoznamka->setMaximumHeight(FPoznamka->fontMetrics().height() * 5);
    rozvrh->addWidget(FPoznamka);

    FRekapitulace = RamecVazeb<IFrameKontaktRekapitulace>(TKRamceVazeb::Current().KontaktRekapitulace, PanelPlocha(),
                                                          "KontaktRekapitulace");
    PanelPlocha()->layout()->addWidget(FRekapitulace->Ramec());

    FActZarazovani = NovaAkce("KActQueZarazovani", QStringLiteral("Zařazení a vyřazení"),
                              QStringLiteral("Zařadit a vyřadit do/z kategorií"));
    connect(FActZarazovani, &QAction::triggered, this, [this] { KActQueZarazovaniExecute(); });
    KXToolBarZaklad()->addAction(FActZarazovani);
    // Called again here because the action has only just been created, and a virtual call made
    // during the base constructor would not reach this class's override.
    RefrEnabAkce();
}

TFmManyViewKategKont::~TFmManyViewKategKont()
{
    // The memo is a child widget, deleted by the QWidget destructor after the members of this
    // class are gone. It must let go of the data source here, or it would still point at a
    // destroyed one.
    FPoznamka->SetDataSource(nullptr);
    FDsVazba->SetDataSet(nullptr);
    FQueVazba->Close();
}

void TFmManyViewKategKont::SetInfoProdej(bool info)
{
    FRekapitulace->SetInfoProdej(info);
}

void TFmManyViewKategKont::SetInfoNakup(bool info)
{
    FRekapitulace->SetInfoNakup(info);
}

void TFmManyViewKategKont::SetInfoEkonom(bool info)
{
    FRekapitulace->SetInfoEkonom(info);
}

void TFmManyViewKategKont::SetMasterObjekt(const TKDatObjekt* objekt)
{
    TFmManyView::SetMasterObjekt(objekt);
    if (objekt && !objekt->Id().isEmpty()) {
        // The categories' own light yellow instead of the plain list's.
        QPalette paleta = DBGrid()->palette();
        paleta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
        DBGrid()->setPalette(paleta);
        FRekapitulace->SetKontakt(*objekt);
    } else {
        FQueVazba->Close();
    }
}

void TFmManyViewKategKont::RefreshSeznam()
{
    TFmManyView::RefreshSeznam();
    FRekapitulace->RefreshData();
}

void TFmManyViewKategKont::QueSeznamDOAfterScroll()
{
    TFmManyView::QueSeznamDOAfterScroll();
    NactiVazbu();
}

void TFmManyViewKategKont::QueSeznamDOAfterOpen()
{
    TFmManyView::QueSeznamDOAfterOpen();
    QueSeznamDOAfterRefresh();
}

void TFmManyViewKategKont::QueSeznamDOAfterRefresh()
{
    TFmManyView::QueSeznamDOAfterRefresh();
    NactiVazbu();
}

void TFmManyViewKategKont::RefrEnabAkce()
{
    TFmManyView::RefrEnabAkce();
    // The pointer is null until the constructor creates the action; a call before that does just
    // the base part.
    if (FActZarazovani)
        FActZarazovani->setEnabled(Master().Nacten());
}

void TFmManyViewKategKont::KActQueEdtSouvisiExecute()
{
    TFmManyView::KActQueEdtSouvisiExecute();
    // Editing can change the note without moving the cursor, so no scroll event can be relied on
    // to reload it.
    NactiVazbu();
}

// The link of the current row, for its note.
void TFmManyViewKategKont::NactiVazbu()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const QString idVazby = seznam && seznam->Active() ? seznam->DejIdVazby() : QString();
    // Closed before the id is tested, so a row without a link leaves the memo empty instead of
    // showing the previous row's note.
    FQueVazba->Close();
    if (idVazby.isEmpty())
        return;
    FQueVazba->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(idVazby.toLongLong());
    FQueVazba->Open();
}

void TFmManyViewKategKont::KActQueZarazovaniExecute()
{
    TFormVazbyTridy okno(this);
    okno.TabulkaProti(QStringLiteral("TSLOZK"));
    okno.IdObjctZaklad(MasterObjekt()->Id());
    okno.StranaZaklad(u'A');
    okno.IdTypVazby(TKTypVazby::RoleKategorie);
    // TSLOZK holds every kind of folder: only categories are offered.
    okno.PodminkaDostupne(QStringLiteral("TRIDA_OBJCT .= \"OBSLSS\""));
    okno.SetNadpisDostupne(QStringLiteral("Dostupné kategorie"));
    okno.SetNadpisPrirazene(QStringLiteral("Přiřazené kategorie"));
    ZobrazFormular(&okno, true);
    // Runs however the window was closed, because its result is not examined.
    RefreshSeznam();
}
