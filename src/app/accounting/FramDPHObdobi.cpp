/*
 * Keeps a grid of VAT periods and a panel of fields for the row under the cursor, and runs the
 * edit, save, close and reopen commands on them. Commands run through Proved, which reports a
 * failure and then lets RefrEnab set actions and fields again from the current row, the user's
 * right and FEdituje. Pripojit has to run before the periods can be used, and Odpojit closes the
 * list and writes the settings back. Saving, closing and reopening a period end in Obnov, which
 * reads the list again and returns to the row by its id.
 */
#include "app/accounting/FramDPHObdobi.h"

#include "app/accounting/FrmDPHVykaz.h"
#include "app/accounting/FrmDphSouhrHlaseni.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/FrmWebBrowser.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One toolbar action: the object name by which Akce() finds it, and its caption as UTF-8 bytes.
struct TAkceObdobiDph {
    const char* Jmeno;
    const char* Text;
};

// The order here is the order on the toolbar. VytvorAkce and RefrEnab look the actions up by these
// names and use the result without a null test, so a name changed here must change there too.
const TAkceObdobiDph AkceObdobi[] = {
    {"ActObdobiInsert", "Nové období DPH"},
    {"ActObdobiEdit", "Editovat období"},
    {"ActObdobiCancel", "Zrušit editaci aktuálního období"},
    {"ActObdobiSave", "Uložit období"},
    {"ActObdobiUzavrit", "Uzavřít období"},
    {"ActObdobiOtevrit", "Otevřít období"},
    {"ActHistorie", "Historie uzavírání/otevírání"},
    {"ActVykazDph", "Přiznání k DPH a další sestavy"},
    {"ActSouhrnneHlaseni", "Souhrnné hlášení DPH"},
};

// The day a date edit shows as "Neurčeno".
const QDate Neurceno(1900, 1, 1);

// A QDateEdit cannot be empty, so one day stands for "no date". Qt shows the special text just
// when the date equals the minimum, which is why the minimum and the text are set to work as a
// pair.
QDateEdit* NovyDatumObdobi(QWidget* rodic, const char* jmeno)
{
    auto* d = new QDateEdit(rodic);
    d->setObjectName(QLatin1String(jmeno));
    d->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(Neurceno);
    d->setSpecialValueText(QStringLiteral("Neurčeno"));
    return d;
}

// The way back from the editor to the data: 1.1.1900 becomes a null QDate, while 1.1.2024 is
// returned as it stands. ZobrazObdobi does the opposite conversion.
QDate DatumObdobi(const QDateEdit* d)
{
    return d->date() == Neurceno ? QDate() : d->date();
}

// Numbers set from code are also held to 0..max and rounded to the given places: with 4 places and
// a maximum of 1, a value of 1.2 shows as 1.
QDoubleSpinBox* NoveCisloObdobi(QWidget* rodic, const char* jmeno, int mista, double max)
{
    auto* c = new QDoubleSpinBox(rodic);
    c->setObjectName(QLatin1String(jmeno));
    c->setDecimals(mista);
    c->setRange(0, max);
    return c;
}

// May be null; the callers test it before they show a message.
TKBaseUser* UzivatelObdobiDph()
{
    return DejKSQLConnection()->UserLumra();
}

} // namespace

