/*
 * Edits the accounting settings on the first page and hosts the configuration frames on the
 * others. Each setting is a control registered by Pridej with its key and a reader and a writer,
 * so NactiUdaje, Hodnoty and UlozUdaje are plain loops or calls over FPrvky. The flag FZmeneno
 * records unsaved settings and FNacitani mutes it while the code itself fills controls. Frames are
 * made by ObnovStranku when their page is first shown; HlidejOdchod asks the frame being left, and
 * CloseQuery asks those made so far. The currency list beside the settings has its own query and
 * buttons.
 */
#include "app/accounting/FrmCfgAccount.h"

#include "app/accounting/FramDPHObdobi.h"
#include "app/accounting/FramDphSouhrHlasParams.h"
#include "app/accounting/FramSouvztaznosti.h"
#include "app/accounting/FramUcVykazy.h"
#include "app/accounting/FramVelCisUcRozvrh.h"
#include "app/accounting/model/KCfgAccount.h"
#include "app/accounting/model/KMeny.h"
#include "app/accounting/model/KSouhrnneHlaseni.h"
#include "app/shell/catalogue/FramDPHVykazy.h"
#include "app/shell/catalogue/FramDruhyDPH.h"
#include "app/shell/catalogue/FramKfgUsekyStrediska.h"
#include "app/shell/catalogue/FramUcetniObd.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaUzivatele = QStringLiteral("OBSUOSUZ");
const QString TridaSeznamu = QStringLiteral("OBSUDL");

TKGlobInfo& GlobInfoUcta()
{
    return TDbZakl::Current().GlobInfo();
}

// The text form of a check box value; the reading side in VytvorUcetnictvi compares with the same
// "TRUE".
QString Logicka(bool hodnota)
{
    return hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// The page gets its layout here because Vloz later puts the frame into stranka->layout() and
// relies on there being one.
QWidget* NovaStranka(QTabWidget* stranky, const char* jmeno, const QString& titulek)
{
    auto* stranka = new QWidget(stranky);
    stranka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(stranka))->setContentsMargins(0, 0, 0, 0);
    stranky->addTab(stranka, titulek);
    return stranka;
}

} // namespace

TFormCfgAccount::TFormCfgAccount(QWidget* owner)
    : TKForm(owner), FQueMeny(std::make_unique<TKWQuery>()), FDsMeny(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormCfgAccount"));
    setWindowTitle(QStringLiteral("Konfigurace účetnictví"));
    FQueMeny->SetName(QStringLiteral("QueMeny"));
    FQueMeny->SetReadOnly(true);
    FQueMeny->SetCommandText(TKMeny::SqlPlatidel());
    // The buttons do not exist yet at this point; ObnovAkceMen checks for that itself.
    FQueMeny->AfterScroll = [this](TDataSet*) { ObnovAkceMen(); };
    FDsMeny->SetDataSet(FQueMeny.get());

    auto* rozvrh = new QVBoxLayout(this);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrl"));
    rozvrh->addWidget(FStranky);
    FStranky->addTab(VytvorUcetnictvi(), QStringLiteral("Účetnictví a doklady"));
    FTabUcetniObd = NovaStranka(FStranky, "TabShUcetniObd", QStringLiteral("Období (účetní)"));
    FTabDph = NovaStranka(FStranky, "TabShDph", QStringLiteral("DPH"));
    FStrankyDph = new QTabWidget(FTabDph);
    FTabDph->layout()->addWidget(FStrankyDph);
    FTabDphObdobi = NovaStranka(FStrankyDph, "TabShDphObdobi", QStringLiteral("Období DPH, cesta pro ověřování DIČ"));
    FTabDphParametry = NovaStranka(FStrankyDph, "TabShDphParametry", QStringLiteral("Parametry pro záhlaví výkazů DPH"));
    FTabDphVykazy = NovaStranka(FStrankyDph, "TabShDphVykazy", QStringLiteral("Definice výkazů přiznání DPH"));
    FTabDruhyDph = NovaStranka(FStrankyDph, "TabShDruhyDph", QStringLiteral("Druhy DPH"));
    // For a firm that pays no VAT the page is hidden, not left out, so FTabDph and the inner tabs
    // are valid pointers in either case.
    FStranky->setTabVisible(FStranky->indexOf(FTabDph), GlobInfoUcta().PlatceDph());
    FTabUseky = NovaStranka(FStranky, "TabShUsekyStrediska", QStringLiteral("Úseky, střediska"));
    FTabRozvrh = NovaStranka(FStranky, "TabShUcRozvrh", QStringLiteral("Účtový rozvrh"));
    FTabSouvztaznosti = NovaStranka(FStranky, "TabShSouvztaznosti", QStringLiteral("Souvztažnosti a účely dodávky"));
    FTabVykazy = NovaStranka(FStranky, "TabShVykazy", QStringLiteral("Výkazy"));
    // Comes after all pages were added: the guard notes the page in front as the one to be left
    // first, and adding pages must not run its handler.
    HlidejOdchod(FStranky);
    HlidejOdchod(FStrankyDph);
    resize(1060, 720);
}

