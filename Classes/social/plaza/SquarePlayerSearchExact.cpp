/*
 * Asks for a name, checks it and sends the search. The cards in the reply are not read here: the
 * dialog only takes the success as its sign to keep the name and close, while the player list
 * handles the same message. `searchName` carries the name from `validate` through the request to
 * `saveSearchConfig`.
 */
#include "Classes/social/plaza/SquarePlayerSearchExact.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquarePlayerList.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr TextId kTitle{TextFile::Square, 2};
constexpr TextId kTypeAName{TextFile::Square, 3};
constexpr TextId kSearch{TextFile::Square, 4};
constexpr TextId kNameLength{TextFile::Square, 5};

constexpr char kResult[] = "tx0";

} // namespace

SquarePlayerSearchExact* SquarePlayerSearchExact::create() {
    return engine::create<SquarePlayerSearchExact>();
}

bool SquarePlayerSearchExact::init() {
    if (!CommonInputComponent::init())
        return false;
    if (const auto* input = getInputNode())
        input->getTextField()->setMaxCharCount(SquareCacheData::getInstance()->getNameLenMax());
    layout_.onTap(kButton, {this, &SquarePlayerSearchExact::validate});
    // A refusal's text goes into the result line and the dialog stays open for another try.
    replies_.onSuccess(msg::SquarePlayerListRqReply, {this, &SquarePlayerSearchExact::onFound},
                       [this](NetPackage& package) { layout_.setText(kResult, package.popString()); });
    loadSearchConfig();
    return true;
}

std::string SquarePlayerSearchExact::getTitle() {
    return text(kTitle);
}

std::string SquarePlayerSearchExact::getDescription() {
    return {};
}

std::string SquarePlayerSearchExact::getButtonName() {
    return text(kSearch);
}

std::string SquarePlayerSearchExact::getPlaceHolder() {
    return text(kTypeAName);
}

// Must follow the base `init`, which the input field is looked up after. The cached name is the
// starting text.
void SquarePlayerSearchExact::loadSearchConfig() {
    searchName = SquareCacheData::getInstance()->getName();
    if (auto* input = getInputNode())
        input->getTextField()->getTextField()->setString(searchName);
}

// An empty name is always turned down. The minimum length counts only once the configuration is
// cached, as its limits are not known before; the name is then sent unchecked.
void SquarePlayerSearchExact::validate() {
    const std::string name = inputText();
    const SquareCacheData& cache = *SquareCacheData::getInstance();
    if (name.empty())
        return layout_.setText(kResult, kTypeAName);
    if (cache.dataCached() && name.size() < cache.nameLenMin)
        return layout_.setText(kResult, text(kNameLength, int(cache.nameLenMin), int(cache.nameLenMax)));
    searchName = name;
    startSearch();
}

void SquarePlayerSearchExact::startSearch() {
    SendHandler::squareSearchExactRq(0, SquarePlayerList::kPagesPerWindow, SquarePlayerList::kCardsPerPage,
                                     searchName);
    showNetWait();
}

void SquarePlayerSearchExact::saveSearchConfig() {
    SquareCacheData::getInstance()->setName(searchName);
}

// Saving here rather than in `validate` keeps a name that found nothing from replacing the last
// good one.
void SquarePlayerSearchExact::onFound(NetPackage&) {
    saveSearchConfig();
    setClosedEvent();
}

} // namespace quivane
