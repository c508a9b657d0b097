/*
 * Shows a fixed asset with its accounting parameters, its card and its parts, and sends changes of
 * the depreciation plan to the server. When the current object changes, NactiDataPoZmeneObjektu
 * sets the state text, tabs, rows and buttons from the asset query. The card has its own query,
 * FQueKarma, whose SQL is rebuilt from the radio buttons and boxes before each opening in
 * OtevriProtokol. Plan buttons and double clicks in the card run commands built by KKartaMajetku
 * and then reload the card. IdMajetku and PismenoFormy decide what is offered, and FIdProtokolu
 * remembers whose card was last asked for.
 */
#include "app/stock/FmeViewMajetek.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramMajetSoucasti.h"
#include "app/stock/FrmDialogGenOdpisUcetni.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/TKWQueryMajetek.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QColor>
#include <QStyleOptionViewItem>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString KodMajetku = QStringLiteral("OBPRMJ");
// Must equal, character for character, the text TFormDialogGenOdpisUcetni::PopisKoeficientu gives
// for a method without a coefficient; NastavPopisKoeficientu hides the coefficient row by this
// comparison alone.
const QString BezVyznamu = QStringLiteral("<nemá význam>");

// The card query and the commands that change the card share this connection, so a reload after a
// command reads over the same one that wrote.
TKSQLConnection& SpojeniMajetku()
{
    return TDbZakl::Current().WDbLumravia();
}

// A missing field and a null value both give an empty string, so callers need only one test for
// "nothing chosen".
QString PrvniPismeno(const TField* pole)
{
    return pole && !pole->IsNull() ? pole->AsString().left(1) : QString();
}

} // namespace

// The base receives a TKWQueryMajetek, and the unchecked cast in QueMajetek rests on that. The
// card query and its data source come from the initialiser list because VytvorProtokol binds the
// grid and the memo to them in the body.
TFmViewMajetek::TFmViewMajetek(QWidget* owner)
    : TFmViewPredmet(owner, KodMajetku, new TKWQueryMajetek(nullptr)), FQueKarma(std::make_unique<TKWQuery>()),
      FDsKarma(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmViewMajetek"));
    FQueKarma->SetName(QStringLiteral("QueKarma"));
    FQueKarma->SetConnection(&SpojeniMajetku());
    FDsKarma->SetDataSet(FQueKarma.get());

    FTabShUcEvid = new QWidget(PgCtrViewObjct());
    FTabShUcEvid->setObjectName(QStringLiteral("TabShUcEvid"));
    auto* vnitrni = new QTabWidget(FTabShUcEvid);
    vnitrni->setObjectName(QStringLiteral("PgCtrUcEvid"));
    (new QVBoxLayout(FTabShUcEvid))->addWidget(vnitrni);
    FTabShZaklad = new QWidget(vnitrni);
    FTabShZaklad->setObjectName(QStringLiteral("TabShUcEvidZaklad"));
    VytvorZaklad(FTabShZaklad);
    vnitrni->addTab(FTabShZaklad, QStringLiteral("Základní parametry"));
    FTabShProtokol = new QWidget(vnitrni);
    FTabShProtokol->setObjectName(QStringLiteral("TabShProtokol"));
    VytvorProtokol(FTabShProtokol);
    vnitrni->addTab(FTabShProtokol, QStringLiteral("Protokol"));
    // The accounting page goes just before the base's TabShZaDetailem page. Were that page not in
    // the tab widget, indexOf would give -1 and Qt would append the new page at the end.
    PgCtrViewObjct()->insertTab(PgCtrViewObjct()->indexOf(TabShZaDetailem()), FTabShUcEvid,
                                QStringLiteral("Účetní evidence"));
    FTabShSoucasti = new QWidget(PgCtrViewObjct());
    FTabShSoucasti->setObjectName(QStringLiteral("TabShSoucasti"));
    (new QVBoxLayout(FTabShSoucasti))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(FTabShSoucasti, QStringLiteral("Součásti"));
    // Both tab connections are kept so that the destructor can cut them. Inicializovan() stops a
    // page switch during set-up from loading data.
    FZmenaHlavniZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan() && PgCtrViewObjct()->currentWidget() == FTabShSoucasti)
            ObnovSoucasti();
    });
    FZmenaZalozky = connect(vnitrni, &QTabWidget::currentChanged, this, [this, vnitrni] {
        if (Inicializovan() && vnitrni->currentWidget() == FTabShProtokol)
            ObnovProtokol();
    });
    // Unless the class numbers its assets at their save, only accountants
    // draw an asset's number from its series.
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(KodMajetku, false) : nullptr;
    // A class that can't be found counts as one not marked "Z", so the accounting right decides
    // then too.
    if (!trida || trida->PovinneCislo() != QLatin1String("Z"))
        EdCislo()->SetSmiGenerovat(TDbZakl::Current().UserLumra().PristupKUcetnictvi());
}

// The pages and the grid are child widgets and outlive this class's own members, since Qt deletes
// children only in the base destructors. A tab change or a repaint at that time would run lambdas
// over members already destroyed, so the connections and the drawing callback go first. The query
// is closed while its data source still exists.
TFmViewMajetek::~TFmViewMajetek()
{
    disconnect(FZmenaZalozky);
    disconnect(FZmenaHlavniZalozky);
    FGridKarma->OnCustomDrawCell = nullptr;
    FQueKarma->Close();
}

