/*
 * Puts a code list's edit frame into a window, runs it modally and asks the frame before closing.
 * Edituj attaches the frame for the length of one run.
 */
#include "app/viewers/dialogs/FrmCiselnikVelky.h"

#include "app/viewers/dialogs/FramVelCis.h"
#include "visual/forms/KModalRunner.h"

#include <QScopeGuard>
#include <QVBoxLayout>

TFormCiselnikVelky::TFormCiselnikVelky(TFrameVelCis* frame, QWidget* owner) : TKForm(owner), FFrame(frame)
{
    setObjectName(QStringLiteral("FormCiselnikVelky"));
    setWindowTitle(QStringLiteral("Editace číselníku"));
    auto* rozvrh = new QVBoxLayout(this);
    // Reparenting makes the window the owner, so the frame is deleted with it.
    FFrame->setParent(this);
    rozvrh->addWidget(FFrame);
    resize(1100, 680);
}

void TFormCiselnikVelky::Edituj(const QString& kodTridy, int parametr, const QString& kodPozice)
{
    FFrame->SetKodTridy(kodTridy);
    FFrame->SetParametr(parametr);
    FFrame->KodPozice = kodPozice;
    FFrame->Pripojit(false);
    // Detaches also when the modal run throws; a failed Pripojit never gets this far.
    const auto odpoj = qScopeGuard([this] { FFrame->Odpojit(); });
    TKModalRunner::Current().Spust(*this);
}

bool TFormCiselnikVelky::CloseQuery()
{
    // The frame is asked first; its refusal skips the base check.
    return FFrame->CanChangeAktObj() && TKForm::CloseQuery();
}
