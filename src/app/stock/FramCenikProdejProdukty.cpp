#include "app/stock/FramCenikProdejProdukty.h"

#include "app/documents/FramCenikProdejNovaCena.h"
#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FmeViewCenikProd.h"
#include "app/stock/FrmVlozProduktDoCenProdej.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikProd.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString SekceProdejProduktu = QStringLiteral("TFrameCenikProdejProdukty");

QString TextOkamziku(TField* pole)
{
    return pole->IsNull() ? QStringLiteral("neomezeno") : pole->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm"));
}

} // namespace

using namespace KCenyNakupuOvladace;

TFrameCenikProdejProdukty::TFrameCenikProdejProdukty(QWidget* owner)
    : QWidget(owner), ZadejDatum(ZadejDatumPrepoctu), FCenik(std::make_unique<TKDatObjekt>()),
      FProdukt(std::make_unique<TKDatObjekt>()), FQueProdukty(std::make_unique<TKWQuerySezDO>()),
      FDsProdukty(std::make_unique<TDataSource>()), FQueAktCena(std::make_unique<TKWQuery>()),
      FQueHistorie(std::make_unique<TKWQuery>()), FDsHistorie(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameCenikProdejProdukty"));
    TKSQLConnection* session = DejKSQLConnection();
    FIdZakladni = TDbZakl::Current().GlobInfo().IdZaklProdCenik;
    FQueProdukty->setObjectName(QStringLiteral("QueProdukty"));
    FQueProdukty->SetConnection(session);
    FQueProdukty->SetKodTridy(QStringLiteral("OBPD"));
    FQueProdukty->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FQueProdukty->AfterScroll = [this](TDataSet*) {
        FIdInfo.clear();
        FIdHist.clear();
        FIdOdber.clear();
        ObnovStranky();
        NastavAkce();
        ZobrazCenyOdberatele();
    };
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FQueAktCena->SetName(QStringLiteral("QueProdAktCena"));
    FQueAktCena->SetConnection(session);
    FQueAktCena->SetCommandText(KCenikProd::SqlAktualniCena);
    FQueAktCena->SetReadOnly(true);
    FQueHistorie->SetName(QStringLiteral("QueProdHist"));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(KCenikProd::SqlHistorie);
    FQueHistorie->SetReadOnly(true);
    FQueHistorie->AfterOpen = [this](TDataSet* historie) {
        FGridHistorie->SetColumnVisible(QStringLiteral("ID_CNPOB_CNPOC"), false);
        // The end is computed, unknown to the dictionary.
        if (TField* konec = historie->FindField(QStringLiteral("DT_END_CNPOC")))
            konec->SetDisplayLabel(QStringLiteral("Platí do"));
    };
    FDsHistorie->SetDataSet(FQueHistorie.get());

    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* vodorovny = new QSplitter(Qt::Horizontal, this);
    FStrom = new TKDBTreeFolders(vodorovny);
    FStrom->setObjectName(QStringLiteral("KDBTreeFoldersProdukty"));
    FNabidkaStromu = new TKNabidkaKategorii(FStrom, [this](const QString& idSlozky) {
        TGlobAkce::Current().OtevriProhlizecId(idSlozky, window(), false);
    });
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
    for (const char* jmeno : {"ActVlozitProduktDoCeniku", "ActVlozProduktyZeSchranky", "ActProdSmazatProd",
                              "ActProdZobrazit", "ActProdPrepocetVse"})
        nastroje->addAction(Akce(jmeno));
    horniRozvrh->addWidget(nastroje);
    FGridProdukty = new TKDBGrid(horni);
    FGridProdukty->setObjectName(QStringLiteral("KDBGridProdukty"));
    FGridProdukty->SetDataSource(FDsProdukty.get());
    FGridProdukty->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGridProdukty->SetActionDblClick(KlavesaAkce(FGridProdukty, Akce("ActProdZobrazit")));
    horniRozvrh->addWidget(FGridProdukty, 1);
    delic->addWidget(horni);
    VytvorStranky();
    delic->addWidget(FStranky);
    delic->setStretchFactor(0, 1);
    rozvrh->addWidget(vodorovny);
    NastavAkce();
}