void TFmViewMajetek::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewMajetek(vlastnik); };
    RegistrujProhlizec(KodMajetku, QStringLiteral("TFmViewMajetek"), QStringLiteral("Prohlížeč majetku"), trida, false, 0);
}

// The cast is static, so it holds only as long as the constructor hands a TKWQueryMajetek to the
// base; another query type there would not be noticed here.
TKWQueryMajetek* TFmViewMajetek::QueMajetek() const
{
    return static_cast<TKWQueryMajetek*>(const_cast<TFmViewMajetek*>(this)->QueObjekt());
}

// Builds the evidence group on the left and the accounts and methods on the right. Controls bound
// to a column are later looked up by Parametr under "DB" and the column name, so a column renamed
// here must be renamed in the visibility methods too.
void TFmViewMajetek::VytvorZaklad(QWidget* stranka)
{
    const auto ciselnik = [&](QWidget* rodic, const char* jmeno, const char* seznam) {
        auto* combo = Pole(new TKDBComboCiselnik(rodic), jmeno);
        combo->SetJmenoCiselniku(QLatin1String(seznam));
        combo->Loaded();
        return combo;
    };
    auto* stav = new QGroupBox(QStringLiteral("Evidence"), stranka);
    auto* stavRozvrh = new QFormLayout(stav);
    FCoForma = ciselnik(stav, "FORMA_EVID_MAJET", "FRM_EVID_MAJ");
    // Qt sends activated only for the user's own choice, not when a record change sets the combo.
    // That is why NactiDataPoZmeneObjektu does the same two steps itself.
    connect(FCoForma, qOverload<int>(&QComboBox::activated), this, [this] {
        FLbStav->setText(QueMajetek()->DejTextStavu());
        NastavViditelnostEvidence();
    });
    stavRozvrh->addRow(QStringLiteral("Forma evidence"), FCoForma);
    FLbStav = new QLabel(stav);
    FLbStav->setObjectName(QStringLiteral("LbStav"));
    stavRozvrh->addRow(QStringLiteral("Stav"), FLbStav);
    stavRozvrh->addRow(QStringLiteral("Pořizovací cena"), Pole(new TKDBEdit(stav), "CENA_NM_PREDM"));
    stavRozvrh->addRow(QStringLiteral("Datum pořízení"), Pole(new TKDBDateTimePicker(stav), "DAT_PORIZENI_MAJET"));
    stavRozvrh->addRow(QStringLiteral("Datum zahájení užívání"),
                       Pole(new TKDBDateTimePicker(stav), "DAT_UZIVANI_MAJET"));
    auto* oznaceni = Pole(new TKDBCheckBox(stav), "OZNACEN_MAJET");
    oznaceni->setText(QStringLiteral("Označeno (štítek...)"));
    stavRozvrh->addRow(QString(), oznaceni);
    auto* hmotny = Pole(new TKDBCheckBox(stav), "HMOTNY_MAJET");
    hmotny->setText(QStringLiteral("Hmotný majetek"));
    stavRozvrh->addRow(QString(), hmotny);
    FLbBilance = new QLabel(stav);
    FLbBilance->setObjectName(QStringLiteral("LbBilanceUctuPoriz"));
    stavRozvrh->addRow(QStringLiteral("Zůstatek účtu pořízení"), FLbBilance);

    auto* parametry = new QGroupBox(QStringLiteral("Účty a metody odpisů"), stranka);
    parametry->setObjectName(QStringLiteral("GrBoxParametry"));
    auto* svisle = new QVBoxLayout(parametry);
    FParametry = new QFormLayout;
    svisle->addLayout(FParametry);
    // Each row is also entered in FPrvkyParametru, which NastavViditelnostEvidence walks to show
    // or hide the whole set. A row added straight to the layout would stay visible for an asset
    // with form "V".
    const auto radek = [&](const QString& popisek, QWidget* prvek) {
        FParametry->addRow(popisek, prvek);
        FPrvkyParametru << prvek;
        return prvek;
    };
    // An account is typed or chosen from the chart of accounts on its button.
    const auto ucet = [&](const char* sloupec) {
        auto* prvek = Pole(new TKDBEdit(parametry), sloupec);
        prvek->SetButtonVisible(true);
        // The lambda keeps only the pointer to the column name, not a copy of the text, so ucet
        // must be called with string literals, which live as long as the program.
        prvek->OnClickButton = [this, sloupec](QWidget*) { VyberUcet(QLatin1String(sloupec)); };
        return prvek;
    };
    radek(QStringLiteral("Výchozí účet pro stav \"Pořizuje se\""), ucet("UCET_PORIZ_MAJET"));
    radek(QStringLiteral("Výchozí účet pro stav \"Užíván\""), ucet("UCET_EVID_MAJET"));
    radek(QStringLiteral("Výchozí účet oprávek"), ucet("UCET_OPRAV_MAJET"));
    radek(QStringLiteral("Účet odpisů"), ucet("UCET_ODPIS_MAJET"));
    FCoMetodaUcet = ciselnik(parametry, "MET_ODP_UCET_MAJET", "MET_ODP_UCET");
    connect(FCoMetodaUcet, qOverload<int>(&QComboBox::activated), this,
            [this] { NastavPopisKoeficientu(FCoMetodaUcet->Hodnota().left(1)); });
    radek(QStringLiteral("Metoda účet.odpisů"), FCoMetodaUcet);
    radek(QStringLiteral("Koefic.pro účet.odpis na jedno dílčí období"),
          Pole(new TKDBEdit(parametry), "KOEF_ODP_UCET_MAJET"));
    // last() is the coefficient edit only because its row was added just before. A row put in
    // between would make NastavPopisKoeficientu rewrite the wrong label; the same holds for
    // FLbDanKoef below.
    FLbKoef = qobject_cast<QLabel*>(FParametry->labelForField(FPrvkyParametru.last()));
    FLbPoznamka = new QLabel(QStringLiteral("<a href=\"#\">Metoda a koeficient mohou být proměnlivé v dílčích obdobích "
                                            "- viz. protokol</a>"),
                             parametry);
    FLbPoznamka->setObjectName(QStringLiteral("StTextVizProtokol"));
    connect(FLbPoznamka, &QLabel::linkActivated, this, [this] {
        // addTab moves a page into the tab widget's inner stacked widget, so the tab widget is the
        // page's grandparent, not its parent. The nested test yields null rather than failing when
        // the page has no parent.
        if (auto* vnitrni = FTabShProtokol->parentWidget() ? qobject_cast<QTabWidget*>(
                                FTabShProtokol->parentWidget()->parentWidget())
                                                           : nullptr)
            vnitrni->setCurrentWidget(FTabShProtokol);
        // Called directly because the tab handler does nothing before Inicializovan() or when the
        // page was already the current one. If the handler has just opened the card, this call
        // only refreshes it.
        ObnovProtokol();
    });
    radek(QString(), FLbPoznamka);
    FCoMetodaDane = ciselnik(parametry, "MET_ODP_DANE_MAJET", "MET_ODP_DANE");
    connect(FCoMetodaDane, qOverload<int>(&QComboBox::activated), this, [this] { KDBCoCisMetOdpDanoveClick(); });
    radek(QStringLiteral("Metoda daň.odpisů"), FCoMetodaDane);
    radek(QStringLiteral("Skupina daň.odpisů"), ciselnik(parametry, "ODPIS_SKUP_MAJET", "ODPIS_SKUP"));
    radek(QStringLiteral("Koef.daň.proc.odp."), Pole(new TKDBEdit(parametry), "KOEF_ODP_DAN_MAJET"));
    FLbDanKoef = qobject_cast<QLabel*>(FParametry->labelForField(FPrvkyParametru.last()));
    radek(QStringLiteral("Poměr využití předmětu pro účely podnikání"),
          Pole(new TKDBEdit(parametry), "POMER_VYUZITI_MAJET"));
    auto* poznamka = new QLabel(QStringLiteral("Následující údaje jsou potřebné pouze v případě, že předmět byl "
                                               "odepisován již před zaevidováním v Lumravii"),
                                parametry);
    poznamka->setWordWrap(true);
    radek(QString(), poznamka);
    radek(QStringLiteral("Počet období dříve odepsaných"), Pole(new TKDBEdit(parametry), "POC_LET_DRIV_ODEPS_MAJET"));
    radek(QStringLiteral("Částka dříve odepsaná účetně"), Pole(new TKDBEdit(parametry), "CAST_DRIV_ODEPS_UCET_MAJET"));
    radek(QStringLiteral("Částka dříve odepsaná daňově"), Pole(new TKDBEdit(parametry), "CAST_DRIV_ODEPS_DAN_MAJET"));
    radek(QStringLiteral("Evid.středisko"), Pole(new TKDBEdit(parametry), "STRED_MAJET"));
    FLbJenVecne = new QLabel(QStringLiteral("Účty a metody odpisů se nezobrazují,\nprotože evidence je pouze věcná"),
                             parametry);
    FLbJenVecne->setObjectName(QStringLiteral("LbJenVecne"));
    FLbJenVecne->setAlignment(Qt::AlignCenter);
    svisle->addWidget(FLbJenVecne, 1);

    auto* rozvrh = new QHBoxLayout(stranka);
    rozvrh->addWidget(stav, 1, Qt::AlignTop);
    rozvrh->addWidget(parametry, 2);
}

