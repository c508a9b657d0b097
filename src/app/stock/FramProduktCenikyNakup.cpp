#include "app/stock/FramProduktCenikyNakup.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/viewers/dialogs/FrmDialogObjekt.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SekceCenikuProduktu = QStringLiteral("TFrameProduktCenikyNakup");

TDateTime Ted()
{
    TKBaseUser* uzivatel = DejUzivatele();
    return uzivatel ? uzivatel->CurrLumraTimeStamp() : Now();
}

} // namespace

using namespace KCenyNakupuOvladace;

TFrameProduktCenikyNakup::TFrameProduktCenikyNakup(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FQueCeniky(std::make_unique<TKWQuery>()),
      FDsCeniky(std::make_unique<TDataSource>()), FQueHistorie(std::make_unique<TKWQuery>()),
      FDsHistorie(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktCenikyNakup"));
    TKSQLConnection* session = DejKSQLConnection();
    FMuzeTvoritCeniky = session->PravoUzivInsert(KCenikNak::KodTridy, QString(), false);
    FQueCeniky->SetName(QStringLiteral("QueCeniky"));
    FQueCeniky->SetConnection(session);
    FQueCeniky->SetCommandText(KCenikNak::SqlCenikyProduktu);
    FQueCeniky->SetReadOnly(true);
    FQueCeniky->AfterScroll = [this](TDataSet*) { QueCenikyAfterScroll(); };
    FDsCeniky->SetDataSet(FQueCeniky.get());
    FQueHistorie->SetName(QStringLiteral("QueHistorie"));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(KCenikNak::SqlHistorieProduktu);
    FQueHistorie->SetOrder(QStringLiteral("DT_START_CNNOC"));
    FQueHistorie->SetOrdered(true);
    FQueHistorie->SetReadOnly(true);
    FQueHistorie->AfterScroll = [this](TDataSet*) { UkazCenu(); };
    FDsHistorie->SetDataSet(FQueHistorie.get());
    FQueCeniky->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = KCenikNak::NadpisCenikuProduktu(FProdukt->Nazev());
    };
    FQueHistorie->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        const bool dodavatel = !IdDodavatele().isEmpty();
        text = KCenikNak::NadpisHistorieProduktu(FProdukt->Nazev(), dodavatel ? FLblDodavatel->text() : QString());
    };
    VytvorAkce();

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, this);
    auto* levy = new QGroupBox(QStringLiteral("Ceníky obsahující produkt"), delic);
    auto* levyRozvrh = new QVBoxLayout(levy);
    auto* nastroje = new QToolBar(levy);
    for (const char* jmeno : {"ActNovyDodavatel", "ActDelDodavatel"})
        nastroje->addAction(Akce(jmeno));
    auto* zobrazit = new QToolButton(nastroje);
    zobrazit->setObjectName(QStringLiteral("TlbZobrazit"));
    zobrazit->setText(QStringLiteral("Zobrazit"));
    zobrazit->setPopupMode(QToolButton::InstantPopup);
    auto* nabidka = new QMenu(zobrazit);
    for (const char* jmeno : {"ActViewNakCenik", "ActViewDodavatel"})
        nabidka->addAction(Akce(jmeno));
    zobrazit->setMenu(nabidka);
    nastroje->addWidget(zobrazit);
    levyRozvrh->addWidget(nastroje);
    FGridCeniky = new TKDBGrid(levy);
    FGridCeniky->setObjectName(QStringLiteral("KDBGridCeniky"));
    FGridCeniky->SetDataSource(FDsCeniky.get());
    FGridCeniky->SetActionEnter(KlavesaAkce(FGridCeniky, Akce("ActViewNakCenik")));
    FGridCeniky->SetActionDblClick(FGridCeniky->ActionEnter());
    FGridCeniky->SetActionIns(KlavesaAkce(FGridCeniky, Akce("ActNovyDodavatel")));
    FGridCeniky->SetActionDel(KlavesaAkce(FGridCeniky, Akce("ActDelDodavatel")));
    // The primary supplier's lists stand out.
    FGridCeniky->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        if (FIdPrimDodavatel.isEmpty())
            return;
        const TDataSetModel* model = FGridCeniky->Model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (TField* f = model->FieldOfColumn(c); f && f->FieldName() == QLatin1String("ID_SML_PARTNER_SMLOU")) {
                if (model->data(index.siblingAtColumn(c), Qt::EditRole).toString() != FIdPrimDodavatel)
                    return;
                volby.font.setBold(true);
                const bool vybrana = volby.state.testFlag(QStyle::State_Selected) && FGridCeniky->hasFocus();
                volby.palette.setColor(vybrana ? QPalette::HighlightedText : QPalette::Text,
                                       vybrana ? QColor(Qt::yellow) : QColor(Qt::blue));
                return;
            }
    };
    levyRozvrh->addWidget(FGridCeniky, 1);
    FStranky = new QTabWidget(levy);
    FStranky->addTab(VytvorDetailCeniku(), QStringLiteral("Detail ceníku"));
    FTabCiziUdaje = new QWidget(FStranky);
    FTabCiziUdaje->setObjectName(QStringLiteral("TabShCiziUdaje"));
    new QVBoxLayout(FTabCiziUdaje);
    FStranky->addTab(FTabCiziUdaje, QStringLiteral("Dodavatel.údaje"));
    levyRozvrh->addWidget(FStranky);
    delic->addWidget(levy);

    auto* pravy = new QWidget(delic);
    auto* pravyRozvrh = new QVBoxLayout(pravy);
    FLblHistorie = new QLabel(QStringLiteral("Historie cen produktu v ceníku"), pravy);
    FLblHistorie->setObjectName(QStringLiteral("LblHistorie"));
    pravyRozvrh->addWidget(FLblHistorie);
    auto* histNastroje = new QToolBar(pravy);
    // The first item cancels a price being entered instead of starting one.
    for (const char* jmeno : {"ActNovaCena", "ActStornoCena", "ActSaveCena", "ActDelCena"})
        histNastroje->addAction(Akce(jmeno));
    pravyRozvrh->addWidget(histNastroje);
    FGridHistorie = new TKDBGrid(pravy);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    FGridHistorie->SetActionIns(KlavesaAkce(FGridHistorie, Akce("ActNovaCena")));
    FGridHistorie->SetActionDel(KlavesaAkce(FGridHistorie, Akce("ActDelCena")));
    FGridHistorie->SetActionEsc(KlavesaAkce(FGridHistorie, Akce("ActStornoCena")));
    pravyRozvrh->addWidget(FGridHistorie, 1);
    auto* detail = new QGroupBox(QStringLiteral("Detailní popis"), pravy);
    auto* formular = new QFormLayout(detail);
    FEdDoporuc = NovaCena(detail, "EdCenaDoporuc", true);
    FEdHruba = NovaCena(detail, "EdCenaHruba", true);
    FEdCista = NovaCena(detail, "EdCenaCista", true);
    FDtOd = new QDateTimeEdit(detail);
    FDtOd->setObjectName(QStringLiteral("DtPickOd"));
    FDtOd->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    FDtOd->setCalendarPopup(true);
    FDtOd->setReadOnly(true);
    FLblDo = new QLabel(detail);
    FLblMena = new QLabel(detail);
    formular->addRow(QStringLiteral("Dodavatelem doporučená cena"), FEdDoporuc);
    formular->addRow(QStringLiteral("Hrubá (ceníková) nákupní cena"), FEdHruba);
    formular->addRow(QStringLiteral("Čistá (ceníková) nákupní cena"), FEdCista);
    formular->addRow(QStringLiteral("Platnost ceny v ceníku od"), FDtOd);
    formular->addRow(QStringLiteral("do"), FLblDo);
    formular->addRow(QStringLiteral("Měna ceníku"), FLblMena);
    FPnlCastky = new QWidget(detail);
    FPnlCastky->setObjectName(QStringLiteral("PnlCastky"));
    FLblCastky = new QLabel(FPnlCastky);
    (new QVBoxLayout(FPnlCastky))->addWidget(FLblCastky);
    formular->addRow(FPnlCastky);
    pravyRozvrh->addWidget(detail);
    delic->addWidget(pravy);
    delic->setStretchFactor(1, 1);
    rozvrh->addWidget(delic);
    NastavAkce();
}

