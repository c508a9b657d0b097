/*
 * Hosts the statements frame in a window: the constructor opens the frame's data, the destructor
 * closes them, and OtevriKonfiguraciVykazu runs it modally.
 */
#include "app/accounting/FrmUcVykazy.h"

#include "app/accounting/FramUcVykazy.h"
#include "visual/forms/KModalRunner.h"

#include <QVBoxLayout>

TFormUcVykazy::TFormUcVykazy(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormUcVykazy"));
    setWindowTitle(QStringLiteral("Účetní výkazy"));
    resize(1100, 620);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(2, 2, 2, 2);
    FFrame = new TFrameUcVykazy(this);
    rozvrh->addWidget(FFrame);
    FFrame->OtevriData();
}

TFormUcVykazy::~TFormUcVykazy()
{
    FFrame->ZavriData();
}

bool TFormUcVykazy::CloseQuery()
{
    // The frame goes first: if it cannot store the unfinished work, the base class is not asked.
    return FFrame->UlozRozpracovane() && TKForm::CloseQuery();
}

void OtevriKonfiguraciVykazu(QWidget* vlastnik)
{
    TFormUcVykazy okno(vlastnik);
    okno.Loaded();
    TKModalRunner::Current().Spust(okno);
}
