/*
 * Collects the default mail addresses of a set of contact objects and lets the user tick which of
 * them go into a mail. Inicializuj adds each accepted address to FKandidati and a row to FSeznam,
 * so index i means the same addressee in both, and Execute relies on that when it copies the
 * ticked rows to Cil. The caller sets Cil and fills the candidates before Execute, because an
 * empty candidate list ends it with a message and no dialog.
 */
#include "app/mail/FrmDialogAdresatiCheck.h"

#include "app/viewers/base/FmeView.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormDialogAdresatiCheck::TFormDialogAdresatiCheck(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FSeznam(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Seznam adresátů"));
    auto* hlavni = new QVBoxLayout(this);
    auto* komentar = new QLabel(QStringLiteral("Jsou otevřené prohlížeče kontaktů a je pravděpodobné, že chcete odesílat "
                                               "zásilku někomu z nich. Označte tedy adresy, které chcete v zásilce použít."),
                                this);
    komentar->setWordWrap(true);
    hlavni->addWidget(komentar);
    FSeznam->setObjectName(QStringLiteral("CheckListBox"));
    hlavni->addWidget(FSeznam, 1);
    auto* dole = new QHBoxLayout;
    auto* vse = new QPushButton(QStringLiteral("Vše"), this);
    vse->setToolTip(QStringLiteral("Vybrat v seznam všechny adresáty"));
    connect(vse, &QPushButton::clicked, this, [this] { Zaskrtni(true); });
    auto* nic = new QPushButton(QStringLiteral("Nic"), this);
    nic->setToolTip(QStringLiteral("Zrušit výběr adresátů"));
    connect(nic, &QPushButton::clicked, this, [this] { Zaskrtni(false); });
    dole->addWidget(vse);
    dole->addWidget(nic);
    auto* tlacitka = new QDialogButtonBox(this);
    tlacitka->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dole->addWidget(tlacitka);
    hlavni->addLayout(dole);
    resize(420, 300);
}

TFormDialogAdresatiCheck::~TFormDialogAdresatiCheck() = default;

// Both containers are emptied together, which keeps their indexes in step. Filling does not call
// this, so a second fill without it appends to the earlier candidates.
void TFormDialogAdresatiCheck::Clear()
{
    FKandidati.clear();
    FSeznam->clear();
}

void TFormDialogAdresatiCheck::InicializujPodleProhlizecu()
{
    std::vector<const TKDatObjekt*> objekty;
    // A null from GetAktObj may be pushed here, because Inicializuj skips null entries.
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (auto* prohlizec = qobject_cast<TFmView*>(okno))
            objekty.push_back(prohlizec->GetAktObj());
    Inicializuj(objekty);
}

void TFormDialogAdresatiCheck::Inicializuj(const std::vector<const TKDatObjekt*>& objekty)
{
    for (const TKDatObjekt* objekt : objekty) {
        // Accepts class codes that begin with OBSU, except OBSUDL, and needs an id because the
        // address lookup runs on it. OBSUOS passes; OBSUDL does not.
        if (!objekt || !objekt->KodTridy().startsWith(QLatin1String("OBSU"))
            || objekt->KodTridy() == QLatin1String("OBSUDL") || objekt->Id().isEmpty())
            continue;
        // The try sits inside the loop, so a contact whose lookup throws is reported and the
        // remaining ones are still offered.
        try {
            TAdresatZasilky adresat;
            if (!adresat.NactiDfltElAdr(&FSession, objekt->Id(), QString(), QStringLiteral("E")) || adresat.JePrazdny())
                continue;
            adresat.DruhKopie = k_dkOrig;
            FKandidati.push_back(adresat);
            auto* polozka = new QListWidgetItem(adresat.Adresa, FSeznam);
            polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
            polozka->setCheckState(Qt::Unchecked);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("InicializujPodleProhlizecu"));
        }
    }
}

void TFormDialogAdresatiCheck::Zaskrtni(bool vse)
{
    for (int i = 0; i < FSeznam->count(); ++i)
        FSeznam->item(i)->setCheckState(vse ? Qt::Checked : Qt::Unchecked);
}

bool TFormDialogAdresatiCheck::Execute()
{
    if (FKandidati.empty()) {
        if (TKBaseUser* uzivatel = FSession.UserLumra())
            uzivatel->MsgInfo(QStringLiteral("Dialog pro výběr adresátů neobsahuje žádného adresáta.\r\nDialog nebude zobrazen."),
                              QString(), 0, 0, kve_0, QString());
        return false;
    }
    // Ticks are set afresh on each call, so choices from an earlier showing do not carry over.
    Zaskrtni(true);
    const bool ok = TKModalRunner::Current().Spust(*this) == mrOk;
    // With no target, or with nothing ticked, OK still returns true and adds nothing.
    if (ok && Cil)
        for (int i = 0; i < FSeznam->count(); ++i)
            if (FSeznam->item(i)->checkState() == Qt::Checked)
                Cil->AddAdresa(FKandidati.at(i));
    return ok;
}
