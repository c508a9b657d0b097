/*
 * Edits the label-export settings of one station: folder, file name mask, print program and its
 * parameters. The constructor only builds empty fields; NactiData must be called to fill them from
 * storage. Nastaveni collects the fields again and Uloz stores them, and the window closes with
 * mrOk only when that succeeds. The parameters depend on the program: a handler on the program
 * field locks and clears them whenever it becomes empty. The global settings are held by reference
 * and must outlive the form.
 */
#include "app/shell/catalogue/FrmTiskExportStitku.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KExportStitku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormTiskExportStitku::TFormTiskExportStitku(QWidget* owner, TKGlobInfo& glob, const QString& stanice)
    : TKForm(owner), FGlob(glob), FStanice(stanice)
{
    setObjectName(QStringLiteral("FormTiskExportStitku"));
    setWindowTitle(QStringLiteral("Nastavení tisku produktových štítků"));
    SetHelpKeyword(QStringLiteral("FormTiskExportStitku_H"));
    // Uses windowTitle(), so the title has to be set before this line.
    FNadpis = new QLabel(windowTitle() + QStringLiteral(" pro stanici ") + stanice);
    FCesta = Pole(QStringLiteral("EdtCesta"));
    FMaska = Pole(QStringLiteral("EdtMaska"));
    FProgram = Pole(QStringLiteral("EdtProgram"));
    FParametry = Pole(QStringLiteral("EdtParametry"));
    // textChanged also fires for setText, so typing, NactiData and VyberProgram all pass through
    // here. Parameters without a program are cleared, not just locked.
    connect(FProgram, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            FParametry->clear();
        FParametry->setReadOnly(text.isEmpty());
    });
    auto* slozka = new QToolButton;
    slozka->setText(QStringLiteral("..."));
    connect(slozka, &QToolButton::clicked, this, [this] { VyberSlozku(); });
    auto* program = new QToolButton;
    program->setText(QStringLiteral("..."));
    connect(program, &QToolButton::clicked, this, [this] { VyberProgram(); });
    auto sTlacitkem = [](QLineEdit* edit, QToolButton* tlacitko) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(edit, 1);
        radek->addWidget(tlacitko);
        return radek;
    };
    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Cesta pro uložení"), sTlacitkem(FCesta, slozka));
    pole->addRow(QStringLiteral("Maska jména"), FMaska);
    pole->addRow(QStringLiteral("Program pro tisk"), sTlacitkem(FProgram, program));
    pole->addRow(QStringLiteral("Parametry příkazu"), FParametry);
    auto* ulozit = new QPushButton(QStringLiteral("Uložit"));
    auto* zrusit = new QPushButton(QStringLiteral("Zrušit"));
    SetCancelButton(zrusit);
    // A failed save keeps the window open with everything that was typed.
    connect(ulozit, &QPushButton::clicked, this, [this] {
        if (Uloz())
            SetModalResult(mrOk);
    });
    connect(zrusit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zrusit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FNadpis);
    layout->addLayout(pole);
    layout->addLayout(tlacitka);
    resize(520, 220);
    // The program field starts empty and has sent no textChanged yet, so the matching locked state
    // is set by hand.
    FParametry->setReadOnly(true);
    Loaded();
}

QLineEdit* TFormTiskExportStitku::Pole(const QString& nazev)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(nazev);
    return edit;
}

void TFormTiskExportStitku::NactiData()
{
    try {
        // All settings are read before the first field changes, so a failed read leaves the fields
        // as they were.
        const TNastaveniExportuStitku n = NactiExportStitku(FGlob, FStanice);
        FCesta->setText(n.Cesta);
        FMaska->setText(n.Maska);
        // The program goes in before the parameters: if its text changes to empty, the handler
        // clears the parameters, and setting them afterwards keeps the loaded value.
        FProgram->setText(n.Program);
        FParametry->setText(n.Parametry);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiData"));
    }
}

// Blanks at the ends are dropped: " /tmp/out " is stored as "/tmp/out". The four texts are passed
// by position, so their order must follow the fields of the struct.
TNastaveniExportuStitku TFormTiskExportStitku::Nastaveni() const
{
    return TNastaveniExportuStitku{FCesta->text().trimmed(), FMaska->text().trimmed(), FProgram->text().trimmed(),
                                   FParametry->text().trimmed()};
}

// A refusal reported by a false result and a thrown error are shown differently, but both return
// false. True is returned only when the settings were stored.
bool TFormTiskExportStitku::Uloz()
{
    try {
        if (UlozExportStitku(FGlob, FStanice, Nastaveni()))
            return true;
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Nastavení tisku štítků se neuložilo: větev nemá jeho záznam, nebo je nesmíte měnit."),
            TMsgDlgType::mtError, mbOK);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnUlozitClick"));
    }
    return false;
}

void TFormTiskExportStitku::VyberSlozku()
{
    QFileDialog dialog(this, QStringLiteral("Cesta pro uložení export. souboru pro tisk štítku"), FCesta->text());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Both a confirmed dialog and a non-empty selection are needed; otherwise the folder typed
    // earlier stays.
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
        FCesta->setText(dialog.selectedFiles().constFirst());
}

void TFormTiskExportStitku::VyberProgram()
{
    QFileDialog dialog(this, QStringLiteral("Program pro tisk"), FProgram->text());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Spustitelné soubory (*)"), QStringLiteral("Všechny soubory (*.*)")});
    // AllDirs lists directories regardless of the name filters, so the user can still move between
    // folders while only executable files are offered.
    dialog.setFilter(QDir::Executable | QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
        FProgram->setText(dialog.selectedFiles().constFirst());
}
