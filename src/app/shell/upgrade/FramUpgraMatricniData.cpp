/*
 * Builds the wizard page and, on a click of "Další", runs three database procedures in a fixed
 * order over the frame's connection. NastavFazi marks the progress on the labels between the
 * calls. An exception skips the procedures still to come, is reported, and leaves the page open,
 * so a new click starts again from the first one. UkonciKrok(mrOk) is reached only when all three
 * have returned.
 */
#include "app/shell/upgrade/FramUpgraMatricniData.h"

#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/upgrade/KKontrolaTabulek.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrameUpgraMatricniData::TFrameUpgraMatricniData(QWidget* parent)
    : TFrameUpgra(parent), FBtnDalsi(new QPushButton(QStringLiteral("Další")))
{
    auto* rozlozeni = new QVBoxLayout(this);
    // The order matches the phase numbers passed to NastavFazi.
    const char* popisy[] = {"Přenos matričních dat", "Zachycení počtu záznamů v tabulkách PO aktualizaci",
        "Ověřování integrity dat"};
    for (size_t i = 0; i < FFaze.size(); ++i) {
        FFaze[i] = new QLabel(QString::fromUtf8(popisy[i]));
        rozlozeni->addWidget(FFaze[i]);
    }
    auto* info = new QLabel(QStringLiteral(
        "Kromě úprav datových struktur, které byly provedeny v minulých krocích, je třeba nahrát nová matriční data, "
        "která nová verze programu potřebuje k správnému provozu. Dejte pokyn k nahrání nových matričních dat "
        "klepnutím na tlačítko Další."));
    info->setWordWrap(true);
    rozlozeni->addWidget(info);
    rozlozeni->addStretch();
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    connect(FBtnDalsi, &QPushButton::clicked, this, &TFrameUpgraMatricniData::BtnDalsiClick);
    connect(storno, &QPushButton::clicked, this, [this] { UkonciKrok(mrCancel); });
    FBtnDalsi->setDefault(true);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnDalsi);
    tlacitka->addWidget(storno);
    rozlozeni->addLayout(tlacitka);
}

// With 1, label 0 turns italic, label 1 bold and label 2 stays plain; 3 is past the last label, so
// all three turn italic.
void TFrameUpgraMatricniData::NastavFazi(int bezi)
{
    for (int i = 0; i < int(FFaze.size()); ++i) {
        QFont pismo = FFaze[i]->font();
        pismo.setBold(i == bezi);
        pismo.setItalic(i < bezi);
        FFaze[i]->setFont(pismo);
    }
    // The procedures block the event loop, so the labels are repainted here.
    QCoreApplication::processEvents();
}

void TFrameUpgraMatricniData::BtnDalsiClick()
{
    // NastavFazi lets events through, so a second click could otherwise start the procedures again
    // while they run.
    FBtnDalsi->setEnabled(false);
    bool hotovo = false;
    try {
        TWaitCursor kurzor;
        NastavFazi(0);
        PrenesMatricniData(*Spojeni(), ZdrojovaAplikace(), Spojeni()->Application());
        DoRefreshLog();
        NastavFazi(1);
        ZachytPoctyZaznamu(*Spojeni(), true);
        NastavFazi(2);
        ZkontrolujIntegritu(*Spojeni());
        NastavFazi(3);
        // Set last, so an exception from a procedure leaves it false.
        hotovo = true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFrameUpgraMatricniData.BtnDalsiClick"));
    }
    DoRefreshLog();
    FBtnDalsi->setEnabled(true);
    if (hotovo)
        UkonciKrok(mrOk);
}
