/*
 * Edits the addressees of one copy kind from a shared TSeznamAdresatu, with a drop-down list of
 * them under the line. Typing searches names and addresses for an offer and completes the line
 * with the first one; Enter turns the line into an addressee, and leaving the edit takes over the
 * line through Prevezmi. The edit and the list box both subscribe to the shared list, so a change
 * from either side refills the rows. Rows can be fewer than entries, so the list box maps them in
 * FIndexy, rebuilt by NaplnSeznam.
 */
#include "visual/controls/TKEditElAdr.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KAvizaObjektu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/queries/KNabidkaAdresatu.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IMainWindow.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// More matches than this are no offer: the user types on.
constexpr int MaxNabidka = 20;

} // namespace

// ---- The edit -------------------------------------------------------------------------

TKEditElAdr::TKEditElAdr(QWidget* parent) : TKEdit(parent), FRozbalovaci(new TKListBoxElAdr(this))
{
    FRozbalovaci->hide();
    FRozbalovaci->setFrameShape(QFrame::Box);
    // Click focus keeps the list out of the Tab order while a mouse click can still enter it.
    FRozbalovaci->setFocusPolicy(Qt::ClickFocus);
    FRozbalovaci->SetEdit(this);
}

TKEditElAdr::~TKEditElAdr()
{
    // The subscription calls back into this edit, so it has to end before the edit does.
    if (FSeznam)
        FSeznam->Odpoj(FKlicSledovani);
    // Shown, the list is a child of the edit's window, which may be going first.
    delete FRozbalovaci.data();
}

void TKEditElAdr::SetSeznamAdresatu(TSeznamAdresatu* seznam)
{
    // The old list must be unsubscribed with its own key before Pripoj gives a new one; otherwise
    // it would go on calling this edit.
    if (FSeznam)
        FSeznam->Odpoj(FKlicSledovani);
    // The drop-down list refills first, so that the edit places it by its new rows.
    FRozbalovaci->SetSeznamAdresatu(seznam);
    FSeznam = seznam;
    if (FSeznam)
        FKlicSledovani = FSeznam->Pripoj([this] {
            // The text being typed stays; an untouched line shows the list
            // as it is now, so that leaving the edit takes nothing away.
            if (MaFokus() && LzeMenit() && isModified())
                UkazSeznam();
            else
                ObnovText();
        });
    ObnovText();
}

void TKEditElAdr::SetDataSource(TDataSource* value)
{
    TKEdit::SetDataSource(value);
    NastavStav();
}

void TKEditElAdr::SetReadOnly(bool value)
{
    FVlastniReadOnly = value;
    NastavStav();
}

void TKEditElAdr::EditingChange()
{
    TKEdit::EditingChange();
    NastavStav();
}

// Combines the form's wish with LzeMenit. The text is rewritten unless the user is in a changeable
// edit, where a rewrite would wipe what is being typed.
void TKEditElAdr::NastavStav()
{
    setReadOnly(FVlastniReadOnly || !LzeMenit());
    if (!(MaFokus() && LzeMenit()))
        ObnovText();
    NastavBarvu();
    FRozbalovaci->NastavBarvu();
}

// The edit and its drop-down list count as one control, so moving between them does not end the
// typing.
bool TKEditElAdr::MaFokus() const
{
    return hasFocus() || (FRozbalovaci && FRozbalovaci->hasFocus());
}

