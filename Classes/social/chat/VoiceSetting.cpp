/*
 * Shows four toggles and copies their states to VoiceCallBackManager::m_AutoPlayState when the
 * pop-up is destroyed. The first three exclude one another and the fourth stands alone. Until then
 * the switches keep their old values, and the comparison at the end decides which follow-up work
 * is needed.
 */
#include "Classes/social/chat/VoiceSetting.h"

#include "Classes/social/chat/ChatRoomUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "engine/base/Create.h"

#include <array>

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_she2.gui.xml";
constexpr TextId kSaved{TextFile::Menu, 231};
constexpr std::array<const char*, VoiceSetting::kToggles> kNames = {"button1", "button2", "button3",
                                                                    "button4"};
/// The switch that each toggle stands for.
constexpr std::array<int, VoiceSetting::kToggles> kSwitches = {
    VoiceCallBackManager::kTeam, VoiceCallBackManager::kGuild, VoiceCallBackManager::kPrivate,
    VoiceCallBackManager::kHudButton};
constexpr int kLastChoice = 2;

} // namespace

VoiceSetting* VoiceSetting::node() {
    return engine::create<VoiceSetting>();
}

bool VoiceSetting::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (int index = 0; index <= kLastChoice; ++index)
        layout_.onToggle(kNames[index], [this, index](bool on) {
            // Turning a choice off needs no follow-up, since all three may be off.
            if (on)
                setChoiceButton(index, true);
        });
    return true;
}

VoiceSetting::~VoiceSetting() {
    saveVoiceState();
}

void VoiceSetting::setChoiceButton(int index, bool on) {
    if (index < 0 || index >= kToggles)
        return;
    layout_.setChecked(kNames[index], on);
    // With toggle 0 on, a call for index 1 checks 1 and unchecks 0 and 2. Index 3 lies past
    // kLastChoice and leaves the others alone.
    if (!on || index > kLastChoice)
        return;
    for (int other = 0; other <= kLastChoice; ++other)
        if (other != index)
            layout_.setChecked(kNames[other], false);
}

void VoiceSetting::saveVoiceState() {
    // The destructor also runs after a failed init, when there are no toggles to read.
    if (!layout_.surface())
        return;
    bool changed = false;
    bool choiceChanged = false;
    for (int index = 0; index < kToggles; ++index) {
        bool& state = VoiceCallBackManager::m_AutoPlayState[kSwitches[index]];
        const bool on = layout_.isChecked(kNames[index]);
        if (on == state)
            continue;
        state = on;
        changed = true;
        // A change of toggle 3 alone shows the saved message but does not interrupt voice
        // playback; a change of 0, 1 or 2 does both.
        choiceChanged |= index <= kLastChoice;
    }
    if (changed)
        showError(kSaved);
    if (choiceChanged) {
        if (ChatRoomUI* window = ChatRoomUI::getInstance())
            window->clearAutoVoice();
        VoiceCallBackManager& voice = *VoiceCallBackManager::getInstance();
        voice.closeAllPlayingVoice();
        voice.clearAutoPlayFiles();
    }
    // The HUD's talk button reads the switches again when the chat window beneath closes.
}

} // namespace quivane
