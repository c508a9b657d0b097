/*
 * Shows one row of an order or a delivery note in a modal window, where it is browsed, edited,
 * inserted, deleted and priced, with side sheets made when first looked at. The row query
 * FQueRadek owns the values; its events after a scroll, a product change, a post or a cancel
 * repaint the controls, while FQueProdukt holds the product and its prices and units are kept for
 * the next row. With a content list, moves go to the list and its data source passes the new row
 * id to the row query. The window may be kept between openings: Priprav picks or makes it, Znovu
 * resets it, Nastav gives the inputs, showing opens the row, closing it closes the query, and
 * Ponech decides whether it stays. Nastav must follow Znovu and come before showing.
 */
#include "app/documents/FrmRadekDokladuDokov.h"

#include "app/accounting/FramNabidkaProduktu.h"
#include "app/accounting/KDBComboUcelDodav.h"
#include "app/accounting/model/KRadekDokladu.h"
#include "app/documents/FramDokovIntrastat.h"
#include "app/documents/FramDokovRekapPoriz.h"
#include "app/documents/FramDokovSouvRadky.h"
#include "app/documents/FramKompVyrobku.h"
#include "app/documents/FrmCenikProdejNovaCena.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "dbkit/ESQLQuovaException.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KRadekHlavicky.h"
#include "nonvisual/queries/TKActProduktVloz.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryProdukt.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/TStringList.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

using KRadkyDokladu::Text;

const QString SekceOknaDokov = QStringLiteral("TFormRadekDokladuDokov");
// Named here just to be erased together with the window's own section when the user wants the
// window state forgotten on closing.
const QString SekceNabidkyDokov = QStringLiteral("FrameNabidkaProduktu");

// Null while there is no user object. The callers test for that and fall back, for instance to no
// currency text in ZobrazCeny, or to the folder mode X, which hides the accounting folder, in
// NastavEditovatelnost.
TKGlobInfo* GlobDokov()
{
    return DejUzivateleLumry() ? DejUzivateleLumry()->GetGlobInfo() : nullptr;
}

// Two decimals with grouped thousands: 1234.5 gives 1,234.50, written with the separators
// FormatFloat uses. The currency or unit is appended by the caller.
QString CastkaDokov(double hodnota)
{
    return FormatFloat(QStringLiteral("#,##0.00"), hodnota);
}

void Varuj(const QString& text)
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

// Clicks on a label run the handler (the label of the basic sale price).
class TKlikNaPopisek : public QObject {
public:
    // The label becomes the parent, so the filter lives exactly as long as the label and the
    // window keeps no pointer to it. The handler may therefore use the window, whose child the
    // label is.
    TKlikNaPopisek(QLabel* popisek, std::function<void()> obsluha) : QObject(popisek), FObsluha(std::move(obsluha))
    {
        popisek->installEventFilter(this);
    }
    // Off until a product is loaded. NactiProdukt switches it together with the underline and the
    // hand cursor, so that the label looks clickable just when a click does something.
    bool Aktivni = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // The release of any mouse button counts. Returning true ends the event here; while
        // inactive the label gets the release as usual.
        if (Aktivni && udalost->type() == QEvent::MouseButtonRelease) {
            FObsluha();
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    std::function<void()> FObsluha;
};

} // namespace

// The detail sheet, which the product insert action brings forward once
// the offer filled the new row.
class TFormRadekDokladuDokov::TStrankaDetailu : public IKStrankaEditoru {
public:
    explicit TStrankaDetailu(TFormRadekDokladuDokov& okno) : FOkno(okno) {}
    void Aktivuj() override { FOkno.FPgCtrl->setCurrentWidget(FOkno.FTabZaklad); }

private:
    // The window owns this object through FStrankaDetailu, so the reference cannot outlive the
    // window.
    TFormRadekDokladuDokov& FOkno;
};

// The order of building matters: the data sources and queries come first because the controls bind
// to them, then the actions, then the controls. The row is not opened here; DoShow does that,
// after the caller has given its inputs. Everything that depends on the header is left to
// NastavMastera, which a kept window runs again.
TFormRadekDokladuDokov::TFormRadekDokladuDokov(QWidget* owner, TKWQueryTrida* master, TKWQueryObsDokov* obsah,
                                               const TKKontrolaLimitu& limit, quint8 rezim, const QString& idRadku)
    : TKForm(owner, k_mpsNone), FRezim(rezim), FIdRadku(idRadku), FMaster(master), FObsah(obsah)
{
    setObjectName(QStringLiteral("FormRadekDokladuDokov"));
    SetHelpKeyword(QStringLiteral("FormRadekDokladuDodList_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    setMinimumSize(700, 480);
    // The detail's groups need more than the least size to be read at once.
    resize(920, 700);
    FDsMasterObj = std::make_unique<TDataSource>();
    FDsMasterObj->SetDataSet(master);
    FDsRadek = std::make_unique<TDataSource>();
    VytvorDotazRadku(limit);
    FQueProdukt = std::make_unique<TKWQueryProdukt>();
    FQueProdukt->SetConnection(KConnection(master));
    FQueProdukt->SetKodTridy(QStringLiteral("OBPD"));
    FQueProdukt->SetCommandText(KRadkyDokladu::SqlProduktu());
    // It holds one product: a refresh (another session's change) takes its
    // row by number instead of asking the server where the last one went.
    FQueProdukt->SetBookmarkType(TBookmarkType::bmtRecNO);
    FDsProdukt = std::make_unique<TDataSource>();
    FDsProdukt->SetDataSet(FQueProdukt.get());
    // The actions must exist before the controls, as VytvorDetail finds them by object name to
    // fill the toolbar and the settings menu.
    VytvorAkce();
    {
        const TKDnesOkna dnes;
        VytvorOvladace();
    }
    FStrankaDetailu = std::make_unique<TStrankaDetailu>(*this);
    FProduktVloz = std::make_unique<TKActProduktVlozDokov>();
    FProduktVloz->SetName(QStringLiteral("ActProduktVlozDokov"));
    FProduktVloz->SetCaption(QStringLiteral("Vložit produkt"));
    FProduktVloz->SetDataSourceRadek(FDsRadek.get());
    FProduktVloz->SetTabSheetEdit(FStrankaDetailu.get());
    // The window's loaded product answers the combo's question about the class, which saves a
    // separate query. The destructor takes the callback back before the queries are gone.
    FUcelDodav->DejTriduProduktu = [this](const QString& idProdu) { return TridaProduktu(idProdu); };
    // The purpose combo does not react while the insert action fills the row. NastavMastera
    // silences it in the same way while a header is being set, and DoShow turns it on once the row
    // is open.
    FProduktVloz->OnPredAkci = [this](TObject*) { FUcelDodav->SetReaguj(false); };
    FProduktVloz->OnPoAkci = [this](TObject*) { FUcelDodav->SetReaguj(true); };
    if (obsah) {
        FDsObsah = std::make_unique<TDataSource>();
        FDsObsah->SetDataSet(obsah);
        // The row follows the content's current row, however it got there.
        FDsObsah->OnDataChange = [this](TDataSource*, TField* pole) {
            // A null field means that the record as a whole changed, not one value in it. The
            // handler stays out while this window refreshes the list itself, and while the row is
            // edited, since another id would leave the unsaved row. An equal id is skipped so that
            // the same row is not set again.
            if (!pole && !FObnovujeObsah && !Edituje() && FQueRadek->Active() && FObsah->Active() && !FObsah->IsEmpty()
                && FObsah->IdDokov() != FQueRadek->IdRadku())
                FQueRadek->SetIdRadku(FObsah->IdDokov());
        };
    } else {
        // Without a content list there are no neighbouring rows to move to, and no list into which
        // a product could be inserted, so both the moves and the offer sheet are hidden.
        for (const char* jmeno : {"ActPrvni", "ActPredchozi", "ActDalsi", "ActPosledni"})
            Akce(QLatin1String(jmeno))->setVisible(false);
        ZobrazStranku(FTabProdukty, false);
    }
    NastavMastera();
}

void TFormRadekDokladuDokov::VytvorDotazRadku(const TKKontrolaLimitu& limit)
{
    // The data source is emptied before the query is made and gets it last, so bound controls meet
    // the query only after its options, connection, header and limit check are set.
    FDsRadek->SetDataSet(nullptr);
    FQueRadek = std::make_unique<TKWQueryRadekDokov>();
    FQueRadek->SetName(QStringLiteral("QueRadek"));
    // The kept window's next row takes the fields of the last one, with
    // the marks they were made with (the query gives them back at open).
    FQueRadek->SetOptions(FQueRadek->Options() | dsoKeepFields);
    FQueRadek->SetConnection(KConnection(FMaster));
    FQueRadek->SetDsMasterObj(FDsMasterObj.get());
    FQueRadek->KontrolaLimitu = limit;
    FDsRadek->SetDataSet(FQueRadek.get());
}

void TFormRadekDokladuDokov::NastavMastera()
{
    // Remembered because the same header query can later hold a document of another class. Priprav
    // compares the two and makes a new window when they differ.
    FKodTridyMastera = KodTridy();
    // Muted until DoShow has opened the row, so that the purpose is not reconsidered while the
    // header is still being set.
    FUcelDodav->SetReaguj(false);
    FLblCisDokl->setText(Text(FMaster, QStringLiteral("CISLO_OBJCT")));
    FLblNazDokl->setText(Text(FMaster, QStringLiteral("NAZEV_OBJCT")));
    NastavProvizeZHlavicky();
    // With a list the row is the list's current one, and a closed or empty list gives an empty id.
    // FIdRadku counts only when there is no list.
    if (FObsah)
        FQueRadek->SetIdRadku(FObsah->Active() && !FObsah->IsEmpty() ? FObsah->IdDokov() : QString());
    else
        FQueRadek->SetIdRadku(FIdRadku);
    PripojUdalostiRadku();
    NastavEditovatelnost();
    RefreshCaption();
}

TFormRadekDokladuDokov::~TFormRadekDokladuDokov()
{
    // The handlers are taken away before the queries close. The controls are child widgets, which
    // Qt destroys after the members of this class, so a late loss of focus could otherwise run a
    // handler that uses a query already freed.
    FUcelDodav->DejTriduProduktu = nullptr;
    for (TKEdit* edit : findChildren<TKEdit*>()) {
        edit->OnChangeOnExit = nullptr;
        edit->OnExit = nullptr;
    }
    if (FDsObsah)
        FDsObsah->OnDataChange = nullptr;
    // The answer is fixed to discard, so closing a row that is still being edited asks nothing in
    // the middle of destruction.
    FQueRadek->OnUnsavedChange = [](TSQLQuovaDataSet*) { return ucDiscard; };
    if (FQueRadek->Active())
        FQueRadek->Close();
    if (FQueProdukt->Active())
        FQueProdukt->Close();
}

// For a single use: the window lives on the stack and goes when the call returns. The result tells
// whether a row was saved while it was shown, whatever button closed it, so a caller knows when to
// read its data again.
bool TFormRadekDokladuDokov::Otevri(QWidget* owner, TKWQueryTrida* master, TKWQueryObsDokov* obsah, quint8 rezim,
                                    const QString& idRadku, const TOtevreni& otevreni)
{
    TFormRadekDokladuDokov okno(owner, master, obsah, otevreni.Limit, rezim, idRadku);
    okno.Loaded();
    okno.Nastav(otevreni);
    ZobrazFormular(&okno, true);
    return okno.Ulozeno();
}

bool TFormRadekDokladuDokov::Otevri(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene, QWidget* owner, TKWQueryTrida* master,
                                    TKWQueryObsDokov* obsah, quint8 rezim, const TOtevreni& otevreni)
{
    // The kept variant. If setting up or showing fails, the window is thrown away and the error
    // passed on, so a half-prepared window never serves the next opening.
    TFormRadekDokladuDokov& okno = Priprav(drzene, owner, master, obsah, rezim, otevreni.Limit);
    try {
        okno.Nastav(otevreni);
        ZobrazFormular(&okno, true);
    } catch (...) {
        drzene.Zahod();
        throw;
    }
    // Read before Ponech, which decides whether the window stays at all.
    const bool ulozeno = okno.Ulozeno();
    Ponech(drzene);
    return ulozeno;
}

void TFormRadekDokladuDokov::Nastav(const TOtevreni& otevreni)
{
    // These inputs hold for one opening. They must be set after Znovu, which clears them, and
    // before the window is shown, because DoShow may start an insert at once and Vlozit uses up
    // the product and quantity given here.
    SetIdProduVstup(otevreni.IdProduVstup);
    SetMnozstviVstup(otevreni.Mnozstvi);
    SetPovolitAkce(otevreni.PovolitAkce);
    // Runs once the modal loop has the window on the screen.
    if (otevreni.NaBlokovaneMnozstvi)
        QMetaObject::invokeMethod(this, [this] { CMEditBlokMnoz(); }, Qt::QueuedConnection);
}

TFormRadekDokladuDokov& TFormRadekDokladuDokov::Priprav(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene, QWidget* owner,
                                                        TKWQueryTrida* master, TKWQueryObsDokov* obsah, quint8 rezim,
                                                        const TKKontrolaLimitu& limit)
{
    // A kept window is used again only for the same owner, the same header query, the same list
    // and an unchanged document class; the mode and the limit check may differ, as Znovu takes
    // them anew. A call without a list gets a new window each time.
    const TFormRadekDokladuDokov* okno = drzene.Okno();
    return drzene.Priprav(
        okno && obsah && okno->parentWidget() == owner && okno->FMaster == master && okno->FObsah == obsah
            && okno->FKodTridyMastera == master->GetKodTridy(),
        [&](TFormRadekDokladuDokov& o) { o.Znovu(rezim, limit); },
        [&] { return std::make_unique<TFormRadekDokladuDokov>(owner, master, obsah, limit, rezim, QString()); });
}

void TFormRadekDokladuDokov::Ponech(TKDrzeneOkno<TFormRadekDokladuDokov>& drzene)
{
    // Two things forbid keeping the window: a row query still open, which means the window did not
    // go through DoClose, and the user's wish to forget the window state. A window that stays
    // gives up its side sheets first.
    const TFormRadekDokladuDokov* okno = drzene.Okno();
    // Closed normally, the window has closed its row.
    drzene.Ponech(okno && !okno->FQueRadek->Active() && !okno->FSmazatStavOkna->isChecked(),
                  [](TFormRadekDokladuDokov& o) { o.ZahodStranky(); });
}

void TFormRadekDokladuDokov::Znovu(quint8 rezim, const TKKontrolaLimitu& limit)
{
    // Puts back what a new window would start with. A member that changes during an opening needs
    // its line here too, or the last row's value would leak into the next one. The caller sets its
    // own inputs afterwards through Nastav.
    FRezim = rezim;
    FPovolitAkce = true;
    FUlozeno = false;
    FKomentZmenen = false;
    FKomentUkladan = false;
    FJednotkaZmenena = false;
    FUkladaADalsi = false;
    FNaplnuje = false;
    FObnovujeObsah = false;
    FBylNovy = false;
    FIdProduVstup.clear();
    FMnozstviVstup = 1.0;
    FRadaUlozeni.reset();
    // Nothing read of the last row's product stays.
    FProduktDotazu.clear();
    FUdajeProduktu = {};
    FProduktJednotek.clear();
    FJednotkyProduktu = {};
    // A row without a product fills no units: none stay from the last one.
    FAltMJ->clear();
    FZaklProdCena = Currency();
    FPgCtrl->setCurrentWidget(FTabZaklad);
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
    FUcelDodav->Zapomen();
    // The row query closed with the window serves the next row: its open
    // reads the row, its header's kind and its extension row again and
    // makes its fields anew; its parameters and prepared insert stay.
    FQueRadek->KontrolaLimitu = limit;
    // Comes after the resets, because it reads the header into the row query and attaches the
    // events, which rely on the cleared state.
    NastavMastera();
    NactiFormProperty();
}

// The side sheets and the serial-number dialog are made again when needed.
void TFormRadekDokladuDokov::ZahodStranky()
{
    // The pointer is taken by reference so that the member itself becomes null. That null is what
    // BocniFrame and RefreshObsahuStranky test when they make the frame again; deleting the widget
    // also removes it from its sheet's layout.
    const auto zahod = [](auto*& frame) {
        delete frame;
        frame = nullptr;
    };
    zahod(FNabidka);
    zahod(FSouvRadky);
    zahod(FRekapPoriz);
    zahod(FKomponenty);
    zahod(FIntrastat);
    FVyrCis.reset();
}

QAction* TFormRadekDokladuDokov::Akce(const QString& jmeno) const
{
    // The name must be one given in VytvorAkce. An unknown name gives null, and the callers use
    // the result without a test.
    return findChild<QAction*>(jmeno);
}

QWidget* TFormRadekDokladuDokov::Stranka(const QString& jmeno) const
{
    return findChild<QWidget*>(jmeno);
}

bool TFormRadekDokladuDokov::StrankaViditelna(QWidget* stranka) const
{
    // Asks about the tab, not the widget: a sheet that is not the current one counts as an
    // invisible widget even while its tab can be chosen. A widget that is not among the sheets
    // gives false.
    const int index = FPgCtrl->indexOf(stranka);
    return index >= 0 && FPgCtrl->isTabVisible(index);
}

void TFormRadekDokladuDokov::ZobrazStranku(QWidget* stranka, bool viditelna)
{
    // An unknown widget is passed over in silence. Hiding the current sheet makes Qt choose
    // another one, and its currentChanged signal then brings that sheet up to date.
    const int index = FPgCtrl->indexOf(stranka);
    if (index >= 0)
        FPgCtrl->setTabVisible(index, viditelna);
}

void TFormRadekDokladuDokov::SetPovolitAkce(bool value)
{
    // False turns off inserting, editing, deleting and the price reset, but leaves moving between
    // rows. It also stops the insert or edit that DoShow starts, since triggering a disabled
    // action does nothing.
    FPovolitAkce = value;
    RefreshAkce();
}

// ---- building ---------------------------------------------------------------------------

void TFormRadekDokladuDokov::VytvorAkce()
{
    // One way for all actions to run. EAbort ends an action quietly, as when PredUlozenim stops a
    // save after its own message; other exceptions are reported under the action's name with
    // Execute added, such as ActUlozeniExecute. The states of the actions are refreshed after a
    // failure as well, since a failed step may still have changed the state of the row.
    const auto akce = [this](const char* jmeno, const QString& text, const QString& hint, const QKeySequence& klavesa,
                             std::function<void()> provedeni) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        if (!klavesa.isEmpty())
            a->setShortcut(klavesa);
        connect(a, &QAction::triggered, this, [this, provedeni, jmeno] {
            try {
                provedeni();
            } catch (const EAbort&) {
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QLatin1String(jmeno) + QStringLiteral("Execute"));
            }
            RefreshAkce();
        });
        // Added to the window itself, so that an action without a button of its own at the start,
        // such as ActOdvolat, still answers to its key.
        addAction(a);
        return a;
    };
    // The number is the one PosunObsah reads: -2 goes to the first row, -1 to the previous, 1 to
    // the next and 2 to the last.
    const auto posun = [this](int smer) {
        return [this, smer] { PosunObsah(smer); };
    };
    akce("ActPrvni", QStringLiteral("|<"), QStringLiteral("První řádek"), {}, posun(-2));
    akce("ActPredchozi", QStringLiteral("<"), QStringLiteral("Předchozí řádek"), {}, posun(-1));
    akce("ActDalsi", QStringLiteral(">"), QStringLiteral("Další řádek"), {}, posun(1));
    akce("ActPosledni", QStringLiteral(">|"), QStringLiteral("Poslední řádek"), {}, posun(2));
    akce("ActVlozitRadek", QStringLiteral("Vložit řádek"),
         QStringLiteral("Vložit řádek ( přidržením Shift vytvoříte \"neproduktový\" řádek )"), QKeySequence(Qt::Key_Insert),
         [this] { Vlozit(); });
    akce("ActEditovatRadek", QStringLiteral("Editovat řádek"), QStringLiteral("Editovat řádek (F2)"),
         QKeySequence(Qt::Key_F2), [this] { Editovat(); });
    akce("ActUlozeni", QStringLiteral("Uložení"), QStringLiteral("Uložit aktuální stav řádku"),
         QKeySequence(QStringLiteral("Ctrl+S")), [this] { Ulozeni(); });
    akce("ActUlozeniADalsi", QStringLiteral("Uložení a další"), QStringLiteral("Uložit aktuální stav řádku a zadávat další"),
         QKeySequence(QStringLiteral("Ctrl+Shift+S")), [this] { UlozeniADalsi(); });
    akce("ActOdvolat", QStringLiteral("Odvolat změny"), QStringLiteral("Ukončit editaci bez uložení provedených změn"),
         QKeySequence(QStringLiteral("Ctrl+Backspace")), [this] { Odvolat(); });
    akce("ActSmazatRadek", QStringLiteral("Smazat položku"), QStringLiteral("Smazat položku"), {}, [this] { Smazat(); });
    // F2 edits the row; the price reset has a key of its own.
    akce("ActResetCena", QStringLiteral("Nastavit cenu dle ceníku"),
         QStringLiteral("Nastavit cenu dle aktuálního ceníku (Ctrl+F2)"), QKeySequence(QStringLiteral("Ctrl+F2")),
         [this] { NastavCenuDleCeniku(); });
    akce("ActNastPotvr", QStringLiteral("Nastavit potvrzení"),
         QStringLiteral("Nastavit na současný okamžik potvrzení dodávky (výroby) položky"), {},
         [this] { NastavPotvrzeni(); });
    akce("ActHistorieRadku", QStringLiteral("Historie řádku"), QStringLiteral("Historie řádku"), {},
         [this] { HistorieRadku(); });
}

