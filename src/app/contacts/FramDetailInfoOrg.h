#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QToolButton;
class TDataSource;
class TKDatObjekt;
class TKWQuery;

// "Informace o IS": what the firm knows of an organisation's information
// system (staff, computers, its system's name and costs, a note), edited
// on the tab itself with its own edit, cancel and save (saved, too, when
// the viewer leaves the tab or the organisation). Another kind of
// contact shows nothing and cannot be edited; the server's row security
// decides who may save.
class TFrameDetailInfoOrg : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDetailInfoOrg(QWidget* owner = nullptr);
    ~TFrameDetailInfoOrg() override;

    void Otevri();
    void Obnov();
    void SetKontakt(const TKDatObjekt* kontakt);
    // Before the viewer leaves the tab or the organisation: a detail being
    // edited is saved; false (the error told) keeps it in its edit.
    bool LzeOpustit();

    TKWQuery* QueDetail() const { return FQue.get(); }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActUlozit() const { return FActUlozit; }
    // The toolbar's first button: cancel while editing, edit otherwise.
    QToolButton* TlacitkoEditace() const { return FTlacitkoEditace; }

protected:
    // F2, Ctrl+Backspace and Ctrl+S run the frame's commands while the
    // focus is inside it, before the viewer's shortcuts of the same keys.
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* klavesa) override;

private:
    QAction* AkceKlavesy(const QKeyEvent& klavesa) const;
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    void RefrAkce();
    bool JeOrganizace() const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActUlozit = nullptr;
    QToolButton* FTlacitkoEditace = nullptr;
};
