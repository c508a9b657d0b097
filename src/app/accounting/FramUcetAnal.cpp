/*
 * Edits one analytic account in a form whose state is kept by the base editor. The toolbar actions
 * go to the base's operations or to Novy, and the base reaches back through the overrides for the
 * state of the controls, the write and the delete. SetSyntetickyUcet supplies the parent account
 * and its type; a new account needs it, and the type decides which flags the form shows. Values
 * travel between the form and the database in one record, filled by Zobraz's callers and collected
 * again by Zapis.
 */
#include "app/accounting/FramUcetAnal.h"

#include "app/accounting/model/KUcetniRozvrh.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFrameUcetAnal::TFrameUcetAnal(QWidget* parent)
    : TEditorUctu(parent, QStringLiteral("Analytický"), "ActAnalSaveExecute")
{
    setObjectName(QStringLiteral("FrameUcetAnal"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    PridejAkci(lista, "ActAnalNovy", QStringLiteral("Nový anal. účet"), [this] { Novy(); });
    PridejAkci(lista, "ActAnalEdit", QStringLiteral("Editace anal. účtu"), [this] { Edituj(); });
    PridejAkci(lista, "ActAnalSave", QStringLiteral("Uložit"), [this] { Uloz(); });
    PridejAkci(lista, "ActAnalCancel", QStringLiteral("Zrušit editaci"), [this] { Zrus(); });
    PridejAkci(lista, "ActAnalDelete", QStringLiteral("Smazání anal. účtu"), [this] { Smaz(); });
    auto* formular = new QFormLayout;
    FEdUcet->setObjectName(QStringLiteral("EdUcetAnal"));
    FEdNazev->setObjectName(QStringLiteral("EdNazevAnal"));
    FKorekce = new QCheckBox(QStringLiteral("Korekční"), this);
    FInvent = new QCheckBox(QStringLiteral("Invent."), this);
    FDzpr = new QCheckBox(QStringLiteral("Daňově uznatelný"), this);
    FSign = new QComboBox(this);
    FSign->setObjectName(QStringLiteral("ComboSign"));
    for (const auto& [kod, text] : {std::pair{"", "<nekontroluje se>"}, std::pair{"+", "Kladný"},
                                    std::pair{"-", "Záporný"}, std::pair{"0", "Nulový"}})
        FSign->addItem(QString::fromUtf8(text), QLatin1String(kod));
    formular->addRow(QStringLiteral("Účet"), FEdUcet);
    formular->addRow(QStringLiteral("Název"), FEdNazev);
    auto* priznaky = new QHBoxLayout;
    priznaky->addWidget(FKorekce);
    priznaky->addWidget(FInvent);
    priznaky->addWidget(FDzpr);
    formular->addRow(priznaky);
    formular->addRow(QStringLiteral("Požadovaný zůstatek"), FSign);
    rozvrh->addLayout(formular);
    rozvrh->addStretch(1);
    ObnovStav();
}

void TFrameUcetAnal::SetSyntetickyUcet(const QString& ucet)
{
    // The parent's type is read once here, for the period valid at the call, and kept for
    // NastavStav and Novy. An empty account clears the type without a database read.
    FSynt = ucet;
    FTypSynt = ucet.isEmpty() ? QString()
                              : KUctyEditace::NactiSynteticky(*DejKSQLConnection(), ucet, Obdobi()).Typ;
    ObnovStav();
}

void TFrameUcetAnal::SetUcet(const QString& ucet)
{
    ZobrazenUcet(ucet);
    // An empty account shows a default record, which clears the form instead of asking the
    // database.
    Zobraz(ucet.isEmpty() ? KUctyEditace::TAnalyticky{}
                          : KUctyEditace::NactiAnalyticky(*DejKSQLConnection(), ucet, Obdobi()));
    ObnovStav();
}

void TFrameUcetAnal::Zobraz(const KUctyEditace::TAnalyticky& u)
{
    FEdUcet->setText(u.Ucet);
    FEdNazev->setText(u.Nazev);
    FKorekce->setChecked(u.Korekce);
    FInvent->setChecked(u.Invent);
    FDzpr->setChecked(u.Dzpr);
    // findData gives -1 for a sign that is not in the list, and qMax turns that into 0, the entry
    // that checks nothing. A stored "-" gives index 2.
    FSign->setCurrentIndex(qMax(0, FSign->findData(u.Znamenko)));
}

void TFrameUcetAnal::NastavStav()
{
    // A closed period blocks starting a new account, an edit or a delete. Save and cancel depend
    // on a running edit alone.
    const bool uzavreno = KUctyEditace::ObdobiUzavreno(Obdobi());
    Akce(QStringLiteral("ActAnalNovy"))->setEnabled(!Edituje() && !uzavreno && !FSynt.isEmpty());
    Akce(QStringLiteral("ActAnalEdit"))->setEnabled(!Edituje() && !uzavreno && !Ucet().isEmpty());
    Akce(QStringLiteral("ActAnalDelete"))->setEnabled(!Edituje() && !uzavreno && !Ucet().isEmpty());
    Akce(QStringLiteral("ActAnalSave"))->setEnabled(Edituje());
    Akce(QStringLiteral("ActAnalCancel"))->setEnabled(Edituje());
    // The number is the key of a stored account, so it can be typed just while the account is new.
    FEdUcet->setReadOnly(!JeNovy());
    for (QWidget* w : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FKorekce),
                       static_cast<QWidget*>(FDzpr), static_cast<QWidget*>(FSign)})
        w->setEnabled(Edituje());
    // Inventory accounts are of the balance sheet, and only when pairing
    // keeps them.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    // Without the global settings the pairing counts as off, and the inventory flag stays
    // disabled.
    const bool paruj = glob && glob->DejPromennouBool(QStringLiteral("OBDO"), QStringLiteral("INVENT_UCTY_PARUJ"), false);
    const bool vysledkovy = FTypSynt == QLatin1String("V");
    FInvent->setEnabled(Edituje() && paruj && !vysledkovy);
    // The two flags exclude each other: type "V" shows the tax flag and hides the correction one,
    // while "R" or a type not yet known does the reverse.
    FKorekce->setVisible(!vysledkovy);
    FDzpr->setVisible(vysledkovy);
}

