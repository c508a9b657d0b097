/*
 * Builds the e-mail filter panel and carries its values to and from the filter parameters. Most
 * controls call DoVisualToParams directly, but two go through a handler first: the recipient
 * address is checked against the database, and the opportunity radio buttons enable or reset the
 * handler combo. ParamsToVisual uses the same radio handler, so a loaded filter leaves the combo
 * in the same state as a click. TristavoveBoxy pairs the three-state boxes with their parameters
 * for the layout, loading and saving.
 */
#include "visual/filters/TFrameFiltPanelZpravy.h"

#include "nonvisual/filters/TDruhFiltruZpravy.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKFilterParams.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/filters/KPrvkyFiltru.h"
#include "visual/filters/TKXFilterBarKomunikace.h"
#include "visual/filters/TKXFilterBarSmlouva.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Puts an address edit into a titled group of its own and appends the group to the layout. Qt's
// parent chain owns both widgets, so the returned pointer is not for the caller to delete.
QLineEdit* EditAdresy(const QString& titulek, const QString& napoveda, QWidget* parent, QVBoxLayout* layout)
{
    auto* skupina = new QGroupBox(titulek, parent);
    auto* edit = new QLineEdit(skupina);
    edit->setToolTip(napoveda);
    (new QVBoxLayout(skupina))->addWidget(edit);
    layout->addWidget(skupina);
    return edit;
}

QCheckBox* BoxZpravy(const QString& popisek, const QString& napoveda, QWidget* parent)
{
    QCheckBox* box = TristavovyBox(popisek, parent);
    box->setToolTip(napoveda);
    return box;
}

} // namespace

