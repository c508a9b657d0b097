/*
 * Runs the modal dialog that gathers what is needed to hand a mail over and packs it into a
 * TPostoupeniZasilky. A caller fills the mail and its undeliverable relation first, because Spust
 * reads the relation to decide whether the removal box is shown; SpustProZasilku does this in the
 * right order. The address edit works directly on FAdresati, and the OK button follows the number
 * of entries in that list. Nothing here writes to the database: the session is used to look
 * relations and names up, and the answers are read by DejPostoupeni after OK.
 */
#include "app/viewers/dialogs/FrmDialogPostoupit.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKEditElAdr.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The relation types by which a contact already receives the mail.
constexpr int TypVazbyPrijemce = 5;

} // namespace

// The widgets get the dialog as their parent, so Qt deletes them; the address list and the copy of
// the mail are no widgets and belong to the unique_ptr members.
TFormDialogPostoupit::TFormDialogPostoupit(QWidget* owner)
    : TKForm(owner), FAdresati(std::make_unique<TSeznamAdresatu>()), FObjekt(std::make_unique<TKDatObjekt>()),
      FKEditAdresati(new TKEditElAdr(this)), FPoznamka(new TKRichEdit(this)), FUserAssis(new TKStatTextComment(this)),
      FChciOdezvu(new QCheckBox(QStringLiteral("Chci odezvu prostřednictvím avíza"), this)),
      FSmazat(new QCheckBox(QStringLiteral("Odstranit z nedoručitelných"), this)),
      FOk(new TKBitBtn(QStringLiteral("OK"), this)), FStorno(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogPostoupit"));
    setWindowTitle(QStringLiteral("Postoupit mail"));
    SetHelpKeyword(QStringLiteral("FormDialogPostoupit_H"));
    resize(480, 330);
    FKEditAdresati->setObjectName(QStringLiteral("KEditAdresati"));
    FKEditAdresati->SetDruhKopieZasilky(k_dkOrig);
    FKEditAdresati->SetDruhPolozek(dpe_InterUziva);
    FKEditAdresati->SetConnection(&TDbZakl::Current().WDbLumravia());
    // The edit gets a raw pointer to the dialog's own list, so the choice is read from FAdresati
    // without copying it back. The destructor must take the pointer away again.
    FKEditAdresati->SetSeznamAdresatu(FAdresati.get());
    FPoznamka->setObjectName(QStringLiteral("KRichEditPoznamka"));
    FUserAssis->setObjectName(QStringLiteral("UserAssis"));
    FUserAssis->setText(QStringLiteral("Zde můžete vybrat osobu nebo distribuční seznam pro postoupení mailu."));
    FChciOdezvu->setObjectName(QStringLiteral("KChBoxChciOdezvu"));
    FSmazat->setObjectName(QStringLiteral("KChBoxSmazat"));
    FOk->setObjectName(QStringLiteral("KBitBtnOk"));
    FStorno->setObjectName(QStringLiteral("KBitBtnStorno"));

    auto* sloupec = new QVBoxLayout(this);
    auto* komu = new TKPanel(this);
    komu->setObjectName(QStringLiteral("KPanelKomu"));
    auto* mrizka = new QGridLayout(komu);
    mrizka->addWidget(new QLabel(QStringLiteral("Komu"), komu), 0, 0);
    mrizka->addWidget(FKEditAdresati, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Poznámka"), komu), 1, 0, Qt::AlignTop);
    mrizka->addWidget(FPoznamka, 1, 1);
    sloupec->addWidget(komu, 1);
    sloupec->addWidget(FUserAssis);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FChciOdezvu);
    tlacitka->addWidget(FSmazat);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FStorno);
    sloupec->addLayout(tlacitka);

    SetCancelButton(FStorno);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FKEditAdresati->OnExit = [this](QWidget*) { KEditAdresatiExit(); };
    FKEditAdresati->OnChange = [this](QWidget*) { NastavOk(); };

    const TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    // Without preferences the answer is true, and a key that is not stored reads as true as well.
    const auto chce = [pref](const char* nazev) {
        return !pref || pref->ReadBool(QStringLiteral("AVPR"), QLatin1String(nazev), true);
    };
    // One of the two notices is enough: with acceptance off and rejection on the box starts
    // ticked. It is set here once, so a second Spust keeps what the user left.
    FChciOdezvu->setChecked(chce("AV_PRIJETI_REFERENTEM") || chce("AV_ODMITNUTI_REFERENTEM"));
}

// Members are destroyed before the QWidget base deletes the child widgets, so without the
// detaching the edit would for a while hold a pointer to a freed list.
TFormDialogPostoupit::~TFormDialogPostoupit()
{
    // The list goes before the edit that watches it.
    FKEditAdresati->SetSeznamAdresatu(nullptr);
}

void TFormDialogPostoupit::SetObjekt(const TKDatObjekt* objekt)
{
    if (objekt)
        FObjekt->Assign(objekt);
    else
        FObjekt->Vymaz();
}

