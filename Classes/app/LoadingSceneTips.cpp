// The loading scene's tips: lines "group=text" of a text file, of which one of the player's group is shown.

#include "Classes/app/LoadingScene.h"
#include "Classes/app/TextParse.h"
#include "quivanelab/file/LoadData.h"

#include <charconv>
#include <cstdlib>

namespace quivane {

namespace {

constexpr char kTipsFile[] = "res://txt/tips.txt";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

void LoadingScene::loadString() {
    // The file as it stands: `readTips` skips its byte-order mark.
    const qv::FileData file = qv::loadData(kTipsFile);
    tips_ = readTips(TextParse::convertBytesToString(file.bytes().data(), file.bytes().size()));
}

LoadingScene::Tips LoadingScene::readTips(std::string_view text) {
    Tips tips;
    if (text.empty())
        return tips;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // The reading starts in an empty run of group 0. A run is kept only if its group has none yet, so group 0
    // keeps that empty run unless the file begins with it.
    int runGroup = 0;
    std::vector<std::string> run;
    for (size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        const int group = getKey(text, at);
        if (group != runGroup) {
            tips.try_emplace(runGroup, std::move(run));
            run.clear();
            runGroup = group;
        }
        run.emplace_back(getString(text, at));
    }
    tips.try_emplace(runGroup, std::move(run));
    return tips;
}

int LoadingScene::getKey(std::string_view text, size_t equals) {
    const std::string_view before = text.substr(0, equals);
    const std::string_view digits = before.substr(before.find_last_not_of("0123456789") + 1);
    int group = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), group);
    return group;
}

std::string_view LoadingScene::getString(std::string_view text, size_t equals) {
    const std::string_view rest = text.substr(equals + 1);
    const size_t lineFeed = rest.find('\n');
    return lineFeed == std::string_view::npos ? rest : rest.substr(0, lineFeed + 1);
}

std::string LoadingScene::randString(int group) const {
    const auto found = tips_.find(group);
    if (found == tips_.end() || found->second.empty())
        return {};
    const auto& list = found->second;
    return list[size_t(lrand48()) % list.size()];
}

} // namespace quivane
