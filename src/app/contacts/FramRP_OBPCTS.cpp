#include "app/contacts/FramRP_OBPCTS.h"

#include "app/viewers/base/KKartaSouvisi.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKRichEdit.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFrameRP_OBPCTS::TFrameRP_OBPCTS(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryUkol>()),
      FVytvoreno(Radky()->Radek(QStringLiteral("Vytvořeno"))), FTermin(Radky()->Vedle(QStringLiteral("Termín"))),
      FZadavatel(Radky()->Radek(QStringLiteral("Zadavatel"))), FResitel(Radky()->Radek(QStringLiteral("Řešitel"))),
      FDruh(Radky()->Radek(QStringLiteral("Druh"))), FCislo(Radky()->Vedle(QStringLiteral("Číslo"))),
      FNadrazeny(Radky()->Radek(QStringLiteral("Nadřazený "))),
      FDatUskut(Radky()->Radek(QStringLiteral("Dat. uskut."), QStringLiteral("Datum uskutečnění"))),
      FStav(Radky()->Radek(QStringLiteral("Stav"))), FPriorita(Radky()->Vedle(QStringLiteral("Priorita")))
{
    setObjectName(QStringLiteral("FrameRP_OBPCTS"));
    NastavDotaz(FQue.get());
    QWidget* plocha = Radky()->Plocha();
    auto* rozvrh = new QVBoxLayout(plocha);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(plocha);
    FStranky->setObjectName(QStringLiteral("KPgCtrRpUkol"));
    FStranky->setDocumentMode(true);
    FZadani = new TKRichEdit(FStranky);
    FZadani->setObjectName(QStringLiteral("KRichEdZadani"));
    FZadani->setReadOnly(true);
    FStranky->addTab(FZadani, QStringLiteral("Zadání a komentáře"));
    FTabSouvisi = new QWidget(FStranky);
    FTabSouvisi->setObjectName(QStringLiteral("KTabShSouvisi"));
    FStranky->addTab(FTabSouvisi, QStringLiteral("Souvisí"));
    FSouvisi = new TKartaSouvisi(FTabSouvisi);
    rozvrh->addWidget(FStranky);
    connect(FStranky, &QTabWidget::currentChanged, this, &TFrameRP_OBPCTS::KPgCtrRpUkolChange);
}

TFrameRP_OBPCTS::~TFrameRP_OBPCTS() = default;

QString TFrameRP_OBPCTS::HodnotaRadku(const QString& popisek) const
{
    const auto* hodnota = findChild<TKLabel*>(TPanelRadkuRP::JmenoHodnoty(popisek));
    return hodnota ? hodnota->text() : QString();
}

QByteArray TFrameRP_OBPCTS::NactiPoznamkuVazby(TKSQLConnection& session, const QString& idVazby)
{
    TKCteni cteni(&session, QStringLiteral("SELECT POZNAMKA_VAZBY FROM TVAZBY WHERE ID_VAZBY = :<IdVazby"),
                  {SQLArgId(QStringLiteral("IdVazby"), idVazby)});
    if (cteni.Data().Eof())
        return {};
    const TField* pole = cteni.Data().Fields()[0];
    return pole->IsNull() ? QByteArray() : pole->AsBytes();
}

void TFrameRP_OBPCTS::NactiAzobraz()
{
    NastavVytvoreno(FVytvoreno.Hodnota);
    FCislo.Hodnota->setText(CisloObjektu());
    FDruh.Hodnota->setText(NazevTridy());
    FZadavatel.Hodnota->setText(NazevAutora());
    FDatUskut.Hodnota->setText(DatumVzniku());
    FNadrazeny.Hodnota->setText(NazevZ(QStringLiteral("OTEC_OBJCT")));
    Zachyt(QStringLiteral("NactiAzobraz"), [this] { NactiVazbu(); });
    KPgCtrRpUkolChange();
}

void TFrameRP_OBPCTS::NactiVazbu()
{
    FIdVazby.clear();
    const QString id = Objekt().Id();
    if (id.isEmpty())
        return;
    TKSQLConnection& session = *Session();
    const TKSQLArg ukol = SQLArgId(QStringLiteral("IdUkolu"), id);
    const qint64 vazba = session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Ukolovou_Vazbu(:<IdUkolu)"), 0, {ukol});
    if (vazba <= 0)
        return;
    FIdVazby = QString::number(vazba);
    FResitel.Hodnota->setText(
        session.DejSQLStr(QStringLiteral("SET :Result = Dej_Nazev_Objct(Dej_Ukol_Id_Resitele(:<IdUkolu))"), {}, {ukol}));
    if (const TDateTime termin =
            session.DejSQLDateTime(QStringLiteral("SET :Result = Dej_Ukol_Termin(:<IdUkolu)"), 0, {ukol});
        termin > 0)
        FTermin.Hodnota->SetDatum(termin);
    FPriorita.Hodnota->setText(session.DejSQLStr(
        QStringLiteral("SET :Result = Dej_Text_Ciselnik(\"PRIORITA5\", Dej_Ukol_Prioritu(:<IdUkolu), \"M\")"), {}, {ukol}));
    FStav.Hodnota->setText(session.DejSQLStr(
        QStringLiteral("SET :Result = Dej_Text_Ciselnik(\"STAV_UKOLU\", Dej_Ukol_Stav(:<IdUkolu), \"M\")"), {}, {ukol}));
}

void TFrameRP_OBPCTS::KPgCtrRpUkolChange()
{
    if (FStranky->currentWidget() == FZadani) {
        FSouvisi->Zavri();
        KTabShZadaniRefreshObsahu();
    } else if (!Objekt().Id().isEmpty()) {
        FSouvisi->Zobraz(Dotaz(), {});
    } else {
        FSouvisi->Zavri();
    }
}

void TFrameRP_OBPCTS::KTabShZadaniRefreshObsahu()
{
    FZadani->Clear();
    if (FIdVazby.isEmpty())
        return;
    Zachyt(QStringLiteral("KTabShZadaniRefreshObsahu"),
           [this] { FZadani->LoadFromStream(NactiPoznamkuVazby(*Session(), FIdVazby)); });
}
