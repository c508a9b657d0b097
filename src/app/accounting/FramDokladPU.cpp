/*
 * Lists the pre-contations of one accounting document, edits them in a panel and, in choice mode,
 * attaches the chosen one to a row of the document. Pripojit hands over the document and
 * NastavRezim the mode; Otevri then reads the list by both, so it comes after them. FAktualni is
 * the working copy shared by the commands: NactiAktualni fills it, ZobrazAktualni shows it, and
 * PrevezmiPanel takes the input back before a save. While FEdituje is set, leaving the row raises
 * a question first. Commands from the toolbar run through Proved, which reports errors and
 * refreshes the actions.
 */
#include "app/accounting/FramDokladPU.h"

#include "app/accounting/FrmDejSouvzt.h"
#include "app/accounting/KDBComboDruhDph.h"
#include "app/accounting/model/KPredkontace.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One toolbar action: the object name used by Akce(), then caption and tooltip as UTF-8 bytes.
struct TAkcePU {
    const char* Jmeno;
    const char* Text;
    const char* Napoveda;
};

// The toolbar follows this order. RefrAkce and VytvorAkce find the actions by these names without
// a null test, so both sides must be renamed together.
const TAkcePU AkcePU[] = {
    {"ActQueInsertZakl", "Nová předkontace základu", "Vytvořit novou předkontaci základu"},
    {"ActQueInsertDPH", "Nová předkontace DPH", "Vytvořit novou předkontaci DPH"},
    {"ActQueEdit", "Editovat předkontaci", "Editovat aktuální předkontaci"},
    {"ActQueDelete", "Smazat předkontaci", "Smazat aktuální předkontaci"},
    {"ActPost", "Uložit", "Uložit editovaná data"},
    {"ActCancel", "Odvolat", "Odvolat změny v editvaných datech"},
    {"ActDefaultPredkon", "Výchozí předkontace", "Nastavit / odnastavit předkontaci jako výchozí"},
    {"ActQueDejSouvztaznosti", "Souvztažnosti", "Zobrazit souvztažnosti"},
    {"ActionVolba", "Zvolit", "Připojit napozicovanou předkontaci editovanému řádku dokladu"},
    {"ActionStorno", "Storno", ""},
    {"ActionOdpojit", "Odpojit", "Odpojit předkontaci od editovaného řádku dokladu"},
};

} // namespace

