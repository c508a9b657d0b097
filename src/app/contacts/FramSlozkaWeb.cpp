/*
 * Shows and edits a folder's external text with its two placements, and lists the blocks in which
 * the folder appears. SetSlozka brings the folder in; NactiWeb reads its text and placement into
 * both the fields and a snapshot, and MaZmeny later compares the fields with that snapshot to
 * decide whether Uloz writes. The block list is read separately and only while its page is in
 * front. NastavStavWeb derives what is editable from FEdituje and the folder's id, so it has to
 * run after either changes.
 */
#include "app/contacts/FramSlozkaWeb.h"

#include "app/contacts/FrmCfgLumraRsBlok.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KMemo.h"
#include "visual/style/KBarvy.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace KWebSlozky;

namespace {

// One choice of a combo box: the one-character code that is stored and the title the user sees.
struct TVolba {
    char Kod;
    const char* Titulek;
};
const TVolba UmisteniTextu[] = {{'T', "Nad obsahem složky"}, {'B', "Pod obsahem složky"}};
const TVolba UmisteniObrazku[] = {{'L', "Vlevo od externího textu"},
                                  {'R', "Vpravo od externího textu"},
                                  {'T', "Nad externím textem"},
                                  {'B', "Pod externím textem"}};

// The array's length is deduced, so a new choice needs only a new table entry. Each item carries
// its code as a QChar, the same type that Zvol searches for and Zvoleny returns.
template <std::size_t N>
QComboBox* Volby(QWidget* rodic, const char* jmeno, const TVolba (&volby)[N])
{
    auto* combo = new QComboBox(rodic);
    combo->setObjectName(QLatin1String(jmeno));
    for (const TVolba& v : volby)
        combo->addItem(QString::fromUtf8(v.Titulek), QChar(QLatin1Char(v.Kod)));
    return combo;
}

void Zvol(QComboBox* combo, QChar kod)
{
    // findData returns -1 for a code that is not in the list, and the first choice is taken
    // instead. In UmisteniTextu an unknown 'X' therefore selects 'T', so a combo box always has a
    // current item for Zvoleny to read.
    const int index = combo->findData(kod);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

QChar Zvoleny(const QComboBox* combo)
{
    return combo->currentData().toChar();
}

} // namespace

TFrameSlozkaWeb::TFrameSlozkaWeb(QWidget* owner, TKSQLConnection& session) : QWidget(owner), FSession(session)
{
    setObjectName(QStringLiteral("FrameSlozkaWeb"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrWeb"));
    FZalozky->addTab(VytvorExterniText(), QStringLiteral("Externí text"));
    FZalozky->addTab(VytvorVyskyt(), QStringLiteral("Výskyt v LumraRS"));
    rozvrh->addWidget(FZalozky);
    // Connected after both pages are added, so building the tabs does not start a read. From then
    // on, turning to the block page is what loads a list that was put off.
    connect(FZalozky, &QTabWidget::currentChanged, this, [this] { NactiBloky(); });
    NastavZobrazeni({});
    NastavStavWeb();
}

TFrameSlozkaWeb::~TFrameSlozkaWeb() = default;

QWidget* TFrameSlozkaWeb::VytvorExterniText()
{
    auto* stranka = new QWidget(FZalozky);
    stranka->setObjectName(QStringLiteral("TabShExterniText"));
    auto* rozvrh = new QVBoxLayout(stranka);
    FNeulozena = new QLabel(QStringLiteral("Pro editaci externího HTML textu je nutné nejprve složku uložit."), stranka);
    FNeulozena->setObjectName(QStringLiteral("LblNeulozena"));
    rozvrh->addWidget(FNeulozena);
    auto* formular = new QFormLayout;
    FUmisteniTextu = Volby(stranka, "CoUmisteniTextu", UmisteniTextu);
    FUmisteniObrazku = Volby(stranka, "CoUmisteniObrazku", UmisteniObrazku);
    formular->addRow(QStringLiteral("Umístění textu"), FUmisteniTextu);
    formular->addRow(QStringLiteral("Umístění obrázku"), FUmisteniObrazku);
    rozvrh->addLayout(formular);
    FMemo = new TKMemo(stranka);
    FMemo->setObjectName(QStringLiteral("MemoExterniText"));
    rozvrh->addWidget(FMemo, 1);
    return stranka;
}

QWidget* TFrameSlozkaWeb::VytvorVyskyt()
{
    FBloky = new QTreeWidget(FZalozky);
    FBloky->setObjectName(QStringLiteral("GridBloky"));
    FBloky->setRootIsDecorated(false);
    FBloky->setColumnCount(int(SloupceBloku().size()));
    QStringList titulky;
    for (const TSloupecBloku& s : SloupceBloku())
        titulky << QString::fromUtf8(s.Titulek);
    FBloky->setHeaderLabels(titulky);
    // A column whose width is zero or less keeps the header's default size.
    for (int i = 0; i < int(SloupceBloku().size()); ++i)
        if (SloupceBloku()[std::size_t(i)].Sirka > 0)
            FBloky->header()->resizeSection(i, SloupceBloku()[std::size_t(i)].Sirka);
    connect(FBloky, &QTreeWidget::itemDoubleClicked, this, [this] { ActViewWblokExecute(); });
    return FBloky;
}

QString TFrameSlozkaWeb::IdSlozky() const
{
    return FSlozka ? FSlozka->Id() : QString();
}

void TFrameSlozkaWeb::SetSlozka(const TKDatObjekt* slozka)
{
    // Set even when no folder comes. Until the first call, MaZmeny reports nothing and UlozWeb
    // writes nothing.
    FPripraveno = true;
    if (!slozka) {
        FSlozka.reset();
        FMemo->clear();
        NastavZobrazeni({});
        // Forgetting the id makes the same folder be read again when it comes back after none.
        FIdNactene.clear();
        FNactenyText.clear();
        FNactene = {};
    } else {
        if (!FSlozka)
            FSlozka = std::make_unique<TKDatObjekt>();
        FSlozka->Assign(slozka);
        // The same folder may be set again, for example during an edit, without its typed text
        // being overwritten by a new read.
        if (slozka->Id() != FIdNactene) {
            FIdNactene = slozka->Id();
            NactiWeb();
        }
    }
    // The blocks are marked stale even for the same folder, but NactiBloky reads them now only if
    // their page is in front; otherwise they wait for the page change.
    FBlokyNacteny = false;
    NactiBloky();
    NastavStavWeb();
}

void TFrameSlozkaWeb::Obnov()
{
    // A refresh during an edit would replace the typed text. Otherwise the folder is read again
    // even with an unchanged id, which SetSlozka would skip.
    if (FEdituje)
        return;
    NactiWeb();
    FBlokyNacteny = false;
    NactiBloky();
    NastavStavWeb();
}

void TFrameSlozkaWeb::NactiWeb()
{
    const QString id = IdSlozky();
    // Cleared first, so that a folder without an id shows an empty text and default placement
    // instead of the previous folder's values.
    FNactenyText.clear();
    FNactene = {};
    try {
        if (!id.isEmpty()) {
            FNactenyText = NactiExterniText(FSession, id);
            NactiZobrazeni();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiWeb"));
    }
    FMemo->SetLinesText(FNactenyText);
    NastavZobrazeni(FNactene);
}

void TFrameSlozkaWeb::NactiZobrazeni()
{
    // The qualifier is needed: without it the name would find this method itself, not the function
    // of the namespace.
    FNactene = KWebSlozky::NactiZobrazeni(FSession, IdSlozky());
}

void TFrameSlozkaWeb::NastavZobrazeni(const TZobrazeni& zobrazeni)
{
    Zvol(FUmisteniTextu, zobrazeni.Text);
    Zvol(FUmisteniObrazku, zobrazeni.Obrazek);
}

TZobrazeni TFrameSlozkaWeb::Zobrazeni() const
{
    return {Zvoleny(FUmisteniTextu), Zvoleny(FUmisteniObrazku)};
}

void TFrameSlozkaWeb::NastavStavWeb()
{
    const bool ulozena = !IdSlozky().isEmpty();
    FNeulozena->setVisible(!ulozena);
    // An edit may be switched on for a folder that has no id yet; the fields then stay read-only
    // and the label asking to save the folder first stays visible.
    const bool edituje = FEdituje && ulozena;
    FMemo->setReadOnly(!edituje);
    FUmisteniTextu->setEnabled(edituje);
    FUmisteniObrazku->setEnabled(edituje);
    NastavBarvuPole(FMemo, {.Editovatelne = edituje});
}

void TFrameSlozkaWeb::ZacniEditaci()
{
    FEdituje = true;
    NastavStavWeb();
}

void TFrameSlozkaWeb::ZrusEditaci()
{
    // Reading again puts the stored text and placement back over whatever was typed.
    NactiWeb();
    FEdituje = false;
    NastavStavWeb();
}

// The viewer tells every frame when it is not editing: only an edit that
// was on is thrown away.
void TFrameSlozkaWeb::Zrus()
{
    if (FEdituje)
        ZrusEditaci();
}

bool TFrameSlozkaWeb::MaZmeny() const
{
    if (!FPripraveno || IdSlozky().isEmpty() || !FEdituje)
        return false;
    // Any single difference is enough: with 'T' and 'L' read and 'B' now chosen for the text, 'B'
    // differs from 'T' and the result is true, even if the text is untouched.
    const TZobrazeni zobrazeni = Zobrazeni();
    return FMemo->LinesText() != FNactenyText || zobrazeni.Text != FNactene.Text
        || zobrazeni.Obrazek != FNactene.Obrazek;
}

void TFrameSlozkaWeb::UlozWeb()
{
    if (FPripraveno && !IdSlozky().isEmpty()) {
        KWebSlozky::UlozWeb(FSession, IdSlozky(), FMemo->LinesText(), Zobrazeni());
        // The written values become the new snapshot. If the write throws, these lines are not
        // reached, so the edit stays on and the changes still count as unsaved.
        FNactenyText = FMemo->LinesText();
        FNactene = Zobrazeni();
    }
    FEdituje = false;
    NastavStavWeb();
}

// Inside the folder's save: an error undoes the whole save.
void TFrameSlozkaWeb::Uloz()
{
    if (MaZmeny())
        UlozWeb();
}

void TFrameSlozkaWeb::NactiBloky()
{
    // The page is the tree itself, so this comparison tells whether the list is visible.
    if (FZalozky->currentWidget() != FBloky)
        return;
    const QString id = IdSlozky();
    if (FBlokyNacteny && FIdBloku == id)
        return;
    FIdBloku = id;
    // Marked before the read, so a failed read is not repeated at each page change; it waits for
    // SetSlozka, Obnov or another folder.
    FBlokyNacteny = true;
    FBloky->clear();
    if (id.isEmpty())
        return;
    try {
        const TKTBImageList* ikony = ImageListGlobal();
        for (const TBlok& blok : KWebSlozky::NactiBloky(FSession, id)) {
            auto* radek = new QTreeWidgetItem(FBloky);
            radek->setData(0, Qt::UserRole, blok.Id);
            for (int i = 0; i < int(blok.Hodnoty.size()); ++i) {
                const QString& hodnota = blok.Hodnoty[std::size_t(i)];
                // Text that is not a number converts to 0, which sets no icon.
                const int ikona = hodnota.toInt();
                if (JeSloupecIkony(SloupceBloku()[std::size_t(i)].Nazev)) {
                    if (ikona >= 1 && ikony)
                        radek->setIcon(i, ikony->Icon(ikona));
                    // The number is kept one role higher, so that an icon in column 0 would not
                    // overwrite the block's id in Qt::UserRole.
                    radek->setData(i, Qt::UserRole + 1, ikona);
                } else {
                    radek->setText(i, hodnota);
                }
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShVyskytLumraRSRefreshObsahu"));
    }
}

void TFrameSlozkaWeb::ActViewWblokExecute()
{
    const QTreeWidgetItem* radek = FBloky->currentItem();
    if (!radek)
        return;
    // A row is a block in one profile: its web system and profile names
    // find it again wherever its order moved it.
    const qint64 blok = radek->data(0, Qt::UserRole).toLongLong();
    // The names are copied before the reload, because NactiBloky clears the tree and deletes the
    // row that radek points to.
    const QString system = radek->text(0);
    const QString profil = radek->text(1);
    TFormCfgLumraRsBlok dialog(this, FSession);
    if (!dialog.Zobraz(blok))
        return;
    FBlokyNacteny = false;
    NactiBloky();
    for (int i = 0; i < FBloky->topLevelItemCount(); ++i) {
        QTreeWidgetItem* znovu = FBloky->topLevelItem(i);
        // The id alone may fit several rows: block 7 in two profiles gives two rows with id 7. If
        // no row matches all three values, none is selected here.
        if (znovu->data(0, Qt::UserRole).toLongLong() == blok && znovu->text(0) == system && znovu->text(1) == profil) {
            FBloky->setCurrentItem(znovu);
            break;
        }
    }
}
