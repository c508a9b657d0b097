#include "app/mail/FramRP_OBKOEM.h"

#include "app/viewers/summary/FramRPPanelRadku.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/queries/KSouhrnyObjektu.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

#include <QListWidget>

namespace {

constexpr int VyskaRadku = 17;
constexpr int LevaHodnot = 56;
constexpr int SirkaHodnoty = 150;
constexpr int LevaDruheho = 210; // the second caption and check box of a line
constexpr int VyskaPopisku = 15;

const QString NeniUrceno = QStringLiteral("<zatím není určeno>");

// The text of a key of the mail-type code list, the raw code without the list.
QString TextTypu(const QString& typ)
{
    if (typ.isEmpty())
        return QStringLiteral("<neurčeno>");
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TKStdCiselnik* seznam = slovnik && slovnik->SeznamCiselniku()
                                      ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("TYP_ZASILKY"))
                                      : nullptr;
    return seznam ? seznam->DejHodnotuKlice(typ).toString() : typ;
}

QString TextStavu(int stav, bool pouzeInterni, QString& hint)
{
    hint.clear();
    switch (stav) {
    case 100:
        return QStringLiteral("ve složce Koncepty zásilek");
    case 50:
        return QStringLiteral("ve složce Zásilka k odeslání");
    case 80:
        return QStringLiteral("pozdržené odeslání");
    case 0:
        if (!pouzeInterni) {
            hint = QStringLiteral("odesílač emailů předal SMTP serveru");
            return QStringLiteral("odesláno");
        }
        break;
    }
    return QString::number(stav);
}

QString TextDiakritiky(const QString& kod)
{
    // Another code is shown as it stands.
    const QString prvni = kod.left(1).toUpper();
    if (prvni == QLatin1String("B"))
        return QStringLiteral("Vše bez diakritiky");
    if (prvni == QLatin1String("D"))
        return QStringLiteral("Diakritiku zachovat");
    if (prvni == QLatin1String("V"))
        return QStringLiteral("Věc bez diakritiky");
    return kod;
}

QString TextFormy(const QString& forma)
{
    if (forma == QLatin1String("R"))
        return QStringLiteral("Formátovaný text RTF");
    if (forma == QLatin1String("H"))
        return QStringLiteral("Formátovaný text HTML");
    return QStringLiteral("Prostý text");
}

QString TextCasu(TDateTime cas)
{
    TKLabel label;
    label.SetDatumCas(cas);
    return label.text();
}

} // namespace

TFrameRP_OBKOEM::TFrameRP_OBKOEM(QWidget* parent)
    : TFrameRP(parent), FQue(std::make_unique<TKWQueryTrida>()), FPlocha(Radky()->Plocha()),
      FOd(Radek(QStringLiteral("Od"), QStringLiteral("LbAdrOdes"))), FKomu(new TKLabel(QStringLiteral("Komu"), FPlocha)),
      FListBoxPrijOrig(new QListWidget(FPlocha)), FKopie(new TKLabel(QStringLiteral("V kopii"), FPlocha)),
      FListBoxPrijKopie(new QListWidget(FPlocha)), FZdroj(Radek(QStringLiteral("Zdroj"), QStringLiteral("LbZdroj"))),
      FPouzeInterni(new TKCheckBox(QStringLiteral("Pouze interní"), FPlocha)),
      FStav(Radek(QStringLiteral("Stav"), QStringLiteral("LbStav"))),
      FDiakritika(Radek(QStringLiteral("Diakritika"), QStringLiteral("LbDiakritika"))),
      FForma(Radek(QStringLiteral("Forma"), QStringLiteral("LbForma"))),
      FVelikost(Radek(QStringLiteral("Velikost"), QStringLiteral("LbVelikost"))),
      FTyp(Radek(QStringLiteral("Typ"), QStringLiteral("LbTyp"))),
      FRfcId(Radek(QStringLiteral("RFC ID"), QStringLiteral("LbRfcId"))),
      FDatum1(Radek(QString(), QStringLiteral("LbDatum1"))), FDatum2(Radek(QString(), QStringLiteral("LbDatum2"))),
      FPotvrzeni(new TKCheckBox(QStringLiteral("Vyžadováno potvr. otevření"), FPlocha)),
      FMultipart(new TKCheckBox(QStringLiteral("Multipart-Related existuje"), FPlocha)),
      FAltText(new TKCheckBox(QStringLiteral("Připojen alternativní text"), FPlocha)),
      FAutoReply(new TKCheckBox(QStringLiteral("Auto-Reply povoleno"), FPlocha)),
      FKoncept(new TKCheckBox(QStringLiteral("Koncept"), FPlocha))
{
    setObjectName(QStringLiteral("FrameRP_OBKOEM"));
    FListBoxPrijOrig->setObjectName(QStringLiteral("ListBoxPrijOrig"));
    FListBoxPrijKopie->setObjectName(QStringLiteral("ListBoxPrijKopie"));
    FPouzeInterni->setObjectName(QStringLiteral("ChbPouzeInterni"));
    FDatum1.Popisek->setObjectName(QStringLiteral("LblDatum1"));
    FDatum2.Popisek->setObjectName(QStringLiteral("LblDatum2"));
    const QString hint = QStringLiteral("Postoj k diakritice při odesílání z Lumravie do internetu");
    FDiakritika.Popisek->setToolTip(hint);
    FDiakritika.Hodnota->setToolTip(hint);
    FAltText->hide();
    for (TKCheckBox* box : {FPouzeInterni, FPotvrzeni, FMultipart, FAltText, FAutoReply, FKoncept}) {
        box->SetReadOnly(true);
        box->resize(LevaDruheho - 10, VyskaRadku);
    }
    FPouzeInterni->resize(SirkaHodnoty, VyskaRadku);
    NastavDotaz(FQue.get());
}