TFrameProduktCenikyNakup::~TFrameProduktCenikyNakup()
{
    FQueCeniky->AfterScroll = nullptr;
    FQueHistorie->AfterScroll = nullptr;
    FQueCeniky->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->Close();
    FQueCeniky->Close();
}

void TFrameProduktCenikyNakup::VytvorAkce()
{
    const TAkceRamce<TFrameProduktCenikyNakup> akce[] = {
        {"ActNovyDodavatel", "Nový ceník", "Zařadit produkt do nového ceníku",
         &TFrameProduktCenikyNakup::ActNovyDodavatelExecute},
        {"ActNovaCena", "Nová cena produktu", "Vytvořit novou cenu produktu v ceníku",
         &TFrameProduktCenikyNakup::ActNovaCenaExecute},
        {"ActDelDodavatel", "Smazat produkt v ceníku", "Smazat produkt v ceníku",
         &TFrameProduktCenikyNakup::ActDelDodavatelExecute},
        {"ActDelCena", "Smazat cenu v ceníku", "Smazat propojení s ceníkem", &TFrameProduktCenikyNakup::ActDelCenaExecute},
        {"ActSaveCena", "Uložit cenu", "Uložit cenu do ceníku", &TFrameProduktCenikyNakup::ActSaveCenaExecute},
        {"ActStornoCena", "Zrušit vložení", "Zrušit vložení ceny do ceníku", &TFrameProduktCenikyNakup::ActStornoCenaExecute},
        {"ActViewNakCenik", "Nákupní ceník", "Otevřít prohlížeč nákupního ceníku",
         &TFrameProduktCenikyNakup::ActViewNakCenikExecute},
        {"ActViewDodavatel", "Dodavatel", "Otevřít prohlížeč dodavatele", &TFrameProduktCenikyNakup::ActViewDodavatelExecute},
    };
    KCenyNakupuOvladace::VytvorAkce(this, akce);
    Akce("ActSaveCena")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce("ActStornoCena")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    for (const char* jmeno : {"ActSaveCena", "ActStornoCena"})
        Akce(jmeno)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

QAction* TFrameProduktCenikyNakup::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

void TFrameProduktCenikyNakup::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    NastavAkce();
}

