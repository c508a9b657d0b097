/*
 * Shows a report in a read-only, monospaced memo and sends its lines to a printer. The caller
 * fills the memo before Spust, which plays the event sound, blocks in the modal runner and returns
 * the modal result: mrOk from the OK button, mrCancel from Escape. Printing sets no modal result,
 * so the window stays open and the same text can still be copied.
 */
#include "app/shell/errors/FrmTiskError.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KMemo.h"
#include "visual/dialogs/TMemoTiskDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

TFormTiskError::TFormTiskError(QWidget* owner)
    : TKForm(owner)
    , FMemotisk(new TKMemo)
    , FBtnTisk(new QPushButton(QStringLiteral("Tisk")))
    , FBtnOznacitVse(new QPushButton(QStringLiteral("Označit vše")))
{
    setObjectName(QStringLiteral("FormTiskError"));
    setWindowTitle(QStringLiteral("Výpis chybového hlášení"));
    FMemotisk->setObjectName(QStringLiteral("Memotisk"));
    FMemotisk->setReadOnly(true);
    FMemotisk->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemotisk->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemotisk->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemotisk->setFont(QFont(QStringLiteral("Monospace")));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FBtnTisk);
    tlacitka->addWidget(FBtnOznacitVse);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemotisk, 1);
    layout->addLayout(tlacitka);
    resize(640, 480);
    // The action belongs to the form and not to the memo, so Ctrl+A also selects the text while a
    // button has the focus.
    auto* oznacit = new QAction(this);
    oznacit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addAction(oznacit);
    connect(oznacit, &QAction::triggered, this, &TFormTiskError::ActSelectAllExecute);
    connect(FBtnOznacitVse, &QPushButton::clicked, this, &TFormTiskError::ActSelectAllExecute);
    connect(FBtnTisk, &QPushButton::clicked, this, &TFormTiskError::BtnTiskClick);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    Loaded();
}

int TFormTiskError::Spust()
{
    PrehrajZvukUdalosti(10);
    return TKModalRunner::Current().Spust(*this);
}

void TFormTiskError::BtnTiskClick()
{
    QStringList radky;
    // Blocks are the lines of the text itself. An empty document still has one block, so radky
    // then holds one empty string.
    for (QTextBlock radek = FMemotisk->document()->begin(); radek.isValid(); radek = radek.next())
        radky << radek.text();
    TiskniRadkyTextu(FTiskarna, FMemotisk->font(), radky);
    TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Text byl odeslán na tiskárnu"),
                                                        TMsgDlgType::mtInformation, mbOK);
}

void TFormTiskError::ActSelectAllExecute()
{
    // After a click the button holds the focus; moving it to the memo lets Ctrl+C copy the
    // selection at once.
    FMemotisk->setFocus();
    FMemotisk->selectAll();
}

void TFormTiskError::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetModalResult(mrCancel);
        return;
    }
    TKForm::keyPressEvent(event);
}
