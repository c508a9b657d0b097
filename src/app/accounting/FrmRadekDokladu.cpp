/*
 * Shows and edits one row of a document: its text, quantity, prices, VAT, pre-contations and
 * comment. FQueRadek holds the row and its events drive the window: BudeEdit opens the controls
 * when editing starts, SkoncilEdit locks them after a post or cancel, and PoPosunu refills them
 * after a move. Controls pass values to the query's setters, after which ZobrazCeny or RefrEdity
 * shows what the query now holds. If the caller supplies FObsah, its current row decides which row
 * is shown. The window can be held and used again, with Znovu resetting it.
 */
#include "app/accounting/FrmRadekDokladu.h"

#include "app/accounting/FramDokladPU.h"
#include "app/accounting/FramNabidkaProduktu.h"
#include "app/accounting/KDBComboUcelDodav.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KRadekHlavicky.h"
#include "nonvisual/queries/KZustatekDokladu.h"
#include "nonvisual/queries/TKActProduktVloz.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace {

const QString SekceNabidkyVOkne = QStringLiteral("FrameNabidkaProduktu");

// Gives the trimmed text of a field, and an empty string when the dataset is null or closed, the
// field does not exist or its value is null. Callers can therefore test isEmpty without checking
// any of these first.
QString PoleText(TDataSet* data, const QString& jmeno)
{
    TField* pole = data && data->Active() ? data->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// Gives the first letter in upper case, or the given default for an empty text: "v" gives 'V', and
// "" with the default 'B' gives 'B'.
QChar Pismeno(const QString& text, QChar vychozi)
{
    return text.isEmpty() ? vychozi : text.at(0).toUpper();
}

// A double click on the widget runs the action, when it is enabled.
class TDvojklikAkce : public QObject {
public:
    // The widget is also the parent of the filter, so the filter is deleted with it and the bare
    // new in VytvorDph needs no owner.
    TDvojklikAkce(QWidget* widget, QAction* akce) : QObject(widget), FAkce(akce) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // Returning true consumes the double click. With the action disabled the event goes on to
        // the widget as usual.
        if (udalost->type() == QEvent::MouseButtonDblClick && FAkce->isEnabled()) {
            FAkce->trigger();
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QAction* FAkce;
};

// Sets the flag for its scope.
class TObnovaObsahu {
public:
    // Remembers the earlier value and puts it back at the end of the scope, also when an exception
    // leaves it. Restoring rather than clearing lets scopes nest: an inner one that found true
    // leaves true behind.
    explicit TObnovaObsahu(bool& priznak) : FPriznak(priznak), FPuvodni(priznak) { FPriznak = true; }
    ~TObnovaObsahu() { FPriznak = FPuvodni; }
    TObnovaObsahu(const TObnovaObsahu&) = delete;
    TObnovaObsahu& operator=(const TObnovaObsahu&) = delete;

private:
    bool& FPriznak;
    bool FPuvodni;
};

} // namespace

// One price edit: what it shows of the row's prices, whether the document
// lets it be typed into, and the setter that leaving it calls.
// The details page, which the product insert action brings forward: the
// row then comes from the offer.
class TFormRadekDokladu::TStrankaDetailu : public IKStrankaEditoru {
public:
    explicit TStrankaDetailu(TFormRadekDokladu& okno) : FOkno(okno) {}
    void Aktivuj() override
    {
        // FZNabidky is what UlozeniADalsi reads later to choose between offering products again
        // and inserting an empty row.
        FOkno.FZNabidky = true;
        FOkno.FPgCtrl->setCurrentWidget(FOkno.FTabDetaily);
    }

private:
    TFormRadekDokladu& FOkno;
};

// Ties an edit to the row's prices. ZobrazCeny calls Hodnota to fill it, BudeEdit asks
// Editovatelna whether it may be typed into, and PrevezmiCastku calls Nastav with the typed
// number. Where Nastav is null, PrevezmiCastku passes the edit by. Jednotkova marks the unit
// prices whose text is formatted with the product's number of decimals.
struct TFormRadekDokladu::TEditCeny {
    TKEdit* Edit = nullptr;
    std::function<double(const TKCenyRadku&)> Hodnota;
    std::function<bool(const TKEditaceCen&)> Editovatelna; // null: read only
    std::function<void(TKWQueryRadekObsahu&, double)> Nastav;
    bool Jednotkova = false;
};

// The order of the steps matters. The row query must exist before the controls, whose purpose
// combo box and handlers use it, and the actions must exist before the tool bar and buttons that
// look them up by name. NastavDoklad comes after both, because it fills controls and hides
// actions. The row is not opened here: DoLoaded does that through OtevriRadek.
TFormRadekDokladu::TFormRadekDokladu(QWidget* owner, const QString& idRadku, quint8 rezim, TKWQueryObsah* obsah,
                                     TKWQueryTridaDokla* doklad)
    : TKForm(owner), FRezim(rezim), FIdRadku(idRadku), FObsah(obsah), FDoklad(doklad)
{
    setObjectName(QStringLiteral("FormRadekDokladu"));
    FDsDoklad = std::make_unique<TDataSource>();
    FDsDoklad->SetDataSet(doklad);
    FDsRadek = std::make_unique<TDataSource>();
    VytvorDotazRadku();
    FQueSouvisi = std::make_unique<TKWQuery>();
    FQueSouvisi->SetConnection(KConnection(doklad));
    FQueSouvisi->SetCommandText(TKRadekDokladu::SqlSouvisejicich());
    FDsSouvisi = std::make_unique<TDataSource>();
    FDsSouvisi->SetDataSet(FQueSouvisi.get());
    VytvorAkce();
    VytvorOvladace();
    FStrankaDetailu = std::make_unique<TStrankaDetailu>(*this);
    FProduktVloz = std::make_unique<TKActProduktVloz>();
    FProduktVloz->SetName(QStringLiteral("ActProduktVloz"));
    FProduktVloz->SetCaption(QStringLiteral("Vložit do dokladu"));
    FProduktVloz->SetHint(QStringLiteral("Vložit produkt jako nový řádek do dokladu"));
    // The insert action is bound to the data source and not to the query, so it keeps working when
    // VytvorDotazRadku puts a new query behind FDsRadek.
    FProduktVloz->SetDataSourceRadek(FDsRadek.get());
    FProduktVloz->SetTabSheetEdit(FStrankaDetailu.get());
    NastavDoklad();
    // Another row of the content, however it got there, is the row shown.
    if (FObsah) {
        FDsObsah = std::make_unique<TDataSource>();
        FDsObsah->SetDataSet(FObsah);
        // A null field means that the change concerns the whole row and not one value. The row is
        // reloaded only if the content really stands on another one, and not while this window
        // changes the content itself or the user is editing, when a reload would touch unsaved
        // input.
        FDsObsah->OnDataChange = [this](TDataSource*, TField* pole) {
            if (!pole && !FObnovujeObsah && !Edituje() && FQueRadek->Active() && FObsah->Active() && !FObsah->IsEmpty()
                && FObsah->GetIdRadku() != FQueRadek->IdRadku())
                NactiRadek();
        };
    }
}

TFormRadekDokladu::~TFormRadekDokladu()
{
    // Hiding the window moves the focus out of its controls, whose exit
    // handlers must not reach the row any more.
    for (TKEdit* edit : findChildren<TKEdit*>()) {
        edit->OnChangeOnExit = nullptr;
        edit->OnExit = nullptr;
    }
    FTypPolozky->OnEnter = nullptr;
    FTypPolozky->OnExit = nullptr;
    // FObsah is the caller's dataset, held by a plain pointer, so it is only detached from the
    // notifications and neither closed nor deleted.
    if (FDsObsah)
        FDsObsah->SetDataSet(nullptr);
    // Without its handlers, closing the query cannot call PoPosunu on controls that are about to
    // go.
    FQueRadek->AfterScroll = nullptr;
    FQueRadek->AfterRefresh = nullptr;
    FQueRadek->Close();
    FQueSouvisi->Close();
}

// Finds an action by its object name and gives null for an unknown one. Most callers use the
// result without a check, so a name passed here or listed in a tool bar must match one created in
// VytvorAkce.
QAction* TFormRadekDokladu::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// ---- building ------------------------------------------------------------------------

void TFormRadekDokladu::VytvorAkce()
{
    // Creates an action under a name by which it is looked up later. Every action made here
    // refreshes the enabled states after its work, so the individual methods need not do it for
    // the user's sake. addAction puts it on the window, which makes the shortcut work even when no
    // tool bar holds the action.
    const auto akce = [this](const char* jmeno, const QString& text, const QString& hint, const QKeySequence& klavesa,
                             std::function<void()> provedeni) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        if (!klavesa.isEmpty())
            a->setShortcut(klavesa);
        connect(a, &QAction::triggered, this, [this, provedeni] {
            provedeni();
            RefrActions();
        });
        addAction(a);
        return a;
    };
    akce("ActInsertRadekNormal", QStringLiteral("Nový"), QStringLiteral("Vložit nový prázdný řádek do dokladu (Ins)"),
         QKeySequence(Qt::Key_Insert), [this] { Novy(); });
    akce("ActInsertRadekKopie", QStringLiteral("Nový - kopií napozicovaného"),
         QStringLiteral("Vložit nový řádek do dokladu jako kopií napozicovaného řádku"), {}, [this] { NovyProdukt(); })
        ->setVisible(false);
    akce("ActInsertRadekProdukt", QStringLiteral("Nový - volbou produktu"),
         QStringLiteral("Vložit nový řádek do dokladu volbou z katalogu produktů"), {}, [this] { NovyProdukt(); });
    akce("ActEditRadek", QStringLiteral("Editace"), QStringLiteral("Editovat údaje (F2)"), QKeySequence(Qt::Key_F2),
         [this] { Editace(); });
    akce("ActPostRadek", QStringLiteral("Uložení"), QStringLiteral("Uložit aktuální stav řádku"),
         QKeySequence(QStringLiteral("Ctrl+S")), [this] { Ulozeni(); });
    akce("ActPostAndNextRadek", QStringLiteral("Uložení a další"),
         QStringLiteral("Uložit aktuální stav řádku a zadávat další"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
         [this] { UlozeniADalsi(); });
    akce("ActCancelRadek", QStringLiteral("Odvolat změny"),
         QStringLiteral("Ukončit editaci bez uložení provedených změn"), QKeySequence(QStringLiteral("Ctrl+Backspace")),
         [this] { Odvolani(); });
    akce("ActDeleteRadek", QStringLiteral("Odstranění řádku "), QStringLiteral("Nevratně odstranit řádek dokladu"), {},
         [this] { Smazani(); });
    akce("ActQuePredkontaceZakl", QStringLiteral("Předkontace"),
         QStringLiteral("Přiřadit předkontaci základu (Ctrl+Alt+C)"), QKeySequence(QStringLiteral("Ctrl+Alt+C")),
         [this] { PredkontaceZakl(); });
    akce("ActQuePredkontaceDPH", QStringLiteral("Předkontace DPH"),
         QStringLiteral("Přiřadit předkontaci DPH (Ctrl+Alt+D)"), QKeySequence(QStringLiteral("Ctrl+Alt+D")),
         [this] { PredkontaceDph(); });
    akce("ActOdpojPredkontaci", QStringLiteral("Odpojit"), QStringLiteral("Odpojení předkontace od tohoto řádku dokladu"),
         {}, [this] { OdpojPredkontaci(); });
    akce("ActAutoPredkontace", QStringLiteral("Auto"),
         QStringLiteral("K tamuto řádku dokladu připojí program automaticky výchozí předkontaci (pokud to bude možné)"),
         {}, [this] { FQueRadek->NastavZaklPredkontaci(QString(), QString(), true); RefreshPredkontace(); });
    akce("ActViewProdukt", QString(), QStringLiteral("Otevřít prohlížeč produktu, představovaného tímto řádkem"), {},
         [this] { OtevriProhlizec(FQueRadek->GetIdProdu(), false); })
        ->setIconText(QStringLiteral("Produkt"));
    akce("ActViewDodList", QString(), QStringLiteral("Otevřít prohlížeč dodacího listu"), {},
         [this] { OtevriProhlizec(PoleText(FQueRadek.get(), QStringLiteral("ID_DOLIS_DOKOV")), false); })
        ->setIconText(QStringLiteral("Dodací list"));
    akce("ActViewSouvDokl", QString(), QStringLiteral("Otevřít prohlížeč tohoto souvisejícího dokladu"), {},
         [this] { OtevriProhlizec(PoleText(FQueSouvisi.get(), QStringLiteral("ID_DOKLA_DOKOB")), true); })
        ->setIconText(QStringLiteral("Doklad"));
    // The hint names PgUp and PgDn, but no shortcut is set: keyPressEvent handles these keys,
    // because on some pages they must stay with the control that has the focus.
    akce("ActPredchoziRadek", QStringLiteral("Předchozí"), QStringLiteral("Předchozí řádek dokladu (PgUp)"), {},
         [this] { PosunRadek(-1); });
    akce("ActDalsiRadek", QStringLiteral("Další"), QStringLiteral("Další řádek dokladu (PgDn)"), {},
         [this] { PosunRadek(1); });
    FSmazatStavOkna = new QAction(QStringLiteral("Při zavření smazat stav okna"), this);
    FSmazatStavOkna->setObjectName(QStringLiteral("MnItemSmazatStavOkna"));
    FSmazatStavOkna->setCheckable(true);
}

// Amount edits start read-only; BudeEdit and SkoncilEdit switch them with the state of the row.
// The name matters too, since PrevezmiCastku and BudeEdit recognise some prices by it.
TKEdit* TFormRadekDokladu::NovaCastka(const QString& jmeno, bool realna)
{
    auto* edit = new TKEdit(this);
    edit->setObjectName(jmeno);
    edit->SetUserDataType(realna ? k_uReal : k_uFixed);
    edit->SetReadOnly(true);
    return edit;
}

void TFormRadekDokladu::VytvorOvladace()
{
    auto* hlavni = new QVBoxLayout(this);
    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("KXDbBarRadekDokladu"));
    // A tool bar takes no focus by default. Ulozeni moves the focus here to make the edit being
    // typed into hand over its value, and that needs this policy.
    FBar->setFocusPolicy(Qt::StrongFocus);
    for (const char* jmeno : {"ActPredchoziRadek", "ActDalsiRadek", "ActInsertRadekNormal", "ActInsertRadekProdukt",
                              "ActEditRadek", "ActPostRadek", "ActPostAndNextRadek", "ActCancelRadek", "ActDeleteRadek"})
        FBar->addAction(Akce(QLatin1String(jmeno)));
    auto* nastaveni = new QMenu(this);
    nastaveni->addAction(FSmazatStavOkna);
    FBar->addAction(nastaveni->menuAction());
    nastaveni->menuAction()->setText(QStringLiteral("Nastavení"));
    hlavni->addWidget(FBar);
    FHlavicka = new QLabel(this);
    FHlavicka->setObjectName(QStringLiteral("PnlHlavicka"));
    hlavni->addWidget(FHlavicka);
    FPgCtrl = new QTabWidget(this);
    FPgCtrl->setObjectName(QStringLiteral("PgCtrl"));
    FTabDetaily = VytvorDetaily();
    FPgCtrl->addTab(FTabDetaily, QStringLiteral("Detaily"));
    FTabProdukty = new QWidget(this);
    FTabProdukty->setObjectName(QStringLiteral("TabShProdukty"));
    new QVBoxLayout(FTabProdukty);
    FPgCtrl->addTab(FTabProdukty, QStringLiteral("Produkty pro založení nového řádku"));
    FTabSouvisi = new QWidget(this);
    FTabSouvisi->setObjectName(QStringLiteral("TabShSouvisi"));
    new QVBoxLayout(FTabSouvisi);
    FPgCtrl->addTab(FTabSouvisi, QStringLiteral("Související řádky"));
    // Connected after the pages were added, so ZobrazStranku does not run while the window is
    // still being built. The pages for products and related rows are left with an empty layout,
    // which is filled when they are first shown.
    connect(FPgCtrl, &QTabWidget::currentChanged, this, [this](int index) { ZobrazStranku(index); });
    hlavni->addWidget(FPgCtrl);
}

