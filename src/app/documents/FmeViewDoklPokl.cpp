/*
 * Shows a cash document and, when it is created to pay another document, fills it in from that
 * document. A creation request first passes a check for an earlier payment; the insert then
 * prefills the header, and the payment's amount, row type and paid document wait in fields until
 * the save. The save turns them into the single row and recounts the header's totals. A single-row
 * document is edited through an embedded row frame that follows the header query's state: editing
 * the header edits the row, cancelling cancels it. State changes, reloads and desk changes arrive
 * through handlers chained onto the data source and the query.
 */
#include "app/documents/FmeViewDoklPokl.h"

#include "app/documents/FramRadekDokladuPokl.h"
#include "app/documents/model/KUhradaHotove.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Used for the query, the base constructor and the registration alike; the three have to agree on
// one class.
const QString KodTridyPokl = QStringLiteral("OBDOPEPO");
// Serves both as the class of a master object and as the class of a paid document's container, so
// either way the desk ends up as the new document's parent.
const QString KodPokladny = QStringLiteral("OBSLDKPO");

// Runs while the base constructor's arguments are evaluated, before any member of the viewer
// exists, so it can use only global objects. The concrete type made here is what QuePokl() casts
// back to.
TKWQueryTridaDokla* NovyDotazPokladnihoDokladu()
{
    auto* query = new TKWQueryTridaDoklPokl(nullptr);
    query->setObjectName(QStringLiteral("QuePoklDokl"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(KodTridyPokl);
    return query;
}

// The same connection the document query gets, so the row recount in DoPostDependent goes over the
// connection of the save itself.
TKSQLConnection& SpojeniPokl() { return TDbZakl::Current().WDbLumravia(); }

// A closed or empty query, a missing field and a null value all read as false, so callers can ask
// about a flag without checking the record first.
bool PriznakPokl(TKWQueryTrida* query, const char* pole)
{
    const TField* f = query->Active() && !query->IsEmpty() ? query->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() && f->AsBoolean();
}

// Gives an empty string for a closed query or a missing field. Callers treat that as "not set",
// for instance no desk in OTEC_OBJCT.
QString TextPokl(TKWQueryTrida* query, const char* pole)
{
    const TField* f = query->Active() ? query->FindField(QLatin1String(pole)) : nullptr;
    return f ? f->AsString() : QString();
}

// The number picks the grammatical case: 4 for the sentence in the dialog about an existing
// payment, 2 for the name of the new document. Empty when the object has no data class.
QString NazevTridyVPaduPokl(const TKDatObjekt& objekt, int pad)
{
    return objekt.DatovaTrida() ? objekt.DatovaTrida()->DejNazevVPadu(pad) : QString();
}

// Compares only the beginning of the code, so classes derived by a longer code count too: "OBDODD"
// followed by more letters passes, "OBDOPEPO" does not.
bool JeUhrazovanyDokladPokl(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBDODD")) || kodTridy.startsWith(QLatin1String("OBDOZL"));
}

} // namespace

// The controls are built before the handlers are attached, because the handlers reach straight for
// them without a null check.
TFmViewDoklPokl::TFmViewDoklPokl(QWidget* owner) : TFmViewDokl(owner, KodTridyPokl, NovyDotazPokladnihoDokladu())
{
    setObjectName(QStringLiteral("FmViewDoklPokl"));
    VytvorDetail();
    // The capture copies the handler already set before the assignment replaces it. Calling that
    // copy first keeps the earlier behaviour; without it the previous handler would be lost.
    QuePokl()->OnMenaDoklaChange = [this, predchozi = QuePokl()->OnMenaDoklaChange](TDataSet* dataSet) {
        if (predchozi)
            predchozi(dataSet);
        RefrKurzy();
    };
    TDataSource* zdroj = DsObjekt();
    zdroj->OnStateChange = [this, predchozi = zdroj->OnStateChange](TDataSource* sender) {
        if (predchozi)
            predchozi(sender);
        StavObjektuZmena();
    };
    zdroj->OnDataChange = [this, predchozi = zdroj->OnDataChange](TDataSource* sender, TField* field) {
        if (predchozi)
            predchozi(sender, field);
        // The desk decides which currencies the content may have, so the list is refilled as soon
        // as the parent changes during editing. Notifications without a particular field are
        // skipped.
        if (field && field->FieldName() == QLatin1String("OTEC_OBJCT") && EditujeDoklad())
            NaplnMenyPokladny();
    };
}

// The row frame is a child widget, which Qt deletes only in the base QWidget destructor. It is
// detached here, while the viewer is still whole, so it does not stay tied to the query during the
// teardown.
TFmViewDoklPokl::~TFmViewDoklPokl()
{
    FFrameRadek->Odpojit();
}

void TFmViewDoklPokl::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDoklPokl(vlastnik); };
    trida.ZpracujZadost = &TFmViewDoklPokl::ZpracujZadostPokl;
    RegistrujProhlizec(KodTridyPokl, QStringLiteral("TFmViewDoklPokl"), QStringLiteral("Prohlížeč pokladního dokladu"),
                       trida, false, 0);
}

