/*
 * Shows a folder tree beside a product list, with a panel for the current product's price and
 * stock, so that a product can be picked for an input document. Inicializovat takes that document,
 * and its class code decides the price kind, the product class and the stock mode. Folder changes,
 * searches and mode changes close FQueProdukty, alter its folder or filters and open it again. Its
 * scroll and open events run PoPosunu, which loads FQueProdukt, whose own scroll redraws the
 * panel. The pick leaves through FAkceVloz when one is set, otherwise through VolbaDflt and
 * OnVyber.
 */
#include "app/accounting/FramNabidkaProduktu.h"

#include "app/accounting/model/KNabidkaProduktu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKActProduktVloz.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKFormGenKodProdu.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Inicializovat reads this section and UlozFormProperty writes it, so a new name would orphan the
// widths and folder paths already saved.
const QString SekceNabidky = QStringLiteral("FrameNabidkaProduktu");
// These captions are also lookup keys: VytvorOvladace names each value label after its caption and
// Hodnota finds it by the same text. A change here, even of a closing colon or dot, has to be
// repeated in the Hodnota calls below. The order gives the rows of the panel.
const char* const PopiskyPanelu[] = {"Název:", "Cena:", "Zdanění:", "Skladem:", "Dispon. zás.", "Cen.skup:",
                                     "Skl.celkem:"};

// Enter in the pattern box searches with the keys held; leaving it counts
// as Enter without them.
class TVzorekNabidky : public QObject {
public:
    explicit TVzorekNabidky(TFrameNabidkaProduktu* frame) : QObject(frame), FFrame(frame) {}
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::KeyPress) {
            const auto* klavesa = static_cast<QKeyEvent*>(udalost);
            if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
                FFrame->HledejVzorek(klavesa->modifiers());
                // The key is consumed, so the line edit never sees Enter and does not handle it a
                // second time.
                return true;
            }
        } else if (udalost->type() == QEvent::FocusOut && FFrame->KEditVzorek()->isModified()) {
            // The flag goes down before the search, so a further loss of focus during it does not
            // start the same search again.
            FFrame->KEditVzorek()->setModified(false);
            FFrame->HledejVzorek(Qt::NoModifier);
        }
        // The focus event still reaches the line edit, which needs it to end its own editing
        // state.
        return QObject::eventFilter(objekt, udalost);
    }

private:
    TFrameNabidkaProduktu* FFrame;
};

// The keys of the list and the tree: Insert a new product and F4 back to
// the tree in the list, Enter in the tree opens its folder's list.
class TKlavesyNabidky : public QObject {
public:
    explicit TKlavesyNabidky(TFrameNabidkaProduktu* frame) : QObject(frame), FFrame(frame) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return QObject::eventFilter(objekt, udalost);
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        // Enter and Insert on the numeric keypad carry KeypadModifier, so they count as plain
        // keys. Combinations with Ctrl, Shift or Alt go on to the widget untouched.
        if (klavesa->modifiers() != Qt::NoModifier && klavesa->modifiers() != Qt::KeypadModifier)
            return false;
        if (objekt == FFrame->DBGridProdukty()) {
            if (klavesa->key() == Qt::Key_Insert) {
                // Triggering the action rather than calling NovyProdukt keeps the key on the same
                // route as the toolbar button, including the RefrAkce that VytvorAkce adds after
                // it.
                FFrame->Akce(QStringLiteral("ActProdNovy"))->trigger();
                return true;
            }
            if (klavesa->key() == Qt::Key_F4) {
                FFrame->KeSlozkam();
                return true;
            }
        } else if (objekt == FFrame->KDBTrViKategProd()
                   && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter)) {
            FFrame->EnterVeStromu();
            return true;
        }
        return false;
    }

private:
    TFrameNabidkaProduktu* FFrame;
};

TKUserLumra* Uzivatel()
{
    return DejUzivateleLumry();
}

} // namespace

TFrameNabidkaProduktu::TFrameNabidkaProduktu(QWidget* parent)
    : QFrame(parent), FVstup(std::make_unique<TKDatObjekt>()), FSklad(std::make_unique<TKDatObjekt>()),
      FQueProdukty(std::make_unique<TKWQuerySezDO>()), FDsProdukty(std::make_unique<TDataSource>()),
      FQueProdukt(std::make_unique<TKWQueryProdukt>()), FDsProdukt(std::make_unique<TDataSource>()),
      FActVolbaDflt(std::make_unique<TAction>())
{
    setObjectName(QStringLiteral("FrameNabidkaProduktu"));
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FDsProdukt->SetDataSet(FQueProdukt.get());
    // The grid reads its rows with the controls disabled: only the user's
    // move to another product reloads the panel.
    FQueProdukty->AfterScroll = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            PoPosunu();
    };
    // An open that puts the list on a row scrolls to it as well, which
    // reloads the panel once.
    FQueProdukty->AfterOpen = [this](TDataSet* data) {
        if (data->IsEmpty() || data->ControlsDisabled())
            PoPosunu();
    };
    // This is the usual way a product reaches the panel. PoPosunu calls RefrInfoProdukt itself
    // only when the product query ends up closed or empty, which keeps the redraw to one.
    FQueProdukt->AfterScroll = [this](TDataSet*) { RefrInfoProdukt(); };
    // The list is opened again at each folder, search and stock mode, the
    // panel's query after a product-less row: their fields serve every
    // opening of the same columns.
    FQueProdukt->SetOptions(FQueProdukt->Options() | dsoKeepFields);
    FQueProdukty->SetOptions(FQueProdukty->Options() | dsoKeepFields);
    FActVolbaDflt->SetName(QStringLiteral("ActVolbaDflt"));
    FActVolbaDflt->SetCaption(QStringLiteral("Zvolit produkt"));
    FActVolbaDflt->OnExecute = [this](TObject*) { VolbaDflt(); };
    // The order of these calls matters: VytvorOvladace fetches the actions by name to place them
    // on the toolbar and menus, and SetAkceVloz needs the grid that VytvorOvladace creates.
    VytvorAkce();
    VytvorOvladace();
    SetAkceVloz(nullptr);
}

TFrameNabidkaProduktu::~TFrameNabidkaProduktu()
{
    // Leaving the pattern box while the frame goes searches nothing.
    FVzorek->setModified(false);
    // The handlers are detached before the queries close, so that nothing the closing sets off can
    // run RefrAkce or redraw the panel of a frame that is going away.
    FQueProdukty->AfterScroll = nullptr;
    FQueProdukty->AfterOpen = nullptr;
    FQueProdukt->AfterScroll = nullptr;
    FQueProdukt->Close();
    FQueProdukty->Close();
}

QAction* TFrameNabidkaProduktu::Akce(const QString& jmeno) const
{
    // Finds an action by its object name and gives null for an unknown one. Callers use the result
    // without a test, so a renamed action has to be renamed in its Akce calls too, including those
    // that build "MnItemFiltr10" plus the mode number.
    return findChild<QAction*>(jmeno);
}

QLabel* TFrameNabidkaProduktu::Hodnota(const QString& popisek) const
{
    // The caption must match an entry of PopiskyPanelu to the letter: "Skladem:" finds the label
    // named "Hodnota Skladem:", while "Skladem" without the colon finds nothing.
    return findChild<QLabel*>(QStringLiteral("Hodnota ") + popisek);
}

TKSQLConnection& TFrameNabidkaProduktu::Session() const
{
    // Precondition: there is a current user with a connection, as both pointers are dereferenced
    // here.
    return *Uzivatel()->Connection();
}

// ---- building ------------------------------------------------------------------------