QWidget* TFormRadekDokladu::VytvorDetaily()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabShDetaily"));
    auto* l = new QGridLayout(tab);
    int radek = 0;
    FTypPolozky = new TKComboCiselnik(tab);
    FTypPolozky->setObjectName(QStringLiteral("DbCmbCiselnikTypPolozky"));
    FTypPolozky->SetJmenoCiselniku(QStringLiteral("TYP_POLOZKY"));
    FTypPolozky->OnEnter = [this](QObject*) { TypPolozkyEnter(); };
    FTypPolozky->OnExit = [this](QObject*) { TypPolozkyExit(); };
    // The type takes effect as soon as it is chosen, while the rounding preset waits until the
    // combo box is left; see TypPolozkyExit.
    connect(FTypPolozky, QOverload<int>::of(&QComboBox::activated), this, [this] { TypPolozkyClick(); });
    l->addWidget(new QLabel(QStringLiteral("Typ položky:"), tab), radek, 0);
    l->addWidget(FTypPolozky, radek, 1);
    FLblParDo = new QLabel(QStringLiteral("Párovaný doklad:"), tab);
    FParDo = new TKEditObjekt(tab);
    FParDo->setObjectName(QStringLiteral("DbEdCisObjParDo"));
    FParDo->SetKodTridy(QStringLiteral("OBDO"));
    FParDo->OnExit = [this](QWidget*) { DbEdCisObjParDoExit(); };
    {
        TKFilter parovatelne;
        parovatelne.SetVyraz(TKRadekDokladu::PodminkaParovatelnych());
        parovatelne.SetPopis(QStringLiteral("Je párovatelný doklad"));
        FParDo->SetFilterKontext(&parovatelne);
    }
    // The search starts at the issued, unsettled documents of the actor.
    FParDo->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        TKSetFilterParams* params = zadost->DejFilterParams();
        params->NastavParam(kfs_Standard, QStringLiteral("VYSTAVEN_CHBSTATE"), true, 2, 1);
        params->NastavParam(kfs_Standard, QStringLiteral("VYROVNAN_CHBSTATE"), true, 2, 0);
        // The search is narrowed to the document's actor only when it has one; lower and upper
        // limit are the same id, which makes the range an equality.
        const QString actor = FDoklad->DejIdActor();
        if (!actor.isEmpty())
            params->NastavParam(kfs_Standard, QStringLiteral("ID_AKTER"), true, IdNaCislo(actor), IdNaCislo(actor));
    };
    l->addWidget(FLblParDo, radek, 2);
    l->addWidget(FParDo, radek++, 3);
    FNazev = new QLineEdit(tab);
    FNazev->setObjectName(QStringLiteral("DbEdText"));
    // The signal textEdited comes from typing and not from setText, so filling the control in
    // RefrEdity does not write the text back into the row.
    connect(FNazev, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(text);
    });
    FProdukt = new QLineEdit(tab);
    FProdukt->setObjectName(QStringLiteral("KDBEdNazProdu"));
    FProdukt->setReadOnly(true);
    auto* produkt = new QToolButton(tab);
    produkt->setDefaultAction(Akce(QStringLiteral("ActViewProdukt")));
    produkt->setFocusPolicy(Qt::NoFocus);
    l->addWidget(new QLabel(QStringLiteral("Název:"), tab), radek, 0);
    // The editable name and the read-only product name share one grid cell. RefrAll shows exactly
    // one of them.
    l->addWidget(FNazev, radek, 1, 1, 3);
    l->addWidget(FProdukt, radek, 1, 1, 3);
    l->addWidget(produkt, radek++, 4);
    FMnozstvi = NovaCastka(QStringLiteral("EdMnozstvi"), false);
    FMnozstvi->OnChangeOnExit = [this](QWidget*) { PrevezmiMnozstvi(); };
    FMerJed = new QLineEdit(tab);
    FMerJed->setObjectName(QStringLiteral("KDBEdMerJed"));
    connect(FMerJed, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("MER_JED_DOKOV"))->SetAsString(text);
    });
    FJednotkaProduktu = new QLabel(tab);
    FJednotkaProduktu->setObjectName(QStringLiteral("DBTextJednotka"));
    l->addWidget(new QLabel(QStringLiteral("Množství:"), tab), radek, 0);
    l->addWidget(FMnozstvi, radek, 1);
    l->addWidget(FMerJed, radek, 2);
    l->addWidget(FJednotkaProduktu, radek++, 3);
    FUcelDodav = new TKDBComboUcelDodav(tab);
    FUcelDodav->setObjectName(QStringLiteral("KDBCmbUcelDodav"));
    FUcelDodav->SetKomuSlouzi(TudKomuSlouzi::TudRadek);
    FUcelDodav->SetDataSourceTrida(FDsDoklad.get());
    FUcelDodav->SetDataSourceRadku(FDsRadek.get());
    FUcelDodav->SetDataField(QStringLiteral("UCEL_DODAVKY_DOKOV"));
    l->addWidget(new QLabel(QStringLiteral("Účel dodávky:"), tab), radek, 0);
    l->addWidget(FUcelDodav, radek, 1);
    FObjednavka = new TKEditObjekt(tab);
    FObjednavka->setObjectName(QStringLiteral("KDBEdCisObjed"));
    FObjednavka->SetKodTridy(QStringLiteral("OBDMSM"));
    FObjednavka->setVisible(false);
    // An order of the class the purpose of supply asks for, accepted and
    // not fulfilled yet.
    FObjednavka->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        // The class of order is worked out at the moment of the search, because the purpose of
        // supply can change while the row is edited. An inactive row or a purpose without a class
        // of its own falls back to OBDMSM, and for that class no further conditions are set.
        QString trida = FQueRadek->Active()
            ? KConnection(FDoklad)->DejTriduObjedDleUceluDodav(FQueRadek->GetUcelDodavky())
            : QString();
        if (trida.isEmpty())
            trida = QStringLiteral("OBDMSM");
        FObjednavka->SetKodTridy(trida);
        zadost->SetKodTridy(trida);
        if (trida == QLatin1String("OBDMSM"))
            return;
        TKSetFilterParams* params = zadost->DejFilterParams();
        params->NastavParam(kfs_Standard, QStringLiteral("PRIJATA"), true, 2, 1);
        params->NastavParam(kfs_Standard, QStringLiteral("VYKRYTA"), true, 2, 0);
    };
    l->addWidget(FObjednavka, radek++, 2, 1, 2);
    l->addWidget(VytvorCeny(), radek++, 0, 1, 4);
    l->addWidget(VytvorDph(), radek++, 0, 1, 4);
    FLblSlozka = new QLabel(QStringLiteral("Složka účtování:"), tab);
    FSlozka = new TKEditObjekt(tab);
    FSlozka->setObjectName(QStringLiteral("KDBEdObjSlozka"));
    FSlozka->SetKodTridy(QStringLiteral("OBSLPS"));
    {
        TKFilter cile;
        cile.SetVyraz(TKRadekDokladu::PodminkaCiluUctovani());
        cile.SetPopis(QStringLiteral("Pouze složky určené jako cíl pro účtování"));
        FSlozka->SetFilterKontext(&cile);
    }
    FSlozka->OnUpresniZadost = [](TObject*, TKZadostOVyhledavac* zadost) {
        zadost->DejFilterParams()->NastavParam(kfs_Standard, QStringLiteral("UCTOVAT"), true, 1, 1);
    };
    // An empty choice must become a null in the field and not the number 0, so it is cleared
    // rather than set.
    FSlozka->OnExit = [this](QWidget*) {
        if (Edituje()) {
            TField* pole = FQueRadek->FieldByName(QStringLiteral("ID_SLOZK_DOKOV"));
            if (FSlozka->IdObjektu().isEmpty())
                pole->Clear();
            else
                pole->SetValue(IdNaCislo(FSlozka->IdObjektu()));
        }
    };
    l->addWidget(new QLabel(QStringLiteral("Externí komentář:"), tab), radek++, 0, 1, 4);
    FExtKoment = new QPlainTextEdit(tab);
    FExtKoment->setObjectName(QStringLiteral("KMemoExtKoment"));
    // Only a change made by the user counts. The methods that load the comment set FNaplnuje
    // around setPlainText, which emits textChanged just as typing does.
    connect(FExtKoment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FNaplnuje)
            FKomentZmenen = true;
    });
    l->addWidget(FExtKoment, radek++, 0, 1, 4);
    l->addWidget(FLblSlozka, radek, 0);
    l->addWidget(FSlozka, radek++, 1, 1, 3);
    return tab;
}

