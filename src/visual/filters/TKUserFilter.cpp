/*
 * Keeps the rows of a filter editor as live controls on FNavrhar and turns them into the text
 * form's model and back. NactiText clears the rows, parses the lines and builds a row for each
 * condition, while VytvorText goes the other way through Podminka, which reads the controls' own
 * texts. The rows share their menus, so the button handlers store their button in FAktualni and
 * the menu handlers act on it. FRadky holds the order, ZacatekSkupiny marks where a group opens,
 * and Rozmisti derives the frames from both. SetQueryData has to precede NactiText, because new
 * rows take their column list from it.
 */
#include "visual/filters/TKUserFilter.h"

#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QLineEdit>
#include <QMenu>

namespace {

// The distance from one row to the next; a frame is 12 higher than its rows, so three rows give 3
// * 28 + 12 = 96.
constexpr int VyskaRadkuFiltru = 28;
// The caption of a group button is also its state: Relace() compares it with this text, so both
// must use the same constant.
const QString Nebo = QStringLiteral("Nebo");
const QString AZaroven = QStringLiteral("A zároveň");

// The operator or relation of a menu caption: its first four characters
// trimmed, without accelerator marks.
QString PrvniSlovo(const QString& caption)
{
    // Menu captions therefore pad their token to four characters: "<=  menší nebo rovno" gives
    // "<=", "GR  nová skupina" gives "GR". A longer token would be cut.
    return QString(caption).remove(QLatin1Char('&')).left(4).trimmed();
}

} // namespace

// Maps the dataset's field types to the few kinds the editor tells apart. A type not listed here
// becomes Neznamy, which gets the numeric operator menu.
TTypSloupce TKUserFilter::TypPodleDat(TFieldType typ)
{
    switch (typ) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftGuid:
        return TTypSloupce::Retezec;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftFMTBcd:
        return TTypSloupce::Cislo;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp:
        return TTypSloupce::Datum;
    case TFieldType::ftBoolean:
        return TTypSloupce::Logicky;
    default:
        return TTypSloupce::Neznamy;
    }
}

namespace {

// A display label equal to the field name counts as no label, and the data dictionary is asked
// instead. Without a dictionary or a label there the field name stays, so the result reads "NAME
// [NAME]".
QString PopisekPole(const TField* pole)
{
    QString popis = pole->DisplayLabel();
    if (popis == pole->FieldName()) {
        auto* info = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
        if (TKDatovySlovnik* slovnik = info ? info->DatovySlovnik() : nullptr) {
            const QString label = slovnik->DejLabel(pole->FieldName());
            if (!label.isEmpty())
                popis = label;
        }
    }
    return popis + QStringLiteral("   [") + pole->FieldName() + QLatin1Char(']');
}

} // namespace

// The button is a child of the same parent as the frame, not of the frame, because it is placed
// below the frame's edge. Deleting the frame thus leaves the button alive, and Rozmisti deletes
// both.
TSkupina::TSkupina(QWidget* parent) : QFrame(parent), FBtnSkupRels(new TButtonRels(parent))
{
    setFrameShape(QFrame::Box);
    setGeometry(10, 0, 570, VyskaRadkuFiltru + 12);
    // The row controls are siblings of the frame; it has to lie under them or it would cover them
    // and take their clicks.
    lower();
    connect(FBtnSkupRels, &QPushButton::clicked, this, &TSkupina::BtnSkupRelsClick);
    FBtnSkupRels->show();
    show();
}

void TSkupina::BtnSkupRelsClick()
{
    // A new button has an empty caption, so the first click gives "Nebo".
    FBtnSkupRels->setText(FBtnSkupRels->text() == Nebo ? AZaroven : Nebo);
}

QString TSkupina::Relace() const
{
    return FBtnSkupRels->text() == Nebo ? QStringLiteral("OR") : QStringLiteral("AND");
}