// VytvorAkce creates the layout that VytvorPanel extends, and RefrAkce needs the widgets of both,
// so the order of the calls at the end matters. The list itself is opened by Otevri.
TFrameDokladPU::TFrameDokladPU(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>()),
      FPredkontace(*DejKSQLConnection())
{
    setObjectName(QStringLiteral("FrameDokladPU"));
    FQue->SetName(QStringLiteral("QueDoklPU"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(TKPredkontaceDokladu::SqlSeznamu());
    // Moving to another pre-contation with the panel edited asks first.
    FQue->BeforeScroll = [this](TDataSet*) {
        // OpustEditaci returns false when the user cancels or the save fails; Abort then stops the
        // move, so the cursor stays on the row being edited.
        if (FEdituje && !OpustEditaci())
            Abort();
    };
    FQue->AfterScroll = [this](TDataSet*) {
        // A running edit keeps its working copy; otherwise the record of the new row is loaded
        // into the panel.
        if (!FEdituje)
            NactiAktualni();
        RefrAkce();
    };
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        // The title may be asked for before a document is attached, or for one without this field;
        // the number is left out then.
        TField* cislo = FDoklad ? FDoklad->FindField(QStringLiteral("CISLO_OBJCT")) : nullptr;
        text = QStringLiteral("Předkontace pro doklad ") + (cislo ? cislo->AsString() : QString());
    };
    FDs->SetDataSet(FQue.get());
    VytvorAkce();
    VytvorPanel();
    RefrAkce();
}

TFrameDokladPU::~TFrameDokladPU()
{
    FDs->SetDataSet(nullptr);
}

void TFrameDokladPU::VytvorAkce()
{
    auto* lista = new QToolBar(this);
    for (const TAkcePU& a : AkcePU) {
        auto* akce = new QAction(QString::fromUtf8(a.Text), this);
        akce->setObjectName(QLatin1String(a.Jmeno));
        akce->setToolTip(QString::fromUtf8(a.Napoveda));
        addAction(akce);
        lista->addAction(akce);
    }
    Akce(QStringLiteral("ActQueEdit"))->setShortcut(QKeySequence(Qt::Key_F2));
    Akce(QStringLiteral("ActPost"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce(QStringLiteral("ActCancel"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    // The modifier is read when the action fires, not when it is connected. Ctrl makes a new base
    // pre-contation a copy of the current one, and makes a chosen one the default as well.
    const auto ctrl = [] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); };
    // The routine name is kept as a bare pointer, so callers have to pass string literals, which
    // live as long as the program.
    const auto spoj = [this](const char* jmeno, const char* rutina, std::function<void()> prikaz) {
        connect(Akce(QLatin1String(jmeno)), &QAction::triggered, this,
                [this, rutina, prikaz] { Proved(rutina, prikaz); });
    };
    spoj("ActQueInsertZakl", "ActQueInsertZaklExecute", [this, ctrl] { NovaZakl(ctrl()); });
    spoj("ActQueInsertDPH", "ActQueInsertDPHExecute", [this] { NovaDph(); });
    spoj("ActQueEdit", "ActQueEditExecute", [this] { Edituj(); });
    spoj("ActQueDelete", "ActQueDeleteExecute", [this] { Smaz(); });
    spoj("ActPost", "ActPostExecute", [this] { Uloz(); });
    spoj("ActCancel", "ActCancelExecute", [this] { Odvolej(); });
    spoj("ActDefaultPredkon", "ActDefaultPredkonExecute", [this] { PrepniVychozi(); });
    spoj("ActQueDejSouvztaznosti", "ActQueDejSouvztaznostiExecute", [this] { VyberSouvztaznost(); });
    spoj("ActionVolba", "ActionVolbaExecute", [this, ctrl] { Zvol(ctrl()); });
    spoj("ActionOdpojit", "ActionOdpojitExecute", [this] { Odpoj(); });
    // Closes the list without asking about an unsaved edit. The window is rejected if it is a
    // dialog; in any other host the frame just stays closed.
    spoj("ActionStorno", "ActionStornoExecute", [this] {
        Zavri();
        if (auto* d = qobject_cast<QDialog*>(window()))
            d->reject();
    });
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(lista);
}

void TFrameDokladPU::VytvorPanel()
{
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridPU"));
    FGrid->SetDataSource(FDs.get());
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        VyznacVychozi(index, volby);
    };
    // The cast relies on VytvorAkce having installed a QVBoxLayout.
    auto* rozvrh = static_cast<QVBoxLayout*>(layout());
    rozvrh->addWidget(FGrid, 1);
    auto* formular = new QFormLayout;
    // Creates a line edit, stores it in the member passed by reference and adds it to the form
    // under its label.
    const auto edit = [this, formular](QLineEdit*& cil, const char* jmeno, const QString& popis) {
        cil = new QLineEdit(this);
        cil->setObjectName(QLatin1String(jmeno));
        formular->addRow(popis, cil);
    };
    edit(FEdtNazev, "EdtNazev", QStringLiteral("Název"));
    FLblDruh = new QLabel(this);
    FLblDruh->setObjectName(QStringLiteral("LblDruh"));
    formular->addRow(QStringLiteral("Druh"), FLblDruh);
    edit(FEdtMd, "EdtUcetMD", QStringLiteral("MD"));
    edit(FEdtDal, "EdtUcetDal", QStringLiteral("Dal"));
    edit(FEdtStredMd, "EdtStredMD", QStringLiteral("Středisko MD"));
    edit(FEdtStredDal, "EdtStredDal", QStringLiteral("Středisko Dal"));
    FLblSouvztaznost = new QLabel(this);
    FLblSouvztaznost->setObjectName(QStringLiteral("LblSouvztaznost"));
    formular->addRow(QStringLiteral("Souvztažnost"), FLblSouvztaznost);
    FComboDruhDph = new TKDBComboDruhDph(this, DejKSQLConnection());
    FComboDruhDph->setObjectName(QStringLiteral("KDBComboDruhDph"));
    // Goes through Proved like the toolbar commands, so an error while the kind is being applied
    // is reported and the actions are refreshed.
    FComboDruhDph->OnClick = [this](QObject*) { Proved("KDBComboDruhDphClick", [this] { ZvolDruhDph(); }); };
    formular->addRow(QStringLiteral("Druh DPH"), FComboDruhDph);
    rozvrh->addLayout(formular);
    connect(FEdtStredMd, &QLineEdit::editingFinished, this, [this] {
        if (FEdituje)
            Proved("EdtStredMDExit", [this] { FPredkontace.ZmenStrediskoMd(FAktualni, FEdtStredMd->text()); });
        ZobrazAktualni();
    });
    // A changed account leaves the correspondence.
    for (QLineEdit* e : {FEdtMd, FEdtDal})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (FEdituje)
                TKPredkontaceDokladu::ZmenUcet(FAktualni, e == FEdtMd, e->text());
            ZobrazAktualni();
        });
}

