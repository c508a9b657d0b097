/*
 * Converts short RTF texts to HTML and compares the result character for character, line ends
 * included, so a change in the order of tags or in white space fails a case too. The second
 * argument of RtfNaHtml chooses between a bare fragment, used by most checks, and a whole page
 * with html and body tags. The two constants hold the opening tags that many expected texts share;
 * the conversions do not depend on one another.
 */
#include "common/QtPrint.h"
#include "nonvisual/framework/RtfNaHtml.h"

#include <gtest/gtest.h>

namespace {

// Opening tag of a text whose size is 10 points: RTF counts font sizes in half points, so \fs20
// gives 20 / 2 = 10. The face is empty because the font is named only by the tag that follows.
const QString Hlava10 = QStringLiteral("<font face=\"\" style=\"font-size: 10pt\" color=\"#000000\">");
// Begins by closing the font tag before it, so it fits only where one is open.
const QString Arial10 = QStringLiteral("</font>\r\n<font face=\"Arial\" style=\"font-size: 10pt\">");

TEST(RtfNaHtml, Samples)
{
    struct Case {
        const char* name;
        const char* rtf;
        QString html;
    } cases[] = {
        {"escapes and spaces", R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\fs20 a<b  c "R&D" x\par})",
         Hlava10 + "<p align=\"left\">\r\n" + Arial10 + "a&lt;b&nbsp;&nbsp;c &quot;R&amp;D&quot; x</p>\r\n"},
        {"lines and paragraphs", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs24 x\b y\par z\b0\par\par w})",
         "<font face=\"\" style=\"font-size: 12pt\" color=\"#000000\"><p align=\"left\">\r\n"
         "</font>\r\n<font face=\"Arial\" style=\"font-size: 12pt\">x<b>y<br>z</b></p>\r\n<p align=\"left\">w</p>\r\n"},
        {"colour and Czech letters",
         R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}{\colortbl ;\red255\green0\blue0;}\f0\fs20\cf1 \'e8\u345?\cf0 a})",
         "<font face=\"\" style=\"font-size: 10pt\" color=\"#FF0000\"><p align=\"left\">\r\n" + Arial10
             + "čř</font>\r\n<font face=\"Arial\" style=\"font-size: 10pt\" color=\"#000000\">a</p>\r\n"},
        {"bulleted items",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20{\pntext\'B7\tab}{\*\pn\pnlvlblt{\pntxtb\'B7}}a\par{\pntext\'B7\tab}b\par\pard c})",
         Hlava10 + "<p align=\"left\">\r\n" + Arial10 + "<li>a</li>\r\n<li>b</li>\r\n<br>c</p>\r\n"},
        {"alignment", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20\pard\qc a\par\pard\qr b})",
         Hlava10 + "<p align=\"center\">\r\n" + Arial10 + "a</p>\r\n<p align=\"right\"><br>b</p>\r\n"},
        {"tags close in reverse order",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b a\i b\ul c\par\par d})",
         // Bold comes before the font in the order, so it opens first; an
         // empty line closes the styles and the paragraph, and they reopen.
         Hlava10 + "<p align=\"left\">\r\n<b>" + Arial10
             + "a<i>b<u>c</u></i></b></p>\r\n<p align=\"left\"><b><i><u>d</u></i></b></p>\r\n"},
        {"German letters", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \'e4\'df})",
         Hlava10 + "<p align=\"left\">\r\n" + Arial10 + "&auml;&szlig;</p>\r\n"},
        // A damaged header names no code page the system knows.
        {"unknown code page", R"({\rtf1\ansi\ansicpg12{\fonttbl{\f0 Arial;}}\f0\fs20 \'e4\'df})",
         Hlava10 + "<p align=\"left\">\r\n" + Arial10 + "&auml;&szlig;</p>\r\n"},
        {"unknown font character set", R"({\rtf1\ansi{\fonttbl{\f0\fcharset99 Arial;}}\f0\fs20 \'e4})",
         Hlava10 + "<p align=\"left\">\r\n" + Arial10 + "&auml;</p>\r\n"},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(RtfNaHtml(QByteArray(c.rtf), false), c.html) << c.name;
}

// One space stays plain and two become two entities. The long runs guard the joints: 101 spaces
// end in a plain one after 100 entities, while 250 give entities throughout.
TEST(RtfNaHtml, LongRunsOfSpaces)
{
    // Cuts off everything before the text by looking for the first x, so the font is called A: an
    // x in the opening tags would be found too early. The space right after \fs20 ends the control
    // word and is not part of the text.
    const auto fragment = [](int mezer) {
        const QByteArray rtf = R"({\rtf1\ansi{\fonttbl{\f0 A;}}\f0\fs20 x)" + QByteArray(mezer, ' ') + "y}";
        const QString html = RtfNaHtml(rtf, false);
        return html.mid(html.indexOf(QLatin1Char('x')));
    };
    EXPECT_EQ(fragment(1), "x y</p>\r\n");
    EXPECT_EQ(fragment(2), "x&nbsp;&nbsp;y</p>\r\n");
    EXPECT_EQ(fragment(101), "x" + QStringLiteral("&nbsp;").repeated(100) + " y</p>\r\n");
    EXPECT_EQ(fragment(250), "x" + QStringLiteral("&nbsp;").repeated(250) + "y</p>\r\n");
}

TEST(RtfNaHtml, WholeDocument)
{
    const QString html = RtfNaHtml(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 a})", true);
    EXPECT_TRUE(html.startsWith("<html>\r\n<head></head>\r\n<body text=\"#000000\" bgcolor=\"#FFFFFF\" "
                                "link=\"#FF0000\" alink=\"#FF0000\" vlink=\"#FF0000\">" + Hlava10))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith("a</p>\r\n</body></html>"));
    // Empty input is no error: an empty paragraph comes back, in 12 points, the size RTF assumes
    // when none is given.
    EXPECT_EQ(RtfNaHtml(QByteArray(), false),
              "<font face=\"\" style=\"font-size: 12pt\" color=\"#000000\"><p align=\"left\">\r\n</p>\r\n");
}

} // namespace