// VytvorAkce has to come before VytvorPanel, because it creates the layout the panel is added to.
// RefrEnab comes last, as it touches both the actions and the fields. The query gets its command
// here but is opened later, by Pripojit.
TFrameDPHObdobi::TFrameDPHObdobi(QWidget* parent)
    : QFrame(parent), FQueObdobi(std::make_unique<TKWQuery>()), FDsObdobi(std::make_unique<TDataSource>()),
      FPravo(std::make_unique<TKActCinnGlob>())
{
    setObjectName(QStringLiteral("FrameDPHObdobi"));
    FQueObdobi->SetName(QStringLiteral("QueDaObdobi"));
    FQueObdobi->SetConnection(DejKSQLConnection());
    FQueObdobi->SetCommandText(TKObdobiDph::SqlObdobi());
    // Runs at each opening, so the columns and their captions are set again when Obnov reopens the
    // query.
    FQueObdobi->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"NAZEV_DPHOB", "Název"},
                                 {"UZAVRENO_DPHOB", "Uzavřeno"},
                                 {"DT_START_DPHOB", "Začátek"},
                                 {"DT_END_DPHOB", "Konec"},
                                 {"SNIZ_SAZ_DPH_DPHOB", "Snížená sazba [%]"},
                                 {"ZAKL_SAZ_DPH_DPHOB", "Základní sazba [%]"},
                                 {"ZAL_KOEF_DPHOB", "Zálohový koeficient"},
                                 {"VYP_KOEF_DPHOB", "Vypořádací koeficient"}});
    };
    // During an edit the panel holds input that is not saved yet, so a scroll must not write the
    // row's values over it. The actions are refreshed either way, since they depend on whether the
    // row is closed.
    FQueObdobi->AfterScroll = [this](TDataSet*) {
        if (!FEdituje)
            ZobrazObdobi();
        RefrEnab();
    };
    FDsObdobi->SetDataSet(FQueObdobi.get());
    FPravo->SetName(QStringLiteral("ActCfgAccount"));
    FPravo->SetKodCinnosti(QStringLiteral("CFG_ACCOUNT"));
    // The default handler; Uzavri calls whatever the public member holds at that moment, so it can
    // be replaced after construction.
    OnUzavriObdobi = [](QWidget* okno, int obdobi, const QString& dic) {
        TGlobAkce::Current().GenPrintVykazDph(okno, obdobi, true, true, true, dic);
    };
    VytvorAkce();
    VytvorPanel();
    RefrEnab();
}

// The query and the data source are members and die before the base class deletes the child grid.
// Without detaching, the grid would still point to a destroyed source, and its drawing callback to
// a half-destroyed frame.
TFrameDPHObdobi::~TFrameDPHObdobi()
{
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    FDsObdobi->SetDataSet(nullptr);
}

