#include "app/mail/FrmCfgMail.h"

#include "app/mail/FramAntiSpam.h"
#include "app/mail/FramCfgMail.h"
#include "app/mail/FramSpamy.h"
#include "app/mail/FramPOP3Obsah.h"
#include "app/shell/start/DmDbZakl.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKNastaveniPosty.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/forms/KModalRunner.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TFormCfgMail::TFormCfgMail(QWidget* owner, TKSQLConnection& session, TKGlobInfo& nastaveni, TKBaseUser* uzivatel,
    bool spravcePosty)
    : TKForm(owner), FNastaveni(nastaveni), FUzivatel(uzivatel), FSpravcePosty(spravcePosty), FSession(session)
{
    setWindowTitle(QStringLiteral("Konfigurace mail-systému"));
    auto* hlavni = new QVBoxLayout(this);
    FLblKontrola = new QLabel(QStringLiteral("Jste pověřen(a) kontrolou odmítnutých zásilek při prvním spuštění "
                                             "Lumravie každého dne.\r\nDoporučujeme prohlédnout seznam a vymazat "
                                             "položky, aby nedošlo k jejich hromadění."),
        this);
    FLblKontrola->setWordWrap(true);
    FLblKontrola->hide();
    hlavni->addWidget(FLblKontrola);
    FZalozky = new QTabWidget(this);
    hlavni->addWidget(FZalozky, 1);
    FFrameCfg = new TFrameCfgMail(FZalozky, session, nastaveni, uzivatel);
    FZalozky->addTab(FFrameCfg, QStringLiteral("Obecné"));
    FFrameAntiSpam = new TFrameAntiSpam(FZalozky, session, uzivatel, spravcePosty);
    FZalozky->addTab(FFrameAntiSpam, QStringLiteral("Antispamová ochrana"));
    FFrameSpamy = new TFrameSpamy(FZalozky, session, uzivatel, spravcePosty);
    FZalozky->addTab(FFrameSpamy, QStringLiteral("Odmítnuté zásilky (spamy)"));
    FZalozkaPop3 = new QWidget(FZalozky);
    new QVBoxLayout(FZalozkaPop3);
    FZalozky->addTab(FZalozkaPop3, QStringLiteral("Obsah POP3"));
    FGridObjem = new QTableWidget(0, 4, FZalozky);
    FGridObjem->setHorizontalHeaderLabels({QStringLiteral("Uživatel"), QStringLiteral("Přihlašovací jméno"),
        QStringLiteral("Živé zásilky [kB]"), QStringLiteral("Všechny zásilky [kB]")});
    FGridObjem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridObjem->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FZalozky->addTab(FGridObjem, QStringLiteral("Objem zásilek uživatelů"));
    if (spravcePosty) {
        FFrameCfg->NactiUdaje();
    } else {
        FZalozky->setTabVisible(FZalozky->indexOf(FFrameCfg), false);
        FZalozky->setTabVisible(FZalozky->indexOf(FZalozkaPop3), false);
    }
    FFrameAntiSpam->Nacti();
    FFrameSpamy->Nacti();
    if (!spravcePosty)
        FZalozky->setCurrentWidget(FFrameSpamy);
    connect(FZalozky, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* zalozka = FZalozky->widget(index);
        if (zalozka == FZalozkaPop3)
            ZobrazObsahPop3();
        else if (zalozka == FGridObjem)
            ZobrazObjemZasilek();
        else if (zalozka == FFrameAntiSpam)
            FFrameAntiSpam->SetDomena(FFrameCfg->EdDomena()->text());
        else if (zalozka == FFrameSpamy)
            FFrameSpamy->Nacti();
    });
    // The review ends when its deletions leave nothing to review.
    connect(FFrameSpamy, &TFrameSpamy::SeznamVyprazdnen, this, [this] {
        if (FKontrolaSpamu)
            reject();
    });
    auto* tlacitka = new QDialogButtonBox(this);
    tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hlavni->addWidget(tlacitka);
    resize(760, 640);
}

TFormCfgMail::~TFormCfgMail() = default;

