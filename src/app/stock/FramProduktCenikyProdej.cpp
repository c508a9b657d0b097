#include "app/stock/FramProduktCenikyProdej.h"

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
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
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

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SekceCenikuProdej = QStringLiteral("TFrameProduktCenikyProdej");

QString TextPlatnostiCeny(TField* pole)
{
    return pole->IsNull() ? QStringLiteral("neomezeno") : pole->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm"));
}

} // namespace

using namespace KCenyNakupuOvladace;

TFrameProduktCenikyProdej::TFrameProduktCenikyProdej(QWidget* owner)
    : QWidget(owner), ZadejDatum(ZadejDatumPrepoctu), FProdukt(std::make_unique<TKDatObjekt>()),
      FCenik(std::make_unique<TKDatObjekt>()), FQueCeniky(std::make_unique<TKWQuery>()),
      FDsCeniky(std::make_unique<TDataSource>()), FQueHistorie(std::make_unique<TKWQuery>()),
      FDsHistorie(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktCenikyProdej"));
    ZaradDoCeniku = [this](const TKDatObjekt& produkt, QDateTime& od, QString& cenik) {
        return ZaradDoProdejnihoCeniku(this, produkt, od, &cenik);
    };
    TKSQLConnection* session = DejKSQLConnection();
    FMuzeTvoritCeniky = session->PravoUzivInsert(KCenikProd::KodTridy, QString(), false);
    FQueCeniky->SetName(QStringLiteral("QueCeniky"));
    FQueCeniky->SetConnection(session);
    FQueCeniky->SetCommandText(KCenikProd::SqlCenikyProduktu);
    FQueCeniky->SetReadOnly(true);
    FQueCeniky->AfterScroll = [this](TDataSet*) { QueCenikyAfterScroll(); };
    // The current price is the list's own column, which the dictionary does not know.
    FQueCeniky->AfterOpen = [](TDataSet* ceniky) {
        if (TField* cena = ceniky->FindField(QStringLiteral("AKT_PROD_CENA_CNPRO")))
            cena->SetDisplayLabel(QStringLiteral("Cena aktuální"));
    };
    FDsCeniky->SetDataSet(FQueCeniky.get());
    FQueHistorie->SetName(QStringLiteral("QueHistorie"));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(KCenikProd::SqlHistorie);
    FQueHistorie->SetReadOnly(true);
    FQueHistorie->AfterOpen = [this](TDataSet* historie) {
        FGridHistorie->SetColumnVisible(QStringLiteral("ID_CNPOB_CNPOC"), false);
        // The end is computed, unknown to the dictionary.
        if (TField* konec = historie->FindField(QStringLiteral("DT_END_CNPOC")))
            konec->SetDisplayLabel(QStringLiteral("Platí do"));
    };
    FQueHistorie->AfterScroll = [this](TDataSet*) {
        const bool je = FQueHistorie->Active() && !FQueHistorie->IsEmpty();
        FLblCenaHist->setText(je ? FQueHistorie->FieldByName(QStringLiteral("CENA_OPER_BEZ_CNPOC"))->AsString() : QString());
        FLblPlatnostHist->setText(je ? QStringLiteral("od %1 do %2")
                                           .arg(TextPlatnostiCeny(FQueHistorie->FieldByName(QStringLiteral("DT_START_CNPOC"))),
                                                TextPlatnostiCeny(FQueHistorie->FieldByName(QStringLiteral("DT_END_CNPOC"))))
                                     : QString());
    };
    FDsHistorie->SetDataSet(FQueHistorie.get());
    FQueCeniky->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KCenikProd::NadpisCenikuProduktu(FProdukt->Nazev());
    };
    FQueHistorie->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KCenikProd::NadpisHistorieProduktu(FProdukt->Nazev(), Pole("NAZEV_OBJCT"));
    };
    VytvorAkce();

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, this);
    auto* levy = new QGroupBox(QStringLiteral("Ceníky obsahující produkt"), delic);
    auto* levyRozvrh = new QVBoxLayout(levy);
    auto* nastroje = new QToolBar(levy);
    for (const char* jmeno : {"ActNovyCenik", "ActDelProdukt", "ActView"})
        nastroje->addAction(Akce(jmeno));
    levyRozvrh->addWidget(nastroje);
    FGridCeniky = new TKDBGrid(levy);
    FGridCeniky->setObjectName(QStringLiteral("KDBGridCeniky"));
    FGridCeniky->SetDataSource(FDsCeniky.get());
    FGridCeniky->SetActionDblClick(KlavesaAkce(FGridCeniky, Akce("ActView")));
    levyRozvrh->addWidget(FGridCeniky, 1);
    FStranky = new QTabWidget(levy);
    FStranky->setObjectName(QStringLiteral("PgCtrlCeniky"));
    FStranky->addTab(VytvorDetail(), QStringLiteral("Detail ceníku"));
    FTabOdber = new QWidget(FStranky);
    FTabOdber->setObjectName(QStringLiteral("TabShOdberUdaje"));
    new QVBoxLayout(FTabOdber);
    FStranky->addTab(FTabOdber, QStringLiteral("Odběratel.údaje"));
    FTabNova = new QWidget(FStranky);
    FTabNova->setObjectName(QStringLiteral("TabShNovaCena"));
    new QVBoxLayout(FTabNova);
    FStranky->addTab(FTabNova, QStringLiteral("Zadání nové ceny"));
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranky(); });
    levyRozvrh->addWidget(FStranky);
    delic->addWidget(levy);

    auto* pravy = new QWidget(delic);
    auto* pravyRozvrh = new QVBoxLayout(pravy);
    pravyRozvrh->addWidget(new QLabel(QStringLiteral("Historie cen produktu v ceníku"), pravy));
    auto* histNastroje = new QToolBar(pravy);
    for (const char* jmeno : {"ActNovaCena", "ActDelCena"})
        histNastroje->addAction(Akce(jmeno));
    auto* prepocet = new QToolButton(histNastroje);
    prepocet->setObjectName(QStringLiteral("TlbPrepocet"));
    prepocet->setText(QStringLiteral("Přepočet ceny"));
    prepocet->setPopupMode(QToolButton::InstantPopup);
    auto* nabidka = new QMenu(prepocet);
    for (const char* jmeno : {"ActPrepocetAktCen", "ActPrepocetVseCen"})
        nabidka->addAction(Akce(jmeno));
    prepocet->setMenu(nabidka);
    histNastroje->addWidget(prepocet);
    pravyRozvrh->addWidget(histNastroje);
    FGridHistorie = new TKDBGrid(pravy);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    pravyRozvrh->addWidget(FGridHistorie, 1);
    auto* popis = new QGroupBox(QStringLiteral("Detailní popis"), pravy);
    auto* formular = new QFormLayout(popis);
    FLblProdejniCena = new QLabel(QStringLiteral("Prodejní cena"), popis);
    FLblCenaHist = new QLabel(popis);
    FLblCenaHist->setObjectName(QStringLiteral("LblCenaHist"));
    formular->addRow(FLblProdejniCena, FLblCenaHist);
    FLblPlatnostHist = new QLabel(popis);
    formular->addRow(QStringLiteral("Platnost ceny v ceníku"), FLblPlatnostHist);
    FLblProduktHist = new QLabel(popis);
    formular->addRow(QStringLiteral("Produkt"), FLblProduktHist);
    pravyRozvrh->addWidget(popis);
    delic->addWidget(pravy);
    delic->setStretchFactor(1, 1);
    rozvrh->addWidget(delic);
    NastavAkce();
}