void TFormRadekDokladuDokov::VytvorOvladace()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addWidget(new QLabel(QStringLiteral("Číslo a název dokladu:"), this));
    FLblCisDokl = new QLabel(this);
    FLblCisDokl->setObjectName(QStringLiteral("LblCisDoklTxt"));
    FLblNazDokl = new QLabel(this);
    FLblNazDokl->setObjectName(QStringLiteral("LblNazDoklTxt"));
    for (QLabel* l : {FLblCisDokl, FLblNazDokl})
        l->setStyleSheet(QStringLiteral("color: blue;"));
    hlavicka->addWidget(FLblCisDokl);
    hlavicka->addWidget(FLblNazDokl, 1);
    hlavni->addLayout(hlavicka);
    FPgCtrl = new QTabWidget(this);
    FPgCtrl->setObjectName(QStringLiteral("KPageControlRadek"));
    FTabZaklad = VytvorDetail();
    FPgCtrl->addTab(FTabZaklad, QStringLiteral("Detail řádku"));
    // A sheet starts as an empty layout. Its frame is made by RefreshObsahuStranky when the sheet
    // first becomes current, so opening the window does not pay for sheets nobody looks at.
    const auto stranka = [this](const char* jmeno, const QString& titulek) {
        auto* w = new QWidget(this);
        w->setObjectName(QLatin1String(jmeno));
        new QVBoxLayout(w);
        FPgCtrl->addTab(w, titulek);
        return w;
    };
    FTabProdukty = stranka("TabShProdukty", QStringLiteral("Produkty pro založení nového řádku"));
    FTabSouvRadky = stranka("TabShSouvRadky", QStringLiteral("Související řádky jiných dokladů"));
    FTabRekapPoriz = stranka("TabShRekapPoriz", QStringLiteral("Rekapitulace pořízení"));
    FTabKomponenty = stranka("TabShKomponenty", QStringLiteral("Komponenty"));
    FTabIntrastat = stranka("TabShIntrastat", QStringLiteral("Intrastat"));
    // DoShow shows it for a header of the OBDO classes whose INTRASTAT_DOKLA is not zero.
    ZobrazStranku(FTabIntrastat, false);
    // Connected after the sheets are added, because adding the first one already makes it current
    // and would start a refresh in the middle of building.
    connect(FPgCtrl, &QTabWidget::currentChanged, this, [this] { RefreshObsahuStranky(); });
    hlavni->addWidget(FPgCtrl, 1);
}