void TKEditElAdr::UkazSeznam()
{
    if (FRozbalovaci->count() == 0) {
        SkryjSeznam();
        return;
    }
    // The list is hung on the window because a child of the edit would be clipped to the edit's
    // own rectangle. setParent hides a widget, so show has to come after it.
    QWidget* okno = window();
    if (FRozbalovaci->parentWidget() != okno)
        FRozbalovaci->setParent(okno);
    const int radky = std::min(FRozbalovaci->count(), 8);
    int sirka = 0;
    for (int i = 0; i < FRozbalovaci->count(); ++i)
        sirka = std::max(sirka, FRozbalovaci->fontMetrics().horizontalAdvance(FRozbalovaci->item(i)->text()) + 8);
    // An edit 200 wide allows 200 to 300, so a widest row of 340 gives 300, and a frame of 1 on
    // both sides makes 302, cut to the window's width if that is smaller.
    sirka = std::clamp(sirka, width(), width() * 3 / 2);
    const int ramec = 2 * FRozbalovaci->frameWidth();
    sirka = std::min(sirka + ramec, okno->width());
    const int vyska = FRozbalovaci->sizeHintForRow(0) * radky + ramec;
    // In a window 800 wide, an edit from 550 to 750 would push a list of 302 to 852, so it starts
    // at 750 - 302 = 448 instead; zero is the lower limit.
    QPoint misto = mapTo(okno, QPoint(0, height()));
    // Past the window's right edge the list aligns with the edit's.
    if (misto.x() + sirka > okno->width())
        misto.setX(std::max(0, mapTo(okno, QPoint(width(), 0)).x() - sirka));
    FRozbalovaci->setGeometry(misto.x(), misto.y(), sirka, vyska);
    FRozbalovaci->raise();
    FRozbalovaci->show();
}

void TKEditElAdr::SkryjSeznam()
{
    if (FRozbalovaci)
        FRozbalovaci->hide();
}

void TKEditElAdr::focusInEvent(QFocusEvent* event)
{
    TKEdit::focusInEvent(event);
    UkazSeznam();
}

void TKEditElAdr::focusOutEvent(QFocusEvent* event)
{
    // Into its own list the edit keeps counting as focused.
    if (FRozbalovaci && QApplication::focusWidget() == FRozbalovaci.data()) {
        // Calling QLineEdit directly passes over TKEdit's handler, so moving into the list is not
        // treated as leaving.
        QLineEdit::focusOutEvent(event);
        return;
    }
    TKEdit::focusOutEvent(event);
    SkryjSeznam();
}

void TKEditElAdr::resizeEvent(QResizeEvent* event)
{
    TKEdit::resizeEvent(event);
    if (MaFokus())
        UkazSeznam();
}

void TKEditElAdr::SetPouzeVlastniAdresy(bool value)
{
    FPouzeVlastni = value;
    ObnovText();
}

// With no dataset the edit's own state decides. With one, it must be editing or inserting; a new
// record is changeable at once, while an edited one is blocked by a DRAFT_EMAIL that is false. A
// dataset without that field is not blocked.
bool TKEditElAdr::LzeMenit() const
{
    if (!isEnabled() || FVlastniReadOnly)
        return false;
    const TDataSet* data = DataSource() ? DataSource()->DataSet() : nullptr;
    if (!data)
        return true;
    if (data->State() != TDataSetState::dsEdit && data->State() != TDataSetState::dsInsert)
        return false;
    // A mail that left the drafts keeps its addressees.
    const TField* koncept = data->FindField(QStringLiteral("DRAFT_EMAIL"));
    return data->State() != TDataSetState::dsEdit || !koncept || koncept->AsBoolean();
}

// Entries of another copy kind, and with FPouzeVlastni those of other people, stay in the shared
// list but out of sight here. Without a connection the own-only mode shows nothing.
bool TKEditElAdr::JeZobrazen(const TAdresatZasilky& adresat) const
{
    if (adresat.DruhKopie != FDruhKopie)
        return false;
    return !FPouzeVlastni || (FConnection && adresat.IdOsoby == TKBaseUser::DejIdUzivatele(FConnection->UserLumra()));
}

