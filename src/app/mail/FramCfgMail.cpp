#include "app/mail/FramCfgMail.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/UserInteraction.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KEditObjekt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

TFrameCfgMail::TFrameCfgMail(QWidget* owner, TKSQLConnection& session, TKGlobInfo& nastaveni, TKBaseUser* uzivatel)
    : QWidget(owner), FSession(session), FNastaveni(nastaveni), FUzivatel(uzivatel)
{
    Vytvor();
}

TFrameCfgMail::~TFrameCfgMail() = default;

void TFrameCfgMail::Vytvor()
{
    auto* hlavni = new QVBoxLayout(this);
    auto* posuv = new QScrollArea(this);
    posuv->setWidgetResizable(true);
    posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* obsah = new QWidget(posuv);
    auto* formular = new QFormLayout(obsah);
    // The long captions go above their fields rather than off the page.
    formular->setRowWrapPolicy(QFormLayout::WrapLongRows);
    FEdDomena = new QLineEdit(obsah);
    FEdDomena->setObjectName(QStringLiteral("EdDomena"));
    formular->addRow(QStringLiteral("Doména"), FEdDomena);
    connect(FEdDomena, &QLineEdit::textEdited, this, [this] {
        if (!FNacita)
            FZmeneno = true;
    });
    // Ports and intervals take digits only.
    auto* cislice = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (const TKNastaveniPosty::TPolozka& p : TKNastaveniPosty::Polozky()) {
        const QString klic = QLatin1String(p.Klic);
        const QString titulek = QString::fromUtf8(p.Titulek);
        QWidget* pole = nullptr;
        switch (p.Druh) {
        case TKNastaveniPosty::TDruh::Ano: {
            auto* box = new QCheckBox(titulek, obsah);
            connect(box, &QCheckBox::toggled, this, [this, &p] { Zmena(p); });
            formular->addRow(box);
            pole = box;
            break;
        }
        case TKNastaveniPosty::TDruh::Objekt: {
            auto* vyber = new TKEditObjekt(obsah);
            vyber->SetKodTridy(QLatin1String(p.Upresneni));
            vyber->OnUserChange = [this, &p](QWidget*) { Zmena(p); };
            formular->addRow(titulek, vyber);
            pole = vyber;
            break;
        }
        case TKNastaveniPosty::TDruh::Volba: {
            auto* volba = new QComboBox(obsah);
            volba->addItems(QString::fromUtf8(p.Upresneni).split(u'\n'));
            connect(volba, &QComboBox::currentIndexChanged, this, [this, &p] { Zmena(p); });
            formular->addRow(titulek, volba);
            pole = volba;
            break;
        }
        case TKNastaveniPosty::TDruh::Radky: {
            auto* radky = new QPlainTextEdit(obsah);
            radky->setMaximumHeight(64);
            connect(radky, &QPlainTextEdit::textChanged, this, [this, &p] { Zmena(p); });
            formular->addRow(titulek, radky);
            pole = radky;
            break;
        }
        default: {
            auto* edit = new QLineEdit(obsah);
            if (p.Skryte)
                edit->setEchoMode(QLineEdit::Password);
            if (p.Druh == TKNastaveniPosty::TDruh::Cislo)
                edit->setValidator(cislice);
            connect(edit, &QLineEdit::textChanged, this, [this, &p] { Zmena(p); });
            if (klic == QLatin1String("VALID_CHARS_TEL_NUM"))
                connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                    if (edit->text().isEmpty()) {
                        Zprava(true, QStringLiteral("Seznam znaků nesmí být prázdný."));
                        edit->setFocus();
                    }
                });
            formular->addRow(titulek, edit);
            pole = edit;
            break;
        }
        }
        pole->setObjectName(klic);
        FPole.insert(klic, pole);
    }
    // The recipient of faxes is a user or a distribution list by its kind.
    connect(qobject_cast<QComboBox*>(FPole.value(QStringLiteral("DRUH_PRIJEMCE"))), &QComboBox::currentIndexChanged,
        this, [this](int druh) {
            auto* prijemce = qobject_cast<TKEditObjekt*>(FPole.value(QStringLiteral("ID_USER_FOR_FAX")));
            prijemce->SetKodTridy(TKNastaveniPosty::TridaPrijemceFaxu(druh));
            if (!FNacita)
                prijemce->SetIdObjektu(QString());
        });
    posuv->setWidget(obsah);
    hlavni->addWidget(posuv, 1);
    auto* tlacitka = new QHBoxLayout;
    FBtnUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    FBtnNacist = new QPushButton(QStringLiteral("Načíst původní"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnUlozit);
    tlacitka->addWidget(FBtnNacist);
    FBtnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    tlacitka->addWidget(FBtnTisk);
    connect(FBtnTisk, &QPushButton::clicked, this, &TFrameCfgMail::Tisk);
    hlavni->addLayout(tlacitka);
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { UlozUdaje(); });
    connect(FBtnNacist, &QPushButton::clicked, this, [this] {
        if (Zprava(false, QStringLiteral("Opravdu chcete načíst původní data?"), mbYes | mbNo) == mrYes)
            NactiUdaje();
    });
}

