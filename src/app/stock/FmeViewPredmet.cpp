/*
 * Builds and runs the viewer of one item: a detail page of fields bound to the row, three
 * ownership dates kept outside the row, and tabs whose contents are made when they first show. A
 * change of object ends in NactiDataPoZmeneObjektu, which reloads the dates, the location and the
 * tab in front; a change of tab goes to the same ObnovZalozku. The ownership dates belong to the
 * relation between item and owner, so IdVazbyVlastnictvi finds that relation both for reading and
 * for the write in DoPostDependent. The location's type drives the location field through
 * NastavUmisteni. The second constructor serves other kinds of items, which get no lists of
 * requests and works.
 */
#include "app/stock/FmeViewPredmet.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramProduktVyskyt.h"
#include "app/stock/model/KPredmet.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryPredmet.h"
#include "platform/KKalendar.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString KodPredmetu = QStringLiteral("OBPR");
// The order is that of the pickers: 0 the start, 1 the expected end, 2 the actual end.
// NactiVlastnictvi pairs column and picker by index alone, so a column moved here would fill
// another picker.
const char* const SloupceVlastnictvi[] = {"DT_ACTUAL_START_VAZBY", "DT_LIMIT_END_VAZBY", "DT_ACTUAL_END_VAZBY"};

TKSQLConnection& SpojeniPredmetu()
{
    return TDbZakl::Current().WDbLumravia();
}

// An insert counts as editing too, so the location of a new item follows the same rules as that of
// a changed one. A null query counts as not edited.
bool PredmetVEditaci(const TDataSet* query)
{
    return query && (query->State() == TDataSetState::dsEdit || query->State() == TDataSetState::dsInsert);
}

} // namespace

// The query is made without a parent; the constructor delegated to adopts it.
TFmViewPredmet::TFmViewPredmet(QWidget* owner) : TFmViewPredmet(owner, KodPredmetu, new TKWQueryPredmet(nullptr))
{
    setObjectName(QStringLiteral("FmViewPredmet"));
}

TFmViewPredmet::TFmViewPredmet(QWidget* owner, const QString& kodTridy, TKWQueryPredmet* query)
    : TFmView(owner, kodTridy, false)
{
    // From here the viewer owns the query: Qt deletes a child with its parent, so a caller that
    // passes its own query must not delete it.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QuePredmet"));
    query->SetConnection(&SpojeniPredmetu());
    try {
        // An unknown class is reported, the viewer is made all the same.
        if (TKDatoveTridy* tridy = DejDatoveTridy())
            tridy->DejTriduPodleKodu(kodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
    // The connection and the class are on the query before the base gets it in SetQueObjekt, and
    // the detail is built only after that.
    query->SetKodTridy(kodTridy);
    SetQueObjekt(query);
    VytvorDetail();
    // The price is the accountants' information: others see the edit empty.
    if (!TDbZakl::Current().UserLumra().PristupKUcetnictvi()) {
        // The edit stays on the form, cut off from the row and disabled, so EdCena() answers a
        // control for such a user as well.
        FEdCena->SetDataSource(nullptr);
        FEdCena->setEnabled(false);
    }
    // A viewer of another class leaves both FTabShSeznam pointers null, and with them the lists.
    if (kodTridy == KodPredmetu)
        VytvorSeznamy();
    FTabShVyskyt = new QWidget(PgCtrViewObjct());
    FTabShVyskyt->setObjectName(QStringLiteral("TabShVyskyt"));
    (new QVBoxLayout(FTabShVyskyt))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(FTabShVyskyt, QStringLiteral("Výskyt v účetnictví"));
    // The tabs other agendas give items ("Kalendář, úkoly"), before the occurrence.
    FZalozkyAgend = std::make_unique<TKZalozkyAgend>(PgCtrViewObjct(), KodPredmetu, [this] { return GetFormProperty(); });
    // Each tab is moved to the index the occurrence has at that moment, which pushes the
    // occurrence one further. With the occurrence at 3 and agenda tabs A at 4 and B at 5, A goes
    // to 3 and the occurrence to 4, then B goes to 4 and the occurrence to 5: the agendas keep
    // their order.
    for (const auto& zalozka : FZalozkyAgend->Zalozky())
        PgCtrViewObjct()->tabBar()->moveTab(PgCtrViewObjct()->indexOf(zalozka->Stranka()),
                                            PgCtrViewObjct()->indexOf(FTabShVyskyt));
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        // Page changes that come before the viewer is initialized load nothing; the load of the
        // object refreshes the tab in front by itself.
        if (Inicializovan())
            ObnovZalozku();
    });
    resize(size().expandedTo(QSize(900, 640)));
}