// The default pre-contation in bold blue, yellow on the selected row.
void TFrameDokladPU::VyznacVychozi(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    // The column is found by field name, so it may stand anywhere in the grid. If it is not there,
    // no row is marked. EditRole reads the flag itself and not its display text.
    const int sloupec = FGrid->ColumnByFieldName(QStringLiteral("IMPLICIT_DOKPU"));
    if (sloupec < 0 || !index.sibling(index.row(), sloupec).data(Qt::EditRole).toBool())
        return;
    volby.font.setBold(true);
    volby.palette.setColor(QPalette::Text, Qt::blue);
    volby.palette.setColor(QPalette::HighlightedText, Qt::yellow);
}

// Returns null for an unknown name; direct children are enough, since VytvorAkce makes the frame
// the parent of the actions.
QAction* TFrameDokladPU::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

// Hands what the command throws to the common handler, so no std::exception leaves a Qt slot. The
// actions are refreshed after a failure as well, because FEdituje or the row may have changed
// before it.
void TFrameDokladPU::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrAkce();
}

// Anything but a clear Yes counts as No, and so does a missing user; callers then leave the data
// as they are.
bool TFrameDokladPU::Potvrzeno(const QString& otazka) const
{
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    return user && user->MsgConfirm(otazka, QString::number(FAktualni.Id), mbYes | mbNo, 0, kve_Mala, QString()) == mrYes;
}

// Just remembers the document and the key; nothing is read until Otevri. The key is later given to
// new base pre-contations, not to the VAT ones.
void TFrameDokladPU::Pripojit(TKWQueryTridaDokla* doklad, const QString& klic)
{
    if (!doklad)
        throw ExceptLumravia(QStringLiteral("TFrameDokladPU.Pripojit - QueDok není, nebo je chybná třída"), {}, kve_Mala,
                             nullptr, QStringLiteral("Pripojit"));
    FDoklad = doklad;
    FKlic = klic;
}

// The mode is a set of bits, so base, VAT, editing and choice can be combined. An open list keeps
// the filter it was opened with; a change between base and VAT shows after the next Otevri.
void TFrameDokladPU::NastavRezim(quint8 rezim)
{
    FRezim = rezim;
    RefrAkce();
}

