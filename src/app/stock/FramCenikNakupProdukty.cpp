#include "app/stock/FramCenikNakupProdukty.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString SekceProduktuCeniku = QStringLiteral("TFrameCenikNakupProdukty");
const char* const PoleCen[3] = {"CENA_CISTA_NAK_CNNOC", "CENA_HRUBA_NAK_CNNOC", "CENA_DOP_PROD_CNNOC"};

} // namespace

using namespace KCenyNakupuOvladace;

TFrameCenikNakupProdukty::TFrameCenikNakupProdukty(QWidget* owner)
    : QWidget(owner), FCenik(std::make_unique<TKDatObjekt>()), FQueProdukty(std::make_unique<TKWQuerySezDO>()),
      FDsProdukty(std::make_unique<TDataSource>()), FQueAktCena(std::make_unique<TKWQuery>()),
      FQueHistorie(std::make_unique<TKWQuery>()), FDsHistorie(std::make_unique<TDataSource>()),
      FMena(DomaciMena())
{
    setObjectName(QStringLiteral("FrameCenikNakupProdukty"));
    TKSQLConnection* session = DejKSQLConnection();
    FQueProdukty->setObjectName(QStringLiteral("QueProdukty"));
    FQueProdukty->SetConnection(session);
    FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
    FQueProdukty->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FQueProdukty->BeforeScroll = [this](TDataSet*) {
        if (FVkladaCenu && !LzeZmenitAktObj())
            Abort();
    };
    FQueProdukty->AfterScroll = [this](TDataSet*) {
        ObnovStranky();
        NastavAkce();
    };
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FQueAktCena->SetName(QStringLiteral("QueProduktAktCena"));
    FQueAktCena->SetConnection(session);
    FQueAktCena->SetCommandText(KCenikNak::SqlAktualniCena);
    FQueAktCena->SetReadOnly(true);
    FQueHistorie->SetName(QStringLiteral("QueProduktHistCen"));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(KCenikNak::SqlHistorie);
    FQueHistorie->SetReadOnly(true);
    FQueHistorie->AfterOpen = [this](TDataSet*) { FGridHistorie->SetColumnVisible(QStringLiteral("ID_CNNOB_CNNOC"), false); };
    FDsHistorie->SetDataSet(FQueHistorie.get());

    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* vodorovny = new QSplitter(Qt::Horizontal, this);
    vodorovny->setObjectName(QStringLiteral("SplitterStrom"));
    FStrom = new TKDBTreeFolders(vodorovny);
    FStrom->setObjectName(QStringLiteral("KDBTreeFoldersProdukty"));
    FNabidkaStromu = new TKNabidkaKategorii(FStrom, [this](const QString& idSlozky) {
        TGlobAkce::Current().OtevriProhlizecId(idSlozky, window(), false);
    });
    FNabidkaStromu->setObjectName(QStringLiteral("PopMnTreeProdukty"));
    vodorovny->addWidget(FStrom);
    auto* delic = new QSplitter(Qt::Vertical, vodorovny);
    vodorovny->addWidget(delic);
    vodorovny->setStretchFactor(1, 1);
    auto* horni = new QWidget(delic);
    auto* horniRozvrh = new QVBoxLayout(horni);
    horniRozvrh->setContentsMargins(0, 0, 0, 0);
    auto* nastroje = new QToolBar(horni);
    nastroje->setObjectName(QStringLiteral("TlbProdukty"));
    nastroje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const char* jmeno : {"ActProduktVlozitDoCeniku", "ActProduktVyraditZceniku", "ActProduktZobrazit"})
        nastroje->addAction(Akce(jmeno));
    horniRozvrh->addWidget(nastroje);
    FGridProdukty = new TKDBGrid(horni);
    FGridProdukty->setObjectName(QStringLiteral("KDBGridProdukty"));
    FGridProdukty->SetDataSource(FDsProdukty.get());
    FGridProdukty->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGridProdukty->SetPovolVysilat(true);
    FGridProdukty->SetPovolPrijimat(true);
    auto* mazani = new QAction(FGridProdukty);
    mazani->setShortcut(QKeySequence(Qt::Key_Delete));
    mazani->setShortcutContext(Qt::WidgetShortcut);
    connect(mazani, &QAction::triggered, this, [this] {
        if (Akce("ActProduktVyraditZceniku")->isEnabled())
            ActProduktVyraditZcenikuExecute();
    });
    FGridProdukty->addAction(mazani);
    horniRozvrh->addWidget(FGridProdukty, 1);
    delic->addWidget(horni);
    VytvorStranky();
    delic->addWidget(FStranky);
    delic->setStretchFactor(0, 1);
    rozvrh->addWidget(vodorovny);
    NastavAkce();
}