// An unchecked cast: it holds only as long as the constructor hands the base a query made by
// NovyDotazPokladnihoDokladu.
TKWQueryTridaDoklPokl* TFmViewDoklPokl::QuePokl() const
{
    return static_cast<TKWQueryTridaDoklPokl*>(QueDoklad());
}

// Returning false stops the request, true lets it go on. The question is asked only when a new
// document is being created from a payable one that already has a cash payment; any other request
// accepted by the base passes straight through.
bool TFmViewDoklPokl::ZpracujZadostPokl(TKBaseZadostOprohlizec& zadost)
{
    if (!TFmView::ZpracujZadost(zadost, &TFmViewDokl::OmezSablonyNaRodice))
        return false;
    const TKDatObjekt* master = zadost.MasterObjekt();
    if (!master || !zadost.JeRezimZalozeni() || !JeUhrazovanyDokladPokl(master->KodTridy()))
        return true;
    // Empty means no earlier payment, so there is nothing to ask. The value "-1" is not a document
    // id; it only makes the list of choices be built with false instead of true.
    const QString existujici = KUhradaHotove::PokladniDokladParovani(SpojeniPokl(), master->Id());
    if (existujici.isEmpty())
        return true;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Nový pokladní doklad"));
    dialog.SetInfoText(KUhradaHotove::InfoExistujiciUhrady(NazevTridyVPaduPokl(*master, 4), master->Cislo()));
    dialog.SetRadioGroupTitle(QStringLiteral("Vaše volba"));
    dialog.SetItems(KUhradaHotove::VolbyExistujiciUhrady(existujici != QLatin1String("-1")));
    dialog.SetPovinnyVyber(true);
    if (!dialog.Execute())
        return false;
    // Choice "1" opens the existing document and ends the request, since the return below is then
    // false. Only "2" continues to a new document; cancelling the dialog has already returned
    // false.
    if (dialog.SelectedItem() == QLatin1String("1"))
        TGlobAkce::Current().OtevriProhlizecId(existujici, nullptr, false);
    return dialog.SelectedItem() == QLatin1String("2");
}