// Reads the list for the attached document and does nothing without one. It may be called
// repeatedly: an open list is closed first and an unfinished edit is dropped without a question.
void TFrameDokladPU::Otevri()
{
    if (!FDoklad)
        return;
    FQue->Close();
    // Cleared before the query opens, so that the first scroll does not ask about saving.
    FEdituje = false;
    const qint64 id = FDoklad->GetIdObjektu().toLongLong();
    FPredkontace.Pripojit(id);
    // With both bits the kind parameter is a null string, with VAT alone it is D. Any other mode,
    // even one with neither bit, gives Z.
    const bool oba = (FRezim & RezimZaklad) && (FRezim & RezimDph);
    FQue->ParamByName(QStringLiteral("PAR_ID_DOKLA"))->SetAsLargeInt(id);
    FQue->ParamByName(QStringLiteral("PAR_DRDPH"))
        ->SetAsString(oba ? QString() : (FRezim & RezimDph) ? QStringLiteral("D") : QStringLiteral("Z"));
    FQue->Open();
    // A field the document does not have reads as an empty string, and its toInt() below gives 0.
    const auto pole = [this](const char* jmeno) {
        TField* f = FDoklad->FindField(QLatin1String(jmeno));
        return f ? f->AsString() : QString();
    };
    // The type X is passed on as empty, like a document with no type given.
    FComboDruhDph->NastavParametry(pole("DPH_TYPPLN_DOKLA") == QLatin1String("X") ? QString() : pole("DPH_TYPPLN_DOKLA"),
                                   pole("STAT_DOKLA"), pole("IDI_DPHOB_DOKLA").toInt(), pole("OBLAST_URC_DOKLA"));
    // In choice mode the cursor starts on the pre-contation the row already has, if it has one.
    if ((FRezim & RezimVolba) && FFieldIdPrKon && !FFieldIdPrKon->IsNull())
        FQue->Locate(QStringLiteral("ID_DOKPU"), FFieldIdPrKon->AsString(), {});
    // Called directly so the panel is also right for an empty list, where the id is 0 and the
    // working copy becomes a blank record.
    NactiAktualni();
    RefrAkce();
}

// Drops an unfinished edit without asking; a caller that wants to keep it calls UlozZmeny first.
void TFrameDokladPU::Zavri()
{
    FEdituje = false;
    FQue->Close();
    RefrAkce();
}

// True when nothing is left unsaved: either no edit was running or the save succeeded. False means
// the edit is still open.
bool TFrameDokladPU::UlozZmeny()
{
    return !FEdituje || Uloz();
}

// Gives 0 for a closed or empty list, which the commands take as "no row".
qint64 TFrameDokladPU::IdAktualni() const
{
    return FQue->Active() && !FQue->IsEmpty() ? FQue->FieldByName(QStringLiteral("ID_DOKPU"))->AsLargeInt() : 0;
}

// The list row supplies just the id; the full record is read through FPredkontace. This replaces
// the working copy, so unsaved changes in it are lost.
void TFrameDokladPU::NactiAktualni()
{
    const qint64 id = IdAktualni();
    FAktualni = id != 0 ? FPredkontace.Nacti(id) : TKPredkontace{};
    ZobrazAktualni();
}

void TFrameDokladPU::ZobrazAktualni()
{
    FEdtNazev->setText(FAktualni.Nazev);
    FEdtMd->setText(FAktualni.UcetMd);
    FEdtDal->setText(FAktualni.UcetDal);
    FEdtStredMd->setText(FAktualni.StredMd);
    FEdtStredDal->setText(FAktualni.StredDal);
    FLblDruh->setText(FAktualni.Druh);
    FLblSouvztaznost->setText(FAktualni.IdUcsou);
    // Kind D shows the combo with the VAT kind, any other kind the label with the correspondence.
    // The combo gets its value just for D, since it is hidden otherwise.
    const bool dph = FAktualni.Druh == QLatin1String("D");
    FComboDruhDph->setVisible(dph);
    FLblSouvztaznost->setVisible(!dph);
    if (dph)
        FComboDruhDph->SetHodnotaAsInt(FAktualni.IdiDphdr);
}

// Accounts and the MD centre go through the same model calls as when their fields are left, so a
// save started while the cursor is still in a field follows the same rules. The Dal centre is
// taken last and turned to upper case: abc becomes ABC.
void TFrameDokladPU::PrevezmiPanel()
{
    FAktualni.Nazev = FEdtNazev->text();
    TKPredkontaceDokladu::ZmenUcet(FAktualni, true, FEdtMd->text());
    TKPredkontaceDokladu::ZmenUcet(FAktualni, false, FEdtDal->text());
    FPredkontace.ZmenStrediskoMd(FAktualni, FEdtStredMd->text());
    FAktualni.StredDal = FEdtStredDal->text().toUpper();
}

