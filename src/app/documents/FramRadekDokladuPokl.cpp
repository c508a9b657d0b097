/*
 * Shows and edits one row of a cash document: its item type, paired document, amount, name,
 * pre-contation and valuation. Pripojit comes first, since it hands over the document and the
 * content list and opens FQueRadek, the row query the other methods work on. Moves in the content
 * list arrive through FDsObsah and SetIdRadku, and the query's events then redraw the controls.
 * Input travels the other way, from the controls into FQueRadek while it is in edit or insert
 * state, and ZkontrolujRadek runs before a post. Commands enter through ProvedAkci, while
 * VytvorRadek builds a complete row without the user typing it.
 */
#include "app/documents/FramRadekDokladuPokl.h"

#include "app/documents/KPredkontaceRadku.h"
#include "app/documents/KSluzbyDokladu.h"
#include "app/documents/model/KRadkyDokladu.h"
#include "app/shell/catalogue/FramMenaBankaKurzy.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "platform/Exception.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/TKForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Routine name that Odmitni puts into each refusal, also when the refusal comes from the amount
// field and not from a post.
const QString RutinaKontrolPokl = QStringLiteral("QueRadekBeforePost");

// The session's settings; null before a login.
TKGlobInfo* GlobPokl()
{
    return DejUzivateleLumry() ? DejUzivateleLumry()->GetGlobInfo() : nullptr;
}

QString CastkaPokl(double hodnota)
{
    return FormatFloat(QStringLiteral("#,##0.00"), hodnota);
}

} // namespace

TFrameRadekDokladuPokl::TFrameRadekDokladuPokl(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameRadekDokladuPokl"));
    FDsDoklad = std::make_unique<TDataSource>();
    FDsObsah = std::make_unique<TDataSource>();
    FQueRadek = std::make_unique<TKWQueryRadekObsahuPenDokl>();
    FQueRadek->SetName(QStringLiteral("QueRadek"));
    FDsRadek = std::make_unique<TDataSource>();
    FDsRadek->SetDataSet(FQueRadek.get());
    // The query has to exist by now, because building the controls ends in RefreshParovani, which
    // asks whether FQueRadek is active. The row events come after the controls, since their
    // handlers write into the labels and edits.
    VytvorOvladace();
    PripojUdalostiRadku();
    // The content's current row is the row shown.
    FDsObsah->OnDataChange = [this](TDataSource*, TField* pole) {
        // Only a change that names no field is followed. A row being edited or inserted stays in
        // place even when the list moves, so unfinished input is not replaced by another row.
        if (!pole && FObsah && FObsah->Active() && !FObsah->IsEmpty() && !Edituje())
            SetIdRadku(FObsah->GetIdRadku());
    };
}

TFrameRadekDokladuPokl::~TFrameRadekDokladuPokl()
{
    // The child widgets are destroyed by the QFrame base, after this class's own members are gone.
    // The handlers are cleared first so that a late focus or data event cannot reach a destroyed
    // query.
    FMnozstvi->OnChangeOnExit = nullptr;
    FDsObsah->OnDataChange = nullptr;
    // FKurzy is set only once the rates window has been opened, hence the test.
    if (FKurzy)
        FKurzy->Odpojit();
    // A row still being edited is cancelled here, not saved; callers that want to keep it use
    // UlozZmeny beforehand.
    Odpojit();
}

