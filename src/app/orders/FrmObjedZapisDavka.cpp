#include "app/orders/FrmObjedZapisDavka.h"

#include "app/documents/model/KZapisDavka.h"
#include "app/orders/FramCilDokl.h"
#include "app/orders/model/KObjedZapisDavka.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/KObsahSeznamu.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// The program's session (the client's, or a tool's that shows the window).
TKSQLConnection& SessionDavky()
{
    return *DejKSQLConnection();
}

QString TextPole(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data->FindField(QString::fromLatin1(jmeno));
    return pole ? pole->AsString().trimmed() : QString();
}

double CisloPole(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data->FindField(QString::fromLatin1(jmeno));
    return pole && !pole->IsNull() ? pole->AsFloat() : 0;
}

// What planning a row reads (DRUH_PRSKA and PORADI_DOKOV order the rows).
const QString SloupcePlanu = QStringLiteral(
    "ID_DOKOV, MNOZ_USER_DOKXX, MNOZ_DL_DOKOV, NAZEV_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, "
    "ID_PRODU_DOKOV, ZPUS_ZDAN_PRODU");

// What the rows' list reads: the columns it shows, the plan's, its key and
// its order's; the class's other computed columns are left on the server.
const QString SloupceRadku = SloupcePlanu + QStringLiteral(
    ", PORADI_DOKOV, DRUH_PRSKA, VYPORADAN_DOKOV, KOD_PRODU, MNOZ_DOPOR_DOKXX, CENA_USER_DOKXX, MNOZ_SKLADEM_PRODU, "
    "DOPORUCENI_DOKOV, TS_DODAT_DO_DOKOV, SPEC_PROD_PRODU, ID_DOLIS_DOKOV, ID_OBJED_DOKOV, MER_JED_DOKOV, "
    "STAV_OBJED_DOKOV, OK_DODAV_DOKOV, PROD_CENA_DOKOV");

const QString ZpravaNezdaru = QStringLiteral("Přenos řádků se nezdařil, žádný cílový doklad nebyl změněn.");

} // namespace

// What every row of one transfer looks at: the needed pairs of purpose and
// class, and the classes of the products met so far.
struct TFormObjedZapisDavka::TPodklady {
    QSet<QString> Nutne;
    mutable QHash<QString, QString> TridyProduktu;
};

// One row into one target, as planned before anything is written.
struct TFormObjedZapisDavka::TPrenos {
    TFrameCilDokl* Cil = nullptr;
    QString IdDokov;
    QString Mena;
    int Rezim = 1;
    Currency Dph;
    Currency Cena;
    double Mnozstvi = 0;
    double MnozRadku = 0;
};

