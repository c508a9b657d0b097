/*
 * Ties a line edit to one dataset field through the data link's callbacks. A data change
 * re-evaluates the read-only state and reloads the text, typing marks the link modified, and
 * leaving the edit writes the text back through OpoustiEdit and then shows the field's display
 * form. FUpraveno spans a refused write: it stays set when leaving fails, so coming back does not
 * load the field over what the user typed.
 */
#include "visual/controls/TKDBEdit.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KHodnotyPoli.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

TKDBEdit::TKDBEdit(QWidget* parent)
    : QLineEdit(parent), TKDataControl(this), FTlacitko(this, [this] { DoClickButton(); })
{
    setFrame(false);
    TFieldDataLink& link = DataLink();
    // A new field may change whether the edit can be edited.
    link.OnDataChange = [this] {
        NastavStav();
        NactiPole();
    };
    link.OnEditingChange = [this] { NastavStav(); };
    link.OnActiveChange = [this] { NastavStav(); };
    link.OnUpdateData = [this] { ZapisPole(); };
    // textEdited fires for user input but not for setText, so loading the field does not mark the
    // record modified.
    connect(this, &QLineEdit::textEdited, this, [this] {
        FUpraveno = true;
        DataLink().Modified();
        if (DejWbField() && DejWbField()->CiselnikObj)
            ObnovHint();
    });
    NastavStav();
}

TKDBEdit::~TKDBEdit() = default;

// Meant to run once the properties are set. A known user with Enter-as-Tab switched off loses the
// focus-moving keys; with no user the set stays as it was.
void TKDBEdit::Loaded()
{
    FTlacitko.Rozmisti();
    if (DejUzivatele() && !EnterJakoTab())
        FKeyLikeTab = 0;
}

void TKDBEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    NastavStav();
}

bool TKDBEdit::JeEditovatelny() const
{
    const TDataSet* data = DataLink().DataSet();
    const TField* pole = Field();
    return data && !FReadOnly && isEnabled() && JeUpravovanyStav(data->State()) && pole && !pole->ReadOnly();
}

TWbField* TKDBEdit::DejWbField() const
{
    const TField* pole = Field();
    if (!pole)
        return nullptr;
    // The global function of the same name needs the :: prefix, since this method hides it.
    // Without an entry there, the session's dictionary is asked by field name; no session or no
    // dictionary gives null.
    if (TWbField* wb = ::DejWbField(pole))
        return wb;
    TKSQLConnection* session = DejKSQLConnection();
    TKDatovySlovnik* slovnik = session ? DejDatovySlovnik(session) : nullptr;
    return slovnik ? slovnik->DejField(pole->FieldName()) : nullptr;
}

void TKDBEdit::NactiPole()
{
    FUpraveno = false;
    const TField* pole = Field();
    setText(!pole ? QString() : hasFocus() ? pole->Text() : pole->DisplayText());
    // A text longer than the box shows its beginning until the user goes in.
    if (!hasFocus())
        setCursorPosition(0);
}

void TKDBEdit::ZapisPole()
{
    Field()->SetText(text());
}

void TKDBEdit::NastavStav()
{
    setReadOnly(!JeEditovatelny());
    NastavBarvuPole(this, {JeEditovatelny(), hasFocus(), false});
}

void TKDBEdit::ObnovHint()
{
    TField* pole = Field();
    QString hint;
    if (pole && DejWbField()) {
        TDataSet* data = pole->DataSet();
        auto* trida = qobject_cast<TKWQueryTrida*>(data);
        HintFieldu(data, pole, true, hint, CisloUcObdobi(data), trida ? trida->GetKodTridy() : QString());
    }
    setToolTip(hint);
}

// An assigned handler replaces the code list entirely. Otherwise the viewer opens just when the
// dictionary entry names a code list and a viewer is registered; in other cases the click does
// nothing.
void TKDBEdit::DoClickButton()
{
    if (OnClickButton) {
        OnClickButton(this);
        return;
    }
    const TWbField* wb = DejWbField();
    const TZobrazovacCiselniku zobrazovac = ZobrazovacCiselniku();
    if (wb && (wb->CiselnikObj || !wb->Ciselnik.isEmpty()) && zobrazovac)
        zobrazovac(this);
}

void TKDBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NastavStav();
    if (!JeOdchodDoOkna(event))
        return;
    // Back after a refused value, the user's text stays.
    if (!FUpraveno)
        NactiPole();
    // A click places its own cursor, so the whole text is selected just when the focus came
    // without the left button.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
    ObnovHint();
    TKStatusAction::Globalni().SetText(toolTip());
}

void TKDBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    NastavStav();
    if (!JeOdchodDoOkna(event))
        return;
    // A refused write ends here: the text, FUpraveno and the hint stay, and OnExit is not run.
    if (!OpoustiEdit(QStringLiteral("TKDBEdit.DoExit")))
        return;
    NactiPole();
    if (DejWbField() && DejWbField()->CiselnikObj)
        ObnovHint();
    TKStatusAction::Globalni().SetText(QString());
    if (OnExit)
        OnExit(this);
}

bool TKDBEdit::KlavesaUctu(const QKeyEvent* event)
{
    const TWbField* wb = DejWbField();
    const QString znaky = event->text();
    if (!wb || wb->NazevTechTypu != QLatin1String("_UCET") || znaky.size() != 1 || isReadOnly())
        return false;
    const QChar znak = znaky[0];
    const QString t = text();
    if (znak == QLatin1Char('-') && t.contains(QLatin1Char('-'))) {
        PrehrajZvukUdalosti(ZvukVychozi);
        return true;
    }
    // With "32" in the box, typing 1 gives "321-" with the cursor behind the dash at 4. Text that
    // already has a dash, or is of another length, takes the digit in the ordinary way.
    if (!znak.isDigit() || t.contains(QLatin1Char('-')) || t.size() != 2)
        return false;
    setText(t + znak + QLatin1Char('-'));
    setCursorPosition(4);
    DataLink().Modified();
    return true;
}

void TKDBEdit::keyPressEvent(QKeyEvent* event)
{
    if (PresunFokusKlavesou(this, FKeyLikeTab, event) || FTlacitko.Klavesa(event) || KlavesaUctu(event))
        return;
    QLineEdit::keyPressEvent(event);
}

void TKDBEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FTlacitko.Rozmisti();
}
