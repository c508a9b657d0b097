#include "app/accounting/FramUcetAnal.h"

#include "app/accounting/EditorUctu.h"
#include "app/accounting/model/KUcetniRozvrh.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFrameUcetAnal::TFrameUcetAnal(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameUcetAnal"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    const auto akce = [this, lista](const char* jmeno, const QString& text, const std::function<void()>& obsluha) {
        EditorUctu::PridejAkci(this, lista, jmeno, text, obsluha);
    };
    akce("ActAnalNovy", QStringLiteral("Nový anal. účet"), [this] { Novy(); });
    akce("ActAnalEdit", QStringLiteral("Editace anal. účtu"), [this] { Edituj(); });
    akce("ActAnalSave", QStringLiteral("Uložit"), [this] { Uloz(); });
    akce("ActAnalCancel", QStringLiteral("Zrušit editaci"), [this] { Zrus(); });
    akce("ActAnalDelete", QStringLiteral("Smazání anal. účtu"), [this] { Smaz(); });
    auto* formular = new QFormLayout;
    FEdUcet = new QLineEdit(this);
    FEdUcet->setObjectName(QStringLiteral("EdUcetAnal"));
    FEdNazev = new QLineEdit(this);
    FEdNazev->setObjectName(QStringLiteral("EdNazevAnal"));
    FEdNazev->setMaxLength(100);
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
    NastavStav();
}

QAction* TFrameUcetAnal::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

void TFrameUcetAnal::SetObdobi(int idiUcObd)
{
    FObdobi = idiUcObd;
    NastavStav();
}

void TFrameUcetAnal::SetSyntetickyUcet(const QString& ucet)
{
    FSynt = ucet;
    FTypSynt = ucet.isEmpty() ? QString()
                              : KUctyEditace::NactiSynteticky(*DejKSQLConnection(), ucet, FObdobi).Typ;
    NastavStav();
}

void TFrameUcetAnal::SetUcet(const QString& ucet)
{
    FUcet = ucet;
    FNovy = FEdituje = false;
    FEdUcet->setInputMask(QString());
    Zobraz(ucet.isEmpty() ? KUctyEditace::TAnalyticky{} : KUctyEditace::NactiAnalyticky(*DejKSQLConnection(), ucet, FObdobi));
    NastavStav();
}

void TFrameUcetAnal::Zobraz(const KUctyEditace::TAnalyticky& u)
{
    FEdUcet->setText(u.Ucet);
    FEdNazev->setText(u.Nazev);
    FKorekce->setChecked(u.Korekce);
    FInvent->setChecked(u.Invent);
    FDzpr->setChecked(u.Dzpr);
    FSign->setCurrentIndex(qMax(0, FSign->findData(u.Znamenko)));
}

void TFrameUcetAnal::NastavStav()
{
    const bool uzavreno = KUctyEditace::ObdobiUzavreno(FObdobi);
    Akce(QStringLiteral("ActAnalNovy"))->setEnabled(!FEdituje && !uzavreno && !FSynt.isEmpty());
    Akce(QStringLiteral("ActAnalEdit"))->setEnabled(!FEdituje && !uzavreno && !FUcet.isEmpty());
    Akce(QStringLiteral("ActAnalDelete"))->setEnabled(!FEdituje && !uzavreno && !FUcet.isEmpty());
    Akce(QStringLiteral("ActAnalSave"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActAnalCancel"))->setEnabled(FEdituje);
    FEdUcet->setReadOnly(!FNovy);
    for (QWidget* w : {static_cast<QWidget*>(FEdNazev), static_cast<QWidget*>(FKorekce),
                       static_cast<QWidget*>(FDzpr), static_cast<QWidget*>(FSign)})
        w->setEnabled(FEdituje);
    // Inventory accounts are of the balance sheet, and only when pairing
    // keeps them.
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const bool paruj = glob && glob->DejPromennouBool(QStringLiteral("OBDO"), QStringLiteral("INVENT_UCTY_PARUJ"), false);
    const bool vysledkovy = FTypSynt == QLatin1String("V");
    FInvent->setEnabled(FEdituje && paruj && !vysledkovy);
    FKorekce->setVisible(!vysledkovy);
    FDzpr->setVisible(vysledkovy);
}

void TFrameUcetAnal::Novy()
{
    if (FSynt.isEmpty() || !DataUlozena())
        return;
    const KUcetniRozvrh::TNovyAnalyticky n = KUcetniRozvrh::NovyAnalyticky(*DejKSQLConnection(), FSynt, FObdobi);
    KUctyEditace::TAnalyticky u;
    u.Ucet = n.Ucet;
    u.Nazev = n.Nazev;
    u.Korekce = n.Korekce;
    u.Invent = n.Invent;
    u.Dzpr = FTypSynt == QLatin1String("V");
    FPredchozi = FUcet;
    FNovy = FEdituje = true;
    FEdUcet->setInputMask(KUcetniRozvrh::MaskaAnal(FSynt));
    Zobraz(u);
    NastavStav();
    FEdUcet->setFocus();
}

void TFrameUcetAnal::Edituj()
{
    if (FUcet.isEmpty() || KUctyEditace::ObdobiUzavreno(FObdobi))
        return;
    FEdituje = true;
    NastavStav();
    FEdNazev->setFocus();
}

bool TFrameUcetAnal::Uloz()
{
    if (!FEdituje)
        return true;
    KUctyEditace::TAnalyticky u;
    u.Ucet = FEdUcet->text().trimmed();
    u.Nazev = FEdNazev->text().trimmed();
    u.Korekce = FKorekce->isChecked();
    u.Invent = FInvent->isChecked();
    u.Dzpr = FDzpr->isChecked();
    u.Znamenko = FSign->currentData().toString();
    try {
        KUctyEditace::UlozAnalyticky(*DejKSQLConnection(), FObdobi, u, FNovy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActAnalSaveExecute"));
        return false;
    }
    FUcet = u.Ucet;
    FNovy = FEdituje = false;
    FEdUcet->setInputMask(QString());
    NastavStav();
    if (PoZmene)
        PoZmene(FUcet);
    return true;
}

void TFrameUcetAnal::Zrus()
{
    SetUcet(FNovy ? FPredchozi : FUcet);
}

void TFrameUcetAnal::Smaz()
{
    if (FUcet.isEmpty()
        || !EditorUctu::Smaz(QStringLiteral("Opravdu smazat analytický účet ") + FUcet + QStringLiteral(" ?"),
                             [this] { KUctyEditace::SmazAnalyticky(*DejKSQLConnection(), FObdobi, FUcet); }))
        return;
    SetUcet(QString());
    if (PoZmene)
        PoZmene(QString());
}

bool TFrameUcetAnal::DataUlozena()
{
    if (!FEdituje)
        return true;
    return EditorUctu::DataUlozena(
        QStringLiteral("Analytický účet - nejsou uložená data. Uložit?"), [this] { return Uloz(); },
        [this] { Zrus(); });
}