void TFormCfgMail::Spust(QWidget* vlastnik, bool kontrolaSpamu, bool pravidla)
{
    TDbZakl& db = TDbZakl::Current();
    TKUserLumra& uzivatel = db.UserLumra();
    // A top administrator is a mail administrator too, as the server has it.
    const bool spravce = uzivatel.GetMailAdmin() || uzivatel.GetTopAdmin();
    // Only a mail administrator may delete or release what he reviews.
    if (kontrolaSpamu && !spravce)
        return;
    TFormCfgMail okno(vlastnik, db.WDbLumravia(), db.GlobInfo(), &uzivatel, spravce);
    okno.SetKontrolaSpamu(kontrolaSpamu);
    if (pravidla && spravce && !kontrolaSpamu)
        okno.ZobrazAntiSpam();
    TKModalRunner::Current().Spust(okno);
}

void TFormCfgMail::ZobrazAntiSpam()
{
    FFrameAntiSpam->SetDomena(FFrameCfg->EdDomena()->text());
    FZalozky->setCurrentWidget(FFrameAntiSpam);
}

void TFormCfgMail::ZobrazSpamy()
{
    FZalozky->setCurrentWidget(FFrameSpamy);
}

void TFormCfgMail::SetKontrolaSpamu(bool kontrola)
{
    if (!FSpravcePosty || kontrola == FKontrolaSpamu)
        return;
    FKontrolaSpamu = kontrola;
    setWindowTitle(kontrola ? QStringLiteral("Kontrola odmítnutých zásilek") : QStringLiteral("Konfigurace mail-systému"));
    for (QWidget* zalozka : {static_cast<QWidget*>(FFrameCfg), static_cast<QWidget*>(FFrameAntiSpam), FZalozkaPop3})
        FZalozky->setTabVisible(FZalozky->indexOf(zalozka), !kontrola);
    FLblKontrola->setVisible(kontrola);
    FFrameSpamy->Nacti();
    FZalozky->setCurrentWidget(kontrola ? static_cast<QWidget*>(FFrameSpamy) : static_cast<QWidget*>(FFrameCfg));
}

void TFormCfgMail::ZobrazObsahPop3()
{
    if (!FFramePop3) {
        FFramePop3 = new TFramePOP3Obsah(FZalozkaPop3);
        FFramePop3->SetUzivatel(FUzivatel);
        FZalozkaPop3->layout()->addWidget(FFramePop3);
        FFramePop3->NactiServery(FNastaveni);
    }
    FZalozky->setCurrentWidget(FZalozkaPop3);
}

void TFormCfgMail::ZobrazObjemZasilek()
{
    std::vector<TKObjemZasilek> objemy;
    try {
        objemy = NactiObjemZasilek(FSession);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazObjemZasilek"));
    }
    FGridObjem->setRowCount(static_cast<int>(objemy.size()));
    const auto kb = [](qint64 bajtu) {
        auto* polozka = new QTableWidgetItem(QLocale().toString((bajtu + 1023) / 1024));
        polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return polozka;
    };
    for (int i = 0; i < static_cast<int>(objemy.size()); ++i) {
        FGridObjem->setItem(i, 0, new QTableWidgetItem(objemy[i].Nazev));
        FGridObjem->setItem(i, 1, new QTableWidgetItem(objemy[i].Login));
        FGridObjem->setItem(i, 2, kb(objemy[i].Zive));
        FGridObjem->setItem(i, 3, kb(objemy[i].Vse));
    }
    FZalozky->setCurrentWidget(FGridObjem);
}

void TFormCfgMail::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    if (FUkazano)
        return;
    FUkazano = true;
    if (FSpravcePosty && !FKontrolaSpamu && FFrameAntiSpam->UkazNeschvalene())
        ZobrazAntiSpam();
}

void TFormCfgMail::done(int vysledek)
{
    if (FSpravcePosty && !FFrameCfg->ZeptejSeNaUlozeni())
        return;
    FFrameAntiSpam->DataUlozena();
    TKForm::done(vysledek);
}