TFmViewPredmet::~TFmViewPredmet()
{
    // The tab widget is a child and is deleted only in the base destructor, after this class's
    // members. A page change signalled then would run ObnovZalozku over members already gone.
    disconnect(FZmenaZalozky);
}

void TFmViewPredmet::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewPredmet(vlastnik); };
    RegistrujProhlizec(KodPredmetu, QStringLiteral("TFmViewPredmet"), QStringLiteral("Prohlížeč předmětu"), trida, false,
                       0);
}

void TFmViewPredmet::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    const auto objekt = [&](QWidget* rodic, const char* jmeno, const char* trida) {
        auto* prvek = Pole(new TKDBEditObjekt(rodic), jmeno);
        prvek->SetKodTridy(QLatin1String(trida));
        prvek->SetButtonVisible(true);
        return prvek;
    };
    auto* hlavicka = new QGroupBox(QStringLiteral("Předmět"), detail);
    auto* formular = new QFormLayout(hlavicka);
    auto* nazev = Pole(new TKDBEdit(hlavicka), "NAZEV_OBJCT");
    formular->addRow(QStringLiteral("Název"), nazev);
    formular->addRow(QString(), Pole(new TKDBEdit(hlavicka), "NAZEV_EXT_OBJCT"));
    auto* lbCislo = new QLabel(QStringLiteral("Číslo"), hlavicka);
    FEdCislo = Pole(new TKDBEditCisObjNew(hlavicka), "CISLO_OBJCT");
    FEdCislo->SetLabelCislo(lbCislo);
    FEdCislo->Loaded();
    formular->addRow(lbCislo, FEdCislo);
    formular->addRow(QStringLiteral("Vzorový produkt"), objekt(hlavicka, "ID_PRODU_PREDM", "OBPD"));
    formular->addRow(QStringLiteral("Výrobní číslo"), Pole(new TKDBEdit(hlavicka), "SERIAL_NO_PREDM"));
    FEdCena = Pole(new TKDBEdit(hlavicka), "CENA_NM_PREDM");
    formular->addRow(QStringLiteral("Cena"), FEdCena);
    auto* vyroba = Pole(new TKDBDateTimePicker(hlavicka), "DAT_VZNIK_OBJCT");
    FDtVyroby = vyroba;
    // The filter lets eventFilter see the field lose the focus, so the date is taken when the
    // field is left and not while it is being typed.
    vyroba->installEventFilter(this);
    formular->addRow(QStringLiteral("Datum výroby"), vyroba);
    formular->addRow(QStringLiteral("Záruka do"), Pole(new TKDBDateTimePicker(hlavicka), "DAT_ZAR_DOD_PREDM"));
    formular->addRow(QStringLiteral("Zodpovídá"), objekt(hlavicka, "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    formular->addRow(QStringLiteral("Pečuje"), objekt(hlavicka, "ID_PECUJE_PREDM", "OBSUOS"));

    // The two boxes differ in name, caption and column only. Each is bound to the column with the
    // subject's id, and its address follows from that subject.
    const auto box = [&](const char* jmeno, const QString& titulek, const char* sloupec) {
        auto* adresa = new TKBoxAdresa(detail);
        adresa->setObjectName(QLatin1String(jmeno));
        adresa->setTitle(titulek);
        adresa->SetKodTridy(QStringLiteral("OBSU"));
        adresa->SetDruhAdresy(k_daHlavni);
        adresa->SetRezim(k_raKomplet);
        adresa->SetZobrazIco(true);
        adresa->SetDataSource(DsObjekt());
        adresa->SetDataFieldSubjc(QLatin1String(sloupec));
        return adresa;
    };
    auto* vlastnictvi = new QGroupBox(QStringLiteral("Vlastnictví"), detail);
    auto* datumy = new QHBoxLayout(vlastnictvi);
    const QString popisy[] = {QStringLiteral("Počátek"), QStringLiteral("Konec předpokládaný"),
                              QStringLiteral("Konec skutečný")};
    // These pickers are not bound to the row. NactiVlastnictvi fills them and DoPostDependent
    // reads them back, so a change in them does not by itself change the record.
    for (int i = 0; i < 3; ++i) {
        FDtVlastnictvi[i] = new TKSpecialDatePicker(vlastnictvi);
        FDtVlastnictvi[i]->setObjectName(QStringLiteral("DtPickVlastnictvi%1").arg(i));
        FDtVlastnictvi[i]->SetPovolNeurceno(true);
        // Only the two ends may be unlimited; the start is a date or undetermined.
        FDtVlastnictvi[i]->SetPovolNeomezeno(i > 0);
        FDtVlastnictvi[i]->SetDate(DatumNeurceno);
        datumy->addWidget(new QLabel(popisy[i], vlastnictvi));
        datumy->addWidget(FDtVlastnictvi[i]);
    }
    auto* umisteni = new QGroupBox(QStringLiteral("Umístění"), detail);
    auto* umisteniRozvrh = new QFormLayout(umisteni);
    FCoTypUmisteni = Pole(new TKDBComboCiselnik(umisteni), "TYP_UMISTENI_PREDM");
    FCoTypUmisteni->SetJmenoCiselniku(QStringLiteral("UMIST_PREDM"));
    FCoTypUmisteni->Loaded();
    // Qt sends activated for a choice made by the user, not for a value set by the program. A
    // newly loaded row therefore does not come this way, and NactiDataPoZmeneObjektu calls
    // NastavUmisteni itself.
    connect(FCoTypUmisteni, qOverload<int>(&QComboBox::activated), this, [this] { NastavUmisteni(); });
    umisteniRozvrh->addRow(QStringLiteral("Typ umístění"), FCoTypUmisteni);
    // The class "OB" is just the starting one: NastavUmisteni replaces it by the class that
    // belongs to the location's type.
    FEdUmisteni = objekt(umisteni, "ID_UMISTENI_PREDM", "OB");
    umisteniRozvrh->addRow(QStringLiteral("Umístěno kde"), FEdUmisteni);

    auto* rozvrh = new QGridLayout;
    rozvrh->addWidget(hlavicka, 0, 0, 2, 1);
    rozvrh->addWidget(box("KBoxAdresaVyrobce", QStringLiteral("Výrobce"), "ID_VYROBCE_PREDM"), 0, 1);
    rozvrh->addWidget(box("KBoxAdresaVlastnik", QStringLiteral("Vlastník předmětu"), "ID_VLASTNIK_PREDM"), 1, 1);
    rozvrh->addWidget(vlastnictvi, 2, 0, 1, 2);
    rozvrh->addWidget(umisteni, 3, 0, 1, 2);
    rozvrh->addWidget(Pole(new TKDBRichEdit(detail), "TEXT_OBJCT"), 4, 0, 1, 2);
    // The text's row is the only one with a stretch, so the height gained by a larger window goes
    // to the text.
    rozvrh->setRowStretch(4, 1);
    // The address boxes need room for their lines: with the columns left to
    // their hints the item group took nearly all and the boxes' lines ran
    // into each other.
    rozvrh->setColumnStretch(0, 3);
    rozvrh->setColumnStretch(1, 2);
    VlozPodDetail(detail, rozvrh);
    SetPrvniEdit(nazev);
}

void TFmViewPredmet::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // A failure in the dates or the location is reported and the method goes on, so the tabs below
    // still turn to the new object.
    try {
        NactiVlastnictvi();
        NastavUmisteni();
        // An item marked as a template has its occurrence tab hidden. A closed query, or one
        // without the column, leaves the tab visible.
        TField* sablona = QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShVyskyt), !(sablona && sablona->AsBoolean()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // The agendas' tabs are marked before ObnovZalozku runs; otherwise the tab in front could go
    // on showing the previous object.
    FZalozkyAgend->OznacKObnove();
    ObnovZalozku();
}

// Only the tab in front is brought up to date. The others wait until they show, when the change of
// page leads here again.
void TFmViewPredmet::ObnovZalozku()
{
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShVyskyt)
        ObnovVyskyt();
    // While an item is being inserted the agendas get an empty object in place of the current one,
    // so they list nothing for a record not yet stored.
    if (const TKDatObjekt* objekt = GetAktObj())
        FZalozkyAgend->ZobrazAktualni(QueObjekt()->State() == TDataSetState::dsInsert ? TKDatObjekt() : *objekt);
    // The tab pointers are null in a viewer without lists. The test of the current page keeps a
    // missing page from matching a missing tab.
    for (int i = 0; i < 2; ++i)
        if (zalozka && zalozka == FTabShSeznam[i])
            ObnovSeznam(i);
}

