#include "app/accounting/FramKontaktUcty.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/Exception.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KLabely.h"
#include "visual/grid/TKDBGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString SekceUcty = QStringLiteral("TFrameKontaktUcty");
constexpr int VychoziSirkaMarze = 200;
constexpr int VychoziVyskaHorni = 181;

// The margin lines top to bottom; an empty caption a gap.
const char* const RadkyMarze[] = {
    "Tržby - výrobky", "Náklady - výrobky", "Marže - výrobky", "Marže - výrobky %", "",
    "Tržby - zboží", "Náklady - zboží", "Marže - zboží", "Marže - zboží %", "",
    "Hr. marže celk.", "Hr. marže celk. %", "", "Tržby za služby", "Jiné tržby", "Jiné náklady", "",
    "Čistá marže"};

std::unique_ptr<TBasicAction> Akce(std::function<void()> obsluha)
{
    auto akce = std::make_unique<TBasicAction>();
    akce->OnExecute = [obsluha = std::move(obsluha)](TObject*) { obsluha(); };
    return akce;
}

void Popisky(TDataSet& data, std::initializer_list<std::pair<const char*, const char*>> popisky)
{
    for (const auto& [pole, popisek] : popisky)
        if (TField* f = data.FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popisek));
}

void Skryj(TDataSet& data, std::initializer_list<const char*> pole)
{
    for (const char* p : pole)
        if (TField* f = data.FindField(QLatin1String(p)))
            f->SetVisible(false);
}

} // namespace

