/*
 * Builds the free memo and the data-bound memo on a common base that finds the word at a position,
 * starts a mail to it and inserts signatures. The editor holds lines separated by LF, while stored
 * text uses CR LF, so text is converted on the way in and out. The data-bound memo exchanges its
 * text with the field through the data link's callbacks, and FNacita tells loading from typing.
 * Its editability is worked out again when the link's state, the field's value or the read-only
 * flag changes, and it drives both the read-only state and the colour.
 */
#include "visual/controls/KMemo.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KTextyObjektu.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/FormatUtils.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>

namespace {

bool JeKlavesaPodpisu(const QKeyEvent* event)
{
    // The comparison asks for exactly Ctrl and Alt, so the keypad flag is masked out first; with
    // Shift held as well the key is not taken as the signature key.
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == Qt::Key_J && mod == (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

QString OcistiAdresu(const QString& slovo)
{
    static const QString Pred = QStringLiteral("<([{\"'");
    static const QString Za = QStringLiteral(".,;:!?>)]}\"'");
    qsizetype zacatek = 0;
    qsizetype konec = slovo.size();
    // The two sets differ: a leading full stop stays, a trailing one goes. From "(slovo)," the
    // first loop drops "(", the second drops "," and then ")", which leaves "slovo". The tests of
    // the bounds let a word of punctuation alone end as an empty text.
    while (zacatek < konec && Pred.contains(slovo.at(zacatek)))
        ++zacatek;
    while (konec > zacatek && Za.contains(slovo.at(konec - 1)))
        --konec;
    return slovo.mid(zacatek, konec - zacatek);
}

void OtevriNovyMail(const QString& adresa, QWidget* vlastnik)
{
    TKBaseZadostOprohlizec zadost;
    TKDatObjekt mail;
    mail.SetKodTridy(QStringLiteral("OBKOEM"));
    // The request gets a pointer to a local object, and both end with this function, so neither
    // may be used after ProhlZadost returns.
    zadost.SetObjekt(&mail);
    zadost.SetRezim(4);
    zadost.SetPredatZadost(0);
    zadost.DejParams()
        ->CreateParam(TFieldType::ftString, QStringLiteral("Adresa_Komu"), TParamType::ptInput)
        ->SetAsString(adresa);
    DejHlavniOkno().ProhlZadost(zadost, vlastnik);
}

TKVazbaDat VazbaNapovedyPole(const QString& dataFieldHelp)
{
    if (dataFieldHelp.isEmpty())
        return {};
    // The cast gives null when the global object is of another type; that, a missing dictionary
    // and an unknown field name all end in the empty binding.
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    TWbField* field = glob && glob->DatovySlovnik() ? glob->DatovySlovnik()->DejField(dataFieldHelp) : nullptr;
    if (!field)
        return {};
    return {2, nullptr, nullptr, field};
}

// ---- TKMemoZaklad

TKMemoZaklad::TKMemoZaklad(QWidget* parent) : QPlainTextEdit(parent), FAkceEmail(std::make_unique<TAction>())
{
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FAkceEmail->SetCaption(QStringLiteral("Poslat e-mail"));
    FAkceEmail->SetHint(QStringLiteral("Poslat e-mail"));
    FAkceEmail->OnExecute = [this](TObject*) { PoslatEmail(); };
}

TKMemoZaklad::~TKMemoZaklad() = default;

QString TKMemoZaklad::DejSlovo(int pozice, int& zacatek, int& delka) const
{
    const QTextBlock radek = document()->findBlock(pozice);
    int zacatekVRadku = 0;
    // The line search works with positions inside the block, so the block's start is subtracted
    // here and added to the result below. In a block starting at 40, position 47 is searched as 7,
    // and a word found at 5 is reported as starting at 45.
    const QString slovo = DejSlovoRadku(radek.text(), pozice - radek.position(), zacatekVRadku);
    zacatek = radek.position() + zacatekVRadku;
    delka = int(slovo.size());
    return slovo;
}

void TKMemoZaklad::PoslatEmail()
{
    int zacatek = 0;
    int delka = 0;
    const QString slovo = DejSlovo(textCursor().selectionStart(), zacatek, delka);
    if (!slovo.contains(QLatin1Char('@'))) {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgInfo(QStringLiteral("Slovo \"%1\" není emailová adresa.").arg(slovo), QString(), mbOK, 0, kve_0,
                          QString());
        return;
    }
    OtevriNovyMail(OcistiAdresu(slovo), window());
}

void TKMemoZaklad::VlozPodpis()
{
    if (FTypPodpisu == k_tpShort) {
        TKSQLConnection* session = DejKSQLConnection();
        const QString jmeno = session ? session->LoginFullName() : QString();
        // This replaces what the user had on the clipboard. Without a session the name is empty
        // and the text begins with the comma.
        QApplication::clipboard()->setText(jmeno + QStringLiteral(", ") + DateToStr(Date()));
        // Not glued to the word before the caret.
        QTextCursor kurzor = textCursor();
        // The block start is tested first, so the character before the caret is not asked for at
        // position 0, where there is none.
        if (!kurzor.atBlockStart() && !document()->characterAt(kurzor.position() - 1).isSpace())
            kurzor.insertText(QStringLiteral(" "));
        paste();
        return;
    }
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    if (!user)
        return;
    QString podpis = user->DejPodpis();
    podpis.replace(CrLf, QStringLiteral("\n"));
    QTextCursor kurzor = textCursor();
    // Moving without keeping the anchor drops the selection of this cursor, so the insertion
    // replaces no text; the added line end pushes the caret's line below the signature.
    kurzor.movePosition(QTextCursor::StartOfBlock);
    kurzor.insertText(podpis + QLatin1Char('\n'));
}

void TKMemoZaklad::keyPressEvent(QKeyEvent* event)
{
    if (JeKlavesaPodpisu(event)) {
        VlozPodpis();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The mail action is reached through the memo's own context menu.
void TKMemoZaklad::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->addSeparator();
    QAction* email = menu->addAction(FAkceEmail->Caption());
    // The word under the pointer, as the caret would stand there.
    const int pozice = cursorForPosition(event->pos()).position();
    // The caret moves only when the action is chosen, so closing the menu leaves caret and
    // selection alone. The move must come before Execute(), because PoslatEmail() takes its word
    // from the selection start.
    QObject::connect(email, &QAction::triggered, this, [this, pozice] {
        QTextCursor kurzor = textCursor();
        kurzor.setPosition(pozice);
        setTextCursor(kurzor);
        FAkceEmail->Execute();
    });
    menu->exec(event->globalPos());
}

// ---- TKMemo

TKMemo::TKMemo(QWidget* parent) : TKMemoZaklad(parent) {}

QString TKMemo::LinesText() const
{
    return toPlainText().replace(QLatin1Char('\n'), CrLf);
}

void TKMemo::SetLinesText(const QString& text)
{
    QString radky = text;
    radky.replace(CrLf, QStringLiteral("\n"));
    setPlainText(radky);
}

void TKMemo::LoadAsObjClob(const QString& idObjektu, const QString& kod)
{
    if (idObjektu.isEmpty()) {
        clear();
        return;
    }
    try {
        TKSQLConnection* session = DejKSQLConnection();
        if (!session)
            return;
        // The text is read before the lines are replaced, so a failed read is reported and the
        // former lines stay.
        SetLinesText(NactiTextObjektu(*session, idObjektu, kod));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LoadAsObjClob"));
    }
}

void TKMemo::SaveAsObjClob(const QString& idObjektu, const QString& kod)
{
    try {
        TKSQLConnection* session = DejKSQLConnection();
        if (!session)
            return;
        UlozTextObjektu(*session, idObjektu, kod, LinesText());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SaveAsObjClob"));
    }
}

TKVazbaDat TKMemo::DejDataset() const
{
    return VazbaNapovedyPole(FDataFieldHelp);
}

// ---- TKDBMemo

TKDBMemo::TKDBMemo(QWidget* parent) : TKMemoZaklad(parent), TKDataControl(this)
{
    DataLink().OnDataChange = [this] { NactiZPole(); };
    DataLink().OnActiveChange = [this] { Obnov(); };
    DataLink().OnEditingChange = [this] { Obnov(); };
    DataLink().OnUpdateData = [this] {
        if (TField* field = Field())
            field->SetAsString(toPlainText().replace(QLatin1Char('\n'), CrLf));
    };
    // Loading a text emits this signal just as typing does; FNacita keeps a loaded record from
    // starting an edit. For typed text Edit() is asked first, and the link is marked modified only
    // when it agrees.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!FNacita && DataLink().Edit())
            DataLink().Modified();
    });
    Obnov();
}

void TKDBMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    Obnov();
}

bool TKDBMemo::JeEditovatelny() const
{
    return isEnabled() && !FReadOnly && JeVEditaci(DataLink().DataSet());
}

void TKDBMemo::NastavBarvu(bool editovatelny)
{
    // Focus influences the colour only when FVyzlucovat is set.
    NastavBarvuPole(this, {editovatelny, FVyzlucovat && hasFocus(), false});
}

void TKDBMemo::NactiZPole()
{
    const TField* field = Field();
    FNacita = true;
    const QString text = field ? field->AsString() : QString();
    if (text != toPlainText())
        setPlainText(QString(text).replace(CrLf, QStringLiteral("\n")));
    FNacita = false;
    Obnov();
}

void TKDBMemo::Obnov()
{
    setReadOnly(!JeEditovatelny());
    // Until a dataset is attached, as during the constructor's call, the memo is read-only but
    // keeps its default colours.
    if (DataLink().DataSet())
        NastavBarvu(JeEditovatelny());
}

void TKDBMemo::focusInEvent(QFocusEvent* event)
{
    // Qt has moved the focus before it sends this event, so hasFocus() inside NastavBarvu already
    // gives the new state; the same holds when the focus leaves.
    NastavBarvu(JeEditovatelny());
    TKMemoZaklad::focusInEvent(event);
    UkazHintPole();
}

void TKDBMemo::focusOutEvent(QFocusEvent* event)
{
    NastavBarvu(JeEditovatelny());
    TKMemoZaklad::focusOutEvent(event);
    UkonciHintPole();
    OpoustiEdit(QStringLiteral("TKDBMemo.DoExit"));
}

// Escape never gives the field's value back over the typed text; the
// window around still hears it.
void TKDBMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    TKMemoZaklad::keyPressEvent(event);
}

void TKDBMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKMemoZaklad::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}
