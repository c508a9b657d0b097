/*
 * A combo box whose look and readiness to change follow the state of its dataset, and a descendant
 * that exchanges its text with a field. Prekresli derives the colours and the edit box's read-only
 * flag from JeEditovatelny. The user's choices arrive in UzivatelVybral and typed text in
 * TextUpraven; both lead to Change, which marks the data link modified, while an index or text set
 * by code does not. Focus events drive DoEnter and DoExit, with FUvnitr joining several focus
 * changes into one stay.
 */
#include "visual/controls/LumraCustomComboBox.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/TStringList.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KNapovedaPole.h"
#include "visual/style/KBarvy.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

void TKCmbFieldDataLink::DataEvent(TDataEvent event, qintptr info)
{
    TFieldDataLink::DataEvent(event, info);
    // State changes are passed on after the base class has handled them; those of a missing or
    // inactive dataset are not.
    if (event == TDataEvent::deUpdateState && DataSet() && DataSet()->State() != TDataSetState::dsInactive
        && OnEditingChange)
        OnEditingChange();
}

TLumraCustomComboBox::TLumraCustomComboBox(QWidget* parent, TComboBoxStyle styl)
    : QComboBox(parent), TKDataControl(this, std::make_unique<TKCmbFieldDataLink>(this))
{
    setInsertPolicy(QComboBox::NoInsert);
    // Items added to an empty combo select nothing, as the forms expect; a
    // placeholder keeps Qt from choosing the first one.
    setPlaceholderText(QStringLiteral(" "));
    DataLink().OnEditingChange = [this] { EditingChange(); };
    DataLink().OnActiveChange = [this] { Prekresli(); };
    // Qt emits activated for a user's choice but not for setCurrentIndex, so VyberTise can correct
    // the index without coming back here.
    connect(this, qOverload<int>(&QComboBox::activated), this, &TLumraCustomComboBox::UzivatelVybral);
    TLumraCustomComboBox::SetStyle(styl);
}

TLumraCustomComboBox::~TLumraCustomComboBox()
{
    // The callbacks capture this, and those set by a derived class call methods of a part already
    // destroyed. They are cleared before the source is detached, so that detaching cannot reach
    // them.
    DataLink().OnEditingChange = nullptr;
    DataLink().OnActiveChange = nullptr;
    DataLink().OnDataChange = nullptr;
    DataLink().OnUpdateData = nullptr;
    DataLink().SetDataSource(nullptr);
}

void TLumraCustomComboBox::SetStyle(TComboBoxStyle value)
{
    FStyle = value;
    const bool sEditem = value == csDropDown || value == csSimple;
    // setEditable(true) makes a new edit box, so the completer and the signal are set up just when
    // the mode changes. textEdited reports the user's typing and not setEditText.
    if (isEditable() != sEditem) {
        setEditable(sEditem);
        if (sEditem) {
            // Completion is the combo's own (AutoSearch), never Qt's.
            setCompleter(nullptr);
            connect(lineEdit(), &QLineEdit::textEdited, this, &TLumraCustomComboBox::TextUpraven);
        }
    }
    Prekresli();
}

void TLumraCustomComboBox::SetReadOnly(bool value)
{
    if (value == ReadOnly())
        return;
    DataLink().SetReadOnly(value);
    Prekresli();
}

void TLumraCustomComboBox::SetText(const QString& value)
{
    // Without an edit box the text has to match a whole item, in either letter case; when none
    // matches, the index -1 clears the choice.
    if (isEditable())
        setEditText(value);
    else
        VyberTise(findText(value, Qt::MatchFixedString));
}

TDataSetState TLumraCustomComboBox::DejStavDat() const
{
    if (DataSource() && DataSource()->DataSet())
        return DataSource()->DataSet()->State();
    // With no dataset, a combo meant for data counts as inactive and cannot be edited, while a
    // plain one counts as being in edit and can.
    return FDataAware ? TDataSetState::dsInactive : TDataSetState::dsEdit;
}

void TLumraCustomComboBox::NastavStav(TDataSetState state)
{
    if (state != DejStavDat())
        Prekresli();
}

bool TLumraCustomComboBox::JeEditovatelny() const
{
    const TDataSetState stav = DejStavDat();
    if (!isEnabled() || ReadOnly() || (stav != TDataSetState::dsEdit && stav != TDataSetState::dsInsert))
        return false;
    // A missing field does not forbid editing; the tests above have already decided.
    return !Field() || !Field()->ReadOnly();
}