// Builds the page once. Widgets kept in members are those that later methods show, lock or refill;
// the rest live only through their parent and their field binding.
void TFmViewDoklPokl::VytvorDetail()
{
    QWidget* detail = VytvorRolovanyDetail();
    auto* rozvrh = new QGridLayout(detail);

    auto* hlavicka = new QGroupBox(detail);
    auto* formular = new QFormLayout(hlavicka);
    auto* druh = new TKDBComboCiselnik(hlavicka);
    druh->SetJmenoCiselniku(QStringLiteral("TYP_POKL_DOK"));
    formular->addRow(QStringLiteral("Druh"), Pole(druh, "PV_PODOK"));
    FEdPokladna = PoleObjekt(hlavicka, "OTEC_OBJCT", "OBSLDKPO");
    FEdPokladna->SetPovinny(true);
    formular->addRow(QStringLiteral("Pokladna"), FEdPokladna);
    formular->addRow(QStringLiteral("Zodpovídá"), PoleObjekt(hlavicka, "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    QWidget* nazev = Pole(new TKDBEdit(hlavicka), "NAZEV_OBJCT");
    SetPrvniEdit(nazev);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QStringLiteral("Naše číslo"), PoleText(hlavicka, "CISLO_OBJCT"));
    auto* stav = new QLabel(hlavicka);
    stav->setObjectName(QStringLiteral("LblStav"));
    formular->addRow(QStringLiteral("Stav"), stav);
    SetLblStav(stav);
    auto* jednoradkovy = Pole(new TKDBCheckBox(hlavicka), "JEDNORADKOVY_PODOK");
    jednoradkovy->setText(QStringLiteral("Jednořádkový"));
    FChkJednoradkovy = jednoradkovy;
    // The toggled signal also fires when the box is changed by the program, such as on a record
    // being displayed, which is why JednoradkovyZmena tests for editing first.
    connect(FChkJednoradkovy, &QCheckBox::toggled, this, [this] { JednoradkovyZmena(); });
    formular->addRow(QString(), FChkJednoradkovy);
    rozvrh->addWidget(hlavicka, 0, 0);

    FGrpPlatce = new QGroupBox(QStringLiteral("Plátce / Příjemce"), detail);
    FGrpPlatce->setObjectName(QStringLiteral("GrpPlatce"));
    auto* rozvrhPlatce = new QVBoxLayout(FGrpPlatce);
    rozvrhPlatce->addWidget(PoleObjekt(FGrpPlatce, "ID_PLAT_PRIJ_PEDOK", "OBSU"));
    auto* ucty = new QGroupBox(QStringLiteral("Účty"), detail);
    auto* formularUctu = new QFormLayout(ucty);
    const QString napovedaUctu = QStringLiteral("Pokud je účet určen, pak bude na této straně v dokladu povinný");
    FEdUcetMD = Pole(new TKDBEdit(ucty), "UCET_MD_DOKLA");
    FEdUcetDal = Pole(new TKDBEdit(ucty), "UCET_DAL_DOKLA");
    FEdUcetMD->setToolTip(napovedaUctu);
    FEdUcetDal->setToolTip(napovedaUctu);
    formularUctu->addRow(QStringLiteral("Má dáti"), FEdUcetMD);
    formularUctu->addRow(QStringLiteral("Dal"), FEdUcetDal);
    FChkParovatelny = new QCheckBox(QStringLiteral("Párovatelný doklad"), ucty);
    FChkParovatelny->setObjectName(QStringLiteral("ChkParovatelny"));
    // This box is not bound to a field. The clicked signal comes from the user's action and not
    // from setChecked, so displaying a record does not write the pairing side.
    connect(FChkParovatelny, &QCheckBox::clicked, this, [this](bool zaskrtnuto) { ParovatelnyClick(zaskrtnuto); });
    formularUctu->addRow(QString(), FChkParovatelny);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(FGrpPlatce);
    vpravo->addWidget(ucty);
    rozvrh->addLayout(vpravo, 0, 1);

    FText = Pole(new TKDBMemo(detail), "TEXT_OBJCT");
    FText->setMaximumHeight(80);
    rozvrh->addWidget(FText, 1, 0, 1, 2);
    FFrameRadek = new TFrameRadekDokladuPokl(detail);
    FFrameRadek->setObjectName(QStringLiteral("FrameRadekDokladuPokl"));
    // Hidden until ZobrazRadek finds a stored single-row document; the frame and the save button
    // below it are never shown together.
    FFrameRadek->hide();
    rozvrh->addWidget(FFrameRadek, 2, 0, 1, 2);
    FBtnUlozitHlavicku = new QPushButton(QStringLiteral("Uložit hlavičku a pokračovat v zadávání částky ..."), detail);
    FBtnUlozitHlavicku->setObjectName(QStringLiteral("BtnUlozitHlavicku"));
    FBtnUlozitHlavicku->setToolTip(QStringLiteral("Uložit data editovaného objektu"));
    FBtnUlozitHlavicku->hide();
    connect(FBtnUlozitHlavicku, &QPushButton::clicked, this, [this] { ActSaveObjektExecute(false); });
    rozvrh->addWidget(FBtnUlozitHlavicku, 3, 0, 1, 2);

    auto* datumy = new QGroupBox(QStringLiteral("Datumy"), detail);
    auto* formularDatumu = new QFormLayout(datumy);
    formularDatumu->addRow(QStringLiteral("Usk.úč.př."), Pole(new TKDBEdit(datumy), "DAT_VZNIK_OBJCT"));
    rozvrh->addWidget(datumy, 4, 0);

    auto* castky = new QGroupBox(detail);
    auto* mrizka = new QGridLayout(castky);
    mrizka->addWidget(new QLabel(QStringLiteral("Operativní"), castky), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Národní měna"), castky), 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Celkem"), castky), 1, 0);
    mrizka->addWidget(PoleText(castky, "CAST_CELK_DOKLA"), 1, 1);
    mrizka->addWidget(PoleText(castky, "CAST_C_NM_DOKLA"), 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Měna"), castky), 2, 0);
    FEdMenaDokladu = Pole(new TKDBEdit(castky), "MENA_DOKLA");
    mrizka->addWidget(FEdMenaDokladu, 2, 1);
    mrizka->addWidget(Pole(new TKDBEdit(castky), "KURS_DOKLA"), 2, 2);
    FLblKurzOperativy = new QLabel(castky);
    FLblKurzOperativy->setObjectName(QStringLiteral("LblKurzOperativy"));
    mrizka->addWidget(FLblKurzOperativy, 2, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Měna obsahu"), castky), 3, 0);
    FCmbMenaObsahu = new QComboBox(castky);
    FCmbMenaObsahu->setObjectName(QStringLiteral("CmbMenaObsahu"));
    // textActivated reports only a choice made by the user, so refilling the list or selecting the
    // record's currency does not write to the document.
    connect(FCmbMenaObsahu, &QComboBox::textActivated, this, [this](const QString& mena) { MenaObsahuZmena(mena); });
    mrizka->addWidget(FCmbMenaObsahu, 3, 1);
    mrizka->addWidget(Pole(new TKDBEdit(castky), "KURS_PEDOK"), 3, 2);
    FLblKurzObsahu = new QLabel(castky);
    FLblKurzObsahu->setObjectName(QStringLiteral("LblKurzObsahu"));
    mrizka->addWidget(FLblKurzObsahu, 3, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Obsah celkem"), castky), 4, 0);
    FLblSoucetObsahu = new QLabel(castky);
    FLblSoucetObsahu->setObjectName(QStringLiteral("LblSoucetObsahu"));
    mrizka->addWidget(FLblSoucetObsahu, 4, 1);
    rozvrh->addWidget(castky, 4, 1);
    rozvrh->setRowStretch(5, 1);
}

bool TFmViewDoklPokl::JeSablona() const
{
    return PriznakPokl(QuePokl(), "SABLONA_OBJCT");
}

bool TFmViewDoklPokl::Vklada() const
{
    return QuePokl()->State() == TDataSetState::dsInsert;
}

bool TFmViewDoklPokl::EditujeDoklad() const
{
    return QuePokl()->State() == TDataSetState::dsEdit || Vklada();
}

// The neutral state: no paid document, a zero amount and row type 'B'. PredvyplnUhradu replaces it
// with type 'P' and the real values; a zero amount makes VytvorRadekPlatby create nothing.
void TFmViewDoklPokl::VycistiPlatbu()
{
    FIdPlacenehoDokladu.clear();
    FCastkaPlatby = Currency();
    FTypPolozky = QLatin1Char('B');
}

// Cleared before the insert begins, because a cancelled insert leaves its payment behind;
// otherwise the next document would get a row for the earlier one.
void TFmViewDoklPokl::InsertExecute(QObject* sender)
{
    VycistiPlatbu();
    TFmViewDokl::InsertExecute(sender);
}

// The master's class decides: a cash desk becomes the parent, a payable document starts the
// payment prefill, and anything else leaves just the base's values.
void TFmViewDoklPokl::PredvyplnNovyObjekt()
{
    TFmViewDokl::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master)
        return;
    const QString trida = master->KodTridy();
    if (trida == KodPokladny) {
        QuePokl()->FieldByName(QStringLiteral("OTEC_OBJCT"))->SetAsString(master->Id());
        SetPredvyplnitVazbu(false);
    } else if (JeUhrazovanyDokladPokl(trida)) {
        // A failure is reported and the insert stays open with whatever was filled so far. If
        // loading the paid document fails, the amount is still zero, so the save makes no row.
        try {
            PredvyplnUhradu(*master);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
        }
    }
}

void TFmViewDoklPokl::PredvyplnUhradu(const TKDatObjekt& master)
{
    TKSQLConnection& session = SpojeniPokl();
    const KUhradaHotove::TPlacenyDoklad placeny = KUhradaHotove::NactiPlacenyDoklad(session, master.Id());
    // Kept until the save, when VytvorRadekPlatby passes both to the row; the header record has no
    // part in this.
    FIdPlacenehoDokladu = master.Id();
    FTypPolozky = QLatin1Char('P');
    const KUhradaHotove::TPlatba platba =
        KUhradaHotove::PripravPlatbu(master.KodTridy(), placeny.Vystaven, placeny.Celkem, placeny.Zustatek);
    if (platba.NulovyZustatek)
        QuePokl()->ZpravaInfo(KUhradaHotove::ZpravaNulovyZustatek(), 0);
    QuePokl()->FieldByName(QStringLiteral("PV_PODOK"))->SetAsString(QString(platba.Druh));
    QuePokl()->SetZamknoutPV(platba.Zamknout);
    FCastkaPlatby = platba.Castka;
    TField* otec = QuePokl()->FieldByName(QStringLiteral("OTEC_OBJCT"));
    // The desk is picked in order: the paid document's own container if it is a cash desk, then a
    // value already in the record, then the default desk. With none of them the field stays null
    // and the user has to choose.
    if (placeny.TridaKontejneru == KodPokladny)
        otec->SetAsString(placeny.IdKontejneru);
    if (otec->IsNull()) {
        const QString vychozi = KUhradaHotove::VychoziPokladna(session);
        if (!vychozi.isEmpty())
            otec->SetAsString(vychozi);
    }
    // A master without a currency leaves the currency already in the new record.
    const QString mena = master.GetMena();
    if (!mena.isEmpty())
        QuePokl()->SetMena(mena);
    QuePokl()->FieldByName(QStringLiteral("NAZEV_OBJCT"))
        ->SetAsString(KUhradaHotove::NazevUhrady(NazevTridyVPaduPokl(master, 2), master.Cislo()));
    // Needed for the payment to become a row at all: DoPostDependent returns at once for a
    // document that is not single-row.
    QuePokl()->SetJednoradkovy(true);
}

// Locking the desk and loading its currencies both read OTEC_OBJCT, so they come after the record
// is inserted and prefilled.
void TFmViewDoklPokl::InitNovyObjekt()
{
    TFmViewDokl::InitNovyObjekt();
    QuePokl()->InsertExecute(KodPokladny);
    ZamkniPokladnu();
    NaplnMenyPokladny();
}

// The row's changes are saved only once the header has passed the base's check; a row that refuses
// to save stops the header too.
bool TFmViewDoklPokl::ZkontrolujUlozeni()
{
    return TFmViewDokl::ZkontrolujUlozeni() && FFrameRadek->UlozZmeny();
}

// Remembers the insert while the state still tells it, since after the post the record is no
// longer in insert. DoPostDependent reads the flag and QueObjektAfterPost clears it.
void TFmViewDoklPokl::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmViewDokl::QueObjektBeforePost(dataSet);
    FUkladaNovy = Vklada();
}