TFrameCenikNakupProdukty::~TFrameCenikNakupProdukty()
{
    FQueProdukty->BeforeScroll = nullptr;
    FQueProdukty->AfterScroll = nullptr;
    FQueHistorie->AfterOpen = nullptr;
    FQueAktCena->Close();
    FQueHistorie->Close();
    FQueProdukty->Close();
}

void TFrameCenikNakupProdukty::VytvorAkce()
{
    const TAkceRamce<TFrameCenikNakupProdukty> akce[] = {
        {"ActProduktVlozitDoCeniku", "Vložit produkt", "Vložit do ceníku nový produkt",
         &TFrameCenikNakupProdukty::ActProduktVlozitDoCenikuExecute},
        {"ActProduktVyraditZceniku", "Smazat produkt", "Odstranit produkt z ceníku",
         &TFrameCenikNakupProdukty::ActProduktVyraditZcenikuExecute},
        {"ActProduktZobrazit", "Zobrazit produkt", "Otevřít prohlížeč produktu",
         &TFrameCenikNakupProdukty::ActProduktZobrazitExecute},
        {"ActProdNovaCenaIns", "Nová cena", "Vytvořit novou cenu k produktu v ceníku",
         &TFrameCenikNakupProdukty::ActProdNovaCenaInsExecute},
        {"ActProdNovaCenaStorno", "Zrušit změny", "Zrušit změny aktuální ceny",
         &TFrameCenikNakupProdukty::ActProdNovaCenaStornoExecute},
        {"ActProdNovaCenaUlozit", "Uložit cenu", "Uložit cenu", &TFrameCenikNakupProdukty::ActProdNovaCenaUlozitExecute},
        {"ActProdSmazatCenu", "Smazat cenu v historii", "Smazat cenu v historii",
         &TFrameCenikNakupProdukty::ActProdSmazatCenuExecute},
    };
    KCenyNakupuOvladace::VytvorAkce(this, akce);
    Akce("ActProdNovaCenaStorno")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    Akce("ActProdNovaCenaStorno")->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

QAction* TFrameCenikNakupProdukty::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

void TFrameCenikNakupProdukty::VytvorStranky()
{
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPgControlProdukty"));
    FTabAkt = new QWidget(FStranky);
    FTabAkt->setObjectName(QStringLiteral("TabShProduktyAkt"));
    auto* akt = new QHBoxLayout(FTabAkt);
    auto* mrizka = new QGridLayout;
    FEdDoporuc = NovaCena(FTabAkt, "EdCenaDoporuc", true);
    FEdHruba = NovaCena(FTabAkt, "EdCenaHruba", true);
    FEdCista = NovaCena(FTabAkt, "EdCenaCista", true);
    const std::pair<const char*, TKEdit*> ceny[] = {{"Čistá (ceníková) nákupní cena", FEdCista},
                                                    {"Hrubá (ceníková) nákupní cena", FEdHruba},
                                                    {"Dodavatelem doporučená cena", FEdDoporuc}};
    int radek = 0;
    for (const auto& [popis, edit] : ceny) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(popis), FTabAkt), radek, 0);
        mrizka->addWidget(edit, radek, 1);
        FLblMeny[radek] = new QLabel(FMena, FTabAkt);
        mrizka->addWidget(FLblMeny[radek], radek, 2);
        ++radek;
    }
    FDtOd = new QDateTimeEdit(FTabAkt);
    FDtOd->setObjectName(QStringLiteral("DtPickPlatnostOd"));
    FDtOd->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    FDtOd->setCalendarPopup(true);
    FDtOd->setReadOnly(true);
    FLblDo = new QLabel(FTabAkt);
    FLblDo->setObjectName(QStringLiteral("LblPlatnostDo"));
    mrizka->addWidget(new QLabel(QStringLiteral("Platnost od"), FTabAkt), radek, 0);
    mrizka->addWidget(FDtOd, radek++, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Platnost do"), FTabAkt), radek, 0);
    mrizka->addWidget(FLblDo, radek++, 1);
    auto* tlacitka = new QHBoxLayout;
    FBitBtnAktNovy = new QPushButton(QStringLiteral("Nová cena"), FTabAkt);
    FBitBtnAktNovy->setObjectName(QStringLiteral("BitBtnAktNovy"));
    connect(FBitBtnAktNovy, &QPushButton::clicked, this, [this] {
        if (FVkladaCenu)
            ActProdNovaCenaStornoExecute();
        else
            ActProdNovaCenaInsExecute();
    });
    FBitBtnAktSave = new QPushButton(QStringLiteral("Uložit cenu"), FTabAkt);
    FBitBtnAktSave->setObjectName(QStringLiteral("BitBtnAktSave"));
    connect(FBitBtnAktSave, &QPushButton::clicked, this, [this] { ActProdNovaCenaUlozitExecute(); });
    tlacitka->addWidget(FBitBtnAktNovy);
    tlacitka->addWidget(FBitBtnAktSave);
    tlacitka->addStretch();
    mrizka->addLayout(tlacitka, radek, 0, 1, 3);
    akt->addLayout(mrizka);
    FPnlCastky = new QWidget(FTabAkt);
    FPnlCastky->setObjectName(QStringLiteral("PnlCastky"));
    auto* castky = new QFormLayout(FPnlCastky);
    const char* const popisy[3] = {"Čistá", "Hrubá", "Doporučená"};
    for (int i = 0; i < 3; ++i) {
        FLblCastky[i] = new QLabel(FPnlCastky);
        FLblCastky[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        castky->addRow(QString::fromUtf8(popisy[i]), FLblCastky[i]);
    }
    akt->addWidget(FPnlCastky);
    akt->addStretch();
    FStranky->addTab(FTabAkt, QStringLiteral("Aktuální cena k "));

    FTabHist = new QWidget(FStranky);
    FTabHist->setObjectName(QStringLiteral("TabShProduktyHist"));
    auto* hist = new QVBoxLayout(FTabHist);
    auto* histNastroje = new QToolBar(FTabHist);
    histNastroje->addAction(Akce("ActProdSmazatCenu"));
    hist->addWidget(histNastroje);
    FGridHistorie = new TKDBGrid(FTabHist);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    hist->addWidget(FGridHistorie, 1);
    FStranky->addTab(FTabHist, QStringLiteral("Historie cen"));

    FTabDodavatel = new QWidget(FStranky);
    FTabDodavatel->setObjectName(QStringLiteral("TabShDodavatelUdaje"));
    new QVBoxLayout(FTabDodavatel);
    FStranky->addTab(FTabDodavatel, QStringLiteral("Dodavatel. údaje"));
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranky(); });
}