QWidget* TFormRadekDokladu::VytvorCeny()
{
    auto* box = new QWidget(this);
    auto* l = new QGridLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    // Creates one price edit with its functions and stores it in FCeny, so that showing, locking
    // and taking over prices can loop over one list. The realna flag also marks the unit prices.
    // The plain pointer is taken before the record is moved into the list, as e is empty
    // afterwards.
    const auto cena = [this](const char* jmeno, bool realna, std::function<double(const TKCenyRadku&)> hodnota,
                             std::function<bool(const TKEditaceCen&)> editovatelna,
                             std::function<void(TKWQueryRadekObsahu&, double)> nastav) {
        auto e = std::make_unique<TEditCeny>();
        e->Edit = NovaCastka(QLatin1String(jmeno), realna);
        e->Jednotkova = realna;
        e->Hodnota = std::move(hodnota);
        e->Editovatelna = std::move(editovatelna);
        e->Nastav = std::move(nastav);
        TKEdit* edit = e->Edit;
        edit->OnChangeOnExit = [this](QWidget* sender) { PrevezmiCastku(static_cast<TKEdit*>(sender)); };
        FCeny.push_back(std::move(e));
        return edit;
    };
    // The setters for catalogue and real unit prices take a double, while the other price setters
    // take Currency; this converts the typed number for the latter.
    const auto penize = [](double h) { return Currency::FromDouble(h); };
    using C = const TKCenyRadku&;
    using E = const TKEditaceCen&;
    using Q = TKWQueryRadekObsahu&;
    auto* bez = new QGroupBox(box);
    FSkupinaBez = bez;
    bez->setObjectName(QStringLiteral("GrpCenyBez"));
    auto* lb = new QGridLayout(bez);
    lb->addWidget(new QLabel(QStringLiteral("Katalogová"), bez), 0, 0);
    lb->addWidget(cena("EdCkJednBez", true, [](C c) { return c.CkJednBez; }, [](E e) { return e.CkJednBez; },
                       [](Q q, double h) { q.SetCkJednBez(h); }), 0, 1);
    // With both functions null this total is display only: BudeEdit leaves it locked and
    // PrevezmiCastku has nothing to call.
    lb->addWidget(cena("EdCkCelkBez", false, [](C c) { return c.CkCelkBez.ToDouble(); }, nullptr, nullptr), 0, 2);
    FSlevaProc = NovaCastka(QStringLiteral("EdSlevaProc"), false);
    FSlevaProc->SetUserFixedLength(0);
    // The percentage is not part of FCeny, so it has its own handler. An emptied edit means a
    // discount of 0 rather than an unreadable value.
    FSlevaProc->OnChangeOnExit = [this, penize](QWidget*) {
        if (!Edituje())
            return;
        const QVariant v = FSlevaProc->text().trimmed().isEmpty() ? QVariant(0.0) : FSlevaProc->UserValue();
        FQueRadek->SetSlevaProc(penize(v.toDouble()));
        ZobrazCeny();
    };
    lb->addWidget(new QLabel(QStringLiteral("Sleva %"), bez), 1, 0);
    lb->addWidget(FSlevaProc, 1, 3);
    // The discount amount shares the rule of the catalogue price: where CkJednBez may be typed,
    // the discount from it may be typed too.
    lb->addWidget(cena("EdSlJednBez", false, [](C c) { return c.SlJednBez.ToDouble(); },
                       [](E e) { return e.CkJednBez; },
                       [penize](Q q, double h) { q.SetSlJednBez(penize(h)); }), 1, 1);
    lb->addWidget(cena("EdSlCelkBez", false, [](C c) { return c.SlCelkBez.ToDouble(); }, nullptr, nullptr), 1, 2);
    lb->addWidget(new QLabel(QStringLiteral("Skutečná"), bez), 2, 0);
    lb->addWidget(cena("EdCnJednBez", true, [](C c) { return c.CnJednBez; }, [](E e) { return e.CnJednBez; },
                       [](Q q, double h) { q.SetCnJednBez(h); }), 2, 1);
    lb->addWidget(cena("EdCnCelkBez", false, [](C c) { return c.CnCelkBez.ToDouble(); },
                       [](E e) { return e.CnCelkBez; },
                       [penize](Q q, double h) { q.SetCnCelkBez(penize(h)); }), 2, 2);
    l->addWidget(bez, 0, 0);
    auto* vcet = new QGroupBox(box);
    FSkupinaVcetne = vcet;
    vcet->setObjectName(QStringLiteral("GrpCenyVcet"));
    auto* lv = new QGridLayout(vcet);
    lv->addWidget(cena("EdCkJednVcet", true, [](C c) { return c.CkJednVcet; }, [](E e) { return e.CkJednVcet; },
                       [](Q q, double h) { q.SetCkJednVcet(h); }), 0, 0);
    lv->addWidget(cena("EdCkCelkVcet", false, [](C c) { return c.CkCelkVcet.ToDouble(); }, nullptr, nullptr), 0, 1);
    lv->addWidget(cena("EdSlJednVcet", false, [](C c) { return c.SlJednVcet.ToDouble(); },
                       [](E e) { return e.CkJednVcet; },
                       [penize](Q q, double h) { q.SetSlJednVcet(penize(h)); }), 1, 0);
    lv->addWidget(cena("EdSlCelkVcet", false, [](C c) { return c.SlCelkVcet.ToDouble(); }, nullptr, nullptr), 1, 1);
    lv->addWidget(cena("EdCnJednVcet", true, [](C c) { return c.CnJednVcet; }, [](E e) { return e.CnJednVcet; },
                       [](Q q, double h) { q.SetCnJednVcet(h); }), 2, 0);
    lv->addWidget(cena("EdCnCelkVcet", false, [](C c) { return c.CnCelkVcet.ToDouble(); },
                       [](E e) { return e.CnCelkVcet; },
                       [penize](Q q, double h) { q.SetCnCelkVcet(penize(h)); }), 2, 1);
    l->addWidget(vcet, 0, 1);
    return box;
}

QWidget* TFormRadekDokladu::VytvorDph()
{
    auto* box = new QWidget(this);
    auto* l = new QGridLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    FDphAuto = new QCheckBox(QStringLiteral("Auto"), box);
    FDphAuto->setObjectName(QStringLiteral("ChBoxDphAutoCalc"));
    // The signal clicked, unlike toggled, is not sent by setChecked, so showing the row's state in
    // ZobrazCeny does not run the handler.
    connect(FDphAuto, &QCheckBox::clicked, this, [this] { ChBoxDphAutoCalcClick(); });
    l->addWidget(new QLabel(QStringLiteral("DPH:"), box), 0, 0);
    l->addWidget(FDphAuto, 0, 1);
    // This edit has no member of its own; ZobrazCeny finds it by its object name, so the name must
    // not change on one side alone.
    auto* dphJedn = new TKEdit(box);
    dphJedn->setObjectName(QStringLiteral("EdDphJedn"));
    dphJedn->SetUserDataType(k_uFixed);
    dphJedn->SetReadOnly(true);
    l->addWidget(dphJedn, 0, 2);
    FDphCelk = NovaCastka(QStringLiteral("EdDphCelk"), false);
    FDphCelk->OnChangeOnExit = [this](QWidget*) {
        // While the VAT is calculated automatically, a typed total is not passed on.
        if (Edituje() && !FQueRadek->JeAutoDph()) {
            FQueRadek->SetDphCelk(Currency::FromDouble(FDphCelk->UserValue().toDouble()));
            ZobrazCeny();
        }
    };
    l->addWidget(FDphCelk, 0, 3);
    // Builds one taxation combo box, read-only until BudeEdit opens it. The method to call is
    // passed as a member pointer, so the four boxes differ only in code list and handler.
    const auto combo = [this, box](const char* jmeno, const char* ciselnik, void (TFormRadekDokladu::*klik)()) {
        auto* c = new TKComboCiselnik(box);
        c->setObjectName(QLatin1String(jmeno));
        c->SetJmenoCiselniku(QLatin1String(ciselnik));
        c->SetReadOnly(true);
        connect(c, QOverload<int>::of(&QComboBox::activated), this, [this, klik] { (this->*klik)(); });
        return c;
    };
    FZpusZdan = combo("CoBoxZpusZdan", "DPH_ZPUSZDAN", &TFormRadekDokladu::CoBoxZpusZdanClick);
    FNarokOdp = combo("CoBoxNarokOdp", "DPH_NAROKODP", &TFormRadekDokladu::CoBoxNarokOdpClick);
    FSpecProd = combo("CoBoxSpecProd", "DPH_SPECPROD", &TFormRadekDokladu::CoBoxSpecProdClick);
    FPriznOdp = combo("CoBoxPriznOdp", "PRIZ_ODP_DPH", &TFormRadekDokladu::CoBoxPriznOdpClick);
    l->addWidget(FZpusZdan, 1, 0, 1, 2);
    l->addWidget(FNarokOdp, 1, 2);
    l->addWidget(FSpecProd, 1, 3);
    l->addWidget(FPriznOdp, 1, 4);
    // The pre-contation boxes with the buttons of their actions.
    const auto tlacitko = [this](QWidget* rodic, const char* akce) {
        auto* t = new QToolButton(rodic);
        t->setDefaultAction(Akce(QLatin1String(akce)));
        // The button does not take the focus, so clicking it leaves the user in the control they
        // were typing in.
        t->setFocusPolicy(Qt::NoFocus);
        return t;
    };
    auto* zaklad = new QGroupBox(QStringLiteral("Předkontace"), box);
    zaklad->setObjectName(QStringLiteral("GrpPredkontaceZakl"));
    auto* lz = new QHBoxLayout(zaklad);
    FPredkontaceZakl = new QLabel(zaklad);
    FPredkontaceZakl->setObjectName(QStringLiteral("LblPredkontaceZakl"));
    lz->addWidget(FPredkontaceZakl, 1);
    for (const char* akce : {"ActQuePredkontaceZakl", "ActAutoPredkontace", "ActOdpojPredkontaci"})
        lz->addWidget(tlacitko(zaklad, akce));
    new TDvojklikAkce(zaklad, Akce(QStringLiteral("ActQuePredkontaceZakl")));
    l->addWidget(zaklad, 2, 0, 1, 5);
    auto* dph = new QGroupBox(QStringLiteral("Předkontace DPH"), box);
    dph->setObjectName(QStringLiteral("GrpPredkontaceDph"));
    auto* ld = new QHBoxLayout(dph);
    FPredkontaceDph = new QLabel(dph);
    FPredkontaceDph->setObjectName(QStringLiteral("LblPredkontaceDph"));
    ld->addWidget(FPredkontaceDph, 1);
    ld->addWidget(tlacitko(dph, "ActQuePredkontaceDPH"));
    FBoxDph = dph;
    l->addWidget(dph, 3, 0, 1, 5);
    return box;
}

