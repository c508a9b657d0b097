/*
 * Lists a contact's further postal addresses and edits them in place, with a second tab for the
 * occurrences of the selected one. The list, the field panel and the tab's caption all work from
 * one dataset, FQuePostAdr: SetKontakt opens it for a contact and ObnovSeznam copies its records
 * into the list in the same order. The actions move the dataset between browsing, editing and
 * inserting, and ObnovTlacitka sets the buttons by that state. During an edit, a changed column
 * goes through ZmenaPole to the shared address routines. A successful post refills the list.
 */
#include "app/contacts/FrmDialogPostAdr.h"

#include "app/contacts/FrmStatyMista.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KRegistrAdres.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBEditPSC.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The lowest PORADI_POADR given to an address created here, used when the list is empty.
constexpr int PrvniDalsiAdresa = 3;

// The colour shown beside an address in the list for its secrecy level. A level other than V, O or
// U, an empty one too, gets the window's colour and so doesn't stand out.
QColor BarvaUtajeniAdresy(const QString& uroven, const QColor& okno)
{
    if (uroven == QLatin1String("V"))
        return QColor(0, 128, 128);
    if (uroven == QLatin1String("O"))
        return QColor(Qt::yellow);
    return uroven == QLatin1String("U") ? QColor(Qt::red) : okno;
}

} // namespace

// One set of column names for the panel's fields, the place picker and the routines MistoZPsc and
// ZmenaPoleAdresy, so that all of them work on the same columns.
const TKSloupceAdresy TFormDialogPostAdr::Sloupce = {"STAT_POADR", "PSC_POADR", "MISTO_POADR", "KRAJ_POADR",
                                                     "OKRES_POADR"};

