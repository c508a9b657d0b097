/*
 * Builds a rich-text edit's context menu from constant tables and carries out its commands on the
 * edit's document. The constructor turns the tables into actions stored by item number, and the
 * later passes for enabling, shortcuts and icons walk the same tables to reach them. A chosen item
 * lands in Klik, which merges simple character changes itself and hands the rest to the paragraph,
 * style, file or object routines. The style routines work together through the edit's own cursor:
 * one widens the selection, the next formats whatever is selected, so their order matters.
 */
#include "visual/controls/KRichEditMenu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/KModalRunner.h"

#include <QActionGroup>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

constexpr int CtrlShift = Qt::CTRL | Qt::SHIFT;

// The font sizes of the text kinds and the indent step, by size class.
constexpr int VelikostiPisma[3][6] = {{8, 9, 10, 12, 12, 14}, {10, 11, 12, 14, 14, 17}, {12, 14, 16, 20, 20, 20}};
// The first five columns follow the order of TDruhTextu; this sixth one is no font size, and
// DejVelikost refuses to read it.
constexpr int SloupecKrokuOdsazeni = 5;
// "Zarovnat do bloku" has an image of its own, whatever the first image.
constexpr int ObrazekDoBloku = 30;

// A submenu's table stands above the table that refers to it, and the row count given there has to
// match: a row added here needs the 3 in MenuHlavni raised too.
const TKRichMenuItem MenuIndex[] = {
    // The index items change the text: a read-only edit offers none.
    {0, "Bez indexu", TKRichMenu::piBezIndexu, 0, -1, true, nullptr, 0},
    {0, "Horní index", TKRichMenu::piHorniIndex, (Qt::CTRL | Qt::Key_Equal).toCombined(), -1, true, nullptr, 0},
    {0, "Dolní index", TKRichMenu::piDolniIndex, CtrlShift | Qt::Key_Equal, -1, true, nullptr, 0},
};
const TKRichMenuItem MenuVelikosti[] = {
    {0, "Malé", TKRichMenu::piMale, 0, -1, true, nullptr, 0},
    {0, "Střední", TKRichMenu::piStredni, 0, -1, true, nullptr, 0},
    {0, "Velké", TKRichMenu::piVelke, 0, -1, true, nullptr, 0},
};
const TKRichMenuItem MenuStyly[] = {
    {0, "Běžný text", TKRichMenu::piBeznyText, 0, -1, true, nullptr, 0},
    {0, "Hlavní nadpis", TKRichMenu::piHlavniNadpis, 0, -1, true, nullptr, 0},
    {0, "Podnadpis", TKRichMenu::piPodnadpis, 0, -1, true, nullptr, 0},
    {0, "Čtvereček", TKRichMenu::piCtverecek, 0, -1, true, nullptr, 0},
    {0, "Odrážka", TKRichMenu::piOdrazka, 0, -1, true, nullptr, 0},
    {0, "Číslovaný seznam", TKRichMenu::piCislovanySeznam, 0, -1, true, nullptr, 0},
    {0, "Čísl. seznam od", TKRichMenu::piCislovanySeznamOd, 0, -1, true, nullptr, 0},
    {0, "Varování", TKRichMenu::piVarovani, 0, -1, true, nullptr, 0},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {0, "Bloky/nabídky", TKRichMenu::piBlokyNabidky, 0, -1, true, nullptr, 0},
    {0, "Klávesy", TKRichMenu::piKlavesy, 0, -1, true, nullptr, 0},
    {0, "Tlačítka", TKRichMenu::piTlacitka, 0, -1, true, nullptr, 0},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {1, "Základní velikost písma", 0, 0, -1, false, MenuVelikosti, 3},
};
const TKRichMenuItem MenuEdit[] = {
    {0, "Krok zpět", TKRichMenu::piKrokZpet, (Qt::CTRL | Qt::Key_Z).toCombined(), 14, true, nullptr, 0},
    {0, "Krok dopředu", TKRichMenu::piKrokDopredu, CtrlShift | Qt::Key_Z, 15, true, nullptr, 0},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {0, "Vyjmout", TKRichMenu::piVyjmout, 0, 16, true, nullptr, 0},
    {0, "Kopírovat", TKRichMenu::piKopirovat, 0, 17, false, nullptr, 0},
    {0, "Vložit", TKRichMenu::piVlozit, 0, 18, true, nullptr, 0},
    {0, "Smazat", TKRichMenu::piSmazat, 0, 19, true, nullptr, 0},
    {0, "Vyber vše", TKRichMenu::piVyberVse, 0, 20, false, nullptr, 0},
};
const TKRichMenuItem MenuHledani[] = {
    {0, "Nové hledání", TKRichMenu::piNoveHledani, (Qt::CTRL | Qt::Key_F).toCombined(), 21, false, nullptr, 0},
    {0, "Další hledání", TKRichMenu::piDalsiHledani, Qt::Key_F3, 22, false, nullptr, 0},
};
// Opening replaces the content, so it is marked as changing the text; saving and printing stay
// available in a read-only edit.
const TKRichMenuItem MenuSoubor[] = {
    {0, "Otevři", TKRichMenu::piOtevri, (Qt::CTRL | Qt::Key_O).toCombined(), 23, true, nullptr, 0},
    {0, "Ulož jako...", TKRichMenu::piUlozJako, 0, 24, false, nullptr, 0},
    {0, "Tisk", TKRichMenu::piTisk, 0, 31, false, nullptr, 0},
};
// This row only gives the number piOtevreneObjekty an action from the start; the real entries are
// made each time the submenu opens.
const TKRichMenuItem MenuOtevreneObjekty[] = {
    {0, "", TKRichMenu::piOtevreneObjekty, 0, -1, false, nullptr, 0},
};
const TKRichMenuItem MenuHlavni[] = {
    {0, "&Tučné", TKRichMenu::piTucne, (Qt::CTRL | Qt::Key_B).toCombined(), 0, true, nullptr, 0},
    {0, "&Kurzíva", TKRichMenu::piKurziva, (Qt::CTRL | Qt::Key_I).toCombined(), 1, true, nullptr, 0},
    {0, "&Podtržené", TKRichMenu::piPodtrzene, (Qt::CTRL | Qt::Key_U).toCombined(), 2, true, nullptr, 0},
    {1, "Index(horní/dolní)", 0, 0, -1, false, MenuIndex, 3},
    {0, "&Font...", TKRichMenu::piFont, CtrlShift | Qt::Key_F, 3, true, nullptr, 0},
    {1, "Styly", 0, 0, -1, false, MenuStyly, 14},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {0, "Zarovnat V&levo", TKRichMenu::piVlevo, (Qt::CTRL | Qt::Key_L).toCombined(), 5, true, nullptr, 0},
    {0, "Zarovnat na &Střed", TKRichMenu::piNaStred, (Qt::CTRL | Qt::Key_E).toCombined(), 6, true, nullptr, 0},
    {0, "Zarovnat Vp&ravo", TKRichMenu::piVpravo, (Qt::CTRL | Qt::Key_R).toCombined(), 7, true, nullptr, 0},
    {0, "Zarovnat do bloku", TKRichMenu::piDoBloku, (Qt::CTRL | Qt::Key_J).toCombined(), ObrazekDoBloku, true, nullptr, 0},
    {0, "O&drážky", TKRichMenu::piOdrazky, CtrlShift | Qt::Key_L, 8, true, nullptr, 0},
    {0, "&Odsadit Doprava", TKRichMenu::piOdsaditDoprava, (Qt::CTRL | Qt::Key_M).toCombined(), 9, true, nullptr, 0},
    {0, "Odsad&it Doleva", TKRichMenu::piOdsaditDoleva, CtrlShift | Qt::Key_M, 10, true, nullptr, 0},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {1, "&Edit", 0, 0, -1, false, MenuEdit, 8},
    {1, "&Hledání", 0, 0, -1, false, MenuHledani, 2},
    {1, "So&ubor", 0, 0, -1, false, MenuSoubor, 3},
    {2, "-", 0, 0, -1, false, nullptr, 0},
    {0, "Zobrazit objekt %1", TKRichMenu::piZobrazitObjekt, 0, -1, false, nullptr, 0},
    {1, "Vložit číslo objektu", 0, 0, -1, true, MenuOtevreneObjekty, 1},
};