TFrameCenikProdejProdukty::~TFrameCenikProdejProdukty()
{
    FQueProdukty->AfterScroll = nullptr;
    FQueHistorie->AfterOpen = nullptr;
    FQueAktCena->Close();
    FQueHistorie->Close();
    FQueProdukty->Close();
}

void TFrameCenikProdejProdukty::VytvorAkce()
{
    const TAkceRamce<TFrameCenikProdejProdukty> akce[] = {
        {"ActVlozitProduktDoCeniku", "Vložit produkt", "Vložit do ceníku nový produkt",
         &TFrameCenikProdejProdukty::ActVlozitProduktDoCenikuExecute},
        {"ActVlozProduktyZeSchranky", "Vložit produkty z K-Schranky", "Vložit do ceníku produkty z L-schránky",
         &TFrameCenikProdejProdukty::ActVlozProduktyZeSchrankyExecute},
        {"ActProdSmazatProd", "Smazat všechny ceny produktu", "Odstranit produkt z ceníku",
         &TFrameCenikProdejProdukty::ActProdSmazatProdExecute},
        {"ActProdSmazatCenu", "Smazat cenu v historii", "Smazat cenu v historii",
         &TFrameCenikProdejProdukty::ActProdSmazatCenuExecute},
        {"ActProdZobrazit", "Zobrazit produkt", "Otevřít prohlížeč produktu",
         &TFrameCenikProdejProdukty::ActProdZobrazitExecute},
        {"ActProdPrepocetVse", "Přepočet ceny zobrazených produktů", "Přepočet ceny zobrazených produktů",
         &TFrameCenikProdejProdukty::ActProdPrepocetVseExecute},
    };
    KCenyNakupuOvladace::VytvorAkce(this, akce);
}

QAction* TFrameCenikProdejProdukty::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

void TFrameCenikProdejProdukty::VytvorStranky()
{
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrlProdukty"));
    const auto stranka = [this](const char* jmeno, const QString& titulek) {
        auto* w = new QWidget(FStranky);
        w->setObjectName(QLatin1String(jmeno));
        FStranky->addTab(w, titulek);
        return w;
    };
    FTabInfo = stranka("TabShCenInfo", QStringLiteral("Cenové informace"));
    auto* info = new QFormLayout(FTabInfo);
    const auto popisek = [this](const char* jmeno) {
        auto* l = new QLabel(FTabInfo);
        l->setObjectName(QLatin1String(jmeno));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    FLblCena = popisek("LblCena");
    FLblMena = popisek("LblMena");
    auto* cena = new QHBoxLayout;
    cena->addWidget(FLblCena);
    cena->addWidget(FLblMena);
    cena->addStretch();
    info->addRow(QStringLiteral("Cena"), cena);
    FLblPlatnost = popisek("LblPlatnost");
    info->addRow(QStringLiteral("Platnost ceny"), FLblPlatnost);
    FLblSkupina = popisek("LblSkupina");
    info->addRow(QStringLiteral("Cenová skupina"), FLblSkupina);
    FLblDomaci = popisek("LblCenaDomaci");
    info->addRow(QString(), FLblDomaci);
    FEdOdberatel = new TKEditObjekt(FTabInfo);
    FEdOdberatel->setObjectName(QStringLiteral("EdOdberatel"));
    FEdOdberatel->SetKodTridy(QStringLiteral("OBSU"));
    FEdOdberatel->OnChangeOnExit = [this](QWidget*) { ZobrazCenyOdberatele(); };
    info->addRow(QStringLiteral("Odběratel"), FEdOdberatel);
    FLblDleCeniku = popisek("LblDleCeniku");
    info->addRow(QStringLiteral("Dle tohoto ceníku"), FLblDleCeniku);
    FLblBezCeniku = popisek("LblBezCeniku");
    info->addRow(QStringLiteral("Bez ohledu na ceník"), FLblBezCeniku);

    FTabHist = stranka("TabShHistorie", QStringLiteral("Historie cen"));
    auto* hist = new QVBoxLayout(FTabHist);
    auto* nastroje = new QToolBar(FTabHist);
    nastroje->addAction(Akce("ActProdSmazatCenu"));
    hist->addWidget(nastroje);
    FGridHistorie = new TKDBGrid(FTabHist);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    hist->addWidget(FGridHistorie, 1);

    FTabOdber = stranka("TabShOdberUdaje", QStringLiteral("Odběratel. údaje"));
    new QVBoxLayout(FTabOdber);
    FTabNova = stranka("TabShNovaCena", QStringLiteral("Nová cena"));
    new QVBoxLayout(FTabNova);
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranky(); });
}