void TFmViewMajetek::VytvorProtokol(QWidget* stranka)
{
    auto* svisle = new QVBoxLayout(stranka);
    auto* volby = new QHBoxLayout;
    // The position of a text is the number NastavFiltrProtokolu casts to TVolbaProtokolu, so the
    // order here must follow the values of that enum.
    const QString texty[] = {QStringLiteral("Pouze skutečnost"), QStringLiteral("Pouze plán"),
                             QStringLiteral("Plán i skutečnost")};
    for (int i = 0; i < 3; ++i) {
        FRbVolba[i] = new QRadioButton(texty[i], stranka);
        volby->addWidget(FRbVolba[i]);
        connect(FRbVolba[i], &QRadioButton::toggled, this, [this](bool zapnuto) {
            // Choosing another radio button sends toggled twice, once from the one going off and
            // once from the one going on. Reacting only to the latter reloads the card once.
            if (zapnuto)
                OtevriProtokol();
        });
    }
    // This already fires the handler above, while the grid and the three boxes are still null.
    // OtevriProtokol returns at once because FGridKarma is null; without that test
    // NastavFiltrProtokolu would read boxes that don't exist yet.
    FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Vse)]->setChecked(true);
    const auto box = [&](const QString& text) {
        auto* chb = new QCheckBox(text, stranka);
        // Checked before the connection is made, so building the boxes sends no reload.
        chb->setChecked(true);
        connect(chb, &QCheckBox::toggled, this, [this] { OtevriProtokol(); });
        return chb;
    };
    volby->addStretch(1);
    svisle->addLayout(volby);
    auto* zaznamy = new QHBoxLayout;
    FChbOdpisy = box(QStringLiteral("Záznamy o odpisech"));
    FChbPorizeni = box(QStringLiteral("Záznamy o pořízení / změně ceny"));
    FChbPrevody = box(QStringLiteral("Záznamy o převodech mezi účty"));
    for (QCheckBox* chb : {FChbOdpisy, FChbPorizeni, FChbPrevody})
        zaznamy->addWidget(chb);
    zaznamy->addStretch(1);
    svisle->addLayout(zaznamy);

    auto* deleni = new QSplitter(Qt::Vertical, stranka);
    FGridKarma = new TKDBGrid(deleni);
    FGridKarma->setObjectName(QStringLiteral("KDBGridKarma"));
    FGridKarma->SetDataSource(FDsKarma.get());
    FGridKarma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The state marks stand for the card's yes-or-no columns.
    FGridKarma->SetImageIndexAnoNe(99, 98);
    connect(FGridKarma, &QAbstractItemView::doubleClicked, this, [this] { ActKarmaDblClickExecute(); });
    FGridKarma->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        KDBGridKarmaDrawColumnCell(index, volby);
    };
    // The memo hangs on the grid's data source and so follows its current record. It shows the
    // description that OtevriProtokol hides as a grid column.
    auto* popis = new TKDBMemo(deleni);
    popis->setObjectName(QStringLiteral("DBMemoPopisKarma"));
    popis->SetDataSource(FDsKarma.get());
    popis->SetDataField(QStringLiteral("POPIS_KARMA"));
    popis->setReadOnly(true);
    popis->setMaximumHeight(90);
    svisle->addWidget(deleni, 1);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text, void (TFmViewMajetek::*metoda)()) {
        auto* btn = new QPushButton(text, stranka);
        btn->setObjectName(QLatin1String(jmeno));
        connect(btn, &QPushButton::clicked, this, metoda);
        tlacitka->addWidget(btn);
        return btn;
    };
    FBtnGeneruj = tlacitko("BtnGenerujPlanOdpisu", QStringLiteral("Generovat plán účetních odpisů"),
                           &TFmViewMajetek::BtnGenerujPlanOdpisuClick);
    FBtnSmaz = tlacitko("BtnSmazPlanOdpisu", QStringLiteral("Smazat plán účetních odpisů"),
                        &TFmViewMajetek::BtnSmazPlanOdpisuClick);
    FBtnDanovy = tlacitko("BtnGenerujOdpisDanovy", QStringLiteral("Vypočítat daňový odpis"),
                          &TFmViewMajetek::BtnGenerujOdpisDanovyClick);
    tlacitka->addStretch(1);
    svisle->addLayout(tlacitka);
}

