/*
 * Lists the VAT numbers of one organisation in a grid and edits the current one in a panel below
 * it. SetAktOrgan picks the organisation, reads the settings and fills the list through Obnov,
 * which Uloz and Smaz use again after a write. The toolbar commands run inside Proved, which
 * reports exceptions and then resets the controls with RefrEnab. FEdituje and FNove hold the mode:
 * while FEdituje is set the grid is disabled, so the user cannot leave the row being changed.
 * Uloz, Smaz and NastavVychozi write through TKVatNo and then read FVychozi, the default number,
 * again.
 */
#include "app/accounting/FramVatDialog.h"

#include "app/accounting/OverPlatnostVatNo.h"
#include "app/accounting/model/KObdobiDph.h"
#include "app/accounting/model/KVatNo.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/DateUtils.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Raised in the constructor and lowered in the destructor, so a frame that exists but is hidden
// counts too. A plain int is enough because widgets live in the GUI thread.
int PocetRamcuVatNo = 0;

struct TAkceVatNo {
    const char* Jmeno;
    const char* Text;
};

// The order here is the order on the toolbar. Jmeno becomes the object name that Akce() searches
// for, so a renamed entry must be renamed in VytvorAkce, VytvorPanel and RefrEnab as well: they
// use the found action without a null test.
const TAkceVatNo AkceVatNo[] = {
    {"ActVatIns", "Nové DIČ (VatNo)"},
    {"ActVatEdit", "Upravit DIČ (VatNo)"},
    {"ActVatCancel", "Zrušit změny"},
    {"ActVatPost", "Uložit DIČ (VatNo)"},
    {"ActVatDel", "Smazat DIČ (VatNo)"},
    {"ActVatDefault", "Nastavit jako výchozí"},
    {"ActVatHistorie", "Historie validace"},
    {"ActVatFiltrovat", "Platná DIČ (VatNo)"},
    {"ActVatValid", "Ověřit"},
    {"ActUkazOrganizace", "Organizace"},
};

// Stands for "no date" in the date editors, which cannot be empty. ZobrazRadek puts it in for a
// missing date and DatumVatNo turns it back into an invalid QDate, so a real 1 January 1900 cannot
// be stored from here.
const QDate NeurcenoVatNo(1900, 1, 1);

QDateEdit* NovyDatumVatNo(QWidget* rodic, const char* jmeno)
{
    auto* d = new QDateEdit(rodic);
    d->setObjectName(QLatin1String(jmeno));
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    // Qt shows the special text just when the editor stands at its minimum, so the minimum has to
    // be the same date as the "no date" mark.
    d->setMinimumDate(NeurcenoVatNo);
    d->setSpecialValueText(QStringLiteral("Neurčeno"));
    return d;
}

// Reading a date editor directly would pass 1.1.1900 on as a real date; Uloz takes both dates
// through here.
QDate DatumVatNo(const QDateEdit* d)
{
    return d->date() == NeurcenoVatNo ? QDate() : d->date();
}

TKBaseUser* UzivatelRamceVatNo()
{
    return DejKSQLConnection()->UserLumra();
}

// The name written into the history lines: the full name, the login name when that is empty, or an
// empty string without a user.
QString JmenoUzivateleRamce()
{
    TKBaseUser* u = UzivatelRamceVatNo();
    return u ? (u->CeleJmeno().isEmpty() ? u->LoginJmeno() : u->CeleJmeno()) : QString();
}

// Without a user nothing can be asked and the answer is mrCancel. Callers compare with mrYes, so
// the missing user counts as a refusal.
int PotvrdVatNo(const QString& text, int tlacitka)
{
    TKBaseUser* u = UzivatelRamceVatNo();
    return u ? u->MsgConfirm(text, QString(), tlacitka, 0, kve_Mala, QString()) : mrCancel;
}

void InformujRamecVatNo(const QString& text)
{
    if (TKBaseUser* u = UzivatelRamceVatNo())
        u->MsgInfo(text, QString(), 0, 0, kve_Mala, QString());
}

} // namespace