// Called from ZobrazStranku when the page is shown and FGridSouvisi is null. The cast relies on
// the QVBoxLayout that VytvorOvladace gave the page.
void TFormRadekDokladu::VytvorSouvisejici()
{
    QWidget* tab = FTabSouvisi;
    auto* l = static_cast<QVBoxLayout*>(tab->layout());
    // The grid has both a Qt parent and a unique_ptr. Deleting it through the pointer takes it out
    // of the parent's children, so ZahodStranky can drop it without the page deleting it a second
    // time.
    FGridSouvisi = std::make_unique<TKDBGrid>(tab);
    FGridSouvisi->setObjectName(QStringLiteral("DBGridSouvisi"));
    FGridSouvisi->SetDataSource(FDsSouvisi.get());
    connect(FGridSouvisi.get(), &QAbstractItemView::doubleClicked, this, [this] {
        if (QAction* a = Akce(QStringLiteral("ActViewSouvDokl")); a->isEnabled())
            a->trigger();
    });
    auto* odkazy = new QToolBar(tab);
    odkazy->setObjectName(QStringLiteral("BarSouvisi"));
    odkazy->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* jmeno : {"ActViewSouvDokl", "ActViewDodList", "ActViewProdukt"})
        odkazy->addAction(Akce(QLatin1String(jmeno)));
    l->addWidget(odkazy);
    l->addWidget(FGridSouvisi.get());
    // The page shows already: its new controls show at once, to take the focus.
    odkazy->show();
    FGridSouvisi->show();
}

// Replaces the row query with a fresh one. The data source is detached first, because assigning
// the new query destroys the old one and FDsRadek would be left pointing to it. The class code is
// taken from the document as it is now, and the event handlers have to be attached anew since they
// belong to the query object.
void TFormRadekDokladu::VytvorDotazRadku()
{
    FDsRadek->SetDataSet(nullptr);
    FQueRadek = std::make_unique<TKWQueryRadekObsahu>();
    FQueRadek->SetConnection(KConnection(FDoklad));
    FQueRadek->SetDsDoklad(FDsDoklad.get());
    FQueRadek->SetKodTridy(FDoklad->GetKodTridy());
    FDsRadek->SetDataSet(FQueRadek.get());
    PripojUdalostiRadku();
}

// Connects the states of the query to the window. Scrolling and refreshing share PoPosunu, as both
// may leave different values in the row, and an insert and an edit share BudeEdit.
void TFormRadekDokladu::PripojUdalostiRadku()
{
    TKWQueryRadekObsahu* q = FQueRadek.get();
    q->BeforePost = [this](TDataSet*) { PredUlozenim(); };
    q->AfterInsert = [this](TDataSet*) { BudeEdit(); };
    q->AfterEdit = [this](TDataSet*) { BudeEdit(); };
    q->AfterPost = [this](TDataSet*) { PoUlozeni(); };
    q->AfterCancel = [this](TDataSet*) { PoZruseni(); };
    q->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    q->AfterRefresh = [this](TDataSet*) { PoPosunu(); };
    q->OnRefreshPanel = [this](TDataSet*) {
        BudeEdit();
        RefrActions();
        RefrAll();
        // In a new row that already has a product, the quantity is the next thing to enter.
        if (VkladaSe() && !FQueRadek->GetIdProdu().isEmpty())
            FMnozstvi->setFocus();
    };
    q->OnRefrPredkontace = [this](TDataSet*) { RefreshPredkontace(); };
}

// Fits the window to its document: the settings suffix, the kind of stock, the headings and the
// visible parts. Both the constructor and Znovu call it, after the row query was created and
// before the row is opened.
void TFormRadekDokladu::NastavDoklad()
{
    const QString kodTridy = FDoklad->GetKodTridy();
    FPripona = TKRadekDokladu::PriponaNastaveni(kodTridy);
    FDruhSkladu = TKRadekDokladu::DruhSkladu(kodTridy);
    // Keeps the purpose combo box from reacting while the row is being set up; OtevriRadek turns
    // the reaction on again.
    FUcelDodav->SetReaguj(false);
    FHlavicka->setText(FDoklad->GetNazevObjektu() + QStringLiteral("   ")
                       + PoleText(FDoklad, QStringLiteral("CISLO_OBJCT")) + QStringLiteral("   ") + FDoklad->GetMena());
    static_cast<QGroupBox*>(FSkupinaBez)
        ->setTitle(QStringLiteral("Ceny bez DPH Jednotková             Celková [%1]").arg(FDoklad->GetMena()));
    static_cast<QGroupBox*>(FSkupinaVcetne)
        ->setTitle(QStringLiteral("Ceny vč. DPH Jednotková              Celková [%1]").arg(FDoklad->GetMena()));
    NactiRadek();
    NastavZdaneni();
    const bool dph = FDoklad->GetDphAgenda();
    // The VAT controls need both a document with a VAT agenda and stock kind 0. The VAT
    // pre-contation action below depends on the agenda alone.
    for (QWidget* w : {static_cast<QWidget*>(FDphAuto), static_cast<QWidget*>(FZpusZdan),
                       static_cast<QWidget*>(FNarokOdp), static_cast<QWidget*>(FSpecProd),
                       static_cast<QWidget*>(FPriznOdp), FBoxDph, FSkupinaVcetne})
        w->setVisible(dph && FDruhSkladu == 0);
    Akce(QStringLiteral("ActQuePredkontaceDPH"))->setVisible(dph);
    // Without a user the mode is taken as 'X', which is neither 'N' nor 'P', so the accounting
    // folder stays hidden.
    const QChar slozky = DejUzivateleLumry() ? DejUzivateleLumry()->GetGlobInfo()->UctSlozkRezim : QLatin1Char('X');
    const bool sSlozkou = slozky == QLatin1Char('N') || slozky == QLatin1Char('P');
    FSlozka->setVisible(sSlozkou);
    FLblSlozka->setVisible(sSlozkou);
}

// Reuses the held window only if it has the same owner, content and document, and if its row query
// was made for the document's present class. The class is compared separately because the same
// document object can meanwhile stand on a document of another class. Otherwise a new window is
// created.
TFormRadekDokladu& TFormRadekDokladu::Priprav(TKDrzeneOkno<TFormRadekDokladu>& drzene, QWidget* owner, quint8 rezim,
                                              TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad)
{
    const TFormRadekDokladu* okno = drzene.Okno();
    return drzene.Priprav(okno && okno->parentWidget() == owner && okno->FObsah == obsah && okno->FDoklad == doklad
                              && okno->FQueRadek->GetKodTridy() == doklad->GetKodTridy(),
                          [rezim](TFormRadekDokladu& o) { o.Znovu(rezim); },
                          [&] { return std::make_unique<TFormRadekDokladu>(owner, QString(), rezim, obsah, doklad); });
}

// Returns whether a row was saved while the window was open, which is not the same as closing it
// with OK.
bool TFormRadekDokladu::Spust(TKDrzeneOkno<TFormRadekDokladu>& drzene)
{
    TFormRadekDokladu& okno = *drzene.Okno();
    try {
        TKModalRunner::Current().Spust(okno);
    } catch (...) {
        // After an exception the window is in an unknown state, so it is thrown away instead of
        // being offered for the next use.
        drzene.Zahod();
        throw;
    }
    // Has to be read before Ponech, which may give the window up.
    const bool ulozeno = okno.RadekUlozen();
    Ponech(drzene);
    return ulozeno;
}

// The window is held only if its row query is closed and the user did not ask for the window state
// to be erased. When it is held, the lazily built pages are dropped.
void TFormRadekDokladu::Ponech(TKDrzeneOkno<TFormRadekDokladu>& drzene)
{
    const TFormRadekDokladu* okno = drzene.Okno();
    // Closed normally, the window has closed its row; hidden, it holds no
    // offer or related rows open.
    drzene.Ponech(okno && !okno->FQueRadek->Active() && !okno->FSmazatStavOkna->isChecked(),
                  [](TFormRadekDokladu& o) { o.ZahodStranky(); });
}

// Brings a held window back to the state of a new one and opens its row. Whatever the constructor
// leaves at a default and a session can change has to be reset here, so a new state member needs a
// line here as well.
void TFormRadekDokladu::Znovu(quint8 rezim)
{
    FRezim = rezim;
    FPovolEditaci = false;
    FUkladaADalsi = false;
    FKomentZmenen = false;
    FRadekUlozen = false;
    FZNabidky = false;
    FNaplnuje = false;
    FBylNovy = false;
    FObnovujeObsah = false;
    FPredchoziTyp = QChar();
    FPgCtrl->setCurrentWidget(FTabDetaily);
    // The control focused last time is let go while the old, closed query is still in place, so
    // the exit handlers find nothing being edited and return.
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    // The narrowed taxation choices and the entries shown for a value come back whole.
    for (TKComboCiselnik* c : {FTypPolozky, FZpusZdan, FNarokOdp, FSpecProd, FPriznOdp})
        c->ObnovCiselnik();
    // BudeEdit gives locked prices the click-only policy; this returns them to the Tab order.
    for (const auto& cena : FCeny)
        cena->Edit->setFocusPolicy(Qt::StrongFocus);
    FObjednavka->SetKodTridy(QStringLiteral("OBDMSM"));
    FObjednavka->SetIdObjektu(QString());
    VytvorDotazRadku();
    FUcelDodav->Zapomen();
    NastavDoklad();
    OtevriRadek();
    // Comes last because the section it reads depends on FPripona, which NastavDoklad sets.
    NactiFormProperty();
}