void TFrameCenikProdejProdukty::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

bool TFrameCenikProdejProdukty::JeZakladni() const
{
    return !FCenik->Id().isEmpty() && FCenik->Id() == FIdZakladni;
}

void TFrameCenikProdejProdukty::SetCenik(const TKDatObjekt* cenik)
{
    Proved("SetCenik", [&] {
        FIdOdberatele.clear();
        TKSQLConnection& session = *DejKSQLConnection();
        QString tridaOdberatele;
        if (cenik && !cenik->Id().isEmpty()) {
            FCenik->Assign(cenik);
            const KCenikProd::THlavickaCeniku hlavicka = KCenikProd::NactiHlavicku(session, cenik->Id());
            const TKGlobInfo& info = TDbZakl::Current().GlobInfo();
            FIdOdberatele = KCenikProd::JedinyOdberatel(hlavicka, info.IdNoNameOrgan, info.IdNoNameOsoba);
            if (!FIdOdberatele.isEmpty()) {
                const TKDotaz trida = KCenikNak::DotazTrida(FIdOdberatele);
                tridaOdberatele = session.DejSQLStr(trida.Sql, QString(), trida.Args);
            }
            FMena = hlavicka.Mena.trimmed();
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
        FLblMena->setText(FMena);
        FStranky->setTabVisible(FStranky->indexOf(FTabOdber), tridaOdberatele == QLatin1String("OBSUOR"));
        FEdOdberatel->SetIdObjektu(FIdOdberatele);
        FEdOdberatel->SetReadOnly(!FIdOdberatele.isEmpty());
        if (!FStrom->Session() && !FCenik->Id().isEmpty()) {
            NastavStromProduktu(FStrom);
            connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] { KDBTreeFoldersProduktyChange(); });
        }
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::SetLzeMenitProdukty(bool lze)
{
    FLzeMenit = lze;
    NastavAkce();
}

void TFrameCenikProdejProdukty::Obnov()
{
    Proved("Obnov", [this] { NactiProdukty(); });
}

void TFrameCenikProdejProdukty::KDBTreeFoldersProduktyChange()
{
    Proved("KDBTreeFoldersProduktyChange", [this] { NactiProdukty(); });
}

void TFrameCenikProdejProdukty::NactiProdukty()
{
    const QString aktualni = FQueProdukty->Active() ? IdProduktu() : QString();
    FQueProdukty->Close();
    FIdInfo.clear();
    FIdHist.clear();
    FIdOdber.clear();
    if (!FCenik->Id().isEmpty()) {
        FQueProdukty->NastavPrvniPoddotaz(KCenikProd::PrvniPoddotaz(FCenik->Id()));
        // A folder: its products that the list holds; the all-products node
        // (or none): the list's products.
        const auto* uzel = dynamic_cast<const TKTreeNode*>(FStrom->currentItem());
        const QString slozka = uzel ? uzel->IdObjektu() : QString();
        FQueProdukty->SetMasterIdObjct(slozka);
        TKFilter filtr;
        if (!slozka.isEmpty()) {
            filtr.SetVyraz(KCenikProd::PodminkaPolozek(FCenik->Id()));
            filtr.SetPopis(QStringLiteral("Položky z ceníku ") + FCenik->Nazev());
        }
        FQueProdukty->SetFilterKontext(slozka.isEmpty() ? nullptr : &filtr);
        FQueProdukty->Open();
        if (!aktualni.isEmpty())
            FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), aktualni.toLongLong(), {});
    }
    ObnovStranky();
    NastavAkce();
    ZobrazCenyOdberatele();
}

