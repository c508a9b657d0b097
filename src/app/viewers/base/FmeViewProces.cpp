/*
 * Builds and runs the panel that sits under a viewer's text and lists the workflow stages of the
 * shown object. A refresh of the text tab asks the database for the process state, shows or hides
 * the panel by it, and rebuilds the overview when the object differs from the last one shown or a
 * refresh was marked. The overview is assembled row by row from a filled RTF header and the
 * stage's stored comments. Adding a comment loads the current stage's comments into a document,
 * appends the new text, stores the whole back as RTF and rebuilds the overview. The text height is
 * shared state: it is saved when the panel hides and used to divide the splitter when it shows
 * again.
 */
#include "app/viewers/base/FmeViewProces.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/FmeView.h"
#include "app/viewers/dialogs/FrmPripominka.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A fixed section, not the viewer's class name that the window's own settings use.
const QString SekceVysky = QStringLiteral("TabShText");
const QString KlicVysky = QStringLiteral("KDBRiEdText.Height");
constexpr int ObrazekObnovit = 23;
constexpr int ObrazekDoplnit = 14;
constexpr int SirkaSplitteru = 4;
// Less than this below the text leaves no room for the overview.
constexpr int NejmensiPrehled = 60;

// The stages of one object with their comments, oldest first.
const QString SelectEtap = QStringLiteral(
    "SELECT * from ( SELECT * from     ( SELECT USER * from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY, TVAODP where "
    "ID_ROLES_VAZBY = 136 and ID_B_VAZBY = :<IdObjct and ID_VAODP = ID_VAZBY )   LEFT JOIN TSTAGE ON ID_STAGE = "
    "ID_STAGE_VAZBY ) LEFT JOIN TOBJCT ON ID_A_VAZBY = ID_OBJCT ORDER BY  DT_CREATE_VAZBY, COUNT_STAGE_VAZBY");

// A missing field and a null one both give an empty text, so an open stage has a blank end date.
QString CasJakoText(const TField* pole)
{
    return !pole || pole->IsNull() ? QString() : DateTimeToStr(FromQDateTime(pole->AsDateTime()));
}

// Looks only at the very start of the text; anything before the RTF opening, even a space, makes
// it plain text.
bool JeRtf(const QString& text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

// A stage's stored comments as a document: rich text, else plain text.
void NactiKomentare(QTextDocument& dokument, const QString& ulozeny)
{
    if (JeRtf(ulozeny)) {
        QTextCursor kurzor(&dokument);
        VlozRtf(kurzor, ulozeny.toUtf8());
    } else {
        dokument.setPlainText(ulozeny);
    }
}

// The toolbar owns the action. Without a global image list the button has no icon and shows its
// text.
QAction* PridejTlacitko(QToolBar* lista, int obrazek, const QString& napoveda)
{
    QAction* akce = lista->addAction(napoveda);
    akce->setToolTip(napoveda);
    if (const TKTBImageList* ikony = ImageListGlobal())
        akce->setIcon(ikony->Icon(obrazek));
    return akce;
}

} // namespace

// The text must already sit in a parent with a layout, because the splitter takes over its place
// there.
TPanelProcesu::TPanelProcesu(TFmView& prohlizec, QWidget* text)
    : QWidget(nullptr), FProhlizec(prohlizec), FText(text)
{
    setObjectName(QStringLiteral("PanelProcesu"));
    QWidget* zalozka = text->parentWidget();
    FSplitter = new QSplitter(Qt::Vertical, zalozka);
    FSplitter->setObjectName(QStringLiteral("SplitterProcesu"));
    FSplitter->setHandleWidth(SirkaSplitteru);
    FSplitter->setChildrenCollapsible(false);
    // replaceWidget hands back the old layout item, which the caller must delete; the text widget
    // itself survives and moves into the splitter on the next line.
    delete zalozka->layout()->replaceWidget(text, FSplitter);
    FSplitter->addWidget(text);
    FSplitter->addWidget(this);

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TbProces"));
    lista->setFloatable(false);
    lista->setMovable(false);
    FActObnovit = PridejTlacitko(lista, ObrazekObnovit, QStringLiteral("Obnovení přehledného textu etap"));
    FActDoplnit = PridejTlacitko(lista, ObrazekDoplnit, QStringLiteral("Doplnění textu k aktuální etapě"));
    connect(FActObnovit, &QAction::triggered, this, [this] { TextEtapGeneruj(); });
    connect(FActDoplnit, &QAction::triggered, this, [this] { ProcesTbButtDoplOnClick(); });
    rozvrh->addWidget(lista);
    FPrehled = new TKRichEdit(this);
    FPrehled->setObjectName(QStringLiteral("RiEdProces"));
    FPrehled->SetReadOnly(true);
    FPrehled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rozvrh->addWidget(FPrehled);
    // The panel appears once the object's state says a process concerns it.
    hide();
}

