/*
 * Keeps two lists for a base object, the rows that can still be related to it and those already
 * related, and moves rows between them by creating or ending relations. The caller sets the side,
 * table, base id and relation type, then calls NactiSeznamy, which builds and opens both queries
 * and enables the buttons. The single buttons go through ProvedJeden, which can ask first; the
 * double ones go through ProvedVse, which takes the marked rows without asking. Both paths end in
 * ObnovSeznamy, because one change affects both lists.
 */
#include "app/viewers/dialogs/FramVazbyTridy.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KVazbyTridy.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Gives empty text for a closed query or a result without the column, so callers can build their
// messages without checking first.
QString NazevRadku(const TKWQuery& query)
{
    const TField* nazev = query.Active() ? query.FindField(QStringLiteral("NAZEV_OBJCT")) : nullptr;
    return nazev ? nazev->AsString() : QString();
}

} // namespace

TFrameVazbyTridy::TFrameVazbyTridy(QWidget* parent)
    : QFrame(parent),
      FZaklad(std::make_unique<TKDatObjekt>()),
      FQueDostupne(std::make_unique<TKWQuery>()),
      FQueVybrane(std::make_unique<TKWQuery>()),
      FDsDostupne(std::make_unique<TDataSource>()),
      FDsVybrane(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVazbyTridy"));
    FQueDostupne->SetName(QStringLiteral("QueDostupne"));
    FQueVybrane->SetName(QStringLiteral("QueVybrane"));
    for (TKWQuery* query : {FQueDostupne.get(), FQueVybrane.get()})
        query->SetConnection(&Session());
    FDsDostupne->SetDataSet(FQueDostupne.get());
    FDsVybrane->SetDataSet(FQueVybrane.get());

    auto* rozvrh = new QHBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPaLevo = new QWidget(this);
    FPaLevo->setObjectName(QStringLiteral("PaLevo"));
    auto* levo = new QVBoxLayout(FPaLevo);
    levo->setContentsMargins(2, 2, 2, 2);
    FLblDostupne = new QLabel(QStringLiteral("Dostupné"), FPaLevo);
    FLblDostupne->setObjectName(QStringLiteral("LblDostupne"));
    levo->addWidget(FLblDostupne);
    FGrdDostupne = Mrizka("grdDostupne", FDsDostupne.get(), FPaLevo);
    levo->addWidget(FGrdDostupne);

    FPaStred = new QWidget(this);
    FPaStred->setObjectName(QStringLiteral("PaStred"));
    FPaStred->setFixedWidth(40);
    auto* stred = new QVBoxLayout(FPaStred);
    stred->addStretch(1);
    // Tlacitko makes FPaStred the parent of the button, so the middle panel has to exist before
    // these calls.
    FIncludeBtn = Tlacitko("IncludeBtn", QStringLiteral(">"), &TFrameVazbyTridy::IncludeBtnClick);
    FIncAllBtn = Tlacitko("IncAllBtn", QStringLiteral(">>"), &TFrameVazbyTridy::IncAllBtnClick);
    FExcludeBtn = Tlacitko("ExcludeBtn", QStringLiteral("<"), &TFrameVazbyTridy::ExcludeBtnClick);
    FExAllBtn = Tlacitko("ExAllBtn", QStringLiteral("<<"), &TFrameVazbyTridy::ExAllBtnClick);
    for (QToolButton* tlacitko : {FIncludeBtn, FIncAllBtn, FExcludeBtn, FExAllBtn})
        stred->addWidget(tlacitko);
    stred->addStretch(1);

    auto* paPravo = new QWidget(this);
    paPravo->setObjectName(QStringLiteral("PaPravo"));
    auto* pravo = new QVBoxLayout(paPravo);
    pravo->setContentsMargins(2, 2, 2, 2);
    FLblPrirazene = new QLabel(QStringLiteral("Přiřazené"), paPravo);
    FLblPrirazene->setObjectName(QStringLiteral("LblPrirazene"));
    pravo->addWidget(FLblPrirazene);
    FGrdPrirazene = Mrizka("grdPrirazene", FDsVybrane.get(), paPravo);
    pravo->addWidget(FGrdPrirazene);

    rozvrh->addWidget(FPaLevo);
    rozvrh->addWidget(FPaStred);
    rozvrh->addWidget(paPravo, 1);
}

// The grids are child widgets, deleted only by the QWidget base destructor, after the unique_ptr
// members are gone. They are detached here so that they do not hold pointers to destroyed data
// sources.
TFrameVazbyTridy::~TFrameVazbyTridy()
{
    FGrdDostupne->SetDataSource(nullptr);
    FGrdPrirazene->SetDataSource(nullptr);
    FDsDostupne->SetDataSet(nullptr);
    FDsVybrane->SetDataSet(nullptr);
}