// Stores the single row along with its header. A new document gets its row from the waiting
// payment, an existing one saves the row being edited; when neither changes a row, the totals are
// not recounted.
void TFmViewDoklPokl::DoPostDependent(TDataSet* dataSet)
{
    TFmViewDokl::DoPostDependent(dataSet);
    if (!QuePokl()->GetJednoradkovy())
        return;
    if (!FUkladaNovy) {
        if (!FFrameRadek->JeOtevreno() || !FFrameRadek->Edituje())
            return;
        FFrameRadek->ProvedAkci(TFrameRadekDokladuPokl::akUlozit);
    } else if (!VytvorRadekPlatby()) {
        return;
    }
    // The header's total is the row's: the desk's balance is summed from it.
    KVystaveniDokladu::PrepoctiCastky(SpojeniPokl(), TextPokl(QuePokl(), "ID_OBJCT"));
}

// The payment's row is made with the document, in its save: a row the
// server refuses takes the document's save back with it. Without an amount
// there is nothing the row could be saved with; the user adds it.
bool TFmViewDoklPokl::VytvorRadekPlatby()
{
    // The second condition keeps a document that already has content from getting another row.
    if (FCastkaPlatby == Currency() || !QuePokl()->BezObsahu())
        return false;
    // During an insert ZobrazRadek keeps the frame detached, so it has to be attached to the query
    // before it can create a row.
    FFrameRadek->Pripojit(QuePokl(), nullptr);
    FFrameRadek->VytvorRadek(FTypPolozky, TextPokl(QuePokl(), "NAZEV_OBJCT"), FCastkaPlatby, FIdPlacenehoDokladu);
    return true;
}

