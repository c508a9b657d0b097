// The contact viewer's connections panel: the first addresses of each
// kind with their notes and secrecy marks, following the contact's edit.
#include "app/contacts/FmeViewKontakt.h"

#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySpoje.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/queries/KKontrolaKontaktu.h"
#include "nonvisual/queries/TKWQueryKontakt.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <memory>
#include <utility>

namespace {

// One line of the panel.
struct TRadekSpoju {
    // The address column also identifies the row: RadekPodleAdresy looks it up, and the names of
    // the label and the mark are built from it.
    const char* Adresa;
    // This column stays null while an address is only typed, so actions that need a stored address
    // test it first.
    const char* Id;
    const char* Utajeni;
    const char* Popisek;
    // DejAdresata recognises the focused edit by the beginning of this name, so a renamed edit
    // must be changed there too.
    const char* Edit;
    // The kind is both the key into the counts per kind and the type handed to the address dialog.
    QChar Druh;
    int Zobrazeno; // addresses of the kind the panel shows
};

// The order matters: FPrvkySpoju is filled in the same order and is indexed by a row's position
// here. The strings are literals, so members may keep pointers to them for later actions.
const TRadekSpoju RadkySpoju[] = {
    {"ADRESA1_ELADR", "ID1_ELADR", "UTAJENI1_ELADR", "E-mail", "DBEditMail1Vlastni", u'E', 2},
    {"ADRESA2_ELADR", "ID2_ELADR", "UTAJENI2_ELADR", "E-mail", "DBEditMail2Vlastni", u'E', 2},
    {"CIS_TEL_ELADR", "IDT_ELADR", "UTAJENI_TEL_ELADR", "Telefon", "DBEditTelefVlastni", u'T', 1},
    {"CIS_MOB_ELADR", "IDM_ELADR", "UTAJENI_MOB_ELADR", "Mobil", "DBEditMobilVlastni", u'M', 1},
    {"CIS_FAX_ELADR", "IDF_ELADR", "UTAJENI_FAX_ELADR", "Fax", "DBEditFaxVlastni", u'F', 1},
    {"CIS_OLN_ELADR", "IDO_ELADR", "UTAJENI_OLN_ELADR", "OnLine", "DBEditOnLineVlastni", u'I', 1}};

QString JmenoPopisku(const char* sloupec)
{
    return QLatin1String("Lbl") + QLatin1String(sloupec);
}

QString JmenoZnacky(const char* sloupec)
{
    return QLatin1String("Shape") + QLatin1String(sloupec);
}

// Expects an upper-case level. An unknown or empty one gives no colour, which NastavZnackuUtajeni
// takes as a reason to hide the mark.
QString BarvaUtajeni(const QString& uroven)
{
    if (uroven == QLatin1String("V"))
        return QStringLiteral("teal");
    if (uroven == QLatin1String("O"))
        return QStringLiteral("yellow");
    return uroven == QLatin1String("U") ? QStringLiteral("red") : QString();
}

// The secrecy level of an address: the connections row keeps the addresses'
// secrecy as a flag (a secret address "U", any other public "V").
QString UrovenUtajeni(const TField* utajeni)
{
    // A missing or null field gives an empty level, so no mark is shown for it.
    if (!utajeni || utajeni->IsNull())
        return {};
    if (utajeni->DataType() == TFieldType::ftBoolean)
        return utajeni->AsBoolean() ? QStringLiteral("U") : QStringLiteral("V");
    return utajeni->AsString();
}

// Returns null when the dictionary, its lists or this code list is not available, so callers must
// test the result.
const TKStdCiselnik* CiselnikUtajeni()
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&session);
    return slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("UTAJENI_ADR"))
                                                 : nullptr;
}

// The row keeps the secrecy as a flag: any level but the public one is a
// secret address.
void NastavUtajeni(TField* utajeni, const QString& uroven)
{
    // A flag holds just two levels: "O" is stored as true and UrovenUtajeni reads it back as "U".
    // A text field keeps the level as given.
    if (utajeni->DataType() == TFieldType::ftBoolean)
        utajeni->SetAsBoolean(uroven.toUpper() != QLatin1String("V"));
    else
        utajeni->SetAsString(uroven);
}

// Contents are compared, not pointers, so a name taken from a widget's property matches as well.
// The result points into the table itself, which lets PrvkySpoje work out the row's index.
const TRadekSpoju* RadekPodleAdresy(const char* sloupec)
{
    for (const TRadekSpoju& r : RadkySpoju)
        if (qstrcmp(r.Adresa, sloupec) == 0)
            return &r;
    return nullptr;
}

} // namespace

