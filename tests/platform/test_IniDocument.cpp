#include "platform/IniDocument.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

// A text read and written is read again the same: the written text is
// stable, and a byte order mark at the start stays apart from the first
// line, even when that line starts with one of its own.
TEST(IniDocument, WrittenTextReadsBackTheSame)
{
    const QChar bom(0xFEFF);
    struct Case {
        QString text;
        QString written;
    } cases[] = {
        {"[A]\r\nk = v \r\n;c\r\n", "[A]\nk=v\n;c\n"},
        {QString(bom) + "[A]\nk=v", QString(bom) + "[A]\nk=v\n"},
        {QString(bom) + bom + "x\n[A]", QString(bom) + bom + "x\n[A]\n"},
        // Found by the fuzz target: each reading took one mark off the first line.
        {QString(bom) + bom + bom + QString::fromUtf8("[Sek\uFFFD[Sekce[]\r]\n\r"),
         QString(bom) + bom + bom + QString::fromUtf8("[Sek\uFFFD[Sekce[]\n]\n\n")},
        {"x\n[A]\n[a]\nk=1", "x\n[A]\nk=1\n"},
    };
    for (const Case& c : cases) {
        IniDocument doc;
        doc.SetText(c.text);
        EXPECT_EQ(doc.Text(), c.written);
        IniDocument again;
        again.SetText(doc.Text());
        EXPECT_EQ(again.Text(), c.written);
    }
    IniDocument doc;
    doc.SetText(QString(bom) + "[A]");
    doc.Clear();
    doc.AddSection("B");
    EXPECT_EQ(doc.Text(), "[B]\n");
}
