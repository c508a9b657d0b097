/*
 * Lets the user set three report printing options and keeps them in an ini file. Each option is a
 * pair of radio buttons whose ids 0 and 1 are also the values held in TKompatibilitaTisku, so
 * reading and writing the form needs no further mapping. The form loads the file when it is
 * constructed and writes it on OK or on the recommended choice; cancelling writes nothing.
 */
#include "app/shell/catalogue/FrmCfgTiskKompatib.h"

#include "platform/TIniFile.h"
#include "platform/UserInteraction.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

QString TKompatibilitaTisku::Soubor()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/lumravia/sestavy.ini");
}

TKompatibilitaTisku TKompatibilitaTisku::Nacti(const QString& soubor)
{
    const TIniFile ini(soubor);
    TKompatibilitaTisku k;
    k.OldVerMargin = ini.ReadInteger(QStringLiteral("Printer"), QStringLiteral("OldVerMargin"), 0);
    k.OldLabels = ini.ReadInteger(QStringLiteral("View"), QStringLiteral("OldLabels"), 0);
    // The key has the opposite sense to the field: a nonzero EdiFrame means frames are printed,
    // which is choice 0. A missing key reads as 0 and gives 1, the same as the field's default.
    k.RamSlozek = ini.ReadInteger(QStringLiteral("View"), QStringLiteral("EdiFrame"), 0) != 0 ? 0 : 1;
    return k;
}

void TKompatibilitaTisku::Uloz(const QString& soubor) const
{
    // The folder may not exist yet on a first save, so it is created before the file is written.
    QDir().mkpath(QFileInfo(soubor).absolutePath());
    TIniFile ini(soubor);
    ini.WriteInteger(QStringLiteral("Printer"), QStringLiteral("OldVerMargin"), OldVerMargin);
    ini.WriteInteger(QStringLiteral("View"), QStringLiteral("OldLabels"), OldLabels);
    // Turns the value back as Nacti expects it: choice 0 is written as "1", anything else as "0".
    ini.WriteString(QStringLiteral("View"), QStringLiteral("EdiFrame"), RamSlozek == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

TFormCfgTiskKompatib::TFormCfgTiskKompatib(QWidget* owner, const QString& soubor) : TKForm(owner), FSoubor(soubor)
{
    setObjectName(QStringLiteral("FormCfgTiskKompatib"));
    setWindowTitle(QStringLiteral("Kompatibilita při tisku sestav"));
    SetHelpKeyword(QStringLiteral("K_PPNastaveniTisk_H#KOMPATIB"));
    auto* layout = new QVBoxLayout(this);
    FOkraje = Skupina(QStringLiteral("Okraje stránky sestavy"), QStringLiteral("Zahrnují i nepřístupnou oblast stránky"),
                      QStringLiteral("Přičítají se k nepřístupné oblasti (kompatibilita se staršími verzemi)"));
    FStitky = Skupina(QStringLiteral("Umístění štítků na stránku"), QStringLiteral("Dle verze 5.0"),
                      QStringLiteral("Kompatibilita se staršími verzemi"));
    FRamy = Skupina(QStringLiteral("Rám editačních složek, comb a seznamů"), QStringLiteral("Rámovat složky dle návrhu sestavy"),
                    QStringLiteral("Netisknout rám (kompatibilita se staršími verzemi)"));
    auto* doporucene = new QPushButton(QStringLiteral("Nastavit doporučené"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    ok->setDefault(true);
    SetCancelButton(storno);
    connect(doporucene, &QPushButton::clicked, this, [this] { NastavDoporucene(); });
    // Saves before closing, so the new settings are in the file when the caller gets mrOk.
    connect(ok, &QPushButton::clicked, this, [this] {
        UlozNastaveni();
        SetModalResult(mrOk);
    });
    connect(storno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(doporucene);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    layout->addLayout(tlacitka);
    // Needs the three groups above, since it checks a button in each.
    NactiNastaveni();
    Loaded();
}

QButtonGroup* TFormCfgTiskKompatib::Skupina(const QString& nadpis, const QString& prvni, const QString& druha)
{
    auto* box = new QGroupBox(nadpis);
    auto* radky = new QVBoxLayout(box);
    auto* skupina = new QButtonGroup(this);
    // The first text gets id 0 and the second id 1; swapping them would reverse the meaning of the
    // saved values.
    int id = 0;
    for (const QString& text : {prvni, druha}) {
        auto* volba = new QRadioButton(text);
        radky->addWidget(volba);
        skupina->addButton(volba, id++);
    }
    // Relies on the form's vertical layout being set before the first call.
    static_cast<QVBoxLayout*>(layout())->addWidget(box);
    return skupina;
}

TKompatibilitaTisku TFormCfgTiskKompatib::Volby() const
{
    // The order is that of the struct's fields. checkedId would be -1 with nothing checked, but
    // NactiNastaveni leaves one button checked in each group.
    return TKompatibilitaTisku{FOkraje->checkedId(), FStitky->checkedId(), FRamy->checkedId()};
}

void TFormCfgTiskKompatib::NactiNastaveni()
{
    const TKompatibilitaTisku k = TKompatibilitaTisku::Nacti(FSoubor);
    // Values other than 1 select the first button, because button() returns null for an unknown
    // id. An OldVerMargin of 5 thus shows as choice 0 and is written as 0 on OK.
    FOkraje->button(k.OldVerMargin == 1 ? 1 : 0)->setChecked(true);
    FStitky->button(k.OldLabels == 1 ? 1 : 0)->setChecked(true);
    FRamy->button(k.RamSlozek)->setChecked(true);
}

void TFormCfgTiskKompatib::UlozNastaveni()
{
    Volby().Uloz(FSoubor);
}

// Choice 0 everywhere is not the same as the defaults of an empty file: it writes EdiFrame as "1",
// while a missing key means no frame.
void TFormCfgTiskKompatib::NastavDoporucene()
{
    for (QButtonGroup* skupina : {FOkraje, FStitky, FRamy})
        skupina->button(0)->setChecked(true);
    UlozNastaveni();
    SetModalResult(mrOk);
}
