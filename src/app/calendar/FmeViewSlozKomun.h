/*
 * Declares a viewer that puts discussion-specific cards and commands on top of the general object
 * viewer. The overrides hook into the base's loading, enabling, saving and closing, while the
 * remaining methods serve the cards and actions. Several fields only carry state from one event to
 * a later one, so their order of setting and clearing matters.
 */
#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class QAction;
class QLabel;
class QPushButton;
class TFmManyViewObjct;
class TFrameDiskuseObsah;
class TKDBComboCiselnik;
class TKDBEditObjekt;
class TKWQueryDiskuse;

// The viewer of a discussion ("OBSLSKDI"): its header, who discusses and
// the members, the posts on the card "Diskusní příspěvky" and, for its
// author, the start, the end and the reopening with notices to the
// members (the server checks that only the author does them).
class TFmViewSlozKomun : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewSlozKomun(QWidget* owner);
    ~TFmViewSlozKomun() override;

    static void Registruj();

    TKWQueryDiskuse* QueDiskuse() const { return FQueDiskuse; }
    // Null until the posts card is first shown; the same holds for FrameClenove() and the members
    // card.
    TFrameDiskuseObsah* FrameObsah() const { return FObsah; }
    TFmManyViewObjct* FrameClenove() const { return FClenove; }
    QWidget* TabShObsah() const { return FTabShObsah; }
    QWidget* KTabShClenove() const { return FTabShClenove; }
    QPushButton* BtnStartStop() const { return FBtnStartStop; }
    QLabel* StatTextTyp() const { return FStatTextTyp; }
    QLabel* LbClenove() const { return FLbClenove; }
    TKDBEditObjekt* EdClenove() const { return FEdClenove; }
    QPushButton* LbSpBtnPredmetDiskuse() const { return FBtnPredmet; }
    QAction* ActDiskuzeStart() const { return FActStart; }
    QAction* ActDiskuzeStop() const { return FActStop; }
    QAction* ActDiskuzeRestart() const { return FActRestart; }

    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    bool ZkontrolujUlozeni() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;

    void TabShObsahRefreshObsahu();
    // Returns false when the posts frame refuses to be left, and the tab switch is then undone.
    bool TabShObsahBeforeChanging();
    void KTabShClenoveRefreshObsahu();
    void KDBCoCisTypChange();
    void ActDiskuzeStartExecute();
    void ActDiskuzeStopExecute();
    void ActDiskuzeRestartExecute();
    void ActAviDiskusePrectiExecute();
    void LbSpBtnPredmetDiskuseClick();

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void VytvorAkce();
    void ZobrazTyp(const QString& typ);
    QString Typ() const;
    bool JeAutor() const;
    // One life-cycle step through the server ("S", "K", "O").
    bool ZmenStav(const QString& otazka, const QString& akce, const QString& rutina);
    // ID of the post the current notice is about, empty when there is none.
    QString PrispevekAviza();
    void UkazObsah();
    void NovyPrvniPrispevek();

    TKWQueryDiskuse* FQueDiskuse = nullptr;
    TFrameDiskuseObsah* FObsah = nullptr;
    TFmManyViewObjct* FClenove = nullptr;
    QWidget* FTabShObsah = nullptr;
    QWidget* FTabShClenove = nullptr;
    QPushButton* FBtnStartStop = nullptr;
    QPushButton* FBtnPredmet = nullptr;
    QLabel* FStatTextTyp = nullptr;
    QLabel* FLbClenove = nullptr;
    TKDBComboCiselnik* FCoTyp = nullptr;
    TKDBEditObjekt* FEdClenove = nullptr;
    TKDBEditObjekt* FEdPredmet = nullptr;
    QAction* FActStart = nullptr;
    QAction* FActStop = nullptr;
    QAction* FActRestart = nullptr;
    QAction* FActPrecti = nullptr;
    QAction* FActZahod = nullptr;
    // Type the texts now describe, which may be ahead of the field while the combo is being
    // changed.
    QString FTypZobrazen;
    // Starts true and drops at the first refresh of the posts card, whether or not the window was
    // opened for a notice.
    bool FVybratPrispevekAviza = true;
    // Carries "this was an insert" from before the post to after it.
    bool FUkladaNova = false;
    // Last document for which the user agreed to write a post.
    QString FPrijatyDokument;
    // Type and master ID of the members loaded last.
    QString FClenoveMaster;
    // Both connections are kept so the destructor can cut them before the base part goes.
    QMetaObject::Connection FZmenaZalozky;
    QMetaObject::Connection FZmenaTypu;
};