// The menus are built once and serve every row. Their captions are parsed again on a click, so
// their first four characters are part of the logic.
TKUserFilter::TKUserFilter(QWidget* navrhar) : QObject(navrhar), FNavrhar(navrhar)
{
    FOperNum = MenuOperatoru({QStringLiteral("=   rovná se"), QStringLiteral("<   menší než"),
                              QStringLiteral("<=  menší nebo rovno"), QStringLiteral(">   větší než"),
                              QStringLiteral(">=  větší nebo rovno"), QStringLiteral("<>  nerovná se")});
    FOperStr = MenuOperatoru({QStringLiteral("=   rovná se"), QStringLiteral("<>  nerovná se"),
                              QStringLiteral(".=  začíná"), QStringLiteral(".=. obsahuje")});
    FRelace = new QMenu(navrhar);
    // The caption is captured by value, as the action runs long after this constructor has
    // returned.
    const auto relace = [this](const QString& caption) {
        FRelace->addAction(caption, this, [this, caption] { MnRelsClick(caption); });
    };
    relace(QStringLiteral("AND a současně"));
    relace(QStringLiteral("OR  nebo"));
    FRelace->addSeparator();
    FRelace->addAction(QStringLiteral("Vložit řádek"), this, &TKUserFilter::PridatNovyRadek);
    FRelace->addAction(QStringLiteral("Odstranit řádek"), this, &TKUserFilter::SmazatTentoRadek);
    FRelace->addSeparator();
    relace(QStringLiteral("END konec"));
    relace(QStringLiteral("GR  nová skupina"));
}

TKUserFilter::~TKUserFilter() = default;

QMenu* TKUserFilter::MenuOperatoru(const QStringList& polozky)
{
    auto* menu = new QMenu(FNavrhar);
    for (const QString& caption : polozky)
        menu->addAction(caption, this, [this, caption] { MnOperatorsClick(caption); });
    return menu;
}

// Fills the column list in the order of the dataset's fields, so an index in a row's combo is also
// the field's index; VyberPole relies on that. Null empties the list and warns the user.
void TKUserFilter::SetQueryData(TDataSet* value)
{
    FQueryData = value;
    FSeznamPoli.clear();
    if (!value) {
        ZobrazVarovani(QStringLiteral("TKUserFilter.SetQueryData - FQueryData=nil !!!"));
        return;
    }
    for (int i = 0; i < value->FieldCount(); ++i)
        FSeznamPoli << PopisekPole(value->Fields()[i]);
}

TTypSloupce TKUserFilter::TypPole(const TDataSet* data, const QString& nazev)
{
    const TField* pole = data ? data->FindField(nazev) : nullptr;
    return pole ? TypPodleDat(pole->DataType()) : TTypSloupce::Neznamy;
}

TTypSloupce TKUserFilter::TypPole(const QString& nazev) const
{
    return TypPole(FQueryData, nazev);
}

// Finds a row by one of its four controls. The row handlers hold the control and look its index up
// on each call, since inserting or removing a row shifts the indexes. Null or a foreign widget
// gives -1.
int TKUserFilter::RadekTlacitka(const QWidget* tlacitko) const
{
    for (size_t i = 0; i < FRadky.size(); ++i) {
        const TRadek& r = FRadky[i];
        if (tlacitko == r.Pole || tlacitko == r.Operator || tlacitko == r.Hodnota || tlacitko == r.Relace)
            return int(i);
    }
    return -1;
}