void TFrameRadekDokladuPokl::VytvorOvladace()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* polozka = new QGroupBox(QStringLiteral("Položka řádku"), this);
    auto* l = new QGridLayout(polozka);
    FTypPolozky = new TKComboCiselnik(polozka);
    FTypPolozky->setObjectName(QStringLiteral("DbCmbCiselnikTypPolozky"));
    FTypPolozky->SetJmenoCiselniku(QStringLiteral("TYP_POLOZKY"));
    // Qt emits activated only for a choice made by the user, so ZobrazRadek can set the combo
    // without writing the type back into the row.
    connect(FTypPolozky, QOverload<int>::of(&QComboBox::activated), this, [this] { TypPolozkyZmena(); });
    FTypPolozky->OnExit = [this](QObject*) {
        // Type "P" asks for its paired document next.
        if (FQueRadek->State() == TDataSetState::dsInsert && FQueRadek->GetTypPolozky() == QLatin1Char('P'))
            FParDo->setFocus();
    };
    l->addWidget(new QLabel(QStringLiteral("Typ položky:"), polozka), 0, 0);
    l->addWidget(FTypPolozky, 0, 1);
    FLblParDo = new QLabel(QStringLiteral("Párovaný doklad:"), polozka);
    FLblParDo->setObjectName(QStringLiteral("LblParDo"));
    FParDo = new TKEditObjekt(polozka);
    FParDo->setObjectName(QStringLiteral("DbEdCisObjParDo"));
    FParDo->SetKodTridy(QStringLiteral("OBDO"));
    FParDo->OnUserChange = [this](QWidget*) {
        if (Edituje())
            FQueRadek->SetIdParDokladu(FParDo->IdObjektu());
    };
    // Issued, unpaid documents of the partner, on the side the desk's document pays.
    FParDo->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        // A side text starting with M offers documents of class OBDODDPR, any other text those of
        // OBDODDNA.
        const bool zavazek = KRadkyDokladu::Text(FDoklad, QStringLiteral("STRANA_ZASOB_DOKLA")).startsWith(u'M');
        zadost->SetKodTridy(zavazek ? QStringLiteral("OBDODDPR") : QStringLiteral("OBDODDNA"));
        TKSetFilterParams* params = zadost->DejFilterParams();
        params->NastavParam(kfs_Standard, QStringLiteral("VYSTAVEN_CHBSTATE"), true, 2, 1);
        params->NastavParam(kfs_Standard, QStringLiteral("UHRAZEN_CHBSTATE"), true, 2, 0);
        // Without a known partner the filter is left out, and the search is not narrowed to one
        // partner.
        const QString partner = FDoklad ? FDoklad->DejIdActor() : QString();
        if (!partner.isEmpty())
            params->NastavParam(kfs_Standard, QStringLiteral("ID_AKTER"), true, IdNaCislo(partner), IdNaCislo(partner));
    };
    l->addWidget(FLblParDo, 0, 2);
    l->addWidget(FParDo, 0, 3);
    FMnozstvi = new TKEdit(polozka);
    FMnozstvi->setObjectName(QStringLiteral("EdMnozstvi"));
    FMnozstvi->SetUserDataType(k_uFixed);
    FMnozstvi->setText(QStringLiteral("1"));
    // Refusals thrown by EdMnozstviExit end here, because Qt does not support exceptions passing
    // through its event handling.
    FMnozstvi->OnChangeOnExit = [this](QWidget*) {
        try {
            EdMnozstviExit();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("EdMnozstviExit"));
        }
    };
    FLblKodMeny = new QLabel(polozka);
    FLblKodMeny->setObjectName(QStringLiteral("LblKodMeny"));
    FBtnKurzy = new QPushButton(QStringLiteral("Kurzy"), polozka);
    FBtnKurzy->setObjectName(QStringLiteral("BtnKurzy"));
    FBtnKurzy->setToolTip(QStringLiteral("Zobrazit kurzovní lístek měny"));
    // A click on the button leaves the keyboard focus where it was, so opening the rates does not
    // count as leaving the amount field.
    FBtnKurzy->setFocusPolicy(Qt::NoFocus);
    connect(FBtnKurzy, &QPushButton::clicked, this, [this] { ZobrazKurzovniListek(); });
    l->addWidget(new QLabel(QStringLiteral("Částka:"), polozka), 1, 0);
    l->addWidget(FMnozstvi, 1, 1);
    l->addWidget(FLblKodMeny, 1, 2);
    l->addWidget(FBtnKurzy, 1, 3, Qt::AlignLeft);
    FNazev = new QLineEdit(polozka);
    FNazev->setObjectName(QStringLiteral("DbEdNazev"));
    // textEdited reports typing only; the setText in ZobrazRadek does not come back here as an
    // edit.
    connect(FNazev, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (Edituje())
            FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(text);
    });
    l->addWidget(new QLabel(QStringLiteral("Název:"), polozka), 2, 0);
    l->addWidget(FNazev, 2, 1, 1, 3);
    hlavni->addWidget(polozka);

    auto* spodek = new QHBoxLayout;
    auto* predkontace = new QGroupBox(QStringLiteral("Předkontace"), this);
    auto* p = new QGridLayout(predkontace);
    FPredkontace = new QLabel(predkontace);
    FPredkontace->setObjectName(QStringLiteral("LblPredkontaceNazev"));
    FUcty = new QLabel(predkontace);
    FUcty->setObjectName(QStringLiteral("LblPredkontaceUcty"));
    FBtnPredkontace = new QPushButton(QStringLiteral("Předkontace"), predkontace);
    FBtnPredkontace->setObjectName(QStringLiteral("BtnPredkontace"));
    FBtnPredkontace->setToolTip(QStringLiteral("Přiřadit předkontaci základu"));
    // Stays disabled until RefrTlacitka finds a row that may be assigned a pre-contation.
    FBtnPredkontace->setEnabled(false);
    connect(FBtnPredkontace, &QPushButton::clicked, this, [this] { Predkontace(); });
    p->addWidget(new QLabel(QStringLiteral("Název:"), predkontace), 0, 0);
    p->addWidget(FPredkontace, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("Účty MD/Dal:"), predkontace), 1, 0);
    p->addWidget(FUcty, 1, 1);
    p->addWidget(FBtnPredkontace, 2, 1, Qt::AlignRight);
    spodek->addWidget(predkontace, 1);

    FGbOceneni = new QGroupBox(QStringLiteral("Ocenění"), this);
    FGbOceneni->setObjectName(QStringLiteral("GbOceneni"));
    auto* o = new QGridLayout(FGbOceneni);
    FLblPomer = new QLabel(QStringLiteral("Poměr"), FGbOceneni);
    FLblPomer->setObjectName(QStringLiteral("LblPomer"));
    FPomer = new QLabel(FGbOceneni);
    FPomer->setObjectName(QStringLiteral("LblPomerHodnota"));
    FLblNM = new QLabel(FGbOceneni);
    FCastkaNM = new QLabel(FGbOceneni);
    FCastkaNM->setObjectName(QStringLiteral("LblCastkaNM"));
    FLblOM = new QLabel(FGbOceneni);
    FCastkaOM = new QLabel(FGbOceneni);
    FCastkaOM->setObjectName(QStringLiteral("LblCastkaOM"));
    FLblNeniCo = new QLabel(FGbOceneni);
    FLblNeniCo->setObjectName(QStringLiteral("LblNeniCoZobrazovat"));
    FLblNeniCo->setText(QStringLiteral("Pro doklad v národní měně není důvod\r\nzobrazovat hodnoty ocenění"));
    for (QLabel* castka : {FPomer, FCastkaNM, FCastkaOM})
        castka->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    o->addWidget(FLblPomer, 0, 0);
    o->addWidget(FPomer, 0, 1);
    o->addWidget(FLblNM, 1, 0);
    o->addWidget(FCastkaNM, 1, 1);
    o->addWidget(FLblOM, 2, 0);
    o->addWidget(FCastkaOM, 2, 1);
    // Lies over the same three rows and two columns as the six valuation labels. RefreshOceneni
    // shows either this text or the values, so the two must not be made visible together.
    o->addWidget(FLblNeniCo, 0, 0, 3, 2);
    spodek->addWidget(FGbOceneni, 1);
    hlavni->addLayout(spodek);
    hlavni->addStretch();
    RefreshParovani();
}

