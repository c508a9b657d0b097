/*
 * Builds a window with a panel and an edit, checks the lines describing the edit and its chain of
 * parents, and then the dialog that copies these lines to the clipboard.
 */
#include "app/shell/catalogue/FrmInfoParents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoParents, ActiveControlAndItsParents)
{
    QWidget okno;
    okno.setObjectName(QStringLiteral("FormFaktura"));
    okno.resize(300, 200);
    QWidget panel(&okno);
    panel.setObjectName(QStringLiteral("PanelHlavicka"));
    panel.setGeometry(0, 0, 280, 60);
    QLineEdit edit(&panel);
    edit.setObjectName(QStringLiteral("EdCislo"));
    edit.setGeometry(5, 5, 120, 22);
    const QStringList radky = RadkyInfoKomponenty(&edit);
    // Parents run from the nearest outwards, and the outermost window gives its client size.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("*** ActiveControl (WxH) ***"),
                                  QStringLiteral("EdCislo - QLineEdit   ( 120 x 22 )"), QString(),
                                  QStringLiteral("*** Parents (WxH) ***"),
                                  QStringLiteral("PanelHlavicka - QWidget   ( 280 x 60 )"),
                                  QStringLiteral("FormFaktura - QWidget   ( Client 300 x 200 )")}));

    TFormInfoParents info(nullptr, &edit);
    // Six lines, the blank one included, at 13 each plus 90 make 168.
    EXPECT_EQ(info.height(), 13 * 6 + 90);
    info.DoSchranky();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), radky.join(u'\n'));
    EXPECT_EQ(info.result(), mrOk);
    // The clipboard belongs to the whole application, so the text is not left in it.
    QGuiApplication::clipboard()->clear();
}

} // namespace