TFrameProduktCenikyProdej::~TFrameProduktCenikyProdej()
{
    FQueCeniky->AfterScroll = nullptr;
    FQueCeniky->AfterOpen = nullptr;
    FQueHistorie->AfterScroll = nullptr;
    FQueHistorie->AfterOpen = nullptr;
    FQueCeniky->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->Close();
    FQueCeniky->Close();
}

void TFrameProduktCenikyProdej::VytvorAkce()
{
    const TAkceRamce<TFrameProduktCenikyProdej> akce[] = {
        {"ActNovyCenik", "Nový ceník", "Zařadit produkt do nového ceníku", &TFrameProduktCenikyProdej::ActNovyCenikExecute},
        {"ActNovaCena", "Nová cena produktu", "Zadat novou cenu produktu v ceníku",
         &TFrameProduktCenikyProdej::ActNovaCenaExecute},
        {"ActDelProdukt", "Smazat produkt v ceníku", "Smazat produkt v ceníku",
         &TFrameProduktCenikyProdej::ActDelProduktExecute},
        {"ActDelCena", "Smazat cenu v ceníku", "Smazat propojení s ceníkem", &TFrameProduktCenikyProdej::ActDelCenaExecute},
        {"ActView", "Ceník", "Otevřít prohlížeč ceníku", &TFrameProduktCenikyProdej::ActViewExecute},
        {"ActPrepocetAktCen", "Přepočet ceny v akt. ceníku", "Přepočet ceny v akt. ceníku",
         &TFrameProduktCenikyProdej::ActPrepocetAktCenExecute},
        {"ActPrepocetVseCen", "Přepočet ceny ve všech cenících", "Přepočet ceny ve všech cenících",
         &TFrameProduktCenikyProdej::ActPrepocetVseCenExecute},
    };
    KCenyNakupuOvladace::VytvorAkce(this, akce);
}