// The button starts disabled and stays so until NactiSeznamy runs. The handler is a member
// pointer, so the lambda carries it together with this and calls it on the frame.
QToolButton* TFrameVazbyTridy::Tlacitko(const char* jmeno, const QString& text, void (TFrameVazbyTridy::*obsluha)())
{
    auto* tlacitko = new QToolButton(FPaStred);
    tlacitko->setObjectName(QLatin1String(jmeno));
    tlacitko->setText(text);
    tlacitko->setEnabled(false);
    connect(tlacitko, &QToolButton::clicked, this, [this, obsluha] { (this->*obsluha)(); });
    return tlacitko;
}

TKDBGrid* TFrameVazbyTridy::Mrizka(const char* jmeno, TDataSource* zdroj, QWidget* rodic)
{
    auto* grid = new TKDBGrid(rodic);
    grid->setObjectName(QLatin1String(jmeno));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // ProvedVse relies on whole-row selection: selectedRows() returns only rows selected across
    // all their columns.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->SetDataSource(zdroj);
    return grid;
}

// With 'A' the opposite side becomes 'B' and the reverse. Any other value leaves FStranaProti as
// it was, and Priradit then treats the base side as A.
void TFrameVazbyTridy::SetStranaZaklad(QChar strana)
{
    FStranaZaklad = strana;
    if (strana == u'A' || strana == u'B') {
        FStranaProti = strana == u'A' ? u'B' : u'A';
        return;
    }
    Interakce().ShowMessage(QStringLiteral("Interní chyba: Property StranaZaklad může být pouze \"A\" nebo \"B\"."));
}

void TFrameVazbyTridy::NastavParametry(TKWQuery& query)
{
    // An id that is not a number, an empty one included, converts to 0, so the query still gets a
    // value for the parameter.
    query.ParamByName(QStringLiteral("IdZaklad"))->SetAsLargeInt(FIdObjctZaklad.toLongLong());
    query.ParamByName(QStringLiteral("IdTypVazby"))->SetAsInteger(FIdTypVazby);
}

void TFrameVazbyTridy::NactiSeznamy()
{
    const std::pair<bool, const char*> chybi[] = {{FTabulkaProti.isEmpty(), "TabulkaProti"},
                                                   {FIdObjctZaklad.isEmpty(), "IdObjctZaklad"},
                                                   {FIdTypVazby == 0, "IdTypVazby"}};
    // The warnings do not end the method: with both the id and the type unset the user sees two of
    // them, and loading is still attempted.
    for (const auto& [prazdna, nazev] : chybi)
        if (prazdna)
            ZobrazVarovani(QStringLiteral("Interní chyba:\rVlastnost \"%1\" musí být vyplněna!").arg(QLatin1String(nazev)));
    for (QToolButton* tlacitko : {FIncludeBtn, FIncAllBtn, FExcludeBtn, FExAllBtn})
        tlacitko->setEnabled(true);
    try {
        // The table becomes part of the statements: only a table name may.
        if (!JeNazevTabulky(FTabulkaProti))
            throw ExceptLumravia(QStringLiteral("Interní chyba:\rVlastnost \"TabulkaProti\" neobsahuje název tabulky!"),
                                 {}, kve_Mala, nullptr, QStringLiteral("NactiSeznamy"));
        // FZaklad supplies the base object's name to the questions in Potvrd, so it has to follow
        // the id each time the lists are loaded.
        if (!FIdObjctZaklad.isEmpty())
            FZaklad->Stabilizuj(FIdObjctZaklad);
        // Each query is closed before its statement changes, and its parameters are set only
        // afterwards, because they are looked up by name in the new statement.
        FQueVybrane->Close();
        FQueVybrane->SetCommandText(SelectPrirazenych(FTabulkaProti, FStranaZaklad));
        NastavParametry(*FQueVybrane);
        FQueDostupne->Close();
        FQueDostupne->SetCommandText(SelectDostupnych(FTabulkaProti, FStranaZaklad, FPodminkaDostupne));
        NastavParametry(*FQueDostupne);
        FQueVybrane->Open();
        FQueDostupne->Open();
        // The columns come from the opened results, so the layout is done after both queries are
        // open.
        RozvrhniSloupce();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiSeznamy"));
    }
}

void TFrameVazbyTridy::ObnovSeznamy()
{
    try {
        for (TKWQuery* query : {FQueDostupne.get(), FQueVybrane.get()})
            if (query->Active())
                query->Refresh();
        RozvrhniSloupce();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovSeznamy"));
    }
}

bool TFrameVazbyTridy::Priradit()
{
    try {
        const QString idRadku = FQueDostupne->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        // The object on side A goes first. With base 10, row 25 and type 3 the call gets 10, 25,
        // "3" when the base is on side A, and 25, 10, "3" when it is on side B.
        const bool zakladNaA = FStranaZaklad != u'B';
        PropojObjekty(Session(), zakladNaA ? FIdObjctZaklad : idRadku, zakladNaA ? idRadku : FIdObjctZaklad,
                      QString::number(FIdTypVazby));
        return true;
    } catch (std::exception&) {
        // The exception is not shown here; the callers in this class turn false into their own
        // warning, for one row or for a list of failed ones.
        return false;
    }
}

