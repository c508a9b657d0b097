// Qt's own texts in Czech, as a user meets them: the context menu of an
// edit, the standard buttons of a dialog, the print dialog's captions.
#include "platform/widgets/QtPreklady.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives the captions without separators. Qt may put the shortcut after a tab in the action's text,
// so "&Undo\tCtrl+Z" is cut to "&Undo" and the comparison doesn't depend on the shortcuts.
QStringList Texty(const QList<QAction*>& akce)
{
    QStringList texty;
    for (const QAction* a : akce)
        if (!a->isSeparator())
            texty << a->text().section(u'\t', 0, 0);
    return texty;
}

TEST(QtPreklady, QtSpeaksCzechAndCancelIsStorno)
{
    // The English menu is checked first; otherwise the Czech texts below could come from
    // translations loaded before this test and would prove nothing about the call.
    QLineEdit edit(QStringLiteral("faktura"));
    auto anglicky = std::unique_ptr<QMenu>(edit.createStandardContextMenu());
    ASSERT_TRUE(Texty(anglicky->actions()).contains(QStringLiteral("&Undo")));

    // This object owns the loaded translations. It is held by pointer so that the test can end its
    // life early and watch the texts go back to English.
    auto preklady = std::make_unique<QObject>();
    ASSERT_TRUE(NactiPrekladyQt(preklady.get())) << "Qt's Czech translation is installed";
    // A menu gets its texts when it is made, so a new one is needed after loading; the one made
    // earlier keeps its English captions.
    auto menu = std::unique_ptr<QMenu>(edit.createStandardContextMenu());
    EXPECT_EQ(Texty(menu->actions()), (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit",
                                                   "Smazat", "Vybrat vše"}));
    QDialogButtonBox tlacitka(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                              | QDialogButtonBox::No);
    EXPECT_EQ(tlacitka.button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(tlacitka.button(QDialogButtonBox::Cancel)->text(), "Storno");
    EXPECT_EQ(tlacitka.button(QDialogButtonBox::Yes)->text(), "&Ano");
    EXPECT_EQ(tlacitka.button(QDialogButtonBox::No)->text(), "&Ne");
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "&Print"), "&Tisk");

    // The owner's end takes the translations back.
    preklady.reset();
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

} // namespace
