/*
 * Lists the filters stored for a class and applies the condition of the chosen one to the list.
 * NastavTriduADataset loads the rows; ticking the accept action or moving to another row then
 * calls DoVisualToParams, and GetFilterExpr builds the condition. The parameter says only whether
 * a stored filter is applied, while the current row of FQueFiltry says which one, so whatever
 * moves that cursor can change the result. FQueObjekt supplies the field types against which a
 * stored text is read.
 */
#include "visual/filters/TFrameFiltryUlozene.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/filters/KUlozeneFiltry.h"
#include "nonvisual/filters/TKUserFilterText.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/filters/TFormFilterEditace.h"
#include "visual/filters/TKUserFilter.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Checked = QStringLiteral("ULOZENY_FILTR_CHECKED");

} // namespace

TFrameFiltryUlozene::TFrameFiltryUlozene(QWidget* parent)
    : TFrameFiltPanel(parent), FQueFiltry(std::make_unique<TKWQuery>()), FQueObjekt(std::make_unique<TKWQueryTrida>()),
      FDsFiltry(std::make_unique<TDataSource>()), FGrid(new TKDBGrid(this)), FBar(new QToolBar(this)),
      FNeniPodporovano(new QLabel(QStringLiteral("Vytváření a úpravy filtrů\nnejsou zatím podporovány"), this))
{
    DeklarujParam(*GetParams(), Checked, false);
    DeklarujParam(*GetParams(), QStringLiteral("ULOZENY_FILTR_BOOKMARK"), QString());
    KFilterAL().Loaded();
    FQueFiltry->SetName(QStringLiteral("QueFiltry"));
    FQueFiltry->SetConnection(DejKSQLConnection());
    FQueObjekt->SetName(QStringLiteral("QueObjekt"));
    FQueObjekt->SetConnection(DejKSQLConnection());
    // The grid is not connected yet; NastavTriduADataset attaches it once the query is open.
    FDsFiltry->SetDataSet(FQueFiltry.get());
    FQueFiltry->AfterScroll = [this](TDataSet*) { QueFiltryAfterScroll(); };

    FNeniPodporovano->setAlignment(Qt::AlignCenter);
    FNeniPodporovano->setStyleSheet(QStringLiteral("color: red"));
    FNeniPodporovano->setVisible(!JeVyvojar());
    FAkceptovat = FBar->addAction(QStringLiteral("Akceptovat filtr"));
    FAkceptovat->setCheckable(true);
    // QAction emits triggered for a user's click but not for setChecked, so ParamsToVisual can set
    // the tick without starting another round of parameter changes.
    connect(FAkceptovat, &QAction::triggered, this, &TFrameFiltryUlozene::TBtnAkceptovatFiltrClick);
    FBar->addSeparator();
    FNovy = FBar->addAction(QStringLiteral("Nový filtr"), this, &TFrameFiltryUlozene::KActNovyFiltrExecute);
    FEdit = FBar->addAction(QStringLiteral("Upravit filtr"), this, &TFrameFiltryUlozene::KActEditFiltrExecute);
    FSmazat = FBar->addAction(QStringLiteral("Smazat filtr"), this, &TFrameFiltryUlozene::KActSmazatFiltrExecute);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FNeniPodporovano);
    layout->addWidget(FBar);
    layout->addWidget(FGrid, 1);
    // The query is still closed here, so all four actions start disabled.
    NastavPovoleni();
    Dokonci();
}

// The members are destroyed before QWidget deletes its children, so the grid would outlive the
// data source it points to unless it is detached first. The scroll handler captures this and is
// cleared so that the query cannot call into a frame that is being destroyed.
TFrameFiltryUlozene::~TFrameFiltryUlozene()
{
    FGrid->SetDataSource(nullptr);
    FQueFiltry->AfterScroll = nullptr;
}

void TFrameFiltryUlozene::NastavSekci(TKFiltrSection* sekce)
{
    sekce->SetCaption(QStringLiteral("Uložený filtr"));
    sekce->SetColor(palette().color(QPalette::Button));
    // With no callback, TKPanelFiltry::Krok skips the docking step for this section, to which it
    // passes a null dock.
    sekce->OnNastavDock = nullptr;
}

