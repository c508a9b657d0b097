/*
 * Shows and changes the default electronic and postal addresses used for one relation between two
 * objects, one of which must be a contact. SetIdVazby is the entry point: it resolves the
 * relation, finds the contact side, stores both ids and then fills the default fields, the postal
 * label and the list of available addresses. Those two ids are the state that the later queries
 * and database calls rely on. User actions write the new default through a database procedure and
 * then read the defaults back, so the fields show what the database answers. The type buttons and
 * the focus of the address fields both narrow the list through FiltrujSeznam.
 */
#include "app/viewers/links/FramElAdrVychozi.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/FrmVolbaPostAdresy.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the type table: the letter stored in TYP_ELADR, the caption and hint of the button,
// and the index of the picture in the global image list.
struct TPopisTypu {
    char Typ;
    const char* Nazev;
    const char* Hint;
    int Obrazek;
};
// The position matters: Typy[i] and FTypy[i] describe the same type, and the loops that build the
// widgets run to a fixed 4. A change in the number of types must also reach those loops and the
// size test in FiltrTypu.
constexpr TPopisTypu Typy[] = {
    {'E', "Mail", "Elektronická pošta", 32},
    {'F', "Fax", "Fax", 61},
    {'M', "Mob", "Mobilní telefon", 43},
    {'T', "Tel", "Telefon", 86},
};
// Shared by the label and by the first item of the selection dialog, so that number 0 reads the
// same in both places.
const QString Automaticky = QStringLiteral("Automaticky (řeší aplikace)");

// A class counts as a contact by the prefix of its code, whatever the letter case; an empty code
// gives false.
bool JeKontakt(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBSU"), Qt::CaseInsensitive);
}

QString Spoj(const QStringList& casti)
{
    return casti.join(u'\n');
}

} // namespace

// The type letters must be in FTypy before Vytvor runs, because the object names of the fields and
// buttons are built from them. The query is only prepared here; it stays closed until a contact is
// known.
TFrameElAdrVychozi::TFrameElAdrVychozi(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session), FVazba(std::make_unique<TKVazba>(&session)),
      FQueEladr(std::make_unique<TKWQuery>()), FDsEladr(std::make_unique<TDataSource>())
{
    for (int i = 0; i < 4; ++i)
        FTypy[i].Typ = QLatin1Char(Typy[i].Typ);
    FQueEladr->SetName(QStringLiteral("QueEladrKDispozici"));
    FQueEladr->SetConnection(&session);
    FQueEladr->SetCommandText(QStringLiteral("SELECT ADR_ELADR, NAZEV_OBJCT, ID_OBJCT, TYP_ELADR, LOCAL_ELADR, ID_ELADR "
                                             "FROM VELADR_KONTAKTU WHERE ID_KONTAKTU = :IdKontakt"));
    FQueEladr->SetOrder(QStringLiteral("TYP_ELADR, NAZEV_OBJCT"));
    FQueEladr->SetOrdered(true);
    FDsEladr->SetDataSet(FQueEladr.get());
    Vytvor();
}

// Defaulted here rather than in a header because unique_ptr needs the complete type to delete what
// it owns, and the includes above provide it.
TFrameElAdrVychozi::~TFrameElAdrVychozi() = default;

