#pragma once

#include "platform/TComponent.h"

#include <QString>
#include <vector>

class TBasicAction;

// A client's hold on an action (a menu item, a button): runs it and hears
// when it changes.
class TBasicActionLink {
public:
    explicit TBasicActionLink(TComponent* client = nullptr) : FClient(client) {}
    virtual ~TBasicActionLink();
    TBasicActionLink(const TBasicActionLink&) = delete;
    TBasicActionLink& operator=(const TBasicActionLink&) = delete;

    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* value);
    TComponent* Client() const { return FClient; }
    virtual bool Execute();
    virtual bool Update();

protected:
    // The action changed in a way its clients show.
    virtual void Change() {}

private:
    friend class TBasicAction;
    TComponent* FClient;
    TBasicAction* FAction = nullptr;
};

// Something the user can do, run from any number of clients; OnUpdate
// decides whether it is available now.
class TBasicAction : public TComponent {
    Q_OBJECT
public:
    explicit TBasicAction(TComponent* owner = nullptr);
    ~TBasicAction() override;

    TComponent* ActionComponent() const { return FActionComponent; }
    void SetActionComponent(TComponent* value) { FActionComponent = value; }
    // Runs OnExecute; false when there is none.
    virtual bool Execute();
    // Runs OnUpdate; false when there is none.
    virtual bool Update();
    int ClientCount() const { return static_cast<int>(FClients.size()); }
    // The client links in the order they were linked.
    TBasicActionLink* ClientLink(int index) const { return FClients.at(static_cast<size_t>(index)); }

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

protected:
    // Tells every client link that the action changed.
    void Change();

private:
    friend class TBasicActionLink;
    std::vector<TBasicActionLink*> FClients;
    TComponent* FActionComponent = nullptr;
};

class TAction;

// The link of a client that shows an action's caption, state and image.
class TActionLink : public TBasicActionLink {
public:
    using TBasicActionLink::TBasicActionLink;

    TAction* ActionObject() const;

protected:
    void Change() override;
    virtual void SetCaption(const QString&) {}
    virtual void SetEnabled(bool) {}
    virtual void SetVisible(bool) {}
    virtual void SetChecked(bool) {}
    virtual void SetHint(const QString&) {}
    virtual void SetImageIndex(int) {}
    virtual void SetShortCut(int) {}
};

// An action with the properties its clients show.
class TAction : public TBasicAction {
    Q_OBJECT
public:
    explicit TAction(TComponent* owner = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value) { Set(FCaption, value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { Set(FEnabled, value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { Set(FVisible, value); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool value) { Set(FChecked, value); }
    QString Hint() const { return FHint; }
    void SetHint(const QString& value) { Set(FHint, value); }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value) { Set(FImageIndex, value); }
    // A key combination as Qt's key code with modifiers (0 = none).
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int value) { Set(FShortCut, value); }

    // A disabled action does not run.
    bool Execute() override;

private:
    template <class T>
    void Set(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        Change();
    }

    QString FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    QString FHint;
    int FImageIndex = -1;
    int FShortCut = 0;
};
