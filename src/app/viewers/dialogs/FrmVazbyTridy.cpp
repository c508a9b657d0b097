/*
 * Hosts the class-link frame in a maximizable dialog with a tinted help label above it. The form
 * itself keeps none of the values given to it: each setter hands its value to the frame or to a
 * label. Showing the dialog is what asks the frame to load its lists, so the side, table, object
 * id, link type and conditions have to be set before it is shown.
 */
#include "app/viewers/dialogs/FrmVazbyTridy.h"

#include "app/viewers/dialogs/FramVazbyTridy.h"

#include <QLabel>
#include <QVBoxLayout>

TFormVazbyTridy::TFormVazbyTridy(QWidget* owner)
    : TKForm(owner), FFrame(new TFrameVazbyTridy(this)), FNapoveda(new QLabel(this))
{
    setObjectName(QStringLiteral("FormVazbyTridy"));
    setWindowTitle(QStringLiteral("Výběr přiřazení"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    SetPosition(TPosition::poOwnerFormCenter);
    SetZavirejEsc(true);
    FNapoveda->setObjectName(QStringLiteral("StTextNapoveda"));
    FNapoveda->setAlignment(Qt::AlignCenter);
    FNapoveda->setWordWrap(true);
    FNapoveda->setFrameShape(QFrame::Panel);
    // The Window colour set below is painted only when the label fills its own background; without
    // this the tint would not appear.
    FNapoveda->setAutoFillBackground(true);
    QPalette paleta = FNapoveda->palette();
    paleta.setColor(QPalette::Window, QColor(255, 251, 240));
    FNapoveda->setPalette(paleta);
    // The strip stays hidden until DoShow knows whether there is a text, so an empty one takes no
    // room in the layout.
    FNapoveda->hide();
    FFrame->setMinimumSize(200, 220);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FNapoveda);
    // Stretch 1 gives the spare height to the frame; the help label has none and keeps to the
    // height its text needs.
    rozvrh->addWidget(FFrame, 1);
}

TFormVazbyTridy::~TFormVazbyTridy() = default;

void TFormVazbyTridy::StranaZaklad(QChar strana)
{
    FFrame->SetStranaZaklad(strana);
}

void TFormVazbyTridy::TabulkaProti(const QString& tabulka)
{
    FFrame->SetTabulkaProti(tabulka);
}

void TFormVazbyTridy::IdObjctZaklad(const QString& id)
{
    FFrame->SetIdObjctZaklad(id);
}

void TFormVazbyTridy::IdTypVazby(int id)
{
    FFrame->SetIdTypVazby(id);
}

void TFormVazbyTridy::SetNadpisDostupne(const QString& text)
{
    FFrame->LblDostupne()->setText(text);
}

void TFormVazbyTridy::SetNadpisPrirazene(const QString& text)
{
    FFrame->LblPrirazene()->setText(text);
}

void TFormVazbyTridy::PodminkaDostupne(const QString& podminka)
{
    FFrame->SetPodminkaDostupne(podminka);
}

void TFormVazbyTridy::Napoveda(const QString& text)
{
    FNapoveda->setText(text);
}

void TFormVazbyTridy::DotazVyrazeni(const QString& format)
{
    FFrame->SetDotazVyrazeni(format);
}

void TFormVazbyTridy::DotazPrirazeni(const QString& format)
{
    FFrame->SetDotazPrirazeni(format);
}

void TFormVazbyTridy::DoShow()
{
    TKForm::DoShow();
    // Visibility is decided here and not in Napoveda, so a first text set while the dialog is
    // already open appears only at the next show.
    FNapoveda->setVisible(!FNapoveda->text().isEmpty());
    // Runs at every show, so a dialog shown again reads its lists anew.
    FFrame->NactiSeznamy();
}
