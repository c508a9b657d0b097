/*
 * Shows and edits stock receipts and issues in one viewer, and adds two activities that work on a
 * document's stock cards. The viewer switches its query to the class of the shown document, then
 * keeps three things in step with the query's state: the warehouse field, the lowest allowed date
 * and the pair of account fields. The warehouse drives most of this, as choosing it moves the date
 * limit and leaving the field locks it. For a new document it can come from the master object,
 * which is either the warehouse itself or a document to take it from. The activities follow one
 * path: a refusal text is looked up first, then the user confirms, then the cards are processed
 * through the session.
 */
#include "app/documents/FmeViewDoklSklad.h"

#include "app/documents/model/KDoklSklad.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/queries/TKWQueryTridaDoklSklad.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDBEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The class code of a warehouse. It both recognises a warehouse as the master of a new document
// and is passed to the query's InsertExecute.
const QString KodSkladu = QStringLiteral("OBSLDKSK");

// A free function because its result is an argument of the base constructor, at a time when no
// member of the viewer exists yet. The class set here is the common one for stock documents;
// SetAktObj narrows it to a receipt or an issue.
TKWQueryTridaDokla* NovyDotazSkladovehoDokladu()
{
    auto* query = new TKWQueryTridaDoklSklad(nullptr);
    query->setObjectName(QStringLiteral("QueSklDokl"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBDOSK"));
    return query;
}

TKSQLConnection& SpojeniSkladu() { return TDbZakl::Current().WDbLumravia(); }

// The relation of a stock document to its warehouse.
constexpr int RoleSkladu = 178;

} // namespace

TFmViewDoklSklad::TFmViewDoklSklad(QWidget* owner)
    : TFmViewDokl(owner, QStringLiteral("OBDOSK"), NovyDotazSkladovehoDokladu())
{
    setObjectName(QStringLiteral("FmViewDoklSklad"));
    VytvorDetail();
    TDataSource* zdroj = DsObjekt();
    // The handler already on the data source is captured and called first, so the base viewer's
    // reaction to a state change is kept. Assigning without the capture would silently drop it.
    zdroj->OnStateChange = [this, predchozi = zdroj->OnStateChange](TDataSource* sender) {
        if (predchozi)
            predchozi(sender);
        StavObjektuZmena();
    };
    // Chained like the state handler. Only a change of the warehouse field itself, while editing
    // or inserting and with a valid id, recomputes the date limit; a notification without a field
    // is just passed on.
    zdroj->OnDataChange = [this, predchozi = zdroj->OnDataChange](TDataSource* sender, TField* field) {
        if (predchozi)
            predchozi(sender, field);
        const TDataSetState stav = QueDoklad()->State();
        if (field && field->FieldName() == QLatin1String("OTEC_OBJCT")
            && (stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert) && JePlatneId(Sklad()))
            NastavMinDatum();
    };
}

TFmViewDoklSklad::~TFmViewDoklSklad() = default;

void TFmViewDoklSklad::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDoklSklad(vlastnik); };
    trida.ZpracujZadost = [](TKBaseZadostOprohlizec& zadost) {
        return TFmView::ZpracujZadost(zadost, &TFmViewDokl::OmezSablonyNaRodice);
    };
    // Both document classes open the same window class, so nothing in the window may assume one of
    // them. Where they differ, the code asks the query for its class.
    RegistrujProhlizec(QStringLiteral("OBDOSKPR"), QStringLiteral("TFmViewDoklSklad"),
                       QStringLiteral("Prohlížeč skladové příjemky"), trida, true, 0);
    RegistrujProhlizec(QStringLiteral("OBDOSKVY"), QStringLiteral("TFmViewDoklSklad"),
                       QStringLiteral("Prohlížeč skladové výdejky"), trida, true, 0);
}

