#include "app/accounting/FmeFolderViewSaldo.h"

#include "app/accounting/model/KPlatebniKalendar.h"
#include "app/shell/modules/KPresypaciHodiny.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPageControl.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SpojeniSalda()
{
    return TDbZakl::Current().WDbLumravia();
}

QLineEdit* Editace(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

} // namespace

TFmFolderViewSaldo::TFmFolderViewSaldo(QWidget* owner)
    : TFmFolderView(owner, QString::fromLatin1(TKSaldoKeDni::KodFolderu)),
      FAktObjekt(std::make_unique<TKDatObjekt>()), FAktVazba(std::make_unique<TKVazba>(&SpojeniSalda())),
      FQueDoklady(std::make_unique<TKWQuery>()), FQueKalendar(std::make_unique<TKWQuery>()),
      FDsDoklady(std::make_unique<TDataSource>()), FDsKalendar(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmFolderViewSaldo"));
    SetKodTridyObsahZaklad(QStringLiteral("OBSUOS"));
    for (auto [dotaz, jmeno] : {std::pair{FQueDoklady.get(), "QueSaldoKeDniDoklady"},
                                std::pair{FQueKalendar.get(), "QueSaldoKeDniPlatKal"}}) {
        dotaz->setObjectName(QLatin1String(jmeno));
        dotaz->SetConnection(&SpojeniSalda());
        dotaz->SetReadOnly(true);
    }
    FQueDoklady->AfterOpen = [](TDataSet* d) {
        ZobrazJakoCastky(*d, {"CASTKA_P_NM_PARDO", "CASTKA_A_NM_PARDO", "CASTKA_K_DATU_PARDO", "CASTKA_AKT_PARDO"});
        if (TField* f = d->FindField(QStringLiteral("IMG_IND_OBJCT"))) {
            f->SetDisplayLabel(QStringLiteral(" "));
            f->SetDisplayWidth(30);
        }
        if (TField* f = d->FindField(QStringLiteral("CASTKA_K_DATU_PARDO")))
            f->SetDisplayLabel(QStringLiteral("Zůstatek k datu"));
        if (TField* f = d->FindField(QStringLiteral("UCET_PAROV_PARDO")))
            f->SetDisplayLabel(QStringLiteral("Párovací účet"));
        if (TField* f = d->FindField(QStringLiteral("ID_OBJCT")))
            f->SetVisible(false);
    };
    FQueKalendar->AfterOpen = [](TDataSet* d) { ZobrazJakoCastky(*d, {"CASTKA_PRIKAZ_PLAKA", "CASTKA_OPER_PLAKA"}); };
    FDsDoklady->SetDataSet(FQueDoklady.get());
    FDsKalendar->SetDataSet(FQueKalendar.get());
    Postav();
}

TFmFolderViewSaldo::~TFmFolderViewSaldo()
{
    FGridDoklady->SetDataSource(nullptr);
    FGridKalendar->SetDataSource(nullptr);
    ZavriDoklady();
    FQueKalendar->Close();
}

TKTridaFolderView TFmFolderViewSaldo::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewSaldo(vlastnik); };
}

void TFmFolderViewSaldo::Registruj()
{
    RegistrujFolderView(QString::fromLatin1(TKSaldoKeDni::KodFolderu), QStringLiteral("TFmFolderViewSaldo"), Trida());
}