QAction* TFrameProduktCenikyProdej::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

// The chosen list's header and what a customer pays by it.
QWidget* TFrameProduktCenikyProdej::VytvorDetail()
{
    auto* detail = new QWidget(FStranky);
    detail->setObjectName(QStringLiteral("TabShDetailCeniku"));
    auto* formular = new QFormLayout(detail);
    const auto popisek = [detail](const char* jmeno) {
        auto* l = new QLabel(detail);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    FLblNazev = popisek("LblNazev");
    formular->addRow(QStringLiteral("Název"), FLblNazev);
    FLblOd = popisek("LblOd");
    formular->addRow(QStringLiteral("Ceník platí od"), FLblOd);
    FLblPriorita = popisek("LblPriorita");
    formular->addRow(QStringLiteral("Priorita "), FLblPriorita);
    FLblMena = popisek("LblMena");
    formular->addRow(QStringLiteral("Měna ceníku"), FLblMena);
    FLblAktualni = popisek("LblAktualni");
    formular->addRow(QStringLiteral("Cena aktuální"), FLblAktualni);
    FLblOdberatel = popisek("LblOdberatel");
    formular->addRow(QStringLiteral("Odběratel"), FLblOdberatel);
    FLblCenaPro = popisek("LblCenaPro");
    FEdOdberatel = new TKEditObjekt(detail);
    FEdOdberatel->setObjectName(QStringLiteral("EdOdberatel"));
    FEdOdberatel->SetKodTridy(QStringLiteral("OBSU"));
    FEdOdberatel->OnChangeOnExit = [this](QWidget*) { ZobrazCenyOdberatele(); };
    formular->addRow(FLblCenaPro, FEdOdberatel);
    FLblDleCeniku = popisek("LblDleCeniku");
    formular->addRow(QStringLiteral("Dle tohoto ceníku"), FLblDleCeniku);
    FLblBezCeniku = popisek("LblBezCeniku");
    formular->addRow(QStringLiteral("Bez ohledu na ceník"), FLblBezCeniku);
    return detail;
}

void TFrameProduktCenikyProdej::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    NastavAkce();
}

QString TFrameProduktCenikyProdej::IdCeniku() const
{
    return Pole("ID_OBJCT");
}

QString TFrameProduktCenikyProdej::Pole(const char* jmeno) const
{
    return FQueCeniky->Active() && !FQueCeniky->IsEmpty() ? FQueCeniky->FieldByName(QLatin1String(jmeno))->AsString()
                                                          : QString();
}

void TFrameProduktCenikyProdej::SetProdukt(const TKDatObjekt* produkt)
{
    Proved("SetProdukt", [&] {
        if (produkt && !produkt->Id().isEmpty() && FInfoProdej)
            FProdukt->Assign(produkt);
        else
            FProdukt->Vymaz();
        FQueHistorie->Close();
        FQueCeniky->Close();
        FIdPolozky.clear();
        FSablona = false;
        FRezim = QLatin1Char('B');
        FLblProduktHist->setText(FProdukt->Nazev());
        if (FProdukt->Id().isEmpty()) {
            QueCenikyAfterScroll();
            return;
        }
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz sablona = KCenikNak::DotazSablona(FProdukt->Id());
        FSablona = session.DejSQLBool(sablona.Sql, false, sablona.Args);
        FRezim = KCenikProd::RezimProdeje(session, FProdukt->Id(), TDbZakl::Current().GlobInfo().IdNoNameOrgan).Rezim;
        FQueCeniky->ParamByName(QStringLiteral("ParIdProdukt"))->SetAsLargeInt(FProdukt->Id().toLongLong());
        FQueCeniky->Open();
        FQueCeniky->First();
        QueCenikyAfterScroll();
    });
}

