#include "app/calendar/FmeViewDataBox.h"

#include "app/calendar/model/DotazySlozky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KZalozkaProhlizece.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTabWidget>

namespace {

const QString TridaDataBoxu = QStringLiteral("OBSLPS");
// The folder among its user's folders of the day's first start and among
// the user's overviews (side A the folder, B the user).
constexpr int TypVazbyPrvniStart = 225;
constexpr int TypVazbyVPrehledech = 227;
// The host key of the specialisation's tabs.
const QString SpisDataBoxu = QStringLiteral("OBSLPS.Spis");

QString Pole(TKWQueryTrida* query, const char* nazev)
{
    const TField* pole = query && query->Active() ? query->FindField(QLatin1String(nazev)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

} // namespace

TFmViewDataBox::TFmViewDataBox(QWidget* owner) : TFmViewSlozka(owner, TridaDataBoxu)
{
    setObjectName(QStringLiteral("FmViewDataBox"));
    FCesta = new QLabel(TabShDetail());
    FCesta->setObjectName(QStringLiteral("LblCesta"));
    if (auto* rozvrh = qobject_cast<QBoxLayout*>(TabShDetail()->layout()))
        rozvrh->insertWidget(0, FCesta);
    if (auto* rozvrh = qobject_cast<QBoxLayout*>(TabShDetail()->layout())) {
        // Under the folder's box, above the stretch that ends the tab.
        rozvrh->insertLayout(rozvrh->count() - 1, VytvorSpecializaci());
        rozvrh->insertWidget(rozvrh->count() - 1, VytvorZalozkySpisu(), 1);
    }
    NastavZalozkySpecializace();
    PgCtrViewObjct()->addTab(VytvorVyhledavaciPodminky(), QStringLiteral("Vyhledávací podmínky"));
    VytvorMenuZobrazeni();
    FZalozkyAgend = std::make_unique<TKZalozkyAgend>(PgCtrViewObjct(), TridaDataBoxu,
                                                     [this] { return GetFormProperty(); });
    FZalozkyAgend->NastavViditelnost(nullptr, nullptr);
    for (QTabWidget* zalozky : {PgCtrViewObjct(), FPgCtrSpis})
        connect(zalozky, &QTabWidget::currentChanged, this, [this] { ZobrazZalozkyAgend(); });
}

// The specialisation and booking under the folder's box.
QFormLayout* TFmViewDataBox::VytvorSpecializaci()
{
    auto* radek = new QFormLayout;
    FSpecializace = new TKDBComboCiselnik(TabShDetail());
    FSpecializace->setObjectName(QStringLiteral("KDBCoCisSpecializace"));
    FSpecializace->SetDataSource(DsObjekt());
    FSpecializace->SetDataField(QStringLiteral("SPECIALIZACE_SLPRO"));
    FSpecializace->SetJmenoCiselniku(QStringLiteral("SPEC_SLPRO"));
    FSpecializace->SetPovinny(false);
    FSpecializace->Loaded();
    FSpecializace->OnChangeOnExit = [this](QObject*) { NastavZalozkySpecializace(); };
    radek->addRow(QStringLiteral("Specializace"), FSpecializace);
    FUctovat = new TKDBCheckBox(TabShDetail());
    FUctovat->setObjectName(QStringLiteral("KDBChBUctovat"));
    FUctovat->setText(QStringLiteral("Účtovat"));
    FUctovat->SetDataSource(DsObjekt());
    FUctovat->SetDataField(QStringLiteral("UCTOVAT_SLOZK"));
    radek->addRow(QString(), FUctovat);
    return radek;
}

// The lower tabs: the case file's actor, the specialisation's registered
// tabs and the comment.
QTabWidget* TFmViewDataBox::VytvorZalozkySpisu()
{
    FPgCtrSpis = new QTabWidget(TabShDetail());
    FPgCtrSpis->setObjectName(QStringLiteral("PgCtrSpis"));
    FPgCtrSpis->setDocumentMode(true);
    FTabSpis = new QWidget(FPgCtrSpis);
    FTabSpis->setObjectName(QStringLiteral("TabShSpis"));
    auto* spis = new QFormLayout(FTabSpis);
    FAkter = new TKDBEditObjekt(FTabSpis);
    FAkter->setObjectName(QStringLiteral("KDBEdObjAkter"));
    FAkter->SetKodTridy(QStringLiteral("OBSU"));
    FAkter->SetDataSource(DsObjekt());
    FAkter->SetDataField(QStringLiteral("ID_ACTOR_SLOZK"));
    FAkter->Loaded();
    FAkter->setToolTip(QStringLiteral("Aktérem spisu je ten kontakt, který příslušný spis vede (nikoliv např.ten, "
                                      "o koho se ve spisu jedná)"));
    spis->addRow(QStringLiteral("Aktér spisu"), FAkter);
    auto* cislo = new TKDBEdit(FTabSpis);
    cislo->setObjectName(QStringLiteral("KDBEditCisloSpisu"));
    cislo->SetDataSource(DsObjekt());
    cislo->SetDataField(QStringLiteral("VASE_CISLO_SLPRO"));
    cislo->Loaded();
    spis->addRow(QStringLiteral("Č.spisu aktéra"), cislo);
    FPgCtrSpis->addTab(FTabSpis, QStringLiteral("Spis"));
    // Accounting's receivable comes between.
    FZalozkySpisu =
        std::make_unique<TKZalozkyAgend>(FPgCtrSpis, SpisDataBoxu, [this] { return GetFormProperty(); });
    FTabKomentar = new QWidget(FPgCtrSpis);
    FTabKomentar->setObjectName(QStringLiteral("TabShKomentar"));
    auto* komentar = new QVBoxLayout(FTabKomentar);
    auto* text = new TKDBRichEdit(FTabKomentar);
    text->setObjectName(QStringLiteral("KDBRichEditKomentar"));
    text->SetDataSource(DsObjekt());
    text->SetDataField(QStringLiteral("TEXT_OBJCT"));
    komentar->addWidget(text);
    FPgCtrSpis->addTab(FTabKomentar, QStringLiteral("Komentář ke složce"));
    return FPgCtrSpis;
}

// The stored conditions of a search folder: its master and relation, the
// kind of its content, the filters (each expression above its
// description) and the full-text sample.
QWidget* TFmViewDataBox::VytvorVyhledavaciPodminky()
{
    FTabVyhledavaci = new QWidget(PgCtrViewObjct());
    FTabVyhledavaci->setObjectName(QStringLiteral("TabShVyhledavaci"));
    auto* sloupec = new QVBoxLayout(FTabVyhledavaci);
    auto* formular = new QFormLayout;
    const auto edit = [this](const char* jmeno, const char* pole) {
        auto* e = new TKDBEdit(FTabVyhledavaci);
        e->setObjectName(QLatin1String(jmeno));
        FVazbyVyhledavani.push_back([e](TDataSource* zdroj) { e->SetDataSource(zdroj); });
        e->SetDataField(QLatin1String(pole));
        e->Loaded();
        return e;
    };
    const auto ciselnik = [this](const char* jmeno, const char* pole, const char* seznam) {
        auto* c = new TKDBComboCiselnik(FTabVyhledavaci);
        c->setObjectName(QLatin1String(jmeno));
        FVazbyVyhledavani.push_back([c](TDataSource* zdroj) { c->SetDataSource(zdroj); });
        c->SetDataField(QLatin1String(pole));
        c->SetJmenoCiselniku(QLatin1String(seznam));
        c->SetPovinny(false);
        c->Loaded();
        return c;
    };
    auto* master = new TKDBEditObjekt(FTabVyhledavaci);
    master->setObjectName(QStringLiteral("KDBEdObjMaster"));
    master->SetKodTridy(QStringLiteral("OB"));
    FVazbyVyhledavani.push_back([master](TDataSource* zdroj) { master->SetDataSource(zdroj); });
    master->SetDataField(QStringLiteral("ID_MASTER_SLVYH"));
    master->Loaded();
    formular->addRow(QStringLiteral("Master objekt"), master);
    formular->addRow(QStringLiteral("Typ propojení"), edit("KDBEditTypVazby", "ID_TYPVAZ_SLVYH"));
    formular->addRow(QStringLiteral("Naléhavost"), ciselnik("KDBCoCisNalehavost", "NALEHAVOST_SLVYH", "NALEH_VAZBY"));
    formular->addRow(QStringLiteral("Druh mastera"), ciselnik("KDBCoCisDruhMastera", "DRUH_MASTER_SLVYH", "DRUH_MASTERA"));
    FDruhObsahu = new QLabel(FTabVyhledavaci);
    FDruhObsahu->setObjectName(QStringLiteral("LblDruhObsahu"));
    formular->addRow(QStringLiteral("Druh obsahu"), FDruhObsahu);
    auto* prazdna = new TKDBCheckBox(FTabVyhledavaci);
    prazdna->setObjectName(QStringLiteral("KDBChBPrazdna"));
    prazdna->setText(QStringLiteral("být prázdná"));
    FVazbyVyhledavani.push_back([prazdna](TDataSource* zdroj) { prazdna->SetDataSource(zdroj); });
    prazdna->SetDataField(QStringLiteral("MA_BYT_PRAZDNA_SLVYH"));
    formular->addRow(QStringLiteral("Složka má"), prazdna);
    sloupec->addLayout(formular);

    auto* filtry = new QTabWidget(FTabVyhledavaci);
    filtry->setObjectName(QStringLiteral("PgCtrFiltry"));
    const auto stranka = [this, filtry](const QString& titulek, std::initializer_list<const char*> pole) {
        auto* s = new QWidget(filtry);
        auto* rozvrh = new QVBoxLayout(s);
        for (const char* nazev : pole) {
            auto* memo = new TKDBMemo(s);
            memo->setObjectName(QStringLiteral("KDBMemo") + QLatin1String(nazev));
            FVazbyVyhledavani.push_back([memo](TDataSource* zdroj) { memo->SetDataSource(zdroj); });
            memo->SetDataField(QLatin1String(nazev));
            rozvrh->addWidget(memo);
        }
        filtry->addTab(s, titulek);
    };
    stranka(QStringLiteral("Fulltextový filtr"), {"FILTER_FULLTXT_SLVYH", "FPOPIS_FULLTXT_SLVYH"});
    stranka(QStringLiteral("Standardní filtr"), {"FILTER_PANEL_SLVYH", "FPOPIS_PANEL_SLVYH"});
    stranka(QStringLiteral("Uživatelský filtr"), {"FILTER_UZIV_SLVYH", "FPOPIS_UZIV_SLVYH"});
    stranka(QStringLiteral("First subselect"), {"FIRST_SUBSELECT_SLVYH"});
    sloupec->addWidget(filtry, 1);

    auto* vzorek = new QFormLayout;
    vzorek->addRow(QStringLiteral("Vzorek textu"), edit("KDBEditVzorek", "FILTER_VZOREK_TXT_SLVYH"));
    FKdeHledat = new QComboBox(FTabVyhledavaci);
    FKdeHledat->setObjectName(QStringLiteral("CoKdeHledat"));
    FKdeHledat->addItems({QStringLiteral("V textu nebo v názvu"), QStringLiteral("Pouze v textu"),
                          QStringLiteral("Pouze v názvu"), QStringLiteral("Pouze v názvu - část")});
    vzorek->addRow(QStringLiteral("Kde hledat"), FKdeHledat);
    sloupec->addLayout(vzorek);
    return FTabVyhledavaci;
}

// Shown for a search folder only, with what it lists and where it looks.
void TFmViewDataBox::NactiVyhledavaciPodminky()
{
    const TKDatObjekt* slozka = NovyObjekt() ? nullptr : GetAktObj();
    const bool vyhledavaci = slozka && slozka->JeVyhledavaciSlozka();
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabVyhledavaci), vyhledavaci);
    // Bound only over a search folder's row: another folder has none to write.
    for (const auto& vaz : FVazbyVyhledavani)
        vaz(vyhledavaci ? DsObjekt() : nullptr);
    if (!vyhledavaci)
        return;
    FDruhObsahu->setText(slozka->GetVyhlSlozKodTridy());
    const TField* kde = QueObjekt()->FindField(QStringLiteral("FILTER_VZOREK_TYP_SLVYH"));
    const int index = kde && !kde->IsNull() ? kde->AsInteger() : 0;
    FKdeHledat->setCurrentIndex(index >= 0 && index < FKdeHledat->count() ? index : 0);
}