// Without settings the text's present height is used. The height is checked against the tab and
// written back at once, so an unusable stored value is replaced in the settings too.
void TPanelProcesu::NactiVyskuTextu(const TKIniFile* ini)
{
    const int klient = FSplitter->parentWidget()->height();
    const int ulozena = ini ? ini->ReadInteger(SekceVysky, KlicVysky, FText->height()) : FText->height();
    FVyskaTextu = VyskaTextu(klient, ulozena);
    UlozVyskuTextu();
    FSplitter->setSizes({FVyskaTextu, std::max(0, klient - FVyskaTextu - SirkaSplitteru)});
}

// When too little would remain, the text gets about two thirds of the tab: at 300 high, a stored
// 260 leaves 40 and becomes 200, while a stored 240 leaves 60 and is kept.
int TPanelProcesu::VyskaTextu(int klientVyska, int ulozenaVyska)
{
    return klientVyska - ulozenaVyska < NejmensiPrehled ? klientVyska - klientVyska / 3 : ulozenaVyska;
}

QByteArray TPanelProcesu::HlavickaEtapy(const QString& etapa, const QString& referent, const QString& zacatek,
                                        const QString& predpokladanyKonec, const QString& skutecnyKonec)
{
    // The placeholders must stay in ascending order in this template, because the filling below
    // depends on their positions.
    QByteArray sablona = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}}\r\n"
                         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue100;}\r\n"
                         "\\viewkind4\\uc1\\pard\\sb40\\cf1\\lang1029\\b\\f0\\fs24 Etapa: ET1\\par\r\n"
                         "\\cf2\\b0\\fs16   Referent etapy: \\b ET2\\b0\\par\r\n"
                         "  Po\\'e8\\'e1tek etapy: \\b ET3\\b0  P\\'f8edpokl\\'e1dan\\'fd konec: \\b ET4\\b0\\par\r\n"
                         "  Skute\\'e8n\\'fd konec: \\b ET5\\b0\\par}";
    // From the last to the first, each at its first place, so that a value
    // holding a placeholder's letters is never filled again.
    const std::pair<const char*, QString> hodnoty[] = {{"ET5", skutecnyKonec}, {"ET4", predpokladanyKonec},
                                                       {"ET3", zacatek},       {"ET2", referent},
                                                       {"ET1", etapa}};
    // An end date containing "ET1" lies behind the real ET1, which is found first; a stage named
    // "ET5" is inserted when ET5 has already been searched for.
    for (const auto& [znacka, hodnota] : hodnoty) {
        const qsizetype misto = sablona.indexOf(znacka);
        if (misto >= 0)
            sablona.replace(misto, 3, TextNaRtf(hodnota));
    }
    return sablona;
}

QString TPanelProcesu::IdObjektu() const
{
    return FProhlizec.GetAktObj()->Id();
}

// The answers are tested by priority: a running process outranks a past one, and that outranks the
// mere possibility of starting one. An object without an id is answered without touching the
// database.
int TPanelProcesu::StavProcesu()
{
    const QString id = IdObjektu();
    if (id.isEmpty())
        return StavZadny;
    try {
        TKSQLQuovaStoredProc* proc = TDbZakl::Current().WDbLumravia().StProcPomocny();
        proc->SetProcName(QStringLiteral("GET_PROC_INFO"));
        proc->ParamByName(QStringLiteral("OBJID"))->SetValue(id.toLongLong());
        // The procedure object is shared, so its outputs are cleared lest values from an earlier
        // call be read as this one's.
        for (const char* vystup : {"IsProc", "LastTimeProc", "CanBeProc"})
            proc->ParamByName(QString::fromLatin1(vystup))->Clear();
        proc->Execute();
        if (proc->ParamByName(QStringLiteral("IsProc"))->AsBoolean())
            return StavBezi;
        if (proc->ParamByName(QStringLiteral("LastTimeProc"))->AsBoolean())
            return StavBezel;
        if (proc->ParamByName(QStringLiteral("CanBeProc"))->AsBoolean())
            return StavLzeSpustit;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("StavProcesu"));
    }
    return StavZadny;
}

void TPanelProcesu::ZobrazSkryj(int stav)
{
    const bool zobrazit = stav == StavBezi || stav == StavBezel;
    // Set before the early return: when a process ends, the panel stays visible but must stop
    // taking comments.
    FActDoplnit->setEnabled(stav == StavBezi);
    // isHidden tells whether the panel itself was hidden, even while its tab is not on screen,
    // where isVisible would be false either way.
    if (zobrazit == !isHidden())
        return;
    if (zobrazit) {
        show();
        const int celkem = FSplitter->height();
        FSplitter->setSizes({FVyskaTextu, std::max(0, celkem - FVyskaTextu - SirkaSplitteru)});
    } else {
        // Must be read before hide(), since afterwards the text spreads over the whole splitter
        // and the user's division is lost.
        FVyskaTextu = FText->height();
        UlozVyskuTextu();
        hide();
    }
}

void TPanelProcesu::UlozVyskuTextu()
{
    if (TKIniFile* ini = FProhlizec.GetFormProperty())
        ini->WriteInteger(SekceVysky, KlicVysky, FVyskaTextu);
}