TFrameKontaktUcty::TFrameKontaktUcty(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQueUcty(std::make_unique<TKWQuery>()),
      FQueDetail(std::make_unique<TKWQuery>()), FDsUcty(std::make_unique<TDataSource>()),
      FDsDetail(std::make_unique<TDataSource>()), FActUcet(Akce([this] { OtevriUcet(); })),
      FActDoklad(Akce([this] { OtevriDoklad(); }))
{
    setObjectName(QStringLiteral("FrameKontaktUcty"));
    for (auto& [dotaz, jmeno, sql] : {std::tuple{FQueUcty.get(), "QueUcty", TKUctyKontaktu::SqlUcty()},
                                      std::tuple{FQueDetail.get(), "QueDetail", TKUctyKontaktu::SqlDetail()}}) {
        dotaz->SetName(QLatin1String(jmeno));
        dotaz->SetConnection(&TDbZakl::Current().WDbLumravia());
        dotaz->SetCommandText(sql);
    }
    FQueUcty->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TKUctyKontaktu::NadpisUctu(FKontakt->Nazev());
    };
    FQueUcty->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = TKUctyKontaktu::PopisObdobi(TDbZakl::Current().WDbLumravia(), FDucobOd, FDucobDo);
    };
    FQueDetail->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TKUctyKontaktu::NadpisDetailu(FQueDetail->ParamByName(QStringLiteral("Ucet"))->AsString(),
                                             FKontakt->Nazev());
    };
    FQueUcty->AfterOpen = [this](TDataSet* d) {
        ZobrazJakoCastky(*d, {"CASTKA_MD_UDENI", "CASTKA_DAL_UDENI"});
        Popisky(*d, {{"UCET_UROZA", "Účet"}, {"NAZEV_UCTU", "Název účtu"}, {"CASTKA_MD_UDENI", "Částka Má dáti"},
                     {"CASTKA_DAL_UDENI", "Částka Dal"}, {"DRUH_UROZS", "Druh účtu"}});
        Skryj(*d, {"TYP_RV_UROZS", "VYNOSY_UROZS"});
        SpoctiMarze();
        PoPosunuUcty();
    };
    FQueUcty->AfterRefresh = [this](TDataSet*) {
        SpoctiMarze();
        PoPosunuUcty();
    };
    FQueUcty->AfterScroll = [this](TDataSet*) { PoPosunuUcty(); };
    FQueDetail->AfterOpen = [](TDataSet* d) {
        ZobrazJakoCastky(*d, {"CASTKA_MD_UDENI", "CASTKA_DAL_UDENI"});
        Popisky(*d, {{"UCET_MD_UDENI", "Účet MD"}, {"STRED_MD_UDENI", "Středisko MD"}, {"UCET_DAL_UDENI", "Účet Dal"},
                     {"STRED_DAL_UDENI", "Středisko Dal"}, {"CASTKA_MD_UDENI", "Částka Má dáti"},
                     {"CASTKA_DAL_UDENI", "Částka Dal"}, {"TEXT_UDENI", "Text"}, {"CISLO_OBJCT_UDENI", "Číslo dokladu"},
                     {"DATUM_UCTO_UDENI", "Datum zaúčtování"}});
        Skryj(*d, {"ID_DOKLA", "ID_UDENI", "IDI_DUCOB_UDENI"});
        const bool strediska = TDbZakl::Current().GlobInfo().DejPromennouBool(QStringLiteral("LUMRAVIA"),
                                                                             QStringLiteral("STREDISKOVA"), false);
        for (TField* f : d->Fields())
            if (f->FieldName().startsWith(QLatin1String("STRED_")))
                f->SetVisible(strediska);
    };
    FDsUcty->SetDataSet(FQueUcty.get());
    FDsDetail->SetDataSet(FQueDetail.get());

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("SplitterUcty"));
    hlavni->addWidget(FSplitter);

    auto* horni = new QWidget(FSplitter);
    horni->setObjectName(QStringLiteral("PnlTop"));
    auto* horniRozvrh = new QHBoxLayout(horni);
    horniRozvrh->setContentsMargins(0, 0, 0, 0);
    FGridUcty = new TKDBGrid(horni);
    FGridUcty->setObjectName(QStringLiteral("KDBGridUcty"));
    FGridUcty->SetDataSource(FDsUcty.get());
    FGridUcty->SetActionDblClick(FActUcet.get());
    horniRozvrh->addWidget(FGridUcty, 1);
    FPnlMarze = new QWidget(horni);
    FPnlMarze->setObjectName(QStringLiteral("PnlMarze"));
    FPnlMarze->setFixedWidth(VychoziSirkaMarze);
    auto* marze = new QGridLayout(FPnlMarze);
    auto* nadpisMarze = new QLabel(QStringLiteral("Marže [Kč,%]"), FPnlMarze);
    QFont tucne = nadpisMarze->font();
    tucne.setBold(true);
    nadpisMarze->setFont(tucne);
    marze->addWidget(nadpisMarze, 0, 0, 1, 2);
    int radek = 1;
    for (const char* popisek : RadkyMarze) {
        const QString text = QString::fromUtf8(popisek);
        if (!text.isEmpty()) {
            marze->addWidget(new QLabel(text, FPnlMarze), radek, 0);
            auto* hodnota = new TKLabel(FPnlMarze);
            hodnota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            marze->addWidget(hodnota, radek, 1);
            FHodnotyMarze.insert(text, hodnota);
        }
        ++radek;
    }
    marze->setRowStretch(radek, 1);
    horniRozvrh->addWidget(FPnlMarze);

    auto* dolni = new QWidget(FSplitter);
    auto* dolniRozvrh = new QVBoxLayout(dolni);
    dolniRozvrh->setContentsMargins(0, 0, 0, 0);
    FNadpisDetailu = new QLabel(dolni);
    FNadpisDetailu->setObjectName(QStringLiteral("LblDetail"));
    FNadpisDetailu->setFont(tucne);
    dolniRozvrh->addWidget(FNadpisDetailu);
    FGridDetail = new TKDBGrid(dolni);
    FGridDetail->setObjectName(QStringLiteral("KDBGridDetail"));
    FGridDetail->SetDataSource(FDsDetail.get());
    FGridDetail->SetActionDblClick(FActDoklad.get());
    dolniRozvrh->addWidget(FGridDetail, 1);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({VychoziVyskaHorni, VychoziVyskaHorni * 2});
    ZobrazMarze();
    PoPosunuUcty();
}

