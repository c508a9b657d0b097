/*
 * Implements a line edit that can hold a typed number, carry a button and follow the state of a
 * dataset. Entering the field turns a formatted number into a form fit for typing, keyPressEvent
 * filters the characters, and leaving it parses the text into FUserValue, formats amounts again
 * and reports a change. A text that cannot be read brings the focus back. Whether the edit is
 * writable is worked out anew from the caller's request and the data state whenever either
 * changes.
 */
#include "visual/controls/KEdit.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KHodnotyPoli.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

namespace {

constexpr int SirkaTlacitkaEditu = 15;

struct TKHookCiselniku {
    TZobrazovacCiselniku Zobraz;
};

// The printable keys a typed edit lets through.
bool JePovolenyZnak(TKUserDataType typ, QChar znak)
{
    // isDigit also accepts the digits of other scripts; the bound leaves just 0 to 9.
    if (znak.isDigit() && znak.unicode() < 128)
        return true;
    if (znak == QLatin1Char('+') || znak == QLatin1Char('-'))
        return true;
    return typ != k_uInteger && (znak == QLatin1Char(',') || znak == QLatin1Char('.'));
}

bool JeCeleCislo(const QVariant& v)
{
    // Unsigned 64-bit values are left to JeCislo, since an integer edit keeps its value as qint64
    // and the upper half of their range would not fit.
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

bool JeCislo(const QVariant& v)
{
    return JeCeleCislo(v) || v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::Bool
        || v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Double
        || v.typeId() == qMetaTypeId<Currency>();
}

// The platform's name of a variant's type, for the messages.
QString NazevTypu(const QVariant& v)
{
    // An invalid variant is null as well, so this test has to come first for "Empty" to be told
    // from "Null".
    if (!v.isValid())
        return QStringLiteral("Empty");
    if (v.isNull())
        return QStringLiteral("Null");
    switch (v.typeId()) {
    case QMetaType::QString:
        return QStringLiteral("String");
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("Double");
    case QMetaType::LongLong:
        return QStringLiteral("Int64");
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return QStringLiteral("Date");
    default:
        break;
    }
    if (v.typeId() == qMetaTypeId<Currency>())
        return QStringLiteral("Currency");
    return JeCeleCislo(v) ? QStringLiteral("Integer") : QString::fromLatin1(v.typeName());
}

double JakoDouble(const QVariant& v)
{
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>().ToDouble();
    return v.toDouble();
}

QString NazevDruhu(TKUserDataType typ)
{
    // The enum value is the index, so the order of the names must match TKUserDataType.
    static const char* const nazvy[] = {"k_uNormal", "k_uInteger", "k_uReal", "k_uCurrency", "k_uFixed"};
    return QString::fromLatin1(nazvy[typ]);
}

[[noreturn]] void ChybaHodnoty(const QWidget* edit, const QString& zprava, const char* rutina)
{
    // The last argument names the place of the error: an edit called Cena gives
    // "Cena.SetUserValue".
    throw ExceptLumravia(zprava, {}, kve_0, nullptr, edit->objectName() + QLatin1String(rutina));
}

} // namespace

void UkazChybuZadani(const QString& text)
{
    if (TKBaseUser* user = DejUzivatele())
        user->MsgError(text, QString(), 0, kve_0, QString());
    else
        TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

void NastavZobrazovacCiselniku(TZobrazovacCiselniku zobrazovac)
{
    TAppContext::Current().Set(std::make_unique<TKHookCiselniku>(TKHookCiselniku{std::move(zobrazovac)}));
}

TZobrazovacCiselniku ZobrazovacCiselniku()
{
    const auto* hook = TAppContext::Current().Find<TKHookCiselniku>();
    // Without a registered function the result is an empty std::function, which the caller must
    // test before calling.
    return hook ? hook->Zobraz : TZobrazovacCiselniku();
}

bool EnterJakoTab()
{
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    return user && user->Preference()
        && user->Preference()->ReadBool(QStringLiteral("UNIV"), QStringLiteral("ENAB_ENTER_LIKE_TAB"), false);
}

bool PresunFokusKlavesou(QWidget* edit, TKeyLikeTab keyLikeTab, const QKeyEvent* event)
{
    // False leaves the key to the caller. An edit that is itself a window has no neighbours to
    // move to, and a zero keyLikeTab switches the behaviour off for this edit.
    if (keyLikeTab == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !EnterJakoTab()
        || edit->isWindow())
        return false;
    const int klavesa = event->key();
    const bool dopredu = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter || klavesa == Qt::Key_Down;
    if (!dopredu && klavesa != Qt::Key_Up)
        return false;
    // Tab and Shift+Tab move the focus as the window's chain orders it.
    QKeyEvent tab(QEvent::KeyPress, dopredu ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &tab);
    return true;
}

QString TextCastky(double value, int desetinnych, bool sOddelovaci)
{
    // Fourteen significant digits remove the noise of binary fractions before formatting:
    // 0.30000000000000004 becomes 0.3. With two decimals and separators the pattern is "#,##0.00";
    // with none it has no decimal point.
    const double zaokrouhleno = QString::number(value, 'g', 14).toDouble();
    QString vzor = sOddelovaci ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (desetinnych > 0)
        vzor += QLatin1Char('.') + QString(desetinnych, QLatin1Char('0'));
    return FormatFloat(vzor, zaokrouhleno);
}

// ---- the button

TLumraEditButton::TLumraEditButton(QLineEdit* edit) : QToolButton(edit)
{
    setText(QStringLiteral("··"));
    // The button must not take the focus, or a click on it would count as leaving the edit and
    // start the exit checks.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
    resize(SirkaTlacitkaEditu, edit->height());
}

void TLumraEditButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base call emits clicked, so the click handler has finished before the edit gets the
    // focus.
    QToolButton::mouseReleaseEvent(event);
    if (parentWidget())
        parentWidget()->setFocus(Qt::MouseFocusReason);
}

void TLumraEditButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (OnPaint)
        OnPaint();
}

