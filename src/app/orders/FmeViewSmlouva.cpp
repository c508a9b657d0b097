/*
 * Builds the window that shows and edits one contract, and adds an activity that recalculates a
 * price list from an order. Most controls are bound to the contract query; the actual dates, the
 * two contact persons, the payment form and the in-force box are filled by NactiDataPoZmeneObjektu
 * and written back by code here. The dates and contacts belong to the relation between contract
 * and partner, so a user's change only sets a flag, and ZapisVazbuPartnera writes the relation
 * during the save. FNacita is true while controls are being filled, which keeps the change
 * handlers from taking that for user input. One editor shows either the contract's own text or its
 * template's, as NastavZdrojObsahu decides.
 */
#include "app/orders/FmeViewSmlouva.h"

#include "app/contacts/FmeManyViewSubjc.h"
#include "app/orders/FmeManyViewZakazky.h"
#include "app/orders/model/KProhlizecObjednavky.h"
#include "app/orders/model/KSmlouva.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramUpresTxt.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/dialogs/KRamceVazeb.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQuerySmlouva.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/style/KBarvy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by the base viewer, the query and the registration, which must agree on the class.
const QString KodSmlouvy = QStringLiteral("OBDMSMBE");

TKSQLConnection& SpojeniSmlouvy()
{
    return TDbZakl::Current().WDbLumravia();
}

// Makes a control of type T as a child of the given widget, which owns it, and binds it to one
// field. T must offer the setters for source and field.
template <class T>
T* PoleSmlouvy(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

// The pickers work with TDateTime and the contract model with QDate. An invalid QDate and
// DatumNeurceno both stand for "no date" and are turned into each other, so an empty date survives
// the way there and back, just as 5 March 2024 does through EncodeDate(2024, 3, 5).
TDateTime DenZ(const QDate& datum)
{
    return datum.isValid() ? EncodeDate(datum.year(), datum.month(), datum.day()) : DatumNeurceno;
}

QDate DatumZ(TDateTime den)
{
    // Tested before decoding, as DecodeDate would split the marker like any other day.
    if (den == DatumNeurceno)
        return {};
    int rok = 0;
    int mesic = 0;
    int d = 0;
    DecodeDate(den, rok, mesic, d);
    return {rok, mesic, d};
}

// Takes a null pointer too, so the result of FindField can be passed straight in. The time of day
// is dropped.
QDate DatumSmlouvy(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsDateTime().date() : QDate();
}

} // namespace

TFmViewSmlouva::TFmViewSmlouva(QWidget* owner) : TFmView(owner, KodSmlouvy, false)
{
    setObjectName(QStringLiteral("FmViewSmlouva"));
    FQuery = new TKWQuerySmlouva(nullptr);
    FQuery->setParent(this);
    FQuery->setObjectName(QStringLiteral("QueSmlouva"));
    FQuery->SetConnection(&SpojeniSmlouvy());
    FQuery->SetKodTridy(KodSmlouvy);
    // This callback and the next one use controls that VytvorDetail and VytvorZalozky create
    // further down, so the query must not be opened before both have run.
    FQuery->OnColorNazevChange = [this](TKWQueryTrida* q) {
        // Works on a copy of the palette, so only the text colour changes and the other roles stay
        // as they are.
        QPalette paleta = FNazev->palette();
        paleta.setColor(QPalette::Text, BarvaZCisla(quint32(q->BarvaNazvu)));
        FNazev->setPalette(paleta);
    };
    FQuery->OnViceStranChange = [this](TDataSet*) { UkazPartnery(); };
    SetQueObjekt(FQuery);
    // A second query, only for the template's text. It stays closed until OtevriTextSablony needs
    // it, and it has no Qt parent, because the unique_ptr owns it.
    FQueTextSablo = std::make_unique<TKWQuery>();
    FQueTextSablo->setObjectName(QStringLiteral("QueTextSablo"));
    FQueTextSablo->SetConnection(&SpojeniSmlouvy());
    FQueTextSablo->SetCommandText(SqlTextuSablony);
    FDsTextSablo = std::make_unique<TDataSource>();
    FDsTextSablo->setObjectName(QStringLiteral("DsTextSablo"));
    FDsTextSablo->SetDataSet(FQueTextSablo.get());
    VytvorDetail();
    VytvorZalozky();
    // Connected when the pages exist, and silent until the window is initialised, so adding tabs
    // does not start loading their lists.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozku();
    });
    resize(size().expandedTo(QSize(1000, 660)));
}

TFmViewSmlouva::~TFmViewSmlouva()
{
    // The tab widget outlives this class's members and can still emit currentChanged while its
    // pages go.
    disconnect(FZmenaZalozky);
    // The template's source and query are members and die before the editor, which is a child
    // widget. Unbinding it keeps it from holding a pointer to a destroyed source.
    if (FObsah)
        FObsah->SetDataSource(nullptr);
    FQueTextSablo->Close();
}

void TFmViewSmlouva::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewSmlouva(vlastnik); };
    RegistrujProhlizec(KodSmlouvy, QStringLiteral("TFmViewSmlouva"), QStringLiteral("Prohlížeč smlouvy"), trida, false, 0);
    // The registered instance serves as the pattern: NovaInstance makes further ones with its
    // settings.
    RegistrujCinnostAgendy(new TKActCinnostResetProdCenik());
}

// ---- Layout --------------------------------------------------------------------------

