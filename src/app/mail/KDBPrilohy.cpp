/*
 * Shows the attachments of a mail as rows of a tree and lets the user add, remove, view and save
 * them. The rows are drawn from a list of labels, which belongs to the MIME message set on the
 * control or, without one, to the control itself; the selected row's position is the index the
 * actions look the label up by. Viewing turns the label into a file path first and then hands that
 * path to OnOtevriSoubor: drafts give a file on disk or an exported object, received mails a
 * decoded part written to a temporary folder. Adding and removing change the labels and end in
 * UlozData. Filling the rows and changing the selection both refresh what the actions allow.
 */
#include "app/mail/KDBPrilohy.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "platform/CodePage.h"
#include "platform/UserInteraction.h"
#include "report/KWQueryTisk.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/style/KIkonyStylu.h"

#include <QAction>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <gmime/gmime.h>
#include <utility>
#include <vector>

namespace {

// Types the desktop would run rather than show.
const char* const SpustitelneTypy[] = {
    "application/x-executable",   "application/x-sharedlib",        "application/x-pie-executable",
    "application/x-shellscript",  "application/x-desktop",          "application/x-msdownload",
    "application/x-ms-dos-executable", "application/vnd.microsoft.portable-executable",
    "application/x-msi",          "application/x-bat",              "application/x-perl",
    "text/x-python",              "text/x-python3",                 "application/x-ruby",
    "application/javascript",     "text/javascript",                "application/x-java-archive",
    "application/x-java-jnlp-file", "application/x-ms-shortcut",    "application/x-appimage",
    "text/vbscript",              "application/x-powershell",       "application/x-csh",
};

// Compared with the lower-cased text after the last dot, so the entries must be lower case and
// carry no dot.
const char* const SpustitelnePripony[] = {"exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "vbs", "vbe",
                                           "js",  "jse", "wsf", "wsh", "ps1", "lnk", "hta", "cpl", "jar", "sh",
                                           "bash", "py", "pl", "rb", "desktop", "appimage", "run", "reg"};

// inherits() is true for the type itself and for types derived from it in the MIME database, so a
// subtype missing from the table is still caught through its parent.
bool JeSpustitelnyTyp(const QMimeType& typ)
{
    for (const char* t : SpustitelneTypy)
        if (typ.inherits(QLatin1String(t)))
            return true;
    return false;
}

// The label's image: a mail, an object, a file by its type; the style's
// own where the desktop has no icon theme.
QIcon IkonaPrilohy(const TKPopiskaPrilohy& popiska, const QStyle& styl)
{
    // Built once and shared by later calls, as every row of a refill asks for an icon.
    static const QMimeDatabase databaze;
    auto ikona = [&styl](const QString& jmeno, QStyle::StandardPixmap nahradni) {
        const QIcon zTematu = QIcon::fromTheme(jmeno);
        return zTematu.isNull() ? IkonaStylu(styl, nahradni) : zTematu;
    };
    if (popiska.JeZprava())
        return ikona(QStringLiteral("mail-message"), QStyle::SP_FileDialogContentsView);
    if (!popiska.IdObjektu.isEmpty() && popiska.IdObjektu == popiska.Zdroj)
        return ikona(QStringLiteral("x-office-document"), QStyle::SP_FileLinkIcon);
    // Only the name is matched; the content is not read for an icon. The type's own icon is tried
    // first, then its generic one, then the style's plain file.
    const QMimeType typ = databaze.mimeTypeForFile(popiska.Jmeno, QMimeDatabase::MatchExtension);
    const QIcon zTypu = QIcon::fromTheme(typ.iconName(), QIcon::fromTheme(typ.genericIconName()));
    return zTypu.isNull() ? IkonaStylu(styl, QStyle::SP_FileIcon) : zTypu;
}

// What IkonaPrilohy tells apart: a message, an object, a file by its name.
QString KlicIkonyPrilohy(const TKPopiskaPrilohy& popiska)
{
    // The answers must follow the same order of tests as IkonaPrilohy. The file type needs no key
    // of its own: it comes from the name, which is already in the row's first text.
    if (popiska.JeZprava())
        return QStringLiteral("Z");
    return !popiska.IdObjektu.isEmpty() && popiska.IdObjektu == popiska.Zdroj ? QStringLiteral("O") : QStringLiteral("S");
}

// A label stands for an object when its source is the object's own ID. An ID alone is not enough:
// a label with an ID but another source is handled as a file.
bool JeObjektPrilohou(const TKPopiskaPrilohy& popiska)
{
    return !popiska.IdObjektu.isEmpty() && popiska.Zdroj == popiska.IdObjektu;
}

// Only the start and the end are compared, in any case, so "winmail.dat" matches and so does a
// numbered copy such as "Winmail(2).dat".
bool JeWinmail(const QString& jmeno)
{
    return jmeno.left(7).compare(QLatin1String("WINMAIL"), Qt::CaseInsensitive) == 0
           && jmeno.right(4).compare(QLatin1String(".DAT"), Qt::CaseInsensitive) == 0;
}

// A filter of the system's form ("Name|*.a;*.b|...") as the dialog's filters.
QStringList FiltryDialogu(const QString& filtr)
{
    // Names and patterns alternate: "Obrázky|*.png;*.jpg|Vše|*" gives "Obrázky (*.png *.jpg)" and
    // "Vše (*)". A name without a pattern at the end is dropped by the loop's bound, and a pair
    // with an empty name is skipped.
    const QStringList casti = filtr.split(u'|');
    QStringList filtry;
    for (int i = 0; i + 1 < casti.size(); i += 2) {
        if (casti.at(i).isEmpty())
            continue;
        QString vzory = casti.at(i + 1);
        vzory.replace(u';', u' ');
        filtry << casti.at(i) + QStringLiteral(" (") + vzory.trimmed() + u')';
    }
    return filtry;
}

// The user's choice of the folder; empty when cancelled.
QString VyberSlozku(QWidget* rodic)
{
    QFileDialog dialog(rodic, QStringLiteral("Vyberte adresář pro uložení příloh"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// ---- TKCustomPrilohy --------------------------------------------------------------------

TKCustomPrilohy::TKCustomPrilohy(TKSQLConnection& session, QWidget* parent)
    : QTreeWidget(parent), FSession(session), FPopisky(&session), FMenu(new QMenu(this))
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Labels are looked up by the row's position, so rows reordered by a click on the header would
    // lead the actions to other attachments.
    setSortingEnabled(false);
    setHeaderLabels({QStringLiteral("Příloha")});
    setHeaderHidden(false);
    // The actions must exist before VytvorMenu and the two refreshes below, which use their
    // pointers without a test.
    FActVybratSoubory = Akce("ActVybratSoubory", QStringLiteral("Vybrat soubor(y)"), &TKCustomPrilohy::VybratSoubory);
    FActOdstranitPrilohu =
        Akce("ActOdstranitPrilohu", QStringLiteral("Odstranit přílohu"), &TKCustomPrilohy::OdstranPrilohu);
    FActZobrazitPrilohu = Akce("ActZobrazitPrilohu", QStringLiteral("Zobrazit přílohu"), &TKCustomPrilohy::ZobrazPrilohu);
    FActUlozitJakoSoubor =
        Akce("ActUlozitJakoSoubor", QStringLiteral("Uložit jako soubor"), &TKCustomPrilohy::UlozJakoSoubor);
    FActUlozitVsechnySoubory =
        Akce("ActUlozitVsechnySoubory", QStringLiteral("Uložit všechny soubory"), &TKCustomPrilohy::UlozVsechnySoubory);
    // The default opener is the desktop's. An owner may set another; its false result is what
    // makes Otevri warn the user.
    OnOtevriSoubor = [](const QString& soubor) { return QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)); };
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        RefrActVisible();
        RefrActEnabled();
    });
    VytvorMenu();
    RefrActVisible();
    RefrActEnabled();
}