void TFrameElAdrVychozi::Vytvor()
{
    setObjectName(QStringLiteral("FrameElAdrVychozi"));
    const TKTBImageList* ikony = ImageListGlobal();
    auto* adresy = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        TRadekTypu& r = FTypy[i];
        r.Adresa = new QLineEdit(this);
        r.Adresa->setObjectName(QStringLiteral("EdtAdresa") + r.Typ);
        r.Poznamka = new QLineEdit(this);
        r.Poznamka->setObjectName(QStringLiteral("EdtPoznamka") + r.Typ);
        // Read-only fields still take the focus, and eventFilter uses that focus to switch the
        // list to the type of the field.
        for (QLineEdit* edit : {r.Adresa, r.Poznamka}) {
            edit->setReadOnly(true);
            edit->installEventFilter(this);
        }
        adresy->addWidget(new QLabel(QString::fromUtf8(Typy[i].Nazev), this), i, 0);
        adresy->addWidget(r.Adresa, i, 1);
        adresy->addWidget(r.Poznamka, i, 2);
    }
    FLblPostAdr = new QLabel(this);
    FLblPostAdr->setObjectName(QStringLiteral("LblPostAdr"));
    FLblPostAdr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FBtnPostAdr = new QToolButton(this);
    FBtnPostAdr->setObjectName(QStringLiteral("BtnPostAdr"));
    FBtnPostAdr->setText(QStringLiteral("..."));
    FBtnPostAdr->setToolTip(QStringLiteral("Zvolit výchozí poštovní adresu pro toto propojení"));
    connect(FBtnPostAdr, &QToolButton::clicked, this, &TFrameElAdrVychozi::ZvolPostovniAdresu);
    auto* postovni = new QVBoxLayout;
    auto* titulek = new QHBoxLayout;
    titulek->addWidget(new QLabel(QStringLiteral("Poštovní adresa:"), this));
    titulek->addStretch(1);
    titulek->addWidget(FBtnPostAdr);
    postovni->addLayout(titulek);
    postovni->addWidget(FLblPostAdr, 1);
    auto* horni = new QHBoxLayout;
    horni->addLayout(adresy, 2);
    horni->addLayout(postovni, 1);

    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TBEladr"));
    for (int i = 0; i < 4; ++i) {
        TRadekTypu& r = FTypy[i];
        r.Tlacitko = new QToolButton(lista);
        r.Tlacitko->setObjectName(QStringLiteral("BtnTyp") + r.Typ);
        r.Tlacitko->setCheckable(true);
        // Checked before the signal is connected, so building the bar does not call FiltrujSeznam.
        r.Tlacitko->setChecked(true);
        r.Tlacitko->setText(QString::fromUtf8(Typy[i].Nazev));
        r.Tlacitko->setToolTip(QString::fromUtf8(Typy[i].Hint));
        // The pictures are optional: without a global image list the buttons keep just their text.
        if (ikony)
            r.Tlacitko->setIcon(ikony->Icon(Typy[i].Obrazek));
        connect(r.Tlacitko, &QToolButton::toggled, this, &TFrameElAdrVychozi::FiltrujSeznam);
        lista->addWidget(r.Tlacitko);
    }
    FVybratVse = lista->addAction(QStringLiteral("Vybrat vše"), this, [this] {
        for (TRadekTypu& r : FTypy) {
            // With signals blocked, checking four buttons does not reopen the query up to four
            // times; the single call after the loop does the work once.
            const QSignalBlocker blokuj(r.Tlacitko);
            r.Tlacitko->setChecked(true);
        }
        FiltrujSeznam();
    });
    FVybratVse->setObjectName(QStringLiteral("ActVybratVse"));
    lista->addWidget(new QLabel(QStringLiteral("  Elektronické adresy k dispozici:"), lista));

    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DBGrEladr"));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->SetDataSource(FDsEladr.get());
    // The values come from the query's current record, not from the index, so the record that is
    // current during the call decides the colour and picture. The early return avoids reading
    // fields of a closed or empty query.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        if (!FQueEladr->Active() || FQueEladr->IsEmpty())
            return;
        const bool vybrany = FGrid->selectionModel() && FGrid->selectionModel()->isRowSelected(index.row(), {});
        // Default addresses are drawn blue, but yellow on a selected row while the grid has the
        // focus, so that they stand out from the highlight too.
        if (JeVychozi(FQueEladr->FieldByName(QStringLiteral("ID_ELADR"))->AsString()))
            volby.palette.setColor(QPalette::Text, vybrany && FGrid->hasFocus() ? QColor(Qt::yellow) : QColor(Qt::blue));
        const TKTBImageList* obrazky = ImageListGlobal();
        if (obrazky && index.column() == FGrid->ColumnByFieldName(QStringLiteral("ADR_ELADR")))
            for (const TPopisTypu& t : Typy)
                if (FQueEladr->FieldByName(QStringLiteral("TYP_ELADR"))->AsString() == QLatin1Char(t.Typ)) {
                    volby.icon = obrazky->Icon(t.Obrazek);
                    volby.features |= QStyleOptionViewItem::HasDecoration;
                }
    };
    connect(FGrid, &QAbstractItemView::doubleClicked, this, &TFrameElAdrVychozi::NastavVychozi);
    auto* enter = new QAction(FGrid);
    // Qt treats the main Return key and the keypad Enter as two different keys, so both are
    // listed. The widget context below limits them to the moment when the grid itself has the
    // focus.
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetShortcut);
    connect(enter, &QAction::triggered, this, &TFrameElAdrVychozi::NastavVychozi);
    FGrid->addAction(enter);

    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("PopMnEladr"));
    FItemVychozi = FPopup->addAction(QStringLiteral("Nastavit výchozí"), this, &TFrameElAdrVychozi::NastavVychozi);
    // A click toggles a checkable action by itself; PopupAboutToShow sets the mark again from the
    // data before the menu is next shown.
    FItemVychozi->setCheckable(true);
    FItemDialog = FPopup->addAction(QStringLiteral("Dialog Elektronické adresy"), this,
                                    &TFrameElAdrVychozi::DialogElAdresy);
    FItemVyskyt = FPopup->addAction(QStringLiteral("Výskyt el.adresy"), this, &TFrameElAdrVychozi::VyskytElAdresy);
    FItemProhlizec = FPopup->addAction(QStringLiteral("Prohlížeč kontaktu"), this, &TFrameElAdrVychozi::ProhlizecKontaktu);
    connect(FPopup, &QMenu::aboutToShow, this, &TFrameElAdrVychozi::PopupAboutToShow);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this point in viewport coordinates, hence the mapping through
    // viewport() and not through the grid, which would shift the menu by the header and frame.
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FPopup->popup(FGrid->viewport()->mapToGlobal(bod)); });

    // The reduced relation window is 310 high: the list takes what is left.
    FGrid->setMinimumHeight(48);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(2);
    adresy->setVerticalSpacing(2);
    rozvrh->addLayout(horni);
    rozvrh->addWidget(lista);
    rozvrh->addWidget(FGrid, 1);
}

