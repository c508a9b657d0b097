/*
 * Asks how an asset's accounting depreciation plan is to be generated: anew, by recalculating
 * existing records, or with a new method from a given month. The caller fills it through the
 * Nastav methods, runs Execute and then reads DejRezim, DejNovouMetodu and DejNovyKoeficient,
 * which depend on the dialog's result. AktualizujVolby is the one place that derives the state of
 * the controls from the chosen option, method and coefficient, so whatever changes one of these
 * must end in it. The first letter of the method code decides whether a coefficient applies.
 */
#include "app/stock/FrmDialogGenOdpisUcetni.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KKartaMajetku.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Also serves as a marker: AktualizujVolby compares the description with it to hide the
// coefficient.
const QString BezVyznamu = QStringLiteral("<nemá význam>");
// Starts with a space because it follows either the bare caption or the name of the month.
const QString TextNoveMetody = QStringLiteral(" použít novou metodu a/nebo koeficient a přepočítat hodnoty");

// A method missing from the code list is shown by its code.
QString NazevMetody(TKSQLConnection& session, const QString& metoda)
{
    const TKDotaz dotaz = KKartaMajetku::DotazNazevMetody(metoda);
    const QString nazev = session.DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
    return nazev.isEmpty() ? metoda : nazev;
}

} // namespace

TFormDialogGenOdpisUcetni::TFormDialogGenOdpisUcetni(QWidget* owner)
    : TKForm(owner), FCislo(new QLabel(this)), FNazev(new QLabel(this)), FMetodaAkt(new QLabel(this)),
      FKoeficientAkt(new QLabel(this)),
      FNovyPlan(new QRadioButton(QStringLiteral("Vygenerovat nový plán v návaznosti na předchozí období, zrušit "
                                                "přitom všechny dosavadní záznamy v odpisovém plánu (pokud existují)"),
                                 this)),
      FExistujici(new QRadioButton(QStringLiteral("Přepočítat existující záznamy s respektováním zaznamenané metody a "
                                                  "koeficientu, případně doplnit chybějící"),
                                   this)),
      FNovaMetoda(new QRadioButton(QStringLiteral("Od měsíce") + TextNoveMetody, this)),
      FMetoda(new TKComboCiselnik(this)), FLbKoeficient(new QLabel(this)), FKoeficient(new TKEdit(this)),
      FOK(new QPushButton(QStringLiteral("OK - provést generování plánu"), this)),
      FStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormDialogGenOdpisUcetni"));
    setWindowTitle(QStringLiteral("Generování plánu účetních odpisů"));
    SetPosition(TPosition::poOwnerFormCenter);
    FNovyPlan->setObjectName(QStringLiteral("RBtnZcelaNovyPlan"));
    FExistujici->setObjectName(QStringLiteral("RBtnResetExistujici"));
    FNovaMetoda->setObjectName(QStringLiteral("RBtnNovaMetoda"));
    FMetoda->setObjectName(QStringLiteral("KCoCisMetoda"));
    FMetoda->SetPovinny(true);
    FMetoda->SetJmenoCiselniku(QStringLiteral("MET_ODP_UCET"));
    FKoeficient->setObjectName(QStringLiteral("KEditKoeficient"));
    FKoeficient->SetUserDataType(k_uCurrency);
    // An empty field reads as zero in Koeficient, which counts as not entered.
    FKoeficient->VymazHodnotu();
    FOK->setObjectName(QStringLiteral("BtnOK"));
    FOK->setDefault(true);
    SetCancelButton(FStorno);
    for (QRadioButton* volba : {FNovyPlan, FExistujici, FNovaMetoda}) {
        volba->setStyleSheet(QStringLiteral("QRadioButton { white-space: normal; }"));
        // Switching options emits toggled from two buttons; reacting only to the one turned on
        // gives a single refresh.
        connect(volba, &QRadioButton::toggled, this, [this](bool zapnuta) {
            if (zapnuta)
                AktualizujVolby();
        });
    }
    // activated comes only from the user's choice, so NastavMetodu has to refresh the controls
    // itself.
    connect(FMetoda, qOverload<int>(&QComboBox::activated), this, [this] { AktualizujVolby(); });
    connect(FKoeficient, &QLineEdit::editingFinished, this, [this] { AktualizujVolby(); });
    // Following each keystroke lets OK become available while the user is still in the field.
    connect(FKoeficient, &QLineEdit::textChanged, this, [this] { AktualizujVolby(); });
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* majetek = new QFormLayout;
    majetek->addRow(QStringLiteral("Číslo majetku"), FCislo);
    majetek->addRow(QStringLiteral("Název"), FNazev);
    majetek->addRow(QStringLiteral("Metoda"), FMetodaAkt);
    majetek->addRow(QStringLiteral("Koeficient"), FKoeficientAkt);
    auto* nova = new QFormLayout;
    nova->addRow(QStringLiteral("Nová metoda účetního odpisu"), FMetoda);
    nova->addRow(FLbKoeficient, FKoeficient);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(FStorno);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(majetek);
    hlavni->addWidget(FNovyPlan);
    hlavni->addWidget(FExistujici);
    hlavni->addWidget(FNovaMetoda);
    hlavni->addLayout(nova);
    hlavni->addLayout(tlacitka);
    FNovyPlan->setChecked(true);
    AktualizujVolby();
}

TFormDialogGenOdpisUcetni::~TFormDialogGenOdpisUcetni() = default;