TFormDialogPostAdr::TFormDialogPostAdr(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogPostAdr"));
    setWindowTitle(QStringLiteral("Poštovní adresy kontaktu"));
    SetHelpKeyword(QStringLiteral("FUN_PostAdresy_H"));
    FQuePostAdr = new TKWQuery(nullptr);
    // The form owns the query as its child. It is therefore destroyed only after the form's own
    // members, the data source among them.
    FQuePostAdr->setParent(this);
    FQuePostAdr->setObjectName(QStringLiteral("QuePostAdr"));
    FQuePostAdr->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQuePostAdr->SetCommandText(PrikazDalsichAdres());
    // Must exist before VytvorPanel runs, which hands its pointer to each control of the panel.
    FDsPostAdr = std::make_unique<TDataSource>();
    FDsPostAdr->SetDataSet(FQuePostAdr);
    FDsPostAdr->OnDataChange = [this](TDataSource*, TField* pole) { ZmenaPole(pole); };
    FDsPostAdr->OnStateChange = [this](TDataSource*) { ObnovTlacitka(); };
    FQuePostAdr->OnNewRecord = [this](TDataSet*) {
        // Filling the new record's own columns may report field changes; while the flag is set,
        // ZmenaPole ignores them. It is restored on leaving the handler, also by an exception.
        const QScopedValueRollback<bool> plni(FPlniNovy, true);
        NastavSloupec(*FQuePostAdr, "ID_SUBJC_POADR", FKontakt ? FKontakt->Id() : QString());
        // The next free number: relations choose an address by it.
        int cislo = PrvniDalsiAdresa;
        // Numbers 3, 4 and 7 in the list give 8: gaps aren't filled, the new number is one above
        // the highest. They are read from the list's items, so the dataset needn't leave the
        // record being inserted.
        for (int i = 0; i < FSeznam->count(); ++i)
            cislo = std::max(cislo, FSeznam->item(i)->data(Qt::UserRole).toInt() + 1);
        NastavSloupec(*FQuePostAdr, "PORADI_POADR", QString::number(cislo));
    };
    FQuePostAdr->AfterPost = [this](TDataSet*) { ObnovSeznam(); };
    // Before the buttons, since the Smazat button is connected directly to FActSmazat.
    VytvorAkce();
    auto* hlavni = new QVBoxLayout(this);
    FPgCtr = new QTabWidget(this);
    FPgCtr->setObjectName(QStringLiteral("PgCtrPostAdr"));
    hlavni->addWidget(FPgCtr);
    auto* seznamAdres = new QWidget(FPgCtr);
    seznamAdres->setObjectName(QStringLiteral("TabShSeznam"));
    FPgCtr->addTab(seznamAdres, QStringLiteral("Seznam adres"));
    FTabShVyskyty = new QWidget(FPgCtr);
    FTabShVyskyty->setObjectName(QStringLiteral("TabShVyskyty"));
    FVyskyty = new QListWidget(FTabShVyskyty);
    FVyskyty->setObjectName(QStringLiteral("GridVyskyty"));
    (new QVBoxLayout(FTabShVyskyty))->addWidget(FVyskyty);
    FPgCtr->addTab(FTabShVyskyty, QStringLiteral("Výskyty adresy ...."));
    // The occurrences are read when their tab is opened, not at each move in the list, which
    // changes only the tab's caption.
    connect(FPgCtr, &QTabWidget::currentChanged, this, [this] {
        if (FPgCtr->currentWidget() == FTabShVyskyty)
            ObnovVyskyty();
    });
    auto* rozvrh = new QVBoxLayout(seznamAdres);
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("GridPostAdr"));
    // Rows count from 0 and records from 1, so row 0 selects record 1. During an edit the dataset
    // stays where it is, since moving would leave the record being edited.
    connect(FSeznam, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (radek >= 0 && FQuePostAdr->Active() && !Edituje())
            FQuePostAdr->SetRecNo(radek + 1);
        NastavTitulekVyskytu();
    });
    rozvrh->addWidget(FSeznam);
    rozvrh->addWidget(VytvorPanel());
    auto* tlacitka = new QHBoxLayout;
    FBtnNova = new QPushButton(this);
    FBtnUpravit = new QPushButton(this);
    FBtnSmazat = new QPushButton(QStringLiteral("Smazat"), this);
    auto* vychozi = new QPushButton(QStringLiteral("Jako výchozí"), this);
    vychozi->setObjectName(QStringLiteral("BtnJakoVychozi"));
    connect(vychozi, &QPushButton::clicked, this, [] {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Další adresy nelze nastavit jako výchozí."));
    });
    // This button and the next have two roles each: Nová or Odvolat, Upravit or Uložit. The state
    // at the moment of the click decides, matching the captions set by ObnovTlacitka.
    connect(FBtnNova, &QPushButton::clicked, this, [this] { (Edituje() ? FActCancel : FActNova)->trigger(); });
    connect(FBtnUpravit, &QPushButton::clicked, this, [this] { (Edituje() ? FActUlozit : FActUpravit)->trigger(); });
    connect(FBtnSmazat, &QPushButton::clicked, FActSmazat, &QAction::trigger);
    for (QPushButton* b : {FBtnNova, FBtnUpravit, FBtnSmazat, vychozi})
        tlacitka->addWidget(b);
    rozvrh->addLayout(tlacitka);
    // The buttons' captions whole, beside the common least size of a form.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSizeHint()) + QSize(40, 0));
    ObnovTlacitka();
}

// The handlers use members and child widgets that are destroyed after this body. They are cut off
// first so that a notice sent during the teardown can't reach them.
TFormDialogPostAdr::~TFormDialogPostAdr()
{
    FDsPostAdr->OnDataChange = nullptr;
    FDsPostAdr->OnStateChange = nullptr;
}

void TFormDialogPostAdr::VytvorAkce()
{
    // Makes one action with a common frame around its work. Exceptions are caught here because
    // they mustn't pass through Qt's signal delivery, and the buttons are refreshed after a
    // failure as well as after a success.
    const auto akce = [this](const char* jmeno, const QString& text, const QString& napoveda, const QKeySequence& klavesa,
                             auto&& cinnost) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(napoveda);
        a->setShortcut(klavesa);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, cinnost] {
            try {
                cinnost();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, objectName());
            }
            ObnovTlacitka();
        });
        return a;
    };
    FActNova = akce("ActNova", QStringLiteral("Nová"), QStringLiteral("Nová poštovní adresa"), QKeySequence(Qt::Key_Insert),
                    [this] { Nova(); });
    FActUpravit = akce("ActUpravit", QStringLiteral("Upravit"), QStringLiteral("Upravit poštovní adresu"),
                       QKeySequence(Qt::Key_F2), [this] { FQuePostAdr->Edit(); });
    FActCancel = akce("ActCancel", QStringLiteral("Odvolat"), QStringLiteral("Odvolat změny v poštovní adrese"),
                      QKeySequence(Qt::CTRL | Qt::Key_Backspace), [this] { FQuePostAdr->Cancel(); });
    FActUlozit = akce("ActUlozit", QStringLiteral("Uložit"), QStringLiteral("Uložit změny v poštovní adrese"),
                      QKeySequence(Qt::CTRL | Qt::Key_S), [this] { FQuePostAdr->Post(); });
    FActSmazat = akce("ActSmazat", QStringLiteral("Smazat"), QStringLiteral("Smazat poštovní adresu"), QKeySequence(),
                      [this] { Smazat(); });
}

