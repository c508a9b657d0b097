/*
 * Shows where a product occurs in documents: a filter condition limits a list of document kinds,
 * and the current kind decides which documents are listed beside it. A changed condition goes
 * through ZmenaPodminkyVyskytu, which rewrites both queries but opens only the kinds;
 * RefreshRozpisuDokladu then opens the documents for the current kind, and RefrActDoklady decides
 * whether the current document may be opened. FZaneprazdnen is shared by these steps and keeps
 * control and scroll events from starting a second round inside the first. SetProdukt fills the
 * frame's own product object and marks the pages for renewal, and each page reads its content in
 * its OnRefreshObsahu handler. The frames of the accounts page and the sales page are made only
 * when that handler first runs, so their settings are handed over at that moment.
 */
#include "app/stock/FramProduktVyskyt.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramProduktVyskytProdeje.h"
#include "app/stock/FramProduktVyskytUcty.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/Exception.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

using namespace KVyskytProduktu;

namespace {

// One string with two uses: the object name of the documents page and the section under which the
// filter is kept in the settings. Changing it loses the filter values stored so far.
const QString SekceDoklady = QStringLiteral("TabShVyskytDoklady");
// The class of all accounting documents, whose templates the combo offers.
const QString TridaDokladu = QStringLiteral("OBDO");
// The position in each array is the value of the matching enum, as Podminka casts the index to
// TStavDokladu or TOmezeniData. The names are also what the settings store for the chosen button,
// so a renamed button falls back to the default on the next load.
const char* const JmenaStavu[] = {"RBDoklVyst", "RBDoklNevys", "RBDoklNeom"};
const char* const JmenaData[] = {"RBDatNeom", "RBDatumOme", "RBDatUsek"};

TKSQLConnection& SpojeniVyskytu()
{
    return TDbZakl::Current().WDbLumravia();
}

// Radio buttons with the same parent exclude one another, so the parent passed here decides the
// group. The state buttons and the date buttons therefore need separate group boxes.
QRadioButton* Prepinac(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* rb = new QRadioButton(text, rodic);
    rb->setObjectName(QLatin1String(jmeno));
    return rb;
}

// The selected button's name, or the group's last ("bez omezení").
template <size_t N>
QString VybranyPrepinac(QRadioButton* const (&prepinace)[N])
{
    for (QRadioButton* rb : prepinace)
        if (rb->isChecked())
            return rb->objectName();
    return prepinace[N - 1]->objectName();
}

// Checks the button whose object name was stored. An empty or unknown name matches none, and then
// the button given as the default is checked, so the group is not left without a choice.
template <size_t N>
void VyberPrepinac(QRadioButton* const (&prepinace)[N], const QString& jmeno, QRadioButton* jinak)
{
    for (QRadioButton* rb : prepinace)
        if (rb->objectName() == jmeno) {
            rb->setChecked(true);
            return;
        }
    jinak->setChecked(true);
}

// A column missing from the result is passed over, so the same list of labels can be applied to
// whatever columns the query returned.
void PopisPole(TKWQuery& q, const char* pole, const QString& popis)
{
    if (TField* f = q.FindField(QLatin1String(pole)))
        f->SetDisplayLabel(popis);
}

} // namespace

