#pragma once

#include "app/viewers/lists/FmeManyView.h"

#include <QPointer>
#include <functional>
#include <memory>

class QActionGroup;
class QPlainTextEdit;
class IFrameNahledXML;
class TFrameRPcache;
class TKRichEdit;

// Preview modes of the linked-object list.
enum : quint8 {
    krnvXML = 0,    // the XML preview
    krnvSouhrn = 1, // the summary frame
    krnvText = 2,   // the object's text
    krnvNic = 3     // no preview
};

// The objects of any class linked with the master: the generic tab of the
// viewers. Its preview shows the current object's summary, text or XML;
// in a folder with the user's own order Ctrl+Up and Ctrl+Down move the
// current row.
class TFmManyViewObjct : public TFmManyView {
    Q_OBJECT
public:
    explicit TFmManyViewObjct(QWidget* owner);
    ~TFmManyViewObjct() override;

    // A viewer's list made on its tab the first time the tab shows: set up
    // by nastav, it fills the tab and then reads its stored layout (the
    // quick view's width is taken from the list's own, so the list gets
    // the tab's size first).
    static TFmManyViewObjct* NaZalozce(QWidget* zalozka, const QString& jmeno,
                                       const std::function<void(TFmManyViewObjct&)>& nastav, TKIniFile* ini);
    // Lists the object's links unless it lists them already; null or a
    // new object waiting for its save empties the list.
    void SetMasterPokudJiny(const TKDatObjekt* objekt);

    quint8 RezimNahledu() const { return FRezimNahledu; }
    void SetRezimNahledu(quint8 rezim);
    QMenu* SubMnNahled() const { return FSubMnNahled; }
    QAction* ActNahled(quint8 rezim) const;
    TFrameRPcache* CacheSouhrnu() const { return FCache.get(); }
    QPlainTextEdit* Memo() const;
    TKRichEdit* RichEdit() const;
    IFrameNahledXML* NahledXML() const { return FNahledXML.get(); }

    void NactiIni(TKIniFile* ini) override;
    void UlozIni(TKIniFile* ini) override;

    // Moves the current row one up (-1) or down (1) in a folder with the
    // user's order; the user is told why when it cannot.
    void PosunRadek(int smer);

protected:
    void QueSeznamDOAfterScroll() override;
    void UpravZadostVyhledavace(TKZadostOVyhledavac& zadost) override;
    bool DBGridKeyDown(QKeyEvent* event) override;

private:
    void ZobrazNahled();
    void ZobrazText(const QString& idObjektu);
    void UvolniNahledy(quint8 krome);
    void PriUdalosti(const QString& jmeno, const QString& parametr);
    bool LzePosouvat() const;

    quint8 FRezimNahledu = krnvSouhrn;
    QMenu* FSubMnNahled = nullptr;
    QActionGroup* FSkupinaNahledu = nullptr;
    std::unique_ptr<TFrameRPcache> FCache;
    std::unique_ptr<IFrameNahledXML> FNahledXML;
    QPointer<QPlainTextEdit> FMemo;
    QPointer<TKRichEdit> FRichEdit;
};