void TFrameDokladPU::NovaZakl(bool sCtrl)
{
    // Copied before the next line replaces the working copy, otherwise there would be nothing left
    // to copy from.
    const TKPredkontace vzor = FAktualni;
    FAktualni = FPredkontace.Nova(QStringLiteral("Z"), FKlic);
    // Just a base pre-contation serves as a pattern; on a VAT one Ctrl has no effect. Id and
    // default flag are not copied, so the new record keeps those given by Nova.
    if (sCtrl && vzor.Druh == QLatin1String("Z")) {
        FAktualni.Nazev = vzor.Nazev;
        FAktualni.UcetMd = vzor.UcetMd;
        FAktualni.UcetDal = vzor.UcetDal;
        FAktualni.StredMd = vzor.StredMd;
        FAktualni.StredDal = vzor.StredDal;
        FAktualni.IdUcsou = vzor.IdUcsou;
    }
    FEdituje = true;
    ZobrazAktualni();
    FEdtNazev->setFocus();
}

// Nova gets an empty key here, unlike for a base pre-contation. The list is not touched until the
// record is saved.
void TFrameDokladPU::NovaDph()
{
    FAktualni = FPredkontace.Nova(QStringLiteral("D"), QString());
    FEdituje = true;
    ZobrazAktualni();
    FComboDruhDph->setFocus();
}

// The working copy already holds the current row, so raising the flag is enough to begin. With no
// row, or when the model does not permit a change, nothing happens.
void TFrameDokladPU::Edituj()
{
    if (IdAktualni() == 0 || !FPredkontace.SmiMenit())
        return;
    FEdituje = true;
    RefrAkce();
}

// Saves the record without reopening the list, which lets OpustEditaci use it in the middle of a
// scroll. The panel is shown again even after a refusal, as the values may have been adjusted on
// the way. FEdituje falls just on success, so a refused record can be corrected.
bool TFrameDokladPU::UlozPanel()
{
    PrevezmiPanel();
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    const bool ulozeno = user && FPredkontace.Uloz(FAktualni, *user);
    ZobrazAktualni();
    if (ulozeno)
        FEdituje = false;
    return ulozeno;
}

// Reopening loses the position, so the row is found again by id. Call it with FEdituje cleared,
// otherwise the scroll it causes would ask about saving.
void TFrameDokladPU::NactiSeznamNa(qint64 id)
{
    FQue->Close();
    FQue->Open();
    FQue->Locate(QStringLiteral("ID_DOKPU"), id, {});
}

bool TFrameDokladPU::Uloz()
{
    if (!FEdituje)
        return true;
    if (!UlozPanel())
        return false;
    // The id goes in by value, which matters because the reload can trigger AfterScroll and that
    // replaces FAktualni.
    NactiSeznamNa(FAktualni.Id);
    return true;
}

