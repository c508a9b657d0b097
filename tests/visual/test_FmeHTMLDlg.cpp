// The picture and table dialogs of the HTML editor over elements of a real
// HTML tree, and the colour values of HTML attributes.
#include "visual/dialogs/FmeImageHTMLDlg.h"
#include "visual/dialogs/FmeTableHTMLDlg.h"

#include "platform/AppContext.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace {

// Loading and applying without the modal run, to edit the boxes between.
struct TObrazekDlgTestu : TFrmImageDlg {
    using TFrmImageDlg::TFrmImageDlg;
    using TFrmImageDlg::ApplyToElement;
    using TFrmImageDlg::LoadFromElement;
};
// The using lines make the load and apply steps public, so a test can call them itself instead of
// going through Execute.
struct TTabulkaDlgTestu : TFrmTableDlg {
    using TFrmTableDlg::TFrmTableDlg;
    using TFrmTableDlg::ApplyToElement;
    using TFrmTableDlg::LoadFromElement;
};

// Holds what each dialog test needs: a scripted modal runner placed in the application context,
// and the HTML tree whose nodes the dialogs edit. A test queues the answer first and then runs the
// dialog.
class HtmlDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto runner = std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany);
        // The plain pointer has to be taken before the move below empties runner. The context owns
        // the object afterwards, so modal is only borrowed and must not be deleted.
        modal = runner.get();
        context.Context().Set(std::move(runner));
    }
    // With no such tag, value(0) yields a default-constructed node instead of failing, so a test
    // must ask for a tag its markup contains.
    TKHtmlUzel Prvni(const QString& tag) const { return strom.Elementy(tag).value(0); }

    TScopedAppContext context;
    TKModalRunner* modal = nullptr;
    TKHtmlStrom strom;
};

TEST(HtmlBarvy, ConversionsAndKeywords)
{
    EXPECT_EQ(TFrmBaseHTMLDlg::PocetNazvuBarev(), 140);
    const struct {
        QColor Barva;
        const char* Html;
    } doHtml[] = {
        {QColor(255, 0, 0), "red"},       {QColor(0x12, 0x34, 0x56), "#123456"},
        {QColor(0, 0, 128), "navy"},      {QColor(0xF0, 0xF8, 0xFF), "aliceblue"},
        {QColor(0x9A, 0xCD, 0x32), "yellowgreen"}, {QColor(), ""},
    };
    // A colour with a keyword comes out as that keyword, another as lowercase hex, and an invalid
    // one as an empty string.
    for (const auto& p : doHtml)
        EXPECT_EQ(TFrmBaseHTMLDlg::ColorToHtml(p.Barva).toStdString(), p.Html);

    const struct {
        const char* Html;
        QColor Barva; // no colour: unreadable
    } zHtml[] = {
        {"#FF0000", QColor(255, 0, 0)}, {"FF0000", QColor(255, 0, 0)}, {"#ff0000", QColor(255, 0, 0)},
        {"Navy", QColor(0, 0, 128)},    {"#FFF", QColor(255, 255, 255)}, {"#12345", QColor()},
        {"", QColor()},                 {"nevim", QColor()},             {" #123456 ", QColor(0x12, 0x34, 0x56)},
    };
    // The hash is optional, case and surrounding blanks don't matter, and #FFF doubles each digit
    // to 255, 255, 255. Five digits, an empty string or an unknown word give an invalid colour.
    for (const auto& p : zHtml) {
        const QColor barva = TFrmBaseHTMLDlg::HtmlToColor(QString::fromLatin1(p.Html));
        EXPECT_EQ(barva.isValid(), p.Barva.isValid()) << p.Html;
        // An invalid QColor still reads as black through rgb(), so validity is compared first and
        // the channels only for readable values.
        if (p.Barva.isValid()) {
            EXPECT_EQ(barva.rgb(), p.Barva.rgb()) << p.Html;
        }
    }
}