// Walks the tables, the submenus' entries after their own.
template <class F>
void ProPolozky(const TKRichMenuItem* tabulka, int pocet, const F& f)
{
    // The callback gets separators and submenu rows as well. Their Cislo is 0, a slot that stays
    // null in FPolozky, so a callback has to test Druh before it uses the number.
    for (int i = 0; i < pocet; ++i) {
        f(tabulka[i]);
        if (tabulka[i].Druh == 1)
            ProPolozky(tabulka[i].Podmenu, tabulka[i].PocetPodmenu, f);
    }
}

// The first family decides. A format without families gives an empty string here and so does not
// match.
bool JeWingdings(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().value(0).compare(u"Wingdings", Qt::CaseInsensitive) == 0;
}

} // namespace

// The edit must already be able to give its document, cursor and image list, as all of them are
// used here. Postav comes first because everything after it reaches into FPolozky or
// FOtevreneObjekty.
TKRichMenu::TKRichMenu(TKRichEdit& edit) : FEdit(edit), FPopup(new QMenu(&edit)), FHledani(edit)
{
    Postav(FPopup, MenuHlavni, int(std::size(MenuHlavni)));
    auto* zarovnani = new QActionGroup(FPopup);
    for (int c : {piVlevo, piNaStred, piVpravo, piDoBloku})
        zarovnani->addAction(FPolozky[c]);
    auto* velikosti = new QActionGroup(FPopup);
    for (int c : {piMale, piStredni, piVelke})
        velikosti->addAction(FPolozky[c]);
    for (int c : {piTucne, piKurziva, piPodtrzene, piOdrazky})
        FPolozky[c]->setCheckable(true);
    // The list of open objects changes while the menu exists, so the submenu is refilled at each
    // opening.
    QObject::connect(FOtevreneObjekty, &QMenu::aboutToShow, FPopup, [this] { NaplnOtevreneObjekty(); });
    FPolozky[piZobrazitObjekt]->setVisible(false);
    SetPrvniImageIndex(0);
    QTextCharFormat vychozi = VychoziVzhled();
    FEdit.setCurrentCharFormat(vychozi);
    FEdit.document()->setDefaultFont(vychozi.font());
    ResetOdstavce();
    SetVelikostPisma(k_vpMale);
}

