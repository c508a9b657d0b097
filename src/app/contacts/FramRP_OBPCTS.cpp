/*
 * Shows a task's summary: rows at the top and two tabs below, one with the note of the task's
 * relation, the other with a grid of related objects. NactiAzobraz fills the rows, has NactiVazbu
 * find the relation and then refreshes the tab in front. The related list is queried only while
 * its tab is shown and closed when the user goes back to the note. A double click in that grid
 * narrows the list to one class or widens it again.
 */
#include "app/contacts/FramRP_OBPCTS.h"

#include "app/contacts/model/KUkoly.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The class code the related list starts with and returns to after being narrowed.
const QString VsechnyTridy = QStringLiteral("OB");

} // namespace

// Creates the rows in the order of the member declarations, then builds the tabs in the panel's
// free area.
TFrameRP_OBPCTS::TFrameRP_OBPCTS(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryUkol>()),
      FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))), FTermin(Radky()->Vedle(QStringLiteral("Termín"))),
      FZadavatel(Radky()->Radek(QStringLiteral("Zadavatel"))), FResitel(Radky()->Radek(QStringLiteral("Řešitel"))),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Vedle(QStringLiteral("Číslo"))),
      FNadrazeny(Radky()->Radek(QStringLiteral("Nadřazený "))),
      FDatUskut(Radky()->Radek(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"))),
      FStav(Radky()->Radek(QStringLiteral("Stav"))), FPriorita(Radky()->Vedle(QStringLiteral("Priorita"))),
      FQueSouvisi(std::make_unique<TKWQuerySezDO>()), FDsSouvisi(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameRP_OBPCTS"));
    NastavDotaz(FQue.get());
    QWidget* plocha = Radky()->Plocha();
    auto* rozvrh = new QVBoxLayout(plocha);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(plocha);
    FStranky->setObjectName(QStringLiteral("KPgCtrRpUkol"));
    FStranky->setDocumentMode(true);
    FZadani = new TKRichEdit(FStranky);
    FZadani->setObjectName(QStringLiteral("KRichEdZadani"));
    FZadani->setReadOnly(true);
    FStranky->addTab(FZadani, QStringLiteral("Zadání a komentáře"));
    FTabSouvisi = new QWidget(FStranky);
    FTabSouvisi->setObjectName(QStringLiteral("KTabShSouvisi"));
    FStranky->addTab(FTabSouvisi, QStringLiteral("Souvisí"));
    // Every related object the user may read, templates and deleted ones
    // left out (the list's own conditions), by name.
    FQueSouvisi->setObjectName(QStringLiteral("QueSouvisi"));
    FQueSouvisi->SetConnection(Session());
    FQueSouvisi->SetKodTridy(VsechnyTridy);
    FQueSouvisi->SetMasterNalehavost(QLatin1Char('3'));
    FQueSouvisi->SetStranaSeskup(QStringLiteral("B"));
    FQueSouvisi->SetSeznamKomplet(false);
    FQueSouvisi->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FDsSouvisi->SetDataSet(FQueSouvisi.get());
    FGrSouvisi = new TKDBGrid(FTabSouvisi);
    FGrSouvisi->setObjectName(QStringLiteral("KDBGrUkolSouvisi"));
    FGrSouvisi->SetDataSource(FDsSouvisi.get());
    (new QVBoxLayout(FTabSouvisi))->addWidget(FGrSouvisi);
    FTabSouvisi->layout()->setContentsMargins(0, 0, 0, 0);
    connect(FGrSouvisi, &QAbstractItemView::doubleClicked, this, &TFrameRP_OBPCTS::KDBGrUkolSouvisiDblClick);
    rozvrh->addWidget(FStranky);
    // Connected after both tabs were added: adding the first one already changes the current tab,
    // and the handler would then run during construction.
    connect(FStranky, &QTabWidget::currentChanged, this, &TFrameRP_OBPCTS::KPgCtrRpUkolChange);
}

TFrameRP_OBPCTS::~TFrameRP_OBPCTS()
{
    // The grid is a child widget and outlives the members FDsSouvisi and FQueSouvisi, so it must
    // let go of the data source here.
    FGrSouvisi->SetDataSource(nullptr);
    FQueSouvisi->Close();
}

// Finds the value label by the object name the panel derives from the caption, so the caption must
// be passed exactly as in the constructor, for example "Stav". An unknown one gives an empty text.
QString TFrameRP_OBPCTS::HodnotaRadku(const QString& popisek) const
{
    const auto* hodnota = findChild<TKLabel*>(TPanelRadkuRP::JmenoHodnoty(popisek));
    return hodnota ? hodnota->text() : QString();
}

void TFrameRP_OBPCTS::NactiAzobraz()
{
    NastavVytvoreno(FVytvoreno.Hodnota);
    FCislo.Hodnota->setText(CisloObjektu());
    FDruh.Hodnota->setText(NazevTridy());
    FZadavatel.Hodnota->setText(NazevAutora());
    FDatUskut.Hodnota->setText(DatumVzniku());
    FNadrazeny.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    // Must run before the tab is refreshed, because the note is loaded by the relation id found
    // here.
    Zachyt(QStringLiteral("NactiAzobraz"), [this] { NactiVazbu(); });
    KPgCtrRpUkolChange();
}

void TFrameRP_OBPCTS::NactiVazbu()
{
    // Cleared first, so that an object without an id, without a relation or with a failed lookup
    // does not keep the previous task's relation and show its note.
    FIdVazby.clear();
    if (Objekt().Id().isEmpty())
        return;
    const KUkoly::TSouhrnUkolu souhrn = KUkoly::NactiSouhrn(*Session(), Objekt().Id());
    FIdVazby = souhrn.IdVazby;
    if (FIdVazby.isEmpty())
        return;
    FResitel.Hodnota->setText(souhrn.Resitel);
    // A deadline of 0 means none and is not written as a date.
    if (souhrn.Termin > 0)
        FTermin.Hodnota->SetDatum(souhrn.Termin);
    FPriorita.Hodnota->setText(souhrn.Priorita);
    FStav.Hodnota->setText(souhrn.Stav);
}

// Serves both the tab signal and NactiAzobraz, so a newly loaded task refreshes only the visible
// tab; the other one is read when the user switches to it.
void TFrameRP_OBPCTS::KPgCtrRpUkolChange()
{
    if (FStranky->currentWidget() == FZadani) {
        FQueSouvisi->Close();
        KTabShZadaniRefreshObsahu();
    } else {
        KTabShSouvisiRefreshObsahu();
    }
}

void TFrameRP_OBPCTS::KTabShSouvisiRefreshObsahu()
{
    // Closed before the id is tested, so an object without one shows no rows left from the
    // previous object.
    FQueSouvisi->Close();
    if (Objekt().Id().isEmpty())
        return;
    Zachyt(QStringLiteral("KTabShSouvisiRefreshObsahu"), [this] {
        FQueSouvisi->SetMasterIdObjct(Objekt().Id());
        FQueSouvisi->Open();
    });
}

// Works as a switch. With the list at "OB", a double click in the first column of a row whose
// class is "OBPCTS" leaves only that class; the next double click, in whichever column, goes back
// to "OB".
void TFrameRP_OBPCTS::KDBGrUkolSouvisiDblClick(const QModelIndex& bunka)
{
    QString trida;
    if (FQueSouvisi->GetKodTridy() != VsechnyTridy) {
        trida = VsechnyTridy;
    } else if (FQueSouvisi->Active() && !FQueSouvisi->IsEmpty() && bunka.column() == 0) {
        if (const TField* pole = FQueSouvisi->FindField(QStringLiteral("TRIDA_OBJCT")))
            trida = pole->AsString();
    }
    // Still empty when the click was in another column of the full list, or when the row gave no
    // class; the list then stays as it is.
    if (trida.isEmpty())
        return;
    FQueSouvisi->SetKodTridy(trida);
    KTabShSouvisiRefreshObsahu();
}

void TFrameRP_OBPCTS::KTabShZadaniRefreshObsahu()
{
    // Emptied before anything else, so a task without a relation, or a note that fails to load,
    // does not leave the previous text on display.
    FZadani->Clear();
    if (FIdVazby.isEmpty())
        return;
    Zachyt(QStringLiteral("KTabShZadaniRefreshObsahu"),
           [this] { FZadani->LoadFromStream(KUkoly::NactiPoznamkuVazby(*Session(), FIdVazby)); });
}
