/*
 * Ties an owned action to a menu item through a link: the link's setters carry the action's
 * changes to the item, and a trigger of the item runs the action through the same link.
 */
#include "visual/bars/TKXItemAkce.h"

#include "platform/data/TBasicAction.h"

class TKXItemAkce::TOdkaz : public TActionLink {
public:
    explicit TOdkaz(TKXItemAkce& polozka) : FPolozka(polozka) {}

protected:
    void SetCaption(const QString& value) override { FPolozka.setText(value); }
    void SetEnabled(bool value) override { FPolozka.setEnabled(value); }
    void SetVisible(bool value) override { FPolozka.setVisible(value); }
    void SetHint(const QString& value) override { NastavNapovedu(&FPolozka, value); }
    void SetImageIndex(int value) override { FPolozka.SetImageIndex(value); }

private:
    TKXItemAkce& FPolozka;
};

TKXItemAkce::TKXItemAkce(std::unique_ptr<TAction> akce, QObject* owner)
    : TKXItem(owner), FAkce(std::move(akce)), FOdkaz(std::make_unique<TOdkaz>(*this))
{
    setText(FAkce->Caption());
    setEnabled(FAkce->Enabled());
    NastavNapovedu(this, FAkce->Hint());
    SetImageIndex(FAkce->ImageIndex());
    FOdkaz->SetAction(FAkce.get());
    connect(this, &QAction::triggered, this, [this] { FOdkaz->Execute(); });
}

TKXItemAkce::~TKXItemAkce()
{
    // Detaches the link while the action and the item both still exist; afterwards the link,
    // declared last, is destroyed before the action.
    FOdkaz->SetAction(nullptr);
}