void TFrameNabidkaProduktu::VytvorAkce()
{
    // Creates an action named for Akce(), with an optional shortcut. Its handler does the work and
    // then runs RefrAkce, because the work may have changed the rows or the folder on which the
    // enabled states depend.
    const auto akce = [this](const char* jmeno, const QString& text, const QKeySequence& klavesa,
                             std::function<void()> provedeni) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        if (!klavesa.isEmpty())
            a->setShortcut(klavesa);
        connect(a, &QAction::triggered, this, [this, provedeni] {
            provedeni();
            RefrAkce();
        });
        // A shortcut works only for an action that belongs to a widget. ActZadaniVzorku is on no
        // toolbar or menu, so this line alone makes its Alt+F work.
        addAction(a);
        return a;
    };
    akce("ActProdZobr", QStringLiteral("Zobrazit produkt"), QKeySequence(QStringLiteral("Ctrl+W")),
         [this] { ZobrazProdukt(); });
    akce("ActProdNovy", QStringLiteral("Založení nového produktu"), {}, [this] { NovyProdukt(); });
    akce("ActHledejDleGeneratoruKodu", QStringLiteral("Hledat produkt s podporou generátoru kódu"), {},
         [this] { HledejDleGeneratoru(); });
    akce("ActCreateSklKarta", QStringLiteral("Založit skladovou kartu"), {}, [this] { ZalozSkladKartu(); });
    akce("ActZadaniVzorku", QStringLiteral("Zadání vzorku"), QKeySequence(QStringLiteral("Alt+F")),
         [this] { FVzorek->setFocus(); });
    akce("ActSetriditSloupec", QStringLiteral("Setřídit podle aktuálního sloupce"), QKeySequence(Qt::Key_F7),
         [this] { Setridit(false); });
    akce("ActSetriditPridat", QStringLiteral("Setřídit podle aktuálního sloupce, dosavadní ponechat"),
         QKeySequence(QStringLiteral("Shift+F7")), [this] { Setridit(true); });
    akce("ActFiltrObecny", QStringLiteral("Obecný filtr ( fulltext )"), QKeySequence(QStringLiteral("Ctrl+Shift+F3")),
         [this] { UkazFiltry(0); });
    akce("ActFiltrStandard", QStringLiteral("Standardní filtr třídy"), QKeySequence(QStringLiteral("Ctrl+Q")),
         [this] { UkazFiltry(2); });
    akce("ActFiltrUlozene", QStringLiteral("Uložené filtry"), {}, [this] { UkazFiltry(1); });
    akce("ActFiltrVypnout", QStringLiteral("Vypnutí aktuálního filtru"), QKeySequence(QStringLiteral("Ctrl+Alt+F3")),
         [this] {
             // The filter panel exists only after UkazFiltry was first used. The stock mode counts
             // as a filter as well, so it is reset whether or not the panel is there.
             if (FPanelFiltry)
                 FPanelFiltry->ObnovSekce(7);
             SetRezimSkladu(TKNabidkaProduktu::BezOhleduNaKartu);
         });
    akce("ActInfoSetrideni", QStringLiteral("Informace o aktuálním setřídění"), {}, [this] {
        TAppContext::Current().UserInteraction().ShowMessage(DejPopisSetrideni(FQueProdukty.get()));
    });
    // An action group is exclusive by default: checking one mode unchecks the others, which is why
    // SetRezimSkladu and Inicializovat check just the new one.
    auto* skupina = new QActionGroup(this);
    // The last digit of each name equals its mode: mode 2 gives "MnItemFiltr10" + "2" =
    // "MnItemFiltr102". SetRezimSkladu and Inicializovat build the names this way, so the two
    // columns have to stay in step.
    const struct {
        const char* Jmeno;
        const char* Text;
        int Rezim;
    } rezimy[] = {{"MnItemFiltr101", "Bez ohledu na skl. kartu", 1},
                  {"MnItemFiltr102", "Existuje skl. karta", 2},
                  {"MnItemFiltr103", "Množství skladem > 0", 3}};
    for (const auto& r : rezimy) {
        QAction* a = akce(r.Jmeno, QString::fromUtf8(r.Text), {}, [this, rezim = r.Rezim] { SetRezimSkladu(rezim); });
        a->setCheckable(true);
        // Mode 1 is checked just for the start; Inicializovat checks the mode that suits the
        // document. setChecked does not emit triggered, so no list is touched here.
        a->setChecked(r.Rezim == 1);
        skupina->addAction(a);
    }
}

void TFrameNabidkaProduktu::VytvorOvladace()
{
    // One filter object serves both the grid and the tree and tells them apart by the object the
    // event came to.
    auto* klavesy = new TKlavesyNabidky(this);
    auto* hlavni = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    auto* popisekVzorku = new QLabel(QStringLiteral(" Vzorek: "), lista);
    popisekVzorku->setObjectName(QStringLiteral("LblVzorek"));
    FPopisekVzorku = lista->addWidget(popisekVzorku);
    FVzorek = new QLineEdit(lista);
    FVzorek->setObjectName(QStringLiteral("KEditVzorek"));
    FVzorek->installEventFilter(new TVzorekNabidky(this));
    FAkceVzorku = lista->addWidget(FVzorek);
    FZpet = new QPushButton(lista);
    FZpet->setObjectName(QStringLiteral("BitBtnZpetNaSlozku"));
    FZpet->setText(QStringLiteral("<"));
    connect(FZpet, &QPushButton::clicked, this, [this] { ZpetNaSlozku(); });
    // A toolbar's widget shows and hides through its action.
    FAkceZpet = lista->addWidget(FZpet);
    FAkceZpet->setVisible(false);
    auto* filtr = new QAction(QStringLiteral("Sklad"), this);
    filtr->setObjectName(QStringLiteral("ActProdFiltr"));
    for (const char* jmeno : {"MnItemFiltr101", "MnItemFiltr102", "MnItemFiltr103"})
        lista->addAction(Akce(QLatin1String(jmeno)));
    lista->addAction(Akce(QStringLiteral("ActCreateSklKarta")));
    lista->addAction(Akce(QStringLiteral("ActProdNovy")));
    lista->addAction(Akce(QStringLiteral("ActHledejDleGeneratoruKodu")));
    lista->addAction(Akce(QStringLiteral("ActProdZobr")));
    auto* setrideni = new QMenu(this);
    for (const char* jmeno : {"ActSetriditSloupec", "ActSetriditPridat", "ActInfoSetrideni"})
        setrideni->addAction(Akce(QLatin1String(jmeno)));
    setrideni->menuAction()->setText(QStringLiteral("Setřídění"));
    lista->addAction(setrideni->menuAction());
    auto* filtry = new QMenu(this);
    for (const char* jmeno : {"ActFiltrObecny", "ActFiltrStandard", "ActFiltrUlozene", "ActFiltrVypnout"})
        filtry->addAction(Akce(QLatin1String(jmeno)));
    filtry->menuAction()->setText(QStringLiteral("Filtry"));
    lista->addAction(filtry->menuAction());
    hlavni->addWidget(lista);
    auto* delic = new QSplitter(this);
    auto* navigace = new QTabWidget(delic);
    navigace->setObjectName(QStringLiteral("PgCtrlNavigace"));
    FStrom = new TKDBTreeFolders(navigace);
    FStrom->setObjectName(QStringLiteral("KDBTrViKategProd"));
    FStrom->SetModulName(QStringLiteral("F-N-B"));
    FStrom->installEventFilter(klavesy);
    // Opens the given folder id in the viewer. Without global actions the request is dropped.
    new TKNabidkaKategorii(FStrom, [this](const QString& idSlozky) {
        if (TGlobAkce* globAkce = TGlobAkce::Find())
            globAkce->OtevriProhlizecId(idSlozky, this, true);
    });
    navigace->addTab(FStrom, QStringLiteral("Složky produktů"));
    // FLevy has to stay the tab widget itself: UkazFiltry and KeSlozkam cast it to QTabWidget, and
    // Inicializovat reaches the splitter as its parent.
    FLevy = navigace;
    auto* pravy = new QWidget(delic);
    auto* lp = new QVBoxLayout(pravy);
    FGrid = new TKDBGrid(pravy);
    FGrid->setObjectName(QStringLiteral("DBGridProdukty"));
    FGrid->SetDataSource(FDsProdukty.get());
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->installEventFilter(klavesy);
    lp->addWidget(FGrid, 1);
    auto* panel = new QWidget(pravy);
    panel->setObjectName(QStringLiteral("PnlPravyHorni"));
    auto* lpanel = new QGridLayout(panel);
    // The seven captions take rows 0 to 6, so after the loop radek is 7 and the OK button lands
    // below them.
    int radek = 0;
    for (const char* popisek : PopiskyPanelu) {
        const QString text = QString::fromUtf8(popisek);
        auto* nadpis = new QLabel(text, panel);
        nadpis->setObjectName(QStringLiteral("Popisek ") + text);
        auto* hodnota = new QLabel(panel);
        hodnota->setObjectName(QStringLiteral("Hodnota ") + text);
        lpanel->addWidget(nadpis, radek, 0);
        lpanel->addWidget(hodnota, radek++, 1);
    }
    FVlozit = new QPushButton(QStringLiteral("OK"), panel);
    FVlozit->setObjectName(QStringLiteral("BtnVlozit"));
    // The action is chosen at the click and not at the connection, so a later SetAkceVloz takes
    // effect without reconnecting. It is the same choice the grid's double click gets in
    // SetAkceVloz.
    connect(FVlozit, &QPushButton::clicked, this, [this] {
        if (FAkceVloz)
            FAkceVloz->Execute();
        else
            FActVolbaDflt->Execute();
    });
    lpanel->addWidget(FVlozit, radek, 1);
    lp->addWidget(panel);
    delic->addWidget(navigace);
    delic->addWidget(pravy);
    // Extra width goes to the list when the window grows, while the tree keeps the width the user
    // gave it.
    delic->setStretchFactor(1, 1);
    hlavni->addWidget(delic, 1);
}

