/*
 * Searches a text edit forward, driven by a small window that is created on first need and then
 * reused. NoveHledani picks the text and shows the window; its button copies the text and options
 * back through SetHledani and calls DalsiHledani. DalsiHledani can also be called alone and
 * repeats the search with the values last stored.
 */
#include "visual/controls/KHledaniTextu.h"

#include "nonvisual/framework/KSlovaRadku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>

// The find window: the text and its two options. It stays open beside the
// edit, so it is shown, not run modally.
class TKOknoHledani : public QDialog {
public:
    TKOknoHledani(QWidget* parent, const std::function<void()>& hledej) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Hledání"));
        auto* rozlozeni = new QVBoxLayout(this);
        rozlozeni->addWidget(Text = new QLineEdit(this));
        rozlozeni->addWidget(VelikostPismen = new QCheckBox(QStringLiteral("Rozlišovat velikost písmen"), this));
        rozlozeni->addWidget(CelaSlova = new QCheckBox(QStringLiteral("Celá slova"), this));
        auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close, this);
        QPushButton* najdi = tlacitka->addButton(QStringLiteral("Najít další"), QDialogButtonBox::ActionRole);
        najdi->setDefault(true);
        rozlozeni->addWidget(tlacitka);
        connect(najdi, &QPushButton::clicked, this, hledej);
        // Closing only hides the window, so its checkboxes keep their state for the next showing.
        connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::hide);
    }

    QLineEdit* Text;
    QCheckBox* VelikostPismen;
    QCheckBox* CelaSlova;
};

TKHledaniTextu::TKHledaniTextu(QTextEdit& edit) : FEdit(edit) {}

// Defined here because unique_ptr needs the complete TKOknoHledani to delete it, and the header
// only declares that class.
TKHledaniTextu::~TKHledaniTextu() = default;

void TKHledaniTextu::SetHledani(const QString& text, bool velikostPismen, bool celaSlova)
{
    FHledany = text;
    FVelikostPismen = velikostPismen;
    FCelaSlova = celaSlova;
}

void TKHledaniTextu::NoveHledani()
{
    const QTextCursor kurzor = FEdit.textCursor();
    int zacatek = 0;
    // The text is stored at once, so DalsiHledani can search for it even before the window's
    // button is pressed.
    FHledany = kurzor.hasSelection() ? kurzor.selectedText()
                                     : DejSlovoRadku(kurzor.block().text(), kurzor.positionInBlock(), zacatek);
    if (!FOkno)
        FOkno = std::make_unique<TKOknoHledani>(&FEdit, [this] {
            SetHledani(FOkno->Text->text(), FOkno->VelikostPismen->isChecked(), FOkno->CelaSlova->isChecked());
            DalsiHledani();
        });
    FOkno->Text->setText(FHledany);
    FOkno->show();
}

bool TKHledaniTextu::DalsiHledani()
{
    // Pressing the window's button with an empty text also ends here, and the field is filled
    // again from the selection or caret.
    if (FHledany.isEmpty()) {
        NoveHledani();
        return false;
    }
    QTextDocument::FindFlags volby;
    if (FVelikostPismen)
        volby |= QTextDocument::FindCaseSensitively;
    if (FCelaSlova)
        volby |= QTextDocument::FindWholeWords;
    // Starting at the selection's end steps past the previous hit: in "abab" a search for "ab"
    // selects 0 to 2, then 2 to 4.
    const QTextCursor nalez = FEdit.document()->find(FHledany, FEdit.textCursor().selectionEnd(), volby);
    FEdit.setFocus();
    if (nalez.isNull()) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Hledaný výraz \"%1\" nenalezen").arg(FHledany));
        return false;
    }
    FEdit.setTextCursor(nalez);
    return true;
}