void TFrameCenikNakupProdukty::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    NastavAkce();
}

void TFrameCenikNakupProdukty::SetCenik(const TKDatObjekt* cenik)
{
    Proved("SetCenik", [&] {
        FIdDodavatele.clear();
        FVkladaCenu = false;
        TKSQLConnection& session = *DejKSQLConnection();
        QString tridaDodavatele;
        if (cenik && !cenik->Id().isEmpty()) {
            FCenik->Assign(cenik);
            const TKDotaz dodavatel = KCenikNak::DotazDodavatel(cenik->Id());
            const qint64 id = session.DejSQLInt64(dodavatel.Sql, 0, dodavatel.Args);
            if (id > 0) {
                FIdDodavatele = QString::number(id);
                const TKDotaz trida = KCenikNak::DotazTrida(FIdDodavatele);
                tridaDodavatele = session.DejSQLStr(trida.Sql, QString(), trida.Args);
            }
            const TKDotaz mena = KCenikNak::DotazMena(cenik->Id());
            FMena = session.DejSQLStr(mena.Sql, QString(), mena.Args).trimmed();
            if (FMena.isEmpty())
                FMena = DomaciMena();
            FStranky->setTabText(1, QStringLiteral("Historie cen [%1]").arg(FMena));
            FMuzePsat = FCenik->MaPravo(1);
        } else {
            FCenik->Vymaz();
            FMena.clear();
            FStranky->setTabText(1, QStringLiteral("Historie cen"));
            FMuzePsat = false;
        }
        for (QLabel* mena : FLblMeny)
            mena->setText(FMena);
        FStranky->setTabVisible(2, tridaDodavatele == QLatin1String("OBSUOR"));
        if (!FStrom->Session() && !FCenik->Id().isEmpty()) {
            // The product categories with their all-products node; the
            // first node chosen reads the products.
            NastavStromProduktu(FStrom);
            connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] { KDBTreeFoldersProduktyChange(); });
        }
        NactiProdukty();
    });
}