// The members set to nullptr here are created in the body, because they need the layout or the
// group box made there. The others start with the panel as parent, and adding them to a group's
// layout moves them under that group.
TFrameFiltPanelZpravy::TFrameFiltPanelZpravy(QWidget* parent)
    : TFrameFiltPanel(TDruhFiltruZpravy::Druh(), parent), FOdesilatel(nullptr), FPrijemce(nullptr),
      FRbAktual(nullptr), FRbVse(nullptr), FRbNerozlis(nullptr), FLbResitel(nullptr), FResitel(ComboUzivatelu(this)),
      FVelikostOd(new QLineEdit(this)), FVelikostDo(new QLineEdit(this)),
      FPrilohy(BoxZpravy(QStringLiteral("Zásilka má přílohy"), QStringLiteral("Zásilka má alespoň jednu přílohu"), this)),
      FUpresOdes(BoxZpravy(QStringLiteral("Upřesnit odesílatele"),
                     QStringLiteral("Zásilka má neznámého odesílatele, je potřeba upřesnit"), this)),
      FPouzeVnitrni(BoxZpravy(QStringLiteral("Pouze vnitřní"),
                        QStringLiteral("Zásilka je vnitřní - nemá žádné vnější adresáty"), this)),
      FNaSmazani(BoxZpravy(QStringLiteral("Určené ke smazání do 10 dnů"),
                     QStringLiteral("Do 10 dní vyprší (nebo již vypršely) expirační časy a zásilka bude odstraněna "
                                    "při nočním úklidu"),
                     this)),
      FFormat(new QComboBox(this)), FTyp(CiselnikFiltru(QStringLiteral("TYP_ZASILKY"), this)),
      FPrijate(ZaskrtnutyBox(QStringLiteral("Přijaté (visible=false)"), this)),
      FOdeslane(ZaskrtnutyBox(QStringLiteral("Odeslané (visible=false)"), this))
{
    auto* layout = new QVBoxLayout(this);
    FOdesilatel = EditAdresy(QStringLiteral("Adresa odesílatele"),
                             QStringLiteral("Zobrazit zásilky odeslané z určité mail.adresy"), this, layout);
    FPrijemce = EditAdresy(QStringLiteral("Adresa příjemce"),
                           QStringLiteral("Zobrazit zásilky odeslané příjemci na určitou adresu"), this, layout);
    connect(FOdesilatel, &QLineEdit::editingFinished, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    // The recipient has its own handler, since its address is looked up before the parameters are
    // written; the sender's address is taken as typed.
    connect(FPrijemce, &QLineEdit::editingFinished, this, &TFrameFiltPanelZpravy::EdPrijemceChangeOnExit);

    auto* obchod = new QGroupBox(QStringLiteral("Obch. příl."), this);
    auto* radky = new QVBoxLayout(obchod);
    FRbAktual = new QRadioButton(QStringLiteral("Aktuální"), obchod);
    FRbVse = new QRadioButton(QStringLiteral("Všechny"), obchod);
    FRbNerozlis = new QRadioButton(QStringLiteral("Bez omezení"), obchod);
    FLbResitel = new QLabel(QStringLiteral("Řeší"), obchod);
    // The three buttons share one parent, which makes Qt keep them mutually exclusive. Each lambda
    // captures its own button, so RbObchPripClick learns which one was clicked.
    for (QRadioButton* rb : {FRbAktual, FRbVse, FRbNerozlis}) {
        radky->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, [this, rb] { RbObchPripClick(rb); });
    }
    FRbNerozlis->setChecked(true);
    radky->addWidget(FLbResitel);
    radky->addWidget(FResitel);
    FResitel->OnClick = [this](QObject*) { DoVisualToParams(); };
    layout->addWidget(obchod);

    auto* velikost = new QGroupBox(QStringLiteral("Velikost (kBytes)"), this);
    auto* meze = new QHBoxLayout(velikost);
    FVelikostOd->setToolTip(QStringLiteral("Zobrazit zásilky s velikostí od zadané hodnoty v kBytes"));
    FVelikostDo->setToolTip(QStringLiteral("Zobrazit zásilky s velikostí do zadané hodnoty v kBytes"));
    meze->addWidget(new QLabel(QStringLiteral("Od"), velikost));
    meze->addWidget(FVelikostOd);
    meze->addWidget(new QLabel(QStringLiteral("Do"), velikost));
    meze->addWidget(FVelikostDo);
    // editingFinished fires on Enter or when the focus leaves, so a half-typed size does not
    // change the filter.
    for (QLineEdit* edit : {FVelikostOd, FVelikostDo}) {
        edit->setAlignment(Qt::AlignRight);
        connect(edit, &QLineEdit::editingFinished, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    }
    layout->addWidget(velikost);
    for (const auto& [box, jmeno] : TristavoveBoxy()) {
        layout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    }
    // The position of an item is the value stored in FORMAT_TELA, from 0 for any format to 3 for
    // HTML. Reordering the items would change the meaning of stored filters, and adding one needs
    // a wider clamp in ParamsToVisual.
    FFormat->addItems(
        {QStringLiteral("<libovolný>"), QStringLiteral("Prostý text"), QStringLiteral("Richtext"), QStringLiteral("HTML")});
    auto* dalsi = new QFormLayout;
    dalsi->addRow(QStringLiteral("Formát"), FFormat);
    dalsi->addRow(QStringLiteral("Typ"), FTyp);
    layout->addLayout(dalsi);
    connect(FFormat, &QComboBox::activated, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    connect(FTyp, &QComboBox::activated, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    // These two boxes stay hidden from the user but still take part in loading and saving, so code
    // that sets ZPRAVY_PRIJATE or ZPRAVY_ODESLANE keeps its values through the panel.
    for (QCheckBox* box : {FPrijate, FOdeslane}) {
        box->setVisible(false);
        connect(box, &QCheckBox::clicked, this, &TFrameFiltPanelZpravy::DoVisualToParams);
    }
    layout->addStretch();
    TridaFilterBaru = [](QWidget* p) -> TKXFilterBar* { return new TKXFilterBarKomunikace(p); };
    // setChecked does not emit clicked, so the handler is called by hand to disable the handler
    // combo that goes with the unrestricted choice.
    RbObchPripClick(FRbNerozlis);
    Dokonci();
}

// The order here is also the order of the boxes on the panel. A new three-state box added to this
// list is laid out, connected, loaded and saved without further code.
std::vector<std::pair<QCheckBox*, QString>> TFrameFiltPanelZpravy::TristavoveBoxy() const
{
    return {{FPrilohy, QStringLiteral("MA_PRILOHU")},
            {FUpresOdes, QStringLiteral("UPRESNIT_ODES")},
            {FPouzeVnitrni, QStringLiteral("POUZE_VNITRNI")},
            {FNaSmazani, QStringLiteral("KE_SMAZANI")}};
}

// Works from the button passed in, not from the checked state. With FRbNerozlis the person is
// reset to "0" before the combo is disabled, so a restriction the user can no longer edit does not
// stay in the filter.
void TFrameFiltPanelZpravy::RbObchPripClick(QRadioButton* sender)
{
    const bool resi = sender != FRbNerozlis;
    if (!resi)
        FResitel->SetIdUzivatele(QStringLiteral("0"));
    FResitel->setEnabled(resi);
    DoVisualToParams();
}

QString TFrameFiltPanelZpravy::OtazkaPrijemce()
{
    return QStringLiteral(
        "Tento způsob hledání zásilek určitého příjemce je velmi nešťastný!\r\n"
        "Zatěžujete nadměrně SQL server a brzdíte tím práci všech ostatních.\r\n\r\n"
        "Správná cesta vede přes\r\n- prohlížeč příslušného kontaktu, kartu Souvisí,\r\n"
        "- výběr zásilek ve stromě druhů,\r\n- typ propojení \"Příjemce zásilky\"\r\n\r\nOPRAVDU NASTAVIT FILTR ZDE ??");
}

void TFrameFiltPanelZpravy::EdPrijemceChangeOnExit()
{
    const QString adresa = FPrijemce->text().trimmed();
    // An empty address removes the restriction, so it is written at once, without the lookup or
    // the question.
    if (adresa.isEmpty()) {
        DoVisualToParams();
        return;
    }
    // An id of zero or less means the address was not found. The text is kept and selected for
    // correction, and the method returns without writing the parameters.
    if (TDruhFiltruZpravy::DejIdEladr(adresa, DejKSQLConnection()) <= 0) {
        ZobrazZpravu(QStringLiteral("El.adresa \"%1\" není existující adresa!").arg(adresa));
        FPrijemce->selectAll();
        FPrijemce->setFocus();
        return;
    }
    // The cast gives null unless the panel sits in a search window, and the short circuit then
    // skips the question. Elsewhere a known address is applied straight away.
    if (qobject_cast<TKFormBaseSearch*>(window())
        && TAppContext::Current().UserInteraction().MessageDlg(OtazkaPrijemce(), TMsgDlgType::mtConfirmation,
                                                               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo)
               != mrYes) {
        FPrijemce->clear();
        return;
    }
    DoVisualToParams();
}

void TFrameFiltPanelZpravy::ParamsToVisual()
{
    TKFilterParams* params = GetParams();
    const auto text = [params](const char* jmeno) { return params->DejParam(QLatin1String(jmeno))->Value().toString(); };
    FOdesilatel->setText(text("ODESILATEL"));
    FPrijemce->setText(text("PRIJEMCE"));
    const QString typ = text("OBCHOD_TYP");
    // An empty or unknown OBCHOD_TYP falls back to the unrestricted button.
    QRadioButton* rb = typ == QLatin1String("RbAktual") ? FRbAktual : typ == QLatin1String("RbVse") ? FRbVse : FRbNerozlis;
    rb->setChecked(true);
    RbObchPripClick(rb);
    // The person is loaded after RbObchPripClick, because that call puts "0" into the combo for
    // the unrestricted choice and would overwrite a value set earlier.
    FResitel->SetIdUzivatele(text("ID_OBCHOD"));
    FVelikostOd->setText(text("VELIKOST_ZAS_OD"));
    FVelikostDo->setText(text("VELIKOST_ZAS_DO"));
    for (const auto& [box, jmeno] : TristavoveBoxy())
        box->setCheckState(TKXFilterBarZaskrtnuti::StavBoxu(params->DejParam(jmeno)->Value()));
    // The clamp keeps the index within the four items: a stored 7 selects item 3, a stored -1
    // selects item 0, and text that is not a number reads as 0.
    FFormat->setCurrentIndex(std::clamp(params->DejParam(QStringLiteral("FORMAT_TELA"))->Value().toInt(), 0, 3));
    FTyp->SetHodnota(text("TYP_MAILU"));
    FPrijate->setChecked(params->DejParam(QStringLiteral("ZPRAVY_PRIJATE"))->Value().toBool());
    FOdeslane->setChecked(params->DejParam(QStringLiteral("ZPRAVY_ODESLANE"))->Value().toBool());
}

void TFrameFiltPanelZpravy::VisualToParams()
{
    TKFilterParams* params = GetParams();
    const auto nastav = [params](const char* jmeno, const QVariant& hodnota) {
        params->DejParam(QLatin1String(jmeno))->SetValue(hodnota);
    };
    nastav("ODESILATEL", FOdesilatel->text().trimmed());
    nastav("PRIJEMCE", FPrijemce->text().trimmed());
    // The stored words are the ones ParamsToVisual compares with, so both places have to change
    // together.
    nastav("OBCHOD_TYP", FRbAktual->isChecked() ? QStringLiteral("RbAktual")
                         : FRbVse->isChecked()  ? QStringLiteral("RbVse")
                                                : QStringLiteral("RbNerozlis"));
    const QString resitel = FResitel->IdUzivatele();
    nastav("ID_OBCHOD", resitel.isEmpty() ? QStringLiteral("0") : resitel);
    // The sizes are stored as typed text, with no check here that they are numbers or that the
    // lower bound is below the upper one.
    nastav("VELIKOST_ZAS_OD", FVelikostOd->text());
    nastav("VELIKOST_ZAS_DO", FVelikostDo->text());
    for (const auto& [box, jmeno] : TristavoveBoxy())
        params->DejParam(jmeno)->SetValue(TKXFilterBarZaskrtnuti::StavParametru(box->checkState()));
    nastav("FORMAT_TELA", FFormat->currentIndex());
    TKFilterParam* typ = params->DejParam(QStringLiteral("TYP_MAILU"));
    typ->SetValue(KlicNeboStart(*FTyp, *typ));
    nastav("ZPRAVY_PRIJATE", FPrijate->isChecked());
    nastav("ZPRAVY_ODESLANE", FOdeslane->isChecked());
}