void TFmViewDataBox::RefrEnabEdit()
{
    TFmViewSlozka::RefrEnabEdit();
    FKdeHledat->setEnabled(JeVEditaci(QueObjekt()));
}

// The folder among the user's folders of the day's first start and among
// the user's overviews.
void TFmViewDataBox::VytvorMenuZobrazeni()
{
    const auto polozka = [this](const char* jmeno, const QString& text, const QString& napoveda, int typVazby) {
        auto* akce = new QAction(text, this);
        akce->setObjectName(QLatin1String(jmeno));
        akce->setCheckable(true);
        akce->setToolTip(napoveda);
        akce->setStatusTip(napoveda);
        connect(akce, &QAction::triggered, this,
                [this, akce, typVazby](bool zobrazit) { NastavVazbuSlozky(akce, typVazby, zobrazit); });
        return akce;
    };
    FActPrvniStart = polozka("ItMnZobrazitStartLumra", QStringLiteral("Zobrazit při prvním startu"),
                             QStringLiteral("Zobrazit automaticky tuto složku každý den při prvním startu Lumravie"),
                             TypVazbyPrvniStart);
    FActVprehledech = polozka("ItMnZobrazitVprehledech", QStringLiteral("Zobrazit v oblíbených složkách"),
                              QStringLiteral("Zobrazit v přehledech"), TypVazbyVPrehledech);
    for (QAction* menu : MainMenu() ? MainMenu()->actions() : QList<QAction*>())
        if (menu->menu() && menu->text().remove(u'&') == QStringLiteral("Zobrazení")) {
            menu->menu()->addSeparator();
            menu->menu()->addActions({FActPrvniStart, FActVprehledech});
        }
}