// Frames are made on demand, so each pointer is tested first. They are child widgets that would
// outlive this body, hence they are detached here while the form's members still exist.
TFormCfgAccount::~TFormCfgAccount()
{
    if (FUcetniObd)
        FUcetniObd->Odpojit();
    if (FDphVykazy)
        FDphVykazy->Odpojit();
    if (FDruhyDph)
        FDruhyDph->Odpojit();
    if (FUsekyStrediska)
        FUsekyStrediska->Odpojit();
    if (FUcVykazy)
        FUcVykazy->ZavriData();
    if (FDphObdobi)
        FDphObdobi->Odpojit();
    if (FUcRozvrh)
        FUcRozvrh->Odpojit();
    if (FSouvztaznosti)
        FSouvztaznosti->Odpojit();
    // The grid is destroyed with the child widgets, after FDsMeny, so it has to drop the source
    // first.
    FGridMeny->SetDataSource(nullptr);
    FQueMeny->Close();
}

void TFormCfgAccount::Pridej(const char* sekce, const char* promenna, std::function<QString()> cti,
                             std::function<void(const QString&)> nastav)
{
    // The key is section and variable joined by a slash, such as "LUMRAVIA/PRVNI_ANAL"; NactiUdaje
    // looks the value up under it and Hodnoty returns it under the same one.
    FPrvky.push_back({QLatin1String(sekce) + u'/' + QLatin1String(promenna), std::move(cti), std::move(nastav)});
}