TKEditTlacitko::TKEditTlacitko(QLineEdit* edit, std::function<void()> klik)
    : FEdit(edit), FKlik(std::move(klik)), FFont(edit->font())
{
}

bool TKEditTlacitko::Visible() const
{
    // isHidden tells only whether the button itself was hidden, so a shown button counts as
    // visible even before its window appears.
    return FButton && !FButton->isHidden();
}

void TKEditTlacitko::SetVisible(bool value)
{
    if (value == Visible())
        return;
    if (!value) {
        // The button exists here: hiding gets past the first test only when Visible was true.
        FButton->hide();
    } else if (FButton) {
        FButton->show();
    } else {
        // The button is created when first shown and belongs to the edit as its child. Until then
        // only the font is remembered; a width or caption set earlier is ignored.
        FButton = new TLumraEditButton(FEdit);
        FButton->setFont(FFont);
        QObject::connect(FButton, &QToolButton::clicked, FEdit, [this] { FKlik(); });
        FButton->show();
    }
    Rozmisti();
}

int TKEditTlacitko::Width() const
{
    return FButton ? FButton->width() : 0;
}

void TKEditTlacitko::SetWidth(int value)
{
    if (!FButton || FButton->width() == value)
        return;
    FButton->resize(value, FButton->height());
    Rozmisti();
}

QString TKEditTlacitko::Caption() const
{
    return FButton ? FButton->text() : QString();
}

void TKEditTlacitko::SetCaption(const QString& value)
{
    if (FButton)
        FButton->setText(value);
}

QFont TKEditTlacitko::Font() const
{
    return FButton ? FButton->font() : FFont;
}

void TKEditTlacitko::SetFont(const QFont& value)
{
    if (FButton)
        FButton->setFont(value);
    else
        FFont = value;
}

void TKEditTlacitko::Rozmisti()
{
    const int sirka = Visible() ? FButton->width() : 0;
    if (FButton)
        FButton->setGeometry(FEdit->width() - FButton->width(), 0, FButton->width(), FEdit->height());
    QMargins okraje = FEdit->textMargins();
    // The margin keeps the text from running under the button: a width of 15 reserves 17 pixels, a
    // hidden button none.
    okraje.setRight(sirka ? sirka + 2 : 0);
    FEdit->setTextMargins(okraje);
}

bool TKEditTlacitko::Klavesa(const QKeyEvent* event)
{
    // F4 without modifiers stands for a click once the button has been created. True tells the
    // caller that the key is used up.
    if (event->key() != Qt::Key_F4 || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        || !FButton)
        return false;
    FKlik();
    return true;
}

// ---- the link

TKEditDataLink::TKEditDataLink(TKEdit* edit) : TFieldDataLink(edit), FEdit(edit) {}

