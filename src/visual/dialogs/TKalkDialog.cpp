/*
 * A calculator that works through one entry point: buttons and keyboard both end in Klavesa, which
 * sends each character to the handler for digits, operators, percentages, memory or closing.
 * FVstup holds the text being typed and FX its value, FA the running result, FOperator the
 * operation still waiting for its second number, FL the last result and FM the memory. Zobraz
 * formats a value and stores it as the result, so the caller gets what was shown last. The typing
 * state lies in one structure shared by the windows, and TKalkDialog sets precision and start
 * value before each run.
 */
#include "visual/dialogs/TKalkDialog.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "visual/dialogs/TMemoTiskDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Serves as the number of significant digits, the column width of the history and the limit for
// typed text.
constexpr int Sirka = 14;
// These codes lie below the printable characters, so they cannot collide with digits or operators.
// They act both as button tags and as keys.
constexpr char16_t Pouzij = 1, MC = 2, MR = 3, MPlus = 4, MMinus = 5, Tisk = 7, Zpet = 8, Enter = 13, Cl = 12,
                   Esc = 27;

// What all calculator windows share: the keys pressed last, the state of a
// number being typed and the history's separator line.
struct TSpolecne {
    // Posledni is still the previous key while a key is being handled; Operator and the C key
    // depend on that.
    QChar Posledni, Predposledni;
    // False from the typed separator until the next operator, percentage or C; meanwhile each
    // digit counts as a decimal.
    bool LzeOddelovac = true;
    int Desetinnych = 0;
    // Once set, done reports OK whatever result it is given.
    bool PouzitVysledek = false;
    QString Oddelovac = QStringLiteral("-");
} spolecne;

// The equals sign counts as an operator too, so a calculation can go on from a finished result.
bool JeOperator(QChar key)
{
    return key == u'*' || key == u'+' || key == u'-' || key == u'/' || key == u'=';
}

} // namespace

