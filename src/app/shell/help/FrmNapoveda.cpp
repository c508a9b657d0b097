/*
 * Shows help pages in a text browser and keeps the buttons and the window title in step with it.
 * Zobraz checks that the page exists and either loads it, which sets the title through
 * sourceChanged, or builds a short message in its place. The contents page should be given by
 * SetObsah before Zobraz, because both the message and the "Obsah" button use it.
 */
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
    // Not modal, yet Escape closes it as it closes the help of any program.
    SetZavirejEsc(true);
    FProhlizec = new QTextBrowser;
    FProhlizec->setOpenExternalLinks(true);
    auto* zpet = new QPushButton(QStringLiteral("Zpět"));
    auto* vpred = new QPushButton(QStringLiteral("Vpřed"));
    auto* obsah = new QPushButton(QStringLiteral("Obsah"));
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* tlacitko : {zpet, vpred, obsah}) {
        // Auto-default buttons of a dialog react to Enter pressed elsewhere in the window, which
        // would turn pages unasked.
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
    // FObsah is read at the click, so a contents page set after construction is the one used.
    connect(obsah, &QPushButton::clicked, this, [this] { Zobraz(FObsah); });
    connect(FProhlizec, &QTextBrowser::sourceChanged, this, &TFormNapoveda::NastavTitulek);
    // The browser signals availability only when its history changes, so the initial state is set
    // by hand.
    zpet->setEnabled(false);
    vpred->setEnabled(false);
    Loaded();
}

TFormNapoveda::~TFormNapoveda() = default;

void TFormNapoveda::Zobraz(const QUrl& stranka, const QString& nazevOkna)
{
    // toLocalFile() leaves out the fragment, so an anchor does not disturb the test; an empty
    // address counts as a missing page.
    if (QFileInfo(stranka.toLocalFile()).isFile())
        FProhlizec->setSource(stranka);
    else
        ZobrazChybejici(nazevOkna);
    show();
    raise();
    activateWindow();
}

// Said in the user's words instead of an empty window: the window's title,
// never the page's file name; the contents stay a click away.
void TFormNapoveda::ZobrazChybejici(const QString& nazevOkna)
{
    QString text;
    // A missing contents page is taken to mean that no help is installed, so no link to it is
    // offered.
    if (!QFileInfo(FObsah.toLocalFile()).isFile())
        text = QStringLiteral("<p>Nápověda Lumravie není na tomto počítači nainstalována.</p>");
    else
        text = (nazevOkna.isEmpty() ? QStringLiteral("<p>Tato nápověda zatím není k dispozici.</p>")
                                    : QStringLiteral("<p>Nápověda k oknu <b>%1</b> zatím není k dispozici.</p>")
                                          .arg(nazevOkna.toHtmlEscaped()))
               + QStringLiteral("<p><a href=\"%1\">Obsah nápovědy</a></p>").arg(FObsah.toString().toHtmlEscaped());
    // setHtml does not emit sourceChanged, so NastavTitulek is not called and the title is set
    // here. The window name is escaped for the HTML only, as a window title is plain text.
    FProhlizec->setHtml(text);
    setWindowTitle(nazevOkna.isEmpty() ? QStringLiteral("Nápověda") : QStringLiteral("Nápověda - ") + nazevOkna);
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
