/*
 * Edits the one row that holds a contact's own data of a product. A host sets both with SetProdukt
 * and SetSubjekt or SetIdSubjektu, then calls Obnov, which reads the row into FQueProci; the form
 * fields are bound to it through FDsProci. The state of that query, browsing, editing or
 * inserting, decides in NastavAkce which actions are enabled. User actions run through Proved,
 * which reports errors and then updates the actions again. OnPost and OnDelete tell the host when
 * the stored row has changed.
 */
#include "app/products/FramProduktCiziUdaje.h"

#include "app/products/model/KCiziUdajeProduktu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The session's settings: the frame also serves windows without the main
// data module (the gallery's dialogs).
bool JeTiskStitku()
{
    // Null or settings of another type count as no label printing, and so does a path made only of
    // spaces.
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    return glob && !glob->BarCodePrintExpPath.trimmed().isEmpty();
}

} // namespace

TFrameProduktCiziUdaje::TFrameProduktCiziUdaje(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FSubjekt(std::make_unique<TKDatObjekt>()),
      FQueProci(std::make_unique<TKWQuery>()), FDsProci(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktCiziUdaje"));
    FQueProci->SetName(QStringLiteral("QueProci"));
    FQueProci->SetConnection(DejKSQLConnection());
    FQueProci->SetCommandText(KCiziUdajeProduktu::SqlRadku);
    // The form has no fields for the two ids, so a new row gets them here. Without them it would
    // not belong to the current contact and product.
    FQueProci->OnNewRecord = [this](TDataSet*) {
        FQueProci->FieldByName(QStringLiteral("ID_SUBJC_PROCI"))->SetAsString(FSubjekt->Id());
        FQueProci->FieldByName(QStringLiteral("ID_PRODU_PROCI"))->SetAsString(FProdukt->Id());
    };
    // The destructor sets FRusi, so scrolling caused by the closing query no longer touches the
    // label.
    FQueProci->AfterScroll = [this](TDataSet*) {
        if (!FRusi)
            NastavTisk();
    };
    FDsProci->SetDataSet(FQueProci.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPanelNazev = new QWidget(this);
    FPanelNazev->setObjectName(QStringLiteral("PnlNazev"));
    auto* nazev = new QVBoxLayout(FPanelNazev);
    FLblNazev = new QLabel(FPanelNazev);
    FLblNazev->setObjectName(QStringLiteral("LblNazev"));
    nazev->addWidget(FLblNazev);
    rozvrh->addWidget(FPanelNazev);

    FNastroje = new QToolBar(this);
    FNastroje->setObjectName(QStringLiteral("ToolBarProci"));
    FNastroje->setFocusPolicy(Qt::StrongFocus);
    // The actions are children of the frame, which deletes them. An empty key text, as with
    // delete, leaves the action without a shortcut.
    auto akce = [this](const char* jmeno, const QString& text, const QString& tip, const QString& klavesa) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(tip);
        if (!klavesa.isEmpty())
            a->setShortcut(QKeySequence(klavesa));
        return a;
    };
    FActEdit = akce("ActProciEdit", QStringLiteral("Změnit"), QStringLiteral("Editovat údaje"), QStringLiteral("F2"));
    FActCancel = akce("ActProciCancel", QStringLiteral("Zrušit "), QStringLiteral("Zrušit změny"),
                      QStringLiteral("Ctrl+Backspace"));
    FActSave = akce("ActProciSave", QStringLiteral("Uložit"), QStringLiteral("Uložit údaje"), QStringLiteral("Ctrl+S"));
    FActDelete = akce("ActProciDelete", QStringLiteral("Vymazat"), QStringLiteral("Vymazat údaje"), QString());
    // Edit, cancel and save are wrapped in Proved here; the delete handler does it inside, since
    // it is also public and can be called directly.
    connect(FActEdit, &QAction::triggered, this, [this] { Proved("ActProciEditExecute", [this] { Edituj(); }); });
    connect(FActCancel, &QAction::triggered, this, [this] { Proved("ActProciCancelExecute", [this] { Zrus(); }); });
    connect(FActSave, &QAction::triggered, this, [this] { Proved("ActProciSaveExecute", [this] { Uloz(); }); });
    connect(FActDelete, &QAction::triggered, this, [this] { ActProciDeleteExecute(); });
    // The first button edits, or cancels the edit.
    FPrvni = new QToolButton(FNastroje);
    FPrvni->setObjectName(QStringLiteral("KXItemEdit"));
    FNastroje->addWidget(FPrvni);
    FNastroje->addAction(FActSave);
    FNastroje->addAction(FActDelete);
    // The first button carries just one of these two actions at a time. Adding both to the frame
    // keeps F2 and Ctrl+Backspace attached to it whichever one the button shows.
    addAction(FActEdit);
    addAction(FActCancel);
    FLblTisk = new QLabel(QStringLiteral("<a href=\"tisk\">Tisk</a>"), FNastroje);
    FLblTisk->setObjectName(QStringLiteral("KLblTiskStitku"));
    FLblTisk->setToolTip(QStringLiteral("Tisk štítku s čarovým kódem"));
    connect(FLblTisk, &QLabel::linkActivated, this, [this] { KLblTiskStitkuClick(); });
    FNastroje->addWidget(FLblTisk);
    FLblTisk->setVisible(JeTiskStitku());
    rozvrh->addWidget(FNastroje);

    auto* formular = new QFormLayout;
    // Binds a field of the row to an edit box and adds it to the form. No pointer is kept, because
    // values are read and written through FQueProci.
    auto edit = [&](const char* pole, const char* jmeno, const QString& titulek) {
        auto* e = new TKDBEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->SetDataSource(FDsProci.get());
        e->SetDataField(QLatin1String(pole));
        formular->addRow(titulek, e);
    };
    edit("IDENT_PROCI", "DBEditIdent", QStringLiteral("Identifikátor"));
    edit("BAR_CODE_PROCI", "DBEditBarCode", QStringLiteral("Čárový kód"));
    edit("NAZEV_PROCI", "DBEditNazev", QStringLiteral("Název"));
    edit("TERMIN_PROCI", "DBEditTermin", QStringLiteral("Termín dod."));
    edit("MIN_ODBER_PROCI", "DBEditMinOdber", QStringLiteral("Min.odběr"));
    edit("MER_JED_PROCI", "DBEditMerJed", QStringLiteral("M.j."));
    edit("BALENI_PROCI", "DBEditBaleni", QStringLiteral("Balení"));
    auto* druh = new TKDBComboCiselnik(this);
    druh->setObjectName(QStringLiteral("DBComboLblTyp"));
    druh->SetJmenoCiselniku(QStringLiteral("PROD_LBL_TYP"));
    druh->SetDataSource(FDsProci.get());
    // The print handler reads the label kind from this same field.
    druh->SetDataField(QStringLiteral("LBL_TYP_PROCI"));
    formular->addRow(QStringLiteral("Druh štítku"), druh);
    rozvrh->addLayout(formular);
    rozvrh->addStretch(1);
    // These come last because they use the title label, the actions and the first button, which
    // must exist by then.
    NastavTitulek();
    NastavAkce();
}

TFrameProduktCiziUdaje::~TFrameProduktCiziUdaje()
{
    // The flag goes up first and the fields are detached before the query changes state. An edit
    // still in progress is cancelled, not saved.
    FRusi = true;
    FDsProci->SetDataSet(nullptr);
    if (Edituje())
        FQueProci->Cancel();
    FQueProci->Close();
}

void TFrameProduktCiziUdaje::SetProdukt(const TKDatObjekt* produkt)
{
    // The product is copied into the frame's own object, so the caller may discard its own. The
    // title stays as it is, since it names only the contact.
    if (produkt)
        FProdukt->Assign(produkt);
    else
        FProdukt->Clear();
}

void TFrameProduktCiziUdaje::SetSubjekt(const TKDatObjekt* subjekt)
{
    if (subjekt)
        FSubjekt->Assign(subjekt);
    else
        FSubjekt->Clear();
    NastavTitulek();
}

void TFrameProduktCiziUdaje::SetIdSubjektu(const QString& id)
{
    // Clearing first means that an id that fails to load does not leave the previous contact in
    // place.
    FSubjekt->Clear();
    if (!id.isEmpty())
        FSubjekt->Stabilizuj(id);
    NastavTitulek();
}

QString TFrameProduktCiziUdaje::GetIdSubjektu() const
{
    return FSubjekt->Id();
}

void TFrameProduktCiziUdaje::SetPravoZmen(bool value)
{
    // The right governs starting an edit and deleting. Save and cancel depend only on the state of
    // the query, so an edit already begun can still be finished.
    FPravoZmen = value;
    NastavAkce();
}

void TFrameProduktCiziUdaje::SetZobrazitNastroje(bool value)
{
    FNastroje->setVisible(value);
    // NastavAkce does nothing while the toolbar is hidden, so the actions have to catch up when it
    // is shown again.
    NastavAkce();
}

bool TFrameProduktCiziUdaje::GetZobrazitNastroje() const
{
    // isHidden tells whether the toolbar itself was hidden. isVisible would also be false when
    // just the surrounding window or page is not on show.
    return !FNastroje->isHidden();
}

void TFrameProduktCiziUdaje::SetZobrazitNazev(bool value)
{
    FPanelNazev->setVisible(value);
}

void TFrameProduktCiziUdaje::NastavTitulek()
{
    FLblNazev->setText(FSubjekt->Id().isEmpty() ? QStringLiteral("Kontakt není určen.")
                                                : QStringLiteral("Údaje kontaktu\r\n") + FSubjekt->Nazev());
}

void TFrameProduktCiziUdaje::Obnov()
{
    FQueProci->Close();
    // An empty id converts to 0, so without a product or contact the query still runs, with 0 as
    // the parameter.
    FQueProci->ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(FProdukt->Id().toLongLong());
    FQueProci->ParamByName(QStringLiteral("IdSubjc"))->SetAsLargeInt(FSubjekt->Id().toLongLong());
    FQueProci->Open();
    NastavTisk();
    NastavAkce();
}

bool TFrameProduktCiziUdaje::Edituje() const
{
    // A row being inserted counts as edited too, so save and cancel work for it in the same way.
    return FQueProci->State() == TDataSetState::dsEdit || FQueProci->State() == TDataSetState::dsInsert;
}

// Needs the query opened by Obnov. Insert triggers OnNewRecord, which fills in the two ids.
void TFrameProduktCiziUdaje::Edituj()
{
    // An empty query inserts the row of the product and the contact.
    if (FQueProci->IsEmpty())
        FQueProci->Insert();
    else
        FQueProci->Edit();
    NastavAkce();
}

void TFrameProduktCiziUdaje::Zrus()
{
    if (Edituje())
        FQueProci->Cancel();
    NastavAkce();
}

// Stores the edited row, or removes it when the user has emptied it. An existing row left blank is
// deleted and OnDelete is called; a new row left blank is only cancelled and no callback runs.
void TFrameProduktCiziUdaje::Uloz()
{
    if (!FQueProci->Active())
        return;
    // Leaving the edit writes what it holds into the row.
    if (FNastroje->isVisible())
        FNastroje->setFocus();
    if (Edituje()) {
        // Must be read before Cancel or Post, because both end the insert state.
        const bool bylInsert = FQueProci->State() == TDataSetState::dsInsert;
        if (KCiziUdajeProduktu::JePrazdnyRadek(*FQueProci)) {
            FQueProci->Cancel();
            if (!bylInsert) {
                DejKSQLConnection()->ProvedSQL(KCiziUdajeProduktu::SqlSmazani,
                                               {SQLArgId(QStringLiteral("IdProdu"), FProdukt->Id()),
                                                SQLArgId(QStringLiteral("IdSubjc"), FSubjekt->Id())});
                // The deletion ran as a separate SQL command, so the query still holds the old row
                // until it is read again. The host is told only after that.
                Obnov();
                if (OnDelete)
                    OnDelete(this);
            }
        } else {
            // The check comes before the post. If it throws, nothing is stored, the row stays in
            // edit and the user can correct the code.
            KCiziUdajeProduktu::OverCarovyKod(FQueProci->FieldByName(QStringLiteral("BAR_CODE_PROCI"))->AsString());
            FQueProci->PostWithoutAsking();
            NastavTisk();
            if (OnPost)
                OnPost(this, bylInsert, FSubjekt->Id(), FProdukt->Id());
        }
    }
    NastavAkce();
}

// Deletes the current row without asking; the question is put in ActProciDeleteExecute. OnDelete
// comes last because the host may answer it by calling Obnov on this frame.
void TFrameProduktCiziUdaje::Vymaz()
{
    FQueProci->Delete();
    NastavTisk();
    NastavAkce();
    if (OnDelete)
        OnDelete(this);
}

void TFrameProduktCiziUdaje::ActProciDeleteExecute()
{
    Proved("ActProciDeleteExecute", [this] {
        // Only the answer 6 deletes the row; with any other result nothing happens.
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Vymazat údaje?"), FProdukt->Id(), FProdukt->Nazev()) == 6)
            Vymaz();
    });
}

void TFrameProduktCiziUdaje::KLblTiskStitkuClick()
{
    Proved("KLblTiskStitkuClick", [this] {
        // With the query closed or the field absent, printing goes ahead with an empty label kind.
        const TField* druh = FQueProci->Active() ? FQueProci->FindField(QStringLiteral("LBL_TYP_PROCI")) : nullptr;
        TGlobAkce::Current().TiskStitkuProduktu(*FProdukt, FSubjekt->Id(), 1, druh ? druh->AsString().trimmed() : QString());
    });
}

void TFrameProduktCiziUdaje::NastavTisk()
{
    // Three things are needed: a printing path in the settings, an open query and a row in it.
    FLblTisk->setVisible(JeTiskStitku() && FQueProci->Active() && !FQueProci->IsEmpty());
}

void TFrameProduktCiziUdaje::NastavAkce()
{
    // With the toolbar hidden the actions keep their last state, and the possible database lookup
    // of the contact's class is spared.
    if (FNastroje->isHidden())
        return;
    const bool edituje = Edituje();
    bool organizace = false;
    if (!FSubjekt->Id().isEmpty()) {
        // The database is asked for the class only when the contact object does not carry it.
        const QString trida = FSubjekt->KodTridy().isEmpty() ? DejKSQLConnection()->DejTriduObjektu(FSubjekt->Id())
                                                             : FSubjekt->KodTridy();
        organizace = trida == QLatin1String("OBSUOR");
    }
    // Editing needs the right, a product and a contact of class OBSUOR. With product 7 and a
    // contact of another class the action stays disabled.
    FActEdit->setEnabled(FPravoZmen && !FProdukt->Id().isEmpty() && organizace);
    FActCancel->setEnabled(edituje);
    FActSave->setEnabled(edituje);
    // Delete is off during an edit, so a row must be saved or cancelled before it can be removed.
    FActDelete->setEnabled(FPravoZmen && !edituje && FQueProci->Active() && !FQueProci->IsEmpty());
    FPrvni->setDefaultAction(edituje ? FActCancel : FActEdit);
}

// Runs an action of the user and keeps its exceptions out of the Qt signal that started it. EAbort
// ends the action quietly; other standard exceptions are reported under the routine's name.
void TFrameProduktCiziUdaje::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    // Runs after a failure as well, so the buttons match the state in which the action left the
    // query.
    NastavAkce();
}