void TFrameProduktCenikyNakup::SetProdukt(const TKDatObjekt* produkt)
{
    Proved("SetProdukt", [&] {
        FVkladaCenu = false;
        if (produkt && !produkt->Id().isEmpty() && FUkazInfoNakup)
            FProdukt->Assign(produkt);
        else
            FProdukt->Vymaz();
        FQueHistorie->Close();
        FQueCeniky->Close();
        FIdPrimDodavatel.clear();
        FSablona = false;
        FIdPolozky.clear();
        if (FProdukt->Id().isEmpty()) {
            UkazCenu();
            return;
        }
        TKSQLConnection& session = *DejKSQLConnection();
        const TKDotaz prim = KCenikNak::DotazPrimDodavatel(FProdukt->Id());
        const qint64 dodavatel = session.DejSQLInt64(prim.Sql, 0, prim.Args);
        FIdPrimDodavatel = dodavatel > 0 ? QString::number(dodavatel) : QString();
        const TKDotaz sablona = KCenikNak::DotazSablona(FProdukt->Id());
        FSablona = session.DejSQLBool(sablona.Sql, false, sablona.Args);
        FQueCeniky->ParamByName(QStringLiteral("IdProduktu"))->SetAsLargeInt(FProdukt->Id().toLongLong());
        FQueCeniky->Open();
        FQueCeniky->First();
        QueCenikyAfterScroll();
    });
}