// Organisation and person with an address come out as "Organisation, Person <address>"; with
// neither name just the address is left. The IdNoName records of the global info are skipped, and
// so is the organisation of a local address unless its class begins with OBSUDL.
QString TKEditElAdr::DejTextAdresata(const TAdresatZasilky& adresat) const
{
    const auto nazev = [this](const QString& id) { return FConnection ? FConnection->DejNazevObjektu(id) : QString(); };
    if (FDruhPolozek == dpe_InterUziva) {
        // Lines of names keep the name they were given by.
        if (!adresat.Adresa.isEmpty() && !adresat.Adresa.contains(u'@'))
            return adresat.Adresa;
        return nazev(adresat.IdOsoby.isEmpty() ? adresat.IdOrganizace : adresat.IdOsoby);
    }
    const auto* glob = FConnection ? dynamic_cast<const TKGlobInfo*>(FConnection->GlobInfo()) : nullptr;
    QString organizace;
    if (!adresat.IdOrganizace.isEmpty() && !(glob && adresat.IdOrganizace == glob->IdNoNameOrgan)
        && !(adresat.Local && FConnection
             && !FConnection->DejTriduObjektu(adresat.IdOrganizace).startsWith(QLatin1String("OBSUDL"))))
        organizace = nazev(adresat.IdOrganizace);
    QString osoba;
    if (!adresat.IdOsoby.isEmpty() && !(glob && adresat.IdOsoby == glob->IdNoNameOsoba))
        osoba = nazev(adresat.IdOsoby);
    QStringList casti;
    for (const QString& cast : {organizace, osoba})
        if (!cast.isEmpty())
            casti << cast;
    const QString jmeno = casti.join(QStringLiteral(", "));
    return jmeno.isEmpty() ? adresat.Adresa : jmeno + QStringLiteral(" <") + adresat.Adresa + u'>';
}

void TKEditElAdr::ObnovText()
{
    QStringList texty;
    if (FSeznam)
        for (int i = 0; i < FSeznam->Count(); ++i)
            if (JeZobrazen(FSeznam->Item(i)))
                texty << DejTextAdresata(FSeznam->Item(i));
    // setText also clears Qt's modified flag, which the list's callback reads to tell an untouched
    // line from a typed one.
    setText(texty.join(QStringLiteral("; ")));
    if (MaFokus())
        UkazSeznam();
    else
        SkryjSeznam();
}

// Rebuilds the list from the typed line: true when the line was unchanged or taken over, false
// without a list or connection or when a name is unknown. The new list is put together aside and
// assigned at the end, so one unknown name leaves the shared list as it was.
bool TKEditElAdr::Prevezmi()
{
    if (!FSeznam || !FConnection)
        return false;
    QStringList zobrazene;
    for (int i = 0; i < FSeznam->Count(); ++i)
        if (JeZobrazen(FSeznam->Item(i)))
            zobrazene << DejTextAdresata(FSeznam->Item(i));
    if (text() == zobrazene.join(QStringLiteral("; ")))
        return true;
    // Entries not shown here are carried over first, otherwise the assignment would drop the other
    // copy kinds.
    TSeznamAdresatu novy;
    for (int i = 0; i < FSeznam->Count(); ++i)
        if (!JeZobrazen(FSeznam->Item(i)))
            novy.Pridej(FSeznam->Item(i));
    for (const QString& cast : text().split(u';')) {
        const QString jmeno = cast.trimmed();
        if (jmeno.isEmpty())
            continue;
        const QString id = IdAdresata(*FConnection, jmeno);
        if (id.isEmpty()) {
            if (auto* user = dynamic_cast<TKUserLumra*>(FConnection->UserLumra()))
                user->MsgError(QStringLiteral("Adresát \"%1\" není uživatel ani distribuční seznam.").arg(jmeno),
                               QString(), 0, kve_0, QString());
            return false;
        }
        // The id goes to the organisation slot for a class beginning with OBSUDL, else to the
        // person slot; the typed name is kept as Adresa.
        const bool seznam = FConnection->DejTriduObjektu(id).startsWith(QLatin1String("OBSUDL"));
        TAdresatZasilky adresat{jmeno, seznam ? QString() : id, seznam ? id : QString()};
        adresat.DruhKopie = FDruhKopie;
        novy.Pridej(adresat);
    }
    *FSeznam = novy;
    ObnovText();
    return true;
}

// ---- The offer ------------------------------------------------------------------------

