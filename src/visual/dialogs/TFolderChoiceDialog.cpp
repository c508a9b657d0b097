/*
 * Shows a folder tree in a modal window and hands back the chosen folder, the new folder's name
 * and the radio option. The component keeps the settings and the results, while the window is made
 * on first need and reused. Each run of Execute copies the settings into the window, rebuilds the
 * tree, selects the starting path and reads the answers back only after OK. The setters for images
 * and node kinds also update an existing window at once. The window itself decides when OK is
 * allowed.
 */
#include "visual/dialogs/TFolderChoiceDialog.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/TStringList.h"
#include "platform/UserInteraction.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/controls/TKWRadioGroup.h"
#include "visual/dialogs/KObjektoveDialogy.h"
#include "visual/dialogs/KVolbaSlozky.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QGroupBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// NactiCestuSlozky and UlozCestuSlozky both use this key. It must stay the same for both, or the
// remembered folder is not found again.
const QString SekceVolbySlozky = QStringLiteral("FolderChoiceDialog");

// The background of the explanation box.
constexpr QRgb BarvaVysvetleni = 0xDFDFDF;

} // namespace

// ---- the window

TFormFolderChoiceDialog::TFormFolderChoiceDialog(QWidget* owner)
    : TKForm(owner), FRichEdit(new TKRichEdit(this)), FStrom(new TKDBTreeFolders(this)),
      FPanelCenter(new QWidget(this)), FGrBoxNovaSlozka(new QGroupBox(QStringLiteral("Název nové složky"), FPanelCenter)),
      FEdNovaSlozka(new TKEdit(FGrBoxNovaSlozka)), FPanelItems(new QWidget(this)), FRGVolby(new TKWRadioGroup(FPanelItems)),
      FBtnOK(new TKBitBtn(QStringLiteral("OK"), this)), FBtnCancel(new TKBitBtn(QStringLiteral("Storno"), this))
{
    setObjectName(QStringLiteral("FormFolderChoiceDialog"));
    setWindowTitle(QStringLiteral("Výběr složky"));
    // Lists the title, system menu and close button explicitly, so the window asks for no minimize
    // or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetPosition(TPosition::poScreenCenter);
    SetCancelButton(FBtnCancel);
    setMinimumSize(189, 213);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(5, 5, 5, 5);
    FRichEdit->setObjectName(QStringLiteral("KRichEdit"));
    FRichEdit->SetReadOnly(true);
    FRichEdit->setFixedHeight(92);
    FRichEdit->setFrameShape(QFrame::NoFrame);
    QPalette paleta = FRichEdit->palette();
    paleta.setColor(QPalette::Base, QColor(BarvaVysvetleni));
    FRichEdit->setPalette(paleta);
    FRichEdit->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    sloupec->addWidget(FRichEdit);
    NastavStromDialogu(*FStrom);
    // Nodes can be dragged out of the tree, but it accepts no drops.
    FStrom->setDragDropMode(QAbstractItemView::DragOnly);
    sloupec->addWidget(FStrom, 1);

    FPanelCenter->setObjectName(QStringLiteral("PanelCenter"));
    FPanelCenter->setFixedHeight(52);
    FGrBoxNovaSlozka->setObjectName(QStringLiteral("KGrBoxNovaSlozka"));
    FEdNovaSlozka->setObjectName(QStringLiteral("EdNovaSlozka"));
    auto* stred = new QVBoxLayout(FPanelCenter);
    stred->setContentsMargins(0, 0, 0, 0);
    stred->addWidget(FGrBoxNovaSlozka);
    (new QVBoxLayout(FGrBoxNovaSlozka))->addWidget(FEdNovaSlozka);
    sloupec->addWidget(FPanelCenter);

    FPanelItems->setObjectName(QStringLiteral("KPanelItems"));
    FRGVolby->setObjectName(QStringLiteral("RGVolby"));
    auto* volby = new QVBoxLayout(FPanelItems);
    volby->setContentsMargins(0, 0, 0, 0);
    volby->addWidget(FRGVolby);
    sloupec->addWidget(FPanelItems);

    auto* dole = new QHBoxLayout;
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    PridejOkZrusit(*this, *dole, FBtnOK, FBtnCancel);
    sloupec->addLayout(dole);

    // Both inputs of the OK rule report here, so the button follows typing and moving in the tree.
    connect(FEdNovaSlozka, &QLineEdit::textChanged, this, [this] { NastavOK(); });
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this] { NastavOK(); });
    resize(523, 566);
}