// The popup is a child of the edit, which deletes it together with its actions.
TKRichMenu::~TKRichMenu() = default;

// Adds the rows in order and calls itself for submenus. Each plain item's action is stored under
// its number, which is how the other methods find it.
void TKRichMenu::Postav(QMenu* menu, const TKRichMenuItem* tabulka, int pocet)
{
    for (int i = 0; i < pocet; ++i) {
        const TKRichMenuItem& p = tabulka[i];
        const QString titulek = QString::fromUtf8(p.Titulek);
        if (p.Druh == 2) {
            menu->addSeparator();
        } else if (p.Druh == 1) {
            QMenu* podmenu = menu->addMenu(titulek);
            // The submenu is recognised by the address of its table, as its row has no item number
            // of its own.
            if (p.Podmenu == MenuOtevreneObjekty)
                FOtevreneObjekty = podmenu;
            Postav(podmenu, p.Podmenu, p.PocetPodmenu);
        } else {
            QAction* akce = menu->addAction(titulek);
            // A Zkratka of 0 gives an empty key sequence, that is, no shortcut.
            akce->setShortcut(QKeySequence(p.Zkratka));
            akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // The shortcuts work while the edit has the focus, menu closed.
            FEdit.addAction(akce);
            const int cislo = p.Cislo;
            // The handler captures this, so the menu object has to live as long as its actions can
            // be triggered.
            QObject::connect(akce, &QAction::triggered, FPopup, [this, cislo] { Klik(cislo); });
            FPolozky[cislo] = akce;
        }
    }
}

QAction* TKRichMenu::DejPolozku(int cislo) const
{
    // Slots 0 and 13 belong to no item and hold null, so those numbers get the same answer as one
    // out of range.
    return cislo > 0 && cislo < int(FPolozky.size()) ? FPolozky[cislo] : nullptr;
}

bool TKRichMenu::Proved(int cislo)
{
    QAction* akce = DejPolozku(cislo);
    if (!akce)
        return false;
    akce->trigger();
    // True says that the item exists, not that its command changed anything.
    return true;
}

void TKRichMenu::AktualizujMenu(bool jenProCteni)
{
    ProPolozky(MenuHlavni, int(std::size(MenuHlavni)), [&](const TKRichMenuItem& p) {
        if (p.Druh == 0 && p.JenZapis)
            FPolozky[p.Cislo]->setEnabled(!jenProCteni);
    });
    // The pass above touches plain items only, so the submenu that inserts object numbers is
    // switched through its own action.
    FOtevreneObjekty->menuAction()->setEnabled(!jenProCteni);
    const QTextCursor kurzor = FEdit.textCursor();
    // Qt's cursor gives the format of one character, normally the one before its position, so a
    // mixed selection shows the state of that character and no blend.
    const QTextCharFormat znak = kurzor.charFormat();
    // Setting a check does not emit triggered, so bringing the checks up to date runs no command.
    // Weights heavier than bold count as bold.
    FPolozky[piTucne]->setChecked(znak.fontWeight() >= QFont::Bold);
    FPolozky[piKurziva]->setChecked(znak.fontItalic());
    FPolozky[piPodtrzene]->setChecked(znak.fontUnderline());
    const Qt::Alignment a = kurzor.blockFormat().alignment();
    const int zarovnani = (a & Qt::AlignHCenter) ? piNaStred
                          : (a & Qt::AlignRight) ? piVpravo
                          : (a & Qt::AlignJustify) ? piDoBloku
                                                   : piVlevo;
    FPolozky[zarovnani]->setChecked(true);
    // Numbered lists count too, so choosing the item inside one takes the list away.
    FPolozky[piOdrazky]->setChecked(kurzor.currentList() != nullptr);
    FPolozky[piMale + int(FVelikost)]->setChecked(true);
}