// Planned records cream, posted ones light blue; the text's colour tells
// the kind of the record.
void TFmViewMajetek::KDBGridKarmaDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    // Selected cells keep the colours of the style, so the selection stays readable over the row
    // colouring.
    if (volby.state & QStyle::State_Selected)
        return;
    // Reads another column of the row being painted, not of the query's current record, because
    // the grid paints many rows while the query stands on one. The column ID_DOKOB_KARMA is hidden
    // but is still read here.
    const auto hodnota = [&](const char* sloupec) {
        return index.model()->index(index.row(), FGridKarma->ColumnByFieldName(QLatin1String(sloupec))).data();
    };
    const QVariant doklad = hodnota("ID_DOKOB_KARMA");
    // A record without a document id is a planned one. A row with an empty ID_DOKOB_KARMA and type
    // "OD" thus gets a cream background and green text, while a row with a document and type "ZC"
    // gets light blue and blue text. Types not tested below, such as "OU", stay black.
    const bool plan = !doklad.isValid() || doklad.isNull() || doklad.toString().isEmpty();
    volby.backgroundBrush = plan ? QColor(255, 251, 240) : QColor(227, 238, 251);
    const QString typ = hodnota("TYP_REC_KARMA").toString().trimmed();
    QColor text = Qt::black;
    if (typ == QLatin1String("ZC"))
        text = Qt::blue;
    else if (typ == QLatin1String("ZU"))
        text = Qt::magenta;
    else if (typ == QLatin1String("OD"))
        text = QColor(0, 128, 0);
    volby.palette.setColor(QPalette::Text, text);
}

// Empty means "no stored asset": a closed query, a record still being inserted even if its id is
// already filled in, or a missing or null id. The card methods and plan buttons stop on an empty
// result, so no command goes out for an asset not yet saved.
QString TFmViewMajetek::IdMajetku() const
{
    TKWQueryMajetek* q = QueMajetek();
    TField* id = q->Active() && q->State() != TDataSetState::dsInsert ? q->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
    return id && !id->IsNull() ? id->AsString() : QString();
}

// Gives "D" for tax and accounting evidence, "U" for accounting and "V" for the factual one. A
// closed query or an unset form falls back to "V", which hides the accounting parameters instead
// of offering them without data.
QString TFmViewMajetek::PismenoFormy() const
{
    TKWQueryMajetek* q = QueMajetek();
    const QString forma = q->Active() ? PrvniPismeno(q->FindField(QStringLiteral("FORMA_EVID_MAJET"))) : QString();
    return forma.isEmpty() ? QStringLiteral("V") : forma;
}