QWidget* TFormDialogPostAdr::VytvorPanel()
{
    auto* panel = new QWidget(this);
    auto* rozvrh = new QFormLayout(panel);
    // Ties a new edit to its column; Loaded comes last, when the source and the field are already
    // set.
    const auto edit = [&](const char* sloupec, const char* jmeno) {
        auto* e = new TKDBEdit(panel);
        e->setObjectName(QLatin1String(jmeno));
        e->SetDataSource(FDsPostAdr.get());
        e->SetDataField(QLatin1String(sloupec));
        e->Loaded();
        return e;
    };
    // Opens the place picker at a level: 0 for the state, 1 for the region, 2 for the district, 3
    // for the postal code. Outside an edit it returns false without opening anything.
    const auto vyber = [this](int uroven) {
        if (!Edituje())
            return false;
        // The picker is built at its first use and then kept for the later ones.
        if (!FStatyMista) {
            FStatyMista = std::make_unique<TFormStatyMista>(this);
            FStatyMista->SetPole(FQuePostAdr->FindField(QLatin1String(Sloupce.Stat)),
                                 FQuePostAdr->FindField(QLatin1String(Sloupce.Kraj)),
                                 FQuePostAdr->FindField(QLatin1String(Sloupce.Okres)),
                                 FQuePostAdr->FindField(QLatin1String(Sloupce.Psc)));
        }
        return FStatyMista->Vyber(uroven);
    };
    TKDBEdit* stat = edit(Sloupce.Stat, "KDbEditStat");
    stat->SetButtonVisible(true);
    stat->OnClickButton = [vyber](QWidget*) { vyber(0); };
    FEditPsc = new TKDBEditPSC(panel);
    FEditPsc->SetDataSource(FDsPostAdr.get());
    FEditPsc->SetDataField(QLatin1String(Sloupce.Psc));
    FEditPsc->SetDataFieldStat(QLatin1String(Sloupce.Stat));
    FEditPsc->SetButtonVisible(true);
    FEditPsc->Loaded();
    FEditPsc->OnClickButton = [this, vyber](QWidget*) {
        if (!Edituje())
            return;
        // The typed code may not be in the record yet. It is written there first, because the
        // picker works with the record's field and not with the edit.
        NastavSloupec(*FQuePostAdr, Sloupce.Psc, FEditPsc->text());
        // The place is replaced only after a successful pick that names one; otherwise the record
        // keeps its own.
        if (vyber(3) && !FStatyMista->Misto().isEmpty())
            NastavSloupec(*FQuePostAdr, Sloupce.Misto, FStatyMista->Misto());
    };
    // textEdited comes only from the user's typing, so a code shown by moving to another record
    // doesn't start a search for its place.
    connect(FEditPsc, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!Edituje())
            return;
        try {
            MistoZPsc(*FQuePostAdr, Sloupce, text, TDbZakl::Current().WDbLumravia());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PscChange"));
        }
    });
    TKDBEdit* kraj = edit(Sloupce.Kraj, "KDBEditKraj");
    kraj->SetButtonVisible(true);
    kraj->OnClickButton = [vyber](QWidget*) { vyber(1); };
    TKDBEdit* okres = edit(Sloupce.Okres, "KDBEditOkres");
    okres->SetButtonVisible(true);
    okres->OnClickButton = [vyber](QWidget*) { vyber(2); };
    rozvrh->addRow(QStringLiteral("Stát"), stat);
    rozvrh->addRow(QStringLiteral("PSČ"), FEditPsc);
    rozvrh->addRow(QStringLiteral("Ulice"), edit("ULICE_POADR", "DBEditUlice"));
    rozvrh->addRow(QString(), edit("ULICE_EXT_POADR", "DBEditUliceExt"));
    rozvrh->addRow(QStringLiteral("Místo"), edit(Sloupce.Misto, "DBEditMisto"));
    rozvrh->addRow(QStringLiteral("Kraj"), kraj);
    rozvrh->addRow(QStringLiteral("Okres"), okres);
    auto* utajeni = new TKDBComboCiselnik(panel);
    utajeni->setObjectName(QStringLiteral("DBComboUtajeni"));
    utajeni->SetJmenoCiselniku(QStringLiteral("UTAJENI_ADR"));
    utajeni->SetDataSource(FDsPostAdr.get());
    utajeni->SetDataField(QStringLiteral("UTAJENI_POADR"));
    rozvrh->addRow(QStringLiteral("Utajení"), utajeni);
    return panel;
}