// Queries and their handlers are set up first, then the action, then the controls. The handlers
// use the action and the controls, so neither query may be opened before the constructor reaches
// its end.
TFrameProduktVyskyt::TFrameProduktVyskyt(QWidget* owner, const QString& sloupec)
    : QWidget(owner), FSloupec(sloupec), FProdukt(std::make_unique<TKDatObjekt>()),
      FQueDruhy(std::make_unique<TKWQuery>()), FQueDoklady(std::make_unique<TKWQuery>()),
      FDsDruhy(std::make_unique<TDataSource>()), FDsDoklady(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktVyskyt"));
    FQueDruhy->SetName(QStringLiteral("QueRozpisDruhy"));
    FQueDruhy->SetConnection(&SpojeniVyskytu());
    // Labels are set after each opening rather than once here, because every change of the
    // condition gives the query a new command text and opens it again.
    FQueDruhy->AfterOpen = [this](TDataSet*) {
        PopisPole(*FQueDruhy, "TRIDA_OBJCT", QStringLiteral("Druh"));
        PopisPole(*FQueDruhy, "MNOZ_DOKOB", QStringLiteral("Množství"));
    };
    // Moving to another kind rereads its documents. While ZmenaPodminkyVyskytu is reopening this
    // query the flag is set and the scroll is ignored; that method calls RefreshRozpisuDokladu
    // itself once the query is ready.
    FQueDruhy->AfterScroll = [this](TDataSet*) {
        if (!FZaneprazdnen)
            RefreshRozpisuDokladu();
    };
    FQueDoklady->SetName(QStringLiteral("QueryRozpisDoklady"));
    FQueDoklady->SetConnection(&SpojeniVyskytu());
    FQueDoklady->AfterOpen = [this](TDataSet*) {
        PopisPole(*FQueDoklady, "CISLO_OBJCT", QStringLiteral("Číslo"));
        PopisPole(*FQueDoklady, "MNOZ_DOKOB", QStringLiteral("Množství"));
        PopisPole(*FQueDoklady, "CASTKA_Z_NM_DOKOB", QStringLiteral("Základ"));
        PopisPole(*FQueDoklady, "CASTKA_D_NM_DOKOB", QStringLiteral("DPH"));
        PopisPole(*FQueDoklady, "JEDN_ZAKL_DOKOB", QStringLiteral("Jedn. základ"));
        PopisPole(*FQueDoklady, "DAT_VZNIK_OBJCT", QStringLiteral("Datum"));
        PopisPole(*FQueDoklady, "ID_ACTOR_DOKLA", QStringLiteral("Partner"));
        // Hidden from the user but still needed in the result: both the check of the reading right
        // and the opening of the document take the id from this column.
        if (TField* f = FQueDoklady->FindField(QStringLiteral("ID_OBJCT")))
            f->SetVisible(false);
    };
    // The reading right belongs to the single document, so it is asked for again on each move to
    // another row.
    FQueDoklady->AfterScroll = [this](TDataSet*) { RefrActDoklady(); };
    FDsDruhy->SetDataSet(FQueDruhy.get());
    FDsDoklady->SetDataSet(FQueDoklady.get());
    FQueDruhy->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = NadpisDruhu(FSloupec, FProdukt->Nazev());
    };
    // The heading is put together when it is asked for, so it names the product and the kind
    // current at that time. With no kind the name is passed empty.
    FQueDoklady->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        const QString druh = KodDruhu();
        text = NadpisDokladu(FSloupec, FProdukt->Nazev(),
                             druh.isEmpty() ? QString() : SpojeniVyskytu().DejNazevTridy(druh, 1));
    };

    FActDoklad = new QAction(QStringLiteral("Zobrazit doklad"), this);
    FActDoklad->setObjectName(QStringLiteral("ActViewVyskytDoklad"));
    // Stays disabled until RefrActDoklady finds a document the user may read.
    FActDoklad->setEnabled(false);
    connect(FActDoklad, &QAction::triggered, this, [this] { ActViewVyskytDokladExecute(); });

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPgCtrVyskyt = new TKPageControl(this);
    FPgCtrVyskyt->setObjectName(QStringLiteral("PgCtrVyskyt"));
    FPgCtrVyskyt->SetUserLumra(&TDbZakl::Current().UserLumra());
    rozvrh->addWidget(FPgCtrVyskyt);

    FTabShDoklady = new TKTabSheet(FPgCtrVyskyt, QStringLiteral("Doklady"));
    FTabShDoklady->setObjectName(SekceDoklady);
    FTabShDoklady->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { ZmenaPodminkyVyskytu(); };
    QWidget* doklady = FTabShDoklady;
    auto* svisle = new QVBoxLayout(doklady);
    auto* komentar = new QLabel(
        QStringLiteral("Tato karta informuje o výskytu produktu v různých dokladech. V horní části lze nastavit "
                       "filtrovací podmínku, která omezí množinu sledovaných dokladů. Poklepáním v rozpisu dokladů se "
                       "otevře prohlížeč příslušného dokladu."),
        doklady);
    komentar->setWordWrap(true);
    svisle->addWidget(komentar);
    svisle->addWidget(VytvorPodminku());

    auto* deleni = new QSplitter(Qt::Horizontal, doklady);
    auto* levy = new QWidget(deleni);
    auto* levyRozvrh = new QVBoxLayout(levy);
    levyRozvrh->setContentsMargins(0, 0, 0, 0);
    levyRozvrh->addWidget(new QLabel(QStringLiteral("Druhy dokladů"), levy));
    FGrDruhy = new TKDBGrid(levy);
    FGrDruhy->setObjectName(QStringLiteral("GridRozpisDruhy"));
    FGrDruhy->SetDataSource(FDsDruhy.get());
    FGrDruhy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    levyRozvrh->addWidget(FGrDruhy);
    auto* pravy = new QWidget(deleni);
    auto* pravyRozvrh = new QVBoxLayout(pravy);
    pravyRozvrh->setContentsMargins(0, 0, 0, 0);
    FLblDoklady = new QLabel(QStringLiteral("Rozpis dokladů - druh"), pravy);
    FLblDoklady->setObjectName(QStringLiteral("LblRozpisDokladu"));
    pravyRozvrh->addWidget(FLblDoklady);
    FGrDoklady = new TKDBGrid(pravy);
    FGrDoklady->setObjectName(QStringLiteral("GridRozpisDoklady"));
    FGrDoklady->SetDataSource(FDsDoklady.get());
    FGrDoklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrDoklady->addAction(FActDoklad);
    FGrDoklady->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A double click goes through the action and so follows the same right as the context menu: on
    // a document that may not be read it does nothing.
    connect(FGrDoklady, &QAbstractItemView::doubleClicked, this, [this] {
        if (FActDoklad->isEnabled())
            FActDoklad->trigger();
    });
    pravyRozvrh->addWidget(FGrDoklady);
    deleni->setStretchFactor(1, 2);
    svisle->addWidget(deleni, 1);

    FTabShUcty = new TKTabSheet(FPgCtrVyskyt, QStringLiteral("Rekapitulace účtů"));
    FTabShUcty->setObjectName(QStringLiteral("TabShUcty"));
    FTabShUcty->SetSadaPravInfo(k_puiEkonom);
    (new QVBoxLayout(FTabShUcty))->setContentsMargins(0, 0, 0, 0);
    // The page starts with an empty layout only. The handler makes the frame when it first runs
    // and puts it into this layout, so the layout must exist by then.
    FTabShUcty->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { TabShUctyRefreshObsahu(); };
    // Sales and orders exist only for occurrences by the product column. For another column these
    // two pages and FQueDokov are not made, which is why the destructor tests FQueDokov before
    // closing it.
    if (sloupec == SloupecProduktu) {
        FTabShProdeje = new TKTabSheet(FPgCtrVyskyt, QStringLiteral("Prodeje a nákupy"));
        FTabShProdeje->setObjectName(QStringLiteral("TabShProdejeNakupy"));
        (new QVBoxLayout(FTabShProdeje))->setContentsMargins(0, 0, 0, 0);
        FTabShProdeje->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { TabShProdejeNakupyRefreshObsahu(); };
        FTabShObjDL = new TKTabSheet(FPgCtrVyskyt, QStringLiteral("Objednávky a dodací listy"));
        FTabShObjDL->setObjectName(QStringLiteral("TabShObjDL"));
        FQueDokov = std::make_unique<TKWQuery>();
        FQueDokov->SetName(QStringLiteral("QueDokov"));
        FQueDokov->SetConnection(&TDbZakl::Current().WDbLumravia());
        // This text does not depend on the filter, so it is set once; only the parameters change,
        // in TabShObjDLRefreshObsahu.
        FQueDokov->SetCommandText(KVyskytProduktu::SqlRadkuObjednavek);
        FDsDokov = std::make_unique<TDataSource>();
        FDsDokov->SetDataSet(FQueDokov.get());
        auto* mrizka = new TKDBGrid(FTabShObjDL);
        mrizka->setObjectName(QStringLiteral("GridDokov"));
        mrizka->SetDataSource(FDsDokov.get());
        mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* rozvrh = new QVBoxLayout(FTabShObjDL);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        rozvrh->addWidget(mrizka);
        FTabShObjDL->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { TabShObjDLRefreshObsahu(); };
    }
    FPgCtrVyskyt->SetVychoziTabSheet(FTabShDoklady);
    FPgCtrVyskyt->Loaded();
    // As long as the product has no id, this call only enables or disables the date controls to
    // match the default buttons and reads nothing.
    ZmenaPodminkyVyskytu();
}

