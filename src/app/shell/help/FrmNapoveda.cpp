#include "app/shell/help/FrmNapoveda.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormNapoveda::TFormNapoveda(QWidget* owner)
    : TKForm(owner, k_mpsHiWiPos)
{
    setObjectName(QStringLiteral("FormNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda"));
    setModal(false);
    FProhlizec = new QTextBrowser;
    FProhlizec->setOpenExternalLinks(true);
    auto* zpet = new QPushButton(QStringLiteral("Zpět"));
    auto* vpred = new QPushButton(QStringLiteral("Vpřed"));
    auto* obsah = new QPushButton(QStringLiteral("Obsah"));
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* tlacitko : {zpet, vpred, obsah}) {
        tlacitko->setAutoDefault(false);
        tlacitka->addWidget(tlacitko);
    }
    tlacitka->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tlacitka);
    layout->addWidget(FProhlizec, 1);
    resize(720, 560);

    connect(zpet, &QPushButton::clicked, FProhlizec, &QTextBrowser::backward);
    connect(vpred, &QPushButton::clicked, FProhlizec, &QTextBrowser::forward);
    connect(FProhlizec, &QTextBrowser::backwardAvailable, zpet, &QPushButton::setEnabled);
    connect(FProhlizec, &QTextBrowser::forwardAvailable, vpred, &QPushButton::setEnabled);
    connect(obsah, &QPushButton::clicked, this, [this] { Zobraz(FObsah); });
    connect(FProhlizec, &QTextBrowser::sourceChanged, this, &TFormNapoveda::NastavTitulek);
    zpet->setEnabled(false);
    vpred->setEnabled(false);
    Loaded();
}

TFormNapoveda::~TFormNapoveda() = default;

void TFormNapoveda::Zobraz(const QUrl& stranka)
{
    if (QFileInfo(stranka.toLocalFile()).isFile()) {
        FProhlizec->setSource(stranka);
    } else {
        // A page that was not installed: say so instead of an empty window.
        FProhlizec->setHtml(QStringLiteral("<p>Stránka nápovědy <b>%1</b> není nainstalována.</p>")
                                .arg(QFileInfo(stranka.toLocalFile()).fileName().toHtmlEscaped()));
        NastavTitulek();
    }
    show();
    raise();
    activateWindow();
}

QUrl TFormNapoveda::Zdroj() const
{
    return FProhlizec->source();
}

void TFormNapoveda::NastavTitulek()
{
    const QString titulek = FProhlizec->documentTitle();
    setWindowTitle(titulek.isEmpty() ? QStringLiteral("Nápověda") : QStringLiteral("Nápověda - ") + titulek);
}