// Inserts an empty row before pozice, which must lie between 0 and the row count. The controls get
// their x and size here; their y comes from the next Rozmisti.
void TKUserFilter::VlozRadek(int pozice)
{
    TRadek r;
    r.Pole = new TComboBoxFld(FNavrhar);
    r.Pole->addItems(FSeznamPoli);
    r.Pole->setCurrentIndex(-1);
    r.Pole->setGeometry(20, 0, 250, 22);
    r.Operator = new QPushButton(QStringLiteral("="), FNavrhar);
    // Operator, value and relation stay disabled until VyberPole finds a field for the row.
    r.Operator->setEnabled(false);
    r.Operator->setGeometry(280, 0, 30, 22);
    r.Hodnota = new QLineEdit(FNavrhar);
    r.Hodnota->setEnabled(false);
    r.Hodnota->setGeometry(325, 0, 150, 22);
    r.Relace = new TButtonRels(FNavrhar);
    r.Relace->setEnabled(false);
    r.Relace->setGeometry(500, 0, 50, 22);
    // A row added at the end closes the filter; one put between others has a successor and is
    // joined to it.
    r.Relace->setText(pozice >= int(FRadky.size()) ? QStringLiteral("END") : QStringLiteral("AND"));
    r.Relace->ZacatekSkupiny = pozice == 0;
    TComboBoxFld* pole = r.Pole;
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // selects a column has to call VyberPole itself.
    connect(pole, &QComboBox::activated, this, [this, pole] { ComboFieldsClick(pole); });
    QPushButton* oper = r.Operator;
    connect(oper, &QPushButton::clicked, this, [this, oper] { BtnOperatorsClick(oper); });
    TButtonRels* rel = r.Relace;
    connect(rel, &QPushButton::clicked, this, [this, rel] { BtnRelsClick(rel); });
    for (QWidget* w : {static_cast<QWidget*>(r.Pole), static_cast<QWidget*>(r.Operator),
                       static_cast<QWidget*>(r.Hodnota), static_cast<QWidget*>(r.Relace)})
        w->show();
    FRadky.insert(FRadky.begin() + pozice, r);
}

// Copies the row before erasing it, as the widget pointers are still needed afterwards. The
// controls go with deleteLater, so they outlive the handler that is running.
void TKUserFilter::OdeberRadek(int pozice)
{
    const TRadek r = FRadky[size_t(pozice)];
    FRadky.erase(FRadky.begin() + pozice);
    for (QWidget* w : {static_cast<QWidget*>(r.Pole), static_cast<QWidget*>(r.Operator),
                       static_cast<QWidget*>(r.Hodnota), static_cast<QWidget*>(r.Relace)})
        w->deleteLater();
    // The first row has to open a group; when it is removed, the next one takes over the mark.
    if (!FRadky.empty())
        FRadky.front().Relace->ZacatekSkupiny = true;
}

// Selects a column and stores its name and type in the combo, from where Podminka and the operator
// menu read them. An index of -1, or one outside the fields, clears both and disables the rest of
// the row.
void TKUserFilter::VyberPole(TComboBoxFld* combo, int index)
{
    combo->setCurrentIndex(index);
    const TField* pole = FQueryData && index >= 0 && index < FQueryData->FieldCount() ? FQueryData->Fields()[index] : nullptr;
    combo->NazevPole = pole ? pole->FieldName() : QString();
    combo->Typ = pole ? TypPodleDat(pole->DataType()) : TTypSloupce::Neznamy;
    const int radek = RadekTlacitka(combo);
    if (radek < 0)
        return;
    const TRadek& r = FRadky[size_t(radek)];
    for (QWidget* w : {static_cast<QWidget*>(r.Operator), static_cast<QWidget*>(r.Hodnota), static_cast<QWidget*>(r.Relace)})
        w->setEnabled(pole != nullptr);
}

void TKUserFilter::ComboFieldsClick(TComboBoxFld* combo)
{
    VyberPole(combo, combo->currentIndex());
}

void TKUserFilter::BtnOperatorsClick(QPushButton* tlacitko)
{
    FAktualni = tlacitko;
    const int radek = RadekTlacitka(tlacitko);
    // Text columns offer "begins with" and "contains"; every other kind, Neznamy included, gets
    // the comparisons by size.
    const bool retezec = radek >= 0 && FRadky[size_t(radek)].Pole->Typ == TTypSloupce::Retezec;
    (retezec ? FOperStr : FOperNum)->popup(tlacitko->mapToGlobal(QPoint(20, 10)));
}

void TKUserFilter::MnOperatorsClick(const QString& caption)
{
    // FAktualni is a QPointer, so a button deleted while the menu was open reads as null here.
    auto* tlacitko = qobject_cast<QPushButton*>(FAktualni.data());
    if (!tlacitko)
        return;
    const QString oper = PrvniSlovo(caption);
    tlacitko->setText(oper);
    // What follows the token becomes the tooltip: "<=  menší nebo rovno" leaves "Menší nebo
    // rovno".
    QString hint = QString(caption).remove(QLatin1Char('&')).mid(oper.size()).trimmed();
    if (!hint.isEmpty())
        hint[0] = hint[0].toUpper();
    tlacitko->setToolTip(hint);
}