void TKEditElAdr::NactiNabidku(const QString& text)
{
    FNabidka.clear();
    FIndex = -1;
    if (text.trimmed().size() < 2 || !FConnection)
        return;
    // pocetJmen stays 0 when the name search is skipped, so a text with "@" still reaches the
    // address search. If 35 names match, the address search is left out too and the offer stays
    // empty.
    int pocetJmen = 0;
    if (!text.contains(u'@') || FDruhPolozek == dpe_InterUziva)
        NactiJmena(text, pocetJmen);
    if (pocetJmen <= MaxNabidka && FDruhPolozek != dpe_InterUziva)
        NactiAdresy(text);
    FIndex = FNabidka.empty() ? -1 : 0;
}

void TKEditElAdr::NactiJmena(const QString& text, int& pocet)
{
    // Counting first avoids reading a long result just to throw it away; the caller also needs the
    // count.
    pocet = PocetJmenNabidky(*FConnection, FDruhPolozek, text);
    if (pocet < 1 || pocet > MaxNabidka)
        return;
    for (const auto& [id, nazev] : JmenaNabidky(*FConnection, FDruhPolozek, text)) {
        TAdresatZasilky adresat;
        adresat.NactiDfltElAdr(FConnection, id, QString(), QStringLiteral("E"));
        // No default address: the record is reset and keeps the person's id alone, which is how
        // PridejAdresu later recognises a contact without an address.
        if (adresat.IdElAdr == 0) {
            adresat.Vycisti();
            adresat.IdOsoby = id;
        }
        const bool sAdresou = FDruhPolozek == dpe_ElAdr && adresat.IdElAdr != 0;
        FNabidka.push_back({sAdresou ? nazev + QStringLiteral(" <") + adresat.Adresa + u'>' : nazev, adresat});
    }
}

void TKEditElAdr::NactiAdresy(const QString& text)
{
    const int pocet = PocetAdresNabidky(*FConnection, FDruhPolozek, text);
    if (pocet < 1 || pocet > MaxNabidka)
        return;
    const QStringList idcka = AdresyNabidky(*FConnection, FDruhPolozek, text);
    const auto* glob = dynamic_cast<const TKGlobInfo*>(FConnection->GlobInfo());
    for (const QString& id : idcka) {
        TAdresatZasilky adresat;
        adresat.NactiElAdr(FConnection, id);
        // The caption starts with the address and adds the owner names. A local address shows no
        // organisation here, not even the OBSUDL classes that DejTextAdresata lets through.
        QString popis = adresat.Adresa;
        if (!adresat.IdOrganizace.isEmpty() && !adresat.Local && !(glob && adresat.IdOrganizace == glob->IdNoNameOrgan))
            popis += u' ' + FConnection->DejNazevObjektu(adresat.IdOrganizace);
        if (!adresat.IdOsoby.isEmpty() && !(glob && adresat.IdOsoby == glob->IdNoNameOsoba))
            popis += u' ' + FConnection->DejNazevObjektu(adresat.IdOsoby);
        FNabidka.push_back({popis, adresat});
    }
}

// Completes the line in place: after "sk" the cursor is at 2, so the offer "sklad" is shown with
// "lad" selected and the next typed character replaces that tail.
void TKEditElAdr::NabidniText(const QString& popis)
{
    const int pozice = cursorPosition();
    setText(popis);
    setSelection(pozice, popis.size() - pozice);
}