// Builds the panel's widgets, its menus and the shared actions. It has to run before the first
// redraw, because ObnovSpoje expects one entry in FPrvkySpoju for each row of the table.
QGroupBox* TFmViewKontakt::VytvorSpoje()
{
    auto* box = new QGroupBox(QStringLiteral("Spojení"), TabShDetail());
    box->setObjectName(QStringLiteral("PanelSpoje"));
    auto* rozvrh = new QGridLayout(box);
    int radek = 0;
    for (const TRadekSpoju& r : RadkySpoju) {
        auto* popisek = new QLabel(QLatin1String(r.Popisek), box);
        popisek->setObjectName(JmenoPopisku(r.Adresa));
        auto* edit = new TKDBEdit(box);
        edit->setObjectName(QLatin1String(r.Edit));
        edit->SetDataSource(FDsSpoje.get());
        edit->SetDataField(QLatin1String(r.Adresa));
        edit->Loaded();
        auto* znacka = new QLabel(box);
        znacka->setObjectName(JmenoZnacky(r.Adresa));
        znacka->setFixedSize(10, 10);
        // The mark stays hidden until a redraw or typing finds both an address and a level with a
        // colour.
        znacka->hide();
        // A double click steps its level, the context menu chooses one.
        znacka->setProperty("SloupecAdresy", QByteArray(r.Adresa));
        znacka->installEventFilter(this);
        // A double click on the label opens the dialog on the kind's address.
        popisek->setProperty("SloupecId", QByteArray(r.Id));
        popisek->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // The edit's own menu with the connection's items under it.
        connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, r](const QPoint& misto) {
            // DejAdresata picks the address by the focused edit, so the focus is moved here before
            // an item of the menu can run.
            edit->setFocus();
            // The caller owns the standard menu. It is released after exec returns, while the two
            // shared actions added to it belong to the form and survive.
            std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            menu->addSeparator();
            const bool prohlizeni = !Edituje();
            menu->addAction(QStringLiteral("Dialog Elektronické adresy"), this, [this, r] {
                ZobrazDialogElAdres(QString(r.Druh), r.Id);
            })->setEnabled(prohlizeni);
            menu->addAction(QStringLiteral("Výskyt el.adresy"), this, [this, r] { ZobrazVyskytElAdr(r.Id); })
                ->setEnabled(prohlizeni && !edit->text().isEmpty());
            if (r.Druh == u'E') {
                // Both actions are shared by the two e-mail edits, so each call sets their check
                // mark, availability and target column for this row just before the menu opens.
                menu->addAction(AkceMistniAdresy(r.Adresa));
                menu->addAction(AkceVychozihoEmailu(r.Id));
            }
            if (r.Druh == u'E' || r.Druh == u'F') {
                // A message needs a stored address: with a null id the item is shown but disabled.
                const TField* id = FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(r.Id)) : nullptr;
                menu->addAction(QStringLiteral("Nová zásilka (eMail) -> ") + edit->text(), this, [this] {
                        KActQueInsZpravaExecute(false);
                    })->setEnabled(id && !id->IsNull());
            }
            menu->exec(edit->mapToGlobal(misto));
        });
        // This signal comes only from the user's typing, not from text set by the program. The
        // mark thus appears or vanishes with the typed text, before the field itself has taken it
        // over.
        connect(edit, &QLineEdit::textEdited, this, [this, znacka, r](const QString& text) {
            const TField* utajeni = FQueSpoje->FindField(QLatin1String(r.Utajeni));
            NastavZnackuUtajeni(znacka, UrovenUtajeni(utajeni), !text.isEmpty());
        });
        rozvrh->addWidget(popisek, radek, 0);
        rozvrh->addWidget(edit, radek, 1);
        rozvrh->addWidget(znacka, radek, 2);
        // Appended once per row in table order, which the lookups by index depend on.
        FPrvkySpoju.push_back({popisek, edit, znacka});
        ++radek;
    }
    FActZobrazElAdresy = new QAction(QStringLiteral("Zobrazit dialog Elektronické adresy"), this);
    FActZobrazElAdresy->setObjectName(QStringLiteral("ActZobrazElAdresy"));
    connect(FActZobrazElAdresy, &QAction::triggered, this, [this] { ZobrazDialogElAdres(QStringLiteral("EMTF"), nullptr); });
    box->setContextMenuPolicy(Qt::ActionsContextMenu);
    box->addAction(FActZobrazElAdresy);
    // A double click on the panel itself opens the dialog on every kind.
    box->installEventFilter(this);
    FPopMnUtajeni = new QMenu(this);
    FPopMnUtajeni->setObjectName(QStringLiteral("PopMnUtajeni"));
    // The menu is filled once, with the code list's key as each item's data. Without the list it
    // stays empty, and ZamenUtajeni then finds no level to step to.
    if (const TKStdCiselnik* ciselnik = CiselnikUtajeni()) {
        auto* skupina = new QActionGroup(FPopMnUtajeni);
        for (int i = 0; i < ciselnik->Pocet(); ++i) {
            const QString klic = ciselnik->DejZaznam(i).Key.toString();
            QAction* polozka = FPopMnUtajeni->addAction(ciselnik->DejZaznam(i).Value.toString());
            polozka->setData(klic);
            polozka->setCheckable(true);
            // The group is exclusive by default, so one level at most is checked at a time.
            skupina->addAction(polozka);
            // The menu serves all rows; PripravPopMnUtajeni stores the column beforehand. It is
            // cleared after use, so a later trigger without preparation changes nothing.
            connect(polozka, &QAction::triggered, this, [this, klic] {
                if (FSloupecUtajeni)
                    NastavUrovenUtajeni(FSloupecUtajeni, klic);
                FSloupecUtajeni = nullptr;
            });
        }
    } else {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není k dispozici číselník UTAJENI_ADR"));
    }
    FActMistni = new QAction(QStringLiteral("Vnitřní mailová adresa"), this);
    FActMistni->setObjectName(QStringLiteral("ItMnEladrLocal"));
    FActMistni->setCheckable(true);
    // The member is read when the action fires, not when it is connected, so the action works on
    // the row whose menu was opened last.
    connect(FActMistni, &QAction::triggered, this, [this] { ZmenMistniAdresu(FSloupecMistni); });
    FActVychoziEmail = new QAction(QStringLiteral("Výchozí elektronická adresa"), this);
    FActVychoziEmail->setObjectName(QStringLiteral("ItMnEladrDefault"));
    FActVychoziEmail->setCheckable(true);
    connect(FActVychoziEmail, &QAction::triggered, this, [this] { ZmenVychoziEmail(FSloupecVychoziho); });
    return box;
}