void TFrameNabidkaProduktu::SetAkceVloz(TKActProduktVloz* akce)
{
    // Null is a valid argument and brings back the default choice through VolbaDflt; the
    // constructor starts in that state. A given action reads its product from the panel's query
    // and not from the list, so it works with the product whose details are shown.
    FAkceVloz = akce;
    if (akce)
        akce->SetDataSourceProdukt(FDsProdukt.get());
    // The cast gives both branches a common pointer type, since neither action class converts to
    // the other here.
    FGrid->SetActionDblClick(akce ? static_cast<TBasicAction*>(akce) : FActVolbaDflt.get());
}

// ---- initialising --------------------------------------------------------------------

void TFrameNabidkaProduktu::SetSklad(const QString& idSkladu)
{
    // Clearing first means that an invalid id leaves no warehouse instead of the previous one. The
    // list's filter is not rebuilt here: UplatniRezimSkladu reads the warehouse when it runs, so
    // set it before Inicializovat. For OBDOSK documents Inicializovat replaces it with the
    // document's own.
    FSklad->Clear();
    if (JePlatneId(idSkladu))
        FSklad->Stabilizuj(idSkladu);
}

QString TFrameNabidkaProduktu::DejSklad() const
{
    return FSklad->GetIdObjektu();
}

// The order inside matters: the input object comes first because DruhCeny and the stock mode
// depend on its class, then the connections, the tree, the class and warehouse of the list, and
// last the first folder. Without an input object it shows a message and returns before any
// connection is set, so list and tree stay empty. Missing settings or a missing user fall back to
// defaults.
void TFrameNabidkaProduktu::Inicializovat(const TKDatObjekt* vstup, TKIniFile* nastaveni)
{
    TKUserLumra* uzivatel = Uzivatel();
    const TKMemIniData* preference = uzivatel ? uzivatel->Preference() : nullptr;
    FUzelVse = preference ? preference->ReadString(QStringLiteral("TREE"), QStringLiteral("NODE_ALL_OBPD"),
                                                   QStringLiteral("N"))
                          : QStringLiteral("N");
    // The preference is kept in two forms. ZmenaSlozky and HledejVzorek test the first letter of
    // the text, while the number decides whether the tree has the node of all products (not 0) and
    // whether Enter lists it (2 or more).
    FRezimUzluVse = TKNabidkaProduktu::RezimUzluVse(FUzelVse);
    // A product-code generator for any template offers the search by a code it composes.
    Akce(QStringLiteral("ActHledejDleGeneratoruKodu"))
        ->setVisible(DejGeneratorKoduProduktu(QStringLiteral("*")) != nullptr);
    if (!vstup) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Není vstupní objekt v TFrameNabidkaProduktu.Inicializovat"));
        return;
    }
    FVstup->Stabilizuj(vstup->GetIdObjektu(), vstup->KodTridy(), false);
    // The date cached by DatumCeny belongs to the previous input object and must not price
    // products for the new one.
    FDatumVstupu.reset();
    const QString kod = FVstup->KodTridy();
    const QChar blokace = uzivatel ? uzivatel->GetGlobInfo()->ZpusobBlokaci : QLatin1Char('N');
    // Both conditions are needed. With a blocking mode other than 'N', an input of class OBDMSMBZ
    // or OBDODLVY shows the two disposition values, while OBDODLPR does not; with mode 'N', or
    // without a user, they stay hidden for any class.
    FDispozice = blokace != QLatin1Char('N') && (kod.startsWith(QLatin1String("OBDMSMB")) || kod == QLatin1String("OBDODLVY"));
    for (const char* popisek : {"Dispon. zás.", "Skl.celkem:"}) {
        findChild<QLabel*>(QStringLiteral("Popisek ") + QString::fromUtf8(popisek))->setVisible(FDispozice);
        Hodnota(QString::fromUtf8(popisek))->setVisible(FDispozice);
    }
    TKSQLConnection* session = uzivatel ? uzivatel->Connection() : nullptr;
    FQueProdukty->SetConnection(session);
    FQueProdukty->SetMasterNalehavost(QLatin1Char('3'));
    FQueProdukty->SetStranaSeskup(QStringLiteral("B"));
    // The panel shows the price for this document and the stock of its
    // warehouse: the list's basic sale price and its quantity in all
    // warehouses beside them would contradict the panel, and cost the first
    // screen their subquery and texts.
    FQueProdukty->SetBezFieldu({QStringLiteral("CENA_PRODEJ_PRODU"), QStringLiteral("MNOZ_SKLADEM_PRODU")});
    FQueProdukt->SetConnection(session);
    FQueProdukt->SetKodTridy(TKWQueryProdukt::KodObsluhovaneTridy());
    // Only selling prices are read together with the product row. DruhCeny works from the class in
    // FVstup, so this line has to follow its Stabilizuj above.
    FQueProdukt->SetCenaSRadkem(Prodejni(DruhCeny()));
    // The tree builds itself once its kinds are known.
    FStrom->SetActive(false);
    FStrom->SetDataBase(session);
    TKFolderTypes druhy;
    druhy.set(22);
    druhy.set(5);
    // Kind 1 is the node of all products, the one ZmenaSlozky and EnterVeStromu recognise by
    // Druh() == 1. The kind and the matching option below are switched on under the same
    // condition.
    if (FRezimUzluVse != 0)
        druhy.set(1);
    FStrom->SetDruhyUzlu(druhy);
    TKTreeSlozkyOptions volby = TKTreeSlozkyOptions(tsoDelatUzelInBox) | tsoPovolPrijimat | tsoPovolPresun;
    if (FRezimUzluVse != 0)
        volby |= tsoDelatUzelVse;
    FStrom->SetOptions(volby);
    FStrom->SetActive(true);
    // The tree's width, which the user may still change.
    const int sirka = nastaveni ? nastaveni->ReadInteger(SekceNabidky, QStringLiteral("PnlLevyWidth"), 185) : 185;
    // The right part gets the rest, but never less than the tree: at a width of 800 the sizes are
    // 185 and 615, and at 100, where the rest would be -85, they are 185 and 185.
    if (auto* delic = qobject_cast<QSplitter*>(FLevy->parentWidget()))
        delic->setSizes({sirka, qMax(width() - sirka, sirka)});
    // The saved folder is selected before currentItemChanged is connected below, so this does not
    // open the list while its class, warehouse and filter are still unset.
    if (nastaveni)
        FStrom->SelectNodePath(nastaveni->ReadString(SekceNabidky, QStringLiteral("FOLDER_PATH"), QString()));
    // OBDOSK documents offer products of class OBPDSK and take their parent object as the
    // warehouse. The others offer the whole of OBPD and price for the document's actor, with "0"
    // standing for no actor; Akter turns that back into an empty id.
    if (!kod.startsWith(QLatin1String("OBDOSK"))) {
        FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
        Akce(QStringLiteral("ActCreateSklKarta"))->setVisible(false);
        const QString actor = FVstup->DejIdActor();
        FIdActor = actor.isEmpty() ? QStringLiteral("0") : actor;
    } else {
        FQueProdukty->SetKodTridy(QStringLiteral("OBPDSK"));
        // The warehouse has to be known before UplatniRezimSkladu below, which puts it into the
        // list's filter.
        SetSklad(Session().DejIdOtce(FVstup->GetIdObjektu()));
        Akce(QStringLiteral("ActCreateSklKarta"))->setVisible(true);
    }
    FRezimSkladu = TKNabidkaProduktu::VychoziRezimSkladu(kod);
    // setChecked does not emit triggered, so SetRezimSkladu is not run and the filter is applied
    // by the next line.
    Akce(QStringLiteral("MnItemFiltr10") + QString::number(FRezimSkladu))->setChecked(true);
    UplatniRezimSkladu();
    connect(FStrom, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ZmenaSlozky(dynamic_cast<TKTreeFolderNode*>(item), false); });
    // The first load is forced, because the query has no folder yet and a node with an empty id
    // would otherwise look unchanged.
    ZmenaSlozky(VybranyUzel(), true);
    // UkazCenu passes this rate choice on when it asks for a purchase price. For input objects
    // outside OBDO it keeps its initial value.
    if (kod.startsWith(QLatin1String("OBDO")))
        FVolbaKursu = TKNabidkaProduktu::ZpusobVolbyKursu(Session(), FVstup->GetIdObjektu());
    if (!DejSklad().isEmpty()) {
        const QString nazev = QLatin1Char('"') + FSklad->Nazev() + QLatin1Char('"');
        Hodnota(QStringLiteral("Skladem:"))->setToolTip(QStringLiteral("Stav na skladě ") + nazev);
        Akce(QStringLiteral("ActCreateSklKarta"))->setToolTip(QStringLiteral("Založit skladovou kartu na skladu ") + nazev);
    }
}