void TFrameProduktCenikyProdej::Obnov()
{
    const QString cenik = IdCeniku();
    SetProdukt(FProdukt.get());
    if (!cenik.isEmpty())
        OtevriCenik(cenik);
}

void TFrameProduktCenikyProdej::OtevriCenik(const QString& idCeniku)
{
    if (FQueCeniky->Active() && FQueCeniky->Locate(QStringLiteral("ID_OBJCT"), idCeniku.toLongLong(), {}))
        QueCenikyAfterScroll();
}

// The item of the chosen list, the user's rights on it, its history on the
// price valid now and its customer.
void TFrameProduktCenikyProdej::QueCenikyAfterScroll()
{
    try {
        const QString cenik = IdCeniku();
        FIdPolozky.clear();
        FPravaR = FPravaW = FPravaD = false;
        FQueHistorie->Close();
        FCenik->Vymaz();
        TKSQLConnection& session = *DejKSQLConnection();
        if (!cenik.isEmpty()) {
            const TKDotaz polozka = KCenikProd::DotazIdPolozky(cenik, FProdukt->Id());
            const qint64 id = session.DejSQLInt64(polozka.Sql, 0, polozka.Args);
            FIdPolozky = id > 0 ? QString::number(id) : QString();
            FCenik->Stabilizuj(cenik, QString(), false);
            FPravaR = FCenik->MaPravo(0);
            FPravaW = FCenik->MaPravo(1);
            FPravaD = FCenik->MaPravo(2);
        }
        const QString mena = Pole("MENA_SMLOU").trimmed();
        FLblProdejniCena->setText(mena.isEmpty() ? QStringLiteral("Prodejní cena")
                                                 : QStringLiteral("Prodejní cena [%1]").arg(mena));
        FLblNazev->setText(Pole("NAZEV_OBJCT"));
        FLblOd->setText(Pole("DAT_START_SMLOU"));
        FLblPriorita->setText(Pole("PRIORITA_CNPRO"));
        FLblMena->setText(mena);
        FLblAktualni->setText(Pole("AKT_PROD_CENA_CNPRO"));
        if (!FIdPolozky.isEmpty()) {
            FQueHistorie->ParamByName(QStringLiteral("IdCnpob"))->SetAsLargeInt(FIdPolozky.toLongLong());
            FQueHistorie->Open();
            // On the price valid now: the server finds its start, the
            // dataset goes to it by the value.
            const TKDotaz platna = KCenikProd::DotazZacatekPlatne(FIdPolozky);
            const TDateTime zacatek = session.DejSQLDateTime(platna.Sql, 0, platna.Args);
            if (zacatek > 0)
                FQueHistorie->Locate(QStringLiteral("DT_START_CNPOC"), ToQDateTime(zacatek), {});
        }
        if (FQueHistorie->AfterScroll)
            FQueHistorie->AfterScroll(FQueHistorie.get());
        const bool jediny = !cenik.isEmpty() &&
                            !FQueCeniky->FieldByName(QStringLiteral("VICE_STRAN_SMLOU"))->AsBoolean() &&
                            !Pole("ID_SML_PARTNER_SMLOU").isEmpty();
        FIdOdberatele = jediny ? Pole("ID_SML_PARTNER_SMLOU") : QString();
        FStranky->setTabVisible(FStranky->indexOf(FTabOdber), jediny);
        if (jediny) {
            const QString nazev = session.DejNazevObjektu(FIdOdberatele);
            FLblOdberatel->setText(nazev.isEmpty() ? QStringLiteral("!! není zadán, ale měl by být !!") : nazev);
            FEdOdberatel->SetIdObjektu(FIdOdberatele);
            FEdOdberatel->SetReadOnly(true);
            FLblCenaPro->setText(QStringLiteral("Cena pro odběratele :"));
        } else {
            FLblOdberatel->setText(QStringLiteral("<více odběratelů>"));
            if (FEdOdberatel->ReadOnly())
                FEdOdberatel->SetIdObjektu(QString());
            FEdOdberatel->SetReadOnly(false);
            FLblCenaPro->setText(QStringLiteral("Cena pro zvoleného odběratele :"));
        }
        ZobrazCenyOdberatele();
        NastavAkce();
        ObnovStranky();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueCenikyAfterScroll"));
    }
}