int TFrameCfgMail::Zprava(bool varovani, const QString& text, int tlacitka)
{
    if (!FUzivatel)
        return mrYes;
    if (tlacitka)
        return FUzivatel->MsgConfirm(text, QString(), tlacitka, 0, kve_0, QString());
    return varovani ? FUzivatel->MsgWarning(text, QString(), 0, kve_Stredni, QString())
                    : FUzivatel->MsgInfo(text, QString(), mbOK, 0, kve_0, QString());
}

void TFrameCfgMail::Zmena(const TKNastaveniPosty::TPolozka& polozka)
{
    if (FNacita)
        return;
    FZmeneno = true;
    FZmenenoPop3 = FZmenenoPop3 || polozka.Pop3;
    FZmenenoSmtp = FZmenenoSmtp || polozka.Smtp;
}

QString TFrameCfgMail::Text(const QString& klic) const
{
    QWidget* pole = FPole.value(klic);
    if (auto* vyber = qobject_cast<TKEditObjekt*>(pole))
        return vyber->IdObjektu();
    if (auto* volba = qobject_cast<QComboBox*>(pole))
        return QString::number(volba->currentIndex());
    if (auto* edit = qobject_cast<QLineEdit*>(pole))
        return edit->text();
    if (auto* radky = qobject_cast<QPlainTextEdit*>(pole))
        return radky->toPlainText();
    if (auto* box = qobject_cast<QCheckBox*>(pole))
        return box->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    return QString();
}

QString TFrameCfgMail::TextTisku(const TKNastaveniPosty::TPolozka& polozka) const
{
    const QString klic = QLatin1String(polozka.Klic);
    QWidget* pole = FPole.value(klic);
    if (auto* box = qobject_cast<QCheckBox*>(pole))
        return box->isChecked() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    if (auto* volba = qobject_cast<QComboBox*>(pole))
        return volba->currentText();
    // The picker shows the object's name.
    if (auto* vyber = qobject_cast<TKEditObjekt*>(pole))
        return vyber->text();
    QStringList radky = Text(klic).split(u'\n', Qt::SkipEmptyParts);
    if (klic == QLatin1String("POP3_IP_ADDR#"))
        for (QString& radek : radky)
            radek = SchrankaBezHesla(radek);
    return radky.join(QStringLiteral(", "));
}

void TFrameCfgMail::PripravTisk(TKWQueryTisk& tisk, TKWQuery& radky) const
{
    std::vector<std::pair<QString, QString>> hodnoty{{QStringLiteral("Doména"), FEdDomena->text()}};
    for (const TKNastaveniPosty::TPolozka& p : TKNastaveniPosty::Polozky())
        if (!p.Skryte)
            hodnoty.emplace_back(QString::fromUtf8(p.Titulek).trimmed(), TextTisku(p));
    radky.SetConnection(&FSession);
    radky.SetCommandText(SqlRadkuTiskuPosty(static_cast<int>(hodnoty.size())));
    for (size_t i = 0; i < hodnoty.size(); ++i) {
        radky.ParamByName(QStringLiteral("N%1").arg(i + 1))->SetAsString(hodnoty[i].first);
        radky.ParamByName(QStringLiteral("H%1").arg(i + 1))->SetAsString(hodnoty[i].second);
    }
    radky.Open();
    tisk.SetConnection(&FSession);
    tisk.NactiPopisTiskSest(QStringLiteral("X_CFG_MAIL"), QStringLiteral("Pk_cfg_mail"), QStringLiteral("Dk_cfg_mail"));
}