// Prepares the shared action for one e-mail. It can be used only with a stored positive id and
// while the connections row is not being edited.
QAction* TFmViewKontakt::AkceVychozihoEmailu(const char* sloupecId)
{
    const TField* id = FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(sloupecId)) : nullptr;
    const bool adresa = id && !id->IsNull() && id->AsLargeInt() > 0;
    const bool vychozi = adresa && id->AsString() == FIdVychoziEmail;
    FSloupecVychoziho = sloupecId;
    // Setting the check mark emits toggled, not triggered, so preparing the menu does not change
    // the default address.
    FActVychoziEmail->setChecked(vychozi);
    // An address typed in this edit has no id yet.
    FActVychoziEmail->setEnabled((adresa || vychozi) && FQueSpoje->State() == TDataSetState::dsBrowse);
    return FActVychoziEmail;
}

namespace {

// The internal-mail flag of the e-mail in the address column.
const char* SloupecMistni(const char* sloupecAdresy)
{
    // Only the two e-mail columns have such a flag. For any other column the null result leaves
    // the action disabled and makes ZmenMistniAdresu do nothing.
    if (qstrcmp(sloupecAdresy, "ADRESA1_ELADR") == 0)
        return "LOCAL1_ELADR";
    return qstrcmp(sloupecAdresy, "ADRESA2_ELADR") == 0 ? "LOCAL2_ELADR" : nullptr;
}

} // namespace

// Both conditions must hold: the contact's class code, compared without regard to case, and a
// filled flag that is true. A closed query counts as no.
bool TFmViewKontakt::JeInterniUzivatel() const
{
    const TField* interni = FQueKontakt->Active() ? FQueKontakt->FindField(QStringLiteral("INTERNI_UZIVA")) : nullptr;
    return FQueKontakt->GetKodTridy().compare(QLatin1String("OBSUOSUZ"), Qt::CaseInsensitive) == 0 && interni &&
           !interni->IsNull() && interni->AsBoolean();
}