// Builds the settings page. The helper lambdas below catch locals by reference and are used only
// while this method runs. The functions given to Pridej and the signal handlers live longer, so
// they hold the control's pointer by value or go through this.
QWidget* TFormCfgAccount::VytvorUcetnictvi()
{
    auto* stranka = new QWidget(FStranky);
    stranka->setObjectName(QStringLiteral("TabShUcetnictvi"));
    auto* sloupce = new QHBoxLayout(stranka);
    auto* levy = new QVBoxLayout;
    sloupce->addLayout(levy, 3);

    auto* udaje = new QGroupBox(QStringLiteral("Údaje pro účetnictví a doklady"), stranka);
    auto* form = new QFormLayout(udaje);
    levy->addWidget(udaje);
    const auto zmena = [this] { Zmena(); };

    auto* datum = new QComboBox(udaje);
    datum->setObjectName(QStringLiteral("KCoBoxUrcDatVystav"));
    datum->addItem(QStringLiteral("Provozní datum"), QStringLiteral("K"));
    datum->addItem(QStringLiteral("Datum uskutečnění účetní operace"), QStringLiteral("U"));
    connect(datum, &QComboBox::currentIndexChanged, this, zmena);
    form->addRow(QStringLiteral("Určení datumu vystavení"), datum);
    // The code in the item data is stored, not the visible text. A value not in the list makes
    // findData return -1, which qMax turns into 0, so the first item "K" is chosen.
    Pridej("LUMRAVIA", "ZP_URC_DAT_VYSTAV", [datum] { return datum->currentData().toString(); },
           [datum](const QString& h) { datum->setCurrentIndex(qMax(0, datum->findData(h))); });

    const auto text = [&](const char* sekce, const char* promenna, const QString& popis, int delka) {
        auto* e = new QLineEdit(udaje);
        e->setObjectName(QStringLiteral("KEdit") + QLatin1String(promenna));
        // A length of 0 means that no limit of its own is set on the edit.
        if (delka > 0)
            e->setMaxLength(delka);
        connect(e, &QLineEdit::textChanged, this, zmena);
        form->addRow(popis, e);
        Pridej(sekce, promenna, [e] { return e->text(); }, [e](const QString& h) { e->setText(h); });
    };
    text("LUMRAVIA", "PRVNI_ANAL", QStringLiteral("První analytický účet"), 0);
    auto* vykaz = new TKComboCiselnik(udaje);
    vykaz->setObjectName(QStringLiteral("KCoBoxDoklVykDph"));
    vykaz->SetJmenoCiselniku(QStringLiteral("DOKL_VYK_DPH"));
    vykaz->Loaded();
    connect(vykaz, &QComboBox::currentIndexChanged, this, zmena);
    form->addRow(QStringLiteral("Do výkazu DPH zařadit doklady"), vykaz);
    Pridej("UCTO", "DOKL_VYK_DPH", [vykaz] { return vykaz->Hodnota(); },
           [vykaz](const QString& h) { vykaz->SetHodnota(h); });
    text("OBDO", "TXT_NEVYSTAVEN", QStringLiteral("Text k nevystavenému dokladu"), 30);
    text("OBDO", "TXT_ZAOKR_RADEK", QStringLiteral("Text zaokrouhovacího řádku"), 30);

    const auto zaskrt = [&](QFormLayout* kam, const char* sekce, const char* promenna, const QString& popis) {
        auto* c = new QCheckBox(popis, kam->parentWidget());
        c->setObjectName(QStringLiteral("KChBox") + QLatin1String(promenna));
        connect(c, &QCheckBox::toggled, this, zmena);
        kam->addRow(c);
        // Just the exact text "TRUE" checks the box; a missing value arrives as an empty string
        // and leaves it unchecked.
        Pridej(sekce, promenna, [c] { return Logicka(c->isChecked()); },
               [c](const QString& h) { c->setChecked(h == QLatin1String("TRUE")); });
        return c;
    };
    zaskrt(form, "OBDO", "TISK_DOKL_VCET_UC", QStringLiteral("V tisku dokladu uvést i účetní info"));
    zaskrt(form, "OBDO", "PODPIS_NA_PRVNI", QStringLiteral("Podpis v tisku uvést na první straně"));
    zaskrt(form, "OBDO", "NUTNY_PRODUKT_DOKOV", QStringLiteral("Povinné použití produktu v dokladech"));
    zaskrt(form, "OBDO", "INVENT_UCTY_PARUJ", QStringLiteral("Inventarizovatelné účty povinně párovat"));
    const auto cislo = [&](const char* promenna, const QString& popis, const QString& napoveda) {
        auto* s = new QSpinBox(udaje);
        s->setObjectName(QStringLiteral("KEdit") + QLatin1String(promenna));
        s->setRange(0, 9999);
        s->setToolTip(napoveda);
        connect(s, &QSpinBox::valueChanged, this, zmena);
        form->addRow(popis, s);
        // Text that is no number gives 0, and the range set above holds the rest: a stored 12000
        // shows as 9999 and would be saved that way.
        Pridej("OBDO", promenna, [s] { return QString::number(s->value()); },
               [s](const QString& h) { s->setValue(h.toInt()); });
    };
    cislo("POC_DNI_FIRST_UPOM", QStringLiteral("Poč.dní první upom."),
          QStringLiteral("Počet dní od splatnosti k první upomínce"));
    cislo("POC_DNI_NEXT_UPOM", QStringLiteral("Poč.dní další upom."),
          QStringLiteral("Počet dní od první upomínky k dalším upomínkám"));

    // The two radio buttons have a parent widget of their own, so they exclude each other and
    // nothing else on the page.
    auto* kurzy = new QWidget(udaje);
    auto* radekKurzu = new QHBoxLayout(kurzy);
    radekKurzu->setContentsMargins(0, 0, 0, 0);
    FKurzAktualni = new QRadioButton(QStringLiteral("aktuálního"), kurzy);
    FKurzAktualni->setObjectName(QStringLiteral("RbKurzAktualni"));
    FKurzNasledujici = new QRadioButton(QStringLiteral("následujícího"), kurzy);
    FKurzNasledujici->setObjectName(QStringLiteral("RbKurzNasledujici"));
    radekKurzu->addWidget(FKurzAktualni);
    radekKurzu->addWidget(FKurzNasledujici);
    for (QRadioButton* r : {FKurzAktualni, FKurzNasledujici})
        connect(r, &QRadioButton::toggled, this, zmena);
    form->addRow(QStringLiteral("Imp.kurzy ČNB platí ode dne"), kurzy);
    // One setting is spread over two buttons: "N" when the following day is checked, "A"
    // otherwise. When loading, the text first goes through PlatnostKurzu, and a result other than
    // "N" checks the current day.
    Pridej("LUMRAVIA", "PLATNOST_KURSU_NB",
           [this] { return FKurzNasledujici->isChecked() ? QStringLiteral("N") : QStringLiteral("A"); },
           [this](const QString& h) {
               (TKCfgAccount::PlatnostKurzu(h) == QLatin1String("N") ? FKurzNasledujici : FKurzAktualni)->setChecked(true);
           });
    zaskrt(form, "OBDODD", "CAST_CELK_VCET_PAROV",
           QStringLiteral("Do celk.částky u faktur započítávat i párovací položky (zálohy...)"));
    zaskrt(form, "OBDO", "MAJET_UCTY_PREDM",
           QStringLiteral("Účtování na majetkové účty vázat povinně na předměty (majetek)"));
    zaskrt(form, "OBDO", "GLOBAL_BLOK_DELETE",
           QStringLiteral("Striktně blokovat mazání dokladů, které již mají přidělené číslo"));

    FRezimSlozek = new QComboBox(udaje);
    FRezimSlozek->setObjectName(QStringLiteral("KCoBoxUctSlozkyRezim"));
    FRezimSlozek->addItems({QStringLiteral("Neúčtovat"), QStringLiteral("Účtovat nepovinně"),
                            QStringLiteral("Účtovat povinně")});
    // Besides marking the change, a switch of the mode decides at once whether the template may be
    // chosen.
    connect(FRezimSlozek, &QComboBox::currentIndexChanged, this, [this] {
        Zmena();
        KCoBoxUctSlozkyRezimChangeOnExit();
    });
    form->addRow(QStringLiteral("Účtovat na Složky (DataBox,...)"), FRezimSlozek);
    // The combo's index is converted to the stored code and back by TKCfgAccount, so the order of
    // the three items has to agree with those two functions. Index 0 is also taken as "do not
    // post" in KCoBoxUctSlozkyRezimChangeOnExit.
    Pridej("OBDO", "UCT_SLOZK_REZIM", [this] { return TKCfgAccount::KodRezimuSlozek(FRezimSlozek->currentIndex()); },
           [this](const QString& h) { FRezimSlozek->setCurrentIndex(TKCfgAccount::IndexRezimuSlozek(h)); });
    FSablonaSlozek = new TKComboObjekt(udaje);
    FSablonaSlozek->setObjectName(QStringLiteral("KCoBoxSablonaSlozek"));
    FSablonaSlozek->SetPovinny(false);
    FSablonaSlozek->SetKodTridy(QStringLiteral("OBSLPS"));
    FSablonaSlozek->Loaded();
    connect(FSablonaSlozek, &QComboBox::currentIndexChanged, this, zmena);
    form->addRow(QStringLiteral("Šablona Složek"), FSablonaSlozek);
    Pridej("OBDO", "UCT_SLOZK_ID_SABLO", [this] { return FSablonaSlozek->IDObjektu(); },
           [this](const QString& h) { FSablonaSlozek->SetIDObjektu(h); });
    zaskrt(form, "OBDO", "PODROZV_UCTY_BEZPEC",
           QStringLiteral("Účtování na podrozvahové účty povolit pouze \"bezpečně\""))
        ->setToolTip(QStringLiteral("Zaškrtnuto: podrozvahové účty lze účtovat jen proti sobě navzájem, ne proti "
                                    "běžným účtům."));

    auto* aviza = new QGroupBox(QStringLiteral("Automatická avíza o dokladech"), stranka);
    auto* formAviz = new QFormLayout(aviza);
    FDruhPrijemce = new QComboBox(aviza);
    FDruhPrijemce->setObjectName(QStringLiteral("KCoBoxDruhPrijemce"));
    FDruhPrijemce->addItems({QStringLiteral("Uživatel"), QStringLiteral("Distribuční seznam")});
    // Not connected to the change handler: the kind itself is not stored, only the recipient's id
    // is.
    connect(FDruhPrijemce, &QComboBox::currentIndexChanged, this, [this] { KCoBoxPrijemceChange(); });
    formAviz->addRow(QStringLiteral("Druh příjemce"), FDruhPrijemce);
    FPrijemce = new TKComboObjekt(aviza);
    FPrijemce->setObjectName(QStringLiteral("KCoBoxPrijemce"));
    FPrijemce->SetPovinny(false);
    FPrijemce->SetKodTridy(TridaUzivatele);
    FPrijemce->Loaded();
    connect(FPrijemce, &QComboBox::currentIndexChanged, this, zmena);
    formAviz->addRow(QStringLiteral("Příjemce"), FPrijemce);
    // Only the id is stored, so on loading the kind has to be found from the class of the object
    // behind it.
    Pridej("OBDO", "ID_USER_FOR_OBDO_WARNING", [this] { return FPrijemce->IDObjektu(); },
           [this](const QString& h) {
               QString trida;
               if (!h.isEmpty()) {
                   TKDatObjekt objekt;
                   if (objekt.Stabilizuj(h))
                       trida = objekt.KodTridy();
               }
               // An empty id selects the distribution list, index 1; the id of an object of
               // another class selects the user, index 0.
               const bool seznam = h.isEmpty() || TKCfgAccount::JeDistribucniSeznam(trida);
               FDruhPrijemce->setCurrentIndex(seznam ? 1 : 0);
               // Called explicitly because setCurrentIndex sends no signal when the index does not
               // change. The class must be set before the id below, since the combo is to look for
               // the recipient among objects of that class.
               KCoBoxPrijemceChange();
               FPrijemce->SetIDObjektu(h);
           });
    levy->addWidget(aviza);

    auto* mista = new QGroupBox(QStringLiteral("Proměnlivé počty desetinných míst"), stranka);
    auto* formMist = new QFormLayout(mista);
    zaskrt(formMist, "LUMRAVIA", "POCET_MIST_ALTER",
           QStringLiteral("Umožnit u produktů různé počty des.míst množství a jedn.ceny"));
    const auto pocet = [&](const char* promenna, const QString& popis) {
        auto* c = new QComboBox(mista);
        c->setObjectName(QStringLiteral("KCoBox") + QLatin1String(promenna));
        c->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                     QStringLiteral("4")});
        connect(c, &QComboBox::currentIndexChanged, this, zmena);
        formMist->addRow(popis, c);
        // Here the index is the number of places itself. Values outside the list are pulled to its
        // ends: "7" gives 4, "-1" gives 0, and an empty value gives 0.
        Pridej("LUMRAVIA", promenna, [c] { return QString::number(c->currentIndex()); },
               [c](const QString& h) { c->setCurrentIndex(qBound(0, h.toInt(), 4)); });
    };
    pocet("POCET_MIST_MNOZ", QStringLiteral("Počet deset. míst pro množství"));
    pocet("POCET_MIST_CENA", QStringLiteral("pro jedn.cenu"));
    levy->addWidget(mista);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text, auto obsluha) {
        auto* b = new QPushButton(text, stranka);
        b->setObjectName(QLatin1String(jmeno));
        connect(b, &QPushButton::clicked, this, obsluha);
        tlacitka->addWidget(b);
    };
    tlacitko("BtnUlozitUcto", QStringLiteral("Uložit"), [this] { UlozUdaje(); });
    tlacitko("BtnNacistUcto", QStringLiteral("Načíst původní"), [this] { BtnNacistUctoClick(); });
    tlacitka->addStretch();
    levy->addLayout(tlacitka);
    levy->addStretch();
    sloupce->addWidget(VytvorMeny(stranka), 2);
    sloupce->setStretch(0, 3);
    return stranka;
}

