/*
 * Shows the cash documents of one cash desk and adds to the common quick view a grid of the
 * documents they pay and a cash count on the toolbar. PripravRodice keeps the desk's key, from
 * which both the closing date and the count are read anew at each use. On a row change the pairing
 * query is closed and opened again for the current document, and its result decides whether the
 * paid document can be opened.
 */
#include "app/documents/FmeManyChildDoklPokl.h"

#include "app/documents/FrmDialogPenVyc.h"
#include "app/documents/model/KPenVyc.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QToolBar>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

namespace {

// The documents the rows of a cash document pay.
const QString SqlParovani = QStringLiteral(
    "SELECT CISLO_OBJCT, NAZEV_OBJCT, ID_OBJCT from TOBJCT where ID_OBJCT in (SELECT ID_PARDO_DOKOB from TDOKOB "
    "where ID_DOKLA_DOKOB = :IdDokladu and ID_PARDO_DOKOB is not null)");

// The last two texts are filter expressions, not captions: NastavFiltrSmeru puts one of them on
// the list when a single direction is checked.
TFmManyChildDoklady::TTexty TextyPokladny()
{
    return {QStringLiteral("Pouze po uzávěrce"),
            QStringLiteral("Zobrazit pouze doklady s datem uskutečnění po poslední uzávěrce pokladny"),
            QStringLiteral("Zobrazit příjmové doklady"), QStringLiteral("Zobrazit výdajové doklady"),
            QStringLiteral("PV_PODOK=\"P\""), QStringLiteral("PV_PODOK=\"V\"")};
}

} // namespace

TFmManyChildDoklPokl::TFmManyChildDoklPokl(QWidget* owner)
    : TFmManyChildDoklady(owner, QStringLiteral("FmManyChildDoklPokl"), QStringLiteral("OBDOPEPO"), TextyPokladny()),
      FQueParovani(std::make_unique<TKWQuery>()),
      FDsParovani(std::make_unique<TDataSource>())
{
    FQueParovani->setObjectName(QStringLiteral("QueParovani"));
    FQueParovani->SetConnection(&Session());
    FQueParovani->SetCommandText(SqlParovani);
    FDsParovani->SetDataSet(FQueParovani.get());
    // Comes last, because the grid made in it is bound to FDsParovani, which has to exist and know
    // its query by then.
    VytvorNahled();
}

TFmManyChildDoklPokl::~TFmManyChildDoklPokl()
{
    // The grid is a child widget and is deleted by the base destructor, after the members of this
    // class are gone. It is unhooked from the data source here, and the source from the query, so
    // that neither is left pointing at a destroyed object.
    FGridParovani->SetDataSource(nullptr);
    FDsParovani->SetDataSet(nullptr);
    FQueParovani->Close();
}

void TFmManyChildDoklPokl::VytvorNahled()
{
    QWidget* nahled = PripravNahled(*this);
    QFormLayout* zaklad = PridejSkupinu(nahled, QStringLiteral("Základní údaje"));
    PridejPole(zaklad, QStringLiteral("Druh"), DsObjekt(), QStringLiteral("PV_PODOK"));
    PridejPole(zaklad, QStringLiteral("Pokladna"), DsObjekt(), QStringLiteral("OTEC_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Číslo dokladu"), DsObjekt(), QStringLiteral("CISLO_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Výchozí měna pro řádky dokladu"), DsObjekt(), QStringLiteral("MENA_DOKLA"));
    PridejSpolecnyNahled(nahled, zaklad);

    auto* hrazene = new QGroupBox(QStringLiteral("Hrazené doklady"), nahled);
    auto* rozvrh = new QVBoxLayout(hrazene);
    FGridParovani = new TKDBGrid(hrazene);
    FGridParovani->setObjectName(QStringLiteral("DBGridParovani"));
    FGridParovani->SetDataSource(FDsParovani.get());
    FGridParovani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rozvrh->addWidget(FGridParovani);
    nahled->layout()->addWidget(hrazene);
    FActParovani = new QAction(QStringLiteral("Párovaný doklad"), this);
    FActParovani->setObjectName(QStringLiteral("ActParovaniView"));
    FActParovani->setToolTip(QStringLiteral("Zobrazit párovaný doklad"));
    // Stays off until a row is current that pays some document; PriPrazdnemRadku switches it.
    FActParovani->setEnabled(false);
    connect(FActParovani, &QAction::triggered, this, [this] { ActParovaniViewExecute(); });
    FGridParovani->addAction(FActParovani);
    // With this policy the grid's context menu is made of its own actions, so the action added
    // above is the menu.
    FGridParovani->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FGridParovani, &QAbstractItemView::doubleClicked, FActParovani, &QAction::trigger);

    FActPenVyc = new QAction(QStringLiteral("Peněžní výčetka"), this);
    FActPenVyc->setObjectName(QStringLiteral("ActPenVyc"));
    FActPenVyc->setToolTip(QStringLiteral("Spočítat hotovost pokladny podle platidel"));
    FActPenVyc->setEnabled(false);
    connect(FActPenVyc, &QAction::triggered, this, [this] { ActPenVycExecute(); });
    // The action exists even without the toolbar, as PripravRodice sets its state without a null
    // check.
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("KXBarFunkce")))
        lista->addAction(FActPenVyc);
}