void TFrameCenikNakupProdukty::Obnov()
{
    Proved("Obnov", [this] { NactiProdukty(); });
}

void TFrameCenikNakupProdukty::NactiProdukty()
{
    const QString aktualni = FQueProdukty->Active() ? IdProduktu() : QString();
    FQueProdukty->Close();
    FIdAkt.clear();
    FIdHist.clear();
    FIdDodav.clear();
    if (!FCenik->Id().isEmpty()) {
        KCenikNak::NastavSeznamProduktu(*FQueProdukty, FCenik->Id());
        // A folder: its products that the list holds; the all-products node
        // (or none): the list's products.
        const auto* uzel = dynamic_cast<const TKTreeNode*>(FStrom->currentItem());
        const QString slozka = uzel ? uzel->IdObjektu() : QString();
        FQueProdukty->SetMasterIdObjct(slozka);
        TKFilter filtr;
        if (!slozka.isEmpty()) {
            filtr.SetVyraz(KCenikNak::PodminkaPolozek(FCenik->Id()));
            filtr.SetPopis(QStringLiteral("Položky z ceníku ") + FCenik->Nazev());
        }
        FQueProdukty->SetFilterKontext(slozka.isEmpty() ? nullptr : &filtr);
        FQueProdukty->Open();
        if (!aktualni.isEmpty())
            FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), aktualni.toLongLong(), {});
    }
    ObnovStranky();
}

void TFrameCenikNakupProdukty::KDBTreeFoldersProduktyChange()
{
    Proved("KDBTreeFoldersProduktyChange", [this] { NactiProdukty(); });
}

QString TFrameCenikNakupProdukty::IdProduktu() const
{
    return FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
}

QString TFrameCenikNakupProdukty::IdPolozky() const
{
    const QString produkt = IdProduktu();
    if (produkt.isEmpty() || FCenik->Id().isEmpty())
        return QString();
    const TKDotaz polozka = KCenikNak::DotazIdPolozky(FCenik->Id(), produkt);
    const qint64 id = DejKSQLConnection()->DejSQLInt64(polozka.Sql, 0, polozka.Args);
    return id > 0 ? QString::number(id) : QString();
}

void TFrameCenikNakupProdukty::ObnovStranky()
{
    if (FStranky->currentWidget() == FTabAkt)
        ObnovAktualni();
    else if (FStranky->currentWidget() == FTabHist)
        ObnovHistorii();
    else
        ObnovDodavatele();
}

void TFrameCenikNakupProdukty::ObnovAktualni()
{
    TKBaseUser* uzivatel = DejUzivatele();
    FStranky->setTabText(0, QStringLiteral("Aktuální cena k ") +
                                (uzivatel ? DateToStr(uzivatel->CurrLumraDate()) : QString()));
    const QString produkt = IdProduktu();
    if (FVkladaCenu || (produkt == FIdAkt && FQueAktCena->Active()))
        return;
    try {
        FQueAktCena->Close();
        const QString polozka = IdPolozky();
        if (!polozka.isEmpty()) {
            FQueAktCena->ParamByName(QStringLiteral("IdCNNOB"))->SetAsLargeInt(polozka.toLongLong());
            FQueAktCena->Open();
        }
        FIdAkt = produkt;
        UkazCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShProduktyAktRefreshObsahu"));
    }
}