TFrameRP_OBKOEM::~TFrameRP_OBKOEM() = default;

int TFrameRP_OBKOEM::VyskaSeznamu(int radku)
{
    return radku < 3 ? 16 * radku + 2 : 50;
}

TFrameRP_OBKOEM::TRadekMailu TFrameRP_OBKOEM::Radek(const QString& popisek, const QString& jmeno)
{
    TRadekMailu radek{new TKLabel(popisek, FPlocha), new TKLabel(FPlocha)};
    radek.Hodnota->setObjectName(jmeno);
    radek.Hodnota->SetColorLabelTyp(cltUserBackGround);
    return radek;
}

void TFrameRP_OBKOEM::Umisti(const TRadekMailu& radek, int y, bool viditelny)
{
    radek.Popisek->setGeometry(0, y, LevaHodnot - 4, VyskaPopisku);
    radek.Hodnota->setGeometry(LevaHodnot, y, SirkaHodnoty, VyskaPopisku);
    radek.Popisek->setVisible(viditelny);
    radek.Hodnota->setVisible(viditelny);
}

int TFrameRP_OBKOEM::NaplnSeznam(QListWidget* seznam, TKLabel* popisek, const QStringList& radky, int y)
{
    seznam->clear();
    seznam->addItems(radky);
    seznam->setGeometry(LevaHodnot, y, 2 * SirkaHodnoty, VyskaSeznamu(int(radky.size())));
    popisek->setGeometry(0, y + 2, LevaHodnot - 4, VyskaPopisku);
    return seznam->geometry().bottom() + 1;
}

