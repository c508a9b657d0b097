/*
 * Lists the users who hold a given role in a given group and opens the viewer of the chosen one.
 * The group and the role arrive separately and in either order; each setter stores the id, shows
 * the name and calls Obnov, which fills the list only once both ids are known. Each row carries
 * the user's code beside the visible name, and that code is what OtevriUzivatele and Drzitele work
 * from.
 */
#include "app/contacts/FramUserGroup.h"

#include "app/contacts/model/KSkupinyUzivatelu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrameUserGroup::TFrameUserGroup(QWidget* parent, TKSQLConnection& session) : QWidget(parent), FSession(session)
{
    setObjectName(QStringLiteral("FramUsers"));
    auto* svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    FLblSkupina = new QLabel(this);
    FLblSkupina->setObjectName(QStringLiteral("LblSkupina"));
    FLblRole = new QLabel(this);
    FLblRole->setObjectName(QStringLiteral("LblRole"));
    // The label's own font is copied and only made bold, so its family and size stay.
    QFont tucne = FLblRole->font();
    tucne.setBold(true);
    FLblRole->setFont(tucne);
    svisle->addWidget(FLblSkupina);
    svisle->addWidget(FLblRole);
    FUzivatele = new QListWidget(this);
    FUzivatele->setObjectName(QStringLiteral("LbUzivatele"));
    connect(FUzivatele, &QListWidget::itemDoubleClicked, this, &TFrameUserGroup::OtevriUzivatele);
    svisle->addWidget(FUzivatele, 1);
    auto* tlacitka = new QHBoxLayout;
    FProhlizec = new QPushButton(QStringLiteral("Uživatel"), this);
    FProhlizec->setObjectName(QStringLiteral("BtnProhlizec"));
    FProhlizec->setToolTip(QStringLiteral("Otevřít prohlížeč uživatele"));
    connect(FProhlizec, &QPushButton::clicked, this, &TFrameUserGroup::OtevriUzivatele);
    tlacitka->addWidget(FProhlizec);
    tlacitka->addStretch(1);
    svisle->addLayout(tlacitka);
}

TFrameUserGroup::~TFrameUserGroup() = default;

void TFrameUserGroup::SetSkupina(const TKDatObjekt* skupina)
{
    // Only the id and the name are taken, so the object is not needed after the call. None empties
    // the label and, through Obnov, the list.
    FIdSkupiny = skupina ? skupina->Id() : QString();
    FLblSkupina->setText(skupina ? skupina->Nazev() : QString());
    Obnov();
}

void TFrameUserGroup::SetRole(const TKDatObjekt* role)
{
    FIdRole = role ? role->Id() : QString();
    FLblRole->setText(role ? role->Nazev() : QString());
    Obnov();
}

void TFrameUserGroup::Obnov()
{
    // Cleared before the ids are checked, so users of the previous group or role never remain when
    // one of the two is missing.
    FUzivatele->clear();
    if (FIdSkupiny.isEmpty() || FIdRole.isEmpty()) {
        FProhlizec->setEnabled(false);
        return;
    }
    try {
        for (const TKKodNazev& drzitel : KSkupinyUzivatelu::DrziteleRole(FSession, FIdSkupiny, FIdRole)) {
            auto* radek = new QListWidgetItem(drzitel.Nazev, FUzivatele);
            // The code is stored out of sight in the row, because the visible name alone could not
            // open the viewer.
            radek->setData(Qt::UserRole, drzitel.Kod);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFrameUserGroup.Obnov"));
    }
    // Selecting the first row gives the button a user to open at once; after the clearing there is
    // no current row.
    if (FUzivatele->count() > 0)
        FUzivatele->setCurrentRow(0);
    // Decided by what the list really holds, so the button is also off when the read failed or
    // found nobody.
    FProhlizec->setEnabled(FUzivatele->count() > 0);
}

QStringList TFrameUserGroup::Drzitele() const
{
    QStringList drzitele;
    // One text per row in the order of the list: code 12 with the name Admin gives "12: Admin".
    for (int i = 0; i < FUzivatele->count(); ++i)
        drzitele << FUzivatele->item(i)->data(Qt::UserRole).toString() + QStringLiteral(": ")
                        + FUzivatele->item(i)->text();
    return drzitele;
}

// Serves both the button and a double click. It reads the current row instead of the signal's
// argument, and does nothing when there is none.
void TFrameUserGroup::OtevriUzivatele()
{
    if (const QListWidgetItem* radek = FUzivatele->currentItem())
        TGlobAkce::Current().OtevriProhlizecId(radek->data(Qt::UserRole).toString(), window(), false);
}