void TFrameProduktCenikyProdej::ZobrazCenyOdberatele()
{
    const QString odberatel = FEdOdberatel->IdObjektu();
    const QString cenik = IdCeniku();
    FLblBezCeniku->setVisible(!odberatel.isEmpty());
    if (FProdukt->Id().isEmpty() || cenik.isEmpty()) {
        FLblDleCeniku->clear();
        FLblBezCeniku->clear();
        return;
    }
    try {
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz dle = KCenikProd::DotazCenaOdberatele(odberatel, FProdukt->Id(), cenik);
        FLblDleCeniku->setText(session.DejSQLStr(dle.Sql, QString(), dle.Args));
        if (odberatel.isEmpty()) {
            FLblBezCeniku->clear();
            return;
        }
        const TKDotaz bez = KCenikProd::DotazCenaOdberatele(odberatel, FProdukt->Id(), QString());
        FLblBezCeniku->setText(session.DejSQLStr(bez.Sql, QString(), bez.Args));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazCenyOdberatele"));
    }
}

void TFrameProduktCenikyProdej::NastavAkce()
{
    const bool produkt = !FProdukt->Id().isEmpty();
    const bool ceniky = FQueCeniky->Active() && !FQueCeniky->IsEmpty();
    Akce("ActNovyCenik")->setEnabled(FMuzeTvoritCeniky && FRezim != QLatin1Char('N') && produkt && !FSablona);
    Akce("ActNovaCena")->setEnabled(FPravaW && ceniky);
    Akce("ActDelProdukt")->setEnabled(FPravaD && ceniky);
    Akce("ActDelCena")->setEnabled(FPravaW && FQueHistorie->Active() && !FQueHistorie->IsEmpty());
    Akce("ActView")->setEnabled(FPravaR && ceniky);
    Akce("ActPrepocetAktCen")->setEnabled(FPravaW && ceniky);
    Akce("ActPrepocetVseCen")->setEnabled(FPravaW && ceniky);
    FStranky->setTabVisible(FStranky->indexOf(FTabNova), Akce("ActNovaCena")->isEnabled());
}

void TFrameProduktCenikyProdej::ObnovStranky()
{
    if (FStranky->currentWidget() == FTabOdber)
        ObnovOdberatele();
    else if (FStranky->currentWidget() == FTabNova)
        ObnovNovouCenu();
}

void TFrameProduktCenikyProdej::ObnovOdberatele()
{
    try {
        if (!FCiziUdaje) {
            FCiziUdaje = new TFrameProduktCiziUdaje(FTabOdber);
            FCiziUdaje->SetZobrazitNazev(false);
            FTabOdber->layout()->addWidget(FCiziUdaje);
        } else if (FIdOdberatele == FIdOdberUdaju) {
            return;
        }
        FCiziUdaje->SetProdukt(FProdukt.get());
        FCiziUdaje->SetIdSubjektu(FIdOdberatele);
        FCiziUdaje->SetPravoZmen(FPravaW);
        FCiziUdaje->Obnov();
        FIdOdberUdaju = FIdOdberatele;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShOdberUdajeRefreshObsahu"));
    }
}