void TKEditElAdr::Informuj(const QString& text) const
{
    if (auto* user = FConnection ? dynamic_cast<TKUserLumra*>(FConnection->UserLumra()) : nullptr)
        user->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

// Takes the addressee by value, so the offer's own entry is not altered. Callers must have checked
// FSeznam; a negative result from AddAdresa means failure.
bool TKEditElAdr::PridejKandidata(TAdresatZasilky adresat)
{
    adresat.DruhKopie = FDruhKopie;
    adresat.TypEladr = QStringLiteral("E");
    return FSeznam->AddAdresa(adresat) >= 0;
}

// Turns the line into an addressee. True means the list took it, and the key handler then clears
// the line; on false the text stays for correction.
bool TKEditElAdr::PridejAdresu()
{
    if (!FSeznam || !FConnection)
        return false;
    const QString typed = text().trimmed();
    const TNabidka* nalez = nullptr;
    for (const TNabidka& n : FNabidka)
        if (n.Popis.compare(typed, Qt::CaseInsensitive) == 0) {
            nalez = &n;
            break;
        }
    auto* user = dynamic_cast<TKUserLumra*>(FConnection->UserLumra());
    if (nalez) {
        TAdresatZasilky adresat = nalez->Adresat;
        if (FDruhPolozek == dpe_InterUziva) {
            if (adresat.Adresa.isEmpty())
                adresat.Adresa = nalez->Popis;
            const QString id = adresat.IdOsoby;
            if (!id.isEmpty() && FConnection->DejTriduObjektu(id).startsWith(QLatin1String("OBSUDL")))
                std::swap(adresat.IdOsoby, adresat.IdOrganizace);
            return PridejKandidata(adresat);
        }
        if (adresat.IdElAdr == 0 && !adresat.IdOsoby.isEmpty()) {
            const QString jmeno = FConnection->DejNazevObjektu(adresat.IdOsoby);
            const QString otazka = QStringLiteral(
                "Kontakt \"%1\" nemá výchozí mailovou adresu.\r\nTomuto kontaktu nelze email odeslat.\r\n\r\nNyní "
                "můžete zobrazit prohlížeč kontaktu a adresu ke kontaktu doplnit.\r\n\r\nChcete prohlížeč zobrazit?")
                                       .arg(jmeno);
            // After the viewer call the default address is read again, so that one added there can
            // be picked up; still none means no addressee.
            if (user && user->MsgConfirm(otazka, adresat.IdOsoby, 0, 0, kve_0, QString()) == mrYes) {
                TKDatObjekt kontakt;
                if (kontakt.Stabilizuj(adresat.IdOsoby)) {
                    TKZadostOprohlizec zadost;
                    zadost.SetObjekt(&kontakt);
                    zadost.SetPredatZadost(1);
                    DejHlavniOkno().ProhlZadost(zadost, window());
                }
                const QString idOsoby = adresat.IdOsoby;
                adresat.NactiDfltElAdr(FConnection, idOsoby, QString(), QStringLiteral("E"));
            }
            if (adresat.IdElAdr == 0)
                return false;
        } else if (adresat.IdElAdr == 0 && adresat.IdOsoby.isEmpty()) {
            if (user)
                user->MsgWarning(QStringLiteral("Elektronická adresa <%1> nebyla nalezena.").arg(adresat.Adresa),
                                 QString(), 0, kve_0, QString());
            return false;
        }
        return PridejKandidata(adresat);
    }
    // Here the line matched no offer. The two internal kinds accept offered entries alone;
    // dpe_ElAdr goes on and tries the text as an address.
    switch (FDruhPolozek) {
    case dpe_ElAdrInter:
        Informuj(QStringLiteral("\"%1\" není interní uživatel ani lokální mailová adresa.").arg(typed));
        return false;
    case dpe_InterUziva:
        Informuj(QStringLiteral("\"%1\" není interní uživatel.").arg(typed));
        return false;
    case dpe_ElAdr:
        break;
    }
    if (!typed.contains(u'@') || typed.contains(u' ')) {
        Informuj(QStringLiteral("<%1> není emailová adresa").arg(typed));
        return false;
    }
    // An address of the database keeps its owner; any other stands alone.
    TAdresatZasilky adresat;
    adresat.Adresa = typed;
    const QString idElAdr = DejIdElAdr(*FConnection, typed);
    if (!idElAdr.isEmpty())
        adresat.NactiElAdr(FConnection, idElAdr);
    if (adresat.Adresa.isEmpty())
        adresat.Adresa = typed;
    return PridejKandidata(adresat);
}

bool TKEditElAdr::DoExit()
{
    Prevezmi();
    return TKEdit::DoExit();
}

void TKEditElAdr::keyPressEvent(QKeyEvent* event)
{
    const bool lzeMenit = LzeMenit();
    const QString typed = event->text();
    // Control characters such as Backspace (8) and Enter (13) fall below 32 and go on to the
    // branches after this one. insert replaces the selected tail of the last offer, so the search
    // runs on what was really typed.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && !(event->modifiers() & Qt::ControlModifier)) {
        // Addressees that may not change take no typing either.
        if (!lzeMenit)
            return;
        insert(typed);
        NactiNabidku(text());
        if (!FNabidka.empty())
            NabidniText(FNabidka.front().Popis);
        return;
    }
    // This has to precede the Enter and arrow handling, because with an empty line those keys
    // belong to the list.
    if (PredejSeznamu(event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (lzeMenit && !text().trimmed().isEmpty() && PridejAdresu()) {
            FNabidka.clear();
            FIndex = -1;
            clear();
            UkazSeznam();
        }
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && lzeMenit && !text().isEmpty()) {
        if (!FNabidka.empty()) {
            const int posun = event->key() == Qt::Key_Down ? 1 : -1;
            FIndex = std::clamp(FIndex + posun, 0, static_cast<int>(FNabidka.size()) - 1);
            // Selecting leaves the cursor at the end of the selection, so it is moved back to
            // where the typed part ends. From "sk" + "lad", Down to "skupina" puts it at 2 and
            // selects "upina"; a shorter caption caps it at its own length.
            setCursorPosition(std::min<int>(selectionStart() < 0 ? cursorPosition() : selectionStart(),
                                            static_cast<int>(FNabidka[FIndex].Popis.size())));
            NabidniText(FNabidka[FIndex].Popis);
        }
        return;
    }
    TKEdit::keyPressEvent(event);
}

// With nothing typed, the list's keys go to the drop-down list.
bool TKEditElAdr::PredejSeznamu(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !text().isEmpty() || FRozbalovaci->count() == 0)
        return false;
    const int klavesa = event->key();
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    const bool listovani = klavesa == Qt::Key_PageUp || klavesa == Qt::Key_PageDown || klavesa == Qt::Key_Up
                           || klavesa == Qt::Key_Down;
    const bool smazani = klavesa == Qt::Key_Delete && FRozbalovaci->currentRow() >= 0;
    if (!(listovani || smazani || (enter && LzeMenit())))
        return false;
    // The list gets a copy, and the key counts as used whatever the list did with it.
    QKeyEvent kopie(event->type(), klavesa, event->modifiers(), event->text());
    QApplication::sendEvent(FRozbalovaci.data(), &kopie);
    return true;
}

