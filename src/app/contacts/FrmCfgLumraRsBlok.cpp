#include "app/contacts/FrmCfgLumraRsBlok.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace KWebSlozky;

namespace {

enum TSloupecUmisteni { suSystem, suProfil, suUmisteni, suPoradi, suPrazdny, suPocet };

QLineEdit* Edit(QWidget* rodic, const char* jmeno, int delka)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->setMaxLength(delka);
    return edit;
}

QTableWidgetItem* Pevna(const QString& text)
{
    auto* bunka = new QTableWidgetItem(text);
    bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
    return bunka;
}

} // namespace

TFormCfgLumraRsBlok::TFormCfgLumraRsBlok(QWidget* owner, TKSQLConnection& session) : TKForm(owner), FSession(session)
{
    setObjectName(QStringLiteral("FormCfgLumraRsBlok"));
    setWindowTitle(QStringLiteral("Blok webového portálu"));
    setMinimumSize(560, 420);
    auto* hlavni = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    FTitulek = Edit(this, "EdTitulek", 255);
    FDruh = Edit(this, "EdDruh", 40);
    FTypTitulku = Edit(this, "EdTypTitulku", 1);
    FRazeni = Edit(this, "EdRazeni", 255);
    FVlastniIkona = Edit(this, "EdVlastniIkona", 255);
    FIkonaVTitulku = new QCheckBox(QStringLiteral("Ikona v titulku"), this);
    FIkonaVTitulku->setObjectName(QStringLiteral("ChBIkonaVTitulku"));
    FZalamovat = new QCheckBox(QStringLiteral("Zalamovat"), this);
    FZalamovat->setObjectName(QStringLiteral("ChBZalamovat"));
    formular->addRow(QStringLiteral("Titulek"), FTitulek);
    formular->addRow(QStringLiteral("Druh bloku"), FDruh);
    formular->addRow(QStringLiteral("Typ titulku"), FTypTitulku);
    formular->addRow(QString(), FIkonaVTitulku);
    formular->addRow(QString(), FZalamovat);
    formular->addRow(QStringLiteral("Řazení"), FRazeni);
    formular->addRow(QStringLiteral("Vlastní ikona"), FVlastniIkona);
    hlavni->addLayout(formular);
    FUmisteni = new QTableWidget(0, suPocet, this);
    FUmisteni->setObjectName(QStringLiteral("GridUmisteni"));
    FUmisteni->setHorizontalHeaderLabels({QStringLiteral("Webový systém"), QStringLiteral("Profil"),
                                          QStringLiteral("Umístění"), QStringLiteral("Pořadí"),
                                          QStringLiteral("Zobrazit prázdný")});
    FUmisteni->horizontalHeader()->setStretchLastSection(true);
    FUmisteni->verticalHeader()->hide();
    hlavni->addWidget(FUmisteni, 1);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { done(mrOk); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { done(mrCancel); });
    hlavni->addWidget(tlacitka);
}

bool TFormCfgLumraRsBlok::Nacti(qint64 idBloku)
{
    FIdBloku = idBloku;
    FUlozeno = false;
    try {
        FNactene = NactiBlok(FSession, idBloku);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Nacti"));
        return false;
    }
    Nastav(FNactene);
    return true;
}

bool TFormCfgLumraRsBlok::Zobraz(qint64 idBloku)
{
    if (!Nacti(idBloku))
        return false;
    TKModalRunner::Current().Spust(*this);
    return FUlozeno;
}

void TFormCfgLumraRsBlok::Nastav(const TNastaveniBloku& blok)
{
    FTitulek->setText(blok.Titulek);
    FDruh->setText(blok.Druh);
    FTypTitulku->setText(blok.TypTitulku);
    FIkonaVTitulku->setChecked(blok.IkonaVTitulku);
    FZalamovat->setChecked(blok.Zalamovat);
    FRazeni->setText(blok.Razeni);
    FVlastniIkona->setText(blok.VlastniIkona);
    FUmisteni->setRowCount(int(blok.Umisteni.size()));
    for (int i = 0; i < int(blok.Umisteni.size()); ++i) {
        const TUmisteniBloku& u = blok.Umisteni[std::size_t(i)];
        FUmisteni->setItem(i, suSystem, Pevna(u.NazevSystemu));
        FUmisteni->setItem(i, suProfil, Pevna(u.NazevProfilu));
        FUmisteni->setItem(i, suUmisteni, new QTableWidgetItem(u.Umisteni));
        auto* poradi = new QTableWidgetItem;
        poradi->setData(Qt::EditRole, u.Poradi);
        FUmisteni->setItem(i, suPoradi, poradi);
        auto* prazdny = Pevna(QString());
        prazdny->setFlags(prazdny->flags() | Qt::ItemIsUserCheckable);
        prazdny->setCheckState(u.ZobrazitPrazdny ? Qt::Checked : Qt::Unchecked);
        FUmisteni->setItem(i, suPrazdny, prazdny);
    }
    FUmisteni->resizeColumnsToContents();
}

TNastaveniBloku TFormCfgLumraRsBlok::Nastaveni() const
{
    TNastaveniBloku blok = FNactene;
    blok.Titulek = FTitulek->text();
    blok.Druh = FDruh->text();
    blok.TypTitulku = FTypTitulku->text().trimmed();
    blok.IkonaVTitulku = FIkonaVTitulku->isChecked();
    blok.Zalamovat = FZalamovat->isChecked();
    blok.Razeni = FRazeni->text();
    blok.VlastniIkona = FVlastniIkona->text();
    for (int i = 0; i < int(blok.Umisteni.size()); ++i) {
        TUmisteniBloku& u = blok.Umisteni[std::size_t(i)];
        u.Umisteni = FUmisteni->item(i, suUmisteni)->text().trimmed().left(1);
        u.Poradi = FUmisteni->item(i, suPoradi)->data(Qt::EditRole).toInt();
        u.ZobrazitPrazdny = FUmisteni->item(i, suPrazdny)->checkState() == Qt::Checked;
    }
    return blok;
}

void TFormCfgLumraRsBlok::done(int result)
{
    const TNastaveniBloku blok = Nastaveni();
    // OK over an unchanged block is no change to report.
    if (result == mrOk && blok == FNactene)
        result = mrCancel;
    if (result == mrOk) {
        try {
            UlozBlok(FSession, FIdBloku, blok);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("BtnOKClick"));
            return;
        }
        FNactene = blok;
        FUlozeno = true;
    }
    TKForm::done(result);
}