TFormObjedZapisDavka::TFormObjedZapisDavka(QWidget* owner)
    : TKForm(owner),
      FQueObsDokov(std::make_unique<TKWQueryObsDokov>()),
      FQueObsDokob(std::make_unique<TKWQueryObsah>()),
      FDsObsah(std::make_unique<TDataSource>()),
      FGridDokov(new TKDBGrid(this)),
      FGridDokob(new TKDBGrid(this)),
      FLblZdroj(new QLabel(this)),
      FChBoxFiltr(new QCheckBox(this)),
      FBtnPrenesVse(new QPushButton(QStringLiteral(">>"), this)),
      FBtnPrenesJeden(new QPushButton(QStringLiteral(">"), this)),
      FCileRozvrh(nullptr)
{
    setObjectName(QStringLiteral("FormObjedZapisDavka"));
    setWindowTitle(KObjedZapisDavka::Titulek(FSmer));
    FQueObsDokov->setObjectName(QStringLiteral("QueObsDokov"));
    FQueObsDokov->SetConnection(&SessionDavky());
    FQueObsDokov->SetSloupce(SloupceRadku);
    FQueObsDokob->setObjectName(QStringLiteral("QueObsDokob"));
    FQueObsDokob->SetConnection(&SessionDavky());
    FGridDokov->setObjectName(QStringLiteral("GridObsahDokov"));
    FGridDokob->setObjectName(QStringLiteral("GridObsahDokob"));
    for (TKDBGrid* grid : {FGridDokov, FGridDokob}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->hide();
    }
    FGridDokov->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TField* pole = FGridDokov->Model()->FieldOfColumn(index.column());
        if (!pole || pole->DataType() == TFieldType::ftBoolean)
            return;
        if (FGridDokov->Model()->DoplnkoveCislo(index.row(), 0) == 0)
            volby.palette.setColor(QPalette::Text, QColor(192, 192, 192));
    };
    FGridDokov->installEventFilter(this);
    FLblZdroj->setObjectName(QStringLiteral("LblZdroj"));
    FChBoxFiltr->setObjectName(QStringLiteral("KChBoxFiltrPouzeExp"));
    FBtnPrenesVse->setObjectName(QStringLiteral("BtnPrenesVse"));
    FBtnPrenesVse->setToolTip(QStringLiteral("Přenos všech připravených řádků do cílových dokladů"));
    FBtnPrenesJeden->setObjectName(QStringLiteral("BtnPrenesJeden"));
    FBtnPrenesJeden->setToolTip(QStringLiteral("Přenos napozicovaného připraveného řádku do cílových dokladů"));
    FBtnPrenesVse->setEnabled(false);
    FBtnPrenesJeden->setEnabled(false);
    connect(FChBoxFiltr, &QCheckBox::clicked, this, [this] { KChBoxFiltrPouzeExpClick(); });
    connect(FBtnPrenesVse, &QPushButton::clicked, this, [this] { BtnPrenesVseClick(); });
    connect(FBtnPrenesJeden, &QPushButton::clicked, this, [this] { BtnPrenesJedenClick(); });

    auto* zdroj = new QWidget(this);
    zdroj->setObjectName(QStringLiteral("PnlZdroj"));
    auto* vlevo = new QVBoxLayout(zdroj);
    vlevo->addWidget(FLblZdroj);
    vlevo->addWidget(FChBoxFiltr);
    vlevo->addWidget(FGridDokov, 1);
    vlevo->addWidget(FGridDokob, 1);
    auto* tlacitka = new QWidget(this);
    auto* stred = new QVBoxLayout(tlacitka);
    stred->addStretch();
    stred->addWidget(FBtnPrenesVse);
    stred->addWidget(FBtnPrenesJeden);
    stred->addStretch();
    auto* cile = new QWidget(this);
    cile->setObjectName(QStringLiteral("PnlCile"));
    FCileRozvrh = new QVBoxLayout(cile);
    FCileRozvrh->addWidget(new QLabel(QStringLiteral("Cíle"), cile));
    FDelic = new QSplitter(this);
    FDelic->setObjectName(QStringLiteral("SplitterZdroj"));
    FDelic->addWidget(zdroj);
    FDelic->addWidget(tlacitka);
    FDelic->addWidget(cile);
    FDelic->setStretchFactor(0, 3);
    FDelic->setStretchFactor(2, 2);
    FDelic->setSizes({560, 60, 480});
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(FDelic, 1);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("BtnZavrit"));
    SetCancelButton(zavrit);
    connect(zavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(zavrit);
    hlavni->addLayout(dole);
    resize(1100, 620);
}

TFormObjedZapisDavka::~TFormObjedZapisDavka()
{
    FGridDokov->SetDataSource(nullptr);
    FGridDokob->SetDataSource(nullptr);
}

TFrameCilDokl* TFormObjedZapisDavka::Cil(const QString& kodTridy) const
{
    for (TFrameCilDokl* ramec : FCile)
        if (ramec->DejKodTridy() == kodTridy)
            return ramec;
    return nullptr;
}

