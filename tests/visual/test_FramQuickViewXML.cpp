// The quick view over a branch: the view of the logged-in user's own object
// by a quick-view definition, built once for a quick run of row changes,
// with its rich-text and plain-text sections; the focus monitor of its
// browser.
#include "visual/controls/FramQuickViewXML.h"

#include "platform/Exception.h"
#include "visual/controls/KWebBrowser.h"
#include "visual/support/VisualFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The object's name, then a rich-text section, each between the markers
// the view converts; the parameter "vertical" as a class.
const char* const StylNahledu =
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
    "<xsl:output method=\"html\" encoding=\"UTF-8\"/><xsl:param name=\"vertical\" select=\"false()\"/>"
    "<xsl:template match=\"/\"><div class=\"v{$vertical}\">"
    "<xsl:text disable-output-escaping=\"yes\">&lt;RTF&gt;</xsl:text>"
    "<xsl:value-of select=\"/OBJEKT/NAZEV\" disable-output-escaping=\"yes\"/>"
    "<xsl:text disable-output-escaping=\"yes\">&lt;/RTF&gt;&lt;RTF&gt;{\\rtf1\\ansi\\deff0 {\\b tucne}}&lt;/RTF&gt;</xsl:text>"
    "</div></xsl:template></xsl:stylesheet>";

class QuickViewTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        test::Pg(Admin, QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR = 'QV-TEST'"));
        test::Pg(Admin, QStringLiteral("INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, "
                                       "KLASIFIKACE_DEFPR, XSLT_DEFPR) VALUES ('QV-TEST', 'OB', 'Náhled', 'QV', '%1')")
                            .arg(QString::fromUtf8(StylNahledu)));
        test::Pg(Admin, QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Jan <Novák> & syn' WHERE ID_OBJCT = %1")
                            .arg(idUzivatele.toLongLong()));
        auto* rozvrh = new QVBoxLayout(&panel);
        rozvrh->addWidget(frame);
        panel.show();
    }
    void TearDown() override
    {
        test::Pg(Admin, QStringLiteral("DELETE FROM TDEFPR WHERE ID_DEFPR = 'QV-TEST'"));
        BranchVisualTest::TearDown();
    }
    // Waits for the timer to build the view, at most two seconds.
    void Pockej(const QSignalSpy& spy, int kolik)
    {
        QElapsedTimer hodiny;
        hodiny.start();
        while (spy.count() < kolik && hodiny.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QWidget panel;
    TFrameQuickViewXML* frame = new TFrameQuickViewXML(&panel);
};

TEST_F(QuickViewTest, QuickRowChangesBuildOneViewOfTheLastObject)
{
    QSignalSpy vygenerovano(frame, &TFrameQuickViewXML::Vygenerovano);
    frame->SetObjekt(QStringLiteral("1"));
    frame->SetObjekt(QStringLiteral("2"));
    frame->SetObjekt(idUzivatele);
    Pockej(vygenerovano, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(vygenerovano.count(), 1);
    EXPECT_EQ(vygenerovano[0][0].toString(), idUzivatele);

    const QString html = frame->Html();
    // The plain section is text: its markup characters stay characters.
    EXPECT_TRUE(html.contains(QStringLiteral("<pre>Jan &lt;Novák&gt; &amp; syn</pre>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>tucne</b>"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<RTF>")));
    EXPECT_FALSE(html.contains(QStringLiteral("\\rtf1")));
    EXPECT_TRUE(html.contains(QStringLiteral("class=\"vfalse\"")));

    // The same object again builds nothing.
    frame->SetObjekt(idUzivatele);
    EXPECT_FALSE(frame->TimerGenerujQV()->isActive());

    // Beside a list the style sheet is told so.
    frame->SetVertical(true);
    frame->GenerujQV();
    EXPECT_TRUE(frame->Html().contains(QStringLiteral("class=\"vtrue\"")));
}

TEST_F(QuickViewTest, WithoutADefinitionTheViewKeepsWhatItShowed)
{
    frame->ZobrazHtml(QStringLiteral("<p>předchozí</p>"));
    test::Pg(Admin, QStringLiteral("UPDATE TDEFPR SET ENABLED_DEFPR = false WHERE ID_DEFPR = 'QV-TEST'"));
    frame->SetObjekt(idUzivatele);
    frame->GenerujQV();
    EXPECT_EQ(frame->Html(), QStringLiteral("<p>předchozí</p>"));
    // Nothing the page names is fetched: no local file reaches the view.
    EXPECT_FALSE(frame->Prohlizec()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd")))
                     .isValid());
}

// A click into the page of a browser that takes no click focus of its own
// focuses it through the monitor; the monitor hooks once in its life.
TEST(WebBrowserFocusMonitor, AClickIntoThePageFocusesTheBrowserAndHooksOnce)
{
    QWidget okno;
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* jiny = new QLineEdit(&okno);
    auto* prohlizec = new TKWebBrowser(&okno);
    prohlizec->setFocusPolicy(Qt::TabFocus);
    rozvrh->addWidget(jiny);
    rozvrh->addWidget(prohlizec);
    okno.show();
    QApplication::setActiveWindow(&okno);
    jiny->setFocus();

    TWebBrowserFocusMonitor monitor;
    monitor.SetWebBrowser(prohlizec);
    EXPECT_EQ(prohlizec->FocusMonitor(), &monitor);
    QTest::mouseClick(prohlizec->viewport(), Qt::LeftButton);
    EXPECT_FALSE(prohlizec->hasFocus()) << "not hooked before a page was shown";

    prohlizec->LoadHtml(QStringLiteral("<p>první</p>"));
    prohlizec->LoadHtml(QStringLiteral("<p>druhá</p>"));
    EXPECT_EQ(prohlizec->toPlainText(), QStringLiteral("druhá"));
    EXPECT_TRUE(monitor.HooksSet());
    EXPECT_THROW(monitor.HookChildren(), Exception);
    QTest::mouseClick(prohlizec->viewport(), Qt::LeftButton);
    EXPECT_TRUE(prohlizec->hasFocus());

    // A new page widget: the old one went, and nothing hooks the new one.
    jiny->setFocus();
    prohlizec->setViewport(new QWidget);
    EXPECT_NO_THROW(monitor.HookChildren());
    QTest::mouseClick(prohlizec->viewport(), Qt::LeftButton);
    EXPECT_FALSE(prohlizec->hasFocus());
}

} // namespace
