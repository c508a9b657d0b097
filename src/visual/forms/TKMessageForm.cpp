/*
 * Builds a message box from a text, a type and a set of buttons, and turns the way it is left into
 * a modal result. A button other than Help ends it through done(), while Escape and closing the
 * window arrive at reject(), which derives the result from the same set. An event filter on the
 * dialog and its children reports mouse moves through OnMouseMove.
 */
#include "visual/forms/TKMessageForm.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// SP_CustomBase stands for no icon, and the constructor then leaves the icon label out.
QStyle::StandardPixmap IkonaDruhu(TMsgDlgType druh)
{
    switch (druh) {
    case TMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case TMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case TMsgDlgType::mtInformation: return QStyle::SP_MessageBoxInformation;
    case TMsgDlgType::mtConfirmation: return QStyle::SP_MessageBoxQuestion;
    case TMsgDlgType::mtCustom: break;
    }
    return QStyle::SP_CustomBase;
}

} // namespace

// An empty button set becomes OK alone. In the text CR LF is replaced before a lone CR, since the
// other order would turn one break into two.
TKMessageForm::TKMessageForm(const QString& text, TMsgDlgType druh, TMsgDlgButtons tlacitka, QWidget* parent)
    : QDialog(parent), FTlacitka(tlacitka ? tlacitka : TMsgDlgButtons(mbOK))
{
    setWindowTitle(MsgDlgTypeCaption(druh));
    auto* sloupec = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    if (const QStyle::StandardPixmap ikona = IkonaDruhu(druh); ikona != QStyle::SP_CustomBase) {
        auto* obrazek = new QLabel(this);
        obrazek->setObjectName(QStringLiteral("Ikona"));
        obrazek->setPixmap(style()->standardIcon(ikona).pixmap(32, 32));
        obrazek->setAlignment(Qt::AlignTop);
        radek->addWidget(obrazek);
    }
    // The system's texts break lines with CR (and CR LF).
    FText = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'),
                       this);
    FText->setObjectName(QStringLiteral("Text"));
    // Text that looks like HTML is shown as it stands; QLabel would otherwise detect and render
    // it.
    FText->setTextFormat(Qt::PlainText);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    radek->addWidget(FText, 1);
    sloupec->addLayout(radek);
    auto* tlacitkaRadek = new QHBoxLayout;
    tlacitkaRadek->addStretch();
    const TMsgDlgBtn vychozi = DefaultButtonOf(FTlacitka, std::nullopt);
    for (TMsgDlgBtn tlacitko : MsgDlgButtonOrder()) {
        if (!FTlacitka.testFlag(tlacitko))
            continue;
        auto* button = new QPushButton(MsgDlgButtonCaption(tlacitko), this);
        button->setAutoDefault(false);
        button->setDefault(tlacitko == vychozi);
        // Help leaves the dialog open, and OnHelp is looked up at the click, so it may be set
        // after construction.
        if (tlacitko == mbHelp)
            connect(button, &QPushButton::clicked, this, [this] {
                if (OnHelp)
                    OnHelp();
            });
        else
            connect(button, &QPushButton::clicked, this, [this, tlacitko] { done(ModalResultOf(tlacitko)); });
        tlacitkaRadek->addWidget(button);
    }
    sloupec->addLayout(tlacitkaRadek);
    setMouseTracking(true);
    installEventFilter(this);
    // This runs once the widgets exist, as a child added later would get neither setting. Without
    // tracking, Qt reports moves only while a mouse button is held.
    for (QWidget* dite : findChildren<QWidget*>()) {
        dite->setMouseTracking(true);
        dite->installEventFilter(this);
    }
    // Sized before the window exists, so that showing changes no size hint.
    layout()->activate();
}

QString TKMessageForm::Text() const
{
    return FText->text();
}

void TKMessageForm::reject()
{
    done(EscapeResultOf(FTlacitka));
}

bool TKMessageForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && OnMouseMove)
        OnMouseMove();
    return QDialog::eventFilter(watched, event);
}
