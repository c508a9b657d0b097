/*
 * Lets the user pick one of several contacts that hold the same sender address. SetZasilka or
 * SetAdresa sets the address to look for; Execute then loads the candidates, fills the list, runs
 * the dialog modally and keeps the chosen candidate's IdEladr in FIdZvolene. Row n of FSeznam is
 * element n of FKandidati, so the list must not be sorted or changed without the vector.
 */
#include "app/mail/FrmDialogOdesilatelVyber.h"

#include "app/mail/model/KOdesilatelZasilky.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormDialogOdesilatelVyber::TFormDialogOdesilatelVyber(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner),
      FSession(session),
      FKomentar(new QLabel(this)),
      FLbZasilka(new QLabel(this)),
      FLbOdesilatel(new QLabel(this)),
      FSeznam(new QTreeWidget(this)),
      FVybrat(new QPushButton(QStringLiteral("Vybrat"), this)),
      FZobrazit(new QPushButton(QStringLiteral("Zobrazit kontakt"), this))
{
    setObjectName(QStringLiteral("FormDialogOdesilatelVyber"));
    setWindowTitle(QStringLiteral("Výběr odesílatele z více možných"));
    auto* hlavni = new QVBoxLayout(this);
    FKomentar->setObjectName(QStringLiteral("KStatTextComment"));
    FKomentar->setWordWrap(true);
    hlavni->addWidget(FKomentar);
    FLbZasilka->setObjectName(QStringLiteral("KLbZasilkaValue"));
    FLbOdesilatel->setObjectName(QStringLiteral("KLbOdesilatelValue"));
    hlavni->addWidget(FLbZasilka);
    hlavni->addWidget(FLbOdesilatel);
    FSeznam->setObjectName(QStringLiteral("KDBGridSeznam"));
    FSeznam->setRootIsDecorated(false);
    FSeznam->setHeaderLabels({QStringLiteral("Kontakt"), QStringLiteral("ve spojení s")});
    FSeznam->header()->resizeSection(0, 170);
    hlavni->addWidget(FSeznam, 1);
    auto* dole = new QHBoxLayout;
    FZobrazit->setObjectName(QStringLiteral("BtnKontaktView"));
    dole->addWidget(FZobrazit);
    dole->addStretch(1);
    FVybrat->setObjectName(QStringLiteral("KBitBtnOk"));
    dole->addWidget(FVybrat);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("KBitBtnCancel"));
    // By Qt's rules Enter presses the default button unless another button has the focus, so Enter
    // in the list cancels and does not confirm the preselected row.
    storno->setDefault(true);
    dole->addWidget(storno);
    hlavni->addLayout(dole);
    connect(FVybrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(FSeznam, &QTreeWidget::currentItemChanged, this, [this] { ObnovAkce(); });
    connect(FSeznam, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!FKandidati.empty())
            accept();
    });
    connect(FZobrazit, &QPushButton::clicked, this, [this] {
        // Without a current item the index is -1, so the user is warned before FKandidati is
        // accessed.
        const int radek = FSeznam->indexOfTopLevelItem(FSeznam->currentItem());
        if (radek < 0) {
            UpozorniUzivatele(FSession, QStringLiteral("V tabulce není vybraný kontakt."));
            return;
        }
        const TKandidatOdesilatele& k = FKandidati.at(radek);
        // The current column decides which contact opens: column 1 opens the connected one if it
        // has an id; in any other case the contact of the row opens.
        const QString id = FSeznam->currentColumn() == 1 && !k.IdVeSpojeni.isEmpty() ? k.IdVeSpojeni : k.IdKontaktu;
        TGlobAkce::Current().OtevriProhlizecId(id, this, true);
    });
    resize(439, 316);
    setMinimumSize(400, 300);
}

TFormDialogOdesilatelVyber::~TFormDialogOdesilatelVyber() = default;

void TFormDialogOdesilatelVyber::SetZasilka(const QString& idMailu)
{
    FLbZasilka->clear();
    FUlozena.clear();
    FHledana.clear();
    QString cista = QStringLiteral("??");
    if (!idMailu.isEmpty()) {
        try {
            FLbZasilka->setText(FSession.DejNazevObjektu(idMailu));
            FUlozena = NactiOdesilateleZasilky(FSession, idMailu).Adresa;
            QString poznamka;
            cista = FSession.DejEladrCistou(u'E', SchrankaZTextu(FUlozena), poznamka);
            FHledana = cista;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("SetZasilka"));
        }
    }
    FKomentar->setText(QStringLiteral("Při příjmu zprávy nebylo možno jednoznačně určit odesílatele podle adresy <%1>. "
                                      "Bylo nalezeno několik kontaktů s touto adresou. Vyberte kontakt, kterému "
                                      "adresa patří.")
                           .arg(cista));
    ObnovPopisAdresy();
}

// Replaces only the address to look for, as given and without normalising. Call it after
// SetZasilka, which would overwrite it.
void TFormDialogOdesilatelVyber::SetAdresa(const QString& adresa)
{
    FHledana = adresa;
    ObnovPopisAdresy();
}

void TFormDialogOdesilatelVyber::ObnovPopisAdresy()
{
    FLbOdesilatel->setText(FUlozena != FHledana ? FUlozena + QStringLiteral(" => ") + FHledana : FHledana);
}

// The view button follows the text of the current cell, so an empty second column disables it. The
// max keeps a column of -1 from being used.
void TFormDialogOdesilatelVyber::ObnovAkce()
{
    FVybrat->setEnabled(!FKandidati.empty() && FSeznam->currentItem());
    const QTreeWidgetItem* radek = FSeznam->currentItem();
    const QString text = radek ? radek->text(std::max(FSeznam->currentColumn(), 0)) : QString();
    FZobrazit->setEnabled(!text.isEmpty());
    FZobrazit->setToolTip(text);
}

bool TFormDialogOdesilatelVyber::Execute()
{
    FIdZvolene.clear();
    FSeznam->clear();
    FKandidati.clear();
    try {
        // If the search throws, the dialog still opens, with an empty list and "Vybrat" disabled.
        FKandidati = KandidatiOdesilatele(FSession, FHledana);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
    }
    for (const TKandidatOdesilatele& k : FKandidati)
        FSeznam->addTopLevelItem(new QTreeWidgetItem({k.Kontakt, k.VeSpojeni}));
    // The first candidate is preselected, so "Vybrat" is usable at once.
    if (QTreeWidgetItem* prvni = FSeznam->topLevelItem(0))
        FSeznam->setCurrentItem(prvni);
    FKomentar->setVisible(JeAsistenceUzivatele());
    ObnovAkce();
    const bool ok = TKModalRunner::Current().Spust(*this) == mrOk;
    // The row is read before the list is cleared below, as clearing drops the current item.
    const int radek = FSeznam->indexOfTopLevelItem(FSeznam->currentItem());
    if (ok && radek >= 0)
        FIdZvolene = FKandidati.at(radek).IdEladr;
    FSeznam->clear();
    // A candidate with an empty IdEladr counts as no choice, even when the dialog was accepted.
    return ok && !FIdZvolene.isEmpty();
}