void TPanelProcesu::TabShTextRefreshObsahu()
{
    const int stav = StavProcesu();
    // The state is queried and applied on each call, even for an unchanged object, as a process
    // may have started or ended meanwhile; only the rebuild below is skipped.
    ZobrazSkryj(stav);
    if (stav != StavBezi && stav != StavBezel)
        return;
    const QString id = IdObjektu();
    if (id == FIdZobrazeneho && !FOznacenRefresh)
        return;
    TextEtapGeneruj();
    FIdZobrazeneho = id;
    FOznacenRefresh = false;
}

void TPanelProcesu::PripojEtapu(const QByteArray& hlavicka, const QString& komentar)
{
    QTextCursor kurzor(FPrehled->document());
    kurzor.movePosition(QTextCursor::End);
    // A new block is opened only after earlier content, so the overview does not begin with an
    // empty line.
    if (!FPrehled->document()->isEmpty())
        kurzor.insertBlock();
    VlozRtf(kurzor, hlavicka);
    if (komentar.trimmed().isEmpty())
        return;
    // Default formats are given explicitly; otherwise a plain comment would continue in the
    // header's character format.
    kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    if (JeRtf(komentar))
        VlozRtf(kurzor, komentar.toUtf8());
    else
        kurzor.insertText(komentar);
}

void TPanelProcesu::TextEtapGeneruj()
{
    // Cleared before the query, so after an error no stages of a previous object remain on view.
    FPrehled->Clear();
    try {
        TKCteni cteni(*TDbZakl::Current().WDbLumravia().QuePomocny(), SelectEtap,
                      {SQLArgId(QStringLiteral("IdObjct"), IdObjektu())});
        TSQLQuovaDataSet& data = cteni.Data();
        for (; !data.Eof(); data.Next())
            PripojEtapu(HlavickaEtapy(data.FieldByName(QStringLiteral("NAME_STAGE"))->AsString(),
                                      data.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                                      CasJakoText(data.FieldByName(QStringLiteral("DT_CREATE_VAZBY"))),
                                      CasJakoText(data.FieldByName(QStringLiteral("DT_LIMIT_END_VAZBY"))),
                                      CasJakoText(data.FieldByName(QStringLiteral("DT_ACTUAL_END_VAZBY")))),
                        data.FieldByName(QStringLiteral("TXT_REF_VAODP"))->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TextEtapGeneruj"));
    }
    // Inserting leaves the view wherever it happens to be; this brings the oldest stage back to
    // the top.
    FPrehled->moveCursor(QTextCursor::Start);
}

// Cancelling the dialog leaves before any database access. The dialog object has to live until its
// text has been copied into the document.
void TPanelProcesu::ProcesTbButtDoplOnClick()
{
    try {
        TFormPripominka okno(&FProhlizec);
        okno.setWindowTitle(QStringLiteral("Komentář k aktuální etapě procesu %1").arg(FProhlizec.GetAktObj()->Nazev()));
        okno.BtnTisk()->setVisible(false);
        if (TKModalRunner::Current().Spust(okno) != mrOk)
            return;
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // Looked up after the dialog closes, so the comment goes to the stage that is current on
        // confirmation, not on opening.
        const QString idVazby = session.DejIdVazbyEtapy(IdObjektu());
        if (idVazby.isEmpty())
            throw ExceptLumravia(QStringLiteral("Objekt nemá aktuální etapu procesu."), {}, kve_0, nullptr,
                                 QStringLiteral("ProcesTbButtDoplOnClick"));
        QTextDocument komentare;
        NactiKomentare(komentare,
                       session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TXT_REF_VAODP from TVAODP where "
                                                        "ID_VAODP = :<Id)"),
                                         QString(), {SQLArgId(QStringLiteral("Id"), idVazby)}));
        QTextCursor kurzor(&komentare);
        kurzor.movePosition(QTextCursor::End);
        // Two blocks leave one empty line between the previous comment and the new one; the first
        // comment gets none.
        if (!komentare.isEmpty()) {
            kurzor.insertBlock();
            kurzor.insertBlock();
        }
        QTextCharFormat tucne;
        tucne.setFontWeight(QFont::Bold);
        kurzor.insertText(DateTimeToStr(FromQDateTime(QDateTime::currentDateTime())) + u' '
                              + TDbZakl::Current().UserLumra().CeleJmeno(),
                          tucne);
        // Ends the bold line of time and author, so that the comment starts in default format.
        kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        if (okno.ProstyText())
            kurzor.insertText(okno.KMemo()->toPlainText());
        else
            kurzor.insertFragment(QTextDocumentFragment(okno.KRichEdit()->document()));
        // The whole document is written, not just the addition, so comments stored as plain text
        // turn into RTF with the first one added here.
        session.ProvedSQL(QStringLiteral("UPDATE TVAODP SET TXT_REF_VAODP = :<Text where ID_VAODP = :<Id"),
                          {SQLArgText(QStringLiteral("Text"), QString::fromUtf8(DokumentNaRtf(komentare))),
                           SQLArgId(QStringLiteral("Id"), idVazby)});
        TextEtapGeneruj();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ProcesTbButtDoplOnClick"));
    }
}