void TKUserFilter::BtnRelsClick(TButtonRels* tlacitko)
{
    FAktualni = tlacitko;
    FRelace->popup(tlacitko->mapToGlobal(QPoint(20, 10)));
}

// Sets the relation of the row whose menu was opened and adds the row it calls for. AND or OR on
// the last row appends a row; GR makes the following row open a group; END changes just the
// caption.
void TKUserFilter::MnRelsClick(const QString& caption)
{
    auto* tlacitko = qobject_cast<TButtonRels*>(FAktualni.data());
    const int radek = RadekTlacitka(tlacitko);
    if (radek < 0)
        return;
    const QString relace = PrvniSlovo(caption);
    tlacitko->setText(relace);
    // Has to be determined before VlozRadek, which makes this row no longer the last.
    const bool posledni = radek + 1 == int(FRadky.size());
    if (posledni && (relace == QStringLiteral("AND") || relace == QStringLiteral("OR"))) {
        VlozRadek(radek + 1);
        Rozmisti();
    } else if (relace == QStringLiteral("GR")) {
        // The next line needs a following row to mark, so one is created when there is none.
        if (posledni)
            VlozRadek(radek + 1);
        FRadky[size_t(radek) + 1].Relace->ZacatekSkupiny = true;
        Rozmisti();
    }
}

// Inserts a row under the one whose menu was opened. That row now has a successor, so a relation
// other than AND or OR, such as END, turns into AND.
void TKUserFilter::PridatNovyRadek()
{
    const int radek = RadekTlacitka(FAktualni);
    if (radek >= 0) {
        TButtonRels* rel = FRadky[size_t(radek)].Relace;
        if (rel->text() != QStringLiteral("AND") && rel->text() != QStringLiteral("OR"))
            rel->setText(QStringLiteral("AND"));
    }
    VlozRadek(radek + 1);
    Rozmisti();
}

void TKUserFilter::SmazatTentoRadek()
{
    // At least one row must stay, as the relation menu for adding rows opens from a row.
    if (FRadky.size() <= 1) {
        ZobrazVarovani(QStringLiteral("Už není co mazat !!"));
        return;
    }
    const int radek = RadekTlacitka(FAktualni);
    if (radek < 0)
        return;
    OdeberRadek(radek);
    Rozmisti();
}

// Rebuilds the groups from the rows' marks, then places frames, controls and tab order. Marks
// true, false, true, false, false give the groups 0-1 and 2-4. Call it after each change of
// FRadky; while NactiText fills the rows it does nothing.
void TKUserFilter::Rozmisti()
{
    if (FStavNacitani == 0)
        return;
    size_t skupina = 0;
    for (size_t i = 0; i < FRadky.size(); ++i) {
        // The first row opens a group whatever its mark, so index skupina - 1 is valid for the
        // rows after it.
        if (i > 0 && !FRadky[i].Relace->ZacatekSkupiny) {
            FSkupiny[skupina - 1]->Posledni = int(i);
            continue;
        }
        // Existing frames are reused, which keeps the relation the user chose on their buttons.
        if (skupina >= FSkupiny.size())
            FSkupiny.push_back(new TSkupina(FNavrhar));
        FSkupiny[skupina]->Prvni = FSkupiny[skupina]->Posledni = int(i);
        ++skupina;
    }
    while (FSkupiny.size() > skupina) {
        // The button goes first, while the frame that holds its pointer still exists.
        delete FSkupiny.back()->BtnSkupRels();
        delete FSkupiny.back();
        FSkupiny.pop_back();
    }
    // With two rows in the first group the frame starts at 10 and is 68 high, its button lies at
    // 86 and the next frame starts at 118.
    int top = 10;
    for (size_t g = 0; g < FSkupiny.size(); ++g) {
        TSkupina* s = FSkupiny[g];
        const int radku = s->Posledni - s->Prvni + 1;
        s->setGeometry(10, top, 570, radku * VyskaRadkuFiltru + 12);
        // Just after loading, the last row of a group carries the relation to the next group.
        // Later layouts leave the button alone, or they would undo the user's clicks.
        if (FStavNacitani == 1)
            s->BtnSkupRels()->setText(FRadky[size_t(s->Posledni)].Relace->text() == QStringLiteral("AND") ? AZaroven : Nebo);
        TButtonRels* rel = s->BtnSkupRels();
        rel->setGeometry(10 + (570 - 80) / 2, top + s->height() + 8, 80, 22);
        // The last group has nothing to be joined to.
        rel->setVisible(g + 1 < FSkupiny.size());
        QWidget* predchozi = nullptr;
        for (int k = 0; k < radku; ++k) {
            const TRadek& r = FRadky[size_t(s->Prvni + k)];
            const int y = top + 8 + k * VyskaRadkuFiltru;
            for (QWidget* w : {static_cast<QWidget*>(r.Pole), static_cast<QWidget*>(r.Operator),
                               static_cast<QWidget*>(r.Hodnota), static_cast<QWidget*>(r.Relace)}) {
                w->move(w->x(), y);
                w->raise();
                if (predchozi)
                    QWidget::setTabOrder(predchozi, w);
                predchozi = w;
            }
        }
        if (predchozi)
            QWidget::setTabOrder(predchozi, rel);
        top += s->height() + VyskaRadkuFiltru + 12;
    }
    FNavrhar->setMinimumHeight(top);
}