// The base loads first, then everything here is derived from the asset query. It is also called
// after a plan is generated, because a new card changes which rows and buttons apply.
void TFmViewMajetek::NactiDataPoZmeneObjektu()
{
    TFmViewPredmet::NactiDataPoZmeneObjektu();
    try {
        TKWQueryMajetek* q = QueMajetek();
        const quint8 stav = q->DejStav();
        FLbStav->setText(q->DejTextStavu());
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShUcEvid), q->Active() && q->UkazInfoEkonom());
        NastavViditelnostEvidence();
        const QString id = IdMajetku();
        FBtnGeneruj->setEnabled(stav == 3);
        bool plan = false;
        // The server is asked about a plan only when the answer matters: in stage 3 deleting is
        // allowed anyway, and an unsaved asset has no id to ask with. In another stage with a plan
        // left over, generating is disabled but deleting is still possible.
        if (stav != 3 && !id.isEmpty()) {
            const TKDotaz dotaz = KKartaMajetku::DotazMaPlanOdpisu(id);
            plan = SpojeniMajetku().DejSQLBool(dotaz.Sql, false, dotaz.Args);
        }
        FBtnSmaz->setEnabled(stav == 3 || plan);
        const bool danova = PismenoFormy() == QLatin1String("D");
        FBtnDanovy->setVisible(danova);
        FBtnDanovy->setEnabled(stav == 3);
        FGridKarma->SetColumnVisible(QStringLiteral("ZUST_DAN_NM_KARMA"), danova);
        FLbBilance->setText(CurrToStr(q->DejBilanciUctuPoriz()));
        // Has to come after NastavViditelnostEvidence, since it reads whether the method row is
        // visible and may hide the coefficient row that the earlier call has shown.
        if (q->Active())
            NastavPopisKoeficientu(PrvniPismeno(q->FindField(QStringLiteral("MET_ODP_UCET_MAJET"))));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // The card is queried here only when its page is really on screen, so moving through assets on
    // other pages doesn't run the card query.
    if (FTabShProtokol->isVisible())
        ObnovProtokol();
    if (PgCtrViewObjct()->currentWidget() == FTabShSoucasti)
        ObnovSoucasti();
}

// The frame is created on first use and belongs to the tab page, so assets whose parts are never
// looked at don't pay for it. An unsaved asset passes null, which takes the previous asset's
// object away from the frame.
void TFmViewMajetek::ObnovSoucasti()
{
    if (!FSoucasti) {
        FSoucasti = new TFrameMajetSoucasti(FTabShSoucasti);
        FTabShSoucasti->layout()->addWidget(FSoucasti);
    }
    FSoucasti->NastavObjekt(IdMajetku().isEmpty() ? nullptr : GetAktObj());
}

// For "KOEF_ODP_UCET_MAJET" it searches the whole view for a child named "DBKOEF_ODP_UCET_MAJET".
// An unknown column gives null, and the visibility methods hand the result on without a test, so
// the names must match those used in VytvorZaklad.
QWidget* TFmViewMajetek::Parametr(const char* sloupec) const
{
    return findChild<QWidget*>(QLatin1String("DB") + QLatin1String(sloupec));
}

// isHidden tells the control's own flag, whereas isVisible would also be false whenever the tab
// isn't in front. An unknown column counts as not shown.
bool TFmViewMajetek::ParametrViditelny(const char* sloupec) const
{
    QWidget* prvek = Parametr(sloupec);
    return prvek && !prvek->isHidden();
}

// Works from coarse to fine: the loop shows or hides all rows together, and the lines after it
// take back single ones, so they can't be moved before it. Form "U" without a card shows the
// accounting method and coefficient but no note and no tax rows. Once there is a card, the note
// replaces method and coefficient, as these may then differ from period to period.
void TFmViewMajetek::NastavViditelnostEvidence()
{
    const QString forma = PismenoFormy();
    const bool ucetni = forma != QLatin1String("V");
    for (QWidget* prvek : FPrvkyParametru)
        FParametry->setRowVisible(prvek, ucetni);
    FLbJenVecne->setVisible(!ucetni);
    // For form "V" the test stops at the first operand and the query isn't asked about a card.
    const bool karta = ucetni && QueMajetek()->MaKartu();
    FParametry->setRowVisible(FLbPoznamka, karta);
    FParametry->setRowVisible(FCoMetodaUcet, ucetni && !karta);
    FParametry->setRowVisible(Parametr("KOEF_ODP_UCET_MAJET"), ucetni && !karta);
    const bool danova = forma == QLatin1String("D");
    for (const char* sloupec : {"MET_ODP_DANE_MAJET", "POMER_VYUZITI_MAJET", "CAST_DRIV_ODEPS_DAN_MAJET"})
        FParametry->setRowVisible(Parametr(sloupec), danova);
    KDBCoCisMetOdpDanoveClick();
}

// Shows either the depreciation group or the coefficient, never both, and neither unless the form
// is "D". No method, or one starting with N, R or Z, goes by the group. With "C" the group row
// disappears and the coefficient row appears, labelled as a number of months.
void TFmViewMajetek::KDBCoCisMetOdpDanoveClick()
{
    QWidget* skupina = Parametr("ODPIS_SKUP_MAJET");
    QWidget* koeficient = Parametr("KOEF_ODP_DAN_MAJET");
    if (PismenoFormy() != QLatin1String("D")) {
        FParametry->setRowVisible(skupina, false);
        FParametry->setRowVisible(koeficient, false);
        return;
    }
    const QString metoda = FCoMetodaDane->Hodnota().left(1);
    const bool podleSkupiny = metoda.isEmpty() || QStringLiteral("NRZ").contains(metoda);
    FParametry->setRowVisible(skupina, podleSkupiny);
    FParametry->setRowVisible(koeficient, !podleSkupiny);
    FLbDanKoef->setText(metoda == QLatin1String("C") ? QStringLiteral("Poč.měs.odepisování")
                                                     : QStringLiteral("Koef.daň.proc.odp."));
}

