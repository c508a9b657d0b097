#include "app/documents/FrmDialogZdanZalohu.h"

#include "app/documents/FramObsahZalTemp.h"
#include "app/accounting/model/KObsahZalohy.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TKBaseUser* UzivatelZdaneni()
{
    return DejKSQLConnection()->UserLumra();
}

QString TextSazby(Currency c)
{
    return QString::number(c.ToDouble(), 'f', 1).replace(u'.', u',');
}

} // namespace

TFormDialogZdanZalohu::TFormDialogZdanZalohu(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogZdanZalohu"));
    setWindowTitle(QStringLiteral("Zdanění zálohy"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* vysvetleni = new QLabel(QStringLiteral("V tomto dialogu je možné změnit (nebo potvrdit) částky základu a daně "
                                                 "pro daňový doklad.\r\nVýchozím stavem je dosavadní obsah zálohového "
                                                 "listu, který bude nahrazen tím, co zadáte v tomto dialogu"),
                                  this);
    vysvetleni->setWordWrap(true);
    rozvrh->addWidget(vysvetleni);
    auto* hlava = new QFormLayout;
    FLblCislo = new QLabel(this);
    FLblCislo->setObjectName(QStringLiteral("LblCislo"));
    hlava->addRow(QStringLiteral("Číslo, název"), FLblCislo);
    FLblPlatba = new QLabel(this);
    FLblPlatba->setObjectName(QStringLiteral("LblCastkaPlatby"));
    hlava->addRow(QStringLiteral("Částka platby"), FLblPlatba);
    FDatum = new QDateEdit(this);
    FDatum->setObjectName(QStringLiteral("DtPickDatumPlatby"));
    FDatum->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    FDatum->setCalendarPopup(true);
    FDatum->setMinimumDate(QDate(1900, 1, 1));
    FDatum->setSpecialValueText(QStringLiteral("Neurčeno"));
    hlava->addRow(QStringLiteral("Datum platby"), FDatum);
    FDic = new QComboBox(this);
    FDic->setObjectName(QStringLiteral("DbComboDicAkter"));
    FDic->setEditable(true);
    hlava->addRow(QStringLiteral("DIČ plátce"), FDic);
    FSazbaSniz = new QLineEdit(this);
    FSazbaSniz->setObjectName(QStringLiteral("EdSazbaSniz"));
    FSazbaZakl = new QLineEdit(this);
    FSazbaZakl->setObjectName(QStringLiteral("EdSazbaZakl"));
    hlava->addRow(QStringLiteral("Snížená sazba"), FSazbaSniz);
    hlava->addRow(QStringLiteral("Základní sazba"), FSazbaZakl);
    rozvrh->addLayout(hlava);
    connect(FSazbaSniz, &QLineEdit::editingFinished, this, [this] { SazbaOpustena(FSazbaSniz, true); });
    connect(FSazbaZakl, &QLineEdit::editingFinished, this, [this] { SazbaOpustena(FSazbaZakl, false); });
    FObsah = new TFrameObsahZalTemp(this);
    FObsah->setObjectName(QStringLiteral("FramObsahZL"));
    FObsah->SetRezimTmp(true);
    // Editing a row keeps "Zdanit" off until it is saved; every change of
    // the rows checks the sum again.
    FObsah->OnZmenaEditace = [this](bool ukonceno) {
        if (!ukonceno)
            FBtnZdanit->setEnabled(false);
    };
    FObsah->OnZmenaRadku = [this] { OmrkniSumu(); };
    rozvrh->addWidget(FObsah, 1);
    FInfo = new QLabel(this);
    FInfo->setObjectName(QStringLiteral("StatTextInfo"));
    FInfo->setStyleSheet(QStringLiteral("color: red"));
    rozvrh->addWidget(FInfo);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    FBtnZdanit = new QPushButton(QStringLiteral("Zdanit"), this);
    FBtnZdanit->setObjectName(QStringLiteral("BtnZdanit"));
    FBtnZdanit->setDefault(true);
    FBtnZdanit->setEnabled(false);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    tlacitka->addWidget(FBtnZdanit);
    tlacitka->addWidget(storno);
    rozvrh->addLayout(tlacitka);
    connect(FBtnZdanit, &QPushButton::clicked, this, [this] { Zdanit(); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TFormDialogZdanZalohu::~TFormDialogZdanZalohu()
{
    UklidTmp();
}

void TFormDialogZdanZalohu::UklidTmp()
{
    if (FId == 0)
        return;
    try {
        TKObsahZalohy(*DejKSQLConnection()).SmazTmp(FId);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SmazTmpZaznamy"));
    }
}

bool TFormDialogZdanZalohu::SetAktDoklad(qint64 idDokla)
{
    TKSQLConnection& session = *DejKSQLConnection();
    try {
        FId = idDokla;
        TKObsahZalohy obsah(session);
        obsah.PripravTmp(idDokla);
        const TFrameObsahZalTemp::TDoklad doklad = TFrameObsahZalTemp::NactiDoklad(session, idDokla);
        FCislo = session.DejCisloObjektu(QString::number(idDokla));
        FLblCislo->setText(FCislo + QStringLiteral(", ") + doklad.Nazev);
        bool neurcito = false;
        const QDate datum = obsah.VychoziDatumPlatby(idDokla, neurcito);
        if (neurcito)
            if (TKBaseUser* u = UzivatelZdaneni())
                u->MsgInfo(QStringLiteral("Nepodařilo se určit výchozí datum platby, bude přednastaveno datum první platby"),
                           QString(), 0, 0, kve_Mala, QString());
        FDatum->setDate(datum.isValid() ? datum : FDatum->minimumDate());
        FDic->clear();
        FDic->addItems(obsah.DicAktera(idDokla));
        if (FDic->count() > 0)
            FDic->setCurrentIndex(0);
        FSazbaSniz->setText(TextSazby(doklad.SazbaSniz));
        FSazbaZakl->setText(TextSazby(doklad.SazbaZakl));
        FPlatba = obsah.CastkaPlatby(idDokla);
        FLblPlatba->setText(QString::number(FPlatba.ToDouble(), 'f', 2).replace(u'.', u','));
        FObsah->SetRezimTmp(true);
        FObsah->SetDoklad(doklad);
        OmrkniSumu();
        return true;
    } catch (std::exception& e) {
        UklidTmp();
        FId = 0;
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAktDoklad"));
        return false;
    }
}

void TFormDialogZdanZalohu::OmrkniSumu()
{
    try {
        const QString text = TKObsahZalohy::TextSumy(TKObsahZalohy(*DejKSQLConnection()).Soucet(FId, true), FPlatba);
        FBtnZdanit->setEnabled(text.isEmpty() && !FObsah->Edituje());
        FInfo->setText(text);
        FInfo->setVisible(!text.isEmpty());
    } catch (std::exception& e) {
        FBtnZdanit->setEnabled(false);
        ZpracujVyjimku(e, nullptr, QStringLiteral("OmrkniSumu"));
    }
}

void TFormDialogZdanZalohu::SazbaOpustena(QLineEdit* edit, bool snizena)
{
    QString t = edit->text().trimmed().remove(u' ').replace(u',', u'.');
    bool ok = true;
    const double hodnota = t.isEmpty() ? 0 : t.toDouble(&ok);
    if (!ok) {
        if (TKBaseUser* u = UzivatelZdaneni())
            u->MsgWarning(QStringLiteral("\"%1\" není platné číslo!").arg(edit->text()), QString(), 0, kve_Mala, QString());
        edit->setFocus();
        return;
    }
    const Currency sazba = Currency::FromDouble(hodnota);
    edit->setText(TextSazby(sazba));
    try {
        if (snizena)
            FObsah->SetSazbaSniz(sazba);
        else
            FObsah->SetSazbaZakl(sazba);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SazbaExit"));
    }
    OmrkniSumu();
}

// The question comes before anything is closed: "Ne" leaves the dialog as
// it was, with its rows and the advance open for another try.
void TFormDialogZdanZalohu::Zdanit()
{
    if (!FObsah->UlozRozpracovane())
        return;
    OmrkniSumu();
    if (!FBtnZdanit->isEnabled())
        return;
    TKBaseUser* u = UzivatelZdaneni();
    if (!u || u->MsgConfirm(QStringLiteral("Skutečně provést zdanění zálohy ") + FCislo + QStringLiteral(" ?"), QString(),
                            mbYes | mbNo, 0, kve_Mala, QString()) != mrYes)
        return;
    const QDate datum = FDatum->date() == FDatum->minimumDate() ? QDate() : FDatum->date();
    const auto sazba = [](const QLineEdit* e) {
        return Currency::FromDouble(e->text().trimmed().replace(u',', u'.').toDouble());
    };
    try {
        TKObsahZalohy(*DejKSQLConnection())
            .Zdanit(FId, datum, sazba(FSazbaSniz), sazba(FSazbaZakl), FDic->currentText().trimmed());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnZdanitClick"));
        return;
    }
    done(mrOk);
}

void TFormDialogZdanZalohu::done(int vysledek)
{
    if (!FObsah->UlozRozpracovane())
        return;
    TKForm::done(vysledek);
}