TKCustomPrilohy::~TKCustomPrilohy() = default;

// Each action runs a member function inside a try block, because an exception must not travel
// through Qt's signal delivery. The lambda keeps the bare pointer jmeno, so the name has to
// outlive the action; the string literals passed by the constructor do.
QAction* TKCustomPrilohy::Akce(const char* jmeno, const QString& text, void (TKCustomPrilohy::*spust)())
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(QLatin1String(jmeno));
    connect(akce, &QAction::triggered, this, [this, spust, jmeno] {
        try {
            (this->*spust)();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(jmeno));
        }
    });
    return akce;
}

void TKCustomPrilohy::VytvorMenu()
{
    FMenu->addAction(FActVybratSoubory);
    FMenu->addAction(FActOdstranitPrilohu);
    FMenu->addSeparator();
    FMenu->addAction(FActZobrazitPrilohu);
    FMenu->addAction(FActUlozitJakoSoubor);
    FMenu->addAction(FActUlozitVsechnySoubory);
}

void TKCustomPrilohy::NastavSloupce()
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Příloha"), QStringLiteral("Velikost")});
    header()->resizeSection(0, 150);
    header()->resizeSection(1, 50);
    headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

// The reference belongs to whichever list is current, so it should be fetched again after the
// message was changed rather than kept.
TKSeznamPopisek& TKCustomPrilohy::DejSeznamPopisek()
{
    return FZasilkaSynapse ? FZasilkaSynapse->Popisky() : FPopisky;
}