// Gives the id last loaded by NactiVychozi. An unknown type answers "0", the same text that is
// stored for a type without a default.
QString TFrameElAdrVychozi::IdVychozi(QChar typ) const
{
    for (const TRadekTypu& r : FTypy)
        if (r.Typ == typ)
            return r.IdVychozi;
    return QStringLiteral("0");
}

// Returns null for a letter outside the four types, so a caller with an arbitrary letter must test
// the result; EdtPoznamka and BtnTyp behave alike.
QLineEdit* TFrameElAdrVychozi::EdtAdresa(QChar typ) const
{
    for (const TRadekTypu& r : FTypy)
        if (r.Typ == typ)
            return r.Adresa;
    return nullptr;
}

QLineEdit* TFrameElAdrVychozi::EdtPoznamka(QChar typ) const
{
    for (const TRadekTypu& r : FTypy)
        if (r.Typ == typ)
            return r.Poznamka;
    return nullptr;
}

QToolButton* TFrameElAdrVychozi::BtnTyp(QChar typ) const
{
    for (const TRadekTypu& r : FTypy)
        if (r.Typ == typ)
            return r.Tlacitko;
    return nullptr;
}

// Both checks come before the members are changed. When either fails, the user is warned and the
// fields and the list keep their previous content and ids.
void TFrameElAdrVychozi::SetIdVazby(const QString& idVazby)
{
    TDbZakl& dbZakl = TDbZakl::Current();
    if (!FVazba->Stabilizuj(idVazby, true)) {
        dbZakl.ZpravaVarovani(QStringLiteral("Ve TFrameElAdrVychozi.SetIdVazby se nepodařilo stabilizovat vazbu.\r\n"
                                             "Dialog určitě neposkytne korektní informace."));
        return;
    }
    const QString kontakt = NajdiKontakt();
    if (kontakt.isEmpty()) {
        dbZakl.ZpravaVarovani(QStringLiteral("Ve TFrameElAdrVychozi.SetIdVazby se nepodařilo určit stranu vazby s "
                                             "kontaktem.\r\nDialog určitě neposkytne korektní informace."));
        return;
    }
    // The three loaders below take no arguments and read these two members, so both must be set
    // first.
    FIdVazby = idVazby;
    FIdKontaktu = kontakt;
    NactiVychozi();
    NactiPostovni();
    OtevriSeznam();
}