void TFrameRadekDokladuPokl::PripojUdalostiRadku()
{
    TKWQueryRadekObsahuPenDokl* q = FQueRadek.get();
    // Covers changes the query finds unsaved by itself; the explicit save actions here go through
    // PostWithoutAsking instead.
    q->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Máte rozpracovaný řádek dokladu.\r\nChcete změny uložit?"), TMsgDlgType::mtConfirmation,
            mbYes | mbNo | mbCancel));
    };
    // ZkontrolujRadek refuses a row by throwing, so the exception comes out of the post call.
    // UlozZmeny turns it into false, whereas ProvedAkci and VytvorRadek let it reach their caller.
    q->BeforePost = [this](TDataSet*) { ZkontrolujRadek(); };
    q->AfterScroll = [this](TDataSet*) {
        ZobrazRadek();
        RefreshParovani();
        RefreshOceneni();
    };
    q->OnRefrPredkontace = [this](TDataSet*) { RefrPredkontace(); };
    q->OnRefrCastky = [this](TDataSet*) { RefrCastky(); };
}

// ---- attaching --------------------------------------------------------------------------

void TFrameRadekDokladuPokl::Pripojit(TKWQueryTridaDoklPokl* doklad, TKWQueryObsah* obsah)
{
    if (!doklad) {
        TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Frame nemá dataset QueDoklad"));
        return;
    }
    // Attaching again first drops the previous row together with any edit in progress.
    if (FQueRadek->Active())
        Odpojit();
    FDoklad = doklad;
    FObsah = obsah;
    FDsDoklad->SetDataSet(doklad);
    FDsObsah->SetDataSet(obsah);
    // Connection, class and document source are set before Open, so that the query opens over the
    // new document.
    FQueRadek->SetConnection(KConnection(doklad));
    FQueRadek->SetKodTridy(doklad->GetKodTridy());
    FQueRadek->SetDsDoklad(FDsDoklad.get());
    const QString domaci = GlobPokl() ? GlobPokl()->OwnCurrency() : QString();
    FLblNM->setText(QStringLiteral("Částka v nár.měně [%1]:").arg(domaci));
    FLblOM->setText(QStringLiteral("Částka v oper.měně [%1]:").arg(doklad->GetMena()));
    FMenaDokladu = doklad->GetMena();
    FLblKodMeny->setText(MenaPlatby());
    // Sets FZobrazuje for the new currencies before the row opens; the amounts themselves follow
    // once the query is active.
    RefreshOceneni();
    // The row comes from the list's current position. The document's first row is used only when
    // no list was given at all; a list that is closed or empty gives no id, and the query then
    // opens with "0".
    QString id = obsah && obsah->Active() && !obsah->IsEmpty() ? obsah->GetIdRadku() : QString();
    if (id.isEmpty() && !obsah)
        id = doklad->DejIdPrvnihoRadku();
    FQueRadek->SetIdRadku(id.isEmpty() ? QStringLiteral("0") : id);
    FQueRadek->Open();
    ZobrazRadek();
    RefreshParovani();
    RefreshOceneni();
    RefrTlacitka();
    // A document already in edit takes its row along, but akEditovat still refuses it when the
    // document is issued or posted.
    if (doklad->State() == TDataSetState::dsEdit)
        ProvedAkci(akEditovat);
}