// Gives false when there is no connection, no user, or a user object of another type.
bool TFrameFiltryUlozene::JeVyvojar() const
{
    TKSQLConnection* session = DejKSQLConnection();
    auto* uzivatel = session ? qobject_cast<TKUserLumra*>(session->UserLumra()) : nullptr;
    return uzivatel && uzivatel->GetVyvojar();
}

// Guards the reading of fields from the current row. Active is tested first, so a closed query is
// not asked whether it is empty.
bool TFrameFiltryUlozene::MaRadky() const
{
    return FQueFiltry->Active() && !FQueFiltry->IsEmpty();
}

// Has to run after anything that opens the query or changes its rows. A new filter needs just an
// open query, because the first one is added to an empty list: a developer with 0 rows gets only
// the new action enabled.
void TFrameFiltryUlozene::NastavPovoleni()
{
    const bool vyvojar = JeVyvojar();
    FAkceptovat->setEnabled(MaRadky());
    FNovy->setEnabled(vyvojar && FQueFiltry->Active());
    FEdit->setEnabled(vyvojar && MaRadky());
    FSmazat->setEnabled(vyvojar && MaRadky());
}

// Needs a current row, which GetFilterExpr checks beforehand. The lambda looks up field types in
// FQueObjekt, so that query must already be open for the list's class.
QString TFrameFiltryUlozene::PodminkaRadku() const
{
    const QString definice = FQueFiltry->FieldByName(QStringLiteral("DEFINICE_DEFTF"))->AsString();
    const TKUserFilterText text([this](const QString& nazev) { return TKUserFilter::TypPole(FQueObjekt.get(), nazev); });
    QStringList chyby;
    const QString podminka = text.BezpecnaPodminka(definice, &chyby);
    // The expression is asked for repeatedly, also by GetFilterPopis, so the last reported text is
    // remembered. Refused texts A, A give one message; A, B, A give three.
    if (!chyby.isEmpty() && FNahlasenyText != definice) {
        // Stored before the message is shown, so that a repeated request arriving meanwhile does
        // not report the same text again.
        FNahlasenyText = definice;
        ZobrazZpravu(QStringLiteral("Uložený filtr \"%1\" nelze použít:\n%2")
                         .arg(FQueFiltry->FieldByName(QStringLiteral("NAZEV_DEFTF"))->AsString(), chyby.join('\n')));
    }
    return podminka;
}

// An empty result means that no filter applies. The set passed in may lack the parameter, hence
// the test for its existence before its value is asked for. The condition itself comes from this
// frame's current row, whichever set is passed.
QString TFrameFiltryUlozene::GetFilterExpr(TKFilterParams* params) const
{
    if (!params->DejParam(Checked) || !DejAktivniParam(*params, Checked) || !MaRadky())
        return QString();
    return PodminkaRadku();
}

QString TFrameFiltryUlozene::GetFilterPopis(TKFilterParams* params) const
{
    // Going through GetFilterExpr keeps the description in step with the filter: a refused
    // condition gets none, and a non-empty one proves that there is a row to read the name from.
    if (GetFilterExpr(params).isEmpty())
        return QString();
    return QStringLiteral("Aplikován uložený filtr: ") + FQueFiltry->FieldByName(QStringLiteral("NAZEV_DEFTF"))->AsString();
}

void TFrameFiltryUlozene::PredejFiltr(TKWQuerySezDO* dataSet)
{
    dataSet->SetFilterUziv(DejFiltr());
}

void TFrameFiltryUlozene::NastavTriduADataset(const QString& kodTridy, TKWQuerySezDO* dataSet)
{
    // The dataset is handled before the test of the class, because a new dataset can arrive with
    // an unchanged class and would otherwise be missed.
    if (dataSet != GetDataSet()) {
        SetDataSet(dataSet);
        if (dataSet)
            KFilterAL().ZmenaParametru();
    }
    // Reopening the query for the same class could move its cursor and so switch to another stored
    // filter.
    if (kodTridy == KodTridy())
        return;
    SetKodTridy(kodTridy);
    // The grid is detached while the query is closed and given a new command, and comes back when
    // the rows are ready.
    FGrid->SetDataSource(nullptr);
    FQueFiltry->Close();
    FQueObjekt->Close();
    const TKDotaz filtry = DotazUlozenychFiltru(kodTridy);
    FQueFiltry->SetCommandText(filtry.Sql);
    NastavParametry(*FQueFiltry, filtry.Args);
    FQueFiltry->Open();
    FGrid->SetDataSource(FDsFiltry.get());
    // This query provides the fields of the class, both for checking stored conditions and for the
    // editor.
    FQueObjekt->SetKodTridy(kodTridy);
    FQueObjekt->SetIdObjektu(QStringLiteral("0"));
    FQueObjekt->Open();
    NastavPovoleni();
    GetParams()->ObnovStart();
}

