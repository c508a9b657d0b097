// The text dialog: OK waits for a required text, the length limit holds
// what may be typed, and 0 lifts it.
#include "app/contacts/FrmDialogText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FrmDialogText, ARequiredTextKeepsOkDisabledUntilTyped)
{
    TFormDialogText dialog;
    dialog.SetKomentar(QStringLiteral("Zadejte vámi požadované rozlišení jména exportního souboru."));
    dialog.SetText(QString());
    dialog.SetMaxLength(10);
    EXPECT_TRUE(dialog.BtnOK()->isEnabled()) << "a text not required may stay empty";
    dialog.SetTextPovinny(true);
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    QTest::keyClicks(dialog.EdText(), QStringLiteral("pobocka-brno"));
    EXPECT_EQ(dialog.GetText(), QStringLiteral("pobocka-br"));
    EXPECT_TRUE(dialog.BtnOK()->isEnabled());
    dialog.EdText()->clear();
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    dialog.SetMaxLength(0);
    dialog.SetText(QString(40, u'x'));
    EXPECT_EQ(dialog.GetText().size(), 40);
}

} // namespace