void TFrameProduktCenikyNakup::Obnov()
{
    const QString cenik = IdCeniku();
    SetProdukt(FProdukt.get());
    if (!cenik.isEmpty())
        OtevriPolozku(cenik);
}

QString TFrameProduktCenikyNakup::IdCeniku() const
{
    return FQueCeniky->Active() && !FQueCeniky->IsEmpty() ? FQueCeniky->FieldByName(QStringLiteral("ID_OBJCT"))->AsString()
                                                          : QString();
}

QString TFrameProduktCenikyNakup::IdDodavatele() const
{
    return FQueCeniky->Active() && !FQueCeniky->IsEmpty()
               ? FQueCeniky->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->AsString()
               : QString();
}

// The chosen list's name, supplier, start and currency.
QWidget* TFrameProduktCenikyNakup::VytvorDetailCeniku()
{
    auto* detail = new QWidget(FStranky);
    detail->setObjectName(QStringLiteral("TabShDetailCeniku"));
    auto* formular = new QFormLayout(detail);
    const auto pole = [&](auto* prvek, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DBText") + QLatin1String(jmeno));
        prvek->SetDataSource(FDsCeniky.get());
        prvek->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    formular->addRow(QStringLiteral("Název"), pole(new TKDBText(detail), "NAZEV_OBJCT"));
    FLblDodavatel = pole(new TKDBTextOdkazem(detail), "ID_SML_PARTNER_SMLOU");
    UkazNazevObjektu(FLblDodavatel);
    formular->addRow(QStringLiteral("Dodavatel"), FLblDodavatel);
    formular->addRow(QStringLiteral("Ceník platí od"), pole(new TKDBText(detail), "DAT_START_SMLOU"));
    formular->addRow(QStringLiteral("Měna ceníku"), pole(new TKDBText(detail), "MENA_SMLOU"));
    return detail;
}

bool TFrameProduktCenikyNakup::JePrimarni() const
{
    return !FIdPrimDodavatel.isEmpty() && IdDodavatele() == FIdPrimDodavatel;
}

// The item of the chosen list, the user's rights on it, and its history
// placed on the price valid now.
void TFrameProduktCenikyNakup::QueCenikyAfterScroll()
{
    try {
        FVkladaCenu = false;
        const QString cenik = IdCeniku();
        FIdPolozky.clear();
        FPravaR = FPravaW = FPravaD = false;
        FQueHistorie->Close();
        if (!cenik.isEmpty()) {
            TKSQLConnection& session = *DejKSQLConnection();
            const TKDotaz polozka = KCenikNak::DotazIdPolozky(cenik, FProdukt->Id());
            const qint64 id = session.DejSQLInt64(polozka.Sql, 0, polozka.Args);
            FIdPolozky = id > 0 ? QString::number(id) : QString();
            TKDatObjekt objekt;
            objekt.Stabilizuj(cenik, QString(), false);
            FPravaR = objekt.MaPravo(0);
            FPravaW = objekt.MaPravo(1);
            FPravaD = objekt.MaPravo(2);
            FLblHistorie->setText(QStringLiteral("Historie cen v \"%1\"")
                                      .arg(FQueCeniky->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()));
        } else {
            FLblHistorie->setText(QStringLiteral("Historie cen produktu v ceníku"));
        }
        if (!FIdPolozky.isEmpty()) {
            FQueHistorie->ParamByName(QStringLiteral("IdCnnob"))->SetAsLargeInt(FIdPolozky.toLongLong());
            FQueHistorie->Open();
            // On the price valid now: the server finds its start, the
            // dataset goes to it by the value (no date text of either side).
            const TKDotaz platna = KCenikNak::DotazZacatekPlatne(FIdPolozky);
            const TDateTime zacatek = DejKSQLConnection()->DejSQLDateTime(platna.Sql, 0, platna.Args);
            if (zacatek > 0)
                FQueHistorie->Locate(QStringLiteral("DT_START_CNNOC"), ToQDateTime(zacatek), {});
        }
        UkazCenu();
        ObnovCiziUdaje();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueCenikyAfterScroll"));
    }
    NastavAkce();
}

void TFrameProduktCenikyNakup::UkazCenu()
{
    if (FVkladaCenu)
        return;
    const bool je = FQueHistorie->Active() && !FQueHistorie->IsEmpty();
    const std::pair<const char*, TKEdit*> ceny[] = {{"CENA_CISTA_NAK_CNNOC", FEdCista},
                                                    {"CENA_HRUBA_NAK_CNNOC", FEdHruba},
                                                    {"CENA_DOP_PROD_CNNOC", FEdDoporuc}};
    for (const auto& [jmeno, edit] : ceny) {
        TField* pole = je ? FQueHistorie->FieldByName(QLatin1String(jmeno)) : nullptr;
        if (pole && !pole->IsNull())
            edit->SetUserValue(pole->AsFloat());
        else
            edit->VymazHodnotu();
    }
    FDtOd->setDateTime(je ? FQueHistorie->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime() : QDateTime());
    TField* konec = je ? FQueHistorie->FieldByName(QStringLiteral("DT_END_CNNOC")) : nullptr;
    FLblDo->setText(!konec ? QString()
                           : konec->IsNull() ? QStringLiteral("Neomezeno")
                                             : konec->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm")));
    // The list's currency, and the three prices in the home one now.
    const QString domaci = DomaciMena();
    QString mena = FQueCeniky->Active() && !FQueCeniky->IsEmpty()
                       ? FQueCeniky->FieldByName(QStringLiteral("MENA_SMLOU"))->AsString().trimmed()
                       : QString();
    if (mena.isEmpty())
        mena = domaci;
    FLblMena->setText(mena);
    const bool cizi = je && mena != domaci;
    FPnlCastky->setVisible(cizi);
    if (!cizi)
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    QStringList castky;
    for (const auto& [jmeno, edit] : ceny) {
        const std::optional<Currency> cena = CenaZEditu(edit);
        castky << (cena ? TextDomaciCastky(session.DejCastkuVMene(mena, domaci, *cena, Ted(), QLatin1Char('D'), QString()))
                        : QString());
    }
    FLblCastky->setText(castky.join(QStringLiteral(" / ")));
}

void TFrameProduktCenikyNakup::NastavAkce()
{
    const bool b = !FVkladaCenu;
    const bool ceniky = FQueCeniky->Active() && !FQueCeniky->IsEmpty();
    const bool produkt = !FProdukt->Id().isEmpty();
    Akce("ActNovyDodavatel")->setEnabled(FMuzeTvoritCeniky && b && produkt && !FSablona);
    Akce("ActNovaCena")->setEnabled(FPravaW && b && ceniky);
    Akce("ActDelDodavatel")->setEnabled(FPravaD && ceniky);
    int pocet = 0;
    if (FPravaW && b && !FIdPolozky.isEmpty()) {
        const TKDotaz dotaz = KCenikNak::DotazPocetCen(FIdPolozky);
        pocet = DejKSQLConnection()->DejSQLInt(dotaz.Sql, 0, dotaz.Args);
    }
    Akce("ActDelCena")->setEnabled(pocet > 1);
    Akce("ActSaveCena")->setEnabled(FVkladaCenu);
    Akce("ActStornoCena")->setEnabled(FVkladaCenu);
    Akce("ActNovaCena")->setVisible(b);
    Akce("ActStornoCena")->setVisible(FVkladaCenu);
    Akce("ActViewDodavatel")->setEnabled(b && ceniky);
    Akce("ActViewNakCenik")->setEnabled(FPravaR && b && ceniky);
    for (TKEdit* edit : {FEdCista, FEdDoporuc})
        edit->SetReadOnly(!FVkladaCenu);
    FDtOd->setReadOnly(!FVkladaCenu);
}

void TFrameProduktCenikyNakup::ObnovCiziUdaje()
{
    const QString dodavatel = IdDodavatele();
    if (!FCiziUdaje) {
        FCiziUdaje = new TFrameProduktCiziUdaje(FTabCiziUdaje);
        FCiziUdaje->SetZobrazitNazev(false);
        FTabCiziUdaje->layout()->addWidget(FCiziUdaje);
    } else if (dodavatel == FIdDodavUdaju && FCiziUdaje->QueProci()->Active()) {
        return;
    }
    FCiziUdaje->SetProdukt(FProdukt.get());
    FCiziUdaje->SetIdSubjektu(dodavatel);
    FCiziUdaje->SetPravoZmen(FPravaW);
    FCiziUdaje->Obnov();
    FIdDodavUdaju = dodavatel;
}

// "Nová cena produktu": typed anew, from today.
void TFrameProduktCenikyNakup::ActNovaCenaExecute()
{
    try {
        if (FIdPolozky.isEmpty())
            return;
        FVkladaCenu = true;
        for (TKEdit* edit : {FEdCista, FEdHruba, FEdDoporuc})
            edit->VymazHodnotu();
        FDtOd->setDateTime(QDateTime(ToQDateTime(DateOf(Ted())).date(), QTime(0, 0)));
        FLblDo->clear();
        NastavAkce();
        FEdCista->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovaCenaExecute"));
        ActStornoCenaExecute();
    }
}

void TFrameProduktCenikyNakup::ActSaveCenaExecute()
{
    Proved("ActSaveCenikExecute", [this] { Zapis(); });
}

bool TFrameProduktCenikyNakup::Zapis()
{
    if (!FVkladaCenu)
        return true;
    if (!ZapisCenu(IdCeniku(), FProdukt->Id(), FEdCista, FEdDoporuc, FDtOd->dateTime()))
        return false;
    FVkladaCenu = false;
    Obnov();
    return true;
}

void TFrameProduktCenikyNakup::ActStornoCenaExecute()
{
    Proved("ActStornoCenaExecute", [this] {
        FVkladaCenu = false;
        UkazCenu();
    });
}

bool TFrameProduktCenikyNakup::LzeZmenitAktObj()
{
    if (!FVkladaCenu)
        return true;
    try {
        switch (TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Je rozpracována nová cena. Chcete změny uložit?"),
                                                    FProdukt->Id(), FProdukt->Nazev())) {
        case mrYes:
            return Zapis();
        case mrNo:
            ActStornoCenaExecute();
            return true;
        default:
            return false;
        }
    } catch (EAbort&) {
        return false;
    }
}

void TFrameProduktCenikyNakup::ActDelCenaExecute()
{
    Proved("ActDelCenaExecute", [this] {
        if (FIdPolozky.isEmpty() || !FQueHistorie->Active() || FQueHistorie->IsEmpty())
            return;
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat cenu z ceníku?"), FProdukt->Id(),
                                          FProdukt->Nazev()) != mrYes)
            return;
        const QDateTime od = FQueHistorie->FieldByName(QStringLiteral("DT_START_CNNOC"))->AsDateTime();
        KCenikNak::SmazCenu(*DejKSQLConnection(), FIdPolozky, od);
        Obnov();
    });
}