void TFmFolderViewSaldo::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* zahlavi = new QWidget(this);
    zahlavi->setObjectName(QStringLiteral("KPnlSaldoZahlavi"));
    auto* m = new QGridLayout(zahlavi);
    FDucobDo = new TKComboDilciObdobi(zahlavi);
    FDucobDo->setObjectName(QStringLiteral("ComboDucobDo"));
    FDucobDo->SetRozsahObdobi(r_DveObdobi);
    FDucobDo->SetDfltObdobi(cdo_Posledni);
    FDucobDo->Loaded();
    FPouzeZauctovane = new QCheckBox(QStringLiteral("Započítávat pouze zaúčtované operace"), zahlavi);
    FPouzeZauctovane->setObjectName(QStringLiteral("KChBoxPouzeZaucovaneUhrady"));
    FActor = new TKEditObjekt(zahlavi);
    FActor->setObjectName(QStringLiteral("KEditObjActor"));
    FActor->SetKodTridy(QStringLiteral("OBSU"));
    FActor->SetPovinny(false);
    {
        TKFilter bezJednotek;
        bezJednotek.SetVyraz(TKSaldoKeDni::FiltrAktera());
        bezJednotek.SetPopis(QStringLiteral("Kromě organizačních jednotek"));
        FActor->SetFilterKontext(&bezJednotek);
    }
    FUcet = Editace(zahlavi, "KEditUcet");
    FUcet->setMaxLength(7);
    FMena = Editace(zahlavi, "KEditMena");
    FMena->setMaxLength(3);
    connect(FMena, &QLineEdit::textEdited, FMena, [this](const QString& text) {
        if (text != text.toUpper())
            FMena->setText(text.toUpper());
    });
    FPoSplatnosti = new QCheckBox(QStringLiteral("Zobrazit pouze ty, které k datu jsou (byly) po splatnosti"), zahlavi);
    FPoSplatnosti->setObjectName(QStringLiteral("KChBoxPouzePoSplatnosti"));
    FDruhUctu = new TKComboCiselnik(zahlavi);
    FDruhUctu->setObjectName(QStringLiteral("KCoCisDruhUctu"));
    FDruhUctu->SetPovinny(false);
    FDruhUctu->SetJmenoCiselniku(QStringLiteral("DRUH_UCTU"));
    FDruhUctu->Loaded();
    FDruhUctu->SetHodnota(QStringLiteral("XXX"));

    m->addWidget(new QLabel(QStringLiteral("Stav ke konci období"), zahlavi), 0, 0);
    m->addWidget(FDucobDo, 0, 1);
    m->addWidget(FPouzeZauctovane, 0, 2, 1, 2);
    m->addWidget(new QLabel(QStringLiteral("Aktér (nemusí být určen)"), zahlavi), 1, 0);
    m->addWidget(FActor, 1, 1);
    m->addWidget(new QLabel(QStringLiteral("Druh účtu"), zahlavi), 1, 2);
    m->addWidget(FDruhUctu, 1, 3);
    m->addWidget(new QLabel(QStringLiteral("Účet (nemusí být určen)"), zahlavi), 2, 0);
    m->addWidget(FUcet, 2, 1);
    m->addWidget(new QLabel(QStringLiteral("Měna (nemusí být určena)"), zahlavi), 2, 2);
    m->addWidget(FMena, 2, 3);
    m->addWidget(FPoSplatnosti, 3, 0, 1, 4);
    m->setColumnStretch(4, 1);
    sloupec->addWidget(zahlavi);

    connect(FDucobDo, qOverload<int>(&QComboBox::activated), this, [this] { ZmenaZahlavi(); });
    connect(FDruhUctu, qOverload<int>(&QComboBox::activated), this, [this] { ZmenaZahlavi(); });
    for (QCheckBox* b : {FPouzeZauctovane, FPoSplatnosti})
        connect(b, &QCheckBox::clicked, this, [this] { ZmenaZahlavi(); });
    for (QLineEdit* e : {FUcet, FMena})
        connect(e, &QLineEdit::editingFinished, this, [this] { ZmenaZahlavi(); });
    FActor->OnChangeOnExit = [this](QWidget*) { ZmenaZahlavi(); };

    FStranky = new TKPageControl(this);
    FStranky->setObjectName(QStringLiteral("PgCtrSaldo"));
    FStranky->SetUserLumra(&TDbZakl::Current().UserLumra());
    FTabDoklady = new TKTabSheet(FStranky, QStringLiteral("Doklady"));
    FTabDoklady->setObjectName(QStringLiteral("TabShDoklady"));
    FTabKalendar = new TKTabSheet(FStranky, QStringLiteral("Platební kalendář"));
    FTabKalendar->setObjectName(QStringLiteral("TabShPlatKal"));
    FGridDoklady = new TKDBGrid(FTabDoklady);
    FGridDoklady->setObjectName(QStringLiteral("KDBGridSaldoKeDniDoklady"));
    FGridDoklady->SetDataSource(FDsDoklady.get());
    FGridKalendar = new TKDBGrid(FTabKalendar);
    FGridKalendar->setObjectName(QStringLiteral("KDBGridSaldoKeDniPlatKal"));
    FGridKalendar->SetDataSource(FDsKalendar.get());
    for (auto [stranka, grid] : {std::pair{FTabDoklady, FGridDoklady}, std::pair{FTabKalendar, FGridKalendar}}) {
        auto* l = new QVBoxLayout(stranka);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grid);
    }
    FTabDoklady->OnRefreshObsahu = [this](QObject*, TKTabSheet* s) { NactiDoklady(s); };
    FTabKalendar->OnRefreshObsahu = [this](QObject*, TKTabSheet* s) { NactiKalendar(s); };
    FStranky->SetVychoziTabSheet(FTabDoklady);
    FStranky->Loaded();
    sloupec->addWidget(FStranky, 1);
}