void TFmViewSmlouva::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    auto* zaklad = new QGroupBox(detail);
    zaklad->setObjectName(QStringLiteral("GrBoxZakl"));
    auto* formZaklad = new QFormLayout(zaklad);
    FNazev = PoleSmlouvy<TKDBEdit>(zaklad, zdroj, "DBEditNazev", "NAZEV_OBJCT");
    formZaklad->addRow(QStringLiteral("Název"), FNazev);
    formZaklad->addRow(QString(), PoleSmlouvy<TKDBEdit>(zaklad, zdroj, "DBEditNazevExt", "NAZEV_EXT_OBJCT"));
    FPredmet = PoleSmlouvy<TKDBEditObjekt>(zaklad, zdroj, "DbEdObjPredmetSmlouvy", "ID_PREDM_SMLOU");
    FPredmet->SetKodTridy(QStringLiteral("OB"));
    FPredmet->OnUserChange = [this](QWidget*) { DbEdObjPredmetSmlouvyUserChange(); };
    // Of another class than any, only the partner's objects are offered.
    FPredmet->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        // Pole gives an empty text for "0" as well as for null, so a contract without a partner is
        // searched without this condition. With the class OBPR and partner 125 the search is
        // limited to ID_AKTER 125; with the class OB it is not.
        const QString partner = Pole("ID_SML_PARTNER_SMLOU");
        if (zadost && Pole("TRIDA_VECI_SMLOU") != QLatin1String("OB") && !partner.isEmpty())
            zadost->DejFilterParams()->NastavParam(kfs_Standard, QStringLiteral("ID_AKTER"), true, QString(), partner);
    };
    formZaklad->addRow(QStringLiteral("Předmět smlouvy"), FPredmet);
    formZaklad->addRow(QStringLiteral("Číslo smlouvy"), PoleSmlouvy<TKDBEdit>(zaklad, zdroj, "KDbEdCisObjNewCislo", "CISLO_OBJCT"));
    auto* sablona = PoleSmlouvy<TKDBEditObjekt>(zaklad, zdroj, "DbEdObjSablona", "ID_SABLO_OBJCT");
    sablona->SetKodTridy(QStringLiteral("OBDMSM"));
    sablona->setReadOnly(true);
    formZaklad->addRow(QStringLiteral("Dle šablony"), sablona);
    auto* viceStran = PoleSmlouvy<TKDBCheckBox>(zaklad, zdroj, "KDBChBoxViceStran", "VICE_STRAN_SMLOU");
    viceStran->setText(QStringLiteral("Více sml. partnerů"));
    formZaklad->addRow(QString(), viceStran);

    auto* ostatni = new QGroupBox(QStringLiteral("Další údaje"), detail);
    ostatni->setObjectName(QStringLiteral("GrBoxOstatni"));
    auto* formOstatni = new QFormLayout(ostatni);
    // Loaded is called by hand, as no form file is read that would do it, and only after the
    // list's name is known.
    const auto ciselnik = [&](const char* jmeno, const char* pole, const char* seznam) {
        auto* combo = PoleSmlouvy<TKDBComboCiselnik>(ostatni, zdroj, jmeno, pole);
        combo->SetJmenoCiselniku(QLatin1String(seznam));
        combo->Loaded();
        return combo;
    };
    formOstatni->addRow(QStringLiteral("Smluvní pozice vlastní"),
                        ciselnik("DBCmbCisSmlPozice", "SML_POZ_OWN_SMLOU", "SML_POZICE"));
    formOstatni->addRow(QStringLiteral("Smluvní pozice protistrany"),
                        ciselnik("DBCmbCisSmlPoziceProti", "SML_POZICE_SMLOU", "SML_POZICE"));
    formOstatni->addRow(QStringLiteral("Kolik dní před koncem smlouvy upozornit"),
                        PoleSmlouvy<TKDBEdit>(ostatni, zdroj, "DbEdPocDni", "POC_DNI_UPOZOR_SMLOU"));
    formOstatni->addRow(QStringLiteral("Způsob dopravy dodávky"),
                        ciselnik("KDBCoCisZpusDopravy", "ZPUSOB_DOPR_SMLOU", "ZPUSOB_DOPR"));

    auto* ceny = new QGroupBox(QStringLiteral("Platební podmínky"), detail);
    ceny->setObjectName(QStringLiteral("GrBoxCeny"));
    auto* formCeny = new QFormLayout(ceny);
    formCeny->addRow(QStringLiteral("Smluvní cena"), PoleSmlouvy<TKDBEdit>(ceny, zdroj, "DbEdSmlCena", "CENA_SMLOU"));
    formCeny->addRow(QStringLiteral("Koeficient"), PoleSmlouvy<TKDBEdit>(ceny, zdroj, "DbEdKoeficient", "KOEF_SMLOU"));
    formCeny->addRow(QStringLiteral("Výraz"), PoleSmlouvy<TKDBEdit>(ceny, zdroj, "DbMemoVyraz", "VYRAZ_SMLOU"));
    FFormaUhrady = new QComboBox(ceny);
    FFormaUhrady->setObjectName(QStringLiteral("KLoCoFormaUhrady"));
    // An entry has the form label|code: from "A|B" the user sees A, and B goes into
    // FORMA_UHR_SMLOU. The combo is not bound, so NactiDataPoZmeneObjektu selects by the code and
    // QueObjektBeforePost stores it.
    for (const QString& forma : KSmlouva::FormyUhrady)
        FFormaUhrady->addItem(forma.section(u'|', 0, 0), forma.section(u'|', 1));
    formCeny->addRow(QStringLiteral("Forma úhrady "), FFormaUhrady);
    formCeny->addRow(QStringLiteral("Počet dní splatnosti faktur"),
                     PoleSmlouvy<TKDBEdit>(ceny, zdroj, "KDBEdtPocDniSplat", "POC_DNI_SPLAT_SMLOU"));
    formCeny->addRow(QStringLiteral("Měna"), PoleSmlouvy<TKDBEdit>(ceny, zdroj, "KDBEdtMena", "MENA_SMLOU"));

    FPartner = new TKBoxAdresa(detail);
    FPartner->setObjectName(QStringLiteral("KBoxSmlPartner"));
    FPartner->setTitle(QStringLiteral("Smluvní partner"));
    FPartner->SetKodTridy(QStringLiteral("OBSU"));
    FPartner->SetDruhAdresy(k_daHlavni);
    FPartner->SetRezim(k_raKomplet);
    FPartner->SetDataSource(zdroj);
    FPartner->SetDataFieldSubjc(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    FPartner->OnIdChange = [this](TKBoxAdresa*) { KBoxSmlPartnerIdChange(); };
    FPartner->setMinimumHeight(FPartner->VyskaKomplet());
    // Shares its place with the partner box: UkazPartnery shows one of them and hides the other.
    FGrBoxViceStran = new QGroupBox(QStringLiteral("Odběratel"), detail);
    FGrBoxViceStran->setObjectName(QStringLiteral("GrBoxViceStran"));
    auto* text = new QLabel(QStringLiteral("Jediný patner nemá smysl. Seznam partnerů je k dispozici v kartě "
                                           "\"Smluvní partneři\""),
                            FGrBoxViceStran);
    text->setWordWrap(true);
    (new QVBoxLayout(FGrBoxViceStran))->addWidget(text);
    FGrBoxViceStran->hide();
    auto* poznamka = PoleSmlouvy<TKDBRichEdit>(detail, zdroj, "DBRiEdTextSlUsr", "TEXT_OBJCT");

    auto* levy = new QVBoxLayout;
    levy->addWidget(zaklad);
    levy->addWidget(VytvorPlatnost(detail));
    levy->addWidget(ostatni);
    levy->addStretch();
    auto* pravy = new QVBoxLayout;
    pravy->setObjectName(QStringLiteral("PnlRightTop"));
    pravy->addWidget(FPartner);
    pravy->addWidget(FGrBoxViceStran);
    pravy->addWidget(ceny);
    pravy->addWidget(VytvorKontakty(detail));
    pravy->addWidget(poznamka, 1);
    auto* rozvrh = new QHBoxLayout;
    rozvrh->addLayout(levy, 1);
    rozvrh->addLayout(pravy, 1);
    VlozPodDetail(detail, rozvrh);
    SetPrvniEdit(FNazev);
}

