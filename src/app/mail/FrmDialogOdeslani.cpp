/*
 * Lets the user set the sending options of one mail and confirm them. SetQueMail attaches the mail
 * and comes first; Execute then loads the row into the controls, runs the dialog and writes back
 * when OK was pressed and a value differs from the row. Between loading and writing, the controls
 * themselves hold the user's choices. The wish to remove earlier mails and the wish to create a
 * task are not written to the row; the caller asks for them through the two query methods after
 * Execute.
 */
#include "app/mail/FrmDialogOdeslani.h"

#include "app/mail/model/KPrilohyMailu.h"

#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int BitPodpisu = TKWQueryMail::BitPodepsany;
constexpr int BitOdstranitPrilohy = TKWQueryMail::BitSmazatPrilohyPoOdeslani;
// Doubles as the "untouched" mark: a newly built retention group yields this value, and Zmeneno
// compares both groups with it.
const QString StandardniDoba = QStringLiteral("-1");

} // namespace

// A chosen period counts only with an item picked in the combo. "Po dobu" ticked over an empty
// combo falls through to "-1", the same as standard.
QString TFormDialogOdeslani::TUchovani::Hodnota() const
{
    if (Neuchovavat->isChecked())
        return QStringLiteral("0");
    if (PoDobu->isChecked() && !Obdobi->Hodnota().isEmpty())
        return Obdobi->Hodnota();
    return StandardniDoba;
}