// Discards an unfinished edit and closes the row query. FDoklad and FObsah stay set, so akOtevrit
// can open the query again without another Pripojit.
void TFrameRadekDokladuPokl::Odpojit()
{
    if (!FQueRadek->Active())
        return;
    if (Edituje())
        FQueRadek->Cancel();
    FQueRadek->Close();
}

// Returns true when nothing was being edited as well as after a successful post. An abort gives
// false without a message, while other errors are passed to ZpracujVyjimku first.
bool TFrameRadekDokladuPokl::UlozZmeny()
{
    if (!Edituje())
        return true;
    try {
        FQueRadek->PostWithoutAsking();
    } catch (const EAbort&) {
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozZmeny"));
        return false;
    }
    // A post that leaves the query in edit or insert state counts as not saved.
    return !Edituje();
}

bool TFrameRadekDokladuPokl::JeOtevreno() const
{
    return FQueRadek->Active();
}

bool TFrameRadekDokladuPokl::Edituje() const
{
    return FQueRadek->State() == TDataSetState::dsEdit || FQueRadek->State() == TDataSetState::dsInsert;
}

// Rows may be edited only while the document is neither issued nor posted; with no document
// attached the answer is false.
bool TFrameRadekDokladuPokl::DokladOtevreny() const
{
    return FDoklad && !KRadkyDokladu::Priznak(FDoklad, QStringLiteral("VYSTAVEN_DOKLA"))
        && !KRadkyDokladu::Priznak(FDoklad, QStringLiteral("ZAUCTOVAN_DOKLA"));
}