// The row needs both a meaningful coefficient and a visible method row. The second condition
// carries over the rules of NastavViditelnostEvidence, so an asset with a card or with form "V"
// doesn't get the row back here.
void TFmViewMajetek::NastavPopisKoeficientu(const QString& metoda)
{
    const QString popis = TFormDialogGenOdpisUcetni::PopisKoeficientu(metoda);
    FLbKoef->setText(popis);
    FParametry->setRowVisible(Parametr("KOEF_ODP_UCET_MAJET"),
                              popis != BezVyznamu && FParametry->isRowVisible(FCoMetodaUcet));
}

// Replaces the query's SQL but doesn't open it; OtevriProtokol closes the query before the call
// and sets the parameter afterwards. If no radio button is checked, planned and posted records are
// both taken.
QString TFmViewMajetek::NastavFiltrProtokolu()
{
    KKartaMajetku::TVolbaProtokolu volba = KKartaMajetku::TVolbaProtokolu::Vse;
    for (int i = 0; i < 3; ++i)
        if (FRbVolba[i]->isChecked())
            volba = KKartaMajetku::TVolbaProtokolu(i);
    const QString filtr = KKartaMajetku::FiltrProtokolu(volba, FChbOdpisy->isChecked(), FChbPorizeni->isChecked(),
                                                        FChbPrevody->isChecked());
    FQueKarma->SetCommandText(KKartaMajetku::SqlProtokolu(filtr));
    return filtr;
}

// Reopens the card with newly built SQL. The parameter is filled only after the SQL is set,
// because it belongs to that text. For an unsaved asset the query stays closed and the grid empty.
void TFmViewMajetek::OtevriProtokol()
{
    if (!FQueKarma || !FGridKarma)
        return;
    try {
        FQueKarma->Close();
        NastavFiltrProtokolu();
        // Remembered before opening: if Open fails, the query is left inactive and ObnovProtokol
        // tries the full opening again, despite the matching id.
        FIdProtokolu = IdMajetku();
        if (FIdProtokolu.isEmpty())
            return;
        FQueKarma->ParamByName(QStringLiteral("IdMajet"))->SetAsLargeInt(FIdProtokolu.toLongLong());
        FQueKarma->Open();
        FGridKarma->SetColumnVisible(QStringLiteral("ZUST_DAN_NM_KARMA"), PismenoFormy() == QLatin1String("D"));
        // Hidden from the user but still needed: IDI_KARMA identifies the record to change,
        // ID_DOKOB_KARMA tells plan from posted, ID_OBJCT is opened by a double click and
        // POPIS_KARMA feeds the memo.
        for (const char* skryty : {"IDI_KARMA", "ID_DOKOB_KARMA", "POPIS_KARMA", "PORADI_KARMA", "ID_OBJCT"})
            FGridKarma->SetColumnVisible(QLatin1String(skryty), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriProtokol"));
    }
}

// Refresh reruns the SQL and parameter already set, so it is right only for the same asset with an
// open query. Another asset needs the new id put in by OtevriProtokol.
void TFmViewMajetek::ObnovProtokol()
{
    if (IdMajetku() != FIdProtokolu || !FQueKarma->Active())
        OtevriProtokol();
    else
        FQueKarma->Refresh();
}

// Asks for the parameters, has the server generate the plan and then reloads both asset and card.
// Without a card this is the first plan and a yes-or-no question is enough; with one, the dialog
// offers a new mode, method and coefficient.
void TFmViewMajetek::BtnGenerujPlanOdpisuClick()
{
    const QString id = IdMajetku();
    if (id.isEmpty())
        return;
    TDbZakl& db = TDbZakl::Current();
    try {
        TKWQueryMajetek* q = QueMajetek();
        const bool radek = FQueKarma->Active() && !FQueKarma->IsEmpty();
        int obdobi = radek ? FQueKarma->FieldByName(QStringLiteral("IDI_DUCOB_KARMA"))->AsInteger() : 0;
        // The period sent is never lower than the card's next one. With the cursor on period 14
        // and the next being 12, 14 is used; with an empty card 0 loses to 12, so 12 is used.
        obdobi = std::max(obdobi, q->DejDalsiObdobiKarty());
        QString rezim;
        QString metoda;
        Currency koeficient;
        if (q->MaKartu()) {
            TFormDialogGenOdpisUcetni dialog(this);
            // The dialog starts from the record under the cursor, as method and coefficient may
            // differ within the card. With no record it takes the asset's method and a default
            // coefficient.
            dialog.NastavMetodu(radek ? FQueKarma->FieldByName(QStringLiteral("MET_ODP_UCET_KARMA"))->AsString()
                                      : FCoMetodaUcet->Hodnota());
            dialog.NastavKoeficient(radek ? FQueKarma->FieldByName(QStringLiteral("KOEF_ODP_UCET_KARMA"))->AsCurrency()
                                          : Currency());
            dialog.NastavMajetek(GetAktObj());
            TKSeznamObdobi* seznam = db.GlobInfo().SeznamObdobi();
            dialog.NastavNazevObdobi(TKDilciUcObdobi::GetNazev(seznam ? seznam->DejDilciObdobiIdi(obdobi) : nullptr));
            if (!dialog.Execute())
                return;
            rezim = dialog.DejRezim();
            metoda = dialog.DejNovouMetodu();
            koeficient = dialog.DejNovyKoeficient();
        } else {
            const QString koef = q->FieldByName(QStringLiteral("KOEF_ODP_UCET_MAJET"))->AsString();
            QString otazka = QStringLiteral("Jde o první generování plánu s následujícími parametry:\r\n\r\nMetoda: ") +
                             FCoMetodaUcet->currentText() + QStringLiteral("\r\n");
            if (!koef.isEmpty())
                otazka += QStringLiteral("Koeficient: ") + koef + QStringLiteral("\r\n");
            otazka += QStringLiteral("Vygenerovat takovýto plán?");
            if (db.DotazAnoNe(otazka) != mrYes)
                return;
            // Method and coefficient stay at their empty defaults in this branch; those shown in
            // the question are the asset's own and aren't passed along.
            rezim = QStringLiteral("R");
        }
        const TKDotaz prikaz = KKartaMajetku::PrikazGenerujPlan(id, obdobi, rezim, metoda, koeficient);
        SpojeniMajetku().ProvedSQL(prikaz.Sql, prikaz.Args);
        db.ZpravaInfo(QStringLiteral("OK - hotovo"));
        // The new plan is seen: planned records and depreciation shown.
        FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Vse)]->blockSignals(true);
        // "Actual only" would hide the new plan, so it changes to "all", while "plan only" is left
        // alone. Signals are blocked here and on the box below so that the card isn't reopened for
        // each change but once at the end.
        FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Vse)]->setChecked(
            FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Vse)]->isChecked() ||
            FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Skutecnost)]->isChecked());
        FRbVolba[int(KKartaMajetku::TVolbaProtokolu::Vse)]->blockSignals(false);
        FChbOdpisy->blockSignals(true);
        FChbOdpisy->setChecked(true);
        FChbOdpisy->blockSignals(false);
        q->Refresh();
        NactiDataPoZmeneObjektu();
        // A full reopening is needed: the choice of records has just changed silently, and a plain
        // Refresh would still run the SQL of the old filter.
        OtevriProtokol();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnGenerujPlanOdpisuClick"));
    }
}