TFormDialogOdeslani::TFormDialogOdeslani(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FDiakritika(new TKComboCiselnik(this)),
      FAltText(new QCheckBox(QStringLiteral("Připojit alternativní text"), this)),
      FPotvrzeni(new QCheckBox(QStringLiteral("Příjemce má potvrdit přijetí této zásilky"), this)),
      FVerejna(new QCheckBox(QStringLiteral("Poskytnout ostatním právo čtení této zásilky"), this)),
      FOdstranitPredchozi(new QCheckBox(QStringLiteral("Odstranit předchozí zásilky"), this)),
      FPodepsat(new QCheckBox(QStringLiteral("Digitálně podepsat tuto odesílanou zásilku"), this)),
      FOdstranitPrilohy(new QCheckBox(QStringLiteral("Odstranit přílohy v této zásilce po jejím odeslání"), this)),
      FDoUkolu(new QCheckBox(QStringLiteral("Vložit do úkolů"), this))
{
    setWindowTitle(QStringLiteral("Odeslání zásilky"));
    setProperty("HelpKeyword", QStringLiteral("FormDialogOdeslani_H"));
    auto* hlavni = new QVBoxLayout(this);
    auto* komentar = new QLabel(QStringLiteral("Zásilka bude vložena do Inboxu interních příjemců a předána poštovnímu "
                                               "serveru k odeslání externím příjemcům."),
                                this);
    komentar->setWordWrap(true);
    hlavni->addWidget(komentar);
    auto* formular = new QFormLayout;
    FDiakritika->setObjectName(QStringLiteral("CbDiakritika"));
    FDiakritika->SetJmenoCiselniku(QStringLiteral("DIA_EMAIL"));
    formular->addRow(QStringLiteral("Diakritika"), FDiakritika);
    hlavni->addLayout(formular);
    FOdstranitPrilohy->setToolTip(
        QStringLiteral("Zaškrtnutí této volby nemá žádný vliv na zdroj příloh, jde pouze o data této zásilky"));
    // FDoUkolu is left out here because it goes into the bottom row beside the buttons.
    for (QCheckBox* volba : {FAltText, FPotvrzeni, FVerejna, FOdstranitPredchozi, FPodepsat, FOdstranitPrilohy})
        hlavni->addWidget(volba);
    auto* skupiny = new QHBoxLayout;
    FUMe = VytvorUchovani(QStringLiteral("Uchovat u mě"));
    FUPrijemcu = VytvorUchovani(QStringLiteral("Uchovat u vnějš. příjemců"));
    skupiny->addWidget(FUMe.Skupina);
    skupiny->addWidget(FUPrijemcu.Skupina);
    hlavni->addLayout(skupiny);
    auto* dole = new QHBoxLayout;
    dole->addWidget(FDoUkolu);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("Zpět"), QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dole->addWidget(tlacitka);
    hlavni->addLayout(dole);
}

TFormDialogOdeslani::~TFormDialogOdeslani() = default;

// Builds one retention group and returns plain pointers to its widgets. Qt's parent chain from the
// dialog through the group box owns them, so copying the struct copies no widget and nothing here
// needs deleting.
TFormDialogOdeslani::TUchovani TFormDialogOdeslani::VytvorUchovani(const QString& titulek)
{
    TUchovani u;
    u.Skupina = new QGroupBox(titulek, this);
    auto* rozlozeni = new QVBoxLayout(u.Skupina);
    // The three buttons share the group box as parent, which makes them exclude one another. The
    // buttons of the second group have another parent, so a choice in one group does not disturb
    // the other.
    u.Standardni = new QRadioButton(QStringLiteral("Standardní dobu"), u.Skupina);
    u.Neuchovavat = new QRadioButton(QStringLiteral("Neuchovávat vůbec"), u.Skupina);
    u.PoDobu = new QRadioButton(QStringLiteral("Po dobu"), u.Skupina);
    u.Obdobi = new TKLookupCombo(u.Skupina);
    u.Obdobi->NaplnObdobi();
    u.Obdobi->setCurrentIndex(-1);
    u.Standardni->setChecked(true);
    rozlozeni->addWidget(u.Standardni);
    rozlozeni->addWidget(u.Neuchovavat);
    auto* radek = new QHBoxLayout;
    radek->addWidget(u.PoDobu);
    radek->addWidget(u.Obdobi, 1);
    rozlozeni->addLayout(radek);
    // The lambdas below outlive this call, so they capture copies of the pointers; a reference to
    // the local u would dangle after the return.
    TKLookupCombo* obdobi = u.Obdobi;
    QRadioButton* poDobu = u.PoDobu;
    // Picking a period ticks "Po dobu" for the user, so the period cannot be set while another
    // choice stays active.
    obdobi->OnClick = [poDobu](QObject*) { poDobu->setChecked(true); };
    // The opposite direction: ticking either of the other two empties the combo. toggled also
    // fires for the button being switched off, hence the test of zapnuto.
    for (QRadioButton* volba : {u.Standardni, u.Neuchovavat})
        connect(volba, &QRadioButton::toggled, obdobi, [obdobi](bool zapnuto) {
            if (zapnuto)
                obdobi->setCurrentIndex(-1);
        });
    return u;
}

// A name of 30 characters stays whole; one of 31 becomes its first 27 and "...", 30 in all. The
// name part of the title therefore stays within 30 characters.
QString TFormDialogOdeslani::Titulek(const QString& nazev)
{
    const QString zaklad = QStringLiteral("Odeslání zásilky");
    return zaklad + QStringLiteral(" - ") + (nazev.size() < 31 ? nazev : nazev.left(27) + QStringLiteral("..."));
}

// Null detaches the mail and restores the plain title; Execute then refuses to run. The diacritics
// key is loaded here and not again in NactiZRadku, so this must be called again if that column
// changes before Execute.
void TFormDialogOdeslani::SetQueMail(TKWQueryMail* mail)
{
    FMail = mail;
    if (!mail) {
        setWindowTitle(QStringLiteral("Odeslání zásilky"));
        return;
    }
    try {
        setWindowTitle(Titulek(mail->AktObjekt ? mail->AktObjekt->Nazev()
                                               : mail->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()));
        // The code list's default stands for an empty value: showing it is no change.
        FDiakritikaRadku = mail->FieldByName(QStringLiteral("DIAKRITIKA_EMAIL"))->AsString().trimmed();
        if (FDiakritikaRadku.isEmpty())
            FDiakritikaRadku = VychoziKlicCiselniku(FSession, QStringLiteral("DIA_EMAIL"));
        FDiakritika->SetHodnota(FDiakritikaRadku);
        FPotvrzeni->setChecked(mail->FieldByName(QStringLiteral("INFO_OPEN_EMAIL"))->AsInteger() > 0);
        FVerejna->setChecked(mail->FieldByName(QStringLiteral("PUBLIC_EMAIL"))->AsBoolean());
    } catch (std::exception& e) {
        // An exception leaves the mail attached and the controls filled as far as loading got.
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetQueMail"));
    }
}

// Relies on Execute having checked that FMail is set and active. It runs at each Execute, so
// confirmation and publishing, already shown by SetQueMail, are taken afresh from the row.
void TFormDialogOdeslani::NactiZRadku()
{
    TKWQueryMail& m = *FMail;
    // FindField is used because the dataset may lack this column; the form is then empty and the
    // box unticked.
    const TField* poleFormy = m.FindField(QStringLiteral("TEXT_FORM_OBJCT"));
    const QString forma = poleFormy ? poleFormy->AsString() : QString();
    FAltText->setChecked(forma == QLatin1String("R") || forma == QLatin1String("H"));
    // Display only: neither Zmeneno nor Zapis looks at this box.
    FAltText->setEnabled(false);
    FPotvrzeni->setChecked(m.FieldByName(QStringLiteral("INFO_OPEN_EMAIL"))->AsInteger() > 0);
    const qint32 flags = m.FieldByName(QStringLiteral("FLAGS_EMAIL"))->AsInteger();
    FPodepsat->setChecked(TKWQueryMail::BitJeNastaven(flags, BitPodpisu));
    TKSeznamPopisek popisky(&FSession);
    popisky.NactiZTextu(m.FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString(), QString(), true);
    // With no attachment listed, the box is locked and unticked whatever the flag says. A flag bit
    // still set then differs from the box, so OK clears it.
    FOdstranitPrilohy->setEnabled(popisky.Count() > 0);
    FOdstranitPrilohy->setChecked(popisky.Count() > 0 && TKWQueryMail::BitJeNastaven(flags, BitOdstranitPrilohy));
    const QString id = m.GetIdObjektu();
    // The tests go from cheap to costly: JeOdpovedi is asked only for a mail that is not being
    // inserted and has an id.
    FOdstranitPredchozi->setEnabled(m.State() != TDataSetState::dsInsert && !id.isEmpty() && JeOdpovedi(FSession, id));
    auto* uzivatel = dynamic_cast<TKUserLumra*>(FSession.UserLumra());
    const bool soukroma = uzivatel && uzivatel->SoukromaPosta();
    // Without private mail the box is shown ticked and locked, whatever the row holds. Zmeneno and
    // Zapis skip a locked box, so the forced tick does not reach the row.
    FVerejna->setChecked(soukroma ? m.FieldByName(QStringLiteral("PUBLIC_EMAIL"))->AsBoolean() : true);
    FVerejna->setEnabled(soukroma);
}

// Mirrors Zapis: a value written there must be compared here too, or changing it alone would be
// lost. Retention is not loaded from the row, so a group counts as changed whenever it holds
// anything but standard.
bool TFormDialogOdeslani::Zmeneno() const
{
    const TKWQueryMail& m = *FMail;
    const qint32 flags = m.FieldByName(QStringLiteral("FLAGS_EMAIL"))->AsInteger();
    // A publishing box the user cannot change is no change of his.
    return FDiakritika->Hodnota() != FDiakritikaRadku
           || (FVerejna->isEnabled() && FVerejna->isChecked() != m.FieldByName(QStringLiteral("PUBLIC_EMAIL"))->AsBoolean())
           || FPotvrzeni->isChecked() != (m.FieldByName(QStringLiteral("INFO_OPEN_EMAIL"))->AsInteger() > 0)
           || FPodepsat->isChecked() != TKWQueryMail::BitJeNastaven(flags, BitPodpisu)
           || FOdstranitPrilohy->isChecked() != TKWQueryMail::BitJeNastaven(flags, BitOdstranitPrilohy)
           || FUMe.Hodnota() != StandardniDoba || FUPrijemcu.Hodnota() != StandardniDoba;
}

void TFormDialogOdeslani::Zapis()
{
    TKWQueryMail& m = *FMail;
    // Only a row found browsing is put into edit and posted here. A row the caller is already
    // editing or inserting gets the values and stays open for the caller to post.
    const bool zahajeno = m.State() == TDataSetState::dsBrowse;
    if (zahajeno)
        m.Edit();
    try {
        m.FieldByName(QStringLiteral("DIAKRITIKA_EMAIL"))->SetAsString(FDiakritika->Hodnota());
        if (FVerejna->isEnabled())
            m.FieldByName(QStringLiteral("PUBLIC_EMAIL"))->SetAsBoolean(FVerejna->isChecked());
        m.FieldByName(QStringLiteral("INFO_OPEN_EMAIL"))->SetAsInteger(FPotvrzeni->isChecked() ? 1 : 0);
        TField* pole = m.FieldByName(QStringLiteral("FLAGS_EMAIL"));
        // Both bits are folded into one number based on the field's current flags, so the field is
        // written once.
        qint32 flags = TKWQueryMail::NastavBit(pole->AsInteger(), BitPodpisu, FPodepsat->isChecked());
        flags = TKWQueryMail::NastavBit(flags, BitOdstranitPrilohy, FOdstranitPrilohy->isChecked());
        pole->SetAsInteger(flags);
        // Both qualifiers are written even when another option caused the write, so an untouched
        // group stores "-1".
        m.NastavKval(QStringLiteral("PlatnostOdes"), FUMe.Hodnota());
        m.NastavKval(QStringLiteral("PlatnostPrij"), FUPrijemcu.Hodnota());
        if (zahajeno)
            m.Post();
    } catch (...) {
        // Undoes only an edit begun here; a row opened by the caller keeps its state. The state is
        // tested again because the failure may have come when the row was no longer in edit.
        if (zahajeno && m.State() != TDataSetState::dsBrowse)
            m.Cancel();
        throw;
    }
}

// True means confirmed, even if nothing differed and nothing was written. False covers a missing
// mail, any other way of closing, and an exception, including one raised by Zapis after the user
// pressed OK.
bool TFormDialogOdeslani::Execute()
{
    if (!FMail || !FMail->Active()) {
        if (TKBaseUser* uzivatel = FSession.UserLumra())
            uzivatel->MsgInfo(QStringLiteral("Dialog nemá určenou zásilku"), QString(), 0, 0, kve_0, QString());
        return false;
    }
    try {
        NactiZRadku();
        const bool potvrzeno = TKModalRunner::Current().Spust(*this) == mrOk;
        if (potvrzeno && Zmeneno())
            Zapis();
        return potvrzeno;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
        return false;
    }
}

bool TFormDialogOdeslani::DejOdstranitPredchozi() const
{
    // NactiZRadku locks this box without unticking it, so a tick left from an earlier run has to
    // be ignored while the box is locked.
    return FOdstranitPredchozi->isEnabled() && FOdstranitPredchozi->isChecked();
}

bool TFormDialogOdeslani::VlozitDoUkolu() const
{
    return FDoUkolu->isChecked();
}
