#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QSplitter;
class TKIniFile;
class TKRichEdit;
class TFmView;

// The stages of an object's workflow process under the text of the viewer's
// text tab: each stage's header (name, responsible person, dates) and the
// comments written to it, read-only, with a toolbar that rebuilds the
// overview and adds a comment to the current stage. The panel shows only
// while a process runs or ran on the object.
class TPanelProcesu : public QWidget {
    Q_OBJECT
public:
    // Where the object stands in a workflow.
    enum TStav { StavBezi = 1, StavBezel = 0, StavLzeSpustit = 2, StavZadny = 3 };

    // Puts the text of the viewer's text tab above the panel.
    TPanelProcesu(TFmView& prohlizec, QWidget* text);

    // Gives the text its stored height; called with the viewer's settings
    // once they are read under the viewer's own name.
    void NactiVyskuTextu(const TKIniFile* ini);

    // The text's height on a tab of the given client height: the stored
    // one, unless less than 60 pixels would be left below it.
    static int VyskaTextu(int klientVyska, int ulozenaVyska);
    // The header of one stage as rich text: the template's placeholders
    // filled from the last to the first.
    static QByteArray HlavickaEtapy(const QString& etapa, const QString& referent, const QString& zacatek,
                                    const QString& predpokladanyKonec, const QString& skutecnyKonec);

    // The object's process state; 3 after an error, which is reported.
    int StavProcesu();
    // Shows the panel while a process runs or ran; only a running one takes
    // comments.
    void ZobrazSkryj(int stav);
    // The text tab's content handler: the state, and the overview rebuilt
    // for another object or when marked.
    void TabShTextRefreshObsahu();
    void OznacRefresh() { FOznacenRefresh = true; }
    // Rebuilds the overview of the stages.
    void TextEtapGeneruj();
    // Asks for a comment and appends it to the current stage.
    void ProcesTbButtDoplOnClick();

    TKRichEdit* Prehled() const { return FPrehled; }
    QAction* ActObnovit() const { return FActObnovit; }
    QAction* ActDoplnit() const { return FActDoplnit; }
    QSplitter* Splitter() const { return FSplitter; }

private:
    QString IdObjektu() const;
    void PripojEtapu(const QByteArray& hlavicka, const QString& komentar);
    void UlozVyskuTextu();

    TFmView& FProhlizec;
    QWidget* FText;
    QSplitter* FSplitter = nullptr;
    TKRichEdit* FPrehled = nullptr;
    QAction* FActObnovit = nullptr;
    QAction* FActDoplnit = nullptr;
    int FVyskaTextu = 0;
    QString FIdZobrazeneho;
    bool FOznacenRefresh = false;
};
