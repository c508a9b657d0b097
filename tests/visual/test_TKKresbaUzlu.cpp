/*
 * Paints one and the same tree twice, once through Qt's QStyledItemDelegate and once through
 * TKKresbaUzlu, and demands that the two images match pixel for pixel. NaplnModel fills a model,
 * Obraz lays a view over it, shows it and grabs the picture, and the test repeats the pair over a
 * table of widths, row heights, selection and styles. No stored picture is involved, so both sides
 * take the same fonts and style from the machine they run on.
 */
#include "visual/trees/TKKresbaUzlu.h"

#include "visual/style/TTBXRavuvoDTheme.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// A square of one flat colour. QPixmap needs a running QGuiApplication, so this cannot be called
// from a static initialiser.
QIcon Ikona(Qt::GlobalColor barva)
{
    QPixmap obraz(16, 16);
    obraz.fill(barva);
    return QIcon(obraz);
}

// Nodes of every kind the trees show: plain captions with and without an
// image, bold, coloured, on a background, disabled, checkable, empty, of two
// lines, and one too long for a narrow tree, with children open and shut.
void NaplnModel(QStandardItemModel& model)
{
    auto* koren = new QStandardItem(Ikona(Qt::darkYellow), QStringLiteral("Sestava skříně"));
    model.appendRow(koren);
    koren->appendRow(new QStandardItem(Ikona(Qt::blue), QStringLiteral("Dvířka levá")));
    koren->appendRow(new QStandardItem(QStringLiteral("Bez obrázku: šroub M6×40")));
    auto* tucny = new QStandardItem(Ikona(Qt::red), QStringLiteral("Tučná větev"));
    QFont pismo;
    pismo.setBold(true);
    tucny->setFont(pismo);
    // The bold branch must stay the third child of koren, because Obraz opens it by its row number
    // 2.
    koren->appendRow(tucny);
    tucny->appendRow(new QStandardItem(Ikona(Qt::green), QStringLiteral("Uvnitř tučné větve")));
    auto* barevny = new QStandardItem(Ikona(Qt::cyan), QStringLiteral("Barevný popisek"));
    barevny->setForeground(QColor(Qt::darkRed));
    barevny->setBackground(QColor(255, 240, 200));
    koren->appendRow(barevny);
    auto* zakazany = new QStandardItem(Ikona(Qt::magenta), QStringLiteral("Nedostupný uzel"));
    zakazany->setEnabled(false);
    koren->appendRow(zakazany);
    auto* zaskrtnuty = new QStandardItem(Ikona(Qt::gray), QStringLiteral("Zaškrtnutý"));
    zaskrtnuty->setCheckable(true);
    zaskrtnuty->setCheckState(Qt::Checked);
    koren->appendRow(zaskrtnuty);
    koren->appendRow(new QStandardItem(Ikona(Qt::black), QString()));
    koren->appendRow(new QStandardItem(Ikona(Qt::darkBlue), QStringLiteral("První řádek\ndruhý řádek")));
    const QString dlouhy = QStringLiteral("Velmi dlouhý název součásti, který se do úzkého stromu nevejde");
    koren->appendRow(new QStandardItem(Ikona(Qt::darkGreen), dlouhy));
    auto* zavreny = new QStandardItem(Ikona(Qt::yellow), QStringLiteral("Zavřená sestava"));
    zavreny->appendRow(new QStandardItem(QStringLiteral("Skrytý díl")));
    // Obraz does not expand this second top-level row, so it is painted with the mark of a shut
    // branch and its child stays out of the picture.
    model.appendRow(zavreny);
}

// The tree as the view paints it with the delegate, in the style given or
// the application's.
QImage Obraz(QAbstractItemDelegate& delegat, QStyle* styl, int sirka, bool stejneVysky, bool vyber)
{
    // The model is declared before the view, so the view is destroyed first and does not outlive
    // its model.
    QStandardItemModel model;
    NaplnModel(model);
    QTreeView strom;
    if (styl)
        strom.setStyle(styl);
    strom.setHeaderHidden(true);
    strom.setUniformRowHeights(stejneVysky);
    strom.setItemDelegate(&delegat);
    strom.setModel(&model);
    // Expanding has to follow setModel, which drops the view's expanded state.
    strom.expand(model.index(0, 0));
    strom.expand(model.index(2, 0, model.index(0, 0)));
    strom.resize(sirka, 320);
    if (vyber)
        strom.setCurrentIndex(model.index(1, 0, model.index(0, 0)));
    strom.show();
    const QImage obraz = strom.grab().toImage();
    // The view does not own the delegate, which belongs to the caller and lives on, so it is
    // detached before the view goes.
    strom.setItemDelegate(nullptr);
    return obraz;
}

TEST(TKKresbaUzlu, PaintsEveryKindOfNodeAsTheStyleDoes)
{
    struct Case {
        int Sirka;
        bool StejneVysky;
        bool Vyber;
        bool Vzhled;
    };
    const Case cases[] = {
        {300, true, false, false},
        {300, false, true, false},
        {120, true, true, false},
        {60, true, false, false},
        {300, true, true, true},
    };
    TTBXRavuvoDTheme vzhled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.Sirka << ", uniform " << c.StejneVysky << ", selection "
                                        << c.Vyber
                                        << ", the system's look " << c.Vzhled);
        QStyledItemDelegate stylu;
        TKKresbaUzlu nase;
        QStyle* styl = c.Vzhled ? &vzhled : nullptr;
        const QImage ocekavany = Obraz(stylu, styl, c.Sirka, c.StejneVysky, c.Vyber);
        const QImage nakresleny = Obraz(nase, styl, c.Sirka, c.StejneVysky, c.Vyber);
        // Two null images compare equal, so without this check a failed grab on both sides would
        // pass as a match.
        ASSERT_FALSE(ocekavany.isNull());
        EXPECT_EQ(nakresleny, ocekavany);
    }
}

} // namespace