void TFrameNabidkaProduktu::UlozFormProperty(TKIniFile* nastaveni) const
{
    if (!nastaveni)
        return;
    // Both values are read back by Inicializovat. Without settings nothing is saved, and the next
    // start uses the default width of 185.
    nastaveni->WriteString(SekceNabidky, QStringLiteral("FOLDER_PATH"), FStrom->GetNodePath());
    nastaveni->WriteInteger(SekceNabidky, QStringLiteral("PnlLevyWidth"), FLevy->width());
}

// ---- the list ------------------------------------------------------------------------

TKTreeFolderNode* TFrameNabidkaProduktu::VybranyUzel() const
{
    // Null means either that nothing is selected or that the selected item is not a folder node,
    // so callers have to allow for it.
    return dynamic_cast<TKTreeFolderNode*>(FStrom->Selected());
}

void TFrameNabidkaProduktu::ZmenaSlozky(TKTreeFolderNode* uzel, bool poprve)
{
    // Returning to the folder the list already shows keeps the list and its row. poprve overrides
    // this for the first load. A null node changes nothing but the enabled states.
    if (uzel && (poprve || uzel->IdObjektu() != FQueProdukty->MasterIdObjct())) {
        try {
            FQueProdukty->Close();
            FQueProdukty->SetMasterIdObjct(uzel->IdObjektu());
            // The filter depends on whether the folder is a search folder, which the query can
            // answer only after its new folder id is set. The query is closed at this point, so
            // the change takes effect with the next opening.
            UplatniRezimSkladu();
            // Selecting the node of all products leaves the list closed unless the preference
            // starts with I. It then waits for Enter in the tree or for a search. Other folders
            // open at once.
            if (uzel->Druh() != 1 || FUzelVse.startsWith(u'I', Qt::CaseInsensitive))
                OtevriSeznam();
            // Once the user picks a real folder, the offer to go back to the one left by a search
            // has no purpose. A node with an empty id leaves the button in place.
            if (FAkceZpet->isVisible() && !uzel->IdObjektu().isEmpty())
                FAkceZpet->setVisible(false);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTrViKategProdChange"));
        }
    }
    RefrAkce();
}

// Rebuilds the stock filter from the mode, the warehouse and the kind of folder. It must run again
// whenever one of these changes, and while the list is closed: callers that may have it open close
// it first and reopen it afterwards.
void TFrameNabidkaProduktu::UplatniRezimSkladu()
{
    const bool vyhledavaci = FQueProdukty->JeVyhlSlozka() && FQueProdukty->VyhlSlozkaObsah();
    const TKFiltrSkladu filtr =
        TKNabidkaProduktu::FiltrSkladu(FRezimSkladu, DejSklad(), FSklad->Nazev(), vyhledavaci);
    FQueProdukty->NastavPrvniPoddotaz(filtr.PrvniObjekty);
    TKFilter kontext;
    // The brackets keep an "or" inside the stock condition from escaping the added test: "a or b"
    // becomes "(a or b) and ENABLED_PRODU". Input of class OBPDSKHMVY gets the bare condition, so
    // products that are not enabled are offered there too.
    kontext.SetVyraz(FVstup->KodTridy() == QLatin1String("OBPDSKHMVY")
                         ? filtr.Vyraz
                         : QStringLiteral("(") + filtr.Vyraz + QStringLiteral(") and ENABLED_PRODU"));
    kontext.SetPopis(filtr.Popis);
    FQueProdukty->SetFilterKontext(&kontext);
}

void TFrameNabidkaProduktu::OtevriSeznam()
{
    // An open list is left alone, so Enter on the current folder goes to its rows without reading
    // them again.
    if (!FQueProdukty->Active())
        FQueProdukty->Open();
}

void TFrameNabidkaProduktu::SetRezimSkladu(int rezim)
{
    // Choosing the current mode again does not reopen the list. A caller that needs fresh rows has
    // to close and open the query itself, as NovyProdukt does.
    if (rezim == FRezimSkladu)
        return;
    FRezimSkladu = rezim;
    // The menu item is checked here because the mode also changes from code, for example when the
    // filter is switched off or a new product is made.
    Akce(QStringLiteral("MnItemFiltr10") + QString::number(rezim))->setChecked(true);
    // A closed list stays closed. The new filter is still stored and applies when a folder, Enter
    // or a search opens it.
    const bool otevreny = FQueProdukty->Active();
    try {
        FQueProdukty->Close();
        UplatniRezimSkladu();
        if (otevreny)
            FQueProdukty->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MnItemFiltrClick"));
    }
}

void TFrameNabidkaProduktu::RefrAkce()
{
    const bool radky = FQueProdukty->Active() && !FQueProdukty->IsEmpty();
    Akce(QStringLiteral("ActProdZobr"))->setEnabled(radky);
    const TKTreeFolderNode* uzel = VybranyUzel();
    // Inserting needs a row and is barred while a folder of class OBSUGR is selected. With no
    // folder selected, as after a search over all products, the rows alone decide. Viewing the
    // product needs just a row.
    const bool lzeVlozit = radky && !(uzel && uzel->KodTridy() == QLatin1String("OBSUGR"));
    if (FAkceVloz)
        FAkceVloz->SetEnabled(lzeVlozit);
    FActVolbaDflt->SetEnabled(lzeVlozit);
    FVlozit->setEnabled(lzeVlozit);
}