void TFrameCfgMail::Tisk()
{
    try {
        TKWQuery radky;
        TKWQueryTisk tisk;
        PripravTisk(tisk, radky);
        tisk.Tiskni(nullptr, true, QString(), &radky, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExecute"));
    }
}

void TFrameCfgMail::ZobrazHodnoty()
{
    FNacita = true;
    // The recipient kind first: it sets the class its picker loads in.
    auto* druhPrijemce = qobject_cast<QComboBox*>(FPole.value(QStringLiteral("DRUH_PRIJEMCE")));
    const int druh = FUdaje.Hodnota(QStringLiteral("DRUH_PRIJEMCE")).toInt();
    druhPrijemce->setCurrentIndex(std::clamp(druh, 0, druhPrijemce->count() - 1));
    for (auto it = FPole.cbegin(); it != FPole.cend(); ++it) {
        const QString hodnota = FUdaje.Hodnota(it.key());
        if (auto* vyber = qobject_cast<TKEditObjekt*>(it.value()))
            vyber->SetIdObjektu(hodnota);
        else if (it.value() == druhPrijemce)
            continue;
        else if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            edit->setText(hodnota);
        else if (auto* radky = qobject_cast<QPlainTextEdit*>(it.value()))
            radky->setPlainText(hodnota);
        else if (auto* box = qobject_cast<QCheckBox*>(it.value()))
            box->setChecked(FUdaje.Ano(it.key()));
    }
    FEdDomena->setText(FUdaje.Domena());
    FNacita = false;
}

void TFrameCfgMail::PrevezmiHodnoty()
{
    for (auto it = FPole.cbegin(); it != FPole.cend(); ++it)
        FUdaje.SetHodnota(it.key(), Text(it.key()));
    FUdaje.SetDomena(FEdDomena->text());
}

void TFrameCfgMail::NactiUdaje()
{
    FUdaje.Nacti(FNastaveni, FSession);
    ZobrazHodnoty();
    FZmeneno = FZmenenoPop3 = FZmenenoSmtp = false;
}

bool TFrameCfgMail::TestPripojeni()
{
    if (!FZmenenoPop3 && !FZmenenoSmtp)
        return true;
    Zprava(false, QStringLiteral("Bude proveden test připojení k POP3 a SMTP.\r\nVyčkejte na výsledek testu."));
    TKMailServer pop3 = MailServerPop3(Text(QStringLiteral("POP3_IP_ADDR")), Text(QStringLiteral("POP3_IP_PORT")),
        Text(QStringLiteral("POP3_BASKET_NAME")), Text(QStringLiteral("POP3_BASKET_PASSW")));
    TKMailServer smtp = MailServerSmtp(Text(QStringLiteral("SMTP_IP_ADDR")), Text(QStringLiteral("SMTP_IP_PORT")),
        Text(QStringLiteral("SMTP_NAME")), Text(QStringLiteral("SMTP_PASSW")));
    pop3.DuveryhodneCa = smtp.DuveryhodneCa = FDuveryhodneCa;
    TKVysledekTestuMailu vysledek;
    {
        TWaitCursor kurzor;
        vysledek = TestujPripojeniMailu(FZmenenoPop3 ? &pop3 : nullptr, FZmenenoSmtp ? &smtp : nullptr);
    }
    Zprava(!vysledek.Uspech, vysledek.Zprava);
    return vysledek.Uspech;
}

bool TFrameCfgMail::UlozUdaje()
{
    if (FZmeneno && !TestPripojeni()
        && Zprava(false, QStringLiteral("Opravdu chcete údaje uložit?"), mbYes | mbNo) != mrYes)
        return false;
    try {
        PrevezmiHodnoty();
        FUdaje.Uloz(FNastaveni, FSession);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozUdaje"));
        return false;
    }
    // Empty ports and intervals were saved as their defaults.
    ZobrazHodnoty();
    FZmeneno = FZmenenoPop3 = FZmenenoSmtp = false;
    return true;
}

bool TFrameCfgMail::ZeptejSeNaUlozeni()
{
    if (!FZmeneno)
        return true;
    switch (Zprava(false, QStringLiteral("Údaje mailového klienta byly změněny.\r\nChcete změny uložit?"),
        mbYes | mbNo | mbCancel)) {
    case mrYes:
        return UlozUdaje();
    case mrNo:
        NactiUdaje();
        return true;
    default:
        return false;
    }
}