TFormKalkDialog::TFormKalkDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormKalkDialog"));
    setWindowTitle(QStringLiteral("Kalkulátor"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setMinimumSize(180, 221);
    // Minimum and maximum height are equal, so only the width can change.
    setMaximumHeight(221);
    resize(180, 221);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(2, 2, 2, 2);
    sloupec->setSpacing(2);
    FDisplay = new QLabel(this);
    FDisplay->setObjectName(QStringLiteral("Display"));
    FDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FDisplay->setAutoFillBackground(true);
    FDisplay->setStyleSheet(QStringLiteral("background: white;"));
    sloupec->addWidget(FDisplay);

    auto* mrizka = new QGridLayout;
    mrizka->setSpacing(2);
    struct TTlacitko {
        const char* Text;
        int Tag, Radek, Sloupec;
    };
    // The tag is the character code: "7" has tag 55 and the object name Button_55, by which
    // Tlacitko finds it.
    static const TTlacitko tlacitka[] = {
        {"MC", MC, 0, 0}, {"MR", MR, 0, 1}, {"M +", MPlus, 0, 2}, {"M -", MMinus, 0, 3},
        {"7", '7', 1, 0}, {"8", '8', 1, 1}, {"9", '9', 1, 2}, {"/", '/', 1, 3}, {"%", '%', 1, 4},
        {"4", '4', 2, 0}, {"5", '5', 2, 1}, {"6", '6', 2, 2}, {"*", '*', 2, 3}, {"C", Cl, 2, 4},
        {"1", '1', 3, 0}, {"2", '2', 3, 1}, {"3", '3', 3, 2}, {"-", '-', 3, 3}, {"Tisk", Tisk, 3, 4},
        {"0", '0', 4, 0}, {".", '.', 4, 1}, {"=", '=', 4, 2}, {"+", '+', 4, 3}, {">>", Pouzij, 4, 4},
    };
    for (const TTlacitko& t : tlacitka) {
        auto* tlacitko = new QPushButton(QString::fromLatin1(t.Text), this);
        tlacitko->setObjectName(QStringLiteral("Button_%1").arg(t.Tag));
        tlacitko->setProperty("Tag", t.Tag);
        tlacitko->setFocusPolicy(Qt::NoFocus);
        tlacitko->setAutoDefault(false);
        tlacitko->setFixedHeight(22);
        connect(tlacitko, &QPushButton::clicked, this, [this, t] { Klavesa(QChar(char16_t(t.Tag))); });
        mrizka->addWidget(tlacitko, t.Radek, t.Sloupec);
    }
    sloupec->addLayout(mrizka);
    FTicket = new QPlainTextEdit(this);
    FTicket->setObjectName(QStringLiteral("ScreenTicket"));
    FTicket->setReadOnly(true);
    FTicket->setFocusPolicy(Qt::NoFocus);
    FTicket->setLineWrapMode(QPlainTextEdit::NoWrap);
    FTicket->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont pismo(QStringLiteral("Courier"), 8);
    pismo.setStyleHint(QFont::Monospace);
    FTicket->setFont(pismo);
    sloupec->addWidget(FTicket, 1);

    FHistorie = new QAction(QStringLiteral("Historie"), this);
    FHistorie->setObjectName(QStringLiteral("Historie1"));
    FHistorie->setCheckable(true);
    connect(FHistorie, &QAction::toggled, this, [this](bool zobrazit) { PrepniHistorii(zobrazit); });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(FHistorie);

    // The number of decimals has to be set before VymazVse, which already formats the display with
    // it.
    FDesMista = 4;
    spolecne = TSpolecne();
    VymazVse();
    FM = 0;
}

QPushButton* TFormKalkDialog::Tlacitko(int tag) const
{
    return findChild<QPushButton*>(QStringLiteral("Button_%1").arg(tag));
}

// With the history shown the width may vary from 350 to 400, otherwise it is fixed at 178; the
// height stays.
void TFormKalkDialog::PrepniHistorii(bool zobrazit)
{
    if (zobrazit) {
        setMinimumWidth(350);
        setMaximumWidth(400);
        resize(350, height());
    } else {
        setMinimumWidth(178);
        setMaximumWidth(178);
        resize(178, height());
    }
}

void TFormKalkDialog::SetStart(double value)
{
    FStart = value;
    // The flag survives from the previous run; if it stayed set after ">>", a later cancel through
    // the title bar would end as OK.
    spolecne.PouzitVysledek = false;
    VymazVse();
    FX = value;
    Zobraz(FX);
}

QString TFormKalkDialog::Display() const
{
    return FDisplayText;
}

QStringList TFormKalkDialog::Historie() const
{
    QStringList radky;
    for (QTextBlock b = FTicket->document()->begin(); b.isValid(); b = b.next())
        radky << b.text();
    // An empty text document still has one empty block, which must not count as a history line.
    if (radky.size() == 1 && radky.first().isEmpty())
        radky.clear();
    return radky;
}

// Returns to the start value, not to zero, and leaves the memory and the history alone. FL gets
// the value too: closing keys are not recorded, so the last key may still be an operator from the
// previous run, and Operator would then calculate with FL.
void TFormKalkDialog::VymazVse()
{
    FX = FStart;
    FA = FL = FStart;
    spolecne.LzeOddelovac = true;
    spolecne.Desetinnych = 0;
    FOperator = u' ';
    FVstup.clear();
    Zobraz(FX);
}

// The display shows the value in the number format with 14 significant
// digits; what is shown becomes the result.
void TFormKalkDialog::Zobraz(double hodnota)
{
    // Going through text drops the noise of binary fractions: 0.1 + 0.2 is shown from 0.3, not
    // from 0.30000000000000004.
    const double zaokrouhlena = QString::number(hodnota, 'g', Sirka).toDouble();
    FDisplayText = Format(QStringLiteral("%.") + QString::number(FDesMista) + QStringLiteral("n"), {zaokrouhlena})
        + u' ';
    // The result keeps full precision: with two decimals 1/3 shows as 0.33, but 0.3333... goes to
    // the memory and to the caller.
    FR = hodnota;
    FDisplay->setText(FDisplayText);
}

void TFormKalkDialog::RadekHistorie(const QString& text, bool oddelovac)
{
    FTicket->appendPlainText(text.rightJustified(Sirka, u' '));
    // The line only grows: with two decimals it reaches 14 + 2 = 16 dashes, and a later, smaller
    // precision does not shorten it.
    while (spolecne.Oddelovac.size() < Sirka + FDesMista)
        spolecne.Oddelovac += u'-';
    if (oddelovac)
        FTicket->appendPlainText(spolecne.Oddelovac);
}

double TFormKalkDialog::Vstup() const
{
    QString text = FVstup.trimmed();
    text.replace(u',', u'.');
    return text.isEmpty() ? 0 : text.toDouble();
}

void TFormKalkDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier) {
        spolecne.PouzitVysledek = true;
        done(mrOk);
        return;
    }
    // Caught before QDialog sees them, since it would press a default button on Enter and close
    // the window on Escape.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Klavesa(QChar(Enter)); return;
    case Qt::Key_Escape: Klavesa(QChar(Esc)); return;
    case Qt::Key_Backspace: Klavesa(QChar(Zpet)); return;
    default: break;
    }
    // Keys without text, such as arrows, and combinations with Ctrl go on to the dialog.
    if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier))
        Klavesa(event->text().at(0));
    else
        QDialog::keyPressEvent(event);
}