void TKRichMenu::NajdiCisloObjektu()
{
    const QTextCursor kurzor = FEdit.textCursor();
    // The search gets the text of the caret's paragraph and the caret's offset in it. The result
    // is kept for ZobrazitObjekt, so this has to run before the menu is shown, or the item offers
    // the number found last time.
    FCisloObjektu = DejCisloObjektuRadku(kurzor.block().text(), kurzor.positionInBlock());
    FPolozky[piZobrazitObjekt]->setVisible(!FCisloObjektu.isEmpty());
    FPolozky[piZobrazitObjekt]->setText(QStringLiteral("Zobrazit objekt %1").arg(FCisloObjektu));
}

void TKRichMenu::NastavZkratky(bool zapnout)
{
    ProPolozky(MenuHlavni, int(std::size(MenuHlavni)), [&](const TKRichMenuItem& p) {
        // Switching back on takes the keys from the tables again, so a shortcut set on an action
        // elsewhere is lost.
        if (p.Druh == 0)
            FPolozky[p.Cislo]->setShortcut(zapnout ? QKeySequence(p.Zkratka) : QKeySequence());
    });
}

void TKRichMenu::SetPrvniImageIndex(int prvni)
{
    ProPolozky(MenuHlavni, int(std::size(MenuHlavni)), [&](const TKRichMenuItem& p) {
        // The index is kept on the action so that SetImages can apply another list without the
        // tables. With prvni 100, "Kopírovat" at offset 17 gets image 117, while piDoBloku keeps
        // 30.
        if (p.Druh == 0 && p.Obrazek >= 0)
            FPolozky[p.Cislo]->setProperty("lumraObrazek", p.Cislo == piDoBloku ? p.Obrazek : prvni + p.Obrazek);
    });
    SetImages(FEdit.ImageList());
}

// A null list clears the icons, as does a missing index. Gaps in FPolozky are skipped.
void TKRichMenu::SetImages(TCustomImageList* obrazky)
{
    for (QAction* akce : FPolozky) {
        if (!akce)
            continue;
        const QVariant index = akce->property("lumraObrazek");
        akce->setIcon(obrazky && index.isValid() ? obrazky->Icon(index.toInt()) : QIcon());
    }
}

// The class indexes the table unchecked, so it must be one of the three. A step given earlier by
// SetIndentStep is overwritten.
void TKRichMenu::SetVelikostPisma(TKVelikostPisma velikost)
{
    FVelikost = velikost;
    FKrokOdsazeni = VelikostiPisma[velikost][SloupecKrokuOdsazeni];
    FPolozky[piMale + int(velikost)]->setChecked(true);
    QFont font = FEdit.document()->defaultFont();
    // DejVelikost reads FVelikost, so the class has to be stored before this. Text with a size of
    // its own keeps it; only text without one follows the document's default font.
    font.setPointSize(DejVelikost(dtBezny));
    FEdit.document()->setDefaultFont(font);
}

int TKRichMenu::DejVelikost(int druh) const
{
    // The upper limit on druh keeps the indent column from being returned as a font size.
    if (FVelikost < k_vpMale || FVelikost > k_vpVelke || druh < 0 || druh > dtVarovani)
        return 10;
    return VelikostiPisma[FVelikost][druh];
}

// ---- the commands