void TFrameCenikNakupProdukty::UkazCenu()
{
    const bool je = FQueAktCena->Active() && !FQueAktCena->IsEmpty();
    TKEdit* edity[3] = {FEdCista, FEdHruba, FEdDoporuc};
    for (int i = 0; i < 3; ++i) {
        TField* pole = je ? FQueAktCena->FieldByName(QLatin1String(PoleCen[i])) : nullptr;
        if (pole && !pole->IsNull())
            edity[i]->SetUserValue(pole->AsFloat());
        else
            edity[i]->VymazHodnotu();
    }
    if (je) {
        FDtOd->setDateTime(FQueAktCena->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime());
        TField* konec = FQueAktCena->FieldByName(QStringLiteral("DT_END_CNNOC"));
        FLblDo->setText(konec->IsNull() ? QStringLiteral("Neomezeno")
                                        : konec->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm")));
    } else {
        FDtOd->setDateTime(QDateTime());
        FLblDo->clear();
    }
    UkazCastkyDomaci();
}

// The three prices in the home currency at the moment of display.
void TFrameCenikNakupProdukty::UkazCastkyDomaci()
{
    const QString domaci = DomaciMena();
    const bool cizi = !FMena.isEmpty() && FMena != domaci;
    FPnlCastky->setVisible(cizi);
    if (!cizi)
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    const TDateTime ted = DejUzivatele() ? DejUzivatele()->CurrLumraTimeStamp() : Now();
    TKEdit* edity[3] = {FEdCista, FEdHruba, FEdDoporuc};
    for (int i = 0; i < 3; ++i) {
        const std::optional<Currency> cena = CenaZEditu(edity[i]);
        FLblCastky[i]->setText(
            cena ? TextDomaciCastky(session.DejCastkuVMene(FMena, domaci, *cena, ted, QLatin1Char('D'), QString()))
                 : QString());
    }
}

void TFrameCenikNakupProdukty::ObnovHistorii()
{
    const QString produkt = IdProduktu();
    if (produkt == FIdHist && FQueHistorie->Active())
        return;
    try {
        FQueHistorie->Close();
        const QString polozka = IdPolozky();
        if (!polozka.isEmpty()) {
            FQueHistorie->ParamByName(QStringLiteral("IdCNNOB"))->SetAsLargeInt(polozka.toLongLong());
            FQueHistorie->Open();
        }
        FIdHist = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShProduktyHistRefreshObsahu"));
    }
    NastavAkce();
}

void TFrameCenikNakupProdukty::ObnovDodavatele()
{
    const QString produkt = IdProduktu();
    if (FCenik->Id().isEmpty() || (FCiziUdaje && produkt == FIdDodav))
        return;
    try {
        if (!FCiziUdaje) {
            FCiziUdaje = new TFrameProduktCiziUdaje(FTabDodavatel);
            FCiziUdaje->SetZobrazitNazev(false);
            FTabDodavatel->layout()->addWidget(FCiziUdaje);
        }
        TKDatObjekt objekt;
        if (!produkt.isEmpty())
            objekt.Stabilizuj(produkt);
        FCiziUdaje->SetProdukt(&objekt);
        FCiziUdaje->SetIdSubjektu(FIdDodavatele);
        FCiziUdaje->SetPravoZmen(FMuzePsat);
        FCiziUdaje->Obnov();
        FIdDodav = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShDodavatelUdajeRefreshObsahu"));
    }
}

void TFrameCenikNakupProdukty::NastavAkce()
{
    const bool produkty = !IdProduktu().isEmpty();
    const bool edituje = FVkladaCenu;
    Akce("ActProduktVlozitDoCeniku")->setEnabled(!edituje && FMuzePsat);
    Akce("ActProduktVyraditZceniku")->setEnabled(produkty && !edituje && FMuzePsat);
    Akce("ActProduktZobrazit")->setEnabled(produkty && !edituje);
    Akce("ActProdNovaCenaIns")->setEnabled(produkty && !edituje && FMuzePsat);
    Akce("ActProdNovaCenaStorno")->setEnabled(edituje);
    Akce("ActProdNovaCenaUlozit")->setEnabled(edituje);
    bool viceCen = false;
    if (produkty && !edituje && FMuzePsat && FQueHistorie->Active()) {
        const QString polozka = FQueHistorie->IsEmpty() ? QString()
                                                        : FQueHistorie->FieldByName(QStringLiteral("ID_CNNOB_CNNOC"))->AsString();
        if (!polozka.isEmpty()) {
            const TKDotaz pocet = KCenikNak::DotazPocetCen(polozka);
            viceCen = DejKSQLConnection()->DejSQLInt(pocet.Sql, 0, pocet.Args) > 1;
        }
    }
    Akce("ActProdSmazatCenu")->setEnabled(viceCen);
    FBitBtnAktSave->setVisible(edituje);
    FBitBtnAktNovy->setText(edituje ? QStringLiteral("Zrušit změny") : QStringLiteral("Nová cena"));
    FBitBtnAktNovy->setEnabled(edituje || Akce("ActProdNovaCenaIns")->isEnabled());
    for (TKEdit* edit : {FEdCista, FEdDoporuc})
        edit->SetReadOnly(!edituje);
    FDtOd->setReadOnly(!edituje);
}

// "Nová cena": the prices are typed anew, from today.
void TFrameCenikNakupProdukty::ActProdNovaCenaInsExecute()
{
    Proved("ActProdNovaCenaExecute", [this] {
        if (IdProduktu().isEmpty())
            return;
        FStranky->setCurrentWidget(FTabAkt);
        FVkladaCenu = true;
        for (TKEdit* edit : {FEdCista, FEdHruba, FEdDoporuc})
            edit->VymazHodnotu();
        const TKBaseUser* uzivatel = DejUzivatele();
        FDtOd->setDateTime(uzivatel ? ToQDateTime(const_cast<TKBaseUser*>(uzivatel)->CurrLumraDate())
                                    : QDate::currentDate().startOfDay());
        FLblDo->clear();
        NastavAkce();
        FEdCista->setFocus();
    });
}

void TFrameCenikNakupProdukty::ActProdNovaCenaStornoExecute()
{
    Proved("ActProdNovaCenaStornoExecute", [this] {
        FVkladaCenu = false;
        FIdAkt.clear();
        ObnovAktualni();
    });
}

void TFrameCenikNakupProdukty::ActProdNovaCenaUlozitExecute()
{
    Proved("ActProdNovaCenaUlozitExecute", [this] { ZapisNovouCenu(); });
}

// The new price is written from the start of its day; a failure leaves it
// being entered.
bool TFrameCenikNakupProdukty::ZapisNovouCenu()
{
    if (!FVkladaCenu)
        return true;
    try {
        if (!ZapisCenu(FCenik->Id(), IdProduktu(), FEdCista, FEdDoporuc, KCenikNak::ZacatekDne(FDtOd->dateTime())))
            return false;
    } catch (EAbort&) {
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueProduktyAktBeforePost"));
        return false;
    }
    FVkladaCenu = false;
    FIdAkt.clear();
    FIdHist.clear();
    // The list's current-price column follows.
    NactiProdukty();
    NastavAkce();
    return true;
}

bool TFrameCenikNakupProdukty::LzeZmenitAktObj()
{
    if (!FVkladaCenu)
        return true;
    try {
        switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Je rozpracována nová cena. Chcete změny uložit?"),
                                                    FCenik->Id(), FCenik->Nazev())) {
        case mrYes:
            return ZapisNovouCenu();
        case mrNo:
            FVkladaCenu = false;
            FIdAkt.clear();
            NastavAkce();
            return true;
        default:
            return false;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
        return true;
    }
}