TFormFolderChoiceDialog::~TFormFolderChoiceDialog() = default;

// Recomputes OK as well, because an empty name blocks it only while the name is asked for.
void TFormFolderChoiceDialog::SetNazevZobrazen(bool value)
{
    FNazevZobrazen = value;
    FPanelCenter->setVisible(value);
    NastavOK();
}

void TFormFolderChoiceDialog::NastavOK()
{
    FBtnOK->setEnabled(FStrom->Selected() && (!FNazevZobrazen || !FEdNovaSlozka->text().isEmpty()));
}

void TFormFolderChoiceDialog::SetVolby(const QString& titulek, const QStringList& polozky, int index)
{
    FRGVolby->setTitle(titulek);
    FRGVolby->SetItems(polozky);
    FRGVolby->SetItemIndex(index);
    // Each item takes 16 pixels, or what the look's buttons need; the panel
    // stands right below the name. Set before the window shows, so that its
    // first layout has it.
    const int polozek = static_cast<int>(polozky.size());
    // Three items ask for 16 * 3 + 30 = 78 pixels, and a larger size hint wins. With no items the
    // height would be at least 30, but the panel is hidden.
    FPanelItems->setVisible(polozek > 0);
    FPanelItems->setFixedHeight(std::max(16 * polozek + 30, FRGVolby->sizeHint().height()));
}

void TFormFolderChoiceDialog::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    FStrom->setFocus();
    // Proved fills the tree and selects the path after its own call to SetNazevZobrazen, so the
    // rule is applied once more to the final state.
    NastavOK();
}

void TFormFolderChoiceDialog::done(int result)
{
    // Catches a confirmation that does not come from the button itself. The window stays open;
    // other results, such as cancel, pass through.
    if (result == mrOk && !FBtnOK->isEnabled())
        return;
    TKForm::done(result);
}

// ---- the component

TFolderChoiceDialog::TFolderChoiceDialog(TComponent* owner) : TComponent(owner) {}

// Defined here because TStringList is only forward-declared in the header, and the unique_ptr
// needs the complete type to destroy it.
TFolderChoiceDialog::~TFolderChoiceDialog() = default;

TKSQLConnection* TFolderChoiceDialog::DataBase() const
{
    // Looked up at each call, so the application's session is never stored in the component.
    return FDataBase ? FDataBase : DejKSQLConnection();
}

// Before the window exists the value is only stored, and Proved hands it to the tree at the next
// run.
void TFolderChoiceDialog::SetImageList(TCustomImageList* value)
{
    if (value == FImageList)
        return;
    FImageList = value;
    if (FForm)
        FForm->KDBTreeFolders()->SetImages(value);
}

// The component owns the list. Merely calling this creates it, and from then on Proved passes the
// caption and items to the window; an empty list still hides the panel.
TStringList* TFolderChoiceDialog::RadioItems()
{
    if (!FRadioItems)
        FRadioItems = std::make_unique<TStringList>();
    return FRadioItems.get();
}

void TFolderChoiceDialog::SetDruhySlozek(const TKFolderTypes& value)
{
    if (value == FDruhySlozek)
        return;
    FDruhySlozek = value;
    if (FForm)
        FForm->KDBTreeFolders()->SetDruhyUzlu(value);
}