bool TFrameVazbyTridy::Vyradit()
{
    try {
        // The assigned list carries the id of the relation itself, so ending it needs neither the
        // two objects nor the side.
        UkonciVazbu(Session(), FQueVybrane->FieldByName(QStringLiteral("ID_VAZBY"))->AsString(), true);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Vyradit"));
        return false;
    }
}

// An empty format means that no question is wanted and counts as consent.
bool TFrameVazbyTridy::Potvrd(const QString& format, const TKWQuery& query)
{
    if (format.isEmpty())
        return true;
    QString otazka = format;
    otazka.replace(otazka.indexOf(QLatin1String("%s")), 2, FZaklad->Nazev());
    // The second placeholder is searched for after the first is replaced. "Relate %s to %s?" with
    // base X and row Y becomes "Relate X to Y?"; a format with one placeholder names only the base
    // object.
    const int druhe = otazka.indexOf(QLatin1String("%s"));
    if (druhe >= 0)
        otazka.replace(druhe, 2, NazevRadku(query));
    return Interakce().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

void TFrameVazbyTridy::ProvedJeden(TKWQuery& query, const QString& format, bool (TFrameVazbyTridy::*operace)(),
                                   const QString& chyba)
{
    // The order of the conditions matters: no question is asked without a current row, and the
    // operation runs only after consent. An answer of no skips the warning as well, since nothing
    // failed.
    if (query.Active() && !query.IsEmpty() && Potvrd(format, query) && !(this->*operace)())
        ZobrazVarovani(chyba);
    ObnovSeznamy();
}

void TFrameVazbyTridy::ProvedVse(TKDBGrid& grid, TKWQuery& query, bool (TFrameVazbyTridy::*operace)(),
                                 const QString& chyba)
{
    QStringList neuspesne;
    if (query.Active()) {
        // The row numbers are copied out before the loop, because SetRecNo moves the current row
        // of the query that the grid displays.
        QList<int> radky;
        for (const QModelIndex& index : grid.selectionModel()->selectedRows())
            radky << index.row();
        for (int radek : radky) {
            // Grid rows count from 0 and records from 1, so marked rows 0 and 4 become records 1
            // and 5. The lists are not refreshed inside the loop; doing so would renumber the
            // records still to be visited.
            query.SetRecNo(radek + 1);
            if (!(this->*operace)())
                neuspesne << NazevRadku(query);
        }
    }
    // Each row that failed is told, not lost among those that went through.
    if (!neuspesne.isEmpty())
        ZobrazVarovani(chyba + QStringLiteral("\r\n") + neuspesne.join(QStringLiteral("\r\n")));
    ObnovSeznamy();
}

void TFrameVazbyTridy::IncludeBtnClick()
{
    ProvedJeden(*FQueDostupne, FDotazPrirazeni, &TFrameVazbyTridy::Priradit, QStringLiteral("Přiřazení se nepovedlo!"));
}

void TFrameVazbyTridy::ExcludeBtnClick()
{
    ProvedJeden(*FQueVybrane, FDotazVyrazeni, &TFrameVazbyTridy::Vyradit, QStringLiteral("Vyřazení se nepovedlo!"));
}

void TFrameVazbyTridy::IncAllBtnClick()
{
    ProvedVse(*FGrdDostupne, *FQueDostupne, &TFrameVazbyTridy::Priradit, QStringLiteral("Přiřazení se nepovedlo!"));
}

void TFrameVazbyTridy::ExAllBtnClick()
{
    ProvedVse(*FGrdPrirazene, *FQueVybrane, &TFrameVazbyTridy::Vyradit, QStringLiteral("Vyřazení se nepovedlo!"));
}

// Only the name column is shown. The ids are hidden just in the grid, and Priradit and Vyradit go
// on reading them from the queries.
void TFrameVazbyTridy::RozvrhniSloupce()
{
    for (TKDBGrid* grid : {FGrdDostupne, FGrdPrirazene}) {
        for (const QString& sloupec : grid->VsechnySloupce())
            grid->SetColumnVisible(sloupec, sloupec == QLatin1String("NAZEV_OBJCT"));
        const int nazev = grid->ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
        if (nazev >= 0)
            grid->setColumnWidth(nazev, std::max(0, grid->width() - 21));
    }
}

void TFrameVazbyTridy::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The left panel gets half of what the middle one leaves: at width 440 it is (440 - 40) / 2 =
    // 200. The right panel takes the rest through its stretch factor.
    FPaLevo->setFixedWidth(std::max(0, (width() - FPaStred->width()) / 2));
    RozvrhniSloupce();
}
