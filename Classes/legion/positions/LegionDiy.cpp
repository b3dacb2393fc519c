/*
 * Opens a modal editor with one input for each title and sends what the inputs hold when "button5"
 * is tapped. The current titles appear only as placeholders, so they are never written into the
 * inputs as text. The editor stays open until the server's reply: success closes it, while a
 * refusal leaves it up for another try.
 */
#include "Classes/legion/positions/LegionDiy.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr TextId kUnchangedHint{TextFile::Legion, 8};

// The layout counts its inputs from 1: index 0 is "shuru1" and index 4 is "shuru5".
std::string inputName(int index) {
    return "shuru" + std::to_string(index + 1);
}

} // namespace

LegionDiy* LegionDiy::create(const std::vector<std::string>& titles) {
    return engine::create<LegionDiy>(titles);
}

bool LegionDiy::init(const std::vector<std::string>& titles) {
    // Modal: the editor lies over the rights page, whose button a tap beside it would press.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (int index = 0; index < kTitles; ++index) {
        auto* input = layout_.find<qv_uiedit::UETextInput>(inputName(index));
        qv::SimpleTextInput* field = input ? input->getTextField() : nullptr;
        if (!field)
            continue;
        field->setMaxCharCount(kLongestTitle);
        // A title that a short reply lacks is shown as unchanged.
        const bool renamed = size_t(index) < titles.size() &&
                             titles[size_t(index)] != LegionHelp::LHGetRankName(kTitlePositions[index]);
        // With three titles received, indices 3 and 4 show the hint. Index 4 is compared with the
        // name of position 6, not 4.
        field->getTextField()->setPlaceHolder(renamed ? titles[size_t(index)] : text(kUnchangedHint));
    }
    layout_.onTap("button5", {this, &LegionDiy::send});
    replies_.onAnswer(msg::ReqChangeLegionPowersReply, {this, &LegionDiy::HandleChanged});
    return true;
}

void LegionDiy::send() {
    std::vector<std::string> titles;
    for (int index = 0; index < kTitles; ++index) {
        if (const auto* input = layout_.find<qv_uiedit::UETextInput>(inputName(index)))
            titles.push_back(input->getText());
    }
    showNetWait();
    SendHandler::reqChangeLegionPowers(titles);
}

void LegionDiy::HandleChanged(NetPackage& package) {
    // The rights page listens for the same reply and asks for the titles again, so the editor only
    // has to close itself.
    if (package.getResult() == 0)
        return setClosedEvent();
    const std::string why = package.popString();
    if (!package.truncated())
        showError(why);
}

} // namespace quivane
