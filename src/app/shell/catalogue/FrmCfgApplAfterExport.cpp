/*
 * Edits three keys of one section in the ini text that an export definition keeps in
 * EXPORT_PARAMS_DEFPR. The constructor reads the text and fills the fields, and OK puts the fields
 * back into that text and writes the whole of it to TDEFPR. The window closes with mrOk only after
 * a successful write, so the result of Spust also tells whether the settings were stored.
 */
#include "app/shell/catalogue/FrmCfgApplAfterExport.h"

#include "app/shell/catalogue/KAplikacePoExportu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/IniDocument.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The letter is what the ini stores in EXP_ASK_RUN and what the combo box keeps as item data; the
// text is for display. The order matters, because Nacti falls back to the first entry for a letter
// it does not find.
constexpr std::pair<char16_t, const char16_t*> Rezimy[] = {
    {u'A', u"Ano, vždy bez dotazu"}, {u'D', u"Dotázat se uživatele"}, {u'N', u"Nespouštět"}};

} // namespace

// Reads the definition at once, so the session must already be usable. It is kept by reference and
// has to outlive the form.
TFormCfgApplAfterExport::TFormCfgApplAfterExport(QWidget* owner, TKSQLConnection& session, const QString& idDefinice,
    const QString& sekce)
    : TKForm(owner), FSession(session), FIdDefinice(idDefinice), FSekce(sekce), FStanice(new QLabel(this)),
      FAplikace(new QLineEdit(this)), FParametry(new QLineEdit(this)), FRezim(new QComboBox(this)),
      FPokracovat(new QCheckBox(QStringLiteral("Po zavření tohoto dialogu pokračovat v realizaci exportu, již s "
                                               "použitím nových hodnot parametrů"),
          this))
{
    setObjectName(QStringLiteral("FormCfgApplAfterExport"));
    setWindowTitle(QStringLiteral("Nastavení aplikace spouštěné po exportu"));
    FStanice->setText(sekce == SekceVsechStanic ? QStringLiteral("Všechny stanice, pokud nemají vlastní definici")
                                                : QStringLiteral("Stanici ") + sekce);
    FAplikace->setObjectName(QStringLiteral("EditAplikace"));
    FParametry->setObjectName(QStringLiteral("EditParametry"));
    for (const auto& [klic, text] : Rezimy)
        FRezim->addItem(QString::fromUtf16(text), QString(QChar(klic)));
    FPokracovat->setChecked(true);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Nastavení pro:"), FStanice);
    formular->addRow(QStringLiteral("Aplikace (%fnm soubor):"), FAplikace);
    formular->addRow(QStringLiteral("Parametry (%fnm, %zfo):"), FParametry);
    formular->addRow(QStringLiteral("Spouštět:"), FRezim);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    // When the write fails the window stays open with the values typed, so the user can try again
    // or leave with Storno.
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] {
        if (Uloz())
            SetModalResult(mrOk);
    });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { SetModalResult(mrCancel); });
    auto* sloupec = new QVBoxLayout(this);
    sloupec->addLayout(formular);
    sloupec->addWidget(FPokracovat);
    sloupec->addWidget(tlacitka);
    Nacti();
}

void TFormCfgApplAfterExport::Nacti()
{
    // The whole text is kept in FIni, because Uloz writes the column as a whole and the other
    // sections must be carried along.
    FIni = FSession.DejSQLStr(QStringLiteral("SET :Result = (SELECT EXPORT_PARAMS_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id)"),
        QString(), {SQLArgText(QStringLiteral("Id"), FIdDefinice)});
    IniDocument dokument;
    dokument.SetText(FIni);
    FAplikace->setText(dokument.Value(FSekce, QStringLiteral("EXP_APPL_NAME")).value_or(QString()));
    FParametry->setText(dokument.Value(FSekce, QStringLiteral("EXP_APPL_PARAMS")).value_or(QString()));
    // A missing key counts as "D", ask the user. Of a stored value the first letter decides in
    // either case, so "ne" selects N; a value such as "X" finds nothing and selects the first
    // entry, A.
    const QString rezim = dokument.Value(FSekce, QStringLiteral("EXP_ASK_RUN")).value_or(QStringLiteral("D"));
    const int index = FRezim->findData(rezim.left(1).toUpper());
    FRezim->setCurrentIndex(index < 0 ? 0 : index);
}

// Works on text alone, without the form or the session. The application and the parameters are
// trimmed; the mode is stored as a single letter.
QString TFormCfgApplAfterExport::UpravNastaveni(const QString& ini, const QString& sekce, const QString& aplikace,
    const QString& parametry, QChar rezim)
{
    IniDocument dokument;
    dokument.SetText(ini);
    dokument.SetValue(sekce, QStringLiteral("EXP_APPL_NAME"), aplikace.trimmed());
    dokument.SetValue(sekce, QStringLiteral("EXP_APPL_PARAMS"), parametry.trimmed());
    dokument.SetValue(sekce, QStringLiteral("EXP_ASK_RUN"), QString(rezim));
    return dokument.Text();
}

bool TFormCfgApplAfterExport::Uloz()
{
    // at(0) needs a selected entry with a letter. Nacti ensures one, as it never leaves the index
    // below 0 and each entry of Rezimy has its letter.
    const QString ini = UpravNastaveni(FIni, FSekce, FAplikace->text(), FParametry->text(),
        FRezim->currentData().toString().at(0));
    // The definitions' policy leaves the row alone for anyone who may not configure reports.
    const int zapsano = FSession.ProvedSQL(
        QStringLiteral("UPDATE TDEFPR SET EXPORT_PARAMS_DEFPR = :<Ini WHERE ID_DEFPR = :<Id"),
        {SQLArgText(QStringLiteral("Ini"), ini), SQLArgText(QStringLiteral("Id"), FIdDefinice)});
    // A refused or missing row raises no exception here and shows only in the count, so anything
    // but one written row is reported as a failure.
    if (zapsano != 1) {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Nastavení exportní definice %1 se nepodařilo uložit: nemáte právo měnit definice "
                           "exportů, nebo definice neexistuje.").arg(FIdDefinice),
            TMsgDlgType::mtError, mbOK);
        return false;
    }
    // Changed only after the write succeeded, so FIni stays the text last read or stored and a
    // further save builds on it.
    FIni = ini;
    return true;
}

bool TFormCfgApplAfterExport::Spust()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

// Ticked by default and not reset by Storno, so the answer has meaning only together with the
// result of Spust.
bool TFormCfgApplAfterExport::Pokracovat() const
{
    return FPokracovat->isChecked();
}