void TKEditDataLink::EditingChanged()
{
    TDataSet* data = DataSet();
    if (DataAware) {
        if (data)
            FPosledniStav = data->State();
        TFieldDataLink::EditingChanged();
        return;
    }
    if (data && data->State() != FPosledniStav)
        FEdit->EditingChange();
}

// ---- the edit

TKEdit::TKEdit(QWidget* parent)
    : QLineEdit(parent), TKDataControl(this, std::make_unique<TKEditDataLink>(this)),
      FTlacitko(this, [this] { DoClickButton(); })
{
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
    NastavBarvu();
}

TKEdit::~TKEdit() = default;

TKEditDataLink& TKEdit::EditLink() const
{
    // The cast holds because the constructor hands TKDataControl a TKEditDataLink.
    return static_cast<TKEditDataLink&>(DataLink());
}

void TKEdit::SetUserDataType(TKUserDataType value)
{
    FUserDataType = value;
    if (value != k_uNormal)
        SetTextAlign(Qt::AlignRight);
}

void TKEdit::SetButtonVisible(bool value)
{
    FTlacitko.SetVisible(value);
    // The hook is installed once and looks at OnButtonPaint at each painting, so a handler
    // assigned later still takes effect.
    if (TLumraEditButton* tlacitko = FTlacitko.Button(); tlacitko && !tlacitko->OnPaint)
        tlacitko->OnPaint = [this] {
            if (OnButtonPaint)
                OnButtonPaint(this);
        };
}

void TKEdit::Loaded()
{
    FTlacitko.Rozmisti();
    // A zero FKeyLikeTab makes PresunFokusKlavesou refuse at once, before it reads the preference.
    // Without a user the setting stays as it was.
    if (DejUzivatele() && !EnterJakoTab())
        FKeyLikeTab = 0;
}

void TKEdit::SetDataSource(TDataSource* value)
{
    TKDataControl::SetDataSource(value);
    // Another source can change whether writing is possible, so the stored request is applied
    // again.
    NastavPozadovaneReadOnly(FReadOnly);
}

void TKEdit::SetDataField(const QString& value)
{
    TKDataControl::SetDataField(value);
    NastavPozadovaneReadOnly(FReadOnly);
}

bool TKEdit::JeDataReadOnly() const
{
    const TFieldDataLink& link = DataLink();
    // An edit with neither source nor field name goes by FState, which the owner sets through
    // SetState. A bound one goes by the dataset's state, the link and the field.
    if (!link.DataSource() && link.FieldName().isEmpty())
        return !JeUpravovanyStav(FState);
    const TDataSet* data = link.DataSet();
    return (data && !JeUpravovanyStav(data->State())) || link.ReadOnly() || (link.Field() && link.Field()->ReadOnly());
}

bool TKEdit::JeEditovatelny() const
{
    return !FReadOnly && !JeDataReadOnly();
}

void TKEdit::SetReadOnly(bool value)
{
    NastavPozadovaneReadOnly(value);
}

void TKEdit::NastavPozadovaneReadOnly(bool value)
{
    // FReadOnly keeps the caller's request apart from the widget's flag, which also reflects the
    // data. An edit not requested read-only is locked while its dataset is browsed and opens again
    // once editing starts.
    FReadOnly = value;
    setReadOnly(value || JeDataReadOnly());
    NastavBarvu();
}

void TKEdit::SetState(TDataSetState value)
{
    if (FState == value)
        return;
    FState = value;
    NastavPozadovaneReadOnly(FReadOnly);
    update();
}

void TKEdit::EditingChange()
{
    const TDataSet* data = DataLink().DataSet();
    // FState copies the dataset's state, with dsInactive standing for no dataset.
    FState = data ? data->State() : TDataSetState::dsInactive;
    NastavPozadovaneReadOnly(FReadOnly);
    update();
}

void TKEdit::NastavBarvu()
{
    NastavBarvuPole(this, {JeEditovatelny(), hasFocus(), false});
}

TWbField* TKEdit::DejWbField() const
{
    const QString pole = DataField();
    auto* session = DejKSQLConnection();
    if (pole.isEmpty() || !session)
        return nullptr;
    TKDatovySlovnik* slovnik = DejDatovySlovnik(session);
    return slovnik ? slovnik->DejField(pole) : nullptr;
}

TKVazbaDat TKEdit::DejDataset() const
{
    TDataSet* data = DataLink().DataSet();
    TWbField* wb = DejWbField();
    if (!data && !wb)
        return {};
    return {2, data, nullptr, wb};
}