void TFmManyChildDoklPokl::PripravRodice(const TKDatObjekt* objekt)
{
    // SetParentObjekt of the base list calls this before it builds the date filter, so
    // DatumUzaverky already asks about the new desk. A null parent leaves an empty key, which
    // turns the count off.
    FIdPokladny = objekt ? objekt->Id() : QString();
    FActPenVyc->setEnabled(!FIdPokladny.isEmpty());
}

TFormDialogPenVyc* TFmManyChildDoklPokl::PenVyc(const QString& idMeny) const
{
    // A lookup with find, because operator[] would add an empty entry for a currency not counted
    // yet.
    const auto nalezeny = FPenVyc.find(idMeny);
    return nalezeny == FPenVyc.end() ? nullptr : nalezeny->second.get();
}

void TFmManyChildDoklPokl::ActPenVycExecute()
{
    if (FIdPokladny.isEmpty())
        return;
    try {
        const TKPenVyc::TPlatidlo platidlo = TKPenVyc::PlatidloPokladny(Session(), FIdPokladny);
        // Checked before the map is touched, so a desk without a currency leaves no entry under an
        // empty key.
        if (platidlo.Id.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Pokladna nemá žádné platidlo."), FIdPokladny);
            return;
        }
        // A reference to the map's slot: a new currency gets an empty one, filled just below, and
        // a later count finds its dialog there. If the dialog's constructor throws, the slot stays
        // empty and the next count tries again.
        std::unique_ptr<TFormDialogPenVyc>& dialog = FPenVyc[platidlo.Id];
        if (!dialog) {
            dialog = std::make_unique<TFormDialogPenVyc>(window());
            TKDatObjekt mena;
            mena.SetId(platidlo.Id);
            mena.SetNazev(platidlo.Nazev);
            dialog->SetMena(&mena);
            TKDatObjekt pokladna;
            pokladna.SetId(FIdPokladny);
            pokladna.SetNazev(platidlo.Pokladna);
            dialog->SetPokladna(&pokladna);
        }
        // The date and the balance are set on each run, also on a kept dialog, because both may
        // have changed since the last count. Without a valid closing date the present moment is
        // used.
        dialog->SetDatumUzaverky(platidlo.Uzaverka.isValid() ? platidlo.Uzaverka : QDateTime::currentDateTime());
        dialog->SetCelkemMaBytSkut(platidlo.Zustatek);
        dialog->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPenVycExecute"));
    }
}

// Gives 0 when no desk is set or the read fails; PrvniDenPoUzaverce then works with day 1.
TDateTime TFmManyChildDoklPokl::DatumUzaverky()
{
    if (FIdPokladny.isEmpty())
        return 0;
    try {
        return Session().DejSQLDateTime(
            QStringLiteral("SET :Result = (SELECT DAT_UZAV_SLPOK from TSLPOK where ID_SLPOK = :<Id)"), 0,
            {SQLArgId(QStringLiteral("Id"), FIdPokladny)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemVystavenePoUzClick"));
        return 0;
    }
}

// The documents the current one pays follow the row.
void TFmManyChildDoklPokl::PriPrazdnemRadku()
{
    // The base fills the amount and the accounts; the pairing query below has its own error
    // handling, so its failure does not undo them.
    TFmManyChildDoklady::PriPrazdnemRadku();
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    try {
        // Closed before the key is checked, so a row without a document shows an empty grid and
        // not the payments of the previous one.
        FQueParovani->Close();
        // The key "0" stands for no document, the same as an empty one.
        if (!id.isEmpty() && id != QLatin1String("0")) {
            FQueParovani->ParamByName(QStringLiteral("IdDokladu"))->SetAsLargeInt(id.toLongLong());
            FQueParovani->Open();
            if (TField* cislo = FQueParovani->FindField(QStringLiteral("CISLO_OBJCT")))
                cislo->SetDisplayLabel(QStringLiteral("Číslo dokladu"));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterScroll"));
    }
    // Stands after the try block so that it also runs when the query failed: the action then goes
    // off with the closed query.
    FActParovani->setEnabled(FQueParovani->Active() && !FQueParovani->IsEmpty());
}

void TFmManyChildDoklPokl::ActParovaniViewExecute()
{
    // The method is public and can be called without the action, so it checks the state itself;
    // FieldByName below needs a current row.
    if (!FQueParovani->Active() || FQueParovani->IsEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(FQueParovani->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), window(),
                                           false);
}
