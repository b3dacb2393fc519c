#include "Classes/reward/code/CDKeyExchange.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::CdkeyExchange, 1};
constexpr TextId kPlaceHolder{TextFile::CdkeyExchange, 2};
constexpr TextId kDescription{TextFile::CdkeyExchange, 3};
constexpr TextId kButtonName{TextFile::CdkeyExchange, 4};

constexpr char kResult[] = "tx0";
constexpr char kPage[] = "totalcontainers";

} // namespace

CDKeyExchange* CDKeyExchange::node() {
    return engine::create<CDKeyExchange>();
}

CDKeyExchange::CDKeyExchange() {
    setCDKeyParent(true);
}

bool CDKeyExchange::init() {
    if (!CommonInputComponent::init())
        return false;
    // The hub's tabs and close button lie beneath the page.
    layout_.letTouchesThrough();
    layout_.setEnabled(kPage, false);
    layout_.onTap(kButton, {this, &CDKeyExchange::exchange});
    // Only the button acts: the page goes with its tab or the hub, never by a close of its own.
    layout_.onTap("close", [] {});
    return true;
}

std::string CDKeyExchange::getTitle() {
    return text(kTitle);
}

std::string CDKeyExchange::getDescription() {
    return text(kDescription);
}

std::string CDKeyExchange::getButtonName() {
    return text(kButtonName);
}

std::string CDKeyExchange::getPlaceHolder() {
    return text(kPlaceHolder);
}

void CDKeyExchange::exchange() {
    // Sent as typed, even empty: what a code is, is the server's to say.
    SendHandler::cdKeyExchangeRQ(inputText());
    showNetWait();
}

void CDKeyExchange::onReceived(NetPackage& package) {
    // A refused code is told in the same words as a granted one, so the text is shown whatever the result.
    const std::string answer = package.popString();
    if (!package.truncated())
        layout_.setText(kResult, answer);
    closeNetWait();
}

} // namespace quivane