// Two kinds of controls meet here. The purpose combo and the date and time pickers are bound to
// the row through FDsRadek. The others are plain widgets: PoPosunu and its helpers fill them, and
// their handlers write back to the row query. A new plain control therefore needs both halves, or
// it either shows stale values or loses what was typed.
QWidget* TFormRadekDokladuDokov::VytvorDetail()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("TabShZaklad"));
    auto* svisle = new QVBoxLayout(tab);
    FBar = new QToolBar(tab);
    FBar->setObjectName(QStringLiteral("KXDbBarRadek"));
    // The toolbar must be able to take the focus: Ulozeni moves it here so that the edit being
    // typed in is left and hands its value over before the save.
    FBar->setFocusPolicy(Qt::StrongFocus);
    for (const char* jmeno : {"ActPrvni", "ActPredchozi", "ActDalsi", "ActPosledni", "ActVlozitRadek", "ActEditovatRadek",
                              "ActUlozeni", "ActUlozeniADalsi", "ActSmazatRadek", "ActResetCena"})
        FBar->addAction(Akce(QLatin1String(jmeno)));
    auto* nastaveni = new QMenu(QStringLiteral("Nastavení"), this);
    // Ticked, it has two effects at closing: UlozFormProperty erases the stored settings instead
    // of writing them, and Ponech does not keep the window for the next opening.
    FSmazatStavOkna = nastaveni->addAction(QStringLiteral("Při zavření smazat stav okna"));
    FSmazatStavOkna->setObjectName(QStringLiteral("ActSmazatStavOkna"));
    FSmazatStavOkna->setCheckable(true);
    nastaveni->addAction(Akce(QStringLiteral("ActNastPotvr")));
    nastaveni->addAction(Akce(QStringLiteral("ActHistorieRadku")));
    FBar->addAction(nastaveni->menuAction());
    svisle->addWidget(FBar);

    auto* zaklad = new QGroupBox(tab);
    auto* l = new QGridLayout(zaklad);
    int r = 0;
    FNazev = new QLineEdit(zaklad);
    FNazev->setObjectName(QStringLiteral("KDBEditNazev"));
    FNazev->setStyleSheet(QStringLiteral("color: blue;"));
    // The textEdited signal comes from typing alone, not from setText, so filling the edit in
    // PoPosunu does not write back to the row. The test for editing covers what remains.
    connect(FNazev, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(text);
    });
    // Shares the name's place with the edit above. NactiProdukt shows this one for a product that
    // may not be renamed.
    FNazevProduktu = new QLineEdit(zaklad);
    FNazevProduktu->setObjectName(QStringLiteral("KEdNazevProduktu"));
    FNazevProduktu->setReadOnly(true);
    l->addWidget(new QLabel(QStringLiteral("Název:"), zaklad), r, 0);
    l->addWidget(FNazev, r, 1, 1, 4);
    l->addWidget(FNazevProduktu, r++, 1, 1, 4);
    FKodProduktu = new QLabel(zaklad);
    FKodProduktu->setObjectName(QStringLiteral("LblKodProduktu"));
    l->addWidget(new QLabel(QStringLiteral("Kód produktu:"), zaklad), r, 0);
    l->addWidget(FKodProduktu, r++, 1, 1, 4);
    FMnozVstup = new TKEdit(zaklad);
    FMnozVstup->setObjectName(QStringLiteral("KEdMnozVstup"));
    FMnozVstup->SetUserDataType(k_uReal);
    // The quantity does not go straight into its field: ResetMnozDL converts it from the chosen
    // unit and may set the price again.
    FMnozVstup->OnChangeOnExit = [this](QWidget*) { ResetMnozDL(); };
    FLblMerJed = new QLabel(zaklad);
    FLblMerJed->setObjectName(QStringLiteral("LblMerJed"));
    FAltMJ = new QComboBox(zaklad);
    FAltMJ->setObjectName(QStringLiteral("KDBCoBoxAltMJ"));
    // The activated signal reports the user's choice alone, not setCurrentText. The flag makes
    // ResetMnozDL treat the same number in another unit as a change: 5 stays 5 in the edit but
    // means another quantity.
    connect(FAltMJ, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (!Edituje())
            return;
        FQueRadek->FieldByName(QStringLiteral("MER_JED_DOKOV"))->SetAsString(FAltMJ->currentText());
        FJednotkaZmenena = true;
        ResetMnozDL();
    });
    FMerJed = new QLineEdit(zaklad);
    FMerJed->setObjectName(QStringLiteral("KDBEdMj"));
    connect(FMerJed, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("MER_JED_DOKOV"))->SetAsString(text);
    });
    FMnozZakl = new QLabel(zaklad);
    FMnozZakl->setObjectName(QStringLiteral("LblMnozZakl"));
    l->addWidget(new QLabel(QStringLiteral("Množství:"), zaklad), r, 0);
    l->addWidget(FMnozVstup, r, 1);
    // The label, the list of units and the free edit lie in one cell of the grid, and RefreshAltMJ
    // switches between them.
    l->addWidget(FLblMerJed, r, 2);
    l->addWidget(FAltMJ, r, 2);
    l->addWidget(FMerJed, r, 2);
    l->addWidget(FMnozZakl, r++, 3, 1, 2);
    FLblCenaObjed = new QLabel(QStringLiteral("Objedn. cena"), zaklad);
    FLblCenaObjed->setObjectName(QStringLiteral("LblCenaObjed"));
    FCenaObjed = new TKEdit(zaklad);
    FCenaObjed->setObjectName(QStringLiteral("KDBEdCenaObjed"));
    FCenaObjed->SetUserDataType(k_uFixed);
    // Text that cannot be read as a number, the empty one included, is stored as a zero price. The
    // same holds for the calculation and the blocked quantity below.
    FCenaObjed->OnChangeOnExit = [this](QWidget*) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))
                ->SetAsCurrency(Currency::FromDouble(StrToFloatDef(FCenaObjed->text(), 0)));
    };
    FMenaObjed = new QLabel(zaklad);
    FMenaObjed->setObjectName(QStringLiteral("LblMenaObjed"));
    l->addWidget(FLblCenaObjed, r, 0);
    l->addWidget(FCenaObjed, r, 1);
    l->addWidget(FMenaObjed, r++, 2);
    FUcelDodav = new TKDBComboUcelDodav(zaklad);
    FUcelDodav->setObjectName(QStringLiteral("KDBCmbUcelDodav"));
    FUcelDodav->setToolTip(QStringLiteral("Účel dodávky rozhoduje o souvisejících dokladech k tomuto řádku DL/Obj"));
    FUcelDodav->SetKomuSlouzi(TudKomuSlouzi::TudRadek);
    FUcelDodav->SetDataSourceTrida(FDsMasterObj.get());
    FUcelDodav->SetDataSourceRadku(FDsRadek.get());
    FUcelDodav->SetDataField(QStringLiteral("UCEL_DODAVKY_DOKOV"));
    l->addWidget(new QLabel(QStringLiteral("Účel dodávky:"), zaklad), r, 0);
    l->addWidget(FUcelDodav, r++, 1, 1, 2);
    // The date and the time picker are bound to one field, so a single timestamp is edited in two
    // halves. The pickers are passed by reference because the lambda makes them and stores them in
    // the members.
    const auto datumCas = [&](const char* jmeno, const char* pole, TKInitMinType zacatek, TKDBSpecialDatePicker*& datum,
                              TKDBSpecialTimePicker*& cas) {
        auto* radek = new QHBoxLayout;
        datum = new TKDBSpecialDatePicker(zaklad);
        datum->setObjectName(QStringLiteral("KDBDat") + QLatin1String(jmeno));
        datum->SetPovolNeurceno(true);
        datum->SetInitMinType(zacatek);
        datum->SetDataSource(FDsRadek.get());
        datum->SetDataField(QLatin1String(pole));
        cas = new TKDBSpecialTimePicker(zaklad);
        cas->setObjectName(QStringLiteral("KDBCas") + QLatin1String(jmeno));
        cas->SetDataSource(FDsRadek.get());
        cas->SetDataField(QLatin1String(pole));
        datum->SetTimePicker(cas);
        radek->addWidget(datum);
        radek->addWidget(cas);
        return radek;
    };
    l->addWidget(new QLabel(QStringLiteral("Požad.dod. od:"), zaklad), r, 0);
    l->addLayout(datumCas("DodatOd", "TS_DODAT_OD_DOKOV", imZacDne, FDodatOd, FCasDodatOd), r, 1);
    l->addWidget(new QLabel(QStringLiteral("do:"), zaklad), r, 2);
    l->addLayout(datumCas("DodatDo", "TS_DODAT_DO_DOKOV", imKonecDne, FDodatDo, FCasDodatDo), r++, 3, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Potvrzeno kdy:"), zaklad), r, 0);
    l->addLayout(datumCas("Potvrzeno", "DAT_POTVR_DOD_DOKOV", imCurrTime, FPotvrzeno, FCasPotvrzeno), r++, 1);
    FNaSklade = new QLabel(zaklad);
    FNaSklade->setObjectName(QStringLiteral("LblNaSklade"));
    FVlastniPrace = new QCheckBox(QStringLiteral("Vl.pr."), zaklad);
    FVlastniPrace->setObjectName(QStringLiteral("KDBChBoxVlastniPrace"));
    // The clicked signal leaves out setChecked, so showing a row does not write to it. The value
    // goes in as the words True and False.
    connect(FVlastniPrace, &QCheckBox::clicked, this, [this](bool zaskrtnuto) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("VLASTNI_PRACE_DOKOV"))
                ->SetAsString(zaskrtnuto ? QStringLiteral("True") : QStringLiteral("False"));
    });
    l->addWidget(new QLabel(QStringLiteral("Na skladě:"), zaklad), r, 0);
    l->addWidget(FNaSklade, r, 1);
    l->addWidget(FVlastniPrace, r++, 2);
    FLblSlozka = new QLabel(QStringLiteral("Účetní složka:"), zaklad);
    FSlozka = new TKEditObjekt(zaklad);
    FSlozka->setObjectName(QStringLiteral("KDBEdObjSlozka"));
    FSlozka->SetKodTridy(QStringLiteral("OBSLPS"));
    FSlozka->OnUserChange = [this](QWidget*) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("ID_SLOZK_DOKOV"))->SetAsString(FSlozka->IdObjektu());
    };
    l->addWidget(FLblSlozka, r, 0);
    l->addWidget(FSlozka, r++, 1, 1, 2);
    svisle->addWidget(zaklad);

    auto* stredni = new QHBoxLayout;
    auto* ceny = new QGroupBox(QStringLiteral("Cenové údaje"), tab);
    auto* c = new QGridLayout(ceny);
    FLblProdejniCena = new QLabel(QStringLiteral("Prodejní cena"), ceny);
    FLblProdejniCena->setObjectName(QStringLiteral("LblProdejniCena"));
    FProdejniCena = new QLabel(ceny);
    FProdejniCena->setObjectName(QStringLiteral("LblProdejniCenaHodnota"));
    auto* zaklCena = new QLabel(QStringLiteral("Zákl. prodejní cena"), ceny);
    FZaklProdejniCena = new QLabel(ceny);
    FZaklProdejniCena->setObjectName(QStringLiteral("LblZaklProdejniCena"));
    new TKlikNaPopisek(FZaklProdejniCena, [this] { ZaklProdejniCenaClick(); });
    FPredpNakupCena = new QLabel(ceny);
    FPredpNakupCena->setObjectName(QStringLiteral("LblPredpNakupCena"));
    c->addWidget(FLblProdejniCena, 0, 0);
    c->addWidget(FProdejniCena, 0, 1);
    c->addWidget(zaklCena, 1, 0);
    c->addWidget(FZaklProdejniCena, 1, 1);
    c->addWidget(new QLabel(QStringLiteral("Předpokl.nákup.cena"), ceny), 2, 0);
    c->addWidget(FPredpNakupCena, 2, 1);
    stredni->addWidget(ceny);
    auto* klasifikace = new QGroupBox(QStringLiteral("Klasifikace"), tab);
    FKlasifikace = new QLabel(klasifikace);
    FKlasifikace->setObjectName(QStringLiteral("LblKlasifikace"));
    (new QVBoxLayout(klasifikace))->addWidget(FKlasifikace);
    stredni->addWidget(klasifikace);
    auto* stav = new QGroupBox(QStringLiteral("Stav položky"), tab);
    auto* s = new QGridLayout(stav);
    FLblStavOdkaz = new QLabel(QStringLiteral("Dodací list"), stav);
    FLblStavOdkaz->setObjectName(QStringLiteral("LblStavOdkaz"));
    FStavOdkaz = new QLabel(stav);
    FStavOdkaz->setObjectName(QStringLiteral("LblStavOdkazHodnota"));
    FStav = new QLabel(stav);
    FStav->setObjectName(QStringLiteral("LblStav"));
    FDoporuceni = new QLabel(stav);
    FDoporuceni->setObjectName(QStringLiteral("LblDoporuceni"));
    s->addWidget(FLblStavOdkaz, 0, 0);
    s->addWidget(FStavOdkaz, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Stav:"), stav), 1, 0);
    s->addWidget(FStav, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("Doporučení:"), stav), 2, 0);
    s->addWidget(FDoporuceni, 2, 1);
    stredni->addWidget(stav);
    svisle->addLayout(stredni);

    auto* osoby = new QHBoxLayout;
    // Builds the realiser's and the seller's group alike and stores the four edits in the members
    // passed by reference. The reward document is there for reading; it has no handler that writes
    // it back.
    const auto skupina = [&](const QString& titulek, const char* prefix, TKEditObjekt*& osoba, TKEdit*& sazba,
                             TKEdit*& castka, TKEditObjekt*& odmena) {
        auto* g = new QGroupBox(titulek, tab);
        auto* m = new QGridLayout(g);
        osoba = new TKEditObjekt(g);
        osoba->setObjectName(QStringLiteral("KEd%1").arg(QLatin1String(prefix)));
        osoba->SetKodTridy(QStringLiteral("OBSU"));
        sazba = new TKEdit(g);
        sazba->setObjectName(QStringLiteral("KEdSazba%1").arg(QLatin1String(prefix)));
        sazba->SetUserDataType(k_uReal);
        castka = new TKEdit(g);
        castka->setObjectName(QStringLiteral("KEdCastka%1").arg(QLatin1String(prefix)));
        castka->SetUserDataType(k_uFixed);
        odmena = new TKEditObjekt(g);
        odmena->setObjectName(QStringLiteral("KEdOdmena%1").arg(QLatin1String(prefix)));
        odmena->SetReadOnly(true);
        m->addWidget(new QLabel(QStringLiteral("Osoba:"), g), 0, 0);
        m->addWidget(osoba, 0, 1, 1, 2);
        m->addWidget(new QLabel(QStringLiteral("Sazba provize [%]:"), g), 1, 0);
        m->addWidget(sazba, 1, 1);
        m->addWidget(new QLabel(QStringLiteral("Částka provize Kč:"), g), 2, 0);
        m->addWidget(castka, 2, 1);
        m->addWidget(new QLabel(QStringLiteral("Doklad odměn.:"), g), 3, 0);
        m->addWidget(odmena, 3, 1, 1, 2);
        osoby->addWidget(g);
        return g;
    };
    FGbRealizator = skupina(QStringLiteral("Realizátor"), "Realizator", FRealizator, FSazbaReal, FCastkaReal, FOdmenaReal);
    FGbProdejce = skupina(QStringLiteral("Prodejce"), "Prodejce", FProdejce, FSazbaProd, FCastkaProd, FOdmenaProd);
    // Either decimal mark is accepted: a typed 2.5 becomes 2,5 before it is parsed, and text that
    // is no number counts as 0.
    const auto cislo = [](TKEdit* edit) { return StrToFloatDef(edit->text().replace(u'.', u','), 0); };
    // The commission goes through the query's own setters, not through single fields. The query's
    // AfterZmenaProvizi event leads to ZobrazProvize, which shows the rates and amounts as the
    // query then holds them.
    FRealizator->OnUserChange = [this](QWidget*) { FQueRadek->SetIdRealizatora(FRealizator->IdObjektu()); };
    FProdejce->OnUserChange = [this](QWidget*) { FQueRadek->SetIdProdejce(FProdejce->IdObjektu()); };
    FSazbaReal->OnChangeOnExit = [this, cislo](QWidget*) { FQueRadek->SetSazbaReal(cislo(FSazbaReal)); };
    FSazbaProd->OnChangeOnExit = [this, cislo](QWidget*) { FQueRadek->SetSazbaProd(cislo(FSazbaProd)); };
    FCastkaReal->OnChangeOnExit = [this, cislo](QWidget*) {
        FQueRadek->SetCastkaReal(Currency::FromDouble(cislo(FCastkaReal)));
    };
    FCastkaProd->OnChangeOnExit = [this, cislo](QWidget*) {
        FQueRadek->SetCastkaProd(Currency::FromDouble(cislo(FCastkaProd)));
    };
    FGbKalkulace = new QGroupBox(QStringLiteral("Kalkulace"), tab);
    FGbKalkulace->setObjectName(QStringLiteral("GbKalkulace"));
    auto* k = new QGridLayout(FGbKalkulace);
    // The field name is kept by the handler as a bare pointer, which is sound just for string
    // literals such as those passed below. A name built at run time would have to be copied.
    const auto kalkulace = [&](const char* jmeno, const char* pole, int radek, const QString& popisek) {
        auto* edit = new TKEdit(FGbKalkulace);
        edit->setObjectName(QLatin1String(jmeno));
        edit->SetUserDataType(k_uFixed);
        edit->OnChangeOnExit = [this, edit, pole](QWidget*) {
            if (Edituje() && !edit->ReadOnly())
                FQueRadek->FieldByName(QLatin1String(pole))
                    ->SetAsCurrency(Currency::FromDouble(StrToFloatDef(edit->text(), 0)));
        };
        auto* prepocet = new QAction(edit);
        prepocet->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
        // The key works only in the edit that has the focus, so both edits can carry the same
        // Ctrl+R without it becoming ambiguous.
        prepocet->setShortcutContext(Qt::WidgetShortcut);
        connect(prepocet, &QAction::triggered, this, [this, edit] { PrepoctiKalkulaci(edit); });
        edit->addAction(prepocet);
        k->addWidget(new QLabel(popisek, FGbKalkulace), radek, 0);
        k->addWidget(edit, radek, 1);
        return edit;
    };
    FKalkNaklad = kalkulace("KDBEdKalkNaklad", "KALK_NAKLAD_DOKOV", 0, QStringLiteral("Kalk.nákl.:"));
    FKalkVynos = kalkulace("KDBEdKalkVynos", "KALK_VYNOS_DOKOV", 1, QStringLiteral("Kalk.výnos:"));
    // Stays read-only: RefreshAkce opens only the cost edit, and the exit handler and
    // PrepoctiKalkulaci both skip a read-only edit.
    FKalkVynos->SetReadOnly(true);
    osoby->addWidget(FGbKalkulace);
    svisle->addLayout(osoby);

    auto* dalsi = new QGroupBox(tab);
    auto* d = new QGridLayout(dalsi);
    FPredmet = new TKEditObjekt(dalsi);
    FPredmet->setObjectName(QStringLiteral("KEdPredmet"));
    FPredmet->SetKodTridy(QStringLiteral("OBPR"));
    FPredmet->OnUserChange = [this](QWidget*) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("ID_PREDM_DOKOV"))->SetAsString(FPredmet->IdObjektu());
    };
    FBtnNovyPredmet = new QPushButton(QStringLiteral("Nový"), dalsi);
    FBtnNovyPredmet->setObjectName(QStringLiteral("BtnNovyPredmet"));
    connect(FBtnNovyPredmet, &QPushButton::clicked, this, [this] { NovyPredmet(); });
    FExtKoment = new QPlainTextEdit(dalsi);
    FExtKoment->setObjectName(QStringLiteral("MemoExtKoment"));
    FExtKoment->setMaximumHeight(60);
    // Unlike textEdited, this signal also comes when the program sets the text. FNaplnuje marks
    // such filling, so that FKomentZmenen means a change by the user and the check of the printed
    // name runs after such a save alone.
    connect(FExtKoment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FNaplnuje)
            FKomentZmenen = true;
    });
    FLblBlokMnoz = new QLabel(QStringLiteral("Blok.množství:"), dalsi);
    FBlokMnoz = new TKEdit(dalsi);
    FBlokMnoz->setObjectName(QStringLiteral("KDBEdBlokMnoz"));
    FBlokMnoz->SetUserDataType(k_uReal);
    FBlokMnoz->OnChangeOnExit = [this](QWidget*) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("MNOZ_BLOK_DOKOV"))->SetAsFloat(StrToFloatDef(FBlokMnoz->text(), 0));
    };
    d->addWidget(new QLabel(QStringLiteral("Předmět:"), dalsi), 0, 0);
    d->addWidget(FPredmet, 0, 1);
    d->addWidget(FBtnNovyPredmet, 0, 2);
    d->addWidget(FLblBlokMnoz, 0, 3);
    d->addWidget(FBlokMnoz, 0, 4);
    d->addWidget(new QLabel(QStringLiteral("Ext. komentář:"), dalsi), 1, 0);
    d->addWidget(FExtKoment, 1, 1, 1, 4);
    svisle->addWidget(dalsi);
    svisle->addStretch();
    return tab;
}