void TFrameCenikNakupProdukty::ActProdSmazatCenuExecute()
{
    Proved("ActProdSmazatCenuExecute", [this] {
        if (!FQueHistorie->Active() || FQueHistorie->IsEmpty())
            return;
        FStranky->setCurrentWidget(FTabHist);
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete smazat vybranou cenu?"), FCenik->Id(),
                                          FCenik->Nazev()) != mrYes)
            return;
        const QString polozka = FQueHistorie->FieldByName(QStringLiteral("ID_CNNOB_CNNOC"))->AsString();
        const QDateTime od = FQueHistorie->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime();
        KCenikNak::SmazCenu(*DejKSQLConnection(), polozka, od);
        NactiProdukty();
    });
}

void TFrameCenikNakupProdukty::ActProduktVyraditZcenikuExecute()
{
    Proved("ActProduktVyraditZcenikuExecute", [this] {
        const QString produkt = IdProduktu();
        TDbZakl& zakl = TDbZakl::Current();
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu chcete odebrat produkt z ceníku?"), produkt,
                            produkt.isEmpty() ? QString()
                                              : FQueProdukty->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString())
            != mrYes)
            return;
        if (FCenik->Id().isEmpty() || produkt.isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("TFrameCenikNakupProdukty.ActProduktVyraditZcenikuExecute, není co smazat, "
                                           "chybí ObjCeník nebo ObjProdukt"));
        } else {
            const TKDotaz prikaz = KCenikNak::PrikazSmazProdukt(FCenik->Id(), produkt);
            DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        }
        NactiProdukty();
    });
}

