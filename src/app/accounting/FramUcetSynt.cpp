/*
 * Edits one synthetic account in the form, on the same base editor as the analytic one. SetUcet
 * fills the controls from the database, Novy clears them and proposes a type from the tree's
 * prefix, and Zapis collects them for the write. The type shown drives the correction flag and the
 * revenue or cost label, so code that sets the type or the number calls TypZmenen afterwards. A
 * saved new account can leave a request for a first analytic account, which the owner reads
 * through ChceAnalyticky and then drops.
 */
#include "app/accounting/FramUcetSynt.h"

#include "app/accounting/model/KUcetniRozvrh.h"
#include "app/accounting/model/KUctyEditace.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KComboCiselnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFrameUcetSynt::TFrameUcetSynt(QWidget* parent)
    : TEditorUctu(parent, QStringLiteral("Syntetický"), "ActSyntSaveExecute")
{
    setObjectName(QStringLiteral("FrameUcetSynt"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    PridejAkci(lista, "ActSyntInsert", QStringLiteral("Nový synt. účet"), [this] { Novy(); });
    PridejAkci(lista, "ActSyntEdit", QStringLiteral("Editace synt. účtu"), [this] { Edituj(); });
    PridejAkci(lista, "ActSyntSave", QStringLiteral("Uložit syntetický účet"), [this] { Uloz(); });
    PridejAkci(lista, "ActSyntCancel", QStringLiteral("Zrušit editaci"), [this] { Zrus(); });
    PridejAkci(lista, "ActSyntDelete", QStringLiteral("Smazat synt. účet"), [this] { Smaz(); });
    auto* formular = new QFormLayout;
    FEdUcet->setObjectName(QStringLiteral("EdUcetSynt"));
    // The signal also comes when the edit of an existing account loses focus; UcetZadan itself
    // ignores that case.
    connect(FEdUcet, &QLineEdit::editingFinished, this, [this] { UcetZadan(); });
    FEdNazev->setObjectName(QStringLiteral("EdNazevSynt"));
    FTyp = new QComboBox(this);
    FTyp->setObjectName(QStringLiteral("ComboTypRV"));
    FTyp->addItem(QStringLiteral("Rozvahový"), QStringLiteral("R"));
    FTyp->addItem(QStringLiteral("Výsledkový"), QStringLiteral("V"));
    // activated comes from the user's choice and not from setCurrentIndex, which is why SetUcet,
    // UcetZadan and Novy call TypZmenen themselves.
    connect(FTyp, qOverload<int>(&QComboBox::activated), this, [this] { TypZmenen(); });
    FDruh = new TKComboCiselnik(this);
    FDruh->setObjectName(QStringLiteral("KCoCisDruhUctu"));
    // An account of no kind keeps the undetermined entry.
    FDruh->SetPovinny(false);
    FDruh->SetJmenoCiselniku(QStringLiteral("DRUH_UCTU"));
    FKorekce = new QCheckBox(QStringLiteral("Korekční"), this);
    FVynosy = new QLabel(this);
    FVynosy->setObjectName(QStringLiteral("LblVynosovy"));
    FAnalyticky = new QCheckBox(QStringLiteral("Vytvořit i analytický účet?"), this);
    FAnalyticky->setVisible(false);
    formular->addRow(QStringLiteral("Účet"), FEdUcet);
    formular->addRow(QStringLiteral("Název"), FEdNazev);
    formular->addRow(QStringLiteral("Typ"), FTyp);
    formular->addRow(QStringLiteral("Druh"), FDruh);
    auto* priznaky = new QHBoxLayout;
    priznaky->addWidget(FKorekce);
    priznaky->addWidget(FVynosy);
    priznaky->addWidget(FAnalyticky);
    formular->addRow(priznaky);
    rozvrh->addLayout(formular);
    rozvrh->addStretch(1);
    ObnovStav();
}

void TFrameUcetSynt::SetPrefixTridy(const QString& prefix)
{
    FPrefix = prefix;
}

void TFrameUcetSynt::SetUcet(const QString& ucet)
{
    ZobrazenUcet(ucet);
    const KUctyEditace::TSynteticky u =
        ucet.isEmpty() ? KUctyEditace::TSynteticky{} : KUctyEditace::NactiSynteticky(*DejKSQLConnection(), ucet, Obdobi());
    FEdUcet->setText(u.Ucet);
    FEdNazev->setText(u.Nazev);
    // A type missing from the list, as in an empty record, falls back to index 0, the balance
    // sheet type "R".
    FTyp->setCurrentIndex(qMax(0, FTyp->findData(u.Typ)));
    // The stored kind is remembered because the combo may be unable to show it; Zapis compares
    // against it.
    FDruhPuvodni = u.Druh.trimmed();
    FDruh->SetHodnota(FDruhPuvodni.isEmpty() ? FDruh->NeurcenyKlic() : FDruhPuvodni);
    FKorekce->setChecked(u.Korekce);
    FAnalyticky->setVisible(false);
    // Must follow the filling of the number and the type, since the label is worked out from the
    // number in the edit.
    TypZmenen();
    ObnovStav();
}

void TFrameUcetSynt::NastavStav()
{
    const bool uzavreno = KUctyEditace::ObdobiUzavreno(Obdobi());
    Akce(QStringLiteral("ActSyntInsert"))->setEnabled(!Edituje() && !uzavreno);
    Akce(QStringLiteral("ActSyntEdit"))->setEnabled(!Edituje() && !uzavreno && !Ucet().isEmpty());
    Akce(QStringLiteral("ActSyntDelete"))->setEnabled(!Edituje() && !uzavreno && !Ucet().isEmpty());
    Akce(QStringLiteral("ActSyntSave"))->setEnabled(Edituje());
    Akce(QStringLiteral("ActSyntCancel"))->setEnabled(Edituje());
    FEdUcet->setReadOnly(!JeNovy());
    for (QWidget* w : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FTyp), static_cast<QWidget*>(FDruh),
                       static_cast<QWidget*>(FKorekce)})
        w->setEnabled(Edituje());
}