// The row frame already serves for entering a single-row document's content, so the offer is left
// to documents with more rows.
void TFmViewDoklPokl::NabidniZadaniObsahu()
{
    if (!QuePokl()->GetJednoradkovy())
        TFmViewDokl::NabidniZadaniObsahu();
}

void TFmViewDoklPokl::QueObjektAfterPost(TDataSet* dataSet)
{
    TFmViewDokl::QueObjektAfterPost(dataSet);
    // Reads the flag and resets it in one step. Saving an existing document ends here; only a
    // first save goes on to drop the used payment, lock the desk and show the row.
    if (!std::exchange(FUkladaNovy, false))
        return;
    VycistiPlatbu();
    ZamkniPokladnu();
    QuePokl()->Refresh();
    ZobrazRadek();
}

// Three layouts: a document with more rows shows the text, a single-row one being inserted shows
// the button that saves the header, and a stored single-row one shows the row frame. The row needs
// a stored header, so the frame is detached in the first two.
void TFmViewDoklPokl::ZobrazRadek()
{
    const bool jednoradkovy = QuePokl()->Active() && !QuePokl()->IsEmpty() && QuePokl()->GetJednoradkovy();
    const bool vklada = Vklada();
    const bool radek = jednoradkovy && !vklada;
    FText->setVisible(!jednoradkovy);
    FBtnUlozitHlavicku->setVisible(jednoradkovy && vklada);
    FFrameRadek->setVisible(radek);
    if (radek)
        FFrameRadek->Pripojit(QuePokl(), nullptr);
    else
        FFrameRadek->Odpojit();
}