// The order of the last calls matters: VytvorAkce creates the layout and the actions, VytvorPanel
// adds to that layout and ties its button to ActVatValid, and RefrEnab touches the widgets of
// both. The list stays closed until Obnov supplies the organisation.
TFrameVatDialog::TFrameVatDialog(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    ++PocetRamcuVatNo;
    setObjectName(QStringLiteral("FrameVatDialog"));
    FQue->SetName(QStringLiteral("QueVatNo"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(TKVatNo::SqlSeznamu(false));
    // Obnov closes and opens the query each time, so the choice of columns is made after each
    // opening. Fields not named here, such as HIST_VALID_VATNO and VATNO_PREFIX_STATY, are still
    // read by name from the row.
    FQue->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"VATNO_VATNO", "DIČ (VatNo)"},
                                 {"STAT_VATNO", "Země"},
                                 {"DT_LAST_VALID_VATNO", "Ověřeno"},
                                 {"DT_START_VATNO", "Počátek platnosti"},
                                 {"DT_END_VATNO", "Konec platnosti"},
                                 {"POCET_ORGAN_VATNO", "Počet organizací"}});
    };
    // During an edit the panel holds typed values that a refill from the row would overwrite, so
    // only the state of the controls is refreshed then.
    FQue->AfterScroll = [this](TDataSet*) {
        if (!FEdituje)
            PoPosunu();
        RefrEnab();
    };
    FDs->SetDataSet(FQue.get());
    VytvorAkce();
    VytvorPanel();
    RefrEnab();
}

// The grid is a child widget and is destroyed by the QWidget base, after the members FDs and FQue
// are gone. It is therefore cut off from the data source first, and the drawing callback, which
// reads members of this frame, is removed.
TFrameVatDialog::~TFrameVatDialog()
{
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
    --PocetRamcuVatNo;
}

int TFrameVatDialog::PocetZivych()
{
    return PocetRamcuVatNo;
}

