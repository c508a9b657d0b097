#include "visual/dialogs/FrmDialogAkceHromadna.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KHromadnaAkce.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/UserInteraction.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name of the object's class; the code when the class is not known.
QString NazevTridy(const TKDatObjekt& objekt)
{
    const TKDatovaTrida* trida = objekt.DatovaTrida();
    return trida ? trida->Nazev() : objekt.KodTridy();
}

} // namespace

TFormDialogAkceHromadna::TFormDialogAkceHromadna(TKSQLConnection* session, QWidget* owner)
    : TKForm(owner), FSession(session), FParametr(std::make_unique<TKParametrHromadneAkce>(session)),
      FNazev(new QLabel(this)), FDruh(new QLabel(this)), FCislo(new QLabel(this)), FPrubeh(new QProgressBar(this)),
      FDel(new QPushButton(QStringLiteral("Smazat"), this)), FSkip(new QPushButton(QStringLiteral("Vynechat"), this)),
      FDelAll(new QPushButton(QStringLiteral("Smazat vše"), this)), FClose(new QPushButton(QStringLiteral("Konec"), this))
{
    setObjectName(QStringLiteral("FormDialogAkceHromadna"));
    setWindowTitle(QStringLiteral("Dávkové mazání"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poOwnerFormCenter);
    auto* sloupec = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(QStringLiteral("Aktuální objekt"), this);
    auto* udaje = new QFormLayout(skupina);
    udaje->addRow(QStringLiteral("Název"), FNazev);
    udaje->addRow(QStringLiteral("Druh"), FDruh);
    udaje->addRow(QStringLiteral("Číslo"), FCislo);
    sloupec->addWidget(skupina);
    sloupec->addWidget(FPrubeh);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* tlacitko : {FDel, FSkip, FDelAll, FClose})
        tlacitka->addWidget(tlacitko);
    sloupec->addLayout(tlacitka);
    FClose->setObjectName(QStringLiteral("BtnClose"));
    connect(FDel, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(FSkip, &QPushButton::clicked, this, [this] { BtnSkipClick(); });
    connect(FDelAll, &QPushButton::clicked, this, [this] { BtnDelAllClick(); });
    connect(FClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetCancelButton(FClose);
    resize(420, 200);
}

TFormDialogAkceHromadna::~TFormDialogAkceHromadna() = default;

void TFormDialogAkceHromadna::NastavSeznam(std::vector<std::unique_ptr<TKDatObjekt>> seznam)
{
    FSeznam = std::move(seznam);
    FCelkem = static_cast<int>(FSeznam.size());
    FHotovo = 0;
    FVynechano = 0;
    FPrubeh->setRange(0, FCelkem);
    FPrubeh->setValue(0);
    ObnovZobrazeni();
}

void TFormDialogAkceHromadna::ObnovZobrazeni()
{
    const TKDatObjekt* objekt = FSeznam.empty() ? nullptr : FSeznam.front().get();
    FNazev->setText(objekt ? objekt->Nazev() : QString());
    FDruh->setText(objekt ? NazevTridy(*objekt) : QString());
    FCislo->setText(objekt ? objekt->Cislo() : QString());
    if (!objekt) {
        FDel->hide();
        FSkip->hide();
        FDelAll->hide();
        FClose->setText(QStringLiteral("Hotovo"));
        FClose->setFocus();
    }
    setWindowTitle(QStringLiteral("Dávkové mazání (%1/%2)").arg(FPrubeh->value()).arg(FCelkem));
    QApplication::processEvents();
}

void TFormDialogAkceHromadna::Krok()
{
    FSeznam.erase(FSeznam.begin());
    FPrubeh->setValue(FPrubeh->value() + 1);
    ObnovZobrazeni();
}

// The object's ID reaches the command as a bound value in place of "%s".
void TFormDialogAkceHromadna::SmazAktualni()
{
    ProvedAkciNadObjektem(*FSession, PrikazAkce, FSeznam.front()->GetIdObjektu());
    ++FHotovo;
    Krok();
}

void TFormDialogAkceHromadna::Vynechej()
{
    ++FVynechano;
    Krok();
}

void TFormDialogAkceHromadna::BtnDelClick()
{
    if (FSeznam.empty())
        return;
    try {
        SmazAktualni();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnDelClick"));
    }
}

void TFormDialogAkceHromadna::BtnSkipClick()
{
    if (!FSeznam.empty())
        Vynechej();
}

int TFormDialogAkceHromadna::ZeptejSe(const QString& chyba)
{
    const TKDatObjekt& objekt = *FSeznam.front();
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Chyba při hromadném mazání"));
    volba.SetRadioGroupTitle(NazevTridy(objekt) + QLatin1Char(' ') + objekt.Nazev());
    volba.SetInfoText(chyba);
    volba.SetItems({QStringLiteral("Přeskočit objekt|Skip"), QStringLiteral("Přeskakovat vždy|SkipAll"),
                    QStringLiteral("Přerušit mazání|Cancel")});
    volba.SetPovinnyVyber(true);
    if (!volba.Execute())
        return 2;
    const QString klic = volba.SelectedItem();
    return klic == QLatin1String("Skip") ? 0 : klic == QLatin1String("SkipAll") ? 1 : 2;
}

void TFormDialogAkceHromadna::BtnDelAllClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool preskakovat = false;
    while (!FSeznam.empty()) {
        QString chyba;
        try {
            SmazAktualni();
            continue;
        } catch (std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        const int volba = preskakovat ? 1 : ZeptejSe(chyba);
        if (volba == 2)
            break;
        preskakovat = volba == 1;
        Vynechej();
    }
    QApplication::restoreOverrideCursor();
}