// The owner is taken from the row as it stands, so after a change of owner this finds the relation
// to the new one. The answer is empty for a closed query, a missing id or no owner, and the
// callers then neither read nor write dates.
QString TFmViewPredmet::IdVazbyVlastnictvi() const
{
    TField* vlastnik = QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("ID_VLASTNIK_PREDM")) : nullptr;
    TField* id = QueObjekt()->Active() ? QueObjekt()->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    if (!vlastnik || vlastnik->IsNull() || !id || id->IsNull())
        return QString();
    const TKDotaz vazba = KPredmet::DotazVazbaVlastnictvi(id->AsString(), vlastnik->AsString());
    return SpojeniPredmetu().DejSQLStr(vazba.Sql, QString(), vazba.Args);
}

void TFmViewPredmet::NactiVlastnictvi()
{
    // The pickers are reset first, so each early return below leaves them undetermined and not
    // with the dates of the item shown before.
    for (TKSpecialDatePicker* picker : FDtVlastnictvi)
        picker->SetDate(DatumNeurceno);
    if (QueObjekt()->State() == TDataSetState::dsInsert)
        return;
    const QString vazba = IdVazbyVlastnictvi();
    if (vazba.isEmpty())
        return;
    for (int i = 0; i < 3; ++i) {
        const TKDotaz datum = KPredmet::DotazDatumVlastnictvi(vazba, SloupceVlastnictvi[i]);
        // A date missing in the relation falls back to undetermined. DateOf drops the time of day,
        // since the pickers hold dates.
        FDtVlastnictvi[i]->SetDate(DateOf(SpojeniPredmetu().DejSQLDateTime(datum.Sql, DatumNeurceno, datum.Args)));
    }
}