void TFrameNabidkaProduktu::PoPosunu()
{
    RefrAkce();
    const QString id = FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
    // With no current row the product query is closed too. Otherwise the OK button and the panel
    // could go on working with a product that is no longer in the list.
    if (id.isEmpty()) {
        FQueProdukt->Close();
        RefrInfoProdukt();
        return;
    }
    try {
        // A selling price comes with the row, for the document's customer
        // (none for the basic price) and its date.
        const TDruhCeny druhCeny = DruhCeny();
        // The customer and the date have to be set before OtevriObjekt, because the price is read
        // with the product row. The purchase and warehouse prices are asked for later, in
        // UkazCenu.
        if (Prodejni(druhCeny))
            FQueProdukt->NastavCenuSRadkem(druhCeny == TDruhCeny::ProdejniAkterovi ? Akter() : QString(), DatumCeny());
        // The open query reads the product by a new cursor, its fields kept.
        FQueProdukt->OtevriObjekt(id);
    } catch (std::exception& e) {
        // Never the product of the row left.
        FQueProdukt->Close();
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefrInfoProdukt"));
    }
    // A product found has shown itself as its query scrolled to it.
    if (!FQueProdukt->Active() || FQueProdukt->IsEmpty())
        RefrInfoProdukt();
}

// ---- the info panel ------------------------------------------------------------------

QString TFrameNabidkaProduktu::PoleProduktu(const QString& jmeno) const
{
    // A closed query, a missing field and a null value all come out as an empty string, so callers
    // need a single test.
    TField* pole = FQueProdukt->Active() ? FQueProdukt->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// The taxation code's text in its code list, else the code.
QString TFrameNabidkaProduktu::TextZdaneni(const QString& kod) const
{
    // Any missing link, be it the dictionary, the list of code lists, this code list or the entry,
    // falls back to the bare code. An empty code does not touch the dictionary.
    const TKDatovySlovnik* slovnik = kod.isEmpty() ? nullptr : DejDatovySlovnik(&Session());
    const TKStdCiselnik* ciselnik = slovnik && slovnik->SeznamCiselniku()
        ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("DPH_ZPUSZDAN"))
        : nullptr;
    const QString text = ciselnik ? ciselnik->DejHodnotuKlice(kod).toString() : QString();
    return text.isEmpty() ? kod : text;
}

void TFrameNabidkaProduktu::RefrInfoProdukt()
{
    // The values are cleared before anything is read, so an empty query or a failure halfway
    // leaves blanks and not the figures of the previous product.
    for (const char* popisek : PopiskyPanelu)
        Hodnota(QString::fromUtf8(popisek))->clear();
    if (!FQueProdukt->Active() || FQueProdukt->IsEmpty())
        return;
    try {
        Hodnota(QStringLiteral("Název:"))->setText(FQueProdukt->GetNazevObjektu());
        Hodnota(QStringLiteral("Zdanění:"))->setText(TextZdaneni(PoleProduktu(QStringLiteral("ZPUS_ZDAN_PRODU"))));
        Hodnota(QStringLiteral("Cen.skup:"))->setText(PoleProduktu(QStringLiteral("KOD_PROSK_PRODU")));
        // Price and stock come last because they may ask the database. If the price fails, the
        // name, taxation and price group are already shown, and the stock stays blank.
        UkazCenu();
        UkazSklad();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefrInfoProdukt"));
    }
}

// Maps the input's class code to a price kind. The listed codes must match in full, while OBDOSK
// matches as a prefix: OBDODLPR gives a purchase price, OBDODLVY the customer's selling price, a
// code starting with OBDOSK the warehouse price, and an unlisted code the basic selling price.
// Inicializovat, PoPosunu and UkazCenu all rely on this answer, so a new class belongs here and
// not in them.
TFrameNabidkaProduktu::TDruhCeny TFrameNabidkaProduktu::DruhCeny() const
{
    const QString kod = FVstup->KodTridy();
    const auto je = [&kod](std::initializer_list<const char*> kody) {
        for (const char* k : kody)
            if (kod == QLatin1String(k))
                return true;
        return false;
    };
    if (je({"OBDMSMBD", "OBDMSMBV", "OBDODLPR", "OBDODDNA"}))
        return TDruhCeny::Nakupni;
    if (je({"OBDMSMBZ", "OBDODLVY", "OBDODDPR"}))
        return TDruhCeny::ProdejniAkterovi;
    if (kod.startsWith(QLatin1String("OBDOSK")) || kod == QLatin1String("OBPDSKHMVY"))
        return TDruhCeny::Skladova;
    return TDruhCeny::Zakladni;
}

bool TFrameNabidkaProduktu::Prodejni(TDruhCeny druh)
{
    // These are the two kinds whose price comes with the product row, and also the ones for which
    // UkazCenu checks the price group.
    return druh == TDruhCeny::ProdejniAkterovi || druh == TDruhCeny::Zakladni;
}

TDateTime TFrameNabidkaProduktu::DatumCeny()
{
    const QString kod = FVstup->KodTridy();
    // Inputs of these classes are priced as of this moment. Others use their date of origin, which
    // is read at the first request and then kept until Inicializovat takes another input, so
    // moving through the list does not read it again.
    if (kod.startsWith(QLatin1String("OBDMSMCP")) || kod.startsWith(QLatin1String("OBDMSMCN")))
        return Now();
    if (!FDatumVstupu)
        FDatumVstupu = FVstup->DejDatVzniku();
    return *FDatumVstupu;
}

QString TFrameNabidkaProduktu::Akter() const
{
    // FIdActor holds "0" for no actor, while the price calls here are given an empty id in that
    // case.
    return FIdActor == QLatin1String("0") ? QString() : FIdActor;
}

void TFrameNabidkaProduktu::UkazCenu()
{
    const TDruhCeny druhCeny = DruhCeny();
    Currency cena;
    QString mena;
    QString druh;
    switch (druhCeny) {
    case TDruhCeny::Nakupni: {
        // DejProdCenu requires this argument, but the panel shows just the returned price.
        Currency nakupni;
        cena = FQueProdukt->DejProdCenu(Akter(), QStringLiteral("NAK"), FVolbaKursu, DatumCeny(), nakupni);
        druh = QStringLiteral("Nákupní cena (pro příslušného aktéra)");
        break;
    }
    case TDruhCeny::Skladova:
        cena = FQueProdukt->DejSkladCenu(DejSklad());
        druh = QStringLiteral("Skladová cena");
        break;
    // The selling prices came with the product's row (PoPosunu).
    case TDruhCeny::ProdejniAkterovi:
        cena = FQueProdukt->CenaSRadkem();
        // The currency is filled in for this kind alone. For the others mena stays empty and the
        // price appears without one.
        mena = FQueProdukt->MenaSRadkem();
        druh = QStringLiteral("Prodejní cena (pro příslušného aktéra)");
        break;
    case TDruhCeny::Zakladni:
        cena = FQueProdukt->CenaSRadkem();
        druh = QStringLiteral("Prodejní cena - základní");
        break;
    }
    const bool prodejni = Prodejni(druhCeny);
    const QString skupina = PoleProduktu(QStringLiteral("KOD_PROSK_PRODU"));
    // The order of the tests saves work: the database is asked about the group only for a selling
    // price of a product that has one.
    const bool varovat = prodejni && !skupina.isEmpty() && TKNabidkaProduktu::VarujeCenovaSkupina(Session(), skupina);
    QLabel* hodnota = Hodnota(QStringLiteral("Cena:"));
    // The style is set in both cases, because the label is reused and would otherwise stay red for
    // the next product.
    hodnota->setStyleSheet(varovat ? QStringLiteral("color: red") : QString());
    const int desetin = FQueProdukt->DejDesMistCeny();
    // The pattern gets one zero for each decimal place: 2 gives "#,##0.00" and 0 gives "#,##0.".
    // In the second case the text may end in a bare decimal comma, which is cut off below.
    QString text = FormatFloat(QStringLiteral("#,##0.") + QString(desetin, u'0'), cena.ToDouble());
    if (text.endsWith(u','))
        text.chop(1);
    if (!mena.isEmpty())
        text += u' ' + mena;
    hodnota->setText(text);
    hodnota->setToolTip(druh);
}