TKZadaniSalda TFmFolderViewSaldo::Zadani() const
{
    TKZadaniSalda z;
    z.PouzeZauctovane = FPouzeZauctovane->isChecked();
    const TKDilciUcObdobi* obdobi = FDucobDo->GetObdobi();
    z.ObdobiOtevrene = obdobi && !obdobi->Uzavreno;
    z.Ucet = FUcet->text().trimmed();
    z.Mena = FMena->text().trimmed().toUpper();
    z.IdActor = FActor->IdObjektu();
    z.PouzePoSplatnosti = FPoSplatnosti->isChecked();
    const QString druh = FDruhUctu->Hodnota();
    z.DruhUctu = druh.isEmpty() || druh == FDruhUctu->NeurcenyKlic() ? QStringLiteral("XXX") : druh;
    return z;
}

QDate TFmFolderViewSaldo::DateHranice() const
{
    const TKDilciUcObdobi* obdobi = FDucobDo->GetObdobi();
    return obdobi ? ToQDateTime(obdobi->DtEnd).date() : QDate::currentDate();
}

void TFmFolderViewSaldo::ZmenaZahlavi()
{
    FStranky->OznacKObnove(true);
}

void TFmFolderViewSaldo::Otevri(TKWQuery& dotaz, const QString& sql)
{
    const TKZadaniSalda z = Zadani();
    try {
        TKPresypaciHodiny hodiny;
        dotaz.Close();
        dotaz.SetCommandText(sql);
        TKSaldoKeDni::NastavParametry(dotaz, z, DateHranice());
        dotaz.Open();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Otevri"));
    }
}

void TFmFolderViewSaldo::NactiDoklady(TKTabSheet* stranka)
{
    if (FQueDoklady->Active() && !stranka->VynutitObnovu())
        return;
    Otevri(*FQueDoklady, TKSaldoKeDni::SqlDokladu(Zadani()));
}

void TFmFolderViewSaldo::NactiKalendar(TKTabSheet* stranka)
{
    if (FQueKalendar->Active() && !stranka->VynutitObnovu())
        return;
    try {
        const TKVyrazyKalendare v = TKPlatebniKalendar::Vyrazy(*TDbZakl::Current().GlobInfo().DatovySlovnik());
        Otevri(*FQueKalendar, TKSaldoKeDni::SqlKalendare(Zadani(), v));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiKalendar"));
    }
}

void TFmFolderViewSaldo::ZavriDoklady()
{
    FQueDoklady->Close();
}

void TFmFolderViewSaldo::NastavAktObdobi()
{
    if (const TKDilciUcObdobi* akt = TDbZakl::Current().GlobInfo().DejAktDilciObdobi())
        FDucobDo->SetObdobi(akt->Idi);
    FStranky->OznacKObnove(true);
}

TKVazba* TFmFolderViewSaldo::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewSaldo::GetAktObj()
{
    return FAktObjekt.get();
}

void TFmFolderViewSaldo::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                      const QString& kodTridy, quint8 rezimVyberu)
{
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    NastavAktObdobi();
}

void TFmFolderViewSaldo::RefreshData()
{
    TFmFolderView::RefreshData();
    NastavAktObdobi();
}

// The pairable documents with a balance on the synthetic account, in the
// open balances' view of the documents module.
void UkazParovatelneDoklady(QWidget* vlastnik, const QString& ucet)
{
    QDialog okno(vlastnik);
    okno.setObjectName(QStringLiteral("FormParovatelneDoklady"));
    okno.setWindowTitle(QStringLiteral("Párovatelné doklady účtu ") + ucet);
    okno.resize(900, 520);
    auto* saldo = new TFmFolderViewSaldo(&okno);
    (new QVBoxLayout(&okno))->addWidget(saldo);
    saldo->EditUcet()->setText(ucet);
    saldo->RefreshData();
    TKModalRunner::Current().Spust(okno);
}