TEST_F(HtmlDlgTest, PictureLoadsScalesAndWritesBackOnOkOnly)
{
    // The src holds an escaped letter and a plus for a space, both decoded in the box. The odd
    // height of 51 makes the rounding of the scale visible.
    strom.SetHtml(QStringLiteral("<p><img src=\"file:///obr/M%C5%AFj+obr.png\" alt=\"Logo\" width=\"100\" "
                                 "height=\"51\" align=\"ABSMIDDLE\" border=\"2\"></p>"));
    TKHtmlUzel obrazek = Prvni(QStringLiteral("img"));
    const QString puvodni = strom.Html();
    {
        TFrmImageDlg dialog(obrazek);
        // The answer is queued before Execute, which would otherwise have none to take.
        modal->Odpovez(mrCancel);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.ComboAlign()->currentText(), QStringLiteral("Zcela na střed"));
        EXPECT_EQ(dialog.EdSrc()->text(), QStringLiteral("file:///obr/Můj obr.png"));
        const struct {
            int Poloha;
            const char* Sirka;
            const char* Vyska;
        } meritka[] = {{-2, "50", "25"}, {3, "300", "153"}, {0, "100", "51"}};
        // Position -2 halves the size and drops the fraction, 51 / 2 giving 25; position 3 triples
        // it to 300 by 153. That is three times the loaded size, not the 50 by 25 shown just
        // before, so steps don't accumulate. Ending on 0 restores the 100 checked after browsing.
        for (const auto& m : meritka) {
            dialog.TrackBar()->setValue(m.Poloha);
            EXPECT_EQ(dialog.EdWidth()->text().toStdString(), m.Sirka) << m.Poloha;
            EXPECT_EQ(dialog.EdHeight()->text().toStdString(), m.Vyska) << m.Poloha;
        }
        // "Procházet" cancelled changes nothing.
        modal->Odpovez(mrCancel);
        dialog.Prochazet();
        EXPECT_EQ(dialog.EdWidth()->text(), QStringLiteral("100"));
    }
    EXPECT_EQ(strom.Html(), puvodni) << "Zpět writes nothing";

    TObrazekDlgTestu dialog(obrazek);
    // Without Execute nothing else fills the boxes here, so loading must come before the edits and
    // applying after them.
    dialog.LoadFromElement(obrazek);
    dialog.ComboAlign()->setCurrentIndex(1);
    dialog.TrackBar()->setValue(-2);
    dialog.ApplyToElement();
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("align")), QStringLiteral("Left"));
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("width")), QStringLiteral("50"));
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("height")), QStringLiteral("25"));
    // Border and alt were not edited, yet they must survive the write.
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("border")), QStringLiteral("2"));
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("alt")), QStringLiteral("Logo"));
    EXPECT_EQ(TKHtmlStrom::Atribut(obrazek, QStringLiteral("src")), QStringLiteral("file:///obr/Můj obr.png"));
}

TEST_F(HtmlDlgTest, TableWritesBackWhatItShowsAndKeepsItUncoloured)
{
    // The first row has a single cell spanning two columns, so the column count of 2 agrees with
    // the second row's two cells.
    strom.SetHtml(QStringLiteral("<table border=\"1\" cellspacing=\"2\"><tr><td colspan=\"2\">a</td></tr>"
                                 "<tr><td>b</td><td>c</td></tr></table>"));
    TKHtmlUzel tabulka = Prvni(QStringLiteral("table"));
    TFrmTableDlg dialog(tabulka);
    modal->Odpovez(mrOk);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Pole(QStringLiteral("edCols"))->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.Pole(QStringLiteral("edRows"))->text(), QStringLiteral("2"));
    // Colours the table never had must not appear as attributes after OK.
    for (const char* barva : {"bgcolor", "bordercolor", "bordercolorlight", "bordercolordark"})
        EXPECT_TRUE(TKHtmlStrom::Atribut(tabulka, QString::fromLatin1(barva)).isEmpty()) << barva;
    EXPECT_EQ(TKHtmlStrom::Atribut(tabulka, QStringLiteral("cellspacing")), QStringLiteral("2"));

    // The edits of the boxes and the colours reach the table.
    strom.SetHtml(QStringLiteral("<table bgcolor=\"#FFF\" borderColorDark=\"Navy\"><tr><td>a</td></tr></table>"));
    // The node found earlier belongs to the previous markup, so the table is looked up again.
    tabulka = Prvni(QStringLiteral("table"));
    TTabulkaDlgTestu druhy(tabulka);
    druhy.LoadFromElement(tabulka);
    EXPECT_EQ(druhy.Barva(0).rgb(), QColor(Qt::white).rgb());
    druhy.Pole(QStringLiteral("edPopis"))->setText(QStringLiteral("Ceník"));
    druhy.Pole(QStringLiteral("edWidth"))->setText(QStringLiteral("80%"));
    druhy.Pole(QStringLiteral("edHeight"))->setText(QStringLiteral("40"));
    modal->Odpovez(mrOk);
    // The queued OK accepts the colour choice. Index 2 is bordercolorlight, which ends up white.
    druhy.ZvolBarvu(2);
    druhy.ApplyToElement();
    const struct {
        const char* Atribut;
        const char* Hodnota;
    } ocekavane[] = {{"bgcolor", "white"}, {"bordercolordark", "navy"}, {"bordercolorlight", "white"},
                     {"width", "80%"},     {"height", "40"},           {"bordercolor", ""}};
    // Loaded colours are written back in keyword form, #FFF as white and Navy as navy, while the
    // untouched bordercolor stays empty. The percent sign of the width is kept.
    for (const auto& o : ocekavane)
        EXPECT_EQ(TKHtmlStrom::Atribut(tabulka, QString::fromLatin1(o.Atribut)).toStdString(), o.Hodnota) << o.Atribut;
    EXPECT_EQ(TKHtmlStrom::Caption(tabulka), QStringLiteral("Ceník"));
    // The markup had no caption, so applying creates one, and it must be the table's first child.
    EXPECT_TRUE(TKHtmlStrom::Tag(tabulka->children) == QStringLiteral("caption"));
}

} // namespace