QAction* TFmViewKontakt::AkceMistniAdresy(const char* sloupecAdresy)
{
    const char* mistni = SloupecMistni(sloupecAdresy);
    const TField* flag = mistni && FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(mistni)) : nullptr;
    const TField* adresa = flag ? FQueSpoje->FindField(QLatin1String(sloupecAdresy)) : nullptr;
    FSloupecMistni = sloupecAdresy;
    FActMistni->setChecked(flag && flag->AsBoolean());
    // The flag can be changed only for a filled address of an internal user. A missing flag column
    // leaves adresa null and so disables the action as well.
    FActMistni->setEnabled(adresa && !adresa->IsNull() && JeInterniUzivatel());
    return FActMistni;
}

void TFmViewKontakt::ZmenMistniAdresu(const char* sloupecAdresy)
{
    const char* mistni = SloupecMistni(sloupecAdresy);
    TField* flag = mistni && FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(mistni)) : nullptr;
    if (!flag)
        return;
    // Outside the contact's edit the row is written at once.
    const bool samostatne = FQueSpoje->State() == TDataSetState::dsBrowse;
    try {
        if (samostatne)
            FQueSpoje->Edit();
        // The new value comes from the stored flag, not from the action's check mark, which Qt has
        // already switched by the click. During the contact's edit the change stays in the open
        // row and is saved or dropped with it.
        flag->SetAsBoolean(!flag->AsBoolean());
        if (samostatne)
            FQueSpoje->Post();
    } catch (std::exception& e) {
        // A failed Post can leave the row in edit, and RefreshSpoju would then refuse to reload
        // it. An edit that was already open is not cancelled, since that would discard the user's
        // other changes.
        if (samostatne && FQueSpoje->State() != TDataSetState::dsBrowse)
            FQueSpoje->Cancel();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnEladrLocalClick"));
    }
    // The redraw runs after a failure too, so the labels show what the row really holds.
    ObnovSpoje();
}

// Works as a switch: choosing the present default cancels the fixed choice by passing an empty id,
// choosing another address makes that one the default.
void TFmViewKontakt::ZmenVychoziEmail(const char* sloupecId)
{
    const TField* id = FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(sloupecId)) : nullptr;
    const QString kontakt = Hodnota("ID_OBJCT");
    if (!id || id->IsNull() || kontakt.isEmpty())
        return;
    const QString adresa = id->AsString();
    // This must be decided before the reload, which replaces FIdVychoziEmail with the newly read
    // default.
    const bool zrusit = adresa == FIdVychoziEmail;
    try {
        NastavVychoziEmail(TDbZakl::Current().WDbLumravia(), kontakt, zrusit ? QString() : adresa);
        // The reload brings the default now in force for the comparison below. With e-mails 11 and
        // 12, cancelling a fixed 12 gives 11 and no message; cancelling a fixed 11 gives 11 again,
        // and the message explains why nothing moved.
        RefreshSpoju(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ItMnEladrDefaultClick"));
        return;
    }
    // The contact's own default is the first of its e-mails: a cancelled
    // choice of the first one changes nothing.
    if (zrusit && FIdVychoziEmail == adresa)
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Fixní nastavení výchozí adresy bylo zrušeno, avšak algoritmus Lumravie\r\n"
                           "tuto adresu považuje za výchozí, takže se zdá, že ke změně nedošlo"));
}

// Answers from the panel's row where it can and asks the database only when the default is not
// among the two e-mails shown, the row is being edited or the query is closed.
QString TFmViewKontakt::DejVychoziEmail() const
{
    const QString kontakt = Hodnota("ID_OBJCT");
    if (kontakt.isEmpty())
        return {};
    // The default's id is read with every redraw of the row.
    if (FIdVychoziEmail.isEmpty() && FQueSpoje->Active())
        return QStringLiteral("<neexistuje>");
    // Mostly one of the panel's e-mails, as read with the row.
    for (const auto& [id, adresa] : {std::pair{"ID1_ELADR", "ADRESA1_ELADR"}, std::pair{"ID2_ELADR", "ADRESA2_ELADR"}}) {
        // During an edit the address field may hold new text beside the old id, so the row is used
        // only in browse state.
        const TField* fId = FQueSpoje->Active() && FQueSpoje->State() == TDataSetState::dsBrowse
                                ? FQueSpoje->FindField(QLatin1String(id))
                                : nullptr;
        const TField* fAdresa = fId ? FQueSpoje->FindField(QLatin1String(adresa)) : nullptr;
        if (fAdresa && !FIdVychoziEmail.isEmpty() && !fId->IsNull() && fId->AsString() == FIdVychoziEmail)
            return fAdresa->AsString();
    }
    TAdresatZasilky adresat;
    if (!adresat.NactiDfltElAdr(&TDbZakl::Current().WDbLumravia(), kontakt, QString(), QStringLiteral("E")))
        return QStringLiteral("<neexistuje>");
    return adresat.Adresa;
}

