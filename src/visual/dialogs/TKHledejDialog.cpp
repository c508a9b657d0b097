/*
 * Searches the records of a query for a value in one column and lets the user step through the
 * hits. Setting the query or the column looks up the field and builds an input that suits its
 * type; the search button then turns the input and the options into a condition for the find
 * component, and gives way to a navigation bar when something is found. The number of hits and the
 * current position are the shared state: editing the text, switching an option or setting another
 * column or query resets them and brings the button back. Keys are caught ahead of the controls,
 * so that Enter can search, repeat the last step or close the window. The dialog component keeps
 * one form and passes it the query first and the column second before each run.
 */
#include "visual/dialogs/TKHledejDialog.h"

#include "dbkit/TSQLQuovaDataSetFind.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/forms/KModalRunner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// This and the next three tests sort field types into the groups that decide which input is built,
// how its text is checked and how the value is passed on. Currency and Boolean belong to none of
// them and are tested by name.
bool JeTextovy(TFieldType t)
{
    return t == TFieldType::ftString || t == TFieldType::ftWideString || t == TFieldType::ftFixedChar;
}

bool JeCelociselny(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord
        || t == TFieldType::ftLargeint || t == TFieldType::ftAutoInc;
}

bool JeDesetinny(TFieldType t)
{
    return t == TFieldType::ftFloat || t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

bool JeDatum(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime
        || t == TFieldType::ftTimeStamp;
}

// A decimal text of the user with either separator, as the server reads it.
QString STeckou(QString text)
{
    return text.trimmed().replace(u',', u'.');
}

// The column of labels and the column of inputs, wide enough for the
// Czech texts at the system's font.
constexpr int SirkaPopisku = 110;
// Labels start at 10 and are 110 wide, so they end at 120 and leave a gap of 4 before the inputs.
// A change of the label width has to be carried over here.
constexpr int LevyOkrajVstupu = 124;
constexpr int SirkaVstupu = 200;

QRadioButton* Volba(const QString& text, const QString& jmeno, int top, QWidget* parent)
{
    auto* volba = new QRadioButton(text, parent);
    volba->setObjectName(jmeno);
    volba->setGeometry(LevyOkrajVstupu, top, SirkaVstupu, 17);
    // The options stay disabled until NastavVolby knows the type of the column.
    volba->setEnabled(false);
    return volba;
}

QAction* Polozka(const QString& text, const QString& jmeno, const QString& hint, TKXToolBar* bar)
{
    auto* polozka = new TKXItem(text, bar);
    polozka->setObjectName(jmeno);
    polozka->setToolTip(hint);
    bar->addAction(polozka);
    return polozka;
}

} // namespace

// ---- TFormHledejDialog