QWidget* TFormCfgAccount::VytvorMeny(QWidget* rodic)
{
    auto* panel = new QGroupBox(QStringLiteral("Měny"), rodic);
    auto* rozvrh = new QVBoxLayout(panel);
    auto* komentar = new QLabel(QStringLiteral("Přehled všech měn v databázi. K jejich správě použijte prohlížeč měny - "
                                               "lze jej vyvolat příslušnými tlačítky na nástrojovém pruhu."),
                                panel);
    komentar->setWordWrap(true);
    rozvrh->addWidget(komentar);
    auto* lista = new QGridLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text, auto obsluha) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QLatin1String(jmeno));
        connect(b, &QPushButton::clicked, this, obsluha);
        // Buttons fill the grid in rows of two by the order of creation: the third one has poradi
        // 2 and lands in row 1, column 0.
        const int poradi = lista->count();
        lista->addWidget(b, poradi / 2, poradi % 2);
        return b;
    };
    FBtnNovaMena = tlacitko("BtnNovaMena", QStringLiteral("Vložit novou měnu"), [this] { OtevriMenu(kzp_Novy); });
    FBtnEditMena = tlacitko("BtnEditMena", QStringLiteral("Editovat měnu"), [this] { OtevriMenu(kzp_Editovat); });
    FBtnSmazMena = tlacitko("BtnSmazMena", QStringLiteral("Smazat měnu"), [this] { SmazMenu(); });
    FBtnProhlizecMeny = tlacitko("BtnProhlizecMeny", QStringLiteral("Prohlížeč měny"), [this] {
        if (FQueMeny->Active() && !FQueMeny->IsEmpty())
            TGlobAkce::Current().OtevriProhlizecId(FQueMeny->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), this,
                                                   false);
        // The state is taken anew after the viewer call, whether or not there was a row to open.
        ObnovAkceMen();
    });
    rozvrh->addLayout(lista);
    FGridMeny = new TKDBGrid(panel);
    FGridMeny->setObjectName(QStringLiteral("DbGridMeny"));
    FGridMeny->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridMeny->SetDataSource(FDsMeny.get());
    rozvrh->addWidget(FGridMeny, 1);
    // Waits until all four buttons are made: ObnovAkceMen tests just the first one and then uses
    // the others.
    ObnovAkceMen();
    return panel;
}