void TFormObjedZapisDavka::NastavZdroj(const TKDatObjekt* zdroj)
{
    FQueObsDokov->Close();
    FQueObsDokob->Close();
    if (!zdroj || zdroj->Id().isEmpty()) {
        FZdroj.Vymaz();
        FIdAkteraZdroje.clear();
        return;
    }
    FZdroj.Stabilizuj(zdroj->Id(), zdroj->KodTridy(), true);
    FIdAkteraZdroje = FZdroj.DejIdActor();
    FSmer = KObjedZapisDavka::UrciSmer(FSmer, FZdroj.KodTridy());
    FDruhZdroje = KObjedZapisDavka::DruhZdroje(FZdroj.KodTridy());
    FChBoxFiltr->setText(KObjedZapisDavka::TextFiltru(FSmer));
    setWindowTitle(KObjedZapisDavka::Titulek(FSmer));
    const TKDatovaTrida* trida = TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), FZdroj.KodTridy(), false);
    FLblZdroj->setText(QStringLiteral("%1: %2 %3").arg(trida ? trida->Nazev() : FZdroj.KodTridy(), FZdroj.Cislo(),
                                                          FZdroj.Nazev()));
    if (FDruhZdroje == 2) {
        FQueObsDokob->SetKodTridy(FZdroj.KodTridy());
        FQueObsDokob->SetIdObjektu(FZdroj.Id());
        FDsObsah->SetDataSet(FQueObsDokob.get());
        FGridDokob->SetDataSource(FDsObsah.get());
        FGridDokob->show();
        FChBoxFiltr->hide();
        FQueObsDokob->Open();
        UkazSloupce(*FGridDokob, {{"NAZEV_DOKOV", "Název"}, {"MNOZ_DOKOB", "Množství"},
                                  {"CASTKA_ZAKL_DOKOB", "Základ"}, {"CASTKA_DPH_DOKOB", "DPH"}});
    } else {
        FQueObsDokov->SetKodTridy(FZdroj.KodTridy());
        FQueObsDokov->SetTridaCilDokl(KObjedZapisDavka::TridaDodacichListu(FSmer));
        FQueObsDokov->SetFilterVybPole(KObjedZapisDavka::FiltrRadku(FSmer, false));
        // The proposals start from the server's recommendation, whatever
        // an earlier window left: the statement built for another document
        // synchronises them so itself, the same document again needs it.
        const bool jinyDoklad = FQueObsDokov->GetIdObjektu() != FZdroj.Id();
        FQueObsDokov->SetHlava(FZdroj, FIdAkteraZdroje);
        if (!jinyDoklad)
            FQueObsDokov->RefreshDokXX(true, true);
        FDsObsah->SetDataSet(FQueObsDokov.get());
        FGridDokov->SetDataSource(FDsObsah.get());
        FGridDokov->Model()->SetDoplnkovaPole({QStringLiteral("MNOZ_USER_DOKXX")});
        FGridDokov->show();
        FQueObsDokov->Open();
        UkazSloupce(*FGridDokov,
                    {{"VYPORADAN_DOKOV", "Vypořádáno"}, {"KOD_PRODU", "Kód"}, {"NAZEV_DOKOV", "Název"},
                     {"MNOZ_USER_DOKXX", "K přenosu"}, {"MNOZ_DOPOR_DOKXX", "Doporučeno"},
                     {"MNOZ_SKLADEM_PRODU", "Skladem"}, {"DOPORUCENI_DOKOV", "Doporučení"},
                     {"CENA_OBJED_DOKOV", "Cena"}, {"MENA_OBJED_DOKOV", "Měna"}, {"TS_DODAT_DO_DOKOV", "Dodat do"},
                     {"SPEC_PROD_PRODU", "Specifikace"}, {"DRUH_PRSKA", "Druh"}, {"ID_DOLIS_DOKOV", "Dodací list"},
                     {"ID_OBJED_DOKOV", "Objednávka"}, {"UCEL_DODAVKY_DOKOV", "Účel dodávky"},
                     {"MER_JED_DOKOV", "MJ"}, {"STAV_OBJED_DOKOV", "Stav"}, {"OK_DODAV_DOKOV", "Potvrzeno"},
                     {"PROD_CENA_DOKOV", "Prodejní cena"}});
        const bool zakaznik = FZdroj.KodTridy() == QLatin1String("OBDMSMBZ");
        FGridDokov->SetColumnVisible(QStringLiteral("MNOZ_SKLADEM_PRODU"), zakaznik);
        FGridDokov->SetColumnVisible(QStringLiteral("DOPORUCENI_DOKOV"), zakaznik);
    }
    for (const QString& trida : KObjedZapisDavka::CiloveTridy(SessionDavky(), FZdroj.Id(), FDruhZdroje))
        PridejTridu(trida);
}