void TKEdit::DoClickButton()
{
    if (OnClickButton)
        OnClickButton(this);
}

void TKEdit::VymazHodnotu()
{
    clear();
    FUserValue = QVariant();
}

bool TKEdit::PrectiText(const QString& text, QVariant& value) const
{
    // An optional sign and decimal digits: neither hexadecimal nor blanks.
    static const QRegularExpression celeCislo(QStringLiteral("^[+-]?[0-9]+$"));
    if (FUserDataType == k_uInteger) {
        bool ok = false;
        const qint64 cislo = text.toLongLong(&ok);
        // Both tests are needed: "9223372036854775808" matches the pattern but does not fit 64
        // bits. On failure value is left untouched.
        if (!celeCislo.match(text).hasMatch() || !ok)
            return false;
        value = cislo;
        return true;
    }
    // Thousands separators belong to the shown text only.
    double cislo = 0;
    if (text.contains(QRegularExpression(QStringLiteral("\\s"))) || !TryStrToFloat(text, cislo))
        return false;
    value = cislo;
    return true;
}

bool TKEdit::OdmitniText(bool hlasit)
{
    FUserValue = QVariant();
    // FChyba is set while the message is open, and DoEnter does not reformat the text during that
    // time.
    FChyba = true;
    // The focus is asked for only after control returns to the event loop, because this can run
    // inside the focus change that is taking it away. The timer is bound to the edit and lapses if
    // the edit is destroyed.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    if (hlasit) {
        // Indexed by FUserDataType, so the order must match the enum. An integer edit holding
        // "12-" reports: "12-" není platné celé číslo.
        static const char* const konce[] = {"", " není platné celé číslo", " není platné desetinné číslo",
                                            " není platná částka", " není platné desetinné číslo"};
        try {
            UkazChybuZadani(QLatin1Char('"') + text() + QLatin1Char('"') + QString::fromUtf8(konce[FUserDataType]));
        } catch (...) {
            // A message that throws must not leave the error mark set.
            FChyba = false;
            throw;
        }
    }
    FChyba = false;
    return false;
}

bool TKEdit::ZkontrolujHodnotu(bool hlasit)
{
    if (FUserDataType == k_uNormal)
        return true;
    // Only a text the user changed is parsed. Otherwise FUserValue keeps its full precision: 1.239
    // shown with two decimals stays 1.239. setText clears the modified mark, so a value set by
    // code is not read back from its rounded text.
    if (JeEditovatelny() && isModified()) {
        const QString t = text();
        if (t.isEmpty())
            FUserValue = QVariant();
        else if (!PrectiText(t, FUserValue))
            return OdmitniText(hlasit);
    }
    if (FUserValue.isValid() && (FUserDataType == k_uCurrency || FUserDataType == k_uFixed))
        setText(TextCastky(JakoDouble(FUserValue), FUserFixedLength, true));
    return true;
}

QVariant TKEdit::UserValue()
{
    if (FUserDataType == k_uNormal)
        ChybaHodnoty(this,
                     QStringLiteral("Probíhá pokus o GetUserValue z TKEditu, který nemá nastaveno UserDataType"),
                     ".GetUserValue");
    // The text is refused here without a message; EAbort tells the caller that there is no value
    // to use.
    if (!ZkontrolujHodnotu(false))
        throw EAbort(QString());
    return FUserValue;
}

void TKEdit::SetUserValue(const QVariant& value)
{
    if (FUserDataType == k_uNormal)
        ChybaHodnoty(this,
                     QStringLiteral("Probíhá pokus o SetUserValue do TKEditu, který nemá nastaveno UserDataType"),
                     ".SetUserValue");
    // An integer edit takes whole-number types only, so even the double 5.0 is refused; the other
    // kinds take any type JeCislo knows. Empty and null are errors here, and VymazHodnotu is the
    // way to empty the edit.
    const bool vhodna = value.isValid() && !value.isNull()
        && (FUserDataType == k_uInteger ? JeCeleCislo(value) : JeCislo(value));
    if (!vhodna)
        ChybaHodnoty(this,
                     QStringLiteral("UserValue (") + NazevTypu(value)
                         + QStringLiteral(") je v rozporu s nastaveným UserDataType = ") + NazevDruhu(FUserDataType),
                     ".SetUserValue");
    // Integers are stored as qint64, the type PrectiText also produces, whatever integer type came
    // in.
    FUserValue = FUserDataType == k_uInteger ? QVariant(value.toLongLong()) : value;
    if (FUserDataType == k_uInteger)
        setText(QString::number(value.toLongLong()));
    else if (FUserDataType == k_uReal)
        setText(FloatToStr(JakoDouble(value)));
    else
        setText(TextCastky(JakoDouble(value), FUserFixedLength, !hasFocus()));
    // A value set by code becomes the new starting point, so leaving the edit does not report it
    // as the user's change.
    FValueAtEntry = FUserValue;
}