void TKRichMenu::Klik(int cislo)
{
    // For a checkable item the check has already flipped when triggered arrives, so isChecked()
    // below is the wanted state: on plain text, choosing bold finds it checked and sets Bold.
    QAction* akce = FPolozky[cislo];
    QTextCursor kurzor = FEdit.textCursor();
    // Starts empty and receives only the properties the command changes; the merge at the end
    // leaves the others as they are. Commands that work in another way return before it.
    QTextCharFormat znak;
    switch (cislo) {
    case piTucne: znak.setFontWeight(akce->isChecked() ? QFont::Bold : QFont::Normal); break;
    case piKurziva: znak.setFontItalic(akce->isChecked()); break;
    case piPodtrzene: znak.setFontUnderline(akce->isChecked()); break;
    case piBezIndexu: znak.setVerticalAlignment(QTextCharFormat::AlignNormal); break;
    case piHorniIndex: znak.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
    case piDolniIndex: znak.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    case piFont: {
        QFontDialog dialog(kurzor.charFormat().font(), &FEdit);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        // Leaving the dialog without OK returns before the merge, so the text keeps its font.
        if (TKModalRunner::Current().Spust(dialog) != mrOk)
            return;
        znak.setFont(dialog.selectedFont());
        break;
    }
    case piKrokZpet: FEdit.undo(); return;
    case piKrokDopredu: FEdit.redo(); return;
    case piVyjmout: FEdit.cut(); return;
    case piKopirovat: FEdit.copy(); return;
    case piVlozit: FEdit.paste(); return;
    case piSmazat: kurzor.removeSelectedText(); return;
    case piVyberVse: FEdit.selectAll(); return;
    case piNoveHledani: FHledani.NoveHledani(); return;
    case piDalsiHledani: FHledani.DalsiHledani(); return;
    case piZobrazitObjekt: ZobrazitObjekt(); return;
    // The classes follow the order of the items: piStredni - piMale is 1, the second row of the
    // size table, with 10 pt text and a step of 17.
    case piMale: case piStredni: case piVelke: SetVelikostPisma(TKVelikostPisma(cislo - piMale)); return;
    case piOtevri: case piUlozJako: case piTisk: Soubor(cislo); return;
    case piOtevreneObjekty: return;
    default:
        // The styles are told apart by range, so their numbers have to stay together from
        // piBeznyText to piTlacitka. What is left goes to Odstavec, which ignores numbers it does
        // not know.
        if (cislo >= piBeznyText && cislo <= piTlacitka)
            Styl(cislo);
        else
            Odstavec(cislo);
        return;
    }
    // Without a selection the format applies to the text typed next.
    FEdit.mergeCurrentCharFormat(znak);
}

void TKRichMenu::Odstavec(int cislo)
{
    QTextCursor kurzor = FEdit.textCursor();
    QTextBlockFormat odstavec = kurzor.blockFormat();
    switch (cislo) {
    case piVlevo: odstavec.setAlignment(Qt::AlignLeft); break;
    case piNaStred: odstavec.setAlignment(Qt::AlignHCenter); break;
    case piVpravo: odstavec.setAlignment(Qt::AlignRight); break;
    case piDoBloku: odstavec.setAlignment(Qt::AlignJustify); break;
    case piOdsaditDoprava: odstavec.setLeftMargin(odstavec.leftMargin() + FKrokOdsazeni); break;
    // The margin stops at zero: with a step of 14, a margin of 20 goes to 6 and then to 0.
    case piOdsaditDoleva: odstavec.setLeftMargin(std::max(0.0, odstavec.leftMargin() - FKrokOdsazeni)); break;
    case piOdrazky:
        // The check has flipped already, so checked means that a list is wanted. Otherwise the
        // caret's whole list is dissolved, not just one paragraph, and from its end, so that the
        // indexes still to come stay valid.
        if (FPolozky[piOdrazky]->isChecked())
            Seznam(0, true);
        else if (QTextList* seznam = kurzor.currentList())
            for (int i = seznam->count() - 1; i >= 0; --i)
                seznam->remove(seznam->item(i));
        // The format read above still carries the paragraph's former list state; merging it now
        // would work against the change just made.
        return;
    default: return;
    }
    kurzor.mergeBlockFormat(odstavec);
}

// Sets each of these properties outright, even the plain ones, so that applying the format also
// removes bold, italic, underline, colour and index. The size follows the current class.
QTextCharFormat TKRichMenu::VychoziVzhled() const
{
    QTextCharFormat f;
    f.setForeground(QColor(Qt::black));
    f.setFontFamilies({FEdit.font().family()});
    f.setFontPointSize(DejVelikost(dtBezny));
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    return f;
}

void TKRichMenu::VychoziDoVyberu(QTextCursor& kurzor) const
{
    // This replaces the character format instead of merging into it, so earlier formatting of the
    // selection does not survive.
    kurzor.setCharFormat(VychoziVzhled());
}