// Keeps its own copy of the contact, so the caller's object may go away afterwards. The query is
// closed before its parameter changes and opened again for the new contact.
void TFormDialogPostAdr::SetKontakt(const TKDatObjekt* kontakt)
{
    FQuePostAdr->Close();
    if (kontakt) {
        FKontakt = std::make_unique<TKDatObjekt>();
        FKontakt->Assign(kontakt);
        setWindowTitle(QStringLiteral("Poštovní adresy kontaktu ") + kontakt->Nazev());
    } else {
        FKontakt.reset();
        setWindowTitle(QStringLiteral("Poštovní adresy kontaktu"));
    }
    // Without a contact, or with one that has no id yet, the parameter is null rather than a zero
    // made from an empty text.
    TParam* id = FQuePostAdr->ParamByName(QStringLiteral("IdKontaktu"));
    if (FKontakt && !FKontakt->Id().isEmpty())
        id->SetAsLargeInt(FKontakt->Id().toLongLong());
    else
        id->Clear();
    FQuePostAdr->Open();
    ObnovSeznam();
}

// The result is false whatever the user did; addresses are posted one by one while the form is
// shown, so there is nothing left to confirm at the end.
bool TFormDialogPostAdr::Execute()
{
    ZobrazFormular(this, true);
    return false;
}

bool TFormDialogPostAdr::Edituje() const
{
    return FQuePostAdr->State() == TDataSetState::dsEdit || FQuePostAdr->State() == TDataSetState::dsInsert;
}

int TFormDialogPostAdr::PocetAdres() const
{
    return FSeznam->count();
}

// Rebuilds the list by walking the whole dataset, then returns to the record that was current. Row
// and record order must stay the same, since selecting a row moves the dataset by its position.
void TFormDialogPostAdr::ObnovSeznam()
{
    // Clearing and filling change the current row, and its handler would move the dataset in the
    // middle of the walk. The caption it would set is therefore refreshed by hand at the end.
    const QSignalBlocker blokace(FSeznam);
    FSeznam->clear();
    if (!FQuePostAdr->Active())
        return;
    const auto text = [this](const char* sloupec) {
        const TField* pole = FQuePostAdr->FindField(QLatin1String(sloupec));
        return pole ? pole->AsString() : QString();
    };
    const int aktualni = FQuePostAdr->RecNo();
    for (FQuePostAdr->First(); !FQuePostAdr->Eof(); FQuePostAdr->Next()) {
        QStringList casti;
        // Empty parts are left out together with their comma: a place, a street and a state alone
        // give three parts with two commas.
        for (const char* sloupec : {"MISTO_POADR", "ULICE_POADR", "ULICE_EXT_POADR", "PSC_POADR", "STAT_POADR"})
            if (const QString cast = text(sloupec).trimmed(); !cast.isEmpty())
                casti << cast;
        auto* radek = new QListWidgetItem(casti.join(QStringLiteral(", ")), FSeznam);
        // The number is kept with the row for OnNewRecord, which looks for the highest one.
        radek->setData(Qt::UserRole, text("PORADI_POADR").toInt());
        radek->setData(Qt::DecorationRole, BarvaUtajeniAdresy(text("UTAJENI_POADR"), palette().color(QPalette::Window)));
    }
    if (FQuePostAdr->RecordCount() > 0) {
        // A remembered position 3 with two records left becomes 2, and one below 1 becomes 1. The
        // test for records above is needed too, as the range 1 to 0 isn't valid for clamp.
        FQuePostAdr->SetRecNo(std::clamp(aktualni, 1, FQuePostAdr->RecordCount()));
        FSeznam->setCurrentRow(FQuePostAdr->RecNo() - 1);
    }
    NastavTitulekVyskytu();
    ObnovTlacitka();
}