void TFrameNabidkaProduktu::UkazSklad()
{
    QLabel* skladem = Hodnota(QStringLiteral("Skladem:"));
    QLabel* dispozice = Hodnota(QStringLiteral("Dispon. zás."));
    // The action starts disabled for each product and is enabled again in just one case: a
    // warehouse is set, the product can be stocked and it has no card there. The early returns
    // below depend on this.
    Akce(QStringLiteral("ActCreateSklKarta"))->setEnabled(false);
    // The product counts as stockable if either its query's class or its own class field starts
    // with OBPDSK; the message appears only when both say no.
    if (!FQueProdukt->GetKodTridy().startsWith(QLatin1String("OBPDSK"))
        && !PoleProduktu(QStringLiteral("TRIDA_OBJCT")).startsWith(QLatin1String("OBPDSK"))) {
        skladem->setText(QStringLiteral("<neskladovatelné>"));
        return;
    }
    if (DejSklad().isEmpty()) {
        skladem->setText(QStringLiteral("<není určen sklad>"));
        return;
    }
    const QString idProdu = FQueProdukt->GetIdObjektu();
    const QString karta = TKNabidkaProduktu::IdSkladoveKarty(Session(), idProdu, DejSklad());
    if (karta.isEmpty()) {
        skladem->setText(QStringLiteral("<není skladová karta>"));
        Akce(QStringLiteral("ActCreateSklKarta"))->setEnabled(true);
        return;
    }
    const QString jednotka = u' ' + FQueProdukt->GetMerJednotka();
    skladem->setText(FormatFloat(QStringLiteral("0.00"), TKNabidkaProduktu::ZustatekKarty(Session(), karta)) + jednotka);
    // The two disposition labels are hidden under the same condition, so the further query is not
    // spent on them.
    if (!FDispozice)
        return;
    // The disposition is asked for by product alone, without the warehouse, unlike the card
    // balance above it.
    const TKDispoziceProduktu d = TKNabidkaProduktu::Dispozice(Session(), idProdu);
    dispozice->setText(FormatFloat(QStringLiteral("0.00"), d.Dispozicni.ToDouble()) + jednotka);
    Hodnota(QStringLiteral("Skl.celkem:"))->setText(FormatFloat(QStringLiteral("0.00"), d.Skladem.ToDouble()) + jednotka);
    // Resetting the style to empty is needed because the label is reused: a low disposition must
    // not leave the next product red and bold.
    dispozice->setStyleSheet(TKNabidkaProduktu::NizkaDispozice(d.Dispozicni) ? QStringLiteral("color: red; font-weight: bold")
                                                                              : QString());
}

// ---- actions -------------------------------------------------------------------------

void TFrameNabidkaProduktu::ZalozSkladKartu()
{
    // The card joins the product in the panel with the warehouse, so both have to be known.
    if (!FQueProdukt->Active() || FQueProdukt->IsEmpty() || DejSklad().isEmpty())
        return;
    try {
        const TKDotaz dotaz = TKNabidkaProduktu::DotazSkladoveKarty(FQueProdukt->GetIdObjektu(), DejSklad());
        Session().ProvedSQL(dotaz.Sql, dotaz.Args);
        Akce(QStringLiteral("ActCreateSklKarta"))->setEnabled(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPropojitExecute"));
    }
    // Reading the panel again looks the card up anew. On success it shows the balance; after a
    // failure it reports the missing card once more and enables the action for another try.
    RefrInfoProdukt();
}

void TFrameNabidkaProduktu::NovyProdukt()
{
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    // Under a stock mode the product may exist and merely be hidden. Even after Yes the method
    // ends here: the user is to look through the unfiltered list first and then start the action
    // again.
    if (FRezimSkladu != TKNabidkaProduktu::BezOhleduNaKartu) {
        const TModalResult odpoved = ui.MessageDlg(
            QStringLiteral("Nelze vytvářet produkty - je nastaven filtr.\r\nNutno filtr vypnout a ověřit, zda opravdu\r\n"
                           "neexistuje takový produkt, jaký chcete zadávat.\r\n\r\nMá se teď hned filtr vypnout??"),
            TMsgDlgType::mtWarning, TMsgDlgButtons(mbYes) | mbNo);
        if (odpoved == mrYes)
            SetRezimSkladu(TKNabidkaProduktu::BezOhleduNaKartu);
        return;
    }
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce || !FVstup)
        return;
    TFormDialogVyberTridu volba(this);
    volba.setWindowTitle(QStringLiteral("Vyberte nový druh produktu"));
    volba.SetTridaRoot(QStringLiteral("OBPD"));
    volba.TreeTridy()->DeleteKodTridy(QStringLiteral("OBPDSKPE"));
    volba.TreeTridy()->expandAll();
    // The dialog opens on the class of the product in the panel, so that similar products are
    // quick to add; without one it opens on OBPDSKHM.
    const QString trida = FQueProdukt->Active() && !FQueProdukt->IsEmpty() ? FQueProdukt->GetKodTridy() : QString();
    volba.TreeTridy()->SelectKodTridy(trida.isEmpty() ? QStringLiteral("OBPDSKHM") : trida);
    if (TKModalRunner::Current().Spust(volba) != mrOk)
        return;
    const TKDatovaTrida* zvolena = volba.GetVybranaTrida();
    if (!zvolena)
        return;
    // The class tree also contains classes that cannot have objects of their own, so the choice is
    // checked before the viewer is opened.
    if (!zvolena->GetCanCreate()) {
        ui.ShowMessage(QStringLiteral("Nelze vytvářet objekty druhu %1").arg(zvolena->Nazev()));
        return;
    }
    TKZadostOprohlizec zadost;
    FQueProdukty->NaplnZadostOprohlizec(&zadost, kzp_Novy);
    zadost.SetKodTridy(zvolena->KodTridy());
    // Handed over, the request comes back with the product the viewer saved.
    zadost.SetPredatZadost(2);
    const QString kod = FVstup->KodTridy();
    // For these two groups of documents the new product is given the document's actor in advance.
    // The value "0" means there is none, and no parameter is added.
    if ((kod.startsWith(QLatin1String("OBDMSMBD")) || kod.startsWith(QLatin1String("OBDODLPR"))) && FIdActor != u'0')
        zadost.DejParams()
            ->CreateParam(TFieldType::ftString, QStringLiteral("IdActor"), TParamType::ptInput)
            ->SetValue(FIdActor);
    globAkce->OtevriProhlizec(zadost, this);
    // The request is examined as soon as the viewer call returns. No loaded object in it means
    // that nothing was saved, and the list stays as it was.
    if (!zadost.Objekt() || !zadost.Objekt()->Nacten())
        return;
    try {
        SetRezimSkladu(TKNabidkaProduktu::BezOhleduNaKartu);
        // SetRezimSkladu does nothing when the mode is already the right one, so the list is
        // reopened here explicitly; without this the new product would be missing from it.
        FQueProdukty->Close();
        FQueProdukty->Open();
        // If the product is not among the rows of the current folder, the list stays where it
        // opened and no message is shown.
        FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), IdNaCislo(zadost.Objekt()->Id()), {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActProdNovyExecute"));
    }
}