void TFrameFiltryUlozene::ParamsToVisual()
{
    // No null test is needed here because the constructor declares the parameter.
    FAkceptovat->setChecked(GetParams()->DejParam(Checked)->Value().toBool());
}

void TFrameFiltryUlozene::VisualToParams()
{
    GetParams()->DejParam(Checked)->SetValue(FAkceptovat->isChecked());
}

void TFrameFiltryUlozene::TBtnAkceptovatFiltrClick()
{
    // Without a row there is nothing to apply, so the tick the click has just set is taken back.
    if (MaRadky())
        DoVisualToParams();
    else
        FAkceptovat->setChecked(false);
}

void TFrameFiltryUlozene::QueFiltryAfterScroll()
{
    // While the filter is accepted, moving to another row applies that row; otherwise the user can
    // browse the rows without touching the list.
    if (FAkceptovat->isChecked())
        DoVisualToParams();
}

void TFrameFiltryUlozene::KActNovyFiltrExecute()
{
    TFormFilterEditace editor(this);
    editor.SetFilterName(QString());
    editor.SetQueryData(FQueObjekt.get());
    // A confirmed editor with an empty name stores nothing.
    if (TKModalRunner::Current().Spust(editor) == mrOk && !editor.FilterName().isEmpty()) {
        FQueFiltry->Append();
        // The class does not come from the editor; the frame fills it in, tying the row to the
        // class whose filters are shown.
        FQueFiltry->FieldByName(QStringLiteral("TRIDA_DEFTF"))->SetAsString(KodTridy());
        FQueFiltry->FieldByName(QStringLiteral("NAZEV_DEFTF"))->SetAsString(editor.FilterName());
        FQueFiltry->FieldByName(QStringLiteral("DEFINICE_DEFTF"))->SetAsString(editor.MemoDefinice()->toPlainText());
        FQueFiltry->Post();
        DoVisualToParams();
    }
    NastavPovoleni();
}

void TFrameFiltryUlozene::KActEditFiltrExecute()
{
    if (!MaRadky())
        return;
    // The old name and text are kept for comparison, so confirming the editor without a change
    // writes nothing to the database.
    const QString nazev = FQueFiltry->FieldByName(QStringLiteral("NAZEV_DEFTF"))->AsString();
    const QString definice = FQueFiltry->FieldByName(QStringLiteral("DEFINICE_DEFTF"))->AsString();
    TFormFilterEditace editor(this);
    editor.SetFilterName(nazev);
    editor.SetQueryData(FQueObjekt.get());
    editor.MemoDefinice()->setPlainText(definice);
    const bool ok = TKModalRunner::Current().Spust(editor) == mrOk;
    const QString novy = editor.MemoDefinice()->toPlainText();
    if (ok && (editor.FilterName() != nazev || novy != definice)) {
        FQueFiltry->Edit();
        FQueFiltry->FieldByName(QStringLiteral("NAZEV_DEFTF"))->SetAsString(editor.FilterName());
        FQueFiltry->FieldByName(QStringLiteral("DEFINICE_DEFTF"))->SetAsString(novy);
        FQueFiltry->Post();
        // The tick is the same as before, but the text behind it may differ, so the change has to
        // be announced.
        DoVisualToParams();
    }
    NastavPovoleni();
}

void TFrameFiltryUlozene::KActSmazatFiltrExecute()
{
    if (!MaRadky())
        return;
    if (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Opravdu smazat filtr ?"),
                                                            TMsgDlgType::mtConfirmation,
                                                            TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
        != mrYes)
        return;
    FQueFiltry->Delete();
    NastavPovoleni();
    // The deleted row may have been the one applied. If it was the last, MaRadky is now false and
    // GetFilterExpr returns an empty condition even with the tick still on.
    DoVisualToParams();
}