QString TFrameCenikProdejProdukty::IdProduktu() const
{
    return FQueProdukty->Active() && !FQueProdukty->IsEmpty() ? FQueProdukty->GetIdObjektu() : QString();
}

QString TFrameCenikProdejProdukty::IdPolozky() const
{
    const QString produkt = IdProduktu();
    if (produkt.isEmpty() || FCenik->Id().isEmpty())
        return QString();
    const TKDotaz polozka = KCenikProd::DotazIdPolozky(FCenik->Id(), produkt);
    const qint64 id = DejKSQLConnection()->DejSQLInt64(polozka.Sql, 0, polozka.Args);
    return id > 0 ? QString::number(id) : QString();
}

void TFrameCenikProdejProdukty::ObnovStranky()
{
    QWidget* stranka = FStranky->currentWidget();
    if (stranka == FTabInfo)
        ObnovInfo();
    else if (stranka == FTabHist)
        ObnovHistorii();
    else if (stranka == FTabOdber)
        ObnovOdberatele();
    else if (stranka == FTabNova)
        ObnovNovouCenu();
}

void TFrameCenikProdejProdukty::ObnovInfo()
{
    const QString produkt = IdProduktu();
    if (produkt == FIdInfo && FQueAktCena->Active())
        return;
    try {
        FQueAktCena->Close();
        const QString polozka = IdPolozky();
        if (!polozka.isEmpty()) {
            FQueAktCena->ParamByName(QStringLiteral("IdCNPOB"))->SetAsLargeInt(polozka.toLongLong());
            FQueAktCena->Open();
        }
        FIdInfo = produkt;
        UkazCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShCenInfoRefreshObsahu"));
    }
}

void TFrameCenikProdejProdukty::UkazCenu()
{
    const bool je = FQueAktCena->Active() && !FQueAktCena->IsEmpty();
    FLblDomaci->clear();
    if (!je) {
        FLblCena->clear();
        FLblPlatnost->clear();
    } else {
        TField* cena = FQueAktCena->FieldByName(QStringLiteral("CENA_OPER_BEZ_CNPOC"));
        FLblCena->setText(TextDomaciCastky(cena->AsCurrency()).section(u' ', 0, -2));
        FLblPlatnost->setText(QStringLiteral("od %1 do %2")
                                  .arg(TextOkamziku(FQueAktCena->FieldByName(QStringLiteral("DT_START_CNPOC"))),
                                       TextOkamziku(FQueAktCena->FieldByName(QStringLiteral("DT_END_CNPOC")))));
        const QString domaci = DomaciMena();
        if (!FMena.isEmpty() && FMena != domaci) {
            TKSQLConnection& session = *DejKSQLConnection();
            const TDateTime ted = DejUzivatele() ? DejUzivatele()->CurrLumraTimeStamp() : Now();
            FLblDomaci->setText(
                TextDomaciCastky(session.DejCastkuVMene(FMena, domaci, cena->AsCurrency(), ted, QLatin1Char('D'), QString())));
        }
    }
    const QString produkt = IdProduktu();
    QString skupina;
    if (!produkt.isEmpty()) {
        const TKDotaz dotaz = KCenikProd::DotazNazevSkupiny(produkt);
        skupina = DejKSQLConnection()->DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
    }
    FLblSkupina->setText(skupina);
}