// Called once before the window is shown. It loads the settings and gives the currency query its
// connection, which the constructor leaves out. If the query fails to open, the settings remain
// usable and the last line disables the currency buttons.
void TFormCfgAccount::Inicializuj()
{
    NactiUdaje();
    FZmeneno = false;
    try {
        FQueMeny->SetConnection(&TDbZakl::Current().WDbLumravia());
        FQueMeny->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
    ObnovAkceMen();
}

void TFormCfgAccount::NactiUdaje()
{
    // The setters below fire the controls' change signals; with this flag up Zmena ignores them.
    FNacitani = true;
    try {
        const QMap<QString, QString> hodnoty = TKCfgAccount::Nacti(GlobInfoUcta());
        // A key without a value yields an empty string, so each setter must cope with one and fall
        // back to its own default.
        for (const TPrvek& p : FPrvky)
            p.Nastav(hodnoty.value(p.Klic));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiUdaje"));
    }
    FNacitani = false;
    // Run after loading, since the stored values may disagree: mode 0 together with a stored
    // template ends with the template cleared and its combo disabled.
    KCoBoxUctSlozkyRezimChangeOnExit();
    // Has to come last. The call above runs with FNacitani already down, so clearing the template
    // may have marked a change the user did not make.
    FZmeneno = false;
}

void TFormCfgAccount::UlozUdaje()
{
    try {
        TKCfgAccount::Uloz(GlobInfoUcta(), Hodnoty());
        // Reached only when the saving raised no exception. After a failure the flag stays up, and
        // CloseQuery uses that to keep the window open.
        FZmeneno = false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozUdaje"));
    }
}

QMap<QString, QString> TFormCfgAccount::Hodnoty() const
{
    QMap<QString, QString> hodnoty;
    for (const TPrvek& p : FPrvky)
        hodnoty.insert(p.Klic, p.Cti());
    return hodnoty;
}

// Sets one control by its key as if the user had done it: FNacitani is not raised, so a changed
// value marks the settings as changed. An unknown key does nothing.
void TFormCfgAccount::NastavHodnotu(const QString& klic, const QString& hodnota)
{
    for (const TPrvek& p : FPrvky)
        if (p.Klic == klic)
            p.Nastav(hodnota);
}

void TFormCfgAccount::BtnNacistUctoClick()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete načíst původní data?")) == mrYes)
        NactiUdaje();
}