void TFrameNabidkaProduktu::UkazFiltry(quint8 sekce)
{
    auto* navigace = qobject_cast<QTabWidget*>(FLevy);
    if (!navigace)
        return;
    try {
        // The tab is built at the first use and kept, so later calls just bring it forward and
        // choose the section. The calls in VytvorAkce pass 0 for the full text, 1 for saved
        // filters and 2 for the standard filter.
        if (!FPanelFiltry) {
            auto* zalozka = new QWidget(navigace);
            zalozka->setObjectName(QStringLiteral("TabShFiltry"));
            auto* rozvrh = new QVBoxLayout(zalozka);
            rozvrh->setContentsMargins(0, 0, 0, 0);
            FPanelFiltry = new TKPanelFiltry(zalozka);
            FPanelFiltry->setObjectName(QStringLiteral("KPanelFiltry"));
            rozvrh->addWidget(FPanelFiltry);
            navigace->addTab(zalozka, QStringLiteral("Filtry"));
            FPanelFiltry->SetKodTridy(FQueProdukty->GetKodTridy());
            FPanelFiltry->SetQueData(FQueProdukty.get());
            // The filters take the place of the pattern.
            for (QAction* a : {FPopisekVzorku, FAkceVzorku, FAkceZpet})
                a->setVisible(false);
        }
        navigace->setCurrentWidget(FPanelFiltry->parentWidget());
        FPanelFiltry->SetAktivniSekce(sekce);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActFiltrExecute"));
    }
}

void TFrameNabidkaProduktu::KeSlozkam()
{
    // The tab is brought forward first, because a tree on a hidden page cannot take the focus.
    if (auto* navigace = qobject_cast<QTabWidget*>(FLevy))
        navigace->setCurrentWidget(FStrom);
    FStrom->setFocus();
}

void TFrameNabidkaProduktu::EnterVeStromu()
{
    const TKTreeFolderNode* uzel = VybranyUzel();
    if (!uzel)
        return;
    try {
        // The all-products node lists on Enter only in the modes that ask for it.
        if (uzel->Druh() != 1 || FRezimUzluVse >= 2)
            OtevriSeznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTrViKategProdKeyDown"));
    }
    RefrAkce();
    // Enter moves to the list only if it has rows; otherwise a sound answers and the focus stays
    // in the tree.
    if (FQueProdukty->Active() && !FQueProdukty->IsEmpty())
        FGrid->setFocus();
    else
        PrehrajZvukUdalosti(ZvukVychozi);
}

void TFrameNabidkaProduktu::Setridit(bool pridat)
{
    const TField* pole = FGrid->SelectedField();
    if (!pole) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Nelze provést. Není žádný aktuální sloupec"));
        return;
    }
    const QString sloupec = pole->FieldName();
    const QString dosavadni = FQueProdukty->Order();
    QString poradi;
    // Adding puts the column behind the present order: "A" with column B gives "A, B". Without
    // adding, the same column alternates: "A" becomes "A DESC", which no longer equals "A", so the
    // next call gives "A" again. Another column starts in ascending order.
    if (pridat && !dosavadni.isEmpty())
        poradi = dosavadni + QStringLiteral(", ") + sloupec;
    else
        poradi = dosavadni == sloupec ? sloupec + QStringLiteral(" DESC") : sloupec;
    // Reopening loses the position, so the product's id is kept to find its row again. It is taken
    // only from an open list with rows, so a closed list is neither opened nor searched.
    const QString id = FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
    try {
        const bool otevreny = FQueProdukty->Active();
        FQueProdukty->Close();
        FQueProdukty->SetOrder(poradi);
        if (otevreny)
            FQueProdukty->Open();
        if (!id.isEmpty())
            FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), IdNaCislo(id), {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSetriditExecute"));
    }
}

// The template the generator stands for when asked for none, when it is
// a template of a manufactured product; empty otherwise.
QString TFrameNabidkaProduktu::SablonaGeneratoru()
{
    // Needs FGenerator, which HledejDleGeneratoru creates before it calls this method.
    const QString sablona = FGenerator->IdSablony();
    if (!JePlatneId(sablona))
        return {};
    const TKDotaz dotaz = TKNabidkaProduktu::DotazSablonyVyrobku(sablona);
    // The default of false makes a query without a result count as "no such template", and the new
    // product is then made as a plain one.
    return Session().DejSQLBool(dotaz.Sql, false, dotaz.Args) ? sablona : QString();
}

// The product of a code the generator composes (the code is unique, so its
// product is located by its id): located in the list, or
// shown when it is in another folder, or made as a new manufactured product
// from the generator's template (a plain one without it) with the code, the
// generator's description and its production price.
void TFrameNabidkaProduktu::HledejDleGeneratoru()
{
    const TKTridaGeneratoru* trida = DejGeneratorKoduProduktu(QStringLiteral("*"));
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!trida || !globAkce)
        return;
    // The generator dialog is created once and used again, so the next three lines have to put
    // back its editable state, the open template choice and a blank code of 20 spaces.
    if (!FGenerator)
        FGenerator.reset(trida->Vytvor(this));
    FGenerator->SetLzeMenit(true);
    FGenerator->SetIdSablony(QStringLiteral("*"));
    FGenerator->SetKodProduktu(QString(20, u' '));
    if (TKModalRunner::Current().Spust(*FGenerator) != mrOk)
        return;
    const QString kod = FGenerator->GetKodProduktu().trimmed();
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    try {
        // The code is looked up through the session and not in the list, so an existing product is
        // found even if the folder or the stock mode hides it.
        const TKDotaz dotaz = TKNabidkaProduktu::DotazProduktuKodu(kod);
        const QString id = Session().DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
        if (!id.isEmpty()) {
            // The open test comes first, so a closed list is not searched. A product that exists
            // but is not in the list is offered in the viewer instead, and no second one is
            // created in either case.
            if (FQueProdukty->Active() && FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), IdNaCislo(id), {}))
                FGrid->setFocus();
            else if (ui.MessageDlg(QStringLiteral("Takový produkt existuje, ale zřejmě je v jiné složce\r\nChcete jej "
                                                  "zobrazit?"),
                                   TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == mrYes)
                globAkce->OtevriProhlizecId(id, this, true);
            return;
        }
        if (ui.MessageDlg(QStringLiteral("Takový produkt neexistuje.\r\nVytvořit nový ?"), TMsgDlgType::mtConfirmation,
                          TMsgDlgButtons(mbYes) | mbNo) != mrYes)
            return;
        QString popis;
        FGenerator->DejPopis(popis);
        TKZadostOprohlizec zadost;
        // The template decides both the kind of request and whether a sample object is attached,
        // so it is found before the request is filled.
        const QString sablona = SablonaGeneratoru();
        FQueProdukty->NaplnZadostOprohlizec(&zadost, sablona.isEmpty() ? kzp_Novy : kzp_ZeSablony);
        zadost.SetKodTridy(TKNabidkaProduktu::TridaVyrobku);
        if (!sablona.isEmpty()) {
            TKDatObjekt vzor;
            vzor.SetId(sablona);
            zadost.SetSablona(&vzor);
            zadost.SetSablonaUrcena(1);
        }
        zadost.SetPredatZadost(2);
        // These values are handed to the viewer as preset fields of the new product, which the
        // user can still see there before saving.
        TParams* predvolby = zadost.DejParams();
        predvolby->CreateParam(TFieldType::ftString, QStringLiteral("KOD_PRODU"), TParamType::ptInput)->SetValue(kod);
        predvolby->CreateParam(TFieldType::ftString, QStringLiteral("NAZEV_OBJCT"), TParamType::ptInput)->SetValue(popis);
        predvolby->CreateParam(TFieldType::ftFloat, QStringLiteral("CENA_PREDP_NAK_PRODU"), TParamType::ptInput)
            ->SetValue(FGenerator->DejVyrobniCenu());
        globAkce->OtevriProhlizec(zadost, this);
        if (!zadost.Objekt() || !zadost.Objekt()->Nacten())
            return;
        // Unlike NovyProdukt, this keeps the stock mode and the folder. The new product may
        // therefore be missing from the refreshed list, and a message says so.
        FQueProdukty->Refresh();
        if (!FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), IdNaCislo(zadost.Objekt()->Id()), {}))
            ui.ShowMessage(QStringLiteral("Nový produkt nelze napozicovat, zřejmě neodpovídá aktuálním podmínkám "
                                          "(složka, filtry, ...)"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActHledejDleGeneratoruKoduExecute"));
    }
    FGrid->setFocus();
}