// Returns null for an unknown name. The search stops at direct children, so actions inside the
// grid or the panel cannot be taken for the frame's own.
QAction* TFrameDPHObdobi::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameDPHObdobi::VytvorAkce()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("ToolBarObdobi"));
    for (const TAkceObdobiDph& a : AkceObdobi) {
        auto* akce = new QAction(QString::fromUtf8(a.Text), this);
        akce->setObjectName(QLatin1String(a.Jmeno));
        // The shortcuts work while the focus is in the frame or its children, so F2 or Ctrl+S
        // elsewhere in the window is left alone. This context counts from the widgets the action
        // is added to, hence addAction on the frame besides the toolbar.
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
        lista->addAction(akce);
    }
    Akce(QStringLiteral("ActObdobiEdit"))->setShortcut(QKeySequence(Qt::Key_F2));
    Akce(QStringLiteral("ActObdobiSave"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce(QStringLiteral("ActObdobiCancel"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    rozvrh->addWidget(lista);
    // Binds an action to its command and derives the routine name for error reports: ActObdobiEdit
    // gives ActObdobiEditExecute. Name and command are captured by value, because this helper is
    // gone when the action fires.
    const auto spoj = [this](const char* jmeno, std::function<void()> prikaz) {
        const QString rutina = QLatin1String(jmeno) + QStringLiteral("Execute");
        connect(Akce(QLatin1String(jmeno)), &QAction::triggered, this,
                [this, rutina, prikaz] { Proved(rutina.toLatin1().constData(), prikaz); });
    };
    spoj("ActObdobiInsert", [this] { Nove(); });
    spoj("ActObdobiEdit", [this] { Edituj(); });
    spoj("ActObdobiCancel", [this] { Zrus(); });
    spoj("ActObdobiSave", [this] { Uloz(); });
    spoj("ActObdobiUzavrit", [this] { Uzavri(); });
    spoj("ActObdobiOtevrit", [this] { Otevri(); });
    spoj("ActHistorie", [this] {
        TGlobAkce::Current().OtevriProhlizecId(QStringLiteral("455"), this, true);
    });
    spoj("ActVykazDph", [this] { OtevriVykazDph(window()); });
    spoj("ActSouhrnneHlaseni", [this] { OtevriSouhrnneHlaseni(window()); });
}

void TFrameDPHObdobi::VytvorPanel()
{
    // The cast relies on VytvorAkce having installed a QVBoxLayout.
    auto* rozvrh = static_cast<QVBoxLayout*>(layout());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridObdobi"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDsObdobi.get());
    // Greys the text of closed periods. The flag's column is looked up by field name for each
    // cell, so the colouring does not depend on column order, and EditRole gives the value itself
    // and not its display text.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TDataSetModel* model = FGrid->Model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (TField* f = model->FieldOfColumn(c); f && f->FieldName() == QLatin1String("UZAVRENO_DPHOB")) {
                const bool uzavreno = model->data(index.siblingAtColumn(c), Qt::EditRole).toBool();
                volby.palette.setColor(QPalette::Text, uzavreno ? QColor(Qt::gray) : palette().color(QPalette::WindowText));
                return;
            }
    };
    // A double click obeys the same conditions as the edit action, so it does not start an edit on
    // a closed period.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (QAction* a = Akce(QStringLiteral("ActObdobiEdit")); a->isEnabled())
            a->trigger();
    });
    rozvrh->addWidget(FGrid, 1);

    auto* panel = new QGroupBox(this);
    auto* formular = new QFormLayout(panel);
    FNazev = new QLineEdit(panel);
    FNazev->setObjectName(QStringLiteral("EdtNazev"));
    FNazev->setMaxLength(60);
    formular->addRow(QStringLiteral("Název"), FNazev);
    FStart = NovyDatumObdobi(panel, "DtStart");
    FKonec = NovyDatumObdobi(panel, "DtKonec");
    formular->addRow(QStringLiteral("Začátek"), FStart);
    formular->addRow(QStringLiteral("Konec"), FKonec);
    FVykaz = new QComboBox(panel);
    FVykaz->setObjectName(QStringLiteral("CmbVykaz"));
    formular->addRow(QStringLiteral("Výkaz"), FVykaz);
    FZakl = NoveCisloObdobi(panel, "EdtZaklSazba", 2, 999.99);
    FSniz = NoveCisloObdobi(panel, "EdtSnizSazba", 2, 999.99);
    FZalKoef = NoveCisloObdobi(panel, "EdtZalKoef", 4, 1);
    FVypKoef = NoveCisloObdobi(panel, "EdtVypKoef", 4, 1);
    // Shown for information: Uloz does not hand this value on with the others.
    FVypKoef->setReadOnly(true);
    formular->addRow(QStringLiteral("Základní sazba [%]"), FZakl);
    formular->addRow(QStringLiteral("Snížená sazba [%]"), FSniz);
    formular->addRow(QStringLiteral("Zálohový koeficient"), FZalKoef);
    formular->addRow(QStringLiteral("Vypořádací koeficient"), FVypKoef);
    rozvrh->addWidget(panel);

    auto* overeni = new QGroupBox(QStringLiteral("Cesta pro ověřování DIČ"), this);
    auto* volby = new QFormLayout(overeni);
    auto* adresa = new QHBoxLayout;
    FAdresa = new QLineEdit(overeni);
    FAdresa->setObjectName(QStringLiteral("EdtAdresa"));
    adresa->addWidget(FAdresa, 1);
    auto* test = new QPushButton(QStringLiteral("Test"), overeni);
    test->setObjectName(QStringLiteral("BtnTest"));
    connect(test, &QPushButton::clicked, this, [this] { Proved("BtnTestClick", [this] { Test(); }); });
    adresa->addWidget(test);
    volby->addRow(QStringLiteral("Webová adresa pro ověřování"), adresa);
    FMesice = new QSpinBox(overeni);
    FMesice->setObjectName(QStringLiteral("UpDownMesice"));
    // The range comes before the value, because a new spin box accepts 0 to 99 and would cut a
    // larger number.
    FMesice->setRange(0, 120);
    FMesice->setValue(TKObdobiDph::VychoziMesice);
    volby->addRow(QStringLiteral("Počet měsíců, po který je DIČ (VatNo) považováno za platné"), FMesice);
    FAdresa->setText(TKObdobiDph::VychoziAdresa());
    rozvrh->addWidget(overeni);
}