void TLumraCustomComboBox::Prekresli()
{
    const bool editovatelny = JeEditovatelny();
    // A list without an edit box shows its focus by the selected item.
    const bool fokus = (hasFocus() || FVstup) && !(editovatelny && SeznamovyStyl());
    NastavBarvuPole(this, {editovatelny, fokus, false});
    if (SeznamovyStyl()) {
        QPalette paleta = palette();
        // The Button colour is copied from Base as it stands after NastavBarvuPole, so this step
        // has to follow that call.
        paleta.setColor(QPalette::Button, paleta.color(QPalette::Base));
        setPalette(paleta);
    }
    if (lineEdit())
        lineEdit()->setReadOnly(!editovatelny);
    update();
}

// The first number tells where the answer comes from: 1 for a live dataset and field, 2 for the
// data dictionary, looked up by the field name when there is no live field. An empty binding means
// neither was found.
TKVazbaDat TLumraCustomComboBox::DejDataset() const
{
    if (DataSource() && DataSource()->DataSet() && Field())
        return {1, DataSource()->DataSet(), Field(), nullptr};
    if (DataField().isEmpty())
        return {};
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    TWbField* wb = slovnik ? slovnik->DejField(DataField()) : nullptr;
    return wb ? TKVazbaDat{2, nullptr, nullptr, wb} : TKVazbaDat{};
}

void TLumraCustomComboBox::MarkDataAware()
{
    FDataAware = true;
    Prekresli();
}

bool TLumraCustomComboBox::Changing()
{
    // The change is allowed unless a handler clears povolit. currentIndex() is already the new
    // item at this point.
    bool povolit = true;
    if (OnChanging)
        OnChanging(this, currentIndex(), povolit);
    return povolit;
}

void TLumraCustomComboBox::Change()
{
    if (OnChange)
        OnChange(this);
    if (FDataAware)
        DataLink().Modified();
    // Completion comes last and just for typing that adds text, because keyPressEvent disarms it
    // for Backspace and Delete.
    if (FAutoSearch && FAutoSearchArmed && lineEdit())
        DoplnText(lineEdit()->text());
}

void TLumraCustomComboBox::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
    // Taken after OnEnter, so a text which that handler sets does not count as a change on exit.
    FTextPriVstupu = Text();
    UkazNapovedu(this, Field());
    FVstup = true;
    Prekresli();
    FVstup = false;
}

void TLumraCustomComboBox::DoExit()
{
    if (OnExit)
        OnExit(this);
    // Compared after OnExit, so a correction made by that handler does count as a change.
    if (Text() != FTextPriVstupu && OnChangeOnExit)
        OnChangeOnExit(this);
    SmazNapovedu();
    Prekresli();
}

void TLumraCustomComboBox::ZapomenTextPriVstupu()
{
    // After this, leaving with a non-empty text counts as a change, even if the user typed
    // nothing.
    FTextPriVstupu.clear();
}

void TLumraCustomComboBox::VyberTise(int index)
{
    setCurrentIndex(index);
}

void TLumraCustomComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // Focus coming back from the combo's own list, or after a refused exit, belongs to the same
    // stay and must not run DoEnter again.
    if (FUvnitr)
        return;
    FUvnitr = true;
    DoEnter();
}

void TLumraCustomComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The own list taking the focus is no exit.
    if (!FUvnitr || event->reason() == Qt::PopupFocusReason || (view() && view()->isVisible()))
        return;
    PredOpustenim();
    if (FDataAware) {
        try {
            OpoustiControl();
        } catch (std::exception& e) {
            // The focus is back in the combo; the value stays to be fixed.
            ZpracujVyjimku(e, nullptr, QStringLiteral("DoExit"));
            // FUvnitr stays true and DoExit does not run, so the stay goes on and the text
            // remembered at entry is kept for the later comparison.
            return;
        }
    }
    FUvnitr = false;
    DoExit();
}

// Tells which keys a combo that cannot be edited must swallow. With an edit box Home, End and the
// side arrows merely move the cursor and may pass; in a list they would choose another item.
// Control characters such as that of Ctrl+C are not printable and pass too, so copying still
// works.
bool TLumraCustomComboBox::KlavesaMeniVyber(const QKeyEvent* event) const
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_F4:
        return true;
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return SeznamovyStyl();
    default:
        // Typed characters choose items by their first letters or edit.
        return !event->text().isEmpty() && event->text().at(0).isPrint();
    }
}