void TFmViewDoklPokl::ProvedRadek(int akce)
{
    // isVisibleTo asks whether the frame itself is hidden, regardless of whether the page around
    // it is on screen, so the row follows the header even with another page in front.
    if (PriznakPokl(QuePokl(), "LOCK_PODOK") || !FFrameRadek->isVisibleTo(FFrameRadek->parentWidget())
        || !FFrameRadek->JeOtevreno())
        return;
    FFrameRadek->ProvedAkci(akce);
}

// Carries the header's state over to the row. Only a return to browsing from dsEdit cancels the
// row's edit; leaving an insert does not, as the frame is not attached then.
void TFmViewDoklPokl::StavObjektuZmena()
{
    const TDataSetState stav = QuePokl()->State();
    const bool edituje = stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
    if (stav == TDataSetState::dsEdit)
        ProvedRadek(TFrameRadekDokladuPokl::akEditovat);
    else if (stav == TDataSetState::dsBrowse && FStavPredtim == int(TDataSetState::dsEdit))
        ProvedRadek(TFrameRadekDokladuPokl::akZrusit);
    // Stored after the comparison above, which needs the state before this change.
    FStavPredtim = int(stav);
    // A document with two or more rows cannot be turned into a single-row one: with 1 row the box
    // stays enabled during editing, with 2 it is disabled. Rows are counted only while editing.
    FChkJednoradkovy->setEnabled(!edituje || QuePokl()->DejPocetRadku() < 2);
    // Undoes the disabling done by JednoradkovyZmena, which therefore lasts only until the next
    // change of state.
    FCmbMenaObsahu->setEnabled(true);
    FEdMenaDokladu->setEnabled(true);
    if (edituje)
        NaplnMenyPokladny();
}