void TFormKalkDialog::Klavesa(QChar key)
{
    key = key.toUpper();
    if (key == QChar(Enter))
        key = u'=';
    if (key == QChar(Pouzij) || key == QChar(Esc)) {
        // Has to be set before done, which reads it. These keys return at once and are not
        // recorded as the last key.
        spolecne.PouzitVysledek = key == QChar(Pouzij);
        done(spolecne.PouzitVysledek ? mrOk : mrCancel);
        return;
    }
    if (key == QChar(MC)) {
        RadekHistorie(QStringLiteral("MC"));
        FM = 0;
    } else if (key == QChar(MR) || key == u'R') {
        // An operator pressed next calculates with the recalled number.
        FX = FM;
        Zobraz(FX);
        RadekHistorie(FDisplayText + QStringLiteral("MR"));
    } else if (key == QChar(MPlus) || key == u'M' || key == QChar(MMinus)) {
        const bool plus = key != QChar(MMinus);
        FM += plus ? FR : -FR;
        RadekHistorie(FDisplayText + (plus ? QStringLiteral("M+") : QStringLiteral("M-")));
        FOperator = u' ';
        FVstup.clear();
    } else if (key == QChar(Tisk)) {
        Tiskni();
    } else if (key == QChar(Zpet)) {
        Smaz();
    } else if (key == QChar(Cl) || key == u'C') {
        spolecne.LzeOddelovac = true;
        spolecne.Desetinnych = 0;
        // The first C drops only the number being typed: 5 + 7 C 8 = gives 13. A second C right
        // after it clears the whole calculation.
        if (spolecne.Posledni == QChar(Cl)) {
            VymazVse();
            RadekHistorie(QStringLiteral("C"), true);
        } else {
            FX = 0;
            FVstup.clear();
            Zobraz(FX);
        }
        // The letter C is recorded under the button's code, so a letter and a click in a row also
        // count as two presses.
        key = QChar(Cl);
    } else if (key == u'%') {
        Procenta();
    } else if (JeOperator(key)) {
        Operator(key);
    } else if (key == u'.' || key == u',') {
        // A second separator in the same number is ignored; a point is stored as a comma too.
        if (spolecne.LzeOddelovac) {
            spolecne.LzeOddelovac = false;
            spolecne.Desetinnych = 0;
            FVstup += u',';
            FX = Vstup();
            Zobraz(FX);
        }
    } else if (key.isDigit()) {
        Cislice(key);
    }
    // Recorded only after the handlers have run; done earlier, each operator would find itself as
    // the previous key.
    spolecne.Predposledni = spolecne.Posledni;
    spolecne.Posledni = key;
    // Needed for "Error", which Operator writes into the text after Zobraz has already set the
    // label.
    FDisplay->setText(FDisplayText);
    if (QWidget* fokus = focusWidget())
        fokus->clearFocus();
}

void TFormKalkDialog::Smaz()
{
    if (FVstup.endsWith(u',')) {
        FVstup.chop(2);
        spolecne.LzeOddelovac = true;
    } else {
        FVstup.chop(1);
        // Whole digits are deleted here as well, so the count must stop at zero.
        spolecne.Desetinnych = qMax(0, spolecne.Desetinnych - 1);
    }
    FX = Vstup();
    Zobraz(FX);
}

void TFormKalkDialog::Cislice(QChar key)
{
    if (!spolecne.LzeOddelovac) {
        // With two decimals, typing 1,234 leaves 1,23.
        if (spolecne.Desetinnych >= FDesMista)
            return;
        ++spolecne.Desetinnych;
    }
    // Digits are taken until the text has 15 characters, the separator included.
    if (FVstup.size() <= Sirka)
        FVstup += key;
    FX = Vstup();
    Zobraz(FX);
}