void TFormDialogPostAdr::ObnovTlacitka()
{
    // A change of the dataset's state can call this while the constructor is still building the
    // form, before the buttons exist.
    if (!FBtnNova)
        return;
    const bool edituje = Edituje();
    const bool prazdny = !FQuePostAdr->Active() || FQuePostAdr->IsEmpty();
    FBtnNova->setText(edituje ? QStringLiteral("Odvolat") : QStringLiteral("Nová"));
    FBtnUpravit->setText(edituje ? QStringLiteral("Uložit") : QStringLiteral("Upravit"));
    // A new address takes its owner from the contact's id, so without one none can be started.
    FActNova->setEnabled(!edituje && FKontakt && !FKontakt->Id().isEmpty());
    FActUpravit->setEnabled(!edituje && !prazdny);
    FActSmazat->setEnabled(!edituje && !prazdny);
    FActCancel->setEnabled(edituje);
    FActUlozit->setEnabled(edituje);
    // Each two-role button is enabled by the action it would trigger now.
    FBtnNova->setEnabled(edituje ? FActCancel->isEnabled() : FActNova->isEnabled());
    FBtnUpravit->setEnabled(edituje ? FActUlozit->isEnabled() : FActUpravit->isEnabled());
    FBtnSmazat->setEnabled(FActSmazat->isEnabled());
}

// Append raises OnNewRecord, which fills in the owner and the number before the user types.
void TFormDialogPostAdr::Nova()
{
    FQuePostAdr->Append();
}

void TFormDialogPostAdr::Smazat()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Vymazat tuto poštovní adresu?")) != 6)
        return;
    FQuePostAdr->Delete();
    // Deleting doesn't raise AfterPost, so the list has to be refilled here.
    ObnovSeznam();
}

// Passes a single column's change to the shared address routine. A null field stands for a change
// of the whole record, such as a move, and is skipped, as are changes outside an edit and those
// made while a new record is being filled.
void TFormDialogPostAdr::ZmenaPole(TField* pole)
{
    if (!pole || !Edituje() || FPlniNovy)
        return;
    try {
        ZmenaPoleAdresy(*FQuePostAdr, Sloupce, *pole, TDbZakl::Current().WDbLumravia());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DsPostAdrDataChange"));
    }
}

// A closed query, an unknown column and a null value all give an empty text, so callers needn't
// tell them apart.
QString TFormDialogPostAdr::Pole(const char* sloupec) const
{
    const TField* pole = FQuePostAdr->Active() ? FQuePostAdr->FindField(QLatin1String(sloupec)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

// Names the current address in the tab's caption, for example "Výskyt adresy Brno, Dlouhá 5", or
// shows the general caption when there is no record.
void TFormDialogPostAdr::NastavTitulekVyskytu()
{
    const bool adresa = FQuePostAdr->Active() && FQuePostAdr->RecordCount() > 0;
    FPgCtr->setTabText(FPgCtr->indexOf(FTabShVyskyty),
                       adresa ? QStringLiteral("Výskyt adresy ") + Pole("MISTO_POADR") + QStringLiteral(", ") +
                                    Pole("ULICE_POADR")
                              : QStringLiteral("Výskyty adresy ...."));
}

// The old rows go first, so neither a missing address nor a failed query leaves another address's
// occurrences on show.
void TFormDialogPostAdr::ObnovVyskyty()
{
    FVyskyty->clear();
    if (!FKontakt || !FQuePostAdr->Active() || FQuePostAdr->RecordCount() == 0) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Není žádná adresa, není proto ani seznam výskytů"));
        return;
    }
    try {
        // An address is looked up by its contact's id together with its number, not by its text.
        for (const TKVyskytAdresy& v : VyskytyPostAdresy(TDbZakl::Current().WDbLumravia(), FKontakt->Id(),
                                                         Pole("PORADI_POADR").toInt())) {
            auto* radek = new QListWidgetItem(v.Nazev, FVyskyty);
            radek->setData(Qt::UserRole, v.Id);
            radek->setToolTip(v.KodTridy);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovVyskyty"));
    }
}

// An edit still open is dropped without a question. It is cancelled before the query closes, so
// that closing doesn't meet an unfinished record.
void TFormDialogPostAdr::DoClose(TCloseAction& action)
{
    if (Edituje())
        FQuePostAdr->Cancel();
    FQuePostAdr->Close();
    TKForm::DoClose(action);
}