// A user's class discards the given set, while a folder class extends it. For example, "OBSLSK"
// with {4} gives {4, 6}, but "OBSUOSUZ" with {6} gives its fixed list, which has no 6. An unlisted
// code returns the set unchanged.
TKFolderTypes TFolderChoiceDialog::DruhyProTridu(const QString& kodTridy, const TKFolderTypes& druhy)
{
    TKFolderTypes vysledek = druhy;
    if (kodTridy == QLatin1String("OBSUOSUZ")) {
        vysledek.reset();
        for (int d : {4, 5, 7, 8, 9, 10, 11, 17, 18, 28})
            vysledek.set(d);
    }
    static const std::pair<const char*, int> slozky[] = {
        {"OBSLSK", 6},  {"OBSUGR", 14}, {"OBSLOP", 16}, {"OBSLSS", 13}, {"OBSLDS", 19},
        {"OBSLPS", 20}, {"OBSLPO", 21}, {"OBSLPR", 22}, {"OBSLDO", 23},
    };
    for (const auto& [kod, druh] : slozky)
        if (kodTridy == QLatin1String(kod))
            vysledek.set(druh);
    return vysledek;
}

void TFolderChoiceDialog::SetKodTridy(const QString& value)
{
    if (value == FKodTridy)
        return;
    FKodTridy = value;
    // Builds on the kinds set so far. A later SetDruhySlozek replaces the result, so a caller
    // using both sets the kinds first.
    SetDruhySlozek(DruhyProTridu(value, FDruhySlozek));
}

void TFolderChoiceDialog::SetNazevNoveSlozky(const QString& value)
{
    FNazevNoveSlozky = value;
}

void TFolderChoiceDialog::SetZobrazNovouSlozku(bool value)
{
    FZobrazNovouSlozku = value;
}

TFormFolderChoiceDialog& TFolderChoiceDialog::DejForm()
{
    if (!FForm) {
        FForm = std::make_unique<TFormFolderChoiceDialog>();
        FForm->Loaded();
    }
    return *FForm;
}

// Makes the window if needed, so the explanation can be written before Execute. The text stays,
// since the same window is shown.
TKRichEdit* TFolderChoiceDialog::RichEdit()
{
    return DejForm().KRichEdit();
}

// Exceptions from the whole run, including building the tree, are reported here and count as not
// confirmed.
bool TFolderChoiceDialog::Execute(const QString& cesta)
{
    try {
        return Proved(cesta);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
}

bool TFolderChoiceDialog::Proved(const QString& cesta)
{
    TFormFolderChoiceDialog& form = DejForm();
    TKDBTreeFolders& strom = *form.KDBTreeFolders();
    // The tree is built anew at every run.
    strom.SetActive(false);
    // The session, images, kinds and check-box mode are set while the tree is inactive, so that
    // activating it below builds it with all of them.
    strom.SetDataBase(DataBase());
    strom.SetImages(FImageList);
    strom.SetDruhyUzlu(FDruhySlozek);
    strom.SetChecked(FChecked);
    form.EdNovaSlozka()->setText(FNazevNoveSlozky);
    form.SetNazevZobrazen(FZobrazNovouSlozku);
    strom.SetActive(true);
    // A path given by the caller wins over the remembered one. If both are empty, no path is
    // selected here.
    const QString vychozi = cesta.isEmpty() ? NactiCestuSlozky(form, SekceVolbySlozky) : cesta;
    if (!vychozi.isEmpty())
        strom.SelectNodePath(vychozi);
    if (FRadioItems)
        form.SetVolby(FRadioCaption, FRadioItems->ToStringList(), FRadioItemIndex);
    else
        form.SetVolby(QString(), {}, 0);
    // The selection is tested again because the node is dereferenced below.
    const bool potvrzeno = ZobrazFormular(&form, true) == mrOk && strom.Selected();
    if (!potvrzeno) {
        // Cancelling also clears the preset name, so a caller who wants it in the next run must
        // set it again.
        FIdSlozky.clear();
        FNazevNoveSlozky.clear();
        return false;
    }
    const auto* uzel = static_cast<TKTreeNode*>(strom.Selected());
    FIdSlozky = uzel->IdObjektu();
    // Read even when the name was not asked for; the preset then comes back as it was.
    FNazevNoveSlozky = form.EdNovaSlozka()->text();
    FRadioItemIndex = form.RGVolby()->ItemIndex();
    // Saved only after OK, so cancelling keeps the folder remembered earlier. A folder reached
    // from a path given by the caller is remembered too.
    UlozCestuSlozky(form, SekceVolbySlozky, strom.GetNodePath());
    return true;
}