TFrameProduktVyskyt::~TFrameProduktVyskyt()
{
    // The queries are closed here, in the body, because the members and the child widgets still
    // exist at this point and a handler run by the closing would still find them.
    if (FQueDokov)
        FQueDokov->Close();
    FQueDoklady->Close();
    FQueDruhy->Close();
}

// Builds all the controls that Podminka and ZmenaPodminkyVyskytu read without testing for null, so
// neither may be called before this is done. Defaults are set before their signals are connected
// for the same reason.
QWidget* TFrameProduktVyskyt::VytvorPodminku()
{
    auto* panel = new QWidget(this);
    auto* vodorovne = new QHBoxLayout(panel);
    vodorovne->setContentsMargins(0, 0, 0, 0);

    auto* stav = new QGroupBox(QStringLiteral("Omezit na výskyt"), panel);
    auto* stavRozvrh = new QVBoxLayout(stav);
    FRBDokl[0] = Prepinac(stav, JmenaStavu[0], QStringLiteral("v dokladech vystavených"));
    FRBDokl[1] = Prepinac(stav, JmenaStavu[1], QStringLiteral("v dokladech nevystavených"));
    FRBDokl[2] = Prepinac(stav, JmenaStavu[2], QStringLiteral("bez omezení"));
    // Checked before the connection below. The handler would otherwise reach for the date buttons
    // and pickers, which do not exist yet.
    FRBDokl[2]->setChecked(true);
    for (QRadioButton* rb : FRBDokl) {
        stavRozvrh->addWidget(rb);
        // A change of choice sends two signals, one from the button going off and one from the
        // button going on. Reacting only to the second reads the data once.
        connect(rb, &QRadioButton::toggled, this, [this](bool zapnut) {
            if (zapnut)
                ZmenaPodminkyVyskytu();
        });
    }
    auto* rada = new QHBoxLayout;
    rada->addWidget(new QLabel(QStringLiteral("Čís.řada"), stav));
    FEdCisRada = new TKEdit(stav);
    FEdCisRada->setObjectName(QStringLiteral("KEdCisRada"));
    FEdCisRada->SetButtonVisible(true);
    FEdCisRada->OnClickButton = [this](QWidget*) { KEdCisRadaClickButton(); };
    // textEdited comes from typing and not from setText, so the rewriting does not call itself.
    // setText moves the cursor to the end; without putting it back, a letter typed in the middle
    // of the text would throw the user out of place.
    connect(FEdCisRada, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int kurzor = FEdCisRada->cursorPosition();
        FEdCisRada->setText(text.toUpper());
        FEdCisRada->setCursorPosition(kurzor);
    });
    // The condition is applied when the entry is finished, not at each letter, so a half-typed
    // series does not start a query.
    connect(FEdCisRada, &QLineEdit::editingFinished, this, [this] { ZmenaPodminkyVyskytu(); });
    rada->addWidget(FEdCisRada);
    stavRozvrh->addLayout(rada);
    // The templates of the chosen kind of documents (of all before one).
    auto* sablona = new QHBoxLayout;
    sablona->addWidget(new QLabel(QStringLiteral("Šablona"), stav));
    FCoSablona = new TKComboObjekt(stav);
    FCoSablona->setObjectName(QStringLiteral("KCoObjSablona"));
    FCoSablona->SetPovinny(false);
    FCoSablona->SetOptions(ocoVcetnePodtrid | ocoPouzeSablony);
    FCoSablona->SetKodTridy(TridaDokladu);
    FCoSablona->Loaded();
    // activated is sent only for the user's own choice. RefreshRozpisuDokladu can thus change the
    // combo's class without starting the whole reading again.
    connect(FCoSablona, qOverload<int>(&QComboBox::activated), this, [this] { ZmenaPodminkyVyskytu(); });
    sablona->addWidget(FCoSablona, 1);
    stavRozvrh->addLayout(sablona);
    vodorovne->addWidget(stav);

    auto* datum = new QGroupBox(QStringLiteral("Datum uskutečnění"), panel);
    auto* mrizka = new QGridLayout(datum);
    FRBDatum[0] = Prepinac(datum, JmenaData[0], QStringLiteral("bez omezení"));
    FRBDatum[1] = Prepinac(datum, JmenaData[1], QStringLiteral("omezit datumem"));
    FRBDatum[2] = Prepinac(datum, JmenaData[2], QStringLiteral("omezit intervalem"));
    FRBDatum[0]->setChecked(true);
    for (QRadioButton* rb : FRBDatum)
        connect(rb, &QRadioButton::toggled, this, [this](bool zapnut) {
            if (zapnut)
                ZmenaPodminkyVyskytu();
        });
    mrizka->addWidget(FRBDatum[0], 0, 0);
    mrizka->addWidget(FRBDatum[1], 1, 0);
    // Both pickers start at today's date, set before the handler is attached, so that building the
    // first one does not call code that needs the second.
    const auto picker = [&](const char* jmeno) {
        auto* p = new TKSpecialDatePicker(datum);
        p->setObjectName(QLatin1String(jmeno));
        p->SetPovolNeurceno(true);
        p->SetDate(Date());
        p->OnDateChanged = [this](QObject*, TDateTime) { ZmenaPodminkyVyskytu(); };
        return p;
    };
    FDtOd = picker("DtPickOd");
    FDtDo = picker("DtPickDo");
    mrizka->addWidget(new QLabel(QStringLiteral("od"), datum), 1, 1);
    mrizka->addWidget(FDtOd, 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), datum), 1, 3);
    mrizka->addWidget(FDtDo, 1, 4);
    mrizka->addWidget(FRBDatum[2], 2, 0);
    FCoTyp = new QComboBox(datum);
    FCoTyp->setObjectName(QStringLiteral("KCoTypIntervalu"));
    // The order of the items is the order of TTypIntervalu: the index is cast straight to it, here
    // and in Podminka. A new item must take the same place in both.
    FCoTyp->addItems({QStringLiteral("Den"), QStringLiteral("Týden"), QStringLiteral("Měsíc"), QStringLiteral("Čtvrtletí"),
                      QStringLiteral("Rok")});
    FCoSmer = new QComboBox(datum);
    FCoSmer->setObjectName(QStringLiteral("KCoSmerIntervalu"));
    // The index is cast to TSmerIntervalu in the same way, so these two must stay in the order of
    // its values 0 and 1.
    FCoSmer->addItems({QStringLiteral("do dnešního dne"), QStringLiteral("po dnešním dnu")});
    FUpDown = new QSpinBox(datum);
    FUpDown->setObjectName(QStringLiteral("UpDownDelka"));
    FUpDown->setRange(1, NejvetsiDelka(TTypIntervalu::Den));
    // Connected after the items are added, because adding the first one already changes the index
    // from -1 to 0 and would call this before FUpDown exists. The flag silences the spin box while
    // its range changes, and must be down again before ZmenaPodminkyVyskytu, which returns early
    // when it is set.
    connect(FCoTyp, &QComboBox::currentIndexChanged, this, [this](int typ) {
        FZaneprazdnen = true;
        // Read before the maximum changes, because lowering the maximum cuts the value. If the
        // length is 10 and the new maximum were 4, the box would hold 4, but the remembered 10 is
        // over the limit and the length starts again from 1.
        const int delka = FUpDown->value();
        FUpDown->setMaximum(NejvetsiDelka(static_cast<TTypIntervalu>(qMax(typ, 0))));
        FUpDown->setValue(delka > FUpDown->maximum() ? 1 : delka);
        FZaneprazdnen = false;
        ZmenaPodminkyVyskytu();
    });
    connect(FCoSmer, &QComboBox::currentIndexChanged, this, [this] { ZmenaPodminkyVyskytu(); });
    connect(FUpDown, &QSpinBox::valueChanged, this, [this] { ZmenaPodminkyVyskytu(); });
    mrizka->addWidget(FCoTyp, 2, 1, 1, 2);
    mrizka->addWidget(FCoSmer, 2, 3);
    mrizka->addWidget(FUpDown, 2, 4);
    vodorovne->addWidget(datum, 1);
    return panel;
}