bool TFrameRadekDokladuPokl::JeSablona() const
{
    return KRadkyDokladu::Priznak(FDoklad, QStringLiteral("SABLONA_OBJCT"));
}

QString TFrameRadekDokladuPokl::MenaDokladu() const
{
    return FDoklad ? FDoklad->GetMena() : QString();
}

QString TFrameRadekDokladuPokl::MenaPlatby() const
{
    return FDoklad ? FDoklad->GetMenaPedok() : QString();
}

// Ignores an empty id, "0" and the id already shown, so repeated notices from the content list do
// not set the same row again.
void TFrameRadekDokladuPokl::SetIdRadku(const QString& idRadku)
{
    if (!FQueRadek->Active() || idRadku.isEmpty() || idRadku == QLatin1String("0") || idRadku == FQueRadek->IdRadku())
        return;
    FQueRadek->SetIdRadku(idRadku);
}

// ---- operations -------------------------------------------------------------------------

void TFrameRadekDokladuPokl::ProvedAkci(int akce, const QVariantMap& parametry)
{
    // Opening is the one action that works on a closed query, and it needs an attached document.
    // The others are skipped without an error when no row is open.
    if (akce == akOtevrit) {
        if (!FQueRadek->Active() && FDoklad)
            FQueRadek->Open();
    } else if (FQueRadek->Active()) {
        switch (akce) {
        case akVlozit:
            FQueRadek->Insert();
            // The paired document is set before the amount, so an amount given by the caller is
            // the last one written.
            if (parametry.contains(QStringLiteral("IDPARDO")))
                FQueRadek->SetIdParDokladu(parametry.value(QStringLiteral("IDPARDO")).toString());
            if (parametry.contains(QStringLiteral("CASTKAPLATBY")))
                FQueRadek->SetMnozstvi(Currency::FromDouble(parametry.value(QStringLiteral("CASTKAPLATBY")).toDouble()));
            ZobrazRadek();
            RefreshParovani();
            RefrCastky();
            break;
        case akEditovat:
            // An issued or posted document keeps its rows: the edit refuses silently.
            if (DokladOtevreny()) {
                FQueRadek->Edit();
                ZobrazRadek();
            }
            break;
        case akZrusit:
            // Cancel has two meanings: during an edit it throws the changes away, otherwise it
            // rereads the row.
            if (Edituje())
                FQueRadek->Cancel();
            else
                FQueRadek->Refresh();
            ZobrazRadek();
            RefrCastky();
            break;
        case akUlozit:
            if (Edituje())
                FQueRadek->PostWithoutAsking();
            break;
        case akUlozitAObnovit:
            if (Edituje()) {
                // Read before the post, because afterwards the query is no longer in insert state
                // and a new row could not be told from an edited one.
                const bool vklada = FQueRadek->State() == TDataSetState::dsInsert;
                FQueRadek->PostWithoutAsking();
                ObnovObsah(vklada);
            }
            break;
        case akZavrit:
            Odpojit();
            break;
        default:
            break;
        }
    }
    // Runs after each action, even one that did nothing, because the button depends on the query's
    // state.
    RefrTlacitka();
}