void TFmViewDoklPokl::JednoradkovyZmena()
{
    if (!EditujeDoklad())
        return;
    ZobrazRadek();
    // In a stored document, switching the single-row mode blocks both currencies for the rest of
    // the edit. MenaObsahuZmena does the reverse and blocks the switch, so the two are not changed
    // in one edit.
    if (!Vklada()) {
        FCmbMenaObsahu->setEnabled(false);
        FEdMenaDokladu->setEnabled(false);
    }
}

// A document stays with its desk once it has one; templates and documents without a desk remain
// open. The focus policy goes with the lock so that the Tab key skips the field.
void TFmViewDoklPokl::ZamkniPokladnu()
{
    const bool zamknout = !TextPokl(QuePokl(), "OTEC_OBJCT").isEmpty() && !JeSablona();
    FEdPokladna->setReadOnly(zamknout);
    FEdPokladna->setFocusPolicy(zamknout ? Qt::NoFocus : Qt::StrongFocus);
}

void TFmViewDoklPokl::ParovatelnyClick(bool zaskrtnuto)
{
    // Qt has already flipped the box when the click arrives, so outside editing it is flipped
    // back.
    if (!EditujeDoklad()) {
        const QSignalBlocker ticho(FChkParovatelny);
        FChkParovatelny->setChecked(!zaskrtnuto);
        return;
    }
    // 'X' means not pairable. A ticked receipt pairs on 'D', a ticked payout on 'M'.
    QuePokl()->SetStranaParov(!zaskrtnuto ? QLatin1Char('X') : QuePokl()->JePrijem() ? QLatin1Char('D') : QLatin1Char('M'));
    RefrUcty();
}

// A receipt locks the debit account and a payout the credit one, leaving the opposite side to be
// entered. With no record shown neither is locked.
void TFmViewDoklPokl::RefrUcty()
{
    const bool prijem = QuePokl()->Active() && !QuePokl()->IsEmpty() && QuePokl()->JePrijem();
    const bool vydej = QuePokl()->Active() && !QuePokl()->IsEmpty() && !prijem;
    if (auto* md = qobject_cast<TKDBEdit*>(FEdUcetMD))
        md->setReadOnly(prijem);
    if (auto* dal = qobject_cast<TKDBEdit*>(FEdUcetDal))
        dal->setReadOnly(vydej);
    FGrpPlatce->setTitle(prijem ? QStringLiteral("Plátce") : QStringLiteral("Příjemce"));
}

void TFmViewDoklPokl::NaplnMenyPokladny()
{
    const QString pokladna = TextPokl(QuePokl(), "OTEC_OBJCT");
    // The list belongs to the desk in FPokladnaMen, so repeated state changes do not query the
    // database again. An empty desk leaves the list as it is.
    if (pokladna.isEmpty() || pokladna == FPokladnaMen)
        return;
    try {
        const QSignalBlocker ticho(FCmbMenaObsahu);
        FCmbMenaObsahu->clear();
        FCmbMenaObsahu->addItems(KUhradaHotove::MenyPokladny(SpojeniPokl(), pokladna));
        FCmbMenaObsahu->setCurrentText(QuePokl()->GetMenaPedok());
        // Set only after the list has loaded; a failed load is thus tried again on the next call.
        FPokladnaMen = pokladna;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnMenyPokladny"));
    }
}

void TFmViewDoklPokl::MenaObsahuZmena(const QString& mena)
{
    if (EditujeDoklad())
        QuePokl()->FieldByName(QStringLiteral("MENA_PEDOK"))->SetAsString(mena);
    RefrKurzy();
    // Holds until StavObjektuZmena next decides about the box, so the single-row mode cannot be
    // switched after the content's currency was chosen.
    FChkJednoradkovy->setEnabled(false);
}

