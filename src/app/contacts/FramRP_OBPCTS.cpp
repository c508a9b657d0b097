#include "app/contacts/FramRP_OBPCTS.h"

#include "app/contacts/model/KUkoly.h"
#include "app/viewers/base/KKartaSouvisi.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/model/TKDatObjekt.h"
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
    if (Objekt().Id().isEmpty())
        return;
    const KUkoly::TSouhrnUkolu souhrn = KUkoly::NactiSouhrn(*Session(), Objekt().Id());
    FIdVazby = souhrn.IdVazby;
    if (FIdVazby.isEmpty())
        return;
    FResitel.Hodnota->setText(souhrn.Resitel);
    if (souhrn.Termin > 0)
        FTermin.Hodnota->SetDatum(souhrn.Termin);
    FPriorita.Hodnota->setText(souhrn.Priorita);
    FStav.Hodnota->setText(souhrn.Stav);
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
           [this] { FZadani->LoadFromStream(KUkoly::NactiPoznamkuVazby(*Session(), FIdVazby)); });
}