// Runs a command and passes what it throws to the common handler, so no std::exception leaves a Qt
// slot. RefrEnab runs after a failure too, because the command may have changed FEdituje or the
// row before it threw.
void TFrameDPHObdobi::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrEnab();
}

// The id of the current row, with 0 meaning "no period" for both a closed query and an empty list.
// Callers test for 0 before they read other fields.
int TFrameDPHObdobi::AktIdi() const
{
    if (!FQueObdobi->Active() || FQueObdobi->IsEmpty())
        return 0;
    return FQueObdobi->FieldByName(QStringLiteral("IDI_DPHOB"))->AsInteger();
}

bool TFrameDPHObdobi::AktUzavreno() const
{
    // The id test comes first, so the flag is not read from a closed or empty query.
    return AktIdi() != 0 && FQueObdobi->FieldByName(QStringLiteral("UZAVRENO_DPHOB"))->AsBoolean();
}

void TFrameDPHObdobi::Pripojit()
{
    try {
        FQueObdobi->Open();
        // The first period still open; with all closed the first row stays.
        for (FQueObdobi->First(); !FQueObdobi->Eof(); FQueObdobi->Next())
            if (!FQueObdobi->FieldByName(QStringLiteral("UZAVRENO_DPHOB"))->AsBoolean())
                break;
        // With rows closed, closed, open the loop stops on the third. If it ran off the end, the
        // cursor goes back to the first row.
        if (FQueObdobi->Eof())
            FQueObdobi->First();
        TKWQuery vykazy;
        vykazy.SetConnection(DejKSQLConnection());
        vykazy.SetCommandText(TKObdobiDph::SqlVykazy());
        vykazy.Open();
        FVykaz->clear();
        // The blank first item carries 0, the value ZobrazObdobi looks for when there is no period
        // or no return.
        FVykaz->addItem(QString(), 0);
        for (vykazy.First(); !vykazy.Eof(); vykazy.Next())
            FVykaz->addItem(vykazy.FieldByName(QStringLiteral("NAZEV_DPHHL"))->AsString(),
                            vykazy.FieldByName(QStringLiteral("IDI_DPHHL"))->AsInteger());
        FNastaveni = TKObdobiDph::CtiNastaveni(*DejKSQLConnection());
        // Set once the settings have really been read. If something above throws, it stays as it
        // was, and after a failed first attempt Odpojit does not store the form's defaults.
        FNacteno = true;
        FAdresa->setText(FNastaveni.Adresa.isEmpty() ? TKObdobiDph::VychoziAdresa() : FNastaveni.Adresa);
        FMesice->setValue(FNastaveni.Mesice);
        // The scrolling above may have filled the panel while the combo had no items yet, so the
        // row is shown again now that its return can be found.
        ZobrazObdobi();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    RefrEnab();
}

void TFrameDPHObdobi::Odpojit()
{
    try {
        // Drops a pending edit without asking; whoever wants the question calls LzeOpustit first.
        FEdituje = false;
        FQueObdobi->Close();
        if (FNacteno) {
            QString adresa = FAdresa->text();
            // The form's own default is no setting of the firm's.
            if (FNastaveni.Adresa.isEmpty() && adresa == TKObdobiDph::VychoziAdresa())
                adresa.clear();
            TKObdobiDph::ZapisNastaveni(*DejKSQLConnection(), FNastaveni, {adresa, FMesice->value()});
            // What was written becomes the new basis for comparison, so a second Odpojit does not
            // measure against outdated settings.
            FNastaveni = {adresa, FMesice->value()};
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Odpojit"));
    }
}

// Without a user there is nobody to ask, which counts as Cancel: the edit stays and the answer is
// false.
bool TFrameDPHObdobi::LzeOpustit()
{
    if (!FEdituje)
        return true;
    TKBaseUser* u = UzivatelObdobiDph();
    const int odpoved = u ? u->MsgConfirm(QStringLiteral("Nejsou uložená data DPH-období. Uložit?"), QString(),
                                          mbYes | mbNo | mbCancel, 0, kve_Mala, QString())
                          : mrCancel;
    if (odpoved == mrYes) {
        // Proved swallows the exception of a failed save, so the result is carried out through
        // this variable. It stays false then, and the tab keeps its unsaved edit.
        bool ulozeno = false;
        Proved("LzeOpustit", [&] { ulozeno = Uloz(); });
        return ulozeno;
    }
    if (odpoved == mrNo) {
        // Zrus is called outside Proved here, so the actions have to be refreshed by hand.
        Zrus();
        RefrEnab();
        return true;
    }
    return false;
}

// Fills the panel from the current row. With no period it shows an empty name, unset dates, the
// blank return, zero rates and coefficients of 1.
void TFrameDPHObdobi::ZobrazObdobi()
{
    const bool je = AktIdi() != 0;
    const auto pole = [this](const char* jmeno) { return FQueObdobi->FieldByName(QLatin1String(jmeno)); };
    FNazev->setText(je ? pole("NAZEV_DPHOB")->AsString() : QString());
    const auto datum = [&](const char* jmeno) {
        const QDate d = je ? pole(jmeno)->Value().toDate() : QDate();
        return d.isValid() ? d : Neurceno;
    };
    FStart->setDate(datum("DT_START_DPHOB"));
    FKonec->setDate(datum("DT_END_DPHOB"));
    const int vykaz = je ? pole("IDI_DPHHL_DPHOB")->AsInteger() : 0;
    // findData gives -1 for a return that is not in the combo; max turns that into 0, the blank
    // item.
    FVykaz->setCurrentIndex(std::max(0, FVykaz->findData(vykaz)));
    FZakl->setValue(je ? pole("ZAKL_SAZ_DPH_DPHOB")->AsFloat() : 0);
    FSniz->setValue(je ? pole("SNIZ_SAZ_DPH_DPHOB")->AsFloat() : 0);
    FZalKoef->setValue(je ? pole("ZAL_KOEF_DPHOB")->AsFloat() : 1);
    FVypKoef->setValue(je ? pole("VYP_KOEF_DPHOB")->AsFloat() : 1);
}

// Touches the panel and the flags, not the query, so Zrus can undo it by showing the row again.
// The two rates are left alone, and a new period thus starts with the rates of the row shown
// before.
void TFrameDPHObdobi::Nove()
{
    FEdituje = true;
    FNove = true;
    FNazev->clear();
    FStart->setDate(Neurceno);
    FKonec->setDate(Neurceno);
    // Index 0 is the blank item, so 1 is the first real return. With none loaded the count is 1
    // and the blank one is chosen.
    FVykaz->setCurrentIndex(FVykaz->count() > 1 ? 1 : 0);
    FZalKoef->setValue(1);
    FVypKoef->setValue(1);
    FNazev->setFocus();
}

void TFrameDPHObdobi::Edituj()
{
    if (AktIdi() == 0 || AktUzavreno())
        return;
    FEdituje = true;
    FNove = false;
    FNazev->setFocus();
}

// True means nothing is left unsaved, also when no edit was running. If the save throws, the lines
// after it are skipped: FEdituje stays set and the input remains in the panel.
bool TFrameDPHObdobi::Uloz()
{
    if (!FEdituje)
        return true;
    TKObdobiDph::TObdobi o;
    // 0 marks a new period; otherwise the current row is the edited one, which holds because the
    // grid is disabled during an edit.
    o.Idi = FNove ? 0 : AktIdi();
    o.Nazev = FNazev->text();
    o.Start = DatumObdobi(FStart);
    o.Konec = DatumObdobi(FKonec);
    o.Vykaz = FVykaz->currentData().toInt();
    o.ZaklSazba = FZakl->value();
    o.SnizSazba = FSniz->value();
    o.ZalKoef = FZalKoef->value();
    const int idi = TKObdobiDph::Uloz(*DejKSQLConnection(), o);
    // The flags go down before Obnov, so that the scroll it causes may show the saved row.
    FEdituje = false;
    FNove = false;
    Obnov(idi);
    return true;
}

void TFrameDPHObdobi::Zrus()
{
    FEdituje = false;
    FNove = false;
    ZobrazObdobi();
}

// Reopening loses the cursor position, so the row is found again by id, and the panel is then
// filled from whichever row is current.
void TFrameDPHObdobi::Obnov(int idi)
{
    FQueObdobi->Close();
    FQueObdobi->Open();
    FQueObdobi->Locate(QStringLiteral("IDI_DPHOB"), idi, {});
    ZobrazObdobi();
}

// Changes no flag itself: the handler does the closing. It returns no result, so the list is read
// again in any case, and the row shows whether the period was closed.
void TFrameDPHObdobi::Uzavri()
{
    const int idi = AktIdi();
    if (idi == 0)
        return;
    QString dic;
    // With another kind of global info object the number stays empty, and closing goes on with
    // that.
    if (auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo()))
        dic = glob->DejDicVlastniZeme();
    if (OnUzavriObdobi)
        OnUzavriObdobi(this, idi, dic);
    Obnov(idi);
}

void TFrameDPHObdobi::Otevri()
{
    const int idi = AktIdi();
    if (idi == 0 || !AktUzavreno())
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    TKBaseUser* u = UzivatelObdobiDph();
    // Checked before the question, so the user is not asked to confirm something that would then
    // be refused.
    if (!TKObdobiDph::LzeOtevrit(session, idi)) {
        if (u)
            u->MsgWarning(TKObdobiDph::TextNelzeOtevrit(FQueObdobi->FieldByName(QStringLiteral("NAZEV_DPHOB"))->AsString()),
                          QString(), 0, kve_Mala, QString());
        return;
    }
    // Without a user there is no confirmation, and the period stays closed.
    if (!u || u->MsgConfirm(QStringLiteral("Opravdu chcete znovu otevřít období DPH?"), QString(), mbYes | mbNo, 0,
                            kve_Mala, QString()) != mrYes)
        return;
    TKObdobiDph::Otevri(session, idi);
    Obnov(idi);
}

// Tries the address as it stands in the field, before it is stored. An empty or invalid address
// and one the desktop fails to open end in the same warning.
void TFrameDPHObdobi::Test()
{
    const QUrl url(FAdresa->text().trimmed());
    if (!url.isValid() || url.isEmpty() || !QDesktopServices::openUrl(url))
        if (TKBaseUser* u = UzivatelObdobiDph())
            u->MsgWarning(QStringLiteral("Nelze zobrazit internetovou adresu %1").arg(FAdresa->text()), QString(), 0,
                          kve_Mala, QString());
}

// For a user with the right, outside an edit, a closed period leaves New and Open enabled, while
// Edit, Save, Cancel and Close are disabled.
void TFrameDPHObdobi::RefrEnab()
{
    const bool prazdne = AktIdi() == 0;
    const bool uzavreno = AktUzavreno();
    const bool pravo = FPravo->GetEnabledPrava();
    Akce(QStringLiteral("ActObdobiInsert"))->setEnabled(pravo && !FEdituje);
    Akce(QStringLiteral("ActObdobiEdit"))->setEnabled(pravo && !FEdituje && !prazdne && !uzavreno);
    // Does not depend on the right, so an edit once begun can be dropped.
    Akce(QStringLiteral("ActObdobiCancel"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActObdobiSave"))->setEnabled(pravo && FEdituje);
    Akce(QStringLiteral("ActObdobiUzavrit"))->setEnabled(pravo && !FEdituje && !prazdne && !uzavreno);
    Akce(QStringLiteral("ActObdobiOtevrit"))->setEnabled(pravo && !FEdituje && !prazdne && uzavreno);
    // The bar's edit button carries Cancel while editing, its close button
    // Open on a closed period.
    Akce(QStringLiteral("ActObdobiEdit"))->setVisible(!FEdituje);
    Akce(QStringLiteral("ActObdobiCancel"))->setVisible(FEdituje);
    Akce(QStringLiteral("ActObdobiUzavrit"))->setVisible(!uzavreno);
    Akce(QStringLiteral("ActObdobiOtevrit"))->setVisible(uzavreno);
    for (QWidget* w : std::initializer_list<QWidget*>{FNazev, FStart, FKonec, FVykaz, FZakl, FSniz, FZalKoef})
        w->setEnabled(FEdituje);
    // Keeps the cursor on the edited row until the edit ends; Uloz takes the id to save from that
    // row.
    FGrid->setEnabled(!FEdituje);
}