// Reads the rows in order and one relation per group, the last group's included although its
// button is hidden. The groups are those of the latest Rozmisti.
TKUserFilterPodminka TKUserFilter::Podminka() const
{
    TKUserFilterPodminka podminka;
    for (const TRadek& r : FRadky)
        podminka.Radky.push_back({r.Pole->NazevPole, r.Operator->text(), r.Hodnota->text(), r.Relace->text(),
                                  r.Relace->ZacatekSkupiny});
    for (const TSkupina* s : FSkupiny)
        podminka.RelaceSkupin.push_back(s->Relace());
    return podminka;
}

QStringList TKUserFilter::VytvorText(QStringList* chyby) const
{
    // The converter asks for column types through this callback, so it sees the current dataset.
    const TKUserFilterText text([this](const QString& nazev) { return TypPole(nazev); });
    return text.VytvorText(Podminka(), chyby);
}

void TKUserFilter::NactiText(const QStringList& radky)
{
    // Holds back Rozmisti until all rows exist.
    FStavNacitani = 0;
    while (!FRadky.empty())
        OdeberRadek(int(FRadky.size()) - 1);
    const TKUserFilterText text([this](const QString& nazev) { return TypPole(nazev); });
    QStringList varovani;
    const TKUserFilterPodminka podminka = text.NactiText(radky, &varovani);
    for (const QString& v : varovani)
        ZobrazVarovani(v);
    // An empty filter still shows one blank row to start from.
    if (podminka.Radky.empty())
        VlozRadek(0);
    for (const TKUserFilterRadek& radek : podminka.Radky) {
        VlozRadek(int(FRadky.size()));
        const TRadek& r = FRadky.back();
        // Column names match without regard to case and the first match wins. An unknown column
        // leaves -1, so the row appears with its texts but without a column and disabled.
        int index = -1;
        if (FQueryData)
            for (int i = 0; i < FQueryData->FieldCount() && index < 0; ++i)
                if (FQueryData->Fields()[i]->FieldName().compare(radek.Sloupec, Qt::CaseInsensitive) == 0)
                    index = i;
        VyberPole(r.Pole, index);
        r.Operator->setText(radek.Operator);
        r.Hodnota->setText(radek.Hodnota);
        r.Relace->setText(radek.Relace);
        r.Relace->ZacatekSkupiny = radek.ZacatekSkupiny || FRadky.size() == 1;
    }
    // State 1 lets this one layout take the group relations from the rows; state 2 then protects
    // them.
    FStavNacitani = 1;
    Rozmisti();
    FStavNacitani = 2;
}