// The kind only chooses what the recipient combo offers: no change of the
// settings by itself.
void TFormCfgAccount::KCoBoxPrijemceChange()
{
    // The former value is put back, not simply false, because this also runs from inside
    // NactiUdaje. Dropping the flag there would make the controls loaded afterwards count as user
    // changes.
    const bool nacitani = FNacitani;
    FNacitani = true;
    FPrijemce->SetKodTridy(FDruhPrijemce->currentIndex() == 1 ? TridaSeznamu : TridaUzivatele);
    FNacitani = nacitani;
}

void TFormCfgAccount::KCoBoxUctSlozkyRezimChangeOnExit()
{
    const bool uctuje = FRezimSlozek->currentIndex() > 0;
    // Without posting no template may stay chosen, otherwise Hodnoty would go on saving its id.
    // The test for an empty id avoids a needless change.
    if (!uctuje && !FSablonaSlozek->IDObjektu().isEmpty())
        FSablonaSlozek->SetIDObjektu(QString());
    FSablonaSlozek->setEnabled(uctuje);
}

void TFormCfgAccount::Zmena()
{
    if (!FNacitani)
        FZmeneno = true;
}

// A tab widget's page is changed only when the frame of the page being
// left allows it; otherwise the page stays.
void TFormCfgAccount::HlidejOdchod(QTabWidget* zalozky)
{
    // The tab widget does not tell which page was left, so the last accepted page is kept for each
    // tab widget separately.
    FPosledni[zalozky] = zalozky->currentWidget();
    connect(zalozky, &QTabWidget::currentChanged, this, [this, zalozky] {
        // Putting the old page back below sends the same signal again; this stops the nested call
        // from asking the frame a second time.
        if (FVraceni)
            return;
        QWidget* odchod = FPosledni.value(zalozky);
        // By now the new page is already in front, so a refusal means switching back. Leaving A
        // for B with A refusing ends on A, and FPosledni still holds A for the next attempt.
        if (odchod && odchod != zalozky->currentWidget() && !LzeOpustit(odchod)) {
            FVraceni = true;
            zalozky->setCurrentWidget(odchod);
            FVraceni = false;
            return;
        }
        // Moved on only after the old page agreed, and before the new page builds its frame.
        FPosledni[zalozky] = zalozky->currentWidget();
        ObnovStranku(zalozky->currentWidget());
    });
}