void TKCustomPrilohy::Informace(const QString& text) const
{
    if (TKBaseUser* uzivatel = FSession.UserLumra())
        uzivatel->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

void TKCustomPrilohy::Varovani(const QString& text) const
{
    if (TKBaseUser* uzivatel = FSession.UserLumra())
        uzivatel->MsgWarning(text, QString(), 0, kve_0, QString());
}

// Without a user to ask, the answer is no, so a question about overwriting or saving then leaves
// things as they are.
bool TKCustomPrilohy::Dotaz(const QString& text) const
{
    TKBaseUser* uzivatel = FSession.UserLumra();
    return uzivatel && uzivatel->MsgConfirm(text, QString(), 0, 0, kve_0, QString()) == mrYes;
}

// The row as texts, one for each column up to three, with the icon's key added last. With two
// columns a 12 kB file gives {"a.pdf", "12 kb", "S"}. NaplnData compares this with RadekPolozky
// and builds items from it, so both must keep the same order and length.
QStringList TKCustomPrilohy::RadekPrilohy(const TKPopiskaPrilohy& popiska)
{
    QStringList radek{popiska.Jmeno};
    if (columnCount() > 1)
        radek << QString::number(popiska.Velikost) + QStringLiteral(" kb");
    if (columnCount() > 2)
        radek << (JeObjektPrilohou(popiska) ? FSession.DejNazevObjektu(popiska.IdObjektu) : popiska.Zdroj);
    radek << KlicIkonyPrilohy(popiska);
    return radek;
}

// Reads an item back in the shape RadekPrilohy makes. The limit of three matches the columns
// filled there, and the key comes from the user data NaplnData stored in column 0.
QStringList TKCustomPrilohy::RadekPolozky(const QTreeWidgetItem& polozka) const
{
    QStringList radek;
    for (int sloupec = 0; sloupec < std::min(columnCount(), 3); ++sloupec)
        radek << polozka.text(sloupec);
    radek << polozka.data(0, Qt::UserRole).toString();
    return radek;
}

void TKCustomPrilohy::NaplnData()
{
    try {
        TKSeznamPopisek& popisky = DejSeznamPopisek();
        // Each row travels with the index of its label. A label whose texts cannot be made is left
        // out without stopping the others, and the index still leads the icon below to the right
        // label.
        std::vector<std::pair<int, QStringList>> radky;
        for (int i = 0; i < popisky.Count(); ++i) {
            try {
                radky.emplace_back(i, RadekPrilohy(popisky.Item(i)));
            } catch (std::exception&) {
            }
        }
        // Rows alike keep their items (a kept viewer opened on the same
        // mail again); the selection starts anew as after a refill.
        int radek = 0;
        // The counts are compared first, so topLevelItem() cannot return null while the rows are
        // walked in step with the counter.
        const bool stejne = topLevelItemCount() == static_cast<int>(radky.size())
                            && std::ranges::all_of(radky, [&](const auto& novy) {
                                   return RadekPolozky(*topLevelItem(radek++)) == novy.second;
                               });
        if (stejne) {
            clearSelection();
            setCurrentItem(nullptr);
            scrollToTop();
        } else {
            clear();
            for (const auto& [index, texty] : radky) {
                auto* polozka = new QTreeWidgetItem(this);
                // The last text is the icon's key and not a column: of {"a.pdf", "12 kb", "S"} the
                // loop sets columns 0 and 1, and "S" goes to the user data.
                for (int sloupec = 0; sloupec + 1 < texty.size(); ++sloupec)
                    polozka->setText(sloupec, texty[sloupec]);
                if (columnCount() > 1)
                    polozka->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
                polozka->setData(0, Qt::UserRole, texty.back());
                polozka->setIcon(0, IkonaPrilohy(popisky.Item(index), *style()));
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnData"));
    }
    RefrActVisible();
    RefrActEnabled();
}

// The selected index for actions that need one; unlike VybranaPriloha it tells the user when there
// is none. Callers just return on a negative result.
int TKCustomPrilohy::ZvolenaPriloha()
{
    const int index = VybranaPriloha();
    if (index < 0)
        Informace(QStringLiteral("Příloha není zvolena."));
    return index;
}

bool TKCustomPrilohy::NactiObsah(const TKPopiskaPrilohy& popiska, QByteArray& data)
{
    if (NacpiPartDoStreamu(popiska.IdPartu, data))
        return true;
    Informace(QStringLiteral("Příloha nebyla nalezena"));
    return false;
}

// Gives -1 for no selection and also for a row beyond the end of the labels, since the list may
// have become shorter than the rows shown. The cast is there because DejSeznamPopisek is not
// const; nothing is changed through it.
int TKCustomPrilohy::VybranaPriloha() const
{
    const QList<QTreeWidgetItem*> vybrane = selectedItems();
    if (vybrane.isEmpty())
        return -1;
    const int index = indexOfTopLevelItem(vybrane.constFirst());
    return index < const_cast<TKCustomPrilohy*>(this)->DejSeznamPopisek().Count() ? index : -1;
}

void TKCustomPrilohy::RefrActEnabled()
{
    UpravEnabled();
}

void TKCustomPrilohy::RefrActVisible()
{
    UpravVisible();
    if (OnRefrActVisible)
        OnRefrActVisible();
}

// Viewing needs just a selection, removing also the right to add. A forwarded message can be
// viewed but not saved as a file: with such a row selected, f is true and only the view action,
// plus removal where adding is allowed, stays on. Saving all is kept off at this level.
void TKCustomPrilohy::UpravEnabled()
{
    const bool a = LzePridavat();
    const int index = VybranaPriloha();
    const bool s = index >= 0;
    const bool f = s && DejSeznamPopisek().Item(index).JeZprava();
    FActVybratSoubory->setEnabled(a);
    FActOdstranitPrilohu->setEnabled(a && s);
    FActZobrazitPrilohu->setEnabled(s);
    FActUlozitJakoSoubor->setEnabled(s && !f);
    FActUlozitVsechnySoubory->setEnabled(false);
}

// Adding and removing show together and exclude the two save actions: a list that can be edited
// offers the first pair, any other the second. Viewing shows in both.
void TKCustomPrilohy::UpravVisible()
{
    const bool a = LzePridavat();
    FActVybratSoubory->setVisible(a);
    FActOdstranitPrilohu->setVisible(a);
    FActZobrazitPrilohu->setVisible(true);
    FActUlozitJakoSoubor->setVisible(!a);
    FActUlozitVsechnySoubory->setVisible(!a);
}

void TKCustomPrilohy::VybratSoubory()
{
    QFileDialog dialog(this, QStringLiteral("Vybrat soubor(y)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(FiltryDialogu(FFiltrOtevreni));
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    PridejSoubory(dialog.selectedFiles(), true);
}

// UlozData runs once, after the whole batch, not after each file.
void TKCustomPrilohy::PridejSoubory(const QStringList& soubory, bool kontrolaJmena)
{
    TKSeznamPopisek& popisky = DejSeznamPopisek();
    for (const QString& soubor : soubory)
        popisky.PridejSoubor(soubor, kontrolaJmena);
    UlozData();
}

// Uses VybranaPriloha directly because a missing selection is answered here with a warning, where
// ZvolenaPriloha would give a plain notice.
void TKCustomPrilohy::OdstranPrilohu()
{
    const int index = VybranaPriloha();
    if (index < 0) {
        Varovani(QStringLiteral("Příloha není zvolena."));
        return;
    }
    DejSeznamPopisek().Smaz(index);
    UlozData();
}

// Reads the content of one part into data. The result is false without a message, for an unknown
// part or after an exception, which is reported here; a caller that wants the user told of a
// missing part does so itself. With Ctrl held, the user is first asked for the character set to
// read the text in.
bool TKCustomPrilohy::NacpiPartDoStreamu(const QString& idPartu, QByteArray& data, GMimeObject** part)
{
    if (!FZasilkaSynapse || !FZasilkaSynapse->Zprava())
        return false;
    try {
        GMimeObject* nalezeny = FZasilkaSynapse->DejPart(idPartu);
        if (!nalezeny)
            return false;
        const bool ctrl = OnStisknutCtrl ? OnStisknutCtrl()
                                         : QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
        const QByteArray charset
            = ctrl ? VyberCharsetPrilohy(FSession, nalezeny, FZasilkaSynapse->VychoziCharset()) : QByteArray();
        data = TKMimeMess::ObsahPartu(nalezeny);
        // An XML text names its encoding itself: it goes as it is.
        GMimeContentType* typ = g_mime_object_get_content_type(nalezeny);
        // Re-encoding is for text parts only, as it would damage binary content. With windows-1250
        // chosen, the byte E8 (č) comes out as C4 8D in UTF-8.
        if (!charset.isEmpty() && GMIME_IS_PART(nalezeny) && typ && g_mime_content_type_is_type(typ, "text", "*")
            && !g_mime_content_type_is_type(typ, "text", "xml"))
            data = DecodeCharset(data, charset).toUtf8();
        // The caller gets a reference of its own and must release it with g_object_unref. It is
        // taken as the last step, so a failed call leaves *part untouched.
        if (part) {
            g_object_ref(nalezeny);
            *part = nalezeny;
        }
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NacpiPartDoStreamu"));
        return false;
    }
}

QString TKCustomPrilohy::SlozkaOtevrenych()
{
    // QTemporaryDir makes the folder for the user only (0700) and removes
    // it with everything in it when the program ends.
    static QTemporaryDir slozka(QDir::tempPath() + QStringLiteral("/lumravia-prilohy-XXXXXX"));
    return slozka.isValid() ? slozka.path() + u'/' : QString();
}

// Name and content are judged separately and one hit is enough. "faktura.pdf.exe" is caught by its
// last suffix, "faktura.pdf" starting with the bytes MZ by its content.
bool TKCustomPrilohy::JeSpustitelny(const QString& jmeno, const QByteArray& data)
{
    static const QMimeDatabase databaze;
    const QString pripona = QFileInfo(jmeno).suffix().toLower();
    for (const char* p : SpustitelnePripony)
        if (pripona == QLatin1String(p))
            return true;
    // The ELF mark is split into two literals because E is a hex digit: written as one, the escape
    // would swallow it and the bytes would not match.
    if (data.startsWith("#!") || data.startsWith("MZ") || data.startsWith("\x7f" "ELF"))
        return true;
    return JeSpustitelnyTyp(databaze.mimeTypeForFile(jmeno, QMimeDatabase::MatchExtension))
           || JeSpustitelnyTyp(databaze.mimeTypeForData(data));
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed or
// short write leaves an existing file as it was. The user is warned here; callers need not add a
// message.
bool TKCustomPrilohy::UlozDoSouboru(const QString& cesta, const QByteArray& data)
{
    QSaveFile soubor(cesta);
    if (soubor.open(QIODevice::WriteOnly) && soubor.write(data) == data.size() && soubor.commit())
        return true;
    Varovani(QStringLiteral("Soubor %1 se nepodařilo vytvořit, tato příloha je pravděpodobně již otevřena.")
                 .arg(QStringLiteral("\r\n") + cesta + QStringLiteral("\r\n")));
    return false;
}

// A draft's plain file is opened where it lies, without a copy. An object has no file yet, so it
// is printed to PDF or exported into the temporary folder. An empty result means there is nothing
// to open.
QString TKCustomPrilohy::SouborKonceptu(TKPopiskaPrilohy& popiska)
{
    if (!JeObjektPrilohou(popiska)) {
        if (QFileInfo::exists(popiska.Zdroj))
            return popiska.Zdroj;
        Varovani(QStringLiteral("Soubor nebyl na cestě\r\n%1\r\nnalezen.\r\n\r\nOdstraňte přílohu, jinak zásilka nepůjde "
                                "odeslat.")
                     .arg(popiska.Zdroj));
        return {};
    }
    const QString cesta = SlozkaOtevrenych() + popiska.DejJmenoSouboru(&FSession);
    if (popiska.DejPriponu(&FSession, true) == QLatin1String("PDF"))
        return TiskniDoPdf(popiska, cesta);
    // The buffer writes straight into data and lives only inside the try block, so it is gone
    // before data is tested and saved.
    QByteArray data;
    try {
        QBuffer proud(&data);
        proud.open(QIODevice::WriteOnly);
        ExportObjToStream(popiska.IdObjektu, popiska.IdDefExportu, &proud);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZobrazitPrilohu"));
        return {};
    }
    if (data.isEmpty() || !UlozDoSouboru(cesta, data))
        return {};
    return cesta;
}

QString TKCustomPrilohy::TiskniDoPdf(const TKPopiskaPrilohy& popiska, const QString& cesta)
{
    TKWQueryTisk tisk;
    tisk.SetConnection(&FSession);
    tisk.SetIdDefPrint(popiska.IdDefExportu);
    tisk.SetPrnID(popiska.IdObjektu);
    tisk.SetExportPDF(true);
    tisk.PdfSoubor = cesta;
    // A zero from the print counts as failure, and so does a missing file. The path is read back
    // from the query, which held it during the print, rather than taken from the argument.
    if (tisk.Tiskni(nullptr, false, QString(), nullptr, false) == 0 || !QFileInfo::exists(tisk.PdfSoubor))
        return {};
    return tisk.PdfSoubor;
}

// Turns a received attachment into a file to open. The result is empty when the case was settled
// here: a forwarded message goes to its own viewer, and a packed or runnable attachment is only
// offered for saving.
QString TKCustomPrilohy::SouborPrijate(TKPopiskaPrilohy& popiska)
{
    QByteArray data;
    GMimeObject* part = nullptr;
    if (!NacpiPartDoStreamu(popiska.IdPartu, data, &part)) {
        Informace(QStringLiteral("Příloha nebyla nalezena"));
        return {};
    }
    // Decided while the reference is still held; after the unref below the part may no longer be
    // touched, only this flag.
    const bool zprava = part && GMIME_IS_MESSAGE_PART(part);
    if (zprava) {
        if (OnShowForwardAttach)
            OnShowForwardAttach(part);
        else
            Informace(QStringLiteral("Není určen způsob zobrazení přeposlaných mailů.\r\nPříloha %1 nebude zobrazena.")
                          .arg(popiska.Jmeno));
    }
    if (part)
        g_object_unref(part);
    if (zprava)
        return {};
    const QString jmeno = popiska.DejJmenoSouboru(&FSession);
    if (JeWinmail(jmeno)) {
        // A Windows mail client's packed attachments: no program here shows them.
        if (Dotaz(QStringLiteral("Příloha %1 je balík příloh programu pro Windows, který zde nelze zobrazit.\r\n"
                                 "Chcete ji uložit do souboru?")
                      .arg(jmeno)))
            UlozJakoSoubor();
        return {};
    }
    if (JeSpustitelny(jmeno, data)) {
        if (Dotaz(QStringLiteral("Příloha %1 je program nebo skript. Z bezpečnostních důvodů ji nelze otevřít.\r\n"
                                 "Chcete ji uložit do souboru?")
                      .arg(jmeno)))
            UlozJakoSoubor();
        return {};
    }
    const QString cesta = SlozkaOtevrenych() + jmeno;
    if (!UlozDoSouboru(cesta, data))
        return {};
    // Leaves the owner reading and writing only (0600), so the file carries no execute bit when it
    // is handed to the opener.
    QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return cesta;
}

void TKCustomPrilohy::ZobrazPrilohu()
{
    const int index = ZvolenaPriloha();
    if (index < 0)
        return;
    // A copy: reading a stored mail's part parses it again and rebuilds its labels.
    TKPopiskaPrilohy popiska = DejSeznamPopisek().Item(index);
    // An object is shown only to a user with the right to it, and this is asked before anything is
    // exported or printed.
    if (JeObjektPrilohou(popiska) && !FSession.PravoObjctUziv(popiska.IdObjektu, 0, QString())) {
        Informace(QStringLiteral("Objekt představující přílohu pro vás není dostupný."));
        return;
    }
    const QString soubor = JeKoncept() ? SouborKonceptu(popiska) : SouborPrijate(popiska);
    if (!soubor.isEmpty())
        Otevri(soubor, popiska);
}

void TKCustomPrilohy::Otevri(const QString& soubor, const TKPopiskaPrilohy& popiska)
{
    // A missing opener and one that reports failure end in the same warning.
    if (!OnOtevriSoubor || !OnOtevriSoubor(soubor))
        Varovani(QStringLiteral("Nepovedlo se zobrazit přílohu %1.").arg(popiska.Jmeno));
}

// The label's own filters come first and the catch-all last, so the dialog starts on the
// attachment's type. The default suffix is added when the user types a name without one.
QString TKCustomPrilohy::VyberCilUlozeni(TKPopiskaPrilohy& popiska)
{
    QFileDialog dialog(this, QStringLiteral("Uložit přílohu jako..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filtry = FiltryDialogu(popiska.DejFiltr(&FSession));
    filtry << QStringLiteral("Vše (*)");
    dialog.setNameFilters(filtry);
    dialog.setDefaultSuffix(popiska.DejPriponu(&FSession, false));
    dialog.selectFile(popiska.DejJmenoSouboru(&FSession));
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TKCustomPrilohy::UlozJakoSoubor()
{
    const int index = ZvolenaPriloha();
    if (index < 0)
        return;
    TKPopiskaPrilohy popiska = DejSeznamPopisek().Item(index);
    // The content is read before the dialog opens, so a missing part is reported without asking
    // for a target first.
    QByteArray data;
    if (!NactiObsah(popiska, data))
        return;
    const QString cil = VyberCilUlozeni(popiska);
    if (!cil.isEmpty())
        UlozDoSouboru(cil, data);
}

void TKCustomPrilohy::UlozVsechnySoubory()
{
    const QString slozka = VyberSlozku(this);
    if (slozka.isEmpty())
        return;
    TKSeznamPopisek& popisky = DejSeznamPopisek();
    for (int i = 0; i < popisky.Count(); ++i) {
        // The try block is inside the loop, so an attachment that fails does not stop the rest.
        // Unreadable parts, and files the user declines to overwrite, are skipped in the same way.
        try {
            // Copied, because reading the part below may rebuild the labels while the name is
            // still needed.
            TKPopiskaPrilohy popiska = popisky.Item(i);
            QByteArray data;
            if (!NacpiPartDoStreamu(popiska.IdPartu, data))
                continue;
            const QString cil = slozka + u'/' + popiska.DejJmenoSouboru(&FSession);
            if (QFileInfo::exists(cil) && !Dotaz(QStringLiteral("Soubor \"%1\" již existuje. Přepsat?").arg(cil)))
                continue;
            UlozDoSouboru(cil, data);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrilohaUlozitObjExecute"));
        }
    }
}

// Tooltips are answered here for the whole list: over a row with its label's details, elsewhere
// with a general text. The position is in viewport coordinates, as itemAt() expects, and true
// stops further handling.
bool TKCustomPrilohy::viewportEvent(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(e);
    auto* pomoc = static_cast<QHelpEvent*>(e);
    QTreeWidgetItem* polozka = itemAt(pomoc->pos());
    const int index = polozka ? indexOfTopLevelItem(polozka) : -1;
    QString text = QStringLiteral("Seznam příloh");
    if (index >= 0 && index < DejSeznamPopisek().Count()) {
        const TKPopiskaPrilohy& popiska = DejSeznamPopisek().Item(index);
        text = QStringLiteral("Příloha: %1\r\nVelikost: %2 kB\r\nUložena jako objekt: %3")
                   .arg(popiska.Jmeno)
                   .arg(popiska.Velikost)
                   .arg(popiska.IdObjektu.isEmpty() ? QStringLiteral("NE") : QStringLiteral("ANO"));
    }
    QToolTip::showText(pomoc->globalPos(), text.replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
    return true;
}

void TKCustomPrilohy::contextMenuEvent(QContextMenuEvent* e)
{
    FMenu->exec(e->globalPos());
}

void TKCustomPrilohy::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTreeWidgetItem* polozka = itemAt(e->position().toPoint());
    if (!polozka) {
        QTreeWidget::mouseDoubleClickEvent(e);
        return;
    }
    // Selecting the row first refreshes the actions through itemSelectionChanged, so the view
    // action is enabled and looks at the clicked row when DvojKlik triggers it.
    setCurrentItem(polozka);
    DvojKlik(indexOfTopLevelItem(polozka));
}

void TKCustomPrilohy::DvojKlik(int)
{
    // Goes through the action, not straight to ZobrazPrilohu: a disabled action ignores the
    // trigger, and exceptions are caught in Akce.
    FActZobrazitPrilohu->trigger();
}

// ---- TKPrilohy --------------------------------------------------------------------------

void TKPrilohy::SetZasilkaSynapse(TKMimeMess* zprava)
{
    // The old message is let go before clear(), because clearing drops the selection and so runs
    // the refresh of the actions, which may ask for the current labels. The new message is set
    // only on an empty tree, so NaplnData builds its rows anew; with null the tree stays empty.
    SetZasilkaSynapseRef(nullptr);
    clear();
    SetZasilkaSynapseRef(zprava);
    if (zprava)
        NaplnData();
}