// The type's side classes first, then the classes of the two objects.
QString TFrameElAdrVychozi::NajdiKontakt() const
{
    // When both side classes are contacts, side A wins. The classes of the objects themselves are
    // asked for when there is no type or neither of its sides matches.
    if (const TKTypVazby* typ = FVazba->DejTypVazby()) {
        if (JeKontakt(typ->TridaA))
            return FVazba->IdA();
        if (JeKontakt(typ->TridaB))
            return FVazba->IdB();
    }
    if (JeKontakt(FSession.DejTriduObjektu(FVazba->IdA())))
        return FVazba->IdA();
    if (JeKontakt(FSession.DejTriduObjektu(FVazba->IdB())))
        return FVazba->IdB();
    // An empty id is the signal for SetIdVazby to warn and stop.
    return QString();
}

// Asks the database for the default of each type in this relation and contact. The answer is an
// address id, whose text and note are then read from TELADR; id 0 means that the type has no
// default.
void TFrameElAdrVychozi::NactiVychozi()
{
    for (TRadekTypu& r : FTypy) {
        const qint64 id = FSession.DejSQLInt64(
            QStringLiteral("SET :Result = Dej_Id_Dflt_El_Adr(:<IdVazby, :<IdKontakt, :<Typ)"), 0,
            {SQLArgId(QStringLiteral("IdVazby"), FIdVazby), SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu),
             SQLArgText(QStringLiteral("Typ"), QString(r.Typ))});
        // Stored as plain decimal text because JeVychozi compares it with the text of ID_ELADR.
        r.IdVychozi = QString::number(id);
        if (id == 0) {
            r.Adresa->setText(QStringLiteral("<neexistuje>"));
            r.Poznamka->clear();
            continue;
        }
        TKCteni cteni(&FSession, QStringLiteral("SELECT ADR_ELADR, POZNAMKA_ELADR FROM TELADR WHERE ID_ELADR = :<IdEladr"),
                      {SQLArgId(QStringLiteral("IdEladr"), r.IdVychozi)});
        TDataSet& data = cteni.Data();
        // An id without a row in TELADR leaves both fields blank, which differs from the
        // "<neexistuje>" text shown for id 0.
        r.Adresa->setText(data.Eof() ? QString() : data.Fields()[0]->AsString());
        r.Poznamka->setText(data.Eof() ? QString() : data.Fields()[1]->AsString());
    }
}

// The database function answers with the number of an address, not its text; TextPostovniAdresy
// turns that number into lines for the label.
void TFrameElAdrVychozi::NactiPostovni()
{
    const int cislo = FSession.DejSQLInt(QStringLiteral("SET :Result = Subjc_vychozi_post_adr(:<IdKontakt, :<IdVazby)"),
                                         0, {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu),
                                             SQLArgId(QStringLiteral("IdVazby"), FIdVazby)});
    FCisloPostAdr = QString::number(cislo);
    FLblPostAdr->setText(TextPostovniAdresy(cislo));
}