// Gives no value when there is no contact or when the address loaded is empty, so callers must
// test the result.
std::optional<TAdresatZasilky> TFmViewKontakt::DejAdresata() const
{
    const QString kontakt = Hodnota("ID_OBJCT");
    if (kontakt.isEmpty())
        return std::nullopt;
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    TAdresatZasilky adresat;
    // The e-mail or fax the user stands on, else the default e-mail.
    const auto* edit = qobject_cast<const TKDBEdit*>(focusWidget());
    // An empty edit counts as none, and the default e-mail is taken instead.
    const QString jmeno = edit && !edit->text().isEmpty() ? edit->objectName() : QString();
    // The longer prefix has to be tested first, because "DBEditMail" also fits the first e-mail's
    // edit. Phone, mobile and on-line edits match nothing here and lead to the default e-mail.
    const char* sloupecId = jmeno.startsWith(QLatin1String("DBEditMail1"))  ? "ID1_ELADR"
                            : jmeno.startsWith(QLatin1String("DBEditMail")) ? "ID2_ELADR"
                            : jmeno.startsWith(QLatin1String("DBEditFax"))  ? "IDF_ELADR"
                                                                             : nullptr;
    const TField* id = sloupecId && FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(sloupecId)) : nullptr;
    // An address typed and not saved yet addresses nothing.
    if (sloupecId)
        adresat.NactiElAdr(&session, id && !id->IsNull() ? id->AsString() : QString());
    else
        adresat.NactiDfltElAdr(&session, kontakt, QString(), QStringLiteral("E"));
    if (adresat.JePrazdny())
        return std::nullopt;
    return adresat;
}

std::optional<TAdresatZasilky> TFmViewKontakt::DejAdresataMailu() const
{
    return DejAdresata();
}

// The letters in typy choose the kinds offered, and sloupecId names the column of the address to
// open on. A null column, or one without an id, passes an empty id to the dialog.
void TFmViewKontakt::ZobrazDialogElAdres(const QString& typy, const char* sloupecId)
{
    // A contact being inserted is not there yet for the addresses' owner.
    const QString kontakt = FQueKontakt->State() == TDataSetState::dsInsert ? QString() : Hodnota("ID_OBJCT");
    if (kontakt.isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Není k dispozici žádný kontakt, nelze zobrazit dialog Elektronické adresy."));
        return;
    }
    // The dialog is refused during an edit: the reload after it is skipped for a row in edit, so
    // the panel could not show what was changed there.
    if (Edituje()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Máte rozpracovaná data, nelze zobrazit dialog Elektronické adresy."));
        return;
    }
    const TField* id = sloupecId && FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(sloupecId)) : nullptr;
    try {
        // The window is reached through a replaceable function and is skipped when none has been
        // set.
        if (const auto& dialog = TOknaSluzeb::Current().ElAdresyKontaktu)
            dialog(this, typy, kontakt, id && !id->IsNull() ? id->AsString() : QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDialogElAdres"));
    }
    // The contact is the same as before, so the reload must be forced to pick up changes made in
    // the dialog. It runs after an exception as well.
    RefreshSpoju(true);
}

