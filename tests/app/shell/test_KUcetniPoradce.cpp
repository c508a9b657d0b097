/*
 * Checks small helpers that need no database and no login: starting an outside program with a
 * text, describing a control together with its parents, and a bare window. The tests share no
 * fixture; what they need, a temporary folder or a few widgets, is made inside them. The one thing
 * that outlasts a test is the clipboard, which is therefore emptied after use.
 */
#include "app/shell/FrmInfoParents.h"
#include "app/shell/FrmTestFormQuova.h"
#include "app/shell/KUcetniPoradce.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(UcetniPoradce, StartedWithTheTextAsOneArgument)
{
    QTemporaryDir slozka;
    // A text no shell may split or run: the adviser gets it whole.
    const QString text = slozka.filePath(QStringLiteral("311; rm -rf x"));
    // The program touch creates a file for each argument. Split at the spaces, the text would give
    // a file ending in "311;" and others, and the whole name would never appear.
    SpustUcetnihoPoradce(text, QStringLiteral("/usr/bin/touch"));
    // The started program runs on its own, so the file may appear only after the call has
    // returned.
    EXPECT_TRUE(test::WaitUntil([&] { return QFile::exists(text); }));
    // An empty path and a path to nothing must end in the same message.
    for (const char* program : {"", "/neni/takovy/poradce"}) {
        try {
            SpustUcetnihoPoradce(QStringLiteral("311"), QString::fromLatin1(program));
            ADD_FAILURE() << program;
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Účetní poradce není nainstalován.")) << program;
        }
    }
}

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
    EXPECT_EQ(radky, (QStringList{QStringLiteral("*** ActiveControl (WxH) ***"),
                                  QStringLiteral("EdCislo - QLineEdit   ( 120 x 22 )"), QString(),
                                  QStringLiteral("*** Parents (WxH) ***"),
                                  QStringLiteral("PanelHlavicka - QWidget   ( 280 x 60 )"),
                                  QStringLiteral("FormFaktura - QWidget   ( Client 300 x 200 )")}));

    TFormInfoParents info(nullptr, &edit);
    // The height follows the number of lines: 6 lines of 13 plus 90 is 168.
    EXPECT_EQ(info.height(), 13 * 6 + 90);
    info.DoSchranky();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), radky.join(u'\n'));
    EXPECT_EQ(info.result(), mrOk);
    QGuiApplication::clipboard()->clear();
}

TEST(TestFormQuova, AnEmptyWindow)
{
    TFormTestFormQuova okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("FormTestFormQuova"));
    EXPECT_TRUE(okno.findChildren<QWidget*>().isEmpty());
}

} // namespace