void TFrameRP_OBKOEM::NactiAzobraz()
{
    const QString id = Objekt().Id();
    const bool vytvorenaZde = Text(QStringLiteral("SOURCE_EMAIL")) == QLatin1String("K");
    Umisti(FOd, 0);
    FOd.Hodnota->setText(Text(QStringLiteral("ADR_ODES_EMAIL")));

    QStringList komu = DejAdresatyZasilky(*Session(), id, k_dkOrig);
    if (komu.isEmpty())
        komu << NeniUrceno;
    int y = NaplnSeznam(FListBoxPrijOrig, FKomu, komu, VyskaRadku) + 3;
    const QStringList kopie = DejAdresatyZasilky(*Session(), id, k_dkCopy);
    FKopie->setVisible(!kopie.isEmpty());
    FListBoxPrijKopie->setVisible(!kopie.isEmpty());
    if (!kopie.isEmpty())
        y = NaplnSeznam(FListBoxPrijKopie, FKopie, kopie, y) + 3;

    y += 8;
    Umisti(FZdroj, y);
    FZdroj.Hodnota->setText(vytvorenaZde ? QStringLiteral("zásilka je vytvořena zde v Lumravii")
                                         : QStringLiteral("zásilka je přijata z internetu"));
    FZdroj.Hodnota->resize(LevaDruheho - LevaHodnot, VyskaPopisku);
    FPouzeInterni->move(LevaDruheho, y - 2);
    FPouzeInterni->setVisible(vytvorenaZde);
    FPouzeInterni->setChecked(vytvorenaZde && Hodnota(QStringLiteral("POUZE_INT_EMAIL")));
    y += VyskaRadku;

    const int stav = int(Cislo(QStringLiteral("STAV_EMAIL")));
    const bool stavViditelny = stav != 0 || vytvorenaZde;
    Umisti(FStav, y, stavViditelny);
    QString hint;
    FStav.Hodnota->setText(vytvorenaZde ? TextStavu(stav, Hodnota(QStringLiteral("POUZE_INT_EMAIL")), hint)
                                        : QString::number(stav));
    FStav.Hodnota->setToolTip(hint);
    if (stavViditelny)
        y += VyskaRadku;

    Umisti(FDiakritika, y, vytvorenaZde);
    FDiakritika.Hodnota->setText(vytvorenaZde ? TextDiakritiky(Text(QStringLiteral("DIAKRITIKA_EMAIL"))) : QString());
    if (vytvorenaZde)
        y += VyskaRadku;

    Umisti(FForma, y);
    FForma.Hodnota->setText(TextFormy(Text(QStringLiteral("TEXT_FORM_OBJCT"))));
    FForma.Hodnota->resize(LevaDruheho - LevaHodnot - 50, VyskaPopisku);
    FVelikost.Popisek->setGeometry(LevaDruheho - 50, y, 50, VyskaPopisku);
    FVelikost.Hodnota->setGeometry(LevaDruheho, y, SirkaHodnoty, VyskaPopisku);
    const int velikost = int(Cislo(QStringLiteral("SIZE_OBJCT")));
    FVelikost.Hodnota->SetVelikost(velikost);
    QFont pismo = FVelikost.Hodnota->font();
    pismo.setBold(velikost >= 1025);
    FVelikost.Hodnota->setFont(pismo);
    y += VyskaRadku;

    Umisti(FTyp, y);
    FTyp.Hodnota->setText(TextTypu(Text(QStringLiteral("TYP_EMAIL"))));
    y += VyskaRadku;

    const QString rfc = Text(QStringLiteral("RFC_ID_MSG_EMAIL"));
    Umisti(FRfcId, y, !rfc.isEmpty());
    FRfcId.Hodnota->setText(rfc);
    if (!rfc.isEmpty())
        y += VyskaRadku;

    Umisti(FDatum1, y);
    Umisti(FDatum2, y + VyskaRadku);
    y += VyskaRadku;
    if (vytvorenaZde) {
        FDatum1.Popisek->setText(QStringLiteral("Vytvořeno"));
        FDatum1.Hodnota->setText(TextCasu(Datum(QStringLiteral("DAT_CREATE_OBJCT"))));
        FDatum2.Popisek->setText(QStringLiteral("Odes+přij"));
        FDatum2.Hodnota->setText(TextCasu(Datum(QStringLiteral("DAT_VZNIK_OBJCT"))));
    } else {
        FDatum1.Popisek->setText(QStringLiteral("Odesláno"));
        FDatum1.Hodnota->setText(DatumVzniku() + QStringLiteral("  (") + TextCasu(DejDatumOdeslani(*Session(), id)) +
                                 QLatin1Char(')'));
        FDatum2.Popisek->setText(QStringLiteral("Přijato"));
        FDatum2.Hodnota->setText(TextCasu(Datum(QStringLiteral("DAT_CREATE_OBJCT"))));
    }
    NastavZaskrtavatka(vytvorenaZde, y);
}

void TFrameRP_OBKOEM::NastavZaskrtavatka(bool vytvorenaZde, int y)
{
    FPotvrzeni->move(0, y + 22);
    FMultipart->move(LevaDruheho, y + 22);
    FAltText->move(0, y + 22 + VyskaRadku);
    FAutoReply->move(LevaDruheho, y + 22 + VyskaRadku);
    FKoncept->move(0, y + 22 + 2 * VyskaRadku);
    FPlocha->setMinimumHeight(FKoncept->geometry().bottom() + 1);
    const int priznaky = int(Cislo(QStringLiteral("FLAGS_EMAIL")));
    FPotvrzeni->setChecked(Cislo(QStringLiteral("INFO_OPEN_EMAIL")) == 1);
    FAltText->setChecked(Hodnota(QStringLiteral("ALT_TEXT_EMAIL")));
    FMultipart->setChecked(priznaky & 1);
    // A mail written here has no auto-reply of its own to allow.
    FAutoReply->SetAllowGrayed(vytvorenaZde);
    FAutoReply->setTristate(vytvorenaZde);
    FAutoReply->setCheckState(vytvorenaZde          ? Qt::PartiallyChecked
                              : (priznaky & 16) == 0 ? Qt::Checked
                                                      : Qt::Unchecked);
    FKoncept->SetAllowGrayed(!vytvorenaZde);
    FKoncept->setTristate(!vytvorenaZde);
    FKoncept->setCheckState(!vytvorenaZde                     ? Qt::PartiallyChecked
                            : Hodnota(QStringLiteral("DRAFT_EMAIL")) ? Qt::Checked
                                                                     : Qt::Unchecked);
}