void TFormRadekDokladuDokov::PripojUdalostiRadku()
{
    // Runs at each opening, for a kept window on the same query. The handlers are assigned, not
    // added to a list, so repeating it does not make them run twice.
    TKWQueryRadekDokov* q = FQueRadek.get();
    q->AfterInsert = [this](TDataSet*) { RefreshAkce(); };
    q->AfterEdit = [this](TDataSet*) {
        RefreshAkce();
        RefreshAltMJ();
    };
    q->BeforePost = [this](TDataSet*) { PredUlozenim(); };
    q->AfterPost = [this](TDataSet*) { PoUlozeni(); };
    q->AfterCancel = [this](TDataSet*) { PoZruseni(); };
    q->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    // A refreshed row may have changed its state or product.
    q->AfterRefresh = [this](TDataSet*) { PoPosunu(); };
    // The product is read before the units are refreshed, because NactiProdukt fills the list in
    // which RefreshAltMJ then selects the row's unit. The quantity is repainted for a new row
    // alone; an existing row shows its quantity through PoPosunu.
    q->OnProduktChanged = [this](TKWQueryTrida*, const QString& idProdu) {
        if (VkladaSe())
            FMnozVstup->setText(FormatFloat(QStringLiteral("0.######"), FQueRadek->DejMnozDLVAltMJ()));
        NactiProdukt(idProdu);
        RefreshAltMJ();
    };
    q->AfterZmenaProvizi = [this](TDataSet*) { ZobrazProvize(); };
    q->AfterZmenaMarze = [this](TDataSet*) { RefreshMarze(); };
    q->AfterZmenaMnozDL = [this](TDataSet*) { VarujSdilenyRadek(true); };
    q->AfterZmenaCenaObj = [this](TDataSet*) { VarujSdilenyRadek(false); };
}

// ---- the master -------------------------------------------------------------------------

QString TFormRadekDokladuDokov::KodTridy() const
{
    return FMaster ? FMaster->GetKodTridy() : QString();
}

QString TFormRadekDokladuDokov::IdMastera() const
{
    return FMaster ? FMaster->GetIdObjektu() : QString();
}

QString TFormRadekDokladuDokov::IdPartnera() const
{
    return FMaster ? FMaster->DejIdActor() : QString();
}

TDateTime TFormRadekDokladuDokov::DatumVzniku() const
{
    return FMaster ? FMaster->DejDatVznik() : 0;
}

bool TFormRadekDokladuDokov::MaObsah() const
{
    return FObsah != nullptr;
}

bool TFormRadekDokladuDokov::Edituje() const
{
    // An insert counts as editing. Code that means new rows alone asks VkladaSe.
    return FQueRadek->State() == TDataSetState::dsEdit || FQueRadek->State() == TDataSetState::dsInsert;
}

bool TFormRadekDokladuDokov::VkladaSe() const
{
    return FQueRadek->State() == TDataSetState::dsInsert;
}

// Commission defaults of new rows come from the order or the delivery
// note; a delivery note other than an issued one, or one whose
// commission is fixed, keeps them from being typed.
void TFormRadekDokladuDokov::NastavProvizeZHlavicky()
{
    // The class of the header decides the ending of the field names. For OBDODLVY it is DOLIS, so
    // the default realiser is read from ID_REALIZATOR_DOLIS; for a class starting OBDMSM the
    // ending is SMLOU. Any other class leaves the query's defaults as they were.
    const QString kod = KodTridy();
    QString pripona;
    if (kod.startsWith(QLatin1String("OBDMSM")))
        pripona = QStringLiteral("SMLOU");
    else if (kod.startsWith(QLatin1String("OBDODL")))
        pripona = QStringLiteral("DOLIS");
    if (!pripona.isEmpty()) {
        FQueRadek->IdDfltRealizatora = Text(FMaster, QStringLiteral("ID_REALIZATOR_") + pripona);
        FQueRadek->IdDfltProdejce = Text(FMaster, QStringLiteral("ID_PRODEJCE_") + pripona);
        FQueRadek->PodilReal = Text(FMaster, QStringLiteral("PROC_REAL_PROV_") + pripona).toInt();
        FQueRadek->PodilProd = Text(FMaster, QStringLiteral("PROC_PROD_PROV_") + pripona).toInt();
    }
    // For example, OBDODLPR is locked whatever the server says, OBDODLVY only once its commission
    // is fixed, and an order stays open. When the question fails, the error is shown and the
    // commission counts as not fixed.
    bool zamknout = false;
    if (kod.startsWith(QLatin1String("OBDODL"))) {
        bool stanovena = false;
        try {
            stanovena = KRadkyDokladu::ProvizeStanovena(*KConnection(FMaster), IdMastera());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("CreateRadek"));
        }
        zamknout = kod != QLatin1String("OBDODLVY") || stanovena;
    }
    // A kept window opens them again where a new one has them open.
    for (TKEdit* edit : {static_cast<TKEdit*>(FRealizator), static_cast<TKEdit*>(FProdejce), FSazbaReal, FSazbaProd,
                         FCastkaReal, FCastkaProd}) {
        edit->SetReadOnly(zamknout);
        // Without a focus policy the Tab key passes over the locked edits.
        edit->setFocusPolicy(zamknout ? Qt::NoFocus : Qt::StrongFocus);
    }
    TKUserLumra* uzivatel = DejUzivateleLumry();
    // Without a user or preferences the narrower choice holds, the same as the default of the
    // setting: only users can be picked as seller or realiser.
    const bool jenUzivatele = !uzivatel || !uzivatel->Preference()
        || uzivatel->Preference()->ReadBool(QStringLiteral("PROB"), QStringLiteral("PROD_REAL_POUZE_USER"), true);
    const QString trida = jenUzivatele ? QStringLiteral("OBSUOSUZ") : QStringLiteral("OBSU");
    FProdejce->SetKodTridy(trida);
    FRealizator->SetKodTridy(trida);
    FGbKalkulace->setVisible(kod == QLatin1String("OBDMSMBZ"));
}

void TFormRadekDokladuDokov::NastavEditovatelnost()
{
    const QString kod = KodTridy();
    // Starts as false and becomes true only when a test succeeds, so a closed header or a failed
    // question leaves the row locked. A delivery note is open until it is issued, an order until
    // it is ended, and a header of any other class is open.
    FEditovatelny = false;
    if (FMaster && FMaster->Active()) {
        try {
            if (kod.startsWith(QLatin1String("OBDO")))
                FEditovatelny = !KRadkyDokladu::Priznak(FMaster, QStringLiteral("VYSTAVEN_DOKLA"));
            else if (kod.startsWith(QLatin1String("OBDMSMB")))
                // The header read tells; editing a row asks the server again.
                FEditovatelny = FMaster->FindField(QStringLiteral("UKONCENA_SMLOU"))
                    ? !KRadkyDokladu::Priznak(FMaster, QStringLiteral("UKONCENA_SMLOU"))
                    : !KRadkyDokladu::SmlouvaUkoncena(*KConnection(FMaster), IdMastera());
            else
                FEditovatelny = true;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("CreateRadek"));
        }
    }
    OmezTerminDodani();
    FLblStavOdkaz->setText(kod.startsWith(QLatin1String("OBDODL")) ? QStringLiteral("Objednávka")
                                                                   : QStringLiteral("Dodací list"));
    TKGlobInfo* glob = GlobDokov();
    const bool blokace = glob && glob->ZpusobBlokaci == QLatin1Char('R');
    FLblBlokMnoz->setVisible(blokace);
    FBlokMnoz->setVisible(blokace);
    // N and P both show the accounting folder; P also makes it compulsory, which PredUlozenim
    // enforces. Without global settings X stands in and hides it.
    const QChar slozky = glob ? glob->UctSlozkRezim : QLatin1Char('X');
    const bool sSlozkou = slozky == QLatin1Char('N') || slozky == QLatin1Char('P');
    FSlozka->setVisible(sSlozkou);
    FLblSlozka->setVisible(sSlozkou);
}

// An order whose class asks for it (CTR_DT_END_HLAV) takes deliveries
// until its end only.
void TFormRadekDokladuDokov::OmezTerminDodani()
{
    const QString kod = KodTridy();
    TKGlobInfo* glob = GlobDokov();
    const TField* konec = FMaster && FMaster->Active() ? FMaster->FindField(QStringLiteral("DAT_END_SMLOU")) : nullptr;
    // None, as a new window has, where the order does not ask for it.
    const bool doKonce = kod.startsWith(QLatin1String("OBDMSMB")) && glob && konec && !konec->IsNull()
        && glob->DejPromennouBool(kod, QStringLiteral("CTR_DT_END_HLAV"), false);
    // Zero lifts the limit. It has to be set explicitly, since a kept window may still carry the
    // end date of the order before.
    FDodatDo->SetMaxDate(doKonce ? FromQDateTime(konec->AsDateTime()) : 0);
}

// ---- state ------------------------------------------------------------------------------