void TFmViewMajetek::BtnSmazPlanOdpisuClick()
{
    const QString id = IdMajetku();
    if (id.isEmpty())
        return;
    TDbZakl& db = TDbZakl::Current();
    if (db.DotazAnoNe(QStringLiteral("Opravdu se mají záznamy o plánovaných\r\núčetních odpisech odstranit?")) != mrYes)
        return;
    try {
        const TKDotaz prikaz = KKartaMajetku::PrikazSmazPlan(id);
        SpojeniMajetku().ProvedSQL(prikaz.Sql, prikaz.Args);
        OtevriProtokol();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnSmazPlanOdpisuClick"));
    }
}

// Does nothing without a stored asset or a current accounting period, the latter being both named
// in the question and sent to the server.
void TFmViewMajetek::BtnGenerujOdpisDanovyClick()
{
    const QString id = IdMajetku();
    TDbZakl& db = TDbZakl::Current();
    const TKUcetniObdobi* obdobi = db.GlobInfo().UcetniObdobi;
    if (id.isEmpty() || !obdobi)
        return;
    if (db.DotazAnoNe(QStringLiteral("Opravdu pro účetní období \"") + TKUcetniObdobi::DejNazev(obdobi) +
                      QStringLiteral("\" vypočítat\r\ndaňový odpis a zapsat ho do plánu?")) != mrYes)
        return;
    try {
        const TKDotaz dotaz = KKartaMajetku::DotazDanovyOdpis(id, obdobi->Idi);
        // Run for what the server does with it; the amount returned is dropped, and the result is
        // seen by reopening the card.
        SpojeniMajetku().DejSQLCurrency(dotaz.Sql, Currency(), dotaz.Args);
        db.ZpravaInfo(QStringLiteral("OK - vypočteno"));
        OtevriProtokol();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnGenerujOdpisDanovyClick"));
    }
}

// The clicked column, the kind of record and the plan mark together choose the action, the first
// match winning. The amount of a planned "OU" or "OD" record is edited, while the same cell of a
// posted record opens its object. A planned record clicked elsewhere does nothing.
void TFmViewMajetek::ActKarmaDblClickExecute()
{
    if (!FQueKarma->Active() || FQueKarma->IsEmpty())
        return;
    const TField* pole = FGridKarma->SelectedField();
    const bool plan = FQueKarma->FieldByName(QStringLiteral("ID_DOKOB_KARMA"))->IsNull();
    const QString typ = FQueKarma->FieldByName(QStringLiteral("TYP_REC_KARMA"))->AsString();
    if (pole && pole->FieldName() == QLatin1String("CASTKA_NM_KARMA") && plan &&
        (typ == QLatin1String("OU") || typ == QLatin1String("OD"))) {
        ZmenaCastky();
        return;
    }
    const TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
    // The appreciation mark can be changed on planned and posted records alike, but only for type
    // "ZC" in state "U" and by an accounting or top administrator. Other users go on to the
    // opening of the object below.
    if (pole && pole->FieldName() == QLatin1String("ZHODNOCENI_KARMA") && typ == QLatin1String("ZC")
        && FQueKarma->FieldByName(QStringLiteral("STAV_MAJETKU_KARMA"))->AsString() == QLatin1String("U")
        && (uzivatel.GetAccountAdmin() || uzivatel.GetTopAdmin())) {
        ZmenaZhodnoceni();
        return;
    }
    if (!plan)
        TGlobAkce::Current().OtevriProhlizecId(FQueKarma->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), this,
                                              false);
}

