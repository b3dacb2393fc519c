#pragma once

// The player's enemy list. It lives inside the blacklist page of the friend list, which shows it in the
// list's place and takes it away again; it is a child node of that screen, not a screen of the chain.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/friend/SocialListMessages.h"
#include "engine/base/WeakRef.h"

#include <vector>

namespace quivane {

class FriendListUI;

class FoeListUI : public Screen {
public:
    static constexpr TextId kNoTime{TextFile::Menu, 205};

    /// `owner` holds the list as its child. Autoreleased; null without the layout.
    static FoeListUI* node(FriendListUI* owner);
    explicit FoeListUI(FriendListUI* owner);

    /// Asks the server for the list.
    bool init() override;
    /// The owner takes the list away.
    void setClosedEvent() override {}
    /// After the enemy menu blacklisted someone, the list is asked again.
    void goBack(int backType, int backFlag) override;

    const std::vector<ROLE_INFO>& records() const { return records_; }

private:
    void onList(NetPackage& package);
    void onAdded(NetPackage& package);
    void onRemoved(NetPackage& package);
    void initUI();
    void fillRow(LayoutView row, const ROLE_INFO& record) const;
    /// A tap on a row, let go at `touched`.
    void select(size_t index, engine::Point touched);
    /// The enemy menu for the record, at `point`, on the owner's stack.
    void createMenuTop(const ROLE_INFO& record, engine::Point point);
    void addByName();

    engine::WeakRef<FriendListUI> owner_; ///< Holds this list as its child.
    std::vector<ROLE_INFO> records_;      ///< Of the last list that came.
    RowList rows_;
};

} // namespace quivane