// The row with the plan is bound to the contract's own dates. The row with the actual dates is
// not, because those belong to the partner relation and are filled by RefrVazbaPartnera.
QWidget* TFmViewSmlouva::VytvorPlatnost(QWidget* rodic)
{
    TDataSource* zdroj = DsObjekt();
    auto* platnost = new QGroupBox(QStringLiteral("Platnost"), rodic);
    platnost->setObjectName(QStringLiteral("GrBoxPlatnost"));
    auto* mrizka = new QGridLayout(platnost);
    // START_SMLOU holds the moment the contract came into force: the box
    // shows whether it is set.
    FPlatna = new QCheckBox(QStringLiteral("Smlouva vstoupila v platnost"), platnost);
    FPlatna->setObjectName(QStringLiteral("DbChBoxPlatna"));
    // The signal is clicked and not toggled: setChecked during loading does not emit it, so only
    // the user's own tick stamps or clears the start.
    connect(FPlatna, &QCheckBox::clicked, this, [this] { DbChBoxPlatnaClick(); });
    mrizka->addWidget(FPlatna, 0, 0, 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Počátek"), platnost), 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Konec"), platnost), 1, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Plán"), platnost), 2, 0);
    FPlanStart = PoleSmlouvy<TKDBDateTimePicker>(platnost, zdroj, "DbDtPickPlanStart", "DAT_START_SMLOU");
    FPlanEnd = PoleSmlouvy<TKDBDateTimePicker>(platnost, zdroj, "DbDtPickPlanEnd", "DAT_END_SMLOU");
    mrizka->addWidget(FPlanStart, 2, 1);
    mrizka->addWidget(FPlanEnd, 2, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Skutečnost"), platnost), 3, 0);
    FSkutStart = new TKSpecialDatePicker(platnost);
    FSkutStart->setObjectName(QStringLiteral("DtPickSkutStart"));
    FSkutEnd = new TKSpecialDatePicker(platnost);
    FSkutEnd->setObjectName(QStringLiteral("DtPickSkutEnd"));
    FSkutEnd->SetPovolNeomezeno(true);
    for (TKSpecialDatePicker* picker : {FSkutStart, FSkutEnd})
        picker->OnDateChangedByUser = [this](QObject*, TDateTime) { DtPickSkutChange(); };
    mrizka->addWidget(FSkutStart, 3, 1);
    mrizka->addWidget(FSkutEnd, 3, 2);
    FUkoncena = PoleSmlouvy<TKDBCheckBox>(platnost, zdroj, "ChBoxUkoncena", "UKONCENA_SMLOU");
    FUkoncena->setText(QStringLiteral("Smlouva byla definitivně ukončena"));
    connect(FUkoncena, &QCheckBox::clicked, this, [this] { ChBoxUkoncenaClick(); });
    mrizka->addWidget(FUkoncena, 4, 0, 1, 3);
    auto* original = PoleSmlouvy<TKDBCheckBox>(platnost, zdroj, "KDBChBoxOrigUloz", "ORIG_ULOZEN_SMLOU");
    original->setText(QStringLiteral("Originál uložen"));
    connect(original, &QCheckBox::clicked, this, [this] { PravidloUkonceni(); });
    mrizka->addWidget(original, 5, 0, 1, 2);
    FBtnExistOP = new QPushButton(QStringLiteral("Exist obch.př."), platnost);
    FBtnExistOP->setObjectName(QStringLiteral("BtnExistOP"));
    // Hidden until NactiDataPoZmeneObjektu finds that a business opportunity exists for the
    // contract.
    FBtnExistOP->hide();
    connect(FBtnExistOP, &QPushButton::clicked, this, [this] { BtnExistOPClick(); });
    mrizka->addWidget(FBtnExistOP, 5, 2);
    return platnost;
}

QWidget* TFmViewSmlouva::VytvorKontakty(QWidget* rodic)
{
    auto* kontakty = new QGroupBox(QStringLiteral("Kontakty"), rodic);
    kontakty->setObjectName(QStringLiteral("GrBoxKontakty"));
    auto* formular = new QFormLayout(kontakty);
    // Both persons share one change handler and one flag, because a single command writes them
    // together.
    const auto osoba = [&](const char* jmeno, const QString& napoveda) {
        auto* edit = new TKEditObjekt(kontakty);
        edit->setObjectName(QLatin1String(jmeno));
        edit->SetKodTridy(QStringLiteral("OBSUOS"));
        edit->setToolTip(napoveda);
        edit->OnChange = [this](QWidget*) { KEdStatZastChange(); };
        return edit;
    };
    FStatZast = osoba("KEdStatZast", QStringLiteral("Statutární zástupce pro tuto smlouvu"));
    FKontakt = osoba("KEdKontakt", QStringLiteral("Kontaktní osoba (styčný důstojník) pro tuto smlouvu"));
    formular->addRow(QStringLiteral("Statutární zástupce"), FStatZast);
    formular->addRow(QStringLiteral("Kontaktní osoba"), FKontakt);
    // Unlike the two persons above, this one is a field of the contract itself and is saved with
    // its record.
    auto* zodpovida = PoleSmlouvy<TKDBEditObjekt>(kontakty, DsObjekt(), "DBEdObjZodpovida", "ID_OWNUSR_OBJCT");
    zodpovida->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    formular->addRow(QStringLiteral("U nás zodpovídá"), zodpovida);
    return kontakty;
}

