#include "app/viewers/dialogs/FrmVazbaUkol.h"

#include "app/viewers/dialogs/KRamceVazeb.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormVazbaUkol::TFormVazbaUkol(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormVazbaUkol"));
    setWindowTitle(QStringLiteral("Vlastnosti propojení"));
    SetHelpKeyword(QStringLiteral("FormVazbaUkol_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    SetZavirejEsc(true);
    FFrame = RamecVazeb<IFrameVazbaUkol>(TKRamceVazeb::Current().FrameVazbaUkol, this, "FrameVazbaUkol");

    FActEdit = Akce("ActVazbaEdit", QStringLiteral("Editace"), QStringLiteral("F2"), &TFormVazbaUkol::ActVazbaEditExecute);
    FActCancel = Akce("ActVazbaCancel", QStringLiteral("Zrušit změny"), QStringLiteral("Ctrl+Backspace"),
                      &TFormVazbaUkol::ActVazbaCancelExecute);
    FActPost = Akce("ActVazbaPost", QStringLiteral("Uložit"), QStringLiteral("Ctrl+S"),
                    &TFormVazbaUkol::ActVazbaPostExecute);
    FActDel = Akce("ActVazbaDel", QStringLiteral("Smazat"), QString(), &TFormVazbaUkol::ActVazbaDelExecute);
    FActPrint = Akce("ActVazbaPrint", QStringLiteral("Tisk"), QStringLiteral("Ctrl+P"),
                     &TFormVazbaUkol::ActVazbaPrintExecute);
    FActPrint->setToolTip(QStringLiteral("Tisk propojení"));
    FActSkipPrev = Akce("ActSkipPrev", QStringLiteral("Předchozí záznam"), QStringLiteral("Ctrl+PgUp"),
                        &TFormVazbaUkol::ActSkipPrevExecute);
    FActSkipNext = Akce("ActSkipNext", QStringLiteral("Následující záznam"), QStringLiteral("Ctrl+PgDown"),
                        &TFormVazbaUkol::ActSkipNextExecute);
    FActSkipPrev->setVisible(false);
    FActSkipNext->setVisible(false);

    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("KXToolBar1"));
    FToolBar->setFloatable(false);
    FToolBar->setMovable(false);
    FItemEdit = new QToolButton(FToolBar);
    FItemEdit->setObjectName(QStringLiteral("KXItemEdit"));
    FToolBar->addWidget(FItemEdit);
    FToolBar->addAction(FActPost);
    FToolBar->addAction(FActDel);
    FToolBar->addSeparator();
    FToolBar->addAction(FActPrint);
    FToolBar->addSeparator();
    FToolBar->addAction(FActSkipPrev);
    FToolBar->addAction(FActSkipNext);
    // The cancel has no button: the edit button carries it while editing.
    addAction(FActCancel);

    QWidget* ramec = FFrame->Ramec();
    ramec->setObjectName(QStringLiteral("FrameVazbaUkol"));
    ramec->setMinimumSize(400, 200);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    rozvrh->addWidget(FToolBar);
    rozvrh->addWidget(ramec, 1);
    NastavAkce();
}

TFormVazbaUkol::~TFormVazbaUkol() = default;

QAction* TFormVazbaUkol::Akce(const char* jmeno, const QString& titulek, const QString& klavesa,
                              void (TFormVazbaUkol::*obsluha)())
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    if (!klavesa.isEmpty()) {
        akce->setShortcut(QKeySequence(klavesa));
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    connect(akce, &QAction::triggered, this, [this, obsluha] {
        (this->*obsluha)();
        NastavAkce();
    });
    return akce;
}

void TFormVazbaUkol::NastavAkce()
{
    const bool editace = FFrame->JeEditace();
    const bool lzeEditovat = FFrame->LzeEditovat();
    FActEdit->setEnabled(lzeEditovat);
    FActCancel->setEnabled(editace);
    FActPost->setEnabled(editace);
    FActDel->setEnabled(lzeEditovat && !editace);
    for (QAction* akce : {FActPrint, FActSkipPrev, FActSkipNext})
        akce->setEnabled(!editace);
    FItemEdit->setDefaultAction(editace ? FActCancel : FActEdit);
}

void TFormVazbaUkol::ZobrazVazbu(const TKVazba& vazba)
{
    FFrame->SetVazba(vazba);
    NastavAkce();
}

void TFormVazbaUkol::NovaVazba()
{
    FFrame->NovaVazba();
    NastavAkce();
}

bool TFormVazbaUkol::VlozModalne()
{
    NastavAkce();
    ZobrazFormular(this, true);
    return !FFrame->IdVazby().isEmpty();
}

bool TFormVazbaUkol::VlozDoKalendare(const QString& idA, const QString& idB, const QDateTime& start)
{
    FFrame->NovaVazbaKalendar(idA, idB, start);
    return VlozModalne();
}

bool TFormVazbaUkol::VlozDoUkolu(const QString& idA, const QString& idB, const QDate& datum)
{
    FFrame->NovaVazbaUkol(idA, idB, datum);
    return VlozModalne();
}

void TFormVazbaUkol::SetCasKliknuti(const QDateTime& cas)
{
    FFrame->SetCasKliknuti(cas);
}

void TFormVazbaUkol::SetOnDalsi(const TOnNavigace& obsluha)
{
    FOnDalsi = obsluha;
    FActSkipNext->setVisible(bool(obsluha));
}

void TFormVazbaUkol::SetOnPredchozi(const TOnNavigace& obsluha)
{
    FOnPredchozi = obsluha;
    FActSkipPrev->setVisible(bool(obsluha));
}

void TFormVazbaUkol::Edituj()
{
    FActEdit->trigger();
}

void TFormVazbaUkol::ActVazbaEditExecute()
{
    FFrame->Edituj();
}

void TFormVazbaUkol::ActVazbaCancelExecute()
{
    const bool nova = FFrame->IdVazby().isEmpty();
    FFrame->Zrus();
    if (nova)
        reject();
}

void TFormVazbaUkol::ActVazbaPostExecute()
{
    FFrame->Uloz();
    if (!FFrame->JeEditace())
        FFrame->NactiVazbu();
}

void TFormVazbaUkol::ActVazbaDelExecute()
{
    if (TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Opravdu smazat \"kalendářové\" propojení?"), TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
        mrYes)
        return;
    if (FFrame->Smaz())
        accept();
}

void TFormVazbaUkol::ActVazbaPrintExecute()
{
    FFrame->Tiskni();
}

void TFormVazbaUkol::ActSkipPrevExecute()
{
    if (FOnPredchozi)
        FOnPredchozi(this);
}

void TFormVazbaUkol::ActSkipNextExecute()
{
    if (FOnDalsi)
        FOnDalsi(this);
}

bool TFormVazbaUkol::LzeZavrit()
{
    if (FFrame->JeEditace()) {
        switch (TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Propojení není uloženo. Uložit nyní?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
        case mrYes:
            FActPost->trigger();
            break;
        case mrNo:
            // The window is closing already: the cancel without its own close.
            FFrame->Zrus();
            NastavAkce();
            break;
        default:
            break;
        }
    }
    return !FFrame->JeEditace();
}

bool TFormVazbaUkol::CloseQuery()
{
    return LzeZavrit() && TKForm::CloseQuery();
}
