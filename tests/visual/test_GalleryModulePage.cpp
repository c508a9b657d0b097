/*
 * Builds the module page for the demo administrator, renders it to an image and then inspects the
 * widgets inside it. A temporary Qt message handler collects the warnings raised while the page is
 * built and painted into a list shared by the file. The tree, labels, button bar and status bar
 * are found by type, so the page needs no accessors for them.
 */
#include "GalleryModulePage.h"

#include "common/QtPrint.h"

#include "visual/bars/TKButtonBar.h"
#include "visual/support/DemoVisualFixture.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QLabel>
#include <QStatusBar>
#include <memory>

namespace {

// The list is global because a Qt message handler is a plain function and cannot carry a context.
QStringList Varovani;

void Zachyt(QtMsgType typ, const QMessageLogContext&, const QString& zprava)
{
    if (typ != QtDebugMsg && typ != QtInfoMsg)
        Varovani << zprava;
}

class GalleryModulePageTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
};

TEST_F(GalleryModulePageTest, TreeBarAndLookOverTheDemoUsersFolders)
{
    Varovani.clear();
    const QtMessageHandler predchozi = qInstallMessageHandler(Zachyt);
    std::unique_ptr<QWidget> stranka(StrankaModul(*Session()));
    stranka->resize(800, 500);
    const QImage obraz = stranka->grab().toImage();
    // The former handler returns before the first check, so a failure cannot leave the collector
    // installed.
    qInstallMessageHandler(predchozi);
    EXPECT_TRUE(Varovani.isEmpty()) << Varovani.join(u'\n').toStdString();
    EXPECT_FALSE(obraz.isNull());

    auto* strom = stranka->findChild<TKDBTreeFolders*>();
    ASSERT_NE(strom, nullptr);
    QStringList slozky;
    // Only nodes of kind 3 are compared, in tree order, so other nodes such as Start do not count.
    for (TKTreeFolderNode* uzel : strom->FolderItems())
        if (uzel->Druh() == 3)
            slozky << uzel->Text();
    EXPECT_EQ(slozky, QStringList({"Smlouvy", "Faktury došlé", "Ceníky dodavatelů"}));
    EXPECT_EQ(strom->Selected()->Text(), QStringLiteral("Start"));
    // The content shows what a user reads: the folder, no view code.
    QStringList texty;
    for (const QLabel* popisek : stranka->findChildren<QLabel*>())
        texty << popisek->text();
    EXPECT_TRUE(texty.contains(QStringLiteral("Start"))) << texty.join(u'|').toStdString();
    EXPECT_TRUE(texty.filter(QStringLiteral("SYS_")).isEmpty()) << texty.join(u'|').toStdString();

    auto* bar = stranka->findChild<TKButtonBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BigButtons().size(), 4u);
    // Four big buttons out of seven leave three small ones.
    EXPECT_EQ(bar->BigButtons().size() + bar->SmallButtons().size(), 7u);
    EXPECT_EQ(bar->style()->objectName(), QStringLiteral("RavuvoD"));
    EXPECT_EQ(stranka->findChild<QStatusBar*>()->style()->objectName(), QStringLiteral("RavuvoD"));
}

} // namespace