// Builds the list anew on each call, so it holds just the frames that exist at that moment and the
// questions can use their pointers without a test. The order of the lines is the order in which
// CloseQuery asks. The third argument says whether the frame is also asked on leaving its page;
// with false it is asked only on closing.
std::vector<TFormCfgAccount::TDotazRamce> TFormCfgAccount::DotazyRamcu()
{
    std::vector<TDotazRamce> dotazy;
    const auto pridej = [&dotazy](QWidget* stranka, const char* ramec, bool priOdchodu, QWidget* vytvoren,
                                  std::function<bool()> dotaz) {
        if (vytvoren)
            dotazy.push_back({stranka, ramec, priOdchodu, std::move(dotaz)});
    };
    pridej(FTabUcetniObd, "TFrameUcetniObd", true, FUcetniObd, [this] { return FUcetniObd->DataUlozena(); });
    pridej(FTabDphObdobi, "TFrameDPHObdobi", true, FDphObdobi, [this] { return FDphObdobi->LzeOpustit(); });
    pridej(FTabDphVykazy, "TFrameDPHVykazy", true, FDphVykazy, [this] { return FDphVykazy->DataUlozena(); });
    pridej(FTabUseky, "TFrameKfgUsekyStrediska", true, FUsekyStrediska,
           [this] { return FUsekyStrediska->DataUlozena(); });
    pridej(FTabRozvrh, "TFrameVelCisUcRozvrh", false, FUcRozvrh, [this] { return FUcRozvrh->CanChangeAktObj(); });
    pridej(FTabSouvztaznosti, "TFrameSouvztaznosti", false, FSouvztaznosti,
           [this] { return FSouvztaznosti->DataUlozena(); });
    pridej(FTabDruhyDph, "TFrameDruhyDPH", true, FDruhyDph, [this] { return FDruhyDph->DataUlozena(); });
    pridej(FTabVykazy, "TFrameUcVykazy", false, FUcVykazy, [this] { return FUcVykazy->UlozRozpracovane(); });
    pridej(FTabDphParametry, "TFrameDphSouhrHlasParams", true, FDphParametry,
           [this] { return FDphParametry->DataUlozena(); });
    return dotazy;
}

bool TFormCfgAccount::LzeOpustit(QWidget* stranka)
{
    // The outer VAT page has no frame of its own, so the question goes to the inner page in front.
    if (stranka == FTabDph)
        stranka = FStrankyDph->currentWidget();
    for (const TDotazRamce& d : DotazyRamcu())
        if (d.Stranka == stranka && d.PriOdchodu)
            return d.Dotaz();
    // A page whose frame was not made yet, or is not asked on leaving, can be left freely.
    return true;
}

namespace {

// Puts a new frame into the page's layout and returns it with its own type, so the caller can
// store it and go on with its attaching.
template <class TRamec>
TRamec* Vloz(QWidget* stranka, TRamec* ramec)
{
    stranka->layout()->addWidget(ramec);
    return ramec;
}

} // namespace

