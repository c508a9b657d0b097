// The menu bar of the system's windows keeps its items' layout while its
// window is hidden and shown again, and lays them out as Qt's own menu bar
// does after anything they depend on changed meanwhile.
#include "visual/bars/TKMenuBar.h"
#include "visual/support/VisualFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

// A window with its menu bar of three menus.
struct TOknoSNabidkou {
    // The bar is handed over: setParent makes it a child of Okno, which deletes it when the struct
    // goes, so the caller passes one fresh from new and does not delete it.
    explicit TOknoSNabidkou(QMenuBar* nabidka) : Nabidka(nabidka)
    {
        Nabidka->setParent(&Okno);
        auto* rozvrh = new QVBoxLayout(&Okno);
        rozvrh->setMenuBar(Nabidka);
        rozvrh->addWidget(new QWidget(&Okno));
        for (const QString& titulek : {QStringLiteral("&Objekt"), QStringLiteral("Ú&pravy"), QStringLiteral("&Zobrazit")})
            Nabidka->addMenu(titulek);
        Okno.resize(420, 200);
    }
    // Gives one rectangle for each action in the bar's order, hidden ones included, so an added or
    // removed menu also changes the length of the list.
    QList<QRect> Rozvrh() const
    {
        QList<QRect> mista;
        for (QAction* polozka : Nabidka->actions())
            mista << Nabidka->actionGeometry(polozka);
        return mista;
    }
    QWidget Okno;
    QMenuBar* Nabidka;
};

struct TZmena {
    const char* Nazev;
    std::function<void(TOknoSNabidkou&)> Proved;
};

class TKMenuBarTest : public VisualTest {};

TEST_F(TKMenuBarTest, ShownAgainLaysItsItemsOutAsQtsMenuBarAfterAChangeWhileHidden)
{
    // Each change is made alone on a new pair of windows; "nothing" is the case where a kept
    // layout is still right.
    const QList<TZmena> zmeny = {
        {"nothing", [](TOknoSNabidkou&) {}},
        {"a title renamed", [](TOknoSNabidkou& o) { o.Nabidka->actions().at(0)->setText(QStringLiteral("&Kontaktní osoba")); }},
        {"a menu hidden", [](TOknoSNabidkou& o) { o.Nabidka->actions().at(1)->setVisible(false); }},
        {"a menu added", [](TOknoSNabidkou& o) { o.Nabidka->addMenu(QStringLiteral("&Nápověda")); }},
        {"a menu removed", [](TOknoSNabidkou& o) { o.Nabidka->removeAction(o.Nabidka->actions().at(0)); }},
        {"the window narrowed", [](TOknoSNabidkou& o) { o.Okno.resize(120, 200); }},
        {"a larger font", [](TOknoSNabidkou& o) {
             // A bar with a font of 9 points goes to 15, so its titles need more room than the
             // first layout gave them.
             QFont pismo = o.Nabidka->font();
             pismo.setPointSize(pismo.pointSize() + 6);
             o.Nabidka->setFont(pismo);
         }},
        {"right to left", [](TOknoSNabidkou& o) { o.Okno.setLayoutDirection(Qt::RightToLeft); }},
    };
    for (const TZmena& zmena : zmeny) {
        SCOPED_TRACE(zmena.Nazev);
        TOknoSNabidkou nase(new TKMenuBar);
        TOknoSNabidkou qt(new QMenuBar);
        // The first show gives each bar a layout it could keep, the change comes while the window
        // is hidden, and the second show must not bring the old layout back. Both windows take the
        // same steps, so only the bar's class differs.
        for (TOknoSNabidkou* okno : {&nase, &qt}) {
            okno->Okno.show();
            okno->Okno.hide();
            zmena.Proved(*okno);
            okno->Okno.show();
        }
        EXPECT_EQ(nase.Rozvrh(), qt.Rozvrh());
        EXPECT_EQ(nase.Nabidka->sizeHint(), qt.Nabidka->sizeHint());
    }
}

} // namespace