void TFormObjedZapisDavka::PridejTridu(const QString& kodTridy)
{
    if (Cil(kodTridy)) {
        TDbZakl::Current().ZpravaVarovani(KObjedZapisDavka::ZpravaDuplicitniTridy(kodTridy));
        return;
    }
    auto* ramec = new TFrameCilDokl(this);
    ramec->setObjectName(QStringLiteral("FrameCilDokl") + kodTridy);
    ramec->OnJinyDokladVcili = [this](TFrameCilDokl* r) { OnJinyDokladVcili(r); };
    ramec->NastavZdrojovyObjekt(FZdroj, FIdAkteraZdroje);
    FCile.push_back(ramec);
    FCileRozvrh->addWidget(ramec, 1);
    ramec->NastavTridu(kodTridy);
}

void TFormObjedZapisDavka::OnJinyDokladVcili(TFrameCilDokl* ramec)
{
    if (!ramec->JeDodaciList())
        return;
    FBtnPrenesVse->setEnabled(ramec->MaDoklad());
    FBtnPrenesJeden->setEnabled(FBtnPrenesVse->isEnabled());
}

void TFormObjedZapisDavka::KChBoxFiltrPouzeExpClick()
{
    FQueObsDokov->SetFilterVybPole(KObjedZapisDavka::FiltrRadku(FSmer, FChBoxFiltr->isChecked()));
    FQueObsDokov->Close();
    FQueObsDokov->PozadujRefr();
    FQueObsDokov->Open();
}

void TFormObjedZapisDavka::ActPreklopPrenosExecute(bool vsechny)
{
    if (!FQueObsDokov->Active() || FQueObsDokov->IsEmpty())
        return;
    TKSQLConnection& session = SessionDavky();
    const auto preklop = [&] {
        const double user = CisloPole(FQueObsDokov.get(), "MNOZ_USER_DOKXX");
        const double dopor = CisloPole(FQueObsDokov.get(), "MNOZ_DOPOR_DOKXX");
        KZapisDavka::ZapisMnozstvi(session, FZdroj.Id(), FQueObsDokov->IdDokov(), user != dopor ? dopor : 0);
    };
    const QString zpet = FQueObsDokov->IdDokov();
    if (vsechny) {
        FQueObsDokov->DisableControls();
        for (FQueObsDokov->First(); !FQueObsDokov->Eof(); FQueObsDokov->Next())
            preklop();
        FQueObsDokov->EnableControls();
    } else {
        preklop();
    }
    ObnovZdroj();
    FQueObsDokov->SetIdRadku(zpet);
}

bool TFormObjedZapisDavka::KontrolaCilu()
{
    bool vystaven = false;
    for (TFrameCilDokl* ramec : FCile)
        if (ramec->JeVystaven()) {
            TDbZakl::Current().ZpravaVarovani(KObjedZapisDavka::ZpravaVystaveneho, ramec->IdDokladu());
            vystaven = true;
        }
    if (vystaven)
        return false;
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    const bool cenyVcetneDph = glob && glob->CenikCenyVcetneDph;
    for (TFrameCilDokl* ramec : FCile) {
        if (!ramec->MaDoklad())
            continue;
        const QString chyba = KObjedZapisDavka::ChybaRezimuCil(SessionDavky(), ramec->IdDokladu(), cenyVcetneDph);
        if (!chyba.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(chyba, ramec->IdDokladu());
            return false;
        }
    }
    return true;
}

void TFormObjedZapisDavka::BtnPrenesVseClick()
{
    Prenes(true);
}

void TFormObjedZapisDavka::BtnPrenesJedenClick()
{
    Prenes(false);
}