void TFmViewDataBox::NastavVazbuSlozky(QAction* akce, int typVazby, bool zobrazit)
{
    const QString id = NovyObjekt() ? QString() : Pole(QueObjekt(), "ID_OBJCT");
    try {
        if (!id.isEmpty()) {
            NastavVazbuUzivatele(TDbZakl::Current().WDbLumravia(), id, typVazby, zobrazit);
            return;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavVazbuSlozky"));
    }
    akce->setChecked(!zobrazit);
}

void TFmViewDataBox::NastavZalozkySpecializace()
{
    std::vector<bool> videne;
    for (int i = 0; i < FPgCtrSpis->count(); ++i)
        videne.push_back(FPgCtrSpis->isTabVisible(i));
    const QString specializace = Pole(QueObjekt(), "SPECIALIZACE_SLPRO");
    const bool spis = specializace.startsWith(u'S');
    const bool pohledavka = specializace.startsWith(u'P');
    FPgCtrSpis->setTabVisible(FPgCtrSpis->indexOf(FTabSpis), spis);
    const bool ulozeny = !NovyObjekt() && !Pole(QueObjekt(), "ID_OBJCT").isEmpty();
    FZalozkySpisu->NastavViditelnost(ulozeny ? GetAktObj() : nullptr, QueObjekt());
    FPgCtrSpis->setTabText(FPgCtrSpis->indexOf(FTabKomentar),
                           spis ? QStringLiteral("Komentář ke spisu")
                                : pohledavka ? QStringLiteral("Komentář k vym.pohl.") : QStringLiteral("Komentář ke složce"));
    for (int i = 0; i < FPgCtrSpis->count(); ++i)
        if (FPgCtrSpis->isTabVisible(i) && !videne[std::size_t(i)]) {
            FPgCtrSpis->setCurrentIndex(i);
            break;
        }
}

TFmViewDataBox::~TFmViewDataBox() = default;

TKZalozkaProhlizece* TFmViewDataBox::ZalozkaAgendy(const QString& jmeno) const
{
    TKZalozkaProhlizece* zalozka = FZalozkyAgend->Zalozka(jmeno);
    return zalozka ? zalozka : FZalozkySpisu->Zalozka(jmeno);
}

void TFmViewDataBox::UlozFormProperty()
{
    FZalozkyAgend->Uloz(GetFormProperty());
    FZalozkySpisu->Uloz(GetFormProperty());
    TFmViewSlozka::UlozFormProperty();
}

void TFmViewDataBox::ZobrazZalozkyAgend()
{
    const TKDatObjekt* spis = NovyObjekt() ? nullptr : GetAktObj();
    if (!spis)
        return;
    try {
        FZalozkyAgend->ZobrazAktualni(*spis);
        if (PgCtrViewObjct()->currentWidget() == TabShDetail())
            FZalozkySpisu->ZobrazAktualni(*spis);
        // A frame made now, in the case file's edit, joins it.
        ObnovRamceEditace();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazZalozkyAgend"));
    }
}

void TFmViewDataBox::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDataBox(vlastnik); };
    trida.ZpracujZadost = &TFmViewDataBox::ZpracujZadostDataboxu;
    RegistrujProhlizec(TridaDataBoxu, QStringLiteral("TFmViewDataBox"), QStringLiteral("Prohlížeč databoxu"), trida,
                       false, 0);
}