void TFrameRadekDokladuPokl::ObnovObsah(bool bylVlozen)
{
    if (!FObsah || !FObsah->Active())
        return;
    // The id is taken before the list is touched. Reopening the list can fire the handler of
    // FDsObsah, which may move FQueRadek to another row.
    const QString id = FQueRadek->IdRadku();
    // A new row needs the list reopened and then found by its id; for an edited row a refresh is
    // enough.
    if (bylVlozen) {
        FObsah->Close();
        FObsah->Open();
        FObsah->Locate(QStringLiteral("ID_DOKOB"), IdNaCislo(id), {});
    } else {
        FObsah->Refresh();
    }
}

// Adds a row in code and returns its id. A query that was closed is opened for the work and closed
// again, on success and on failure alike; an open one stays open and shows the new row. Errors are
// rethrown once the unfinished row has been cancelled.
QString TFrameRadekDokladuPokl::VytvorRadek(QChar typPolozky, const QString& nazev, Currency castka,
                                            const QString& idParDokladu)
{
    const bool otevreno = FQueRadek->Active();
    QString id;
    try {
        if (!otevreno)
            FQueRadek->Open();
        FQueRadek->Insert();
        FQueRadek->SetTypPolozky(typPolozky);
        FQueRadek->FieldByName(QStringLiteral("NAZEV_DOKOV"))
            ->SetAsString(nazev.isEmpty() ? QStringLiteral("Nový řádek dokladu") : nazev);
        // Type, name and paired document go in before the amount. A zero amount means none was
        // given and leaves the one the row already has.
        if (!idParDokladu.isEmpty())
            FQueRadek->SetIdParDokladu(idParDokladu);
        if (castka != Currency())
            FQueRadek->SetMnozstvi(castka);
        // The row passes the checks a typed row passes.
        FQueRadek->PostWithoutAsking();
        // Must be read before the query is closed below.
        id = FQueRadek->IdRadku();
    } catch (...) {
        if (Edituje())
            FQueRadek->Cancel();
        if (!otevreno)
            FQueRadek->Close();
        throw;
    }
    if (!otevreno)
        FQueRadek->Close();
    else
        SetIdRadku(id);
    RefrTlacitka();
    return id;
}

// ---- checks -----------------------------------------------------------------------------

void TFrameRadekDokladuPokl::Odmitni(const QString& kod)
{
    // Does not return, so the callers need no else branch and a row is refused for the first rule
    // it breaks.
    throw ExceptLumravia(QString(), {}, kve_0, FQueRadek.get(), RutinaKontrolPokl, kod);
}

// Prepares the row and then checks it, in this order: VAT is cleared, the amounts are stored, and
// only then are the rules tested. Each refusal carries its own code.
void TFrameRadekDokladuPokl::ZkontrolujRadek()
{
    // A cash row carries no VAT.
    FQueRadek->FieldByName(QStringLiteral("JEDN_DPH_DOKOB"))->SetAsFloat(0);
    FQueRadek->SetDphCelk(Currency());
    FQueRadek->UlozCastky();
    if (FQueRadek->GetIdProdu().isEmpty())
        Odmitni(QStringLiteral("38502"));
    // Zero is refused as well as a negative amount; only a template may hold either.
    if (FQueRadek->Ceny().Mnozstvi <= Currency() && !JeSablona())
        Odmitni(QStringLiteral("1501"));
    // This is the ratio RefrCastky shows between payment and document currency. It must be above
    // zero, for templates too.
    if (FQueRadek->Ceny().CkJednBez <= 0)
        Odmitni(QStringLiteral("38503"));
    // Only type P requires a paired document; other types pass without one.
    if (FQueRadek->GetTypPolozky() == QLatin1Char('P') && FQueRadek->GetIdParDokladu().isEmpty())
        Odmitni(QStringLiteral("38507"));
}