void TFrameUcetSynt::TypZmenen()
{
    const QString typ = FTyp->currentData().toString();
    FKorekce->setVisible(typ == QLatin1String("R"));
    FVynosy->setVisible(typ == QLatin1String("V"));
    // The revenue flag follows the class, as the server computes it.
    FVynosy->setText(KUcetniRozvrh::VynosovyUcet(FEdUcet->text()) ? QStringLiteral("Výnosový")
                                                                   : QStringLiteral("Nákladový"));
}

void TFrameUcetSynt::UcetZadan()
{
    const QString ucet = FEdUcet->text().trimmed();
    // A stored account keeps its type, and a number not yet three characters long says nothing
    // about it.
    if (!JeNovy() || ucet.size() != 3)
        return;
    FTyp->setCurrentIndex(FTyp->findData(QString(KUcetniRozvrh::TypUctu(ucet))));
    TypZmenen();
}

void TFrameUcetSynt::Novy()
{
    // Novy is public, so the closed period is tested here as well as in the action's enabled
    // state.
    if (!DataUlozena() || KUctyEditace::ObdobiUzavreno(Obdobi()))
        return;
    // Read before SetUcet, which passes the empty code on as the account shown.
    const QString predchozi = Ucet();
    SetUcet(QString());
    ZacniNovy(KUcetniRozvrh::MaskaSynt(FPrefix), predchozi);
    // No number has been typed yet, so the prefix gives the first guess; UcetZadan replaces it
    // once three characters are there.
    FTyp->setCurrentIndex(FTyp->findData(QString(KUcetniRozvrh::TypUctu(FPrefix))));
    FAnalyticky->setChecked(true);
    // Has to come after SetUcet, which hides this box.
    FAnalyticky->setVisible(true);
    TypZmenen();
    ObnovStav();
    FEdUcet->setFocus();
}

QString TFrameUcetSynt::Zapis()
{
    // A toolbar action or a shortcut can save while the number still has the focus, before
    // editingFinished has come. The type is therefore taken from the number here too, and for a
    // new three-character account it replaces one picked by hand.
    UcetZadan();
    KUctyEditace::TSynteticky u;
    u.Ucet = FEdUcet->text().trimmed();
    u.Nazev = FEdNazev->text().trimmed();
    u.Typ = FTyp->currentData().toString();
    // A kind the code list does not know stays unless another is chosen.
    const QString druh = FDruh->Hodnota();
    // There are three outcomes. A chosen kind is written as it is. With the undetermined entry, a
    // stored kind "X" absent from the code list is written back as "X". If "X" is in the list, the
    // user must have cleared it, so an empty kind is written.
    u.Druh = druh != FDruh->NeurcenyKlic() ? druh : FDruh->Ciselnik() && FDruh->Ciselnik()->IndexKlice(FDruhPuvodni) < 0
                                                        ? FDruhPuvodni
                                                        : QString();
    u.Korekce = FKorekce->isChecked();
    KUctyEditace::UlozSynteticky(*DejKSQLConnection(), Obdobi(), u, JeNovy());
    // Set after the write, so a save that throws asks for no analytic account. JeNovy keeps the
    // box, which may still be checked from earlier, from counting when an existing account is
    // changed.
    FChceAnalyticky = JeNovy() && FAnalyticky->isChecked();
    FAnalyticky->setVisible(false);
    return u.Ucet;
}

void TFrameUcetSynt::Vymaz()
{
    KUctyEditace::SmazSynteticky(*DejKSQLConnection(), Obdobi(), Ucet());
}