// Finds actions whose parent is the frame itself, as VytvorAkce makes them. An unknown name gives
// nullptr.
QAction* TFrameVatDialog::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameVatDialog::VytvorAkce()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("ToolBarVatNo"));
    for (const TAkceVatNo& a : AkceVatNo) {
        auto* akce = new QAction(QString::fromUtf8(a.Text), this);
        akce->setObjectName(QLatin1String(a.Jmeno));
        // The shortcut works while the focus is in the frame or its children, so Ctrl+S here does
        // not fire from elsewhere in the window. That context counts from the widgets an action
        // was added to, hence the addAction on the frame besides the one on the toolbar.
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
        lista->addAction(akce);
    }
    Akce(QStringLiteral("ActVatEdit"))->setShortcut(QKeySequence(Qt::Key_F2));
    Akce(QStringLiteral("ActVatPost"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce(QStringLiteral("ActVatCancel"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    Akce(QStringLiteral("ActVatFiltrovat"))->setCheckable(true);
    Akce(QStringLiteral("ActVatValid"))->setToolTip(QStringLiteral("Otevřít URL pro ověření DIČ (VatNo)"));
    rozvrh->addWidget(lista);
    // Binds an action to its command and derives the routine name for error reports: "ActVatIns"
    // gives "ActVatInsExecute". The name and the command are captured by value because the
    // connection outlives this method.
    const auto spoj = [this](const char* jmeno, std::function<void()> prikaz) {
        const QString rutina = QLatin1String(jmeno) + QStringLiteral("Execute");
        connect(Akce(QLatin1String(jmeno)), &QAction::triggered, this,
                [this, rutina, prikaz] { Proved(rutina.toLatin1().constData(), prikaz); });
    };
    spoj("ActVatIns", [this] { Nove(); });
    spoj("ActVatEdit", [this] { Edituj(); });
    spoj("ActVatCancel", [this] { Zrus(); });
    spoj("ActVatPost", [this] { Uloz(); });
    spoj("ActVatDel", [this] { Smaz(); });
    spoj("ActVatDefault", [this] { NastavVychozi(); });
    spoj("ActVatHistorie", [this] { Historie(); });
    spoj("ActVatFiltrovat", [this] {
        // The action has already flipped when triggered arrives, so isChecked() gives the new
        // state. The command text must be replaced before Obnov, which opens the query again with
        // it.
        FJenPlatna = Akce(QStringLiteral("ActVatFiltrovat"))->isChecked();
        FQue->SetCommandText(TKVatNo::SqlSeznamu(FJenPlatna));
        Obnov(AktCislo());
    });
    spoj("ActVatValid", [this] { Over(); });
    spoj("ActUkazOrganizace", [this] { UkazOrganizaceVatNo(AktCislo()); });
}

void TFrameVatDialog::VytvorPanel()
{
    // Relies on VytvorAkce having set a QVBoxLayout on the frame; the cast is not checked.
    auto* rozvrh = static_cast<QVBoxLayout*>(layout());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridVatNo"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDs.get());
    // Runs for each painted cell. The values come from the model at the painted row, not from
    // FQue, whose fields belong to the current row. The slots of hodnoty follow the order of
    // jmena: number, last check, start, end.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TDataSetModel* model = FGrid->Model();
        QVariant hodnoty[6];
        const char* const jmena[] = {"VATNO_VATNO", "DT_LAST_VALID_VATNO", "DT_START_VATNO", "DT_END_VATNO"};
        for (int c = 0; c < model->columnCount(); ++c)
            if (TField* f = model->FieldOfColumn(c))
                for (int i = 0; i < 4; ++i)
                    if (f->FieldName() == QLatin1String(jmena[i]))
                        hodnoty[i] = model->data(index.siblingAtColumn(c), Qt::EditRole);
        const QDate dnes = Dnes();
        const QDate start = hodnoty[2].toDate();
        const QDate konec = hodnoty[3].toDate();
        // A number not valid today is grey. The default number is tested afterwards and so is blue
        // even when it is no longer valid.
        QColor barva = TKVatNo::Platne(start, konec, dnes) ? palette().color(QPalette::WindowText) : QColor(Qt::gray);
        if (hodnoty[0].toString() == FVychozi)
            barva = Qt::blue;
        volby.palette.setColor(QPalette::Text, barva);
        TField* pole = model->FieldOfColumn(index.column());
        // The icon goes into the number's column alone, and the cell stays without one when there
        // is no global image list.
        if (pole && pole->FieldName() == QLatin1String("VATNO_VATNO"))
            if (TKTBImageList* ikony = ImageListGlobal()) {
                volby.features |= QStyleOptionViewItem::HasDecoration;
                volby.icon = ikony->Icon(TKVatNo::Ikona(hodnoty[1].toDate(), FMesice, start, konec, dnes));
            }
    };
    // Goes through the action instead of calling Edituj, so a double click obeys the enabled state
    // and gets the error handling of Proved.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (QAction* a = Akce(QStringLiteral("ActVatEdit")); a->isEnabled())
            a->trigger();
    });
    rozvrh->addWidget(FGrid, 1);
    auto* panel = new QFormLayout;
    FEdtVatNo = new QLineEdit(this);
    FEdtVatNo->setObjectName(QStringLiteral("EdtVatNo"));
    FEdtVatNo->setMaxLength(14);
    connect(FEdtVatNo, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // number, so the position is put back. setText does not emit textEdited, so the handler
        // does not call itself.
        const int kurzor = FEdtVatNo->cursorPosition();
        FEdtVatNo->setText(t.toUpper());
        FEdtVatNo->setCursorPosition(kurzor);
    });
    // A number typed without a state takes the state of its first letters.
    connect(FEdtVatNo, &QLineEdit::editingFinished, this, [this] {
        if (FEdituje && FEdtZeme->text().isEmpty() && FEdtVatNo->text().size() >= 2)
            FEdtZeme->setText(FEdtVatNo->text().left(2));
    });
    panel->addRow(QStringLiteral("DIČ (VatNo)"), FEdtVatNo);
    FEdtZeme = new QLineEdit(this);
    FEdtZeme->setObjectName(QStringLiteral("EdtZeme"));
    FEdtZeme->setMaxLength(3);
    connect(FEdtZeme, &QLineEdit::textEdited, this, [this](const QString& t) { FEdtZeme->setText(t.toUpper()); });
    panel->addRow(QStringLiteral("Země"), FEdtZeme);
    FLblOvereno = new QLabel(this);
    FLblOvereno->setObjectName(QStringLiteral("LblOvereno"));
    panel->addRow(QStringLiteral("Datum posledního ověření"), FLblOvereno);
    FDtStart = NovyDatumVatNo(this, "DtStart");
    FDtKonec = NovyDatumVatNo(this, "DtKonec");
    panel->addRow(QStringLiteral("Počátek platnosti DIČ (VatNo)"), FDtStart);
    panel->addRow(QStringLiteral("Konec platnosti DIČ (VatNo)"), FDtKonec);
    auto* over = new QPushButton(QStringLiteral("Ověřit"), this);
    over->setObjectName(QStringLiteral("BtnOverit"));
    connect(over, &QPushButton::clicked, Akce(QStringLiteral("ActVatValid")), &QAction::trigger);
    panel->addRow(QString(), over);
    rozvrh->addLayout(panel);
}