// The number selects the source: 0 is the automatic choice, 1 and 2 are the two addresses held in
// the TSUBJC row itself, and any other number is looked up as PORADI_POADR in TPOADR.
// PolozkyPostovni hands out numbers by the same scheme, so the two must change together.
QString TFrameElAdrVychozi::TextPostovniAdresy(int cislo) const
{
    if (cislo == 0)
        return Automaticky;
    QString text;
    if (cislo == 1 || cislo == 2) {
        const QString sloupce = cislo == 1 ? QStringLiteral("DFLT_ULICE_SUBJC, DFLT_MISTO_SUBJC")
                                           : QStringLiteral("ULICE_2_SUBJC, MISTO_2_SUBJC");
        TKCteni cteni(&FSession, QStringLiteral("SELECT %1 FROM TSUBJC WHERE ID_SUBJC = :<IdKontakt").arg(sloupce),
                      {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
        if (!cteni.Data().Eof())
            text = Spoj({cteni.Data().Fields()[0]->AsString(), cteni.Data().Fields()[1]->AsString()});
    } else {
        TKCteni cteni(&FSession,
                      QStringLiteral("SELECT ULICE_POADR, ULICE_EXT_POADR, MISTO_POADR FROM TPOADR WHERE "
                                     "ID_SUBJC_POADR = :<IdKontakt AND PORADI_POADR = :<Cislo"),
                      {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu), SQLArgInt(QStringLiteral("Cislo"), cislo)});
        if (TDataSet& data = cteni.Data(); !data.Eof()) {
            QStringList radky{data.Fields()[0]->AsString()};
            // The street extension gets a line of its own when it is not NULL; otherwise the place
            // follows the street directly, without a blank line between them.
            if (!data.Fields()[1]->IsNull())
                radky << data.Fields()[1]->AsString();
            radky << data.Fields()[2]->AsString();
            text = Spoj(radky);
        }
    }
    // Two empty columns join to a lone line break, which is not an empty string, so the test trims
    // first. A missing row leaves the text empty and ends in the same placeholder.
    return text.trimmed().isEmpty() ? QStringLiteral("?????") : text;
}

// Sets the contact as the query parameter while the query is closed; FiltrujSeznam then opens it
// with the filter of the checked types.
void TFrameElAdrVychozi::OtevriSeznam()
{
    FQueEladr->Close();
    FQueEladr->ParamByName(QStringLiteral("IdKontakt"))->SetAsLargeInt(FIdKontaktu.toLongLong());
    FiltrujSeznam();
}

// Takes the checked type letters as one string. "EM" gives TYP_ELADR = "E" or TYP_ELADR = "M".
QString TFrameElAdrVychozi::FiltrTypu(const QString& zaskrtnute)
{
    // Four letters mean every type, so no filter is needed. This relies on the letters being
    // distinct, as they are when FiltrujSeznam collects them.
    if (zaskrtnute.size() == 4)
        return QString();
    // An empty filter would show the whole list, so no checked type needs a condition that is
    // never true.
    if (zaskrtnute.isEmpty())
        return QStringLiteral("false");
    QStringList podminky;
    for (const QChar typ : zaskrtnute)
        podminky << QStringLiteral("TYP_ELADR = \"%1\"").arg(typ);
    return podminky.join(QStringLiteral(" or "));
}

// The common end of every change to the type buttons. Code that changes several buttons blocks
// their signals and calls this once.
void TFrameElAdrVychozi::FiltrujSeznam()
{
    // The buttons work before a relation is set, and without a contact there is nothing to list.
    if (FIdKontaktu.isEmpty())
        return;
    QString zaskrtnute;
    for (const TRadekTypu& r : FTypy)
        if (r.Tlacitko->isChecked())
            zaskrtnute += r.Typ;
    const QString filtr = FiltrTypu(zaskrtnute);
    FQueEladr->Close();
    FQueEladr->SetFilter(filtr);
    // Filtering is switched off together with an empty filter, so a condition from an earlier
    // choice does not stay in force.
    FQueEladr->SetFilteredValue(!filtr.isEmpty());
    FQueEladr->Open();
}

// The type of the address is not compared: an id that is the default of any of the four types
// counts as default.
bool TFrameElAdrVychozi::JeVychozi(const QString& idEladr) const
{
    for (const TRadekTypu& r : FTypy)
        if (r.IdVychozi == idEladr)
            return true;
    return false;
}

// Entering an address field shows only the addresses of its type.
bool TFrameElAdrVychozi::eventFilter(QObject* cil, QEvent* udalost)
{
    if (udalost->type() == QEvent::FocusIn)
        for (TRadekTypu& r : FTypy)
            if (cil == r.Adresa || cil == r.Poznamka) {
                // Leaves just this type's button checked. The blockers hold back the toggled
                // signals, so the list is reopened once, after the buttons have their final state.
                for (TRadekTypu& jiny : FTypy) {
                    const QSignalBlocker blokuj(jiny.Tlacitko);
                    jiny.Tlacitko->setChecked(&jiny == &r);
                }
                FiltrujSeznam();
            }
    // The event is passed on, so the field still handles its focus as usual.
    return QFrame::eventFilter(cil, udalost);
}

// Runs each time the menu opens, since the row under the cursor and the default may have changed.
// The dialog and occurrence items also need their service in TOknaSluzeb to be set.
void TFrameElAdrVychozi::PopupAboutToShow()
{
    const bool radky = FQueEladr->Active() && !FQueEladr->IsEmpty();
    const TOknaSluzeb& okna = TOknaSluzeb::Current();
    FItemVychozi->setEnabled(radky);
    FItemProhlizec->setEnabled(radky);
    FItemDialog->setEnabled(radky && okna.ElAdresyKontaktu);
    FItemVyskyt->setEnabled(radky && okna.VyskytElAdr);
    FItemVychozi->setChecked(radky && JeVychozi(FQueEladr->FieldByName(QStringLiteral("ID_ELADR"))->AsString()));
}

// Shared by double click, Enter and the menu. The first two do not pass through the enabling of
// menu items, so the test for a row is made here as well.
void TFrameElAdrVychozi::NastavVychozi()
{
    if (!FQueEladr->Active() || FQueEladr->IsEmpty())
        return;
    FSession.ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(:<IdVazby, :<IdElAdr, :<IdKontakt)"),
                       {SQLArgId(QStringLiteral("IdVazby"), FIdVazby),
                        SQLArgId(QStringLiteral("IdElAdr"), FQueEladr->FieldByName(QStringLiteral("ID_ELADR"))->AsString()),
                        SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
    // All four defaults are read again, then the list is refreshed so that JeVychozi colours the
    // rows by the new ids.
    NactiVychozi();
    FQueEladr->Refresh();
}

// A closed or empty query gives an empty string, so callers test just the text and need not look
// at the state of the query.
QString TFrameElAdrVychozi::PoleRadku(const QString& pole) const
{
    return FQueEladr->Active() && !FQueEladr->IsEmpty() ? FQueEladr->FieldByName(pole)->AsString() : QString();
}

void TFrameElAdrVychozi::ProhlizecKontaktu()
{
    const QString id = PoleRadku(QStringLiteral("ID_OBJCT"));
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (id.isEmpty() || !globAkce) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Protější kontakt je prázdný, nelze provést"));
        return;
    }
    globAkce->OtevriProhlizecId(id, window(), false);
}

// The addresses dialog of the row's contact, then the defaults read again.
void TFrameElAdrVychozi::DialogElAdresy()
{
    // The contact is taken from the selected row (ID_OBJCT), which is not necessarily FIdKontaktu,
    // the contact of the relation.
    const QString id = PoleRadku(QStringLiteral("ID_OBJCT"));
    const auto& dialog = TOknaSluzeb::Current().ElAdresyKontaktu;
    if (id.isEmpty() || !dialog) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Protější kontakt je prázdný, nelze provést"));
        return;
    }
    dialog(window(), QStringLiteral("EMTF"), id, PoleRadku(QStringLiteral("ID_ELADR")));
    NactiVychozi();
    FQueEladr->Refresh();
}