void TFmViewDoklSklad::VytvorDetail()
{
    // Builds the controls once, from the constructor, before the data source handlers are hooked
    // up. Those handlers and the refresh methods use the fields filled here without testing them
    // for null.
    QWidget* detail = VytvorRolovanyDetail();
    auto* rozvrh = new QGridLayout(detail);

    auto* hlavicka = new QGroupBox(detail);
    auto* formular = new QFormLayout(hlavicka);
    FEdSklad = PoleObjekt(hlavicka, "OTEC_OBJCT", "OBSLDKSK");
    FEdSklad->SetPovinny(true);
    // Locking waits until the field is left, so a wrong pick can still be corrected while the
    // focus is in it.
    FEdSklad->OnExit = [this](QWidget*) { SkladExit(); };
    formular->addRow(QStringLiteral("Sklad"), FEdSklad);
    formular->addRow(QStringLiteral("Zodpovídá"), PoleObjekt(hlavicka, "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    QWidget* nazev = Pole(new TKDBEdit(hlavicka), "NAZEV_OBJCT");
    SetPrvniEdit(nazev);
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QStringLiteral("Naše číslo"), PoleText(hlavicka, "CISLO_OBJCT"));
    auto* stav = new QLabel(hlavicka);
    stav->setObjectName(QStringLiteral("LblStav"));
    formular->addRow(QStringLiteral("Stav"), stav);
    SetLblStav(stav);
    rozvrh->addWidget(hlavicka, 0, 0);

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
    // Connected to clicked, which Qt emits for a user's action but not for setChecked. Loading a
    // document can therefore set the box without writing the pairing side back to the query.
    connect(FChkParovatelny, &QCheckBox::clicked, this, [this](bool zaskrtnuto) { ParovatelnyClick(zaskrtnuto); });
    formularUctu->addRow(QString(), FChkParovatelny);
    rozvrh->addWidget(ucty, 0, 1);

    auto* popis = Pole(new TKDBMemo(detail), "TEXT_OBJCT");
    popis->setMaximumHeight(80);
    rozvrh->addWidget(popis, 1, 0, 1, 2);

    auto* datumy = new QGroupBox(QStringLiteral("Dat. uskut. úč. př."), detail);
    auto* rozvrhDatumu = new QVBoxLayout(datumy);
    FDtDatum = Pole(new TKDBSpecialDatePicker(datumy), "DAT_VZNIK_OBJCT");
    rozvrhDatumu->addWidget(FDtDatum);
    rozvrh->addWidget(datumy, 2, 0);

    auto* castky = new QGroupBox(QStringLiteral("Částka, aktér"), detail);
    auto* formularCastek = new QFormLayout(castky);
    formularCastek->addRow(QStringLiteral("Celkem"), PoleText(castky, "CAST_CELK_DOKLA"));
    formularCastek->addRow(QStringLiteral("Měna"), PoleText(castky, "MENA_DOKLA"));
    formularCastek->addRow(QStringLiteral("Aktér"), PoleObjekt(castky, "ID_ACTOR_DOKLA", "OBSU"));
    auto* minus = Pole(new TKDBCheckBox(castky), "POVOL_MINUS_SKDOK");
    minus->setText(QStringLiteral("Povolit mínus stav"));
    formularCastek->addRow(QString(), minus);
    rozvrh->addWidget(castky, 2, 1);
    rozvrh->setRowStretch(3, 1);
}

// Empty when the query is closed or has no such field, so callers can test the result without
// checking the query first.
QString TFmViewDoklSklad::Sklad() const
{
    const TField* sklad = QueDoklad()->Active() ? QueDoklad()->FindField(QStringLiteral("OTEC_OBJCT")) : nullptr;
    return sklad ? sklad->AsString() : QString();
}

// A closed query, a missing field and a null value all count as not being a template.
bool TFmViewDoklSklad::JeSablona() const
{
    const TField* sablona = QueDoklad()->Active() ? QueDoklad()->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
    return sablona && !sablona->IsNull() && sablona->AsBoolean();
}

void TFmViewDoklSklad::SetAktObj(const TKDatObjekt* objekt)
{
    // Receipts and issues share the viewer: the query follows the class of
    // the shown document.
    if (objekt && !objekt->KodTridy().isEmpty() && QueDoklad()->GetKodTridy() != objekt->KodTridy()) {
        // Closed before the class changes, so rows of one class never stay open under the code of
        // another. A missing object or an empty class code leaves the query as it was.
        QueDoklad()->Close();
        QueDoklad()->SetKodTridy(objekt->KodTridy());
    }
    TFmViewDokl::SetAktObj(objekt);
}

// Fills the warehouse from the master. A warehouse as master is taken directly, even over a value
// already present; a master whose class starts with OBDO or OBDMSM only supplies one when the
// field is still null. Other masters change nothing here.
void TFmViewDoklSklad::PredvyplnNovyObjekt()
{
    TFmViewDokl::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty())
        return;
    const QString trida = master->KodTridy();
    TField* sklad = QueDoklad()->FieldByName(QStringLiteral("OTEC_OBJCT"));
    try {
        if (trida == KodSkladu) {
            sklad->SetAsString(master->Id());
            SetPredvyplnitVazbu(false);
            return;
        }
        if (!trida.startsWith(QLatin1String("OBDO")) && !trida.startsWith(QLatin1String("OBDMSM")))
            return;
        // Set before the lookups, so the relation stays unfilled even if no warehouse is found or
        // a lookup throws.
        SetPredvyplnitVazbu(false);
        // The purpose is read from the database only for OBDO masters; an OBDMSM master goes on
        // with an empty one. PrebiraSklad then decides from the master's class, the new document's
        // class and this purpose.
        const QString ucel = trida.startsWith(QLatin1String("OBDO")) ? KDoklSklad::UcelDodavky(SpojeniSkladu(), master->Id())
                                                                     : QString();
        if (!sklad->IsNull() || !KDoklSklad::PrebiraSklad(trida, QueDoklad()->GetKodTridy(), ucel))
            return;
        const QString predlohy = KDoklSklad::SkladPredlohy(SpojeniSkladu(), master->Id(), trida);
        if (!predlohy.isEmpty())
            sklad->SetAsString(predlohy);
    } catch (std::exception& e) {
        // A failed lookup is reported but does not stop the new document; the user can still pick
        // the warehouse by hand.
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

void TFmViewDoklSklad::InitNovyObjekt()
{
    TFmViewDokl::InitNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    TField* sklad = QueDoklad()->FieldByName(QStringLiteral("OTEC_OBJCT"));
    // Fills in the warehouse only if it is still null, so a value set earlier wins.
    if (sklad->IsNull() && master && master->KodTridy() == KodSkladu && !master->Id().isEmpty())
        sklad->SetAsString(master->Id());
    QueDoklad()->InsertExecute(KodSkladu);
    // Must follow the filling above, because the lock depends on the warehouse already being
    // there.
    ZamkniSklad();
    // Zero means that no relation type has been chosen; a type already set is kept.
    if (GetVazba() && GetVazba()->IdTypu() == 0)
        GetVazba()->SetIdTypu(RoleSkladu);
    NastavMinDatum();
}

// A warehouse once chosen stays the document's.
void TFmViewDoklSklad::SkladExit()
{
    const TDataSetState stav = QueDoklad()->State();
    if ((stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert) && JePlatneId(Sklad()))
        ZamkniSklad();
}

// Works in both directions: a document without a warehouse, or a template, gets the field back as
// editable. The focus policy changes too, so that Tab skips a locked field.
void TFmViewDoklSklad::ZamkniSklad()
{
    const bool zamknout = !Sklad().isEmpty() && !JeSablona();
    FEdSklad->setReadOnly(zamknout);
    FEdSklad->setFocusPolicy(zamknout ? Qt::NoFocus : Qt::StrongFocus);
}

// Sets the lowest date the picker accepts. The date found for the warehouse wins; without a valid
// warehouse or a valid result it is the start of the accounting period, and with no period loaded
// it is zero. For example, with a period from 1 January and a warehouse result of 15 March the
// limit is 15 March. If the lookup throws, the previous limit stays.
void TFmViewDoklSklad::NastavMinDatum()
{
    try {
        const TKUcetniObdobi* obdobi = TDbZakl::Current().GlobInfo().UcetniObdobi;
        const QDate zacatek = obdobi ? ToQDateTime(obdobi->DtStart).date() : QDate();
        const QDate nejnizsi = JePlatneId(Sklad()) ? KDoklSklad::NejnizsiDatum(SpojeniSkladu(), Sklad(), zacatek) : QDate();
        FDtDatum->SetMinDate(nejnizsi.isValid() ? FromQDate(nejnizsi) : obdobi ? obdobi->DtStart : TDateTime(0));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DsObjektStateChange"));
    }
}

void TFmViewDoklSklad::StavObjektuZmena()
{
    const TDataSetState stav = QueDoklad()->State();
    if (stav == TDataSetState::dsEdit) {
        ZamkniSklad();
        // The limit needs a lookup, so it is recomputed only on entering the edit state, not on
        // repeated notifications within it. Inserting is covered by InitNovyObjekt.
        if (FStavPredtim != int(TDataSetState::dsEdit))
            NastavMinDatum();
    }
    FStavPredtim = int(stav);
}

// Turns the box into the side on which the document pairs: ticked gives M for an issue and D for a
// receipt, unticked gives X for none. On an OBDOSKVY document a tick thus stores M, and RefrUcty
// opens only the debit account.
void TFmViewDoklSklad::ParovatelnyClick(bool zaskrtnuto)
{
    const TDataSetState stav = QueDoklad()->State();
    if (stav != TDataSetState::dsEdit && stav != TDataSetState::dsInsert) {
        // By the time clicked arrives the box has already flipped, so outside editing it is put
        // back to match the unchanged data.
        const QSignalBlocker ticho(FChkParovatelny);
        FChkParovatelny->setChecked(!zaskrtnuto);
        return;
    }
    const bool vydejka = QueDoklad()->GetKodTridy() == QLatin1String("OBDOSKVY");
    QueDoklad()->SetStranaParov(!zaskrtnuto ? QLatin1Char('X') : vydejka ? QLatin1Char('M') : QLatin1Char('D'));
    RefrUcty();
}

// At most one account is editable, the one on the pairing side. A closed or empty query gives a
// null character that matches neither side, so both are read-only, as they are for X.
void TFmViewDoklSklad::RefrUcty()
{
    const QChar strana = QueDoklad()->Active() && !QueDoklad()->IsEmpty() ? QueDoklad()->GetStranaParov() : QChar();
    FEdUcetMD->setReadOnly(strana != QLatin1Char('M'));
    FEdUcetDal->setReadOnly(strana != QLatin1Char('D'));
}

void TFmViewDoklSklad::NactiDataPoZmeneObjektu()
{
    TFmViewDokl::NactiDataPoZmeneObjektu();
    {
        // Runs after the base has loaded the data, since the box is derived from the loaded
        // pairing side; any side but X shows as ticked.
        const QSignalBlocker ticho(FChkParovatelny);
        FChkParovatelny->setChecked(QueDoklad()->Active() && !QueDoklad()->IsEmpty()
                                    && QueDoklad()->GetStranaParov() != QLatin1Char('X'));
    }
    RefrUcty();
}

// ---- Writing the stock cards -----------------------------------------------------------

TKActCinnostZapisDoKaret::TKActCinnostZapisDoKaret(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZAPIS_SKLAD_KARTY"), QStringLiteral("Zápis do skl.karet bez vystavení"), -1)
{
    setObjectName(QStringLiteral("KActCinnostZapisDoKaret"));
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBDOSK"));
    SetCheckEditObsah(true);
    SetHint(QStringLiteral("Provede se zápis do skl.karet, ale doklad zůstane nevystaven"));
}

// The copy gets its settings from the constructor, so a property changed on this instance later is
// not carried over.
TKActCinnost* TKActCinnostZapisDoKaret::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostZapisDoKaret(owner);
}

void TKActCinnostZapisDoKaret::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    TDbZakl& zakl = TDbZakl::Current();
    // Visibility depends on a global setting that is off by default; whether the activity is
    // enabled is decided separately below.
    SetVisible(zakl.GlobInfo().DejPromennouBool(QStringLiteral("OBPD"), QStringLiteral("POVOL_CASTECNE_VYSTAVENI"), false));
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    try {
        // The constructor turned off the activity's own right, so the right to issue this document
        // is asked instead. Without a valid id the session is not asked at all, and an error while
        // asking disables the activity.
        SetPovoleno(JePlatneId(id) && Session().PravoUzivCinnost(id, QStringLiteral("VYSTAVEN_DOKLA"), QString()));
    } catch (std::exception& e) {
        SetPovoleno(false);
        ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
    }
}

// Returns true only after the write has gone through; a refusal, any answer but Yes and an
// exception all give false. A current object must be set, as it is dereferenced at once.
bool TKActCinnostZapisDoKaret::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt& doklad = *AktObjekt();
    try {
        // Read once and used for both the refusal and the wording of the question, so the two
        // speak of the same rows.
        const KDoklSklad::TRadkyKaret radky = KDoklSklad::RadkyKaret(Session(), doklad.Id());
        if (const QString odmitnuti = KDoklSklad::OdmitnutiZapisu(radky); !odmitnuti.isEmpty()) {
            zakl.ZpravaInfo(odmitnuti, doklad.Id(), doklad.Nazev());
            return false;
        }
        if (zakl.DotazAnoNe(KDoklSklad::DotazZapisu(radky), doklad.Id(), doklad.Nazev()) != mrYes)
            return false;
        KDoklSklad::ZapisDoKaret(Session(), doklad.Id());
        zakl.ZpravaInfo(QStringLiteral("Provedeno - všechny existující řádky\r\njsou zapsány do skladových karet."),
                        doklad.Id(), doklad.Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// ---- Emptying the rounding differences --------------------------------------------------

TKActCinnostCLearSklKarty::TKActCinnostCLearSklKarty(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("CLEAR_SKLAD_KARTY"),
                        QStringLiteral("Naplnění položek pro vyprázdnění zaokr.rozdílů"), -1)
{
    setObjectName(QStringLiteral("KActCinnostCLearSklKarty"));
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBDOSK"));
    SetCheckEditObsah(true);
    SetHint(QStringLiteral("V obsahu se vytvoří položky potřebné pro vyprázdnění karet se zaokrouhlovacími rozdíly"));
}

TKActCinnost* TKActCinnostCLearSklKarty::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostCLearSklKarty(owner);
}

// Compares whole codes, so only receipts and issues qualify, not other classes that share the
// OBDOSK prefix. The second argument has no influence.
bool TKActCinnostCLearSklKarty::JeProTridu(const QString& kodTridy, bool) const
{
    return kodTridy == QLatin1String("OBDOSKPR") || kodTridy == QLatin1String("OBDOSKVY");
}

void TKActCinnostCLearSklKarty::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    const auto* doklad = dynamic_cast<const TKWQueryTridaDokla*>(dataSet);
    const TField* vystaven = doklad && doklad->Active() ? doklad->FindField(QStringLiteral("VYSTAVEN_DOKLA")) : nullptr;
    // Disabled only when an open document is known to be issued. Another kind of data set, a
    // closed query or a missing field leaves it enabled.
    SetPovoleno(!vystaven || !vystaven->AsBoolean());
}

bool TKActCinnostCLearSklKarty::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt& doklad = *AktObjekt();
    try {
        // The purpose is queried only for a top administrator; for others an empty one is passed
        // along with the flag. A non-empty result is the text shown as the refusal.
        const QString odmitnuti = KDoklSklad::OdmitnutiVyprazdneni(
            zakl.UserLumra().GetTopAdmin(), doklad.KodTridy(),
            zakl.UserLumra().GetTopAdmin() ? KDoklSklad::UcelDodavky(Session(), doklad.Id()) : QString());
        if (!odmitnuti.isEmpty()) {
            zakl.ZpravaInfo(odmitnuti, doklad.Id(), doklad.Nazev());
            return false;
        }
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu obsahu vytvořit položky potřebné pro vyprázdnění karet se "
                                           "zaokrouhlovacími rozdíly ?"),
                            doklad.Id(), doklad.Nazev())
            != mrYes)
            return false;
        // The call does the work and returns the total amount, which the closing message shows to
        // the user.
        const Currency celkem = KDoklSklad::VyprazdniKarty(Session(), doklad.Id());
        zakl.ZpravaInfo(QStringLiteral("OK - provedeno.\r\nCelková částka:") + CurrToStr(celkem), doklad.Id(),
                        doklad.Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}