// ---- The list box ---------------------------------------------------------------------

TKListBoxElAdr::TKListBoxElAdr(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    NastavBarvu();
}

void TKListBoxElAdr::NastavBarvu()
{
    // The drop-down list is always drawn as editable.
    NastavBarvuPole(this, {JeRozbalovaci() || (FEdit && FEdit->LzeMenit()), hasFocus(), false});
}

void TKListBoxElAdr::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    NastavBarvu();
}

void TKListBoxElAdr::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    NastavBarvu();
    // The drop-down list stays when the focus goes back to its edit and closes for other targets.
    if (JeRozbalovaci() && QApplication::focusWidget() != FEdit)
        hide();
}

void TKListBoxElAdr::VezmiPolozku()
{
    const int radek = currentRow();
    if (!FSeznam || !FEdit || radek < 0 || radek >= static_cast<int>(FIndexy.size()))
        return;
    // The address is copied before Smaz, which removes the entry and has the rows refilled.
    // setText follows the removal, since the edit's own callback may rewrite the line during it.
    const QString adresa = FSeznam->Item(FIndexy[size_t(radek)]).Adresa;
    FSeznam->Smaz(FIndexy[size_t(radek)]);
    FEdit->setText(adresa);
    FEdit->setFocus();
    FEdit->UkazSeznam();
}

