#include "app/accounting/FramUcetSynt.h"

#include "app/accounting/EditorUctu.h"
#include "app/accounting/model/KUcetniRozvrh.h"
#include "app/accounting/model/KUctyEditace.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFrameUcetSynt::TFrameUcetSynt(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameUcetSynt"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    const auto akce = [this, lista](const char* jmeno, const QString& text, const std::function<void()>& obsluha) {
        EditorUctu::PridejAkci(this, lista, jmeno, text, obsluha);
    };
    akce("ActSyntInsert", QStringLiteral("Nový synt. účet"), [this] { Novy(); });
    akce("ActSyntEdit", QStringLiteral("Editace synt. účtu"), [this] { Edituj(); });
    akce("ActSyntSave", QStringLiteral("Uložit syntetický účet"), [this] { Uloz(); });
    akce("ActSyntCancel", QStringLiteral("Zrušit editaci"), [this] { Zrus(); });
    akce("ActSyntDelete", QStringLiteral("Smazat synt. účet"), [this] { Smaz(); });
    auto* formular = new QFormLayout;
    FEdUcet = new QLineEdit(this);
    FEdUcet->setObjectName(QStringLiteral("EdUcetSynt"));
    connect(FEdUcet, &QLineEdit::editingFinished, this, [this] { UcetZadan(); });
    FEdNazev = new QLineEdit(this);
    FEdNazev->setObjectName(QStringLiteral("EdNazevSynt"));
    FEdNazev->setMaxLength(100);
    FTyp = new QComboBox(this);
    FTyp->setObjectName(QStringLiteral("ComboTypRV"));
    FTyp->addItem(QStringLiteral("Rozvahový"), QStringLiteral("R"));
    FTyp->addItem(QStringLiteral("Výsledkový"), QStringLiteral("V"));
    connect(FTyp, qOverload<int>(&QComboBox::activated), this, [this] { TypZmenen(); });
    FDruh = new QLineEdit(this);
    FDruh->setObjectName(QStringLiteral("EdDruh"));
    FDruh->setMaxLength(3);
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
    NastavStav();
}

QAction* TFrameUcetSynt::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

void TFrameUcetSynt::SetObdobi(int idiUcObd)
{
    FObdobi = idiUcObd;
    NastavStav();
}

void TFrameUcetSynt::SetPrefixTridy(const QString& prefix)
{
    FPrefix = prefix;
}

void TFrameUcetSynt::SetUcet(const QString& ucet)
{
    FUcet = ucet;
    FNovy = FEdituje = false;
    FEdUcet->setInputMask(QString());
    const KUctyEditace::TSynteticky u =
        ucet.isEmpty() ? KUctyEditace::TSynteticky{} : KUctyEditace::NactiSynteticky(*DejKSQLConnection(), ucet, FObdobi);
    FEdUcet->setText(u.Ucet);
    FEdNazev->setText(u.Nazev);
    FTyp->setCurrentIndex(qMax(0, FTyp->findData(u.Typ)));
    FDruh->setText(u.Druh);
    FKorekce->setChecked(u.Korekce);
    FAnalyticky->setVisible(false);
    TypZmenen();
    NastavStav();
}

void TFrameUcetSynt::NastavStav()
{
    const bool uzavreno = KUctyEditace::ObdobiUzavreno(FObdobi);
    Akce(QStringLiteral("ActSyntInsert"))->setEnabled(!FEdituje && !uzavreno);
    Akce(QStringLiteral("ActSyntEdit"))->setEnabled(!FEdituje && !uzavreno && !FUcet.isEmpty());
    Akce(QStringLiteral("ActSyntDelete"))->setEnabled(!FEdituje && !uzavreno && !FUcet.isEmpty());
    Akce(QStringLiteral("ActSyntSave"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActSyntCancel"))->setEnabled(FEdituje);
    FEdUcet->setReadOnly(!FNovy);
    for (QWidget* w : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FTyp), static_cast<QWidget*>(FDruh),
                       static_cast<QWidget*>(FKorekce)})
        w->setEnabled(FEdituje);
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
    if (!FNovy || ucet.size() != 3)
        return;
    FTyp->setCurrentIndex(FTyp->findData(QString(KUcetniRozvrh::TypUctu(ucet))));
    TypZmenen();
}

void TFrameUcetSynt::Novy()
{
    if (!DataUlozena() || KUctyEditace::ObdobiUzavreno(FObdobi))
        return;
    const QString predchozi = FUcet;
    SetUcet(QString());
    FPredchozi = predchozi;
    FNovy = FEdituje = true;
    FEdUcet->setInputMask(KUcetniRozvrh::MaskaSynt(FPrefix));
    FTyp->setCurrentIndex(FTyp->findData(QString(KUcetniRozvrh::TypUctu(FPrefix))));
    FAnalyticky->setChecked(true);
    FAnalyticky->setVisible(true);
    TypZmenen();
    NastavStav();
    FEdUcet->setFocus();
}

void TFrameUcetSynt::Edituj()
{
    if (FUcet.isEmpty() || KUctyEditace::ObdobiUzavreno(FObdobi))
        return;
    FEdituje = true;
    NastavStav();
    FEdNazev->setFocus();
}

bool TFrameUcetSynt::Uloz()
{
    if (!FEdituje)
        return true;
    UcetZadan();
    KUctyEditace::TSynteticky u;
    u.Ucet = FEdUcet->text().trimmed();
    u.Nazev = FEdNazev->text().trimmed();
    u.Typ = FTyp->currentData().toString();
    u.Druh = FDruh->text().trimmed().toUpper();
    u.Korekce = FKorekce->isChecked();
    try {
        KUctyEditace::UlozSynteticky(*DejKSQLConnection(), FObdobi, u, FNovy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSyntSaveExecute"));
        return false;
    }
    FChceAnalyticky = FNovy && FAnalyticky->isChecked();
    FAnalyticky->setVisible(false);
    FUcet = u.Ucet;
    FNovy = FEdituje = false;
    FEdUcet->setInputMask(QString());
    NastavStav();
    if (PoZmene)
        PoZmene(FUcet);
    return true;
}

void TFrameUcetSynt::Zrus()
{
    SetUcet(FNovy ? FPredchozi : FUcet);
}

void TFrameUcetSynt::Smaz()
{
    if (FUcet.isEmpty()
        || !EditorUctu::Smaz(QStringLiteral("Opravdu smazat syntetický účet ") + FUcet + QStringLiteral(" ?"),
                             [this] { KUctyEditace::SmazSynteticky(*DejKSQLConnection(), FObdobi, FUcet); }))
        return;
    SetUcet(QString());
    if (PoZmene)
        PoZmene(QString());
}

bool TFrameUcetSynt::DataUlozena()
{
    if (!FEdituje)
        return true;
    return EditorUctu::DataUlozena(
        QStringLiteral("Syntetický účet - nejsou uložená data. Uložit?"), [this] { return Uloz(); },
        [this] { Zrus(); });
}