// Only the first letter counts: a code such as K1 gives the fixed amount. An empty code is
// replaced by a space and falls to the default, as do N and S.
QString TFormDialogGenOdpisUcetni::PopisKoeficientu(const QString& metoda)
{
    switch (metoda.isEmpty() ? u' ' : metoda.at(0).unicode()) {
    case u'C': return QStringLiteral("Poč.dílčích úč.obd., za které se má odepsat");
    case u'K': return QStringLiteral("Konstantní částka pro jedno dílčí úč.období");
    case u'P': return QStringLiteral("Procentní sazba pro jedno dílčí účet.období");
    default: return BezVyznamu;
    }
}

void TFormDialogGenOdpisUcetni::NastavMetodu(const QString& metoda)
{
    if (metoda.isEmpty())
        FMetoda->setCurrentIndex(0);
    else
        FMetoda->SetHodnota(metoda);
    AktualizujVolby();
}

// Zero stands for no coefficient and empties the field instead of showing 0.
void TFormDialogGenOdpisUcetni::NastavKoeficient(Currency koeficient)
{
    if (koeficient == Currency())
        FKoeficient->VymazHodnotu();
    else
        FKoeficient->SetUserValue(koeficient.ToDouble());
    AktualizujVolby();
}

// Only the id is kept, not the pointer. An asset without an id is handled like none and shows
// question marks.
void TFormDialogGenOdpisUcetni::NastavMajetek(const TKDatObjekt* majetek)
{
    FIdMajetku = majetek ? majetek->Id() : QString();
    if (FIdMajetku.isEmpty()) {
        FCislo->setText(QStringLiteral("???"));
        FNazev->setText(QStringLiteral("???"));
    } else {
        FCislo->setText(majetek->Cislo());
        FNazev->setText(majetek->Nazev());
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // The last write-off is looked up first because both following queries take it; their flag
        // chooses the coefficient (true) or the method (false).
        const TKDotaz odpis = KKartaMajetku::DotazPosledniOdpis(FIdMajetku);
        const QString posledni = session.DejSQLStr(odpis.Sql, QString(), odpis.Args);
        const TKDotaz metoda = KKartaMajetku::DotazMetodaOdpisu(FIdMajetku, posledni, false);
        const TKDotaz koef = KKartaMajetku::DotazMetodaOdpisu(FIdMajetku, posledni, true);
        const QString kodMetody = session.DejSQLStr(metoda.Sql, QString(), metoda.Args);
        const Currency koeficient = session.DejSQLCurrency(koef.Sql, Currency(), koef.Args);
        FMetodaAkt->setText(NazevMetody(session, kodMetody));
        FKoeficientAkt->setText(QString::number(koeficient.ToDouble(), 'f', 2));
    }
    FNovyPlan->setChecked(true);
    // Called explicitly because setChecked emits nothing when the option is already on.
    AktualizujVolby();
}

// The caption is built whole each time, so repeated calls do not pile up names.
void TFormDialogGenOdpisUcetni::NastavNazevObdobi(const QString& nazev)
{
    FNovaMetoda->setText(QStringLiteral("Od měsíce ") + nazev + TextNoveMetody);
}

bool TFormDialogGenOdpisUcetni::Execute()
{
    // Clears an OK left from an earlier run, which DejRezim would otherwise still report.
    setResult(mrCancel);
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

// A space replaces an empty code because contains() is true for an empty string: without it, no
// method at all would pass the CKP test in AktualizujVolby.
QString TFormDialogGenOdpisUcetni::PismenoMetody() const
{
    const QString metoda = FMetoda->Hodnota();
    return metoda.isEmpty() ? QStringLiteral(" ") : metoda.left(1);
}

Currency TFormDialogGenOdpisUcetni::Koeficient() const
{
    QString text = FKoeficient->text();
    text.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
    bool cislo = false;
    const double hodnota = text.toDouble(&cislo);
    return cislo ? Currency::FromDouble(hodnota) : Currency();
}

void TFormDialogGenOdpisUcetni::AktualizujVolby()
{
    const bool novaMetoda = FNovaMetoda->isChecked();
    const QString m = PismenoMetody();
    const bool bezKoeficientu = m == QLatin1String("N") || m == QLatin1String("S");
    FMetoda->setEnabled(novaMetoda);
    // OK is held back only when a new method needs a coefficient and has none: with P and an empty
    // field it is off, and typing 5 turns it on. N and S do without one.
    FOK->setEnabled(!novaMetoda || bezKoeficientu || Koeficient() != Currency());
    // The field can be typed in only for a new method of kind C, K or P.
    FKoeficient->SetReadOnly(!(novaMetoda && QStringLiteral("CKP").contains(m)));
    const QString popis = PopisKoeficientu(m);
    FLbKoeficient->setText(popis);
    FLbKoeficient->setVisible(popis != BezVyznamu);
    FKoeficient->setVisible(popis != BezVyznamu);
}

// Empty unless the dialog ended with OK, so the caller can tell that nothing is to be generated.
// Otherwise Z is the new method, E the recalculation and R the new plan.
QString TFormDialogGenOdpisUcetni::DejRezim() const
{
    if (result() != mrOk)
        return QString();
    return FNovaMetoda->isChecked() ? QStringLiteral("Z") : FExistujici->isChecked() ? QStringLiteral("E")
                                                                                       : QStringLiteral("R");
}

// The combo may hold a method under the other options too; it counts only in mode Z.
QString TFormDialogGenOdpisUcetni::DejNovouMetodu() const
{
    return DejRezim() == QLatin1String("Z") ? FMetoda->Hodnota() : QString();
}

Currency TFormDialogGenOdpisUcetni::DejNovyKoeficient() const
{
    const QString m = PismenoMetody();
    // The hidden field keeps its text: after 5 was typed for P and the method changed to N, the 5
    // is still there and must not be returned.
    if (DejRezim() != QLatin1String("Z") || m == QLatin1String("N") || m == QLatin1String("S"))
        return Currency();
    return Koeficient();
}