// Keeps exceptions of a command from escaping into the Qt event loop. RefrEnab runs after success
// and after a reported failure alike, so commands may change FEdituje or the row without
// refreshing the buttons themselves.
void TFrameVatDialog::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrEnab();
}

// The date validity is judged by: the one the user object supplies, or the computer's date when
// there is no user or that date is invalid.
QDate TFrameVatDialog::Dnes() const
{
    TKBaseUser* u = UzivatelRamceVatNo();
    const QDate d = u ? ToQDate(u->CurrLumraDate()) : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

// An empty string means there is no current row, because the list is closed or empty. The other
// methods use it as their test before reading fields of the row.
QString TFrameVatDialog::AktCislo() const
{
    if (!FQue->Active() || FQue->IsEmpty())
        return QString();
    return FQue->FieldByName(QStringLiteral("VATNO_VATNO"))->AsString();
}

// Call it before showing the frame. LzeZobrazit is cleared first and set again only once there is
// something to show, so a refused organisation or an exception from the reads leaves it false.
// These reads run outside Proved and their exceptions reach the caller.
void TFrameVatDialog::SetAktOrgan(const TKDatObjekt* organizace)
{
    LzeZobrazit = false;
    if (!organizace || !organizace->KodTridy().startsWith(QLatin1String("OBSUOR"))) {
        InformujRamecVatNo(QStringLiteral("AktOrgan musí být třídy OBSUOR!"));
        return;
    }
    FIdOrgan = organizace->Id();
    FNazevOrgan = organizace->Nazev();
    setWindowTitle(QStringLiteral("DIČ (VatNo) - ") + FNazevOrgan);
    TKSQLConnection& session = *DejKSQLConnection();
    // Needs FIdOrgan, which is set just above, and must precede Obnov, which selects this number
    // in the list.
    FVychozi = DejVatNoOrgan();
    const TKObdobiDph::TNastaveni nastaveni = TKObdobiDph::CtiNastaveni(session);
    FAdresa = nastaveni.Adresa.isEmpty() ? TKObdobiDph::VychoziAdresa() : nastaveni.Adresa;
    // Zero months counts as not set and becomes 3. The value goes into TKVatNo::Ikona along with
    // the date of the last check.
    FMesice = nastaveni.Mesice == 0 ? 3 : nastaveni.Mesice;
    Akce(QStringLiteral("ActVatValid"))->setToolTip(QStringLiteral("Otevřít ") + FAdresa
                                                    + QStringLiteral(" pro ověření DIČ (VatNo)"));
    Obnov(FVychozi);
    if (FQue->IsEmpty())
        NabidniNove();
    else
        LzeZobrazit = true;
    RefrEnab();
}

// "Vytvoření nového DIČ (VatNo)": from the company ID at once, or typed.
void TFrameVatDialog::NabidniNove()
{
    TKBaseUser* u = UzivatelRamceVatNo();
    // The answer is an index into the offered list: 0 creates from the company ID, 1 opens an
    // empty form. A negative one, also used when there is no user, leaves LzeZobrazit false.
    const int volba = u ? u->DlgListChoice({QStringLiteral("Vytvořit z IČO"), QStringLiteral("Zadávat bez pomoci")},
                                           QStringLiteral("Vytvoření nového DIČ (VatNo)"), false, QString())
                        : -1;
    if (volba < 0)
        return;
    LzeZobrazit = true;
    if (volba == 1) {
        Nove();
        return;
    }
    TKSQLConnection& session = *DejKSQLConnection();
    // The ID given by the host wins over the one stored for the organisation.
    QString ico = Ico;
    if (ico.isEmpty())
        ico = TKVatNo(session).IcoOrganizace(FIdOrgan);
    QString zeme = session.GlobInfo() ? session.GlobInfo()->OwnCountry() : QString();
    if (zeme.isEmpty())
        zeme = QStringLiteral("CZ");
    // SetAktOrgan calls this directly, not through an action, so it wraps the write itself. If the
    // insert fails the error is reported and the frame is still offered, with LzeZobrazit already
    // set.
    Proved("VytvoritZIco", [&] {
        // The country code is put before the trimmed ID: "CZ" and " 12345678 " give "CZ12345678".
        const QString cislo = (zeme + ico.trimmed()).toUpper();
        TKVatNo(session).Vloz(cislo, FIdOrgan, zeme, QDate(), QDate());
        Obnov(cislo);
    });
}

QString TFrameVatDialog::DejVatNoOrgan() const
{
    return FIdOrgan.isEmpty() ? QString() : TKVatNo(*DejKSQLConnection()).VychoziOrganizace(FIdOrgan);
}

// Does not ask and cannot be refused. Zrus comes before Close so that the panel returns to the row
// while it can still be read.
void TFrameVatDialog::Zavri()
{
    if (FEdituje) {
        InformujRamecVatNo(QStringLiteral("Dialog se zavírá bez uložení právě editovaných změn."));
        Zrus();
    }
    FQue->Close();
}

// Reloads the list for FIdOrgan and tries to stand on the given number. The result of Locate is
// not checked: a number the valid-only list leaves out is simply not selected. Callers passing
// AktCislo() keep their place, since the argument is evaluated before the query closes.
void TFrameVatDialog::Obnov(const QString& cislo)
{
    FQue->Close();
    FQue->ParamByName(QStringLiteral("IdOrgan"))->SetAsLargeInt(FIdOrgan.toLongLong());
    FQue->Open();
    if (!cislo.isEmpty())
        FQue->Locate(QStringLiteral("VATNO_VATNO"), cislo, {});
    ZobrazRadek();
}

// Fills the panel from the current row or blanks it when there is none; the fields are read only
// if a row exists. It overwrites typed values, which is how Zrus drops an edit.
void TFrameVatDialog::ZobrazRadek()
{
    const bool je = !AktCislo().isEmpty();
    const auto pole = [this](const char* jmeno) { return FQue->FieldByName(QLatin1String(jmeno)); };
    FEdtVatNo->setText(je ? pole("VATNO_VATNO")->AsString() : QString());
    FEdtZeme->setText(je ? pole("STAT_VATNO")->AsString() : QString());
    const QDate overeno = je ? pole("DT_LAST_VALID_VATNO")->Value().toDate() : QDate();
    FLblOvereno->setText(overeno.isValid() ? overeno.toString(QStringLiteral("d.M.yyyy")) : QString());
    const auto datum = [&](const char* jmeno) {
        const QDate d = je ? pole(jmeno)->Value().toDate() : QDate();
        return d.isValid() ? d : NeurcenoVatNo;
    };
    FDtStart->setDate(datum("DT_START_VATNO"));
    FDtKonec->setDate(datum("DT_END_VATNO"));
}

void TFrameVatDialog::PoPosunu()
{
    ZobrazRadek();
    const QString cislo = AktCislo();
    if (cislo.isEmpty())
        return;
    // An empty text means the number's prefix raises no warning for the stored state.
    const QString varovani = TKVatNo::VarovaniPrefixu(cislo, FQue->FieldByName(QStringLiteral("STAT_VATNO"))->AsString(),
                                                      FQue->FieldByName(QStringLiteral("VATNO_PREFIX_STATY"))->AsString());
    if (!varovani.isEmpty())
        if (TKBaseUser* u = UzivatelRamceVatNo())
            u->MsgWarning(varovani, QString(), 0, kve_Mala, QString());
}

// Passes the same values as the drawing in the grid, so both give the same icon. It needs a
// current row: the fields are read without the AktCislo() test.
int TFrameVatDialog::IkonaAktualni() const
{
    const auto datum = [this](const char* jmeno) { return FQue->FieldByName(QLatin1String(jmeno))->Value().toDate(); };
    return TKVatNo::Ikona(datum("DT_LAST_VALID_VATNO"), FMesice, datum("DT_START_VATNO"), datum("DT_END_VATNO"), Dnes());
}

bool TFrameVatDialog::PlatneAktualni() const
{
    const auto datum = [this](const char* jmeno) { return FQue->FieldByName(QLatin1String(jmeno))->Value().toDate(); };
    return TKVatNo::Platne(datum("DT_START_VATNO"), datum("DT_END_VATNO"), Dnes());
}

// The test for an empty number matters: with no row and no default both sides would be empty and
// compare as equal.
bool TFrameVatDialog::JeVychoziAktualni() const
{
    return !AktCislo().isEmpty() && AktCislo() == FVychozi;
}

// Blanks the panel without touching the query. The previously selected row stays current, so
// AktCislo() still returns the old number and FNove is what tells Uloz to insert.
void TFrameVatDialog::Nove()
{
    FEdituje = true;
    FNove = true;
    FEdtVatNo->clear();
    FEdtZeme->clear();
    FLblOvereno->clear();
    FDtStart->setDate(NeurcenoVatNo);
    FDtKonec->setDate(NeurcenoVatNo);
    RefrEnab();
    FEdtVatNo->setFocus();
}

void TFrameVatDialog::Edituj()
{
    if (AktCislo().isEmpty())
        return;
    FEdituje = true;
    FNove = false;
    RefrEnab();
    FDtKonec->setFocus();
}

// Returns true when saved or when nothing was being edited, and false when the user declined a
// question; an empty number throws. In the last two cases FEdituje stays set and the typed values
// remain. Over depends on this result.
bool TFrameVatDialog::Uloz()
{
    if (!FEdituje)
        return true;
    TKSQLConnection& session = *DejKSQLConnection();
    TKVatNo vatNo(session);
    const QString cislo = FEdtVatNo->text().trimmed().toUpper();
    if (cislo.isEmpty())
        throw ELumraValidValue(QStringLiteral("DIČ (VatNo) je prázdné, není co zapsat."));
    QString zeme = FEdtZeme->text().trimmed();
    // An empty country is taken from the first two letters, so "DE123456789" is stored under "DE".
    if (zeme.isEmpty())
        zeme = cislo.left(2);
    const QDate start = DatumVatNo(FDtStart);
    const QDate konec = DatumVatNo(FDtKonec);
    // The number as stored, which Uprav needs to find the record when the user has typed a
    // different one.
    const QString puvodni = AktCislo();
    if (!FNove && cislo != puvodni
        && PotvrdVatNo(QStringLiteral("Změna DIČ (VatNo) se promítne do všech agend jakoby zde nikdy jiný údaj nebyl. "
                                      "Opravdu uložit?"),
                       mbYes | mbNo) != mrYes)
        return false;
    // Asked only when an end date is set. For an existing record the documents are looked up under
    // the old number, because the change has not been written yet.
    if (konec.isValid() && vatNo.DokladyPo(FNove ? cislo : puvodni, konec)
        && PotvrdVatNo(QStringLiteral("Konec platnosti DIČ je menší, než datum uskutečnění některých dokladů s tímto "
                                      "DIČ. Přesto uložit?"),
                       mbYes | mbNo) != mrYes)
        return false;
    if (FNove) {
        vatNo.Vloz(cislo, FIdOrgan, zeme, start, konec);
    } else {
        // Each date that differs from the stored one adds a line to the history, so changing both
        // adds two lines with the same time. A missing stored date and an editor left at
        // "Neurčeno" both give an invalid QDate and compare as equal, so they add none.
        const auto datum = [this](const char* jmeno) { return FQue->FieldByName(QLatin1String(jmeno))->Value().toDate(); };
        QString historie = FQue->FieldByName(QStringLiteral("HIST_VALID_VATNO"))->AsString();
        const QDateTime ted = QDateTime::currentDateTime();
        if (datum("DT_START_VATNO") != start)
            historie = TKVatNo::PripojRadek(
                historie, TKVatNo::RadekZmenyData(ted, JmenoUzivateleRamce(), false, datum("DT_START_VATNO"), start));
        if (datum("DT_END_VATNO") != konec)
            historie = TKVatNo::PripojRadek(
                historie, TKVatNo::RadekZmenyData(ted, JmenoUzivateleRamce(), true, datum("DT_END_VATNO"), konec));
        vatNo.Uprav(puvodni, cislo, zeme, start, konec, historie);
    }
    // Cleared only after the write, so an exception above leaves the edit open, and before Obnov,
    // so that AfterScroll treats the reloaded row as browsing.
    FEdituje = false;
    FNove = false;
    // The changed number may have been the default, and the blue row is found by comparing with
    // this text.
    FVychozi = DejVatNoOrgan();
    Obnov(cislo);
    return true;
}

// Serves a new number as well as an edit: Nove did not move the list, so the panel returns to the
// row selected before. The buttons follow through Proved.
void TFrameVatDialog::Zrus()
{
    FEdituje = false;
    FNove = false;
    ZobrazRadek();
}

void TFrameVatDialog::Smaz()
{
    const QString cislo = AktCislo();
    if (cislo.isEmpty()) {
        InformujRamecVatNo(QStringLiteral("Není co mazat."));
        return;
    }
    if (PotvrdVatNo(QStringLiteral("Opravdu smazat zvolené DIČ (VatNo)?"), mbYes | mbNo) != mrYes)
        return;
    // Disconnects the number from this organisation and returns how many others still use it. With
    // 2 left the user is told so; with 0 no message follows.
    const int zbyva = TKVatNo(*DejKSQLConnection()).Odpoj(cislo, FIdOrgan);
    FVychozi = DejVatNoOrgan();
    Obnov(FVychozi);
    if (zbyva > 0)
        InformujRamecVatNo(QStringLiteral("DIČ bylo odpojeno od organizace \"") + FNazevOrgan
                           + QStringLiteral("\",\r\nale ještě jej používají další organizace v počtu ")
                           + QString::number(zbyva));
}

void TFrameVatDialog::NastavVychozi()
{
    const QString cislo = AktCislo();
    if (cislo.isEmpty())
        return;
    TKVatNo(*DejKSQLConnection()).NastavVychozi(FIdOrgan, cislo);
    FVychozi = DejVatNoOrgan();
    // Only the colour depends on FVychozi, so a repaint is enough and the list keeps its position.
    FGrid->viewport()->update();
}

void TFrameVatDialog::Historie()
{
    const QString cislo = AktCislo();
    if (cislo.isEmpty())
        return;
    InformujRamecVatNo(QStringLiteral("Historie změn platnosti DIČ (VatNo) ") + cislo + QStringLiteral(":\r\n")
                       + FQue->FieldByName(QStringLiteral("HIST_VALID_VATNO"))->AsString());
}

void TFrameVatDialog::Over()
{
    // The check takes the number from the list row, not from the editor, so a pending edit has to
    // be saved first. Uloz then stands on the saved number, and AktCislo() below returns it.
    if (FEdituje) {
        if (PotvrdVatNo(QStringLiteral("DIČ(VatNo) není uložené. Uložit a pokračovat?"), mbYes | mbNo) != mrYes)
            return;
        if (!Uloz())
            return;
    }
    const QString cislo = AktCislo();
    // True means the row may have changed, so it is read again and selected.
    if (OverPlatnostVatNo(cislo))
        Obnov(cislo);
}

// Derives the state of the controls from FEdituje, FNove and the current row, so it can be called
// at any time, even before the list is first opened.
void TFrameVatDialog::RefrEnab()
{
    const bool je = !AktCislo().isEmpty();
    Akce(QStringLiteral("ActVatIns"))->setEnabled(!FEdituje);
    Akce(QStringLiteral("ActVatEdit"))->setEnabled(!FEdituje && je);
    Akce(QStringLiteral("ActVatEdit"))->setVisible(!FEdituje);
    Akce(QStringLiteral("ActVatCancel"))->setVisible(FEdituje);
    Akce(QStringLiteral("ActVatCancel"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActVatPost"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActVatDel"))->setEnabled(!FEdituje && je);
    // Left enabled while an existing number is edited but not while a new one is typed, because
    // the current row is then not the number in the panel.
    Akce(QStringLiteral("ActVatDefault"))->setEnabled(je && !FNove);
    Akce(QStringLiteral("ActVatHistorie"))->setEnabled(je && !FNove);
    // With one organisation there is nothing more to show; the action appears from two up.
    Akce(QStringLiteral("ActUkazOrganizace"))->setVisible(
        je && FQue->FieldByName(QStringLiteral("POCET_ORGAN_VATNO"))->AsInteger() > 1);
    FEdtVatNo->setReadOnly(!FEdituje);
    FEdtZeme->setReadOnly(!FEdituje);
    FDtStart->setEnabled(FEdituje);
    FDtKonec->setEnabled(FEdituje);
    // Keeps the current row in place during an edit, since Uloz reads the original number, dates
    // and history from it.
    FGrid->setEnabled(!FEdituje);
}
