/*
 * Lets the user edit one text in a modal window and gives it back only when OK is accepted.
 * EditujText fills a temporary form, hands it the caller's check and runs it; done calls that
 * check on OK and keeps the window open when the text is refused. The caller's string is written
 * only after the form has closed with mrOk.
 */
#include "visual/report/FrmEditorTextu.h"

#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/forms/KModalRunner.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormEditorTextu::TFormEditorTextu(QWidget* owner)
    : TKForm(owner), FMemo(new QPlainTextEdit(this)), FOk(new TKBitBtn(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FormEditorTextu"));
    SetPosition(TPosition::poOwnerFormCenter);
    FMemo->setObjectName(QStringLiteral("MemoText"));
    FMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab types a tab character into the text instead of moving to the next control.
    FMemo->setTabChangesFocus(false);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    auto* storno = new TKBitBtn(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnCancel"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addWidget(FMemo, 1);
    auto* tlacitka = new QHBoxLayout;
    PridejOkZrusit(*this, *tlacitka, FOk, storno);
    sloupec->addLayout(tlacitka);
    resize(640, 420);
}

QString TFormEditorTextu::Text() const
{
    return FMemo->toPlainText();
}

void TFormEditorTextu::SetText(const QString& value)
{
    FMemo->setPlainText(value);
}

void TFormEditorTextu::done(int vysledek)
{
    // The check runs on OK only, so cancelling is possible with any text. Without a check set, OK
    // takes the text as it is. Leaving before the base done is what keeps the dialog open.
    if (vysledek == mrOk && OnOver && !OnOver(Text())) {
        FMemo->setFocus();
        return;
    }
    TKForm::done(vysledek);
}

bool EditujText(QWidget* owner, const QString& titulek, QString& text,
                const std::function<bool(const QString& text)>& over)
{
    TFormEditorTextu editor(owner);
    editor.setWindowTitle(titulek);
    editor.SetText(text);
    // An empty function is allowed here: done tests OnOver before it calls it.
    editor.OnOver = over;
    if (TKModalRunner::Current().Spust(editor) != mrOk)
        return false;
    text = editor.Text();
    return true;
}