// The dates go with the relation; without one they are not kept.
void TFmViewPredmet::DoPostDependent(TDataSet* dataSet)
{
    // The base does its dependent work first, and the relation is looked up after it by the owner
    // now in the row.
    TFmView::DoPostDependent(dataSet);
    const QString vazba = IdVazbyVlastnictvi();
    if (vazba.isEmpty())
        return;
    const TKDotaz prikaz =
        KPredmet::PrikazUlozVlastnictvi(QueObjekt()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), vazba,
                                        FDtVlastnictvi[0]->Date(), FDtVlastnictvi[1]->Date(), FDtVlastnictvi[2]->Date());
    SpojeniPredmetu().DejSQLBool(prikaz.Sql, false, prikaz.Args);
}

// Goes from the type's code to the class of objects allowed as its location, then puts the field
// in order. No class means no location, a type of the user's own place takes the firm's id, and
// any other type keeps the location only when its class fits. The row is changed just while it is
// edited; in browsing only the edit's class and its enabling follow the type.
void TFmViewPredmet::NastavUmisteni()
{
    TKWQueryTrida* q = QueObjekt();
    TField* typ = q->Active() ? q->FindField(QStringLiteral("TYP_UMISTENI_PREDM")) : nullptr;
    TField* misto = q->Active() ? q->FindField(QStringLiteral("ID_UMISTENI_PREDM")) : nullptr;
    if (!typ || !misto)
        return;
    const QString trida = KPredmet::TridaUmisteni(typ->AsString());
    if (PredmetVEditaci(q)) {
        const auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
        if (trida.isEmpty()) {
            if (!misto->IsNull())
                misto->Clear();
        } else if (KPredmet::UmisteniUzivatele(typ->AsString()) && glob) {
            // The value is compared before it is set, so a row that already holds it is not
            // written to again.
            if (misto->AsString() != glob->IdUserOrgan)
                misto->SetAsString(glob->IdUserOrgan);
        } else if (!misto->IsNull()) {
            TKDatObjekt mistoObj;
            // Classes are compared by prefix: if the type asked for "OBSU", a location of class
            // "OBSUOR" would stay and one of "OBPD" would be cleared. A location that cannot be
            // loaded is cleared as well.
            if (!mistoObj.Stabilizuj(misto->AsString()) || !mistoObj.KodTridy().startsWith(trida))
                misto->Clear();
        }
    }
    FEdUmisteni->SetKodTridy(trida.isEmpty() ? QStringLiteral("OB") : trida);
    // The edit is open only where the user has a choice: not for a type without a location, nor
    // for one whose location is filled in above.
    FEdUmisteni->setEnabled(!trida.isEmpty() && !KPredmet::UmisteniUzivatele(typ->AsString()));
}