void TKRichMenu::VyberOdstavce()
{
    QTextCursor kurzor = FEdit.textCursor();
    const QTextDocument* dokument = FEdit.document();
    // An empty document has no paragraph text to select; the caret goes to its start.
    if (dokument->isEmpty()) {
        kurzor.setPosition(0);
        FEdit.setTextCursor(kurzor);
        return;
    }
    const int zacatek = dokument->findBlock(kurzor.selectionStart()).position();
    int konec = kurzor.selectionEnd();
    // A selection ending just after a paragraph mark stays in its paragraph.
    if (kurzor.hasSelection() && dokument->findBlock(konec).position() == konec)
        --konec;
    const QTextBlock posledni = dokument->findBlock(konec);
    // The length counts the paragraph mark, but the cursor cannot pass the document's last one.
    // For the paragraphs "ab" and "cd", the second starts at 3 with length 3, and the end is
    // min(6, 5) = 5. The first ends at 3, and widening the selection 0 to 3 again gives 0 to 3,
    // thanks to the step back above.
    konec = std::min(posledni.position() + posledni.length(), dokument->characterCount() - 1);
    kurzor.setPosition(zacatek);
    kurzor.setPosition(konec, QTextCursor::KeepAnchor);
    FEdit.setTextCursor(kurzor);
}

// Works on the paragraphs of the edit's current selection, so callers widen or move that selection
// first. Spacing and indents of their own must be set afterwards, since this wipes them.
void TKRichMenu::ResetOdstavce()
{
    QTextCursor kurzor = FEdit.textCursor();
    if (QTextList* seznam = kurzor.currentList())
        seznam->remove(kurzor.block());
    // The format is set, not merged, so whatever is not named here goes back to Qt's default.
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignLeft);
    f.setTopMargin(2);
    f.setBottomMargin(0);
    f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    f.setTextIndent(0);
    f.setLeftMargin(0);
    f.setIndent(0);
    f.setTabPositions({});
    // No list object in the format: the other selected paragraphs leave their lists too, not only
    // the caret's, which was removed above.
    f.setObjectIndex(-1);
    kurzor.setBlockFormat(f);
}

// Merges the two margins alone and leaves the rest of the paragraph format. It belongs after
// ResetOdstavce, which would put them back to 2 and 0.
void TKRichMenu::Mezery(double pred, double za)
{
    QTextBlockFormat f;
    f.setTopMargin(pred);
    f.setBottomMargin(za);
    FEdit.textCursor().mergeBlockFormat(f);
}

// The styles keep the user's selection: they widen it to whole paragraphs
// while they work and give it back afterwards.
void TKRichMenu::Styl(int cislo)
{
    QTextCursor puvodni = FEdit.textCursor();
    // Kept in members because Ctverecek restores the selection by itself. Only start and length
    // are stored, so a selection made backwards comes back with the caret at its end.
    FVyberZacatek = puvodni.selectionStart();
    FVyberDelka = puvodni.selectionEnd() - puvodni.selectionStart();
    auto vyberOdstavce = [this] {
        // The edit's own cursor is moved, not just a copy, because ResetOdstavce afterwards reads
        // the selection from the edit.
        VyberOdstavce();
        return FEdit.textCursor();
    };
    auto vychoziVyberu = [this] {
        QTextCursor kurzor = FEdit.textCursor();
        VychoziDoVyberu(kurzor);
        return kurzor;
    };
    switch (cislo) {
    case piBeznyText: {
        QTextCursor kurzor = vyberOdstavce();
        VychoziDoVyberu(kurzor);
        ResetOdstavce();
        break;
    }
    case piHlavniNadpis: Nadpis(dtHlavniNadpis); break;
    case piPodnadpis: Nadpis(dtPodnadpis); break;
    case piVarovani: {
        QTextCursor kurzor = vyberOdstavce();
        QTextCharFormat f = VychoziVzhled();
        f.setForeground(QColor(Qt::red));
        f.setFontPointSize(DejVelikost(dtVarovani));
        f.setFontWeight(QFont::Bold);
        kurzor.setCharFormat(f);
        ResetOdstavce();
        break;
    }
    case piOdrazka: Seznam(0, true); break;
    case piCislovanySeznam: Seznam(1, false); break;
    case piCislovanySeznamOd: {
        QString od = QStringLiteral("1");
        TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Číslování odstavce"),
                                                          QStringLiteral("Číslovat od"), od);
        bool cislo = false;
        // Spaces around the number are allowed: " 7 " starts at 7. Text that is no whole number,
        // such as "abc", starts at 1.
        const int start = od.trimmed().toInt(&cislo);
        Seznam(cislo ? start : 1, false);
        break;
    }
    // Returns at once, as the square may add two characters and Ctverecek sets the selection
    // itself.
    case piCtverecek: Ctverecek(); return;
    default: {
        // The character styles work on the selection alone.
        QTextCursor kurzor = vychoziVyberu();
        QTextCharFormat f;
        if (cislo == piBlokyNabidky)
            f.setFontItalic(true);
        else
            f.setFontWeight(QFont::Bold);
        if (cislo == piKlavesy)
            f.setForeground(QColor(Qt::blue));
        else if (cislo == piTlacitka)
            f.setForeground(QColor(128, 0, 128));
        kurzor.mergeCharFormat(f);
        return;
    }
    }
    if (FEdit.document()->isEmpty())
        return;
    QTextCursor kurzor = FEdit.textCursor();
    kurzor.setPosition(FVyberZacatek);
    kurzor.setPosition(FVyberZacatek + FVyberDelka, QTextCursor::KeepAnchor);
    FEdit.setTextCursor(kurzor);
}