void TFrameCenikProdejProdukty::ObnovHistorii()
{
    const QString produkt = IdProduktu();
    if (produkt == FIdHist && FQueHistorie->Active())
        return;
    try {
        FQueHistorie->Close();
        const QString polozka = IdPolozky();
        if (!polozka.isEmpty()) {
            FQueHistorie->ParamByName(QStringLiteral("IdCnpob"))->SetAsLargeInt(polozka.toLongLong());
            FQueHistorie->Open();
        }
        FIdHist = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShHistorieRefreshObsahu"));
    }
    NastavAkce();
}

void TFrameCenikProdejProdukty::ObnovOdberatele()
{
    const QString produkt = IdProduktu();
    if (FCenik->Id().isEmpty() || (FCiziUdaje && produkt == FIdOdber))
        return;
    try {
        if (!FCiziUdaje) {
            FCiziUdaje = new TFrameProduktCiziUdaje(FTabOdber);
            FCiziUdaje->SetZobrazitNazev(false);
            FTabOdber->layout()->addWidget(FCiziUdaje);
        }
        TKDatObjekt objekt;
        if (!produkt.isEmpty())
            objekt.Stabilizuj(produkt);
        FCiziUdaje->SetProdukt(&objekt);
        FCiziUdaje->SetIdSubjektu(FIdOdberatele);
        FCiziUdaje->SetPravoZmen(FMuzePsat);
        FCiziUdaje->Obnov();
        FIdOdber = produkt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShOdberUdajeRefreshObsahu"));
    }
}