// Serves the outer and the inner tab widget. The page must get its layout here, as the refresh
// methods later add their lists through layout().
QWidget* TFmViewSmlouva::NovaZalozka(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(stranky);
    zalozka->setObjectName(QLatin1String(jmeno));
    auto* rozvrh = new QVBoxLayout(zalozka);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(zalozka, titulek);
    return zalozka;
}

void TFmViewSmlouva::VytvorZalozky()
{
    QTabWidget* stranky = PgCtrViewObjct();
    FTabShObsah = NovaZalozka(stranky, "TabShObsah", QStringLiteral("Obsah"));
    auto* info = new QLabel(QStringLiteral("Obsah smlouvy může být uložen přímo v objektu (na této kartě) a tedy ho lze "
                                           "editovat, jinak se smlouva odkazuje na text šablony, ze které vznikla a "
                                           "text v tom případě editovat nelze."),
                            FTabShObsah);
    info->setObjectName(QStringLiteral("KUserAssistObsah"));
    info->setWordWrap(true);
    FVlastniText = PoleSmlouvy<TKDBCheckBox>(FTabShObsah, DsObjekt(), "KDBChBoxVlastniText", "VLASTNI_OBSAH_SMLOU");
    FVlastniText->setText(QStringLiteral("Smlouva má vlastní editovatelný obsah nezávislý na použité šabloně"));
    connect(FVlastniText, &QCheckBox::clicked, this, [this](bool zaskrtnuto) { KDBChBoxVlastniTextClick(zaskrtnuto); });
    FObsah = PoleSmlouvy<TKDBRichEdit>(FTabShObsah, DsObjekt(), "KDBRichEditObsah", "OBSAH_DOKUM");
    // The casts give the list one element type, which the loop needs.
    for (QWidget* prvek : {static_cast<QWidget*>(info), static_cast<QWidget*>(FVlastniText), static_cast<QWidget*>(FObsah)})
        FTabShObsah->layout()->addWidget(prvek);

    FTabShSmlPartneri = NovaZalozka(stranky, "TabShSmlPartneri", QStringLiteral("Smluvní partneři"));
    FTabShPoznamky = NovaZalozka(stranky, "TabShPoznamky", QStringLiteral("Poznámky, upřesňující texty"));
    auto* vnitrni = new QTabWidget(FTabShPoznamky);
    vnitrni->setObjectName(QStringLiteral("PgCtrlPoznamky"));
    FTabShPoznamky->layout()->addWidget(vnitrni);
    QWidget* poznamky = NovaZalozka(vnitrni, "TabShTextObjct", QStringLiteral("Poznámky"));
    auto* komentar = new QLabel(QStringLiteral("Zde je prostor pro interní poznámky ke smlouvě. Vlastní obsah smlouvy je "
                                               "buď na kartě Obsah nebo je uložen v šabloně, ze které smlouva vznikla"),
                                poznamky);
    komentar->setWordWrap(true);
    poznamky->layout()->addWidget(komentar);
    // Bound to the same TEXT_OBJCT as the note on the detail card, so both editors show and change
    // one text.
    poznamky->layout()->addWidget(PoleSmlouvy<TKDBRichEdit>(poznamky, DsObjekt(), "RiEdText", "TEXT_OBJCT"));
    FTabShDoplnTexty = NovaZalozka(vnitrni, "TabShDoplnTexty", QStringLiteral("Upřesňující texty"));
    // The outer handler does not see a switch between the inner pages, so this widget needs a
    // connection of its own.
    connect(vnitrni, &QTabWidget::currentChanged, this, [this, vnitrni] {
        if (Inicializovan() && vnitrni->currentWidget() == FTabShDoplnTexty)
            TabShDoplnTextyRefreshObsahu();
    });
    QWidget* moznosti = NovaZalozka(vnitrni, "TabShMoznosti", QStringLiteral("Možnosti"));
    auto* druh = new QHBoxLayout;
    druh->addWidget(new QLabel(QStringLiteral("Druh předmětu smlouvy:"), moznosti));
    FTridaPredmetu = new QComboBox(moznosti);
    FTridaPredmetu->setObjectName(QStringLiteral("KComboTreePredmet"));
    NaplnTridy();
    // activated comes only from the user. The setCurrentIndex call during loading does not emit it
    // and so writes nothing to the record.
    connect(FTridaPredmetu, &QComboBox::activated, this, [this] { KComboTreePredmetChange(); });
    druh->addWidget(FTridaPredmetu, 1);
    // layout() returns the general QLayout, which has no addLayout. The cast holds because
    // NovaZalozka gives each page a QVBoxLayout.
    static_cast<QVBoxLayout*>(moznosti->layout())->addLayout(druh);
    static_cast<QVBoxLayout*>(moznosti->layout())->addStretch();
    FTabShZakazky = NovaZalozka(stranky, "TabShZakazky", QStringLiteral("Zakázky"));
}

// The classes a contract may be about, indented by their depth.
void TFmViewSmlouva::NaplnTridy()
{
    // Without the class dictionary the combo simply stays empty.
    const TKDatoveTridy* tridy = DejDatoveTridy();
    if (!tridy)
        return;
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        const TKDatovaTrida* trida = tridy->Trida(i);
        // Two characters of the code make one level: OB has 2 / 2 - 1 = 0 and no indent, OBPR has
        // 1 and two spaces, OBDMSMBE has 3 and six. The maximum keeps a code shorter than two
        // characters at zero.
        const int hloubka = std::max<int>(0, int(trida->KodTridy().size()) / 2 - 1);
        FTridaPredmetu->addItem(QString(hloubka * 2, u' ') + trida->Nazev(), trida->KodTridy());
    }
}

// ---- State -----------------------------------------------------------------------------

bool TFmViewSmlouva::Edituje() const
{
    // Inserting counts as editing too. Handlers ask this before they write, because a data set
    // accepts field values only in these states.
    return FQuery->State() == TDataSetState::dsEdit || FQuery->State() == TDataSetState::dsInsert;
}

QString TFmViewSmlouva::Pole(const char* jmeno) const
{
    // A closed query, an absent field, a null and the text "0" all read as empty, so an id column
    // that holds zero counts as no link: "0" gives an empty text, "125" gives "125". Not to be
    // used for a field in which zero is a real value.
    const TField* pole = FQuery->Active() ? FQuery->FindField(QLatin1String(jmeno)) : nullptr;
    if (!pole || pole->IsNull())
        return {};
    const QString hodnota = pole->AsString();
    return hodnota == QLatin1String("0") ? QString() : hodnota;
}

