#include "GalleryRichTextPage.h"

#include "visual/controls/KRichEditMenu.h"
#include "visual/controls/TKRichEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>

namespace {

// A note as users write them: a heading, bullets, a link, a mail address
// and an object number; the caret on the number, as a right click leaves it.
TKRichEdit* Poznamka(QWidget* stranka, bool jenProCteni)
{
    auto* edit = new TKRichEdit(stranka);
    edit->setFixedHeight(140);
    edit->setPlainText(QStringLiteral("Předání zakázky\nCeník je na https://www.firma.cz/cenik\n"
                                      "dotazy posílejte na obchod@firma.cz\nfaktura FV-2026/0045 čeká na úhradu\n"
                                      "m2 a H2O\npodklady zaslat do pátku"));
    QTextCursor kurzor = edit->textCursor();
    kurzor.setPosition(0);
    edit->setTextCursor(kurzor);
    edit->ProvedPolozkuMenu(TKRichMenu::piHlavniNadpis);
    const QTextBlock odrazky = edit->document()->findBlockByNumber(1);
    kurzor.setPosition(odrazky.position());
    kurzor.setPosition(edit->document()->findBlockByNumber(3).position() + 3, QTextCursor::KeepAnchor);
    edit->setTextCursor(kurzor);
    edit->StylOdrazka();
    const QTextBlock index = edit->document()->findBlockByNumber(4);
    kurzor.setPosition(index.position() + 1);
    kurzor.setPosition(index.position() + 2, QTextCursor::KeepAnchor);
    edit->setTextCursor(kurzor);
    edit->ProvedPolozkuMenu(TKRichMenu::piHorniIndex);
    kurzor.setPosition(index.position() + 6);
    kurzor.setPosition(index.position() + 7, QTextCursor::KeepAnchor);
    edit->setTextCursor(kurzor);
    edit->ProvedPolozkuMenu(TKRichMenu::piDolniIndex);
    kurzor.setPosition(edit->document()->findBlockByNumber(5).position());
    edit->setTextCursor(kurzor);
    edit->ProvedPolozkuMenu(TKRichMenu::piCtverecek);
    kurzor.setPosition(edit->document()->findBlockByNumber(3).position() + 12);
    edit->setTextCursor(kurzor);
    edit->SetReadOnly(jenProCteni);
    return edit;
}

// The edit's own menu laid on the page as it opens over the edit.
QMenu* OtevrenaNabidka(TKRichEdit* edit, QWidget* stranka)
{
    edit->PriOtevreniMenu();
    QMenu* nabidka = edit->Menu().Popup();
    nabidka->setParent(stranka, Qt::Widget);
    return nabidka;
}

QWidget* VytvorStrankuFormatovanehoTextu(TGalerie&)
{
    auto* stranka = new QWidget;
    auto* mrizka = new QGridLayout(stranka);
    int sloupec = 0;
    for (bool jenProCteni : {false, true}) {
        mrizka->addWidget(new QLabel(jenProCteni ? QStringLiteral("Jen pro čtení") : QStringLiteral("Úpravy"), stranka),
                          0, sloupec);
        TKRichEdit* edit = Poznamka(stranka, jenProCteni);
        mrizka->addWidget(edit, 1, sloupec);
        mrizka->addWidget(OtevrenaNabidka(edit, stranka), 2, sloupec, Qt::AlignTop | Qt::AlignLeft);
        ++sloupec;
    }
    mrizka->setRowStretch(2, 1);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaFormatovanehoTextu()
{
    return {QStringLiteral("formatovany-text"), QStringLiteral("Formátovaný text"), VytvorStrankuFormatovanehoTextu, {}};
}