void TFmViewDoklPokl::RefrKurzy()
{
    const QString menaDokladu = QuePokl()->Active() ? QuePokl()->GetMena() : QString();
    const TField* jednotek = QuePokl()->Active() ? QuePokl()->FindField(QStringLiteral("KURS_JEDN_DOKLA")) : nullptr;
    // The number of units the rate applies to: a stored 100 gives 100, while a closed query, a
    // missing field, null or 0 gives 1.
    const double u = jednotek && !jednotek->IsNull() && jednotek->AsFloat() != 0 ? jednotek->AsFloat() : 1;
    FLblKurzObsahu->setText(KUhradaHotove::PopisKurzuObsahu(TextPokl(QuePokl(), "MENA_PEDOK"), menaDokladu));
    FLblKurzOperativy->setText(
        KUhradaHotove::PopisKurzuOperativy(u, menaDokladu, TDbZakl::Current().GlobInfo().OwnCurrency()));
}

void TFmViewDoklPokl::NactiDataPoZmeneObjektu()
{
    TFmViewDokl::NactiDataPoZmeneObjektu();
    ZobrazRadek();
    // During an insert the desk is left alone here, as InitNovyObjekt has already decided its
    // lock; a reload would otherwise lock a desk the user has just picked.
    if (!Vklada())
        ZamkniPokladnu();
    {
        const QSignalBlocker ticho(FChkParovatelny);
        FChkParovatelny->setChecked(QuePokl()->Active() && !QuePokl()->IsEmpty()
                                    && QuePokl()->GetStranaParov() != QLatin1Char('X'));
    }
    RefrUcty();
    RefrKurzy();
    // The sum of the content is shown only for a stored record; a new or missing one clears what
    // the previous document left in the label.
    if (QuePokl()->Active() && !QuePokl()->IsEmpty() && !Vklada())
        FLblSoucetObsahu->setText(FormatCurr(QStringLiteral("#,##0.00"), QuePokl()->DejSumuMnozstvi()));
    else
        FLblSoucetObsahu->clear();
    // The combo is not editable, so setCurrentText ignores a text that is not in its list. A
    // currency the desk does not offer is added first, or the previous document's would stay
    // selected.
    if (FCmbMenaObsahu->findText(QuePokl()->GetMenaPedok()) < 0 && !QuePokl()->GetMenaPedok().isEmpty())
        FCmbMenaObsahu->addItem(QuePokl()->GetMenaPedok());
    FCmbMenaObsahu->setCurrentText(QuePokl()->GetMenaPedok());
}

// The base writes the label first, then the lock overrides it, but only on a document not yet
// issued. The other branch resets the style, so the red does not carry over to the next document.
void TFmViewDoklPokl::RefrStavVystaveni()
{
    TFmViewDokl::RefrStavVystaveni();
    QLabel* stav = LblStav();
    if (!stav)
        return;
    if (QuePokl()->Active() && !QuePokl()->IsEmpty() && !QuePokl()->GetVystaven() && PriznakPokl(QuePokl(), "LOCK_PODOK")) {
        stav->setText(QStringLiteral("Zamčeno"));
        stav->setToolTip(QStringLiteral("Zamčeno"));
        stav->setStyleSheet(QStringLiteral("color: red"));
    } else {
        stav->setStyleSheet(QString());
    }
}

// Asks only when locking makes sense: a record is shown, it is neither issued nor locked, and its
// total is not zero. Errors are caught here, so the printing that called it still goes on.
void TFmViewDoklPokl::NabidniZamceni()
{
    if (!QuePokl()->Active() || QuePokl()->IsEmpty() || QuePokl()->GetVystaven() || PriznakPokl(QuePokl(), "LOCK_PODOK"))
        return;
    try {
        if (QuePokl()->DejCelkovouCastku() == Currency())
            return;
        const QString id = TextPokl(QuePokl(), "ID_OBJCT");
        if (TDbZakl::Current().DotazAnoNe(KUhradaHotove::DotazZamceni(), id, TextPokl(QuePokl(), "NAZEV_OBJCT")) != mrYes)
            return;
        QuePokl()->PaNastav(QStringLiteral("LOCK_PODOK"), true, QString(), true);
        // The record is reread before the label is redrawn, because RefrStavVystaveni takes
        // LOCK_PODOK from the query.
        QuePokl()->Refresh();
        RefrStavVystaveni();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NabidniZamceni"));
    }
}

// The lock is offered before printing, and the document is printed whatever the answer.
void TFmViewDoklPokl::ActPrintStdExecute()
{
    NabidniZamceni();
    TFmViewDokl::ActPrintStdExecute();
}