// Frees what a hidden window should not hold. ZobrazStranku tests the two pointers for null, so
// clearing them is what makes it build the pages again. The tool bar is deleted as well, or the
// next build would put a second one beside it; if the page was never shown, findChild gives null
// and the delete does nothing.
void TFormRadekDokladu::ZahodStranky()
{
    delete FNabidka;
    FNabidka = nullptr;
    FGridSouvisi.reset();
    delete FTabSouvisi->findChild<QToolBar*>(QStringLiteral("BarSouvisi"));
}

// Tells the row query which row to show: the current row of the content, or the fixed FIdRadku
// when there is no content. In the second case there is nothing to move through or to insert into,
// so those actions and the products page are hidden.
void TFormRadekDokladu::NactiRadek()
{
    if (FObsah) {
        FQueRadek->SetIdRadku(FObsah->GetIdRadku());
        return;
    }
    FQueRadek->SetIdRadku(FIdRadku);
    for (const char* jmeno :
         {"ActInsertRadekNormal", "ActInsertRadekProdukt", "ActDeleteRadek", "ActPredchoziRadek", "ActDalsiRadek"})
        Akce(QLatin1String(jmeno))->setVisible(false);
    FPgCtrl->setTabVisible(FPgCtrl->indexOf(FTabProdukty), false);
}

// Removes the ways of taxation that do not go with the document's type of supply; a document
// without a type counts as 'U'. The rule returns one character for each item, so a result of "AB"
// would remove the items A and B.
void TFormRadekDokladu::NastavZdaneni()
{
    const QChar typ = FDoklad->GetTypPlneni();
    const QString vynechane = TKRadekDokladu::VynechaneZpusobyZdaneni(typ.isNull() ? QLatin1Char('U') : typ);
    for (const QChar kod : vynechane)
        FZpusZdan->OdeberPolozku(QString(kod));
}

void TFormRadekDokladu::DoLoaded()
{
    TKForm::DoLoaded();
    OtevriRadek();
}

// Opens the row and starts in the requested mode. A new window comes here from DoLoaded and a
// reused one from Znovu.
void TFormRadekDokladu::OtevriRadek()
{
    try {
        FQueRadek->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormCreate"));
    }
    FUcelDodav->SetReaguj(true);
    SkoncilEdit();
    // Must run before the trigger below: triggering a disabled action does nothing, and this call
    // enables the action if the document allows the change. A window asked to edit a locked
    // document therefore stays in browsing.
    RefrActions();
    if (FRezim == RezimNovy)
        Akce(QStringLiteral("ActInsertRadekNormal"))->trigger();
    else if (FRezim == RezimEditace)
        Akce(QStringLiteral("ActEditRadek"))->trigger();
}

// The focus can be placed only once the window shows. A new row starts at the item type, an edited
// one at the name. If the products page is in front, its category tree takes the focus afterwards.
void TFormRadekDokladu::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (VkladaSe() && FTypPolozky->isEnabled())
        FTypPolozky->setFocus();
    else if (Edituje())
        FNazev->setFocus();
    if (FPgCtrl->currentWidget() == FTabProdukty && FNabidka)
        FNabidka->KDBTrViKategProd()->setFocus();
}

void TFormRadekDokladu::DoClose(TCloseAction& action)
{
    TKForm::DoClose(action);
    FQueRadek->Close();
    FQueSouvisi->Close();
}

// ---- state ---------------------------------------------------------------------------

bool TFormRadekDokladu::Edituje() const
{
    return FQueRadek->State() == TDataSetState::dsEdit || FQueRadek->State() == TDataSetState::dsInsert;
}

bool TFormRadekDokladu::VkladaSe() const
{
    return FQueRadek->State() == TDataSetState::dsInsert;
}

// An issued or booked document, or one that is itself being edited, is locked for everyone,
// administrators included. Beyond that, a document whose DATOBL_OBJCT is "7" can be changed only
// by a top administrator or after SetPovolEditaci(true).
bool TFormRadekDokladu::LzeEditovat() const
{
    if (FDoklad->GetVystaven() || FDoklad->GetZauctovan() || FDoklad->State() != TDataSetState::dsBrowse)
        return false;
    TKUserLumra* uzivatel = DejUzivateleLumry();
    return (uzivatel && uzivatel->GetTopAdmin()) || FPovolEditaci
        || PoleText(FDoklad, QStringLiteral("DATOBL_OBJCT")) != QLatin1String("7");
}

void TFormRadekDokladu::SetPovolEditaci(bool value)
{
    FPovolEditaci = value;
    RefrActions();
}

// Works out which actions are allowed from the document, the state of the row, the current page
// and the content. Nothing calls it by itself when one of these changes, so code that changes them
// outside an action has to call it.
void TFormRadekDokladu::RefrActions()
{
    const bool lze = LzeEditovat();
    const bool prohlizi = FQueRadek->Active() && FQueRadek->State() == TDataSetState::dsBrowse;
    const bool detaily = FPgCtrl->currentWidget() == FTabDetaily;
    const bool obsah = FObsah != nullptr;
    const auto nastav = [this](const char* jmeno, bool povoleno) { Akce(QLatin1String(jmeno))->setEnabled(povoleno); };
    nastav("ActInsertRadekNormal", lze && prohlizi && detaily && obsah);
    nastav("ActInsertRadekKopie", lze && prohlizi && detaily && obsah);
    nastav("ActInsertRadekProdukt", lze && prohlizi && FPgCtrl->currentWidget() != FTabSouvisi && obsah);
    nastav("ActEditRadek", lze && prohlizi && detaily && !FQueRadek->IsEmpty());
    nastav("ActPostRadek", lze && Edituje());
    nastav("ActPostAndNextRadek", lze && Edituje() && obsah);
    // Stays enabled while browsing too, because Odvolani also closes a window opened for editing
    // or for a new row.
    nastav("ActCancelRadek", true);
    const bool posun = obsah && prohlizi && FObsah->Active();
    nastav("ActPredchoziRadek", posun && !FObsah->Bof());
    nastav("ActDalsiRadek", posun && !FObsah->Eof());
    nastav("ActDeleteRadek", lze && prohlizi && detaily && obsah && !FQueRadek->IsEmpty());
    // Looser than LzeEditovat: an issued document can still get a pre-contation as long as it is
    // not booked.
    const bool predkontace = !FDoklad->GetZauctovan() && FDoklad->State() == TDataSetState::dsBrowse;
    nastav("ActQuePredkontaceZakl", predkontace);
    nastav("ActQuePredkontaceDPH", predkontace);
    nastav("ActOdpojPredkontaci", predkontace);
    nastav("ActAutoPredkontace", predkontace);
    FPgCtrl->setTabVisible(FPgCtrl->indexOf(FTabProdukty), obsah && lze);
    const bool radek = FQueRadek->Active() && !FQueRadek->IsEmpty();
    Akce(QStringLiteral("ActViewProdukt"))->setVisible(radek && !FQueRadek->GetIdProdu().isEmpty());
    nastav("ActViewDodList", radek && !PoleText(FQueRadek.get(), QStringLiteral("ID_DOLIS_DOKOV")).isEmpty());
    nastav("ActViewSouvDokl", FQueSouvisi->Active() && !FQueSouvisi->IsEmpty());
}

// Does nothing for an empty id, so the actions can pass a field's text straight on, nor when no
// TGlobAkce exists.
void TFormRadekDokladu::OtevriProhlizec(const QString& id, bool modalne)
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (id.isEmpty() || !globAkce)
        return;
    globAkce->OtevriProhlizecId(id, this, modalne);
}

// The title tells a new row from an existing one, so it is set again at every change of state. The
// comment's read-only flag is kept here because BudeEdit and SkoncilEdit both call this method.
void TFormRadekDokladu::Titulek()
{
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(FDoklad->GetKodTridy(), false) : nullptr;
    setWindowTitle(TKRadekDokladu::TitulekOkna(trida ? trida->Nazev() : FDoklad->GetKodTridy(),
                                               PoleText(FDoklad, QStringLiteral("CISLO_OBJCT")), VkladaSe()));
    const bool pise = Edituje();
    FExtKoment->setReadOnly(!pise);
}

// Opens the controls for typing, as far as the document and the row allow. SkoncilEdit is its
// counterpart, so a control opened here must be locked there.
void TFormRadekDokladu::BudeEdit()
{
    Titulek();
    FNazev->setReadOnly(false);
    FMerJed->setReadOnly(false);
    FMnozstvi->SetReadOnly(false);
    FSlevaProc->SetReadOnly(false);
    // A row that came from a delivery note keeps its purpose of supply.
    FUcelDodav->SetReadOnly(!PoleText(FQueRadek.get(), QStringLiteral("ID_DOLIS_DOKOV")).isEmpty());
    FDphAuto->setEnabled(true);
    FDphCelk->SetReadOnly(FQueRadek->JeAutoDph());
    const TKEditaceCen editace = TKRadekDokladu::EditaceCen(Pismeno(FDoklad->GetCdph(), QLatin1Char('B')),
                                                            TKRadekDokladu::ZakladnaCen(FDoklad->GetKodTridy()));
    for (const auto& cena : FCeny) {
        // A price without an Editovatelna function is locked in every document. Stock kind 2 then
        // overrides two of them: the catalogue unit price is locked and the real unit price is
        // opened, whatever the general rule says.
        bool lze = cena->Editovatelna && cena->Editovatelna(editace);
        if (FDruhSkladu == 2 && cena->Edit->objectName() == QLatin1String("EdCkJednBez"))
            lze = false;
        if (FDruhSkladu == 2 && cena->Edit->objectName() == QLatin1String("EdCnJednBez"))
            lze = true;
        cena->Edit->SetReadOnly(!lze);
        // Tab skips the locked prices, but they can still be clicked, for instance to copy a
        // value.
        cena->Edit->setFocusPolicy(lze ? Qt::StrongFocus : Qt::ClickFocus);
    }
    for (TKComboCiselnik* c : {FZpusZdan, FNarokOdp, FSpecProd, FPriznOdp})
        c->SetReadOnly(false);
    const QString kod = FDoklad->GetKodTridy();
    const QString ucel = FQueRadek->GetUcelDodavky();
    // The order shows for the class OBDOIN, or for OBDODDNA when the row has no order yet and its
    // purpose is NZ or NR.
    FObjednavka->setVisible(kod == QLatin1String("OBDOIN")
                            || (kod == QLatin1String("OBDODDNA")
                                && PoleText(FQueRadek.get(), QStringLiteral("ID_OBJED_DOKOV")).isEmpty()
                                && (ucel == QLatin1String("NZ") || ucel == QLatin1String("NR"))));
}