void TFmViewPredmet::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // The location type (and an asset's depreciation) start as the lists say.
    VlozVychoziKlice(this, dataSet);
    // Today is put in after the lists' defaults, and a query without the column is passed over.
    if (TField* vznik = dataSet->FindField(QStringLiteral("DAT_VZNIK_OBJCT")))
        vznik->SetAsDateTime(ToQDateTime(Date()));
}

// An item made from a subject is his, one made from a product is after it.
void TFmViewPredmet::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    TKDatObjekt* vzor = GetMasterObj();
    if (!vzor || vzor->Id().isEmpty())
        return;
    const QString kod = vzor->KodTridy();
    // The signed-in user's own subject is not made the owner, though the item was made from it.
    if (kod.startsWith(QLatin1String("OBSU")) && vzor->Id() != TDbZakl::Current().UserLumra().IdUzivatele()) {
        if (TField* vlastnik = QueObjekt()->FindField(QStringLiteral("ID_VLASTNIK_PREDM")))
            vlastnik->SetAsString(vzor->Id());
    } else if (kod.startsWith(QLatin1String("OBPD"))) {
        if (TField* produkt = QueObjekt()->FindField(QStringLiteral("ID_PRODU_PREDM")))
            produkt->SetAsString(vzor->Id());
        // The product is held by the item's own column, and the prefilled relation to the master
        // is switched off.
        SetPredvyplnitVazbu(false);
    }
}

bool TFmViewPredmet::eventFilter(QObject* watched, QEvent* event)
{
    // The event goes on to the base in either case; a focus change swallowed here would not reach
    // the picker.
    if (watched == FDtVyroby && event->type() == QEvent::FocusOut)
        DatVyrobyChangeOnExit();
    return TFmView::eventFilter(watched, event);
}

void TFmViewPredmet::DatVyrobyChangeOnExit()
{
    // An existing item has its dates from its relation, so they are filled in for an insert only.
    // The third picker, the actual end, is left alone.
    if (QueObjekt()->State() != TDataSetState::dsInsert)
        return;
    TField* vznik = QueObjekt()->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    if (!vznik || vznik->IsNull())
        return;
    FDtVlastnictvi[0]->SetDate(DateOf(FromQDateTime(vznik->AsDateTime())));
    FDtVlastnictvi[1]->SetDate(EncodeDate(2032, 12, 31));
}