bool TFmViewDataBox::ZpracujZadostDataboxu(TKBaseZadostOprohlizec& zadost)
{
    if (!TFmView::ZpracujZadost(zadost))
        return false;
    const TKDatObjekt* objekt = zadost.Objekt();
    if (!(zadost.Priznak() & TGlobAkce::PriznakKontrolniSlozky) || !objekt || objekt->Id().isEmpty())
        return true;
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const qint64 id = objekt->Id().toLongLong();
    return !MaBytPrazdna(session, id) || MaObsah(session, id);
}

// A control folder that is to stay empty and is not: the user sees at once
// that something waits in it.
void TFmViewDataBox::OznacKontrolniSlozku(const QString& id)
{
    const TKZadostOprohlizec* zadost = Zadost();
    FVarujeKontrolni = zadost && (zadost->Priznak() & TGlobAkce::PriznakKontrolniSlozky)
        && MaBytPrazdna(TDbZakl::Current().WDbLumravia(), id.toLongLong());
    if (!FVarujeKontrolni || !MainMenu())
        return;
    MainMenu()->setAutoFillBackground(true);
    QPalette paleta = MainMenu()->palette();
    paleta.setColor(QPalette::Window, QColor(Qt::magenta));
    paleta.setColor(QPalette::Button, QColor(Qt::magenta));
    MainMenu()->setPalette(paleta);
}