bool TFormObjedZapisDavka::NaplanujRadek(const TDataSet& radky, bool vsechny, const TPodklady& podklady,
                                         std::vector<TPrenos>& plan)
{
    const double user = CisloPole(&radky, "MNOZ_USER_DOKXX");
    const double mnozRadku = CisloPole(&radky, "MNOZ_DL_DOKOV");
    const QString nazev = TextPole(&radky, "NAZEV_DOKOV");
    const TField* cena = radky.FindField(QStringLiteral("CENA_OBJED_DOKOV"));
    const bool maCenu = cena && !cena->IsNull();
    const QString ucel = TextPole(&radky, "UCEL_DODAVKY_DOKOV");
    const QString produkt = TextPole(&radky, "ID_PRODU_DOKOV");
    QString tridaProduktu;
    if (!produkt.isEmpty()) {
        auto nalez = podklady.TridyProduktu.find(produkt);
        if (nalez == podklady.TridyProduktu.end())
            nalez = podklady.TridyProduktu.insert(produkt, SessionDavky().DejTriduObjektu(produkt));
        tridaProduktu = *nalez;
    }
    const TKCenaSDph cenaObjed =
        TKWQueryObsDokov::CenaObjedRadku(dynamic_cast<const TKGlobInfo*>(DejGlobInfo()), radky);
    std::vector<TPrenos> radek;
    bool doDodacihoListu = false;
    for (TFrameCilDokl* ramec : FCile) {
        if (!ramec->MaDoklad() || !KObjedZapisDavka::PatriDoCile(podklady.Nutne, ucel, ramec->DejKodTridy(), tridaProduktu))
            continue;
        TPrenos p;
        p.Cil = ramec;
        p.IdDokov = TextPole(&radky, "ID_DOKOV");
        p.Mena = TextPole(&radky, "MENA_OBJED_DOKOV");
        p.Rezim = KObjedZapisDavka::RezimRadku(ramec->DejKodTridy(), !produkt.isEmpty());
        p.Dph = cenaObjed.Dph;
        p.Cena = cenaObjed.BezDph;
        p.Mnozstvi = user;
        p.MnozRadku = mnozRadku;
        doDodacihoListu = doDodacihoListu || ramec->JeDodaciList();
        radek.push_back(p);
    }
    switch (KObjedZapisDavka::VolbaRadku(user, mnozRadku, maCenu, doDodacihoListu)) {
    case KObjedZapisDavka::TVolbaRadku::Preskocit:
        if (!vsechny)
            TDbZakl::Current().ZpravaInfo(KObjedZapisDavka::ZpravaNeniKPrenosu);
        return false;
    case KObjedZapisDavka::TVolbaRadku::BezCeny:
        TDbZakl::Current().ZpravaVarovani(KObjedZapisDavka::ZpravaBezCeny(nazev));
        return false;
    case KObjedZapisDavka::TVolbaRadku::Rozdelit:
        // Nothing ships that the user did not choose: the rest stays open.
        if (TDbZakl::Current().DotazAnoNe(KObjedZapisDavka::DotazRozdeleni(nazev, user, mnozRadku)) != 6)
            return false;
        break;
    case KObjedZapisDavka::TVolbaRadku::Prenest:
        break;
    }
    plan.insert(plan.end(), radek.begin(), radek.end());
    return !radek.empty();
}

void TFormObjedZapisDavka::Proved(const std::vector<TPrenos>& plan)
{
    if (plan.empty())
        return;
    TKSQLConnection& session = SessionDavky();
    // A content row the row query could not post was reported by it already.
    struct TRadekNevlozen {};
    QString duvod;
    session.StartTransaction();
    try {
        // A delivery note takes its rows in one statement, after the splits.
        std::map<TFrameCilDokl*, QStringList> naListy;
        for (const TPrenos& p : plan) {
            if (p.Cil->JeDodaciList()) {
                if (p.Mnozstvi > 0 && p.Mnozstvi < p.MnozRadku)
                    KObjedZapisDavka::OddelNepripravene(session, p.IdDokov, p.Mnozstvi, p.MnozRadku);
                naListy[p.Cil] << p.IdDokov;
            } else if (!p.Cil->PrenesRadek(p.IdDokov, p.Mena, p.Rezim, p.Dph, p.Cena, p.Mnozstvi)) {
                throw TRadekNevlozen();
            }
        }
        for (const auto& [cil, radky] : naListy)
            cil->PriradRadky(radky);
        session.Commit();
        return;
    } catch (const TRadekNevlozen&) {
    } catch (const std::exception& e) {
        duvod = QStringLiteral("\n") + QString::fromUtf8(e.what());
    }
    session.Rollback();
    for (TFrameCilDokl* ramec : FCile)
        ramec->UkonciPrenos();
    TDbZakl::Current().ZpravaVarovani(ZpravaNezdaru + duvod);
}