QRadioButton* TFrameProduktVyskyt::RBDokl(TStavDokladu stav) const
{
    return FRBDokl[static_cast<int>(stav)];
}

QRadioButton* TFrameProduktVyskyt::RBDatum(TOmezeniData omezeni) const
{
    return FRBDatum[static_cast<int>(omezeni)];
}

// Takes the controls as they stand, disabled ones included: the dates and the interval are filled
// in whatever the date button says, and Datum tells which restriction was chosen.
TPodminka TFrameProduktVyskyt::Podminka() const
{
    TPodminka p;
    for (int i = 0; i < 3; ++i) {
        if (FRBDokl[i]->isChecked())
            p.Stav = static_cast<TStavDokladu>(i);
        if (FRBDatum[i]->isChecked())
            p.Datum = static_cast<TOmezeniData>(i);
    }
    p.Od = FDtOd->Date();
    p.Do = FDtDo->Date();
    p.Typ = static_cast<TTypIntervalu>(qMax(FCoTyp->currentIndex(), 0));
    // A combo without a selection has index -1. Here it becomes the separate value Zadny, while
    // the interval type above falls back to its first value.
    p.Smer = FCoSmer->currentIndex() < 0 ? TSmerIntervalu::Zadny : static_cast<TSmerIntervalu>(FCoSmer->currentIndex());
    p.Delka = FUpDown->value();
    p.CisRada = FEdCisRada->text().trimmed().toUpper();
    p.IdSablony = FCoSablona->IDObjektu();
    return p;
}