// Under a case file or a receivable a new databox needs no parent of its own.
bool TFmViewDataBox::LzeZalozitObjekt(QString& duvod)
{
    const TKBaseZadostOprohlizec* zadost = Zadost();
    const TKDatObjekt* master = zadost ? zadost->MasterObjekt() : nullptr;
    if (master && master->KodTridy().startsWith(TridaDataBoxu) && !master->Id().isEmpty()) {
        const QString specializace = SpecializaceSlozky(TDbZakl::Current().WDbLumravia(), master->Id());
        if (specializace.startsWith(u'P') || specializace.startsWith(u'S'))
            return true;
    }
    return TFmViewSlozka::LzeZalozitObjekt(duvod);
}

void TFmViewDataBox::NactiDataPoZmeneObjektu()
{
    TFmViewSlozka::NactiDataPoZmeneObjektu();
    const QString id = NovyObjekt() ? QString() : Pole(QueObjekt(), "ID_OBJCT");
    FZalozkyAgend->NastavViditelnost(id.isEmpty() ? nullptr : GetAktObj(), QueObjekt());
    NastavZalozkySpecializace();
    try {
        NactiVyhledavaciPodminky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    FZalozkyAgend->OznacKObnove();
    FZalozkySpisu->OznacKObnove();
    ZobrazZalozkyAgend();
    for (QAction* akce : {FActPrvniStart, FActVprehledech}) {
        akce->setEnabled(!id.isEmpty());
        if (id.isEmpty())
            akce->setChecked(false);
    }
    if (id.isEmpty())
        return;
    try {
        const QString cesta = CelaCestaSlozky(TDbZakl::Current().WDbLumravia(), id);
        FCesta->setText(cesta);
        FCesta->setToolTip(cesta);
        OznacKontrolniSlozku(id);
        FActPrvniStart->setChecked(JeVazbaUzivatele(TypVazbyPrvniStart));
        FActVprehledech->setChecked(JeVazbaUzivatele(TypVazbyVPrehledech));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

void TFmViewDataBox::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmViewSlozka::QueObjektBeforePost(dataSet);
    TKWQueryTrida* query = QueObjekt();
    const QString specializace = Pole(query, "SPECIALIZACE_SLPRO");
    if (query->State() == TDataSetState::dsInsert && Pole(query, "OTEC_OBJCT").isEmpty()) {
        const TRodicSpisu rodic =
            NajdiRodiceSpisu(TDbZakl::Current().WDbLumravia(), specializace, Pole(query, "ID_ACTOR_SLOZK"));
        if (rodic.IdOtce.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(rodic.Odmitnuti);
            Abort();
        }
        query->FindField(QStringLiteral("OTEC_OBJCT"))->SetAsString(rodic.IdOtce);
    }
    // A search folder's sample is looked for where the user chose.
    const TField* vyhledavaci = query->FindField(QStringLiteral("ID_SLVYH"));
    if (TField* kde = query->FindField(QStringLiteral("FILTER_VZOREK_TYP_SLVYH")); kde && vyhledavaci && !vyhledavaci->IsNull())
        kde->SetAsInteger(FKdeHledat->currentIndex());
    // A receivable under collection is always booked.
    if (specializace.startsWith(u'P'))
        if (TField* uctovat = query->FindField(QStringLiteral("UCTOVAT_SLOZK")))
            uctovat->SetAsBoolean(true);
}