void TFrameCenikProdejProdukty::ObnovNovouCenu()
{
    try {
        if (!FNovaCena) {
            FNovaCena = new TFrameCenikProdejNovaCena(FTabNova);
            FTabNova->layout()->addWidget(FNovaCena);
            const auto krok = [this](bool dalsi) {
                if (!FQueProdukty->Active())
                    return;
                if (dalsi)
                    FQueProdukty->Next();
                else
                    FQueProdukty->Prior();
            };
            FNovaCena->OnGoNextRec = [krok](TFrameCenikProdejNovaCena*, int&) { krok(true); };
            FNovaCena->OnGoPrevRec = [krok](TFrameCenikProdejNovaCena*, int&) { krok(false); };
            FNovaCena->OnRefreshOkoli = [this](TFrameCenikProdejNovaCena*) {
                FIdInfo.clear();
                FIdHist.clear();
                NastavAkce();
            };
        }
        FNovaCena->SetCenik(FCenik.get());
        const QString produkt = IdProduktu();
        if (produkt != FProdukt->Id()) {
            if (produkt.isEmpty())
                FProdukt->Vymaz();
            else
                FProdukt->Stabilizuj(produkt);
        }
        FNovaCena->SetProdukt(FProdukt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNovaCenaRefreshObsahu"));
    }
}

void TFrameCenikProdejProdukty::ZobrazCenyOdberatele()
{
    const QString odberatel = FEdOdberatel->IdObjektu();
    const QString produkt = IdProduktu();
    if (odberatel.isEmpty() || produkt.isEmpty()) {
        FLblDleCeniku->clear();
        FLblBezCeniku->clear();
        return;
    }
    try {
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz dle = KCenikProd::DotazCenaOdberatele(odberatel, produkt, FCenik->Id());
        FLblDleCeniku->setText(session.DejSQLStr(dle.Sql, QString(), dle.Args));
        const TKDotaz bez = KCenikProd::DotazCenaOdberatele(odberatel, produkt, QString());
        FLblBezCeniku->setText(session.DejSQLStr(bez.Sql, QString(), bez.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazCenyOdberatele"));
    }
}

void TFrameCenikProdejProdukty::NastavAkce()
{
    const bool produkty = !IdProduktu().isEmpty();
    const bool vklada = FLzeMenit && FMuzePsat && !FCenik->Id().isEmpty();
    Akce("ActVlozitProduktDoCeniku")->setEnabled(vklada);
    const TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    Akce("ActVlozProduktyZeSchranky")->setEnabled(vklada && kos && kos->Count() > 0);
    Akce("ActProdSmazatProd")->setEnabled(FLzeMenit && produkty && !JeZakladni() && FMuzePsat);
    Akce("ActProdZobrazit")->setEnabled(FLzeMenit && produkty);
    Akce("ActProdPrepocetVse")->setEnabled(FLzeMenit && produkty && FMuzePsat);
    const bool historie = FQueHistorie->Active() && FQueHistorie->RecordCount() >= 2;
    Akce("ActProdSmazatCenu")->setEnabled(FLzeMenit && historie && FMuzePsat);
    FStranky->setTabVisible(FStranky->indexOf(FTabNova), vklada);
}

void TFrameCenikProdejProdukty::ActVlozitProduktDoCenikuExecute()
{
    Proved("ActVlozitProduktDoCenikuExecute", [this] {
        VyberProduktyDoCeniku(this, QStringLiteral("Výběr produktů do prodejního ceníku"), FCenik.get(),
                              [this](TKWQueryProdukt* query, const TKDatObjekt& produkt, double) {
                                  VlozProduktDoCeniku(query, produkt);
                              });
    });
}

void TFrameCenikProdejProdukty::VlozProduktDoCeniku(TKWQueryProdukt*, const TKDatObjekt& produkt)
{
    Proved("VlozProduktDoCeniku", [&] {
        if (FCenik->Id().isEmpty() || produkt.Id().isEmpty())
            return;
        const TKDotaz je = KCenikProd::DotazJeVCeniku(FCenik->Id(), produkt.Id());
        if (DejKSQLConnection()->DejSQLBool(je.Sql, false, je.Args)) {
            TDbZakl::Current().ZpravaVarovani(
                QStringLiteral("Produkt \"%1\"\r\njiž v tomto ceníku je - nelze jej vkládat podruhé").arg(produkt.Nazev()),
                FCenik->Id(), FCenik->Nazev());
            return;
        }
        TFormVlozProduktDoCenProdej dialog(this);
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

void TFrameCenikProdejProdukty::ActVlozProduktyZeSchrankyExecute()
{
    Proved("ActVlozProduktyZeSchrankyExecute", [this] {
        TDbZakl& zakl = TDbZakl::Current();
        TKSQLConnection& session = *DejKSQLConnection();
        std::vector<std::pair<QString, QString>> objekty;
        if (const TKLumraObjBasket* kos = zakl.GlobInfo().DejObjBasket())
            for (int i = 0; i < kos->Count(); ++i)
                objekty.emplace_back(kos->Objekt(i)->Id(), kos->Objekt(i)->KodTridy());
        const KCenikProd::TObsahSchranky obsah = KCenikProd::RozeberSchranku(session, FCenik->Id(), objekty);
        const QString duvod = KCenikProd::DuvodNevlozeni(obsah);
        if (!duvod.isEmpty()) {
            zakl.ZpravaVarovani(duvod);
            return;
        }
        int vlozeno = 0;
        if (zakl.DotazAnoNe(KCenikProd::DotazVlozeniSchranky(obsah), FCenik->Id(), FCenik->Nazev()) == mrYes)
            vlozeno = KCenikProd::VlozProduktyDleCeniku(session, FCenik->Id(), obsah.KVlozeni, [](std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("ActVlozProduktyZeSchrankyExecute"));
            });
        zakl.ZpravaInfo(QStringLiteral("Do ceníku byly vloženy produkty v celkovém počtu %1").arg(vlozeno), FCenik->Id(),
                        FCenik->Nazev());
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::ActProdSmazatProdExecute()
{
    Proved("ActProdSmazatProdExecute", [this] {
        const QString produkt = IdProduktu();
        if (produkt.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete odstranit všechny ceny produktu z ceníku?")) != mrYes)
            return;
        const TKDotaz prikaz = KCenikProd::PrikazSmazProdukt(FCenik->Id(), produkt);
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::ActProdSmazatCenuExecute()
{
    Proved("ActProdSmazatCenuExecute", [this] {
        if (!FQueHistorie->Active() || FQueHistorie->IsEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        const bool posledni = FQueHistorie->RecordCount() < 2;
        if (posledni && JeZakladni()) {
            zakl.ZpravaVarovani(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku"));
            return;
        }
        if (zakl.DotazAnoNe(QStringLiteral("Chcete odstranit vybranou cenu?")) != mrYes)
            return;
        const QString polozka = FQueHistorie->FieldByName(QStringLiteral("ID_CNPOB_CNPOC"))->AsString();
        const QDateTime od = FQueHistorie->FieldByName(QStringLiteral("DT_START_CNPOC"))->AsDateTime();
        KCenikProd::SmazCenu(*DejKSQLConnection(), polozka, od);
        NactiProdukty();
    });
}

void TFrameCenikProdejProdukty::ActProdZobrazitExecute()
{
    Proved("ActProdZobrazitExecute", [this] {
        const QString produkt = IdProduktu();
        if (!produkt.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(produkt, window(), false);
    });
}

// The products the list shows now, from a chosen day, asking on each
// failure of a rule whether to go on.
void TFrameCenikProdejProdukty::ActProdPrepocetVseExecute()
{
    Proved("ActPrepocetVseCenExecute", [this] {
        TDbZakl& db = TDbZakl::Current();
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (!ZadejDatum(datum, zapsat))
            return;
        if (db.DotazAnoNe(QStringLiteral("Opravdu chcete přecenit všechny produkty v počtu %1,\r\nkteré jsou právě teď "
                                         "zobrazeny v seznamu?")
                              .arg(FQueProdukty->RecordCount()),
                          FCenik->Id(), FCenik->Nazev()) != mrYes)
            return;
        // The ids first: the recalculation reuses the shared statements.
        QStringList produkty;
        FQueProdukty->DisableControls();
        const QString aktualni = IdProduktu();
        for (FQueProdukty->First(); !FQueProdukty->Eof(); FQueProdukty->Next())
            produkty << FQueProdukty->GetIdObjektu();
        FQueProdukty->EnableControls();
        KCenikProd::TUdalostiPrepoctu udalosti;
        udalosti.Informuj = [&db](const QString& text, const QString& id, const QString& nazev) {
            db.ZpravaInfo(text, id, nazev);
        };
        udalosti.Pokracovat = [&db](const QString& text, const QString& id, const QString& nazev) {
            return db.DotazAnoNe(text, id, nazev) == mrYes;
        };
        udalosti.Chyba = [](std::exception& e) { ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrepocetVseCenExecute")); };
        KCenikProd::PrepoctiCeny(*DejKSQLConnection(), FCenik->Id(), FCenik->Nazev(), produkty, datum, zapsat, udalosti);
        NactiProdukty();
        if (!aktualni.isEmpty())
            FQueProdukty->Locate(QStringLiteral("ID_OBJCT"), aktualni.toLongLong(), {});
    });
}

void TFrameCenikProdejProdukty::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString cesta = ini->ReadString(SekceProdejProduktu, QStringLiteral("FOLDER_PATH"), QString());
    if (!cesta.isEmpty() && FStrom->Session())
        FStrom->SelectNodePath(cesta);
    const int sirka = ini->ReadInteger(SekceProdejProduktu, QStringLiteral("PnlLevyWidth"), 185);
    if (auto* vodorovny = qobject_cast<QSplitter*>(FStrom->parentWidget()))
        vodorovny->setSizes({sirka, qMax(width() - sirka, 200)});
}

void TFrameCenikProdejProdukty::UlozIni(TKIniFile* ini)
{
    if (!ini)
        return;
    ini->WriteInteger(SekceProdejProduktu, QStringLiteral("PnlLevyWidth"), FStrom->width());
    if (FStrom->Session())
        ini->WriteString(SekceProdejProduktu, QStringLiteral("FOLDER_PATH"), FStrom->GetNodePath());
}
