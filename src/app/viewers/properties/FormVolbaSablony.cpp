/*
 * Offers the sources a new object can start from and writes the choice into the request. Priprav
 * must run first: it fills the list and FIds in parallel, with the object to copy in front of the
 * templates, and settles the request itself when there are fewer than two sources. When it returns
 * true, Zobraz runs the window and uses the selected row as an index into FIds.
 */
#include "app/viewers/properties/FormVolbaSablony.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KPanely.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// The templates of the class (its code a prefix) that the server lets the
// user read, in their order.
const QString SqlPredloh = QStringLiteral(
    "SELECT s.ID_SABLO, o.NAZEV_OBJCT from TSABLO s, TOBJCT o where o.ID_OBJCT = s.ID_SABLO and o.SABLONA_OBJCT "
    "and not o.DELETED_OBJCT and o.TRIDA_OBJCT .= :<KodTridy");
// Kept apart from the select so that the extra condition can be inserted between the where clause
// and the ordering.
const QString SqlPoradiPredloh = QStringLiteral(" order by s.PORADI_SABLO, o.NAZEV_OBJCT");

} // namespace

TFormVolbaSablony::TFormVolbaSablony(QWidget* owner) : TKForm(owner, k_mpsNone)
{
    setObjectName(QStringLiteral("FormVolbaSablony"));
    setWindowTitle(QStringLiteral("Volba předlohy"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(new QLabel(QStringLiteral("Nový objekt vytvořit podle:"), this));
    FSeznam = new QListWidget(this);
    FSeznam->setObjectName(QStringLiteral("LbPredlohy"));
    rozvrh->addWidget(FSeznam);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    FOk = new TKBitBtn(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FStorno = new TKBitBtn(QStringLiteral("Storno"), this);
    FStorno->setObjectName(QStringLiteral("BtnCancel"));
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FStorno);
    rozvrh->addLayout(tlacitka);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(FSeznam, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    SetCancelButton(FStorno);
}

TFormVolbaSablony::~TFormVolbaSablony() = default;

void TFormVolbaSablony::SetPodminka(const QString& podminka, const TKSQLArgs& argumenty)
{
    FPodminka = podminka;
    FArgumenty = argumenty;
}

bool TFormVolbaSablony::Priprav(TKBaseZadostOprohlizec& zadost)
{
    FSeznam->clear();
    FIds.clear();
    const TKDatObjekt* zdroj = zadost.Sablona();
    // Empty when the request has no source or the source has no id; no copy row is offered then.
    FIdKopie = zdroj ? zdroj->Id() : QString();
    if (!FIdKopie.isEmpty()) {
        FIds << FIdKopie;
        FSeznam->addItem(QStringLiteral("Kopie objektu \"%1\"").arg(zdroj->Nazev()));
    }
    // KodTridy is added to a local copy, so calling Priprav again does not pile up arguments in
    // FArgumenty.
    TKSQLArgs argumenty = FArgumenty;
    argumenty.push_back(SQLArgText(QStringLiteral("KodTridy"), zadost.DejKodTridy()));
    // The brackets keep an "or" inside the condition from widening the selection: "a or b" becomes
    // "and (a or b)", still bound by the class and the other tests.
    TKCteni cteni(&TDbZakl::Current().WDbLumravia(),
                  SqlPredloh + (FPodminka.isEmpty() ? QString() : QStringLiteral(" and (") + FPodminka + u')')
                      + SqlPoradiPredloh,
                  argumenty);
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        const QString id = data.FieldByName(QStringLiteral("ID_SABLO"))->AsString();
        // The object to copy may itself be a template; it is already in the list as the copy.
        if (id == FIdKopie)
            continue;
        FIds << id;
        FSeznam->addItem(QStringLiteral("Šablona \"%1\"").arg(data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()));
    }
    // A copy plus one template makes two and needs the window; one template alone does not. Row 0
    // is preselected, so OK without a click takes the first source.
    if (FIds.size() > 1) {
        FSeznam->setCurrentRow(0);
        return true;
    }
    // Nothing to choose: the only source there is, else a plain new object.
    if (FIds.isEmpty()) {
        zadost.SetRezim(kzp_Novy);
        zadost.SetSablona(nullptr);
    } else {
        // A single source gives kzp_Kopie even when it is a template, whereas a template picked in
        // Zobraz gives kzp_ZeSablony.
        zadost.SetRezim(kzp_Kopie);
        TKDatObjekt jediny;
        jediny.SetId(FIds.first());
        zadost.SetSablona(FIds.first() == FIdKopie ? zdroj : &jediny);
    }
    zadost.SetSablonaUrcena(1);
    return false;
}

bool TFormVolbaSablony::Zobraz(TKBaseZadostOprohlizec& zadost)
{
    // A cancel and an OK with no row selected both end as -1 and share the branch that clears the
    // source.
    const int radek = ZobrazFormular(this, true) == mrOk ? FSeznam->currentRow() : -1;
    if (radek < 0 || radek >= FIds.size()) {
        zadost.SetSablona(nullptr);
        return false;
    }
    if (FIds[radek] != FIdKopie) {
        TKDatObjekt predloha;
        predloha.SetId(FIds[radek]);
        zadost.SetSablona(&predloha);
        zadost.SetRezim(kzp_ZeSablony);
    } else {
        // The request still holds the object to copy as its source, so just the mode is set.
        zadost.SetRezim(kzp_Kopie);
    }
    zadost.SetSablonaUrcena(1);
    return true;
}
