/*
 * Runs a modal picker around one embedded frame and copies the confirmed choice into the fields of
 * a row. SetPole only stores the field pointers, so it has to come before Vyber, and the fields
 * must still exist while Vyber runs. Vyber seeds the frame from the fields' present values, shows
 * the form and, after mrOk, writes back through Zapis the parts that belong to the chosen level.
 */
#include "app/contacts/FrmStatyMista.h"

#include "app/contacts/FramDialogStatMisto.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TFormStatyMista::TFormStatyMista(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormStatyMista"));
    setWindowTitle(QStringLiteral("Státy, kraje, okresy, místa"));
    auto* rozvrh = new QVBoxLayout(this);
    FFrame = new TFrameDialogStatMisto(this);
    rozvrh->addWidget(FFrame);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* vybrat = tlacitka->addButton(QStringLiteral("Vybrat"), QDialogButtonBox::AcceptRole);
    vybrat->setDefault(true);
    tlacitka->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
    rozvrh->addWidget(tlacitka);
    // One action stands for the confirmation: the button triggers it and Vyber hands it to the
    // frame, so either way passes the LzeZavrit check, and a refusal leaves the dialog open.
    FVolba = new QAction(this);
    connect(FVolba, &QAction::triggered, this, [this] {
        if (FFrame->LzeZavrit())
            done(mrOk);
    });
    connect(tlacitka, &QDialogButtonBox::accepted, FVolba, &QAction::trigger);
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { done(mrCancel); });
}

void TFormStatyMista::SetPole(TField* stat, TField* kraj, TField* okres, TField* psc)
{
    FStat = stat;
    FKraj = kraj;
    FOkres = okres;
    FPsc = psc;
}

// An equal value is not written, so the row gets no needless change. A field whose data set is not
// in edit or insert state is skipped silently.
void TFormStatyMista::Zapis(TField* pole, const QString& hodnota)
{
    if (!pole || pole->AsString() == hodnota)
        return;
    const TDataSet* data = pole->DataSet();
    if (data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert))
        pole->SetAsString(hodnota);
}

bool TFormStatyMista::Vyber(int uroven)
{
    const auto hodnota = [](const TField* pole) { return pole ? pole->AsString() : QString(); };
    // Cleared before the dialog shows, so a cancelled run does not leave the place of an earlier
    // one.
    FMisto.clear();
    FFrame->SetUroven(uroven);
    FFrame->Pripoj(FVolba, hodnota(FStat), hodnota(FKraj), hodnota(FOkres), hodnota(FPsc));
    FFrame->FokusNaHledani();
    const bool potvrzeno = ZobrazFormular(this, true) == mrOk;
    if (potvrzeno) {
        // The state goes first: in a row whose changes run through ZmenaPoleAdresy, a new state
        // clears postcode, region and district, which would wipe values written before it.
        Zapis(FStat, FFrame->DejStat());
        // A postcode brings its own region and district.
        if (uroven >= 1 && uroven <= 2)
            Zapis(FKraj, FFrame->DejKraj());
        if (uroven == 2)
            Zapis(FOkres, FFrame->DejOkres());
        if (uroven == 3) {
            Zapis(FPsc, FFrame->DejPsc());
            FMisto = FFrame->DejMisto();
        }
    }
    FFrame->Vycisti();
    return potvrzeno;
}
