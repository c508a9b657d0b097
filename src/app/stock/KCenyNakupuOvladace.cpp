/*
 * Gathers the building blocks shared by the price list windows: price edits and their reading,
 * rows of a list's header form, the product tree and the window for picking products. The
 * functions keep no state of their own; the connection and the home currency are asked for at each
 * call. Widgets are created under the Qt parent passed in, which then owns them. CenaZEditu and
 * DomaciMena also serve the insert dialogs, so a change in how they treat empty values shows there
 * too.
 */
#include "app/stock/KCenyNakupuOvladace.h"

#include "app/accounting/FramNabidkaProduktu.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TBasicAction.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/KVolbaUpusteni.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace KCenyNakupuOvladace {

TKEdit* NovaCena(QWidget* rodic, const char* jmeno, bool jenCteni)
{
    auto* edit = new TKEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->SetUserDataType(k_uFixed);
    edit->SetReadOnly(jenCteni);
    return edit;
}

// Keeps "no price" apart from zero: a blank field or one with spaces gives nullopt, while an
// entered 0 gives the price 0.
std::optional<Currency> CenaZEditu(TKEdit* edit)
{
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    const QVariant hodnota = edit->UserValue();
    if (!hodnota.isValid() || hodnota.isNull())
        return std::nullopt;
    return Currency::FromDouble(hodnota.toDouble());
}

// Empty when there is no global info, so callers must allow for an empty currency.
QString DomaciMena()
{
    TKBaseGlobInfo* glob = DejGlobInfo();
    return glob ? glob->OwnCurrency() : QString();
}

// Writes one price without a gross value. False means that nothing was written, as the net price
// was blank or had no valid value. A database exception is not caught here and goes to the caller.
bool ZapisCenu(const QString& idCeniku, const QString& idProduktu, TKEdit* cista, TKEdit* doporucena,
               const QDateTime& od)
{
    if (cista->text().trimmed().isEmpty()) {
        cista->setFocus();
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("'Čistá ceníková nákupní cena' nesmí být prázdná!"));
        return false;
    }
    const std::optional<Currency> netto = CenaZEditu(cista);
    if (!netto)
        return false;
    const TKDotaz prikaz = KCenikNak::PrikazVlozCenu(idCeniku, idProduktu, {*netto, std::nullopt, CenaZEditu(doporucena), od});
    DejKSQLConnection()->ProvedSQL(prikaz.Sql, prikaz.Args);
    return true;
}

QString TextDomaciCastky(Currency castka)
{
    return TextCastky(castka.ToDouble(), 2, true) + u' ' + DomaciMena();
}

// Searches direct children only, so an action of the same name in a nested frame is not picked up
// by mistake. The result is null when there is none.
QAction* AkceRamce(const QWidget* ramec, const char* jmeno)
{
    return ramec->findChild<QAction*>(QLatin1String(jmeno), Qt::FindDirectChildrenOnly);
}

void UkazNazevObjektu(TKDBTextOdkazem* odkaz)
{
    odkaz->SetTabulkaNazvu(QStringLiteral("TOBJCT"));
    odkaz->SetSloupecText(QStringLiteral("NAZEV_OBJCT"));
    odkaz->SetSloupecId(QStringLiteral("ID_OBJCT"));
    // Called last, once the table and both columns are set.
    odkaz->Loaded();
}

// The bridge belongs to the grid but holds a plain pointer to the action, so the action must live
// as long as the bridge can fire. Whether the action is enabled is asked at each key press, so the
// two need no synchronising.
TBasicAction* KlavesaAkce(TKDBGrid* grid, QAction* akce)
{
    auto* most = new TBasicAction;
    most->setParent(grid);
    most->OnExecute = [akce](TObject*) {
        if (akce->isEnabled())
            akce->trigger();
    };
    return most;
}

// Without an action the row holds just the number. The returned layout has no parent yet; the
// caller must put it into its form.
QLayout* CisloSRadou(QWidget* rodic, QWidget* cislo, QAction* rada)
{
    auto* radek = new QHBoxLayout;
    radek->addWidget(cislo, 1);
    if (!rada)
        return radek;
    auto* tlacitko = new QToolButton(rodic);
    tlacitko->setObjectName(QStringLiteral("BtnCiselnaRada"));
    tlacitko->setText(QStringLiteral("…"));
    tlacitko->setToolTip(rada->text());
    QObject::connect(tlacitko, &QToolButton::clicked, rada, &QAction::trigger);
    // The button is the context of the connection, so Qt drops it when the button is destroyed and
    // the captured pointer is not used afterwards.
    QObject::connect(rada, &QAction::changed, tlacitko, [tlacitko, rada] { tlacitko->setEnabled(rada->isEnabled()); });
    // The signal reports later changes only, so the starting state is copied here.
    tlacitko->setEnabled(rada->isEnabled());
    radek->addWidget(tlacitko);
    return radek;
}