QString TKEdit::TextProUpravy() const
{
    if (FUserDataType == k_uReal)
        return FloatToStr(JakoDouble(FUserValue));
    return TextCastky(JakoDouble(FUserValue), FUserFixedLength, false);
}

void TKEdit::DoEnter()
{
    QString hint;
    TField* pole = Field();
    if (pole && ::DejWbField(pole)) {
        TDataSet* data = pole->DataSet();
        HintFieldu(data, pole, true, hint, CisloUcObdobi(data), QString());
    }
    if (FHintZeSlovniku && !hint.isEmpty())
        setToolTip(hint);
    FTextAtEntry = text();
    if (FUserDataType != k_uNormal) {
        try {
            FValueAtEntry = UserValue();
        } catch (const EAbort&) {
            // An unreadable text ends the entry here, with no status text and no selection;
            // OdmitniText has already arranged for the focus.
            return;
        }
    }
    TKStatusAction::Globalni().SetText(hint);
    // The separators go away for typing. setText leaves the text unmodified, so leaving without a
    // change does not parse it.
    if (FUserDataType != k_uNormal && FUserDataType != k_uInteger && FUserValue.isValid() && !FChyba)
        setText(TextProUpravy());
    // A click places the caret; any other way in selects the whole text.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

bool TKEdit::JeZmenenoOdVstupu() const
{
    if (FUserDataType == k_uNormal)
        return text() != FTextAtEntry;
    // Typed edits compare values, not texts: 5 retyped as 05 in an integer edit is no change.
    return FUserValue != FValueAtEntry;
}

bool TKEdit::DoExit()
{
    // A refused text stops the exit before the status text is cleared and before either handler
    // runs. For an accepted one OnChangeOnExit comes before OnExit, and both find the value
    // already parsed.
    if (!ZkontrolujHodnotu(true))
        return false;
    TKStatusAction::Globalni().SetText(QString());
    if (OnChangeOnExit && JeZmenenoOdVstupu())
        OnChangeOnExit(this);
    if (OnExit)
        OnExit(this);
    return true;
}

void TKEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

bool JeOdchodDoOkna(const QFocusEvent* event)
{
    // Switching windows, a popup such as the context menu, and the menu bar take the focus only
    // for a while. They neither check the text nor reset the values remembered at entry.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::MenuBarFocusReason;
}

void TKEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvu();
    if (JeOdchodDoOkna(event))
        DoEnter();
}

void TKEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The colour depends on hasFocus, so it is renewed even when the focus change does not count
    // as leaving.
    NastavBarvu();
    if (JeOdchodDoOkna(event))
        DoExit();
}

void TKEdit::keyPressEvent(QKeyEvent* event)
{
    if (PresunFokusKlavesou(this, FKeyLikeTab, event) || FTlacitko.Klavesa(event))
        return;
    const QString znaky = event->text();
    // Shortcuts with Ctrl or Alt pass unfiltered, so a pasted text is judged only when PrectiText
    // reads it.
    if (FUserDataType != k_uNormal && znaky.size() == 1 && znaky[0].unicode() >= 32
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar znak = znaky[0];
        if (!JePovolenyZnak(FUserDataType, znak)) {
            PrehrajZvukUdalosti(ZvukVychozi);
            return;
        }
        // Either key gives the decimal separator in force: where that is a comma, a typed dot
        // becomes a comma. The replacement goes straight to QLineEdit and so is not filtered
        // again. Integer edits never get this far, as JePovolenyZnak refuses both characters.
        if (znak == QLatin1Char(',') || znak == QLatin1Char('.')) {
            if (!isReadOnly()) {
                QKeyEvent nahrada(event->type(), event->key(), event->modifiers(),
                                  QString(FormatSettings().DecimalSeparator));
                QLineEdit::keyPressEvent(&nahrada);
            }
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TKEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The button is placed by the edit's width and height, so each resize has to lay it out again.
    FTlacitko.Rozmisti();
}
