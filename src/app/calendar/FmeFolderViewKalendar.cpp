#include "app/calendar/FmeFolderViewKalendar.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString KlicRozsahu = QStringLiteral("ViewType");
// The columns an entry shows; the list brings many more.
const QStringList SloupceKalendare = {QStringLiteral("NAZEV_OBJCT"), QStringLiteral("DT_ACTUAL_START_VAZBY"),
                                      QStringLiteral("DT_LIMIT_END_VAZBY"), QStringLiteral("TRIDA_OBJCT")};

QString Okamzik(const QDate& den)
{
    return QStringLiteral("TIMESTAMP'") + den.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00'");
}

} // namespace

TFmFolderViewKalendar::TFmFolderViewKalendar(QWidget* owner) : TFmFolderView(owner, QStringLiteral("SYS_KALENDAR"))
{
    setObjectName(QStringLiteral("FmFolderViewKalendar"));
    FSeznam.SetConnection(&TDbZakl::Current().WDbLumravia());
    DsSeznam()->SetDataSet(&FSeznam);
    FSeznam.AfterScroll = [this](TDataSet*) { RefrEnabAkce(); };
    Postav();
}

TFmFolderViewKalendar::~TFmFolderViewKalendar()
{
    FSeznam.AfterScroll = nullptr;
    FGrid->SetDataSource(nullptr);
    DsSeznam()->SetDataSet(nullptr);
    delete FNavigator;
}

TKTridaFolderView TFmFolderViewKalendar::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewKalendar(vlastnik); };
}

void TFmFolderViewKalendar::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXToolBarKalendar"));
    const auto posun = [this](int smer) {
        switch (FRozsah) {
        case krDen: SetDatum(FDatum.addDays(smer)); break;
        case krTyden: SetDatum(FDatum.addDays(7 * smer)); break;
        case krMesic: SetDatum(FDatum.addMonths(smer)); break;
        }
    };
    lista->addAction(QStringLiteral("Předchozí"), this, [posun] { posun(-1); })->setObjectName(QStringLiteral("ActPredchozi"));
    lista->addAction(QStringLiteral("Dnes"), this, [this] { SetDatum(QDate::currentDate()); })
        ->setObjectName(QStringLiteral("ActDnes"));
    lista->addAction(QStringLiteral("Další"), this, [posun] { posun(1); })->setObjectName(QStringLiteral("ActDalsi"));
    lista->addSeparator();
    SubMnZobrazeni()->setTitle(QStringLiteral("Kalendář"));
    FRozsahy = new QActionGroup(this);
    for (const auto& [rozsah, jmeno, titulek] : {std::tuple{krDen, "ActDen", "Den"}, std::tuple{krTyden, "ActTyden", "Týden"},
                                                std::tuple{krMesic, "ActMesic", "Měsíc"}}) {
        QAction* akce = SubMnZobrazeni()->addAction(QString::fromUtf8(titulek), this,
                                                    [this, rozsah = rozsah] { SetRozsah(rozsah); });
        akce->setObjectName(QLatin1String(jmeno));
        akce->setCheckable(true);
        akce->setChecked(rozsah == FRozsah);
        akce->setData(int(rozsah));
        FRozsahy->addAction(akce);
        lista->addAction(akce);
    }
    sloupec->addWidget(lista);
    FTitulek = new QLabel(this);
    FTitulek->setObjectName(QStringLiteral("LbTitulek"));
    QFont pismo = FTitulek->font();
    pismo.setBold(true);
    FTitulek->setFont(pismo);
    sloupec->addWidget(FTitulek);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridKalendar"));
    FGrid->SetDataSource(DsSeznam());
    QObject::connect(FGrid->Model(), &QAbstractItemModel::modelReset, FGrid, [this] {
        for (const QString& pole : FGrid->VsechnySloupce())
            FGrid->SetColumnVisible(pole, SloupceKalendare.contains(pole));
    });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FolderViewPopupMenu()->popup(FGrid->viewport()->mapToGlobal(bod)); });
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { ActProhlizecExecute(); });
    sloupec->addWidget(FGrid, 1);

    FNavigator = new QCalendarWidget;
    FNavigator->setObjectName(QStringLiteral("KalNavigator"));
    // Narrow enough for a navigation panel: Czech one-letter day names, no
    // week numbers, a smaller font.
    FNavigator->setLocale(QLocale(QLocale::Czech));
    FNavigator->setFirstDayOfWeek(Qt::Monday);
    FNavigator->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    FNavigator->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    FNavigator->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont mensi = FNavigator->font();
    mensi.setPointSizeF(mensi.pointSizeF() * 0.85);
    FNavigator->setFont(mensi);
    FNavigator->setSelectedDate(FDatum);
    connect(FNavigator, &QCalendarWidget::clicked, this, [this](const QDate& den) { SetDatum(den); });
    NactiObdobi();
}

