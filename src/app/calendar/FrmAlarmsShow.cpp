#include "app/calendar/FrmAlarmsShow.h"

#include "app/calendar/model/DotazyAlarmu.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/monitoring/FrmAlarmSend.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SekceOknaAlarmu = QStringLiteral("TFormAlarmsShow");

} // namespace

TFormAlarmsShow::TFormAlarmsShow(QWidget* owner, TKSQLConnection& spojeni)
    : TKForm(owner, k_mpsHiWiPos), FSpojeni(spojeni), FIdUzivatele(TKBaseUser::DejIdUzivatele(spojeni.UserLumra()))
{
    Vytvor();
    FUdalost = std::make_unique<TKSQLQuovaEventAction>();
    FUdalost->OnExecute = [this](TObject*) { NovyAlarm(FUdalost->Event()->ReceivedParam()); };
    FUdalost->Event()->SetEventName(QStringLiteral("@UK_ALARM"));
    FUdalost->Event()->SetParamMask(FIdUzivatele + QLatin1Char(':'));
    FUdalost->Event()->SetParamExact(false);
    FUdalost->SetConnection(&FSpojeni);
    FUdalost->SetActive(true);
}

TFormAlarmsShow::~TFormAlarmsShow()
{
    FUdalost->SetActive(false);
    FUdalost->SetConnection(nullptr);
    FMrizka->SetDataSource(nullptr);
    FDotaz->Close();
}

void TFormAlarmsShow::Vytvor()
{
    setObjectName(QStringLiteral("FormAlarmsShow"));
    setWindowTitle(QStringLiteral("Zobrazení alarmů"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(528, 320);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(paleta);
    setAutoFillBackground(true);
    QFont pismo = font();
    pismo.setBold(true);
    setFont(pismo);

    FDotaz = std::make_unique<TKWQuery>();
    FDotaz->SetConnection(&FSpojeni);
    FDotaz->SetReadOnly(true);
    FDotaz->SetCommandText(SqlAlarmu());
    FDotaz->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FDotaz->AfterOpen = [this](TDataSet*) {
        const std::pair<const char*, QString> sloupce[] = {{"PRIJMENI_JMENO", QStringLiteral("Od")},
                                                           {"TS_ALARM", QStringLiteral("Datum a čas")},
                                                           {"NAZEV_CISOB", QStringLiteral("Priorita")}};
        for (TField* pole : FDotaz->Fields())
            pole->SetVisible(false);
        for (const auto& [jmeno, popis] : sloupce)
            if (TField* pole = FDotaz->FindField(QLatin1String(jmeno))) {
                pole->SetVisible(true);
                pole->SetDisplayLabel(popis);
            }
        PoPosunu();
    };
    FZdroj = std::make_unique<TDataSource>();
    FZdroj->SetDataSet(FDotaz.get());

    FActSendBack = new QAction(QStringLiteral("Odpovědět"), this);
    connect(FActSendBack, &QAction::triggered, this, &TFormAlarmsShow::Odpovedet);
    FActViewObj = new QAction(QStringLiteral("Prohlížeč objektu"), this);
    FActViewObj->setToolTip(QStringLiteral("Zobrazit prohlížeč alarmovaného objektu"));
    connect(FActViewObj, &QAction::triggered, this, &TFormAlarmsShow::ZobrazObjekt);
    FActViewCalObj = new QAction(QStringLiteral("Prohlížeč objektu"), this);
    FActViewCalObj->setToolTip(FActViewObj->toolTip());
    connect(FActViewCalObj, &QAction::triggered, this, &TFormAlarmsShow::ZobrazObjektPripominky);
    auto* smazat = new QAction(QStringLiteral("Smazat"), this);
    connect(smazat, &QAction::triggered, this, &TFormAlarmsShow::SmazAlarm);
    auto* smazatVse = new QAction(QStringLiteral("Smazat vše"), this);
    connect(smazatVse, &QAction::triggered, this, &TFormAlarmsShow::SmazVse);

    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("gdAlarms"));
    FMrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FMrizka->SetDataSource(FZdroj.get());
    auto* nabidka = new QMenu(FMrizka);
    nabidka->addAction(FActSendBack);
    nabidka->addSeparator();
    nabidka->addAction(smazat);
    nabidka->addAction(smazatVse);
    FMrizka->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FMrizka, &QWidget::customContextMenuRequested, nabidka,
            [this, nabidka](const QPoint& misto) { nabidka->popup(FMrizka->viewport()->mapToGlobal(misto)); });

    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("kmAlarmText"));
    FText->setReadOnly(true);
    FText->setMinimumHeight(50);
    FDelic = new QSplitter(Qt::Vertical, this);
    FDelic->setObjectName(QStringLiteral("Splitter"));
    FDelic->addWidget(FMrizka);
    FDelic->addWidget(FText);
    FDelic->setStretchFactor(0, 1);

    auto* btnDel = new QToolButton(this);
    btnDel->setDefaultAction(smazat);
    btnDel->setFixedWidth(81);
    FTlacitko = new QToolButton(this);
    FTlacitko->setObjectName(QStringLiteral("Button1"));
    FTlacitko->setDefaultAction(FActSendBack);
    FTlacitko->setFixedWidth(81);
    FSpojitOdpoved = new QCheckBox(QStringLiteral("Spojit odpověď s předchozí zprávou"), this);
    auto* btnOK = new QPushButton(QStringLiteral("Smazat vše a zavřít"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, [this] {
        SmazVse();
        accept();
    });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btnDel);
    tlacitka->addWidget(FTlacitko);
    tlacitka->addWidget(FSpojitOdpoved);
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnOK);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(FDelic, 1);
    sloupec->addLayout(tlacitka);
    resize(680, 400);
}