void TFrameProduktCenikyNakup::ActDelDodavatelExecute()
{
    Proved("ActDelDodavatelExecute", [this] {
        const QString cenik = IdCeniku();
        if (cenik.isEmpty() ||
            TDbZakl::Current().DotazAnoNe(QStringLiteral("Chcete smazat všechny ceny produktu z ceníku?"), FProdukt->Id(),
                                          FProdukt->Nazev()) != mrYes)
            return;
        const TKDotaz prikaz = KCenikNak::PrikazSmazProdukt(cenik, FProdukt->Id());
        DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
        SetProdukt(FProdukt.get());
    });
}

// "Nový ceník": a purchase price list chosen by the user gets the product.
void TFrameProduktCenikyNakup::ActNovyDodavatelExecute()
{
    Proved("ActNovyDodavatelExecute", [this] {
        TFormDialogObjekt dialog(window());
        dialog.SetKodTridy(KCenikNak::KodTridy);
        dialog.SetCaption(QStringLiteral("Výběr ceníku nákupního"));
        if (dialog.Spust() != mrOk || !dialog.DejVybranyObjekt() || dialog.DejVybranyObjekt()->Id().isEmpty())
            return;
        const TKDatObjekt cenik = *dialog.DejVybranyObjekt();
        VlozDoCeniku(cenik);
    });
}