TFormHledejDialog::TFormHledejDialog(QWidget* owner) : TKForm(owner, k_mpsNone, false, QString())
{
    setObjectName(QStringLiteral("FormHledejDialog"));
    setWindowTitle(QStringLiteral("Hledání podle hodnoty sloupce"));
    SetHelpKeyword(QStringLiteral("FormHledejObecne_H"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(LevyOkrajVstupu + SirkaVstupu + 20, 153 + 20);

    auto* lblSloupec = new QLabel(QStringLiteral("Sloupec"), this);
    lblSloupec->setGeometry(10, 10, SirkaPopisku, 17);
    FLbSloupec = new TKLabel(this);
    FLbSloupec->setObjectName(QStringLiteral("LbSloupec"));
    FLbSloupec->setGeometry(LevyOkrajVstupu, 10, SirkaVstupu, 17);
    FObsahuje = Volba(QStringLiteral("Obsahuje v textu"), QStringLiteral("RadBtnObsahuje"), 28, this);
    FZacina = Volba(QStringLiteral("Začíná na "), QStringLiteral("RadBtnZacina"), 45, this);
    FLbZadej = new QLabel(QStringLiteral("Zadejte hodnotu"), this);
    FLbZadej->setGeometry(10, 66, SirkaPopisku, 17);
    FIgnoreCase = new TKCheckBox(QStringLiteral("Ignorovat velikost písmen"), this);
    FIgnoreCase->setObjectName(QStringLiteral("ChBoxIgnoreCase"));
    FIgnoreCase->setGeometry(LevyOkrajVstupu, 90, SirkaVstupu, 17);
    FIgnoreCase->setChecked(true);
    FIgnoreCase->setEnabled(false);

    FLbNalezeno = new QLabel(QStringLiteral("Nalezeno:"), this);
    FLbNalezeno->setObjectName(QStringLiteral("LbNalezeno"));
    FLbNalezeno->setGeometry(10, 118, SirkaPopisku, 17);
    FLbNalezeno->hide();
    FBar = new TKXToolBar(this);
    FBar->setObjectName(QStringLiteral("KXBar"));
    FBar->setGeometry(LevyOkrajVstupu, 112, SirkaVstupu, 28);
    FPrvni = Polozka(QStringLiteral("První"), QStringLiteral("KXItemPrvni"),
                     QStringLiteral("Přejít na první výskyt (Home)"), FBar);
    FPredchozi = Polozka(QStringLiteral("Předchozí"), QStringLiteral("KXItemPredchozi"),
                         QStringLiteral("Přejít na předchozí výskyt (Page Up)"), FBar);
    FDalsi = Polozka(QStringLiteral("Další"), QStringLiteral("KXItemDalsi"),
                     QStringLiteral("Přejít na další výskyt (Page Down)"), FBar);
    FPosledni = Polozka(QStringLiteral("Poslední"), QStringLiteral("KXItemPosledni"),
                        QStringLiteral("Přejít na poslední výskyt (End)"), FBar);
    FBar->hide();
    connect(FPrvni, &QAction::triggered, this, [this] { KXItemPrvniClick(); });
    connect(FPredchozi, &QAction::triggered, this, [this] { KXItemPredchoziClick(); });
    connect(FDalsi, &QAction::triggered, this, [this] { KXItemDalsiClick(); });
    connect(FPosledni, &QAction::triggered, this, [this] { KXItemPosledniClick(); });
    // Enter triggers the remembered item once there are hits, so the pointer has to be set before
    // the first search.
    FPosledniPolozka = FDalsi;

    FNajit = new QPushButton(QStringLiteral("Najít"), this);
    FNajit->setObjectName(QStringLiteral("BtnNajit"));
    FNajit->setGeometry(LevyOkrajVstupu + SirkaVstupu - 160, 140, 75, 25);
    FNajit->setDefault(true);
    connect(FNajit, &QPushButton::clicked, this, [this] { BtnNajitClick(); });
    FStorno = new QPushButton(QStringLiteral("Storno"), this);
    FStorno->setObjectName(QStringLiteral("BitBtnStorno"));
    FStorno->setGeometry(LevyOkrajVstupu + SirkaVstupu - 75, 140, 75, 25);
    FStorno->setAutoDefault(false);
    connect(FStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    // A focused control receives a key before the form does, so the form filters the events of its
    // controls. VytvorVstup does the same for each input it creates.
    for (QWidget* w : {static_cast<QWidget*>(FObsahuje), static_cast<QWidget*>(FZacina),
                       static_cast<QWidget*>(FIgnoreCase), static_cast<QWidget*>(FNajit),
                       static_cast<QWidget*>(FStorno), static_cast<QWidget*>(FBar)})
        w->installEventFilter(this);
    // The two radio buttons exclude each other, so choosing either one toggles this one and a
    // single connection covers both directions.
    connect(FObsahuje, &QRadioButton::toggled, this, [this] { ZmenaSubcursoru(); });
    connect(FIgnoreCase, &QCheckBox::toggled, this, [this] { ZmenaSubcursoru(); });
}

// As a child of the form, the find component would otherwise be destroyed by the base class, which
// happens only after the members, the data source among them, are gone.
TFormHledejDialog::~TFormHledejDialog()
{
    // The find component holds a link to the data source: it goes first.
    delete FFind;
}

void TFormHledejDialog::SetFieldName(const QString& value)
{
    // An unchanged column keeps the input and its text, so reopening the window for the same
    // column continues where the user left off.
    if (value == FFieldName)
        return;
    ZmenaSubcursoru();
    FFieldName = value;
    VyhledejPole();
    const TWbField* wb = DejDatovySlovnik(DejKSQLConnection()) && !value.isEmpty()
        ? DejDatovySlovnik(DejKSQLConnection())->DejField(value)
        : nullptr;
    // The caption is the dictionary's name of the column, then the field's display name, then the
    // raw column name. VyhledejPole has to run before this, because the second choice reads
    // FField.
    FLbSloupec->setText(wb ? wb->Nazev : FField ? FField->DisplayName() : value);
    VytvorVstup();
}

void TFormHledejDialog::SetQueData(TKWQuery* value)
{
    if (value == FQueData)
        return;
    ZmenaSubcursoru();
    FQueData = value;
    // The data source exists only after the first search; until then BtnNajitClick connects it to
    // the current query.
    if (FZdroj)
        FZdroj->SetDataSet(value);
    // The field found earlier belongs to the previous query, so it is looked up again and the
    // input is rebuilt from its current value.
    VyhledejPole();
    VytvorVstup();
}

void TFormHledejDialog::SetImages(const TCustomImageList* images)
{
    FBar->SetImages(images);
}

void TFormHledejDialog::VyhledejPole()
{
    // Cleared before the early returns, so that a missing query or column leaves no field of the
    // previous one behind.
    FField = nullptr;
    FWbField = nullptr;
    FDruh = 0;
    if (!FQueData || FFieldName.isEmpty())
        return;
    FField = FQueData->FindField(FFieldName);
    if (!FField)
        return;
    FWbField = DejWbField(FField);
    // The display kind steers the text offered in the edit, the options, the number check and the
    // condition. It is 0 for a field without a dictionary entry.
    FDruh = FWbField ? FWbField->Zobrazeni : 0;
    if (JeTextovy(FField->DataType()))
        NactiPravidlaSlovniku();
}

// The dictionary's case rule and collation of a text column it describes;
// a column it does not describe keeps the rule of the one before.
void TFormHledejDialog::NactiPravidlaSlovniku()
{
    TKSQLConnection* session = dynamic_cast<TKSQLConnection*>(FQueData->Connection());
    if (!session)
        session = DejKSQLConnection();
    if (!session)
        return;
    const std::optional<TPravidlaPole> pravidla =
        PravidlaPoleSlovniku(*session, FFieldName, QStringLiteral("TFormHledejDialog.NactiPravidlaSlovniku"));
    if (!pravidla)
        return;
    FSlovnikIgnoreCase = pravidla->IgnoreCase;
    FCollationName = pravidla->Collation;
}

void TFormHledejDialog::VytvorVstup()
{
    delete FVstup;
    FVstup = nullptr;
    // An unsupported column may have disabled the button before. Without a field the input stays
    // null, which Hodnota, Vyber and DoShow allow for.
    FNajit->setEnabled(true);
    if (!FField) {
        NastavVolby();
        return;
    }
    const TFieldType typ = FField->DataType();
    if (JeTextovy(typ) || JeCelociselny(typ) || JeDesetinny(typ) || typ == TFieldType::ftCurrency) {
        if (FWbField && !FWbField->Ciselnik.isEmpty()) {
            auto* combo = new TKComboCiselnik(this);
            combo->SetJmenoCiselniku(FWbField->Ciselnik);
            combo->Loaded();
            combo->SetHodnota(FField->AsString());
            // Assigned after the value is set, so that filling the combo is not reported as a
            // change by the user. The edit and the check box below are connected in the same
            // order.
            combo->OnChange = [this](QObject*) { ZmenaSubcursoru(); };
            FVstup = combo;
        } else {
            auto* edit = new TKEdit(this);
            edit->SetKeyLikeTab(0);
            // For these kinds the edit offers the text the user sees in the list, for the others
            // the stored value.
            const bool zobrazeny = FDruh == 1 || FDruh == 2 || FDruh == 6;
            edit->setText(zobrazeny ? FField->DisplayText() : FField->AsString());
            connect(edit, &QLineEdit::textChanged, this, [this] { ZmenaSubcursoru(); });
            FVstup = edit;
        }
    } else if (typ == TFieldType::ftBoolean) {
        auto* box = new TKCheckBox(FField->DisplayLabel(), this);
        box->setChecked(FField->AsBoolean());
        connect(box, &QCheckBox::clicked, this, [this] { ZmenaSubcursoru(); });
        FVstup = box;
    } else if (JeDatum(typ)) {
        auto* picker = new TKSpecialDatePicker(this);
        picker->SetDate(FromQDateTime(FField->AsDateTime()));
        FVstup = picker;
    } else {
        // The label takes the place of the input, so the geometry and focus code need no separate
        // branch for a missing one; DoShow recognises it by its class.
        FVstup = new QLabel(QStringLiteral("Nad tímto sloupcem nelze vyhledávat!"), this);
        FNajit->setEnabled(false);
    }
    FVstup->setObjectName(QStringLiteral("Vstup"));
    FVstup->setGeometry(LevyOkrajVstupu, 64, SirkaVstupu, qMax(FVstup->sizeHint().height(), 21));
    FVstup->installEventFilter(this);
    // A child widget added to a window that is already visible stays hidden until it is shown
    // explicitly.
    FVstup->show();
    NastavVolby();
}

void TFormHledejDialog::NastavVolby()
{
    const bool text = JeText();
    // Searching for a part of the text makes sense for text columns and for kind 1, whatever the
    // stored type. A plain integer column of kind 0 gets neither option and is searched for
    // equality.
    const bool volby = text || FDruh == 1;
    // Resetting the options for a new input is not a choice of the user, so it must not run
    // ZmenaSubcursoru through the toggled signal.
    FObsahuje->blockSignals(true);
    FObsahuje->setEnabled(volby);
    FZacina->setEnabled(volby);
    // An auto-exclusive button that is checked cannot simply be unchecked, so exclusivity is
    // lifted while both are cleared. A column without options then really ends with neither
    // checked, which Operator depends on.
    FObsahuje->setAutoExclusive(false);
    FZacina->setAutoExclusive(false);
    FObsahuje->setChecked(false);
    FZacina->setChecked(volby);
    FObsahuje->setAutoExclusive(true);
    FZacina->setAutoExclusive(true);
    FObsahuje->blockSignals(false);
    FIgnoreCase->setVisible(text);
    // The user may choose only where the dictionary does not already ignore case. A value picked
    // from a code list and kind 6 leave no choice either.
    FIgnoreCase->setEnabled(text && !FSlovnikIgnoreCase && !qobject_cast<TKComboCiselnik*>(FVstup) && FDruh != 6);
}

bool TFormHledejDialog::JeText() const
{
    return FField && JeTextovy(FField->DataType());
}

bool TFormHledejDialog::JeEdit() const
{
    return qobject_cast<TKEdit*>(FVstup) != nullptr;
}

// With neither option checked, as NastavVolby leaves a plain number or date column, the comparison
// is equality.
QString TFormHledejDialog::Operator() const
{
    if (FZacina->isChecked())
        return QStringLiteral(" .= ");
    if (FObsahuje->isChecked())
        return QStringLiteral(" .=. ");
    return QStringLiteral(" = ");
}

QString TFormHledejDialog::DejPodminku() const
{
    if (!FField)
        return QString();
    TPodminkaSloupce podminka;
    podminka.Pole = FFieldName;
    podminka.Operator = Operator();
    podminka.Druh = FDruh;
    // The box counts even while it is disabled: a text column with a code list is still marked as
    // case-insensitive as long as the box is ticked. When the dictionary itself ignores case, the
    // flag stays false.
    podminka.BezVelikosti = JeText() && !FSlovnikIgnoreCase && FIgnoreCase->isChecked();
    podminka.Collation = FCollationName;
    return PodminkaHledaniVeSloupci(podminka);
}

QVariantMap TFormHledejDialog::DejHodnoty() const
{
    // The value travels beside the condition under the name Hodnota. An invalid value, such as
    // from the label of an unsupported column, gives an empty map.
    const QVariant hodnota = Hodnota();
    if (!hodnota.isValid())
        return {};
    return {{QStringLiteral("Hodnota"), hodnota}};
}

// The value as the condition compares it: texts as texts, numbers as the
// typed text with a decimal point (the server reads it as the column's
// type), a Boolean as such and a date as a date.
QVariant TFormHledejDialog::Hodnota() const
{
    if (!FField || !FVstup)
        return {};
    const TFieldType typ = FField->DataType();
    if (auto* combo = qobject_cast<TKComboCiselnik*>(FVstup))
        return combo->Hodnota();
    if (auto* edit = qobject_cast<TKEdit*>(FVstup)) {
        // Text must reach the comparison as typed: "a,b " keeps its comma and trailing space, and
        // so does the text of kinds 1 and 2. Typed "1,5" in an ordinary decimal column goes out as
        // "1.5".
        if (JeTextovy(typ) || FDruh == 1 || FDruh == 2)
            return edit->text();
        return STeckou(edit->text());
    }
    if (auto* box = qobject_cast<TKCheckBox*>(FVstup))
        return box->isChecked();
    if (auto* picker = qobject_cast<TKSpecialDatePicker*>(FVstup))
        return ToQDate(picker->Date());
    return {};
}

// The kind of number the edit's text fails to be, or empty when it is one.
QString TFormHledejDialog::ChybnyText() const
{
    // The cast is unchecked, so the caller has to make sure first that the input is an edit and
    // that a field is set.
    const QString text = static_cast<TKEdit*>(FVstup)->text();
    const TFieldType typ = FField->DataType();
    bool ok = true;
    // For kinds 1 and 2 the edit of an integer column holds a displayed text, which need not be a
    // number. Otherwise "12a" and an empty text both fail the conversion and are refused.
    if (JeCelociselny(typ) && FDruh != 1 && FDruh != 2) {
        text.trimmed().toLongLong(&ok);
        return ok ? QString() : QStringLiteral("platné celé číslo");
    }
    if (JeDesetinny(typ)) {
        STeckou(text).toDouble(&ok);
        return ok ? QString() : QStringLiteral("platné desetinné číslo");
    }
    if (typ == TFieldType::ftCurrency) {
        const double castka = STeckou(text).toDouble(&ok);
        // The limit is exclusive and applies to both signs, so 922337203685477 itself is already
        // refused.
        ok = ok && qAbs(castka) < 922337203685477.0;
        return ok ? QString() : QStringLiteral("platnou částku");
    }
    return QString();
}

void TFormHledejDialog::Vyber()
{
    if (auto* edit = qobject_cast<TKEdit*>(FVstup)) {
        edit->selectAll();
        edit->setFocus();
    }
}

void TFormHledejDialog::BtnNajitClick()
{
    // Enter calls this directly and not through the button, so the enabled state has to be tested
    // here as well.
    if (!FField || !FQueData || !FNajit->isEnabled())
        return;
    // Only an edit takes free text; the other inputs are not checked.
    if (JeEdit()) {
        const QString druh = ChybnyText();
        if (!druh.isEmpty()) {
            if (TKBaseUser* user = DejUzivatele())
                user->MsgError(QStringLiteral("\"%1\" nelze vyhledat.\r\nZadejte %2.")
                                   .arg(static_cast<TKEdit*>(FVstup)->text(), druh),
                               QString(), 0, kve_0, QString());
            Vyber();
            return;
        }
    }
    // Both objects are created on the first search and reused by later ones, which replace just
    // the condition and the values. The callback captures this form, which deletes the find
    // component in its own destructor.
    if (!FFind) {
        FZdroj = std::make_unique<TDataSource>();
        FZdroj->SetDataSet(FQueData);
        FFind = new TSQLQuovaDataSetFind(nullptr);
        FFind->setParent(this);
        FFind->SetDataSource(FZdroj.get());
        FFind->OnDataSetChange = [this](TObject*) { DataSetChange(); };
    }
    FFind->SetCondText(DejPodminku());
    FFind->SetCondValues(DejHodnoty());
    if (FFind->FindNext()) {
        FNajit->hide();
        FPocet = FFind->FoundCount();
        // The first successful FindNext counts as hit 1; from here on the navigation methods keep
        // the position.
        FAktualni = 1;
        ZobrazNalezy(true);
    } else {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgInfo(QStringLiteral("Takový záznam není nalezen"), QString(), mbOK, 0, kve_0, QString());
        Vyber();
    }
    // Arms the closing by Enter: when the search found exactly one record, there is nothing to
    // step through and the next Enter closes the window.
    FJedinyNalez = FPocet == 1;
}

// Makes one step with the given find method and takes over the new position only if it succeeded.
// At hit 2 of 5, Next passes 3; if the step fails, the counter stays at 2. The item is remembered
// in either case, so Enter repeats it.
void TFormHledejDialog::Posun(QAction* item, bool (TSQLQuovaDataSetFind::*krok)(), int novy)
{
    FPosledniPolozka = item;
    // Keys call the click methods even when the toolbar item is disabled, for example Page Up on
    // the first hit, so a failed step is an ordinary case answered by a sound.
    if (!FFind || !(FFind->*krok)()) {
        PrehrajZvukUdalosti(6); // the default beep
        return;
    }
    FAktualni = novy;
    ObnovNavigaci();
}

void TFormHledejDialog::KXItemPrvniClick()
{
    Posun(FPrvni, &TSQLQuovaDataSetFind::FindFirst, 1);
}

void TFormHledejDialog::KXItemPredchoziClick()
{
    Posun(FPredchozi, &TSQLQuovaDataSetFind::FindPrior, FAktualni - 1);
}

void TFormHledejDialog::KXItemDalsiClick()
{
    Posun(FDalsi, &TSQLQuovaDataSetFind::FindNext, FAktualni + 1);
}

void TFormHledejDialog::KXItemPosledniClick()
{
    Posun(FPosledni, &TSQLQuovaDataSetFind::FindLast, FPocet);
}

void TFormHledejDialog::ObnovNavigaci()
{
    FLbNalezeno->setText(QStringLiteral("Záznam %1/%2").arg(FAktualni).arg(FPocet));
    // At hit 1 of 3 the first two items are off and the last two on. With a single hit all four
    // are off.
    FPrvni->setEnabled(FAktualni > 1);
    FPredchozi->setEnabled(FAktualni > 1);
    FDalsi->setEnabled(FAktualni < FPocet);
    FPosledni->setEnabled(FAktualni < FPocet);
}

void TFormHledejDialog::ZobrazNalezy(bool zobrazit)
{
    // The visibility of the button is also read as state: ZpracujKlavesu starts a search on Enter
    // only while it is shown.
    FNajit->setVisible(!zobrazit);
    FBar->setVisible(zobrazit);
    FLbNalezeno->setVisible(zobrazit);
    if (zobrazit)
        ObnovNavigaci();
}

// Anything that changes what is searched for discards the hits.
void TFormHledejDialog::ZmenaSubcursoru()
{
    // The setters come here before any search too, when the find component does not exist yet.
    if (FFind)
        FFind->SetActive(false);
    FPocet = 0;
    FAktualni = 0;
    ZobrazNalezy(false);
}

void TFormHledejDialog::DataSetChange()
{
    ZmenaSubcursoru();
    // Without the name, setting the same column again is not taken for unchanged, so the field is
    // looked up anew and the input rebuilt.
    FFieldName.clear();
}

void TFormHledejDialog::keyPressEvent(QKeyEvent* event)
{
    if (!ZpracujKlavesu(event))
        TKForm::keyPressEvent(event);
}

// The form sees the keys before its controls do.
bool TFormHledejDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key here, so the control does not act on it as well.
    if (event->type() == QEvent::KeyPress && ZpracujKlavesu(static_cast<QKeyEvent*>(event)))
        return true;
    return TKForm::eventFilter(watched, event);
}

bool TFormHledejDialog::ZpracujKlavesu(QKeyEvent* event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A key other than Enter shows that the user is still working with the window, so the next
    // Enter must not close it.
    if (!enter)
        FJedinyNalez = false;
    // Alt+O switches between the two options. The key is consumed even when they are unavailable,
    // and a real switch discards the hits through the toggled signal.
    if (key == Qt::Key_O && event->modifiers() == Qt::AltModifier) {
        if (FObsahuje->isVisible() && FObsahuje->isEnabled())
            (FObsahuje->isChecked() ? FZacina : FObsahuje)->setChecked(true);
        return true;
    }
    // Navigation keys are taken over only while there are hits. Before a search Home and End fall
    // through to the edit and move its cursor as usual.
    if (FPocet > 0) {
        if (enter) {
            // The Enter that found a single record armed the flag, so a second Enter closes the
            // window. If another key came between, Enter triggers the remembered item instead and
            // the flag is armed again for the next one.
            if (FPocet == 1 && FJedinyNalez)
                SetModalResult(mrCancel);
            else
                FPosledniPolozka->trigger();
            FJedinyNalez = FPocet == 1;
            return true;
        }
        // Shift+F3 has to be tested before F3, because the next condition ignores modifiers and
        // would turn it into a step forward.
        if (key == Qt::Key_PageUp || (key == Qt::Key_F3 && event->modifiers() == Qt::ShiftModifier))
            return KXItemPredchoziClick(), true;
        if (key == Qt::Key_PageDown || key == Qt::Key_F3)
            return KXItemDalsiClick(), true;
        if (key == Qt::Key_End)
            return KXItemPosledniClick(), true;
        if (key == Qt::Key_Home)
            return KXItemPrvniClick(), true;
    } else if (key == Qt::Key_Escape) {
        // Reached only without hits; while hits are shown, Escape is left to the control and the
        // base form.
        SetModalResult(mrCancel);
        return true;
    }
    if (enter && FNajit->isVisible()) {
        BtnNajitClick();
        return true;
    }
    return false;
}

void TFormHledejDialog::DoShow()
{
    TKForm::DoShow();
    // The label of an unsupported column cannot be typed into, so the focus goes to the button
    // that closes the window.
    if (!FVstup || qobject_cast<QLabel*>(FVstup))
        FStorno->setFocus();
    else
        FVstup->setFocus();
    if (auto* edit = qobject_cast<TKEdit*>(FVstup))
        edit->selectAll();
    // The form is reused, so a step remembered from the previous run is replaced by Next.
    FPosledniPolozka = FDalsi;
}

// ---- TKHledejDialog

TKHledejDialog::TKHledejDialog(TComponent* owner) : TComponent(owner) {}

TKHledejDialog::~TKHledejDialog()
{
    delete FForm;
}

void TKHledejDialog::SetFieldName(const QString& value)
{
    // The value is kept here even without a form, since Execute passes it on when it creates one.
    FFieldName = value;
    if (FForm)
        FForm->SetFieldName(value);
}

void TKHledejDialog::SetQueData(TKWQuery* value)
{
    FQueData = value;
    if (FForm)
        FForm->SetQueData(value);
}

bool TKHledejDialog::Execute()
{
    if (!FForm) {
        FForm = new TFormHledejDialog(qobject_cast<QWidget*>(parent()));
        FForm->SetImages(FImageList);
    }
    // The query goes first, so that SetFieldName looks the column up in the new query and takes
    // its caption from there.
    FForm->SetQueData(FQueData);
    FForm->SetFieldName(FFieldName);
    TKModalRunner::Current().Spust(*FForm);
    return true;
}
