#pragma once

#include <QString>
#include <QStringList>

class TKDphObdobi;

// The statements of the VAT return window and its choice of the period on
// opening. The figures of a return live in TDPHVY by period, VAT number and
// kind; the kinds' list shows them under TMP_ZAKL_DPHDR and TMP_DPH_DPHDR.
namespace KVykazDph {

// The period with its return header and the name of the period generated
// last (NAZEV_GENER_DPHOB); parameter IDI_DPHOB.
QString SqlVykazy();
// The period generated last of the return of a period; parameter Obdobi.
QString SqlGenerovaneObdobi();
// The kinds of a state valid in a period with the figures of the VAT
// number, by the line number (2 before 10); parameters IdiDphObdobi,
// StatDphDR, VatNo.
QString SqlDruhyDph();
// The kind's pre-contations that count in the period's return with their
// signed sums; parameters IDI_DPHDR, IDI_DPHOB.
QString SqlPredkontace();
// The rows of a pre-contation, signed; parameter ID_DOKPU.
QString SqlRadky();
// The document of a row, for its row editor (the document's id as PAR_ID).
QString SqlDokladRadku();
// The debit accounts of the kind's counted pre-contations; parameters
// IdiDphdr, Obdobi.
QString SqlUctyMd();
// The pre-contations' filter of a debit account, the account a quoted
// literal.
QString FiltrUctuMd(const QString& ucet);
// The user's base and VAT of a kind he fills in himself; parameters
// Obdobi, Dic, Druh, Zaklad, Dph (the amounts as decimal texts).
QString SqlZapisRucne();
// The number of periods from the start of one to the end of another;
// parameters Od, Do (dates).
QString SqlPocetObdobi();
QString SqlIdDefiniceXml();
// The export definition of the reverse-charge evidence; parameter Obdobi.
QString SqlIdDefiniceEvidence();
// The side of the evidence for the number's export; parameters Typ, Dic.
QString SqlTypVypisu();
// The radio items of the evidence's side, "caption|letter".
QStringList PolozkyTypuVypisu();

// What opening the window asks: nothing (Vybrane is the period) or the
// radio dialog with its texts; the items are "caption|id".
struct TVolbaObdobi {
    bool Dialog = false;
    int Vybrane = 0;
    QString NadpisSkupiny;
    QString Info;
    QStringList Polozky;
    QString Predvybrana;
};

// The choice for a return last generated for `generovane` (null: never),
// the current and the previous period, the count of periods from the
// generated one to the current one and the name of the last closed one.
TVolbaObdobi VolbaObdobi(const TKDphObdobi* generovane, const TKDphObdobi* aktualni, const TKDphObdobi* predchozi,
                         int pocet, const QString& posledniUzavrene);

// "Data pro ... jsou vygenerovaná." with the state of the period.
QString ZpravaVygenerovano(const QString& obdobi, const QString& dic, bool uzavreno, const QString& posledniUzavrene);
QString DotazNeplatneDruhy(const QString& obdobi, const QString& kec);
QString DotazNezauctovane(const QString& obdobi, const QString& doklVykDph);
QString ChybaOtevreneObdobi();
QString ChybaBezDefinice();
QString ChybaKoeficientu();
// "DPH_priznani_" + the period's code + ".xml".
QString SouborPriznani(const TKDphObdobi& obdobi);
// "DPH_EVD_" + the period's code + ".xml".
QString SouborEvidence(const TKDphObdobi& obdobi);
// The coefficient's report by the period's start year.
QString SestavaKoeficientu(const TKDphObdobi& obdobi);
bool JePosledniVRoce(const TKDphObdobi& obdobi);

} // namespace KVykazDph
