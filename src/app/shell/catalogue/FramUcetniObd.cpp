/*
 * Shows the accounting periods in one table and the part periods of the selected one in a second
 * table below. Selecting a period sends its key to ZobrazDilci, which narrows the lower table to
 * it. The button has the next period created through ZalozDalsiUcetniObdobi, after which the upper
 * table is connected again and moved to the new period. Both tables use the same right and the
 * same refusal text.
 */
#include "app/shell/catalogue/FramUcetniObd.h"

#include "app/shell/catalogue/FramKfgTabulka.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using TDruh = TSloupecKfg::TDruh;

// An SQL condition given to both table descriptions, so periods and part periods follow one right.
const QString PravoObdobi = QStringLiteral("Je_Admin_Uctu()");
const QString OdmitnutiObdobi = QStringLiteral("Účetní období smí měnit jen správce účetnictví.");

TPopisKfg PopisObdobi()
{
    return {QStringLiteral("TUCOBD"),
            QStringLiteral("Období (účetní)"),
            {{QStringLiteral("IDI_UCOBD"), QStringLiteral("Číslo"), TDruh::Cislo},
             {QStringLiteral("KOD_UCOBD"), QStringLiteral("Kód"), TDruh::Text, 10, true},
             {QStringLiteral("NAZEV_UCOBD"), QStringLiteral("Název"), TDruh::Text, 60, true},
             {QStringLiteral("DT_START_UCOBD"), QStringLiteral("Začátek"), TDruh::Datum, 0, true, true},
             {QStringLiteral("DT_END_UCOBD"), QStringLiteral("Konec"), TDruh::Datum, 0, true, true},
             {QStringLiteral("UZAVRENO_UCOBD"), QStringLiteral("Uzavřeno"), TDruh::Logicky, 0, false, true},
             {QStringLiteral("UMASK_CISLO_UCOBD"), QStringLiteral("Maska čísla dokladu"), TDruh::Text, 30, true},
             {QStringLiteral("LN_NUM_CRADY_UCOBD"), QStringLiteral("Délka čísla řady"), TDruh::Cislo, 0, true},
             {QStringLiteral("LN_KOD_CRADY_UCOBD"), QStringLiteral("Délka kódu řady"), TDruh::Cislo, 0, true},
             {QStringLiteral("STRED_ZUCT_UCOBD"), QStringLiteral("Středisko zúčtování"), TDruh::Text, 10, false,
              false, true}},
            QStringLiteral("DT_START_UCOBD"),
            false,
            PravoObdobi,
            OdmitnutiObdobi,
            true};
}

TPopisKfg PopisDilcich()
{
    return {QStringLiteral("TDUCOB"),
            QStringLiteral("Dílčí období"),
            {{QStringLiteral("IDI_DUCOB"), QStringLiteral("Číslo"), TDruh::Cislo},
             {QStringLiteral("NAZEV_DUCOB"), QStringLiteral("Název"), TDruh::Text, 60},
             {QStringLiteral("DT_START_DUCOB"), QStringLiteral("Začátek"), TDruh::Datum},
             {QStringLiteral("DT_END_DUCOB"), QStringLiteral("Konec"), TDruh::Datum},
             {QStringLiteral("UZAVRENO_DUCOB"), QStringLiteral("Uzavřeno"), TDruh::Logicky}},
            QStringLiteral("DT_START_DUCOB"),
            false,
            PravoObdobi,
            OdmitnutiObdobi,
            true};
}

} // namespace

// Only builds and wires the widgets; no data is read before Pripojit. The upper table gets the
// larger share of the height, 3 to 2.
TFrameUcetniObd::TFrameUcetniObd(QWidget* parent)
    : QWidget(parent)
    , FObdobi(new TFrameKfgTabulka(PopisObdobi(), this))
    , FDilci(new TFrameKfgTabulka(PopisDilcich(), this))
    , FBtnDalsi(new QPushButton(QStringLiteral("Založit další období"), this))
{
    setObjectName(QStringLiteral("FrameUcetniObd"));
    FObdobi->setObjectName(QStringLiteral("FrameObdobi"));
    FDilci->setObjectName(QStringLiteral("FrameDilciObdobi"));
    FBtnDalsi->setObjectName(QStringLiteral("BtnDalsiObdobi"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FObdobi, 3);
    rozvrh->addWidget(FBtnDalsi, 0, Qt::AlignLeft);
    rozvrh->addWidget(new QLabel(QStringLiteral("Dílčí období vybraného účetního období"), this));
    rozvrh->addWidget(FDilci, 2);
    connect(FObdobi, &TFrameKfgTabulka::RadekZvolen, this, &TFrameUcetniObd::ZobrazDilci);
    connect(FBtnDalsi, &QPushButton::clicked, this, [this] { ZalozDalsiObdobi(); });
}

// Both tables are connected before ZobrazDilci takes the current key from the upper one, so the
// lower table starts narrowed without waiting for the user to select a row. The button is set last
// because LzeMenit is asked of the connected table.
void TFrameUcetniObd::Pripojit(TKSQLConnection& session)
{
    FSession = &session;
    FDilci->NastavVolbu(true);
    FObdobi->Pripojit(session);
    FDilci->Pripojit(session);
    ZobrazDilci(FObdobi->AktKlic());
    FBtnDalsi->setEnabled(FObdobi->LzeMenit());
}

void TFrameUcetniObd::Odpojit()
{
    FObdobi->Odpojit();
    FDilci->Odpojit();
    // From here on ZalozDalsiObdobi returns false at once, before it asks anything.
    FSession = nullptr;
}

bool TFrameUcetniObd::DataUlozena()
{
    // The answer comes from the periods alone; the part periods are not asked.
    return FObdobi->DataUlozena();
}

void TFrameUcetniObd::ZobrazDilci(const QString& obdobi)
{
    // The key arrives as text and is compared as a number: "12" shows the rows whose
    // IDI_UCOBD_DUCOB is 12. An empty key converts to 0.
    FDilci->NastavRovnost(QStringLiteral("IDI_UCOBD_DUCOB"), obdobi.toLongLong());
}

// Returns false without a message when there is no session, when the periods still have unsaved
// data or when the user does not answer yes; an exception is reported and gives false too.
bool TFrameUcetniObd::ZalozDalsiObdobi()
{
    // Unsaved edits are settled before the question, since the table is connected again further
    // down.
    if (!FSession || !FObdobi->DataUlozena())
        return false;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Založit další účetní období (rok po posledním období) "
                                                     "s jeho měsíci?"))
        != mrYes)
        return false;
    try {
        const int obdobi = ZalozDalsiUcetniObdobi(*FSession);
        // Connecting again brings the new row into the table; NajdiKlic can look for it only after
        // that. It takes the key as text, hence the conversion of the number.
        FObdobi->Pripojit(*FSession);
        FObdobi->NajdiKlic(QString::number(obdobi));
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Další účetní období nelze založit: ") + QString::fromUtf8(e.what()), TMsgDlgType::mtError,
            mbOK);
        return false;
    }
    return true;
}