bool TFrameProduktCenikyNakup::VlozDoCeniku(const TKDatObjekt& cenik)
{
    TKSQLConnection& session = *DejKSQLConnection();
    const TKDotaz je = KCenikNak::DotazJeVCeniku(cenik.Id(), FProdukt->Id());
    if (session.DejSQLBool(je.Sql, false, je.Args)) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Do ceníku \"%1\" nelze produkt vložit, již tam je!").arg(cenik.Nazev()), FProdukt->Id(),
            FProdukt->Nazev());
        OtevriPolozku(cenik.Id());
        return false;
    }
    TFormVlozProduktDoCenNakup vlozeni(this);
    vlozeni.SetCenik(&cenik);
    vlozeni.SetProdukt(FProdukt.get());
    if (FPosledniOd.isValid())
        vlozeni.SetPlatnostOd(FPosledniOd);
    if (!vlozeni.Execute())
        return false;
    FPosledniOd = vlozeni.GetPlatnostOd();
    SetProdukt(FProdukt.get());
    OtevriPolozku(cenik.Id());
    FGridCeniky->setFocus();
    return true;
}

void TFrameProduktCenikyNakup::OtevriPolozku(const QString& idCeniku)
{
    if (!FQueCeniky->Active())
        return;
    for (FQueCeniky->First(); !FQueCeniky->Eof(); FQueCeniky->Next())
        if (FQueCeniky->FieldByName(QStringLiteral("ID_OBJCT"))->AsString() == idCeniku)
            return;
    FQueCeniky->First();
}

void TFrameProduktCenikyNakup::ActViewNakCenikExecute()
{
    Proved("ActViewNakCenikExecute", [this] {
        const QString cenik = IdCeniku();
        if (!cenik.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(cenik, window(), true);
    });
}

void TFrameProduktCenikyNakup::ActViewDodavatelExecute()
{
    Proved("ActViewDodavatelExecute", [this] {
        const QString dodavatel = IdDodavatele();
        if (!dodavatel.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(dodavatel, nullptr, false);
    });
}

void TFrameProduktCenikyNakup::NactiFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const int sirka = ini->ReadInteger(SekceCenikuProduktu, QStringLiteral("PnlLeftWidth"), 252);
    if (auto* delic = findChild<QSplitter*>())
        delic->setSizes({sirka, qMax(width() - sirka, 200)});
}

void TFrameProduktCenikyNakup::UlozFormProperty(TKIniFile* ini)
{
    if (auto* delic = findChild<QSplitter*>(); ini && delic)
        ini->WriteInteger(SekceCenikuProduktu, QStringLiteral("PnlLeftWidth"), delic->sizes().value(0));
}
