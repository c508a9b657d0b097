/*
 * Shows the attachments of one mail row in a modal window and mirrors the actions of the
 * attachment list as a column of push buttons. SetMail stores the row's dataset, and Execute
 * connects it to the list through FZdroj just while the window runs. The list reports changes in
 * the visibility of its actions through OnRefrActVisible, which makes RozmistiTlacitka stack the
 * buttons again.
 */
#include "app/mail/FrmDialogAttachMail.h"

#include "app/mail/FrmDialogFWMail.h"
#include "app/mail/KDBPrilohy.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HorniOkraj = 8;
constexpr int KrokTlacitek = 28;
constexpr int MezeraSkupin = 10;

} // namespace

TFormDialogAttachMail::TFormDialogAttachMail(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FZdroj(std::make_unique<TDataSource>()),
      FPrilohy(new TKDBPrilohy(session, this)), FPanelTlacitek(new QWidget(this))
{
    setWindowTitle(QStringLiteral("Přílohy zásilky"));
    setMinimumSize(360, 300);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("Zde můžete přidávat nebo odebírat přílohy zásilky."), this));
    auto* stred = new QHBoxLayout;
    hlavni->addLayout(stred, 1);
    FPrilohy->setObjectName(QStringLiteral("Prilohy"));
    FPrilohy->NastavSloupce();
    FPrilohy->SetDataField(QStringLiteral("STRUKT_EMAIL"));
    FPrilohy->SetDataFieldObsah(QStringLiteral("DATA_EMAIL"));
    stred->addWidget(FPrilohy, 1);
    FPanelTlacitek->setFixedWidth(200);
    stred->addWidget(FPanelTlacitek);
    // FTlacitka takes its order from this list, and RozmistiTlacitka pairs buttons with actions by
    // index. A change here has to be repeated there, together with the group ends.
    for (QAction* akce : {FPrilohy->ActVybratObjekty(), FPrilohy->ActVybratSoubory(), FPrilohy->ActOdstranitPrilohu(),
                          FPrilohy->ActZobrazitVProhlizeci(), FPrilohy->ActZobrazitPrilohu(),
                          FPrilohy->ActUlozitJakoObjekt(), FPrilohy->ActUlozitJakoSoubor(),
                          FPrilohy->ActUlozitVsechnySoubory()}) {
        auto* tlacitko = new QPushButton(akce->text(), FPanelTlacitek);
        tlacitko->setObjectName(QStringLiteral("Bt") + akce->objectName().mid(3));
        connect(tlacitko, &QPushButton::clicked, akce, &QAction::trigger);
        // This keeps just the enabled state in step; visibility is handled in RozmistiTlacitka,
        // since hiding a button also moves the ones below it.
        connect(akce, &QAction::changed, tlacitko, [tlacitko, akce] { tlacitko->setEnabled(akce->isEnabled()); });
        tlacitko->setEnabled(akce->isEnabled());
        FTlacitka.push_back(tlacitko);
    }
    FPrilohy->OnRefrActVisible = [this] { RozmistiTlacitka(); };
    FPrilohy->OnShowForwardAttach = [this](GMimeObject* part) { ZobrazPreposlanyMail(this, FSession, part); };
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hlavni->addWidget(tlacitka);
    RozmistiTlacitka();
    resize(560, 340);
}

TFormDialogAttachMail::~TFormDialogAttachMail()
{
    // The list is a child widget, so it is destroyed after FZdroj and FTlacitka. The callback goes
    // first, so that detaching the source can't run a layout on a form being torn down.
    FPrilohy->OnRefrActVisible = nullptr;
    FPrilohy->SetDataSource(nullptr);
}

void TFormDialogAttachMail::RozmistiTlacitka()
{
    const QList<QAction*> akce = {FPrilohy->ActVybratObjekty(), FPrilohy->ActVybratSoubory(),
                                  FPrilohy->ActOdstranitPrilohu(), FPrilohy->ActZobrazitVProhlizeci(),
                                  FPrilohy->ActZobrazitPrilohu(), FPrilohy->ActUlozitJakoObjekt(),
                                  FPrilohy->ActUlozitJakoSoubor(), FPrilohy->ActUlozitVsechnySoubory()};
    // The last button of each group: add, remove, show, save.
    const int konceSkupin[] = {1, 2, 4, 7};
    // With all eight visible, the tops are 8 and 36, then 74, then 112 and 140, then 178, 206 and
    // 234. A hidden button takes no step, but the gap after its group is still added: without the
    // second button the third moves up from 74 to 46.
    int y = HorniOkraj;
    for (int i = 0; i < static_cast<int>(FTlacitka.size()); ++i) {
        QPushButton* tlacitko = FTlacitka[i];
        tlacitko->setVisible(akce.at(i)->isVisible());
        if (tlacitko->isVisibleTo(FPanelTlacitek) || akce.at(i)->isVisible()) {
            tlacitko->setGeometry(0, y, FPanelTlacitek->width(), 25);
            y += KrokTlacitek;
        }
        if (std::find(std::begin(konceSkupin), std::end(konceSkupin), i) != std::end(konceSkupin))
            y += MezeraSkupin;
    }
}

void TFormDialogAttachMail::SetMail(TKWQueryMail* mail)
{
    FMail = mail;
    // The column count test makes a repeated call harmless, and Active is tested before the field
    // is read from the row.
    if (mail && FPrilohy->columnCount() <= 2 && mail->Active()
        && mail->FieldByName(QStringLiteral("SOURCE_EMAIL"))->AsString() == QLatin1String("K")) {
        FPrilohy->setColumnCount(3);
        FPrilohy->setHeaderLabels({QStringLiteral("Příloha"), QStringLiteral("Velikost"), QStringLiteral("URL")});
        FPrilohy->header()->resizeSection(2, 150);
    }
}

// Returns true on every path, also without a dataset or after an exception, so the result doesn't
// tell whether the window was shown.
bool TFormDialogAttachMail::Execute()
{
    if (!FMail) {
        if (TKBaseUser* uzivatel = FSession.UserLumra())
            uzivatel->MsgWarning(QStringLiteral("Dialog nemá připojený dataset."), QString(), 0, kve_0, QString());
        return true;
    }
    try {
        // The dataset is attached for the modal run and released on both the normal and the
        // exception path, list first and then source, so the list doesn't stay bound to a dataset
        // owned elsewhere.
        FZdroj->SetDataSet(FMail);
        FPrilohy->SetDataSource(FZdroj.get());
        const QString nazev = FMail->AktObjekt ? FMail->AktObjekt->Nazev() : QString();
        setWindowTitle(QStringLiteral("Přílohy zásilky \"%1\"").arg(nazev));
        TKModalRunner::Current().Spust(*this);
        FPrilohy->SetDataSource(nullptr);
        FZdroj->SetDataSet(nullptr);
    } catch (std::exception& e) {
        FPrilohy->SetDataSource(nullptr);
        FZdroj->SetDataSet(nullptr);
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
    }
    return true;
}