void TFormRadekDokladuDokov::RefreshAkce()
{
    // Brings actions and edits in line with three things: whether the row is open, whether it is
    // browsed or edited, and whether the header still allows changes. It works with a closed query
    // too, because SetPovolitAkce calls it before the row is opened. It runs after each action, so
    // what it asks of the server is kept to the production classes below.
    const bool otevreno = FQueRadek->Active();
    const bool prohlizi = otevreno && FQueRadek->State() == TDataSetState::dsBrowse;
    const bool browse = prohlizi && FEditovatelny;
    const bool prazdny = !otevreno || FQueRadek->IsEmpty();
    Akce(QStringLiteral("ActVlozitRadek"))->setEnabled(browse && MaObsah() && FPovolitAkce);
    QAction* editace = Akce(QStringLiteral("ActEditovatRadek"));
    // Editing does not ask for an editable header. On an issued or ended one the row can still be
    // opened, but then the price, the calculated cost and the item are among the fields left open,
    // while the name, quantity, folder and requested delivery dates stay locked.
    editace->setEnabled(prohlizi && !prazdny && FPovolitAkce);
    Akce(QStringLiteral("ActSmazatRadek"))->setEnabled(browse && MaObsah() && !prazdny && FPovolitAkce);
    for (const char* jmeno : {"ActOdvolat", "ActUlozeni", "ActUlozeniADalsi"})
        Akce(QLatin1String(jmeno))->setEnabled(otevreno && !prohlizi);
    Akce(QStringLiteral("ActResetCena"))->setEnabled(FEditovatelny && FPovolitAkce);
    // The toolbar's edit button cancels while the row is edited.
    if (auto* tlacitko = qobject_cast<QToolButton*>(FBar->widgetForAction(editace)))
        tlacitko->setDefaultAction(prohlizi || !otevreno ? editace : Akce(QStringLiteral("ActOdvolat")));
    for (const char* jmeno : {"ActPrvni", "ActPredchozi", "ActDalsi", "ActPosledni"})
        Akce(QLatin1String(jmeno))->setEnabled(MaObsah() && prohlizi);
    FNazev->setReadOnly(!FEditovatelny || !Edituje());
    FUcelDodav->setEnabled(FEditovatelny);
    FSlozka->SetReadOnly(!FEditovatelny || !Edituje());
    // The query can lock the quantity on its own through its field, so the field's own flag is
    // asked besides the state. A closed query or a missing field locks the edit too.
    const TField* mnozstvi = otevreno ? FQueRadek->FindField(QStringLiteral("MNOZ_DL_DOKOV")) : nullptr;
    FMnozVstup->SetReadOnly(!FEditovatelny || !Edituje() || !mnozstvi || mnozstvi->ReadOnly());
    FCenaObjed->SetReadOnly(!Edituje());
    FPredmet->SetReadOnly(!Edituje());
    FKalkNaklad->SetReadOnly(!Edituje());
    for (TKPickerEdit* picker : std::initializer_list<TKPickerEdit*>{FDodatOd, FCasDodatOd, FDodatDo, FCasDodatDo})
        picker->SetReadOnly(!FEditovatelny || !Edituje());
    // A production order confirms its items by the action alone.
    const bool potvrzujeAkce = KodTridy() == QLatin1String("OBDMSMBV");
    FPotvrzeno->SetReadOnly(potvrzujeAkce || !Edituje());
    FCasPotvrzeno->SetReadOnly(potvrzujeAkce || !Edituje());
    FBtnNovyPredmet->setEnabled(FEditovatelny && !prohlizi && otevreno && MaObsah());
    QAction* potvrzeni = Akce(QStringLiteral("ActNastPotvr"));
    const bool vyrobni = KodTridy() == QLatin1String("OBDMSMBV");
    potvrzeni->setVisible(vyrobni);
    if (vyrobni && otevreno) {
        const bool potvrzeno = !Text(FQueRadek.get(), QStringLiteral("DAT_POTVR_DOD_DOKOV")).isEmpty();
        potvrzeni->setText(potvrzeno ? QStringLiteral("Zrušit potvrzení") : QStringLiteral("Nastavit potvrzení"));
        potvrzeni->setToolTip(potvrzeno ? QStringLiteral("Zrušit (vyprázdnit) potvrzení dodávky (výroby) položky")
                                        : QStringLiteral("Nastavit na současný okamžik potvrzení dodávky (výroby) položky"));
        const QChar stav = FQueRadek->StavPolozky();
        bool smi = false;
        try {
            // The server is asked only when the row's state is O or P, as the test stops at the
            // first part otherwise. A failed question counts as a refusal and shows no message,
            // because this method runs too often for one.
            smi = (stav == QLatin1Char('O') || stav == QLatin1Char('P'))
                && KRadkyDokladu::SmiSchvalitVyrobu(*KConnection(FMaster), IdMastera());
        } catch (std::exception&) {
            smi = false;
        }
        potvrzeni->setEnabled(smi);
    }
    TKGlobInfo* glob = GlobDokov();
    Akce(QStringLiteral("ActHistorieRadku"))->setVisible(glob && glob->DetailHist);
    // Who may be the realiser of own work: the users, unless another contact is chosen already.
    if (Edituje() && FVlastniPrace->isChecked()) {
        // A row marked as own work narrows the choice to users when nobody is chosen or the chosen
        // one is a user. With another contact chosen the wider class stays, so that the contact
        // still belongs to the edit's class.
        const QString realizator = FRealizator->IdObjektu();
        FRealizator->SetKodTridy(realizator.isEmpty() || FRealizator->Objekt().KodTridy() == QLatin1String("OBSUOSUZ")
                                     ? QStringLiteral("OBSUOSUZ")
                                     : QStringLiteral("OBSU"));
    }
    RefreshCaption();
}

void TFormRadekDokladuDokov::RefreshCaption()
{
    // When the class is unknown its code stands in for the name. The comment edit is locked here
    // too, as this method runs at the end of each RefreshAkce.
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(KodTridy(), false) : nullptr;
    setWindowTitle(TKRadekDokladu::TitulekOkna(trida ? trida->Nazev() : KodTridy(),
                                               Text(FMaster, QStringLiteral("CISLO_OBJCT")), VkladaSe()));
    FExtKoment->setReadOnly(!Edituje());
}

