#pragma once

// A frame on a viewer's tab that keeps data of the viewer's object beside
// its row (an organisation's bank data, say): it follows the viewer's
// edit, cancel and save. The viewer asks every such frame among its
// children, so a tab's frame only implements this.
class IFrameEditace {
public:
    virtual ~IFrameEditace() = default;
    // The object went into its edit or is being inserted.
    virtual void Edituj() = 0;
    // The object's edit ended, cancelled or saved: the frame drops what is
    // pending and shows what is stored.
    virtual void Zrus() = 0;
    // Changes of the frame's own: the viewer saves them even when the
    // object's row is unchanged.
    virtual bool MaZmeny() const = 0;
    // Before the object is stored; false (the user told why) stops the
    // whole save.
    virtual bool LzeUlozit() = 0;
    // Inside the object's save, after its row: an exception undoes it all.
    virtual void Uloz() = 0;
};