void TFrameProduktCenikyProdej::ObnovNovouCenu()
{
    try {
        if (!FNovaCena) {
            FNovaCena = new TFrameCenikProdejNovaCena(FTabNova);
            FTabNova->layout()->addWidget(FNovaCena);
            // After a stored price: the list's row again, its history on
            // the newest price.
            FNovaCena->OnRefreshOkoli = [this](TFrameCenikProdejNovaCena*) {
                const QString cenik = IdCeniku();
                Obnov();
                OtevriCenik(cenik);
                if (FQueHistorie->Active())
                    FQueHistorie->First();
                FGridHistorie->setFocus();
            };
        }
        FNovaCena->SetCenik(FCenik.get());
        FNovaCena->SetProdukt(FProdukt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNovaCenaRefreshObsahu"));
    }
}

void TFrameProduktCenikyProdej::ActNovyCenikExecute()
{
    Proved("ActNovyCenikExecute", [this] {
        QString cenik;
        const bool vlozen = ZaradDoCeniku(*FProdukt, FPosledniOd, cenik);
        if (cenik.isEmpty())
            return;
        SetProdukt(FProdukt.get());
        OtevriCenik(cenik);
        if (vlozen)
            FGridCeniky->setFocus();
    });
}

void TFrameProduktCenikyProdej::ActNovaCenaExecute()
{
    Proved("ActNovaCenaExecute", [this] {
        FStranky->setCurrentWidget(FTabNova);
        ObnovNovouCenu();
        if (FNovaCena)
            FNovaCena->setFocus();
    });
}

void TFrameProduktCenikyProdej::ActDelProduktExecute()
{
    Proved("ActDelProduktExecute", [this] {
        const QString cenik = IdCeniku();
        if (cenik.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat všechny ceny produktu z ceníku?")) != mrYes)
            return;
        const TKDotaz prikaz = KCenikProd::PrikazSmazProdukt(cenik, FProdukt->Id());
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        SetProdukt(FProdukt.get());
    });
}

// With one price the product leaves the list, but for the basic list,
// which keeps a product's last price (as the server does); with more the
// chosen price goes.
void TFrameProduktCenikyProdej::ActDelCenaExecute()
{
    Proved("ActDelCenaExecute", [this] {
        if (!FQueHistorie->Active() || FQueHistorie->IsEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        const QString cenik = IdCeniku();
        if (FQueHistorie->RecordCount() < 2 && cenik == zakl.GlobInfo().IdZaklProdCenik) {
            zakl.ZpravaVarovani(QStringLiteral("Nelze smazat poslední cenu ze základního prodejního ceníku"));
            return;
        }
        if (zakl.DotazAnoNe(QStringLiteral("Chcete smazat cenu z ceníku?")) != mrYes)
            return;
        const QDateTime od = FQueHistorie->FieldByName(QStringLiteral("DT_START_CNPOC"))->AsDateTime();
        if (!KCenikProd::SmazCenu(*DejKSQLConnection(), FIdPolozky, od))
            OtevriCenik(cenik);
        else
            SetProdukt(FProdukt.get());
    });
}

void TFrameProduktCenikyProdej::ActViewExecute()
{
    Proved("ActViewExecute", [this] {
        const QString cenik = IdCeniku();
        if (!cenik.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(cenik, window(), false);
    });
}

void TFrameProduktCenikyProdej::ActPrepocetAktCenExecute()
{
    Proved("ActPrepocetActCenExecute", [this] {
        const QString cenik = IdCeniku();
        TDbZakl& db = TDbZakl::Current();
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (cenik.isEmpty() || !ZadejDatum(datum, zapsat))
            return;
        TKSQLConnection& session = *DejKSQLConnection();
        KCenikProd::PrepoctiProdukt(session, cenik, FProdukt->Id(), datum, zapsat, true, true);
        db.ZpravaInfo(KCenikProd::ReportPrepoctu(session), FProdukt->Id(), FProdukt->Nazev());
        Obnov();
    });
}

// Every list of the product; a failing list is told and the next one goes.
void TFrameProduktCenikyProdej::ActPrepocetVseCenExecute()
{
    Proved("ActPrepocetVseCenExecute", [this] {
        TDbZakl& db = TDbZakl::Current();
        QDate datum = ToQDateTime(db.UserLumra().CurrLumraDate()).date();
        bool zapsat = false;
        if (!FQueCeniky->Active() || !ZadejDatum(datum, zapsat))
            return;
        QStringList ceniky;
        FQueCeniky->DisableControls();
        for (FQueCeniky->First(); !FQueCeniky->Eof(); FQueCeniky->Next())
            ceniky << IdCeniku();
        FQueCeniky->EnableControls();
        KCenikProd::PrepoctiVCenicich(*DejKSQLConnection(), FProdukt->Id(), ceniky, datum, zapsat, [](std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrepocetVseCenExecute"));
        });
        Obnov();
    });
}

void TFrameProduktCenikyProdej::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const int sirka = ini->ReadInteger(SekceCenikuProdej, QStringLiteral("PnlLeftWidth"), 420);
    if (auto* delic = findChild<QSplitter*>())
        delic->setSizes({sirka, qMax(width() - sirka, 200)});
}

void TFrameProduktCenikyProdej::UlozIni(TKIniFile* ini)
{
    if (!ini)
        return;
    if (auto* delic = findChild<QSplitter*>())
        ini->WriteInteger(SekceCenikuProdej, QStringLiteral("PnlLeftWidth"), delic->sizes().value(0));
}