// Applies the condition to both queries. It may be called at any time after the controls exist;
// without a product, or during another change, it only updates the enabled state.
void TFrameProduktVyskyt::ZmenaPodminkyVyskytu()
{
    const bool datumem = FRBDatum[1]->isChecked();
    const bool intervalem = FRBDatum[2]->isChecked();
    // Done before the early return, so that the controls follow the buttons even when there is
    // nothing to read.
    FDtOd->setEnabled(datumem);
    FDtDo->setEnabled(datumem);
    FCoTyp->setEnabled(intervalem);
    FCoSmer->setEnabled(intervalem);
    FUpDown->setEnabled(intervalem);
    if (FZaneprazdnen || FProdukt->Id().isEmpty())
        return;
    FZaneprazdnen = true;
    try {
        FQueDoklady->Close();
        FQueDruhy->Close();
        // The condition is built once and used in both texts, so the kinds and the documents are
        // limited by the same moment and the same filter.
        const QString podminka = TextPodminky(Podminka(), Now());
        FQueDruhy->SetCommandText(SqlDruhu(FSloupec, podminka));
        FQueDruhy->ParamByName(QStringLiteral("IdVyskytu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
        // The documents are only prepared here. They also need the kind, which is not known until
        // the first query is open, so RefreshRozpisuDokladu sets it and opens them.
        FQueDoklady->SetCommandText(SqlDokladu(FSloupec, podminka));
        FQueDoklady->ParamByName(QStringLiteral("IdVyskytu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
        FQueDruhy->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavCommTextVyskyty"));
    }
    // Reached after a reported error as well, since a flag left set would block every later change
    // of the condition. If the kinds failed to open, the call below finds no kind, leaves the
    // documents closed and disables the action.
    FZaneprazdnen = false;
    RefreshRozpisuDokladu();
}

// An empty string means that there is no current kind, either because the query is closed or
// because the product occurs nowhere under the condition. Callers test for it instead of looking
// at the query.
QString TFrameProduktVyskyt::KodDruhu() const
{
    if (!FQueDruhy->Active() || FQueDruhy->IsEmpty())
        return QString();
    return FQueDruhy->FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString();
}

void TFrameProduktVyskyt::RefreshRozpisuDokladu()
{
    const QString druh = KodDruhu();
    FLblDoklady->setText(druh.isEmpty() ? QStringLiteral("Rozpis dokladů - druh")
                                        : QStringLiteral("Rozpis dokladů - druh ") + SpojeniVyskytu().DejNazevTridy(druh, 1));
    try {
        // The class is set only when it differs, so rereading the same kind leaves the combo and
        // the chosen template alone. This has its own try block: a failure here is reported and
        // the documents are still read.
        if (FCoSablona->KodTridy() != (druh.isEmpty() ? TridaDokladu : druh))
            FCoSablona->SetKodTridy(druh.isEmpty() ? TridaDokladu : druh);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshRozpisuDokladu"));
    }
    // Closed even when there is no kind, so that the documents of the previous one do not stay on
    // the screen.
    FQueDoklady->Close();
    if (!druh.isEmpty()) {
        try {
            FQueDoklady->ParamByName(QStringLiteral("TridaDokladu"))->SetAsString(druh);
            FQueDoklady->Open();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshRozpisuDokladu"));
        }
    }
    // Called directly because no scroll event can be relied on when the query stayed closed or
    // failed to open; the action would otherwise keep the state of the previous document.
    RefrActDoklady();
}

void TFrameProduktVyskyt::RefrActDoklady()
{
    // Starts from false, so a closed or empty query, a row not in browse state and a failed check
    // of the right all end with the action disabled.
    bool povoleno = false;
    if (FQueDoklady->Active() && !FQueDoklady->IsEmpty() && FQueDoklady->State() == TDataSetState::dsBrowse) {
        try {
            const QString id = FQueDoklady->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            povoleno = SpojeniVyskytu().DejSQLBool(SqlPravoCteni(), false, {SQLArgId(QStringLiteral("Id"), id)});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefrActDoklady"));
        }
    }
    FActDoklad->setEnabled(povoleno);
}

void TFrameProduktVyskyt::ActViewVyskytDokladExecute()
{
    if (!FQueDoklady->Active() || FQueDoklady->IsEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(FQueDoklady->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), window(),
                                          false);
}

void TFrameProduktVyskyt::KEdCisRadaClickButton()
{
    QString rada = FEdCisRada->text().trimmed();
    try {
        const QString druh = KodDruhu();
        // The text goes in as the current value and comes back as the chosen one. With a current
        // kind the offer is limited by DotazRadDruhu; without one an empty query object is passed.
        if (DejCiselnikProHodnotu(QStringLiteral("TCRADY"), rada, this,
                                  druh.isEmpty() ? TKDotaz() : DotazRadDruhu(druh))) {
            FEdCisRada->setText(rada.toUpper());
            // Needed because setText sends neither textEdited nor editingFinished, so the chosen
            // series would not reach the queries by itself.
            ZmenaPodminkyVyskytu();
        }
    } catch (EAbort&) {
    }
}

// Null and a product with an empty id are treated alike: the object is cleared and both queries
// closed. Otherwise the frame fills its own object and gives the page control a pointer to that
// one, not to the caller's.
void TFrameProduktVyskyt::SetProdukt(const TKDatObjekt* produkt)
{
    if (produkt && !produkt->Id().isEmpty()) {
        FProdukt->Assign(produkt);
        FPgCtrVyskyt->SetAktObjekt(FProdukt.get());
    } else {
        FProdukt->Clear();
        FQueDoklady->Close();
        FQueDruhy->Close();
    }
    FPgCtrVyskyt->ResetZalozek();
    Obnov();
}

void TFrameProduktVyskyt::Obnov()
{
    // Only marks the pages; the reading itself is in their OnRefreshObsahu handlers.
    FPgCtrVyskyt->OznacKObnove(true);
}

// Made on the first display, then given the frame's object when it has
// another one.
void TFrameProduktVyskyt::TabShUctyRefreshObsahu()
{
    if (!FUcty) {
        FUcty = new TFrameProduktVyskytUcty(FTabShUcty, FSloupec);
        FTabShUcty->layout()->addWidget(FUcty);
        // The page may be made long after NactiNastaveni ran, so it reads its settings here from
        // the remembered object. That object must therefore live at least until both late pages
        // have been made.
        FUcty->NactiNastaveni(FNastaveni);
    }
    // A different id hands the product over; with the same id the page is only told to renew what
    // it shows.
    if (FUcty->Produkt().Id() != FProdukt->Id())
        FUcty->SetProdukt(FProdukt.get());
    else
        FUcty->Obnov();
}

void TFrameProduktVyskyt::TabShProdejeNakupyRefreshObsahu()
{
    if (!FProdeje) {
        FProdeje = new TFrameProduktVyskytProdeje(FTabShProdeje);
        FTabShProdeje->layout()->addWidget(FProdeje);
        FProdeje->NactiNastaveni(FNastaveni);
    }
    // The same choice as on the accounts page: a new product is handed over, a known one only
    // renewed.
    if (FProdeje->Produkt().Id() != FProdukt->Id())
        FProdeje->SetProdukt(FProdukt.get());
    else
        FProdeje->Obnov();
}

void TFrameProduktVyskyt::TabShObjDLRefreshObsahu()
{
    // The rows are read once for a product and kept while the query stays open.
    if (FIdObjDL == FProdukt->Id() && FQueDokov->Active())
        return;
    FQueDokov->Close();
    // Remembered before the opening. If the opening fails, the query is not active and the test
    // above lets the next display try again.
    FIdObjDL = FProdukt->Id();
    if (FIdObjDL.isEmpty())
        return;
    FQueDokov->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(FIdObjDL.toLongLong());
    FQueDokov->ParamByName(QStringLiteral("StavOd"))->SetAsString(KVyskytProduktu::StavRadkuOd);
    FQueDokov->ParamByName(QStringLiteral("StavDo"))->SetAsString(KVyskytProduktu::StavRadkuDo);
    FQueDokov->Open();
}

void TFrameProduktVyskyt::NactiNastaveni(TKIniFile* ini)
{
    // Kept even when null, because the pages made later are given this pointer.
    FNastaveni = ini;
    if (!ini)
        return;
    FZaneprazdnen = true;
    VyberPrepinac(FRBDokl, ini->ReadString(SekceDoklady, QStringLiteral("STAV_DOKLADU"), QString()), FRBDokl[2]);
    VyberPrepinac(FRBDatum, ini->ReadString(SekceDoklady, QStringLiteral("DATUM_DOKLADU"), QString()), FRBDatum[0]);
    // The date is stored as a number; when nothing is stored, the current time is used and DateOf
    // cuts it to the day.
    FDtOd->SetDate(DateOf(ini->ReadFloat(SekceDoklady, QStringLiteral("DAT_OD"), Now())));
    FDtDo->SetDate(DateOf(ini->ReadFloat(SekceDoklady, QStringLiteral("DAT_DO"), Now())));
    // A stored index is forced into the list: with five types 7 becomes 4, and -1, which is saved
    // when nothing was selected, becomes 0.
    FCoTyp->setCurrentIndex(qBound(0, ini->ReadInteger(SekceDoklady, QStringLiteral("TYP_INTERVALU"), 0), FCoTyp->count() - 1));
    // Must follow the interval type, whose handler sets the maximum length; a length set earlier
    // would be limited by the previous type's range.
    FUpDown->setValue(ini->ReadInteger(SekceDoklady, QStringLiteral("DELKA_INTERVALU"), 1));
    FCoSmer->setCurrentIndex(
        qBound(0, ini->ReadInteger(SekceDoklady, QStringLiteral("SMER_INTERVALU"), 0), FCoSmer->count() - 1));
    const int stranka = ini->ReadInteger(SekceDoklady, QStringLiteral("PAGE_INDEX"), 0);
    // The stored number is the page's position, and the number of pages depends on the column.
    // Position 3 is the last of four pages but lies outside a frame with two, where the current
    // page is then left as it is.
    if (stranka >= 0 && stranka < FPgCtrVyskyt->count())
        FPgCtrVyskyt->SetActivePage(FPgCtrVyskyt->Page(stranka));
    FZaneprazdnen = false;
    ZmenaPodminkyVyskytu();
}

// The number series and the template are not written, so they last only as long as the frame does.
void TFrameProduktVyskyt::UlozNastaveni(TKIniFile* ini)
{
    if (!ini)
        return;
    ini->WriteString(SekceDoklady, QStringLiteral("STAV_DOKLADU"), VybranyPrepinac(FRBDokl));
    ini->WriteString(SekceDoklady, QStringLiteral("DATUM_DOKLADU"), VybranyPrepinac(FRBDatum));
    ini->WriteFloat(SekceDoklady, QStringLiteral("DAT_OD"), FDtOd->Date());
    ini->WriteFloat(SekceDoklady, QStringLiteral("DAT_DO"), FDtDo->Date());
    ini->WriteInteger(SekceDoklady, QStringLiteral("TYP_INTERVALU"), FCoTyp->currentIndex());
    ini->WriteInteger(SekceDoklady, QStringLiteral("DELKA_INTERVALU"), FUpDown->value());
    ini->WriteInteger(SekceDoklady, QStringLiteral("SMER_INTERVALU"), FCoSmer->currentIndex());
    ini->WriteInteger(SekceDoklady, QStringLiteral("PAGE_INDEX"), FPgCtrVyskyt->currentIndex());
    // A page that has not been made has nothing to save, and its stored settings stay as they
    // were.
    if (FUcty)
        FUcty->UlozNastaveni(ini);
    if (FProdeje)
        FProdeje->UlozNastaveni(ini);
}