QDate TFmFolderViewKalendar::Od() const
{
    switch (FRozsah) {
    case krDen: return FDatum;
    case krTyden: return FDatum.addDays(1 - FDatum.dayOfWeek());
    case krMesic: break;
    }
    return QDate(FDatum.year(), FDatum.month(), 1);
}

QDate TFmFolderViewKalendar::Do() const
{
    switch (FRozsah) {
    case krDen: return Od().addDays(1);
    case krTyden: return Od().addDays(7);
    case krMesic: break;
    }
    return Od().addMonths(1);
}

QString TFmFolderViewKalendar::PodminkaObdobi(const QDate& od, const QDate& doDne)
{
    return QStringLiteral("ID_VAZBY in (SELECT ID_VAZBY_VCASY from TVCASY where PRIMARY_VCASY and DT_VIEW_START_VCASY < ")
           + Okamzik(doDne) + QStringLiteral(" and coalesce(DT_VIEW_END_VCASY, DT_VIEW_START_VCASY) >= ") + Okamzik(od)
           + u')';
}

void TFmFolderViewKalendar::SetRozsah(TRozsah rozsah)
{
    for (QAction* akce : FRozsahy->actions())
        akce->setChecked(akce->data().toInt() == int(rozsah));
    if (rozsah == FRozsah)
        return;
    FRozsah = rozsah;
    NactiObdobi();
}

void TFmFolderViewKalendar::SetDatum(const QDate& datum)
{
    if (!datum.isValid() || datum == FDatum)
        return;
    FDatum = datum;
    FNavigator->setSelectedDate(datum);
    NactiObdobi();
}

// The span's condition replaces the list's context filter, which the
// folder's selection clears, and the list is read again.
void TFmFolderViewKalendar::NactiObdobi()
{
    const QLocale cesky(QLocale::Czech);
    const QString format = QStringLiteral("d.M.yyyy");
    switch (FRozsah) {
    case krDen: FTitulek->setText(cesky.toString(FDatum, QStringLiteral("dddd d.M.yyyy"))); break;
    case krTyden:
        FTitulek->setText(QStringLiteral("Týden %1 – %2").arg(Od().toString(format), Od().addDays(6).toString(format)));
        break;
    case krMesic: FTitulek->setText(cesky.standaloneMonthName(FDatum.month()) + u' ' + QString::number(FDatum.year())); break;
    }
    if (SlozkaObjekt()->Id().isEmpty())
        return;
    TKFilter obdobi;
    obdobi.SetVyraz(PodminkaObdobi(Od(), Do()));
    obdobi.SetPopis(FTitulek->text());
    FSeznam.SetFilterKontext(&obdobi);
    RefreshData();
}

void TFmFolderViewKalendar::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                         const QString& kodTridy, quint8 rezimVyberu)
{
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    NactiObdobi();
}

QCalendarWidget* TFmFolderViewKalendar::Navigator() const
{
    return FNavigator;
}

QWidget* TFmFolderViewKalendar::DejDetail()
{
    return FNavigator;
}

void TFmFolderViewKalendar::NactiIni(TKIniFile& nastaveni, const QString& prefixSekce)
{
    FSekce = prefixSekce + QStringLiteral("_Kalendar");
    SetRozsah(TRozsah(std::clamp(nastaveni.ReadInteger(FSekce, KlicRozsahu, int(FRozsah)), int(krDen), int(krMesic))));
}

void TFmFolderViewKalendar::UlozIni(TKIniFile& nastaveni)
{
    if (!FSekce.isEmpty())
        nastaveni.WriteInteger(FSekce, KlicRozsahu, int(FRozsah));
}

void TFmFolderViewKalendar::Aktivuj()
{
    FGrid->setFocus();
}