TFrameKontaktUcty::~TFrameKontaktUcty()
{
    FGridUcty->SetActionDblClick(nullptr);
    FGridDetail->SetActionDblClick(nullptr);
    FGridUcty->SetDataSource(nullptr);
    FGridDetail->SetDataSource(nullptr);
    for (TKWQuery* dotaz : {FQueUcty.get(), FQueDetail.get()}) {
        dotaz->AfterOpen = nullptr;
        dotaz->AfterRefresh = nullptr;
        dotaz->AfterScroll = nullptr;
        dotaz->Close();
    }
}

void TFrameKontaktUcty::NastavParametry(TKWQuery& dotaz) const
{
    dotaz.ParamByName(QStringLiteral("IdActor"))->SetAsLargeInt(FKontakt->Id().toLongLong());
    dotaz.ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(FDucobOd);
    dotaz.ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(FDucobDo);
}

void TFrameKontaktUcty::SetAktObj(const TKDatObjekt* objekt)
{
    FQueUcty->Close();
    FKontakt = std::make_unique<TKDatObjekt>();
    if (objekt && !objekt->Id().isEmpty()) {
        FKontakt->Assign(objekt);
        OtevriUcty();
    } else {
        FQueDetail->Close();
        SpoctiMarze();
        PoPosunuUcty();
    }
}

void TFrameKontaktUcty::SetDucobOd(int idi)
{
    SetRozsah(idi, FDucobDo);
}

void TFrameKontaktUcty::SetDucobDo(int idi)
{
    SetRozsah(FDucobOd, idi);
}

void TFrameKontaktUcty::SetRozsah(int od, int po)
{
    if (od == FDucobOd && po == FDucobDo)
        return;
    FDucobOd = od;
    FDucobDo = po;
    if (FQueUcty->Active())
        OtevriUcty();
}

void TFrameKontaktUcty::OtevriUcty()
{
    if (FKontakt->Id().isEmpty())
        return;
    try {
        FQueUcty->Close();
        NastavParametry(*FQueUcty);
        FQueUcty->Open();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriUcty"));
    }
}

void TFrameKontaktUcty::Obnov()
{
    if (!FQueUcty->Active())
        return;
    try {
        FQueUcty->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Obnov"));
    }
}

QString TFrameKontaktUcty::NadpisDetailu() const
{
    return FNadpisDetailu->text();
}

void TFrameKontaktUcty::PoPosunuUcty()
{
    FQueDetail->Close();
    const bool ucet = FQueUcty->Active() && !FQueUcty->IsEmpty();
    const QString cislo = ucet ? FQueUcty->FieldByName(QStringLiteral("UCET_UROZA"))->AsString() : QString();
    FNadpisDetailu->setText(
        QStringLiteral("Detailní výpis pro účet %1").arg(ucet ? cislo : QStringLiteral("<není účet>")));
    if (!ucet)
        return;
    try {
        NastavParametry(*FQueDetail);
        FQueDetail->ParamByName(QStringLiteral("Ucet"))->SetAsString(cislo);
        FQueDetail->Open();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PoPosunuUcty"));
    }
}

void TFrameKontaktUcty::SpoctiMarze()
{
    FMarze = {};
    if (FQueUcty->Active()) {
        FGridUcty->setEnabled(false);
        const TField* typ = FQueUcty->FieldByName(QStringLiteral("TYP_RV_UROZS"));
        const TField* druh = FQueUcty->FieldByName(QStringLiteral("DRUH_UROZS"));
        const TField* vynosy = FQueUcty->FieldByName(QStringLiteral("VYNOSY_UROZS"));
        const TField* md = FQueUcty->FieldByName(QStringLiteral("CASTKA_MD_UDENI"));
        const TField* dal = FQueUcty->FieldByName(QStringLiteral("CASTKA_DAL_UDENI"));
        FQueUcty->ScanRecords([&](const TBookmark&) {
            FMarze.Pricti(typ->AsString(), druh->AsString(), vynosy->AsBoolean(), md->AsCurrency(), dal->AsCurrency());
            return false;
        });
        FGridUcty->setEnabled(true);
    }
    ZobrazMarze();
}