// Takes the typed amount into the row, rounded to four decimals, so 12.34567 becomes 12.3457. Zero
// or less is refused unless the document is a template, and the row then keeps its former amount.
void TFrameRadekDokladuPokl::EdMnozstviExit()
{
    if (!Edituje())
        return;
    const Currency castka = Currency::FromDouble(StrToFloat(FMnozstvi->text())).RoundTo(4);
    if (castka > Currency() || JeSablona()) {
        FQueRadek->SetMnozstvi(castka);
        RefrCastky();
        return;
    }
    Odmitni(QStringLiteral("1501"));
}

// ---- display ----------------------------------------------------------------------------

void TFrameRadekDokladuPokl::ZobrazRadek()
{
    if (!FQueRadek->Active())
        return;
    // The same fields serve for viewing and editing; outside an edit they are locked.
    const bool pise = Edituje();
    FTypPolozky->SetHodnota(QString(FQueRadek->GetTypPolozky()));
    FParDo->SetIdObjektu(FQueRadek->GetIdParDokladu());
    FNazev->setText(KRadkyDokladu::Text(FQueRadek.get(), QStringLiteral("NAZEV_DOKOV")));
    FNazev->setReadOnly(!pise);
    FTypPolozky->setEnabled(pise);
    FParDo->SetReadOnly(!pise);
    FMnozstvi->SetReadOnly(!pise);
    RefrCastky();
    RefrPredkontace();
}

void TFrameRadekDokladuPokl::TypPolozkyZmena()
{
    // Only the first character of the combo's value counts, in upper case, so "p" is stored as P.
    // An empty choice leaves the row's type unchanged.
    if (Edituje() && !FTypPolozky->Hodnota().isEmpty())
        FQueRadek->SetTypPolozky(FTypPolozky->Hodnota().at(0).toUpper());
    RefreshParovani();
}

void TFrameRadekDokladuPokl::RefreshParovani()
{
    // The open row decides, and the combo is asked only while the query is closed. After a choice
    // made outside an edit, the visibility therefore still follows the stored type.
    const QString typ = FQueRadek->Active() ? QString(FQueRadek->GetTypPolozky()) : FTypPolozky->Hodnota();
    const bool parovany = typ.startsWith(u'P');
    FLblParDo->setVisible(parovany);
    FParDo->setVisible(parovany);
}

// False only when payment, document and home currency are all the same. With all three CZK there
// is nothing to convert; EUR for payment and document against CZK at home gives true.
bool TFrameRadekDokladuPokl::ZobrazujeOceneni() const
{
    const QString domaci = GlobPokl() ? GlobPokl()->OwnCurrency() : QString();
    return !(MenaPlatby() == MenaDokladu() && MenaDokladu() == domaci);
}

void TFrameRadekDokladuPokl::RefreshOceneni()
{
    // The result is kept in FZobrazuje, which RefrCastky reads to decide whether to go past the
    // amount field, so it has to be set before that call.
    FZobrazuje = ZobrazujeOceneni();
    for (QWidget* w : {FLblPomer, FPomer, FLblNM, FCastkaNM, FLblOM, FCastkaOM})
        w->setVisible(FZobrazuje);
    FLblNeniCo->setVisible(!FZobrazuje);
    // Must follow the loop above, which shows the ratio too; RefrCastky hides it again when
    // payment and document currency agree.
    if (FZobrazuje)
        RefrCastky();
}