void TFrameNabidkaProduktu::ZobrazProdukt()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce || !FQueProdukty->Active() || FQueProdukty->IsEmpty())
        return;
    // The id is taken before the viewer opens, as it is needed after the refresh to return to the
    // same row.
    const QString id = FQueProdukty->GetIdObjektu();
    globAkce->OtevriProhlizecId(id, this, true);
    // The viewer may have changed the product: its row is read again.
    try {
        FQueProdukty->Refresh();
        FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), IdNaCislo(id), {});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActProdZobrExecute"));
    }
}

void TFrameNabidkaProduktu::VolbaDflt()
{
    // The pick is taken from the panel's query, so there must be a loaded product as well as a
    // handler to receive it.
    if (!OnVyber || !FQueProdukt->Active() || FQueProdukt->IsEmpty())
        return;
    double mnozstvi = 1;
    if (PtatSeMnozstvi) {
        TUserInteraction& ui = TAppContext::Current().UserInteraction();
        QString text = QStringLiteral("1");
        const QString vyzva =
            QStringLiteral("Zadejte množství [") + FQueProdukt->GetMerJednotka() + QStringLiteral("]: ");
        // Asks until the answer can be used. Cancelling the prompt, or an answer that counts as
        // not entered, gives up the whole pick. Text that is not a number brings a message and the
        // prompt again with the same text, so it can be corrected.
        for (;;) {
            if (!ui.InputQuery(FQueProdukt->GetNazevObjektu(), vyzva, text))
                return;
            bool zadano = false;
            if (TKNabidkaProduktu::CtiMnozstvi(text, zadano, mnozstvi)) {
                if (!zadano)
                    return;
                break;
            }
            ui.ShowMessage(QLatin1Char('\'') + text + QStringLiteral("' není platné desetinné číslo"));
        }
    }
    // The object lives only until this method returns, so a handler must not keep its address.
    TKDatObjekt objekt;
    objekt.Stabilizuj(FQueProdukt->GetIdObjektu(), FQueProdukt->GetKodTridy(), false);
    OnVyber(FQueProdukt.get(), objekt, mnozstvi);
}

// ---- the search ----------------------------------------------------------------------

void TFrameNabidkaProduktu::HledejVzorek(Qt::KeyboardModifiers klavesy)
{
    const bool ctrl = klavesy & Qt::ControlModifier;
    const bool shift = klavesy & Qt::ShiftModifier;
    TKTreeFolderNode* uzel = VybranyUzel();
    // The busy flag stops a search from starting inside another one, for instance when an error
    // message takes the focus from the pattern box and its filter reports the box as left.
    if (FZaneprazdnen || !TKNabidkaProduktu::VzorekPrijat(FVzorek->text(), ctrl, shift, uzel != nullptr))
        return;
    FZaneprazdnen = true;
    try {
        const QString vzorek = TKNabidkaProduktu::UpravenyVzorek(FVzorek->text(), shift);
        // Setting the text also clears the line edit's modified flag, so the move of the focus to
        // the grid at the end does not count as leaving an edited box.
        FVzorek->setText(vzorek);
        QString id;
        QString popis;
        // A pattern is tried as an exact product code first and then as an object number. The
        // first hit gives the id, and the search narrows to that one object. An empty pattern or
        // one starting with * skips both lookups and goes to the text search.
        if (!vzorek.startsWith(u'*') && !vzorek.isEmpty()) {
            id = Session().DejIdObjPodleKodPrd(vzorek, true);
            if (!id.isEmpty())
                popis = QStringLiteral("Kód produktu je \"") + vzorek + u'"';
            if (id.isEmpty()) {
                id = Session().DejIdObjPodleCis(vzorek, QStringLiteral("OB"));
                if (!id.isEmpty())
                    popis = QStringLiteral("Číslo objektu je ") + vzorek;
            }
        }
        // The search leaves the folder with Ctrl, with a leading * or after an exact hit, since
        // the product may lie elsewhere. Otherwise it stays within the current folder. With no
        // folder selected there is none to leave or return to.
        if ((ctrl || !id.isEmpty() || vzorek.startsWith(u'*')) && uzel) {
            // The path is stored before the selection changes below; ZpetNaSlozku uses it to
            // return.
            FOpustenaSlozka = FStrom->GetNodePath(uzel);
            FZpet->setToolTip(QStringLiteral("Přechod do složky \"") + uzel->text(0) + u'"');
            FAkceZpet->setVisible(!FPanelFiltry);
            FQueProdukty->Close();
            // With the tree's signals on, the new selection would run ZmenaSlozky, which could
            // open the list before the search filter is set.
            const QSignalBlocker blokace(FStrom);
            FQueProdukty->SetMasterIdObjct(QString());
            FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
            UplatniRezimSkladu();
            // The first top node stands for all products and is selected to match the widened
            // list. If the preference starts with N or the tree is empty there is no such node,
            // and the selection is cleared.
            FStrom->SetSelected(FUzelVse.startsWith(u'N', Qt::CaseInsensitive) || FStrom->TopCount() == 0
                                    ? nullptr
                                    : FStrom->TopItem(0));
        }
        const TKHledaniVzorku hledani =
            id.isEmpty() ? TKNabidkaProduktu::HledaniVzorku(vzorek) : TKNabidkaProduktu::HledaniObjektu(id, popis);
        TKFilterFullText fulltext;
        fulltext.SetVyraz(hledani.Vyraz);
        fulltext.SetSlova(hledani.Slova);
        fulltext.SetPopis(hledani.Popis);
        fulltext.SetKde(hledani.Kde);
        // The branch above closes the query only when the folder is left, so a search within the
        // folder needs this call before the filter changes.
        FQueProdukty->Close();
        FQueProdukty->SetFilterFullText(&fulltext);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KEditVzorekKeyDown"));
    }
    // A separate block, so the list opens again even if preparing the search failed after closing
    // it.
    try {
        OtevriSeznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KEditVzorekKeyDown"));
    }
    if (FQueProdukty->Active() && !FQueProdukty->IsEmpty())
        FGrid->setFocus();
    // The flag is released after the focus has moved. Both blocks above catch their exceptions, so
    // an error does not leave the search blocked.
    FZaneprazdnen = false;
    RefrAkce();
}

void TFrameNabidkaProduktu::ZpetNaSlozku()
{
    if (FOpustenaSlozka.isEmpty())
        return;
    FZaneprazdnen = true;
    try {
        // The tree's signals are blocked, so ZmenaSlozky does not run and its steps are repeated
        // here in the right order: close, set the folder, set the filters, open. Otherwise the
        // list could open with the old search still in force.
        const QSignalBlocker blokace(FStrom);
        FStrom->SelectNodePath(FOpustenaSlozka);
        FVzorek->clear();
        FQueProdukty->Close();
        const TKTreeFolderNode* uzel = VybranyUzel();
        // The folder may have gone from the tree in the meantime; with nothing selected the list
        // gets an empty folder id.
        FQueProdukty->SetMasterIdObjct(uzel ? uzel->IdObjektu() : QString());
        // A filter without an expression or words replaces the search, so the folder shows its
        // products unrestricted by the last pattern.
        TKFilterFullText prazdny;
        prazdny.SetKde(2);
        FQueProdukty->SetFilterFullText(&prazdny);
        UplatniRezimSkladu();
        OtevriSeznam();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnZpetNaSlozkuClick"));
    }
    // The way back works once per search and is used up even after an error; the next search that
    // leaves a folder stores a new path.
    FOpustenaSlozka.clear();
    FAkceZpet->setVisible(false);
    FZaneprazdnen = false;
    RefrAkce();
}
