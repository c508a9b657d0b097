#include "app/viewers/dialogs/FrmVazba.h"

#include "app/viewers/dialogs/KRamceVazeb.h"

#include <QAction>
#include <QVBoxLayout>

namespace {

constexpr int VyskaVychozichAdres = 310;

} // namespace

TFormVazba::TFormVazba(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormVazba"));
    setWindowTitle(QStringLiteral("Informace o propojení"));
    SetPosition(TPosition::poOwnerFormCenter);
    FFrameVazba = RamecVazeb<IFrameVazba>(TKRamceVazeb::Current().FrameVazba, this, "FrameVazba");
    QWidget* ramec = FFrameVazba->Ramec();
    ramec->setObjectName(QStringLiteral("FrameVazba"));
    ramec->setMinimumSize(480, 380);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(ramec);
}

TFormVazba::~TFormVazba() = default;

void TFormVazba::ZobrazVychoziAdresy(const QString& idVazby)
{
    FFrameVazba->Ramec()->setMinimumHeight(0);
    resize(width(), VyskaVychozichAdres);
    FFrameVazba->ZobrazVychoziAdresy(idVazby);
}

void TFormVazba::DoShow()
{
    TKForm::DoShow();
    if (!FDataDetailne) {
        auto* oddelovac = new QAction(this);
        oddelovac->setSeparator(true);
        addAction(oddelovac);
        FDataDetailne = new QAction(QStringLiteral("Data propojení detailně"), this);
        FDataDetailne->setObjectName(QStringLiteral("ItemDataDetailne"));
        connect(FDataDetailne, &QAction::triggered, this, [this] { FFrameVazba->ActDataObjektu(); });
        addAction(FDataDetailne);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    FFrameVazba->PriZobrazeni();
}

bool TFormVazba::CloseQuery()
{
    return FFrameVazba->LzeZavrit() && TKForm::CloseQuery();
}

void TFormVazba::DoClose(TCloseAction& action)
{
    FFrameVazba->ZavriVazbu();
    TKForm::DoClose(action);
}