// Relies on ActKarmaDblClickExecute having checked that the card is open and has a current record
// of the plan.
void TFmViewMajetek::ZmenaCastky()
{
    const Currency puvodni = FQueKarma->FieldByName(QStringLiteral("CASTKA_NM_KARMA"))->AsCurrency();
    // QString::number writes a dot whatever the locale, so 1250.5 is offered as "1250.50" and the
    // dot is turned into the local separator when the text is read back.
    const QString vychozi = QString::number(puvodni.ToDouble(), 'f', 2);
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    QString text = vychozi;
    Currency castka;
    for (;;) {
        if (!ui.InputQuery(QStringLiteral("Částka (změna)"), QStringLiteral("Zadejte novou částku"), text))
            return;
        bool cislo = false;
        try {
            QString cislice = text;
            // Allows spaces between thousands and a dot as the decimal mark: with a comma as the
            // separator, "1 250.50" becomes "1250,50".
            cislice.remove(u' ').replace(u'.', FormatSettings().DecimalSeparator);
            castka = Currency::FromString(cislice);
            cislo = true;
        } catch (std::exception&) {
        }
        if (cislo)
            break;
        TDbZakl::Current().ZpravaVarovani(u'"' + text + QStringLiteral("\" není platná částka!"));
        // The warning quotes the refused text, so the original amount is put back only after it.
        text = vychozi;
    }
    try {
        const TKDotaz prikaz =
            KKartaMajetku::PrikazZmenCastku(FQueKarma->FieldByName(QStringLiteral("IDI_KARMA"))->AsString(), castka);
        SpojeniMajetku().ProvedSQL(prikaz.Sql, prikaz.Args);
        FQueKarma->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActKarmaDblClickExecute"));
    }
}

// The account from the chart's list goes into the asset while it is edited.
void TFmViewMajetek::VyberUcet(const QString& sloupec)
{
    TKWQueryMajetek* q = QueMajetek();
    TField* pole = q->FindField(sloupec);
    // The button can be pressed while the asset is merely viewed, so a field is written only in
    // edit or insert state; a column absent from the query is ignored as well.
    if (!pole || (q->State() != TDataSetState::dsEdit && q->State() != TDataSetState::dsInsert))
        return;
    QString ucet = pole->AsString().trimmed();
    // The variable goes in as the account to start from and comes back as the one chosen. An
    // EAbort from the list is treated as a cancelled choice, without a message and with the field
    // unchanged.
    try {
        if (DejCiselnikProHodnotu(QStringLiteral("TUROZA"), ucet, this))
            pole->SetAsString(ucet);
    } catch (EAbort&) {
    }
}

void TFmViewMajetek::ZmenaZhodnoceni()
{
    // Any answer other than yes counts as no. Yes on a record already marked sends nothing,
    // whereas no on a marked record differs from the stored value and clears the mark.
    const bool zhodnoceni =
        TDbZakl::Current().DotazAnoNe(QStringLiteral("Tato změna ceny má být považována za zhodnocení ve smyslu daňových "
                                                     "odpisů?")) == mrYes;
    if (zhodnoceni == FQueKarma->FieldByName(QStringLiteral("ZHODNOCENI_KARMA"))->AsBoolean())
        return;
    try {
        const TKDotaz prikaz = KKartaMajetku::PrikazZhodnoceni(
            FQueKarma->FieldByName(QStringLiteral("IDI_KARMA"))->AsString(), zhodnoceni);
        SpojeniMajetku().ProvedSQL(prikaz.Sql, prikaz.Args);
        FQueKarma->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActKarmaDblClickExecute"));
    }
}

// The base fills its defaults first, then the user picks the form of evidence. The letters after
// the bars are those PismenoFormy compares. If the dialog ends without a choice, the field keeps
// its value, and an unset one is read as "V".
void TFmViewMajetek::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmViewPredmet::QueObjektNewRecord(dataSet);
    TField* forma = dataSet->FindField(QStringLiteral("FORMA_EVID_MAJET"));
    if (!forma)
        return;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Forma evidence"));
    dialog.SetItems({QStringLiteral("Daňově-účetní i věcná evidence|D"), QStringLiteral("Účetní i věcná evidence|U"),
                     QStringLiteral("Věcná evidence|V")});
    dialog.SetSelectedItem(forma->AsString());
    dialog.SetPovinnyVyber(true);
    if (dialog.Execute() && !dialog.SelectedItem().isEmpty())
        forma->SetAsString(dialog.SelectedItem());
}

// An asset made in an item's or another asset's context is its part.
void TFmViewMajetek::PredvyplnNovyObjekt()
{
    TFmViewPredmet::PredvyplnNovyObjekt();
    TKDatObjekt* vzor = GetMasterObj();
    // The prefix "OBPR" also covers "OBPRMJ", so items and other assets both qualify as parents. A
    // master object of another class, or one without an id, leaves the new asset as the base
    // prefilled it.
    if (!vzor || vzor->Id().isEmpty() || !vzor->KodTridy().startsWith(QLatin1String("OBPR")))
        return;
    if (TField* otec = QueObjekt()->FindField(QStringLiteral("OTEC_OBJCT")))
        otec->SetAsString(vzor->Id());
    SetPredvyplnitVazbu(false);
}