// The addressees are not emptied here, so a caller may prefill them through Adresati(); the note
// is, so DejPoznamku has to be read before the next run.
bool TFormDialogPostoupit::Spust()
{
    const TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    FUserAssis->setVisible(!pref || pref->ReadBool(QStringLiteral("UNIV"), QStringLiteral("USER_ASSISTANCE"), true));
    const bool nedorucitelna = !FIdVazbyNedorucitelne.isEmpty();
    // Both states are written each time, so a dialog used again for a mail without the relation
    // loses the tick as well as the box.
    FSmazat->setChecked(nedorucitelna);
    FSmazat->setVisible(nedorucitelna);
    FKEditAdresati->ObnovText();
    NastavOk();
    FPoznamka->Clear();
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

void TFormDialogPostoupit::NastavOk()
{
    FOk->setEnabled(FAdresati->Count() > 0);
}

QString TFormDialogPostoupit::DejPoznamku() const
{
    // A note of spaces or line ends counts as empty: "  \n" trims to nothing and the sentence with
    // the user's name is used instead.
    if (FPoznamka->toPlainText().trimmed().isEmpty())
        return QStringLiteral("Zásilka byla postoupena uživatelem \"%1\"")
            .arg(TDbZakl::Current().UserLumra().CeleJmeno());
    return QString::fromUtf8(FPoznamka->SaveToStream());
}

// A null mail is accepted: the relation stays empty, SetObjekt clears the copy and the dialog is
// still shown.
bool TFormDialogPostoupit::SpustProZasilku(const TKDatObjekt* mail)
{
    QString nedorucitelna;
    try {
        if (mail)
            nedorucitelna = ::IdVazbyNedorucitelne(TDbZakl::Current().WDbLumravia(), mail->GetIdObjektu(),
                                                   TDbZakl::Current().UserLumra().IdUzivatele());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ExecuteCinnost"));
    }
    // The relation is stored even when empty, which drops the one left from a previous mail.
    SetIdVazbyNedorucitelne(nedorucitelna);
    SetObjekt(mail);
    return Spust();
}

TPostoupeniZasilky TFormDialogPostoupit::DejPostoupeni() const
{
    TPostoupeniZasilky postoupeni;
    postoupeni.IdEmail = FObjekt->GetIdObjektu();
    postoupeni.AviText = DejPoznamku();
    // What the user ticked travels with the hand-on.
    postoupeni.FeedBack = DejFeedBack();
    // The relation is handed on only when it exists and the box is ticked; otherwise IdVazbySmazat
    // keeps its default.
    if (!FIdVazbyNedorucitelne.isEmpty() && DejSmazat())
        postoupeni.IdVazbySmazat = FIdVazbyNedorucitelne;
    return postoupeni;
}

void TFormDialogPostoupit::OznamVysledek(const TVysledekPostoupeni& vysledek, const TKDatObjekt& mail)
{
    const QString zprava = vysledek.Zprava();
    if (zprava.isEmpty())
        return;
    if (vysledek.Uspech())
        TDbZakl::Current().ZpravaInfo(zprava);
    else
        TDbZakl::Current().ZpravaVarovani(zprava, mail.GetIdObjektu(), mail.Nazev());
}

int TFormDialogPostoupit::DejFeedBack() const
{
    return FChciOdezvu->isChecked() ? 6 : 0;
}

bool TFormDialogPostoupit::DejSmazat() const
{
    return FSmazat->isChecked();
}

// Runs when the focus leaves the address edit. Without a mail there is nothing to compare with and
// just the OK button is refreshed.
void TFormDialogPostoupit::KEditAdresatiExit()
{
    const QString idZasilky = FObjekt->GetIdObjektu();
    if (!idZasilky.isEmpty()) {
        TDbZakl& dbZakl = TDbZakl::Current();
        TKSQLConnection& session = dbZakl.WDbLumravia();
        try {
            // Going from the end keeps the indexes valid: removing item 2 of 4 shifts item 3,
            // which has been asked about already, while 1 and 0 stay in place.
            for (int i = FAdresati->Count() - 1; i >= 0; --i) {
                const TAdresatZasilky& adresat = FAdresati->Item(i);
                // An addressee with a person is checked by the person, and by the organisation
                // when no person is given.
                const QString kontakt = adresat.IdOsoby.isEmpty() ? adresat.IdOrganizace : adresat.IdOsoby;
                if (!session.ExistujeVazba(idZasilky, kontakt, TypVazbyPrijemce)
                    && !session.ExistujeVazba(idZasilky, kontakt, TKTypVazby::RoleAviza))
                    continue;
                const QString otazka = QStringLiteral(
                    "Kontakt \"%1\" již je příjemcem zásilky.\r\nI přesto je možno pokračovat, zásilka mu v tom "
                    "případě bude avizována.\r\n\r\nChcete to tak ponechat ?").arg(session.DejNazevObjektu(kontakt));
                // Any answer other than yes removes the contact. The reference adresat must not be
                // used after Smaz, as its item is gone.
                if (dbZakl.DotazAnoNe(otazka) != mrYes) {
                    FAdresati->Smaz(i);
                    FKEditAdresati->ObnovText();
                    FKEditAdresati->setFocus();
                }
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KEditAdresatiExit"));
        }
    }
    // Reached after a reported database error too, so the button matches whatever is left in the
    // list.
    NastavOk();
}

void TFormDialogPostoupit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        FStorno->click();
        return;
    }
    // Ctrl+Enter confirms from anywhere in the dialog, also from the note, where a plain Enter is
    // needed for a new line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() & Qt::ControlModifier) {
        // The edit takes its text over first, because the OK button is judged by the list right
        // after.
        if (FKEditAdresati->hasFocus())
            FKEditAdresati->Prevezmi();
        NastavOk();
        // With no addressee the key is swallowed without closing the dialog.
        if (FOk->isEnabled())
            FOk->click();
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormDialogPostoupit::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    FKEditAdresati->setFocus();
}