// An emptied drop-down list hides, and the focus returns to the edit rather than staying in a
// hidden widget.
void TKListBoxElAdr::PoSmazani()
{
    if (!JeRozbalovaci() || count() > 0)
        return;
    hide();
    FEdit->setFocus();
}

TKListBoxElAdr::~TKListBoxElAdr()
{
    if (FSeznam)
        FSeznam->Odpoj(FKlicSledovani);
}

void TKListBoxElAdr::SetEdit(TKEditElAdr* edit)
{
    FEdit = edit;
    NaplnSeznam();
}

void TKListBoxElAdr::SetSeznamAdresatu(TSeznamAdresatu* seznam)
{
    if (FSeznam)
        FSeznam->Odpoj(FKlicSledovani);
    FSeznam = seznam;
    if (FSeznam)
        FKlicSledovani = FSeznam->Pripoj([this] { NaplnSeznam(); });
    NaplnSeznam();
}

void TKListBoxElAdr::NaplnSeznam()
{
    // indexy and texty run in parallel, one element per shown row. The text is made before either
    // grows, so an entry whose text raises is reported and left out of both.
    std::vector<int> indexy;
    QStringList texty;
    if (FSeznam && FEdit) {
        NastavBarvu();
        for (int i = 0; i < FSeznam->Count(); ++i) {
            const TAdresatZasilky& adresat = FSeznam->Item(i);
            if (!FEdit->JeZobrazen(adresat))
                continue;
            try {
                const QString text = FEdit->DejTextAdresata(adresat);
                texty << (text.isEmpty() ? adresat.Adresa : text);
                indexy.push_back(i);
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("VlozAdresu"));
            }
        }
    }
    // Rows alike keep their items (a kept viewer's next mail often has the
    // same addressees, or none); the selection starts anew as after a refill.
    if (indexy == FIndexy && TextyRadku() == texty) {
        clearSelection();
        setCurrentItem(nullptr);
        scrollToTop();
        return;
    }
    clear();
    FIndexy = std::move(indexy);
    addItems(texty);
}

QStringList TKListBoxElAdr::TextyRadku() const
{
    QStringList texty;
    for (int radek = 0; radek < count(); ++radek)
        texty << item(radek)->text();
    return texty;
}

void TKListBoxElAdr::SmazVybrane()
{
    // Rows are mapped to list indexes through FIndexy: with {1, 3, 4} and rows 0 and 2 selected, 4
    // is removed before 1, as removing 1 first would turn 4 into 3.
    std::vector<int> smazat;
    for (int radek = count() - 1; radek >= 0; --radek)
        if (item(radek)->isSelected())
            smazat.push_back(FIndexy.at(radek));
    if (smazat.empty())
        return;
    const int prvni = currentRow();
    // One change for the whole selection; the indexes fall from the last.
    std::sort(smazat.rbegin(), smazat.rend());
    FSeznam->Podrz();
    for (const int index : smazat)
        FSeznam->Smaz(index);
    FSeznam->Uvolni();
    // The row now at the old position becomes current, so repeated Delete works down the list; -1
    // becomes 0.
    if (count() > 0)
        setCurrentRow(std::clamp(prvni, 0, count() - 1));
}

void TKListBoxElAdr::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier) {
        QString texty;
        for (int radek = 0; radek < count(); ++radek)
            if (item(radek)->isSelected())
                texty += item(radek)->text() + QStringLiteral("\r\n");
        QApplication::clipboard()->setText(texty);
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (FSeznam && FEdit && FEdit->LzeMenit())
            SmazVybrane();
        PoSmazani();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // In the drop-down list Enter takes the row back into the line for correction. With
    // dpe_InterUziva, or while nothing may change, it goes to the base class.
    if (enter && JeRozbalovaci() && FEdit->LzeMenit() && FEdit->DruhPolozek() != dpe_InterUziva) {
        VezmiPolozku();
        return;
    }
    QListWidget::keyPressEvent(event);
}