void TFormAlarmsShow::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        FVyskaTextu = std::max(50, ini->ReadInteger(SekceOknaAlarmu, QStringLiteral("TEXT-HEIGHT"), FVyskaTextu));
        FSpojitOdpoved->setChecked(ini->ReadBool(SekceOknaAlarmu, QStringLiteral("COMBINEMESSAGES"), false));
    }
}

void TFormAlarmsShow::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        ini->WriteInteger(SekceOknaAlarmu, QStringLiteral("TEXT-HEIGHT"), FDelic->sizes().value(1));
        ini->WriteBool(SekceOknaAlarmu, QStringLiteral("COMBINEMESSAGES"), FSpojitOdpoved->isChecked());
    }
}

void TFormAlarmsShow::OtevriDotaz()
{
    if (FDotaz->Active())
        return;
    FDotaz->ParamByName(QStringLiteral("ID_RECEIVER"))->SetAsLargeInt(FIdUzivatele.toLongLong());
    FDotaz->Open();
}

void TFormAlarmsShow::DoShow()
{
    TKForm::DoShow();
    // The memo's height once the window has its size; the list keeps half
    // of the room at least.
    layout()->activate();
    const int celkem = FDelic->height();
    const int text = std::min(FVyskaTextu, celkem / 2);
    FDelic->setSizes({celkem - text, text});
    OtevriDotaz();
}

