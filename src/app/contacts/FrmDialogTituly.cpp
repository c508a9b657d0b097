/*
 * Lets the user pick a title in use, type its replacement and write the change with one SQL
 * command. The radio buttons choose the kind, NactiTituly fills the combo box from the database,
 * and VolbaZmenena resets the input for a newly selected title. Saving updates the database first,
 * then the shared in-memory list in TKTitulyOsob, then the combo box row.
 */
#include "app/contacts/FrmDialogTituly.h"

#include "app/contacts/model/KDotazyKontaktu.h"
#include "app/contacts/KTitulyOsob.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormDialogTituly::TFormDialogTituly(QWidget* owner, TKSQLConnection& session) : TKForm(owner), FSession(session)
{
    setObjectName(QStringLiteral("FormDialogTituly"));
    setWindowTitle(QStringLiteral("Konverze titulů"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* komentar = new QLabel(QStringLiteral("Zde můžete tituly použité u osob modifikovat podle potřeby. Pokud titul "
                                               "změníte a uložíte, provede se změna u všech osob, které daný titul "
                                               "užívají. Titul zde není možno mazat."),
                                this);
    komentar->setWordWrap(true);
    rozvrh->addWidget(komentar);
    auto* druh = new QHBoxLayout;
    FRbPred = new QRadioButton(QStringLiteral("Tituly před jménem"), this);
    FRbZa = new QRadioButton(QStringLiteral("Tituly za jménem"), this);
    FRbPred->setChecked(true);
    druh->addWidget(FRbPred);
    druh->addWidget(FRbZa);
    rozvrh->addLayout(druh);
    FCbTitul = new QComboBox(this);
    FCbTitul->setObjectName(QStringLiteral("CbTitul"));
    rozvrh->addWidget(FCbTitul);
    FEdNovy = new QLineEdit(this);
    FEdNovy->setObjectName(QStringLiteral("EdNovyTitul"));
    FEdNovy->setPlaceholderText(QStringLiteral("nový titul"));
    FEdNovy->setMaxLength(30);
    rozvrh->addWidget(FEdNovy);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    FBtnUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tlacitka->addWidget(FBtnUlozit);
    tlacitka->addWidget(zavrit);
    rozvrh->addLayout(tlacitka);
    // The two buttons share a parent and exclude each other, so toggled on FRbPred alone reports a
    // switch in either direction.
    connect(FRbPred, &QRadioButton::toggled, this, [this] { NactiTituly(); });
    connect(FCbTitul, &QComboBox::currentIndexChanged, this, &TFormDialogTituly::VolbaZmenena);
    connect(FEdNovy, &QLineEdit::textChanged, this,
            [this](const QString& text) { FBtnUlozit->setEnabled(!text.trimmed().isEmpty()); });
    connect(FBtnUlozit, &QPushButton::clicked, this, &TFormDialogTituly::KBitBtnUlozitClick);
    connect(zavrit, &QPushButton::clicked, this, [this] { done(mrOk); });
}

bool TFormDialogTituly::Execute()
{
    FRbPred->setChecked(true);
    // Needed although setChecked may already have loaded the list: when FRbPred was checked
    // before, as on the first opening, toggled does not fire.
    NactiTituly();
    TKModalRunner::Current().Spust(*this);
    return true;
}

void TFormDialogTituly::NactiTituly()
{
    FCbTitul->clear();
    try {
        TKCteni cteni(&FSession, KDotazyKontaktu::SqlTitulu(FRbPred->isChecked()));
        TDataSet& data = cteni.Data();
        for (data.First(); !data.Eof(); data.Next())
            FCbTitul->addItem(data.Fields()[0]->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RadioGroupClick"));
    }
    // Called directly because an empty result loaded into an empty box leaves the index at -1,
    // which emits no signal; the input would then stay enabled with nothing to rename.
    VolbaZmenena();
}

void TFormDialogTituly::VolbaZmenena()
{
    FEdNovy->clear();
    FEdNovy->setEnabled(FCbTitul->currentIndex() >= 0);
    FBtnUlozit->setEnabled(false);
}

void TFormDialogTituly::KBitBtnUlozitClick()
{
    const int index = FCbTitul->currentIndex();
    // Surrounding spaces are not saved: typing "  Ing. " stores "Ing.".
    const QString novy = FEdNovy->text().trimmed();
    if (index < 0 || novy.isEmpty())
        return;
    try {
        const QString stary = FCbTitul->currentText();
        const bool pred = FRbPred->isChecked();
        // Runs before the in-memory changes, so a rejected command throws past them and the list
        // and combo box keep the old title.
        FSession.ProvedSQL(KDotazyKontaktu::SqlZmenyTitulu(pred, novy, stary));
        TKTitulyOsob& seznam = pred ? TKTitulyOsob::Pred() : TKTitulyOsob::Za();
        seznam.Nahrad(stary, novy);
        FCbTitul->setItemText(index, novy);
        // setItemText keeps the index, so VolbaZmenena does not run and the input is reset here.
        FEdNovy->clear();
        FBtnUlozit->setEnabled(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KBitBtnUlozitClick"));
    }
}
