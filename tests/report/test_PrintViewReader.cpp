// The view language reader: the header and every item kind with its
// property lines read into the view, and each broken line refused with its
// line number in Czech.
#include "report/PrintViewReader.h"

#include <gtest/gtest.h>

namespace {

// The start of a listing view as the listing print writes it.
QString Listing(const QString& items, const QString& groups = QString())
{
    // GROUP lines belong to the header, before BEGIN, so they are passed apart from the items. The
    // line breaks are CR LF here, while the texts of the broken views below use a bare LF; the
    // reader takes both.
    return QStringLiteral("`xxx` CURSORVIEW 0 0 1134 713\r\n_PROJECT_NAME `DROBNE_FUNKCE`\r\nSTYLE 265\r\n"
                          "HDFTSTYLE 131072\r\n_STYLE3 1\r\nFONT 10 238 34 \"Arial\"\r\nCAPTION \" \"\r\n")
        + groups + QStringLiteral("BEGIN\r\n\r\n") + items + QStringLiteral("\r\nEND");
}

} // namespace

TEST(PrintViewReader, ReadsTheHeaderOfAListing)
{
    const TPrintView view = ReadPrintView(Listing(QString(), QStringLiteral("GROUP E MENA\r\nGROUP D KOD_TRIDY\r\n")));
    EXPECT_EQ(view.Name, QStringLiteral("xxx"));
    // The four numbers after CURSORVIEW are left, top, width and height, in the order QRect takes
    // them.
    EXPECT_EQ(view.Box, QRect(0, 0, 1134, 713));
    EXPECT_EQ(view.Project, QStringLiteral("DROBNE_FUNKCE"));
    EXPECT_EQ(view.Style, 265u);
    EXPECT_EQ(view.HdFtStyle, 131072u);
    EXPECT_EQ(view.Font.Size, 10);
    EXPECT_EQ(view.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(view.Caption, QStringLiteral(" "));
    ASSERT_EQ(view.Groups.size(), 2u);
    // Outer first: D holds E, though the header names E first.
    EXPECT_EQ(view.Groups[0].Letter, u'D');
    EXPECT_EQ(view.Groups[0].Field, QStringLiteral("KOD_TRIDY"));
    EXPECT_EQ(view.Groups[1].Letter, u'E');
    EXPECT_EQ(view.Groups[1].Field, QStringLiteral("MENA"));
    // A BEGIN with END right after it is a valid view without items.
    EXPECT_TRUE(view.Items.empty());
}

TEST(PrintViewReader, ReadsEachItemKindWithItsLines)
{
    // The items differ in spelling on purpose: a quoted text before the number or none, commas or
    // spaces between the numbers, indented lines or not, and even "" followed by the number with
    // no space.
    const QString items = QStringLiteral(
        " SUBVIEW 4,0,0 677 26 66560 0\r\n  PANE PAGEFOOTER\r\n  DEFAULT _ \"Pkvs_pata_stranky\" _\r\n  NAME `VIEW4`\r\n"
        " CTEXT 1,0,60 677 18 513 0\r\n  PANE REPORTHEADER\r\n  VALUE _ TiskSestNadpis _\r\n  NAME `STRING3`\r\n"
        "  FONT 10 238 34 \"Arial\" BOLD \r\n"
        " LTEXT \"Filtr\" 2,0,70 32 18 0 0\r\n  PANE REPORTHEADER\r\n  FONT 8 238 34 \"Arial\"\r\n"
        " RTEXT \"Částka \"\"bez\"\" DPH\" 7 100 20 80 14  0  0 \r\n  PANE PAGEHEADER\r\n  FONT 8 238 34 \"Arial\" BOLD\r\n"
        " RTEXT 8 100 0 80 14  65538  0 \r\n  PRECISION 102 \r\n  VALUE _ CASTKA_DOKLA _\r\n  FONT 8 238 34 \"Arial\"  ITALICS\r\n"
        "LTEXT \"\"12,0,5 677 2 65536 0\r\nPANE DFOOTER\r\n  PRECISION -2 \r\nBACKGROUND *13948116\r\n");
    const TPrintView view = ReadPrintView(Listing(items, QStringLiteral("GROUP D MENA\r\n")));
    // The items keep the order of the text, not that of their numbers (4, 1, 2, 7, 8, 12), and the
    // indexes below rely on it.
    ASSERT_EQ(view.Items.size(), 6u);

    const TPrintItem& footer = view.Items[0];
    EXPECT_EQ(footer.Kind, TPrintItem::TKind::SubView);
    EXPECT_EQ(footer.Number, 4);
    // After the item's number come left, top, width and height, then two style words, the first of
    // which is read into Style.
    EXPECT_EQ(footer.Box, QRect(0, 0, 677, 26));
    EXPECT_EQ(footer.Style, 66560u);
    EXPECT_EQ(footer.Pane, TPrintPane::PageFooter);
    EXPECT_EQ(footer.Default, QStringLiteral("Pkvs_pata_stranky"));
    EXPECT_EQ(footer.Name, QStringLiteral("VIEW4"));

    const TPrintItem& title = view.Items[1];
    EXPECT_EQ(title.Align, TPrintAlign::Center);
    EXPECT_EQ(title.Value, QStringLiteral("TiskSestNadpis"));
    // The font is optional on an item, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(title.Font.has_value());
    EXPECT_TRUE(title.Font->Bold);
    EXPECT_EQ(title.Pane, TPrintPane::ReportHeader);

    EXPECT_EQ(view.Items[2].Text, QStringLiteral("Filtr"));
    EXPECT_EQ(view.Items[2].Box, QRect(0, 70, 32, 18));

    const TPrintItem& heading = view.Items[3];
    EXPECT_EQ(heading.Align, TPrintAlign::Right);
    // Inside a quoted text a doubled quote stands for one quote and does not end the text.
    EXPECT_EQ(heading.Text, QStringLiteral("Částka \"bez\" DPH"));
    EXPECT_EQ(heading.Number, 7);
    EXPECT_EQ(heading.Box, QRect(100, 20, 80, 14));
    EXPECT_EQ(heading.Pane, TPrintPane::PageHeader);

    const TPrintItem& value = view.Items[4];
    // This item has no PANE line, and without one it belongs to the detail band.
    EXPECT_EQ(value.Pane, TPrintPane::Detail);
    EXPECT_EQ(value.Precision, 102);
    EXPECT_EQ(value.Style, 65538u);
    EXPECT_TRUE(value.Font->Italic);
    EXPECT_FALSE(value.IsRule());

    const TPrintItem& bar = view.Items[5];
    // DFOOTER is split into the kind of band and the letter of its group. The letter must be one
    // the header declares, which is why this listing is given a GROUP D line; the cases below show
    // the refusal without it.
    EXPECT_EQ(bar.Pane, TPrintPane::GroupFooter);
    EXPECT_EQ(bar.Group, u'D');
    EXPECT_EQ(bar.Precision, -2);
    ASSERT_TRUE(bar.Background.has_value());
    // 13948116 is 0xD4D4D4, so red, green and blue are all 0xD4.
    EXPECT_EQ(*bar.Background, QColor(0xD4, 0xD4, 0xD4));
    // The bar has an empty text, no VALUE and a height of 2, and counts as a rule; item 8 above,
    // which prints a value, does not.
    EXPECT_TRUE(bar.IsRule());
}

TEST(PrintViewReader, RefusesABrokenLineNamingIt)
{
    struct TCase {
        const char* Text;
        int Line;
        const char* Says;
    };
    const TCase cases[] = {
        {"", 1, "pohled je prázdný"},
        {"xxx VIEW 0 0 10 10\nBEGIN\nEND", 1, "CURSORVIEW"},
        {"x CURSORVIEW 0 0 10 10\nEND", 2, "chybí BEGIN"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0", 3, "chybí END"},
        {"x CURSORVIEW 0 0 10 10\nCOLOUR 5\nBEGIN\nEND", 2, "neznámý řádek záhlaví „COLOUR“"},
        {"x CURSORVIEW 0 0 10 10\nFITWIDTH 2\nBEGIN\nEND", 2, "FITWIDTH nemá žádný parametr"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n PANE DETAIL\nEND", 3, "nepatří k žádné položce"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0\nEND", 3, "dvě slova stylu"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,x 10 10 0 0\nEND", 3, "„x“ není celé číslo"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  PANE FOOTNOTE\nEND", 4, "neznámý pás"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  PANE DHEADER\nEND", 4, "skupině D"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  VALUE NAZEV\nEND", 4, "mezi podtržítky"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  FONT 8 238 \"Arial\"\nEND", 4, "FONT velikost"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  FONT 8 238 34 \"Arial\" HEAVY\nEND", 4,
            "neznámý řez písma „HEAVY“"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT 1,0,0 10 10 0 0\n  SHADOW 1\nEND", 4, "neznámý řádek „SHADOW“"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n LTEXT \"Neukončený 1,0,0 10 10 0 0\nEND", 3, "v uvozovkách"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\n SUBVIEW 1,0,0 10 10 0 0\nEND", 3, "DEFAULT"},
        {"x CURSORVIEW 0 0 10 10\nGROUP D A\nGROUP D B\nBEGIN\nEND", 3, "dvakrát"},
        {"x CURSORVIEW 0 0 10 10\nBEGIN\nEND\n LTEXT 1,0,0 10 10 0 0", 4, "za END"},
    };
    for (const TCase& c : cases) {
        try {
            ReadPrintView(QString::fromUtf8(c.Text));
            // Reached when the reader took the text without an exception. The failure is recorded
            // and the loop goes on, so one run shows all the texts that were wrongly accepted.
            ADD_FAILURE() << "read: " << c.Text;
        } catch (const EPrintView& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Pohled tisku, řádek %1:").arg(c.Line))) << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << e.what();
        }
    }
}