void TFormRadekDokladuDokov::DoShow()
{
    TKForm::DoShow();
    FUlozeno = false;
    FKomentZmenen = false;
    // An open that fails is reported and the window stays up with the query closed, in which state
    // RefreshAkce turns off inserting, editing, saving and deleting.
    try {
        if (!FQueRadek->Active())
            FQueRadek->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
    FUcelDodav->SetReaguj(true);
    RefreshAkce();
    ZobrazStranku(FTabProdukty, FEditovatelny && MaObsah());
    if (KodTridy().startsWith(QLatin1String("OBDO")))
        ZobrazStranku(FTabIntrastat, Text(FMaster, QStringLiteral("INTRASTAT_DOKLA")).toInt() != 0);
    // The starting mode goes through the actions and not straight to Vlozit and Editovat. That way
    // an action that is disabled does nothing, and an error is reported as it is after a click.
    // The row must be open and the states refreshed by now.
    if (FRezim == RezimNovy)
        Akce(QStringLiteral("ActVlozitRadek"))->trigger();
    else if (FRezim == RezimEditace)
        Akce(QStringLiteral("ActEditovatRadek"))->trigger();
}

void TFormRadekDokladuDokov::DoClose(TCloseAction& action)
{
    FRadaUlozeni.reset();
    TKForm::DoClose(action);
    // A row still being edited is dropped without a question. Closing the query afterwards is also
    // the sign by which Ponech recognises a window closed in the normal way.
    if (Edituje())
        FQueRadek->Cancel();
    FQueRadek->Close();
}

void TFormRadekDokladuDokov::CMEditBlokMnoz()
{
    // Nothing happens where the blocked quantity is hidden, which is so unless the global blocking
    // mode is R.
    if (FBlokMnoz->isVisible() && FBlokMnoz->isEnabled())
        FBlokMnoz->setFocus();
}

// ---- the row shown ----------------------------------------------------------------------

void TFormRadekDokladuDokov::PoPosunu()
{
    // The product comes first, since the units, the prices and the sheets below rely on it. The
    // result also carries the answer about components, used near the end.
    const std::optional<KRadkyDokladu::TKUdajeProduktuDokov> udaje = NactiProdukt(FQueRadek->GetIdProdu());
    RefreshMerJed();
    const QString ucel = FQueRadek->GetUcelDodavky();
    // For the purposes PZ and ES the acquisition summary replaces the sheet of related rows, so
    // one of the two tabs is shown at a time.
    const bool porizeni = ucel == QLatin1String("PZ") || ucel == QLatin1String("ES");
    ZobrazStranku(FTabRekapPoriz, porizeni);
    ZobrazStranku(FTabSouvRadky, !porizeni);
    FNaplnuje = true;
    // A row being inserted keeps the quantity text it got from Vlozit or from the change of
    // product.
    if (!VkladaSe())
        FMnozVstup->setText(FormatFloat(QStringLiteral("0.######"), FQueRadek->DejMnozDLVAltMJ()));
    FNazev->setText(Text(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")));
    FCenaObjed->setText(FormatFloat(QStringLiteral("0.00##"), FQueRadek->GetCenaObjed().ToDouble()));
    FMenaObjed->setText(Text(FQueRadek.get(), QStringLiteral("MENA_OBJED_DOKOV")));
    FMerJed->setText(Text(FQueRadek.get(), QStringLiteral("MER_JED_DOKOV")));
    FLblMerJed->setText(FMerJed->text());
    FBlokMnoz->setText(Text(FQueRadek.get(), QStringLiteral("MNOZ_BLOK_DOKOV")));
    // An empty calculation stays empty on the screen, so it can be told from a calculated 0.00.
    for (const auto& [edit, pole] : {std::pair{FKalkNaklad, "KALK_NAKLAD_DOKOV"}, std::pair{FKalkVynos, "KALK_VYNOS_DOKOV"}}) {
        const TField* hodnota = FQueRadek->FindField(QLatin1String(pole));
        edit->setText(hodnota && !hodnota->IsNull() ? FormatFloat(QStringLiteral("0.00"), hodnota->AsFloat()) : QString());
    }
    FSlozka->SetIdObjektu(Text(FQueRadek.get(), QStringLiteral("ID_SLOZK_DOKOV")));
    FPredmet->SetIdObjektu(FQueRadek->GetIdPredm());
    FVlastniPrace->setChecked(KRadkyDokladu::Priznak(FQueRadek.get(), QStringLiteral("VLASTNI_PRACE_DOKOV")));
    FStav->setText(Text(FQueRadek.get(), QStringLiteral("STAV_OBJED_DOKOV")));
    FExtKoment->setPlainText(FQueRadek->ExtKoment);
    FNaplnuje = false;
    FKomentZmenen = false;
    ZobrazProvize();
    RefreshAltMJ();
    RefreshObsahuStranky();
    // The answer about components came with the product's data when those were read. Otherwise, as
    // for a row without a product or after a failed read, it takes a question of its own. A
    // failure leaves the tab as it was.
    try {
        // A row not saved yet has no components.
        ZobrazStranku(FTabKomponenty,
                      !VkladaSe()
                          && (udaje && udaje->MaKomponenty
                                  ? *udaje->MaKomponenty
                                  : KRadkyDokladu::MaKomponenty(*KConnection(FMaster), FQueRadek->IdRadku())));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterScroll"));
    }
    // After NactiProdukt on purpose: the margin's text replaces the tip which the price label was
    // given there.
    RefreshMarze();
    RefreshAkce();
}

// Whether the product query holds the product, as read.
bool TFormRadekDokladuDokov::MaProdukt(const QString& idProdu) const
{
    return !idProdu.isEmpty() && idProdu == FProduktDotazu && FQueProdukt->Active() && !FQueProdukt->IsEmpty();
}

// A new empty row keeps the query on the product before it: the next row
// usually gets the same one. The query stays open while the window is kept
// hidden, so that the next opening reads its product into the fields it
// has; until then nothing of it is taken as read (FProduktDotazu is empty),
// and a first row without a product closes it, as a new window has it.
// The row read with the version of the product the query holds takes the
// query's row as read anew.
void TFormRadekDokladuDokov::OtevriProdukt(const QString& idProdu)
{
    if (idProdu.isEmpty()) {
        if (FProduktDotazu.isEmpty())
            FQueProdukt->Close();
        return;
    }
    if (idProdu == FProduktDotazu && FQueProdukt->Active())
        return;
    // Both marks are cleared before the read, so an error leaves nothing that passes for the
    // product asked for. Clearing the prices' key also makes ZobrazProdukt take the prices anew,
    // even when the same product is read again.
    FProduktDotazu.clear();
    FUdajeProduktu.Id.clear();
    try {
        if (ProduktNezmenen(idProdu))
            FQueProdukt->OtevriNezmeneny(idProdu);
        else
            FQueProdukt->OtevriObjekt(idProdu);
        // Set only after the open succeeded. From here on MaProdukt can vouch for the query's row,
        // as long as that row exists.
        FProduktDotazu = idProdu;
    } catch (std::exception& e) {
        FQueProdukt->Close();
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiProdukt"));
    }
}

// Whether the product query holds the row's product as the row's read found
// it: the same versions of its rows, read by the row query just now.
bool TFormRadekDokladuDokov::ProduktNezmenen(const QString& idProdu) const
{
    if (!FQueProdukt->Active() || FQueProdukt->IsEmpty() || FQueRadek->GetIdProdu() != idProdu)
        return false;
    // An empty version proves nothing, so the product is then read in full.
    const QString verze = FQueRadek->VerzeProduktu();
    return !verze.isEmpty() && verze == Text(FQueProdukt.get(), QStringLiteral("VERZE_PRODU"));
}

// The purpose combo asks the class as the row's product changes, before the
// window reads the product: the query opened for it answers, and stays for
// the window.
QString TFormRadekDokladuDokov::TridaProduktu(const QString& idProdu)
{
    OtevriProdukt(idProdu);
    // The query can answer only when it was opened for this very product and found it. In other
    // cases, such as after a failed read, the class is asked of the server.
    if (FProduktDotazu == idProdu && !FQueProdukt->IsEmpty() && FQueProdukt->FindField(QStringLiteral("TRIDA_OBJCT")))
        return Text(FQueProdukt.get(), QStringLiteral("TRIDA_OBJCT"));
    return KConnection(FMaster)->DejTriduObjektu(idProdu);
}

std::optional<KRadkyDokladu::TKUdajeProduktuDokov> TFormRadekDokladuDokov::NactiProdukt(const QString& idProdu)
{
    // Shows what depends on the product and returns what was read in one trip, so that PoPosunu
    // need not ask about components again. The result is empty for a row without a product and
    // after a failed read; the controls are then set to their state without data.
    OtevriProdukt(idProdu);
    const bool produkt = MaProdukt(idProdu);
    // The units are asked for only when neither the list on the screen nor the kept list belongs
    // to the product. Take a row of product A, an empty new row and again A: the empty row clears
    // the list on the screen, but the kept one still carries A, so the third step fills the list
    // without reading.
    const bool jednotky = idProdu != FProduktJednotek && FJednotkyProduktu.Id != idProdu;
    const std::optional<KRadkyDokladu::TKUdajeProduktuDokov> udaje =
        produkt ? PrectiProdukt(idProdu, jednotky) : std::nullopt;
    const QString nazevProduktu = produkt ? Text(FQueProdukt.get(), QStringLiteral("NAZEV_OBJCT")) : QString();
    TKGlobInfo* glob = GlobDokov();
    const bool smiPrejmenovat = glob && glob->LzeMenitNazDokov;
    if (smiPrejmenovat)
        FNazev->setToolTip(QStringLiteral("Original název produktu:\r\n")
                           + (Text(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")) == nazevProduktu
                                  ? QStringLiteral("<shodný>")
                                  : nazevProduktu));
    if (idProdu != FProduktJednotek) {
        FProduktJednotek = idProdu;
        FAltMJ->clear();
        // The empty new row between two rows of one product reads its units no more.
        if (produkt && jednotky) {
            const QString zakladni = FQueProdukt->GetMerJednotka();
            // After a failed read the key stays empty and the base unit stands alone, so the units
            // are asked for again when the product next changes.
            FJednotkyProduktu = {udaje ? idProdu : QString(), {zakladni}};
            // The base unit is first and is not repeated in another case: base ks with the units
            // KS and bal gives ks and bal.
            for (const QString& jednotka : udaje ? udaje->Jednotky : QStringList())
                if (jednotka.compare(zakladni, Qt::CaseInsensitive) != 0)
                    FJednotkyProduktu.Seznam << jednotka;
        }
        if (produkt)
            FAltMJ->addItems(FJednotkyProduktu.Seznam);
    }
    ZobrazProdukt(produkt, idProdu, udaje ? &*udaje : nullptr);
    const bool objednavka = !KodTridy().startsWith(QLatin1String("OBDODL"));
    // The row points to its counterpart: on an order it shows the delivery note and on a delivery
    // note the order, matching the caption set in NastavEditovatelnost.
    FStavOdkaz->setText(Text(FQueRadek.get(), objednavka ? QStringLiteral("ID_DOLIS_DOKOV") : QStringLiteral("ID_OBJED_DOKOV")));
    try {
        // The recommendation that came with the product's data saves a question. Without it the
        // row query works it out itself, and an error there leaves the text empty without a
        // message.
        FDoporuceni->setText(!FQueRadek->Active() ? QString()
                                 : udaje && udaje->Doporuceni ? FQueRadek->TextDoporuceni(*udaje->Doporuceni)
                                                              : FQueRadek->DejDoporuceni());
    } catch (std::exception&) {
        FDoporuceni->clear();
    }
    // A row without a product has no name but its own, so its name edit is shown even where
    // renaming is not allowed.
    FNazev->setVisible(smiPrejmenovat || !produkt);
    FNazevProduktu->setVisible(!FNazev->isVisible());
    FNazevProduktu->setText(nazevProduktu);
    QFont pismo = FNazev->font();
    // State X is a cancelled item. It stays in the list and can be restored, so it is struck
    // through in red instead of being hidden.
    pismo.setStrikeOut(FQueRadek->Active() && FQueRadek->StavPolozky() == QLatin1Char('X'));
    FNazev->setFont(pismo);
    FNazevProduktu->setFont(pismo);
    FNazev->setStyleSheet(pismo.strikeOut() ? QStringLiteral("color: red;") : QStringLiteral("color: blue;"));
    ZobrazTextySmazani();
    QFont podtrzeni = FZaklProdejniCena->font();
    podtrzeni.setUnderline(produkt);
    FZaklProdejniCena->setFont(podtrzeni);
    FZaklProdejniCena->setCursor(produkt ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (auto* klik = FZaklProdejniCena->findChild<TKlikNaPopisek*>(QString(), Qt::FindDirectChildrenOnly))
        klik->Aktivni = produkt;
    FVlastniPrace->setVisible(produkt && !FQueProdukt->JeSkladovy());
    FKlasifikace->setText(produkt ? QString(FQueProdukt->DejZpusZdan()) + QStringLiteral("  ")
                                        + QString(FQueProdukt->DejSpecProd()) + QStringLiteral("  ")
                                        + Text(FQueProdukt.get(), QStringLiteral("KOD_PROSK_PRODU"))
                                  : QString());
    return udaje;
}

// What the window shows of the product it holds, in one round trip: the
// prices and the code when they are not kept for it, the units when asked,
// its stock (a saved row may have moved it) and the row's recommendation.
// None on an error, which is told.
std::optional<KRadkyDokladu::TKUdajeProduktuDokov> TFormRadekDokladuDokov::PrectiProdukt(const QString& idProdu,
                                                                                          bool jednotky)
{
    // The kind of header chooses between the purchase and the sale price: a received delivery note
    // or an order to a supplier asks for the partner's purchase price.
    const TKDruhHlavickyDokov druh = FQueRadek->Druh();
    KRadkyDokladu::TKDotazProduktuDokov dotaz{idProdu, IdPartnera(), druh == kdhDodListPrijaty || druh == kdhObjDodavatel,
                                              ToQDateTime(DatumVzniku()), ToQDateTime(Now()), SkladProduktu()};
    // Prices already kept for this product are left out of the question, as are the units when the
    // caller has them. The stock is asked for each time.
    dotaz.SCenami = FUdajeProduktu.Id != idProdu;
    dotaz.SJednotkami = jednotky;
    // The query fills in the two keys of the recommendation. When it says there is nothing to ask,
    // the row key is emptied so that no half-filled pair goes to the server.
    if (!FQueRadek->KlicDoporuceni(dotaz.IdDokov, dotaz.IdHlavicky))
        dotaz.IdDokov.clear();
    // A row not saved yet has no components.
    if (!VkladaSe())
        dotaz.IdRadku = FQueRadek->IdRadku();
    try {
        return KRadkyDokladu::UdajeProduktuDokov(*KConnection(FMaster), dotaz);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiProdukt"));
        return std::nullopt;
    }
}

// What the product alone decides: its prices and the customer's code of
// it, kept for the next row of the same product, and its stock, which a
// saved row may have moved.
void TFormRadekDokladuDokov::ZobrazProdukt(bool produkt, const QString& idProdu,
                                           const KRadkyDokladu::TKUdajeProduktuDokov* udaje)
{
    // A row without a product keeps what was read of the one before.
    TUdajeProduktu u = produkt && FUdajeProduktu.Id == idProdu ? FUdajeProduktu : TUdajeProduktu{};
    // Reached when nothing is kept for this product. When something is, the texts are simply put
    // back on the labels and neither ZobrazCeny nor the customer's code is called for.
    if (u.Id.isEmpty()) {
        ZobrazCeny(udaje);
        QString odkaz = produkt ? Text(FQueProdukt.get(), QStringLiteral("KOD_PRODU")) : QString();
        QString kod = udaje ? udaje->KodOdberatele : QString();
        try {
            // With a product the customer's code came with the other data. Without one it is asked
            // for on its own, as the row has no such data.
            if (!produkt)
                kod = KRadkyDokladu::KodProduktuOdberatele(*KConnection(FMaster), IdPartnera(), idProdu);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NactiProdukt"));
        }
        // An own code A12 with the customer's 77 reads A12 (  77 ); without a customer's code the
        // own code stands alone.
        if (!kod.isEmpty())
            odkaz += QStringLiteral(" (  ") + kod + QStringLiteral(" )");
        // The texts are taken back from the labels that ZobrazCeny has just written, so it must
        // run before this. The values follow the order of the struct's members, and a member added
        // in the middle would shift those behind it.
        u = {produkt && udaje ? idProdu : QString(), FProdejniCena->text(), FLblProdejniCena->text(),
             FLblProdejniCena->toolTip(), FZaklProdejniCena->text(), FPredpNakupCena->text(), odkaz, FZaklProdCena};
        // Kept only after a complete read. After a failed one the key stays empty and the next row
        // of the same product asks again, instead of repeating empty prices.
        if (produkt && udaje)
            FUdajeProduktu = u;
    }
    FProdejniCena->setText(u.ProdejniCena);
    FLblProdejniCena->setText(u.PopisProdejniCeny);
    FLblProdejniCena->setToolTip(u.TipProdejniCeny);
    FZaklProdejniCena->setText(u.ZaklProdejniCena);
    FPredpNakupCena->setText(u.PredpNakupCena);
    FKodProduktu->setText(u.Kod);
    FZaklProdCena = u.ZaklProdCena;
    FNaSklade->setText(TextSkladu(produkt, udaje));
}

// The store whose balance of the product the window shows, empty for a
// product not kept in stock and when no store is set.
QString TFormRadekDokladuDokov::SkladProduktu() const
{
    if (!Text(FQueProdukt.get(), QStringLiteral("TRIDA_OBJCT")).startsWith(QLatin1String("OBPDSK")))
        return QString();
    // The delivery note's store goes first, then the order's, then the global default.
    // RefreshObsahuStranky gives the offer its store in the same order, so a change here has to be
    // made there as well.
    QString sklad = Text(FMaster, QStringLiteral("ID_SKLAD_DOLIS"));
    if (sklad.isEmpty())
        sklad = Text(FMaster, QStringLiteral("ID_SKLAD_SMLOU"));
    if (sklad.isEmpty() && GlobDokov())
        sklad = GlobDokov()->IdDfltStock;
    return sklad;
}

QString TFormRadekDokladuDokov::TextSkladu(bool produkt, const KRadkyDokladu::TKUdajeProduktuDokov* udaje) const
{
    if (!produkt || !Text(FQueProdukt.get(), QStringLiteral("TRIDA_OBJCT")).startsWith(QLatin1String("OBPDSK")))
        return QStringLiteral("<neskladovatelné>");
    if (SkladProduktu().isEmpty())
        return QStringLiteral("<není určen sklad>");
    // The product is kept in stock but its data were not read. An empty text is shown, because a
    // zero would look like a real balance.
    if (!udaje)
        return QString();
    return CastkaDokov(udaje->Zustatek) + u' ' + FQueProdukt->GetMerJednotka();
}

void TFormRadekDokladuDokov::ZobrazCeny(const KRadkyDokladu::TKUdajeProduktuDokov* udaje)
{
    FProdejniCena->clear();
    FZaklProdejniCena->clear();
    FPredpNakupCena->clear();
    if (!udaje)
        return;
    const QString domaci = GlobDokov() ? GlobDokov()->OwnCurrency() : QString();
    const TKDruhHlavickyDokov druh = FQueRadek->Druh();
    // A purchase price is shown in the home currency. A sale price carries the partner's currency,
    // and the home one only when the partner's is empty. The caption and the tip change with it,
    // as a kept label may still bear the other wording.
    if (druh == kdhDodListPrijaty || druh == kdhObjDodavatel) {
        FProdejniCena->setText(CastkaDokov(udaje->CenaPartnera.ToDouble()) + u' ' + domaci);
        FLblProdejniCena->setText(QStringLiteral("Nákup.cena dodav."));
        FLblProdejniCena->setToolTip(QStringLiteral("Nákupní cena od konkrétního dodavatele"));
    } else {
        FProdejniCena->setText(CastkaDokov(udaje->CenaPartnera.ToDouble()) + u' '
                               + (udaje->MenaPartnera.isEmpty() ? domaci : udaje->MenaPartnera));
        FLblProdejniCena->setText(QStringLiteral("Prodejní cena"));
        FLblProdejniCena->setToolTip(QStringLiteral("Prodejní cena pro konkrétního odběratele"));
    }
    FZaklProdCena = udaje->ZaklCena;
    FZaklProdejniCena->setText(CastkaDokov(FZaklProdCena.ToDouble()) + u' ' + domaci);
    // This price comes from the product query and not from the data passed in, so the query must
    // hold the product. It does, since such data are read for a loaded product alone.
    FPredpNakupCena->setText(CastkaDokov(FQueProdukt->DejPredpNakupniCenu().ToDouble()) + u' ' + domaci);
}

// The delete action says what deleting does to the row of an issued master.
void TFormRadekDokladuDokov::ZobrazTextySmazani()
{
    QAction* smazat = Akce(QStringLiteral("ActSmazatRadek"));
    bool vystaven = false;
    if (FMaster && FMaster->Active()) {
        // A delivery note says it is issued by a flag; an order counts as issued once its start is
        // filled in. Deleting then means cancelling the item, or restoring it when it is in state
        // X, and otherwise really removing it.
        vystaven = KodTridy().startsWith(QLatin1String("OBDO"))
            ? KRadkyDokladu::Priznak(FMaster, QStringLiteral("VYSTAVEN_DOKLA"))
            : !Text(FMaster, QStringLiteral("START_SMLOU")).isEmpty();
    }
    const bool zrusena = FQueRadek->Active() && FQueRadek->StavPolozky() == QLatin1Char('X');
    QString text = vystaven ? (zrusena ? QStringLiteral("Obnovit zrušenou položku") : QStringLiteral("Zrušit položku"))
                            : QStringLiteral("Smazat položku");
    QString otazka = vystaven ? (zrusena ? QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek obnovit ?")
                                         : QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek zrušit ?"))
                              : QStringLiteral("Řádek: %s\r\n\r\nOpravdu chcete tento řádek smazat ?");
    const QString nazev = FNazev->isVisible() ? FNazev->text() : FNazevProduktu->text();
    smazat->setText(text);
    smazat->setToolTip(text);
    // The finished question travels in the action's data, from where Smazat takes it. The wording
    // of the button and of the question thus come from the same decision.
    smazat->setData(otazka.replace(QStringLiteral("%s"), nazev));
}

void TFormRadekDokladuDokov::ZobrazProvize()
{
    FRealizator->SetIdObjektu(FQueRadek->IdRealizatora());
    FProdejce->SetIdObjektu(FQueRadek->IdProdejce());
    FOdmenaReal->SetIdObjektu(FQueRadek->IdOdmenaReal);
    FOdmenaProd->SetIdObjektu(FQueRadek->IdOdmenaProd);
    // QString::number writes the rate with a dot, such as 2.5. The edit's exit handler changes the
    // dot to a comma before parsing, so the shown text can be read back.
    FSazbaReal->setText(QString::number(FQueRadek->SazbaReal()));
    FSazbaProd->setText(QString::number(FQueRadek->SazbaProd()));
    FCastkaReal->setText(FormatFloat(QStringLiteral("0.00"), FQueRadek->CastkaReal().ToDouble()));
    FCastkaProd->setText(FormatFloat(QStringLiteral("0.00"), FQueRadek->CastkaProd().ToDouble()));
}

void TFormRadekDokladuDokov::RefreshAltMJ()
{
    const bool pise = Edituje();
    const bool produkt = !FQueRadek->GetIdProdu().isEmpty();
    // While editing, a product with alternative units gets the list, and a row without a product
    // gets the free edit. In other cases the unit is only shown, in the label.
    const bool combo = pise && produkt && FQueRadek->DejPocetAltMJ() > 0;
    FAltMJ->setVisible(combo);
    FMerJed->setVisible(pise && !combo && !produkt);
    FLblMerJed->setVisible(!FAltMJ->isVisible() && !FMerJed->isVisible());
    // Selecting works only for a unit already in the list, which is why NactiProdukt has to run
    // before this method.
    if (combo)
        FAltMJ->setCurrentText(Text(FQueRadek.get(), QStringLiteral("MER_JED_DOKOV")));
}

void TFormRadekDokladuDokov::RefreshMerJed()
{
    const QString zakladni = Text(FQueRadek.get(), QStringLiteral("MER_JED_PRODU"));
    const QString jednotka = Text(FQueRadek.get(), QStringLiteral("MER_JED_DOKOV"));
    // A row without a product has no base unit, so nothing is shown for it, and units that differ
    // in case alone are equal. For a row of 3 bal that makes 36 ks, the text beside the quantity
    // is 36 ks and the price caption becomes Obj.cn.[ks].
    const bool jina = !zakladni.isEmpty() && zakladni.compare(jednotka, Qt::CaseInsensitive) != 0;
    FMnozZakl->setVisible(jina);
    FMnozZakl->setText(jina ? FormatFloat(QStringLiteral("0.######"), FQueRadek->GetMnozDL()) + u' ' + zakladni : QString());
    FLblCenaObjed->setText(jina ? QStringLiteral("Obj.cn.[") + zakladni + u']' : QStringLiteral("Objedn. cena"));
}

void TFormRadekDokladuDokov::ResetMnozDL()
{
    if (Edituje()) {
        const double zadano = StrToFloatDef(FMnozVstup->text(), 0);
        // Compared before the new quantity is stored; afterwards the two numbers would be equal
        // and a change would go unnoticed.
        const bool zmena = zadano != FQueRadek->DejMnozDLVAltMJ() || FJednotkaZmenena;
        FQueRadek->SetMnozDLVMJ(zadano);
        TKGlobInfo* glob = GlobDokov();
        const TKDruhHlavickyDokov druh = FQueRadek->Druh();
        // A quantity discount can change the price, so the price is set again. This is done only
        // after a real change, for a product, on an issued delivery note or a customer's order,
        // and for an existing row only while the header is not issued. An unchanged quantity
        // leaves a hand-typed price alone.
        if (zmena && glob && glob->MnozSlevy && !FQueRadek->GetIdProdu().isEmpty()
            && (druh == kdhDodListVydany || druh == kdhObjOdberatel)
            && (VkladaSe() || !(FMaster->AktObjekt && FMaster->AktObjekt->GetJeVystaven())))
            FQueRadek->ResetCenaObjed();
        RefreshMerJed();
    }
    // Dropped outside editing as well, so that a unit chosen earlier cannot pass for a change at
    // the next exit.
    FJednotkaZmenena = false;
}

// A row of an order and a delivery note at once: one change, seen in both.
void TFormRadekDokladuDokov::VarujSdilenyRadek(bool mnozstvi)
{
    // A new row is not warned about, and one that lacks either link belongs to a single document,
    // so its change shows nowhere else.
    if (VkladaSe() || Text(FQueRadek.get(), QStringLiteral("ID_DOLIS_DOKOV")).isEmpty()
        || Text(FQueRadek.get(), QStringLiteral("ID_OBJED_DOKOV")).isEmpty())
        return;
    Varuj(mnozstvi ? QStringLiteral("!POZOR!\r\nMěníte množství v řádku, který je součástí objednávky i dodacího "
                                    "listu.\r\nTato změna se promítne v obou místech, je to jeden a tentýž údaj.")
                   : QStringLiteral("!POZOR!\r\nMěníte cenu v řádku, který je součástí objednávky i dodacího "
                                    "listu.\r\nTato změna se promítne v obou místech, je to jeden a tentýž údaj."));
}

void TFormRadekDokladuDokov::RefreshMarze()
{
    TKGlobInfo* glob = GlobDokov();
    if (!glob || !glob->MinMarzeNastavena || !FQueRadek->Active())
        return;
    try {
        // Only a row with the purpose PR has its margin checked on the server. For the others the
        // values of a newly made TKMarze set the label, which also takes off the mark left by the
        // row before.
        KRadkyDokladu::TKMarze marze;
        if (FQueRadek->GetUcelDodavky() == QLatin1String("PR"))
            marze = KRadkyDokladu::JeMarzeOK(*KConnection(FMaster), FQueRadek->IdRadku(), FQueRadek->GetIdProdu(),
                                             FQueRadek->GetCenaObjed());
        QFont pismo = FLblProdejniCena->font();
        pismo.setBold(!marze.Dostatecna);
        FLblProdejniCena->setFont(pismo);
        FLblProdejniCena->setStyleSheet(marze.Dostatecna ? QString() : QStringLiteral("color: red;"));
        FLblProdejniCena->setToolTip(marze.Info);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterZmenaMarze"));
    }
}

template <class TFrame> TFrame* TFormRadekDokladuDokov::BocniFrame(QWidget* stranka, TFrame*& frame)
{
    // Makes the frame at first use and returns the kept one afterwards; the reference to the
    // pointer is what stores it in the member. The moves are connected only with a content list,
    // as there is nowhere to move without one.
    if (!frame) {
        frame = new TFrame(stranka);
        stranka->layout()->addWidget(frame);
        if (MaObsah()) {
            frame->OnGoPrevRec = [this](TRowSideFrame*) { PosunObsah(-1); };
            frame->OnGoNextRec = [this](TRowSideFrame*) { PosunObsah(1); };
        }
        // Decided at compile time, so SetQueRadek is required only of the two frames that take the
        // row query and the others need not have it.
        if constexpr (std::is_same_v<TFrame, TFrameDokovRekapPoriz> || std::is_same_v<TFrame, TFrameDokovIntrastat>)
            frame->SetQueRadek(FQueRadek.get());
    }
    return frame;
}

void TFormRadekDokladuDokov::RefreshObsahuStranky()
{
    if (!FQueRadek->Active())
        return;
    // Only the sheet in front is brought up to date. The others catch up when they are chosen, as
    // currentChanged calls this method too, so browsing through rows does not read data for hidden
    // sheets.
    QWidget* aktivni = FPgCtrl->currentWidget();
    const QString id = FQueRadek->IdRadku();
    try {
        if (aktivni == FTabSouvRadky) {
            BocniFrame(FTabSouvRadky, FSouvRadky)->SetIdDokov(id);
            FSouvRadky->SetNazevRadku(FQueRadek->DejNazevRadku());
        } else if (aktivni == FTabRekapPoriz) {
            BocniFrame(FTabRekapPoriz, FRekapPoriz)->SetIdDokov(id);
        } else if (aktivni == FTabKomponenty) {
            BocniFrame(FTabKomponenty, FKomponenty)->SetIdDokov(id);
        } else if (aktivni == FTabIntrastat) {
            BocniFrame(FTabIntrastat, FIntrastat)->SetIdDokov(id);
        } else if (aktivni == FTabProdukty) {
            // The offer is not made by BocniFrame, because it does not follow the row: it needs
            // the insert action, the partner's document and the stored settings once, at its
            // making.
            if (!FNabidka) {
                FNabidka = new TFrameNabidkaProduktu(FTabProdukty);
                FTabProdukty->layout()->addWidget(FNabidka);
                FNabidka->SetAkceVloz(FProduktVloz.get());
                FNabidka->Inicializovat(FMaster->AktObjekt, GetFormProperty());
            }
            QString sklad = Text(FMaster, QStringLiteral("ID_SKLAD_DOLIS"));
            if (sklad.isEmpty())
                sklad = Text(FMaster, QStringLiteral("ID_SKLAD_SMLOU"));
            if (sklad.isEmpty() && GlobDokov())
                sklad = GlobDokov()->IdDfltStock;
            FNabidka->SetSklad(sklad);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshObsahu"));
    }
}

void TFormRadekDokladuDokov::PosunObsah(int smer)
{
    // Moves the list and nothing else; the handler on FDsObsah carries the new row over to the row
    // query. Moving is refused while the row is edited, since the window would then show one row
    // and the list another.
    if (!FObsah || !FObsah->Active() || Edituje())
        return;
    if (smer == -2)
        FObsah->First();
    else if (smer == 2)
        FObsah->Last();
    else if (smer < 0 && !FObsah->Bof())
        FObsah->Prior();
    else if (smer > 0 && !FObsah->Eof())
        FObsah->Next();
}

void TFormRadekDokladuDokov::keyPressEvent(QKeyEvent* event)
{
    // The keys turn the rows on the detail sheet, and on the related rows only when their frame
    // allows it. Elsewhere, and with a modifier held, they keep their usual meaning.
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) && event->modifiers() == Qt::NoModifier) {
        const bool detail = FPgCtrl->currentWidget() == FTabZaklad;
        const bool souvisi = FPgCtrl->currentWidget() == FTabSouvRadky && FSouvRadky && FSouvRadky->PovolitListovani();
        if (detail || souvisi) {
            PosunObsah(event->key() == Qt::Key_PageUp ? -1 : 1);
            event->accept();
            return;
        }
    }
    TKForm::keyPressEvent(event);
}

// ---- actions ----------------------------------------------------------------------------

void TFormRadekDokladuDokov::Vlozit()
{
    // A product given by the caller is used for one insert. It is cleared below, so the next
    // insert, for instance after saving and going on, leads to the offer. A row that is already
    // being edited is left alone.
    if (!FIdProduVstup.isEmpty()) {
        if (FQueRadek->State() != TDataSetState::dsBrowse)
            return;
        FQueRadek->Insert();
        // The product is set before the quantity, as its change runs the handler that reads prices
        // and units. The text is written by hand because PoPosunu does not fill the quantity of a
        // row being inserted.
        FQueRadek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(FIdProduVstup);
        FQueRadek->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(FMnozstviVstup);
        FMnozVstup->setText(FormatFloat(QStringLiteral("0.######"), FMnozstviVstup));
        FIdProduVstup.clear();
        FMnozstviVstup = 1.0;
        return;
    }
    const Qt::KeyboardModifiers klavesy = QApplication::keyboardModifiers();
    // Shift alone asks for a row without a product. Ctrl has to be excluded, because saving and
    // going on has the key Ctrl+Shift+S and ends in this method, with Shift still held.
    if ((klavesy & Qt::ShiftModifier) && !(klavesy & Qt::ControlModifier)) {
        FQueRadek->Insert();
        FQueRadek->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(1);
        FMnozVstup->setText(QStringLiteral("1"));
        RefreshAltMJ();
        return;
    }
    // No row is inserted yet; the insert action of the offer does that once a product is picked.
    // Making the sheet current also creates the offer, which may be missing here if that failed.
    ZobrazStranku(FTabProdukty, true);
    FPgCtrl->setCurrentWidget(FTabProdukty);
    if (FNabidka)
        FNabidka->DBGridProdukty()->setFocus();
}

void TFormRadekDokladuDokov::Editovat()
{
    try {
        FQueRadek->Edit();
    } catch (const ESQLQuovaException& e) {
        // The lock window has told the user already: the row stays browsed.
        if (e.ErrorNum() == CDK_LOCK_FAILED)
            return;
        throw;
    }
}

void TFormRadekDokladuDokov::Smazat()
{
    const QString otazka = Akce(QStringLiteral("ActSmazatRadek"))->data().toString();
    if (TAppContext::Current().UserInteraction().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    FQueRadek->Delete();
    if (FObsah && FObsah->Active()) {
        // The guard lowers the flag even when the refresh throws. Left raised, it would stop the
        // row from following the list. While it is raised, the positions the list passes through
        // are not handed to the row query.
        const struct TObnova {
            bool& P;
            explicit TObnova(bool& p) : P(p) { P = true; }
            ~TObnova() { P = false; }
        } obnova(FObnovujeObsah);
        FObsah->Refresh();
    }
}

bool TFormRadekDokladuDokov::Ulozeni()
{
    // Moving the focus makes the edit being typed in run its exit handler, so its value is in the
    // row before the post. A save started by a key would otherwise miss it.
    FBar->setFocus(Qt::OtherFocusReason);
    // When the focus did not leave the edit, the edit gets the leaving event directly, and gets it
    // at once, before the checks below read the row.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && fokus != FBar && isAncestorOf(fokus))
        if (auto* edit = qobject_cast<TKEdit*>(fokus)) {
            QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &odchod);
        }
    TKGlobInfo* glob = GlobDokov();
    // A product with an individual warranty is tracked by piece, so its quantity must be whole. A
    // quantity such as 2.5 is replaced by the whole number and the save stops with false, which
    // lets the user see the new value before saving it.
    if (Edituje() && glob && glob->PodporaEvidPredm && MaProdukt(FQueRadek->GetIdProdu())
        && FQueProdukt->DejTypZaruky() == QLatin1Char('I')) {
        const double q = FQueRadek->GetMnozDL();
        const double n = KRadkyDokladu::CeleMnozstvi(q);
        if (KRadkyDokladu::MnozstviNeniCele(q)) {
            Varuj(QStringLiteral("Produkt má \"individuální záruku\" a proto lze s množstvím\r\nmanipulovat jedině v "
                                 "rozsahu celých čísel.\r\nHodnota se automatisky zaokrouhluje."));
            FMnozVstup->setText(FormatFloat(QStringLiteral("0"), n));
            FQueRadek->SetMnozDLVMJ(n);
            return false;
        }
        // Several pieces, or a single one without its item, are entered through the dialog. For
        // example 3 pieces open it with the target of 3, while 1 piece with an item already chosen
        // is posted as a normal row. Only new rows of the class OBDODLPR go this way.
        if (VkladaSe() && (n > 1 || (n == 1 && FQueRadek->GetIdPredm().isEmpty()))
            && KodTridy() == QLatin1String("OBDODLPR")) {
            if (!FVyrCis)
                FVyrCis = std::make_unique<TFormVyrCisCreate>(this);
            // The product is passed on only when it differs, so opening the dialog again for the
            // same product does not set it up anew. The count, price and mode are set each time,
            // because NovyPredmet uses the same dialog.
            if (FVyrCis->DejIdProduktu() != FQueRadek->GetIdProdu()) {
                FVyrCis->SetProdukt(FQueRadek->GetIdProdu());
                FVyrCis->SetDoklad(FDsMasterObj.get());
                FVyrCis->SetMena(Text(FQueRadek.get(), QStringLiteral("MENA_OBJED_DOKOV")));
            }
            FVyrCis->SetPocetCilovy(static_cast<int>(n));
            FVyrCis->SetCena(FQueRadek->GetCenaObjed());
            FVyrCis->SetRezim(2);
            if (ZobrazFormular(FVyrCis.get(), true) != mrOk)
                return false;
            // The dialog wrote the rows; a run that stopped early keeps the
            // row being inserted, so that nothing typed is lost.
            if (!FVyrCis->VseZpracovano())
                return false;
            // The row being inserted must go, or the same goods would be stored twice. Cancelling
            // also ends the editing state, so the post below is skipped.
            FQueRadek->Cancel();
            if (FObsah && FObsah->Active())
                FObsah->Refresh();
            // Set by hand, as no post of this row runs PoUlozeni, and the caller still has to
            // learn that something was written.
            FUlozeno = true;
        }
    }
    // A plain save ends the run of saves and whatever it kept for the next rows.
    if (!FUkladaADalsi)
        FRadaUlozeni.reset();
    if (Edituje())
        FQueRadek->PostWithoutAsking();
    if ((FRezim == RezimEditace || FRezim == RezimNovy) && !FUkladaADalsi) {
        ZpracujZpravy();
        SetModalResult(mrOk);
    } else {
        // After saving and going on, the window counts as browsing, whatever mode it was opened
        // in. A later plain save or cancel then leaves it open.
        FRezim = RezimProhlizeni;
    }
    return true;
}

void TFormRadekDokladuDokov::UlozeniADalsi()
{
    // One batch serves a whole run of rows, so it is made only when there is none. It ends with a
    // plain save, a cancel, a price reset, a new basic price or the closing of the window.
    if (!FRadaUlozeni)
        FRadaUlozeni = std::make_unique<TKDavka>(KConnection(FMaster));
    UlozADalsiSeZamkem(*FQueRadek, [this] {
        // The flag tells Ulozeni neither to close the window nor to end the run. It is lowered on
        // both ways out; left raised, the next plain save would behave like this one.
        FUkladaADalsi = true;
        try {
            Ulozeni();
        } catch (...) {
            FUkladaADalsi = false;
            Vlozit();
            throw;
        }
        FUkladaADalsi = false;
        Vlozit();
    });
}

void TFormRadekDokladuDokov::Odvolat()
{
    if (Edituje())
        FQueRadek->Cancel();
    // In the modes that opened the window for one edit or one insert, cancelling also closes it.
    // When browsing, the window stays on the row.
    if (FRezim == RezimEditace || FRezim == RezimNovy)
        SetModalResult(mrCancel);
    else
        FRezim = RezimProhlizeni;
}

void TFormRadekDokladuDokov::PredUlozenim()
{
    // Noted now because the post ends the insert state, and PoUlozeni has to know whether the list
    // already holds the row.
    FBylNovy = VkladaSe();
    TKGlobInfo* glob = GlobDokov();
    // In mode P a row cannot be saved without an accounting folder. After the message the right
    // control is brought up, and Abort raises the exception that stops the post and that the
    // action wrapper swallows quietly.
    if (glob && glob->UctSlozkRezim == QLatin1Char('P') && Text(FQueRadek.get(), QStringLiteral("ID_SLOZK_DOKOV")).isEmpty()) {
        Varuj(QStringLiteral("Není zvolena složka jako cíl účtování"));
        FPgCtrl->setCurrentWidget(FTabZaklad);
        FSlozka->setFocus();
        Abort();
    }
    FQueRadek->ExtKoment = FExtKoment->toPlainText();
    // The post reads the row again, which shows the stored comment.
    FKomentUkladan = FKomentZmenen;
}

void TFormRadekDokladuDokov::PoUlozeni()
{
    RefreshAkce();
    RefreshAltMJ();
    if (FObsah && FObsah->Active()) {
        // Keeps the row query from following the list while it is reloaded, and lowers the flag
        // even after an error.
        const struct TObnova {
            bool& P;
            explicit TObnova(bool& p) : P(p) { P = true; }
            ~TObnova() { P = false; }
        } obnova(FObnovujeObsah);
        try {
            // A new cursor placed on the new row at once: the list's first
            // rows are not read on the way to it, nor the old cursor
            // searched for a row it cannot hold.
            if (FBylNovy) {
                FObsah->RefreshLocate(KRadkyDokladu::PodminkaPolozky(FQueRadek->IdRadku()), false);
            } else {
                FObsah->Refresh();
            }
        } catch (std::exception& e) {
            // The row is already stored at this point, so a list that fails to reload is reported
            // and the save still counts as done.
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterPost"));
        }
    }
    // The printed name depends on the comment, so the question to the server is spared when the
    // user did not touch it.
    if (FKomentUkladan)
        ZkontrolujTiskovyNazev();
    FKomentUkladan = false;
    FUlozeno = true;
    FJednotkaZmenena = false;
    FKomentZmenen = false;
}

// How the row will print: the server's name of the product for the
// partner in the master's language, which the comment must end.
void TFormRadekDokladuDokov::ZkontrolujTiskovyNazev()
{
    const QString idDokov = FQueRadek->IdRadku();
    if (idDokov.isEmpty())
        return;
    try {
        const TKDotaz dotaz = TKRadekDokladu::DotazTiskovehoNazvu(
            FQueRadek->GetIdProdu(), IdPartnera(), Text(FMaster, QStringLiteral("LANG_LANGS_OBJCT")), idDokov);
        const QString nazev = KConnection(FMaster)->DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
        const QString varovani = TKRadekDokladu::VarovaniTisku(nazev, FExtKoment->toPlainText());
        if (!varovani.isEmpty())
            Varuj(varovani);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZkontrolujTiskovyNazev"));
    }
}

void TFormRadekDokladuDokov::PoZruseni()
{
    FRadaUlozeni.reset();
    RefreshAkce();
    RefreshAltMJ();
    FNaplnuje = true;
    // The comment is not a bound field, so cancelling the query does not put the old text back on
    // the screen. The filling flag keeps this from counting as the user's change.
    FExtKoment->setPlainText(FQueRadek->ExtKoment);
    FNaplnuje = false;
    FJednotkaZmenena = false;
    FKomentZmenen = false;
    // The plain edits still show what was typed and discarded; this fills them from the row as it
    // stands after the cancel.
    PoPosunu();
}

void TFormRadekDokladuDokov::ZmenaMimoEditaci(const std::function<void()>& zmena, const QString& rutina)
{
    // Applies a change whether or not the row is being edited. On a browsed row it opens the edit,
    // makes the change and posts it, and an error takes the edit back. On a row already being
    // edited the change just joins the others and waits for the user's save, and an error does not
    // throw away what was typed.
    const bool zahajeno = !Edituje();
    try {
        if (zahajeno) {
            // The window is disabled during its own edit, so nothing can be typed into a row that
            // is about to be posted. It is enabled again below after a reported error as well.
            setEnabled(false);
            FQueRadek->Edit();
        }
        zmena();
        if (zahajeno)
            FQueRadek->PostWithoutAsking();
    } catch (std::exception& e) {
        if (zahajeno && Edituje())
            FQueRadek->Cancel();
        ZpracujVyjimku(e, nullptr, rutina);
    }
    setEnabled(true);
}

void TFormRadekDokladuDokov::NastavCenuDleCeniku()
{
    // A new row has no stored id yet but can still be priced, so only a row that is neither stored
    // nor being inserted is refused.
    if (FQueRadek->IdRadku().isEmpty() && !VkladaSe()) {
        Varuj(QStringLiteral("Není určeno ID řádku.\r\nNelze pro něj proto nastavit ceníkovou cenu"));
        return;
    }
    if (FQueRadek->GetIdProdu().isEmpty()) {
        Varuj(QStringLiteral("Řádek nemá vazbu na produkt.\r\nNelze pro něj proto nastavit ceníkovou cenu"));
        return;
    }
    // The price lists are asked afresh, not as the run read them.
    FRadaUlozeni.reset();
    ZmenaMimoEditaci([this] { FQueRadek->ResetCenaObjed(); }, QStringLiteral("KActQueResetCenaObjedExecute"));
    PoPosunu();
}

void TFormRadekDokladuDokov::ZaklProdejniCenaClick()
{
    TKUserLumra* uzivatel = DejUzivateleLumry();
    if (!uzivatel || !uzivatel->SmiMenitZaklCenik()) {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Nemáte právo editovat základní ceník - akce je proto nedostupná"), TMsgDlgType::mtError, mbOK);
        return;
    }
    const QString idProdu = FQueRadek->GetIdProdu();
    TKGlobInfo* glob = GlobDokov();
    if (idProdu.isEmpty() || !glob)
        return;
    // The price list and the product are declared before the dialog, which receives their
    // addresses, so they are destroyed after it.
    TKDatObjekt cenik;
    cenik.Stabilizuj(glob->IdZaklProdCenik);
    TKDatObjekt produkt;
    produkt.Stabilizuj(idProdu);
    TFormCenikProdejNovaCena okno(this);
    okno.Loaded();
    okno.SetCenik(&cenik);
    okno.SetProdukt(&produkt);
    okno.SetUcelDodavky(FQueRadek->GetUcelDodavky());
    ZobrazFormular(&okno, true);
    // The new price ends the run that may hold the old one.
    FRadaUlozeni.reset();
    // The product is the same, so only an emptied key makes OtevriProdukt go through and drop the
    // kept prices; otherwise the old basic price would stay on the screen.
    FProduktDotazu.clear();
    NactiProdukt(idProdu);
}

void TFormRadekDokladuDokov::NastavPotvrzeni()
{
    // One action sets and clears the confirmation. The direction is settled before the edit begins
    // and passed by value, so it matches the button's caption and not a value changed on the way.
    const bool potvrzeno = !Text(FQueRadek.get(), QStringLiteral("DAT_POTVR_DOD_DOKOV")).isEmpty();
    ZmenaMimoEditaci(
        [this, potvrzeno] {
            TField* pole = FQueRadek->FieldByName(QStringLiteral("DAT_POTVR_DOD_DOKOV"));
            if (potvrzeno)
                pole->Clear();
            else
                pole->SetAsDateTime(QDateTime::currentDateTime());
        },
        QStringLiteral("ActNastPotvrExecute"));
}

void TFormRadekDokladuDokov::PrepoctiKalkulaci(TKEdit* edit)
{
    if (!Edituje() || edit->ReadOnly())
        return;
    TKEdit* druhy = edit == FKalkNaklad ? FKalkVynos : FKalkNaklad;
    // Leaving the edit first lets its exit handler store the typed amount. The converted amount is
    // then written over it; in the opposite order the handler could act on the text after the
    // conversion.
    druhy->setFocus();
    try {
        // The rate belongs to the day the document was made, or to the present moment when that
        // date is not known.
        const TField* vznik = FMaster ? FMaster->FindField(QStringLiteral("DAT_VZNIK_OBJCT")) : nullptr;
        const double castka = KRadkyDokladu::NaDomaciMenu(
            *KConnection(FMaster), StrToFloatDef(edit->text(), 0), Text(FQueRadek.get(), QStringLiteral("MENA_OBJED_DOKOV")),
            vznik && !vznik->IsNull() ? vznik->AsDateTime() : QDateTime::currentDateTime());
        edit->setText(FormatFloat(QStringLiteral("0.00"), castka));
        FQueRadek->FieldByName(edit == FKalkNaklad ? QStringLiteral("KALK_NAKLAD_DOKOV") : QStringLiteral("KALK_VYNOS_DOKOV"))
            ->SetAsCurrency(Currency::FromDouble(castka));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBEdKalkKeyDown"));
    }
}

void TFormRadekDokladuDokov::HistorieRadku()
{
    const QString id = FQueRadek->IdRadku();
    // A row not saved yet has no id and so no history. The second question spares the user an
    // empty window.
    if (id.isEmpty()) {
        Varuj(QStringLiteral("Tento řádek není uložen, historie neexistuje"));
        return;
    }
    TKSQLConnection& session = *KConnection(FMaster);
    if (!KRadkyDokladu::MaHistorii(session, id)) {
        Varuj(QStringLiteral("Tento řádek nemá zaznamenanou žádnou historii"));
        return;
    }
    TKForm okno(this, k_mpsHightWidthOnly, true, QStringLiteral("HistRadkuDL"));
    okno.setWindowTitle(QStringLiteral("Historie řádku DL/obj.\"") + FQueRadek->DejNazevRadku() + u'"');
    auto* text = new QPlainTextEdit(&okno);
    text->setObjectName(QStringLiteral("MemoHistorie"));
    text->setReadOnly(true);
    text->setPlainText(KRadkyDokladu::TextHistorie(session, id));
    (new QVBoxLayout(&okno))->addWidget(text);
    okno.resize(800, 500);
    okno.Loaded();
    ZobrazFormular(&okno, true);
}

void TFormRadekDokladuDokov::NovyPredmet()
{
    if (FQueRadek->GetIdProdu().isEmpty()) {
        Varuj(QStringLiteral("Není zvolen produkt, nelze tvořit předmět"));
        return;
    }
    // The item is created for the row being edited, and the dialog is given that row's product,
    // price and currency, so an open edit is required.
    if (!Edituje()) {
        Varuj(QStringLiteral("Nový předmět lze zadávat pouze během editace"));
        return;
    }
    const double n = KRadkyDokladu::CeleMnozstvi(FQueRadek->GetMnozDL());
    if (!FVyrCis)
        FVyrCis = std::make_unique<TFormVyrCisCreate>(this);
    if (FVyrCis->DejIdProduktu() != FQueRadek->GetIdProdu()) {
        FVyrCis->SetProdukt(FQueRadek->GetIdProdu());
        FVyrCis->SetDoklad(FDsMasterObj.get());
        FVyrCis->SetMena(Text(FQueRadek.get(), QStringLiteral("MENA_OBJED_DOKOV")));
    }
    // At least one piece is offered: a quantity of 0 gives 1, a quantity of 3 gives 3.
    FVyrCis->SetPocetCilovy(static_cast<int>(std::max(1.0, n)));
    FVyrCis->SetCena(FQueRadek->GetCenaObjed());
    FVyrCis->SetRezim(0);
    ZobrazFormular(FVyrCis.get(), true);
}

// ---- settings ---------------------------------------------------------------------------

void TFormRadekDokladuDokov::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    TKIniFile* ini = GetFormProperty();
    // A maximised window keeps its state. Where a size is not stored, the present width or height
    // is the default, so the first opening keeps the size given in the constructor.
    if (!ini || isMaximized())
        return;
    resize(ini->ReadInteger(SekceOknaDokov, QStringLiteral("WIDTH"), width()),
           ini->ReadInteger(SekceOknaDokov, QStringLiteral("HEIGHT"), height()));
}

void TFormRadekDokladuDokov::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    // Returns right after erasing, as the writes below would create the sections again.
    if (FSmazatStavOkna->isChecked()) {
        ini->EraseSection(SekceOknaDokov);
        ini->EraseSection(SekceNabidkyDokov);
        return;
    }
    // The size of a maximised window is not stored, so the last normal size stays for the next
    // opening.
    if (isMaximized())
        return;
    ini->WriteInteger(SekceOknaDokov, QStringLiteral("HEIGHT"), height());
    ini->WriteInteger(SekceOknaDokov, QStringLiteral("WIDTH"), width());
    // The offer exists only if its sheet was visited. Otherwise nothing is written for it and its
    // stored settings remain.
    if (FNabidka)
        FNabidka->UlozFormProperty(ini);
}