void TFormRadekDokladu::SkoncilEdit()
{
    Titulek();
    FObjednavka->setVisible(false);
    FNazev->setReadOnly(true);
    FMerJed->setReadOnly(true);
    FMnozstvi->SetReadOnly(true);
    FSlevaProc->SetReadOnly(true);
    FDphAuto->setEnabled(false);
    FDphCelk->SetReadOnly(true);
    for (const auto& cena : FCeny)
        cena->Edit->SetReadOnly(true);
    for (TKComboCiselnik* c : {FZpusZdan, FNarokOdp, FSpecProd, FPriznOdp})
        c->SetReadOnly(true);
}

// Fills the price edits from the values the query holds. Since one setter may change other prices
// as well, it rewrites them all and is called after each takeover. A closed row uses two decimals.
void TFormRadekDokladu::ZobrazCeny()
{
    const TKCenyRadku& c = FQueRadek->Ceny();
    const int decCena = FQueRadek->Active() ? FQueRadek->DejDecCena() : 2;
    for (const auto& cena : FCeny) {
        const double hodnota = cena->Hodnota(c);
        cena->Edit->SetUserValue(hodnota);
        // A unit price is typed with all its decimals, but shown with the
        // product's.
        if (cena->Jednotkova)
            cena->Edit->setText(TextCastky(hodnota, decCena, true));
    }
    FMnozstvi->SetUserFixedLength(FQueRadek->Active() ? FQueRadek->DejDecMnoz() : 2);
    FMnozstvi->SetUserValue(c.Mnozstvi.ToDouble());
    // The discount is shown as a whole number, while the row keeps its exact value: 7.4 appears as
    // 7 and 12.5 as 13.
    FSlevaProc->SetUserValue(std::round(c.SlevaProc.ToDouble()));
    FDphCelk->SetUserValue(c.DphCelk.ToDouble());
    if (auto* dphJedn = findChild<TKEdit*>(QStringLiteral("EdDphJedn")))
        dphJedn->SetUserValue(c.DphJedn.ToDouble());
    FDphAuto->setChecked(FQueRadek->JeAutoDph());
}