void TFrameUcetAnal::Novy()
{
    // With no parent there is nothing to number under, and the user is not asked about pending
    // data. A false from DataUlozena leaves the form as it was.
    if (FSynt.isEmpty() || !DataUlozena())
        return;
    const KUcetniRozvrh::TNovyAnalyticky n = KUcetniRozvrh::NovyAnalyticky(*DejKSQLConnection(), FSynt, Obdobi());
    KUctyEditace::TAnalyticky u;
    u.Ucet = n.Ucet;
    u.Nazev = n.Nazev;
    u.Korekce = n.Korekce;
    u.Invent = n.Invent;
    // The tax flag starts from the parent's type, not from the proposal: on for "V", off
    // otherwise. The sign stays empty, so a new account begins with no balance check.
    u.Dzpr = FTypSynt == QLatin1String("V");
    ZacniNovy(KUcetniRozvrh::MaskaAnal(FSynt), Ucet());
    Zobraz(u);
    ObnovStav();
    FEdUcet->setFocus();
}

QString TFrameUcetAnal::Zapis()
{
    // Hidden or disabled check boxes are read too, because hiding one does not clear it. The flags
    // written are therefore those that Zobraz set, unless the user changed them.
    KUctyEditace::TAnalyticky u;
    u.Ucet = FEdUcet->text().trimmed();
    u.Nazev = FEdNazev->text().trimmed();
    u.Korekce = FKorekce->isChecked();
    u.Invent = FInvent->isChecked();
    u.Dzpr = FDzpr->isChecked();
    u.Znamenko = FSign->currentData().toString();
    KUctyEditace::UlozAnalyticky(*DejKSQLConnection(), Obdobi(), u, JeNovy());
    return u.Ucet;
}

void TFrameUcetAnal::Vymaz()
{
    KUctyEditace::SmazAnalyticky(*DejKSQLConnection(), Obdobi(), Ucet());
}