void TFormAlarmsShow::ZobrazAlarmy(bool modalne)
{
    OtevriDotaz();
    if (FDotaz->IsEmpty())
        return;
    if (modalne && !isVisible()) {
        TKModalRunner::Current().Spust(*this);
        return;
    }
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void TFormAlarmsShow::NovyAlarm(const QString& parametr)
{
    if (!isVisible())
        show();
    raise();
    const QString id = parametr.section(QLatin1Char(':'), 1, 1);
    bool cislo = false;
    id.toLongLong(&cislo);
    OtevriDotaz();
    if (cislo)
        FDotaz->RefreshLocate(PodminkaAlarmu(id.toLongLong()));
    else
        FDotaz->RefrNeboOtevri();
}

QString TFormAlarmsShow::Pole(const char* jmeno) const
{
    TField* pole = FDotaz->Active() ? FDotaz->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !FDotaz->IsEmpty() ? pole->AsString() : QString();
}

qint64 TFormAlarmsShow::IdAktualniho() const
{
    return Pole("ID_ALARM").toLongLong();
}

void TFormAlarmsShow::PoPosunu()
{
    // The grid reads its rows with the controls off: no row is read by that.
    if (FDotaz->ControlsDisabled())
        return;
    FText->setPlainText(Pole("TEXT_ALARM"));
    if (const qint64 id = IdAktualniho(); id != 0 && !FProchazi)
        FPrectene.insert(id);
    const bool cil = Pole("ID_TARGET_ALARM").toLongLong() != 0;
    QAction* akce = FActSendBack;
    if (Pole("TYPE_ALARM") == QLatin1String("C")) {
        FActViewCalObj->setEnabled(cil);
        akce = FActViewCalObj;
    } else if (cil) {
        akce = FActViewObj;
    }
    FTlacitko->setDefaultAction(akce);
    FTlacitko->setFixedWidth(akce == FActSendBack ? 81 : 130);
    FSpojitOdpoved->setVisible(akce == FActSendBack);
}

void TFormAlarmsShow::ZobrazObjekt()
{
    const QString cil = Pole("ID_TARGET_ALARM");
    if (!cil.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(cil, parentWidget(), false);
}

void TFormAlarmsShow::ZobrazObjektPripominky()
{
    const qint64 cil = Pole("ID_TARGET_ALARM").toLongLong();
    if (cil == 0)
        return;
    try {
        const qint64 objekt = ObjektPripominky(FSpojeni, cil);
        if (objekt > 0)
            TGlobAkce::Current().OtevriProhlizecId(QString::number(objekt), parentWidget(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActViewCalObjExecute"));
    }
}

void TFormAlarmsShow::Odpovedet()
{
    if (!FOdpoved) {
        FOdpoved = new TFormAlarmSend(nullptr, FSpojeni);
        FOdpoved->setParent(this, FOdpoved->windowFlags());
        FOdpoved->Loaded();
    }
    FOdpoved->OznacAdresata(Pole("ID_SENDER_ALARM"));
    if (FSpojitOdpoved->isChecked() && FDotaz->Active() && !FDotaz->IsEmpty())
        FOdpoved->MemoText()->appendPlainText(Pole("TEXT_ALARM") + QStringLiteral("\n"));
    TKModalRunner::Current().Spust(*FOdpoved);
}

bool TFormAlarmsShow::SmazAktualni()
{
    try {
        SmazAlarmNaServeru(FSpojeni, IdAktualniho(), Pole("ID_RECEIVER_ALARM").toLongLong());
        FPrectene.remove(IdAktualniho());
        return true;
    } catch (std::exception&) {
        // The alarm stays listed; the user sees it there after the refresh.
        return false;
    }
}

void TFormAlarmsShow::SmazAlarm()
{
    if (!FDotaz->Active() || FDotaz->IsEmpty())
        return;
    SmazAktualni();
    try {
        FDotaz->RefrNeboOtevri();
    } catch (std::exception&) {
    }
    PoPosunu();
}

void TFormAlarmsShow::SmazVse()
{
    if (!FDotaz->Active() || FDotaz->IsEmpty())
        return;
    const QScopedValueRollback prochazi(FProchazi, true);
    for (FDotaz->First(); !FDotaz->Eof(); FDotaz->Next())
        SmazAktualni();
}

void TFormAlarmsShow::DoClose(TCloseAction& action)
{
    TKForm::DoClose(action);
    action = TCloseAction::caHide;
    if (FDotaz->Active()) {
        const QScopedValueRollback prochazi(FProchazi, true);
        for (FDotaz->First(); !FDotaz->Eof(); FDotaz->Next())
            if (FPrectene.contains(IdAktualniho()))
                SmazAktualni();
        FDotaz->Close();
    }
    FPrectene.clear();
}