bool TFmViewSmlouva::JeSablona() const
{
    const TField* f = FQuery->Active() ? FQuery->FindField(QStringLiteral("SABLONA_OBJCT")) : nullptr;
    return f && !f->IsNull() && f->AsBoolean();
}

bool TFmViewSmlouva::ViceStran() const
{
    // A closed query counts as a contract with one partner.
    return FQuery->Active() && FQuery->JeViceStran();
}

// ---- The new contract ----------------------------------------------------------------

void TFmViewSmlouva::InitNovyObjekt()
{
    TFmView::InitNovyObjekt();
    // Only an empty partner is looked up, so one that the base or the master has already filled in
    // is kept.
    if (Pole("ID_SML_PARTNER_SMLOU").isEmpty())
        PartnerZPredmetu();
}

// The subject's actor, when it has one, is the partner.
void TFmViewSmlouva::PartnerZPredmetu()
{
    const QString predmet = Pole("ID_PREDM_SMLOU");
    if (predmet.isEmpty())
        return;
    // A temporary object takes the subject's id just to be asked for its actor. A subject without
    // one leaves the partner as it was.
    TKDatObjekt objekt;
    objekt.Stabilizuj(predmet);
    const QString akter = objekt.DejIdActor();
    if (!akter.isEmpty())
        FQuery->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->SetAsString(akter);
}

// From an item the item is the subject; from a contact other than the user
// the contact is the partner. A field that keeps its own relation to the
// master needs no link with it.
void TFmViewSmlouva::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    // Nothing is filled in without a saved master, or when the contract already belongs to the
    // master's folder.
    if (!master || master->Id().isEmpty() || GetAktObj()->PatriDoSlozky(master))
        return;
    const QString kod = master->KodTridy();
    TField* pole = nullptr;
    // The prefix covers subclasses as well: a person of class OBSUOS matches OBSU. Any other class
    // leaves the pointer null and ends the method below.
    if (kod.startsWith(QLatin1String("OBPR")))
        pole = FQuery->FindField(QStringLiteral("ID_PREDM_SMLOU"));
    else if (kod.startsWith(QLatin1String("OBSU")) && master->Id() != TDbZakl::Current().UserLumra().IdUzivatele())
        pole = FQuery->FindField(QStringLiteral("ID_SML_PARTNER_SMLOU"));
    if (!pole)
        return;
    // An equal value is not written again.
    if (pole->AsString() != master->Id())
        pole->SetAsString(master->Id());
    if (const TWbField* definice = DejWbField(pole))
        SetPredvyplnitVazbu(!(definice->Priznaky & fwMaRoli));
}

void TFmViewSmlouva::DbEdObjPredmetSmlouvyUserChange()
{
    try {
        // Here the user has picked the subject, so its actor replaces even a partner that is
        // already set, unlike in InitNovyObjekt.
        if (Edituje())
            PartnerZPredmetu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DbEdObjPredmetSmlouvyUserChange"));
    }
}

// ---- Reading -------------------------------------------------------------------------

void TFmViewSmlouva::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // Filling the controls below sets off their change handlers. The flag silences them and is
    // cleared after the catch, so a failed read does not leave them silent.
    FNacita = true;
    try {
        const TField* vlastni = FQuery->Active() ? FQuery->FindField(QStringLiteral("VLASTNI_OBSAH_SMLOU")) : nullptr;
        NastavZdrojObsahu(vlastni && !vlastni->IsNull() && vlastni->AsBoolean());
        // Remembered so that KBoxSmlPartnerIdChange can tell a new partner from a repeated notice
        // about the same one.
        FIdPartnera = Pole("ID_SML_PARTNER_SMLOU");
        RefrVazbaPartnera();
        const QString trida = Pole("TRIDA_VECI_SMLOU");
        // A class that is not in the list gives index -1, which leaves the combo without a
        // selection.
        FTridaPredmetu->setCurrentIndex(FTridaPredmetu->findData(trida));
        if (!trida.isEmpty())
            FPredmet->SetKodTridy(trida);
        UkazPartnery();
        const int forma = FFormaUhrady->findData(Pole("FORMA_UHR_SMLOU"));
        // An empty or unknown code selects the first entry, and QueObjektBeforePost stores
        // whichever entry is selected.
        FFormaUhrady->setCurrentIndex(forma < 0 ? 0 : forma);
        FPlatna->setChecked(!Pole("START_SMLOU").isEmpty());
        PravidloUkonceni();
        FBtnExistOP->setVisible(KSmlouva::ExistujeObchPrilezitost(SpojeniSmlouvy(), Pole("ID_OBJCT")));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // Nothing is pending for a freshly read contract. Flags left over from the one before would
    // write these values into its relation at the next save.
    FDatumyZmeneny = FKontaktyZmeneny = false;
    FNacita = false;
    ObnovZalozku();
}

void TFmViewSmlouva::RefrVazbaPartnera()
{
    // The old value is kept and put back at the end. Called while a contract is loading, the
    // method therefore leaves the flag true; called after a change of partner, it leaves it false.
    const bool nacita = std::exchange(FNacita, true);
    // Emptied first, so the dates of the relation shown before do not stay when there is no
    // relation or the contract is not in force.
    FSkutStart->SetDate(DatumNeurceno);
    FSkutEnd->SetDate(DatumNeurceno);
    const QString partner = Pole("ID_SML_PARTNER_SMLOU");
    TKFilter filtr;
    if (!partner.isEmpty()) {
        filtr.SetVyraz(FiltrOsobStrany(partner));
        filtr.SetPopis(QStringLiteral("Osoba má cokoliv společného s organizací"));
    }
    // Limits the choice of both persons to those connected with the partner. Without a partner no
    // filter is passed.
    FStatZast->SetFilterKontext(partner.isEmpty() ? nullptr : &filtr);
    FKontakt->SetFilterKontext(partner.isEmpty() ? nullptr : &filtr);
    const QString vazba = KSmlouva::IdVazbyPartnera(SpojeniSmlouvy(), partner, Pole("ID_OBJCT"));
    if (!vazba.isEmpty()) {
        const KSmlouva::TVazbaPartnera udaje = KSmlouva::NactiVazbu(SpojeniSmlouvy(), vazba);
        // Actual dates make sense only for a contract in force; otherwise both pickers keep the
        // "no date" set above.
        if (FPlatna->isChecked() || !Pole("START_SMLOU").isEmpty()) {
            FSkutStart->SetDate(DenZ(udaje.Start));
            // The end shown is worked out from two dates, the one in the relation and the planned
            // one, so it need not equal the stored end.
            FSkutEnd->SetDate(DenZ(KSmlouva::ZobrazenyKonec(udaje.Konec, DatumSmlouvy(FQuery->FindField(
                                                                                 QStringLiteral("DAT_END_SMLOU"))))));
        }
        FStatZast->SetIdObjektu(udaje.StatZast);
        FKontakt->SetIdObjektu(udaje.Kontakt);
    } else if (!Edituje()) {
        // Only outside editing. A contract being edited may not have its relation yet, and persons
        // already chosen for it must not be wiped out.
        FStatZast->SetIdObjektu(QString());
        FKontakt->SetIdObjektu(QString());
    }
    FNacita = nacita;
}