void TFmViewKontakt::ZobrazVyskytElAdr(const char* sloupecId)
{
    const TField* id = FQueSpoje->Active() ? FQueSpoje->FindField(QLatin1String(sloupecId)) : nullptr;
    // An address that is only typed, or has no positive id, has no occurrences to look for.
    if (!id || id->IsNull() || id->AsLargeInt() <= 0)
        return;
    try {
        if (const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr)
            vyskyt(this, id->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemVyskytEladrClick"));
    }
}

// Tells the two kinds of watched objects apart: the panel by its name, a label by the id column
// stored in its property. True means the double click is used up; anything else goes on to normal
// handling.
bool TFmViewKontakt::DialogElAdresUdalost(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    if (watched->objectName() == QLatin1String("PanelSpoje")) {
        ZobrazDialogElAdres(QStringLiteral("ETFMID"), nullptr);
        return true;
    }
    const QByteArray sloupecId = watched->property("SloupecId").toByteArray();
    for (const TRadekSpoju& r : RadkySpoju)
        if (sloupecId == r.Id) {
            ZobrazDialogElAdres(QString(r.Druh), r.Id);
            return true;
        }
    return false;
}

// Asks about the connections row itself, not the contact. Secrecy may be written only when this
// holds, since a field cannot be set in browse state.
bool TFmViewKontakt::EditujeSpoje() const
{
    return FQueSpoje->Active() &&
           (FQueSpoje->State() == TDataSetState::dsEdit || FQueSpoje->State() == TDataSetState::dsInsert);
}

void TFmViewKontakt::NastavUrovenUtajeni(const char* sloupecAdresy, const QString& uroven)
{
    const TRadekSpoju* r = RadekPodleAdresy(sloupecAdresy);
    // A field found here also proves that the row exists, so r needs no test of its own further
    // down.
    TField* utajeni = r && EditujeSpoje() ? FQueSpoje->FindField(QLatin1String(r->Utajeni)) : nullptr;
    if (!utajeni)
        return;
    NastavUtajeni(utajeni, uroven);
    const TField* adresa = FQueSpoje->FindField(QLatin1String(r->Adresa));
    // The level is read back from the field instead of taken from the argument. With a flag field
    // a chosen "O" therefore shows the red mark of "U", which is what will be saved, not a yellow
    // one.
    NastavZnackuUtajeni(ZnackaUtajeni(r->Adresa), UrovenUtajeni(utajeni), adresa && !adresa->AsString().isEmpty());
}

// Returns null when the column is unknown or the row is not in edit, and the caller then shows no
// menu. Otherwise it stores the target column and checks the present level.
QMenu* TFmViewKontakt::PripravPopMnUtajeni(const char* sloupecAdresy)
{
    const TRadekSpoju* r = RadekPodleAdresy(sloupecAdresy);
    if (!r || !EditujeSpoje())
        return nullptr;
    // The table's pointer is kept, not the argument: the caller's string lives only as long as its
    // event handler, while the menu's action fires later.
    FSloupecUtajeni = r->Adresa;
    const QString uroven = UrovenUtajeni(FQueSpoje->FindField(QLatin1String(r->Utajeni)));
    for (QAction* polozka : FPopMnUtajeni->actions())
        polozka->setChecked(polozka->data().toString() == uroven);
    return FPopMnUtajeni;
}

// A double click outside an edit first tries to start the contact's edit. If the connections row
// is still not editable after that, nothing is changed.
void TFmViewKontakt::ZamenUtajeni(const char* sloupecAdresy)
{
    if (!Edituje())
        KActQueEditObjektExecute();
    const TRadekSpoju* r = RadekPodleAdresy(sloupecAdresy);
    if (!r || !EditujeSpoje())
        return;
    // The next level of the code list, after the last the first.
    const QList<QAction*> urovne = FPopMnUtajeni->actions();
    if (urovne.isEmpty())
        return;
    const QString uroven = UrovenUtajeni(FQueSpoje->FindField(QLatin1String(r->Utajeni)));
    int i = 0;
    while (i < urovne.size() && urovne[i]->data().toString() != uroven)
        ++i;
    // With three levels the last has index 2, and (2 + 1) % 3 returns to 0. A level not in the
    // list, such as an empty one, ends the search at the list's size and starts from the first.
    NastavUrovenUtajeni(r->Adresa, urovne[i < urovne.size() ? (i + 1) % urovne.size() : 0]->data().toString());
}

bool TFmViewKontakt::ZnackaUtajeniUdalost(QObject* znacka, QEvent* event)
{
    const QByteArray sloupec = znacka->property("SloupecAdresy").toByteArray();
    if (event->type() == QEvent::MouseButtonDblClick) {
        ZamenUtajeni(sloupec.constData());
        return true;
    }
    // Other events are left to the label's normal handling.
    if (event->type() != QEvent::ContextMenu)
        return false;
    // The default menu never: the secrecy menu only while the row is edited.
    if (QMenu* menu = PripravPopMnUtajeni(sloupec.constData()))
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    // The event is reported as handled even when no menu was shown; otherwise the panel's own
    // context menu could open instead.
    return true;
}

// The row's distance from the table's start is its index in FPrvkySpoju. An unknown column gives
// null, which the two lookups below pass on to their callers.
const TFmViewKontakt::TPrvkySpoje* TFmViewKontakt::PrvkySpoje(const char* sloupec) const
{
    const TRadekSpoju* r = RadekPodleAdresy(sloupec);
    return r ? &FPrvkySpoju.at(r - RadkySpoju) : nullptr;
}

QLabel* TFmViewKontakt::PopisekSpoje(const char* sloupec) const
{
    const TPrvkySpoje* prvky = PrvkySpoje(sloupec);
    return prvky ? prvky->Popisek : nullptr;
}

QLabel* TFmViewKontakt::ZnackaUtajeni(const char* sloupec) const
{
    const TPrvkySpoje* prvky = PrvkySpoje(sloupec);
    return prvky ? prvky->Znacka : nullptr;
}

// Inicializovan goes in as the request to redraw, so during the first load the data is read here
// but the drawing is left to the end of that load.
void TFmViewKontakt::OtevriSpoje()
{
    // The viewer's first load ends by drawing the panel: not twice.
    RefreshSpoju(true, Inicializovan());
}

// Reads the connections again when the contact changed, when forced, when a reload was requested
// through FSpojeCistZnovu or when the query is closed. A row being edited is left alone, so
// unsaved addresses are not lost.
void TFmViewKontakt::RefreshSpoju(bool vynutit, bool prekreslit)
{
    if (FQueSpoje->Active() && FQueSpoje->State() != TDataSetState::dsBrowse)
        return;
    try {
        const QString id = FQueKontakt->Active() ? Hodnota("ID_OBJCT") : QString();
        TParam* parametr = FQueSpoje->ParamByName(QStringLiteral("ID_SUBJC"));
        // A null parameter and an empty id count as the same contact. A parameter of 15 against id
        // 16, or against no id at all, means a change.
        const bool jiny = parametr->IsNull() ? !id.isEmpty() : parametr->AsString() != id;
        // The request is taken and cleared in one step, so it causes one reload. The early return
        // above leaves it standing for the next call.
        const bool znovu = std::exchange(FSpojeCistZnovu, false);
        if (jiny || vynutit || znovu || !FQueSpoje->Active()) {
            if (id.isEmpty())
                parametr->Clear();
            else
                parametr->SetAsLargeInt(id.toLongLong());
            // An open query keeps its fields: a new cursor from its first row.
            if (FQueSpoje->Active())
                FQueSpoje->CtiOdZacatku();
            else
                FQueSpoje->Open();
        }
    } catch (std::exception& e) {
        // No earlier contact's connections under this one.
        FQueSpoje->Close();
        // The redraw below still runs after a failure; with the query closed it hides the marks
        // and removes the highlights.
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshSpoju"));
    }
    if (prekreslit)
        ObnovSpoje();
}

// Fills the counts per kind and the default e-mail's id. Counts are asked of the query only while
// it is open, and without it they are empty.
void TFmViewKontakt::NactiPoctySpoju(bool otevreno, bool sPocty, const QString& kontakt)
{
    // The cache is declared invalid first, so that a failure further on cannot leave old counts
    // marked as this contact's.
    FKontaktPoctu.clear();
    qint64 vychozi = 0;
    // The contact's record brought them, else a statement asks.
    if (!sPocty || !FQueSpoje->PoctyZaznamu(FPoctySpoju, vychozi))
        FPoctySpoju = sPocty     ? FQueSpoje->GetPoctyElAdr(&vychozi)
                      : otevreno ? FQueSpoje->GetPoctyElAdr()
                                 : QHash<QChar, int>();
    try {
        // The connections record does not belong to this contact here, so the default is asked by
        // a statement of its own. Zero stands for none found.
        if (!sPocty && !kontakt.isEmpty()) {
            const TKDotaz dotaz = DotazIdVychozihoEmailu(kontakt);
            vychozi = TDbZakl::Current().WDbLumravia().DejSQLInt64(dotaz.Sql, 0, dotaz.Args);
        }
        // Zero or a negative number becomes an empty text, which the other methods read as no
        // default.
        FIdVychoziEmail = vychozi > 0 ? QString::number(vychozi) : QString();
        // Only values from the contact's own record may be reused by ObnovSpoje; those gathered
        // any other way are read again next time.
        if (sPocty)
            FKontaktPoctu = kontakt;
    } catch (std::exception& e) {
        FIdVychoziEmail.clear();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovSpoje"));
    }
}

// Redraws the whole panel from the current row: underlines, secrecy marks, the colour of the
// default e-mail and the internal-mail labels. With the query closed the same code resets them.
void TFmViewKontakt::ObnovSpoje()
{
    const bool otevreno = FQueSpoje->Active();
    const QString kontakt = Hodnota("ID_OBJCT");
    // Every kind's count and the default e-mail come with the contact's
    // connections record (one statement asks them of a contact without
    // one); the reload after a save that wrote no connections keeps what
    // was read for the contact.
    const bool sPocty = otevreno && !kontakt.isEmpty()
                        && FQueSpoje->ParamByName(QStringLiteral("ID_SUBJC"))->AsString() == kontakt;
    // All four conditions are needed to reuse the counts. After a save that wrote connections, or
    // for another contact, they could be out of date and are read anew.
    const bool platne = sPocty && FObnovaPoUlozeni && !FSpojeZapsany && FKontaktPoctu == kontakt;
    if (!platne)
        NactiPoctySpoju(otevreno, sPocty, kontakt);
    const QHash<QChar, int>& pocty = FPoctySpoju;
    // What is set again only when it changes: a style sheet or a font set
    // polishes its widget anew.
    const QColor barvaTextu = palette().color(QPalette::WindowText);
    for (const TRadekSpoju& r : RadkySpoju) {
        // The index comes from the element's address, so the loop must go by reference; a copy of
        // the row would give a meaningless difference. The count is then compared with the row's
        // limit: three e-mails exceed 2 and underline both e-mail labels, while one phone does not
        // exceed 1.
        const TPrvkySpoje& prvky = FPrvkySpoju.at(&r - RadkySpoju);
        // More addresses of the kind than the panel shows.
        const bool podtrzeno = pocty.value(r.Druh) > r.Zobrazeno;
        if (prvky.Popisek->font().underline() != podtrzeno) {
            QFont pismo = prvky.Popisek->font();
            pismo.setUnderline(podtrzeno);
            prvky.Popisek->setFont(pismo);
        }
        const TField* adresa = otevreno ? FQueSpoje->FindField(QLatin1String(r.Adresa)) : nullptr;
        const TField* utajeni = otevreno ? FQueSpoje->FindField(QLatin1String(r.Utajeni)) : nullptr;
        // A null address hides the mark whatever its secrecy level says.
        NastavZnackuUtajeni(prvky.Znacka, UrovenUtajeni(utajeni), adresa && !adresa->IsNull());
        // The default e-mail address in blue.
        const TField* id = otevreno ? FQueSpoje->FindField(QLatin1String(r.Id)) : nullptr;
        const bool vychozi = id && !id->IsNull() && !FIdVychoziEmail.isEmpty() && id->AsString() == FIdVychoziEmail;
        // The normal colour is set explicitly, so an address that is no longer the default loses
        // its blue.
        ObarviText(prvky.Edit, vychozi ? QColor(Qt::blue) : barvaTextu);
    }
    // An e-mail with the internal flag set gets "(i)" in its label, the other keeps the plain
    // text. A closed query gives the plain text to both.
    for (const auto& [sloupec, flag] : {std::pair{"ADRESA1_ELADR", "LOCAL1_ELADR"}, std::pair{"ADRESA2_ELADR", "LOCAL2_ELADR"}}) {
        const TField* mistni = otevreno ? FQueSpoje->FindField(QLatin1String(flag)) : nullptr;
        const QString text = mistni && mistni->AsBoolean() ? QStringLiteral("E-mail (i)") : QStringLiteral("E-mail");
        if (QLabel* popisek = PopisekSpoje(sloupec); popisek->text() != text)
            popisek->setText(text);
    }
}

// Shows the mark only for a visible address with a known level: "u" is raised to "U" and gives
// red, an unknown level hides the mark. A null label is accepted, because ZnackaUtajeni may find
// none.
void TFmViewKontakt::NastavZnackuUtajeni(QLabel* znacka, const QString& uroven, bool viditelna)
{
    const QString barva = BarvaUtajeni(uroven.toUpper());
    if (!znacka)
        return;
    if (barva.isEmpty() || !viditelna) {
        znacka->hide();
        return;
    }
    const QString styl = QStringLiteral("background-color: %1").arg(barva);
    if (znacka->styleSheet() != styl)
        znacka->setStyleSheet(styl);
    QString text;
    // Without the code list the tooltip keeps just its introductory words, and the colour alone
    // tells the level.
    if (const TKStdCiselnik* ciselnik = CiselnikUtajeni())
        text = ciselnik->DejTextKlice(uroven.toUpper());
    text.prepend(QStringLiteral("Stupeň utajení: "));
    if (znacka->toolTip() != text)
        znacka->setToolTip(text);
    znacka->show();
}