void TFrameKontaktUcty::ZobrazMarze()
{
    const auto castka = [](Currency c) { return c.ToDouble(); };
    const std::pair<const char*, double> hodnoty[] = {
        {"Tržby - výrobky", castka(FMarze.TrzbyVyrobky())},
        {"Náklady - výrobky", castka(FMarze.NakladyVyrobky())},
        {"Marže - výrobky", castka(FMarze.MarzeVyrobky())},
        {"Marže - výrobky %", FMarze.MarzeVyrobkyProc()},
        {"Tržby - zboží", castka(FMarze.TrzbyZbozi())},
        {"Náklady - zboží", castka(FMarze.NakladyZbozi())},
        {"Marže - zboží", castka(FMarze.MarzeZbozi())},
        {"Marže - zboží %", FMarze.MarzeZboziProc()},
        {"Hr. marže celk.", castka(FMarze.HrubaMarze())},
        {"Hr. marže celk. %", FMarze.HrubaMarzeProc()},
        {"Tržby za služby", castka(FMarze.TrzbySluzby())},
        {"Jiné tržby", castka(FMarze.JineTrzby())},
        {"Jiné náklady", castka(FMarze.JineNaklady())},
        {"Čistá marže", castka(FMarze.CistaMarze())}};
    for (const auto& [popisek, hodnota] : hodnoty)
        if (TKLabel* l = FHodnotyMarze.value(QString::fromUtf8(popisek)))
            l->SetCislo(hodnota);
}

QString TFrameKontaktUcty::TextMarze(const QString& popisek) const
{
    const TKLabel* l = FHodnotyMarze.value(popisek);
    return l ? l->text() : QString();
}

void TFrameKontaktUcty::OtevriUcet()
{
    if (!FQueUcty->Active() || FQueUcty->IsEmpty())
        return;
    const TKDilciUcObdobi* posledni = TDbZakl::Current().GlobInfo().SeznamObdobi()->DejDilciObdobiIdi(FDucobDo);
    TSluzbyObjektu::Current().OtevriProhlizecUctu(FQueUcty->FieldByName(QStringLiteral("UCET_UROZA"))->AsString(),
                                                   window(), posledni ? posledni->IdiUcObd : 0, FDucobOd, FDucobDo);
}

void TFrameKontaktUcty::OtevriDoklad()
{
    if (!FQueDetail->Active() || FQueDetail->IsEmpty())
        return;
    const QString id = FQueDetail->FieldByName(QStringLiteral("ID_DOKLA"))->AsString();
    if (!id.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(id, this, true);
}

void TFrameKontaktUcty::NactiFormProperty(TKIniFile* ini)
{
    const int sirka = ini ? ini->ReadInteger(SekceUcty, QStringLiteral("PnlMarzeWidth"), VychoziSirkaMarze)
                          : VychoziSirkaMarze;
    const int vyska = ini ? ini->ReadInteger(SekceUcty, QStringLiteral("PnlTopHeight"), VychoziVyskaHorni)
                          : VychoziVyskaHorni;
    FPnlMarze->setFixedWidth(qMax(sirka, 50));
    const QList<int> vysky = FSplitter->sizes();
    const int celkem = vysky.value(0) + vysky.value(1);
    FSplitter->setSizes({vyska, qMax(celkem - vyska, vyska)});
}

void TFrameKontaktUcty::UlozFormProperty(TKIniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteInteger(SekceUcty, QStringLiteral("PnlMarzeWidth"), FPnlMarze->width());
    ini->WriteInteger(SekceUcty, QStringLiteral("PnlTopHeight"), FSplitter->sizes().value(0));
}