void TFmViewSmlouva::UkazPartnery()
{
    const bool vice = ViceStran();
    // The tab is found by its page and not by a fixed number, so adding or moving tabs does not
    // hide the wrong one.
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShSmlPartneri), vice);
    FGrBoxViceStran->setVisible(vice);
    FPartner->setVisible(!vice);
}

void TFmViewSmlouva::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // These controls are not bound to the query, so their state and colour have to be set here in
    // step with the edit mode.
    const bool edituje = Edituje();
    for (QWidget* prvek : {static_cast<QWidget*>(FStatZast), static_cast<QWidget*>(FKontakt)}) {
        // The cast from QWidget holds because both boxes in this list are line edits; another kind
        // of control must not be added to it.
        static_cast<QLineEdit*>(prvek)->setReadOnly(!edituje);
        NastavBarvuPole(prvek, TKStavPole{edituje, false, false});
    }
    for (TKSpecialDatePicker* picker : {FSkutStart, FSkutEnd}) {
        picker->setReadOnly(!edituje);
        NastavBarvuPole(picker, TKStavPole{edituje, false, false});
    }
    FTridaPredmetu->setEnabled(edituje);
    NastavBarvuPole(FTridaPredmetu, TKStavPole{edituje, false, false});
    FPlatna->setEnabled(edituje && !FUkoncena->isChecked());
    FFormaUhrady->setEnabled(edituje);
}

// ---- Validity and contacts -------------------------------------------------------------

// An ended contract keeps its plan and its coming into force.
void TFmViewSmlouva::PravidloUkonceni()
{
    const bool ukoncena = FUkoncena->isChecked();
    for (QWidget* plan : {FPlanStart, FPlanEnd})
        plan->setEnabled(!ukoncena);
    // The same condition as in RefrEnabEdit. Both have to stay equal, as whichever runs last
    // decides.
    FPlatna->setEnabled(Edituje() && !ukoncena);
}

void TFmViewSmlouva::DbChBoxPlatnaClick()
{
    PravidloUkonceni();
    if (!Edituje())
        return;
    try {
        TField* start = FQuery->FieldByName(QStringLiteral("START_SMLOU"));
        if (FPlatna->isChecked()) {
            // A moment already stored is kept. Unticking and ticking again clears it first, so it
            // then gets the current time.
            if (start->IsNull())
                start->SetAsDateTime(QDateTime::currentDateTime());
            // The actual dates start as a copy of the plan: a plan from 1 January to 31 December
            // gives the same two dates, which the user can then change.
            FSkutStart->SetDate(DenZ(DatumSmlouvy(FQuery->FindField(QStringLiteral("DAT_START_SMLOU")))));
            FSkutEnd->SetDate(DenZ(DatumSmlouvy(FQuery->FindField(QStringLiteral("DAT_END_SMLOU")))));
        } else {
            start->Clear();
            FSkutStart->SetDate(DatumNeurceno);
            FSkutEnd->SetDate(DatumNeurceno);
        }
        // Only marked here. The relation is written during the save, so cancelling the edit leaves
        // it untouched.
        FDatumyZmeneny = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DbChBoxPlatnaClick"));
    }
}

// Ending a contract writes the relation's actual end too.
void TFmViewSmlouva::ChBoxUkoncenaClick()
{
    // The flag is all that is set here; the tick itself is read again when the relation is
    // written.
    PravidloUkonceni();
    if (Edituje())
        FDatumyZmeneny = true;
}

void TFmViewSmlouva::DtPickSkutChange()
{
    // Both tests are needed, because the partner relation can also be read in the middle of an
    // edit, and dates filled in then are not the user's.
    if (Edituje() && !FNacita)
        FDatumyZmeneny = true;
}

void TFmViewSmlouva::KEdStatZastChange()
{
    if (Edituje() && !FNacita)
        FKontaktyZmeneny = true;
}

// Another partner has other people: the contacts are cleared before its
// relation is read.
void TFmViewSmlouva::KBoxSmlPartnerIdChange()
{
    const QString partner = Pole("ID_SML_PARTNER_SMLOU");
    // Notices while loading, outside an edit or for the partner already known are ignored;
    // otherwise contacts just read would be cleared.
    if (FNacita || !Edituje() || partner == FIdPartnera)
        return;
    FIdPartnera = partner;
    try {
        FStatZast->SetIdObjektu(QString());
        FKontakt->SetIdObjektu(QString());
        // Set by hand, as RefrVazbaPartnera does not set it. The save then writes contacts for the
        // new partner even if the user touches neither box.
        FKontaktyZmeneny = true;
        RefrVazbaPartnera();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KBoxSmlPartnerIdChange"));
    }
}

void TFmViewSmlouva::QueObjektBeforePost(TDataSet* dataSet)
{
    // The combo is unbound, so its code has to enter the record now, while the record still
    // accepts values and before the base handles the post. An unchanged code is not written.
    const QString forma = FFormaUhrady->currentData().toString();
    if (!forma.isEmpty() && forma != Pole("FORMA_UHR_SMLOU"))
        FQuery->FieldByName(QStringLiteral("FORMA_UHR_SMLOU"))->SetAsString(forma);
    TFmView::QueObjektBeforePost(dataSet);
}

// Inside the save's transaction: a refused write fails the save.
void TFmViewSmlouva::DoPostDependent(TDataSet* dataSet)
{
    // The base goes first: ZapisVazbuPartnera has to find the relation, so whatever the base
    // writes for the contract must already be there.
    TFmView::DoPostDependent(dataSet);
    ZapisVazbuPartnera();
}

