/*
 * Connects a number the user types with the object id the program keeps. Leaving TKEditCisObj with
 * unresolved text looks the number up in DoExit and, when that gives no single match, opens the
 * search window through Vyber. Prevezmi takes the found object over and announces it through
 * ZmenaIdObjektu, where TKDBEditCisObj also writes the id to its record. TKDBEditCisObjNew does no
 * lookup: it switches its binding between the number and the series column as the record changes.
 * The flags FMeniText and FNacitani keep text set by the program from being taken for typing.
 */
#include "visual/controls/KEditCisObj.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KZustatekDokladu.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KHlaseni.h"
#include "visual/forms/IMainWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

namespace {

const QString SloupecCisla = QStringLiteral("CISLO_OBJCT");
const QString SloupecRady = QStringLiteral("CIS_RADA_OBJCT");

// Turns what is typed into upper case, as the numbers are kept.
class TVelkaPismena : public QValidator {
public:
    using QValidator::QValidator;
    // Rejects nothing: it rewrites the input in place, so "ab12" becomes "AB12", and the edit
    // takes over the changed text.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// A comparison of text, not of numbers: "" and "0" stand for no object, "15" passes.
bool JeKladneId(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("0");
}

} // namespace

// ---- the number edit

TKEditCisObj::TKEditCisObj(QWidget* parent)
    : TKEdit(parent), FFilterKontext(std::make_unique<TKFilter>()), FProhlizeny(std::make_unique<TKDatObjekt>())
{
}

TKEditCisObj::~TKEditCisObj() = default;

void TKEditCisObj::Loaded()
{
    TKEdit::Loaded();
    setValidator(new TVelkaPismena(this));
}

void TKEditCisObj::SetFilterKontext(const TKFilter* filter)
{
    if (filter)
        FFilterKontext->Assign(filter);
    else
        FFilterKontext->Vymaz(false);
}

// Does nothing when the state stays the same. A caller that has changed the object must therefore
// set FVyreseno to false before asking for true, or the hint would go on describing the previous
// object.
void TKEditCisObj::ObnovHint(bool vyreseno)
{
    if (vyreseno == FVyreseno)
        return;
    if (!vyreseno) {
        setToolTip(QStringLiteral("???"));
    } else if (FIdObjektu.isEmpty()) {
        setToolTip(QStringLiteral("Objekt neurčen"));
    } else {
        QString hint = QStringLiteral("Id:") + FIdObjektu + QLatin1Char('\r') + QStringLiteral("Název:") + FNazev;
        TKSQLConnection* session = DejKSQLConnection();
        if (FHintVcetZustPardo && session) {
            try {
                const Currency zustatek = ZustatekDokladu(*session, FIdObjektu);
                hint += QStringLiteral("\r\nAktuální zůstatek v oper.měně : ") + CurrToStr(zustatek);
            } catch (std::exception&) {
                // Without the balance the hint still names the object.
            }
        }
        setToolTip(hint);
    }
    FVyreseno = vyreseno;
}

void TKEditCisObj::Change()
{
    TKEdit::Change();
    if (!FMeniText)
        ObnovHint(false);
}

void TKEditCisObj::Vymaz(bool oznamit)
{
    FIdObjektu.clear();
    FNazev.clear();
    FMeniText = true;
    clear();
    FMeniText = false;
    if (oznamit)
        ZmenaIdObjektu();
    // Dropping the flag first forces ObnovHint to rebuild the hint even if the edit was resolved
    // before.
    FVyreseno = false;
    ObnovHint(true);
}

// Id and name are set before the text, so a handler called on the text change already finds the
// new object. During ZmenaIdObjektu Vyreseno still answers false; ObnovHint sets it last.
void TKEditCisObj::Prevezmi(const TKNalezObjektu& nalez)
{
    FIdObjektu = nalez.Id;
    FNazev = nalez.Nazev;
    FMeniText = true;
    setText(nalez.Cislo);
    FMeniText = false;
    FVyreseno = false;
    ZmenaIdObjektu();
    ObnovHint(true);
}

void TKEditCisObj::SetIdObjektu(const QString& value)
{
    if (value == FIdObjektu)
        return;
    try {
        if (value.isEmpty()) {
            // An empty value that gets this far differs from the held id, so there was an object
            // and its loss is announced.
            Vymaz(!FIdObjektu.isEmpty());
            return;
        }
        const std::vector<TKNalezObjektu> nalezy = NajdiObjektyPodle(QStringLiteral("ID_OBJCT"), value);
        if (!nalezy.empty()) {
            Prevezmi(nalezy.front());
            return;
        }
        Vymaz(true);
        Zprava(QStringLiteral("Objekt Id:") + value + QStringLiteral(" neexistuje (TKEditCisObj.SetIdObjektu)"));
    } catch (std::exception& e) {
        Zprava(DejTextVyjimky(e));
    }
}

void TKEditCisObj::ZmenaIdObjektu()
{
    if (OnIdObjChanged)
        OnIdObjChanged(this, FIdObjektu);
}

// Returns false only when the base keeps the focus. A failed or cancelled search still lets the
// user leave, with the text unresolved, so the next leaving searches again.
bool TKEditCisObj::DoExit()
{
    // This is the text at the start of leaving, not at entry. It differs later only when the
    // lookup replaced it, as when a typed variable symbol gives way to the object's own number;
    // OnChangeOnExit is then fired for that replacement.
    const QString priVstupu = text();
    if (!TKEdit::DoExit())
        return false;
    if (isReadOnly() || FVyreseno)
        return true;
    try {
        // An empty text is a valid answer unless the edit is Povinny; then it goes on to the
        // search, which offers the objects to choose from.
        if (text().isEmpty() && !FPovinny)
            Vymaz(!FIdObjektu.isEmpty());
        else
            VyhledejCislo();
    } catch (std::exception& e) {
        Zprava(DejTextVyjimky(e));
    }
    if (FVyreseno && text() != priVstupu && OnChangeOnExit)
        OnChangeOnExit(this);
    return true;
}

// The variable symbol is tried only for a text of digits that matched no number at all. A number
// found in a wrong class does not lead to it, but to the warning and an unrestricted choice.
void TKEditCisObj::VyhledejCislo()
{
    const QString cislo = text();
    std::vector<TKNalezObjektu> nalezy = NajdiObjektyPodle(SloupecCisla, cislo);
    static const QRegularExpression celeCislo(QStringLiteral("^[0-9]+$"));
    if (nalezy.empty() && celeCislo.match(cislo).hasMatch())
        nalezy = NajdiObjektyPodle(QStringLiteral("VARS_PARDO"), cislo);
    std::vector<TKNalezObjektu> vTride;
    // The class is compared by its beginning in any case: with KodTridy "AB" the classes "ABC" and
    // "abx" pass, "CAB" does not.
    for (const TKNalezObjektu& n : nalezy)
        if (n.Trida.startsWith(FKodTridy, Qt::CaseInsensitive))
            vTride.push_back(n);
    if (vTride.size() == 1) {
        Prevezmi(vTride.front());
        return;
    }
    // Several objects share the number: the user chooses among them.
    if (vTride.size() > 1) {
        Vyber(cislo);
        return;
    }
    if (!nalezy.empty())
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Číslo sice existuje, ale u nesprávného druhu (") + nalezy.front().Trida + QLatin1Char(')'),
            TMsgDlgType::mtWarning, mbOK);
    Vyber(QString());
}

bool TKEditCisObj::Vyber(const QString& slova)
{
    // The class is matched in any case; the register knows it in upper case.
    TKZadostOVyhledavac zadost(1, 0, FKodTridy.toUpper(), 0, kzv_VyberObjektu);
    zadost.SetFilter(FFilterKontext.get());
    if (!slova.isEmpty()) {
        zadost.SetSlova(slova);
        zadost.SetKde(kdeTextNeboNazev);
    }
    // The handler comes after the filter and the words are set, so it can see and change both
    // before the window opens.
    if (OnUpresniZadost)
        OnUpresniZadost(nullptr, &zadost);
    if (!OtevriVyhledavac(zadost, true) || !zadost.Vysledek())
        return false;
    const TKDatObjekt* prvni = zadost.DejPrvniObjekt();
    if (!prvni || prvni->GetIdObjektu().isEmpty() || prvni->GetIdObjektu() == FIdObjektu)
        return false;
    // Prevezmi needs the number and the name as well, so the chosen id is looked up again.
    const std::vector<TKNalezObjektu> nalezy = NajdiObjektyPodle(QStringLiteral("ID_OBJCT"), prvni->GetIdObjektu());
    if (nalezy.empty())
        return false;
    Prevezmi(nalezy.front());
    return true;
}

// A read-only edit only takes the focus, so the button cannot change the object.
void TKEditCisObj::DoClickButton()
{
    if (isReadOnly()) {
        setFocus();
        return;
    }
    try {
        Vyber(QString());
    } catch (std::exception& e) {
        Zprava(DejTextVyjimky(e));
    }
}

bool TKEditCisObj::MuzeProhlizet() const
{
    return JeKladneId(FIdObjektu);
}

void TKEditCisObj::Prohlizej()
{
    if (!MuzeProhlizet())
        return;
    // The viewed object is kept between calls and set up again only when it is not stable or the
    // id has changed. The test is repeated below because the setup may fail, and then no viewer
    // opens.
    if (!FProhlizeny->Stabilni() || FProhlizeny->GetIdObjektu() != FIdObjektu)
        FProhlizeny->Stabilizuj(FIdObjektu, QString(), true);
    if (FProhlizeny->Stabilni())
        DejHlavniOkno().ProhlObjct(*FProhlizeny, window());
}

void TKEditCisObj::keyPressEvent(QKeyEvent* event)
{
    // Only these three modifiers count, so others, such as the keypad flag, do not spoil the
    // shortcut. Ctrl+Shift+W goes on to the base.
    const Qt::KeyboardModifiers mody = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (event->key() == Qt::Key_W && mody == Qt::ControlModifier) {
        Prohlizej();
        return;
    }
    TKEdit::keyPressEvent(event);
}

void TKEditCisObj::mouseDoubleClickEvent(QMouseEvent* event)
{
    TKEdit::mouseDoubleClickEvent(event);
    Prohlizej();
}

// ---- the data-aware number edit

TKDBEditCisObj::TKDBEditCisObj(QWidget* parent) : TKEditCisObj(parent)
{
    TFieldDataLink& link = DataLink();
    link.OnDataChange = [this] {
        // While the field is being read, ZmenaIdObjektu must not write the id back to the record.
        // SetIdObjektu catches standard exceptions itself, so the flag is lowered after those too.
        FNacitani = true;
        SetIdObjektu(Field() ? Field()->AsString() : QString());
        FNacitani = false;
    };
    link.OnUpdateData = [this] {
        if (Field())
            Field()->SetAsString(IdObjektu());
    };
}

// The base parts are destroyed after this one. Clearing the callbacks keeps a late notice of the
// link from reaching an object that is already partly gone.
TKDBEditCisObj::~TKDBEditCisObj()
{
    DataLink().OnDataChange = nullptr;
    DataLink().OnUpdateData = nullptr;
}

// The handler is told of the id even while a record is loading; only the write to the record is
// held back then.
void TKDBEditCisObj::ZmenaIdObjektu()
{
    TKEditCisObj::ZmenaIdObjektu();
    if (!FNacitani)
        ZapisIdDoZaznamu(*this);
}

void TKDBEditCisObj::EditingChange()
{
    SetButtonVisible(JeVEditaci(DataLink().DataSet()));
    TKEditCisObj::EditingChange();
}

// In browse state viewing is allowed even with an empty id, in other states only with a usable
// one, and without a dataset not at all.
bool TKDBEditCisObj::MuzeProhlizet() const
{
    const TDataSet* data = DataLink().DataSet();
    if (!data)
        return false;
    return data->State() == TDataSetState::dsBrowse || TKEditCisObj::MuzeProhlizet();
}

TKVazbaDat TKDBEditCisObj::DejDataset() const
{
    TDataSet* data = DataLink().DataSet();
    return data ? TKVazbaDat{1, data, Field(), nullptr} : TKVazbaDat{};
}

// ---- the number edit of an object viewer

TKDBEditCisObjNew::TKDBEditCisObjNew(QWidget* parent) : TKEdit(parent)
{
    EditLink().DataAware = true;
    TFieldDataLink& link = DataLink();
    link.OnDataChange = [this] { NactiPole(); };
    link.OnUpdateData = [this] { UlozPole(); };
    link.OnEditingChange = [this] { EditingChange(); };
}

TKDBEditCisObjNew::~TKDBEditCisObjNew()
{
    TFieldDataLink& link = DataLink();
    link.OnDataChange = nullptr;
    link.OnUpdateData = nullptr;
    link.OnEditingChange = nullptr;
}

// The previous label loses the filter first, otherwise its double clicks would still arrive here.
// A label destroyed meanwhile reads as null.
void TKDBEditCisObjNew::SetLabelCislo(QLabel* label)
{
    if (FLabelCislo)
        FLabelCislo->removeEventFilter(this);
    FLabelCislo = label;
    if (label)
        label->installEventFilter(this);
}

void TKDBEditCisObjNew::Loaded()
{
    TKEdit::Loaded();
    SetDataField(SloupecCisla);
    setValidator(new TVelkaPismena(this));
}

// The number column is used only for an active class query that is no template and has a number. A
// missing dataset fails the cast and so falls to the series column. Rebinding only on a difference
// keeps a data change that it raises from rebinding again.
void TKDBEditCisObjNew::NastavVazbuCisla()
{
    const TDataSet* data = DataLink().DataSet();
    const bool cislo = dynamic_cast<const TKWQueryTrida*>(data) && data->Active() && !JeSablona(data)
        && !GetCisloObjektu(data).isEmpty();
    const QString sloupec = cislo ? SloupecCisla : SloupecRady;
    if (DataField() != sloupec)
        SetDataField(sloupec);
    if (FLabelCislo)
        FLabelCislo->setText(cislo ? QStringLiteral("Naše číslo") : QStringLiteral("Čísel.řada"));
}

void TKDBEditCisObjNew::NactiPole()
{
    // The binding is settled before Field() is asked, or the text would come from the column of
    // the previous record's kind.
    NastavVazbuCisla();
    FNacitani = true;
    setText(Field() ? Field()->AsString() : QString());
    FNacitani = false;
}

void TKDBEditCisObjNew::UlozPole()
{
    if (Field() && JeVEditaci(DataLink().DataSet()))
        Field()->SetAsString(text());
}

// Only the series can be edited, and only while the dataset is being edited; an assigned number is
// shown without a button. SetReadOnly follows the base call so that this decision is the one that
// stays.
void TKDBEditCisObjNew::EditingChange()
{
    NastavVazbuCisla();
    TKEdit::EditingChange();
    const bool rada = DataField() == SloupecRady;
    const bool edituje = JeVEditaci(DataLink().DataSet());
    SetButtonVisible(edituje && rada);
    SetReadOnly(!(edituje && rada));
}

void TKDBEditCisObjNew::Change()
{
    if (!FNacitani)
        DataLink().Modified();
    TKEdit::Change();
}

bool TKDBEditCisObjNew::DoExit()
{
    if (Field()) {
        try {
            DataLink().UpdateRecord();
            // The field may hold the value in another form than it was typed, so the edit shows
            // what was really stored.
            if (Field()->AsString() != text())
                setText(Field()->AsString());
        } catch (std::exception& e) {
            selectAll();
            // The focus is still moving at this moment, so its return waits for the event loop.
            // With this edit as the timer's context, nothing runs if it is destroyed first.
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
            Zprava(DejTextVyjimky(e));
            return false;
        }
    }
    return TKEdit::DoExit();
}

// A set OnClickButton replaces the code list entirely. Otherwise the list opens only for a field
// whose dictionary entry names a plain code list, not an object one, and only once a viewer is
// registered.
void TKDBEditCisObjNew::DoClickButton()
{
    setFocus();
    if (OnClickButton) {
        OnClickButton(this);
        update();
        return;
    }
    TWbField* wb = Field() ? ::DejWbField(Field()) : nullptr;
    const TZobrazovacCiselniku zobrazovac = ZobrazovacCiselniku();
    if (wb && !wb->Ciselnik.isEmpty() && !wb->CiselnikObj && zobrazovac) {
        try {
            zobrazovac(this);
        } catch (std::exception&) {
            // The code-list viewer reports its own failures.
        }
    }
}

void TKDBEditCisObjNew::Generuj()
{
    auto* trida = dynamic_cast<TKWQueryTrida*>(DataLink().DataSet());
    if (!trida) {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgError(QStringLiteral("Datový zdroj neni TKWQueryTrida - nelze generovat."), QString(), 0, kve_0,
                           QString());
        else
            Zprava(QStringLiteral("Datový zdroj neni TKWQueryTrida - nelze generovat."));
        return;
    }
    if (!trida->ZpravaChybaKdyzNe(FSmiGenerovat, QStringLiteral("Generování čísla tohoto objektu nemáte povoleno.")))
        return;
    // A series typed but not yet stored is put into the record first, because the number is
    // generated from the dataset and not from the text of the edit.
    if (Field() && Field()->AsString() != text())
        Field()->SetAsString(text());
    if (trida->GenerujCislo())
        SetDataField(SloupecCisla);
}

void TKDBEditCisObjNew::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mody = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // Shift must be held too, so plain Ctrl+C still copies in the base.
    if (event->key() == Qt::Key_C && mody == (Qt::ControlModifier | Qt::ShiftModifier)) {
        try {
            Generuj();
        } catch (std::exception& e) {
            Zprava(DejTextVyjimky(e));
        }
        return;
    }
    TKEdit::keyPressEvent(event);
}

// The double click on the label is passed on after the handler, not swallowed.
bool TKDBEditCisObjNew::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a label being destroyed is no QLabel any more.
    if (event->type() == QEvent::MouseButtonDblClick && watched == FLabelCislo) {
        auto* trida = dynamic_cast<TKWQueryTrida*>(DataLink().DataSet());
        const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
        if (trida && user && user->OnInfoCisRada)
            user->OnInfoCisRada(trida);
    }
    return TKEdit::eventFilter(watched, event);
}

TKVazbaDat TKDBEditCisObjNew::DejDataset() const
{
    TDataSet* data = DataLink().DataSet();
    return data ? TKVazbaDat{1, data, Field(), nullptr} : TKVazbaDat{};
}