// Decides whether the cursor may leave the edited row: true lets the move go on, false makes
// BeforeScroll stop it. Cancel and a closed dialog both end in false.
bool TFrameDokladPU::OpustEditaci()
{
    switch (TAppContext::Current().UserInteraction().MessageDlg(QStringLiteral("Nejsou uložená data. Uložit?"),
                                                                 TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes:
        // Not Uloz(), because that would close and reopen the query while the query is still
        // carrying out its own move.
        if (!UlozPanel())
            return false;
        // The list is read again once the move is done, on the row moved to.
        QTimer::singleShot(0, this, [this] {
            // The id is read when the timer fires, not when it is set. If row 5 was edited and row
            // 8 clicked, 5 is saved, the move finishes, and the list is reopened on 8.
            NactiSeznamNa(IdAktualni());
            NactiAktualni();
            RefrAkce();
        });
        return true;
    case mrNo:
        // Nothing needs restoring here: with the flag down, AfterScroll loads the new row over the
        // changed copy.
        FEdituje = false;
        return true;
    default:
        return false;
    }
}

// Reads the current row again, which discards changes to an existing record and a new unsaved one
// alike.
void TFrameDokladPU::Odvolej()
{
    FEdituje = false;
    NactiAktualni();
}

// Nothing is searched for after the reload, since the row is gone. The panel is loaded explicitly,
// so that it is emptied when the last pre-contation was deleted.
void TFrameDokladPU::Smaz()
{
    const qint64 id = IdAktualni();
    if (id == 0 || !Potvrzeno(QStringLiteral("Smazat aktuální předkontaci?")))
        return;
    FPredkontace.Smaz(id);
    FQue->Close();
    FQue->Open();
    NactiAktualni();
}

void TFrameDokladPU::PrepniVychozi()
{
    const qint64 id = IdAktualni();
    if (id == 0)
        return;
    const QString otazka =
        QStringLiteral("Chcete předkontaci %1 nastavit (odnastavit) jako výchozí?").arg(FAktualni.Nazev);
    if (!Potvrzeno(otazka))
        return;
    // The new state is the opposite of the one in the working copy, so the same command sets the
    // default and takes it away.
    FPredkontace.NastavVychozi(id, !FAktualni.Implicit);
    FQue->Close();
    FQue->Open();
    // The id was kept in a local variable, because closing the query loses the current row.
    FQue->Locate(QStringLiteral("ID_DOKPU"), id, {});
}

// A choice made outside an edit is ignored. An id not found among the VAT kinds leaves the record
// unchanged, and the combo then returns to the kind the record has.
void TFrameDokladPU::ZvolDruhDph()
{
    if (!FEdituje)
        return;
    const int idi = FComboDruhDph->HodnotaAsInt();
    TKDruhyDph druhy;
    druhy.Nacti(*DejKSQLConnection());
    if (const TKDruhDph* druh = druhy.Najdi(idi))
        FPredkontace.ZvolDruhDph(FAktualni, *druh);
    ZobrazAktualni();
}

// Applies a chosen correspondence to the working copy; outside an edit it does nothing.
void TFrameDokladPU::ZvolSouvztaznost(const QString& id, const QString& nazev, const QString& md, const QString& dal)
{
    if (!FEdituje)
        return;
    FPredkontace.ZvolSouvztaznost(FAktualni, id, nazev, md, dal);
    ZobrazAktualni();
}

void TFrameDokladPU::VyberSouvztaznost()
{
    TFormDejSouvzt okno(this, FPredkontace.Doklad().Trida);
    okno.SetRezim(FEdituje ? TRezimFormCisel::k_FormCis_Select : TRezimFormCisel::k_FormCis_Edit);
    // The result is used just when the dialog was accepted and the panel is being edited;
    // otherwise the dialog served for viewing.
    if (TKModalRunner::Current().Spust(okno) == QDialog::Accepted && FEdituje)
        ZvolSouvztaznost(okno.GetIdSouvzt(), okno.GetNazev(), okno.GetUcetMD(), okno.GetUcetDal());
}

// Attaches the current pre-contation to the document row behind FFieldIdPrKon. An open edit is
// saved first, and if that fails the choice is abandoned and the dialog stays open.
void TFrameDokladPU::Zvol(bool sCtrl)
{
    if (FEdituje && !Uloz())
        return;
    // Read after the save, which leaves the cursor on the saved record, so a pre-contation just
    // created can be chosen at once.
    const qint64 id = IdAktualni();
    if (id == 0 || !FFieldIdPrKon)
        return;
    // With Ctrl the chosen one also becomes the default, unless it is already.
    if (sCtrl && !FAktualni.Implicit)
        FPredkontace.NastavVychozi(id, true);
    TDataSet* radky = FFieldIdPrKon->DataSet();
    const bool edituje = radky->State() == TDataSetState::dsEdit || radky->State() == TDataSetState::dsInsert;
    TField* idRadku = radky->FindField(QStringLiteral("ID_DOKOB"));
    // If the row is being edited, the value is just put into the field and goes out when that edit
    // is posted.
    if (edituje) {
        FFieldIdPrKon->SetAsLargeInt(id);
    } else if (idRadku) {
        // A row at rest that has its own id is updated straight in the database and then
        // refreshed. For pre-contation 40 and row 7, the statement gets the field's name, 40 and
        // 7.
        const TKDotaz d = TKDotazyPredkontaci::DotazPripojeni(FFieldIdPrKon->FieldName(), id, idRadku->AsLargeInt());
        DejKSQLConnection()->ProvedSQL(d.Sql, d.Args);
        radky->Refresh();
    } else {
        // A row without an id field is changed through its dataset, in a short edit of its own.
        radky->Edit();
        FFieldIdPrKon->SetAsLargeInt(id);
        radky->Post();
    }
    if (auto* d = qobject_cast<QDialog*>(window()))
        d->accept();
}

// Clears the link in the document row. As in Zvol, an open edit of the panel must be saved first.
void TFrameDokladPU::Odpoj()
{
    if ((FEdituje && !Uloz()) || !FFieldIdPrKon)
        return;
    TDataSet* radky = FFieldIdPrKon->DataSet();
    const bool edituje = radky->State() == TDataSetState::dsEdit || radky->State() == TDataSetState::dsInsert;
    // A row already in edit or insert stays so and is posted by whoever began it; a row at rest is
    // opened here and posted right after.
    if (!edituje)
        radky->Edit();
    FFieldIdPrKon->Clear();
    if (!edituje)
        radky->Post();
    if (auto* d = qobject_cast<QDialog*>(window()))
        d->accept();
}

// Detaching needs choice mode, a document of class OBDODDNA and an area other than T. A missing
// document field reads as empty and so does not prevent it.
bool TFrameDokladPU::SmiOdpojit() const
{
    const auto pole = [this](const char* jmeno) {
        TField* f = FDoklad ? FDoklad->FindField(QLatin1String(jmeno)) : nullptr;
        return f ? f->AsString() : QString();
    };
    return (FRezim & RezimVolba) && FPredkontace.Doklad().Trida == QLatin1String("OBDODDNA")
        && pole("OBLAST_URC_DOKLA") != QLatin1String("T");
}

// Sets the actions and fields from the mode, the list and FEdituje. In pure choice mode, without
// the editing bit, New, Edit and Delete are disabled, while Choose and Storno are shown and
// enabled.
void TFrameDokladPU::RefrAkce()
{
    const bool otevreno = FQue->Active();
    const bool prazdne = !otevreno || FQue->IsEmpty();
    const bool smi = (FRezim & RezimEditace) && FPredkontace.SmiMenit();
    const bool volba = FRezim & RezimVolba;
    const auto nastav = [this](const char* jmeno, bool povoleno) { Akce(QLatin1String(jmeno))->setEnabled(povoleno); };
    nastav("ActQueInsertZakl", smi && (FRezim & RezimZaklad) && !FEdituje && otevreno);
    nastav("ActQueInsertDPH", smi && (FRezim & RezimDph) && !FEdituje && otevreno);
    nastav("ActQueEdit", smi && !prazdne && !FEdituje);
    nastav("ActQueDelete", smi && !prazdne && !FEdituje);
    // Save and Cancel depend on the edit alone, so an edit once begun can be finished or dropped
    // whatever the mode.
    nastav("ActPost", FEdituje);
    nastav("ActCancel", FEdituje);
    // Not bound to the editing bit: the default can be switched in choice mode too, as long as
    // there is a row and no edit is running.
    nastav("ActDefaultPredkon", !FEdituje && !prazdne);
    nastav("ActQueDejSouvztaznosti", FEdituje && FAktualni.Druh == QLatin1String("Z"));
    Akce(QStringLiteral("ActQueDejSouvztaznosti"))->setVisible(FRezim & RezimZaklad);
    for (const char* jmeno : {"ActionVolba", "ActionStorno"}) {
        Akce(QLatin1String(jmeno))->setVisible(volba);
        nastav(jmeno, volba);
    }
    Akce(QStringLiteral("ActionOdpojit"))->setVisible(SmiOdpojit());
    nastav("ActionOdpojit", SmiOdpojit());
    // Read-only and not disabled, so the text can still be selected and copied. The VAT combo is
    // not among them; ZvolDruhDph itself ignores a choice outside an edit.
    for (QLineEdit* e : {FEdtNazev, FEdtMd, FEdtDal, FEdtStredMd, FEdtStredDal})
        e->setReadOnly(!FEdituje);
}