// The frame is made on the first showing. FIdVyskyt remembers the item it holds: another id hands
// the new object over, the same id just reads the contents again. A new item has an empty id and
// hands over null.
void TFmViewPredmet::ObnovVyskyt()
{
    if (!FVyskyt) {
        FVyskyt = new TFrameProduktVyskyt(FTabShVyskyt, KVyskytProduktu::SloupecPredmetu);
        FTabShVyskyt->layout()->addWidget(FVyskyt);
        FVyskyt->NactiNastaveni(GetFormProperty());
    }
    const bool vklada = QueObjekt()->State() == TDataSetState::dsInsert;
    const TKDatObjekt* predmet = vklada ? nullptr : GetAktObj();
    const QString id = predmet ? predmet->Id() : QString();
    if (id != FIdVyskyt) {
        FIdVyskyt = id;
        FVyskyt->SetProdukt(predmet);
    } else {
        FVyskyt->Obnov();
    }
}

namespace {

// The item's requests and works: objects of those classes linked with it.
const struct {
    // The position in the table is the index used for FTabShSeznam and FSeznamy too, so 0 is the
    // requests and 1 the works everywhere.
    const char* Titulek;
    const char* Zalozka;
    const char* Jmeno;
    const char* KodTridy;
} SeznamyPredmetu[] = {{"Požadavky", "TabShPozadavky", "FmManyViewPozad", "OBDMPO"},
                       {"Práce", "TabShPrace", "FmManyViewPrace", "OBPCPP"}};

} // namespace

void TFmViewPredmet::VytvorSeznamy()
{
    for (int i = 0; i < 2; ++i) {
        FTabShSeznam[i] = new QWidget(PgCtrViewObjct());
        FTabShSeznam[i]->setObjectName(QLatin1String(SeznamyPredmetu[i].Zalozka));
        (new QVBoxLayout(FTabShSeznam[i]))->setContentsMargins(0, 0, 0, 0);
        // The lists go right behind the first tab, at 1 and 2, whatever tabs stand after it.
        PgCtrViewObjct()->insertTab(1 + i, FTabShSeznam[i], QString::fromUtf8(SeznamyPredmetu[i].Titulek));
    }
}

// A list is made on its tab's first showing; a new item has no links yet.
void TFmViewPredmet::ObnovSeznam(int i)
{
    try {
        // If making the list fails, the pointer stays null and the next showing of the tab tries
        // again.
        if (!FSeznamy[i])
            FSeznamy[i] = TFmManyViewObjct::NaZalozce(
                FTabShSeznam[i], QLatin1String(SeznamyPredmetu[i].Jmeno),
                [i](TFmManyViewObjct& seznam) {
                    seznam.SetKodTridyAktual(QLatin1String(SeznamyPredmetu[i].KodTridy));
                    seznam.SetTypVazby(0);
                },
                GetFormProperty());
        const bool novy = QueObjekt()->State() == TDataSetState::dsInsert;
        FSeznamy[i]->SetMasterPokudJiny(novy ? nullptr : GetAktObj());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShRefreshObsahu"));
    }
}

QWidget* TFmViewPredmet::TabShZaDetailem() const
{
    const auto& zalozky = FZalozkyAgend->Zalozky();
    return zalozky.empty() ? FTabShVyskyt : zalozky.front()->Stranka();
}

TKZalozkaProhlizece* TFmViewPredmet::ZalozkaAgendy(const QString& jmeno) const
{
    return FZalozkyAgend->Zalozka(jmeno);
}

void TFmViewPredmet::DoClose(TCloseAction& action)
{
    // Only what was made has settings to store; a tab that was not shown keeps those it had. The
    // base closes last, after the settings are in the form's properties.
    if (FVyskyt)
        FVyskyt->UlozNastaveni(GetFormProperty());
    FZalozkyAgend->Uloz(GetFormProperty());
    for (TFmManyViewObjct* seznam : FSeznamy)
        if (seznam)
            seznam->UlozIni(GetFormProperty());
    TFmView::DoClose(action);
}
