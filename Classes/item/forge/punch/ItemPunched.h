#pragma once

// The forge's socket tab: the item's four sockets, locked, open or holding a gem, and the material and money
// of the next punching against what the player has. Its button punches the next socket, once the player has
// agreed to what the server asks.

#include "Classes/item/forge/ItemFactory.h"
#include "Classes/item/forge/socket/SocketMessages.h"

#include <memory>

namespace quivane {

class ItemPunched final : public ItemMenu {
public:
    static constexpr char kLayout[] = "qianghua/ui_dakong1.gui.xml";
    static constexpr int kSockets = 4;

    /// Autoreleased.
    static ItemPunched* node();

    ItemPunched();
    ~ItemPunched() override;

    bool init() override;
    /// Once, a moment after a punching: takes the result pictures away.
    void update(float seconds) override;
    /// The socket tab asks for nothing more than its socket block.
    void getMaterials() {}

    const PunchMaterialResponse* punchReply() const { return punchReply_.get(); }

private:
    void askToPunch();
    void punch(uint8_t socket);
    void onSocket(int index);
    void showMaterialDetail();

    void onPunchInfo(NetPackage& package);
    void onPunched(NetPackage& package);

    void showPunchUI();
    void showIcon();
    void showResult();

    std::unique_ptr<PunchMaterialResponse> punchReply_;
    std::unique_ptr<ItemPunchedInfo> socketInfo_;
    std::string confirmText_;
};

} // namespace quivane