// The spacing comes last because ResetOdstavce sets its own. Like the other paragraph styles, it
// leaves the selection widened, and Styl puts it back.
void TKRichMenu::Nadpis(int druh)
{
    VyberOdstavce();
    QTextCursor kurzor = FEdit.textCursor();
    QTextCharFormat f = VychoziVzhled();
    f.setFontPointSize(DejVelikost(druh));
    f.setFontWeight(QFont::Bold);
    kurzor.setCharFormat(f);
    ResetOdstavce();
    Mezery(4, 2);
}

// A list over the paragraphs of the selection: bullets, or numbers from
// the start; the following lines indented by the step.
void TKRichMenu::Seznam(int start, bool odrazky)
{
    // Takes the paragraphs out of any former list and clears their margins, so that the old indent
    // does not add to that of the new list.
    ResetOdstavce();
    QTextListFormat f;
    f.setStyle(odrazky ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
    // The first number travels as a property of the list format; for bullets start is ignored.
    if (!odrazky)
        f.setProperty(VlastnostPrvnihoCisla, start);
    f.setIndent(1);
    // A list indent of 1 is one indent width, so a step of 14 moves the list by 14. The width
    // belongs to the whole document, so lists made earlier shift with it.
    FEdit.document()->setIndentWidth(FKrokOdsazeni);
    FEdit.textCursor().createList(f);
    // The list could be made from a partial selection, but the character look has to cover the
    // paragraphs whole.
    VyberOdstavce();
    QTextCursor kurzor = FEdit.textCursor();
    VychoziDoVyberu(kurzor);
    // The bullet takes its look from the paragraph's own format.
    kurzor.setBlockCharFormat(VychoziVzhled());
}

// A square of the symbol font and a tab lead the paragraph; a paragraph
// that has one already keeps it.
void TKRichMenu::Ctverecek()
{
    VyberOdstavce();
    QTextDocument* dokument = FEdit.document();
    const int zacatek = FEdit.textCursor().selectionStart();
    int konec = FEdit.textCursor().selectionEnd();
    QTextCursor prvni(dokument);
    prvni.setPosition(zacatek);
    // The format read from a cursor is that of the character before its position, so the cursor
    // steps over the first character to learn its font.
    prvni.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (!JeWingdings(prvni.charFormat())) {
        QTextCursor vloz(dokument);
        vloz.setPosition(zacatek);
        // Read before the square goes in, so that the tab takes the look of the original text and
        // not the symbol font.
        const QTextCharFormat puvodni = vloz.charFormat();
        QTextCharFormat ctverec = VychoziVzhled();
        ctverec.setFontFamilies({QStringLiteral("Wingdings")});
        ctverec.setFontWeight(QFont::Bold);
        ctverec.setFontPointSize(DejVelikost(dtCtverecek));
        vloz.insertText(QStringLiteral("q"), ctverec);
        vloz.insertText(QStringLiteral("\t"), puvodni);
        // The square and the tab moved the text by two: a paragraph from 10 to 20 now ends at 22,
        // and the text to style runs from 12 to 22.
        konec += 2;
    }
    // The square and its tab keep their look; the text behind them is styled.
    QTextCursor text(dokument);
    text.setPosition(std::min(zacatek + 2, dokument->characterCount() - 1));
    // The lower bound is the start limited just above, so it cannot exceed the upper one, which
    // std::clamp requires. A paragraph with nothing behind its tab gives an empty range, not a
    // reversed one.
    text.setPosition(std::clamp(konec, text.position(), dokument->characterCount() - 1), QTextCursor::KeepAnchor);
    // ResetOdstavce works on the edit's selection, so the text has to be selected there first.
    FEdit.setTextCursor(text);
    ResetOdstavce();
    QTextCharFormat f = VychoziVzhled();
    f.setFontWeight(QFont::Bold);
    f.setFontPointSize(DejVelikost(dtCtverecek));
    text.setCharFormat(f);
    // The negative text indent pulls the first line back by the left margin, 12 - 12 = 0, which
    // leaves room for the square while the following lines start at 12. It has to come after the
    // reset, which clears margins and tabs.
    QTextBlockFormat odstavec;
    odstavec.setLeftMargin(12);
    odstavec.setTextIndent(-12);
    odstavec.setTabPositions({QTextOption::Tab(12, QTextOption::LeftTab)});
    odstavec.setTopMargin(8);
    odstavec.setBottomMargin(2);
    text.mergeBlockFormat(odstavec);
    // Both ends are limited to the last position a cursor can take in the document.
    QTextCursor vyber(dokument);
    vyber.setPosition(std::min(FVyberZacatek, dokument->characterCount() - 1));
    vyber.setPosition(std::min(FVyberZacatek + FVyberDelka, dokument->characterCount() - 1), QTextCursor::KeepAnchor);
    FEdit.setTextCursor(vyber);
}

// ---- files, print, objects

QString TKRichMenu::UlozDoSouboru(const QString& soubor) const
{
    QString nazev = soubor;
    // The test ignores case: "a.rtf" stays as it is, while "a.txt" becomes "a.txt.RTF".
    if (!nazev.toUpper().endsWith(QStringLiteral(".RTF")))
        nazev += QStringLiteral(".RTF");
    QFile vystup(nazev);
    // An existing file is emptied on opening. A failed open and a failed write end in the same
    // exception, with the system's reason in its text.
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate) || vystup.write(FEdit.SaveToStream()) < 0)
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze zapsat: %2")
                                     .arg(nazev, vystup.errorString())
                                     .toStdString());
    return nazev;
}