// Copies the row into the controls, and so also throws away a choice the query did not accept.
// FNaplnuje marks the time of filling. The prices, the pre-contations and the question for
// deleting the row are renewed with it.
void TFormRadekDokladu::RefrEdity()
{
    if (!FQueRadek->Active())
        return;
    FNaplnuje = true;
    ZobrazCeny();
    FTypPolozky->SetHodnota(QString(FQueRadek->GetTypPolozky()));
    const bool parovany = FQueRadek->GetTypPolozky() == QLatin1Char('P');
    FLblParDo->setVisible(parovany);
    FParDo->setVisible(parovany);
    FParDo->SetIdObjektu(FQueRadek->GetIdParDokladu());
    FZpusZdan->SetHodnota(QString(FQueRadek->GetZpusZdan()));
    FNarokOdp->SetHodnota(QString(FQueRadek->GetNarokOdp()));
    FSpecProd->SetHodnota(QString(FQueRadek->GetSpecifProd()));
    FPriznOdp->SetHodnota(QString(FQueRadek->GetPriznOdp()));
    FNazev->setText(PoleText(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")));
    FProdukt->setText(FNazev->text());
    FMerJed->setText(PoleText(FQueRadek.get(), QStringLiteral("MER_JED_DOKOV")));
    FJednotkaProduktu->setText(PoleText(FQueRadek.get(), QStringLiteral("MER_JED_PRODU")));
    FSlozka->SetIdObjektu(PoleText(FQueRadek.get(), QStringLiteral("ID_SLOZK_DOKOV")));
    Akce(QStringLiteral("ActDeleteRadek"))
        ->setData(TKRadekDokladu::DotazSmazani(PoleText(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV"))));
    FNaplnuje = false;
    RefreshPredkontace();
}

// Does what RefrEdity does and then chooses between the controls for a free text and those for a
// product. A product row shows its unit as a label instead of an edit, and its name is editable
// only if the global setting LzeMenitNazDokov allows it.
void TFormRadekDokladu::RefrAll()
{
    RefrEdity();
    const bool sProduktem = FQueRadek->Active() && !FQueRadek->GetIdProdu().isEmpty();
    TKUserLumra* uzivatel = DejUzivateleLumry();
    const bool lzeMenitNazev = uzivatel && uzivatel->GetGlobInfo()->LzeMenitNazDokov;
    FNazev->setVisible(!sProduktem || lzeMenitNazev);
    FProdukt->setVisible(sProduktem && !lzeMenitNazev);
    FMerJed->setVisible(!sProduktem);
    FJednotkaProduktu->setVisible(sProduktem);
}

void TFormRadekDokladu::RefreshPredkontace()
{
    const auto text = [](const TKTextyPredkontace& p, bool strediska) {
        // A row without a pre-contation gives an empty label instead of bare headings. With name
        // "Goods", accounts 504 and 321 and departments 10 and 20, the text is "Goods   MD: 504
        // Dal: 321   [10] [20]"; the brackets are left out when departments are off or the debit
        // one is empty.
        if (p.Nazev.isEmpty() && p.UcetMd.isEmpty() && p.UcetDal.isEmpty())
            return QString();
        QString t = p.Nazev + QStringLiteral("   MD: ") + p.UcetMd + QStringLiteral("   Dal: ") + p.UcetDal;
        if (strediska && !p.StredMd.isEmpty())
            t += QStringLiteral("   [") + p.StredMd + QStringLiteral("] [") + p.StredDal + u']';
        return t;
    };
    TKUserLumra* uzivatel = DejUzivateleLumry();
    const bool strediska = uzivatel && uzivatel->GetGlobInfo()->Strediskova;
    FPredkontaceZakl->setText(text(FQueRadek->PredkontaceZakl(), strediska));
    FPredkontaceDph->setText(text(FQueRadek->PredkontaceDph(), strediska));
}

// ---- typed values --------------------------------------------------------------------

void TFormRadekDokladu::PrevezmiCastku(TKEdit* edit)
{
    if (!Edituje() || edit->ReadOnly())
        return;
    for (const auto& cena : FCeny) {
        if (cena->Edit != edit || !cena->Nastav)
            continue;
        const double hodnota = edit->text().trimmed().isEmpty() ? 0.0 : edit->UserValue().toDouble();
        try {
            // For stock kind 2 a typed unit price is passed on as a total: 12.50 with quantity 4
            // sets the total to 50. A quantity of 0 counts as 1 here, so the typed price is not
            // multiplied away to nothing.
            if (FDruhSkladu == 2 && edit->objectName() == QLatin1String("EdCnJednBez")) {
                const Currency mnozstvi = FQueRadek->Ceny().Mnozstvi;
                const double kolik = mnozstvi == Currency() ? 1.0 : mnozstvi.ToDouble();
                FQueRadek->SetCnCelkBez(Currency::FromDouble(hodnota * kolik));
            } else if (FDruhSkladu == 1 && edit->objectName() == QLatin1String("EdCnJednBez")) {
                FQueRadek->SetCkJednBez(hodnota);
            } else {
                cena->Nastav(*FQueRadek, hodnota);
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, edit->objectName() + QStringLiteral("Exit"));
        }
        ZobrazCeny();
        return;
    }
}

// Setting the quantity is skipped when the number did not change, but the quantity price is looked
// up in both cases. The prices are shown again at the end even if one of the steps failed.
void TFormRadekDokladu::PrevezmiMnozstvi()
{
    if (!Edituje())
        return;
    const Currency mnozstvi = Currency::FromDouble(FMnozstvi->text().trimmed().isEmpty() ? 0.0
                                                                                          : FMnozstvi->UserValue().toDouble());
    try {
        if (mnozstvi != FQueRadek->Ceny().Mnozstvi)
            FQueRadek->SetMnozstvi(mnozstvi);
        UplatniMnozstevniSlevu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("EdMnozstviExit"));
    }
    ZobrazCeny();
}

// Replaces the real unit price by the one valid for the quantity. It applies only when quantity
// discounts are switched on, the row has a product and the class code starts with OBDODDPR. The
// price depends on the date, currency, quantity and actor, so the new quantity must already be in
// the row.
void TFormRadekDokladu::UplatniMnozstevniSlevu()
{
    TKUserLumra* uzivatel = DejUzivateleLumry();
    const QString produkt = FQueRadek->GetIdProdu();
    if (!uzivatel || !uzivatel->GetGlobInfo()->MnozSlevy || produkt.isEmpty()
        || !FDoklad->GetKodTridy().startsWith(QLatin1String("OBDODDPR")))
        return;
    const Currency cena = TKRadekDokladu::MnozstevniCena(
        *KConnection(FDoklad), produkt, ToQDateTime(FDoklad->DejDatVznik()).date(), FDoklad->GetMena(),
        FDoklad->GetZpusobVolbyKursu(), FQueRadek->Ceny().Mnozstvi, FDoklad->DejIdActor());
    FQueRadek->SetCnJednBez(cena.ToDouble());
}

// Puts a number into an edit and into the row as if it had been typed, without any focus change.
// It calls the setter directly, so the special cases for stock in PrevezmiCastku do not apply and
// an exception goes to the caller. FMnozstvi and FDphCelk are not in FCeny and are therefore
// handled separately.
void TFormRadekDokladu::ZadejJakoNapsane(TKEdit* edit, double hodnota)
{
    edit->SetUserValue(hodnota);
    for (const auto& cena : FCeny)
        if (cena->Edit == edit && cena->Nastav)
            cena->Nastav(*FQueRadek, hodnota);
    if (edit == FMnozstvi)
        FQueRadek->SetMnozstvi(Currency::FromDouble(hodnota));
    if (edit == FDphCelk)
        FQueRadek->SetDphCelk(Currency::FromDouble(hodnota));
    ZobrazCeny();
}

void TFormRadekDokladu::ChBoxDphAutoCalcClick()
{
    // Outside editing the box returns to the state of the row, because the click has already
    // changed it on screen.
    if (!Edituje()) {
        FDphAuto->setChecked(FQueRadek->JeAutoDph());
        return;
    }
    FQueRadek->SetDphAutoCalc(FDphAuto->isChecked());
    // Asks the query and not the check box, so the edit follows the mode the row has actually
    // taken.
    FDphCelk->SetReadOnly(FQueRadek->JeAutoDph());
    ZobrazCeny();
}

// ---- item type and taxation ----------------------------------------------------------

void TFormRadekDokladu::TypPolozkyEnter()
{
    FPredchoziTyp = FQueRadek->Active() ? FQueRadek->GetTypPolozky() : QChar();
}

// Applies the chosen type at once. A paired row ('P') shows the control for the paired document
// and gets the way of taxation 'N'; type 'B' gives up a paired document chosen earlier.
void TFormRadekDokladu::TypPolozkyClick()
{
    if (!Edituje())
        return;
    const QChar typ = Pismeno(FTypPolozky->Hodnota(), QChar());
    FQueRadek->SetTypPolozky(typ);
    const bool parovany = typ == QLatin1Char('P');
    FLblParDo->setVisible(parovany);
    FParDo->setVisible(parovany);
    if (typ == QLatin1Char('B') && !FQueRadek->GetIdParDokladu().isEmpty())
        FQueRadek->SetIdParDokladu(QString());
    if (parovany) {
        FQueRadek->SetZpusZdan(QLatin1Char('N'));
        FZpusZdan->SetHodnota(QString(FQueRadek->GetZpusZdan()));
    }
}

// Presets a rounding row: its name, way of taxation 'N' and an automatic pre-contation. It acts
// only if the type became 'Z' during this visit of the combo box, so passing through it later does
// not overwrite a name the user has changed.
void TFormRadekDokladu::TypPolozkyExit()
{
    if (!Edituje() || Pismeno(FTypPolozky->Hodnota(), QChar()) != QLatin1Char('Z') || FPredchoziTyp == QLatin1Char('Z'))
        return;
    FQueRadek->SetTypPolozky(QLatin1Char('Z'));
    FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Zaokrouhlení"));
    try {
        FQueRadek->SetZpusZdan(QLatin1Char('N'));
        FQueRadek->NastavZaklPredkontaci(QString(), QString(), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DbCmbCiselnikTypPolozkyExit"));
    }
    // Recorded at once, so leaving the combo box again counts as no change.
    FPredchoziTyp = QLatin1Char('Z');
    RefrEdity();
}

// The common path of the four taxation combo boxes; the setter says which value changes. An empty
// choice is passed as 'X'. RefrEdity runs on every way out: outside editing and after a failure it
// returns the box to the row's value, and after success it shows all values as the query now has
// them.
void TFormRadekDokladu::ZmenaZdaneni(const QString& rutina, void (TKWQueryRadekObsahu::*setter)(QChar),
                                     TKComboCiselnik* combo)
{
    if (!Edituje()) {
        RefrEdity();
        return;
    }
    try {
        (FQueRadek.get()->*setter)(Pismeno(combo->Hodnota(), QLatin1Char('X')));
        const bool zmenaPrenosu = combo == FZpusZdan || combo == FPriznOdp;
        // On a document of supply type 'P' whose row now also has the deduction flag 'P', the base
        // pre-contation is cleared when either of the two named boxes was changed.
        if (zmenaPrenosu && FDoklad->GetTypPlneni() == QLatin1Char('P') && FQueRadek->GetPriznOdp() == QLatin1Char('P'))
            FQueRadek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->Clear();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
    RefrEdity();
}

void TFormRadekDokladu::CoBoxZpusZdanClick()
{
    ZmenaZdaneni(QStringLiteral("CoBoxZpusZdanClick"), &TKWQueryRadekObsahu::SetZpusZdan, FZpusZdan);
}

void TFormRadekDokladu::CoBoxNarokOdpClick()
{
    ZmenaZdaneni(QStringLiteral("CoBoxNarokOdpClick"), &TKWQueryRadekObsahu::SetNarokOdp, FNarokOdp);
}

void TFormRadekDokladu::CoBoxSpecProdClick()
{
    ZmenaZdaneni(QStringLiteral("CoBoxSpecProdClick"), &TKWQueryRadekObsahu::SetSpecifProd, FSpecProd);
}

void TFormRadekDokladu::CoBoxPriznOdpClick()
{
    ZmenaZdaneni(QStringLiteral("CoBoxPriznOdpClick"), &TKWQueryRadekObsahu::SetPriznOdp, FPriznOdp);
}

// ---- paired document -----------------------------------------------------------------

void TFormRadekDokladu::DbEdCisObjParDoExit()
{
    if (!Edituje())
        return;
    const QString id = FParDo->IdObjektu();
    if (id != FQueRadek->GetIdParDokladu())
        FQueRadek->SetIdParDokladu(id);
    if (id.isEmpty())
        return;
    const QString kodZalohy = TKRadekDokladu::KodTridyObjektu(*KConnection(FDoklad), id);
    if (!TKRadekDokladu::VyrovnavaZalohu(FDoklad->GetKodTridy(), kodZalohy))
        return;
    try {
        PrevezmiZalohu(id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DbEdCisObjParDoExit"));
    }
    ZobrazCeny();
}

// Takes the amount of an advance into the row. It relies on the row being in edit, which its
// caller checks, and reports its own reasons for stopping; exceptions are left to the caller.
void TFormRadekDokladu::PrevezmiZalohu(const QString& idZalohy)
{
    TAppContext& ctx = TAppContext::Current();
    // A price already entered is never overwritten. Prices are doubles, so anything closer to zero
    // than 0.00001 counts as not entered.
    if (std::abs(FQueRadek->Ceny().CkJednBez) >= 0.00001) {
        ctx.UserInteraction().ShowMessage(QStringLiteral("Zůstatek ZL nepřebíráme, protože již je zadaná nenulová hodnota"));
        return;
    }
    const Currency zustatek = ZustatekDokladu(*KConnection(FDoklad), idZalohy);
    // The whole amount goes into a unit price, so the quantity has to be 1 for the total to agree.
    // This comes before the prices are set, and the user is told about the change.
    if (std::abs(FQueRadek->Ceny().Mnozstvi.ToDouble() - 1.0) >= 0.00001) {
        ZadejJakoNapsane(FMnozstvi, 1.0);
        ctx.UserInteraction().ShowMessage(QStringLiteral("Množství upraveno na hodnotu 1"));
    }
    const QString kodFaktury = FDoklad->GetKodTridy();
    const QString kodZalohy = TKRadekDokladu::KodTridyObjektu(*KConnection(FDoklad), idZalohy);
    const bool sDph = Pismeno(FDoklad->GetCdph(), QLatin1Char('B')) == QLatin1Char('V');
    const TKRadekZalohy zaloha = TKRadekDokladu::NactiZalohu(*KConnection(FDoklad), idZalohy);
    // With the price mode 'V' the amounts are entered including VAT, otherwise without it; the
    // edit is found by its object name.
    TKEdit* katalogova = findChild<TKEdit*>(sDph ? QStringLiteral("EdCkJednVcet") : QStringLiteral("EdCkJednBez"));
    // The split into base and VAT can be taken over only from an advance with a VAT agenda, a
    // single row and a known way of taxation. Any other advance gives its balance as one amount.
    if (zaloha.DphAgenda && zaloha.PocetRadku == 1 && !zaloha.ZpusZdan.isEmpty()) {
        FZpusZdan->SetHodnota(zaloha.ZpusZdan);
        // Setting a control in code does not run its click handler, so the handler is called by
        // hand to pass the value to the row. The same goes for the automatic VAT, which must be
        // off before the VAT of the advance is entered.
        CoBoxZpusZdanClick();
        FDphAuto->setChecked(false);
        ChBoxDphAutoCalcClick();
        const int znamenko = TKRadekDokladu::OtocitRadekZalohy(kodFaktury, kodZalohy) ? -1 : 1;
        const double zaklad = znamenko * zaloha.Zaklad.ToDouble();
        const double dph = znamenko * zaloha.Dph.ToDouble();
        // For a base of 1000 and VAT of 210 with the sign turned, the price including VAT becomes
        // -1210 and the VAT total -210; without VAT in the price, the edit gets -1000.
        ZadejJakoNapsane(katalogova, sDph ? zaklad + dph : zaklad);
        ZadejJakoNapsane(FDphCelk, dph);
    } else {
        const int znamenko = TKRadekDokladu::OtocitZustatekZalohy(kodFaktury, kodZalohy) ? -1 : 1;
        ZadejJakoNapsane(katalogova, znamenko * zustatek.ToDouble());
    }
    if (VkladaSe() && FQueRadek->GetUcelDodavky() != QLatin1String("XX")) {
        FQueRadek->SetUcelDodavky(QStringLiteral("XX"));
        FUcelDodav->NaplnComboNastavPolozku();
    }
}

// ---- pre-contations ------------------------------------------------------------------

void TFormRadekDokladu::OtevriPredkontace(bool zaklad)
{
    TKForm dialog(this);
    dialog.SetZavirejEsc(true);
    dialog.SetPosition(TPosition::poOwnerFormCenter);
    dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    dialog.setWindowTitle(QStringLiteral("Předkontace dokladu: ") + PoleText(FDoklad, QStringLiteral("CISLO_OBJCT")));
    auto* frame = new TFrameDokladPU(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(frame);
    frame->Pripojit(FDoklad, zaklad ? PoleText(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")) : QString());
    frame->SetFieldIdPrKon(FQueRadek->FieldByName(zaklad ? QStringLiteral("ID_DOKPU_Z_DOKOB")
                                                         : QStringLiteral("ID_DOKPU_D_DOKOB")));
    frame->NastavRezim(TFrameDokladPU::RezimVolba | TFrameDokladPU::RezimEditace
                       | (zaklad ? TFrameDokladPU::RezimZaklad : TFrameDokladPU::RezimDph));
    frame->Otevri();
    dialog.resize(frame->sizeHint().width(), frame->sizeHint().height() + 40);
    ZobrazFormular(&dialog, true);
    frame->Zavri();
    // A row without a name takes the name of the pre-contation just chosen. The test for editing
    // is needed because the dialog can also be opened while browsing, when the field must not be
    // written.
    if (zaklad && Edituje() && PoleText(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")).isEmpty())
        FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(FQueRadek->PredkontaceZakl().Nazev);
    RefrEdity();
}

void TFormRadekDokladu::PredkontaceZakl()
{
    OtevriPredkontace(true);
}

void TFormRadekDokladu::PredkontaceDph()
{
    OtevriPredkontace(false);
}

// During editing only the field is cleared, and the change is saved or cancelled together with the
// row. While browsing there is no later save, so the database is changed directly and the row is
// read again.
void TFormRadekDokladu::OdpojPredkontaci()
{
    try {
        if (Edituje()) {
            FQueRadek->FieldByName(QStringLiteral("ID_DOKPU_Z_DOKOB"))->Clear();
        } else if (!FQueRadek->IdRadku().isEmpty()) {
            const TKDotaz dotaz = TKRadekDokladu::DotazOdpojeniZakl(FQueRadek->IdRadku());
            KConnection(FDoklad)->ProvedSQL(dotaz.Sql, dotaz.Args);
            FQueRadek->Refresh();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnOdpojPredkontaciClick"));
    }
    RefreshPredkontace();
}

// ---- the row's life ------------------------------------------------------------------

void TFormRadekDokladu::Novy()
{
    FPgCtrl->setCurrentWidget(FTabDetaily);
    // The row does not come from the offer, so saving and going on will offer another empty one.
    FZNabidky = false;
    FUcelDodav->SetReaguj(false);
    try {
        FQueRadek->Insert();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActInsertRadekNormalExecute"));
    }
    FUcelDodav->SetReaguj(true);
    RefrAll();
    FTypPolozky->setFocus();
}

// Only brings the offer forward; the row itself is inserted by the action the offer was given. On
// the first visit the switch of the page creates FNabidka.
void TFormRadekDokladu::NovyProdukt()
{
    FPgCtrl->setCurrentWidget(FTabProdukty);
    if (FNabidka)
        FNabidka->DBGridProdukty()->setFocus();
}

void TFormRadekDokladu::Editace()
{
    try {
        FQueRadek->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActEditRadekExecute"));
    }
    RefrAll();
}

// Saves the row and returns whether that succeeded. On success, a window opened for editing or for
// a new row closes with OK, unless more rows are to follow; otherwise it goes on in browsing mode.
bool TFormRadekDokladu::Ulozeni()
{
    // The exit handlers of the focused edit take its value first.
    FBar->setFocus(Qt::OtherFocusReason);
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fokus != FBar && isAncestorOf(fokus)) {
        if (auto* edit = qobject_cast<TKEdit*>(fokus)) {
            // If the focus did not move to the tool bar, the edit would not notice the end of
            // typing, and the last number typed would be missing from the saved row. It is
            // therefore sent the event by hand.
            QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &odchod);
        }
    }
    try {
        TWaitCursor cekani;
        FQueRadek->PostWithoutAsking();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPostRadekExecute"));
        return false;
    }
    if ((FRezim == RezimEditace || FRezim == RezimNovy) && !FUkladaADalsi) {
        ZpracujZpravy();
        SetModalResult(mrOk);
    } else {
        FRezim = RezimProhlizeni;
    }
    return true;
}

void TFormRadekDokladu::UlozeniADalsi()
{
    UlozADalsiSeZamkem(*FQueRadek, [this] {
        // Keeps Ulozeni from closing the window; cleared right afterwards so that an ordinary save
        // closes it again.
        FUkladaADalsi = true;
        Ulozeni();
        FUkladaADalsi = false;
        // After a failed save the row is still being edited, so this call leaves the insert action
        // disabled and no new row is started over the unsaved one.
        RefrActions();
        QAction* dalsi =
            Akce(FZNabidky ? QStringLiteral("ActInsertRadekProdukt") : QStringLiteral("ActInsertRadekNormal"));
        if (dalsi->isEnabled())
            dalsi->trigger();
    });
}

// Cancels unsaved changes first, if there are any. A window opened for editing or a new row then
// closes with a cancel result; one opened for browsing stays open.
void TFormRadekDokladu::Odvolani()
{
    if (Edituje()) {
        FQueRadek->Cancel();
        RefrAll();
    }
    if (FRezim == RezimEditace || FRezim == RezimNovy)
        SetModalResult(mrCancel);
    else
        FRezim = RezimProhlizeni;
}

void TFormRadekDokladu::Smazani()
{
    if (!FObsah) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Není připojen obsah dokladu,\r\nproto není tato funkce k dispozici"));
        return;
    }
    try {
        // The row is deleted through the content, whose cursor then moves. The guard keeps that
        // move from loading a row in the middle of the deletion; NactiRadek below does it once the
        // scope has ended.
        const TObnovaObsahu obnova(FObnovujeObsah);
        FObsah->Delete();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeleteRadekExecute"));
        return;
    }
    NactiRadek();
    // With no row left there is nothing to show, so the window closes, with OK because the
    // deletion did take place.
    if (FQueRadek->Active() && FQueRadek->IsEmpty())
        SetModalResult(mrOk);
}

// Checks and completes the row before it is posted. Each check tells the user what is missing,
// brings forward the page where it can be chosen and gives up the save.
void TFormRadekDokladu::PredUlozenim()
{
    // Must be noted now: after the post the query is no longer in the insert state, and PoUlozeni
    // needs to know whether the row was new.
    FBylNovy = VkladaSe();
    if (FDoklad->GetKodTridy().startsWith(QLatin1String("OBDOSK")) && FQueRadek->GetIdProdu().isEmpty()) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Není zvolen produkt"));
        FPgCtrl->setCurrentWidget(FTabProdukty);
        Abort();
    }
    TKUserLumra* uzivatel = DejUzivateleLumry();
    if (uzivatel && uzivatel->GetGlobInfo()->UctSlozkRezim == QLatin1Char('P')
        && PoleText(FQueRadek.get(), QStringLiteral("ID_SLOZK_DOKOV")).isEmpty()) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Není zvolena složka jako cíl účtování"));
        FPgCtrl->setCurrentWidget(FTabDetaily);
        FSlozka->setFocus();
        Abort();
    }
    if (FPovolEditaci)
        FQueRadek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->SetAsFloat(FQueRadek->Ceny().CnJednBez);
    // The comment is not bound to a field. It travels in this member of the query, so it has to be
    // copied before the post.
    FQueRadek->ExtKoment = FExtKoment->toPlainText();
}

void TFormRadekDokladu::PoUlozeni()
{
    SkoncilEdit();
    const QString id = FQueRadek->IdRadku();
    if (FObsah && FObsah->Active()) {
        // The content moves under the saved row, which stays where it is.
        const TObnovaObsahu obnova(FObnovujeObsah);
        try {
            // A new row is not among those the content has read, so the content is opened again
            // and positioned on it by id. For an edited row a refresh is enough.
            if (FBylNovy) {
                FObsah->Close();
                FObsah->Open();
                FObsah->Locate(QStringLiteral("ID_DOKOB"), IdNaCislo(id), {});
            } else {
                FObsah->Refresh();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterPost"));
        }
    }
    // The flag has to be read before it is cleared on the next lines; without a change to the
    // comment the printed name needs no check.
    if (FKomentZmenen)
        ZkontrolujTiskovyNazev();
    FKomentZmenen = false;
    FRadekUlozen = true;
    RefrAll();
    RefrActions();
}

// Warns when the printed name of the product and the external comment call for it; the decision
// lies in VarovaniTisku, which returns an empty text if all is well. The row is already saved
// here, so a failed query is reported and does not undo anything.
void TFormRadekDokladu::ZkontrolujTiskovyNazev()
{
    const QString idDokov = PoleText(FQueRadek.get(), QStringLiteral("ID_DOKOV"));
    if (idDokov.isEmpty())
        return;
    try {
        const TKDotaz dotaz = TKRadekDokladu::DotazTiskovehoNazvu(
            FQueRadek->GetIdProdu(), FDoklad->DejIdActor(), PoleText(FDoklad, QStringLiteral("LANG_LANGS_OBJCT")), idDokov);
        const QString nazev = KConnection(FDoklad)->DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
        const QString varovani = TKRadekDokladu::VarovaniTisku(nazev, FExtKoment->toPlainText());
        if (!varovani.isEmpty())
            TAppContext::Current().UserInteraction().ShowMessage(varovani);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZkontrolujTiskovyNazev"));
    }
}

// Puts the saved comment back, since the text box is not bound to the row. The loading flag keeps
// that from being taken for a change by the user.
void TFormRadekDokladu::PoZruseni()
{
    SkoncilEdit();
    RefrActions();
    FNaplnuje = true;
    FExtKoment->setPlainText(FQueRadek->ExtKoment);
    FNaplnuje = false;
    FKomentZmenen = false;
}

// The related rows of the row shown, read once their page was shown.
void TFormRadekDokladu::NactiSouvisejici()
{
    // Closed before the early return as well, so that related rows of the previous row do not stay
    // behind when the new one has none to ask for.
    FQueSouvisi->Close();
    const QString idDokov = PoleText(FQueRadek.get(), QStringLiteral("ID_DOKOV"));
    if (!FGridSouvisi || idDokov.isEmpty())
        return;
    FQueSouvisi->ParamByName(QStringLiteral("PAR_ID_VLASTNI"))
        ->SetValue(IdNaCislo(PoleText(FQueRadek.get(), QStringLiteral("ID_DOKLA_DOKOB"))));
    FQueSouvisi->ParamByName(QStringLiteral("PAR_ID_DOKOV"))->SetValue(IdNaCislo(idDokov));
    try {
        FQueSouvisi->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterScroll"));
    }
}

// Shows the row the query has moved to. It runs after every scroll and refresh, so anything that
// depends on the current row belongs here. The enabled actions come last, because they also depend
// on the related rows just read.
void TFormRadekDokladu::PoPosunu()
{
    RefrAll();
    NactiSouvisejici();
    FNaplnuje = true;
    FExtKoment->setPlainText(FQueRadek->ExtKoment);
    FNaplnuje = false;
    FKomentZmenen = false;
    RefrActions();
}

void TFormRadekDokladu::PosunRadek(int smer)
{
    // Moving is refused during editing, so unsaved input stays with its row.
    if (!FObsah || !FObsah->Active() || Edituje())
        return;
    try {
        if (smer < 0)
            FObsah->Prior();
        else
            FObsah->Next();
        NactiRadek();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
}

// PgUp and PgDn move between rows on the details page and on the related rows page, unless the
// grid there has the focus and needs them for its own scrolling. The key is consumed even at the
// first or last row, where the action is disabled.
void TFormRadekDokladu::keyPressEvent(QKeyEvent* event)
{
    const bool stranka = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    const bool kde = FPgCtrl->currentWidget() == FTabDetaily
        || (FPgCtrl->currentWidget() == FTabSouvisi && !(FGridSouvisi && FGridSouvisi->hasFocus()));
    if (stranka && event->modifiers() == Qt::NoModifier && FObsah && kde) {
        QAction* akce = Akce(event->key() == Qt::Key_PageUp ? QStringLiteral("ActPredchoziRadek")
                                                              : QStringLiteral("ActDalsiRadek"));
        if (akce->isEnabled())
            akce->trigger();
        event->accept();
        return;
    }
    TKForm::keyPressEvent(event);
}

// Builds the two costly pages when they are first shown. Until then NactiSouvisejici reads
// nothing, as it tests for the grid; so the rows for the present row have to be read here once the
// grid exists.
void TFormRadekDokladu::ZobrazStranku(int index)
{
    if (FPgCtrl->widget(index) == FTabSouvisi && !FGridSouvisi) {
        VytvorSouvisejici();
        if (FQueRadek->Active())
            NactiSouvisejici();
    }
    if (FPgCtrl->widget(index) == FTabProdukty && !FNabidka) {
        FNabidka = new TFrameNabidkaProduktu(FTabProdukty);
        FTabProdukty->layout()->addWidget(FNabidka);
        FNabidka->SetAkceVloz(FProduktVloz.get());
        TKDatObjekt objekt;
        objekt.Stabilizuj(FDoklad->GetIdObjektu(), FDoklad->GetKodTridy(), false);
        FNabidka->Inicializovat(&objekt, GetFormProperty());
    }
    RefrActions();
}

// ---- settings ------------------------------------------------------------------------

void TFormRadekDokladu::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini || isMaximized())
        return;
    const QString sekce = QStringLiteral("TFormRadekDokladu_") + FPripona;
    resize(ini->ReadInteger(sekce, QStringLiteral("WIDTH"), width()),
           ini->ReadInteger(sekce, QStringLiteral("HEIGHT"), height()));
}

// The wish to erase the state comes first: the sections are removed and nothing is written after
// that, or the erased size would come straight back. The size of a maximised window is not stored,
// so the last normal size is kept.
void TFormRadekDokladu::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = QStringLiteral("TFormRadekDokladu_") + FPripona;
    if (FSmazatStavOkna->isChecked()) {
        ini->EraseSection(sekce);
        if (FNabidka)
            ini->EraseSection(SekceNabidkyVOkne);
        return;
    }
    if (isMaximized())
        return;
    if (FNabidka)
        FNabidka->UlozFormProperty(ini);
    ini->WriteInteger(sekce, QStringLiteral("HEIGHT"), height());
    ini->WriteInteger(sekce, QStringLiteral("WIDTH"), width());
}