void TFrameElAdrVychozi::VyskytElAdresy()
{
    const QString id = PoleRadku(QStringLiteral("ID_ELADR"));
    // An empty text converts to 0, so one comparison covers both a missing row and an id that is
    // not positive. Nothing happens then, and no message is shown.
    if (const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr; vyskyt && id.toLongLong() > 0)
        vyskyt(window(), id);
}

// Counts the rows of TPOADR alone; the two addresses kept in TSUBJC are not included.
// ZvolPostovniAdresu uses the number to choose the kind of dialog.
int TFrameElAdrVychozi::PocetDalsichAdres() const
{
    return FSession.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TPOADR WHERE ID_SUBJC_POADR = :<IdKontakt)"),
                              0, {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
}

// A caption is the text before the first "|" of an item: a "|" of an
// address field would cut it and give a wrong number.
QString TFrameElAdrVychozi::TextPolozky(const QString& text)
{
    QString bez = text;
    return bez.replace(u'|', QChar(0x00A6));
}

// Builds the items as "caption|number", where the number is what is later written to the relation.
// The order is the automatic choice, the one or two addresses of the subject, then the further
// addresses sorted by place and street.
QStringList TFrameElAdrVychozi::PolozkyPostovni() const
{
    QStringList polozky{Automaticky + QStringLiteral("|0")};
    TKCteni subjekt(&FSession,
                    QStringLiteral("SELECT DFLT_MISTO_SUBJC, DFLT_ULICE_SUBJC, MISTO_2_SUBJC, ULICE_2_SUBJC FROM TSUBJC "
                                   "WHERE ID_SUBJC = :<IdKontakt"),
                    {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
    if (TDataSet& data = subjekt.Data(); !data.Eof())
        for (int i = 0; i < 2; ++i) {
            // The columns come in pairs of place and street: i = 0 reads fields 0 and 1 and
            // becomes address 1, i = 1 reads fields 2 and 3 and becomes address 2.
            const QString text = data.Fields()[2 * i]->AsString() + QStringLiteral(", ") + data.Fields()[2 * i + 1]->AsString();
            // A lone separator means that both parts are empty; such an address is not offered.
            if (text != QLatin1String(", "))
                polozky << TextPolozky(text) + u'|' + QString::number(i + 1);
        }
    TKCteni dalsi(&FSession,
                  QStringLiteral("SELECT MISTO_POADR, ULICE_POADR, ULICE_EXT_POADR, PORADI_POADR FROM TPOADR WHERE "
                                 "ID_SUBJC_POADR = :<IdKontakt ORDER BY MISTO_POADR, ULICE_POADR, PORADI_POADR"),
                  {SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
    // TextPolozky covers the caption alone. The separator and the number are added after it,
    // otherwise the separator would be replaced as well.
    for (TDataSet& data = dalsi.Data(); !data.Eof(); data.Next())
        polozky << TextPolozky(data.Fields()[0]->AsString() + QStringLiteral(", ") + data.Fields()[1]->AsString()
                               + QStringLiteral(", ") + data.Fields()[2]->AsString())
                       + u'|' + data.Fields()[3]->AsString();
    return polozky;
}

// Lets the user pick the postal address of this relation, writes its number and reads the label
// again. Without a contact it does nothing.
void TFrameElAdrVychozi::ZvolPostovniAdresu()
{
    if (FIdKontaktu.isEmpty())
        return;
    // Kept as text because "0" is a valid choice, the automatic one; an empty string is left to
    // mean that nothing was confirmed.
    QString volba;
    // Up to 9 further addresses fit the radio dialog, which then has at most 1 + 2 + 9 = 12 items.
    // From 10 on, a separate window with the addresses is used.
    if (PocetDalsichAdres() < 10) {
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Výchozí poštovní adresa pro toto místo"));
        dialog.SetRadioGroupTitle(QStringLiteral(" Zvolte výchozí poštovní adresu pro toto místo "));
        dialog.SetItems(PolozkyPostovni());
        // Reads the number recorded for the relation itself. The label instead uses the result of
        // Subjc_vychozi_post_adr, so FCisloPostAdr is not used for the preselection.
        const int zaznamenane = FSession.DejSQLInt(
            QStringLiteral("SET :Result = (SELECT IDI_POST_VVADR FROM TVVADR WHERE ID_VAZBY_VVADR = :<IdVazby)"), 0,
            {SQLArgId(QStringLiteral("IdVazby"), FIdVazby)});
        dialog.SetSelectedItem(QString::number(zaznamenane));
        // A number that is gone is offered as automatic; only a confirmed
        // choice is written, a cancel leaves the relation as it was.
        if (!dialog.JeVybrano()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Zaznamenané pořadové číslo adresy \"%1\" nelze použít.")
                                                  .arg(zaznamenane) +
                                              QStringLiteral("\r\nAutomaticky se resetuje na výchozí stav."));
            dialog.SetSelectedItem(QStringLiteral("0"));
        }
        dialog.PozicujNadForm(window());
        if (dialog.Execute())
            volba = dialog.SelectedItem();
    } else {
        TFormVolbaPostAdresy okno(window());
        okno.NaplnAdresy(FSession, FIdKontaktu);
        if (TKModalRunner::Current().Spust(okno) == mrOk)
            volba = okno.DejVybranouAdresu();
    }
    // Covers a cancel in either dialog as well as a confirmation without a selected address.
    if (volba.isEmpty())
        return;
    FSession.ProvedSQL(QStringLiteral("CALL Nastav_Id_Dflt_Post_Adr(:<IdVazby, :<Cislo, :<IdKontakt)"),
                       {SQLArgId(QStringLiteral("IdVazby"), FIdVazby), SQLArgInt(QStringLiteral("Cislo"), volba.toInt()),
                        SQLArgId(QStringLiteral("IdKontakt"), FIdKontaktu)});
    // The number is read back through the database function instead of using the chosen one, so
    // the label shows the address that the function now gives.
    NactiPostovni();
}