void TFrameRadekDokladuPokl::RefrCastky()
{
    if (!FQueRadek->Active())
        return;
    const TKCenyRadku& ceny = FQueRadek->Ceny();
    // Written before the FZobrazuje test, since the amount is shown even when the valuation is
    // hidden.
    FMnozstvi->setText(FormatFloat(QStringLiteral("0.00"), ceny.Mnozstvi.ToDouble()));
    if (!FZobrazuje)
        return;
    // A payment in EUR on a CZK document shows "Poměr EUR/CZK" and the ratio. With EUR on both
    // sides and CZK at home the ratio is hidden, but both converted amounts remain.
    const bool pomer = MenaPlatby() != MenaDokladu();
    FLblPomer->setVisible(pomer);
    FPomer->setVisible(pomer);
    FLblPomer->setText(QStringLiteral("Poměr ") + MenaPlatby() + u'/' + MenaDokladu());
    FPomer->setText(FormatFloat(QStringLiteral("0.000000"), ceny.CkJednBez));
    // When the home-currency amount cannot be obtained, its label is left blank and the rest of
    // the row is still shown.
    try {
        FCastkaNM->setText(CastkaPokl(FQueRadek->DejCastkuNM().ToDouble()));
    } catch (std::exception&) {
        FCastkaNM->clear();
    }
    FCastkaOM->setText(CastkaPokl(ceny.CnCelkBez.ToDouble()));
}

void TFrameRadekDokladuPokl::RefrPredkontace()
{
    const TKTextyPredkontace& p = FQueRadek->PredkontaceZakl();
    FPredkontace->setText(p.Nazev);
    // Without a login the accounts are written as if cost centres were off.
    FUcty->setText(TextUctuPredkontace(p, GlobPokl() && GlobPokl()->Strediskova));
}

void TFrameRadekDokladuPokl::RefrTlacitka()
{
    // Tests the posted flag alone, so the button stays available on an issued document although
    // its rows can no longer be edited. The row must be in browse state, which means a running
    // edit has to be saved or cancelled first.
    FBtnPredkontace->setEnabled(FQueRadek->Active() && FDoklad && !KRadkyDokladu::Priznak(FDoklad, QStringLiteral("ZAUCTOVAN_DOKLA"))
                                && FQueRadek->State() == TDataSetState::dsBrowse && !FQueRadek->IsEmpty());
}

// ---- dialogs ----------------------------------------------------------------------------

void TFrameRadekDokladuPokl::Predkontace()
{
    if (!FDoklad || !FQueRadek->Active())
        return;
    try {
        // The dialog works directly on the row query, so the whole row is redrawn afterwards.
        ZvolPredkontaciRadku(window(), FDoklad, *FQueRadek);
        ZobrazRadek();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnPredkontaceClick"));
    }
}

void TFrameRadekDokladuPokl::ZobrazKurzovniListek()
{
    try {
        // The window is built at the first click and then reused. Connection and bank are set only
        // at that time; the currency is set at each click.
        if (!FOknoKurzu) {
            FOknoKurzu = std::make_unique<TKForm>(window());
            FOknoKurzu->setObjectName(QStringLiteral("FormKurzovniListek"));
            FOknoKurzu->setWindowTitle(QStringLiteral("Kurzovní lístek"));
            FOknoKurzu->SetPosition(TPosition::poOwnerFormCenter);
            // The window is the Qt parent and owns this frame; FKurzy is only a pointer to it and
            // is valid as long as FOknoKurzu lives.
            FKurzy = new TFrameMenaBankaKurzy(FOknoKurzu.get());
            (new QVBoxLayout(FOknoKurzu.get()))->addWidget(FKurzy);
            FKurzy->Pripojit(*KConnection(FDoklad));
            FKurzy->SetBanka(GlobPokl() ? GlobPokl()->IdCentralBank : QString(), true);
            // Typed rates are saved before the window goes.
            FOknoKurzu->OnCloseQuery = [this](TKForm*, bool& lzeZavrit) { lzeZavrit = FKurzy->DataUlozena(); };
            FOknoKurzu->resize(FKurzy->size());
        }
        // The currency is looked up from the row's current product each time, so the reused window
        // follows the row shown.
        FKurzy->SetMena(KRadkyDokladu::MenaPlatidla(*KConnection(FDoklad), FQueRadek->GetIdProdu()));
        ZobrazFormular(FOknoKurzu.get(), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KEditKurzClickButton"));
    }
}
