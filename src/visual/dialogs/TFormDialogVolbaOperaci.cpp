#include "visual/dialogs/TFormDialogVolbaOperaci.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"

#include "platform/UserInteraction.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RadekVyska = 17;

QPushButton* Tlacitko(const QString& text, const QString& jmeno, QWidget* panel)
{
    auto* tlacitko = new QPushButton(text, panel);
    tlacitko->setObjectName(jmeno);
    tlacitko->setFixedSize(75, 25);
    return tlacitko;
}

} // namespace

TFormDialogVolbaOperaci::TFormDialogVolbaOperaci(QWidget* owner) : TKForm(owner, k_mpsNone, true, QString())
{
    setObjectName(QStringLiteral("FormDialogVolbaOperaci"));
    setWindowTitle(QStringLiteral("Volba operací"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(174, 85);
    resize(251 + 20, 135 + 20);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(10, 10, 10, 10);
    FSkupina = new TKGroupBox(QStringLiteral("Provést tyto operace"), this);
    FSkupina->setObjectName(QStringLiteral("KGrBoxOperace"));
    sloupec->addWidget(FSkupina, 1);
    auto* panel = new TKPanel(this);
    panel->setObjectName(QStringLiteral("KPnlTlacitka"));
    panel->SetLumraPanelLook(kplDialogButtons);
    panel->setFixedHeight(38);
    auto* radek = new QHBoxLayout(panel);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->addStretch(1);
    FOk = Tlacitko(QStringLiteral("OK"), QStringLiteral("KBitBtnOk"), panel);
    FOk->setAutoDefault(false);
    FCancel = Tlacitko(QStringLiteral("Storno"), QStringLiteral("KBitBtnCancel"), panel);
    // Storno is the default: Enter alone runs nothing.
    FCancel->setDefault(true);
    radek->addWidget(FOk);
    radek->addWidget(FCancel);
    sloupec->addWidget(panel);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TFormDialogVolbaOperaci::SetOperace(const QStringList& texty)
{
    FOperace = texty;
    VytvorZaskrtavatka();
}

void TFormDialogVolbaOperaci::PridejOperaci(const QString& text)
{
    FOperace << text;
    VytvorZaskrtavatka();
}

void TFormDialogVolbaOperaci::VytvorZaskrtavatka()
{
    const QList<QWidget*> stare = FSkupina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = stare.crbegin(); it != stare.crend(); ++it)
        delete *it;
    for (int i = 0; i < FOperace.size(); ++i) {
        auto* box = new TKCheckBox(FOperace.at(i), FSkupina);
        box->setObjectName(QStringLiteral("KCheckBox") + QString::number(i));
        box->move(8, i * RadekVyska + RadekVyska);
        box->setFocusPolicy(Qt::StrongFocus);
        connect(box, &QCheckBox::toggled, this, [this, box] { ZaskrtavatkoChange(box); });
        box->show();
    }
}

TKCheckBox* TFormDialogVolbaOperaci::DejZaskrtavatko(int index) const
{
    return FSkupina->findChild<TKCheckBox*>(QStringLiteral("KCheckBox") + QString::number(index),
                                            Qt::FindDirectChildrenOnly);
}

void TFormDialogVolbaOperaci::ZaskrtavatkoChange(QObject* sender)
{
    auto* box = qobject_cast<TKCheckBox*>(sender);
    if (!box)
        return;
    bool nektera = box->isChecked();
    for (int i = 0; !nektera && i < FOperace.size(); ++i)
        nektera = JeVybrana(i);
    FOk->setEnabled(nektera);
}

void TFormDialogVolbaOperaci::NastavVybranou(int index, bool vybrana)
{
    if (TKCheckBox* box = DejZaskrtavatko(index))
        box->setChecked(vybrana);
}

bool TFormDialogVolbaOperaci::JeVybrana(int index) const
{
    const TKCheckBox* box = DejZaskrtavatko(index);
    return box && box->isChecked();
}

void TFormDialogVolbaOperaci::PrizpusobVelikost()
{
    const QFontMetrics metriky(font());
    int sirka = 0;
    for (const QString& text : FOperace)
        sirka = qMax(sirka, metriky.horizontalAdvance(text));
    for (int i = 0; i < FOperace.size(); ++i)
        if (TKCheckBox* box = DejZaskrtavatko(i))
            box->resize(sirka + 24, RadekVyska);
    // The client area plus the border width on each side.
    resize(qMax(sirka + 56, minimumWidth()), qMax(int(FOperace.size()) * RadekVyska + 70, minimumHeight()));
}

bool TFormDialogVolbaOperaci::Execute()
{
    PrizpusobVelikost();
    return TKModalRunner::Current().Spust(*this) == mrOk;
}