void TFmViewSmlouva::ZapisVazbuPartnera()
{
    if (!FDatumyZmeneny && !FKontaktyZmeneny)
        return;
    TKSQLConnection& session = SpojeniSmlouvy();
    const QString vazba = KSmlouva::IdVazbyPartnera(session, Pole("ID_SML_PARTNER_SMLOU"), Pole("ID_OBJCT"));
    // Without a relation there is no row to write to. The flags stay set on this path.
    if (vazba.isEmpty())
        return;
    // Dates and contacts have separate flags and commands, so a change in one half does not
    // rewrite the other.
    if (std::exchange(FDatumyZmeneny, false)) {
        KSmlouva::TPlatnost platnost;
        platnost.Platna = FPlatna->isChecked();
        platnost.Ukoncena = FUkoncena->isChecked();
        // A picker without a date gives DatumNeurceno, which reaches the command as an invalid
        // QDate.
        platnost.Start = DatumZ(FSkutStart->Date());
        platnost.Konec = DatumZ(FSkutEnd->Date());
        const TKDotaz prikaz = KSmlouva::PrikazPlatnostiVazby(vazba, platnost);
        session.ProvedSQL(prikaz.Sql, prikaz.Args);
    }
    if (std::exchange(FKontaktyZmeneny, false)) {
        const TKDotaz prikaz = PrikazUdajuStrany(vazba, FStatZast->IdObjektu(), FKontakt->IdObjektu());
        session.ProvedSQL(prikaz.Sql, prikaz.Args);
    }
}

// ---- Text --------------------------------------------------------------------------------

void TFmViewSmlouva::NastavZdrojObsahu(bool vlastni)
{
    // Unbound first: a link moved between two open datasets would keep the
    // field of the first.
    FObsah->SetDataSource(nullptr);
    // A template carries its text itself, so it is edited directly whatever the tick says. Closing
    // the other query also makes OtevriTextSablony read afresh the next time.
    if (vlastni || JeSablona()) {
        FQueTextSablo->Close();
        FObsah->SetDataSource(DsObjekt());
        FObsah->SetReadOnly(false);
        return;
    }
    // The query is opened before the editor is bound to it. The text belongs to the template and
    // not to this contract, hence read only.
    OtevriTextSablony();
    FObsah->SetDataSource(FDsTextSablo.get());
    FObsah->SetReadOnly(true);
}

void TFmViewSmlouva::OtevriTextSablony()
{
    const QString sablona = Pole("ID_SABLO_OBJCT");
    TParam* parametr = FQueTextSablo->ParamByName(QStringLiteral("ParIdSablo"));
    // Moving between two contracts made from template 40 reads its text once. A closed query is
    // read again even for the same id.
    if (FQueTextSablo->Active() && parametr->AsString() == sablona)
        return;
    // Closed before the parameter changes, then opened with the new one. Without a template the
    // parameter is null, and the query is opened all the same, so the editor has an open data set.
    FQueTextSablo->Close();
    if (sablona.isEmpty())
        parametr->Clear();
    else
        parametr->SetValue(IdNaCislo(sablona));
    FQueTextSablo->Open();
}

void TFmViewSmlouva::KDBChBoxVlastniTextClick(bool zaskrtnuto)
{
    if (!Edituje() || JeSablona())
        return;
    try {
        TField* obsah = FQuery->FieldByName(QStringLiteral("OBSAH_DOKUM"));
        // Cleared in both directions: unticking drops the contract's own text, and ticking starts
        // from nothing in case the template has none.
        obsah->Clear();
        if (zaskrtnuto) {
            // The own text starts as the template's.
            OtevriTextSablony();
            // A template that returns no row, or a null text, leaves the own text empty.
            const TField* sablona =
                FQueTextSablo->IsEmpty() ? nullptr : FQueTextSablo->FindField(QStringLiteral("OBSAH_DOKUM"));
            if (sablona && !sablona->IsNull())
                obsah->SetValue(sablona->Value());
        }
        // Must come last, because for an own text it closes the template query from which the
        // value was just copied.
        NastavZdrojObsahu(zaskrtnuto);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBChBoxVlastniTextClick"));
    }
}

void TFmViewSmlouva::KComboTreePredmetChange()
{
    const QString kod = FTridaPredmetu->currentData().toString();
    if (!Edituje() || kod.isEmpty())
        return;
    // The combo is not bound, so the record gets the class here. The subject box searches by a
    // class of its own and has to be switched as well.
    FQuery->FieldByName(QStringLiteral("TRIDA_VECI_SMLOU"))->SetAsString(kod);
    FPredmet->SetKodTridy(kod);
}

void TFmViewSmlouva::BtnExistOPClick()
{
    PgCtrViewObjct()->setCurrentWidget(TabShSouvisi());
    // The related-objects frame may be absent, and then only the card is opened. Class and urgency
    // are set before the list is refreshed, so one read uses both.
    if (IFrameSouvisi* souvisi = FrameSouvisi()) {
        souvisi->VyberTridu(QStringLiteral("OBKO"));
        souvisi->SetNalehavost(QStringLiteral("5"));
        souvisi->RefreshSeznam();
    }
}

// ---- Tabs ----------------------------------------------------------------------------------

void TFmViewSmlouva::ObnovZalozku()
{
    // Only tabs that hold separately loaded lists or texts are handled. The rest show bound
    // fields, which follow the query.
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShZakazky)
        TabShZakazkyRefreshObsahu();
    else if (zalozka == FTabShSmlPartneri)
        TabShSmlPartneriRefreshObsahu();
    else if (zalozka == FTabShPoznamky)
        TabShDoplnTextyRefreshObsahu();
}

void TFmViewSmlouva::TabShDoplnTextyRefreshObsahu()
{
    try {
        if (!FTexty)
            FTexty = TFrameUpresTxt::VytvorNaStrance(FTabShDoplnTexty, QStringLiteral("TXT;TXD;TXP"));
        // A contract being inserted is not stored yet, so the frame gets no object to attach texts
        // to.
        FTexty->NastavObjekt(FQuery->State() == TDataSetState::dsInsert ? nullptr : GetAktObj());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShDoplnTextyRefreshObsahu"));
    }
}