// Returns the name field alone; the extended name, in the row without a label, and the number stay
// with the form.
TKDBEdit* PridejNazevACislo(QFormLayout* formular, QWidget* hlavicka, TDataSource* zdroj, QAction* rada)
{
    auto* nazev = PoleHlavicky(new TKDBEdit(hlavicka), zdroj, "NAZEV_OBJCT");
    formular->addRow(QStringLiteral("Název ceníku"), nazev);
    formular->addRow(QString(), PoleHlavicky(new TKDBEdit(hlavicka), zdroj, "NAZEV_EXT_OBJCT"));
    formular->addRow(QStringLiteral("Číslo ceníku"),
                     CisloSRadou(hlavicka, PoleHlavicky(new TKDBEdit(hlavicka), zdroj, "CISLO_OBJCT"), rada));
    return nazev;
}

// The pair is ordered as on the screen: first the start, then the end.
std::pair<TKDBDateTimePicker*, TKDBDateTimePicker*> PridejPlatnost(QFormLayout* formular, QWidget* hlavicka,
                                                                   TDataSource* zdroj)
{
    auto* platnost = new QHBoxLayout;
    platnost->addWidget(new QLabel(QStringLiteral("Od"), hlavicka));
    auto* od = PoleHlavicky(new TKDBDateTimePicker(hlavicka), zdroj, "DAT_START_SMLOU");
    platnost->addWidget(od);
    platnost->addWidget(new QLabel(QStringLiteral("Do"), hlavicka));
    auto* konec = PoleHlavicky(new TKDBDateTimePicker(hlavicka), zdroj, "DAT_END_SMLOU");
    platnost->addWidget(konec);
    platnost->addStretch();
    formular->addRow(QStringLiteral("Platnost ceníku"), platnost);
    return {od, konec};
}

// The field is bound to the author's id, and UkazNazevObjektu tells it where to find the name for
// it.
void PridejAutora(QFormLayout* formular, QWidget* hlavicka, TDataSource* zdroj)
{
    auto* autor = PoleHlavicky(new TKDBTextOdkazem(hlavicka), zdroj, "ID_AUTOR_OBJCT");
    UkazNazevObjektu(autor);
    formular->addRow(QStringLiteral("Autor"), autor);
}

void NastavStromProduktu(TKDBTreeFolders* strom)
{
    // The tree is switched off while its connection, node kinds and options change, and switched
    // on again only when the drop handler is in place too.
    strom->SetActive(false);
    strom->SetDataBase(DejKSQLConnection());
    TKFolderTypes druhy;
    for (int druh : {1, 2, 22})
        druhy.set(druh);
    strom->SetDruhyUzlu(druhy);
    strom->SetOptions(TKTreeSlozkyOptions(tsoDelatUzelVse) | tsoDelatUzelOdpad | tsoVetevDelatVzdy | tsoPovolPrijimat |
                      tsoPovolPresun);
    // A list's tree files products; it makes no copies of them.
    strom->OnVolbaAkce = [](TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby, QString& idTypVazby) {
        return VolbaAkceUpusteni(tazeni, cil, volby & ~TKVolbyUpusteni(vuKopie), idTypVazby);
    };
    strom->SetActive(true);
}

// Returns after the window is closed. The chosen products are delivered meanwhile through vyber,
// so whatever it captures must live until then. The window stands on the stack and takes the offer
// frame with it.
void VyberProduktyDoCeniku(QWidget* vlastnik, const QString& titulek, const TKDatObjekt* cenik,
                           const std::function<void(TKWQueryProdukt*, const TKDatObjekt&, double)>& vyber,
                           bool ptatSeMnozstvi)
{
    TKForm okno(vlastnik);
    okno.setObjectName(QStringLiteral("FormVyberProduktu"));
    okno.setWindowTitle(titulek);
    okno.SetPosition(TPosition::poOwnerFormCenter);
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* nabidka = new TFrameNabidkaProduktu(&okno);
    rozvrh->addWidget(nabidka);
    // The larger value counts in each direction: a hint of 900 x 300 opens the window at 900 x
    // 480.
    okno.resize(nabidka->sizeHint().expandedTo(QSize(760, 480)));
    nabidka->OnVyber = vyber;
    nabidka->PtatSeMnozstvi = ptatSeMnozstvi;
    // Comes after the handler and the quantity switch, so the frame starts with both already set.
    nabidka->Inicializovat(cenik, nullptr);
    TKModalRunner::Current().Spust(okno);
}

} // namespace KCenyNakupuOvladace