// The percentage refers to the first number: 200 + 10 % gives 200 + 200 * 10 / 100 = 220, 200 - 10
// % gives 180 and 200 * 10 % gives 20. Without a pending operator the number stays as it is.
void TFormKalkDialog::Procenta()
{
    spolecne.LzeOddelovac = true;
    spolecne.Desetinnych = 0;
    const QString zobrazeno = FDisplayText;
    switch (FOperator.unicode()) {
    case u'*': RadekHistorie(zobrazeno + QStringLiteral("%*")); FA = FA * FX / 100; break;
    case u'+': RadekHistorie(zobrazeno + QStringLiteral("%+")); FA = FA + FA * FX / 100; break;
    case u'-': RadekHistorie(zobrazeno + QStringLiteral("%-")); FA = FA - FA * FX / 100; break;
    case u'/': RadekHistorie(zobrazeno + QStringLiteral("%/")); FA = FX != 0 ? FA / FX / 100 : 0; break;
    default: RadekHistorie(zobrazeno + QStringLiteral("% ")); FA = FX; break;
    }
    FOperator = u' ';
    // Vstup trims the space away, so the next digit begins a new number.
    FVstup = QStringLiteral(" ");
    Zobraz(FA);
    FL = FX;
    // The result becomes the current number, so after 200 + 10 % the keys + 5 = give 225.
    FX = FA;
    FA = 0;
    RadekHistorie(FDisplayText + QStringLiteral("%="), true);
}

// The pending operator is applied and the key becomes the next one; the
// history notes each number with the key that followed it.
void TFormKalkDialog::Operator(QChar key)
{
    spolecne.LzeOddelovac = true;
    spolecne.Desetinnych = 0;
    // No number was typed since the last operator, so the last result stands in for it: after 2 +
    // 3 = the keys + 4 = give 9, and 5 + = gives 10.
    if (JeOperator(spolecne.Posledni)) {
        FX = FL;
        Zobraz(FX);
    }
    // Written before the calculation, while the display still shows the operand.
    RadekHistorie(FDisplayText + u' ' + key, key == u'=');
    bool chyba = false;
    switch (FOperator.unicode()) {
    case u'*': FA = FA * FX; break;
    case u'+': FA = FA + FX; break;
    case u'-': FA = FA - FX; break;
    case u'/':
        // Dividing by zero continues with 0 as the result and is only marked here.
        chyba = FX == 0;
        FA = chyba ? 0 : FA / FX;
        break;
    default: FA = FX; break;
    }
    FL = FX;
    FX = 0;
    FVstup.clear();
    // After an equals sign nothing is pending, so the next operator just takes over its number.
    FOperator = key == u'=' ? u' ' : key;
    Zobraz(FA);
    FL = FA;
    // Must follow Zobraz, which would overwrite the text.
    if (chyba)
        FDisplayText = QStringLiteral("Error");
}

// The printer is a member, so its settings last from one print to the next.
void TFormKalkDialog::Tiskni()
{
    QPrintDialog dialog(&FTiskarna, this);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    TiskniRadkyTextu(FTiskarna, FTicket->font(), Historie());
}

void TFormKalkDialog::done(int result)
{
    QDialog::done(spolecne.PouzitVysledek ? mrOk : result);
}

// ---- TKalkDialog

TKalkDialog::TKalkDialog(TComponent* owner) : TComponent(owner) {}

// The form has no parent, so nothing else frees it; before the first Execute the pointer is null
// and delete does nothing.
TKalkDialog::~TKalkDialog()
{
    delete FForm;
}

bool TKalkDialog::Execute()
{
    try {
        if (!FForm)
            FForm = new TFormKalkDialog();
        // The precision comes first, because SetStart already formats the value with it. As the
        // form is kept, memory and history carry over between runs.
        FForm->SetDesMista(FPrecision);
        FForm->SetStart(FNumber);
        const int vysledek = TKModalRunner::Current().Spust(*FForm);
        FNumber = FForm->Vysledek();
        return vysledek == mrOk;
    } catch (std::exception& e) {
        // The exception may come from creating the form, and then there is no value to read and
        // Number stays.
        if (FForm)
            FNumber = FForm->Vysledek();
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
}