void TKRichMenu::Tiskni(QPrinter& tiskarna) const
{
    FEdit.Print(QStringLiteral("Lumravia RTF"), tiskarna);
}

void TKRichMenu::Soubor(int cislo)
{
    // Printing needs no file, so it is finished before the file dialog is prepared.
    if (cislo == piTisk) {
        QPrinter tiskarna;
        QPrintDialog dialog(&tiskarna, &FEdit);
        if (TKModalRunner::Current().Spust(dialog) == mrOk)
            Tiskni(tiskarna);
        return;
    }
    const TKNavrhUlozeni navrh = FEdit.NavrhUlozeni();
    QFileDialog dialog(&FEdit, cislo == piUlozJako ? navrh.Titulek : QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (cislo == piUlozJako) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("RTF soubor (*.RTF)"));
        dialog.selectFile(navrh.Soubor);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    const QString soubor = dialog.selectedFiles().constFirst();
    if (cislo == piUlozJako) {
        UlozDoSouboru(soubor);
        return;
    }
    QFile vstup(soubor);
    // Throws before the edit is touched, so its content stays when the file cannot be opened.
    if (!vstup.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze otevřít: %2")
                                     .arg(soubor, vstup.errorString())
                                     .toStdString());
    FEdit.LoadFromStream(vstup.readAll());
}

// Uses the number stored by the last NajdiCisloObjektu, not the caret's present place. Without a
// connection or a number it does nothing; an unknown number is reported to the user.
void TKRichMenu::ZobrazitObjekt()
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || FCisloObjektu.isEmpty())
        return;
    const QString id = session->DejIdObjPodleCis(FCisloObjektu, QStringLiteral("OB"));
    if (id.isEmpty()) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Objekt s číslem \"%1\" nenalezen.").arg(FCisloObjektu));
        return;
    }
    TKDatObjekt objekt;
    if (objekt.Stabilizuj(id))
        DejHlavniOkno().ProhlObjct(objekt, FEdit.window());
}

void TKRichMenu::NaplnOtevreneObjekty()
{
    FOtevreneObjekty->clear();
    QAction* prazdna = FOtevreneObjekty->addAction(QString());
    prazdna->setEnabled(false);
    // clear() may have deleted the previous placeholder, while NastavZkratky and SetImages use the
    // stored pointer, so the number is given a live action at once.
    FPolozky[piOtevreneObjekty] = prazdna;
    for (const TOtevrenyObjekt& o : DejHlavniOkno().OtevreneObjekty()) {
        QAction* akce = FOtevreneObjekty->addAction(o.Titulek);
        // A copy of the id goes into the handler, which runs long after the loop's element is
        // gone.
        const QString id = o.IdObjektu;
        QObject::connect(akce, &QAction::triggered, FPopup, [this, id] { VlozCisloObjektu(id); });
    }
    // More than one action means that at least one object was added. removeAction only takes the
    // placeholder out of the menu without deleting it, so the pointer in FPolozky stays valid.
    if (FOtevreneObjekty->actions().size() > 1)
        FOtevreneObjekty->removeAction(prazdna);
}

void TKRichMenu::VlozCisloObjektu(const QString& idObjektu)
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session || idObjektu.isEmpty())
        return;
    // A selection, if there is one, is replaced by the number.
    FEdit.textCursor().insertText(session->DejCisloObjektu(idObjektu));
}
