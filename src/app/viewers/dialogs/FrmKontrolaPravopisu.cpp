/*
 * Walks the text of an edit word by word and lets the user skip, replace or stop at each word the
 * dictionary rejects. The Kontrola overloads end in one template, which hands the document and a
 * way of selecting text to a shared loop. That loop drives a single TFormKontrolaPravopisu: it
 * sets the word, runs the dialog modally, then reads the result code and Nahrada to decide what
 * happens to the document.
 */
#include "app/viewers/dialogs/FrmKontrolaPravopisu.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KTabulkoveCiselniky.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPravopis.h"
#include "visual/forms/KModalRunner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

// The check over the edit's document; vyber selects a word in the edit.
void Zkontroluj(QWidget* okno, QTextDocument& dokument, const std::function<void(const QTextCursor&)>& vyber,
                const TKPravopis& pravopis)
{
    // Created at the first misspelled word and reused for the later ones, so a text without
    // mistakes opens no dialog.
    std::unique_ptr<TFormKontrolaPravopisu> dialog;
    QString text = dokument.toPlainText();
    std::vector<TKSlovoTextu> slova = SlovaKKontrole(text);
    for (size_t i = 0; i < slova.size(); ++i) {
        const TKSlovoTextu slovo = slova[i];
        const QString vyraz = text.mid(slovo.Pozice, slovo.Delka);
        if (pravopis.JeSpravne(vyraz))
            continue;
        // The word's offset in the plain text serves directly as a document position, so text must
        // match the document at this point; hence it is read again after each replacement.
        QTextCursor kurzor(&dokument);
        kurzor.setPosition(slovo.Pozice);
        kurzor.setPosition(slovo.Pozice + slovo.Delka, QTextCursor::KeepAnchor);
        vyber(kurzor);
        if (!dialog)
            dialog = std::make_unique<TFormKontrolaPravopisu>(okno);
        dialog->NastavSlovo(vyraz, pravopis.Navrhy(vyraz));
        const int vysledek = TKModalRunner::Current().Spust(*dialog);
        // mrOk with an empty replacement takes neither branch and moves on like a skip, so a word
        // can't be deleted this way. Results other than mrOk and mrIgnore end the loop, and the
        // closing message still follows.
        if (vysledek == mrOk && !dialog->Nahrada().isEmpty()) {
            kurzor.insertText(dialog->Nahrada());
            vyber(kurzor);
            // The words after the replacement are found again in the new text.
            text = dokument.toPlainText();
            slova = SlovaKKontrole(text, kurzor.position());
            // The ++i of the loop wraps this to 0, the first word of the new list. Replacing "teh"
            // in "teh cat" by "the" leaves the cursor at 3, so the search resumes there and the
            // replacement itself isn't checked.
            i = size_t(-1);
        } else if (vysledek != mrOk && vysledek != mrIgnore) {
            break;
        }
    }
    TAppContext::Current().UserInteraction().ShowMessage(QStringLiteral("Kontrola pravopisu dokončena"));
}

// A template because QPlainTextEdit and QTextEdit share no base class offering textCursor,
// setTextCursor and document. The cursor goes to the start first, which also drops the user's
// selection.
template <typename Edit>
void ZkontrolujEdit(Edit& edit, const TKPravopis& pravopis)
{
    QTextCursor zacatek = edit.textCursor();
    zacatek.movePosition(QTextCursor::Start);
    edit.setTextCursor(zacatek);
    Zkontroluj(edit.window(), *edit.document(), [&edit](const QTextCursor& kurzor) { edit.setTextCursor(kurzor); }, pravopis);
}