void TFormObjedZapisDavka::Prenes(bool vsechny)
{
    if (!KontrolaCilu())
        return;
    std::vector<TPrenos> plan;
    if (FDruhZdroje == 2) {
        if (!FQueObsDokob->Active() || FQueObsDokob->IsEmpty())
            return;
        for (TFrameCilDokl* ramec : FCile) {
            TPrenos p;
            p.Cil = ramec;
            p.IdDokov = TextPole(FQueObsDokob.get(), "ID_DOKOV");
            p.Rezim = 0;
            p.Cena = Currency::FromDouble(CisloPole(FQueObsDokob.get(), "CASTKA_ZAKL_DOKOB"));
            p.Mnozstvi = CisloPole(FQueObsDokob.get(), "MNOZ_DOKOB");
            p.MnozRadku = p.Mnozstvi;
            plan.push_back(p);
        }
    } else if (FQueObsDokov->Active() && !FQueObsDokov->IsEmpty()) {
        TPodklady podklady;
        podklady.Nutne = KObjedZapisDavka::NutneUcely(SessionDavky());
        if (vsechny) {
            // The plan needs a few columns of every listed row, not the
            // list's computed ones; the grid's cursor stays where it is.
            const std::unique_ptr<TSQLQuovaDataSet> radky = FQueObsDokov->CtiRadky(SloupcePlanu);
            for (; !radky->Eof(); radky->Next())
                NaplanujRadek(*radky, true, podklady, plan);
        } else {
            NaplanujRadek(*FQueObsDokov, false, podklady, plan);
        }
    }
    ProvedAObnov(plan);
}

void TFormObjedZapisDavka::ProvedAObnov(const std::vector<TPrenos>& plan)
{
    Proved(plan);
    for (TFrameCilDokl* ramec : FCile) {
        ramec->UkonciPrenos();
        ramec->Obnov();
    }
    ObnovZdroj();
}

void TFormObjedZapisDavka::ObnovZdroj()
{
    if (FDruhZdroje == 2) {
        FQueObsDokob->Close();
        FQueObsDokob->Open();
        return;
    }
    FQueObsDokov->Close();
    FQueObsDokov->Open();
}

int TFormObjedZapisDavka::SirkaZdroje() const
{
    return FDelic->isVisible() ? FDelic->sizes().value(0) : FSirkaZdroje;
}

void TFormObjedZapisDavka::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        FSirkaZdroje = ini->ReadInteger(DejJmenoFormProperty(), QStringLiteral("ZDROJ_WIDTH"), -1);
}

void TFormObjedZapisDavka::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty())
        ini->WriteInteger(DejJmenoFormProperty(), QStringLiteral("ZDROJ_WIDTH"), SirkaZdroje());
}

// The kept width once the splitter has its own; the targets take the rest.
void TFormObjedZapisDavka::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (FSirkaUplatnena)
        return;
    FSirkaUplatnena = true;
    if (FSirkaZdroje < 0)
        return;
    const QList<int> sirky = FDelic->sizes();
    const int volno = std::max(sirky.value(0) + sirky.value(2), 0);
    const int zdroj = std::min(FSirkaZdroje, volno);
    FDelic->setSizes({zdroj, sirky.value(1), volno - zdroj});
}

bool TFormObjedZapisDavka::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == FGridDokov && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        if (klavesa->key() == Qt::Key_Space) {
            ActPreklopPrenosExecute(klavesa->modifiers().testFlag(Qt::ControlModifier));
            return true;
        }
    }
    return TKForm::eventFilter(objekt, event);
}