void TFrameCenikNakupProdukty::ActProduktZobrazitExecute()
{
    Proved("ActProdZobrazitExecute", [this] {
        const QString produkt = IdProduktu();
        if (!produkt.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(produkt, window(), false);
    });
}

// The product offer in a window of its own: every product picked there
// goes into the list while the window stays open.
void TFrameCenikNakupProdukty::ActProduktVlozitDoCenikuExecute()
{
    Proved("ActProduktVlozitDoCenikuExecute", [this] {
        VyberProduktyDoCeniku(this, QStringLiteral("Výběr produktů do nákupního ceníku"), FCenik.get(),
                              [this](TKWQueryProdukt* query, const TKDatObjekt& produkt, double mnozstvi) {
                                  VlozProduktDoCeniku(query, produkt, mnozstvi);
                              });
    });
}

void TFrameCenikNakupProdukty::VlozProduktDoCeniku(TKWQueryProdukt*, const TKDatObjekt& produkt, double)
{
    Proved("VlozProduktDoCeniku", [&] {
        if (FCenik->Id().isEmpty() || produkt.Id().isEmpty())
            return;
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz je = KCenikNak::DotazJeVCeniku(FCenik->Id(), produkt.Id());
        if (session.DejSQLBool(je.Sql, false, je.Args)) {
            TDbZakl::Current().ZpravaVarovani(
                QStringLiteral("Produkt \"%1\"\r\njiž v tomto ceníku je - nelze jej vkládat podruhé").arg(produkt.Nazev()),
                FCenik->Id(), FCenik->Nazev());
            return;
        }
        TFormVlozProduktDoCenNakup dialog(this);
        dialog.SetCenik(FCenik.get());
        dialog.SetProdukt(&produkt);
        if (FPosledniOd.isValid())
            dialog.SetPlatnostOd(FPosledniOd);
        if (!dialog.Execute())
            return;
        FPosledniOd = dialog.GetPlatnostOd();
        NactiProdukty();
        FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), produkt.Id().toLongLong(), {});
    });
}

void TFrameCenikNakupProdukty::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString cesta = ini->ReadString(SekceProduktuCeniku, QStringLiteral("FOLDER_PATH"), QString());
    if (!cesta.isEmpty() && FStrom->Session())
        FStrom->SelectNodePath(cesta);
    const int sirka = ini->ReadInteger(SekceProduktuCeniku, QStringLiteral("PnlLevyWidth"), 185);
    if (auto* vodorovny = qobject_cast<QSplitter*>(FStrom->parentWidget()))
        vodorovny->setSizes({sirka, qMax(width() - sirka, 200)});
    const int vyska = ini->ReadInteger(SekceProduktuCeniku, QStringLiteral("PnlDolniHeight"), 220);
    if (auto* delic = qobject_cast<QSplitter*>(FStranky->parentWidget()))
        delic->setSizes({qMax(height() - vyska, 100), vyska});
}

void TFrameCenikNakupProdukty::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    ini->WriteInteger(SekceProduktuCeniku, QStringLiteral("PnlDolniHeight"), FStranky->height());
    ini->WriteInteger(SekceProduktuCeniku, QStringLiteral("PnlLevyWidth"), FStrom->width());
    if (FStrom->Session())
        ini->WriteString(SekceProduktuCeniku, QStringLiteral("FOLDER_PATH"), FStrom->GetNodePath());
}