void TFmViewSmlouva::TabShZakazkyRefreshObsahu()
{
    try {
        // Built when the tab is first shown. The relation type and the saved settings go in before
        // the master, so the first list is read with them.
        if (!FZakazky) {
            FZakazky = new TFmManyViewZakazky(FTabShZakazky);
            FTabShZakazky->layout()->addWidget(FZakazky);
            FZakazky->show();
            FZakazky->SetTypVazby(KSmlouva::TypVazbyZakazky);
            FZakazky->NactiIni(GetFormProperty());
        }
        const TKDatObjekt* smlouva = FQuery->State() == TDataSetState::dsInsert ? nullptr : GetAktObj();
        const QString id = smlouva ? smlouva->Id() : QString();
        // A new contract is passed on as the master, the same one only has its list read again.
        // Going from 7 to 8 sets the master; coming back to the tab on 8 refreshes it.
        if (id != FIdZakazek) {
            FIdZakazek = id;
            FZakazky->SetMasterObjekt(smlouva);
        } else {
            FZakazky->RefreshSeznam();
        }
    } catch (EAbort&) {
    } catch (std::exception& e) {
        // EAbort is caught apart from this and stays silent, as it stands for a cancelled action
        // and not for an error.
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShZakazkyRefreshObsahu"));
    }
}

// Partners are added and removed here only for a contract with more of them.
void TFmViewSmlouva::TabShSmlPartneriRefreshObsahu()
{
    try {
        if (!FPartneri) {
            FPartneri = new TFmManyViewSubjc(FTabShSmlPartneri);
            FTabShSmlPartneri->layout()->addWidget(FPartneri);
            FPartneri->show();
            FPartneri->SetTypVazby(KSmlouva::TypVazbyPartnera);
            // The list shows contract partners only, so its relation type is fixed.
            FPartneri->SetTypVazbyMenitelny(false);
            FPartneri->NactiIni(GetFormProperty());
        }
        // Set at each refresh and not just at creation, since the tick for more partners can
        // change while the window is open.
        const bool vice = ViceStran();
        FPartneri->SetPovolitNovePropojeni(vice);
        FPartneri->SetPovolitOdstraneniPropojeni(vice);
        FPartneri->SetPovolitNovy(vice);
        const TKDatObjekt* smlouva = FQuery->State() == TDataSetState::dsInsert ? nullptr : GetAktObj();
        const QString id = smlouva ? smlouva->Id() : QString();
        if (id != FIdPartneru) {
            FIdPartneru = id;
            FPartneri->SetMasterObjekt(smlouva);
        } else {
            FPartneri->RefreshSeznam();
        }
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShSmlPartneriRefreshObsahu"));
    }
}

void TFmViewSmlouva::DoClose(TCloseAction& action)
{
    // A list that was never shown does not exist and has no settings to save. Saving comes before
    // the base goes on with the closing.
    if (FZakazky)
        FZakazky->UlozIni(GetFormProperty());
    if (FPartneri)
        FPartneri->UlozIni(GetFormProperty());
    TFmView::DoClose(action);
}

// ---- The price-list activity -------------------------------------------------------------

TKActCinnostResetProdCenik::TKActCinnostResetProdCenik(TComponent* owner) : TKActCinnost(owner)
{
    // The class is wider than what the activity is for; JeProTridu narrows it to two kinds.
    SetKodTridy(QStringLiteral("OBDMSM"));
    SetKodCinnosti(QStringLiteral("RESET_PROD_CENIK"));
    SetCaption(QStringLiteral("Přepočítat a zapsat ceny v prod.ceníku"));
    SetHint(QStringLiteral("Přepočítat a zapsat ceny ve zvoleném prod.ceníku pro množinu položek z obsahu této "
                           "objednávky"));
    SetAkceptovatPrava(true);
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostResetProdCenik::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostResetProdCenik(owner);
    // The constructor has put in the defaults; this lays the settings of the registered instance
    // over them.
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostResetProdCenik::JeProTridu(const QString& kodTridy, bool) const
{
    // Eight characters are compared, so subclasses match too: OBDMSMBZ01 is cut to OBDMSMBZ. The
    // contract class OBDMSMBE does not match, and a shorter code cannot.
    const QString kod = kodTridy.left(8);
    return kod == QLatin1String("OBDMSMBZ") || kod == QLatin1String("OBDMSMBD");
}

void TKActCinnostResetProdCenik::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    // After the base, so the activity ends up enabled whatever the base decided from the state of
    // the data set.
    SetPovoleno(true);
}

bool TKActCinnostResetProdCenik::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const TKDatObjekt* objednavka = AktObjekt();
    if (!objednavka || objednavka->Id().isEmpty())
        return false;
    try {
        TKSQLConnection& session = zakl.WDbLumravia();
        QStringList ceniky;
        const TKDotaz dotaz = KSmlouva::DotazCenikuObjednavky(objednavka->Id());
        TKCteni cteni(*session.QuePomocny(), dotaz.Sql, dotaz.Args);
        // Each price list becomes one name|id entry, such as "Retail|12", of which the part behind
        // the bar identifies the choice.
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            ceniky << data.FieldByName(QStringLiteral("NAZEV_CENIKU"))->AsString() + u'|'
                    + data.FieldByName(QStringLiteral("ID_CNPRO_CNPOB"))->AsString();
        // With no price list there is nothing to choose from, so a warning that names the order
        // replaces the dialog.
        if (ceniky.isEmpty()) {
            zakl.ZpravaVarovani(QStringLiteral("Není žádný ceník, který by mělo smysl přehodnocovat."), objednavka->Id(),
                                objednavka->Nazev());
            return false;
        }
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Volba ceníku"));
        volba.SetRadioGroupTitle(QStringLiteral("Ceník"));
        volba.SetInfoText(QStringLiteral("V ceníku, který vyberete, dojde k přehodnocení prodejních cen\r\nu všech "
                                         "produktů, vyskytujících se v této objednávce."));
        volba.SetItems(ceniky);
        // The first price list is preselected by its id alone: for "Retail|12" that is "12".
        volba.SetSelectedItem(ceniky.first().section(u'|', 1));
        volba.SetPovinnyVyber(true);
        // Cancelling or choosing nothing ends here, before any price has been written.
        if (!volba.Execute() || volba.SelectedItem().isEmpty())
            return false;
        KSmlouva::PrepoctiCenikObjednavky(session, objednavka->Id(), volba.SelectedItem());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}
