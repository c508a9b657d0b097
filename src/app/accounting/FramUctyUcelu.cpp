#include "app/accounting/FramUctyUcelu.h"

#include "app/accounting/model/KUctyUcelu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

TFrameUctyUcelu::TFrameUctyUcelu(QWidget* parent)
    : QWidget(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameUctyUcelu"));
    FQue->SetName(QStringLiteral("QueUdotr"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(TKUctyUcelu::SqlUctu());
    FQue->BeforeScroll = [this](TDataSet*) {
        if (FEdituje && !OpustEditaci())
            Abort();
    };
    FQue->AfterScroll = [this](TDataSet*) {
        if (!FEdituje)
            Zobraz();
        RefrEnab();
    };
    FDs->SetDataSet(FQue.get());
    VytvorAkce();
    VytvorPanel();
    RefrEnab();
}

TFrameUctyUcelu::~TFrameUctyUcelu()
{
    FDs->SetDataSet(nullptr);
}

void TFrameUctyUcelu::VytvorAkce()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    const auto akce = [this, lista](const char* jmeno, const QString& text, std::function<void()> prikaz) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        lista->addAction(a);
        connect(a, &QAction::triggered, this, [this, jmeno, prikaz] {
            try {
                prikaz();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QLatin1String(jmeno) + QStringLiteral("Execute"));
            }
            RefrEnab();
        });
    };
    akce("ActEditUcet", QStringLiteral("Editovat účet"), [this] { Edituj(); });
    akce("ActZrusitUcet", QStringLiteral("Zrušit editaci účtu"), [this] { Zrus(); });
    akce("ActUlozitUcet", QStringLiteral("Uložit změnu účtu"), [this] { Uloz(); });
    rozvrh->addWidget(lista);
}

void TFrameUctyUcelu::VytvorPanel()
{
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridUdotr"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDs.get());
    auto* rozvrh = static_cast<QVBoxLayout*>(layout());
    rozvrh->addWidget(FGrid, 1);
    auto* formular = new QFormLayout;
    FLblUcel = new QLabel(this);
    FLblUcel->setObjectName(QStringLiteral("LblUcel"));
    formular->addRow(QStringLiteral("Účel dodávky:"), FLblUcel);
    FLblTrida = new QLabel(this);
    FLblTrida->setObjectName(QStringLiteral("LblTrida"));
    formular->addRow(QStringLiteral("Druh dokladu:"), FLblTrida);
    FEdtUcet = new QLineEdit(this);
    FEdtUcet->setObjectName(QStringLiteral("EdtUcetOper"));
    formular->addRow(QStringLiteral("Operativní účet:"), FEdtUcet);
    rozvrh->addLayout(formular);
    // The keys belong to the list and the edit: the frame around has its
    // own F2, Ctrl+S and Ctrl+Backspace for the correspondences.
    FGrid->installEventFilter(this);
    FEdtUcet->installEventFilter(this);
}

bool TFrameUctyUcelu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* klavesa = static_cast<QKeyEvent*>(event);
    std::function<void()> prikaz;
    if (klavesa->key() == Qt::Key_F2 && klavesa->modifiers() == Qt::NoModifier)
        prikaz = [this] { Edituj(); };
    else if (klavesa->key() == Qt::Key_Backspace && klavesa->modifiers() == Qt::ControlModifier)
        prikaz = [this] { Zrus(); };
    else if (klavesa->key() == Qt::Key_S && klavesa->modifiers() == Qt::ControlModifier)
        prikaz = [this] { Uloz(); };
    else if (watched == FGrid && klavesa->key() == Qt::Key_Return && klavesa->modifiers() == Qt::NoModifier)
        prikaz = [this] { Edituj(); };
    else if (watched == FGrid && klavesa->key() == Qt::Key_Escape && FEdituje)
        prikaz = [this] { Zrus(); };
    if (!prikaz)
        return QWidget::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        try {
            prikaz();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KeyDown"));
        }
        RefrEnab();
    }
    return true;
}

QAction* TFrameUctyUcelu::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

QString TFrameUctyUcelu::Pole(const char* jmeno) const
{
    return FQue->Active() && !FQue->IsEmpty() ? FQue->FieldByName(QLatin1String(jmeno))->AsString().trimmed() : QString();
}

void TFrameUctyUcelu::Otevri(const QString& kodTridy)
{
    FEdituje = false;
    FQue->Close();
    FQue->ParamByName(QStringLiteral("KodTridy"))->SetAsString(kodTridy);
    FQue->Open();
    Zobraz();
    RefrEnab();
}

void TFrameUctyUcelu::Zavri()
{
    FEdituje = false;
    FQue->Close();
    Zobraz();
    RefrEnab();
}

bool TFrameUctyUcelu::DataUlozena()
{
    return !FEdituje || Uloz();
}

void TFrameUctyUcelu::Zobraz()
{
    FLblUcel->setText(Pole("NAZEV_UDORE"));
    FLblTrida->setText(Pole("TRIDA_UDOTR"));
    FEdtUcet->setText(Pole("UCET_OPER_UDOTR"));
}

void TFrameUctyUcelu::RefrEnab()
{
    const bool prochazi = FQue->Active() && !FQue->IsEmpty() && !FEdituje;
    Akce(QStringLiteral("ActEditUcet"))->setEnabled(prochazi);
    Akce(QStringLiteral("ActZrusitUcet"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActUlozitUcet"))->setEnabled(FEdituje);
    FEdtUcet->setReadOnly(!FEdituje);
}

void TFrameUctyUcelu::Edituj()
{
    if (!FQue->Active() || FQue->IsEmpty() || FEdituje)
        return;
    FEdituje = true;
    FEdtUcet->setFocus();
    FEdtUcet->selectAll();
}

void TFrameUctyUcelu::Zrus()
{
    FEdituje = false;
    Zobraz();
}

void TFrameUctyUcelu::ZapisUcet()
{
    const TKDotaz d = TKUctyUcelu::DotazZmenyUctu(Pole("UCEL_DODAV_UDOTR"), Pole("TRIDA_UDOTR"), FEdtUcet->text());
    DejKSQLConnection()->ProvedSQL(d.Sql, d.Args);
    FEdituje = false;
}

// The list read again on the row it stood on.
void TFrameUctyUcelu::NactiZnovu()
{
    const int radek = FQue->RecNo();
    FQue->Close();
    FQue->Open();
    if (radek > 0)
        FQue->SetRecNo(radek);
    Zobraz();
    RefrEnab();
}

bool TFrameUctyUcelu::Uloz()
{
    if (!FEdituje)
        return true;
    ZapisUcet();
    NactiZnovu();
    return true;
}

bool TFrameUctyUcelu::OpustEditaci()
{
    switch (TAppContext::Current().UserInteraction().MessageDlg(TKUctyUcelu::DotazNeulozenych(),
                                                                 TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes:
        ZapisUcet();
        QTimer::singleShot(0, this, [this] { NactiZnovu(); });
        return true;
    case mrNo:
        FEdituje = false;
        return true;
    default:
        return false;
    }
}
