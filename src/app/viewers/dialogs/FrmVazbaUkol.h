#pragma once

#include "visual/forms/TKForm.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class QAction;
class QToolBar;
class QToolButton;
class IFrameVazbaUkol;
class TKVazba;

// "Vlastnosti propojení": the window around the frame of one task-list or
// calendar link, with its toolbar (edit, save, delete, print) and the
// record navigation its caller may give.
class TFormVazbaUkol : public TKForm {
    Q_OBJECT
public:
    // Raises ExceptLumravia when no task-link frame is registered.
    explicit TFormVazbaUkol(QWidget* owner);
    ~TFormVazbaUkol() override;

    using TOnNavigace = std::function<void(TFormVazbaUkol* form)>;

    IFrameVazbaUkol* FrameVazbaUkol() const { return FFrame.get(); }
    QToolBar* KXToolBar1() const { return FToolBar; }
    QToolButton* KXItemEdit() const { return FItemEdit; }
    QAction* ActVazbaEdit() const { return FActEdit; }
    QAction* ActVazbaCancel() const { return FActCancel; }
    QAction* ActVazbaPost() const { return FActPost; }
    QAction* ActVazbaDel() const { return FActDel; }
    QAction* ActVazbaPrint() const { return FActPrint; }
    QAction* ActSkipPrev() const { return FActSkipPrev; }
    QAction* ActSkipNext() const { return FActSkipNext; }

    void ZobrazVazbu(const TKVazba& vazba);
    void NovaVazba();
    // A new calendar link (type 182) from the start, shown modally; true
    // when the link was saved.
    bool VlozDoKalendare(const QString& idA, const QString& idB, const QDateTime& start);
    // A new task-list link (type 172) for the day, the same way.
    bool VlozDoUkolu(const QString& idA, const QString& idB, const QDate& datum);
    void SetCasKliknuti(const QDateTime& cas);
    // A navigation action is visible only while its callback is set.
    void SetOnDalsi(const TOnNavigace& obsluha);
    void SetOnPredchozi(const TOnNavigace& obsluha);
    void Edituj();
    // An edited link is offered for saving first; false keeps the window open.
    bool LzeZavrit();

protected:
    bool CloseQuery() override;

private:
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& klavesa, void (TFormVazbaUkol::*obsluha)());
    void NastavAkce();
    bool VlozModalne();
    void ActVazbaEditExecute();
    void ActVazbaCancelExecute();
    void ActVazbaPostExecute();
    void ActVazbaDelExecute();
    void ActVazbaPrintExecute();
    void ActSkipPrevExecute();
    void ActSkipNextExecute();

    std::unique_ptr<IFrameVazbaUkol> FFrame;
    QToolBar* FToolBar = nullptr;
    QToolButton* FItemEdit = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActPost = nullptr;
    QAction* FActDel = nullptr;
    QAction* FActPrint = nullptr;
    QAction* FActSkipPrev = nullptr;
    QAction* FActSkipNext = nullptr;
    TOnNavigace FOnDalsi;
    TOnNavigace FOnPredchozi;
};