void TLumraCustomComboBox::keyPressEvent(QKeyEvent* event)
{
    int klavesa = event->key();
    FAutoSearchArmed = klavesa != Qt::Key_Backspace && klavesa != Qt::Key_Delete;
    // Decided before OnKeyDown runs, so the handler sees the key but cannot revive a swallowed
    // one. It can stop a key by setting klavesa to 0; another value has no effect, since the
    // original event goes on.
    const bool spolknout = !JeEditovatelny() && KlavesaMeniVyber(event);
    if (OnKeyDown)
        OnKeyDown(this, klavesa);
    if (spolknout || klavesa == 0) {
        event->accept();
        return;
    }
    // Stored before Qt handles the key, because activated may be emitted during that call and
    // UzivatelVybral needs the old index to go back to.
    FItemIndexPredZmenou = currentIndex();
    QComboBox::keyPressEvent(event);
}

void TLumraCustomComboBox::wheelEvent(QWheelEvent* event)
{
    if (!JeEditovatelny()) {
        // Accepted though unused, so that the wheel does not scroll the parent instead.
        event->accept();
        return;
    }
    FItemIndexPredZmenou = currentIndex();
    QComboBox::wheelEvent(event);
}

void TLumraCustomComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Prekresli();
}

void TLumraCustomComboBox::showPopup()
{
    if (!JeEditovatelny())
        return;
    FItemIndexPredZmenou = currentIndex();
    QComboBox::showPopup();
}

void TLumraCustomComboBox::UzivatelVybral(int)
{
    // Qt has already switched to the new item; a refusal puts back the index stored before the
    // key, the wheel or the opening of the list.
    if (Changing())
        Change();
    else
        VyberTise(FItemIndexPredZmenou);
}

void TLumraCustomComboBox::TextUpraven(const QString&)
{
    Change();
}

void TLumraCustomComboBox::DoplnText(const QString& napsany)
{
    if (napsany.isEmpty())
        return;
    const int index = findText(napsany, Qt::MatchStartsWith);
    if (index < 0)
        return;
    VyberTise(index);
    const int delka = int(napsany.size());
    // The added part is selected backwards, which leaves the cursor behind the typed text. For
    // "Pr" and the item "Praha" the call is setSelection(5, -3): "aha" is selected, and the next
    // typed letter replaces it.
    lineEdit()->setSelection(int(itemText(index).size()), delka - int(itemText(index).size()));
}

// ---- the data-aware combo of a text field

TKDBComboBox::TKDBComboBox(QWidget* parent) : TLumraCustomComboBox(parent)
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { NactiZField(); };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
}

void TKDBComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
    // clear() dropped the choice, so the field's value is looked up again among the new items.
    NactiZField();
}

QString TKDBComboBox::ComboText() const
{
    if (isEditable())
        return currentText();
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TKDBComboBox::SetComboText(const QString& value)
{
    if (value == ComboText())
        return;
    // csDropDown takes the text as it is, without choosing an item. The other styles look for an
    // item first; if none fits, csSimple still shows the text in its edit box and a list ends with
    // nothing chosen.
    if (Style() != csDropDown) {
        const int index = value.isEmpty() ? -1 : findText(value, Qt::MatchFixedString);
        VyberTise(index);
        if (index >= 0)
            return;
    }
    if (isEditable())
        setEditText(value);
}

void TKDBComboBox::NactiZField()
{
    // While the list is open the user is choosing, and a reload from the field would move the
    // choice under their hands.
    if (Style() != csSimple && view() && view()->isVisible())
        return;
    SetComboText(Field() ? Field()->AsString() : QString());
}

void TKDBComboBox::UlozDoFieldu()
{
    Field()->SetAsString(ComboText());
}

// Drops the oldest entries from the end to make room, then puts the text first and returns its
// index, 0. With a maximum of 3, the list a, b, c becomes x, a, b. A maximum of 0 empties the list
// but still inserts the text, and a text already present is not removed.
int PridejDoHistorie(TStringList* list, const QString& text, int maximum)
{
    while (list->Count() > 0 && list->Count() >= maximum)
        list->Delete(list->Count() - 1);
    list->Insert(0, text);
    return 0;
}
