#include "app/calendar/FmeViewDataBox.h"

#include "app/accounting/FramVymahPohled.h"
#include "app/calendar/model/DotazySlozky.h"
#include "app/contacts/KZalozkaKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

const QString TridaDataBoxu = QStringLiteral("OBSLPS");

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
    FVymahani = std::make_unique<TKZalozkaKontaktu>(
        PgCtrViewObjct(), QStringLiteral("TabShVymahPohled"), QStringLiteral("Spis - vymáhaná pohledávka"),
        [](QWidget* stranka) -> QWidget* { return new TFrameVymahPohled(stranka); },
        [this](const TKDatObjekt& spis) { static_cast<TFrameVymahPohled*>(FVymahani->Ramec())->SetAktObj(&spis); },
        [this] { static_cast<TFrameVymahPohled*>(FVymahani->Ramec())->Obnov(); });
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FVymahani->Stranka()), false);
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { ZobrazVymahani(); });
}

TFmViewDataBox::~TFmViewDataBox() = default;

void TFmViewDataBox::ZobrazVymahani()
{
    const TKDatObjekt* spis = NovyObjekt() ? nullptr : GetAktObj();
    if (!spis || PgCtrViewObjct()->currentWidget() != FVymahani->Stranka())
        return;
    try {
        FVymahani->Zobraz(*spis);
        // A frame made now, in the case file's edit, joins it.
        ObnovRamceEditace();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazVymahani"));
    }
}

void TFmViewDataBox::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDataBox(vlastnik); };
    RegistrujProhlizec(TridaDataBoxu, QStringLiteral("TFmViewDataBox"), QStringLiteral("Prohlížeč databoxu"), trida,
                       false, 0);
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
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FVymahani->Stranka()),
                                    !id.isEmpty() && Pole(QueObjekt(), "SPECIALIZACE_SLPRO").startsWith(u'P'));
    FVymahani->OznacKObnove();
    ZobrazVymahani();
    if (id.isEmpty())
        return;
    try {
        const QString cesta = CelaCestaSlozky(TDbZakl::Current().WDbLumravia(), id);
        FCesta->setText(cesta);
        FCesta->setToolTip(cesta);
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
    // A receivable under collection is always booked.
    if (specializace.startsWith(u'P'))
        if (TField* uctovat = query->FindField(QStringLiteral("UCTOVAT_SLOZK")))
            uctovat->SetAsBoolean(true);
}