// The dictionary of the language; a language without its Windows
// identifier or without a dictionary raises with the reason.
TKPravopis PravopisJazyka(const QString& kodJazyka)
{
    // An object without a language is written in the system's own, Czech.
    const QString kod = kodJazyka.isEmpty() ? QStringLiteral("CSY") : kodJazyka;
    bool cislo = false;
    // The identifier is hexadecimal text: "0405" would give 1029. Text that doesn't parse leaves
    // cislo false and ends in the same exception as a missing dictionary.
    const int id = HexKodJazyka(TDbZakl::Current().WDbLumravia(), kod).toInt(&cislo, 16);
    const QString slovnik = cislo ? SlovnikJazyka(id) : QString();
    if (slovnik.isEmpty())
        throw ExceptLumravia(QStringLiteral("Neexistuje příslušný jazyk ani slovník kontroly pravopisu!"));
    return TKPravopis(slovnik);
}

} // namespace

void Kontrola(QPlainTextEdit& memo, const TKPravopis& pravopis)
{
    ZkontrolujEdit(memo, pravopis);
}

void Kontrola(QTextEdit& edit, const TKPravopis& pravopis)
{
    ZkontrolujEdit(edit, pravopis);
}

void Kontrola(QPlainTextEdit& memo, const QString& kodJazyka)
{
    // The dictionary is found before the edit is touched, so an unknown language raises with the
    // cursor and text unchanged. The temporary lives until the whole check returns.
    Kontrola(memo, PravopisJazyka(kodJazyka));
}

void Kontrola(QTextEdit& edit, const QString& kodJazyka)
{
    Kontrola(edit, PravopisJazyka(kodJazyka));
}

TFormKontrolaPravopisu::TFormKontrolaPravopisu(QWidget* owner)
    : TKForm(owner), FEdNoveSlovo(new QLineEdit(this)), FEdSlovo(new QLineEdit(this)),
      FListBoxAlter(new QListWidget(this))
{
    setObjectName(QStringLiteral("FormKontrolaPravopisu"));
    setWindowTitle(QStringLiteral("Kontrola pravopisu"));
    resize(304, 208);
    FEdSlovo->setObjectName(QStringLiteral("EdSlovo"));
    FEdSlovo->setReadOnly(true);
    FEdNoveSlovo->setObjectName(QStringLiteral("EdNoveSlovo"));
    FListBoxAlter->setObjectName(QStringLiteral("ListBoxAlter"));
    auto* preskocit = new QPushButton(QStringLiteral("Přeskočit"), this);
    auto* nahradit = new QPushButton(QStringLiteral("Nahradit"), this);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    nahradit->setDefault(true);
    auto* mrizka = new QGridLayout;
    mrizka->addWidget(new QLabel(QStringLiteral("Chybné slovo:"), this), 0, 0);
    mrizka->addWidget(FEdSlovo, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Nahradit:"), this), 1, 0);
    mrizka->addWidget(FEdNoveSlovo, 1, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Návrhy:"), this), 2, 0, Qt::AlignTop);
    mrizka->addWidget(FListBoxAlter, 2, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(preskocit);
    tlacitka->addWidget(nahradit);
    tlacitka->addWidget(storno);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addLayout(mrizka);
    rozvrh->addLayout(tlacitka);
    // Choosing a suggestion overwrites the replacement field; the field can still be edited by
    // hand afterwards.
    connect(FListBoxAlter, &QListWidget::currentTextChanged, FEdNoveSlovo, &QLineEdit::setText);
    connect(preskocit, &QPushButton::clicked, this, [this] {
        FNahrada.clear();
        done(mrIgnore);
    });
    connect(nahradit, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrAbort); });
    // Runs for every way of finishing the dialog, so a replacement from the previous word can't
    // survive into a later skip or abort of the reused window.
    connect(this, &QDialog::finished, this, [this](int vysledek) {
        FNahrada = vysledek == mrOk ? FEdNoveSlovo->text() : QString();
    });
}

void TFormKontrolaPravopisu::NastavSlovo(const QString& slovo, const QStringList& navrhy)
{
    FEdSlovo->setText(slovo);
    FListBoxAlter->clear();
    FListBoxAlter->addItems(navrhy);
    // Must come before the row is selected: setCurrentRow fills the field through
    // currentTextChanged, and clearing later would lose that suggestion. Without suggestions the
    // field stays empty.
    FEdNoveSlovo->clear();
    if (!navrhy.isEmpty())
        FListBoxAlter->setCurrentRow(0);
}