// Each frame is made, attached and then refreshed on the first showing of
// its tab.
void TFormCfgAccount::ObnovStranku(QWidget* stranka)
{
    try {
        // Showing the outer VAT page means showing its inner page in front, which sends no signal
        // of its own then.
        if (stranka == FTabDph)
            stranka = FStrankyDph->currentWidget();
        TKSQLConnection& session = *DejKSQLConnection();
        if (stranka == FTabUcetniObd && !FUcetniObd) {
            FUcetniObd = Vloz(stranka, new TFrameUcetniObd(stranka));
            FUcetniObd->Pripojit(session);
        } else if (stranka == FTabDphObdobi && !FDphObdobi) {
            FDphObdobi = Vloz(stranka, new TFrameDPHObdobi(stranka));
            FDphObdobi->Pripojit();
        } else if (stranka == FTabDphParametry && !FDphParametry) {
            FDphParametry = Vloz(stranka, new TFrameDphSouhrHlasParams(stranka));
            FDphParametry->Pripojit(KSouhrnneHlaseni::DicVlastniZeme(GlobInfoUcta()));
        } else if (stranka == FTabDphVykazy && !FDphVykazy) {
            FDphVykazy = Vloz(stranka, new TFrameDPHVykazy(stranka));
            FDphVykazy->Pripojit(session);
        } else if (stranka == FTabDruhyDph && !FDruhyDph) {
            FDruhyDph = Vloz(stranka, new TFrameDruhyDPH(stranka));
            FDruhyDph->Pripojit(session, false);
        } else if (stranka == FTabUseky && !FUsekyStrediska) {
            FUsekyStrediska = Vloz(stranka, new TFrameKfgUsekyStrediska(stranka));
            FUsekyStrediska->Pripojit(session, 0);
        } else if (stranka == FTabRozvrh && !FUcRozvrh) {
            FUcRozvrh = Vloz(stranka, new TFrameVelCisUcRozvrh(stranka));
            // There may be no accounting period; the chart frame then gets 0 as its parameter.
            const TKUcetniObdobi* obdobi = GlobInfoUcta().UcetniObdobi;
            FUcRozvrh->SetParametr(obdobi ? obdobi->Idi : 0);
            FUcRozvrh->Pripojit(false);
        } else if (stranka == FTabSouvztaznosti && !FSouvztaznosti) {
            FSouvztaznosti = Vloz(stranka, new TFrameSouvztaznosti(stranka));
            FSouvztaznosti->Pripojit(0, true);
            FSouvztaznosti->SetKodTridy(QStringLiteral("OBDO"));
        } else if (stranka == FTabVykazy && !FUcVykazy) {
            FUcVykazy = Vloz(stranka, new TFrameUcVykazy(stranka));
            FUcVykazy->OtevriData();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshObsahu"));
    }
}

// Settings come first, then the frames, and the base class has the last word. Yes saves, no gives
// the changes up, and any other answer leaves FZmeneno up.
bool TFormCfgAccount::CloseQuery()
{
    if (FZmeneno) {
        switch (TDbZakl::Current().DotazAnoNeStorno(TKCfgAccount::DotazZmeny())) {
        case mrYes:
            UlozUdaje();
            break;
        case mrNo:
            FZmeneno = false;
            break;
        default:
            break;
        }
    }
    // Covers two cases at once: the user cancelled, or chose to save and UlozUdaje failed.
    if (FZmeneno)
        return false;
    // Goes on to the first refusal. Frames exempt from the question on leaving a page are asked
    // here too, because PriOdchodu is not looked at.
    for (const TDotazRamce& d : DotazyRamcu()) {
        if (OnDotazRamce)
            OnDotazRamce(QLatin1String(d.Ramec));
        if (!d.Dotaz())
            return false;
    }
    return TKForm::CloseQuery();
}

void TFormCfgAccount::ObnovAkceMen()
{
    // The query's scroll hook is set before the buttons are made, so a call may come without them.
    if (!FBtnNovaMena)
        return;
    // With an open but empty list just the button for a new currency is enabled; the other three
    // need a row to work on.
    const bool prohlizi = FQueMeny->Active() && FQueMeny->State() == TDataSetState::dsBrowse;
    const bool neprazdny = prohlizi && !FQueMeny->IsEmpty();
    FBtnNovaMena->setEnabled(prohlizi);
    for (QPushButton* b : {FBtnEditMena, FBtnSmazMena, FBtnProhlizecMeny})
        b->setEnabled(neprazdny);
}

void TFormCfgAccount::OtevriMenu(quint8 rezim)
{
    try {
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(QStringLiteral("OBPDSKPE"));
        zadost.SetRezim(rezim);
        // Declared outside the branch so that the address handed to the request is still valid
        // during the viewer call below.
        TKDatObjekt platidlo;
        // A new currency needs no row and goes out without an object; the other modes take the row
        // under the cursor and end quietly when there is none.
        if (rezim != kzp_Novy) {
            if (!FQueMeny->Active() || FQueMeny->IsEmpty())
                return;
            platidlo.Stabilizuj(FQueMeny->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
            zadost.SetObjekt(&platidlo);
        }
        TGlobAkce::Current().OtevriProhlizec(zadost, this);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriMenu"));
    }
    ObnovAkceMen();
}

void TFormCfgAccount::SmazMenu()
{
    if (!FQueMeny->Active() || FQueMeny->IsEmpty())
        return;
    try {
        TKDatObjekt platidlo;
        platidlo.Stabilizuj(FQueMeny->FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
        TDeleteDialog dialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(&platidlo);
        // The list is read again only after a confirmed deletion, so a cancelled dialog leaves the
        // grid and its row as they were.
        if (dialog.Execute()) {
            FQueMeny->Close();
            FQueMeny->Open();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SmazMenu"));
    }
    ObnovAkceMen();
}

// The order is fixed: Loaded, then Inicializuj to fill the controls, then the modal run. The form
// is a local object, so its destructor detaches the frames as soon as the run returns.
void OtevriKonfiguraciUcetnictvi(QWidget* vlastnik)
{
    TFormCfgAccount okno(vlastnik);
    okno.Loaded();
    okno.Inicializuj();
    TKModalRunner::Current().Spust(okno);
}
