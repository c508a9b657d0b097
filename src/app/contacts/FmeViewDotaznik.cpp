/*
 * Shows and edits a questionnaire on top of TFmViewKomunikace, with most editors bound straight to
 * the query's fields. The "Přijato" checkbox has no field of its own: it stands for whether
 * DAT_VZNIK_OBJCT holds a date. A click therefore writes or clears that date, and loading an
 * object sets the mark from it. The constructor connects the query first, then builds the detail
 * page and the print submenu.
 */
#include "app/contacts/FmeViewDotaznik.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {
// The constructor and Registruj share this code, so the viewer is registered for the same class it
// opens.
const QString TridaDotazniku = QStringLiteral("OBKODO");
}

TFmViewDotaznik::TFmViewDotaznik(QWidget* owner)
    : TFmViewKomunikace(owner, TridaDotazniku, QStringLiteral("ID_ACTOR_DOTAZ"))
{
    setObjectName(QStringLiteral("FmViewDotaznik"));
    FQueDotaznik = new TKWQueryDotaznik(nullptr);
    PripojDotaz(FQueDotaznik, QStringLiteral("QueDotaznik"));
    VytvorDetail();
    VytvorTisk();
    resize(size().expandedTo(QSize(720, 540)));
}

void TFmViewDotaznik::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDotaznik(vlastnik); };
    RegistrujProhlizec(TridaDotazniku, QStringLiteral("TFmViewDotaznik"), QStringLiteral("Prohlížeč dotazníku"), trida,
                       false, 0);
}

void TFmViewDotaznik::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Names the editor and binds it to one field. The auto parameter keeps the editor's own type
    // in the result, so calls such as SetKodTridy and setReadOnly work on it without a cast.
    const auto svaz = [zdroj](auto* prvek, const char* jmeno, const char* pole) {
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(pole));
        return prvek;
    };
    auto* rozvrh = new QVBoxLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    auto* actor = svaz(new TKDBEditObjekt(hlavicka), "EdObjActor", "ID_ACTOR_DOTAZ");
    actor->SetKodTridy(QStringLiteral("OBSU"));
    form->addRow(QStringLiteral("Odesílatel / Adresát"), actor);
    form->addRow(QStringLiteral("Značka protistrany"), svaz(new TKDBEdit(hlavicka), "DBEditZnacka", "ZNACKA_ACTOR_DOTAZ"));
    form->addRow(QStringLiteral("Číslo dotazníku"), svaz(new TKDBEdit(hlavicka), "DBEditCislo", "CISLO_OBJCT"));
    FChBoxPrij = new TKCheckBox(hlavicka);
    FChBoxPrij->setObjectName(QStringLiteral("ChBoxPrij"));
    FChBoxPrij->setText(QStringLiteral("Přijato"));
    // clicked comes from the user's action and not from setChecked, so marking the box while
    // loading does not write a date. With toggled it would.
    connect(FChBoxPrij, &QCheckBox::clicked, this, [this] { ChBoxPrijClick(); });
    auto* datum = svaz(new TKDBEdit(hlavicka), "DBEditDatum", "DAT_VZNIK_OBJCT");
    // In this form the date is changed through the checkbox beside it, not by typing.
    datum->setReadOnly(true);
    form->addRow(FChBoxPrij, datum);
    auto* souvisi = svaz(new TKDBEditObjekt(hlavicka), "KDBEdObjVecUser", "ID_VEC_KOMUN");
    souvisi->SetKodTridy(QStringLiteral("OB"));
    form->addRow(QStringLiteral("Souvisí s "), souvisi);
    auto* autor = svaz(new TKDBEditObjekt(hlavicka), "EdObjAutor", "ID_AUTOR_OBJCT");
    autor->SetKodTridy(QStringLiteral("OBSUOSUZ"));
    form->addRow(QStringLiteral("Vložil"), autor);
    auto* nazev = svaz(new TKDBEdit(hlavicka), "DBEditNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), nazev);
    rozvrh->addWidget(hlavicka);
    // The stretch factor gives the spare height to the text.
    rozvrh->addWidget(svaz(new TKDBMemo(detail), "DBMemoText", "TEXT_OBJCT"), 1);
    SetPrvniEdit(nazev);
}

void TFmViewDotaznik::VytvorTisk()
{
    FSubMnTisk = new TKXSubmenuItem(QStringLiteral("Tisk"), this);
    FSubMnTisk->setObjectName(QStringLiteral("SubMnTiskDotazniku"));
    FSubMnTisk->SetImageIndex(61);
    // Adds one print command. zprava is captured by value because the slot runs long after this
    // call has ended, while the query is looked up at the click.
    const auto tisk = [this](const char* jmeno, const QString& text, const QString& zprava) {
        QAction* akce = FSubMnTisk->Menu()->addAction(text);
        akce->setObjectName(QLatin1String(jmeno));
        connect(akce, &QAction::triggered, this, [this, zprava] { QueObjekt()->ZpravaInfo(zprava, 0); });
    };
    tisk("ActTiskDopisu", QStringLiteral("Tisk dopisu"), QStringLiteral("TFmViewDotaznik.ActTiskDopisuExecute"));
    tisk("ActTiskObjektu", QStringLiteral("Tisk objektu"), QStringLiteral("TFmViewDotaznik.ActTiskObjektuExecute"));
    // If the dock has no toolbar of this name, the submenu is simply not placed on one.
    if (auto* spendlik = DockProhlizec()->findChild<TKXToolBar*>(QStringLiteral("TBXToolbarSpendlik")))
        spendlik->OdlozPolozky({FSubMnTisk});
    // A QMenu is itself a popup, so its entry in the menu bar is hidden through menuAction. A
    // missing main menu or submenu is skipped.
    if (QMenu* zdedeny = MainMenu() ? MainMenu()->findChild<QMenu*>(QStringLiteral("SubMnTisk")) : nullptr)
        zdedeny->menuAction()->setVisible(false);
}

// Outside editing the record is left alone. Checking the box stores the time asked from the
// database connection, not the workstation's clock; unchecking it clears the date.
void TFmViewDotaznik::ChBoxPrijClick()
{
    if (!JeVEditaci(FQueDotaznik))
        return;
    if (FChBoxPrij->isChecked())
        FQueDotaznik->SetDatVznik(TDbZakl::Current().WDbLumravia().DejCasServeru());
    else
        DatVznikClear(FQueDotaznik);
}

void TFmViewDotaznik::NactiDataPoZmeneObjektu()
{
    TFmViewKomunikace::NactiDataPoZmeneObjektu();
    const TField* datum = FQueDotaznik->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    // A missing field counts as not received, the same as a null date.
    FChBoxPrij->setChecked(datum && !datum->IsNull());
}

// The checkbox is not bound to the dataset, so it is enabled by hand, under the same condition
// that ChBoxPrijClick tests before writing.
void TFmViewDotaznik::RefrEnabEdit()
{
    TFmViewKomunikace::RefrEnabEdit();
    FChBoxPrij->setEnabled(JeVEditaci(FQueDotaznik));
}

void TFmViewDotaznik::QueObjektBeforePost(TDataSet* dataSet)
{
    // Asked before the base class does its part of the save. The %1 is left in the text for
    // OverShodnouSouvislost.
    OverShodnouSouvislost(QStringLiteral("V %1 je \"odesílatel/adresát\" shodný s položkou \"souvisí s\"\r\n"
                                         "Chcete takto údaje ponechat?"));
    TFmViewKomunikace::QueObjektBeforePost(dataSet);
}
